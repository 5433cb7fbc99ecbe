// Page ④页面 of the print-and-export window: the fonts, the paper, the place of the tables on the paper,
// the gaps between them and the copies to print; the rules that show or hide these controls and the
// handlers of the tables-per-row and rows-per-page boxes.
#include "output/gui/FrmDykb_paper.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "output/gui/DykbHost.h"
#include "output/gui/FrmDykb_attachments.h"
#include "output/gui/FrmDykb_contents.h"
#include "output/gui/FrmDykb_format.h"
#include "output/gui/FrmDykb_itemlists.h"
#include "output/gui/FrmDykb_kit.h"
#include "output/gui/FrmDykb_sizes.h"
#include "output/gui/FrmDykb_surface.h"
#include "output/gui/FrmDykb_titles.h"
#include "output/layout/PageGeometry.h"
#include "output/state/PaperAndFonts.h"
#include "output/state/PrintFormatCheck.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/PrintOptions.h"
#include "output/state/SelectionSets.h"
#include "platform/Clock.h"
#include "platform/VbString.h"
#include "platform/gui/CommonDialogs.h"
#include "platform/gui/PreviewBox.h"
#include "windows/gui/WindowKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

using namespace Module1;
using namespace dykbkit;
using Item = output::PrintItem;
using Kind = output::TimetableKind;

// Stores the window frame by reference, so the frame must outlive this page. The controls do not
// exist until build() has made them.
DykbPaperPage::DykbPaperPage(DykbHost& frame)
    : w(frame)
{
}

// Shows the note on changing the gap columns and gap rows in Excel. It needs worksheet output, a
// suitable kind of table, and more than one table across or down, since a single table leaves no
// gap to adjust.
void DykbPaperPage::Gbbgwzsmxsyc()
{
    const bool kinds = w.weekTimetables() || w.timetablesOf({ Kind::SubjectOverview, Kind::Blank });
    Label16[1]->setVisible(gOutputToExcel == 1 && kinds
        && (leadingNumber(CmbMpzs->currentText()) > 1 || leadingNumber(CmbMyps->currentText()) > 1));
}

// Shows the across gap with its caption and its unit, Label5[4], when a row holds more than one
// week timetable. Each call that shows the gap also replaces the number in it with twice the left
// margin, so a margin of 3 gives 6 and an earlier entry is lost.
void DykbPaperPage::Spjgjjxsyc()
{
    const bool on = leadingNumber(CmbMpzs->currentText()) > 1 && w.weekTimetables();
    TxtSpjj->setVisible(on);
    LblSpjj->setVisible(on);
    Label5[4]->setVisible(on);
    if (on)
        TxtSpjj->setText(NumberText(2 * leadingNumber(TxtZbj->text())));
}

// The counterpart of Spjgjjxsyc for the gap between rows, taken from the top margin. Notices get
// this gap whatever the rows-per-page list says.
void DykbPaperPage::Szjgjjxsyc()
{
    const bool on
        = (leadingNumber(CmbMyps->currentText()) > 1 && w.weekTimetables()) || w.item() == Item::Notices;
    TxtSzjj->setVisible(on);
    LblSzjj->setVisible(on);
    Label5[5]->setVisible(on);
    if (on) {
        TxtSzjj->setText(NumberText(2 * leadingNumber(TxtSbj->text())));
        // For notices a fixed 4 replaces the doubled margin written just before, so this
        // assignment has to come second.
        if (w.item() == Item::Notices)
            TxtSzjj->setText(QStringLiteral("4"));
    }
}

// Must run after build(), because the control pointers are handed over here. The loops capture i
// by value, so each box or button reports its own index.
void DykbPaperPage::connectHandlers()
{
    const windows::Guard& g = w.guard();
    g.onClick(CmbMpzs, [this] { CmbMpzs_Click(); });
    g.onClick(CmbMyps, [this] { CmbMyps_Click(); });
    g.onClick(CmbZx, [this] { CmbZx_Click(); });
    g.onChange(TxtZk, [this] { TxtZk_Change(); });
    g.onChange(TxtZg, [this] { TxtZg_Change(); });
    for (int i = 0; i < 2; ++i)
        g.onClick(ChkZdjz[static_cast<std::size_t>(i)], [this, i] { ChkZdjz_Click(i); });
    g.onChange(TxtZbj, [this] { TxtZbj_Change(); });
    g.onChange(TxtSbj, [this] { TxtSbj_Change(); });
    g.onChange(TxtSpjj, [this] { TxtSpjj_Change(); });
    g.onChange(TxtSzjj, [this] { TxtSzjj_Change(); });
    for (int i = 0; i < 3; ++i)
        g.connect(CmdZt[static_cast<std::size_t>(i)], &QPushButton::clicked, [this, i] { CmdZt_Click(i); });
}

