// What an office does after scheduling, on schools of several shapes (six days with two evening periods,
// a primary school of five days in the basic interface, a week of seven days, sixty classes): a generated
// school scheduled by "快排" and saved, the program started and the file opened with "打开", the
// scheduling window entered. There: every check of the checking window run once on the whole school (its
// findings or the nothing-found text), the floating window on a teacher and on the class master table, a
// substitution ("代课") and a temporary swap ("调课" on the temporary layer) recorded with their notices
// in the print window, the workload table's assignments and points, and the print window's "查看" of the
// first table of each kind. Back in the main window: one invigilation sequence arranged by "自动编排",
// the score statistics of a score workbook the program made, a placement of a simulated grade, and the
// school and year calendars. The user's answers are the road's (RoadSupport.h): the default button, and
// an internal-error message fails the test.
#include "RoadSupport.h"

#include "HeadlessScheduling.h"
#include "SchoolFiles.h"
#include "SchoolGenerator.h"

#include "adjust/KbCells.h"
#include "adjust/KbSubstitution.h"
#include "adjust/gui/FrmKb.h"
#include "adjust/gui/FrmKb_band.h"
#include "adjust/gui/FrmKb_menu.h"
#include "adjust/gui/FrmKb_substitution.h"
#include "adjust/gui/FrmRl.h"
#include "changes/RecordFiles.h"
#include "check/CheckDef.h"
#include "check/gui/FrmJc.h"
#include "check/gui/FrmJdkb.h"
#include "check/gui/JcPartAccess.h"
#include "core/CellCoding.h"
#include "core/Model.h"
#include "exams/gui/JkbWindowTest.h"
#include "output/gui/FrmDykb.h"
#include "output/gui/FrmDykb_itemlists.h"
#include "output/state/TableKinds.h"
#include "platform/FileOpener.h"
#include "platform/Random.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/XlsxWriter.h"
#include "platform/gui/Forms.h"
#include "platform/gui/PreviewBox.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/CellFields.h"
#include "schedule/ClassFinished.h"
#include "schedule/Scheduler.h"
#include "schedule/TimetableStore.h"
#include "students/gui/FrmFb.h"
#include "students/gui/FrmJf.h"
#include "workload/gui/FrmGzl.h"
#include "workload/gui/FrmGzlMenus.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

using namespace Module1;
using jctest::jcResults;
using jctest::jcSelection;
using platform::Forms;

namespace {

const QString kAfterFile = QStringLiteral("城东2026");

// The user who lets the scheduler's run go on: every question answered yes.
class YesToAll final : public platform::Dialogs {
public:
    void message(Icon, const QString&, const QString&) override { }
    bool question(const QString&, const QString&, bool) override { return true; }
    QString input(const QString&, const QString&, const QString& defaultText) override { return defaultText; }
};

// The common dialogs of the score statistics: the file dialog answers with the workbook the road filled,
// the printer dialog chooses the printer.
class ScoreFileDialogs final : public platform::CommonDialogs {
public:
    QString openFile(const QString&, const QString&, const QString&, int) override { return chosen; }
    bool choosePrinter(QPrinter&) override { return true; }
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice&) override { return {}; }
    std::optional<int> chooseColor(int) override { return {}; }
    QString chosen;
};

struct AfterShape {
    const char* name;
    int type; // 3 高中, 4 初中, 7 小学, 8 nine-year, 9 twelve-year school
    int grades, classesPerGrade, teachers; // 0 teachers: the generator's own count
    int days;
    const char* periods; // morning + afternoon (+ evening)
    int level; // 0 初级界面, 1 高级界面
};

