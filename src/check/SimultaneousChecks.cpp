/*
 * Finds the periods at which all selected teachers or rooms are busy, or all are free, and packs
 * them for display. The member codes are scanned into period lists, each weekday and period gets a
 * colour from those lists, and the cells that are not white are counted. That count decides the
 * outcome: with at least one common period the members are listed under a colour legend, otherwise
 * a text says that there is none.
 */
#include "check/SimultaneousChecks.h"

#include "check/CheckDef.h"
#include "check/CheckingSetup.h"

#include "core/Formatting.h"
#include "core/ModelValues.h"
#include "platform/VbString.h"
#include "schedule/CommonPeriods.h"

using Module1::ModelValues;
using Module1::NumberZeroPadded;

namespace check {

CheckRun runSimultaneousCheck(int item, const QString& memberCodes, const ModelValues& m)
{
    const CheckDef* def = checkDef(item);
    if (!def || def->group != CheckGroup::CommonPeriods)
        return {};
    const bool rooms = def->objects == CheckObjects::Rooms;
    const bool busyView
        = isCheck(item, CheckId::CommonBusyTeachers) || isCheck(item, CheckId::CommonBusyRooms);
    std::vector<int> members;
    // Codes have 3 digits: "005012" gives 5 and 12, and an incomplete tail is dropped. Codes
    // unknown to the model are kept and later listed with an empty name.
    for (int i = 0; i + 3 <= memberCodes.size(); i += 3)
        members.push_back(int(platform::Val(memberCodes.mid(i, 3))));

    const schedule::CommonPeriodLists lists
        = schedule::ScanCommonPeriods(members, rooms, busyView, m.gFirstWeekday, m.gLastWeekday);
    CheckRun run;
    run.built = true;
    CheckRun::CommonPeriods common;
    common.notCommon = lists.notCommon;
    common.blocked = lists.blocked;
    // Every cell of the picker is painted; the counter loses one for every white cell.
    const bool rowsAreDays = m.gTimetableOrientation == 1;
    // The larger of the two day counts is taken so that the grid has a cell for every weekday
    // walked below; 5 days a week with weekdays 1 to 6 gives 6.
    const int dayCount = std::max(m.gDaysPerWeek, m.gLastWeekday - m.gFirstWeekday + 1);
    const int rowCount = rowsAreDays ? dayCount : m.gPeriodsPerDay;
    const int colCount = rowsAreDays ? m.gPeriodsPerDay : dayCount;
    // Negative sizes are raised to 0 because size_t would turn them into huge ones. Cells the loop
    // does not reach stay white and leave the counter alone.
    common.cellColours.assign(size_t(std::max(rowCount, 0)),
        std::vector<int>(size_t(std::max(colCount, 0)), schedule::kCommonWhite));
    common.count = m.gPeriodsPerDay * m.gDaysPerWeek;
    for (int k = m.gFirstWeekday; k <= m.gLastWeekday; ++k)
        for (int j = 1; j <= m.gPeriodsPerDay; ++j) {
            const int colour = schedule::CommonPeriodBackColour(lists, k, j);
            const PickerCell cell = pickerCellOf(m, k, j);
            // Picker rows and columns count from 1, the vectors from 0.
            common.cellColours[size_t(cell.row - 1)][size_t(cell.col - 1)] = colour;
            if (colour == schedule::kCommonWhite)
                --common.count;
        }
    // Taken before common is moved into the run.
    const int count = common.count;
    run.common = std::move(common);

    if (count >= 1) {
        for (int code : members) {
            QString name;
            if (rooms)
                name = m.gRoomNames.inBounds({ code }) ? m.gRoomNames(code) : QString();
            else
                name = m.gTeacherNames.inBounds({ 0, code }) ? m.gTeacherNames(0, code) : QString();
            run.findings.push_back({ NumberZeroPadded(3, code), name, {} });
        }
        static const char16_t* const withCommon[] = {
            u"　　被选中的教师在左下方课表中红色的节次都有课，橙色的节次全部教师有活动或部分教师有课另部分教"
            u"师有活动。",
            u"　　被选中的教师在左下方课表中红色的节次都无课无活动，橙色的节次都无课，但全部或部分教师有活动"
            u"。",
            u"　　被选中教室在课表中红色的节次都有课,在课表中橙色的节次都有活动。",
            u"　　被选中教室在课表中红色的节次都无课,橙色的节次都无活动。",
        };
        // The texts serve items 14 to 17 in the order teachers busy, teachers free, rooms busy,
        // rooms free. The items of the group must keep these positions, or the index leaves the
        // array.
        run.summary = QString::fromUtf16(withCommon[item - 14]);
        if (!rooms)
            run.hint = QStringLiteral("选择上框中某教师则显示该教师课表");
        return run;
    }
    // No common period: the room checks hide the results with their text first; LblTs then says so.
    if (rooms) {
        run.nothingFound = true;
        run.nothingFoundText
            = busyView ? QStringLiteral("同时有课的教室。") : QStringLiteral("同时无课的教室。");
    }
    run.summary = QStringLiteral("　　被选中") + (rooms ? QStringLiteral("教室") : QStringLiteral("教师"))
        + (busyView ? QStringLiteral("没有同时有课的节次。") : QStringLiteral("没有同时无课的节次。"));
    return run;
}

} // namespace check