// Hands the choice to the output step of the same name and then brings the page into line with the
// result. It does nothing while gUserEventsEnabled is off, as it is while code fills a list.
void DykbPaperPage::CmbMpzs_Click()
{
    if (!gUserEventsEnabled)
        return;
    // The tick is read before the output step so that a box ticked during the step can be told
    // from one that was ticked already; only the first needs its margin computed.
    const bool centred = ChkZdjz[0]->isChecked();
    output::CmbMpzs_Click(w.options(), w.view(), w.surface());
    w.pushOptions();
    // A centring box ticked by the list computes its margin as a click on it does.
    if (!centred && ChkZdjz[0]->isChecked())
        ChkZdjz_Click(0);
    // Comes after the centring, which writes the gap too; when the gap is shown, twice the left
    // margin is what remains in the box.
    Spjgjjxsyc();
    Gbbgwzsmxsyc();
}

// Works as CmbMpzs_Click does, with the vertical centring box, the top margin and the gap between
// rows.
void DykbPaperPage::CmbMyps_Click()
{
    if (!gUserEventsEnabled)
        return;
    const bool centred = ChkZdjz[1]->isChecked();
    output::CmbMyps_Click(w.options(), w.view(), w.surface());
    w.pushOptions();
    // A centring box ticked by the list computes its margin as a click on it does.
    if (!centred && ChkZdjz[1]->isChecked())
        ChkZdjz_Click(1);
    Szjgjjxsyc();
    Gbbgwzsmxsyc();
}

// The line counts of paper and table belong to printed output of anything but timetables, so
// worksheet output hides the frame.
void DykbPaperPage::Hskxsyc()
{
    FraHs->setVisible(gOutputToExcel == 0 && w.item() != Item::Timetables);
}

// The title font button needs titles switched on and an item other than notices. A record table
// whose attachments are converted to notices loses the button as well.
void DykbPaperPage::Btxsyc()
{
    CmdZt[0]->setVisible(w.titles().isOn() && w.item() != Item::Notices
        && !(w.table().isRecordTable() && w.attachments().convertsToNotices()));
}

// Decides separately on the two lists. Wherever the rows-per-page list is shown the tables-per-row
// list is shown too, but not the reverse: a teacher overview with w.Pl equal to 1 gets the
// tables-per-row list alone.
void DykbPaperPage::Mypsmpzsxsyc()
{
    const bool rows = w.weekTimetables() || w.timetablesOf({ Kind::Blank });
    const bool perRow = rows
        || (w.timetablesOf({ Kind::TeacherOverview, Kind::RoomOverview, Kind::SchoolOverview }) && w.Pl == 1)
        || w.table().perRowCaption;
    LblMyps->setVisible(rows);
    CmbMyps->setVisible(rows);
    if (rows)
        LblMyps->setText(QStringLiteral("每页纸含横排数"));
    LblMpzs->setVisible(perRow);
    CmbMpzs->setVisible(perRow);
}

