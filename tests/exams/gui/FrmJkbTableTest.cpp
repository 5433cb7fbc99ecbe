// Page ③ of the invigilation window as a user meets it: its controls laid out without overlapping on the
// demonstration school, and an exam of two sequences arranged by hand through the teacher table, the
// sequence selector and the table commands, then swapped, deleted from and confirmed.
#include "JkbWindowTest.h"

#include "exams/InvigilationTable.h"
#include "exams/InvigilatorRatings.h"
#include "platform/gui/TimetableGrid.h"

#include <QAction>
#include <QCheckBox>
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

class FrmJkbTableTest : public examstest::JkbWindowTest {
protected:
    static void clickTeacher(FrmJkb& w, int row, int col = 1)
    {
        w.MSFGJs->setRow(row);
        w.MSFGJs->setCol(col);
        emit w.MSFGJs->clicked(row, col);
    }
    static void clickTable(FrmJkb& w, int row, int col)
    {
        w.MSFG->setRow(row);
        w.MSFG->setCol(col);
        emit w.MSFG->clicked(row, col);
    }
    static void command(FrmJkb& w, const char* key)
    {
        exams::jkb::button(w.Toolbar5, QString::fromUtf8(key))->trigger();
    }
    // Adds a room exam invigilated by the teachers of the two grid rows.
    static void addByHand(FrmJkb& w, int first, int second)
    {
        clickTeacher(w, first);
        clickTeacher(w, second);
        command(w, "添加");
    }
    static QString teacherName(const FrmJkb& w, int code)
    {
        return w.st.mTeacherNames[static_cast<std::size_t>(code)];
    }

