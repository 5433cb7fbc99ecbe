#pragma once
// The preview box: text tables in the table font on the fixed character grid, their lines joined;
// positions count in the CR LF text; find and replace; saving and opening GBK text and RTF.
#include "platform/TextFile.h"

#include <QTextEdit>
#include <utility>
#include <vector>

namespace platform {

// The box takes and gives its text with CR LF line ends, and every position (start, length) counts in that
// text, a CR LF as two characters, as the table builders compute them.
class PreviewBox : public QTextEdit {
    Q_OBJECT
public:
    explicit PreviewBox(QWidget* parent = nullptr);

    // The whole text. Setting it drops every colour and font: all of it takes the box font.
    void setText(const QString& text);
    QString text() const;
    bool isEmpty() const;

    // The box font, by its Chinese name, in points: applied to the whole text and to text set later. The
    // sizes of the text in the box scale with it.
    void setBoxFont(const QString& name, double pointSize, bool bold = false);

    // Selects by start and length in positions of text().
    void select(int start, int length);
    // Colour (0x00BBGGRR) and font of the selected text.
    void setSelColor(int color);
    void setSelFont(const QString& name, double pointSize, bool bold = false);
    // Colour, name, size and bold at a position (for tests and the title check).
    int colorAt(int position) const; // -1 for the standard colour
    QString fontNameAt(int position) const;
    double fontSizeAt(int position) const;
    bool boldAt(int position) const;

    // Selects the first occurrence of what at or after start and returns its position, -1 when none.
    int find(const QString& what, int start = 0);
    // Replaces length characters at start, in the format of the first replaced character.
    void replace(int start, int length, const QString& with);

    // Saves the text as GBK with CR LF line ends, or as RTF with its fonts and colours. The old file stays
    // whole when the save fails.
    SaveResult saveText(const QString& path) const;
    SaveResult saveRtf(const QString& path) const;
    // Opens a text file (GBK, or UTF-8 with its mark) or an RTF file. On failure the box keeps what it
    // showed and errorText says why.
    bool openFile(const QString& path, QString* errorText = nullptr);

    // Where the printed pages after the first begin, as positions in text(): a saved text file marks each
    // with a form feed, and an opened one that has them gives them back. A new text, and any edit of the
    // text, forgets them.
    void setPageStarts(const std::vector<int>& starts);
    // Blank lines the printed page puts before the lines at some positions of text() (the gap between two
    // rows of tables, the top margin of a later page) without their being in the text: the box shows the
    // line at each position that many lines of the box font lower. A new text forgets them.
    void setLinesBefore(const std::vector<std::pair<int, int>>& positionsAndLines);
    const std::vector<int>& pageStarts() const { return m_pageStarts; }
    // Plain text (a report of lines, no table whose lines must join): each line as high as its font's ascent
    // and descent instead of one em, as the printer prints it (Printer::setPlainLines). A new text goes
    // back to the tables' lines.
    void setPlainLines(bool on);
    bool plainLines() const { return m_plainLines; }

private:
    struct Format {
        QString name;
        double pointSize = 10;
        bool bold = false;
    };
    int toDocument(int position) const;
    // The box shows the box font in whole even pixels and every other size in the same proportion, so
    // that its lines stand as they do on the printed page.
    double pixelsPerPoint() const;
    int pixelSize(double pointSize) const;
    QTextCharFormat charFormat(const Format& f) const;
    // Lays every character of the range on the grid and places each line of the range as the printer
    // does: as high as its largest font, its baseline where the printer puts it.
    void fitToGrid(int from, int to);

    Format m_boxFormat { QStringLiteral("宋体"), 10.5, false };
    std::vector<int> m_pageStarts;
    bool m_plainLines = false;
};

} // namespace platform
