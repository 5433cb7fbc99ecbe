// The core readers on every input kept for their fuzz targets: the demonstration school, generated schools
// and the minimized inputs of faults found by fuzzing (counts that sized tables, overflowing day and period
// arithmetic, repairs that Cancel could not leave). Each input must be read or refused as damaged, with a
// bounded number of dialogs, and leave the program running.
#include "SchoolFiles.h"
#include "core/FuzzInputFiles.h"

#include "core/ClassDataReader.h"
#include "core/ClassDataWriter.h"
#include "core/ConditionsReader.h"
#include "core/ConditionsWriter.h"
#include "core/Model.h"
#include "core/TeacherNamesFile.h"
#include "core/TimetableFile.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "support/TestEnv.h"

#include <QFile>
#include <functional>

using namespace Module1;

class FuzzInputsTest : public testkit::ModelTest {
protected:
    enum class Stage { Nothing, Names, Conditions, ClassData };

    // The demonstration school read up to the stage: the start of every input of a dependent reader.
    void loadDemoSchool(Stage stage)
    {
        gUsagePasswordState = 2;
        gOperationMode = QStringLiteral("打开");
        const QString base = path(QStringLiteral("demo"));
        for (const char* s : { ".dat", "_Rm.txt", "_Qxsz.txt", "_Bjsz.txt", "_Kb.txt" })
            ASSERT_TRUE(QFile::copy(
                QStringLiteral(KELVORA_DEMO_DIR "/demo") + QLatin1String(s), base + QLatin1String(s)));
        schoolgen::SetFilePaths(base);
        if (stage >= Stage::Names)
            LoadTeacherNames();
        if (stage >= Stage::Conditions)
            LoadSchoolConditions();
        if (stage >= Stage::ClassData)
            LoadClassData();
    }

    // Reads every input of the target from the stage's school; read(path) runs the reader on one file.
    void replay(const QString& target, Stage stage, const std::function<void(const QString&)>& read)
    {
        loadDemoSchool(stage);
        const ModelValues start = gModel;
        for (const QString& input : testkit::fuzzInputs(target)) {
            SCOPED_TRACE(input.toStdString());
            gModel = start;
            auto d = std::make_unique<testkit::FuzzScriptDialogs>();
            const testkit::FuzzScriptDialogs* script = d.get();
            platform::installDialogs(std::move(d));
            try {
                read(input);
            } catch (const platform::ProgramEndRequested&) {
                // The reader ended the program after its message: a refusal, not a fault.
            }
            EXPECT_LE(script->prompts, testkit::FuzzScriptDialogs::kMaxPrompts);
        }
    }
};

TEST_F(FuzzInputsTest, TeacherNameFiles)
{
    replay(QStringLiteral("names"), Stage::Nothing, [](const QString& input) {
        gTeacherNamesPath = input;
        LoadTeacherNames();
        TeacherNamesFileLines();
        EXPECT_LE(gTeacherCount, kMaxTeachers);
    });
}

TEST_F(FuzzInputsTest, ConditionsFiles)
{
    replay(QStringLiteral("conditions"), Stage::Names, [](const QString& input) {
        gConditionsPath = input;
        LoadSchoolConditions();
        if (gConditionsFullyRead == 1) {
            // A file read to its end holds a day the model can keep and the writer can write.
            EXPECT_GE(gEveningPeriods, 0);
            EXPECT_LE(gMorningPeriods + gAfternoonPeriods, gPeriodsPerDay);
            if (ConditionsFileProblems().isEmpty())
                ConditionsFileText();
        }
    });
}

TEST_F(FuzzInputsTest, ClassDataFiles)
{
    replay(QStringLiteral("classdata"), Stage::Conditions, [](const QString& input) {
        gClassDataPath = input;
        LoadClassData();
        platform::GbkTextWriter out;
        WriteClassData(out);
    });
}

TEST_F(FuzzInputsTest, TimetableFiles)
{
    replay(QStringLiteral("timetable"), Stage::ClassData, [](const QString& input) {
        const TimetableLoadResult r = LoadTimetableFile(input);
        if (r.status == TimetableLoadStatus::Damaged) {
            EXPECT_FALSE(r.problem.isEmpty());
        }
    });
}
