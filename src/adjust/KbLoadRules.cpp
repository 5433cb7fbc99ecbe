// The load's derived blocks and lessons: main courses, scoped do-not-schedule entries, research blocks kept
// by main course and the head teachers' lessons at the edges of the week.
#include "adjust/KbLoadRules.h"

#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/ChecksSupport.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace adjust {

using namespace Module1;

namespace {

// Packs a course and its weekly periods into five characters: course 12 with 5 periods gives
// "01205". The clamp keeps the periods to two digits, because readers cut the list in steps of
// five.
QString group(int course, int periods)
{
    return platform::Code(course, 3) + platform::Code(std::clamp(periods, 0, 99), 2);
}

// Limits the stored count to the rows the table has, so that loops over a class's entries stay
// inside it. A class outside the table has no entries.
int classEntryCount(int g, int c)
{
    if (!gClassCourseCount.inBounds({ g, c }))
        return 0;
    return std::min(gClassCourseCount(g, c), gClassCourseData.ubound(1));
}

// Weekly periods of the class's entry of that course, 0 when it has none.
int entryPeriods(int g, int c, int course)
{
    // The first matching entry decides; further entries of the same course are not added up.
    for (int r = 1; r <= classEntryCount(g, c); ++r)
        if (gClassCourseData(r, 1, g, c) == course)
            return gClassCourseData(r, 3, g, c);
    return 0;
}

bool teacherCellExists(int day, int period, int teacher)
{
    // Tested on layer 2, the higher of the two layers that setBothLayers writes.
    return gTeacherTimetable.inBounds({ 2, day, period, teacher });
}

void setBothLayers(int day, int period, int teacher, const QString& text)
{
    gTeacherTimetable(1, day, period, teacher) = text;
    gTeacherTimetable(2, day, period, teacher) = text;
}

// True when one of the teacher's course-and-grade groups has the course and a grade of the scope.
bool teachesInScope(int teacher, int course, int grade, bool wholeSchool)
{
    if (!gTeacherCourseGrades.inBounds({ teacher }))
        return false;
    // Each item is three digits of course and two of grade. With wholeSchool the course alone
    // decides, and an item with grade 18 matches whatever grade is asked for.
    for (const QString& item : PackedItems(gTeacherCourseGrades[teacher], 5)) {
        if (platform::ValInt(item.left(3)) != course)
            continue;
        const int g = platform::ValInt(item.mid(3, 2));
        if (wholeSchool || g == grade || g == 18)
            return true;
    }
    return false;
}

// Stores only the first position and the number of positions: "01020304" gives weekday 1, period 2
// and a count of 2. A later entry for the same slot and course overwrites the earlier one.
void recordResearchTime(int slot, int course, const QString& dayPeriods)
{
    if (!gCourseBlockCount.inBounds({ slot, course }) || !gCourseBlockPeriods.inBounds({ slot, 2, course }))
        return;
    gCourseBlockPeriods(slot, 1, course) = platform::ValInt(dayPeriods.left(2));
    gCourseBlockPeriods(slot, 2, course) = platform::ValInt(dayPeriods.mid(2, 2));
    gCourseBlockCount(slot, course) = int(dayPeriods.size()) / 4;
}

// The first course entry of the class taught by its head teacher (0 when none).
int headTeacherEntry(int g, int c)
{
    // A number below 1 means no head teacher; returning here keeps entries without a teacher from
    // matching it.
    const int head = gHeadTeacher.inBounds({ g, c }) ? gHeadTeacher(g, c) : 0;
    if (head < 1)
        return 0;
    for (int r = 1; r <= classEntryCount(g, c); ++r)
        if (gClassCourseData(r, 2, g, c) == head)
            return r;
    return 0;
}

} // namespace

// ---- Main course ----------------------------------------------------------------------------------------

int MainCourseOfGroups(const QString& groups, int kept)
{
    int main = kept;
    // Starting at -1 lets even a group with 0 periods replace the kept course, which therefore
    // survives only when there are no groups.
    int most = -1;
    for (const QString& item : PackedItems(groups, 5)) {
        const int course = platform::ValInt(item.left(3));
        const int periods = platform::ValInt(item.mid(3, 2));
        // The most periods win and a tie goes to the lower course number: "0120500305" holds
        // courses 12 and 3 with 5 periods each, and gives 3.
        if (periods > most || (periods == most && course < main)) {
            most = periods;
            main = course;
        }
    }
    return main;
}

