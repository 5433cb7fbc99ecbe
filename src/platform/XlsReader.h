#pragma once
// Opens an old binary Excel workbook (.xls, BIFF5 to BIFF8) into the in-memory workbook, values only: the
// sheet names and order and each cell's text or number (a date or time as the spreadsheet's day number).
// The imports read the values of a worksheet, never its formats, so an .xls gives them what its .xlsx twin
// would.
//
// The system's .xls library does not run in the program's own process: the reader program
// kelvora_xlsread (installed beside the program) opens the file in a child process, limited in time and
// memory, and writes the cells to its standard output in the wire format below; the program checks every
// line of it before it builds anything. A child that crashes, runs too long, exits with an error or writes
// anything but that format has read a damaged file, and the file is refused, so a damaged file can touch
// no memory of the program.
//
// The wire format (bytes; numbers in decimal; rows and columns from 1; texts UTF-8):
//   KXLS 1                            the head line
//   S <rows> <columns> <length>       a worksheet of that size, its name on the next line
//   N <row> <column> <number>         a number cell (finite)
//   T <row> <column> <length>         a text cell of length bytes, on the next line (no empty text)
//   E <sheets>                        the end: the count of worksheets written, nothing after it
//   F damaged|password|nosheet|toolarge   instead of E: the workbook is refused, for that reason
// The cells of a worksheet come in order, row by row, each inside the sheet's size.
#include <QByteArray>
#include <QString>
#include <memory>

namespace platform {

class Workbook;

// The workbook in the file, or null with errorText saying why in the program's words: the file is
// missing, protected by a password, damaged, larger than the limits of the .xlsx reader (xlsxLimits())
// or holds no worksheet, or the reader program is missing.
std::shared_ptr<Workbook> readXls(const QString& path, QString* errorText = nullptr);

// True when the bytes start as a compound document, the container of an .xls workbook (and of a workbook
// saved with a password).
bool isCompoundDocument(const QByteArray& bytes);

// How the reader program ended, and what it wrote.
struct XlsReaderRun {
    enum class End {
        Finished, // exited by itself, with exitCode
        Crashed, // killed by a signal (a fault, or a limit of time or memory it ran into)
        TimedOut, // still running at the time limit: stopped
        TooMuchOutput, // wrote more than the program takes: stopped
        NotStarted, // the reader program is missing or cannot run
    };
    End end = End::NotStarted;
    int exitCode = 0;
    QByteArray output;
};

// Builds the workbook from a run of the reader program on the file named fileName (for the messages),
// checking the whole output; null with errorText saying why otherwise. Every way a run can end is taken
// here: the one place the program trusts nothing the child says until it is checked.
std::shared_ptr<Workbook> workbookFromXlsReader(
    const XlsReaderRun& run, const QString& fileName, QString* errorText = nullptr);

// Limits of a run of the reader program: its wall time (the child also limits its own CPU time and, in a
// build without AddressSanitizer, its memory), and the most bytes of output taken.
struct XlsReaderLimits {
    int milliseconds = 60'000;
    qint64 outputBytes = 256LL << 20;
};
XlsReaderLimits& xlsReaderLimits();

// The reader program: kelvora_xlsread in the folder of the running program, unless a path was set here
// (the tests and other programs of the build set the one the build made).
QString& xlsReaderProgramOverride();
QString xlsReaderProgram();

} // namespace platform
