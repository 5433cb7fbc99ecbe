#pragma once
// The store fixture's school with the swap engine, named rooms and grades, and two lessons of class 7/1 to
// exchange: 数学 of teacher 1 in room 1 on Monday period 1, 语文 of teacher 2 in room 2 on Tuesday period 2.
#include "StoreFixture.h"
#include "schedule/SwapEngine.h"

namespace testkit {

class SwapTest : public StoreTest {
public:
    // The helpers are public so that tables of cases can arrange the school through them.
    using StoreTest::classCell;
    using StoreTest::kChinese;
    using StoreTest::kComputing;
    using StoreTest::kMaths;
    using StoreTest::place;
    using StoreTest::remove;
    using StoreTest::roomCell;
    using StoreTest::session;
    using StoreTest::setJointTeaching;
    using StoreTest::setSamePeriodRules;
    using StoreTest::teacherCell;
    using StoreTest::view;

    static constexpr int kLab = 1; // room 1 "实验室"
    static constexpr int kComputerRoom = 2; // room 2 "机房"

    // Fills the swap state from two cells of the class, as the grid's first click and the walk over the
    // candidates do, and remembers their courses.
    void select(int d1, int p1, int d2, int p2, int grade = 7, int cls = 1);
    // The feasibility check of the selected cells.
    bool check(schedule::SwapRules rules = schedule::SwapRules::SchedulingWindow);
    // The reason stored for the candidate cell in a parking slot.
    QString reason(int slot = 0) const;
    // Writes a class cell on both layers without the teacher and room timetables.
    static void setClassCell(int day, int period, const QString& text, int grade = 7, int cls = 1);

    schedule::SwapEngine engine { store };
    int grade = 7;
    int cls = 1;
    int k1 = 0;
    int k2 = 0;

protected:
    void SetUp() override;
};

} // namespace testkit
