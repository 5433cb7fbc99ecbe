#include "platform/Gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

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
    out.clear();
    bool anyLost = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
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

int byteLength(const QString& text)
{
    int n = 0;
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
    if (lossy || b.size() != 2)
        return 0;
    return (static_cast<unsigned char>(b[0]) << 8) | static_cast<unsigned char>(b[1]);
}

} // namespace platform::gbk
