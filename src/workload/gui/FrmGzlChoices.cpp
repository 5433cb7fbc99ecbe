// The workload window's choices of teachers, days and periods.
#include "workload/gui/FrmGzlChoices.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/QuickFind.h"
#include "platform/Clock.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "windows/gui/WindowKit.h"
#include "workload/WorkloadExports.h"
#include "workload/WorkloadState.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Module1;

namespace workload {

namespace {

QString choiceText(const char16_t* s)
{
    return QString::fromUtf16(s);
}

QListWidget* multiList(QWidget* parent)
{
    auto* l = new QListWidget(parent);
    l->setSelectionMode(QAbstractItemView::MultiSelection);
    l->setToolTip(choiceText(u"淡黄色框可多选"));
    QPalette p = l->palette();
    p.setColor(QPalette::Base, QColor(255, 255, 192));
    l->setPalette(p);
    return l;
}

QListWidget* singleList(QWidget* parent)
{
    auto* l = new QListWidget(parent);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
}

// A list whose items run down in columns, as many as its width holds.
void columnList(QListWidget* l)
{
    l->setFlow(QListView::TopToBottom);
    l->setWrapping(true);
    l->setResizeMode(QListView::Adjust);
}

std::vector<bool> selection(const QListWidget* l)
{
    std::vector<bool> out(size_t(l->count()), false);
    for (int i = 0; i < l->count(); ++i)
        out[size_t(i)] = l->item(i)->isSelected();
    return out;
}

QDate rangeDate(const QString& text)
{
    try {
        return DateFromText(text);
    } catch (const platform::RuntimeError&) {
        return {};
    }
}

void clearChoices(QListWidget* l)
{
    l->clearSelection();
}

void chooseOnly(QListWidget* l, int row)
{
    l->clearSelection();
    if (row >= 0 && row < l->count()) {
        l->setCurrentRow(row);
        l->item(row)->setSelected(true);
    }
}

// The teacher list's quick find: a text in the half-width letter range is refused, trailing blanks and a
// blank in second place search as "　", the teacher whose code is typed ends the search, and names are
// compared over as many characters as were typed.
constexpr QuickFindRules kWorkloadTeacherFindRules { QuickFindRefusal::LetterRange,
    QuickFindBlanks::TrailingAndSecond, true, true };

QStringList workloadListItems(const QListWidget* l)
{
    QStringList items;
    for (int i = 0; i < l->count(); ++i)
        items << l->item(i)->text();
    return items;
}

void refillWorkloadList(QListWidget* l, const QStringList& items)
{
    l->clear();
    l->addItems(items);
}

} // namespace

GzlChoices::GzlChoices(QWidget* parent, WorkloadState& state)
    : st(state)
{
    // "班会参加统计" (whether the class meetings of these periods count) sits on the day frame's top row.
    ChkBhcjtj = new QCheckBox(choiceText(u"班会参加统计"), parent);
    buildTeachers(parent);
    buildDays(parent);
}

void GzlChoices::changed() const
{
    if (hooks.changed)
        hooks.changed();
}

void GzlChoices::buildTeachers(QWidget* parent)
{
    FraXzjsfs = new QGroupBox(choiceText(u"选择教师"), parent);
    OptXzjsfs[0] = new QRadioButton(choiceText(u"按代码或姓名选择教师"), FraXzjsfs);
    OptXzjsfs[1] = new QRadioButton(choiceText(u"按班级和课程选择教师"), FraXzjsfs);
    OptXzjsfs[0]->setChecked(true);

    FraJs = new QGroupBox(choiceText(u"教师"), FraXzjsfs);
    ChkQbjs = new QCheckBox(choiceText(u"全部"), FraJs);
    ChkQbjs->setChecked(true);
    OptDmjs = new QRadioButton(choiceText(u"代码排序"), FraJs);
    OptXmjs = new QRadioButton(choiceText(u"姓名排序"), FraJs);
    OptDmjs->setChecked(true);
    LstJs = multiList(FraJs);
    LstJs->setEnabled(false);
    auto* findLabel = new QLabel(choiceText(u"快找："), FraJs);
    TxtJskz = new QLineEdit(FraJs);
    TxtJskz->setEnabled(false);
    // "含无工作量的教师" belongs to this list (it is shown and hidden with it): it sits on its top row.
    ChkHwgzljs = new QCheckBox(choiceText(u"含无工作量的教师"), FraJs);
    auto* jsTop = new QHBoxLayout;
    jsTop->addWidget(ChkQbjs);
    jsTop->addWidget(OptDmjs);
    jsTop->addWidget(OptXmjs);
    jsTop->addWidget(ChkHwgzljs);
    auto* jsFind = new QHBoxLayout;
    jsFind->addWidget(findLabel);
    jsFind->addWidget(TxtJskz);
    auto* jsBox = new QVBoxLayout(FraJs);
    jsBox->addLayout(jsTop);
    jsBox->addWidget(LstJs, 1);
    jsBox->addLayout(jsFind);

    FraNjbj = new QGroupBox(choiceText(u"年级和班级"), FraXzjsfs);
    OptQx = new QRadioButton(choiceText(u"全校"), FraNjbj);
    OptNj = new QRadioButton(choiceText(u"年级"), FraNjbj);
    OptBj = new QRadioButton(choiceText(u"班级"), FraNjbj);
    OptQx->setChecked(true);
    LstNj = multiList(FraNjbj);
    LstBj = multiList(FraNjbj);
    LstNj->setEnabled(false);
    LstBj->setEnabled(false);
    auto* nb = new QGridLayout(FraNjbj);
    nb->addWidget(OptQx, 0, 0);
    nb->addWidget(OptNj, 0, 1);
    nb->addWidget(OptBj, 0, 2);
    nb->addWidget(LstNj, 1, 0, 1, 1);
    nb->addWidget(LstBj, 1, 1, 1, 2);
    FraNjbj->setVisible(false);

    FraKc = new QGroupBox(choiceText(u"课程"), FraXzjsfs);
    ChkQbkc = new QCheckBox(choiceText(u"全部"), FraKc);
    ChkQbkc->setChecked(true);
    LstKc = multiList(FraKc);
    LstKc->setEnabled(false);
    auto* kcBox = new QVBoxLayout(FraKc);
    kcBox->addWidget(ChkQbkc);
    kcBox->addWidget(LstKc, 1);
    FraKc->setVisible(false);

    auto* top = new QHBoxLayout;
    top->addWidget(OptXzjsfs[0]);
    top->addWidget(OptXzjsfs[1]);
    auto* lists = new QHBoxLayout;
    lists->addWidget(FraJs, 1);
    lists->addWidget(FraNjbj, 1);
    lists->addWidget(FraKc, 1);
    auto* box = new QVBoxLayout(FraXzjsfs);
    box->addLayout(top);
    box->addLayout(lists, 1);
}

void GzlChoices::buildDays(QWidget* parent)
{
    FraXqjc = new QGroupBox(choiceText(u"选择星期节次"), parent);
    OptXzrqfs[0] = new QRadioButton(choiceText(u"方式一"), FraXqjc);
    OptXzrqfs[0]->setToolTip(choiceText(u"被选星期的被选节次"));
    OptXzrqfs[1] = new QRadioButton(choiceText(u"方式二"), FraXqjc);
    OptXzrqfs[1]->setToolTip(choiceText(u"从星期几第几节到星期几第几节"));
    OptXzrqfs[0]->setChecked(true);

    FraXzxqrq = new QGroupBox(choiceText(u"选择星期或日期"), FraXqjc);
    OptZytj[0] = new QRadioButton(choiceText(u"星期"), FraXzxqrq);
    OptZytj[1] = new QRadioButton(choiceText(u"日期"), FraXzxqrq);
    OptZytj[0]->setChecked(true);
    ChkQz = new QCheckBox(choiceText(u"全周"), FraXzxqrq);
    ChkQz->setChecked(true);
    LstXq = multiList(FraXzxqrq);
    LstXq->setEnabled(false);
    LblKsrq = new QLabel(choiceText(u"开始日期"), FraXzxqrq);
    LblJsrq = new QLabel(choiceText(u"结束日期"), FraXzxqrq);
    LblBxtsTitle = new QLabel(choiceText(u"被选天数"), FraXzxqrq);
    LblBxts = new QLabel(FraXzxqrq);
    DTPicker1 = new QDateEdit(FraXzxqrq);
    DTPicker2 = new QDateEdit(FraXzxqrq);
    for (QDateEdit* d : { DTPicker1, DTPicker2 }) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    }
    for (QWidget* w :
        std::initializer_list<QWidget*> { LblKsrq, LblJsrq, LblBxtsTitle, LblBxts, DTPicker1, DTPicker2 })
        w->setVisible(false);
    auto* xq = new QGridLayout(FraXzxqrq);
    xq->addWidget(OptZytj[0], 0, 0);
    xq->addWidget(OptZytj[1], 0, 1);
    xq->addWidget(ChkQz, 1, 0, 1, 2);
    xq->addWidget(LstXq, 2, 0, 1, 2);
    xq->addWidget(LblKsrq, 3, 0);
    xq->addWidget(DTPicker1, 3, 1);
    xq->addWidget(LblJsrq, 4, 0);
    xq->addWidget(DTPicker2, 4, 1);
    xq->addWidget(LblBxtsTitle, 5, 0);
    xq->addWidget(LblBxts, 5, 1);
    xq->setRowStretch(2, 1);

