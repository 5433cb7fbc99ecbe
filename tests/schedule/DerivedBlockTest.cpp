// TimetableStore::hasDerivedBlock answers at once where no rule can reach a cell; wherever it answers it
// must agree with derivedBlock's text.
#include "StoreFixture.h"

#include "core/Model.h"

#include <functional>

using namespace Module1;
using testkit::StoreTest;

namespace {

constexpr int kDays = 5;
constexpr int kPeriods = 8;

} // namespace

TEST_F(StoreTest, HasDerivedBlockAgreesWithTheDerivedBlockEverywhere)
{
    struct Case {
        const char* what;
        std::function<void()> rules;
    };
    const Case cases[] = {
        { "no rules", [] {} },
        { "rule list 1",
            [] {
                setRuleList(1, { 1, 3 });
            } },
        { "rule list 2",
            [] {
                setRuleList(2, { 1, 4 });
            } },
        { "rule list of the whole staff", [] { gTeacherRuleCounts[1] = gTeacherCount; } },
        { "morning-last pairs",
            [] {
                setMorningLastPairs({ { 1, 2 }, { 3, 4 } });
            } },
        { "same-period pairs",
            [] {
                setSamePeriodPairs({ { 1, 3 }, { 2, 3 } });
            } },
        { "rules that meet often", [this] { setRulesThatMeetOften(); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty week without rules.
        gClassTimetable.fill(QString());
        gTeacherTimetable.fill(QString());
        gRoomTimetable.fill(QString());
        gTeacherRuleCounts[1] = gTeacherRuleCounts[2] = 0;
        gTeacherPairsNotMorningLast = gTeacherPairsNotSamePeriod = 0;
        c.rules();
        // Lessons of every teacher at the edges of the rule lists and elsewhere, on several days.
        place(7, 1, 1, kMorning, kMaths, 1, 0);
        place(7, 2, 1, kMorning + 1, kChinese, 3, 0);
        place(7, 3, 2, 7, kMaths, 4, 0);
        place(8, 1, 2, 8, kChinese, 1, 0);
        place(8, 2, 3, 2, kMaths, 2, 0);
        place(7, 1, 3, 2, kChinese, 1, 0);
        place(7, 2, 4, kMorning, kMaths, 2, 0);
        place(8, 1, 5, 5, kChinese, 4, 0);
        int blocked = 0;
        for (int layer = 1; layer <= 2; ++layer)
            for (int day = 1; day <= kDays; ++day)
                for (int period = 1; period <= kPeriods; ++period)
                    for (int teacher = 1; teacher <= kTeachers; ++teacher) {
                        const bool expected = !store.derivedBlock(layer, day, period, teacher).isEmpty();
                        EXPECT_EQ(store.hasDerivedBlock(layer, day, period, teacher), expected)
                            << "layer " << layer << " day " << day << " period " << period << " teacher "
                            << teacher;
                        blocked += expected ? 1 : 0;
                    }
        if (QByteArray(c.what) == "no rules")
            EXPECT_EQ(blocked, 0);
        else
            EXPECT_GT(blocked, 0); // the set-up reaches some cell
    }
}

TEST_F(StoreTest, HasDerivedBlockFollowsLessonsRemovedAndRulesChanged)
{
    setRuleList(1, { 1 });
    place(7, 1, 1, kMorning, kMaths, 1, 0);
    EXPECT_TRUE(store.hasDerivedBlock(1, 1, kMorning + 1, 1));
    remove(7, 1, 1, kMorning);
    EXPECT_FALSE(store.hasDerivedBlock(1, 1, kMorning + 1, 1));

    setSamePeriodPairs({ { 2, 5 } });
    place(7, 2, 2, 3, kMaths, 2, 0);
    EXPECT_TRUE(store.hasDerivedBlock(1, 2, 3, 5));
    // The pair table emptied: the rule no longer reaches the cell although the lesson stays.
    gTeacherPairsNotSamePeriod = 0;
    EXPECT_FALSE(store.hasDerivedBlock(1, 2, 3, 5));
    EXPECT_TRUE(store.derivedBlock(1, 2, 3, 5).isEmpty());
}
