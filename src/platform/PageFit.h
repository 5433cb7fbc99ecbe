#pragma once
// Printing a worksheet one page wide: the paper sizes of the spreadsheet's paper codes, the width a sheet's
// columns take on paper, and the page set-up every export gets before it is saved.
#include <QSizeF>
#include <QString>

namespace platform {

class Workbook;
class Worksheet;
struct PageSetup;

// The paper of a spreadsheet paper code, upright, in points: 9 A4, 8 A3, 11 A5, 12 B4, 13 B5; any other
// code gives A4.
QSizeF paperPoints(int paperCode);
// The width the used columns of the sheet take on paper at 100 %, in points (hidden columns none).
double printedWidth(const Worksheet& sheet);
// Sets the page up to print the sheet one page wide: left and right margins of at most half an inch,
// centred across the page, landscape when its columns are wider than the upright paper leaves between the
// margins, fit to one page wide and as many pages down as its rows need. The paper, the rows repeated on
// every page and the manual page breaks stay as they are.
void fitToPageWidth(Worksheet& sheet);
// Rows firstRow to lastRow print at the top of every page: the heading of a table longer than one page.
// A first row of 0 or below, or a last row above it, repeats none.
void repeatHeadingRows(Worksheet& sheet, int firstRow, int lastRow);
// Whether the sheet's set-up asks for a scale of its own: a zoom, or a fit to pages other than one page
// wide and as many down as needed.
bool hasOwnScale(const PageSetup& page);
// The last step of an export before it is saved: every sheet without a scale of its own is fit to the
// page width, and every sheet still named as a new workbook names it ("Sheet1") takes the title, made a
// valid sheet name (a second sheet of the title gets " (2)", ...). An empty title renames nothing.
void prepareForPrinting(Workbook& book, const QString& title);

} // namespace platform
