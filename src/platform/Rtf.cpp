/*
 * Turns runs of formatted text into RTF and back. Writing merges equal neighbours, collects fonts
 * and colours, and puts out those tables ahead of the paragraphs that refer to them by index.
 * Reading walks the bytes once: braces save and restore a formatting state, control words change
 * it, and text bytes gather until they can be decoded under the font that was in force when they
 * were read. Code that changes the font, size, weight or colour must therefore flush the gathered
 * bytes first.
 */
#include "platform/Rtf.h"

#include "platform/Checked.h"
#include "platform/Gbk.h"

#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <cctype>

namespace platform::rtf {

// Rebuilds the list by comparing each run with the last one kept. Empty runs are dropped before
// the comparison, so two equal runs with just an empty one between them still join.
void Document::normalize()
{
    std::vector<Run> out;
    for (Run& r : runs) {
        if (r.text.isEmpty())
            continue;
        if (!out.empty()) {
            Run& last = out.back();
            if (last.fontName == r.fontName && last.pointSize == r.pointSize && last.bold == r.bold
                && last.color == r.color) {
                last.text += r.text;
                continue;
            }
        }
        out.push_back(std::move(r));
    }
    runs = std::move(out);
}

// ---------------------------------------------------------------------------------------------------
// Writing

namespace {

const QString kDefaultFont = QStringLiteral("宋体");

// A font name in the font table: GBK bytes, the non-ASCII ones as \'hh.
QByteArray fontNameBytes(const QString& name)
{
    QByteArray out;
    for (char ch : gbk::encode(name)) {
        const auto b = static_cast<unsigned char>(ch);
        // A semicolon ends a name in the font table, and braces and backslashes are RTF syntax, so
        // these are escaped like the non-ASCII bytes: "宋" becomes \'cb\'ce.
        if (b >= 0x80 || b == '\\' || b == '{' || b == '}' || b == ';')
            out += "\\'" + QByteArray::number(b, 16).rightJustified(2, '0');
        else
            out += ch;
    }
    return out;
}

void appendText(QByteArray& out, const QString& text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u < 0x20) {
            // other control characters have no place in a table text
        } else if (u < 0x80) {
            out += char(u);
        } else {
            const int v = u > 32767 ? int(u) - 65536 : int(u);
            out += "\\u" + QByteArray::number(v) + '?';
        }
    }
}

} // namespace

// Works on a normalized copy, so the caller's document stays as it was.
QByteArray write(const Document& source)
{
    Document doc = source;
    doc.normalize();

    QStringList fonts { kDefaultFont };
    std::vector<int> colors;
    // Returns the index of a font and adds it if it is new. An empty name shares index 0 with the
    // default font, which \deff0 in the header names.
    auto fontIndex = [&](const QString& name) {
        const QString n = name.isEmpty() ? kDefaultFont : name;
        qsizetype i = fonts.indexOf(n);
        if (i < 0) {
            fonts << n;
            i = fonts.size() - 1;
        }
        return int(i);
    };
    // Index 0 stands for the automatic colour, the empty entry before the first semicolon of the
    // colour table, so real colours count from 1 and a negative colour maps to 0.
    auto colorIndex = [&](int bgr) {
        if (bgr < 0)
            return 0;
        for (size_t i = 0; i < colors.size(); ++i)
            if (colors[i] == bgr)
                return int(i) + 1;
        colors.push_back(bgr);
        return int(colors.size());
    };
    // This pass fills both lists before the tables are written. The calls in the paragraph loop
    // then just look up indexes; a font or colour first met there would be missing from its table.
    for (const Run& r : doc.runs) {
        fontIndex(r.fontName);
        colorIndex(r.color);
    }

    // Paragraphs: the runs cut at every line end.
    std::vector<std::vector<Run>> paragraphs(1);
    for (const Run& r : doc.runs) {
        const QStringList pieces = r.text.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i > 0)
                paragraphs.emplace_back();
            Run piece = r;
            piece.text = pieces[i];
            piece.text.remove(QLatin1Char('\r'));
            paragraphs.back().push_back(piece);
        }
    }

    QByteArray out = "{\\rtf1\\ansi\\ansicpg936\\deff0\\uc1\r\n{\\fonttbl";
    for (qsizetype i = 0; i < fonts.size(); ++i)
        out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset134 " + fontNameBytes(fonts[i]) + ";}";
    out += "}\r\n{\\colortbl;";
    // The lowest byte of a colour is red and the third is blue: 0x0000FF is written as
    // \red255\green0\blue0.
    for (int c : colors)
        out += "\\red" + QByteArray::number(c & 0xFF) + "\\green" + QByteArray::number((c >> 8) & 0xFF)
            + "\\blue" + QByteArray::number((c >> 16) & 0xFF) + ';';
    out += "}\r\n";

    double lastSize = 12;
    for (size_t p = 0; p < paragraphs.size(); ++p) {
        // The line height is the largest size among the runs that have text. It is written in
        // twentieths of a point, and the minus sign makes it exact: 10.5 points gives \sl-210.
        double height = 0;
        for (const Run& r : paragraphs[p])
            if (!r.text.isEmpty())
                height = std::max(height, r.pointSize);
        // A blank line takes the size of its last run. A paragraph without runs, as in an empty
        // document, takes lastSize, which starts at 12.
        if (height == 0)
            height = paragraphs[p].empty() ? lastSize : paragraphs[p].back().pointSize;
        out += "\\pard\\sl-" + QByteArray::number(qRound(height * 20)) + "\\slmult0";
        for (const Run& r : paragraphs[p]) {
            // Each run states its font, size, weight and colour in full, so nothing carries over
            // from the run before. Sizes are in half points, 10.5 giving \fs21. The space at the
            // end closes the last control word, which keeps a leading space of the text from being
            // swallowed.
            out += "\\f" + QByteArray::number(fontIndex(r.fontName)) + "\\fs"
                + QByteArray::number(qRound(r.pointSize * 2)) + (r.bold ? "\\b" : "\\b0") + "\\cf"
                + QByteArray::number(colorIndex(r.color)) + ' ';
            appendText(out, r.text);
            lastSize = r.pointSize;
        }
        // \par stands between paragraphs and not after the last, so reading the result back adds
        // no extra line end.
        if (p + 1 < paragraphs.size())
            out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}

