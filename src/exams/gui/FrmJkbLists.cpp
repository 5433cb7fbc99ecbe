// The lists below the invigilation window's pages: subjects, classes or grades and rooms, shown from the
// window's state and changed through the headless list procedures.
#include "exams/gui/FrmJkbLists.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "exams/InvigilationConditions.h"
#include "exams/InvigilationLists.h"
#include "exams/InvigilationState.h"
#include "exams/InvigilatorRatings.h"
#include "exams/gui/FrmJkb.h"
#include "exams/gui/FrmJkbMenus.h"
#include "exams/gui/FrmJkbPage.h"
#include "exams/gui/FrmJkbSettings.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Module1;

namespace exams {

// The band keeps references to the window and its state, so both must outlive it; in FrmJkb st is
// declared before mLists and is therefore destroyed after it. No signal is connected here:
// connectHandlers is a separate step that needs the controls made by build.
JkbListsBand::JkbListsBand(FrmJkb& window)
    : mWindow(window)
    , st(window.st)
{
    build();
}

// Index 0 stands for the subjects, 1 for the classes or grades and 2 for the rooms, and the same
// index is used for Frame1, Cmb, Toolbar2 and st.Cmb. Each control is a child of its group box,
// directly or through a container widget, so Qt deletes it with the box.
void JkbListsBand::build()
{
    using namespace jkb;
    // Subjects.
    Frame1[0] = new QGroupBox(QStringLiteral("选择本次考试科目"), &mWindow);
    Cmb[0] = new QComboBox(Frame1[0]);
    Toolbar2[0] = makeToolbar(Frame1[0],
        { { u"添加", u"添加", u"输入课程名按本按钮添加默认课程" },
            { u"删除", u"删除", u"选择某课程按本按钮删除默认课程" } });
    LblKms = new QLabel(Frame1[0]);
    LblHbxk = label(u"以下学科教师回避", Frame1[0]);
    LstHbxk = new QListWidget(Frame1[0]);
    // In this mode a click toggles one row and leaves the others as they are, so the click handler
    // itself has to settle the conflict between row 0 and the other rows.
    LstHbxk->setSelectionMode(QAbstractItemView::MultiSelection);
    // The label and the list stay hidden until showAvoidance is given box 4 checked.
    LblHbxk->hide();
    LstHbxk->hide();
    auto* subjects = new QGridLayout(Frame1[0]);
    subjects->addWidget(Cmb[0], 0, 0, 1, 2);
    subjects->addWidget(Toolbar2[0], 1, 0, 1, 2);
    subjects->addWidget(label(u"科目数", Frame1[0]), 2, 0);
    subjects->addWidget(LblKms, 2, 1);
    subjects->addWidget(LblHbxk, 0, 2);
    subjects->addWidget(LstHbxk, 1, 2, 3, 1);
    subjects->setRowStretch(3, 1);

    // Classes (or grades).
    Frame1[1] = new QGroupBox(QStringLiteral("本次考试班级(不考的删除)"), &mWindow);
    Cmb[1] = new QComboBox(Frame1[1]);
    LstKsnj = new QListWidget(Frame1[1]);
    LstKsnj->setSelectionMode(QAbstractItemView::MultiSelection);
    LstKsnj->hide();
    Toolbar2[1] = makeToolbar(Frame1[1],
        { { u"添加", u"添加", u"输入班级名按本按钮添加班级" },
            { u"删除", u"删除", u"选择某班级按本按钮删除班级" } });
    CmdHfyyqbbj = new QPushButton(QStringLiteral("恢复原有全部班级"), Frame1[1]);
    Label19 = label(u"班级数", Frame1[1]);
    LblBjs = new QLabel(Frame1[1]);
    Label14 = label(u"一个班的考生同时分布的考场数等于", Frame1[1], true);
    // The three ways of counting those rooms, beside the list of the number chosen by hand ("右框").
    auto* spread = new QWidget(Frame1[1]);
    auto* spreadColumn = new QVBoxLayout(spread);
    spreadColumn->setContentsMargins(0, 0, 0, 0);
    spreadColumn->setSpacing(0);
    const char16_t* const spreadCaptions[] = { u"该年级的班级数", u"该年级班级数的2倍", u"右框指定值" };
    for (std::size_t i = 0; i < OptKsfbkcs.size(); ++i) {
        OptKsfbkcs[i] = new QRadioButton(QString::fromUtf16(spreadCaptions[i]), spread);
        spreadColumn->addWidget(OptKsfbkcs[i]);
    }
    spreadColumn->addStretch();
    // No handler is connected yet, so this sets just the button. OptKsfbkcs_Click(2) could not be
    // used here, because it goes on to read LstMbkcs, which is created after this line.
    OptKsfbkcs[2]->setChecked(true);
    LstMbkcs = new QListWidget(Frame1[1]);
    LstMbkcs->setMaximumHeight(windows::twipsToPixels(900));
    Label25 = label(u"还有年级教师回避", Frame1[1]);
    ChkBnjjshb = check(u"本年级的教师回避", Frame1[1], false);
    LstHbnj = new QListWidget(Frame1[1]);
    LstHbnj->setSelectionMode(QAbstractItemView::MultiSelection);
    LstHbnj->setToolTip(QStringLiteral("淡黄色框可以多选"));
    for (QWidget* w : std::initializer_list<QWidget*> { Label25, ChkBnjjshb, LstHbnj })
        w->hide();
    auto* classes = new QGridLayout(Frame1[1]);
    classes->addWidget(Cmb[1], 0, 0, 1, 2);
    // The grade list lies in the same grid cell as the class combo box; showSource keeps one of
    // the two visible.
    classes->addWidget(LstKsnj, 0, 0, 1, 2);
    classes->addWidget(Toolbar2[1], 1, 0, 1, 2);
    classes->addWidget(CmdHfyyqbbj, 2, 0, 1, 2);
    classes->addWidget(Label19, 3, 0);
    classes->addWidget(LblBjs, 3, 1);
    classes->addWidget(Label14, 4, 0, 1, 2);
    classes->addWidget(spread, 5, 0);
    classes->addWidget(LstMbkcs, 5, 1);
    classes->addWidget(Label25, 0, 2);
    classes->addWidget(ChkBnjjshb, 1, 2);
    classes->addWidget(LstHbnj, 2, 2, 4, 1);
    classes->setRowStretch(5, 1);

    // Rooms.
    Frame1[2] = new QGroupBox(QStringLiteral("本次考场(不用的删除)"), &mWindow);
    Cmb[2] = new QComboBox(Frame1[2]);
    Toolbar2[2] = makeToolbar(Frame1[2],
        { { u"添加", u"添加", u"输入考场名按本按钮添加考场教室" },
            { u"删除", u"删除", u"选择某考场按本按钮删除考场教室" } });
    CmdHfyyqbkc = new QPushButton(QStringLiteral("恢复原有全部考场"), Frame1[2]);
    LblKcs = new QLabel(Frame1[2]);
    auto* rooms = new QGridLayout(Frame1[2]);
    rooms->addWidget(Cmb[2], 0, 0, 1, 2);
    rooms->addWidget(Toolbar2[2], 1, 0, 1, 2);
    rooms->addWidget(CmdHfyyqbkc, 2, 0, 1, 2);
    rooms->addWidget(label(u"考场数", Frame1[2]), 3, 0);
    rooms->addWidget(LblKcs, 3, 1);
    rooms->setRowStretch(4, 1);

    // NoInsert stops Qt from adding the typed text to the items on Enter. New entries go through
    // Tj into the state instead, and showLists then rebuilds the items from there.
    for (QComboBox* c : Cmb) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setMinimumContentsLength(8);
        makeGreen(c);
    }
}

