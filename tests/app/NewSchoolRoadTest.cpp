// A new school's whole first road through the windows, as a user drives it, offscreen, in both interface
// levels: the program started, "新建", the teachers typed in, the conditions (grades with classes and their
// head teachers, a course rule, a teacher's afternoon kept free, a class meeting for every class at one
// time), the class data (a refused empty lesson, fillers, one class cleared and entered again), "下步" to
// scheduling, "快排", a swap, the checks, printing to PDF and a restart that reads everything back. The
// same road again with a user's usual detours: a step back with "上步" and a window closed and opened
// again midway. Every message is watched: an internal-error message ("...出错！") fails the test.
#include "RoadSupport.h"

#include "adjust/KbLoad.h"
#include "adjust/gui/FrmKb.h"
#include "adjust/gui/FrmKb_band.h"
#include "adjust/gui/FrmKb_grids.h"
#include "adjust/gui/FrmKb_menu.h"
#include "check/gui/FrmJc.h"
#include "core/Model.h"
#include "output/gui/FrmDykb.h"
#include "output/state/PrintWindowLink.h"
#include "platform/Dialogs.h"
#include "platform/Gbk.h"
#include "platform/Settings.h"
#include "platform/gui/Colors.h"
#include "platform/gui/CommonDialogs.h"
#include "platform/gui/Forms.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/PreviewBox.h"
#include "platform/gui/Printer.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsWindow.h"
#include "setup/classdata/ClassDataRows.h"
#include "setup/gui/FrmBjsz.h"
#include "setup/gui/FrmBjszMenus.h"
#include "setup/gui/FrmQxsz.h"
#include "setup/gui/FrmQxszBlocks.h"
#include "setup/gui/FrmQxszPage.h"
#include "setup/gui/FrmQxszRules.h"
#include "setup/gui/FrmQxszSchool.h"
#include "setup/gui/FrmQxszUnified.h"
#include "setup/gui/FrmXm.h"
#include "shell/FileCommit.h"
#include "shell/SchedulingFiles.h"
#include "shell/SchoolNames.h"
#include "shell/gui/FileLists.h"
#include "shell/gui/FrmMm.h"
#include "shell/gui/FrmPkb.h"
#include "shell/gui/FrmXjdkwj.h"
#include "shell/gui/StartHooks.h"
#include "support/ShellWindowTest.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/PrintJob.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

using namespace Module1;
using platform::Forms;
using setuptest::QxszPageAccess;

namespace {

const QString kFileName = QStringLiteral("城东2026");
// The teachers as typed, and what each teaches.
const QStringList kTeachers { QStringLiteral("王芳"), QStringLiteral("李强"), QStringLiteral("张伟"),
    QStringLiteral("刘洋"), QStringLiteral("陈静"), QStringLiteral("杨帆"), QStringLiteral("赵磊"),
    QStringLiteral("黄敏"), QStringLiteral("周杰"), QStringLiteral("吴兰") };
constexpr int kPhysicsTeacher = 6; // away on Wednesday afternoon

struct RoadCase {
    int level; // 0 初级界面, 1 高级界面
    bool detours;
};

class NewSchoolRoadTest : public roadkit::RoadWindowsTest, public ::testing::WithParamInterface<RoadCase> {
protected:
    int level() const override { return GetParam().level; }
    QString fileName() const override { return kFileName; }

    // ---- The road ----------------------------------------------------------------------------------------

