// kelvora_bench, a developer's command-line tool over the program's own readers and writers:
//   kelvora_bench generate [--type N] [--grades G] [--classes C] [--teachers T] [--days D] [--periods P]
//                          [--seed S] [--specialists] OUTBASE
//   kelvora_bench roundtrip BASE OUTDIR
//   kelvora_bench schedule BASE [--seed S] [--save] [--fresh]
//   kelvora_bench junior
//   kelvora_bench types [--schools S]
//   kelvora_bench specialists [--schools S]
//   kelvora_bench pdf BASE CAPTION OUT.pdf
// Every message, question and input box shows on standard error with the answer it got.
#include "HeadlessScheduling.h"
#include "PdfCommand.h"
#include "SchoolFiles.h"
#include "SchoolGenerator.h"

#include "core/Model.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Random.h"
#include "schedule/ClassFinished.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitInputRepeated = 3;
constexpr int kExitProgramEnd = 4;
// The readers ask an input box again until the answer passes; the empty answer of a tool never does.
constexpr int kMostAsksOfOneInputBox = 3;

void printTo(FILE* stream, const QString& text)
{
    const QByteArray bytes = (text + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

void err(const QString& text)
{
    printTo(stderr, text);
}

// Thrown when the same input box comes a fourth time: the run cannot go on without an answer.
struct InputBoxRepeated { };

// Prints every box with the answer it gets: a question its default button (or yes, for the questions
// that the command answers so), an input box the empty text.
class PrintingDialogs final : public platform::Dialogs {
public:
    // Questions whose text contains the fragment are answered with yes.
    void answerYesTo(const QString& fragment) { m_yesTo << fragment; }

    void message(Icon icon, const QString& title, const QString& text) override
    {
        Q_UNUSED(icon);
        m_last = platform::normalizeLineBreaks(text);
        err(QStringLiteral("【%1】%2\n  → 确定").arg(title, m_last));
    }
    // The text of the last message or question.
    QString last() const { return m_last; }
    bool question(const QString& title, const QString& text, bool defaultYes) override
    {
        m_last = platform::normalizeLineBreaks(text);
        for (const QString& fragment : m_yesTo)
            if (text.contains(fragment)) {
                err(QStringLiteral("【%1】%2\n  → 是").arg(title, platform::normalizeLineBreaks(text)));
                return true;
            }
        err(QStringLiteral("【%1】%2\n  → %3（默认按钮）")
                .arg(title, platform::normalizeLineBreaks(text),
                    defaultYes ? QStringLiteral("是") : QStringLiteral("否")));
        return defaultYes;
    }
    QString input(const QString& title, const QString& prompt, const QString& defaultText) override
    {
        Q_UNUSED(defaultText);
        const int asked = ++m_inputs[prompt];
        err(QStringLiteral("【输入%1】%2\n  → “”").arg(title, platform::normalizeLineBreaks(prompt)));
        if (asked > kMostAsksOfOneInputBox) {
            err(QStringLiteral("同一个输入框已出现%1次，运行结束。").arg(asked));
            throw InputBoxRepeated {};
        }
        return {};
    }

private:
    QHash<QString, int> m_inputs;
    QStringList m_yesTo;
    QString m_last;
};

PrintingDialogs* g_dialogs = nullptr;

int usage()
{
    err(QStringLiteral(
        "用法：\n"
        "  kelvora_bench generate [--type N] [--grades G] [--classes C] [--teachers T] [--days D]\n"
        "                         [--periods P] [--seed S] [--specialists] OUTBASE\n"
        "      N 学校类型（2 完全中学，3 高级中学，4 初级中学，7 小学，8 九年制学校，9 "
        "十二年制学校；默认4），\n"
        "      G 有班级的年级数（默认为该类学校的全部年级），C 每个年级的班级数（默认6），\n"
        "      T 教师人数（默认按平均每人每周约13节课计算），D 每周天数（默认5），\n"
        "      P 每天节数：8，或 上午+下午 如 4+4，或 上午+下午+晚上 如 4+4+2（默认8，小学6），S 随机种子。\n"
        "      --specialists：音乐、美术、信息各由一位教师教全校、各有一个专用教室，每天最多上课节数接近\n"
        "      他们的周课时，一位英语教师只在星期一到星期三上课，全校同时上体育课的班级最多2个。\n"
        "      OUTBASE 是不带后缀的排课文件路径，生成 OUTBASE.dat、_Rm.txt、_Qxsz.txt、_Bjsz.txt。\n"
        "  kelvora_bench roundtrip BASE OUTDIR\n"
        "      读入排课文件 BASE 的教师姓名、全校条件、班级数据和课表（有就读），以同一名称写到文件夹 "
        "OUTDIR。\n"
        "  kelvora_bench schedule BASE [--seed S] [--save] [--fresh]\n"
        "      读入 BASE（有课表就读，--fresh "
        "不读课表，从空课表开始），像“排课调课”窗体那样建立教师和教室课表，\n"
        "      对“班级”框里全部未排班级“快排”（“快排”的提问回答“是”，其余提问按默认按钮），然后输出一行：\n"
        "        classes=N lessons=L placed=P forced=F conflicts=C unfinished=U rulebreaks=R avoided=A "
        "repeats=Q\n"
        "        gaps=G doubled=B seconds=S save_seconds=V consistent=yes|no\n"
        "      N 全校班级数；L 班级数据要求的每周节数之和；P 班级课表中本班的课（不含统一课，含强排的课）；\n"
        "      F 某班“快排”停在冲突上时，留在排课规则不允许节次上的课数；C 结束时仍有冲突记录的课数（该节\n"
        "      教师或教室已有别的课）；U 班级数据完整而没有排完的班级数；R 已排完班级中落在严格检查不允许的\n"
        "      节次上的课数（该节教师或教室不空、教师“上午最后一节和下午第一节”要求或两人不同时排的限制，\n"
        "      以及已排完班级的课超出教师每天最多节数的部分）；A 已排完班级中排在本课程尽量不排节次的课数；\n"
        "      Q 某班某课程在一天里超过平均每天应排节数（每周节数除以天数，进位取整）的课数；\n"
        "      G 各教师每天第一节和最后一节课之间的空节数之和（正常上课的天和节次，由各班课表数出）；\n"
        "      B 由各班课表直接数出的教师或教室同一节多上的课数（含强排的课）；\n"
        "      S “快排”用的秒数（不含保存课表）；V 每排完一班和排完全部班级时保存课表所用的秒数；\n"
        "      consistent 教师和教室课表与由班级课表重建的相同\n"
        "      （冲突记录保留的格除外），且 B 与冲突记录保留的别的课数逐节相等。\n"
        "      某班停在冲突上（自动调课也调不开）时：强排的课留在原处，计入 F 和 "
        "C，该班保持未排，移出“班级”\n"
        "      框，其余班级继续“快排”；被拒绝或排课失败的班级同样移出。每班的情况写到标准错误。\n"
        "      每排完一班的保存和排完全部班级的备份写在临时文件夹里；--save 最后把课表写到 BASE_Kb.txt。\n"
        "      S 是“快排”所用的随机种子（默认1）。未做的装入步骤：按年级和课程指定的教师不排节次、按主课\n"
        "      保留的教研活动、首日首节和末日末节排班主任的课。\n"
        "  kelvora_bench junior\n"
        "      在临时文件夹里生成 generate --type 4 --seed 1 到 8 的八所初级中学，各用随机种子 1 到 3 "
        "从空课表\n"
        "      “快排”，每次输出一行（学校、种子和 schedule "
        "的各项），最后一行是合计（未排完班级所占的百分比 unfinished_share、\n"
        "      有 R 的次数和各项之和；consistent 为全部各次都一致）。\n"
        "  kelvora_bench types [--schools S]\n"
        "      生成器能生成的每一类学校（2、3、4、7、8、9）各用 --seed 1 到 S（默认3）生成，各用随机种子 1 "
        "到 3 "
        "从空课表“快排”，\n"
        "      每次输出一行，每类学校输出一行合计（以 type=N total 开头），最后一行是全部合计，各项同 "
        "junior。\n"
        "  kelvora_bench specialists [--schools S]\n"
        "      generate --type 7 --classes 2 --teachers 18 --specialists 和 --type 4 的同样学校各用 --seed 1 "
        "到 S\n"
        "      （默认8）生成，各用随机种子 1 到 3 从空课表“快排”，输出同 types。\n"
        "  kelvora_bench pdf BASE CAPTION OUT.pdf\n"
        "      读入 BASE，在屏幕外打开“打印导出”窗体，选择 CAPTION（“项目种类”的一项，或“课表种类”的一种，\n"
        "      如 教师课表），选择全部对象，用初次使用时的设置，按“查看”再按“打印”，打印到文件 OUT.pdf，\n"
        "      输出一行 pages=P objects=N（P 页数，N 被选对象数）；没有打印时以窗体的提示结束，返回非0。"));
    return kExitUsage;
}

// "BASE" or "BASE.dat" names the scheduling file; its data files are BASE_Rm.txt and so on.
QString basePathOf(const QString& argument)
{
    QString base = argument;
    if (base.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive))
        base.chop(4);
    return QFileInfo(base).absoluteFilePath();
}

int generate(const QStringList& args)
{
    schoolgen::SchoolParams params;
    bool periodsGiven = false;
    QString outBase;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (!a.startsWith(QStringLiteral("--"))) {
            if (!outBase.isEmpty())
                return usage();
            outBase = a;
            continue;
        }
        if (a == QStringLiteral("--specialists")) {
            params.specialists = true;
            continue;
        }
        if (i + 1 >= args.size())
            return usage();
        const QString value = args[++i];
        bool ok = true;
        if (a == QStringLiteral("--type"))
            params.schoolType = value.toInt(&ok);
        else if (a == QStringLiteral("--grades"))
            params.grades = value.toInt(&ok);
        else if (a == QStringLiteral("--classes"))
            params.classesPerGrade = value.toInt(&ok);
        else if (a == QStringLiteral("--teachers"))
            params.teachers = value.toInt(&ok);
        else if (a == QStringLiteral("--days"))
            params.days = value.toInt(&ok);
        else if (a == QStringLiteral("--periods"))
            ok = periodsGiven = schoolgen::ParsePeriods(value, params);
        else if (a == QStringLiteral("--seed"))
            params.seed = value.toUInt(&ok);
        else
            ok = false;
        if (!ok) {
            err(QStringLiteral("参数“%1 %2”不对。").arg(a, value));
            return usage();
        }
    }
    if (outBase.isEmpty())
        return usage();
    if (!periodsGiven && params.schoolType == 7)
        schoolgen::ParsePeriods(QStringLiteral("4+2"), params);

    QString error;
    if (!schoolgen::GenerateSchool(params, basePathOf(outBase), &error)) {
        err(error);
        return kExitFailed;
    }
    using namespace Module1;
    const int lessons = schoolgen::LessonsAsked();
    printTo(stdout,
        QStringLiteral(
            "school=%1 type=%2 classes=%3 teachers=%4 courses=%5 rooms=%6 days=%7 periods=%8+%9+%10 "
            "lessons=%11 base=%12")
            .arg(gSchoolFullName)
            .arg(gSchoolType)
            .arg(gTotalClassCount)
            .arg(gTeacherCount)
            .arg(gCourseCount)
            .arg(gRoomCount)
            .arg(gDaysPerWeek)
            .arg(gMorningPeriods)
            .arg(gAfternoonPeriods)
            .arg(gEveningPeriods)
            .arg(lessons)
            .arg(gFileBasePath));
    return 0;
}

