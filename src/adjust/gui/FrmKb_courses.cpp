// The scheduling window's course box: the class's courses in scheduling order with the lessons still to
// place, or in course-code order with the weekly counts, and the frame's caption.
#include "adjust/gui/FrmKb_band.h"

#include "adjust/KbCourseBox.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "schedule/CourseOrder.h"

#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace Module1;

void KbBoxesBand::Xskc(int nj, int bj)
{
    const bool unplaced = mClassControls.OptWp->isChecked();
    FraKc->setTitle(
        adjust::courseOrderCaption(gOperationMode, m_session.mSchedulingPhase, unplaced, gMakeUpSeparate));
    if (nj <= 0 || bj <= 0) {
        ShowError(QStringLiteral("未选班级，不能显示班表！"));
        return;
    }
    const bool subtract = adjust::subtractsPlacedLessons(
        gOperationMode, unplaced, m_session.mCourseBoxRefreshCount, gMakeUpSeparate);
    const schedule::CourseOrder order = schedule::Xskc(m_session, nj, bj, subtract);
    schedule::showCourseBox(*this, order.items);
    if (subtract) {
        // More lessons of a course in the timetable than its row asks for: the warning is followed by the
        // deletion of the selected class's timetable, which asks its own questions (the user may decline).
        if (order.overPlaced) {
            ShowError(QStringLiteral(
                "　　已排的某些课程节数大于该课程应该排的节数，系统将把该班级课表删除，然后重新编排。"));
            // The deletion redraws the class, which fills this box again: offer it once.
            static bool offering = false;
            if (!offering && deleteClassTimetable) {
                offering = true;
                deleteClassTimetable();
                offering = false;
            }
        } else
            ++m_session.mCourseBoxRefreshCount;
    }
    if (gOperationMode == u"人班") {
        {
            const QSignalBlocker quiet(LstRbkc);
            LstRbkc->clear();
            for (int i = 0; i < LstKc->count(); ++i)
                LstRbkc->addItem(LstKc->item(i)->text());
        }
        FraKc->setTitle(QStringLiteral("人班课程及每周未排节数"));
        LstRbkc->show();
        LstKc->hide();
    }
}

void KbBoxesBand::Cbxskc(int& nj, int& bj)
{
    if (nj == 0)
        nj = gFirstGrade;
    if (bj == 0)
        bj = 1;
    schedule::showCourseBox(*this, schedule::Cbxskc(nj, bj));
}

QString KbBoxesBand::courseFrameCaption()
{
    return gMakeUpSeparate <= 0 ? QStringLiteral("课程及每周节数") : QStringLiteral("课程全周(补课)节数");
}