void JkbListsBand::connectHandlers()
{
    const windows::Guard guard = windows::Guard::forControl(Frame1[0]);
    for (int i = 0; i < 3; ++i) {
        QComboBox* c = Cmb[static_cast<std::size_t>(i)];
        guard.onChange(c, [this, i] { Cmb_Change(i); });
        // The activated signal comes from a choice by the user and not from setCurrentIndex, so
        // filling the boxes from the state does not run Cmb_Click.
        guard.connect(c, QOverload<int>::of(&QComboBox::activated), [this, i] { Cmb_Click(i); });
        guard.connect(c->lineEdit(), &QLineEdit::returnPressed, [this, i] { Cmb_KeyEnter(i); });
        for (QAction* a : Toolbar2[static_cast<std::size_t>(i)]->actions()) {
            const QString key = a->data().toString();
            guard.connect(a, &QAction::triggered, [this, i, key] { Toolbar2_ButtonClick(i, key); });
        }
    }
    guard.connect(LstKsnj, &QListWidget::itemClicked, [this] { LstKsnj_Click(); });
    guard.onClick(LstMbkcs, [this] { LstMbkcs_Click(); });
    for (int i = 0; i < static_cast<int>(OptKsfbkcs.size()); ++i)
        guard.onClick(OptKsfbkcs[static_cast<std::size_t>(i)], [this, i] { OptKsfbkcs_Click(i); });
    guard.connect(CmdHfyyqbkc, &QPushButton::clicked, [this] { CmdHfyyqbkc_Click(); });
    guard.connect(CmdHfyyqbbj, &QPushButton::clicked, [this] { CmdHfyyqbbj_Click(); });
    // The avoidance lists of page ①'s conditions, beside the class and subject lists.
    guard.onClick(ChkBnjjshb, [this] {
        // Avoiding the own grade and preferring it exclude each other, so ticking the one drops
        // the other. Cmb_Click and showSequenceAvoidance keep the same rule.
        if (ChkBnjjshb->isChecked())
            mWindow.settings().dropOwnGradePreference();
        Label25->setText(ChkBnjjshb->isChecked() ? QStringLiteral("还有年级教师回避")
                                                 : QStringLiteral("以下年级教师回避"));
    });
    guard.connect(LstHbnj, &QListWidget::itemClicked, [this] {
        const QSignalBlocker block(LstHbnj);
        // With candidate source 1, row 0 cannot stay chosen. A click on row 0 also selects row 1,
        // the loop below then finds another row selected, and row 0 is cleared, which leaves row
        // 1.
        if (st.candidateSource == 1 && LstHbnj->count() > 1 && LstHbnj->item(0)->isSelected())
            LstHbnj->item(1)->setSelected(true);
        bool other = false;
        for (int i = 1; i < LstHbnj->count(); ++i)
            other = other || LstHbnj->item(i)->isSelected();
        // Row 0 stands for no avoided grade and gives way to any other row. With row 2 selected, a
        // click on row 0 is undone at once; row 2 has to be deselected first.
        if (other)
            LstHbnj->item(0)->setSelected(false);
    });
    guard.connect(LstHbxk, &QListWidget::itemClicked, [this] {
        const QSignalBlocker block(LstHbxk);
        bool other = false;
        for (int i = 1; i < LstHbxk->count(); ++i)
            other = other || LstHbxk->item(i)->isSelected();
        // The same rule as for the grades, without the step to row 1: row 0 stays selected when no
        // other row is.
        if (other)
            LstHbxk->item(0)->setSelected(false);
    });
}

