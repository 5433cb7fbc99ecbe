#pragma once
// Every shared value of the in-memory school model, with its type, bounds and start value. Module1 gives
// each one its own global name (Model.h); ResetModel() restores this start state.
#include "platform/VbArray.h"
#include "platform/Workbook.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace Module1 {

using platform::Bounds;
using platform::VbArray;
using IntArray1 = VbArray<int, 1>;
using IntArray2 = VbArray<int, 2>;
using IntArray3 = VbArray<int, 3>;
using IntArray4 = VbArray<int, 4>;
using TextArray1 = VbArray<QString, 1>;
using TextArray2 = VbArray<QString, 2>;
using TextArray3 = VbArray<QString, 3>;
using TextArray5 = VbArray<QString, 5>;

// Limits of the model.
inline constexpr int kMaxTeachers = 998; // teacher codes 1..998; "999" in room cells means several
inline constexpr int kMaxGradeCode = 20; // grade codes 1..20
inline constexpr int kMaxClassesPerGrade = 92;
inline constexpr int kMaxDayIndex = 15; // day-indexed arrays 0..15
inline constexpr int kMaxPeriodIndex = 20; // period-indexed arrays 0..20
inline constexpr int kCourseRuleTypes = 8;
inline constexpr int kPrintSettingKinds = 31; // table kinds of the print-format settings
inline constexpr int kPrintSettingCount = 90; // settings per table kind
inline constexpr int kMinClassCourseRows = 40;

// What a writer says when it refuses because the model holds a merged timetable.
inline const QString kMergedTimetableReadOnlyText
    = QStringLiteral("　　合并后的课表只能查看、打印和导出，不能保存！");

struct ModelValues {
    // ---- Paths and files ----------------------------------------------------------------------------
    QString gFileFolder; // folder of the open scheduling file, ending in "/"
    QString gFileBaseName; // "" = no file open
    QString gFileBasePath; // folder + base name
    QString gEnteredFileName; // as typed in the file dialog
    QString gChosenFilePath; // picked in the file dialog
    QString gMarkerFilePath; // base + ".dat"
    QString gTeacherNamesPath; // base + "_Rm.txt"
    QString gConditionsPath; // base + "_Qxsz.txt"
    QString gClassDataPath; // base + "_Bjsz.txt"
    QString gTimetablePath; // base + "_Kb.txt"
    QString gTimetableWritePath;
    QString gTempChangeRecordsPath; // base + "_Dk.txt"
    QString gSubstitutionRecordsPath; // base + "_Daik.txt"
    QString gCourseScoresPath; // base + "_Kcfz.txt"
    QString gAllowanceResultsPath; // base + "_Gzljt.txt"
    QString gOtherPointsPath; // base + "_Qtf.txt"
    QString gInvigilationPath; // base + "_Jkb.txt"
    QString gWorkloadPath; // base + "_Gzl.txt"
    QString gHistoryRecordsPath; // base + "_Lsjl.txt"
    QString gCourseFullNamesPath; // base + "_Kcqc.txt"
    QString gClassFullNamesPath; // base + "_Bjqc.txt"
    QString gCourseNameFilePath; // folder + "Kcm.txt"
    QString gRoomNameFilePath; // folder + "Jshim.txt"
    QString gImportNamesPath;
    int gNamesSourceMode = 0; // 2 the chosen file, 1 import from another scheduling file, else own file
    QString gMergeGradesSourcePath;
    QString gSideFileRoot; // the side-file folder, ending in "/"
    QString gVersionText = QStringLiteral("29.95");
    QString gVersionEditionText = QStringLiteral("29.95版");
    int gFileVersion = 0; // version of the file being read, in hundredths (16.20 -> 1620)

    // ---- Counts and bounds --------------------------------------------------------------------------
    int gTeacherCount = 0;
    int gTeacherArrayBound = 0;
    int gCourseCount = 0;
    int gRoomCount = 0;
    int gFirstGrade = 0;
    int gLastGrade = 0;
    int gGradeCount = 0;
    IntArray1 gClassesPerGrade { { 1, kMaxGradeCode } };
    int gMaxClassesPerGrade = 0;
    int gTotalClassCount = 0;
    int gHighestClassGrade = 0;
    int gClassesWithDataCount = 0;
    int gScheduledClassCount = 0;
    int gUnifiedLessonCount = 0;
    int gTeacherBlockCount = 0;
    int gJointTeachingCount = 0;
    int gTeacherPairsNotMorningLast = 0;
    int gTeacherPairsNotSamePeriod = 0;
    int gCourseRuleTypeCount = kCourseRuleTypes;