// Decides whether the attachment font button and the note LblDcsd are shown. Output other than
// worksheets hides both; for worksheets the answer depends on the item, the kind of timetable and
// what is attached.
void DykbPaperPage::Fjztxsyc()
{
    // Showing the button also enables it, but hiding it does not disable it, so an enabled state
    // outlasts a hidden spell.
    auto show = [this](bool button, bool note) {
        if (button)
            CmdZt[2]->setEnabled(true);
        CmdZt[2]->setVisible(button);
        LblDcsd->setVisible(note);
    };
    if (gOutputToExcel != 1) {
        show(false, false);
        return;
    }
    if (w.item() == Item::Timetables) {
        const bool note = !w.footnote().isEmpty();
        const bool stats = w.itemLists().countsLessons();
        // Class timetables and school overviews need just one attached content. The teacher and
        // room kinds below need a sum above 1, so there a single flag of the sum is not enough
        // without a footnote or w.Bwftyk.
        if (w.timetablesOf({ Kind::Class, Kind::SchoolOverview })
            && (note || w.Bwfjs + w.Bwfjshi > 0 || w.Bnfjshi + w.Bnfjs > 0)) {
            show(true, true);
        } else if ((w.timetablesOf({ Kind::Teacher, Kind::TeacherOverview }) && !stats
                       && (note || w.Bnfkc + w.Bnfbj + w.Bnfjshi > 1 || w.Bwftyk == 1))
            || (w.timetablesOf({ Kind::Room, Kind::RoomOverview })
                && (note || w.Bnfkc + w.Bnfbj + w.Bnfjs > 1 || w.Bwftyk == 1))) {
            // "附加内容" before the font description; a caption already naming the attached contents
            // ("选择附加内容字体…") is not doubled into "附加内容内容字体".
            const QString caption = CmdZt[2]->text();
            const QString named = QStringLiteral("选择附加内容");
            // Both branches keep the part from "字体" on. "选择附加内容字体…" loses its first six characters
            // and becomes "附加内容字体…". On a later call that caption no longer starts with "选择", so
            // its first four characters are cut and the same text comes out again; repeated calls
            // do not lengthen it.
            CmdZt[2]->setText(QStringLiteral("附加内容")
                + (caption.startsWith(named) ? caption.mid(named.size()) : caption.mid(4)));
            show(true, true);
        } else if (w.timetablesOf({ Kind::SubjectOverview }) && w.Bnfjshi == 1)
            show(true, true);
        else
            show(false, false);
        return;
    }
    // A day calendar with the partial box ticked gets the button, while the visibility of LblDcsd
    // stays as it was, which is why show() is not used here.
    if (w.table().isDayCalendar() && w.attachments().partialBoxTicked()) {
        CmdZt[2]->setEnabled(true);
        CmdZt[2]->show();
        return;
    }
    show(false, false);
}

