/*
 * Fills the Module1 globals and the session with one small fixed school, and writes lessons into
 * it and takes them out again for the store tests. SetUp sizes the tables and leaves the rule
 * lists for the setters, which fill the same globals the store works on. place, force and remove
 * then go through the store's own methods, so class, teacher and room cells change together. Rules
 * belong before lessons: setSamePeriodRules dimensions the session tables again and puts the
 * lessons left back to 10.
 */
#include "StoreFixture.h"

#include "schedule/CellFields.h"

#include "core/CellCoding.h"
#include "core/Labels.h"
#include "core/Model.h"

using namespace Module1;

namespace testkit {

void StoreTest::SetUp()
{
    ModelTest::SetUp();
    gFirstWeekday = 1;
    gLastWeekday = 5;
    gDaysPerWeek = 5;
    gPeriodsPerDay = 8;
    gMorningPeriods = kMorning;
    gAfternoonPeriods = 3;
    gEveningPeriods = 1;
    gRegularLastWeekday = 5;
    gRegularFirstPeriod = 1;
    gRegularLastPeriod = 8;
    BuildWeekdayNames();

    gFirstGrade = 7;
    gLastGrade = 8;
    gGradeCount = 2;
    gClassesPerGrade[7] = 3;
    gClassesPerGrade[8] = 2;
    gMaxClassesPerGrade = 3;
    gTotalClassCount = 5;
    gClassNames.redim({ { 7, 8 }, { 1, 3 } });
    const QStringList grades = { QStringLiteral("初一"), QStringLiteral("初二") };
    for (int g = 7; g <= 8; ++g)
        for (int c = 1; c <= 3; ++c)
            gClassNames(g, c) = grades[g - 7] + QChar(0xFF10 + c) + QStringLiteral("班　");

    gTeacherCount = kTeachers;
    gTeacherArrayBound = kTeachers;
    gTeacherNames.redim({ { 0, 3 }, { 0, kTeachers } });
    // Entries 0 to 6, where 0 is the blank name for no teacher; the loop below reads up to
    // kTeachers, so a larger kTeachers needs more names here.
    const QStringList names = { QStringLiteral("　　　"), QStringLiteral("张　三"), QStringLiteral("李　四"),
        QStringLiteral("王　五"), QStringLiteral("赵　六"), QStringLiteral("孙　七"),
        QStringLiteral("周　八") };
    for (int t = 0; t <= kTeachers; ++t)
        gTeacherNames(0, t) = names[t];
    gTeacherRuleMembers.redim({ { 0, 4 }, { 1, kTeachers } });
    // Four columns in each of these three tables: a test may set at most four pairs or joint
    // lessons.
    gTeacherPairsMorningLastTable.redim({ { 1, 2 }, { 1, 4 } });
    gTeacherPairsSamePeriodTable.redim({ { 1, 2 }, { 1, 4 } });
    gJointTeaching.redim({ { 1, 4 }, { 1, 4 } });

    gRoomCount = kRooms;
    gCourseCount = 4; // codes 0..3; the arrays keep the spare slot 4
    gCourseNames.redim({ { 0, gCourseCount } });
    gCourseShortNames.redim({ { 0, gCourseCount } });
    const QStringList courses = { QStringLiteral("空课　　"), QStringLiteral("语文　　"),
        QStringLiteral("数学　　"), QStringLiteral("信息技术"), QString() };
    const QStringList shortNames = { QStringLiteral("╳"), QStringLiteral("语"), QStringLiteral("数"),
        QStringLiteral("信"), QString() };
    for (int c = 0; c <= gCourseCount; ++c) {
        gCourseNames[c] = courses[c];
        gCourseShortNames[c] = shortNames[c];
    }
    gCourseNameWidth = 4;
    gCourseShortNameLength = 1;
    gCourseRuleTable.redim({ { 1, 9 }, { 0, gCourseCount } });
    gCourseRuleCodes.redim({ { 0, gCourseCount } });
    for (int c = 0; c <= gCourseCount; ++c)
        gCourseRuleCodes[c] = QStringLiteral("00000000");

    gClassTimetable.redim({ { 1, 2 }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex }, { 7, 8 }, { 0, 3 } });
    gTeacherTimetable.redim({ { 1, 2 }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex }, { 0, kTeachers + 2 } });
    gRoomTimetable.redim({ { 1, 2 }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex }, { 0, kRooms + 2 } });
    gTimetableLayer = 1;
    gOperationMode = QStringLiteral("机排");

    schedule::DimensionSessionTables(session);
    for (int c = 0; c <= gCourseCount; ++c)
        session.mLessonsLeft[c] = 10;
    session.mClassGridStyle = QStringLiteral("Dz4");
}

