// What the floating window shows for one item of its list, without widgets: which week a chosen item
// opens, the list's item width, the caption's summary with "(合教)", and the unified-lesson notes.
#include "check/FloatingCaption.h"
#include "check/FloatingGrid.h"

#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "core/TeachingSummary.h"
#include "platform/VbString.h"
#include "support/PrintSchool.h"

using namespace Module1;
using check::FloatingView;
using check::ListChoiceShows;

namespace {

class FloatingCaptionTest : public testkit::PrintSchoolTest {
protected:
    static FloatingView view(const char16_t* mode, int grid, int checkItem = 0)
    {
        FloatingView v;
        v.mode = QString::fromUtf16(mode);
        v.currentGridIndex = grid;
        v.checkItemIndex = checkItem;
        return v;
    }
    static QString roomName(int r) { return platform::TrimRight(gRoomNames[r]); }
};

} // namespace

TEST_F(FloatingCaptionTest, ListChoiceOpensTheClassOrTheTeacherOrRoomWeek)
{
    constexpr auto Class = ListChoiceShows::ClassWeek, Week = ListChoiceShows::TeacherOrRoomWeek,
                   None = ListChoiceShows::Nothing;
    struct {
        const char16_t* mode;
        const char16_t* saved;
        int grid;
        int checkItem;
        int checkRow;
        ListChoiceShows shows;
    } cases[] = {
        // The checking window's findings: checks 19-26 (rows above 17) open class weeks from the class grid.
        { u"检查教师", u"", 0, 0, 17, Week },
        { u"检查教师", u"", 0, 0, 18, Class },
        { u"检查教师", u"", 1, 0, 17, Week },
        { u"检查教师", u"", 1, 0, 18, Week },
        { u"检查教室", u"", 0, 0, 17, Week },
        { u"检查教室", u"", 0, 0, 18, Class },
        { u"检查教室", u"", 1, 0, 17, Week },
        { u"检查教室", u"", 1, 0, 18, Week },
        { u"检查教师", u"", -1, 0, 25, Class },
        { u"检查教师", u"", 0, 0, -1, Week }, // the checking window is closed
        { u"检查班级", u"", 1, 16, 18, Class },
        { u"检查班级", u"", 1, 15, 18, None },
        // The master tables draw nothing whatever the rest says.
        { u"查班级总表1H", u"", 0, 0, 18, None },
        { u"查教师总表2S", u"", 1, 0, 18, None },
        { u"查教室总表1S", u"", 0, 16, 18, None },
        // The viewing modes as before.
        { u"查班", u"", 0, 0, -1, Class },
        { u"查班", u"", 2, 0, -1, Week },
        { u"查师", u"", 0, 0, -1, Week },
        { u"查师", u"人师", 1, 14, -1, Class },
        { u"查师", u"人师", 1, 13, -1, Week },
        { u"多班", u"", 3, 0, -1, Class },
        { u"多室2", u"", 3, 0, -1, Week },
        { u"不排", u"", 1, 0, -1, None },
        { u"人师", u"", 0, 0, -1, None },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(check::listChoiceShows(
                      view(c.mode, c.grid, c.checkItem), QString::fromUtf16(c.saved), c.checkRow),
            c.shows)
            << QString::fromUtf16(c.mode).toStdString() << " grid " << c.grid << " row " << c.checkRow;
    }
}

