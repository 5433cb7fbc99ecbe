// The teacher window's list commands, in-place editing, checks, ways of entering names, restore, print
// and export, driven through its controls.
#include "XmWindowTest.h"

#include "core/Model.h"
#include "core/TeacherNamesFile.h"
#include "platform/XlsxWriter.h"
#include "platform/gui/Forms.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/Printer.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/gui/FrmXm.h"
#include "windows/gui/PrintJob.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <set>

using namespace Module1;

namespace setuptest {
namespace {

// Drives the teacher window through its controls and compares the places a list lives in: the grid
// MSFGJs, the model's gTeacherCount and gTeacherNames, and the file at gTeacherNamesPath. Apart
// from the demonstration-school test, a test first writes a names file, then opens the window on
// it and triggers commands. Answers to questions and file dialogs are queued before the action
// that asks for them, because the prompts come up while that call is still running. The count and
// the names are globals that outlive a window, so a test that opens a second list has to reset
// them itself.
class FrmXmListTest : public XmWindowTest {
protected:
    // A list of teachers "<prefix>" + three full-width digits.
    void makeNumbered(int n)
    {
        QStringList lines;
        for (int k = 1; k <= n; ++k) {
            // The number is padded to three ASCII digits: k = 7 gives the line 师007,7,07. The
            // names are distinct, but the short forms repeat, since 7 and 17 both end in 7.
            const QString d = QStringLiteral("%1").arg(k, 3, 10, QLatin1Char('0'));
            QString name = QStringLiteral("师") + d;
            lines << name + ',' + name.right(1) + ',' + name.right(2);
        }
        makeFile(QStringLiteral("t"), lines);
    }
    void makeFive()
    {
        // No character occurs in two of these teachers, so after a delete, move or swap any cell
        // tells which teacher's record it came from.
        makeFile(QStringLiteral("t"),
            { QStringLiteral("甲乙丙,甲,乙丙"), QStringLiteral("丁戊己,丁,戊己"),
                QStringLiteral("庚辛壬,庚,辛壬"), QStringLiteral("癸子丑,癸,子丑"),
                QStringLiteral("寅卯辰,寅,卯辰") });
    }
    // Reads what the grid shows, not the model. Row 0 is the heading, so teachers start at row 1;
    // column 1 holds the name.
    static QStringList names(const FrmXm& w)
    {
        QStringList out;
        for (int r = 1; r < w.MSFGJs->rows(); ++r)
            out << w.MSFGJs->textMatrix(r, 1);
        return out;
    }
    // Column 0 holds the three-digit code. Comparing the codes as well as the names shows whether
    // a command renumbered the list after changing it.
    static QStringList codes(const FrmXm& w)
    {
        QStringList out;
        for (int r = 1; r < w.MSFGJs->rows(); ++r)
            out << w.MSFGJs->textMatrix(r, 0);
        return out;
    }
    // Setting the text adds nothing by itself; the Return key is what submits the box. An empty
    // name can be submitted the same way.
    static void type(FrmXm& w, const QString& name)
    {
        w.TxtRm->setText(name);
        QTest::keyClick(w.TxtRm, Qt::Key_Return);
    }
    // The commands that must not disturb teacher codes are held back by this file being there, so
    // its content is a mere placeholder. A failed ASSERT leaves only this helper, and the calling
    // test runs on.
    void writeConditions()
    {
        QFile f(gConditionsPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x\r\n");
    }
};

TEST_F(FrmXmListTest, DemonstrationSchoolEditInPlaceAndCheckButton)
{
    openDemo();
    FrmXm& w = showWindow();
    ASSERT_EQ(gTeacherCount, 45);
    platform::TimetableGrid* g = w.MSFGJs;
    // cellRect is in the grid's coordinates while the click goes to the viewport, so the centre is
    // mapped; unmapped, the click could land on another cell.
    QTest::mouseDClick(
        g->viewport(), Qt::LeftButton, {}, g->viewport()->mapFrom(g, g->cellRect(3, 1).center()));
    ASSERT_TRUE(w.EditorJs->isOpen());
    EXPECT_TRUE(g->cellRect(3, 1).contains(w.TxtEditJs->geometry().center()));
    w.TxtEditJs->clear();
    w.TxtEditJs->insert(QStringLiteral("欧阳明华"));
    QTest::keyClick(w.TxtEditJs, Qt::Key_Return);
    EXPECT_EQ(g->textMatrix(3, 1), QStringLiteral("欧阳明华"));
    // The abbreviations of a typed name: the surname, which no other teacher holds, and the given name.
    EXPECT_EQ(g->textMatrix(3, 2), QStringLiteral("欧"));
    EXPECT_EQ(g->textMatrix(3, 3), QStringLiteral("明华"));
    // Return takes the text and also moves the selection down, from row 3 to row 4.
    EXPECT_EQ(g->row(), 4);
    w.Toolbar1Button(QStringLiteral("保存"))->trigger();
    EXPECT_EQ(fileLines(gTeacherNamesPath).value(3), QStringLiteral("欧阳明华,欧,明华"));

    // Two equal names: the check reports them and changes no abbreviation.
    const QString name1 = g->textMatrix(1, 1);
    g->setRow(5);
    w.EditorJs->open(name1);
    // This edit is ended by moving to another row, without Return or commit(). The message about
    // 001 and 005 below depends on the name having been taken.
    g->setRow(6);
    QCoreApplication::processEvents();
    g->viewport()->repaint();
    QCoreApplication::sendPostedEvents();
    // Read after the rename, which may itself change the abbreviation, so that the later
    // comparison concerns the check alone.
    const QString abbr = g->textMatrix(5, 2);
    dialogs->prompts.clear();
    w.CmdJcxgxtxmjc->click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("姓名相同的教师代码是：001和005")));
    EXPECT_EQ(g->textMatrix(5, 2), abbr);
    // The check brings the selection back from row 6 to the second of the two equal names.
    EXPECT_EQ(g->row(), 5);