    // Every visible control of the widget (and of the group boxes on it) lies inside its parent and clear
    // of its visible siblings.
    static void expectLaidOutCleanly(QWidget* page)
    {
        std::vector<QWidget*> parents { page };
        for (QGroupBox* box : page->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
            if (box->isVisible())
                parents.push_back(box);
        for (QWidget* parent : parents) {
            std::vector<QWidget*> children;
            for (QWidget* c : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (c->isVisible() && !c->isWindow())
                    children.push_back(c);
            for (QWidget* c : children) {
                EXPECT_TRUE(parent->rect().contains(c->geometry()))
                    << c->metaObject()->className() << " " << c->objectName().toStdString() << " cut off in "
                    << parent->metaObject()->className();
                if (auto* label = qobject_cast<QLabel*>(c); label && !label->wordWrap()) {
                    EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
                }
                if (auto* button = qobject_cast<QPushButton*>(c)) {
                    EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
                }
            }
            for (std::size_t i = 0; i < children.size(); ++i)
                for (std::size_t j = i + 1; j < children.size(); ++j)
                    EXPECT_FALSE(children[i]->geometry().intersects(children[j]->geometry()))
                        << children[i]->metaObject()->className() << " overlaps "
                        << children[j]->metaObject()->className() << " in "
                        << parent->metaObject()->className();
        }
    }
};

} // namespace

TEST_F(FrmJkbTableTest, PageThreeControlsDoNotOverlapOnTheDemonstrationSchool)
{
    openDemo();
    FrmJkb& w = openWindow();
    w.tbsOptions->setCurrentIndex(2);
    w.TxtZcs->setText(QStringLiteral("3"));
    w.CmdQdkszcc->click();
    ASSERT_TRUE(w.FraZjcc->isVisibleTo(&w));
    screenshot(w, QStringLiteral("jkb_page3_demo.png"));
    QWidget* page = w.picOptions[2];
    expectLaidOutCleanly(page);
    // The step-1 button sits above the first totals row, inside its frame.
    const QLabel* average = nullptr;
    for (QLabel* l : page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->text() == QStringLiteral("平均每人需监场次"))
            average = l;
    ASSERT_NE(average, nullptr);
    const QRect button = QRect(w.CmdQdkszcc->mapTo(page, QPoint(0, 0)), w.CmdQdkszcc->size());
    EXPECT_LE(button.bottom(), w.Frame3->geometry().bottom());
    EXPECT_LT(w.Frame3->geometry().bottom(), average->geometry().top());
    EXPECT_LE(w.FraZjcc->geometry().bottom(), page->rect().bottom());
}

TEST_F(FrmJkbTableTest, TwoSequencesArrangedByHandSwappedDeletedAndConfirmed)
{
    openSchool(4, 2, 2, 12);
    FrmJkb& w = openWindow();
    page1(w).ChkJs->setChecked(false);
    lists(w).LstMbkcs->setCurrentRow(0); // a room a class: the four rooms seat the four classes
    w.tbsOptions->setCurrentIndex(2);
    w.TxtZcs->setText(QStringLiteral("2"));
    ASSERT_EQ(w.TxtZcc->text(), QStringLiteral("8"));
    w.CmdQdkszcc->click();

    // Sequence 1: four rooms; the last fills the sequence and stops adding.
    for (int pair = 0; pair < 4; ++pair)
        addByHand(w, 2 * pair + 1, 2 * pair + 2);
    EXPECT_EQ(w.LblYpcc->text(), QStringLiteral("4"));
    EXPECT_EQ(w.MSFG->textMatrix(4, 1), QStringLiteral("4"));
    EXPECT_EQ(w.MSFG->textMatrix(1, 11), teacherName(w, 1));
    EXPECT_EQ(w.MSFG->textMatrix(1, 12), teacherName(w, 2));
    EXPECT_EQ(w.MSFGJs->textMatrix(1, 3), QStringLiteral("1"));
    EXPECT_FALSE(exams::jkb::button(w.Toolbar5, QStringLiteral("添加"))->isEnabled());
    EXPECT_FALSE(w.CmdZdbp->isEnabled());

    // Sequence 2.
    w.HScrollCxh->setValue(2);
    EXPECT_EQ(w.LblCxh->text(), QStringLiteral("2"));
    EXPECT_EQ(w.CmdZdbp->text(), QStringLiteral("自动      编排  第 2 次考试"));
    EXPECT_TRUE(exams::jkb::button(w.Toolbar5, QStringLiteral("添加"))->isEnabled());
    for (auto [a, b] : { std::pair { 9, 10 }, std::pair { 11, 12 }, std::pair { 5, 6 }, std::pair { 7, 8 } })
        addByHand(w, a, b);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("监考表编排完毕！")));
    EXPECT_EQ(w.LblYpcc->text(), QStringLiteral("8"));
    EXPECT_EQ(w.MSFG->textMatrix(5, 0), QStringLiteral("2"));
    EXPECT_EQ(w.MSFG->textMatrix(5, 1), QStringLiteral("1"));
    EXPECT_EQ(w.MSFGJs->textMatrix(5, 3), QStringLiteral("2"));
    // Every room exam is arranged: no other sequence can be chosen.
    w.HScrollCxh->setValue(1);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已编排完监考表。如果把总次数改成更大的值，就可以继续编排。")));
    EXPECT_EQ(w.LblCxh->text(), QStringLiteral("2"));

    // Swap teacher 1 (sequence 1) with teacher 10 (sequence 2): the marks follow, the counts stay.
    clickTable(w, 1, 11);
    command(w, "对调");
    clickTable(w, 5, 12);
    EXPECT_EQ(w.MSFG->textMatrix(1, 11), teacherName(w, 10));
    EXPECT_EQ(w.MSFG->textMatrix(5, 12), teacherName(w, 1));
    EXPECT_EQ(w.st.mTeacherSequenceMarks[1], QStringLiteral("01"));
    EXPECT_EQ(w.st.mTeacherSequenceMarks[10], QStringLiteral("10"));
    EXPECT_EQ(w.st.mActualCounts[1], 1);
    EXPECT_EQ(w.st.mSwapPending, 0);
    // Teacher 5 (sequence 1) cannot go to sequence 2, where he invigilates already: refused, and the swap
    // stays pending until a click on the first cell ends it.
    clickTable(w, 3, 11);
    command(w, "对调");
    clickTable(w, 5, 11);
    EXPECT_TRUE(dialogs->saw(
        QStringLiteral("第2次考试已有") + teacherName(w, 5) + QStringLiteral("老师监考，对调作废！")));
    EXPECT_EQ(w.st.mSwapPending, 1);
    EXPECT_EQ(w.MSFG->textMatrix(5, 11), teacherName(w, 9));
    clickTable(w, 3, 11);
    EXPECT_EQ(w.st.mSwapPending, 0);
    EXPECT_EQ(w.MSFG->textMatrix(3, 11), teacherName(w, 5));

    // Delete the second room exam of sequence 1 (teachers 3 and 4).
    clickTable(w, 2, 0);
    command(w, "删除");
    EXPECT_EQ(w.LblYpcc->text(), QStringLiteral("7"));
    EXPECT_EQ(w.st.mActualCounts[3], 0);
    EXPECT_EQ(w.st.mTeacherSequenceMarks[3], QStringLiteral("00"));
    EXPECT_EQ(w.MSFGJs->textMatrix(3, 3), QStringLiteral("0"));

    // Confirm 7 of 8: asked whether to go on arranging; no confirms.
    dialogs->answerNo();
    w.CmdQd->click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("需要继续编排剩下的场次吗？")));
    EXPECT_EQ(w.st.mUnconfirmed, 0);
    EXPECT_EQ(w.st.mInvigilationCells.size(), 8U);
    EXPECT_TRUE(w.menus().MnuBc->isEnabled());
    screenshot(w, QStringLiteral("jkb_table_by_hand.png"));

    // Counts, marks and stored names agree with the table.
    for (std::size_t r = 1; r < w.st.MSFGJs.size(); ++r) {
        const exams::TeacherRow& t = w.st.MSFGJs[r];
        int n = 0;
        QString marks(2, QLatin1Char('0'));
        for (int row = 1; row <= 7; ++row)
            for (int c : { 11, 12 })
                if (w.MSFG->textMatrix(row, c) == t.name) {
                    ++n;
                    marks[w.MSFG->textMatrix(row, 0).toInt() - 1] = QLatin1Char('1');
                }
        EXPECT_EQ(w.st.mActualCounts[static_cast<std::size_t>(t.code)], n) << t.code;
        EXPECT_EQ(t.actual, QString::number(n)) << t.code;
        EXPECT_EQ(w.st.mTeacherSequenceMarks[static_cast<std::size_t>(t.code)], marks) << t.code;
    }
    for (int row = 1; row <= 7; ++row)
        for (int k : { 1, 2 })
            EXPECT_EQ(w.st.sequenceInvigilatorAt(
                          w.MSFG->textMatrix(row, 0).toInt(), w.MSFG->textMatrix(row, 1).toInt(), k),
                w.MSFG->textMatrix(row, 10 + k))
                << row;
}

