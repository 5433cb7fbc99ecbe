#pragma once
// What closing the scheduling-file dialog commits, by the operation mode: a new or opened file becomes
// the open scheduling file; an import makes a new file from the open one's data; the new school year
// writes next year's file and ends the program; save as copies the open file's data files. Everything
// here works without widgets; the dialog passes its folder list's path and name box.
#include <QString>
#include <functional>

namespace shell {

struct FileChoice {
    QString mode; // gOperationMode
    QString folder; // the folder list's path
    QString typedName; // the name box's text
    QString newestHistoryRecord; // the record text of the history list's first entry ("" when empty)
    bool skipRepeat = false; // the history option "do not record a repeat"
};

struct CommitResult {
    bool committed = false; // a file was created, opened, imported or copied
    bool refused = false; // a check refused the choice (its message was shown); nothing changed
    QString historyAction; // "新建" or "打开" when a history record was due
    QString saveAsBase; // save as: the copy's base path
};

// Runs the commit for the choice. Messages and questions go through the shared message boxes. The
// upgrade ends the program (platform::ProgramEndRequested) after its closing message.
CommitResult commitFileChoice(const FileChoice& choice);

// The checks that refuse a choice before anything is committed (the dialog runs them before it
// closes, so that a refusal keeps it open): the typed name, and for "导入" and "升级" an open source
// file that is not the target. "" when the choice passes, else the message (not shown here).
QString choiceProblem(const FileChoice& choice);

// True when committing the choice makes another file the open one: a new, opened, imported or upgraded
// file whose name passes the checks. The windows of the open file are closed before such a commit.
bool changesOpenFile(const FileChoice& choice);

// Starts a fresh school before another scheduling file is read: every value the data files fill goes
// back to its start state; what start-up read (school names, options, interface level, folders, the
// open-file state and the operation under way) stays. The commit of a new, opened, imported or upgraded
// file calls it, after the old file's windows were closed (shell/gui/FileWindows.h).
// What the families keep for one file outside the model (the scheduling session, the conditions window's
// values, ...) is reset through the hook app/main.cpp sets (app::resetWindowsForAnotherFile), called at
// the end of every reset.
void resetSchoolData();
void setSchoolDataResetHook(std::function<void()> hook);

// The main window's caption once a file is open.
QString mainWindowCaptionForOpenFile();

} // namespace shell
