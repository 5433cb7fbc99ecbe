// The teachers-by-subject and teachers-by-grade tables on the demonstration school: every teacher of the
// class data stands under each subject he teaches and each grade he teaches in, and once only when a
// teacher is kept in one group.
#include "SchoolFiles.h"

#include "core/ClassIndexes.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "output/layout/NameHelpers.h"
#include "output/reports/TeachersByGradeTable.h"
#include "output/reports/TeachersBySubjectTable.h"
#include "support/TestEnv.h"

#include <map>
#include <set>

using namespace Module1;
using namespace output;

namespace {

// Checks the subject and grade groupings against the class data of the demonstration school. SetUp
// loads the school, rebuilds the class indexes and collects every grade, course and teacher triple
// into a set, which is the expectation for both tables. The test first allows a teacher in several
// groups and looks up each triple, then switches to one group per teacher and counts the places.
// The groups are computed anew for each table and setting, so changes to the shared window state
// take effect.
class TeacherGroupsDemoSchoolTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        const schoolgen::LoadOutcome loaded
            = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"), false);
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        // The index arrays get their bounds from the loaded school, so this has to follow the load
        // and precede RebuildClassIndexes.
        gClassCourseTeacherIndex.redim({ { gFirstGrade, gLastGrade }, { 0, 92 }, { 0, gCourseCount } });
        gClassTeacherCourseIndex.redim({ { gFirstGrade, gLastGrade }, { 0, 92 } });
        gGradeCourseTeachers.redim({ { gFirstGrade, gLastGrade }, { 0, gCourseCount } });
        RebuildClassIndexes();
        for (int k = 1; k < gCourseCount; ++k)
            s.LstKc.items << NumberZeroPadded(3, k) + gCourseNames[k];
        s.ChkQbkc.value = 1;
        s.OptQx = 1;
        s.ChkBhjm.value = 1;
        s.ChkBwzfbfjs.value = 1;
        v.mAppendHeadOrCode = 1;

        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int c = 1; g >= 1 && c <= gClassesPerGrade[g]; ++c)
                for (int r = 1; r <= gClassCourseCount(g, c); ++r) {
                    const int course = gClassCourseData(r, 1, g, c);
                    const int teacher = gClassCourseData(r, 2, g, c);
                    if (course >= 1 && teacher >= 1)
                        taught.insert({ g, course, teacher });
                }
    }

    PrintWindowState s;
    PrintViewState v;
    std::set<std::tuple<int, int, int>> taught; // grade, course, teacher of every class-data entry
};

TEST_F(TeacherGroupsDemoSchoolTest, EveryTeacherStandsUnderHisSubjectsAndGrades)
{
    // An almost empty set would let the loops below pass without checking anything.
    ASSERT_GT(taught.size(), 20u);
    std::map<QString, std::set<int>> bySubject;
    for (const SubjectTeacherGroup& group : subjectTeacherGroups(Module1::gModel, s, v, true))
        bySubject[group.title].insert(group.teachers.begin(), group.teachers.end());
    std::map<int, std::set<int>> byGrade;
    for (const TeachersByGradeGroup& group : teachersByGradeGroups(Module1::gModel, s, v, true))
        byGrade[group.grade].insert(group.teachers.begin(), group.teachers.end());
    for (const auto& [grade, course, teacher] : taught) {
        // A missing title or grade yields an empty set through operator[], so an absent group
        // fails the check as a missing teacher does.
        EXPECT_TRUE(bySubject[HKcm(v, course)].contains(teacher)) << course << " " << teacher;
        EXPECT_TRUE(byGrade[grade].contains(teacher)) << grade << " " << teacher;
    }

    // Kept in one group only: every teacher once in each table, each cell beginning with its own code.
    s.ChkBwzfbfjs.value = 0;
    const auto onceEach = [&](auto groups, const char* table) {
        std::map<int, int> places;
        for (const TeacherGroupCells& group : groups)
            for (qsizetype i = 0; i < group.cells.size(); ++i) {
                // Cells and teachers run in parallel: cell i belongs to teacher i of the same
                // group.
                const int teacher = group.teachers[static_cast<std::size_t>(i)];
                ++places[teacher];
                // The code is as wide as the digits of gTeacherCount: with 120 teachers, teacher 7
                // begins with 007.
                EXPECT_TRUE(group.cells[i].startsWith(
                    NumberZeroPadded(static_cast<int>(QString::number(gTeacherCount).size()), teacher)))
                    << table;
            }
        std::set<int> teachers;
        for (const auto& entry : taught)
            teachers.insert(std::get<2>(entry));
        for (const int t : teachers)
            EXPECT_EQ(places[t], 1) << table << " " << t;
    };
    onceEach(subjectTeacherGroups(Module1::gModel, s, v, true), "subject");
    onceEach(teachersByGradeGroups(Module1::gModel, s, v, true), "grade");
}

} // namespace
