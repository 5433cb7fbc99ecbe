/*
 * Keeps two files in step by holding the first one's old bytes in memory while the writers run,
 * and undoing the first write if the second fails. The second file is not restored here, so
 * writeSecond must leave its own file whole when it returns false.
 */
#include "core/FilePairSave.h"

#include "core/Messages.h"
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
        // Without its old bytes the first file could not be put back: nothing is written.
        QFile f(firstPath);
        if (!f.open(QIODevice::ReadOnly)) {
            r.errorText
                = QStringLiteral("　　不能读取文件“") + firstPath + QStringLiteral("”，两个文件都没有保存！");
            ShowError(r.errorText);
            return r;
        }
        oldBytes = f.readAll();
    }
    if (!writeFirst())
        return r;
    // Set before writeSecond runs, so every later exit reports it.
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
