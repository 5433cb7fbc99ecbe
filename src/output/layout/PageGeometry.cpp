#include "output/layout/PageGeometry.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "output/layout/BellTimes.h"
#include "output/layout/PeriodParts.h"
#include "output/layout/TimetableFrame.h"
#include "output/layout/Titles.h"
#include "output/state/TableRegistration.h"
#include "platform/VbNumbers.h"
#include "platform/VbString.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Module1;
using platform::kFullBlank;

namespace output {

namespace {

using platform::kCrLf;

QString pageBlanks(long long n)
{
    return platform::Repeat(kFullBlank, static_cast<int>(std::max(n, 0LL)));
}

bool excel()
{
    return gOutputToExcel == 1;
}

bool hasTimetableRows(const PrintWindowState& s)
{
    return s.item() == PrintItem::Timetables
        && ((s.kind() >= TimetableKind::Class && s.kind() <= TimetableKind::Room)
            || s.kind() == TimetableKind::Blank);
}

// Int(x / 2 + 0.5): half of a free width, a half going up.

long long halfUp(double free)
{
    return platform::Int(free / 2 + 0.5);
}

// The way out that worksheet exports offer: go on and scale the sheet to the paper afterwards.
const QString kScaleAfterExport
    = QStringLiteral("导出后在电子表格软件的页面设置里把表格缩放为一页宽一页高，使表格正好被纸容纳");

// The number a combo list shows (its text read as a number).
int chosenValue(const ComboSnapshot& list)
{
    return platform::ValInt(list.text);
}

QString marginText(std::optional<long long> m)
{
    return m ? NumberText(*m) : QString();
}

// Step 8 of the vertical fit and step 10 of the horizontal fit: the margin into its box, the gap between
// rows or tables twice the margin, both kept positive on worksheets.
void writeMargin(const PrintWindowState& s, std::optional<long long> m, const ComboSnapshot& numberList,
    const QString& margin, const QString& gap, void (PrintWindow::*setMargin)(const QString&),
    void (PrintWindow::*setGap)(const QString&), PrintWindow& w)
{
    (w.*setMargin)(marginText(m));
    if (hasTimetableRows(s))
        (w.*setGap)(
            numberList.text != QStringLiteral("1") ? NumberText(2 * platform::Val(margin)) : QString());
    if (excel()) {
        if (platform::Val(margin) < 0)
            (w.*setMargin)(QStringLiteral("1"));
        if (platform::Val(gap) < 0)
            (w.*setGap)(QStringLiteral("2"));
    }
}

QString tooWideAdvice(const PrintWindowState& s, const PrintViewState& v)
{
    QString r = QStringLiteral("　　");
    if (gPrintCourseNameWidth >= 3)
        r += QStringLiteral("在“全校排课条件”模块第2页减小课程名的字数，");
    r += QStringLiteral("在“打印导出”的“③格式”选择“简称”，");
    if (s.OptZwlk != 0)
        r += QStringLiteral("“正文列宽”选择“默认值”，");
    if (s.ChkTh.visible)
        r += QStringLiteral("不选择“")
            + (s.ChkTh.caption.isEmpty() ? QStringLiteral("格内课程教师同行") : s.ChkTh.caption)
            + QStringLiteral("”,");
    if (const char16_t* advice = itemRow(s.item()).tooWideAdvice)
        r += QString::fromUtf16(advice);
    r += QStringLiteral("在“④页面”减小左边距，减小字号。");
    if (v.mTablesPerRow > 1)
        r += QStringLiteral("减小每排张（天）数。");
    // An overview across whose one day is wider than the paper: the periods of a day in parts.
    if (s.item() == PrintItem::Timetables && isOverview(s.kind()) && s.Pl == 1
        && gEveningPeriods + gAfternoonPeriods > 0)
        r += QStringLiteral(
            "每天节数较多时，可以在“①内容”的“节次”只选择“上午”、“下午”或“晚上”，分几次打印。");
    return r;
}

QString tooWideMessage(const QString& advice)
{
    return QStringLiteral("　　表格太大纸太小，无法正常地显示和打印！") + kCrLf + advice;
}

QString tooWideExportQuestion(const QString& advice)
{
    return QStringLiteral("　　表格太大纸太小，表格会超出边界！") + kCrLf
        + QStringLiteral("　　解决方法一：暂停导出。") + kCrLf + advice + kCrLf
        + QStringLiteral("　　解决方法二：继续导出。") + kCrLf + QStringLiteral("　　") + kScaleAfterExport
        + QStringLiteral("。") + kCrLf + QStringLiteral("　　继续导出吗？");
}

// The width a typed left margin stands beside: a row of timetables with the gaps between them, or the
// table of any other view (0 when the view has not measured it). The year calendar, whose months stand
// several to a row, is not measured here.
int marginRowWidth(const PrintWindowState& s, const PrintViewState& v)
{
    if (v.mTableWidthChars <= 0 || itemRow(s.item()).calendar == CalendarKind::Year)
        return 0;
    int width = v.mTableWidthChars;
    if (hasTimetableRows(s)) {
        const int perRow = std::max(v.mTablesPerRow, 1);
        width = perRow * v.mTableWidthChars + (perRow - 1) * std::max(platform::ValInt(s.TxtSpjj), 0);
    }
    return width;
}

// The widest left margin (characters) at which the row of timetables still fits the paper with one
// character to spare, or another table fits it (as the fit of the body font counts); -1 when the view has
// no width to check.
int mostLeftMargin(const PrintWindowState& s, const PrintViewState& v)
{
    const int width = marginRowWidth(s, v);
    if (width <= 0 || v.mPaperWidthChars <= 0)
        return -1;
    const int spare = s.item() == PrintItem::Timetables ? 1 : 0;
    return std::max(v.mPaperWidthChars - spare - width, 0);
}

QString leftMarginTooWideMessage(int margin, int width, int most)
{
    return QStringLiteral("　　“④页面”的左边距") + NumberText(margin) + QStringLiteral("个字加上表格宽度")
        + NumberText(width)
        + QStringLiteral("个字，超出了纸的宽度，表格会被纸切掉，没有显示和打印。请把左边距改为0到")
        + NumberText(most)
        + QStringLiteral("之间的整数，或选择“水平自动居中”，或减小字号，或选择宽度较大的纸。");
}

// The tallest top margin (lines) at which the rows of timetables of a page still fit it; -1 when the view
// has no height to check (not rows of timetables, or not measured yet).
int mostTopMargin(const PrintWindowState& s, const PrintViewState& v)
{
    if (!hasTimetableRows(s) || v.mTableHeightLines <= 0 || v.mPaperHeightLines <= 0)
        return -1;
    const int rows = std::max(v.mRowsPerPage, 1);
    const int height = rows * v.mTableHeightLines + (rows - 1) * std::max(platform::ValInt(s.TxtSzjj), 0);
    return std::max(v.mPaperHeightLines - height, 0);
}

QString topMarginTooTallMessage(int margin, int most)
{
    return QStringLiteral("　　“④页面”的上边距") + NumberText(margin)
        + QStringLiteral(
            "行加上每页的课表超出了纸的高度，课表会被分在两页上，没有显示和打印。请把上边距改为0到")
        + NumberText(most) + QStringLiteral("之间的整数，或选择“竖直自动居中”，或减小每页排数或字号。");
}

int atLeast(int value, int minimum)
{
    return std::max(value, minimum);
}

// An overview with the days across whose one day is wider than `room` characters (with its name column):
// once the dispatcher lets a table be cut, the day's periods in parts that fit (said in the hint), one
// day a block, and the table as wide as its longest part; false when nothing is cut. Parts are cut once a
// view, from the whole day's choice, before the table is written.
bool cutOverviewDays(const PrintWindowState& s, PrintViewState& v, PrintWindow& w, double room)
{
    if (!v.mPeriodParts.isEmpty())
        return true;
    if (excel() || !v.mMayCutTables || s.item() != PrintItem::Timetables || s.Pl != 1
        || (s.kind() != TimetableKind::TeacherOverview && s.kind() != TimetableKind::RoomOverview
            && s.kind() != TimetableKind::SchoolOverview)
        || s.ChkGtykjstj || s.ChkGjyktstj || v.mSelectedPeriodCount < 2 || v.mColumnWidthChars < 1)
        return false;
    // The name column as the builder lays it out (a teacher's code beside the name included).
    const int name = v.mFirstColumnWidth;
    double free = room - name - 2;
    // The head-teacher column of the teacher overview stands beside every block.
    if (s.kind() == TimetableKind::TeacherOverview && v.mAppendTeacherList == 1)
        free -= headTeacherColumnWidth(s) + 1;
    if (free >= v.mSelectedPeriodCount * (v.mColumnWidthChars + 1))
        return false;
    const int most = static_cast<int>(std::floor(free / (v.mColumnWidthChars + 1)));
    const QStringList parts = cutPeriodsIntoParts(v, most);
    if (parts.size() < 2)
        return false;
    v.mPeriodParts = parts;
    int longest = 0;
    for (const QString& part : parts)
        longest = std::max(longest, static_cast<int>(part.size()) / 2);
    v.mTableWidthChars = longest * (v.mColumnWidthChars + 1) + name + 2;
    v.mFitNotes << QStringLiteral("每天的节次已自动分成") + NumberText(static_cast<int>(parts.size()))
            + QStringLiteral("段，上下排列");
    // A block holds one day: the list says so when the margin is centred; beside a typed margin the view
    // takes one day a block by itself, for the list's choice would tick "水平自动居中" again.
    if (!s.ChkZdjz[0])
        v.mTablesPerRow = 1;
    else if (chosenValue(s.CmbMpzs) > 1)
        w.setCmbMpzs(0);
    return true;
}

} // namespace

QString tableWiderThanPaperMessage(int excess)
{
    return QStringLiteral("　　表格宽度比纸的宽度多") + NumberText(excess)
        + QStringLiteral(
            "个字，无法正常地显示和打印。请在“格式”页减小表格宽度（例如减小字号，用“简称”），或减小左边距，"
            "或选择宽度较大的纸型。");
}

QString rowsTooTallAdvice()
{
    return QStringLiteral(
        "　　表格太大纸太小，请在“页面”选择较小的字号使表格的宽度缩小或选择较小的“每排张数”或“每页排数”，"
        "也可以在“内容”页选择较少的选项或在“页面”选择宽度较大的纸，也可以在“格式”页改变表格的横竖试一试。");
}

QString rowsTooTallExportQuestion()
{
    return QStringLiteral(
               "　　表格太大纸太小，表格会超出边界。解决方法一：暂停导出，在“内容”页选择较少的选项或在“④页面”"
               "页选择较小的字号"
               "使表格的宽度缩小或选择宽度较大的纸，或者在“③格式”页改变表格的横竖试一试；方法二：继续导出，")
        + kScaleAfterExport + QStringLiteral("。继续导出吗？");
}

void reportTooBig(PrintViewState& v, const QString& message)
{
    v.mTooBig = true;
    if (!v.mFitTrial)
        ShowInfo(message);
}

double fittingBodyFontSize(double currentSize, double paperCm, int widthChars)
{
    const long long paper = platform::CInt(paperCm * 588);
    for (double size = std::floor(currentSize * 2 - 1) / 2; size >= kSmallestFittingFontSize; size -= 0.5) {
        const long long perChar = platform::CInt(size * 21);
        if (perChar > 0 && platform::IntDiv(paper, perChar) - 1 >= widthChars)
            return size;
    }
    return 0;
}

bool askForFittingFont(const PrintWindowState& s, PrintViewState& v, int spare)
{
    if (gOutputToExcel == 1 || v.mTableWidthChars <= 0)
        return false;
    const int margin = s.ChkZdjz[0] ? 0 : std::max(platform::ValInt(s.TxtZbj), 0);
    const int width = v.mTableWidthChars + margin + spare - 1;
    if (v.mPaperWidthChars - 1 >= width)
        return false;
    const double size = fittingBodyFontSize(v.mBodyFontSize, platform::Val(s.TxtZk), width);
    if (size <= 0)
        return false;
    v.mFittingBodyFontSize = size;
    v.mViewCancelled = 1;
    return true;
}

double HZkd(const PrintWindowState& s)
{
    return platform::Val(s.TxtZk) * 567;
}
int HSbj(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    for (;;) {
        if (!s.ChkZdjz[1]) {
            const int margin = platform::ValInt(s.TxtSbj);
            if (const int most = mostTopMargin(s, v); most >= 0 && margin > most && !excel()) {
                // A typed top margin that pushes the rows of timetables past the page's foot would cut
                // them across two pages.
                if (!v.mTooBig)
                    reportTooBig(v, topMarginTooTallMessage(margin, most));
                v.mViewCancelled = 1;
            }
            return margin;
        }
        std::optional<long long> m;
        if (hasTimetableRows(s)) {
            const double c = v.mExtraFontSize < v.mBodyFontSize && v.mCellLines == 2 && excel() ? 0.70 : 1.05;
            const double perRow = static_cast<double>(v.mPaperHeightLines) / std::max(v.mRowsPerPage, 1);
            m = halfUp(perRow - c * v.mTableHeightLines);
            if (v.mTableHeightLines > 0) {
                const long long k
                    = platform::Int(static_cast<double>(v.mPaperHeightLines) / v.mTableHeightLines);
                const int chosen = chosenValue(s.CmbMyps);
                const bool tooMany = k > 0 && chosen > k && chosen > 1
                    && (s.Pl == 1 || s.kind() < TimetableKind::SubjectOverview);
                if (tooMany && excel()) {
                    if (!AskYesNo(rowsTooTallExportQuestion())) {
                        v.mViewCancelled = 1;
                        return static_cast<int>(*m);
                    }
                } else if (tooMany) {
                    // Own printing: fewer rows of tables a page, chosen without a question and said in
                    // the hint.
                    v.mFitNotes << QStringLiteral("每页课表排数已自动改为") + NumberText(k);
                    w.setCmbMyps(static_cast<int>(k) - 1);
                    continue;
                } else if (*m < 0 || k < 1) {
                    reportTooBig(v, rowsTooTallAdvice());
                    v.mViewCancelled = 1;
                    return static_cast<int>(*m);
                }
            }
        }
        writeMargin(
            s, m, s.CmbMyps, s.TxtSbj, s.TxtSzjj, &PrintWindow::setTxtSbj, &PrintWindow::setTxtSzjj, w);
        return m ? static_cast<int>(*m) : 0;
    }
}

QString HSbjkh(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    v.mLineEnd = kCrLf;
    const int n = HSbj(s, v, w);
    QString text;
    for (int i = 0; i < n; ++i)
        text += v.mLineEnd;
    return text;
}

QString HSzjjkh(const PrintViewState& v)
{
    QString text;
    for (int i = 0; i < v.mTableGapLines; ++i)
        text += v.mLineEnd;
    return text;
}

int Hzbj(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    if (v.mPaperWidthChars <= 0)
        return 0;
    const QString advice = tooWideAdvice(s, v);
    if (!s.ChkZdjz[0]) {
        if (excel())
            return 0;
        const int margin = platform::ValInt(s.TxtZbj);
        // An overview's day that the typed margin leaves no room for prints in parts beside it.
        if (const int most = mostLeftMargin(s, v); most >= 0 && margin > most)
            cutOverviewDays(s, v, w, v.mPaperWidthChars - 1 - std::max(margin, 0));
        if (const int most = mostLeftMargin(s, v); most >= 0 && margin > most) {
            // A typed margin that pushes the tables past the paper's edge would cut them off.
            if (!v.mTooBig)
                reportTooBig(v, leftMarginTooWideMessage(margin, marginRowWidth(s, v), most));
            v.mViewCancelled = 1;
        }
        return margin;
    }

    const double paper = v.mPaperWidthChars;
    const PrintItem k0 = s.item();
    const bool yearCalendar = gOperationMode == QStringLiteral("年历");
    const auto cancel = [&](std::optional<long long> m) {
        v.mViewCancelled = 1;
        return m ? static_cast<int>(*m) : 0;
    };
    std::optional<long long> m;
    for (;;) {
        m.reset();
        if (itemRow(k0).centredAlone) {
            m = platform::IntDiv(v.mPaperWidthChars - v.mTableWidthChars - 1, 2);
            if (*m < 0)
                reportTooBig(v, tooWideMessage(advice));
            break;
        }
        double n = 0;
        double a = 0, b = 0;
        const bool overview = k0 == PrintItem::Timetables && isOverview(s.kind());
        if (v.mTableWidthChars > 0) {
            if (overview && s.Pl == 1) {
                b = excel() ? 0.5 : 1;
                const int f = s.kind() == TimetableKind::TeacherOverview ? gPrintTeacherNameWidth
                    : s.kind() == TimetableKind::RoomOverview            ? gPrintRoomNameWidth
                                                                         : v.mFirstColumnWidth;
                a = 2 * b + f;
                const double perTable = v.mSelectedPeriodCount * (v.mColumnWidthChars + b);
                n = perTable > 0 ? (paper - a) / perTable : 1;
                if (n < 1 && cutOverviewDays(s, v, w, paper)) {
                    // One day is wider than the paper: its periods print in parts, a part a block.
                    n = 1;
                } else {
                    n = std::min(std::max(n, 1.0), static_cast<double>(chosenValue(s.CmbMpzs)));
                    const int columns = s.ChkGtykjstj ? v.mSelectedWeekdayCount : v.mSelectedPeriodCount;
                    v.mTableWidthChars = platform::CInt(
                        (b + v.mColumnWidthChars) * columns * static_cast<double>(platform::Int(n)) + a);
                }
                m = halfUp(paper - v.mTableWidthChars);
            } else if (overview) {
                m = halfUp(paper - v.mTableWidthChars);
                n = *m < 0 ? 0.1 : 1;
            } else {
                if (!itemRow(k0).isRecordTable() && s.ChkZhlsdktz)
                    v.mTableWidthChars = 38;
                n = paper / v.mTableWidthChars;
                // A table of entries across is one table however many entries stand on a line.
                const int perRow = itemRow(k0).entriesAcross ? 1 : std::max(v.mTablesPerRow, 1);
                m = halfUp(paper / perRow - v.mTableWidthChars);
            }
        }
        const long long k = platform::Int(n);
        const int chosen = chosenValue(s.CmbMpzs);
        // Only views that lay several tables in a row are asked about the tables per row: a "每排张数" left
        // over from a timetable never questions a single-table report.
        const TimetableKind kind = s.kind();
        const bool severalInRow = yearCalendar
            || (k0 == PrintItem::Timetables
                && (kind <= TimetableKind::Room || kind == TimetableKind::Blank
                    || (isOverview(kind) && s.Pl == 1)));
        const bool tooMany = !itemRow(k0).entriesAcross && k > 0 && chosen > k && chosen > 1 && severalInRow;
        if (!tooMany) {
            if ((!m || *m >= 0) && k >= 1)
                break;
            if (excel()) {
                if (AskYesNo(tooWideExportQuestion(advice)))
                    break;
                return cancel(m);
            }
            reportTooBig(v, tooWideMessage(advice));
            return cancel(m);
        }
        if (excel()) {
            if (!AskYesNo(tooWideExportQuestion(advice)))
                return cancel(m);
            if (itemRow(k0).entriesAcross) {
                v.mTableWidthChars
                    = platform::CInt(static_cast<double>(std::max(k, 1LL)) * v.mTableWidthChars / chosen);
                m = platform::IntDiv(v.mPaperWidthChars - v.mTableWidthChars - 1, 2);
            } else if (k0 == PrintItem::Timetables && s.kind() <= TimetableKind::Room) {
                Xsbtnr(s, v, w);
                if (s.ChkJbt) {
                    const double free
                        = paper / std::max(v.mTablesPerRow, 1) * v.mBodyToTitleRatio - s.TxtBtnr.size();
                    v.mTitleIndent = std::max(
                        0, platform::CInt(static_cast<double>(halfUp(free)) + v.mTitleIndentCorrection));
                }
            } else if (overview) {
                const long long kk = std::max(k, 1LL);
                if (s.Pl == 1)
                    v.mTableWidthChars = platform::CInt(
                        ((b + v.mColumnWidthChars) * static_cast<double>(kk) * gPeriodsPerDay + a)
                        * v.mTableWidthChars / (a + gPeriodsPerDay * (b + v.mColumnWidthChars) * chosen));
                m = platform::IntDiv(v.mPaperWidthChars - v.mTableWidthChars - 1, 2);
            }
            break;
        }
        // Own printing: fewer tables (months of the year calendar) a row, chosen without a question and
        // said in the hint.
        v.mFitNotes << (yearCalendar ? QStringLiteral("每排张数已自动改为")
                                     : QStringLiteral("每排课表张数已自动改为"))
                + NumberText(k);
        w.setCmbMpzs(static_cast<int>(k) - 1);
        const int tables
            = s.kind() == TimetableKind::Class ? v.mClassTableCount : v.mSelectedTeacherRoomCount;
        const int perRow = std::max(v.mTablesPerRow, 1);
        v.mRowsOfTables = (tables + perRow - 1) / perRow;
    }
    writeMargin(s, m, s.CmbMpzs, s.TxtZbj, s.TxtSpjj, &PrintWindow::setTxtZbj, &PrintWindow::setTxtSpjj, w);
    return m ? static_cast<int>(*m) : 0;
}

QString HZbjkg(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    if (!s.ChkZdjz[0])
        return pageBlanks(Hzbj(s, v, w));
    if (v.mTableWidthChars == 0)
        v.mTableWidthChars = v.mPaperWidthChars / 2;
    if (v.mTablesPerRow == 1 || itemRow(s.item()).entriesAcross)
        return pageBlanks(halfUp(static_cast<double>(v.mPaperWidthChars) - v.mTableWidthChars));
    return pageBlanks(Hzbj(s, v, w));
}
double HHg(const PrintWindowState& s, const PrintViewState& v)
{
    if (s.OptZwhg != 0)
        return platform::Val(s.TxtZwhg);
    const TimetableKind t = s.kind();
    const bool classKinds = t == TimetableKind::Class || t == TimetableKind::Blank;
    // The bell times and consecutive dates take a second line in the vertical arrangement only.
    const bool secondLineBesides = s.Pl != 1 && (gAppendBellSchedule == 1 || s.OptXqrq == 1);
    int lines = 1;
    if (s.Pl == 1 && s.OptXqrq == 1) {
        lines = 1;
    } else {
        const bool two = classKinds ? (v.mCellShowsTeacher == 1 && !s.ChkTh)
                                    : (!s.ChkTh && v.mCellShowsCourse == 1 && v.mCellShowsClass == 1);
        lines = two || secondLineBesides ? 2 : 1;
        if (classKinds)
            lines += v.mCellShowsRoom == 1 ? 1 : 0;
        else if (((t == TimetableKind::Teacher || t == TimetableKind::TeacherOverview)
                     && v.mCellShowsRoom == 1)
            || ((t == TimetableKind::Room || t == TimetableKind::RoomOverview) && v.mCellShowsTeacher == 1))
            lines += 1;
    }
    const double size = v.mBodyFontSize;
    double height = size * (lines + 0.5);
    if (lines == 3)
        height += size * (size >= 11 ? 0.3 : 0.5);
    return height;
}

int HLk(const PrintWindowState& s, const PrintViewState& v)
{
    const TimetableKind t = s.kind();
    int width = 0;
    if ((t == TimetableKind::TeacherOverview || t == TimetableKind::RoomOverview)
        && (s.ChkGtykjstj || s.ChkGjyktstj))
        width = atLeast(s.OptXqm + 1, 2);
    else
        width = s.OptZwlk == 0 ? HLkmrz(s, v) : platform::ValInt(s.TxtZwlk);
    if (t == TimetableKind::Teacher || t == TimetableKind::Room || t == TimetableKind::TeacherOverview
        || t == TimetableKind::RoomOverview)
        width = atLeast(width, gMaxUnifiedScopeText);
    // Bell times across a text table, timetable or overview, take a body column each: a narrower column,
    // chosen or typed, would cut them or push the time lines past the frame. The lesson statistics that
    // stand for the teacher overview show no times.
    const bool statistics = t == TimetableKind::TeacherOverview && (s.ChkGtykjstj || s.ChkGjyktstj);
    if (!statistics && gAppendBellSchedule == 1 && s.Pl == 1 && gOutputToExcel == 0)
        width = atLeast(width, kBellTimeWidth);
    return width;
}

int HLkmrz(const PrintWindowState& s, const PrintViewState& v)
{
    const TimetableKind t = s.kind();
    if (t == TimetableKind::Merged)
        return 0;
    const bool vertical = s.Pl != 1;
    const bool bells = gAppendBellSchedule == 1;
    const bool sameLine = bool(s.ChkTh);
    const int a = v.mCellShowsClass != 0 ? gPrintClassNameWidth
            - (s.ChkBhjm               ? 0
                    : gSchoolType == 7 ? 1
                                       : 2)
                                         : 0;
    const int c = v.mCellShowsCourse != 0 ? gPrintCourseNameWidth : 0;
    const int tw = v.mCellShowsTeacher != 0 ? gPrintTeacherNameWidth : 0;
    const int r = v.mCellShowsRoom != 0 ? gPrintRoomNameWidth : 0;
    int width = 0;
    switch (t) {
    case TimetableKind::Class:
    case TimetableKind::Blank: {
        const int teachers = v.mCellShowsTeacher != 1 ? 0
            : gJointTeachingCount > 0                 ? 2 * gPrintTeacherNameWidth + 1
                                                      : gPrintTeacherNameWidth;
        const int rooms = v.mCellShowsRoom == 1 ? r : 0;
        width = sameLine ? MaxOfThree(gPrintCourseNameWidth + teachers, 0, rooms)
                         : MaxOfThree(gPrintCourseNameWidth, teachers, rooms);
        break;
    }
    case TimetableKind::Teacher:
    case TimetableKind::TeacherOverview:
        width = sameLine ? MaxOfThree(a + c, 0, r) : MaxOfThree(c, a, r);
        if (sameLine && !vertical && bells)
            width = atLeast(width, 6);
        // The overview across writes a bell time ("１２：００") in every body column.
        if (t == TimetableKind::TeacherOverview && !vertical && bells)
            width = atLeast(width, kBellTimeWidth);
        if (t == TimetableKind::TeacherOverview && vertical) {
            if (bells && !sameLine)
                width = atLeast(width, gPrintClassNameWidth);
            width = atLeast(width, gPrintTeacherNameWidth);
            if (v.mAppendHeadOrCode == 1)
                width = atLeast(width, static_cast<int>(NumberText(gTeacherCount).size()));
        }
        break;
    case TimetableKind::Room:
    case TimetableKind::RoomOverview:
        width = sameLine ? MaxOfThree(a + c, 0, tw) : MaxOfThree(c, a, tw);
        if (t == TimetableKind::RoomOverview && !vertical && bells)
            width = atLeast(width, kBellTimeWidth);
        if (t == TimetableKind::RoomOverview && vertical)
            width = atLeast(width, gPrintRoomNameWidth);
        break;
    case TimetableKind::SubjectOverview:
        width = (v.mSelectedCourseCount == 1 ? 0 : gCourseShortNameLength)
            + v.mCellShowsClass * gPrintClassNameWidth + v.mCellShowsTeacher * gPrintTeacherNameWidth;
        if (width < gPrintRoomNameWidth && s.ChkBnfjshi)
            width = gPrintRoomNameWidth;
        if (bells)
            width = atLeast(width, kBellTimeWidth);
        break;
    case TimetableKind::SchoolOverview:
        if (sameLine) {
            width = MaxOfThree(c + tw, 0, r);
            if (!vertical && bells)
                width = atLeast(width, 6);
        } else {
            width = MaxOfThree(c, tw, r);
            width = atLeast(width, vertical ? gPrintClassNameWidth : v.mWeekdayNameStyle + 1);
        }
        if (vertical && !excel())
            width = atLeast(width, gPrintClassNameWidth);
        // The text table across writes a bell time in every body column.
        if (!vertical && bells && !excel())
            width = atLeast(width, kBellTimeWidth);
        break;
    default:
        break;
    }
    if (t != TimetableKind::SubjectOverview && !vertical && bells && excel())
        width = atLeast(width, 3);
    if ((t == TimetableKind::Class || t == TimetableKind::Teacher || t == TimetableKind::Room
            || t == TimetableKind::Blank)
        && vertical) {
        if (v.mConsecutiveDates == 1)
            width = atLeast(width, v.mDateTextWidth);
        width = atLeast(width, v.mWeekdayNameStyle + 1);
    }
    return width;
}

double HXzlk(const PrintViewState& v, double x)
{
    static const std::pair<float, double> widths[]
        = { { 9.f, 9.5 }, { 10.f, 10.5 }, { 10.5f, 11.3 }, { 11.f, 12.1 }, { 12.f, 13 }, { 14.f, 16 },
              { 15.f, 16.3 }, { 16.f, 17.25 }, { 18.f, 19.5 }, { 20.f, 22.4 }, { 22.f, 24 }, { 24.f, 26.5 },
              { 26.f, 29.2 }, { 28.f, 32 }, { 36.f, 40 }, { 42.f, 44 }, { 48.f, 54 }, { 72.f, 84 } };
    double w = static_cast<double>(v.mBodyFontSize) * 1.15;
    for (const auto& [size, width] : widths)
        if (v.mBodyFontSize == size)
            w = width;
    const double d = platform::Single(w * 1.06);
    return x == 1 ? d / 4.8 : x * d / 6;
}

} // namespace output