TEST_F(FrmJkbTableTest, TeacherGridSortsLocksPicksAndRatesForAClickedPlace)
{
    openSchool(4, 2, 2, 12);
    FrmJkb& w = openWindow();
    w.tbsOptions->setCurrentIndex(2);
    w.TxtZcs->setText(QStringLiteral("2"));
    w.CmdQdkszcc->click();
    page1(w).ChkJs->setChecked(false);
    addByHand(w, 4, 7);
    addByHand(w, 4, 9);
    EXPECT_TRUE(dialogs->saw(teacherName(w, 4) + QStringLiteral("老师在本次考试已排监考！")));
    EXPECT_EQ(w.LblYpcc->text(), QStringLiteral("1"));
    // Picks X, Y, Z: invigilator 1 X, invigilator 2 Z.
    clickTeacher(w, 2);
    clickTeacher(w, 3);
    clickTeacher(w, 5);
    command(w, "添加");
    EXPECT_EQ(w.MSFG->textMatrix(2, 11), teacherName(w, 2));
    EXPECT_EQ(w.MSFG->textMatrix(2, 12), teacherName(w, 5));

    // The lock toggle.
    w.ChkQhsdjs->setChecked(true);
    const QString needed = w.MSFGJs->textMatrix(6, 2);
    clickTeacher(w, 6, 1);
    EXPECT_EQ(w.MSFGJs->textMatrix(6, 2), QLatin1Char('*') + needed);
    EXPECT_TRUE(w.CmdXjqd->isEnabled());
    clickTeacher(w, 6, 0);
    EXPECT_EQ(w.MSFGJs->textMatrix(6, 2), QLatin1Char('*') + needed);
    w.ChkQhsdjs->setChecked(false);

    // Descending by the actual counts: the four placed teachers first, the lock mark kept.
    w.ChkJx->click();
    clickTeacher(w, 1, 3);
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(w.MSFGJs->textMatrix(r, 3), QStringLiteral("1")) << r;
    for (int r = 1; r <= 12; ++r)
        if (w.MSFGJs->textMatrix(r, 0) == QStringLiteral("006")) {
            EXPECT_TRUE(w.MSFGJs->textMatrix(r, 2).startsWith(QLatin1Char('*')));
        }

    // The colour legend waits for the first click on an invigilator place.
    EXPECT_TRUE(w.Label34->isHidden());
    // A click on an invigilator place puts the teacher grid back in code order and rates every teacher:
    // the place's own invigilator red, the other invigilator of the sequence red, the free ones light green.
    clickTable(w, 1, 11);
    EXPECT_FALSE(w.Label34->isHidden());
    EXPECT_EQ(w.Label34->text(),
        QStringLiteral(
            "淡绿－完全符合条件；绿－只不符合优先条件或监考次数太多；橙－不符合回避条件；红－本次已排"));
    EXPECT_EQ(w.MSFGJs->cellBackColor(4, 1), exams::kRed);
    EXPECT_EQ(w.MSFGJs->cellBackColor(7, 1), exams::kRed);
    EXPECT_EQ(w.MSFGJs->cellBackColor(8, 1), exams::kLightGreen);
    EXPECT_EQ(w.MSFGJs->textMatrix(8, 0), QStringLiteral("008"));
    EXPECT_FALSE(w.ChkJx->isChecked());
    EXPECT_EQ(w.MSFG->toolTip(), exams::teachingHint(4));
    // It stays once shown.
    clickTable(w, 2, 5);
    EXPECT_FALSE(w.Label34->isHidden());
}

