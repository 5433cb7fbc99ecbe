// Guided placing by class ("人班") on the demonstration school, driven offscreen as a user drives it: a
// class's timetable deleted, toolbar button 11, a course of the guided list, clicks on the class grid that
// place and remove lessons, "撤排", and the whole week filled until the next class comes up. After every
// step the teacher and room timetables equal their rebuild.
#include "FrmKbFixture.h"

#include "adjust/KbCells.h"
#include "adjust/KbGuidedRecord.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/BoxItemCounts.h"
#include "schedule/TimetableRebuild.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <set>

using namespace Module1;
using schedule::CellMark;
using schedule::boxitems::itemCount;
using schedule::boxitems::kCountAt;

namespace {

class FrmKbGuidedTest : public FrmKbTest {
protected:
    FrmKb* open()
    {
        adjusttest::copyDemoSchool(tempDir.path());
        gUsagePasswordState = 2;
        EXPECT_TRUE(EnterSchedulingWindow());
        FrmKb* w = platform::Forms::find<FrmKb>();
        if (w)
            clickFirstClass(*w);
        return w;
    }
    static FrmKb* afterReload()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return platform::Forms::find<FrmKb>();
    }
    static QString classCode(const QString& name)
    {
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                if (platform::Trim(gClassNames(g, c)) == name)
                    return platform::Code(g, 2) + platform::Code(c, 2);
        return {};
    }
    static int boxRow(const QListWidget* box, const QString& code)
    {
        for (int i = 0; i < box->count(); ++i)
            if (box->item(i)->text().startsWith(code))
                return i;
        return -1;
    }
    // The classes' timetables deleted through 删除 → 删除被选班级课表; the window after its reload.
    FrmKb* deleteTimetablesOf(FrmKb* w, const QStringList& codes)
    {
        w->boxes().optYp()->setChecked(true);
        w->OptYp_Click();
        w->boxes().lstBj()->clearSelection();
        for (const QString& code : codes) {
            const int row = boxRow(w->boxes().lstBj(), code);
            EXPECT_GE(row, 0);
            if (row >= 0)
                w->boxes().lstBj()->item(row)->setSelected(true);
        }
        dialogs->answerYes(); // the classes
        dialogs->answerYes(); // delete its timetable
        dialogs->answerYes(); // for sure
        if (gUnifiedLessonCount > 0)
            dialogs->answerYes(); // keep the unified lessons
        w->commands().Toolbar1_ButtonMenuClick(QStringLiteral("删除被选班级课表"));
        return afterReload();
    }
    // The class chosen among the unscheduled classes, as a click in the class box chooses it.
    static void chooseUnscheduled(FrmKb& w, const QString& code)
    {
        w.boxes().optWp()->setChecked(true);
        w.OptWp_Click();
        w.boxes().selectOnly(schedule::ListBox::LstBj, boxRow(w.boxes().lstBj(), code));
        w.LstBj_Click();
    }
    static void click(FrmKb& w, int day, int period)
    {
        const adjust::CellAddress a = adjust::CellOf(day, period);
        platform::TimetableGrid* g = w.grids().grid(0);
        g->setRow(a.row);
        g->setCol(a.col);
        emit g->clicked(a.row, a.col);
    }
    // A free period of the class that the verdicts let the course take without a question.
    static bool freeAllowedPeriod(const FrmKb& w, int g, int c, int& day, int& period)
    {
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p) {
                const CellMark m = w.session().cellMark(0, d, p);
                if ((m == CellMark::Allowed || m == CellMark::Required)
                    && gClassTimetable(1, d, p, g, c).isEmpty()) {
                    day = d;
                    period = p;
                    return true;
                }
            }
        return false;
    }
    static int currentCount(const FrmKb& w)
    {
        const QListWidgetItem* item = w.boxes().lstRbkc()->currentItem();
        return item ? itemCount(item->text(), kCountAt) : -1;
    }
    static int lessonsOf(int g, int c, int course)
    {
        int n = 0;
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p) {
                const QString& cell = gClassTimetable(1, d, p, g, c);
                n += cell.size() >= 10 && platform::ValInt(cell.left(3)) == course && cell.at(9) < u'5' ? 1
                                                                                                        : 0;
            }
        return n;
    }
    void expectTimetablesFollow(FrmKb& w)
    {
        EXPECT_EQ(schedule::DifferenceFromRebuild(w.store()), QString());
    }
};

