// The view of the print-and-export window: paper in lines, the height message, the refusals before a
// builder runs, the name widths and width-message pieces it hands the builders, the whole-day selection of
// the merged timetable, the finish, a failing builder, and the registry that decides which items exist.
#include "output/view/ViewDispatcher.h"
#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "output/TimetableSheetFixture.h"
#include "output/layout/FirstColumns.h"
#include "output/view/ViewRegistry.h"
#include "platform/Errors.h"
#include "platform/Workbook.h"
#include "support/RuntimeErrors.h"

using namespace output;
using namespace Module1;

namespace {

// Builders are registered as plain function pointers and cannot carry test data, so the stubs take
// their input and leave their results in globals. SetUp puts these three back, which keeps one
// test's counts out of the next.
int gStubCalls = 0;
int gStubLines = 0;
int gStubColumnWidth = 0;

// Stands in for a table's builder. It reports gStubLines as the table's height whatever the text
// holds, so the view's height check can be driven without producing a long table.
void linesStub(const TableSource&, PrintWindowState&, PrintViewState& v, PrintWindow& w)
{
    ++gStubCalls;
    // Copied while the builder runs, which shows the width the view had prepared by then and not
    // what v holds after the view.
    gStubColumnWidth = v.mColumnWidthChars;
    v.mTableRowCount = gStubLines;
    v.mOutputText = QStringLiteral("表\r\n");
    w.setPreviewText(v.mOutputText);
    w.showPreview(true);
}

// Leaves work half done on purpose: Excel is started and the progress stands at 40 before the
// throw, so the test can see both taken back by the view.
void throwingStub(const TableSource&, PrintWindowState&, PrintViewState&, PrintWindow& w)
{
    ++gStubCalls;
    StartExcel();
    w.setProgress(40);
    throw platform::RuntimeError(platform::kSubscriptRange, QStringLiteral("stub"));
}

int gAfterCalls = 0;
// -1 is no possible number of calls. It tells a step that has not run from one that ran before the
// builder, which would record 0.
int gBuilderCallsBeforeAfter = -1;
bool gAfterGoesOn = true;

// A table's own follow-up step. It writes its mark into the label that the view's own step fills
// with the line count, so the label tells which of the two ran. The returned flag decides whether
// the view goes on to its finish.
bool countingAfter(const TableSource&, PrintWindowState&, PrintViewState&, PrintWindow& w)
{
    ++gAfterCalls;
    gBuilderCallsBeforeAfter = gStubCalls;
    w.setLabel(PrintLabel::LblBghs, QStringLiteral("自"));
    return gAfterGoesOn;
}

class ViewDispatcherTest : public testkit::TimetableSheetTest {
protected:
    // Also called by hand in the refusals test, so it has to give the same start when it runs more
    // than once.
    void SetUp() override
    {
        TimetableSheetTest::SetUp();
        gStubCalls = 0;
        gStubLines = 0;
        gStubColumnWidth = 0;
        gOperationMode = QStringLiteral("打印");
        gOutputToExcel = 0;
        s.CMDialog1[1] = FontChoice { QStringLiteral("宋体"), 12, false };
        s.TxtZg = QStringLiteral("29.7");
        s.ChkZdjz[1].value = 1;
    }
};

TEST_F(ViewDispatcherTest, PaperLinesAndTheHeightMessageNameSizeCentimetresAndPaper)
{
    // The first and third results are the basis of the message below: 66 lines fit on the paper,
    // and 80 lines of 12 points are 960 points or about 33.9 centimetres, given as 34.
    EXPECT_EQ(paperHeightLines(29.7, 12, false), 66);
    EXPECT_EQ(paperHeightLines(29.7, 12, true), 49);
    EXPECT_EQ(tableHeightCm(80, 12), 34);

    // The registration lasts as long as this object, so the stub leaves the registry at the end of
    // the test. The -1 is used for items that are not split by timetable kind.
    const ScopedViewBuilder stub({ PrintItem::UnifiedLessons, -1, &linesStub });
    // 80 lines against the 66 of the paper: the height message must come, yet the view still runs
    // to its normal end.
    gStubLines = 80;
    s.Xiangmu = static_cast<int>(PrintItem::UnifiedLessons);
    Ck(s, v, window);
    EXPECT_EQ(gStubCalls, 1);
    EXPECT_EQ(v.mPaperHeightLines, 66);
    EXPECT_EQ(window.labels[PrintLabel::LblZzhs], QStringLiteral(" 66"));
    EXPECT_EQ(window.labels[PrintLabel::LblBghs], QStringLiteral(" 80"));
    EXPECT_EQ(v.mTableHeightCm, 34);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    const QString& m = dialogs->prompts[0].text;
    EXPECT_TRUE(m.startsWith(QStringLiteral("　　本表格用12号字打印需要高度为34厘米的打印纸")));
    EXPECT_TRUE(m.contains(QStringLiteral("高度只有29.7厘米")));
    EXPECT_TRUE(m.contains(QStringLiteral("导出到Excel表格")));
    // The view still ends normally.
    EXPECT_TRUE(window.toolbar[2]);
    EXPECT_TRUE(window.toolbar[3]);
    EXPECT_EQ(window.progress, 100);

    // A table that fits asks nothing.
    dialogs->prompts.clear();
    // 60 is below the 66 lines of the paper, so the same view passes without a message.
    gStubLines = 60;
    Ck(s, v, window);
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(ViewDispatcherTest, RefusalsStopBeforeAnyBuilderRuns)
{
    // Counting stubs are registered for the room timetables, the class timetables and the teacher
    // assignments, so a count of zero there comes from the refusal and not from a lack of anything
    // to call.
    const ScopedViewBuilder rooms(
        { PrintItem::Timetables, static_cast<int>(TimetableKind::Room), &linesStub });
    const ScopedViewBuilder classes(
        { PrintItem::Timetables, static_cast<int>(TimetableKind::Class), &linesStub });
    const ScopedViewBuilder teachers({ PrintItem::TeacherAssignments, -1, &linesStub });
    // One refusal: the item and timetable kind to choose, and a step that spoils a single
    // condition of the otherwise valid set-up, so the message can be traced to that condition.
    struct Case {
        const char* what;
        int item, kind;
        std::function<void()> prepare;
        QString message;
    };
    const std::vector<Case> cases = {
        { "room timetable without rooms", 0, 2, [] { gRoomCount = 0; },
            QStringLiteral(
                "　　没有设置专用教室！在“内容”页的“课表种类”框不能选择“教室课表”和“教室总表”。") },
        { "room overview without rooms", 0, 5, [] { gRoomCount = 0; },
            QStringLiteral(
                "　　没有设置专用教室！在“内容”页的“课表种类”框不能选择“教室课表”和“教室总表”。") },
        { "no period", 0, 0,
            [this] {
                s.ChkQt.value = 0;
                v.mSelectedPeriodCount = 0;
                v.mSelectedPeriods.clear();
            },
            QStringLiteral("请在节次框选择节次！") },
        { "no teacher", 6, 0,
            [this] {
                s.ChkQbjs.value = 0;
                // The list has an entry but nothing in it is chosen, and the box for all teachers
                // is off, so no teacher is left to print.
                s.LstJs.items = QStringList { QStringLiteral("001甲") };
            },
            QStringLiteral("请选择“全部”或在教师框里选择教师！") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // State and view are replaced and SetUp and TearDown are called by hand, so that each case
        // starts like a test of its own. The framework also calls both around the whole test, so
        // the fixture must bear being set up and torn down repeatedly. prepare has to follow
        // SetUp, which would otherwise undo it.
        s = PrintWindowState {};
        v = PrintViewState {};
        SetUp();
        c.prepare();
        s.Xiangmu = c.item;
        s.Kbzl = c.kind;
        Ck(s, v, window);
        EXPECT_EQ(gStubCalls, 0);
        ASSERT_EQ(dialogs->prompts.size(), 1u);
        EXPECT_EQ(dialogs->prompts[0].text, c.message);
        // The toolbar is switched when a view finishes, so no entry at all shows that the refusal
        // came before that.
        EXPECT_TRUE(window.toolbar.empty());
        TearDown();
    }
}

TEST_F(ViewDispatcherTest, DailyTimesWithoutBellsAndNoticesOutsideTheirModes)
{
    gHasBellSchedule = 0;
    s.Xiangmu = static_cast<int>(PrintItem::DailyTimes);
    Ck(s, v, window);
    EXPECT_EQ(dialogs->texts(), QStringList { QStringLiteral("在“全校排课条件”模块中没有输入作息时间！") });
    EXPECT_EQ(v.mViewCancelled, 1);
    EXPECT_TRUE(window.toolbar.empty());

    // Item 17 opened for printing: no notice is built, the view finishes.
    v.mViewCancelled = 0;
    dialogs->prompts.clear();
    s.Xiangmu = static_cast<int>(PrintItem::Notices);
    Ck(s, v, window);
    EXPECT_TRUE(dialogs->prompts.empty());
    // With no builder run there is nothing to preview, but the toolbar is still switched as after
    // any finished view.
    EXPECT_FALSE(window.previewVisible);
    EXPECT_TRUE(window.toolbar[2]);
    EXPECT_EQ(gOperationMode, QStringLiteral("打印"));
}

TEST_F(ViewDispatcherTest, NameWidthsFollowStylesAndSchoolType)
{
    gTeacherNameWidth = 3;
    gClassNameWidth = 4;
    gCourseShortNameLength = 2;
    gCourseNameWidth = 5;
    gRoomNameWidth = 6;
    gRoomShortNameWidth = 3;
    struct Case {
        int teacherStyle, classStyle, courseStyle, roomStyle, schoolType;
        int teacher, cls, course, room;
    };
    // The first four numbers are the styles, then the school type, then the expected widths. In
    // the first row class style 0 in school type 1 gives 4 - 1 = 3, while types 7 and 11 keep the
    // full 4. Teacher style 0 takes the stored 3, style 1 gives 1 and style 2 gives 2. Course and
    // room go from the short width to the full one with style 1.
    const Case cases[] = {
        { 0, 0, 0, 0, 1, 3, 3, 2, 3 }, { 1, 1, 1, 1, 1, 1, 4, 5, 6 }, { 2, 0, 0, 0, 7, 2, 4, 2, 3 },
        { 2, 0, 0, 0, 11, 2, 4, 2, 3 },
        { 0, 2, 2, 0, 1, 3, 99, 99, 3 }, // other styles leave class and course widths as they were
    };
    for (const Case& c : cases) {
        // 99 is none of the widths set above, so a value left alone can be told from one that was
        // written.
        gPrintClassNameWidth = 99;
        gPrintCourseNameWidth = 99;
        gSchoolType = c.schoolType;
        v.mTeacherNameStyle = c.teacherStyle;
        v.mClassNameStyle = c.classStyle;
        v.mCourseNameStyle = c.courseStyle;
        v.mRoomNameStyle = c.roomStyle;
        setPrintNameWidths(v);
        EXPECT_EQ(gPrintTeacherNameWidth, c.teacher);
        EXPECT_EQ(gPrintClassNameWidth, c.cls);
        EXPECT_EQ(gPrintCourseNameWidth, c.course);
        EXPECT_EQ(gPrintRoomNameWidth, c.room);
    }
}

TEST_F(ViewDispatcherTest, MergedTimetableShowsTheWholeDay)
{
    // Registered for the class timetables although the kind chosen below is the merged one: the
    // view has to look up the class builder for it.
    const ScopedViewBuilder classes(
        { PrintItem::Timetables, static_cast<int>(TimetableKind::Class), &linesStub });
    gOperationMode = QStringLiteral("合并正课补课课表");
    // Only period 2 is selected, so the eight periods expected afterwards must come from the view
    // itself.
    selectPeriods({ 2 }, {}, {});
    s.Kbzl = static_cast<int>(TimetableKind::Merged);
    Ck(s, v, window);
    EXPECT_EQ(gStubCalls, 1);
    // Two digits a period, 01 to 08. The afternoon begins at 5 and the evening is period 8, which
    // leaves 4 morning, 3 afternoon and 1 evening period, packed as "431".
    EXPECT_EQ(v.mSelectedPeriods, QStringLiteral("0102030405060708"));
    EXPECT_EQ(v.mSelectedPeriodCount, 8);
    EXPECT_EQ(v.mLastSelectedPeriod, 8);
    EXPECT_EQ(v.mAfternoonFirst, 5);
    EXPECT_EQ(v.mAfternoonLast, 7);
    EXPECT_EQ(v.mEveningFirst, 8);
    EXPECT_EQ(v.mHalfDayCountsText, QStringLiteral("431"));
    // The kind is the class timetables' for the view only.
    EXPECT_EQ(s.Kbzl, static_cast<int>(TimetableKind::Merged));
}

TEST_F(ViewDispatcherTest, WidthMessagePiecesByItemAndKind)
{
    const QString tail
        = QStringLiteral("减小表格宽度（例如减小字号，用“简称”），或减小左边距，或选择宽度较大的纸型。");
    s.Xiangmu = static_cast<int>(PrintItem::HeadTeachers);
    s.Pl = 0;
    setWidthMessages(s, v);
    EXPECT_EQ(v.mWidthMsgHead, QStringLiteral("　　表格宽度比纸的宽度多"));
    EXPECT_EQ(v.mWidthMsgAdvice,
        QStringLiteral("个字，无法正常地显示和打印。请在“内容”页减少被选班级数或在“格式”页") + tail);
    // These three kinds can stand side by side on a page, so their advice also names fewer tables
    // per row. Kind 3, checked after the loop, goes straight to the common ending.
    for (int kind : { 0, 1, 2 }) {
        s.Xiangmu = 0;
        s.Kbzl = kind;
        setWidthMessages(s, v);
        EXPECT_EQ(v.mWidthMsgAdvice,
            QStringLiteral("个字，无法正常地显示和打印。请在“格式”页减少每排张数或") + tail);
    }
    s.Kbzl = 3;
    setWidthMessages(s, v);
    EXPECT_EQ(v.mWidthMsgAdvice, QStringLiteral("个字，无法正常地显示和打印。请在“格式”页") + tail);
    // The full form is the short advice with further ways out added at its end, so the two cannot
    // drift apart in wording.
    EXPECT_EQ(v.mWidthMsgAdviceFull,
        v.mWidthMsgAdvice
            + QStringLiteral(
                "还可以改变表格排列方式试一试，或者选择“打印方式”为“导出Excel”，按“导出”按钮。"));

    // The teacher assignments on narrow paper show the pieces the view prepared.
    s.Xiangmu = static_cast<int>(PrintItem::TeacherAssignments);
    s.TxtZk = QStringLiteral("5");
    // No stub is registered here, so the table's real builder runs and has to use the message
    // pieces Ck prepared for it. They are compared with v after the view, since Ck sets them anew
    // for this item.
    Ck(s, v, window);
    // back() on an empty list would be undefined, so the test stops here if no message came.
    ASSERT_FALSE(dialogs->prompts.empty());
    EXPECT_TRUE(dialogs->prompts.back().text.startsWith(v.mWidthMsgHead));
    EXPECT_TRUE(
        dialogs->prompts.back().text.contains(QStringLiteral("个字，无法正常地显示和打印。请在“格式”页")));
}

TEST_F(ViewDispatcherTest, BellTimesAcrossKeepFiveCharactersAndReportsAreNotAskedAboutTablesPerRow)
{
    const ScopedViewBuilder classes(
        { PrintItem::Timetables, static_cast<int>(TimetableKind::Class), &linesStub });
    gAppendBellSchedule = 1;
    s.Pl = 1;
    s.OptZwlk = 1;
    s.TxtZwlk = QStringLiteral("4");
    Ck(s, v, window);
    // The width asked for is 4, but a clock time such as 08:00 takes five characters, so the
    // column is widened to 5. With Pl at 0 the times do not stand across the columns and the 4 is
    // kept.
    EXPECT_EQ(gStubColumnWidth, 5);
    s.Pl = 0;
    Ck(s, v, window);
    EXPECT_EQ(gStubColumnWidth, 4);

    // "每排张数" 2 left over from a timetable: the teacher assignments report asks nothing about it.
    gAppendBellSchedule = 0;
    s.Xiangmu = static_cast<int>(PrintItem::TeacherAssignments);
    s.CmbMpzs.items = QStringList { QStringLiteral("1"), QStringLiteral("2") };
    // The choice counts from 0, so 1 picks the entry "2".
    s.CmbMpzs.choose(1);
    s.ChkZdjz[0].value = 1;
    s.TxtZk = QStringLiteral("21");
    dialogs->prompts.clear();
    Ck(s, v, window);
    // Only questions are ruled out. Other messages may appear, and the text of an unwanted
    // question is printed with the failure.
    for (const testkit::Prompt& p : dialogs->prompts)
        EXPECT_NE(p.kind, testkit::Prompt::Question) << p.text.toStdString();
}

TEST_F(ViewDispatcherTest, ConsecutiveDatesStepByTheCycle)
{
    const ScopedViewBuilder classes(
        { PrintItem::Timetables, static_cast<int>(TimetableKind::Class), &linesStub });
    // A cycle of 14 days over a range of 28 days, 6 July to 2 August with both ends counted, gives
    // two cycles. A step of seven days would give four and a wrong date below.
    gDaysPerWeek = 14;
    gFirstWeekday = 1;
    gRangeStartDate = QStringLiteral("2026/07/06");
    gRangeEndDate = QStringLiteral("2026/08/02");
    gDateRangeDays = 28;
    v.mConsecutiveDates = 1;
    Ck(s, v, window);
    EXPECT_EQ(v.mDateRangeWeeks, 2);
    // Month and day are each padded to two places, so with 月 and 日 a date takes six characters,
    // for one-digit days as well as for ２０.
    EXPECT_EQ(v.mDateTextWidth, 6);
    EXPECT_EQ(v.mRangeEndText, QStringLiteral("　８月　２日"));
    // Asks for day 1 of the second cycle: 6 July plus 14 days is 20 July.
    Xqsrq(v, 1, 2);
    EXPECT_EQ((v.mDateLabels[{ 1, 2 }]), QStringLiteral("　７月２０日"));
}
TEST_F(ViewDispatcherTest, AFailingBuilderEndsTheViewCleanly)
{
    const testkit::ExpectRuntimeErrors expected; // the builder fails on purpose
    const ScopedViewBuilder failing({ PrintItem::UnifiedLessons, -1, &throwingStub });
    gOutputToExcel = 1;
    gVersionEditionText = QStringLiteral("29.95版");
    s.Xiangmu = static_cast<int>(PrintItem::UnifiedLessons);
    Ck(s, v, window);
    EXPECT_EQ(gStubCalls, 1);
    // The stub had set 40, so 0 shows that the view took the progress back after the exception.
    EXPECT_EQ(window.progress, 0);
    EXPECT_EQ(gExcelBusy, 0);
    // The stub had started Excel before it threw. The view has to release the workbook and the
    // busy mark, or the next export would find them still taken.
    EXPECT_FALSE(gExcelWorkbook);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("29.95版按“查看”按钮有错！")));
    EXPECT_TRUE(window.toolbar.empty());
}

// A file with teacher names only: no conditions read, so the grade range is still 0..0. A view of the
// window (its mode no calendar, as another window left it) runs its builder without an internal error.
TEST_F(ViewDispatcherTest, AViewBeforeAnyConditionsAreReadRunsItsBuilder)
{
    // Runs after SetUp and empties the model the fixture had filled, leaving the state before any
    // conditions are read. The ASSERT below makes sure that the grade range really starts at 0.
    ResetModel();
    gOperationMode = QStringLiteral("计分");
    ASSERT_EQ(gFirstGrade, 0);
    const ScopedViewBuilder stub({ PrintItem::UnifiedLessons, -1, &linesStub });
    gStubLines = 3;
    s.Xiangmu = static_cast<int>(PrintItem::UnifiedLessons);
    Ck(s, v, window);
    EXPECT_EQ(gStubCalls, 1);
    // Reading element 0 also shows that the array reaches down to grade 0, the only grade in the
    // range at this point.
    EXPECT_EQ(gHeadTeacherPresence(0), 0);
}

TEST_F(ViewDispatcherTest, TheEnabledItemsAreExactlyThoseWithABuilder)
{
    // An item counts as available if either output method has a builder for it, so a table that
    // exists only as a worksheet is enabled too.
    for (int i = 1; i <= 16; ++i) {
        const auto item = static_cast<PrintItem>(i);
        const bool found = findItemBuilder(item, OutputMethod::OwnPrinting)
            || findItemBuilder(item, OutputMethod::Worksheet);
        EXPECT_EQ(itemHasBuilder(item), found) << i;
    }
    // The loop above would also pass with an empty registry, where both sides are false. These
    // items are named so that losing one of their builders fails the test.
    for (PrintItem i : { PrintItem::TeacherAssignments, PrintItem::RoomUsage, PrintItem::TeachersBySubject,
             PrintItem::TeachersByGrade, PrintItem::UnifiedLessons, PrintItem::TeacherNames,
             PrintItem::DailyTimes })
        EXPECT_TRUE(itemHasBuilder(i)) << static_cast<int>(i);
    EXPECT_TRUE(timetableKindHasBuilder(TimetableKind::SubjectOverview));
    EXPECT_TRUE(findTimetableBuilder(TimetableKind::SubjectOverview, OutputMethod::Worksheet));
    {
        const ScopedViewBuilder stub({ PrintItem::ClassCourses, -1, &linesStub });
        EXPECT_TRUE(findItemBuilder(PrintItem::ClassCourses, OutputMethod::OwnPrinting));
    }
    // The stub went with the block above, so the item is without a builder again and the tests do
    // not affect one another.
    EXPECT_FALSE(findItemBuilder(PrintItem::ClassCourses, OutputMethod::OwnPrinting));
}

// A table added with a step of its own after its builder gets that step in place of the view's line count
// and height check; a step that returns false stops the view before its finish. Without a step the view's
// own one runs. A row that only stands in for a built-in table's builder keeps that table's step.
TEST_F(ViewDispatcherTest, ATablesOwnStepFollowsItsBuilderInPlaceOfTheViewsStep)
{
    // Looks for the first number behind the notices that has neither a builder nor a description,
    // so the test keeps working when tables are added to the registry.
    int n = static_cast<int>(PrintItem::Notices) + 1;
    while (itemHasBuilder(static_cast<PrintItem>(n)) || describedItem(static_cast<PrintItem>(n)))
        ++n;
    const PrintItem added = static_cast<PrintItem>(n);
    struct Case {
        const char* what;
        ViewAfterStep after;
        bool goesOn;
        int afterCalls;
        QString lineLabel;
        bool heightAsked;
        bool finished;
    };
    // The expected values follow from which step runs. The view's own step writes " 80" and asks
    // about the height, since 80 lines exceed the paper; the table's step writes its mark and asks
    // nothing. Only the step that returns false keeps the view from its finish.
    const Case cases[] = {
        { "no step of its own", nullptr, true, 0, QStringLiteral(" 80"), true, true },
        { "a step that goes on", &countingAfter, true, 1, QStringLiteral("自"), false, true },
        { "a step that stops", &countingAfter, false, 1, QStringLiteral("自"), false, false },
    };
    for (const Case& c : cases) {
        const ScopedViewBuilder row({ .item = added,
            .builder = &linesStub,
            .after = c.after,
            .caption = u"新统计表",
            .row = -1,
            .titleWord = u"新统计表",
            .formatKind = 29 });
        s.Xiangmu = n;
        gStubCalls = 0;
        gStubLines = 80; // higher than the paper: the view's own step would say so
        gAfterCalls = 0;
        gBuilderCallsBeforeAfter = -1;
        gAfterGoesOn = c.goesOn;
        dialogs->prompts.clear();
        // Without this the mark written in one pass would still be in the label in the next, and a
        // step that did not run would look as if it had.
        window.labels.clear();
        window.toolbar.clear();
        Ck(s, v, window);
        EXPECT_EQ(gStubCalls, 1) << c.what;
        EXPECT_EQ(gAfterCalls, c.afterCalls) << c.what;
        if (c.afterCalls > 0) {
            EXPECT_EQ(gBuilderCallsBeforeAfter, 1) << c.what << ": the step follows the builder";
        }
        EXPECT_EQ(window.labels[PrintLabel::LblBghs], c.lineLabel) << c.what;
        EXPECT_EQ(!dialogs->prompts.empty(), c.heightAsked) << c.what;
        // A view stopped before its finish sets no toolbar entry, and a missing entry reads as
        // false here.
        EXPECT_EQ(window.toolbar[2], c.finished) << c.what;
    }

    // The daily times' own step stops a school without a bell schedule, whoever builds the table.
    const ScopedViewBuilder stub({ PrintItem::DailyTimes, -1, &linesStub });
    s.Xiangmu = static_cast<int>(PrintItem::DailyTimes);
    gHasBellSchedule = 0;
    gStubCalls = 0;
    window.toolbar.clear();
    Ck(s, v, window);
    // The builder has run once and the view is cancelled all the same: the check for the bell
    // schedule sits in the step after the builder, and replacing the builder does not remove it.
    EXPECT_EQ(gStubCalls, 1);
    EXPECT_EQ(v.mViewCancelled, 1);
    EXPECT_FALSE(window.toolbar[2]);
}

} // namespace
