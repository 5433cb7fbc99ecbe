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
#include "platform/VbString.h"
#include "schedule/CellFields.h"
#include "schedule/ChecksSupport.h"
#include "schedule/ClassFinished.h"
#include "schedule/RulePredicates.h"
#include "schedule/WeekRange.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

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
        sum.sameDay += run.sameDay;
        sum.pairDays += run.pairDays;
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

// The option "--schools S" of the commands that run many generated schools: false when the arguments are
// anything else or S is not a positive number; without arguments the count stays as it was.
bool schoolsOption(const QStringList& args, std::uint32_t& schools)
{
    if (args.isEmpty())
        return true;
    bool ok = args.size() == 2 && args[0] == QStringLiteral("--schools");
    if (ok)
        schools = args[1].toUInt(&ok);
    return ok && schools >= 1;
}

// Every school type the generator makes, the schools of seeds 1..S of each (S 3 unless --schools gives
// it), each scheduled from an empty timetable with the run seeds 1..3: one line per run, one line of
// totals per type, then the totals of all.
int schoolsOfEveryType(const QStringList& args)
{
    std::uint32_t schools = 3;
    if (!schoolsOption(args, schools))
        return usage();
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
    if (!schoolsOption(args, schools))
        return usage();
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

// ---- The school as FET's input, and FET's timetable read back
// -----------------------------------------------

// One activity of the .fet file: a lesson, or a run of consecutive lessons that the course's rules ask for.
struct FetActivity {
    int grade = 0, cls = 0, course = 0, teacher = 0, room = 0, duration = 1;
};

// A class's activities of one course, which FET is asked to keep on different days.
struct FetGroup {
    int grade = 0, cls = 0, course = 0;
    std::vector<int> ids; // 1-based activity ids
};

QString fetDay(int d)
{
    return QStringLiteral("D%1").arg(d);
}
QString fetHour(int p)
{
    return QStringLiteral("H%1").arg(p);
}
QString fetClass(int g, int c)
{
    return QStringLiteral("G%1C%2").arg(g, 2, 10, QLatin1Char('0')).arg(c, 2, 10, QLatin1Char('0'));
}
QString fetTeacher(int t)
{
    return QStringLiteral("T%1").arg(t, 3, 10, QLatin1Char('0'));
}
QString fetRoom(int r)
{
    return QStringLiteral("R%1").arg(r, 3, 10, QLatin1Char('0'));
}
QString fetSubject(int k)
{
    return QStringLiteral("S%1").arg(k, 3, 10, QLatin1Char('0'));
}

int fetLastDay()
{
    using namespace Module1;
    return gRegularLastWeekday >= gFirstWeekday ? gRegularLastWeekday : gLastWeekday;
}

// The activities of the entered school, in the order of the classes and their course rows: the lessons each
// row still needs once the unified lessons are placed, split into the runs its rules ask for
// (schoolgen::AskedRunsOf), and each row's activities as one group.
void fetActivities(std::vector<FetActivity>& activities, std::vector<FetGroup>& groups)
{
    using namespace Module1;
    const int lastDay = fetLastDay();
    const int periods = schedule::RegularPeriodsPerDay();
    for (const int g : schedule::checks::gradesWithClasses())
        for (int c = 1; c <= schedule::checks::classesOf(g); ++c)
            for (int row = 1; row <= gClassCourseCount(g, c); ++row) {
                const int course = gClassCourseData(row, 1, g, c);
                int left = gClassCourseData(row, 3, g, c);
                for (int d = gFirstWeekday; d <= lastDay; ++d)
                    for (int p = 1; p <= periods; ++p)
                        if (const QString& cell = gClassTimetable(1, d, p, g, c);
                            !cell.isEmpty() && schedule::cells::classCourse(cell) == course)
                            --left;
                if (left <= 0)
                    continue;
                const schoolgen::AskedRuns runs = schoolgen::AskedRunsOf(course, g);
                FetGroup group { g, c, course, {} };
                bool onceMade = false;
                while (left > 0) {
                    int duration = 1;
                    if (runs.length >= 2 && (runs.everyLesson || (!onceMade && left >= runs.length))) {
                        duration = std::min(left, runs.length);
                        onceMade = true;
                    }
                    activities.push_back({ g, c, course, gClassCourseData(row, 2, g, c),
                        gClassCourseData(row, 5, g, c), duration });
                    group.ids.push_back(int(activities.size()));
                    left -= duration;
                }
                groups.push_back(std::move(group));
            }
}

// Writes the entered school as a FET input file: days and periods of the regular week, a year per class,
// a teacher per teacher code, a subject per course code, one activity per lesson (or asked run), the
// cells the teacher timetable already holds (blocks, unified lessons) as the teacher's not-available
// times, the class's unified lessons as its not-available times, the teacher's daily maximum, the special
// rooms, course rules 5 and 6 as most simultaneous activities, and, at 95%, each course's lessons of a class
// on different days and the courses of a pair of rule 8 on different days. Rule 1 and the periods a
// course avoids are left out (they bind only the program's own run).
bool writeFetFile(const QString& path, QString* error)
{
    using namespace Module1;
    std::vector<FetActivity> activities;
    std::vector<FetGroup> groups;
    fetActivities(activities, groups);
    const int lastDay = fetLastDay();
    const int periods = schedule::RegularPeriodsPerDay();
    QString x;
    const auto line = [&x](const QString& text) { x += text + QLatin1Char('\n'); };
    line(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<fet version=\"6.8.5\">"));
    line(QStringLiteral("<Institution_Name>kelvora</Institution_Name>"));
    line(QStringLiteral("<Days_List>\n<Number_of_Days>%1</Number_of_Days>").arg(lastDay - gFirstWeekday + 1));
    for (int d = gFirstWeekday; d <= lastDay; ++d)
        line(QStringLiteral("<Day><Name>%1</Name></Day>").arg(fetDay(d)));
    line(QStringLiteral("</Days_List>\n<Hours_List>\n<Number_of_Hours>%1</Number_of_Hours>").arg(periods));
    for (int p = 1; p <= periods; ++p)
        line(QStringLiteral("<Hour><Name>%1</Name></Hour>").arg(fetHour(p)));
    line(QStringLiteral("</Hours_List>\n<Subjects_List>"));
    std::set<int> courses, teachers;
    for (const FetActivity& a : activities) {
        courses.insert(a.course);
        if (a.teacher > 0)
            teachers.insert(a.teacher);
    }
    for (const int k : courses)
        line(QStringLiteral("<Subject><Name>%1</Name></Subject>").arg(fetSubject(k)));
    line(QStringLiteral("</Subjects_List>\n<Activity_Tags_List></Activity_Tags_List>\n<Teachers_List>"));
    for (const int t : teachers)
        line(QStringLiteral("<Teacher><Name>%1</Name></Teacher>").arg(fetTeacher(t)));
    line(QStringLiteral("</Teachers_List>\n<Students_List>"));
    for (const int g : schedule::checks::gradesWithClasses())
        for (int c = 1; c <= schedule::checks::classesOf(g); ++c)
            line(QStringLiteral("<Year><Name>%1</Name><Number_of_Students>0</Number_of_Students></Year>")
                     .arg(fetClass(g, c)));
    line(QStringLiteral("</Students_List>\n<Activities_List>"));
    for (const FetGroup& group : groups) {
        int total = 0;
        for (const int id : group.ids)
            total += activities[std::size_t(id - 1)].duration;
        for (const int id : group.ids) {
            const FetActivity& a = activities[std::size_t(id - 1)];
            line(QStringLiteral(
                "<Activity>%1<Subject>%2</Subject><Students>%3</Students><Duration>%4</Duration>"
                "<Total_Duration>%5</Total_Duration><Id>%6</Id><Activity_Group_Id>%7"
                "</Activity_Group_Id><Active>true</Active></Activity>")
                     .arg(a.teacher > 0 ? QStringLiteral("<Teacher>%1</Teacher>").arg(fetTeacher(a.teacher))
                                        : QString(),
                         fetSubject(a.course), fetClass(a.grade, a.cls))
                     .arg(a.duration)
                     .arg(total)
                     .arg(id)
                     .arg(group.ids.size() > 1 ? group.ids.front() : 0));
        }
    }
    line(QStringLiteral("</Activities_List>\n<Buildings_List></Buildings_List>\n<Rooms_List>"));
    std::set<int> rooms;
    for (const FetActivity& a : activities)
        if (a.room > 0)
            rooms.insert(a.room);
    for (const int r : rooms)
        line(QStringLiteral("<Room><Name>%1</Name><Building></Building><Capacity>1000</Capacity>"
                            "<Virtual>false</Virtual></Room>")
                 .arg(fetRoom(r)));
    line(QStringLiteral("</Rooms_List>\n<Time_Constraints_List>"));
    line(QStringLiteral("<ConstraintBasicCompulsoryTime><Weight_Percentage>100</Weight_Percentage>"
                        "<Active>true</Active></ConstraintBasicCompulsoryTime>"));
    const auto notAvailable = [&](const QString& tag, const QString& whoTag, const QString& who,
                                  const std::vector<std::pair<int, int>>& cells) {
        if (cells.empty())
            return;
        line(QStringLiteral("<%1><Weight_Percentage>100</Weight_Percentage><%2>%3</%2>"
                            "<Number_of_Not_Available_Times>%4</Number_of_Not_Available_Times>")
                 .arg(tag, whoTag, who)
                 .arg(cells.size()));
        for (const auto& [d, p] : cells)
            line(QStringLiteral("<Not_Available_Time><Day>%1</Day><Hour>%2</Hour></Not_Available_Time>")
                     .arg(fetDay(d), fetHour(p)));
        line(QStringLiteral("<Active>true</Active></%1>").arg(tag));
    };
    for (const int t : teachers) {
        std::vector<std::pair<int, int>> cells;
        for (int d = gFirstWeekday; d <= lastDay; ++d)
            for (int p = 1; p <= periods; ++p)
                if (schedule::cells::isTaken(gTeacherTimetable(1, d, p, t)))
                    cells.emplace_back(d, p);
        notAvailable(QStringLiteral("ConstraintTeacherNotAvailableTimes"), QStringLiteral("Teacher"),
            fetTeacher(t), cells);
        if (gTeacherDailyLessonLimit >= 1 && gTeacherDailyLessonLimit < periods)
            line(QStringLiteral("<ConstraintTeacherMaxHoursDaily><Weight_Percentage>100</Weight_Percentage>"
                                "<Teacher_Name>%1</Teacher_Name><Maximum_Hours_Daily>%2</Maximum_Hours_Daily>"
                                "<Active>true</Active></ConstraintTeacherMaxHoursDaily>")
                     .arg(fetTeacher(t))
                     .arg(gTeacherDailyLessonLimit));
    }
    for (const int g : schedule::checks::gradesWithClasses())
        for (int c = 1; c <= schedule::checks::classesOf(g); ++c) {
            std::vector<std::pair<int, int>> cells;
            for (int d = gFirstWeekday; d <= lastDay; ++d)
                for (int p = 1; p <= periods; ++p)
                    if (!gClassTimetable(1, d, p, g, c).isEmpty())
                        cells.emplace_back(d, p);
            notAvailable(QStringLiteral("ConstraintStudentsSetNotAvailableTimes"), QStringLiteral("Students"),
                fetClass(g, c), cells);
        }
    const auto minDays = [&](const std::vector<int>& ids) {
        if (ids.size() < 2)
            return;
        line(QStringLiteral("<ConstraintMinDaysBetweenActivities><Weight_Percentage>95</Weight_Percentage>"
                            "<Consecutive_If_Same_Day>true</Consecutive_If_Same_Day>"
                            "<Number_of_Activities>%1</Number_of_Activities>")
                 .arg(ids.size()));
        for (const int id : ids)
            line(QStringLiteral("<Activity_Id>%1</Activity_Id>").arg(id));
        line(
            QStringLiteral("<MinDays>1</MinDays><Active>true</Active></ConstraintMinDaysBetweenActivities>"));
    };
    for (const FetGroup& group : groups)
        if (!schedule::isSelfStudy(group.course))
            minDays(group.ids);
    for (int i = 1; i <= schedule::ruleItemCount(8); ++i) {
        const int a = gCourseRulePairs(8, 1, i), b = gCourseRulePairs(8, 2, i);
        // Per class: the activities of both courses, and how many of the two courses it has.
        std::map<std::pair<int, int>, std::pair<std::vector<int>, int>> byClass;
        for (const FetGroup& group : groups)
            if (group.course == a || group.course == b) {
                auto& [ids, courses] = byClass[{ group.grade, group.cls }];
                ids.insert(ids.end(), group.ids.begin(), group.ids.end());
                ++courses;
            }
        for (const auto& [cls, both] : byClass)
            if (both.second == 2)
                minDays(both.first);
    }
    // Course rules 5 (classes of a grade) and 6 (the whole school) with the same course at one time.
    for (const int type : { 5, 6 })
        for (int i = 1; i <= schedule::ruleItemCount(type); ++i) {
            const QString name = platform::TrimRight(gCourseRuleTable(type, i)).trimmed();
            std::map<int, std::vector<int>> byGrade;
            for (std::size_t k = 0; k < activities.size(); ++k)
                if (platform::TrimRight(gCourseNames(activities[k].course)).trimmed() == name)
                    byGrade[type == 5 ? activities[k].grade : 0].push_back(int(k) + 1);
            for (const auto& [grade, ids] : byGrade) {
                line(QStringLiteral("<ConstraintActivitiesMaxSimultaneousInSelectedTimeSlots>"
                                    "<Weight_Percentage>100</Weight_Percentage>"
                                    "<Number_of_Activities>%1</Number_of_Activities>")
                         .arg(ids.size()));
                for (const int id : ids)
                    line(QStringLiteral("<Activity_Id>%1</Activity_Id>").arg(id));
                line(QStringLiteral("<Number_of_Selected_Time_Slots>%1</Number_of_Selected_Time_Slots>")
                         .arg((lastDay - gFirstWeekday + 1) * periods));
                for (int d = gFirstWeekday; d <= lastDay; ++d)
                    for (int p = 1; p <= periods; ++p)
                        line(QStringLiteral("<Selected_Time_Slot><Selected_Day>%1</Selected_Day>"
                                            "<Selected_Hour>%2</Selected_Hour></Selected_Time_Slot>")
                                 .arg(fetDay(d), fetHour(p)));
                line(QStringLiteral("<Max_Number_of_Simultaneous_Activities>%1"
                                    "</Max_Number_of_Simultaneous_Activities><Active>true</Active>"
                                    "</ConstraintActivitiesMaxSimultaneousInSelectedTimeSlots>")
                         .arg(gCourseRuleN(type, i)));
            }
        }
    line(QStringLiteral("</Time_Constraints_List>\n<Space_Constraints_List>"));
    line(QStringLiteral("<ConstraintBasicCompulsorySpace><Weight_Percentage>100</Weight_Percentage>"
                        "<Active>true</Active></ConstraintBasicCompulsorySpace>"));
    for (std::size_t k = 0; k < activities.size(); ++k)
        if (activities[k].room > 0)
            line(QStringLiteral("<ConstraintActivityPreferredRoom><Weight_Percentage>100</Weight_Percentage>"
                                "<Activity_Id>%1</Activity_Id><Room>%2</Room>"
                                "<Permanently_Locked>false</Permanently_Locked><Active>true</Active>"
                                "</ConstraintActivityPreferredRoom>")
                     .arg(k + 1)
                     .arg(fetRoom(activities[k].room)));
    line(QStringLiteral("</Space_Constraints_List>\n</fet>"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(x.toUtf8()) < 0) {
        *error = QStringLiteral("不能写文件“%1”。").arg(path);
        return false;
    }
    return true;
}

// Reads the school at base without its timetable and enters it as the scheduling window does.
bool enterFreshSchool(const QString& base, schoolgen::HeadlessWindow& window)
{
    const schoolgen::LoadOutcome loaded = schoolgen::LoadSchoolFiles(base, false);
    for (const QString& w : loaded.warnings)
        err(QStringLiteral("【读入提示】") + w);
    if (!loaded.ok) {
        err(loaded.error);
        return false;
    }
    for (const QString& line : schoolgen::EnterSchool(window))
        err(QStringLiteral("【读入提示】") + line);
    return true;
}

int fetExport(const QStringList& args)
{
    if (args.size() != 2)
        return usage();
    schoolgen::HeadlessWindow window;
    if (!enterFreshSchool(basePathOf(args[0]), window))
        return kExitFailed;
    if (Module1::gJointTeachingCount > 0)
        err(QStringLiteral("【提示】合课的第二位教师没有写出。"));
    QString error;
    if (!writeFetFile(args[1], &error)) {
        err(error);
        return kExitFailed;
    }
    return 0;
}

// Reads FET's activities file (…_activities.xml: each activity's id, day and hour) back into the class
// timetables of the entered school and counts them as a run of "快排" is counted.
int fetRead(const QStringList& args)
{
    using namespace Module1;
    if (args.size() != 2)
        return usage();
    schoolgen::HeadlessWindow window;
    if (!enterFreshSchool(basePathOf(args[0]), window))
        return kExitFailed;
    std::vector<FetActivity> activities;
    std::vector<FetGroup> groups;
    fetActivities(activities, groups);
    QFile file(args[1]);
    if (!file.open(QIODevice::ReadOnly)) {
        err(QStringLiteral("不能读文件“%1”。").arg(args[1]));
        return kExitFailed;
    }
    QXmlStreamReader xml(&file);
    int id = 0, day = 0, hour = 0, read = 0, clashes = 0;
    const auto place = [&] {
        if (id < 1 || id > int(activities.size()) || day < 1 || hour < 1)
            return;
        const FetActivity& a = activities[std::size_t(id - 1)];
        for (int k = 0; k < a.duration; ++k) {
            QString& cell = gClassTimetable(1, day, hour + k, a.grade, a.cls);
            clashes += cell.isEmpty() ? 0 : 1;
            cell = platform::Code(a.course, 3) + platform::Code(a.teacher, 3) + platform::Code(a.room, 3)
                + QLatin1Char('1');
        }
        ++read;
    };
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"Activity")
            id = day = hour = 0;
        else if (xml.isCharacters())
            text += xml.text();
        else if (xml.isEndElement()) {
            const QString value = std::exchange(text, {}).trimmed();
            if (xml.name() == u"Id")
                id = value.toInt();
            else if (xml.name() == u"Day")
                day = value.mid(1).toInt();
            else if (xml.name() == u"Hour")
                hour = value.mid(1).toInt();
            else if (xml.name() == u"Activity")
                place();
        }
        if (xml.isStartElement())
            text.clear();
    }
    if (xml.hasError()) {
        err(QStringLiteral("“%1”不是FET的活动文件：%2").arg(args[1], xml.errorString()));
        return kExitFailed;
    }
    schoolgen::RunSummary summary;
    summary.classes = gTotalClassCount;
    summary.lessons = schoolgen::LessonsAsked();
    summary.placed = schoolgen::LessonsPlaced(window.session);
    schoolgen::CountRuleBreaks(window, summary);
    summary.gaps = schoolgen::TeacherGaps();
    printTo(stdout,
        QStringLiteral("activities=%1 read=%2 clashes=%3 placed=%4 lessons=%5 repeats=%6 sameday=%7 "
                       "pairdays=%8 gaps=%9")
            .arg(activities.size())
            .arg(read)
            .arg(clashes)
            .arg(summary.placed)
            .arg(summary.lessons)
            .arg(summary.repeats)
            .arg(summary.sameDay)
            .arg(summary.pairDays)
            .arg(summary.gaps));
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
        if (command == QStringLiteral("fet"))
            return fetExport(args);
        if (command == QStringLiteral("fetread"))
            return fetRead(args);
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
