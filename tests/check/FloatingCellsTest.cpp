/*
 * Builds cells by hand, asks for the texts, column widths and colours the floating window would
 * show, and compares them character by character. The cells go into global timetables, and a small
 * view value carries the mode, grid, layer and colour choice that decide how they are read. The
 * functions read the globals when they are called, so several tests change a name, a lesson row or
 * a count between two calls and expect the new answer from an untouched cell. Most text checks
 * rest on fixed-width parts (course, then teacher or class, then room), so a wrong pad in one part
 * shifts the parts after it.
 */
#include "check/FloatingCells.h"

#include "core/CellCoding.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "support/PrintSchool.h"

using namespace Module1;
using check::FloatingView;

namespace {

// Lengths here count characters, and one full-width blank is one character, so blanks(6) stands
// for two empty parts of width 3.
QString blanks(int n)
{
    return platform::Repeat(platform::kFullBlank, n);
}

// The print school with names and cells for the floating window: teacher 1 "张　三", teacher 2 "李小明".
class FloatingCellsTest : public testkit::PrintSchoolTest {
protected:
    // Only the mode is filled in; the grid index, layer and colour choice keep the defaults of
    // FloatingView unless a test sets them afterwards.
    FloatingView view(const QString& mode) const
    {
        FloatingView v;
        v.mode = mode;
        return v;
    }
    // Writes the same text to both layers, so a result cannot depend on the layer shown. A test
    // that needs the layers to differ must overwrite one of them after this call.
    static void setClassCell(int grade, int cls, int day, int period, const QString& cell)
    {
        gClassTimetable(1, day, period, grade, cls) = cell;
        gClassTimetable(2, day, period, grade, cls) = cell;
    }
};

} // namespace

TEST_F(FloatingCellsTest, TeacherListsFitTheWidth)
{
    // The list gives up one thing at a time as the width shrinks: at 7 two padded names and the
    // separator (3 + 1 + 3), at 6 no separator, at 5 two-character forms with it, at 3 surnames
    // with it, at 1 just the number of teachers.
    struct {
        int width;
        const char16_t* text;
    } cases[] = { { 7, u"张　三＆李小明" }, { 6, u"张　三李小明" }, { 5, u"张三＆小明" }, { 4, u"张三小明" },
        { 3, u"张＆李" }, { 2, u"张李" }, { 1, u"２" } };
    const FloatingView teacherView = view(QStringLiteral("查师"));
    for (const auto& c : cases)
        EXPECT_EQ(check::HJsmjh(teacherView, QStringLiteral("001002"), c.width), QString::fromUtf16(c.text))
            << c.width;
    // In a class view the count carries "人", so the result is two characters long although the
    // width passed is 1: the width does not cap this form.
    EXPECT_EQ(
        check::HJsmjh(view(QStringLiteral("查班")), QStringLiteral("001002"), 1), QStringLiteral("２人"));
    // An empty code list gives an empty text, not a padded one.
    EXPECT_EQ(check::HJsmjh(teacherView, QString(), 7), QString());
}

