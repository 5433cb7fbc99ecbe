// The grade student table and the filled score workbook on every input kept for their fuzz targets
// (fuzz/corpus and fuzz/regressions, gradetable and scoreworkbook): each is placed (or recomputed) and
// saved, or computed and written, or refused with a message, as the targets do it, in the mode the
// target takes from the input's size.
#include "core/FuzzInputFiles.h"
#include "core/Model.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/XlsxWriter.h"
#include "students/Placement.h"
#include "students/PlacementResult.h"
#include "students/ScoreComputation.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QFileInfo>

class StudentsFuzzInputsTest : public testkit::ModelTest {
protected:
    // The input as the targets take it, in the temporary folder, so that a result is saved there.
    QString copied(const QString& input, const QString& name)
    {
        const QString file = path(name);
        QFile::remove(file);
        EXPECT_TRUE(QFile::copy(testkit::workbookFile(input, dir), file));
        return file;
    }
    QTemporaryDir dir;
    // Counts the messages, so that a refusal can be told from a silent one.
    const testkit::FuzzScriptDialogs* scriptDialogs()
    {
        auto scripted = std::make_unique<testkit::FuzzScriptDialogs>();
        const testkit::FuzzScriptDialogs* d = scripted.get();
        platform::installDialogs(std::move(scripted));
        return d;
    }
};

TEST_F(StudentsFuzzInputsTest, GradeTablesArePlacedOrRefused)
{
    for (const QString& input : testkit::fuzzInputs(QStringLiteral("gradetable"))) {
        // The mode and the tolerance the target takes from the input's size.
        const auto size = QFileInfo(input).size();
        const int mode = int(size % 5);
        SCOPED_TRACE(input.toStdString() + " mode " + std::to_string(mode));
        Module1::ResetModel();
        const testkit::FuzzScriptDialogs* dialogs = scriptDialogs();
        std::optional<students::OpenedGradeTable> table
            = students::openGradeTable(copied(input, QStringLiteral("年级学生表.xlsx")));
        if (!table) {
            EXPECT_GT(dialogs->prompts, 0);
            continue;
        }
        students::PlacementValues values;
        values.mPlacementMode = mode;
        values.mToleranceLevel = int(size / 5 % 3);
        platform::RandomGenerator random(7);
        students::Placement placement(values, random);
        students::KeyClassRequest key;
        if (mode == students::KeyClassMode) {
            key.keyClassCount = 1;
            key.boxNumber = 10;
            key.boxText = QStringLiteral("10");
            values.mKeyClassCount = 1;
            values.mClassCounts[1][0] = 10;
        }
        QString saved;
        bool refused = false;
        if (table->classCount == 0) {
            saved = students::recomputeResult(placement, *table);
            refused = saved.isEmpty();
        } else if (key.keyClassCount < table->classCount && students::checkGradeTable(*table)) {
            values.mClassCount = table->classCount;
            refused = !placement.takeUsableRows(
                table->book->sheet(1), table->studentCount, table->classCount, false);
            values.mGradeCounts[0] = int(placement.rows.size());
            if (!refused && mode != students::RandomMode && mode != students::ScoreMode)
                placement.countGenders();
            refused = refused || !placement.computeTargets(key) || !placement.placeStudents();
            if (!refused) {
                saved = students::finishPlacement(placement, *table);
                EXPECT_FALSE(saved.isEmpty());
            }
        } else {
            refused = true;
        }
        if (refused) {
            EXPECT_GT(dialogs->prompts, 0);
        }
        if (!saved.isEmpty())
            QFile::remove(saved);
    }
}

TEST_F(StudentsFuzzInputsTest, ScoreWorkbooksAreComputedOrRefused)
{
    for (const QString& input : testkit::fuzzInputs(QStringLiteral("scoreworkbook"))) {
        SCOPED_TRACE(input.toStdString());
        QString error;
        const std::shared_ptr<platform::Workbook> opened
            = platform::readXlsx(testkit::workbookFile(input, dir), &error);
        if (!opened) {
            EXPECT_FALSE(error.isEmpty());
            continue;
        }
        std::optional<students::FilledScoreWorkbook> filled
            = students::readFilledScoreWorkbook(*opened, &error);
        if (!filled) {
            EXPECT_FALSE(error.isEmpty());
            continue;
        }
        // The zero-score mode the target takes from the input's size.
        static const int modes[] = { 1, 0, 3 };
        const int mode = modes[QFileInfo(input).size() % 3];
        students::markRowsLeftOut(*filled, mode);
        platform::Workbook result;
        students::writeComputedScoreWorkbook(result, *filled, mode);
        EXPECT_TRUE(platform::saveXlsx(result, path(QStringLiteral("成绩统计表.xlsx"))).ok);
    }
}
