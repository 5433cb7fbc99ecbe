/*
 * Opens an .xls workbook with FreeXL and prints it as a stream of lines: a head line, for each
 * sheet a line with its size and name followed by its non-empty cells, and an end line with the
 * number of sheets. A refusal can come after sheets have already been written, so the stream is
 * complete only when its last line is the end line. Rows and columns count from 0 in the library
 * and from 1 in the output. A write error does not stop the walk; it is remembered and decides the
 * exit status.
 */
#include "platform/XlsCellDump.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>
#include <cmath>
#include <freexl.h>
#include <optional>

namespace platform {

namespace {

// Closes the library's handle on every way out.
class XlsDumpHandle {
public:
    XlsDumpHandle() = default;
    // A copy would close the same handle a second time.
    XlsDumpHandle(const XlsDumpHandle&) = delete;
    XlsDumpHandle& operator=(const XlsDumpHandle&) = delete;
    ~XlsDumpHandle()
    {
        if (m_handle)
            freexl_close(m_handle);
    }
    const void** out() { return &m_handle; }
    const void* get() const { return m_handle; }

private:
    const void* m_handle = nullptr;
};

// A date, date-and-time or time as the spreadsheet's serial day number (day 1 is 1900-01-01, counted with
// the spreadsheet's leap day of 1900), which is what an .xlsx holds for the same cell.
std::optional<double> serialOfDate(int type, const QString& text)
{
    // With this base 2000-01-01 becomes 36526.
    const QDate base(1899, 12, 30);
    if (type == FREEXL_CELL_DATE) {
        const QDate d = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        return d.isValid() ? std::optional<double>(double(base.daysTo(d))) : std::nullopt;
    }
    // Noon is 43,200,000 of the day's 86,400,000 milliseconds, so 0.5.
    const auto fraction = [](const QTime& t) { return t.msecsSinceStartOfDay() / 86'400'000.0; };
    if (type == FREEXL_CELL_TIME) {
        const QTime t = QTime::fromString(text, QStringLiteral("HH:mm:ss"));
        return t.isValid() ? std::optional<double>(fraction(t)) : std::nullopt;
    }
    // The parts are taken by position: ten characters of date, one separator, eight of time.
    // "2000-01-01 12:00:00" gives 36526.5.
    const QDate d = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime t = QTime::fromString(text.mid(11, 8), QStringLiteral("HH:mm:ss"));
    if (!d.isValid() || !t.isValid())
        return std::nullopt;
    return double(base.daysTo(d)) + fraction(t);
}

// Writes the lines of the wire format and remembers whether every write went through.
class DumpWriter {
public:
    explicit DumpWriter(std::FILE* out)
        : m_out(out)
    {
    }
    void put(const QByteArray& bytes)
    {
        // A short write clears m_ok, and nothing sets it again, so one lost piece makes the exit
        // status 1 even if later writes succeed.
        if (!bytes.isEmpty()
            && std::fwrite(bytes.constData(), 1, size_t(bytes.size()), m_out) != size_t(bytes.size()))
            m_ok = false;
    }
    void number(unsigned row, unsigned column, double v)
    {
        char text[64];
        // Seventeen significant digits are enough to read back exactly the same double. The
        // longest line is about 50 characters, which fits the buffer.
        std::snprintf(text, sizeof text, "N %u %u %.17g\n", row + 1, column + 1, v);
        put(QByteArray(text));
    }
    void text(unsigned row, unsigned column, const QString& t)
    {
        // The parser refuses a text of length 0, so an empty text must be left out altogether.
        if (t.isEmpty())
            return;
        const QByteArray bytes = t.toUtf8();
        // The length counts UTF-8 bytes, not characters ("é" is stated as 2), and lets the text
        // hold line breaks of its own without ending the entry.
        put("T " + QByteArray::number(row + 1) + ' ' + QByteArray::number(column + 1) + ' '
            + QByteArray::number(bytes.size()) + '\n' + bytes + '\n');
    }
    // The refusal line, the last of the output; the exit status.
    int refuse(const char* why)
    {
        // A refusal that was written out properly still gives exit status 0; the parser learns of
        // it from the line, not from the status.
        put(QByteArray("F ") + why + '\n');
        return finish();
    }
    int finish()
    {
        // Buffered bytes may fail to reach the file only at this point, so the flush has to come
        // before m_ok is read.
        if (std::fflush(m_out) != 0)
            m_ok = false;
        return m_ok ? 0 : 1;
    }

private:
    std::FILE* m_out;
    bool m_ok = true;
};

// One cell in the wire format: a number (dates and times as day numbers), a text, or nothing.
void dumpCell(DumpWriter& w, unsigned row, unsigned column, const FreeXL_CellValue& cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        w.number(row, column, double(cell.value.int_value));
        return;
    case FREEXL_CELL_DOUBLE:
        // An infinity or NaN is dropped here because the parser would refuse the whole workbook
        // over it.
        if (std::isfinite(cell.value.double_value))
            w.number(row, column, cell.value.double_value);
        return;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT: {
        QString text = QString::fromUtf8(cell.value.text_value ? cell.value.text_value : "");
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        w.text(row, column, text);
        return;
    }
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: {
        const QString text = QString::fromUtf8(cell.value.text_value ? cell.value.text_value : "");
        // A date that does not parse is kept as the text the library gave, so that the cell is not
        // lost.
        if (const std::optional<double> serial = serialOfDate(cell.type, text))
            w.number(row, column, *serial);
        else
            w.text(row, column, text);
        return;
    }
    default:
        return;
    }
}

} // namespace

