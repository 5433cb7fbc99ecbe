/*
 * Turns notice texts already composed in the model into printed copies, as preview text gathered
 * in v.mOutputText or as cells on a worksheet. The operation mode selects change or substitution
 * notices, and src.toSheet then selects the output. Each builder asks for a number of copies,
 * fetches the text pieces by index and skips teachers without a salutation. v.mTableRowCount is
 * the running row in both outputs and is shared with the closing steps Gktzjs and Gktzjs1, so it
 * has to be up to date before either is called.
 */
#include "output/reports/PrintedNotices.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/ModelValues.h"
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

QString changeText(const ModelValues& m, int i)
{
    // An index outside the array gives an empty text, which addresses() rejects, so a teacher's
    // notice that was never composed is skipped instead of read out of range.
    return m.gChangeNoticeTexts.inBounds({ i }) ? m.gChangeNoticeTexts[i] : QString();
}

QString substitutionText(const ModelValues& m, int absent, int substitute, int part)
{
    // The array is indexed absent, part, substitute, while this function takes the part last;
    // swapping the two here would read another teacher's text.
    return m.gSubstitutionNoticeTexts.inBounds({ absent, part, substitute })
        ? m.gSubstitutionNoticeTexts(absent, part, substitute)
        : QString();
}

// A salutation that addresses a teacher (not empty, not blanks standing for none).
bool addresses(const QString& salutation)
{
    // Only three leading full-width blanks mark a missing teacher; a salutation indented by one or
    // two still counts as addressed.
    return !salutation.isEmpty() && !salutation.startsWith(kThreeBlanks);
}

// Two copies for a salutation that names two teachers (a jointly taught lesson).
int teacherCopies(const ModelValues& m, const QString& salutation)
{
    // With a name width of 3 the limit is 9 characters: a salutation of 9 gives one copy, one of
    // 10 gives two.
    return salutation.size() > m.gTeacherNameWidth + 6 ? 2 : 1;
}

// The start of a notice view: the preview at the paper's width, the line end, half the vertical gap in lines.
void startNoticeText(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    w.setPreviewWidth(static_cast<int>(HZkd(s)));
    HSbjkh(s, v, w);
    // Replaces what mOutputText held, so a caller that may still back out has to save it first. A
    // gap of 5 gives 2 line ends, a negative one none; these lines are not counted as table rows.
    v.mOutputText = v.mLineEnd.repeated(std::max(platform::ValInt(s.TxtSzjj) / 2, 0));
    v.mTableRowCount = 0;
}

// ---- Swap and change notices
// ---------------------------------------------------------------------------------

void changeNoticesText(const ModelValues& m, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    startNoticeText(s, v, w);
    v.mTableWidthChars = 56;
    v.mLeftMargin = Hzbj(s, v, w);
    if (v.mLeftMargin < 0 || v.mViewCancelled == 1)
        return;
    w.setTxtBtnr(QStringLiteral("临时")
        + (m.gOperationMode == u"调课" ? QStringLiteral("调") : QStringLiteral("改"))
        + QStringLiteral("课通知"));
    const QString margin = HZbjkg(s, v, w);
    const QString& le = v.mLineEnd;
    // Counts one row per call. A title is passed with a line end of its own, which leaves a blank
    // line below it, and the caller counts that second row itself.
    const auto line = [&](const QString& text) {
        v.mOutputText += margin + text + le;
        ++v.mTableRowCount;
    };
    // Piece 0 is the teachers' title, 1 and 2 are the first teacher's salutation and body, 3 and 4
    // the second teacher's, and 5 to 7 the class notice with its title first.
    const QString title = changeText(m, 0);
    const bool first = !title.isEmpty() && addresses(changeText(m, 1));
    if (first)
        for (int copy = 0; copy < teacherCopies(m, changeText(m, 1)); ++copy) {
            line(title + le);
            ++v.mTableRowCount;
            line(changeText(m, 1));
            line(changeText(m, 2));
            Gktzjs(m, s, v, w);
        }
    if (addresses(changeText(m, 3))) {
        line(title + le);
        ++v.mTableRowCount;
        for (int copy = 0; copy < teacherCopies(m, changeText(m, 3)); ++copy) {
            line(changeText(m, 3));
            line(changeText(m, 4));
            Gktzjs(m, s, v, w);
        }
    }
    // Asked after the teachers' notices are in the text, so an answer of 0 leaves out the class
    // notices alone.
    const int classCopies
        = askNoticeCopies(QStringLiteral("班级临时调课通知一式几份？"), QString::number(m.gNoticeCopies));
    for (int copy = 0; copy < classCopies; ++copy) {
        line(changeText(m, 5) + le);
        ++v.mTableRowCount;
        line(changeText(m, 6));
        line(changeText(m, 7));
        Gktzjs(m, s, v, w);
    }
    Bgjw2(s, v, w);
}