QString& StoreTest::classCell(int layer, int day, int period, int grade, int cls)
{
    return gClassTimetable(layer, day, period, grade, cls);
}

QString& StoreTest::teacherCell(int layer, int day, int period, int teacher)
{
    return gTeacherTimetable(layer, day, period, teacher);
}

QString& StoreTest::roomCell(int layer, int day, int period, int room)
{
    return gRoomTimetable(layer, day, period, room);
}

// Fills the list from position 1 and sets its count. Members of a longer earlier list stay behind
// the count: { 3 } after { 1, 2 } leaves 2 in the second place with a count of 1.
void StoreTest::setRuleList(int list, std::initializer_list<int> teachers)
{
    int i = 0;
    for (int t : teachers)
        gTeacherRuleMembers(list, ++i) = t;
    gTeacherRuleCounts[list] = i;
}

namespace {

// `count` is the global that belongs to the table, so it must be passed by reference. Pair n lands
// in column n, its first teacher in row 1 and its second in row 2.
void fillPairs(IntArray2& table, int& count, std::initializer_list<std::pair<int, int>> pairs)
{
    count = 0;
    for (const auto& [first, second] : pairs) {
        ++count;
        table(1, count) = first;
        table(2, count) = second;
    }
}

} // namespace

void StoreTest::setMorningLastPairs(std::initializer_list<std::pair<int, int>> pairs)
{
    fillPairs(gTeacherPairsMorningLastTable, gTeacherPairsNotMorningLast, pairs);
}

void StoreTest::setSamePeriodPairs(std::initializer_list<std::pair<int, int>> pairs)
{
    fillPairs(gTeacherPairsSamePeriodTable, gTeacherPairsNotSamePeriod, pairs);
}

// Each row is grade, class, course and joint teacher: { 7, 1, kMaths, 6 } makes teacher 6 the
// joint teacher of 7/1 in Maths.
void StoreTest::setJointTeaching(std::initializer_list<std::array<int, 4>> rows)
{
    gJointTeachingCount = 0;
    for (const auto& row : rows) {
        ++gJointTeachingCount;
        for (int f = 1; f <= 4; ++f)
            gJointTeaching(f, gJointTeachingCount) = row[f - 1];
    }
}

// Writes each rule twice: as a padded name in the rule table, with the number of items in column
// 0, and as a '2' in the codes of each course whose name starts with the item. 数学 in both lists
// turns the course's codes from "00000000" into "00002200", types 5 and 6 being the fifth and
// sixth digits. Marks are only added, on top of the zeros from SetUp.
void StoreTest::setSamePeriodRules(const QStringList& gradeItems, const QStringList& schoolItems)
{
    const auto fill = [](int type, const QStringList& items) {
        gCourseRuleTable(type, 0) = QString::number(items.size());
        for (int i = 0; i < items.size(); ++i) {
            gCourseRuleTable(type, i + 1) = items[i].leftJustified(9, QChar(0x3000));
            for (int c = 0; c <= gCourseCount; ++c)
                if (gCourseNames[c].startsWith(items[i]))
                    gCourseRuleCodes[c][type - 1] = QLatin1Char('2');
        }
    };
    fill(5, gradeItems);
    fill(6, schoolItems);
    schedule::DimensionSessionTables(session);
    for (int c = 0; c <= gCourseCount; ++c)
        session.mLessonsLeft[c] = 10;
}