int roundtrip(const QStringList& args)
{
    if (args.size() != 2)
        return usage();
    const QString base = basePathOf(args[0]);
    const QDir outDir(args[1]);
    if (!QDir().mkpath(outDir.absolutePath())) {
        err(QStringLiteral("不能建立文件夹“%1”。").arg(outDir.absolutePath()));
        return kExitFailed;
    }
    const QString outBase = outDir.absoluteFilePath(QFileInfo(base).fileName());
    if (QFileInfo(outBase).absoluteFilePath() == base) {
        err(QStringLiteral("OUTDIR 不能是 BASE 所在的文件夹：写出的文件会替换读入的文件。"));
        return kExitUsage;
    }

    const schoolgen::LoadOutcome loaded = schoolgen::LoadSchoolFiles(base);
    for (const QString& w : loaded.warnings)
        err(QStringLiteral("【读入提示】") + w);
    if (!loaded.ok) {
        err(loaded.error);
        return kExitFailed;
    }
    QString error;
    if (!schoolgen::SaveSchoolFiles(outBase, loaded.timetableRead, &error)) {
        err(error);
        return kExitFailed;
    }
    return 0;
}

// The bytes of the file, empty when it cannot be read.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the school at base (its timetable too, unless fresh), runs "快排" over every unscheduled class with
// the seed and fills in the summary; with save the timetable is written to base's _Kb.txt. Returns 0, or
// the exit code of a failure.
int scheduleSchool(
    const QString& base, std::uint32_t seed, bool fresh, bool save, schoolgen::RunSummary& summary)
{
    const schoolgen::LoadOutcome loaded = schoolgen::LoadSchoolFiles(base, !fresh);
    for (const QString& w : loaded.warnings)
        err(QStringLiteral("【读入提示】") + w);
    if (!loaded.ok) {
        err(loaded.error);
        return kExitFailed;
    }
    schoolgen::HeadlessWindow window;
    for (const QString& line : schoolgen::EnterSchool(window))
        err(QStringLiteral("【读入提示】") + line);

    // The run saves the timetable after each class and backs it up when every class is done, as the
    // program does; that goes to a folder of its own, so that BASE's folder changes only with --save.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        err(QStringLiteral("不能建立临时文件夹。"));
        return kExitFailed;
    }
    schoolgen::SetFilePaths(scratch.filePath(QFileInfo(base).fileName()));
    g_dialogs->answerYesTo(QStringLiteral("您用本方式排课吗"));
    platform::seedRandom(seed);
    platform::RandomGenerator generator(seed);
    schedule::GeneratorDraws draws(generator);
    summary = schoolgen::RunQuickScheduling(window, draws);
    schoolgen::CountAndCheck(window, summary);
    for (const QString& stop : summary.stops)
        err(QStringLiteral("【快排】") + stop);
    for (const QString& broken : summary.breaks)
        err(QStringLiteral("【规则】") + broken);
    if (!summary.consistent)
        err(QStringLiteral("【不一致】") + summary.inconsistency);

    if (save) {
        const QString runFile = Module1::gTimetablePath;
        schoolgen::SetFilePaths(base);
        if (!schedule::saveTimetableWholeWeek(window.session)) {
            err(QStringLiteral("“%1”没有保存。").arg(Module1::gTimetablePath));
            return kExitFailed;
        }
        // The run saved after each class, looking only at the classes it wrote since its last save; when
        // every class finished, its last save must be the file the whole school gives.
        if (summary.stops.isEmpty() && readBytes(runFile) != readBytes(Module1::gTimetablePath)) {
            err(QStringLiteral("【保存】“快排”最后保存的课表与全校重新保存的不同。"));
            return kExitFailed;
        }
    }
    return 0;
}

