// Page ① of the invigilation window: the switches, the candidates' source, the invigilators per room and
// the eight ways of choosing invigilators, kept consistent through exams::choiceBoxClicked.
#include "exams/gui/FrmJkbSettings.h"

#include "core/Model.h"
#include "exams/InvigilationConditions.h"
#include "exams/InvigilationCounts.h"
#include "exams/InvigilationState.h"
#include "exams/gui/FrmJkbPage.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TypedText.h"
#include "windows/gui/WindowKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Module1;

namespace exams {

// Builds the conditions page and carries its values between the controls and an InvigilationState.
// A click on one of the eight ways or on a candidates' source takes a snapshot with choiceBoxes(),
// lets the rules change it and puts it back with showChoiceBoxes(), while the host updates what
// lies outside the page. takeConditions() and takeSettings() copy the controls into a state, and
// showSettings() brings one back. The host's candidateSource must be set before choiceBoxes()
// runs, because the snapshot reads it from there and not from the radio buttons.
JkbSettingsPage::JkbSettingsPage(JkbHost& host, QWidget* parent)
    : QWidget(parent)
    , mHost(host)
{
    using namespace jkb;
    CmbKsmc = new QComboBox(this);
    CmbKsmc->setEditable(true);
    // The line edit exists only once the box is editable, so setEditable() has to come first.
    platform::checkTypedText(CmbKsmc->lineEdit());
    // With NoInsert a typed name stays in the edit field and does not become an entry of the list.
    CmbKsmc->setInsertPolicy(QComboBox::NoInsert);
    makeGreen(CmbKsmc);
    auto* nameBox = new FlowColumnLayout;
    nameBox->addWidget(label(u"输入或选择考试的名称", this));
    nameBox->addWidget(CmbKsmc);
    nameBox->addStretch();

    ChkKch = check(u"按自然数序列自动确定考场号", this, true);
    ChkKc = check(u"确定第１考场后自动确定后面各考场", this, true);
    ChkBj = check(u"确定第１班级后自动确定后面各班级", this, true);
    ChkHm = check(u"确定第１考号后自动确定后面各考号", this, true);
    ChkJs = check(u"自动确定监考教师", this, true, u"根据右边“监考教师的自动确定方式”自动确定监考教师");
    ChkKcbj = check(u"考场和参考班级完全相同", this, false, u"第n个班级就是第n个考场");
    ChkYxcc = check(u"每人监考有限场次", this, true);
    ChkJsgcjk = check(u"教师隔次监考", this, false, u"同一教师不连续2次监考");
    auto* switches = new FlowColumnLayout;
    for (QCheckBox* c : { ChkKch, ChkKc, ChkBj, ChkHm, ChkJs, ChkKcbj, ChkYxcc, ChkJsgcjk })
        switches->addWidget(c);
    switches->addStretch();

    // Radio buttons with the same parent exclude one another, so each group gets a box of its own
    // as parent; otherwise choosing a source would clear the number per room.
    auto* source = new QGroupBox(QStringLiteral("同一考场的考生来源"), this);
    auto* sourceBox = new QVBoxLayout(source);
    const char16_t* sources[] = { u"来自同一班级", u"来自同一年级", u"来自两个年级" };
    for (int i = 0; i < 3; ++i) {
        OptTkcksly[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromUtf16(sources[i]), source);
        sourceBox->addWidget(OptTkcksly[static_cast<std::size_t>(i)]);
    }
    OptTkcksly[0]->setChecked(true);
    auto* perRoom = new QGroupBox(QStringLiteral("每个考场的监考教师数"), this);
    auto* perRoomBox = new QHBoxLayout(perRoom);
    // The index is the number of invigilators itself, so slot 0 of the array stays null and must
    // not be dereferenced.
    for (int i = 1; i <= 2; ++i) {
        OptKcjss[static_cast<std::size_t>(i)] = new QRadioButton(QString::number(i), perRoom);
        perRoomBox->addWidget(OptKcjss[static_cast<std::size_t>(i)]);
    }
    OptKcjss[2]->setChecked(true);
    auto* middle = new FlowColumnLayout;
    middle->addWidget(source);
    middle->addWidget(perRoom);
    middle->addWidget(label(u"谨慎使用过于苛刻的条件，以免教师不够用。", this, true));
    middle->addStretch();

    FraBxjsqdfs = new QGroupBox(QStringLiteral("本校监考教师的自动确定方式"), this);
    auto* ways = new QVBoxLayout(FraBxjsqdfs);
    const char16_t* wayCaptions[]
        = { u"随机抽取教师", u"本学科教师优先", u"本班级教师优先", u"本年级教师优先", u"某些学科教师回避",
              u"本班级教师回避", u"某些年级教师回避", u"既是本年级又是本学科的教师回避" };
    for (int i = 0; i < 8; ++i) {
        // Only way 0 starts ticked. The position in wayCaptions is the way's index everywhere
        // else, in the rules, in choiceDigits and in wayChosen(), so the captions cannot be
        // reordered alone.
        ChkBxjsqdfs[static_cast<std::size_t>(i)] = check(wayCaptions[i], FraBxjsqdfs, i == 0);
        ways->addWidget(ChkBxjsqdfs[static_cast<std::size_t>(i)]);
    }
    // This box and the next share the frame but are not among the eight: they stay out of
    // ChoiceBoxes and choiceDigits and have state fields of their own.
    ChkBbbzrhb = check(u"本班级班主任回避", FraBxjsqdfs, true);
    ways->addWidget(ChkBbbzrhb);
    ChkYxbts = check(u"不满足优先条件时不提示", FraBxjsqdfs, true);
    ways->addWidget(ChkYxbts);

    Frame2 = new QGroupBox(QStringLiteral("考场分配考生的方式"), this);
    auto* numbering = new QVBoxLayout(Frame2);
    ChkZdjskcrs = check(u"自动计算考场人数", Frame2, false);
    OptSjcq = new QRadioButton(QStringLiteral("随机抽取考号"), Frame2);
    OptSxfp = new QRadioButton(QStringLiteral("按考号顺序分配"), Frame2);
    OptDsfp = new QRadioButton(QStringLiteral("单号考生在单号考场双号考生在双号考场"), Frame2);
    OptSxfp->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*> { ChkZdjskcrs, OptSjcq, OptSxfp, OptDsfp })
        numbering->addWidget(w);

