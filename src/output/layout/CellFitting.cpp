/*
 * Fits a cell's text to the body column by adding full-width blanks, so that the bars of a text
 * table stay in line. HDqsp works out the column width, stores it in mColumnWidthChars and chooses
 * the padding by the alignment index; the local helpers build the justified and spread strings.
 * HJzsp centres within the stored width, so that width must be set before it is called.
 */
#include "output/layout/CellFitting.h"

#include "core/Model.h"
#include "output/layout/PageGeometry.h"
#include "platform/VbNumbers.h"
#include "platform/VbString.h"

#include <algorithm>

using Module1::gOutputToExcel;
using platform::kFullBlank;

namespace output {

namespace {

// The characters of the text with the given gap of blanks between each two.
QString spaced(const QString& text, int gap)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (i > 0)
            out += platform::FullBlanks(gap);
        out += text[i];
    }
    return out;
}

// Completes a justified text that is 1 to 3 characters short of the width; any other shortfall stays.
QString completed(const QString& text, int width)
{
    switch (width - static_cast<int>(text.size())) {
    case 1:
        return platform::FullBlanks(1) + text;
    case 2:
        return platform::FullBlanks(1) + text + platform::FullBlanks(1);
    case 3:
        return platform::FullBlanks(1) + text + platform::FullBlanks(2);
    default:
        return text;
    }
}

// "两端对齐" of a text of c characters in w columns, d = w - c >= 1.
QString justified(const QString& text, int w)
{
    const int c = static_cast<int>(text.size());
    const int d = w - c;
    if (c == 2)
        return text.left(1) + platform::FullBlanks(d) + text.mid(1);
    if (d == 1)
        return platform::FullBlanks(1) + text;
    if (c == 3) {
        // Width 7 gives a gap of 2 and 3 + 4 = 7 characters; width 6 gives a gap of 1 and 5
        // characters, so an even width needs one more blank in front.
        const QString body = spaced(text, (w - 3) / 2);
        return w % 2 == 0 ? platform::FullBlanks(1) + body : body;
    }
    if (d == 2)
        return platform::FullBlanks(1) + text + platform::FullBlanks(1);
    // Four characters have three gaps: 8 columns give a gap of 1 and 7 characters, and completed()
    // puts the missing blank in front.
    if (c == 4)
        return completed(spaced(text, (w - 4) / 3), w);
    if (d == 3)
        return platform::FullBlanks(1) + text + platform::FullBlanks(2);
    if (c == 5)
        return completed(spaced(text, 1), w);
    if (c == 6)
        return d == 4 ? platform::FullBlanks(2) + text + platform::FullBlanks(2)
                      : completed(spaced(text, 1), w);
    return text + platform::FullBlanks(d);
}

// "分散对齐" of a text of c characters in w columns, w - c >= 3.
QString spread(const QString& text, int w)
{
    const int c = static_cast<int>(text.size());
    QString out;
    if (c == 2)
        return platform::FullBlanks(1) + text.left(1) + platform::FullBlanks(w - 4) + text.mid(1)
            + platform::FullBlanks(1);
    if (c == 3)
        out = platform::FullBlanks(1) + spaced(text, (w - 4) / 2);
    else if (w == 2 * c + 1)
        out = platform::FullBlanks(1) + spaced(text, 1) + platform::FullBlanks(1);
    else
        out = platform::FullBlanks((w - c) / 2) + text;
    // What a branch left short goes behind: 3 characters in 7 columns come to 6 here and get one
    // more blank.
    return out + platform::FullBlanks(w - static_cast<int>(out.size()));
}

} // namespace

QString HDqsp(const PrintWindowState& s, PrintViewState& v, QString& text)
{
    int w = HLk(s, v);
    if (gOutputToExcel == 0)
        w += platform::ValInt(s.CmbZjmgkd.text);
    v.mColumnWidthChars = w;

    // all_of is also true for an empty text. The test must precede the trim, which would cut a
    // text of blanks down to nothing.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar ch) { return ch == u' '; }))
        return text.size() < w ? text + platform::FullBlanks(w - static_cast<int>(text.size())) : text;

    text = platform::TrimHalfWidthRight(text);
    const int c = static_cast<int>(text.size());
    const int d = w - c;
    if (d == 0)
        return text;

    const bool padded = gOutputToExcel == 0 || s.kind() == TimetableKind::SchoolOverview;
    // Justifying needs at least 1 spare column and spreading at least 3; with fewer, these cases
    // leave the switch and the text is treated as centred.
    switch (s.CmbDqfs[0].index) {
    case 0:
        if (padded)
            return d > 0 ? text + platform::FullBlanks(d) : text;
        break;
    case 2:
        if (padded)
            return d > 0 ? platform::FullBlanks(d) + text : text;
        break;
    case 3:
        if (d >= 1)
            return justified(text, w);
        break;
    case 4:
        if (d >= 3)
            return spread(text, w);
        break;
    default:
        break;
    }
    return padded ? HJzsp(v, text) : text;
}

QString HJzsp(const PrintViewState& v, const QString& text)
{
    const int w = v.mColumnWidthChars;
    const int c = static_cast<int>(text.size());
    // Rounds half up: 4 characters in 7 columns give Int(1.5 + 0.5) = 2 blanks behind, which
    // leaves 1 for the front. For a text that is too long the result is 0 or less and nothing is
    // added.
    const long long behind = platform::Int((w - c) / 2.0 + 0.5);
    QString out = behind > 0 ? text + platform::FullBlanks(static_cast<int>(behind)) : text;
    if (out.size() < w)
        out = platform::FullBlanks(w - static_cast<int>(out.size())) + out;
    return out;
}

} // namespace output
