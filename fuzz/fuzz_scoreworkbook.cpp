// A filled score workbook of the score statistics window on any bytes (the .xlsx file itself, or its XML
// parts as fuzzkit::workbookInput takes them), read by
// the layout of step 3, its rows left out by the zero-score mode the input's size chooses, computed and the
// result written as a file.
#include "FuzzSupport.h"

#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/XlsxWriter.h"
#include "students/ScoreComputation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzkit::resetTo(fuzzkit::Stage::Nothing);
    const QString path = fuzzkit::workbookInput(QStringLiteral("成绩表.xlsx"), data, size);
    if (path.isEmpty())
        return 0;
    QString error;
    const std::shared_ptr<platform::Workbook> opened = platform::readXlsx(path, &error);
    if (!opened)
        return 0;
    std::optional<students::FilledScoreWorkbook> filled = students::readFilledScoreWorkbook(*opened, &error);
    if (!filled || filled->namesEntered == 0)
        return 0;
    static const int modes[] = { 1, 0, 3 };
    const int mode = modes[size % 3];
    students::markRowsLeftOut(*filled, mode);
    platform::Workbook result;
    students::writeComputedScoreWorkbook(result, *filled, mode);
    (void)platform::saveXlsx(result, fuzzkit::tempPath(QStringLiteral("成绩统计表.xlsx")));
    return 0;
}
