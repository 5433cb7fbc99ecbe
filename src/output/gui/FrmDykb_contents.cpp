// Page ①内容 of the print-and-export window: the item and timetable-kind lists, the count of tables, the
// record filters and date range, the weekdays and periods, and the selection of grades and classes, courses,
// teachers and rooms; the rules that show or hide these controls.
#include "output/gui/FrmDykb_contents.h"

#include "changes/CalendarWindowLink.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/QuickFind.h"
#include "output/gui/FrmDykb.h"
#include "output/gui/FrmDykb_kit.h"
#include "output/layout/PageGeometry.h"
#include "output/layout/Titles.h"
#include "output/state/ChangedTimetables.h"
#include "output/state/DateRange.h"
#include "output/state/PrintFormatCheck.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/PrintOptions.h"
#include "output/state/PrintWindowLink.h"
#include "output/state/SelectionPage.h"
#include "output/state/SelectionSets.h"
#include "output/view/TimetableViews.h"
#include "output/view/ViewRegistry.h"
#include "platform/Clock.h"
#include "platform/VbString.h"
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
#include <QStandardItemModel>
#include <QToolBar>
#include <QVBoxLayout>
#include <QVariant>
#include <algorithm>
#include <cmath>

using namespace Module1;
using namespace dykbkit;
using Item = output::PrintItem;
using Kind = output::TimetableKind;

DykbContentsPage::DykbContentsPage(FrmDykb& frame)
    : w(frame)
{
}

void DykbContentsPage::Yktjxsycyxjz()
{
    if (gInterfaceLevel != 1 || w.item() != Item::Timetables) {
        FraYktj->hide();
        return;
    }
    FraYktj->setVisible(w.kind() >= Kind::SubjectOverview);
    FraYktj->setEnabled(w.kind() == Kind::TeacherOverview);
}

void DykbContentsPage::fillSelectionLists()
{
    // 30. Grades with classes; the highest, and the last grade of the lower stage.
    LstNj->clear();
    w.facts.highestGrade = 0;
    w.facts.lowerStageLastGrade = 0;
    const int primary = gSchoolSystemYears.inBounds({ 0 }) ? gSchoolSystemYears(0) : 0;
    const int junior = gSchoolSystemYears.inBounds({ 1 }) ? gSchoolSystemYears(1) : 0;
    for (int g = gFirstGrade; g <= gLastGrade; ++g) {
        if (!gClassesPerGrade.inBounds({ g }) || gClassesPerGrade(g) <= 0)
            continue;
        LstNj->addItem(NumberZeroPadded(2, g) + gGradeNames(g));
        w.facts.highestGrade = g;
        const int t = gSchoolType;
        if (((t >= 2 && t <= 6) || t == 12 || t == 13) && g > primary && g <= primary + junior)
            w.facts.lowerStageLastGrade = g;
        if (t >= 8 && t <= 10 && g <= primary)
            w.facts.lowerStageLastGrade = g;
    }
    // 31. Classes, sorted.
    QStringList classes;
    for (int g = gFirstGrade; g <= gLastGrade; ++g) {
        if (!gClassesPerGrade.inBounds({ g }) || gClassesPerGrade(g) <= 0)
            continue;
        for (int c = 1; c <= gClassesPerGrade(g); ++c) {
            const QString name = gClassNames.inBounds({ g, c }) ? gClassNames(g, c) : QString();
            if (!name.isEmpty())
                classes << NumberZeroPadded(2, g) + NumberZeroPadded(2, c) + name;
        }
    }
    classes.sort();
    LstBj->clear();
    LstBj->addItems(classes);
    // 32. Scope options by school type.
    const int t = gSchoolType;
    if (t == 2 || t == 5 || t == 13) {
        OptFw2->setEnabled(true);
        OptFw3->setEnabled(true);
    } else if (t == 8 || t == 9) {
        OptFw2->setEnabled(true);
        OptFw3->setEnabled(true);
        OptFw2->setText(QStringLiteral("小学"));
        OptFw3->setText(QStringLiteral("中学"));
    } else {
        OptFw2->hide();
        OptFw3->hide();
    }
    // 33. Courses (空课 first), teachers, rooms.
    LstKc->clear();
    for (int c = 0; c <= gCourseCount - 1; ++c) {
        QString name = gCourseNames.inBounds({ c }) ? gCourseNames(c) : QString();
        while (name.size() < gCourseNameWidth)
            name += QStringLiteral("　");
        LstKc->addItem(NumberZeroPadded(3, c) + name);
    }
    LstJs->clear();
    for (int i = 1; i <= gTeacherCount; ++i)
        LstJs->addItem(NumberZeroPadded(3, i) + gTeacherNames(0, i));
    if (gRoomCount > 0) {
        LstJshi->clear();
        for (int r = 1; r <= gRoomCount; ++r)
            LstJshi->addItem(NumberZeroPadded(3, r) + gRoomNames(r));
    }
}

void DykbContentsPage::Ksjsrq()
{
    const output::RangeRule rule = output::rangeRule(gOperationMode, w.item());
    DykbAttachmentsPage& a = w.attachments();
    if (rule == output::RangeRule::TermCalendar)
        gCalendarDayOffset = a.dtPickerQyrq()->date().dayOfWeek() % 7; // Sunday 0 .. Saturday 6
    else if (rule != output::RangeRule::YearCalendar)
        a.optQyrq()[1]->setChecked(true); // the timetable starts today
    const std::optional<output::DateRange> range
        = output::proposedRange(rule, platform::today(), gTermStartDate, gDaysPerWeek);
    if (!range)
        return;
    gRangeStartDate = DateTextSlashed(range->start);
    gRangeEndDate = DateTextSlashed(range->end);
    // The pickers' own handling leaves the range set here in place.
    const bool was = gUserEventsEnabled;
    gUserEventsEnabled = false;
    DTPicker1->setDate(range->start);
    DTPicker2->setDate(range->end);
    gUserEventsEnabled = was;
    LblBxts->setText(NumberText(range->days()));
}

