#pragma once
// The choice of teachers, grades, classes, courses, days and periods of the workload window as packed
// code lists, from what its controls hold.
#include <QString>
#include <QStringList>
#include <vector>

namespace workload {

struct ChoiceControls {
    // "选择教师": by code or name (LstJs in list order, "全部"), or by class and course.
    bool byClassAndCourse = false;
    bool allTeachers = true;
    std::vector<int> listedTeachers; // codes of LstJs in list order
    std::vector<bool> teacherChosen; // by list position
    // Scope of classes: "全校", "年级" or "班级".
    enum class Scope { School, Grades, Classes };
    Scope scope = Scope::School;
    std::vector<int> gradeItems; // grade codes of LstNj in list order
    std::vector<bool> gradeChosen;
    QStringList classCodes; // 4-digit codes of the chosen LstBj items, in list order
    bool allCourses = true;
    std::vector<bool> courseChosen; // by course code (list position)
    // "选择星期节次", 方式一.
    bool allWeek = true;
    std::vector<bool> dayChosen; // by list position (day - gFirstWeekday)
    bool allDay = true;
    bool halfDay[3] = { false, false, false }; // 上午, 下午, 晚上
    std::vector<bool> periodChosen; // by list position (period - 1)
};

// HBxxqjh, HBxjcjh: the chosen weekdays and periods of 方式一 (2-digit codes).
QString ChosenWeekdays(const ChoiceControls& c);
QString ChosenPeriods(const ChoiceControls& c);
// HBxnjjh: the chosen grades that have classes (2-digit codes); count receives their number.
QString ChosenGrades(const ChoiceControls& c, int& count);
// Grades taking part when points are computed: every grade with classes when teachers are chosen by code
// or name or under "全校", the chosen grades under "年级", the grades of the chosen classes under "班级".
QString GradesTakingPart(const ChoiceControls& c);
// Csbxkcjh: the chosen courses 1..gCourseCount - 1 (3-digit codes).
QString ChosenCourses(const ChoiceControls& c);
// The classes counted: the chosen ones under "班级", else every class of the chosen grades.
QString ChosenClasses(const ChoiceControls& c);
// Csbjxkjsjh: the teachers of the chosen courses in the classes, first appearance kept.
QString ClassCourseTeachers(const QString& courses, const QString& classes);
// HBxykjsjh: the chosen teachers (3-digit codes), in list order or by class and course.
QString ChosenTeachers(const ChoiceControls& c);

} // namespace workload
