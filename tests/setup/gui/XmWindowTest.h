#pragma once
// The fixture of the teacher window's tests: the model fixture, font names, modal shows that do not
// wait, scripted file and printer dialogs, an open scheduling file in the temporary folder, the window's
// run-long values reset, and every window unloaded at the end.
#include "support/TestEnv.h"

#include <QImage>
#include <QStringList>
#include <deque>

class FrmXm;

namespace setuptest {

class XmWindowTest : public testkit::ModelTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes "school/<base>_Rm.txt" (and the marker file) with the given "name,abbr1,abbr2" lines and sets
    // the open file's paths to it.
    void makeFile(const QString& base, const QStringList& teacherLines);
    // Copies the demonstration school into "demo/" and opens it.
    void openDemo();
    // Sets the paths of the open scheduling file.
    void openFile(const QString& folder, const QString& base);
    // Loads and shows the teacher window.
    FrmXm& showWindow();
    // The dated backup copies made under the open file's folder.
    QStringList backups() const;
    // The teacher-name file's lines (GBK).
    QStringList fileLines(const QString& path) const;
    // Closes the teacher window as the user does: its unload event runs.
    static void closeWindow();
    // Unloads every window without their unload events and lets deferred deletions happen.
    static void unloadAll();
    // Renders a window into a PNG file beside the test program, for a look by eye.
    static QImage saveScreenshot(QWidget& window, const QString& fileName);

    // Answers of the scripted open-file dialog, in order (an empty text cancels); printer dialog answer.
    std::deque<QString> openFileAnswers;
    QStringList openFileFilters;
    bool printerChosen = true;
    QString folder; // the open file's folder, ending in "/"
};

} // namespace setuptest
