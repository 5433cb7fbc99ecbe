// The timetable kinds and the selection panel driven through the print window's own controls on the
// demonstration school: what each kind sets, the merged timetable's question and file dialog, the changed
// classes, teachers and rooms, and the grade-and-class frame.
#include "DykbWindowTest.h"

#include "output/view/ViewRegistry.h"
#include "support/ScriptedDialogs.h"
#include "windows/MainMenuWindows.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QStandardItemModel>
#include <QTabBar>

using namespace Module1;

namespace {

using dykbtest::itemsOf;
using dykbtest::selectedCount;

class FrmDykbKindsTest : public dykbtest::DykbWindowTest {
protected:
    void TearDown() override
    {
        windows::mainMenuWindows() = {};
        DykbWindowTest::TearDown();
    }
    // Chooses kind k as the list does: a changed entry runs the handler, the same entry is chosen again.
    static void kind(FrmDykb& w, int k)
    {
        if (w.itemLists().cmbKbzl()->currentIndex() != k)
            w.itemLists().cmbKbzl()->setCurrentIndex(k);
        else
            w.CmbKbzl_Click();
    }
};

TEST_F(FrmDykbKindsTest, EachKindSetsThePages)
{
    FrmDykb& w = open();
    choose(w, 0, 0, 0, 1);
    for (int k = 0; k <= 7; ++k) {
        kind(w, k);
        EXPECT_EQ(w.Kbzl, k);
        EXPECT_EQ(gPrintHintFlag, k == 0 ? 1 : (k == 1 ? 2 : 3)) << k;
        EXPECT_EQ(w.format().chkTh()->text(),
            k == 0 || k == 6 || k == 7 ? QStringLiteral("格内课程教师同行")
                                       : QStringLiteral("格内课程班级同行"))
            << k;
        EXPECT_EQ(w.findReplace().lblTh()[2]->isHidden(), k != 1) << k;
        EXPECT_EQ(w.itemLists().fraKkbzs()->isHidden(), k != 7) << k;
    }
    // Teacher timetables start with every teacher chosen, the ways of choosing them offered.
    kind(w, 1);
    EXPECT_TRUE(w.objectSelection().optXzjsfs()[0]->isChecked());
    EXPECT_TRUE(w.objectSelection().chkQbjs()->isChecked());
    EXPECT_FALSE(w.objectSelection().fraXzjsfs()->isHidden());
    // The arrangement's captions name what the overviews list.
    kind(w, 4);
    EXPECT_EQ(w.format().optPl()[1]->text(), QStringLiteral("横（行教师列节次）"));
    kind(w, 6);
    EXPECT_EQ(w.format().optPl()[0]->text(), QStringLiteral("竖（行节次列班级）"));
    kind(w, 3);
    EXPECT_EQ(w.format().optPl()[1]->text(), QStringLiteral("横（行星期列节次）"));
    EXPECT_EQ(w.format().optPl()[0]->text(), QStringLiteral("竖（行节次列星期）"));
}

TEST_F(FrmDykbKindsTest, OtherItemsIgnoreTheKindAndClassTimetablesShowTheirGaps)
{
    FrmDykb& w = open();
    choose(w, 5, 0, 0, 1);
    const int before = w.Kbzl;
    kind(w, 4);
    EXPECT_EQ(w.Kbzl, before);

    choose(w, 0, 0, 0, 1);
    DykbPaperPage& p = w.paper();
    p.cmbMpzs()->setCurrentIndex(p.cmbMpzs()->findText(QStringLiteral("1")));
    p.cmbMyps()->setCurrentIndex(p.cmbMyps()->findText(QStringLiteral("2")));
    kind(w, 0);
    EXPECT_TRUE(p.txtSpjj()->isHidden());
    EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("LblSpjj"))->isHidden()); // "表间水平间距"
    EXPECT_FALSE(p.txtSzjj()->isHidden());
    EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("Label5(5)"))->isHidden()); // its unit
}

TEST_F(FrmDykbKindsTest, TheMergedTimetableAsksAndOpensTheFileDialog)
{
    QStringList dialogsShown;
    windows::mainMenuWindows().showFileDialog
        = [&dialogsShown](const QString&) { dialogsShown << gOperationMode; };
    FrmDykb& w = open();
    choose(w, 0, 0, 0, 1);
    const QString mode = gOperationMode;
    w.progressBar1()->setValue(40);
    const bool viewOn = w.toolbarButton(1)->isEnabled();
    dialogs->answerNo();
    kind(w, 8);
    EXPECT_EQ(gOperationMode, mode);
    EXPECT_EQ(w.progressBar1()->value(), 40);
    EXPECT_EQ(w.toolbarButton(1)->isEnabled(), viewOn);
    EXPECT_TRUE(dialogsShown.isEmpty());

    dialogs->answerYes();
    kind(w, 8);
    EXPECT_EQ(gOperationMode, QStringLiteral("合并正课补课课表"));
    EXPECT_EQ(dialogsShown, QStringList { QStringLiteral("合并正课补课课表") });
    EXPECT_TRUE(gOpenExistingFile);
    EXPECT_TRUE(dialogs->allAnswersUsed());

    // While files with the current days and periods are compared, "查看" waits.
    gTimetableFileDays = gDaysPerWeek;
    gTimetableFilePeriods = gPeriodsPerDay;
    kind(w, 0);
    EXPECT_FALSE(w.toolbarButton(1)->isEnabled());
    gOperationMode = mode;
}