    // The teachers typed in: the teacher file holds them as the program pads them.
    void enterTeachers()
    {
        RoadWindowsTest::enterTeachers(kTeachers);
        const QStringList lines = fileLines(base() + QStringLiteral("_Rm.txt"));
        EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("王　芳"))) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("吴　兰")));
    }

    // Page ①: two grades of two classes, confirmed; a head teacher for every class.
    void enterGrades(FrmQxsz& w)
    {
        setup::QxszSchoolControls& c = QxszPageAccess::controls(w.school());
        w.tbsOptions->setCurrentIndex(0);
        settle();
        platform::TimetableGrid* g = c.MSFGNj;
        for (int row : { 1, 2 }) {
            g->setRow(row);
            g->setCol(2);
            QTest::keyClicks(g, QStringLiteral("2"));
            QTest::keyClick(c.TxtEditNj->lineEdit(), Qt::Key_Return);
            settle();
        }
        road->answer(QStringLiteral("一共4个班级"), true);
        clickButton(c.CmdNjqd);
        ASSERT_EQ(gTotalClassCount, 4) << road->prompts.join('\n').toStdString();
        // The head teachers: the class grid's head-teacher cell, then the teacher in the picker.
        for (int row = 1; row <= 4; ++row) {
            clickCell(c.MSFGBjmbzr, row, 3);
            choose(c.LstJs[0], [row](const QString& t) { return t.left(3).toInt() == row; });
        }
        trigger(c.ToolbarBjmbzr->actions()[2]);
        EXPECT_EQ(setup::conditionsWindowState().mClassesUnconfirmed, 0);
    }

    // Page ③: one more course mostly in the first four periods (the first one the list does not hold).
    void enterCourseRule(FrmQxsz& w)
    {
        setup::QxszRulesControls& c = QxszPageAccess::controls(w.rules());
        w.tbsOptions->setCurrentIndex(2);
        settle();
        QString course;
        for (const QString& name :
            { QStringLiteral("数学"), QStringLiteral("英语"), QStringLiteral("物理") }) {
            bool listed = false;
            for (int i = 0; i < c.LstKcyq[1]->count(); ++i)
                listed = listed || c.LstKcyq[1]->item(i)->text().contains(name);
            if (!listed && course.isEmpty())
                course = name;
        }
        ASSERT_FALSE(course.isEmpty());
        choose(c.LstKc[2], [&course](const QString& t) { return named(t, course); });
        c.CmbNz->setCurrentIndex(c.CmbNz->findText(QStringLiteral("4")));
        const int before = c.LstKcyq[1]->count();
        clickButton(c.CmdKclxtj[1]);
        ASSERT_EQ(c.LstKcyq[1]->count(), before + 1) << road->prompts.join('\n').toStdString();
        EXPECT_TRUE(c.LstKcyq[1]->item(before)->text().contains(course));
    }

    // Page ⑥: the physics teacher away on Wednesday afternoon.
    void enterBlock(FrmQxsz& w)
    {
        setup::QxszBlocksControls& c = QxszPageAccess::controls(w.blocks());
        w.tbsOptions->setCurrentIndex(5);
        settle();
        const int entries = gTeacherBlockCount;
        clickButton(c.OptBpzt[1]);
        for (int p = 5; p <= gPeriodsPerDay; ++p) {
            const auto [row, col] = setup::cellOfDayPeriod({ 3, p });
            clickCell(c.MSFG[5], row, col);
        }
        c.CmbBpyy->setCurrentIndex(c.CmbBpyy->count() > 1 ? 1 : 0);
        settle();
        choose(c.LstJs[5], [](const QString& t) { return t.left(3).toInt() == kPhysicsTeacher; });
        clickButton(c.CmdBpjstj);
        clickButton(c.CmdBpqd);
        ASSERT_EQ(gTeacherBlockCount, entries + 1) << road->prompts.join('\n').toStdString();
    }

    // Page ⑦: 班会 of every class with its head teacher on Friday's last period.
    void enterUnifiedLesson(FrmQxsz& w)
    {
        setup::QxszUnifiedControls& c = QxszPageAccess::controls(w.unified());
        w.tbsOptions->setCurrentIndex(6);
        settle();
        clickButton(c.OptTykzt[1]);
        clickButton(c.OptTykqx);
        choose(c.LstKc[6], [](const QString& t) { return named(t, QStringLiteral("班会")); });
        if (!c.ChkTykbzr->isChecked())
            clickButton(c.ChkTykbzr);
        clickButton(c.OptQdjcfs[0]);
        const auto [row, col] = setup::cellOfDayPeriod({ 5, gPeriodsPerDay });
        clickCell(c.MSFG[6], row, col);
        clickButton(c.CmdTykqd);
        ASSERT_EQ(gUnifiedLessonCount, 1) << road->prompts.join('\n').toStdString();
    }

    // The conditions saved; "下步" to the class data.
    void leaveConditions(FrmQxsz& w)
    {
        trigger(w.Toolbar1Button(QStringLiteral("保存")));
        const QString text = fileLines(base() + QStringLiteral("_Qxsz.txt")).join('\n');
        EXPECT_TRUE(text.contains(QStringLiteral("初一"))) << text.left(400).toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral(",0000,05"))) << "the class meeting of every class";
        trigger(w.Toolbar1Button(QStringLiteral("下步")));
        EXPECT_FALSE(Forms::isLoaded<FrmQxsz>());
        shown<FrmBjsz>();
    }

    // ---- Class data ---------------------------------------------------------------------------------------

    static void chooseClass(FrmBjsz& w, int row)
    {
        w.MSFGBj->setRow(row);
        w.MSFGBj->setCol(0);
        emit w.MSFGBj->clicked(row, 0);
        settle();
    }
    // A course row added: the course, its weekly periods, the teacher (0: 无). False when refused.
    bool addRow(FrmBjsz& w, const QString& course, int periods, int teacher)
    {
        bool found = false;
        for (int i = 0; i < w.LstKc->count() && !found; ++i)
            if (named(w.LstKc->item(i)->text(), course)) {
                w.LstKc->setCurrentRow(i);
                found = true;
            }
        EXPECT_TRUE(found) << course.toStdString();
        w.CmbMzjs->setCurrentText(QString::number(periods));
        for (int r = 1; r < w.MSFGJs->rows(); ++r)
            if (setup::CellCode(w.MSFGJs->textMatrix(r, 0)) == teacher)
                w.MSFGJs->setRow(r);
        const int rows = w.Hbzbjks();
        w.commands->Toolbar4Button(QStringLiteral("添加"))->trigger();
        settle();
        return w.Hbzbjks() == rows + 1 && !w.lastCommitRefused();
    }
    // Periods still to be given to the class shown.
    static int periodsLeft(FrmBjsz& w) { return w.MSFGTjjs->textMatrix(5, 1).toInt(); }

    // One class's rows: the grade's teachers of 语文 and 数学, the others shared, then 自习 to fill.
    void enterClass(FrmBjsz& w, int row)
    {
        chooseClass(w, row);
        const int grade = row <= 2 ? 1 : 2;
        const struct {
            const char16_t* course;
            int periods;
            int teacher;
        } rows[]
            = { { u"语文", 6, grade == 1 ? 1 : 2 }, { u"数学", 6, grade == 1 ? 3 : 4 }, { u"英语", 5, 5 },
                  { u"物理", 2, kPhysicsTeacher }, { u"体育", 3, 7 }, { u"历史", 2, 8 }, { u"地理", 2, 8 },
                  { u"生物", 2, 9 }, { u"音乐", 1, 9 }, { u"美术", 1, 10 }, { u"道德法制", 2, 10 } };
        for (const auto& r : rows)
            ASSERT_TRUE(addRow(w, QString::fromUtf16(r.course), r.periods, r.teacher))
                << road->prompts.join('\n').toStdString();
        const int left = periodsLeft(w);
        ASSERT_GT(left, 0);
        road->answer(QStringLiteral("自习"), true);
        ASSERT_TRUE(addRow(w, QStringLiteral("自习"), left, 0)) << road->prompts.join('\n').toStdString();
        EXPECT_EQ(periodsLeft(w), 0);
        EXPECT_EQ(w.MSFGBj->cellBackColor(row, 2), platform::kSysWindow) << "the class is complete";
    }

    // All four classes; in the first, an empty lesson with a teacher refused; the third cleared and
    // entered again.
    void enterClassData(bool detours)
    {
        FrmBjsz* w = &shown<FrmBjsz>();
        chooseClass(*w, 1);
        road->prompts.clear();
        EXPECT_FALSE(addRow(*w, QStringLiteral("空课"), 2, 1));
        EXPECT_TRUE(road->saw(QStringLiteral("“空课”就是没有课，不能安排教师！")));
        for (int row = 1; row <= 3; ++row)
            enterClass(*w, row);
        if (detours) {
            // Closed midway and opened again. The main menu's class-data entry stays grey after a new
            // file's windows closed, and "打开" refuses while a file is open: the user starts the program
            // again, opens the file and chooses "班级排课数据...": the entered classes are there.
            w->close();
            settle();
            EXPECT_FALSE(Forms::isLoaded<FrmBjsz>());
            EXPECT_TRUE(QFile::exists(base() + QStringLiteral("_Bjsz.txt")));
            unloadAllWindows();
            FrmPkb& main = startProgram();
            openFileFromDialog(main);
            trigger(shown<FrmPkb>().MnuBjsz);
            w = &shown<FrmBjsz>();
            EXPECT_EQ(gClassDataFinished(gFirstGrade, 1) + gClassDataFinished(gFirstGrade, 2), 2);
        }
        enterClass(*w, 4);
        // 清除 of the third class, and the class entered again.
        chooseClass(*w, 3);
        road->answer(QStringLiteral("要清除"), true);
        trigger(w->commands->MnuQc);
        EXPECT_EQ(w->Hbzbjks(), 0);
        EXPECT_NE(w->MSFGBj->cellBackColor(3, 2), platform::kSysWindow);
        enterClass(*w, 3);
        trigger(w->commands->MnuBc);
        const QString text = fileLines(base() + QStringLiteral("_Bjsz.txt")).join('\n');
        EXPECT_FALSE(text.isEmpty());
        EXPECT_TRUE(w->commands->MnuXb->isEnabled());
    }

    // ---- Scheduling ---------------------------------------------------------------------------------------

    // "下步": the scheduling window with the four classes; "快排" finishes them all.
    FrmKb& schedule()
    {
        FrmBjsz& b = shown<FrmBjsz>();
        // The first 下步 of a school entered through the windows opens the scheduling window on its classes
        // at once: the model's tables follow the counts the windows set.
        trigger(b.commands->MnuXb);
        EXPECT_FALSE(Forms::isLoaded<FrmBjsz>());
        FrmKb& kb = shown<FrmKb>();
        EXPECT_EQ(kb.classBox().lstBj()->count(), 4);
        road->answer(QStringLiteral("您用本方式排课吗？"), true);
        kb.commands().Toolbar1ButtonWidget(QStringLiteral("快排"))->click();
        settle();
        EXPECT_EQ(gScheduledClassCount, 4) << road->prompts.join('\n').toStdString();
        EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
        return kb;
    }

    // "调课": two lessons of the class shown exchanged (the first pair the window offers in green).
    void swapTwoLessons(FrmKb& kb)
    {
        kb.commands().Toolbar1ButtonWidget(QStringLiteral("调课"))->click();
        settle();
        ASSERT_EQ(gOperationMode, QStringLiteral("调课"));
        platform::TimetableGrid* g = kb.grids().grid(0);
        const QString before = fileLines(base() + QStringLiteral("_Kb.txt")).join('\n');
        for (int r1 = 1; r1 < g->rows(); ++r1)
            for (int c1 = 1; c1 < g->cols(); ++c1) {
                if (g->textMatrix(r1, c1).isEmpty())
                    continue;
                clickCell(g, r1, c1);
                if (kb.session().mSwapDay1 == 0)
                    continue;
                for (int r2 = 1; r2 < g->rows(); ++r2)
                    for (int c2 = 1; c2 < g->cols(); ++c2)
                        if ((r2 != r1 || c2 != c1) && g->cellForeColor(r2, c2) == 0x00FF00) {
                            clickCell(g, r2, c2);
                            EXPECT_EQ(kb.session().mSwapUndoCount, 1);
                            EXPECT_NE(fileLines(base() + QStringLiteral("_Kb.txt")).join('\n'), before);
                            return;
                        }
                clickCell(g, r1, c1); // withdrawn
            }
        ADD_FAILURE() << "no lesson could be swapped";
    }

    // "检查课表...": the checking window runs its first check and is closed.
    void runChecks(FrmKb& kb)
    {
        trigger(kb.commands().menuEntry(QStringLiteral("MnuJc")));
        FrmJc& jc = shown<FrmJc>();
        trigger(jc.toolbarButton(1));
        jc.close();
        settle();
        EXPECT_FALSE(Forms::isLoaded<FrmJc>());
        shown<FrmKb>();
    }

    // "下步": the print-and-export window; its "打印" writes the timetables into a PDF.
    void printToPdf(FrmKb& kb)
    {
        kb.MnuXb_Click();
        settle();
        FrmDykb& print = shown<FrmDykb>();
        QFile::remove(pdf());
        printedPages = -1;
        trigger(print.toolbarButton(1)); // "查看"
        EXPECT_FALSE(print.richTextBoxZb()->isEmpty());
        trigger(print.toolbarButton(2));
        EXPECT_GT(printedPages, 0);
        EXPECT_TRUE(QFile::exists(pdf()));
        trigger(print.toolbarButton(6));
        EXPECT_FALSE(Forms::isLoaded<FrmDykb>());
    }

    // Everything closed, a fresh model, the program started again, the file opened with "打开": the
    // scheduling window shows the same timetable.
    void restartAndCompare(const TextArray5& timetable)
    {
        unloadAllWindows();
        FrmPkb& main = startProgram();
        openFileFromDialog(main);
        trigger(shown<FrmPkb>().MnuPk);
        shown<FrmKb>();
        EXPECT_EQ(gTotalClassCount, 4);
        EXPECT_EQ(gScheduledClassCount, 4);
        EXPECT_TRUE(gClassTimetable == timetable);
    }
};

