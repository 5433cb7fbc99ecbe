#pragma once
// The fixture of the student windows' tests: the model fixture, exports saved into the temporary folder
// and recorded instead of opened, modal shows that do not wait, and every window unloaded at the end.
#include "support/TestEnv.h"

#include "platform/gui/CommonDialogs.h"

#include <QImage>
#include <QStringList>
#include <deque>
#include <memory>

class QWidget;

namespace platform {
class Workbook;
}

namespace studentstest {

class StudentsTest : public testkit::ModelTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The workbook in the file, read with the project's reader (a failure fails the test).
    static std::shared_ptr<platform::Workbook> readBack(const QString& path);
    // Renders a window into a PNG file beside the test program, for a look by eye.
    static QImage saveScreenshot(QWidget& window, const QString& fileName);
    // Unloads every window and lets deferred deletions happen.
    static void unloadAllWindows();

    QStringList openedFiles; // files handed to the desktop, in order
    // The common dialogs answer from these queues; a dialog without a queued answer fails the test.
    std::deque<QString> openFileAnswers;
    QStringList openFileFilters;
    std::deque<std::optional<platform::FontChoice>> fontAnswers;
};

} // namespace studentstest
