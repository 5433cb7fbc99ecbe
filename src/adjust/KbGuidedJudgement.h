#pragma once
// Guided placing by class ("人班"): whether the chosen course of the class may go into one period of its
// week. Four verdicts, painted as the cell's background: red (refused), orange (possible but better not),
// yellow (possible) and light blue (must: no other teacher of the class is free then). Red and orange carry
// the reason the grid click shows. Reads only the long-term layer of the class, teacher and room
// timetables, the unified lessons, the course rules and the session's same-period counts.
#include "schedule/SchedulingSession.h"

#include <QHash>
#include <QString>

namespace adjust {

namespace guided {
constexpr int Red = 0x0000FF;
constexpr int Orange = 0x80C0FF;
constexpr int Yellow = 0x00FFFF;
constexpr int LightBlue = 0xFFFF80;
} // namespace guided

enum class GuidedVerdict { Red, Orange, Yellow, Blue };

int GuidedVerdictColour(GuidedVerdict verdict);
// The per-cell mark a verdict leaves on the class grid (the grid click reads it, never the colour).
schedule::CellMark GuidedVerdictMark(GuidedVerdict verdict);

struct GuidedSubject {
    int grade = 0;
    int cls = 0;
    int course = 0;
    int teacher = 0; // the course's teacher in the class data, 0 none
    int room = 0; // its room, 0 none (not tested while rooms are not scheduled)
    // The lessons each course of the class still has to place, as the guided course list shows them; a
    // course the list does not hold is absent (a same-day pair with such a course is passed over).
    QHash<int, int> lessonsLeft;
};

struct GuidedJudgement {
    GuidedVerdict verdict = GuidedVerdict::Yellow;
    QString reason; // red and orange only
};

// The judgement of one period: unified lesson, busy teacher, joint-teaching teacher and room, an ordinary
// lesson in the class cell, blocked teachers, the same-period limits of rule types 5 and 6, the day pairs of
// types 7 and 8, whether another teacher of the class is free, and a remaining lesson in the class cell.
GuidedJudgement JudgeGuidedPeriod(
    const schedule::SchedulingSession& s, const GuidedSubject& x, int day, int period);

// A period that counts as a free place for the course: blue, or yellow with an empty class cell.
bool IsFreePlace(const GuidedJudgement& judgement, int grade, int cls, int day, int period);

// The information box after a blue period: why the course (or a course without teacher) must go there.
QString BluePeriodMessage(int course, bool withTeacher, int day, int period);

} // namespace adjust
