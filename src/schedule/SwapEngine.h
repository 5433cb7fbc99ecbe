#pragma once
// The swap engine: whether two cells of one class may exchange their lessons, the exchange itself in the
// class, teacher and room timetables of the layer being edited, and the redraw that follows it. The
// scheduling window's manual swaps, undo, automatic conflict resolution and parking places use it, and so
// does the floating timetable window with its own variant of the rules.
#include "schedule/TimetableStore.h"

#include <QString>

namespace schedule {

// Whose rules the feasibility check applies.
enum class SwapRules {
    SchedulingWindow, // the scheduling window
    FloatingWindow, // the floating timetable window (no swap of a cell changed on the temporary layer)
};

class SwapEngine {
public:
    explicit SwapEngine(TimetableStore& store);

    SchedulingSession& session() const { return m_store.session(); }
    TimetableStore& store() const { return m_store; }

    // ---- Feasibility ------------------------------------------------------------------------------------
    // May the lesson at (mSwapDay1, mSwapPeriod1) and the one at (mSwapDay2, mSwapPeriod2) of class nj/bj
    // exchange places? k1 and k2 are their courses (0 for a free cell or "空课"); the caller has set the
    // swap state (teachers, rooms, mParkingSlot). On a refusal the reason, level "0", goes into
    // mSwapReasons(mSwapDay2, mSwapPeriod2, mParkingSlot); a yes stores nothing. Also sets mJointTeacher1,
    // mJointTeacher2 and mUnifiedLessonNo.
    bool Jcnftk(int k1, int k2, int nj, int bj, SwapRules rules = SwapRules::SchedulingWindow);
    // Empties the reasons of the current parking slot (weekdays 1..14, periods 1..20).
    void Bpyyql();
    // The same for a window: the floating timetable window keeps its reasons in slot 0 only.
    void Bpyyql(SwapRules rules);

    // ---- Execution --------------------------------------------------------------------------------------
    // Exchanges cells (i1, j1) and (i2, j2) of class bnj/bbj on layer gTimetableLayer, keeping the teacher
    // and room timetables, the pair blocks, joint teachers, same-period counts and the temporary layer in
    // step, then redraws (refreshAfterSwap). Weekday 0 is parking place mParkingSlot. hjrh1 and hjrh2 are
    // the joint-teaching teachers of the two lessons' courses (0 none). Checks nothing: the caller decided.
    // A lesson the scheduler forced in (its conflict record in mConflictRecords) leaves the lessons it
    // displaced where they are and loses its record on the long-term layer; any other lesson is exchanged
    // as usual, whatever mSwapContext says. Sets mSwapTeacher1 and mSwapTeacher2. On the temporary layer
    // the caller appends the record of the change first: Dk replays the record files onto that layer.
    // The floating window (rules FloatingWindow) redraws the class itself: Dk then leaves the window be.
    void Dk(int bnj, int bbj, int i1, int j1, int i2, int j2, int hjrh1, int hjrh2,
        SwapRules rules = SwapRules::SchedulingWindow);

    // ---- Drawing ----------------------------------------------------------------------------------------
    // The window redraw after an exchange: parking captions, the class grid, the two teachers' grids and
    // the "■" blocks of the current layer.
    void refreshAfterSwap(int bnj, int bbj, int i1, int j1, int i2, int j2);
    // Recomputes the "■" blocks of the teachers shown in grids, on layer q.
    void Jsbjbjjsz(int q);

private:
    TimetableStore& m_store;
};

// The teacher part of a class-grid cell (by gClassTimetableTeacherDisplay).
QString HRkjsm(int nj, int bj, int xq, int jc);
// The whole class-grid cell text made from its course text `ming` (the cell layout is mClassGridStyle).
void Bjkbnfjs(const SchedulingSession& session, QString& ming, int xq, int jc, int nj, int bj);

} // namespace schedule
