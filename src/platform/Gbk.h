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

} // namespace platform::gbk
