// The checking window's output driven offscreen on the demonstration school: a run of check 3 printed
// into a PDF and compared line by line with the heading and the findings, the print question answered
// "No" and the printer dialog cancelled, the export saved beside the scheduling file and read back, and
// the requirement check's text copied to the clipboard.
#include "check/gui/FrmJc.h"
#include "check/gui/JcPartAccess.h"

#include "check/CheckRunner.h"

#include "SchoolFiles.h"
#include "check/CheckingWindowLink.h"
#include "check/FloatingWindowLink.h"
#include "core/ClassIndexes.h"
#include "core/Model.h"
#include "platform/FileOpener.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/gui/CommonDialogs.h"
#include "platform/gui/Forms.h"
#include "platform/gui/Printer.h"
#include "schedule/ChecksSupport.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "support/CheckItems.h"
#include "support/ShellWindowTest.h"
#include "windows/gui/PrintJob.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>
#include <map>
#include <set>

using namespace Module1;
using check::CheckId;
using jctest::jcResults;
using jctest::jcSelection;
using testkit::checkItem;

namespace {

// The printer dialog answers as the test says and counts how often it was shown.
class CheckPrinterDialogs final : public platform::CommonDialogs {
public:
    // Keeps pointers into the fixture, not copies, so a test can change the answer after
    // installation and the next dialog follows it. The pointed-to members must outlive this
    // object; TearDown installs nullptr before they go.
    CheckPrinterDialogs(bool* chosen, int* shown)
        : m_chosen(chosen)
        , m_shown(shown)
    {
    }
    QString openFile(const QString&, const QString&, const QString&, int) override { return {}; }
    bool choosePrinter(QPrinter&) override
    {
        // Counted before the answer is given, so a cancelled dialog counts as shown too.
        ++*m_shown;
        return *m_chosen;
    }
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice&) override { return {}; }
    std::optional<int> chooseColor(int) override { return {}; }

private:
    bool* m_chosen;
    int* m_shown;
};

