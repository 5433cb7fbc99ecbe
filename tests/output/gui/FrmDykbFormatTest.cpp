// Page ③ driven through the print window's own controls on the demonstration school: arrangement, names,
// row height, fill colour and the month-day format, checked in the controls, the window's values and the
// stored print formats.
#include "DykbWindowTest.h"

#include "output/sheets/SheetFormatting.h"
#include "output/state/PrintFormatSettings.h"
#include "windows/gui/FrmXd.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTextLayout>
#include <functional>

using namespace Module1;
using output::printSetting;

namespace {

class FrmDykbFormatTest : public dykbtest::DykbWindowTest {
protected:
    // Page ③ chosen: only the chosen page takes clicks.
    static DykbFormatPage& formatPage(FrmDykb& w)
    {
        w.tabDykb()->setCurrentIndex(2);
        w.TabDykb_Click();
        return w.format();
    }
};

TEST_F(FrmDykbFormatTest, HorizontalClassTimetablesDropTheRowsAfterPeriods)
{
    FrmDykb& w = open();
    choose(w, 0, 0, 1, 1);
    DykbFormatPage& f = formatPage(w);
    f.optPl()[0]->click();
    for (QComboBox* row : w.attachments().cmbJhjnr())
        row->setCurrentIndex(1);
    f.optPl()[1]->click();
    EXPECT_EQ(w.Pl, 1);
    EXPECT_EQ(printSetting(0, 17), QStringLiteral("1"));
    for (QComboBox* row : w.attachments().cmbJhjnr())
        EXPECT_EQ(row->currentText(), QStringLiteral("不加"));
    EXPECT_EQ(f.fraXqrq()->title(), QStringLiteral("首列"));
    EXPECT_FALSE(w.toolbarButton(2)->isEnabled());
    f.optPl()[0]->click();
    EXPECT_EQ(f.fraXqrq()->title(), QStringLiteral("首行"));
}

// The alignment captions read as two lines beside their lists, "格　　内" over "水平对齐" (and "竖直对齐"),
// the way their blanks are set: on one line the blanks would split "格" from its words.
TEST_F(FrmDykbFormatTest, TheAlignmentCaptionsStandOnTwoLines)
{
    FrmDykb& w = open();
    w.optDyfs()[1]->click();
    DykbFormatPage& f = formatPage(w);
    w.resize(1000, 700);
    w.show();
    QCoreApplication::processEvents();
    const QStringList seconds = { QStringLiteral("水平对齐"), QStringLiteral("竖直对齐") };
    for (int i = 0; i < 2; ++i) {
        QLabel* l = f.lblDqfs()[static_cast<std::size_t>(i)];
        SCOPED_TRACE(l->text().toStdString());
        ASSERT_TRUE(l->isVisible());
        QTextLayout layout(l->text(), l->font());
        layout.beginLayout();
        QStringList lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(l->contentsRect().width());
            lines << l->text().mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
        EXPECT_EQ(lines, (QStringList { QStringLiteral("格　　内"), seconds[i] }));
        EXPECT_GE(l->height(), l->heightForWidth(l->width()));
        // Beside its list, on the list's row.
        const QComboBox* list = f.cmbDqfs()[static_cast<std::size_t>(i)];
        EXPECT_LE(l->mapTo(&w, QPoint(l->width(), 0)).x(), list->mapTo(&w, QPoint(0, 0)).x());
    }
}

TEST_F(FrmDykbFormatTest, NameStylesSetTheirWidthsAndTheWeekdayStyle)
{
    gWizardTipFlags = QString(30, QLatin1Char('0'));
    gShowAllWizardTips = 0;
    FrmDykb& w = open();
    choose(w, 0, 0, 0, 1);
    DykbFormatPage& f = formatPage(w);

    // Class names: primary schools print one less for both styles.
    gSchoolType = 7;
    f.optBjm()[0]->click();
    EXPECT_EQ(gPrintClassNameWidth, gClassNameWidth - 1);
    f.optBjm()[1]->click();
    EXPECT_EQ(gPrintClassNameWidth, gClassNameWidth - 1);
    EXPECT_EQ(printSetting(0, 19), QStringLiteral("1"));
    EXPECT_EQ(w.Bjm, 1);

    // Full course names with the vertical arrangement choose "周Ｘ"; horizontal leaves the style.
    f.optPl()[0]->click();
    f.optXqm()[2]->click();
    f.optKcm()[0]->click();
    f.optKcm()[1]->click();
    EXPECT_TRUE(f.optXqm()[1]->isChecked());
    EXPECT_EQ(printSetting(0, 11), QStringLiteral("1"));
    EXPECT_EQ(gPrintCourseNameWidth, gCourseNameWidth);
    f.optPl()[1]->click();
    f.optXqm()[2]->click();
    f.optKcm()[0]->click();
    f.optKcm()[1]->click();
    EXPECT_TRUE(f.optXqm()[2]->isChecked());

    // One-character teacher names with short course names put both on one line.
    f.chkTh()->setChecked(false);
    f.optKcm()[0]->click();
    f.optJsm()[1]->click();
    EXPECT_TRUE(f.chkTh()->isChecked());
    EXPECT_EQ(gPrintTeacherNameWidth, 1);
    EXPECT_EQ(printSetting(0, 18), QStringLiteral("1"));
    EXPECT_EQ(printSetting(0, 25), QStringLiteral("1"));
    EXPECT_EQ(w.Th, 1);
    f.optJsm()[0]->click();
    EXPECT_EQ(gPrintTeacherNameWidth, gTeacherNameWidth);

    // Tip 27 off: short class names show nothing; on, the tip names them.
    f.optBjm()[0]->click();
    EXPECT_EQ(platform::Forms::find<FrmXd>(), nullptr);
    gWizardTipFlags = QString(30, QLatin1Char('1'));
    f.optBjm()[1]->click();
    f.optBjm()[0]->click();
    FrmXd* tip = platform::Forms::find<FrmXd>();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->windowTitle().endsWith(QStringLiteral("27")));
}

