/*
 * Compares layer 1 with layer 2 of the class, teacher and room timetables and packs the numbers of
 * those that differ into one string. Each function hands layersDiffer a reader for its own array,
 * and the reader yields an empty text outside the array's bounds. The codes have no separator, so
 * a reader of the string has to rely on their fixed width.
 */
#include "output/state/ChangedTimetables.h"

#include "core/Formatting.h"
#include "core/Model.h"

namespace output {

using namespace Module1;

namespace {

// True when some cell of the week differs between the two layers; cells outside the arrays count as equal.
template <class Cell> bool layersDiffer(Cell cell)
{
    // The first differing cell ends the search. A lesson present in one layer only counts as a
    // difference, because the other side reads as empty.
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            if (cell(1, d, p) != cell(2, d, p))
                return true;
    return false;
}

} // namespace

QString classesWithTemporaryChanges()
{
    QString codes;
    for (int g = gFirstGrade; g <= gLastGrade; ++g) {
        // Without this test a grade outside the array would be read out of bounds.
        if (!gClassesPerGrade.inBounds({ g }))
            continue;
        for (int c = 1; c <= gClassesPerGrade(g); ++c) {
            const bool changed = layersDiffer([g, c](int layer, int d, int p) {
                return gClassTimetable.inBounds({ layer, d, p, g, c }) ? gClassTimetable(layer, d, p, g, c)
                                                                       : QString();
            });
            // Grade 7, class 3 is added as "0703".
            if (changed)
                codes += NumberZeroPadded(2, g) + NumberZeroPadded(2, c);
        }
    }
    return codes;
}

QString teachersWithTemporaryChanges()
{
    QString codes;
    for (int t = 1; t <= gTeacherCount; ++t) {
        const bool changed = layersDiffer([t](int layer, int d, int p) {
            return gTeacherTimetable.inBounds({ layer, d, p, t }) ? gTeacherTimetable(layer, d, p, t)
                                                                  : QString();
        });
        // Teacher 12 is added as "012".
        if (changed)
            codes += NumberZeroPadded(3, t);
    }
    return codes;
}

QString roomsWithTemporaryChanges()
{
    QString codes;
    for (int r = 1; r <= gRoomCount; ++r) {
        const bool changed = layersDiffer([r](int layer, int d, int p) {
            return gRoomTimetable.inBounds({ layer, d, p, r }) ? gRoomTimetable(layer, d, p, r) : QString();
        });
        if (changed)
            codes += NumberZeroPadded(3, r);
    }
    return codes;
}

} // namespace output
