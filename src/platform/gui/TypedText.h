#pragma once
// Text typed into the program's boxes: the one check of characters the data files cannot hold (GBK has
// no form for them) and of length limits counted in characters, at the place where the text is typed.
#include <QString>

class QLineEdit;

namespace platform {

// Makes the box refuse, as they are typed, pasted or committed by an input method, characters GBK cannot
// hold: the box keeps the text it had and a warning names the character and its code
// (gbk::typedTextRefusal). When maxChars is above 0, or the box had a maximum length of its own, the box
// keeps at most that many characters, cut as a maximum length cuts what is typed, pasted or set; a
// character beyond U+FFFF counts one and is kept or left out whole, never cut in half. A validator the
// box had is asked after these checks. Calling it again changes the limit.
void checkTypedText(QLineEdit* edit, int maxChars = 0);

// The warning that refuses text GBK cannot hold, shown at once; true when it was refused, false (and
// nothing shown) when GBK holds all of it.
bool refuseUnencodableText(const QString& text);

} // namespace platform
