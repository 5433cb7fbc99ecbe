// The score statistics window: opened from the main menu, its fonts kept in the print-format settings,
// the subject list, the enabling of step 1 and the rank and zero-score options.
#include "../StudentsTest.h"

#include "core/Model.h"
#include "output/state/PrintFormatSettings.h"
#include "platform/TextFile.h"
#include "platform/Workbook.h"
#include "platform/XlsxWriter.h"
#include "platform/gui/Forms.h"
#include "shell/gui/FrmPkb.h"
#include "students/gui/FrmFb.h"
#include "students/gui/FrmJf.h"
#include "students/gui/StudentWindows.h"
#include "windows/MainMenuWindows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Module1;
using output::printSetting;

namespace {

// Fields 35 to 42 of record 27 hold this window's fonts. The tests below use 35 for the title's
// name, 36 for its size and 37 and 38 for its styles, then 39, 40 and 41 for the body's name, size
// and bold.
class FrmJfTest : public studentstest::StudentsTest {
protected:
    void SetUp() override
    {
        StudentsTest::SetUp();
        students::registerStudentWindows();
    }

    FrmJf& openFromMainMenu()
    {
        // The level comes first, because the entries checked below must be enabled when the main
        // window is fetched.
        gInterfaceLevel = 1;
        FrmPkb& main = platform::Forms::get<FrmPkb>();
        EXPECT_TRUE(main.MnuJf->isEnabled());
        EXPECT_TRUE(main.Toolbar1Button(QStringLiteral("计分"))->isEnabled());
        main.MnuJf->trigger();
        EXPECT_EQ(gOperationMode, QStringLiteral("计分"));
        FrmJf* w = platform::Forms::find<FrmJf>();
        EXPECT_TRUE(w && w->isVisible());
        return *w;
    }

    // Writes a settings file whose values come from valueOf(k, f), so a test can spoil single
    // fields and fill the rest with something recognisable.
    void writeSettingsFile(const QString& header, int fields, const std::function<QString(int, int)>& valueOf)
    {
        platform::GbkTextWriter w;
        w.writeLine(header);
        for (int k = 0; k <= 30; ++k)
            for (int f = 1; f <= fields; ++f)
                w.writeLine(QStringLiteral(" %1 , %2 ,%3").arg(k).arg(f).arg(valueOf(k, f)));
        ASSERT_TRUE(w.commit(output::printSettingsFilePath()).ok);
    }