    FraXzjc = new QGroupBox(choiceText(u"选择节次"), FraXqjc);
    ChkQt = new QCheckBox(choiceText(u"全天"), FraXzjc);
    ChkQt->setChecked(true);
    const char16_t* parts[] = { u"上午", u"下午", u"晚上" };
    for (int i = 0; i < 3; ++i)
        ChkWb[size_t(i)] = new QCheckBox(choiceText(parts[i]), FraXzjc);
    LstJc = multiList(FraXzjc);
    LstJc->setEnabled(false);
    auto* jc = new QGridLayout(FraXzjc);
    jc->addWidget(ChkQt, 0, 0);
    for (int i = 0; i < 3; ++i)
        jc->addWidget(ChkWb[size_t(i)], i + 1, 0);
    jc->addWidget(LstJc, 0, 1, 5, 1);
    jc->setRowStretch(4, 1);

    auto spanFrame = [this](const char16_t* caption, QGroupBox*& frame, QListWidget*& list) {
        frame = new QGroupBox(choiceText(caption), FraXqjc);
        list = singleList(frame);
        auto* l = new QVBoxLayout(frame);
        l->addWidget(list);
        frame->setVisible(false);
    };
    spanFrame(u"开始星期", FraKsxq, LstKsxq);
    spanFrame(u"开始节次", FraKsjc, LstKsjc);
    spanFrame(u"结束星期", FraJsxq, LstJsxq);
    spanFrame(u"结束节次", FraJsjc, LstJsjc);

