#pragma once
// The scheduling window's substitution state ("代课") and the way out of its special states: entering
// the state for one absent teacher, confirming the lessons picked for substitutes ("代课确定"), printing
// their notices ("打印代课通知"), and the exit button CmdTC that leaves "代课", "人班", "人师" and "人室"
// back to "查班" in the normal layout.
#include "schedule/SchedulingSession.h"

class FrmKb;

class KbSubstitution {
public:
    explicit KbSubstitution(FrmKb& frame);
    KbSubstitution(const KbSubstitution&) = delete;
    KbSubstitution& operator=(const KbSubstitution&) = delete;

    // The command "MnuDaike" registered and the three buttons' clicks connected.
    void connectEntries();

    void MnuDaike_Click(); // enter "代课" for the teacher selected in the teacher box
    void CmdDkqd_Click(); // confirm the lessons picked
    void CmdDkdy_Click(); // print the notices
    void CmdTC_Click(); // leave the special state
    // A lesson picked for a substitute: "代课确定" shown with the exit button beneath it, no print button.
    void showConfirmButton();
    // The exit button alone over the term frame's place (also for "人班"), or in its lower part under
    // "代课确定" or "打印代课通知"; its caption broken into lines that fit.
    void placeExitButton(bool beneath);
    // The exit button's caption broken into lines that fit where it stands.
    void fitExitCaption();

private:
    void enableAfterLeaving();

    FrmKb& w;
    schedule::SchedulingSession& m_session;
};
