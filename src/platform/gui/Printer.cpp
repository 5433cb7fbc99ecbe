#include "platform/gui/Printer.h"

#include "platform/TextFile.h"
#include "platform/TextGrid.h"
#include "platform/gui/CommonDialogs.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/PrintFonts.h"

#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cstdio>

namespace platform {
namespace {

bool isBlank(const QString& glyph)
{
    return glyph == QLatin1String(" ") || glyph == QString(QChar(0x3000));
}

// Box-drawing characters always print in the table font, whose lines fill the character cell, so that
// the lines of a table join whatever font its texts are in.
bool isBoxDrawing(const QString& glyph)
{
    return glyph.size() == 1 && glyph.at(0).unicode() >= 0x2500 && glyph.at(0).unicode() <= 0x257F;
}

// A Chinese character (a CJK unified ideograph of the basic block or its first extension).
bool isIdeograph(const QString& glyph)
{
    if (glyph.size() != 1)
        return false;
    const char16_t c = glyph.at(0).unicode();
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF);
}

// A letter or digit typed in its full-width form ("１", "Ａ"): its text is the half-width one a user types
// when searching.
bool isFullWidthLetterOrDigit(char16_t c)
{
    return (c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A);
}

// The text a word is searched by: the full-width blanks that spread its characters left out, its full-width
// letters and digits half-width ("王　芳" is "王芳", "第１节" is "第1节").
QString searchedText(const QString& shown)
{
    QString typed;
    typed.reserve(shown.size());
    for (const QChar ch : shown) {
        if (ch.unicode() == 0x3000)
            continue;
        typed += isFullWidthLetterOrDigit(ch.unicode()) ? QChar(ch.unicode() - 0xFEE0) : ch;
    }
    return typed;
}

// The font as printed: its face's copy whose character map names every glyph by its ideograph, so that
// the PDF's text is the text as typed.
QFont printFont(QFont font)
{
    font.setFamily(printFamily(QFontInfo(font).family(), font.bold()));
    return font;
}

} // namespace

struct Printer::Impl {
    struct Piece {
        QString text;
        QString fontName;
        double size = 10;
        bool bold = false;
    };

    QPrinter printer { QPrinter::HighResolution };
    QPainter painter;
    QString pdfPath, pdfPartPath;
    QSizeF paperMm { 210, 297 };
    Orientation orientation = Orientation::Portrait;
    Piece font { {}, QStringLiteral("宋体"), 10, false };
    std::vector<Piece> line;
    double y = 0; // top of the current line on the current page, in points
    int logicalPage = 0; // the page the print position is on
    int physicalPage = 0; // the page the painter is on
    bool pageHasContent = false;
    bool failed = false;
    QString error;
    bool keepLayout = false;
    bool plainLines = false;
    std::vector<Placed> placed;

