#pragma once
// The temporary change table ("临时调课表", item 1): the lessons recorded in _Dk.txt that pass the date
// state and the record filter, as a box-drawn text table, as notices to the teachers who now give them
// ("转换成临时调课通知"), or on a worksheet as a table or as notice blocks.
#include "changes/RecordFiles.h"
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableSource.h"

#include <QString>

namespace output {

// The body of the notice of lesson `lesson` of a temporary-change record, in the school of m, addressed to
// its new teacher (without margin; ends with mLineEnd); the range of dates chosen for the timetables
// (gDateRangeDays) stays as it is. A record's range of more than 7 days or a two-week cycle gives the range
// wording; otherwise the dated wording names the lessons' dates within the record's first week. A record of
// one lesson (a forced change) says what the lesson becomes. `margin` begins the second line of the range
// wording.
QString tempChangeNoticeBody(const Module1::ModelValues& m, const changes::ChangeRecord& record, int lesson,
    const QString& margin, const QString& lineEnd);

// Builds the table as the output method and ChkZhlsdktz say; nothing listed gives the message
// "没有临时调课记录或临时调课记录已过期或该文件格式错误！" and leaves the preview as it was.
void CkLstk(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);

} // namespace output
