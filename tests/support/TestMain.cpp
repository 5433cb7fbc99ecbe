// The main of every test program: an offscreen application so that widget tests run without a screen, and
// every internal-error message a failure of the test that meets it.
#include "platform/gui/Colors.h"
#include "support/RuntimeErrors.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installReadableDisabledText();
    ::testing::InitGoogleTest(&argc, argv);
    testkit::failOnRuntimeErrors();
    return RUN_ALL_TESTS();
}
