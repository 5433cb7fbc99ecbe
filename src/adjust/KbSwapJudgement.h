#pragma once
// The judgement of one candidate cell in the swap state: may its lesson and the chosen lesson change places,
// and how good is the exchange? The swap engine's feasibility check decides what is impossible; the softer
// rules of the timetable (teacher blocks, course pairs, daily loads, consecutive-lesson rules, repeated
// courses, double periods) make an exchange better not or preferred.
#include <QString>

namespace schedule {
class SwapEngine;
}

namespace adjust {

// Levels of a candidate, as the swap state colours them.
enum SwapLevel {
    Impossible = 0, // red
    Possible = 1, // yellow
    Preferred = 2, // green
    BetterNot = 3, // orange
};

// The chosen lesson A and the candidate B of one class: weekday, period, course (0 free or the empty
// lesson), teacher (0 none, above 998 a unified lesson) and room.
struct SwapCell {
    int day = 0;
    int period = 0;
    int course = 0;
    int teacher = 0;
    int room = 0;
};

struct SwapCandidate {
    int grade = 0;
    int cls = 0;
    int layer = 1; // the layer being edited: 1 long-term, 2 temporary
    SwapCell chosen;
    SwapCell candidate;
    QString mustMoveList; // the lessons the scheduler left to be moved (4-digit weekday and period codes)
};

struct SwapJudgement {
    int level = Possible;
    // For the levels impossible and better not: the level digit followed by the reason shown to the user.
    QString reason;
    // The candidate passed the range, feasibility, pair and temporary-change tests.
    bool placeable = false;
};

// Judges one candidate. Sets the session's swap cells (mSwapDay1..mSwapRoom2) from the two cells for the
// feasibility check, which also leaves the joint-teaching teachers in mJointTeacher1/2 and, on a refusal,
// its reason in mSwapReasons; copies the class's week into mSwapPreviewWeek only for a candidate that
// reaches the double-period test. Changes no timetable.
SwapJudgement JudgeSwapCandidate(schedule::SwapEngine& engine, const SwapCandidate& c);

} // namespace adjust