    static QStringList subjects(const FrmJf& w)
    {
        QStringList s;
        for (int i = 0; i < w.CmbKm->count(); ++i)
            s << w.CmbKm->item(i)->text();
        return s;
    }
};

TEST_F(FrmJfTest, FirstOpeningWithoutSettingsShowsTheDefaultFontsAndClosingWritesOnlyAChange)
{
    FrmJf& w = openFromMainMenu();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Kelvora29.95版 统计班级年级成绩"));
    EXPECT_EQ(w.CmdZt[0]->text(), QStringLiteral("标题字体字号（现为黑体16号）"));
    EXPECT_EQ(w.CmdZt[1]->text(), QStringLiteral("正文字体字号（现为宋体9号）"));
    EXPECT_EQ(printSetting(27, 35), QStringLiteral("黑体"));
    // The title's name is stored at once, but the sizes 16 and 9 on the buttons are shown without
    // being stored.
    for (int f = 36; f <= 42; ++f)
        EXPECT_TRUE(printSetting(27, f).isEmpty()) << f;
    EXPECT_EQ(w.CmbKsmc->currentText(), QStringLiteral("期中考试"));
    EXPECT_EQ(w.LblKms->text(), QStringLiteral("9"));
    EXPECT_EQ(w.mSubjectCount, 9);
    // Counts the rank boxes left unchecked, so a new window starts with 2.
    EXPECT_EQ(w.mRankKindsShown, 2);
    EXPECT_FALSE(w.CmdCscjb->isEnabled());
    EXPECT_TRUE(w.OptCl0f[1]->isChecked());
    saveScreenshot(w, QStringLiteral("FrmJf.png"));
    // Opened and closed with nothing changed: no question about saving, no file.
    w.CmdGb->click();
    unloadAllWindows();
    EXPECT_FALSE(dialogs->saw(QStringLiteral("保存"))) << dialogs->texts().join(u'\n').toStdString();
    // The default name put into field 35 does not count as a change; otherwise closing would have
    // created the file.
    EXPECT_FALSE(QFile::exists(output::printSettingsFilePath()));

    // A font chosen is written by the close.
    FrmJf& again = openFromMainMenu();
    // One answer for one click: the font dialog fails the test when its queue is empty.
    fontAnswers.push_back(platform::FontChoice { QStringLiteral("黑体"), 18, false, false });
    again.CmdZt[0]->click();
    again.CmdGb->click();
    unloadAllWindows();
    QStringList lines;
    ASSERT_TRUE(platform::readGbkLines(output::printSettingsFilePath(), lines));
    // One header line and 31 records of 90 fields.
    EXPECT_EQ(lines.size(), 1 + 2790);
    EXPECT_EQ(lines.first(),
        QStringLiteral(
            "'Kelvora29.95版打印设置文件（用户不能修改、删除、隐藏、改名、改路径！）适用版本>=26.32"));
    EXPECT_TRUE(lines.contains(QStringLiteral(" 27 , 35 ,黑体")));
}

TEST_F(FrmJfTest, AnOlderFileFillsSixtyFieldsAndItsFontFieldsAreRepaired)
{
    // Each font field gets its own kind of value: 50 and -1 are sizes out of range, "x" is no
    // truth value, and the names and the "True" are good and must stay.
    writeSettingsFile(QStringLiteral("'Kelvora20.10版打印导出格式文件"), 60, [](int k, int f) {
        if (k == 27 && f == 36)
            return QStringLiteral("50");
        if (k == 27 && f == 40)
            return QStringLiteral("-1");
        if (k == 27 && f == 37)
            return QStringLiteral("x");
        if (k == 27 && (f == 35 || f == 39))
            return QStringLiteral("楷体");
        if (k == 27 && f == 41)
            return QStringLiteral("True");
        return QStringLiteral("v%1").arg(f);
    });
    printSetting(27, 75) = QStringLiteral("保留");
    FrmJf& w = openFromMainMenu();
    // The repaired sizes are 14 and 10, not the 16 and 9 shown when there are no settings at all.
    EXPECT_EQ(printSetting(27, 36), QStringLiteral("14"));
    EXPECT_EQ(printSetting(27, 40), QStringLiteral("10"));
    EXPECT_EQ(printSetting(27, 37), QStringLiteral("False"));
    EXPECT_EQ(printSetting(27, 41), QStringLiteral("True"));
    // The last field the older file has; field 75 lies beyond it and keeps the value set in
    // memory.
    EXPECT_EQ(printSetting(3, 60), QStringLiteral("v60"));
    EXPECT_EQ(printSetting(27, 75), QStringLiteral("保留"));
    EXPECT_EQ(w.CmdZt[0]->text(), QStringLiteral("标题字体字号（现为楷体14号）"));
    EXPECT_EQ(w.CmdZt[1]->text(), QStringLiteral("正文字体字号（现为楷体10号）"));
    // The stored "True" must also reach the font the body's dialog starts with.
    EXPECT_TRUE(w.fonts.bodyDialog.bold);
}

TEST_F(FrmJfTest, ChosenFontsAreStoredUnlessTheirNameBeginsWithAt)
{
    FrmJf& w = openFromMainMenu();
    // Both texts are kept to show that a refused font changes neither button.
    const QString title = w.CmdZt[0]->text();
    const QString body = w.CmdZt[1]->text();
    fontAnswers.push_back(platform::FontChoice { QStringLiteral("@宋体"), 12, false, false });
    w.CmdZt[1]->click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("不能选用带有@的字体！")));
    EXPECT_EQ(w.CmdZt[0]->text(), title);
    EXPECT_EQ(w.CmdZt[1]->text(), body);
    // The refusal comes before anything is stored, so the body's name is still empty.
    EXPECT_TRUE(printSetting(27, 39).isEmpty());

    // Button 0 sets the title's font, and its four parts go to fields 35 to 38.
    fontAnswers.push_back(platform::FontChoice { QStringLiteral("楷体"), 12, true, true });
    w.CmdZt[0]->click();
    EXPECT_EQ(printSetting(27, 35), QStringLiteral("楷体"));
    EXPECT_EQ(printSetting(27, 36), QStringLiteral("12"));
    EXPECT_EQ(printSetting(27, 37), QStringLiteral("True"));
    EXPECT_EQ(printSetting(27, 38), QStringLiteral("True"));
    // One choice rewrites both buttons, and the rewritten texts begin with a space that the first
    // ones do not have.
    EXPECT_EQ(w.CmdZt[0]->text(), QStringLiteral(" 标题字体字号（现为楷体12号）"));
    EXPECT_EQ(w.CmdZt[1]->text(), QStringLiteral(" 正文字体字号（现为宋体9号）"));

    // An empty choice is a cancelled dialog; fonts and texts stay as they were.
    fontAnswers.push_back(std::nullopt);
    w.CmdZt[0]->click();
    EXPECT_EQ(w.CmdZt[0]->text(), QStringLiteral(" 标题字体字号（现为楷体12号）"));
    EXPECT_TRUE(fontAnswers.empty());
}

