// The class-data window: the chosen class's course rows, the period statistics, the teachers' and rooms'
// loads, and the grids' and lists' click handlers.
#include "setup/gui/FrmBjsz.h"
#include "setup/gui/FrmBjszMenus.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Colors.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <algorithm>

using namespace Module1;
using setup::CourseRows;
using setup::CourseRowTexts;

void FrmBjsz::Qjsjshjtj()
{
    MSFGBjsz->setRedraw(false);
    MSFGBjsz->clear();
    QString format = QStringLiteral("课　　 　　　　 程|总节数|其中补课|任　课　教　师 |合　教　教　师 ");
    if (gRoomCount > 0)
        format += QStringLiteral("|　专 用 教 室　");
    MSFGBjsz->setFormatString(format);
    MSFGBjsz->setRows(std::max(gCourseCount + 1, 31));
    if (gMakeUpSeparate == 0)
        for (int r = 0; r < MSFGBjsz->rows(); ++r)
            MSFGBjsz->setCellBackColor(r, setup::ColMakeUp, kNoMakeUpGrey);
    MSFGBjsz->setRow(1);
    MSFGBjsz->setCol(0);
    MSFGBjsz->setRedraw(true);
}

CourseRows FrmBjsz::courseRows()
{
    CourseRows rows;
    const int columns = MSFGBjsz->cols();
    for (int r = 1; r < MSFGBjsz->rows() && r <= std::max(gCourseCount, 1); ++r) {
        if (MSFGBjsz->textMatrix(r, 0).isEmpty())
            continue;
        CourseRowTexts row;
        for (int c = 0; c < columns && c <= setup::ColRoom; ++c)
            row.cell(c) = MSFGBjsz->textMatrix(r, c);
        rows.push_back(row);
    }
    return rows;
}

void FrmBjsz::showCourseRows(const CourseRows& rows)
{
    const int keepRow = MSFGBjsz->row();
    const int keepCol = MSFGBjsz->col();
    Qjsjshjtj();
    MSFGBjsz->setRedraw(false);
    if (int(rows.size()) + 1 > MSFGBjsz->rows())
        MSFGBjsz->setRows(int(rows.size()) + 1);
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (int c = 0; c < MSFGBjsz->cols() && c <= setup::ColRoom; ++c)
            MSFGBjsz->setTextMatrix(int(i) + 1, c, rows[i].cell(c));
    MSFGBjsz->setRow(std::clamp(keepRow, 1, MSFGBjsz->rows() - 1));
    MSFGBjsz->setCol(std::clamp(keepCol, 0, MSFGBjsz->cols() - 1));
    MSFGBjsz->setRedraw(true);
}

void FrmBjsz::showStatistics()
{
    const setup::PeriodTriple* values[]
        = { &mWeekPeriods, &mUnifiedPeriods, &mPeriodsToSet, &mPeriodsSet, &mUnassignedPeriods };
    for (int index : { 0, 2 }) {
        if (index == 2 && gMakeUpSeparate == 0)
            continue;
        const int column = index == 0 ? 1 : 2;
        for (int r = 1; r <= 5; ++r)
            MSFGTjjs->setTextMatrix(r, column, NumberText((*values[r - 1])[size_t(index)]));
        MSFGTjjs->setCellBackColor(
            5, column, mUnassignedPeriods[size_t(index)] != 0 ? kStatisticsRed : kStatisticsGreen);
    }
}

void FrmBjsz::Jsxsjs()
{
    mEditRow = MSFGBjsz->row();
    int grade = 0, cls = 0;
    if (!currentClass(grade, cls))
        return;
    const setup::PeriodStatistics s = setup::ComputePeriodStatistics(grade, cls, courseRows(), mWeekPeriods);
    mPeriodsSet = s.set;
    mUnifiedPeriods = s.unified;
    mPeriodsToSet = s.toSet;
    mUnassignedPeriods = s.unassigned;
    showStatistics();
    // The next addition proposes what is still unassigned.
    if (mEditOperation == QStringLiteral("添加") && mUnassignedPeriods[0] > 0
        && platform::ValInt(CmbMzjs->currentText()) > mUnassignedPeriods[0]
        && (gMakeUpSeparate == 0 || MSFGBjsz->col() != setup::ColMakeUp))
        CmbMzjs->setCurrentIndex(std::min(mUnassignedPeriods[0], 30));
    MSFGTjjs->setRow(1);
    MSFGTjjs->setCol(1);
    if (mEditOperation != QStringLiteral("修改") && mEditRow >= 1 && mEditRow < MSFGBjsz->rows())
        MSFGBjsz->setRow(mEditRow);
}

namespace {

const int kTeacherLoadTip = 8;
const int kRoomLoadTip = 29;

// The tip window while it shows tip n, else nullptr.
FrmXd* shownLoadTip(int n)
{
    FrmXd* tip = platform::Forms::find<FrmXd>();
    return tip && tip->isVisible()
            && tip->windowTitle() == QStringLiteral("操作向导") + NumberZeroPadded(2, n)
        ? tip
        : nullptr;
}

} // namespace

