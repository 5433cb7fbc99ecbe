// The record-file reader on every input kept for its fuzz target (fuzz/corpus/records and
// fuzz/regressions/records), read as either kind: each record is read or kept as unreadable with its
// problem, and the reading never stops early.
#include "changes/RecordFiles.h"
#include "core/FuzzInputFiles.h"
#include "support/TestEnv.h"

using namespace changes;

class RecordFilesFuzzInputsTest : public testkit::ModelTest { };

TEST_F(RecordFilesFuzzInputsTest, EveryKeptInputReadsOrIsRefusedRecordByRecord)
{
    for (const QString& input : testkit::fuzzInputs(QStringLiteral("records"))) {
        SCOPED_TRACE(input.toStdString());
        for (const auto kind : { RecordFileKind::TemporaryChanges, RecordFileKind::Substitutions }) {
            const RecordFile file = ReadRecordFile(input, kind);
            EXPECT_TRUE(file.found);
            for (const ChangeRecord& r : file.records) {
                EXPECT_EQ(r.readable, r.problem.isEmpty());
                if (r.isUnifiedLesson()) {
                    EXPECT_GE(r.unifiedLessonNumber(), 0);
                }
            }
        }
    }
}
