#include "output/reports/PrintedNotices.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "output/layout/PageGeometry.h"
#include "output/layout/TableHeading.h"
#include "output/reports/RecordTables.h"
#include "output/reports/ReportSteps.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

#include <algorithm>

using namespace Module1;
using platform::CellRange;

namespace output {

namespace {

const QString kThreeBlanks = QStringLiteral("　　　");

QString changeText(int i)
{
    return gChangeNoticeTexts.inBounds({ i }) ? gChangeNoticeTexts[i] : QString();
}

QString substitutionText(int absent, int substitute, int part)
{
    return gSubstitutionNoticeTexts.inBounds({ absent, part, substitute })
        ? gSubstitutionNoticeTexts(absent, part, substitute)
        : QString();
}

// A salutation that addresses a teacher (not empty, not blanks standing for none).
bool addresses(const QString& salutation)
{
    return !salutation.isEmpty() && !salutation.startsWith(kThreeBlanks);
}

// Two copies for a salutation that names two teachers (a jointly taught lesson).
int teacherCopies(const QString& salutation)
{
    return salutation.size() > gTeacherNameWidth + 6 ? 2 : 1;
}

// The start of a notice view: the preview at the paper's width, the line end, half the vertical gap in lines.
void startNoticeText(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    w.setPreviewWidth(static_cast<int>(HZkd(s)));
    HSbjkh(s, v, w);
    v.mOutputText = v.mLineEnd.repeated(std::max(platform::ValInt(s.TxtSzjj) / 2, 0));
    v.mTableRowCount = 0;
}

// ---- Swap and change notices
// ---------------------------------------------------------------------------------

void changeNoticesText(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    startNoticeText(s, v, w);
    v.mTableWidthChars = 56;
    v.mLeftMargin = Hzbj(s, v, w);
    if (v.mLeftMargin < 0 || v.mViewCancelled == 1)
        return;
    w.setTxtBtnr(QStringLiteral("临时")
        + (gOperationMode == u"调课" ? QStringLiteral("调") : QStringLiteral("改"))
        + QStringLiteral("课通知"));
    const QString margin = HZbjkg(s, v, w);
    const QString& le = v.mLineEnd;
    const auto line = [&](const QString& text) {
        v.mOutputText += margin + text + le;
        ++v.mTableRowCount;
    };
    const QString title = changeText(0);
    const bool first = !title.isEmpty() && addresses(changeText(1));
    if (first)
        for (int copy = 0; copy < teacherCopies(changeText(1)); ++copy) {
            line(title + le);
            ++v.mTableRowCount;
            line(changeText(1));
            line(changeText(2));
            Gktzjs(s, v, w);
        }
    if (addresses(changeText(3))) {
        line(title + le);
        ++v.mTableRowCount;
        for (int copy = 0; copy < teacherCopies(changeText(3)); ++copy) {
            line(changeText(3));
            line(changeText(4));
            Gktzjs(s, v, w);
        }
    }
    const int classCopies
        = askNoticeCopies(QStringLiteral("班级临时调课通知一式几份？"), QString::number(gNoticeCopies));
    for (int copy = 0; copy < classCopies; ++copy) {
        line(changeText(5) + le);
        ++v.mTableRowCount;
        line(changeText(6));
        line(changeText(7));
        Gktzjs(s, v, w);
    }
    Bgjw2(s, v, w);
}

void changeNoticesSheet(PrintWindowState&, PrintViewState& v, PrintWindow& w)
{
    platform::Worksheet& sheet = *gExcelSheet;
    sheet.setWrapText(CellRange::columns(1, 3), false);
    sheet.setNumberFormat(CellRange::columns(1, 3), QStringLiteral("@"));
    sheet.setFont(
        CellRange::all(), { .name = v.mBodyFontName, .size = static_cast<double>(v.mBodyFontSize) });
    int& row = v.mTableRowCount;
    row = 1;
    bool written = false;
    // One teacher's notices: the title in column D, two rows down the salutation, then the body and the
    // closing; the row after each notice 54 points high.
    const auto teacherNotices = [&](const QString& salutation, const QString& body, int copies) {
        for (int copy = 0; copy < copies; ++copy) {
            ++row;
            sheet.setText(row, 4, platform::TrimLeft(changeText(0)));
            row += 2;
            sheet.setText(row, 1, salutation);
            sheet.setText(++row, 1, body);
            ++row;
            Gktzjs1(v);
            sheet.setRowHeight(row, row, 54);
            written = true;
        }
    };
    int copies = 0;
    if (!changeText(0).isEmpty() && addresses(changeText(1))) {
        copies = teacherCopies(changeText(1));
        teacherNotices(changeText(1), changeText(2), copies);
        if (addresses(changeText(3)))
            teacherNotices(platform::TrimLeft(changeText(3)), changeText(4), copies);
    }
    const int classCopies
        = askNoticeCopies(QStringLiteral("班级临时调课通知一式几份？"), QString::number(gNoticeCopies));
    for (int copy = 0; copy < classCopies; ++copy) {
        ++row;
        sheet.setText(row, 2, changeText(5));
        row += 2;
        sheet.setText(row, 1, changeText(6));
        sheet.setText(++row, 1, changeText(7));
        ++row;
        Gktzjs1(v);
        if (copy < classCopies - 1)
            sheet.setRowHeight(row, row, 54);
        written = true;
    }
    w.setProgress(100);
    sheet.select(CellRange::cell(1, 1));
    if (!written)
        ShowInfo(QStringLiteral("没有临时调课记录或该文件格式错误！"));
}

// ---- Substitution notices --------------------------------------------------------------------------------

QString substitutionTitle()
{
    return gSchoolShortName + QStringLiteral("　临时代课通知");
}

// The widest part of any substitution notice.
int widestSubstitutionPart()
{
    int widest = 0;
    for (int i = 1; i <= gAbsentTeacherCount; ++i)
        for (int k = 1; k <= gTeacherCount; ++k)
            for (int p = 1; p <= 8; ++p)
                widest = std::max(widest, static_cast<int>(substitutionText(i, k, p).size()));
    return widest;
}

void substitutionNoticesText(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const int copies = askNoticeCopies(QStringLiteral("临时代课通知一式几份？"), QStringLiteral("3"));
    if (copies <= 0)
        return;
    const QString before = v.mOutputText;
    startNoticeText(s, v, w);
    w.setTxtBtnr(substitutionTitle());
    const int width = std::max(widestSubstitutionPart(), 1);
    v.mTableWidthChars = width;
    v.mLeftMargin = Hzbj(s, v, w);
    if (v.mLeftMargin < 0 || v.mViewCancelled == 1) {
        v.mOutputText = before;
        return;
    }
    const QString margin = HZbjkg(s, v, w);
    const QString& le = v.mLineEnd;
    // A part longer than the width is cut into pieces of the width; a part of whole widths ends with an
    // empty piece.
    const auto part = [&](const QString& text) {
        const int length = static_cast<int>(text.size());
        const int pieces = length > width ? length / width : 0;
        for (int j = 0; j <= pieces; ++j) {
            v.mOutputText += margin + text.mid(j * width, width) + le;
            ++v.mTableRowCount;
        }
    };
    bool written = false;
    for (int copy = 0; copy < copies; ++copy)
        for (int i = 1; i <= gAbsentTeacherCount; ++i)
            for (int k = 1; k <= gTeacherCount; ++k) {
                const QString salutation = substitutionText(i, k, 1);
                if (salutation.isEmpty())
                    continue;
                const QString opening = substitutionText(i, k, 2);
                const QString lessons
                    = QStringLiteral("　　") + platform::TrimLeft(substitutionText(i, k, 3));
                const int longest
                    = std::max(static_cast<int>(opening.size()), static_cast<int>(lessons.size()));
                const int indent = std::max((std::min(width, longest) - 6) / 2, 0);
                v.mOutputText += margin + platform::FullBlanks(indent) + substitutionTitle() + le + le;
                v.mOutputText += margin + salutation + le;
                v.mTableRowCount += 3;
                part(opening);
                part(lessons);
                Gktzjs(s, v, w);
                written = true;
            }
    if (!written) {
        v.mOutputText = before;
        ShowInfo(QStringLiteral("没有临时代课记录或该文件格式错误！"));
        return;
    }
    Bgjw2(s, v, w);
}

void substitutionNoticesSheet(PrintWindowState&, PrintViewState& v, PrintWindow& w)
{
    platform::Worksheet& sheet = *gExcelSheet;
    sheet.setWrapText(CellRange::columns(1, 3), false);
    sheet.setNumberFormat(CellRange::columns(1, 3), QStringLiteral("@"));
    int& row = v.mTableRowCount;
    row = 1;
    const int copies = askNoticeCopies(QStringLiteral("临时代课通知一式几份？"), QStringLiteral("3"));
    for (int copy = 0; copy < copies; ++copy)
        for (int i = 1; i <= gAbsentTeacherCount; ++i)
            for (int k = 1; k <= gTeacherCount; ++k) {
                if (substitutionText(i, k, 1).isEmpty())
                    continue;
                sheet.setText(row, 4, substitutionTitle());
                row += 2;
                sheet.setText(row, 1, platform::TrimLeft(substitutionText(i, k, 1)));
                sheet.setText(
                    ++row, 1, QStringLiteral("　　") + platform::TrimLeft(substitutionText(i, k, 2)));
                sheet.setText(
                    ++row, 1, QStringLiteral("　　") + platform::TrimLeft(substitutionText(i, k, 3)));
                ++row;
                Gktzjs1(v);
                if (k < gTeacherCount)
                    sheet.setRowHeight(row, row, 90);
                ++row;
            }
    w.setProgress(100);
    sheet.select(CellRange::cell(1, 1));
    if (gAbsentTeacherCount == 0)
        ShowInfo(QStringLiteral("没有临时代课记录或该文件格式错误！"));
}

} // namespace

void Cklsdktz(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    if (gOutputToExcel == 1)
        writeReportSheet(QStringLiteral("临时调课通知"), [&] { changeNoticesSheet(s, v, w); });
    else
        changeNoticesText(s, v, w);
}

void Cklsdaiktz(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    if (gOutputToExcel == 1)
        writeReportSheet(QStringLiteral("临时代课通知"), [&] { substitutionNoticesSheet(s, v, w); });
    else
        substitutionNoticesText(s, v, w);
}

void CkNotices(const TableSource&, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    if (gOperationMode == u"代课")
        Cklsdaiktz(s, v, w);
    else
        Cklsdktz(s, v, w);
}

} // namespace output
