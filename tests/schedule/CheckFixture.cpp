/*
 * Fills the global tables for the timetable checks and writes a timetable file into the temporary
 * folder. putCell and putLesson change only the class timetable, so a test that needs matching
 * teacher and room cells calls enterAllClasses after them.
 */
#include "CheckFixture.h"

#include "core/Backups.h"
#include "core/CellCoding.h"
#include "core/Model.h"

#include <QDir>

using namespace Module1;

namespace testkit {

void CheckTest::SetUp()
{
    StoreTest::SetUp();
    gClassNameWidth = 5; // "初一１班　"
    gGradeNames[7] = QStringLiteral("初一");
    gGradeNames[8] = QStringLiteral("初二");
    gRoomNames.redim({ { 0, kRooms } });
    gRoomNames[0] = QStringLiteral("　　　");
    gRoomNames[1] = QStringLiteral("实验室");
    gRoomNames[2] = QStringLiteral("机房");

    gClassScheduled.redim({ { 7, 8 }, { 1, 3 } });
    gClassCourseCount.redim({ { 7, 8 }, { 1, 3 } });
    gClassCourseData.redim({ { 1, 6 }, { 1, 5 }, { 7, 8 }, { 1, 3 } });

    session.mWholeWeekLastWeekday = gLastWeekday;
    session.mWholeWeekPeriods = gPeriodsPerDay;

    gFileFolder = tempDir.path() + QLatin1Char('/');
    timetableFile = writeGbkFile(QStringLiteral("学校_Kb.txt"), { QStringLiteral("'Kelvora29.95版课表") });
    gTimetablePath = timetableFile;
}

void CheckTest::putCell(int grade, int cls, int day, int period, const QString& cell)
{
    // Both layers get the same text, so a check finds the lesson whichever layer it reads.
    gClassTimetable(1, day, period, grade, cls) = cell;
    gClassTimetable(2, day, period, grade, cls) = cell;
}

void CheckTest::putLesson(
    int grade, int cls, int day, int period, int course, int teacher, int room, QChar kind)
{
    putCell(grade, cls, day, period, ClassCellText(course, teacher, room, kind));
}

// Classes are entered in ascending order. When two of them book one teacher at the same time, the
// teacher's cell keeps the later class's lesson.
void CheckTest::enterAllClasses()
{
    for (int g = 7; g <= 8; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            store.Bjkbsjjjskb(g, c);
}

// Rows are numbered from 1, and SetUp makes room for six in each class.
void CheckTest::setClassData(int grade, int cls, std::initializer_list<std::array<int, 5>> rows)
{
    int k = 0;
    for (const auto& row : rows) {
        ++k;
        for (int item = 1; item <= 5; ++item)
            gClassCourseData(k, item, grade, cls) = row[std::size_t(item - 1)];
    }
    // The count marks where the rows end: after three rows and then two, the third row's values
    // remain but lie beyond the count of 2.
    gClassCourseCount(grade, cls) = k;
}

void CheckTest::setScheduled(int grade, int cls, bool scheduled)
{
    gClassScheduled(grade, cls) = scheduled ? 1 : 0;
}

QStringList CheckTest::backups() const
{
    // A folder that does not exist yet gives an empty list.
    return QDir(BackupFolderForToday()).entryList(QDir::Files);
}

} // namespace testkit
