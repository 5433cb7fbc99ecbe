// The scheduling window after a run handed lessons over to the user: the class holding them in front in
// the swap state, its lessons to move marked; and the class box driven from the keyboard.
#include "adjust/gui/FrmKb.h"

#include "adjust/KbCells.h"
#include "core/Lookups.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/SchedulingSession.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/WindowKit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <algorithm>
#include <functional>
#include <utility>

using namespace Module1;

namespace {

// Restores the continuous-scheduling flag however the drawing ends.
class QuickFlagKept {
public:
    QuickFlagKept(int& flag, int during)
        : m_flag(flag)
        , m_saved(std::exchange(flag, during))
    {
    }
    ~QuickFlagKept() { m_flag = m_saved; }
    QuickFlagKept(const QuickFlagKept&) = delete;
    QuickFlagKept& operator=(const QuickFlagKept&) = delete;

private:
    int& m_flag;
    int m_saved;
};

} // namespace

void FrmKb::connectClassBoxKeys()
{
    classBox().connectSelectionKeys([this] { LstBj_MouseDown(Qt::LeftButton); });
}

void FrmKb::showConflictsToMove()
{
    schedule::SchedulingSession& s = m_session;
    const int g = s.mConflictGrade, c = s.mConflictClass;
    if (s.mConflictCells.size() < 4 || g < 1 || c < 1 || gOperationMode != u"调课")
        return;
    // The hint page of the load gives way to the grids.
    grids().hideHintPage();
    boxes().showCourseFrame();
    teacherBox().showFrames();
    classBox().selectOnlyClass(g, c);
    s.mCurrentGrade = g;
    s.mCurrentClass = c;
    {
        // The class's teachers are drawn although continuous scheduling waits for these lessons.
        const QuickFlagKept drawing(s.mQuickScheduling, 0);
        grids().Xsbb(g, c, 0);
        grids().Pdbbz();
        showClassTeachers(g, c);
    }
    grids().Qbkbxs();
    commands().setStateLabels(QStringLiteral("调课"), QStringLiteral("调整班级课表"));
    commands().setButton14Face(true);
    boxes().Xsts(s.mSwapStateHint);
    markConflictCells();
    swapMode().showChoiceAfterHandOver();
    // The tip about the lessons to move was shown while the run had the grids hidden: it moves clear of
    // the grids now shown.
    boxes().placeTipClear();
}

void FrmKb::markConflictCells()
{
    const QString& list = m_session.mConflictCells;
    platform::TimetableGrid* grid = grids().grid(0);
    for (qsizetype i = 0; i + 4 <= list.size(); i += 4) {
        const adjust::CellAddress a
            = adjust::CellOf(platform::ValInt(list.mid(i, 2)), platform::ValInt(list.mid(i + 2, 2)));
        if (a.row < 1 || a.col < 1 || a.row >= grid->rows() || a.col >= grid->cols())
            continue;
        grid->setCellBackColor(a.row, a.col, adjust::colour::Forced);
        grid->setCellForeColor(a.row, a.col, 0);
        if (i == 0)
            grids().setClassGridCurrentCell(a.row, a.col);
    }
}

void FrmKb::setHandedOverLessonsAside()
{
    schedule::SchedulingSession& s = m_session;
    if (s.mConflictCells.isEmpty())
        return;
    // The conflict records stay: the lessons still stand where the run forced them.
    schedule::ForgetConflicts(s);
    s.mSwapContext = 0;
    s.mNextMustMoveDay = 0;
    s.mSwapDay1 = s.mSwapPeriod1 = 0;
    boxes().enableClassBox(true);
    commands().enableScheduling(classBox().unscheduledChosen() && boxes().layerBoxIndex() == 0
        && gScheduledClassCount < gTotalClassCount);
    // The tip that asked for the list to be worked off.
    if (const FrmXd* tip = platform::Forms::find<FrmXd>(); tip && tip->windowTitle() == u"操作向导14")
        platform::Forms::unload<FrmXd>();
}

bool FrmKb::takeUpForcedLessons()
{
    schedule::SchedulingSession& s = m_session;
    if (!s.mConflictCells.isEmpty() || boxes().layerBoxIndex() != 0)
        return false;
    int g = 0, c = 0;
    grids().gridClass(0, g, c);
    if (g <= 0 || c <= 0)
        return false;
    const QString forced = schedule::ForcedLessonCells(g, c);
    if (forced.isEmpty())
        return false;
    s.mConflictCells = forced;
    s.mConflictGrade = g;
    s.mConflictClass = c;
    s.mResolvingConflicts = 1;
    s.mSwapContext = 2;
    s.mSwapDay1 = s.mSwapPeriod1 = 0;
    markConflictCells();
    swapMode().showChoiceAfterHandOver();
    return true;
}
