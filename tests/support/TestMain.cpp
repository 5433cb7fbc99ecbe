// The main of every test program: an offscreen application so that widget tests run without a screen.
#include "platform/gui/Colors.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installReadableDisabledText();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
