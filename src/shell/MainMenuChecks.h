#pragma once
// The checks a main-menu command makes before it opens its window: an open scheduling file, teachers
// (read from the teacher-name file when none are loaded) and whole-school conditions with classes.
// A check that fails has shown its refusal; the command then changes nothing.
#include <QString>
#include <functional>

namespace shell {

// What a command that would open a window on the open file's data says while the model holds a merged
// timetable (gMergedTimetable): the merged tables are only viewed, printed and exported.
inline const QString kMergedTimetableEntryRefusal = QStringLiteral(
    "　　合并后的课表只能查看、打印和导出，不能进行这一步操作！如果需要继续编辑排课文件，请退出"
    "《Kelvora》，重新运行。");

// What the calendar entries (校历, 行事历, 进度表, 年历) say while the model holds a merged timetable: the
// table would be built in the print-and-export window that shows the merged timetable, and its opening
// reads the school's week from the conditions file over the merged week.
QString mergedTimetableCalendarRefusal(const QString& table);
// What the workload entry says then: the merged timetable's days, periods and unified lessons are no
// longer the open file's, and the workload would be counted from them.
inline const QString kMergedTimetableWorkloadRefusal = QStringLiteral(
    "　　合并后的课表的天数、节数和统一课已经不是本排课文件的，按它统计的工作量和津贴与本排课文件的课表不符，"
    "所以不能统计工作量和津贴！如果需要统计，请退出《Kelvora》，重新运行。");

// gFileBaseName is set, else the information "请先新建或打开排课文件！"; and the model holds no merged
// timetable, else the information kMergedTimetableEntryRefusal.
bool fileCheck();
// Teachers are loaded: with none, the teacher-name file is read once; still none (or fewer) refuses with
// the warning.
bool teacherCheck(const QString& refusal);
// The conditions are loaded: when gConditionsLoaded is 0 the conditions are read through
// loadConditions (when given); then they count as loaded (gConditionsLoaded 1) while the school has a
// full name and classes, else gConditionsLoaded is 0 and the warning refuses.
bool conditionsCheck(const QString& refusal, const std::function<void()>& loadConditions);

} // namespace shell
