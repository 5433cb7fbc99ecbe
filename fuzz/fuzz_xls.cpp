// The .xls reader, the program's side of it: the reader program (kelvora_xlsread) runs the system's .xls
// library in a child process, and everything the child hands back is checked here before a workbook is
// built. The input is one run of the child: its first byte says how the child ended (its low three bits:
// exited 0, exited 1, crashed, timed out, wrote too much, did not start; the next bit, exited with a code
// other than 0 or 1), the rest is what it wrote to its standard output. Its corpus is the output of the
// reader program for the .xls fixtures of the import tests (fuzz/corpus/xls, each beginning with the byte
// 0). The library itself is not fuzzed here: it runs only in the child, where a damaged file harms nothing
// but the child.
#include "FuzzSupport.h"

#include "platform/Workbook.h"
#include "platform/XlsReader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzkit::init();
    if (size == 0)
        return 0;
    platform::XlsReaderRun run;
    using End = platform::XlsReaderRun::End;
    static const End ends[] = { End::Finished, End::Finished, End::Crashed, End::TimedOut, End::TooMuchOutput,
        End::NotStarted, End::Finished, End::Finished };
    run.end = ends[data[0] & 7];
    run.exitCode = (data[0] & 7) == 1 ? 1 : ((data[0] & 8) ? int(data[0] >> 4) + 2 : 0);
    run.output = QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    QString error;
    const auto book = platform::workbookFromXlsReader(run, QStringLiteral("input.xls"), &error);
    if (book) {
        for (int i = 1; i <= book->sheetCount(); ++i)
            (void)book->sheet(i).usedRange();
    } else if (error.isEmpty() || !error.contains(QStringLiteral("input.xls"))) {
        std::abort(); // every refusal names the file in the program's words
    }
    return 0;
}
