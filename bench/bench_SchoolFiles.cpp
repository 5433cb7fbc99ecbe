// Reading and writing all the files of generated schools of 6, 24 and 60 classes (teacher names, conditions,
// class data and a timetable with every cell taken), as a whole and file by file.
#include "SchoolFiles.h"
#include "SchoolGenerator.h"

#include "core/ClassDataReader.h"
#include "core/ClassDataWriter.h"
#include "core/ConditionsReader.h"
#include "core/ConditionsWriter.h"
#include "core/Model.h"
#include "core/TeacherNamesFile.h"
#include "core/TimetableFile.h"
#include "platform/Dialogs.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

using namespace Module1;

// Counts the boxes shown: a school whose read asks anything does not measure a clean read.
class CountingDialogs final : public platform::Dialogs {
public:
    void message(Icon, const QString&, const QString&) override { ++shown; }
    // Every question gets its own default answer, so a read that asks something still runs on to
    // its end; the raised count is what gives it away to loadSchool.
    bool question(const QString&, const QString&, bool defaultYes) override { return ++shown, defaultYes; }
    QString input(const QString&, const QString&, const QString&) override { return ++shown, QString(); }
    int shown = 0;
};

CountingDialogs& boxes()
{
    // The dialogs are handed over to the platform on the first call only, and the raw pointer kept
    // here is the way back to their counter. Later calls return the same object, so its count runs
    // on over all the benchmarks.
    static CountingDialogs* d = [] {
        auto owned = std::make_unique<CountingDialogs>();
        CountingDialogs* raw = owned.get();
        platform::installDialogs(std::move(owned));
        return raw;
    }();
    return *d;
}

// The files of one school, written once: the generated files, then the timetable.
struct SchoolFiles {
    // The order matters: the filling and the saving of the timetable name neither school nor path
    // and work on the state that GenerateSchool leaves behind. After a failed generation the
    // timetable is not saved and ok stays false.
    explicit SchoolFiles(int classes)
    {
        base = dir.filePath(QStringLiteral("校"));
        out = dir.filePath(QStringLiteral("out/校"));
        // Writing a file does not create its folder, so the target of the save benchmarks has to
        // exist beforehand.
        QDir().mkpath(dir.filePath(QStringLiteral("out")));
        ok = schoolgen::GenerateSchool(schoolgen::BenchmarkSchool(classes), base);
        schoolgen::FillTimetableInRowOrder();
        ok = ok && SaveTimetableFile().ok();
        lessons = schoolgen::LessonsAsked();
    }
    QTemporaryDir dir;
    QString base;
    QString out;
    bool ok = false;
    int lessons = 0;
};

SchoolFiles& school(int classes)
{
    // The library may call a benchmark function several times while it looks for an iteration
    // count, and several benchmarks share a size; the map lets them all use one set of files. The
    // temporary folders live until the program ends.
    static std::map<int, std::unique_ptr<SchoolFiles>> made;
    // A size not seen before gets an empty pointer from operator[], which the next line takes as
    // the sign to generate the school.
    std::unique_ptr<SchoolFiles>& s = made[classes];
    if (!s)
        s = std::make_unique<SchoolFiles>(classes);
    return *s;
}

// Loads the school into the model; false, with the benchmark marked, when it did not read cleanly.
bool loadSchool(benchmark::State& state, const SchoolFiles& files)
{
    // Calling boxes() here also installs the counting dialogs before the first read. The count
    // never goes back to zero, so only its growth during this read tells whether something was
    // shown.
    const int before = boxes().shown;
    const schoolgen::LoadOutcome r = schoolgen::LoadSchoolFiles(files.base);
    if (files.ok && r.ok && r.timetableRead && r.warnings.isEmpty() && boxes().shown == before)
        return true;
    // Marking the run does not end it: the caller has to leave its loop or return when it gets
    // false.
    state.SkipWithError("the generated school did not read back cleanly");
    return false;
}

void BM_LoadAllFiles(benchmark::State& state)
{
    // The school is fetched before the loop, so generating its files is not part of the measured
    // time.
    SchoolFiles& files = school(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (!loadSchool(state, files))
            break;
    state.counters["lessons"] = files.lessons;
}
BENCHMARK(BM_LoadAllFiles)->Arg(6)->Arg(24)->Arg(60)->Unit(benchmark::kMillisecond);

void BM_SaveAllFiles(benchmark::State& state)
{
    SchoolFiles& files = school(static_cast<int>(state.range(0)));
    // Loaded once, outside the timing, so that the model holds this school and not the one an
    // earlier benchmark left. The saves go to files.out, which keeps the files under files.base as
    // generated for the benchmarks that read them.
    if (!loadSchool(state, files))
        return;
    for (auto _ : state)
        if (!schoolgen::SaveSchoolFiles(files.out, true)) {
            state.SkipWithError("a file was not written");
            break;
        }
    state.counters["lessons"] = files.lessons;
}
BENCHMARK(BM_SaveAllFiles)->Arg(6)->Arg(24)->Arg(60)->Unit(benchmark::kMillisecond);

// File by file: 0 teacher names, 1 conditions, 2 class data, 3 timetable; the files before it are loaded.
const char* const kFileNames[] = { "teacher names", "conditions", "class data", "timetable" };

void BM_LoadFile(benchmark::State& state)
{
    SchoolFiles& files = school(static_cast<int>(state.range(1)));
    if (!loadSchool(state, files))
        return;
    // The first argument picks the file and also indexes kFileNames, so it must stay within 0 to
    // 3; the second is the number of classes.
    const int file = static_cast<int>(state.range(0));
    state.SetLabel(kFileNames[file]);
    for (auto _ : state) {
        switch (file) {
        case 0:
            benchmark::DoNotOptimize(LoadTeacherNames().teachers);
            break;
        case 1:
            LoadSchoolConditions();
            break;
        case 2:
            LoadClassData();
            break;
        default:
            benchmark::DoNotOptimize(LoadTimetableFile(gTimetablePath).status);
        }
    }
}
// Each of the 4 files is paired with each of the 3 sizes, which gives 12 runs.
BENCHMARK(BM_LoadFile)->ArgsProduct({ { 0, 1, 2, 3 }, { 6, 24, 60 } })->Unit(benchmark::kMillisecond);

void BM_SaveFile(benchmark::State& state)
{
    SchoolFiles& files = school(static_cast<int>(state.range(1)));
    if (!loadSchool(state, files))
        return;
    // The save functions below take no path, so the paths are turned to the out folder first. This
    // comes after loadSchool, which works with files.base.
    schoolgen::SetFilePaths(files.out);
    const int file = static_cast<int>(state.range(0));
    state.SetLabel(kFileNames[file]);
    for (auto _ : state) {
        bool saved = false;
        switch (file) {
        case 0:
            saved = SaveTeacherNamesFile().ok();
            break;
        case 1:
            saved = SaveConditionsFile();
            break;
        case 2:
            saved = SaveClassDataFile();
            break;
        default:
            saved = SaveTimetableFile().ok();
        }
        if (!saved) {
            state.SkipWithError("the file was not written");
            break;
        }
    }
}
BENCHMARK(BM_SaveFile)->ArgsProduct({ { 0, 1, 2, 3 }, { 6, 24, 60 } })->Unit(benchmark::kMillisecond);

} // namespace
