/*
 * Builds the paths of a scheduling file set, checks typed names and copies the files on disk. The
 * path helpers feed setDataFilePaths, which stores the results in Module1 globals, and
 * prepareDemoSchool. copyFileSet treats its files as one set and goes through temporary copies,
 * whereas copyFiles handles independent pairs one after another. Both report through FileSetCopy,
 * where ok is set as the last step. prepareDemoSchool builds on copyFileSet and takes its source
 * folder as an argument; the stored one is read with demoSchoolSource.
 */
#include "shell/SchedulingFiles.h"

#include "core/Model.h"
#include "platform/SideFiles.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

using namespace Module1;

namespace shell {

namespace {

// Appended to the full target name, so the temporary copy lies in the target's folder and the
// later rename stays within one directory.
const QString kTempSuffix = QStringLiteral(".kelvora-neu");

QString fileErrorText(const QFile& f)
{
    return f.errorString().isEmpty() ? QStringLiteral("未知原因") : f.errorString();
}

// A function-local static is constructed on first use, so the value can be set or read during
// start-up whatever the order of other static objects.
QString& demoSource()
{
    static QString dir;
    return dir;
}

} // namespace

bool isNewMode(const QString& mode)
{
    // mid() gives a shorter or empty string when the mode has fewer than four characters, so such
    // a mode is simply not a new one.
    return mode.mid(2, 2) == u"新建";
}

QString withTrailingSlash(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

// An empty folder adds no "/", so the result is the bare name, a relative path, and not a file at
// the root.
QString joinPath(const QString& folder, const QString& name)
{
    return withTrailingSlash(folder) + name;
}

bool isVolumeRoot(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QStorageInfo volume(folder);
    if (!volume.isValid())
        return folder == QLatin1String("/");
    // Both sides are normalised, so a trailing "/" or a symbolic link in the folder does not spoil
    // the comparison.
    return normalisedPath(volume.rootPath()) == normalisedPath(folder);
}

QString normalisedPath(const QString& path)
{
    QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // canonicalFilePath() resolves symbolic links but is empty for a path that does not exist; the
    // cleaned absolute path is kept then.
    const QString canonical = QFileInfo(p).canonicalFilePath();
    if (!canonical.isEmpty())
        p = canonical;
    return p;
}

// Sets strings and touches no file. basePath and folder must belong together: "/d/demo" with "/d"
// gives "/d/demo_Rm.txt", but "/d/Kcm.txt", because the last two files carry no base name and are
// shared by the scheduling files of that folder.
void setDataFilePaths(const QString& basePath, const QString& folder)
{
    gMarkerFilePath = basePath + kMarkerSuffix;
    gTeacherNamesPath = basePath + kTeacherNamesSuffix;
    gConditionsPath = basePath + kConditionsSuffix;
    gClassDataPath = basePath + kClassDataSuffix;
    gTimetablePath = basePath + kTimetableSuffix;
    gHistoryRecordsPath = basePath + QStringLiteral("_Lsjl.txt");
    gTempChangeRecordsPath = basePath + QStringLiteral("_Dk.txt");
    gSubstitutionRecordsPath = basePath + QStringLiteral("_Daik.txt");
    gInvigilationPath = basePath + QStringLiteral("_Jkb.txt");
    gCourseFullNamesPath = basePath + QStringLiteral("_Kcqc.txt");
    gClassFullNamesPath = basePath + QStringLiteral("_Bjqc.txt");
    gWorkloadPath = basePath + QStringLiteral("_Gzl.txt");
    gCourseScoresPath = basePath + QStringLiteral("_Kcfz.txt");
    gAllowanceResultsPath = basePath + QStringLiteral("_Gzljt.txt");
    gOtherPointsPath = basePath + QStringLiteral("_Qtf.txt");
    gCourseNameFilePath = withTrailingSlash(folder) + QStringLiteral("Kcm.txt");
    gRoomNameFilePath = withTrailingSlash(folder) + QStringLiteral("Jshim.txt");
}

QString fileNameProblem(const QString& name)
{
    // trimmed() strips Unicode white space, so a tab or a full-width space at either end is
    // refused here as well.
    if (name.trimmed() != name)
        return QStringLiteral("　　排课文件名“") + name + QStringLiteral("”的前后不能有空格，请重新输入！");
    if (!platform::isSafeFileNameComponent(name))
        return QStringLiteral("　　排课文件名“") + name
            + QStringLiteral("”不能用作文件名：文件名里不能有 / \\ : * ? \" < > | 和“..”，请重新输入！");
    return {};
}

QString writeMarkerFile(const QString& path)
{
    platform::GbkTextWriter out;
    out.writeLine(kMarkerLine);
    const platform::SaveResult r = out.commit(path);
    return r ? QString() : r.errorText;
}

QString FileSetCopy::message() const
{
    if (ok)
        return {};
    return QStringLiteral("　　复制文件“") + failedFile + QStringLiteral("”失败：") + cause
        + QStringLiteral("。没有产生新的排课文件。");
}

QStringList existingTargets(const QString& targetBase, const QStringList& suffixes)
{
    QStringList found;
    for (const QString& s : suffixes)
        if (QFile::exists(targetBase + s))
            found << targetBase + s;
    return found;
}

// Works in three passes: settle the list of suffixes, write a temporary copy of each file, then
// put the copies in place. A missing required file ends the call before anything is written.
FileSetCopy copyFileSet(const QString& sourceBase, const QString& targetBase, const QStringList& required,
    const QStringList& optional)
{
    FileSetCopy result;
    QStringList suffixes;
    for (const QString& s : required) {
        if (!QFile::exists(sourceBase + s)) {
            result.failedFile = sourceBase + s;
            result.cause = QStringLiteral("文件不存在");
            return result;
        }
        suffixes << s;
    }
    for (const QString& s : optional)
        if (QFile::exists(sourceBase + s))
            suffixes << s;

    QStringList temporaries;
    auto dropTemporaries = [&temporaries] {
        for (const QString& t : temporaries)
            QFile::remove(t);
    };
    for (const QString& s : suffixes) {
        QFile in(sourceBase + s);
        if (!in.open(QIODevice::ReadOnly)) {
            result.failedFile = sourceBase + s;
            result.cause = fileErrorText(in);
            dropTemporaries();
            return result;
        }
        const QByteArray bytes = in.readAll();
        const QString temporary = targetBase + s + kTempSuffix;
        const platform::SaveResult saved = platform::saveBytesAtomically(temporary, bytes);
        if (!saved) {
            // Names the final target, not the temporary file, so the user sees a file name they
            // know.
            result.failedFile = targetBase + s;
            result.cause = saved.errorText;
            dropTemporaries();
            return result;
        }
        // Entry i belongs to suffixes[i]; the last loop pairs the two lists by index, so they must
        // grow in step.
        temporaries << temporary;
    }
    // Every copy is complete: only now do they replace the target files.
    for (int i = 0; i < suffixes.size(); ++i) {
        const QString target = targetBase + suffixes[i];
        // QFile::rename() refuses to overwrite, so an existing target has to go first.
        if (QFile::exists(target) && !QFile::remove(target)) {
            result.failedFile = target;
            result.cause = QStringLiteral("原有的文件不能替换");
            dropTemporaries();
            return result;
        }
        QFile temporary(temporaries[i]);
        if (!temporary.rename(target)) {
            result.failedFile = target;
            result.cause = fileErrorText(temporary);
            // Temporary copies already renamed no longer exist under their old names, and removing
            // those does nothing.
            dropTemporaries();
            return result;
        }
        result.copied << target;
    }
    result.ok = true;
    return result;
}

// An empty list, or one whose sources are all missing, still ends with ok true and copied empty,
// so a caller that needs to know whether anything was written must look at copied.
FileSetCopy copyFiles(const QList<std::pair<QString, QString>>& sourceAndTarget)
{
    FileSetCopy result;
    for (const auto& [source, target] : sourceAndTarget) {
        if (!QFile::exists(source))
            continue;
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly)) {
            result.failedFile = source;
            result.cause = fileErrorText(in);
            return result;
        }
        const platform::SaveResult saved = platform::saveBytesAtomically(target, in.readAll());
        if (!saved) {
            result.failedFile = target;
            result.cause = saved.errorText;
            return result;
        }
        result.copied << target;
    }
    result.ok = true;
    return result;
}

