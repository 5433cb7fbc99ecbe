// The lists below the invigilation window's pages: subjects, classes or grades, rooms and teachers, shown
// from the window's state and changed through the headless list procedures.
#include "exams/gui/FrmJkb.h"

#include "exams/InvigilationConditions.h"
#include "exams/InvigilationCounts.h"
#include "exams/gui/FrmJkbMenus.h"
#include "exams/gui/FrmJkbSettings.h"
#include "exams/gui/FrmJkbStaff.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "exams/InvigilationLists.h"
#include "exams/InvigilationRows.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

using namespace Module1;

namespace {

const QString kWindowName = QStringLiteral("监考表模块");

void fillList(QListWidget* list, const QStringList& items)
{
    const QSignalBlocker block(list);
    list->clear();
    list->addItems(items);
}

} // namespace

void FrmJkb::connectListHandlers()
{
    const windows::Guard guard(this, kWindowName);
    for (int i = 0; i < 3; ++i) {
        QComboBox* c = Cmb[static_cast<std::size_t>(i)];
        guard.onChange(c, [this, i] { Cmb_Change(i); });
        guard.connect(c, QOverload<int>::of(&QComboBox::activated), [this, i] { Cmb_Click(i); });
        guard.connect(c->lineEdit(), &QLineEdit::returnPressed, [this, i] { Cmb_KeyEnter(i); });
        for (QAction* a : Toolbar2[static_cast<std::size_t>(i)]->actions()) {
            const QString key = a->data().toString();
            guard.connect(a, &QAction::triggered, [this, i, key] { Toolbar2_ButtonClick(i, key); });
        }
    }
    guard.connect(LstKsnj, &QListWidget::itemClicked, [this] { LstKsnj_Click(); });
    guard.onClick(LstMbkcs, [this] { LstMbkcs_Click(); });
    guard.connect(LstKm, &QListWidget::itemClicked, [this] { LstKm_Click(); });
    guard.connect(LstNj, &QListWidget::itemClicked, [this] { LstKm_Click(); });
    guard.connect(CmdHfyyqbkc, &QPushButton::clicked, [this] { CmdHfyyqbkc_Click(); });
    guard.connect(CmdHfyyqbbj, &QPushButton::clicked, [this] { CmdHfyyqbbj_Click(); });
    guard.onChange(TxtJs, [this] { TxtJs_Change(); });
    guard.connect(TxtJs, &QLineEdit::returnPressed, [this] { TxtJs_KeyEnter(); });
    for (QAction* a : ToolbarJs->actions()) {
        const QString key = a->data().toString();
        guard.connect(a, &QAction::triggered, [this, key] { ToolbarJs_ButtonClick(key); });
    }
    guard.onClick(ChkSx, [this] { ChkSx_Click(); });
    guard.onClick(ChkJx, [this] { ChkJx_Click(); });
    guard.connect(MSFGJs, &platform::TimetableGrid::clicked, [this](int row, int col) {
        st.mTeacherCurrentRow = row;
        st.mTeacherCurrentColumn = col;
    });
    // The avoidance lists of page ①'s conditions, beside the class and subject lists.
    guard.onClick(ChkBnjjshb, [this] {
        if (ChkBnjjshb->isChecked())
            mSettings->dropOwnGradePreference();
        Label25->setText(ChkBnjjshb->isChecked() ? QStringLiteral("还有年级教师回避")
                                                 : QStringLiteral("以下年级教师回避"));
    });
    guard.connect(LstHbnj, &QListWidget::itemClicked, [this] {
        const QSignalBlocker block(LstHbnj);
        if (st.candidateSource == 1 && LstHbnj->count() > 1 && LstHbnj->item(0)->isSelected())
            LstHbnj->item(1)->setSelected(true);
        bool other = false;
        for (int i = 1; i < LstHbnj->count(); ++i)
            other = other || LstHbnj->item(i)->isSelected();
        if (other)
            LstHbnj->item(0)->setSelected(false);
    });
    guard.connect(LstHbxk, &QListWidget::itemClicked, [this] {
        const QSignalBlocker block(LstHbxk);
        bool other = false;
        for (int i = 1; i < LstHbxk->count(); ++i)
            other = other || LstHbxk->item(i)->isSelected();
        if (other)
            LstHbxk->item(0)->setSelected(false);
    });
}

