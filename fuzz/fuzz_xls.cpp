// The .xls reader: the input is the file itself (a compound document holding a BIFF workbook). Its corpus
// is the .xls fixtures of the import tests.
#include "FuzzSupport.h"

#include "platform/Workbook.h"
#include "platform/XlsReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzkit::init();
    const QString path = fuzzkit::writeInput(QStringLiteral("input.xls"), data, size);
    if (path.isEmpty())
        return 0;
    QString error;
    const auto book = platform::readXls(path, &error);
    if (book)
        for (int i = 1; i <= book->sheetCount(); ++i)
            (void)book->sheet(i).usedRange();
    return 0;
}
