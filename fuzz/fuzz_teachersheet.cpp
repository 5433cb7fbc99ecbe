// The teacher window's import of a teacher list worksheet on any workbook (see fuzzkit::workbookInput):
// the first sheet read as the window reads it. A list that is taken holds only what the teacher-name file
// can store: 1 to 998 teachers, each with a name and abbreviations of one and two characters, all in GBK.
#include "FuzzSupport.h"

#include "core/Model.h"
#include "platform/Gbk.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "setup/TeacherList.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzkit::resetTo(fuzzkit::Stage::Names);
    const QString path = fuzzkit::workbookInput(data, size);
    if (path.isEmpty())
        return 0;
    QString error;
    const auto book = platform::readXlsx(path, &error);
    if (!book)
        return 0;
    Module1::gExcelSheet = book->sheetRef(1);
    setup::TeacherRows rows;
    if (setup::ReadTeacherSheet(rows)) {
        if (rows.empty() || rows.size() > 998)
            std::abort();
        for (const setup::TeacherRow& r : rows)
            if (r.name.isEmpty() || r.abbr1.size() != 1 || r.abbr2.size() != 2
                || !platform::gbk::canEncode(r.name + r.abbr1 + r.abbr2))
                std::abort();
    }
    Module1::gExcelSheet.reset();
    return 0;
}
