/*
 * Keeps a single opener for the whole program, empty until one is set, and tests it before each
 * call.
 */
#include "platform/FileOpener.h"

namespace platform {

namespace {
FileOpener& installed()
{
    static FileOpener opener;
    return opener;
}
} // namespace

bool openFileWithDesktop(const QString& path)
{
    return installed() ? installed()(path) : false;
}

FileOpener setFileOpener(FileOpener opener)
{
    FileOpener old = std::move(installed());
    installed() = std::move(opener);
    return old;
}

} // namespace platform
