// The conditions window's logic without widgets: course-rule list items, the default daily limit, the
// class names the class grid shows, and the reset for a newly opened scheduling file.
#include "support/TestEnv.h"

#include "core/Model.h"
#include "setup/ConditionsWindow.h"

using namespace Module1;

namespace {

class ConditionsWindowTest : public testkit::ModelTest { };

TEST_F(ConditionsWindowTest, RuleItemsAreBuiltAndParsedBackAsTheRuleTableStoresThem)
{
    const QString item = setup::ruleListItem(QStringLiteral("语文"), 3);
    // The name is filled with full-width blanks to nine characters, here 2 + 7, and a half-width
    // blank stands before the one-digit n.
    EXPECT_EQ(item, QStringLiteral("语文") + QString(7, QChar(0x3000)) + QStringLiteral(" 3"));
    const setup::RuleListItem back = setup::parseRuleListItem(item);
    // Parsing keeps the filling blanks, so the name can be compared with a stored, padded one
    // without padding it again.
    EXPECT_EQ(back.name, QStringLiteral("语文") + QString(7, QChar(0x3000)));
    EXPECT_EQ(back.n, 3);
    // A name stored padded already and a two-digit n.
    const setup::RuleListItem wide = setup::parseRuleListItem(setup::ruleListItem(back.name, 12));
    // The name has nine characters already, so building the item a second time must not lengthen
    // it.
    EXPECT_EQ(wide.name, back.name);
    EXPECT_EQ(wide.n, 12);
}

TEST_F(ConditionsWindowTest, DefaultDailyLimitFollowsThePeriodsPerDay)
{
    // The cases take both ends of the steps: 4 and 6 give 4, 7 and 10 give 5, 11 and 14 give 6.
    // With 3 periods the limit is the whole day.
    const std::pair<int, int> cases[]
        = { { 3, 3 }, { 4, 4 }, { 6, 4 }, { 7, 5 }, { 10, 5 }, { 11, 6 }, { 14, 6 } };
    for (const auto& c : cases)
        EXPECT_EQ(setup::defaultDailyLessonLimit(c.first), c.second) << c.first;
}

TEST_F(ConditionsWindowTest, ClassGridShowsTheClassPartOfTheName)
{
    struct Case {
        QString stored;
        int classNo;
        int maxClasses;
        QString shown;
    };
    // What follows 初一 is shown. If only blanks follow, the class number stands in, in full-width
    // digits and with two places once the grade has more than 9 classes: class 3 is ３ among 9 and
    // ０３ among 12. A name with nothing after 初一 is shown whole.
    const Case cases[] = {
        { QStringLiteral("初一（1）"), 1, 12, QStringLiteral("（1）") },
        { QStringLiteral("初一  "), 2, 12, QStringLiteral("０２") },
        { QStringLiteral("初一　"), 3, 9, QStringLiteral("３") },
        { QStringLiteral("初一  "), 3, 12, QStringLiteral("０３") },
        { QStringLiteral("初一  "), 11, 11, QStringLiteral("１１") },
        { QStringLiteral("初一"), 4, 9, QStringLiteral("初一") },
        { QStringLiteral("初一5班"), 5, 9, QStringLiteral("5班") },
    };
    for (const Case& c : cases)
        EXPECT_EQ(setup::classNameShown(c.stored, c.classNo, c.maxClasses), c.shown)
            << c.stored.toStdString();
}

TEST_F(ConditionsWindowTest, ResetForANewFileForgetsTheReadingAndTheRunLongFlags)
{
    // The reference leads to the shared state itself, so the reset is visible through s.
    setup::ConditionsWindowState& s = setup::conditionsWindowState();
    gConditionsFullyRead = 1;
    gHeadTeacherPresence[0] = 1;
    gHeadTeacherPresence[1] = 1;
    s.mTimetableFileExists = 1;
    s.mRuleDefaultsApplied = 1;
    s.mRuleDefaultsRequested = 1;
    s.mLaterPagesVisited = 1;
    s.mConditionsEdited = 1;
    setup::resetConditionsForNewFile();
    EXPECT_EQ(gConditionsFullyRead, 0);
    EXPECT_EQ(gHeadTeacherPresence[1], 0);
    EXPECT_EQ(gHeadTeacherPresence[0], 1); // the head teachers of the classes in memory are not a reading
    EXPECT_EQ(s.mTimetableFileExists, 0);
    EXPECT_EQ(s.mRuleDefaultsApplied, 0);
    EXPECT_EQ(s.mRuleDefaultsRequested, 0);
    EXPECT_EQ(s.mLaterPagesVisited, 0);
    // The shared state outlives the test, so it is emptied here; mConditionsEdited was set above
    // as well and would otherwise stay for later tests.
    s = {};
}

} // namespace
