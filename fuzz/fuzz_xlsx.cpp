// The .xlsx reader. The input holds the parts of a workbook, separated by the line "--part--", in the
// order of fuzzkit::kWorkbookParts; they are stored uncompressed in a zip so that the fuzzer works on the
// XML itself. An input that begins like a zip file is read as the file.
#include "FuzzSupport.h"

#include "platform/Workbook.h"
#include "platform/XlsxReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzkit::init();
    const QString path = fuzzkit::workbookInput(QStringLiteral("input.xlsx"), data, size);
    if (path.isEmpty())
        return 0;
    QString error;
    const auto book = platform::readXlsx(path, &error);
    if (book)
        for (int i = 1; i <= book->sheetCount(); ++i)
            (void)book->sheet(i).usedRange();
    return 0;
}
