// Page ③ of the conditions window: the eight course-rule lists with their add and delete buttons, the
// no-consecutive grade, the Chinese double lesson, the pairing of make-up lessons and the page's
// defaults. Every change of a list reaches the rule model at once.
#include "setup/gui/FrmQxszRules.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/Pickers.h"
#include "core/WizardTips.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "setup/ConditionsCourses.h"
#include "setup/ConditionsDefaults.h"
#include "setup/ConditionsFrame.h"
#include "setup/ConditionsRules.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/FrmQxszPage.h"
#include "setup/gui/Picker.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/WindowKit.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

using namespace Module1;

namespace setup {

// Builds the course-rule page and carries rule edits between eight list widgets and the global
// rule model. The add and delete handlers change one list and copy it whole into the model through
// mirrorRuleList; fillFromModel runs the other way. Page defaults take three steps: Qxsz3mrsz
// resets the single controls, its caller fills the lists, and Jrqxsz3mrz trims them to the school
// type and timetable size and mirrors them. The no-consecutive grade and list 4 contradict each
// other, so choosing a grade clears that list, and adding a chosen course there resets the grade.
// While gUserEventsEnabled is 0, CmbBlpnj_Click does nothing.
QxszRulesPage::QxszRulesPage(QxszHost& host, QWidget* parent)
    : QWidget(parent)
    , mHost(host)
{
    const windows::Guard& guard = mHost.guard();
    QWidget* page = this;
    const QStringList titles { QStringLiteral("多数排在前n节"), QStringLiteral("最多只有一次n节连排"),
        QStringLiteral("实际最高年级n节连排"), QStringLiteral("全校都是n节连排"),
        QStringLiteral("全年级最多n班同时上"), QStringLiteral("全校最多n班同时上"),
        QStringLiteral("两科尽量排在同一天"), QStringLiteral("两科尽量不排同一天") };
    // What each frame's rule means, shown above its list.
    const QStringList frameHints { QStringLiteral("例：“语文3”表示语文多数排在前3节"),
        QStringLiteral("某科每周节数大于每周天数时只连排1次"),
        QStringLiteral("例：毕业班上复习课需要2节连排"), QStringLiteral("例：大中专职校通常各年级都2节连排"),
        QStringLiteral("例：为器材够用同年级最多n班同上物理"),
        QStringLiteral("让实验室电脑室音乐室体育场地等够用"),
        QStringLiteral("例：理论和实践课在同天，有利于教学。"),
        QStringLiteral("例：体育课和体育活动不排在同一天") };
    LstKc[2] = new QListWidget(page);
    LstKc[2]->setFixedWidth(140);
    // Two rows of four frames with the notes between them; rows of box layouts, not a grid, so that the
    // frames' lists need no more than their least height (a grid takes the height a frame would like,
    // its list's full height, as its least).
    std::array<QHBoxLayout*, 3> rows {};
    // These layouts have no parent yet; they get one when they are added to the page's column l
    // further down.
    for (QHBoxLayout*& r : rows)
        r = new QHBoxLayout;
    // Rule types run from 1 to 8 here and in the rule model, while the title and hint lists start
    // at 0, hence i - 1.
    for (int i = 1; i <= 8; ++i) {
        FraLxkc[size_t(i)] = listFrame(titles[i - 1], LstKcyq[size_t(i)], page);
        CmdKclxtj[size_t(i)] = new QPushButton(QStringLiteral("添加"), FraLxkc[size_t(i)]);
        CmdKclxsc[size_t(i)] = new QPushButton(QStringLiteral("删除"), FraLxkc[size_t(i)]);
        CmdKclxsc[size_t(i)]->setEnabled(false);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(CmdKclxtj[size_t(i)]);
        buttons->addWidget(CmdKclxsc[size_t(i)]);
        // The cast is unchecked: listFrame has to return a frame whose layout is a QVBoxLayout.
        // The hint then goes in at position 0, above the list, and the buttons are appended under
        // it.
        auto* frameBox = static_cast<QVBoxLayout*>(FraLxkc[size_t(i)]->layout());
        frameBox->insertWidget(0, wrapped(frameHints[i - 1], FraLxkc[size_t(i)]));
        // Narrow margins: the height they leave goes to the notes under the frames on a low screen.
        frameBox->setContentsMargins(6, 2, 6, 4);
        frameBox->setSpacing(3);
        frameBox->addLayout(buttons);
        QListWidget* list = LstKcyq[size_t(i)];
        QPushButton* del = CmdKclxsc[size_t(i)];
        guard.onClick(list, [list, del] { del->setEnabled(list->currentRow() >= 0); });
        // Frames 1 to 4 go into rows[0] and 5 to 8 into rows[2]; rows[1] is kept for the two notes
        // between them.
        rows[i <= 4 ? 0 : 2]->addWidget(FraLxkc[size_t(i)], 1);
    }
    // Above frames 5 and 6, and above the pair frames 7 and 8.
    rows[1]->addWidget(
        wrapped(QStringLiteral("　　下面两框，如果器材场地数量足够，n值应尽量大，这样课表容易排。"
                               "如果n值太小有可能排不下需排的这课程，要算一下。"),
            page),
        1);
    rows[1]->addWidget(
        wrapped(QStringLiteral("　　请在课程框中按<Ctrl>键选择２个课程后按“添加”。"), page), 1);
    CmbNz = numberCombo(page);
    CmbBlpnj = combo(page);
    // What the grade chosen in the box below stands for; the text wraps in the page's width.
    Label46
        = wrapped(QStringLiteral("　　下框内被选年级及更低年级各科尽量不连排（“无”表示所有年级都允许连排，"
                                 "选择最高年级表示全校都尽量不连排）"),
            page);
    FraBksflp = new QGroupBox(QStringLiteral("补课连排"), page);
    // The index of each option is the value it stores in gMakeUpConsecutive: 0 for no double
    // lessons, 1 for double lessons.
    OptBksflp[0] = new QRadioButton(QStringLiteral("尽量不连排"), FraBksflp);
    OptBksflp[1] = new QRadioButton(QStringLiteral("尽量２节连排"), FraBksflp);
    // The two options under each other, under the course list (below), where the column has height to
    // spare: in the line of the n value they would push the defaults button onto a line of its own, which a
    // low screen has no room for.
    auto* mk = new QVBoxLayout(FraBksflp);
    mk->setContentsMargins(6, 2, 6, 2);
    mk->setSpacing(2);
    mk->addWidget(OptBksflp[0]);
    mk->addWidget(OptBksflp[1]);
    // Stays hidden until fillFromModel finds gMakeUpSeparate set, since the choice concerns
    // make-up lessons.
    FraBksflp->hide();
    ChkYw1clp = new QCheckBox(QStringLiteral("语文至少1次2节连排"), page);
    CmdCymrz[1] = new QPushButton(QStringLiteral("本页（③课程特殊要求）采用默认置"), page);
    auto* l = new QVBoxLayout;
    l->addWidget(wrapped(
        QStringLiteral(
            "    "
            "右边各框添加方法：在左边课程框选课程，在n值框选n值，按“添加”。修改方法：删除旧的，添加新的。"),
        page));
    l->addLayout(rows[0], 1);
    l->addLayout(rows[1]);
    l->addLayout(rows[2], 1);
    l->addWidget(wrapped(QStringLiteral("    "
                                        "如果每周节数大于每周天数，系统自动安排连排。例如，每周上课5天，某科"
                                        "每周8节，系统自动安排3天该科2节连排。"),
        page));
    // The no-consecutive grade's explanation stands over the line of its box ("下框").
    l->addWidget(Label46);
    // The n value and its options, then the defaults button: one line, or two in a narrow page.
    QBoxLayout* row = turningRow();
    auto* values = new QHBoxLayout;
    values->addWidget(new QLabel(QStringLiteral("n值"), page));
    values->addWidget(CmbNz);
    values->addWidget(CmbBlpnj);
    values->addWidget(ChkYw1clp);
    values->addStretch();
    row->addLayout(values);
    row->addWidget(CmdCymrz[1], 0, Qt::AlignRight);
    l->addLayout(row);
    auto* body = new QHBoxLayout(page);
    const PickerColumn courses = pickerColumn(LstKc[2], 2, false);
    KcPickers[2] = courses.picker;
    ChkQbkc[2] = courses.allBox;
    courses.box->layout()->addWidget(FraBksflp);
    body->addWidget(courses.box);
    body->addLayout(l, 1);
}

// Prepares the page for the current days and periods. Rules that cannot apply to so small a
// timetable are cleared from list and model alike, and some of their frames are hidden; after
// that, new conditions receive their default rules.
void QxszRulesPage::setUpPage3()
{
    ConditionsWindowState& st = conditionsWindowState();
    CmbNz->clear();
    for (int n = 1; n <= 30; ++n)
        CmbNz->addItem(NumberText(n));
    // Position 1 is n = 2, because the box starts at 1.
    CmbNz->setCurrentIndex(1);
    fillCourseList(LstKc[2]);
    if (gDaysPerWeek < 5)
        clearRuleList(2);
    // With a single day per week, the rules about putting two courses on the same or on different
    // days have no meaning.
    if (gDaysPerWeek < 2) {
        for (int t : { 7, 8 }) {
            clearRuleList(t);
            FraLxkc[size_t(t)]->hide();
        }
    }
    if (gPeriodsPerDay < 4)
        clearRuleList(1);
    // With one period a day nothing can be consecutive, so the double lesson, the no-consecutive
    // grade and rule types 1 to 4 all go.
    if (gPeriodsPerDay == 1) {
        ChkYw1clp->setChecked(false);
        gChineseDoubleLesson = 0;
        ChkYw1clp->hide();
        Label46->hide();
        CmbBlpnj->hide();
        for (int t = 1; t <= 4; ++t) {
            clearRuleList(t);
            FraLxkc[size_t(t)]->hide();
        }
    }
    // New conditions get the rule defaults once in the run, never after a complete reading.
    if (st.mRuleDefaultsApplied == 0 && gConditionsFullyRead == 0) {
        // Has to be set before Jrqxsz3mrz runs, which adds the default items of lists 5 and 6 only
        // when it finds this flag at 1.
        st.mRuleDefaultsRequested = 1;
        Qxsz3mrsz();
        for (int t = 1; t <= 8; ++t)
            LstKcyq[size_t(t)]->clear();
        if (gSchoolType > 1)
            for (const QString& name :
                { QStringLiteral("语文"), QStringLiteral("数学"), QStringLiteral("英语") })
                LstKcyq[1]->addItem(ruleListItem(name, 3));
        Jrqxsz3mrz();
        st.mRuleDefaultsApplied = 1;
        mHost.markUnsaved();
    }
}

// Second half of the defaults, run after the lists have been filled. It removes what the school
// type or the timetable size rules out, adds the computed defaults of lists 5 and 6 and, as its
// last step, mirrors all eight lists, so changes made to them before the call reach the model too.
void QxszRulesPage::Jrqxsz3mrz()
{
    ConditionsWindowState& st = conditionsWindowState();
    if (CmbNz->count() > 1)
        CmbNz->setCurrentIndex(1);
    // Rule type 3 is about the highest grade, so its frame is usable only when that grade has
    // classes.
    FraLxkc[3]->setEnabled(gClassesPerGrade[gLastGrade] > 0);
    // The old value is saved and put back rather than set to on, so a caller that has already
    // switched the events off keeps them off.
    const int events = gUserEventsEnabled;
    gUserEventsEnabled = 0;
    if (gSchoolType == 1) {
        CmbBlpnj->setCurrentIndex(0);
        gNoConsecutiveGrade = 0;
        CmbBlpnj->hide();
        Label46->hide();
    } else if ((gSchoolType == 7 || gSchoolType == 11) && CmbBlpnj->count() > 1) {
        CmbBlpnj->setCurrentIndex(CmbBlpnj->count() - 1);
        gNoConsecutiveGrade = platform::ValInt(CmbBlpnj->currentText().left(2));
    }
    gUserEventsEnabled = events;
    if (gDaysPerWeek < 5 || gSchoolType == 7 || gSchoolType == 11) {
        // The toggled signal comes only when the tick changes, so the global is written as well,
        // for the case that the box was already unticked.
        ChkYw1clp->setChecked(false);
        gChineseDoubleLesson = 0;
    }
    if (gPeriodsPerDay < 4)
        LstKcyq[1]->clear();
    if (gPeriodsPerDay < 2)
        LstKcyq[2]->clear();
    // The course grid's choice and the teacher lists that need the afternoon.
    if (onDefaultsApplied)
        onDefaultsApplied();
    if (st.mRuleDefaultsRequested == 1) {
        if (gSchoolType != 7 && gSchoolType != 11) {
            LstKcyq[5]->clear();
            LstKcyq[5]->addItems(defaultSameGradeItems());
        }
        // Appends without clearing, so list 6 has to be empty on entry; setUpPage3 and
        // CmdCymrz1_Click both empty all eight lists first.
        LstKcyq[6]->addItems(defaultSameTimeItems());
    }
    for (int t = 1; t <= 8; ++t) {
        selectFirst(LstKcyq[size_t(t)]);
        CmdKclxsc[size_t(t)]->setEnabled(LstKcyq[size_t(t)]->count() > 0);
    }
    mirrorRuleLists();
}

// First half of the defaults: resizes the rule model, refills the course list and resets the
// double lesson, the make-up pairing and the grade box. The rule lists are left alone; callers
// that want new rules clear and fill them afterwards and then call Jrqxsz3mrz.
void QxszRulesPage::Qxsz3mrsz()
{
    resizeCourseRuleModel();
    fillCourseList(LstKc[2]);
    ChkYw1clp->setChecked(true);
    gChineseDoubleLesson = 1;
    OptBksflp[0]->setChecked(true);
    gMakeUpConsecutive = 0;
    const int events = gUserEventsEnabled;
    gUserEventsEnabled = 0;
    CmbBlpnj->clear();
    CmbBlpnj->addItem(QStringLiteral("无"));
    for (int g = gFirstGrade; g <= gLastGrade && g >= 1; ++g) // no grades before the range is set
        if (gClassesPerGrade[g] > 0)
            CmbBlpnj->addItem(NumberText(g) + gGradeNames[g]);
    CmbBlpnj->setCurrentIndex(0);
    gNoConsecutiveGrade = 0;
    gUserEventsEnabled = events;
}

void QxszRulesPage::mirrorRuleLists()
{
    for (int t = 1; t <= 8; ++t)
        mirrorRuleList(t, itemTexts(LstKcyq[size_t(t)]));
}

// Keeps three things in step: the visible list, its delete button and the model's copy. Code that
// calls clear() on a list directly has to mirror it later.
void QxszRulesPage::clearRuleList(int t)
{
    LstKcyq[size_t(t)]->clear();
    CmdKclxsc[size_t(t)]->setEnabled(false);
    mirrorRuleList(t, {});
}

// Rebuilds the grade box after the grades change and sets gNoConsecutiveGrade from the result.
// Signals are blocked, so CmbBlpnj_Click does not run and the rule lists and frames stay as they
// are.
void QxszRulesPage::refillNoConsecutiveGrades()
{
    const ConditionsWindowState& st = conditionsWindowState();
    const QString chosen = CmbBlpnj->currentText();
    const QSignalBlocker quiet(CmbBlpnj);
    CmbBlpnj->clear();
    CmbBlpnj->addItem(QStringLiteral("无"));
    for (int g = gFirstGrade; g <= gLastGrade && g >= 1; ++g) // no grades before the range is set
        if (gClassesPerGrade[g] > 0)
            CmbBlpnj->addItem(NumberZeroPadded(2, g) + gGradeNames[g]);
    // The grade chosen before stays chosen while it is listed; new conditions start from the school's own
    // choice until the page-③ defaults have run.
    int index = std::max(CmbBlpnj->findText(chosen), 0);
    if (gConditionsFullyRead == 0 && st.mRuleDefaultsApplied == 0) {
        if (gSchoolType == 7)
            index = CmbBlpnj->count() - 1;
        else if (gSchoolType == 8 && gSchoolSystemYears[0] < CmbBlpnj->count())
            index = gSchoolSystemYears[0];
    }
    CmbBlpnj->setCurrentIndex(index);
    // Items begin with the two-digit grade code, so an item starting with 07 gives 7. “无” carries
    // no code and is mapped to 0 by its position.
    gNoConsecutiveGrade = index == 0 ? 0 : platform::ValInt(CmbBlpnj->itemText(index).left(2));
}

// Renames a course in all eight lists and returns whether any item changed. The type is passed
// along because items of types 7 and 8 name two courses, while the others hold one name and an n
// value. The model is rewritten once at the end, and only after a change.
bool QxszRulesPage::renameInRuleLists(const QString& oldName, const QString& newName)
{
    bool changed = false;
    for (int t = 1; t <= 8; ++t) {
        QListWidget* list = LstKcyq[size_t(t)];
        for (int i = 0; i < list->count(); ++i) {
            const QString before = list->item(i)->text();
            const QString after = renamedRuleItem(before, t, oldName, newName, gCourseNameWidth);
            if (after != before) {
                list->item(i)->setText(after);
                changed = true;
            }
        }
    }
    if (changed)
        mirrorRuleLists();
    return changed;
}

// Only the pair lists need this: their items keep the full text of both courses, including the
// three leading characters that lists 1 to 6 drop. A pair that remapPairItem reports as no longer
// valid is removed.
void QxszRulesPage::remapRulePairs(int position, bool inserted)
{
    for (int t = 7; t <= 8; ++t) {
        QListWidget* list = LstKcyq[size_t(t)];
        // Runs backwards because takeItem moves the later rows up; going forwards, the row after a
        // removed one would be skipped. takeItem also hands over ownership, hence the delete.
        for (int i = list->count() - 1; i >= 0; --i) {
            QString item = list->item(i)->text();
            if (remapPairItem(item, position, inserted))
                list->item(i)->setText(item);
            else
                delete list->takeItem(i);
        }
    }
    mirrorRuleLists();
}

void QxszRulesPage::connectHandlers()
{
    const windows::Guard& guard = mHost.guard();
    KcPickers[2]->codeOptionWhenEmptied = false;
    // Looking for a single course unticks the all-courses box; while it is ticked, CmdKclxtj_Click
    // ignores the selection and adds the whole list.
    KcPickers[2]->beforeFind = [this] { ChkQbkc[2]->setChecked(false); };
    guard.onClick(ChkQbkc[2], [this] { ChkQbkc_Click(2); });
    for (int t = 1; t <= 8; ++t) {
        guard.connect(CmdKclxtj[size_t(t)], &QPushButton::clicked, [this, t] { CmdKclxtj_Click(t); });
        guard.connect(CmdKclxsc[size_t(t)], &QPushButton::clicked, [this, t] { CmdKclxsc_Click(t); });
        guard.connect(LstKcyq[size_t(t)], &QListWidget::itemClicked, [this, t] { LstKcyq_Click(t); });
    }
    guard.connect(ChkYw1clp, &QCheckBox::toggled, [](bool on) { gChineseDoubleLesson = on ? 1 : 0; });
    for (int i = 0; i < 2; ++i)
        guard.connect(OptBksflp[size_t(i)], &QRadioButton::toggled, [i](bool on) {
            // A change of option makes both buttons send toggled, one off and one on. Only the one
            // going on may write, or the result would depend on the order of the two signals.
            if (on)
                gMakeUpConsecutive = i;
        });
    guard.onClick(CmbBlpnj, [this] { CmbBlpnj_Click(); });
    guard.connect(CmdCymrz[1], &QPushButton::clicked, [this] { CmdCymrz1_Click(); });
}

// Adds to list t in one of three ways: the whole course list when the all-courses box is ticked,
// one course with its n value for types 1 to 6, or a pair of courses for types 7 and 8. Refusals
// are checked first, and some of them still mirror the list and mark the conditions as edited.
void QxszRulesPage::CmdKclxtj_Click(int t)
{
    QListWidget* list = LstKcyq[size_t(t)];
    const QString caption = FraLxkc[size_t(t)]->title();
    const int n = platform::ValInt(CmbNz->currentText());
    // The list reaches the model and the conditions count as edited after every add, and after the
    // refusals that do not stop it.
    auto finish = [this, t] {
        mirrorRuleList(t, itemTexts(LstKcyq[size_t(t)]));
        mHost.markEdited();
    };
    const RuleAddRefusal refusal = ruleAddRefusal(t, caption, n, list->count());
    if (refusal.refused()) {
        if (refusal.warning)
            ShowError(refusal.text);
        else
            ShowInfo(refusal.text);
        if (refusal.mirrors)
            finish();
        return;
    }
    QListWidget* courses = LstKc[2];
    if (ChkQbkc[2] && ChkQbkc[2]->isChecked()) {
        if (t >= 7) {
            ShowError(QStringLiteral("本类不能选择全部课程！"));
            finish();
            return;
        }
        if (n == 0) {
            ShowInfo(QStringLiteral("n值不能为0！"));
            return;
        }
        // The whole list is replaced, not extended, so courses already in it with another n value
        // get the n chosen now.
        list->clear();
        // Starts at 1, leaving out the first row of the course list. mid(3) cuts the three
        // characters in front of the course name.
        for (int i = 1; i < courses->count(); ++i)
            list->addItem(allCoursesRuleItem(courses->item(i)->text().mid(3), CmbNz->currentText()));
        list->setCurrentRow(0);
        list->setFocus();
        CmdKclxsc[size_t(t)]->setEnabled(true);
        if (WizardTipOn(3)) {
            const QRect g = window()->frameGeometry();
            windows::showTip(3,
                QStringLiteral("　　已把")
                    + (t == 4 || t == 5 ? QStringLiteral("除了“空课”以外的") : QString())
                    + QStringLiteral("所有课程放入“") + caption
                    + QStringLiteral("”这一类课程框中。在这类课程框中删除不该放入的部分课程的方法：不选“选择"
                                     "全部课程”框，在这类课程框中选中需删除的部分课程，按“删除”按钮。"),
                windows::pixelsToTwips(g.left() + g.width()), windows::pixelsToTwips(g.top()), 0, 0);
        }
        finish();
        return;
    }
    QList<QListWidgetItem*> chosen = courses->selectedItems();
    if (chosen.isEmpty()) {
        ShowInfo(QStringLiteral("请在“课程”框中选择课程。"));
        finish();
        return;
    }
    // One course is added per click even when several are selected: the current one, or the first
    // selected when there is no current item.
    if (t <= 6) {
        QListWidgetItem* current = courses->currentItem() ? courses->currentItem() : chosen.first();
        const QString name = platform::TrimRight(current->text().mid(3));
        if (ruleListNamesCourse(itemTexts(list), name)) {
            ShowError(QStringLiteral("本类型已有") + name + QStringLiteral("，添加无效！"));
            return;
        }
        if (n == 0) {
            ShowInfo(QStringLiteral("n值不能为0！"));
            return;
        }
        // The full-width spaces that pad the name in the course list are taken out, so that
        // ruleListItem gets the bare name.
        list->addItem(ruleListItem(QString(name).remove(QChar(0x3000)), n));
        list->setFocus();
        // A delete removes nothing until an item of the list is clicked again.
        mSelectedRuleItem = courses->count();
        CmdKclxsc[size_t(t)]->setEnabled(true);
        // A rule of type 4 makes the whole school's lessons consecutive, which contradicts a
        // no-consecutive grade. The grade goes back to none with signals blocked, and its box
        // stays hidden until CmdKclxsc_Click empties this list.
        if (t == 4) {
            {
                const QSignalBlocker quiet(CmbBlpnj);
                CmbBlpnj->setCurrentIndex(0);
            }
            gNoConsecutiveGrade = 0;
            CmbBlpnj->hide();
            Label46->hide();
        }
    } else {
        if (chosen.size() != 2) {
            ShowError(QStringLiteral("选中的课程必须是2个！（选第2个课程时同时用<ctrl>键和鼠标左键）"));
            return;
        }
        // selectedItems promises no order. Sorting by row gives the same pair text whichever of
        // the two courses was clicked first.
        std::sort(chosen.begin(), chosen.end(),
            [courses](QListWidgetItem* a, QListWidgetItem* b) { return courses->row(a) < courses->row(b); });
        list->addItem(chosen[0]->text() + QLatin1Char('&') + chosen[1]->text());
        CmdKclxsc[size_t(t)]->setEnabled(true);
    }
    finish();
}

// Removes one item, or the entire list when the all-courses box is ticked, then mirrors what is
// left.
void QxszRulesPage::CmdKclxsc_Click(int t)
{
    QListWidget* list = LstKcyq[size_t(t)];
    if (ChkQbkc[2] && ChkQbkc[2]->isChecked()) {
        list->clear();
    } else {
        // mSelectedRuleItem counts from 1, and 0 stands for no current row; max turns 0 into 1, so
        // the first item is then removed.
        const int p = std::max(mSelectedRuleItem, 1);
        if (list->count() >= p)
            delete list->takeItem(p - 1);
        if (list->count() == 0) {
            CmdKclxsc[size_t(t)]->setEnabled(false);
            // With the last type 4 rule gone, a no-consecutive grade is possible again, so its box
            // and note come back.
            if (t == 4) {
                CmbBlpnj->show();
                Label46->show();
            }
        } else {
            list->setCurrentRow(0);
        }
    }
    mirrorRuleList(t, itemTexts(list));
    mHost.markEdited();
}

void QxszRulesPage::LstKcyq_Click(int t)
{
    QListWidget* list = LstKcyq[size_t(t)];
    mSelectedRuleItem = list->currentRow() + 1;
    if (list->count() > 0)
        CmdKclxsc[size_t(t)]->setEnabled(true);
}

// Applies a grade picked by the user. Since that grade and the lower ones are to avoid consecutive
// lessons, the rules asking for the opposite are removed without a question.
void QxszRulesPage::CmbBlpnj_Click()
{
    if (!gUserEventsEnabled)
        return;
    const int g = noConsecutiveGradeOf(CmbBlpnj->currentText());
    gNoConsecutiveGrade = g;
    if (g == 0) {
        FraLxkc[4]->setEnabled(true);
        if (gLastGrade >= 1 && gClassesPerGrade[gLastGrade] > 0)
            FraLxkc[3]->setEnabled(true);
    } else {
        clearRuleList(4);
        FraLxkc[4]->setEnabled(false);
        // The highest grade's own rule, type 3, falls only when the choice reaches that grade.
        // With 9 as the last grade, choosing 9 clears lists 3 and 4, while choosing 8 clears list
        // 4 and leaves list 3 usable.
        if (g == gLastGrade) {
            clearRuleList(3);
            FraLxkc[3]->setEnabled(false);
        } else {
            FraLxkc[3]->setEnabled(true);
        }
    }
    mHost.markEdited();
}

// Needs an existing conditions file and the user's consent. The order matters: the default items
// have to be in the lists before Jrqxsz3mrz, which empties list 1 again when a day has fewer than
// 4 periods and then mirrors everything.
void QxszRulesPage::CmdCymrz1_Click()
{
    if (!QFile::exists(gConditionsPath) || !confirmPageDefaults())
        return;
    Qxsz3mrsz();
    for (int t = 1; t <= 8; ++t)
        LstKcyq[size_t(t)]->clear();
    if (gSchoolType != 1) {
        LstKcyq[1]->addItems({ QStringLiteral("语文　　　　 3"), QStringLiteral("数学　　　　 3"),
            QStringLiteral("英语　　　　 3") });
        LstKcyq[2]->addItem(QStringLiteral("语文　　　　 2"));
    }
    Jrqxsz3mrz();
    mHost.markEdited();
}

void QxszRulesPage::keepCourseThroughSort(std::function<bool()> keep)
{
    KcPickers[2]->keepCurrentThroughSort = std::move(keep);
}

void QxszRulesPage::ChkQbkc_Click(int i)
{
    QListWidget* list = LstKc[size_t(i)];
    // Adding all courses walks the rows of this very list, so the full set from CourseItems() is
    // put back. The list is disabled meanwhile because its selection does not count.
    if (ChkQbkc[size_t(i)]->isChecked()) {
        list->setEnabled(false);
        KcPickers[size_t(i)]->findBox->clear();
        list->clear();
        list->addItems(CourseItems());
    } else {
        list->setEnabled(true);
    }
}

void QxszRulesPage::applyNewConditionsDefaults()
{
    Qxsz3mrsz();
    FraBksflp->hide();
}

// Rebuilds the page from the model. Column 0 of each row of gCourseRuleTable holds the number of
// items and columns 1 onwards the items; the bounds checks make a missing row or a short one give
// fewer items. Pairs are stored as complete text, the other types as a name with its n value in
// gCourseRuleN.
void QxszRulesPage::fillFromModel()
{
    for (int i = 1; i <= gCourseRuleTypeCount; ++i) {
        QListWidget* list = LstKcyq[size_t(i)];
        list->clear();
        const int n = gCourseRuleTable.inBounds({ i, 0 }) ? platform::ValInt(gCourseRuleTable(i, 0)) : 0;
        for (int j = 1; j <= n && gCourseRuleTable.inBounds({ i, j }); ++j)
            list->addItem(
                i >= 7 ? gCourseRuleTable(i, j) : ruleListItem(gCourseRuleTable(i, j), gCourseRuleN(i, j)));
        if (list->count() == 0)
            CmdKclxsc[size_t(i)]->setEnabled(false);
        else
            list->setCurrentRow(0);
    }
    CmbBlpnj->clear();
    CmbBlpnj->addItem(QStringLiteral("无"));
    for (int g = gFirstGrade; g <= gLastGrade && g >= 1; ++g) // no grades before the range is set
        if (gClassesPerGrade[g] > 0)
            CmbBlpnj->addItem(NumberZeroPadded(2, g) + gGradeNames[g]);
    FraBksflp->setVisible(gMakeUpSeparate != 0);
    // Any value other than 1 selects the first option, no double lessons.
    OptBksflp[size_t(gMakeUpConsecutive == 1 ? 1 : 0)]->setChecked(true);
    if (gSchoolType != 0) {
        // Keeps CmbBlpnj_Click from clearing rule lists while the stored grade is being selected.
        // The -1 below counts as on, since that handler tests only for zero.
        gUserEventsEnabled = 0;
        for (int i = 0; i < CmbBlpnj->count(); ++i)
            if (platform::ValInt(CmbBlpnj->itemText(i).left(2)) == gNoConsecutiveGrade)
                CmbBlpnj->setCurrentIndex(i);
        gUserEventsEnabled = -1;
    } else {
        CmbBlpnj->hide();
        Label46->hide();
    }
    ChkYw1clp->setChecked(gChineseDoubleLesson != 0);
}

void QxszRulesPage::applyLayout(bool advanced)
{
    CmdCymrz[1]->setVisible(advanced);
    FraLxkc[7]->setVisible(advanced);
    FraLxkc[8]->setVisible(advanced);
}

// Shows the box again and selects the grade held in the model. The model is only read here, and
// with the signals blocked no handler runs.
void QxszRulesPage::showNoConsecutiveGrade()
{
    CmbBlpnj->show();
    Label46->show();
    const QSignalBlocker quiet(CmbBlpnj);
    for (int i = 0; i < CmbBlpnj->count(); ++i)
        if (platform::ValInt(CmbBlpnj->itemText(i)) == gNoConsecutiveGrade)
            CmbBlpnj->setCurrentIndex(i);
}

void QxszRulesPage::coursePageEntered()
{
    FraLxkc[3]->setEnabled(gClassesPerGrade[gLastGrade] > 0);
    // For these school types the grade is fixed at none: the box is set to its first item and
    // disabled, and the model follows.
    if (gSchoolType < 2) {
        const int events = gUserEventsEnabled;
        gUserEventsEnabled = 0;
        CmbBlpnj->setCurrentIndex(0);
        CmbBlpnj->setEnabled(false);
        gNoConsecutiveGrade = 0;
        gUserEventsEnabled = events;
    }
}

// Sets the n value of 物理 and 化学 in list 5, replacing the old one even where it was smaller. Items
// are padded with full-width spaces, so these are removed before the names are compared.
void QxszRulesPage::limitPhysicsAndChemistry(int n)
{
    QListWidget* list = LstKcyq[5];
    for (int i = 0; i < list->count(); ++i) {
        const RuleListItem item = parseRuleListItem(list->item(i)->text());
        const QString name = platform::Trim(item.name).remove(QChar(0x3000));
        if (name == QStringLiteral("物理") || name == QStringLiteral("化学"))
            list->item(i)->setText(ruleListItem(name, n));
    }
    mirrorRuleLists();
}

void QxszRulesPage::enableRuleAdds()
{
    for (int t = 1; t <= 8; ++t)
        CmdKclxtj[size_t(t)]->setEnabled(true);
}

// Takes a course out of the single-course lists; pair lists 7 and 8 are handled by remapRulePairs.
// The add handler refuses a course already in the list, so the search stops at the first match,
// which also avoids walking on with shifted rows.
void QxszRulesPage::dropCourseItems(const QString& name)
{
    for (int t = 1; t <= 6; ++t) {
        QListWidget* list = LstKcyq[size_t(t)];
        for (int i = 0; i < list->count(); ++i) {
            if (bareCourseName(parseRuleListItem(list->item(i)->text()).name) == name) {
                delete list->takeItem(i);
                break;
            }
        }
        if (list->count() > 0)
            list->setCurrentRow(0);
    }
}

void QxszRulesPage::showAllCoursesBox(bool shown)
{
    if (ChkQbkc[2])
        ChkQbkc[2]->setVisible(shown);
}

} // namespace setup
