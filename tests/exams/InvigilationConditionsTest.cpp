// The ways of choosing invigilators kept consistent box by box, the candidates' source resetting them, and
// the head counts that automatic room sizes need.
#include "exams/InvigilationConditions.h"

#include "SchoolGenerator.h"
#include "core/Model.h"
#include "support/TestEnv.h"

using namespace exams;
using namespace Module1;

namespace {

using Flags = std::array<bool, 8>;

// Character i of the text stands for box i, so "01001000" gives boxes 1 and 4. Exactly eight
// characters are read, so the text must not be shorter. A character other than '1' counts as off.
Flags flags(const char* bits)
{
    Flags f {};
    for (std::size_t i = 0; i < 8; ++i)
        f[i] = bits[i] == '1';
    return f;
}

// The handler is told only the index of the box, so the new state has to be in checked before it
// runs. Calling it first would make it work from the old state.
void tick(ChoiceBoxes& b, int index, bool on)
{
    b.checked[static_cast<std::size_t>(index)] = on;
    choiceBoxClicked(b, index);
}

class InvigilationConditionsTest : public testkit::ModelTest { };

} // namespace

TEST_F(InvigilationConditionsTest, ChoiceBoxesStayConsistent)
{
    // Both expectations cover all eight boxes after the click, so a side effect on a box that was
    // not clicked also shows up.
    struct Step {
        int box;
        bool on;
        const char* checked;
        const char* enabled;
    };
    struct {
        const char* name;
        int source;
        std::vector<Step> steps;
    } cases[] = {
        { "box 0 clears the rest", 0,
            { { 1, true, "01000000", "11111111" }, { 4, true, "01001000", "11111111" },
                { 0, true, "10000000", "11111111" } } },
        { "clearing the last box ticks box 0", 0,
            { { 6, true, "00000010", "11111111" }, { 6, false, "10000000", "11111111" } } },
        { "box 7 excludes 0 to 6", 0,
            { { 1, true, "01000000", "11111111" }, { 7, true, "00000001", "00000001" },
                { 7, false, "10000000", "11111111" } } },
        { "boxes 3 and 5 disable 2", 0,
            { { 3, true, "00010000", "11011111" }, { 3, false, "10000000", "11111111" },
                { 5, true, "00000100", "11011111" } } },
        { "box 2 disables 5", 0, { { 2, true, "00100000", "11111011" } } },
        { "one grade: 2 and 5 never", 1, { { 1, true, "01000000", "11011011" } } },
        { "two grades: box 7 goes once box 0 is cleared", 2, { { 1, true, "01000000", "11011010" } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChoiceBoxes b;
        // Each case starts with fresh boxes and the source's own restrictions. The steps of a case
        // then share the boxes, so a step's expectation depends on the clicks before it.
        candidateSourceChosen(b, c.source);
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.box);
            tick(b, s.box, s.on);
            EXPECT_EQ(b.checked, flags(s.checked));
            EXPECT_EQ(b.enabled, flags(s.enabled));
        }
    }
}

TEST_F(InvigilationConditionsTest, GradeTeachersAvoidFollowsBoxesThreeAndSix)
{
    ChoiceBoxes b;
    // Box 6 turns the flag on and box 3 overrides it. Box 6 stays ticked while box 3 is on, which
    // is why clearing box 3 brings the flag back without another click on 6.
    tick(b, 6, true);
    EXPECT_TRUE(b.gradeTeachersAvoid);
    tick(b, 3, true);
    EXPECT_FALSE(b.gradeTeachersAvoid);
    tick(b, 3, false);
    EXPECT_TRUE(b.gradeTeachersAvoid);
    tick(b, 6, false);
    EXPECT_FALSE(b.gradeTeachersAvoid);
}

TEST_F(InvigilationConditionsTest, SourceSwitchResetsToRandomChoiceAndRenamesTheClassColumn)
{
    ChoiceBoxes b;
    // Two boxes are ticked first so that the reset has something to clear. Source 1 must then
    // leave only box 0 ticked.
    tick(b, 2, true);
    tick(b, 6, true);
    candidateSourceChosen(b, 1);
    EXPECT_EQ(b.checked, flags("10000000"));
    EXPECT_FALSE(b.enabled[2]);
    EXPECT_FALSE(b.enabled[5]);
    EXPECT_TRUE(b.enabled[7]);
    EXPECT_EQ(classColumnHeading(1), QStringLiteral("年　　　　级"));
    // Index 5 is the sixth title, the class column, which must carry the same text that
    // classColumnHeading gives for a grade source.
    EXPECT_EQ(invigilationHeadingFor(2).split(QLatin1Char('|')).at(5), QStringLiteral("年　　　　级"));
    gClassNameWidth = 5;
    EXPECT_EQ(classColumnHeading(0), QStringLiteral("班 　　　　级"));

    // Without the class data the teaching conditions stay unavailable whatever is clicked.
    ChoiceBoxes partial;
    // The flag has to be cleared before the source is chosen, because both that call and the later
    // click work out which boxes are enabled.
    partial.teachingDataComplete = false;
    candidateSourceChosen(partial, 0);
    tick(partial, 0, true);
    EXPECT_EQ(partial.enabled, flags("10000000"));
}

TEST_F(InvigilationConditionsTest, AutomaticRoomSizesNeedEveryHeadCount)
{
    schoolgen::SchoolParams p;
    p.schoolType = 4;
    p.grades = 2;
    p.classesPerGrade = 3;
    ASSERT_TRUE(schoolgen::BuildSchool(p).isEmpty());
    // The bounds come from the school just built, here two grades of three classes. All six counts
    // are filled, so the first check has no reason to prompt.
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            gClassStudentCount(g, c) = 40;
    EXPECT_TRUE(everyClassHasHeadCount());
    EXPECT_TRUE(dialogs->prompts.empty());
    // A single zero among the six classes is enough for a refusal and for the message.
    gClassStudentCount(gFirstGrade, 2) = 0;
    EXPECT_FALSE(everyClassHasHeadCount());
    EXPECT_TRUE(dialogs->saw(QStringLiteral("各个班级都有人数本选项才有效。")));
}
