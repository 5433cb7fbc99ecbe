// The class-data window on the demonstration school, as the user meets it: opened from the main menu,
// its classes, statistics and loads, the row commands through their menu entries, the save, the close,
// the class-number exchange and the worksheet template.
#include "BjszWindowTest.h"

#include "core/ClassDataReader.h"
#include "core/ClassDataWriter.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/FileOpener.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/gui/Colors.h"
#include "platform/gui/FontNames.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsWindow.h"
#include "setup/classdata/ClassTemplate.h"
#include "setup/gui/FrmBjsz.h"
#include "shell/gui/FrmPkb.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

using namespace Module1;

namespace {

using FrmBjszTest = setuptest::BjszWindowTest;

TEST_F(FrmBjszTest, OpensFromTheMainMenuWithEveryClassAndTheLoads)
{
    loadDemo(true);
    FrmBjsz& w = openFromMainMenu();
    // The caption names the version, the school and the file.
    EXPECT_EQ(w.windowTitle(),
        QStringLiteral("Kelvora") + gVersionText + QStringLiteral("版 班级排课数据模块 ")
            + platform::TrimRight(gSchoolShortName) + QStringLiteral(" 文件名：") + gClassDataPath);
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("_Bjsz.txt")));
    EXPECT_EQ(gOperationMode, QStringLiteral("班级设置"));
    // Row 0 is the heading, so 18 classes make 19 rows.
    ASSERT_EQ(w.MSFGBj->rows(), gTotalClassCount + 1);
    EXPECT_EQ(gTotalClassCount, 18);
    for (int r = 1; r <= gTotalClassCount; ++r) {
        const auto c = setuptest::DemoClass(r - 1);
        // The class code is two digits of grade followed by two of class: grade 7, class 1 reads
        // 0701.
        EXPECT_EQ(w.MSFGBj->textMatrix(r, 0), NumberZeroPadded(2, c.grade) + NumberZeroPadded(2, c.cls));
        // The colour of column 2 carries the completeness flag: the ordinary window colour when it
        // is 1, the incomplete colour otherwise.
        EXPECT_EQ(w.MSFGBj->cellBackColor(r, 2),
            gClassDataFinished(c.grade, c.cls) == 1 ? platform::kSysWindow : kIncompleteClassColor);
    }
    // The first class's rows, its complete statistics, every teacher's load.
    const auto first = setuptest::DemoClass(0);
    EXPECT_TRUE(w.FraBjsz->title().endsWith(QStringLiteral("班的排课数据"))
        || w.FraBjsz->title().contains(QStringLiteral("班的排课数据")));
    // Holds without any class being chosen first, so opening the window already selects the first
    // one.
    EXPECT_EQ(w.Hbzbjks(), gClassCourseCount(first.grade, first.cls));
    EXPECT_EQ(
        w.MSFGBjsz->textMatrix(1, 0), setup::CourseCellText(gClassCourseData(1, 1, first.grade, first.cls)));
    EXPECT_EQ(w.MSFGTjjs->textMatrix(1, 1), QStringLiteral("40"));
    // Row 5 counts the periods still missing. A complete class has 0 on green; the row-command
    // test below shows the red case.
    EXPECT_EQ(w.MSFGTjjs->textMatrix(5, 1), QStringLiteral("0"));
    EXPECT_EQ(w.MSFGTjjs->cellBackColor(5, 1), kStatisticsGreen);
    // Teacher t stands in grid row t + 1, and a load of zero is an empty cell, not "0". Teacher 3
    // with 12 lessons gives "12" in row 4.
    for (int t = 1; t <= gTeacherCount; ++t)
        EXPECT_EQ(w.MSFGJs->textMatrix(t + 1, 2),
            gTeacherLessonCount[t] > 0 ? NumberText(gTeacherLessonCount[t]) : QString());
    // The demonstration data may hold no rooms, and then there is no room row to read.
    if (gRoomCount > 0) {
        EXPECT_EQ(w.MSFGJshi->textMatrix(2, 3),
            gRoomLessonCount[1] > 0 ? NumberText(gRoomLessonCount[1]) : QString());
    }
    EXPECT_TRUE(w.commands->MnuXb->isEnabled());

    w.show();
    saveScreenshot(w, QStringLiteral("FrmBjsz.png"));
    w.OptSrfs[2]->setChecked(true);
    saveScreenshot(w, QStringLiteral("FrmBjsz_sheet.png"));
}

