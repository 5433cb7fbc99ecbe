// The safety copy before a restore or a new school year, and the names of the automatic new files.
#include "SchedulingFileFixture.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "shell/MainWindowFiles.h"
#include "shell/SchedulingFiles.h"

using namespace Module1;
using namespace shelltest;

namespace {

class MainWindowFilesTest : public testkit::ModelTest { };

TEST_F(MainWindowFilesTest, TheSafetyCopyTakesTheFilesThatExist)
{
    const QString base = copyDemoSchool(path(QStringLiteral("s")), QStringLiteral("demo"),
        { QStringLiteral(".dat"), QStringLiteral("_Rm.txt"), QStringLiteral("_Qxsz.txt"), QStringLiteral("_Bjsz.txt") });
    gFileBasePath = base;
    const shell::SafetyCopy copy = shell::makeSafetyCopy(QStringLiteral("还原前另存"));
    ASSERT_TRUE(copy.ok) << copy.errorText.toStdString();
    EXPECT_EQ(copy.base.toStdString(), (base + QStringLiteral("_还原前另存") + NowTextShortYear()).toStdString());
    EXPECT_TRUE(copy.base.endsWith(QStringLiteral("8时30分15秒")));
    for (const QString& s : kDemoSuffixes)
        EXPECT_EQ(QFile::exists(copy.base + s), s != QStringLiteral("_Kb.txt")) << s.toStdString();
    EXPECT_EQ(fileBytes(copy.base + QStringLiteral("_Qxsz.txt")), fileBytes(base + QStringLiteral("_Qxsz.txt")));
}

TEST_F(MainWindowFilesTest, NoTeacherNamesNoSafetyCopy)
{
    gFileBasePath = copyDemoSchool(path(QStringLiteral("s")), QStringLiteral("demo"), { QStringLiteral(".dat") });
    const shell::SafetyCopy copy = shell::makeSafetyCopy(QStringLiteral("升级前另存"));
    EXPECT_FALSE(copy.ok);
    EXPECT_TRUE(copy.noTeacherNames);
    EXPECT_FALSE(QFile::exists(copy.base + QStringLiteral(".dat")));
}

TEST_F(MainWindowFilesTest, AutomaticFilesAreNamedByTheSchoolYear)
{
    const shell::AutoNewFile spring = shell::autoNewFile(QStringLiteral("/d"), QDate(2025, 3, 15), 2);
    EXPECT_EQ(spring.folder, QStringLiteral("/d/2024～2025学年第2学期课表/"));
    EXPECT_EQ(spring.fileName, QStringLiteral("2024～2025学年第2学期课表"));
    const shell::AutoNewFile autumn = shell::autoNewFile(QStringLiteral("/d"), QDate(2025, 8, 20), 1);
    EXPECT_EQ(autumn.fileName, QStringLiteral("2025～2026学年第1学期课表"));
    const shell::AutoNewFile year = shell::autoNewFile(QStringLiteral("/d"), QDate(2025, 8, 20), 0);
    EXPECT_EQ(year.folder, QStringLiteral("/d/2025～2026学年课表/"));
    EXPECT_TRUE(year.fileName.isEmpty());
}

} // namespace
