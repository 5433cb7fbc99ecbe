// The scheduling window driven offscreen on the demonstration school: the entry with its refusals, the
// load with its views, saving, the re-run of the load, and "快排" through the window.
#include "FrmKbFixture.h"

#include "adjust/KbCells.h"
#include "adjust/KbLayout.h"
#include "adjust/KbLoad.h"
#include "adjust/gui/FrmKb.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/Settings.h"
#include "platform/gui/Controls.h"
#include "platform/gui/FontNames.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/TimetableRebuild.h"
#include "support/TestEnv.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolBar>
#include <algorithm>

using namespace Module1;

namespace {

TEST_F(FrmKbTest, DemonstrationSchoolOpensWithItsTimetableAndTeachers)
{
    adjusttest::copyDemoSchool(tempDir.path());
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(gSchedulingWindowHidden, 0);
    EXPECT_EQ(w->teacherBox().lstJs()->count(), 45);
    EXPECT_EQ(w->teacherBox().lstJs()->item(0)->text().left(3), QStringLiteral("001"));
    EXPECT_EQ(schedule::DifferenceFromRebuild(w->store()), QString());
    // No lesson stands on a teacher's blocked period: no hint page covers the grids.
    EXPECT_FALSE(w->grids().lblPqts()->isVisible());
    clickFirstClass(*w);
    EXPECT_FALSE(w->grids().lblPqts()->isVisible());
    // Every class is full: "已排" is chosen and the first class with its lessons is on the class grid.
    EXPECT_TRUE(w->classBox().optYp()->isChecked());
    EXPECT_TRUE(w->classBox().optYp()->text().startsWith(QStringLiteral("已排")));
    ASSERT_GT(w->classBox().lstBj()->count(), 0);
    EXPECT_TRUE(w->classBox().lstBj()->item(0)->isSelected());
    EXPECT_TRUE(w->grids().title(0)->text().startsWith(QStringLiteral("初一")));
    EXPECT_TRUE(w->grids().grid(0)->isVisible());
    EXPECT_EQ(filledClassCells(*w), 40);
    const adjust::CellAddress heading = adjust::CellOf(gFirstWeekday - 1, 1);
    const QString headers = adjust::ClassGridHeaders(gClassTimetableCourseChars, 8, 5);
    EXPECT_EQ(w->grids().grid(0)->textMatrix(heading.row, heading.col),
        headers.section(u';', gTimetableOrientation == 1 ? 0 : 1).section(u'|', 1, 1));
    // The corner shows the layer; the caption names the school's timetable file.
    EXPECT_TRUE(w->windowTitle().contains(gTimetablePath));
    // No button face shows English.
    for (int i = 1; i <= FrmKb::kButtons; ++i)
        if (const QToolButton* face = w->commands().Toolbar1ButtonWidget(i)) {
            for (const QChar ch : face->text())
                EXPECT_FALSE(ch.isLetter() && ch.unicode() < 128) << i;
        }
    saveScreenshot(*w, QStringLiteral("FrmKb_demo.png"));

    // The load run again on the live window gives the same.
    w->CmdTC_Click();
    EXPECT_EQ(schedule::DifferenceFromRebuild(w->store()), QString());
    EXPECT_EQ(w->teacherBox().lstJs()->count(), 45);
    EXPECT_EQ(filledClassCells(*w), 40);
    EXPECT_EQ(adjust::kbSession().mWholeWeekLastWeekday, 5);
}

TEST_F(FrmKbTest, EntryRefusesWhatIsMissingAndClearsTheHiddenFlag)
{
    // No file: information only, nothing read.
    gSchedulingWindowHidden = 1;
    EXPECT_FALSE(EnterSchedulingWindow());
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请先新建或打开排课文件！")));
    EXPECT_EQ(gTeacherCount, 0);
    EXPECT_EQ(gSchedulingWindowHidden, 0);
    EXPECT_FALSE(platform::Forms::isLoaded<FrmKb>());

    // No teacher names.
    adjusttest::copyDemoSchool(tempDir.path());
    QFile::remove(gTeacherNamesPath);
    EXPECT_FALSE(EnterSchedulingWindow());
    EXPECT_TRUE(dialogs->saw(QStringLiteral("教师姓名文件未打开或未输入，不能进行这一步操作！")));

    // Conditions without a school name are refused though read.
    adjusttest::copyDemoSchool(tempDir.path());
    adjusttest::readSchool();
    gSchoolFullName.clear();
    EXPECT_FALSE(EnterSchedulingWindow());
    EXPECT_TRUE(dialogs->saw(QStringLiteral("全校条件文件未打开或未输入完成，不能进行这一步操作！")));
    EXPECT_EQ(gConditionsLoaded, 0);

    // No class with complete data: the error, then the class-data window.
    adjusttest::readSchool();
    gNoClassDataComplete = 1;
    gClassesWithDataCount = gTotalClassCount;
    EXPECT_FALSE(EnterSchedulingWindow());
    EXPECT_TRUE(dialogs->saw(QStringLiteral("班级排课数据文件未打开或未输入完成，不能进行这一步操作！")));
    EXPECT_EQ(classDataShown, 1);
    EXPECT_FALSE(platform::Forms::isLoaded<FrmKb>());

    // Hidden: loaded with its timetables built, not shown, the flag cleared.
    adjusttest::readSchool();
    gSchedulingWindowHidden = 1;
    EXPECT_TRUE(EnterSchedulingWindow());
    ASSERT_TRUE(platform::Forms::isLoaded<FrmKb>());
    EXPECT_FALSE(platform::Forms::find<FrmKb>()->isVisible());
    EXPECT_EQ(gSchedulingWindowHidden, 0);
    EXPECT_EQ(schedule::DifferenceFromRebuild(platform::Forms::find<FrmKb>()->store()), QString());
}

TEST_F(FrmKbTest, SaveRewritesTheTimetableFileUnchangedAndCloseReturns)
{
    adjusttest::copyDemoSchool(tempDir.path());
    const QList<QByteArray> before = fileBytes(gTimetablePath).split('\n');
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    QFile::remove(gTimetablePath);
    w->commands().menuEntry(QStringLiteral("MnuBc"))->trigger();
    const QByteArray saved = fileBytes(gTimetablePath);
    // The load marks every class with finished data and a full week scheduled: the file gains those
    // flags and nothing else.
    const QList<QByteArray> lines = saved.split('\n');
    ASSERT_EQ(lines.size(), before.size());
    int changed = 0;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i] != before[i]) {
            ++changed;
            EXPECT_EQ(before[i].trimmed(), QByteArray("0"));
            EXPECT_EQ(lines[i].trimmed(), QByteArray("1"));
        }
    EXPECT_EQ(changed, gTotalClassCount - std::count(before.begin(), before.end(), QByteArray(" 1 \r")));
    QFile::remove(gTimetablePath);
    w->commands().Toolbar1ButtonWidget(QStringLiteral("保存"))->click();
    EXPECT_EQ(fileBytes(gTimetablePath), saved);

    // Closing saves again and empties the teacher timetables, which the next load builds anew.
    w->commands().Toolbar1ButtonWidget(QStringLiteral("关闭"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(platform::Forms::isLoaded<FrmKb>());
    EXPECT_EQ(fileBytes(gTimetablePath), saved);
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_TRUE(gTeacherTimetable(1, 1, 1, 1).isEmpty());
    ASSERT_TRUE(EnterSchedulingWindow());
    EXPECT_EQ(schedule::DifferenceFromRebuild(platform::Forms::find<FrmKb>()->store()), QString());
}

TEST_F(FrmKbTest, HintBoxTogglesItsColourAndEnablingSetsKeepToTheirCommands)
{
    adjusttest::copyDemoSchool(tempDir.path());
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    // The colour the user sees: the hint box's background.
    const auto hintIsPink
        = [w] { return w->boxes().txtTs()->styleSheet().contains(QStringLiteral("#ffc0ff")); };
    const bool pink = hintIsPink();
    w->boxes().Xsts(QStringLiteral("甲"));
    EXPECT_EQ(hintIsPink(), !pink);
    w->boxes().Xsts(QStringLiteral("甲")); // the same hint keeps its colour
    EXPECT_EQ(hintIsPink(), !pink);
    w->boxes().Xsts(QString()); // an empty text is a change
    EXPECT_EQ(hintIsPink(), pink);
    EXPECT_EQ(w->boxes().txtTs()->toPlainText(), QString());

    const bool button14 = w->commands().entryOn(w->commands().Toolbar1Button(14));
    w->commands().Jprpjz();
    for (int i = 9; i <= 13; ++i)
        EXPECT_FALSE(w->commands().entryOn(w->commands().Toolbar1Button(i))) << i;
    w->commands().Jprpyx();
    for (int i = 9; i <= 13; ++i)
        EXPECT_TRUE(w->commands().entryOn(w->commands().Toolbar1Button(i))) << i;
    EXPECT_TRUE(w->commands().entryOn(w->commands().menuEntry(QStringLiteral("MnuLxpk"))));
    EXPECT_EQ(w->commands().entryOn(w->commands().Toolbar1Button(14)), button14);
    // 机排 and 人班 exist, so the set enables them.
    EXPECT_TRUE(w->commands().Toolbar1ButtonWidget(10)->isEnabled());
    EXPECT_TRUE(w->commands().Toolbar1ButtonWidget(11)->isEnabled());
    EXPECT_EQ(w->boxes().HCqls(), 1);

    // A face that only offers entries says so; the undo entries keep their state when undo is disabled.
    w->commands().Toolbar1_ButtonClick(QStringLiteral("删除"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请单击右边的下拉箭头。")));
    QAction* firstUndo = w->commands().Toolbar1ButtonMenu(17)->actions().first();
    firstUndo->setVisible(true);
    w->commands().Cxdkjz();
    EXPECT_TRUE(firstUndo->isVisible());
    EXPECT_FALSE(w->commands().Toolbar1ButtonWidget(17)->isEnabled());
}

TEST_F(FrmKbTest, InterfaceLevelSwitchesLayoutAndIsStored)
{
    adjusttest::copyDemoSchool(tempDir.path());
    gInterfaceLevel = 0;
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    QAction* level = w->commands().menuEntry(QStringLiteral("MnuJm"));
    EXPECT_EQ(level->text(), QStringLiteral("改为高级界面"));
    EXPECT_FALSE(w->commands().Toolbar1ButtonVisible(9));
    EXPECT_TRUE(w->commands().Toolbar1ButtonVisible(10));
    EXPECT_FALSE(w->commands().menu(QStringLiteral("MnuCk"))->menuAction()->isVisible());
    level->trigger();
    EXPECT_EQ(gInterfaceLevel, 1);
    EXPECT_EQ(platform::getSetting(QStringLiteral("r")), QStringLiteral("1"));
    EXPECT_EQ(level->text(), QStringLiteral("改为初级界面"));
    EXPECT_TRUE(w->commands().Toolbar1ButtonVisible(9));
    EXPECT_TRUE(w->commands().menu(QStringLiteral("MnuCk"))->menuAction()->isVisible());
    EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("高级界面")));
    level->trigger();
    EXPECT_EQ(gInterfaceLevel, 0);
    EXPECT_EQ(platform::getSetting(QStringLiteral("r")), QStringLiteral("0"));
}

TEST_F(FrmKbTest, BoxReadersReadTheSelectedItems)
{
    adjusttest::copyDemoSchool(tempDir.path());
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    clickFirstClass(*w);
    w->classBox().lstBj()->clearSelection();
    EXPECT_EQ(w->boxes().HNj(), 0);
    EXPECT_EQ(w->boxes().HBxbjdmjh(), QString());
    w->classBox().lstBj()->item(7)->setSelected(true);
    w->classBox().lstBj()->item(1)->setSelected(true);
    EXPECT_EQ(w->boxes().HNj(), 7);
    EXPECT_EQ(w->boxes().HBj(), 2);
    EXPECT_EQ(w->boxes().HBxbjdmjh(), QStringLiteral("07020802"));
    int nj = 0, bj = 0;
    w->boxes().Bjksnjbj(17, nj, bj);
    EXPECT_EQ(nj * 100 + bj, 906);
    w->teacherBox().lstJs()->clearSelection();
    w->teacherBox().lstJs()->item(11)->setSelected(true);
    w->teacherBox().lstJs()->item(4)->setSelected(true);
    EXPECT_EQ(w->boxes().HJsh(), 5);
    EXPECT_EQ(w->grids().HBjm(), QStringLiteral("初一１班"));
}

TEST_F(FrmKbTest, QuickSchedulingFromTheToolbarFinishesTheClassesAndSavesEach)
{
    adjusttest::copyDemoSchool(tempDir.path(), false);
    gInterfaceLevel = 1; // 快排 belongs to the advanced interface
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    EXPECT_TRUE(w->classBox().optWp()->isChecked());
    EXPECT_EQ(gScheduledClassCount, 0);
    QToolButton* quick = w->commands().Toolbar1ButtonWidget(QStringLiteral("快排"));
    ASSERT_TRUE(quick->isEnabled());
    dialogs->answerYes(); // "您用本方式排课吗？"
    quick->click();
    EXPECT_GT(gScheduledClassCount, 0);
    EXPECT_TRUE(QFile::exists(gTimetablePath));
    EXPECT_EQ(schedule::DifferenceFromRebuild(w->store()), QString());
    // Either every class is finished, or the class that could not be finished is handed to the user.
    if (gScheduledClassCount < gTotalClassCount) {
        EXPECT_EQ(gOperationMode, QStringLiteral("调课"));
        EXPECT_TRUE(w->boxes().mLastWizardTip.startsWith(QStringLiteral("　　该班课表暂时有")))
            << w->boxes().mLastWizardTip.toStdString();
    }
    EXPECT_TRUE(w->classBox().optYp()->text().endsWith(QString::number(gScheduledClassCount)));
    saveScreenshot(*w, QStringLiteral("FrmKb_quick.png"));
}

TEST_F(FrmKbTest, UndoButtonSwapRecordsAndButton14FollowTheCommands)
{
    adjusttest::copyDemoSchool(tempDir.path());
    gInterfaceLevel = 1;
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    schedule::SchedulingSession& s = adjust::kbSession();
    QAction* undo = w->commands().Toolbar1Button(17);
    // After a swap ("撤调") a press keeps the undo and the swap records; after a deletion ("撤删") it resets.
    struct Case {
        const char* face;
        const char* key;
        bool keeps;
        int swapsAfter;
    };
    const Case cases[] = {
        { "撤调", "保存", true, 3 },
        { "撤删", "保存", false, 0 },
        { "撤删", "调课", true, 3 },
        { "撤改", "查统", false, 3 },
    };
    // No class on the class grid, so that "调课" only asks for one and leaves the commands as they are.
    w->grids().title(0)->clear();
    for (const Case& c : cases) {
        undo->setIconText(QString::fromUtf8(c.face));
        w->commands().setEntryOn(undo, true);
        s.mSwapUndoCount = 3;
        w->commands().Toolbar1_ButtonClick(QString::fromUtf8(c.key));
        EXPECT_EQ(undo->iconText(), c.keeps ? QString::fromUtf8(c.face) : QStringLiteral("撤消"))
            << c.face << c.key;
        EXPECT_EQ(w->commands().Toolbar1ButtonWidget(17)->text(), undo->iconText()) << c.face << c.key;
        EXPECT_EQ(w->commands().entryOn(undo), c.keeps) << c.face << c.key;
        EXPECT_EQ(s.mSwapUndoCount, c.swapsAfter) << c.face << c.key;
    }

    // In the swap state a list entry undoes the swap whose description it reads; others run nothing.
    gOperationMode = QStringLiteral("调课");
    s.mSwapRecords[1] = { 2, 1, 2, 2 };
    s.mSwapRecords[2] = { 1, 1, 1, 2 };
    s.mSwapRecords[3] = { 1, 3, 2, 5 };
    EXPECT_EQ(w->commands().swapRecordText(3), QStringLiteral("星期一第3节与星期二第5节"));
    s.mSwapUndoCount = 3;
    s.mSwapUndoPosition = 1;
    w->commands().Toolbar1_ButtonMenuClick(QStringLiteral("星期一第3节与星期二第5节"));
    EXPECT_EQ(s.mSwapUndoPosition, 3);
    w->commands().Toolbar1_ButtonMenuClick(QStringLiteral("星期五第1节与星期五第2节"));
    EXPECT_EQ(s.mSwapUndoPosition, 3);
    EXPECT_EQ(s.mSwapUndoCount, 3);
    w->commands().Toolbar1_ButtonClick(QStringLiteral("撤消"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请单击右边的下拉箭头。")));

    // Button 14 leaves the swap state and shows its other face again.
    w->commands().setButton14Face(true);
    EXPECT_EQ(w->commands().Toolbar1ButtonWidget(14)->text(), QStringLiteral("退调"));
    EXPECT_EQ(w->commands().Toolbar1Button(14)->toolTip(), QStringLiteral("退出调课状态"));
    s.mCurrentGrade = 7;
    s.mCurrentClass = 1;
    w->commands().Toolbar1_ButtonClick(QStringLiteral("不排"));
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_EQ(w->commands().Toolbar1ButtonWidget(14)->text(), QStringLiteral("不排"));
    EXPECT_EQ(s.mSwapUndoCount, 0);
    for (QAction* entry : w->commands().Toolbar1ButtonMenu(17)->actions())
        EXPECT_FALSE(entry->isVisible());

    // The teacher and room deletions learn which box to read (the user declines the teacher deletion's
    // question).
    dialogs->answerNo();
    w->commands().Toolbar1_ButtonMenuClick(QStringLiteral("删除被选班级课表中某些教师的课"));
    EXPECT_EQ(s.mDeleteScope, QStringLiteral("教师"));
    dialogs->answerNo(); // the room clearing asks first; the user declines
    w->commands().Toolbar1_ButtonMenuClick(QStringLiteral("清除全校课表中某些教室的课"));
    EXPECT_EQ(s.mDeleteScope, QStringLiteral("教室"));
}

// Every visible grid and title of the grid area: none overlaps another, none leaves the window.
void expectNoOverlap(const FrmKb& w, const char* what)
{
    QList<QPair<QString, QRect>> shown;
    for (int g = 0; g < FrmKb::kGrids; ++g) {
        if (w.grids().grid(size_t(g))->isVisible())
            shown << qMakePair(QStringLiteral("grid %1").arg(g), w.grids().grid(size_t(g))->geometry());
        if (w.grids().title(size_t(g))->isVisible())
            shown << qMakePair(QStringLiteral("title %1").arg(g), w.grids().title(size_t(g))->geometry());
    }
    ASSERT_GT(shown.size(), 2) << what;
    const QWidget* area = w.grids().grid(0)->parentWidget();
    for (int i = 0; i < shown.size(); ++i) {
        const QRect r = shown[i].second;
        EXPECT_TRUE(QRect(QPoint(0, 0), area->size()).contains(r))
            << what << ": " << shown[i].first.toStdString() << " leaves the window";
        EXPECT_LE(area->mapTo(&w, r.bottomRight()).y(), w.height()) << what;
        // Neighbours may share their one-pixel frame line (the small layout's rows are a line apart).
        for (int j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(r.adjusted(0, 0, -1, -1).intersects(shown[j].second.adjusted(0, 0, -1, -1)))
                << what << ": " << shown[i].first.toStdString() << " overlaps "
                << shown[j].first.toStdString();
    }
}

TEST_F(FrmKbTest, GridsLayOutInBothLayoutsAndOrientationsWithoutOverlapping)
{
    struct Case {
        const char* name;
        double teacherFont;
        int classFont;
        int orientation;
        const char* key;
    };
    const Case cases[] = {
        { "large_rows", 9, 12, 1, "Dz" },
        { "large_columns", 9, 12, 0, "Dz" },
        { "small_rows", 9, 9, 1, "Xz" },
        { "small_columns", 10.5, 10, 0, "Xz" },
        { "large_big", 10.5, 14, 1, "Dz" },
        { "small_big", 12, 12, 0, "Xz" },
    };
    adjusttest::copyDemoSchool(tempDir.path());
    for (const Case& c : cases) {
        gTeacherTimetableFontSize = float(c.teacherFont);
        gClassTimetableFontSize = c.classFont;
        gTimetableOrientation = c.orientation;
        gClassToTeacherWidthRatio = 1;
        ASSERT_TRUE(EnterSchedulingWindow()) << c.name;
        FrmKb* w = platform::Forms::find<FrmKb>();
        clickFirstClass(*w);
        EXPECT_TRUE(adjust::kbSession().mClassGridStyle.startsWith(QString::fromLatin1(c.key))) << c.name;
        if (QString::fromLatin1(c.key) == u"Dz") {
            EXPECT_EQ(gClassToTeacherWidthRatio, 2) << c.name; // raised for the large layout
            EXPECT_GE(w->grids().gridRows(), 2);
        }
        // The class's teachers fill the first small grids, each under its title.
        EXPECT_TRUE(w->grids().grid(1)->isVisible()) << c.name;
        EXPECT_FALSE(w->grids().title(1)->text().isEmpty()) << c.name;
        EXPECT_EQ(w->grids().grid(0)->textMatrix(0, 0), QStringLiteral("长")) << c.name;
        expectNoOverlap(*w, c.name);
        saveScreenshot(*w, QStringLiteral("FrmKb_layout_%1.png").arg(QString::fromLatin1(c.name)));
        // Corner texts survive a layout.
        w->grids().grid(2)->setTextMatrix(0, 0, QStringLiteral("角"));
        w->grids().Pdbbz();
        EXPECT_EQ(w->grids().grid(2)->textMatrix(0, 0), QStringLiteral("角")) << c.name;
        platform::Forms::unload<FrmKb>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        adjust::kbSession() = {};
    }
}

} // namespace

TEST_F(FrmKbTest, LoadAgainOnTheLiveWindowGivesTheSameAndTheClassFrameKeepsTheBoxState)
{
    adjusttest::copyDemoSchool(tempDir.path());
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    w->CmdTC_Click();
    EXPECT_EQ(w->teacherBox().lstJs()->count(), 45);
    EXPECT_EQ(schedule::DifferenceFromRebuild(w->store()), QString());
    EXPECT_EQ(gSchedulingWindowHidden, 0);
    // The parking places switch the class frame; the class box inside keeps its own state.
    w->boxes().enableClassBox(false);
    w->boxes().enableClassFrame(false);
    EXPECT_FALSE(w->classBox().fraBj()->isEnabled());
    w->boxes().enableClassFrame(true);
    EXPECT_TRUE(w->classBox().fraBj()->isEnabled());
    EXPECT_FALSE(w->classBox().lstBj()->isEnabled());
    w->boxes().enableClassBox(true);
    EXPECT_TRUE(w->classBox().lstBj()->isEnabled());
}