int quickSchedule(const QStringList& args)
{
    QString baseArg;
    std::uint32_t seed = 1;
    bool save = false, fresh = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QStringLiteral("--save")) {
            save = true;
        } else if (a == QStringLiteral("--fresh")) {
            fresh = true;
        } else if (a == QStringLiteral("--seed")) {
            bool ok = i + 1 < args.size();
            if (ok)
                seed = args[++i].toUInt(&ok);
            if (!ok) {
                err(QStringLiteral("参数“--seed”后面要有一个随机种子。"));
                return usage();
            }
        } else if (a.startsWith(QStringLiteral("--")) || !baseArg.isEmpty()) {
            err(QStringLiteral("参数“%1”不对。").arg(a));
            return usage();
        } else {
            baseArg = a;
        }
    }
    if (baseArg.isEmpty())
        return usage();
    schoolgen::RunSummary summary;
    const int failed = scheduleSchool(basePathOf(baseArg), seed, fresh, save, summary);
    if (failed != 0)
        return failed;
    printTo(stdout, summary.line());
    return 0;
}

// The totals of several runs.
struct RunTotals {
    schoolgen::RunSummary sum;
    int runs = 0, inconsistent = 0, withBreaks = 0;

    void add(const schoolgen::RunSummary& run)
    {
        addCounts(run);
        ++runs;
        inconsistent += run.consistent ? 0 : 1;
        withBreaks += run.rulebreaks > 0 ? 1 : 0;
    }
    void add(const RunTotals& other)
    {
        addCounts(other.sum);
        runs += other.runs;
        inconsistent += other.inconsistent;
        withBreaks += other.withBreaks;
    }
    // "runs=… unfinished_share=…% runs_with_rulebreaks=…" and the summed items.
    QString line() const
    {
        schoolgen::RunSummary total = sum;
        total.consistent = inconsistent == 0;
        return QStringLiteral("runs=%1 unfinished_share=%2% runs_with_rulebreaks=%3 ")
                   .arg(runs)
                   .arg(QString::number(
                       total.classes > 0 ? 100.0 * total.unfinished / total.classes : 0, 'f', 1))
                   .arg(withBreaks)
            + total.line();
    }

private:
    void addCounts(const schoolgen::RunSummary& run)
    {
        sum.classes += run.classes;
        sum.lessons += run.lessons;
        sum.placed += run.placed;
        sum.forced += run.forced;
        sum.conflicts += run.conflicts;
        sum.unfinished += run.unfinished;
        sum.rulebreaks += run.rulebreaks;
        sum.avoided += run.avoided;
        sum.repeats += run.repeats;
        sum.gaps += run.gaps;
        sum.doubled += run.doubled;
        sum.seconds += run.seconds;
        sum.saveSeconds += run.saveSeconds;
    }
};

