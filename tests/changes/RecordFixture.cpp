/*
 * Extends the store tests' small school with what records need, and gives the tests ways to build
 * a change and to compare results. SetUp points the timetable and both record paths into the
 * temporary folder, where fileLines later looks for the files. change() makes the input for the
 * writers, and layerCells() flattens a timetable layer into a list.
 */
#include "RecordFixture.h"

#include "core/Model.h"

using namespace Module1;

namespace testkit {

void RecordTest::SetUp()
{
    StoreTest::SetUp();
    gTeacherNameWidth = 3;
    gRoomNames.redim({ { 0, kRooms } });
    gRoomNames[1] = QStringLiteral("实验室");
    gRoomNames[2] = QStringLiteral("机房");
    gClassScheduled.redim({ { 7, 8 }, { 1, 3 } });
    for (int g = 7; g <= 8; ++g)
        for (int c = 1; c <= 3; ++c)
            gClassScheduled(g, c) = 1;

    // The slash is needed because the names are simply appended, giving school_Dk.txt inside the
    // folder.
    gFileFolder = tempDir.path() + QLatin1Char('/');
    gFileBaseName = QStringLiteral("school");
    gFileBasePath = gFileFolder + gFileBaseName;
    gTimetablePath = gFileBasePath + QStringLiteral("_Kb.txt");
    gTempChangeRecordsPath = gFileBasePath + QStringLiteral("_Dk.txt");
    gSubstitutionRecordsPath = gFileBasePath + QStringLiteral("_Daik.txt");
    gUsagePasswordState = 2;
    gRangeStartDate = QStringLiteral("2026/08/31");
    gRangeEndDate = QStringLiteral("2026/09/06");
}

changes::CurrentChange RecordTest::change(
    int day1, int period1, int t1, int k1, int r1, int t2, int k2, int r2, int day2, int period2)
{
    changes::CurrentChange c;
    c.changeDay1 = day1;
    c.changePeriod1 = period1;
    // 0 stands for "not given" and repeats the first slot, which makes a forced change.
    c.changeDay2 = day2 ? day2 : day1;
    c.changePeriod2 = period2 ? period2 : period1;
    c.changeTeacher1 = t1;
    c.changeCourse1 = k1;
    c.changeRoom1 = r1;
    c.changeTeacher2 = t2;
    c.changeCourse2 = k2;
    c.changeRoom2 = r2;
    return c;
}

// The order of the cells is fixed, so two lists can be compared position by position.
QStringList RecordTest::layerCells(int layer)
{
    QStringList cells;
    for (int d = 0; d <= kMaxDayIndex; ++d)
        for (int p = 0; p <= kMaxPeriodIndex; ++p) {
            for (int g = 7; g <= 8; ++g)
                for (int c = 0; c <= 3; ++c)
                    cells << gClassTimetable(layer, d, p, g, c);
            for (int t = 0; t <= kTeachers + 2; ++t)
                cells << gTeacherTimetable(layer, d, p, t);
            for (int r = 0; r <= kRooms + 2; ++r)
                cells << gRoomTimetable(layer, d, p, r);
        }
    return cells;
}

QStringList RecordTest::fileLines(const QString& name) const
{
    QString text = readGbkFile(name);
    // Without this, split would return an extra empty line after the final line end.
    if (text.endsWith(QStringLiteral("\r\n")))
        text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

} // namespace testkit
