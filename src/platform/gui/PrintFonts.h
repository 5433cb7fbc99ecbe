#pragma once
// The fonts a print or PDF uses: copies of the installed CJK fonts whose character map gives the CJK
// radicals (U+2E80 to U+2FDF) no glyph. The installed fonts draw a radical and its unified ideograph with
// one glyph, and a PDF's text layer names each glyph by the first character that maps to it, so that
// "一" would be found and copied as the radical "⼀"; the copies name every glyph by its ideograph.
#include <QByteArray>
#include <QString>

namespace platform {

// A font file or collection with the radicals taken out of every face's character map and "Noto" in its
// names replaced by "KvPr" (as long, so that the tables keep their places). Empty when it holds no
// character map.
QByteArray fontWithoutRadicals(const QByteArray& fontFile);

// The family to print an installed family in: the copy without the radicals ("KvPr Serif CJK SC" for
// "Noto Serif CJK SC"), loaded into the program on first use; the installed family itself when it is no
// Noto family or its file cannot be read.
QString printFamily(const QString& installedFamily, bool bold);

} // namespace platform
