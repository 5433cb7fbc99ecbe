// The safety copy before a restore or a new school year, and the names of the automatic new files.
#include "SchedulingFileFixture.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "shell/MainWindowFiles.h"
#include "shell/SchedulingFiles.h"

using namespace Module1;
using namespace shelltest;

namespace {

// These tests set gFileBasePath or hand over the paths themselves; no file is opened through a
// commit.
class MainWindowFilesTest : public testkit::ModelTest { };

TEST_F(MainWindowFilesTest, TheSafetyCopyTakesTheFilesThatExist)
{
    // The timetable is left out. A school without one can still be copied, and the copy must not
    // gain an empty _Kb.txt.
    const QString base = copyDemoSchool(path(QStringLiteral("s")), QStringLiteral("demo"),
        { QStringLiteral(".dat"), QStringLiteral("_Rm.txt"), QStringLiteral("_Qxsz.txt"),
            QStringLiteral("_Bjsz.txt") });
    gFileBasePath = base;
    const shell::SafetyCopy copy = shell::makeSafetyCopy(QStringLiteral("还原前另存"));
    ASSERT_TRUE(copy.ok) << copy.errorText.toStdString();
    // The copy lies beside the original, named by its base, an underscore, the label and the
    // current time. The time includes seconds, so calling NowTextShortYear() again here matches
    // because the clock stands still in the tests.
    EXPECT_EQ(
        copy.base.toStdString(), (base + QStringLiteral("_还原前另存") + NowTextShortYear()).toStdString());
    EXPECT_TRUE(copy.base.endsWith(QStringLiteral("8时30分15秒")));
    for (const QString& s : kDemoSuffixes)
        EXPECT_EQ(QFile::exists(copy.base + s), s != QStringLiteral("_Kb.txt")) << s.toStdString();
    EXPECT_EQ(
        fileBytes(copy.base + QStringLiteral("_Qxsz.txt")), fileBytes(base + QStringLiteral("_Qxsz.txt")));
}

TEST_F(MainWindowFilesTest, NoTeacherNamesNoSafetyCopy)
{
    // Just the marker file exists. Without _Rm.txt the copy is refused before the first file is
    // written, so the .dat is not copied either, and noTeacherNames tells this case from other
    // failures.
    gFileBasePath
        = copyDemoSchool(path(QStringLiteral("s")), QStringLiteral("demo"), { QStringLiteral(".dat") });
    const shell::SafetyCopy copy = shell::makeSafetyCopy(QStringLiteral("升级前另存"));
    EXPECT_FALSE(copy.ok);
    EXPECT_TRUE(copy.noTeacherNames);
    EXPECT_FALSE(QFile::exists(copy.base + QStringLiteral(".dat")));
}

TEST_F(MainWindowFilesTest, AutomaticFilesAreNamedByTheSchoolYear)
{
    // March 2025 belongs to the school year that began in 2024, while 20 August 2025 already
    // belongs to the next one. The last argument is the term; 0 stands for the whole year and
    // gives a folder without a term and an empty file name.
    const shell::AutoNewFile spring = shell::autoNewFile(QStringLiteral("/d"), QDate(2025, 3, 15), 2);
    EXPECT_EQ(spring.folder, QStringLiteral("/d/2024～2025学年第2学期课表/"));
    EXPECT_EQ(spring.fileName, QStringLiteral("2024～2025学年第2学期课表"));
    const shell::AutoNewFile autumn = shell::autoNewFile(QStringLiteral("/d"), QDate(2025, 8, 20), 1);
    EXPECT_EQ(autumn.fileName, QStringLiteral("2025～2026学年第1学期课表"));
    const shell::AutoNewFile year = shell::autoNewFile(QStringLiteral("/d"), QDate(2025, 8, 20), 0);
    EXPECT_EQ(year.folder, QStringLiteral("/d/2025～2026学年课表/"));
    EXPECT_TRUE(year.fileName.isEmpty());
}

TEST_F(MainWindowFilesTest, TheConditionsHeadGivesTheCalendarValuesAsFarAsItGoes)
{
    struct Case {
        const char* name;
        QStringList lines;
        QDate today;
        bool lastYear;
        QString termStart;
        QString schoolYearStart;
        int lastWeekday; // 5 = unchanged
        QString fullName;
    };
    // The version in this line is stored times a hundred, 29.95 as 2995. It is read before the
    // date, so even the case without a date expects it.
    const QString header = QStringLiteral("'Kelvora29.95版全校条件文件");
    // Each value stands on the line after its label. The date is the fourth line and the last
    // weekday the final one, so cutting the list short shows how far the reading gets.
    auto head = [&header](const QString& start, const QString& last) {
        return QStringList { header, QStringLiteral("'注意"), QStringLiteral("'开学日期："), start,
            QStringLiteral("'学制："), QStringLiteral(" 6 , 3 , 3 , 4 "), QStringLiteral("'学校全称："),
            QStringLiteral("新学校"), QStringLiteral("'起始星期："), QStringLiteral(" 1 "),
            QStringLiteral("'结束星期："), last };
    };
    // The school year of a spring term starts in September of the year before with the day kept:
    // 2024/2/26 gives 2023/ 9/26. An autumn term starts its own school year. A start in 2024 seen
    // from January 2025 is reported as last year's. An unreadable date ends the reading, so the
    // name and weekday after it stay old, whereas a weekday of 9 is ignored by itself.
    const Case cases[] = {
        { "spring term", head(QStringLiteral("2024/2/26"), QStringLiteral(" 6 ")), QDate(2024, 3, 1), false,
            QStringLiteral("2024/ 2/26"), QStringLiteral("2023/ 9/26"), 6, QStringLiteral("新学校") },
        { "autumn term", head(QStringLiteral("2024/9/1 "), QStringLiteral(" 7 ")), QDate(2024, 10, 1), false,
            QStringLiteral("2024/ 9/ 1"), QStringLiteral("2024/ 9/ 1"), 7, QStringLiteral("新学校") },
        { "last year's start", head(QStringLiteral("2024/9/1"), QStringLiteral(" 5 ")), QDate(2025, 1, 5),
            true, QStringLiteral("2024/ 9/ 1"), QStringLiteral("2024/ 9/ 1"), 5, QStringLiteral("新学校") },
        { "cut after the date", head(QStringLiteral("2024/9/1"), {}).mid(0, 4), QDate(2024, 10, 1), false,
            QStringLiteral("2024/ 9/ 1"), QStringLiteral("2024/ 9/ 1"), 5, QStringLiteral("旧名") },
        { "a weekday out of range", head(QStringLiteral("2024/9/1"), QStringLiteral(" 9 ")),
            QDate(2024, 10, 1), false, QStringLiteral("2024/ 9/ 1"), QStringLiteral("2024/ 9/ 1"), 5,
            QStringLiteral("新学校") },
        { "no date", head(QStringLiteral("不是日期"), QStringLiteral(" 6 ")), QDate(2024, 10, 1), false,
            QStringLiteral("旧"), QStringLiteral("旧"), 5, QStringLiteral("旧名") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Old values that no file contains, so a field that was not read can be told from one that
        // was.
        gTermStartDate = gSchoolYearStartDate = QStringLiteral("旧");
        gSchoolFullName = QStringLiteral("旧名");
        gFirstWeekday = 1;
        gLastWeekday = 5;
        gDaysPerWeek = 5;
        gFileVersion = 0;
        const QString file = writeGbkFile(QStringLiteral("head_Qxsz.txt"), c.lines);
        EXPECT_EQ(shell::readConditionsHead(file, c.today), c.lastYear);
        EXPECT_EQ(gFileVersion, 2995);
        EXPECT_EQ(gTermStartDate, c.termStart);
        EXPECT_EQ(gSchoolYearStartDate, c.schoolYearStart);
        EXPECT_EQ(gLastWeekday, c.lastWeekday);
        // The first weekday is 1 in these cases, so the number of days equals the last weekday: 1
        // to 6 makes six days.
        EXPECT_EQ(gDaysPerWeek, c.lastWeekday);
        EXPECT_EQ(gSchoolFullName, c.fullName);
    }
    // No file open: nothing changes.
    gTermStartDate = QStringLiteral("旧");
    // An empty path and a missing file are both quiet: the result is false and the old term start
    // stays.
    EXPECT_FALSE(shell::readConditionsHead({}, QDate(2024, 10, 1)));
    EXPECT_FALSE(shell::readConditionsHead(path(QStringLiteral("missing_Qxsz.txt")), QDate(2024, 10, 1)));
    EXPECT_EQ(gTermStartDate, QStringLiteral("旧"));
}

} // namespace
