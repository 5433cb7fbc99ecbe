// The swap state of the scheduling window on the demonstration school: the first click colours the week,
// the second click exchanges the two lessons on either layer (a temporary swap recorded first, its dates
// checked), saves and keeps the swap for undo; the second click by the level of its cell; unified and
// locked lessons refused.
#include "FrmKbFixture.h"

#include "adjust/KbCells.h"
#include "adjust/gui/FrmRl.h"
#include "changes/RecordFiles.h"
#include "core/Backups.h"
#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Lookups.h"
#include "core/Model.h"
#include "output/state/PrintWindowLink.h"
#include "platform/VbString.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/TimetableRebuild.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

using namespace Module1;

namespace {

constexpr int kGreen = 0x00FF00, kYellow = 0x00FFFF, kOrange = 0x80C0FF, kRed = 0x0040C0;

struct Cell {
    int day = 0, period = 0;
};

class FrmKbSwapTest : public FrmKbTest {
protected:
    // The demonstration school with class `name` shown in the class grid.
    FrmKb& openClass(const QString& name = QStringLiteral("初三３班"))
    {
        const QString base = adjusttest::copyDemoSchool(tempDir.path());
        gTempChangeRecordsPath = base + QStringLiteral("_Dk.txt");
        gSubstitutionRecordsPath = base + QStringLiteral("_Daik.txt");
        EXPECT_TRUE(EnterSchedulingWindow());
        FrmKb* w = platform::Forms::find<FrmKb>();
        FindClassByName(name, grade, cls);
        const QString code = NumberZeroPadded(2, grade) + NumberZeroPadded(2, cls);
        for (int i = 0; i < w->classBox().lstBj()->count(); ++i)
            if (w->classBox().lstBj()->item(i)->text().startsWith(code))
                w->boxes().selectOnly(schedule::ListBox::LstBj, i);
        w->LstBj_Click();
        EXPECT_TRUE(w->grids().title(0)->text().startsWith(name));
        return *w;
    }
    static void pressSwap(FrmKb& w) { w.commands().Toolbar1ButtonWidget(QStringLiteral("调课"))->click(); }
    // A click of the user on the class-grid cell of (day, period).
    static void clickCell(FrmKb& w, Cell c)
    {
        const adjust::CellAddress a = adjust::CellOf(c.day, c.period);
        platform::TimetableGrid* g = w.grids().grid(0);
        g->setRow(a.row);
        g->setCol(a.col);
        emit g->clicked(a.row, a.col);
    }
    static int textColour(const FrmKb& w, Cell c)
    {
        const adjust::CellAddress a = adjust::CellOf(c.day, c.period);
        return w.grids().grid(0)->cellForeColor(a.row, a.col);
    }
    static int backColour(const FrmKb& w, Cell c)
    {
        const adjust::CellAddress a = adjust::CellOf(c.day, c.period);
        return w.grids().grid(0)->cellBackColor(a.row, a.col);
    }
    QString lesson(int layer, Cell c) const
    {
        return gClassTimetable(layer, c.day, c.period, grade, cls).left(9);
    }
    std::vector<Cell> week() const
    {
        std::vector<Cell> cells;
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p)
                cells.push_back({ d, p });
        return cells;
    }
    // A lesson with a teacher that is neither unified nor locked.
    bool ordinaryLesson(Cell c) const
    {
        int course = 0, teacher = 0, room = 0;
        QString kind;
        DecodeClassCell(grade, cls, c.day, c.period, course, teacher, room, kind);
        const QString cell = gClassTimetable(1, c.day, c.period, grade, cls);
        return teacher > 0 && teacher <= gTeacherCount
            && FindUnifiedLessonAt(grade, cls, c.day, c.period) == 0 && cell.mid(9, 1) != u"1"
            && cell.mid(9, 1) != u"3";
    }
    // Chooses a lesson for which some cell of the week is green or yellow (withdrawing the choices that
    // have none); that lesson and one such cell.
    // Chooses a lesson for which some cell of the week is green or yellow (`wanted` 0: either), withdrawing
    // the choices that have none; that lesson and one such cell. Pairs whose undo text is in `used` are
    // passed over.
    std::pair<Cell, Cell> chooseSwappablePair(FrmKb& w, int wanted = kGreen, const QStringList& used = {})
    {
        for (const Cell a : week()) {
            if (!ordinaryLesson(a))
                continue;
            clickCell(w, a);
            EXPECT_EQ(w.session().mSwapDay1, a.day);
            for (const Cell b : week()) {
                const int fore = textColour(w, b);
                if (!ordinaryLesson(b) || (b.day == a.day && b.period == a.period)
                    || !(fore == wanted || (wanted == 0 && (fore == kGreen || fore == kYellow))))
                    continue;
                if (used.contains(pairText(a, b)) || used.contains(pairText(b, a)))
                    continue;
                return { a, b };
            }
            clickCell(w, a); // withdrawn
            EXPECT_EQ(w.session().mSwapDay1, 0);
        }
        ADD_FAILURE() << "no lesson of the class has a cell to go to";
        return {};
    }
    static QString pairText(Cell a, Cell b)
    {
        return DayPeriodText(a.day, a.period) + QStringLiteral("与") + DayPeriodText(b.day, b.period);
    }
    QString timetableBytes() const { return QString::fromLatin1(fileBytes(gTimetablePath).toBase64()); }
    QAction* undoEntry(FrmKb& w, int i) const
    {
        return w.commands().Toolbar1ButtonMenu(17)->actions().value(i - 1);
    }
    int grade = 0, cls = 0;
};