// ---------------------------------------------------------------------------------------------------
// Reading

namespace {

inline constexpr int kMaxHalfPoints = 3276; // 1638 points, the largest size word processors offer

// Where the content of the current group goes: into the runs, into the font or colour table, or
// nowhere.
enum class Dest { Text, FontTable, ColorTable, Skip };

struct State {
    Dest dest = Dest::Text;
    int font = -1;
    double size = 12;
    bool bold = false;
    int color = 0;
    int uc = 1;
};

struct FontEntry {
    QString name;
    // -1 means that the table gave no character set; the document's code page then decides.
    int charset = -1;
};

QByteArray codecForCodePage(int cp)
{
    switch (cp) {
    case 936:
        return "GBK";
    case 950:
        return "Big5";
    case 932:
        return "Shift_JIS";
    case 949:
        return "windows-949";
    case 65001:
        return "UTF-8";
    default:
        return "windows-1252";
    }
}

// Character sets 0 and 2 give windows-1252 whatever the document's code page is. Values not
// listed, -1 included, fall back to that code page.
QByteArray codecForCharset(int charset, int ansiCodePage)
{
    switch (charset) {
    case 134:
        return "GBK";
    case 136:
        return "Big5";
    case 128:
        return "Shift_JIS";
    case 129:
        return "windows-949";
    case 0:
    case 2:
        return "windows-1252";
    default:
        return codecForCodePage(ansiCodePage);
    }
}

// Names the groups whose content is not body text; the reader drops such a group up to its closing
// brace.
bool isSkippedDestination(const QByteArray& word)
{
    static const QList<QByteArray> words { "info", "stylesheet", "pict", "header", "headerl", "headerr",
        "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "object", "fldinst", "xe", "tc",
        "listtable", "listoverridetable", "revtbl", "rsidtbl", "themedata", "colorschememapping",
        "latentstyles", "datastore", "xmlnstbl", "generator", "filetbl", "annotation", "atnid", "atnauthor",
        "nonshppict", "private", "pgdsctbl" };
    return words.contains(word);
}

// Reads one document in a single pass. It holds a reference to the input bytes, which must outlive
// it, and its state is not reset, so each document needs a new Reader.
class Reader {
public:
    explicit Reader(const QByteArray& b)
        : m_in(b)
    {
    }

    // Fills doc just on success; on failure doc is untouched and the message, if asked for, says
    // why.
    bool run(Document& doc, QString* errorText)
    {
        const bool ok = parse();
        if (!ok) {
            if (errorText)
                *errorText = m_error;
            return false;
        }
        flushBytes();
        doc = std::move(m_doc);
        doc.normalize();
        return true;
    }

private:
    bool fail(const QString& why)
    {
        m_error = why;
        return false;
    }

