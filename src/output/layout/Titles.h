#pragma once
// The titles of the print-and-export window's tables: the automatic title composed from the current
// choices, the title box by the title mode, the folder words of a workbook-per-table export, centring
// blanks over the paper or a table, the preview's scroll range, and the school year and term of a date.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableSource.h"

#include <QDate>
#include <QString>

namespace output {

// The school year a date falls in and its term: a date before 1 June is in the second term of the year
// that began the year before, any other date in the first term of the year that begins in its own year.
struct SchoolTerm {
    int firstYear = 0; // 2021 for the school year 2021～2022
    int term = 1; // 1 or 2
};
SchoolTerm schoolTermOf(const QDate& date);
// The term of the chosen range gRangeStartDate..gRangeEndDate for a calendar's title: the term of its first
// day, 1 when that is no date, and 0 when the range is longer than any term (more than 200 days: a whole
// school year), whose title then names the school year alone.
int chosenRangeTerm(const Module1::ModelValues& m);
int chosenRangeTerm(); // of Module1::gModel

// Rebuilds mAutoTitle from the choices: the school year (or the calendar year of the year calendar), the
// scope, course and kind words, the days and the periods; every "　" removed. Sets mTitleIndentCorrection
// to 1 for a school year in half-width digits on worksheets, else 0 (the year calendar leaves it).
void Xsbt(const TableSource& src, const PrintWindowState& s, PrintViewState& v);
void Xsbt(const PrintWindowState& s, PrintViewState& v); // of the program's model
// Xsbt, the word of the current item appended, and the title box set by the title mode: the school's
// name and the automatic title, or the stored title of the table kind (through the window).
void Xsbtnr(const PrintWindowState& s, PrintViewState& v, PrintWindow& w);
// The words that name the folder of a workbook-per-table export of class, teacher or room timetables.
QString HWjjm(const PrintWindowState& s);

// Blanks appended to mOutputText that centre x characters over the paper's width ÷ xs.
void BtqkXkzb(PrintViewState& v, int x, double xs);
// Blanks appended to mOutputText that centre x characters over the table's width ÷ xs.
void Btqkjsrb(PrintViewState& v, int x, double xs);
// Blanks appended to mOutputText that centre x characters over the table (only when it is wider than x).
void BtqkXxzb(PrintViewState& v, int x);
// The preview's horizontal scroll range: its width (at most 32767 twips) ÷ x, a third of that per page.
void Hgdt(PrintWindow& w, double x);

} // namespace output
