// The print window's visibility rules and the applying of stored print formats, driven through the window's
// own controls on the demonstration school: what each choice of item, kind, output and level shows, with
// which caption and tick, and what a stored format puts into the controls.
#include "output/gui/FrmDykb.h"

#include "DykbWindowTest.h"
#include "SchoolFiles.h"
#include "core/Model.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/PrintOptions.h"
#include "output/state/PrintWindowLink.h"
#include "platform/gui/Forms.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

using namespace Module1;
using output::printSetting;

namespace {

// Puts the window into a state with choose(), given an item, a kind, an output and a level, and
// then looks up controls by name to compare visibility, captions, ticks and the stored values.
// Kind tells the timetables of item 0 apart and is 0 for the other items. Formats live in
// printSetting(row, column): item 0 uses its kind as the row, item 6 uses row 16. Choosing loads
// that row into the controls and writes repaired values back, so a test sets its values before it
// chooses. Several tests also change school globals, which the rules read again when they run.
class FrmDykbRulesTest : public dykbtest::DykbWindowTest { };

// One expectation: excel is 1 for worksheets and 0 for the program's own printing, level is 1 for
// advanced and 0 for basic. A number in brackets in the control name picks one element of a
// control array.
struct Shown {
    int item, kind, excel, level;
    const char* control;
    bool visible;
};

TEST_F(FrmDykbRulesTest, EachChoiceShowsItsOptions)
{
    // Without rooms the room options stay hidden whatever is chosen, so at least one room is
    // ensured before the window opens.
    gRoomCount = std::max(gRoomCount, 1);
    // Some controls serve two purposes, so their rows differ by item: with worksheets ChkBwfjshi
    // is hidden for teacher timetables but shown for item 6, where it has another caption.
    const Shown cases[] = {
        // Grades and classes.
        { 0, 0, 0, 1, "FraNjbj", true },
        { 0, 2, 0, 1, "FraNjbj", false },
        { 4, 0, 0, 1, "FraNjbj", true },
        { 7, 0, 0, 1, "FraNjbj", false },
        // Courses.
        { 0, 3, 0, 1, "FraKc", true },
        { 8, 0, 0, 1, "FraKc", true },
        { 0, 2, 0, 1, "FraKc", false },
        // Rows per page for the reports printed by the program itself.
        { 4, 0, 0, 1, "FraHs", true }, // "班级课程情况表" (item 5) is always exported
        { 5, 0, 1, 1, "FraHs", false },
        { 0, 0, 0, 1, "FraHs", false },
        // The change-notice conversion.
        { 1, 0, 0, 1, "ChkZhlsdktz", true },
        { 5, 0, 0, 1, "ChkZhlsdktz", false },
        // Partial lists and the item captions of the same box.
        { 5, 0, 0, 1, "ChkBwzfbfjs", true },
        { 3, 0, 0, 1, "ChkBwzfbfjs", false },
        // Rooms outside the table: class timetables, teacher timetables printed by the program.
        { 0, 0, 0, 1, "ChkBwfjshi", true },
        { 0, 1, 0, 1, "ChkBwfjshi", true },
        { 0, 1, 1, 1, "ChkBwfjshi", false },
        { 6, 0, 1, 1, "ChkBwfjshi", true },
        // Course and teacher on one line.
        { 6, 0, 0, 1, "ChkTh", true },
        { 0, 3, 0, 1, "ChkTh", false },
        // Codes and head teachers.
        { 0, 1, 0, 1, "ChkFjsjshidm", true },
        { 7, 0, 0, 1, "ChkFjsjshidm", true },
        { 3, 0, 0, 1, "ChkFjsjshidm", false },
        // Partial replacement only for class timetables printed by the program with "同时替换".
        { 0, 0, 1, 1, "OptCz(2)", false },
        // The row above each table on worksheets.
        { 0, 0, 1, 1, "FraBgsfyhzh", true },
        { 0, 0, 0, 1, "FraBgsfyhzh", false },
        // Tables per row and rows per page.
        { 15, 0, 0, 1, "CmbMpzs", true },
        { 15, 0, 0, 1, "CmbMyps", false },
        { 0, 3, 0, 1, "CmbMpzs", false },
        { 0, 7, 0, 1, "CmbMyps", true },
        // Column width for timetables only; merged lessons on worksheets and for item 6.
        { 5, 0, 0, 1, "FraZwlk", false },
        { 0, 1, 0, 1, "FraZwlk", true },
        { 0, 3, 1, 1, "ChkLpkhb", false },
        { 0, 0, 1, 1, "ChkLpkhb", true },
        { 6, 0, 0, 1, "ChkLpkhb", true },
        // Row height on worksheets.
        { 0, 0, 1, 1, "FraZwhg", true },
        { 0, 0, 0, 1, "FraZwhg", false },
        // The attached-contents font only on worksheets.
        { 0, 0, 0, 1, "CmdZt(2)", false },
        // First column or month-day formats.
        { 12, 0, 0, 1, "LstYrgs", true },
        { 0, 0, 0, 1, "LstYrgs", false },
        { 0, 0, 0, 0, "FraXqrq", false },
        // The week box of the plans and the last column of the calendars only in own printing.
        { 12, 0, 0, 1, "CmbXslzc", true },
        { 12, 0, 1, 1, "CmbXslzc", false },
        { 11, 0, 1, 1, "CmbMlzs", false },
        { 6, 0, 1, 1, "CmbMlzs", true },
        // Blank timetables count their copies; periods, blank periods and the fill colour for timetables in
        // the advanced level.
        { 0, 7, 0, 1, "FraKkbzs", true },
        { 0, 0, 0, 1, "FraKkbzs", false },
        { 0, 0, 0, 1, "FraJc", true },
        { 0, 0, 0, 0, "FraJc", false },
        { 15, 0, 0, 1, "FraJc", false },
        { 0, 0, 0, 1, "CmbZjkkjs", true },
        { 0, 0, 0, 0, "CmbZjkkjs", false },
        { 0, 0, 1, 1, "FraDise", true },
        { 0, 0, 0, 1, "FraDise", false },
        { 8, 0, 1, 1, "FraDise", false },
    };
    // One window serves all rows, so each row also checks the change from the state the previous
    // row left behind.
    FrmDykb& w = open();
    for (const Shown& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item << " kind " << c.kind << " excel " << c.excel
                                        << " level " << c.level << " " << c.control);
        choose(w, c.item, c.kind, c.excel, c.level);
        EXPECT_EQ(shown(w, c.control), c.visible);
        // Choosing the same again changes nothing (choosing "课表" returns to class timetables first).
        choose(w, c.item, c.kind, c.excel, c.level);
        EXPECT_EQ(shown(w, c.control), c.visible);
    }
}

