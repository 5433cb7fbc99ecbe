#pragma once
// The one way the program asks where to save a file the user names (a preview's text, a workbook, a PDF):
// the save dialog, the extension of the chosen kind of file, a refusal of the open school's own files and
// a question naming the file before one is replaced.
#include <QString>

namespace Module1 {

// The message that refuses path as the target of a save, or "" when it may be saved to:
// "　　“X_Kb.txt”是本排课文件的课表文件，不能用来保存别的内容，……". Refused are the program's own files,
// named in the user's words: the open school's data and record files ("课表文件", "教师姓名文件",
// "临时调课记录文件", ... and any other "<base>_<letters>.txt" or "<base>_<letters>_….txt" of it:
// "数据文件"), a file in a folder of its backups ("备份文件"), and the files of the side-file folder
// ("打印导出格式文件", "设置文件"). Names are compared as a disk that ignores case would
// (platform::sameFileName).
QString SaveTargetRefusal(const QString& path);

// The save dialog of every save the user names: shows the dialog at proposedPath (folder and name; the
// open school's folder is the usual first suggestion), adds the extension of the chosen kind of file
// (platform::withChosenExtension), refuses one of the program's own files (ShowError, then the dialog
// again in the same folder), refuses a folder, and asks "　　文件“X.txt”已存在，要替换它吗？" (default
// No; No shows the dialog again) before an existing file is replaced. Returns the path to save to, or ""
// when the user cancels.
QString ChooseSavePath(const QString& title, const QString& proposedPath, const QString& filter);

// The checks of ChooseSavePath, also for a path the user chose elsewhere (the printer dialog's file):
// refuses one of the program's own files, whether path or the name as the user typed it (typedPath, before
// the extension was added) names it, or a folder (ShowError); unless replaceAsked (the dialog asked
// already), asks before an existing file is replaced. True when the save may go on.
bool ConfirmSaveTarget(const QString& path, bool replaceAsked = false, const QString& typedPath = {});

} // namespace Module1
