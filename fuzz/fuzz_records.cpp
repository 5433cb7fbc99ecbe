// The two record files (_Dk.txt, _Daik.txt) on any bytes, read as either kind, after the demonstration
// school.
#include "FuzzSupport.h"

#include "changes/RecordFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzkit::resetTo(fuzzkit::Stage::Timetable);
    const QString path = fuzzkit::writeInput(QStringLiteral("input_Dk.txt"), data, size);
    for (const auto kind :
        { changes::RecordFileKind::TemporaryChanges, changes::RecordFileKind::Substitutions }) {
        const changes::RecordFile file = changes::ReadRecordFile(path, kind);
        for (const changes::ChangeRecord& r : file.records)
            (void)r.unifiedLessonNumber();
    }
    return 0;
}
