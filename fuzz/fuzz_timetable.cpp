// The timetable reader (_Kb.txt) on any bytes, after the demonstration school's teachers, conditions and
// class data.
#include "FuzzSupport.h"

#include "core/Model.h"
#include "core/TimetableFile.h"
#include "platform/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzkit::resetTo(fuzzkit::Stage::ClassData);
    const QString path = fuzzkit::writeInput(QStringLiteral("input_Kb.txt"), data, size);
    try {
        Module1::LoadTimetableFile(path);
    } catch (const platform::ProgramEndRequested&) {
    }
    return 0;
}
