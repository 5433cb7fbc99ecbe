/*
 * Converts the course data of a class between the model's global arrays and the texts of the
 * course grid, and keeps the load counters and joint-teaching records up to date. The cell texts
 * begin with a three-digit code, so CellCode recovers the number that the text functions put in.
 * RowsOfClass only reads the model; the load and joint-record functions change the shared arrays
 * in place. A caller that replaces a row has to take off the old row's load and add the new one's
 * itself.
 */
#include "setup/classdata/ClassDataRows.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"

namespace setup {

using namespace Module1;
using platform::Code;

// ColRoom has no case of its own: it and any unknown column lead to the room text.
QString& CourseRowTexts::cell(int column)
{
    switch (column) {
    case ColCourse:
        return course;
    case ColTotal:
        return total;
    case ColMakeUp:
        return makeUp;
    case ColTeacher:
        return teacher;
    case ColJoint:
        return joint;
    default:
        return room;
    }
}

const QString& CourseRowTexts::cell(int column) const
{
    // Reuses the switch above; the const reference returned keeps the caller from changing the
    // row.
    return const_cast<CourseRowTexts*>(this)->cell(column);
}

double CellValue(const QString& cell)
{
    return platform::Val(cell);
}

int CellWhole(const QString& cell)
{
    const double v = platform::Val(cell);
    // Beyond any count a week can hold; a typed giant number must not raise an overflow here.
    if (v > 1e6 || v < -1e6)
        return v > 0 ? 1000000 : -1000000;
    return platform::CInt(v);
}

// The cut to three characters comes first, so digits at the start of a name cannot join the code:
// "0122楼" gives 12, not 122.
int CellCode(const QString& cell)
{
    return CellWhole(cell.left(3));
}

QString CourseCellText(int course)
{
    if (course < 0 || course > gCourseNames.ubound())
        return {};
    return Code(course, 3) + platform::Trim(gCourseNames[course]);
}

QString TeacherCellText(int teacher)
{
    // The array bound is tested besides the count, so a count larger than the array does not lead
    // to a read past its end.
    if (teacher < 1 || teacher > gTeacherCount || teacher > gTeacherNames.ubound(2))
        return {};
    return Code(teacher, 3) + platform::Trim(gTeacherNames(0, teacher));
}

QString RoomCellText(int room)
{
    if (room < 1 || room > gRoomCount || room > gRoomNames.ubound())
        return {};
    return Code(room, 3) + platform::Trim(gRoomNames[room]);
}

// The fields of gClassCourseData used here are 1 course, 2 teacher, 3 weekly total, 4 make-up
// periods and 5 room. A class outside the array gives no rows.
CourseRows RowsOfClass(int grade, int cls)
{
    CourseRows rows;
    if (!gClassCourseCount.inBounds({ grade, cls }))
        return rows;
    const int n = std::min(gClassCourseCount(grade, cls), gClassCourseData.ubound(1));
    for (int i = 1; i <= n; ++i) {
        CourseRowTexts r;
        const int course = gClassCourseData(i, 1, grade, cls);
        r.course = CourseCellText(course);
        const int total = gClassCourseData(i, 3, grade, cls);
        // A total below 1 is left blank, which CellValue reads back as 0.
        if (total >= 1)
            r.total = NumberText(total);
        const int makeUp = gClassCourseData(i, 4, grade, cls);
        if (gMakeUpSeparate != 0 && makeUp > 0)
            r.makeUp = NumberText(makeUp);
        r.teacher = TeacherCellText(gClassCourseData(i, 2, grade, cls));
        const int record = JointRecordOf(grade, cls, course);
        if (record > 0)
            r.joint = TeacherCellText(gJointTeaching(4, record));
        if (gRoomCount > 0)
            r.room = RoomCellText(gClassCourseData(i, 5, grade, cls));
        rows.push_back(r);
    }
    return rows;
}

// Fields 1 to 3 of a record are grade, class and course, and field 4 is the joint teacher. The
// scan does not stop at a match, so with records 2 and 5 matching the answer is 5.
int JointRecordOf(int grade, int cls, int course)
{
    int found = 0;
    const int count = std::min(gJointTeachingCount, gJointTeaching.ubound(2));
    for (int i = 1; i <= count; ++i)
        if (gJointTeaching(1, i) == grade && gJointTeaching(2, i) == cls && gJointTeaching(3, i) == course)
            found = i;
    return found;
}

// With five records and r = 2, records 3 to 5 move to 2 to 4, record 5 is zeroed and the count
// becomes 4. Record numbers above r that a caller holds are out of date afterwards.
void DeleteJointRecord(int r)
{
    if (r < 1 || r > gJointTeachingCount)
        return;
    for (int i = r; i < gJointTeachingCount; ++i)
        for (int f = 1; f <= 4; ++f)
            gJointTeaching(f, i) = gJointTeaching(f, i + 1);
    for (int f = 1; f <= 4; ++f)
        gJointTeaching(f, gJointTeachingCount) = 0;
    --gJointTeachingCount;
    // When the last record goes, the array keeps its zeroed slot and only the count says that it
    // is empty.
    if (gJointTeachingCount >= 1)
        gJointTeaching.redimPreserve({ { 1, 4 }, { 1, gJointTeachingCount } });
}

void DeleteJointRecordsOf(int grade, int cls, int course)
{
    // The record is searched anew after each deletion because the numbers shift; each pass lowers
    // the count, so the loop ends.
    for (int r = JointRecordOf(grade, cls, course); r > 0; r = JointRecordOf(grade, cls, course))
        DeleteJointRecord(r);
}

void AdjustTeacherLoad(int teacher, double minus, double plus)
{
    if (teacher < 1 || teacher > gTeacherCount || teacher > gTeacherLessonCount.ubound())
        return;
    gTeacherLessonCount[teacher] = platform::CInt(gTeacherLessonCount[teacher] - minus + plus);
}

void AdjustRoomLoad(int room, double minus, double plus)
{
    if (room < 1 || room > gRoomCount || room > gRoomLessonCount.ubound())
        return;
    gRoomLessonCount[room] = platform::CInt(gRoomLessonCount[room] - minus + plus);
}

// A sign of 0 changes nothing. An empty teacher cell gives code 0, which AdjustTeacherLoad
// ignores.
void ChargeRowLoads(const CourseRowTexts& row, int sign)
{
    const double periods = CellValue(row.total);
    const double minus = sign < 0 ? periods : 0;
    const double plus = sign > 0 ? periods : 0;
    AdjustTeacherLoad(CellCode(row.teacher), minus, plus);
    if (!row.joint.isEmpty())
        AdjustTeacherLoad(CellCode(row.joint), minus, plus);
    if (!row.room.isEmpty())
        AdjustRoomLoad(CellCode(row.room), minus, plus);
}

// These courses are known only by their exact names, so renaming one in the course list changes
// the answer.
bool IsClassMeetingCourse(int course)
{
    if (course < 1 || course > gCourseNames.ubound())
        return false;
    const QString name = platform::Trim(gCourseNames[course]);
    return name == QStringLiteral("校班会") || name == QStringLiteral("晨会")
        || name == QStringLiteral("校会") || name == QStringLiteral("班会");
}

std::vector<int> GiveMeetingRowsToHeadTeacher(int grade, int cls, CourseRows& rows)
{
    std::vector<int> changed;
    if (!gHeadTeacher.inBounds({ grade, cls }))
        return changed;
    const int head = gHeadTeacher(grade, cls);
    const QString headText = TeacherCellText(head);
    // Empty when the class has no valid head teacher; the rows then keep their teachers.
    if (headText.isEmpty())
        return changed;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        CourseRowTexts& r = rows[i];
        // Rows that already show the head teacher are skipped and not listed as changed.
        if (!IsClassMeetingCourse(CellCode(r.course)) || r.teacher == headText)
            continue;
        const double periods = CellValue(r.total);
        // Moves the periods from the old teacher to the head teacher; the joint teacher and room
        // keep their loads.
        AdjustTeacherLoad(CellCode(r.teacher), periods, 0);
        AdjustTeacherLoad(head, 0, periods);
        r.teacher = headText;
        changed.push_back(int(i));
    }
    return changed;
}