TEST_F(FrmJkbTableTest, StaffTableFilledFromTheTeacherTableOnPageTwo)
{
    openDemo();
    FrmJkb& w = openWindow();
    w.tbsOptions->setCurrentIndex(1);
    page2(w).MSFG1->setRow(1);
    page2(w).MSFG1->setCol(0);
    for (int teacher = 1; teacher <= 3; ++teacher) {
        clickTeacher(w, teacher);
        w.menus().MnuRybxg->trigger();
    }
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(page2(w).MSFG1->textMatrix(r, 0), w.MSFGJs->textMatrix(r, 1)) << r;
    EXPECT_EQ(page2(w).MSFG1->row(), 4);
    EXPECT_EQ(w.MSFGJs->textMatrix(2, 2), QStringLiteral("*0"));
    EXPECT_EQ(w.st.gStaffRowCount, 3);
    EXPECT_TRUE(w.menus().MnuRybsc->isEnabled());
    EXPECT_TRUE(exams::jkb::button(page2(w).Toolbar3, QStringLiteral("清工作人员表"))->isEnabled());
    // The room range of the off-site staff.
    page2(w).MSFG1->setRow(1);
    page2(w).MSFG1->setCol(10);
    page2(w).CmbQskch->setEditText(QStringLiteral("1"));
    page2(w).CmbZzkch->setEditText(QStringLiteral("3"));
    exams::jkb::button(page2(w).Toolbar3, QStringLiteral("修改"))->trigger();
    EXPECT_EQ(page2(w).MSFG1->textMatrix(1, 10), QStringLiteral("1~3"));
    EXPECT_EQ(page2(w).CmbQskch->currentText(), QStringLiteral("4"));
    EXPECT_EQ(page2(w).CmbZzkch->currentText(), QStringLiteral("6"));
    screenshot(w, QStringLiteral("jkb_staff_demo.png"));

    page2(w).MSFG1->setRow(3);
    page2(w).MSFG1->setCol(0);
    w.menus().MnuRybsc->trigger();
    EXPECT_TRUE(page2(w).MSFG1->textMatrix(3, 0).isEmpty());
    EXPECT_EQ(w.st.gStaffRowCount, 2);
    dialogs->answerYes();
    w.menus().MnuQcryb->trigger();
    EXPECT_TRUE(page2(w).MSFG1->textMatrix(1, 0).isEmpty());
    EXPECT_EQ(page2(w).MSFG1->textMatrix(0, 0), QStringLiteral("考点主任"));
}
