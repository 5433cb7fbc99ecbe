/*
 * Turns what the window's lists, options and boxes show into stored format fields and into the two
 * table counts of the view. The two number-list clicks share one routine and take the chosen
 * number as it stands. Jsmyps and Jsmpzs work the counts out again from the item, the kind and the
 * worksheet distribution, so they may put 1 where a click put a larger number. Both paths write
 * the same two fields of PrintViewState, and the last one run decides.
 */
#include "output/state/PrintOptions.h"

#include "core/Model.h"
#include "output/state/PrintFormatSettings.h"
#include "platform/VbString.h"

namespace output {

namespace {

// Entries run from 1 without gaps, so the entry at index i shows i + 1; a last below 1 gives an
// empty list.
QStringList numberEntries(int last)
{
    QStringList entries;
    for (int i = 1; i <= last; ++i)
        entries << QString::number(i);
    return entries;
}

// The number a list shows: the value at the start of its text, at least 1.
int chosenNumber(const ComboSnapshot& list)
{
    const int n = platform::ValInt(list.text);
    // The floor keeps both table counts from becoming zero or negative.
    return n < 1 ? 1 : n;
}

// The range test relies on Class to Room being neighbouring kinds: a kind inserted between them
// would count as well.
bool timetableWithRows(const PrintWindowState& state)
{
    return state.item() == PrintItem::Timetables
        && ((state.kind() >= TimetableKind::Class && state.kind() <= TimetableKind::Room)
            || state.kind() == TimetableKind::Blank);
}

// Blank timetables are left out here, so they keep the list's number on worksheets too.
bool oneTablePerSheet(const PrintWindowState& state)
{
    return state.item() == PrintItem::Timetables && state.kind() >= TimetableKind::Class
        && state.kind() <= TimetableKind::Room && Module1::gOutputToExcel == 1 && state.CmbKbfbfs > 0;
}

} // namespace

QStringList tablesPerRowEntries()
{
    return numberEntries(7);
}
QStringList rowsPerPageEntries()
{
    return numberEntries(14);
}

namespace {

// The common part of the two number lists' clicks: the list index stored in its field, the print button
// disabled, the chosen number kept, the centring box ticked and captioned for spacing on worksheets with
// more than one table.
void numberListClicked(PrintWindowState& state, PrintWindow& window, const ComboSnapshot& list, int field,
    int& number, CheckSnapshot& box, const QString& spacing, const QString& centring)
{
    // With events off the count also stays as it was, until Jsmyps or Jsmpzs derives it.
    if (!Module1::gUserEventsEnabled)
        return;
    // The index is stored, not the number: entry "3" stores 2 while the count becomes 3. A kind
    // out of range raises error 9 here, before the button, count or box changes.
    printSetting(state.HXmkb(), field) = QString::number(list.index);
    window.enableToolbarButton(2, false);
    // This must precede the caption, which reads the new number: on worksheets 3 gives the spacing
    // text, 1 the centring text.
    number = chosenNumber(list);
    box.enabled = true;
    box.value = 1;
    box.caption = Module1::gOutputToExcel == 1 && number > 1 ? spacing : centring;
}

} // namespace

void CmbMyps_Click(PrintWindowState& state, PrintViewState& view, PrintWindow& window)
{
    numberListClicked(state, window, state.CmbMyps, 24, view.mRowsPerPage, state.ChkZdjz[1],
        QStringLiteral("竖直自动间距"), QStringLiteral("竖直自动居中"));
}

void CmbMpzs_Click(PrintWindowState& state, PrintViewState& view, PrintWindow& window)
{
    numberListClicked(state, window, state.CmbMpzs, 23, view.mTablesPerRow, state.ChkZdjz[0],
        QStringLiteral("水平自动间距"), QStringLiteral("水平自动居中"));
}

void OptPl_Click(PrintWindowState& state, PrintViewState& view)
{
    // Unlike the number lists, this runs even while user events are disabled. Jsmpzs reads
    // state.Pl, not the stored field.
    printSetting(state.HXmkb(), 17) = QString::number(state.Pl);
    Jsmpzs(state, view);
}

// The pointer leads into the caller's snapshot, so writing through it changes the state, and it is
// valid only as long as that state lives.
CheckSnapshot* checkBox(PrintWindowState& s, const QString& control)
{
    const std::pair<const char*, CheckSnapshot*> boxes[] = {
        { "ChkQt", &s.ChkQt },
        { "ChkWb(0)", &s.ChkWb[0] },
        { "ChkWb(1)", &s.ChkWb[1] },
        { "ChkWb(2)", &s.ChkWb[2] },
        { "ChkQz", &s.ChkQz },
        { "ChkQbjs", &s.ChkQbjs },
        { "ChkQbjshi", &s.ChkQbjshi },
        { "ChkQbkc", &s.ChkQbkc },
        { "ChkBzr", &s.ChkBzr },
        { "ChkHwkkb", &s.ChkHwkkb },
        { "Chkddkbj", &s.Chkddkbj },
        { "Chkddkjs", &s.Chkddkjs },
        { "Chkddkjshi", &s.Chkddkjshi },
        { "ChkBnfbj", &s.ChkBnfbj },
        { "ChkBnfkc", &s.ChkBnfkc },
        { "ChkBnfjs", &s.ChkBnfjs },
        { "ChkBnfjshi", &s.ChkBnfjshi },
        { "ChkTh", &s.ChkTh },
        { "ChkBwfjs", &s.ChkBwfjs },
        { "ChkBwfjshi", &s.ChkBwfjshi },
        { "ChkBwftyk", &s.ChkBwftyk },
        { "ChkFjsjshidm", &s.ChkFjsjshidm },
        { "ChkBwzfbfjs", &s.ChkBwzfbfjs },
        { "ChkBhjm", &s.ChkBhjm },
        { "ChkLpkhb", &s.ChkLpkhb },
        { "ChkSclzxmkg", &s.ChkSclzxmkg },
        { "ChkGtykjstj", &s.ChkGtykjstj },
        { "ChkGjyktstj", &s.ChkGjyktstj },
        { "ChkJkhfs(0)", &s.ChkJkhfs[0] },
        { "ChkJkhfs(1)", &s.ChkJkhfs[1] },
        { "ChkJkhfs(2)", &s.ChkJkhfs[2] },
        { "ChkFzxsj", &s.ChkFzxsj },
        { "ChkFqyrq", &s.ChkFqyrq },
        { "ChkZdabksx", &s.ChkZdabksx },
        { "ChkZhlsdktz", &s.ChkZhlsdktz },
        { "ChkZhzj(0)", &s.ChkZhzj[0] },
        { "ChkZhzj(1)", &s.ChkZhzj[1] },
        { "ChkJbt", &s.ChkJbt },
        { "ChkBty1g(0)", &s.ChkBty1g[0] },
        { "ChkBty1g(1)", &s.ChkBty1g[1] },
        { "ChkZdjz(0)", &s.ChkZdjz[0] },
        { "ChkZdjz(1)", &s.ChkZdjz[1] },
        { "ChkTsth", &s.ChkTsth },
        { "ChkGs", &s.ChkGs },
    };
    // The whole name must match, case included: "ChkWb" without its index finds nothing.
    for (const auto& [name, box] : boxes)
        if (control == QLatin1String(name))
            return box;
    return nullptr;
}

void Jsmyps(const PrintWindowState& state, PrintViewState& view)
{
    if (timetableWithRows(state) && !oneTablePerSheet(state))
        view.mRowsPerPage = chosenNumber(state.CmbMyps);
    else
        view.mRowsPerPage = 1;
}

void Jsmpzs(const PrintWindowState& state, PrintViewState& view)
{
    // An overview with the list at 4 gets 4 tables per row when Pl is 1, otherwise 1.
    const bool fromList = timetableWithRows(state)
        || (state.item() == PrintItem::Timetables && isOverview(state.kind()) && state.Pl == 1)
        || state.item() == PrintItem::TeacherNames;
    view.mTablesPerRow = fromList && !oneTablePerSheet(state) ? chosenNumber(state.CmbMpzs) : 1;
}

} // namespace output
