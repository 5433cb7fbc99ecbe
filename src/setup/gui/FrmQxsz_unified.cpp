// Page ⑦ of the conditions window at work: the unified lesson shown, its scope, teachers, course, rooms
// and periods chosen, the period grid coloured by what is already taken, and the confirmations.
#include "setup/gui/FrmQxsz.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/Picker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace Module1;

namespace {

constexpr int kUnifiedWhite = 0xFFFFFF;
constexpr int kUnifiedTaken = 0x0000FF;   // red
constexpr int kUnifiedAvoided = 0x00A5FF; // orange, RGB 255, 165, 0
constexpr int kUnifiedRoomChosen = 0xFFFF00; // cyan, RGB 0, 255, 255
const QString kUnifiedMark = QStringLiteral("√");

bool editingMode(const QString& mode) { return mode == QStringLiteral("添加") || mode == QStringLiteral("修改"); }

int codeOfUnifiedItem(const QListWidgetItem* item) { return platform::ValInt(item->text().left(3)); }

void uncheck(QRadioButton* b)
{
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(true);
}

} // namespace

setup::UnifiedLessonChoice FrmQxsz::unifiedLessonShown() const
{
    setup::UnifiedLessonChoice c;
    c.wholeSchool = OptTykqx->isChecked();
    if (!c.wholeSchool) {
        for (int i = 0; i < LstTyknj->count(); ++i)
            if (LstTyknj->item(i)->isSelected())
                c.grades << platform::ValInt(LstTyknj->item(i)->text().left(2));
        if (c.grades.isEmpty())
            for (int i = 0; i < LstTykbj->count(); ++i)
                if (LstTykbj->item(i)->isSelected()) {
                    const QString t = LstTykbj->item(i)->text();
                    c.classes.push_back({ platform::ValInt(t.left(2)), platform::ValInt(t.mid(2, 2)) });
                }
    }
    c.headTeachers = ChkTykbzr->isChecked();
    if (!c.headTeachers)
        for (int i = 0; i < LstJs[6]->count(); ++i)
            if (LstJs[6]->item(i)->isSelected())
                c.teachers << codeOfUnifiedItem(LstJs[6]->item(i));
    if (const QListWidgetItem* course = LstKc[6]->currentItem(); course && course->isSelected())
        c.course = codeOfUnifiedItem(course);
    for (int r = 2; r < MSFGTykjshi->rows(); ++r)
        if (MSFGTykjshi->cellBackColor(r, 0) == kUnifiedRoomChosen)
            c.rooms << platform::ValInt(MSFGTykjshi->textMatrix(r, 0));
    const platform::TimetableGrid* grid = MSFG[6];
    for (int r = 1; r < grid->rows(); ++r)
        for (int col = 1; col < grid->cols(); ++col)
            if (grid->textMatrix(r, col) == kUnifiedMark)
                c.periods.push_back(dayPeriodOfCell(r, col));
    return c;
}

void FrmQxsz::fillUnifiedLessonLists()
{
    const QSignalBlocker q1(LstTyknj), q2(LstTykbj);
    LstTyknj->clear();
    LstTykbj->clear();
    for (int g = gFirstGrade; g <= gLastGrade && g >= 1; ++g) {
        if (gClassesPerGrade[g] <= 0)
            continue;
        LstTyknj->addItem(NumberZeroPadded(2, g) + gGradeNames[g]);
        for (int c = 1; c <= gClassesPerGrade[g] && gClassNames.inBounds({ g, c }); ++c) {
            const QString name = platform::TrimRight(gClassNames(g, c));
            if (name.isEmpty())
                continue;
            LstTykbj->addItem(NumberZeroPadded(2, g) + NumberZeroPadded(2, c) + name.leftJustified(6, QChar(0x3000))
                + (gClassStudentCount(g, c) > 0 ? NumberBlankPadded(3, gClassStudentCount(g, c)) : QString()));
        }
    }
    FraTykjshi->setVisible(gRoomCount > 0);
    MSFGTykjshi->clear();
    MSFGTykjshi->setFormatString(QStringLiteral("代码|　教室名称　|容量"));
    MSFGTykjshi->setRows(std::max(gRoomCount, 0) + 2);
    MSFGTykjshi->setFixedRows(1);
    MSFGTykjshi->setFixedCols(0);
    MSFGTykjshi->setTextMatrix(1, 0, QStringLiteral("000"));
    MSFGTykjshi->setTextMatrix(1, 1, QStringLiteral("无"));
    for (int r = 1; r <= gRoomCount; ++r) {
        MSFGTykjshi->setTextMatrix(r + 1, 0, NumberZeroPadded(3, r));
        MSFGTykjshi->setTextMatrix(r + 1, 1, gRoomNames[r]);
        if (gRoomCapacity[r] > 0)
            MSFGTykjshi->setTextMatrix(r + 1, 2, NumberText(gRoomCapacity[r]));
    }
    MSFGTykjshi->setCol(1);
}

