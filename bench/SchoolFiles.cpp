// The files of a scheduling file as one whole: paths, reading all of them, writing all of them, and the
// row-order timetable.
#include "SchoolFiles.h"

#include "core/CellCoding.h"
#include "core/ClassDataReader.h"
#include "core/ClassDataWriter.h"
#include "core/ConditionsReader.h"
#include "core/ConditionsWriter.h"
#include "core/Model.h"
#include "core/TeacherNamesFile.h"
#include "core/TimetableFile.h"
#include "core/UnifiedLessonPlacement.h"
#include "platform/VbString.h"

#include <QFileInfo>

namespace schoolgen {

using namespace Module1;

// Only the model's path strings change here; no file is touched. With basePath "/data/school" the
// folder becomes "/data/" and the class data path "/data/school_Bjsz.txt". A suffix left on
// basePath would stay inside every name, as in "school.dat_Rm.txt".
void SetFilePaths(const QString& basePath)
{
    const QFileInfo info(basePath);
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
}

// Callers must check ok first: an early return leaves it false, with the model already reset and
// perhaps partly filled. A timetable file that does not exist is no failure, so ok can be true
// while timetableRead is false; printPdf tests both.
LoadOutcome LoadSchoolFiles(const QString& basePath, bool withTimetable)
{
    LoadOutcome out;
    ResetModel();
    gUsagePasswordState = 2;
    gOperationMode = QStringLiteral("打开");
    SetFilePaths(basePath);
    for (const QString& path : { gTeacherNamesPath, gConditionsPath, gClassDataPath })
        if (!QFileInfo::exists(path)) {
            out.error = QStringLiteral("没有文件“%1”。").arg(path);
            return out;
        }

    const TeacherNamesLoadResult names = LoadTeacherNames();
    if (names.status == TeacherNamesLoadStatus::VersionTooOld) {
        out.error = names.problem;
        return out;
    }
    // A list that ended early only warns, and loading goes on with the names that were read.
    if (names.status != TeacherNamesLoadStatus::Loaded)
        out.warnings << QStringLiteral("教师姓名只读入了%1人。").arg(names.teachers);

    LoadSchoolConditions();
    // The reader's result is judged by what it left in the model: a school name and at least one
    // class.
    if (gSchoolFullName.isEmpty() || gTotalClassCount <= 0) {
        out.error = QStringLiteral("全校条件文件“%1”没有学校名称或班级。").arg(gConditionsPath);
        return out;
    }
    gConditionsLoaded = 1;
    LoadClassData();
    QString unfinished;
    // Class names can be padded to a common width, hence the Trim before they are joined into one
    // warning.
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int l = 1; l <= gClassesPerGrade[g]; ++l)
            if (gClassDataFinished(g, l) != 1)
                unfinished += platform::Trim(gClassNames(g, l)) + QLatin1Char(' ');
    if (!unfinished.isEmpty())
        out.warnings << QStringLiteral("这些班级的排课数据没有完成：") + unfinished.trimmed();

    // A timetable that exists but cannot be read fails the whole load, although the other three
    // files are already in the model.
    if (withTimetable && QFileInfo::exists(gTimetablePath)) {
        const TimetableLoadResult timetable = LoadTimetableFile(gTimetablePath);
        out.timetableRead = timetable.ok();
        if (!timetable.ok()) {
            out.error
                = timetable.problem.isEmpty() ? QStringLiteral("课表文件没有读入。") : timetable.problem;
            return out;
        }
    }
    // These texts are collected only on success; an early return above leaves them out of the
    // warnings.
    for (const QString* text : { &gLoadWarnings, &gClassTeacherCheckText, &gTeacherBlockCheckText })
        for (const QString& line : text->split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            out.warnings << platform::Trim(line);
    out.ok = true;
    return out;
}

// The model's paths point to basePath from here on, even after a failure, and files written before
// the failing one stay on disk.
bool SaveSchoolFiles(const QString& basePath, bool withTimetable, QString* error)
{
    SetFilePaths(basePath);
    auto fail = [&](const QString& file) {
        if (error)
            *error = QStringLiteral("“%1”没有保存。").arg(file);
        return false;
    };
    if (!SaveTeacherNamesFile().ok())
        return fail(gTeacherNamesPath);
    if (!SaveConditionsFile())
        return fail(gConditionsPath);
    if (!SaveClassDataFile())
        return fail(gClassDataPath);
    if (withTimetable && !SaveTimetableFile().ok())
        return fail(gTimetablePath);
    return true;
}

// The class course rows must be in the model already. A class with rows of 2 and 1 weekly lessons
// gets row 1 in its first two free cells, row 2 in the third, and nothing in the rest; lessons
// beyond the free cells are dropped.
void FillTimetableInRowOrder()
{
    gClassTimetable.redim({ { 1, 2 }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex },
        { gFirstGrade, gLastGrade }, { 0, gMaxClassesPerGrade } });
    gClassScheduled.redim({ { gFirstGrade, gLastGrade }, { 1, gMaxClassesPerGrade } });
    // Placed before the loop, so that the isEmpty test below keeps these cells from being
    // overwritten.
    PlaceUnifiedLessons();
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int l = 1; l <= gClassesPerGrade[g]; ++l) {
            int row = 1, used = 0;
            for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                for (int p = 1; p <= gPeriodsPerDay; ++p) {
                    if (!gClassTimetable(1, d, p, g, l).isEmpty())
                        continue;
                    // A loop, not a single test, so that rows with 0 weekly lessons are passed
                    // over too. The row bound is checked first, which keeps the read of
                    // gClassCourseData within the class's rows.
                    while (row <= gClassCourseCount(g, l) && used >= gClassCourseData(row, 3, g, l))
                        ++row, used = 0;
                    if (row > gClassCourseCount(g, l))
                        continue;
                    ++used;
                    const QString cell = ClassCellText(gClassCourseData(row, 1, g, l),
                        gClassCourseData(row, 2, g, l), gClassCourseData(row, 5, g, l), kKindOrdinary);
                    // Both layers of the first dimension get the same text, so they agree for
                    // every cell filled here.
                    gClassTimetable(1, d, p, g, l) = gClassTimetable(2, d, p, g, l) = cell;
                }
            gClassScheduled(g, l) = 1;
        }
    gScheduledClassCount = gTotalClassCount;
}

} // namespace schoolgen
