/*
 * Loads an .xls workbook without decoding that format in this process: a child program dumps the
 * file as text, and the text is parsed into a Workbook. readXls checks the path, runXlsReader runs
 * the child within bounds of time and output, and workbookFromXlsReader looks at how the run ended
 * before anything is parsed. The output must match the wire format exactly, and any departure
 * gives no workbook at all instead of a partly filled one. Failures after the path checks become a
 * Refusal, from which the message for the user is made.
 */
#include "platform/XlsReader.h"

#include "platform/Workbook.h"
#include "platform/XlsxReader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

namespace {

// The largest sizes the wire format may state; the .xls format itself holds far less (65,536 rows of 256
// columns), so anything beyond is damage.
constexpr qint64 kMaxWireRows = 1'048'576;
constexpr qint64 kMaxWireColumns = 16'384;
constexpr qint64 kMaxWireSheets = 65'535;
constexpr qint64 kMaxWireNameBytes = 1'024;
constexpr qint64 kMaxWireTextBytes = 1LL << 20;
// A line of the format other than a text or a name is short.
constexpr qsizetype kMaxWireLine = 80;

// Damaged is also the answer where no closer reason is known: malformed output, a crash, a
// time-out or a non-zero exit code of the child.
enum class Refusal { Damaged, Password, NoSheet, TooLarge, TooMuchOutput, NoReader };

// Damaged leaves the switch instead of returning inside it, so its message at the end also serves
// as the fallback.
QString refusalText(Refusal why, const QString& fileName)
{
    switch (why) {
    case Refusal::Password:
        return QStringLiteral(
            "文件“%1”加了密码，本软件读不了。请用电子表格程序打开它，去掉密码另存后，再选择新存的文件。")
            .arg(fileName);
    case Refusal::NoSheet:
        return QStringLiteral("文件“%1”中没有工作表。").arg(fileName);
    case Refusal::TooLarge:
        return QStringLiteral("文件“%1”中的表格太大（单元格超过%2个），本软件读不了。请删去其中不用的"
                              "工作表、行和列，或者把数据分到几个文件中，再选择文件。")
            .arg(fileName)
            .arg(xlsxLimits().cells);
    case Refusal::TooMuchOutput:
        return QStringLiteral("文件“%1”太大，不像是本软件能读的Excel表格。").arg(fileName);
    case Refusal::NoReader:
        return QStringLiteral("文件“%1”读不了：本软件读.xls表格的程序“%2”没有找到或者不能运行。请重新安装"
                              "本软件，或者用电子表格程序把它另存为.xlsx文件，再选择新存的文件。")
            .arg(fileName, QFileInfo(xlsReaderProgram()).fileName());
    case Refusal::Damaged:
        break;
    }
    // A workbook saved with a password is a compound document too, and holds no readable sheet.
    return QStringLiteral("文件“%1”读不了：它已经损坏，或者加了密码。请用电子表格程序打开它，"
                          "（去掉密码）另存后，再选择新存的文件。")
        .arg(fileName);
}

// Reads the reader's output from the front, refusing anything that is not exactly the wire format.
class WireReader {
public:
    explicit WireReader(const QByteArray& bytes)
        : m_bytes(bytes)
    {
    }
    bool atEnd() const { return m_pos == m_bytes.size(); }
    // The next line, without its line end; nothing when no line end comes within kMaxWireLine bytes.
    std::optional<QByteArray> line()
    {
        const qsizetype end = m_bytes.indexOf('\n', m_pos);
        // A refused line leaves m_pos where it was.
        if (end < 0 || end - m_pos > kMaxWireLine)
            return std::nullopt;
        QByteArray l = m_bytes.mid(m_pos, end - m_pos);
        m_pos = end + 1;
        return l;
    }
    // length bytes followed by a line end.
    std::optional<QByteArray> block(qint64 length)
    {
        // The room for the bytes and their line end is tested first, because at() needs an index
        // inside the array. With "abc\n" left, a length of 3 passes and a length of 4 does not.
        // Line ends within the block are plain content.
        if (length < 0 || m_bytes.size() - m_pos < length + 1 || m_bytes.at(m_pos + length) != '\n')
            return std::nullopt;
        QByteArray b = m_bytes.mid(m_pos, length);
        m_pos += length + 1;
        return b;
    }

private:
    // Only a reference is kept, so the bytes must outlive the reader and stay unchanged while it
    // is in use.
    const QByteArray& m_bytes;
    qsizetype m_pos = 0;
};

// A whole number of the format: digits only, no sign, no leading zero, within lo..hi.
std::optional<qint64> wireNumber(const QByteArray& field, qint64 lo, qint64 hi)
{
    // Twelve digits always fit a qint64, so the conversion below cannot overflow. "0" passes,
    // "007" and an empty field do not.
    if (field.isEmpty() || field.size() > 12 || (field.size() > 1 && field.front() == '0'))
        return std::nullopt;
    for (char c : field)
        if (c < '0' || c > '9')
            return std::nullopt;
    const qint64 v = field.toLongLong();
    return v >= lo && v <= hi ? std::optional<qint64>(v) : std::nullopt;
}

// Text as UTF-8 that decodes without an error.
std::optional<QString> wireText(const QByteArray& bytes)
{
    // Stateless makes a character cut off at the end of the bytes an error, where a decoder with
    // state would wait for the rest.
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decode(bytes);
    if (decode.hasError())
        return std::nullopt;
    return text;
}

// The workbook the output describes, or why it is refused.
struct WireResult {
    // Null means refused, and only then does why count.
    std::shared_ptr<Workbook> book;
    Refusal why = Refusal::Damaged;
};

// Goes through the output once, line by line, filling the workbook as it goes; an object serves
// for one parse() only. The handlers share the current sheet's size and the place of the last
// cell, which sheet() sets afresh and place() checks and moves on. The workbook leaves the parser
// only through end(), after all checks.
class WireParser {
public:
    explicit WireParser(const QByteArray& bytes)
        : m_in(bytes)
    {
    }
    WireResult parse()
    {
        // A missing line is an empty optional, which is unequal to the head line and so refused as
        // well.
        if (m_in.line() != QByteArray("KXLS 1"))
            return {};
        m_book = std::make_shared<Workbook>();
        while (true) {
            const std::optional<QByteArray> l = m_in.line();
            // Each line is one letter, a space and its fields. "S 10 5 6" gives the fields 10, 5
            // and 6; a doubled space gives an extra empty field, so the count no longer fits.
            if (!l || l->size() < 2 || l->at(1) != ' ')
                return {};
            const QList<QByteArray> f = l->mid(2).split(' ');
            bool ok = false;
            switch (l->at(0)) {
            case 'S':
                ok = f.size() == 3 && sheet(f);
                break;
            case 'N':
                ok = f.size() == 3 && number(f);
                break;
            case 'T':
                ok = f.size() == 3 && text(f);
                break;
            case 'E':
                // The end line and the refusal line both leave the loop, and their handlers
                // require that nothing follows.
                return end(f);
            case 'F':
                return refusal(f);
            default:
                break;
            }
            // m_why is still Damaged here unless sheet() has found the workbook too large.
            if (!ok)
                return { nullptr, m_why };
        }
    }

private:
    bool sheet(const QList<QByteArray>& f)
    {
        const auto rows = wireNumber(f[0], 0, kMaxWireRows);
        const auto columns = wireNumber(f[1], 0, kMaxWireColumns);
        const auto length = wireNumber(f[2], 0, kMaxWireNameBytes);
        if (!rows || !columns || !length || m_sheets >= kMaxWireSheets)
            return false;
        // The name stands on the line after the sizes and must be taken even if it is empty, or
        // its line end would be read as the next line.
        const std::optional<QByteArray> name = m_in.block(*length);
        const std::optional<QString> sheetName = name ? wireText(*name) : std::nullopt;
        if (!sheetName)
            return false;
        // The limits of the .xlsx reader hold for the .xls too, whatever the reader program was told.
        const XlsxLimits limits = xlsxLimits();
        // The bounds on the fields keep these sums from overflowing: a sheet has at most 2^20 x
        // 2^14 = 2^34 cells, and fewer than 2^16 sheets stay below 2^50.
        m_rowsRead += *rows;
        m_cellsRead += *rows * *columns;
        if (m_rowsRead > limits.rows || m_cellsRead > limits.cells) {
            m_why = Refusal::TooLarge;
            return false;
        }
        // Sheets are numbered from 1. The first one takes over sheet 1 of the new workbook by
        // renaming it; the later ones are added.
        const int index = int(++m_sheets);
        if (index > 1)
            m_book->addSheet(index, *sheetName);
        else
            m_book->renameSheet(index, *sheetName);
        m_rows = *rows;
        m_columns = *columns;
        // 0 lies before every valid row and column, so the new sheet's first cell may be anywhere
        // in it.
        m_lastRow = 0;
        m_lastColumn = 0;
        return true;
    }
    // The place of a cell: inside its sheet's size, after the cell before it.
    bool place(const QList<QByteArray>& f, int& row, int& column)
    {
        if (m_sheets == 0)
            return false;
        // In a sheet stated with 0 rows or 0 columns the upper bound is below the lower one, so
        // any cell in it is refused.
        const auto r = wireNumber(f[0], 1, m_rows);
        const auto c = wireNumber(f[1], 1, m_columns);
        // Places must strictly rise, which also rules out duplicates. After row 2, column 5, the
        // same place again is refused, while row 2, column 6 and row 3, column 1 pass.
        if (!r || !c || *r < m_lastRow || (*r == m_lastRow && *c <= m_lastColumn))
            return false;
        m_lastRow = *r;
        m_lastColumn = *c;
        row = int(*r);
        column = int(*c);
        return true;
    }
    bool number(const QList<QByteArray>& f)
    {
        int row = 0, column = 0;
        if (!place(f, row, column) || f[2].isEmpty() || f[2].size() > 32)
            return false;
        for (char c : f[2])
            if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e'))
                return false;
        bool ok = false;
        const double v = f[2].toDouble(&ok);
        if (!ok || !std::isfinite(v))
            return false;
        m_book->sheet(int(m_sheets)).setValue(row, column, CellValue::ofNumber(v));
        return true;
    }
    bool text(const QList<QByteArray>& f)
    {
        int row = 0, column = 0;
        // The least length is 1, as the writer leaves empty texts out.
        const auto length = wireNumber(f[2], 1, kMaxWireTextBytes);
        if (!place(f, row, column) || !length)
            return false;
        const std::optional<QByteArray> bytes = m_in.block(*length);
        const std::optional<QString> t = bytes ? wireText(*bytes) : std::nullopt;
        if (!t || t->isEmpty())
            return false;
        m_book->sheet(int(m_sheets)).setValue(row, column, CellValue::ofText(*t));
        return true;
    }
    WireResult end(const QList<QByteArray>& f)
    {
        // The stated count must equal the sheets seen, which shows up a lost sheet. A field that
        // is no valid number gives an empty optional and is unequal too.
        if (f.size() != 1 || m_sheets == 0 || wireNumber(f[0], 1, kMaxWireSheets) != m_sheets
            || !m_in.atEnd())
            return {};
        m_book->setActiveSheet(1);
        return { m_book, Refusal::Damaged };
    }
    WireResult refusal(const QList<QByteArray>& f) const
    {
        if (f.size() != 1 || !m_in.atEnd())
            return {};
        if (f[0] == "password")
            return { nullptr, Refusal::Password };
        if (f[0] == "nosheet")
            return { nullptr, Refusal::NoSheet };
        if (f[0] == "toolarge")
            return { nullptr, Refusal::TooLarge };
        // The word "damaged" and any unknown word end here alike, with the default reason.
        return {};
    }