    auto* top = new QHBoxLayout;
    top->addWidget(OptXzrqfs[0]);
    top->addWidget(OptXzrqfs[1]);
    // "班会参加统计" (whether the class meetings of these periods count) on the frame's top row, not on a
    // line of its own above the workload table.
    top->addWidget(ChkBhcjtj);
    top->addStretch();
    auto* frames = new QHBoxLayout;
    for (QGroupBox* g : { FraXzxqrq, FraXzjc, FraKsxq, FraKsjc, FraJsxq, FraJsjc })
        frames->addWidget(g, 1);
    auto* box = new QVBoxLayout(FraXqjc);
    box->addLayout(top);
    box->addLayout(frames, 1);
}

// ---- The lists -----------------------------------------------------------------------------------------

void GzlChoices::fillLists()
{
    const QSignalBlocker bx(LstXq), bks(LstKsxq), bjs(LstJsxq), bj(LstJc), bkj(LstKsjc), bjj(LstJsjc);
    for (QListWidget* l : { LstXq, LstKsxq, LstJsxq }) {
        l->clear();
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            l->addItem(gDayLabels(0, d));
    }
    for (QListWidget* l : { LstJc, LstKsjc, LstJsjc }) {
        l->clear();
        if (gEarlyStudyFirstPeriod == 1)
            l->addItem(QStringLiteral("早"));
        for (int p = 1; p <= gPeriodsPerDay - gEarlyStudyFirstPeriod; ++p)
            l->addItem(QString::number(p));
    }

    const QSignalBlocker bn(LstNj), bb(LstBj), bk(LstKc), bt(LstJs);
    LstNj->clear();
    QStringList classes;
    for (int g = gFirstGrade; g <= gLastGrade && g >= 1; ++g) {
        if (gClassesPerGrade[g] <= 0)
            continue;
        LstNj->addItem(platform::Code(g, 2) + gGradeNames[g]);
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            if (!gClassNames(g, c).isEmpty())
                classes << platform::Code(g, 2) + platform::Code(c, 2) + gClassNames(g, c);
    }
    classes.sort();
    LstBj->clear();
    LstBj->addItems(classes);

    LstKc->clear();
    for (int k = 0; k < gCourseCount; ++k) {
        QString name = gCourseNames[k];
        if (name.size() < gCourseNameWidth)
            name += QString(gCourseNameWidth - name.size(), platform::kFullBlank);
        LstKc->addItem(platform::Code(k, 3) + name);
    }
    LstJs->clear();
    for (int teacher = 1; teacher <= gTeacherCount; ++teacher)
        LstJs->addItem(platform::Code(teacher, 3) + gTeacherNames(0, teacher));
    columnList(LstKc);
    columnList(LstJs);
}

