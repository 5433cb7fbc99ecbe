// What a click on the floating window's grid decides, without widgets: blocking and freeing a teacher's
// periods, the data area and course key of a master table's yellow marks, and the explanation of a
// temporary change in a teacher's week.
#include "check/FloatingClicks.h"
#include "check/MasterTable.h"

#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "support/PrintSchool.h"

using namespace Module1;
using check::BlockClick;

namespace {

class FloatingClicksTest : public testkit::PrintSchoolTest {
protected:
    static QString named(int t) { return NumberZeroPadded(3, t) + platform::TrimRight(gTeacherNames(0, t)); }
};

} // namespace

TEST_F(FloatingClicksTest, BlockingTable)
{
    const QString lesson = TeacherLessonCellText(1, 7, 1, 0);
    const QString blank = QStringLiteral("　　　　　　");
    struct {
        int reason;
        int day, period;
        const char16_t* shown;
        QString cell;
        BlockClick outcome;
        int code;
    } cases[] = {
        { 3, 1, 1, u"", QString(), BlockClick::Block, 6 }, // "会议" on a free period
        { 1, 1, 1, u"　　　", QString(), BlockClick::Block, 1 },
        { 2, 1, 1, u"　", QStringLiteral("0"), BlockClick::Block, 2 }, // an old "0" is free
        { 5, 2, 8, u"", QString(), BlockClick::Block, 8 },
        { 0, 1, 1, u"", QString(), BlockClick::Unchanged, 0 }, // "删除不排" makes no cell of its own
        { 3, 1, 1, u"", QStringLiteral("9"), BlockClick::Unchanged, 0 }, // shown free, value 9
        // A mark lifts whatever the reason; 3, 4 and lessons stay.
        { 4, 1, 1, u"会　议", QStringLiteral("6"), BlockClick::Lift, 0 },
        { 0, 1, 1, u"╳", QStringLiteral("1"), BlockClick::Lift, 0 },
        { 2, 1, 1, u"●", QStringLiteral("2"), BlockClick::Lift, 0 },
        { 3, 1, 1, u"其　他", QStringLiteral("9"), BlockClick::Lift, 0 },
        { 3, 1, 1, u"■", QStringLiteral("3"), BlockClick::Unchanged, 0 },
        { 3, 1, 1, u"◆", QStringLiteral("4"), BlockClick::Unchanged, 0 },
        { 3, 1, 1, u"语文", lesson, BlockClick::Unchanged, 0 },
        // Refusals: no reason first, then a place outside the week.
        { -1, 0, 1, u"", QString(), BlockClick::NoReason, 0 },
        { 3, 0, 1, u"", QString(), BlockClick::OutOfRange, 0 },
        { 3, 1, 0, u"", QString(), BlockClick::OutOfRange, 0 },
        { 3, 1, 9, u"", QString(), BlockClick::OutOfRange, 0 },
        { 3, 6, 1, u"", QString(), BlockClick::OutOfRange, 0 },
    };
    for (const auto& c : cases) {
        const check::BlockDecision d
            = check::blockClick(c.reason, c.day, c.period, QString::fromUtf16(c.shown), c.cell);
        EXPECT_EQ(d.outcome, c.outcome)
            << c.reason << " " << c.cell.toStdString() << " " << c.day << "/" << c.period;
        if (c.outcome == BlockClick::Block) {
            EXPECT_EQ(d.code, c.code) << c.reason;
        }
    }
    EXPECT_EQ(
        check::blockClickMessage(BlockClick::NoReason), QStringLiteral("请在不排课原因框中选择不排原因"));
    EXPECT_EQ(
        check::blockClickMessage(BlockClick::OutOfRange), QStringLiteral("所选的星期或节次不在允许范围内！"));
    EXPECT_EQ(check::blockReasonTexts().size(), 6);
    EXPECT_EQ(check::blockReasonCode(6), -1);
}

TEST_F(FloatingClicksTest, BlocksAreWrittenToBothLayersOnly)
{
    gTeacherTimetable(1, 2, 3, 1) = QString();
    gTeacherTimetable(2, 2, 3, 1) = QString();
    check::applyBlockClick({ BlockClick::Block, 7 }, 1, 2, 3);
    EXPECT_EQ(gTeacherTimetable(1, 2, 3, 1), QStringLiteral("7"));
    EXPECT_EQ(gTeacherTimetable(2, 2, 3, 1), QStringLiteral("7"));
    check::applyBlockClick({ BlockClick::Unchanged, 0 }, 1, 2, 3);
    EXPECT_EQ(gTeacherTimetable(1, 2, 3, 1), QStringLiteral("7"));
    check::applyBlockClick({ BlockClick::Lift, 0 }, 1, 2, 3);
    EXPECT_EQ(gTeacherTimetable(1, 2, 3, 1), QString());
    EXPECT_EQ(gTeacherTimetable(2, 2, 3, 1), QString());
}