// ---- Showing the state ------------------------------------------------------------------------------------

void FrmJkb::showLists()
{
    mShowingLists = true;
    for (int i = 0; i < 3; ++i) {
        QComboBox* c = Cmb[static_cast<std::size_t>(i)];
        const exams::ListBox& box = st.Cmb[static_cast<std::size_t>(i)];
        const QSignalBlocker block(c);
        c->clear();
        c->addItems(box.items);
        c->setCurrentIndex(box.index);
        c->setEditText(box.text);
    }
    fillList(LstKm, st.LstKm);
    fillList(LstNj, st.LstNj);
    fillList(LstHbxk, st.LstHbxk);
    fillList(LstHbnj, st.LstHbnj);
    fillList(LstKsnj, st.LstKsnj);
    {
        const QSignalBlocker block(LstKsnj);
        for (int i = 0; i < LstKsnj->count() && i < static_cast<int>(st.LstKsnjSelected.size()); ++i)
            LstKsnj->item(i)->setSelected(st.LstKsnjSelected[static_cast<std::size_t>(i)]);
    }
    fillList(LstMbkcs, st.LstMbkcs);
    {
        const QSignalBlocker block(LstMbkcs);
        LstMbkcs->setCurrentRow(st.LstMbkcsIndex);
    }
    {
        const QSignalBlocker block(LstHbxk);
        if (LstHbxk->count() > 0 && LstHbxk->selectedItems().isEmpty())
            LstHbxk->item(0)->setSelected(true);
    }
    {
        const QSignalBlocker block(LstHbnj);
        if (LstHbnj->count() > 0 && LstHbnj->selectedItems().isEmpty())
            LstHbnj->item(0)->setSelected(true);
    }
    LblKms->setText(NumberText(st.Cmb[0].items.size()));
    LblBjs->setText(NumberText(exams::classListCount(st)));
    LblKcs->setText(NumberText(exams::roomCount(st)));
    CmdHfyyqbkc->setText(
        st.mRoomsRestoreOffered ? QStringLiteral("恢复原有全部考场") : QStringLiteral("删除上次删除的考场"));
    if (exams::gradeForm(st))
        CmdHfyyqbbj->setText(QStringLiteral("恢复原有全部年级"));
    else
        CmdHfyyqbbj->setText(st.mClassesRestoreOffered ? QStringLiteral("恢复原有全部班级")
                                                       : QStringLiteral("删除上次删除的班级"));
    TxtQxzkcs->setText(st.TxtQxzkcs);
    // The room-number lists of the staff page follow the room count.
    mStaff->offerRooms(exams::roomCount(st));
    showTeacherGrid();
    mShowingLists = false;
}

void FrmJkb::showTeacherGrid()
{
    MSFGJs->setRedraw(false);
    MSFGJs->setRows(static_cast<int>(st.MSFGJs.size()));
    // Rows in the order shown (a sort changes only that order), names in their rating colours.
    for (int r = 1; r < static_cast<int>(st.MSFGJs.size()); ++r) {
        const int index = st.teacherIndexAt(r);
        const exams::TeacherRow& t = st.MSFGJs[static_cast<std::size_t>(index)];
        MSFGJs->setTextMatrix(r, 0, NumberZeroPadded(3, t.code));
        MSFGJs->setTextMatrix(r, 1, t.name);
        MSFGJs->setTextMatrix(r, 2, t.needed);
        MSFGJs->setTextMatrix(r, 3, t.actual);
        MSFGJs->setCellBackColor(r, 1,
            index < static_cast<int>(st.mTeacherNameColours.size())
                ? st.mTeacherNameColours[static_cast<std::size_t>(index)]
                : 0);
    }
    MSFGJs->setCellBackColor(0, 2, 65535);
    // The code, the longest name and the counts fit their columns.
    const QFontMetrics m = MSFGJs->fontMetrics();
    MSFGJs->setColumnWidth(0, m.horizontalAdvance(QStringLiteral("0000")));
    MSFGJs->setColumnWidth(
        1, m.horizontalAdvance(QString(std::max(3, gTeacherNameWidth) + 1, QChar(0x4E2D))));
    MSFGJs->setColumnWidth(2, m.horizontalAdvance(QStringLiteral("需监0")));
    MSFGJs->setColumnWidth(3, m.horizontalAdvance(QStringLiteral("实监0")));
    if (st.mTeacherCurrentRow >= 0 && st.mTeacherCurrentRow < MSFGJs->rows())
        MSFGJs->setRow(st.mTeacherCurrentRow);
    MSFGJs->setCol(std::clamp(st.mTeacherCurrentColumn, 0, 3));
    MSFGJs->setRedraw(true);
    LblJkrs->setText(NumberText(st.mGridTeacherCount));
}

