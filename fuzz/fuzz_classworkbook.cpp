// The class-data window's workbook import on any workbook (see fuzzkit::workbookInput), every class of
// the demonstration school chosen, after its teachers, conditions and class data; each class read is
// turned into the course rows the window commits.
#include "FuzzSupport.h"

#include "core/Model.h"
#include "platform/Errors.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "setup/classdata/ClassDataImport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Module1;
    fuzzkit::resetTo(fuzzkit::Stage::ClassData);
    const QString path = fuzzkit::workbookInput(data, size);
    if (path.isEmpty())
        return 0;
    QString error;
    const auto book = platform::readXlsx(path, &error);
    if (!book)
        return 0;
    QString chosen;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            chosen += platform::Code(g, 2) + platform::Code(c, 2);
    try {
        const setup::ClassImport read = setup::ReadClassWorkbook(*book, chosen);
        for (const setup::ImportedClass& c : read.classes)
            (void)setup::ImportedCourseRows(c, {});
    } catch (const platform::RuntimeError&) {
        // The window reports a workbook it cannot read and changes nothing.
    }
    return 0;
}
