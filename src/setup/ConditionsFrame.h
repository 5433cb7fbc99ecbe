#pragma once
// The conditions window's frame without widgets: the warnings of closing and of the page switch, the
// page-③ default items, the bell times as page ④ shows them, and the rule and teacher lists written
// into the model as the pages hold them.
#include <QString>
#include <QStringList>

namespace setup {

// The closing's warning about courses with too many periods to avoid in the regular day ("" when no
// course has): an ordinary course from half the regular periods on, 自习 and the other study and
// activity courses only when every regular period is avoided.
QString avoidPeriodWarning();

// The information of the page switch about one do-not-schedule entry that blocks more than 40 % of the
// teachers at once ("" when it does not, or there are no teachers).
QString crowdedBlockEntryText(int entry);

// The room-load text of tip 29 for unified lessons ("" when no room is at or near the periods of the
// cycle).
QString roomLoadTipText();

// True when the teachers' daily maximum is below half the periods per day (tip 20).
bool dailyLimitTooSmall(int limit, int periodsPerDay);

// The usual lesson length in minutes by school type: 50 for colleges, 40 for primary schools, 45 else.
QString defaultLessonLength(int schoolType);

// A stored bell time as page ④ shows it: "8" "08:00", "11" "11:00", "8:15" "8:15"; the hour it names.
struct BellTime {
    QString text;
    int hour = 0;
};
BellTime normalisedBellTime(const QString& stored);

// The rule model of type t (1..8) made equal to the list items: count, names and n (types 1-6) or pair
// texts and codes (types 7, 8).
void mirrorRuleList(int type, const QStringList& items);

// Teacher list m (1..4) of page ⑤ into the model: count and members from the items' codes.
void mirrorTeacherList(int list, const QStringList& items);

// The default items of page ③'s lists 5 and 6 for the school in memory (laboratory, special-room and
// sports courses with their n).
QStringList defaultSameGradeItems();
QStringList defaultSameTimeItems();

// The seven questions and answers of the window, lines joined by CR LF.
QString questionsAndAnswersText();

} // namespace setup