    // ---- School and calendar ------------------------------------------------------------------------
    int gSchoolType = 0; // 1..13, 0 before the conditions are read
    QString gSchoolFullName;
    QString gSchoolShortName;
    QString gSchoolShortNamePadded;
    IntArray1 gSchoolSystemYears { { 0, 3 } };
    IntArray1 gSecondaryGradeCounts { { 1, 2 } };
    int gGradeNamingMode = 0;
    QString gTermStartDate; // "YYYY/ M/ D", month and day right-aligned in two characters
    QString gSchoolYearStartDate; // "YYYY/MM/DD"
    int gFirstWeekday = 1;
    int gLastWeekday = 5;
    int gDaysPerWeek = 5;
    int gPeriodsPerDay = 8;
    int gMorningPeriods = 4;
    int gAfternoonPeriods = 4;
    int gEveningPeriods = 0;
    int gAfternoonAsMorning = 0;
    int gEveningAsMorning = 0;
    int gEarlyStudyFirstPeriod = 0;
    int gRegularLastWeekday = 5;
    int gRegularFirstPeriod = 1;
    int gRegularLastPeriod = 8;
    int gMakeUpSeparate = 0;
    int gHasBellSchedule = 0;
    TextArray2 gBellSchedule; // [1..2][period 0..gPeriodsPerDay]: start and end times
    TextArray2 gDayLabels { { 0, 2 }, { 0, 14 } };
    TextArray1 gDayNumerals { { 0, 14 } };
    TextArray1 gFullWidthDigits { { 0, 15 } };
    QString gSchedulingDepartment = QStringLiteral("教务处");

    // ---- Teachers -----------------------------------------------------------------------------------
    TextArray2 gTeacherNames; // [field 0..3][teacher 0..gTeacherArrayBound]
    int gTeacherNameWidth = 0;
    int gPrintTeacherNameWidth = 0;
    TextArray1 gTeacherCourseGrades; // [teacher 0..bound]: packed course(3) + grade(2)
    IntArray1 gTeacherLessonCount { { 0, kMaxTeachers } };
    IntArray1 gTeacherUnifiedLessonCount; // [teacher 0..bound]

    // ---- Courses ------------------------------------------------------------------------------------
    TextArray1 gCourseNames; // [course 0..gCourseCount]
    TextArray1 gCourseShortNames; // [course 0..gCourseCount]
    int gCourseShortNameLength = 1;
    IntArray1 gCourseKind; // [course 0..gCourseCount]: 1 main, 2 ordinary, 3 minor
    TextArray1 gCoursePeriodMask; // [course 0..max(gCourseCount, 50)]: 20 characters "1"/"0"
    int gCourseNameWidth = 0;
    int gPrintCourseNameWidth = 0;
    QString gWatchedCourses = QStringLiteral("001002003");
    IntArray1 gCourseWatchMark; // [course 0..gCourseCount]
    IntArray1 gUsedCourses; // [0..gUsedCourseCount]
    int gUsedCourseCount = 0;

    // ---- Rooms --------------------------------------------------------------------------------------
    TextArray1 gRoomNames; // [room 0..gRoomCount]
    TextArray1 gRoomShortNames; // [room 0..gRoomCount]
    int gRoomNameWidth = 0;
    int gRoomShortNameWidth = 0;
    int gPrintRoomNameWidth = 0;
    IntArray1 gRoomCapacity;
    IntArray1 gRoomLessonCount;
    IntArray1 gRoomUnifiedLessonCount;

    // ---- Grades and classes -------------------------------------------------------------------------
    TextArray1 gGradeNames { { 1, kMaxGradeCode } };
    TextArray2 gClassNames; // [grade gFirstGrade..gLastGrade][class 1..gMaxClassesPerGrade]
    int gClassNameWidth = 0;
    int gPrintClassNameWidth = 0;
    IntArray2 gHeadTeacher; // [grade][class 1..max]
    IntArray1 gHeadTeacherPresence { { 0, 1 } };
    IntArray2 gClassStudentCount; // [grade][class 1..max]
    IntArray1 gConditionsReadState { { 0, 1 } };