// ---- The choices as the procedures read them ------------------------------------------------------------

workload::ChoiceControls GzlChoices::choiceControls() const
{
    workload::ChoiceControls c;
    c.byClassAndCourse = OptXzjsfs[1]->isChecked();
    c.allTeachers = ChkQbjs->isChecked();
    for (int i = 0; i < LstJs->count(); ++i)
        c.listedTeachers.push_back(LstJs->item(i)->text().left(3).toInt());
    c.teacherChosen = selection(LstJs);
    c.scope = OptBj->isChecked() ? workload::ChoiceControls::Scope::Classes
        : OptNj->isChecked()     ? workload::ChoiceControls::Scope::Grades
                                 : workload::ChoiceControls::Scope::School;
    for (int i = 0; i < LstNj->count(); ++i)
        c.gradeItems.push_back(LstNj->item(i)->text().left(2).toInt());
    c.gradeChosen = selection(LstNj);
    for (int i = 0; i < LstBj->count(); ++i)
        if (LstBj->item(i)->isSelected())
            c.classCodes << LstBj->item(i)->text().left(4);
    c.allCourses = ChkQbkc->isChecked();
    c.courseChosen = selection(LstKc);
    c.allWeek = ChkQz->isChecked();
    c.dayChosen = selection(LstXq);
    c.allDay = ChkQt->isChecked();
    for (int i = 0; i < 3; ++i)
        c.halfDay[i] = ChkWb[size_t(i)]->isChecked();
    c.periodChosen = selection(LstJc);
    return c;
}

QString GzlChoices::HBxxqjh() const
{
    return workload::ChosenWeekdays(choiceControls());
}

QString GzlChoices::HBxjcjh() const
{
    return workload::ChosenPeriods(choiceControls());
}

QString GzlChoices::HBxnjjh()
{
    return workload::ChosenGrades(choiceControls(), st.mSelectedGradeCount);
}

QString GzlChoices::HBxykjsjh()
{
    const workload::ChoiceControls c = choiceControls();
    if (!c.byClassAndCourse)
        return workload::ChosenTeachers(c);
    // Csbjxkjsjh: the courses, the grades and the teachers of the courses in the classes.
    st.mSelectedCourses = workload::ChosenCourses(c);
    st.mSelectedGrades = HBxnjjh();
    st.mClassCourseTeachers = workload::ClassCourseTeachers(st.mSelectedCourses, st.mSelectedClasses);
    return st.mClassCourseTeachers;
}

