#pragma once
// The substitution table ("临时代课表", item 2): the substituted lessons recorded in _Daik.txt that pass
// the date state and the record filter, with the absent teacher, the substitute, the courses, the room of
// the absent teacher's long-term lesson and the leave reason; as a box-drawn text table followed by the
// leave and substitution counts, as notices to the substitutes ("转换成临时代课通知"), or on a worksheet.
#include "changes/RecordFiles.h"
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableSource.h"

#include <QString>

namespace output {

// The sentence of a substitution notice to the substitute: who is absent (and why), when, and which lesson
// to give. The text form has the blanks of the printed notice, the worksheet form none; both name the
// course the substitute gives. One day when the record's start and end are equal, else the period with the
// lesson's weekday. `classLine` is the record's class line ("多班" for a unified lesson).
QString substitutionNoticeSentence(const Module1::ModelValues& m, const changes::ChangeRecord& record,
    const changes::RecordedLesson& lesson, const QString& classLine, bool worksheet);

// The counts under the table in the text: the single-teacher sentence when the table was queried for one
// teacher ("按原教师"/"按新教师") who has lessons, else the lists "请假节数" and "代课节数" over the range,
// four entries to a line; without a range end the line "　没有符合条件的临时代课记录". Appended to
// mOutputText, every line counted in mTableRowCount. The names and the range are those of m; the range's
// day count goes into the program's gDateRangeDays, which the dated timetables read.
void appendSubstitutionCounts(
    const Module1::ModelValues& m, PrintWindowState& s, PrintViewState& v, PrintWindow& w);

// Builds the table as the output method and ChkZhlsdktz say.
void CkLsdaik(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);

} // namespace output
