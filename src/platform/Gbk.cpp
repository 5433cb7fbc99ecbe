/*
 * Converts between QString and GBK through Qt's codecs and finds text that would not survive the
 * trip. encode is the base: it judges loss by decoding its own output and comparing, and
 * canEncode, the searches for unencodable characters and charCode all rest on that verdict. The
 * refusal messages in turn rest on the search for the first such character. The UTF-8 check stands
 * apart and works on raw bytes without a codec.
 */
#include "platform/Gbk.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace platform::gbk {

bool available()
{
    static const bool ok = QStringEncoder("GBK").isValid() && QStringDecoder("GBK").isValid();
    return ok;
}

QByteArray encode(const QString& text, bool* lossy)
{
    // Encode character by character only when needed, so that the common case stays one call.
    QStringEncoder enc("GBK", QStringConverter::Flag::Stateless);
    QByteArray out = enc.encode(text);
    if (!enc.hasError()) {
        // ICU maps unmappable characters to a substitution byte without always flagging an error;
        // a round trip tells for sure.
        QStringDecoder dec("GBK");
        if (QString(dec.decode(out)) == text) {
            if (lossy)
                *lossy = false;
            return out;
        }
    }
    // The whole-text result is dropped and rebuilt. A fresh encoder for each character keeps one
    // failure from touching its neighbours, so just the characters that fail turn into "?".
    out.clear();
    bool anyLost = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is tried as one character, so a pair that fails leaves one "?" and not
        // two. A high surrogate at the very end of the text counts as a single unit.
        qsizetype n = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QString ch = text.mid(i, n);
        QStringEncoder e("GBK", QStringConverter::Flag::Stateless);
        QByteArray b = e.encode(ch);
        QStringDecoder d("GBK");
        if (e.hasError() || QString(d.decode(b)) != ch) {
            out.append('?');
            anyLost = true;
        } else {
            out.append(b);
        }
        i += n - 1;
    }
    if (lossy)
        *lossy = anyLost;
    return out;
}

QString decode(const QByteArray& bytes)
{
    QStringDecoder dec("GBK");
    return dec.decode(bytes);
}

bool canEncode(const QString& text)
{
    bool lossy = false;
    encode(text, &lossy);
    return !lossy;
}

namespace {

// The first character from `from` on that GBK cannot hold. The text is tried in pieces, each in one call
// of the encoder, and only a piece that fails character by character.
Unencodable firstUnencodableFrom(const QString& text, qsizetype from)
{
    // A text of 300 units is tried as 0 to 255 and 256 to 299; if unit 255 is a high surrogate,
    // the first piece runs to 256 instead.
    constexpr qsizetype kPiece = 256;
    for (qsizetype at = from; at < text.size();) {
        qsizetype end = std::min(text.size(), at + kPiece);
        if (end < text.size() && text.at(end - 1).isHighSurrogate())
            ++end; // a surrogate pair stays in one piece
        if (!canEncode(text.mid(at, end - at))) {
            for (qsizetype i = at; i < end; ++i) {
                const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
                const QString ch = text.mid(i, n);
                // ASCII characters are passed over without building an encoder for them.
                if (ch.at(0).unicode() >= 0x80 && !canEncode(ch))
                    return { ch, i };
                i += n - 1;
            }
        }
        at = end;
    }
    // The default value has position -1 and so tests false, which ends the loop in
    // unencodableCharacters.
    return {};
}

} // namespace

Unencodable firstUnencodable(const QString& text)
{
    return canEncode(text) ? Unencodable {} : firstUnencodableFrom(text, 0);
}

QString unencodableCharacters(const QString& text)
{
    QString out;
    if (canEncode(text))
        return out;
    // The search resumes just behind the character found, stepping 2 units over a surrogate pair,
    // so it moves forward on each round.
    for (Unencodable u = firstUnencodableFrom(text, 0); u;
         u = firstUnencodableFrom(text, u.position + u.character.size()))
        if (!out.contains(u.character))
            out += u.character;
    return out;
}

QString characterName(const QString& character)
{
    // A pair is joined into its code point, a lone surrogate shows its own unit value, and an
    // empty string gives 0, printed as U+0000.
    const uint code = character.size() == 2 && character.at(0).isHighSurrogate()
        ? QChar::surrogateToUcs4(character.at(0), character.at(1))
        : character.isEmpty() ? 0u
                              : character.at(0).unicode();
    return QStringLiteral("“") + character + QStringLiteral("”（U+")
        + QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0')).toUpper() + QStringLiteral("）");
}

QString refusalOfText(const QString& what, const QString& text)
{
    const Unencodable u = firstUnencodable(text);
    if (!u)
        return {};
    // The place counts characters as the user sees them: a surrogate pair is one.
    const qsizetype place = QStringView(text).left(u.position).toUcs4().size() + 1;
    return what + QStringLiteral("“") + text + QStringLiteral("”中的第") + QString::number(place)
        + QStringLiteral("个字") + characterName(u.character)
        + QStringLiteral("不能存入数据文件：数据文件用GBK编码，没有这个字。请换用别的字。");
}

QString typedTextRefusal(const QString& text)
{
    return refusalOfText(QStringLiteral("输入的"), text);
}

int byteLength(const QString& text)
{
    int n = 0;
    // Works from the character values alone, without the codec: "a啊" gives 1 + 2 = 3.
    for (QChar c : text)
        n += c.unicode() < 0x80 ? 1 : 2;
    return n;
}

int charCode(QChar c)
{
    if (c.unicode() < 0x80)
        return c.unicode();
    bool lossy = false;
    const QByteArray b = encode(QString(c), &lossy);
    // A code is formed from exactly two bytes: 0xB0 and 0xA1 give 0xB0A1. The casts below keep
    // bytes from 0x80 up from being sign-extended into the result.
    if (lossy || b.size() != 2)
        return 0;
    return (static_cast<unsigned char>(b[0]) << 8) | static_cast<unsigned char>(b[1]);
}

bool isUtf8Text(const QByteArray& bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    bool beyondAscii = false;
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = b[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The length of the sequence and the range its second byte must lie in (no overlong forms, no
        // surrogates, nothing above U+10FFFF).
        int length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            // For example, 0xE5 0x95 0x8A is one sequence of length 3, with its second byte inside
            // the default range 0x80 to 0xBF.
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        // The length test must come first: it keeps this line and the loop below from reading past
        // the end when the last sequence is cut short.
        if (i + length > n || b[i + 1] < low || b[i + 1] > high)
            return false;
        for (int k = 2; k < length; ++k)
            if (b[i + k] < 0x80 || b[i + k] > 0xBF)
                return false;
        beyondAscii = true;
        i += length;
    }
    // Empty input and pure ASCII arrive here with the flag unset and give false.
    return beyondAscii;
}

bool isUtf8File(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && isUtf8Text(f.readAll());
}

QString utf8FileMessage(const QString& what, const QString& path)
{
    return QStringLiteral("　　") + what + QStringLiteral("“") + QFileInfo(path).fileName()
        + QStringLiteral(
            "”是UTF-8编码的文本，本软件的文件是GBK（ANSI）编码的，按GBK读出来会是乱码，所以没有读入。")
        + QStringLiteral("请用记事本等编辑器把它另存为ANSI（GBK）编码后再打开。");
}

} // namespace platform::gbk