workload::CountChoices GzlChoices::countChoices() const
{
    workload::CountChoices c;
    c.countClassMeeting = ChkBhcjtj->isChecked();
    if (OptXzrqfs[1]->isChecked()) {
        c.way = workload::CountChoices::Way::Span;
        c.spanStartDay = gFirstWeekday + LstKsxq->currentRow();
        c.spanStartPeriod = LstKsjc->currentRow() + 1;
        c.spanEndDay = gFirstWeekday + LstJsxq->currentRow();
        c.spanEndPeriod = LstJsjc->currentRow() + 1;
        return c;
    }
    c.periods = HBxjcjh();
    if (OptZytj[1]->isChecked()) {
        c.way = workload::CountChoices::Way::Dates;
        c.rangeStart = rangeDate(gRangeStartDate);
        c.rangeEnd = rangeDate(gRangeEndDate);
    } else {
        c.weekdays = HBxxqjh();
    }
    return c;
}

QString GzlChoices::HGzlbbt() const
{
    QStringList days;
    for (int i = 0; i < LstXq->count(); ++i)
        if (LstXq->item(i)->isSelected())
            days << LstXq->item(i)->text();
    const std::array<bool, 3> halfDays { ChkWb[0]->isChecked(), ChkWb[1]->isChecked(),
        ChkWb[2]->isChecked() };
    QList<int> periods;
    for (int i = 0; i < LstJc->count(); ++i)
        if (LstJc->item(i)->isSelected())
            periods << i + 1;
    return workload::WorkloadTableTitle(gSchoolShortName, days, halfDays, periods);
}

bool GzlChoices::spanChosenInOrder() const
{
    if (!OptXzrqfs[1]->isChecked())
        return true;
    const int sd = LstKsxq->currentRow(), sp = LstKsjc->currentRow(), ed = LstJsxq->currentRow(),
              ep = LstJsjc->currentRow();
    if (sd < 0 || sp < 0 || ed < 0 || ep < 0) {
        ShowInfo(QStringLiteral("开始星期、开始节次和结束星期、结束节次都必须选择！"));
        return false;
    }
    if (ed == sd && ep < sp) {
        ShowInfo(QStringLiteral("结束星期等于开始星期时结束节次不能比开始节次小！"));
        return false;
    }
    if (ed < sd) {
        ShowInfo(QStringLiteral("结束星期不能比开始星期小！"));
        return false;
    }
    return true;
}

bool GzlChoices::includesIdleTeachers() const
{
    return ChkHwgzljs->isChecked();
}

void GzlChoices::showOpeningRange(const QDate& start, const QDate& end)
{
    {
        const QSignalBlocker b1(DTPicker1), b2(DTPicker2);
        DTPicker1->setDate(start);
        DTPicker2->setDate(end);
    }
    gRangeStartDate = DateTextSlashed(start);
    gRangeEndDate = DateTextSlashed(end);
    LblBxts->setText(NumberText(start.daysTo(end) + 1));
    if (gEveningPeriods == 0)
        ChkWb[2]->setVisible(false);
}

// ---- Handlers
// ----------------------------------------------------------------------------------------------