TEST_F(FrmJfTest, SubjectsAreAddedOnceAndTheLastOneCannotBeDeleted)
{
    FrmJf& w = openFromMainMenu();
    w.CmbKmText->setText(QStringLiteral("语文"));
    w.CmdKmtj->click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已有该科目！")));
    // A duplicate is refused and the box is emptied, so the next click finds nothing typed.
    EXPECT_TRUE(w.CmbKmText->text().isEmpty());
    EXPECT_EQ(w.CmbKm->count(), 9);
    w.CmdKmtj->click(); // nothing typed: nothing added
    EXPECT_EQ(w.CmbKm->count(), 9);
    w.CmbKmText->setText(QStringLiteral("信息"));
    // The Return key in the box adds the subject just as the button does.
    QTest::keyClick(w.CmbKmText, Qt::Key_Return);
    EXPECT_EQ(subjects(w).last(), QStringLiteral("信息"));
    EXPECT_EQ(w.LblKms->text(), QStringLiteral("10"));
    EXPECT_EQ(w.mSubjectCount, 10);

    dialogs->prompts.clear();
    // With no row selected and nothing typed, deleting has no target and must ask for one.
    w.CmbKm->setCurrentRow(-1);
    w.CmbKmText->clear();
    w.CmdKmsc->click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请在框内选择项目！")));
    w.CmbKm->setCurrentRow(1);
    // Selecting a row copies its name into the box.
    EXPECT_EQ(w.CmbKmText->text(), QStringLiteral("数学"));
    w.CmdKmsc->click();
    // Deleting row 1 moves the next subject up into it, and the selection stays on row 1.
    EXPECT_EQ(subjects(w).mid(0, 2), (QStringList { "语文", "外语" }));
    EXPECT_EQ(w.CmbKm->currentRow(), 1);
    // Ten subjects less one leave nine, so row 8 is the last. Deleting it sends the selection back
    // to row 0.
    w.CmbKm->setCurrentRow(8);
    w.CmdKmsc->click();
    EXPECT_EQ(w.CmbKm->currentRow(), 0);
    // This loop ends because a deletion leaves some row selected for the next click. It stops at
    // one subject, where the button is disabled.
    while (w.CmbKm->count() > 1)
        w.CmdKmsc->click();
    EXPECT_FALSE(w.CmdKmsc->isEnabled());
    EXPECT_EQ(w.LblKms->text(), QStringLiteral("1"));
    w.CmbKmText->setText(QStringLiteral("美术"));
    w.CmdKmtj->click();
    EXPECT_EQ(w.mSubjectCount, 2);
    EXPECT_FALSE(w.CmdKmsc->isEnabled());
}

