// The other timetable of compare and merge (shell::readOtherTimetable) on any bytes: read whole, as its
// head only, and compared with the demonstration school's timetable as the file dialog compares them.
#include "FuzzSupport.h"

#include "shell/TimetableCompare.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzkit::resetTo(fuzzkit::Stage::Timetable);
    const QString path = fuzzkit::writeInput(QStringLiteral("other_Kb.txt"), data, size);
    for (const int classes : { 0, 1, 300 }) {
        const shell::OtherTimetableRead read = shell::readOtherTimetable(path, classes);
        if (read.status == shell::OtherTimetableStatus::Read) {
            if (read.table.classes.size() > classes)
                std::abort();
            for (const shell::OtherTimetable::ClassBlock& b : read.table.classes) {
                if (b.days.size() != read.table.days)
                    std::abort();
                for (const QStringList& day : b.days)
                    if (day.size() != read.table.periods)
                        std::abort();
            }
        }
    }
    (void)shell::readOtherTimetable(path, 300, true);
    (void)shell::compareTimetables(QStringLiteral("demo"), QStringLiteral("other"), path);
    return 0;
}
