#include "core/SaveGuard.h"

#include "core/Backups.h"
#include "core/Messages.h"
#include "core/Model.h"

#include "platform/Dialogs.h"
#include "platform/SaveNames.h"
#include "platform/SideFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <utility>

namespace Module1 {
namespace {

// Whose file a refused name is, and what it is there.
struct OwnFile {
    QString owner; // "本排课文件" or "本软件"
    QString kind; // "课表文件", ...
};

bool sameFolder(const QString& a, const QString& b)
{
    return !a.isEmpty() && !b.isEmpty() && platform::sameFileName(a, b);
}

OwnFile ownFileOf(const QString& path)
{
    const QString school = QStringLiteral("本排课文件");
    if (!gFileBaseName.isEmpty()) {
        const std::pair<const QString*, const char16_t*> files[] = {
            { &gMarkerFilePath, u"说明文件" },
            { &gTeacherNamesPath, u"教师姓名文件" },
            { &gConditionsPath, u"全校条件文件" },
            { &gClassDataPath, u"班级数据文件" },
            { &gTimetablePath, u"课表文件" },
            { &gTimetableWritePath, u"课表文件" },
            { &gTempChangeRecordsPath, u"临时调课记录文件" },
            { &gSubstitutionRecordsPath, u"临时代课记录文件" },
            { &gHistoryRecordsPath, u"历史记录文件" },
            { &gInvigilationPath, u"监考表文件" },
            { &gWorkloadPath, u"工作量文件" },
            { &gCourseScoresPath, u"课程分值文件" },
            { &gAllowanceResultsPath, u"工作量津贴文件" },
            { &gOtherPointsPath, u"其他分值文件" },
            { &gCourseFullNamesPath, u"课程全称文件" },
            { &gClassFullNamesPath, u"班级全称文件" },
            { &gCourseNameFilePath, u"课程名设置文件" },
            { &gRoomNameFilePath, u"教室名称设置文件" },
        };
        for (const auto& [file, kind] : files)
            if (platform::sameFileName(path, *file))
                return { school, QString::fromUtf16(kind) };
        const QFileInfo info(path);
        const QString folder = info.absolutePath();
        const QString name = info.fileName();
        // Any other data file of the school beside its files: the base name, "_", the file's letters and
        // ".txt", or more after a second "_" ("X_Jkb_期中.txt"). A name the program proposes for a saved
        // table ("X_初一课表（有表格线）.txt") is not of this form.
        const QRegularExpression dataFile(QLatin1Char('^') + QRegularExpression::escape(gFileBaseName)
                + QStringLiteral("_[A-Za-z]+(_.*)?\\.txt$"),
            QRegularExpression::CaseInsensitiveOption);
        if (sameFolder(folder, gFileFolder) && dataFile.match(name).hasMatch())
            return { school, QStringLiteral("数据文件") };
        // The backups of the school: every file in a folder of the day's backups beside its files.
        const QFileInfo folderInfo(folder);
        if (folderInfo.fileName().endsWith(kBackupFolderSuffix)
            && sameFolder(folderInfo.absolutePath(), gFileFolder))
            return { school, QStringLiteral("备份文件（只供还原）") };
    }
    // The program's own side files: the print formats, the history, the last opened file.
    if (sameFolder(QFileInfo(path).absolutePath(), platform::sideFileFolder()))
        return { QStringLiteral("本软件"),
            QFileInfo(path).fileName().startsWith(QStringLiteral("Kelvora打印导出格式"))
                ? QStringLiteral("打印导出格式文件")
                : QStringLiteral("设置文件") };
    return {};
}

} // namespace

QString SaveTargetRefusal(const QString& path)
{
    const OwnFile own = ownFileOf(path);
    if (own.kind.isEmpty())
        return {};
    return QStringLiteral("　　“") + QFileInfo(path).fileName() + QStringLiteral("”是") + own.owner
        + QStringLiteral("的") + own.kind
        + QStringLiteral("，不能用来保存别的内容（它原有的内容会被覆盖）。请换一个文件名或文件夹！");
}

bool ConfirmSaveTarget(const QString& path, bool replaceAsked, const QString& typedPath)
{
    const QFileInfo target(path);
    // The name as typed is refused too: "X_Kb.txt" typed for a PDF is the timetable the user named, even
    // though the extension makes "X_Kb.txt.pdf" of it.
    for (const QString& named : { typedPath, path })
        if (const QString refusal = named.isEmpty() ? QString() : SaveTargetRefusal(named);
            !refusal.isEmpty()) {
            ShowError(refusal);
            return false;
        }
    if (target.isDir()) {
        ShowError(QStringLiteral("　　“") + QDir::toNativeSeparators(path)
            + QStringLiteral("”是一个文件夹，请换一个文件名！"));
        return false;
    }
    if ((target.exists() || target.isSymLink()) && !replaceAsked)
        return AskYesNoDefaultNo(
            QStringLiteral("　　文件“") + target.fileName() + QStringLiteral("”已存在，要替换它吗？"));
    return true;
}

QString ChooseSavePath(const QString& title, const QString& proposedPath, const QString& filter)
{
    QString proposal = proposedPath;
    while (true) {
        const std::optional<platform::SaveFileChoice> choice
            = platform::dialogs().chooseSaveFile(title, proposal, filter);
        if (!choice || choice->path.isEmpty())
            return {};
        const QFileInfo typed(choice->path);
        // A folder given back (nothing typed in a dialog that proposed only the folder): nothing to save.
        if (typed.isDir()) {
            if (sameFolder(choice->path, proposal))
                return {};
            ShowError(QStringLiteral("　　“") + QDir::toNativeSeparators(choice->path)
                + QStringLiteral("”是一个文件夹，请输入文件名！"));
            proposal = QDir(choice->path).absolutePath() + QLatin1Char('/');
            continue;
        }
        const QString path = platform::withChosenExtension(choice->path, filter, choice->filterIndex);
        if (!ConfirmSaveTarget(path, false, choice->path)) {
            proposal = QFileInfo(path).absolutePath() + QLatin1Char('/');
            continue;
        }
        return path;
    }
}

} // namespace Module1
