// The .xlsx reader. The input holds the parts of a workbook, separated by the line "--part--", in the
// order of kParts; they are stored uncompressed in a zip so that the fuzzer works on the XML itself. An
// input that begins like a zip file is read as the file.
#include "FuzzSupport.h"

#include "platform/Workbook.h"
#include "platform/XlsxReader.h"

#include <QFile>
#include <zip.h>

namespace {

const char* const kParts[] = { "[Content_Types].xml", "xl/workbook.xml", "xl/_rels/workbook.xml.rels",
    "xl/sharedStrings.xml", "xl/styles.xml", "xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml" };

bool writeZip(const QString& path, const QList<QByteArray>& parts)
{
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z)
        return false;
    for (int i = 0; i < parts.size() && i < int(std::size(kParts)); ++i) {
        zip_source_t* src = zip_source_buffer(z, parts[i].constData(), zip_uint64_t(parts[i].size()), 0);
        const zip_int64_t idx = zip_file_add(z, kParts[i], src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (idx < 0)
            zip_source_free(src);
        else
            zip_set_file_compression(z, zip_uint64_t(idx), ZIP_CM_STORE, 0);
    }
    return zip_close(z) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzkit::init();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = fuzzkit::tempPath(QStringLiteral("input.xlsx"));
    if (bytes.startsWith("PK")) {
        fuzzkit::writeInput(QStringLiteral("input.xlsx"), data, size);
    } else {
        QList<QByteArray> parts;
        qsizetype from = 0;
        for (;;) {
            const qsizetype at = bytes.indexOf("\n--part--\n", from);
            parts << bytes.mid(from, at < 0 ? -1 : at - from);
            if (at < 0)
                break;
            from = at + 10;
        }
        QFile::remove(path);
        if (!writeZip(path, parts))
            return 0;
    }
    QString error;
    const auto book = platform::readXlsx(path, &error);
    if (book)
        for (int i = 1; i <= book->sheetCount(); ++i)
            (void)book->sheet(i).usedRange();
    return 0;
}
