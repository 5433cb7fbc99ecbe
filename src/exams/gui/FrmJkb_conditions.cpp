// Page ① of the invigilation window: the switches, the candidates' source, the invigilators per room and
// the eight ways of choosing invigilators, kept consistent through exams::choiceBoxClicked.
#include "exams/gui/FrmJkb.h"

#include "core/Model.h"
#include "exams/InvigilationConditions.h"
#include "exams/InvigilationCounts.h"
#include "exams/InvigilationLists.h"
#include "platform/gui/Controls.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>

using namespace Module1;

namespace {

// Handles the conditions inside the invigilation window itself, working directly on its state st
// and its own controls. A click on a way or a source is turned into a ChoiceBoxes snapshot, passed
// through the rules and written back by showChoiceBoxes(), which also sets the lists of avoiding
// grades and subjects. A new source goes further and rebuilds headings, captions and the class or
// grade lists. Controls changed by code are mostly blocked meanwhile, so that such changes do not
// come back as clicks.
const QString kWindowName = QStringLiteral("监考表模块");

} // namespace

void FrmJkb::connectConditionHandlers()
{
    const windows::Guard guard(this, kWindowName);
    for (int i = 0; i < 8; ++i)
        guard.onClick(ChkBxjsqdfs[static_cast<std::size_t>(i)], [this, i] { ChkBxjsqdfs_Click(i); });
    for (int i = 0; i < 3; ++i)
        guard.onClick(OptTkcksly[static_cast<std::size_t>(i)], [this, i] { OptTkcksly_Click(i); });
    for (int i = 1; i <= 2; ++i)
        guard.onClick(OptKcjss[static_cast<std::size_t>(i)], [this, i] { OptKcjss_Click(i); });
    guard.onClick(ChkHm, [this] { Frame2->setVisible(ChkHm->isChecked()); });
    guard.onClick(ChkKcbj, [this] {
        st.ChkKcbj = ChkKcbj->isChecked() ? 1 : 0;
        if (ChkKcbj->isChecked())
            for (QAction* a : Toolbar2[2]->actions())
                a->setEnabled(false);
    });
    guard.onClick(ChkJs, [this] {
        FraBxjsqdfs->setVisible(ChkJs->isChecked());
        if (ChkJs->isChecked())
            ChkYxcc->setChecked(true);
    });
    guard.onClick(ChkYxcc, [this] {
        // The frame needs all three: a limit per teacher, at least one room to invigilate and data
        // for every class.
        FraZjcc->setVisible(
            ChkYxcc->isChecked() && st.mTotalRoomExams > 0 && gClassesWithDataCount == gTotalClassCount);
        // The caption counts this step as the third when duties are limited and as the second when
        // they are not.
        Label10->setText(
            ChkYxcc->isChecked() ? QStringLiteral("第3步选择第") : QStringLiteral("第2步选择第"));
    });
    guard.onClick(ChkJsgcjk, [this] { st.mNoConsecutiveDuty = ChkJsgcjk->isChecked() ? 1 : 0; });
    guard.onClick(ChkYxbts, [this] { st.mNoPriorityPrompt = ChkYxbts->isChecked() ? 1 : 0; });
    guard.onClick(ChkZdjskcrs, [this] {
        st.mAutoRoomSize = ChkZdjskcrs->isChecked() ? 1 : 0;
        if (ChkZdjskcrs->isChecked() && !exams::everyClassHasHeadCount()) {
            // Without all head counts the tick is withdrawn silently, and the state, which the
            // blocked signal cannot reach, is set back to 0.
            const QSignalBlocker block(ChkZdjskcrs);
            ChkZdjskcrs->setChecked(false);
            st.mAutoRoomSize = 0;
        }
    });
    for (QRadioButton* o : { OptSjcq, OptSxfp, OptDsfp })
        guard.onClick(o, [this] {
            st.examNumberAllocation = OptSjcq->isChecked() ? 2 : OptDsfp->isChecked() ? 1 : 0;
            ChkHm->setEnabled(true);
            ChkHm->setChecked(true);
        });
    guard.onClick(ChkBnjjshb, [this] {
        if (ChkBnjjshb->isChecked()) {
            // The teachers of the own grade cannot be preferred and avoided at once, so way 3
            // gives way. Its signal is blocked and the rules are not run for this change.
            const QSignalBlocker block(ChkBxjsqdfs[3]);
            ChkBxjsqdfs[3]->setChecked(false);
        }
        Label25->setText(ChkBnjjshb->isChecked() ? QStringLiteral("还有年级教师回避")
                                                 : QStringLiteral("以下年级教师回避"));
    });
    guard.connect(LstHbnj, &QListWidget::itemClicked, [this] {
        const QSignalBlocker block(LstHbnj);
        // Row 0 excludes the other rows. With one grade as the source it cannot stand alone
        // either: clicking it selects row 1, the loop below then finds another row selected, and
        // row 0 is cleared. With other sources row 0 may remain if nothing else is selected.
        if (st.candidateSource == 1 && LstHbnj->count() > 1 && LstHbnj->item(0)->isSelected())
            LstHbnj->item(1)->setSelected(true);
        bool other = false;
        for (int i = 1; i < LstHbnj->count(); ++i)
            other = other || LstHbnj->item(i)->isSelected();
        if (other)
            LstHbnj->item(0)->setSelected(false);
    });
    guard.connect(LstHbxk, &QListWidget::itemClicked, [this] {
        const QSignalBlocker block(LstHbxk);
        // Row 0 gives way as soon as any subject below it is selected; clicking it while a subject
        // is still selected leaves it cleared.
        bool other = false;
        for (int i = 1; i < LstHbxk->count(); ++i)
            other = other || LstHbxk->item(i)->isSelected();
        if (other)
            LstHbxk->item(0)->setSelected(false);
    });
}