// Collects the teacher's course and period groups from three sources: class entries, joint
// teaching and unified lessons. MainCourseOfGroups compares single groups and adds nothing up, so
// dropping equal groups at the end does not change its choice.
QString TeachingGroupsOf(int teacher)
{
    QString groups;
    for (const int g : schedule::checks::gradesWithClasses())
        for (int c = 1; c <= schedule::checks::classesOf(g); ++c)
            for (int r = 1; r <= classEntryCount(g, c); ++r)
                if (gClassCourseData(r, 2, g, c) == teacher)
                    groups += group(gClassCourseData(r, 1, g, c), gClassCourseData(r, 3, g, c));
    const int joints = std::min(gJointTeachingCount, gJointTeaching.ubound(2));
    // A joint-teaching row names grade, class, course and teacher but no periods, so these come
    // from the class's own entry, or are 0 when it has none.
    for (int j = 1; j <= joints; ++j)
        if (gJointTeaching(4, j) == teacher)
            groups += group(gJointTeaching(3, j),
                entryPeriods(gJointTeaching(1, j), gJointTeaching(2, j), gJointTeaching(3, j)));
    const QString code = platform::Code(teacher, 3);
    for (int n = 1; n <= gUnifiedLessonCount && gUnifiedLessons.inBounds({ 5, n }); ++n) {
        const QString& teachers = gUnifiedLessons(5, n);
        // Entries for the head teachers as a body, or with "000", name no single teacher and add
        // nothing here.
        if (teachers == u"班主任" || teachers == u"000" || !PackedListContains(teachers, code, 3))
            continue;
        // Each position takes four characters, so the length divided by 4 is the number of
        // periods.
        const QString one
            = group(platform::ValInt(gUnifiedLessons(4, n)), int(gUnifiedLessons(3, n).size()) / 4);
        const QString& scope = gUnifiedLessons(2, n);
        // The group is added once for each four-character scope item. The copies are equal and
        // collapse in the duplicate removal; an empty scope adds none.
        const int scopes = scope == u"0000" ? 1 : int(scope.size()) / 4;
        for (int k = 0; k < scopes; ++k)
            groups += one;
    }
    RemoveDuplicatePackedCodes(groups, 5);
    return groups;
}

void Jszdkch(schedule::SchedulingSession& s)
{
    const int teachers = std::max(gTeacherArrayBound, gTeacherCount);
    // Only ever grows the table, so the values already held stay available as the fallback below.
    if (s.mTeacherMainCourse.ubound() < teachers)
        s.mTeacherMainCourse.redimPreserve({ { 0, teachers } });
    // The previous main course is passed in as the fallback, so a teacher without any groups keeps
    // it.
    for (int t = 1; t <= gTeacherCount; ++t)
        s.mTeacherMainCourse[t] = MainCourseOfGroups(TeachingGroupsOf(t), s.mTeacherMainCourse[t]);
}

// ---- Scoped do-not-schedule entries ----------------------------------------------------------------------

QString ScopedBlockCode(const QString& reason)
{
    // The order of the tests matters: a reason with both "会" and "研" gives 6, not 7. A reason
    // ending in "社会" is a subject name, not a meeting, and goes on to the later tests.
    if (reason.contains(u"会") && !reason.endsWith(u"社会"))
        return QStringLiteral("6");
    if (reason.contains(u"研"))
        return QStringLiteral("7");
    if (reason.contains(u"备"))
        return QStringLiteral("8");
    return QStringLiteral("2");
}