void changeNoticesSheet(const TableSource& src, PrintWindowState&, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& m = src.model;
    // src.sheet is dereferenced without a check, so it must point to a sheet by the time
    // writeReportSheet runs this step.
    platform::Worksheet& sheet = *src.sheet;
    sheet.setWrapText(CellRange::columns(1, 3), false);
    // The text format is set before any cell is filled, so that Excel keeps the entries as typed
    // and does not turn them into numbers or dates.
    sheet.setNumberFormat(CellRange::columns(1, 3), QStringLiteral("@"));
    sheet.setFont(
        CellRange::all(), { .name = v.mBodyFontName, .size = static_cast<double>(v.mBodyFontSize) });
    // A reference, not a copy: Gktzjs1 receives v but no row number, so the current row has to be
    // in v.mTableRowCount when it is called.
    int& row = v.mTableRowCount;
    row = 1;
    // Stays false only when no teacher's notice is written and the class copies are 0 or fewer;
    // the message at the end depends on it.
    bool written = false;
    // One teacher's notices: the title in column D, two rows down the salutation, then the body and the
    // closing; the row after each notice 54 points high.
    const auto teacherNotices = [&](const QString& salutation, const QString& body, int copies) {
        // Starting from row 1, the title goes to row 2, the salutation to row 4 and the body to
        // row 5, and Gktzjs1 is called with row 6.
        for (int copy = 0; copy < copies; ++copy) {
            ++row;
            sheet.setText(row, 4, platform::TrimLeft(changeText(m, 0)));
            row += 2;
            sheet.setText(row, 1, salutation);
            sheet.setText(++row, 1, body);
            ++row;
            Gktzjs1(m, sheet, v);
            sheet.setRowHeight(row, row, 54);
            written = true;
        }
    };
    int copies = 0;
    if (!changeText(m, 0).isEmpty() && addresses(changeText(m, 1))) {
        copies = teacherCopies(m, changeText(m, 1));
        teacherNotices(changeText(m, 1), changeText(m, 2), copies);
        if (addresses(changeText(m, 3)))
            teacherNotices(platform::TrimLeft(changeText(m, 3)), changeText(m, 4), copies);
    }
    const int classCopies
        = askNoticeCopies(QStringLiteral("班级临时调课通知一式几份？"), QString::number(m.gNoticeCopies));
    for (int copy = 0; copy < classCopies; ++copy) {
        ++row;
        sheet.setText(row, 2, changeText(m, 5));
        row += 2;
        sheet.setText(row, 1, changeText(m, 6));
        sheet.setText(++row, 1, changeText(m, 7));
        ++row;
        Gktzjs1(m, sheet, v);
        // The last copy has no notice after it and gets no tall gap row: of 3 copies, the first
        // two do.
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

QString substitutionTitle(const ModelValues& m)
{
    return m.gSchoolShortName + QStringLiteral("　临时代课通知");
}

// The widest part of any substitution notice.
int widestSubstitutionPart(const ModelValues& m)
{
    // Measures parts 1 to 8, although the builders below print only 1 to 3, so an unprinted part
    // can set the width as well. The result is 0 when there are no texts.
    int widest = 0;
    for (int i = 1; i <= m.gAbsentTeacherCount; ++i)
        for (int k = 1; k <= m.gTeacherCount; ++k)
            for (int p = 1; p <= 8; ++p)
                widest = std::max(widest, static_cast<int>(substitutionText(m, i, k, p).size()));
    return widest;
}

void substitutionNoticesText(const ModelValues& m, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    // Asked before the view is touched, so that an answer of 0 leaves the present preview as it
    // is.
    const int copies = askNoticeCopies(QStringLiteral("临时代课通知一式几份？"), QStringLiteral("3"));
    if (copies <= 0)
        return;
    // startNoticeText overwrites the text; this copy puts it back when the margin step is
    // cancelled or no notice turns up.
    const QString before = v.mOutputText;
    startNoticeText(s, v, w);
    w.setTxtBtnr(substitutionTitle(m));
    // At least 1, because the part lambda below divides by it.
    const int width = std::max(widestSubstitutionPart(m), 1);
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
        // With a width of 20, a text of 45 characters gives pieces = 2 and the loop writes 20, 20
        // and 5 characters; a text of exactly 20 stays in one piece.
        const int length = static_cast<int>(text.size());
        const int pieces = length > width ? length / width : 0;
        for (int j = 0; j <= pieces; ++j) {
            v.mOutputText += margin + text.mid(j * width, width) + le;
            ++v.mTableRowCount;
        }
    };
    bool written = false;
    // The copies form the outer loop, so the complete set of notices comes out once per copy and
    // not each notice several times in a row.
    for (int copy = 0; copy < copies; ++copy)
        for (int i = 1; i <= m.gAbsentTeacherCount; ++i)
            for (int k = 1; k <= m.gTeacherCount; ++k) {
                const QString salutation = substitutionText(m, i, k, 1);
                if (salutation.isEmpty())
                    continue;
                const QString opening = substitutionText(m, i, k, 2);
                // The two blanks are added after the width was measured, so even the widest part
                // can be cut: 20 characters become 22 and run into a second piece.
                const QString lessons
                    = QStringLiteral("　　") + platform::TrimLeft(substitutionText(m, i, k, 3));
                const int longest
                    = std::max(static_cast<int>(opening.size()), static_cast<int>(lessons.size()));
                // Moves the title towards the middle of the text below it: with a width of 40 and
                // a longest part of 30, the indent is (30 - 6) / 2 = 12. Very short parts would
                // make it negative, hence the floor of 0.
                const int indent = std::max((std::min(width, longest) - 6) / 2, 0);
                v.mOutputText += margin + platform::FullBlanks(indent) + substitutionTitle(m) + le + le;
                v.mOutputText += margin + salutation + le;
                // The title, the blank line below it and the salutation; the part lambda counts
                // its own rows.
                v.mTableRowCount += 3;
                part(opening);
                part(lessons);
                Gktzjs(m, s, v, w);
                written = true;
            }
    if (!written) {
        v.mOutputText = before;
        ShowInfo(QStringLiteral("没有临时代课记录或该文件格式错误！"));
        return;
    }
    Bgjw2(s, v, w);
}

void substitutionNoticesSheet(const TableSource& src, PrintWindowState&, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& m = src.model;
    platform::Worksheet& sheet = *src.sheet;
    sheet.setWrapText(CellRange::columns(1, 3), false);
    sheet.setNumberFormat(CellRange::columns(1, 3), QStringLiteral("@"));
    int& row = v.mTableRowCount;
    row = 1;
    const int copies = askNoticeCopies(QStringLiteral("临时代课通知一式几份？"), QStringLiteral("3"));
    for (int copy = 0; copy < copies; ++copy)
        for (int i = 1; i <= m.gAbsentTeacherCount; ++i)
            for (int k = 1; k <= m.gTeacherCount; ++k) {
                if (substitutionText(m, i, k, 1).isEmpty())
                    continue;
                // Here row already stands on the title's row. The first notice has its title in
                // row 1, the salutation in row 3 and the two parts in rows 4 and 5, and Gktzjs1 is
                // called with row 6.
                sheet.setText(row, 4, substitutionTitle(m));
                row += 2;
                sheet.setText(row, 1, platform::TrimLeft(substitutionText(m, i, k, 1)));
                sheet.setText(
                    ++row, 1, QStringLiteral("　　") + platform::TrimLeft(substitutionText(m, i, k, 2)));
                sheet.setText(
                    ++row, 1, QStringLiteral("　　") + platform::TrimLeft(substitutionText(m, i, k, 3)));
                ++row;
                Gktzjs1(m, sheet, v);
                if (k < m.gTeacherCount)
                    sheet.setRowHeight(row, row, 90);
                ++row;
            }
    w.setProgress(100);
    sheet.select(CellRange::cell(1, 1));
    // Tests the number of absent teachers, not what was written, so an answer of 0 copies alone
    // brings no message.
    if (m.gAbsentTeacherCount == 0)
        ShowInfo(QStringLiteral("没有临时代课记录或该文件格式错误！"));
}

} // namespace

void Cklsdktz(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    if (src.toSheet)
        writeReportSheet(QStringLiteral("临时调课通知"), [&] { changeNoticesSheet(src, s, v, w); });
    else
        changeNoticesText(src.model, s, v, w);
}

void Cklsdaiktz(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    if (src.toSheet)
        writeReportSheet(QStringLiteral("临时代课通知"), [&] { substitutionNoticesSheet(src, s, v, w); });
    else
        substitutionNoticesText(src.model, s, v, w);
}

void CkNotices(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    if (src.model.gOperationMode == u"代课")
        Cklsdaiktz(src, s, v, w);
    else
        Cklsdktz(src, s, v, w);
}

} // namespace output