// Rebuilds the controls from st, so whatever the user typed or selected must be in the state
// beforehand or it is lost. The handlers below therefore change the state first and call the
// window's showLists afterwards.
void JkbListsBand::showLists()
{
    // While this is set Cmb_Change returns at once, so replacing the texts does not switch the 添加
    // buttons.
    mShowingLists = true;
    for (int i = 0; i < 3; ++i) {
        QComboBox* c = Cmb[static_cast<std::size_t>(i)];
        const ListBox& box = st.Cmb[static_cast<std::size_t>(i)];
        const QSignalBlocker block(c);
        c->clear();
        c->addItems(box.items);
        c->setCurrentIndex(box.index);
        // The text must come after the index, because setCurrentIndex overwrites the edit field
        // with the item's text. In this order a typed text that differs from the chosen item
        // survives the refill.
        c->setEditText(box.text);
    }
    jkb::fillList(LstHbxk, st.LstHbxk);
    jkb::fillList(LstHbnj, st.LstHbnj);
    jkb::fillList(LstKsnj, st.LstKsnj);
    {
        const QSignalBlocker block(LstKsnj);
        // The stored flags may be fewer or more than the rows after a list change, so both sizes
        // bound the loop.
        for (int i = 0; i < LstKsnj->count() && i < static_cast<int>(st.LstKsnjSelected.size()); ++i)
            LstKsnj->item(i)->setSelected(st.LstKsnjSelected[static_cast<std::size_t>(i)]);
    }
    jkb::fillList(LstMbkcs, st.LstMbkcs);
    {
        const QSignalBlocker block(LstMbkcs);
        LstMbkcs->setCurrentRow(st.LstMbkcsIndex);
    }
    for (std::size_t i = 0; i < OptKsfbkcs.size(); ++i) {
        const QSignalBlocker block(OptKsfbkcs[i]);
        // The three buttons share one parent and exclude each other, so checking the matching one
        // also switches off the previous one, whatever the order of the loop.
        OptKsfbkcs[i]->setChecked(static_cast<int>(i) == st.OptKsfbkcs);
    }
    {
        const QSignalBlocker block(LstHbxk);
        // Row 0 is the fallback when the refill leaves nothing selected, so a filled list starts
        // with a definite answer.
        if (LstHbxk->count() > 0 && LstHbxk->selectedItems().isEmpty())
            LstHbxk->item(0)->setSelected(true);
    }
    {
        const QSignalBlocker block(LstHbnj);
        // This matters to takeAvoidedGrades, which reads row 0 as no avoided grade but leaves the
        // old codes in place when nothing at all is selected.
        if (LstHbnj->count() > 0 && LstHbnj->selectedItems().isEmpty())
            LstHbnj->item(0)->setSelected(true);
    }
    LblKms->setText(NumberText(st.Cmb[0].items.size()));
    LblBjs->setText(NumberText(classListCount(st)));
    LblKcs->setText(NumberText(roomCount(st)));
    // The button works in two directions. The caption follows the flag in the state, so it has to
    // be set again after every restore or repeated deletion.
    CmdHfyyqbkc->setText(
        st.mRoomsRestoreOffered ? QStringLiteral("恢复原有全部考场") : QStringLiteral("删除上次删除的考场"));
    if (gradeForm(st))
        CmdHfyyqbbj->setText(QStringLiteral("恢复原有全部年级"));
    else
        CmdHfyyqbbj->setText(st.mClassesRestoreOffered ? QStringLiteral("恢复原有全部班级")
                                                       : QStringLiteral("删除上次删除的班级"));
    mShowingLists = false;
}

