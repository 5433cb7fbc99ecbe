// The exchange of two lessons of a class in the swap state: the record of a temporary swap, the swap, its
// notices, the teacher grids to name and the undo entry.
#include "adjust/KbSwapExchange.h"

#include "changes/ChangeNotices.h"
#include "changes/RecordFiles.h"
#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/ChecksSupport.h"
#include "schedule/SwapEngine.h"
#include "schedule/TimetableStore.h"

#include <algorithm>
#include <utility>

using namespace Module1;

namespace adjust {

ShownLesson ShownLessonAt(int grade, int cls, int d, int p)
{
    ShownLesson l;
    if (gClassTimetable.inBounds({ gTimetableLayer, d, p, grade, cls }))
        DecodeClassCell(grade, cls, d, p, l.course, l.teacher, l.room, l.kind);
    return l;
}

namespace {

// The choice of the first cell dropped; the window draws the class grid without colours.
void dropChoice(schedule::SchedulingSession& s, SwapOutcome& out)
{
    s.mSwapDay1 = s.mSwapPeriod1 = 0;
    s.mSwapDay2 = s.mSwapPeriod2 = 0;
    out.choiceDropped = true;
}

// On the temporary layer: the dates checked and the record written before the exchange; false when the
// swap is not made (the first cell is then dropped unless the user only declined a question).
bool recordTemporarySwap(schedule::SchedulingSession& s, int grade, int cls, SwapOutcome& out)
{
    if (gRangeStartDate > gRangeEndDate) {
        ShowError(QStringLiteral("开始日期不可在结束日期之后！"));
        return false;
    }
    if (gRangeStartDate == gRangeEndDate
        && !AskYesNo(QStringLiteral("临时调课的开始日期和结束日期已经确定了吗？")))
        return false;
    if (s.mSwapDay1 > s.mSwapDay2) {
        std::swap(s.mSwapDay1, s.mSwapDay2);
        std::swap(s.mSwapPeriod1, s.mSwapPeriod2);
        std::swap(s.mJointTeacher1, s.mJointTeacher2);
    }
    // The notices name a date for each swapped weekday: a weekday the range does not hold is refused
    // before anything is written.
    if (!changes::SwapWeekdaysInChosenRange(s.mSwapDay1, s.mSwapDay2)) {
        ShowInfo(QStringLiteral("　　所选临时调课的星期不在日历框选择的日期范围内，不能调课。"));
        dropChoice(s, out);
        return false;
    }
    const ShownLesson first = ShownLessonAt(grade, cls, s.mSwapDay1, s.mSwapPeriod1);
    const ShownLesson second = ShownLessonAt(grade, cls, s.mSwapDay2, s.mSwapPeriod2);
    s.mSwapTeacher1 = first.teacher;
    s.mSwapRoom1 = first.room;
    s.mSwapTeacher2 = second.teacher;
    s.mSwapRoom2 = second.room;
    out.recordHint = QStringLiteral("　　") + gRangeStartDate + QStringLiteral("至") + gRangeEndDate
        + DayPeriodText(s.mSwapDay1, s.mSwapPeriod1) + schedule::checks::teacherName(first.teacher)
        + QStringLiteral("(") + NumberZeroPadded(3, first.teacher) + QStringLiteral(")的")
        + schedule::checks::courseName(first.course) + QStringLiteral("和")
        + DayPeriodText(s.mSwapDay2, s.mSwapPeriod2) + schedule::checks::teacherName(second.teacher)
        + QStringLiteral("(") + NumberZeroPadded(3, second.teacher) + QStringLiteral(")的")
        + schedule::checks::courseName(second.course) + QStringLiteral("临时对调");

    changes::CurrentChange& change = s.mCurrentChange;
    change = {};
    change.changeDay1 = s.mSwapDay1;
    change.changePeriod1 = s.mSwapPeriod1;
    change.changeDay2 = s.mSwapDay2;
    change.changePeriod2 = s.mSwapPeriod2;
    change.changeTeacher1 = first.teacher;
    change.changeCourse1 = first.course;
    change.changeRoom1 = first.room;
    change.changeTeacher2 = second.teacher;
    change.changeCourse2 = second.course;
    change.changeRoom2 = second.room;
    change.changePartner1 = s.mJointTeacher1;
    change.changePartner2 = s.mJointTeacher2;
    // The record is what the temporary layer is rebuilt from: without it the swap is not made (the writer
    // has said why).
    if (!changes::AppendTempChangeRecord(change, grade, cls, changes::TempChangeKind::Swap).ok()) {
        dropChoice(s, out);
        return false;
    }
    return true;
}

// After a temporary swap: asks whether to print its notices and composes them.
void offerSwapNotices(const schedule::SchedulingSession& s, int grade, int cls, SwapOutcome& out)
{
    // The swap is recorded and made; its notices can be printed now or later from the record table.
    if (!AskYesNo(QStringLiteral("　　已经保存临时调课纪录。打印临时调课通知吗？如果打印，请准备好打印机。")
            + QStringLiteral("\r\n")
            + QStringLiteral("　　可以用自带的打印功能打印，如果希望预览和自动分页，请导出到Excel再打印。")
            + QStringLiteral("\r\n")
            + QStringLiteral(
                "　　如果现在不打印，请按“否”。以后打印时，请在“打印导出”模块选择“项目”为“临时调课表”。")))
        return;
    // A refusal has told the user why; the swap stays made and the click goes on without the notices.
    if (changes::Lsdktzjsz(s.mCurrentChange, s.mSwapTeacher1, s.mSwapTeacher2, grade, cls) == 1)
        return;
    gPrintRequest = 17;
    gSavedOperationMode = gOperationMode;
    out.printNotices = true;
    out.noticesCaption = platform::TrimRight(gSchoolShortName) + QStringLiteral("  打印临时调课通知");
}

// The swap entered first in the undo list (ten entries at most) and taken back by the menu's undo.
void recordForUndo(schedule::SchedulingSession& s, SwapOutcome& out)
{
    s.mSwapUndoCount = std::min(10, s.mSwapUndoCount + 1);
    for (int e = s.mSwapUndoCount; e >= 2; --e)
        s.mSwapRecords[size_t(e)] = s.mSwapRecords[size_t(e - 1)];
    s.mSwapRecords[1] = { s.mSwapDay1, s.mSwapPeriod1, s.mSwapDay2, s.mSwapPeriod2 };
    // The menu's undo takes back the swap just made.
    s.mSwapUndoPosition = 1;
    out.undoEntryAdded = true;
    out.undoEntry = s.mSwapRecords[1];
}

} // namespace

SwapOutcome ExchangeLessons(
    schedule::TimetableStore& store, schedule::SchedulingSession& s, const SwapRequest& request)
{
    SwapOutcome out;
    const int grade = request.grade, cls = request.cls;
    s.mSwapDay1 = request.first.day;
    s.mSwapPeriod1 = request.first.period;
    s.mSwapDay2 = request.second.day;
    s.mSwapPeriod2 = request.second.period;
    const int course1 = ShownLessonAt(grade, cls, s.mSwapDay1, s.mSwapPeriod1).course;
    const int course2 = ShownLessonAt(grade, cls, s.mSwapDay2, s.mSwapPeriod2).course;
    s.mJointTeacher1 = schedule::TimetableStore::jointTeacher(grade, cls, course1);
    s.mJointTeacher2 = schedule::TimetableStore::jointTeacher(grade, cls, course2);
    schedule::SwapEngine engine(store);
    if (!request.temporaryLayer) {
        engine.Dk(grade, cls, s.mSwapDay1, s.mSwapPeriod1, s.mSwapDay2, s.mSwapPeriod2, s.mJointTeacher1,
            s.mJointTeacher2);
        out.doneHint = QStringLiteral(
            "　　已完成本次调课。按“撤调”按钮可以撤消本次调课。可以再选需调课继续调课，或按“退"
            "调”按钮（也可以在“班级”框单击某班级），退出调课状态。");
    } else {
        if (!recordTemporarySwap(s, grade, cls, out))
            return out;
        engine.Dk(grade, cls, s.mSwapDay1, s.mSwapPeriod1, s.mSwapDay2, s.mSwapPeriod2, s.mJointTeacher1,
            s.mJointTeacher2);
        out.closeCalendar = true;
        offerSwapNotices(s, grade, cls, out);
        out.doneHint = QStringLiteral(
            "　　已完成本次调课。按“撤调”按钮可以撤消本次调课。可以再选需调课，继续调课（如果需要"
            "更改日期范围，请单击“期限”框的“临时”），或按“退调”按钮（也可以在“班级”框单"
            "击某班级），退出调课状态。");
    }
    out.made = true;
    out.teacher1 = s.mSwapTeacher1;
    out.teacher2 = s.mSwapTeacher2;
    out.titleMarks.assign(request.gridTeachers.size(), SwapTitleMark::Plain);
    for (std::size_t i = 1; i < request.gridTeachers.size(); ++i) {
        const int code = request.gridTeachers[i];
        out.titleMarks[i] = code == out.teacher1 ? SwapTitleMark::FirstTeacher
            : code == out.teacher2               ? SwapTitleMark::SecondTeacher
                                                 : SwapTitleMark::Plain;
    }
    if (s.mResolvingConflicts == 0)
        recordForUndo(s, out);

    s.mSwapDay1 = s.mSwapPeriod1 = 0;
    ++s.mConflictSwapCount;
    s.mConflictCells.remove(0, 4);
    return out;
}

} // namespace adjust
