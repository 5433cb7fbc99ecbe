#include "platform/gui/PreviewBox.h"

#include "platform/Gbk.h"
#include "platform/Rtf.h"
#include "platform/TextGrid.h"
#include "platform/gui/Colors.h"
#include "platform/gui/Fonts.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

// The name and size the user chose, kept beside the pixel size the box shows them in.
constexpr int kFontNameProperty = QTextFormat::UserProperty + 1;
constexpr int kPointSizeProperty = QTextFormat::UserProperty + 2;
// Alternates between neighbouring characters that get extra space, so that each is a fragment of its
// own: the font joins some pairs (two dashes "——") into one glyph, which would take the space once.
constexpr int kCellProperty = QTextFormat::UserProperty + 3;

// Larger files are not text tables of this program.
constexpr qint64 kMaxOpenBytes = 64 * 1024 * 1024;

// How much wider a character's grid cell is than the glyph the table font draws (the dash "—" is
// narrower than a full cell); 0 for characters that fit.
double gridGap(const QFont& font, QChar c)
{
    static QHash<std::pair<QString, quint64>, double> cache;
    const std::pair<QString, quint64> key { font.family(),
        (quint64(font.pixelSize()) << 17) | (quint64(font.bold()) << 16) | c.unicode() };
    const auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    const double advance = QFontMetricsF(font).horizontalAdvance(c);
    const double cell = (c.unicode() < 0x80 ? 1 : 2) * font.pixelSize() / 2.0;
    const double gap = std::abs(cell - advance) > 0.25 ? cell - advance : 0;
    cache.insert(key, gap);
    return gap;
}

// The height (ascent and descent) of a font of the box, by its pixel size and weight.
double fontHeight(const QFont& font)
{
    static QHash<std::pair<QString, quint64>, double> cache;
    const std::pair<QString, quint64> key { font.family(),
        (quint64(font.pixelSize()) << 1) | quint64(font.bold()) };
    const auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    return *cache.insert(key, QFontMetricsF(font).height());
}

bool isBoxDrawingCharacter(QChar c)
{
    return c.unicode() >= 0x2500 && c.unicode() <= 0x257F;
}

} // namespace

PreviewBox::PreviewBox(QWidget* parent)
    : QTextEdit(parent)
{
    setLineWrapMode(QTextEdit::NoWrap);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    document()->setDocumentMargin(4);
    setCurrentCharFormat(charFormat(m_boxFormat));
    // An edit moves the text under the page starts: they no longer hold.
    connect(document(), &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
        if (removed != added)
            m_pageStarts.clear();
    });
}

void PreviewBox::setPageStarts(const std::vector<int>& starts)
{
    m_pageStarts = starts;
}

void PreviewBox::setLinesBefore(const std::vector<std::pair<int, int>>& positionsAndLines)
{
    const double line = textgrid::lineHeight({}, m_boxFormat.pointSize) * pixelsPerPoint();
    QTextCursor c(document());
    c.beginEditBlock();
    for (const auto& [position, lines] : positionsAndLines) {
        const QTextBlock b = document()->findBlock(toDocument(position));
        if (!b.isValid())
            continue;
        QTextBlockFormat bf = b.blockFormat();
        bf.setTopMargin(std::max(lines, 0) * line);
        c.setPosition(b.position());
        c.setBlockFormat(bf);
    }
    c.endEditBlock();
}

void PreviewBox::setPlainLines(bool on)
{
    if (on == m_plainLines)
        return;
    m_plainLines = on;
    fitToGrid(0, document()->characterCount() - 1);
}

// ---------------------------------------------------------------------------------------------------
// Positions: text() has CR LF where the document has one paragraph break.

int PreviewBox::toDocument(int position) const
{
    const QTextDocument* doc = document();
    if (position <= 0)
        return 0;
    // The last block whose start in text() is at or before the position.
    int lo = 0, hi = doc->blockCount() - 1;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (doc->findBlockByNumber(mid).position() + mid <= position)
            lo = mid;
        else
            hi = mid - 1;
    }
    const QTextBlock b = doc->findBlockByNumber(lo);
    const int inBlock = position - (b.position() + lo);
    return b.position() + std::min(inBlock, b.length() - 1);
}

// ---------------------------------------------------------------------------------------------------
// Text and formats

