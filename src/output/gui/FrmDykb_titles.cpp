// The frame "表格标题" of the print-and-export window's page ②附加: the title on or off, where its text comes
// from, the text and the school's name in it.
#include "output/gui/FrmDykb_titles.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "output/gui/DykbHost.h"
#include "output/gui/FrmDykb_attachments.h"
#include "output/gui/FrmDykb_kit.h"
#include "output/gui/FrmDykb_paper.h"
#include "output/gui/FrmDykb_replace.h"
#include "output/layout/NameHelpers.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/PrintWindowState.h"
#include "platform/VbNumbers.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

using namespace Module1;
using namespace dykbkit;
using Item = output::PrintItem;
using Kind = output::TimetableKind;

namespace {

// Field n of the current kind's print format.
QString& titleField(const DykbHost& w, int n)
{
    // The reference leads into the stored format itself, so assigning to it saves the choice. The
    // kind is asked for afresh on each call, so a write goes to whichever kind is current then.
    return output::printSetting(w.HXmkb(), n);
}

// "打印" waits for the next view.
void titleOutdated(const DykbHost& w)
{
    w.toolbarButton(2)->setEnabled(false);
}

} // namespace

DykbTitlesPart::DykbTitlesPart(DykbHost& frame)
    : w(frame)
{
}

// Comes before connectHandlers, which needs the controls made here. The defaults checked below are
// set while no handler is connected yet, so building the page writes nothing into a stored print
// format.
QGroupBox* DykbTitlesPart::build(QWidget* page)
{
    FraBgbt = frame(page, "FraBgbt", u"表格标题");
    ChkJbt = chk(FraBgbt, "ChkJbt", u"附标题");
    ChkJbt->setChecked(true);
    OptQdbtnrfs[0] = opt(FraBgbt, "OptQdbtnrfs(0)", u"自动确定标题内容");
    OptQdbtnrfs[1] = opt(FraBgbt, "OptQdbtnrfs(1)", u"用上次标题内容");
    OptQdbtnrfs[2] = opt(FraBgbt, "OptQdbtnrfs(2)", u"自定义内容");
    OptQdbtnrfs[0]->setChecked(true);
    LblBtnr = label(FraBgbt, "LblBtnr", u"标题内容");
    TxtBtnr = new QLineEdit(FraBgbt);
    TxtBtnr->setObjectName(QStringLiteral("TxtBtnr"));
    // Matches the first option checked above: only "自定义内容" opens the box for typing.
    TxtBtnr->setEnabled(false);
    FraXm = frame(FraBgbt, "FraXm", u"校名");
    OptXxm[0] = opt(FraXm, "OptXxm(0)", u"简称");
    OptXxm[1] = opt(FraXm, "OptXxm(1)", u"全称");
    OptXxm[0]->setChecked(true);
    {
        auto* h = new QHBoxLayout(FraXm);
        h->setContentsMargins(3, 1, 3, 1);
        h->addWidget(OptXxm[0]);
        h->addWidget(OptXxm[1]);
    }
    QGridLayout* g = grid(FraBgbt);
    g->setHorizontalSpacing(2);
    // The three ways of the title in two rows, the school's name below them: the page's columns fit a narrow
    // window.
    g->addWidget(ChkJbt, 0, 0);
    g->addWidget(OptQdbtnrfs[0], 0, 1);
    g->addWidget(OptQdbtnrfs[1], 0, 2);
    g->addWidget(OptQdbtnrfs[2], 1, 1);
    // Spans rows 1 and 2 of the last column, so the school's name stands beside both the third
    // option and the text box.
    g->addWidget(FraXm, 1, 2, 2, 1);
    g->addWidget(LblBtnr, 2, 0);
    g->addWidget(TxtBtnr, 2, 1);
    g->setColumnStretch(2, 1);
    return FraBgbt;
}

