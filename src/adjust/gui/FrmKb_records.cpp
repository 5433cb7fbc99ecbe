// The record commands of the scheduling window: viewing a record file in the print-and-export window and
// the deletion state with its list, "删除" and "退出".
#include "adjust/gui/FrmKb_records.h"

#include "adjust/KbLayout.h"
#include "adjust/gui/FrmKb_band.h"
#include "adjust/gui/FrmKb_classbox.h"
#include "adjust/gui/FrmKb_coursebox.h"
#include "adjust/gui/FrmKb_grids.h"
#include "adjust/gui/FrmKb_menu.h"
#include "adjust/gui/FrmKb_teacherbox.h"
#include "adjust/gui/KbHost.h"
#include "core/Backups.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "output/state/PrintWindowLink.h"
#include "platform/gui/Controls.h"
#include "windows/gui/WindowKit.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

using namespace Module1;
using changes::RecordFileKind;

namespace {

// The two words differ so that CmdScsl_Click can tell from gOperationMode which file is meant; the
// label on screen is "删临" for both.
const QString kDeleteChanges = QStringLiteral("删临1");
const QString kDeleteSubstitutions = QStringLiteral("删临2");

QString recordPath(RecordFileKind kind)
{
    return kind == RecordFileKind::TemporaryChanges ? gTempChangeRecordsPath : gSubstitutionRecordsPath;
}

QString word(RecordFileKind kind)
{
    return kind == RecordFileKind::TemporaryChanges ? QStringLiteral("调") : QStringLiteral("代");
}

// The deletion command of a kind of record.
QString deletionEntry(RecordFileKind kind)
{
    return kind == RecordFileKind::TemporaryChanges ? QStringLiteral("MnuSldiao")
                                                    : QStringLiteral("MnuSldai");
}

RecordFileKind otherKind(RecordFileKind kind)
{
    return kind == RecordFileKind::TemporaryChanges ? RecordFileKind::Substitutions
                                                    : RecordFileKind::TemporaryChanges;
}

} // namespace

KbRecords::KbRecords(KbHost& frame)
    : w(frame)
    , m_session(frame.session())
{
}

KbRecords::~KbRecords() = default;

void KbRecords::connectEntries()
{
    w.commands().setCommand(QStringLiteral("MnuSldiao"), [this] { MnuSldiao_Click(); });
    w.commands().setCommand(QStringLiteral("MnuSldai"), [this] { MnuSldai_Click(); });
    // The record tables are shown by the print-and-export window; without it the entries stay disabled.
    if (output::printWindowLink().open) {
        w.commands().setCommand(QStringLiteral("MnuCdiao"), [this] { MnuCdiao_Click(); });
        w.commands().setCommand(QStringLiteral("MnuCdai"), [this] { MnuCdai_Click(); });
    }
    // Connected whether or not the print window is available, since deleting needs only the record
    // file and this window.
    w.boxes().connectRecordButtons([this] { CmdScsl_Click(); }, [this] { CmdTcsl_Click(); });
}

// Reads only the global state word, so the deletion state ends as soon as other code sets a
// different word, even if leaveDeletion has not run.
bool KbRecords::deleting()
{
    return gOperationMode == kDeleteChanges || gOperationMode == kDeleteSubstitutions;
}

// ---- Viewing ----------------------------------------------------------------------------------------------

void KbRecords::MnuCdiao_Click()
{
    view(RecordFileKind::TemporaryChanges);
}

void KbRecords::MnuCdai_Click()
{
    view(RecordFileKind::Substitutions);
}

// Cxdkjz runs before the file is looked for, but the state word changes only once the file is
// known to exist, so a refusal leaves the window in its present state.
void KbRecords::view(RecordFileKind kind)
{
    const output::PrintWindowCalls& link = output::printWindowLink();
    if (!link.open)
        return;
    w.commands().Cxdkjz();
    const QString path = recordPath(kind);
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        ShowInfo(QStringLiteral("没有临时") + word(kind) + QStringLiteral("课记录文件！"));
        return;
    }
    // The print window gives this word back when it closes.
    gSavedOperationMode = gOperationMode;
    gOperationMode
        = kind == RecordFileKind::TemporaryChanges ? QStringLiteral("查调") : QStringLiteral("查代");
    // Set before open(), so that the print window finds the request and the state word already in
    // place when it loads.
    gPrintRequest = 0;
    link.open();
}

// ---- The deletion state -----------------------------------------------------------------------------------

