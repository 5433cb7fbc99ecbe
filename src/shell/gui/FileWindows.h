#pragma once
// The windows that work on the open scheduling file's data, and closing them the way a user closes
// them: a window with changes not yet in their file is asked about first (saved, or given up after a
// second question). The program's end closes them all; a file command that changes the open file (a new,
// opened, imported or upgraded file, a restore) closes them before it begins, so that no window goes on
// with the tables of another file or of a file read anew.
#include <QList>
#include <QString>

class QWidget;

namespace shell {

// What the questions about unsaved changes say: "　　“<title>”中有尚未保存的修改。" + saveQuestion, and
// when the user will not save, "　　不保存就" + leaving + "，“<title>”中的修改将全部丢失。确实不保存就" +
// leaving + "吗？" (default No).
struct ClosingWords {
    QString saveQuestion;
    QString leaving;
};
// The words of the program's end ("退出前保存这些修改吗？", "退出").
ClosingWords exitWords();
// The words of a file command ("关闭以前保存这些修改吗？", "关闭").
ClosingWords fileCommandWords();

// Closes the windows in order (the tip window, when among them, last); a window already gone is passed
// over. False when the user keeps a window's changes (the window is shown and raised) or a window refuses
// to close: the windows after it stay open.
bool closeWindowsAsking(const QList<QWidget*>& windowsToClose, const ClosingWords& words);

// The loaded windows of the open file: every loaded window but the main window, the scheduling-file
// dialog, the welcome, tip, about and settings windows (which hold nothing of a file) and `keep`.
QList<QWidget*> windowsOfOpenFile(const QList<const QWidget*>& keep = {});

// Closes windowsOfOpenFile(keep) with the words of a file command; false when one stays open (the file
// command then does not go on). gOperationMode and gSavedOperationMode are those of the command after it.
bool closeWindowsOfOpenFile(const QList<const QWidget*>& keep = {});

} // namespace shell