void DykbTitlesPart::connectHandlers()
{
    const windows::Guard& g = w.guard();
    g.onClick(ChkJbt, [this] { ChkJbt_Click(); });
    // The loop index is captured by value: it is the number the handler stores in the format, so
    // the order of the array must stay as the stored values have it.
    for (std::size_t i = 0; i < OptQdbtnrfs.size(); ++i)
        g.onClick(OptQdbtnrfs[i], [this, i] { OptQdbtnrfs_Click(static_cast<int>(i)); });
    g.onChange(TxtBtnr, [this] { TxtBtnr_Change(); });
    for (std::size_t i = 0; i < OptXxm.size(); ++i)
        g.onClick(OptXxm[i], [this, i] { OptXxm_Click(static_cast<int>(i)); });
}

// ---- Handlers ---------------------------------------------------------------------------------------------

void DykbTitlesPart::ChkJbt_Click()
{
    const bool on = ChkJbt->isChecked();
    // The readers of field 49 compare it with "0" alone, so off has to be written exactly like
    // this.
    titleField(w, 49) = on ? QStringLiteral("1") : QStringLiteral("0");
    if (on) {
        // A title and a temporary replacement cannot be combined.
        if (w.kind() <= Kind::Room)
            w.findReplace().allowReplacement(false);
        for (QRadioButton* o : OptQdbtnrfs)
            o->show();
        // Clamped because the number indexes an array of three: a stored 7 picks the third option,
        // a negative number the first.
        OptQdbtnrfs[static_cast<std::size_t>(std::clamp(leadingNumber(titleField(w, 54)), 0, 2))]->setChecked(
            true);
        TxtBtnr->show();
        LblBtnr->show();
        TxtBtnr->setText(titleField(w, 14));
        FraXm->show();
        w.paper().showTitleFontButton(true);
    } else {
        // Only hidden: the option and the text keep their values, and this branch leaves fields 54
        // and 14 alone, so ticking the box again can bring both back.
        for (QRadioButton* o : OptQdbtnrfs)
            o->hide();
        FraXm->hide();
        TxtBtnr->hide();
        LblBtnr->hide();
        w.paper().showTitleFontButton(false);
        // Offering the replacement again needs both the item and the kind to fit, as the kind
        // alone does not tell whether a timetable is chosen.
        if (w.item() == Item::Timetables && w.kind() <= Kind::Room)
            w.findReplace().allowReplacement(true);
    }
    titleOutdated(w);
    w.attachments().Btydxsyc();
}

void DykbTitlesPart::OptQdbtnrfs_Click(int index)
{
    titleField(w, 54) = NumberText(index);
    // The automatic title is the school's name followed by the title the last view made; the
    // second option takes the text kept in field 14. The third leaves the present text as a
    // starting point for typing.
    if (index == 0)
        TxtBtnr->setText(output::HXxm(w.options()) + w.view().mAutoTitle);
    else if (index == 1)
        TxtBtnr->setText(titleField(w, 14));
    TxtBtnr->setEnabled(index == 2);
}

void DykbTitlesPart::TxtBtnr_Change()
{
    const QString title = TxtBtnr->text();
    const QString shortName = platform::TrimHalfWidthRight(gSchoolShortName);
    // The tests for empty names are needed because contains() finds an empty string in every
    // title, which would let any text pass.
    const bool namesTheSchool = (!gSchoolFullName.isEmpty() && title.contains(gSchoolFullName))
        || (!shortName.isEmpty() && title.contains(shortName));
    // Every table but the class, teacher and room timetables names the school.
    if (gOperationMode != u"代课" && gOperationMode != u"调课"
        && (w.item() != Item::Timetables || w.kind() > Kind::Room) && !namesTheSchool) {
        ChkJbt->setChecked(true);
        // The rejected text is not stored: the automatic title takes its place and the method
        // returns before field 14 is written. QLineEdit reports no change when it is given the
        // text it already holds, so this cannot go round endlessly.
        TxtBtnr->setText(output::HXxm(w.options()) + w.view().mAutoTitle);
        return;
    }
    w.paper().Btxsyc();
    titleField(w, 14) = title;
    titleOutdated(w);
}