void FrmBjsz::Tjxsjsjs()
{
    const int keep = MSFGJs->row();
    for (int t = 1; t <= gTeacherCount; ++t)
        Xgjsbgjs(t, 0, 0);
    const QString tip = setup::TeacherLoadTip();
    if (!tip.isEmpty() && isVisible())
        windows::showTip(kTeacherLoadTip, tip, windows::pixelsToTwips(frameGeometry().right()),
            windows::pixelsToTwips(frameGeometry().top()), 0, 0);
    else if (tip.isEmpty())
        if (FrmXd* shown = shownLoadTip(kTeacherLoadTip))
            shown->hide();
    if (keep >= 1 && keep < MSFGJs->rows())
        MSFGJs->setRow(keep);
}

void FrmBjsz::Tjxsjshijs()
{
    if (gRoomCount <= 0)
        return;
    const int keep = MSFGJshi->row();
    for (int r = 1; r <= gRoomCount; ++r)
        Xgjshibgjs(r, 0, 0);
    const QString tip = setup::RoomLoadTip();
    if (!tip.isEmpty() && isVisible())
        windows::showTip(kRoomLoadTip, tip, windows::pixelsToTwips(frameGeometry().right()),
            windows::pixelsToTwips(frameGeometry().top()), 0, 0);
    else if (tip.isEmpty())
        if (FrmXd* shown = shownLoadTip(kRoomLoadTip))
            shown->hide();
    if (keep >= 1 && keep < MSFGJshi->rows())
        MSFGJshi->setRow(keep);
}

void FrmBjsz::followLoadTips()
{
    // A tip that is shown follows the loads: it goes when no load is too high any more and takes the new
    // figures while one still is. A tip the user closed stays closed until the next class is chosen.
    const std::pair<int, QString> tips[]
        = { { kTeacherLoadTip, setup::TeacherLoadTip() }, { kRoomLoadTip, setup::RoomLoadTip() } };
    for (const auto& [n, text] : tips) {
        FrmXd* shown = shownLoadTip(n);
        if (!shown)
            continue;
        if (text.isEmpty())
            shown->hide();
        else if (shown->LblTs->text() != text)
            shown->LblTs->setText(text);
    }
}

void FrmBjsz::MSFGBjsz_Click()
{
    mSelectedCourseRow = MSFGBjsz->row();
    mEditRow = mSelectedCourseRow;
    mEditColumn = MSFGBjsz->col();
    int grade = 0, cls = 0;
    if (!currentClass(grade, cls))
        return;
    followCourseRow();
    // The controls show the row clicked: 修改 changes it to what they hold then.
    loadRowIntoControls(mSelectedCourseRow);
}

void FrmBjsz::followCourseRow()
{
    const int row = MSFGBjsz->row();
    const bool holdsCourse
        = row >= 1 && row <= Hbzbjks() && !MSFGBjsz->textMatrix(row, setup::ColCourse).isEmpty();
    // The room box shows the room of the row (none on an empty row), so that a room chosen for one course
    // is never given to the next course added.
    if (gRoomCount > 0) {
        const int room = holdsCourse ? setup::CellCode(MSFGBjsz->textMatrix(row, setup::ColRoom)) : 0;
        if (const int at = Hjshibh(std::max(room, 0)); at >= 1)
            MSFGJshi->setRow(at);
    }
    // Any row that holds a course can be modified, deleted or moved.
    if (holdsCourse && gClassSwapMode == 0)
        for (QAction* a : { commands->MnuXg, commands->Mnusc, commands->MnuSy, commands->MnuXy })
            a->setEnabled(true);
}

void FrmBjsz::MSFGJs_Click()
{
    const int column = MSFGJs->col();
    if (OptJspx[1]->isChecked())
        MSFGJs->sortRows(column, true);
    else if (OptJspx[2]->isChecked())
        MSFGJs->sortRows(column, false);
    // With "选教师" the clicked row is the teacher the row commands take.
}

void FrmBjsz::LstKc_Click()
{
    // The chosen course is read by the add, modify and many-class commands; the column a modification
    // changes stays the course grid's current column.
}

void FrmBjsz::Jlpksz()
{
    int grade = 0, cls = 0;
    if (!currentClass(grade, cls))
        return;
    const int n = gClassCourseCount(grade, cls);
    mCopyBuffer.assign(size_t(std::max(gCourseCount, 0)), {});
    const int columns = gRoomCount > 0 ? setup::ColRoom : setup::ColJoint;
    for (int r = 1; r <= gCourseCount && r < MSFGBjsz->rows(); ++r)
        for (int c = 0; c <= columns && c < MSFGBjsz->cols(); ++c)
            mCopyBuffer[size_t(r - 1)].cell(c) = r <= n ? MSFGBjsz->textMatrix(r, c) : QString();
}