    // ---- Whole-school conditions --------------------------------------------------------------------
    int gConditionsLoaded = 0;
    int gConditionsFullyRead = 0;
    TextArray2 gCourseRuleTable; // [type 1..9][item 0..gCourseCount]
    IntArray2 gCourseRuleN; // [type 1..9][item 1..gCourseCount]
    IntArray3 gCourseRulePairs; // [type 7..8][member 1..2][item 1..gCourseCount]
    TextArray1 gCourseRuleCodes; // [course 0..gCourseCount]: 8 characters
    // The rule values beside the codes, whole (a code "z" stands for any value above 20):
    // [course * gCourseRuleValueTypes + type - 1] for courses 0..gCourseRuleValueCourses - 1.
    int gCourseRuleValueCourses = 0; // no global name: read only by schedule::CourseRuleValue
    int gCourseRuleValueTypes = 0; // no global name
    std::vector<int> gCourseRuleValues; // no global name (unchecked: CourseRuleValue checks the bounds)
    IntArray2 gTeacherRuleMembers; // [list 0..4][position 1..gTeacherArrayBound]
    IntArray1 gTeacherRuleCounts { { 1, 4 } };
    IntArray2 gTeacherPairsMorningLastTable; // [member 1..2][pair 1..n]
    IntArray2 gTeacherPairsSamePeriodTable; // [member 1..2][pair 1..n]
    int gTeacherDailyLessonLimit = 4;
    int gOneSubjectResearch = 0;
    IntArray1 gHeadTeacherEdgeLessons { { 0, 1 } };
    int gNoConsecutiveGrade = 0;
    int gMakeUpConsecutive = 0;
    int gChineseDoubleLesson = 0;
    TextArray2 gTeacherBlocks; // [column 1..4][entry 1..gTeacherBlockCount]
    QString gBlockGradeScope;
    QString gBlockCourseScope;
    int gBlockStageSpan = 0;
    IntArray3 gCourseBlockPeriods; // [stage slot 0..2][field 1..2][course 0..gCourseCount]
    IntArray2 gCourseBlockCount; // [stage slot 0..2][course 0..gCourseCount]
    IntArray1 gCourseBlockStageUsed { { 0, 2 } };
    TextArray2 gUnifiedLessons; // [column 1..7][lesson 1..gUnifiedLessonCount]
    TextArray1 gUnifiedLessonScopes; // [lesson 1..gUnifiedLessonCount]
    int gMaxUnifiedScopeText = 1;
    bool gUnifiedChangedSinceSave = false; // unified lessons edited since the conditions file was written
    int gUpgradeWrapGrade = 0;

    // ---- Per-class scheduling data ------------------------------------------------------------------
    IntArray4 gClassCourseData; // [row 1..n][item 1..5][grade][class 1..max]
    IntArray2 gClassCourseCount; // [grade][class 1..max]
    IntArray2 gClassScheduleOrder; // [grade][class 1..max]: 1 by difficulty, 2 in listed order
    IntArray2 gClassDataFinished; // [grade][class 1..max]
    int gNoClassDataComplete = 0;
    IntArray2 gJointTeaching; // [field 1..4][row 1..gJointTeachingCount]
    int gMaxClassCourseCount = 0;
    int gMaxClassTeacherEntries = 0;
    int gMaxClassRoomEntries = 0;
    int gMaxCourseWeeklyLessons = 0;
    int gMaxCourseMakeUpLessons = 0;
    TextArray3 gClassCourseTeacherIndex; // [grade][class 0..92][course 0..gCourseCount]
    TextArray2 gClassTeacherCourseIndex; // [grade][class 0..92]
    TextArray2 gGradeCourseTeachers; // [grade][course 0..gCourseCount]
    QString gTeacherReplacementList; // packed old(3) + new(3)

    // ---- Timetables ---------------------------------------------------------------------------------
    TextArray5 gClassTimetable; // [layer 1..2][day 0..15][period 0..20][grade][class 0..max]
    VbArray<QString, 4> gTeacherTimetable; // [layer 1..2][day 0..15][period 0..20][teacher 0..bound+2]
    VbArray<QString, 4> gRoomTimetable; // [layer 1..2][day 0..15][period 0..20][room 0..gRoomCount+2]
    int gTimetableLayer = 1;
    IntArray2 gClassScheduled; // [grade][class 1..max]
    int gTimetableFileDays = 0;
    int gTimetableFilePeriods = 0;
    QString gLoadWarnings;
    QString gClassTeacherCheckText;
    QString gTeacherBlockCheckText;
    int gTimetableAdjustedOnLoad = 0;
    QString gGrownGradeList;
    QString gSkippedGradeCodes;
    QString gChangedClassList;
    QString gChangedTeacherList;
    QString gChangedRoomList;
    QString gTempChangedClassList;
    QString gChangedTeachersThisEdit;
    QString gChangedRoomsThisEdit;

