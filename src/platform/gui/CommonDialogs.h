#pragma once
// The common dialogs behind one interface, like the message boxes: choosing a file to open, the printer, a
// font and a colour. The program uses the Qt ones; tests install their own. The save dialog is one of the
// message dialogs (platform::Dialogs::chooseSaveFile), reached only through the program's save helper.
#include "platform/Dialogs.h"
#include "platform/FontChoice.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QFileDialog;
class QPrinter;

namespace platform {

class CommonDialogs {
public:
    virtual ~CommonDialogs() = default;
    // Filters are given as pairs split by "|", "txt文件(*.txt)|*.txt|rtf文件(*.rtf)|*.rtf"; filterIndex
    // counts from 1. Each returns an empty text when the user cancels.
    virtual QString openFile(
        const QString& title, const QString& folder, const QString& filter, int filterIndex = 1)
        = 0;
    // The printer dialog: the user chooses the printer and its settings; false when cancelled.
    virtual bool choosePrinter(QPrinter& printer) = 0;
    // The font dialog, starting from the current font; nothing when cancelled.
    virtual std::optional<FontChoice> chooseFont(const FontChoice& current) = 0;
    // The colour dialog with colour numbers 0x00BBGGRR; nothing when cancelled.
    virtual std::optional<int> chooseColor(int current) = 0;
};

// The check a print into a file passes before the Qt printer dialog closes: the refusal of the file as the
// user typed it, in the program's words, or "" when it may be printed into. The program's print helper sets
// it for the time of one dialog. A refusal is shown (platform::dialogs(), as an error) and the dialog stays
// open for another name, before the dialog asks anything of an existing file itself.
using PrintFileCheck = std::function<QString(const QString& typedPath)>;
PrintFileCheck& printFileCheck();

// The dialogs in use (the Qt ones unless others are installed).
CommonDialogs& commonDialogs();
// Installs an implementation and returns the one it replaces; nullptr goes back to the Qt dialogs.
std::unique_ptr<CommonDialogs> installCommonDialogs(std::unique_ptr<CommonDialogs> d);

// The Qt save dialog behind QtDialogs::chooseSaveFile: starts in proposedPath's folder with its name, the
// kind of file of the proposal chosen; asks nothing of an existing file itself.
std::optional<SaveFileChoice> showSaveFileDialog(
    const QString& title, const QString& proposedPath, const QString& filter);

// The Qt folder dialog behind QtDialogs::chooseFolder: folders only, starting in proposedFolder (or the
// nearest folder above it that exists); the chosen folder, or nothing when cancelled.
std::optional<QString> showFolderDialog(const QString& title, const QString& proposedFolder);

// Gives a Qt file dialog Chinese labels and buttons for opening (QFileDialog::AcceptOpen) or saving
// (QFileDialog::AcceptSave), whether or not Qt's own translation is loaded.
void chineseFileDialog(QFileDialog& dialog, int acceptMode);

// A file's size as the file dialog's list shows it: "512 字节" below 1024 bytes, else in units of 1024 with
// two decimals, "34.18 KB", "4.77 MB", "2.79 GB".
QString fileSizeText(qint64 bytes);

// "desc(*.a;*.b)|*.a;*.b|..." as a Qt filter list "desc(*.a *.b);;...".
QString qtFileFilter(const QString& pipeFilter);

} // namespace platform
