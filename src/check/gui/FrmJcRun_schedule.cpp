// The checks of the checking window that run on the scheduling window's timetable store (checks 24 and
// 25): the scheduling window's rule checks write their findings into this window's list through a
// CheckReport, and the moves they make after deleting class timetables go to the scheduling window
// through its host link. Check 25 lists the double bookings first. The scheduling window's whole week,
// which the other checks walk too, and check 26's message.
#include "check/gui/FrmJcRun.h"

#include "check/CheckDef.h"
#include "check/DoubleBookings.h"
#include "check/SchedulingCheckLink.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "schedule/Checks.h"
#include "schedule/ChecksSupport.h"
#include "schedule/TimetableStore.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QSet>

using namespace Module1;

namespace check {

namespace {

// The checking window's side of a check report; the scheduling window's moves are forwarded.
class JcCheckReport final : public schedule::CheckReport {
public:
    JcCheckReport(QListWidget* findings, JcRunHost& host)
        : m_findings(findings)
        , m_host(host)
    {
    }
    void addResult(const QString& item) override
    {
        if (m_findings && !m_explained.contains(item))
            m_findings->addItem(item);
    }
    // Lines that findings already in the list say better are left out.
    void leaveOut(const QSet<QString>& lines) { m_explained = lines; }
    void selectWeeklyCountsCheck() override
    {
        if (m_findings)
            m_host.chooseCheckItem(checkItem(CheckId::WeeklyCounts));
    }
    void showScheduledClasses() override
    {
        if (const auto& f = schedulingCheckHost().showScheduledClasses)
            f();
    }
    void classTimetableDeleted(int grade, int cls) override
    {
        if (const auto& f = schedulingCheckHost().classTimetableDeleted)
            f(grade, cls);
    }
    void leaveForClassData() override
    {
        if (const auto& f = schedulingCheckHost().leaveForClassData)
            f();
    }
    void closeSchedulingWindow() override
    {
        if (const auto& f = schedulingCheckHost().closeSchedulingWindow)
            f();
    }
    // The window is destroyed once the running handler has returned.
    void closeCheckingWindow() override { m_host.unloadWindow(); }

private:
    QPointer<QListWidget> m_findings;
    JcRunHost& m_host;
    QSet<QString> m_explained;
};

// A line of the scheduling window's checks cut into its parts: a class line begins with the class's code
// and the class's name as stored or without its trailing blanks; any other line has no code.
Finding findingOfLine(const QString& line)
{
    bool digits = line.size() >= 4;
    for (int i = 0; i < 4 && digits; ++i)
        digits = line[i].isDigit();
    if (digits) {
        const int g = line.left(2).toInt(), c = line.mid(2, 2).toInt();
        for (const QString& name :
            { schedule::checks::storedClassName(g, c), schedule::checks::className(g, c) })
            if (!name.isEmpty() && line.mid(4).startsWith(name))
                return { line.left(4), name, line.mid(4 + name.size()) };
    }
    return { QString(), QString(), line };
}

} // namespace

CheckWeek JcRunPart::schedulingWeek() const
{
    // The scheduling window keeps its whole week while it shows the regular lessons only.
    CheckWeek week;
    const auto& storeOf = schedulingCheckHost().store;
    if (const schedule::TimetableStore* store = storeOf ? storeOf() : nullptr) {
        const schedule::SchedulingSession& s = store->session();
        week.lastWeekday = schedule::checks::wholeWeekLastWeekday(s);
        week.periods = schedule::checks::wholeDayPeriods(s);
        week.days = s.mWholeWeekDays > 0 ? s.mWholeWeekDays : week.lastWeekday - gFirstWeekday + 1;
    }
    return week;
}

bool JcRunPart::runSchedulingCheck(int item)
{
    const auto& storeOf = schedulingCheckHost().store;
    schedule::TimetableStore* store = storeOf ? storeOf() : nullptr;
    if (!store) {
        ShowInfo(QStringLiteral("　　这项检查要在“排课调课”模块按“检查”按钮后进行。"));
        return false;
    }
    JcCheckReport report(LstJcjg, mHost);
    QString nothingFound;
    QString found;
    if (isCheck(item, CheckId::SamePeriodCounts)) {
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
        const CheckWeek week = schedulingWeek();
        const std::vector<DoubleBooking> bookings
            = findDoubleBookings(week.lastWeekdayIn(gModel), week.periodsIn(gModel));
        for (const Finding& f : doubleBookingFindings(bookings))
            LstJcjg->addItem(f.line());
        report.leaveOut(mismatchLinesExplainedBy(bookings));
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

void JcRunPart::weeklyCountsFound()
{
    if (gOperationMode == u"检查班级")
        ShowInfo(QStringLiteral("　　出现了课表中各科节数和班级数据的设置不一致的班级。"
                                "如果希望清除这现象，请在“排课调课”模块删除有关班级的课表。"));
}

} // namespace check