// Creates the controls and lays them out in columns, with starting values but no handlers. Other
// methods use the member pointers without testing them, so build() has to come first.
void DykbPaperPage::build(QWidget* page)
{
    QHBoxLayout* cols = pageColumns(page);

    Frame4 = frame(page, "Frame4", u"字体字号");
    {
        QVBoxLayout* v = vbox(Frame4);
        const char16_t* captions[] = { u"选择标题字体", u"选择正文字体", u"选择附加内容字体" };
        for (int i = 0; i < 3; ++i) {
            const QByteArray name = QByteArray("CmdZt(") + QByteArray::number(i) + ")";
            CmdZt[static_cast<std::size_t>(i)] = new QPushButton(u16(captions[i]), Frame4);
            CmdZt[static_cast<std::size_t>(i)]->setObjectName(QString::fromLatin1(name));
            v->addWidget(CmdZt[static_cast<std::size_t>(i)]);
        }
    }
    LblDcsd = label(page, "LblDcsd", u"");
    LblDcsd->setWordWrap(true);

    Frame3 = frame(page, "Frame3", u"纸张");
    // The list starts with the entries for printed output; fillPapers() replaces them once the
    // output method is known.
    CmbZx = combo(Frame3, "CmbZx", output::paperEntries(false));
    TxtZk = txt(Frame3, "TxtZk", 5);
    // The starting size is 21 by 29.7 centimetres, an A4 sheet held upright.
    TxtZk->setText(QStringLiteral("21"));
    TxtZg = txt(Frame3, "TxtZg", 5);
    TxtZg->setText(QStringLiteral("29.7"));
    Label16[2] = label(Frame3, "Label16(2)", u"这里选的纸张要和打印机选择的纸张相同");
    Label16[2]->setWordWrap(true);
    {
        QGridLayout* g = grid(Frame3);
        g->addWidget(CmbZx, 0, 0, 1, 2);
        g->addWidget(label(Frame3, "LblZk", u"宽（厘米）"), 1, 0);
        g->addWidget(TxtZk, 1, 1);
        g->addWidget(label(Frame3, "LblZg", u"高（厘米）"), 2, 0);
        g->addWidget(TxtZg, 2, 1);
        g->addWidget(Label16[2], 3, 0, 1, 2);
    }
    FraDyfs = frame(page, "FraDyfs", u"打印份数");
    TxtDyfs = txt(FraDyfs, "TxtDyfs", 3);
    TxtDyfs->setText(QStringLiteral("1"));
    vbox(FraDyfs)->addWidget(TxtDyfs);
    column(cols, { Frame4 });
    column(cols, { Frame3 });

    Frame6 = frame(page, "Frame6", u"表格在纸上的位置");
    LblMpzs = label(Frame6, "LblMpzs", u"每横排含课表张数");
    CmbMpzs = combo(Frame6, "CmbMpzs");
    LblMyps = label(Frame6, "LblMyps", u"每页纸含横排数");
    CmbMyps = combo(Frame6, "CmbMyps");
    ChkZdjz[0] = chk(Frame6, "ChkZdjz(0)", u"水平自动居中");
    ChkZdjz[1] = chk(Frame6, "ChkZdjz(1)", u"竖直自动居中");
    TxtZbj = txt(Frame6, "TxtZbj", 3);
    TxtSbj = txt(Frame6, "TxtSbj", 3);
    LblSpjj = label(Frame6, "LblSpjj", u"表间水平间距");
    TxtSpjj = txt(Frame6, "TxtSpjj", 3);
    LblSzjj = label(Frame6, "LblSzjj", u"表间竖直间距");
    TxtSzjj = txt(Frame6, "TxtSzjj", 3);
    // Horizontal distances are counted in characters (字) and vertical ones in lines (行), so the
    // units alternate. Index 0 belongs to the left margin, 1 to the top margin, 4 to the across
    // gap and 5 to the gap between rows.
    const char16_t* units[] = { u"字", u"行", u"字", u"行", u"字", u"行" };
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = QByteArray("Label5(") + QByteArray::number(i) + ")";
        Label5[static_cast<std::size_t>(i)] = label(Frame6, name.constData(), units[i]);
    }
    {
        QGridLayout* g = grid(Frame6);
        g->addWidget(LblMpzs, 0, 0);
        g->addWidget(CmbMpzs, 0, 1);
        g->addWidget(LblMyps, 1, 0);
        g->addWidget(CmbMyps, 1, 1);
        g->addWidget(ChkZdjz[0], 0, 2);
        g->addWidget(ChkZdjz[1], 1, 2);
        g->addWidget(label(Frame6, "LblZbj", u"左边距"), 2, 0);
        g->addWidget(row(Frame6, { TxtZbj, Label5[0] }), 2, 1);
        g->addWidget(label(Frame6, "LblSbj", u"上边距"), 3, 0);
        g->addWidget(row(Frame6, { TxtSbj, Label5[1] }), 3, 1);
        g->addWidget(LblSpjj, 2, 2);
        g->addWidget(row(Frame6, { TxtSpjj, Label5[4] }), 2, 3);
        g->addWidget(LblSzjj, 3, 2);
        g->addWidget(row(Frame6, { TxtSzjj, Label5[5] }), 3, 3);
        // Labels 2 and 3 have no cell in the grid. Left visible, they would lie over the frame's
        // other controls.
        Label5[2]->hide();
        Label5[3]->hide();
    }
    Label16[0] = label(page, "Label16(0)", u"若表格显示错位，可以减小正文字号。");
    Label16[1] = label(page, "Label16(1)",
        u"　　在Excel中调整两列表格的间隔列的列宽或两排表格的间隔行的行高就可以改变表格在纸上的位置。");
    Label16[1]->setWordWrap(true);
    // Hidden until Gbbgwzsmxsyc finds that the note applies.
    Label16[1]->hide();
    column(cols, { Frame6, Label16[0] });

    FraHs = frame(page, "FraHs", u"行数");
    LblZzhs = label(FraHs, "LblZzhs", u"");
    LblBghs = label(FraHs, "LblBghs", u"");
    {
        QGridLayout* g = grid(FraHs);
        g->addWidget(label(FraHs, "LblZzhsT", u"纸张行数"), 0, 0);
        g->addWidget(LblZzhs, 0, 1);
        g->addWidget(label(FraHs, "LblBghsT", u"表格行数"), 1, 0);
        g->addWidget(LblBghs, 1, 1);
    }
    // Hidden until Hskxsyc decides for the current item.
    FraHs->hide();
    // The export's note on the tables' places (the only control of this column then) beside the position
    // frame, where its lines have the height of the page.
    column(cols, { FraDyfs, FraHs, LblDcsd, Label16[1] }, 1);
}

namespace {

constexpr QRgb kTypedBox = 0xC0FFC0; // light green: the user types here
// White marks a box whose number the program works out; such a box is disabled as well.
constexpr QRgb kComputedBox = 0xFFFFFF;

// Changes the background role in a copy of the box's own palette, so its other colours stay as
// they are.
void paintBox(QLineEdit* box, QRgb colour)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, QColor::fromRgb(colour));
    box->setPalette(p);
}

} // namespace

