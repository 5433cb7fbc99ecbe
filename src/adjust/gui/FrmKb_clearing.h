#pragma once
// The scheduling window's clearing commands: deleting a class's timetable or part of it, clearing the
// whole school's, locking and unlocking lessons, and the undo of the last deletion.
#include "adjust/KbLayout.h"
#include "adjust/KbTeacherCells.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableView.h"

#include <QString>
#include <functional>

class KbHost;

class KbClearingCommands {
public:
    explicit KbClearingCommands(KbHost& frame);
    KbClearingCommands(const KbClearingCommands&) = delete;
    KbClearingCommands& operator=(const KbClearingCommands&) = delete;

    // ---- Its controls (created, placed and connected here) ------------------------------------------------

    // ---- Deleting, clearing, locking and unlocking lessons (FrmKb_clearing.cpp) ---------------------------
    void connectClearingEntries(); // their menu entries and drop-down entries
    void Csbxbjjh(); // the selected classes into mSelectedClass*
    void Bfbjkb(); // the undo copy of every class's timetable
    // The selected classes' whole timetable, regular or make-up part; afterReload runs once the deletion
    // has reloaded the window (not when the user declines).
    void MnuScbjkb_Click(std::function<void(KbHost&)> afterReload = {});
    void DeleteDayOfSelectedClasses();
    void MnuScbjkbkc_Click(); // one course of the selected classes
    void
    DeleteTeacherOrRoomLessons(); // the lessons of teachers or rooms (mDeleteScope) of the selected classes
    void MnuScbjkbyjk_Click(); // one lesson of the selected classes
    void MnuScbjkbsywsdk_Click(); // every lesson not locked of the selected classes
    void MnuQcqxkb_Click(); // the whole school: whole week, regular or make-up part
    void MnuQcqxkbkc_Click(); // one course in every class
    void MnuQcqxkbjs_Click(); // teachers' or rooms' (mDeleteScope) lessons in every class
    void MnuQcqxkbsywsdk_Click(); // every lesson not locked in every class
    // Erases days up to xq2, periods jc1..jc2 of part x, and redraws the class grid and the teacher grids.
    void Scbjkb(int nj, int bj, int xq2, int jc1, int jc2, int x, int scktyk, int scsdk);
    // Erases day xq, periods jc1..jc2 of part x, and redraws.
    void Scbjmtkb(int nj, int bj, int xq, int jc1, int jc2, int x, int scktyk, int scsdk);
    void Scbjkbkcxs(int nj, int bj, int kch); // redraws after a course's lessons were erased
    // Redraws after a teacher's or room's lessons were erased.
    void Scbjkbjsxs(int nj, int bj, int jsh, const QString& jsjshi);
    void Scbjkbyjkxs(int nj, int bj, int xq, int jc); // redraws after one cell was erased
    void Scbjkbmtxs(int nj, int bj, int xq); // redraws day xq after an erasure
    void Scbjkbxs(int nj, int bj); // redraws the whole week after an erasure and shows the grids again
    void Sdxgbbmw(int xq, int jc, int nj, int bj); // lock one cell
    void Jsxgbbmw(int xq, int jc, int nj, int bj); // unlock one cell
    void runLockCommand(const QString& entryName); // the lock and unlock entries by name
    // The undo of the last deletion while it is offered ("撤消删除"); false when none is.
    bool undoDeletion();
    QString mSelectedClassCodes;
    QString mSelectedClassNames;
    int mSelectedClassCount = 0;
    QString mSelectedTargetCodes;
    QString mSelectedTargetLabels;
    int mSelectedTargetCount = 0;

private:
    KbHost& w;
    schedule::SchedulingSession& m_session;
};
