#pragma once
// The fonts, row heights, half-day labels and left margin of timetables exported to a worksheet: the
// title and heading fonts of the first block row (the heading shrunk to its table when asked), the
// fonts of the lists under the tables, the row heights of every block row, the half-day labels down the
// first column of vertical tables where rows after periods move them, and the page's left margin.
#include "output/sheets/SheetBlockRows.h"
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"

namespace output {

// Text lines of one body cell of an exported timetable: the course line, the teacher (class tables) or
// class (teacher and room tables) on a line of its own, the room (class and teacher tables) or teacher
// (room tables); down, bell times take a second line too.
int sheetBodyCellLines(const PrintWindowState& s, const PrintViewState& v);

// The font size of the heading row above the tables: the body size, or when the heading is longer than
// its table and "该行宽大于表宽时自动缩小字号" is ticked, the body size shrunk by the ratio of the two,
// one point larger ("缩小后字号加1") or else smaller ("缩小后字号减1"), never below 6.
float sheetHeadingFontSize(const PrintWindowState& s, const PrintViewState& v, const SheetBlockGeometry& g);

// Title and heading fonts of block row 1, whose table rows run from tableTop to tableBottom: the title
// row in the title font, the heading row at sheetHeadingFontSize, the corner cell of the last table of
// the row at 24 points when the body font is larger, the lists under class tables (teacher or room
// lists) and under teacher and room tables (with a footnote or room list) in the attached font.
void Dcsztzh(const PrintWindowState& s, const PrintViewState& v, const SheetBlockGeometry& g, int tableTop,
    int tableBottom);

// Row heights of a block row: body rows the body row height (shown in "正文行高"), or across with
// consecutive dates fitted to their texts; the title row 1.5 times the title size, the heading row 1.2
// text lines, down the header row two lines (fitted with dates); the list rows fitted on block row 1
// and given that height on the later ones. Sets mLineHeight and, on block row 1, mListRowHeight.
void sheetRowHeights(PrintWindowState& s, PrintViewState& v, PrintWindow& w, const SheetBlockGeometry& g);

// Down: the half-day labels ("上"/"午", "下"/"午", "晚"/"上") in the first column of every table of the
// block row, the first character on a half-day's first row and the second on its last, where the rows
// after periods begin or end a half-day. A row after a period that spans the table keeps its text.
void sheetHalfDayLabels(const SheetBlockGeometry& g);

// Down: the page's left margin in points from "左边距" in body characters (not a number: 0).
void sheetLeftMargin(const PrintWindowState& s, const PrintViewState& v);

} // namespace output