TEST_F(FrmBjszTest, SaveWritesTheReaderBytesAndCloseSavesAgain)
{
    loadDemo(true);
    const QByteArray before = bytesOf(gClassDataPath);
    FrmBjsz& w = openFromMainMenu();
    // With the file gone, the bytes found after the command can only come from this save.
    // Comparing them with the earlier bytes shows that loading and saving lose nothing.
    ASSERT_TRUE(QFile::remove(gClassDataPath));
    w.commands->MnuBc->trigger();
    EXPECT_EQ(bytesOf(gClassDataPath), before);

    // Without the saving permission: nothing written, nothing said.
    ASSERT_TRUE(QFile::remove(gClassDataPath));
    // State 0 withholds the saving permission. The file was removed again just before, so its
    // continued absence shows that the command wrote nothing.
    gUsagePasswordState = 0;
    dialogs->prompts.clear();
    w.commands->MnuBc->trigger();
    EXPECT_FALSE(QFile::exists(gClassDataPath));
    EXPECT_TRUE(dialogs->prompts.empty());

    // Gives the permission back while the file is still missing, so the file that exists after
    // closing must have been written by the close itself.
    gUsagePasswordState = 2;
    w.commands->MnuZcd->trigger();
    // No event loop runs in the test, so a deletion put off with deleteLater would stay queued and
    // the window would still count as loaded. This call carries it out now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(platform::Forms::isLoaded<FrmBjsz>());
    EXPECT_EQ(bytesOf(gClassDataPath), before);
    // Nothing changed, so no backup was made.
    EXPECT_FALSE(QDir(gFileFolder)
                     .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                     .join(',')
                     .contains(QStringLiteral("备份")));
}

TEST_F(FrmBjszTest, RowCommandsThroughTheirMenuEntries)
{
    loadDemo(true);
    FrmBjsz& w = openFromMainMenu();
    int closed = 0;
    // The counter stands in for closing the scheduling window, so the test can see that deleting a
    // row asks for it exactly once.
    FrmBjsz::commitHooks().closeSchedulingWindow = [&closed] { ++closed; };
    const auto first = setuptest::DemoClass(0);
    const auto second = setuptest::DemoClass(1);
    const int rows = gClassCourseCount(first.grade, first.cls);

    // Delete the second row (F9): the class turns orange, its statistics say what is missing.
    chooseClass(w, 1);
    // Course and periods are read before the deletion, because afterwards row 2 no longer holds
    // them.
    const int deletedCourse = gClassCourseData(2, 1, first.grade, first.cls);
    const int periods = gClassCourseData(2, 3, first.grade, first.cls);
    w.MSFGBjsz->setRow(2);
    w.MSFGBjsz->setCol(0);
    // Runs the click handler directly after placing the current cell, as a click on that row
    // would.
    w.MSFGBjsz_Click();
    EXPECT_EQ(w.commands->Mnusc->shortcut(), QKeySequence(QStringLiteral("F9")));
    w.commands->Mnusc->trigger();
    EXPECT_EQ(gClassCourseCount(first.grade, first.cls), rows - 1);
    EXPECT_EQ(w.MSFGBj->cellBackColor(1, 2), kIncompleteClassColor);
    // The class was complete, so what is missing now is exactly the deleted row's periods:
    // deleting a row of 5 puts 5 here, on red.
    EXPECT_EQ(w.MSFGTjjs->textMatrix(5, 1), NumberText(periods));
    EXPECT_EQ(w.MSFGTjjs->cellBackColor(5, 1), kStatisticsRed);
    EXPECT_EQ(closed, 1);
    // Its lessons left the class's timetable, and the file.
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            EXPECT_FALSE(gClassTimetable(1, d, p, first.grade, first.cls)
                             .startsWith(NumberZeroPadded(3, deletedCourse)));
    EXPECT_EQ(loadsInMemory(), loadsReadBack());

    // Move the first row down (F8) and back up (F7).
    const int a = gClassCourseData(1, 1, first.grade, first.cls);
    const int b = gClassCourseData(2, 1, first.grade, first.cls);
    w.MSFGBjsz->setRow(1);
    w.commands->MnuXy->trigger();
    EXPECT_EQ(gClassCourseData(1, 1, first.grade, first.cls), b);
    EXPECT_EQ(gClassCourseData(2, 1, first.grade, first.cls), a);
    // The row moved down is now the second. Selecting it explicitly keeps the test independent of
    // whether the selection follows a moved row.
    w.MSFGBjsz->setRow(2);
    w.commands->MnuSy->trigger();
    EXPECT_EQ(gClassCourseData(1, 1, first.grade, first.cls), a);

    // Copy the second class (F2) and paste it over the first (F3): the first is complete again.
    chooseClass(w, 2);
    w.commands->MnuFz->trigger();
    EXPECT_TRUE(w.commands->MnuZt->isEnabled());
    // Choosing another class between copy and paste shows that the copied rows outlive the change
    // of selection.
    chooseClass(w, 1);
    w.commands->MnuZt->trigger();
    EXPECT_EQ(gClassCourseCount(first.grade, first.cls), gClassCourseCount(second.grade, second.cls));
    EXPECT_EQ(w.MSFGBj->cellBackColor(1, 2), platform::kSysWindow);
    EXPECT_EQ(gClassDataFinished(first.grade, first.cls), 1);
    EXPECT_EQ(loadsInMemory(), loadsReadBack());

    // Clear (F4) after the question.
    dialogs->answerYes();
    w.commands->MnuQc->trigger();
    EXPECT_EQ(gClassCourseCount(first.grade, first.cls), 0);
    EXPECT_EQ(w.MSFGBj->cellBackColor(1, 2), kIncompleteClassColor);
    EXPECT_EQ(loadsInMemory(), loadsReadBack());
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

TEST_F(FrmBjszTest, NextStepRefusesWhileNoClassIsComplete)
{
    loadDemo(false);
    // Both the flags and the count of complete classes are reset, and then saved, because opening
    // the window reads the file again and would undo a change made in memory only.
    for (const auto& [g, l] : setup::ClassesInOrder())
        gClassDataFinished(g, l) = 0;
    gClassesWithDataCount = 0;
    ASSERT_TRUE(SaveClassDataFile());
    int entered = 0;
    // Counts attempts to go on to scheduling, which has to stay at zero here.
    windows::mainMenuWindows().enterSchedulingWindow = [&entered] { ++entered; };
    FrmBjsz& w = openFromMainMenu();
    // The grey command says what it waits for.
    EXPECT_FALSE(w.commands->MnuXb->isEnabled());
    ASSERT_NE(w.commands->Toolbar1Button(QStringLiteral("下步")), nullptr);
    EXPECT_TRUE(w.commands->Toolbar1Button(QStringLiteral("下步"))
                    ->toolTip()
                    .contains(QStringLiteral("至少要有一个班级的排课数据输入完整")));
    // The handler is called directly because triggering a disabled action does nothing. It has to
    // refuse on its own account as well, with a message.
    w.MnuXb_Click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("班级排课数据文件未打开或未输入完成，不能进行这一步操作！")));
    EXPECT_EQ(entered, 0);
    EXPECT_TRUE(platform::Forms::isLoaded<FrmBjsz>());
}