TEST_F(FrmKbSwapTest, LongTermSwapExchangesTheLessonsSavesAndComesBackFromTheUndoList)
{
    FrmKb& w = openClass();
    pressSwap(w);
    ASSERT_EQ(gOperationMode, QStringLiteral("调课"));
    EXPECT_EQ(w.commands().Toolbar1ButtonWidget(14)->text(), QStringLiteral("退调"));

    const auto [a, b] = chooseSwappablePair(w, 0);
    ASSERT_GT(a.day, 0);
    // The chosen lesson is white with black text; every other cell is judged: light blue with the text
    // colour of its level, and a reason or level digit stored.
    EXPECT_EQ(backColour(w, a), 0xFFFFFF);
    EXPECT_EQ(textColour(w, a), 0);
    int judged = 0;
    for (const Cell c : week()) {
        if (c.day == a.day && c.period == a.period)
            continue;
        ++judged;
        EXPECT_EQ(backColour(w, c), 0xFF8080);
        const int fore = textColour(w, c);
        EXPECT_TRUE(fore == kGreen || fore == kYellow || fore == kOrange || fore == kRed) << fore;
        const QString r = w.session().mSwapReasons(c.day, c.period, 0);
        if (fore == kGreen)
            EXPECT_EQ(r, QStringLiteral("2"));
        else if (fore == kYellow)
            EXPECT_EQ(r, QStringLiteral("1"));
        else
            EXPECT_TRUE(r.startsWith(fore == kRed ? u'0' : u'3')) << r.toStdString();
    }
    EXPECT_GT(judged, 20);
    EXPECT_TRUE(w.boxes().txtTs()->toPlainText().startsWith(QStringLiteral("　　白底黑字为需调课。")));
    EXPECT_TRUE(w.grids().grid(0)->isVisible());
    saveScreenshot(w, QStringLiteral("FrmKb_swap_first_click.png"));

    const QString lessonA = lesson(1, a), lessonB = lesson(1, b);
    const QString fileBefore = timetableBytes();
    clickCell(w, b);
    EXPECT_EQ(lesson(1, a), lessonB);
    EXPECT_EQ(lesson(1, b), lessonA);
    EXPECT_EQ(schedule::DifferenceFromRebuild(w.store()), QString());
    EXPECT_NE(timetableBytes(), fileBefore);
    EXPECT_EQ(w.session().mSwapDay1, 0);
    EXPECT_EQ(w.session().mChangedWhileOpen, 1);
    // The swap is undo entry 1, shown in button 17's list, and the undo command is on as "撤调".
    EXPECT_EQ(w.session().mSwapUndoCount, 1);
    EXPECT_EQ(w.session().mSwapUndoPosition, 1);
    const QString entryText
        = DayPeriodText(a.day, a.period) + QStringLiteral("与") + DayPeriodText(b.day, b.period);
    ASSERT_NE(undoEntry(w, 1), nullptr);
    EXPECT_TRUE(undoEntry(w, 1)->isVisible());
    EXPECT_EQ(undoEntry(w, 1)->text(), entryText);
    EXPECT_FALSE(undoEntry(w, 2)->isVisible());
    QAction* undo = w.commands().menuEntry(QStringLiteral("MnuCx"));
    EXPECT_EQ(undo->iconText(), QStringLiteral("撤调"));
    EXPECT_TRUE(w.commands().entryOn(undo));
    EXPECT_EQ(textColour(w, a), 0xC000C0);
    saveScreenshot(w, QStringLiteral("FrmKb_swap_done.png"));

    // "撤调" from the list takes it back and saves again.
    const QString fileAfterSwap = timetableBytes();
    w.commands().Toolbar1_ButtonMenuClick(entryText);
    EXPECT_EQ(lesson(1, a), lessonA);
    EXPECT_EQ(lesson(1, b), lessonB);
    EXPECT_NE(timetableBytes(), fileAfterSwap);
    EXPECT_EQ(schedule::DifferenceFromRebuild(w.store()), QString());
    EXPECT_EQ(gOperationMode, QStringLiteral("调课"));
}

