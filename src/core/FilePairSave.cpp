#include "core/FilePairSave.h"

#include "platform/TextFile.h"

#include <QFile>

namespace Module1 {

PairedSaveResult SaveBothOrNeither(const QString& firstPath, const std::function<bool()>& writeFirst,
    const std::function<bool()>& writeSecond)
{
    PairedSaveResult r;
    const bool existed = QFile::exists(firstPath);
    QByteArray oldBytes;
    if (existed) {
        QFile f(firstPath);
        if (f.open(QIODevice::ReadOnly))
            oldBytes = f.readAll();
    }
    if (!writeFirst())
        return r;
    r.firstWritten = true;
    if (writeSecond()) {
        r.saved = true;
        return r;
    }
    if (!existed) {
        r.firstPutBack = QFile::remove(firstPath);
        return r;
    }
    const platform::SaveResult back = platform::saveBytesAtomically(firstPath, oldBytes);
    r.firstPutBack = back.ok;
    r.errorText = back.errorText;
    return r;
}

} // namespace Module1
