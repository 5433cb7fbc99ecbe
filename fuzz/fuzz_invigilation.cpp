// The invigilation file of an exam on any bytes, opened as the window's open command opens it into the
// demonstration school's invigilation state; what was read is confirmed as the window confirms it, written
// again and exported as the four worksheets.
#include "FuzzSupport.h"

#include "exams/InvigilationCounts.h"
#include "exams/InvigilationExports.h"
#include "exams/InvigilationFile.h"
#include "exams/InvigilationLists.h"
#include "platform/Errors.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzkit::resetTo(fuzzkit::Stage::Timetable);
    static const exams::InvigilationState start = [] {
        exams::InvigilationState s;
        exams::loadInvigilationState(s);
        return s;
    }();
    exams::InvigilationState s = start;
    const QString path = fuzzkit::writeInput(QStringLiteral("demo_Jkb_期中考试.txt"), data, size);
    try {
        if (exams::openInvigilationFile(s, path) != exams::InvigilationFileRead::Read)
            return 0;
        exams::Zccqd(s, true);
        (void)exams::invigilationFileLines(s);
        for (const auto kind : { exams::ExportKind::Staff, exams::ExportKind::Invigilation,
                 exams::ExportKind::Notices, exams::ExportKind::Counts }) {
            const QString saved = exams::exportSheet(kind, s);
            if (!saved.isEmpty())
                QFile::remove(saved);
        }
    } catch (const platform::ProgramEndRequested&) {
    }
    return 0;
}
