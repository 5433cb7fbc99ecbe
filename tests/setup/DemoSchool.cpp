/*
 * Copies the demonstration school into the test's temporary folder and loads it into the global
 * model. The file paths have to be set first, because the loaders for teacher names, conditions
 * and class data are given none. The timetable comes last and only on request; without it, its
 * file is not even copied. A dialog during loading fails the test.
 */
#include "DemoSchool.h"

#include "SchoolFiles.h"

#include "core/ClassDataReader.h"
#include "core/ConditionsReader.h"
#include "core/Model.h"
#include "core/TeacherNamesFile.h"
#include "core/TimetableFile.h"
#include "setup/classdata/ClassDataRows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace setuptest {

using namespace Module1;

QString DemoSchoolTest::loadDemo(bool withTimetable)
{
    const QString demo = QStringLiteral(KELVORA_DEMO_DIR);
    for (const QString& name : QDir(demo).entryList({ QStringLiteral("demo*") }, QDir::Files)) {
        if (!withTimetable && name.endsWith(QStringLiteral("_Kb.txt")))
            continue;
        EXPECT_TRUE(QFile::copy(demo + QLatin1Char('/') + name, path(name))) << name.toStdString();
    }
    base = path(QStringLiteral("demo"));
    schoolgen::SetFilePaths(base);
    gUsagePasswordState = 2;
    gOperationMode = QStringLiteral("打开");
    LoadTeacherNames();
    LoadSchoolConditions();
    gConditionsLoaded = 1;
    LoadClassData();
    if (withTimetable) {
        EXPECT_TRUE(LoadTimetableFile(gTimetablePath).ok());
    }
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join(QLatin1Char('\n')).toStdString();
    return base;
}

QByteArray DemoSchoolTest::bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The index is checked by at(), so a position past the last class throws; a negative one becomes a
// huge unsigned number and throws too.
ClassRef DemoClass(int index)
{
    const auto classes = setup::ClassesInOrder();
    const auto& c = classes.at(std::size_t(index));
    return { c[0], c[1] };
}

} // namespace setuptest