TEST_F(FrmDykbRulesTest, CaptionsFollowTheItem)
{
    struct Caption {
        int item, kind;
        const char* control;
        const char16_t* caption;
    };
    gRoomCount = std::max(gRoomCount, 1);
    // The same box comes up under different items, so a caption left over from an earlier choice
    // fails: ChkBwfjshi has one text for item 6 and another for item 0.
    const Caption cases[] = {
        { 0, 1, "ChkFjsjshidm", u"附教师代码" },
        { 7, 0, "ChkFjsjshidm", u"附教室代码" },
        { 5, 0, "ChkBwzfbfjs", u"包含全校所有课程" },
        { 8, 0, "ChkBwzfbfjs", u"同一教师可在多组" },
        { 7, 0, "ChkHwkkb", u"包含无课教室" },
        { 6, 0, "ChkBwfjshi", u"每行加表格项目" },
        { 0, 0, "ChkBwfjshi", u"课表外附教室" },
    };
    FrmDykb& w = open();
    for (const Caption& c : cases) {
        SCOPED_TRACE(c.control);
        choose(w, c.item, c.kind, 0, 1);
        auto* box = qobject_cast<QCheckBox*>(control(w, c.control));
        // The cast gives null when the named control is not a check box, so this is asserted
        // before its text is read.
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QString::fromUtf16(c.caption));
        // The window state keeps its own copy of some check boxes. Where there is one, its caption
        // has to match the widget; where the lookup gives null, the widget alone is checked.
        const output::CheckSnapshot* snap = output::checkBox(w.options(), QString::fromLatin1(c.control));
        if (snap) {
            EXPECT_EQ(snap->caption, QString::fromUtf16(c.caption));
        }
    }
}

