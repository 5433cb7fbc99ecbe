/*
 * Carries out a file choice: new or open, import, upgrade and save as, each a function that
 * commitFileChoice selects by the mode's text. Names are checked, and files about to be replaced
 * are asked about, before global state or the disk changes. Import and upgrade then empty the
 * school, read the open file and write the new one, keeping a list of written files to delete if a
 * later step fails. resetSchoolData empties the model while program settings survive. Outcomes
 * come back in a CommitResult, except that a finished upgrade leaves by an exception.
 */
#include "shell/FileCommit.h"

#include "core/ClassDataReader.h"
#include "core/ClassDataWriter.h"
#include "core/ConditionsReader.h"
#include "core/ConditionsWriter.h"
#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/TeacherNamesFile.h"
#include "core/TimetableFile.h"
#include "core/UnifiedLessonPlacement.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "platform/VbString.h"
#include "shell/FileHistory.h"
#include "shell/MainWindowStart.h"
#include "shell/SchedulingFiles.h"

#include <QFile>

using namespace Module1;

namespace shell {

namespace {

using platform::kCrLf;
const QString kSameNameText = QStringLiteral("新文件名不能和原文件名相同！");

// Asks before files of the target set are replaced; true when none exist or the user agreed.
bool mayReplace(const QString& targetBase, const QStringList& suffixes)
{
    const QStringList existing = existingTargets(targetBase, suffixes);
    if (existing.isEmpty())
        return true;
    return AskYesNoDefaultNo(QStringLiteral("　　已经有排课文件“") + targetBase + QStringLiteral("”的文件：")
        + kCrLf + existing.join(kCrLf) + kCrLf + QStringLiteral("　　要用新的文件替换它们吗？"));
}

// The files an import or upgrade has written so far; removed again when it fails part-way.
struct WrittenFiles {
    QStringList paths;
    void add(const QStringList& more) { paths << more; }
    void removeAll()
    {
        for (const QString& p : paths)
            QFile::remove(p);
        paths.clear();
    }
};

// A failed copy also deletes what earlier steps of the same commit recorded and shows its message
// here, so the caller only has the source's paths to give back.
bool copyInto(
    const QString& sourceBase, const QString& targetBase, const QStringList& suffixes, WrittenFiles& written)
{
    const FileSetCopy copy = copyFileSet(sourceBase, targetBase, suffixes, {});
    if (!copy.ok) {
        written.removeAll();
        ShowError(copy.message());
        return false;
    }
    written.add(copy.copied);
    return true;
}

// The upgrade flag is cleared however the upgrade ends.
struct UpgradeFlagGuard {
    ~UpgradeFlagGuard() { gUpgradeInProgress = 0; }
};

QString baseNameFromTyped(const QString& typed)
{
    // Only the exact lower-case ending goes: "a.txt" becomes "a", while "a.TXT" and "a.bak" stay
    // whole.
    if (typed.size() > 3 && typed.endsWith(QLatin1String(".txt")))
        return typed.left(typed.size() - 4);
    return typed;
}

// The chosen folder and typed name become the open file's, once the new or opened file is taken.
void takeChosenFolder(const FileChoice& choice)
{
    gFileFolder = withTrailingSlash(choice.folder);
    gEnteredFileName = choice.typedName;
}

void rememberAndReport()
{
    const QString error = rememberOpenFile();
    if (!error.isEmpty())
        ShowError(error);
}

CommitResult commitNewOrOpen(const FileChoice& choice)
{
    CommitResult result;
    // Without a name nothing is shown or changed, and the result goes back as it was made, not
    // marked refused.
    if (choice.typedName.isEmpty())
        return result;
    if (const QString problem = fileNameProblem(choice.typedName); !problem.isEmpty()) {
        ShowInfo(problem);
        result.refused = true;
        return result;
    }
    // Taken before the reset, which carries gFileFolder and gEnteredFileName over into the emptied
    // model; gFileFolder must also be set before the base path is built from it below.
    takeChosenFolder(choice);
    resetSchoolData();
    const QString base = baseNameFromTyped(choice.typedName);
    // The base path has no ending, and a data file's path is this plus its suffix: folder "D:/s/"
    // and typed "a.txt" give "D:/s/a".
    gFileBasePath = gFileFolder + base;
    gOpenedFileBasePath = gFileBasePath;
    // The new modes are all recorded under the one word 新建. A history that can't be written is
    // reported, and the commit goes on.
    result.historyAction = choice.mode == u"打开" ? QStringLiteral("打开") : QStringLiteral("新建");
    if (const QString error
        = appendHistory(result.historyAction, gFileBasePath, choice.newestHistoryRecord, choice.skipRepeat);
        !error.isEmpty())
        ShowError(
            QStringLiteral("　　不能写入历史记录文件“") + historyFilePath() + QStringLiteral("”：") + error);
    setDataFilePaths(gFileBasePath, gFileFolder);
    // What saves cut short (the program killed during a save) left beside the school's files goes now.
    platform::removeLeftSchoolTemporaries(gFileBasePath);
    gFileBaseName = base;
    if (!isVolumeRoot(gFileFolder))
        gOpenedFileBasePath = gFileBasePath;
    rememberAndReport();
    gConditionsLoaded = 0;
    result.committed = true;
    return result;
}

// The open file's folder and typed name before an import or upgrade took the chosen ones; an import that
// fails part-way gives them back with the source's paths.
struct SourceFile {
    QString base;
    QString folder;
    QString enteredName;
    // Gives back the folder, typed name and data paths only. gFileBaseName and gFileBasePath need
    // no restoring, since the import assigns them after its last copy and the upgrade not at all.
    void becomeOpenAgain() const
    {
        gFileFolder = folder;
        gEnteredFileName = enteredName;
        setDataFilePaths(base, folder);
    }
};

// The common start of the import and the upgrade: the checks, the question about files the new name
// would replace, a fresh school, and the marker and teacher names copied to the new name and read from
// the open file. False when the commit goes no further (result.refused says whether it refused).
bool startNewFileFromOpenFile(const FileChoice& choice, const QStringList& targetSuffixes,
    CommitResult& result, SourceFile& sourceFile, QString& target, WrittenFiles& written)
{
    if (choice.typedName.isEmpty() || gFileBaseName.isEmpty())
        return false;
    if (const QString problem = choiceProblem(choice); !problem.isEmpty()) {
        ShowInfo(problem);
        result.refused = true;
        return false;
    }
    // Saved first, because takeChosenFolder overwrites the folder and typed name that a failure
    // has to restore.
    sourceFile = { gFileBasePath, gFileFolder, gEnteredFileName };
    const QString& source = sourceFile.base;
    target = withTrailingSlash(choice.folder) + choice.typedName;
    // Asked while nothing has been changed yet, so a no leaves the open school's data and paths as
    // they were.
    if (!mayReplace(target, targetSuffixes)) {
        result.refused = true;
        return false;
    }
    takeChosenFolder(choice);
    resetSchoolData();
    // The data paths point at the source after the reset, so what is read next comes from the open
    // file although gFileFolder is already the new folder.
    setDataFilePaths(source, gFileFolder);
    if (!copyInto(source, target, { kMarkerSuffix, kTeacherNamesSuffix }, written)) {
        sourceFile.becomeOpenAgain();
        result.refused = true;
        return false;
    }
    LoadTeacherNames();
    // From here the teacher names belong to the new file; the other data paths stay as set above
    // until the caller moves them.
    gTeacherNamesPath = target + kTeacherNamesSuffix;
    return true;
}

CommitResult commitImport(const FileChoice& choice)
{
    CommitResult result;
    SourceFile sourceFile;
    QString target;
    WrittenFiles written;
    // The replace question covers all four files at once, although the user may decline the last
    // two further on; nothing is asked about replacing later.
    if (!startNewFileFromOpenFile(choice,
            { kMarkerSuffix, kTeacherNamesSuffix, kConditionsSuffix, kClassDataSuffix }, result, sourceFile,
            target, written))
        return result;
    const QString& source = sourceFile.base;

    // The class data are offered only once the conditions are in. A no at either question just
    // ends the copying, and the import is still committed with what it has.
    if (AskYesNo(QStringLiteral("已导入教师姓名，还需要导入全校条件吗？"))) {
        if (!copyInto(source, target, { kConditionsSuffix }, written)) {
            sourceFile.becomeOpenAgain();
            result.refused = true;
            return result;
        }
        LoadSchoolConditions();
        if (AskYesNo(QStringLiteral("已导入全校条件，还需要导入班级数据吗？"))) {
            if (!copyInto(source, target, { kClassDataSuffix }, written)) {
                sourceFile.becomeOpenAgain();
                result.refused = true;
                return result;
            }
            LoadClassData();
            ShowInfo(QStringLiteral("已导入班级数据。导入结束，可以修改各排课数据，然后排课。"));
        }
    }
    // From here on the new file is the one the program reads and writes.
    setDataFilePaths(target, gFileFolder);
    gFileBaseName = choice.typedName;
    gFileBasePath = target;
    // For a file in a volume's root folder, gOpenedFileBasePath keeps the value it had before the
    // import.
    if (!isVolumeRoot(gFileFolder))
        gOpenedFileBasePath = gFileBasePath;
    rememberAndReport();
    result.committed = true;
    return result;
}

// The new-year classes of the grades the user did not carry over start empty and unscheduled.
void emptySkippedGrades()
{
    if (gSkippedGradeCodes.isEmpty())
        return;
    // g counts grades of the new school year here, which is why commitUpgrade puts the new grade's
    // code in the skip list.
    for (int g = gFirstGrade; g <= gLastGrade; ++g) {
        if (IsGradeInUpgradeSkipList(g) != 1)
            continue;
        for (int c = gClassScheduled.lbound(2); c <= gClassScheduled.ubound(2); ++c)
            if (gClassScheduled.inBounds({ g, c }))
                gClassScheduled(g, c) = 0;
        if (gClassTimetable.empty())
            continue;
        // The grade is the fourth subscript and stays fixed at g; the loops empty its cells in
        // layers 1 and 2.
        for (int layer = 1; layer <= 2; ++layer)
            for (int d = gClassTimetable.lbound(2); d <= gClassTimetable.ubound(2); ++d)
                for (int p = gClassTimetable.lbound(3); p <= gClassTimetable.ubound(3); ++p)
                    for (int c = gClassTimetable.lbound(5); c <= gClassTimetable.ubound(5); ++c)
                        if (gClassTimetable.inBounds({ layer, d, p, g, c }))
                            gClassTimetable(layer, d, p, g, c).clear();
    }
}

// Loads the source's data and saves it under the new name, conditions first, then class data, then
// the timetable if wanted. A return means that the upgrade stopped early; a finished one leaves by
// the exception at the end, so result.committed is never set here.
CommitResult commitUpgrade(const FileChoice& choice)
{
    // Made before the flag is set, so that every return below and the closing throw clear it.
    const UpgradeFlagGuard guard;
    // The readers carry every grade into the next school year while this is set.
    gUpgradeInProgress = 1;
    CommitResult result;
    SourceFile sourceFile;
    QString target;
    WrittenFiles written;
    if (!startNewFileFromOpenFile(choice,
            { kMarkerSuffix, kTeacherNamesSuffix, kConditionsSuffix, kClassDataSuffix, kTimetableSuffix },
            result, sourceFile, target, written))
        return result;
    const QString sourceTimetable = sourceFile.base + kTimetableSuffix;

    LoadSchoolConditions();
    gConditionsPath = target + kConditionsSuffix;
    if (!SaveConditionsFile(gConditionsPath)) {
        written.removeAll();
        sourceFile.becomeOpenAgain();
        result.refused = true;
        return result;
    }
    written.add({ gConditionsPath });
    LoadClassData();
    gClassDataPath = target + kClassDataSuffix;
    if (!SaveClassDataFile(gClassDataPath)) {
        written.removeAll();
        sourceFile.becomeOpenAgain();
        result.refused = true;
        return result;
    }
    written.add({ gClassDataPath });

    // The new file's other data are saved by now: a no skips the timetable alone, and the upgrade
    // still ends normally.
    const bool upgrade = AskYesNo(QStringLiteral("　　已保存升级后的排课数据文件“") + gTeacherNamesPath
        + QStringLiteral("”、“") + gConditionsPath + QStringLiteral("”、“") + gClassDataPath
        + QStringLiteral("”。") + kCrLf
        + QStringLiteral(
            "　　如果各年级的课程及其每周节数相同，而且没有年级统一课和班级统一课，可以继续把所有或部分"
            "年级课表升级，否则，升级后的课表可能有错，改正错误比较麻烦，就不要继续把课表升级，可以把"
            "升级前的课表打印出来，参考它，用“人班”方式排新课表。")
        + kCrLf + QStringLiteral("　　继续把课表升级吗？"));
    // Holds a text whose opening “ is not closed; the closing message adds the ”.
    QString named;
    if (upgrade) {
        gSkippedGradeCodes.clear();
        for (int g = gFirstGrade; g <= gLastGrade; ++g) {
            if (gClassesPerGrade[g] <= 0)
                continue;
            const int n = NextSchoolYearGrade(g);
            // A no is stored under the new grade n, not the old g: if NextSchoolYearGrade(7) gives
            // 8, declining grade 7 adds the code of 8, and emptySkippedGrades then empties grade
            // 8.
            if (!AskYesNo(QStringLiteral("在新学年课表中，是否把上学年") + gGradeNames[g]
                    + QStringLiteral("年级课表作为新学年") + gGradeNames[n] + QStringLiteral("年级课表？")))
                gSkippedGradeCodes += NumberZeroPadded(2, n);
        }
        LoadTimetableFile(sourceTimetable);
        // Comes after the load, which fills the timetable, and before the unified lessons, because
        // emptying later would wipe those placed in a skipped grade.
        emptySkippedGrades();
        PlaceUnifiedLessons();
        gTimetablePath = target + kTimetableSuffix;
        gTimetableWritePath = gTimetablePath;
        if (!SaveTimetableFile().ok()) {
            written.removeAll();
            gSkippedGradeCodes.clear();
            ShowError(QStringLiteral("　　课表文件“") + gTimetablePath
                + QStringLiteral("”没有保存，“升级”没有完成。"));
            sourceFile.becomeOpenAgain();
            result.refused = true;
            return result;
        }
        named = QStringLiteral("课表数据文件“") + gTimetablePath;
    } else {
        named = QStringLiteral("班级数据文件“") + gClassDataPath;
    }
    gSkippedGradeCodes.clear();
    const QString closing = QStringLiteral("　　“升级”工作结束，已保存升级后的") + named
        + QStringLiteral("”。现在不能进入“排课调课”模块，按“确定”按钮后，自动退出《Kelvora》。然后重新运行"
                         "《Kelvora》，打开新的排课文件“")
        + target
        + QStringLiteral(
            "”，不要直接进入“排课调课”模块，应该根据新学年的要求首先修改“全校条件”（包括修改或重新"
            "设置统一课），再修改“班级排课数据”，再按“下步”按钮，进入“排课调课”模块排课。课表全部排好"
            "后在“排课调课”界面按“检查”按钮，选择最后8个项目检查是否有误。");
    ShowInfo(closing);
    // gFileBasePath still names the source here, while the data paths set above name the target.
    // The throw leaves the commit without returning a result and carries the closing text.
    throw platform::ProgramEndRequested(closing);
}

// Copies the open file's set under another name without changing the model's data or paths; the
// new base goes back in the result alone.
CommitResult commitSaveAs(const FileChoice& choice)
{
    CommitResult result;
    if (choice.typedName.isEmpty()) {
        ShowInfo(QStringLiteral("请输入文件名！"));
        result.refused = true;
        return result;
    }
    QString name = choice.typedName;
    // Any three-character ending is cut, not just .txt: "plan.bak" becomes "plan", while "plan.v2"
    // stays, as its fourth character from the end is n.
    if (name.size() > 3 && name[name.size() - 4] == QLatin1Char('.'))
        name.chop(4);
    if (const QString problem = fileNameProblem(name); !problem.isEmpty()) {
        ShowInfo(problem);
        result.refused = true;
        return result;
    }
    // The copy goes to the chosen folder; the open file keeps its own folder (its backups stay there).
    result.saveAsBase = withTrailingSlash(choice.folder) + name;
    // Compared after the ending is cut, so typing "a.txt" in the folder of the open file "a" is
    // refused as well.
    if (normalisedPath(result.saveAsBase) == normalisedPath(gFileBasePath)) {
        ShowError(QStringLiteral("另存的文件名不能和原文件名相同，“另存”操作作废！"));
        result.refused = true;
        return result;
    }
    const QStringList suffixes { kMarkerSuffix, kTeacherNamesSuffix, kConditionsSuffix, kClassDataSuffix,
        kTimetableSuffix };
    if (!mayReplace(result.saveAsBase, suffixes)) {
        result.refused = true;
        return result;
    }
    const FileSetCopy copy = copyFileSet(gFileBasePath, result.saveAsBase,
        { kMarkerSuffix, kTeacherNamesSuffix }, { kConditionsSuffix, kClassDataSuffix, kTimetableSuffix });
    if (!copy.ok) {
        ShowError(copy.message());
        result.refused = true;
        return result;
    }
    ShowInfo(QStringLiteral("　　已自动产生一套新的排课文件“") + result.saveAsBase
        + QStringLiteral("”，并且已把排课文件“") + gFileBasePath
        + QStringLiteral("”的教师姓名文件、全校条件文件、班级数据文件、课表文件另存为排课文件“")
        + result.saveAsBase + QStringLiteral("”的相应文件。") + kCrLf
        + QStringLiteral(
            "　　打开另存的排课文件的方法：运行“Kelvora”，按“下步”-“打开”，在黄色的文件名框可以看到另存的"
            "排课文件名（在原来的排课文件名后加了“_另存”和日期时间，选中它，按“下步”或“主菜单”。"));
    result.committed = true;
    return result;
}

} // namespace

// Returns the text for the first problem found and shows nothing, so it can be asked before a
// commit. An empty text also means that the check does not apply: no name typed, or a mode such as
// save as, which checks its own name.
QString choiceProblem(const FileChoice& choice)
{
    const QString& mode = choice.mode;
    const bool importing = mode == u"导入" || mode == u"升级";
    if (!(isNewMode(mode) || mode == u"打开" || importing) || choice.typedName.isEmpty())
        return {};
    if (const QString problem = fileNameProblem(choice.typedName); !problem.isEmpty())
        return problem;
    // Of the modes checked here, only import and upgrade read one file and write another, so only
    // they need two different names; opening the open file again is no problem.
    if (importing && !gFileBasePath.isEmpty()
        && normalisedPath(joinPath(choice.folder, choice.typedName)) == normalisedPath(gFileBasePath))
        return kSameNameText;
    return {};
}

// Repeats the early exits of the commits, so the two have to be kept in step. True does not
// promise a change: the user can still decline to replace files, or a copy can fail.
bool changesOpenFile(const FileChoice& choice)
{
    const QString& mode = choice.mode;
    const bool fromOpenFile = mode == u"导入" || mode == u"升级";
    if (!(isNewMode(mode) || mode == u"打开" || fromOpenFile) || choice.typedName.isEmpty())
        return false;
    if (fromOpenFile && gFileBaseName.isEmpty())
        return false;
    return choiceProblem(choice).isEmpty();
}

CommitResult commitFileChoice(const FileChoice& choice)
{
    // Only a file that becomes the open one moves gFileFolder and gEnteredFileName: save as, a cancelled
    // choice, a merge and a comparison leave every path naming the open school.
    const QString& mode = choice.mode;
    if (isNewMode(mode) || mode == u"打开")
        return commitNewOrOpen(choice);
    if (mode == u"导入")
        return commitImport(choice);
    if (mode == u"升级")
        return commitUpgrade(choice);
    if (mode == u"另存")
        return commitSaveAs(choice);
    return {};
}

namespace {
std::function<void()>& schoolDataResetHook()
{
    static std::function<void()> hook;
    return hook;
}
} // namespace

void setSchoolDataResetHook(std::function<void()> hook)
{
    schoolDataResetHook() = std::move(hook);
}

// Copies the whole model, resets it and puts back the values listed below. Anything not listed
// falls back to what ResetModel and setMainWindowStartValues give, so a new global that has to
// outlive a change of file needs a line here.
void resetSchoolData()
{
    const ModelValues kept = gModel;
    ResetModel();
    ModelValues& m = gModel;
    // Files and folders (set again by whoever reads the next file).
    m.gFileFolder = kept.gFileFolder;
    m.gFileBaseName = kept.gFileBaseName;
    m.gFileBasePath = kept.gFileBasePath;
    m.gEnteredFileName = kept.gEnteredFileName;
    m.gSideFileRoot = kept.gSideFileRoot;
    m.gDataDriveRoot = kept.gDataDriveRoot;
    m.gOpenedFileBasePath = kept.gOpenedFileBasePath;
    m.gAutoNewFolder = kept.gAutoNewFolder;
    m.gOpenDialogFileName = kept.gOpenDialogFileName;
    m.gVersionText = kept.gVersionText;
    m.gVersionEditionText = kept.gVersionEditionText;
    // The operation under way.
    m.gOperationMode = kept.gOperationMode;
    m.gOpenExistingFile = kept.gOpenExistingFile;
    // commitUpgrade sets this before the reset takes place; if it were lost here, the readers
    // would no longer move the grades up.
    m.gUpgradeInProgress = kept.gUpgradeInProgress;
    m.gNamesSourceMode = kept.gNamesSourceMode;
    m.gUserEventsEnabled = kept.gUserEventsEnabled;
    m.gLastAnswer = kept.gLastAnswer;
    m.gLastMsgBoxResult = kept.gLastMsgBoxResult;
    // What start-up read: school names, department, watched courses, options and interface level.
    m.gSchoolFullName = kept.gSchoolFullName;
    m.gSchoolShortName = kept.gSchoolShortName;
    m.gSchoolShortNamePadded = kept.gSchoolShortNamePadded;
    m.gSchedulingDepartment = kept.gSchedulingDepartment;
    m.gWatchedCourses = kept.gWatchedCourses;
    m.gShowAllWizardTips = kept.gShowAllWizardTips;
    m.gLockManualPlacements = kept.gLockManualPlacements;
    m.gPromptOnAvoidSwap = kept.gPromptOnAvoidSwap;
    m.gTimetableOrientation = kept.gTimetableOrientation;
    m.gClassCodeDigits = kept.gClassCodeDigits;
    m.gClassTimetableCourseChars = kept.gClassTimetableCourseChars;
    m.gTeacherTimetableFontIndex = kept.gTeacherTimetableFontIndex;
    m.gTeacherTimetableFontSize = kept.gTeacherTimetableFontSize;
    m.gDifficultyThresholdIndex = kept.gDifficultyThresholdIndex;
    m.gAdjustRange = kept.gAdjustRange;
    m.gClassTimetableFontIndex = kept.gClassTimetableFontIndex;
    m.gClassTimetableFontSize = kept.gClassTimetableFontSize;
    m.gDefaultPrintMode = kept.gDefaultPrintMode;
    m.gParkingCellCount = kept.gParkingCellCount;
    m.gSubstitutePreference = kept.gSubstitutePreference;
    m.gHistorySkipRepeat = kept.gHistorySkipRepeat;
    m.gTeacherTimetableWidthFactor = kept.gTeacherTimetableWidthFactor;
    m.gPromptUnassignedTeacher = kept.gPromptUnassignedTeacher;
    m.gNoticeCopies = kept.gNoticeCopies;
    m.gClassTimetableTeacherDisplay = kept.gClassTimetableTeacherDisplay;
    m.gPromptOnQuickFindError = kept.gPromptOnQuickFindError;
    m.gClassToTeacherWidthRatio = kept.gClassToTeacherWidthRatio;
    m.gPromptOnOverload = kept.gPromptOnOverload;
    m.gLockBoxesInManualMode = kept.gLockBoxesInManualMode;
    m.gWizardBeepMute = kept.gWizardBeepMute;
    m.gWizardTipFlags = kept.gWizardTipFlags;
    m.gInterfaceLevel = kept.gInterfaceLevel;
    m.gUsagePasswordState = kept.gUsagePasswordState;
    m.gUsagePasswordHash = kept.gUsagePasswordHash;
    m.gClassTimetableCourseCharsIndex = kept.gClassTimetableCourseCharsIndex;
    m.gTeacherTimetableWidthIndex = kept.gTeacherTimetableWidthIndex;
    m.gScreenWidth = kept.gScreenWidth;
    m.gScreenHeight = kept.gScreenHeight;
    m.gNarrowScreenHint = kept.gNarrowScreenHint;
    m.gErrorReportSuffix = kept.gErrorReportSuffix;
    m.gToolbarStyle = kept.gToolbarStyle;
    m.gTermStartDate = kept.gTermStartDate;
    m.gSchoolType = kept.gSchoolType;
    m.gTeacherNameWidth = kept.gTeacherNameWidth;
    // Per-run answers and the spreadsheet program.
    m.gDailyLimitWarningOff = kept.gDailyLimitWarningOff;
    m.gShownRecordHints = kept.gShownRecordHints;
    m.gSupportContact = kept.gSupportContact;
    m.gExcelApp = kept.gExcelApp;
    m.gExcelGlobal = kept.gExcelGlobal;
    m.gPrintSettings = kept.gPrintSettings;
    // The tables the main window fills at its load.
    setMainWindowStartValues();
    // Runs last, so that the hook finds the kept values and the start tables in place.
    if (const auto& hook = schoolDataResetHook())
        hook();
}

// Reads the globals at the moment of the call: a caption made before a commit goes on naming the
// earlier file until it is made again.
QString mainWindowCaptionForOpenFile()
{
    return QStringLiteral("Kelvora") + gVersionText + QStringLiteral("版 主菜单 ")
        + (gInterfaceLevel != 0 ? QStringLiteral("高级界面") : QStringLiteral("初级界面")) + QLatin1Char(' ')
        + platform::TrimRight(gSchoolShortName) + QStringLiteral(" 排课文件名：") + gFileBasePath;
}

} // namespace shell
