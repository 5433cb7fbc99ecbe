#pragma once
// The parking places of the scheduling window: up to eight places beside the class grid that hold a lesson
// taken out of the grid while other lessons are swapped, and from which it is put back into any cell.
#include "schedule/SwapEngine.h"

#include <QString>

namespace schedule {

// A parked lesson lives in its class's timetable at weekday 0, period k (k the place's number); parking
// and taking back are exchanges of the swap engine with weekday 0 on one side. The places are the window's
// labels, drawn through the TimetableView: a free place's caption begins with "暂时存放", an occupied
// one's is the class code (grade and class, 2 digits each) followed by the lesson's grid text.
class ParkingPlaces {
public:
    explicit ParkingPlaces(SwapEngine& engine);

    // Backgrounds of a place (BGR): yellow while free or taken back; after parking, by the cell the lesson
    // came from, in the colours of the scheduling window's period headers: pink outside the regular range,
    // light orange in the afternoon, light blue in the morning.
    static constexpr int kFreeColour = 65535;
    static constexpr int kMakeUpColour = 16761087;
    static constexpr int kAfternoonColour = 12640511;
    static constexpr int kMorningColour = 16777088;

    // The places in use: gParkingCellCount held to 0..8 (the window has eight).
    static int placesInUse();
    // The background a place takes for a lesson parked from (weekday, period).
    static int originColour(int weekday, int period);

    // A click on place k: parks the lesson selected in the class grid, selects the parked lesson and
    // grades every cell of the class grid for it, or unselects it.
    void LblZswz_Click(int k);

    // Shows places 1..placesInUse() on the long-term layer; the temporary layer shows none.
    void Lscfwzxs();
    // Hides the places, enables the class frame and ends the place's part in swapping (mParkingSlot 0),
    // but only while every place is free: a parked lesson keeps them all on screen.
    void Lscfwzyc();

    // Place k's caption shows a lesson.
    bool holdsLesson(int k) const;
    // Some place of the eight holds a lesson.
    bool anyLessonParked() const;

private:
    void park(int k);
    void selectParked(int k);
    void unselect(int k);
    // Grades cell (d, p) of the class grid for the parked lesson of course cS on teacher layer L.
    void gradeCell(int d, int p, int k, int cS, int L);
    // The level-3 reason for moving the parked lesson of course cS to (d, p), or "" when none applies.
    QString betterNotReason(int d, int p, int cS, int L) const;
    bool classHoldsParkedLesson(int k) const;

    SwapEngine& m_engine;
    SchedulingSession& m_s;
    TimetableView& m_view;
};

} // namespace schedule