namespace {

void colourRoomRows(platform::TimetableGrid* grid, const QList<int>& rooms)
{
    for (int r = 1; r < grid->rows(); ++r) {
        const bool chosen = r >= 2 && rooms.contains(platform::ValInt(grid->textMatrix(r, 0)));
        for (int c = 0; c <= 2 && c < grid->cols(); ++c)
            grid->setCellBackColor(r, c, chosen ? kUnifiedRoomChosen : kUnifiedWhite);
    }
}

} // namespace

void FrmQxsz::Xssctykjshi()
{
    if (gRoomCount <= 0)
        return;
    QList<int> rooms;
    if (gUnifiedLessonCount >= 1)
        rooms = setup::unifiedLessonChoiceOf(1).rooms;
    colourRoomRows(MSFGTykjshi, rooms);
}

void FrmQxsz::colourUnifiedGrid()
{
    const setup::UnifiedLessonChoice choice = unifiedLessonShown();
    const int except = mUnifiedLessonMode == QStringLiteral("修改") ? LstTykxh->currentRow() + 1 : 0;
    platform::TimetableGrid* grid = MSFG[6];
    for (int r = 1; r < grid->rows(); ++r)
        for (int col = 1; col < grid->cols(); ++col) {
            const setup::DayPeriod dp = dayPeriodOfCell(r, col);
            const setup::UnifiedCellState state = setup::unifiedCellState(choice, except, dp.day, dp.period);
            grid->setCellBackColor(r, col,
                state == setup::UnifiedCellState::Taken       ? kUnifiedTaken
                    : state == setup::UnifiedCellState::Avoided ? kUnifiedAvoided
                                                                : kUnifiedWhite);
        }
}

void FrmQxsz::Anyx()
{
    if (!editingMode(mUnifiedLessonMode))
        return;
    const setup::UnifiedLessonChoice c = unifiedLessonShown();
    const bool teacher = ChkTykbzr->isChecked() || !LstJs[6]->selectedItems().isEmpty();
    FraQdjcfs->setEnabled(setup::unifiedScopeChosen(c) && teacher && c.course >= 0);
}

void FrmQxsz::Qdjcxkbcsh()
{
    Anyx();
    uncheck(OptQdjcfs[0]);
    uncheck(OptQdjcfs[1]);
    platform::TimetableGrid* grid = MSFG[6];
    for (int r = 1; r < grid->rows(); ++r)
        for (int col = 1; col < grid->cols(); ++col) {
            grid->setTextMatrix(r, col, QString());
            grid->setCellBackColor(r, col, kUnifiedWhite);
        }
    grid->setEnabled(false);
}

void FrmQxsz::unifiedChoiceChanged()
{
    if (mUnifiedLessonMode != QStringLiteral("修改")) {
        Qdjcxkbcsh();
        return;
    }
    Anyx();
    colourUnifiedGrid();
    platform::TimetableGrid* grid = MSFG[6];
    for (int r = 1; r < grid->rows(); ++r)
        for (int col = 1; col < grid->cols(); ++col)
            if (grid->cellBackColor(r, col) == kUnifiedTaken)
                grid->setTextMatrix(r, col, QString());
}

void FrmQxsz::Tykyxjz()
{
    CmdTykqd->setEnabled(setup::unifiedLessonConfirmable(mUnifiedLessonMode, unifiedLessonShown()));
}

