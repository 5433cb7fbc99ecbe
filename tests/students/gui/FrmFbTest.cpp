// The student placement window: opened from the main menu, its mode options, its boxes, step 1's two
// tables saved and read back, and the print-format settings it reads and writes.
#include "../StudentsTest.h"

#include "core/Model.h"
#include "output/state/PrintFormatSettings.h"
#include "platform/TextFile.h"
#include "platform/Workbook.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "shell/gui/FrmPkb.h"
#include "students/gui/FrmFb.h"
#include "students/gui/StudentWindows.h"
#include "windows/MainMenuWindows.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

using namespace Module1;
using output::printSetting;

namespace {

// A file that cannot be opened reads as an empty array.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opens the window through the main window's menu entry, so registration, interface level and
// operation mode take part as they do in the program.
class FrmFbTest : public studentstest::StudentsTest {
protected:
    void SetUp() override
    {
        StudentsTest::SetUp();
        // Needed before each test, because the base TearDown empties the table of main menu
        // windows.
        students::registerStudentWindows();
    }

    // Opens the window as the main menu does, in the advanced level.
    FrmFb& openFromMainMenu()
    {
        // Set before the main window is fetched, so that its entries are built for this level.
        gInterfaceLevel = 1;
        FrmPkb& main = platform::Forms::get<FrmPkb>();
        // Cleared so that the notice checked below must come from this opening.
        dialogs->prompts.clear();
        main.MnuFb->trigger();
        EXPECT_TRUE(dialogs->saw(QStringLiteral("本功能为试用功能。")));
        EXPECT_EQ(gOperationMode, QStringLiteral("分班"));
        FrmFb* w = platform::Forms::find<FrmFb>();
        EXPECT_TRUE(w && w->isVisible());
        return *w;
    }

    static QStringList headings(const platform::TimetableGrid& grid)
    {
        QStringList h;
        for (int c = 0; c < grid.cols(); ++c)
            h << grid.textMatrix(0, c);
        return h;
    }

    // Writes the header and then one line for each pair of k from 0 to 30 and f from 1 to fields;
    // 60 fields give 31 * 60 = 1860 lines such as " 5 , 60 ,旧值".
    void writeSettingsFile(const QString& header, int fields, const QString& value)
    {
        platform::GbkTextWriter w;
        w.writeLine(header);
        for (int k = 0; k <= 30; ++k)
            for (int f = 1; f <= fields; ++f)
                w.writeLine(QStringLiteral(" %1 , %2 ,%3").arg(k).arg(f).arg(value));
        ASSERT_TRUE(w.commit(output::printSettingsFilePath()).ok);
    }
};

TEST_F(FrmFbTest, MainMenuEntryAndToolbarButtonExistOnceTheWindowIsRegistered)
{
    // Takes back what SetUp registered, so that the main window is first built without a placement
    // window to show.
    windows::mainMenuWindows().showPlacementWindow = nullptr;
    gInterfaceLevel = 1;
    FrmPkb& main = platform::Forms::get<FrmPkb>();
    EXPECT_FALSE(main.MnuFb->isEnabled());
    EXPECT_FALSE(main.Toolbar1Button(QStringLiteral("分班"))->isEnabled());
    students::registerStudentWindows();
    // The main window already exists when the registration comes, so it is told to look at the
    // entries again.
    main.refreshEntries();
    EXPECT_TRUE(main.MnuFb->isEnabled());
    EXPECT_TRUE(main.Toolbar1Button(QStringLiteral("分班"))->isEnabled());
    main.Toolbar1Button(QStringLiteral("分班"))->trigger();
    ASSERT_TRUE(platform::Forms::isLoaded<FrmFb>());
    // Unloads the main window too, so the menu route below starts from nothing, as the toolbar
    // route did.
    unloadAllWindows();
    FrmFb& w = openFromMainMenu();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Kelvora29.95版 学生分班"));
    // A new window starts in mode 3, with step 1 disabled while the counts are missing and the key
    // class frame disabled outside mode 4.
    EXPECT_TRUE(w.OptFbfs[3]->isChecked());
    EXPECT_EQ(w.values.mPlacementMode, 3);
    EXPECT_FALSE(w.CmdCsnjxsb->isEnabled());
    EXPECT_FALSE(w.FraZdb->isEnabled());
}

TEST_F(FrmFbTest, ModeOptionsShapeTheGridAndShowTheirFrames)
{
    struct Case {
        int mode;
        QStringList headings;
        bool keyFrameShown, keyFrameEnabled, genders, requirement;
    };
    // The key class frame is visible from mode 2 on but enabled in mode 4 alone. Mode 4 also shows
    // the gender totals beside the grid, although its grid has no gender columns.
    const Case cases[] = {
        { 0, { "班级", "人数" }, false, false, false, false },
        { 1, { "班级", "人数", "男", "女" }, false, false, true, false },
        { 2, { "班级", "人数", "均  分" }, true, false, false, true },
        { 3, { "班级", "人数", "男", "女", "均  分" }, true, false, true, true },
        { 4, { "班级", "人数", "均  分", "重点" }, true, true, true, true },
    };
    FrmFb& w = openFromMainMenu();
    for (const Case& c : cases) {
        // A radio button that is already checked sends no signal, and mode 3 is checked at the
        // start. Choosing another option first makes the next line a real change; mode 0 goes by
        // way of mode 1.
        w.OptFbfs[c.mode == 0 ? 1 : 0]->setChecked(true);
        w.OptFbfs[c.mode]->setChecked(true);
        EXPECT_EQ(w.values.mPlacementMode, c.mode);
        EXPECT_EQ(headings(*w.MSFGBjxss), c.headings) << c.mode;
        // isVisibleTo asks whether the frame would show whenever the window does, so the window's
        // own state plays no part.
        EXPECT_EQ(w.FraZdb->isVisibleTo(&w), c.keyFrameShown) << c.mode;
        EXPECT_EQ(w.FraZdb->isEnabled(), c.keyFrameEnabled) << c.mode;
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(w.Label5[i]->isVisibleTo(&w), c.genders) << c.mode;
            EXPECT_EQ(w.LblNjxss[i]->isVisibleTo(&w), c.genders) << c.mode;
        }
        EXPECT_EQ(w.Frame1->isVisibleTo(&w), c.requirement) << c.mode;
        EXPECT_EQ(w.Label3->text().isEmpty(), !c.requirement) << c.mode;
        EXPECT_EQ(w.Frame1->title().contains(QStringLiteral("重点班")), c.mode == 4) << c.mode;
    }
    saveScreenshot(w, QStringLiteral("FrmFb_mode4.png"));
    w.OptFbfs[3]->setChecked(true);
    saveScreenshot(w, QStringLiteral("FrmFb_mode3.png"));
}

