// The school generator of bench/: its schools read back through the program's readers without a question,
// hold what a school holds, and come out of a read and a write byte for byte; and the demonstration school.
#include "SchoolGenerator.h"
#include "SchoolFiles.h"

#include "core/ClassDataWriter.h"
#include "core/Model.h"
#include "core/TimetableFile.h"
#include "platform/VbString.h"
#include "support/TestEnv.h"

#include <QFile>
#include <set>

using namespace Module1;
using schoolgen::SchoolParams;

namespace {

// The timetable file, _Kb.txt, is left out because a school need not have one. Tests that save a
// timetable add that suffix themselves.
const QStringList kSuffixes { QStringLiteral(".dat"), QStringLiteral("_Rm.txt"), QStringLiteral("_Qxsz.txt"),
    QStringLiteral("_Bjsz.txt") };

// A file that cannot be opened gives the same empty result as an empty file. Callers must
// therefore check for emptiness before they take two equal results as proof of anything.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Names the params in failure output.
std::string describe(const SchoolParams& s)
{
    return QStringLiteral("type %1, %2 grades × %3 classes, %4 teachers, %5 days × %6+%7+%8, seed %9")
        .arg(s.schoolType)
        .arg(s.grades)
        .arg(s.classesPerGrade)
        .arg(s.teachers)
        .arg(s.days)
        .arg(s.morningPeriods)
        .arg(s.afternoonPeriods)
        .arg(s.eveningPeriods)
        .arg(s.seed)
        .toStdString();
}

// Zero teachers does not ask for a school without any: TeacherCountFor turns the params into the
// number that the school must end up with. The seed keeps its default from SchoolParams, so a test
// that depends on it sets it afterwards.
SchoolParams params(int type, int grades, int classes, int teachers = 0, int days = 5, int morning = 4,
    int afternoon = 4, int evening = 0)
{
    SchoolParams s;
    s.schoolType = type;
    s.grades = grades;
    s.classesPerGrade = classes;
    s.teachers = teachers;
    s.days = days;
    s.morningPeriods = morning;
    s.afternoonPeriods = afternoon;
    s.eveningPeriods = evening;
    return s;
}

class SchoolGeneratorTest : public testkit::ModelTest {
protected:
    // Makes the folder, since the savers are given only a path prefix, and returns that prefix
    // without a suffix. The same folder name gives the same prefix again, so a test can call this
    // repeatedly instead of keeping the result.
    QString base(const QString& folder) const
    {
        QDir().mkpath(path(folder));
        return path(folder + QStringLiteral("/校"));
    }

    // Reads the files of basePath and expects no box and no warning on the way.
    void loadCleanly(const QString& basePath, bool withTimetable)
    {
        const schoolgen::LoadOutcome read = schoolgen::LoadSchoolFiles(basePath);
        // A fatal failure here ends only this helper, not the test that called it. The checks
        // below it are skipped because a failed read has nothing to check.
        ASSERT_TRUE(read.ok) << read.error.toStdString();
        EXPECT_EQ(read.timetableRead, withTimetable);
        EXPECT_TRUE(read.warnings.isEmpty()) << read.warnings.join(QLatin1Char('\n')).toStdString();
        // The prompts gather over the whole test, so a box left from an earlier step would also
        // fail here.
        EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join(QLatin1Char('\n')).toStdString();
    }

    void expectSameFiles(const QString& a, const QString& b, const QStringList& suffixes)
    {
        for (const QString& suffix : suffixes) {
            const QByteArray first = bytesOf(a + suffix);
            // Two missing files would compare equal, so the first must have content. With that
            // settled, a missing second file shows up as a difference in the next check.
            EXPECT_FALSE(first.isEmpty()) << (a + suffix).toStdString();
            EXPECT_EQ(first, bytesOf(b + suffix)) << suffix.toStdString() << " differs";
        }
    }

