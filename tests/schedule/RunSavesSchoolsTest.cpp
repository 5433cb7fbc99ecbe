// The saves "快排" makes between its classes look only at the classes the store noted as written since the
// run's last save. Over whole runs (the demonstration school, and generated schools with unified lessons and
// classes that need the repairs and exchanges of other classes) each such save must be the file a save of
// the whole school gives at that moment.
#include "HeadlessScheduling.h"
#include "SchoolFiles.h"
#include "SchoolGenerator.h"

#include "core/Model.h"
#include "core/TimetableFile.h"
#include "platform/Random.h"
#include "schedule/ClassFinished.h"
#include "schedule/WeekRange.h"
#include "support/TestEnv.h"

#include <QByteArray>
#include <QFile>
#include <ostream>

using namespace Module1;

namespace {

struct SchoolCase {
    int schoolType; // 0 the demonstration school, -1 the benchmark school of `classesPerGrade` classes
    int classesPerGrade;
    std::uint32_t seed; // of the school and of the run
};

void PrintTo(const SchoolCase& c, std::ostream* os)
{
    if (c.schoolType == 0)
        *os << "demo, seed " << c.seed;
    else if (c.schoolType < 0)
        *os << "benchmark school of " << c.classesPerGrade << " classes, seed " << c.seed;
    else
        *os << "type " << c.schoolType << ", " << c.classesPerGrade << " a grade, seed " << c.seed;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The whole school written to `path` now, over the whole week as the run's saves write it; the run's own
// file and its record of the classes written are left as they are.
QByteArray wholeSchoolFile(const schedule::SchedulingSession& s, const QString& path)
{
    const int lastDay = gLastWeekday, days = gDaysPerWeek, periods = gPeriodsPerDay;
    const QString writePath = gTimetableWritePath;
    schedule::WidenToWholeWeek(s);
    gTimetableWritePath = path;
    const bool saved = SaveTimetableFile(TimetableSaveForce::Forced).ok();
    gTimetableWritePath = writePath;
    gLastWeekday = lastDay;
    gDaysPerWeek = days;
    gPeriodsPerDay = periods;
    return saved ? fileBytes(path) : QByteArray();
}

class RunSavesOfSchools : public testkit::ModelTest, public ::testing::WithParamInterface<SchoolCase> { };

TEST_P(RunSavesOfSchools, EachSaveInsideTheRunIsTheWholeSchoolsFile)
{
    const SchoolCase& c = GetParam();
    QString base = QStringLiteral(KELVORA_DEMO_DIR "/demo");
    if (c.schoolType != 0) {
        schoolgen::SchoolParams params = schoolgen::BenchmarkSchool(c.classesPerGrade);
        if (c.schoolType > 0) {
            params = schoolgen::SchoolParams();
            params.schoolType = c.schoolType;
            params.classesPerGrade = c.classesPerGrade;
        }
        params.seed = c.seed;
        base = path(QStringLiteral("校"));
        ASSERT_TRUE(schoolgen::GenerateSchool(params, base));
    }
    const schoolgen::LoadOutcome read = schoolgen::LoadSchoolFiles(base, false);
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    schoolgen::HeadlessWindow window;
    schoolgen::EnterSchool(window);
    schoolgen::SetFilePaths(path(QStringLiteral("排")));
    for (int i = 0; i < 80; ++i)
        dialogs->answerYes(); // the question of "快排", asked again after each class that stops

    // After each finished class: the save it made against the whole school's file.
    int saves = 0, tracked = 0, differing = 0;
    bool nextTracked = false;
    const QString whole = path(QStringLiteral("全校_Kb.txt"));
    window.view.afterClassFinished = [&] {
        ASSERT_TRUE(FinishTimetableSaves());
        const QByteArray run = fileBytes(gTimetablePath);
        ++saves;
        tracked += nextTracked ? 1 : 0;
        if (run != wholeSchoolFile(window.session, whole))
            ++differing;
        nextTracked = window.session.mWritesTrackedSinceSave;
    };
    platform::seedRandom(c.seed);
    platform::RandomGenerator generator(c.seed);
    schedule::GeneratorDraws draws(generator);
    const schoolgen::RunSummary summary = schoolgen::RunQuickScheduling(window, draws);
    window.view.afterClassFinished = nullptr;
    EXPECT_EQ(differing, 0) << "of " << saves << " saves";
    // Most saves looked at the classes written alone (a run's first save looks at the whole school).
    EXPECT_GE(saves, 4);
    EXPECT_GE(tracked * 2, saves);
    EXPECT_FALSE(window.session.mWritesTrackedSinceSave); // the run is over
    (void)summary;
}

// The demonstration school (its unified lessons and locked lessons); the complete secondary school, the
// senior school and the twelve-year school of the generator, whose runs take the repairs and exchanges of
// other classes and, in type 9, unified lessons across grades.
INSTANTIATE_TEST_SUITE_P(Schools, RunSavesOfSchools,
    ::testing::Values(SchoolCase { 0, 0, 129 }, SchoolCase { 2, 2, 2 }, SchoolCase { 3, 3, 1 },
        SchoolCase { 9, 2, 1 }, SchoolCase { -1, 24, 1 }, SchoolCase { -1, 60, 1 }, SchoolCase { 9, 6, 1 },
        SchoolCase { 2, 6, 1 }, SchoolCase { 3, 6, 2 }, SchoolCase { 8, 6, 3 }));

} // namespace
