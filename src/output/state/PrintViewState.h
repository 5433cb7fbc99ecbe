#pragma once
// The state of the print-and-export window that its views compute and its table builders share: texts
// being built, fonts, paper, table geometry, the choice of the view, counters and work lists. The window
// owns one for as long as it is loaded; ResetForView clears the per-view part at the start of every view.
// The option values the user sets are in PrintWindowState.
#include "platform/VbArray.h"

#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <utility>
#include <vector>

namespace output {

// A worksheet cell that starts a run of equal consecutive lessons: where it was written and how many
// further cells the run covers.
struct MergeCell {
    int column = 0;
    int row = 0;
    int extraCells = 0;
};

// One slot of a class's row in the class course table: the course text, the teacher text (teacher field
// and, in the all-courses layouts, the count pieces) and the room text, with the code of the slot's course
// (0 for an unused row or a unified lesson without a course). Callers find a course's slot by this code.
struct CourseSlot {
    QString course;
    QString teacher;
    QString room;
    int courseCode = 0;
};

// A part of a long text table that the print keeps readable on every page: its heading (offsets in
// mOutputText, from its first line to the first line after it), the starts of the blocks of rows that a
// page break must not split (a day of a school overview, a teacher's row), and its end.
struct PagedSection {
    int headStart = 0;
    int headEnd = 0;
    std::vector<int> blockStarts;
    int end = 0;
};

// The workbook the last export of class, teacher or room timetables saved, for "复制格式": its path (empty
// when there is none), the rows of one row of tables on the sheet, the number of rows of tables, and how
// the tables were distributed (0 all on the first sheet, 1 one table per sheet, 2 the workbook of all
// tables in the folder of one workbook per table).
struct SavedTimetableExport {
    QString path;
    int rowHeight = 0;
    int rowsOfTables = 0;
    int distribution = 0;
};

struct PrintViewState {
    // ---- Output
    // --------------------------------------------------------------------------------------------
    QString mOutputText; // the text of the tables being built, shown in the preview at the end
    QString mLineEnd = QStringLiteral("\r\n");
    QString mViewOperationMode; // gOperationMode at the start of the view
    int mViewCancelled = 0; // 1 when the user declined a fitting question or the view must stop
    // True while a view runs that the window made by itself on opening (a calendar shown at once): the
    // paper-height note is then left to the user's own "查看".
    bool mUnaskedView = false;
    // True while the preview holds a text file the user opened ("打开") rather than a built table: it is
    // printed line by line as it stands.
    bool mPreviewFromFile = false;
    // The page starts of the opened file (positions in its text): each page prints as a document.
    std::vector<int> mFilePageStarts;
    QString mSaveFileName; // the name proposed when the preview is saved
    SavedTimetableExport mSavedTimetableExport; // kept from view to view until the next export is saved

    // ---- Titles
    // --------------------------------------------------------------------------------------------
    QString mAutoTitle; // the automatic title of the current view
    int mTitleIndent = 0; // blanks before a title, in title characters
    int mTitleIndentCorrection = 0; // 0/1, added by the automatic title
    QString mTitleRowText; // the title line over a row of timetables

    // ---- Fonts (points)
    // -------------------------------------------------------------------------------------
    QString mTitleFontName = QStringLiteral("宋体");
    float mTitleFontSize = 16;
    bool mTitleFontBold = false;
    QString mBodyFontName = QStringLiteral("宋体");
    float mBodyFontSize = 10.5f;
    bool mBodyFontBold = false;
    QString mExtraFontName = QStringLiteral("宋体");
    float mExtraFontSize = 9;
    float mBodyToTitleRatio = 1; // body size / title size

    // ---- Paper and page
    // ------------------------------------------------------------------------------------
    int mPaperWidthChars = 0; // paper width in body characters
    int mPaperHeightLines = 0; // paper height in body lines
    int mTableHeightCm = 0; // whole centimetres the output needs
    int mLeftMargin = 0; // the left margin the last builder got