TEST_F(FloatingCellsTest, ClassCells)
{
    const FloatingView v = view(QStringLiteral("查班"));
    setClassCell(7, 1, 1, 1, QString());
    setClassCell(7, 2, 1, 1, QStringLiteral("0000010000"));
    // A free cell gives five blanks at width 2 and at width 8 alike, so its length must not be
    // taken for three parts of the width. The second class shows that a cell with text in it can
    // count as free too.
    for (int width : { 2, 8 }) {
        EXPECT_EQ(check::HBbyjknr(v, width, 1, 1, 7, 1), blanks(5)) << width;
        EXPECT_EQ(check::HBbyjknr(v, width, 1, 1, 7, 2), blanks(5)) << width;
    }

    // A two-character name spread, the teacher, the room; each part padded.
    setClassCell(7, 1, 1, 2, ClassCellText(4, 4, 1, kKindOrdinary));
    EXPECT_EQ(check::HBbyjknr(v, 4, 1, 2, 7, 1), QStringLiteral("物　理　赵晓燕　实验室　"));
    // No teacher, no room: empty parts, still padded; a school without rooms shows none.
    setClassCell(7, 1, 1, 3, ClassCellText(1, 0, 0, kKindOrdinary));
    EXPECT_EQ(check::HBbyjknr(v, 3, 1, 3, 7, 1), QStringLiteral("语　文") + blanks(6));
    // The cell of period 2 still names room 1, so the blank room part can only come from the room
    // count. The count is put back before the cases that follow.
    gRoomCount = 0;
    EXPECT_EQ(check::HBbyjknr(v, 4, 1, 2, 7, 1), QStringLiteral("物　理　赵晓燕　") + blanks(4));
    gRoomCount = kRooms;

    // Activities read as their long names from width 4 on, also where short names are shown.
    gCourseNames[5] = QStringLiteral("体活课");
    setClassCell(7, 1, 1, 4, ClassCellText(5, 5, 0, kKindOrdinary));
    EXPECT_EQ(check::HBbyjknr(v, 4, 1, 4, 7, 1).left(4), QStringLiteral("体育活动"));
    EXPECT_EQ(check::HBbyjknr(view(QStringLiteral("查班级总表1H")), 4, 1, 4, 7, 1).left(4),
        QStringLiteral("体育活动"));
    EXPECT_EQ(check::HBbyjknr(v, 3, 1, 4, 7, 1).left(3), QStringLiteral("体活课"));
    EXPECT_EQ(check::HBbyjknr(view(QStringLiteral("查班级总表1H")), 3, 1, 4, 7, 1).left(3),
        QStringLiteral("体　　"))
        << "the short name at width 3";
}

TEST_F(FloatingCellsTest, TeachersOfJointAndUnifiedLessons)
{
    const FloatingView v = view(QStringLiteral("查班"));
    // The cell carries teacher 3, yet the joint lesson also has teacher 2. The cell's teacher
    // leads, so the list is not in code order; width 7 holds both full names and the separator.
    setClassCell(7, 1, 2, 1, ClassCellText(kJointCourse, 3, 0, kKindOrdinary));
    EXPECT_EQ(check::HRkjsm(v, 7, 7, 1, 2, 1), QStringLiteral("王大力＆李小明"))
        << "the lesson's teacher first";
    EXPECT_EQ(check::HRkjsm(v, 3, 7, 1, 2, 1), QStringLiteral("王＆李"));
    // The class meeting of the head teachers names the class's own head teacher.
    EXPECT_EQ(check::HRkjsm(v, 3, 8, 2, kSchoolLessonDay, kSchoolLessonPeriod), QStringLiteral("赵晓燕"));
    // A unified lesson of every teacher, and one without a teacher.
    gUnifiedLessons(5, 1) = QStringLiteral("001002003004005");
    EXPECT_EQ(check::HRkjsm(v, 3, 7, 2, kGradeLessonDay, kGradeLessonPeriod), QStringLiteral("全部教师"));
    gUnifiedLessons(5, 1) = QStringLiteral("000");
    EXPECT_EQ(check::HRkjsm(v, 3, 7, 2, kGradeLessonDay, kGradeLessonPeriod), blanks(3));
}

TEST_F(FloatingCellsTest, BlocksInTeacherCells)
{
    const FloatingView v = view(QStringLiteral("查师"));
    // Indexed by the block's value. Value 0 is tested as an empty cell, and value 5 has no mark of
    // its own and looks free.
    const char16_t* marks[] = { u"　", u"╳", u"●", u"■", u"◆", u"　", u"会议", u"教研", u"备课", u"其他" };
    for (int value = 0; value <= 9; ++value) {
        gTeacherTimetable(1, 1, 1, 1) = value == 0 ? QString() : QString::number(value);
        const QString mark = QString::fromUtf16(marks[value]);
        EXPECT_EQ(check::HSbyjknr(v, 2, 1, 1, 1), mark.leftJustified(2, platform::kFullBlank) + blanks(4))
            << value;
        const QString wide
            = mark.size() == 2 ? QString(mark.at(0)) + platform::kFullBlank + mark.at(1) : mark;
        EXPECT_EQ(check::HSbyjknr(v, 3, 1, 1, 1), wide.leftJustified(3, platform::kFullBlank) + blanks(6))
            << value;
    }
    EXPECT_EQ(check::HSbyjknr(v, 4, 1, 1, 0), blanks(12)) << "code 0: blanks of the width passed";
}

