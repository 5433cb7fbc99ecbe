// The seeded random walk over the windows' commands, a short run: twelve seeds on the demonstration
// school and on a new school made with "新建". An internal-error message or an error that escapes a
// handler fails the test with the seed and the steps taken; a crash or a sanitizer report prints them.
// The long run is bench/kelvora_walk.
#include "WindowWalk.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

struct WalkCase {
    std::uint32_t seed;
    walk::WalkStart start;
    int steps;
    int interfaceLevel; // 0 初级界面, 1 高级界面
};

class WindowWalkTest : public ::testing::TestWithParam<WalkCase> { };

TEST_P(WindowWalkTest, MeetsNoInternalError)
{
    const WalkCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    walk::WalkOptions options;
    options.seed = c.seed;
    options.start = c.start;
    options.steps = c.steps;
    options.interfaceLevel = c.interfaceLevel;
    options.demoFolder = QStringLiteral(KELVORA_DEMO_DIR);
    options.workFolder = folder.path();
    const walk::WalkResult result = walk::runWalk(options);
    ASSERT_FALSE(result.failed) << result.report(options).toStdString();
    if (qEnvironmentVariableIsSet("KELVORA_WALK_STEPS"))
        std::printf("%s\n", result.report(options).toUtf8().constData());
    // The walk went the whole way (numbered steps; the program's starts are step 0).
    EXPECT_GT(result.steps.filter(QRegularExpression(QStringLiteral("^[1-9]\\d* "))).size(), c.steps / 2);
}

// Twelve walks of 400 steps, seeds across the range, both starts and both interface levels. Each group of
// three is a suite of its own, so that ctest runs the groups side by side.
INSTANTIATE_TEST_SUITE_P(ShortRun, WindowWalkTest,
    ::testing::Values(WalkCase { 2, walk::WalkStart::DemoSchool, 400, 1 },
        WalkCase { 4, walk::WalkStart::NewSchool, 400, 1 },
        WalkCase { 19, walk::WalkStart::DemoSchool, 400, 0 }));
INSTANTIATE_TEST_SUITE_P(ShortRun2, WindowWalkTest,
    ::testing::Values(WalkCase { 31, walk::WalkStart::NewSchool, 400, 0 },
        WalkCase { 38, walk::WalkStart::DemoSchool, 400, 1 },
        WalkCase { 47, walk::WalkStart::NewSchool, 400, 1 }));
INSTANTIATE_TEST_SUITE_P(ShortRun3, WindowWalkTest,
    ::testing::Values(WalkCase { 59, walk::WalkStart::DemoSchool, 400, 0 },
        WalkCase { 66, walk::WalkStart::NewSchool, 400, 0 },
        WalkCase { 78, walk::WalkStart::DemoSchool, 400, 1 }));
INSTANTIATE_TEST_SUITE_P(ShortRun4, WindowWalkTest,
    ::testing::Values(WalkCase { 83, walk::WalkStart::NewSchool, 400, 1 },
        WalkCase { 91, walk::WalkStart::DemoSchool, 400, 0 },
        WalkCase { 100, walk::WalkStart::NewSchool, 400, 0 }));

} // namespace
