#pragma once
// The state of the invigilation window as plain data: the exam's totals and options, the teachers with
// their needed and actual counts, the invigilation, staff and teacher tables, the lists of subjects,
// classes and rooms, the exam numbers and the inputs of the arrangement page. The window owns one and
// shows it; the lookups and the row writer work on it without widgets.
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <vector>

namespace exams {

inline constexpr int kInvigilationColumns = 13; // 次号 … 监考２
inline constexpr int kStaffColumns = 11;
inline constexpr int kStaffRows = 20;
// What the window's tables hold: exam sequences 1 to 200 with at most 1002 room exams each, at most 200
// candidates in a room, and rooms numbered in three digits (so one class spreads over 999 rooms at most).
inline constexpr int kMaxSequences = 200;
inline constexpr int kMaxRoomExamsPerSequence = 1002;
inline constexpr int kMaxRoomExams = kMaxSequences * kMaxRoomExamsPerSequence;
inline constexpr int kMaxSeatsPerRoom = 200;
inline constexpr int kMaxRoomsPerClass = 999;
// Subjects, teachers and rooms of the window's lists carry three-digit codes.
inline constexpr int kMaxListCodes = 999;

// A drop-down list of the window: its items (code + name), the chosen index and the text of its box.
struct ListBox {
    QStringList items;
    int index = -1;
    QString text;

    // Chooses entry i as a user would: the box shows its text.
    void choose(int i)
    {
        index = i;
        text = i >= 0 && i < items.size() ? items[i] : QString();
    }
    bool onLastEntry() const { return index >= items.size() - 1; }
};

// One row of the teacher table: code, name, needed count as shown ("*3" locked), actual count.
struct TeacherRow {
    int code = 0;
    QString name;
    QString needed;
    QString actual;
};

struct InvigilationState {
    InvigilationState();

    // ---- Exam totals and options
    // ----------------------------------------------------------------------------
    int mSequenceCount = 0; // exam sequences (TxtZcs)
    int mSchoolRoomCount = 0; // rooms used at the same time (TxtQxzkcs)
    int mTotalRoomExams = 0; // room exams of the exam (TxtZcc)
    int mInvigilatorsPerRoom = 2; // 1 or 2 (OptKcjss)
    int mRoomsPerClass = 2; // rooms one class's candidates are spread over (LstMbkcs)
    // How many rooms the candidates of one class (or grade) spread over: 0 as many as the grade has classes
    // ("该年级的班级数"), 1 twice that ("该年级班级数的2倍"), 2 the number chosen in LstMbkcs ("右框指定值").
    int OptKsfbkcs = 2;
    int mAutoRoomSize = 0; // ChkZdjskcrs
    int mNoConsecutiveDuty = 0; // ChkJsgcjk
    int mNoPriorityPrompt = 1; // ChkYxbts
    int mCurrentSequence = 1; // LblCxh
    int mExamSubjectCode = 0;

    // ---- Teachers (by teacher code; index 0 unused)
    // --------------------------------------------------------------
    int mGridTeacherCount = 0; // rows of the teacher table
    int mTeacherNameCount = 0;
    std::vector<QString> mTeacherNames; // by code
    std::vector<QString> mTeacherGridNames; // by code, as the teacher table lists them
    std::vector<float> mNeededCounts; // without the lock mark
    std::vector<int> mNeededQuota;
    std::vector<int> mActualCounts;
    int mActualTotal = 0;
    int mMaxActualCount = 0;
    float mLockedNeededSum = 0;
    int mUnlockedTeacherCount = 0;
    std::vector<QString> mTeacherSequenceMarks; // one character per exam sequence
    std::vector<QString> mTeacherDutyRows; // 4-digit table rows, packed
    std::vector<int> mCandidateState;
    int mTeacherCountAtOpen = 0;
    // The highest teacher code the per-teacher arrays hold (a teacher added here raises it).
    int gInvigilationTeacherBound = 0;

    // ---- The invigilation table (grid MSFG: row 0 the headings, then one room exam a row)
    // -------------------
    std::vector<std::array<QString, kInvigilationColumns>> MSFG;
    int mTableRowCount = 0; // room-exam rows filled
    std::vector<std::array<QString, kInvigilationColumns>> mInvigilationCells; // confirmed copy
    std::vector<int> mRoomExamsPerSequence; // by exam sequence
    std::map<int, std::vector<QString>> mRoomExamTeacherNotes; // table row -> notes by teacher code
    std::vector<std::array<float, 3>> mRoomExamSwapMarks; // by table row, slots 1 and 2
    QString mTableFormatString;
    std::array<QString, kInvigilationColumns> mTableColumnTitles {}; // print titles of the columns
    std::array<int, kInvigilationColumns> mColumnTitleLengths {}; // their lengths: the column widths
    std::array<int, 3> mInvigilatorColumns { 0, 11, 12 };
    int mInsertRow = 0;

