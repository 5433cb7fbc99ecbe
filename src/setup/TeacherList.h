#pragma once
// The teacher list without its window: the values the teacher window keeps for the whole run, the rows
// of its grid (code, name, abbreviations), the normal form of a name, the abbreviation rules, the
// equal-name checks, the removal of repeated names, what a cell edit becomes, virtual names, the printed
// lines and the worksheet of the list.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace setup {

// The window's values: they outlive the window (which is destroyed when it unloads) and last the run.
struct TeacherListState {
    int mOrderChanged = 0; // 1 after a move up or down: the save asks first
    int mNamesChanged = 0; // 1 after an add or a committed cell edit: closing backs the file up first
    int mLastListCommand = 0; // 0 none, 1 add, 2 delete, 3 up, 4 down, 5 swap (the lower toolbar)
    int mSwapPending = 0;
    int mSwapFirstCode = 0; // grid row of the first teacher of a swap, 0 none
    QStringList mSwapFirstEntry; // its name and abbreviations
    int mVirtualNamesPending = 0; // the next add fills virtual names
    QString mVirtualSurnames; // 100 surname characters
    QString mVirtualGivenNames; // 100 given-name characters
    int mCheckResult = 0; // 0 nothing found, 1 a name or candidate is held by another teacher, 2 equal names
    QString mEqualNamePairs; // six digits a pair of equal names
    int mDuplicateCheckDone = 0;
};
TeacherListState& teacherListState();
// A new run (tests).
void resetTeacherListState();
// Fills the two character tables of the virtual names.
void fillVirtualNameChars(TeacherListState& s);

// One grid row: the code as three digits, the name and the two abbreviations as the grid shows them.
struct TeacherRow {
    QString code;
    QString name;
    QString abbr1;
    QString abbr2;
    bool operator==(const TeacherRow&) const = default;
};
using TeacherRows = std::vector<TeacherRow>; // grid rows 1.. in grid order

// Teachers 1..gTeacherCount of the teacher table as rows in code order.
TeacherRows RowsFromTable();
// The teacher table rebuilt from rows in code order (fields 0..3 of teachers 1..rows.size()).
void TableFromRows(const TeacherRows& rows);
// The index of the row that holds code k, -1 when none.
int RowOfCode(const TeacherRows& rows, int code);
// Writes the codes anew: row r (from 1) gets r with three digits.
void Cxbh(TeacherRows& rows);
// Code order again.
void SortByCode(TeacherRows& rows);

// The normal form of a name (HXm): half-width blanks removed, a two-character name with "　" between
// its characters, everything full-width. worksheetName: a name of the worksheet import, which must have
// 2 to 6 characters (else the warning and an empty result).
QString HXm(QString& name, bool worksheetName = false);

// The surname rule: the first character; the last two characters, or the first and the last when the
// second is "　".
void SurnameAbbreviations(const QString& name, QString& abbr1, QString& abbr2);

// Distinct abbreviations after a typed name was added, over teachers 1..gTeacherCount of the table.
void Csxmjc1();

// True when a teacher other than j holds the candidate in field (1 or 2); sets mCheckResult.
bool Jcjsjcsfymz(const QString& candidate, int field, int j);
// 1 when some teacher has the text as one-character abbreviation.
int HXm1zjcyw(const QString& text);

// The pass that makes field 1 or 2 distinct (or applies the surname rule), on the table and on the rows
// of the teachers it changes.
void Xgxmjc(int field, bool surnameMode, TeacherRows& rows);

// A typed name against the list (Jcjsmsfxt): the index of the first row whose name equals its normal
// form, -1 when none. Shows the information and sets mCheckResult to 1 when found.
int Jcjsmsfxt(QString name, const TeacherRows& rows);

// The whole list against itself (Jcjsmsfxt1): the pairs of equal names (normal forms) in
// mEqualNamePairs, shown in one information; returns the code of the last teacher found equal to an
// earlier one, 0 when none. progress gets 0..100 as it goes.
int Jcjsmsfxt1(const TeacherRows& rows, const std::function<void(int)>& progress = {});
// "001和004、001和009" from the six-digit pairs.
QString EqualPairsText(const QString& pairs);

// The removal of repeated names (identical name cells, the lowest code kept) from rows in code order;
// the codes are written anew. Returns the number of rows removed.
int RemoveRepeatedNames(TeacherRows& rows, const std::function<void(int)>& progress = {});

// What a cell edit of column 1 (name), 2 or 3 (abbreviations) becomes.
struct CellEditResult {
    bool refused = false; // the cell keeps its old value
    QString cell; // the text the cell takes
    QString abbr1, abbr2; // after a name edit: the new abbreviations
};
// Shows the messages of the rules (a refusal, the new abbreviations). A name of one character is refused.
// After a name edit the abbreviations are those of a typed name: the surname rule in the surname mode
// (SurnameAbbreviations); in the distinct mode, for the teacher `code` of the table, the first of the
// name's first, last and second characters and of its last two and first two characters that no other
// teacher holds; without a code (or a free choice) the last character and the last two (or first and last)
// characters.
CellEditResult CommitTeacherCell(
    int col, const QString& text, bool conditionsExist, bool surnameMode = false, int code = 0);

// A virtual name of three characters that equals no name of the rows before index.
QString VirtualName(const TeacherRows& rows, int index);

// The printed lines of the list, perLine teachers a line, in code order.
QStringList TeacherPrintLines(const TeacherRows& rows, int perLine);

// The worksheet of the list into gExcelSheet (rows in grid order).
void WriteTeacherSheet(const TeacherRows& rows);
// Reads the list back from gExcelSheet. On a refusal the message is shown and false returned; rows is
// then unchanged.
bool ReadTeacherSheet(TeacherRows& rows);

} // namespace setup