    CmbFy = new QComboBox(this);
    CmbFy->setEditable(true);
    CmbFy->setInsertPolicy(QComboBox::NoInsert);
    makeGreen(CmbFy);
    CmbFy->setToolTip(QStringLiteral("在人员表、总监考表和监考通知上的附言"));
    CmbFy->addItems({ QStringLiteral("请在开考前15分钟到教务处领试卷。"),
        QStringLiteral("请在开考前30分钟到达考务办公室。"), QStringLiteral("请勿迟到！请严格遵守监考规则！"),
        QStringLiteral("无") });
    auto* right = new FlowColumnLayout;
    right->addWidget(Frame2);
    right->addWidget(label(u"监考表和监考通知上面的简短附言（可修改）", this, true));
    right->addWidget(CmbFy);
    right->addWidget(label(u"考场———用于考试的教室 考场号——考场的序号    考号———考生的序号", this, true));
    right->addStretch();

    // The columns side by side as far as the page's width allows (wrapTo).
    mFlow = std::make_unique<FlowRows>(new QVBoxLayout(this));
    for (QLayout* column : std::initializer_list<QLayout*> { nameBox, switches, middle })
        mFlow->add(column);
    mFlow->add(FraBxjsqdfs);
    mFlow->add(right, 1);
}

void JkbSettingsPage::wrapTo(int width)
{
    mFlow->wrapTo(width);
}

