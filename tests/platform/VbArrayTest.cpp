/*
 * Checks an array whose dimensions each have their own lower and upper bound. Cells are written,
 * the bounds changed by redim or redimPreserve, and the same indices read again to see what was
 * kept, cleared or refused with a RuntimeError.
 */
#include "platform/VbArray.h"

#include <QString>
#include <gtest/gtest.h>

using platform::RuntimeError;
using platform::VbArray;

TEST(VbArray, RedimPreserveKeepsCellsWhenLowerBoundMovesAndUpperGrows)
{
    // [layer][day][period][grade 7..9][class 0..3], like the class timetable when grades and classes grow.
    VbArray<QString, 5> t { { 1, 2 }, { 0, 2 }, { 0, 3 }, { 7, 9 }, { 0, 3 } };
    t(1, 1, 1, 7, 1) = QStringLiteral("a");
    t(2, 2, 3, 9, 3) = QStringLiteral("b");
    t(1, 0, 0, 8, 2) = QStringLiteral("c");
    // The fourth dimension grows downwards and the fifth upwards, so cells must be carried over by
    // their indices and not by their place in storage.
    t.redimPreserve({ { 1, 2 }, { 0, 2 }, { 0, 3 }, { 6, 9 }, { 0, 5 } });
    EXPECT_EQ(t(1, 1, 1, 7, 1), "a");
    EXPECT_EQ(t(2, 2, 3, 9, 3), "b");
    EXPECT_EQ(t(1, 0, 0, 8, 2), "c");
    EXPECT_EQ(t(1, 1, 1, 6, 5), "");
    EXPECT_EQ(t.lbound(4), 6);
    EXPECT_EQ(t.ubound(5), 5);
    EXPECT_THROW(t(1, 1, 1, 5, 1), RuntimeError);
    EXPECT_THROW(t(1, 1, 1, 6, 6), RuntimeError);
}

TEST(VbArray, RedimPreserveDropsCellsOutsideTheNewBounds)
{
    VbArray<int, 2> a { { 1, 3 }, { 1, 3 } };
    a(1, 1) = 1;
    a(3, 3) = 9;
    a(2, 2) = 5;
    // Old and new bounds share rows 2 to 3 and columns 1 to 2: (2, 2) stays, (1, 1) loses its row
    // and (3, 3) its column.
    a.redimPreserve({ { 2, 3 }, { 1, 2 } });
    EXPECT_EQ(a(2, 2), 5);
    EXPECT_THROW(a(1, 1), RuntimeError);
    EXPECT_THROW(a(3, 3), RuntimeError);
    a.redimPreserve({ { 2, 3 }, { 1, 3 } });
    EXPECT_EQ(a(3, 3), 0) << "a dropped cell does not come back";
}

TEST(VbArray, OutOfRangeRaisesErrorNine)
{
    VbArray<int, 1> a { { 1, 20 } };
    try {
        a[21] = 1;
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.code, 9);
    }
    VbArray<int, 1> empty;
    EXPECT_THROW(empty[0], RuntimeError);
    EXPECT_EQ(empty.ubound(), -1);
}

TEST(VbArray, RedimClearsAndEmptyDimensionsWork)
{
    VbArray<int, 2> a { { 0, 2 }, { 0, 2 } };
    a(1, 1) = 7;
    a.redim({ { 0, 2 }, { 0, 2 } });
    EXPECT_EQ(a(1, 1), 0);
    a.redimPreserve({ { 1, 0 }, { 0, 2 } }); // no rows
    EXPECT_TRUE(a.empty());
    a.redimPreserve({ { 0, 1 }, { 0, 1 } });
    EXPECT_EQ(a(0, 0), 0);
}
