#include "DemoSchool.h"

#include "SchoolFiles.h"

#include "core/ClassDataReader.h"
#include "core/ConditionsReader.h"
#include "core/Model.h"
#include "core/TeacherNamesFile.h"
#include "core/TimetableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace adjusttest {

using namespace Module1;

QString copyDemoSchool(const QString& folder, bool withTimetable)
{
    const QDir demo(QStringLiteral(KELVORA_DEMO_DIR));
    for (const QString& suffix : { QStringLiteral(".dat"), QStringLiteral("_Rm.txt"), QStringLiteral("_Qxsz.txt"),
             QStringLiteral("_Bjsz.txt"), QStringLiteral("_Kb.txt") }) {
        if (suffix == u"_Kb.txt" && !withTimetable)
            continue;
        const QString target = folder + QStringLiteral("/demo") + suffix;
        QFile::remove(target);
        EXPECT_TRUE(QFile::copy(demo.filePath(QStringLiteral("demo") + suffix), target)) << target.toStdString();
        QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    const QString base = folder + QStringLiteral("/demo");
    setFilePaths(base);
    gUsagePasswordState = 2;
    return base;
}

void setFilePaths(const QString& basePath)
{
    schoolgen::SetFilePaths(basePath);
}

void readSchool()
{
    LoadTeacherNames();
    LoadSchoolConditions();
    gConditionsLoaded = 1;
    LoadClassData();
    if (QFileInfo::exists(gTimetablePath))
        LoadTimetableFile(gTimetablePath);
}

void setScreen(int widthTwips, int heightTwips)
{
    gScreenWidth = widthTwips;
    gScreenHeight = heightTwips;
}

} // namespace adjusttest
