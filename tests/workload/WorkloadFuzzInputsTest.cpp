// The workload window's two file readers on every input kept for their fuzz target (fuzz/corpus/workload
// and fuzz/regressions/workload), over the demonstration school: each input is read as a results file and
// as a score file, and what was read is written again.
#include "SchoolFiles.h"
#include "core/FuzzInputFiles.h"
#include "core/Model.h"
#include "support/TestEnv.h"
#include "workload/ResultsFile.h"
#include "workload/ScoreTables.h"

class WorkloadFuzzInputsTest : public testkit::ModelTest { };

TEST_F(WorkloadFuzzInputsTest, EveryKeptInputReadsOrIsReported)
{
    const schoolgen::LoadOutcome loaded
        = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"));
    ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
    workload::ScoreTables start;
    workload::LayOutScoreTables(start);
    for (const QString& input : testkit::fuzzInputs(QStringLiteral("workload"))) {
        SCOPED_TRACE(input.toStdString());
        auto scripted = std::make_unique<testkit::FuzzScriptDialogs>();
        const testkit::FuzzScriptDialogs* dialogs = scripted.get();
        platform::installDialogs(std::move(scripted));
        workload::WorkloadResults results;
        const workload::ResultsRead read = workload::ReadResultsFile(input, results);
        ASSERT_NE(read, workload::ResultsRead::Missing);
        EXPECT_EQ(read == workload::ResultsRead::Damaged, dialogs->prompts > 0);
        if (read == workload::ResultsRead::Read) {
            EXPECT_GE(workload::ResultsFileLines(results).size(), 7);
        }
        workload::ScoreTables tables = start;
        EXPECT_NE(workload::ReadScoreFile(input, tables), workload::ScoreFileRead::Missing);
        EXPECT_FALSE(workload::ScoreFileLines(tables).isEmpty());
    }
}