TEST_F(FrmJfTest, StepOneAndTheOptions)
{
    FrmJf& w = openFromMainMenu();
    // As in the placement window, 0 classes do not enable step 1, while a box emptied later gives
    // 0 and leaves the button enabled.
    w.TxtBjs->setText(QStringLiteral("0"));
    w.TxtCjbrs->setText(QStringLiteral("45"));
    EXPECT_FALSE(w.CmdCscjb->isEnabled());
    w.TxtBjs->setText(QStringLiteral("3"));
    EXPECT_TRUE(w.CmdCscjb->isEnabled());
    EXPECT_EQ(w.mClassCount, 3);
    w.TxtBjs->clear();
    EXPECT_TRUE(w.CmdCscjb->isEnabled());
    EXPECT_EQ(w.mClassCount, 0);

    // Each checked box takes one kind of rank away: 2 becomes 1, then 0, and unchecking one gives
    // 1 again.
    w.ChkMc[0]->setChecked(true);
    EXPECT_EQ(w.mRankKindsShown, 1);
    w.ChkMc[1]->setChecked(true);
    EXPECT_EQ(w.mRankKindsShown, 0);
    w.ChkMc[0]->setChecked(false);
    EXPECT_EQ(w.mRankKindsShown, 1);

    w.OptCl0f[3]->setChecked(true);
    EXPECT_EQ(w.mZeroScoreMode, 3);
    w.OptCl0f[0]->setChecked(true);
    EXPECT_EQ(w.mZeroScoreMode, 0);
}

TEST_F(FrmJfTest, OpeningKeepsFontsAnotherWindowChanged)
{
    // The file names one title font and memory will hold another, so the button tells which of
    // them was used.
    writeSettingsFile(
        QStringLiteral(
            "'Kelvora29.95版打印导出格式文件（用户不能修改、删除、隐藏、改名、改路径！）适用版本>=26.32"),
        90, [](int k, int f) { return k == 27 && f == 35 ? QStringLiteral("楷体") : QStringLiteral("1"); });
    // The placement window does the first reading here. The settings are shared, so the score
    // window must not read the file over the later change.
    platform::Forms::show<FrmFb>();
    unloadAllWindows();
    printSetting(27, 35) = QStringLiteral("隶书");
    FrmJf& w = openFromMainMenu();
    EXPECT_EQ(printSetting(27, 35), QStringLiteral("隶书"));
    EXPECT_TRUE(w.CmdZt[0]->text().contains(QStringLiteral("隶书")));
}

