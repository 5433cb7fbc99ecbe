// Every reader of the school's data files takes CR LF, LF and a lone CR as line ends alike: the
// demonstration school with one of its files (or all of them) saved with each kind of line end reads to the
// same teachers, conditions, class data and timetable as the school as it is.
#include "SchoolFiles.h"

#include "core/ClassDataReader.h"
#include "core/ClassDataWriter.h"
#include "core/ConditionsReader.h"
#include "core/ConditionsWriter.h"
#include "core/Model.h"
#include "core/TeacherNamesFile.h"
#include "core/TimetableFile.h"
#include "platform/TextFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"

#include <QFile>

using namespace Module1;

namespace {

class LineEndsTest : public testkit::ModelTest {
protected:
    // The demonstration school in the temporary folder under base, the files named by suffixes saved with
    // lineEnd between their lines instead of CR LF.
    void writeSchool(const QString& base, const QStringList& suffixes, const QByteArray& lineEnd)
    {
        for (const char* s : { ".dat", "_Rm.txt", "_Qxsz.txt", "_Bjsz.txt", "_Kb.txt" }) {
            QFile in(QStringLiteral(KELVORA_DEMO_DIR "/demo") + QLatin1String(s));
            ASSERT_TRUE(in.open(QIODevice::ReadOnly));
            QByteArray bytes = in.readAll();
            ASSERT_TRUE(bytes.contains("\r\n"));
            if (suffixes.contains(QLatin1String(s)))
                bytes.replace("\r\n", lineEnd);
            QFile out(base + QLatin1String(s));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
    }

    // Reads the school at base through every reader; what it read, as the writers would write it again.
    QString readSchool(const QString& base)
    {
        gUsagePasswordState = 2;
        gOperationMode = QStringLiteral("打开");
        schoolgen::SetFilePaths(base);
        LoadTeacherNames();
        LoadSchoolConditions();
        LoadClassData();
        const TimetableLoadResult timetable = LoadTimetableFile(gTimetablePath);
        EXPECT_EQ(timetable.status, TimetableLoadStatus::Loaded) << timetable.problem.toStdString();
        platform::GbkTextWriter classData;
        EXPECT_TRUE(WriteClassData(classData));
        QString cells;
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                    for (int p = 1; p <= gPeriodsPerDay; ++p)
                        cells += gClassTimetable(1, d, p, g, c) + QLatin1Char('|');
        return TeacherNamesFileLines().join(QLatin1Char('\n')) + QStringLiteral("\n--\n")
            + ConditionsFileText() + QStringLiteral("\n--\n") + classData.text() + QStringLiteral("\n--\n")
            + cells;
    }
};

TEST_F(LineEndsTest, EveryReaderTakesEachKindOfLineEnd)
{
    writeSchool(path(QStringLiteral("asis")), {}, "\r\n");
    const QString expected = readSchool(path(QStringLiteral("asis")));
    ASSERT_GT(gTeacherCount, 10);
    ASSERT_GT(gScheduledClassCount, 0);
    const QStringList all = { QStringLiteral("_Rm.txt"), QStringLiteral("_Qxsz.txt"),
        QStringLiteral("_Bjsz.txt"), QStringLiteral("_Kb.txt") };
    struct Case {
        const char* what;
        QStringList files;
    };
    const Case files[] = {
        { "teacher names", { all[0] } },
        { "conditions", { all[1] } },
        { "class data", { all[2] } },
        { "timetable", { all[3] } },
        { "every file", all },
    };
    const struct {
        const char* what;
        QByteArray lineEnd;
    } ends[] = { { "LF", "\n" }, { "lone CR", "\r" }, { "CR LF", "\r\n" } };
    int n = 0;
    for (const Case& f : files)
        for (const auto& e : ends) {
            SCOPED_TRACE(std::string(f.what) + " with " + e.what);
            const QString base = path(QStringLiteral("school%1").arg(++n));
            writeSchool(base, f.files, e.lineEnd);
            ResetModel();
            const size_t before = dialogs->prompts.size();
            EXPECT_EQ(readSchool(base).toStdString(), expected.toStdString());
            EXPECT_EQ(dialogs->prompts.size(), before) << dialogs->texts().join(u'\n').toStdString();
        }
}

TEST(TextLines, EachLineEndEndsOneLine)
{
    const struct {
        const char* text;
        QStringList lines;
    } cases[] = {
        { "", {} },
        { "a", { "a" } },
        { "a\r\nb\r\n", { "a", "b" } },
        { "a\nb\n", { "a", "b" } },
        { "a\rb\r", { "a", "b" } },
        { "a\r\n\r\nb", { "a", "", "b" } },
        { "a\r\rb", { "a", "", "b" } },
        { "a\n\rb", { "a", "", "b" } },
        { "a\r\nb\nc\rd", { "a", "b", "c", "d" } },
        { "\r\n", { "" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QByteArray(c.text).toPercentEncoding().toStdString());
        EXPECT_EQ(platform::splitTextLines(QString::fromLatin1(c.text)), c.lines);
    }
}

} // namespace
