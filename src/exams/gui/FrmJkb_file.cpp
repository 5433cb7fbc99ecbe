// The invigilation window's file commands: "保存" writes the exam's file beside the scheduling file after a
// copy of the old one, "打开" reads the file of the exam named in CmbKsmc back into the window.
#include "exams/gui/FrmJkb.h"

#include "exams/gui/FrmJkbLists.h"
#include "exams/gui/FrmJkbMenus.h"
#include "exams/gui/FrmJkbSettings.h"
#include "exams/gui/FrmJkbStaff.h"

#include "core/Backups.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/PartialReads.h"
#include "exams/InvigilationConditions.h"
#include "exams/InvigilationFile.h"
#include "exams/InvigilationLists.h"
#include "exams/InvigilationRows.h"
#include "exams/InvigilationTable.h"
#include "platform/TextFile.h"
#include "platform/gui/TimetableGrid.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using namespace Module1;

void FrmJkb::takeSettings()
{
    mSettings->takeSettings(st);
    st.ChkGzrybjk = mStaff->staffDoNotInvigilate() ? 1 : 0;
    st.TxtZcs = TxtZcs->text();
    st.TxtQxzkcs = TxtQxzkcs->text();
    st.TxtZcc = TxtZcc->text();
    st.TxtRs = TxtRs->text();
}

void FrmJkb::showSettings()
{
    {
        const QSignalBlocker b3(TxtZcs), b4(TxtQxzkcs), b5(TxtZcc), b6(TxtRs);
        TxtZcs->setText(st.TxtZcs);
        TxtQxzkcs->setText(st.TxtQxzkcs);
        TxtZcc->setText(st.TxtZcc);
        TxtRs->setText(st.TxtRs);
    }
    mAcceptedRoomSize = st.TxtRs;
    mStaff->setStaffDoNotInvigilate(st.ChkGzrybjk != 0);
    mSettings->showSettings(st);
    mLists->showSource(st.candidateSource);
}

void FrmJkb::MnuBc_Click()
{
    if (gUsagePasswordState != 2)
        return;
    if (st.mUnconfirmed == 1) {
        if (!AskYesNoDefaultNo(
                QStringLiteral("未按“确定”按钮，表格内数据不能保存，只能保存空表格。保存吗？")))
            return;
    }
    takeSettings();
    exams::Jsdmsxpl(st);
    st.ChkSx = st.ChkJx = 0;
    const std::optional<QString> path = exams::invigilationFilePath(st.examName);
    if (!path)
        return;
    // The tables are made from the teachers and classes read; after a partial read of them the save asks.
    if (!MaySaveSchoolFile(SchoolFile::Derived, SaveRequest::Asked, { *path }))
        return;
    // The old file is copied first; when that fails the user decides whether to replace it uncopied.
    if (QFile::exists(*path)) {
        const QString copy = path->chopped(4) + QStringLiteral("备份.txt");
        const platform::SaveResult copied = platform::copyFileAtomically(*path, copy);
        BackupResult r;
        r.ok = copied.ok;
        r.backupPath = copy;
        r.errorText = QStringLiteral("　　不能复制文件“") + *path + QStringLiteral("”。") + copied.errorText;
        if (!r.ok && !ConfirmAfterBackup(r))
            return;
    }
    platform::GbkTextWriter writer;
    const QStringList lines = exams::invigilationFileLines(st);
    for (const QString& line : lines)
        writer.writeLine(line);
    const platform::SaveResult saved = writer.commit(*path);
    if (!saved)
        ShowError(
            QStringLiteral("　　不能保存监考表文件“") + *path + QStringLiteral("”！") + saved.errorText);
    else
        mSavedFileDigest = exams::invigilationFileDigest(st);
}

QByteArray FrmJkb::fileDigestNow()
{
    // The file holds the teacher table in code order whatever the order shown: the digest needs no sorting.
    takeSettings();
    return exams::invigilationFileDigest(st);
}

void FrmJkb::rememberSavedFile()
{
    mSavedFileDigest = fileDigestNow();
}

void FrmJkb::MnuDk_Click()
{
    st.examName = mSettings->examName();
    const std::optional<QString> path = exams::invigilationFilePath(st.examName);
    if (!path) {
        gOperationMode.clear();
        return;
    }
    const bool was = gUserEventsEnabled;
    gUserEventsEnabled = false;
    const exams::InvigilationFileRead result = exams::openInvigilationFile(st, *path);
    gUserEventsEnabled = was;
    if (result == exams::InvigilationFileRead::Missing) {
        ShowInfo(QStringLiteral("本文件夹没有") + st.examName + QStringLiteral("的监考表文件！"));
        gOperationMode.clear();
        return;
    }
    // A damaged file has said so and changed nothing.
    if (result == exams::InvigilationFileRead::Damaged) {
        gOperationMode.clear();
        return;
    }
    if (st.candidateSource != 0 && st.LstKsnj.size() <= 1)
        exams::Hfyyqbnj(st);
    st.mTableFormatString = exams::invigilationHeadingFor(st.candidateSource);
    showSettings();
    mStaff->showFromFile();
    Xsjsbt();
    showLists();
    LblYpcc->setText(QString::number(st.mTableRowCount));
    LblZsjcc->setText(st.LblZsjcc);
    LblCxh->setText(QString::number(st.mCurrentSequence));
    mMenus->Bcdcdyyx();
    CmdQdkszcc->setEnabled(true);
    Zccqd();
    // The sequence selector and the arrangement button follow the file: its last sequence is the current
    // one, and a sequence it already holds is arranged again only after another sequence is chosen.
    {
        const QSignalBlocker block(HScrollCxh);
        HScrollCxh->setValue(st.mCurrentSequence);
    }
    const int current = st.mCurrentSequence;
    const bool arranged = current >= 0 && current < static_cast<int>(st.mRoomExamsPerSequence.size())
        && st.mRoomExamsPerSequence[static_cast<std::size_t>(current)] > 0;
    CmdZdbp->setText(exams::autoArrangeCaption(current));
    CmdZdbp->setEnabled(!arranged && st.mTableRowCount < st.mTotalRoomExams);
    gOperationMode.clear();
    rememberSavedFile();
}
