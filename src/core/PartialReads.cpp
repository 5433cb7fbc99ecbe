/*
 * Keeps one record in gPartialReads for each kind of file and decides from it whether a save may
 * go ahead. Code that saves asks MaySaveSchoolFile first and calls NoteSchoolFileSaved once the
 * file is written. A confirmed save needs no second question, and a written one no longer counts
 * the read at all. The two run globals only keep a refused question from returning while a
 * OneSaveQuestionPerRun lives.
 */
#include "core/PartialReads.h"

#include "core/Backups.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"

#include <QFileInfo>

namespace Module1 {

namespace {

using platform::kCrLf;

std::size_t slot(SchoolFile file)
{
    return static_cast<std::size_t>(file);
}

unsigned bit(SchoolFile file)
{
    // The savedFor and confirmedFor masks hold one bit per kind: Timetable is 3, so its bit is 8.
    return 1u << static_cast<unsigned>(file);
}

// The runs of commands under way (OneSaveQuestionPerRun) and the kinds of file whose save the outermost
// one was refused.
int g_saveQuestionRunDepth = 0;
unsigned g_savesDeclinedInRun = 0;

QString kindName(SchoolFile file)
{
    switch (file) {
    case SchoolFile::TeacherNames:
        return QStringLiteral("教师姓名文件");
    case SchoolFile::Conditions:
        return QStringLiteral("全校条件文件");
    case SchoolFile::ClassData:
        return QStringLiteral("班级数据文件");
    case SchoolFile::Timetable:
        return QStringLiteral("课表文件");
    case SchoolFile::Derived:
        break;
    }
    return QStringLiteral("工作量或监考表文件");
}

// The partial reads that a save of file would carry into it: its own and those of the files it is made
// from, except those it was saved from already.
std::vector<SchoolFile> readsBehind(SchoolFile file)
{
    std::vector<SchoolFile> out;
    for (int k = 0; k <= static_cast<int>(file); ++k) {
        const auto f = static_cast<SchoolFile>(k);
        const ModelValues::PartialRead& r = gPartialReads[slot(f)];
        // A non-empty path is the sign of a partial read. A partly read Conditions file counts for
        // a Timetable save until its savedFor holds bit 8; a TeacherNames save stops at k = 0 and
        // does not reach it.
        if (!r.path.isEmpty() && (r.savedFor & bit(file)) == 0)
            out.push_back(f);
    }
    return out;
}

QString readLine(SchoolFile f, SchoolFile savedFile)
{
    const ModelValues::PartialRead& r = gPartialReads[slot(f)];
    QString line = QStringLiteral("　　") + kindName(f) + QStringLiteral("“") + r.path
        + QStringLiteral("”只读入了一部分：") + r.loss;
    if (f != savedFile)
        line += QStringLiteral("；") + kindName(savedFile) + QStringLiteral("中的数据是按它读入的");
    return line + QStringLiteral("。");
}

void tellOnce(const std::vector<SchoolFile>& reads, SchoolFile file)
{
    QStringList lines;
    for (SchoolFile f : reads) {
        ModelValues::PartialRead& r = gPartialReads[slot(f)];
        // The mark belongs to the read, not to the file being saved: once a refused Timetable save
        // has named a read, a refused ClassData save stays silent about it.
        if (r.told)
            continue;
        r.told = true;
        lines << readLine(f, file);
    }
    if (lines.isEmpty())
        return;
    ShowInfo(lines.join(kCrLf) + kCrLf
        + QStringLiteral(
            "　　为了不丢失文件中没有读入的内容，关闭窗口、改动数据或转到其他模块时，程序不自动保存"
            "这个文件和按它读入的数据产生的文件。如果确实要保存，请按“保存”按钮，程序会先问您，"
            "备份后再保存。"));
}

} // namespace

void NotePartialRead(SchoolFile file, const QString& path, const QString& loss)
{
    ModelValues::PartialRead& r = gPartialReads[slot(file)];
    // Resetting the whole record also drops told, savedFor and confirmedFor, so a new partial read
    // is announced and asked about afresh.
    r = {};
    r.path = path;
    r.loss = loss;
}

void ForgetPartialRead(SchoolFile file)
{
    gPartialReads[slot(file)] = {};
}

bool IsReadInPart(SchoolFile file)
{
    return !gPartialReads[slot(file)].path.isEmpty();
}

bool HasPartialReadBehind(SchoolFile file)
{
    return !readsBehind(file).empty();
}

QString PartialReadText(SchoolFile file)
{
    return IsReadInPart(file) ? readLine(file, file) : QString();
}

bool MaySaveSchoolFile(
    SchoolFile file, SaveRequest request, const QStringList& targets, QStringList* backupsMade)
{
    const std::vector<SchoolFile> reads = readsBehind(file);
    if (reads.empty())
        return true;
    if (request == SaveRequest::Unasked) {
        tellOnce(reads, file);
        return false;
    }
    bool confirmed = true;
    // A read noted after an earlier Yes lacks the bit and brings the question back.
    for (SchoolFile f : reads)
        confirmed = confirmed && (gPartialReads[slot(f)].confirmedFor & bit(file)) != 0;
    if (confirmed)
        return true;
    // Outside a run this bit is not set, so a refusal there holds for that one call.
    if ((g_savesDeclinedInRun & bit(file)) != 0)
        return false; // this run asked already
    // Any refusal below holds for the rest of the run.
    if (g_saveQuestionRunDepth > 0)
        g_savesDeclinedInRun |= bit(file);

    QStringList lines;
    for (SchoolFile f : reads)
        lines << readLine(f, file);
    QString question = lines.join(kCrLf) + kCrLf;
    if (targets.isEmpty()) {
        question += QStringLiteral("　　现在保存，将用内存中的数据写入") + kindName(file)
            + QStringLiteral("，文件中没有读入内存的内容将丢失。");
    } else {
        question
            += QStringLiteral("　　现在保存，将用内存中的数据覆盖下列文件，文件中没有读入内存的内容将丢失：");
        for (const QString& t : targets)
            question += kCrLf + QStringLiteral("　　“") + t + QStringLiteral("”");
    }
    question += kCrLf + QStringLiteral("　　保存前先把要覆盖的文件备份到“") + BackupFolderForToday()
        + QStringLiteral("”。仍要保存吗？");
    if (!AskYesNoDefaultNo(question))
        return false;
    for (const QString& t : targets) {
        if (t.isEmpty() || !QFileInfo::exists(t))
            continue;
        const BackupResult b = BackupDataFile(t, QStringLiteral("读入不完整后保存前自动"));
        if (!ConfirmAfterBackup(b))
            return false;
        if (b.ok && backupsMade)
            *backupsMade << b.backupPath;
    }
    // Reached only when no backup step stopped the save; an abandoned save leaves no confirmation
    // behind.
    for (SchoolFile f : reads)
        gPartialReads[slot(f)].confirmedFor |= bit(file);
    g_savesDeclinedInRun &= ~bit(file);
    return true;
}

void NoteSchoolFileSaved(SchoolFile file)
{
    // Only the bit of file is set: after a Timetable save, saving a partly read Conditions file
    // still needs the question.
    for (SchoolFile f : readsBehind(file))
        gPartialReads[slot(f)].savedFor |= bit(file);
}

OneSaveQuestionPerRun::OneSaveQuestionPerRun()
{
    // Only the outermost run finds the depth at 0, so a nested one keeps the refusals given so
    // far.
    if (g_saveQuestionRunDepth++ == 0)
        g_savesDeclinedInRun = 0;
}

OneSaveQuestionPerRun::~OneSaveQuestionPerRun()
{
    if (--g_saveQuestionRunDepth == 0)
        g_savesDeclinedInRun = 0;
}

} // namespace Module1
