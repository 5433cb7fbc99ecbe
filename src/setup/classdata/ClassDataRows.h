#pragma once
// The course rows of one class as the class-data window shows them (texts of the course grid), read from
// and compared with the model; the look-ups the window answers from those texts; the weekly-load counters
// of teachers and rooms; the joint-teaching records of a class's courses.
#include <QString>
#include <array>
#include <vector>

namespace setup {

// The columns of the course grid.
enum CourseColumn { ColCourse = 0, ColTotal = 1, ColMakeUp = 2, ColTeacher = 3, ColJoint = 4, ColRoom = 5 };

// One course row as its six cells read: course "003语文", weekly total "5", make-up "1" (or ""), teacher
// "012张　三" (or ""), joint teacher (or ""), room "002实验室" (or "").
struct CourseRowTexts {
    QString course, total, makeUp, teacher, joint, room;
    QString& cell(int column);
    const QString& cell(int column) const;
    bool operator==(const CourseRowTexts&) const = default;
};
using CourseRows = std::vector<CourseRowTexts>;

// The number a cell begins with, 0 when none (blanks skipped).
double CellValue(const QString& cell);
// That number as a whole number, halves to the even neighbour ("2.5" 2, "3.5" 4).
int CellWhole(const QString& cell);
// The code in the first three characters of a cell ("012张　三" 12), 0 when none.
int CellCode(const QString& cell);

// Grid texts of codes: 3-digit code + name without trailing blanks; "" for code 0 (teachers, rooms).
QString CourseCellText(int course); // course 0 gives "000空课"
QString TeacherCellText(int teacher);
QString RoomCellText(int room);

// The stored course rows of a class as the grid shows them; the joint teacher of a row is that of the last
// joint-teaching record of the class for the row's course.
CourseRows RowsOfClass(int grade, int cls);

// The number of the last joint-teaching record of the class for the course, 0 when there is none.
int JointRecordOf(int grade, int cls, int course);
// Deletes record r, moving every later record one place down.
void DeleteJointRecord(int r);
// Deletes every record of the class for the course.
void DeleteJointRecordsOf(int grade, int cls, int course);

// The weekly-load counters: count := count - minus + plus (rounded) for a teacher (1..gTeacherCount) or a
// room (1..gRoomCount); other codes change nothing.
void AdjustTeacherLoad(int teacher, double minus, double plus);
void AdjustRoomLoad(int room, double minus, double plus);
// Takes a row's weekly total from (sign -1) or gives it to (sign +1) its teacher, joint teacher and room.
void ChargeRowLoads(const CourseRowTexts& row, int sign);

// The class-meeting courses that take the class's head teacher after a paste.
bool IsClassMeetingCourse(int course);
// Puts the class's head teacher into the teacher column of its class-meeting rows and moves the loads
// from the teacher that stood there; rows and classes without a head teacher stay as they are. Returns
// the indexes of the rows it changed.
std::vector<int> GiveMeetingRowsToHeadTeacher(int grade, int cls, CourseRows& rows);

// The unified lesson that already gives the course to the class, 0 when none; found stays as the caller
// set it while the school has no unified lessons.
void UnifiedLessonOfCourse(int grade, int cls, int course, int& found);

// The teacher with that name: the name is normalised first (ASCII blanks removed, a two-character name
// with "　" between its characters, half-width made full-width) and the caller's text changed to that
// form; the code as three digits, "" when no teacher has the name.
QString TeacherCodeOfName(QString& name);

// Every class of the school in grade and class order, as (grade, class) pairs.
std::vector<std::array<int, 2>> ClassesInOrder();

} // namespace setup
