#pragma once
// The scheduling window's substitution state ("代课") and the way out of its special states: entering
// the state for one absent teacher, the candidates shown for a lesson clicked in his grid, the periods
// given to candidates by clicks in their grids, confirming them ("代课确定"), printing their notices
// ("打印代课通知"), and the exit button CmdTC that leaves "代课", "人班", "人师" and "人室" back to "查班" in
// the normal layout.
#include "schedule/SchedulingSession.h"

#include <QString>

class KbHost;

class KbSubstitution {
public:
    explicit KbSubstitution(KbHost& frame);
    KbSubstitution(const KbSubstitution&) = delete;
    KbSubstitution& operator=(const KbSubstitution&) = delete;

    // The command "MnuDaike" registered, the three buttons' clicks connected and the grid clicks of the
    // state routed here.
    void connectEntries();

    void MnuDaike_Click(); // enter "代课" for the teacher selected in the teacher box
    void CmdDkqd_Click(); // confirm the lessons picked
    void CmdDkdy_Click(); // print the notices
    void CmdTC_Click(); // leave the special state
    // A lesson picked for a substitute: "代课确定" shown with the exit button beneath it, no print button.
    void showConfirmButton();

    // A click on grid 1, the absent teacher's: the candidates for the lesson clicked shown in grids 2 on.
    void absentTeacherGridClick();
    // A click on candidate grid k (2 or more): the period given to that candidate, or taken back.
    void candidateGridClick(int k);

private:
    void enableAfterLeaving();
    // The candidates' weeks drawn into grids 2 on; the grids of an earlier, larger batch blanked.
    void showCandidates(int grade, int cls, int course);
    // An assigned period taken back: both cells white, the candidate's entry for it removed.
    void takeBack(int k, int row, int col, int substitute, int day, int period);

    // The candidates of the last click on grid 1, 3-digit codes in the order found (the session's array
    // holds the teacher of each grid shown).
    QString mSubstituteCandidates;
    // The last grid candidates may use beside the class grid; computed at the first display.
    int mCandidateGridLimit = 0;

    KbHost& w;
    schedule::SchedulingSession& m_session;
};