void DykbContentsPage::Ckyc()
{
    DykbAttachmentsPage& a = w.attachments();
    DykbFormatPage& f = w.format();
    for (QWidget* c : std::initializer_list<QWidget*> { FraKb, FraJs, FraJshi, FraQx, f.fraPlfs(), FraXq,
             a.chkBnfjs(), a.chkBnfjshi(), a.chkBnfbj(), a.chkBnfkc(), a.chkFzxsj(), f.fraKcm(), f.fraBjm(),
             f.fraJshim(), f.fraXqm(), a.lblZjkk(), a.cmbZjkkjs() })
        c->hide();
    a.chkBwfjs()->setVisible(w.itemIn({ Item::Timetables, Item::TeacherAssignments }));
    f.fraJsm()->setVisible(w.itemIn(
        { Item::Timetables, Item::TeacherAssignments, Item::TeachersBySubject, Item::TeachersByGrade }));
}

void DykbContentsPage::Bxxq(const QString&)
{
    output::Bxxq(w.options(), w.view());
}

void DykbContentsPage::Bxjc()
{
    output::collectPeriods(w.options(), w.view());
}

bool DykbContentsPage::teachersByClassAndCourse() const
{
    return (w.timetablesOf({ Kind::Teacher, Kind::TeacherOverview })
               || w.itemIn({ Item::TeacherAssignments, Item::TeacherNames }))
        && OptXzjsfs[1]->isChecked();
}

bool DykbContentsPage::datesBefore2021() const
{
    const QString limit = QStringLiteral("2021/01/01");
    return DateTextSlashed(DTPicker1->date()) < limit && DateTextSlashed(DTPicker2->date()) < limit;
}

void DykbContentsPage::Njbjxsyc()
{
    FraNjbj->setVisible(w.timetablesOf({ Kind::Class, Kind::SubjectOverview, Kind::SchoolOverview })
        || teachersByClassAndCourse()
        || w.itemIn({ Item::LessonChanges, Item::Substitutions, Item::HeadTeachers, Item::ClassCourses,
            Item::TeachersBySubject, Item::TeachersByGrade }));
}

void DykbContentsPage::Kcxsyc()
{
    FraKc->setVisible((w.timetablesOf({ Kind::Class }) && w.attachments().chkBwzfbfjs()->isChecked())
        || teachersByClassAndCourse() || w.timetablesOf({ Kind::SubjectOverview })
        || (w.itemIn({ Item::LessonChanges, Item::Substitutions })
            && (OptXzjlfs[3]->isChecked() || OptXzjlfs[6]->isChecked()))
        || w.itemIn({ Item::TeachersBySubject, Item::TeachersByGrade }));
}

void DykbContentsPage::Cgzyx()
{
    if (gSchoolType == 2 || gSchoolType == 4 || gSchoolType == 5)
        OptFw2->setEnabled(true);
    if (gSchoolType == 2 || gSchoolType == 3 || gSchoolType == 5 || gSchoolType == 6)
        OptFw3->setEnabled(true);
}

void DykbContentsPage::Bxsxsyc()
{
    const bool labels = (w.item() == Item::Timetables && w.kind() != Kind::Blank)
        || w.itemIn({ Item::HeadTeachers, Item::ClassCourses, Item::TeacherAssignments, Item::RoomUsage,
            Item::TeachersBySubject, Item::TeachersByGrade, Item::TeacherNames });
    LblBxkbzs[0]->setVisible(labels);
    LblBxkbzs[1]->setVisible(labels);
    ChkHwkkb->setVisible((w.item() == Item::Timetables && w.kind() <= Kind::SchoolOverview)
        || w.itemIn({ Item::TeacherAssignments, Item::RoomUsage }));
    if (!labels)
        return;
    const QString prefix = w.item() != Item::Timetables || ChkHwkkb->isChecked()
        ? QStringLiteral("被选的")
        : QStringLiteral("被选的有课");
    QString noun;
    if (w.weekTimetables())
        noun = QStringLiteral("课表数");
    else if (w.timetablesOf({ Kind::SubjectOverview }) || w.item() == Item::TeachersBySubject)
        noun = QStringLiteral("课程数");
    else if (w.timetablesOf({ Kind::TeacherOverview }) || w.item() == Item::TeacherAssignments)
        noun = QStringLiteral("教师数");
    else if (w.timetablesOf({ Kind::RoomOverview }) || w.item() == Item::RoomUsage)
        noun = QStringLiteral("教室数");
    else if (w.timetablesOf({ Kind::SchoolOverview }) || w.itemIn({ Item::HeadTeachers, Item::ClassCourses }))
        noun = QStringLiteral("班级数");
    if (!noun.isEmpty())
        LblBxkbzs[0]->setText(prefix + noun);
}

void DykbContentsPage::Wbxs()
{
    ChkQt->setEnabled(true);
    if (gMorningPeriods > 0 && gAfternoonAsMorning != 1 && gEveningAsMorning != 1)
        ChkWb[0]->show();
    if (gAfternoonPeriods > 0 || gAfternoonAsMorning == 1)
        ChkWb[1]->show();
    if (gEveningPeriods > 0 || gEveningAsMorning == 1)
        ChkWb[2]->show();
    LstJc->setEnabled(
        !ChkQt->isChecked() && !ChkWb[0]->isChecked() && !ChkWb[1]->isChecked() && !ChkWb[2]->isChecked());
}