void FrmJkb::takeTypedText(int index)
{
    QComboBox* c = Cmb[static_cast<std::size_t>(index)];
    exams::ListBox& box = st.Cmb[static_cast<std::size_t>(index)];
    box.text = c->currentText();
    box.index = c->currentIndex() >= 0 && c->itemText(c->currentIndex()) == box.text ? c->currentIndex()
                                                                                     : box.index;
}

// ---- Subject, class and room lists ------------------------------------------------------------------------

void FrmJkb::Cmb_Change(int index)
{
    if (mShowingLists)
        return;
    QAction* add = exams::jkb::button(Toolbar2[static_cast<std::size_t>(index)], QStringLiteral("添加"));
    add->setEnabled(!Cmb[static_cast<std::size_t>(index)]->currentText().isEmpty());
}

void FrmJkb::Cmb_Click(int index)
{
    QComboBox* c = Cmb[static_cast<std::size_t>(index)];
    if (st.mTableRowCount > 0) {
        exams::jkb::button(Toolbar5, QStringLiteral("查找"))->setEnabled(true);
        mMenus->MnuJkbcz->setEnabled(true);
    }
    exams::chooseListItem(st, index, c->currentIndex());
    if (index == 0 && c->currentIndex() >= 0) {
        // A school course (not an added subject) can steer the subject and grade conditions.
        const QString name = c->currentText().mid(3);
        bool course = false;
        for (int k = 1; k <= gCourseCount - 1; ++k)
            course = course || gCourseNames[k] == name;
        if (course) {
            mSettings->offerSubjectWays();
            const QSignalBlocker block(LstHbxk);
            const QString code = c->currentText().left(3);
            if (mSettings->wayChosen(4)) {
                for (int i = 0; i < LstHbxk->count(); ++i)
                    LstHbxk->item(i)->setSelected(i > 0 && LstHbxk->item(i)->text().left(3) == code);
            } else if (LstHbxk->count() > 0) {
                LstHbxk->item(0)->setSelected(true);
            }
        }
    }
    exams::jkb::button(Toolbar2[static_cast<std::size_t>(index)], QStringLiteral("删除"))
        ->setEnabled(exams::deleteAllowed(st, index));
    if (mSettings->wayChosen(3))
        ChkBnjjshb->setChecked(false);
}

void FrmJkb::Cmb_KeyEnter(int index)
{
    takeTypedText(index);
    exams::Tj(st, index);
    // Enter also fixes the room exams from the sequences typed and the rooms now listed.
    if (!TxtZcs->text().isEmpty()) {
        st.mTotalRoomExams
            = static_cast<int>(std::lround(platform::Val(TxtZcs->text()) * exams::roomCount(st)));
        TxtZcc->setText(NumberText(st.mTotalRoomExams));
    }
    exams::listsChanged(st);
    showLists();
    Cmb[static_cast<std::size_t>(index)]->setFocus();
}

void FrmJkb::Toolbar2_ButtonClick(int index, const QString& key)
{
    if (key == QStringLiteral("添加")) {
        takeTypedText(index);
        exams::Tj(st, index);
        exams::listsChanged(st);
        showLists();
        Cmb[static_cast<std::size_t>(index)]->setFocus();
        return;
    }
    if (index == 1 && exams::gradeForm(st)) {
        for (int i = 0; i < LstKsnj->count() && i < static_cast<int>(st.LstKsnjSelected.size()); ++i)
            st.LstKsnjSelected[static_cast<std::size_t>(i)] = LstKsnj->item(i)->isSelected();
    } else {
        takeTypedText(index);
    }
    const bool removed = exams::deleteListItem(st, index);
    showLists();
    if (removed) {
        // After a deletion the delete buttons follow what is left.
        exams::jkb::button(Toolbar2[1], QStringLiteral("删除"))->setEnabled(exams::deleteAllowed(st, 1));
        exams::jkb::button(Toolbar2[2], QStringLiteral("删除"))->setEnabled(exams::deleteAllowed(st, 2));
    }
}

