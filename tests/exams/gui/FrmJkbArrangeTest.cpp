// The invigilation window arranging a whole exam on the demonstration school: three sequences with one
// click each, the confirmation, and the exam-number tools of page ④ that need the arranged exam (look-ups,
// the two listings printed to PDF; the shuffled numbers are JkbPagesAloneTest's).
#include "JkbWindowTest.h"

#include "platform/FileOpener.h"
#include "platform/Random.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/gui/CommonDialogs.h"
#include "platform/gui/Printer.h"
#include "platform/gui/TimetableGrid.h"
#include "windows/gui/PrintJob.h"
#include "windows/gui/WindowKit.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <cmath>

using namespace Module1;

namespace {

// The printer dialog answers as the test says; no other common dialog is expected.
class PrinterOnlyDialogs final : public platform::CommonDialogs {
public:
    explicit PrinterOnlyDialogs(bool* printer)
        : m_printer(printer)
    {
    }
    QString openFile(const QString&, const QString&, const QString&, int) override { return {}; }
    bool choosePrinter(QPrinter&) override { return *m_printer; }
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice&) override { return {}; }
    std::optional<int> chooseColor(int) override { return {}; }

private:
    bool* m_printer;
};

class FrmJkbArrangeTest : public examstest::JkbWindowTest {
protected:
    void SetUp() override
    {
        JkbWindowTest::SetUp();
        platform::installCommonDialogs(std::make_unique<PrinterOnlyDialogs>(&printerChosen));
        platform::setFileOpener([this](const QString& path) {
            opened << path;
            return true;
        });
    }
    void TearDown() override
    {
        windows::printerHooks().onPrinterChosen = nullptr;
        platform::setFileOpener({});
        platform::installCommonDialogs(nullptr);
        JkbWindowTest::TearDown();
    }
    // The demonstration school's exam of three sequences, a room a class, each sequence arranged with one
    // click; the window is left on the last sequence. A screen size in pixels replaces the large screen.
    FrmJkb& arrangeDemoExam(QSize screen = {})
    {
        openDemo();
        if (screen.isValid()) {
            gScreenWidth = windows::pixelsToTwips(screen.width());
            gScreenHeight = windows::pixelsToTwips(screen.height());
        }
        FrmJkb& w = openWindow();
        platform::seedRandom(2026);
        w.tbsOptions->setCurrentIndex(2);
        w.TxtZcs->setText(QStringLiteral("3"));
        EXPECT_EQ(w.TxtZcc->text(), QStringLiteral("54"));
        w.CmdQdkszcc->click();
        w.TxtQshm->setText(QStringLiteral("240001"));
        EXPECT_EQ(w.TxtZzhm->text(), QStringLiteral("240030"));
        // A room a class: the 18 rooms seat the 18 classes (two rooms a class would leave nine without one).
        lists(w).LstMbkcs->setCurrentRow(0);
        EXPECT_EQ(w.st.mRoomsPerClass, 1);

        for (int sequence = 1; sequence <= 3; ++sequence) {
            if (sequence > 1)
                w.HScrollCxh->setValue(sequence);
            EXPECT_EQ(w.CmdZdbp->text(), QStringLiteral("自动      编排  第 %1 次考试").arg(sequence));
            choose(lists(w).Cmb[0], sequence - 1);
            EXPECT_TRUE(w.CmdZdbp->isEnabled()) << sequence;
            // The demonstration's classes of 42 to 54 do not sit in one room of 30: the run says so
            // before it fills the rows, and goes on when told to.
            dialogs->prompts.clear();
            dialogs->answerYes();
            w.CmdZdbp->click();
            EXPECT_TRUE(dialogs->allAnswersUsed()) << sequence;
            EXPECT_TRUE(dialogs->saw(
                QStringLiteral("次考试：每考场考生数为30，以下班级的考生坐不下：初一１班48人只有1个考场")))
                << sequence;
            EXPECT_EQ(w.LblYpcc->text(), QString::number(18 * sequence));
            EXPECT_FALSE(w.CmdZdbp->isEnabled());
            // The sequence just arranged is in view: its first row below the table's heading, on the
            // window.
            QCoreApplication::processEvents();
            const int first = 18 * (sequence - 1) + 1;
            const QRect cell = w.MSFG->cellRect(first, 0);
            const QPoint onWindow = w.MSFG->mapTo(&w, cell.topLeft());
            EXPECT_GT(cell.top(), w.MSFG->cellRect(0, 0).bottom() - 2) << sequence;
            EXPECT_LE(cell.bottom(), w.MSFG->height()) << sequence;
            EXPECT_TRUE(onWindow.y() >= 0 && onWindow.y() + cell.height() <= w.height())
                << sequence << ": " << onWindow.y() << " of " << w.height();
            EXPECT_EQ(w.MSFG->textMatrix(first, 0), QString::number(sequence));
        }
        return w;
    }
    QStringList opened;
    bool printerChosen = true;
};

} // namespace