    // ---- Staff table (grid MSFG1: row 0 the titles, rows 1 to 20 people)
    // ---------------------------------------
    std::vector<std::array<QString, kStaffColumns>> MSFG1;
    std::vector<std::array<QString, kStaffColumns>> mStaffCells; // confirmed copy
    int gStaffRowCount = 0;
    int mStaffRow = 1, mStaffColumn = 0; // the current cell of the staff table
    QString CmbQskch = QStringLiteral("1"),
            CmbZzkch = QStringLiteral("1"); // the room range of the off-site staff
    std::array<QString, kStaffColumns> mStaffColumnTitles {};

    // ---- Teacher table (grid MSFGJs); rows stay in code order, the view order is apart
    // ----------------------------
    std::vector<TeacherRow> MSFGJs; // index 0 the heading row
    std::vector<int> mTeacherViewOrder; // the table rows in the order shown (sorting changes only this)
    std::vector<int> mTeacherNameColours; // background of the name cells by table row; 0 the window's own
    // The table row (index of MSFGJs) shown at a row of the teacher grid.
    int teacherIndexAt(int gridRow) const
    {
        if (mTeacherViewOrder.size() == MSFGJs.size() && gridRow >= 0
            && gridRow < static_cast<int>(MSFGJs.size()))
            return mTeacherViewOrder[static_cast<std::size_t>(gridRow)];
        return gridRow;
    }
    int mTeacherCurrentRow = 1;
    int mTeacherCurrentColumn = 1;
    int ChkSx = 0, ChkJx = 0; // the teacher table sorted ascending or descending
    QString TxtJs; // the name box of the teacher frame

    // ---- Lists -----------------------------------------------------------------------------------------
    std::array<ListBox, 3>
        Cmb {}; // 0 subjects (3-digit code), 1 classes (4-digit code), 2 rooms (3-digit code)
    QStringList LstKsnj { QStringLiteral("无") }; // grades taking the exam
    QStringList LstHbnj { QStringLiteral("无") };
    QStringList LstHbxk { QStringLiteral("000无") };
    QString mRemovedClasses, mRemovedRooms;
    std::vector<bool> LstKsnjSelected { true }; // which items of LstKsnj are selected
    QStringList LstKm, LstNj; // subjects and grades of the batch change of needed counts
    QStringList LstMbkcs; // "1" … rooms: over how many rooms one class is spread
    int LstMbkcsIndex = -1;
    // The captions of the two restore buttons: true while they offer to bring everything back
    // ("恢复原有全部考场" / "恢复原有全部班级"), false while they offer to remove the recorded items again.
    bool mRoomsRestoreOffered = true, mClassesRestoreOffered = true;
    QStringList CmbKsmc; // the exam names offered
    QString examName = QStringLiteral("期中考试");
    QString TxtZcs, TxtQxzkcs, TxtZcc; // exam sequences, rooms of the school, room exams as typed
    // Page ① and ② settings the file keeps: staff do not invigilate (ChkGzrybjk), the note (CmbFy), the head
    // teachers avoid (ChkBbbzrhb), the eight ways of choosing invigilators as digits (ChkBxjsqdfs).
    int ChkGzrybjk = 1;
    QString postscript = QStringLiteral("请在开考前15分钟到教务处领试卷。");
    int ChkBbbzrhb = 1;
    QString choiceDigits = QStringLiteral("10000000");
    QString LblMrxjcc, LblJszxjcc, LblZxjcc; // average, school total and table total of the needed counts

    // ---- Page ①: the room being arranged
    // ---------------------------------------------------------------------
    QString DTPicker1; // the exam date, "yyyy/MM/dd"
    QString TxtKssj = QStringLiteral("8:00"), TxtJssj = QStringLiteral("9:40");
    QString TxtRs = QStringLiteral("30"); // candidates per room
    QString TxtQshm, TxtZzhm; // first and last exam number of the room
    int LblCcch = 0; // room exam number within the sequence of the row being written
    // How exam numbers are given out: 0 in order (OptSxfp), 1 odd and even rooms (OptDsfp), 2 at random
    // (OptSjcq).
    int examNumberAllocation = 0;
    int ChkHm = 1, ChkBj = 1, ChkKc = 1, ChkJs = 1; // the next numbers, class, room, teacher row follow
    int ChkKch = 1; // room numbers follow the natural numbers
    int ChkKcbj = 0; // the rooms are the classes
    // Where the candidates come from: 0 one class, 1 one grade, 2 two grades.
    int candidateSource = 0;
    QStringList CmbKh; // exam numbers of the current room
    int mRoomOfClass = 0; // rooms of the current class filled so far
    int mCurrentRow = 1, mCurrentColumn = 0; // the cell of the invigilation table written or clicked

