/*
 * Checks the lookups that work on the shared model: teacher abbreviations, pinyin initials,
 * finding a class by name, the grade a class moves on to, and the default kind of a course. Most
 * tests fill the global counts and tables by hand, call one function and compare its return value,
 * its output arguments or the globals it wrote. The order within a test matters: a table must have
 * its bounds from redim before its cells are written.
 */
#include "core/Lookups.h"
#include "core/Model.h"
#include "support/TestEnv.h"

using namespace Module1;

class LookupsTest : public testkit::ModelTest {
protected:
    // Teachers count from 1, so names[i] goes to column i + 1 and column 0 stays unused. Row 0
    // takes the full name; the tests read the one-character abbreviations from row 1 and the
    // two-character ones from row 2. The width ends as the longest name's length, 3 for 王小明.
    void setTeachers(const QStringList& names)
    {
        gTeacherCount = gTeacherArrayBound = names.size();
        gTeacherNames.redim({ { 0, 3 }, { 0, gTeacherCount } });
        gTeacherNameWidth = 0;
        for (int i = 0; i < names.size(); ++i) {
            gTeacherNames(0, i + 1) = names[i];
            gTeacherNameWidth = std::max<int>(gTeacherNameWidth, names[i].size());
        }
    }
    QStringList field(int f) const
    {
        QStringList l;
        for (int t = 1; t <= gTeacherCount; ++t)
            l << gTeacherNames(f, t);
        return l;
    }
};

TEST_F(LookupsTest, DistinctAbbreviationsOfTheExample)
{
    // Teachers 1 and 3 share 甲. The one-character form may repeat, so both keep it, and only the
    // two-character forms in row 2 tell them apart.
    setTeachers({ QStringLiteral("甲乙"), QStringLiteral("丙丁"), QStringLiteral("甲戊") });
    MakeTeacherAbbreviations(false);
    EXPECT_EQ(field(1), (QStringList { QStringLiteral("甲"), QStringLiteral("丙"), QStringLiteral("甲") }));
    EXPECT_EQ(
        field(2), (QStringList { QStringLiteral("甲乙"), QStringLiteral("丙丁"), QStringLiteral("甲戊") }));
}

TEST_F(LookupsTest, SurnameModeAndBlankInSecondPlace)
{
    setTeachers({ QStringLiteral("王五"), QStringLiteral("甲　乙"), QStringLiteral("王小明") });
    MakeTeacherAbbreviations(true);
    EXPECT_EQ(field(1), (QStringList { QStringLiteral("王"), QStringLiteral("甲"), QStringLiteral("王") }));
    EXPECT_EQ(
        field(2), (QStringList { QStringLiteral("王五"), QStringLiteral("甲乙"), QStringLiteral("小明") }));
}

TEST_F(LookupsTest, CollisionsFallBackToInitialsThenMarks)
{
    // Every character of teachers 2 to 4 also stands in a later name, so they go through the pinyin
    // initial, its lower case and the fallback marks; teacher 5 has no later namesake and keeps its
    // character, like teacher 1.
    const QString z = QStringLiteral("张张");
    // The sixth name is empty and has no character to offer, so it gets the mark △ in row 1 and
    // the mark doubled in row 2.
    setTeachers({ z, z, z, z, z, QString() });
    MakeTeacherAbbreviations(false);
    EXPECT_EQ(field(1),
        (QStringList { QStringLiteral("张"), QStringLiteral("Z"), QStringLiteral("z"), QStringLiteral("１"),
            QStringLiteral("张"), QStringLiteral("△") }));
    EXPECT_EQ(field(2)[5], "△△") << "an empty name";
}

TEST_F(LookupsTest, FallbackMarksRunThroughPunctuationToStar)
{
    // List index i belongs to teacher i + 1. Teachers 2 and 3 take the initial in both cases, a[3]
    // to a[11] are the nine digits, and a[12] to a[23] are twelve places, as many as ASCII has
    // from $ to /. Teacher 26 is the last and keeps the character.
    setTeachers(QStringList(26, QStringLiteral("啊啊")));
    MakeTeacherAbbreviations(false);
    const QStringList a = field(1);
    EXPECT_EQ(a[1], "A");
    EXPECT_EQ(a[2], "a");
    EXPECT_EQ(a[3], "１");
    EXPECT_EQ(a[11], "９");
    EXPECT_EQ(a[12], "$");
    EXPECT_EQ(a[23], "/");
    EXPECT_EQ(a[24], "＊");
    EXPECT_EQ(a[25], "啊");
    // Two-character abbreviations: all three forms are the same text, so later teachers keep theirs empty
    // and get the mark.
    EXPECT_EQ(field(2)[1], "△△");
}

TEST_F(LookupsTest, PinyinInitials)
{
    // 啊 and 座 are the first and last characters of the first level of GB 2312, which is ordered by
    // pinyin, so they test both ends of the range. The second level is ordered by radical, so a
    // character's position there yields no initial.
    struct {
        const char* ch;
        const char* initial;
    } cases[] = { { "啊", "A" }, { "座", "Z" }, { "张", "Z" }, { "李", "L" }, { "王", "W" }, { "A", "" },
        { "", "" }, { "㈠", "" }, { "亍", "" } /* second-level character */ };
    for (auto& c : cases)
        EXPECT_EQ(PinyinInitial(QString::fromUtf8(c.ch)), QString::fromUtf8(c.initial)) << c.ch;
}

