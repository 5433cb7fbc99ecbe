#include "support/TestEnv.h"

#include "core/Model.h"
#include "shell/MainMenuChecks.h"

using namespace Module1;

namespace {
class MainMenuChecksTest : public testkit::ModelTest { };

const QString kRefusal = QStringLiteral("全校条件文件未打开或未输入完成！");
} // namespace

// The conditions are read only while they are not loaded, and count as loaded only for a school with a
// full name and classes.
TEST_F(MainMenuChecksTest, ConditionsCheckReadsOnlyWhatIsMissing)
{
    int reads = 0;
    int classesRead = 0;
    const auto read = [&] {
        ++reads;
        gTotalClassCount = classesRead;
    };
    gSchoolFullName = QStringLiteral("青石市城东实验学校");

    // Conditions without classes: refused, and still not loaded.
    EXPECT_FALSE(shell::conditionsCheck(kRefusal, read));
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(gConditionsLoaded, 0);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].title, QStringLiteral("错误"));
    EXPECT_EQ(dialogs->prompts[0].text, kRefusal);

    classesRead = 12;
    EXPECT_TRUE(shell::conditionsCheck(kRefusal, read));
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(gConditionsLoaded, 1);
    EXPECT_TRUE(shell::conditionsCheck(kRefusal, read));
    EXPECT_EQ(reads, 2);

    // A school without its full name does not count as loaded.
    gSchoolFullName.clear();
    EXPECT_FALSE(shell::conditionsCheck(kRefusal, read));
    EXPECT_EQ(gConditionsLoaded, 0);
    EXPECT_EQ(dialogs->prompts.size(), 2u);
}
