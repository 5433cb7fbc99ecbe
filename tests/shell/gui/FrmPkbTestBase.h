#pragma once
// The fixture of the main-window tests: a known screen, school and data root, no desktop programs
// unless a test installs some, and stand-ins for the windows of other modules that record how the
// main menu opened them.
#include "support/ShellWindowTest.h"

#include "windows/MainMenuWindows.h"

#include <QStringList>
#include <QWidget>

class FrmPkb;

namespace shelltest {

class FrmPkbTestBase : public ShellWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the main window (not shown) in the given interface level.
    FrmPkb& load(int level = 1);
    // Every module window "exists": its entries record the call and the operation mode at that moment.
    void registerAllWindows();
    // Makes a scheduling file with a teacher-name file (and teachers in it when withTeachers) in the
    // temporary folder, and returns its folder (ending in "/").
    QString makeSchedulingFile(const QString& baseName, bool withTeachers);
    // Sets the open file's paths to that file, as the file dialog does.
    void openFile(const QString& folder, const QString& baseName);

    QStringList opened; // "窗口名[:detail]" per window opened
    QStringList modes; // gOperationMode when each was opened
    QWidget* invigilationWindow = nullptr;
};

} // namespace shelltest
