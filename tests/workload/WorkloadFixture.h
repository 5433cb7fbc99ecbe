#pragma once
// A small school in memory for the workload tests: grades 初一..初三 (codes 7..9, two classes each), the
// courses 语文, 数学, 英语, 班会 and 体育, teachers 张三, 李四 and 王五, a five-day week of 8 periods and an
// empty long-term teacher timetable that the tests fill cell by cell.
#include "core/CellCoding.h"
#include "core/Model.h"
#include "support/TestEnv.h"

namespace workloadtest {

class WorkloadModelTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        using namespace Module1;
        gFileBaseName = QStringLiteral("校");
        gFirstGrade = 7;
        gLastGrade = 9;
        gGradeCount = 3;
        gGradeNames[7] = QStringLiteral("初一");
        gGradeNames[8] = QStringLiteral("初二");
        gGradeNames[9] = QStringLiteral("初三");
        gMaxClassesPerGrade = 2;
        gClassNames.redim({ { 7, 9 }, { 1, 2 } });
        gHeadTeacher.redim({ { 7, 9 }, { 1, 2 } });
        for (int g = 7; g <= 9; ++g) {
            gClassesPerGrade[g] = 2;
            for (int c = 1; c <= 2; ++c)
                gClassNames(g, c) = gGradeNames[g] + QStringLiteral("(%1)").arg(c);
        }
        gTotalClassCount = 6;
        const QStringList courses { QStringLiteral("空课"), QStringLiteral("语文"), QStringLiteral("数学"),
            QStringLiteral("英语"), QStringLiteral("班会"), QStringLiteral("体育") };
        const QStringList shortNames { QStringLiteral("空"), QStringLiteral("语"), QStringLiteral("数"),
            QStringLiteral("英"), QStringLiteral("班"), QStringLiteral("体") };
        setCourses(courses, shortNames);
        setTeachers({ QStringLiteral("张三"), QStringLiteral("李四"), QStringLiteral("王五") });
        gFirstWeekday = 1;
        gLastWeekday = 5;
        gDaysPerWeek = 5;
        gPeriodsPerDay = 8;
        gMorningPeriods = 4;
        gAfternoonPeriods = 4;
        gEveningPeriods = 0;
        gTermStartDate = QStringLiteral("2026/ 9/ 1");
        gVersionText = QStringLiteral("29.95");
    }

    static void setCourses(const QStringList& names, const QStringList& shortNames)
    {
        using namespace Module1;
        gCourseCount = int(names.size());
        gCourseNames.redim({ { 0, gCourseCount } });
        gCourseShortNames.redim({ { 0, gCourseCount } });
        gCourseNameWidth = 0;
        for (int k = 0; k < gCourseCount; ++k) {
            gCourseNames[k] = names[k];
            gCourseShortNames[k] = shortNames.value(k);
            gCourseNameWidth = std::max(gCourseNameWidth, int(names[k].size()));
        }
    }

    static void setTeachers(const QStringList& names)
    {
        using namespace Module1;
        gTeacherCount = int(names.size());
        gTeacherArrayBound = gTeacherCount;
        gTeacherNames.redim({ { 0, 3 }, { 0, gTeacherCount } });
        gTeacherNameWidth = 0;
        for (int t = 1; t <= gTeacherCount; ++t) {
            gTeacherNames(0, t) = names[t - 1];
            gTeacherNameWidth = std::max(gTeacherNameWidth, int(names[t - 1].size()));
        }
        gTeacherTimetable.redim({ { 1, 2 }, { 0, 15 }, { 0, 20 }, { 0, gTeacherCount + 2 } });
    }

    // An ordinary lesson of a teacher: course, grade and class at a day and period.
    static void lesson(int teacher, int day, int period, int course, int grade, int cls)
    {
        Module1::gTeacherTimetable(1, day, period, teacher)
            = Module1::TeacherLessonCellText(course, grade, cls, 0);
    }
    // A unified lesson: its kind, classes (packed 4-digit codes) and teacher column.
    static int unified(const QString& kind, const QString& classes, const QString& teacherColumn)
    {
        using namespace Module1;
        const int n = ++gUnifiedLessonCount;
        gUnifiedLessons.redimPreserve({ { 1, 7 }, { 1, n } });
        gUnifiedLessons(1, n) = kind;
        gUnifiedLessons(2, n) = classes;
        gUnifiedLessons(5, n) = teacherColumn;
        return n;
    }
    static void unifiedLesson(int teacher, int day, int period, int course, int lessonNo)
    {
        Module1::gTeacherTimetable(1, day, period, teacher)
            = Module1::TeacherUnifiedCellText(course, lessonNo, 0);
    }
};

} // namespace workloadtest
