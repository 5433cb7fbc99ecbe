// Special rooms and bell times without widgets: building rooms, the name and short-name checks, the
// proposed building short name, the room tables from grid rows, the later-work test, and the bell time
// checks, end times and clock conversion.
#include "support/TestEnv.h"

#include "core/Model.h"
#include "core/ModelShape.h"
#include "setup/ConditionsBells.h"
#include "setup/ConditionsRooms.h"

using namespace Module1;
using namespace Qt::StringLiterals;

namespace {

// The room and bell functions take plain values and return their result or a refusal text, where
// an empty text means accepted. Most tests are therefore tables of cases, and only the grid rows
// and the later-work test touch the global model. The two helpers build the input for the two ways
// of entering rooms.
class ConditionsRoomsTest : public testkit::ModelTest {
protected:
    // Both ranges include their ends: floors f1 to f2, and rooms r1 to r2 on each of those floors.
    static setup::RoomInput building(int f1, int f2, int r1, int r2)
    {
        setup::RoomInput in;
        in.building = true;
        in.firstFloor = f1;
        in.lastFloor = f2;
        in.firstRoom = r1;
        in.lastRoom = r2;
        return in;
    }
    // A room entered by itself. The number is the length chosen for short names, which also sets
    // the least length of the full name.
    static setup::RoomInput single(int n)
    {
        setup::RoomInput in;
        in.building = false;
        in.shortNameLength = n;
        return in;
    }
};

// Three floors of 12 rooms give 36, with floor f and room r at index (f - 1) * 12 + r - 1, so
// index 35 is floor 3, room 12. The digits are full-width. With 12 floors the floor number takes
// two digits as well, which keeps all names of a building equally long.
TEST_F(ConditionsRoomsTest, BuildingRoomsRunFloorByFloorWithPaddedNumbers)
{
    const auto rooms = setup::roomsOfCommand(u"实验"_s, u"实"_s, building(1, 3, 1, 12));
    ASSERT_EQ(rooms.size(), 36u);
    EXPECT_EQ(rooms[0].name, u"实验１０１"_s);
    EXPECT_EQ(rooms[0].shortName, u"实１０１"_s);
    EXPECT_EQ(rooms[11].name, u"实验１１２"_s);
    EXPECT_EQ(rooms[12].name, u"实验２０１"_s);
    EXPECT_EQ(rooms[35].name, u"实验３１２"_s);
    EXPECT_EQ(rooms[35].shortName, u"实３１２"_s);

    const auto tall = setup::roomsOfCommand(u"实验"_s, u"实"_s, building(1, 12, 1, 12));
    ASSERT_EQ(tall.size(), 144u);
    EXPECT_EQ(tall[0].name, u"实验０１０１"_s) << "the floor takes the digits of the last floor";
    EXPECT_EQ(tall[143].name, u"实验１２１２"_s);
    EXPECT_EQ(tall[143].shortName, u"实１２１２"_s);

    const auto one = setup::roomsOfCommand(u"音乐室"_s, u"音乐室"_s, single(3));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].name, u"音乐室"_s);
}

