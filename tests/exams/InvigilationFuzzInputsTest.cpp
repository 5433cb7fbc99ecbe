// The invigilation file reader on every input kept for its fuzz target (fuzz/corpus/invigilation and
// fuzz/regressions/invigilation), over the demonstration school as the target reads them: each file is read
// or refused with a message and nothing changed, and what was read is confirmed, written and exported.
#include "SchoolFiles.h"
#include "core/FuzzInputFiles.h"
#include "core/Model.h"
#include "exams/InvigilationCounts.h"
#include "exams/InvigilationExports.h"
#include "exams/InvigilationFile.h"
#include "exams/InvigilationLists.h"
#include "support/TestEnv.h"

#include <QFile>

class InvigilationFuzzInputsTest : public testkit::ModelTest { };

TEST_F(InvigilationFuzzInputsTest, EveryKeptInputReadsOrChangesNothing)
{
    const schoolgen::LoadOutcome loaded
        = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"));
    ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
    // The exports are saved in the temporary folder, never beside the demonstration school.
    Module1::gFileFolder = path(QString());
    exams::InvigilationState start;
    exams::loadInvigilationState(start);
    const QStringList startLines = exams::invigilationFileLines(start);
    for (const QString& input : testkit::fuzzInputs(QStringLiteral("invigilation"))) {
        SCOPED_TRACE(input.toStdString());
        auto scripted = std::make_unique<testkit::FuzzScriptDialogs>();
        const testkit::FuzzScriptDialogs* dialogs = scripted.get();
        platform::installDialogs(std::move(scripted));
        exams::InvigilationState s = start;
        const exams::InvigilationFileRead read = exams::openInvigilationFile(s, input);
        ASSERT_NE(read, exams::InvigilationFileRead::Missing);
        if (read == exams::InvigilationFileRead::Damaged) {
            EXPECT_GT(dialogs->prompts, 0);
            EXPECT_EQ(exams::invigilationFileLines(s), startLines);
            continue;
        }
        exams::Zccqd(s, true);
        EXPECT_FALSE(exams::invigilationFileLines(s).isEmpty());
        for (const auto kind : { exams::ExportKind::Staff, exams::ExportKind::Invigilation,
                 exams::ExportKind::Notices, exams::ExportKind::Counts }) {
            const QString saved = exams::exportSheet(kind, s);
            EXPECT_FALSE(saved.isEmpty());
            QFile::remove(saved);
        }
    }
}
