/*
 * Computes the room names and short names one command adds, judges whether they may be used, and
 * copies the grid's rows into the model's room tables. The name check builds the same rooms as
 * roomsOfCommand, so the names tested are the names that would be added. The refusals return an
 * empty text for a usable name and leave it to the caller to add nothing otherwise. Only
 * roomRowsIntoTables writes model state, and it depends on gRoomCount having been set first.
 */
#include "setup/ConditionsRooms.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "core/ModelShape.h"
#include "platform/VbString.h"

#include <QFile>
#include <algorithm>
#include <cmath>

using namespace Module1;

namespace setup {

QString buildingRoomName(const QString& building, int floor, int lastFloor, int room)
{
    // The last floor sets the width for all floors: with lastFloor 12, floor 3 becomes "０３", so
    // the names of one building line up and floor 1 room 12 cannot read like floor 11 room 2.
    const int floorDigits = int(NumberText(lastFloor).size());
    return building + FullWidthNumberZeroPadded(floorDigits, floor) + FullWidthNumberZeroPadded(2, room);
}

QString buildingRoomShortName(const QString& buildingShortName, const QString& roomName)
{
    // Dropping exactly two characters relies on building names of two characters, which
    // roomNameRefusal enforces: "实" and "实验１１２" give "实１１２".
    return buildingShortName + roomName.mid(2);
}

std::vector<NewRoom> roomsOfCommand(const QString& name, const QString& shortName, const RoomInput& in)
{
    if (!in.building)
        return { NewRoom { name, shortName } };
    std::vector<NewRoom> out;
    // A last floor or room below the first yields an empty list, not an error.
    for (int f = in.firstFloor; f <= in.lastFloor; ++f)
        for (int r = in.firstRoom; r <= in.lastRoom; ++r) {
            const QString roomName = buildingRoomName(name, f, in.lastFloor, r);
            out.push_back({ roomName, buildingRoomShortName(shortName, roomName) });
        }
    return out;
}

QString roomNameRefusal(const QString& name, const RoomInput& in, const QStringList& roomNames)
{
    const QString what = in.building ? QStringLiteral("教学楼") : QStringLiteral("教室");
    const int n = int(name.size());
    if (in.building ? n != 2 : (n < in.shortNameLength || n > 6)) {
        if (in.building)
            return QStringLiteral("　　输入的教学楼名称必须是2个字，请重新输入！");
        return QStringLiteral("　　输入的教室名称的字数必须是") + NumberText(in.shortNameLength)
            + QStringLiteral("~6，如果不足，用空格补足。请重新输入！");
    }
    const QString inUse = QStringLiteral("该") + what + QStringLiteral("名称已用，请重新输入！");
    if (!in.building)
        return roomNames.contains(name) ? inUse : QString();
    // Only the generated names are compared here, so the short name passed in is a mere filler.
    for (const NewRoom& room : roomsOfCommand(name, QStringLiteral("＿"), in))
        if (roomNames.contains(room.name))
            return inUse;
    return {};
}

QString roomShortNameRefusal(const QString& shortName, const RoomInput& in, const QStringList& roomNames,
    const QStringList& roomShortNames)
{
    const int length = in.building ? 1 : in.shortNameLength;
    if (shortName.size() != length) {
        if (in.building)
            return QStringLiteral("　　输入的教学楼简称必须是1个字，请重新输入！");
        return QStringLiteral("　　输入的教室简称必须是") + NumberText(length)
            + QStringLiteral("个字，请重新输入！");
    }
    const QString what = in.building ? QStringLiteral("教学楼") : QStringLiteral("教室");
    const QString inUse = QStringLiteral("该") + what + QStringLiteral("简称已用，请重新输入！");
    if (!in.building)
        return roomShortNames.contains(shortName) ? inUse : QString();
    // A room that a building with this short name generated: its short name is the building's short
    // name followed by the room's name from the third character on.
    const qsizetype count = std::min(roomNames.size(), roomShortNames.size());
    // Rooms without a name are skipped, since their remainder is empty and a short name equal to
    // the building's would match by accident.
    for (qsizetype i = 0; i < count; ++i)
        if (!roomNames[i].isEmpty() && roomShortNames[i] == shortName + roomNames[i].mid(2))
            return inUse;
    return {};
}

QString proposedBuildingShortName(const QString& name, const QStringList& roomNames, const QString& current)
{
    if (name.size() != 2)
        return current;
    if (!roomNames.contains(name.left(1)))
        return name.left(1);
    if (!roomNames.contains(name.right(1)))
        return name.right(1);
    return current;
}

int roomCapacityValue(const QString& text)
{
    const double v = platform::Val(text);
    // Written as a negation so that a value that compares false with everything also gives 0.
    if (!(v > 0))
        return 0;
    // The cap keeps a huge number below 2147483647, the limit of a 32-bit int, before the
    // conversion.
    return platform::CInt(std::min(v, 2.0e9));
}

bool roomLaterWorkExists()
{
    return (!gClassDataPath.isEmpty() && QFile::exists(gClassDataPath))
        || (!gTimetablePath.isEmpty() && QFile::exists(gTimetablePath)) || gUnifiedLessonCount > 0;
}

void roomRowsIntoTables(const std::vector<RoomRow>& rows)
{
    if (gRoomCount <= 0)
        return;
    ShapeModelToCounts();
    for (int i = 1; i <= gRoomCount; ++i) {
        // Rows count from 0 and rooms from 1. With 5 rooms and 3 rows, rooms 4 and 5 are blanked
        // and get capacity 0.
        const RoomRow row = size_t(i) <= rows.size() ? rows[size_t(i - 1)] : RoomRow {};
        gRoomNames[i] = row.name;
        gRoomShortNames[i] = row.shortName;
        gRoomCapacity[i] = roomCapacityValue(row.capacity);
        gRoomNameWidth = std::max(gRoomNameWidth, int(row.name.size()));
        gRoomShortNameWidth = std::max(gRoomShortNameWidth, int(row.shortName.size()));
    }
}

QStringList pastedRoomShortNames(const QStringList& names, int length)
{
    QStringList out;
    // At least 1, because left(n - 1) with a negative count would return the whole name.
    const int n = std::max(length, 1);
    for (const QString& name : names) {
        QString chosen = name.left(n);
        if (name.size() > n) {
            // For n = 3, "物理实验室" offers "物理实", "物理室" and "实验室" in that order. Names no longer than
            // n skip this search, so equal short ones stay equal.
            const QStringList candidates { name.left(n), name.left(n - 1) + name.right(1), name.right(n) };
            const auto free = std::find_if(
                candidates.begin(), candidates.end(), [&out](const QString& c) { return !out.contains(c); });
            if (free != candidates.end())
                chosen = *free;
        }
        out << chosen;
    }
    return out;
}

} // namespace setup