void FrmJkb::CmdHfyyqbkc_Click()
{
    exams::restoreRooms(st);
    showLists();
    exams::jkb::button(Toolbar2[2], QStringLiteral("删除"))->setEnabled(exams::deleteAllowed(st, 2));
}

void FrmJkb::CmdHfyyqbbj_Click()
{
    exams::restoreClasses(st);
    showLists();
    exams::jkb::button(Toolbar2[1], QStringLiteral("删除"))->setEnabled(exams::deleteAllowed(st, 1));
}

void FrmJkb::LstKsnj_Click()
{
    const QSignalBlocker block(LstKsnj);
    if (mSettings->gradeSource() && LstKsnj->count() > 1 && LstKsnj->item(0)->isSelected()) {
        LstKsnj->item(0)->setSelected(false);
        LstKsnj->item(1)->setSelected(true);
    }
    st.LstKsnjSelected.assign(static_cast<std::size_t>(LstKsnj->count()), false);
    for (int i = 0; i < LstKsnj->count(); ++i)
        st.LstKsnjSelected[static_cast<std::size_t>(i)] = LstKsnj->item(i)->isSelected();
    st.mListIndex = LstKsnj->selectedItems().isEmpty() ? LstKsnj->count() : LstKsnj->currentRow();
}

void FrmJkb::LstMbkcs_Click()
{
    st.LstMbkcsIndex = LstMbkcs->currentRow();
    // "右框指定值" is the choice of the distribution options on page ③.
    if (st.LstMbkcsIndex >= 0)
        st.mRoomsPerClass = LstMbkcs->currentItem()->text().toInt();
}

void FrmJkb::LstKm_Click()
{
    const bool byCourse = OptKm->isChecked() && !LstKm->selectedItems().isEmpty();
    const bool byGrade = OptNj->isChecked() && !LstNj->selectedItems().isEmpty();
    CmdQdplxgxjcc->setEnabled(platform::Val(TxtXcc->text()) > 0 && (byCourse || byGrade));
}

// ---- Teachers
// ----------------------------------------------------------------------------------------------

void FrmJkb::TxtJs_Change()
{
    st.TxtJs = TxtJs->text();
    MSFGJs->setCol(1);
    st.mTeacherCurrentColumn = 1;
    if (!MSFGJs->text().isEmpty())
        exams::jkb::button(ToolbarJs, QStringLiteral("添加"))->setEnabled(true);
}

void FrmJkb::TxtJs_KeyEnter()
{
    st.TxtJs = TxtJs->text();
    exams::Tjjs(st);
    TxtJs->setText(st.TxtJs);
    TxtJs->setFocus();
    showTeacherGrid();
}

void FrmJkb::ToolbarJs_ButtonClick(const QString& key)
{
    // The commands act on the teacher table in code order.
    st.mTeacherCurrentRow = MSFGJs->row();
    st.mTeacherCurrentColumn = MSFGJs->col();
    exams::Jsdmsxpl(st);
    st.ChkSx = st.ChkJx = 0;
    const QSignalBlocker blockSx(ChkSx), blockJx(ChkJx);
    ChkSx->setChecked(false);
    ChkJx->setChecked(false);
    showTeacherGrid();
    st.TxtJs = TxtJs->text();
    if (key == QStringLiteral("添加"))
        exams::Tjjs(st);
    else if (key == QStringLiteral("修改"))
        exams::renameTeacher(st);
    {
        const QSignalBlocker block(TxtJs);
        TxtJs->setText(st.TxtJs);
    }
    showTeacherGrid();
}

void FrmJkb::ChkSx_Click()
{
    if (ChkSx->isChecked())
        ChkJx->setChecked(false);
    st.ChkSx = ChkSx->isChecked() ? 1 : 0;
}

void FrmJkb::ChkJx_Click()
{
    if (ChkJx->isChecked())
        ChkSx->setChecked(false);
    st.ChkJx = ChkJx->isChecked() ? 1 : 0;
}

// ---- What the pages ask of the window
// --------------------------------------------------------------------------