TEST_F(FrmJfTest, StepOneSavesTheScoreWorkbookAndOpensIt)
{
    FrmJf& w = openFromMainMenu();
    w.TxtNjm->setText(QStringLiteral("初二"));
    w.TxtBjs->setText(QStringLiteral("6"));
    w.TxtCjbrs->setText(QStringLiteral("45"));
    // Row 3 is deleted until three subjects are left, so the first three stay in their order.
    while (w.CmbKm->count() > 3) {
        w.CmbKm->setCurrentRow(3);
        w.CmdKmsc->click();
    }
    // One above the upper limit of 99: the step must stop with its message, save nothing and stay
    // available.
    w.TxtYfjgcf[0]->setText(QStringLiteral("100"));
    w.CmdCscjb->click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("“百分制优分标准”必须是10到99之间的整数")));
    EXPECT_TRUE(openedFiles.isEmpty());
    EXPECT_TRUE(w.CmdCscjb->isEnabled());

    w.TxtYfjgcf[0]->setText(QStringLiteral("85"));
    w.CmdCscjb->click();
    ASSERT_EQ(openedFiles.size(), 1);
    EXPECT_TRUE(openedFiles.first().startsWith(tempDir.path() + QStringLiteral("/初二期中考试成绩统计表_")));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已生成包括各班成绩表和年级的成绩表的工作簿")));
    // A finished step 1 disables its button, unlike the refused one above.
    EXPECT_FALSE(w.CmdCscjb->isEnabled());
    EXPECT_EQ(gExcelBusy, 0);
    const auto book = readBack(openedFiles.first());
    ASSERT_TRUE(book);
    // Six class sheets and the grade sheet.
    ASSERT_EQ(book->sheetCount(), 7);
    EXPECT_EQ(book->sheet(7).name(), QStringLiteral("年级"));
    // The rank is taken over the class sheets 1 to 6 together, from row 24 down, and an empty or
    // zero score gets no rank.
    EXPECT_EQ(book->sheet(3).formula(24, 6),
        QStringLiteral("=IF(AND(ISNUMBER(C24),C24<>0),RANK(C24,'1:6'!C$24:C$2033),\"\")"));
    // A subject takes four columns here, so the scores stand in C, G and K and the total in column
    // 15. The third subject's name in column 11 below follows from the same step.
    EXPECT_EQ(
        book->sheet(3).formula(24, 15), QStringLiteral("=IF(SUM(C24,G24,K24)=0,\"\",SUM(C24,G24,K24))"));
    // The row's caption carries the standard typed into the box, 85.
    EXPECT_EQ(book->sheet(3).text(20, 1), QStringLiteral("优分率（>=百分制85）"));
    EXPECT_EQ(book->sheet(1).text(4, 11), QStringLiteral("外语"));
}