void JkbSettingsPage::connectHandlers()
{
    const windows::Guard guard = windows::Guard::forControl(this);
    for (int i = 0; i < 8; ++i)
        guard.onClick(ChkBxjsqdfs[static_cast<std::size_t>(i)], [this, i] { ChkBxjsqdfs_Click(i); });
    for (int i = 0; i < 3; ++i)
        guard.onClick(OptTkcksly[static_cast<std::size_t>(i)], [this, i] { OptTkcksly_Click(i); });
    for (int i = 1; i <= 2; ++i)
        guard.onClick(OptKcjss[static_cast<std::size_t>(i)], [this, i] { OptKcjss_Click(i); });
    // Hiding the frame leaves its radio buttons as they are, so numberAllocation() still reports
    // the last choice.
    guard.onClick(ChkHm, [this] { Frame2->setVisible(ChkHm->isChecked()); });
    guard.onClick(ChkKcbj, [this] {
        mHost.state().ChkKcbj = ChkKcbj->isChecked() ? 1 : 0;
        if (ChkKcbj->isChecked())
            mHost.roomListLocked();
    });
    // Automatic choice brings the duty limit with it; switching it off hides the ways but leaves
    // ChkYxcc ticked.
    guard.onClick(ChkJs, [this] {
        FraBxjsqdfs->setVisible(ChkJs->isChecked());
        if (ChkJs->isChecked())
            ChkYxcc->setChecked(true);
    });
    guard.onClick(ChkYxcc, [this] { mHost.dutyLimitChanged(ChkYxcc->isChecked()); });
    guard.onClick(ChkJsgcjk, [this] { mHost.state().mNoConsecutiveDuty = ChkJsgcjk->isChecked() ? 1 : 0; });
    guard.onClick(ChkYxbts, [this] { mHost.state().mNoPriorityPrompt = ChkYxbts->isChecked() ? 1 : 0; });
    // Automatic room sizes need a head count for every class. If one is lacking, the tick is taken
    // back at once and the state ends at 0.
    guard.onClick(ChkZdjskcrs, [this] {
        InvigilationState& st = mHost.state();
        st.mAutoRoomSize = ChkZdjskcrs->isChecked() ? 1 : 0;
        if (ChkZdjskcrs->isChecked() && !everyClassHasHeadCount()) {
            // The blocked box sends no signal, so this handler is not entered again, and the state
            // has to be reset by hand below.
            const QSignalBlocker block(ChkZdjskcrs);
            ChkZdjskcrs->setChecked(false);
            st.mAutoRoomSize = 0;
        }
    });
    // The three buttons share one handler that reads the whole group, so it does not matter which
    // of them sent the signal. Choosing an allocation also enables and ticks the automatic exam
    // numbers it applies to.
    for (QRadioButton* o : { OptSjcq, OptSxfp, OptDsfp })
        guard.onClick(o, [this] {
            mHost.state().examNumberAllocation = numberAllocation();
            ChkHm->setEnabled(true);
            ChkHm->setChecked(true);
        });
}

// ---- The eight ways
// ------------------------------------------------------------------------------------------

ChoiceBoxes JkbSettingsPage::choiceBoxes() const
{
    ChoiceBoxes b;
    for (std::size_t i = 0; i < 8; ++i) {
        b.checked[i] = ChkBxjsqdfs[i]->isChecked();
        b.enabled[i] = ChkBxjsqdfs[i]->isEnabled();
    }
    b.gradeTeachersAvoid = mHost.gradeTeachersAvoid();
    b.source = mHost.state().candidateSource;
    // Complete means that the classes with data have reached the total: 11 of 12 gives false, 12
    // of 12 gives true.
    b.teachingDataComplete = gClassesWithDataCount >= gTotalClassCount;
    return b;
}

// Each box is blocked while it is written, so showing a result does not count as a click and run
// the rules again. The avoidance controls belong to the window and are updated through the host.
void JkbSettingsPage::showChoiceBoxes(const ChoiceBoxes& b)
{
    for (std::size_t i = 0; i < 8; ++i) {
        const QSignalBlocker block(ChkBxjsqdfs[i]);
        ChkBxjsqdfs[i]->setChecked(b.checked[i]);
        ChkBxjsqdfs[i]->setEnabled(b.enabled[i]);
    }
    mHost.showAvoidance(b);
}

void JkbSettingsPage::ChkBxjsqdfs_Click(int index)
{
    ChoiceBoxes b = choiceBoxes();
    // The old value is kept and put back instead of plain true, so a call made while user events
    // are already off leaves them off.
    const bool was = gUserEventsEnabled;
    gUserEventsEnabled = false;
    choiceBoxClicked(b, index);
    showChoiceBoxes(b);
    gUserEventsEnabled = was;
}

