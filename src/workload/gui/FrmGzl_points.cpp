// The workload window's points, allowances and formula lines: "统计工作量分", "统计分津贴和人津贴", the
// allowance boxes and a click on a teacher's row.
#include "workload/gui/FrmGzl.h"

#include "workload/gui/FrmGzlChoices.h"
#include "workload/gui/FrmGzlMenus.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Clock.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"
#include "windows/gui/WindowKit.h"
#include "workload/Points.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolBar>

#include <cmath>

using namespace Module1;

namespace {

const QString kWindowNamePoints = QStringLiteral("工作量及津贴模块");

} // namespace

void FrmGzl::connectPointsHandlers()
{
    const windows::Guard guard(this, kWindowNamePoints);
    guard.connect(CmdTjgzlf, &QPushButton::clicked, [this] { MnuTjgzlf_Click(); });
    guard.connect(CmdTjjt, &QPushButton::clicked, [this] { MnuTjjt_Click(); });
    // Both buttons run the same handler, which finds out for itself which one is checked.
    for (int i = 0; i < 2; ++i)
        guard.onClick(OptJtjsfs[size_t(i)], [this] { OptJtjsfs_Click(); });
    guard.onChange(TxtYdzjt, [this] { TxtYdzjt_Change(); });
    guard.onChange(TxtFjt, [this] { TxtFjt_Change(); });
    guard.connect(MSFGGzl, &platform::TimetableGrid::clicked, [this](int row, int) { MSFGGzl_Click(row); });
    guard.connect(TxtRm, &QLineEdit::returnPressed, [this] { MnuTj_Click(); });
    // The buttons are told apart by their data text, not by position; key is copied into the
    // handler, and a button with another text does nothing here.
    for (QAction* a : Toolbar2->actions()) {
        const QString key = a->data().toString();
        guard.connect(a, &QAction::triggered, [this, key] {
            if (key == u"添加")
                MnuTj_Click();
            else if (key == u"删除")
                MnuSc_Click();
        });
    }
    guard.connect(CmdFzqtf, &QPushButton::clicked, [this] { CmdFzqtf_Click(); });
    guard.onChange(TxtQtf, [this] { TxtQtf_Change(); });
    guard.onChange(HScroll1, [this] {
        st.mAllowanceDecimals = HScroll1->value();
        LblWs->setText(NumberText(HScroll1->value()));
    });
}

// Gathers what the points of one row depend on. A row outside the grid keeps only the scores and
// the grades, with the cell values left at their defaults.
workload::PointsInputs FrmGzl::pointsInputs(int row) const
{
    const int h = st.mMaxCourseHeads;
    workload::PointsInputs in;
    // This is a pointer to the window's own scores, not a copy, so the result must not outlive st.
    in.scores = &st.scores;
    in.gradesTakingPart = st.mSelectedGrades;
    if (row >= 1 && row < MSFGGzl->rows()) {
        in.headTeacherCell = MSFGGzl->textMatrix(row, h + 2);
        in.otherPoints = MSFGGzl->textMatrix(row, h + 3);
        const int code = rowTeacher(row);
        if (code > 0 && size_t(code) < st.mHeadTeacherClassCount.size())
            in.headTeacherClasses = st.mHeadTeacherClassCount[size_t(code)];
    }
    return in;
}

// The heading row, a row outside the grid and a blank code cell all come out as 0, which the
// callers treat as no teacher.
int FrmGzl::rowTeacher(int row) const
{
    return row >= 1 && row < MSFGGzl->rows() ? platform::CInt(platform::Val(MSFGGzl->textMatrix(row, 0))) : 0;
}

const std::vector<workload::CourseHead>& FrmGzl::headsOf(int teacher) const
{
    // The function returns a reference, so the empty answer has to be an object that lives on
    // after the call; a local vector would leave it dangling.
    static const std::vector<workload::CourseHead> none;
    return teacher > 0 && size_t(teacher) < st.mCourseHeads.size() ? st.mCourseHeads[size_t(teacher)] : none;
}

// Besides teachers with course heads, idle ones count when the choice includes them. With 40
// teachers in the school, code 41 is a person added in the window.
bool FrmGzl::rowCounts(int teacher) const
{
    // A person added in the window has no course heads and counts all the same.
    return teacher > 0
        && (!headsOf(teacher).empty() || mChoices->includesIdleTeachers() || teacher > gTeacherCount);
}