TEST_F(FrmDykbKindsTest, KindsAndItemsWithoutABuilderAreDisabled)
{
    FrmDykb& w = open();
    auto* items = qobject_cast<QStandardItemModel*>(w.itemLists().cmbXiangmu()->model());
    auto* kinds = qobject_cast<QStandardItemModel*>(w.itemLists().cmbKbzl()->model());
    ASSERT_NE(items, nullptr);
    ASSERT_NE(kinds, nullptr);
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(items->item(i)->isEnabled(), output::itemHasBuilder(static_cast<output::PrintItem>(i)))
            << i;
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(kinds->item(k)->isEnabled(),
            output::timetableKindHasBuilder(static_cast<output::TimetableKind>(k)))
            << k;
}

TEST_F(FrmDykbKindsTest, ChangedClassesTeachersAndRooms)
{
    FrmDykb& w = open();
    choose(w, 0, 0, 0, 1);
    // No long-term change yet: nothing chosen, the class option with its list.
    gChangedClassList.clear();
    w.objectSelection().chkddkbj()->setEnabled(true);
    w.objectSelection().lstBj()->item(0)->setSelected(true);
    w.objectSelection().chkddkbj()->setChecked(true);
    EXPECT_EQ(selectedCount(w.objectSelection().lstBj()), 0);
    EXPECT_TRUE(w.objectSelection().optBj()->isChecked());
    EXPECT_TRUE(w.objectSelection().lstBj()->isEnabled());

    // A class touched twice stands once afterwards, its item chosen.
    const QString code = w.objectSelection().lstBj()->item(1)->text().left(4);
    gChangedClassList = code + code;
    w.objectSelection().chkddkbj()->setChecked(false);
    w.objectSelection().chkddkbj()->setChecked(true);
    EXPECT_EQ(gChangedClassList, code);
    EXPECT_EQ(selectedCount(w.objectSelection().lstBj()), 1);
    EXPECT_TRUE(w.objectSelection().lstBj()->item(1)->isSelected());

    // Temporary timetable: a teacher whose two layers are equal is not chosen; one who differs is.
    w.itemLists().optls()->setChecked(true);
    const int t = 3;
    gTeacherTimetable(2, gFirstWeekday, 1, t)
        = gTeacherTimetable(1, gFirstWeekday, 1, t) + QStringLiteral("x");
    w.objectSelection().lstJs()->item(0)->setSelected(true);
    w.objectSelection().chkddkjs()->setChecked(true);
    EXPECT_EQ(selectedCount(w.objectSelection().lstJs()), 1);
    EXPECT_TRUE(w.objectSelection().lstJs()->item(t - 1)->isSelected());
    EXPECT_FALSE(w.objectSelection().chkQbjs()->isChecked());

    // Unticking deselects every teacher and leaves the "全部" boxes alone.
    w.objectSelection().chkQbjs()->setChecked(false);
    w.objectSelection().chkBzr()->setChecked(false);
    w.objectSelection().chkddkjs()->setChecked(false);
    EXPECT_EQ(selectedCount(w.objectSelection().lstJs()), 0);
    EXPECT_FALSE(w.objectSelection().chkQbjs()->isChecked());
}

TEST_F(FrmDykbKindsTest, GradeAndClassFrame)
{
    FrmDykb& w = open();
    choose(w, 0, 0, 0, 1);
    w.objectSelection().optNj()->setChecked(true);
    EXPECT_TRUE(w.objectSelection().lstNj()->isEnabled());
    EXPECT_TRUE(w.objectSelection().lstNj()->item(0)->isSelected());
    EXPECT_FALSE(w.objectSelection().lstBj()->isEnabled());
    w.objectSelection().optBj()->setChecked(true);
    EXPECT_FALSE(w.objectSelection().lstNj()->isEnabled());
    EXPECT_EQ(selectedCount(w.objectSelection().lstNj()), 0);
    EXPECT_TRUE(w.objectSelection().lstBj()->item(0)->isSelected());
    EXPECT_FALSE(w.itemLists().lblBxkbzs()[1]->text().isEmpty());

    // "全校" for the subject teachers clears and disables both lists and leaves the change box.
    choose(w, 8, 0, 0, 1);
    w.objectSelection().optBj()->setChecked(true);
    w.objectSelection().chkddkbj()->setEnabled(true);
    w.objectSelection().chkddkbj()->setChecked(true);
    w.objectSelection().optQx()->setChecked(true);
    EXPECT_EQ(selectedCount(w.objectSelection().lstBj()), 0);
    EXPECT_FALSE(w.objectSelection().lstBj()->isEnabled());
    EXPECT_FALSE(w.objectSelection().lstNj()->isEnabled());
    EXPECT_TRUE(w.objectSelection().chkddkbj()->isChecked());
}

} // namespace