class AfterSchedulingRoadTest : public roadkit::RoadWindowsTest,
                                public ::testing::WithParamInterface<AfterShape> {
protected:
    int level() const override { return GetParam().level; }
    QString fileName() const override { return kAfterFile; }

    // The school of the shape generated, scheduled by "快排" without a window and saved with its
    // timetable under the road's file name.
    void makeScheduledSchool()
    {
        // The program's first start chooses the data folder; the school has a folder of its own there. The
        // tests' data folder is also the folder of the program's settings (KELVORA_SIDE_DIR), and a workbook
        // saved beside a school kept directly in it is refused as one of the program's settings files.
        startProgram();
        schoolFolder = gDataDriveRoot + QStringLiteral("城东实验学校/");
        QDir().mkpath(schoolFolder);
        unloadAllWindows();
        const AfterShape& s = GetParam();
        schoolgen::SchoolParams params;
        params.schoolType = s.type;
        params.grades = s.grades;
        params.classesPerGrade = s.classesPerGrade;
        params.teachers = s.teachers;
        params.days = s.days;
        ASSERT_TRUE(schoolgen::ParsePeriods(QString::fromLatin1(s.periods), params));
        QString error;
        const QString file = schoolFolder + fileName();
        ASSERT_TRUE(schoolgen::GenerateSchool(params, file, &error)) << error.toStdString();
        // The scheduler's questions answered yes; the road's answers back before anything is judged.
        auto previous = platform::installDialogs(std::make_unique<YesToAll>());
        const schoolgen::LoadOutcome read = schoolgen::LoadSchoolFiles(file, false);
        bool saved = false;
        if (read.ok) {
            schoolgen::HeadlessWindow window;
            schoolgen::EnterSchool(window);
            platform::RandomGenerator generator(11);
            schedule::GeneratorDraws draws(generator);
            schoolgen::RunQuickScheduling(window, draws);
            saved = schedule::saveTimetableWholeWeek(window.session);
        }
        platform::installDialogs(std::move(previous));
        ASSERT_TRUE(read.ok) << read.error.toStdString();
        classes = gTotalClassCount;
        ASSERT_EQ(gScheduledClassCount, classes) << s.name;
        ASSERT_TRUE(saved);
    }

    // The program started, the file opened, "排课": the scheduling window with every class finished.
    FrmKb& enterScheduledSchool()
    {
        FrmPkb& main = startProgram();
        trigger(main.MnuDk);
        FrmXjdkwj& d = shown<FrmXjdkwj>();
        d.DirMl->setPath(schoolFolder);
        d.File1->setListIndex(d.File1->rowOf(fileName() + QStringLiteral(".dat")));
        trigger(d.Toolbar1Button(QStringLiteral("主菜单")));
        EXPECT_EQ(gFileBasePath, schoolFolder + fileName()) << road->prompts.join('\n').toStdString();
        trigger(shown<FrmPkb>().MnuPk);
        FrmKb& kb = shown<FrmKb>();
        EXPECT_EQ(gTotalClassCount, classes);
        EXPECT_EQ(gScheduledClassCount, classes) << road->prompts.join('\n').toStdString();
        return kb;
    }

    // "检查课表...": each check of the list run once with the window's own choices (the whole school).
    // Each run ends in its findings or the nothing-found text; none meets an internal error (RoadDialogs
    // fails the test on one).
    void runEveryCheck(FrmKb& kb)
    {
        kb.commands().menuEntry(QStringLiteral("MnuJc"))->trigger();
        settle();
        FrmJc& jc = shown<FrmJc>();
        const int items = jcSelection(jc).LstJcxm->count();
        EXPECT_EQ(items, int(check::checkDefs().size()));
        for (int item = 0; item < items; ++item) {
            const QString caption = jcSelection(jc).LstJcxm->item(item)->text();
            jcSelection(jc).LstJcxm->setCurrentRow(item);
            jc.LstJcxm_Click();
            settle();
            jcResults(jc).LblTs->clear();
            jcResults(jc).LstJcjg->clear();
            jcResults(jc).RichTextBox1->clear();
            const qsizetype prompts = road->prompts.size();
            jc.toolbarButton(1)->trigger();
            settle();
            // A check of chosen periods asks for them first: the first period of the first day is marked
            // on the small timetable and the check run again.
            if (road->prompts.size() > prompts
                && road->prompts.last().contains(QStringLiteral("请在小课表内选择"))) {
                platform::TimetableGrid* picker = jcSelection(jc).MSFG;
                QTest::mouseClick(picker->viewport(), Qt::LeftButton, {}, picker->cellRect(1, 1).center());
                settle();
                jc.toolbarButton(1)->trigger();
                settle();
            }
            const bool answered = !jcResults(jc).LblTs->text().trimmed().isEmpty()
                || !jcResults(jc).RichTextBox1->toPlainText().trimmed().isEmpty();
            EXPECT_TRUE(answered) << item << " " << caption.toStdString() << "\n"
                                  << road->prompts.mid(prompts).join('\n').toStdString();
            if (!Forms::isLoaded<FrmJc>()) {
                ADD_FAILURE() << "the checking window closed on " << caption.toStdString();
                return;
            }
        }
        Forms::unload<FrmJc>();
        settle();
    }

    // "查教师" of the first teacher, then the class master table, in the floating window.
    void openFloatingWindow(FrmKb& kb)
    {
        QListWidget* teachers = kb.teacherBox().lstJs();
        ASSERT_GT(teachers->count(), 0);
        teachers->clearSelection();
        teachers->setCurrentRow(0, QItemSelectionModel::Select);
        settle();
        kb.commands().menuEntry(QStringLiteral("MnuCs"))->trigger();
        settle();
        FrmJdkb& teacher = shown<FrmJdkb>();
        EXPECT_GT(teacher.MSFG->rows(), 1);
        EXPECT_EQ(gOperationMode, QStringLiteral("查师"));
        kb.commands().menuEntry(QStringLiteral("MnuBjzbkcjcH"))->trigger();
        settle();
        FrmJdkb& master = shown<FrmJdkb>();
        EXPECT_GT(master.MSFG->rows(), classes) << "a row for every class";
        Forms::unload<FrmJdkb>();
        settle();
    }

    // The print window opened on the notices of a change: "查看" shows them, naming whom they concern.
    void viewNotices(const QString& caption, const QString& named)
    {
        FrmDykb* w = Forms::find<FrmDykb>();
        ASSERT_NE(w, nullptr) << road->prompts.join('\n').toStdString();
        EXPECT_TRUE(w->windowTitle().endsWith(caption)) << w->windowTitle().toStdString();
        w->toolbarButton(1)->trigger();
        settle();
        const QString shownText = w->richTextBoxZb()->text();
        EXPECT_TRUE(shownText.contains(named)) << named.toStdString() << "\n" << shownText.toStdString();
        Forms::unload<FrmDykb>();
        settle();
    }

    // "代课" of the first teacher with a lesson: the calendar's day confirmed, one lesson given to a
    // teacher free at that time (the pick a click on the grid makes), confirmed into the records, and the
    // notices shown in the print window.
    void enterSubstitution(FrmKb& kb)
    {
        int absent = 0;
        adjust::PendingSubstitution pick;
        for (int t = 1; t <= gTeacherCount && !absent; ++t)
            for (int d = gFirstWeekday; d <= gLastWeekday && !absent; ++d)
                for (int p = 1; p <= gPeriodsPerDay && !absent; ++p) {
                    const TeacherCell cell = ParseTeacherCell(gTeacherTimetable(1, d, p, t));
                    if (cell.form != TeacherCell::Form::Lesson)
                        continue;
                    for (int s = 1; s <= gTeacherCount && !pick.substitute; ++s)
                        if (s != t && gTeacherTimetable(2, d, p, s).isEmpty()
                            && gTeacherTimetable(1, d, p, s).isEmpty())
                            pick.substitute = s;
                    if (!pick.substitute)
                        continue;
                    absent = t;
                    pick.absentTeacher = t;
                    pick.grade = cell.grade;
                    pick.cls = cell.classNo;
                    pick.weekday = d;
                    pick.period = p;
                    pick.absentCourse = pick.course = cell.course;
                }
        ASSERT_GT(absent, 0);
        QListWidget* box = kb.teacherBox().lstJs();
        box->clearSelection();
        for (int i = 0; i < box->count(); ++i)
            if (platform::ValInt(box->item(i)->text().left(3)) == absent) {
                box->setCurrentItem(box->item(i));
                box->item(i)->setSelected(true);
            }
        kb.teacherBox().LstJs_MouseDown(Qt::LeftButton);
        settle();
        kb.commands().Toolbar1_ButtonClick(QStringLiteral("代课"));
        settle();
        FrmRl& rl = shown<FrmRl>();
        clickButton(rl.CmdQd);
        adjust::AddPendingSubstitution(kb.session(), pick);
        kb.substitution().showConfirmButton();
        clickButton(kb.boxes().cmdDkqd());
        const changes::RecordFile records
            = changes::ReadRecordFile(gSubstitutionRecordsPath, changes::RecordFileKind::Substitutions);
        EXPECT_EQ(records.records.size(), 1u) << road->prompts.join('\n').toStdString();
        EXPECT_EQ(schedule::cells::classTeacher(
                      gClassTimetable(2, pick.weekday, pick.period, pick.grade, pick.cls)),
            pick.substitute);
        road->answer(QStringLiteral("现在打印吗？"), true);
        clickButton(kb.boxes().cmdDkdy());
        viewNotices(QStringLiteral("打印临时代课通知"), platform::Trim(gTeacherNames(0, pick.substitute)));
        settle();
        clickButton(shown<FrmKb>().boxes().cmdTC());
        EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    }

    // "调课" on the temporary layer of the first class: the calendar's range confirmed, a lesson with a
    // teacher swapped with a cell the grid offers (green or yellow), the record saved and its notices
    // shown in the print window.
    void enterTemporarySwap(FrmKb& kb)
    {
        kb.boxes().selectOnly(schedule::ListBox::LstBj, 0);
        kb.LstBj_Click();
        settle();
        const QString item = kb.classBox().lstBj()->item(0)->text();
        const int grade = platform::ValInt(item.left(2)), cls = platform::ValInt(item.mid(2, 2));
        kb.commands().Toolbar1ButtonWidget(QStringLiteral("调课"))->click();
        settle();
        kb.layers().lstCqls()->setCurrentRow(1);
        kb.LstCqls_Click();
        settle();
        clickButton(shown<FrmRl>().CmdQd);
        ASSERT_EQ(gTimetableLayer, 2);
        const auto records = [] {
            return changes::ReadRecordFile(gTempChangeRecordsPath, changes::RecordFileKind::TemporaryChanges)
                .records.size();
        };
        const size_t before = records();
        platform::TimetableGrid* grid = kb.grids().grid(0);
        const auto click = [grid](int day, int period) {
            const adjust::CellAddress a = adjust::CellOf(day, period);
            clickCell(grid, a.row, a.col);
        };
        const auto offered = [grid](int day, int period) {
            const adjust::CellAddress a = adjust::CellOf(day, period);
            const int colour = grid->cellForeColor(a.row, a.col);
            return colour == 0x00FF00 || colour == 0x00FFFF;
        };
        bool swapped = false;
        for (int d = gFirstWeekday; d <= gLastWeekday && !swapped; ++d)
            for (int p = 1; p <= gPeriodsPerDay && !swapped; ++p) {
                if (schedule::cells::classTeacher(gClassTimetable(2, d, p, grade, cls)) <= 0)
                    continue;
                click(d, p);
                if (kb.session().mSwapDay1 != d)
                    continue; // refused (a unified or locked lesson): the next one
                for (int d2 = gFirstWeekday; d2 <= gLastWeekday && !swapped; ++d2)
                    for (int p2 = 1; p2 <= gPeriodsPerDay && !swapped; ++p2)
                        if ((d2 != d || p2 != p) && offered(d2, p2)) {
                            road->answer(QStringLiteral("打印临时调课通知吗？"), true);
                            click(d2, p2);
                            swapped = true;
                        }
                if (!swapped)
                    click(d, p); // withdrawn
            }
        ASSERT_TRUE(swapped) << "no lesson of the class could be swapped";
        EXPECT_EQ(records(), before + 1) << road->prompts.join('\n').toStdString();
        viewNotices(QStringLiteral("打印临时调课通知"), platform::Trim(gClassNames(grade, cls)));
        settle();
        clickButton(shown<FrmKb>().boxes().cmdTC());
        EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    }

    // "工作量": the teachers' assignments shown, then their points computed.
    void computeWorkload(FrmKb& kb)
    {
        kb.commands().menuEntry(QStringLiteral("MnuGzl"))->trigger();
        settle();
        FrmGzl& w = shown<FrmGzl>();
        clickButton(w.CmdXsjsrk);
        // A row for every teacher with a lesson in the timetable.
        int teaching = 0;
        for (int t = 1; t <= gTeacherCount; ++t) {
            bool lesson = false;
            for (int d = gFirstWeekday; d <= gLastWeekday && !lesson; ++d)
                for (int p = 1; p <= gPeriodsPerDay && !lesson; ++p)
                    lesson
                        = ParseTeacherCell(gTeacherTimetable(1, d, p, t)).form == TeacherCell::Form::Lesson;
            teaching += lesson ? 1 : 0;
        }
        EXPECT_GT(teaching, 0);
        EXPECT_EQ(w.st.mTeacherRowCount, teaching) << road->prompts.join('\n').toStdString();
        clickButton(w.CmdTjgzlf);
        EXPECT_GT(w.st.mTeacherRowCount, 0) << road->prompts.join('\n').toStdString();
        road->answer(QStringLiteral("保存"), false);
        w.menus().MnuGb->trigger();
        settle();
    }

    // The main menu's "监考表": an exam of one sequence, its rooms a class each, numbers from 240001, and
    // "自动编排" of the sequence, confirmed.
    void arrangeInvigilation()
    {
        using Access = examstest::JkbPageAccess;
        // The main menu's entries of the other modules are in the advanced interface.
        if (gInterfaceLevel == 0) {
            trigger(shown<FrmPkb>().MnuJm);
            ASSERT_EQ(gInterfaceLevel, 1);
        }
        trigger(shown<FrmPkb>().MnuJkb);
        FrmJkb& w = shown<FrmJkb>();
        w.tbsOptions->setCurrentIndex(2);
        settle();
        w.TxtZcs->setText(QStringLiteral("1"));
        settle();
        clickButton(w.CmdQdkszcc);
        w.TxtQshm->setText(QStringLiteral("240001"));
        settle();
        exams::JkbListsControls& lists = Access::controls(w.lists());
        lists.LstMbkcs->setCurrentRow(0);
        settle();
        lists.Cmb[0]->setCurrentIndex(0);
        emit lists.Cmb[0]->activated(0);
        settle();
        road->answer(QStringLiteral("坐不下"), true);
        clickButton(w.CmdZdbp);
        EXPECT_TRUE(road->saw(QStringLiteral("监考表编排完毕！"))) << road->prompts.join('\n').toStdString();
        EXPECT_EQ(w.LblYpcc->text(), QString::number(classes)) << "a room for every class";
        EXPECT_EQ(w.MSFG->textMatrix(1, 0), QStringLiteral("1"));
        clickButton(w.CmdQd);
        EXPECT_EQ(w.st.mUnconfirmed, 0);
        road->answer(QStringLiteral("保存"), false);
        w.MnuGb_Click();
        settle();
    }

    // The main menu's "计分": the score workbook of the first grade made by step 1, three students a class
    // given names and a score in every subject, and step 3's statistics of the filled workbook.
    void computeScores()
    {
        platform::setFileOpener([this](const QString& file) {
            opened << file;
            return true;
        });
        auto owned = std::make_unique<ScoreFileDialogs>();
        ScoreFileDialogs* files = owned.get();
        platform::installCommonDialogs(std::move(owned));
        trigger(shown<FrmPkb>().MnuJf);
        FrmJf& w = shown<FrmJf>();
        const int grade = gFirstGrade;
        const int inGrade = gClassesPerGrade[grade];
        w.TxtNjm->setText(platform::Trim(gGradeNames[grade]));
        w.TxtBjs->setText(QString::number(inGrade));
        w.TxtCjbrs->setText(QStringLiteral("3"));
        settle();
        const int subjects = w.CmbKm->count();
        clickButton(w.CmdCscjb);
        ASSERT_EQ(opened.size(), 1) << road->prompts.join('\n').toStdString();
        const std::shared_ptr<platform::Workbook> book = platform::readXlsx(opened.takeFirst());
        ASSERT_TRUE(book);
        ASSERT_GE(book->sheetCount(), inGrade);
        for (int c = 1; c <= inGrade; ++c)
            for (int r = 0; r < 3; ++r) {
                book->sheet(c).setText(24 + r, 2, QStringLiteral("学生%1%2").arg(c).arg(r + 1));
                for (int k = 0; k < subjects; ++k)
                    book->sheet(c).setNumber(24 + r, 3 + 4 * k, 60 + 10 * r + c % 10);
            }
        QDir().mkpath(path(QStringLiteral("成绩")));
        files->chosen = path(QStringLiteral("成绩/成绩.xlsx"));
        ASSERT_TRUE(platform::saveXlsx(*book, files->chosen).ok);
        road->answer(QStringLiteral("计算"), true);
        clickButton(w.CmdCxjs);
        ASSERT_EQ(opened.size(), 1) << road->prompts.join('\n').toStdString();
        EXPECT_EQ(w.mClassCount, inGrade);
        EXPECT_EQ(w.mSubjectCount, subjects);
        const std::shared_ptr<platform::Workbook> result = platform::readXlsx(opened.first());
        ASSERT_TRUE(result);
        Forms::unload<FrmJf>();
        settle();
    }

    // "下步（打印导出表格）...": the print window's "查看" of the first table of each kind. Each shows its
    // table or says why not; none fails inside.
    void viewEveryKind(FrmKb& kb)
    {
        kb.commands().menuEntry(QStringLiteral("MnuXb"))->trigger();
        settle();
        FrmDykb& w = shown<FrmDykb>();
        QComboBox* kinds = w.itemLists().cmbKbzl();
        ASSERT_GT(kinds->count(), 0);
        // "合并课表" is no table to view: it merges the timetable with another file's.
        const int merged = w.itemLists().kindRow(output::TimetableKind::Merged);
        for (int k = 0; k < kinds->count(); ++k) {
            if (k == merged)
                continue;
            kinds->setCurrentIndex(k);
            settle();
            if (w.itemLists().cmbXiangmu()->count() > 0)
                w.itemLists().cmbXiangmu()->setCurrentIndex(0);
            settle();
            const qsizetype prompts = road->prompts.size();
            w.toolbarButton(1)->trigger();
            settle();
            EXPECT_TRUE(!w.richTextBoxZb()->text().isEmpty() || road->prompts.size() > prompts)
                << kinds->itemText(k).toStdString();
        }
        w.Toolbar1_ButtonClick(QStringLiteral("关闭"));
        settle();
        EXPECT_FALSE(Forms::isLoaded<FrmDykb>());
        EXPECT_TRUE(Forms::isLoaded<FrmKb>()) << "closing goes back to the scheduling window";
    }

    // The main menu's "分班": a simulated grade of the first grade's classes, 40 students a class, made by
    // the window's own generator, and step 3's placement of it.
    void placeStudents()
    {
        auto owned = std::make_unique<ScoreFileDialogs>();
        ScoreFileDialogs* files = owned.get();
        platform::installCommonDialogs(std::move(owned));
        trigger(shown<FrmPkb>().MnuFb);
        FrmFb& w = shown<FrmFb>();
        const int inGrade = gClassesPerGrade[gFirstGrade];
        road->rules.push_back({ QStringLiteral("模拟年级班数是多少？"), QString::number(inGrade) });
        road->rules.push_back({ QStringLiteral("模拟年级学生数是多少？"), QString::number(40 * inGrade) });
        opened.clear();
        clickButton(w.CmdCsmnb);
        ASSERT_EQ(opened.size(), 1) << road->prompts.join('\n').toStdString();
        files->chosen = opened.takeFirst();
        clickButton(w.CmdDknjxsb);
        ASSERT_EQ(opened.size(), 1) << road->prompts.join('\n').toStdString();
        EXPECT_TRUE(platform::readXlsx(opened.first())) << opened.first().toStdString();
        Forms::unload<FrmFb>();
        settle();
    }

    // The main menu's "校历" and "年历": each table built in the print window, "查看" once more, and "关闭"
    // back to the main window.
    void showCalendars()
    {
        FrmPkb& main = shown<FrmPkb>();
        for (QAction* entry : { main.MnuXl, main.MnuNl }) {
            trigger(entry);
            FrmDykb& w = shown<FrmDykb>();
            const qsizetype prompts = road->prompts.size();
            w.toolbarButton(1)->trigger();
            settle();
            EXPECT_FALSE(w.richTextBoxZb()->text().isEmpty())
                << entry->text().toStdString() << "\n"
                << road->prompts.mid(prompts).join('\n').toStdString();
            w.Toolbar1_ButtonClick(QStringLiteral("关闭"));
            settle();
            EXPECT_FALSE(Forms::isLoaded<FrmDykb>());
            shown<FrmPkb>();
        }
    }

    void TearDown() override
    {
        platform::setFileOpener({});
        RoadWindowsTest::TearDown();
    }

    int classes = 0;
    QString schoolFolder; // the folder of the school's files
    QStringList opened; // the files handed to the desktop
};