void FrmQxsz::showUnifiedLesson(int i)
{
    Kbgsbjs(6);
    const setup::UnifiedLessonChoice c = setup::unifiedLessonChoiceOf(i);
    {
        const QSignalBlocker q1(OptTykqx), q2(OptTykbf), q3(LstTyknj), q4(LstTykbj), q5(ChkTykbzr), q6(LstJs[6]),
            q7(LstKc[6]);
        (c.wholeSchool ? OptTykqx : OptTykbf)->setChecked(true);
        ChkTykbzr->setText(c.wholeSchool ? QStringLiteral("全校各班的班主任") : QStringLiteral("各班的班主任"));
        LstTyknj->setEnabled(!c.wholeSchool);
        LstTykbj->setEnabled(!c.wholeSchool);
        for (int k = 0; k < LstTyknj->count(); ++k)
            LstTyknj->item(k)->setSelected(c.grades.contains(platform::ValInt(LstTyknj->item(k)->text().left(2))));
        for (int k = 0; k < LstTykbj->count(); ++k) {
            const QString t = LstTykbj->item(k)->text();
            const setup::ClassCode code { platform::ValInt(t.left(2)), platform::ValInt(t.mid(2, 2)) };
            LstTykbj->item(k)->setSelected(c.grades.isEmpty() && std::find(c.classes.begin(), c.classes.end(), code) != c.classes.end());
        }
        ChkTykbzr->setChecked(c.headTeachers);
        for (int k = 0; k < LstJs[6]->count(); ++k)
            LstJs[6]->item(k)->setSelected(!c.headTeachers && c.teachers.contains(codeOfUnifiedItem(LstJs[6]->item(k))));
        LstKc[6]->clearSelection();
        for (int k = 0; k < LstKc[6]->count(); ++k)
            if (codeOfUnifiedItem(LstKc[6]->item(k)) == c.course) {
                LstKc[6]->setCurrentRow(k);
                LstKc[6]->item(k)->setSelected(true);
            }
    }
    colourRoomRows(MSFGTykjshi, c.rooms);
    for (const setup::DayPeriod& dp : c.periods) {
        const auto [row, col] = cellOfDayPeriod(dp);
        if (row >= 1 && row < MSFG[6]->rows() && col >= 1 && col < MSFG[6]->cols())
            MSFG[6]->setTextMatrix(row, col, kUnifiedMark);
    }
    colourUnifiedGrid();
    MSFG[6]->setEnabled(false);
}

void FrmQxsz::LstTykxh_Click()
{
    if (mUnifiedLessonMode == QStringLiteral("添加") || !LstTykxh->currentItem())
        return;
    showUnifiedLesson(LstTykxh->currentRow() + 1);
    Anyx();
    Tykyxjz();
}

void FrmQxsz::OptTykqx_Click()
{
    {
        const QSignalBlocker q1(LstTyknj), q2(LstTykbj);
        LstTyknj->clearSelection();
        LstTykbj->clearSelection();
    }
    LstTyknj->setEnabled(false);
    LstTykbj->setEnabled(false);
    ChkTykbzr->setText(QStringLiteral("全校各班的班主任"));
    unifiedChoiceChanged();
    Tykyxjz();
    if (editingMode(mUnifiedLessonMode))
        CmdTykqx->setEnabled(true);
}

void FrmQxsz::OptTykbf_Click()
{
    LstTyknj->setEnabled(true);
    LstTykbj->setEnabled(true);
    ChkTykbzr->setText(QStringLiteral("各班的班主任"));
    unifiedChoiceChanged();
    Tykyxjz();
}

void FrmQxsz::LstTyknj_Click()
{
    // Grades and single classes exclude each other: the lesson is either a grade lesson or a class lesson.
    if (!LstTyknj->selectedItems().isEmpty()) {
        const QSignalBlocker quiet(LstTykbj);
        LstTykbj->clearSelection();
    }
    unifiedChoiceChanged();
    Tykyxjz();
    if (editingMode(mUnifiedLessonMode))
        CmdTykqx->setEnabled(true);
}

void FrmQxsz::LstTykbj_Click()
{
    if (!LstTykbj->selectedItems().isEmpty()) {
        const QSignalBlocker quiet(LstTyknj);
        LstTyknj->clearSelection();
    }
    unifiedChoiceChanged();
    Tykyxjz();
    if (editingMode(mUnifiedLessonMode))
        CmdTykqx->setEnabled(true);
}