TEST_P(NewSchoolRoadTest, FromNewFileToPrintedTimetableAndBack)
{
    const bool detours = GetParam().detours;
    FrmPkb& main = startProgram();
    newFile(main);
    enterTeachers();
    FrmQxsz* q = &shown<FrmQxsz>();
    enterGrades(*q);
    if (detours) {
        // "上步" back to the teachers, and "下步" again: the grades are kept.
        trigger(q->Toolbar1Button(QStringLiteral("上步")));
        FrmXm& xm = shown<FrmXm>();
        EXPECT_FALSE(Forms::isLoaded<FrmQxsz>());
        trigger(xm.Toolbar1Button(QStringLiteral("下步")));
        q = &shown<FrmQxsz>();
        EXPECT_EQ(gTotalClassCount, 4);
    }
    enterCourseRule(*q);
    enterBlock(*q);
    if (detours) {
        // The conditions window closed midway and opened again from the main menu.
        q->close();
        settle();
        EXPECT_FALSE(Forms::isLoaded<FrmQxsz>());
        trigger(shown<FrmPkb>().MnuQxsz);
        q = &shown<FrmQxsz>();
        EXPECT_EQ(gTeacherBlockCount, 1);
    }
    enterUnifiedLesson(*q);
    leaveConditions(*q);
    enterClassData(detours);
    FrmKb& kb = schedule();
    if (detours) {
        // "上步" from scheduling to the class data and "下步" again: the timetable stays.
        const TextArray5 scheduled = gClassTimetable;
        kb.MnuSb_Click();
        settle();
        trigger(shown<FrmBjsz>().commands->MnuXb);
        EXPECT_TRUE(gClassTimetable == scheduled);
    }
    FrmKb& again = shown<FrmKb>();
    swapTwoLessons(again);
    runChecks(again);
    const TextArray5 timetable = gClassTimetable;
    printToPdf(again);
    restartAndCompare(timetable);
}

INSTANTIATE_TEST_SUITE_P(BothLevels, NewSchoolRoadTest,
    ::testing::Values(
        RoadCase { 0, false }, RoadCase { 1, false }, RoadCase { 0, true }, RoadCase { 1, true }),
    [](const ::testing::TestParamInfo<RoadCase>& i) {
        return std::string(i.param.level ? "Advanced" : "Basic")
            + (i.param.detours ? "WithDetours" : "Straight");
    });

} // namespace