// Refills the paper list for the output method and selects its first entry. The width and height
// boxes take typing for printed output only; for worksheets they are disabled and go back to the
// default palette.
void DykbPaperPage::fillPapers(bool worksheets)
{
    const bool was = gUserEventsEnabled;
    // Refilling changes the current entry, and with events on CmbZx_Click would overwrite the size
    // boxes and the stored size. The earlier state is put back afterwards rather than a plain
    // true, so a caller that had switched events off keeps them off.
    gUserEventsEnabled = false;
    CmbZx->clear();
    CmbZx->addItems(output::paperEntries(worksheets));
    CmbZx->setCurrentIndex(0);
    gUserEventsEnabled = was;
    for (QLineEdit* box : { TxtZk, TxtZg }) {
        box->setEnabled(!worksheets);
        if (worksheets)
            box->setPalette(QPalette());
        else
            paintBox(box, kTypedBox);
    }
}

// Copies the size of the chosen paper into the boxes and stores it for the current kind. An entry
// without a known size leaves the boxes alone, and the numbers already in them are stored.
void DykbPaperPage::CmbZx_Click()
{
    if (!gUserEventsEnabled)
        return;
    if (const std::optional<output::PaperSize> size = output::paperSize(CmbZx->currentText())) {
        TxtZk->setText(NumberText(size->width));
        TxtZg->setText(NumberText(size->height));
    }
    const int kind = w.HXmkb();
    output::printSetting(kind, 31) = TxtZk->text();
    output::printSetting(kind, 32) = TxtZg->text();
    w.toolbarButton(2)->setEnabled(false);
}

// Stores the typed width as text in field 31, the same field that a choice from the paper list
// fills. The height goes to field 32 in the same way.
void DykbPaperPage::TxtZk_Change()
{
    if (!gUserEventsEnabled)
        return;
    output::printSetting(w.HXmkb(), 31) = TxtZk->text();
    w.toolbarButton(2)->setEnabled(false);
}

void DykbPaperPage::TxtZg_Change()
{
    if (!gUserEventsEnabled)
        return;
    output::printSetting(w.HXmkb(), 32) = TxtZg->text();
    w.toolbarButton(2)->setEnabled(false);
}