void DykbTitlesPart::OptXxm_Click(int index)
{
    titleField(w, 22) = NumberText(index);
    titleOutdated(w);
    const QString title = TxtBtnr->text();
    const QString full = gSchoolFullName;
    const QString shortName = platform::TrimHalfWidthRight(gSchoolShortName);
    QString changed = title;
    // The full name is looked for first because it may contain the short one. With "ABC School"
    // and "ABC", the title "ABC School Table" must stay as it is when the full name is chosen;
    // testing "ABC" first would give "ABC School School Table". Choosing the short name turns it
    // into "ABC Table".
    if (!full.isEmpty() && title.contains(full)) {
        if (index == 0) {
            const int at = static_cast<int>(title.indexOf(full));
            changed = title.left(at) + shortName + title.mid(at + full.size());
        }
    } else if (index == 1 && !shortName.isEmpty() && title.contains(shortName)) {
        // Only the first occurrence is replaced; the text before and after it is kept, so a typed
        // title survives the switch.
        const int at = static_cast<int>(title.indexOf(shortName));
        changed = title.left(at) + full + title.mid(at + shortName.size());
    }
    // Field 14 is not written here; the new text gets there through TxtBtnr_Change. A title that
    // names the school in neither form stays untouched.
    if (changed != title)
        TxtBtnr->setText(changed);
}

// ---- What the window's steps ask of the part --------------------------------------------------------------

void DykbTitlesPart::showStoredSource(int k)
{
    chooseOptionInField(OptQdbtnrfs, output::printSetting(k, 54));
}

void DykbTitlesPart::showStoredSchoolName(int k)
{
    chooseOptionInField(OptXxm, output::printSetting(k, 22));
}

void DykbTitlesPart::showStoredOn(int k)
{
    // Anything but "0" counts as on, so a kind whose field 49 is still empty shows its title.
    ChkJbt->setChecked(output::printSetting(k, 49) != u"0");
}

bool DykbTitlesPart::showStored(int kind)
{
    const bool on = output::printSetting(kind, 49) != u"0";
    ChkJbt->setChecked(on);
    for (QRadioButton* o : OptQdbtnrfs)
        o->setVisible(on);
    if (on) {
        // Copied before the option is chosen below, because the handlers of these controls can
        // write field 14; the copy still holds the text as it was stored.
        const QString stored = output::printSetting(kind, 14);
        chooseOptionInField(OptQdbtnrfs, output::printSetting(kind, 54));
        // The same rule as in OptQdbtnrfs_Click, applied here so that the box fits the option just
        // shown.
        TxtBtnr->setEnabled(OptQdbtnrfs[2]->isChecked());
        TxtBtnr->setText(stored);
        if (gOperationMode != u"班级设置" && gOperationMode != u"代课" && stored != u"1"
            && !OptQdbtnrfs[0]->isChecked())
            TxtBtnr->setText(stored);
    }
    TxtBtnr->setVisible(on);
    LblBtnr->setVisible(on);
    FraXm->setVisible(on);
    return on;
}

void DykbTitlesPart::lock(bool locked, bool clearQuietly)
{
    if (locked) {
        // Ticked before it is disabled, so a locked title is on whatever the kind had stored.
        // Unlocking alone does not untick it.
        ChkJbt->setChecked(true);
        ChkJbt->setEnabled(false);
        return;
    }
    ChkJbt->setEnabled(true);
    if (clearQuietly) {
        // Cleared without storing: the title choice kept in the kind's format comes back with the kind.
        const QSignalBlocker keepStored(ChkJbt);
        // With the signals blocked ChkJbt_Click does not run, so field 49 keeps its value and the
        // other controls of the frame are not hidden by this step.
        ChkJbt->setChecked(false);
    }
}

void DykbTitlesPart::setOn(bool on)
{
    ChkJbt->setChecked(on);
}

bool DykbTitlesPart::isOn() const
{
    return ChkJbt->isChecked();
}

void DykbTitlesPart::showText(const QString& text)
{
    TxtBtnr->setText(text);
}

void DykbTitlesPart::readInto(output::PrintWindowState& s) const
{
    // Only reads the controls; the print format is not touched.
    snapshotCheck(s.ChkJbt, ChkJbt);
    s.OptXxm = chosenOption(OptXxm);
    s.OptQdbtnrfs = chosenOption(OptQdbtnrfs);
    s.TxtBtnr = TxtBtnr->text();
}
