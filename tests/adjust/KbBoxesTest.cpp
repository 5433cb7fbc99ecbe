// What the box readers make of the selected items of the class, teacher and room boxes.
#include "adjust/KbBoxes.h"

#include <gtest/gtest.h>

namespace {

TEST(KbBoxesTest, ReadersTakeTheFirstSelectedItemAndJoinClassCodesInBoxOrder)
{
    EXPECT_EQ(adjust::FirstItemNumber({}, 1, 2), 0);
    const QStringList classes { QStringLiteral("0102初一２班"), QStringLiteral("0305初三５班未") };
    EXPECT_EQ(adjust::FirstItemNumber(classes, 1, 2), 1);
    EXPECT_EQ(adjust::FirstItemNumber(classes, 3, 2), 2);
    EXPECT_EQ(adjust::JoinedClassCodes(classes), QStringLiteral("01020305"));
    EXPECT_EQ(adjust::JoinedClassCodes({}), QString());
    // A teacher box ordered by name: teacher 12 stands before teacher 5.
    EXPECT_EQ(adjust::FirstItemNumber({ QStringLiteral("012安平"), QStringLiteral("005赵明") }, 1, 3), 12);
    EXPECT_EQ(adjust::ClassNameOfTitle(QStringLiteral("初一１班  012安平"), 6), QStringLiteral("初一１班"));
}

} // namespace