TEST_F(FrmKbSwapTest, MustMoveListIsWorkedOffLessonByLessonAndTheClassEndsFinished)
{
    FrmKb& w = openClass();
    pressSwap(w);
    schedule::SchedulingSession& s = w.session();
    gPromptOnAvoidSwap = 0;
    // Two lessons of the class handed over as a run leaves them.
    std::vector<Cell> entries;
    for (const Cell c : week())
        if (ordinaryLesson(c) && entries.size() < 2 && (entries.empty() || entries[0].day != c.day))
            entries.push_back(c);
    ASSERT_EQ(entries.size(), 2u);
    for (const Cell c : entries)
        s.mConflictCells += NumberZeroPadded(2, c.day) + NumberZeroPadded(2, c.period);
    s.mConflictGrade = grade;
    s.mConflictClass = cls;
    s.mResolvingConflicts = 1;
    s.mManualSwapMode = 0;
    clickCell(w, entries[0]);
    ASSERT_EQ(s.mSwapDay1, entries[0].day);
    // The chosen must-move lesson cannot be withdrawn: its teacher must move.
    clickCell(w, entries[0]);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("一定要调开")));
    EXPECT_EQ(s.mSwapDay1, entries[0].day);

    for (size_t i = 0; i < entries.size(); ++i) {
        ASSERT_EQ(s.mSwapDay1, entries[i].day) << i;
        ASSERT_EQ(s.mSwapPeriod1, entries[i].period) << i;
        Cell target;
        for (const Cell c : week())
            if (textColour(w, c) != kRed && backColour(w, c) == 0xFF8080
                && !(c.day == entries[1 - i].day && c.period == entries[1 - i].period)) {
                target = c;
                break;
            }
        ASSERT_GT(target.day, 0) << i;
        clickCell(w, target);
        EXPECT_EQ(s.mConflictCells.size(), int(4 * (entries.size() - i - 1))) << i;
    }
    // The last swap ends the list: the class is finished and saved, the swap state waits for a new choice,
    // and none of these swaps entered the undo list.
    EXPECT_TRUE(s.mConflictCells.isEmpty());
    EXPECT_EQ(s.mResolvingConflicts, 0);
    EXPECT_EQ(s.mSwapUndoCount, 0);
    EXPECT_EQ(gOperationMode, QStringLiteral("调课"));
    EXPECT_EQ(s.mSwapDay1, 0);
    EXPECT_EQ(w.boxes().txtTs()->toPlainText(),
        QStringLiteral("　　调课成功。可以在班级框选择另一未排班级进行排课。"));
    EXPECT_EQ(gClassScheduled(grade, cls), 1);
    EXPECT_EQ(schedule::DifferenceFromRebuild(w.store()), QString());
}

TEST_F(FrmKbSwapTest, SecondClickGoesByTheLevelOfItsCell)
{
    FrmKb& w = openClass();
    pressSwap(w);
    schedule::SchedulingSession& s = w.session();
    const auto [a, b] = chooseSwappablePair(w, 0);
    ASSERT_GT(a.day, 0);
    clickCell(w, a); // withdrawn: each case chooses it again
    struct Case {
        const char* reason;
        int prompt;
        int answer; // -1 none asked, 0 No, 1 Yes
        bool swapped;
        const char* shown;
    };
    const Case cases[] = {
        { "0　　教师不空", 1, -1, false, "　　教师不空，不能调！" },
        { "0　　该节是统一课！", 1, -1, false, "　　该节是统一课！不能调！" },
        { "3　　最好不调", 1, 0, false, "　　最好不调，这两节对调吗？" },
        { "3　　最好不调", 1, 1, true, "　　最好不调，这两节对调吗？" },
        { "3　　最好不调", 0, -1, true, nullptr },
        { "", 1, -1, true, nullptr },
    };
    for (const Case& c : cases) {
        const QString what
            = QString::fromUtf8(c.reason) + QString::number(c.prompt) + QString::number(c.answer);
        SCOPED_TRACE(what.toStdString());
        gPromptOnAvoidSwap = c.prompt;
        clickCell(w, a);
        ASSERT_EQ(s.mSwapDay1, a.day);
        s.mSwapReasons(b.day, b.period, 0) = QString::fromUtf8(c.reason);
        const int back = backColour(w, b), fore = textColour(w, b);
        const QString lessonA = lesson(1, a), lessonB = lesson(1, b);
        dialogs->prompts.clear();
        if (c.answer == 1)
            dialogs->answerYes();
        else if (c.answer == 0)
            dialogs->answerDefault();
        clickCell(w, b);
        EXPECT_TRUE(dialogs->allAnswersUsed());
        if (c.shown) {
            ASSERT_FALSE(dialogs->prompts.empty());
            EXPECT_EQ(dialogs->prompts.front().text, QString::fromUtf8(c.shown));
            if (c.answer >= 0) {
                EXPECT_FALSE(dialogs->prompts.front().defaultYes);
            }
        } else {
            EXPECT_TRUE(dialogs->prompts.empty());
        }
        EXPECT_EQ(lesson(1, a), c.swapped ? lessonB : lessonA);
        if (!c.swapped) {
            // The choice stays and the cell keeps its colours.
            EXPECT_EQ(s.mSwapDay1, a.day);
            EXPECT_EQ(backColour(w, b), back);
            EXPECT_EQ(textColour(w, b), fore);
            clickCell(w, a);
        } else {
            // Swapped back for the next case.
            clickCell(w, a);
            s.mSwapReasons(b.day, b.period, 0).clear();
            clickCell(w, b);
            EXPECT_EQ(lesson(1, a), lessonA);
        }
        EXPECT_EQ(s.mSwapDay1, 0);
    }
    EXPECT_EQ(schedule::DifferenceFromRebuild(w.store()), QString());
}