void FrmQxsz::ChkTykbzr_Click()
{
    if (gUserEventsEnabled == 0)
        return;
    unifiedChoiceChanged();
    Tykyxjz();
}

void FrmQxsz::OptQdjcfs0_Click()
{
    if (!editingMode(mUnifiedLessonMode))
        return;
    MSFG[6]->setEnabled(true);
    colourUnifiedGrid();
    Tykyxjz();
}

void FrmQxsz::MSFG6_Click(int row, int col)
{
    if (!editingMode(mUnifiedLessonMode) || !OptQdjcfs[0]->isChecked() || row < 1 || col < 1)
        return;
    // A period already taken by a class or a teacher of the lesson cannot be marked.
    if (MSFG[6]->cellBackColor(row, col) == kUnifiedTaken && MSFG[6]->textMatrix(row, col) != kUnifiedMark)
        return;
    MSFG[6]->setTextMatrix(row, col, MSFG[6]->textMatrix(row, col) == kUnifiedMark ? QString() : kUnifiedMark);
    Tykyxjz();
    CmdTykqx->setEnabled(true);
}

void FrmQxsz::MSFGTykjshi_Click(int row)
{
    if (!editingMode(mUnifiedLessonMode) || row < 1)
        return;
    QList<int> rooms = unifiedLessonShown().rooms;
    const int room = platform::ValInt(MSFGTykjshi->textMatrix(row, 0));
    if (row == 1)
        rooms.clear();
    else if (rooms.contains(room))
        rooms.removeAll(room);
    else
        rooms << room;
    colourRoomRows(MSFGTykjshi, rooms);
    Tykyxjz();
    CmdTykqx->setEnabled(true);
}

void FrmQxsz::CmdTykqd_Click()
{
    const int current = LstTykxh->currentRow() + 1;
    int shown = current;
    if (editingMode(mUnifiedLessonMode)) {
        const setup::UnifiedLessonChoice choice = unifiedLessonShown();
        if (!setup::unifiedLessonConfirmable(mUnifiedLessonMode, choice)) {
            ShowInfo(QStringLiteral("　　请选择统一课的范围、课程、教师（或班主任）和节次后再按“") + CmdTykqd->text()
                + QStringLiteral("”！"));
            return;
        }
        const setup::UnifiedLesson lesson = setup::unifiedLessonOf(choice);
        if (mUnifiedLessonMode == QStringLiteral("添加")) {
            setup::addUnifiedLesson(lesson);
            shown = gUnifiedLessonCount;
        } else if (current >= 1) {
            setup::replaceUnifiedLesson(current, lesson);
        }
    } else if (mUnifiedLessonMode == QStringLiteral("删除")) {
        if (current < 1)
            return;
        setup::removeUnifiedLesson(current);
        shown = std::min(current, gUnifiedLessonCount);
    } else {
        return;
    }
    {
        const QSignalBlocker quiet(LstTykxh);
        LstTykxh->clear();
        for (int i = 1; i <= gUnifiedLessonCount; ++i)
            LstTykxh->addItem(setup::unifiedLessonListItem(i));
    }
    // A unified lesson confirmed is saved with the next save; the closing needs no backup of its own for it.
    setup::conditionsWindowState().mConditionsEdited = 0;
    mDirty = true;
    CmdTykqd->setEnabled(false);
    CmdTykqx->setEnabled(false);
    for (int i : { 0, 2, 3 })
        OptTykzt[size_t(i)]->setEnabled(gUnifiedLessonCount > 0);
    if (gUnifiedLessonCount > 0) {
        LstTykxh->setCurrentRow(shown - 1);
        if (OptTykzt[0]->isChecked())
            OptTykzt_Click(0);
        else
            OptTykzt[0]->setChecked(true);
    } else if (OptTykzt[1]->isChecked()) {
        OptTykzt_Click(1);
    } else {
        OptTykzt[1]->setChecked(true);
    }
}

void FrmQxsz::CmdTykqx_Click()
{
    CmdTykqx->setEnabled(false);
    if (gUnifiedLessonCount > 0) {
        if (OptTykzt[0]->isChecked())
            OptTykzt_Click(0);
        else
            OptTykzt[0]->setChecked(true);
    } else {
        OptTykzt_Click(1);
    }
}