    void applyPageLayout()
    {
        const QPageSize size(paperMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
        QPageLayout layout(size,
            orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
            QMarginsF(), QPageLayout::Millimeter);
        printer.setPageLayout(layout);
    }

    double pageHeight() const { return printer.pageLayout().paintRect(QPageLayout::Point).height(); }

    // Starts the job at the first visible character, and catches the painter up with the print position.
    bool ensurePage()
    {
        if (failed)
            return false;
        if (!painter.isActive()) {
            if (!pdfPath.isEmpty()) {
                // A hidden name of the program's own beside the file, never a file of the user's.
                pdfPartPath = newTemporaryPath(pdfPath);
                printer.setOutputFileName(pdfPartPath);
            }
            if (!painter.begin(&printer)) {
                failed = true;
                error = pdfPath.isEmpty()
                    ? QStringLiteral("　　打印机不能使用，没有打印。请检查打印机是否已连接并打开。")
                    : QStringLiteral("　　不能写入文件“%1”，没有打印。").arg(pdfPath);
                return false;
            }
            physicalPage = 0;
        }
        while (physicalPage < logicalPage) {
            if (!printer.newPage()) {
                failed = true;
                error = QStringLiteral("　　打印时出错，打印没有完成。");
                return false;
            }
            ++physicalPage;
        }
        return true;
    }

    void turnPage()
    {
        ++logicalPage;
        y = 0;
        pageHasContent = false;
    }

    void endLine()
    {
        std::vector<textgrid::Run> runs;
        runs.reserve(line.size());
        for (const Piece& p : line)
            runs.push_back(textgrid::Run { p.text, p.size });
        const double largest = textgrid::lineHeight(runs, font.size);
        const double height = plainLines ? plainLine(largest).height : largest;
        const double below = plainLines ? plainLine(largest).baseline : baselineBelowLineTop(height);
        if (y > 0 && y + height > pageHeight() + 0.01)
            turnPage();
        const auto glyphs = textgrid::layoutLine(runs);
        bool visible = false;
        for (const auto& g : glyphs)
            if (!isBlank(line[size_t(g.run)].text.mid(g.glyph.pos, g.glyph.len)))
                visible = true;
        if (visible && ensurePage()) {
            const double scale = printer.resolution() / 72.0;
            const double baseline = y + below;
            // Each text prints in its own font (a title in 黑体, a footnote in 楷体, ...) on the grid.
            int currentRun = -1;
            bool currentBox = false;
            QFont font;
            const auto textOf = [&](std::size_t i) {
                const auto& g = glyphs[i];
                return line[size_t(g.run)].text.mid(g.glyph.pos, g.glyph.len);
            };
            // A one-column character that starts a word of them (Latin letters, digits, signs).
            const auto inWord = [&](std::size_t i, int run) {
                const QString text = textOf(i);
                return glyphs[i].run == run && glyphs[i].glyph.width == 1 && !isBlank(text)
                    && !isBoxDrawing(text);
            };
            // A character of a word: neither blank nor a table line.
            const auto inText = [&](std::size_t i, int run) {
                const QString text = textOf(i);
                return glyphs[i].run == run && !isBlank(text) && !isBoxDrawing(text);
            };
            // An ideograph of the run at glyph i (none outside the line).
            const auto ideograph = [&](std::size_t i, int run) {
                return i < glyphs.size() && glyphs[i].run == run && isIdeograph(textOf(i));
            };
            // A full-width blank between two lone ideographs spreads a name of two characters as wide as
            // one of three ("王　芳"): it is no break between words. A blank beside a longer word
            // ("课表　第１节") parts two words.
            const auto spreads = [&](std::size_t i, int run) {
                return i >= 1 && textOf(i) == QString(QChar(0x3000)) && glyphs[i].run == run
                    && ideograph(i - 1, run) && ideograph(i + 1, run) && !(i >= 2 && ideograph(i - 2, run))
                    && !ideograph(i + 2, run);
            };
            for (std::size_t i = 0; i < glyphs.size(); ++i) {
                const auto& g = glyphs[i];
                const Piece& piece = line[size_t(g.run)];
                const QString text = textOf(i);
                if (isBlank(text))
                    continue;
                const bool box = isBoxDrawing(text);
                if (g.run != currentRun || box != currentBox) {
                    font = printFont(box ? tableFont(piece.size, piece.bold)
                                         : fontByName(piece.fontName, piece.size, piece.bold));
                    painter.setFont(font);
                    currentRun = g.run;
                    currentBox = box;
                }
                if (!box) {
                    // The word from here: its characters and the blanks that spread it.
                    std::size_t last = i;
                    QString shown = text;
                    while (
                        last + 1 < glyphs.size() && (inText(last + 1, g.run) || spreads(last + 1, g.run))) {
                        ++last;
                        shown += textOf(last);
                    }
                    const QString typed = searchedText(shown);
                    if (typed != shown) {
                        // A PDF's text is searched by what a user types: the word's characters are drawn
                        // where the grid puts them, and its text as typed lies under them unseen.
                        QPainterPath outlines;
                        const QFont drawn(font, painter.device());
                        for (std::size_t k = i; k <= last; ++k) {
                            const QString one = textOf(k);
                            if (isBlank(one))
                                continue;
                            outlines.addText(QPointF(glyphs[k].x * scale, baseline * scale), drawn, one);
                            if (keepLayout)
                                placed.push_back(Placed { logicalPage, one, QPointF(glyphs[k].x, y),
                                    piece.size, glyphs[k].glyph.width, QFontInfo(font).family(), below });
                        }
                        painter.fillPath(outlines, painter.pen().brush());
                        painter.save();
                        painter.setPen(QColor(0, 0, 0, 0));
                        painter.drawText(QPointF(g.x * scale, baseline * scale), typed);
                        painter.restore();
                        i = last;
                        continue;
                    }
                }
                if (keepLayout)
                    placed.push_back(Placed { logicalPage, text, QPointF(g.x, y), piece.size, g.glyph.width,
                        QFontInfo(font).family(), below });
                if (!inWord(i, g.run)) {
                    painter.drawText(QPointF(g.x * scale, baseline * scale), text);
                    continue;
                }
                // A word of one-column characters prints as one text, so that its letters stand together
                // in the PDF's text as on the page; narrowed when the font's letters are wider than the
                // grid's columns.
                QString word = text;
                std::size_t last = i;
                while (last + 1 < glyphs.size() && inWord(last + 1, g.run)) {
                    ++last;
                    word += textOf(last);
                    if (keepLayout)
                        placed.push_back(Placed { logicalPage, textOf(last), QPointF(glyphs[last].x, y),
                            piece.size, 1, QFontInfo(font).family(), below });
                }
                const double room = (glyphs[last].x + piece.size / 2 - g.x) * scale;
                const double wide = QFontMetricsF(font, painter.device()).horizontalAdvance(word);
                if (wide > room && wide > 0) {
                    QFont narrow = font;
                    narrow.setStretch(std::max(1, static_cast<int>(100 * room / wide)));
                    painter.setFont(narrow);
                    painter.drawText(QPointF(g.x * scale, baseline * scale), word);
                    painter.setFont(font);
                } else {
                    painter.drawText(QPointF(g.x * scale, baseline * scale), word);
                }
                i = last;
            }
            pageHasContent = true;
        }
        y += height;
        line.clear();
    }
};

Printer::Printer()
    : d(std::make_unique<Impl>())
{
    d->applyPageLayout();
}

Printer::~Printer()
{
    finish();
}

bool Printer::hasPrinters()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool Printer::canPrint()
{
    if (hasPrinters())
        return true;
    QPrinter pdf;
    pdf.setOutputFormat(QPrinter::PdfFormat);
    return pdf.outputFormat() == QPrinter::PdfFormat && pdf.isValid();
}

// What the user sets in the dialog (another paper, the other orientation) stays unless the program sets
// the page again afterwards.
bool Printer::choosePrinter()
{
    if (!commonDialogs().choosePrinter(d->printer))
        return false;
    // Printing into a file chosen in the dialog: written as setPdfFile writes, whole or not at all.
    d->pdfPath = d->printer.outputFormat() == QPrinter::PdfFormat ? d->printer.outputFileName() : QString();
    return true;
}

QString Printer::pdfFile() const
{
    return d->pdfPath;
}

void Printer::setPdfFile(const QString& path)
{
    d->pdfPath = path;
    d->printer.setOutputFormat(QPrinter::PdfFormat);
    d->applyPageLayout();
}

void Printer::setPaperSize(const QSizeF& millimetres)
{
    d->paperMm = millimetres;
    d->applyPageLayout();
}

void Printer::setOrientation(Orientation o)
{
    d->orientation = o;
    d->applyPageLayout();
}

QSizeF Printer::printableSize() const
{
    return d->printer.pageLayout().paintRect(QPageLayout::Point).size();
}

void Printer::setFont(const QString& name, double pointSize, bool bold)
{
    d->font = Impl::Piece { {}, name, pointSize > 0 ? pointSize : d->font.size, bold };
}

void Printer::setPlainLines(bool on)
{
    d->plainLines = on;
}

void Printer::print(const QString& text, bool lineEnd)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = t.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            d->endLine();
        if (!lines[i].isEmpty()) {
            Impl::Piece p = d->font;
            p.text = lines[i];
            d->line.push_back(p);
        }
    }
    if (lineEnd)
        d->endLine();
}

