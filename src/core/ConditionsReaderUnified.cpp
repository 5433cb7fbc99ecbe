// The unified-lesson stretch of the conditions file: the lesson lines, the scopes of old files, the
// question of the new school year, the checks and repairs, and the per-teacher and per-room tallies.
#include "core/ConditionsReader.h"

#include "core/FileLimits.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/FieldReader.h"
#include "platform/VbString.h"

#include <algorithm>

namespace Module1 {

using platform::Left;
using platform::Mid;
using platform::ValInt;

namespace {

using namespace conditionsfile;

// Versions are held as the number times 100, so 16.8 is 1680. The test against it is a strict
// less-than, so a file of exactly 1680 already counts as one with coded scopes.
inline constexpr int kFirstVersionWithCodedScopes = 1680; // 16.8

int classesOfGrade(int grade)
{
    // A grade outside 1 to kMaxGradeCode counts as having no classes, which keeps the table index
    // in range for odd codes from the file. existingClasses then drops classes numbered 1 and up
    // in such a grade, and classesOfGrades adds nothing for it.
    return grade >= 1 && grade <= kMaxGradeCode ? gClassesPerGrade[grade] : 0;
}

// A teacher field that names teachers by their codes (not "none", the head teachers or everybody).
bool namesTeachers(const QString& field)
{
    // An empty field also gives true here. repairUnifiedTeachers relies on that: it finds no code
    // to test and turns the empty field into "000".
    return field != QStringLiteral("000") && field != kHeadTeachers && field != kAllTeachers;
}

QString lessonWord(int i)
{
    return QStringLiteral("第") + NumberText(i) + QStringLiteral("次统一课");
}

// Scopes of files before 16.8 name the grades of a grade lesson by their 2-character names.
QString gradeCodesFromNames(const QString& names)
{
    QString codes;
    // Names are taken two characters at a time, and a single character left at the end is ignored.
    // A name found at grade 7 becomes "0700": the grade in two digits, then "00" because a grade
    // lesson names no class.
    for (int pos = 0; pos + 2 <= names.size(); pos += 2) {
        int g = gFirstGrade;
        while (g <= gLastGrade && gGradeNames[g] != names.mid(pos, 2))
            ++g;
        codes += NumberZeroPadded(2, g) + QStringLiteral("00");
    }
    return codes;
}

// The classes of a class lesson that exist: codes whose class number lies above its grade's class count
// are dropped.
QString existingClasses(const QString& scope)
{
    QString kept;
    // The order of the codes is kept. With 10 classes in grade 7, "07100711" becomes "0710", since
    // 11 is above 10.
    for (const QString& code : PackedItems(scope, 4))
        if (ValInt(code.mid(2, 2)) <= classesOfGrade(ValInt(code.left(2))))
            kept += code;
    return kept;
}

// Every class of the grades of a grade lesson's scope, grade by grade.
QString classesOfGrades(const QString& scope)
{
    QString classes;
    for (const QString& code : PackedItems(scope, 4)) {
        const int g = ValInt(code.left(2));
        // With three classes in grade 7, "0700" becomes "070107020703". Only the first two digits
        // of each code are used, and a grade without classes adds nothing.
        for (int c = 1; c <= classesOfGrade(g); ++c)
            classes += NumberZeroPadded(2, g) + NumberZeroPadded(2, c);
    }
    return classes;
}

// The grade part of a teacher's item for a unified lesson: "18" the whole school, "19" several grades,
// "20" classes of several grades, else the one grade.
QString gradePartOf(const QString& kind, const QString& scope)
{
    // Comparing as text works because the kind is one digit, so "5" and "6" come before "7".
    if (kind < QStringLiteral("7"))
        return QStringLiteral("18");
    // A single code settles the grade for both remaining kinds: "0700" and "0703" both give "07".
    if (scope.size() / 4 == 1)
        return scope.left(2);
    if (kind == QStringLiteral("7"))
        return QStringLiteral("19");
    QString grades;
    for (const QString& code : PackedItems(scope, 4))
        grades += code.left(2);
    // Two classes of one grade give "0707", which shrinks to "07" and is returned as that grade.
    // Classes of grades 7 and 8 give "0708", four characters, and so fall under "20".
    RemoveDuplicatePackedCodes(grades, 2);
    return grades.size() == 2 ? grades : QStringLiteral("20");
}

} // namespace

ConditionsReader::Next ConditionsReader::readUnifiedLessons()
{
    m_in.readText(); // "'统一课次数："
    gUnifiedLessonCount = m_in.readCount(kMaxUnifiedLessons, "unified lessons", 6);
    // The label that describes the fields is in the file only when there is at least one lesson,
    // as the writer leaves it out at zero. Reading it here with no lessons would swallow the next
    // section's line.
    if (gUnifiedLessonCount < 1)
        return Next::Continue; // the tables and tallies of an earlier read stay
    m_in.readText(); // the label that describes the lesson fields
    // Columns used here: 1 kind, 2 the codes the lesson covers, 3 days and periods, 4 course, 5
    // teachers, 6 rooms. gUnifiedLessonScopes holds the scope in its short form beside column 2,
    // and the two must be changed together.
    gUnifiedLessons.redimPreserve({ { 1, 7 }, { 1, gUnifiedLessonCount } });
    gUnifiedLessonScopes.redimPreserve({ { 1, gUnifiedLessonCount } });
    gMaxUnifiedScopeText = 1;
    for (int i = 1; i <= gUnifiedLessonCount; ++i)
        readUnifiedLesson(i);

    // The question waits until all the lines are read, because deleting lessons shifts the later
    // ones down and lowers the count. The checks below then run on the lessons that remain, with
    // their new numbers.
    if (gUpgradeInProgress == 1 && m_gradeOrClassLessons)
        moveUnifiedLessonsToNextYear();

    for (int i = 1; i <= gUnifiedLessonCount; ++i)
        if (checkUnifiedLesson(i) == Next::Stop)
            return Next::Stop;
    // Deleting class lessons may have brought the count to zero. The tallies come last because
    // they use teacher and room codes as array indexes, so the repairs must have been made first.
    if (gUnifiedLessonCount >= 1)
        tallyUnifiedLessons();
    return Next::Continue;
}

void ConditionsReader::readUnifiedLesson(int i)
{
    // The fields are taken strictly in file order: kind, scope, days and periods, course,
    // teachers, rooms. The last two are read further down, after the questions about course and
    // kind, so no read may be moved across another.
    const QString kindRead = m_in.readText();
    const QString scopeRead = m_in.readText();
    gUnifiedLessons(3, i) = m_in.readText();
    const QString courseRead = m_in.readText();
    if (ValInt(kindRead) == 7 || ValInt(kindRead) == 8)
        m_gradeOrClassLessons = true;

    // Course codes run from 0 ("空课") to gCourseCount - 1.
    int course = ValInt(courseRead);
    if (course < 0 || course >= gCourseCount)
        course = askNumber(0, gCourseCount - 1, courseRead, [&](const QString& shown) {
            return QStringLiteral("　　第") + NumberText(i) + QStringLiteral("次统一课的课程代码") + shown
                + QStringLiteral("大于全校课程数") + NumberText(gCourseCount)
                + QStringLiteral("，需修改！请用半角数字输入第") + NumberText(i)
                + QStringLiteral("次统一课的课程代码（") + NumberText(0) + QStringLiteral("～")
                + NumberText(gCourseCount - 1) + QStringLiteral("，0表示“空课”）:");
        });
    // The code is stored in three digits because later checks compare it as text with "000", the
    // free period. Course 12 becomes "012".
    gUnifiedLessons(4, i) = NumberZeroPadded(3, course);

    // The kind is kept as its one digit, since it is compared as text.
    int kindValue = ValInt(kindRead);
    if (kindValue < 5 || kindValue > 8)
        kindValue = askNumber(5, 8, kindRead, [&](const QString& shown) {
            return QStringLiteral("　　第") + NumberText(i) + QStringLiteral("次统一课")
                + platform::TrimRight(gCourseNames[course]) + QStringLiteral("的类型") + shown
                + QStringLiteral(
                    "错误，需修改！如果是全校统一的“班会”，请改为“5”；如果是全校统一的其他课程，请改为“6”；"
                    "如果是年级统一课，请改为“7”；如果是多班统一课，请改为“8”。请用半角数字输入第")
                + NumberText(i) + QStringLiteral("次统一课的类型（5～8）：");
        });
    const QString kind = NumberText(kindValue);
    gUnifiedLessons(1, i) = kind;

    QString scope = scopeRead;
    // In old files a whole-school lesson gets the fixed scope "0000" and a grade lesson has its
    // names turned into codes. The scope of a class lesson is taken as it was read, in codes.
    if (gFileVersion < kFirstVersionWithCodedScopes) {
        if (kind < QStringLiteral("7"))
            scope = QStringLiteral("0000");
        else if (kind == QStringLiteral("7"))
            scope = gradeCodesFromNames(scopeRead);
    }
    // Class codes are filtered for files of all versions, before the scope is stored, so that the
    // short scope and column 2 start from the same list.
    if (kind == QStringLiteral("8"))
        scope = existingClasses(scope);
    gUnifiedLessonScopes[i] = scope;

    // Only a message: the lesson stays in the table and the read goes on. With no days and periods
    // it adds 0 to the tallies.
    if (gUnifiedLessons(3, i).isEmpty())
        ShowError(QStringLiteral("序号为") + NumberText(i)
            + QStringLiteral("的统一课没有设置星期节次，需要修改或删除该统一课!"));

    QString& teachers = gUnifiedLessons(5, i);
    teachers = m_in.readText();
    // One code alone may be zero, meaning no teacher. In a list of two or more, each zero is
    // reported, but the field is left as it was read.
    if (teachers.size() / 3 > 1)
        for (const QString& code : PackedItems(teachers, 3))
            if (ValInt(code) == 0)
                ShowError(QStringLiteral("第") + NumberText(i)
                    + QStringLiteral("个统一课的任课教师数大于1，但其中有一个是“无”，不合理！请修改。"));
    gUnifiedLessons(6, i) = m_in.readText();
    // Bring the two-digit form of "no room" to the three-digit one, which the room checks compare
    // with.
    if (gUnifiedLessons(6, i) == QStringLiteral("00"))
        gUnifiedLessons(6, i) = QStringLiteral("000");

    // Normally column 2 of a grade lesson lists its classes, while gUnifiedLessonScopes keeps
    // "0700". During an upgrade it stays in the short form, because moveUnifiedLessonsToNextYear
    // rewrites the grade digits code by code and copies the result into both places.
    gUnifiedLessons(2, i)
        = kind == QStringLiteral("7") && gUpgradeInProgress == 0 ? classesOfGrades(scope) : scope;

    // Only class lessons with a real course that is not a class meeting, and with teachers other
    // than none or the head teachers, can widen the text. The width starts at 1 and stops at 6: a
    // class list of 4 characters gives 4, one of 9 gives 6.
    if (kind == QStringLiteral("8") && course > 0 && !gCourseNames[course].contains(QStringLiteral("班会"))
        && teachers != QStringLiteral("000") && teachers != kHeadTeachers)
        gMaxUnifiedScopeText = std::min(std::max(gMaxUnifiedScopeText, int(ClassListText(scope).size())), 6);
}

// The upgrade to a new school year: grade and class lessons move on with their classes, or the class
// lessons are deleted.
void ConditionsReader::moveUnifiedLessonsToNextYear()
{
    // Yes moves the lessons and ends here. No leads to the second question, about deleting the
    // class lessons, and a second no leaves the lessons as they were read.
    if (AskYesNo(QStringLiteral("　　是否把年级统一课和班级统一课也升级（例如，把初一的统一课改为初二的统一课"
                                "，把初二的统一课改为初三"
                                "的统一课，把初三的统一课改为初一的统一课）？"))) {
        for (int i = 1; i <= gUnifiedLessonCount; ++i) {
            if (gUnifiedLessons(1, i) != QStringLiteral("7") && gUnifiedLessons(1, i) != QStringLiteral("8"))
                continue;
            QString moved;
            // Only the grade digits change and the class number is carried over: if grade 7 moves
            // on to 8, "0702" becomes "0802". Kinds 5 and 6 are passed over, as their scope names
            // no grade.
            for (const QString& code : PackedItems(gUnifiedLessons(2, i), 4))
                moved += NumberZeroPadded(2, NextSchoolYearGrade(ValInt(code.left(2)))) + code.mid(2, 2);
            gUnifiedLessons(2, i) = moved;
            gUnifiedLessonScopes[i] = moved;
        }
        return;
    }
    if (!AskYesNo(QStringLiteral("是否删除所有班级统一课？")))
        return;
    // Going from the last lesson to the first, a deletion only shifts lessons that were already
    // looked at, so none is skipped. Upwards, the lesson that moves into slot i would escape the
    // test.
    for (int i = gUnifiedLessonCount; i >= 1; --i) {
        if (gUnifiedLessons(1, i) != QStringLiteral("8"))
            continue;
        for (int j = i; j < gUnifiedLessonCount; ++j) {
            for (int col = 1; col <= 6; ++col)
                gUnifiedLessons(col, j) = gUnifiedLessons(col, j + 1);
            gUnifiedLessonScopes[j] = gUnifiedLessonScopes[j + 1];
        }
        // Once the later lessons have moved down, the last slot still holds a copy. It is emptied
        // before the count drops: with lessons 1 to 3 and 2 deleted, 3 moves to slot 2 and slot 3
        // is cleared.
        for (int col = 1; col <= 6; ++col)
            gUnifiedLessons(col, gUnifiedLessonCount).clear();
        gUnifiedLessonScopes[gUnifiedLessonCount].clear();
        --gUnifiedLessonCount;
    }
}

ConditionsReader::Next ConditionsReader::checkUnifiedLesson(int i)
{
    const QString lesson = lessonWord(i);
    // A reference, so the replacements below change the table itself.
    QString& dayPeriods = gUnifiedLessons(3, i);
    // Each meeting takes four digits, the day and then the period: "0103" is day 1, period 3.
    // Replacements are again two digits wide, so the later positions stay right.
    for (int pos = 0; pos + 4 <= dayPeriods.size(); pos += 4) {
        const int day = ValInt(dayPeriods.mid(pos, 2));
        if (day < gFirstWeekday || day > gLastWeekday) {
            const int fixed
                = askNumber(gFirstWeekday, gLastWeekday, NumberText(day), [&](const QString& shown) {
                      return QStringLiteral("　　") + lesson + QStringLiteral("的星期") + shown
                          + QStringLiteral("不在") + NumberText(gFirstWeekday) + QStringLiteral("和")
                          + NumberText(gLastWeekday) + QStringLiteral("间，需修改！请用半角数字输入第")
                          + NumberText(i) + QStringLiteral("次统一课的星期（") + NumberText(gFirstWeekday)
                          + QStringLiteral("～") + NumberText(gLastWeekday) + QStringLiteral("）:");
                  });
            dayPeriods.replace(pos, 2, NumberZeroPadded(2, fixed));
        }
        const int period = ValInt(dayPeriods.mid(pos + 2, 2));
        if (period < 1 || period > gPeriodsPerDay) {
            const int fixed = askNumber(1, gPeriodsPerDay, NumberText(period), [&](const QString& shown) {
                return QStringLiteral("　　") + lesson + QStringLiteral("的节次") + shown
                    + QStringLiteral("不在") + NumberText(1) + QStringLiteral("和")
                    + NumberText(gPeriodsPerDay) + QStringLiteral("间，需修改！请用半角数字输入第")
                    + NumberText(i) + QStringLiteral("次统一课的节次（") + NumberText(1)
                    + QStringLiteral("～") + NumberText(gPeriodsPerDay) + QStringLiteral("）:");
            });
            dayPeriods.replace(pos + 2, 2, NumberZeroPadded(2, fixed));
        }
    }

    const QString& teachers = gUnifiedLessons(5, i);
    if (namesTeachers(teachers) && gDeletedTeacherCode >= 1)
        for (const QString& code : PackedItems(teachers, 3))
            if (ValInt(code) == gDeletedTeacherCode) {
                ShowInfo(NumberText(gDeletedTeacherCode) + QStringLiteral("号教师")
                    + gTeacherNames(0, gDeletedTeacherCode)
                    + QStringLiteral("是“全校条件”模块的“⑤统一课”中的第") + NumberText(i)
                    + QStringLiteral("个统一课的教师，不能删除！"));
                // The deletion is cancelled; the read goes on with the file as it is, and the teachers of
                // the lessons before, passed over while it was pending, are checked now.
                gDeletedTeacherCode = 0;
                // Clearing the pending deletion first matters: from here on teacher codes are
                // compared with the teacher count again, for the earlier lessons in this loop, for
                // lesson i just below and for the lessons after it.
                for (int j = 1; j < i; ++j)
                    checkUnifiedTeachers(j);
                // One mention of the teacher is enough to cancel the deletion, so the remaining
                // codes need no look.
                break;
            }

    // While a deletion is pending the teacher codes are renumbered only at the end of the read, so they
    // are not checked against the lowered teacher count here.
    if (gDeletedTeacherCode == 0)
        checkUnifiedTeachers(i);
    repairUnifiedRooms(i);
    return Next::Continue;
}

void ConditionsReader::checkUnifiedTeachers(int i)
{
    // A free period that names a teacher gets a question instead of the range test. One that
    // already has "000" goes to the other branch, where repairUnifiedTeachers returns at once.
    if (gUnifiedLessons(4, i) == QStringLiteral("000") && gUnifiedLessons(5, i) != QStringLiteral("000")) {
        if (AskYesNo(QStringLiteral("　　") + lessonWord(i)
                + QStringLiteral("和自习不同，空课必须没有教师！把空课的教师改为“无”吗？")))
            gUnifiedLessons(5, i) = QStringLiteral("000");
    } else {
        repairUnifiedTeachers(i);
    }
}

void ConditionsReader::repairUnifiedTeachers(int i)
{
    QString& teachers = gUnifiedLessons(5, i);
    if (!namesTeachers(teachers))
        return;
    const QString lesson = lessonWord(i);
    const int count = gTeacherCount;
    // A field of a single code may be set to 0, which means no teacher. In a longer list the
    // replacement must be from 1 up, since "none" beside other teachers makes no sense.
    if (teachers.size() == 3) {
        const int t = ValInt(teachers);
        if (t < 0 || t > count)
            teachers = NumberZeroPadded(3, askNumber(0, count, NumberText(t), [&](const QString& shown) {
                return QStringLiteral("　　") + lesson + QStringLiteral("的教师代码") + shown
                    + QStringLiteral("不在") + NumberText(0) + QStringLiteral("和教师人数")
                    + NumberText(count) + QStringLiteral("间，需修改！请用半角数字输入第") + NumberText(i)
                    + QStringLiteral("次统一课的新的教师代码（0～") + NumberText(count)
                    + QStringLiteral("，0表示无教师）") + QStringLiteral(":");
            }));
        return;
    }
    int k = 1;
    // The step has no increment because each pass either moves on by three characters or shortens
    // the list by three, and both lead to the end.
    for (int pos = 0; pos + 3 <= teachers.size();) {
        const int t = ValInt(teachers.mid(pos, 3));
        if (t >= 0 && t <= count) {
            pos += 3, ++k;
            continue;
        }
        if (AskYesNo(QStringLiteral("　　") + lesson + QStringLiteral("的第") + NumberText(k)
                + QStringLiteral("位教师代码") + NumberText(t) + QStringLiteral("不在") + NumberText(1)
                + QStringLiteral("和教师人数") + NumberText(count)
                + QStringLiteral(
                    "间，需修改或删除！如果希望修改该教师代码，请按“是”；如果希望在此统一课教师中删"
                    "除该教师，请按“否”："))) {
            const int fixed = askNumber(1, count, NumberText(t), [&](const QString&) {
                return QStringLiteral("　　请用半角数字输入") + lesson + QStringLiteral("的第")
                    + NumberText(k) + QStringLiteral("位教师代码（1～") + NumberText(count)
                    + QStringLiteral("）：");
            });
            teachers.replace(pos, 3, NumberZeroPadded(3, fixed));
            pos += 3, ++k;
        } else {
            // The code that moves into its place is tested next, under the same position number.
            teachers.remove(pos, 3);
            ShowInfo(QStringLiteral("　　已删除") + lesson + QStringLiteral("的第") + NumberText(k)
                + QStringLiteral("位教师代码") + NumberText(t) + QStringLiteral("！"));
        }
    }
    // If each code was deleted, the field must still say "no teacher" in the form the other checks
    // compare with.
    if (teachers.isEmpty())
        teachers = QStringLiteral("000");
}

// Every room of a lesson is kept; a room code outside the rooms is replaced where it stands.
void ConditionsReader::repairUnifiedRooms(int i)
{
    QString& rooms = gUnifiedLessons(6, i);
    // Without rooms no code can be valid, so the field is set to "none" without asking, and an
    // empty field becomes "000" too.
    if (gRoomCount == 0) {
        if (rooms != QStringLiteral("000"))
            rooms = QStringLiteral("000");
        return;
    }
    const QString lesson = lessonWord(i);
    if (gUnifiedLessons(4, i) == QStringLiteral("000") && rooms != QStringLiteral("000")) {
        if (AskYesNo(QStringLiteral("　　") + lesson
                + QStringLiteral("和自习不同，空课必须没有教室！把空课的教室改为“无”吗？")))
            rooms = QStringLiteral("000");
        return;
    }
    for (int pos = 0; pos + 3 <= rooms.size(); pos += 3) {
        const int r = ValInt(rooms.mid(pos, 3));
        // Zero is accepted as "no room", also within a list. Other codes must lie from 1 to
        // gRoomCount.
        if (r >= 0 && r <= gRoomCount)
            continue;
        const int fixed = askNumber(0, gRoomCount, NumberText(r), [&](const QString& shown) {
            return QStringLiteral("　　") + lesson + QStringLiteral("的教室代码") + shown
                + QStringLiteral("不在") + NumberText(0) + QStringLiteral("和全校教室数")
                + NumberText(gRoomCount) + QStringLiteral("间，需修改！请用半角数字输入第") + NumberText(i)
                + QStringLiteral("次统一课的新的教室代码（0～") + NumberText(gRoomCount)
                + QStringLiteral("，0表示无教室）") + QStringLiteral(":");
        });
        rooms.replace(pos, 3, NumberZeroPadded(3, fixed));
    }
}

void ConditionsReader::tallyUnifiedLessons()
{
    // The member only passes on to the free function, which needs nothing from the reader and
    // works on the global tables alone.
    TallyUnifiedLessons();
}

QString UnifiedLessonCourseGradeItem(int i)
{
    const QString& teachers = gUnifiedLessons(5, i);
    if (teachers == kHeadTeachers || teachers == QStringLiteral("000"))
        return {};
    // The item is three digits of course and two of grade part: course 12 for grade 7 gives
    // "01207", for the whole school "01218". It needs the short scope: "0700" is one code and
    // gives "07", while the class list "070107020703" would look like several grades.
    return gUnifiedLessons(4, i) + gradePartOf(gUnifiedLessons(1, i), gUnifiedLessonScopes[i]);
}

void FollowClassCountsInUnifiedLessons()
{
    // The count may be larger than the table, for example before the table has been sized, so the
    // loop goes no further than both allow.
    const int n = std::min(gUnifiedLessonCount, gUnifiedLessons.empty() ? 0 : gUnifiedLessons.ubound(2));
    for (int i = 1; i <= n; ++i) {
        if (!gUnifiedLessonScopes.inBounds({ i }))
            break;
        const QString& kind = gUnifiedLessons(1, i);
        if (kind == QStringLiteral("8")) {
            // A class lesson's own list is the one the file keeps (an exchange of class numbers changes it).
            gUnifiedLessons(2, i) = existingClasses(gUnifiedLessons(2, i));
            // Here the scope follows column 2, the opposite of a grade lesson. A class lesson can
            // therefore only lose classes when a grade shrinks, and does not get them back when it
            // grows again.
            gUnifiedLessonScopes[i] = gUnifiedLessons(2, i);
        } else if (kind == QStringLiteral("7") && gUpgradeInProgress == 0) {
            // Rebuilt from the short scope each time, so the list can grow as well as shrink: with
            // a fourth class in grade 7, "0704" is added.
            gUnifiedLessons(2, i) = classesOfGrades(gUnifiedLessonScopes[i]);
        }
    }
}

void TallyUnifiedLessons()
{
    gTeacherUnifiedLessonCount.redimPreserve({ { 0, gTeacherArrayBound } });
    gRoomUnifiedLessonCount.redimPreserve({ { 0, gRoomCount } });
    // Enlarged only when too small, with its contents kept. Unlike the counts below, these texts
    // are not emptied here, and items are added at their end, so a second call without a reset
    // adds the same items again.
    if (gTeacherCourseGrades.ubound() < gTeacherArrayBound)
        gTeacherCourseGrades.redimPreserve({ { 0, gTeacherArrayBound } });
    for (int t = 1; t <= gTeacherCount; ++t)
        gTeacherUnifiedLessonCount[t] = 0;
    for (int r = 1; r <= gRoomCount; ++r)
        gRoomUnifiedLessonCount[r] = 0;

    for (int i = 1; i <= gUnifiedLessonCount; ++i) {
        // Four characters are one meeting, so "01030204" counts as 2 periods for each teacher and
        // room of the lesson.
        const int periods = int(gUnifiedLessons(3, i).size()) / 4;
        const QString item = UnifiedLessonCourseGradeItem(i);
        if (!item.isEmpty()) {
            for (const QString& code : PackedItems(gUnifiedLessons(5, i), 3)) {
                const int t = ValInt(code);
                // Slot 0 exists, so code 0 can take the item, but periods are counted only for
                // real teacher codes.
                gTeacherCourseGrades[t] += item;
                if (t > 0)
                    gTeacherUnifiedLessonCount[t] += periods;
            }
        }
        // The whole field is read as one number, so "000" is passed over and "001003" gives 1003
        // and is counted room by room.
        if (platform::Val(gUnifiedLessons(6, i)) > 0)
            for (const QString& code : PackedItems(gUnifiedLessons(6, i), 3))
                gRoomUnifiedLessonCount[ValInt(code)] += periods;
    }
}

} // namespace Module1
