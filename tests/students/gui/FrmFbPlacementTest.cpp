// Step 3 of the student placement window on simulated tables written by step 2's generator: every mode
// places the students and saves a result workbook beside the table, which opened again is recomputed.
#include "../StudentsTest.h"

#include "core/Model.h"
#include "platform/Workbook.h"
#include "platform/XlsxWriter.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "students/GradeTable.h"
#include "students/gui/FrmFb.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

using namespace Module1;
using platform::CellValue;

namespace {

// Drives step 3 through the real button, with the question and the file dialog answered from the
// queues. The tests then compare the window, the class sheets and the grade sheet of the saved
// result with one another.
class FrmFbPlacementTest : public studentstest::StudentsTest {
protected:
    // Unloads first so that each call starts with a fresh window; a reference from an earlier call
    // must not be used after this one.
    FrmFb& open()
    {
        unloadAllWindows();
        return platform::Forms::show<FrmFb>();
    }

    // A simulated table of 600 students in 12 classes, made by the window's own generator.
    QString simulatedTable()
    {
        // The four answers are, in order, the lowest score, the highest score, the number of
        // classes and the number of students.
        FrmFb& w = open();
        for (const char* a : { "300", "600", "12", "600" })
            dialogs->answerInput(QString::fromUtf8(a));
        w.CmdCsmnb->click();
        EXPECT_EQ(openedFiles.size(), 1);
        // value(0) yields an empty name when nothing was opened, so a failed generation does not
        // index an empty list.
        const QString file = openedFiles.value(0);
        // Cleared so that the caller sees just the files and prompts of its own steps.
        openedFiles.clear();
        dialogs->prompts.clear();
        return file;
    }

    // Presses step 3 on the file; returns the result workbook that was opened, or none.
    std::shared_ptr<platform::Workbook> place(FrmFb& w, const QString& file)
    {
        // Yes goes to the question step 3 asks before its file dialog. Both answers must be queued
        // before the click, because the click runs the whole step before it returns.
        dialogs->answerYes();
        openFileAnswers.push_back(file);
        // Without this, first() below could return the file of an earlier run.
        openedFiles.clear();
        w.CmdDknjxsb->click();
        EXPECT_TRUE(dialogs->allAnswersUsed());
        EXPECT_TRUE(openFileAnswers.empty());
        if (openedFiles.isEmpty())
            return nullptr;
        // The name comes from the grade written in the table, not from the name of the chosen
        // file, so this helper suits tables of the simulated grade and results that lie in the
        // temporary folder.
        EXPECT_TRUE(openedFiles.first().startsWith(tempDir.path() + QStringLiteral("/模拟年级学生表_")));
        return readBack(openedFiles.first());
    }