    // Distinct names: the abbreviations are made distinct.
    g->setRow(5);
    w.EditorJs->open(QStringLiteral("新来者"));
    w.EditorJs->commit();
    dialogs->prompts.clear();
    // Pending events are run before the size is read, so a late layout change is not mistaken for
    // growth caused by the progress bar.
    QCoreApplication::processEvents();
    const QSize before = w.size();
    w.CmdJcxgxtxmjc->click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("2字教师简称检查修改完毕")));
    // The progress bar goes once the check is over, and showing it did not make the window grow.
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.ProgressBar1->isVisible());
    EXPECT_EQ(w.size(), before);
    // More than 40 different values among 45 teachers still allows up to four repeats, so this
    // asks for largely distinct one-character abbreviations, not wholly distinct ones.
    std::set<QString> ones;
    for (int r = 1; r <= 45; ++r)
        ones.insert(g->textMatrix(r, 2));
    EXPECT_GT(ones.size(), 40u);
}

// Sorting makes the row number and the teacher code differ: row 1 shows code 003. An edit has to
// follow the code in column 0, or it would rename teacher 1.
TEST_F(FrmXmListTest, EditInASortedViewChangesTheTeacherOfTheRowsCode)
{
    makeFile(QStringLiteral("t"),
        { QStringLiteral("乙丙,乙,乙丙"), QStringLiteral("丁戊,丁,丁戊"), QStringLiteral("甲己,甲,甲己") });
    FrmXm& w = showWindow();
    w.OptJspx[2]->setChecked(true);
    w.MSFGJs_Click(0, 1); // by name, descending: 甲己 (003) first
    ASSERT_EQ(w.MSFGJs->textMatrix(1, 0), QStringLiteral("003"));
    w.EditorJs->moveTo(1, 1);
    w.EditorJs->open(QStringLiteral("王小明"));
    w.EditorJs->commit();
    // The first index picks the field (0 the name, 1 and 2 the abbreviations), the second is the
    // teacher's code.
    EXPECT_EQ(gTeacherNames(0, 3), QStringLiteral("王小明"));
    EXPECT_EQ(gTeacherNames(0, 1), QStringLiteral("乙　丙"));
    // An empty edit keeps the old value and the window goes on.
    w.EditorJs->open(QStringLiteral(" "));
    w.EditorJs->commit();
    EXPECT_EQ(w.MSFGJs->textMatrix(1, 1), QStringLiteral("王小明"));
    EXPECT_TRUE(platform::Forms::isLoaded<FrmXm>());
}

