// The frame "查找和临时替换" of the print-and-export window's page ③格式: its controls, the search run on the
// preview and the rules that show, enable or untick its controls.
#include "output/gui/FrmDykb_replace.h"

#include "core/Messages.h"
#include "core/Model.h"
#include "output/gui/DykbHost.h"
#include "output/gui/FrmDykb_kit.h"
#include "output/gui/FrmDykb_surface.h"
#include "output/gui/FrmDykb_titles.h"
#include "output/layout/TableHeading.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/PrintWindowState.h"
#include "output/view/FindReplace.h"
#include "output/view/PrintLayout.h"
#include "platform/gui/PreviewBox.h"
#include "windows/gui/WindowKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Module1;
using namespace dykbkit;
using Kind = output::TimetableKind;

DykbReplacePart::DykbReplacePart(DykbHost& frame)
    : w(frame)
{
}

QGroupBox* DykbReplacePart::build(QWidget* page)
{
    FraTh = frame(page, "FraTh", u"查找和临时替换");
    LblTh[0] = label(FraTh, "LblTh(0)", u"查找内容");
    LblTh[1] = label(FraTh, "LblTh(1)", u"临时替换为");
    LblTh[2] = label(FraTh, "LblTh(2)", u"附加标题时不可以替换");
    LblTh[3] = label(FraTh, "LblTh(3)", u"替换节数");
    TxtCz[0] = txt(FraTh, "TxtCz(0)", 8);
    TxtCz[1] = txt(FraTh, "TxtCz(1)", 8);
    OptCz[0] = opt(FraTh, "OptCz(0)", u"逐个");
    OptCz[0]->setToolTip(u16(u"每按一次查找或替换一个"));
    OptCz[1] = opt(FraTh, "OptCz(1)", u"全部");
    OptCz[1]->setToolTip(u16(u"按查找按钮后查找或替换全部"));
    OptCz[2] = opt(FraTh, "OptCz(2)", u"部分");
    // The option for all matches is the starting choice; "部分" stays hidden until Bfthxsyc finds
    // that it applies.
    OptCz[1]->setChecked(true);
    OptCz[2]->hide();
    ChkTsth = chk(FraTh, "ChkTsth", u"同时替换");
    ChkTsth->setEnabled(false); // until a sought text is typed
    ChkGs = chk(FraTh, "ChkGs", u"改色");
    ChkGs->setChecked(true);
    CmbThjs = combo(FraTh, "CmbThjs", numbers(1, 12));
    CmdCz = new QPushButton(u16(u"查看后查找"), FraTh);
    CmdCz->setObjectName(QStringLiteral("CmdCz"));
    CmdCz->setToolTip(u16(u"按“查看”按钮后再按本按钮查找"));
    QGridLayout* g = grid(FraTh);
    // The texts and their boxes, then the choices and the button a row each: the page's columns fit a
    // narrow window.
    g->addWidget(LblTh[0], 0, 0);
    g->addWidget(TxtCz[0], 0, 1);
    g->addWidget(LblTh[1], 1, 0);
    g->addWidget(TxtCz[1], 1, 1);
    g->addWidget(row(FraTh, { ChkTsth, ChkGs }), 2, 0, 1, 2);
    g->addWidget(row(FraTh, { OptCz[0], OptCz[1], OptCz[2], LblTh[3], CmbThjs }), 3, 0, 1, 2);
    g->addWidget(CmdCz, 4, 0, 1, 2, Qt::AlignLeft);
    g->addWidget(LblTh[2], 5, 0, 1, 2);
    // The replacement text appears with the tick in ChkTsth_Click, and the count box with the
    // choice of "部分" in OptCz_Click.
    LblTh[1]->hide();
    TxtCz[1]->hide();
    LblTh[2]->hide();
    LblTh[3]->hide();
    CmbThjs->hide();
    return FraTh;
}

