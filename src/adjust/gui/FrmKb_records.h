#pragma once
// The scheduling window's record commands: viewing the stored temporary changes and substitutions in the
// print-and-export window, and the deletion state, in which the hint frame widens to a list of the records
// of one file and "删除" rewrites the file without the selected ones.
#include "adjust/KbRecords.h"
#include "changes/RecordFiles.h"
#include "schedule/SchedulingSession.h"

#include <QString>

class KbHost;

class KbRecords {
public:
    explicit KbRecords(KbHost& frame);
    ~KbRecords();
    KbRecords(const KbRecords&) = delete;
    KbRecords& operator=(const KbRecords&) = delete;

    // The deletion entries and buttons connected; the viewing entries when the print window is part of the
    // program.
    void connectEntries();

    void MnuCdiao_Click(); // view the temporary changes ("查调")
    void MnuCdai_Click(); // view the substitutions ("查代")
    void MnuSldiao_Click(); // delete temporary changes ("删临1")
    void MnuSldai_Click(); // delete substitutions ("删临2")
    // Fills LstLsddk with one line per readable record of the file, the newest selected; names the records
    // that cannot be read. False when the file is missing or cannot be read.
    bool Lsdkjljk(const QString& path, changes::RecordFileKind kind);
    void CmdScsl_Click(); // delete the selected records
    void CmdTcsl_Click(); // leave the deletion state
    // The deletion state left for the class view (or the waiting state when no class is shown): the band
    // shows its boxes and the hint again, the list and its buttons hidden.
    void leaveDeletion();

    // True while the window is in a deletion state.
    static bool deleting();
    // The hint frame widened over the boxes, for the window's present size (the frame places the band
    // with it).
    void placeWidened();

private:
    void view(changes::RecordFileKind kind);
    void enterDeletion(changes::RecordFileKind kind);

    KbHost& w;
    schedule::SchedulingSession& m_session;
    changes::RecordFileKind mKind = changes::RecordFileKind::TemporaryChanges;
    changes::RecordFile mFile; // the file as listed
    adjust::RecordListing mListing;
};
