// Reading and writing the class data of a 60-class school (6 grades of 10 classes, 15 rows a class).
#include "core/ClassDataReader.h"
#include "core/ClassDataWriter.h"
#include "core/Model.h"
#include "core/ModelShape.h"
#include "platform/TextFile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace Module1;

// Fills the global model by hand, without the generator, and writes the class data file from it.
// Both benchmarks start from this state.
void buildSchool(const QString& folder)
{
    ResetModel();
    gFirstGrade = 7;
    gLastGrade = 12;
    gMaxClassesPerGrade = 10;
    gTotalClassCount = 60;
    // The bounds are the grade numbers themselves, so 7 to 12 index the array directly.
    gClassNames.redim({ { 7, 12 }, { 1, 10 } });
    for (int g = 7; g <= 12; ++g) {
        gClassesPerGrade[g] = 10;
        gGradeNames[g] = QStringLiteral("高") + QString::number(g);
        for (int l = 1; l <= 10; ++l)
            gClassNames(g, l) = QStringLiteral("%1年%2班").arg(g).arg(l);
    }
    gCourseCount = 16;
    gCourseNames.redim({ { 0, gCourseCount } });
    for (int c = 0; c <= gCourseCount; ++c)
        gCourseNames[c] = QStringLiteral("课程") + QString::number(c);
    gTeacherCount = gTeacherArrayBound = 120;
    gTeacherNames.redim({ { 0, 3 }, { 0, 120 } });
    gRoomCount = 6;
    gDaysPerWeek = 5;
    gPeriodsPerDay = 9;
    gRegularLastPeriod = 8;
    gMakeUpSeparate = 1;
    gTeacherDailyLessonLimit = 6;
    gUsagePasswordState = 2;
    gClassDataPath = folder + QStringLiteral("/校_Bjsz.txt");

    // The class arrays filled below are not dimensioned here, so the counts must be set before
    // this call and the cells written after it.
    ShapeModelToCounts();
    for (int g = 7; g <= 12; ++g) {
        for (int l = 1; l <= 10; ++l) {
            // 15 rows filling the 45 periods, the first with the 5 make-up lessons.
            for (int n = 1; n <= 15; ++n) {
                gClassCourseData(n, 1, g, l) = n;
                // Stays within 1 to 120, the range of gTeacherNames: grade 7, class 1, row 1 gives
                // 1 + 72 % 120 = 73, and grade 12, class 10, row 15 gives 1 + 145 % 120 = 26.
                gClassCourseData(n, 2, g, l) = 1 + (g * 10 + l + n) % 120;
                // 5 + 1 + 13 × 3 = 45, which is 5 days of 9 periods.
                gClassCourseData(n, 3, g, l) = n == 1 ? 5 : n == 2 ? 1 : 3;
                // Period 9 is the only one after gRegularLastPeriod, once on each of 5 days, hence
                // 5.
                gClassCourseData(n, 4, g, l) = n == 1 ? 5 : 0;
                gClassCourseData(n, 5, g, l) = n % 7;
            }
            gClassCourseCount(g, l) = 15;
            gClassScheduleOrder(g, l) = 1 + l % 2;
            gClassDataFinished(g, l) = 1;
        }
    }
    gJointTeachingCount = 10;
    gJointTeaching.redim({ { 1, 4 }, { 1, 10 } });
    for (int i = 1; i <= 10; ++i) {
        // Runs through the grades 7 to 12 and wraps: i = 5 gives 12, i = 6 gives 7.
        gJointTeaching(1, i) = 7 + i % 6;
        gJointTeaching(2, i) = i;
        gJointTeaching(3, i) = 3;
        gJointTeaching(4, i) = 100 + i;
    }
    SaveClassDataFile();
}

void BM_LoadClassData60Classes(benchmark::State& state)
{
    QTemporaryDir dir;
    buildSchool(dir.path());
    for (auto _ : state) {
        LoadClassData();
        benchmark::DoNotOptimize(gClassesWithDataCount);
    }
    // Looks at what the last iteration left in the model: 6 grades of 10 classes must all have
    // come back from the file.
    if (gClassesWithDataCount != 60)
        state.SkipWithError("the school did not read back whole");
}
BENCHMARK(BM_LoadClassData60Classes)->Unit(benchmark::kMillisecond);

void BM_WriteClassData60Classes(benchmark::State& state)
{
    QTemporaryDir dir;
    buildSchool(dir.path());
    for (auto _ : state) {
        // A new writer for each iteration keeps the text from growing from one to the next. The
        // text stays in memory, so no disk time is measured.
        platform::GbkTextWriter out;
        WriteClassData(out);
        benchmark::DoNotOptimize(out.text().size());
    }
}
BENCHMARK(BM_WriteClassData60Classes)->Unit(benchmark::kMillisecond);

} // namespace