int runSchools(schoolgen::SchoolParams params, std::uint32_t schools, const QString& prefix,
    const QTemporaryDir& dir, RunTotals& totals);

// Generates the schools of a type with the seeds 1..schools into dir and schedules each from an empty
// timetable with the run seeds 1..3: one line per run (after `prefix`), added into totals. Returns 0, or
// the exit code of a failure.
int runSchoolsOfType(
    int type, std::uint32_t schools, const QString& prefix, const QTemporaryDir& dir, RunTotals& totals)
{
    schoolgen::SchoolParams params;
    params.schoolType = type;
    return runSchools(params, schools, prefix, dir, totals);
}

// The same for the schools of `shape` (its seed left aside) with the seeds 1..schools.
int runSchools(schoolgen::SchoolParams params, std::uint32_t schools, const QString& prefix,
    const QTemporaryDir& dir, RunTotals& totals)
{
    const int type = params.schoolType;
    // A primary school has four morning and two afternoon periods, as `generate` gives it.
    if (type == 7)
        schoolgen::ParsePeriods(QStringLiteral("4+2"), params);
    for (std::uint32_t school = 1; school <= schools; ++school) {
        params.seed = school;
        const QString base = dir.filePath(
            QStringLiteral("type%1_%2%3").arg(type).arg(school).arg(params.specialists ? "s" : ""));
        QString error;
        if (!schoolgen::GenerateSchool(params, base, &error)) {
            err(error);
            return kExitFailed;
        }
        for (std::uint32_t seed = 1; seed <= 3; ++seed) {
            schoolgen::RunSummary run;
            const int failed = scheduleSchool(base, seed, true, false, run);
            if (failed != 0)
                return failed;
            printTo(stdout, prefix + QStringLiteral("school=%1 seed=%2 ").arg(school).arg(seed) + run.line());
            totals.add(run);
        }
    }
    return 0;
}

