#pragma once
// The printer: lines of text in fonts that may change within a line, pages, documents, the printer
// dialog; characters lie on the text tables' fixed grid so that box-drawn lines join. Tests print to PDF.
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

namespace platform {

class Printer {
public:
    Printer();
    // Ends the job (see finish).
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // True when the system has at least one printer.
    static bool hasPrinters();
    // True when the program can print at all: on a printer, or into a PDF file, which the printer dialog
    // always offers and which needs no printer.
    static bool canPrint();
    // The printer dialog: the user chooses the printer and its settings. False when cancelled; then
    // nothing should be printed.
    bool choosePrinter();
    // Prints into a PDF file instead of a printer. The file appears whole when the job ends.
    void setPdfFile(const QString& path);
    // The PDF file the job prints into (set here, or chosen in the printer dialog); "" for a printer.
    QString pdfFile() const;

    // Page set-up, before the first print: paper in millimetres (portrait width and height) and orientation.
    // Without them: A4 portrait. The page has no margins of its own (the tables carry their margins as
    // blank lines and blanks). Each applies at once, over what the dialog set.
    void setPaperSize(const QSizeF& millimetres);
    enum class Orientation { Portrait, Landscape };
    void setOrientation(Orientation o);
    // The area inside the margins, in points.
    QSizeF printableSize() const;

    // The font of what is printed next, by its Chinese name ("宋体", "黑体", "楷体", mapped to the CJK
    // faces installed here). The characters keep their places on the table grid; box-drawing characters
    // print in the table font so that the lines join.
    void setFont(const QString& name, double pointSize, bool bold = false);
    // Plain text (a report of lines, no table whose lines must join): each line as high as its font's ascent
    // and descent instead of one em, as the preview shows it (PreviewBox::setPlainLines). Off at the start.
    void setPlainLines(bool on);
    // Prints text at the print position. Line ends inside the text (CR LF or LF) start new lines. With
    // lineEnd the last line ends too; without it the next print goes on in the same line.
    void print(const QString& text, bool lineEnd = true);
    // Ends the page (a line begun stays on it); what follows goes on a new page. A line that would not
    // fit on the page any more starts a new page by itself.
    void newPage();
    // Ends a document: what follows starts on a new page. All documents of one Printer go out as one job.
    void endDoc();
    // Ends the job and delivers it. False when printing failed; errorText says why in the program's words.
    // A job in which nothing visible was printed produces no page and no file.
    bool finish();
    QString errorText() const;
    // Pages delivered so far.
    int pageCount() const;

    // Where every printed character went, for checking the layout: page (from 0), top-left corner of its
    // grid cell in points from the printable area's top-left, size in points, width in columns.
    struct Placed {
        int page = 0;
        QString text;
        QPointF pos;
        double size = 0;
        int columns = 1;
        QString family; // the installed face it printed in
        double baseline = 0; // how far below pos the baseline lies, in points
    };
    void setKeepLayout(bool on);
    const std::vector<Placed>& layout() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace platform
