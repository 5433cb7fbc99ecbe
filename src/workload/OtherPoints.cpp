/*
 * Converts pasted text into the lines of the other-points file and reads such lines back as
 * numbers. Both directions share one layout: a heading line, the values, then a line holding only
 * #. The reader skips the first line unseen and stops at the mark, so a change to either end must
 * be made in both functions.
 */
#include "workload/OtherPoints.h"

#include "core/Model.h"
#include "platform/Errors.h"
#include "platform/FieldReader.h"
#include "platform/VbString.h"

using namespace Module1;

namespace workload {

QStringList OtherPointsFileLines(const QString& pasted)
{
    QString text = pasted;
    // The order matters, as each step uncovers the next ending: 5, CR, LF, # shrinks to 5. Only
    // one line end goes, so further blank lines stay as rows.
    if (text.endsWith(QLatin1Char('#')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    QStringList lines { QStringLiteral("'Kelvora") + gVersionText
        + QStringLiteral("版其他分文件（用户不能修改、删除、隐藏、改名、改路径！否则可能运行出错！）") };
    // Empty text still splits into one empty line.
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        lines << line;
    }
    lines << QStringLiteral("#");
    return lines;
}

std::vector<float> ReadOtherPoints(const QStringList& fileLines)
{
    std::vector<float> values;
    platform::FieldReader in(fileLines);
    try {
        in.readLine();
        for (;;) {
            QString field = in.readText();
            if (field == u"#")
                break;
            if (field.endsWith(QLatin1Char('\t')))
                field.chop(1);
            values.push_back(float(platform::Val(field)));
        }
    } catch (const platform::RuntimeError&) {
        // A file without its end mark holds what was read up to its end.
    }
    return values;
}

} // namespace workload
