#include "output/view/ViewDispatcher.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/WizardTips.h"
#include "output/layout/NameHelpers.h"
#include "output/layout/PageGeometry.h"
#include "output/state/PrintOptions.h"
#include "output/state/SelectionSets.h"
#include "output/view/SheetDistribution.h"
#include "output/view/TimetableFormatCopy.h"
#include "output/view/TimetableViews.h"
#include "output/view/ViewRegistry.h"
#include "platform/Errors.h"
#include "platform/TypedNumbers.h"
#include "platform/VbNumbers.h"
#include "platform/VbString.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <utility>
#include <vector>

using namespace Module1;

namespace output {

namespace {

const QString kViewLineEnd = QStringLiteral("\r\n");

bool dispatchToSheet()
{
    return gOutputToExcel == 1;
}

OutputMethod dispatchOutputMethod()
{
    return dispatchToSheet() ? OutputMethod::Worksheet : OutputMethod::OwnPrinting;
}

bool dispatchCalendarMode()
{
    return gOperationMode == u"行事历" || gOperationMode == u"校历" || gOperationMode == u"进度表"
        || gOperationMode == u"年历";
}

// The tip window beside the preview: its top edge lies this far below the top of the window's preview.
constexpr int kPreviewTopTwips = 3330;

// ---- The height message's tails ---------------------------------------------------------------------

QString heightPaperPart(const PrintWindowState& s)
{
    return QStringLiteral("厘米的打印纸，而选中的打印纸的高度只有") + s.TxtZg
        + QStringLiteral(
            "厘米，所以本表格不能在选中的打印纸中打印完，请在“格式”页选择高度更大的打印纸或更小的字号");
}

QString tailT(const PrintWindowState& s)
{
    QString t = heightPaperPart(s)
        + QStringLiteral("或分数次打印，每次删除部分内容（在淡绿色框内选中需删除的部分，按删除键）。");
    if (s.item() != PrintItem::SchoolConditions && s.item() != PrintItem::Notices)
        t += QStringLiteral("另一办法是选择打印方式为“导出到Excel”，按“导出”按钮，导出到Excel表格。");
    return t;
}

QString tailT6(const PrintWindowState& s)
{
    return heightPaperPart(s) + QStringLiteral("或在“内容”页只选择部分年级或部分课程或部分教师。");
}

QString tailT11(const PrintWindowState& s)
{
    return heightPaperPart(s) + QStringLiteral("。");
}

// The hint that the export can fit a table to one page.
QString heightExportHint()
{
    return QStringLiteral(
        "您也可以选择打印方式为“导出到Excel”，按“导出”按钮，把表格导出到工作簿再打印：在电子表格程序的"
        "页面设置里把缩放调整为1页宽1页高，表格就正好印在一张纸上。");
}

QString heightHead(const PrintViewState& v)
{
    return QStringLiteral("　　本表格用") + NumberText(static_cast<double>(v.mBodyFontSize))
        + QStringLiteral("号字打印需要高度为");
}

QString itemTail(const PrintWindowState& s)
{
    const ViewRegistration* table = s.item() != PrintItem::Timetables ? describedItem(s.item()) : nullptr;
    switch (table ? table->heightHint : HeightHint::PrintInParts) {
    case HeightHint::PrintInParts:
        return tailT(s);
    case HeightHint::PrintInPartsOrFewerGrades:
        return tailT(s) + (s.Pl == 1 ? QStringLiteral("或在“内容”页只选择部分年级。") : QString());
    case HeightHint::PrintInPartsOrUpright:
        return tailT(s) + (s.Pl == 1 ? QStringLiteral("或在“格式”页选择“表格排列方式”为“竖”。") : QString());
    case HeightHint::FewerChosen:
        return tailT6(s) + heightExportHint();
    case HeightHint::PaperOnly:
        return tailT11(s) + heightExportHint();
    }
    return tailT(s);
}

// Steps 22 and 23: the centimetres the text needs with the top margin; true when the paper is too low.
bool measureHeight(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const int top = static_cast<int>(HSbjkh(s, v, w).size()) / 2;
    v.mTableHeightCm = tableHeightCm(top + v.mTableRowCount, v.mBodyFontSize);
    return platform::Val(s.TxtZg) < v.mTableHeightCm;
}

void heightCheck(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    // A table whose headings head every printed page goes on from page to page: its height needs no word.
    if (measureHeight(s, v, w) && !v.mUnaskedView && v.mPagedSections.empty())
        ShowInfo(heightMessage(s, v));
}

void showLineCount(PrintViewState& v, PrintWindow& w)
{
    w.setLabel(PrintLabel::LblBghs, NumberBlankPadded(3, v.mTableRowCount));
}

void showWizard26(PrintWindow& w, const QString& text, int topOffset)
{
    w.showTip(26, text, w.previewWidth() + 820, kPreviewTopTwips + topOffset, 4530, 2400);
}

// The checks an item makes before its builder runs; false stops the view. A table whose row refuses an
// empty choice needs "全部" or at least one teacher (chosen by code or name) or room.
bool itemChecksPass(const PrintWindowState& s)
{
    const ViewRegistration& row = itemRow(s.item());
    if (!row.refusesEmptyChoice)
        return true;
    if (row.chooses(kTeachers) && s.OptXzjsfs == 0 && !s.ChkQbjs && s.LstJs.selectedCount() == 0) {
        ShowInfo(QStringLiteral("请选择“全部”或在教师框里选择教师！"));
        return false;
    }
    if (row.chooses(kRooms) && !s.ChkQbjshi && s.LstJshi.selectedCount() == 0) {
        ShowInfo(QStringLiteral("请选择“全部”或在教室框里选择教室！"));
        return false;
    }
    return true;
}

// What follows an item's builder (steps 20 to 23) when its row has no step of its own: a worksheet stays as
// it is; a text table gets its line count and its height check.
bool afterTableBuilder(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    if (src.toSheet)
        return true;
    showLineCount(v, w);
    heightCheck(s, v, w);
    return true;
}

// The item's own step after its builder, else the view's; false when the view stops without the finish.
bool afterItemBuilder(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ViewAfterStep own = itemRow(s.item()).after;
    return own ? own(src, s, v, w) : afterTableBuilder(src, s, v, w);
}

ViewBuilder dispatchItemBuilder(const PrintWindowState& s)
{
    if (s.item() == PrintItem::Notices) {
        // The notices belong to the temporary changes ("调课", "修改") and the substitutions ("代课"): a
        // builder of that kind of notice, else the notices' own builder, which goes by the mode word.
        const OutputMethod method = dispatchOutputMethod();
        const bool changes = gOperationMode == u"调课" || gOperationMode == u"修改";
        if (!changes && gOperationMode != u"代课")
            return nullptr;
        if (ViewBuilder b = findNoticeBuilder(changes ? kChangeNotices : kSubstitutionNotices, method))
            return b;
        return findItemBuilder(PrintItem::Notices, method);
    }
    return findItemBuilder(s.item(), dispatchOutputMethod());
}

// Steps 25 to 34: what every timetable kind shares; false stops the view.
bool prepareTimetables(PrintWindowState& s, PrintViewState& v)
{
    if (v.mConsecutiveDates == 1) {
        ShowInfo(
            QStringLiteral("　　选择“连续日期”，供寒假暑假连续上课用（双休日也上课），相当于一个从星期一开始"
                           "的周期长的周课表，"
                           "就不能用平时的周课表，和平时的周课表就没有关系了，所以从星期一的课表开始。"));
        const QDate start = DateFromText(gRangeStartDate);
        v.mRangeStartText = DateTextFullWidthPadded(start);
        const QDate end = DateFromText(gRangeEndDate);
        if (!gRangeEndDate.trimmed().isEmpty() && end.isValid())
            v.mRangeEndText = FullWidthNumberBlankPadded(2, end.month()) + QStringLiteral("月")
                + FullWidthNumberBlankPadded(2, end.day()) + QStringLiteral("日");
        v.mDateTextWidth = dispatchToSheet() ? 4 : 6;
        const int days = std::max(gDaysPerWeek, 1);
        v.mDateRangeWeeks = (gDateRangeDays + days - 1) / days;
    }
    // The merged timetable is built as class timetables, with their column width.
    if (s.kind() == TimetableKind::Merged)
        s.Kbzl = static_cast<int>(TimetableKind::Class);
    const int items
        = v.mConsecutiveDates == 1 ? std::max(gTotalClassCount, v.mDateRangeWeeks) : gTotalClassCount;
    gPrintGridTable.redim({ { 0, 15 }, { 0, 20 }, { 1, std::max(items, 1) } });
    if (s.kind() == TimetableKind::SubjectOverview)
        v.mSelectedCourseCount = static_cast<int>(HBxkcjh(s).size()) / 3;
    v.mColumnWidthChars = platform::CInt(HLk(s, v) + platform::Val(s.CmbZjmgkd.text));
    v.mExtraAfternoonPeriods = platform::CInt(platform::Val(s.CmbZjkkjs.text));
    if (v.mSelectedPeriodCount == 0 && !s.ChkQt && !s.ChkWb[0] && !s.ChkWb[1] && !s.ChkWb[2]) {
        ShowInfo(QStringLiteral("请在节次框选择节次！"));
        return false;
    }
    if (gOperationMode == u"合并正课补课课表")
        selectWholeDay(v);
    for (int d = 0; d <= 20; ++d)
        for (int p = 1; p <= 92; ++p) {
            v.mCellFirstTexts(d, p).clear();
            v.mCellSecondTexts(d, p).clear();
        }
    v.mOutputText.clear();
    v.mAutoTitle.clear();
    v.mCellLines = s.ChkGtykjstj || s.ChkGjyktstj
        ? 1
        : 1 + v.mCellShowsRoom + (v.mCourseTeacherSameLine == 0 && v.mCellShowsTeacher == 1 ? 1 : 0);
    return true;
}

// Runs a builder; a failure ends the view with the progress at 0, no half-made workbook and the error box.
bool runViewBuilder(
    const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, ViewBuilder builder)
{
    int code = 0;
    try {
        builder(src, s, v, w);
        return true;
    } catch (const platform::RuntimeError& e) {
        code = e.code;
    } catch (const platform::ProgramEndRequested&) {
        throw;
    } catch (const std::exception&) {
        code = platform::kInvalidCall;
    }
    w.setProgress(0);
    if (gExcelBusy == 1 || gExcelWorkbook)
        EndFailedExcelExport();
    v.mViewCancelled = 1;
    ShowRuntimeError(gVersionEditionText + QStringLiteral("按“查看”按钮有错！"), code);
    return false;
}

// A view that stopped on worksheets leaves no half-made workbook behind.
void endStoppedExport(PrintViewState& v)
{
    if (v.mViewCancelled == 1 && dispatchToSheet() && (gExcelBusy == 1 || gExcelWorkbook))
        EndFailedExcelExport();
}

} // namespace

// ---- The steps of a few tables after their builders (the rows' `after`) -----------------------------

bool afterSchoolConditions(const TableSource&, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    showLineCount(v, w);
    if (measureHeight(s, v, w) && WizardTipOn(26))
        showWizard26(w, heightHead(v) + NumberText(v.mTableHeightCm) + tailT(s), 390);
    return true;
}

bool afterTeacherAssignments(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    if (src.toSheet)
        return true;
    showLineCount(v, w);
    const bool tooHigh = measureHeight(s, v, w);
    if (WizardTipOn(26)) {
        QString text = src.model.gUnifiedLessonCount > 0 || s.ChkTh
            ? QStringLiteral("　　如果出现表格竖线不对齐的情况，或是选中“每位教师占用一行”，请在“格式”页"
                             "的“末列字数”框选择更大的值。")
            : QString();
        if (tooHigh)
            text += kViewLineEnd + QStringLiteral("　　") + heightMessage(s, v).mid(2);
        showWizard26(w, text, 450);
    }
    return true;
}

bool afterTeacherNames(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    if (src.toSheet)
        return true;
    const int top = static_cast<int>(HSbjkh(s, v, w).size()) / 2;
    w.setLabel(PrintLabel::LblBghs,
        NumberText(top + src.model.gTeacherCount * 2 / std::max(v.mTablesPerRow, 1) + 6));
    heightCheck(s, v, w);
    return true;
}

bool afterDailyTimes(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    if (src.model.gHasBellSchedule == 0) {
        v.mViewCancelled = 1;
        return false;
    }
    if (src.toSheet)
        return true;
    w.setLabel(PrintLabel::LblBghs, NumberText(src.model.gPeriodsPerDay * 2 + 5));
    heightCheck(s, v, w);
    return true;
}

int paperHeightLines(double heightCm, double bodySize, bool sheet)
{
    const long long paper = platform::CInt(heightCm * (sheet ? 598.5 : 798));
    const long long line = platform::CInt(bodySize * 29.7);
    return line > 0 ? static_cast<int>(platform::IntDiv(paper, line)) : 0;
}

int tableHeightCm(int lines, double bodySize)
{
    const long long tenths = platform::Int(lines * bodySize * 200 / 567 + 0.5);
    return platform::CInt(static_cast<double>(tenths) / 10);
}

void setPrintNameWidths(const PrintViewState& v)
{
    gPrintTeacherNameWidth = v.mTeacherNameStyle == 1 ? 1 : v.mTeacherNameStyle == 2 ? 2 : gTeacherNameWidth;
    if (v.mClassNameStyle == 1 || gSchoolType == 7 || gSchoolType == 9 || gSchoolType == 10
        || gSchoolType == 11)
        gPrintClassNameWidth = gClassNameWidth;
    else if (v.mClassNameStyle == 0)
        gPrintClassNameWidth = gClassNameWidth - 1;
    if (v.mCourseNameStyle == 0)
        gPrintCourseNameWidth = gCourseShortNameLength;
    else if (v.mCourseNameStyle == 1)
        gPrintCourseNameWidth = gCourseNameWidth;
    gPrintRoomNameWidth = v.mRoomNameStyle == 1 ? gRoomNameWidth : gRoomShortNameWidth;
}

void setWidthMessages(const PrintWindowState& s, PrintViewState& v)
{
    v.mWidthMsgHead = QStringLiteral("　　表格宽度比纸的宽度多");
    QString advice = QStringLiteral("个字，无法正常地显示和打印。");
    if (s.item() == PrintItem::HeadTeachers && s.Pl == 0) {
        advice += QStringLiteral("请在“内容”页减少被选班级数或在“格式”页");
    } else {
        advice += QStringLiteral("请在“格式”页");
        if (s.item() == PrintItem::Timetables && s.kind() <= TimetableKind::Room)
            advice += QStringLiteral("减少每排张数或");
    }
    advice += QStringLiteral("减小表格宽度（例如减小字号，用“简称”），或减小左边距，或选择宽度较大的纸型。");
    v.mWidthMsgAdvice = advice;
    v.mWidthMsgAdviceFull = advice
        + QStringLiteral("还可以改变表格排列方式试一试，或者选择“打印方式”为“导出Excel”，按“导出”按钮。");
}

void selectWholeDay(PrintViewState& v)
{
    v.mSelectedPeriods.clear();
    for (int p = 1; p <= gPeriodsPerDay; ++p)
        v.mSelectedPeriods += NumberZeroPadded(2, p);
    v.mSelectedPeriodCount = gPeriodsPerDay;
    v.mLastSelectedPeriod = gPeriodsPerDay;
    v.mMorningFirst = 1;
    v.mMorningLast = gMorningPeriods;
    v.mAfternoonFirst = gMorningPeriods + 1;
    v.mAfternoonLast = gMorningPeriods + gAfternoonPeriods;
    v.mEveningFirst = gMorningPeriods + gAfternoonPeriods + 1;
    v.mEveningLast = gPeriodsPerDay;
    v.mMorningCount = gMorningPeriods;
    v.mAfternoonCount = gAfternoonPeriods;
    v.mEveningCount = gEveningPeriods;
    v.mHalfDayPeriodTotal = gMorningPeriods + gAfternoonPeriods + gEveningPeriods;
    v.mHalfDayCountsText
        = NumberText(gMorningPeriods) + NumberText(gAfternoonPeriods) + NumberText(gEveningPeriods);
}

QString paperSizeProblem(const PrintWindowState& s)
{
    if (gOutputToExcel == 1)
        return {};
    const auto refused = [](const QString& side, const QString& typed) {
        return QStringLiteral("　　纸张的") + side + QStringLiteral("“") + typed.trimmed()
            + QStringLiteral("”不对，必须是大于0的厘米数，最大") + NumberText(kLargestPaperCm)
            + QStringLiteral(
                "厘米（大幅面打印机能打印的最大尺寸）！请在“④页面”页的“纸张”框重新输入或选择纸型。");
    };
    const auto side = [](const QString& typed) {
        bool ok = false;
        const double cm = typed.trimmed().toDouble(&ok);
        return ok && cm > 0 && cm <= kLargestPaperCm;
    };
    if (!side(s.TxtZk))
        return refused(QStringLiteral("宽度"), s.TxtZk);
    if (!side(s.TxtZg))
        return refused(QStringLiteral("高度"), s.TxtZg);
    // The typed margins and gaps, in body characters across and lines down the paper.
    PrintViewState paper;
    paper.mBodyFontSize = static_cast<float>(s.CMDialog1[1].pointSize);
    const int across = HKdlmhzs(paper, platform::Val(s.TxtZk));
    const int down = paperHeightLines(platform::Val(s.TxtZg), paper.mBodyFontSize, false);
    struct Box {
        bool used;
        const char16_t* name;
        const QString& typed;
        int below;
        const char16_t* unit;
    };
    const Box boxes[] = {
        { !s.ChkZdjz[0], u"左边距", s.TxtZbj, across, u"字" },
        { !s.ChkZdjz[1], u"上边距", s.TxtSbj, down, u"行" },
        { !s.ChkZdjz[0], u"表间水平间距", s.TxtSpjj, across, u"字" },
        { !s.ChkZdjz[1], u"表间竖直间距", s.TxtSzjj, down, u"行" },
    };
    for (const Box& b : boxes) {
        if (!b.used || b.typed.trimmed().isEmpty())
            continue;
        if (platform::parseWholeNumber(b.typed, 0, b.below - 1))
            continue;
        return QStringLiteral("　　“④页面”的“") + QString::fromUtf16(b.name) + QStringLiteral("”框里的“")
            + b.typed.trimmed() + QStringLiteral("”不对，必须是0到") + NumberText(std::max(b.below - 1, 0))
            + QStringLiteral("之间的整数（") + QString::fromUtf16(b.unit)
            + QStringLiteral("，按现在的纸张和正文字号）！请重新输入，或选择“")
            + (QString::fromUtf16(b.unit) == u"字" ? QStringLiteral("水平自动居中")
                                                   : QStringLiteral("竖直自动居中"))
            + QStringLiteral("”。");
    }
    return {};
}

QString copiesProblem(const QString& typed)
{
    if (platform::parseWholeNumber(typed, 1, kMostCopies))
        return {};
    return QStringLiteral("　　“④页面”的“打印份数”框里的“") + typed.trimmed()
        + QStringLiteral("”不对，必须是1到") + NumberText(kMostCopies)
        + QStringLiteral("之间的整数！没有打印。");
}

QString heightMessage(const PrintWindowState& s, const PrintViewState& v)
{
    return heightHead(v) + NumberText(v.mTableHeightCm) + itemTail(s);
}

void Cktyb(PrintWindowState& s, PrintViewState& v, PrintWindow& w, ViewStart start)
{
    if (dispatchToSheet()) {
        if (gExcelBusy == 1 && start == ViewStart::AtOnce && gExcelWorkbook) {
            const QString title = s.TxtBtnr.trimmed().isEmpty() ? v.mAutoTitle : s.TxtBtnr;
            recordSavedExport(s, v,
                ShowExcelWorkbook(title.trimmed().isEmpty() ? QStringLiteral("表格") : title.trimmed()));
            gExcelBusy = 0;
        }
        return;
    }
    w.enableToolbarButton(2, true);
    w.enableToolbarButton(3, true);
    gOperationMode = v.mViewOperationMode;
}

namespace {

// One view from its start to its finish.
void viewOnce(PrintWindowState& s, PrintViewState& v, PrintWindow& w, ViewStart start)
{
    // A paper of no width or height gives no page: refused before anything is built.
    if (const QString problem = paperSizeProblem(s); !problem.isEmpty()) {
        ShowError(problem);
        v.mViewCancelled = 1;
        return;
    }
    // The margins and gaps, checked above as whole numbers that may have full-width digits, are read as
    // half-width numbers by every table.
    for (QString* typed : { &s.TxtZbj, &s.TxtSbj, &s.TxtSpjj, &s.TxtSzjj })
        *typed = platform::halfWidthNumberText(*typed);
    // Steps 1 to 19: the start of every view. The year calendar's range is the one its date pickers show,
    // as for every other table: the window's own choices of dates write gRangeStartDate and gRangeEndDate
    // as they set the pickers, and other windows and a new or opened file change those two for their own
    // uses (a new file empties them) while this window stays open.
    if (s.item() == PrintItem::Timetables
        && (s.kind() == TimetableKind::Room || s.kind() == TimetableKind::RoomOverview) && gRoomCount == 0) {
        ShowInfo(
            QStringLiteral("　　没有设置专用教室！在“内容”页的“课表种类”框不能选择“教室课表”和“教室总表”。"));
        return;
    }
    w.showPreview(false);
    v.ResetForView();
    v.mTitleFontName = s.CMDialog1[0].name;
    v.mTitleFontSize = static_cast<float>(s.CMDialog1[0].pointSize);
    v.mTitleFontBold = s.CMDialog1[0].bold;
    v.mBodyFontName = s.CMDialog1[1].name;
    v.mBodyFontSize = static_cast<float>(s.CMDialog1[1].pointSize);
    v.mBodyFontBold = s.CMDialog1[1].bold;
    v.mExtraFontName = s.CMDialog1[2].name;
    v.mExtraFontSize = static_cast<float>(s.CMDialog1[2].pointSize);
    v.mBodyToTitleRatio = v.mTitleFontSize > 0 ? v.mBodyFontSize / v.mTitleFontSize : 1;
    if (!dispatchCalendarMode()) {
        // Without conditions read the grade range is still 0..0: grade codes start at 1.
        for (int g = std::max(gFirstGrade, 1); g <= gLastGrade && gHeadTeacherPresence(0) != 1; ++g)
            for (int c = 1; c <= gClassesPerGrade(g); ++c)
                if (gHeadTeacher.inBounds({ g, c }) && gHeadTeacher(g, c) > 0) {
                    gHeadTeacherPresence(0) = 1;
                    break;
                }
    }
    setPrintNameWidths(v);
    gTableColumnBars(0) = QStringLiteral("│");
    gTableColumnBars(1) = QStringLiteral("┃");
    v.mLineEnd = kViewLineEnd;
    v.mPaperWidthChars = HKdlmhzs(v, platform::Val(s.TxtZk));
    v.mPaperHeightLines = paperHeightLines(platform::Val(s.TxtZg), v.mBodyFontSize, dispatchToSheet());
    w.setLabel(PrintLabel::LblZzhs, NumberBlankPadded(3, v.mPaperHeightLines));
    Jsmyps(s, v);
    Jsmpzs(s, v);
    v.mViewOperationMode = gOperationMode;
    w.setProgress(0);
    v.mTablesDone = 0;
    v.mTableRowCount = 0;
    v.mTableHeightCm = 0;
    w.setPreviewText(QString());
    setWidthMessages(s, v);

    // The builders read the program's model, its output method and its export's sheet.
    const TableSource source = programTableSource();
    if (s.item() != PrintItem::Timetables) {
        // Steps 20 to 24.
        if (!itemChecksPass(s))
            return;
        if (ViewBuilder builder = dispatchItemBuilder(s)) {
            if (!runViewBuilder(source, s, v, w, builder))
                return;
            if (v.mViewCancelled == 1) {
                endStoppedExport(v);
                return;
            }
            if (!afterItemBuilder(source, s, v, w))
                return;
        }
    } else {
        // Steps 25 to 35.
        const int chosenKind = s.Kbzl;
        if (!prepareTimetables(s, v)) {
            s.Kbzl = chosenKind;
            return;
        }
        ViewBuilder builder = findTimetableBuilder(s.kind(), dispatchOutputMethod());
        const bool built = !builder || runViewBuilder(source, s, v, w, builder);
        s.Kbzl = chosenKind;
        if (!built)
            return;
        if (v.mViewCancelled == 1) {
            endStoppedExport(v);
            return;
        }
        mergeConsecutiveLessons(s, v);
        // One worksheet or one workbook per table; a declined folder ends the view with nothing saved.
        bool distributed = false;
        try {
            distributed = distributeTables(s, v, w);
        } catch (const platform::RuntimeError& e) {
            w.setProgress(0);
            EndFailedExcelExport();
            v.mViewCancelled = 1;
            ShowRuntimeError(gVersionEditionText + QStringLiteral("按“查看”按钮有错！"), e.code);
            return;
        }
        if (!distributed) {
            EndFailedExcelExport();
            v.mViewCancelled = 1;
            return;
        }
    }

    // Steps 36 to 38: the finish.
    Cktyb(s, v, w, start);
    if (v.mLeftMargin >= 0)
        w.setProgress(100);
}

// The hint that says what the layout chose by itself so that every table prints whole.
QString fitHint(const QStringList& chosen)
{
    return QStringLiteral("　　表格比纸大，为了每张表格都能完整地打印，") + chosen.join(QStringLiteral("，"))
        + QStringLiteral("（见“③格式”和“④页面”）。也可以选择宽度较大的纸或减少表格的内容。");
}

// One layout the fit tries: the body font size, the arrangement and the paper's width and height.
struct FitLayout {
    double font = 0;
    int arrangement = 0;
    QString paperWidth, paperHeight;
};

FitLayout currentLayout(const PrintWindowState& s)
{
    return { s.CMDialog1[1].pointSize, s.Pl, s.TxtZk, s.TxtZg };
}

void applyLayout(const PrintWindowState& s, PrintWindow& w, const FitLayout& l)
{
    if (s.CMDialog1[1].pointSize != l.font)
        w.setBodyFontSize(l.font);
    if (s.Pl != l.arrangement)
        w.setOptPl(l.arrangement);
    if (s.TxtZk != l.paperWidth || s.TxtZg != l.paperHeight)
        w.setPaperSize(l.paperWidth, l.paperHeight);
}

// One view and, when the view asks for a smaller font across the paper, the view again in that font.
// Returns true when the tables fit the paper; what the view chose by itself is added to `notes`.
bool viewFitted(
    PrintWindowState& s, PrintViewState& v, PrintWindow& w, ViewStart start, bool trial, QStringList& notes)
{
    v.mFitTrial = trial;
    v.mViewCancelled = 0;
    viewOnce(s, v, w, start);
    notes << v.mFitNotes;
    ++v.mFitRun;
    const double fitting = v.mFittingBodyFontSize;
    if (fitting > 0 && v.mViewCancelled == 1 && !v.mTooBig) {
        w.setBodyFontSize(fitting);
        v.mViewCancelled = 0;
        viewOnce(s, v, w, start);
        notes << v.mFitNotes;
        ++v.mFitRun;
        if (v.mFittingBodyFontSize > 0)
            v.mTooBig = true;
    }
    v.mFitTrial = false;
    return !v.mTooBig;
}

// The layouts the fit tries after the chosen one, nearest first: smaller body fonts down to the least the
// window chooses, then the other arrangement, then the paper turned, each with the fonts again.
std::vector<FitLayout> fitLayouts(const FitLayout& chosen, bool arrangementOffered)
{
    std::vector<FitLayout> layouts;
    std::vector<int> arrangements { chosen.arrangement };
    if (arrangementOffered)
        arrangements.push_back(1 - chosen.arrangement);
    std::vector<std::pair<QString, QString>> papers { { chosen.paperWidth, chosen.paperHeight } };
    if (platform::Val(chosen.paperWidth) < platform::Val(chosen.paperHeight))
        papers.emplace_back(chosen.paperHeight, chosen.paperWidth);
    for (const auto& [width, height] : papers)
        for (const int arrangement : arrangements)
            for (double size = chosen.font; size >= kSmallestFittingFontSize;
                 size = std::floor(size * 2 - 1) / 2) {
                FitLayout l { size, arrangement, width, height };
                if (l.font != chosen.font || l.arrangement != chosen.arrangement
                    || l.paperWidth != chosen.paperWidth)
                    layouts.push_back(l);
            }
    return layouts;
}

// What the fit changed, for the hint.
QStringList layoutNotes(const FitLayout& from, const FitLayout& to)
{
    QStringList notes;
    if (to.font != from.font)
        notes << QStringLiteral("正文字号已由") + NumberText(from.font) + QStringLiteral("号自动改为")
                + NumberText(to.font) + QStringLiteral("号");
    if (to.arrangement != from.arrangement)
        notes << QStringLiteral("表格排列方式已自动改为“")
                + (to.arrangement == 1 ? QStringLiteral("横") : QStringLiteral("竖")) + QStringLiteral("”");
    if (to.paperWidth != from.paperWidth)
        notes << QStringLiteral("纸已自动横放（宽") + to.paperWidth + QStringLiteral("厘米，高")
                + to.paperHeight + QStringLiteral("厘米）");
    return notes;
}

} // namespace

void Ck(PrintWindowState& s, PrintViewState& v, PrintWindow& w, ViewStart start)
{
    v.mFitRun = 0;
    if (dispatchToSheet()) {
        v.mFitTrial = false;
        viewOnce(s, v, w, start);
        return;
    }
    // Own printing: the chosen layout first; a table too big for the paper is tried again, without a word,
    // in the nearest layout the paper holds. Only when none holds it is the view run once more to say so.
    const FitLayout chosen = currentLayout(s);
    QStringList notes;
    v.mMayCutTables = false;
    bool fits = viewFitted(s, v, w, start, true, notes);
    if (!fits) {
        for (const FitLayout& layout : fitLayouts(currentLayout(s), w.arrangementOffered())) {
            applyLayout(s, w, layout);
            notes.clear();
            fits = viewFitted(s, v, w, start, true, notes);
            if (fits || !v.mTooBig)
                break;
        }
        // No layout holds the table whole: the same layouts again, the chosen one first, where a table
        // too wide for the paper may be cut into parts printed one under another.
        if (!fits && v.mTooBig) {
            std::vector<FitLayout> layouts { chosen };
            const std::vector<FitLayout> others = fitLayouts(chosen, w.arrangementOffered());
            layouts.insert(layouts.end(), others.begin(), others.end());
            v.mMayCutTables = true;
            for (const FitLayout& layout : layouts) {
                applyLayout(s, w, layout);
                notes.clear();
                fits = viewFitted(s, v, w, start, true, notes);
                if (fits || !v.mTooBig)
                    break;
            }
            v.mMayCutTables = false;
        }
        if (!fits && v.mTooBig) {
            // Nothing holds the table: the chosen layout again, and its refusal names what to change.
            applyLayout(s, w, chosen);
            notes.clear();
            viewFitted(s, v, w, start, false, notes);
            return;
        }
    }
    if (v.mViewCancelled == 1)
        return;
    notes = layoutNotes(chosen, currentLayout(s)) + notes;
    notes.removeDuplicates();
    if (notes.isEmpty())
        return;
    const QString hint = fitHint(notes);
    if (WizardTipOn(26))
        showWizard26(w, hint, 390);
    else if (!v.mUnaskedView)
        ShowInfo(hint);
}

} // namespace output