TEST_F(FrmFbTest, OptionsSetTheirValuesAndLabels)
{
    FrmFb& w = openFromMainMenu();
    // Level 2 means averages with one decimal and level 0 whole numbers; the label has to follow
    // the option.
    w.OptJfzdzxcz[2]->setChecked(true);
    EXPECT_EQ(w.values.mToleranceLevel, 2);
    EXPECT_EQ(w.LblJfzsxs->text(), QStringLiteral("均分为一位小数"));
    w.OptJfzdzxcz[0]->setChecked(true);
    EXPECT_EQ(w.LblJfzsxs->text(), QStringLiteral("均分为整数"));
    w.OptSswr[1]->setChecked(true);
    EXPECT_EQ(w.values.mRoundAfterDifference, 1);
    // The same box takes two meanings: with option 1 it is the lowest score of the key classes,
    // with option 0 the students in each of them.
    w.OptDrsdfs[1]->setChecked(true);
    EXPECT_EQ(w.LblDrsdfs->text(), QStringLiteral("重点班的最低分"));
    // The box passes its text on to the values only while this flag is on.
    gUserEventsEnabled = true;
    w.TxtDrsdfs->setText(QStringLiteral("520"));
    EXPECT_EQ(w.values.mKeyMinimumScore, 520);
    w.OptDrsdfs[0]->setChecked(true);
    EXPECT_EQ(w.LblDrsdfs->text(), QStringLiteral("每个重点班的人数"));
    w.values.mKeyClassCount = 2;
    w.TxtDrsdfs->setText(QStringLiteral("45"));
    // The value kept is the total over the key classes: 2 classes of 45 students make 90.
    EXPECT_EQ(w.values.mKeyCounts[0], 90);
    // With the flag off the new text is ignored; otherwise the total would have become 2 * 50 =
    // 100.
    gUserEventsEnabled = false;
    w.TxtDrsdfs->setText(QStringLiteral("50"));
    EXPECT_EQ(w.values.mKeyCounts[0], 90);
}

