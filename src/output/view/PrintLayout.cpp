#include "output/view/PrintLayout.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "output/layout/PageGeometry.h"
#include "output/layout/Titles.h"
#include "output/state/SelectionSets.h"
#include "platform/TypedNumbers.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

#include <QFileInfo>
#include <algorithm>
#include <utility>
#include <vector>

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

// A printed line: its pieces (the title font's first) and where it starts in the preview's text.
struct PrintedLine {
    std::vector<PrintPiece> pieces;
    int start = 0;
    double height = 0;
};

// The document's pieces cut into lines, each as high as the printer makes it (its largest size; an empty
// line the size of the font it is printed in).
std::vector<PrintedLine> printedLines(const PrintDocument& doc, const PrintViewState& v)
{
    const auto sizeOf
        = [&v](bool title) { return static_cast<double>(title ? v.mTitleFontSize : v.mBodyFontSize); };
    std::vector<PrintedLine> lines(1);
    int at = 0;
    // An empty line is as high as the font it ends in.
    const auto endLine = [&](bool title) {
        if (lines.back().pieces.empty())
            lines.back().height = sizeOf(title);
        lines.emplace_back();
        lines.back().start = at;
    };
    for (const PrintPiece& piece : doc) {
        const QStringList parts = piece.text.split(platform::kCrLf);
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0) {
                at += 2;
                endLine(piece.titleFont);
            }
            if (!parts[i].isEmpty()) {
                lines.back().pieces.push_back({ piece.titleFont, parts[i], false });
                lines.back().height = std::max(lines.back().height, sizeOf(piece.titleFont));
            }
            at += static_cast<int>(parts[i].size());
        }
        if (piece.lineEnd)
            endLine(piece.titleFont);
    }
    // The text's last line end begins no printed line.
    if (lines.back().pieces.empty())
        lines.pop_back();
    return lines;
}

// The printed lines of a report whose view marked the headings of its long table, cut into pages
// `pageHeight` points high: a page breaks between the marked blocks, never inside one that fits on a page,
// and every page that goes on with a table begins with its heading. An empty line stands on its page as
// high as the printer prints it there: in the body font.
std::vector<std::vector<PrintedLine>> pagedReportLines(
    const std::vector<PrintedLine>& lines, const PrintViewState& v, double pageHeight)
{
    // Each line's section (-1 outside every table) and whether it belongs to the section's heading; the
    // first line of a unit that must not be split (a block with the heading before it, or a block).
    const std::size_t n = lines.size();
    std::vector<int> sectionOf(n, -1);
    std::vector<bool> heading(n, false), unitStart(n, true);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t k = 0; k < v.mPagedSections.size(); ++k) {
            const PagedSection& sec = v.mPagedSections[k];
            if (lines[i].start < sec.headStart || lines[i].start >= sec.end)
                continue;
            sectionOf[i] = static_cast<int>(k);
            heading[i] = lines[i].start < sec.headEnd;
            const bool blockStart = std::find(sec.blockStarts.begin(), sec.blockStarts.end(), lines[i].start)
                != sec.blockStarts.end();
            const bool firstBlock = !sec.blockStarts.empty() && lines[i].start == sec.blockStarts.front();
            unitStart[i] = lines[i].start == sec.headStart || (blockStart && !firstBlock);
        }
    }
    const auto headingHeight = [&](int section) {
        double h = 0;
        for (std::size_t i = 0; i < n; ++i)
            if (sectionOf[i] == section && heading[i])
                h += lines[i].height;
        return h;
    };
    std::vector<std::vector<PrintedLine>> pages(1);
    double y = 0;
    const auto add = [&](std::size_t i) {
        PrintedLine line = lines[i];
        if (line.pieces.empty())
            line.height = static_cast<double>(v.mBodyFontSize);
        pages.back().push_back(std::move(line));
        y += lines[i].height;
    };
    const auto newPage = [&](int section) {
        pages.emplace_back();
        y = 0;
        if (section < 0)
            return;
        for (std::size_t i = 0; i < n; ++i)
            if (sectionOf[i] == section && heading[i])
                add(i);
    };
    for (std::size_t i = 0; i < n; ++i) {
        if (unitStart[i]) {
            double unit = lines[i].height;
            for (std::size_t j = i + 1; j < n && !unitStart[j]; ++j)
                unit += lines[j].height;
            // A unit that fits on a page of its own goes to the next page when it would not fit here.
            const int section = sectionOf[i];
            const bool atHeading = section >= 0 && heading[i];
            const double room = pageHeight - (atHeading ? 0 : (section >= 0 ? headingHeight(section) : 0));
            if (y > 0 && y + unit > pageHeight + 0.01 && unit <= room + 0.01)
                newPage(atHeading ? -1 : section);
        }
        if (y > 0 && y + lines[i].height > pageHeight + 0.01)
            newPage(sectionOf[i] >= 0 && !heading[i] ? sectionOf[i] : -1);
        add(i);
    }
    return pages;
}

// The document that prints lines: their pieces, each line ended (an empty line by an empty piece).
PrintDocument linesDocument(const std::vector<PrintedLine>& lines)
{
    PrintDocument page;
    for (const PrintedLine& line : lines) {
        for (const PrintPiece& piece : line.pieces)
            page.push_back(piece);
        if (page.empty() || line.pieces.empty())
            page.push_back({ false, QString(), false });
        page.back().lineEnd = true;
    }
    return page;
}

