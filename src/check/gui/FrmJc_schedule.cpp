// Checks 24 to 26 of the checking window: the scheduling window's rule checks write their findings into
// this window's list through a CheckReport, and the moves they make after deleting class timetables go
// to the scheduling window through its host link.
#include "check/SchedulingCheckLink.h"
#include "check/gui/FrmJc.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/gui/Forms.h"
#include "schedule/Checks.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>

using namespace Module1;

namespace {

// The checking window's side of a check report; the scheduling window's moves are forwarded.
class JcCheckReport final : public schedule::CheckReport {
public:
    explicit JcCheckReport(FrmJc* window)
        : m_window(window)
    {
    }
    void addResult(const QString& item) override
    {
        if (m_window)
            m_window->LstJcjg->addItem(item);
    }
    void selectCheckItem(int index) override
    {
        if (m_window)
            m_window->LstJcxm->setCurrentRow(index);
    }
    void showScheduledClasses() override
    {
        if (const auto& f = check::schedulingCheckHost().showScheduledClasses)
            f();
    }
    void classTimetableDeleted(int grade, int cls) override
    {
        if (const auto& f = check::schedulingCheckHost().classTimetableDeleted)
            f(grade, cls);
    }
    void leaveForClassData() override
    {
        if (const auto& f = check::schedulingCheckHost().leaveForClassData)
            f();
    }
    void closeSchedulingWindow() override
    {
        if (const auto& f = check::schedulingCheckHost().closeSchedulingWindow)
            f();
    }
    // The window is destroyed once the running handler has returned.
    void closeCheckingWindow() override { platform::Forms::unload<FrmJc>(); }

private:
    QPointer<FrmJc> m_window;
};

} // namespace

bool FrmJc::runSchedulingCheck(int item)
{
    const auto& storeOf = check::schedulingCheckHost().store;
    schedule::TimetableStore* store = storeOf ? storeOf() : nullptr;
    if (!store) {
        ShowInfo(QStringLiteral("　　这项检查要在“排课调课”模块按“检查”按钮后进行。"));
        return false;
    }
    JcCheckReport report(this);
    QString nothingFound;
    QString found;
    if (item == 23) {
        schedule::CheckSamePeriodRules(store->session(), report);
        nothingFound = QStringLiteral("全年级或全校同节同课程的班级数大于设定值。");
        found = QStringLiteral("　　出现了全年级或全校同节同课程的班级数大于设定值。"
                               "如果希望清除这现象，请在“排课调课”模块对有关班级进行调课。");
    } else if (item == 24) {
        // A deletion closes this window and the scheduling window: the check ends there.
        if (schedule::CheckUnifiedLessons(*store, report)
            || schedule::CheckTimetableConsistency(*store, report))
            return false;
        nothingFound = QStringLiteral("班级课表和教师")
            + (gRoomCount >= 1 ? QStringLiteral("、教室") : QString()) + QStringLiteral("课表不一致的课。");
    } else {
        schedule::CheckWeeklyLessonCounts(report);
        nothingFound = QStringLiteral("课表中各科节数和班级数据的设置不一致的班级。");
        if (gOperationMode != u"检查班级" && LstJcjg->count() > 0)
            return true;
        found = QStringLiteral("　　出现了课表中各科节数和班级数据的设置不一致的班级。"
                               "如果希望清除这现象，请在“排课调课”模块删除有关班级的课表。");
    }
    if (LstJcjg->count() == 0) {
        Ycjgk(nothingFound);
        return true;
    }
    if (!found.isEmpty())
        ShowInfo(found);
    LstJcjg->show();
    Label7->show();
    return true;
}