    // ---- Editing state ------------------------------------------------------------------------------
    QString gOperationMode;
    QString gSavedOperationMode;
    bool gUserEventsEnabled = true;
    int gCurrentGridIndex = 0;
    int gSelectedTeacherOrRoomCode = 0;
    int gClassSwapMode = 0;
    IntArray1 gClassSwapGrades { { 0, 1 } };
    IntArray1 gClassSwapClasses { { 0, 1 } };
    int gDeletedTeacherCode = 0;
    QString gDeletedTeacherName;
    int gUpgradeInProgress = 0;
    int gNamesJustPasted = 0;
    int gSchedulingWindowHidden = 0;
    bool gOpenExistingFile = false;
    int gAbsentTeacherCount = 0;
    IntArray1 gSubstituteCursor; // [0..gAbsentTeacherCount]
    QString gRangeStartDate; // "YYYY/MM/DD"
    QString gRangeEndDate;
    int gDateRangeDays = 0;
    int gCheckItemIndex = 0;
    int gCalendarDayOffset = 0;
    QString gCodeListScratch;
    // The scheduling window's common busy or free period views: the packed 4-digit period codes (weekday,
    // period) that are not common to every selected teacher or room, and those where one of them is blocked.
    QString gPeriodsNotCommonList;
    QString gPeriodsBlockedList;

    // ---- Options and display settings (position in the options string in brackets) ------------------
    int gShowAllWizardTips = 1; // [1]
    int gLockManualPlacements = 0; // [2]
    int gPromptOnAvoidSwap = 1; // [3]
    int gTimetableOrientation = 0; // [4] 1 rows are days, 0 rows are periods
    int gClassCodeDigits = 2; // [5]
    int gClassTimetableCourseChars = 2; // [6]
    int gTeacherTimetableFontIndex = 0; // [7]
    float gTeacherTimetableFontSize = 9;
    int gDifficultyThresholdIndex = 0; // [8] 0..16
    int gAdjustRange = 0; // [9]
    int gClassTimetableFontIndex = 0; // [10]
    int gClassTimetableFontSize = 9;
    int gDefaultPrintMode = 0; // [11]
    int gParkingCellCount = 0; // [12]
    int gSubstitutePreference = 0; // [13] 0..3
    int gHistorySkipRepeat = 0; // [14]
    float gTeacherTimetableWidthFactor = 1.0f; // [15] 0.80 + 0.05 x list index
    int gPromptUnassignedTeacher = 1; // [16]
    int gNoticeCopies = 1; // [17] 1..6
    int gClassTimetableTeacherDisplay = 0; // [18] 0..4
    int gPromptOnQuickFindError = 1; // [19]
    int gClassToTeacherWidthRatio = 1; // [20]
    int gPromptOnOverload = 1; // [21]
    int gLockBoxesInManualMode = 0; // [22]
    int gWizardBeepMute = 0; // [23]
    QString gWizardTipFlags = QString(30, QLatin1Char('1'));
    int gInterfaceLevel = 0; // 1 advanced, 0 basic
    int gUsagePasswordState = 0; // 2 when saving is allowed
    int gScreenWidth = 0; // twips
    int gScreenHeight = 0;
    QString gNarrowScreenHint;
    QString gErrorReportSuffix;
    int gToolbarStyle = 0;

    // ---- Print and export state ---------------------------------------------------------------------
    int gOutputToExcel = 0;
    int gPrintRequest = 0;
    TextArray1 gPrintSettings { { 0, kPrintSettingCount* kPrintSettingKinds + kPrintSettingKinds - 1 } };
    bool gPrintSettingsFileRead = false; // the score windows read the file once per run
    int gPrintHintFlag = 0;
    TextArray3 gPrintGridTable; // [day 0..15][period 0..20][item 1..n]
    TextArray1 gTableColumnBars { { 0, 1 } };
    int gAppendBellSchedule = 0;
    int gExcelBusy = 0;