// Runs the real window against the demonstration school held in the global model, with every way
// out replaced: the printer dialog is scripted, printing goes to a PDF whose layout is recorded,
// and exported workbooks are noted instead of opened.
class FrmJcOutputTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        const schoolgen::LoadOutcome loaded
            = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"));
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        // The bounds come from the loaded school, so these arrays can be sized only after the
        // load, and they must have their size before RebuildClassIndexes works on them.
        gClassCourseTeacherIndex.redim({ { gFirstGrade, gLastGrade }, { 0, 92 }, { 0, gCourseCount } });
        gClassTeacherCourseIndex.redim({ { gFirstGrade, gLastGrade }, { 0, 92 } });
        gGradeCourseTeachers.redim({ { gFirstGrade, gLastGrade }, { 0, gCourseCount } });
        RebuildClassIndexes();
        // Session, view and store serve only this rebuild and end with SetUp. The teacher
        // timetables that runCheckThree counts are globals and stay.
        schedule::SchedulingSession session;
        schedule::NullTimetableView view;
        schedule::TimetableStore store(session, view);
        schedule::checks::RebuildTeacherAndRoomTimetables(store);
        check::registerCheckingWindow();
        gTimetableLayer = 1;
        // The school is loaded straight from the demonstration folder, so the export is pointed at
        // the temporary one. The closing slash matters: the export test compares the whole string.
        gFileFolder = tempDir.path() + QLatin1Char('/');
        gWizardBeepMute = 1;
        platform::installCommonDialogs(
            std::make_unique<CheckPrinterDialogs>(&printerChosen, &printerDialogs));
        platform::setFileOpener([this](const QString& file) {
            opened << file;
            return true;
        });
        // The file number is the count of finished prints, which grows only in onPrinted: the
        // first print writes print0.pdf, the next print1.pdf. The layout has to be kept because
        // onPrinted reads every placed character from it.
        windows::printerHooks().onPrinterChosen = [this](platform::Printer& p) {
            p.setPdfFile(tempDir.path() + QStringLiteral("/print%1.pdf").arg(printed.size()));
            p.setKeepLayout(true);
        };
        windows::printerHooks().onPrinted = [this](const platform::Printer& p) {
            printed.push_back(printedLines(p));
            for (const platform::Printer::Placed& c : p.layout())
                sizes.insert(c.size);
        };
    }
    void TearDown() override
    {
        // The hooks and the file opener capture this fixture, so they are cleared before it is
        // destroyed.
        windows::printerHooks() = {};
        platform::setFileOpener({});
        platform::installCommonDialogs(nullptr);
        ShellWindowTest::TearDown();
        check::checkingWindow() = {};
    }
    FrmJc& open()
    {
        gOperationMode = QStringLiteral("查班");
        check::checkingWindow().open();
        FrmJc* w = platform::Forms::find<FrmJc>();
        EXPECT_NE(w, nullptr);
        QCoreApplication::processEvents();
        return *w;
    }
    // A real mouse click, unlike setCurrentRow, also reaches the window when the row is already
    // current. The row is scrolled into view first, since visualItemRect is in viewport
    // coordinates and a hidden row would put the click outside.
    static void clickLine(QListWidget* l, int row)
    {
        QCoreApplication::processEvents();
        l->scrollToItem(l->item(row));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
    }
    static void press(FrmJc& w, int button) { w.toolbarButton(button)->trigger(); }
    // Check 3 with n = teacher 1's lessons: the teachers with that many lessons in the chosen periods.
    static void runCheckThree(FrmJc& w)
    {
        clickLine(jcSelection(w).LstJcxm, checkItem(CheckId::LessonsInChosenPeriods));
        // Taken from the same checkbox the window shows, after the item click, so that this count
        // and the check agree on which cells are busy.
        const int threshold = check::busyThresholdFor(jcSelection(w).ChkHhyhd->isChecked());
        int lessons = 0;
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p)
                lessons += check::isBusyCell(gTeacherTimetable(1, d, p, 1), threshold) ? 1 : 0;
        // The count is used as a row number, which relies on row k of the list offering n = k: 14
        // busy cells select row 14. Teacher 1 then has to match, so the findings cannot be empty.
        jcSelection(w).LstNz->setCurrentRow(lessons);
        press(w, 1);
    }
    // The printed lines, top to bottom, each line's characters joined left to right (blanks print
    // nothing), after the top of the first line in lines of the following line's pitch.
    static QStringList printedLines(const platform::Printer& p)
    {
        // The maps do the sorting: lines by page and then height, characters by x. Heights are
        // rounded to tenths, so 56.69 and 56.71 both become 567 and fall into one line; characters
        // at the same x are appended, not overwritten.
        std::map<std::pair<int, long long>, std::map<double, QString>> lines;
        for (const platform::Printer::Placed& c : p.layout())
            lines[{ c.page, qRound64(c.pos.y() * 10) }][c.pos.x()] += c.text;
        QStringList out;
        for (const auto& [where, chars] : lines) {
            QString line;
            for (const auto& [x, text] : chars)
                line += text;
            out << line;
        }
        // With the first line at 60.0 and the second at 80.0 the keys are 600 and 800, the pitch
        // 200 and the entry "3". A single line has no pitch, so nothing is put in front. The first
        // two lines must be on the same page for the difference to mean anything.
        if (lines.size() >= 2) {
            const double first = double(lines.begin()->first.second);
            const double pitch = double(std::next(lines.begin())->first.second) - first;
            out.prepend(QString::number(qRound(first / pitch)));
        }
        return out;
    }
    // Takes out ordinary and full-width spaces, so that window texts compare with printed lines,
    // which hold no blanks. The parameter is a copy because remove changes the string in place.
    static QString withoutBlanks(QString line) { return line.remove(QLatin1Char(' ')).remove(QChar(0x3000)); }
    static QStringList listLines(const QListWidget* l)
    {
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }

    bool printerChosen = true;
    int printerDialogs = 0;
    QStringList opened;
    // One entry for each finished print; its size also numbers the next PDF.
    std::vector<QStringList> printed;
    std::set<double> sizes; // the font sizes of every printed character
};

