// The output method and page ④ driven through the print window's own controls on the demonstration school:
// what each method arranges, the paper list and its size boxes, the margins and gaps, automatic centring
// and the three font buttons with a scripted font dialog, checked in the controls, the snapshot and the
// stored print formats.
#include "DykbWindowTest.h"

#include "output/state/PaperAndFonts.h"
#include "output/state/PrintFormatSettings.h"
#include "platform/gui/CommonDialogs.h"
#include "platform/gui/PreviewBox.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <deque>

using namespace Module1;
using output::printSetting;

namespace {

// A font dialog that answers from a queue (an empty answer cancels).
class ScriptedFontDialog final : public platform::CommonDialogs {
public:
    // Keeps only the address of the queue, so a test can add answers after the dialog has been
    // installed. The queue must outlive the dialog.
    explicit ScriptedFontDialog(std::deque<std::optional<platform::FontChoice>>* answers)
        : m_answers(answers)
    {
    }
    // The dialogs not scripted here answer as if the user had cancelled.
    QString openFile(const QString&, const QString&, const QString&, int) override { return {}; }
    bool choosePrinter(QPrinter&) override { return false; }
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice& current) override
    {
        // Recorded before the queue is looked at, so an unexpected call is counted too.
        offered.push_back(current);
        // Reports a failure and cancels, because front() on an empty deque is undefined.
        if (m_answers->empty()) {
            ADD_FAILURE() << "a font dialog nobody expected";
            return {};
        }
        // Copied, because pop_front destroys the element.
        const auto a = m_answers->front();
        m_answers->pop_front();
        return a;
    }
    std::optional<int> chooseColor(int) override { return {}; }
    // The font passed in as the current one at each call, in order.
    std::vector<platform::FontChoice> offered;

private:
    std::deque<std::optional<platform::FontChoice>>* m_answers;
};