    // ---- Tables of the view
    // ---------------------------------------------------------------------------------
    int mTablesPerRow = 1; // tables side by side in a row of tables
    int mRowsPerPage = 1; // rows of tables per page
    int mRowsOfTables = 0; // rows of tables of the view
    int mTableWidthChars = 0; // width of one table in characters
    int mTableHeightLines = 0; // height of one table in lines
    int mFirstColumnWidth = 0; // the first (weekday, period or date) column in characters
    int mColumnWidthChars = 0; // a body column in characters
    int mBodyColumnCount = 0;
    int mCellLines = 1; // text lines per timetable cell
    int mTableGapChars = 0; // between tables of a row (TxtSpjj)
    int mTableGapLines = 0; // between rows of tables (TxtSzjj)
    int mBlankLinesAbove = 0; // text tables: blank lines above a row of tables
    int mTableInRow = 0; // the table being written within its row, from 1
    int mTableIndex = 0;
    int mTableFirstColumn = 0;
    int mTableLastColumn = 0;
    int mHeadingTextColumn
        = 1; // worksheets: the column, within its table, of a teacher or room heading's text
    // Own printing: lines written; worksheets: the current worksheet row. mExcelColumn: the current column.
    int mTableRowCount = 0;
    int mExcelColumn = 0;
    int mTablesDone = 0; // tables written in this view
    int mClassTableCount = 0; // tables of a class or blank view (or records)
    int mSelectedTeacherRoomCount = 0; // tables of a teacher or room view
    int mFirstRowTextLength = 0; // length of the output after the first row of tables
    // Own printing of timetables in rows: where each row of tables starts in mOutputText (its title line
    // first), in the order the rows were written; rows may differ in length (the lists under the tables).
    std::vector<int> mRowTextStarts;
    // Own printing: the tables of the view that are wider than the paper, and by how many characters; the
    // print refuses them rather than cut their right side off.
    int mTablesTooWide = 0;
    int mTooWideChars = 0;
    // A smaller body font size (points) that the view found would fit one table across the paper; the
    // dispatcher takes it for the user and views again. 0: none asked for.
    double mFittingBodyFontSize = 0;
    // Own printing: the dispatcher's trial views that look for a layout the paper holds (a smaller body
    // font, the other arrangement, the paper turned). During a trial a table too big for the paper is only
    // marked in mTooBig, not reported; the view that reports it runs when no layout fits.
    bool mFitTrial = false;
    // Set by a view whose table does not fit the paper (reported, or marked during a trial).
    bool mTooBig = false;
    // How many views the dispatcher ran before this one for the same "查看": a question asked once (the
    // long teacher view) is not asked again.
    int mFitRun = 0;
    // What the view chose by itself to fit the paper ("每页课表排数已自动改为1", …), said in the hint.
    QStringList mFitNotes;
    // Own printing: set by the dispatcher when no layout holds a table whole: a table that is wider than
    // the paper may then be cut into parts printed one under another (the periods of a day of an overview
    // with the days across, the grade columns of the head-teacher list).
    bool mMayCutTables = false;
    // The periods of a day of an overview with the days across, in the parts the view prints them in
    // (2-digit period codes each), when one day is wider than the paper; empty: every day prints whole.
    QStringList mPeriodParts;
    // The grades side by side in one stack of the head-teacher list with the grades in columns, when all
    // of them are wider than the paper; 0: one stack of every grade.
    int mGradesPerStack = 0;
    // Own printing of long tables: the sections whose heading every printed page repeats.
    std::vector<PagedSection> mPagedSections;
    // Marks, at the current end of mOutputText, a section's heading start and end, a block's start and the
    // section's end (own printing only; a worksheet keeps no marks).
    void markHeadingStart();
    void markHeadingEnd();
    void markBlockStart();
    void markSectionEnd();
    int mExtraAfternoonPeriods = 0; // empty periods added in the afternoon (CmbZjkkjs)