double PreviewBox::pixelsPerPoint() const
{
    // The box font in an even number of pixels, so that a half-width character is a whole half of a
    // full-width one.
    const double box = m_boxFormat.pointSize > 0 ? m_boxFormat.pointSize : 10.5;
    const double px = box * logicalDpiY() / 72.0;
    return std::max(2, 2 * int(std::lround(px / 2))) / box;
}

int PreviewBox::pixelSize(double pointSize) const
{
    return std::max(2, 2 * int(std::lround(pointSize * pixelsPerPoint() / 2)));
}

QTextCharFormat PreviewBox::charFormat(const Format& f) const
{
    // The face the printer prints the text in (a title in 黑体, the body in 宋体); the table lines keep the
    // table font, as on the printed page (fitToGrid).
    QTextCharFormat fmt;
    QFont font = fontByName(f.name, 0, f.bold);
    font.setPixelSize(pixelSize(f.pointSize));
    fmt.setFont(font, QTextCharFormat::FontPropertiesAll);
    fmt.setProperty(kFontNameProperty, f.name);
    fmt.setProperty(kPointSizeProperty, f.pointSize);
    return fmt;
}

void PreviewBox::setText(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The text, its font and its grid spacing in one edit: the document is laid out once, at the end.
    QTextCursor c(document());
    c.beginEditBlock();
    document()->setPlainText(t);
    m_plainLines = false;
    c.select(QTextCursor::Document);
    c.setCharFormat(charFormat(m_boxFormat));
    fitToGrid(0, document()->characterCount() - 1);
    c.endEditBlock();
    setCurrentCharFormat(charFormat(m_boxFormat));
}

QString PreviewBox::text() const
{
    QString t = document()->toPlainText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

bool PreviewBox::isEmpty() const
{
    return document()->isEmpty();
}

void PreviewBox::setBoxFont(const QString& name, double pointSize, bool bold)
{
    const Format chosen { name, pointSize > 0 ? pointSize : m_boxFormat.pointSize, bold };
    if (chosen.name == m_boxFormat.name && chosen.pointSize == m_boxFormat.pointSize
        && chosen.bold == m_boxFormat.bold)
        return;
    m_boxFormat = chosen;
    QTextCursor c(document());
    c.select(QTextCursor::Document);
    c.mergeCharFormat(charFormat(m_boxFormat));
    setCurrentCharFormat(charFormat(m_boxFormat));
    fitToGrid(0, document()->characterCount() - 1);
}

void PreviewBox::fitToGrid(int from, int to)
{
    QTextDocument* doc = document();
    const QTextBlock last = doc->findBlock(std::max(from, to));
    const double scale = pixelsPerPoint();
    QTextCursor c(doc);
    // One edit block: the document is laid out once at its end, not after every format change.
    c.beginEditBlock();
    // Table lines print in the table font whatever font their text is in, so that they join.
    const QString tableFamily = tableFont(0).family();
    for (QTextBlock b = doc->findBlock(from); b.isValid(); b = b.next()) {
        std::vector<int> lines;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (frag.charFormat().font().family() == tableFamily)
                continue;
            const QString text = frag.text();
            for (int i = 0; i < text.size(); ++i)
                if (isBoxDrawingCharacter(text.at(i)))
                    lines.push_back(frag.position() + i);
        }
        for (const int pos : lines) {
            QTextCharFormat table;
            table.setFontFamilies({ tableFamily });
            c.setPosition(pos);
            c.setPosition(pos + 1, QTextCursor::KeepAnchor);
            c.mergeCharFormat(table);
        }
        if (b == last)
            break;
    }
    for (QTextBlock b = doc->findBlock(from); b.isValid(); b = b.next()) {
        // Characters that do not fill their grid cell are followed by the missing space; collected
        // first, since changing a format splits the fragments being walked.
        std::vector<std::pair<int, double>> gaps;
        std::vector<textgrid::Run> runs;
        struct Piece {
            int position, length;
            double fontHeight, baselineOffset;
        };
        std::vector<Piece> pieces;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const QTextCharFormat fmt = frag.charFormat();
            const QFont font = fmt.font();
            const QString text = frag.text();
            const double points = fmt.hasProperty(kPointSizeProperty)
                ? fmt.property(kPointSizeProperty).toDouble()
                : font.pixelSize() / scale;
            runs.push_back(textgrid::Run { text, points });
            pieces.push_back(
                Piece { frag.position(), frag.length(), fontHeight(font), fmt.baselineOffset() });
            const bool spaced
                = fmt.fontLetterSpacingType() == QFont::AbsoluteSpacing && fmt.fontLetterSpacing() != 0;
            for (int i = 0; i < text.size(); ++i) {
                const double gap = gridGap(font, text.at(i));
                if (gap != 0 || spaced)
                    gaps.emplace_back(frag.position() + i, gap);
            }
        }
        for (const auto& [pos, gap] : gaps) {
            QTextCharFormat spacing;
            spacing.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            spacing.setFontLetterSpacing(gap);
            spacing.setProperty(kCellProperty, pos & 1);
            c.setPosition(pos);
            c.setPosition(pos + 1, QTextCursor::KeepAnchor);
            c.mergeCharFormat(spacing);
        }
        // The line as the printer has it: as high as its largest font (plain text: as its ascent and
        // descent), scaled to the box.
        const double largest = textgrid::lineHeight(runs, m_boxFormat.pointSize);
        const double height = (m_plainLines ? plainLine(largest).height : largest) * scale;
        const double baseline
            = m_plainLines ? plainLine(largest).baseline * scale : baselineBelowLineTop(height);
        // The text layout puts a fixed-height line's baseline four fifths of its height below its top;
        // each piece of text is moved down to where the printer puts the baseline, in hundredths of its
        // font's height.
        const double lower = baseline - height * 4 / 5;
        // Neighbouring pieces in one font are moved in one step.
        for (std::size_t i = 0; i < pieces.size();) {
            const double offset = pieces[i].fontHeight > 0 ? -100 * lower / pieces[i].fontHeight : 0;
            bool moved = std::abs(offset - pieces[i].baselineOffset) < 0.01;
            std::size_t j = i + 1;
            for (; j < pieces.size() && pieces[j].fontHeight == pieces[i].fontHeight; ++j)
                moved = moved && std::abs(offset - pieces[j].baselineOffset) < 0.01;
            if (!moved) {
                QTextCharFormat shift;
                shift.setBaselineOffset(offset);
                c.setPosition(pieces[i].position);
                c.setPosition(pieces[j - 1].position + pieces[j - 1].length, QTextCursor::KeepAnchor);
                c.mergeCharFormat(shift);
            }
            i = j;
        }
        QTextBlockFormat bf = b.blockFormat();
        if (bf.lineHeightType() != QTextBlockFormat::FixedHeight
            || std::abs(bf.lineHeight() - height) > 1e-6) {
            bf.setLineHeight(height, QTextBlockFormat::FixedHeight);
            c.setPosition(b.position());
            c.setBlockFormat(bf);
        }
        if (b == last)
            break;
    }
    c.endEditBlock();
}