void DykbReplacePart::connectHandlers()
{
    const windows::Guard& g = w.guard();
    // The "部分" replacement follows a tick by the user at once, before the box's own handler.
    g.onClick(ChkTsth, [this] {
        if (gUserEventsEnabled)
            Bfthxsyc();
    });
    g.connect(CmdCz, &QPushButton::clicked, [this] { CmdCz_Click(); });
    // textEdited comes only from the user's typing and clicked only from a click, not from setText
    // or setChecked. Code that changes the tick must therefore call ChkTsth_Click itself, as
    // TxtCz_Change and endReplacement do.
    g.connect(TxtCz[0], &QLineEdit::textEdited, [this] { TxtCz_Change(0); });
    g.connect(ChkTsth, &QCheckBox::clicked, [this] { ChkTsth_Click(); });
    for (QRadioButton* o : OptCz)
        g.connect(o, &QRadioButton::clicked, [this] { OptCz_Click(); });
}

// ---- Handlers ---------------------------------------------------------------------------------------------

void DykbReplacePart::TxtCz_Change(int index)
{
    if (index != 0)
        return;
    output::PrintViewState& v = w.view();
    // The counts belong to the text sought before; a new text starts again from zero, and without
    // replacement until the user ticks it anew.
    v.mFindStepCount = 0;
    v.mFindMatchCount = 0;
    v.mReplaceCount = 0;
    untickReplacement(true);
    ChkTsth_Click();
}

void DykbReplacePart::ChkTsth_Click()
{
    const bool ticked = ChkTsth->isChecked();
    CmdCz->setText(ticked ? QStringLiteral("查找并替换") : QStringLiteral("查看后查找"));
    CmdCz->setToolTip(ticked ? QStringLiteral("按“查看”按钮后再按本按钮查找并替换")
                             : QStringLiteral("按“查看”按钮后再按本按钮查找"));
    Bfthxsyc();
    if (ticked) {
        // In own printing of teacher timetables, replacement and attached titles exclude each
        // other, and the titles give way.
        if (gOutputToExcel == 0 && w.kind() == Kind::Teacher && w.titles().isOn()) {
            ShowInfo(
                QStringLiteral("用自带的打印功能打印班级、教师、教室课表，使用替换功能时不能附加标题！"));
            w.titles().setOn(false);
            return;
        }
        ChkGs->setEnabled(true);
        TxtCz[1]->show();
    } else {
        // A search without replacement shows its matches by colour alone, so the colour is ticked
        // and locked.
        ChkGs->setChecked(true);
        ChkGs->setEnabled(false);
        TxtCz[1]->hide();
    }
}

void DykbReplacePart::OptCz_Click()
{
    const bool partial = OptCz[2]->isChecked();
    // Each choice of "部分" starts at the first entry again instead of keeping an earlier count.
    if (partial)
        CmbThjs->setCurrentIndex(0);
    CmbThjs->setVisible(partial);
}

void DykbReplacePart::CmdCz_Click()
{
    output::PrintWindowState& s = w.options();
    output::PrintViewState& v = w.view();
    platform::PreviewBox* preview = w.richTextBoxZb();
    // The search works on a copy of the preview's text and only returns an outcome; the preview
    // itself changes in the steps below. When nothing ran, the click ends without a message.
    const output::FindOutcome found = output::findAndReplace(s, v, preview->text());
    if (!found.ran)
        return;
    if (found.textChanged) {
        const QString before = preview->text();
        // A text of another length cannot be matched place by place, so it is set as a whole in
        // the other branch.
        if (before.size() == found.text.size()) {
            // A replacement overwrites the sought text in its own place and length: only the changed
            // characters are written, so titles and attached contents keep their fonts.
            for (qsizetype i = 0; i < before.size();) {
                if (before.at(i) == found.text.at(i)) {
                    ++i;
                    continue;
                }
                // Finds the end of one run of changed characters. With "ABCDE" before and "ABXYE"
                // found, i stops at 2 and j at 4, "XY" replaces two characters from 2, and the
                // scan goes on at 4. Equal lengths keep the later positions valid.
                qsizetype j = i;
                while (j < before.size() && before.at(j) != found.text.at(j))
                    ++j;
                preview->replace(static_cast<int>(i), static_cast<int>(j - i), found.text.mid(i, j - i));
                i = j;
            }
        } else
            preview->setText(found.text);
    }
    // Colours after the text is written, since setting the text afterwards could lose the colour.
    for (int at : found.coloured) {
        preview->select(at, v.mFindLength);
        preview->setSelColor(255);
    }
    if (found.report.isEmpty())
        return;
    ShowInfo(found.report);
    // False only for timetables printed by pages; for those the step below needs ChkJbt as well as
    // a changed text.
    const bool report = w.item() != output::PrintItem::Timetables || !output::printsByPages(s);
    if (found.textChanged && (report || s.ChkJbt))
        output::Ztzh(s, v, w.surface());
    noteFindAfterView();
    output::savePrintFormats(s, false, QString());
}