    // ---- The choice of the view (packed code lists and counts)
    // -------------------------------------------------
    QString mSelectedClasses; // 4-digit grade and class codes
    QString mSelectedTeacherRoomCodes; // 3-digit codes
    QString mOverviewClasses; // classes of the school overview
    QString mOverviewGrades;
    QString mClassCourseTeacherCodes; // teachers of the chosen classes and courses (Csbjxkjsjh)
    int mSelectedTeacherCount = 0; // teachers a report chosen by class and course covers (Csbjxkjsjh)
    QString mSelectedGradeCodes; // 2-digit codes of the chosen grades with classes (HBxnjjh), ascending
    QString mSelectedCourseCodes; // 3-digit codes of the chosen courses, 空课 never among them (Csbxkcjh)
    QString mSelectedClassCodes; // 4-digit codes of the classes of the last Csbjxkjsjh
    int mGroupCount = 0; // the group (grade or course) of a teachers-by-group table being built, from 1
    int mGroupTeacherCount = 0; // teachers of the group just built
    QString mMovedTeacherCodes; // teachers chosen for the view (Bxjsjh)
    int mSelectedRoomCount = 0; // rooms chosen for the view (Bxjshis)
    int mAllCoursesCount = 0; // 1 when every course is chosen (Qbkcs)
    int mSelectedGradeCount = 0;
    int mSelectedCourseCount = 0; // courses of a subject overview
    int mScopeFirstGrade = 0;
    int mScopeLastGrade = 0;
    QString mSelectedWeekdays; // 2-digit day codes in day order
    int mSelectedWeekdayCount = 0;
    QString mSelectedPeriods; // 2-digit period numbers
    int mSelectedPeriodCount = 0;
    int mLastSelectedPeriod = 0;
    int mMorningFirst = 0, mMorningLast = 0, mAfternoonFirst = 0, mAfternoonLast = 0;
    int mEveningFirst = 0, mEveningLast = 0;
    int mMorningCount = 0, mAfternoonCount = 0, mEveningCount = 0;
    int mHalfDayPeriodTotal = 0; // the three counts together
    QString mHalfDayCountsText; // the three counts as decimal texts one after another

    // ---- What the tables show (kept by the option handlers)
    // ----------------------------------------------------
    int mConsecutiveDates = 0; // 1: the first column holds consecutive dates (OptXqrq)
    int mDateTextWidth = 0; // width of a date in the first column
    int mDateRangeWeeks = 0;
    QString mRangeStartText, mRangeEndText; // the date range as full-width texts
    // Date labels of consecutive-date timetables by (weekday code, week row from 1), filled by Xqsrq as
    // the builders need them; an entry keeps its label until it is filled again.
    std::map<std::pair<int, int>, QString> mDateLabels;
    int mDateHeaderRow = 0; // the week row of the date header line being built
    int mDayBlockLines = 0; // overviews down: text lines of one day's block of period rows
    std::array<int, 31> mRowLineCounts {}; // subject overview: text lines of each period row (0 counts 1)
    int mCellShowsClass = 0, mCellShowsCourse = 1, mCellShowsTeacher = 0, mCellShowsRoom = 0;
    int mCourseTeacherSameLine = 0; // ChkTh
    int mClassNameStyle = 0; // 0 short name, 1 name
    int mCourseNameStyle = 0; // 0 short name, 1 name
    int mTeacherNameStyle = 0; // 0 full name, 1 one-character, 2 two-character abbreviation
    int mRoomNameStyle = 0; // 0 short name, 1 name
    int mWeekdayNameStyle = 0; // the length of the chosen OptXqm caption less 1
    int mDropBlankInTwoCharNames = 0; // Sclzxmkg
    int mLastColumnWidth = 6; // characters of the last column (CmbMlzs)
    int mAppendTeacherList = 0, mAppendRoomList = 0; // lists under a timetable (ChkBwfjs, ChkBwfjshi)
    int mUnifiedLessonsOutside = 0; // unified lessons listed under a timetable (ChkBwftyk)
    int mAppendHeadOrCode = 0; // ChkFjsjshidm
    // Extra blank lines of weeks of the activity calendar and progress table (Zjkhlb): groups of four
    // digits, week and lines ("0305": week 3, five lines), appended by the week-lines box of the window and
    // emptied when the window is loaded.
    QString mWeekBlankLines;
    int mOutsideTeacherRows = 0, mOutsideRoomRows = 0; // rows the attached lists take
    int mAfterPeriodRows = 0; // rows after periods
    int mUnifiedLessonRows = 0; // rows added for unified lessons
    // Unified-lesson sizing: the unified-lesson slots a class row reserves and the largest number of
    // day-period entries of one unified lesson; the sizing passes only raise them, their callers reset them.
    int mUnifiedLessonSlots = 0;
    int mMaxUnifiedPeriods = 0;
    // The most courses (kind below 5) one chosen class has over the chosen weekdays and periods: the class
    // timetables' teacher list sizes its lines by it. The model's gMaxClassCourseCount stays the class
    // data's count, on which the class course table places its unified-lesson slots.
    int mMostClassCourses = 0;
    int mTeacherListColumns = 0, mRoomListColumns = 0, mTeacherListGap = 0, mRoomListGap = 0;
    int mTeacherNoteWidth = 0; // width of what a teacher teaches in a teacher table's heading