// The buttons are enabled again by Cmb_Change as soon as their box holds a text.
void JkbListsBand::showOpening()
{
    for (QToolBar* bar : Toolbar2)
        jkb::button(bar, QStringLiteral("添加"))->setEnabled(false);
}

void JkbListsBand::showMergedGrades(bool shown)
{
    LstHbnj->setVisible(shown);
}

void JkbListsBand::showSource(int source)
{
    Cmb[1]->setVisible(source == 0);
    LstKsnj->setVisible(source != 0);
}

// Source 0 is the classes, any other index the grades. The way of counting rooms is set before the
// window's showLists runs, because that call sets the radio buttons from st.OptKsfbkcs.
void JkbListsBand::candidateSourceChosen(int index)
{
    const bool oneClass = index == 0;
    Frame1[1]->setTitle(
        oneClass ? QStringLiteral("班级（不考的删除）") : QStringLiteral("年级（不考的删除）"));
    Label19->setText(oneClass ? QStringLiteral("班级数") : QStringLiteral("年级数"));
    Label14->setText(oneClass ? QStringLiteral("一个班的考生同时分布的考场数等于")
                              : QStringLiteral("同年级的考生同时分布的考场数等于"));
    // One class spreads over the number chosen on the right, a grade over twice its classes.
    OptKsfbkcs_Click(oneClass ? 2 : 1);
    Toolbar2[1]->setVisible(true);
    showSource(index);
    mWindow.showLists();
    // NoUpdate moves the current row to 1 without touching the selection that was just shown from
    // the state.
    if (!oneClass && LstKsnj->count() > 1)
        LstKsnj->setCurrentRow(1, QItemSelectionModel::NoUpdate);
}

void JkbListsBand::lockRooms()
{
    for (QAction* a : Toolbar2[2]->actions())
        a->setEnabled(false);
}