TEST_F(FrmBjszTest, TheClassNumberExchangeSwapsTwoClassesAndLeavesOnlyTheNextStep)
{
    loadDemo(false);
    const auto a = setuptest::DemoClass(0);
    const auto b = setuptest::DemoClass(1);
    // A joint-teaching record of the first class and different rows in the two.
    gJointTeachingCount = 1;
    // The first index picks the field and the second the record: grade, class and course come
    // first, so the single record points at the first class's first course.
    gJointTeaching.redim({ { 1, 4 }, { 1, 1 } });
    gJointTeaching(1, 1) = a.grade;
    gJointTeaching(2, 1) = a.cls;
    gJointTeaching(3, 1) = gClassCourseData(1, 1, a.grade, a.cls);
    gJointTeaching(4, 1) = 40;
    // Moves one period from the first row to the second: 6 and 4 become 5 and 5. The class's total
    // stays the same, but its rows now differ from the other class's, so an exchange that did
    // nothing would be noticed.
    gClassCourseData(1, 3, a.grade, a.cls) -= 1;
    gClassCourseData(2, 3, a.grade, a.cls) += 1;
    ASSERT_TRUE(SaveClassDataFile());
    // Reloading makes the two snapshots below hold the rows as the file gives them, which is the
    // form they are compared with after the exchange.
    LoadClassData();
    const auto rowsA = setup::RowsOfClass(a.grade, a.cls);
    const auto rowsB = setup::RowsOfClass(b.grade, b.cls);

    // The pair picked and confirmed in the conditions window.
    gClassSwapMode = 1;
    gClassSwapGrades[0] = a.grade;
    gClassSwapClasses[0] = a.cls;
    gClassSwapClasses[1] = b.cls;
    setup::conditionsWindowState().mSwapListsExchanged = 1;
    int entered = 0;
    windows::mainMenuWindows().enterSchedulingWindow = [&entered] { ++entered; };
    // Opening is enough to carry out the exchange; no command is triggered before the checks that
    // follow.
    FrmBjsz& w = openFromMainMenu();
    // The joint-teaching record moves with the rows it refers to, so its class number changes from
    // the first class to the second.
    EXPECT_EQ(gJointTeaching(2, 1), b.cls);
    EXPECT_EQ(setup::RowsOfClass(b.grade, b.cls), rowsA);
    EXPECT_EQ(setup::RowsOfClass(a.grade, a.cls), rowsB);
    // After the exchange the editing commands are closed and only the next step is left open.
    EXPECT_FALSE(w.commands->MnuBc->isEnabled());
    EXPECT_FALSE(w.commands->Mnusc->isEnabled());
    EXPECT_FALSE(w.commands->MnuSb->isEnabled());
    EXPECT_TRUE(w.commands->MnuXb->isEnabled());
    // The backup of the file before the exchange.
    bool backup = false;
    // Searches each folder beside the file for a part of the backup's name, so the test does not
    // depend on how the folder itself is called.
    for (const QString& dir : QDir(gFileFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QString& f : QDir(gFileFolder + dir).entryList(QDir::Files))
            backup = backup || f.contains(QStringLiteral("交换班号前自动"));
    EXPECT_TRUE(backup);

    w.commands->MnuXb->trigger();
    // Completes the window's deletion before the file is read again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(entered, 1);
    // Replaces the data in memory with the file's, so the final comparison shows that the exchange
    // was saved and not just displayed.
    LoadClassData();
    EXPECT_EQ(setup::RowsOfClass(b.grade, b.cls), rowsA);
}

TEST_F(FrmBjszTest, CapacityWarningsComeOnceAfterASave)
{
    loadDemo(false);
    const int course = 1;
    const auto first = setuptest::DemoClass(0);
    FrmBjsz& w = platform::Forms::get<FrmBjsz>();
    // The load read the file again: put the need back.
    gCourseRuleTable(5, 0) = QStringLiteral("1");
    gCourseRuleTable(5, 1) = PadToNineChars(platform::Trim(gCourseNames[course]));
    gCourseRuleN(5, 1) = 1;
    gCoursePeriodMask[course] = QStringLiteral("11111100000000000000");
    // Removes this course's periods from every class of the grade, so that the grade's whole need
    // is the 32 set just below, whatever the demonstration data held.
    for (int l = 1; l <= gClassesPerGrade[first.grade]; ++l)
        for (int i = 1; i <= gClassCourseCount(first.grade, l); ++i)
            if (gClassCourseData(i, 1, first.grade, l) == course)
                gClassCourseData(i, 3, first.grade, l) = 0;
    gClassCourseData(1, 1, first.grade, 1) = course;
    // 32 periods in one class are meant to exceed what the mask above leaves, which brings up the
    // warning for the whole grade.
    gClassCourseData(1, 3, first.grade, 1) = 32;
    dialogs->prompts.clear();
    w.commands->MnuBc->trigger();
    ASSERT_EQ(int(dialogs->prompts.size()), 1);
    EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("全年级需要排的节数大于可提供的节数")));
    // The prompts are deliberately not cleared before this second save: a count that stays at 1
    // means the unchanged warning was held back.
    w.commands->MnuBc->trigger();
    EXPECT_EQ(int(dialogs->prompts.size()), 1) << "the same list is not shown again";
}

