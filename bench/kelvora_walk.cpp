// kelvora_walk: the long run of the seeded random walk over the program's windows (a developer's tool).
//   kelvora_walk [--seed N] [--seeds K] [--steps M] [--start demo|new|both] [--demo FOLDER] [--show-steps
//   yes]
// walks K seeds from N (each on the demonstration school and on a new school unless --start says one),
// M steps each, offscreen. A failing walk prints its seed, its start and its steps (--show-steps yes prints
// the steps of every walk, to follow one that passed in a way worth a look); the exit code is the
// number of failing walks (at most 100). A crash or a sanitizer report prints the same before the
// process dies.
#include "OffscreenApplication.h"
#include "WindowWalk.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void usage()
{
    std::fprintf(stderr,
        "用法：kelvora_walk [--seed N] [--seeds K] [--steps M] [--start demo|new|both] [--demo 文件夹] "
        "[--show-steps yes]\n");
}

} // namespace

int main(int argc, char* argv[])
{
    std::uint32_t firstSeed = 1;
    int seeds = 1;
    int steps = 2000;
    QString start = QStringLiteral("both");
    bool showSteps = false;
#ifdef KELVORA_DEMO_DIR
    QString demo = QStringLiteral(KELVORA_DEMO_DIR);
#else
    QString demo = QStringLiteral("data/demo");
#endif
    // Options come in pairs: a name and its value.
    for (int i = 1; i < argc; i += 2) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const QString value = i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString();
        bool ok = !value.isEmpty();
        if (arg == u"--seed")
            firstSeed = value.toUInt(&ok);
        else if (arg == u"--seeds")
            seeds = value.toInt(&ok);
        else if (arg == u"--steps")
            steps = value.toInt(&ok);
        else if (arg == u"--start")
            start = value;
        else if (arg == u"--demo")
            demo = value;
        else if (arg == u"--show-steps")
            showSteps = value == u"yes";
        else
            ok = false;
        if (!ok || (start != u"demo" && start != u"new" && start != u"both")) {
            usage();
            return 100;
        }
    }
    benchsupport::offscreenApplication();

    std::vector<walk::WalkStart> starts;
    if (start != u"new")
        starts.push_back(walk::WalkStart::DemoSchool);
    if (start != u"demo")
        starts.push_back(walk::WalkStart::NewSchool);
    int failures = 0;
    for (int s = 0; s < seeds; ++s)
        for (walk::WalkStart where : starts) {
            QTemporaryDir folder;
            walk::WalkOptions options;
            options.seed = firstSeed + std::uint32_t(s);
            options.steps = steps;
            options.start = where;
            options.demoFolder = demo;
            options.workFolder = folder.path();
            QElapsedTimer timer;
            timer.start();
            const walk::WalkResult result = walk::runWalk(options);
            std::printf("种子 %u %s：%d 步，%s，重新启动 %d 次，%.1f 秒\n", options.seed,
                walk::startName(where).toUtf8().constData(), steps, result.failed ? "失败" : "通过",
                result.restarts, double(timer.elapsed()) / 1000.0);
            if (result.failed) {
                ++failures;
                std::printf("%s\n", result.report(options).toUtf8().constData());
            } else if (showSteps) {
                std::printf("%s\n", result.steps.join(QLatin1Char('\n')).toUtf8().constData());
            }
            std::fflush(stdout);
        }
    return std::min(failures, 100);
}