// The junior schools that `generate --type 4 --seed 1..8` makes, each scheduled from an empty timetable
// with the run seeds 1..3: one line per run, then the totals.
int juniorSchools(const QStringList& args)
{
    if (!args.isEmpty())
        return usage();
    QTemporaryDir dir;
    if (!dir.isValid()) {
        err(QStringLiteral("不能建立临时文件夹。"));
        return kExitFailed;
    }
    RunTotals totals;
    if (const int failed = runSchoolsOfType(4, 8, QString(), dir, totals); failed != 0)
        return failed;
    printTo(stdout, QStringLiteral("total ") + totals.line());
    return 0;
}

// Every school type the generator makes, the schools of seeds 1..S of each (S 3 unless --schools gives
// it), each scheduled from an empty timetable with the run seeds 1..3: one line per run, one line of
// totals per type, then the totals of all.
int schoolsOfEveryType(const QStringList& args)
{
    std::uint32_t schools = 3;
    if (!args.isEmpty()) {
        bool ok = args.size() == 2 && args[0] == QStringLiteral("--schools");
        if (ok)
            schools = args[1].toUInt(&ok);
        if (!ok || schools < 1)
            return usage();
    }
    QTemporaryDir dir;
    if (!dir.isValid()) {
        err(QStringLiteral("不能建立临时文件夹。"));
        return kExitFailed;
    }
    RunTotals all;
    for (const int type : schoolgen::kGeneratedSchoolTypes) {
        RunTotals totals;
        const QString prefix = QStringLiteral("type=%1 ").arg(type);
        if (const int failed = runSchoolsOfType(type, schools, prefix, dir, totals); failed != 0)
            return failed;
        printTo(stdout, prefix + QStringLiteral("total ") + totals.line());
        all.add(totals);
    }
    printTo(stdout, QStringLiteral("total ") + all.line());
    return 0;
}