    bool parse()
    {
        if (!looksLikeRtf(m_in))
            return fail(QStringLiteral("不是rtf格式的文件"));
        qsizetype i = 0;
        const qsizetype n = m_in.size();
        bool started = false;
        while (i < n) {
            const char ch = m_in[i];
            if (ch == '{') {
                flushBytes();
                // At most 256 groups may be open at once; the next opening brace fails, which
                // bounds the memory that nested input can take.
                if (m_stack.size() >= kMaxDepth)
                    return fail(QStringLiteral("花括号嵌套层数过多"));
                m_stack.push_back(m_state);
                m_skip = 0;
                ++i;
                started = true;
                continue;
            }
            if (ch == '}') {
                // Pending bytes must be decoded before the outer state returns, or they would get
                // the outer group's font and formatting.
                flushBytes();
                if (m_stack.empty())
                    return fail(QStringLiteral("多余的“}”"));
                // A last font name without its semicolon is completed here, while the state still
                // says that this is the font table.
                if (m_state.dest == Dest::FontTable)
                    finishFontName();
                m_state = m_stack.back();
                m_stack.pop_back();
                m_skip = 0;
                ++i;
                if (m_stack.empty()) {
                    // The document's group is closed; anything after it but blanks is ignored.
                    return true;
                }
                continue;
            }
            if (!started && (ch == ' ' || ch == '\r' || ch == '\n' || ch == '\t')) {
                ++i;
                continue;
            }
            if (!started)
                return fail(QStringLiteral("不是rtf格式的文件"));
            if (ch == '\\') {
                if (!controlAt(i))
                    return false;
                continue;
            }
            // Bare line ends in the file are layout, not text; line ends of the text come from
            // control words such as \par.
            if (ch == '\r' || ch == '\n') {
                ++i;
                continue;
            }
            byteChar(static_cast<unsigned char>(ch));
            ++i;
        }
        return fail(QStringLiteral("文件不完整，缺少结尾的“}”"));
    }

    // A control word or symbol at position i; moves i past it.
    bool controlAt(qsizetype& i)
    {
        const qsizetype n = m_in.size();
        if (i + 1 >= n)
            return fail(QStringLiteral("文件不完整"));
        const char c = m_in[i + 1];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            i += 2;
            switch (c) {
            case '\'': {
                if (i + 2 > n)
                    return fail(QStringLiteral("文件不完整"));
                bool ok = false;
                // The byte is queued and not decoded on its own, because a double-byte character
                // arrives as two escapes: \'b0\'a1 is one "啊" in GBK.
                const int v = m_in.mid(i, 2).toInt(&ok, 16);
                if (!ok)
                    return fail(QStringLiteral("“\\'”后面不是两位十六进制数"));
                i += 2;
                byteChar(static_cast<unsigned char>(v));
                return true;
            }
            case '\\':
            case '{':
            case '}':
                // Escaped characters join the byte queue, which keeps them in order with the bytes
                // around them.
                byteChar(static_cast<unsigned char>(c));
                return true;
            case '~':
                textChar(QChar(' '));
                return true;
            case '_':
                textChar(QChar('-'));
                return true;
            case '*':
                // An ignorable destination: nothing we need is ever marked so.
                m_state.dest = Dest::Skip;
                return true;
            case '\r':
            case '\n':
                // A backslash before a line end counts as a paragraph end, like \par.
                textChar(QChar('\n'));
                return true;
            default:
                return true; // \- \: \| and the like carry nothing for us
            }
        }
        qsizetype j = i + 1;
        while (j < n && std::isalpha(static_cast<unsigned char>(m_in[j])))
            ++j;
        const QByteArray word = m_in.mid(i + 1, j - i - 1);
        bool hasParam = false;
        int param = 0;
        qsizetype k = j;
        // The number with its sign is at most ten characters long. One too large for an int leaves
        // hasParam false and param 0, as if no number had been given.
        if (k < n && (m_in[k] == '-' || std::isdigit(static_cast<unsigned char>(m_in[k])))) {
            qsizetype d = k + 1;
            while (d < n && std::isdigit(static_cast<unsigned char>(m_in[d])) && d - k < 10)
                ++d;
            param = m_in.mid(k, d - k).toInt(&hasParam);
            k = d;
        }
        // One space after a control word belongs to the word; further spaces are text.
        if (k < n && m_in[k] == ' ')
            ++k;
        i = k;
        // Raw data is jumped over by its stated length before anything else looks at it, since it
        // may contain braces and backslashes that would upset the group count.
        if (word == "bin") {
            if (param < 0 || i + param > n)
                return fail(QStringLiteral("二进制数据不完整"));
            i += param;
            return true;
        }
        // Font sizes beyond what a word processor offers (1638 points) are no document's sizes.
        if (word == "fs" && hasParam && (param < 0 || param > kMaxHalfPoints))
            return fail(QStringLiteral("字号超出范围"));
        controlWord(word, hasParam, param);
        return true;
    }

