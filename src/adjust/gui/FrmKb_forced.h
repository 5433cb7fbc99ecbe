#pragma once
// The scheduling window's forced commands, which ignore every scheduling rule: the forced change of one
// lesson of the class shown ("强行改课"), the exchange of two periods of every day or of two weekdays in
// every class, and the exchange of two chosen periods in every class ("强行全校被选2节对调"); with the
// whole-school view of the class grid they show their cells in.
#include "adjust/ForcedExchange.h"
#include "schedule/SchedulingSession.h"

#include <QString>

class KbHost;

class KbForcedCommands {
public:
    explicit KbForcedCommands(KbHost& frame);
    KbForcedCommands(const KbForcedCommands&) = delete;
    KbForcedCommands& operator=(const KbForcedCommands&) = delete;

    // The four commands registered and the two states' grid clicks routed here.
    void connectEntries();

    void MnuQxgk_Click(); // enter "强行改课"
    void forcedChangeClick(); // a class-grid click in "强行改课"
    // On the temporary layer, once its range is chosen in the calendar and whenever a class is chosen in
    // the class box: the selected class's temporary timetable with its teachers, ready for the next forced
    // change, which goes on in the state.
    void showTemporaryClass();
    // The hint of the forced change on the temporary layer: before the range is chosen (`rangeChosen`
    // false) and after.
    static QString temporaryHint(bool rangeChosen);
    void MnuQxjhjc_Click(); // exchange periods A and B of every day
    void MnuQxjhxq_Click(); // exchange weekdays A and B
    void MnuQxtk_Click(); // enter "强行全校被选2节对调"
    void pairExchangeClick(); // a class-grid click there

    // The class grid's current cell moved to that weekday and period.
    void Bjkbdw(int weekday, int period);
    // The whole-school view: every cell emptied on grey, the unified lessons of mUnifiedPositions painted
    // (whole-school orange, grade or class red) with their course names, under "全校所有班级课表".
    void Xstykxqjcjh(); // the whole-school view of the unified lessons

private:
    // One of the two exchanges of whole periods or weekdays; `weekdays` chooses which.
    void exchangeEveryDay(bool weekdays);
    // Before an exchange rewrites the conditions file: a note when the school name written with it differs
    // from the file's own (SchoolNameChangeNote).
    void tellSchoolNameChange();
    // Asks for A (taken 0) or B until an answer is accepted; 0 when the command ends.
    int askNumber(bool weekdays, bool second, int taken);
    void paintCell(int weekday, int period, int back);
    int cellBack(int weekday, int period) const;
    // The exchange of the chosen cells, its save and the window entered anew.
    void exchangePair(const adjust::CellPair& pair);
    // Rebuilds the teacher box ("000无" first) and the course box (the first item `firstCourse`).
    void fillForcedBoxes(const QString& firstCourse);

    KbHost& w;
    schedule::SchedulingSession& m_session;
    adjust::UnifiedPositions mUnifiedPositions;
    adjust::WholeSchoolView mView {};
    bool mViewPainted = false; // the class grid shows the whole-school view (else the class it showed)
    int mFirstCellBack = 0; // the chosen cells' background before they were chosen
    int mSecondCellBack = 0;
};
