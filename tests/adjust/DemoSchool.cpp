#include "DemoSchool.h"

#include "SchoolFiles.h"

#include "core/ClassDataReader.h"
#include "core/ConditionsReader.h"
#include "core/Model.h"
#include "core/TeacherNamesFile.h"
#include "core/TimetableFile.h"
#include "schedule/CellFields.h"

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

changes::CurrentChange recordForcedChangeOf0701(const QString& folder, const QString& start, const QString& end)
{
    const QString cell = gClassTimetable(1, gFirstWeekday, 1, 7, 1);
    EXPECT_FALSE(cell.isEmpty());
    const int oldCourse = schedule::cells::classCourse(cell);
    int row = 1;
    while (row <= gClassCourseCount(7, 1) && gClassCourseData(row, 1, 7, 1) == oldCourse)
        ++row;
    EXPECT_LE(row, gClassCourseCount(7, 1));
    changes::CurrentChange change;
    change.changeDay1 = gFirstWeekday;
    change.changePeriod1 = 1;
    change.changeTeacher1 = schedule::cells::classTeacher(cell);
    change.changeCourse1 = oldCourse;
    change.changeTeacher2 = gClassCourseData(row, 2, 7, 1);
    change.changeCourse2 = gClassCourseData(row, 1, 7, 1);
    change.changeRoom2 = gClassCourseData(row, 5, 7, 1);
    gTempChangeRecordsPath = folder + QStringLiteral("/demo_Dk.txt");
    const QString keptStart = gRangeStartDate, keptEnd = gRangeEndDate;
    gRangeStartDate = start;
    gRangeEndDate = end;
    const changes::RecordWriteResult written
        = changes::AppendTempChangeRecord(change, 7, 1, changes::TempChangeKind::ForcedChange);
    EXPECT_TRUE(written.ok()) << written.errorText.toStdString();
    gRangeStartDate = keptStart;
    gRangeEndDate = keptEnd;
    return change;
}

} // namespace adjusttest