TEST_F(ConditionsRoomsTest, NameChecksByInputMode)
{
    const QStringList names { u"实验１０１"_s, u"实验１０２"_s, u"音乐室"_s };
    const QStringList shortNames { u"实１０１"_s, u"实１０２"_s, u"音乐室"_s };
    const QString buildingLength = u"　　输入的教学楼名称必须是2个字，请重新输入！"_s;
    const QString buildingInUse = u"该教学楼名称已用，请重新输入！"_s;
    // A building name must have two characters, and it is in use only if one of the rooms it would
    // create exists: rooms 2 to 3 meet 实验１０２, rooms 3 to 4 meet nothing. A single room's name
    // needs at least the short name length and at most six characters, so 琴 passes with length 1
    // but 音 fails with length 3.
    const struct {
        QString name;
        setup::RoomInput in;
        QString refusal;
    } cases[] = {
        { u"实"_s, building(1, 1, 1, 2), buildingLength },
        { u"实验楼"_s, building(1, 1, 1, 2), buildingLength },
        // Floor 1 rooms 1-2 exist; rooms 3-4 of the same building do not.
        { u"实验"_s, building(1, 1, 2, 3), buildingInUse },
        { u"实验"_s, building(1, 1, 3, 4), QString() },
        { u"实验"_s, building(2, 2, 1, 2), QString() },
        { u"音"_s, single(3), u"　　输入的教室名称的字数必须是3~6，如果不足，用空格补足。请重新输入！"_s },
        { u"音乐"_s, single(3), u"　　输入的教室名称的字数必须是3~6，如果不足，用空格补足。请重新输入！"_s },
        { u"美术教室一二三"_s, single(3),
            u"　　输入的教室名称的字数必须是3~6，如果不足，用空格补足。请重新输入！"_s },
        { u"美术室"_s, single(3), QString() },
        { u"音乐室"_s, single(3), u"该教室名称已用，请重新输入！"_s },
        { u"琴"_s, single(1), QString() },
    };
    for (const auto& c : cases)
        EXPECT_EQ(setup::roomNameRefusal(c.name, c.in, names), c.refusal) << c.name.toStdString();

    // Short names must have exactly the required length: one character for a building, the chosen
    // number for a single room. A building's short name is checked more strictly than its name,
    // since the rooms of both buildings would start with the same character.
    const struct {
        QString shortName;
        setup::RoomInput in;
        QString refusal;
    } shortCases[] = {
        { u"实验"_s, building(1, 1, 1, 2), u"　　输入的教学楼简称必须是1个字，请重新输入！"_s },
        // An earlier building with short name 实 generated rooms: refused whatever the floors.
        { u"实"_s, building(5, 6, 1, 2), u"该教学楼简称已用，请重新输入！"_s },
        { u"验"_s, building(1, 1, 1, 2), QString() },
        { u"美术"_s, single(3), u"　　输入的教室简称必须是3个字，请重新输入！"_s },
        { u"美术教室"_s, single(3), u"　　输入的教室简称必须是3个字，请重新输入！"_s },
        { u"美术室"_s, single(3), QString() },
        { u"音乐室"_s, single(3), u"该教室简称已用，请重新输入！"_s },
        { u"琴"_s, single(1), QString() },
    };
    for (const auto& c : shortCases)
        EXPECT_EQ(setup::roomShortNameRefusal(c.shortName, c.in, names, shortNames), c.refusal)
            << c.shortName.toStdString();
}

// Tries the first character of the building name, then the second, and otherwise returns the text
// passed as third argument. A name of one character goes straight to that text, even when nothing
// is in use.
TEST_F(ConditionsRoomsTest, ProposedBuildingShortNameAvoidsWholeRoomNames)
{
    EXPECT_EQ(setup::proposedBuildingShortName(u"实验"_s, {}, QString()), u"实"_s);
    EXPECT_EQ(setup::proposedBuildingShortName(u"实验"_s, { u"实"_s }, QString()), u"验"_s);
    EXPECT_EQ(setup::proposedBuildingShortName(u"实验"_s, { u"验"_s, u"实"_s }, u"乙"_s), u"乙"_s);
    EXPECT_EQ(setup::proposedBuildingShortName(u"实"_s, {}, u"乙"_s), u"乙"_s);
}