    // ---- Answers of the shared message boxes --------------------------------------------------------
    QString gLastAnswer; // "y" or "n"
    int gLastMsgBoxResult = 0; // 6 yes, 7 no

    // ---- Program start: welcome window, option indexes, usage password ------------------------------
    QString gDataDriveRoot; // root of the default data folder, ending in "/"
    QString gUsagePasswordHash; // setting "e": the salted hash, "" = no password
    int gClassTimetableCourseCharsIndex = 1; // [6] 0..4: 1, 2, 4, 6 or 8 course characters
    int gTeacherTimetableWidthIndex = 4; // [15] 0..8: width factor 0.80 + 0.05 x index

    // ---- spreadsheet export -------------------------------------------------------------------------
    std::shared_ptr<platform::Workbook> gExcelApp; // the workbook the export will save and open
    std::shared_ptr<platform::Workbook> gExcelWorkbook; // the workbook of the export or import under way
    platform::SheetRef gExcelSheet; // the sheet written to or read
    std::shared_ptr<platform::Workbook> gExcelGlobal; // a workbook opened outside an export

    // ---- Teacher-name and timetable files -----------------------------------------------------------
    // Who users send their data files to, named in the messages about files this version cannot read.
    QString gSupportContact = QStringLiteral("Kelvora技术支持");
    // The timetable in memory came from a timetable file whose read stopped at damage: the file, and what
    // was wrong where. The next save asks first and backs up the file it replaces; "" when sound.
    QString gTimetableDamagedPath;
    QString gTimetableDamageText;
    // Lessons of classes with unfinished class data were not read from this timetable file; the next save
    // backs up the file it replaces first. "" when none were dropped.
    QString gTimetableDroppedLessonsPath;
    // Data files read only in part (PartialReads.h), one slot per kind of school file in the order the
    // files are read: teacher names, conditions, class data, timetable, the files made from them.
    struct PartialRead {
        QString path; // the file read in part; "" when the last read was whole
        QString loss; // what of the file did not come into memory, in the user's words
        bool told = false; // the user was told that the file is not written unasked
        unsigned confirmedFor = 0; // kinds of file (bits) whose save the user confirmed, backups made
        unsigned savedFor = 0; // kinds of file (bits) saved since then: they hold what memory holds
    };
    std::array<PartialRead, 5> gPartialReads {};

    // ---- Class-data reader --------------------------------------------------------------------------
    int gDailyLimitWarningOff = 0; // 1 once the user asked not to see the lessons-per-day question again
    int gClassDataDeletionApplied = 0; // 1 once a teacher deletion was carried into the class data

    // ---- Temporary changes and substitutions (record files and the temporary layer) -----------------
    QString
        gRecordClassName; // class line of the record read last ("统一课序号" + 3 digits for a unified lesson)
    QString gLeaveReason; // leave reason of the substitution being entered: "" or 2 characters
    // The substitution notices of the substitution state: [absent-teacher index 0..60][part 1 salutation,
    // 2 opening, 3 lessons][substitute 0..gTeacherCount]; the print window prints them.
    TextArray3 gSubstitutionNoticeTexts;
    // The notices of the last temporary swap or forced change: 0 title of the teacher notices, 1 and 2
    // salutation and body of the first lesson's teacher, 3 and 4 of the second's, 5 title of the class
    // notice, 6 its salutation, 7 its body; the print window prints them.
    TextArray1 gChangeNoticeTexts { { 0, 7 } };
    QStringList gShownRecordHints; // hints about records the replays skipped, each shown once per run

    // ---- Main window --------------------------------------------------------------------------------
    // The base path of the scheduling file created, opened or imported in this run; while it is set the
    // main window refuses to open or create another one. "" until then.
    QString gOpenedFileBasePath;
    // The model holds another file's timetable merged into the open one: it is for viewing, printing and
    // export only, so every writer of the scheduling file's data refuses (kMergedTimetableReadOnlyText).
    // Stays set for the rest of the run.
    bool gMergedTimetable = false;

    // ---- Scheduling-file dialog ---------------------------------------------------------------------
    QString gAutoNewFolder; // the folder the automatic new-file commands made, ending in "/"
    QString gOpenDialogFileName; // the name box of the file dialog in the mode "打开" after its set-up
};

} // namespace Module1