TEST_F(FrmBjszTest, TheTemplateCommandWritesTheWorkbookBesideTheSchedulingFile)
{
    loadDemo(false);
    QString opened;
    // The lambda writes to a local variable, so the former opener has to be put back before the
    // test returns.
    const platform::FileOpener before = platform::setFileOpener([&opened](const QString& p) {
        opened = p;
        return true;
    });
    FrmBjsz& w = openFromMainMenu();
    // The template controls belong to the third input mode, which is selected before they are
    // used.
    w.OptSrfs[2]->setChecked(true);
    for (int variant : { 0, 1 }) {
        SCOPED_TRACE(variant);
        w.worksheet->OptYbsy[size_t(variant)]->setChecked(true);
        EXPECT_FALSE(w.worksheet->LblSm->text().isEmpty());
        // Cleared on each pass, so that the second variant cannot pass on the path left by the
        // first.
        opened.clear();
        dialogs->prompts.clear();
        w.worksheet->CmdScyb->click();
        ASSERT_FALSE(opened.isEmpty());
        EXPECT_TRUE(opened.startsWith(gFileFolder));
        EXPECT_EQ(w.worksheet->ProgressBar1->value(), 100);
        ASSERT_EQ(int(dialogs->prompts.size()), 1);
        // The message shows the path with the platform's separators while `opened` may use forward
        // slashes, so it is converted before the search.
        EXPECT_TRUE(dialogs->prompts[0].text.contains(QDir::toNativeSeparators(opened)));
        const auto book = platform::readXlsx(opened);
        ASSERT_TRUE(book);
        EXPECT_EQ(book->sheet(1).name(),
            variant == 0 ? QStringLiteral("班级数据表") : QStringLiteral("各班各科任课教师表"));
        // The class rows begin at sheet row 5 with the first class's four-digit code; with 7 as
        // the first grade this is 0701.
        EXPECT_EQ(book->sheet(1).text(5, 1), NumberZeroPadded(2, gFirstGrade) + QStringLiteral("01"));
    }
    platform::setFileOpener(before);
}

} // namespace