// ---- Rules ------------------------------------------------------------------------------------------------

void DykbReplacePart::Czthycxs()
{
    // Offered only at interface level 1, and in spreadsheet output only for the teacher
    // timetables.
    if (gInterfaceLevel != 1 || (gOutputToExcel == 1 && !w.timetablesOf({ Kind::Teacher }))) {
        FraTh->hide();
        return;
    }
    FraTh->show();
    if (gOutputToExcel == 1) {
        // "全部" is checked before "逐个" is disabled, so the choice does not rest on a disabled
        // option.
        OptCz[1]->setChecked(true);
        OptCz[0]->setEnabled(false);
    } else {
        OptCz[0]->setEnabled(true);
        ChkGs->setEnabled(true);
        ChkGs->show();
    }
}

void DykbReplacePart::Bfthxsyc()
{
    // Depends on the kind, the output method and the tick, so it has to run again after a change
    // of any of the three.
    const bool shown = w.timetablesOf({ Kind::Class }) && gOutputToExcel == 0 && ChkTsth->isChecked();
    OptCz[2]->setVisible(shown);
    if (shown)
        CmbThjs->setCurrentIndex(0);
}

// ---- What the window's steps ask of the part --------------------------------------------------------------

void DykbReplacePart::showTitleNote(bool shown)
{
    LblTh[2]->setVisible(shown);
}

void DykbReplacePart::arrangeForOutputMethod()
{
    if (gOutputToExcel == 1) {
        // The same kind for which Czthycxs keeps the frame in spreadsheet output.
        LblTh[2]->setVisible(w.kind() == Kind::Teacher);
        return;
    }
    ChkGs->setEnabled(true);
    ChkGs->show();
    LblTh[2]->show();
    if (gInterfaceLevel != 1)
        return;
    OptCz[0]->setEnabled(true);
    ChkTsth->setEnabled(true);
}

void DykbReplacePart::endReplacement()
{
    // Without a tick nothing follows: ChkTsth_Click would otherwise tick and lock the colour box
    // again.
    if (!untickReplacement())
        return;
    ChkTsth_Click();
}

bool DykbReplacePart::untickReplacement(bool offerAgain)
{
    // Returns the state before the change, so the caller can tell whether a replacement was under
    // way. The caption, the tooltip and the replacement box stay as they are until ChkTsth_Click
    // runs.
    const bool was = ChkTsth->isChecked();
    ChkTsth->setChecked(false);
    if (offerAgain)
        ChkTsth->setEnabled(true);
    return was;
}

void DykbReplacePart::allowReplacement(bool allowed)
{
    // Unticked before it is disabled, so a greyed box is not left ticked; allowing it does not
    // tick it.
    if (!allowed)
        ChkTsth->setChecked(false);
    ChkTsth->setEnabled(allowed);
}

void DykbReplacePart::noteFindAfterView()
{
    FraTh->setToolTip(QStringLiteral("按“查看”按钮后才能按查找替换按钮"));
}

bool DykbReplacePart::holds(const QWidget* control) const
{
    // Finds controls at any depth, including those inside the row containers; the frame itself
    // does not count as its own ancestor.
    return FraTh->isAncestorOf(control);
}

void DykbReplacePart::readInto(output::PrintWindowState& s) const
{
    s.TxtCz[0] = TxtCz[0]->text();
    s.TxtCz[1] = TxtCz[1]->text();
    snapshotCheck(s.ChkTsth, ChkTsth);
    snapshotCheck(s.ChkGs, ChkGs);
    s.OptCz = chosenOption(OptCz);
    snapshotCombo(s.CmbThjs, CmbThjs);
}
