/*
 * Holds the paper table with its lookups, converts typed margins to gaps, and applies a font
 * chosen in the print window. A font choice goes first into CMDialog1, is then checked against the
 * output kind and the other fonts, and is written to the print settings of the current kind only
 * if accepted. The body row height and column width are then worked out again from the new state.
 */
#include "output/state/PaperAndFonts.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "output/layout/PageGeometry.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/SelectionSets.h"
#include "platform/VbString.h"

#include <array>
#include <cmath>
#include <limits>

namespace output {

namespace {

// Sizes are width then height in centimetres, upright. The name is both the list text and the
// lookup key, so the two functions below must use the same spelling.
struct PaperEntry {
    const char16_t* name;
    PaperSize size;
    bool worksheets; // offered for worksheet output as well
};

constexpr std::array<PaperEntry, 9> kPapers { {
    { u"A4", { 21, 29.7 }, true },
    { u"A3", { 29.7, 42 }, true },
    { u"A5", { 14.8, 21 }, true },
    { u"B4", { 25.7, 36.4 }, true },
    { u"B5", { 18.2, 25.7 }, true },
    { u"8K", { 26, 36.8 }, false },
    { u"16K", { 18.4, 26 }, true },
    { u"32K", { 13, 18.4 }, false },
    { u"自定义", { 29.7, 42 }, false },
} };

// The number at the start of a text as a double, 0 without one.
double leadingValue(const QString& text)
{
    const double v = platform::Val(text);
    // Keeps infinities and NaN out of the arithmetic and conversions that follow.
    return std::isfinite(v) ? v : 0;
}

QString sizeText(double points)
{
    // Narrowed to float first, so digits beyond that precision do not reach the stored text.
    return Module1::NumberText(static_cast<float>(points));
}

bool pagedTimetables(const PrintWindowState& s)
{
    if (s.item() != PrintItem::Timetables)
        return false;
    const TimetableKind k = s.kind();
    return k == TimetableKind::Class || k == TimetableKind::Teacher || k == TimetableKind::Room
        || k == TimetableKind::Blank;
}

// The attachment font follows the body font when the cells carry enough besides the lessons.
bool attachmentFollowsBody(const PrintWindowState& s)
{
    const bool note = !s.TxtFz.isEmpty();
    const int course = s.ChkBnfkc.value, cls = s.ChkBnfbj.value, teacher = s.ChkBnfjs.value;
    const int room = s.ChkBnfjshi.value, unified = s.ChkBwftyk.value;
    // For kinds 1, 2, 4 and 5 a note, the unified option or two of the three boxes is enough:
    // course 1 + teacher 1 = 2. Kind 3 looks at the room box alone.
    switch (s.Kbzl) {
    case 2:
    case 5:
        return note || course + cls + teacher >= 2 || unified == 1;
    case 1:
    case 4:
        return note || course + cls + room >= 2 || unified == 1;
    case 3:
        return room == 1;
    default:
        return false;
    }
}

} // namespace

QStringList paperEntries(bool worksheets)
{
    QStringList out;
    // The entries keep the order of the table.
    for (const PaperEntry& p : kPapers)
        if (!worksheets || p.worksheets)
            out << QString::fromUtf16(p.name);
    return out;
}

std::optional<PaperSize> paperSize(const QString& entry)
{
    for (const PaperEntry& p : kPapers)
        if (entry == QStringView(p.name))
            return p.size;
    return std::nullopt;
}

QString gapForMargin(const QString& margin)
{
    // An empty margin stays empty rather than becoming 0; "1.5" gives 3, and a text without a
    // leading number gives 0.
    if (margin.isEmpty())
        return QString();
    return Module1::NumberText(2 * leadingValue(margin));
}

int gapValue(const QString& text)
{
    // Halves go to the even neighbour under the default rounding mode: 2.5 becomes 2 and 3.5
    // becomes 4. The limits are applied before the cast because converting a double outside the
    // int range is undefined.
    const double v = std::nearbyint(leadingValue(text));
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return static_cast<int>(v < lo ? lo : (v > hi ? hi : v));
}

QString fontButtonCaption(const PrintWindowState& state, FontButton button)
{
    // Sizes come from the stored settings, under the same numbers that CmdZt_Click writes (36, 40
    // and 42), so a caption built after a choice shows what was accepted.
    const int kind = state.HXmkb();
    switch (button) {
    case FontButton::Title:
        return QStringLiteral("选择标题字体，现为") + HDyzt(state, 35) + printSetting(kind, 36)
            + QStringLiteral("号");
    case FontButton::Body:
        return QStringLiteral("选择正文字体，现为") + HDyzt(state, 39) + printSetting(kind, 40)
            + QStringLiteral("号");
    case FontButton::Attachment:
        break;
    }
    return QStringLiteral("选择附加内容字体，现为") + HDyzt(state, 38) + printSetting(kind, 42)
        + QStringLiteral("号");
}

FontOutcome CmdZt_Click(PrintWindowState& s, PrintViewState& v, PrintWindow& window, FontButton button,
    const platform::FontChoice& chosen, bool attachmentButtonShown)
{
    FontOutcome outcome;
    // The button's value is the index into CMDialog1, so the order title, body, attachment of the
    // enum has to match the places 0, 1 and 2 used below.
    const auto k = static_cast<std::size_t>(button);
    // Kept so that a refused attachment size can be undone.
    const platform::FontChoice before = s.CMDialog1[k];
    s.CMDialog1[k] = chosen;
    const int kind = s.HXmkb();
    // Returns a reference, so assigning to field(n) changes the stored setting of this kind
    // directly.
    auto field = [kind](int n) -> QString& { return printSetting(kind, n); };
    bool store = true;
    if (chosen.name.startsWith(u'@')) {
        Module1::ShowInfo(QStringLiteral("不能选用带有@的字体！"));
        store = false;
    }
    if (store && pagedTimetables(s)) {
        for (platform::FontChoice& f : s.CMDialog1) {
            if (f.pointSize < 6.5) {
                Module1::ShowInfo(QStringLiteral("　　小于9的字号，字太小，看起来吃力，而且可能破坏班级课表、"
                                                 "教师课表、教室课表、空课表的分页"
                                                 "效果，显示的字体字号还可能不对。请选择不小于9的字号。"));
                f.pointSize = 6.5;
            }
        }
    }
    if (store) {
        platform::FontChoice& title = s.CMDialog1[0];
        platform::FontChoice& body = s.CMDialog1[1];
        platform::FontChoice& attachment = s.CMDialog1[2];
        switch (button) {
        case FontButton::Title:
            field(35) = title.name;
            field(36) = sizeText(title.pointSize);
            field(37) = title.bold ? QStringLiteral("True") : QStringLiteral("False");
            break;
        case FontButton::Body:
            // For worksheet output the attachment may not stay larger than the body: with a new
            // body size of 10, an attachment of 12 drops to 10. The outcome reports it to the
            // caller.
            if (Module1::gOutputToExcel == 1 && attachmentButtonShown
                && attachment.pointSize >= body.pointSize && attachment.pointSize != body.pointSize) {
                attachment.pointSize = body.pointSize;
                field(42) = sizeText(attachment.pointSize);
                outcome.attachmentLowered = true;
            }
            field(39) = body.name;
            field(40) = sizeText(body.pointSize);
            field(41) = body.bold ? QStringLiteral("True") : QStringLiteral("False");
            // Only the font name follows the body; the attachment keeps its own size, which is
            // written again beside it.
            if (attachmentFollowsBody(s)) {
                field(38) = body.name;
                attachment.name = body.name;
                field(42) = sizeText(attachment.pointSize);
            }
            break;
        case FontButton::Attachment:
            // An attachment larger than the body is refused: the earlier font returns, stored
            // stays false, and the row height and column width are not recalculated. Equal sizes
            // pass.
            if (attachment.pointSize > body.pointSize) {
                Module1::ShowInfo(QStringLiteral("附加内容字体的字号") + sizeText(attachment.pointSize)
                    + QStringLiteral("不能大于正文字号") + sizeText(body.pointSize) + QStringLiteral("！"));
                s.CMDialog1[k] = before;
                return outcome;
            }
            field(38) = attachment.name;
            field(42) = sizeText(attachment.pointSize);
            break;
        }
        outcome.stored = true;
    }
    // Has to come after the fonts are settled, since both measures are taken from the updated
    // state. The height is rounded to a whole number, the column width is not.
    s.TxtZwhg = Module1::NumberText(static_cast<int>(std::lround(HHg(s, v))));
    s.TxtZwlk = Module1::NumberText(HLk(s, v));
    window.setTxtZwhg(s.TxtZwhg);
    window.enableToolbarButton(2, false);
    return outcome;
}

} // namespace output