TEST_F(FrmKbSwapTest, UnifiedAndLockedLessonsAreRefusedAsEitherCellAndAChangedLessonAsks)
{
    FrmKb& w = openClass();
    pressSwap(w);
    schedule::SchedulingSession& s = w.session();
    std::vector<Cell> ordinary;
    for (const Cell c : week())
        if (ordinaryLesson(c))
            ordinary.push_back(c);
    ASSERT_GE(ordinary.size(), 3u);
    // One lesson locked, on the long-term layer only.
    const Cell locked = ordinary[2];
    gClassTimetable(1, locked.day, locked.period, grade, cls)[9] = u'1';
    Cell unified;
    for (const Cell c : week())
        if (FindUnifiedLessonAt(grade, cls, c.day, c.period) > 0)
            unified = c;
    for (const bool chosenFirst : { false, true }) {
        SCOPED_TRACE(chosenFirst);
        if (chosenFirst)
            clickCell(w, ordinary[0]);
        const int chosenDay = s.mSwapDay1;
        dialogs->prompts.clear();
        clickCell(w, locked);
        ASSERT_EQ(dialogs->prompts.size(), 1u);
        EXPECT_TRUE(dialogs->prompts[0].text.endsWith(QStringLiteral(
            "是锁定课，不能调本节课！可以把本节课解锁后再调，如果另一被调课也是锁定课则也需要解锁。")));
        EXPECT_EQ(s.mSwapDay1, chosenDay);
        if (unified.day > 0) {
            clickCell(w, unified);
            EXPECT_TRUE(dialogs->prompts.back().text.startsWith(DayPeriodText(unified.day, unified.period)));
            EXPECT_TRUE(dialogs->prompts.back().text.endsWith(QStringLiteral("是统一课，不能调本节课！")));
            EXPECT_EQ(s.mSwapDay1, chosenDay);
        }
    }
    clickCell(w, ordinary[0]); // withdrawn
    ASSERT_EQ(s.mSwapDay1, 0);

    // A lesson changed on the temporary layer asks before it is chosen; No chooses nothing.
    const Cell changed = ordinary[1];
    gClassTimetable(2, changed.day, changed.period, grade, cls)
        = gClassTimetable(1, ordinary[0].day, ordinary[0].period, grade, cls);
    dialogs->prompts.clear();
    dialogs->answerNo();
    clickCell(w, changed);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(dialogs->prompts[0].text.startsWith(QStringLiteral("　　")
        + DayPeriodText(changed.day, changed.period) + QStringLiteral("已临时调课。")));
    EXPECT_EQ(s.mSwapDay1, 0);
    dialogs->answerYes();
    clickCell(w, changed);
    EXPECT_EQ(s.mSwapDay1, changed.day);
}

class FrmKbTemporarySwapTest : public FrmKbSwapTest {
protected:
    // The temporary layer chosen in the swap state, with the range confirmed in the calendar.
    void chooseTemporaryLayer(FrmKb& w, const QString& start, const QString& end)
    {
        w.layers().lstCqls()->setCurrentRow(1);
        w.LstCqls_Click();
        FrmRl* calendar = platform::Forms::find<FrmRl>();
        ASSERT_NE(calendar, nullptr);
        gRangeStartDate = start;
        gRangeEndDate = end;
        calendar->CmdQd_Click();
        ASSERT_EQ(gTimetableLayer, 2);
        ASSERT_TRUE(w.grids().grid(0)->isVisible());
    }
    // A pair whose second cell lies on an earlier weekday than the first.
    std::pair<Cell, Cell> chooseBackwardPair(FrmKb& w)
    {
        for (const Cell a : week()) {
            if (!ordinaryLesson(a) || a.day == gFirstWeekday)
                continue;
            clickCell(w, a);
            for (const Cell b : week())
                if (b.day < a.day && ordinaryLesson(b)
                    && (textColour(w, b) == kGreen || textColour(w, b) == kYellow))
                    return { a, b };
            clickCell(w, a);
        }
        ADD_FAILURE() << "no pair";
        return {};
    }
    size_t recordCount() const
    {
        return changes::ReadRecordFile(gTempChangeRecordsPath, changes::RecordFileKind::TemporaryChanges)
            .records.size();
    }
};

