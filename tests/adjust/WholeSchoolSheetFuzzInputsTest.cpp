// The scheduling window's whole-school sheet import on every input kept for its fuzz target
// (fuzz/corpus/wholeschoolsheet and fuzz/regressions/wholeschoolsheet), with the demonstration school and
// its timetable loaded: each sheet is imported or refused with a bounded number of dialogs.
#include "DemoSchool.h"

#include "adjust/KbImport.h"
#include "adjust/KbLoad.h"
#include "core/FuzzInputFiles.h"
#include "core/Model.h"
#include "platform/Errors.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "support/TestEnv.h"

using namespace Module1;

namespace {

using WholeSchoolSheetFuzzInputsTest = testkit::ModelTest;

TEST_F(WholeSchoolSheetFuzzInputsTest, SheetsAreImportedOrRefused)
{
    adjusttest::copyDemoSchool(tempDir.path());
    adjusttest::readSchool();
    const ModelValues start = gModel;
    QTemporaryDir dir;
    for (const QString& input : testkit::fuzzInputs(QStringLiteral("wholeschoolsheet"))) {
        SCOPED_TRACE(input.toStdString());
        QString error;
        const auto book = platform::readXlsx(testkit::workbookFile(input, dir), &error);
        if (!book) {
            EXPECT_FALSE(error.isEmpty());
            continue;
        }
        for (const int kind : { 2, 1 }) {
            gModel = start;
            auto d = std::make_unique<testkit::FuzzScriptDialogs>();
            const testkit::FuzzScriptDialogs* script = d.get();
            platform::installDialogs(std::move(d));
            schedule::SchedulingSession session;
            schedule::NullTimetableView view;
            schedule::TimetableStore store { session, view };
            try {
                adjust::LoadWithoutWindow(store);
                (void)adjust::ImportWholeSchoolSheet(book->sheet(1), kind, store);
            } catch (const platform::RuntimeError&) {
                // The window reports it as the import's failure.
            } catch (const platform::ProgramEndRequested&) {
            }
            EXPECT_LE(script->prompts, 10) << "one message per kind of problem";
        }
    }
}

} // namespace
