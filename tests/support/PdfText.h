#pragma once
// What a PDF file's text layer says, read from the file's bytes so that no PDF tool is needed: the
// characters its fonts' ToUnicode maps give the printed glyphs (what searching and copying the PDF yield),
// and, where poppler's pdftotext is installed, the text itself.
#include <QString>
#include <QStringList>
#include <set>

namespace testkit {

// Every character the PDF's ToUnicode maps name (bfchar and bfrange entries), as code points.
std::set<char32_t> pdfTextCharacters(const QString& path);
// The text of every drawn text (each text object of the pages' content, in the order drawn), its glyphs
// named by their fonts' ToUnicode maps: what a PDF reader finds when searching a text drawn in one piece.
QStringList pdfTextRuns(const QString& path);
// The PDF's text as pdftotext extracts it in its layout; empty (and `available` false) without pdftotext.
QString pdfTextLayout(const QString& path, bool* available = nullptr);

} // namespace testkit