void StoreTest::place(int grade, int cls, int day, int period, int course, int teacher, int room)
{
    int daysUsed = 0;
    store.Clbbrb(grade, cls, day, period, course, teacher, room, daysUsed, 1);
}

bool StoreTest::keeps(const QString& cell)
{
    return !cell.isEmpty() && !schedule::cells::isDerivedBlock(cell);
}

// Puts a lesson in even where its teacher, joint teacher or room is taken, and records what stood
// there. The class cell comes first, because Clbbyjk chooses the lesson's kind by whether the
// teacher's cell is occupied, and Sjjrbjshib fills that cell.
void StoreTest::force(int grade, int cls, int day, int period, int course, int teacher, int room)
{
    int daysUsed = 0;
    store.Clbbyjk(grade, cls, day, period, course, teacher, room, daysUsed, 1);
    schedule::ConflictRecord record;
    record.grade = grade;
    record.cls = cls;
    record.day = day;
    record.period = period;
    record.course = course;
    record.teacher = teacher;
    record.jointTeacher = schedule::TimetableStore::jointTeacher(grade, cls, course);
    record.room = room;
    schedule::TimetableStore::Kept kept;
    // The old texts are copied before Sjjrbjshib writes. If teacher 1 already has 7/2 in this
    // period, forcing 7/1 on him saves the 7/2 text in the record.
    if (teacher >= 1 && teacher <= kTeachers && keeps(teacherCell(1, day, period, teacher))) {
        kept.teacher = true;
        record.displacedTeacherCell = teacherCell(1, day, period, teacher);
    }
    if (teacher >= 1 && record.jointTeacher >= 1 && keeps(teacherCell(1, day, period, record.jointTeacher))) {
        kept.joint = true;
        record.displacedJointCell = teacherCell(1, day, period, record.jointTeacher);
    }
    // Unlike the teacher cells, a room cell counts as taken with any text at all.
    if (room >= 1 && room <= kRooms && !roomCell(1, day, period, room).isEmpty()) {
        kept.room = true;
        record.displacedRoomCell = roomCell(1, day, period, room);
    }
    store.Sjjrbjshib(teacher, day, period, course, room, grade, cls, 1, kept);
    // A lesson that displaced nothing leaves no conflict record.
    if (kept.teacher || kept.joint || kept.room)
        session.mConflictRecords.push_back(record);
}

// The class cell is decoded first, since its text is the only source here for the course, teacher
// and room to free. With `eraseFirst` true the class cell still holds the lesson while Qrbjshibyjk
// runs; with false both layers are emptied before it. Either way they end empty and the conflict
// record of the cell is dropped.
void StoreTest::remove(int grade, int cls, int day, int period, bool eraseFirst)
{
    int course = 0, teacher = 0, room = 0;
    QString kind;
    DecodeClassCell(grade, cls, day, period, course, teacher, room, kind);
    if (!eraseFirst) {
        classCell(1, day, period, grade, cls).clear();
        classCell(2, day, period, grade, cls).clear();
    }
    store.Qrbjshibyjk(teacher, day, period, course, room, grade, cls, 1);
    classCell(1, day, period, grade, cls).clear();
    classCell(2, day, period, grade, cls).clear();
    schedule::DropConflictRecord(session, grade, cls, day, period);
}

// The rules overlap on purpose of coverage: teacher 4 is in both morning pairs and joint teacher
// of 8/2, teacher 6 is in two same-period pairs and joint teacher of 7/1, and 数学 is in both the
// grade and the school list.
void StoreTest::setRulesThatMeetOften()
{
    setRuleList(1, { 1, 2 });
    setRuleList(2, { 3 });
    setMorningLastPairs({ { 1, 4 }, { 2, 4 } });
    setSamePeriodPairs({ { 2, 5 }, { 5, 6 }, { 3, 6 } });
    setJointTeaching({ { 7, 1, kMaths, 6 }, { 8, 2, kChinese, 4 }, { 7, 3, kComputing, 1 } });
    setSamePeriodRules({ QStringLiteral("数学"), QStringLiteral("语文") }, { QStringLiteral("数学") });
}

} // namespace testkit