TEST_F(ConditionsRoomsTest, PastedRoomsGetDistinctShortNamesOfTheChosenLength)
{
    // Three forms are tried in turn. For 甲乙乙 the first two characters, 甲乙, are held, the first
    // with the last gives 甲乙 again, and the last two give 乙乙. For 甲乙甲乙 all three forms are 甲乙, so
    // it ends up sharing that short name.
    const struct {
        QStringList names;
        int length;
        QStringList shortNames;
    } cases[] = {
        { { u"物理实验室"_s, u"化学实验室"_s }, 2, { u"物理"_s, u"化学"_s } },
        // A short name an earlier room holds gives way to the first and last, then to the last characters.
        { { u"微机室１"_s, u"微机室２"_s, u"微机室３"_s }, 3, { u"微机室"_s, u"微机２"_s, u"微机３"_s } },
        { { u"琴房一"_s, u"琴房二"_s, u"东琴房二"_s }, 2, { u"琴房"_s, u"琴二"_s, u"东琴"_s } },
        // A name no longer than the length is its own short name; one held three ways keeps its first.
        { { u"操场"_s, u"甲乙甲"_s, u"甲乙乙"_s, u"甲乙甲乙"_s }, 2,
            { u"操场"_s, u"甲乙"_s, u"乙乙"_s, u"甲乙"_s } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(setup::pastedRoomShortNames(c.names, c.length), c.shortNames)
            << c.names.join(',').toStdString();
}

TEST_F(ConditionsRoomsTest, GridRowsIntoTablesWithCapacitiesAndWidths)
{
    // The counts must be set before ShapeModelToCounts, which sizes the room tables from them.
    // Rows written into tables that are not yet shaped would have no place.
    gRoomCount = 3;
    gRoomNameWidth = 6;
    gRoomShortNameWidth = 0;
    ShapeModelToCounts();
    EXPECT_EQ(gRoomTimetable.ubound(4), 5) << "rooms 0..count + 2";
    EXPECT_EQ(gRoomLessonCount.ubound(), 3);
    // Each row is name, short name and capacity as text, and row 1 goes to room 1. Here 12.6 is
    // rounded to 13. The longest name has five characters, so the name width stays at 6, while the
    // short name width rises from 0 to the four characters of 实１０１.
    setup::roomRowsIntoTables({ { u"实验１０１"_s, u"实１０１"_s, u"48"_s }, { u"琴房"_s, u"琴"_s, u"abc"_s },
        { u"操场"_s, QString(), u"12.6"_s } });
    EXPECT_EQ(gRoomNames[1], u"实验１０１"_s);
    EXPECT_EQ(gRoomCapacity[1], 48);
    EXPECT_EQ(gRoomCapacity[2], 0) << "a capacity that is no number counts 0";
    EXPECT_EQ(gRoomCapacity[3], 13);
    EXPECT_EQ(gRoomNameWidth, 6) << "widths are only raised";
    EXPECT_EQ(gRoomShortNameWidth, 4);
}

// Each of the three signs is tried by itself, with the others absent: the lesson count is set back
// to 0 before the files, and each file is removed before the next. An empty file is enough, since
// its existence is what counts.
TEST_F(ConditionsRoomsTest, LaterWorkIsClassDataTimetableOrUnifiedLessons)
{
    QTemporaryDir dir;
    gClassDataPath = dir.filePath(u"s_Bjsz.txt"_s);
    gTimetablePath = dir.filePath(u"s_Kb.txt"_s);
    EXPECT_FALSE(setup::roomLaterWorkExists());
    gUnifiedLessonCount = 1;
    EXPECT_TRUE(setup::roomLaterWorkExists());
    gUnifiedLessonCount = 0;
    for (const QString& path : { gClassDataPath, gTimetablePath }) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        EXPECT_TRUE(setup::roomLaterWorkExists()) << path.toStdString();
        QFile::remove(path);
    }
    gTeacherBlockCount = 3;
    EXPECT_FALSE(setup::roomLaterWorkExists()) << "do-not-schedule entries name no rooms";
}

TEST_F(ConditionsRoomsTest, BellTimesAreCompletedAndChecked)
{
    const QString length = u"时间必需是5个字符！请重新输入！"_s;
    const QString colon = u"时间的第3个字符必需是冒号，其他字符不能是冒号！请重新输入！"_s;
    // An hour alone gets :00, a missing leading zero is added, and full-width digits, the
    // full-width colon and the semicolon are turned into their plain forms. Length, colons and
    // characters are checked next, the ranges last, and only range refusals set the warning flag.
    // 13:20 in the morning is refused for the morning on the 24-hour clock, but for the 12-hour
    // limit otherwise.
    const struct {
        QString typed;
        bool dayClock;
        bool morning;
        QString time;
        QString refusal;
        bool warning;
    } cases[] = {
        { u"8"_s, false, true, u"08:00"_s, {}, false },
        { u"11"_s, false, true, u"11:00"_s, {}, false },
        { u"8:15"_s, false, true, u"08:15"_s, {}, false },
        { u"8：15"_s, false, true, u"08:15"_s, {}, false },
        { u"8;15"_s, false, true, u"08:15"_s, {}, false },
        { u"8.15"_s, false, true, {}, colon, false },
        { u"12345"_s, false, false, {}, colon, false },
        { u"08:1:"_s, false, false, {}, colon, false },
        { u"123"_s, false, false, {}, length, false },
        { QString(), false, false, {}, length, false },
        { u"0a:15"_s, false, false, {}, u"“a”是不合法字符！请重新输入，只能输入半角阿拉伯数字或冒号！"_s,
            false },
        { u"０8:15"_s, false, true, u"08:15"_s, {}, false },
        { u"13:00"_s, false, false, {}, u"12小时制的“时”不能超过12！请重新输入！"_s, true },
        { u"24:30"_s, true, false, u"24:30"_s, {}, false },
        { u"25:00"_s, true, false, {}, u"24小时制的“时”不能超过24！请重新输入！"_s, true },
        { u"10:60"_s, false, false, {}, u"“分”不能超过59！请重新输入！"_s, true },
        { u"10:60"_s, true, false, {}, u"“分”不能超过59！请重新输入！"_s, true },
        { u"13:20"_s, true, true, {}, u"上午的“时”不能大于12！"_s, true },
        { u"13:20"_s, false, true, {}, u"12小时制的“时”不能超过12！请重新输入！"_s, true },
    };
    for (const auto& c : cases) {
        // A refused entry has an empty time, so a caller cannot take over a half-corrected one.
        const setup::BellEntry e = setup::checkedBellTime(c.typed, c.dayClock, c.morning);
        EXPECT_EQ(e.time, c.time) << c.typed.toStdString();
        EXPECT_EQ(e.refusal, c.refusal) << c.typed.toStdString();
        EXPECT_EQ(e.warning, c.warning) << c.typed.toStdString();
    }
}

TEST_F(ConditionsRoomsTest, BellEndTimesAndClockConversion)
{
    EXPECT_EQ(setup::bellEndTime(u"08:00"_s, 45), u"08:45"_s);
    EXPECT_EQ(setup::bellEndTime(u"08:30"_s, 45), u"09:15"_s);
    EXPECT_EQ(setup::bellEndTime(u"11:50"_s, 45), u"12:35"_s);
    EXPECT_EQ(setup::bellEndTime(u"08:00"_s, 90), u"09:30"_s);
    // 50 + 150 minutes are 200, that is three hours and 20 minutes, so 8 becomes 11. Carrying a
    // single hour would be wrong for long lessons like this one.
    EXPECT_EQ(setup::bellEndTime(u"08:50"_s, 150), u"11:20"_s) << "every full hour carries";

    // Going to the 24-hour clock adds 12 to hours below 12, so 11:05 becomes 23:05. Going back
    // takes 12 from hours above 12, so 24:30 becomes 12:30. Hour 12 stays in both directions, a
    // time already in the wanted clock is unchanged, and so is text that is no time.
    const struct {
        QString time;
        bool dayClock;
        QString shown;
    } cases[] = {
        { u"02:30"_s, true, u"14:30"_s },
        { u"12:40"_s, true, u"12:40"_s },
        { u"11:05"_s, true, u"23:05"_s },
        { u"14:30"_s, true, u"14:30"_s },
        { u"14:30"_s, false, u"02:30"_s },
        { u"12:40"_s, false, u"12:40"_s },
        { u"24:30"_s, false, u"12:30"_s },
        { u"02:30"_s, false, u"02:30"_s },
        { u"备注"_s, true, u"备注"_s },
    };
    for (const auto& c : cases)
        EXPECT_EQ(setup::bellTimeInClock(c.time, c.dayClock), c.shown) << c.time.toStdString() << c.dayClock;
}

} // namespace