TEST_F(FrmJfTest, StepThreeComputesAChosenWorkbookAndLeavesItAsItWas)
{
    FrmJf& w = openFromMainMenu();
    w.TxtNjm->setText(QStringLiteral("初二"));
    w.TxtBjs->setText(QStringLiteral("2"));
    w.TxtCjbrs->setText(QStringLiteral("3"));
    // Down to one subject, so the scores stand in column 3 alone.
    while (w.CmbKm->count() > 1) {
        w.CmbKm->setCurrentRow(1);
        w.CmdKmsc->click();
    }
    w.CmdCscjb->click();
    ASSERT_EQ(openedFiles.size(), 1);
    // Taken out of the list so that the later checks for an empty list speak of step 3 alone.
    const QString empty = openedFiles.takeFirst();
    const auto book = readBack(empty);
    ASSERT_TRUE(book);

    // Used to show that step 3 does not write to the workbook it reads.
    auto hashOf = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                           : QByteArray();
    };
    // A folder of its own, because the result must be saved beside the chosen workbook and not
    // simply in the folder for new files.
    QDir(tempDir.path()).mkdir(QStringLiteral("filled"));
    const QString filled = tempDir.path() + QStringLiteral("/filled/成绩.xlsx");
    const QString foreign = tempDir.path() + QStringLiteral("/filled/别的.xlsx");
    platform::Workbook other;
    ASSERT_TRUE(platform::saveXlsx(other, foreign).ok);

    struct Case {
        const char* what;
        QString chosen; // "" cancels the dialog
        const char16_t* message; // nullptr: none
    };
    // The .xls file is never created, so its refusal cannot depend on what it contains. The last
    // case is step 1's own workbook, still without names.
    const Case refused[] = {
        { "cancelled", QString(), nullptr },
        { "old format", tempDir.path() + QStringLiteral("/filled/旧.xls"), u".xls" },
        { "foreign", foreign, u"不是本软件生成的成绩表" },
        { "no names", empty, u"还没有输入成绩，无法计算！" },
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        dialogs->prompts.clear();
        dialogs->answerYes();
        openFileAnswers.push_back(c.chosen);
        w.CmdCxjs->click();
        EXPECT_TRUE(openedFiles.isEmpty());
        // The opening question alone for a cancelled dialog, and the question with a message for
        // the other cases.
        EXPECT_EQ(dialogs->prompts.size(), c.message ? 2U : 1U);
        if (c.message) {
            EXPECT_TRUE(dialogs->saw(QString::fromUtf16(c.message)))
                << dialogs->texts().join(u'|').toStdString();
        }
        EXPECT_TRUE(w.CmdCxjs->isEnabled());
    }
    EXPECT_EQ(openFileFilters.last(), QStringLiteral("Excel文件(*.xls；*.xlsx)|*.xls;*.xlsx"));
    // Answering no opens no dialog.
    dialogs->answerNo();
    w.CmdCxjs->click();

    // Class 1: 甲 90, 乙 0; class 2: 丙 70.
    book->sheet(1).setText(24, 2, QStringLiteral("甲"));
    // Students start in row 24 of a class sheet, with names in column 2 and the first subject's
    // scores in column 3.
    book->sheet(1).setNumber(24, 3, 90);
    book->sheet(1).setText(25, 2, QStringLiteral("乙"));
    book->sheet(1).setNumber(25, 3, 0);
    book->sheet(2).setText(24, 2, QStringLiteral("丙"));
    book->sheet(2).setNumber(24, 3, 70);
    ASSERT_TRUE(platform::saveXlsx(*book, filled).ok);
    const QByteArray before = hashOf(filled);
    dialogs->answerYes();
    openFileAnswers.push_back(filled);
    w.CmdCxjs->click();
    ASSERT_EQ(openedFiles.size(), 1);
    EXPECT_TRUE(openedFiles.first().startsWith(
        tempDir.path() + QStringLiteral("/filled/初二年级期中考试成绩统计表_")))
        << openedFiles.first().toStdString();
    EXPECT_EQ(hashOf(filled), before);
    EXPECT_EQ(w.mClassCount, 2);
    EXPECT_EQ(w.mSubjectCount, 1);
    EXPECT_EQ(w.ProgressBar1->value(), 100);
    EXPECT_EQ(gExcelBusy, 0);
    const auto result = readBack(openedFiles.first());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->sheet(1).value(6, 3), platform::CellValue::ofNumber(1)); // 乙's 0 is no participant
    // The sum over the participants of class 1, which is the 90 alone.
    EXPECT_EQ(result->sheet(1).value(7, 3), platform::CellValue::ofNumber(90));
    EXPECT_TRUE(result->sheet(1).isEmpty(25, 4)); // 乙's total is 0
    // The grade sheet follows the two class sheets. Its headcount includes 乙, who has a name
    // although the score is 0.
    EXPECT_EQ(result->sheet(3).value(3, 2), platform::CellValue::ofNumber(3));
    // The grade's highest score, out of 90 and 70.
    EXPECT_EQ(result->sheet(3).value(10, 3), platform::CellValue::ofNumber(90));
    EXPECT_EQ(result->sheet(3).value(24, 5), platform::CellValue::ofNumber(1)); // 90 above 70
    EXPECT_TRUE(dialogs->allAnswersUsed());
    EXPECT_TRUE(openFileAnswers.empty());
}

