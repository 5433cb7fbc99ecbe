#include "platform/XlsReader.h"

#include "platform/Workbook.h"
#include "platform/XlsxReader.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <cmath>
#include <freexl.h>
#include <optional>

namespace platform {

namespace {

// Closes the library's handle on every way out.
class XlsHandle {
public:
    XlsHandle() = default;
    XlsHandle(const XlsHandle&) = delete;
    XlsHandle& operator=(const XlsHandle&) = delete;
    ~XlsHandle()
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
std::optional<double> serialOf(int type, const QString& text)
{
    const QDate base(1899, 12, 30);
    if (type == FREEXL_CELL_DATE) {
        const QDate d = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        return d.isValid() ? std::optional<double>(double(base.daysTo(d))) : std::nullopt;
    }
    const auto fraction = [](const QTime& t) { return t.msecsSinceStartOfDay() / 86'400'000.0; };
    if (type == FREEXL_CELL_TIME) {
        const QTime t = QTime::fromString(text, QStringLiteral("HH:mm:ss"));
        return t.isValid() ? std::optional<double>(fraction(t)) : std::nullopt;
    }
    const QDate d = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime t = QTime::fromString(text.mid(11, 8), QStringLiteral("HH:mm:ss"));
    if (!d.isValid() || !t.isValid())
        return std::nullopt;
    return double(base.daysTo(d)) + fraction(t);
}

// The value of one cell, or Empty.
CellValue valueOf(const FreeXL_CellValue& cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return CellValue::ofNumber(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return std::isfinite(cell.value.double_value) ? CellValue::ofNumber(cell.value.double_value)
                                                      : CellValue {};
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT: {
        QString text = QString::fromUtf8(cell.value.text_value ? cell.value.text_value : "");
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return CellValue::ofText(text);
    }
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: {
        const QString text = QString::fromUtf8(cell.value.text_value ? cell.value.text_value : "");
        const std::optional<double> serial = serialOf(cell.type, text);
        return serial ? CellValue::ofNumber(*serial) : CellValue::ofText(text);
    }
    default:
        return {};
    }
}

} // namespace

bool isCompoundDocument(const QByteArray& bytes)
{
    return bytes.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1"));
}

std::shared_ptr<Workbook> readXls(const QString& path, QString* errorText)
{
    auto fail = [&](const QString& text) -> std::shared_ptr<Workbook> {
        if (errorText)
            *errorText = text;
        return nullptr;
    };
    const QString fileName = QFileInfo(path).fileName();
    const XlsxLimits limits = xlsxLimits();
    const QFileInfo info(path);
    if (!info.exists())
        return fail(QStringLiteral("文件“%1”不存在。").arg(path));
    if (info.size() > limits.fileBytes)
        return fail(QStringLiteral("文件“%1”太大，不像是本软件能读的Excel表格。").arg(fileName));
    // A workbook saved with a password is a compound document too, and holds no readable sheet.
    const QString damaged
        = QStringLiteral("文件“%1”读不了：它已经损坏，或者加了密码。请用电子表格程序打开它，"
                         "（去掉密码）另存后，再选择新存的文件。")
              .arg(fileName);

    XlsHandle xls;
    const QByteArray local = QFile::encodeName(path);
    if (freexl_open(local.constData(), xls.out()) != FREEXL_OK)
        return fail(damaged);
    unsigned int value = 0;
    if (freexl_get_info(xls.get(), FREEXL_BIFF_PASSWORD, &value) == FREEXL_OK
        && value == FREEXL_BIFF_OBFUSCATED)
        return fail(QStringLiteral(
            "文件“%1”加了密码，本软件读不了。请用电子表格程序打开它，去掉密码另存后，再选择新存的文件。")
                        .arg(fileName));
    unsigned int sheets = 0;
    if (freexl_get_info(xls.get(), FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
        return fail(damaged);
    if (sheets == 0)
        return fail(QStringLiteral("文件“%1”中没有工作表。").arg(fileName));

    auto book = std::make_shared<Workbook>();
    qint64 rowsRead = 0;
    qint64 cellsRead = 0;
    for (unsigned int s = 0; s < sheets; ++s) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(xls.get(), static_cast<unsigned short>(s), &name) != FREEXL_OK)
            return fail(damaged);
        const QString sheetName = QString::fromUtf8(name ? name : "");
        const int index = int(s) + 1;
        if (index > 1)
            book->addSheet(index, sheetName);
        else
            book->renameSheet(index, sheetName);
        if (freexl_select_active_worksheet(xls.get(), static_cast<unsigned short>(s)) != FREEXL_OK)
            return fail(damaged);
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (freexl_worksheet_dimensions(xls.get(), &rows, &columns) != FREEXL_OK)
            return fail(damaged);
        rowsRead += rows;
        cellsRead += qint64(rows) * columns;
        if (rowsRead > limits.rows || cellsRead > limits.cells)
            return fail(
                QStringLiteral("文件“%1”中的表格太大（单元格超过%2个），本软件读不了。请删去其中不用的"
                               "工作表、行和列，或者把数据分到几个文件中，再选择文件。")
                    .arg(fileName)
                    .arg(limits.cells));
        Worksheet& sheet = book->sheet(index);
        for (unsigned int r = 0; r < rows; ++r)
            for (unsigned short c = 0; c < columns; ++c) {
                FreeXL_CellValue cell;
                if (freexl_get_cell_value(xls.get(), r, c, &cell) != FREEXL_OK)
                    return fail(damaged);
                const CellValue v = valueOf(cell);
                if (!v.isEmpty())
                    sheet.setValue(int(r) + 1, int(c) + 1, v);
            }
    }
    book->setActiveSheet(1);
    return book;
}

} // namespace platform