TEST_F(FrmDykbRulesTest, CountCaptionsAndFrameTitles)
{
    FrmDykb& w = open();
    choose(w, 0, 4, 0, 1);
    w.itemLists().chkHwkkb()->setChecked(false);
    // setChecked() does not emit clicked, so the rule is run by a direct call. With the box off,
    // the caption counts just the teachers who have lessons.
    w.itemLists().Bxsxsyc();
    EXPECT_EQ(w.itemLists().lblBxkbzs()[0]->text(), QStringLiteral("被选的有课教师数"));
    choose(w, 5, 0, 0, 1);
    EXPECT_EQ(w.itemLists().lblBxkbzs()[0]->text(), QStringLiteral("被选的班级数"));
    choose(w, 0, 1, 1, 1);
    EXPECT_EQ(w.attachments().fraBgsfyhzh()->title(), QStringLiteral("每张表格上方有教师名的一行"));
    choose(w, 12, 0, 0, 1);
    EXPECT_EQ(w.format().fraXqrq()->title(), QStringLiteral("月日格式"));
    // The list is refilled per item: two month-day formats for item 12, three for item 11.
    EXPECT_EQ(w.format().lstYrgs()->count(), 2);
    choose(w, 11, 0, 0, 1);
    EXPECT_EQ(w.format().lstYrgs()->count(), 3);
}

TEST_F(FrmDykbRulesTest, OptionClicksRerunTheirRules)
{
    FrmDykb& w = open();
    choose(w, 0, 1, 1, 1);
    // Looks for the tab page that contains the radio button and brings it to the front, since the
    // options act while their tab is chosen.
    for (int i = 0; i < 4; ++i)
        if (w.picDykb()[static_cast<std::size_t>(i)]->isAncestorOf(w.objectSelection().optXzjsfs()[1]))
            w.tabDykb()->setCurrentIndex(i);
    // Choice 0 hides both the grade and the course frame, and choice 1 brings both back without a
    // new choose().
    w.objectSelection().optXzjsfs()[0]->click();
    EXPECT_FALSE(shown(w, "FraNjbj"));
    EXPECT_FALSE(shown(w, "FraKc"));
    w.objectSelection().optXzjsfs()[1]->click();
    EXPECT_TRUE(shown(w, "FraNjbj"));
    EXPECT_TRUE(shown(w, "FraKc"));

    // The worksheet position note needs more than one table per row or row per page.
    choose(w, 0, 0, 1, 1);
    // The entries are found by their text, so the test does not depend on their position in the
    // list. One table per row and one row per page hide the note.
    w.paper().cmbMpzs()->setCurrentIndex(w.paper().cmbMpzs()->findText(QStringLiteral("1")));
    w.paper().cmbMyps()->setCurrentIndex(w.paper().cmbMyps()->findText(QStringLiteral("1")));
    w.paper().CmbMyps_Click();
    EXPECT_FALSE(shown(w, "Label16(1)"));
    // One table per row with two rows per page is already enough to show the note.
    w.paper().cmbMyps()->setCurrentIndex(w.paper().cmbMyps()->findText(QStringLiteral("2")));
    w.paper().CmbMyps_Click();
    EXPECT_TRUE(shown(w, "Label16(1)"));
}

