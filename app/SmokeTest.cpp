/*
 * Runs a fixed sequence of checks against the program's own loaders and help window and folds the
 * results into one exit code. runSmokeTest installs the printing dialogs first, so that a box
 * raised by a later step is counted instead of waiting for an answer. A failed check prints its
 * reason to stderr and the later checks still run, so one run can report several faults. The
 * school is read into the Module1 globals, whose counts then decide the outcome.
 */
#include "SmokeTest.h"

#include "core/ClassDataReader.h"
#include "core/ConditionsReader.h"
#include "core/Model.h"
#include "core/TeacherNamesFile.h"
#include "core/TimetableFile.h"
#include "platform/Dialogs.h"
#include "platform/ProgramData.h"
#include "platform/XlsReader.h"
#include "platform/gui/Forms.h"
#include "shell/SchedulingFiles.h"
#include "windows/gui/FrmSysm.h"
#include "windows/gui/Manual.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace app {

namespace {

// Message boxes printed instead of shown: the check has no user to answer them, and any box is a fault.
class PrintedDialogs : public platform::Dialogs {
public:
    int shown = 0;
    void message(Icon, const QString& title, const QString& text) override { print(title, text); }
    bool question(const QString& title, const QString& text, bool defaultYes) override
    {
        print(title, text);
        return defaultYes;
    }
    QString input(const QString& title, const QString& prompt, const QString&) override
    {
        print(title, prompt);
        return {};
    }

private:
    void print(const QString& title, const QString& text)
    {
        ++shown;
        std::fprintf(stderr, "kelvora --smoke-test: a message box \"%s\": %s\n", qUtf8Printable(title),
            qUtf8Printable(text));
    }
};

// Returns false in every case, so that a caller can report and fail in one expression.
bool fail(const char* what, const QString& detail = {})
{
    std::fprintf(stderr, "kelvora --smoke-test: %s %s\n", what, qUtf8Printable(detail));
    return false;
}

bool readDemoSchool(const QString& source)
{
    // Deleted with its contents on every return; the file paths set below then lead nowhere, so
    // all reading must finish in this function.
    QTemporaryDir data;
    if (!data.isValid())
        return fail("no temporary folder");
    const shell::DemoSchool demo = shell::prepareDemoSchool(source, data.path());
    if (demo.folder.isEmpty())
        return fail("the demonstration school was not copied:", demo.errorText);
    shell::setDataFilePaths(demo.folder + shell::kDemoBaseName, demo.folder);
    using namespace Module1;
    // A list that loads but holds no teacher fails as well.
    if (LoadTeacherNames().status != TeacherNamesLoadStatus::Loaded || gTeacherCount < 1)
        return fail("the demonstration school's teacher names were not read from", gTeacherNamesPath);
    LoadSchoolConditions();
    gConditionsLoaded = 1;
    LoadClassData();
    // The two loads are judged by their counts alone: 12 classes of which 0 have data still fail.
    if (gTotalClassCount < 1 || gClassesWithDataCount < 1)
        return fail("the demonstration school's conditions or class data were not read from", demo.folder);
    if (!LoadTimetableFile(gTimetablePath).ok())
        return fail("the demonstration school's timetable was not read:", gTimetablePath);
    std::printf("kelvora --smoke-test: the demonstration school %s: %d teachers, %d classes, %d scheduled\n",
        qUtf8Printable(source), int(gTeacherCount), int(gTotalClassCount), int(gScheduledClassCount));
    return true;
}

bool showManual()
{
    const QString manual = windows::manualFolder();
    if (manual.isEmpty())
        return fail("the manual was not found");
    windows::showManualPage(QStringLiteral("index.html"));
    FrmSysm* help = platform::Forms::find<FrmSysm>();
    if (!help || !help->isVisible())
        return fail("the help window did not open on", manual);
    std::printf("kelvora --smoke-test: the manual %s\n", qUtf8Printable(manual));
    return true;
}

} // namespace

int runSmokeTest()
{
    auto dialogs = std::make_unique<PrintedDialogs>();
    // Moving the pointer leaves the object in place, so this reference can read the counter while
    // these dialogs stay installed.
    PrintedDialogs& boxes = *dialogs;
    platform::installDialogs(std::move(dialogs));
    bool ok = true;
    const QString reader = platform::xlsReaderProgram();
    if (!QFileInfo(reader).isExecutable())
        ok = fail("the .xls reader is not beside the program:", reader);
    const QString demo = shell::demoSchoolSource();
    if (demo.isEmpty())
        ok = fail("the demonstration school was not found");
    else
        ok = readDemoSchool(demo) && ok;
    // The call stands left of && so that it runs even when ok is already false.
    ok = showManual() && ok;
    platform::Forms::unloadAll();
    // Counted after the unload, so that boxes raised while windows close are included: all checks
    // passed and one box shown still returns 1.
    if (boxes.shown > 0)
        ok = fail("message boxes were shown:", QString::number(boxes.shown));
    std::printf("kelvora --smoke-test: %s\n", ok ? "passed" : "FAILED");
    return ok ? 0 : 1;
}

} // namespace app