    // Raw bytes, so that even a rewrite with the same cell contents would show up as a change to
    // the user's file.
    static QByteArray bytesOf(const QString& file)
    {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
};

TEST_F(FrmFbPlacementTest, EveryModePlacesTheSimulatedGradeAndSavesTheResultBesideIt)
{
    const QString table = simulatedTable();
    const QByteArray before = bytesOf(table);
    // All five modes run on the same table, each in a fresh window, since a finished placement
    // leaves the mode frame disabled.
    for (int mode = 0; mode <= 4; ++mode) {
        FrmFb& w = open();
        w.OptFbfs[mode]->setChecked(true);
        // Mode 4 does not start without a number of key classes and a size for them: here two
        // classes of 50.
        if (mode == 4) {
            w.TxtZdbs->setText(QStringLiteral("2"));
            w.TxtDrsdfs->setText(QStringLiteral("50"));
        }
        const auto book = place(w, table);
        ASSERT_TRUE(book) << mode << dialogs->texts().join('\n').toStdString();
        EXPECT_FALSE(w.FraFbfs->isEnabled());
        EXPECT_EQ(w.TxtFbnjm->text(), QStringLiteral("模拟"));
        EXPECT_EQ(w.TxtNjbs->text(), QStringLiteral("12"));
        // One heading row and twelve class rows, so class k stands in row k.
        EXPECT_EQ(w.MSFGBjxss->rows(), 13);
        EXPECT_EQ(w.MSFGBjxss->textMatrix(12, 0), QStringLiteral("12"));
        // 600 students over 12 classes make 50 in class 1. In mode 4 the test looks at column 3
        // instead, which is the key class mark there.
        if (mode != 4) {
            EXPECT_EQ(w.MSFGBjxss->textMatrix(1, 1), QStringLiteral("50")) << mode;
        } else {
            EXPECT_EQ(w.MSFGBjxss->textMatrix(1, 3), QStringLiteral("是"));
        }
        // Modes 1, 3 and 4 deal with gender, so these fill the boys' and girls' totals; modes 0
        // and 2 do not promise them.
        if (mode == 1 || mode >= 3) {
            const int boys = w.LblNjxss[0]->text().toInt();
            EXPECT_EQ(boys + w.LblNjxss[1]->text().toInt(), 600) << mode;
            EXPECT_GT(boys, 200);
        }
        // Sheets are counted from 1: classes 1 to 12, then the grade sheet as number 13.
        ASSERT_EQ(book->sheetCount(), 13);
        EXPECT_EQ(book->sheet(1).name(), QStringLiteral("1班"));
        EXPECT_EQ(book->sheet(12).name(), QStringLiteral("12班"));
        const platform::Worksheet& grade = book->sheet(13);
        EXPECT_EQ(grade.name(), QStringLiteral("年级"));
        EXPECT_EQ(grade.columnWidth(14), 0);
        // The grade sheet's summary has class k in row k + 4 and the total in the row after the
        // last class: 12 + 5 = 17.
        EXPECT_EQ(grade.value(17, 10), CellValue::ofNumber(600));
        int students = 0;
        for (int k = 1; k <= 12; ++k) {
            const platform::Worksheet& s = book->sheet(k);
            // Cell (3, 1) holds the class's headcount and students start in row 5. With 50
            // students, rows 5 to 54 have a name and row 55 is empty, so the headcount is checked
            // against the rows really written.
            const int count = int(s.value(3, 1).number);
            students += count;
            EXPECT_EQ(grade.value(k + 4, 10), CellValue::ofNumber(count));
            // Every student of a class sheet carries that class on the grade sheet.
            for (int r = 5; r < 5 + count; ++r)
                EXPECT_FALSE(s.isEmpty(r, 3));
            EXPECT_TRUE(s.isEmpty(5 + count, 3));
            // The class's average as the grade sheet shows it at the low requirement: a whole number,
            // in the grade sheet's number format.
            if (mode >= 2) {
                // The grade sheet stores the unrounded average while the class sheet stores it
                // rounded half up: 449.5 becomes 450 and 449.4 becomes 449.
                EXPECT_EQ(s.value(3, 5).number, std::floor(grade.value(k + 4, 13).number + 0.5))
                    << mode << " " << k;
                EXPECT_EQ(s.format(3, 5).numberFormat, grade.format(k + 4, 13).numberFormat);
                EXPECT_EQ(s.format(3, 5).numberFormat, QStringLiteral("0_ "));
            }
            // Boys and girls as the grade sheet counts them.
            if (mode == 1 || mode >= 3) {
                EXPECT_EQ(s.value(3, 3), grade.value(k + 4, 11)) << mode << " " << k;
                EXPECT_EQ(s.value(3, 4), grade.value(k + 4, 12)) << mode << " " << k;
            }
        }
        EXPECT_EQ(students, 600);
        // 600 students fill rows 5 to 604; a class number of at least 1 in column 2 means that
        // nobody was left without a class.
        for (int r = 5; r <= 604; ++r)
            ASSERT_GE(grade.value(r, 2).number, 1) << r;
        if (mode == 3) {
            // The start values lie outside the scores of 300 to 600, so the first class replaces
            // both.
            double hi = 0, lo = 10000;
            for (int k = 1; k <= 12; ++k) {
                hi = std::max(hi, grade.value(k + 4, 13).number);
                lo = std::min(lo, grade.value(k + 4, 13).number);
            }
            // Rounded averages may differ by one at most: 451 and 450 pass, 452 and 450 do not.
            EXPECT_LT(std::floor(hi + 0.5) - std::floor(lo + 0.5), 2);
            EXPECT_TRUE(dialogs->saw(QStringLiteral("　　已经完成分班。班级均分最高")));
            saveScreenshot(w, QStringLiteral("FrmFb_placed.png"));
        }
    }
    // After five placements the chosen table must still be byte for byte what the generator wrote.
    EXPECT_EQ(bytesOf(table), before);
}

TEST_F(FrmFbPlacementTest, AResultOpenedAgainIsRecomputedWithTheClassesMovedByHand)
{
    const QString table = simulatedTable();
    FrmFb& w = open();
    const auto result = place(w, table);
    ASSERT_TRUE(result);
    // Kept now because the next place() clears the list of opened files.
    const QString resultFile = openedFiles.first();
    // Move the first student of class 1 to class 2 and save the workbook as the user would.
    platform::Worksheet& grade = result->sheet(13);
    // Counts before the move, from the summary rows of class 1 (row 5) and class 2 (row 6).
    const int class1 = int(grade.value(5, 10).number);
    const int class2 = int(grade.value(6, 10).number);
    // The move means something only if the student in row 5 really belongs to class 1.
    ASSERT_EQ(grade.value(5, 2).number, 1);
    // This changes the class column alone. The saved counts are now out of date, so the expected
    // values can come only from a recount: from 50 and 50 to 49 and 51.
    grade.setNumber(5, 2, 2);
    const QString edited = path(QStringLiteral("edited.xlsx"));
    ASSERT_TRUE(platform::saveXlsx(*result, edited).ok);
    const QByteArray before = bytesOf(edited);

    FrmFb& again = open();
    const auto recomputed = place(again, edited);
    ASSERT_TRUE(recomputed);
    ASSERT_EQ(recomputed->sheetCount(), 13);
    const platform::Worksheet& g = recomputed->sheet(13);
    EXPECT_EQ(g.value(5, 10), CellValue::ofNumber(class1 - 1));
    EXPECT_EQ(g.value(6, 10), CellValue::ofNumber(class2 + 1));
    EXPECT_EQ(recomputed->sheet(1).value(3, 1), CellValue::ofNumber(class1 - 1));
    EXPECT_EQ(recomputed->sheet(2).value(3, 1), CellValue::ofNumber(class2 + 1));
    // The formula's range must shrink with the class: 49 students occupy rows 5 to 53, and 50 - 1
    // + 4 = 53.
    EXPECT_EQ(g.formula(5, 11), QStringLiteral("=COUNTIF(F5:F%1,\"男\")").arg(class1 - 1 + 4));
    EXPECT_EQ(bytesOf(edited), before);
    // Recomputing writes a new file and does not replace the earlier result.
    EXPECT_NE(openedFiles.first(), resultFile);
}

TEST_F(FrmFbPlacementTest, RowsItCannotPlaceAreNamedAndAskedAboutBeforeAnythingChanges)
{
    // A filled table of 20 students in 2 classes: row 7 "未知", row 12 "缺考", row 15 without a name.
    platform::Workbook table;
    platform::Worksheet& sheet = table.sheet(1);
    students::writeBlankTable(sheet, QStringLiteral("高一"), 2, 20);
    // Twenty students in rows 5 to 24, boys in even rows and girls in odd ones, with whole scores
    // from 415 to 472.
    for (int r = 5; r <= 24; ++r) {
        sheet.setText(r, students::kNameColumn, QStringLiteral("学生%1").arg(r));
        sheet.setText(r, students::kGenderColumn, r % 2 == 0 ? QStringLiteral("男") : QStringLiteral("女"));
        sheet.setNumber(r, students::kScoreColumn, 400 + 3 * r);
    }
    sheet.setText(7, students::kGenderColumn, QStringLiteral("未知"));
    sheet.setText(12, students::kScoreColumn, QStringLiteral("缺考"));
    sheet.setText(15, students::kNameColumn, QString());
    const QString file = path(QStringLiteral("高一年级学生表.xlsx"));
    ASSERT_TRUE(platform::saveXlsx(table, file).ok);
    const QByteArray before = bytesOf(file);
    // The rows are named in table order, each with its reason. The prompt goes on after this text,
    // so it is compared by its beginning.
    const QString question
        = QStringLiteral("　　年级学生表中有3行学生不能分班：\r\n第7行：性别“未知”\r\n第12行：成绩“缺考”"
                         "\r\n第15行：姓名为空\r\n");

    // 否: nothing placed, nothing saved, the window as it was.
    FrmFb& w = open();
    dialogs->prompts.clear();
    // place() does not fit here, because two questions come: the first yes starts the step, and
    // the second answer decides about the named rows.
    dialogs->answerYes();
    dialogs->answerNo();
    openFileAnswers.push_back(file);
    w.CmdDknjxsb->click();
    EXPECT_TRUE(dialogs->allAnswersUsed());
    ASSERT_EQ(dialogs->prompts.size(), 2U);
    EXPECT_TRUE(dialogs->prompts[1].text.startsWith(question)) << dialogs->prompts[1].text.toStdString();
    EXPECT_TRUE(openedFiles.isEmpty());
    EXPECT_TRUE(w.TxtNjbs->text().isEmpty());
    EXPECT_TRUE(w.FraFbfs->isEnabled());
    EXPECT_EQ(bytesOf(file), before);

    // 是: the other 17 are placed; the three stay below them without a class, and every sheet agrees.
    FrmFb& again = open();
    dialogs->prompts.clear();
    dialogs->answerYes();
    dialogs->answerYes();
    openFileAnswers.push_back(file);
    again.CmdDknjxsb->click();
    EXPECT_TRUE(dialogs->allAnswersUsed());
    ASSERT_EQ(openedFiles.size(), 1);
    const auto book = readBack(openedFiles.first());
    ASSERT_TRUE(book);
    EXPECT_EQ(again.TxtNjxss->text(), QStringLiteral("17"));
    ASSERT_EQ(book->sheetCount(), 3);
    const platform::Worksheet& grade = book->sheet(3);
    // With two classes the total stands in row 2 + 5 = 7, and it counts the placed students alone.
    EXPECT_EQ(grade.value(7, 10), CellValue::ofNumber(17));
    const QStringList leftOut = { QStringLiteral("学生7"), QStringLiteral("学生12"), QString() };
    // The 17 placed students take rows 5 to 21, so the three left out follow in rows 22 to 24, in
    // their old order. The last of them has no name.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(grade.text(22 + i, students::kNameColumn), leftOut.at(i)) << i;
        EXPECT_TRUE(grade.isEmpty(22 + i, students::kClassColumn)) << i;
    }
    // What the user typed is kept, not replaced by a number or a blank.
    EXPECT_EQ(grade.text(23, students::kScoreColumn), QStringLiteral("缺考"));
    int placed = 0;
    for (int k = 1; k <= 2; ++k) {
        const platform::Worksheet& s = book->sheet(k);
        const int count = int(s.value(3, 1).number);
        placed += count;
        EXPECT_EQ(grade.value(k + 4, 10), CellValue::ofNumber(count)) << k;
        EXPECT_EQ(s.value(3, 3), grade.value(k + 4, 11)) << k;
        EXPECT_EQ(s.value(3, 4), grade.value(k + 4, 12)) << k;
        // Boys and girls adding up to the headcount shows that no student of unknown gender was
        // counted.
        EXPECT_EQ(s.value(3, 3).number + s.value(3, 4).number, count) << k;
        // The average is over the students the class counts.
        double total = 0;
        for (int r = 5; r < 5 + count; ++r)
            total += s.value(r, 5).number;
        // The scores are whole numbers, so their sum is exact and the quotient can be compared for
        // equality.
        EXPECT_EQ(grade.value(k + 4, 13), CellValue::ofNumber(total / count)) << k;
        EXPECT_EQ(s.value(3, 5), CellValue::ofNumber(std::floor(total / count + 0.5))) << k;
    }
    EXPECT_EQ(placed, 17);
    EXPECT_EQ(bytesOf(file), before);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("有3名学生没有分进班级，排在“年级”表的最后，“班级”列为空。")));

    // The result opened again is counted again: the three rows without a class are named once more.
    FrmFb& third = open();
    dialogs->prompts.clear();
    dialogs->answerYes();
    dialogs->answerNo();
    // The name must be queued before the list it is read from is cleared.
    openFileAnswers.push_back(openedFiles.first());
    openedFiles.clear();
    third.CmdDknjxsb->click();
    EXPECT_TRUE(dialogs->allAnswersUsed());
    // One row can carry several reasons: student 7, now in row 22, still has the unknown gender
    // and also lacks a class.
    EXPECT_TRUE(dialogs->saw(
        QStringLiteral("　　年级学生表中有3行学生不能统计：\r\n第22行：性别“未知”，班级为空\r\n")));
    EXPECT_TRUE(openedFiles.isEmpty());
}