    // ---- Exam numbers (64-bit: up to 12 digits)
    // ---------------------------------------------------------------
    QString mRoomFirstNumber; // as last typed into TxtQshm
    QString mRoomLastNumber;
    QString mSchoolFirstNumber;
    std::map<int, std::vector<long long>> mRoomExamNumbers; // room code -> numbers of its seats in order
    std::vector<long long> mExamNumberPool; // numbers not drawn yet
    std::map<int, std::vector<long long>> mRowDrawnNumbers; // table row -> the numbers its room drew
    int mExamineeCount = 0;

    // ---- Avoidance and priority per exam sequence
    // ------------------------------------------------------------
    std::vector<QString> mSequenceAvoidGrades, mSequenceAvoidSubjects;
    QString mAvoidGradeCodes;

    // ---- Editing state
    // -------------------------------------------------------------------------------------
    int mUnconfirmed = 0; // tables changed since the last confirmation
    int mNeedEditPending = 0;
    int mFirstCellRow = 0, mFirstCellColumn = 0, mFirstCellSequence = 0, mFirstCellRoomExam = 0,
        mFirstCellTeacher = 0;
    QString mFirstCellName;
    int mSecondCellRow = 0, mSecondCellSequence = 0, mSecondCellTeacher = 0;
    QString mSecondCellName;
    int mSwapPending = 0;
    QString mFindCategory;
    int mListIndex = 0;
    int mPickedInvigilator1 = 0, mPickedInvigilator2 = 0;
    QString mPickedInvigilator1Name, mPickedInvigilator2Name;

    // ---- Conditions of the choice of invigilators as the controls hold them
    // ---------------------------------------
    int ChkBnjjshb = 0; // the teachers of the exam's own grade avoid
    std::vector<bool> LstHbnjSelected {
        true
    }; // which items of LstHbnj (grades whose teachers avoid) are selected
    std::vector<bool> LstHbxkSelected {
        true
    }; // which items of LstHbxk (subjects whose teachers avoid) are selected
    int ChkYxcc = 1; // every teacher invigilates a limited number of room exams
    QString LstLs; // packed 3-digit codes of the candidates of the row being filled rated above 0
    QString LblZsjcc = QStringLiteral("0"); // the sum of the actual counts
    QStringList CmbZkh; // every exam number of the exam (page ④ "全校考号")
    // While a swap is pending: the text colour of each invigilator cell by its rating for the swap (-1 none).
    std::vector<std::array<int, 3>> mSwapTextColours;

    // ---- Work state of the automatic assignment
    // -------------------------------------------------------------
    // mCurrentClassIndex: with candidates from grades, the LstKsnj item before the current grade (the current
    // grade is item mCurrentClassIndex + 1); mRoomsFilledForClass: rooms of the current class or grade.
    int mCurrentClassIndex = 0, mClassRoomPart = 0, mRoomsFilledForClass = 0, mRoomExamsPlacedInSequence = 0;
    int mRandomPickCount = 0, mTeachersAtQuota = 0;
    std::array<int, 3> mSlotTeacherCodes {}, mSlotTeacherRows {};
    std::array<std::array<QString, 2>, 3> mSlotTeachers {}; // (3-digit code, name) by slot 1 and 2
    std::array<QString, 3> mCandidateCourseGrades {};
    QString mUnmetConditionList;
    std::vector<QString> mConfirmedInvigilators;

    // The invigilator of slot 1 or 2 of room exam n (from 1) of an exam sequence; grows as needed. Every
    // writer and every search uses the room-exam number of the table's column 1.
    QString& sequenceInvigilator(int sequence, int roomExam, int slot);
    QString sequenceInvigilatorAt(int sequence, int roomExam, int slot) const;
    // Grows the per-teacher arrays to hold codes up to bound.
    void growTeachers(int bound);
    // Forgets every stored invigilator name (before they are derived again from the table).
    void clearSequenceInvigilators() { m_sequenceInvigilators.clear(); }

    // The background colour of invigilator cell slot (1 or 2) of a table row (0x00BBGGRR; 0 the grid's own);
    // grows as needed.
    int& invigilatorCellColour(int row, int slot);
    int invigilatorCellColourAt(int row, int slot) const;
    std::vector<std::array<int, 3>> mInvigilatorCellColours; // by table row

private:
    std::map<int, std::vector<std::array<QString, 3>>> m_sequenceInvigilators;
};

// The course and grade items of a teacher (packed 3-digit course + 2-digit grade); a teacher added in the
// window (code above gTeacherCount) has none.
QString teacherCourseItems(const InvigilationState& state, int code);

} // namespace exams
