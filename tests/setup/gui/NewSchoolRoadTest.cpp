// A new school entered through the windows only: one teacher, the grades and their classes on page ①, a
// grade lesson on page ⑦, the class data of every class, and the next step into the scheduling window.
// The model the windows leave is the model the saved files give when read into a fresh model, and the
// scheduling window opens with every class and without an internal error (which fails any test).
#include "QxszWindowTest.h"

#include "adjust/gui/FrmKb.h"
#include "adjust/gui/FrmKb_band.h"
#include "core/ClassDataReader.h"
#include "core/ConditionsReader.h"
#include "core/Model.h"
#include "core/TeacherNamesFile.h"
#include "platform/VbString.h"
#include "platform/gui/Forms.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsBlocks.h"
#include "setup/ConditionsUnified.h"
#include "setup/gui/FrmBjsz.h"
#include "setup/gui/FrmBjszMenus.h"
#include "setup/gui/FrmQxszPage.h"
#include "shell/gui/FrmPkb.h"
#include "windows/MainMenuWindows.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <map>

using namespace Module1;

namespace setuptest {
namespace {

// Bounds and contents of a table, as text a failure can show.
template <class T, int N> QString described(const platform::VbArray<T, N>& a)
{
    QStringList parts;
    for (const platform::Bounds& b : a.bounds())
        parts << QStringLiteral("%1..%2").arg(b.lo).arg(b.hi);
    QStringList values;
    for (const T& v : a.raw()) {
        if constexpr (std::is_same_v<T, QString>)
            values << platform::TrimRight(v); // names are held padded to a common width with "　"
        else
            values << QString::number(v);
    }
    return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QStringLiteral("] ")
        + values.join(QLatin1Char('|'));
}

// What the school in memory is: the counts and every table the counts shape, with the contents of those
// the windows and the files both hold.
std::map<std::string, QString> schoolInMemory()
{
    std::map<std::string, QString> m;
    const auto count = [&](const char* name, int v) { m[name] = QString::number(v); };
    count("gFirstGrade", gFirstGrade);
    count("gLastGrade", gLastGrade);
    count("gGradeCount", gGradeCount);
    count("gMaxClassesPerGrade", gMaxClassesPerGrade);
    count("gTotalClassCount", gTotalClassCount);
    count("gCourseCount", gCourseCount);
    count("gRoomCount", gRoomCount);
    count("gTeacherCount", gTeacherCount);
    count("gTeacherArrayBound", gTeacherArrayBound);
    count("gPeriodsPerDay", gPeriodsPerDay);
    count("gUnifiedLessonCount", gUnifiedLessonCount);
    count("gClassesWithDataCount", gClassesWithDataCount);
#define KEEP(table) m[#table] = described(table)
#define SHAPE(table) m[#table] = described(table).section(QLatin1Char(' '), 0, 0)
    KEEP(gClassesPerGrade);
    KEEP(gHeadTeacher);
    KEEP(gClassStudentCount);
    KEEP(gClassDataFinished);
    KEEP(gClassCourseCount);
    KEEP(gClassScheduleOrder);
    KEEP(gClassCourseData);
    KEEP(gClassTimetable);
    KEEP(gCourseNames);
    KEEP(gCourseKind);
    KEEP(gUnifiedLessons);
    KEEP(gUnifiedLessonScopes);
    SHAPE(gClassNames);
    SHAPE(gClassScheduled);
    SHAPE(gCourseShortNames);
    SHAPE(gCoursePeriodMask);
    SHAPE(gCourseRuleTable);
    SHAPE(gCourseBlockCount);
    SHAPE(gRoomNames);
    SHAPE(gRoomTimetable);
    SHAPE(gTeacherTimetable);
    SHAPE(gTeacherRuleMembers);
    SHAPE(gTeacherUnifiedLessonCount);
    SHAPE(gBellSchedule);
#undef KEEP
#undef SHAPE
    return m;
}

class NewSchoolRoadTest : public QxszWindowTest {
protected:
    void SetUp() override
    {
        QxszWindowTest::SetUp();
        gUsagePasswordState = 2;
        windows::mainMenuWindows().showClassDataWindow = [] { platform::Forms::show<FrmBjsz>(); };
        windows::mainMenuWindows().enterSchedulingWindow = [this] {
            windowsModel = schoolInMemory();
            EnterSchedulingWindow();
        };
    }
    void TearDown() override
    {
        setup::forgetUnifiedLessonsChanged();
        QxszWindowTest::TearDown();
    }