void FrmGzl::MnuTjgzlf_Click()
{
    // Both choices are checked before anything is reset or hidden, so a refused count leaves the
    // table and the last total as they were.
    if (mChoices->HBxxqjh().isEmpty()) {
        ShowInfo(QStringLiteral("请在星期框选择星期！"));
        return;
    }
    if (mChoices->HBxjcjh().isEmpty()) {
        ShowInfo(QStringLiteral("请在节次框选择节次！"));
        return;
    }
    Label6->setVisible(true);
    LblGzlhj->setVisible(true);
    ProgressBar1->setValue(0);
    st.mSchoolTotalPoints = 0;
    // The grades taking part follow the choices in force, whatever was clicked before.
    st.mSelectedGrades = workload::GradesTakingPart(mChoices->choiceControls());
    // The table is hidden while its cells are filled and shown again at the end; there is no
    // return in between.
    MSFGGzl->setVisible(false);
    const int h = st.mMaxCourseHeads;
    const int rows = st.mTeacherRowCount;
    for (int r = 1; r <= rows; ++r) {
        const int code = rowTeacher(r);
        if (rowCounts(code)) {
            if (size_t(code) < st.mTeacherRow.size())
                st.mTeacherRow[size_t(code)] = r;
            st.mCurrentTeacher = code;
            st.mTeacherPoints = workload::TeacherPoints(code, headsOf(code), pointsInputs(r));
            MSFGGzl->setTextMatrix(r, h + 4, workload::PointsText(st.mTeacherPoints));
            // The total is rounded half up to two decimals after each addition, so float errors do
            // not pile up over many teachers: 10.25 + 3.126 becomes 13.38.
            if (st.mTeacherPoints > 0)
                st.mSchoolTotalPoints = float(
                    std::floor((double(st.mSchoolTotalPoints) + double(st.mTeacherPoints)) * 100 + 0.5)
                    / 100);
        }
        ProgressBar1->setValue(r * 100 / rows);
    }
    ProgressBar1->setValue(100);
    MSFGGzl->setRow(1);
    LblGzlhj->setText(NumberText(st.mSchoolTotalPoints));
    // The count's date goes into the scores as well as onto the label, so showScores later shows
    // the same date.
    st.scores.date = DateTextSlashed(platform::today());
    LblRq->setText(st.scores.date);
    MSFGGzl->setVisible(true);
    FraJt->setVisible(true);
    if (TxtYdzjt->isEnabled())
        TxtYdzjt->setFocus();
    for (QWidget* w : std::initializer_list<QWidget*> { Label6, LblGzlhj, Label13, LblYrf })
        w->setVisible(true);
    mMenus->enableFormulaPrints();
}

// Index 0 means that the planned total is typed and the value of one point follows from it;
// otherwise the value itself is typed. The box that is not the input is cleared and disabled, so
// an old number in it cannot enter the next calculation.
void FrmGzl::OptJtjsfs_Click()
{
    const bool planned = OptJtjsfs[0]->isChecked();
    (planned ? TxtFjt : TxtYdzjt)->clear();
    TxtYdzjt->setEnabled(planned);
    TxtFjt->setEnabled(!planned);
}

void FrmGzl::TxtYdzjt_Change()
{
    // Emptying the box changes nothing: the flag, the menu entry and the button stay as they are.
    if (TxtYdzjt->text().isEmpty())
        return;
    st.mAllowanceEntered = 1;
    mMenus->MnuTjjt->setEnabled(true);
    CmdTjjt->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*> { Label5, LblWs, HScroll1 })
        w->setVisible(true);
}

void FrmGzl::TxtFjt_Change()
{
    if (!TxtFjt->text().isEmpty()) {
        st.mAllowanceEntered = 1;
        mMenus->MnuTjjt->setEnabled(true);
        CmdTjjt->setEnabled(true);
    }
    // Stands outside the test, so the check box appears even when the text was removed.
    ChkGzlfjtth->setVisible(true);
}