// ---------------------------------------------------------------------------------------------------
// Selection, colours and fonts

void PreviewBox::select(int start, int length)
{
    QTextCursor c(document());
    c.setPosition(toDocument(start));
    c.setPosition(toDocument(start + std::max(length, 0)), QTextCursor::KeepAnchor);
    setTextCursor(c);
    ensureCursorVisible();
}

void PreviewBox::setSelColor(int color)
{
    QTextCharFormat f;
    f.setForeground(colorFromBgr(color));
    textCursor().mergeCharFormat(f);
}

void PreviewBox::setSelFont(const QString& name, double pointSize, bool bold)
{
    QTextCursor c = textCursor();
    c.beginEditBlock();
    c.mergeCharFormat(charFormat(Format { name, pointSize, bold }));
    fitToGrid(c.selectionStart(), c.selectionEnd());
    c.endEditBlock();
}

namespace {
QTextCharFormat formatAt(const QTextDocument* doc, int documentPosition)
{
    QTextCursor c(const_cast<QTextDocument*>(doc));
    c.setPosition(documentPosition + 1 < doc->characterCount() ? documentPosition + 1 : documentPosition);
    return c.charFormat();
}
} // namespace

int PreviewBox::colorAt(int position) const
{
    const QTextCharFormat f = formatAt(document(), toDocument(position));
    return f.hasProperty(QTextFormat::ForegroundBrush) ? bgrFromColor(f.foreground().color()) : -1;
}

QString PreviewBox::fontNameAt(int position) const
{
    return formatAt(document(), toDocument(position)).property(kFontNameProperty).toString();
}

double PreviewBox::fontSizeAt(int position) const
{
    return formatAt(document(), toDocument(position)).property(kPointSizeProperty).toDouble();
}

