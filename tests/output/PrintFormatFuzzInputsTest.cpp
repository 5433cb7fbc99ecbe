// The print-format reader on every input kept for its fuzz target (fuzz/corpus/printformat and
// fuzz/regressions/printformat): each file is read with its repairs, and what was read is written again.
#include "core/FuzzInputFiles.h"
#include "core/Model.h"
#include "output/state/PrintFormatSettings.h"
#include "support/TestEnv.h"

#include <QFile>

class PrintFormatFuzzInputsTest : public testkit::ModelTest { };

TEST_F(PrintFormatFuzzInputsTest, EveryKeptInputReadsAndWritesAgain)
{
    for (const QString& input : testkit::fuzzInputs(QStringLiteral("printformat"))) {
        SCOPED_TRACE(input.toStdString());
        Module1::ResetModel();
        platform::installDialogs(std::make_unique<testkit::FuzzScriptDialogs>());
        QFile::remove(output::printSettingsFilePath());
        ASSERT_TRUE(QFile::copy(input, output::printSettingsFilePath()));
        output::fillPrintSettingDefaults(10);
        const output::PrintSettingsReadResult r = output::readPrintSettingsFile();
        EXPECT_TRUE(r.fileRead);
        EXPECT_TRUE(output::writePrintSettingsFile(output::PrintSettingsWriter::PrintWindow).ok);
    }
}
