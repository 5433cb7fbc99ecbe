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
// ---- The one rule for text that goes into a file: no character is changed on the way. Text that GBK
// cannot hold is refused where it is typed or imported (refusalOfText), and a save that would still
// change a character is not made (platform::encodeForFile).

// A character of a text that GBK cannot hold: the character (a surrogate pair whole) and its 0-based
// position in the text; position -1 when there is none.
struct Unencodable {
    QString character;
    qsizetype position = -1;
    explicit operator bool() const { return position >= 0; }
};
// The first character of text that GBK cannot hold.
Unencodable firstUnencodable(const QString& text);
// Every character of text that GBK cannot hold, each once, in the order they first occur.
QString unencodableCharacters(const QString& text);
// A character as the messages name it: “䶮”（U+4DAE）.
QString characterName(const QString& character);
// The message that refuses a typed or imported text, "" when GBK holds all of it. what names the text
// and where it stands ("第3行的教师姓名"):
//   第3行的教师姓名“王䶮一”中的第2个字“䶮”（U+4DAE）不能存入数据文件：数据文件用GBK编码，没有这个字。
QString refusalOfText(const QString& what, const QString& text);
// The same for text typed into a box or a grid cell, the one check every place that takes typed text
// makes: 输入的“王𠀀明”中的第2个字“𠀀”（U+20000）不能存入数据文件：…; "" when GBK holds all of it.
QString typedTextRefusal(const QString& text);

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