TEST_F(FrmJkbArrangeTest, ThreeSequencesOneClickEachOnTheDemonstrationSchool)
{
    FrmJkb& w = arrangeDemoExam();
    if (HasFailure())
        return;
    EXPECT_TRUE(dialogs->saw(QStringLiteral("监考表编排完毕！")));
    EXPECT_EQ(w.MSFG->textMatrix(54, 0), QStringLiteral("3"));
    EXPECT_EQ(w.MSFG->textMatrix(19, 8), QStringLiteral("240001"))
        << "later sequences reuse the rooms' numbers";
    // No teacher twice in one sequence; the actual counts are the table's.
    std::map<QString, int> counts;
    for (int sequence = 1; sequence <= 3; ++sequence) {
        QStringList names;
        for (int row = 18 * (sequence - 1) + 1; row <= 18 * sequence; ++row)
            for (int c : { 11, 12 })
                if (!w.MSFG->textMatrix(row, c).isEmpty()) {
                    names << w.MSFG->textMatrix(row, c);
                    ++counts[w.MSFG->textMatrix(row, c)];
                }
        EXPECT_EQ(names.removeDuplicates(), 0) << sequence;
    }
    for (int r = 1; r < w.MSFGJs->rows(); ++r)
        EXPECT_EQ(w.MSFGJs->textMatrix(r, 3), QString::number(counts[w.MSFGJs->textMatrix(r, 1)])) << r;

    w.CmdQd->click();
    EXPECT_EQ(w.st.mUnconfirmed, 0);
    EXPECT_TRUE(w.menus().MnuBc->isEnabled());
    screenshot(w, QStringLiteral("jkb_arranged_demo.png"));

    // Page ④: a room's numbers and a number's room.
    w.tbsOptions->setCurrentIndex(3);
    choose(lists(w).Cmb[2], 1);
    page4(w).CmdCkkh->click();
    ASSERT_EQ(page4(w).CmbKh->count(), 30);
    EXPECT_EQ(page4(w).CmbKh->itemText(0), QStringLiteral("240031"));
    page4(w).CmbZkh->setCurrentIndex(page4(w).CmbZkh->findText(QStringLiteral("240075")));
    page4(w).CmdCkkc->click();
    EXPECT_TRUE(lists(w).Cmb[2]->currentText().startsWith(QStringLiteral("003")));
    screenshot(w, QStringLiteral("jkb_page4_demo.png"));

    // The two listings on the printer.
    std::vector<QString> pdfs;
    windows::printerHooks().onPrinterChosen = [&](platform::Printer& p) {
        pdfs.push_back(path(QStringLiteral("listing%1.pdf").arg(pdfs.size())));
        p.setPdfFile(pdfs.back());
    };
    dialogs->answerYes();
    page4(w).CmdDckh->click();
    dialogs->answerYes();
    page4(w).CmdDckc->click();
    ASSERT_EQ(pdfs.size(), 2U);
    for (const QString& pdf : pdfs)
        EXPECT_TRUE(QFileInfo(pdf).size() > 0) << pdf.toStdString();
    // A cancelled printer dialog prints nothing.
    printerChosen = false;
    dialogs->answerYes();
    page4(w).CmdDckh->click();
    EXPECT_EQ(pdfs.size(), 2U);
}

TEST_F(FrmJkbArrangeTest, OnASmallScreenTheConfirmButtonStaysInViewAndEveryTeacherOwesHisShare)
{
    FrmJkb& w = arrangeDemoExam(QSize(1000, 700));
    if (HasFailure())
        return;
    QCoreApplication::processEvents();
    EXPECT_LE(w.frameGeometry().height(), 700);
    // The confirm button is on the window, not scrolled away below the tables.
    const QRect button(w.CmdQd->mapTo(&w, QPoint(0, 0)), w.CmdQd->size());
    EXPECT_TRUE(w.rect().contains(button)) << button.y() << " of " << w.height();
    EXPECT_FALSE(w.CmdQd->visibleRegion().isEmpty());
    screenshot(w, QStringLiteral("jkb_arranged_1000x700.png"));

    // Every teacher owes the same share of the invigilations: two invigilators in each of 54 rooms, for
    // all teachers, raised to a tenth.
    const int teachers = w.MSFGJs->rows() - 1;
    ASSERT_GT(teachers, 0);
    const double share = std::ceil(108.0 / teachers * 10 - 1e-6) / 10;
    double owed = 0;
    for (int r = 1; r <= teachers; ++r) {
        EXPECT_DOUBLE_EQ(w.MSFGJs->textMatrix(r, 2).toDouble(), share) << r;
        owed += w.MSFGJs->textMatrix(r, 2).toDouble();
    }
    EXPECT_GE(owed, 108);
}

