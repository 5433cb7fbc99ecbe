// The format copy of "复制格式" on a saved workbook, the input as fuzz_xlsx takes it: rows 1 to 3 of the
// first worksheet laid onto rows 4 to 6 and 7 to 9, then onto rows 1 to 3 of the second worksheet. A copy
// that is made leaves a workbook that reads again; one that is refused leaves the file as it was.
#include "FuzzSupport.h"

#include "platform/XlsxFormatCopy.h"
#include "platform/XlsxReader.h"

#include <QFile>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzkit::init();
    const QString path = fuzzkit::workbookInput(QStringLiteral("input.xlsx"), data, size);
    if (path.isEmpty())
        return 0;
    platform::RowFormatCopy copy;
    copy.height = 3;
    copy.source = { 1, 1 };
    copy.targets = { { 1, 1 }, { 1, 4 }, { 1, 7 } };
    for (int round = 0; round < 2; ++round) {
        QFile before(path);
        const QByteArray was = before.open(QIODevice::ReadOnly) ? before.readAll() : QByteArray();
        before.close();
        const platform::FormatCopyResult done = platform::copyRowFormats(path, copy);
        if (done) {
            if (!platform::readXlsx(path))
                std::abort();
            QFile::remove(done.backupPath);
        } else {
            QFile after(path);
            if (after.open(QIODevice::ReadOnly) && after.readAll() != was)
                std::abort();
        }
        copy.targets = { { 2, 1 } };
    }
    return 0;
}