void JkbSettingsPage::OptTkcksly_Click(int index)
{
    InvigilationState& st = mHost.state();
    // Stored first because choiceBoxes() takes the source from the state; the rules would
    // otherwise see the previous one.
    st.candidateSource = index;
    ChoiceBoxes b = choiceBoxes();
    candidateSourceChosen(b, index);
    showChoiceBoxes(b);
    const bool oneClass = index == 0;
    ChkKcbj->setEnabled(oneClass);
    // Rooms can equal classes only when a room holds a single class. The box is cleared with its
    // signals blocked, so its state field is set here as well.
    if (!oneClass) {
        const QSignalBlocker block(ChkKcbj);
        ChkKcbj->setChecked(false);
        st.ChkKcbj = 0;
    }
    // Source 2 leaves this caption as it stands; sources 0 and 1 set it to classes or grades.
    if (index != 2)
        ChkBj->setText(oneClass ? QStringLiteral("确定第１班级后自动确定后面各班级")
                                : QStringLiteral("确定第1年级后自动确定后面各年级"));
    ChkBbbzrhb->setText(oneClass ? QStringLiteral("本班级班主任回避") : QStringLiteral("本年级班主任回避"));
    ChkBbbzrhb->setChecked(true);
    // Told last, when the page and the state already agree on the new source.
    mHost.candidateSourceChosen(index);
}

void JkbSettingsPage::OptKcjss_Click(int index)
{
    // A button that is not checked is ignored, so only the chosen number reaches the state and the
    // host.
    if (!OptKcjss[static_cast<std::size_t>(index)]->isChecked())
        return;
    mHost.state().mInvigilatorsPerRoom = index;
    mHost.invigilatorsPerRoomChosen();
}

void JkbSettingsPage::offerSubjectWays()
{
    ChkBxjsqdfs[1]->setEnabled(true);
    ChkBxjsqdfs[4]->setEnabled(true);
    ChkBxjsqdfs[6]->setEnabled(true);
    // Way 5 concerns the class's own teachers and is not enabled here while the candidates come
    // from one grade. Ways 2, 3 and 7 keep whatever state they have.
    if (!OptTkcksly[1]->isChecked())
        ChkBxjsqdfs[5]->setEnabled(true);
}

// Blocking the box keeps the change from passing through ChkBxjsqdfs_Click(), so the other ways
// and the avoidance lists stay untouched.
void JkbSettingsPage::dropOwnGradePreference()
{
    const QSignalBlocker block(ChkBxjsqdfs[3]);
    ChkBxjsqdfs[3]->setChecked(false);
}

// ---- The page and the state ------------------------------------------------------------------------------

void JkbSettingsPage::showOpening(const QStringList& names, const QString& current, bool teachingDataComplete)
{
    {
        // Clearing and refilling change the current entry several times; listeners are kept from
        // seeing these passing values. The current name is set last and, the box being editable,
        // may be one that is not in the list.
        const QSignalBlocker block(CmbKsmc);
        CmbKsmc->clear();
        CmbKsmc->addItems(names);
        CmbKsmc->setCurrentText(current);
    }
    if (CmbFy->count() > 0)
        CmbFy->setCurrentIndex(0);
    ChkYxbts->setChecked(true);
    // Without every class's course assignments the seven ways that need them cannot work.
    if (!teachingDataComplete)
        for (int i = 1; i <= 7; ++i)
            ChkBxjsqdfs[static_cast<std::size_t>(i)]->setEnabled(false);
}

QString JkbSettingsPage::examName() const
{
    return CmbKsmc->currentText();
}

QString JkbSettingsPage::postscript() const
{
    return CmbFy->currentText();
}

bool JkbSettingsPage::wayChosen(int i) const
{
    return ChkBxjsqdfs[static_cast<std::size_t>(i)]->isChecked();
}

bool JkbSettingsPage::limitedDuty() const
{
    return ChkYxcc->isChecked();
}

bool JkbSettingsPage::gradeSource() const
{
    return OptTkcksly[1]->isChecked();
}

int JkbSettingsPage::numberAllocation() const
{
    // Order of numbers is the fallback: 0 is returned whenever neither of the other two buttons is
    // checked.
    return OptSjcq->isChecked() ? 2 : OptDsfp->isChecked() ? 1 : 0;
}

