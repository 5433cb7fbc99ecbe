/*
 * Writes what stands before and after a table: title block, footnote, stamp and link lines, as
 * text or into worksheet cells. Bgkt has to come first, since it assigns mOutputText instead of
 * adding to it; one of Bgjw, Bgjw1 or Bgjw2 later passes the finished text to the preview. For
 * worksheets Bgjw lets Jsfz cut the footnote into mFootnoteLines and writes those to cells
 * instead. PrintViewState carries the text and the running line number mTableRowCount between the
 * steps. Title fonts are set by character position, so that step follows setPreviewText.
 */
#include "output/layout/TableHeading.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "output/layout/PageGeometry.h"
#include "output/layout/Titles.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Settings.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

using namespace Module1;
using platform::kFullBlank;

namespace output {

namespace {

// Text already at or over the width comes back whole; nothing is cut here.
QString filledTo(const QString& text, int width)
{
    return text.size() < width ? text + platform::FullBlanks(width - static_cast<int>(text.size())) : text;
}

// The notices of temporary changes or substitutions close without stamp, link line or title font.
bool headingForNotices(const PrintWindowState& s)
{
    return (s.item() == PrintItem::LessonChanges || s.item() == PrintItem::Substitutions) && s.ChkZhlsdktz;
}

// Lines of a text piece that ends without a line end.
int headingLineCount(const PrintViewState& v, const QString& text)
{
    // Counts line ends, not visible rows: text with two line ends inside gives 3, and an empty
    // text still gives 1.
    return static_cast<int>(text.count(v.mLineEnd)) + 1;
}

} // namespace

QString calendarTableTitle(const TableSource& src, const PrintWindowState& s)
{
    const ModelValues& m = src.model;
    const PrintItem k = s.item();
    // The year calendar copies the first four characters of the range start without reading them
    // as a date, so the school term plays no part.
    if (k == PrintItem::YearCalendar)
        return m.gSchoolFullName + ToFullWidth(m.gRangeStartDate.left(4)) + QStringLiteral("年年历");
    // The empty result makes Bgkt leave the title box as it is.
    if (!(k == PrintItem::SchoolCalendar || k == PrintItem::TeachingProgress
            || (k == PrintItem::ActivityCalendar && s.OptQdbtnrfs == 0)))
        return {};

    // The school year and term of the range's first day; a start that is no date is taken as the first
    // term of the year its first four characters name.
    SchoolTerm term { platform::ValInt(m.gRangeStartDate.left(4)), 1 };
    // term is assigned only when both calls return, so a RuntimeError keeps the fallback above and
    // the title is still built.
    try {
        term = schoolTermOf(DateFromText(m.gRangeStartDate));
    } catch (const platform::RuntimeError&) {
    }
    // Two-digit years: 2023 gives 23 and 24, while 1999 gives 99 and 0, which the padding to two
    // places writes as 00.
    const int from = term.firstYear % 100;
    const int to = (term.firstYear + 1) % 100;
    // A range that reaches into a later term is titled by its school year alone.
    const bool oneTerm = chosenRangeTerm(m) != 0;
    const bool halfWidth = src.toSheet && s.OptSzbqj == 0;
    QString year = halfWidth
        ? NumberZeroPadded(2, from) + QStringLiteral("～") + NumberZeroPadded(2, to)
        : FullWidthNumberZeroPadded(2, from) + QStringLiteral("～") + FullWidthNumberZeroPadded(2, to);
    year += QStringLiteral("学年度");
    if (oneTerm)
        year += QStringLiteral("第")
            + (halfWidth ? NumberText(term.term) : FullWidthNumberZeroPadded(1, term.term))
            + QStringLiteral("学期");
    // Indexed by the item's distance from SchoolCalendar, so the words must keep the order of the
    // enumerators. The early returns above let through just the three items that have a word;
    // another item would read outside the array.
    static const char16_t* const calendarWords[] = { u"校历", u"行事历", u"进度表" };
    return m.gSchoolFullName + year
        + QString::fromUtf16(
            calendarWords[static_cast<int>(k) - static_cast<int>(PrintItem::SchoolCalendar)]);
}

QString calendarTableTitle(const PrintWindowState& s)
{
    return calendarTableTitle(programTableSource(), s);
}

QString footerStampLine(const QDate& today)
{
    // Qt numbers Monday 1 to Sunday 7; the remainder moves Sunday to entry 0 of gDayNumerals and
    // leaves the other days at 1 to 6.
    return QStringLiteral("本表使用《Kelvora》软件") + gVersionText + QStringLiteral("版编排打印，")
        + DateText(today) + QStringLiteral("星期") + gDayNumerals[today.dayOfWeek() % 7];
}

QString footerLinkLine()
{
    // Trimming first makes a setting of blanks count as unset, so the greeting is used.
    const QString address = platform::getSetting(QStringLiteral("u")).trimmed();
    return address.isEmpty() ? QStringLiteral("欢迎使用Kelvora排课软件")
                             : QStringLiteral("Kelvora网址：") + address;
}

void Bgkt(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    // Ztzh measures this same sequence of margin, indent and title to place the title font; a
    // change here shifts its range.
    v.mOutputText = HSbjkh(s, v, w) + platform::FullBlanks(v.mTitleIndent);
    const QString title = calendarTableTitle(src, s);
    const bool teacherOverview
        = s.item() == PrintItem::Timetables && s.kind() == TimetableKind::TeacherOverview;
    // With both statistics boxes ticked, the count per day wins. calendarTableTitle is empty for
    // timetables, so the title box receives the statistics name alone.
    if (teacherOverview && s.ChkGtykjstj)
        w.setTxtBtnr(title + QStringLiteral("各天有课节数统计表"));
    else if (teacherOverview && s.ChkGjyktstj)
        w.setTxtBtnr(title + QStringLiteral("各节有课天数统计表"));
    else if (s.item() >= PrintItem::SchoolCalendar && s.item() <= PrintItem::TeachingProgress
        && !title.isEmpty())
        w.setTxtBtnr(title);

    v.mOutputText += s.TxtBtnr + v.mLineEnd;
    v.mTableRowCount = 2;
    const bool ownLayout = (s.item() >= PrintItem::ActivityCalendar && s.item() <= PrintItem::YearCalendar)
        || src.model.gOperationMode == QStringLiteral("查班");
    if (!ownLayout) {
        v.mOutputText += v.mLineEnd;
        ++v.mTableRowCount;
    }
    v.mOutputText += HZbjkg(s, v, w) + QString(kFullBlank) + v.mLineEnd;
    ++v.mTableRowCount;
}

void Bgkt(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    Bgkt(programTableSource(), s, v, w);
}

void Bgjw(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const QDate today = platform::today();
    const bool notices = headingForNotices(s);
    if (gOutputToExcel != 0) {
        Jsfz(s, v);
        const int tables = std::max(v.mTablesPerRow, 1);
        // Columns from the start of one table to the next. With Pl at 1 and 8 periods the step is
        // 10, so footnotes start in columns 1, 11 and 21; otherwise 5 weekdays with
        // gAppendBellSchedule at 1 give 9, hence 1, 10 and 19.
        const int step
            = s.Pl == 1 ? v.mSelectedPeriodCount + 2 : v.mSelectedWeekdayCount + gAppendBellSchedule + 3;
        for (int i = 1; i <= v.mFootnoteLineCount; ++i) {
            // The first line uses the current row and later ones move down first, so the count
            // ends on the last line written, not below it.
            if (i > 1)
                ++v.mTableRowCount;
            for (int t = 1; t <= tables; ++t) {
                gExcelSheet->setText(v.mTableRowCount, step * (t - 1) + 1, v.mFootnoteLines[i - 1]);
                gExcelSheet->setHorizontalAlignment(
                    platform::CellRange::cell(v.mTableRowCount, 1), platform::HAlign::General);
            }
        }
        if (!notices) {
            // Steps off the last footnote line so the stamp does not overwrite it; without a
            // footnote the stamp takes the current row.
            if (v.mFootnoteLineCount > 0)
                ++v.mTableRowCount;
            gExcelSheet->setText(v.mTableRowCount, 1, footerStampLine(today));
            gExcelSheet->setHorizontalAlignment(
                platform::CellRange::cell(v.mTableRowCount, 1), platform::HAlign::General);
        }
        w.setProgress(100);
        return;
    }

    const QString margin = s.item() == PrintItem::SchoolConditions || s.item() == PrintItem::UnifiedLessons
        ? QString(kFullBlank)
        : HZbjkg(s, v, w);
    if (!s.TxtFz.isEmpty()) {
        // The footnote as typed: its own line breaks count, its "&" marks stay in the text.
        const QString footnote
            = margin + (s.item() == PrintItem::SchoolConditions ? QString() : QString(kFullBlank)) + s.TxtFz;
        v.mOutputText += footnote + v.mLineEnd;
        v.mTableRowCount += headingLineCount(v, footnote);
    }
    if (!notices) {
        QString footer = margin + kFullBlank + footerStampLine(today);
        if (v.mTableWidthChars >= 63)
            footer += QStringLiteral("。") + footerLinkLine();
        else
            footer += v.mLineEnd + margin + kFullBlank + footerLinkLine();
        v.mOutputText += footer;
        // The footer has no closing line end, so the extra one in headingLineCount stands for its
        // last line.
        v.mTableRowCount += headingLineCount(v, footer);
    }
    w.setPreviewText(v.mOutputText);
    if (!notices && s.ChkJbt)
        Ztzh(s, v, w);
    w.setProgress(100);
    w.setPreviewWidth(static_cast<int>(HZkd(s)));
    w.showPreview(true);
}

void Bgjw1(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    w.setPreviewText(v.mOutputText);
    const bool fontsDiffer = v.mBodyFontName != v.mTitleFontName || v.mTitleFontSize != v.mBodyFontSize;
    if (s.ChkJbt && fontsDiffer) {
        const int rows = v.mRowsOfTables;
        for (int i = 1; i <= rows; ++i) {
            // Where the view wrote the row; rows may differ in length.
            const auto row = static_cast<std::size_t>(i - 1);
            // Without a recorded start, the rows are taken to be as long as the first: at 500
            // characters the third row starts at 1000.
            const int start
                = row < v.mRowTextStarts.size() ? v.mRowTextStarts[row] : (i - 1) * v.mFirstRowTextLength;
            w.setPreviewFont(start, static_cast<int>(v.mTitleRowText.size()), v.mTitleFontName,
                v.mTitleFontSize, s.CMDialog1[0].bold);
            // Covers the last fifth of the bar: four rows give 85, 90, 95 and 100. Multiplying
            // before the integer division keeps the steps from dropping to 0.
            w.setProgress(80 + 20 * i / rows);
        }
    }
    w.setProgress(100);
    w.setPreviewWidth(static_cast<int>(HZkd(s)));
    w.showPreview(true);
}

void Bgjw2(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    w.setPreviewText(v.mOutputText);
    w.setPreviewWidth(static_cast<int>(HZkd(s)));
    w.showPreview(true);
    w.setProgress(100);
}

void Ztzh(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    // The margin is built again just to measure it, so the position holds as long as HSbjkh
    // returns the same length as it did in Bgkt.
    const int start = static_cast<int>(HSbjkh(s, v, w).size());
    const int length = static_cast<int>(s.TxtBtnr.size()) + v.mTitleIndent + 1;
    const FontChoice& title = s.CMDialog1[0];
    w.setPreviewFont(start, length, title.name, static_cast<float>(title.pointSize), title.bold);
}

void Jsfz(const PrintWindowState& s, PrintViewState& v)
{
    // Cleared before the early return, so lines from an earlier footnote are not written again
    // when there is none to print.
    v.mFootnoteLines.clear();
    v.mFootnoteLineCount = 0;
    QString text = s.TxtFz;
    if (text.isEmpty() || v.mPrintFootnote == 0)
        return;
    const int width = v.mTableWidthChars;
    if (text.contains(u'&')) {
        // A width of 40 fills to 39; below 2 the fill width is 0 and pieces stay as typed. Pieces
        // longer than this are not split, and two marks in a row give a line of blanks.
        const int b = width >= 2 ? width - 1 : 0;
        for (const QString& piece : text.split(u'&'))
            v.mFootnoteLines << filledTo(piece, b);
    } else {
        int b = width >= 2 ? width - 1 + platform::ValInt(s.Cmbfzmhzszj.text) : 0;
        // Rounds the text up to whole lines: 50 characters at 20 a line are filled to 60. An exact
        // multiple gets no filling.
        if (b > 0 && text.size() % b != 0)
            text = filledTo(text, static_cast<int>((text.size() / b + 1) * b));
        if (s.Cmbfzmhzszj.text.isEmpty())
            b = width - 1 + (gOutputToExcel == 1 ? 3 : 0);
        // The loop below needs b of at least 1: at 0 it would remove nothing and never end.
        if (b < 1) {
            v.mFootnoteLines << text; // too narrow to split: the whole text on one line
        } else {
            // Whole lines of b characters; a text ending on a line's end gets no empty line after it.
            while (text.size() > b) {
                v.mFootnoteLines << text.left(b);
                text.remove(0, b);
            }
            v.mFootnoteLines << text;
        }
    }
    v.mFootnoteLineCount = static_cast<int>(v.mFootnoteLines.size());
}

} // namespace output
