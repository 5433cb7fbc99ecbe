#include "DemoSchool.h"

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
    // The fixtures' folder sits in tests/, beside this program's sources, whether or not it exists yet.
    QString root = QStringLiteral(KELVORA_FIXTURES);
    root.truncate(root.lastIndexOf(QLatin1Char('/')));
    root.truncate(root.lastIndexOf(QLatin1Char('/')));
    const QString demo = root + QStringLiteral("/data/demo");
    for (const QString& name : QDir(demo).entryList({ QStringLiteral("demo*") }, QDir::Files)) {
        if (!withTimetable && name.endsWith(QStringLiteral("_Kb.txt")))
            continue;
        EXPECT_TRUE(QFile::copy(demo + QLatin1Char('/') + name, path(name))) << name.toStdString();
    }
    base = path(QStringLiteral("demo"));
    const QFileInfo info(base);
    gFileFolder = info.absolutePath() + QLatin1Char('/');
    gFileBaseName = info.fileName();
    gFileBasePath = gFileFolder + gFileBaseName;
    gEnteredFileName = gFileBaseName;
    gMarkerFilePath = gFileBasePath + QStringLiteral(".dat");
    gTeacherNamesPath = gFileBasePath + QStringLiteral("_Rm.txt");
    gConditionsPath = gFileBasePath + QStringLiteral("_Qxsz.txt");
    gClassDataPath = gFileBasePath + QStringLiteral("_Bjsz.txt");
    gTimetablePath = gFileBasePath + QStringLiteral("_Kb.txt");
    gTimetableWritePath = gTimetablePath;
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

ClassRef DemoClass(int index)
{
    const auto classes = setup::ClassesInOrder();
    const auto& c = classes.at(std::size_t(index));
    return { c[0], c[1] };
}

} // namespace setuptest
