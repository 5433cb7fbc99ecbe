// The course box's caption, the gate of the subtraction of placed lessons and what an item names.
#include "adjust/KbCourseBox.h"

#include <gtest/gtest.h>

using namespace adjust;

TEST(KbCourseBoxTest, CaptionSaysWhetherTheCountsAreStillToPlace)
{
    struct Case {
        const char16_t* mode;
        int phase;
        bool unplaced;
        int makeUp;
        const char16_t* caption;
    };
    const Case cases[] = {
        { u"人班", 1, false, 0, u"课程及未排节数" },
        { u"人班", 1, false, 1, u"课程全周(补课)未排节数" },
        { u"机排", 2, true, 0, u"课程及未排节数" },
        { u"机排", 2, false, 0, u"课程及每周节数" }, // make-up phase, "已排" chosen
        { u"机排", 1, true, 0, u"课程及每周节数" }, // regular phase
        { u"查班", 1, true, 2, u"课程全周(补课)节数" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(courseOrderCaption(QString::fromUtf16(c.mode), c.phase, c.unplaced, c.makeUp),
            QString::fromUtf16(c.caption))
            << QString::fromUtf16(c.mode).toStdString() << c.phase << c.unplaced << c.makeUp;
}

TEST(KbCourseBoxTest, PlacedLessonsAreSubtractedOnlyInSchedulingStates)
{
    struct Case {
        const char16_t* mode;
        bool unplaced;
        int passes;
        int makeUp;
        bool subtracts;
    };
    const Case cases[] = {
        { u"人班", false, 5, 1, true }, // "人班" always
        { u"机排", true, 0, 1, true }, // first fill of the class
        { u"机排", true, 1, 1, false }, // make-up lessons apart: only the first fill
        { u"机排", true, 3, 0, true }, // make-up lessons with the others: every fill
        { u"机排", false, 0, 0, false }, // "已排" chosen
        { u"查班", true, 0, 0, false },
        { u"人师", true, 0, 0, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            subtractsPlacedLessons(QString::fromUtf16(c.mode), c.unplaced, c.passes, c.makeUp), c.subtracts)
            << QString::fromUtf16(c.mode).toStdString() << c.unplaced << c.passes << c.makeUp;
}

TEST(KbCourseBoxTest, ItemNamesItsCourse)
{
    const QString item = QStringLiteral("012语文　　　　　　　 5( 1)");
    EXPECT_EQ(itemCourse(item), 12);
    EXPECT_EQ(itemCourse(QString()), 0);
}
