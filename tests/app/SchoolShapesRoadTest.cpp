// New schools of many shapes entered through the windows from "新建", as a user types them in: the school
// type of each stage, 5- and 6-day weeks, evening periods with "有补课" unticked, the periods per day
// changed more than once, teachers typed or pasted, pasted rooms without short names, bell times in the
// 24-hour form, a pair rule and a teacher's block, unified lessons of every kind (whole school with the
// head teachers, 空课, a joint lesson of two classes, a grade and a single class), the class data with one
// course edited in many classes at once. Each school goes "下步" to scheduling and "快排" finishes every
// class in the same session; a restart that opens the file shows the same timetable. And a scheduled
// school that gains an evening period: its new lessons go into the evening over the whole week.
#include "RoadSupport.h"

#include "adjust/gui/FrmKb.h"
#include "adjust/gui/FrmKb_band.h"
#include "adjust/gui/FrmKb_menu.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Colors.h"
#include "platform/gui/GridCellEditor.h"
#include "setup/ConditionsWindow.h"
#include "setup/classdata/ClassDataRows.h"
#include "setup/gui/FrmBjszManyEdit.h"
#include "setup/gui/FrmBjszMenus.h"
#include "setup/gui/FrmBjszRange.h"
#include "setup/gui/FrmQxszPage.h"
#include "setup/gui/FrmQxszPaste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QToolBar>
#include <QToolButton>

using namespace Module1;
using platform::Forms;
using setuptest::QxszPageAccess;