TEST_F(FrmXmListTest, RepeatedNamesAreRemovedAfterABackupUnlessConditionsExist)
{
    // Teachers 1, 3 and 5 share a name but not their abbreviations, so the repeat has to be found
    // by the name alone.
    makeFile(QStringLiteral("t"),
        { QStringLiteral("甲乙丙,甲,乙丙"), QStringLiteral("丁戊己,丁,戊己"),
            QStringLiteral("甲乙丙,乙,甲乙"), QStringLiteral("庚辛壬,庚,辛壬"),
            QStringLiteral("甲乙丙,丙,甲丙") });
    FrmXm& w = showWindow();
    writeConditions();
    w.CmdSccfxm->click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("因为已经编辑全校条件，所以不能删除教师！")));
    EXPECT_EQ(gTeacherCount, 5);
    QFile::remove(gConditionsPath);

    // Declining the question keeps all five teachers.
    dialogs->answerNo();
    w.CmdSccfxm->click();
    EXPECT_EQ(gTeacherCount, 5);

    dialogs->answerYes();
    w.CmdSccfxm->click();
    // The first holder of a repeated name stays and the later ones go, and the rest are renumbered
    // without gaps: 庚辛壬 moves from 004 to 003 and takes its abbreviations along.
    EXPECT_EQ(names(w), QStringList({ "甲乙丙", "丁戊己", "庚辛壬" }));
    EXPECT_EQ(codes(w), QStringList({ "001", "002", "003" }));
    EXPECT_EQ(w.MSFGJs->textMatrix(3, 3), QStringLiteral("辛壬"));
    EXPECT_EQ(gTeacherCount, 3);
    // Exactly one backup at this point means the refused run and the declined run made none.
    EXPECT_EQ(backups().size(), 1);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已经删除所有重复的教师姓名！")));
    EXPECT_FALSE(w.ProgressBar1->isVisible());
}