    // ---- Teacher and room reports -------------------------------------------------------------------------
    // The course rows of the teacher or room being written: (row p 1..30, 0, 1) the 3-digit course code,
    // (p, 0, 2) the packed 4-digit codes of its classes ("9" and a 3-digit unified-lesson number in place
    // of a class), (p, j, 1) the j-th of those codes and (p, j, 2) its weekly periods as 2 digits. A
    // builder with more rows or classes redims it larger; row 0 is unused.
    platform::VbArray<QString, 3> mRoomCourseTable { { 0, 30 }, { 0, 40 }, { 0, 3 } };
    float mCellWidth = 0; // a teacher cell of the teachers-by-subject and teachers-by-grade tables
    int mSelectedRoomsSeen = 0; // room usage table: selected rooms met so far (Jshisksj)

    // ---- Class course table --------------------------------------------------------------------------
    // The slots of each class (grade, class), slot j at index j - 1; emptied by the builder at every build.
    std::map<std::pair<int, int>, std::vector<CourseSlot>> mRowContent;

    // ---- Record tables ("临时调课表", "临时代课表")
    // ------------------------------------------------------------- The record filter's selection: packed
    // 4-digit class codes ("按班级") or 3-digit course, teacher or room codes, and how many codes it holds.
    QString mRecordFilterCodes;
    int mRecordFilterCount = 0;
    // The class line of the record being listed ("多班" for a unified lesson's substitution), which the
    // filter "按班级" compares, and its dates ("YYYY/MM/DD"): written, start and end of its range.
    QString mRecordClassLine;
    QString mRecordArrangedDate, mRecordStartDate, mRecordEndDate;
    // Lessons the record filter matched, per former and per new teacher code; sized for every code 0 to 999
    // that a record line can carry, so a teacher removed after the record was written is counted too.
    std::array<int, 1000> mRecordOldTeacherCounts {}, mRecordNewTeacherCounts {};

    // ---- Footnote
    // ------------------------------------------------------------------------------------------
    QStringList mFootnoteLines; // the footnote's lines in order, as many as it needs (Jsfz)
    int mFootnoteLineCount = 0;
    int mPrintFootnote = 0; // the answer to the toolbar's footnote question

