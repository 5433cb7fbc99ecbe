// The workload window's choice of teachers, days and periods, and "显示教师任课", which counts the chosen
// teachers and fills the workload table.
#include "workload/gui/FrmGzl.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Clock.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

using namespace Module1;

namespace {

const QString kWindowName = QStringLiteral("工作量及津贴模块");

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

} // namespace

// ---- The choices as the procedures read them -----------------------------------------------------------------

workload::ChoiceControls FrmGzl::choiceControls() const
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

QString FrmGzl::HBxxqjh() const { return workload::ChosenWeekdays(choiceControls()); }

QString FrmGzl::HBxjcjh() const { return workload::ChosenPeriods(choiceControls()); }

QString FrmGzl::HBxnjjh()
{
    return workload::ChosenGrades(choiceControls(), st.mSelectedGradeCount);
}

QString FrmGzl::HBxykjsjh()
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

workload::CountChoices FrmGzl::countChoices() const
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

// ---- "显示教师任课" ----------------------------------------------------------------------------------------

void FrmGzl::Xsjsrk()
{
    ProgressBar1->setValue(0);
    const workload::ChoiceControls c = choiceControls();
    st.mSelectedClasses = workload::ChosenClasses(c);
    if (c.scope != workload::ChoiceControls::Scope::Classes)
        HBxnjjh();
    QString teachers = HBxykjsjh();
    if (teachers.isEmpty()) {
        ShowInfo(QStringLiteral("请在教师框选择一个或若干个教师！"));
        return;
    }
    if (OptXzrqfs[1]->isChecked()) {
        const int sd = LstKsxq->currentRow(), sp = LstKsjc->currentRow(), ed = LstJsxq->currentRow(),
                  ep = LstJsjc->currentRow();
        if (sd < 0 || sp < 0 || ed < 0 || ep < 0) {
            ShowInfo(QStringLiteral("开始星期、开始节次和结束星期、结束节次都必须选择！"));
            return;
        }
        if (ed == sd && ep < sp) {
            ShowInfo(QStringLiteral("结束星期等于开始星期时结束节次不能比开始节次小！"));
            return;
        }
        if (ed < sd) {
            ShowInfo(QStringLiteral("结束星期不能比开始星期小！"));
            return;
        }
    }
    SortPackedCodes(teachers, 3);
    st.mSelectedTeachers = teachers;
    st.mSelectedTeacherCount = int(teachers.size() / 3);
    st.mListedTeacherCount = st.mSelectedTeacherCount;
    st.mAllowanceEntered = !TxtFjt->text().isEmpty() || !TxtYdzjt->text().isEmpty() ? 1 : 0;

    // Count first, so that the table has the columns the counts need.
    const workload::CountChoices choices = countChoices();
    const QStringList codes = PackedItems(teachers, 3);
    for (int i = 0; i < codes.size(); ++i) {
        workload::CountTeacherInto(st, codes[i].toInt(), choices);
        ProgressBar1->setValue((i + 1) * 100 / int(codes.size()));
    }
    MSFGGzl->setVisible(false);
    Gzlbgscsh();
    st.mTeacherRowCount = 0;
    const int h = st.mMaxCourseHeads;
    for (const QString& code : codes) {
        const int t = code.toInt();
        const auto& heads = st.mCourseHeads[size_t(t)];
        if (heads.empty() && !ChkHwgzljs->isChecked())
            continue;
        const int row = ++st.mTeacherRowCount;
        if (row >= MSFGGzl->rows())
            MSFGGzl->setRows(row + 1);
        MSFGGzl->setTextMatrix(row, 0, code);
        MSFGGzl->setTextMatrix(row, 1, gTeacherNames(0, t));
        int classes = 0;
        MSFGGzl->setTextMatrix(row, h + 2, workload::HeadTeacherCell(t, classes));
        if (size_t(t) < st.mHeadTeacherClassCount.size())
            st.mHeadTeacherClassCount[size_t(t)] = classes;
        for (int n = 0; n < int(heads.size()); ++n)
            MSFGGzl->setTextMatrix(row, n + 2, workload::CourseHeadText(heads[size_t(n)]));
    }
    MSFGGzl->setRow(1);
    MSFGGzl->setVisible(true);
    MSFGGzl->setEnabled(true);

    MnuDcgzl->setEnabled(true);
    if (QAction* exportButton = button(Toolbar1, QStringLiteral("导出Excel")))
        for (QAction* a : exportButton->menu()->actions())
            if (a->data().toString() == u"导出工作量表到Excel")
                a->setEnabled(true);
    MnuTjgzlf->setEnabled(true);
    CmdTjgzlf->setEnabled(true);
    LblCytjrs->setText(QString::number(st.mTeacherRowCount));
    LblYrf->clear();
    for (QWidget* w : std::initializer_list<QWidget*> { Label16, LblCytjrs, Label1, CmbZjfxk, Label3, CmbZjfbzr,
             Label11, CmbZh, Label8, CmdFzqtf, Label9, LblRq })
        w->setVisible(true);
}

void FrmGzl::Gbsxtj()
{
    Gzlbgscsh();
    Toolbar2->setVisible(false);
}

// ---- Handlers of the choices -----------------------------------------------------------------------------

void FrmGzl::connectChoiceHandlers()
{
    const windows::Guard guard(this, kWindowName);
    // Guarded handlers do nothing while code fills the controls.
    auto guarded = [](auto f) {
        return [f] {
            if (gUserEventsEnabled)
                f();
        };
    };
    auto reset = [this] { Gbsxtj(); };
    guard.connect(CmdXsjsrk, &QPushButton::clicked, [this] { Xsjsrk(); });
    guard.connect(MnuXsjsrk, &QAction::triggered, [this] { Xsjsrk(); });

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
}

void FrmGzl::currentMonthRange()
{
    for (QWidget* w : std::initializer_list<QWidget*> { LblKsrq, LblJsrq, DTPicker1, DTPicker2, LblBxtsTitle, LblBxts })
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

void FrmGzl::showDayCount()
{
    const QDate start = rangeDate(gRangeStartDate), end = rangeDate(gRangeEndDate);
    LblBxts->setText(start.isValid() && end.isValid() ? NumberText(start.daysTo(end) + 1) : QString());
}

void FrmGzl::DTPicker2_Change()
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