    void controlWord(const QByteArray& w, bool hasParam, int param)
    {
        if (w != "u")
            m_skip = 0;
        // Nothing but the closing brace leaves a skipped group, because it brings back the state
        // saved before the group.
        if (m_state.dest == Dest::Skip)
            return;
        if (isSkippedDestination(w)) {
            flushBytes();
            m_state.dest = Dest::Skip;
            return;
        }
        if (w == "fonttbl") {
            flushBytes();
            m_state.dest = Dest::FontTable;
            return;
        }
        if (w == "colortbl") {
            flushBytes();
            m_state.dest = Dest::ColorTable;
            m_red = m_green = m_blue = -1;
            return;
        }
        if (m_state.dest == Dest::FontTable) {
            if (w == "f") {
                // In the font table \f opens an entry, so the one before it is completed first; in
                // body text the same word selects a font.
                finishFontName();
                m_fontEntry = param;
                m_fonts[param] = FontEntry {};
            } else if (w == "fcharset" && m_fontEntry >= 0) {
                m_fonts[m_fontEntry].charset = param;
            }
            return;
        }
        if (m_state.dest == Dest::ColorTable) {
            if (w == "red")
                m_red = param;
            else if (w == "green")
                m_green = param;
            else if (w == "blue")
                m_blue = param;
            return;
        }
        if (w == "ansicpg") {
            m_ansiCodePage = param;
        } else if (w == "deff") {
            m_defaultFont = param;
        } else if (w == "uc") {
            m_state.uc = std::clamp(param, 0, 8);
        } else if (w == "u") {
            flushBytes();
            // Undoes the signed form: -248 + 65536 = 65288, which is U+FF08. The two halves of a
            // surrogate pair come as two words and meet again in the same run.
            textChar(QChar(char16_t(param < 0 ? param + 65536 : param)));
            m_skip = m_state.uc;
        } else if (w == "par" || w == "line" || w == "sect" || w == "row" || w == "page") {
            textChar(QChar('\n'));
        } else if (w == "tab" || w == "cell") {
            textChar(QChar('\t'));
        } else if (w == "emdash") {
            textChar(QChar(0x2014));
        } else if (w == "endash") {
            textChar(QChar(0x2013));
        } else if (w == "bullet") {
            textChar(QChar(0x2022));
        } else if (w == "lquote") {
            textChar(QChar(0x2018));
        } else if (w == "rquote") {
            textChar(QChar(0x2019));
        } else if (w == "ldblquote") {
            textChar(QChar(0x201C));
        } else if (w == "rdblquote") {
            textChar(QChar(0x201D));
        } else if (w == "plain") {
            // Returns the character formatting to the defaults of State but leaves the fallback
            // count alone.
            flushBytes();
            m_state.font = -1;
            m_state.size = 12;
            m_state.bold = false;
            m_state.color = 0;
        } else if (w == "f") {
            flushBytes();
            m_state.font = param;
        } else if (w == "fs") {
            flushBytes();
            // The value is in half points, so 21 gives 10.5. Zero or a missing number keeps the
            // current size.
            if (param > 0)
                m_state.size = param / 2.0;
        } else if (w == "b") {
            flushBytes();
            // \b alone turns bold on and \b0 turns it off.
            m_state.bold = !hasParam || param != 0;
        } else if (w == "cf") {
            flushBytes();
            m_state.color = param;
        }
    }

    // A literal byte, or a \'hh escape.
    void byteChar(unsigned char b)
    {
        // Comes before the other tests. An escape \'hh counts as one fallback character, just like
        // a plain byte.
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        if (m_state.dest == Dest::Skip)
            return;
        if (m_state.dest == Dest::ColorTable) {
            // A semicolon completes one colour entry, so the leading one in a usual table becomes
            // entry 0 with value -1. \red255\green0\blue0; gives 0x0000FF, with red in the lowest
            // byte as write expects.
            if (b == ';') {
                m_colors.push_back(
                    m_red < 0 ? -1 : (m_red & 0xFF) | ((m_green & 0xFF) << 8) | ((m_blue & 0xFF) << 16));
                m_red = m_green = m_blue = -1;
            }
            return;
        }
        if (m_state.dest == Dest::FontTable) {
            if (b == ';')
                finishFontName();
            else if (m_fontEntry >= 0)
                m_fontNameBytes += char(b);
            return;
        }
        // Bytes wait here until flushBytes, so the halves of a double-byte character reach the
        // decoder together.
        m_bytes += char(b);
    }