TEST_F(FrmDykbRulesTest, TheBasicLevelHidesTheAdvancedOptionsForEveryItem)
{
    FrmDykb& w = open();
    // These twelve controls belong to the advanced level; none may show at level 0, whatever the
    // item or output.
    const char* advanced[] = { "FraKbfbfs", "FraYktj", "FraJkh", "FraTh", "FraMzksxq", "FraJshim", "FraKcm",
        "CmbDqfs(0)", "CmbDqfs(1)", "ChkBwftyk", "CmdFzgs", "ChkSclzxmkg" };
    for (int excel = 0; excel <= 1; ++excel)
        for (int item = 0; item <= 16; ++item)
            for (int kind : { 0, 1, 4, 6 }) {
                // Kinds are tried for item 0 alone. That makes 4 choices for item 0 and 16 for the
                // rest, 20 per output and 40 in all.
                if (item > 0 && kind > 0)
                    continue;
                choose(w, item, kind, excel, 0);
                for (const char* name : advanced)
                    EXPECT_FALSE(shown(w, name))
                        << name << " item " << item << " kind " << kind << " excel " << excel;
            }
}

TEST_F(FrmDykbRulesTest, HidingUnticksExceptTheUnifiedLessons)
{
    FrmDykb& w = open();
    choose(w, 0, 1, 0, 1);
    // Teacher timetables in the advanced level offer the unified lessons.
    ASSERT_TRUE(shown(w, "ChkBwftyk"));
    // Both boxes are ticked while they are on offer, so the next choice has ticks to clear or
    // keep.
    w.attachments().chkBwftyk()->setChecked(true);
    w.attachments().chkFjsjshidm()->setChecked(true);
    choose(w, 3, 0, 0, 1);
    EXPECT_FALSE(shown(w, "ChkBwftyk"));
    // This box keeps its tick while hidden, so a tick alone does not tell that the option is on
    // offer; visibility has to be looked at separately.
    EXPECT_TRUE(w.attachments().chkBwftyk()->isChecked());
    EXPECT_FALSE(shown(w, "ChkFjsjshidm"));
    EXPECT_FALSE(w.attachments().chkFjsjshidm()->isChecked());
    // The copy in the window state has to lose the tick too, not just the widget.
    EXPECT_FALSE(w.options().ChkFjsjshidm.value);

    // The same for a box that item 5 offers and item 3 does not: the tick goes, and the state
    // records it as not visible.
    choose(w, 5, 0, 0, 1);
    w.attachments().chkBwzfbfjs()->setChecked(true);
    choose(w, 3, 0, 0, 1);
    EXPECT_FALSE(w.attachments().chkBwzfbfjs()->isChecked());
    EXPECT_FALSE(w.options().ChkBwzfbfjs.visible);
}

TEST_F(FrmDykbRulesTest, WithoutRoomsOrHeadTeachers)
{
    // Both globals are cleared before the window opens, so its first display already follows them.
    gRoomCount = 0;
    gHeadTeacherPresence(0) = 0;
    FrmDykb& w = open();
    for (int kind : { 0, 1, 4 }) {
        choose(w, 0, kind, 0, 1);
        EXPECT_FALSE(shown(w, "ChkBwfjshi")) << kind;
        // The window's own variable has to be 0 as well as the box hidden.
        EXPECT_EQ(w.Bwfjshi, 0);
        EXPECT_FALSE(shown(w, "ChkBnfjshi")) << kind;
        EXPECT_FALSE(shown(w, "FraJshim")) << kind;
    }
    choose(w, 0, 0, 0, 1);
    EXPECT_FALSE(shown(w, "ChkFjsjshidm"));
    choose(w, 6, 0, 0, 1);
    // For item 6 this box adds table items to each row and has nothing to do with rooms, so it
    // stays although there are none.
    EXPECT_TRUE(shown(w, "ChkBwfjshi"));
    EXPECT_EQ(w.attachments().chkBwfjshi()->text(), QStringLiteral("每行加表格项目"));

    // The global changes while the window is open; the next choice reads it again and offers the
    // head teachers' names.
    gHeadTeacherPresence(0) = 1;
    choose(w, 0, 0, 0, 1);
    EXPECT_TRUE(shown(w, "ChkFjsjshidm"));
    EXPECT_EQ(w.attachments().chkFjsjshidm()->text(), QStringLiteral("附班主任姓名"));
}