exams::ChoiceBoxes FrmJkb::choiceBoxes() const
{
    exams::ChoiceBoxes b;
    for (std::size_t i = 0; i < 8; ++i) {
        b.checked[i] = ChkBxjsqdfs[i]->isChecked();
        b.enabled[i] = ChkBxjsqdfs[i]->isEnabled();
    }
    b.gradeTeachersAvoid = ChkBnjjshb->isChecked();
    // Read from the state and not from the radio buttons, so a handler must store a new source
    // before asking for the snapshot.
    b.source = st.candidateSource;
    b.teachingDataComplete = gClassesWithDataCount >= gTotalClassCount;
    return b;
}

void FrmJkb::showChoiceBoxes(const exams::ChoiceBoxes& b)
{
    for (std::size_t i = 0; i < 8; ++i) {
        const QSignalBlocker block(ChkBxjsqdfs[i]);
        ChkBxjsqdfs[i]->setChecked(b.checked[i]);
        ChkBxjsqdfs[i]->setEnabled(b.enabled[i]);
    }
    {
        const QSignalBlocker block(ChkBnjjshb);
        ChkBnjjshb->setChecked(b.gradeTeachersAvoid);
    }
    HbNjkxsyc();
    // Box 6: the grades whose teachers avoid, beside the class list.
    const bool grades = b.checked[6];
    Label25->setText(b.checked[3] ? QStringLiteral("以下年级教师回避") : QStringLiteral("还有年级教师回避"));
    Label25->setVisible(grades);
    ChkBnjjshb->setVisible(grades);
    // Without way 6 the list falls back to row 0 alone, so grades selected earlier do not linger
    // in the hidden state.
    if (!grades) {
        const QSignalBlocker block(LstHbnj);
        for (int i = 0; i < LstHbnj->count(); ++i)
            LstHbnj->item(i)->setSelected(i == 0);
    }
    // Box 4: the subjects whose teachers avoid, the exam's subject offered first.
    const bool subjects = b.checked[4];
    {
        const QSignalBlocker block(LstHbxk);
        // The first three characters identify the subject, both in the exam's subject box and in
        // the list entries.
        const QString code = Cmb[0]->currentText().left(3);
        // Each call rewrites the whole selection. With way 4 ticked only rows after 0 with the
        // exam's code are selected, possibly none; without it just row 0.
        for (int i = 0; i < LstHbxk->count(); ++i)
            LstHbxk->item(i)->setSelected(subjects ? i > 0 && LstHbxk->item(i)->text().left(3) == code : i == 0);
    }
    LblHbxk->setVisible(subjects);
    LstHbxk->setVisible(subjects);
}