TEST_F(FrmJcOutputTest, PrintsTheHeadingAndEveryFindingOnce)
{
    FrmJc& w = open();
    runCheckThree(w);
    const QStringList findings = listLines(jcResults(w).LstJcjg);
    ASSERT_FALSE(findings.isEmpty());
    ASSERT_TRUE(w.toolbarButton(2)->isEnabled());

    // "No" shows no printer dialog and prints nothing.
    dialogs->answerNo();
    // The answer is queued before the press because the question is asked while the button's
    // action runs.
    press(w, 2);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请准备好打印机。打印吗？")));
    EXPECT_EQ(printerDialogs, 0);
    EXPECT_TRUE(printed.empty());

    // Cancel in the printer dialog prints nothing either.
    printerChosen = false;
    dialogs->answerYes();
    press(w, 2);
    EXPECT_EQ(printerDialogs, 1);
    EXPECT_TRUE(printed.empty());

    // Printed into a PDF: three empty lines (the heading starts below them), the heading, the findings.
    printerChosen = true;
    dialogs->answerYes();
    press(w, 2);
    ASSERT_EQ(printed.size(), 1u);
    // The leading "3" is the line offset that printedLines puts before the text, not a printed
    // line.
    QStringList expected { QStringLiteral("3"), withoutBlanks(jcResults(w).Label7->text()) };
    for (const QString& line : findings)
        expected << withoutBlanks(line);
    EXPECT_EQ(printed[0], expected);
    EXPECT_EQ(sizes, std::set<double> { 12 });
    EXPECT_TRUE(QFileInfo::exists(tempDir.path() + QStringLiteral("/print0.pdf")));
    EXPECT_EQ(listLines(jcResults(w).LstJcjg), findings) << "printing leaves the findings as they were";

    // After a later run that found nothing the buttons stay enabled and the heading prints alone.
    jcSelection(w).LstNz->setCurrentRow(jcSelection(w).LstNz->count() - 1);
    press(w, 1);
    ASSERT_EQ(jcResults(w).LstJcjg->count(), 0);
    dialogs->answerYes();
    press(w, 2);
    ASSERT_EQ(printed.size(), 2u);
    // Only the heading was placed, so printedLines has no second line to measure a pitch from and
    // the offset entry is absent here.
    EXPECT_EQ(printed[1], QStringList { withoutBlanks(jcResults(w).Label7->text()) });
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

TEST_F(FrmJcOutputTest, ExportsTheFindingsBesideTheSchedulingFile)
{
    FrmJc& w = open();
    runCheckThree(w);
    const QStringList findings = listLines(jcResults(w).LstJcjg);
    ASSERT_FALSE(findings.isEmpty());
    press(w, 3);
    ASSERT_EQ(opened.size(), 1);
    // absolutePath ends without a slash, while gFileFolder carries one.
    EXPECT_EQ(QFileInfo(opened[0]).absolutePath() + QLatin1Char('/'), gFileFolder);
    QString error;
    const std::shared_ptr<platform::Workbook> book = platform::readXlsx(opened[0], &error);
    ASSERT_TRUE(book) << error.toStdString();
    const platform::Worksheet& s = book->sheet(1);
    EXPECT_EQ(s.text(1, 1), jcResults(w).Label7->text());
    EXPECT_EQ(s.text(3, 1), QStringLiteral("教师代码"));
    for (int i = 0; i < findings.size(); ++i) {
        // Findings start in row 4, under the title in row 1 and the column heads in row 3, so
        // finding 0 is in row 4 and finding 5 in row 9. The first three characters are the
        // zero-padded teacher code.
        EXPECT_EQ(s.text(i + 4, 1), findings[i].left(3)) << i;
        // Joining the three columns must give back the list line, which shows that nothing is lost
        // or doubled at the cuts without fixing where they fall.
        EXPECT_EQ(s.text(i + 4, 1) + s.text(i + 4, 2) + s.text(i + 4, 3), findings[i]) << i;
    }
    // The row right after the last finding: with 5 findings, row 9.
    EXPECT_TRUE(s.isEmpty(int(findings.size()) + 4, 1));
    EXPECT_EQ(gExcelBusy, 0);
    EXPECT_TRUE(jcResults(w).LstJcjg->isVisibleTo(&w)) << "the list is shown again";
    saveScreenshot(w, QStringLiteral("jc-output-exported.png"));

    // A scheduling folder that is gone: the export says so, saves nothing and keeps the list shown.
    gFileFolder = tempDir.path() + QStringLiteral("/gone/");
    // Emptied so that the check below speaks only of the second export.
    opened.clear();
    press(w, 3);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("这个文件夹不存在或不能写入")));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(gExcelBusy, 0);
    EXPECT_TRUE(jcResults(w).LstJcjg->isVisibleTo(&w));
    EXPECT_EQ(listLines(jcResults(w).LstJcjg), findings);
}

TEST_F(FrmJcOutputTest, TheRequirementCheckCopiesItsText)
{
    FrmJc& w = open();
    clickLine(jcSelection(w).LstJcxm, checkItem(CheckId::TeacherRequests));
    // The check is not run; the text is put in by hand. Its line breaks, empty line and full-width
    // spaces must all reach the clipboard unchanged.
    const QString text = QStringLiteral("初一（1）班\n　语文　要求5节，排了4节\n\n初一（2）班");
    jcResults(w).RichTextBox1->setPlainText(text);
    // No run has taken place to enable the button, so the test does it.
    w.toolbarButton(3)->setEnabled(true);
    // Another text goes in first, so a copy that did nothing would be noticed.
    QGuiApplication::clipboard()->setText(QStringLiteral("旧的"));
    press(w, 3);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
    EXPECT_EQ(w.toolbarButton(3)->text().trimmed(), QStringLiteral("复制"));
    saveScreenshot(w, QStringLiteral("jc-output-copied.png"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已将检查结果复制到剪贴板，可以在文字处理软件等粘贴。")));
    EXPECT_TRUE(opened.isEmpty()) << "no workbook is made";
    EXPECT_EQ(gExcelBusy, 0);
}

} // namespace
