// Page ③ of the invigilation window driven as a user does: the exam's totals typed and confirmed, the
// needed counts shared out, typed into the teacher table and confirmed, the room inputs giving the last
// exam number, and cells of the invigilation table edited in place.
#include "JkbWindowTest.h"

#include "platform/gui/GridCellEditor.h"
#include "platform/gui/TimetableGrid.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolBar>

using namespace Module1;

namespace {

// The tests share one starting point, the confirmed totals, and differ in which table or input
// they then edit. Expected values follow from that point: 30 room exams, 20 teachers, a needed
// count of 3 each.
class FrmJkbCountsTest : public examstest::JkbWindowTest {
protected:
    // The window on a school of 2 grades × 2 classes and 20 teachers, on page ③, with 5 sequences and 30
    // room exams confirmed.
    FrmJkb& openConfirmed()
    {
        openSchool(4, 2, 2, 20);
        FrmJkb& w = openWindow();
        w.tbsOptions->setCurrentIndex(2);
        w.TxtZcs->setText(QStringLiteral("5"));
        EXPECT_EQ(w.TxtZcc->text(), QStringLiteral("20"));
        EXPECT_TRUE(w.CmdQdkszcc->isEnabled());
        // Typing the sequence count fills this box with a proposal, 5 sequences × 4 classes = 20,
        // so the 30 has to be typed afterwards or it would be overwritten.
        w.TxtZcc->setText(QStringLiteral("30"));
        w.CmdQdkszcc->click();
        return w;
    }
    // Types into the grid's current cell through its editor and ends with the key.
    static void typeCell(
        platform::TimetableGrid* grid, platform::GridCellEditor* editor, const QString& text, Qt::Key end)
    {
        // The first character goes to the grid, which opens the editor on the current cell; the
        // rest goes into the editor's own line. When the cell refuses the key, the editor stays
        // closed and the helper returns early, leaving the caller to check the refusal.
        typeText(grid, text.left(1));
        if (!editor->isOpen())
            return;
        typeText(editor->lineEdit(), text.mid(1));
        QTest::keyClick(editor->lineEdit(), end);
    }
};

} // namespace

TEST_F(FrmJkbCountsTest, SequenceCountIsCheckedAsItIsTyped)
{
    openSchool(4, 2, 2, 20);
    FrmJkb& w = openWindow();
    EXPECT_FALSE(w.TxtZcc->isEnabled());
    EXPECT_FALSE(w.CmdQdkszcc->isEnabled());
    w.TxtZcs->setText(QStringLiteral("201"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("总次数不能大于200！")));
    EXPECT_TRUE(w.TxtZcc->text().isEmpty());
    EXPECT_FALSE(w.CmdQdkszcc->isEnabled());
    w.TxtZcs->setText(QStringLiteral("3"));
    // Three sequences for the school's four classes, one room a class, give 12.
    EXPECT_EQ(w.TxtZcc->text(), QStringLiteral("12"));
    w.TxtZcs->clear();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("总次数不能为0！")));
    // Emptying the box brings a message but leaves the last proposal standing.
    EXPECT_EQ(w.TxtZcc->text(), QStringLiteral("12"));
}

TEST_F(FrmJkbCountsTest, ConfirmingTheTotalsSharesTheNeededCounts)
{
    FrmJkb& w = openConfirmed();
    EXPECT_EQ(w.MSFG->rows(), 46);
    // 30 room exams with two invigilators each make 60 duties; shared among 20 teachers that is 3
    // apiece.
    EXPECT_EQ(w.LblJszxjcc->text(), QStringLiteral("60"));
    EXPECT_EQ(w.LblMrxjcc->text(), QStringLiteral("3"));
    EXPECT_EQ(w.LblZxjcc->text(), QStringLiteral("60"));
    EXPECT_EQ(w.MSFGJs->textMatrix(20, 2), QStringLiteral("3"));
    EXPECT_TRUE(w.HScrollCxh->isEnabled());
    EXPECT_TRUE(w.CmdZdbp->isEnabled());
    EXPECT_TRUE(exams::jkb::button(w.Toolbar5, QStringLiteral("添加"))->isEnabled());
    EXPECT_TRUE(w.FraZjcc->isVisibleTo(&w));
    EXPECT_EQ(w.st.mSequenceCount, 5);
    // One mark for each of the five sequences, all still 0.
    EXPECT_EQ(w.st.mTeacherSequenceMarks[1], QStringLiteral("00000"));
    EXPECT_FALSE(screenshot(w, QStringLiteral("jkb_counts.png")).isNull());
    // The step-1 boxes are laid out whole.
    EXPECT_GE(w.TxtZcs->height(), w.TxtZcs->sizeHint().height());
}

