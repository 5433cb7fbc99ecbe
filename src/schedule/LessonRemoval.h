#pragma once
// Taking one placed lesson of a class out of the timetables again in the manual placing modes, with its
// grid cells and the counts of lessons still to place; and the class code that teacher grids show.
#include "schedule/TimetableStore.h"

#include <QString>

namespace schedule {

// The removal of "人班" (grid 0 the class grid, grids 1 and up teachers and rooms): the lesson of course
// Kch, teacher Jsh and room Jshih in periods Jc .. Jc + Rplpjs - 1 of weekday Xq leaves the class cells of
// both layers and, through the store, the teacher, joint-teaching teacher and room cells with the blocks
// and same-period counts that hung on it. The class grid's cells are blanked, the teacher grids whose cell
// showed the class are drawn again, and the course's items of LstRbkc get the lesson back to place (once
// per call). The class keeps its scheduled flag. gCurrentGridIndex ends at mGridCount.
void Scrbnjk(TimetableStore& store, int Nj, int Bj, int Xq, int Jc, int Kch, int Jsh, int Jshih, int Rplpjs);

// The removal of "人师" and "人室" (grid 0 the teacher's or room's grid, grids 1 and up the classes of the
// class box): the lesson leaves the timetables as above, grid 0's cell is blanked, the class's own grid
// (found by its title) has the cell emptied on light grey, and when the course box shows the lesson's
// course the class's item of LstBj gets it back to place. The class is no longer scheduled.
void Scrs1jk(TimetableStore& store, int Nj, int Bj, int Xq, int Jc, int Kch, int Jsh, int Jshih);

// When the temporary layer holds another lesson at the class's cell than the long-term one (a temporary
// change), takes that lesson out of the temporary teacher and room timetables. Called before the class
// cell of both layers is overwritten, so that the temporary layer keeps following its class cells.
void releaseTemporaryLesson(TimetableStore& store, int Nj, int Bj, int Xq, int Jc);

// The code of a number as teacher cells show classes (HJbdm): two digits when class codes have three digits
// and some grade has more than 9 classes; otherwise 1-9 as a digit, 10-40 one sign each, 41-66 "a".."z",
// 67-92 "A".."Z", and "" above 92.
QString HJbdm(int x);
// The class's short code in teacher grids: the grade's number within its school stage, then the class's
// code ("23" for the third class of the eighth grade of a school whose primary stage has 6 years).
QString ClassShortCode(int Nj, int Bj);

} // namespace schedule