TEST_F(FrmJkbArrangeTest, AnArrangedExamOpensAgainOnItsLastSequenceWithNothingToConfirm)
{
    FrmJkb& w = arrangeDemoExam();
    if (HasFailure())
        return;
    w.CmdQd->click();
    ASSERT_EQ(w.st.mUnconfirmed, 0);
    w.menus().MnuBc->trigger();
    ASSERT_TRUE(platform::Forms::unload<FrmJkb>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    FrmJkb& again = openWindow();
    again.menus().MnuDk->trigger();
    ASSERT_EQ(again.st.mTableRowCount, 54);
    // The selector, the label and the button name the same sequence; it is arranged already.
    EXPECT_EQ(again.LblCxh->text(), QStringLiteral("3"));
    EXPECT_EQ(again.HScrollCxh->value(), 3);
    EXPECT_EQ(again.CmdZdbp->text(), QStringLiteral("自动      编排  第 3 次考试"));
    EXPECT_FALSE(again.CmdZdbp->isEnabled());
    EXPECT_EQ(again.st.mUnconfirmed, 0);
    EXPECT_EQ(again.LblZsjcc->text(), QStringLiteral("108")); // 54 rooms, two invigilators each
    // Even pressed, a full table is left as it is and not marked as changed.
    dialogs->prompts.clear();
    again.CmdZdbp_Click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已编排完监考表。")));
    EXPECT_EQ(again.st.mUnconfirmed, 0);
    EXPECT_EQ(again.st.mTableRowCount, 54);

    // A click on a cell of the table keeps the subject chosen.
    choose(lists(again).Cmb[0], 2);
    const QString subject = lists(again).Cmb[0]->currentText();
    ASSERT_FALSE(subject.isEmpty());
    for (const int column : { 5, 11 }) {
        again.MSFG->setRow(20);
        again.MSFG->setCol(column);
        emit again.MSFG->clicked(20, column);
        EXPECT_EQ(lists(again).Cmb[0]->currentText(), subject) << column;
    }

    again.tbsOptions->setCurrentIndex(2);
    screenshot(again, QStringLiteral("jkb_reopened_demo.png"));

    // Nothing changed: closing asks nothing.
    dialogs->prompts.clear();
    EXPECT_TRUE(platform::Forms::unload<FrmJkb>());
    EXPECT_FALSE(dialogs->saw(QStringLiteral("未按“确定”按钮")));
}

TEST_F(FrmJkbArrangeTest, TheFirstRunNamesTheClassesItsRoomsCannotSeatBeforeFillingAny)
{
    // The demonstration school as the window opens: 18 rooms, each class over 2 rooms of 30.
    openDemo();
    FrmJkb& w = openWindow();
    platform::seedRandom(2026);
    w.tbsOptions->setCurrentIndex(2);
    w.TxtZcs->setText(QStringLiteral("3"));
    w.CmdQdkszcc->click();
    w.TxtQshm->setText(QStringLiteral("240001"));
    ASSERT_EQ(w.st.mRoomsPerClass, 2);
    choose(lists(w).Cmb[0], 0);
    const QString question = QStringLiteral(
        "　　第1次考试的考场不够：18个班级，每个班级的考生分布在2个考场，共需36个考场，本次只能排18个考场。"
        "以下9个班级没有考场：初二４班、初二５班、初二６班、初三１班、初三２班、初三３班、初三４班、初三５班"
        "、初三６班。");

    // 否: nothing is arranged, the button stays for another try.
    dialogs->prompts.clear();
    dialogs->answerNo();
    w.CmdZdbp->click();
    EXPECT_TRUE(dialogs->allAnswersUsed());
    ASSERT_EQ(dialogs->prompts.size(), 1U);
    EXPECT_TRUE(dialogs->prompts[0].text.startsWith(question)) << dialogs->prompts[0].text.toStdString();
    EXPECT_TRUE(dialogs->prompts[0].text.endsWith(QStringLiteral("仍然按现在的考场编排吗？")));
    EXPECT_EQ(w.LblYpcc->text(), QStringLiteral("0"));
    EXPECT_TRUE(w.MSFG->textMatrix(1, 0).isEmpty());
    EXPECT_TRUE(w.CmdZdbp->isEnabled());

    // 是: the 18 rooms go to the first nine classes, and the run does not say it a second time.
    dialogs->prompts.clear();
    dialogs->answerYes();
    w.CmdZdbp->click();
    EXPECT_TRUE(dialogs->allAnswersUsed());
    EXPECT_EQ(w.LblYpcc->text(), QStringLiteral("18"));
    EXPECT_EQ(w.MSFG->textMatrix(18, 5), QStringLiteral("初二３班"));
    EXPECT_EQ(dialogs->texts().filter(QStringLiteral("没有考场")).size(), 1);
}