void DykbContentsPage::build(QWidget* page)
{
    QHBoxLayout* cols = pageColumns(page);

    FraXiangmu = frame(page, "FraXiangmu", u"项目种类");
    // Both lists come from the table registrations: each entry keeps the number of its item or kind.
    CmbXiangmu = combo(FraXiangmu, "CmbXiangmu");
    for (const output::ViewRegistration& r : output::listedItems())
        CmbXiangmu->addItem(QString::fromUtf16(r.caption), static_cast<int>(r.item));
    CmbXiangmu->setMaxVisibleItems(CmbXiangmu->count() + 1); // the notices may come after the listed items
    CmbXiangmu->setToolTip(u16(u"选择要打印或导出的项目"));
    vbox(FraXiangmu)->addWidget(CmbXiangmu);
    FraKb = frame(page, "FraKb", u"课表种类");
    CmbKbzl = combo(FraKb, "CmbKbzl");
    for (const output::ViewRegistration& r : output::listedKinds())
        CmbKbzl->addItem(QString::fromUtf16(r.caption), r.kind);
    CmbKbzl->setMaxVisibleItems(CmbKbzl->count());
    CmbKbzl->setToolTip(u16(u"选择课表的种类"));
    vbox(FraKb)->addWidget(CmbKbzl);
    FraKkbzs = frame(page, "FraKkbzs", u"张数");
    CmbKkbzs = combo(FraKkbzs, "CmbKkbzs", numbers(1, 30));
    vbox(FraKkbzs)->addWidget(CmbKkbzs);
    FraKkbzs->hide();
    FraQx = frame(page, "FraQx", u"期限");
    OptCq = opt(FraQx, "OptCq", u"长期");
    OptCq->setToolTip(u16(u"长期课表"));
    FraQx->setToolTip(u16(u"长期课表还是临时课表"));
    Optls = opt(FraQx, "Optls", u"临时");
    Optls->setToolTip(u16(u"临时课表"));
    OptCq->setChecked(true);
    {
        auto* h = new QHBoxLayout(FraQx);
        h->setContentsMargins(3, 1, 3, 1);
        h->addWidget(OptCq);
        h->addWidget(Optls);
    }
    FraXzjsfs = frame(page, "FraXzjsfs", u"选教师方式");
    OptXzjsfs[0] = opt(FraXzjsfs, "OptXzjsfs(0)", u"按代码或姓名选教师");
    OptXzjsfs[1] = opt(FraXzjsfs, "OptXzjsfs(1)", u"按班级和课程选教师");
    OptXzjsfs[1]->setChecked(true);
    {
        QVBoxLayout* v = vbox(FraXzjsfs);
        v->addWidget(OptXzjsfs[0]);
        v->addWidget(OptXzjsfs[1]);
    }
    FraXzjsfs->hide();
    FraYktj = frame(page, "FraYktj", u"教师总表有课统计");
    ChkGtykjstj = chk(FraYktj, "ChkGtykjstj", u"各天有课节数统计");
    ChkGjyktstj = chk(FraYktj, "ChkGjyktstj", u"各节有课天数统计");
    {
        QVBoxLayout* v = vbox(FraYktj);
        v->addWidget(ChkGtykjstj);
        v->addWidget(ChkGjyktstj);
    }
    FraYktj->hide();
    FraYktj->setEnabled(false);
    LblBxkbzs[0] = label(page, "LblBxkbzs(0)", u"被选的课表数");
    LblBxkbzs[1] = label(page, "LblBxkbzs(1)", u"");
    ChkHwkkb = chk(page, "ChkHwkkb", u"含无课的课表");
    ChkHwkkb->setChecked(true);
    FraKszc = frame(page, "FraKszc", u"考试周次");
    CmbKszc = combo(FraKszc, "CmbKszc", numbers(1, 30));
    vbox(FraKszc)->addWidget(CmbKszc);
    QWidget* count = row(page, { LblBxkbzs[0], LblBxkbzs[1] });
    count->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred); // the count does not widen its column
    column(cols, { FraXiangmu, FraKb, count });
    column(cols, { FraQx, FraXzjsfs, ChkHwkkb });
    column(cols, { FraYktj, FraKkbzs, FraKszc });

    // The record filters of the change and substitution lists.
    FraXzjlfs = frame(page, "FraXzjlfs", u"查询方式");
    {
        const char16_t* captions[]
            = { u"按班级", u"安排日期在筛选日期范围内", u"开始结束日期都在筛选日期范围内", u"按原课程",
                  u"按原教师", u"按原教室", u"按新课程", u"按新教师", u"按新教室" };
        QGridLayout* g = grid(FraXzjlfs);
        for (int i = 0; i < 9; ++i) {
            const QByteArray name = QByteArray("OptXzjlfs(") + QByteArray::number(i) + ")";
            OptXzjlfs[static_cast<std::size_t>(i)] = opt(FraXzjlfs, name.constData(), captions[i]);
            g->addWidget(
                OptXzjlfs[static_cast<std::size_t>(i)], i < 3 ? i : (i - 3) % 3, i < 3 ? 0 : 1 + (i - 3) / 3);
        }
        OptXzjlfs[0]->setChecked(true);
    }
    FraXzjlfs->hide();
    FraBtqxjl = frame(page, "FraBtqxjl", u"不同期限的临时调课记录");
    {
        QVBoxLayout* v = vbox(FraBtqxjl);
        const char16_t* captions[]
            = { u"今天已过期的临时调课记录", u"今天正在期的临时调课记录", u"今天未到期的临时调课记录" };
        for (int i = 0; i < 3; ++i) {
            const QByteArray name = QByteArray("ChkBtqxjl(") + QByteArray::number(i) + ")";
            ChkBtqxjl[static_cast<std::size_t>(i)] = chk(FraBtqxjl, name.constData(), captions[i]);
            ChkBtqxjl[static_cast<std::size_t>(i)]->setChecked(true);
            v->addWidget(ChkBtqxjl[static_cast<std::size_t>(i)]);
        }
    }
    FraBtqxjl->hide();
    CmdScgqjl = new QPushButton(u16(u"删除今天已过期的临时调课记录"), page);
    CmdScgqjl->setObjectName(QStringLiteral("CmdScgqjl"));
    CmdScgqjl->hide();
    FraRqfw = frame(page, "FraRqfw", u"日期范围");
    DTPicker1 = datePicker(FraRqfw, "DTPicker1");
    DTPicker2 = datePicker(FraRqfw, "DTPicker2");
    LblBxts = label(FraRqfw, "LblBxts", u"被选天数");
    {
        QGridLayout* g = grid(FraRqfw);
        g->addWidget(label(FraRqfw, "LblKsrq", u"从"), 0, 0);
        g->addWidget(DTPicker1, 0, 1);
        g->addWidget(label(FraRqfw, "LblJsrq", u"到"), 1, 0);
        g->addWidget(DTPicker2, 1, 1);
        g->addWidget(LblBxts, 2, 0, 1, 2);
    }
    FraRqfw->hide();

    // Weekdays and periods.
    FraXq = frame(page, "FraXq", u"星期");
    FraXq->setToolTip(u16(u"全周课表还是某几天课表"));
    ChkQz = chk(FraXq, "ChkQz", u"全周");
    ChkQz->setChecked(true);
    LstXq = multiList(FraXq, "LstXq");
    LstXq->setEnabled(false);
    LstXq->setFixedWidth(QFontMetrics(w.font()).horizontalAdvance(u16(u"一一")) + 28);
    {
        QVBoxLayout* v = vbox(FraXq);
        v->addWidget(ChkQz);
        v->addWidget(LstXq, 1);
    }
    FraJc = frame(page, "FraJc", u"节次");
    FraJc->setToolTip(u16(u"全天课表还是部分节次课表"));
    ChkQt = chk(FraJc, "ChkQt", u"全天");
    ChkQt->setChecked(true);
    ChkWb[0] = chk(FraJc, "ChkWb(0)", u"上午");
    ChkWb[1] = chk(FraJc, "ChkWb(1)", u"下午");
    ChkWb[2] = chk(FraJc, "ChkWb(2)", u"晚上");
    LstJc = multiList(FraJc, "LstJc", true);
    LstJc->setEnabled(false);
    LstJc->setFixedWidth(QFontMetrics(w.font()).horizontalAdvance(u16(u"上午下午晚上")) + 12);
    for (QCheckBox* b : ChkWb)
        b->hide();
    {
        QGridLayout* g = grid(FraJc);
        g->addWidget(ChkQt, 0, 0);
        g->addWidget(ChkWb[0], 0, 1);
        g->addWidget(ChkWb[1], 1, 0);
        g->addWidget(ChkWb[2], 1, 1);
        g->addWidget(LstJc, 2, 0, 1, 2);
        g->setRowStretch(2, 1);
    }
    column(cols, { FraXzjlfs });
    column(cols, { FraBtqxjl, CmdScgqjl });
    column(cols, { FraRqfw });
    cols->addWidget(FraXq);
    cols->addWidget(FraJc);

    // Grades and classes, courses, teachers, rooms.
    FraNjbj = frame(page, "FraNjbj", u"年级和班级");
    OptQx = opt(FraNjbj, "OptQx", u"全校");
    OptFw2 = opt(FraNjbj, "OptFw2", u"初中");
    OptFw3 = opt(FraNjbj, "OptFw3", u"高中");
    OptNj = opt(FraNjbj, "OptNj", u"年级");
    OptBj = opt(FraNjbj, "OptBj", u"班级");
    OptQx->setChecked(true);
    LstNj = multiList(FraNjbj, "LstNj");
    LstBj = multiList(FraNjbj, "LstBj", true);
    Chkddkbj = chk(FraNjbj, "Chkddkbj", u"长期调课的班级");
    Chkddkbj->setToolTip(u16(u"自动选择本次长期调课的班级"));
    {
        QGridLayout* g = grid(FraNjbj);
        g->addWidget(row(FraNjbj, { OptQx, OptFw2, OptFw3, OptNj, OptBj }), 0, 0, 1, 2);
        g->addWidget(Chkddkbj, 2, 0, 1, 2);
        g->addWidget(LstNj, 1, 0);
        g->addWidget(LstBj, 1, 1);
        g->setColumnStretch(1, 1);
        g->setRowStretch(1, 1);
        LstNj->setFixedWidth(QFontMetrics(w.font()).horizontalAdvance(u16(u"00高一年级")) + 28);
    }
    FraKc = frame(page, "FraKc", u"课程");
    ChkQbkc = chk(FraKc, "ChkQbkc", u"全部");
    ChkQbkc->setChecked(true);
    OptDmkc = opt(FraKc, "OptDmkc", u"代码排序");
    OptMckc = opt(FraKc, "OptMckc", u"名称排序");
    OptDmkc->setChecked(true);
    TxtKckz = txt(FraKc, "TxtKckz", 4);
    TxtKckz->setMaxLength(6);
    TxtKckz->setToolTip(u16(u"输入课程代码或名称，快速找到课程"));
    LstKc = multiList(FraKc, "LstKc", true);
    LstKc->setEnabled(false);
    {
        QVBoxLayout* v = vbox(FraKc);
        v->addWidget(row(FraKc, { ChkQbkc, OptDmkc, OptMckc }));
        v->addWidget(row(FraKc, { label(FraKc, "LblKckz", u"快找："), TxtKckz }));
        v->addWidget(LstKc, 1);
    }
    FraKc->hide();
    FraJs = frame(page, "FraJs", u"教师");
    ChkQbjs = chk(FraJs, "ChkQbjs", u"全部");
    ChkQbjs->setChecked(true);
    ChkBzr = chk(FraJs, "ChkBzr", u"全　部班主任");
    ChkBzr->hide();
    OptDmjs = opt(FraJs, "OptDmjs", u"代码排序");
    OptXmjs = opt(FraJs, "OptXmjs", u"姓名排序");
    OptDmjs->setChecked(true);
    TxtJskz = txt(FraJs, "TxtJskz", 4);
    TxtJskz->setMaxLength(6);
    TxtJskz->setToolTip(u16(u"输入教师代码或姓名，快速找到教师"));
    TxtJskz->setEnabled(false);
    LstJs = multiList(FraJs, "LstJs", true);
    LstJs->setEnabled(false);
    Chkddkjs = chk(FraJs, "Chkddkjs", u"长期调课教师");
    Chkddkjs->setToolTip(u16(u"自动选择本次长期调课的教师"));
    CmdYdjsk = new QPushButton(u16(u"移到教师框"), FraJs);
    CmdYdjsk->setObjectName(QStringLiteral("CmdYdjsk"));
    CmdYdjsk->setToolTip(u16(u"便于增减被选教师"));
    CmdYdjsk->hide();
    {
        QVBoxLayout* v = vbox(FraJs);
        v->addWidget(row(FraJs, { ChkQbjs, ChkBzr, Chkddkjs, CmdYdjsk }));
        v->addWidget(row(FraJs, { OptDmjs, OptXmjs, label(FraJs, "LblJskz", u"快找"), TxtJskz }));
        v->addWidget(LstJs, 1);
    }
    FraJs->hide();
    FraJshi = frame(page, "FraJshi", u"专用教室");
    ChkQbjshi = chk(FraJshi, "ChkQbjshi", u"全部");
    ChkQbjshi->setChecked(true);
    LstJshi = multiList(FraJshi, "LstJshi", true);
    LstJshi->setEnabled(false);
    Chkddkjshi = chk(FraJshi, "Chkddkjshi", u"长期调课的教室");
    Chkddkjshi->setToolTip(u16(u"自动选择本次长期调课的教室"));
    {
        QVBoxLayout* v = vbox(FraJshi);
        v->addWidget(row(FraJshi, { ChkQbjshi, Chkddkjshi }));
        v->addWidget(LstJshi, 1);
    }
    FraJshi->hide();
    cols->addWidget(FraNjbj, 3);
    cols->addWidget(FraKc, 2);
    cols->addWidget(FraJs, 3);
    cols->addWidget(FraJshi, 2);
    // With every list frame hidden (the calendars) the free room stays empty at the right.
    cols->addStretch();
}

