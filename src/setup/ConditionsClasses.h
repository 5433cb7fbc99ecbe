#pragma once
// The classes of the conditions window's class grid without widgets: the checks of the class
// confirmation, its reports, the class model it writes, the rule default it adapts and the dates it
// derives, and the renumbering after a deleted class.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace setup {

// One class row of the grid: code ("0701"), grade name, class name, head teacher ("012" + name or
// empty), students (as typed or empty).
struct ClassRow {
    QString code;
    QString grade;
    QString name;
    QString headTeacher;
    QString students;
};

// The name two classes are compared by: grade name and class name without one final "班" and its
// trailing full-width blanks, trimmed.
QString comparedClassName(const ClassRow& row);
// One message per pair of rows with equal compared names (the second row's cells quoted as they are).
QStringList duplicateClassNameMessages(const std::vector<ClassRow>& rows);
// The codes of the pairs of classes sharing a head teacher: "0701和0702　…"; empty when none share.
QString sharedHeadTeacherList(const std::vector<ClassRow>& rows);
// What stops a confirmation: a grade whose first class is not "01", or an empty class name; empty when
// the rows may be stored.
QString classRowsError(const std::vector<ClassRow>& rows);
// The class model from the rows (checked by classRowsError): classes per grade, names, head teachers,
// students, the widest name, the highest grade and the head-teacher presence.
void storeClasses(const std::vector<ClassRow>& rows);

// The n of "全年级最多n班同时上" for the largest grade: about a class in four per period.
int sameTimeClassLimit(int maxClassesPerGrade, int periodsPerDay, int daysPerWeek);

// The term start and the school-year start texts ("2024/ 2/ 6", "2023/ 9/ 6") from the term start.
struct StartDates {
    QString term;
    QString schoolYear;
};
StartDates startDates(const QDate& termStart);

// The term start a new school's conditions begin with: 1 September of the school year that the scheduling
// file's folder or name gives ("…/2026～2027学年课表/…" gives 2026/9/1), else of the school year that holds
// the given day.
QDate defaultTermStart(const QString& filePath, const QDate& today);

// After deleting the class row at index removed (already taken out of rows), the later classes of its
// grade take the numbers that follow on without a gap.
void renumberAfterDeletion(std::vector<ClassRow>& rows, int removed, const QString& removedCode);

// The class-name decorations over the class-name cells. noted: a name that was too long to take the
// decoration (left as it was).
struct DecoratedNames {
    QStringList names;
    bool noted = false;
};
// Full-width brackets around names of at most 2 characters; off: every "（" and "）" removed.
DecoratedNames bracketClassNames(const QStringList& names, bool on);
// A final "班" on names of at most 3 characters without one; off: every "班" removed.
DecoratedNames banClassNames(const QStringList& names, bool on);
// One-digit class numbers "１".."９" as "０１".."０９" (also inside brackets); off: back to one digit.
DecoratedNames twoDigitClassNames(const QStringList& names, bool on);

// The class-number exchange of two classes of one grade. A packed class list (4 characters per class:
// grade, class) with every group naming one class turned into the other's code.
QString exchangedClassList(const QString& list, int grade, int classA, int classB);
// The class lists of every unified lesson of listed classes (kind "8") exchanged that way; the other
// kinds name grades or the whole school and keep their lists.
void exchangeUnifiedLessonClasses(int grade, int classA, int classB);

} // namespace setup