TEST_F(FloatingCellsTest, LessonsInTeacherAndRoomCells)
{
    const FloatingView teacherView = view(QStringLiteral("查师"));
    const FloatingView roomView = view(QStringLiteral("查室"));
    // An ordinary lesson: the course spread at width 3 (every name has two characters), class, room.
    gTeacherTimetable(1, 1, 1, 4) = TeacherLessonCellText(4, 7, 2, 1);
    // The class part is the four characters of "初一２班" and one blank at both widths, so the texts
    // have 3 + 5 + 3 = 11 and 4 + 5 + 4 = 13 characters. Unlike in a class cell, the course is not
    // spread at width 4.
    EXPECT_EQ(check::HSbyjknr(teacherView, 3, 1, 1, 4), QStringLiteral("物　理初一２班　实验室"));
    EXPECT_EQ(check::HSbyjknr(teacherView, 4, 1, 1, 4), QStringLiteral("物理　　初一２班　实验室　"));
    setClassCell(7, 2, 1, 1, ClassCellText(4, 4, 1, kKindOrdinary));
    gRoomTimetable(1, 1, 1, 1) = RoomLessonCellText(4, 7, 2, 4);
    EXPECT_EQ(check::HSbyjknr(roomView, 3, 1, 1, 1), QStringLiteral("物　理初一２班　赵晓燕"));

    // A lesson in two rooms.
    gTeacherTimetable(1, 2, 1, 3) = QStringLiteral("0039001001002");
    // With two rooms the room part gives their number instead of a name, and the class part names
    // the grade as a whole. At width 2 both are shortened to keep three parts of two characters.
    EXPECT_EQ(check::HSbyjknr(teacherView, 3, 2, 1, 3), QStringLiteral("英　语年级统２个室"));
    EXPECT_EQ(check::HSbyjknr(teacherView, 2, 2, 1, 3), QStringLiteral("英语年级２室"));

    // "小" is dropped from class names in a primary school only.
    gClassNames(7, 2) = QStringLiteral("小一２班");
    EXPECT_EQ(check::cellClassName(7, 2), QStringLiteral("小一２班"));
    gSchoolType = 7;
    EXPECT_EQ(check::cellClassName(7, 2), QStringLiteral("一２班"));
    // The leading full-width blank is dropped although the school type is no longer the primary
    // one, so trimming does not depend on the type.
    gClassNames(7, 2) = QStringLiteral("　一２班");
    gSchoolType = 4;
    EXPECT_EQ(check::cellClassName(7, 2), QStringLiteral("一２班"));
}

TEST_F(FloatingCellsTest, UnifiedLessonKindsInTeacherAndRoomViews)
{
    const FloatingView teacherView = view(QStringLiteral("查师"));
    const FloatingView roomView = view(QStringLiteral("查室"));
    // Kind 5, the head teachers' class meeting: teacher 1 heads 初一１班.
    gTeacherTimetable(1, 4, 1, 1) = TeacherUnifiedCellText(6, 2, 0);
    gRoomTimetable(1, 4, 1, 1) = RoomUnifiedCellText(6, 2, kSeveralTeachers);
    EXPECT_EQ(check::HSbyjknr(teacherView, 3, 4, 1, 1), QStringLiteral("班　会初一１班　") + blanks(3));
    EXPECT_EQ(check::HSbyjknr(roomView, 3, 4, 1, 1), QStringLiteral("班　会全校统班主任"));
    gTeacherTimetable(1, 4, 1, 5) = TeacherUnifiedCellText(6, 2, 0);
    EXPECT_EQ(check::HSbyjknr(teacherView, 3, 4, 1, 5), QStringLiteral("班　会") + blanks(3) + blanks(3))
        << "kind 5 for a teacher who heads no class";
    // Kind 6: "全校统一" in both views.
    gUnifiedLessons(1, 2) = QStringLiteral("6");
    // At width 4 the course part takes positions 0 to 3, so mid(4, 4) picks the class part alone.
    EXPECT_EQ(check::HSbyjknr(teacherView, 4, 4, 1, 1).mid(4, 4), QStringLiteral("全校统一"));
    EXPECT_EQ(check::HSbyjknr(roomView, 4, 4, 1, 1).mid(4, 4), QStringLiteral("全校统一"));
    // Kind 7 of the head teachers: the grade names in room views, the headed class in teacher views.
    gUnifiedLessons(5, 1) = QStringLiteral("班主任");
    gTeacherTimetable(1, 4, 2, 2) = TeacherUnifiedCellText(3, 1, 0);
    gRoomTimetable(1, 4, 2, 2) = RoomUnifiedCellText(3, 1, kSeveralTeachers);
    EXPECT_EQ(check::HSbyjknr(teacherView, 3, 4, 2, 2).mid(3, 5), QStringLiteral("初一２班　"));
    EXPECT_EQ(check::HSbyjknr(roomView, 3, 4, 2, 2).mid(3, 3), QStringLiteral("初一　"));
    // Kind 8: one class by name, several as "多班统一".
    gUnifiedLessons(1, 1) = QStringLiteral("8");
    // A scope is a run of four-digit groups, two for the grade and two for the class: "0801" is a
    // single class and is named, "07010702" holds two. The cells stay as written above; only the
    // lesson's row changes.
    gUnifiedLessons(2, 1) = QStringLiteral("0801");
    EXPECT_EQ(check::HSbyjknr(teacherView, 3, 4, 2, 2).mid(3, 5), QStringLiteral("初二１班　"));
    gUnifiedLessons(2, 1) = QStringLiteral("07010702");
    EXPECT_EQ(check::HSbyjknr(teacherView, 3, 4, 2, 2).mid(3, 3), QStringLiteral("多班统"));
}