namespace {

// The grades of a stage word of a scoped entry, from the school system's stage lengths.
std::optional<std::pair<int, int>> stageGradesOfScope(const QString& word)
{
    // The stages follow one another, so lengths of 6, 3 and 3 give grades 1 to 6, 7 to 9 and 10 to
    // 12. A stage of length 0 gives an empty range, whose last grade lies below its first.
    const int primary = gSchoolSystemYears[0];
    const int junior = gSchoolSystemYears[1];
    const int senior = gSchoolSystemYears[2];
    if (word == u"小学")
        return std::pair { 1, primary };
    if (word == u"初中")
        return std::pair { primary + 1, primary + junior };
    if (word == u"高中")
        return std::pair { primary + junior + 1, primary + junior + senior };
    return std::nullopt;
}

} // namespace

int ResearchStageSlot(const QString& grades)
{
    // The whole packed list is compared, so only exactly these grades in this order match. For
    // school type 2 any other list falls to slot 0, for type 8 to slot 2.
    if (gSchoolType == 2)
        return grades == u"070809" ? 1 : grades == u"101112" ? 2 : 0;
    if (gSchoolType == 8)
        return grades == u"010203040506" ? 1 : 2;
    return 0;
}

void PlaceScopedTeacherBlocks(schedule::SchedulingSession&)
{
    const int entries = std::min(gTeacherBlockCount, gTeacherBlocks.ubound(2));
    for (int e = 1; e <= entries; ++e) {
        const QString& scope = gTeacherBlocks(4, e);
        if (!scope.startsWith(u"年"))
            continue;
        // Positions count from 1. In a scope built like "年x0708课x003", k is 7: the grades are the
        // k - 3 = 4 characters from position 3, and the courses start at k + 2 = 9. The test below
        // keeps that length from going negative.
        const int k = platform::InStr(scope, QStringLiteral("课"));
        if (k < 3)
            continue;
        const bool wholeSchool = platform::Mid(scope, 3, 2) == u"全校";
        QString grades;
        if (wholeSchool) {
            // The test g >= 1 ends the loop at once when no first grade is set.
            for (int g = gFirstGrade; g <= gLastGrade && g >= 1; ++g)
                grades += platform::Code(g, 2);
        } else if (const auto stage = stageGradesOfScope(platform::Mid(scope, 3, 2))) {
            // A stage word ("小学", "初中", "高中") stands for the school's grades of that stage.
            for (int g = std::max(stage->first, gFirstGrade); g <= std::min(stage->second, gLastGrade); ++g)
                grades += platform::Code(g, 2);
        } else {
            grades = platform::Mid(scope, 3, k - 3);
        }
        QString courses = platform::Mid(scope, k + 2);
        if (courses == u"全部") {
            courses.clear();
            for (int c = 1; c <= gCourseCount; ++c)
                courses += platform::Code(c, 3);
        }
        const QString code = ScopedBlockCode(gTeacherBlocks(2, e));
        const QString& dayPeriods = gTeacherBlocks(1, e);
        // Taken from the complete grade list before it is split, since the slot depends on all the
        // grades together.
        const int slot = ResearchStageSlot(grades);
        for (const QString& gradeCode : PackedItems(grades, 2)) {
            const int g = platform::ValInt(gradeCode);
            for (const QString& courseCode : PackedItems(courses, 3)) {
                const int c = platform::ValInt(courseCode);
                // Codes 7 and 8 carry their course for now, as in "7012", so that
                // KeepResearchBlocksByMainCourse can compare it with the main course and cut the
                // cell down to one character.
                const bool withCourse = code == u"7" || code == u"8";
                const QString value = withCourse ? code + courseCode : code;
                for (const QString& position : PackedItems(dayPeriods, 4)) {
                    const int day = platform::ValInt(position.left(2));
                    const int period = platform::ValInt(position.mid(2, 2));
                    // Only empty cells are filled, so lessons entered before hold their place, and
                    // of two entries for the same period the earlier one wins.
                    for (int t = 1; t <= gTeacherCount; ++t)
                        if (teacherCellExists(day, period, t)
                            && gTeacherTimetable(1, day, period, t).isEmpty()
                            && teachesInScope(t, c, g, wholeSchool))
                            setBothLayers(day, period, t, value);
                }
                // Recorded for code 7 only, and whether or not a teacher received the block.
                if (code == u"7")
                    recordResearchTime(slot, c, dayPeriods);
            }
        }
    }
}