TEST_F(FrmJkbCountsTest, NeededCountsTypedIntoTheTeacherTableAreLockedUntilConfirmed)
{
    FrmJkb& w = openConfirmed();
    w.MSFGJs->setRow(1);
    w.MSFGJs->setCol(2);
    typeCell(w.MSFGJs, w.EditorJsxjcc, QStringLiteral("3"), Qt::Key_Return);
    // The star marks a locked count; it is added when the user types only the number.
    EXPECT_EQ(w.MSFGJs->textMatrix(1, 2), QStringLiteral("*3"));
    EXPECT_EQ(w.MSFGJs->row(), 2);
    EXPECT_TRUE(w.CmdXjqd->isEnabled());
    EXPECT_FALSE(w.Frame3->isEnabled());
    EXPECT_EQ(w.st.mUnconfirmed, 1);

    // Return has moved the grid to row 2, so this entry lands there without setting the row. A
    // star typed by the user is kept and not doubled.
    typeCell(w.MSFGJs, w.EditorJsxjcc, QStringLiteral("*4"), Qt::Key_Return);
    EXPECT_EQ(w.MSFGJs->textMatrix(2, 2), QStringLiteral("*4"));

    // A locked cell refuses every key; Esc leaves a cell as it was.
    w.MSFGJs->setRow(1);
    typeCell(w.MSFGJs, w.EditorJsxjcc, QStringLiteral("5"), Qt::Key_Return);
    EXPECT_FALSE(w.EditorJsxjcc->isOpen());
    EXPECT_TRUE(dialogs->saw(QStringLiteral("该教师的需监场次已锁定，不能修改！")));
    EXPECT_EQ(w.MSFGJs->textMatrix(1, 2), QStringLiteral("*3"));
    w.MSFGJs->setRow(3);
    typeCell(w.MSFGJs, w.EditorJsxjcc, QStringLiteral("7"), Qt::Key_Escape);
    EXPECT_FALSE(w.EditorJsxjcc->isOpen());
    EXPECT_EQ(w.MSFGJs->textMatrix(3, 2), QStringLiteral("3"));

    // "需监确定": the others share what the two locked counts leave, (60 − 7) / 18 raised to 3.
    w.CmdXjqd->click();
    EXPECT_EQ(w.MSFGJs->textMatrix(3, 2), QStringLiteral("3"));
    // The confirmed counts are kept as plain numbers, without the star shown in the table.
    EXPECT_EQ(w.st.mNeededCounts[1], 3.0F);
    EXPECT_EQ(w.st.mNeededCounts[2], 4.0F);
    EXPECT_FALSE(w.CmdXjqd->isEnabled());
    EXPECT_TRUE(w.Frame3->isEnabled());
    EXPECT_EQ(w.st.mNeedEditPending, 0);
}