namespace {

TEST_F(FrmBjszTest, TheCourseLimitQuestionAndNoWritesNothing)
{
    loadDemo(false);
    int opened = 0;
    const platform::FileOpener before = platform::setFileOpener([&opened](const QString&) {
        ++opened;
        return true;
    });
    FrmBjsz& w = openFromMainMenu();
    w.OptSrfs[2]->setChecked(true);
    // The count is raised to as much as 254 below, so the name array has to reach that far first.
    // Existing names are preserved, and filling starts at gCourseCount, the first number after the
    // real courses, which count from 0.
    gCourseNames.redimPreserve({ { 0, 300 } });
    for (int c = gCourseCount; c <= 300; ++c)
        gCourseNames[c] = QStringLiteral("课程") + QString::number(c);
    // Each pair straddles a limit: variant 0 accepts 126 courses and asks at 127, variant 1
    // accepts 253 and asks at 254.
    const struct {
        int variant;
        int courses;
        bool asked;
    } cases[] = { { 0, 126, false }, { 0, 127, true }, { 1, 253, false }, { 1, 254, true } };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.courses);
        gCourseCount = k.courses;
        w.worksheet->OptYbsy[size_t(k.variant)]->setChecked(true);
        dialogs->prompts.clear();
        opened = 0;
        // An answer is queued only where a question is expected.
        if (k.asked)
            dialogs->answerNo();
        w.worksheet->CmdScyb->click();
        if (k.asked) {
            ASSERT_EQ(int(dialogs->prompts.size()), 1);
            EXPECT_TRUE(dialogs->prompts[0].text.contains(
                QStringLiteral("贵校的课程数为") + QString::number(k.courses)));
            EXPECT_EQ(opened, 0) << "No writes no file";
        } else {
            EXPECT_EQ(opened, 1);
        }
    }
    // The opener refers to the local counter and must not outlast it.
    platform::setFileOpener(before);
}

TEST_F(FrmBjszTest, TheCourseQuickFind)
{
    loadDemo(false);
    FrmBjsz& w = openFromMainMenu();
    // The unfiltered list starts with the entry for number 000, which the filter below is expected
    // to drop.
    ASSERT_EQ(w.LstKc->item(0)->text(), QStringLiteral("000空课"));
    const QString name = platform::Trim(gCourseNames[2]);
    w.TxtKckz->setText(name.left(1));
    ASSERT_GE(w.LstKc->count(), 1);
    for (int i = 0; i < w.LstKc->count(); ++i) {
        EXPECT_NE(w.LstKc->item(i)->text(), QStringLiteral("000空课"));
        // mid(3) skips the three-digit number, so the match has to lie in the name itself.
        EXPECT_TRUE(w.LstKc->item(i)->text().mid(3).contains(name.left(1)));
    }
    w.TxtKckz->setText(QString());
    // Emptying the search box brings back the whole list, entry 000 included, so the item count
    // equals gCourseCount.
    ASSERT_EQ(w.LstKc->count(), gCourseCount);
    // Item i carries number i, so the list is back in number order: item 7 starts with 007.
    for (int i = 0; i < w.LstKc->count(); ++i)
        EXPECT_TRUE(w.LstKc->item(i)->text().startsWith(NumberZeroPadded(3, i)));
    EXPECT_TRUE(w.OptDmkc->isChecked());
}

} // namespace
