// A click on the floating window's grid: by the swap state and the mode word it blocks or frees a
// teacher's period ("不排"), marks a course or sorts a master table, or marks equal texts in a week and
// explains a temporary change of a teacher's lesson.
#include "check/gui/FrmJdkb.h"

#include "check/FloatingCells.h"
#include "check/FloatingClicks.h"
#include "check/MasterTable.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/gui/Colors.h"
#include "platform/gui/TimetableGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>

using namespace Module1;

namespace {

constexpr int kYellow = 65535;
constexpr int kWhite = 16777215;
constexpr int kLightCyan = 16777152;

} // namespace

// Each branch paints the grid once at its end (or before a message): hiding it instead would hand the
// keyboard focus to the item list, which then makes its first item current.
void FrmJdkb::MSFG_Click(int row, int col)
{
    if (swapState == u"调课") {
        swapClick(row, col);
        return;
    }
    if (modeWord == u"不排")
        blockingClick(row, col);
    else if (check::isMasterTableMode(modeWord))
        masterTableClick(row, col);
    else
        weekClick(row, col);
}

void FrmJdkb::Xsrsbyjk(int Xq, int Jc, int teacher)
{
    const check::GridPlace at = check::singleWeekPlace(Xq, Jc);
    MSFG->setTextMatrix(at.row, at.col, check::HSbyjknr(currentView(), cellWidth, Xq, Jc, teacher));
    MSFG->setCellBackColor(at.row, at.col, kWhite);
    MSFG->setCellForeColor(at.row, at.col, 0);
}

void FrmJdkb::blockingClick(int row, int col)
{
    MSFG->setRedraw(false);
    MSFG->setMergeCells(platform::TimetableGrid::Merge::RestrictAll);
    const check::DayPeriod at = check::singleWeekCellAt(row, col);
    const int teacher = gSelectedTeacherOrRoomCode;
    // Without a teacher's week shown there is nobody to block.
    if (teacher < 1 || teacher > gTeacherCount) {
        MSFG->setRedraw(true);
        return;
    }
    const QString longTerm = gTeacherTimetable.inBounds({ 1, at.day, at.period, teacher })
        ? gTeacherTimetable(1, at.day, at.period, teacher)
        : QString();
    const check::BlockDecision decision
        = check::blockClick(List1->currentRow(), at.day, at.period, MSFG->textMatrix(row, col), longTerm);
    switch (decision.outcome) {
    case check::BlockClick::NoReason:
        MSFG->setRedraw(true);
        ShowInfo(check::blockClickMessage(decision.outcome));
        return;
    case check::BlockClick::OutOfRange:
        MSFG->setRedraw(true);
        ShowError(check::blockClickMessage(decision.outcome));
        return;
    case check::BlockClick::Block:
        check::applyBlockClick(decision, teacher, at.day, at.period);
        Xsrsbyjk(at.day, at.period, teacher);
        // The heading line becomes current, so the new mark is seen unselected.
        if (gTimetableOrientation == 1)
            MSFG->setRow(0);
        else
            MSFG->setCol(0);
        break;
    case check::BlockClick::Lift:
        check::applyBlockClick(decision, teacher, at.day, at.period);
        MSFG->setTextMatrix(row, col, QStringLiteral("　"));
        break;
    case check::BlockClick::Unchanged:
        break;
    }
    MSFG->setRedraw(true);
}

void FrmJdkb::masterTableClick(int row, int col)
{
    using Merge = platform::TimetableGrid::Merge;
    MSFG->setRedraw(false);
    const int option = colourOption();
    if (option == 2) {
        const QString clicked = MSFG->textMatrix(row, col);
        // Earlier marks go: every line back in its half-day colours.
        const bool byRows = check::masterKind(modeWord).byRows;
        for (int line = 1; line < (byRows ? MSFG->rows() : MSFG->cols()); ++line) {
            if (byRows)
                MSFG->setRow(line);
            else
                MSFG->setCol(line);
            Zkbyhds();
        }
        MSFG->setMergeCells(Merge::RestrictAll);
        const check::DataArea area = check::masterDataArea(check::masterKind(modeWord));
        for (int r = area.firstRow; r < MSFG->rows(); ++r)
            for (int c = area.firstCol; c < MSFG->cols(); ++c)
                if (check::sameCourseText(MSFG->textMatrix(r, c), clicked))
                    MSFG->setCellBackColor(r, c, kYellow);
        MSFG->setMergeCells(Merge::Never);
    } else if (option == 3) {
        MSFG->setMergeCells(Merge::Never);
        MSFG->sortRows(col, true);
        MSFG->setMergeCells(Merge::RestrictAll);
    } else {
        MSFG->setMergeCells(Merge::RestrictAll);
        MSFG->setMergeCells(Merge::Never);
    }
    MSFG->setRow(row);
    MSFG->setCol(col);
    MSFG->setRedraw(true);
}

void FrmJdkb::weekClick(int row, int col)
{
    MSFG->setRedraw(false);
    MSFG->setMergeCells(platform::TimetableGrid::Merge::RestrictAll);
    const check::DayPeriod at = check::singleWeekCellAt(row, col);
    const QString clicked = MSFG->textMatrix(row, col);
    // The plain colours show which cells differ between the layers.
    ChkCsxs->setChecked(false);
    const QString& mode = modeWord;
    const bool teacherWeek
        = Frame1->title() != u"班级" && (mode == u"查师" || mode == u"多师" || mode == u"检查教师");
    const bool inWeek
        = at.day >= gFirstWeekday && at.day <= gLastWeekday && at.period >= 1 && at.period <= gPeriodsPerDay;
    if (teacherWeek && inWeek && LstCqls->currentRow() == 0) {
        const QString why = check::temporaryChangeExplanation(gSelectedTeacherOrRoomCode, at.day, at.period);
        if (!why.isEmpty())
            ShowInfo(why);
    }
    const bool marks = clicked != u"　";
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int k = 1; k <= gPeriodsPerDay; ++k) {
            const check::GridPlace p = check::singleWeekPlace(d, k);
            if (MSFG->cellBackColor(p.row, p.col) != kLightCyan)
                MSFG->setCellBackColor(
                    p.row, p.col, marks && MSFG->textMatrix(p.row, p.col) == clicked ? kYellow : kWhite);
            MSFG->setCellForeColor(p.row, p.col, platform::kSysHighlight);
        }
    MSFG->setRow(row);
    MSFG->setCol(col);
    MSFG->setRedraw(true);
}