TEST_F(FloatingCellsTest, ColumnWidthOfEveryView)
{
    // T, R, C and K are the widths of teacher, room, class and course names. A name already given
    // by the heading or the view does not count: "多师" with T = 6 gives 2. In the table 2S the
    // teacher's width 4 counts, in 2H it does not. School type 7 turns a class width of 3 into 2,
    // in line with the dropped "小".
    struct {
        const char16_t* mode;
        int grid, checkItem;
        const char16_t* frame;
        int schoolType, T, R, C, K, expected;
    } cases[] = {
        { u"查教师总表2S", 0, 0, u"", 4, 4, 2, 2, 2, 4 },
        { u"查教师总表2H", 0, 0, u"", 4, 4, 2, 2, 2, 3 },
        { u"查教师总表2S", 0, 0, u"", 4, 2, 5, 2, 2, 5 },
        { u"查教室总表2S", 0, 0, u"", 4, 4, 6, 2, 2, 6 },
        { u"查教室总表2H", 0, 0, u"", 4, 2, 6, 2, 2, 3 },
        { u"多师", 0, 0, u"", 4, 3, 3, 5, 2, 5 },
        { u"多师", 0, 0, u"", 4, 6, 3, 2, 2, 2 },
        { u"多室", 0, 0, u"", 4, 3, 3, 5, 2, 5 },
        { u"多班", 1, 0, u"", 4, 3, 4, 5, 2, 4 },
        { u"查班级总表1H", 1, 0, u"", 4, 3, 4, 5, 2, 4 },
        { u"查课", 0, 0, u"", 4, 3, 4, 5, 2, 4 },
        { u"检查教师", 1, 8, u"", 4, 3, 4, 5, 2, 4 },
        { u"检查教师", 1, 3, u"", 4, 3, 4, 5, 2, 5 },
        { u"查班", 1, 0, u"", 7, 3, 1, 3, 2, 2 },
        { u"查班", 1, 0, u"班级", 4, 3, 4, 5, 2, 4 },
        // A teacher's or room's own week holds class names: blocking a teacher's periods, or a teacher or
        // room chosen in the boxes.
        { u"查师", 0, 0, u"教师", 4, 3, 4, 5, 2, 5 },
        { u"不排", 0, 0, u"", 4, 3, 3, 4, 2, 4 },
        { u"不排", 2, 0, u"", 4, 5, 3, 4, 2, 4 },
        { u"查室", 0, 0, u"", 4, 3, 2, 4, 2, 4 },
        { u"不排", 0, 0, u"", 7, 3, 1, 3, 2, 2 },
        { u"查室", 1, 0, u"教师", 4, 6, 4, 5, 2, 5 },
        { u"查师", 1, 0, u"", 4, 6, 4, 5, 2, 5 },
        { u"查室", 1, 0, u"教室", 4, 6, 4, 5, 2, 6 },
    };
    for (const auto& c : cases) {
        FloatingView v = view(QString::fromUtf16(c.mode));
        v.currentGridIndex = c.grid;
        v.checkItemIndex = c.checkItem;
        v.listFrameCaption = QString::fromUtf16(c.frame);
        // The school type and the four name widths are set anew for each row, so no case leans on
        // the values left by the one before.
        gSchoolType = c.schoolType;
        gTeacherNameWidth = c.T;
        gRoomNameWidth = c.R;
        gClassNameWidth = c.C;
        gCourseNameWidth = c.K;
        EXPECT_EQ(check::HGkd(v), c.expected) << v.mode.toStdString() << " " << c.grid << " " << c.checkItem;
    }
}