TEST_F(FrmXmListTest, AddRefusalsAndTheSurnameRule)
{
    // 998 is the largest list allowed, so the very next name must be refused.
    makeNumbered(998);
    FrmXm* w = &showWindow();
    type(*w, QStringLiteral("新教师"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("教师人数已有998人，不能再添加教师！")));
    EXPECT_TRUE(w->TxtRm->text().isEmpty());
    EXPECT_EQ(gTeacherCount, 998);
    // The list state and the count are cleared between the two windows; otherwise the second list
    // would start from the 998 teachers of the first. The pointer w must not be used until it is
    // set to the new window.
    unloadAll();

    setup::resetTeacherListState();
    gTeacherCount = 0;
    makeFile(QStringLiteral("u"), { QStringLiteral("甲　乙,乙,甲乙") });
    w = &showWindow();
    dialogs->prompts.clear();
    type(*w, QStringLiteral("甲乙"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已有该姓名001甲　乙")));
    type(*w, QStringLiteral("丙"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("教师姓名不能只有1个字！允许字数是2～6。")));
    // An empty entry adds no teacher and leaves the box empty.
    type(*w, QString());
    EXPECT_EQ(gTeacherCount, 1);
    EXPECT_TRUE(w->TxtRm->text().isEmpty());
    w->OptCsxmjcfs[0]->setChecked(true);
    type(*w, QStringLiteral("甲乙丙"));
    ASSERT_EQ(gTeacherCount, 2);
    EXPECT_EQ(w->MSFGJs->textMatrix(2, 2), QStringLiteral("甲"));
    EXPECT_EQ(w->MSFGJs->textMatrix(2, 3), QStringLiteral("乙丙"));
    EXPECT_EQ(w->MSFGJs->textMatrix(2, 0), QStringLiteral("002"));
}

TEST_F(FrmXmListTest, TypedAddsThroughTheBoxMakeDistinctAbbreviations)
{
    makeFile(QStringLiteral("t"), {});
    FrmXm& w = showWindow();
    for (const char* n : { "甲乙", "甲丙丁", "丙丁甲", "丁甲", "甲丁丙" })
        type(w, QString::fromUtf8(n));
    QStringList one, two;
    for (int r = 1; r <= 5; ++r) {
        one << w.MSFGJs->textMatrix(r, 2);
        two << w.MSFGJs->textMatrix(r, 3);
    }
    // The surname is tried first. 甲丙丁 finds 甲 held and takes its last character 丁; 丙丁甲 takes 丙.
    // For 丁甲 and 甲丁丙 every character of the name is held by then, so a letter is used instead.
    EXPECT_EQ(one, QStringList({ "甲", "丁", "丙", "D", "J" }));
    EXPECT_EQ(two, QStringList({ "甲乙", "丙丁", "丁甲", "丁甲", "丁丙" }));
    EXPECT_TRUE(w.MnuBc->isEnabled());
}

// While conditions exist, delete, move up and move down must all leave the list alone, because the
// teacher codes would change. Once the file is gone, each command works on the result of the one
// before, so the expected lists build on each other.
TEST_F(FrmXmListTest, DeleteMoveAndSwap)
{
    makeFive();
    FrmXm& w = showWindow();
    writeConditions();
    w.MSFGJs->setRow(3);
    w.MnuSc_Click();
    w.MnuSy_Click();
    w.MnuXy_Click();
    EXPECT_EQ(gTeacherCount, 5);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("现在上移教师会使教师代码出现混乱")));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("现在下移教师会使教师代码出现混乱")));
    QFile::remove(gConditionsPath);

    w.MSFGJs->setRow(3);
    w.MnuSc_Click();
    EXPECT_EQ(names(w), QStringList({ "甲乙丙", "丁戊己", "癸子丑", "寅卯辰" }));
    EXPECT_EQ(codes(w), QStringList({ "001", "002", "003", "004" }));
    // Deleting makes a backup first, and the backup's name tells which teacher was about to go.
    ASSERT_EQ(backups().size(), 1);
    EXPECT_TRUE(backups()[0].contains(QStringLiteral("删除教师庚辛壬前自动")));

    w.MSFGJs->setRow(1);
    w.MnuSy_Click(); // the first teacher does not move up
    EXPECT_EQ(names(w).value(0), QStringLiteral("甲乙丙"));
    w.MnuXy_Click();
    EXPECT_EQ(names(w), QStringList({ "丁戊己", "甲乙丙", "癸子丑", "寅卯辰" }));
    // The selection follows the moved teacher from row 1 to row 2.
    EXPECT_EQ(w.MSFGJs->row(), 2);
    // This mark is set by a move; a later save asks before it writes a changed order.
    EXPECT_EQ(setup::teacherListState().mOrderChanged, 1);

    dialogs->answerYes();
    w.MnuJh_Click();
    // After the question is answered, two clicks pick the pair. Rows 1 and 4 change places with
    // their abbreviations, and rows 2 and 3 stay as they were.
    w.MSFGJs_Click(1, 1);
    w.MSFGJs_Click(4, 1);
    EXPECT_EQ(names(w), QStringList({ "寅卯辰", "甲乙丙", "癸子丑", "丁戊己" }));
    EXPECT_EQ(w.MSFGJs->textMatrix(4, 3), QStringLiteral("戊己"));
    // Both swapped rows end up with the marking colour; one cell of each is sampled, in different
    // columns.
    EXPECT_EQ(w.MSFGJs->cellBackColor(1, 0), 255);
    EXPECT_EQ(w.MSFGJs->cellBackColor(4, 2), 255);
}

