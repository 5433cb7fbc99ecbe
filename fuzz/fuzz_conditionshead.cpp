// The head of the conditions file that the main window reads when it opens a file, for the calendar
// tables (shell::readConditionsHead), on any bytes, after the demonstration school's teachers.
#include "FuzzSupport.h"

#include "shell/MainWindowFiles.h"

#include <QDate>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzkit::resetTo(fuzzkit::Stage::Names);
    const QString path = fuzzkit::writeInput(QStringLiteral("input_Qxsz.txt"), data, size);
    for (const QDate today : { QDate(2026, 9, 1), QDate(2027, 2, 28) })
        (void)shell::readConditionsHead(path, today);
    return 0;
}