TEST_F(FrmJkbCountsTest, BatchChangeLocksTheChosenGradeAndDisablesTheFrame)
{
    FrmJkb& w = openConfirmed();
    const QString grade = w.LstNj->item(0)->text().left(2);
    w.OptNj->setChecked(true);
    EXPECT_TRUE(w.LstNj->isVisibleTo(&w));
    w.LstNj->item(0)->setSelected(true);
    w.TxtXcc->setText(QStringLiteral("5"));
    ASSERT_TRUE(w.CmdQdplxgxjcc->isEnabled());
    w.CmdQdplxgxjcc->click();
    int changed = 0;
    for (int r = 1; r < w.MSFGJs->rows(); ++r) {
        const QString items = exams::teacherCourseItems(w.st, r);
        bool inGrade = false;
        // The course items are read in groups of five characters, the last two being compared with
        // the grade; an incomplete group at the end is skipped. A group ending in 18 counts as a
        // match whichever grade is chosen.
        for (int i = 0; i + 5 <= items.size(); i += 5)
            inGrade = inGrade || items.mid(i + 3, 2) == grade || items.mid(i + 3, 2) == QLatin1String("18");
        // The comparison works both ways: teachers of the grade must show "*5", and the others
        // must not.
        EXPECT_EQ(w.MSFGJs->textMatrix(r, 2) == QLatin1String("*5"), inGrade) << r;
        changed += inGrade ? 1 : 0;
    }
    // Without this the loop would also pass if no teacher matched the grade.
    EXPECT_GT(changed, 0);
    EXPECT_FALSE(w.FraZjcc->isEnabled());
}

TEST_F(FrmJkbCountsTest, RoomInputsGiveTheLastNumber)
{
    FrmJkb& w = openConfirmed();
    w.TxtQshm->setText(QStringLiteral("1001"));
    // With 30 examinees a room the last number is 1001 + 29 = 1030.
    EXPECT_EQ(w.TxtZzhm->text(), QStringLiteral("1030"));
    page1(w).OptDsfp->setChecked(true);
    // The trailing space makes the text differ, so the last number is worked out again under the
    // new option. The numbers now go up in steps of two: 1001 + 2 × 29 = 1059.
    w.TxtQshm->setText(QStringLiteral("1001 "));
    EXPECT_EQ(w.TxtZzhm->text(), QStringLiteral("1059"));
    // Thirteen digits are one too many: both number boxes are emptied, whereas the room size below
    // falls back to 30.
    w.TxtQshm->setText(QStringLiteral("1234567890123"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("考号最多12位！")));
    EXPECT_TRUE(w.TxtQshm->text().isEmpty());
    EXPECT_TRUE(w.TxtZzhm->text().isEmpty());
    w.TxtRs->setText(QStringLiteral("201"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("每考场考生数不能大于200！")));
    EXPECT_EQ(w.TxtRs->text(), QStringLiteral("30"));
}

TEST_F(FrmJkbCountsTest, InvigilationCellsAreEditedInPlace)
{
    FrmJkb& w = openConfirmed();
    // Starting from 0 lets the check after the loop show that the cell edits themselves set the
    // mark.
    w.st.mUnconfirmed = 0;
    // Brackets, digits and letters inside a name are stored full-width, while the three leading
    // digits of columns 7 and 10 and the time in column 3 stay as typed.
    struct {
        int col;
        const char16_t* typed;
        const char16_t* stored;
    } cases[] = { { 5, u"初一(1)班", u"初一（１）班" }, { 7, u"001一楼A", u"001一楼Ａ" },
        { 10, u"002数学", u"002数学" }, { 3, u"8:30", u"8:30" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.col);
        // Return moves the grid down to row 2, so each case has to go back to row 1.
        w.MSFG->setRow(1);
        w.MSFG->setCol(c.col);
        typeCell(w.MSFG, w.EditorJkb, QString::fromUtf16(c.typed), Qt::Key_Return);
        EXPECT_EQ(w.MSFG->textMatrix(1, c.col), QString::fromUtf16(c.stored));
        EXPECT_EQ(w.MSFG->row(), 2);
    }
    EXPECT_EQ(w.st.mUnconfirmed, 1);

    w.MSFG->setRow(1);
    w.MSFG->setCol(11);
    typeText(w.MSFG, QStringLiteral("王"));
    EXPECT_FALSE(w.EditorJkb->isOpen());
    EXPECT_TRUE(dialogs->saw(QStringLiteral("监考教师不能在表格中直接修改！")));
    // With one invigilator a room, column 12 takes no entry: typing there opens no editor and
    // moves the cursor to column 10.
    w.st.mInvigilatorsPerRoom = 1;
    w.MSFG->setCol(12);
    typeText(w.MSFG, QStringLiteral("王"));
    EXPECT_FALSE(w.EditorJkb->isOpen());
    EXPECT_EQ(w.MSFG->col(), 10);
}