TEST_F(FrmDykbRulesTest, ScopeOptionsFollowTheSchoolType)
{
    FrmDykb& w = open();
    struct Case {
        int type;
        bool junior, senior;
    };
    // The flags give the expected state of optFw2 and optFw3: type 3 enables just optFw3, type 4
    // just optFw2, types 2 and 5 both, and types 1, 7 and 13 neither.
    const Case cases[] = { { 1, false, false }, { 2, true, true }, { 3, false, true }, { 4, true, false },
        { 5, true, true }, { 6, false, true }, { 7, false, false }, { 13, false, false } };
    for (const Case& c : cases) {
        gSchoolType = c.type;
        // Both options are disabled first, so an enabled one was enabled by this call. Otherwise
        // optFw2 could stay enabled from type 5 into type 6.
        w.objectSelection().optFw2()->setEnabled(false);
        w.objectSelection().optFw3()->setEnabled(false);
        w.objectSelection().Cgzyx();
        EXPECT_EQ(w.objectSelection().optFw2()->isEnabled(), c.junior) << c.type;
        EXPECT_EQ(w.objectSelection().optFw3()->isEnabled(), c.senior) << c.type;
    }
}

TEST_F(FrmDykbRulesTest, ClassNamesOfTwelveYearSchoolsStayFull)
{
    // The type is set before open(), because the first checks look at the window as it comes up.
    gSchoolType = 9;
    FrmDykb& w = open();
    EXPECT_FALSE(shown(w, "FraBjm"));
    EXPECT_TRUE(w.format().optBjm()[1]->isChecked());
    // For these kinds it is the frame's enabled state that is checked: the choice of class name
    // has to stay locked after the item is chosen again.
    for (int kind : { 1, 4, 5 }) {
        choose(w, 0, kind, 0, 1);
        EXPECT_FALSE(w.format().fraBjm()->isEnabled()) << kind;
    }
}

TEST_F(FrmDykbRulesTest, TitleFontButtonAndTheToolbar)
{
    FrmDykb& w = open();
    choose(w, 0, 0, 1, 1);
    ASSERT_TRUE(w.titles().chkJbt()->isChecked());
    EXPECT_TRUE(shown(w, "CmdZt(0)"));
    // After a change printing waits for the next view; an export can start at once.
    EXPECT_FALSE(w.toolbarButton(2)->isEnabled());
    EXPECT_TRUE(w.toolbarButton(3)->isEnabled());
    choose(w, 1, 0, 0, 1);
    // The option pages act while their tab is chosen.
    for (int i = 0; i < 4; ++i)
        if (w.picDykb()[static_cast<std::size_t>(i)]->isAncestorOf(w.attachments().chkZhlsdktz()))
            w.tabDykb()->setCurrentIndex(i);
    // A click toggles the box, so it is clicked just when it is off. click() is used rather than
    // setChecked() so that the click handling runs.
    if (!w.attachments().chkZhlsdktz()->isChecked())
        w.attachments().chkZhlsdktz()->click();
    ASSERT_TRUE(w.attachments().chkZhlsdktz()->isChecked());
    // With the change-notice conversion on, the title font button goes away.
    EXPECT_FALSE(shown(w, "CmdZt(0)"));
    w.close();
    // The first window is finished off before another is opened in a different mode; w is not used
    // after this.
    finishDeletions();

    FrmDykb& notices = open(QStringLiteral("调课"));
    // The mode alone selects item 17, which lies beyond the items 0 to 16 that the other tests
    // choose.
    EXPECT_EQ(notices.Xiangmu, 17);
    notices.titles().chkJbt()->setChecked(true);
    notices.paper().Btxsyc();
    // The title is ticked and the rule has been run, yet the font button stays hidden for this
    // item.
    EXPECT_FALSE(shown(notices, "CmdZt(0)"));
}

