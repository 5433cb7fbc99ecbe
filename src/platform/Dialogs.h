#pragma once
// Message and input boxes behind one interface: the program installs the Qt implementation, tests a
// scripted one that records every prompt and answers from a queue.
#include <QString>
#include <memory>
#include <optional>

namespace platform {

// What the save dialog gives: the path as the user typed it (the extension may be missing) and the kind
// of file chosen in its filter, from 1.
struct SaveFileChoice {
    QString path;
    int filterIndex = 1;
};

class Dialogs {
public:
    enum class Icon { Information, Warning, Question };
    virtual ~Dialogs() = default;

    // A modal box with one OK button.
    virtual void message(Icon icon, const QString& title, const QString& text) = 0;
    // A modal Yes/No question; returns true for Yes. defaultYes chooses the button that Enter presses.
    virtual bool question(const QString& title, const QString& text, bool defaultYes) = 0;
    // A modal input box: the typed text, or an empty text when it is cancelled.
    virtual QString input(const QString& title, const QString& prompt, const QString& defaultText) = 0;
    // The platform's short warning sound.
    virtual void beep() { }
    // The pause between beeps that belong together, so that they can be heard apart. None where nobody
    // hears them (tests, no installed dialogs).
    virtual void pauseBetweenBeeps() { }
    // The save dialog: the user chooses a folder and a name, starting at proposedPath (a folder ending in
    // "/" proposes no name). The filter is given as pairs split by "|" ("txt文件(*.txt)|*.txt"). Nothing
    // when cancelled. It asks nothing itself: the program's one save helper (Module1::ChooseSavePath) adds
    // the extension, refuses the school's own files and asks before a file is replaced. Where nobody
    // answers (no installed dialogs) the proposal is taken, as a question takes its default button.
    virtual std::optional<SaveFileChoice> chooseSaveFile(
        const QString& title, const QString& proposedPath, const QString& filter);
    // The folder dialog: the user chooses an existing folder (or makes one in the dialog), starting at
    // proposedFolder. Nothing when cancelled. Where nobody answers the proposal is taken.
    virtual std::optional<QString> chooseFolder(const QString& title, const QString& proposedFolder);
};

// The dialogs in use. Without an installed implementation, messages are dropped and questions answer
// with their default button (a command-line tool or a test that installs nothing).
Dialogs& dialogs();
// Installs an implementation and returns the one it replaces.
std::unique_ptr<Dialogs> installDialogs(std::unique_ptr<Dialogs> d);

// CR LF and lone CR in a prompt become line breaks.
QString normalizeLineBreaks(const QString& text);

} // namespace platform