namespace {

const QString kShapesFile = QStringLiteral("海港2026");

// The teachers of a school of n classes (k = 1 … n, in grade order): 语文 by teacher k (the class's head
// teacher), 数学 by n + k, 英语 by one teacher for two classes, 体育 by one for three, 音乐 and 美术 by one
// teacher each for the school (the 美术 teacher kept free on Wednesday afternoon); then the teachers of the
// unified lessons (体育活动 of two classes, 课外活动 of a grade, 书法 of one class) and the teacher the
// many-class edit gives the first grade's 音乐 to.
struct TeacherPlan {
    explicit TeacherPlan(int n)
        : classes(n)
    {
    }
    int chinese(int k) const { return k; }
    int maths(int k) const { return classes + k; }
    int english(int k) const { return 2 * classes + 1 + (k - 1) / 2; }
    int pe(int k) const { return 2 * classes + 1 + (classes + 1) / 2 + (k - 1) / 3; }
    int music() const { return 2 * classes + 1 + (classes + 1) / 2 + (classes + 2) / 3; }
    int art() const { return music() + 1; }
    int joint() const { return music() + 2; }
    int grade() const { return music() + 3; }
    int single() const { return music() + 4; }
    int manyEdit() const { return music() + 5; }
    int count() const { return manyEdit(); }
    // Distinct names of two characters, in a fixed order.
    QStringList names() const
    {
        const QString family = QStringLiteral("周吴郑王冯陈褚卫蒋沈韩杨朱秦尤许何吕施张孔曹严华");
        const QString given = QStringLiteral("海江涛岚雪波云东平阳梅柳琳川佳诺田方展弛明雨冬山");
        QStringList out;
        for (int i = 0; out.size() < count(); ++i)
            out << QString(family[i % family.size()]) + given[(i / family.size() + i) % given.size()];
        return out;
    }
    int classes;
};

struct SchoolShape {
    const char* name;
    int level; // 0 初级界面, 1 高级界面
    int schoolType; // 3 高中, 4 初中, 7 小学, 8 nine-year, 9 twelve-year school
    std::vector<std::pair<int, int>> classes; // (row of the grade grid, classes of that grade)
    int lastWeekday; // 5 Friday, 6 Saturday
    int periods, morning, afternoon; // the rest of the day is evening
    bool periodsTwice; // the periods per day chosen twice (first 9, then their count)
    bool rooms; // rooms pasted on page ④, without short names
    bool pairRule; // 音乐 and 美术 on the same day (page ③)
    bool block; // the 美术 teacher kept free on Wednesday afternoon (page ⑥)
    bool unified; // the unified lessons of page ⑦
    bool manyClassEdit; // the first grade's 音乐 given to another teacher in all its classes at once
    bool pasteTeachers = false; // the teachers pasted into the teacher window instead of typed
    bool bells = false; // bell times typed in the 24-hour form (page ④)
};

class SchoolShapesRoadTest : public roadkit::RoadWindowsTest,
                             public ::testing::WithParamInterface<SchoolShape> {
protected:
    int level() const override { return GetParam().level; }
    QString fileName() const override { return kShapesFile; }

    TeacherPlan teachers() const { return TeacherPlan(classCount()); }
    int classCount() const
    {
        int n = 0;
        for (const auto& [row, classes] : GetParam().classes)
            n += classes;
        return n;
    }

    // The teachers typed in one by one, or pasted from another program into the teacher window's box.
    void enterShapeTeachers()
    {
        const QStringList names = teachers().names();
        if (!GetParam().pasteTeachers) {
            enterTeachers(names);
            return;
        }
        FrmXm& w = shown<FrmXm>();
        w.OptSrfs[1]->setChecked(true);
        settle();
        w.TxtJs->setPlainText(names.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n#"));
        settle();
        ASSERT_EQ(gTeacherCount, int(names.size())) << road->prompts.join('\n').toStdString();
        trigger(w.Toolbar1Button(QStringLiteral("保存")));
        road->answer(QStringLiteral("进入下步吗？"), true);
        trigger(w.Toolbar1Button(QStringLiteral("下步")));
        EXPECT_FALSE(Forms::isLoaded<FrmXm>());
        shown<FrmQxsz>();
    }

    // ---- Conditions ---------------------------------------------------------------------------------------

    // Page ①: the school type, the days, the periods and their split, "有补课" unticked, the grades with
    // their classes confirmed and a head teacher for every class.
    void enterSchool(FrmQxsz& w)
    {
        const SchoolShape& s = GetParam();
        setup::QxszSchoolControls& c = QxszPageAccess::controls(w.school());
        w.tbsOptions->setCurrentIndex(0);
        settle();
        c.CmbXxlx->setCurrentIndex(s.schoolType - 1);
        settle();
        ASSERT_EQ(gSchoolType, s.schoolType);
        c.CmbXq[1]->setCurrentIndex(s.lastWeekday - gFirstWeekday);
        settle();
        ASSERT_EQ(gDaysPerWeek, s.lastWeekday);
        if (s.periodsTwice && s.periods != 9) {
            c.CmbMtjs->setCurrentIndex(8);
            settle();
        }
        c.CmbMtjs->setCurrentIndex(s.periods - 1);
        settle();
        c.CmbSwjs->setCurrentIndex(c.CmbSwjs->findText(QString::number(s.morning)));
        settle();
        c.CmbXwjs->setCurrentIndex(c.CmbXwjs->findText(QString::number(s.afternoon)));
        settle();
        ASSERT_EQ(gPeriodsPerDay, s.periods);
        ASSERT_EQ(gMorningPeriods, s.morning);
        ASSERT_EQ(gAfternoonPeriods, s.afternoon);
        ASSERT_EQ(gEveningPeriods, s.periods - s.morning - s.afternoon);
        if (c.ChkYbk->isChecked())
            clickButton(c.ChkYbk);
        ASSERT_EQ(gMakeUpSeparate, 0);
        EXPECT_EQ(gTimetableFilePeriods, 0) << "a new school has no timetable file to widen";

        platform::TimetableGrid* g = c.MSFGNj;
        // A primary school names its first grade as a new user does: "一年级" is refused with the limit of
        // a grade name, "一年" is taken.
        if (s.schoolType == 7) {
            g->setRow(1);
            g->setCol(1);
            c.TxtEditNj->open(QStringLiteral("一年级"));
            EXPECT_TRUE(road->saw(QStringLiteral("级名不能多于2字！")));
            c.TxtEditNj->lineEdit()->setText(QStringLiteral("一年"));
            QTest::keyClick(c.TxtEditNj->lineEdit(), Qt::Key_Return);
            settle();
            EXPECT_EQ(g->textMatrix(1, 1), QStringLiteral("一年"));
        }
        for (const auto& [row, classes] : s.classes) {
            g->setRow(row);
            g->setCol(2);
            QTest::keyClicks(g, QString::number(classes));
            QTest::keyClick(c.TxtEditNj->lineEdit(), Qt::Key_Return);
            settle();
        }
        road->answer(QStringLiteral("一共") + QString::number(classCount()) + QStringLiteral("个班级"), true);
        clickButton(c.CmdNjqd);
        ASSERT_EQ(gTotalClassCount, classCount()) << road->prompts.join('\n').toStdString();
        if (s.schoolType == 7) {
            EXPECT_EQ(gGradeNames[gFirstGrade], QStringLiteral("一年"));
        }
        for (int row = 1; row <= classCount(); ++row) {
            clickCell(c.MSFGBjmbzr, row, 3);
            choose(c.LstJs[0], [row](const QString& t) { return t.left(3).toInt() == row; });
        }
        trigger(c.ToolbarBjmbzr->actions()[2]);
        EXPECT_EQ(setup::conditionsWindowState().mClassesUnconfirmed, 0);
    }

    // Page ③: 音乐 and 美术 as far as possible on the same day.
    void enterPairRule(FrmQxsz& w)
    {
        setup::QxszRulesControls& c = QxszPageAccess::controls(w.rules());
        w.tbsOptions->setCurrentIndex(2);
        settle();
        choose(c.LstKc[2], [](const QString& t) {
            return named(t, QStringLiteral("音乐")) || named(t, QStringLiteral("美术"));
        });
        const int before = c.LstKcyq[7]->count();
        clickButton(c.CmdKclxtj[7]);
        ASSERT_EQ(c.LstKcyq[7]->count(), before + 1) << road->prompts.join('\n').toStdString();
    }

    // Page ④: three rooms pasted from another program, one name a line, no short names.
    void pasteRooms(FrmQxsz& w)
    {
        setup::QxszRoomsControls& c = QxszPageAccess::controls(w.rooms());
        w.tbsOptions->setCurrentIndex(3);
        settle();
        clickButton(c.OptSrjshifs[1]);
        setup::QxszPasteBoxControls& box = QxszPageAccess::controls(w.pasteBox());
        box.TxtZt->setPlainText(QStringLiteral("物理实验室\r\n微机室\r\n音乐教室\r\n"));
        settle();
        ASSERT_EQ(gRoomCount, 3) << road->prompts.join('\n').toStdString();
        EXPECT_TRUE(road->saw(QStringLiteral("已成功导入教室！")));
        // Each gets a short name of its own, as a typed room has.
        const QStringList shortNames { gRoomShortNames[1], gRoomShortNames[2], gRoomShortNames[3] };
        EXPECT_FALSE(shortNames.contains(QString())) << shortNames.join(',').toStdString();
        EXPECT_EQ(QSet<QString>(shortNames.begin(), shortNames.end()).size(), 3);
    }

    // Page ④: the bell times typed in the 24-hour form, the end times from 45-minute lessons, confirmed.
    void enterBells(FrmQxsz& w)
    {
        setup::QxszRoomsControls& c = QxszPageAccess::controls(w.rooms());
        w.tbsOptions->setCurrentIndex(3);
        settle();
        clickButton(c.OptXsz[1]);
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            // 8:00 on, an hour a period, 14:00 after the morning, 19:00 after the afternoon.
            const int hour = p <= gMorningPeriods          ? 7 + p
                : p <= gMorningPeriods + gAfternoonPeriods ? 13 + p - gMorningPeriods
                                                           : 18 + p - gMorningPeriods - gAfternoonPeriods;
            c.MSFGZxsjb->setRow(p);
            c.MSFGZxsjb->setCol(1);
            c.TxtEditzxsj->open(QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0')));
            QTest::keyClick(c.TxtEditzxsj->lineEdit(), Qt::Key_Return);
            settle();
        }
        c.TxtMjksj->setText(QStringLiteral("45"));
        clickButton(c.CmdQdjssj);
        clickButton(c.CmdQdzxsjb);
        ASSERT_EQ(gHasBellSchedule, 1) << road->prompts.join('\n').toStdString();
        EXPECT_EQ(gBellSchedule(1, gMorningPeriods + 1), QStringLiteral("14:00"));
    }

    // Page ⑥: the 美术 teacher kept free on Wednesday afternoon.
    void enterBlock(FrmQxsz& w)
    {
        setup::QxszBlocksControls& c = QxszPageAccess::controls(w.blocks());
        w.tbsOptions->setCurrentIndex(5);
        settle();
        const int entries = gTeacherBlockCount;
        clickButton(c.OptBpzt[1]);
        for (int p = gMorningPeriods + 1; p <= gMorningPeriods + gAfternoonPeriods; ++p) {
            const auto [row, col] = setup::cellOfDayPeriod({ 3, p });
            clickCell(c.MSFG[5], row, col);
        }
        c.CmbBpyy->setCurrentIndex(c.CmbBpyy->count() > 1 ? 1 : 0);
        settle();
        const int art = teachers().art();
        choose(c.LstJs[5], [art](const QString& t) { return t.left(3).toInt() == art; });
        clickButton(c.CmdBpjstj);
        clickButton(c.CmdBpqd);
        ASSERT_EQ(gTeacherBlockCount, entries + 1) << road->prompts.join('\n').toStdString();
    }

    // One unified lesson of page ⑦ added: its scope (empty: the whole school; otherwise the four-digit
    // codes of classes, or the two-digit code of a grade), its course, its teacher (0 无, −1 the head
    // teachers) and its periods.
    void addUnifiedLesson(FrmQxsz& w, const QStringList& scope, const QString& course, int teacher,
        const std::vector<std::pair<int, int>>& periods)
    {
        setup::QxszUnifiedControls& c = QxszPageAccess::controls(w.unified());
        const int before = gUnifiedLessonCount;
        clickButton(c.OptTykzt[1]);
        if (scope.isEmpty()) {
            clickButton(c.OptTykqx);
        } else {
            clickButton(c.OptTykbf);
            QListWidget* list = scope.front().size() == 2 ? c.LstTyknj : c.LstTykbj;
            choose(list, [&scope](const QString& t) {
                return std::any_of(
                    scope.begin(), scope.end(), [&t](const QString& s) { return t.startsWith(s); });
            });
            emit list->itemClicked(list->currentItem());
            settle();
        }
        choose(c.LstKc[6], [&course](const QString& t) { return named(t, course); });
        if (c.ChkTykbzr->isChecked() != (teacher < 0))
            clickButton(c.ChkTykbzr);
        if (teacher >= 0)
            choose(c.LstJs[6], [teacher](const QString& t) { return t.left(3).toInt() == teacher; });
        clickButton(c.OptQdjcfs[0]);
        for (const auto& dp : periods) {
            const auto [row, col] = setup::cellOfDayPeriod({ dp.first, dp.second });
            clickCell(c.MSFG[6], row, col);
        }
        clickButton(c.CmdTykqd);
        ASSERT_EQ(gUnifiedLessonCount, before + 1) << course.toStdString() << "\n"
                                                   << road->prompts.join('\n').toStdString();
    }

    // Page ⑦: 班会 of every class with its head teacher on Friday's last daytime period; 空课 of the whole
    // school in the last day's last periods; 体育活动 of the first two classes together with one teacher;
    // 课外活动 of the first grade; 书法 of the last class; 社会实践 of the whole school without a teacher (a
    // unified lesson's course is no class course: the classes fill their weeks with 自习).
    void enterUnifiedLessons(FrmQxsz& w)
    {
        w.tbsOptions->setCurrentIndex(6);
        settle();
        const int day = gMorningPeriods + gAfternoonPeriods;
        const std::vector<std::array<int, 2>> classes = setup::ClassesInOrder();
        const auto code
            = [](const std::array<int, 2>& k) { return platform::Code(k[0], 2) + platform::Code(k[1], 2); };
        addUnifiedLesson(w, {}, QStringLiteral("班会"), -1, { { 5, day } });
        std::vector<std::pair<int, int>> free;
        for (int p = std::max(day - 1, gPeriodsPerDay - 3); p <= gPeriodsPerDay; ++p)
            free.push_back({ gLastWeekday, p });
        addUnifiedLesson(w, {}, QStringLiteral("空课"), 0, free);
        if (classes.size() >= 2)
            addUnifiedLesson(w, { code(classes[0]), code(classes[1]) }, QStringLiteral("体育活动"),
                teachers().joint(), { { 3, 2 } });
        addUnifiedLesson(w, { platform::Code(classes[0][0], 2) }, QStringLiteral("课外活动"),
            teachers().grade(), { { 4, day } });
        addUnifiedLesson(
            w, { code(classes.back()) }, QStringLiteral("书法"), teachers().single(), { { 2, 1 } });
        addUnifiedLesson(w, {}, QStringLiteral("社会实践"), 0, { { 1, day } });
        EXPECT_GE(gUnifiedLessonCount, 5);
    }

    // The conditions saved; "下步" to the class data.
    void leaveConditions(FrmQxsz& w)
    {
        trigger(w.Toolbar1Button(QStringLiteral("保存")));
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
    static int periodsLeft(FrmBjsz& w) { return w.MSFGTjjs->textMatrix(5, 1).toInt(); }

    // Class k's rows (see the teachers), then 自习 to fill the week.
    void enterClass(FrmBjsz& w, int k)
    {
        chooseClass(w, k);
        const TeacherPlan t = teachers();
        const struct {
            const char16_t* course;
            int periods;
            int teacher;
        } rows[] = { { u"语文", 6, t.chinese(k) }, { u"数学", 6, t.maths(k) }, { u"英语", 5, t.english(k) },
            { u"体育", 2, t.pe(k) }, { u"音乐", 1, t.music() }, { u"美术", 1, t.art() } };
        for (const auto& r : rows)
            ASSERT_TRUE(addRow(w, QString::fromUtf16(r.course), r.periods, r.teacher))
                << QString::fromUtf16(r.course).toStdString() << "\n"
                << road->prompts.join('\n').toStdString();
        const int left = periodsLeft(w);
        ASSERT_GT(left, 0);
        road->answer(QStringLiteral("自习"), true);
        ASSERT_TRUE(addRow(w, QStringLiteral("自习"), left, 0)) << road->prompts.join('\n').toStdString();
        EXPECT_EQ(periodsLeft(w), 0);
        EXPECT_EQ(w.MSFGBj->cellBackColor(k, 2), platform::kSysWindow) << "class " << k << " is complete";
    }

    // "同时编辑多班的某课程数据": the first grade's 音乐 given to another teacher in every class at once.
    void editManyClasses(FrmBjsz& w)
    {
        const int grade = setup::ClassesInOrder().front()[0];
        w.OptSrfs[3]->setChecked(true);
        settle();
        w.range->OptNj->setChecked(true);
        settle();
        w.range->LstNj->clearSelection();
        for (int i = 0; i < w.range->LstNj->count(); ++i)
            if (platform::ValInt(w.range->LstNj->item(i)->text().left(2)) == grade)
                w.range->LstNj->item(i)->setSelected(true);
        settle();
        int music = -1;
        for (int i = 0; i < w.LstKc->count(); ++i)
            if (named(w.LstKc->item(i)->text(), QStringLiteral("音乐")))
                music = i;
        ASSERT_GE(music, 0);
        w.LstKc->setCurrentRow(music);
        settle();
        w.edit->ChkXgjs->setChecked(true);
        settle();
        for (int r = 1; r < w.MSFGJs->rows(); ++r)
            if (setup::CellCode(w.MSFGJs->textMatrix(r, 0)) == teachers().manyEdit()) {
                w.MSFGJs->setRow(r);
                w.MSFGJs->setCol(1);
                emit w.MSFGJs->clicked(r, 1);
            }
        settle();
        road->answer(QStringLiteral("是否把本窗体设置的"), true);
        clickButton(w.edit->CmdDbbj);
        EXPECT_TRUE(road->saw(QStringLiteral("已经完成修改！"))) << road->prompts.join('\n').toStdString();
        for (int c = 1; c <= gClassesPerGrade[grade]; ++c)
            for (int i = 1; i <= gClassCourseCount(grade, c); ++i)
                if (platform::Trim(gCourseNames[gClassCourseData(i, 1, grade, c)])
                    == QStringLiteral("音乐")) {
                    EXPECT_EQ(gClassCourseData(i, 2, grade, c), teachers().manyEdit()) << c;
                }
        w.OptSrfs[0]->setChecked(true);
        settle();
    }

    void enterClassData()
    {
        FrmBjsz& w = shown<FrmBjsz>();
        for (int k = 1; k <= classCount(); ++k) {
            enterClass(w, k);
            if (HasFatalFailure())
                return;
        }
        if (GetParam().manyClassEdit)
            editManyClasses(w);
        trigger(w.commands->MnuBc);
        EXPECT_TRUE(w.commands->MnuXb->isEnabled());
    }

    // ---- Scheduling ---------------------------------------------------------------------------------------

    // "下步": the scheduling window with every class; "快排" finishes them all in this session.
    void scheduleAll()
    {
        FrmBjsz& b = shown<FrmBjsz>();
        trigger(b.commands->MnuXb);
        EXPECT_FALSE(Forms::isLoaded<FrmBjsz>());
        FrmKb& kb = shown<FrmKb>();
        EXPECT_EQ(kb.classBox().lstBj()->count(), classCount());
        EXPECT_EQ(gTimetableFilePeriods, gPeriodsPerDay) << "no timetable file: nothing to widen";
        road->prompts.clear();
        road->answer(QStringLiteral("您用本方式排课吗？"), true);
        kb.commands().Toolbar1ButtonWidget(QStringLiteral("快排"))->click();
        settle();
        ASSERT_EQ(gScheduledClassCount, classCount()) << road->prompts.join('\n').toStdString();
        EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
        for (const auto& [g, c] : setup::ClassesInOrder())
            for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                for (int p = 1; p <= gPeriodsPerDay; ++p)
                    ASSERT_FALSE(gClassTimetable(1, d, p, g, c).isEmpty())
                        << g << "/" << c << " " << d << "," << p;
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
        EXPECT_EQ(gTotalClassCount, classCount());
        EXPECT_EQ(gScheduledClassCount, classCount());
        EXPECT_TRUE(gClassTimetable == timetable);
    }
};

TEST_P(SchoolShapesRoadTest, EnteredThroughTheWindowsAndScheduledInTheSameSession)
{
    const SchoolShape& s = GetParam();
    FrmPkb& main = startProgram();
    newFile(main);
    enterShapeTeachers();
    FrmQxsz& q = shown<FrmQxsz>();
    enterSchool(q);
    if (HasFatalFailure())
        return;
    if (s.pairRule)
        enterPairRule(q);
    if (s.rooms)
        pasteRooms(q);
    if (s.bells)
        enterBells(q);
    if (s.block)
        enterBlock(q);
    if (s.unified)
        enterUnifiedLessons(q);
    if (HasFatalFailure())
        return;
    leaveConditions(q);
    enterClassData();
    if (HasFatalFailure())
        return;
    scheduleAll();
    if (HasFatalFailure())
        return;
    const TextArray5 timetable = gClassTimetable;
    if (s.bells) {
        // Back to the conditions and on again, saving on the way: the timetable stays finished.
        shown<FrmKb>().MnuSb_Click();
        settle();
        trigger(shown<FrmBjsz>().commands->MnuSb);
        leaveConditions(shown<FrmQxsz>());
        trigger(shown<FrmBjsz>().commands->MnuXb);
        shown<FrmKb>();
        EXPECT_EQ(gScheduledClassCount, classCount());
        EXPECT_TRUE(gClassTimetable == timetable);
    }
    restartAndCompare(timetable);
}

// A school scheduled in eight periods gains an evening period: the scheduling window reads the timetable
// file of eight periods, and "快排" places each class's new lessons in the evening over the whole week,
// keeping the lessons of the day as they were.
class EveningGainRoadTest : public SchoolShapesRoadTest { };

TEST_P(EveningGainRoadTest, AScheduledSchoolGainsAnEveningPeriod)
{
    FrmPkb& main = startProgram();
    newFile(main);
    enterShapeTeachers();
    FrmQxsz* q = &shown<FrmQxsz>();
    enterSchool(*q);
    if (HasFatalFailure())
        return;
    leaveConditions(*q);
    enterClassData();
    if (HasFatalFailure())
        return;
    scheduleAll();
    if (HasFatalFailure())
        return;
    const TextArray5 day = gClassTimetable;

    // Back to the conditions: "改天数或节数" ticked, the day made 4 + 4 + 1 (a copy of the file saved as
    // the program asks), "有补课" unticked, saved.
    shown<FrmKb>().MnuSb_Click();
    settle();
    trigger(shown<FrmBjsz>().commands->MnuSb);
    q = &shown<FrmQxsz>();
    setup::QxszSchoolControls& c = QxszPageAccess::controls(q->school());
    q->tbsOptions->setCurrentIndex(0);
    settle();
    road->answer(QStringLiteral("保存了备份吗？"), true);
    clickButton(c.ChkXgtsjs);
    ASSERT_TRUE(c.CmbMtjs->isEnabled());
    c.CmbMtjs->setCurrentIndex(8);
    settle();
    // The copy saved under the name offered (the button reads " 保存 " here; its key stays "主菜单").
    trigger(shown<FrmXjdkwj>().Toolbar1Button(QStringLiteral("主菜单")));
    EXPECT_FALSE(Forms::isLoaded<FrmXjdkwj>());
    ASSERT_EQ(gPeriodsPerDay, 9);
    ASSERT_EQ(gEveningPeriods, 1);
    if (c.ChkYbk->isChecked())
        clickButton(c.ChkYbk);
    q = &shown<FrmQxsz>();
    leaveConditions(*q);

    // The class data: each class gets its evening's lessons.
    FrmBjsz& w = shown<FrmBjsz>();
    for (int k = 1; k <= classCount(); ++k) {
        chooseClass(w, k);
        const int left = periodsLeft(w);
        ASSERT_EQ(left, gDaysPerWeek) << road->prompts.join('\n').toStdString();
        road->answer(QStringLiteral("卫生"), true);
        ASSERT_TRUE(addRow(w, QStringLiteral("卫生"), left, 0)) << road->prompts.join('\n').toStdString();
    }
    trigger(w.commands->MnuBc);

    // "下步": the timetable file holds eight periods; "快排" finishes every class again.
    road->answer(QStringLiteral("二者矛盾！"), true);
    trigger(w.commands->MnuXb);
    FrmKb& kb = shown<FrmKb>();
    EXPECT_EQ(gTimetableFilePeriods, 8);
    EXPECT_EQ(gScheduledClassCount, 0) << road->prompts.join('\n').toStdString();
    road->prompts.clear();
    road->answer(QStringLiteral("您用本方式排课吗？"), true);
    kb.commands().Toolbar1ButtonWidget(QStringLiteral("快排"))->click();
    settle();
    ASSERT_EQ(gScheduledClassCount, classCount()) << road->prompts.join('\n').toStdString();
    for (const auto& [g, k] : setup::ClassesInOrder())
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d) {
            for (int p = 1; p <= 8; ++p)
                EXPECT_EQ(gClassTimetable(1, d, p, g, k), day(1, d, p, g, k))
                    << g << "/" << k << " " << d << "," << p;
            EXPECT_EQ(platform::Trim(gCourseNames[platform::ValInt(gClassTimetable(1, d, 9, g, k).left(3))]),
                QStringLiteral("卫生"));
        }
}

// name, level, type, classes, last weekday, periods (morning, afternoon), periods chosen twice, rooms, pair
// rule, block, unified lessons, many-class edit, teachers pasted, bell times.
INSTANTIATE_TEST_SUITE_P(Shapes, SchoolShapesRoadTest,
    ::testing::Values(
        // The tester's school: three grades of five classes of a senior school, six days of 4 + 4 + 2, the
        // teachers pasted, the bell times in the 24-hour form.
        SchoolShape { "SeniorFifteenClasses", 1, 3, { { 1, 5 }, { 2, 5 }, { 3, 5 } }, 6, 10, 4, 4, true, true,
            true, true, true, true, true, true },
        // Smaller, in the basic interface.
        SchoolShape { "SeniorSixDaysTwoEvenings", 0, 3, { { 1, 2 }, { 2, 2 }, { 3, 1 } }, 6, 10, 4, 4, true,
            true, true, true, true, true },
        // The shortest road: 8 → 9 periods, one evening period, five days.
        SchoolShape { "JuniorFiveDaysOneEvening", 0, 4, { { 1, 2 }, { 2, 2 } }, 5, 9, 4, 4, false, false,
            false, false, false, false },
        SchoolShape { "JuniorFiveDaysOneEveningAdvanced", 1, 4, { { 1, 2 }, { 2, 1 } }, 5, 9, 4, 4, false,
            true, false, false, true, true },
        SchoolShape { "PrimaryFiveDaysNoEvening", 0, 7, { { 1, 2 }, { 3, 1 } }, 5, 7, 4, 3, true, false, true,
            true, true, true },
        SchoolShape { "NineYearSixDays", 1, 8, { { 1, 1 }, { 7, 2 } }, 6, 8, 4, 4, false, true, true, false,
            true, false },
        SchoolShape { "TwelveYearFiveDaysEvening", 0, 9, { { 1, 1 }, { 7, 1 }, { 10, 2 } }, 5, 8, 4, 3, true,
            true, false, true, true, true }),
    [](const ::testing::TestParamInfo<SchoolShape>& i) { return std::string(i.param.name); });

// A day of eight periods without an evening, in the advanced interface (where "改天数或节数" unlocks the
// periods of a school with a timetable).
INSTANTIATE_TEST_SUITE_P(EightPeriods, EveningGainRoadTest,
    ::testing::Values(SchoolShape {
        "JuniorFiveDays", 1, 4, { { 1, 2 } }, 5, 8, 4, 4, false, false, false, false, false, false }),
    [](const ::testing::TestParamInfo<SchoolShape>& i) { return std::string(i.param.name); });

} // namespace
