// kelvora_bench, a developer's command-line tool over the program's own readers and writers:
//   kelvora_bench generate [--type N] [--grades G] [--classes C] [--teachers T] [--days D] [--periods P]
//                          [--seed S] OUTBASE
//   kelvora_bench roundtrip BASE OUTDIR
// Every message, question and input box shows on standard error with the answer it got.
#include "SchoolFiles.h"
#include "SchoolGenerator.h"

#include "core/Model.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Random.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <cstdio>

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

// Prints every box with the answer it gets: a question its default button, an input box the empty text.
class PrintingDialogs final : public platform::Dialogs {
public:
    void message(Icon icon, const QString& title, const QString& text) override
    {
        Q_UNUSED(icon);
        err(QStringLiteral("【%1】%2\n  → 确定").arg(title, platform::normalizeLineBreaks(text)));
    }
    bool question(const QString& title, const QString& text, bool defaultYes) override
    {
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
};

int usage()
{
    err(QStringLiteral(
        "用法：\n"
        "  kelvora_bench generate [--type N] [--grades G] [--classes C] [--teachers T] [--days D]\n"
        "                         [--periods P] [--seed S] OUTBASE\n"
        "      N 学校类型（2 完全中学，3 高级中学，4 初级中学，7 小学，8 九年制学校，9 "
        "十二年制学校；默认4），\n"
        "      G 有班级的年级数（默认为该类学校的全部年级），C 每个年级的班级数（默认6），\n"
        "      T 教师人数（默认按平均每人每周约13节课计算），D 每周天数（默认5），\n"
        "      P 每天节数：8，或 上午+下午 如 4+4，或 上午+下午+晚上 如 4+4+2（默认8，小学6），S 随机种子。\n"
        "      OUTBASE 是不带后缀的排课文件路径，生成 OUTBASE.dat、_Rm.txt、_Qxsz.txt、_Bjsz.txt。\n"
        "  kelvora_bench roundtrip BASE OUTDIR\n"
        "      读入排课文件 BASE 的教师姓名、全校条件、班级数据和课表（有就读），以同一名称写到文件夹 "
        "OUTDIR。"));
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
    int lessons = 0;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int l = 1; l <= gClassesPerGrade[g]; ++l)
            for (int n = 1; n <= gClassCourseCount(g, l); ++n)
                lessons += gClassCourseData(n, 3, g, l);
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString command = args.takeFirst();
    platform::installDialogs(std::make_unique<PrintingDialogs>());
    platform::seedRandom(1);
    try {
        if (command == QStringLiteral("generate"))
            return generate(args);
        if (command == QStringLiteral("roundtrip"))
            return roundtrip(args);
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