// Index 0 stands for the horizontal direction and 1 for the vertical. A ticked box computes its
// margin and gap and locks both boxes; a cleared one opens them for typing and keeps the numbers
// they show.
void DykbPaperPage::ChkZdjz_Click(int index)
{
    if (!gUserEventsEnabled)
        return;
    const bool vertical = index == 1;
    QCheckBox* box = ChkZdjz[static_cast<std::size_t>(index)];
    QLineEdit* margin = vertical ? TxtSbj : TxtZbj;
    QLineEdit* gap = vertical ? TxtSzjj : TxtSpjj;
    if (box->isChecked()) {
        const int computed = vertical ? output::HSbj(w.options(), w.view(), w.surface())
                                      : output::Hzbj(w.options(), w.view(), w.surface());
        margin->setText(NumberText(computed));
        // The gap has to be set here, because the margin's change handler leaves the gap alone
        // while the centring box is ticked.
        gap->setText(output::gapForMargin(margin->text()));
        for (QLineEdit* e : { margin, gap }) {
            paintBox(e, kComputedBox);
            e->setEnabled(false);
        }
    } else {
        for (QLineEdit* e : { margin, gap }) {
            paintBox(e, kTypedBox);
            e->setEnabled(true);
        }
        // Clearing the horizontal box moves the cursor to the left margin; clearing the vertical
        // one leaves the focus where it is.
        if (!vertical)
            TxtZbj->setFocus();
    }
    // Field 47 holds the horizontal tick and 48 the vertical one, as "1" or "0". restoreCentring
    // compares with exactly this "1".
    output::printSetting(w.HXmkb(), vertical ? 48 : 47)
        = box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

// While centring is off, the across gap follows the left margin. With one table per row there is
// nothing to separate, so the gap is emptied and disabled. The margin itself is stored in field 26
// in either case.
void DykbPaperPage::TxtZbj_Change()
{
    if (!ChkZdjz[0]->isChecked()) {
        const bool gaps = CmbMpzs->currentText() != u"1";
        TxtSpjj->setText(gaps ? output::gapForMargin(TxtZbj->text()) : QString());
        TxtSpjj->setEnabled(gaps);
    }
    output::printSetting(w.HXmkb(), 26) = TxtZbj->text();
}

// Does for the top margin, the gap between rows and field 27 what TxtZbj_Change does for the left
// margin.
void DykbPaperPage::TxtSbj_Change()
{
    if (!ChkZdjz[1]->isChecked()) {
        const bool gaps = CmbMyps->currentText() != u"1";
        TxtSzjj->setText(gaps ? output::gapForMargin(TxtSbj->text()) : QString());
        TxtSzjj->setEnabled(gaps);
    }
    output::printSetting(w.HXmkb(), 27) = TxtSbj->text();
}

void DykbPaperPage::TxtSpjj_Change()
{
    // The view takes its gaps from the builders' fitting; the typed gap is stored as a whole number.
    output::printSetting(w.HXmkb(), 28) = NumberText(output::gapValue(TxtSpjj->text()));
}

// Field 29 receives the number that gapValue reads from the box, not the typed text itself.
void DykbPaperPage::TxtSzjj_Change()
{
    output::printSetting(w.HXmkb(), 29) = NumberText(output::gapValue(TxtSzjj->text()));
}

// When the dialog returns no choice, the current font stands in for it, so applyFont runs either
// way.
void DykbPaperPage::CmdZt_Click(int index)
{
    output::PrintWindowState& s = w.options();
    const auto k = static_cast<std::size_t>(index);
    const platform::FontChoice current = s.CMDialog1[k];
    const platform::FontChoice chosen = platform::commonDialogs().chooseFont(current).value_or(current);
    applyFont(index, chosen);
}

// Puts a font on the text box, lets the output step decide whether and at what size it is stored,
// and then updates the captions and size boxes from the outcome.
void DykbPaperPage::applyFont(int index, const platform::FontChoice& chosen)
{
    output::PrintWindowState& s = w.storedOptions();
    const auto k = static_cast<std::size_t>(index);
    w.richTextBoxZb()->setSelFont(chosen.name, chosen.pointSize, chosen.bold);
    const auto button = static_cast<output::FontButton>(index);
    // The last argument tells the step whether the attachment font button is on show. In Qt
    // isVisible() is also false while a parent widget is hidden.
    const output::FontOutcome outcome
        = output::CmdZt_Click(s, w.view(), w.surface(), button, chosen, CmdZt[2]->isVisible());
    // The step may keep another size than the one chosen. If 12 was chosen and 10 is kept, the
    // text box is set a second time, at 10.
    if (s.CMDialog1[k].pointSize != chosen.pointSize)
        w.richTextBoxZb()->setSelFont(chosen.name, s.CMDialog1[k].pointSize, chosen.bold);
    if (outcome.stored) {
        CmdZt[k]->setText(output::fontButtonCaption(s, button));
        // A new body font can lower the attachment font too, so that button's caption is renewed
        // along with the body's.
        if (button == output::FontButton::Body) {
            if (outcome.attachmentLowered || CmdZt[2]->isVisible())
                CmdZt[2]->setText(output::fontButtonCaption(s, output::FontButton::Attachment));
        }
    }
    w.textSizes().showSizeBoxes(outcome.stored && button == output::FontButton::Body, s.TxtZwlk);
}

// Fits the page to printing or to worksheets. The number of copies and the hint about misplaced
// tables are for printing alone.
void DykbPaperPage::arrangeForOutputMethod()
{
    const bool worksheets = gOutputToExcel == 1;
    fillPapers(worksheets);
    FraDyfs->setVisible(!worksheets);
    Label16[0]->setVisible(!worksheets);
    // With several tables per row on a worksheet the boxes speak of automatic spacing instead of
    // centring. Both captions follow the tables-per-row list, the vertical one included.
    const bool spaced = worksheets && CmbMpzs->currentText() != u"1";
    ChkZdjz[0]->setText(spaced ? QStringLiteral("水平自动间距") : QStringLiteral("水平自动居中"));
    ChkZdjz[1]->setText(spaced ? QStringLiteral("竖直自动间距") : QStringLiteral("竖直自动居中"));
}

// ---- What the window's steps ask of the page
// ----------------------------------------------------------------

namespace {

// Field f of kind k's print format.
QString& paperRow(int k, int f)
{
    return output::printSetting(k, f);
}

} // namespace

// Reports the last positions of the two lists and the paper size now in the boxes.
// showStoredPlacement overwrites those boxes, so a call made after it would report the stored size
// instead.
void DykbPaperPage::limitsForFormatCheck(output::PrintFormatCheckContext& c) const
{
    c.lastMpzs = lastEntryOf(CmbMpzs);
    c.lastMyps = lastEntryOf(CmbMyps);
    c.widthBoxBefore = TxtZk->text();
    c.heightBoxBefore = TxtZg->text();
}

// Shows the placement stored for kind k in the lists and boxes. Fields 23 and 24 hold positions in
// the lists, whereas w.Mpzs and w.Myps take the numbers that the selected entries show.
void DykbPaperPage::showStoredPlacement(int k)
{
    CmbMpzs->setCurrentIndex(entryInField(paperRow(k, 23), lastEntryOf(CmbMpzs)));
    CmbMyps->setCurrentIndex(entryInField(paperRow(k, 24), lastEntryOf(CmbMyps)));
    w.Mpzs = CmbMpzs->currentText().toInt();
    w.Myps = CmbMyps->currentText().toInt();
    TxtZbj->setText(paperRow(k, 26));
    TxtSbj->setText(paperRow(k, 27));
    TxtSpjj->setText(paperRow(k, 28));
    TxtSzjj->setText(paperRow(k, 29));
    TxtZk->setText(paperRow(k, 31));
    TxtZg->setText(paperRow(k, 32));
    // The paper list follows the size: the entry whose width and height are those of the boxes.
    const float width = static_cast<float>(platform::Val(TxtZk->text()));
    const float height = static_cast<float>(platform::Val(TxtZg->text()));
    for (int i = 0; i < CmbZx->count(); ++i) {
        const std::optional<output::PaperSize> size = output::paperSize(CmbZx->itemText(i));
        // Both sides are narrowed to float, so that differences beyond float precision do not
        // prevent a match. The first matching entry wins; if none matches, the list keeps its
        // selection.
        if (size && static_cast<float>(size->width) == width && static_cast<float>(size->height) == height) {
            CmbZx->setCurrentIndex(i);
            break;
        }
    }
}

// Builds the three captions straight from the print format. The font numbers 35, 39 and 38 go with
// the size fields 36, 40 and 42; the attachment's pair is not adjacent like the other two.
void DykbPaperPage::showFontCaptions(int kind)
{
    const output::PrintWindowState& s = w.storedOptions();
    CmdZt[0]->setText(QStringLiteral("选择标题字体，现为") + output::HDyzt(s, 35)
        + output::printSetting(kind, 36) + QStringLiteral("号"));
    CmdZt[1]->setText(QStringLiteral("选择正文字体，现为") + output::HDyzt(s, 39)
        + output::printSetting(kind, 40) + QStringLiteral("号"));
    CmdZt[2]->setText(QStringLiteral("选择附加内容字体，现为") + output::HDyzt(s, 38)
        + output::printSetting(kind, 42) + QStringLiteral("号"));
}

// The stored text is read as a number, with a limit of 1048576 that is far above the 1 being
// looked for. restoreCentring compares the text itself instead.
void DykbPaperPage::showStoredCentring(int kind)
{
    ChkZdjz[0]->setChecked(entryInField(output::printSetting(kind, 47), 1 << 20) == 1);
    ChkZdjz[1]->setChecked(entryInField(output::printSetting(kind, 48), 1 << 20) == 1);
}

void DykbPaperPage::restoreCentring(int kind)
{
    ChkZdjz[0]->setChecked(output::printSetting(kind, 47) == u"1");
    ChkZdjz[1]->setChecked(output::printSetting(kind, 48) == u"1");
}

// Sets the button directly, without the conditions of Btxsyc; a later call of Btxsyc decides anew.
void DykbPaperPage::showTitleFontButton(bool shown)
{
    CmdZt[0]->setVisible(shown);
}

// Refills both lists and selects their starting entries: the first for rows per page, and the
// second for tables per row if the list has one.
void DykbPaperPage::fillTablesPerRowLists()
{
    CmbMpzs->clear();
    CmbMpzs->addItems(output::tablesPerRowEntries());
    CmbMyps->clear();
    CmbMyps->addItems(output::rowsPerPageEntries());
    CmbMyps->setCurrentIndex(0);
    w.Mpzs = 1;
    CmbMpzs->setCurrentIndex(CmbMpzs->count() >= 2 ? 1 : 0);
}

// Horizontal centring is open in either case; the argument governs the vertical box alone.
void DykbPaperPage::enableCentring(bool down)
{
    ChkZdjz[0]->setEnabled(true);
    ChkZdjz[1]->setEnabled(down);
}

void DykbPaperPage::enableFontButtons()
{
    // Entries that hold no button are passed over.
    for (QPushButton* b : CmdZt)
        if (b)
            b->setEnabled(true);
}

// Sets the text alone; whether the note is seen is decided in Fjztxsyc.
void DykbPaperPage::showAttachmentNote(const QString& note)
{
    LblDcsd->setText(note);
}

// Renews the title and body captions and leaves the attachment button's caption, which Fjztxsyc
// may have reworded.
void DykbPaperPage::showFontButtonCaptions()
{
    CmdZt[0]->setText(output::fontButtonCaption(w.options(), output::FontButton::Title));
    CmdZt[1]->setText(output::fontButtonCaption(w.options(), output::FontButton::Body));
}

void DykbPaperPage::showPerRowCaption(const QString& caption)
{
    LblMpzs->setText(caption);
}

// Timetables start with vertical centring ticked, and each gap appears when its list shows
// something other than 1. Other items lose vertical centring and the across gap; their gap between
// rows is not touched here but in Szjgjjxsyc.
void DykbPaperPage::showPositionForKind(bool timetables)
{
    if (timetables) {
        ChkZdjz[1]->setChecked(true);
        ChkZdjz[1]->setEnabled(true);
        const bool across = CmbMpzs->currentText() != u"1";
        LblSpjj->setVisible(across);
        TxtSpjj->setVisible(across);
        Label5[4]->setVisible(across);
        const bool down = CmbMyps->currentText() != u"1";
        LblSzjj->setVisible(down);
        TxtSzjj->setVisible(down);
        Label5[5]->setVisible(down);
    } else {
        // The tick is cleared before the margin is set, so that TxtSbj_Change treats the 1 as a
        // typed margin and derives the gap from it.
        ChkZdjz[1]->setChecked(false);
        ChkZdjz[1]->setEnabled(false);
        TxtSbj->setText(QStringLiteral("1"));
        LblSpjj->hide();
        TxtSpjj->hide();
        Label5[4]->hide();
    }
}

// Selects the stored positions again. A negative position becomes 0, and one past the end is
// skipped: with three entries a stored 5 leaves the selection alone, where setCurrentIndex(5)
// would clear it.
void DykbPaperPage::restoreRowsAndTablesPerRow(int kind)
{
    for (auto [box, field] : { std::pair { CmbMyps, 24 }, std::pair { CmbMpzs, 23 } }) {
        const int index = std::max(0, storedIndex(kind, field));
        if (index < box->count())
            box->setCurrentIndex(index);
    }
}

QString DykbPaperPage::copiesText() const
{
    return TxtDyfs->text();
}

bool DykbPaperPage::leavesTableCurrent(const QWidget* control) const
{
    return control == CmbMpzs || control == CmbMyps || control == TxtDyfs;
}

// Returns the position the list really took, which is -1 if the index lies outside the list, so
// the caller should go by the result and not by its own argument.
int DykbPaperPage::chooseTablesPerRow(int index)
{
    CmbMpzs->setCurrentIndex(index);
    return CmbMpzs->currentIndex();
}

int DykbPaperPage::chooseRowsPerPage(int index)
{
    CmbMyps->setCurrentIndex(index);
    return CmbMyps->currentIndex();
}

// Lets other parts of the window write a text without knowing the control. The two line counts are
// labels, so nothing is stored for them; the other cases are edit boxes that have change handlers.
void DykbPaperPage::showText(PaperText which, const QString& text)
{
    switch (which) {
    case PaperText::LeftMargin:
        TxtZbj->setText(text);
        return;
    case PaperText::TopMargin:
        TxtSbj->setText(text);
        return;
    case PaperText::AcrossGap:
        TxtSpjj->setText(text);
        return;
    case PaperText::DownGap:
        TxtSzjj->setText(text);
        return;
    case PaperText::Width:
        TxtZk->setText(text);
        return;
    case PaperText::Height:
        TxtZg->setText(text);
        return;
    case PaperText::PaperLines:
        LblZzhs->setText(text);
        return;
    case PaperText::TableLines:
        LblBghs->setText(text);
        return;
    }
}

// Copies the state of the controls into s and changes nothing on the page. The box texts go over
// unconverted.
void DykbPaperPage::readInto(output::PrintWindowState& s) const
{
    for (std::size_t i = 0; i < 2; ++i)
        snapshotCheck(s.ChkZdjz[i], ChkZdjz[i]);
    // A list without a selection reports -1, which is recorded as the first entry.
    s.CmbZx = std::max(0, CmbZx->currentIndex());
    s.TxtZk = TxtZk->text();
    s.TxtZg = TxtZg->text();
    snapshotCombo(s.CmbMpzs, CmbMpzs);
    snapshotCombo(s.CmbMyps, CmbMyps);
    s.TxtZbj = TxtZbj->text();
    s.TxtSbj = TxtSbj->text();
    s.TxtSpjj = TxtSpjj->text();
    s.TxtSzjj = TxtSzjj->text();
}
