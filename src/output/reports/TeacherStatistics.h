#pragma once
// The two lesson statistics of the teacher overview: how many lessons each chosen teacher has on each day
// of the cycle and in the whole cycle ("各天有课节数统计表"), and on how many days of the cycle each teacher
// has a lesson in each chosen period ("各节有课天数统计表"); as text tables or worksheets. The counts are
// kept in the view state's tables; no timetable is written.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableSource.h"

#include <QString>

namespace Module1 {
struct ModelValues;
} // namespace Module1

namespace output {

// Whether a teacher timetable cell counts as a lesson: its leading number is above 9 (an empty cell and
// the one-digit block codes never count, a lesson with marks after its digits counts once).
bool statisticsCellIsLesson(const QString& cell);

// The lessons of every teacher 1 … teacher count of the model on every day of the cycle on the timetable
// layer in use, and their total in day slot 16 of mDayLessonCounts.
void countDayLessons(const Module1::ModelValues& m, PrintViewState& v);
// The days of the cycle on which every teacher has a lesson in every period of the day, in
// mPeriodDayCounts (teacher, period).
void countPeriodDays(const Module1::ModelValues& m, PrintViewState& v);

// Builds "各天有课节数统计表": the selection check, the options it needs ("全周", "全天", "横") set as a user
// would set them, with their messages, the counts and the table.
void Xsgtykjstj(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);
// Builds "各节有课天数统计表" over the chosen periods: the selection check, "全周" and "横" set as a user
// would set them, with their messages, the counts and the table.
void Xsgjyktstj(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);

} // namespace output