    WireReader m_in;
    std::shared_ptr<Workbook> m_book;
    Refusal m_why = Refusal::Damaged;
    qint64 m_sheets = 0;
    qint64 m_rows = 0, m_columns = 0;
    qint64 m_lastRow = 0, m_lastColumn = 0;
    qint64 m_rowsRead = 0, m_cellsRead = 0;
};

// Runs the reader program on the file: the file's path is an argument of its own, no shell is involved.
XlsReaderRun runXlsReader(const QString& path)
{
    XlsReaderRun run;
    const QString program = xlsReaderProgram();
    // Only an absolute path is run, so a bare name is not searched for in the system's program
    // folders. xlsReaderProgram() gives a bare name when there is no application object, and that
    // case ends here.
    if (!QFileInfo(program).isAbsolute() || !QFileInfo(program).isExecutable())
        return run;
    const XlsxLimits limits = xlsxLimits();
    const XlsReaderLimits runLimits = xlsReaderLimits();
    QProcess child;
    child.setProgram(program);
    // The child is told the same limits as the parser applies, so it can refuse a large workbook
    // before writing its cells.
    child.setArguments({ QString::number(limits.rows), QString::number(limits.cells), path });
    child.setStandardInputFile(QProcess::nullDevice());
    // The child's complaints (a sanitizer's report of a damaged file) are no message of the program.
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(QIODevice::ReadOnly);
    if (!child.waitForStarted(runLimits.milliseconds))
        return run;
    QElapsedTimer clock;
    clock.start();
    // Ends a run that broke a bound. The wait has no time limit, so the child is gone before its
    // QProcess is destroyed, and the output is emptied so that no partial stream is passed on.
    auto stop = [&child, &run](XlsReaderRun::End end) {
        child.kill();
        child.waitForFinished(-1);
        run.end = end;
        run.output.clear();
        return run;
    };
    while (true) {
        // The output is fetched and measured in every round, so a child that writes without end is
        // stopped soon after it passes the bound.
        run.output += child.readAllStandardOutput();
        if (run.output.size() > runLimits.outputBytes)
            return stop(XlsReaderRun::End::TooMuchOutput);
        if (child.state() == QProcess::NotRunning)
            break;
        const qint64 left = runLimits.milliseconds - clock.elapsed();
        if (left <= 0)
            return stop(XlsReaderRun::End::TimedOut);
        // Returns early when output arrives, and otherwise waits 500 ms at most: with 2,000 ms
        // left it waits up to 500, with 120 left up to 120. The state and the clock are thus
        // looked at again regularly.
        child.waitForReadyRead(int(std::min<qint64>(left, 500)));
    }
    // Output can arrive between the last read in the loop and the check that found the child
    // ended, so it is read and measured once more.
    run.output += child.readAllStandardOutput();
    if (run.output.size() > runLimits.outputBytes)
        return stop(XlsReaderRun::End::TooMuchOutput);
    if (child.error() == QProcess::FailedToStart)
        return run;
    // After a crash the exit code has no meaning, so the way the run ended must be looked at
    // first.
    run.end = child.exitStatus() == QProcess::CrashExit ? XlsReaderRun::End::Crashed
                                                        : XlsReaderRun::End::Finished;
    run.exitCode = child.exitCode();
    return run;
}

} // namespace

