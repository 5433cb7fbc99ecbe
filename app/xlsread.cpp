// kelvora_xlsread: the reader of old .xls workbooks, run by the program as a child process
// (platform/XlsReader.h). Arguments: the most rows, the most cells, the file's path. It limits its own CPU
// time and memory and allows no core file before the system's .xls library sees the file, and writes the
// cells to its standard output in the reader's wire format.
#include "platform/XlsCellDump.h"

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define KELVORA_XLSREAD_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELVORA_XLSREAD_ASAN 1
#endif
#endif

namespace {

// The CPU seconds and the bytes of memory one workbook may take; past them the system stops the reader and
// the program refuses the file as damaged.
constexpr rlim_t kCpuSeconds = 30;
constexpr rlim_t kMemoryBytes = rlim_t(2) << 30;

void limitSelf()
{
    const rlimit cpu { kCpuSeconds, kCpuSeconds + 1 };
    setrlimit(RLIMIT_CPU, &cpu);
    const rlimit core { 0, 0 };
    setrlimit(RLIMIT_CORE, &core);
#ifndef KELVORA_XLSREAD_ASAN
    // AddressSanitizer reserves terabytes of address space for itself: under it the sanitizer's own limits
    // stand in for this one.
    const rlimit memory { kMemoryBytes, kMemoryBytes };
    setrlimit(RLIMIT_AS, &memory);
#endif
}

// A count of the arguments: digits only.
bool countOf(const char* text, long long& value)
{
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return *text >= '0' && *text <= '9' && end && *end == '\0' && value >= 0;
}

} // namespace

int main(int argc, char** argv)
{
    limitSelf();
    long long rows = 0, cells = 0;
    if (argc != 4 || !countOf(argv[1], rows) || !countOf(argv[2], cells)) {
        std::fputs("usage: kelvora_xlsread MAX_ROWS MAX_CELLS FILE\n", stderr);
        return 2;
    }
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    const int status = platform::dumpXlsCells(argv[3], rows, cells, stdout);
    // Everything is written; the memory goes with the process (no leak check of the library's caches).
    std::fflush(stdout);
    _exit(status);
}