TEST_F(FrmFbTest, StepOneBecomesAvailableWithClassesAndStudentsAndStaysSo)
{
    FrmFb& w = openFromMainMenu();
    // Zero classes do not enable step 1, yet the student count typed next is stored all the same.
    w.TxtNjbs->setText(QStringLiteral("0"));
    w.TxtNjxss->setText(QStringLiteral("600"));
    EXPECT_FALSE(w.CmdCsnjxsb->isEnabled());
    EXPECT_EQ(w.values.mGradeCounts[0], 600);
    w.TxtNjbs->setText(QStringLiteral("12"));
    EXPECT_TRUE(w.CmdCsnjxsb->isEnabled());
    EXPECT_EQ(w.values.mClassCount, 12);
    // An emptied box counts as 0 classes, but the button, once enabled, is not disabled again.
    w.TxtNjbs->clear();
    EXPECT_TRUE(w.CmdCsnjxsb->isEnabled());
    EXPECT_EQ(w.values.mClassCount, 0);
}

TEST_F(FrmFbTest, StepOneSavesTheBlankTableAndOpensIt)
{
    FrmFb& w = openFromMainMenu();
    w.TxtFbnjm->setText(QStringLiteral("高一"));
    w.TxtNjbs->setText(QStringLiteral("12"));
    w.TxtNjxss->setText(QStringLiteral("600"));
    w.CmdCsnjxsb->click();
    ASSERT_EQ(openedFiles.size(), 1);
    EXPECT_TRUE(openedFiles.first().startsWith(tempDir.path() + QStringLiteral("/高一年级学生表_")));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("年级学生表已经产生")));
    EXPECT_EQ(w.ProgressBar1->value(), 100);
    EXPECT_EQ(w.lblJd->text(), QStringLiteral("正在产生年级学生表"));
    const auto book = readBack(openedFiles.first());
    ASSERT_TRUE(book);
    // Cell (3, 2) holds the number of classes. Students are numbered in column 1 from row 5, so
    // number 600 stands in row 604.
    EXPECT_EQ(book->sheet(1).value(3, 2).number, 12);
    EXPECT_EQ(book->sheet(1).value(604, 1).number, 600);
    // The busy counter must be back at zero when the export has ended.
    EXPECT_EQ(gExcelBusy, 0);
}

TEST_F(FrmFbTest, SimulatedTableAsksFourQuestionsAndACancelWritesNothing)
{
    FrmFb& w = openFromMainMenu();
    for (const char* a : { "300", "600" })
        dialogs->answerInput(QString::fromUtf8(a));
    // A null string is a cancelled input box. It answers the third question, so the fourth must
    // not be asked at all.
    dialogs->answerInput(QString());
    w.CmdCsmnb->click();
    EXPECT_TRUE(dialogs->allAnswersUsed());
    EXPECT_TRUE(openedFiles.isEmpty());
    EXPECT_TRUE(dialogs->saw(QStringLiteral("没有产生模拟年级学生表")));

    // All four questions come again in the same window, so the cancelled run has left no counts
    // behind that would shorten them.
    for (const char* a : { "400", "500", "3", "45" })
        dialogs->answerInput(QString::fromUtf8(a));
    w.CmdCsmnb->click();
    ASSERT_EQ(openedFiles.size(), 1);
    EXPECT_EQ(w.values.mClassCount, 3);
    EXPECT_EQ(w.values.mGradeCounts[0], 45);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("模拟年级学生表已经产生")));
    const auto book = readBack(openedFiles.first());
    ASSERT_TRUE(book);
    const platform::Worksheet& s = book->sheet(1);
    EXPECT_EQ(s.value(3, 2).number, 3);
    EXPECT_EQ(s.value(3, 6).number, 45);
    // 45 students end in row 45 + 4 = 49, and row 50 must be empty.
    EXPECT_EQ(s.value(49, 1).number, 45);
    EXPECT_TRUE(s.isEmpty(50, 1));
    // The last student's score has to lie within the two limits typed, both included.
    EXPECT_GE(s.value(49, 7).number, 400);
    EXPECT_LE(s.value(49, 7).number, 500);
}