// Looks at the first eight bytes only. Shorter input gives false, and a match does not say that
// the document holds a workbook.
bool isCompoundDocument(const QByteArray& bytes)
{
    return bytes.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1"));
}

// Hands out a reference to the one shared object, so a change made through it holds for every
// later run in the process.
XlsReaderLimits& xlsReaderLimits()
{
    static XlsReaderLimits limits;
    return limits;
}

// An empty path means no override. The reference is to one shared string, so a path set here stays
// until it is emptied again.
QString& xlsReaderProgramOverride()
{
    static QString path;
    return path;
}

QString xlsReaderProgram()
{
    if (!xlsReaderProgramOverride().isEmpty())
        return xlsReaderProgramOverride();
    // Without an application object there is no folder of the program to look in.
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    return (dir.isEmpty() ? QString() : dir + QLatin1Char('/')) + QStringLiteral("kelvora_xlsread");
}

// Turns a finished run into a workbook, or into null and a message. errorText may be null, and it
// is left untouched on success.
std::shared_ptr<Workbook> workbookFromXlsReader(
    const XlsReaderRun& run, const QString& fileName, QString* errorText)
{
    auto fail = [&](Refusal why) -> std::shared_ptr<Workbook> {
        if (errorText)
            *errorText = refusalText(why, fileName);
        return nullptr;
    };
    switch (run.end) {
    case XlsReaderRun::End::NotStarted:
        return fail(Refusal::NoReader);
    case XlsReaderRun::End::TooMuchOutput:
        return fail(Refusal::TooMuchOutput);
    case XlsReaderRun::End::Crashed:
    // A child that ran out of time is reported like one that crashed: the file is taken to be
    // damaged.
    case XlsReaderRun::End::TimedOut:
        return fail(Refusal::Damaged);
    case XlsReaderRun::End::Finished:
        break;
    }
    // An output cut short by an error of the child is not read at all.
    if (run.exitCode != 0)
        return fail(Refusal::Damaged);
    // The parser refers to run.output without copying it, which holds because run outlives this
    // statement.
    WireResult r = WireParser(run.output).parse();
    if (!r.book)
        return fail(r.why);
    return r.book;
}

std::shared_ptr<Workbook> readXls(const QString& path, QString* errorText)
{
    auto fail = [&](const QString& text) -> std::shared_ptr<Workbook> {
        if (errorText)
            *errorText = text;
        return nullptr;
    };
    const QString fileName = QFileInfo(path).fileName();
    const QFileInfo info(path);
    if (!info.exists())
        return fail(QStringLiteral("文件“%1”不存在。").arg(path));
    // The size is checked before a child is started for the file.
    if (info.size() > xlsxLimits().fileBytes)
        return fail(QStringLiteral("文件“%1”太大，不像是本软件能读的Excel表格。").arg(fileName));
    return workbookFromXlsReader(runXlsReader(path), fileName, errorText);
}

} // namespace platform