int dumpXlsCells(const char* path, qint64 maxRows, qint64 maxCells, std::FILE* out)
{
    DumpWriter w(out);
    w.put("KXLS 1\n");
    XlsDumpHandle xls;
    if (freexl_open(path, xls.out()) != FREEXL_OK)
        return w.refuse("damaged");
    unsigned int value = 0;
    if (freexl_get_info(xls.get(), FREEXL_BIFF_PASSWORD, &value) == FREEXL_OK
        && value == FREEXL_BIFF_OBFUSCATED)
        return w.refuse("password");
    unsigned int sheets = 0;
    if (freexl_get_info(xls.get(), FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
        return w.refuse("damaged");
    if (sheets == 0)
        return w.refuse("nosheet");
    // The sheet index is passed on as an unsigned short, which a larger count would wrap round to
    // sheets already read.
    if (sheets > 0xFFFF)
        return w.refuse("damaged");
    qint64 rowsRead = 0;
    qint64 cellsRead = 0;
    for (unsigned int s = 0; s < sheets; ++s) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(xls.get(), static_cast<unsigned short>(s), &name) != FREEXL_OK)
            return w.refuse("damaged");
        if (freexl_select_active_worksheet(xls.get(), static_cast<unsigned short>(s)) != FREEXL_OK)
            return w.refuse("damaged");
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (freexl_worksheet_dimensions(xls.get(), &rows, &columns) != FREEXL_OK)
            return w.refuse("damaged");
        // Both sums run over all sheets and count empty cells too: two sheets of 1,000 rows by 50
        // columns make 2,000 rows and 100,000 cells. The test comes before any cell of the sheet
        // is read.
        rowsRead += rows;
        cellsRead += qint64(rows) * columns;
        if (rowsRead > maxRows || cellsRead > maxCells)
            return w.refuse("toolarge");
        // The way through QString replaces invalid UTF-8, so the name decodes without error in the
        // parser. The size must be taken from the result, as the replacement can change the
        // length.
        const QByteArray sheetName = QString::fromUtf8(name ? name : "").toUtf8();
        w.put("S " + QByteArray::number(rows) + ' ' + QByteArray::number(columns) + ' '
            + QByteArray::number(sheetName.size()) + '\n' + sheetName + '\n');
        // Row by row, then column by column: the parser refuses cells in any other order.
        for (unsigned int r = 0; r < rows; ++r)
            for (unsigned short c = 0; c < columns; ++c) {
                FreeXL_CellValue cell;
                if (freexl_get_cell_value(xls.get(), r, c, &cell) != FREEXL_OK)
                    return w.refuse("damaged");
                dumpCell(w, r, c, cell);
            }
    }
    w.put("E " + QByteArray::number(sheets) + '\n');
    return w.finish();
}

} // namespace platform
