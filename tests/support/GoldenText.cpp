/*
 * Turns CR LF into LF, splits both texts into lines and walks them side by side, stopping at the
 * first index where they differ or one has run out.
 */
#include "support/GoldenText.h"

#include "platform/TextGrid.h"

#include <QStringList>

namespace testkit {

namespace {

QStringList linesOf(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t.split(QLatin1Char('\n'));
}

QString described(const QStringList& lines, qsizetype i)
{
    if (i >= lines.size())
        return QStringLiteral("no line");
    return QStringLiteral("%1 (%2 columns)").arg(lines[i]).arg(platform::textgrid::columns(lines[i]));
}

} // namespace

QString goldenTextDifference(const QString& expected, const QString& actual)
{
    const QStringList want = linesOf(expected);
    const QStringList got = linesOf(actual);
    const qsizetype n = std::max(want.size(), got.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (i < want.size() && i < got.size() && want[i] == got[i])
            continue;
        return QStringLiteral("line %1: expected %2, got %3")
            .arg(i + 1)
            .arg(described(want, i), described(got, i));
    }
    return {};
}

} // namespace testkit
