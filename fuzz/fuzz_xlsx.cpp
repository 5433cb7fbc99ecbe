// The .xlsx reader. The input holds the parts of a workbook (see fuzzkit::workbookInput), or begins like
// a zip file and is the file itself.
#include "FuzzSupport.h"

#include "platform/Workbook.h"
#include "platform/XlsxReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzkit::init();
    const QString path = fuzzkit::workbookInput(data, size);
    if (path.isEmpty())
        return 0;
    QString error;
    const auto book = platform::readXlsx(path, &error);
    if (book)
        for (int i = 1; i <= book->sheetCount(); ++i)
            (void)book->sheet(i).usedRange();
    return 0;
}