void JkbSettingsPage::takeConditions(InvigilationState& st) const
{
    // Emptied first because the digits are appended. One digit per way, in index order: ways 0 and
    // 3 ticked give "10010000".
    st.choiceDigits.clear();
    for (QCheckBox* c : ChkBxjsqdfs)
        st.choiceDigits += c->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    st.ChkBbbzrhb = ChkBbbzrhb->isChecked() ? 1 : 0;
    st.ChkJs = ChkJs->isChecked() ? 1 : 0;
    st.ChkKch = ChkKch->isChecked() ? 1 : 0;
    st.ChkKc = ChkKc->isChecked() ? 1 : 0;
    st.ChkBj = ChkBj->isChecked() ? 1 : 0;
    st.ChkHm = ChkHm->isChecked() ? 1 : 0;
    st.ChkKcbj = ChkKcbj->isChecked() ? 1 : 0;
    st.ChkYxcc = ChkYxcc->isChecked() ? 1 : 0;
    st.mNoConsecutiveDuty = ChkJsgcjk->isChecked() ? 1 : 0;
    st.mNoPriorityPrompt = ChkYxbts->isChecked() ? 1 : 0;
    st.mAutoRoomSize = ChkZdjskcrs->isChecked() ? 1 : 0;
    // Anything but button 1 counts as two invigilators, which is also the starting choice.
    st.mInvigilatorsPerRoom = OptKcjss[1]->isChecked() ? 1 : 2;
    st.candidateSource = OptTkcksly[2]->isChecked() ? 2 : OptTkcksly[1]->isChecked() ? 1 : 0;
    st.examNumberAllocation = numberAllocation();
}

// Writes just the name, the postscript, the head teacher switch, the eight ways and the
// allocation. The other conditions keep the values st already holds, which come from the handlers
// or from takeConditions().
void JkbSettingsPage::takeSettings(InvigilationState& st) const
{
    st.examName = CmbKsmc->currentText();
    st.postscript = CmbFy->currentText();
    st.ChkBbbzrhb = ChkBbbzrhb->isChecked() ? 1 : 0;
    st.choiceDigits.clear();
    for (QCheckBox* c : ChkBxjsqdfs)
        st.choiceDigits += c->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    st.examNumberAllocation = numberAllocation();
}

void JkbSettingsPage::showSettings(const InvigilationState& st)
{
    {
        const QSignalBlocker b1(CmbKsmc), b2(CmbFy);
        CmbKsmc->setCurrentText(st.examName);
        CmbFy->setCurrentText(st.postscript);
    }
    for (auto* o : { OptTkcksly[0], OptTkcksly[1], OptTkcksly[2], OptKcjss[1], OptKcjss[2], OptSxfp, OptDsfp,
             OptSjcq }) {
        const QSignalBlocker block(o);
        o->setChecked(false);
    }
    auto select = [](QRadioButton* o) {
        const QSignalBlocker block(o);
        o->setChecked(true);
    };
    // Values from a read state are brought into range before they index the arrays: a source of 5
    // selects button 2, and 0 invigilators selects button 1 and not the empty slot 0.
    select(OptTkcksly[static_cast<std::size_t>(std::clamp(st.candidateSource, 0, 2))]);
    select(OptKcjss[static_cast<std::size_t>(std::clamp(st.mInvigilatorsPerRoom, 1, 2))]);
    select(st.examNumberAllocation == 2 ? OptSjcq : st.examNumberAllocation == 1 ? OptDsfp : OptSxfp);
    for (auto [box, on] : { std::pair { ChkBbbzrhb, st.ChkBbbzrhb },
             std::pair { ChkZdjskcrs, st.mAutoRoomSize }, std::pair { ChkYxbts, st.mNoPriorityPrompt } }) {
        const QSignalBlocker block(box);
        box->setChecked(on != 0);
    }
    // The snapshot supplies the enabled flags and the grade avoidance as they stand now; the
    // source and the ticks are then replaced by those of st.
    ChoiceBoxes boxes = choiceBoxes();
    boxes.source = st.candidateSource;
    // A text shorter than eight digits leaves the remaining ways unticked: "101" ticks ways 0 and
    // 2 only.
    for (std::size_t i = 0; i < 8; ++i)
        boxes.checked[i] = i < static_cast<std::size_t>(st.choiceDigits.size())
            && st.choiceDigits[int(i)] == QLatin1Char('1');
    // No box was clicked, so -1 is passed in place of an index from 0 to 7; the ticks go through
    // the rules before they are shown.
    choiceBoxClicked(boxes, -1);
    showChoiceBoxes(boxes);
}

} // namespace exams