    // ---- Worksheet export
    // ----------------------------------------------------------------------------------- Runs of equal
    // consecutive lessons to merge on the worksheet, by (0 class, 1 teacher or 2 room, class code grade × 100
    // + class or teacher or room code, weekday, period): the further cells of the run that starts there, or
    // -1 for a cell that follows within a run. The timetables are never marked.
    std::map<std::array<int, 4>, int> mLessonRuns;
    std::vector<MergeCell> mMergeCells; // grows as cells are recorded; mMergeCount of them are in use
    int mMergeCount = 0;
    float mExcelBodyRowHeight = 0; // points of one body row of an exported timetable
    // Points of one text line of an exported timetable's body cell (the gap rows between block rows take
    // it times the gap), and the height of the list rows measured on block row 1 for the later ones.
    double mLineHeight = 0;
    double mListRowHeight = 0;

    // ---- Messages
    // ------------------------------------------------------------------------------------------
    QString mWidthMsgHead, mWidthMsgAdvice, mWidthMsgAdviceFull;

    // ---- Find and replace
    // -----------------------------------------------------------------------------------
    QString mFindText, mReplaceText;
    int mFindLength = 0;
    std::vector<int> mFindPositions;
    int mFindStepCount = 0, mFindMatchCount = 0, mReplaceCount = 0;

    // ---- Calendars
    // ------------------------------------------------------------------------------------------
    int mDragonBoatMarked = 0, mMidAutumnMarked = 0, mCalendarYearTurned = 0;

    // ---- Work lists of the timetable builders
    // ----------------------------------------------------------------- The parts of the body cell being
    // written (Bjbkcjsjshi, and the teacher and room cell texts).
    QString mCellCourseText, mCellTeacherText, mCellRoomText;
    int mLineIndex = 0; // the text line within the table row being written, from 1
    // The room text of each cell of a class timetable for its room line, by (weekday 0..30, period 0..92,
    // table position 1..20).
    platform::VbArray<QString, 3> mRoomTexts { { 0, 30 }, { 0, 92 }, { 1, 20 } };
    // The teacher text of each body column (period or weekday 1..20) of the table row, by table position.
    platform::VbArray<QString, 2> mColumnTeacherTexts { { 1, 20 }, { 1, 20 } };
    // The teacher and room entries collected for the lists under the tables: (table position 1..20, slot
    // from 0), the 3-digit course code followed by the teacher or room text; the counts per position.
    platform::VbArray<QString, 2> mTeacherEntries { { 1, 20 }, { 0, 9 } };
    platform::VbArray<QString, 2> mRoomEntries { { 1, 20 }, { 0, 9 } };
    std::array<int, 21> mTeacherEntryCount {}, mRoomEntryCount {};
    // The lines of the lists under the tables: (line 1..30, table position 1..30), and the line being
    // filled per table position.
    platform::VbArray<QString, 2> mListLines { { 1, 30 }, { 1, 30 } };
    std::array<int, 21> mTeacherListLine {}, mRoomListLine {};
    // Teacher and room cells: the first text and the second (room or teacher) text of each (weekday 0..30,
    // period 0..92), shared by all tables of a row; the length of the leading course text trimmed and as
    // it was before it was filled up.
    platform::VbArray<QString, 2> mCellFirstTexts { { 0, 30 }, { 0, 92 } };
    platform::VbArray<QString, 2> mCellSecondTexts { { 0, 30 }, { 0, 92 } };
    int mCellLeadLength = 0, mCellLeadRawLength = 0;
    // Lessons of each teacher (code 0..998) per weekday, 16 the week's total, for the lessons-per-day
    // statistics; the days-per-period statistics by (teacher, period).
    platform::VbArray<int, 2> mDayLessonCounts { { 0, 998 }, { 0, 16 } };
    platform::VbArray<int, 2> mPeriodDayCounts { { 0, 998 }, { 0, 20 } };
    QString mBlockWeekdays; // overviews: the 2-digit weekdays of the current block

    // The per-view reset at the start of every view: the output text and automatic title emptied; the
    // grade count, class-table count, the three find counters, tables done, table width, the two festival
    // marks, the year turn and the unified-lesson rows set to 0. Nothing else changes.
    void ResetForView();

    // Records a worksheet cell that starts a run; the list grows as needed.
    void addMergeCell(int column, int row, int extraCells);
};

} // namespace output