TEST_F(FrmFbPlacementTest, Step3StopsWithItsMessages)
{
    const QString table = simulatedTable();
    struct Case {
        int mode;
        QString keyClasses, keySize, file;
        bool dialogShown;
        const char* message; // empty: no message
    };
    // An existing file with the old extension and no workbook inside, for the last case.
    QFile xls(path(QStringLiteral("old.xls")));
    ASSERT_TRUE(xls.open(QIODevice::WriteOnly));
    xls.write("not a workbook");
    xls.close();
    // The first two cases stop before the file dialog. The third needs the table, because 12 key
    // classes are too many only once its 12 classes are known. An empty path is a cancelled dialog
    // and brings no message.
    const Case cases[] = {
        { 4, "", "50", table, false, "请输入重点班数！" },
        { 4, "2", "", table, false, "请输入每个重点班的人数！" },
        { 3, "12", "", table, true, "重点班数只能小于全年级班数！" },
        { 3, "", "", "", true, "" },
        { 3, "", "", path(QStringLiteral("old.xls")), true, "xls" },
    };
    for (const Case& c : cases) {
        FrmFb& w = open();
        dialogs->prompts.clear();
        w.OptFbfs[c.mode]->setChecked(true);
        w.TxtZdbs->setText(c.keyClasses);
        w.TxtDrsdfs->setText(c.keySize);
        dialogs->answerYes();
        // Queued only where a dialog is expected: an unexpected one then meets an empty queue and
        // fails the test, and a missing one leaves its answer over.
        if (c.dialogShown)
            openFileAnswers.push_back(c.file);
        w.CmdDknjxsb->click();
        EXPECT_TRUE(openFileAnswers.empty());
        EXPECT_TRUE(openedFiles.isEmpty());
        EXPECT_TRUE(w.FraFbfs->isEnabled());
        const QString m = QString::fromUtf8(c.message);
        // One prompt is the opening question, and a second one appears when the case has a
        // message.
        EXPECT_EQ(dialogs->prompts.size(), m.isEmpty() ? 1u : 2u) << c.message;
        if (!m.isEmpty()) {
            EXPECT_TRUE(dialogs->saw(m)) << dialogs->texts().join('\n').toStdString();
        }
    }
    // The cases that show no dialog record no filter, so the first entry comes from the third
    // case.
    EXPECT_EQ(openFileFilters.value(0), QStringLiteral("Excel文件(*.xls；*.xlsx)|*.xls;*.xlsx"));
    // Answering no does nothing at all.
    FrmFb& w = open();
    // No file is queued, so a file dialog shown after this answer would fail the test.
    dialogs->answerNo();
    w.CmdDknjxsb->click();
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

} // namespace