void GzlChoices::connectHandlers()
{
    const windows::Guard guard = windows::Guard::forControl(FraXzjsfs);
    // Guarded handlers do nothing while code fills the controls.
    auto guarded = [](auto f) {
        return [f] {
            if (gUserEventsEnabled)
                f();
        };
    };
    auto reset = [this] { changed(); };

    guard.onClick(ChkQz, guarded([this, reset] {
        clearChoices(LstXq);
        LstXq->setEnabled(!ChkQz->isChecked());
        reset();
    }));
    guard.onClick(LstXq, guarded(reset));
    guard.onClick(ChkQt, guarded([this, reset] {
        if (ChkQt->isChecked()) {
            for (QCheckBox* b : ChkWb) {
                const QSignalBlocker block(b);
                b->setChecked(false);
            }
            clearChoices(LstJc);
        }
        LstJc->setEnabled(!ChkQt->isChecked());
        reset();
    }));
    for (int i = 0; i < 3; ++i)
        guard.onClick(ChkWb[size_t(i)], guarded([this, i, reset] {
            if (ChkWb[size_t(i)]->isChecked()) {
                clearChoices(LstJc);
                LstJc->setEnabled(false);
                gUserEventsEnabled = false;
                ChkQt->setChecked(false);
                gUserEventsEnabled = true;
            } else {
                LstJc->setEnabled(true);
            }
            reset();
        }));
    guard.onClick(LstJc, guarded(reset));
    guard.onClick(ChkQbjs, guarded([this, reset] {
        if (ChkQbjs->isChecked()) {
            TxtJskz->clear();
            clearChoices(LstJs);
        } else {
            TxtJskz->setFocus();
        }
        LstJs->setEnabled(!ChkQbjs->isChecked());
        TxtJskz->setEnabled(!ChkQbjs->isChecked());
        reset();
    }));
    guard.onClick(ChkQbkc, [this, reset] {
        clearChoices(LstKc);
        LstKc->setEnabled(!ChkQbkc->isChecked());
        if (!ChkQbkc->isChecked())
            chooseOnly(LstKc, 1);
        reset();
    });
    guard.onClick(OptQx, [this, reset] {
        clearChoices(LstNj);
        clearChoices(LstBj);
        LstNj->setEnabled(false);
        LstBj->setEnabled(false);
        if (ChkQbkc->isChecked())
            ChkQbjs->setChecked(true);
        reset();
    });
    guard.onClick(OptNj, [this, reset] {
        clearChoices(LstBj);
        LstBj->setEnabled(false);
        LstNj->setEnabled(true);
        chooseOnly(LstNj, 0);
        reset();
    });
    guard.onClick(OptBj, [this, reset] {
        clearChoices(LstNj);
        LstNj->setEnabled(false);
        LstBj->setEnabled(true);
        chooseOnly(LstBj, 0);
        reset();
    });
    for (QListWidget* l : { LstNj, LstBj, LstKc, LstJs })
        guard.onClick(l, reset);
    guard.onClick(ChkBhcjtj, reset);
    guard.onClick(OptXzjsfs[1], [this, reset] {
        ChkHwgzljs->setVisible(false);
        FraNjbj->setVisible(true);
        FraKc->setVisible(true);
        OptQx->setChecked(true);
        ChkQbkc->setChecked(true);
        FraJs->setVisible(false);
        reset();
    });
    guard.onClick(OptXzjsfs[0], [this, reset] {
        ChkHwgzljs->setVisible(true);
        FraNjbj->setVisible(false);
        FraKc->setVisible(false);
        FraJs->setVisible(true);
        ChkQbjs->setChecked(true);
        reset();
    });
    guard.onClick(OptXzrqfs[1], [this] {
        chooseOnly(LstKsxq, 0);
        chooseOnly(LstKsjc, 0);
        chooseOnly(LstJsxq, gDaysPerWeek - 1);
        chooseOnly(LstJsjc, gPeriodsPerDay - 1);
        for (QGroupBox* g : { FraKsxq, FraKsjc, FraJsxq, FraJsjc })
            g->setVisible(true);
        FraXzxqrq->setVisible(false);
        FraXzjc->setVisible(false);
    });
    guard.onClick(OptXzrqfs[0], [this] {
        for (QGroupBox* g : { FraKsxq, FraKsjc, FraJsxq, FraJsjc })
            g->setVisible(false);
        FraXzxqrq->setVisible(true);
        FraXzjc->setVisible(true);
    });
    guard.onClick(OptZytj[1], [this, reset] {
        currentMonthRange();
        reset();
    });
    guard.onClick(OptZytj[0], [this, reset] {
        for (QWidget* w :
            std::initializer_list<QWidget*> { LblKsrq, LblJsrq, DTPicker1, DTPicker2, LblBxtsTitle, LblBxts })
            w->setVisible(false);
        ChkQz->setVisible(true);
        LstXq->setVisible(true);
        reset();
    });
    guard.onChange(DTPicker1, [this, reset] {
        gRangeStartDate = DateTextSlashed(DTPicker1->date());
        showDayCount();
        reset();
    });
    guard.onChange(DTPicker2, [this, reset] {
        DTPicker2_Change();
        reset();
    });
    guard.onClick(OptDmjs, [this] { OptDmjs_Click(); });
    guard.onClick(OptXmjs, [this] { OptXmjs_Click(); });
    guard.onChange(TxtJskz, [this] { TxtJskz_Change(); });
    guard.onClick(ChkHwgzljs, [this] {
        if (hooks.idleTeachersToggled)
            hooks.idleTeachersToggled();
    });
}

