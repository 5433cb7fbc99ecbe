#pragma once
// The store tests' small school with what the record files need (name widths, room names, finished classes,
// paths, the right to save); the range is the week 2026/08/31..09/06 of the fixed clock's Tuesday 09/01.
#include "changes/RecordFiles.h"
#include "schedule/StoreFixture.h"

#include <QStringList>

namespace testkit {

class RecordTest : public StoreTest {
protected:
    void SetUp() override;

    // A forced change (or, with the second slot filled in, a swap): slot (day1, period1) from teacher t1
    // with course k1 in room r1 to teacher t2 with course k2 in room r2.
    static changes::CurrentChange change(
        int day1, int period1, int t1, int k1, int r1, int t2, int k2, int r2, int day2 = 0, int period2 = 0);
    // Every cell of the three timetables on one layer, one text per cell, for comparing whole layers.
    static QStringList layerCells(int layer);
    // The lines of a file of the temporary folder.
    QStringList fileLines(const QString& name) const;
};

} // namespace testkit
