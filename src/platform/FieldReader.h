#pragma once
// Field-by-field reading of the data files over a list of lines:
// - a field runs to the next half-width comma or to the end of the line; leading blanks are skipped and
//   trailing half-width blanks dropped;
// - a field that starts with a double quote runs to the closing quote (commas inside are kept);
// - a line that ends with a comma yields one more, empty, field; an empty line is one empty field;
// - a label line starts with "'" and uses only full-width punctuation, so it is one field.
// Reading past the last line raises run-time error 62; a number field that is not a number raises 13.
#include <QString>
#include <QStringList>

namespace platform {

class FieldReader {
public:
    FieldReader() = default;
    explicit FieldReader(QStringList lines)
        : m_lines(std::move(lines))
    {
    }

    // True when no field is left (every line consumed).
    bool atEnd() const;
    // The next field as text.
    QString readText();
    // The next field as a whole number: blanks around it are ignored, an empty field is 0, a fraction is
    // rounded with halves to even; anything else raises error 13.
    int readInt();
    // The next field as a whole number that must lie in lo..hi; any other value is damage (error 6,
    // naming what and the line).
    int readInt(int lo, int hi, const char* what);
    // A count that sizes a table or drives a loop. A negative count is an empty list (0), as the data files
    // have always been read; more than max, or more items than the fields left in the file can hold
    // (fieldsPerItem each; 0 lifts that bound), is damage (error 6).
    int readCount(int max, const char* what, int fieldsPerItem = 1);
    double readNumber();
    // The rest of the current line, or the next whole line when the current one is used up.
    QString readLine();

    // Line number (1-based) of the field or line read last; for messages that say where a file is damaged.
    int lineNumber() const { return m_lastLine + 1; }
    const QStringList& lines() const { return m_lines; }

    // Parses one number field by the rules of readInt/readNumber; returns false when it is not a number.
    static bool parseNumber(const QString& field, double& value);
    // Splits one line into its fields.
    static QStringList splitFields(const QString& line);

private:
    void loadLine();

    QStringList m_lines;
    int m_line = 0; // next line to split
    int m_lastLine = -1; // line the last field came from
    QStringList m_fields; // fields of the current line not yet read
    QList<int> m_offsets; // where each of those fields starts in its line
    int m_currentLine = -1;
};

} // namespace platform
