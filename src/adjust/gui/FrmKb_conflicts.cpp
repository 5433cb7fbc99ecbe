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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

using namespace Module1;

namespace {

// Runs `moved` after a key that moves the class box's selection has been handled by the box.
class ClassBoxKeys final : public QObject {
public:
    ClassBoxKeys(QObject* parent, std::function<void()> moved)
        : QObject(parent)
        , m_moved(std::move(moved))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            static const int moving[] = { Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                Qt::Key_Home, Qt::Key_End, Qt::Key_Space };
            if (!key->isAutoRepeat()
                && std::find(std::begin(moving), std::end(moving), key->key()) != std::end(moving))
                m_moved();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_moved;
};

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
    classBox().lstBj()->installEventFilter(new ClassBoxKeys(classBox().lstBj(), [this] {
        windows::runHandler(QStringLiteral("排课调课窗体"), [this] {
            if (classBox().lstBj()->isEnabled() && boxes().listSelectedCount(schedule::ListBox::LstBj) > 0)
                LstBj_MouseDown(Qt::LeftButton);
        });
    }));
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
    const QString code = platform::Code(g, 2) + platform::Code(c, 2);
    for (int i = 0; i < boxes().listCount(schedule::ListBox::LstBj); ++i)
        if (classBox().lstBj()->item(i)->text().startsWith(code)) {
            boxes().selectOnly(schedule::ListBox::LstBj, i);
            break;
        }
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
