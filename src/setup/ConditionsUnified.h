#pragma once
// Page ⑦ of the conditions window without widgets: unified lessons as the page builds them from its
// choices and as gUnifiedLessons holds them, their addition, replacement and removal with the tallies
// counted anew, the state of each period on the page's grid, and the save that brings the timetable file
// in line with the unified lessons after they changed.
#include "setup/ConditionsBlocks.h"

#include <QList>
#include <QString>
#include <utility>
#include <vector>

namespace setup {

struct ClassCode {
    int grade = 0;
    int cls = 0;
    friend bool operator==(const ClassCode&, const ClassCode&) = default;
};

// What page ⑦ holds for one unified lesson.
struct UnifiedLessonChoice {
    bool wholeSchool = false; // "全校"
    QList<int> grades; // grade codes (a grade lesson)
    std::vector<ClassCode> classes; // classes (a class lesson), used when no grade is chosen
    bool headTeachers = false; // each class's head teacher teaches it
    QList<int> teachers; // the chosen teachers; 0 is "无" (no teacher)
    int course = -1; // -1 none chosen
    QList<int> rooms;
    std::vector<DayPeriod> periods;
};

// A unified lesson as gUnifiedLessons (columns 1-6) and gUnifiedLessonScopes hold it.
struct UnifiedLesson {
    QString kind; // "5" whole school of the head teachers, "6" whole school, "7" grades, "8" classes
    QString classes; // "0000", or packed grade-and-class codes
    QString periods; // packed day-period codes
    QString course; // 3 digits
    QString teachers; // packed 3-digit codes, "班主任" or "000"
    QString room; // packed 3-digit codes or "000"
    QString scope; // "0000", grade codes each followed by "00", or the class codes
};
UnifiedLesson unifiedLessonOf(const UnifiedLessonChoice& choice);
// The choice that shows unified lesson i.
UnifiedLessonChoice unifiedLessonChoiceOf(int i);

// A scope is chosen: the whole school, grades or classes.
bool unifiedScopeChosen(const UnifiedLessonChoice& choice);
// Page ⑦'s confirm button: always in "删除"; in "添加" and "修改" when a scope, a teacher (or the head
// teachers), a course and at least one period are chosen; never in "查询".
bool unifiedLessonConfirmable(const QString& mode, const UnifiedLessonChoice& choice);

// The classes a choice concerns, in grade and class order.
std::vector<ClassCode> classesOfChoice(const UnifiedLessonChoice& choice);

// A period of page ⑦'s grid for the lesson being chosen: Taken where a class of its scope or one of its
// teachers is already held by another unified lesson, or a teacher by a do-not-schedule entry (such a
// period cannot be marked); Avoided where the course should not be placed; Free otherwise. exceptLesson
// is the lesson being modified (0 none).
enum class UnifiedCellState { Free, Avoided, Taken };
UnifiedCellState unifiedCellState(const UnifiedLessonChoice& choice, int exceptLesson, int day, int period);

// gUnifiedLessons, gUnifiedLessonScopes and gUnifiedLessonCount: a lesson added at the end, lesson i
// replaced, lesson i removed (the later lessons move up one place and take the lower numbers). Each
// counts the teachers' and rooms' unified periods anew and keeps every teacher's course-and-grade items
// of unified lessons once.
void addUnifiedLesson(const UnifiedLesson& lesson);
void replaceUnifiedLesson(int i, const UnifiedLesson& lesson);
void removeUnifiedLesson(int i);

// The lesson-number list item of lesson i: i right-aligned in three places, the course's short name.
QString unifiedLessonListItem(int i);

// Unified lessons changed since the conditions file was last saved.
void markUnifiedLessonsChanged();
bool unifiedLessonsChanged();
void forgetUnifiedLessonsChanged();

// Saves the conditions file (SaveConditionsFile). After unified lessons changed and while a timetable
// file exists, the timetable file is rewritten with them first: read, copied to the dated backups, every
// unified lesson taken out of the class timetables and the unified lessons placed anew, the teacher and
// room timetables rebuilt from the class timetables, written. When either file cannot be written, both
// files keep their old content and the timetables in memory are as they were. True when the conditions
// file was written.
bool saveConditionsAndTimetable();

} // namespace setup