void GzlChoices::currentMonthRange()
{
    for (QWidget* w :
        std::initializer_list<QWidget*> { LblKsrq, LblJsrq, DTPicker1, DTPicker2, LblBxtsTitle, LblBxts })
        w->setVisible(true);
    ChkQz->setVisible(false);
    LstXq->setVisible(false);
    const QDate today = platform::today();
    const QDate first(today.year(), today.month(), 1);
    const QDate last(today.year(), today.month(), first.daysInMonth());
    {
        const QSignalBlocker b1(DTPicker1), b2(DTPicker2);
        DTPicker1->setDate(first);
        DTPicker2->setDate(last);
    }
    gRangeStartDate = DateTextSlashed(first);
    gRangeEndDate = DateTextSlashed(last);
    showDayCount();
}

void GzlChoices::showDayCount()
{
    const QDate start = rangeDate(gRangeStartDate), end = rangeDate(gRangeEndDate);
    LblBxts->setText(start.isValid() && end.isValid() ? NumberText(start.daysTo(end) + 1) : QString());
}

void GzlChoices::DTPicker2_Change()
{
    const QDate end = DTPicker2->date();
    const QDate start = rangeDate(gRangeStartDate);
    if (start.isValid() && end < start) {
        ShowError(QStringLiteral("结束日期不可在开始日期之前！"));
        return;
    }
    gRangeEndDate = DateTextSlashed(end);
    showDayCount();
    ShowInfo(QStringLiteral("　　请在“每多一课头增加的分”框和“班主任增加分”框选择或输入合适的值！"));
}

// ---- The teacher list -------------------------------------------------------------------------------------

void GzlChoices::OptDmjs_Click()
{
    const QSignalBlocker block(LstJs);
    refillWorkloadList(LstJs, SortItemsByCode(workloadListItems(LstJs)));
}

void GzlChoices::OptXmjs_Click()
{
    const QSignalBlocker block(LstJs);
    refillWorkloadList(LstJs, SortItemsByName(workloadListItems(LstJs), gTeacherNameWidth));
}

void GzlChoices::TxtJskz_Change()
{
    const QString typed = TxtJskz->text();
    if (QuickFindRefused(typed, kWorkloadTeacherFindRules.refusal)) {
        if (gPromptOnQuickFindError == 1)
            ShowInfo(QStringLiteral("不能输入半角英文字符！请输入教师序号或姓名中的若干个汉字或全角字符！"));
        TxtJskz->clear(); // lists every teacher again
        TxtJskz->setFocus();
        return;
    }
    if (typed.isEmpty()) {
        {
            const QSignalBlocker block(OptDmjs);
            OptDmjs->setChecked(true);
        }
        QStringList all;
        for (int t = 1; t <= gTeacherCount; ++t)
            all << platform::Code(t, 3) + gTeacherNames(0, t);
        const QSignalBlocker block(LstJs);
        refillWorkloadList(LstJs, all);
    } else {
        QStringList found;
        for (const int t : QuickFindTeachers(typed, kWorkloadTeacherFindRules))
            found << platform::Code(t, 3) + gTeacherNames(0, t);
        {
            const QSignalBlocker block(LstJs);
            refillWorkloadList(LstJs, found);
        }
        if (typed.size() < gTeacherNameWidth)
            TxtJskz->setFocus();
        if (found.isEmpty()) {
            TxtJskz->clear(); // nothing found: the whole list again, without a message
            return;
        }
        if (found.size() == 1) {
            LstJs->setCurrentRow(0);
            LstJs->item(0)->setSelected(true);
        }
    }
    changed();
}

} // namespace workload