// The model's count apart from the list shown (a file read while the window was open): deleting the last
// row keeps the count and the selection to the list.
TEST_F(FrmXmListTest, DeletingTheLastRowWhenTheCountIsApartFromTheList)
{
    makeFive();
    FrmXm& w = showWindow();
    // The model claims 9 teachers while the grid shows 5. After the delete the count must be 4,
    // taken from the list, and not 8, taken from the old count; otherwise the selection could
    // point past the last row.
    gTeacherCount = 9;
    w.MSFGJs->setRow(5);
    w.MnuSc_Click();
    EXPECT_EQ(names(w), QStringList({ "甲乙丙", "丁戊己", "庚辛壬", "癸子丑" }));
    EXPECT_EQ(gTeacherCount, 4);
    EXPECT_EQ(w.MSFGJs->row(), 4);
}

TEST_F(FrmXmListTest, CommandsFollowTheSelectedRow)
{
    makeFive();
    FrmXm& w = showWindow();
    // The first row cannot go up, the last cannot go down, and a middle row can do both. A row
    // without a name allows no command. That case comes last because it empties the name in row 3,
    // which the second case needs filled.
    const struct {
        int row;
        bool emptyCell;
        bool up, down, other;
    } cases[] = {
        { 1, false, false, true, true },
        { 3, false, true, true, true },
        { 5, false, true, false, true },
        { 3, true, false, false, false },
    };
    for (const auto& c : cases) {
        w.MSFGJs->setRow(c.row);
        w.MSFGJs->setCol(c.emptyCell ? 1 : 0);
        if (c.emptyCell)
            w.MSFGJs->setTextMatrix(c.row, 1, QString());
        // Called directly, so the states are worked out for this row after the cell has been
        // emptied.
        w.Yxjz(c.row);
        EXPECT_EQ(w.MnuSy->isEnabled(), c.up) << c.row;
        EXPECT_EQ(w.Toolbar2Button(3)->isEnabled(), c.up) << c.row;
        EXPECT_EQ(w.MnuXy->isEnabled(), c.down) << c.row;
        EXPECT_EQ(w.Toolbar2Button(4)->isEnabled(), c.down) << c.row;
        for (QAction* a : { w.MnuSc, w.MnuJh, w.Toolbar2Button(2), w.Toolbar2Button(5) })
            EXPECT_EQ(a->isEnabled(), c.other) << c.row;
    }
}

TEST_F(FrmXmListTest, ToolbarSwitchSavesFirstTheMenuDoesNot)
{
    makeFile(QStringLiteral("t"), { QStringLiteral("甲乙丙,甲,乙丙"), QStringLiteral("丁戊己,丁,戊己") });
    FrmXm& w = showWindow();
    w.TxtRm->setText(QStringLiteral("庚辛壬"));
    w.Toolbar2Button(QStringLiteral("添加"))->trigger();
    ASSERT_EQ(gTeacherCount, 3);
    // The file has a heading, one line per teacher and a closing line: two teachers make 4 lines,
    // so the third teacher is so far only in memory.
    EXPECT_EQ(fileLines(gTeacherNamesPath).size(), 4); // not saved yet
    w.MSFGJs->setRow(3);
    w.MnuSy_Click();
    EXPECT_EQ(fileLines(gTeacherNamesPath).size(), 4);
    w.MSFGJs->setRow(3);
    dialogs->answerYes(); // the save asks: the order has changed
    // Enabled by hand, so the trigger does not depend on the state earlier selections left the
    // button in.
    w.Toolbar2Button(QStringLiteral("上移"))->setEnabled(true);
    w.Toolbar2Button(QStringLiteral("上移"))->trigger();
    // The toolbar button saved before moving: heading, three teachers and closing line make 5.
    EXPECT_EQ(fileLines(gTeacherNamesPath).size(), 5);
}