TEST_F(FloatingClicksTest, MasterDataAreaFollowsTheGeometry)
{
    for (const QString& word : { QStringLiteral("查班级总表1H"), QStringLiteral("查教师总表2H"),
             QStringLiteral("查教室总表1S"), QStringLiteral("查班级总表2S") }) {
        const check::MasterKind kind = check::masterKind(word);
        const check::DataArea a = check::masterDataArea(kind);
        const int firstPeriod = check::masterPeriodIndex(kind, gFirstWeekday, 1);
        const int firstLine = kind.lines == check::MasterKind::Classes ? check::masterClassLine(kind, 0)
                                                                       : check::masterCodeLine(kind, 1);
        EXPECT_EQ(a.firstRow, kind.byRows ? firstLine : firstPeriod) << word.toStdString();
        EXPECT_EQ(a.firstCol, kind.byRows ? firstPeriod : firstLine) << word.toStdString();
    }
    gCourseNameWidth = 2;
    EXPECT_TRUE(check::sameCourseText(QStringLiteral("语文张三"), QStringLiteral("语文李四")));
    EXPECT_FALSE(check::sameCourseText(QStringLiteral("语"), QStringLiteral("语文")));
    EXPECT_TRUE(check::sameCourseText(QStringLiteral("语"), QStringLiteral("语")));
    EXPECT_TRUE(check::sameCourseText(QString(), QString()));
}

TEST_F(FloatingClicksTest, TemporaryChangesExplained)
{
    // At day 1 period 1 every teacher's cells are set anew on both layers.
    const auto clear = [] {
        for (int t = 1; t <= kTeachers; ++t)
            for (int layer = 1; layer <= 2; ++layer)
                gTeacherTimetable(layer, 1, 1, t) = QString();
    };
    const QString math71 = TeacherLessonCellText(2, 7, 1, 0), english71 = TeacherLessonCellText(3, 7, 1, 0);

    // The layers agree: nothing to explain.
    clear();
    gTeacherTimetable(1, 1, 1, 2) = gTeacherTimetable(2, 1, 1, 2) = math71;
    EXPECT_EQ(check::temporaryChangeExplanation(2, 1, 1), QString());

    // A free period of teacher 2 given a lesson for the time being.
    clear();
    gTeacherTimetable(2, 1, 1, 2) = english71;
    EXPECT_EQ(check::temporaryChangeExplanation(2, 1, 1),
        QStringLiteral("该节已临时改为") + named(2) + QStringLiteral("老师的英语！"));

    // Teacher 4 substitutes teacher 2's lesson: the substitute is named.
    clear();
    gTeacherTimetable(1, 1, 1, 2) = math71;
    gTeacherTimetable(2, 1, 1, 4) = math71;
    EXPECT_EQ(check::temporaryChangeExplanation(2, 1, 1),
        QStringLiteral("该节已和") + named(4) + QStringLiteral("老师临时代课！"));

    // Teacher 3 now teaches teacher 2's class and room there with his own course; teacher 1, earlier in
    // code order, has a lesson of another class and is passed over.
    clear();
    gTeacherTimetable(1, 1, 1, 2) = math71;
    gTeacherTimetable(1, 1, 1, 1) = gTeacherTimetable(2, 1, 1, 1) = TeacherLessonCellText(1, 8, 2, 0);
    gTeacherTimetable(2, 1, 1, 3) = english71;
    EXPECT_EQ(check::temporaryChangeExplanation(2, 1, 1),
        QStringLiteral("该节已和") + named(3) + QStringLiteral("老师的英语临时调课！"));

    // Teacher 2's lesson gone and nobody teaching that class: no teacher decides.
    clear();
    gTeacherTimetable(1, 1, 1, 2) = math71;
    gTeacherTimetable(1, 1, 1, 1) = gTeacherTimetable(2, 1, 1, 1) = TeacherLessonCellText(1, 8, 2, 0);
    EXPECT_EQ(check::temporaryChangeExplanation(2, 1, 1), QString());

    // A block of teacher 2 replaced by a lesson of his own: changed, with the new course.
    clear();
    gTeacherTimetable(1, 1, 1, 2) = QStringLiteral("6");
    gTeacherTimetable(2, 1, 1, 2) = english71;
    EXPECT_EQ(check::temporaryChangeExplanation(2, 1, 1),
        QStringLiteral("该节已临时改为") + named(2) + QStringLiteral("老师的英语！"));
}
