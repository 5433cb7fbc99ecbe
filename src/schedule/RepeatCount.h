#pragma once
// How same-day repeats of a course in a class are counted, by the scheduler's repeat pass and by the
// benchmarks that measure it alike: a run of consecutive lessons the course's rules ask for counts as one
// lesson.

namespace schedule {

// The runs of consecutive lessons that a course's rules ask for in a class of the grade: every lesson in
// runs of `length` (rule 4, or rule 3 in the top grade), or one run of `length` a week (rule 2, and 语文
// when "语文至少1次2节连排" is set); length 0 when the rules ask for none.
struct AskedRuns {
    int length = 0;
    bool everyLesson = false;
};
AskedRuns askedRunsOf(int course, int grade);

// The lessons of a week that count apart: a run the rules ask for counts as one.
int lessonUnits(int weekly, const AskedRuns& runs);

// What a run of `length` consecutive lessons of the course on one day counts: one per asked run when every
// lesson runs, the asked run as one lesson once a week (`onceUsed` keeps whether the week's one has been
// counted), else each lesson.
int dayRunUnits(int length, const AskedRuns& runs, bool& onceUsed);

} // namespace schedule
