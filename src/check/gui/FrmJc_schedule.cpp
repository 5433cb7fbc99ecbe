// Checks 24 and 25 of the checking window: the scheduling window's rule checks write their findings into
// this window's list through a CheckReport, and the moves they make after deleting class timetables go
// to the scheduling window through its host link. Check 25 lists the double bookings first; check 26's
// message.
#include "check/DoubleBookings.h"
#include "check/SchedulingCheckLink.h"
#include "check/gui/FrmJc.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/gui/Forms.h"
#include "schedule/Checks.h"
#include "schedule/ChecksSupport.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QSet>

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
        if (m_window && !m_explained.contains(item))
            m_window->LstJcjg->addItem(item);
    }
    // Lines that findings already in the list say better are left out.
    void leaveOut(const QSet<QString>& lines) { m_explained = lines; }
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
    QSet<QString> m_explained;
};

// A line of the scheduling window's checks cut into its parts: a class line begins with the class's code
// and the class's name as stored or without its trailing blanks; any other line has no code.
check::Finding findingOfLine(const QString& line)
{
    bool digits = line.size() >= 4;
    for (int i = 0; i < 4 && digits; ++i)
        digits = line[i].isDigit();
    if (digits) {
        const int g = line.left(2).toInt(), c = line.mid(2, 2).toInt();
        for (const QString& name : { schedule::checks::storedClassName(g, c), schedule::checks::className(g, c) })
            if (!name.isEmpty() && line.mid(4).startsWith(name))
                return { line.left(4), name, line.mid(4 + name.size()) };
    }
    return { QString(), QString(), line };
}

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
    } else {
        // A deletion closes this window and the scheduling window: the check ends there.
        if (schedule::CheckUnifiedLessons(*store, report))
            return false;
        // Every class of a double booking is named with the teacher or room; the comparison with the
        // teacher and room timetables then adds what the bookings do not explain.
        const check::CheckWeek week = schedulingWeek();
        const std::vector<check::DoubleBooking> bookings
            = check::findDoubleBookings(week.lastWeekdayIn(gModel), week.periodsIn(gModel));
        for (const check::Finding& f : check::doubleBookingFindings(bookings))
            LstJcjg->addItem(f.line());
        report.leaveOut(check::mismatchLinesExplainedBy(bookings));
        if (schedule::CheckTimetableConsistency(*store, report))
            return false;
        nothingFound = QStringLiteral("班级课表和教师")
            + (gRoomCount >= 1 ? QStringLiteral("、教室") : QString()) + QStringLiteral("课表不一致的课。");
    }
    for (int i = 0; i < LstJcjg->count(); ++i)
        mLastFindings.push_back(findingOfLine(LstJcjg->item(i)->text()));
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

void FrmJc::weeklyCountsFound()
{
    if (gOperationMode == u"检查班级")
        ShowInfo(QStringLiteral("　　出现了课表中各科节数和班级数据的设置不一致的班级。"
                                "如果希望清除这现象，请在“排课调课”模块删除有关班级的课表。"));
}
