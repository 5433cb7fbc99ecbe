// The workload window's two files on any bytes, over the demonstration school: the workload and allowance
// file and the course (or teacher) score file, each read as the window opens it and written again.
#include "FuzzSupport.h"

#include "workload/ResultsFile.h"
#include "workload/ScoreTables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzkit::resetTo(fuzzkit::Stage::Timetable);
    static const workload::ScoreTables start = [] {
        workload::ScoreTables t;
        workload::LayOutScoreTables(t);
        return t;
    }();
    const QString path = fuzzkit::writeInput(QStringLiteral("demo_Gzljt.txt"), data, size);
    workload::WorkloadResults results;
    if (workload::ReadResultsFile(path, results) != workload::ResultsRead::Missing)
        (void)workload::ResultsFileLines(results);
    workload::ScoreTables tables = start;
    if (workload::ReadScoreFile(path, tables) != workload::ScoreFileRead::Missing)
        (void)workload::ScoreFileLines(tables);
    return 0;
}
