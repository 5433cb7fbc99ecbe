// The class-data workbook import, the teacher list import and the conditions window's paste readers on
// every input kept for their fuzz targets (fuzz/corpus and fuzz/regressions, "classworkbook",
// "teachersheet" and "paste"): each is read or refused with a bounded number of dialogs, and nothing the
// readers give exceeds the model's tables.
#include "DemoSchool.h"

#include "core/FuzzInputFiles.h"
#include "core/Model.h"
#include "platform/Errors.h"
#include "platform/Gbk.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "setup/ConditionsPaste.h"
#include "setup/TeacherList.h"
#include "setup/classdata/ClassDataImport.h"

using namespace Module1;

namespace {

class ImportFuzzInputsTest : public setuptest::DemoSchoolTest {
protected:
    // Runs read on every input of the target from the school as loaded, under the fuzz targets' dialogs.
    void replay(const QString& target, const std::function<void(const QString&)>& read)
    {
        loadDemo(false);
        // The loaded school is kept as a copy and put back before each input. A reader may change
        // the model, and without this the result for one input would depend on those before it.
        const ModelValues start = gModel;
        for (const QString& input : testkit::fuzzInputs(target)) {
            SCOPED_TRACE(input.toStdString());
            gModel = start;
            auto d = std::make_unique<testkit::FuzzScriptDialogs>();
            // The pointer is taken before the move hands the object over to the platform layer. It
            // stays usable after the read because the next dialogs are installed only in the next
            // round.
            const testkit::FuzzScriptDialogs* script = d.get();
            platform::installDialogs(std::move(d));
            read(input);
            EXPECT_LE(script->prompts, testkit::FuzzScriptDialogs::kMaxPrompts);
        }
    }
};

TEST_F(ImportFuzzInputsTest, ClassWorkbooks)
{
    QTemporaryDir dir;
    replay(QStringLiteral("classworkbook"), [&dir](const QString& input) {
        QString error;
        // The reader either gives a book or refuses with a reason; a refusal without an error text
        // fails the test.
        const auto book = platform::readXlsx(testkit::workbookFile(input, dir), &error);
        if (!book) {
            EXPECT_FALSE(error.isEmpty());
            return;
        }
        QString chosen;
        // Lists all classes of the school as one run of grade and class codes, each two wide, so
        // the choice leaves no class of the workbook out.
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                chosen += platform::Code(g, 2) + platform::Code(c, 2);
        try {
            const setup::ClassImport read = setup::ReadClassWorkbook(*book, chosen);
            for (const setup::ImportedClass& c : read.classes)
                for (const setup::ImportedRow& r : c.rows) {
                    // An imported row must hold at least one period and at most 999, so a row with
                    // 0 periods has to be dropped by the reader.
                    EXPECT_GT(r.periods, 0);
                    EXPECT_LE(r.periods, 999);
                    EXPECT_GE(r.makeUp, 0);
                }
        } catch (const platform::RuntimeError&) {
            // The window reports a workbook it cannot read and changes nothing.
        }
    });
}

TEST_F(ImportFuzzInputsTest, TeacherSheets)
{
    QTemporaryDir dir;
    // Counts the sheets that were accepted. If all inputs were refused, the checks inside the
    // branch would never run and the test would pass without having tested them.
    int taken = 0;
    replay(QStringLiteral("teachersheet"), [&dir, &taken](const QString& input) {
        QString error;
        const auto book = platform::readXlsx(testkit::workbookFile(input, dir), &error);
        if (!book) {
            EXPECT_FALSE(error.isEmpty());
            return;
        }
        // ReadTeacherSheet takes its input from this global and not from an argument. It is
        // released at the end of the round, before the book goes out of scope.
        gExcelSheet = book->sheetRef(1);
        setup::TeacherRows rows;
        if (setup::ReadTeacherSheet(rows)) {
            ++taken;
            EXPECT_GE(rows.size(), 1u);
            EXPECT_LE(rows.size(), 998u);
            for (const setup::TeacherRow& r : rows) {
                // The abbreviations must have exactly 1 and 2 characters, whatever length the
                // cells had.
                EXPECT_EQ(r.abbr1.size(), 1);
                EXPECT_EQ(r.abbr2.size(), 2);
                EXPECT_TRUE(platform::gbk::canEncode(r.name + r.abbr1 + r.abbr2)) << r.name.toStdString();
            }
        }
        gExcelSheet.reset();
    });
    EXPECT_GE(taken, 1) << "the exported lists read back";
}

TEST_F(ImportFuzzInputsTest, PastedTexts)
{
    replay(QStringLiteral("paste"), [](const QString& input) {
        QFile f(input);
        // A failed assertion leaves only this lambda, so the remaining inputs are still read.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList items = setup::pastedItems(QString::fromUtf8(f.readAll()));
        // The results are thrown away: here it matters only that the readers return and keep to
        // the limit on dialogs.
        for (const int mode : { 1, 2 })
            (void)setup::readPastedClassNames(items, gTotalClassCount, mode);
        (void)setup::readPastedHeadTeachers(items, gTotalClassCount);
        const setup::NamePasteResult courses = setup::readPastedCourseNames(items, gCourseCount);
        if (courses.refusal.isEmpty()) {
            // The courses already in the model count towards the 1000, whereas the limit of 999
            // rooms below is held against the pasted names alone.
            EXPECT_LE(gCourseCount + courses.names.size(), 1000);
        }
        for (const QString& name : courses.names)
            EXPECT_FALSE(name.contains(QStringLiteral("ｉｎｆ")));
        const setup::NamePasteResult rooms = setup::readPastedRoomNames(items);
        if (rooms.refusal.isEmpty()) {
            EXPECT_LE(rooms.names.size(), 999);
        }
    });
}

} // namespace