// True when the preview is a report whose view marked the headings of its long table, printed on pages
// `pageHeight` points high (the preview still holds the text the view built).
bool printsPagedReport(
    const PrintWindowState& s, const PrintViewState& v, const QString& text, double pageHeight)
{
    return !v.mPreviewFromFile && !printsByPages(s) && pageHeight > 0 && !v.mPagedSections.empty()
        && text.size() == v.mOutputText.size();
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
    return std::max(platform::CInt(platform::Val(platform::halfWidthNumberText(typed))), 0);
}

bool printsByPages(const PrintWindowState& s)
{
    const TimetableKind k = s.kind();
    return s.item() == PrintItem::Timetables
        && (k == TimetableKind::Class || k == TimetableKind::Teacher || k == TimetableKind::Room
            || k == TimetableKind::Blank);
}

std::vector<PrintDocument> printDocuments(PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const QString& text, int copies, double pageHeight)
{
    std::vector<PrintDocument> docs;
    if (v.mPreviewFromFile) {
        // An opened text file: its lines as they stand, in the body font, a page a document where the
        // saved preview marked its pages.
        for (int c = 1; c <= copies; ++c) {
            int from = 0;
            for (const int start : v.mFilePageStarts) {
                if (start <= from || start >= text.size())
                    continue;
                docs.push_back(PrintDocument { PrintPiece { false, text.mid(from, start - from), true } });
                from = start;
            }
            docs.push_back(PrintDocument { PrintPiece { false, text.mid(from), true } });
        }
        return docs;
    }
    if (!printsByPages(s)) {
        // A long table whose view marked its headings prints them on every page.
        const bool paged = printsPagedReport(s, v, text, pageHeight);
        for (int c = 1; c <= copies; ++c) {
            PrintDocument doc = reportPrintDocument(s, v, w, text);
            if (!paged) {
                docs.push_back(doc);
                continue;
            }
            for (const std::vector<PrintedLine>& page : pagedReportLines(printedLines(doc, v), v, pageHeight))
                docs.push_back(linesDocument(page));
        }
        return docs;
    }
    const int tables = printedTimetableCount(s, v);
    const int perPage = std::max(v.mRowsPerPage, 1);
    const int titled
        = s.ChkJbt ? static_cast<int>(platform::TrimLeft(v.mTitleRowText).size()) + v.mTitleIndent : 0;
    const QString top = HSbjkh(s, v, w);
    const QString gap = HSzjjkh(v);
    // The rows as the view wrote them, while the preview holds the text it built (a replacement of another
    // length moves them): a page takes mRowsPerPage of them, however long each is.
    const std::vector<int>& starts = v.mRowTextStarts;
    if (!starts.empty() && text.size() == v.mOutputText.size() && starts.back() < text.size()) {
        for (int c = 1; c <= copies; ++c)
            for (std::size_t first = 0; first < starts.size(); first += static_cast<std::size_t>(perPage)) {
                PrintDocument page;
                page.push_back({ false, top, false });
                const std::size_t end = std::min(starts.size(), first + static_cast<std::size_t>(perPage));
                for (std::size_t r = first; r < end; ++r) {
                    const int from = starts[r];
                    const int to = r + 1 < starts.size() ? starts[r + 1] : static_cast<int>(text.size());
                    const QString row = text.mid(from, to - from);
                    if (titled > 0)
                        page.push_back({ true, row.left(titled), false });
                    page.push_back({ false, row.mid(titled) + (r + 1 < end ? gap : QString()), true });
                }
                docs.push_back(page);
            }
        return docs;
    }
    const int rowLength = std::max(v.mFirstRowTextLength, 1);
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

int printedPageCount(
    PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& text, double pageHeight)
{
    if (text.isEmpty() || pageHeight <= 0)
        return 0;
    // The printer's own page breaks: a line that does not fit starts a page, a document ends one, and a
    // page counts up to the last one with something visible on it.
    // The lines of each document, split once: a paged report's as its pages stand.
    std::vector<std::vector<PrintedLine>> docs;
    if (printsPagedReport(s, v, text, pageHeight))
        docs = pagedReportLines(printedLines(reportPrintDocument(s, v, w, text), v), v, pageHeight);
    else
        for (const PrintDocument& doc : printDocuments(s, v, w, text, 1, pageHeight))
            docs.push_back(printedLines(doc, v));
    int page = 0, lastShown = -1;
    for (const std::vector<PrintedLine>& doc : docs) {
        double y = 0;
        for (const PrintedLine& line : doc) {
            if (y > 0 && y + line.height > pageHeight + 0.01) {
                ++page;
                y = 0;
            }
            for (const PrintPiece& piece : line.pieces)
                if (!QString(piece.text).remove(QChar(0x3000)).trimmed().isEmpty())
                    lastShown = page;
            y += line.height;
        }
        if (y > 0)
            ++page;
    }
    return lastShown + 1;
}

std::vector<int> timetablePageStarts(const PrintWindowState& s, const PrintViewState& v)
{
    std::vector<int> starts;
    if (!printsByPages(s) || v.mPreviewFromFile)
        return starts;
    const std::size_t perPage = static_cast<std::size_t>(std::max(v.mRowsPerPage, 1));
    for (std::size_t r = perPage; r < v.mRowTextStarts.size(); r += perPage)
        starts.push_back(v.mRowTextStarts[r]);
    return starts;
}

QString tooWideRefusal(const PrintViewState& v)
{
    return v.mWidthMsgHead + NumberText(v.mTooWideChars) + QStringLiteral("个字，")
        + NumberText(v.mTablesTooWide) + QStringLiteral("张课表不能完整地打印（右边会被纸切掉），没有打印。")
        + v.mWidthMsgAdvice.mid(v.mWidthMsgAdvice.indexOf(u'请'));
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