// The schools whose specialists are nearly full (`generate --specialists`): primary schools of 12 classes
// and junior schools of 6, each with 18 teachers, of the seeds 1..S (S 8 unless --schools gives it), each
// scheduled from an empty timetable with the run seeds 1..3: one line per run, one line of totals per
// kind, then the totals of all.
int specialistSchools(const QStringList& args)
{
    std::uint32_t schools = 8;
    if (!args.isEmpty()) {
        bool ok = args.size() == 2 && args[0] == QStringLiteral("--schools");
        if (ok)
            schools = args[1].toUInt(&ok);
        if (!ok || schools < 1)
            return usage();
    }
    QTemporaryDir dir;
    if (!dir.isValid()) {
        err(QStringLiteral("不能建立临时文件夹。"));
        return kExitFailed;
    }
    RunTotals all;
    for (const int type : { 7, 4 }) {
        schoolgen::SchoolParams params;
        params.schoolType = type;
        params.classesPerGrade = 2;
        params.teachers = 18;
        params.specialists = true;
        RunTotals totals;
        const QString prefix = QStringLiteral("type=%1 ").arg(type);
        if (const int failed = runSchools(params, schools, prefix, dir, totals); failed != 0)
            return failed;
        printTo(stdout, prefix + QStringLiteral("total ") + totals.line());
        all.add(totals);
    }
    printTo(stdout, QStringLiteral("total ") + all.line());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The print window needs widgets: "pdf" runs a whole application on the offscreen platform.
    const bool widgets = argc > 1 && qstrcmp(argv[1], "pdf") == 0;
    if (widgets)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app = widgets ? std::make_unique<QApplication>(argc, argv)
                                                    : std::make_unique<QCoreApplication>(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString command = args.takeFirst();
    auto dialogs = std::make_unique<PrintingDialogs>();
    g_dialogs = dialogs.get();
    platform::installDialogs(std::move(dialogs));
    platform::seedRandom(1);
    try {
        if (command == QStringLiteral("generate"))
            return generate(args);
        if (command == QStringLiteral("roundtrip"))
            return roundtrip(args);
        if (command == QStringLiteral("schedule"))
            return quickSchedule(args);
        if (command == QStringLiteral("junior"))
            return juniorSchools(args);
        if (command == QStringLiteral("types"))
            return schoolsOfEveryType(args);
        if (command == QStringLiteral("specialists"))
            return specialistSchools(args);
        if (command == QStringLiteral("pdf")) {
            const int code = benchpdf::printPdf(
                args, [](const QString& line) { printTo(stdout, line); }, err,
                [] { return g_dialogs->last(); });
            return code < 0 ? usage() : code;
        }
        return usage();
    } catch (const InputBoxRepeated&) {
        return kExitInputRepeated;
    } catch (const platform::ProgramEndRequested& e) {
        err(QStringLiteral("【程序结束】") + e.reason);
        return kExitProgramEnd;
    } catch (const platform::RuntimeError& e) {
        err(QStringLiteral("运行错误%1：%2").arg(e.code).arg(e.detail));
        return kExitFailed;
    }
}