    // What a school must hold, checked on the model as the readers filled it.
    void expectBelievableSchool(const SchoolParams& s)
    {
        const int classes = gTotalClassCount;
        EXPECT_EQ(gClassesWithDataCount, classes) << "every class's lessons fill its week exactly";
        EXPECT_EQ(gTeacherCount, schoolgen::TeacherCountFor(s));
        EXPECT_EQ(gPeriodsPerDay, s.periodsPerDay());
        EXPECT_EQ(gDaysPerWeek, s.days);

        // Teacher codes start at 1, so both vectors have one slot more than there are teachers and
        // slot 0 stays unused.
        std::vector<std::set<int>> courses(static_cast<std::size_t>(gTeacherCount) + 1);
        std::vector<int> load(static_cast<std::size_t>(gTeacherCount) + 1, 0);
        std::set<int> heads;
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int l = 1; l <= gClassesPerGrade[g]; ++l) {
                const int head = gHeadTeacher(g, l);
                // insert() reports false in second when the code is already in the set, which is
                // how a teacher who heads two classes is found across all the grades.
                EXPECT_TRUE(heads.insert(head).second) << "a teacher heads two classes";
                bool headTeaches = false;
                for (int n = 1; n <= gClassCourseCount(g, l); ++n) {
                    // In a course row, field 1 is the course, field 2 the teacher and field 3 the
                    // weekly lessons. A row whose teacher is 0 has nobody assigned and must be
                    // skipped, or its lessons would be added up under slot 0.
                    const int t = gClassCourseData(n, 2, g, l);
                    if (t == 0)
                        continue;
                    courses[static_cast<std::size_t>(t)].insert(gClassCourseData(n, 1, g, l));
                    load[static_cast<std::size_t>(t)] += gClassCourseData(n, 3, g, l);
                    headTeaches = headTeaches || t == head;
                }
                EXPECT_GT(head, 0);
                EXPECT_TRUE(headTeaches) << "the head teacher teaches the class";
            }
        for (int t = 1; t <= gTeacherCount; ++t) {
            const std::size_t k = static_cast<std::size_t>(t);
            // The set holds distinct courses, so a teacher with one course in three classes counts
            // as 1 here, while load adds up the lessons of all three.
            EXPECT_GE(courses[k].size(), 1u) << "teacher " << t << " has no lessons";
            EXPECT_LE(courses[k].size(), 2u) << "teacher " << t << " teaches more than two courses";
            // The weekly ceiling is the smaller of 24 and the daily limit times the days. With
            // five days, a daily limit of 4 gives 20, while a limit of 5 would give 25 and is held
            // to 24.
            EXPECT_LE(load[k], std::min(24, gTeacherDailyLessonLimit * gDaysPerWeek)) << "teacher " << t;
        }

        // Evening periods do not count towards a room's week: six days of 4+4+2 give 48 cells, not
        // 60.
        const int cells = (gMorningPeriods + gAfternoonPeriods) * gDaysPerWeek;
        for (int r = 1; r <= gRoomCount; ++r)
            EXPECT_LE(gRoomLessonCount[r], cells) << "room " << r << " is booked beyond its week";

        // Fatal on purpose, because the lines below read entry 1.
        ASSERT_EQ(gUnifiedLessonCount, 1);
        EXPECT_EQ(gUnifiedLessons(1, 1), QStringLiteral("5"));
        EXPECT_EQ(gUnifiedLessons(5, 1), QStringLiteral("班主任"));
        // Field 4 holds the course code as text. It is turned into a number to look up the name,
        // which is trimmed so that padding does not matter.
        EXPECT_EQ(
            platform::Trim(gCourseNames[platform::ValInt(gUnifiedLessons(4, 1))]), QStringLiteral("班会"));
        EXPECT_GE(gTeacherBlockCount, 1);
        // The two table entries are added, so a rule in either row is enough.
        EXPECT_GE(platform::ValInt(gCourseRuleTable(1, 0)) + platform::ValInt(gCourseRuleTable(8, 0)), 1);
    }
};

} // namespace