    // A new school of one teacher, its names read from its file as the teacher window leaves them, and
    // its new conditions opened.
    FrmQxsz& openNewSchool()
    {
        makeFile(QStringLiteral("n"), { QStringLiteral("甲乙,甲,甲乙") });
        EXPECT_EQ(LoadTeacherNames().status, TeacherNamesLoadStatus::Loaded);
        gSchoolSystemYears[0] = 6;
        gSchoolSystemYears[1] = 3;
        gSchoolSystemYears[2] = 3;
        gSchoolSystemYears[3] = 5;
        gSchoolFullName = QStringLiteral("青石市城东实验学校"); // as the welcome window leaves them
        gSchoolShortName = QStringLiteral("城东实验学校");
        gDaysPerWeek = 0; // the new conditions' defaults: 5 days of 8 periods
        gPeriodsPerDay = 0;
        FrmQxsz& w = showConditions();
        dialogs->prompts.clear();
        return w;
    }
    // Types a cell of the grade grid as a user does: the editor opened on it, the text, Enter.
    static void typeGradeCell(FrmQxsz& w, int row, int col, const QString& text)
    {
        platform::TimetableGrid* g = page1(w).MSFGNj;
        g->setRow(row);
        g->setCol(col);
        page1(w).TxtEditNj->open(text);
        QTest::keyClick(page1(w).TxtEditNj->lineEdit(), Qt::Key_Return);
    }
    // Page ①: the class counts of the grades (rows of the grade grid), then 确定 and "是".
    void confirmGrades(FrmQxsz& w, const std::vector<int>& counts)
    {
        for (size_t i = 0; i < counts.size(); ++i)
            typeGradeCell(w, int(i) + 1, 2, QString::number(counts[i]));
        dialogs->answerYes();
        page1(w).CmdNjqd->click();
    }
    // Page ⑦: a grade lesson of the first grade, the third course, teacher 1, at day 3, period 4.
    void addGradeLesson(FrmQxsz& w)
    {
        w.tbsOptions->setCurrentIndex(6);
        page7(w).OptTykzt[1]->setChecked(true);
        page7(w).LstTyknj->item(0)->setSelected(true);
        page7(w).LstKc[6]->setCurrentRow(3);
        QListWidget* teachers = page7(w).LstJs[6];
        for (int i = 0; i < teachers->count(); ++i)
            if (teachers->item(i)->text().left(3).toInt() == 1) {
                teachers->setCurrentRow(i, QItemSelectionModel::Select);
                teachers->item(i)->setSelected(true);
            }
        page7(w).OptQdjcfs[0]->setChecked(true);
        const auto [row, col] = setup::cellOfDayPeriod({ 3, 4 });
        page7(w).MSFG[6]->setRow(row);
        page7(w).MSFG[6]->setCol(col);
        emit page7(w).MSFG[6]->clicked(row, col);
        ASSERT_TRUE(page7(w).CmdTykqd->isEnabled());
        page7(w).CmdTykqd->click();
    }
    // The class data window: every class still without data gets two courses without a teacher that fill
    // its week (the periods of its unified lessons left out).
    static void fillEveryClass(FrmBjsz& w)
    {
        for (int row = 1; row < w.MSFGBj->rows(); ++row) {
            const QString code = w.MSFGBj->textMatrix(row, 0);
            if (code.isEmpty())
                continue;
            w.MSFGBj->setRow(row);
            w.MSFGBj->setCol(0);
            w.MSFGBj_Click();
            const int grade = code.left(2).toInt();
            const int cls = code.mid(2, 2).toInt();
            if (gClassCourseCount(grade, cls) > 0)
                continue;
            const int week = gDaysPerWeek * gPeriodsPerDay - (grade == gFirstGrade ? 1 : 0);
            for (const auto& [course, periods] :
                { std::pair { 1, week / 2 }, std::pair { 2, week - week / 2 } }) {
                for (int i = 0; i < w.LstKc->count(); ++i)
                    if (w.LstKc->item(i)->text().left(3).toInt() == course)
                        w.LstKc->setCurrentRow(i);
                w.CmbMzjs->setCurrentText(QString::number(periods));
                w.MSFGJs->setRow(1); // "无"
                w.MnuTj_Click();
            }
            EXPECT_EQ(gClassDataFinished(grade, cls), 1) << grade << "/" << cls;
        }
    }
    // The road from new conditions to the scheduling window; the class counts of the grades given.
    void roadToScheduling(const std::vector<int>& counts, bool withGradeLesson)
    {
        FrmQxsz& w = openNewSchool();
        confirmGrades(w, counts);
        if (withGradeLesson)
            addGradeLesson(w);
        dialogs->answerYes(); // "现在进入“下步”吗？"
        w.MnuXb_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FrmBjsz* data = platform::Forms::find<FrmBjsz>();
        ASSERT_NE(data, nullptr);
        fillEveryClass(*data);
        data->MnuXb_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The scheduling window is open and lists every class of the school.
    void expectSchedulingWindowWithClasses(int classes)
    {
        FrmKb* kb = platform::Forms::find<FrmKb>();
        ASSERT_NE(kb, nullptr) << dialogs->texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(kb->isVisible());
        EXPECT_EQ(kb->classBox().lstBj()->count(), classes)
            << "every class of the new school is still to schedule";
    }
    // The same school read from its saved files into a fresh model.
    std::map<std::string, QString> schoolReadFromFiles()
    {
        const QString folder = gFileFolder, base = gFileBaseName;
        unloadAll();
        ResetModel();
        openFile(folder, base);
        EXPECT_EQ(LoadTeacherNames().status, TeacherNamesLoadStatus::Loaded);
        LoadSchoolConditions();
        LoadClassData();
        return schoolInMemory();
    }
    static void expectSameSchool(
        const std::map<std::string, QString>& windows, const std::map<std::string, QString>& files)
    {
        ASSERT_EQ(windows.size(), files.size());
        for (const auto& [name, value] : windows)
            EXPECT_EQ(value.left(400).toStdString(), files.at(name).left(400).toStdString()) << name;
    }

    std::map<std::string, QString> windowsModel;
};

TEST_F(NewSchoolRoadTest, TheWindowsLeaveTheSchoolTheFilesGiveAndTheSchedulingWindowOpens)
{
    roadToScheduling({ 2, 3, 0 }, true);
    ASSERT_FALSE(windowsModel.empty()) << "the class data window's next step reached the scheduling window";
    expectSchedulingWindowWithClasses(5);
    EXPECT_EQ(windowsModel["gClassTimetable"].section(QLatin1Char(' '), 0, 0),
        QStringLiteral("[1..2,0..15,0..20,7..9,0..3]"));
    expectSameSchool(windowsModel, schoolReadFromFiles());
}

TEST_F(NewSchoolRoadTest, AClassAddedBeyondTheLargestGradeInTheSameRunReachesScheduling)
{
    roadToScheduling({ 2, 3, 0 }, true);
    ASSERT_NE(platform::Forms::find<FrmKb>(), nullptr);
    // Back to the conditions: the first grade grows to four classes, more than any grade had.
    unloadAll();
    FrmQxsz& w = showConditions();
    dialogs->answerYes(); // the grown grades: "如果已经排好…请按“是”"
    confirmGrades(w, { 4, 3, 0 });
    EXPECT_EQ(gMaxClassesPerGrade, 4);
    EXPECT_EQ(gClassTimetable.ubound(5), 4);
    dialogs->answerYes();
    w.MnuXb_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrmBjsz* data = platform::Forms::find<FrmBjsz>();
    ASSERT_NE(data, nullptr);
    fillEveryClass(*data);
    windowsModel.clear();
    data->MnuXb_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(windowsModel.empty());
    expectSchedulingWindowWithClasses(7);
    expectSameSchool(windowsModel, schoolReadFromFiles());
}

// On a new file the main window's class-data entries ("班级排课数据..." and the toolbar's "班级") open
// once the conditions window closes with classes, as after the same conditions are read from their file;
// conditions closed without classes leave them grey.
TEST_F(NewSchoolRoadTest, ClosingTheConditionsWithClassesOpensTheClassDataEntries)
{
    FrmPkb& main = platform::Forms::get<FrmPkb>();
    main.setEntryOn(main.MnuXmsz, true); // a new file: only the teacher entries are on
    main.setEntryOn(main.MnuQxsz, true); // as the teacher window leaves them
    main.refreshEntries();
    QAction* button = main.Toolbar1Button(QStringLiteral("班级"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(main.MnuBjsz->isEnabled());
    EXPECT_TRUE(main.Toolbar1Button(QStringLiteral("全校"))->isEnabled()) << "the button follows its entry";

    openNewSchool();
    closeConditions();
    EXPECT_EQ(gConditionsLoaded, 0);
    EXPECT_FALSE(main.MnuBjsz->isEnabled()) << "no classes yet";
    EXPECT_FALSE(button->isEnabled());

    FrmQxsz& w = showConditions();
    confirmGrades(w, { 2, 1, 0 });
    closeConditions();
    EXPECT_EQ(gConditionsLoaded, 1);
    EXPECT_TRUE(main.MnuBjsz->isEnabled());
    EXPECT_TRUE(button->isEnabled());
    main.MnuBjsz_Click();
    EXPECT_NE(platform::Forms::find<FrmBjsz>(), nullptr);
}

// The class data window's 下步 follows one rule at its opening and after every edit: it is on while a
// class's data are complete. Clearing (清除) the one complete class greys it, and its tip says why.
TEST_F(NewSchoolRoadTest, ClearingTheOnlyCompleteClassGreysTheNextStep)
{
    FrmQxsz& w = openNewSchool();
    confirmGrades(w, { 2, 1, 0 });
    addGradeLesson(w);
    dialogs->answerYes(); // "现在进入“下步”吗？"
    w.MnuXb_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrmBjsz* data = platform::Forms::find<FrmBjsz>();
    ASSERT_NE(data, nullptr);
    QAction* next = data->commands->Toolbar1Button(QStringLiteral("下步"));
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->isEnabled()) << "no class is complete at the opening";

    fillEveryClass(*data);
    EXPECT_TRUE(next->isEnabled());
    // Every class but the first cleared: the first keeps 下步 on.
    for (int row = data->MSFGBj->rows() - 1; row >= 1; --row) {
        data->MSFGBj->setRow(row);
        data->MSFGBj->setCol(0);
        data->MSFGBj_Click();
        if (row == 1)
            break;
        dialogs->answerYes(); // "要清除…班的排课数据吗？"
        data->commands->MnuQc->trigger();
        EXPECT_TRUE(next->isEnabled()) << row;
    }
    dialogs->answerYes();
    data->commands->MnuQc->trigger();
    EXPECT_EQ(gClassesWithDataCount, 0);
    EXPECT_FALSE(next->isEnabled());
    EXPECT_FALSE(data->commands->MnuXb->isEnabled());
    EXPECT_TRUE(next->toolTip().contains(QStringLiteral("至少要有一个班级的排课数据输入完整")));

    // The same data opened again: the same state.
    platform::Forms::unload<FrmBjsz>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrmBjsz& again = platform::Forms::show<FrmBjsz>();
    EXPECT_FALSE(again.commands->MnuXb->isEnabled());
}

} // namespace
} // namespace setuptest