TEST_F(FloatingCellsTest, CourseColours)
{
    // Room is needed for codes up to 95, and one neutral name makes the colour depend on the code
    // alone. Courses 40 and 41 then show that "班会" anywhere in the name overrides the code.
    gCourseNames.redim({ { 0, 95 } });
    for (int k = 1; k <= 95; ++k)
        gCourseNames[k] = QStringLiteral("课程");
    gCourseNames[40] = QStringLiteral("班会");
    gCourseNames[41] = QStringLiteral("校班会");
    struct {
        int course, back, text;
    } cases[] = { { 1, 16711680, 16777215 }, { 12, 16576, 8454143 }, { 30, 16777215, 16576 },
        { 95, 8388736, 8438015 }, { 7, 14737632, 0 }, { 17, 14737632, 16711680 }, { 10, 16777215, 255 },
        { 90, 16777215, 0 }, { 40, 16777215, 8421504 }, { 41, 16777215, 8421504 } };
    for (const auto& c : cases) {
        // The value -1 is no colour, so an output left unset would fail the comparison.
        int back = -1, text = -1;
        check::Bbbjsqjs(c.course, back, text);
        EXPECT_EQ(back, c.back) << c.course;
        EXPECT_EQ(text, c.text) << c.course;
    }
    // Course 0 sets just the background, so a caller has to give the text colour a value before
    // the call.
    int back = -1, text = 12345;
    check::Bbbjsqjs(0, back, text);
    EXPECT_EQ(back, 16777215);
    EXPECT_EQ(text, 12345) << "course 0 keeps the text colour";
}

TEST_F(FloatingCellsTest, PaletteOfDistinctTexts)
{
    // Neighbouring counts can share a colour, as 2 and 7 do, and 18 and 41 get the same one, so
    // the palette has an end and does not run out of range.
    struct {
        int count, colour;
    } cases[] = { { 1, 16777215 }, { 2, 8454143 }, { 7, 8454143 }, { 12, 49152 }, { 13, 49152 }, { 17, 192 },
        { 18, 12632256 }, { 41, 12632256 } };
    for (const auto& c : cases)
        EXPECT_EQ(check::Jsbbjsqjs(c.count), c.colour) << c.count;
}

TEST_F(FloatingCellsTest, PlainClassWeekFollowsTheLongTermKind)
{
    FloatingView v = view(QStringLiteral("查班"));
    v.fullColour = false;
    setClassCell(7, 1, 1, 1, ClassCellText(1, 1, 0, kKindLocked));
    setClassCell(7, 1, 1, 2, ClassCellText(1, 1, 0, kKindTeacherBusyLocked));
    int back = 0, text = -1;
    check::classWeekColours(v, 1, 1, 7, 1, back, text);
    EXPECT_EQ(back, 16777215);
    EXPECT_EQ(text, 255) << "locked: red";
    check::classWeekColours(v, 1, 2, 7, 1, back, text);
    EXPECT_EQ(text, 0) << "kind 3: black";
    check::classWeekColours(v, kSchoolLessonDay, kSchoolLessonPeriod, 7, 1, back, text);
    EXPECT_EQ(text, 32768) << "unified: green";
    EXPECT_EQ(back, 16777215);

    // On the temporary layer the colour follows the long-term cell.
    v.layer = 2;
    // Only layer 2 becomes ordinary. The text stays red because the locked kind is read from layer
    // 1.
    gClassTimetable(2, 1, 1, 7, 1) = ClassCellText(2, 2, 0, kKindOrdinary);
    check::classWeekColours(v, 1, 1, 7, 1, back, text);
    EXPECT_EQ(text, 255);

    // Full colour: the course on the layer shown.
    v.fullColour = true;
    check::classWeekColours(v, 1, 1, 7, 1, back, text);
    // Course 1 of the long-term cell would give 16711680, so 16576 proves that full colour reads
    // the shown layer, unlike the plain colours.
    EXPECT_EQ(back, 16576) << "course 2 of the temporary layer";
}