void FrmJkb::takeTeacherCell()
{
    st.mTeacherCurrentRow = MSFGJs->row();
    st.mTeacherCurrentColumn = MSFGJs->col();
}

void FrmJkb::clearTeacherSort()
{
    const QSignalBlocker blockSx(ChkSx), blockJx(ChkJx);
    ChkSx->setChecked(false);
    ChkJx->setChecked(false);
}

QString FrmJkb::chosenRoomCode() const
{
    return Cmb[2]->currentText().left(3);
}

void FrmJkb::chooseRoom(int index)
{
    Cmb[2]->setCurrentIndex(index);
}

void FrmJkb::setProgress(int value)
{
    ProgressBar1->setValue(value);
}

void FrmJkb::staffCommandsOn()
{
    mMenus->MnuQcryb->setEnabled(true);
    mMenus->MnuRybsc->setEnabled(true);
}

bool FrmJkb::gradeTeachersAvoid() const
{
    return ChkBnjjshb->isChecked();
}

void FrmJkb::showAvoidance(const exams::ChoiceBoxes& b)
{
    {
        const QSignalBlocker block(ChkBnjjshb);
        ChkBnjjshb->setChecked(b.gradeTeachersAvoid);
    }
    HbNjkxsyc();
    // Box 6: the grades whose teachers avoid, beside the class list.
    const bool grades = b.checked[6];
    Label25->setText(b.checked[3] ? QStringLiteral("以下年级教师回避") : QStringLiteral("还有年级教师回避"));
    Label25->setVisible(grades);
    ChkBnjjshb->setVisible(grades);
    if (!grades) {
        const QSignalBlocker block(LstHbnj);
        for (int i = 0; i < LstHbnj->count(); ++i)
            LstHbnj->item(i)->setSelected(i == 0);
    }
    // Box 4: the subjects whose teachers avoid, the exam's subject offered first.
    const bool subjects = b.checked[4];
    {
        const QSignalBlocker block(LstHbxk);
        const QString code = Cmb[0]->currentText().left(3);
        for (int i = 0; i < LstHbxk->count(); ++i)
            LstHbxk->item(i)->setSelected(
                subjects ? i > 0 && LstHbxk->item(i)->text().left(3) == code : i == 0);
    }
    LblHbxk->setVisible(subjects);
    LstHbxk->setVisible(subjects);
}

void FrmJkb::candidateSourceChosen(int index)
{
    const bool oneClass = index == 0;
    Frame1[1]->setTitle(
        oneClass ? QStringLiteral("班级（不考的删除）") : QStringLiteral("年级（不考的删除）"));
    Label19->setText(oneClass ? QStringLiteral("班级数") : QStringLiteral("年级数"));
    Label14->setText(oneClass ? QStringLiteral("一个班的考生同时分布的考场数等于")
                              : QStringLiteral("同年级的考生同时分布的考场数等于"));
    Toolbar2[1]->setVisible(true);
    st.mTableFormatString = exams::invigilationHeadingFor(index);
    Xsjsbt();
    if (oneClass)
        exams::Hfyyqbbj(st);
    else
        exams::Hfyyqbnj(st);
    st.mClassesRestoreOffered = true;
    Cmb[1]->setVisible(oneClass);
    LstKsnj->setVisible(!oneClass);
    showLists();
    if (!oneClass && LstKsnj->count() > 1)
        LstKsnj->setCurrentRow(1, QItemSelectionModel::NoUpdate);
}

void FrmJkb::invigilatorsPerRoomChosen()
{
    for (QAction* a : ToolbarJs->actions())
        a->setEnabled(false);
    if (st.mTotalRoomExams > 0) {
        exams::Jsxsxyjkcc(st);
        LblZxjcc->setText(st.LblZxjcc);
        showTeacherGrid();
    }
}

void FrmJkb::roomListLocked()
{
    for (QAction* a : Toolbar2[2]->actions())
        a->setEnabled(false);
}

void FrmJkb::dutyLimitChanged(bool limited)
{
    FraZjcc->setVisible(limited && st.mTotalRoomExams > 0 && gClassesWithDataCount == gTotalClassCount);
    Label10->setText(limited ? QStringLiteral("第3步选择第") : QStringLiteral("第2步选择第"));
}