// Shows the page's condition boxes beside the lists. Box 3 affects the caption alone, box 4
// governs the subject list and box 6 the grade list.
void JkbListsBand::showAvoidance(const ChoiceBoxes& b)
{
    {
        const QSignalBlocker block(ChkBnjjshb);
        ChkBnjjshb->setChecked(b.gradeTeachersAvoid);
    }
    // Box 6: the grades whose teachers avoid, beside the class list.
    const bool grades = b.checked[6];
    Label25->setText(b.checked[3] ? QStringLiteral("以下年级教师回避") : QStringLiteral("还有年级教师回避"));
    Label25->setVisible(grades);
    ChkBnjjshb->setVisible(grades);
    // Hiding the list would not clear it, and takeConditions reads hidden lists too. Going back to
    // row 0 keeps an earlier choice of grades from counting on.
    if (!grades) {
        const QSignalBlocker block(LstHbnj);
        for (int i = 0; i < LstHbnj->count(); ++i)
            LstHbnj->item(i)->setSelected(i == 0);
    }
    // Box 4: the subjects whose teachers avoid, the exam's subject offered first.
    const bool subjects = b.checked[4];
    {
        const QSignalBlocker block(LstHbxk);
        // The first three characters of an entry are its code. With the box on, a subject text
        // beginning "003" selects the rows after row 0 that begin "003" and clears the rest; if
        // none matches, nothing is selected. With the box off, row 0 alone is selected.
        const QString code = Cmb[0]->currentText().left(3);
        for (int i = 0; i < LstHbxk->count(); ++i)
            LstHbxk->item(i)->setSelected(
                subjects ? i > 0 && LstHbxk->item(i)->text().left(3) == code : i == 0);
    }
    LblHbxk->setVisible(subjects);
    LstHbxk->setVisible(subjects);
}

void JkbListsBand::showSequenceAvoidance(const SequenceConditions& c)
{
    {
        const QSignalBlocker block(ChkBnjjshb);
        ChkBnjjshb->setChecked(c.gradeTeachersAvoid);
    }
    // Ticking the own-grade avoidance clears the own-grade preference, as a click does.
    if (c.gradeTeachersAvoid && mWindow.settings().wayChosen(3))
        mWindow.settings().dropOwnGradePreference();
    // Rows beyond the stored flags are cleared. Five rows with the flags on, off, on give rows 0
    // and 2 selected and rows 1, 3 and 4 cleared.
    auto select = [](QListWidget* l, const std::vector<bool>& on) {
        const QSignalBlocker block(l);
        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setSelected(i < static_cast<int>(on.size()) && on[static_cast<std::size_t>(i)]);
    };
    select(LstHbnj, c.avoidedGrades);
    select(LstHbxk, c.avoidedSubjects);
    // A negative index leaves the subject as it is. The signals are blocked and st is not written
    // here; takeTypedText carries the new choice into the state later.
    if (c.subjectIndex >= 0 && c.subjectIndex != Cmb[0]->currentIndex()) {
        const QSignalBlocker block(Cmb[0]);
        Cmb[0]->setCurrentIndex(c.subjectIndex);
    }
}

// Unlike showSequenceAvoidance, this leaves rows without a stored flag as they are.
void JkbListsBand::showArrangedAvoidance()
{
    const QSignalBlocker block(LstHbnj);
    for (int i = 0; i < LstHbnj->count() && i < static_cast<int>(st.LstHbnjSelected.size()); ++i)
        LstHbnj->item(i)->setSelected(st.LstHbnjSelected[static_cast<std::size_t>(i)]);
}

void JkbListsBand::takeConditions(InvigilationState& state)
{
    state.ChkBnjjshb = ChkBnjjshb->isChecked() ? 1 : 0;
    // Gives one flag per row, so position i in the result is row i of the list, row 0 included.
    auto selection = [](QListWidget* l) {
        std::vector<bool> out(static_cast<std::size_t>(l->count()), false);
        for (int i = 0; i < l->count(); ++i)
            out[static_cast<std::size_t>(i)] = l->item(i)->isSelected();
        return out;
    };
    state.LstHbnjSelected = selection(LstHbnj);
    state.LstHbxkSelected = selection(LstHbxk);
    state.LstKsnjSelected = selection(LstKsnj);
    // A text still being edited in a box counts for the command as well, although it was never
    // added to the list.
    for (int i = 0; i < 3; ++i)
        takeTypedText(i);
}

// Joins the two-character codes of the selected grades without a separator: rows beginning "07"
// and "09" give "0709". Row 0 selected gives an empty string, whatever else is selected.
void JkbListsBand::takeAvoidedGrades(InvigilationState& state) const
{
    // With no row selected the codes already in the state are kept, not emptied.
    if (LstHbnj->selectedItems().isEmpty())
        return;
    state.mAvoidGradeCodes.clear();
    if (!LstHbnj->item(0)->isSelected())
        for (int i = 1; i < LstHbnj->count(); ++i)
            if (LstHbnj->item(i)->isSelected())
                state.mAvoidGradeCodes += LstHbnj->item(i)->text().left(2);
}

