// Comparing the open timetable with another timetable file of the same school.
#include "SchedulingFileFixture.h"
#include "SchoolFiles.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/TextFile.h"
#include "shell/TimetableCompare.h"

#include <QDir>

using namespace Module1;
using namespace shelltest;

namespace {

// Lines of a timetable file: 0 header, 1-4 days and periods, 5 legend, 6 the first class's line, 7 its
// flag, 8 its first day line, 9 its first period.
constexpr int kFirstCellLine = 9;

// Keeps two copies of the demonstration school: a is loaded as the open school, b is the file
// compared with it. A test changes b's timetable by line number and reads the differences from the
// returned text.
class TimetableCompareTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        const QString a = copyDemoSchool(path(QStringLiteral("a")), QStringLiteral("demo"));
        const schoolgen::LoadOutcome loaded = schoolgen::LoadSchoolFiles(a);
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        // The school could load without its timetable, and then there would be nothing to compare,
        // so this is checked separately.
        ASSERT_TRUE(loaded.timetableRead);
        // Messages from loading are dropped, so that a later check for no prompts concerns the
        // comparison alone.
        dialogs->prompts.clear();
        otherBase = copyDemoSchool(path(QStringLiteral("b")), QStringLiteral("demo"));
        QString error;
        ASSERT_TRUE(platform::readGbkLines(otherBase + QStringLiteral("_Kb.txt"), otherLines, &error));
    }
    // B's timetable file with some lines replaced.
    QString writeOther(const std::map<int, QString>& changed, int keepLines = -1)
    {
        // Starts from the lines read in SetUp, not from the file as last written, so the changes
        // of one case do not carry over to the next.
        QStringList lines = otherLines;
        for (const auto& [i, text] : changed)
            lines[i] = text;
        // Cuts after the replacements, so the keys of changed always refer to the full file. A
        // negative count keeps all lines; 0 would leave an empty file.
        if (keepLines >= 0)
            lines = lines.mid(0, keepLines);
        return writeGbkFile(QStringLiteral("b/demo_Kb.txt"), lines);
    }
    // Gives both files the same name, which makes the heading fall back on their paths.
    shell::TimetableComparison compare(const QString& pathB)
    {
        return shell::compareTimetables(QStringLiteral("demo"), QStringLiteral("demo"), pathB);
    }
    // The report has one line for each class, so the expected line counts are built on this sum
    // over the grades.
    int classCount() const
    {
        int n = 0;
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            n += gClassesPerGrade[g];
        return n;
    }
    // Grades without classes may come first, and the first class in the file belongs to the first
    // grade that has one. At least one grade must have a class, or the loop runs past the last
    // grade.
    int firstGrade() const
    {
        int g = gFirstGrade;
        while (gClassesPerGrade[g] == 0)
            ++g;
        return g;
    }

    QString otherBase;
    QStringList otherLines;
};

TEST_F(TimetableCompareTest, IdenticalTimetablesDifferNowhere)
{
    const shell::TimetableComparison r = compare(otherBase + QStringLiteral("_Kb.txt"));
    ASSERT_TRUE(r.ok) << (r.refusal + r.damage).toStdString();
    const QStringList lines = r.text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Both files are called "demo": the first line names them by their paths.
    ASSERT_FALSE(gTimetablePath.isEmpty());
    EXPECT_EQ(lines[0],
        QStringLiteral("课表文件“") + QDir::toNativeSeparators(gTimetablePath)
            + QStringLiteral("（／前）”和“") + QDir::toNativeSeparators(otherBase + QStringLiteral("_Kb.txt"))
            + QStringLiteral("（／后）”比较，不同的班级课表："));
    // One heading and one line per class; a difference would add lines of its own.
    EXPECT_EQ(lines.size(), classCount() + 1);
    for (int i = 1; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].endsWith(QStringLiteral(":无"))) << lines[i].toStdString();
}

TEST_F(TimetableCompareTest, FilesOfOtherNamesAreNamedByTheirNames)
{
    const shell::TimetableComparison r = shell::compareTimetables(
        QStringLiteral("demo"), QStringLiteral("demo_旧"), otherBase + QStringLiteral("_Kb.txt"));
    ASSERT_TRUE(r.ok) << (r.refusal + r.damage).toStdString();
    EXPECT_TRUE(r.text.startsWith(
        QStringLiteral("课表文件“demo（／前）”和“demo_旧（／后）”比较，不同的班级课表：\r\n")))
        << r.text.left(80).toStdString();
}