void Printer::newPage()
{
    if (!d->line.empty())
        d->endLine();
    d->turnPage();
}

void Printer::endDoc()
{
    if (!d->line.empty())
        d->endLine();
    // A document that printed nothing, not even an empty line, leaves no page behind.
    if (d->y > 0 || d->pageHasContent)
        d->turnPage();
}

bool Printer::finish()
{
    if (!d->line.empty())
        d->endLine();
    if (d->painter.isActive()) {
        const bool ended = d->painter.end();
        ++d->physicalPage;
        if (!d->pdfPath.isEmpty()) {
            // The finished file replaces any file of that name in one step.
            if (!ended
                || std::rename(QFile::encodeName(d->pdfPartPath).constData(),
                       QFile::encodeName(d->pdfPath).constData())
                    != 0) {
                QFile::remove(d->pdfPartPath);
                d->failed = true;
                d->error = QStringLiteral("　　不能写入文件“%1”，没有打印。").arg(d->pdfPath);
            }
        } else if (!ended) {
            d->failed = true;
            d->error = QStringLiteral("　　打印时出错，打印没有完成。");
        }
    }
    return !d->failed;
}

QString Printer::errorText() const
{
    return d->error;
}

int Printer::pageCount() const
{
    return d->physicalPage + (d->painter.isActive() ? 1 : 0);
}

void Printer::setKeepLayout(bool on)
{
    d->keepLayout = on;
}

const std::vector<Printer::Placed>& Printer::layout() const
{
    return d->placed;
}

} // namespace platform