void FrmGzl::MnuTjjt_Click()
{
    // The allowances build on the school total from MnuTjgzlf_Click; without a positive total
    // there is nothing to share out.
    if (!(st.mSchoolTotalPoints > 0))
        return;
    MSFGGzl->setVisible(false);
    if (OptJtjsfs[0]->isChecked()) {
        if (TxtYdzjt->text().isEmpty()) {
            ShowInfo(QStringLiteral("请先输入全校预定总津贴数！"));
            // The table was hidden above, so this early return has to show it again.
            MSFGGzl->setVisible(true);
            return;
        }
        const float perPoint = workload::ValuePerPoint(
            platform::Val(TxtYdzjt->text()), st.mSchoolTotalPoints, ChkZsbr->isChecked());
        // The loop below reads this box again, so the allowances rest on the value as shown in the
        // text, not on the unrounded perPoint.
        TxtFjt->setText(workload::ValuePerPointText(perPoint));
    }
    if (!TxtYdzjt->text().isEmpty() || !TxtFjt->text().isEmpty()) {
        ProgressBar1->setValue(0);
        float sum = 0;
        const int h = st.mMaxCourseHeads;
        const int rows = st.mTeacherRowCount;
        for (int r = 1; r <= rows; ++r) {
            const int code = rowTeacher(r);
            if (rowCounts(code)) {
                // The points are read back from the cell that MnuTjgzlf_Click filled; a blank cell
                // counts as 0.
                const double points = platform::Val(MSFGGzl->textMatrix(r, h + 4));
                const QString per = TxtFjt->text();
                const QString shown = platform::Val(per) >= 1 ? per : QStringLiteral("0") + per;
                MSFGGzl->setTextMatrix(r, h + 5, shown);
                float allowance
                    = workload::TeacherAllowance(points, platform::Val(shown), st.mAllowanceDecimals);
                // Codes can lie beyond the present size, as for people added in the window, so the
                // list grows on demand with zeros in the gaps.
                if (size_t(code) >= st.mTeacherAllowance.size())
                    st.mTeacherAllowance.resize(size_t(code) + 1, 0.0f);
                st.mTeacherAllowance[size_t(code)] = allowance;
                MSFGGzl->setTextMatrix(r, h + 6,
                    allowance > 0 ? workload::MoneyText(allowance, st.mAllowanceDecimals)
                                  : QStringLiteral("0.000"));
                sum += st.mTeacherAllowance[size_t(code)];
            }
            ProgressBar1->setValue(r * 100 / rows);
        }
        MSFGGzl->setRow(1);
        // Rounded half up to two decimals before it is formatted: 1234.567 becomes 1234.57.
        float total = float(std::floor(double(sum) * 100 + 0.5) / 100);
        LblQxsjzjt->setText(workload::MoneyText(total, st.mAllowanceDecimals));
    }
    st.scores.date = DateTextSlashed(platform::today());
    LblRq->setText(st.scores.date);
    MSFGGzl->setVisible(true);
    // The formula on show was built with the earlier value of one point, so it is removed until a
    // row is clicked again.
    LblYrf->clear();
    for (QWidget* w : std::initializer_list<QWidget*> { ChkGzlfjtth, Frame4, Label14, LblQxsjzjt })
        w->setVisible(true);
    mMenus->MnuDcgzlfhjtjss->setEnabled(true);
    // The toolbar button may be missing; its menu entry is found by the data text, as the menu
    // entry above is enabled directly.
    if (QAction* exportButton = mMenus->Toolbar1Button(QStringLiteral("导出Excel")))
        for (QAction* a : exportButton->menu()->actions())
            if (a->data().toString() == u"导出各教师的工作量分和津贴的计算式到Excel")
                a->setEnabled(true);
}

// Calculates the row's points once more, this time with a place for the formula text, and leaves
// both formulas and the teacher's number in st for the click handler and formulaWalk. The
// allowance is not recalculated: it comes from the last MnuTjjt_Click, or is 0 when that has
// stored none for this code.
void FrmGzl::teacherFormulas(int row)
{
    const int code = rowTeacher(row);
    st.mCurrentTeacher = code;
    const QString who = MSFGGzl->textMatrix(row, 0) + MSFGGzl->textMatrix(row, 1);
    const float points
        = workload::TeacherPoints(code, headsOf(code), pointsInputs(row), &st.mPointsFormula, who);
    const float allowance
        = code > 0 && size_t(code) < st.mTeacherAllowance.size() ? st.mTeacherAllowance[size_t(code)] : 0;
    st.mAllowanceFormula = code > 0
        ? workload::AllowanceLine(TxtFjt->text(), points, allowance, st.mAllowanceDecimals)
        : QString();
}

void FrmGzl::MSFGGzl_Click(int row)
{
    // Row 0 is the headings and has no teacher.
    if (row < 1)
        return;
    teacherFormulas(row);
    LblYrf->setText(st.mPointsFormula + QStringLiteral("\n") + st.mAllowanceFormula);
}