// Restores the class and the room from the state's indices and leaves the subject box, index 0,
// alone. The signals are blocked, so this does not count as a change by the user.
void JkbListsBand::showChosenClassAndRoom()
{
    for (int i = 1; i <= 2; ++i) {
        QComboBox* c = Cmb[static_cast<std::size_t>(i)];
        const QSignalBlocker block(c);
        c->setCurrentIndex(st.Cmb[static_cast<std::size_t>(i)].index);
    }
}

bool JkbListsBand::gradeTeachersAvoid() const
{
    return ChkBnjjshb->isChecked();
}

// Works on the text in the edit field, so a room that was typed and not picked counts too; an
// empty field gives an empty code.
QString JkbListsBand::chosenRoomCode() const
{
    return Cmb[2]->currentText().left(3);
}

// Setting the index this way does not emit activated, so neither Cmb_Click nor chooseListItem
// runs.
void JkbListsBand::chooseRoom(int index)
{
    Cmb[2]->setCurrentIndex(index);
}

// Must run before Tj or deleteListItem, which work on the state and not on the control.
void JkbListsBand::takeTypedText(int index)
{
    QComboBox* c = Cmb[static_cast<std::size_t>(index)];
    ListBox& box = st.Cmb[static_cast<std::size_t>(index)];
    box.text = c->currentText();
    // The combo's index is taken when its item still reads exactly like the edit field. If the
    // user picked an item and then altered the text, box.index keeps its former value beside the
    // new text.
    box.index = c->currentIndex() >= 0 && c->itemText(c->currentIndex()) == box.text ? c->currentIndex()
                                                                                     : box.index;
}

void JkbListsBand::Cmb_Change(int index)
{
    if (mShowingLists)
        return;
    QAction* add = jkb::button(Toolbar2[static_cast<std::size_t>(index)], QStringLiteral("添加"));
    add->setEnabled(!Cmb[static_cast<std::size_t>(index)]->currentText().isEmpty());
}

void JkbListsBand::Cmb_Click(int index)
{
    QComboBox* c = Cmb[static_cast<std::size_t>(index)];
    // Searching needs at least one row in the invigilation table.
    if (st.mTableRowCount > 0) {
        jkb::button(mWindow.Toolbar5, QStringLiteral("查找"))->setEnabled(true);
        mWindow.menus().MnuJkbcz->setEnabled(true);
    }
    // The choice goes into the state first, because deleteAllowed further down judges from the
    // state.
    chooseListItem(st, index, c->currentIndex());
    if (index == 0 && c->currentIndex() >= 0) {
        // A school course (not an added subject) can steer the subject and grade conditions.
        const QString name = c->currentText().mid(3);
        bool course = false;
        // The names are compared from 1 to gCourseCount - 1; element 0 is not looked at, and with
        // a count of 1 or less no name matches.
        for (int k = 1; k <= gCourseCount - 1; ++k)
            course = course || gCourseNames[k] == name;
        if (course) {
            mWindow.settings().offerSubjectWays();
            const QSignalBlocker block(LstHbxk);
            const QString code = c->currentText().left(3);
            if (mWindow.settings().wayChosen(4)) {
                for (int i = 0; i < LstHbxk->count(); ++i)
                    LstHbxk->item(i)->setSelected(i > 0 && LstHbxk->item(i)->text().left(3) == code);
            } else if (LstHbxk->count() > 0) {
                LstHbxk->item(0)->setSelected(true);
            }
        }
    }
    jkb::button(Toolbar2[static_cast<std::size_t>(index)], QStringLiteral("删除"))
        ->setEnabled(deleteAllowed(st, index));
    // Way 3 is the preference for the own grade, so the avoidance of the own grade is unticked.
    // This happens on a choice in any of the three boxes.
    if (mWindow.settings().wayChosen(3))
        ChkBnjjshb->setChecked(false);
}

void JkbListsBand::Cmb_KeyEnter(int index)
{
    takeTypedText(index);
    Tj(st, index);
    // Enter also fixes the room exams from the sequences typed and the rooms now listed.
    if (!mWindow.TxtZcs->text().isEmpty()) {
        // The room count is read after Tj, so a room just added is included. 6 sequences in 20
        // rooms give 120; a product of 12.5 is rounded to 13.
        st.mTotalRoomExams
            = static_cast<int>(std::lround(platform::Val(mWindow.TxtZcs->text()) * roomCount(st)));
        mWindow.TxtZcc->setText(NumberText(st.mTotalRoomExams));
    }
    listsChanged(st);
    mWindow.showLists();
    Cmb[static_cast<std::size_t>(index)]->setFocus();
}