    void textChar(QChar c)
    {
        if (m_state.dest != Dest::Text)
            return;
        // Earlier bytes go out first; otherwise this character would overtake them.
        flushBytes();
        appendDecoded(QString(c));
    }

    QByteArray currentCodec() const
    {
        const int f = m_state.font >= 0 ? m_state.font : m_defaultFont;
        const auto it = m_fonts.find(f);
        // A font missing from the table is treated as one without a character set.
        return codecForCharset(it == m_fonts.end() ? -1 : it->charset, m_ansiCodePage);
    }

    void flushBytes()
    {
        if (m_bytes.isEmpty())
            return;
        QStringDecoder dec(currentCodec().constData());
        // When no decoder exists for the codec, each byte becomes the Latin-1 character of the
        // same value, so no text is dropped.
        const QString s = dec.isValid() ? QString(dec.decode(m_bytes)) : QString::fromLatin1(m_bytes);
        m_bytes.clear();
        appendDecoded(s);
    }

    void appendDecoded(const QString& s)
    {
        Run r;
        const int f = m_state.font >= 0 ? m_state.font : m_defaultFont;
        const auto it = m_fonts.find(f);
        r.fontName = it == m_fonts.end() ? QString() : it->name;
        r.pointSize = m_state.size;
        r.bold = m_state.bold;
        // An index outside the colour table gives -1, the automatic colour.
        r.color = m_state.color >= 0 && m_state.color < int(m_colors.size()) ? m_colors[m_state.color] : -1;
        if (!m_doc.runs.empty()) {
            Run& last = m_doc.runs.back();
            if (last.fontName == r.fontName && last.pointSize == r.pointSize && last.bold == r.bold
                && last.color == r.color) {
                last.text += s;
                return;
            }
        }
        r.text = s;
        m_doc.runs.push_back(std::move(r));
    }

    void finishFontName()
    {
        // Does nothing when no entry is open, so a semicolon, the next \f and the closing brace
        // may each call it.
        if (m_fontEntry < 0)
            return;
        QByteArray bytes = m_fontNameBytes.trimmed();
        m_fontNameBytes.clear();
        FontEntry& e = m_fonts[m_fontEntry];
        // The name is decoded here, once complete, because \fcharset comes after \f and sets the
        // codec.
        QStringDecoder dec(codecForCharset(e.charset, m_ansiCodePage).constData());
        e.name = dec.isValid() ? QString(dec.decode(bytes)) : QString::fromLatin1(bytes);
        m_fontEntry = -1;
    }

    static constexpr size_t kMaxDepth = 256;
    const QByteArray& m_in;
    QString m_error;
    Document m_doc;
    State m_state;
    std::vector<State> m_stack;
    QHash<int, FontEntry> m_fonts;
    std::vector<int> m_colors; // the colour table; -1 for an entry without components (automatic)
    int m_red = -1, m_green = -1, m_blue = -1;
    int m_fontEntry = -1;
    QByteArray m_fontNameBytes;
    QByteArray m_bytes;
    // Stays 1252 unless the document states \ansicpg.
    int m_ansiCodePage = 1252;
    int m_defaultFont = 0;
    int m_skip = 0;
};

} // namespace

bool looksLikeRtf(const QByteArray& bytes)
{
    qsizetype i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\r' || bytes[i] == '\n' || bytes[i] == '\t'))
        ++i;
    // Taking the part from i on gives a shorter or empty string near the end of the input, so
    // short input compares unequal.
    return bytes.mid(i, 5) == "{\\rtf";
}

bool read(const QByteArray& bytes, Document& doc, QString* errorText)
{
    // Cleared at the start and again after an exception, so a failed read leaves an empty document
    // and not a mix with old content.
    doc = Document {};
    try {
        return guardAllocation([&] {
            Reader r(bytes);
            return r.run(doc, errorText);
        });
    } catch (const RuntimeError&) {
        doc = Document {};
        if (errorText)
            *errorText = QStringLiteral("文件太大或已经损坏，无法读取");
        return false;
    }
}

} // namespace platform::rtf
