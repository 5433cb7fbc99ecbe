#pragma once
// The texts held in the cells of the class, teacher and room timetables: typed views that decode and
// build them, and DecodeClassCell. The texts themselves stay the stored form (timetable file, grids).
#include <QString>
#include <QStringList>
#include <vector>

namespace Module1 {

// ---- Class cells ----------------------------------------------------------------------------------------
// "" free, or 10 characters: course (3 digits), teacher (3; "000" none), room (3; "000" none) and the kind
// digit. A unified lesson (kind "5".."8") holds its lesson number (its row of gUnifiedLessons) in place of
// the teacher. One or more "*" may follow to join consecutive periods of one lesson for display and print.

inline constexpr int kCellCodeLength = 10;
inline constexpr QChar kJoinMark { u'*' };

// Kind digits of class cells.
inline constexpr QChar kKindOrdinary { u'0' };
inline constexpr QChar kKindLocked { u'1' };
inline constexpr QChar kKindTeacherBusy { u'2' }; // placed although the teacher's cell was taken
inline constexpr QChar kKindTeacherBusyLocked { u'3' }; // that kind, locked
inline constexpr QChar kKindFirstUnified { u'5' }; // kinds 5..8: the unified lesson's own kind

struct ClassCell {
    int course = 0;
    int teacher = 0; // 0 for a unified lesson (characters 4-6 hold its number there)
    int unifiedLesson = 0; // the unified lesson's number for kinds 5 and above, else 0
    int room = 0;
    QChar kind; // null for a free cell
    int joinMarks = 0; // "*" after the 10 characters

    bool isFree() const { return kind.isNull(); }
    bool isUnified() const { return kind >= kKindFirstUnified && kind <= u'9'; }
    bool isLocked() const { return kind == kKindLocked || kind == kKindTeacherBusyLocked; }
    // The cell text without join marks.
    QString text() const;
};

// Decodes a cell text (join marks are cut off first). A free cell is course 0, teacher 0, room 0 and a
// null kind; a course 0 lesson ("空课") is a lesson, not free.
ClassCell ParseClassCell(const QString& cell);
// The 10-character form: ClassCellText(12, 5, 3, kKindOrdinary) is "0120050030". For a unified lesson
// pass its number as teacherOrLesson.
QString ClassCellText(int course, int teacherOrLesson, int room, QChar kind);
// The first 10 characters when the cell ends with join marks, else the cell unchanged.
QString StripJoinMarks(const QString& cell);
// The number of "*" that follow the 10 characters.
int JoinMarkCount(const QString& cell);

// Splits the class cell of layer gTimetableLayer at [day][period][grade][class] into course, teacher,
// room and the one-character kind ("" for a free cell); the teacher is 0 for a unified lesson. Changes
// nothing. An index outside the timetable raises run-time error 9.
void DecodeClassCell(
    int grade, int cls, int day, int period, int& course, int& teacher, int& room, QString& kind);

// ---- Teacher cells --------------------------------------------------------------------------------------
// "" free; one digit, a block (the teacher must not be given a lesson here); 10 characters of a class
// lesson: course (3), grade (2), class (2), room (3); or of a unified lesson: course (3), "9", the
// lesson's number (3), its first room (3). Grade codes never reach 90, so a "9" in character 4 marks a
// unified lesson. A cell whose value is 9 or less is a block, above 9 a lesson.

// Block digits of teacher cells.
inline constexpr int kBlockTeacherRequest = 2;
inline constexpr int kBlockEdgePeriods = 3; // last morning and first afternoon (or evening) period rule
inline constexpr int kBlockTeacherPair = 4; // two teachers not in the same (last morning) period
inline constexpr int kBlockMeeting = 6;
inline constexpr int kBlockResearch = 7;
inline constexpr int kBlockPreparation = 8;
inline constexpr int kBlockOther = 9;

struct TeacherCell {
    enum class Form { Free, Block, Lesson, Unified };
    Form form = Form::Free;
    int block = 0; // the block digit
    int course = 0;
    int grade = 0;
    int classNo = 0;
    int unifiedLesson = 0;
    int room = 0;
};

TeacherCell ParseTeacherCell(const QString& cell);
// True for a one-digit block cell.
bool IsTeacherBlock(const QString& cell);
// "0120703003": course 12, grade 7, class 3, room 3.
QString TeacherLessonCellText(int course, int grade, int cls, int room);
// "0129017000": course 12, unified lesson 17, no room.
QString TeacherUnifiedCellText(int course, int unifiedLesson, int room);
// The reason a block stands for, as reports name it: "教师要求", "下午首节和上午末节不都排",
// "两人不同时排某节", "会议", "教研活动", "备课活动", "其他原因", and "学校要求" for any other block digit.
QString TeacherBlockReason(const QString& cell);
// The one table of block reasons, a row per block digit: the word reports show for the digit, and the
// reason a do-not-schedule entry is given for it ("" for the digits that only rules derive). The
// conditions reader turns an entry's reason back into its digit by the words it contains ("会", "研",
// "备", "教师要求").
struct TeacherBlockReasonRow {
    int block;
    const char16_t* report;
    const char16_t* entry;
};
const std::vector<TeacherBlockReasonRow>& TeacherBlockReasons();
// The reasons a do-not-schedule entry is offered, in table order.
QStringList TeacherBlockEntryReasons();
// How the teacher grids show the derived blocks: "■" for block 3, "◆" for block 4, else the cell itself.
QString TeacherBlockGlyph(const QString& cell);

// ---- Room cells -----------------------------------------------------------------------------------------
// "" free, or 10 characters of a class lesson: course (3), grade (2), class (2), teacher (3; "000" none);
// or of a unified lesson: course (3), "9", its number (3), its teacher: the code when it has exactly one,
// "999" when the head teachers or several teachers give it, "000" when it has none.

inline constexpr int kSeveralTeachers = 999;

struct RoomCell {
    enum class Form { Free, Lesson, Unified };
    Form form = Form::Free;
    int course = 0;
    int grade = 0;
    int classNo = 0;
    int unifiedLesson = 0;
    int teacher = 0; // kSeveralTeachers for the head teachers or several teachers
};

RoomCell ParseRoomCell(const QString& cell);
QString RoomLessonCellText(int course, int grade, int cls, int teacher);
QString RoomUnifiedCellText(int course, int unifiedLesson, int teacher);

} // namespace Module1