DemoSchool prepareDemoSchool(const QString& sourceDir, const QString& dataFolder)
{
    DemoSchool demo;
    if (dataFolder.isEmpty())
        return demo;
    const QString target = joinPath(dataFolder, kDemoFolderName);
    // An existing folder is taken before the source is even looked at, so changes made to the
    // demonstration school survive later starts.
    if (QFileInfo(target).isDir()) {
        demo.folder = withTrailingSlash(target);
        return demo;
    }
    // The marker file stands for the whole source set. Without it the result has neither folder
    // nor errorText, which sets this case apart from a failed copy.
    if (sourceDir.isEmpty() || !QFile::exists(joinPath(sourceDir, kDemoBaseName + kMarkerSuffix)))
        return demo;
    // The folder must exist first, because copyFileSet creates its temporary copies inside it.
    if (!QDir().mkpath(target)) {
        demo.errorText
            = QStringLiteral("　　不能建立文件夹“") + target + QStringLiteral("”，示范学校没有复制。");
        return demo;
    }
    const FileSetCopy copy = copyFileSet(joinPath(sourceDir, kDemoBaseName), joinPath(target, kDemoBaseName),
        { kMarkerSuffix, kTeacherNamesSuffix }, { kConditionsSuffix, kClassDataSuffix, kTimetableSuffix });
    if (!copy.ok) {
        // A half-made folder would be taken as the demonstration school next time.
        QDir(target).removeRecursively();
        demo.errorText = QStringLiteral("　　示范学校没有复制：文件“") + copy.failedFile + QStringLiteral("”")
            + copy.cause + QStringLiteral("。");
        return demo;
    }
    demo.folder = withTrailingSlash(target);
    return demo;
}

void setDemoSchoolSource(const QString& dir)
{
    demoSource() = dir;
}

QString demoSchoolSource()
{
    return demoSource();
}

} // namespace shell