TEST_P(AfterSchedulingRoadTest, TheOfficesWindowsWorkOnTheScheduledSchool)
{
    makeScheduledSchool();
    if (HasFatalFailure())
        return;
    FrmKb& kb = enterScheduledSchool();
    if (HasFatalFailure())
        return;
    runEveryCheck(kb);
    openFloatingWindow(shown<FrmKb>());
    enterSubstitution(shown<FrmKb>());
    enterTemporarySwap(shown<FrmKb>());
    computeWorkload(shown<FrmKb>());
    viewEveryKind(shown<FrmKb>());
    // "关闭": back to the main window for the invigilation window.
    shown<FrmKb>().commands().Toolbar1_ButtonClick(QStringLiteral("关闭"));
    settle();
    EXPECT_FALSE(Forms::isLoaded<FrmKb>());
    arrangeInvigilation();
    computeScores();
    placeStudents();
    showCalendars();
}

// name, type, grades, classes a grade, teachers, days, periods, interface level.
INSTANTIATE_TEST_SUITE_P(Shapes, AfterSchedulingRoadTest,
    ::testing::Values(
        // A senior school of six days of 4 + 4 + 2: two evening periods.
        AfterShape { "SeniorSixDaysTwoEvenings", 3, 3, 2, 0, 6, "4+4+2", 1 },
        // A primary school of five days of 4 + 3, in the basic interface.
        AfterShape { "PrimaryFiveDays", 7, 6, 1, 0, 5, "4+3", 0 },
        // A junior school of seven days.
        AfterShape { "JuniorSevenDays", 4, 3, 2, 0, 7, "4+4", 1 },
        // Sixty classes: a junior and senior school of six grades of ten.
        AfterShape { "SixtyClasses", 2, 6, 10, 150, 5, "4+4", 1 }),
    [](const ::testing::TestParamInfo<AfterShape>& i) { return std::string(i.param.name); });

} // namespace