TEST_F(FrmFbTest, SimulatedTableTakesTheCountsAndGradeTypedAndNamesTheStepThreeButton)
{
    FrmFb& w = openFromMainMenu();
    w.TxtFbnjm->setText(QStringLiteral("初一"));
    w.TxtNjbs->setText(QStringLiteral("4"));
    w.TxtNjxss->setText(QStringLiteral("120"));
    // Only the score range is asked.
    for (const char* a : { "350", "650" })
        dialogs->answerInput(QString::fromUtf8(a));
    // Two answers are queued for two questions; the class and student counts are taken from the
    // boxes, so asking for them would be a failure.
    w.CmdCsmnb->click();
    EXPECT_TRUE(dialogs->allAnswersUsed());
    EXPECT_FALSE(dialogs->saw(QStringLiteral("模拟年级班数是多少？")));
    EXPECT_FALSE(dialogs->saw(QStringLiteral("模拟年级学生数是多少？")));
    ASSERT_EQ(openedFiles.size(), 1);
    EXPECT_EQ(w.values.mClassCount, 4);
    EXPECT_EQ(w.values.mGradeCounts[0], 120);
    const auto book = readBack(openedFiles.first());
    ASSERT_TRUE(book);
    const platform::Worksheet& s = book->sheet(1);
    EXPECT_EQ(s.text(1, 4), QStringLiteral("初一年级模拟学生表"));
    EXPECT_EQ(s.value(3, 2).number, 4);
    EXPECT_EQ(s.value(3, 6).number, 120);
    // 120 + 4 = 124 is the row of the last student.
    EXPECT_EQ(s.value(124, 1).number, 120);
    // Both step-1 messages name the step-3 button as it reads.
    EXPECT_TRUE(dialogs->saw(
        QStringLiteral("按“") + w.CmdDknjxsb->text() + QStringLiteral("”按钮，进行模拟分班和统计")));
    // The message was compared with the button's own text; this fixes that text too, so the two
    // cannot change together unnoticed.
    EXPECT_EQ(w.CmdDknjxsb->text(), QStringLiteral("第3步 打开已保存的填写好的年级学生表并分班"));
    openedFiles.clear();
    w.CmdCsnjxsb->click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("然后按“第3步 打开已保存的填写好的年级学生表并分班”按钮。")));
}

TEST_F(FrmFbTest, ClosingWritesTheSettingsItReadAndKeepsFieldsAnOlderFileLacks)
{
    // The older layout ends at field 60, so fields 61 to 90 can come only from what is already in
    // memory.
    writeSettingsFile(QStringLiteral("'Kelvora20.10版打印导出格式文件"), 60, QStringLiteral("旧值"));
    // Set before the window opens: reading the shorter file must leave this field alone.
    printSetting(27, 75) = QStringLiteral("保留");
    const QByteArray older = fileBytes(output::printSettingsFilePath());
    FrmFb& w = openFromMainMenu();
    EXPECT_EQ(printSetting(5, 60), QStringLiteral("旧值"));
    EXPECT_EQ(printSetting(27, 75), QStringLiteral("保留"));
    // Opened and closed with nothing changed: no question about saving, the file as it was.
    w.CmdGb->click();
    // The button closes the window; this unloads whatever is left and carries out the pending
    // deletions before the file is compared.
    unloadAllWindows();
    EXPECT_FALSE(dialogs->saw(QStringLiteral("保存"))) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_EQ(fileBytes(output::printSettingsFilePath()), older);

    // A format changed while the window is open is written back with every field.
    FrmFb& again = openFromMainMenu();
    // Field 76 lies beyond what the older file holds, so saving it forces the longer layout.
    printSetting(27, 76) = QStringLiteral("改");
    again.CmdGb->click();
    unloadAllWindows();
    EXPECT_FALSE(platform::Forms::isLoaded<FrmFb>());
    QStringList lines;
    ASSERT_TRUE(platform::readGbkLines(output::printSettingsFilePath(), lines));
    // One header line and 31 * 90 = 2790 values.
    EXPECT_EQ(lines.size(), 1 + 31 * 90);
    EXPECT_TRUE(lines.first().endsWith(
        QStringLiteral("版打印设置文件（用户不能修改、删除、隐藏、改名、改路径！）适用版本>=26.32")));
    // Both sources meet in the new file: field 75 from memory and field 60 from the older file.
    EXPECT_TRUE(lines.contains(QStringLiteral(" 27 , 75 ,保留")));
    EXPECT_TRUE(lines.contains(QStringLiteral(" 5 , 60 ,旧值")));
}

TEST_F(FrmFbTest, OpeningAgainKeepsValuesAnotherWindowChanged)
{
    // A file of the full 90 fields, so it does hold a value for the field changed below.
    writeSettingsFile(
        QStringLiteral(
            "'Kelvora29.95版打印导出格式文件（用户不能修改、删除、隐藏、改名、改路径！）适用版本>=26.32"),
        90, QStringLiteral("文件值"));
    openFromMainMenu();
    unloadAllWindows();
    // Changed in memory only. If the second opening read the file again, the old value would come
    // back.
    printSetting(27, 36) = QStringLiteral("别的窗口改的");
    openFromMainMenu();
    EXPECT_EQ(printSetting(27, 36), QStringLiteral("别的窗口改的"));
    // The neighbouring field still shows the value of the first reading, which proves that the
    // file had been read once.
    EXPECT_EQ(printSetting(27, 37), QStringLiteral("文件值"));
}

} // namespace
