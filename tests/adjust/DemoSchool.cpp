/*
 * Gives each test its own demonstration school on disk and loads it into the global model.
 * copyDemoSchool has to run first, because it points the global file paths at the copy that
 * readSchool and makeDemoTeacherClash then use. recordForcedChangeOf0701 takes its lesson from the
 * loaded globals, so it needs readSchool before it. makeDemoTeacherClash edits only the file on
 * disk, so its clash reaches the model at the next readSchool.
 */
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
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>
#include <gtest/gtest.h>
#include <utility>

namespace adjusttest {

using namespace Module1;

QString copyDemoSchool(const QString& folder, bool withTimetable)
{
    const QDir demo(QStringLiteral(KELVORA_DEMO_DIR));
    for (const QString& suffix : { QStringLiteral(".dat"), QStringLiteral("_Rm.txt"),
             QStringLiteral("_Qxsz.txt"), QStringLiteral("_Bjsz.txt"), QStringLiteral("_Kb.txt") }) {
        // Skipped before the removal below, so a timetable file already in the folder stays there.
        if (suffix == u"_Kb.txt" && !withTimetable)
            continue;
        const QString target = folder + QStringLiteral("/demo") + suffix;
        // QFile::copy does not overwrite, so a target left by an earlier call must go first.
        QFile::remove(target);
        EXPECT_TRUE(QFile::copy(demo.filePath(QStringLiteral("demo") + suffix), target))
            << target.toStdString();
        // The copy takes over the source's permissions; from a read-only source it could not be
        // rewritten by makeDemoTeacherClash or a save.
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

changes::CurrentChange recordForcedChangeOf0701(
    const QString& folder, const QString& start, const QString& end)
{
    const QString cell = gClassTimetable(1, gFirstWeekday, 1, 7, 1);
    EXPECT_FALSE(cell.isEmpty());
    const int oldCourse = schedule::cells::classCourse(cell);
    int row = 1;
    // Stops at the class's first entry with another course: if row 1 holds oldCourse and row 2
    // does not, row is 2. The count is tested first, so the search reads no row beyond it.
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
    // AppendTempChangeRecord gets no dates as arguments; they go in through the global range,
    // which is put back afterwards.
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

bool makeDemoTeacherClash()
{
    QFile file(gTimetablePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QStringDecoder("GBK").decode(file.readAll());
    QStringList lines = text.split(QStringLiteral("\r\n"));
    file.close();
    const qsizetype a = lines.indexOf(QRegularExpression(QStringLiteral("^07年级01班,.*")));
    const qsizetype b = lines.indexOf(QRegularExpression(QStringLiteral("^07年级02班,.*")));
    // indexOf gives -1 when no line matches.
    if (a <= 0 || b <= 0)
        return false;
    // The cell of a class at weekday d, period p: the class line, its flag, then per day "星期 d" and its
    // eight cells.
    const auto at
        = [&](qsizetype start, int d, int p) -> QString& { return lines[start + 2 + (d - 1) * 9 + p]; };
    // Checked before the teacher digits are compared, so blank or short cells never match. For the
    // index above, day 2 period 1 is start + 2 + 9 + 1 = start + 12.
    const auto own = [](const QString& cell) { return cell.size() == 10 && cell.at(9) < u'5'; };
    // A teacher of both classes: 初一２班's lesson of that teacher moves to a time he teaches 初一１班.
    bool moved = false;
    for (int d = 1; d <= 5 && !moved; ++d)
        for (int p = 1; p <= 8 && !moved; ++p)
            for (int d2 = 1; d2 <= 5 && !moved; ++d2)
                for (int p2 = 1; p2 <= 8 && !moved; ++p2) {
                    QString& one = at(a, d, p);
                    QString& two = at(b, d2, p2);
                    QString& other = at(b, d, p);
                    // The lesson at the target time must have a different teacher, or the swap
                    // would bring no new clash.
                    if (!own(one) || !own(two) || !own(other) || (d == d2 && p == p2)
                        || one.mid(3, 3) != two.mid(3, 3) || other.mid(3, 3) == one.mid(3, 3))
                        continue;
                    // Swapping within one class keeps its set of lessons unchanged.
                    std::swap(two, other);
                    moved = true;
                }
    // Truncates only once a lesson has moved, so a failed search leaves the file as it was.
    if (!moved || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(QStringEncoder("GBK").encode(lines.join(QStringLiteral("\r\n")))) > 0;
}

} // namespace adjusttest