TEST_F(FrmDykbFormatTest, RowHeightColumnWidthAndTheFillColour)
{
    FrmDykb& w = open();
    choose(w, 0, 0, 1, 1);
    DykbFormatPage& f = formatPage(w);
    printSetting(0, 40) = QStringLiteral("10.5");
    w.textSizes().optZwhg()[1]->click();
    EXPECT_TRUE(w.textSizes().txtZwhg()->isEnabled());
    EXPECT_EQ(printSetting(0, 50), QStringLiteral("1"));
    w.textSizes().txtZwhg()->setText(QStringLiteral("30"));
    EXPECT_EQ(printSetting(0, 51), QStringLiteral("30"));
    w.textSizes().optZwhg()[0]->click();
    EXPECT_EQ(w.textSizes().txtZwhg()->text(), QStringLiteral("21"));
    EXPECT_FALSE(w.textSizes().txtZwhg()->isEnabled());
    EXPECT_EQ(printSetting(0, 50), QStringLiteral("0"));
    EXPECT_EQ(printSetting(0, 51), QStringLiteral("21"));

    w.textSizes().optZwlk()[1]->click();
    EXPECT_TRUE(w.textSizes().txtZwlk()->isEnabled());
    EXPECT_EQ(printSetting(0, 59), QStringLiteral("1"));
    w.textSizes().optZwlk()[0]->click();
    EXPECT_FALSE(w.textSizes().txtZwlk()->isEnabled());
    EXPECT_EQ(printSetting(0, 60), w.textSizes().txtZwlk()->text());

    ASSERT_FALSE(w.fillColour().fraDise()->isHidden());
    w.fillColour().cmbDswz()->setCurrentIndex(1); // "隔行"
    EXPECT_EQ(w.fillColour().cmbDise()->count(), 7);
    EXPECT_EQ(w.fillColour().cmbDise()->itemText(0), QStringLiteral("黄"));
    EXPECT_EQ(printSetting(0, 55), QStringLiteral("1"));
    EXPECT_EQ(output::HDise(w.options()), 6);
    w.fillColour().cmbDise()->setCurrentIndex(2); // 橙
    EXPECT_EQ(printSetting(0, 56), QStringLiteral("2"));
    EXPECT_EQ(output::HDise(w.options()), 40);
    EXPECT_EQ(w.fillColour().cmbDise()->palette().color(QPalette::Base), QColor(0xFF, 0xC0, 0x80));
    w.fillColour().cmbDswz()->setCurrentIndex(2); // already without "白": left alone
    EXPECT_EQ(w.fillColour().cmbDise()->currentIndex(), 2);
    w.fillColour().cmbDswz()->setCurrentIndex(0);
    EXPECT_EQ(w.fillColour().cmbDise()->count(), 8);
    EXPECT_EQ(w.fillColour().cmbDise()->currentText(), QStringLiteral("白"));

    f.cmbDqfs()[1]->setCurrentIndex(2);
    EXPECT_EQ(printSetting(0, 34), QStringLiteral("2"));
    w.attachments().chkLpkhb()->setChecked(!w.attachments().chkLpkhb()->isChecked());
    EXPECT_EQ(printSetting(0, 45),
        w.attachments().chkLpkhb()->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

TEST_F(FrmDykbFormatTest, DayMonthFormatWidensTheLastColumn)
{
    FrmDykb& w = open(QStringLiteral("校历"));
    DykbFormatPage& f = formatPage(w);
    f.lstYrgs()->setCurrentRow(1);
    f.cmbMlzs()->setCurrentIndex(6);
    f.lstYrgs()->setCurrentRow(0);
    f.LstYrgs_Click();
    EXPECT_EQ(f.cmbMlzs()->currentIndex(), 7);
    EXPECT_EQ(printSetting(w.HXmkb(), 53), QStringLiteral("0"));
    f.cmbMlzs()->setCurrentIndex(6);
    f.lstYrgs()->setCurrentRow(1);
    f.LstYrgs_Click();
    EXPECT_EQ(f.cmbMlzs()->currentIndex(), 6);
}

// Showing a kind's stored format puts every row on its own control of the pages ②附加, ③格式 and ④页面: a
// row read into a neighbour's control, or a group of rows the window forgets, shows the user another table
// than the one stored.
TEST_F(FrmDykbFormatTest, EachStoredRowLandsOnItsControl)
{
    FrmDykb& w = open();
    choose(w, 0, 0, 1, 1);
    const DykbAttachmentsPage& a = w.attachments();
    const DykbFormatPage& f = w.format();
    const DykbPaperPage& p = w.paper();
    // A box's own enabled state: the pages behind the tab strip are disabled as a whole.
    auto typable = [](const QWidget* box) { return !box->testAttribute(Qt::WA_ForceDisabled); };
    struct Row {
        int field;
        const char* value;
        const char* what;
        std::function<bool()> shows;
    };
    const Row rows[] = {
        { 1, "1", "teachers in the cells", [&] { return a.chkBnfjs()->isChecked() && w.Bnfjs == 1; } },
        { 2, "1", "teachers below the table", [&] { return a.chkBwfjs()->isChecked() && w.Bwfjs == 1; } },
        { 5, "3", "blank lines above and below",
            [&] { return a.chkJkhfs()[1]->isChecked() && a.chkJkhfs()[2]->isChecked(); } },
        { 8, "1", "grade names", [&] { return a.chkBhjm()->isChecked(); } },
        { 10, "3", "wider cells", [&] { return a.cmbZjmgkd()->currentIndex() == 3; } },
        { 11, "2", "weekday names", [&] { return f.optXqm()[2]->isChecked(); } },
        { 14, "本周课表", "the title's text", [&] { return w.titles().txtBtnr()->text() == u"本周课表"; } },
        { 19, "0", "class names", [&] { return f.optBjm()[0]->isChecked() && w.Bjm == 0; } },
        { 20, "0", "course names", [&] { return f.optKcm()[0]->isChecked() && w.Kcm == 0; } },
        { 22, "1", "the school's full name", [&] { return w.titles().optXxm()[1]->isChecked(); } },
        { 23, "2", "tables per row", [&] { return p.cmbMpzs()->currentIndex() == 2 && w.Mpzs == 3; } },
        { 24, "3", "rows per page", [&] { return p.cmbMyps()->currentIndex() == 3 && w.Myps == 4; } },
        { 27, "4", "top margin", [&] { return p.txtSbj()->text() == u"4"; } },
        { 33, "2", "alignment across", [&] { return f.cmbDqfs()[0]->currentIndex() == 2; } },
        { 34, "1", "alignment down", [&] { return f.cmbDqfs()[1]->currentIndex() == 1; } },
        { 45, "1", "merged lessons", [&] { return a.chkLpkhb()->isChecked(); } },
        { 48, "1", "centred down", [&] { return p.chkZdjz()[1]->isChecked(); } },
        { 51, "28", "typed row height",
            [&] {
                return w.textSizes().optZwhg()[1]->isChecked() && w.textSizes().txtZwhg()->text() == u"28"
                    && typable(w.textSizes().txtZwhg());
            } },
        { 54, "2", "a typed title", [&] { return typable(w.titles().txtBtnr()); } },
        { 55, "1", "fill colour's place", [&] { return w.fillColour().cmbDswz()->currentIndex() == 1; } },
        { 60, "7", "typed column width",
            [&] {
                return w.textSizes().optZwlk()[1]->isChecked() && w.textSizes().txtZwlk()->text() == u"7"
                    && typable(w.textSizes().txtZwlk());
            } },
        { 63, "03加午休", "the first row after periods",
            [&] {
                return a.cmbJhjjc()[0]->currentIndex() == 3 && a.cmbJhjnr()[0]->currentText() == u"加午休";
            } },
    };
    for (const Row& r : rows)
        printSetting(0, r.field) = QString::fromUtf8(r.value);
    printSetting(0, 17) = QStringLiteral("0"); // vertical: the rows after periods stay
    printSetting(0, 49) = QStringLiteral("1"); // the title on: its text and where it comes from show
    printSetting(0, 50) = QStringLiteral("1");
    printSetting(0, 59) = QStringLiteral("1");
    w.Xsdysz();
    for (const Row& r : rows)
        EXPECT_TRUE(r.shows()) << "row " << r.field << ": " << r.what;
}

} // namespace