// Field 2 of a lesson lists its classes in four-digit codes and field 4 is its course. The first
// matching lesson wins. A list shorter than four characters leaves found as it was, so callers
// should start it at 0.
void UnifiedLessonOfCourse(int grade, int cls, int course, int& found)
{
    if (gUnifiedLessonCount <= 0)
        return;
    for (int i = 1; i <= gUnifiedLessonCount; ++i) {
        const QString list = gUnifiedLessons(2, i);
        const int lessonCourse = platform::ValInt(gUnifiedLessons(4, i));
        // "0000" stands for every class of the school, so only the course is compared.
        if (list == QStringLiteral("0000")) {
            if (lessonCourse == course) {
                found = i;
                return;
            }
            found = 0;
            continue;
        }
        for (int k = 0; k + 4 <= list.size(); k += 4) {
            const int g = platform::ValInt(list.mid(k, 2));
            const int c = platform::ValInt(list.mid(k + 2, 2));
            // A grade's lesson ("0700") gives the course to every class of the grade.
            if (lessonCourse == course && g == grade && (c == cls || c == 0)) {
                found = i;
                return;
            }
            found = 0;
        }
    }
}

QString TeacherCodeOfName(QString& name)
{
    name.remove(QLatin1Char(' '));
    if (name.size() == 2)
        name = name.left(1) + platform::kFullBlank + name.mid(1);
    ToFullWidth(name);
    // The first teacher with the name is returned, so of two with the same name the later one
    // cannot be reached by name.
    for (int t = 1; t <= gTeacherCount && t <= gTeacherNames.ubound(2); ++t)
        if (platform::Trim(gTeacherNames(0, t)) == name || gTeacherNames(0, t) == name)
            return NumberZeroPadded(3, t);
    return {};
}

std::vector<std::array<int, 2>> ClassesInOrder()
{
    std::vector<std::array<int, 2>> classes;
    // If gFirstGrade is below 1 the condition fails at once and the list is empty. Grades 7 and 8
    // with two classes and one give (7,1), (7,2), (8,1).
    for (int g = gFirstGrade; g <= gLastGrade && g >= 1; ++g)
        for (int l = 1; l <= gClassesPerGrade[g]; ++l)
            classes.push_back({ g, l });
    return classes;
}

} // namespace setup
