// The class-data reader (_Bjsz.txt) on any bytes, after the demonstration school's teachers and
// conditions; what it read is written again in memory.
#include "FuzzSupport.h"

#include "core/ClassDataReader.h"
#include "core/ClassDataWriter.h"
#include "core/Model.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzkit::resetTo(fuzzkit::Stage::Conditions);
    Module1::gClassDataPath = fuzzkit::writeInput(QStringLiteral("input_Bjsz.txt"), data, size);
    try {
        Module1::LoadClassData();
        platform::GbkTextWriter out;
        Module1::WriteClassData(out);
    } catch (const platform::ProgramEndRequested&) {
    }
    return 0;
}
