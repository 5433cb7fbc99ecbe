/*
 * Builds packed-string lookups of which teachers take which course, per grade and per class, and
 * answers queries from them. RebuildClassIndexes empties the lookups, appends codes from the class
 * rows, the joint-teaching records and the unified lessons, in that order, and then removes
 * repeats. ClassCourseTeacherCodes only reads the finished per-class lookup, so changes to those
 * three sources show in its answers only after another rebuild. Entries have a fixed width without
 * separators: three characters for a teacher, six for a teacher with a course.
 */
#include "core/ClassIndexes.h"

#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"

namespace Module1 {

using platform::Code;
using platform::Mid;

namespace {

bool gradeHasClasses(int g)
{
    // The range test comes first, so that a grade code outside the table is never used as an
    // index.
    return g >= 1 && g <= kMaxGradeCode && gClassesPerGrade[g] > 0;
}

// The teacher codes a unified lesson gives to one class: its teacher field, or the class's head teacher.
QString unifiedTeachersFor(const QString& field, int g, int c)
{
    return field == QStringLiteral("班主任") ? Code(gHeadTeacher(g, c), 3) : field;
}

} // namespace

void RebuildClassIndexes()
{
    for (int g = gFirstGrade; g <= gLastGrade; ++g) {
        // Grade lists are emptied even for a grade without classes, since this comes before the
        // skip below.
        for (int k = 1; k <= gCourseCount; ++k)
            gGradeCourseTeachers(g, k).clear();
        if (!gradeHasClasses(g))
            continue;
        for (int c = 1; c <= gClassesPerGrade[g]; ++c) {
            gClassTeacherCourseIndex(g, c).clear();
            for (int k = 0; k <= gCourseCount; ++k)
                gClassCourseTeacherIndex(g, c, k).clear();
        }
    }

    // Appends one assignment to all three lookups, repeats included. Teacher 12 with course 5 adds
    // "012" to the two course lists and "012005" to the class's own list.
    auto addTeacher = [](int g, int c, int course, int teacher) {
        const QString t = Code(teacher, 3);
        gGradeCourseTeachers(g, course) += t;
        gClassCourseTeacherIndex(g, c, course) += t;
        gClassTeacherCourseIndex(g, c) += t + Code(course, 3);
    };

    for (int g = gFirstGrade; g <= gLastGrade; ++g) {
        if (!gradeHasClasses(g))
            continue;
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            for (int r = 1; r <= gClassCourseCount(g, c); ++r) {
                const int course = gClassCourseData(r, 1, g, c);
                const int teacher = gClassCourseData(r, 2, g, c);
                // A row lacking a course or a teacher code (0) adds nothing, which keeps "000" out
                // of the lists.
                if (course >= 1 && teacher >= 1)
                    addTeacher(g, c, course, teacher);
            }
    }

    // Joint records follow the class rows, and this order matters below: where a teacher has both
    // in one class, the course from the row is the one kept.
    for (int r = 1; r <= gJointTeachingCount; ++r)
        addTeacher(gJointTeaching(1, r), gJointTeaching(2, r), gJointTeaching(3, r), gJointTeaching(4, r));

    // Unified lessons feed the two course lists but not gClassTeacherCourseIndex, so a teacher
    // known only from such a lesson has no group there.
    for (int u = 1; u <= gUnifiedLessonCount; ++u) {
        const QString field = gUnifiedLessons(5, u);
        if (field == QStringLiteral("000"))
            continue;
        const int course = platform::ValInt(gUnifiedLessons(4, u));
        const bool headTeachers = field == QStringLiteral("班主任");
        const QString kind = gUnifiedLessons(1, u);
        // Kinds 5 and 6 apply to every class of every grade in range; other kinds carry their own
        // packed class list.
        if (kind == QStringLiteral("5") || kind == QStringLiteral("6")) {
            for (int g = gFirstGrade; g <= gLastGrade; ++g) {
                if (!gradeHasClasses(g))
                    continue;
                // The head-teacher field is a word rather than packed codes, so it must not enter
                // the grade list. The codes of the head teachers go into the class lists only.
                if (!headTeachers)
                    gGradeCourseTeachers(g, course) += field;
                for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                    gClassCourseTeacherIndex(g, c, course) += unifiedTeachersFor(field, g, c);
            }
        } else {
            const QString classes = gUnifiedLessons(2, u);
            // Each class takes four characters, grade then class: "0703" is grade 7, class 3. An
            // incomplete tail is ignored.
            for (int i = 0; i + 4 <= classes.size(); i += 4) {
                const int g = Mid(classes, i + 1, 2).toInt();
                const int c = Mid(classes, i + 3, 2).toInt();
                if (!headTeachers)
                    gGradeCourseTeachers(g, course) += field;
                if (gradeHasClasses(g))
                    gClassCourseTeacherIndex(g, c, course) += unifiedTeachersFor(field, g, c);
            }
        }
    }

    for (int g = gFirstGrade; g <= gLastGrade; ++g) {
        for (int k = 1; k <= gCourseCount; ++k) {
            QString& list = gGradeCourseTeachers(g, k);
            // A list of three characters or fewer holds at most one code and cannot repeat.
            if (list.size() > 3)
                RemoveDuplicatePackedCodes(list, 3);
        }
        if (!gradeHasClasses(g))
            continue;
        for (int c = 1; c <= gClassesPerGrade[g]; ++c) {
            // Keep each teacher's first group (with its course), in order.
            const QString groups = gClassTeacherCourseIndex(g, c);
            QString kept, seen;
            for (int i = 0; i + 6 <= groups.size(); i += 6) {
                const QString teacher = groups.mid(i, 3);
                bool repeat = false;
                for (int j = 0; j < seen.size(); j += 3)
                    if (seen.mid(j, 3) == teacher)
                        repeat = true;
                // Only the teacher part decides a repeat: "012003012005" becomes "012003",
                // dropping the second course.
                if (repeat)
                    continue;
                seen += teacher;
                kept += groups.mid(i, 6);
            }
            gClassTeacherCourseIndex(g, c) = kept;
        }
    }
}

QString ClassCourseTeacherCodes(const QString& courses, const QString& classes)
{
    return ClassCourseTeacherCodes(gModel, courses, classes);
}

// Collects the teachers of every pairing of the packed courses (three characters each) with the
// packed classes (four each), reading from the given model values.
QString ClassCourseTeacherCodes(const ModelValues& m, const QString& courses, const QString& classes)
{
    QString teachers;
    const QStringList classItems = PackedItems(classes, 4);
    for (const QString& course : PackedItems(courses, 3))
        for (const QString& cls : classItems) {
            const int g = cls.left(2).toInt(), k = cls.mid(2, 2).toInt(), code = course.toInt();
            // A pairing outside the lookup's bounds contributes no teachers instead of being read.
            if (m.gClassCourseTeacherIndex.inBounds({ g, k, code }))
                teachers += m.gClassCourseTeacherIndex(g, k, code);
        }
    // Needed even for a single pairing, because the rebuild leaves repeats in the per-class course
    // lists.
    RemoveDuplicatePackedCodes(teachers, 3);
    return teachers;
}

} // namespace Module1
