/*
 * Holds one table kind's stored print format to a fixed list of rules and replaces each text that
 * fails. A rule pairs a test with a default, and both receive the context, so the rule list is
 * built once while limits taken from the window's lists are looked up at each check.
 * checkPrintFormat walks the rules in order and writes repairs straight into the shared settings
 * through printSetting. A later rule therefore sees what earlier ones have already corrected,
 * which the size limit of field 42 relies on.
 */
#include "output/state/PrintFormatCheck.h"

#include "output/state/PrintFormatSettings.h"
#include "output/state/TableKinds.h"
#include "platform/VbString.h"

#include <functional>
#include <initializer_list>

namespace output {

namespace {

using Context = PrintFormatCheckContext;
using Accept = std::function<bool(const QString& text, const Context& c)>;
using Default = std::function<QString(const Context& c)>;

// One rule of the list. accepts gives the verdict on the stored text, and repair is called only
// after a refusal. skippedItems is matched against the item in the context, not against the table
// kind.
struct FieldCheck {
    int field;
    Accept accepts;
    Default repair;
    // Items whose applying skips the field; its stored text is then left as it is.
    std::vector<int> skippedItems = {};
};

// The number value lies between 0 and n.
Accept range(double n)
{
    // Only the leading number counts, so an empty text or plain words read as 0 and pass. With
    // range(3), "2.5" passes as well, while "3.5" and "-1" fail.
    return [n](const QString& t, const Context&) {
        const double v = fieldNumber(t);
        return v >= 0 && v <= n;
    };
}

// The number value is a list index of a list whose last index the context holds.
Accept listIndex(int Context::*last)
{
    // The member pointer is fixed when the rule is built, but the limit is read from the context
    // on each call, so one rule serves lists of changing length. A last index of 0 admits just the
    // value 0, and -1 admits nothing.
    return [last](const QString& t, const Context& c) {
        const double v = fieldNumber(t);
        return v >= 0 && v <= c.*last;
    };
}

Accept oneOf(std::initializer_list<const char16_t*> texts)
{
    // The texts are copied into a list that the lambda owns, because the initializer list is gone
    // by the time the rule runs. The comparison is by exact text: "1.0" is refused here although
    // range(1) would take it.
    QStringList list;
    for (const char16_t* t : texts)
        list << QString::fromUtf16(t);
    return [list](const QString& t, const Context&) { return list.contains(t); };
}

// A font size: a number above 0 and at most 42.
Accept fontSize()
{
    // Leaving 0 out also refuses every text without a leading number, since such a text reads as
    // 0.
    return [](const QString& t, const Context&) {
        const double v = fieldNumber(t);
        return v > 0 && v <= 42;
    };
}

Default text(const char16_t* value)
{
    const QString v = QString::fromUtf16(value);
    return [v](const Context&) { return v; };
}

// A paper box text that reads as a number above 0 (and at most `most` when most > 0).
bool paperBoxReadable(const QString& box, double most)
{
    bool ok = false;
    const double v = box.trimmed().toDouble(&ok);
    return ok && v > 0 && (most <= 0 || v <= most);
}

const std::vector<FieldCheck>& fieldChecks()
{
    // Built on the first call and reused afterwards. Field 40 must stay ahead of 42, because 42 is
    // capped by the value 40 has after its own repair. Fields without a rule, such as 14, 35 and
    // 39, pass through unchecked.
    static const std::vector<FieldCheck> checks {
        { 1, range(1), text(u"0") },
        { 2, range(1), text(u"0") },
        { 3, range(1), text(u"0") },
        { 4, range(1), text(u"0") },
        { 5, range(3), text(u"0") },
        { 6, listIndex(&Context::lastXslzc), text(u"0") },
        { 7, range(1), text(u"1") },
        { 8, range(1), text(u"1") },
        { 9,
            [](const QString& t, const Context& c) {
                // From 20 periods on, whatever is stored is accepted unread; below that it must be
                // an index of the list.
                return c.halfDayPeriodTotal >= 20 || listIndex(&Context::lastZjkkjs)(t, c);
            },
            text(u"0") },
        { 10, listIndex(&Context::lastZjmgkd), text(u"0") },
        { 11, range(2), text(u"2") },
        { 12,
            [](const QString& t, const Context& c) {
                // With the flag set only the exact text "0" passes; otherwise any number from 0 to
                // 3 does.
                return c.afternoonOrEveningAsMorning ? t == u"0" : range(3)(t, c);
            },
            text(u"0") },
        { 13, range(1), text(u"0") },
        { 54, oneOf({ u"0", u"1", u"2" }), text(u"0") },
        { 15, listIndex(&Context::lastMzksxq), text(u"0") },
        { 17, range(1), [](const Context& c) { return QString::number(c.arrangement); } },
        { 18, range(2), text(u"2"), { 1, 2, 15 } },
        { 19, range(1), text(u"1") },
        { 20, range(1), text(u"1") },
        { 21, range(1), text(u"1") },
        { 22, range(1), text(u"0") },
        { 23, listIndex(&Context::lastMpzs), text(u"1") },
        { 24, listIndex(&Context::lastMyps), text(u"1") },
        { 25, range(1), text(u"0") },
        { 26, range(197), text(u"1") },
        { 27, range(273), text(u"2") },
        { 28, range(197), text(u"0") },
        { 29, range(273), text(u"0") },
        { 30, listIndex(&Context::lastMlzs), text(u"4") },
        { 31,
            [](const QString& t, const Context& c) {
                // Two texts decide: the stored width must read as nonzero, and the box must have
                // held a number up to 99 before. A stored "18" is therefore replaced by "21" when
                // the box was empty.
                return fieldNumber(t) != 0 && paperBoxReadable(c.widthBoxBefore, 99);
            },
            text(u"21") },
        { 32,
            [](const QString& t, const Context& c) {
                // Works like the width, but the 0 passed here means the box text has no upper
                // limit.
                return fieldNumber(t) != 0 && paperBoxReadable(c.heightBoxBefore, 0);
            },
            text(u"29.7") },
        { 33, listIndex(&Context::lastDqfs0), text(u"1") },
        { 34, listIndex(&Context::lastDqfs1), text(u"0") },
        { 36, fontSize(), text(u"14") },
        { 37, oneOf({ u"True", u"False" }), text(u"False") },
        { 38, [](const QString& t, const Context&) { return t != u"True" && t != u"False"; }, text(u"宋体") },
        { 40, fontSize(), text(u"10") },
        { 41, oneOf({ u"True", u"False" }), text(u"False") },
        // A size that reads as no number cannot be used either; it takes the default like the others.
        { 42,
            [](const QString& t, const Context&) {
                return t != u"False" && t != u"True" && t != u"0" && fieldNumber(t) > 0;
            },
            text(u"9") },
        { 43, oneOf({ u"1", u"0" }), text(u"0") },
        { 44, range(1), text(u"0") },
        { 45, range(1), text(u"1") },
        { 46, oneOf({ u"1", u"0" }), text(u"1") },
        { 47, [](const QString& t, const Context& c) { return t != u"0" && range(1)(t, c); }, text(u"1") },
        { 48, range(1), text(u"0") },
        { 49, [](const QString& t, const Context&) { return t == u"1" || t == u"0"; }, text(u"1") },
        { 50, oneOf({ u"1", u"0" }), text(u"0") },
        { 51, [](const QString& t, const Context&) { return fieldNumber(t) > 0; }, text(u"30") },
        { 52, oneOf({ u"1", u"0" }), text(u"1") },
        { 53,
            [](const QString& t, const Context&) {
                // 1 is refused here although repairKind lets it stand when the file is read, so a
                // "1" from the file turns into "0" once this check runs.
                const double v = fieldNumber(t);
                return v == 0 || v == 2;
            },
            text(u"0") },
        // Compared as text, then as an index of the list as it stands.
        { 55,
            [](const QString& t, const Context& c) {
                // Text order alone would let "10" through, as it sorts between "0" and "4"; the
                // index test then refuses it for a list ending at 6. With five days and no
                // evening, "5" already fails the text test.
                const QString most = c.fiveDaysWithoutEvening ? QStringLiteral("4") : QStringLiteral("6");
                return t.compare(u"0") >= 0 && t.compare(most) <= 0 && listIndex(&Context::lastDswz)(t, c);
            },
            text(u"0") },
        { 56,
            [](const QString& t, const Context& c) {
                // There is no lower text bound, so an empty text passes and counts as 0, whereas
                // field 55 refuses it.
                return t.compare(u"7") <= 0 && listIndex(&Context::lastDise)(t, c);
            },
            text(u"0") },
        { 57, oneOf({ u"1", u"0" }), text(u"1") },
        { 59, oneOf({ u"1", u"0" }), text(u"1") },
        { 62, listIndex(&Context::lastFzmh), text(u"9") },
        { 66, oneOf({ u"1", u"0" }), text(u"0") },
    };
    return checks;
}

} // namespace

double fieldNumber(const QString& text)
{
    return platform::Val(text);
}

std::vector<PrintFormatRepair> checkPrintFormat(int kind, const PrintFormatCheckContext& context)
{
    std::vector<PrintFormatRepair> repairs;
    // printSetting throws for a kind out of range, so such a kind has to leave before the loop.
    if (kind < 0 || kind > 30)
        return repairs;
    for (const FieldCheck& check : fieldChecks()) {
        bool skipped = false;
        for (int item : check.skippedItems)
            skipped = skipped || item == context.item;
        if (skipped)
            continue;
        // This is a reference into the shared settings, so assigning to it below changes the live
        // format.
        QString& stored = printSetting(kind, check.field);
        bool ok = check.accepts(stored, context);
        // The title may be switched off only for class, teacher, room and blank timetables.
        if (check.field == 49 && ok && stored == u"0")
            ok = kind == formatKind(TimetableKind::Class) || kind == formatKind(TimetableKind::Teacher)
                || kind == formatKind(TimetableKind::Room) || kind == formatKind(TimetableKind::Blank);
        if (!ok) {
            const QString repaired = check.repair(context);
            // The old text must be recorded before the assignment that follows, because stored
            // refers to the element being overwritten.
            repairs.push_back({ check.field, stored, repaired });
            stored = repaired;
        }
        // The attached contents' size never exceeds the body's.
        if (check.field == 42 && fieldNumber(stored) > fieldNumber(printSetting(kind, 40))) {
            // One call can report field 42 twice. If it holds "abc" while field 40 holds "8", the
            // first entry goes from "abc" to "9" and this one from "9" to "8".
            repairs.push_back({ 42, stored, printSetting(kind, 40) });
            stored = printSetting(kind, 40);
        }
    }
    return repairs;
}

} // namespace output