TEST_F(FrmDykbRulesTest, LunarDatesOnlyBefore2021)
{
    FrmDykb& w = open();
    choose(w, 11, 0, 0, 1);
    w.recordFilters().dtPicker1()->setDate(QDate(2020, 9, 1));
    w.recordFilters().dtPicker2()->setDate(QDate(2020, 12, 31));
    // The rules are called directly after the dates are set: the first decides whether the box
    // shows, the second sets its caption.
    w.attachments().Bwzfbfjsxsyc();
    w.attachments().Bwfbfjskmc();
    EXPECT_TRUE(shown(w, "ChkBwzfbfjs"));
    EXPECT_EQ(w.attachments().chkBwzfbfjs()->text(), QStringLiteral("附农历"));
    w.attachments().chkBwzfbfjs()->setChecked(true);
    // The start stays in 2020 and just the end moves, from 2020/12/31 into 2021. That is enough to
    // hide the box and clear its tick.
    w.recordFilters().dtPicker2()->setDate(QDate(2021, 1, 15));
    w.attachments().Bwzfbfjsxsyc();
    EXPECT_FALSE(shown(w, "ChkBwzfbfjs"));
    EXPECT_FALSE(w.attachments().chkBwzfbfjs()->isChecked());
}

// ---- Applying a stored format

TEST_F(FrmDykbRulesTest, ATeacherFormatShowsInTheControls)
{
    // A print-format file whose teacher-timetable format differs from the starting values.
    output::fillPrintSettingDefaults(10);
    // Row 1 holds the teacher timetables' format, and the values are kept as text.
    printSetting(1, 17) = QStringLiteral("1");
    printSetting(1, 20) = QStringLiteral("0");
    printSetting(1, 26) = QStringLiteral("5");
    printSetting(1, 40) = QStringLiteral("12");
    printSetting(1, 31) = QStringLiteral("29.7");
    printSetting(1, 32) = QStringLiteral("42");
    printSetting(1, 36) = QStringLiteral("50"); // repaired to 14
    printSetting(1, 1) = QStringLiteral("5"); // repaired to 0
    // The values go to the file, and the settings in memory are then filled with defaults again,
    // so what the controls show below must have been read from the file.
    ASSERT_TRUE(output::writePrintSettingsFile(output::PrintSettingsWriter::PrintWindow).ok);
    output::fillPrintSettingDefaults(10);
    FrmDykb& w = open();
    choose(w, 0, 1, 0, 1);
    // Column 17 with "1" picks the second button of its group, and column 20 with "0" picks the
    // first.
    EXPECT_TRUE(w.format().optPl()[1]->isChecked());
    EXPECT_TRUE(w.format().optKcm()[0]->isChecked());
    EXPECT_EQ(w.paper().txtZbj()->text(), QStringLiteral("5"));
    // The paper name comes from the stored size: 29.7 by 42 is A3.
    EXPECT_EQ(w.paper().cmbZx()->currentText(), QStringLiteral("A3"));
    EXPECT_TRUE(w.paper().cmdZt()[1]->text().endsWith(QStringLiteral("12号")));
    EXPECT_TRUE(w.paper().cmdZt()[0]->text().endsWith(QStringLiteral("14号")));
    // Repaired values are written back to the settings, not just shown: 50 becomes 14 and 5
    // becomes 0.
    EXPECT_EQ(printSetting(1, 36), QStringLiteral("14"));
    EXPECT_EQ(printSetting(1, 1), QStringLiteral("0"));
    EXPECT_FALSE(w.attachments().chkBnfjs()->isChecked());
    EXPECT_EQ(w.options().Pl, 1);
    for (int page = 0; page < 4; ++page) {
        w.tabDykb()->setCurrentIndex(page);
        saveScreenshot(w, QStringLiteral("FrmDykb_teacherFormat_%1.png").arg(page));
    }
}

