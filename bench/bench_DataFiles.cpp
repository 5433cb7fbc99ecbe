// How long reading the teacher-name file and the timetable file of a large school takes: 18 grades of
// 12 classes, 6 days of 10 periods, 500 teachers, every cell a lesson.
#include "core/Labels.h"
#include "core/Model.h"
#include "core/TeacherNamesFile.h"
#include "core/TimetableFile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace Module1;

namespace {

// Times reading the teacher-name file and reading and writing the timetable file, against one
// synthetic school shared by the three benchmarks. The first benchmark to run builds that school
// in the global model and saves both files to a temporary folder; later ones reuse it. Each
// benchmark asks for the school before its timing loop, so construction is not measured.
constexpr int kGrades = 18;
constexpr int kClasses = 12;
constexpr int kTeachers = 500;

// Builds the school in the model and writes its two files once.
class LargeSchool {
public:
    LargeSchool()
    {
        ResetModel();
        gUsagePasswordState = 2;
        // The temporary folder serves as the school's folder, and the file paths set here must be
        // in place before the two saves below.
        gFileFolder = m_dir.path() + QLatin1Char('/');
        gFileBasePath = m_dir.filePath(QStringLiteral("大校"));
        gTeacherNamesPath = gFileBasePath + QStringLiteral("_Rm.txt");
        gMarkerFilePath = gFileBasePath + QStringLiteral(".dat");
        gTimetablePath = gTimetableWritePath = gFileBasePath + QStringLiteral("_Kb.txt");
        gOperationMode = QStringLiteral("打开");
        gDaysPerWeek = gLastWeekday = 6;
        gPeriodsPerDay = 10;
        BuildWeekdayNames();

        gTeacherCount = gTeacherArrayBound = kTeachers;
        gTeacherNames.redim({ { 0, 3 }, { 0, kTeachers } });
        for (int t = 1; t <= kTeachers; ++t) {
            gTeacherNames(0, t) = QStringLiteral("教师") + QString::number(t);
            // Gives each teacher a different single character, from U+4E01 for teacher 1 to U+4FF4
            // for teacher 500.
            gTeacherNames(1, t) = QString(QChar(0x4E00 + t));
            gTeacherNames(2, t) = QStringLiteral("师") + QChar(0x4E00 + t);
        }
        SaveTeacherNamesFile();

        gCourseCount = 10;
        gCourseNames.redim({ { 0, 10 } });
        gRoomCount = 5;
        gFirstGrade = 1;
        gLastGrade = kGrades;
        gMaxClassesPerGrade = kClasses;
        gClassNames.redim({ { 1, kGrades }, { 1, kClasses } });
        gClassDataFinished.redim({ { 1, kGrades }, { 1, kClasses } });
        gClassDataFinished.fill(1);
        gClassScheduled.redim({ { 1, kGrades }, { 1, kClasses } });
        gClassScheduled.fill(1);
        // Only first index 1, days 1 to 6 and periods 1 to 10 are filled below: 18 × 12 × 60 =
        // 12,960 cells.
        gClassTimetable.redim({ { 1, 2 }, { 0, 15 }, { 0, 20 }, { 1, kGrades }, { 0, kClasses } });
        for (int g = 1; g <= kGrades; ++g) {
            gClassesPerGrade[g] = kClasses;
            for (int c = 1; c <= kClasses; ++c) {
                gClassNames(g, c) = QStringLiteral("%1年%2班").arg(g).arg(c);
                // Each cell is ten digits: three groups of three, then 0. Grade 1, class 1, day 1,
                // period 1 gives (12 + 1 + 1) % 500 + 1 = 15, hence "0010150010". Period 10 and
                // day 6 wrap to "000".
                for (int d = 1; d <= 6; ++d)
                    for (int p = 1; p <= 10; ++p)
                        gClassTimetable(1, d, p, g, c)
                            = QStringLiteral("%1%2%3%4")
                                  .arg(p % 10, 3, 10, QLatin1Char('0'))
                                  .arg((g * kClasses + c + p) % kTeachers + 1, 3, 10, QLatin1Char('0'))
                                  .arg(d % 6, 3, 10, QLatin1Char('0'))
                                  .arg(0);
            }
        }
        SaveTimetableFile();
    }

private:
    // Deletes the folder and both files when the static school is destroyed at program exit.
    QTemporaryDir m_dir;
};

LargeSchool& school()
{
    // Built on the first call only, so repeated runs of a benchmark don't rebuild the files.
    static LargeSchool s;
    return s;
}

void BM_LoadTeacherNames(benchmark::State& state)
{
    school();
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadTeacherNames().teachers);
}
BENCHMARK(BM_LoadTeacherNames)->Unit(benchmark::kMillisecond);

void BM_LoadTimetableFile(benchmark::State& state)
{
    school();
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadTimetableFile(gTimetablePath).status);
}
BENCHMARK(BM_LoadTimetableFile)->Unit(benchmark::kMillisecond);

// Unlike the two loads, each iteration rewrites the timetable file from the global model.
void BM_SaveTimetableFile(benchmark::State& state)
{
    school();
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveTimetableFile().status);
}
BENCHMARK(BM_SaveTimetableFile)->Unit(benchmark::kMillisecond);

} // namespace