// Any key other than 添加 is treated as the deletion.
void JkbListsBand::Toolbar2_ButtonClick(int index, const QString& key)
{
    if (key == QStringLiteral("添加")) {
        takeTypedText(index);
        Tj(st, index);
        listsChanged(st);
        mWindow.showLists();
        Cmb[static_cast<std::size_t>(index)]->setFocus();
        return;
    }
    // In the grade form the combo box is hidden and the selected rows say what to delete;
    // otherwise the text and index of the box do.
    if (index == 1 && gradeForm(st)) {
        for (int i = 0; i < LstKsnj->count() && i < static_cast<int>(st.LstKsnjSelected.size()); ++i)
            st.LstKsnjSelected[static_cast<std::size_t>(i)] = LstKsnj->item(i)->isSelected();
    } else {
        takeTypedText(index);
    }
    const bool removed = deleteListItem(st, index);
    mWindow.showLists();
    // The lists are shown again in either case, but the buttons of the classes and rooms are
    // judged anew when something was removed. The button of the subjects is left to Cmb_Click.
    if (removed) {
        // After a deletion the delete buttons follow what is left.
        jkb::button(Toolbar2[1], QStringLiteral("删除"))->setEnabled(deleteAllowed(st, 1));
        jkb::button(Toolbar2[2], QStringLiteral("删除"))->setEnabled(deleteAllowed(st, 2));
    }
}

// The caption and the room count follow through showLists. The delete button does not, so it is
// set here from the rooms now in the state.
void JkbListsBand::CmdHfyyqbkc_Click()
{
    restoreRooms(st);
    mWindow.showLists();
    jkb::button(Toolbar2[2], QStringLiteral("删除"))->setEnabled(deleteAllowed(st, 2));
}

void JkbListsBand::CmdHfyyqbbj_Click()
{
    restoreClasses(st);
    mWindow.showLists();
    jkb::button(Toolbar2[1], QStringLiteral("删除"))->setEnabled(deleteAllowed(st, 1));
}

void JkbListsBand::LstKsnj_Click()
{
    const QSignalBlocker block(LstKsnj);
    // Row 0 cannot stay chosen while the grades are the source: a click on it moves the selection
    // to row 1, and other selected rows stay.
    if (mWindow.settings().gradeSource() && LstKsnj->count() > 1 && LstKsnj->item(0)->isSelected()) {
        LstKsnj->item(0)->setSelected(false);
        LstKsnj->item(1)->setSelected(true);
    }
    // The flags are resized to the rows of the list before they are filled, so the loop needs no
    // second bound.
    st.LstKsnjSelected.assign(static_cast<std::size_t>(LstKsnj->count()), false);
    for (int i = 0; i < LstKsnj->count(); ++i)
        st.LstKsnjSelected[static_cast<std::size_t>(i)] = LstKsnj->item(i)->isSelected();
    // No selection is stored as the row count, one past the last row: 5 for a list of five.
    // Otherwise it is the current row, which may be one that the click has just deselected.
    st.mListIndex = LstKsnj->selectedItems().isEmpty() ? LstKsnj->count() : LstKsnj->currentRow();
}

void JkbListsBand::LstMbkcs_Click()
{
    st.LstMbkcsIndex = LstMbkcs->currentRow();
    // The number counts while "右框指定值" is chosen.
    if (st.LstMbkcsIndex >= 0 && st.OptKsfbkcs == 2)
        st.mRoomsPerClass = LstMbkcs->currentItem()->text().toInt();
}

// Also called by candidateSourceChosen, without a click, so it sets the buttons itself.
void JkbListsBand::OptKsfbkcs_Click(int index)
{
    st.OptKsfbkcs = index;
    for (std::size_t i = 0; i < OptKsfbkcs.size(); ++i) {
        const QSignalBlocker block(OptKsfbkcs[i]);
        OptKsfbkcs[i]->setChecked(static_cast<int>(i) == index);
    }
    // Choosing the third way takes up the row already marked in the list, so the user need not
    // click the number again. The other two ways leave mRoomsPerClass untouched here.
    if (index == 2)
        LstMbkcs_Click();
}

} // namespace exams
