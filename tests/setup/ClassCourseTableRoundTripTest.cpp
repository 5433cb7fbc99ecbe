// The class course table of the print-and-export window read back by the class-data import: the exchange
// layout of every class of the demonstration school gives back each class's courses, teachers, weekly and
// make-up periods, also with teacher codes, a course named with a blank inside and joint teaching.
#include "DemoSchool.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "output/reports/ClassCourseTable.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/XlsxWriter.h"
#include "setup/classdata/ClassDataImport.h"
#include "support/RecordingPrintWindow.h"

#include <algorithm>
#include <functional>

using namespace Module1;
using namespace setup;
using platform::TrimRight;

namespace {

class ClassCourseTableRoundTripTest : public setuptest::DemoSchoolTest {
protected:
    void SetUp() override
    {
        DemoSchoolTest::SetUp();
        loadDemo(false);
        gPrintTeacherNameWidth = gTeacherNameWidth;
        gPrintClassNameWidth = gClassNameWidth;
        gOutputToExcel = 1;
        gSchoolYearStartDate = QStringLiteral("2026/09/01");
        s.Xiangmu = static_cast<int>(output::PrintItem::ClassCourses);
        s.OptDyfs = 1;
        s.ChkBwzfbfjs.value = 1;
    }

    static QString allClasses()
    {
        QString codes;
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                codes += NumberZeroPadded(2, g) + NumberZeroPadded(2, c);
        return codes;
    }

    static std::vector<ImportedRow> storedRows(int g, int c)
    {
        std::vector<ImportedRow> rows;
        for (int n = 1; n <= gClassCourseCount(g, c); ++n)
            if (gClassCourseData(n, 1, g, c) > 0 && gClassCourseData(n, 3, g, c) > 0)
                rows.push_back({ gClassCourseData(n, 1, g, c), gClassCourseData(n, 2, g, c),
                    gClassCourseData(n, 3, g, c), gMakeUpSeparate == 1 ? gClassCourseData(n, 4, g, c) : 0 });
        std::sort(rows.begin(), rows.end(),
            [](const ImportedRow& a, const ImportedRow& b) { return a.course < b.course; });
        return rows;
    }

    // Exports with yes to both questions and no to the unified-lesson question, saves and reads the file
    // back as the user's spreadsheet program leaves it, and imports it for every class.
    ClassImport exportAndImport()
    {
        dialogs->answerYes();
        dialogs->answerYes();
        if (gUnifiedLessonCount > 0)
            dialogs->answerNo();
        output::Ckbjkc(output::programTableSource(), s, v, window);
        EXPECT_TRUE(dialogs->allAnswersUsed());
        EXPECT_TRUE(gExcelWorkbook);
        if (!gExcelWorkbook)
            return {};
        const QString file = path(QStringLiteral("classes%1.xlsx").arg(++exports));
        EXPECT_TRUE(platform::saveXlsx(*gExcelWorkbook, file, false).ok);
        const auto book = platform::readXlsx(file);
        EXPECT_TRUE(book);
        dialogs->prompts.clear();
        return book ? ReadClassWorkbook(*book, allClasses()) : ClassImport {};
    }

    // Every class as stored; a jointly taught course of the first class comes back with its periods and
    // without a teacher (its cell names both teachers, "张＆李", which is no one teacher).
    void expectEveryClassAsStored(const ClassImport& result, int jointCourse = 0)
    {
        ASSERT_TRUE(result.complete) << dialogs->texts().join('\n').toStdString();
        int i = 0;
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c, ++i) {
                SCOPED_TRACE(QStringLiteral("%1 %2").arg(g).arg(c).toStdString());
                ASSERT_LT(i, static_cast<int>(result.classes.size()));
                std::vector<ImportedRow> read = result.classes[static_cast<std::size_t>(i)].rows;
                std::sort(read.begin(), read.end(),
                    [](const ImportedRow& a, const ImportedRow& b) { return a.course < b.course; });
                std::vector<ImportedRow> stored = storedRows(g, c);
                if (g == gFirstGrade && c == 1)
                    for (ImportedRow& row : stored)
                        if (row.course == jointCourse)
                            row.teacher = 0;
                EXPECT_EQ(read, stored);
            }
        EXPECT_EQ(static_cast<int>(result.classes.size()), i);
    }

    int exports = 0;
    output::PrintWindowState s;
    output::PrintViewState v;
    testkit::RecordingPrintWindow window { s, v };
};

TEST_F(ClassCourseTableRoundTripTest, EveryClassReadsBackAsStored)
{
    expectEveryClassAsStored(exportAndImport());
    // The first answer set the exchange options through the window.
    EXPECT_TRUE(window.calls.contains(QStringLiteral("ChkBwzfbfjs on")));
    EXPECT_TRUE(window.calls.contains(QStringLiteral("ChkBhjm on")));
    EXPECT_EQ(s.Pl, 1);
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(ClassCourseTableRoundTripTest, CodesMakeUpBlankInNamesAndJointTeaching)
{
    // Make-up periods apart, teacher codes before the names, a course named with a blank inside, the
    // first course of the first class taught jointly and the one-character names: each added to the ones
    // before. With codes the jointly taught course reads back with its teacher, by the code in front of
    // the two names (or of the full-width 2 that stands for them under the one-character names).
    const int course = gClassCourseData(1, 1, gFirstGrade, 1);
    const auto makeUp = [] {
        gMakeUpSeparate = 1;
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                if (gClassCourseData(1, 3, g, c) > 1)
                    gClassCourseData(1, 4, g, c) = 1;
    };
    const auto codes = [this] {
        v.mAppendHeadOrCode = 1;
        s.ChkFjsjshidm.value = 1;
    };
    const auto blankInName = [course] {
        const QString name = TrimRight(gCourseNames[course]);
        if (name.size() == 2)
            gCourseNames[course] = name.left(1) + QStringLiteral("　") + name.right(1);
    };
    const auto joint = [course] {
        gJointTeachingCount = 1;
        gJointTeaching.redim({ { 1, 4 }, { 1, 1 } });
        gJointTeaching(1, 1) = gFirstGrade;
        gJointTeaching(2, 1) = 1;
        gJointTeaching(3, 1) = course;
        gJointTeaching(4, 1) = gClassCourseData(1, 2, gFirstGrade, 1) == 1 ? 2 : 1;
    };
    const auto oneCharacterNames = [this] {
        v.mTeacherNameStyle = 1;
        s.OptJsm = 1;
        gPrintTeacherNameWidth = 1;
    };
    ASSERT_GT(gClassCourseData(1, 2, gFirstGrade, 1), 0) << "the joint course needs a teacher of its own";
    const std::pair<const char*, std::function<void()>> changes[]
        = { { "joint", joint }, { "make-up", makeUp }, { "codes", codes }, { "blank in a name", blankInName },
              { "one-character names", oneCharacterNames } };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        // Without codes the joint course's cell names two teachers, which is no one teacher.
        expectEveryClassAsStored(exportAndImport(), v.mAppendHeadOrCode == 1 ? 0 : course);
    }
}

} // namespace