TEST_F(FrmDykbRulesTest, OutOfListValuesAreRepairedAndTheRestStillApplies)
{
    FrmDykb& w = open();
    // Here the values are set in memory with the window already open; choosing kind 2 below loads
    // row 2.
    printSetting(2, 55) = QStringLiteral("10");
    printSetting(2, 62) = QStringLiteral("40");
    printSetting(2, 66) = QStringLiteral("1");
    printSetting(2, 61) = QStringLiteral("附注");
    printSetting(2, 47) = QStringLiteral("0");
    choose(w, 0, 2, 0, 1);
    EXPECT_EQ(printSetting(2, 55), QStringLiteral("0"));
    // The replacement depends on the column: 40 becomes 9 here, while the 10 in column 55 becomes
    // 0. The combo boxes then show those indexes.
    EXPECT_EQ(printSetting(2, 62), QStringLiteral("9"));
    EXPECT_EQ(w.fillColour().cmbDswz()->currentIndex(), 0);
    EXPECT_EQ(w.attachments().cmbfzmhzszj()->currentIndex(), 9);
    // Rows after the repaired ones were applied.
    EXPECT_TRUE(w.itemLists().chkHwkkb()->isChecked());
    EXPECT_EQ(w.txtFz()->text(), QStringLiteral("附注"));
    EXPECT_TRUE(w.paper().chkZdjz()[0]->isChecked());
    // Column 47 was stored as "0" but comes out as "1", with its box ticked.
    EXPECT_EQ(printSetting(2, 47), QStringLiteral("1"));
    // User clicks act again afterwards.
    EXPECT_TRUE(gUserEventsEnabled);
    // The box's starting tick is not fixed here, so the variable is compared with whatever state
    // the click leaves.
    w.attachments().chkBnfbj()->click();
    EXPECT_EQ(w.Bnfbj, w.attachments().chkBnfbj()->isChecked() ? 1 : 0);
}

TEST_F(FrmDykbRulesTest, PaperFollowsTheStoredSize)
{
    FrmDykb& w = open();
    // Another paper shown (choosing it stores its size, so the stored size is written afterwards).
    w.paper().cmbZx()->setCurrentIndex(1);
    // A width that fits neither size is typed in, so the 21 expected below has to come from the
    // stored format.
    w.paper().txtZk()->setText(QStringLiteral("24.5"));
    printSetting(0, 31) = QStringLiteral("21");
    printSetting(0, 32) = QStringLiteral("29.7");
    choose(w, 0, 0, 0, 1);
    EXPECT_EQ(w.paper().txtZk()->text(), QStringLiteral("21"));
    // 21 by 29.7 is recognised as A4, so the paper list follows the stored size along with the
    // width.
    EXPECT_EQ(w.paper().cmbZx()->currentText(), QStringLiteral("A4"));
}

TEST_F(FrmDykbRulesTest, ATitleSwitchedOffIsKeptOnlyForTimetables)
{
    FrmDykb& w = open();
    // For item 0 the kind is also the settings row, so each pass switches the title off in its own
    // format and then loads it.
    for (int kind : { 0, 1, 2, 7 }) {
        printSetting(kind, 49) = QStringLiteral("0");
        choose(w, 0, kind, 0, 1);
        EXPECT_FALSE(w.titles().chkJbt()->isChecked()) << kind;
        EXPECT_FALSE(shown(w, "TxtBtnr")) << kind;
    }
    // Item 6 uses row 16. The "0" there is turned back into "1" when the item is chosen, so the
    // title is ticked and its text box shows.
    printSetting(16, 49) = QStringLiteral("0");
    choose(w, 6, 0, 0, 1);
    EXPECT_EQ(printSetting(16, 49), QStringLiteral("1"));
    EXPECT_TRUE(w.titles().chkJbt()->isChecked());
    EXPECT_TRUE(shown(w, "TxtBtnr"));
}

} // namespace