// Each set of params makes up to three copies of a school: "a" comes from the generator, "b" from
// reading a and writing it, "c" from reading b with its timetable and writing that. Equal bytes at
// each step show that neither reading nor writing loses or changes anything.
TEST_F(SchoolGeneratorTest, SchoolsReadWithoutQuestionsHoldASchoolAndSurviveReadAndWrite)
{
    const SchoolParams paramSets[] = {
        params(4, 3, 1), // the smallest junior school: second courses, few teachers
        params(4, 3, 2, 18), params(2, 6, 1), // junior and senior grades in one school
        params(3, 3, 2, 0, 6, 4, 4, 2), // six days, evening self-study
        params(7, 2, 2, 0, 5, 4, 2), // primary grades 1 and 2, a short afternoon
        params(9, 0, 1, 0, 5, 4, 3), // every grade of a twelve-year school, one class each
        params(4, 3, 3, 0, 5, 2, 2, 1), // a week too small for the curriculum: lessons are cut
    };
    int round = 0;
    for (const SchoolParams& s : paramSets) {
        SCOPED_TRACE(describe(s));
        // Each round gets folders of its own, 1a, 1b and 1c for the first, so no files of an
        // earlier school can be compared by mistake.
        const QString folder = QString::number(++round);
        const QString made = base(folder + QStringLiteral("a"));
        QString error;
        ASSERT_TRUE(schoolgen::GenerateSchool(s, made, &error)) << error.toStdString();
        EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join(QLatin1Char('\n')).toStdString();

        loadCleanly(made, false);
        expectBelievableSchool(s);
        const QString again = base(folder + QStringLiteral("b"));
        ASSERT_TRUE(schoolgen::SaveSchoolFiles(again, false, &error)) << error.toStdString();
        expectSameFiles(made, again, kSuffixes);

        // With a timetable in every cell, the timetable file takes the same way.
        schoolgen::FillTimetableInRowOrder();
        // This saver takes no path and writes beside the school saved last, which is b. The next
        // read therefore finds b with its timetable.
        ASSERT_TRUE(SaveTimetableFile().ok());
        loadCleanly(again, true);
        EXPECT_EQ(gScheduledClassCount, gTotalClassCount);
        const QString third = base(folder + QStringLiteral("c"));
        ASSERT_TRUE(schoolgen::SaveSchoolFiles(third, true, &error)) << error.toStdString();
        expectSameFiles(again, third, kSuffixes + QStringList { QStringLiteral("_Kb.txt") });
    }
}

TEST_F(SchoolGeneratorTest, TheSeedDecidesTheSchool)
{
    // The same seed must give the same bytes in two folders. For another seed only the teacher
    // names are compared, since one differing file is enough to show that the seed matters.
    SchoolParams s = params(4, 3, 2);
    s.seed = 41;
    ASSERT_TRUE(schoolgen::GenerateSchool(s, base(QStringLiteral("a"))));
    ASSERT_TRUE(schoolgen::GenerateSchool(s, base(QStringLiteral("b"))));
    expectSameFiles(base(QStringLiteral("a")), base(QStringLiteral("b")), kSuffixes);
    s.seed = 42;
    ASSERT_TRUE(schoolgen::GenerateSchool(s, base(QStringLiteral("c"))));
    EXPECT_NE(bytesOf(base(QStringLiteral("a")) + QStringLiteral("_Rm.txt")),
        bytesOf(base(QStringLiteral("c")) + QStringLiteral("_Rm.txt")));
}

TEST_F(SchoolGeneratorTest, RefusesSchoolsItCannotMakeAndWritesNothing)
{
    // The limits are met closely: 12+6+3 periods make 21, one above 20, and 2+1 periods over five
    // days leave 15 daytime cells. In the last row 31 teachers do cover the 30 classes, so it is
    // refused for another reason than the row with 5 teachers for 6 classes.
    const struct {
        SchoolParams params;
        const char* says;
    } cases[] = {
        { params(5, 0, 2), "学校类型5不能生成" },
        { params(4, 4, 2), "年级数4不在1和3之间" },
        { params(4, 3, 0), "班级数0不在1和92之间" },
        { params(4, 3, 2, 0, 8), "每周天数8不在1和7之间" },
        { params(4, 3, 2, 0, 5, 0, 4), "上午至少1节" },
        { params(4, 3, 2, 0, 5, 12, 6, 3), "全天最多20节" },
        { params(4, 3, 2, 0, 5, 2, 1, 5), "每周上午和下午只有15节" },
        { params(4, 3, 2, 5), "教师人数5少于班级数6" },
        { params(4, 3, 2, 500), "教师人数500太多" },
        { params(4, 3, 10, 31), "教师人数31太少" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.params));
        // All cases share one folder. That works only as long as every refusal leaves it empty,
        // which the check below confirms each time.
        const QString at = base(QStringLiteral("refused"));
        QString error;
        EXPECT_FALSE(schoolgen::GenerateSchool(c.params, at, &error));
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.says))) << error.toStdString();
        EXPECT_FALSE(QFile::exists(at + QStringLiteral("_Rm.txt")));
        EXPECT_EQ(gTeacherCount, 0) << "the model is left empty";
    }
}

