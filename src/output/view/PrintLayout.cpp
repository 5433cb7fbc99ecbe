#include "output/view/PrintLayout.h"

#include "core/Model.h"
#include "output/layout/PageGeometry.h"
#include "output/layout/Titles.h"
#include "output/state/SelectionSets.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

#include <QFileInfo>
#include <algorithm>

using namespace Module1;

namespace output {

namespace {

PrintDocument reportPrintDocument(PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& text)
{
    PrintDocument doc;
    const QString margin = HSbjkh(s, v, w);
    doc.push_back({ false, margin, false });
    const PrintItem item = s.item();
    const bool changes = item == PrintItem::LessonChanges || item == PrintItem::Substitutions;
    if (changes && s.ChkZhlsdktz) {
        doc.push_back({ false, text, true });
        return doc;
    }
    int title = static_cast<int>(HZbjkg(s, v, w).size()) + v.mTitleIndent + static_cast<int>(s.TxtBtnr.size())
        + (item == PrintItem::Notices ? 4 : 0);
    const int start = static_cast<int>(margin.size());
    // The title font ends with the title line, which has no left margin of its own: the line after it
    // prints in the body font and as high as the preview shows it.
    if (const qsizetype lineEnd = text.indexOf(platform::kCrLf, start); !changes && lineEnd >= start)
        title = std::min(title, static_cast<int>(lineEnd - start));
    doc.push_back({ item != PrintItem::Notices, text.mid(start, title), false });
    const int rest = std::max(start + title - (changes ? 2 : 0), 0);
    doc.push_back({ false, text.mid(rest), false });
    return doc;
}

int printedTimetableCount(const PrintWindowState& s, PrintViewState& v)
{
    switch (s.kind()) {
    case TimetableKind::Teacher:
    case TimetableKind::Room:
        return v.mSelectedTeacherRoomCount;
    case TimetableKind::Blank:
        return v.mClassTableCount;
    default:
        return static_cast<int>(HBxbjjh(s, v).size()) / 4;
    }
}

} // namespace

int printCopies(const QString& typed)
{
    return std::max(platform::CInt(platform::Val(typed)), 0);
}

bool printsByPages(const PrintWindowState& s)
{
    const TimetableKind k = s.kind();
    return s.item() == PrintItem::Timetables
        && (k == TimetableKind::Class || k == TimetableKind::Teacher || k == TimetableKind::Room
            || k == TimetableKind::Blank);
}

std::vector<PrintDocument> printDocuments(
    PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& text, int copies)
{
    std::vector<PrintDocument> docs;
    if (v.mPreviewFromFile) {
        // An opened text file: its lines as they stand, in the body font.
        for (int c = 1; c <= copies; ++c)
            docs.push_back(PrintDocument { PrintPiece { false, text, true } });
        return docs;
    }
    if (!printsByPages(s)) {
        for (int c = 1; c <= copies; ++c)
            docs.push_back(reportPrintDocument(s, v, w, text));
        return docs;
    }
    const int tables = printedTimetableCount(s, v);
    const int rowLength = std::max(v.mFirstRowTextLength, 1);
    const int perPage = std::max(v.mRowsPerPage, 1);
    const int titled
        = s.ChkJbt ? static_cast<int>(platform::TrimLeft(v.mTitleRowText).size()) + v.mTitleIndent : 0;
    const QString top = HSbjkh(s, v, w);
    const QString gap = HSzjjkh(v);
    for (int c = 1; c <= copies; ++c) {
        QString rest = text;
        int printed = 0;
        do {
            PrintDocument page;
            page.push_back({ false, top, false });
            for (int r = 1; r <= perPage; ++r) {
                if (titled > 0)
                    page.push_back({ true, rest.left(titled), false });
                page.push_back(
                    { false, rest.mid(titled, rowLength - titled) + (r < perPage ? gap : QString()), true });
                rest.remove(0, rowLength);
            }
            docs.push_back(page);
            printed += std::max(v.mTablesPerRow, 1) * perPage;
        } while (printed < tables);
    }
    return docs;
}

QString proposedSaveName(const PrintWindowState& s, PrintViewState& v)
{
    const PrintItem item = s.item();
    if (item == PrintItem::Timetables && s.kind() <= TimetableKind::Room) {
        Xsbt(s, v);
        v.mAutoTitle += QStringLiteral("课表");
    }
    QString base = gFileBasePath;
    if (item == PrintItem::Timetables && gOperationMode == u"合并正课补课课表" && base.count(u'&') <= 1
        && !gChosenFilePath.isEmpty() && !base.contains(QFileInfo(gChosenFilePath).completeBaseName()))
        base += QStringLiteral("&") + QFileInfo(gChosenFilePath).completeBaseName();
    QString title = v.mAutoTitle;
    QString name;
    if (item == PrintItem::Timetables) {
        if (title.startsWith(u'　'))
            title.remove(0, 1);
        name = title + QStringLiteral("（有表格线）");
    } else if (item == PrintItem::TeachingProgress) {
        name = title.right(9);
    } else {
        name = title;
    }
    // A title from the data may hold characters a file name cannot: they become "_".
    for (QChar& ch : name)
        if (ch == u'/' || ch == u'\\' || ch == u':' || ch == u'*' || ch == u'?' || ch == u'"' || ch == u'<'
            || ch == u'>' || ch == u'|' || ch.unicode() < 0x20)
            ch = u'_';
    return base + QStringLiteral("_") + name;
}

bool looksLikeDataFile(const QString& path)
{
    static const char16_t* const marks[]
        = { u"_Qxsz", u"_Rm", u"_Bjsz", u"_Kb", u"_Jkb", u"_Kcfz", u"_Gzljt", u"_Dk", u"_Daik", u"Dysz" };
    for (const char16_t* m : marks)
        if (path.contains(QString::fromUtf16(m)))
            return true;
    return false;
}

QString dataFileWarning()
{
    return QStringLiteral(
        "　　这是排课数据文件，如果您对它的格式不是很熟悉，就不能在这里随便修改该文件，否则会运行出错！");
}

void setUpExportPage(const PrintWindowState& s, platform::Worksheet& sheet)
{
    platform::PageSetup& page = sheet.pageSetup();
    const PrintItem item = s.item();
    const bool report = item != PrintItem::Timetables || s.kind() >= TimetableKind::SubjectOverview;
    if (report && item != PrintItem::Notices && s.kind() != TimetableKind::Blank)
        page.printGridlines = true;
    if (s.CmbKbfbfs == 2)
        return;
    const int paperIndex = s.CmbZx;
    static const int codes[] = { 9, 8, 12, 13 }; // A4, A3, B4, B5 in the paper list's order
    if (paperIndex >= 0 && paperIndex < 4)
        page.paperSize = codes[paperIndex];
    page.headerMargin = 0;
    page.footerMargin = 0;
    page.centerHorizontally = bool(s.ChkZdjz[0]);
    if (s.ChkZdjz[0])
        page.leftMargin = page.rightMargin = 0;
    page.centerVertically = bool(s.ChkZdjz[1]);
    if (s.ChkZdjz[1])
        page.topMargin = page.bottomMargin = 0;
}

} // namespace output