void KbRecords::MnuSldiao_Click()
{
    enterDeletion(RecordFileKind::TemporaryChanges);
}

void KbRecords::MnuSldai_Click()
{
    enterDeletion(RecordFileKind::Substitutions);
}

// Reads the file once to make sure it is usable before anything in the window changes. The listing
// then comes from Lsdkjljk, which reads it again and keeps that copy for the later comparison.
void KbRecords::enterDeletion(RecordFileKind kind)
{
    const QString path = recordPath(kind);
    const changes::RecordFile file = changes::ReadRecordFile(path, kind);
    if (!file.found || !file.readError.isEmpty()) {
        ShowInfo(gVersionEditionText + QStringLiteral("没有找到临时调课记录文件或文件出错！")
            + (file.readError.isEmpty() ? QString() : QStringLiteral("\r\n") + file.readError));
        // If the same entry is chosen again during deletion and the file has since gone, the state
        // is unchanged and the list stays visible; in any other state it is hidden.
        w.boxes().showChangeRecordBox(deleting());
        return;
    }
    const QString state = kind == RecordFileKind::TemporaryChanges ? kDeleteChanges : kDeleteSubstitutions;
    gOperationMode = state;
    // The former word is not kept: both globals hold the deletion word, and leaving goes to "查班"
    // whatever the state was before.
    gSavedOperationMode = state;
    mKind = kind;
    KbBoxesBand& b = w.boxes();
    w.commands().setStateLabels(
        QStringLiteral("删临"), QStringLiteral("删除临时") + word(kind) + QStringLiteral("课"));
    b.showRecordButtonsInHintFrame(
        QStringLiteral("选择需删除的临时") + word(kind) + QStringLiteral("课记录（最近安排的记录在最下端）"),
        QStringLiteral("删除一个或多个") + word(kind) + QStringLiteral("课记录"));
    // The entry for the other kind is disabled while this list is shown, so changing kinds leads
    // through leaveDeletion, which enables both again.
    w.commands().setCommandOn(deletionEntry(otherKind(kind)), false);
    w.commands().setCommandOn(deletionEntry(kind), true);
    placeWidened();
    b.showChangeRecordBox(true);
    Lsdkjljk(path, kind);
    w.classBox().showFrame(false);
    b.showTermFrame(false);
    w.courseBox().showFrame(false);
    w.teacherBox().hideFrames();
    b.raiseHintFrame();
}

void KbRecords::placeWidened()
{
    const adjust::BandLayout band = adjust::PlaceBand(int(platform::pixelsToTwips(w.frameWidget().width())),
        int(platform::pixelsToTwips(w.frameWidget().height())), gRoomCount >= 1);
    // 12315 twips on the smallest screen: over the class, term and course boxes and into the teacher box;
    // a wider window widens it as much as those boxes grow.
    const int width = band.courses.left + band.courses.width - band.hints.left + 2901;
    const int h = band.height;
    w.boxes().placeWidenedHintFrame(band.hints.left, width, h);
}

// Empties the box and mListing before the result of the read is tested, so a failed read leaves no
// old lines to select. mFile and mListing must come from the same read, because the deletion uses
// them together. Unreadable records are reported but do not make the result false.
bool KbRecords::Lsdkjljk(const QString& path, RecordFileKind kind)
{
    w.boxes().listChangeRecords({});
    mFile = changes::ReadRecordFile(path, kind);
    mListing = {};
    if (!mFile.found || !mFile.readError.isEmpty())
        return false;
    mListing = adjust::ListRecords(mFile);
    w.boxes().listChangeRecords(mListing.lines);
    if (!mListing.unreadable.empty())
        ShowError(adjust::RecordFormatErrorText(mFile, mListing, kind));
    return true;
}

