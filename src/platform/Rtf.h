#pragma once
// Our own small RTF writer and reader for the preview's rich-text files (runs of font, size, bold and
// colour); the reader also takes word processors' output and skips what it does not need.
#include <QByteArray>
#include <QString>
#include <vector>

namespace platform::rtf {

// A run of text in one format. "\n" inside the text ends a paragraph.
struct Run {
    QString text;
    QString fontName; // as the user knows it ("宋体"); empty means the document's default
    double pointSize = 12; // whole or half points
    bool bold = false;
    int color = -1; // 0x00BBGGRR, -1 the automatic colour
    bool operator==(const Run&) const = default;
};

struct Document {
    std::vector<Run> runs;
    // Joins adjacent runs of the same format (readers produce many small ones).
    void normalize();
};

// The file form: GBK code page, every paragraph with an exact line spacing equal to its largest font so
// that the lines of a box-drawn table join in a word processor.
QByteArray write(const Document& doc);

// True when the bytes begin like an RTF file.
bool looksLikeRtf(const QByteArray& bytes);
// Reads an RTF file. On damaged input it returns false and leaves doc empty; errorText then says what is
// wrong in the program's words.
bool read(const QByteArray& bytes, Document& doc, QString* errorText = nullptr);

} // namespace platform::rtf