void DykbContentsPage::arrangeForOutputMethod()
{
    if (gOutputToExcel == 1 || gInterfaceLevel != 1)
        return;
    ChkWb[2]->setVisible(gEveningPeriods >= 1);
    if (!ChkQt->isChecked() && !ChkWb[0]->isChecked() && !ChkWb[1]->isChecked() && !ChkWb[2]->isChecked())
        LstJc->setEnabled(true);
}

// ---- Handlers of the selection ----------------------------------------------------------------------------

namespace {

void deselectAll(QListWidget* list, int count)
{
    for (int i = 0; i < std::min(count, list->count()); ++i)
        list->item(i)->setSelected(false);
}

int selectedAmong(const QListWidget* list, int count)
{
    int n = 0;
    for (int i = 0; i < std::min(count, list->count()); ++i)
        n += list->item(i)->isSelected() ? 1 : 0;
    return n;
}

QStringList itemsOf(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace

void DykbContentsPage::connectHandlers()
{
    const windows::Guard& g = *w.mGuard;
    g.onClick(LstXq, [this] { LstXq_Click(); });
    g.onClick(ChkQz, [this] { ChkQz_Click(); });
    g.onClick(ChkQt, [this] { ChkQt_Click(); });
    for (int i = 0; i < 3; ++i)
        g.onClick(ChkWb[static_cast<std::size_t>(i)], [this, i] { ChkWb_Click(i); });
    g.onClick(LstJc, [this] { LstJc_Click(); });
    g.onClick(OptCq, [this] { OptCq_Click(); });
    g.onClick(Optls, [this] { Optls_Click(); });
    g.onClick(LstJs, [this] { LstJs_Click(); });
    g.onClick(LstKc, [this] { LstKc_Click(); });
    g.onClick(LstJshi, [this] { LstJshi_Click(); });
    g.onClick(ChkQbjs, [this] { ChkQbjs_Click(); });
    g.onClick(ChkQbkc, [this] { ChkQbkc_Click(); });
    g.onClick(ChkQbjshi, [this] { ChkQbjshi_Click(); });
    g.onChange(TxtJskz, [this] { TxtJskz_Change(); });
    g.onChange(TxtKckz, [this] { TxtKckz_Change(); });
    g.onClick(OptDmjs, [this] { sortTeachers(false); });
    g.onClick(OptXmjs, [this] { sortTeachers(true); });
    g.onClick(OptDmkc, [this] { sortCourses(false); });
    g.onClick(OptMckc, [this] { sortCourses(true); });
    for (int i = 0; i < 2; ++i)
        g.onClick(OptXzjsfs[static_cast<std::size_t>(i)], [this, i] { OptXzjsfs_Click(i); });
    g.onClick(ChkBzr, [this] { ChkBzr_Click(); });
    g.connect(CmdYdjsk, &QPushButton::clicked, [this] { CmdYdjsk_Click(); });
    g.onClick(ChkGtykjstj, [this] { ChkGtykjstj_Click(); });
    g.onClick(ChkGjyktstj, [this] { ChkGjyktstj_Click(); });
    g.onClick(ChkHwkkb, [this] { ChkHwkkb_Click(); });
    g.onClick(Chkddkbj, [this] { Chkddkbj_Click(); });
    g.onClick(Chkddkjs, [this] { Chkddkjs_Click(); });
    g.onClick(Chkddkjshi, [this] { Chkddkjshi_Click(); });
    g.onClick(OptQx, [this] { OptQx_Click(); });
    g.onClick(OptFw2, [this] { OptFw_Click(); });
    g.onClick(OptFw3, [this] { OptFw_Click(); });
    g.onClick(OptNj, [this] { OptNj_Click(); });
    g.onClick(LstNj, [this] { LstNj_Click(); });
    g.onClick(OptBj, [this] { OptBj_Click(); });
    g.onClick(LstBj, [this] { LstBj_Click(); });
}

void DykbContentsPage::refreshTitle()
{
    output::Xsbtnr(w.options(), w.view(), w.surface());
}

void DykbContentsPage::refreshCount()
{
    LblBxkbzs[1]->setText(NumberText(output::HBxkbzs(w.options(), w.view())));
}

void DykbContentsPage::LstXq_Click()
{
    refreshTitle();
    w.Dydcjz();
    Bxxq();
}

void DykbContentsPage::ChkQz_Click()
{
    if (ChkQz->isChecked()) {
        deselectAll(LstXq, LstXq->count());
        LstXq->setEnabled(false);
    } else {
        LstXq->setEnabled(true);
        if (LstXq->count() > 0)
            LstXq->item(0)->setSelected(true);
    }
    refreshTitle();
    w.Dydcjz();
    Bxxq();
}

void DykbContentsPage::ChkQt_Click()
{
    if (ChkQt->isChecked()) {
        for (QCheckBox* b : ChkWb)
            b->setChecked(false);
    } else {
        // The title is recomposed without the half-days before the periods are collected again.
        output::PrintViewState& v = w.view();
        v.mMorningCount = v.mAfternoonCount = v.mEveningCount = 0;
        v.mMorningFirst = v.mAfternoonFirst = v.mEveningFirst = 0;
    }
    Qtwb();
    refreshTitle();
    w.Dydcjz();
    Bxjc();
}

void DykbContentsPage::ChkWb_Click(int index)
{
    if (ChkWb[static_cast<std::size_t>(index)]->isChecked())
        ChkQt->setChecked(false);
    Qtwb();
    refreshTitle();
    w.Dydcjz();
    Bxjc();
}

void DykbContentsPage::LstJc_Click()
{
    const int selected = selectedAmong(LstJc, gPeriodsPerDay);
    w.view().mSelectedPeriodCount = selected;
    if (selected >= 1) {
        // Every period chosen one by one is the whole day.
        if (selected == gPeriodsPerDay) {
            deselectAll(LstJc, gPeriodsPerDay);
            ChkQt->setChecked(true);
        }
        refreshTitle();
        w.Dydcjz();
    }
    Bxjc();
}

void DykbContentsPage::Qtwb()
{
    Wbxs();
    deselectAll(LstJc, LstJc->count());
    refreshTitle();
    w.Dydcjz();
}

void DykbContentsPage::captionChangedBoxes(bool temporary)
{
    struct Caption {
        QCheckBox* box;
        const char16_t* longTerm;
        const char16_t* longTermTip;
        const char16_t* temporary;
        const char16_t* temporaryTip;
    };
    const Caption captions[] = {
        { Chkddkbj, u"长期调课的班级", u"自动选择本次长期调课的班级", u"临时调代课班级",
            u"自动选择临时调课、代课的班级" },
        { Chkddkjs, u"长期调课的教师", u"自动选择本次长期调课的教师", u"临时调代课的教师",
            u"自动选择临时调课、代课的教师" },
        { Chkddkjshi, u"长期调课的教室", u"自动选择本次长期调课的教室", u"临时调代课的教室",
            u"自动选择临时调课、代课的教室" },
    };
    for (const Caption& c : captions) {
        c.box->setText(QString::fromUtf16(temporary ? c.temporary : c.longTerm));
        c.box->setToolTip(QString::fromUtf16(temporary ? c.temporaryTip : c.longTermTip));
        c.box->setChecked(false);
    }
}

void DykbContentsPage::OptCq_Click()
{
    gTimetableLayer = 1;
    refreshTitle();
    w.Dydcjz();
    captionChangedBoxes(false);
}

void DykbContentsPage::Optls_Click()
{
    gTimetableLayer = 2;
    changes::ShowCalendarWindow();
    refreshTitle();
    w.Dydcjz();
    captionChangedBoxes(true);
}

void DykbContentsPage::LstJs_Click()
{
    w.toolbarButton(2)->setEnabled(false);
    refreshCount();
}

void DykbContentsPage::LstKc_Click()
{
    refreshTitle();
    w.Dydcjz();
    refreshCount();
}

void DykbContentsPage::LstJshi_Click()
{
    if (!ChkQbjshi->isChecked())
        w.view().mSelectedRoomCount = selectedAmong(LstJshi, gRoomCount);
    refreshTitle();
    w.Dydcjz();
    refreshCount();
}

void DykbContentsPage::ChkQbjs_Click()
{
    if (!gUserEventsEnabled)
        return;
    if (ChkQbjs->isChecked()) {
        deselectAll(LstJs, LstJs->count());
        if (!TxtJskz->text().isEmpty())
            TxtJskz->clear(); // its change brings every teacher back
        TxtJskz->setEnabled(false);
        LstJs->setEnabled(false);
        Chkddkjs->setChecked(false);
        ChkBzr->setChecked(false);
        w.toolbarButton(gOutputToExcel == 1 ? 3 : 1)->setEnabled(true);
    } else {
        LstJs->setEnabled(true);
        TxtJskz->setEnabled(true);
        TxtJskz->setFocus();
    }
    refreshTitle();
    w.Dydcjz();
    refreshCount();
}

void DykbContentsPage::ChkQbkc_Click()
{
    output::PrintViewState& v = w.view();
    if (ChkQbkc->isChecked()) {
        v.mAllCoursesCount = gCourseCount;
        if (!TxtKckz->text().isEmpty())
            TxtKckz->clear();
        deselectAll(LstKc, LstKc->count());
        LstKc->setEnabled(false);
        // Every course of the whole school means every teacher.
        if (w.kind() != Kind::SubjectOverview
            && !w.itemIn(
                { Item::LessonChanges, Item::Substitutions, Item::TeachersBySubject, Item::TeachersByGrade })
            && OptQx->isChecked()) {
            OptXzjsfs[0]->setChecked(true);
            ChkQbjs->setChecked(true);
        }
    } else {
        v.mAllCoursesCount = 0;
        LstKc->setEnabled(true);
        if (LstKc->count() > 1) {
            LstKc->setCurrentRow(1);
            LstKc->item(1)->setSelected(true);
        }
    }
    refreshTitle();
    w.Dydcjz();
    refreshCount();
}

void DykbContentsPage::ChkQbjshi_Click()
{
    if (ChkQbjshi->isChecked()) {
        deselectAll(LstJshi, gRoomCount);
        LstJshi->setEnabled(false);
        Chkddkjshi->setChecked(false);
    } else
        LstJshi->setEnabled(true);
    refreshTitle();
    w.Dydcjz();
    refreshCount();
}

void DykbContentsPage::fillAllTeachers()
{
    LstJs->clear();
    for (int i = 1; i <= gTeacherCount; ++i)
        LstJs->addItem(NumberZeroPadded(3, i) + gTeacherNames(0, i));
}

void DykbContentsPage::fillAllCourses()
{
    LstKc->clear();
    for (int c = 0; c <= gCourseCount - 1; ++c)
        LstKc->addItem(NumberZeroPadded(3, c) + (gCourseNames.inBounds({ c }) ? gCourseNames(c) : QString()));
}

void DykbContentsPage::TxtJskz_Change()
{
    const QString typed = TxtJskz->text();
    if (QuickFindRefused(typed, output::kPrintWindowTeacherFindRules.refusal)) {
        if (gPromptOnQuickFindError == 1)
            ShowInfo(QStringLiteral("不能输入半角英文字符！请输入教师序号或姓名中的若干个汉字或全角字符！"));
        TxtJskz->clear(); // its change brings every teacher back
        TxtJskz->setFocus();
        return;
    }
    if (typed.isEmpty()) {
        OptDmjs->setChecked(true);
        fillAllTeachers();
        return;
    }
    ChkBzr->setChecked(false);
    LstJs->clear();
    for (int t : QuickFindTeachers(typed, output::kPrintWindowTeacherFindRules))
        LstJs->addItem(NumberZeroPadded(3, t) + gTeacherNames(0, t));
    if (typed.size() < gTeacherNameWidth)
        TxtJskz->setFocus();
    if (LstJs->count() == 1)
        LstJs->item(0)->setSelected(true);
}

void DykbContentsPage::TxtKckz_Change()
{
    const QString typed = TxtKckz->text();
    if (QuickFindRefused(typed, output::kPrintWindowCourseFindRules.refusal)) {
        if (gPromptOnQuickFindError == 1)
            ShowInfo(QStringLiteral("不能输入半角英文字符！请输入课程序号或名称中的若干个汉字或全角字符！"));
        TxtKckz->clear();
        TxtKckz->setFocus();
        return;
    }
    if (platform::TrimRight(typed).isEmpty()) {
        if (!typed.isEmpty()) {
            TxtKckz->clear(); // its change fills the list
            return;
        }
        fillAllCourses();
        OptDmkc->setChecked(true);
        return;
    }
    LstKc->clear();
    for (int c : QuickFindCourses(typed, output::kPrintWindowCourseFindRules))
        LstKc->addItem(NumberZeroPadded(3, c) + (gCourseNames.inBounds({ c }) ? gCourseNames(c) : QString()));
    if (typed.size() < gCourseNameWidth)
        TxtKckz->setFocus();
    if (LstKc->count() == 0)
        TxtKckz->clear(); // nothing found: the whole list again
    else if (LstKc->count() == 1)
        LstKc->item(0)->setSelected(true);
}

void DykbContentsPage::sortTeachers(bool byName)
{
    const QStringList items = itemsOf(LstJs);
    LstJs->clear();
    LstJs->addItems(byName ? SortItemsByName(items, gTeacherNameWidth) : SortItemsByCode(items));
    ChkBzr->setChecked(false);
}

void DykbContentsPage::sortCourses(bool byName)
{
    const QString current = LstKc->currentItem() ? LstKc->currentItem()->text() : QString();
    const QStringList items = itemsOf(LstKc);
    LstKc->clear();
    LstKc->addItems(byName ? SortItemsByName(items, gCourseNameWidth) : SortItemsByCode(items));
    const QList<QListWidgetItem*> same = LstKc->findItems(current, Qt::MatchExactly);
    if (!current.isEmpty() && !same.isEmpty()) {
        LstKc->setCurrentItem(same.first(), QItemSelectionModel::NoUpdate);
    }
}

void DykbContentsPage::OptXzjsfs_Click(int index)
{
    Njbjxsyc();
    Kcxsyc();
    ChkBzr->setChecked(false);
    const bool advanced = gInterfaceLevel == 1;
    if (index == 1) {
        FraJs->hide();
        Chkddkbj->setChecked(false);
        OptQx->setChecked(true);
        ChkQbkc->setChecked(false);
        ChkBzr->hide();
        if (advanced)
            CmdYdjsk->show();
        return;
    }
    FraJs->show();
    Chkddkjs->setChecked(false);
    if (advanced
        && !(w.itemIn({ Item::TeacherAssignments, Item::RoomUsage, Item::TeacherNames })
            || w.kind() == Kind::Teacher || w.kind() == Kind::TeacherOverview
            || w.kind() == Kind::RoomOverview))
        FraJc->show();
    ChkQbjs->setChecked(true);
    ChkBzr->show();
    CmdYdjsk->hide();
}

void DykbContentsPage::ChkBzr_Click()
{
    if (!ChkBzr->isChecked())
        return;
    OptXzjsfs[0]->setChecked(true);
    if (!TxtJskz->text().isEmpty())
        TxtJskz->clear();
    for (int g = gFirstGrade; g <= gLastGrade; ++g) {
        if (!gClassesPerGrade.inBounds({ g }))
            continue;
        for (int c = 1; c <= gClassesPerGrade(g); ++c) {
            if (!gHeadTeacher.inBounds({ g, c }))
                continue;
            const int head = gHeadTeacher(g, c);
            for (int i = 0; i < std::min(gTeacherCount, LstJs->count()); ++i)
                if (LstJs->item(i)->text().left(3).toInt() == head)
                    LstJs->item(i)->setSelected(true);
        }
    }
    LstJs->setEnabled(true);
    const bool was = gUserEventsEnabled;
    gUserEventsEnabled = false;
    ChkQbjs->setChecked(false);
    Chkddkjs->setChecked(false);
    gUserEventsEnabled = was;
}

void DykbContentsPage::CmdYdjsk_Click()
{
    output::PrintViewState& v = w.view();
    v.mMovedTeacherCodes = output::HBxjsjh(w.options(), v);
    const QStringList codes = PackedItems(v.mMovedTeacherCodes, 3);
    OptXzjsfs[0]->setChecked(true);
    ChkQbjs->setChecked(false);
    FraNjbj->hide();
    FraKc->hide();
    FraJs->show();
    LstJs->setEnabled(true);
    for (int i = 0; i < LstJs->count(); ++i)
        if (codes.contains(LstJs->item(i)->text().left(3)))
            LstJs->item(i)->setSelected(true);
}

void DykbContentsPage::statisticsChosen(QCheckBox* box, QCheckBox* other)
{
    const bool ticked = box->isChecked();
    if (ticked)
        other->setChecked(false);
    DykbAttachmentsPage& a = w.attachments();
    for (QCheckBox* cell : { a.chkBnfbj(), a.chkBnfkc(), a.chkBnfjshi(), a.chkBhjm() })
        cell->setVisible(!ticked);
    w.paper().Fjztxsyc();
}

void DykbContentsPage::ChkGtykjstj_Click()
{
    statisticsChosen(ChkGtykjstj, ChkGjyktstj);
}

void DykbContentsPage::ChkGjyktstj_Click()
{
    statisticsChosen(ChkGjyktstj, ChkGtykjstj);
}

void DykbContentsPage::ChkHwkkb_Click()
{
    Bxsxsyc();
    refreshCount();
    output::printSetting(w.HXmkb(), 66) = ChkHwkkb->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    w.toolbarButton(2)->setEnabled(false);
    refreshCount();
}

// ---- The selection panel ----------------------------------------------------------------------------------

void DykbContentsPage::refreshSelection()
{
    refreshTitle();
    w.Dydcjz();
    refreshCount();
}

void DykbContentsPage::selectCodes(QListWidget* list, const QString& codes, int width)
{
    const QStringList chosen = PackedItems(codes, width);
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSelected(!chosen.isEmpty() && chosen.contains(list->item(i)->text().left(width)));
}

void DykbContentsPage::Chkddkbj_Click()
{
    if (!Chkddkbj->isChecked()) {
        deselectAll(LstBj, LstBj->count());
        return;
    }
    QString codes;
    if (OptCq->isChecked()) {
        RemoveDuplicatePackedCodes(gChangedClassList, 4);
        codes = gChangedClassList;
    } else
        codes = output::classesWithTemporaryChanges();
    const bool was = gUserEventsEnabled;
    gUserEventsEnabled = false;
    selectCodes(LstBj, codes, 4);
    OptBj->setChecked(true);
    LstBj->setEnabled(true);
    gUserEventsEnabled = was;
}

void DykbContentsPage::Chkddkjs_Click()
{
    if (!Chkddkjs->isChecked()) {
        deselectAll(LstJs, LstJs->count());
        return;
    }
    QString codes;
    if (OptCq->isChecked()) {
        RemoveDuplicatePackedCodes(gChangedTeacherList, 3);
        codes = gChangedTeacherList;
    } else
        codes = output::teachersWithTemporaryChanges();
    selectCodes(LstJs, codes, 3);
    ChkQbjs->setChecked(false);
    ChkBzr->setChecked(false);
}

void DykbContentsPage::Chkddkjshi_Click()
{
    if (!Chkddkjshi->isChecked()) {
        deselectAll(LstJshi, LstJshi->count());
        return;
    }
    QString codes;
    if (OptCq->isChecked()) {
        RemoveDuplicatePackedCodes(gChangedRoomList, 3);
        codes = gChangedRoomList;
    } else
        codes = output::roomsWithTemporaryChanges();
    selectCodes(LstJshi, codes, 3);
    ChkQbjshi->setChecked(false);
}

void DykbContentsPage::Njbjbxjz()
{
    deselectAll(LstNj, LstNj->count());
    LstNj->setEnabled(false);
    deselectAll(LstBj, LstBj->count());
    LstBj->setEnabled(false);
}

void DykbContentsPage::OptQx_Click()
{
    Njbjbxjz();
    if (!w.itemIn({ Item::TeachersBySubject, Item::TeachersByGrade })) {
        Chkddkbj->setChecked(false);
        if (OptQx->isChecked() && ChkQbkc->isChecked())
            ChkQbjs->setChecked(true);
    }
    refreshSelection();
}

void DykbContentsPage::OptFw_Click()
{
    Njbjbxjz();
    Chkddkbj->setChecked(false);
    refreshSelection();
}

void DykbContentsPage::OptNj_Click()
{
    deselectAll(LstBj, LstBj->count());
    LstBj->setEnabled(false);
    LstNj->setEnabled(true);
    if (LstNj->count() > 0) {
        LstNj->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        LstNj->item(0)->setSelected(true);
    }
    Chkddkbj->setChecked(false);
    refreshSelection();
}

void DykbContentsPage::LstNj_Click()
{
    refreshSelection();
}

void DykbContentsPage::OptBj_Click()
{
    if (!gUserEventsEnabled)
        return;
    deselectAll(LstNj, LstNj->count());
    LstNj->setEnabled(false);
    LstBj->setEnabled(true);
    if (LstBj->count() > 0) {
        LstBj->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        LstBj->item(0)->setSelected(true);
    }
    refreshSelection();
}

void DykbContentsPage::LstBj_Click()
{
    if (!gUserEventsEnabled)
        return;
    refreshTitle();
    w.Dydcjz();
    Chkddkbj->setChecked(false);
    refreshCount();
}

void DykbContentsPage::Xskck()
{
    Kcxsyc();
    fillAllCourses();
    if (w.itemIn({ Item::TeachersBySubject, Item::TeachersByGrade }))
        ChkQbkc->setChecked(true);
    else {
        for (int i = 0; i < LstKc->count(); ++i)
            LstKc->item(i)->setSelected(i == 1);
    }
    ChkQbkc->setEnabled(true);
    OptDmkc->setChecked(true);
}

void DykbContentsPage::OptXxzb()
{
    Chkddkbj->setChecked(false);
    LstNj->setEnabled(false);
    OptQx->setChecked(true);
    Cgzyx();
    w.attachments().chkBnfjs()->show();
    if (gRoomCount > 0)
        w.attachments().chkBnfjshi()->show();
    FraJs->hide();
    FraJshi->hide();
    w.RichTextBoxZb->clear();
}

void DykbContentsPage::enableBuiltEntries()
{
    auto enable = [](QComboBox* list, int entry, bool on) {
        if (auto* model = qobject_cast<QStandardItemModel*>(list->model()))
            if (QStandardItem* item = model->item(entry))
                item->setEnabled(on);
    };
    for (int i = 0; i < CmbXiangmu->count(); ++i)
        enable(CmbXiangmu, i, output::itemHasBuilder(listedItem(i)));
    for (int k = 0; k < CmbKbzl->count(); ++k)
        enable(CmbKbzl, k, output::timetableKindHasBuilder(listedKind(k)));
}

output::PrintItem DykbContentsPage::listedItem(int row) const
{
    const QVariant item = CmbXiangmu->itemData(row);
    return item.isValid() ? static_cast<output::PrintItem>(item.toInt()) : output::PrintItem::Timetables;
}

int DykbContentsPage::itemRow(output::PrintItem item) const
{
    return CmbXiangmu->findData(static_cast<int>(item));
}

output::TimetableKind DykbContentsPage::listedKind(int row) const
{
    const QVariant kind = CmbKbzl->itemData(row);
    return kind.isValid() ? static_cast<output::TimetableKind>(kind.toInt()) : output::TimetableKind::Class;
}

int DykbContentsPage::kindRow(output::TimetableKind kind) const
{
    return CmbKbzl->findData(static_cast<int>(kind));
}

void DykbContentsPage::addNoticesEntry(const QString& caption)
{
    CmbXiangmu->addItem(caption, static_cast<int>(output::PrintItem::Notices));
}
