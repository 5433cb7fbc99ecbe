#pragma once
// GBK (code page 936) text: encoding, decoding, byte widths and the byte code of one character.
#include <QByteArray>
#include <QString>

namespace platform::gbk {

// True when the GBK codec is available (checked once at start).
bool available();
// Encodes text; a character GBK cannot hold becomes "?" and, when lossy is given, sets it to true.
QByteArray encode(const QString& text, bool* lossy = nullptr);
QString decode(const QByteArray& bytes);
// True when every character of the text has a GBK form.
bool canEncode(const QString& text);
// Width in GBK bytes: a full-width character (box-drawing characters included) counts 2.
int byteLength(const QString& text);
// The two-byte GBK code of a character as a number (0xB0A1 for "啊"), the byte itself for ASCII, 0 when
// the character has no GBK form.
int charCode(QChar c);

// True when the bytes are UTF-8 text with at least one character beyond ASCII (a byte-order mark counts):
// a file written in UTF-8 where GBK is expected, which read as GBK would come out garbled. GBK text with
// Chinese characters is almost never valid UTF-8, and pure ASCII reads alike either way.
bool isUtf8Text(const QByteArray& bytes);
// The same for a file's contents; false when the file cannot be read.
bool isUtf8File(const QString& path);
// The message telling the user that the file (what: its kind, as "监考表文件") is UTF-8 and was not read.
QString utf8FileMessage(const QString& what, const QString& path);

} // namespace platform::gbk
