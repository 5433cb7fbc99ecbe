#pragma once
// The scheduling window's command "教师课表指定位置不排..." (and the toolbar's "不排" outside the swap
// state): the periods of one teacher's long-term week that must stay free, marked with a reason in the
// floating timetable window, which the window opens in the state "不排" on that teacher's week. Closing
// the floating window gives the state back with its state labels and hint. The blocks live in the teacher
// timetables only; the window keeps them across its own reloads and tells the user on closing that they
// are not kept.
#include "adjust/KbLoad.h"

#include <QString>

class KbHost;

class KbBlockedPeriods {
public:
    explicit KbBlockedPeriods(KbHost& frame);
    KbBlockedPeriods(const KbBlockedPeriods&) = delete;
    KbBlockedPeriods& operator=(const KbBlockedPeriods&) = delete;

    // The command "MnuBp" registered when the floating timetable window is part of the program.
    void connectEntries();

    void MnuBp_Click();
    // The floating window closed and gave the mode word back: after "不排" the state labels and the hint
    // of the state the window returned to are shown again.
    void floatingWindowClosed(const QString& left);

private:
    KbHost& w;
    // The state word, its description and the hint shown when "不排" began.
    QString mStateWord, mStateDescription, mHint;
    bool mBlocking = false;
    adjust::TeacherBlockCells mBlocksBefore; // the teachers' blocks when "不排" began
};