TEST_F(TimetableCompareTest, ExchangedLessonsAndAFreeCellAreListedAndStarMarksAreNot)
{
    // The cell lines edited below belong to this grade's class 1, on the first weekday, from
    // period 1 on.
    const int g = firstGrade();
    const QString first = gClassTimetable(1, gFirstWeekday, 1, g, 1);
    const QString second = gClassTimetable(1, gFirstWeekday, 2, g, 1);
    ASSERT_FALSE(first.isEmpty());
    // If both periods held the same lesson, exchanging them would change nothing and the report
    // would have no lines to check.
    ASSERT_NE(first.left(10), second.left(10));
    const QString third = otherLines[kFirstCellLine + 2];
    const shell::TimetableComparison r
        = compare(writeOther({ { kFirstCellLine, second }, { kFirstCellLine + 1, first },
            { kFirstCellLine + 2, {} }, { kFirstCellLine + 3, otherLines[kFirstCellLine + 3] + '*' } }));
    ASSERT_TRUE(r.ok) << (r.refusal + r.damage).toStdString();
    const QStringList lines = r.text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The heading, one line per class, and three difference lines under the first class. The
    // starred period 4 would make it four if marks were compared.
    ASSERT_EQ(lines.size(), classCount() + 1 + 3);
    EXPECT_EQ(lines[1], PadToClassNameWidth(QString(gClassNames(g, 1))) + ':');
    EXPECT_EQ(lines[2],
        DayPeriodText(gFirstWeekday, 1) + QStringLiteral("：") + shell::comparedCellText(first)
            + QStringLiteral("／") + shell::comparedCellText(second));
    EXPECT_EQ(lines[3],
        DayPeriodText(gFirstWeekday, 2) + QStringLiteral("：") + shell::comparedCellText(second)
            + QStringLiteral("／") + shell::comparedCellText(first));
    // The freed cell has its lesson before the slash and nothing after it, since b is the second
    // file.
    EXPECT_EQ(lines[4],
        DayPeriodText(gFirstWeekday, 3) + QStringLiteral("：") + shell::comparedCellText(third)
            + QStringLiteral("／"));
    EXPECT_FALSE(shell::comparedCellText(first).isEmpty());
    // The first class has differences listed instead of the mark for none, so all the others carry
    // it and it does not.
    EXPECT_EQ(r.text.count(QStringLiteral(":无")), classCount() - 1);
}

TEST_F(TimetableCompareTest, RefusalsAndDamageLeaveTheModelAsItWas)
{
    const QString cellLine = otherLines[kFirstCellLine];
    struct Case {
        const char* name;
        std::map<int, QString> changed;
        QString refusal;
        bool damaged;
        // The default means that the file is not cut, so only the last case has to give a count.
        int keepLines = -1;
    };
    const Case cases[] = {
        { "other days", { { 2, QString::number(gDaysPerWeek - 1) } },
            QStringLiteral("两课表的每周天数不同，不能比较！"), false },
        { "other periods", { { 4, QString::number(gPeriodsPerDay + 1) } },
            QStringLiteral("两课表的每天节数不同，不能比较！"), false },
        { "another cell shape", { { kFirstCellLine, cellLine.left(9) } },
            QStringLiteral("两课表文件的数据格式不同，不能比较！"), false },
        { "a class line that is none", { { 6, QStringLiteral("初一1班") } }, {}, true },
        { "cut short", {}, {}, true, kFirstCellLine + 40 },
    };
    // Copies taken before the first case; as they are not renewed in the loop, a change left by
    // any case shows up in that case and in those after it.
    const QString baseName = gFileBaseName;
    const QString basePath = gFileBasePath;
    const IntArray2 scheduled = gClassScheduled;
    const TextArray2 names = gClassNames;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const shell::TimetableComparison r = compare(writeOther(c.changed, c.keepLines));
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.refusal, c.refusal);
        // A case has either a refusal or damage, not both: the damaged cases expect an empty
        // refusal above.
        EXPECT_EQ(!r.damage.isEmpty(), c.damaged);
        if (c.damaged) {
            EXPECT_EQ(r.damage, QStringLiteral("课表文件没有内容或内容有错！"));
        }
        EXPECT_EQ(gFileBaseName, baseName);
        EXPECT_EQ(gFileBasePath, basePath);
        EXPECT_TRUE(gClassScheduled == scheduled);
        EXPECT_TRUE(gClassNames == names);
    }
    EXPECT_TRUE(dialogs->prompts.empty());

    // A file that cannot be found counts as a refusal, and its message names the full path.
    const shell::TimetableComparison missing = compare(path(QStringLiteral("b/none_Kb.txt")));
    EXPECT_TRUE(missing.refusal.contains(path(QStringLiteral("b/none_Kb.txt"))));

    // Grade codes above 17 do not fit the comparison.
    gLastGrade = 18;
    gClassesPerGrade[18] = 1;
    EXPECT_EQ(compare(otherBase + QStringLiteral("_Kb.txt")).damage,
        QStringLiteral("课表文件没有内容或内容有错！"));
}

} // namespace