bool PreviewBox::boldAt(int position) const
{
    return formatAt(document(), toDocument(position)).font().bold();
}

// ---------------------------------------------------------------------------------------------------
// Find and replace

int PreviewBox::find(const QString& what, int start)
{
    if (what.isEmpty())
        return -1;
    const int at = int(text().indexOf(what, std::max(start, 0)));
    if (at < 0)
        return -1;
    select(at, int(what.size()));
    return at;
}

void PreviewBox::replace(int start, int length, const QString& with)
{
    const int from = toDocument(start), to = toDocument(start + length);
    QTextCursor c(document());
    c.setPosition(from + 1 < document()->characterCount() ? from + 1 : from);
    const QTextCharFormat fmt = c.charFormat();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    QString t = with;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    c.insertText(t, fmt);
    fitToGrid(from, from + int(t.size()));
}

// ---------------------------------------------------------------------------------------------------
// Files

SaveResult PreviewBox::saveText(const QString& path) const
{
    QString t = text();
    // Each printed page after the first begins with a form feed, so that the opened file prints on the
    // same pages.
    for (auto it = m_pageStarts.rbegin(); it != m_pageStarts.rend(); ++it)
        if (*it > 0 && *it < t.size())
            t.insert(*it, QChar(0x0C));
    GbkTextWriter w;
    w.write(t);
    return w.commit(path);
}

SaveResult PreviewBox::saveRtf(const QString& path) const
{
    rtf::Document doc;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const QTextCharFormat f = frag.charFormat();
            rtf::Run r;
            r.text = frag.text();
            r.fontName = f.property(kFontNameProperty).toString();
            r.pointSize = f.hasProperty(kPointSizeProperty) ? f.property(kPointSizeProperty).toDouble()
                                                            : m_boxFormat.pointSize;
            r.bold = f.font().bold();
            r.color = f.hasProperty(QTextFormat::ForegroundBrush) ? bgrFromColor(f.foreground().color()) : -1;
            doc.runs.push_back(r);
        }
        if (b.next().isValid()) {
            if (doc.runs.empty())
                doc.runs.push_back(
                    rtf::Run { {}, m_boxFormat.name, m_boxFormat.pointSize, m_boxFormat.bold, -1 });
            doc.runs.back().text += QLatin1Char('\n');
        }
    }
    return saveBytesAtomically(path, rtf::write(doc));
}

bool PreviewBox::openFile(const QString& path, QString* errorText)
{
    const QString name = QFileInfo(path).fileName();
    auto fail = [&](const QString& why) {
        if (errorText)
            *errorText = why;
        return false;
    };
    QFile f(path);
    if (!f.exists())
        return fail(QStringLiteral("　　文件“%1”不存在。").arg(name));
    if (f.size() > kMaxOpenBytes)
        return fail(QStringLiteral("　　文件“%1”太大，不是本软件的表格文件，没有打开。").arg(name));
    if (!f.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("　　文件“%1”无法读取：%2").arg(name, f.errorString()));
    const QByteArray bytes = f.readAll();

    if (!rtf::looksLikeRtf(bytes)) {
        QString t = bytes.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(bytes.mid(3)) : gbk::decode(bytes);
        // The form feeds of a saved preview mark its pages: taken out of the text, kept as page starts.
        std::vector<int> starts;
        for (qsizetype at = t.indexOf(QChar(0x0C)); at >= 0; at = t.indexOf(QChar(0x0C), at)) {
            t.remove(at, 1);
            starts.push_back(static_cast<int>(at));
        }
        setText(t);
        m_pageStarts = starts;
        return true;
    }
    rtf::Document doc;
    QString why;
    if (!rtf::read(bytes, doc, &why))
        return fail(QStringLiteral("　　文件“%1”不是完好的rtf文件（%2），没有打开。").arg(name, why));
    setText(QString());
    QTextCursor c(document());
    for (const rtf::Run& r : doc.runs) {
        QTextCharFormat fmt = charFormat(
            Format { r.fontName.isEmpty() ? m_boxFormat.name : r.fontName, r.pointSize, r.bold });
        if (r.color >= 0)
            fmt.setForeground(colorFromBgr(r.color));
        QString t = r.text;
        t.remove(QLatin1Char('\r'));
        c.insertText(t, fmt);
    }
    fitToGrid(0, document()->characterCount() - 1);
    return true;
}

} // namespace platform
