// The main of every test program: an offscreen application so that widget tests run without a screen, and
// every internal-error message a failure of the test that meets it. An .xls workbook is read by the
// reader program this build made.
#include "platform/XlsReader.h"
#include "platform/gui/Colors.h"
#include "support/RuntimeErrors.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installReadableDisabledText();
    platform::xlsReaderProgramOverride() = QStringLiteral(KELVORA_XLSREAD);
    ::testing::InitGoogleTest(&argc, argv);
    testkit::failOnRuntimeErrors();
    return RUN_ALL_TESTS();
}
