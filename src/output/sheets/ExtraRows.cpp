/*
 * Keeps the three extra rows of class timetables in step between their stored strings and the
 * window state. Loading unpacks a string into period and content and copies both into the state; a
 * later choice changes the state first and then stores both halves together. The flags in Jhjnr
 * are derived from the texts, so they are recomputed whenever a text changes.
 */
#include "output/sheets/ExtraRows.h"

#include "core/Model.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/TableKinds.h"
#include "platform/Errors.h"
#include "platform/VbString.h"

#include <algorithm>

namespace output {

using namespace Module1;

namespace {

const QString kNotAdded = QStringLiteral("不加");

void checkRow(int row)
{
    if (row < 0 || row > 2)
        throw platform::RuntimeError(platform::kSubscriptRange, QStringLiteral("extra row %1").arg(row));
}

// An empty typed text differs from "不加" and therefore counts as used.
void refreshUsed(PrintWindowState& state)
{
    for (int j = 0; j < 3; ++j)
        state.Jhjnr[j] = state.afterPeriodText[j] != kNotAdded ? 1 : 0;
}

bool storeRow(const PrintWindowState& state, int row)
{
    if (!gUserEventsEnabled)
        return false;
    // The period must take exactly two characters, because storedExtraRow splits the string after
    // the second.
    printSetting(formatKind(TimetableKind::Class), 63 + row)
        = platform::Code(state.Jhjjc[row], 2) + state.afterPeriodText[row];
    return true;
}

} // namespace

QStringList extraRowContents(int row)
{
    checkRow(row);
    QStringList list { kNotAdded, QStringLiteral("加早锻炼"), QStringLiteral("加早操"),
        QStringLiteral("加广播操"), QStringLiteral("加课间操"), QStringLiteral("加眼保健操"),
        QStringLiteral("加午休"), QStringLiteral("加午自习"), QStringLiteral("加课外活动") };
    if (row == 1)
        list << QStringLiteral("活动");
    return list;
}

QStringList extraRowPeriods()
{
    QStringList list;
    for (int p = 0; p <= gPeriodsPerDay; ++p)
        list << QString::number(p);
    return list;
}

ExtraRowChoice storedExtraRow(int row)
{
    checkRow(row);
    const QString v = printSetting(formatKind(TimetableKind::Class), 63 + row);
    ExtraRowChoice c;
    // A period outside the list (more than the day has, or a negative one) is taken to its nearest end.
    c.period
        = std::clamp(static_cast<int>(platform::Val(platform::Left(v, 2))), 0, std::max(gPeriodsPerDay, 0));
    const QStringList contents = extraRowContents(row);
    // A bare "0" has no third character to look up, so it is mapped to "不加" here.
    if (v == QLatin1String("0")) {
        c.contentIndex = 0;
    } else {
        // With "04加早操" and a day of at least four periods, the result is period 4 and entry 2.
        // "活动" is entry 9 in row 1 but gives -1 in rows 0 and 2.
        c.contentIndex = static_cast<int>(contents.indexOf(platform::Mid(v, 3)));
    }
    c.content = c.contentIndex >= 0 ? contents.at(c.contentIndex) : platform::Mid(v, 3);
    return c;
}

ExtraRowFrame loadExtraRowFrame(PrintWindowState& state)
{
    ExtraRowFrame frame;
    // Leaving here keeps the window state as it was.
    if (state.item() != PrintItem::Timetables || gInterfaceLevel != 1 || gOutputToExcel != 1)
        return frame;
    frame.visible = true;
    for (int i = 0; i < 3; ++i) {
        frame.rows[i] = storedExtraRow(i);
        state.Jhjjc[i] = frame.rows[i].period;
        state.afterPeriodText[i] = frame.rows[i].content;
    }
    refreshUsed(state);
    frame.enabled = state.kind() == TimetableKind::Class && state.Pl == 0;
    return frame;
}

bool extraRowPeriodChosen(PrintWindowState& state, int row, int period)
{
    checkRow(row);
    state.Jhjjc[row] = period;
    return storeRow(state, row);
}

// The state changes even when false is returned; only the storing depends on user events.
bool extraRowContentChanged(PrintWindowState& state, int row, const QString& content)
{
    checkRow(row);
    state.afterPeriodText[row] = content;
    refreshUsed(state);
    return storeRow(state, row);
}

} // namespace output