void KeepResearchBlocksByMainCourse(schedule::SchedulingSession& s)
{
    for (int t = 1; t <= gTeacherCount; ++t) {
        // A teacher outside the table gets main course 0.
        const int main = s.mTeacherMainCourse.inBounds({ t }) ? s.mTeacherMainCourse[t] : 0;
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p) {
                if (!teacherCellExists(d, p, t))
                    continue;
                const QString cell = gTeacherTimetable(1, d, p, t);
                // Only the four-character form from PlaceScopedTeacherBlocks is handled. Cells
                // already cut to one character are passed over, so running this again changes
                // nothing.
                if (cell.size() != 4 || !(cell.startsWith(u'7') || cell.startsWith(u'8')))
                    continue;
                // With gOneSubjectResearch at 1 and main course 12, "7012" becomes "7" and "7003"
                // is emptied. With any other setting both become "7".
                const bool keep = platform::ValInt(cell.mid(1, 3)) == main || gOneSubjectResearch != 1;
                setBothLayers(d, p, t, keep ? cell.left(1) : QString());
            }
    }
}

// ---- Head teachers' lessons at the edges of the week ----------------------------------------------------

void PlaceHeadTeacherEdgeLessons(schedule::TimetableStore& store)
{
    // Runs only while no class counts as scheduled, so a timetable already partly finished is not
    // added to.
    if (gScheduledClassCount != 0 || (gHeadTeacherEdgeLessons[0] != 1 && gHeadTeacherEdgeLessons[1] != 1))
        return;
    schedule::SchedulingSession& s = store.session();
    const auto place = [&](int g, int c, int day, int period, int entry) {
        const int course = gClassCourseData(entry, 1, g, c);
        const int teacher = gClassCourseData(entry, 2, g, c);
        const int room = gClassCourseData(entry, 5, g, c);
        int placedToday = 0;
        // The quiet flag is raised for this one call and lowered straight after, so that later
        // placings are not affected by it.
        s.mQuietPlacing = 1;
        store.Clbbrb(g, c, day, period, course, teacher, room, placedToday, 1);
        s.mQuietPlacing = 0;
    };
    for (const int g : schedule::checks::gradesWithClasses())
        for (int c = 1; c <= schedule::checks::classesOf(g); ++c) {
            // A flag read from the file can be set even though the class was not counted, so it is
            // tested for each class as well.
            if (!gClassScheduled.inBounds({ g, c }) || gClassScheduled(g, c) != 0)
                continue;
            const int entry = headTeacherEntry(g, c);
            if (entry == 0)
                continue;
            const int head = gHeadTeacher(g, c);
            // A lesson goes only where the class and the head teacher are both free, so that no conflict is
            // made at load.
            const auto free = [&](int day, int period) {
                return gClassTimetable(1, day, period, g, c).isEmpty()
                    && gTeacherTimetable(1, day, period, head).isEmpty();
            };
            if (gHeadTeacherEdgeLessons[0] == 1) {
                const int p = gEarlyStudyFirstPeriod + 1;
                if (p <= gPeriodsPerDay && free(gFirstWeekday, p))
                    place(g, c, gFirstWeekday, p, entry);
            }
            if (gHeadTeacherEdgeLessons[1] == 1) {
                const int day = gRegularLastWeekday;
                int p = gRegularLastPeriod;
                // Checked before the timetables are read, because these values index them
                // directly.
                if (p < 1 || day < gFirstWeekday || day > gLastWeekday)
                    continue;
                // Steps back one period at most, and only when the head teacher is busy: with the
                // last period 7 taken, 6 is tried. If only the class is busy there is no step
                // back, and the test below places nothing.
                if (!gTeacherTimetable(1, day, p, head).isEmpty()) {
                    // From period 1 there is no earlier one to step to, so the user is told and
                    // the class is passed over.
                    if (gRegularLastPeriod < 2) {
                        ShowInfo(QStringLiteral("该班主任的末日(非双休日)白天末节不空，无法排课!"));
                        continue;
                    }
                    --p;
                }
                if (free(day, p))
                    place(g, c, day, p, entry);
            }
        }
}

} // namespace adjust