// Runs the window with font dialogs answered from fonts. A test queues one answer before each
// click that opens the dialog.
class FrmDykbPaperTest : public dykbtest::DykbWindowTest {
protected:
    void SetUp() override
    {
        DykbWindowTest::SetUp();
        auto d = std::make_unique<ScriptedFontDialog>(&fonts);
        // The raw pointer is taken before ownership moves away; it is good only until TearDown
        // installs something else.
        fontDialog = d.get();
        platform::installCommonDialogs(std::move(d));
    }
    void TearDown() override
    {
        // The scripted dialog points into this fixture, so it is taken out before the fixture
        // ends.
        platform::installCommonDialogs(nullptr);
        DykbWindowTest::TearDown();
    }
    static QStringList entries(const QComboBox* c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
    // The page's tab chosen: only the chosen page takes clicks.
    static void showPage(FrmDykb& w, int page)
    {
        w.tabDykb()->setCurrentIndex(page);
        // Called by hand, since setCurrentIndex is no click and does nothing when the page is
        // already current.
        w.TabDykb_Click();
    }
    static void pick(QComboBox* c, const QString& text)
    {
        // The text has to be in the list exactly: findText gives -1 otherwise, which clears the
        // choice.
        c->setCurrentIndex(c->findText(text));
        QCoreApplication::processEvents();
    }

    std::deque<std::optional<platform::FontChoice>> fonts;
    ScriptedFontDialog* fontDialog = nullptr;
};

TEST_F(FrmDykbPaperTest, TheOutputMethodArrangesPaperToolbarAndGuide)
{
    FrmDykb& w = open();
    DykbPaperPage& p = w.paper();
    // After the window come the item, the timetable kind, the output method (1 for worksheets, 0
    // for own printing) and the level.
    choose(w, 0, 0, 1, 1);
    showPage(w, 3);
    EXPECT_EQ(gOutputToExcel, 1);
    EXPECT_EQ(entries(p.cmbZx()), (QStringList { "A4", "A3", "A5", "B4", "B5", "16K" }));
    // For worksheets the size follows from the listed paper and cannot be typed.
    EXPECT_FALSE(p.txtZk()->isEnabled());
    EXPECT_FALSE(p.txtZg()->isEnabled());
    EXPECT_FALSE(w.toolbarButton(2)->isEnabled());
    EXPECT_EQ(w.toolbarButton(3)->text(), QStringLiteral("导出"));
    // isHidden reads the widget's own flag, so it works whichever tab is in front; isVisible would
    // be false for everything on the other pages.
    EXPECT_TRUE(w.lstWjzl()->isHidden());
    EXPECT_TRUE(w.richTextBoxZb()->isHidden());
    EXPECT_TRUE(p.fraDyfs()->isHidden());
    // The page-break paragraph only for paged timetables.
    EXPECT_TRUE(w.lblSm()[0]->text().contains(QStringLiteral("插入分页符")));
    EXPECT_FALSE(w.lblSm()[0]->text().contains(QStringLiteral("文件－页面设置")));
    // An overview is not a paged timetable. It is chosen in own printing first, so that the click
    // really changes the method.
    choose(w, 0, 4, 0, 1);
    w.optDyfs()[1]->click();
    EXPECT_FALSE(w.lblSm()[0]->text().contains(QStringLiteral("插入分页符")));

    // Row 1 is chosen while worksheets are still the method. The change to own printing stores
    // that 1 in setting (4, 13) and only then returns the list to row 0.
    w.lstWjzl()->setCurrentRow(1);
    choose(w, 0, 0, 0, 1);
    EXPECT_EQ(gOutputToExcel, 0);
    EXPECT_EQ(printSetting(4, 13), QStringLiteral("1")); // the list's index when the method changed
    EXPECT_EQ(entries(p.cmbZx()).size(), 9);
    EXPECT_EQ(p.cmbZx()->itemText(2), QStringLiteral("A5"));
    EXPECT_TRUE(p.txtZk()->isEnabled());
    EXPECT_FALSE(w.lstWjzl()->isHidden());
    EXPECT_EQ(w.lstWjzl()->currentRow(), 0);
    EXPECT_EQ(w.toolbarButton(3)->text(), QStringLiteral("保存"));
    // Saving waits for a view, as the tool tip says.
    EXPECT_FALSE(w.toolbarButton(3)->isEnabled());
    EXPECT_EQ(w.toolbarButton(3)->toolTip(), QStringLiteral("查看后保存txt纯文本文件，供文字处理软件打开"));
    EXPECT_TRUE(w.toolbarButton(4)->isEnabled());
    EXPECT_FALSE(p.fraDyfs()->isHidden());
    EXPECT_TRUE(w.format().optSzbqj()[1]->isChecked());
    EXPECT_FALSE(w.format().fraSzbqj()->isEnabled());

    // A click while the window fills its controls changes nothing.
    gUserEventsEnabled = false;
    // With the flag off the handler has to return early, leaving the method at 0. The flag is
    // global and is put back before the next handler call.
    w.OptDyfs_Click(1);
    EXPECT_EQ(gOutputToExcel, 0);
    gUserEventsEnabled = true;
    w.lstWjzl()->setCurrentRow(1);
    w.LstWjzl_Click();
    EXPECT_EQ(w.lstWjzl()->toolTip(), QStringLiteral("查看后保存rtf带格式文件，供本软件、文字处理软件打开"));
}

TEST_F(FrmDykbPaperTest, RoomTimetablesNeverKeepTheTeachersBelowTheTable)
{
    FrmDykb& w = open();
    QCheckBox* teachers = w.attachments().chkBwfjs();
    choose(w, 0, 2, 0, 1);
    // Ticked by hand, so the first change of method has something to clear.
    teachers->setChecked(true);
    // The window starts at 0, so each of the four clicks is a real change, twice in each
    // direction.
    for (int excel : { 1, 0, 1, 0 }) {
        w.optDyfs()[static_cast<std::size_t>(excel)]->click();
        EXPECT_FALSE(teachers->isChecked()) << excel;
        EXPECT_TRUE(teachers->isHidden()) << excel;
        EXPECT_EQ(w.Bwfjs, 0);
    }
    // The teacher overview keeps it in own printing only.
    choose(w, 0, 4, 0, 1);
    // Shown by force, so that the hiding seen next comes from the change to worksheets.
    teachers->show();
    w.optDyfs()[1]->click();
    EXPECT_TRUE(teachers->isHidden());
}

TEST_F(FrmDykbPaperTest, PaperSizesFollowTheListAndTypedSizesAreStored)
{
    FrmDykb& w = open();
    DykbPaperPage& p = w.paper();
    choose(w, 0, 0, 0, 1);
    showPage(w, 3);
    pick(p.cmbZx(), QStringLiteral("A5"));
    // A5 is 14.8 by 21 centimetres; the width goes to setting (0, 31) and the height to (0, 32)
    // along with the boxes.
    EXPECT_EQ(p.txtZk()->text(), QStringLiteral("14.8"));
    EXPECT_EQ(p.txtZg()->text(), QStringLiteral("21"));
    EXPECT_EQ(printSetting(0, 31), QStringLiteral("14.8"));
    EXPECT_EQ(printSetting(0, 32), QStringLiteral("21"));
    pick(p.cmbZx(), QStringLiteral("32K"));
    EXPECT_EQ(p.txtZk()->text(), QStringLiteral("13"));
    EXPECT_EQ(p.txtZg()->text(), QStringLiteral("18.4"));
    pick(p.cmbZx(), QStringLiteral("自定义"));
    EXPECT_EQ(p.txtZk()->text(), QStringLiteral("29.7"));
    EXPECT_TRUE(p.txtZk()->isEnabled());
    // A typed size is stored as the text changes, without leaving the box.
    p.txtZk()->setText(QStringLiteral("30.5"));
    EXPECT_EQ(printSetting(0, 31), QStringLiteral("30.5"));
    EXPECT_FALSE(w.toolbarButton(2)->isEnabled());

    w.optDyfs()[1]->click();
    pick(p.cmbZx(), QStringLiteral("16K"));
    EXPECT_EQ(p.txtZk()->text(), QStringLiteral("18.4"));
    EXPECT_EQ(p.txtZg()->text(), QStringLiteral("26"));
    EXPECT_FALSE(p.txtZg()->isEnabled());
    // The snapshot holds the place in the list now shown, and the two methods have different
    // lists.
    EXPECT_EQ(w.options().CmbZx, p.cmbZx()->currentIndex());
}

TEST_F(FrmDykbPaperTest, TablesPerRowMarginsGapsAndCentring)
{
    FrmDykb& w = open();
    DykbPaperPage& p = w.paper();
    choose(w, 0, 0, 1, 1);
    showPage(w, 3);
    // With one table in a row there is no gap between tables, so the box goes and the automatic
    // choice centres instead of spacing.
    pick(p.cmbMpzs(), QStringLiteral("1"));
    EXPECT_TRUE(p.txtSpjj()->isHidden());
    EXPECT_EQ(p.chkZdjz()[0]->text(), QStringLiteral("水平自动居中"));
    pick(p.cmbMpzs(), QStringLiteral("3"));
    EXPECT_FALSE(p.txtSpjj()->isHidden());
    EXPECT_EQ(p.chkZdjz()[0]->text(), QStringLiteral("水平自动间距"));
    // The stored value is one less than the chosen entry: "3" gives 2.
    EXPECT_EQ(printSetting(0, 23), QStringLiteral("2"));
    EXPECT_TRUE(p.chkZdjz()[0]->isChecked());

    p.chkZdjz()[0]->click();
    EXPECT_TRUE(p.txtZbj()->isEnabled());
    EXPECT_TRUE(p.txtSpjj()->isEnabled());
    EXPECT_EQ(printSetting(0, 47), QStringLiteral("0"));
    // The gap between tables follows as twice the margin: 3 gives 6 here, and 4 gives 8 for the
    // vertical pair below.
    p.txtZbj()->setText(QStringLiteral("3"));
    EXPECT_EQ(p.txtSpjj()->text(), QStringLiteral("6"));
    EXPECT_EQ(printSetting(0, 26), QStringLiteral("3"));
    EXPECT_EQ(printSetting(0, 28), QStringLiteral("6"));
    // A number too large for an int is stored as the largest int and does not wrap round.
    p.txtSpjj()->setText(QStringLiteral("99999999999999"));
    EXPECT_EQ(printSetting(0, 28), QString::number(std::numeric_limits<int>::max()));
    // Ticking the box again works the gap out from the margin, which replaces the huge number
    // typed before.
    p.chkZdjz()[0]->click();
    EXPECT_FALSE(p.txtZbj()->isEnabled());
    EXPECT_FALSE(p.txtSpjj()->isEnabled());
    EXPECT_EQ(p.txtSpjj()->text(), output::gapForMargin(p.txtZbj()->text()));
    EXPECT_EQ(printSetting(0, 47), QStringLiteral("1"));

    // Rows per page: the vertical box is ticked again and captioned for worksheets.
    pick(p.cmbMyps(), QStringLiteral("1"));
    // Unticked first, so the tick found after the next choice must come from the change of rows
    // per page.
    p.chkZdjz()[1]->click();
    EXPECT_FALSE(p.chkZdjz()[1]->isChecked());
    pick(p.cmbMyps(), QStringLiteral("2"));
    EXPECT_TRUE(p.chkZdjz()[1]->isChecked());
    EXPECT_EQ(p.chkZdjz()[1]->text(), QStringLiteral("竖直自动间距"));
    EXPECT_EQ(w.options().ChkZdjz[1].value, 1);
    p.chkZdjz()[1]->click();
    EXPECT_TRUE(p.txtSbj()->isEnabled());
    EXPECT_EQ(printSetting(0, 48), QStringLiteral("0"));
    p.txtSbj()->setText(QStringLiteral("4"));
    EXPECT_EQ(p.txtSzjj()->text(), QStringLiteral("8"));
    EXPECT_EQ(printSetting(0, 29), QStringLiteral("8"));
    p.chkZdjz()[1]->click();
    EXPECT_FALSE(p.txtSbj()->isEnabled());
    EXPECT_FALSE(p.txtSzjj()->isEnabled());
    EXPECT_EQ(printSetting(0, 48), QStringLiteral("1"));
}

TEST_F(FrmDykbPaperTest, FontButtonsUseTheDialogAndCaptionTheirChoice)
{
    FrmDykb& w = open();
    DykbPaperPage& p = w.paper();
    choose(w, 0, 0, 0, 1);
    showPage(w, 3);
    // Queued before the click, because the dialog is asked while the click is being handled.
    fonts.push_back(platform::FontChoice { QStringLiteral("宋体"), 9, false });
    p.cmdZt()[1]->click();
    ASSERT_EQ(fontDialog->offered.size(), 1u);
    EXPECT_EQ(printSetting(0, 40), QStringLiteral("9"));
    EXPECT_TRUE(p.cmdZt()[1]->text().endsWith(QStringLiteral("9号"))) << p.cmdZt()[1]->text().toStdString();
    EXPECT_FALSE(w.toolbarButton(2)->isEnabled());
    // Asked only up to the page, since the page itself may be disabled while another tab is
    // chosen.
    EXPECT_TRUE(w.textSizes().txtZwhg()->isEnabledTo(w.picDykb()[2]));

    // A cancelled dialog keeps the font.
    fonts.push_back(std::nullopt);
    p.cmdZt()[1]->click();
    EXPECT_EQ(printSetting(0, 40), QStringLiteral("9"));
    EXPECT_EQ(w.options().CMDialog1[1].pointSize, 9);

    // Size 5 brings the message that asks for at least 9, and 6.5 is what ends up in the setting
    // and the caption. The bold mark of the same answer is still stored.
    fonts.push_back(platform::FontChoice { QStringLiteral("黑体"), 5, true });
    p.cmdZt()[0]->click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请选择不小于9的字号")));
    EXPECT_EQ(printSetting(0, 36), QStringLiteral("6.5"));
    EXPECT_EQ(printSetting(0, 37), QStringLiteral("True"));
    EXPECT_TRUE(p.cmdZt()[0]->text().endsWith(QStringLiteral("6.5号")));

    // The limit is the body size 9 set through button 1 above: 12 exceeds it, so the message
    // appears and 12 is not stored.
    fonts.push_back(platform::FontChoice { QStringLiteral("楷体"), 12, false });
    p.cmdZt()[2]->click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("不能大于正文字号9！")));
    EXPECT_NE(printSetting(0, 42), QStringLiteral("12"));
    // An answer left over would mean that one of the clicks never opened the dialog.
    EXPECT_TRUE(fonts.empty());
}

TEST_F(FrmDykbPaperTest, TheAttachmentButtonNamesItsContentsOnce)
{
    FrmDykb& w = open();
    choose(w, 0, 1, 1, 1);
    w.txtFz()->setText(QStringLiteral("附注"));
    w.paper().Fjztxsyc();
    const QString caption = w.paper().cmdZt()[2]->text();
    EXPECT_TRUE(caption.startsWith(QStringLiteral("附加内容字体，现为"))) << caption.toStdString();
    // The second call must build the caption anew; adding to the old one would repeat the
    // contents.
    w.paper().Fjztxsyc();
    EXPECT_EQ(w.paper().cmdZt()[2]->text(), caption);
}

} // namespace
