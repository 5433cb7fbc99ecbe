// The timetable file that "快排" leaves, byte for byte: the same school and the same seed give the same
// file, whatever is done to make the run faster. The hashes were taken from the scheduler as it places
// lessons now; a change that moves a single lesson (or a byte of the file) fails here.
#include "HeadlessScheduling.h"
#include "SchoolFiles.h"
#include "SchoolGenerator.h"

#include "core/Model.h"
#include "platform/Random.h"
#include "schedule/ClassFinished.h"
#include "support/TestEnv.h"

#include <QCryptographicHash>
#include <QFileInfo>

using namespace Module1;

namespace {

struct FileCase {
    int classes; // a benchmark school of that many classes; 0 the demonstration school
    std::uint32_t seed;
    const char* sha1; // of the timetable file saved after the run
};

void PrintTo(const FileCase& c, std::ostream* os)
{
    *os << (c.classes == 0 ? "demo" : std::to_string(c.classes) + " classes") << ", seed " << c.seed;
}

class QuickSchedulingFileTest : public testkit::ModelTest, public ::testing::WithParamInterface<FileCase> { };

TEST_P(QuickSchedulingFileTest, SameSchoolAndSeedGiveTheSameTimetableFile)
{
    const FileCase& c = GetParam();
    // The demonstration school lies in data/demo of the source tree.
    QString base = QStringLiteral(KELVORA_DEMO_DIR "/demo");
    if (c.classes > 0) {
        base = path(QStringLiteral("校"));
        ASSERT_TRUE(schoolgen::GenerateSchool(schoolgen::BenchmarkSchool(c.classes), base));
    }
    const schoolgen::LoadOutcome read = schoolgen::LoadSchoolFiles(base, false);
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    schoolgen::HeadlessWindow window;
    schoolgen::EnterSchool(window);
    // The saves after each class go to the test's folder, as the benchmarks' do.
    schoolgen::SetFilePaths(path(QStringLiteral("排")));
    for (int i = 0; i < 60; ++i)
        dialogs->answerYes(); // the question of "快排", asked again after each class that stops
    platform::seedRandom(c.seed);
    platform::RandomGenerator generator(c.seed);
    schedule::GeneratorDraws draws(generator);
    const schoolgen::RunSummary summary = schoolgen::RunQuickScheduling(window, draws);
    EXPECT_EQ(summary.stops.size() == 0, summary.forced == 0);
    ASSERT_TRUE(schedule::saveTimetableWholeWeek(window.session));

    QFile file(gTimetablePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray sha1 = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
    EXPECT_EQ(sha1.toStdString(), std::string(c.sha1));
}

INSTANTIATE_TEST_SUITE_P(Schools, QuickSchedulingFileTest,
    ::testing::Values(FileCase { 0, 129, "f59c6c21f559fac80c5043b09633f0f51e3ff4a7" },
        FileCase { 0, 7, "05aa8182689ca2f3966d43b9cf56e2a427a263f0" },
        FileCase { 6, 2026, "217d5c9e906fd96056c361dd13f8e35386b0b56a" },
        FileCase { 6, 1, "80cb65dafcc3f8774a3b51c9dd31e2f90c536bf0" },
        FileCase { 24, 2026, "60cf91dc8545663cbf250c35e268e3f0dd313090" }));

} // namespace
