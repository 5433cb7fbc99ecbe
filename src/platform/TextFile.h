#pragma once
// Data files: GBK text with CRLF line ends (LF and a lone CR accepted when reading). Reading takes the whole
// file at once; writing collects the text and saves it through saveBytesAtomically, so a failed save leaves
// the old file whole.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <functional>

namespace platform {

// The lines of a text: CR LF, LF and a lone CR each end a line (a file saved on Windows, on Linux or by an
// old Macintosh program reads alike); a final line end starts no further line.
QStringList splitTextLines(const QString& text);

// Reads a GBK text file into lines, split by splitTextLines. Returns false (and leaves lines empty) when
// the file does not exist or cannot be read; errorText then says why in the program's words.
bool readGbkLines(const QString& path, QStringList& lines, QString* errorText = nullptr);

struct SaveResult {
    bool ok = false;
    QString errorText; // why the save failed, for the message box
    QString lostCharacters; // characters that GBK cannot hold, for which the save was not made
    explicit operator bool() const { return ok; }
};

// The one way text becomes the bytes of a file: GBK, no character changed. When GBK cannot hold a
// character of text, bytes stay empty and the failed result says that the file at path was not saved,
// naming the first such character, its line and the line's text; lostCharacters lists each such
// character once. Every writer of a text file encodes through here (GbkTextWriter::commit does).
SaveResult encodeForFile(const QString& path, const QString& text, QByteArray& bytes);
// What encodeForFile says of such a text ("要写入的第2行“…”中的“䶮”（U+4DAE）是GBK编码没有的字，…"); "" when
// GBK holds all of it.
QString unencodableTextProblem(const QString& text);

class GbkTextWriter {
public:
    // Appends one line; CR LF is added.
    void writeLine(const QString& line = {});
    // Appends text without a line end; the next write goes on in the same line.
    void write(const QString& text);
    // The number form of line printing: a blank or "-" for the sign, the digits, a trailing blank.
    static QString numberField(long long n);
    void writeNumberLine(long long n) { writeLine(numberField(n)); }
    // A typed text as one field of a comma-separated line: a half-width double quote becomes "＂" and a
    // text holding a comma is put in double quotes, so that FieldReader reads it back whole.
    static QString textField(const QString& value);

    const QString& text() const { return m_text; }
    // Encodes the whole text through encodeForFile and writes it to path through saveBytesAtomically; a
    // text that GBK cannot hold whole is not written (the old file stays).
    SaveResult commit(const QString& path) const;

private:
    QString m_text;
};

// The one way the program writes a file: the bytes go to a new file beside path, every write checked, are
// put on the disk, and only then replace path in one rename. Either the new content is complete or the
// old file stays exactly as it was; a failure (a full disk, a folder that cannot be written, a target that
// is a folder) says in errorText which file and why. A symbolic link keeps pointing at its file.
SaveResult saveBytesAtomically(const QString& path, const QByteArray& bytes);

// A save's new file is hidden and named by the program alone: "." + the target's name + ".kelvora-tmp-" +
// six random letters or digits (".学校_Kb.txt.kelvora-tmp-a8Zq3k"); it replaces path at the end, and a
// save cut short (the program killed, the machine off) leaves it behind. The first save of a path in a
// run removes what earlier saves of it left. Only files of exactly that form go, never a link or a
// folder, none that a save of this run is writing, and none changed in the last minute (another run of
// the program may be writing it); a file of any other name, a user's "学校_Kb.txt.master" or a file left
// by an older version ("学校_Kb.txt.k7Qx2a"), is never removed.
// A name of that form for the file at path, in its folder, that no file has now: for a writer that is
// not saveBytesAtomically (a printer writing a PDF) and renames its finished file to path itself.
QString newTemporaryPath(const QString& path);
// The same for every data file of a school on opening it: the marker basePath + ".dat" and every
// basePath + "_....txt".
int removeLeftSchoolTemporaries(const QString& basePath);

// Copies the file at source to target through saveBytesAtomically (backups, restores).
SaveResult copyFileAtomically(const QString& source, const QString& target);
// The same through saveBytesAtomicallyUnforced, with the copy put on the disk by the writer thread
// (forceToDiskInBackground): for a copy that only keeps a record, with no change of data waiting on it.
SaveResult copyFileAtomicallyInBackground(const QString& source, const QString& target);

// Why a file operation failed, for the message box: the system's error number in the program's words.
QString fileErrorReason(int errorNumber);

// The same without waiting for the disk: the bytes go to a new file beside path, which then replaces path
// in one rename, so that the file under that name is always whole, the old or the new one; only after a
// crash of the machine itself may the new content not yet be on the disk. For the saves inside one
// continuous run whose last save is forced (saveBytesAtomically, or forceToDiskInBackground).
SaveResult saveBytesAtomicallyUnforced(const QString& path, const QByteArray& bytes);
// The same with the content in pieces, written one after the other.
SaveResult saveBytesAtomicallyUnforced(const QString& path, const QList<QByteArray>& pieces);

// Hands the bytes to a writer thread that saves them as saveBytesAtomicallyUnforced does, while the caller
// goes on. Saves are written in the order handed over; a save to a path that waits for the writer is
// replaced by a newer one to the same path, so the file under that name is always whole, an older or the
// newest content. finishBackgroundSaves must be called before the path is read or written otherwise.
void saveInBackground(const QString& path, const QByteArray& bytes);
// The same with the content in pieces, written one after the other; the pieces are shared, not copied.
void saveInBackground(const QString& path, const QList<QByteArray>& pieces);

// Waits until every save handed to the writer is written. Returns the first failure since the last call
// (its errorText says why; the file it was to replace stayed as it was), else ok.
SaveResult finishBackgroundSaves();

// Before the caller saves path itself with newer content: the writes of path handed to the writer are
// dropped (one already begun no longer replaces the file), so that no older content lands after the
// caller's; the call does not wait for them, only for writes of other paths. Returns and clears the first
// failure as finishBackgroundSaves does.
SaveResult supersedeBackgroundSaves(const QString& path);

// Has the writer put the file on the disk (fsync) after what it was handed before; the caller
// does not wait. The program waits for it when it ends.
void forceToDiskInBackground(const QString& path);

// Tests only: when the function returns true, the next save fails after half of its bytes are written, as
// on a full disk.
void setWriteFaultForTests(std::function<bool()> fault);

// Tests only: the n-th write of a file's bytes from now on (n = 1: the next) fails with errorNumber, as the
// system makes it fail on a full disk (ENOSPC) or a failing device; each save writes its content in two
// halves, and a half of over 16 KB in several writes. Every write of every save counts; n = 0 turns it off.
void failNthWriteForTests(int n, int errorNumber = ENOSPC);

} // namespace platform
