/*
 * Gives each window test the same start and clears up after it. Hooks, printer check and
 * program-end request outlive a single test, so both SetUp and TearDown set them.
 */
#include "support/ShellWindowTest.h"

#include "platform/gui/FontNames.h"
#include "platform/gui/Forms.h"
#include "shell/gui/FrmMm.h"
#include "shell/gui/StartHooks.h"
#include "windows/gui/WindowKit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <QWidget>

namespace shelltest {

void ShellWindowTest::SetUp()
{
    ModelTest::SetUp();
    platform::installFontSubstitutions();
    platform::Forms::setModalBlocking(false);
    FrmMm::printerInstalled = [] { return true; };
    shell::startHooks() = {};
    windows::resetProgramEndRequest();
}

void ShellWindowTest::TearDown()
{
    // Windows go first, while the model and the scripted dialogs they may still use are in place.
    unloadAllWindows();
    shell::startHooks() = {};
    FrmMm::printerInstalled = nullptr;
    windows::resetProgramEndRequest();
    ModelTest::TearDown();
}

void ShellWindowTest::unloadAllWindows()
{
    platform::Forms::unloadAll();
    finishDeletions();
}

// Qt's processEvents does not carry out deleteLater requests, so they are sent here explicitly.
void ShellWindowTest::finishDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QImage ShellWindowTest::saveScreenshot(QWidget& window, const QString& fileName)
{
    QCoreApplication::processEvents(); // pending layout requests
    const QImage image = window.grab().toImage();
    const QString file = QCoreApplication::applicationDirPath() + '/' + fileName;
    EXPECT_TRUE(image.save(file)) << file.toStdString();
    return image;
}

} // namespace shelltest