TEST_F(FrmXmListTest, VirtualNames)
{
    makeFile(QStringLiteral("t"), { QStringLiteral("甲乙丙,甲,乙丙"), QStringLiteral("丁戊己,丁,戊己") });
    FrmXm& w = showWindow();
    dialogs->answerYes(); // "已经有2人"
    w.OptSrfs[4]->setChecked(true);
    // Each of these entries empties the box and leaves the list alone; 999 is just above the limit
    // of 998.
    for (const char* bad : { "0", "abc", "-3", "999" }) {
        w.TxtRs->setText(QString::fromUtf8(bad));
        QTest::keyClick(w.TxtRs, Qt::Key_Return);
        EXPECT_TRUE(w.TxtRs->text().isEmpty()) << bad;
        EXPECT_EQ(gTeacherCount, 2);
    }
    EXPECT_TRUE(dialogs->saw(QStringLiteral("教师人数不能大于998！")));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("教师人数不能等于0！")));
    // The number is the total wanted, not the number to add: with 2 teachers present, 12 adds 10.
    w.TxtRs->setText(QStringLiteral("12"));
    QTest::keyClick(w.TxtRs, Qt::Key_Return);
    ASSERT_EQ(gTeacherCount, 12);
    const QStringList n = names(w);
    EXPECT_EQ(n.mid(0, 2), QStringList({ "甲乙丙", "丁戊己" }));
    for (int k = 0; k < 12; ++k) {
        EXPECT_FALSE(n[k].isEmpty());
        // Each name is compared with all those before it, which is enough to prove the whole list
        // free of repeats. The index k starts at 0, so its grid row is k + 1.
        EXPECT_FALSE(n.mid(0, k).contains(n[k])) << k;
        EXPECT_FALSE(w.MSFGJs->textMatrix(k + 1, 2).isEmpty());
    }
    EXPECT_EQ(codes(w).last(), QStringLiteral("012"));
}

TEST_F(FrmXmListTest, PasteAppendsNamesAndSavesThroughTheCheckedSave)
{
    makeFile(QStringLiteral("t"), { QStringLiteral("甲乙丙,甲,乙丙") });
    FrmXm& w = showWindow();
    const QStringList before = fileLines(gTeacherNamesPath);

    // Without saving rights nothing is read and nothing written, with one message.
    gUsagePasswordState = 0;
    dialogs->answerYes(); // "已经有1人"
    dialogs->answerYes(); // use the paste
    w.OptSrfs[1]->setChecked(true);
    dialogs->answerYes(); // the pasted names are right
    dialogs->prompts.clear();
    // Filling the box starts the import by itself; no button is pressed, so the answers have to be
    // queued before this line.
    w.TxtJs->setPlainText(QStringLiteral("丁戊\n己庚\n"));
    EXPECT_EQ(fileLines(gTeacherNamesPath), before);
    EXPECT_EQ(gTeacherCount, 1);
    EXPECT_EQ(dialogs->texts().filter(QStringLiteral("没有保存文件的权限")).size(), 1);
    EXPECT_FALSE(w.TxtJs->toPlainText().isEmpty()) << "a refused paste stays in the box";

    // Chosen again, the paste starts in an empty box: nothing left there is imported with the next one.
    gUsagePasswordState = 2;
    // A radio button that is already checked reports no change when checked again, so the choice
    // goes back to option 0 before the paste is chosen anew.
    w.OptSrfs[0]->setChecked(true);
    dialogs->answerYes(); // "已经有1人"
    dialogs->answerYes(); // use the paste
    w.OptSrfs[1]->setChecked(true);
    EXPECT_TRUE(w.TxtJs->toPlainText().isEmpty());
    dialogs->prompts.clear();
    dialogs->answerYes();
    w.TxtJs->setPlainText(QStringLiteral("丁戊\n己庚\n#"));
    ASSERT_EQ(gTeacherCount, 3);
    EXPECT_EQ(codes(w), QStringList({ "001", "002", "003" }));
    // The two-character names gain their full-width space on the way in, and the closing # is not
    // taken for a teacher.
    EXPECT_EQ(names(w), QStringList({ "甲乙丙", "丁　戊", "己　庚" }));
    const QStringList lines = fileLines(gTeacherNamesPath);
    // Heading, three teachers and closing line. Unlike a name added through the box, a paste is
    // written to the file at once.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("丁　戊,")));
    EXPECT_EQ(lines[2].split(',').size(), 3);
    EXPECT_TRUE(w.OptSrfs[0]->isChecked());
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

TEST_F(FrmXmListTest, FileImportReplacesTheListOrIsRefused)
{
    makeFile(QStringLiteral("t"), { QStringLiteral("甲乙丙,甲,乙丙") });
    const QString other = writeGbkFile(QStringLiteral("other_Rm.txt"),
        { TeacherNamesFileLines().value(0), QStringLiteral("子丑寅,子,丑寅"),
            QStringLiteral("卯辰巳,卯,辰巳"), QStringLiteral("#") });
    // Differs from the accepted file in its heading, and that alone must be enough to have it
    // refused.
    const QString old = writeGbkFile(QStringLiteral("old_Rm.txt"),
        { QStringLiteral("'Kelvora15.00版教师姓名文件"), QStringLiteral("子丑寅,子,丑寅"),
            QStringLiteral("#") });
    FrmXm& w = showWindow();

    dialogs->answerYes(); // "已经有1人"
    dialogs->answerYes(); // the format is right
    openFileAnswers.push_back(QString()); // cancelled
    w.OptSrfs[2]->setChecked(true);
    // A cancelled choice returns to option 0, which also lets the next setChecked on option 2
    // count as a change.
    EXPECT_TRUE(w.OptSrfs[0]->isChecked());
    EXPECT_EQ(names(w), QStringList({ "甲乙丙" }));

    dialogs->answerYes();
    dialogs->answerYes();
    openFileAnswers.push_back(old);
    dialogs->answerNo(); // the paste way offered afterwards: declined
    w.OptSrfs[2]->setChecked(true);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("不能用本方式从16.20以前的版本的教师姓名文件导入教师姓名！")));
    EXPECT_EQ(names(w), QStringList({ "甲乙丙" }));

    dialogs->answerYes();
    dialogs->answerYes();
    openFileAnswers.push_back(other);
    w.OptSrfs[2]->setChecked(true);
    // The imported teachers replace the list: 甲乙丙 is gone rather than standing before them.
    EXPECT_EQ(names(w), QStringList({ "子丑寅", "卯辰巳" }));
    EXPECT_EQ(w.MSFGJs->textMatrix(2, 3), QStringLiteral("辰巳"));
    EXPECT_TRUE(w.OptSrfs[0]->isChecked());
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