void FrmJkb::ChkBxjsqdfs_Click(int index)
{
    exams::ChoiceBoxes b = choiceBoxes();
    const bool was = gUserEventsEnabled;
    // User events are off while the rules and the display run; the former value is restored, so a
    // nested call does not switch them on early.
    gUserEventsEnabled = false;
    exams::choiceBoxClicked(b, index);
    showChoiceBoxes(b);
    gUserEventsEnabled = was;
}

void FrmJkb::OptTkcksly_Click(int index)
{
    // Must precede choiceBoxes(), which copies the source from st into what the rules read.
    st.candidateSource = index;
    exams::ChoiceBoxes b = choiceBoxes();
    exams::candidateSourceChosen(b, index);
    showChoiceBoxes(b);
    const bool oneClass = index == 0;
    ChkKcbj->setEnabled(oneClass);
    if (!oneClass) {
        const QSignalBlocker block(ChkKcbj);
        ChkKcbj->setChecked(false);
        st.ChkKcbj = 0;
    }
    if (index != 2)
        ChkBj->setText(oneClass ? QStringLiteral("确定第１班级后自动确定后面各班级") : QStringLiteral("确定第1年级后自动确定后面各年级"));
    Frame1[1]->setTitle(oneClass ? QStringLiteral("班级（不考的删除）") : QStringLiteral("年级（不考的删除）"));
    Label19->setText(oneClass ? QStringLiteral("班级数") : QStringLiteral("年级数"));
    ChkBbbzrhb->setText(oneClass ? QStringLiteral("本班级班主任回避") : QStringLiteral("本年级班主任回避"));
    ChkBbbzrhb->setChecked(true);
    Label14->setText(oneClass ? QStringLiteral("一个班的考生同时分布的考场数等于") : QStringLiteral("同年级的考生同时分布的考场数等于"));
    Toolbar2[1]->setVisible(true);
    // The heading depends on the source, so it is stored anew before Xsjsbt() is called.
    st.mTableFormatString = exams::invigilationHeadingFor(index);
    Xsjsbt();
    // Source 0 works with classes, while sources 1 and 2 both work with grades. The state is
    // refilled here first, and showLists() below displays it.
    if (oneClass)
        exams::Hfyyqbbj(st);
    else
        exams::Hfyyqbnj(st);
    st.mClassesRestoreOffered = true;
    Cmb[1]->setVisible(oneClass);
    LstKsnj->setVisible(!oneClass);
    // The lists are shown before a grade row is made current. NoUpdate moves only the current row
    // to 1 and leaves the selection as it is.
    showLists();
    if (!oneClass && LstKsnj->count() > 1)
        LstKsnj->setCurrentRow(1, QItemSelectionModel::NoUpdate);
}

void FrmJkb::OptKcjss_Click(int index)
{
    // A button that has just lost its check is ignored; otherwise its index would overwrite the
    // number newly chosen.
    if (!OptKcjss[static_cast<std::size_t>(index)]->isChecked())
        return;
    st.mInvigilatorsPerRoom = index;
    for (QAction* a : ToolbarJs->actions())
        a->setEnabled(false);
    // The duties needed depend on the number per room, so they are worked out again, but only once
    // there are rooms to invigilate. The label and the grid follow the calculation because they
    // show its result.
    if (st.mTotalRoomExams > 0) {
        exams::Jsxsxyjkcc(st);
        LblZxjcc->setText(st.LblZxjcc);
        showTeacherGrid();
    }
}
