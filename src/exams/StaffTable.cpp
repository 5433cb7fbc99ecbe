/*
 * Edits the staff table in the shared InvigilationState, where row 0 holds the column titles and
 * the rows below hold entries. The current cell, mStaffRow and mStaffColumn, decides where an
 * entry is placed or deleted and which title is renamed. Placing and deleting both recount the
 * rows in use and set mUnconfirmed, which makes FrmJkb ask before closing and skip its save on
 * unload.
 */
#include "exams/StaffTable.h"
#include "exams/Index.h"

#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"

using namespace Module1;

namespace exams {

namespace {

// Grows the table when the row does not exist yet, so a reference taken earlier may dangle after
// another call. Callers check the column.
QString& staffCell(InvigilationState& s, int row, int column)
{
    if (row >= static_cast<int>(s.MSFG1.size()))
        s.MSFG1.resize(at(row) + 1);
    return s.MSFG1[at(row)][at(column)];
}

// The title counts as well as the position: once the last column is renamed, it takes teacher
// names like the others.
bool roomRangeCell(const InvigilationState& s, int column)
{
    return column == kStaffColumns - 1 && s.mStaffColumnTitles[at(column)] == QStringLiteral("负责考场");
}

void setNeeded(InvigilationState& s, int tableRow, const QString& text)
{
    if (tableRow > 0 && tableRow < static_cast<int>(s.MSFGJs.size()))
        s.MSFGJs[at(tableRow)].needed = text;
}

} // namespace

// The rows in use run to the last row with an entry: the confirmation and the save keep rows 1 to this
// count, so an emptied row between entries must not cut off the rows below it.
int countStaffRows(const InvigilationState& s)
{
    // Entries in rows 1 and 4 alone give 4; an empty table gives 0.
    int rows = 0;
    for (int r = 1; r <= kStaffRows && r < static_cast<int>(s.MSFG1.size()); ++r)
        for (const QString& text : s.MSFG1[at(r)])
            if (!text.isEmpty()) {
                rows = r;
                break;
            }
    return rows;
}

bool placeStaffEntry(InvigilationState& s, bool staffOffDuty)
{
    const int row = s.mStaffRow, column = s.mStaffColumn;
    if (row < 1 || row > kStaffRows || column < 0 || column >= kStaffColumns)
        return false;
    if (roomRangeCell(s, column)) {
        staffCell(s, row, column) = s.CmbQskch + QLatin1Char('~') + s.CmbZzkch;
        // Both bounds are read before the boxes change. The next range has the same span: 5 and 8
        // write "5~8", then offer 9 and 12.
        const int first = platform::ValInt(s.CmbQskch), last = platform::ValInt(s.CmbZzkch);
        s.CmbQskch = QString::number(last + 1);
        s.CmbZzkch = QString::number(last + 1 + (last - first));
    } else {
        const int index = s.teacherIndexAt(s.mTeacherCurrentRow);
        const QString name
            = index >= 1 && index < static_cast<int>(s.MSFGJs.size()) ? s.MSFGJs[at(index)].name : QString();
        if (name.isEmpty()) {
            ShowInfo(QStringLiteral("请从监考教师1或2框内选择教师！"));
            return false;
        }
        QString& cell = staffCell(s, row, column);
        // A copy, because the cell is overwritten next and the replaced name is needed below.
        const QString before = cell;
        cell = name;
        if (staffOffDuty) {
            for (int r = 1; r < static_cast<int>(s.MSFGJs.size()); ++r)
                if (s.MSFGJs[at(r)].name == name) {
                    setNeeded(s, r, QStringLiteral("*0"));
                    break;
                }
            // The replaced teacher goes from "*0" to an unlocked "0", found through his code.
            // Placing the same name again must not undo the lock just set.
            if (!before.isEmpty() && before != name)
                for (int t = 1; t < static_cast<int>(s.mTeacherGridNames.size()); ++t)
                    if (s.mTeacherGridNames[at(t)] == before)
                        for (int r = 1; r < static_cast<int>(s.MSFGJs.size()); ++r)
                            if (s.MSFGJs[at(r)].code == t)
                                setNeeded(s, r, QStringLiteral("0"));
        }
    }
    s.gStaffRowCount = countStaffRows(s);
    if (row < kStaffRows)
        s.mStaffRow = row + 1;
    s.mUnconfirmed = 1;
    return true;
}

void deleteStaffEntry(InvigilationState& s)
{
    s.ChkSx = s.ChkJx = 0;
    if (s.mStaffRow >= 1 && s.mStaffRow <= kStaffRows && s.mStaffColumn >= 0
        && s.mStaffColumn < kStaffColumns)
        staffCell(s, s.mStaffRow, s.mStaffColumn).clear();
    s.gStaffRowCount = countStaffRows(s);
    s.mUnconfirmed = 1;
}

bool clearStaffTable(InvigilationState& s)
{
    if (!AskYesNo(QStringLiteral("需要清除整个工作人员表吗？")))
        return false;
    // This wipes row 0 too, so the titles are restored from mStaffColumnTitles.
    s.MSFG1.assign(1 + kStaffRows, {});
    s.MSFG1[0] = s.mStaffColumnTitles;
    return true;
}

void renameStaffTitle(InvigilationState& s, const QString& title)
{
    if (s.mStaffColumn < 0 || s.mStaffColumn >= kStaffColumns)
        return;
    s.mStaffColumnTitles[at(s.mStaffColumn)] = title;
    s.MSFG1[0] = s.mStaffColumnTitles;
}

} // namespace exams