TEST_F(FrmXmListTest, ExportThenWorksheetImportGivesTheSameList)
{
    makeFile(QStringLiteral("t"),
        { QStringLiteral("甲乙丙,甲,乙丙"), QStringLiteral("丁　戊,戊,丁戊"),
            QStringLiteral("庚辛壬,庚,辛壬") });
    FrmXm& w = showWindow();
    const QStringList before = names(w);
    w.Toolbar1Button(QStringLiteral("导出Excel"))->trigger();
    const QStringList sheets = QDir(folder).entryList({ QStringLiteral("*.xlsx") });
    ASSERT_EQ(sheets.size(), 1);

    // The grid is altered after the export, so getting the old names back proves that the sheet
    // was really read.
    w.MSFGJs->setTextMatrix(1, 1, QStringLiteral("改过的"));
    dialogs->answerYes(); // "已经有3人"
    dialogs->answerYes(); // the sheet is as exported
    openFileAnswers.push_back(folder + sheets[0]);
    w.OptSrfs[3]->setChecked(true);
    EXPECT_EQ(names(w), before);
    EXPECT_EQ(codes(w), QStringList({ "001", "002", "003" }));
    EXPECT_EQ(gTeacherNames(2, 2), QStringLiteral("丁戊"));
}

TEST_F(FrmXmListTest, PrintsTheAskedNumberPerLine)
{
    QStringList lines;
    for (int k = 1; k <= 7; ++k)
        lines << QStringLiteral("教师甲%1,甲,师甲").arg(QChar(0xFF10 + k));
    makeFile(QStringLiteral("t"), lines);
    FrmXm& w = showWindow();
    const QString pdf = path(QStringLiteral("list.pdf"));
    std::set<double> lineTops;
    QString firstLine;
    // The output goes to a PDF file and the layout is kept, so that the second hook can read where
    // each text was placed. Both hooks hold references to this test's locals and must not run
    // after it ends.
    windows::printerHooks().onPrinterChosen = [&](platform::Printer& p) {
        p.setPdfFile(pdf);
        p.setKeepLayout(true);
    };
    windows::printerHooks().onPrinted = [&](const platform::Printer& p) {
        for (const platform::Printer::Placed& c : p.layout()) {
            // Texts on the same height form one line, so the number of different heights is the
            // number of printed lines.
            lineTops.insert(c.pos.y());
            if (c.pos.y() == p.layout().front().pos.y())
                firstLine += c.text;
        }
    };
    // A number per line of zero, or one that is no number, must print nothing, even though the
    // question before it was answered with yes.
    for (const char* none : { "0", "abc" }) {
        dialogs->answerYes();
        dialogs->answerInput(QString::fromUtf8(none));
        w.MnuDy_Click();
    }
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(lineTops.empty());

    dialogs->answerYes();
    dialogs->answerInput(QStringLiteral("3"));
    w.MnuDy_Click();
    EXPECT_TRUE(QFile::exists(pdf));
    // Seven teachers at three per line give 3 + 3 + 1, so three lines, and the first ends with
    // teacher 003.
    EXPECT_EQ(lineTops.size(), 3u);
    EXPECT_TRUE(firstLine.contains(QStringLiteral("003"))) << firstLine.toStdString();
    EXPECT_FALSE(firstLine.contains(QStringLiteral("004")));
}

