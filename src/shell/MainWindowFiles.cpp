/*
 * Turns the paths and names of the open scheduling file, held in Module1 globals, into the copies,
 * prompts and file lists behind its file commands. For a restore, the base path from
 * makeSafetyCopy goes into the first question of restoreSteps, and removeSafetyCopy takes the same
 * value to undo the copy. The transfer functions name a folder, check or empty it, and list what
 * goes there in the pair form copyFiles accepts. readConditionsHead works the other way and fills
 * shared calendar values from disk.
 */
#include "shell/MainWindowFiles.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "shell/MainWindowStart.h"
#include "shell/SchedulingFiles.h"

#include "platform/Errors.h"
#include "platform/FieldReader.h"
#include "platform/TextFile.h"
#include "platform/VbString.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Module1;

namespace shell {

// There are three outcomes: noTeacherNames with ok still false, a failed copy with errorText
// filled, or ok with the written paths in files. Base path "/d/demo" and tag "x" give "/d/demo_x"
// followed by the time text.
SafetyCopy makeSafetyCopy(const QString& tag)
{
    SafetyCopy copy;
    copy.base = gFileBasePath + QLatin1Char('_') + tag + NowTextShortYear();
    // The teacher-name file is a required suffix below, so without this check its absence would
    // come back as a failed copy instead of the separate flag.
    if (!QFile::exists(gFileBasePath + kTeacherNamesSuffix)) {
        copy.noTeacherNames = true;
        return copy;
    }
    const FileSetCopy files = copyFileSet(gFileBasePath, copy.base, { kMarkerSuffix, kTeacherNamesSuffix },
        { kConditionsSuffix, kClassDataSuffix, kTimetableSuffix });
    copy.ok = files.ok;
    copy.errorText = files.message();
    copy.files = files.copied;
    return copy;
}

QString removeSafetyCopy(const SafetyCopy& copy)
{
    // A file that has already gone counts as removed. The loop ends at the first file that
    // resists, so later ones in the list are not tried.
    for (const QString& file : copy.files)
        if (QFile::exists(file) && !QFile::remove(file))
            return file;
    return {};
}

namespace {

using platform::kCrLf;

const QString kChooseNote = QStringLiteral(
    "如果还原后仍然错误，就请选择其他时间的备份文件重新还原。如果没有可选择的备份文件，仍然按“打开”按钮。");

} // namespace

// The kind is cut out of the filter text, so the description must begin with the two characters
// "备份". "备份课表文件(demo_Kb*备份.txt)|..." gives "备份课表文件" up to the bracket and "课表文件" after mid(2).
QString RestoreStep::confirmation(const QString& chosen) const
{
    // The step's file kind ("教师姓名文件", ...) follows "备份" in the filter's description.
    const QString kind = filter.section(QLatin1Char('('), 0, 0).mid(2);
    return QStringLiteral("　　现有") + kind + QStringLiteral("的内容将被硬盘里的备份") + kind
        + QStringLiteral("“") + chosen + QStringLiteral("”的内容取代，确认要用被选的备份") + kind
        + QStringLiteral("“") + chosen + QStringLiteral("”的内容取代现有") + kind
        + QStringLiteral("内容吗？");
}

QString backupFilter(const QString& description, const QString& baseName, const QString& suffix)
{
    const QString pattern = baseName + suffix + QStringLiteral("*备份.txt");
    return description + QLatin1Char('(') + pattern + QStringLiteral(")|") + pattern + QLatin1Char('|');
}

// The texts use the globals as they stand at the call, so the data-file paths and gFileBaseName
// must be set first. Target and filter of a step must name the same kind of file, or a backup
// would replace the wrong data file.
QList<RestoreStep> restoreSteps(const QString& copyBase)
{
    QList<RestoreStep> steps;
    steps << RestoreStep { gTeacherNamesPath,
        QStringLiteral("　　已把排课文件“") + gFileBasePath
            + QStringLiteral("”的教师姓名文件、全校条件文件、班级数据文件、课表文件另存为排课文件“")
            + copyBase + QStringLiteral("”的相应文件。") + kCrLf + QStringLiteral("　　现在开始做还原工作。")
            + kCrLf
            + QStringLiteral("　　第一步：需要还原教师姓名文件（_Rm."
                             "txt）吗？如果教师姓名模块没有出错，请按“否”；如果有错，请回忆哪一天的"
                             "教师姓名文件是正常的，在该日期文件夹上双击（是“文件夹”，不是“文件”！），打开该"
                             "文件夹后，再根据教师姓名文件名"
                             "中的日期时间选择需要还原的备份教师姓名文件（下面各步还原，都要选择时间相近或能"
                             "够配套的备份文件，例如，如果另"
                             "几个文件中有90号教师，但是，教师姓名文件中只有89名教师，那就不配套）。注意：只"
                             "能选择教师姓名文件（_Rm.txt），"
                             "不能选择其他排课数据文件！")
            + kChooseNote,
        backupFilter(QStringLiteral("备份教师姓名文件"), gFileBaseName, QStringLiteral("_Rm")),
        QStringLiteral("还原教师姓名文件成功！") };
    steps << RestoreStep { gConditionsPath,
        QStringLiteral("　　第二步：需要还原全校条件文件（_Qxsz."
                       "txt）吗？如果全校条件模块没有出错，请按“否”；如果有错，请回忆哪一天的全"
                       "校条件模块是正常的，在该日期文件夹上双击（是“文件夹”，不是“文件”！），打开该文件夹后"
                       "，再根据全校条件文件名中的"
                       "日期时间选择需要还原的备份全校条件文件（下面各步还原，都要选择时间相近的能够配套的备"
                       "份文件，例如，如果另几个文件"
                       "中有课程“舞蹈”，而“全校排课条件”文件中全校课程里没有“舞蹈”，那就不配套）。")
            + kCrLf
            + QStringLiteral("　　注意：只能选择全校条件文件（_Qxsz.txt），不能选择其他排课数据文件！")
            + kChooseNote,
        backupFilter(QStringLiteral("备份全校条件文件"), gFileBaseName, QStringLiteral("_Qxsz")),
        QStringLiteral("还原全校条件文件成功！") };
    steps << RestoreStep { gClassDataPath,
        QStringLiteral(
            "　　第三步：需要还原班级数据文件（_Bjsz."
            "txt）吗？如果班级数据模块没有出错，请按“否”；如果有错，请回忆哪一天的班"
            "级数据模块是正常的，在该日期文件夹上双击（是“文件夹”，不是“文件”！），打开该文件夹后，再根据班级"
            "数据文件名中的"
            "日期时间选择需要还原的备份班级数据文件（下一步还原，也要选择时间相近的能够配套的备份文件）")
            + kCrLf
            + QStringLiteral("　　注意：只能选择班级数据文件（_Bjsz.txt），不能选择其他排课数据文件！")
            + kChooseNote,
        backupFilter(QStringLiteral("备份班级数据文件"), gFileBaseName, QStringLiteral("_Bjsz")),
        QStringLiteral("还原班级数据文件成功！") };
    // Backups of the timetable file are named "<base>_Kb_…备份.txt".
    steps << RestoreStep { gTimetablePath,
        QStringLiteral("　　第四步：需要还原课表文件（_Kb."
                       "txt）吗？如果排课调课模块没有出错，请按“否”；如果有错，请回忆哪一天的排课调课"
                       "模块是正常的，在该日期文件夹上双击（是“文件夹”，不是“文件”！），打开该文件夹后，再根"
                       "据课表文件名中的日期时间选"
                       "择需要还原的备份课表文件。")
            + kCrLf + QStringLiteral("　　注意：只能选择课表文件（_Kb.txt），不能选择其他排课数据文件！")
            + kChooseNote,
        backupFilter(QStringLiteral("备份课表文件"), gFileBaseName, QStringLiteral("_Kb")),
        QStringLiteral("还原课表文件成功！") };
    return steps;
}

bool folderHoldsBackups(const QString& folder)
{
    // QDir takes an empty path as the current directory, which would be searched without this
    // test.
    if (folder.isEmpty())
        return false;
    const QStringList names
        = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return std::any_of(names.begin(), names.end(),
        [](const QString& n) { return n.contains(QStringLiteral("备份"), Qt::CaseInsensitive); });
}

QString transferFolder()
{
    return gDataDriveRoot.isEmpty() ? QString()
                                    : joinPath(gDataDriveRoot, QStringLiteral("Kelvora待传送文件夹"));
}

bool folderHasFiles(const QString& folder)
{
    return !QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty();
}

QString deleteFilesIn(const QString& folder)
{
    const QDir dir(folder);
    // The names are listed once, before the first removal, with the same filter as in
    // folderHasFiles, so hidden and system files are included.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!QFile::remove(dir.filePath(name)))
            return dir.filePath(name);
    return {};
}

// Pairs names without checking that a source exists; copyFiles skips a missing one. Folder "/t"
// and base name "demo" send the timetable to "/t/demo_Kb.txt".
QList<std::pair<QString, QString>> transferCopies(const QString& folder, bool records)
{
    const QString target = joinPath(folder, gFileBaseName);
    if (records)
        return { { gTempChangeRecordsPath, target + QStringLiteral("_Dk.txt") },
            { gSubstitutionRecordsPath, target + QStringLiteral("_Daik.txt") } };
    return { { gFileBasePath + kMarkerSuffix, target + kMarkerSuffix },
        { gTeacherNamesPath, target + kTeacherNamesSuffix }, { gConditionsPath, target + kConditionsSuffix },
        { gClassDataPath, target + kClassDataSuffix }, { gTimetablePath, target + kTimetableSuffix } };
}

// Lines are taken by index: 0 version, 3 term start, 5 stage lengths, 7 full name, 9 and 11 the
// weekdays. False is also the result when no valid term start was reached, so it does not prove
// that the term lies in this year.
bool readConditionsHead(const QString& path, const QDate& today)
{
    QStringList lines;
    if (path.isEmpty() || !platform::readGbkLines(path, lines) || lines.isEmpty())
        return false;
    gFileVersion = VersionFromHeader(lines[0]);
    if (lines.size() < 4)
        return false;
    QDate start;
    try {
        start = DateFromText(platform::TrimRight(lines[3]));
    } catch (const platform::RuntimeError&) {
        return false;
    }
    if (!start.isValid())
        return false;
    // Text comparison orders the years like numbers while both have four digits.
    const bool lastYear = QString::number(start.year()) < QString::number(today.year());
    gTermStartDate = NumberText(start.year()) + QLatin1Char('/') + NumberBlankPadded(2, start.month())
        + QLatin1Char('/') + NumberBlankPadded(2, start.day());
    // A start in August or later opens the school year itself. An earlier month puts the school
    // year's start in September of the year before, on the same day: 17 February 2025 gives "2024/
    // 9/17".
    gSchoolYearStartDate = start.month() >= 8
        ? gTermStartDate
        : NumberText(start.year() - 1) + QStringLiteral("/ 9/") + NumberBlankPadded(2, start.day());
    // lastYear is already known here, so a bad value further down ends the reading without
    // changing the result.
    try {
        if (lines.size() < 6)
            return lastYear;
        platform::FieldReader stages(QStringList { lines[5] });
        int years[4];
        // Reading into a local array first means that a bad third number leaves gSchoolSystemYears
        // as it was, not half replaced.
        for (int& y : years)
            y = stages.readInt(0, kMaxGradeCode, "stage years");
        for (int i = 0; i < 4; ++i)
            gSchoolSystemYears[i] = years[i];
        if (lines.size() < 8)
            return lastYear;
        gSchoolFullName = platform::FieldReader(QStringList { lines[7] }).readText();
        if (lines.size() < 12)
            return lastYear;
        // Both weekdays or neither, so that the week stays whole.
        const int first = platform::FieldReader(QStringList { lines[9] }).readInt(1, 7, "first weekday");
        // The first weekday is the lower bound of the last, which keeps gDaysPerWeek at 1 or more:
        // 1 and 5 give 5 days, 3 and 3 give 1.
        const int last = platform::FieldReader(QStringList { lines[11] }).readInt(first, 7, "last weekday");
        gFirstWeekday = first;
        gLastWeekday = last;
        gDaysPerWeek = last - first + 1;
    } catch (const platform::RuntimeError&) {
    }
    return lastYear;
}

AutoNewFile autoNewFile(const QString& dataFolder, const QDate& today, int term)
{
    const AutoNewFolders folders = autoNewFolders(dataFolder, today);
    const QString folder = term == 1 ? folders.firstTerm
        : term == 2                  ? folders.secondTerm
                                     : folders.schoolYear;
    AutoNewFile file;
    file.folder = withTrailingSlash(folder);
    // Taken from folder, not file.folder, because QFileInfo::fileName() is empty for a path ending
    // in "/".
    if (term == 1 || term == 2)
        file.fileName = QFileInfo(folder).fileName();
    return file;
}

} // namespace shell