TEST_F(FrmJfTest, StepThreeNamesScoresThatAreNoNumberOrHaveNoNameAndAsksFirst)
{
    FrmJf& w = openFromMainMenu();
    w.TxtNjm->setText(QStringLiteral("初二"));
    w.TxtBjs->setText(QStringLiteral("2"));
    w.TxtCjbrs->setText(QStringLiteral("3"));
    while (w.CmbKm->count() > 1) {
        w.CmbKm->setCurrentRow(1);
        w.CmdKmsc->click();
    }
    // Read from the list because the warning names the subject.
    const QString subject = w.CmbKm->item(0)->text();
    w.CmdCscjb->click();
    ASSERT_EQ(openedFiles.size(), 1);
    const auto book = readBack(openedFiles.takeFirst());
    ASSERT_TRUE(book);
    // Class 1: 甲 90, 乙 "缺考"; class 2: 丙 "70" typed as text, then 50 in a row without a name.
    book->sheet(1).setText(24, 2, QStringLiteral("甲"));
    book->sheet(1).setNumber(24, 3, 90);
    book->sheet(1).setText(25, 2, QStringLiteral("乙"));
    book->sheet(1).setText(25, 3, QStringLiteral("缺考"));
    book->sheet(2).setText(24, 2, QStringLiteral("丙"));
    book->sheet(2).setText(24, 3, QStringLiteral("70"));
    book->sheet(2).setNumber(25, 3, 50);
    // The workbook lies in the temporary folder under a name of its own, so step 1's file is not
    // overwritten.
    const QString filled = path(QStringLiteral("缺考.xlsx"));
    ASSERT_TRUE(platform::saveXlsx(*book, filled).ok);

    // 否: nothing computed, nothing opened.
    dialogs->prompts.clear();
    // The first answer starts the step, the second one refuses to go on without the named rows.
    dialogs->answerYes();
    dialogs->answerNo();
    openFileAnswers.push_back(filled);
    w.CmdCxjs->click();
    EXPECT_TRUE(dialogs->allAnswersUsed());
    ASSERT_EQ(dialogs->prompts.size(), 2U);
    // Rows are named by sheet number and row number. The "70" typed as text is not among them,
    // since it can be read as a number.
    EXPECT_TRUE(dialogs->prompts[1].text.startsWith(
        QStringLiteral("　　成绩表中有2行的成绩不能参加统计：\r\n第1个工作表第25行：") + subject
        + QStringLiteral("成绩“缺考”\r\n第2个工作表第25行：姓名为空\r\n")))
        << dialogs->prompts[1].text.toStdString();
    EXPECT_TRUE(openedFiles.isEmpty());
    EXPECT_EQ(gExcelBusy, 0);
    // No progress text may appear, because the question is asked before the computing begins.
    EXPECT_TRUE(w.lblJd->text().isEmpty());

    // 是: computed without it; the text 70 counts as the number it is.
    dialogs->answerYes();
    // The same workbook again, with yes to both questions.
    dialogs->answerYes();
    openFileAnswers.push_back(filled);
    w.CmdCxjs->click();
    EXPECT_TRUE(dialogs->allAnswersUsed());
    ASSERT_EQ(openedFiles.size(), 1);
    const auto result = readBack(openedFiles.first());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->sheet(1).value(6, 3), platform::CellValue::ofNumber(1)); // 乙 takes no part
    EXPECT_EQ(result->sheet(1).value(8, 3), platform::CellValue::ofNumber(90)); // the class average
    // The word stays in the result; it is left out of the figures, not erased.
    EXPECT_EQ(result->sheet(1).text(25, 3), QStringLiteral("缺考"));
    // The nameless row's 50 counts nowhere: 人数, participants, sum and the grade's agree.
    EXPECT_EQ(result->sheet(2).value(3, 2), platform::CellValue::ofNumber(1));
    EXPECT_EQ(result->sheet(2).value(6, 3), platform::CellValue::ofNumber(1));
    EXPECT_EQ(result->sheet(2).value(7, 3), platform::CellValue::ofNumber(70));
    // The result holds the number 70 where the chosen workbook held the text.
    EXPECT_EQ(result->sheet(2).value(24, 3), platform::CellValue::ofNumber(70));
    // The score without a name is not carried into the result, so the sheet shows nothing that its
    // sums leave out.
    EXPECT_TRUE(result->sheet(2).isEmpty(25, 3));
    EXPECT_EQ(result->sheet(3).value(3, 2), platform::CellValue::ofNumber(3)); // 甲, 乙, 丙
    // Headcount and participants differ here: three people have names, but 乙 has no score that
    // counts.
    EXPECT_EQ(result->sheet(3).value(6, 3), platform::CellValue::ofNumber(2)); // 甲, 丙
    // It would be 50 if the nameless row had slipped into the grade's figures.
    EXPECT_EQ(result->sheet(3).value(11, 3), platform::CellValue::ofNumber(70)); // the grade's lowest
}

} // namespace
