#pragma once
// The course-rule lists of the conditions window without widgets: what refuses an add by its n and the
// size of the list, whether a list names a course already, and the item an "all courses" add makes.
#include <QString>
#include <QStringList>

namespace setup {

// A refusal of an add: the message, whether it is a warning (else information), and whether the list
// is still mirrored into the model and the conditions marked as edited.
struct RuleAddRefusal {
    QString text;
    bool warning = true;
    bool mirrors = false;
    bool refused() const { return !text.isEmpty(); }
};
// The checks of an add to rule list type (1..8, captioned caption) that depend on n and the list's
// size only: 20 items in lists 5 and 6; n above the day's periods (1..4), the largest grade (5) or the
// school (6); n below 2 (2..4).
RuleAddRefusal ruleAddRefusal(int type, const QString& caption, int n, int listCount);

// True when an item of a single-course list names the course (filling blanks ignored).
bool ruleListNamesCourse(const QStringList& items, const QString& courseName);

// The item an add with "全部课程" makes: the name filled to nine characters, a blank and n as chosen.
QString allCoursesRuleItem(const QString& courseName, const QString& nText);

// The grade number of a no-consecutive-grade item ("无" gives 0).
int noConsecutiveGradeOf(const QString& item);

} // namespace setup