TEST_F(FrmKbTemporarySwapTest, TemporarySwapIsRecordedFirstAndShowsAgainAfterTheWindowIsEntered)
{
    FrmKb* w = &openClass();
    pressSwap(*w);
    chooseTemporaryLayer(*w, QStringLiteral("2026/08/31"), QStringLiteral("2026/09/06"));
    const int changedBefore = w->session().mChangedWhileOpen;
    const size_t recordsBefore = recordCount();
    const auto [a, b] = chooseBackwardPair(*w);
    ASSERT_GT(a.day, 0);
    const QString longA = lesson(1, a), longB = lesson(1, b);
    dialogs->prompts.clear();
    // The print question after the record: declined, nothing opens.
    dialogs->answerNo();
    clickCell(*w, b);
    ASSERT_EQ(dialogs->prompts.size(), 1u) << dialogs->texts().join(QStringLiteral("\n")).toStdString();
    EXPECT_EQ(dialogs->prompts[0].kind, testkit::Prompt::Question);
    EXPECT_TRUE(dialogs->prompts[0].text.startsWith(
        QStringLiteral("　　已经保存临时调课纪录。打印临时调课通知吗？")));
    // The record file gained the swap; layer 2 shows it, layer 1 is as it was.
    EXPECT_EQ(recordCount(), recordsBefore + 1);
    EXPECT_EQ(lesson(2, a), longB);
    EXPECT_EQ(lesson(2, b), longA);
    EXPECT_EQ(lesson(1, a), longA);
    EXPECT_EQ(lesson(1, b), longB);
    // The earlier weekday comes first in the undo entry; the calendar is gone; the long-term timetable
    // does not count as changed.
    EXPECT_EQ(w->session().mSwapRecords[1].day1, b.day);
    EXPECT_EQ(w->session().mSwapRecords[1].period1, b.period);
    EXPECT_EQ(undoEntry(*w, 1)->text(),
        DayPeriodText(b.day, b.period) + QStringLiteral("与") + DayPeriodText(a.day, a.period));
    EXPECT_EQ(platform::Forms::find<FrmRl>(), nullptr);
    EXPECT_EQ(w->session().mChangedWhileOpen, changedBefore);
    EXPECT_TRUE(w->boxes().txtTs()->toPlainText().contains(QStringLiteral("继续调课（如果需要更改日期范围")));
    saveScreenshot(*w, QStringLiteral("FrmKb_swap_temporary.png"));
    EXPECT_EQ(schedule::DifferenceFromRebuild(w->store()), QString());

    // Entered again, the temporary layer of the range shows the swap from the record.
    platform::Forms::unload<FrmKb>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    adjust::kbSession() = {};
    ASSERT_TRUE(EnterSchedulingWindow());
    w = platform::Forms::find<FrmKb>();
    EXPECT_EQ(lesson(1, a), longA);
    w->layers().lstCqls()->setCurrentRow(1);
    w->LstCqls_Click();
    gRangeStartDate = QStringLiteral("2026/08/31");
    gRangeEndDate = QStringLiteral("2026/09/06");
    platform::Forms::find<FrmRl>()->CmdQd_Click();
    EXPECT_EQ(lesson(2, a), longB);
    EXPECT_EQ(lesson(2, b), longA);
}

TEST_F(FrmKbTemporarySwapTest, PrintingTheNoticesComposesThemAndOpensThePrintWindowOnTheNotices)
{
    FrmKb& w = openClass();
    pressSwap(w);
    chooseTemporaryLayer(w, QStringLiteral("2026/08/31"), QStringLiteral("2026/09/06"));
    QStringList captions;
    output::PrintWindowCalls& link = output::printWindowLink();
    const auto openBefore = link.openWithCaption;
    link.openWithCaption = [&](const QString& caption) { captions << caption; };
    gChangeNoticeTexts.fill(QString());
    gPrintRequest = 0;
    const auto [a, b] = chooseBackwardPair(w);
    ASSERT_GT(a.day, 0);
    dialogs->answerYes();
    clickCell(w, b);
    link.openWithCaption = openBefore;
    ASSERT_EQ(captions.size(), 1);
    EXPECT_TRUE(captions[0].endsWith(QStringLiteral("  打印临时调课通知")));
    EXPECT_EQ(gPrintRequest, 17);
    EXPECT_EQ(gSavedOperationMode, QStringLiteral("调课"));
    EXPECT_FALSE(gChangeNoticeTexts[1].isEmpty());
    EXPECT_FALSE(gChangeNoticeTexts[7].isEmpty());
    // The swap is made whatever the notices do.
    EXPECT_EQ(w.boxes().txtTs()->toPlainText().contains(QStringLiteral("已完成本次调课")), true);
}

