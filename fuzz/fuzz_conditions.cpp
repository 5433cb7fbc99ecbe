// The whole-school conditions reader (_Qxsz.txt) on any bytes, after the demonstration school's teachers;
// a file read to its end is written again in memory.
#include "FuzzSupport.h"

#include "core/ConditionsReader.h"
#include "core/ConditionsWriter.h"
#include "core/Model.h"
#include "platform/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzkit::resetTo(fuzzkit::Stage::Names);
    Module1::gConditionsPath = fuzzkit::writeInput(QStringLiteral("input_Qxsz.txt"), data, size);
    try {
        Module1::LoadSchoolConditions();
        if (Module1::gConditionsFullyRead == 1 && Module1::ConditionsFileProblems().isEmpty())
            Module1::ConditionsFileText();
    } catch (const platform::ProgramEndRequested&) {
    }
    return 0;
}