TEST_F(FloatingCaptionTest, ItemWidthByMode)
{
    gClassNameWidth = 5;
    gTeacherNameWidth = 3;
    gRoomNameWidth = 6;
    struct {
        const char16_t* mode;
        int grid;
        int checkItem;
        int width;
    } cases[] = {
        { u"查班", 0, 0, 5 }, // classes
        { u"查班", 1, 0, 3 }, // a teacher grid's title: teachers
        { u"查师", 0, 0, 3 },
        { u"查室", 0, 0, 6 },
        { u"人室", 0, 0, 6 },
        { u"人师", 1, 0, 5 }, // placing from a teacher grid lists classes
        { u"不排", 0, 0, 3 },
        { u"多班", 2, 0, 5 },
        { u"多师", 2, 0, 3 },
        { u"多室1", 2, 0, 6 },
        { u"检查", 0, 0, 3 },
        { u"检查教室", 1, 0, 6 },
        { u"检查教师", 1, 0, 3 },
        { u"检查班级", 1, 8, 5 },
        { u"检查班级", 1, 7, 3 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(check::listItemWidth(view(c.mode, c.grid, c.checkItem)), c.width)
            << QString::fromUtf16(c.mode).toStdString() << " grid " << c.grid;
}

TEST_F(FloatingCaptionTest, SummaryCarriesJointTeachingInBothForms)
{
    gTeacherCourseGrades[1] = QStringLiteral("0010700207003080040700508");
    QString full = TeacherCoursesText(1), shortForm = full;
    Clrkqk(full, true);
    Clrkqk(shortForm, false);
    full.remove(QChar(0x3000)).remove(u' ');
    shortForm.remove(QChar(0x3000)).remove(u' ');
    ASSERT_GT(full.size(), shortForm.size());
    const int fits = 100;
    EXPECT_EQ(check::captionSummary(true, 1, fits, 8, false), full);
    EXPECT_EQ(check::captionSummary(true, 1, fits, 8, true), full + QStringLiteral("(合教)"));
    // Too long for the grid: the short names, "(合教)" after them too; "(合教)" counts in the length.
    const int width = 1; // (1 + 0.5) × 8 − 2 = 10 characters
    ASSERT_GT(full.size(), 10);
    EXPECT_EQ(check::captionSummary(true, 1, width, 8, true), shortForm + QStringLiteral("(合教)"));
    EXPECT_EQ(check::captionSummary(true, 1, width, 8, false), shortForm);
    // Rooms have no summary of their own.
    EXPECT_EQ(check::captionSummary(false, 1, fits, 8, false), QString());
    EXPECT_EQ(check::captionSummary(false, 1, fits, 8, true), QStringLiteral("(合教)"));
    EXPECT_EQ(check::blockingCaption(1),
        QStringLiteral("001") + platform::TrimRight(gTeacherNames(0, 1)) + QStringLiteral(" ")
            + TeacherCoursesText(1).remove(QChar(0x3000)));
    EXPECT_EQ(check::blockingCaption(0), QString());
}

TEST_F(FloatingCaptionTest, NotesListEveryUnifiedLessonOnceWithoutACap)
{
    // Teacher 1 takes 35 grade lessons, one at each of the first 35 periods of the week, lesson 35 twice.
    constexpr int lessons = 35;
    gUnifiedLessonCount = lessons;
    gUnifiedLessons.redim({ { 1, 7 }, { 1, lessons + 1 } });
    gUnifiedLessonScopes.redim({ { 0, lessons + 1 } });
    for (int t = 1; t <= kTeachers; ++t)
        for (int d = 1; d <= 5; ++d)
            for (int p = 1; p <= 8; ++p)
                gTeacherTimetable(1, d, p, t) = QString();
    QStringList expected;
    int u = 0;
    for (int d = 1; d <= 5; ++d)
        for (int p = 1; p <= 8 && u < lessons; ++p) {
            ++u;
            const QString at = NumberZeroPadded(2, d) + NumberZeroPadded(2, p);
            const QStringList row { QStringLiteral("7"), QStringLiteral("07010702"), at,
                QStringLiteral("001"), QStringLiteral("001"),
                u % 2 ? QStringLiteral("001002") : QStringLiteral("000") };
            for (int col = 1; col <= 6; ++col)
                gUnifiedLessons(col, u) = row[col - 1];
            gUnifiedLessonScopes[u] = QStringLiteral("0700");
            gTeacherTimetable(1, d, p, 1) = TeacherUnifiedCellText(1, u, u % 2 ? 1 : 0);
            gRoomTimetable(1, d, p, 1) = u % 2 ? TeacherUnifiedCellText(1, u, 1) : QString();
            QString note = DayPeriodListText(at) + QChar(0x3000) + UnifiedLessonScopeText(u);
            if (u % 2)
                note += QChar(0x3000) + roomName(1) + QChar(0x3000) + roomName(2);
            expected << note;
        }
    // The last lesson met again later: listed once.
    gTeacherTimetable(1, 5, 8, 1) = TeacherUnifiedCellText(1, lessons, 0);
    const QStringList notes = check::unifiedLessonNotes(true, 1);
    EXPECT_EQ(notes, expected);
    EXPECT_EQ(notes.size(), lessons);
    // A room's notes name no rooms; a school without rooms gives a room none.
    const QStringList roomNotes = check::unifiedLessonNotes(false, 1);
    ASSERT_EQ(roomNotes.size(), (lessons + 1) / 2);
    EXPECT_EQ(
        roomNotes[0], DayPeriodListText(QStringLiteral("0101")) + QChar(0x3000) + UnifiedLessonScopeText(1));
    gRoomCount = 0;
    EXPECT_TRUE(check::unifiedLessonNotes(false, 1).isEmpty());
    EXPECT_TRUE(check::unifiedLessonNotes(true, 0).isEmpty());
}

TEST_F(FloatingCaptionTest, NoNotesForSchoolLessonsAndHeadTeacherLessons)
{
    // The fixture's school class meeting ("0000", "班主任") and a grade lesson turned into each.
    ASSERT_EQ(check::unifiedLessonNotes(true, 3).size(), 1); // the grade lesson of 英语
    gUnifiedLessons(2, 1) = QStringLiteral("0000");
    EXPECT_TRUE(check::unifiedLessonNotes(true, 3).isEmpty());
    gUnifiedLessons(2, 1) = QStringLiteral("07010702");
    gUnifiedLessons(5, 1) = QStringLiteral("班主任");
    EXPECT_TRUE(check::unifiedLessonNotes(true, 3).isEmpty());
    for (int t = 1; t <= kTeachers; ++t)
        EXPECT_TRUE(check::unifiedLessonNotes(true, t).isEmpty()) << t;
}

TEST_F(FloatingCaptionTest, CountsAddUnifiedClassMeetings)
{
    // Teacher 1: lessons counted from the long-term layer; a unified class meeting adds one to the total.
    gTeacherLessonCount.redim({ { 0, kTeachers } });
    gTeacherLessonCount[1] = 7;
    for (int d = 1; d <= 5; ++d)
        for (int p = 1; p <= 8; ++p) {
            gTeacherTimetable(1, d, p, 1) = QString();
            gTeacherTimetable(2, d, p, 1) = TeacherLessonCellText(1, 7, 1, 0);
        }
    gTeacherTimetable(1, 1, 1, 1) = TeacherLessonCellText(1, 7, 1, 0);
    gTeacherTimetable(1, 1, 2, 1) = QStringLiteral("6");
    gTeacherTimetable(1, 5, 8, 1) = TeacherUnifiedCellText(6, 2, 0); // 班会
    const check::CaptionCounts n = check::captionCounts(true, 1);
    EXPECT_EQ(n.total, 8);
    EXPECT_EQ(n.scheduled, 2);
    EXPECT_EQ(check::weekCaption(true, 1, QStringLiteral("语初一"), n),
        QStringLiteral("001") + platform::TrimRight(gTeacherNames(0, 1))
            + QStringLiteral(" 语初一 共8节,已排2节"));
}
