// The teacher-name file reader (_Rm.txt) on any bytes.
#include "FuzzSupport.h"

#include "core/Model.h"
#include "core/TeacherNamesFile.h"
#include "platform/Errors.h"

// Puts the model back to Stage::Nothing, points gTeacherNamesPath at the input's file, loads it
// and builds its lines again, taking ProgramEndRequested as an ordinary end.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzkit::resetTo(fuzzkit::Stage::Nothing);
    Module1::gTeacherNamesPath = fuzzkit::writeInput(QStringLiteral("input_Rm.txt"), data, size);
    try {
        Module1::LoadTeacherNames();
        Module1::TeacherNamesFileLines();
    } catch (const platform::ProgramEndRequested&) {
    }
    return 0;
}