TEST_F(FrmKbGuidedTest, AClassDeletedIsFilledByClicksTakenBackOnceAndFinished)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    const QString code = classCode(QStringLiteral("初二１班"));
    ASSERT_FALSE(code.isEmpty());
    const int g = code.left(2).toInt(), c = code.mid(2).toInt();
    const QString next = classCode(QStringLiteral("初二２班"));
    ASSERT_FALSE(next.isEmpty());
    w = deleteTimetablesOf(w, { code, next });
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(gClassScheduled(g, c), 0);
    chooseUnscheduled(*w, code);

    QToolButton* button11 = w->commands().Toolbar1ButtonWidget(11);
    EXPECT_EQ(button11->text(), QStringLiteral("人班"));
    ASSERT_TRUE(button11->isEnabled());
    EXPECT_TRUE(w->commands().menuEntry(QStringLiteral("MnuRpbb"))->isEnabled());
    w->commands().Toolbar1_ButtonClick(QStringLiteral("人班"));
    EXPECT_EQ(gOperationMode, QStringLiteral("人班"));
    EXPECT_EQ(w->commands().lblZt1()->text(), QStringLiteral("人排班级课表"));
    EXPECT_FALSE(w->boxes().lstRbkc()->isHidden());
    EXPECT_TRUE(w->boxes().lstKc()->isHidden());
    EXPECT_EQ(w->boxes().fraKc()->title(), QStringLiteral("人班课程及每周未排节数"));
    EXPECT_EQ(w->boxes().cmdTC()->text().remove('\n'), QStringLiteral("退出人排班级课表"));
    EXPECT_EQ(w->grids().grid(0)->textMatrix(0, 0), QStringLiteral("长"));
    ASSERT_GT(w->boxes().lstRbkc()->count(), 0);
    ASSERT_EQ(w->boxes().lstRbkc()->currentRow(), 0);

    // The week judged for the first course: every period has a verdict colour.
    std::set<int> colours;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            const adjust::CellAddress a = adjust::CellOf(d, p);
            colours.insert(w->grids().grid(0)->cellBackColor(a.row, a.col));
            EXPECT_NE(w->session().cellMark(0, d, p), CellMark::None);
        }
    for (const int colour : colours)
        EXPECT_TRUE(colour == 0x0000FF || colour == 0x80C0FF || colour == 0x00FFFF || colour == 0xFFFF80)
            << colour;
    EXPECT_TRUE(colours.count(0x00FFFF) == 1);
    saveScreenshot(*w, QStringLiteral("FrmKb_guided_by_class.png"));

    // The first course: a lesson placed, clicked again and removed, put back by the undo.
    const int course = platform::ValInt(w->boxes().lstRbkc()->currentItem()->text().left(3));
    const int needed = currentCount(*w);
    ASSERT_GE(needed, 2);
    int day = 0, period = 0;
    ASSERT_TRUE(freeAllowedPeriod(*w, g, c, day, period));
    click(*w, day, period);
    EXPECT_EQ(lessonsOf(g, c, course), 1);
    EXPECT_EQ(currentCount(*w), needed - 1);
    EXPECT_EQ(w->session().cellMark(0, day, period), CellMark::Discouraged);
    expectTimetablesFollow(*w);
    dialogs->answerYes(); // 本节有课,是否删除？
    click(*w, day, period);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("本节有课,是否删除？")));
    EXPECT_EQ(lessonsOf(g, c, course), 0);
    EXPECT_EQ(currentCount(*w), needed);
    expectTimetablesFollow(*w);
    w->commands().menuEntry(QStringLiteral("MnuCx"))->trigger();
    EXPECT_EQ(lessonsOf(g, c, course), 1);
    EXPECT_EQ(currentCount(*w), needed - 1);
    expectTimetablesFollow(*w);
    // Nothing is left to take back: the command is off, and run anyway it changes nothing.
    EXPECT_FALSE(w->commands().menuEntry(QStringLiteral("MnuCx"))->isEnabled());
    w->MnuCx_Click();
    EXPECT_EQ(lessonsOf(g, c, course), 1);
    EXPECT_EQ(currentCount(*w), needed - 1);

    // The rest of the course placed on free periods until its count is 0.
    for (int placed = 1; placed < needed && currentCount(*w) > 0; ++placed) {
        ASSERT_TRUE(freeAllowedPeriod(*w, g, c, day, period));
        const int before = lessonsOf(g, c, course);
        click(*w, day, period);
        EXPECT_GT(lessonsOf(g, c, course), before);
        expectTimetablesFollow(*w);
    }
    EXPECT_EQ(lessonsOf(g, c, course), needed);
    // The finished course went to the end of the list; the next became current.
    const QListWidget* list = w->boxes().lstRbkc();
    EXPECT_EQ(platform::ValInt(list->item(list->count() - 1)->text().left(3)), course);
    EXPECT_NE(platform::ValInt(list->currentItem()->text().left(3)), course);

    // "撤排" takes back the last placement whole, and its count comes back once.
    QToolButton* button17 = w->commands().Toolbar1ButtonWidget(17);
    EXPECT_EQ(button17->text(), QStringLiteral("撤排"));
    EXPECT_EQ(button17->toolTip(), QStringLiteral("撤消人班操作"));
    ASSERT_TRUE(button17->isEnabled());
    const std::optional<adjust::GuidedChange> last = adjust::ReadGuidedChange(w->session().mUnsavedChange);
    ASSERT_TRUE(last.has_value());
    button17->click();
    EXPECT_EQ(lessonsOf(g, c, course), needed - int(last->periods.size()));
    for (int i = 0; i < list->count(); ++i) {
        if (platform::ValInt(list->item(i)->text().left(3)) == course) {
            EXPECT_EQ(itemCount(list->item(i)->text(), kCountAt), int(last->periods.size()));
        }
    }
    EXPECT_FALSE(adjust::ReadGuidedChange(w->session().mUnsavedChange).has_value());
    EXPECT_TRUE(w->hasUnsavedChanges());
    expectTimetablesFollow(*w);

    // The whole week filled, course by course: the class is finished and the next class comes up.
    for (int guard = 0; guard < 200 && gClassScheduled(g, c) == 0; ++guard) {
        if (currentCount(*w) <= 0) {
            bool chosen = false;
            for (int i = 0; i < list->count() && !chosen; ++i)
                if (itemCount(list->item(i)->text(), kCountAt) > 0) {
                    w->boxes().lstRbkc()->setCurrentRow(i);
                    chosen = true;
                }
            ASSERT_TRUE(chosen);
        }
        if (!freeAllowedPeriod(*w, g, c, day, period)) {
            // Only periods that ask are left: answer yes on an orange one.
            bool found = false;
            for (int d = gFirstWeekday; d <= gLastWeekday && !found; ++d)
                for (int p = 1; p <= gPeriodsPerDay && !found; ++p)
                    if (w->session().cellMark(0, d, p) == CellMark::Discouraged
                        && gClassTimetable(1, d, p, g, c).isEmpty()) {
                        day = d;
                        period = p;
                        found = true;
                    }
            ASSERT_TRUE(found) << "no period left for the course";
            dialogs->answerYes();
        }
        click(*w, day, period);
    }
    EXPECT_EQ(gClassScheduled(g, c), 1);
    EXPECT_EQ(gOperationMode, QStringLiteral("人班"));
    expectTimetablesFollow(*w);
    EXPECT_FALSE(w->hasUnsavedChanges());
    // The other unscheduled class comes up with its guided list, its first course chosen.
    EXPECT_EQ(w->boxes().lstBj()->count(), 1);
    ASSERT_EQ(w->boxes().lstBj()->selectedItems().size(), 1);
    EXPECT_EQ(w->boxes().lstBj()->selectedItems().front()->text().left(4), next);
    EXPECT_TRUE(
        w->grids().title(0)->text().startsWith(gClassNames(next.left(2).toInt(), next.mid(2).toInt())));
    EXPECT_GT(w->boxes().lstRbkc()->count(), 0);
    EXPECT_EQ(w->boxes().lstRbkc()->currentRow(), 0);
}

} // namespace
