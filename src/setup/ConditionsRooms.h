#pragma once
// The special rooms of the conditions window without widgets: the rooms one command generates (a whole
// building or one room), the checks of names and short names, the building short name proposed while
// typing, the room tables resized and filled from the room grid's rows, and the test for later work
// that refers to room codes.
#include <QString>
#include <QStringList>
#include <vector>

namespace setup {

// What the input controls of page ④ hold for one command.
struct RoomInput {
    bool building = true; // a whole building (name + floor + room number) or one room
    int shortNameLength = 3; // n: the length of every single room's short name
    int firstFloor = 1;
    int lastFloor = 1;
    int firstRoom = 1;
    int lastRoom = 1;
};

struct NewRoom {
    QString name;
    QString shortName;
};

// One row of the room grid: name, short name and capacity as shown.
struct RoomRow {
    QString name;
    QString shortName;
    QString capacity;
};

// A building's room: the building name, the floor in full-width digits padded with "０" to the digits of
// the last floor, the room number in two full-width digits ("实验", 1, 3, 12 -> "实验１１２").
QString buildingRoomName(const QString& building, int floor, int lastFloor, int room);
// Its short name: the building's short name followed by the name from its third character on.
QString buildingRoomShortName(const QString& buildingShortName, const QString& roomName);

// The rooms one command adds, in order: building input floor by floor and, within a floor, by room
// number; single-room input the one room with the names as given.
std::vector<NewRoom> roomsOfCommand(const QString& name, const QString& shortName, const RoomInput& in);

// The refusal of a (full-width) name for the command, or "" when it may be used. roomNames are the
// names of the rooms in the grid. Building input refuses a name that is not 2 characters or that would
// generate a room name in use; single-room input a name outside n..6 characters or in use.
QString roomNameRefusal(const QString& name, const RoomInput& in, const QStringList& roomNames);
// The same for a short name: a building's is 1 character and refused when an earlier building with that
// short name generated a room; a single room's is n characters and refused when in use.
QString roomShortNameRefusal(const QString& shortName, const RoomInput& in, const QStringList& roomNames,
    const QStringList& roomShortNames);

// While a building name is typed: the building short name proposed for a name of two characters, its
// first character unless a room's whole name is that character, then its last unless that is a room's
// whole name too; current when neither can be taken.
QString proposedBuildingShortName(const QString& name, const QStringList& roomNames, const QString& current);

// The capacity a capacity text stands for: its number taken to the nearest whole number, 0 for a text
// that is no number or a negative one.
int roomCapacityValue(const QString& text);

// The short names of pasted rooms, one per name, each at most `length` characters: the name itself when it
// is no longer; else its first `length` characters, or when an earlier room holds those its first
// length - 1 characters and its last, or its last `length` characters; the first `length` characters when
// all three are held.
QStringList pastedRoomShortNames(const QStringList& names, int length);

// True while later work refers to room codes: a class-data file, a timetable file or a unified lesson.
// Inserting, deleting and clearing rooms would then make those codes name other rooms.
bool roomLaterWorkExists();

// The room tables from the grid's rows (rows[i] is room i + 1); gRoomCount rows are read. The name and
// short-name widths are only raised. Nothing happens while gRoomCount is 0.
void roomRowsIntoTables(const std::vector<RoomRow>& rows);

inline const QString kRoomCountLimitMessage = QStringLiteral("全校教室数不能超过999！请减少全校教室数！");
inline const QString kRoomInsertRefusal = QStringLiteral(
    "您已经进行了后面的工作，为了避免教室代码混乱，现在不能在全校教室表格中插入教室，可以添加。");
inline const QString kRoomDeleteRefusal
    = QStringLiteral("　　您已经进行了后面的工作，为了避免教室代码混乱，现在不能在全校教室表格中删除教室，无"
                     "用的教室放在这里不碍事。");
inline const QString kRoomPasteRefusal
    = QStringLiteral("　　您已经进行了后面的工作，为了避免教室代码混乱，现在不能用粘贴的教室替换全校专用教室"
                     "，可以用“添加”逐个添加教室。");
inline const QString kRoomClearRefusal = QStringLiteral(
    "　　您已经进行了后面的工作，为了避免教室代码混乱，现在不能清除全校专用教室，可以修改或添加。");

} // namespace setup