TEST_F(FrmKbTemporarySwapTest, RefusedDatesOrRecordLeaveFilesAndLayersAsTheyWere)
{
    FrmKb& w = openClass();
    pressSwap(w);
    chooseTemporaryLayer(w, QStringLiteral("2026/08/31"), QStringLiteral("2026/09/06"));
    schedule::SchedulingSession& s = w.session();
    struct Case {
        const char* start;
        const char* end;
        int password;
        const char* shown;
        bool choiceKept;
    };
    const Case cases[] = {
        // A weekend range holds none of the school's weekdays.
        { "2026/09/05", "2026/09/06", 2, "　　所选临时调课的星期不在日历框选择的日期范围内，不能调课。",
            false },
        { "2026/09/06", "2026/08/31", 2, "开始日期不可在结束日期之后！", true },
        // Without the right to save, the record is refused by its writer.
        { "2026/08/31", "2026/09/06", 0, nullptr, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        const auto [a, b] = chooseBackwardPair(w);
        ASSERT_GT(a.day, 0);
        const QByteArray records = fileBytes(gTempChangeRecordsPath);
        const QString timetable = timetableBytes();
        const QString a1 = lesson(1, a), b1 = lesson(1, b), a2 = lesson(2, a), b2 = lesson(2, b);
        gRangeStartDate = QString::fromLatin1(c.start);
        gRangeEndDate = QString::fromLatin1(c.end);
        gUsagePasswordState = c.password;
        dialogs->prompts.clear();
        clickCell(w, b);
        gUsagePasswordState = 2;
        ASSERT_FALSE(dialogs->prompts.empty());
        if (c.shown) {
            EXPECT_EQ(dialogs->prompts.front().text, QString::fromUtf8(c.shown));
        }
        EXPECT_EQ(fileBytes(gTempChangeRecordsPath), records);
        EXPECT_EQ(timetableBytes(), timetable);
        EXPECT_EQ(lesson(1, a), a1);
        EXPECT_EQ(lesson(1, b), b1);
        EXPECT_EQ(lesson(2, a), a2);
        EXPECT_EQ(lesson(2, b), b2);
        EXPECT_EQ(s.mSwapUndoCount, 0);
        EXPECT_EQ(s.mSwapDay1, c.choiceKept ? a.day : 0);
        if (c.choiceKept)
            clickCell(w, a);
        // The next click is a first click again.
        EXPECT_EQ(s.mSwapDay1, 0);
    }
}

// The undo of a temporary swap takes its record out of the record file (after a backup of the file) and
// builds the temporary week again without it: the grid shows the lessons where they were, the file holds
// the records it held before the swap, and the undo list no longer offers the swap. Without the record
// (deleted meanwhile), nothing changes and the message points to 删临.
TEST_F(FrmKbTemporarySwapTest, UndoTakesTheSwapBackFromTheGridAndItsRecordFromTheFile)
{
    FrmKb& w = openClass();
    pressSwap(w);
    chooseTemporaryLayer(w, QStringLiteral("2026/08/31"), QStringLiteral("2026/09/06"));
    const schedule::SchedulingSession& s = w.session();
    const auto gridText = [&](Cell c) {
        const adjust::CellAddress at = adjust::CellOf(c.day, c.period);
        return w.grids().grid(0)->textMatrix(at.row, at.col);
    };
    for (const bool recordKept : { true, false }) {
        SCOPED_TRACE(recordKept ? "record kept" : "record deleted meanwhile");
        const QByteArray recordsBefore = fileBytes(gTempChangeRecordsPath);
        const auto [a, b] = chooseBackwardPair(w);
        ASSERT_GT(a.day, 0);
        const QString a2 = lesson(2, a), b2 = lesson(2, b), gridA = gridText(a), gridB = gridText(b);
        dialogs->answerNo(); // no notices
        clickCell(w, b);
        ASSERT_EQ(lesson(2, a), b2);
        ASSERT_EQ(s.mSwapUndoCount, 1);
        const QByteArray recordsAfterSwap = fileBytes(gTempChangeRecordsPath);
        if (!recordKept) {
            QFile file(gTempChangeRecordsPath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(recordsBefore);
        }
        const QString timetable = timetableBytes();
        dialogs->prompts.clear();
        w.commands().runEntry(QStringLiteral("MnuCx"));
        EXPECT_EQ(timetableBytes(), timetable) << "the long-term timetable is not saved";
        if (recordKept) {
            EXPECT_EQ(fileBytes(gTempChangeRecordsPath), recordsBefore);
            EXPECT_EQ(lesson(2, a), a2);
            EXPECT_EQ(lesson(2, b), b2);
            EXPECT_EQ(gridText(a), gridA);
            EXPECT_EQ(gridText(b), gridB);
            EXPECT_EQ(s.mSwapUndoCount, 0);
            EXPECT_FALSE(undoEntry(w, 1)->isVisible());
            EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join(u'\n').toStdString();
            const QString hint = w.boxes().txtTs()->toPlainText();
            EXPECT_TRUE(hint.startsWith(QStringLiteral("　　已撤消") + pairText(b, a)
                + QStringLiteral("的临时调课，并从临时调课记录文件里删除了它的记录（删除前已备份为“")))
                << hint.toStdString();
            const QStringList backups
                = QDir(BackupFolderForToday()).entryList({ QStringLiteral("*删除调课记录前*") });
            ASSERT_EQ(backups.size(), 1);
            EXPECT_EQ(fileBytes(QDir(BackupFolderForToday()).filePath(backups[0])), recordsAfterSwap);
            EXPECT_EQ(schedule::DifferenceFromRebuild(w.store()), QString());
            saveScreenshot(w, QStringLiteral("FrmKb_swap_temporary_undone.png"));
        } else {
            ASSERT_EQ(dialogs->prompts.size(), 1u);
            EXPECT_EQ(dialogs->prompts[0].text,
                QStringLiteral("　　临时调课记录文件里没有") + pairText(b, a)
                    + QStringLiteral(
                        "的这次临时调课的记录，所以没有撤消。如果需要删除临时调课记录，请按“删临”按钮。"));
            EXPECT_EQ(fileBytes(gTempChangeRecordsPath), recordsBefore);
            EXPECT_EQ(lesson(2, a), b2) << "nothing changed";
            EXPECT_EQ(s.mSwapUndoCount, 1);
        }
    }
}

// The undo list keeps the ten newest swaps; the menu undoes the entry at the undo position, which a swap
// sets to the newest and a list entry to itself.
TEST_F(FrmKbSwapTest, UndoListKeepsTheTenNewestAndTheMenuUndoesTheEntryAtThePosition)
{
    FrmKb& w = openClass();
    pressSwap(w);
    schedule::SchedulingSession& s = w.session();
    QStringList texts;
    for (int i = 0; i < 11; ++i) {
        const auto [a, b] = chooseSwappablePair(w, 0, texts);
        ASSERT_GT(a.day, 0) << i;
        clickCell(w, b);
        ASSERT_EQ(s.mSwapDay1, 0);
        texts.prepend(pairText(a, b));
    }
    EXPECT_EQ(s.mSwapUndoCount, 10);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_TRUE(undoEntry(w, i)->isVisible()) << i;
        EXPECT_EQ(undoEntry(w, i)->text(), texts[i - 1]) << i;
    }
    // The menu takes back the newest swap (which the rules allow, as it was just made).
    const schedule::SchedulingSession::SwapRecord newest = s.mSwapRecords[1];
    const Cell n1 { newest.day1, newest.period1 }, n2 { newest.day2, newest.period2 };
    const QString at1 = lesson(1, n1), at2 = lesson(1, n2);
    w.commands().runEntry(QStringLiteral("MnuCx"));
    EXPECT_EQ(lesson(1, n1), at2);
    EXPECT_EQ(lesson(1, n2), at1);
    EXPECT_EQ(s.mSwapUndoPosition, 1);
    EXPECT_EQ(s.mSwapUndoCount, 10);

    // A list entry moves the position to itself; the menu then works on that entry again.
    const schedule::SchedulingSession::SwapRecord third = s.mSwapRecords[3];
    const Cell t1 { third.day1, third.period1 }, t2 { third.day2, third.period2 };
    for (int round = 0; round < 2; ++round) {
        const QString before1 = lesson(1, t1), before2 = lesson(1, t2);
        dialogs->prompts.clear();
        if (round == 0)
            w.commands().Toolbar1_ButtonMenuClick(texts[2]);
        else
            w.commands().runEntry(QStringLiteral("MnuCx"));
        EXPECT_EQ(s.mSwapUndoPosition, 3) << round;
        if (dialogs->saw(QStringLiteral("已经不能调！"))) {
            EXPECT_EQ(lesson(1, t1), before1) << round;
        } else {
            EXPECT_EQ(lesson(1, t1), before2) << round;
            EXPECT_EQ(lesson(1, t2), before1) << round;
        }
    }
    EXPECT_EQ(schedule::DifferenceFromRebuild(w.store()), QString());

    // Leaving the state forgets the list.
    w.commands().Toolbar1_ButtonClick(QStringLiteral("不排"));
    EXPECT_EQ(s.mSwapUndoCount, 0);
    EXPECT_EQ(s.mSwapUndoPosition, 0);
    EXPECT_FALSE(undoEntry(w, 1)->isVisible());
}

TEST_F(FrmKbSwapTest, ALessonTakenBackFromItsParkingPlaceIsRecordedWithoutOfferingUndo)
{
    gInterfaceLevel = 1;
    FrmKb& w = openClass();
    gParkingCellCount = 2;
    w.session().mSwapReasons.redim({ { 0, 15 }, { 1, 20 }, { 0, gParkingCellCount } });
    pressSwap(w);
    schedule::SchedulingSession& s = w.session();
    Cell a;
    for (const Cell c : week())
        if (ordinaryLesson(c) && a.day == 0)
            a = c;
    const QString parked = lesson(1, a);
    clickCell(w, a);
    w.click().LblZswz_Click(1);
    ASSERT_TRUE(gClassTimetable(1, a.day, a.period, grade, cls).isEmpty());
    w.click().LblZswz_Click(1); // the parked lesson chosen
    ASSERT_EQ(s.mSwapDay1, 0);
    ASSERT_EQ(s.mSwapPeriod1, 1);
    s.mSwapReasons(a.day, a.period, 1).clear();
    clickCell(w, a);
    EXPECT_EQ(lesson(1, a), parked);
    EXPECT_EQ(s.mSwapUndoCount, 1);
    EXPECT_EQ(s.mSwapRecords[1].day1, 0);
    EXPECT_EQ(s.mSwapRecords[1].period1, 1);
    EXPECT_NE(w.commands().menuEntry(QStringLiteral("MnuCx"))->iconText(), QStringLiteral("撤调"));
    EXPECT_EQ(schedule::DifferenceFromRebuild(w.store()), QString());
}

// The forced-change undo with no record of a forced change (the school-wide exchange of two periods
// writes none; a swap leaves "1"; a save empties it) says so and changes nothing.
TEST_F(FrmKbSwapTest, ForcedChangeUndoWithoutItsRecordSaysThereIsNothingToUndo)
{
    FrmKb& w = openClass();
    const QString kept = timetableBytes();
    for (const char* state : { "强行改课", "强行全校被选2节对调" })
        for (const char* record : { "", "1" }) {
            SCOPED_TRACE(std::string(state) + record);
            gOperationMode = QString::fromUtf8(state);
            w.session().mUnsavedChange = QString::fromLatin1(record);
            dialogs->prompts.clear();
            w.MnuCx_Click();
            ASSERT_EQ(dialogs->prompts.size(), 1u);
            EXPECT_EQ(dialogs->prompts[0].text, QStringLiteral("　　没有可以撤消的强行改课。"));
            EXPECT_EQ(gOperationMode, QString::fromUtf8(state));
            EXPECT_EQ(w.session().mUnsavedChange, QString::fromLatin1(record));
        }
    EXPECT_EQ(timetableBytes(), kept);
}

TEST_F(FrmKbSwapTest, AMustMoveLessonWithoutTeacherClickedAgainCountsAsMoved)
{
    FrmKb& w = openClass();
    pressSwap(w);
    schedule::SchedulingSession& s = w.session();
    Cell selfStudy;
    for (const Cell c : week()) {
        int course = 0, teacher = 0, room = 0;
        QString kind;
        DecodeClassCell(grade, cls, c.day, c.period, course, teacher, room, kind);
        if (course > 0 && teacher == 0 && selfStudy.day == 0)
            selfStudy = c;
    }
    ASSERT_GT(selfStudy.day, 0);
    const QString before = lesson(1, selfStudy);
    s.mConflictCells = NumberZeroPadded(2, selfStudy.day) + NumberZeroPadded(2, selfStudy.period);
    s.mConflictGrade = grade;
    s.mConflictClass = cls;
    s.mResolvingConflicts = 1;
    clickCell(w, selfStudy);
    ASSERT_EQ(s.mSwapDay1, selfStudy.day);
    dialogs->prompts.clear();
    clickCell(w, selfStudy);
    EXPECT_FALSE(dialogs->saw(QStringLiteral("一定要调开")));
    EXPECT_TRUE(s.mConflictCells.isEmpty());
    EXPECT_EQ(lesson(1, selfStudy), before);
    EXPECT_EQ(s.mSwapDay1, 0);
    EXPECT_EQ(s.mResolvingConflicts, 0);
    EXPECT_EQ(gClassScheduled(grade, cls), 1);
    EXPECT_EQ(schedule::DifferenceFromRebuild(w.store()), QString());
}

} // namespace
