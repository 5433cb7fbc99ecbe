/*
 * Reads comma-separated fields from a list of lines, splitting a line only when it is reached. The
 * typed readers pull text through readText, which loads the next line once the current one is used
 * up, then convert and check it. Unread fields and their start offsets are kept in step, so
 * readLine can switch from fields to raw text in mid-line and return what is left.
 */
#include "platform/FieldReader.h"

#include "platform/Checked.h"
#include "platform/Errors.h"
#include "platform/VbString.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace platform {
namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

void splitWithOffsets(const QString& line, QStringList& fields, QList<int>& offsets)
{
    fields.clear();
    offsets.clear();
    const int n = line.size();
    int pos = 0;
    for (;;) {
        while (pos < n && isBlank(line.at(pos)))
            ++pos;
        // Recorded after the blanks but before any opening quote, so readLine returns a quoted
        // field with its quotes.
        offsets.append(pos);
        QString field;
        if (pos < n && line.at(pos) == QLatin1Char('"')) {
            // Without a closing quote the field takes the rest of the line, commas included.
            const int close = line.indexOf(QLatin1Char('"'), pos + 1);
            const int end = close < 0 ? n : close;
            field = line.mid(pos + 1, end - pos - 1);
            pos = close < 0 ? n : close + 1;
            // Anything between the closing quote and the next comma is dropped.
            const int comma = line.indexOf(QLatin1Char(','), pos);
            pos = comma < 0 ? n : comma;
        } else {
            const int comma = line.indexOf(QLatin1Char(','), pos);
            const int end = comma < 0 ? n : comma;
            field = line.mid(pos, end - pos);
            while (!field.isEmpty() && isBlank(field.back()))
                field.chop(1);
            pos = end;
        }
        fields.append(field);
        if (pos >= n)
            break;
        ++pos; // past the comma; a comma at the very end yields one more, empty, field
    }
}

} // namespace

QStringList FieldReader::splitFields(const QString& line)
{
    QStringList f;
    QList<int> o;
    splitWithOffsets(line, f, o);
    return f;
}

bool FieldReader::atEnd() const
{
    // A line ending in a comma still holds an empty field, so m_fields must be used up as well as
    // the lines.
    return m_fields.isEmpty() && m_line >= m_lines.size();
}

void FieldReader::loadLine()
{
    if (m_line >= m_lines.size())
        throw RuntimeError(kInputPastEnd, QStringLiteral("past the last line"));
    m_currentLine = m_line;
    splitWithOffsets(m_lines.at(m_line), m_fields, m_offsets);
    ++m_line;
}

QString FieldReader::readText()
{
    if (m_fields.isEmpty())
        loadLine();
    m_lastLine = m_currentLine;
    m_offsets.removeFirst();
    return m_fields.takeFirst();
}

bool FieldReader::parseNumber(const QString& field, double& value)
{
    // Plain whole numbers, by far the most common fields of the data files, need no regular expression.
    qsizetype i = 0, n = field.size();
    while (i < n && isBlank(field.at(i)))
        ++i;
    while (n > i && isBlank(field.at(n - 1)))
        --n;
    const bool negative = i < n && field.at(i) == QLatin1Char('-');
    if (i < n && (negative || field.at(i) == QLatin1Char('+')))
        ++i;
    // At most nine digits, so v cannot overflow an int. "12.5" stops at the point with k short of
    // n and goes on to the expression below.
    if (i < n && n - i <= 9) {
        int v = 0;
        qsizetype k = i;
        for (; k < n && field.at(k) >= QLatin1Char('0') && field.at(k) <= QLatin1Char('9'); ++k)
            v = v * 10 + (field.at(k).unicode() - u'0');
        if (k == n) {
            value = negative ? -static_cast<double>(v) : static_cast<double>(v);
            return true;
        }
    }
    static const QRegularExpression re(
        QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?)?\\s*$"));
    const auto m = re.match(field);
    if (!m.hasMatch())
        return false;
    // The number part of the pattern is optional, so a blank field matches and gives 0, while a
    // lone "-" does not match.
    value = m.captured(1).isEmpty() ? 0.0 : m.captured(1).toDouble();
    return true;
}

double FieldReader::readNumber()
{
    const QString f = readText();
    double v = 0;
    if (!parseNumber(f, v))
        throw RuntimeError(kTypeMismatch, QStringLiteral("not a number: ") + f);
    return v;
}

int FieldReader::readInt()
{
    return CInt(readNumber());
}

int FieldReader::readInt(int lo, int hi, const char* what)
{
    const double v = readNumber();
    try {
        // Rounded and checked while still a double, so a value too big for int raises error 6
        // before any cast; 2.5 becomes 2 and 3.5 becomes 4.
        return checkedRange(std::nearbyint(v), lo, hi, what);
    } catch (RuntimeError& e) {
        e.detail += QStringLiteral(" (line %1)").arg(lineNumber());
        throw;
    }
}

int FieldReader::readCount(int max, const char* what, int fieldsPerItem)
{
    // The lowest int as lower bound lets negative counts pass the range check; -3 then becomes 0.
    const int n = std::max(readInt(std::numeric_limits<int>::min(), max, what), 0);
    if (fieldsPerItem > 0 && n > 0) {
        // Every field left ends in a comma or a line end: their count bounds the fields the file still holds.
        long long fieldsLeft = m_fields.size();
        // Stops once enough fields are found: 4 items of 3 fields need 12. Commas inside quotes
        // count too, so the bound may be generous but never refuses a count that fits.
        for (qsizetype i = m_line; i < m_lines.size() && fieldsLeft < 1LL * n * fieldsPerItem; ++i)
            fieldsLeft += m_lines.at(i).count(QLatin1Char(',')) + 1;
        if (1LL * n * fieldsPerItem > fieldsLeft)
            throw RuntimeError(kOverflow,
                QStringLiteral("%1 = %2 more than the file holds (line %3)")
                    .arg(QLatin1String(what))
                    .arg(n)
                    .arg(lineNumber()));
    }
    return n;
}

QString FieldReader::readLine()
{
    if (!m_fields.isEmpty()) {
        // After "a" is read from "a, b,c" this gives "b,c".
        const QString rest = m_lines.at(m_currentLine).mid(m_offsets.first());
        m_fields.clear();
        m_offsets.clear();
        m_lastLine = m_currentLine;
        return rest;
    }
    if (m_line >= m_lines.size())
        throw RuntimeError(kInputPastEnd, QStringLiteral("past the last line"));
    m_lastLine = m_currentLine = m_line;
    return m_lines.at(m_line++);
}

} // namespace platform
