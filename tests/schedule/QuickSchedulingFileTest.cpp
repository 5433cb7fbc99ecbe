// The timetable file that "快排" leaves, byte for byte: the same school and the same seed give the same
// file, whatever is done to make the run faster. The hashes were taken from the scheduler as it places
// lessons now (since a finished class's repeats are spread and its teachers' free periods packed, a
// course's spread goes before a course-pair day, and the repeats left, a run the rules ask for counted as
// one lesson, fall by exchanges and by a lesson of another class moved out of the way); a change that moves a
// single lesson (or a byte of the file) fails here.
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
    ::testing::Values(FileCase { 0, 129, "0e4ca1baca01c87d4f656ccb54952c776357632e" },
        FileCase { 0, 7, "9bf0a5a73c60ccefea49351c8e7fc175404e675d" },
        FileCase { 6, 2026, "9bc443ec702970823fa5971ac7be73a2a853dc8d" },
        FileCase { 6, 1, "2bef8693a5c6a5b9bbedf78e19da78f1f7a62a62" },
        FileCase { 24, 2026, "dee36a908ab266860bea3705368e31b326083040" }));

} // namespace