TEST_F(LookupsTest, FindClassByNameWithAndWithoutXiao)
{
    gFirstGrade = 1;
    gLastGrade = 3;
    gClassesPerGrade[1] = 2;
    // An empty grade in the middle: the search has to pass over it to reach grade 3.
    gClassesPerGrade[2] = 0;
    gClassesPerGrade[3] = 3;
    gClassNames.redim({ { 1, 3 }, { 1, 3 } });
    gClassNames(1, 1) = QStringLiteral("小一(1)班");
    // The stored name ends in a full-width blank that the name searched for lacks, and 小 may stand
    // on either side: here only in the search, in the class above only in the table.
    gClassNames(1, 2) = QStringLiteral("一(2)班　");
    gClassNames(3, 3) = QStringLiteral("三(3)班");
    int g = 0, c = 0;
    FindClassByName(QStringLiteral("一(1)班"), g, c);
    EXPECT_EQ(g, 1);
    EXPECT_EQ(c, 1);
    FindClassByName(QStringLiteral("小一(2)班"), g, c);
    EXPECT_EQ(g, 1);
    EXPECT_EQ(c, 2);
    FindClassByName(QStringLiteral(" 三(3)班 "), g, c);
    EXPECT_EQ(g, 3);
    EXPECT_EQ(c, 3);
    // A miss gives no error but leaves both results one past the end: grade 4 after the last grade
    // 3, class 4 after the three classes of grade 3. A caller can tell a miss by g being above
    // gLastGrade.
    FindClassByName(QStringLiteral("九(9)班"), g, c);
    EXPECT_EQ(g, 4);
    EXPECT_EQ(c, 4);
}

TEST_F(LookupsTest, NextSchoolYearGradeForEverySchoolType)
{
    struct Case {
        int type, first, last, grade, expected;
    } cases[] = {
        // twelve-year school, years 6, 3, 3
        { 9, 1, 12, 6, 1 },
        { 9, 1, 12, 9, 7 },
        { 9, 1, 12, 12, 10 },
        { 9, 1, 12, 5, 6 },
        { 2, 7, 12, 9, 7 },
        { 2, 7, 12, 12, 10 },
        { 2, 7, 12, 8, 9 },
        { 3, 10, 12, 12, 10 },
        { 3, 10, 12, 11, 12 },
        { 4, 7, 9, 9, 7 },
        { 4, 7, 9, 7, 8 },
        { 12, 6, 9, 9, 7 },
        { 12, 6, 9, 6, 7 },
        { 5, 7, 16, 9, 7 },
        { 5, 7, 16, 12, 13 },
        { 5, 7, 16, 16, 16 },
        { 6, 10, 16, 12, 13 },
        { 6, 10, 16, 16, 16 },
        { 7, 1, 6, 6, 1 },
        { 7, 1, 6, 3, 4 },
        { 8, 1, 9, 6, 1 },
        { 8, 1, 9, 9, 7 },
        { 13, 6, 12, 12, 10 },
        { 13, 6, 12, 9, 7 },
        // colleges, sixteen-year schools and kindergartens: the last grade wraps, nothing leaves the school
        { 1, 13, 16, 16, 13 },
        { 1, 13, 16, 14, 15 },
        { 1, 14, 16, 16, 14 },
        { 1, 14, 16, 15, 16 },
        { 10, 1, 16, 16, 13 },
        { 10, 1, 16, 12, 13 },
        { 10, 1, 16, 6, 7 },
        { 11, 1, 4, 4, 1 },
        { 11, 1, 4, 2, 3 },
    };
    for (const Case& c : cases) {
        // The reset must come first, since it would wipe the stage lengths that
        // SetCalendarDefaults puts in.
        ResetModel();
        SetCalendarDefaults();
        gSchoolType = c.type;
        gFirstGrade = c.first;
        gLastGrade = c.last;
        const int r = NextSchoolYearGrade(c.grade);
        EXPECT_EQ(r, c.expected) << "type " << c.type << " grade " << c.grade;
        EXPECT_GE(r, c.first);
        EXPECT_LE(r, c.last);
    }
}

TEST_F(LookupsTest, DefaultCourseKinds)
{
    gMorningPeriods = 4;
    gAfternoonPeriods = 4;
    gCourseCount = 6;
    gCourseNames.redim({ { 0, 6 } });
    gCourseKind.redim({ { 0, 6 } });
    gCoursePeriodMask.redim({ { 0, 50 } });
    // The mask has one character per period, 20 in all: ones for the 4 + 4 periods in use, then 12
    // zeros. The minor mask also closes the first two periods, leaving 6 ones.
    const QString full = QString(8, QLatin1Char('1')) + QString(12, QLatin1Char('0'));
    const QString minor = QStringLiteral("00") + QString(6, QLatin1Char('1')) + QString(12, QLatin1Char('0'));
    struct {
        const char* name;
        int kind;
        QString mask;
    } cases[] = { { "英语", 1, full }, { "音乐", 3, minor }, { "信息技术", 2, full }, { "初中外语", 1, full },
        { "高中数学", 1, full }, { "劳动　活", 3, minor }, { "体　育", 3, minor } };
    for (auto& c : cases) {
        gCourseNames[1] = QString::fromUtf8(c.name);
        SetDefaultCourseKind(1);
        EXPECT_EQ(gCourseKind[1], c.kind) << c.name;
        EXPECT_EQ(gCoursePeriodMask[1], c.mask) << c.name;
    }
}