TEST_F(FrmXmListTest, PrintedLinesMatchTheList)
{
    QStringList lines;
    for (int k = 1; k <= 7; ++k)
        lines << QStringLiteral("教师甲%1,甲,师甲").arg(QChar(0xFF10 + k));
    makeFile(QStringLiteral("t"), lines);
    FrmXm& w = showWindow();
    const QStringList printed = setup::TeacherPrintLines(w.gridRows(), 3);
    ASSERT_EQ(printed.size(), 3);
    // The third line holds teacher 7 alone. Its last abbreviation is still filled out with two
    // full-width spaces, although nothing follows it.
    EXPECT_EQ(printed[2], QStringLiteral("007  教师甲７  甲  师甲　　"));
}

TEST_F(FrmXmListTest, RestoreNeedsRightsAndBacksUpFirst)
{
    makeFile(QStringLiteral("t"), { QStringLiteral("甲乙丙,甲,乙丙") });
    FrmXm& w = showWindow();
    gUsagePasswordState = 0;
    w.MnuHybf_Click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("没有保存文件的权限")));
    // The refusal comes before any file is asked for.
    EXPECT_TRUE(openFileFilters.isEmpty());

    gUsagePasswordState = 2;
    // Gives the restore something to overwrite, and so something to back up first.
    writeConditions();
    // The name has to fit the pattern checked at the end, t_Qxsz_*备份.txt, in which t is the name
    // of the list.
    const QString source
        = writeGbkFile(QStringLiteral("t_Qxsz_26年09月01日备份.txt"), { QStringLiteral("restored") });
    dialogs->answerYes(); // replace with a backup
    openFileAnswers.push_back(source);
    dialogs->answerYes(); // this one
    w.MnuHybf_Click();
    EXPECT_EQ(fileLines(gConditionsPath), QStringList { QStringLiteral("restored") });
    const QStringList made = backups();
    ASSERT_EQ(made.size(), 1);
    EXPECT_TRUE(made[0].contains(QStringLiteral("还原前")));
    // The message names the backup just made, so the user can find the conditions that were
    // replaced.
    EXPECT_TRUE(dialogs->saw(made[0]));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("还原全校条件备份文件成功！")));
    EXPECT_TRUE(openFileFilters.value(0).contains(QStringLiteral("t_Qxsz_*备份.txt")));
}

} // namespace
} // namespace setuptest