TEST_F(SchoolGeneratorTest, ReadingTellsWhatIsMissingOrUnfinished)
{
    const QString school = base(QStringLiteral("a"));
    // Generating leaves the school in the model and its paths on these files, so the test can
    // change a number in memory and save it without a read in between.
    ASSERT_TRUE(schoolgen::GenerateSchool(params(4, 3, 1), school));
    // 初二１班 loses a lesson of its first course: its week is no longer full.
    --gClassCourseData(1, 3, 8, 1);
    ASSERT_TRUE(SaveClassDataFile());
    const schoolgen::LoadOutcome read = schoolgen::LoadSchoolFiles(school);
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    // An unfinished class is only a warning and the read still succeeds. A missing file, tried
    // next, makes the read fail.
    EXPECT_EQ(read.warnings, QStringList { QStringLiteral("这些班级的排课数据没有完成：初二１班") });

    ASSERT_TRUE(QFile::remove(school + QStringLiteral("_Qxsz.txt")));
    const schoolgen::LoadOutcome missing = schoolgen::LoadSchoolFiles(school);
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.error.contains(QStringLiteral("_Qxsz.txt"))) << missing.error.toStdString();
}

TEST_F(SchoolGeneratorTest, PeriodsOfTheDay)
{
    // A single number is split over the day: 7 becomes 4+3 and 10 becomes 5+4+1. With plus signs
    // the parts are taken in order and a missing evening is 0. Four parts, a part that is no
    // number and a negative number are refused.
    const struct {
        const char* text;
        bool ok;
        int morning, afternoon, evening;
    } cases[] = {
        { "8", true, 4, 4, 0 },
        { "7", true, 4, 3, 0 },
        { "10", true, 5, 4, 1 },
        { "4+4", true, 4, 4, 0 },
        { "4+3+2", true, 4, 3, 2 },
        { "4+x", false, 0, 0, 0 },
        { "1+1+1+1", false, 0, 0, 0 },
        { "-3", false, 0, 0, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SchoolParams s;
        ASSERT_EQ(schoolgen::ParsePeriods(QString::fromUtf8(c.text), s), c.ok);
        if (!c.ok)
            continue;
        EXPECT_EQ(s.morningPeriods, c.morning);
        EXPECT_EQ(s.afternoonPeriods, c.afternoon);
        EXPECT_EQ(s.eveningPeriods, c.evening);
    }
}

// The demonstration school is the generator's own: made again from its params it gives the files that are
// kept, and they read without a question and write back unchanged.
TEST_F(SchoolGeneratorTest, DemonstrationSchool)
{
    // The macro must be a string literal, because it is joined to "/demo" at compile time.
    const QString demo = QStringLiteral(KELVORA_DEMO_DIR "/demo");
    SchoolParams s = params(4, 3, 6, 45);
    s.seed = 2025;
    ASSERT_TRUE(schoolgen::GenerateSchool(s, base(QStringLiteral("made"))));
    expectSameFiles(demo, base(QStringLiteral("made")), kSuffixes);

    // The kept school may or may not have a timetable. The generator makes none, so the comparison
    // above leaves it out, and only the read and write below include it when it is there.
    const bool scheduled = QFile::exists(demo + QStringLiteral("_Kb.txt"));
    loadCleanly(demo, scheduled);
    QString error;
    ASSERT_TRUE(schoolgen::SaveSchoolFiles(base(QStringLiteral("out")), scheduled, &error))
        << error.toStdString();
    expectSameFiles(demo, base(QStringLiteral("out")),
        scheduled ? kSuffixes + QStringList { QStringLiteral("_Kb.txt") } : kSuffixes);
}