// Nothing is written until four things hold: a selection of the listed kind, a file unchanged
// since the listing, a backup, and the user's consent. Each failure returns early and leaves the
// record file as it was.
void KbRecords::CmdScsl_Click()
{
    // Any word other than "删临1" counts as substitutions here; the comparison with mKind below then
    // refuses if the list shown is of the other kind.
    const RecordFileKind kind
        = gOperationMode == kDeleteChanges ? RecordFileKind::TemporaryChanges : RecordFileKind::Substitutions;
    const QString path = recordPath(kind);
    const QSet<int> selected = w.boxes().chosenChangeRecords();
    if (selected.isEmpty() || kind != mKind) {
        ShowInfo(QStringLiteral("没有临时") + word(kind) + QStringLiteral("课记录可以删除！"));
        return;
    }
    // The list must still be the file's: a record stored since the listing would be lost otherwise.
    const changes::RecordFile now = changes::ReadRecordFile(path, kind);
    // Compares the number of records first, then each record's lines, stopping at the first
    // difference. A list of 5 against a file of 6 fails at once, and equal sizes keep the index
    // within both vectors.
    bool same = now.found && now.readError.isEmpty() && now.records.size() == mFile.records.size();
    for (std::size_t i = 0; same && i < now.records.size(); ++i)
        same = now.records[i].lines == mFile.records[i].lines;
    if (!same) {
        ShowInfo(QStringLiteral("　　临时") + word(kind)
            + QStringLiteral("课记录文件在列出以后已经改变，请在重新列出的记录中再选择需删除的记录。"));
        Lsdkjljk(path, kind);
        return;
    }
    // Tested before the backup and the question, so no copy is made and nothing is asked for a
    // deletion that would be refused anyway.
    if (gMergedTimetable || gUsagePasswordState != 2) {
        // The writer refuses with its message and writes nothing.
        changes::SaveRecordFile(path, kind, mFile.records);
        return;
    }
    // Made before the question because the question names the backup's path. Without a backup
    // there is no deletion.
    const BackupResult backup = BackupDataFile(path, adjust::FreshDeletionBackupLabel(path, kind));
    if (!backup) {
        ShowError(QStringLiteral("　　没有能建立临时") + word(kind)
            + QStringLiteral("课记录文件的备份文件，所以没有删除记录。") + QStringLiteral("\r\n")
            + backup.errorText);
        return;
    }
    if (!AskYesNo(adjust::RecordDeletionQuestion(kind, path, backup.backupPath, int(selected.size())))) {
        // Nothing deleted: the copy made for the question is not needed.
        QFile::remove(backup.backupPath);
        return;
    }
    // The selection refers to the listing, so the kept records are worked out from mFile and
    // mListing; the comparison above has shown mFile to match the file on disk.
    const changes::RecordWriteResult written
        = changes::SaveRecordFile(path, kind, adjust::RecordsKept(mFile, mListing, selected));
    // The backup is left in place on this path too, and the list is not refreshed, so the
    // selection can be used for another try.
    if (!written.ok())
        return; // the writer has said why; the file is as it was
    // Lists the shortened file again, so that mFile matches the disk; otherwise the next deletion
    // would be refused as a changed file.
    Lsdkjljk(path, kind);
}

// The message comes on every exit, whether or not something was deleted, which is why its text
// starts with a condition.
void KbRecords::CmdTcsl_Click()
{
    leaveDeletion();
    ShowInfo(
        QStringLiteral("　　如果您删除了被选的临时调（代）课记录，请按“关闭”按钮，关闭“排课调课”，再重新进入"
                       "“排课调课”，被删除的临时调（代课）将不显示。"));
}

void KbRecords::leaveDeletion()
{
    gOperationMode = QStringLiteral("查班");
    // An empty title on grid 0 means that no class is displayed. The labels and hint then speak of
    // waiting, while the state word is "查班" in both cases.
    const bool classShown = !w.grids().title(0)->text().isEmpty();
    if (classShown)
        w.commands().setStateLabels(QStringLiteral("查班"), QStringLiteral("查看班级课表"));
    else
        w.commands().setStateLabels(QStringLiteral("等待"), QStringLiteral("等待用户操作"));
    KbBoxesBand& b = w.boxes();
    b.showHintBoxInHintFrame();
    w.commands().setCommandOn(QStringLiteral("MnuSldiao"), true);
    w.commands().setCommandOn(QStringLiteral("MnuSldai"), true);
    // Undoes the widening by placeWidened before the class, term, course and teacher frames come
    // back, so they do not appear under the wide hint frame.
    b.placeBand();
    w.classBox().showFrame(true);
    b.showTermFrame(true);
    w.courseBox().showFrame(true);
    w.teacherBox().showFrames();
    // Comes after showFrames so that the number of rooms has the last word on whether the room
    // frame is visible.
    w.teacherBox().showRoomFrame(gRoomCount > 0);
    // The hint describes the state the window is in now, not the deletion's.
    b.Xsts(classShown ? QStringLiteral("　　已经退出“删临”状态，回到“查班”状态。")
                      : QStringLiteral("　　在班级框选择班级，在课程框显示该班课程。"));
    // Set on every exit from the deletion state, even when no record was removed.
    m_session.mChangedWhileOpen = 1;
}
