// Page ②附加 of the print-and-export window: what the cells and the table carry besides the lessons
// (courses, classes, teachers, rooms, unified lessons), the blank lines and extra rows, the table title and
// school name, the start date; the rules that show or hide these controls.
#include "output/gui/FrmDykb_attachments.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "output/gui/FrmDykb.h"
#include "output/gui/FrmDykb_kit.h"
#include "output/layout/PageGeometry.h"
#include "output/state/PrintFormatCheck.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/PrintOptions.h"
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
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using namespace Module1;
using namespace dykbkit;
using Item = output::PrintItem;
using Kind = output::TimetableKind;

DykbAttachmentsPage::DykbAttachmentsPage(FrmDykb& frame)
    : w(frame)
{
}

void DykbAttachmentsPage::Jhjxsycyxjz()
{
    if (w.item() != Item::Timetables || gInterfaceLevel != 1 || gOutputToExcel != 1) {
        FraJhj->hide();
        return;
    }
    FraJhj->show();
    const bool was = gUserEventsEnabled;
    gUserEventsEnabled = false;
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        CmbJhjjc[k]->clear();
        for (int p = 0; p <= gPeriodsPerDay; ++p)
            CmbJhjjc[k]->addItem(NumberText(p));
        const QString v = output::printSetting(0, 63 + i);
        CmbJhjjc[k]->setCurrentIndex(std::min(leadingNumber(v.left(2)), gPeriodsPerDay));
        if (v == u"0")
            CmbJhjnr[k]->setCurrentIndex(0);
        else {
            const int at = CmbJhjnr[k]->findText(v.mid(2), Qt::MatchExactly);
            if (at >= 0)
                CmbJhjnr[k]->setCurrentIndex(at);
            else
                CmbJhjnr[k]->setEditText(v.mid(2));
        }
    }
    gUserEventsEnabled = was;
    FraJhj->setEnabled(w.timetablesOf({ Kind::Class }) && w.Pl == 0);
}

void DykbAttachmentsPage::Bwftykxsyc()
{
    const bool on = gInterfaceLevel == 1
        && w.timetablesOf({ Kind::Teacher, Kind::Room, Kind::TeacherOverview, Kind::RoomOverview });
    ChkBwftyk->setVisible(on);
    if (on)
        ChkBwftyk->setChecked(leadingNumber(output::printSetting(w.HXmkb(), 52)) != 0);
}

void DykbAttachmentsPage::Gnjkhxsyc()
{
    FraJkh->setVisible(gOutputToExcel == 0 && gInterfaceLevel == 1
        && (w.weekTimetables() || w.timetablesOf({ Kind::Blank }) || w.item() == Item::ClassCourses));
}

void DykbAttachmentsPage::Btydxsyc()
{
    const bool on = w.weekTimetables() && gInterfaceLevel == 1 && gOutputToExcel == 0 && ChkJbt->isChecked();
    ChkBty1g[0]->setVisible(on);
    ChkBty1g[1]->setVisible(on);
}

void DykbAttachmentsPage::Bhjmxsyc()
{
    bool on = false;
    if (w.itemIn({ Item::ClassCourses, Item::TeacherAssignments, Item::RoomUsage, Item::TeachersBySubject,
            Item::TeachersByGrade }))
        on = true;
    else if (w.timetablesOf({ Kind::Class }))
        on = gInterfaceLevel == 1 && ChkFjsjshidm->isChecked();
    else if (w.timetablesOf({ Kind::Teacher, Kind::Room, Kind::RoomOverview })
        || (w.timetablesOf({ Kind::TeacherOverview }) && !w.contents().chkGjyktstj()->isChecked()))
        on = ChkBnfbj->isChecked();
    ChkBhjm->setVisible(on);
}

void DykbAttachmentsPage::Fjsdmxsyc()
{
    QString caption;
    if (w.timetablesOf({ Kind::Class }) && gHeadTeacherPresence(0) == 1)
        caption = QStringLiteral("附班主任姓名");
    else if (w.timetablesOf(
                 { Kind::Teacher, Kind::Room, Kind::TeacherOverview, Kind::RoomOverview, Kind::Merged })
        || w.itemIn({ Item::HeadTeachers, Item::ClassCourses, Item::TeacherAssignments,
            Item::TeachersBySubject, Item::TeachersByGrade, Item::TeacherNames }))
        caption = QStringLiteral("附教师代码");
    else if (w.item() == Item::RoomUsage)
        caption = QStringLiteral("附教室代码");
    if (!caption.isEmpty())
        ChkFjsjshidm->setText(caption);
    showOrUntick(ChkFjsjshidm, !caption.isEmpty());
}

void DykbAttachmentsPage::Zhlsdktzxsyc()
{
    ChkZhlsdktz->setVisible(w.itemIn({ Item::LessonChanges, Item::Substitutions }));
}

void DykbAttachmentsPage::Bwzfbfjsxsyc()
{
    const bool shown = (w.timetablesOf({ Kind::Class }) && w.Bwfjs > 0)
        || w.itemIn({ Item::LessonChanges, Item::Substitutions, Item::ClassCourses, Item::TeacherAssignments,
            Item::RoomUsage, Item::TeachersBySubject, Item::TeachersByGrade })
        || (w.itemIn({ Item::SchoolCalendar, Item::YearCalendar }) && w.contents().datesBefore2021());
    showOrUntick(ChkBwzfbfjs, shown);
}

void DykbAttachmentsPage::Bwfbfjskmc()
{
    if (w.timetablesOf({ Kind::Class }))
        ChkBwzfbfjs->setText(QStringLiteral("表外只附部分教师"));
    else if (w.itemIn({ Item::LessonChanges, Item::Substitutions }))
        w.contents().chkHwkkb()->hide();
    else if (w.item() == Item::ClassCourses)
        ChkBwzfbfjs->setText(QStringLiteral("包含全校所有课程"));
    else if (w.item() == Item::RoomUsage)
        w.contents().chkHwkkb()->setText(QStringLiteral("包含无课教室"));
    else if (w.itemIn({ Item::TeachersBySubject, Item::TeachersByGrade }))
        ChkBwzfbfjs->setText(QStringLiteral("同一教师可在多组"));
    // The lunar dates are offered while both chosen dates lie before 2021, the caption with the box.
    else if (w.itemIn({ Item::SchoolCalendar, Item::YearCalendar }) && w.contents().datesBefore2021())
        ChkBwzfbfjs->setText(QStringLiteral("附农历"));
}

void DykbAttachmentsPage::Bwfjshixsyc()
{
    if (w.item() == Item::TeacherAssignments) {
        ChkBwfjshi->setText(QStringLiteral("每行加表格项目"));
        ChkBwfjshi->show();
    } else if (gRoomCount > 0
        && (w.timetablesOf({ Kind::Class }) || (w.timetablesOf({ Kind::Teacher }) && gOutputToExcel == 0))) {
        ChkBwfjshi->setText(QStringLiteral("课表外附教室"));
        ChkBwfjshi->show();
    } else
        showOrUntick(ChkBwfjshi, false);
    w.Bwfjshi = ChkBwfjshi->isChecked() ? 1 : 0;
}

void DykbAttachmentsPage::Ywjshi()
{
    const bool rooms = gRoomCount > 0;
    ChkBnfjshi->setEnabled(rooms);
    ChkBnfjshi->setVisible(rooms);
    w.format().fraJshim()->setEnabled(rooms);
    w.format().fraJshim()->setVisible(rooms && gInterfaceLevel == 1);
}

void DykbAttachmentsPage::Zdsxbtzhxsyc()
{
    const bool shown = w.weekTimetables() && gOutputToExcel == 1 && gInterfaceLevel == 1;
    FraBgsfyhzh->setVisible(shown);
    if (!shown)
        return;
    if (w.kind() == Kind::Class)
        FraBgsfyhzh->setTitle(QStringLiteral("每张表格上方有班级名的一行"));
    else if (w.kind() == Kind::Teacher)
        FraBgsfyhzh->setTitle(QStringLiteral("每张表格上方有教师名的一行"));
}

void DykbAttachmentsPage::Lpkhbxsyc()
{
    ChkLpkhb->setVisible((w.item() == Item::Timetables && gOutputToExcel == 1
                             && !w.timetablesOf({ Kind::SubjectOverview, Kind::Blank }))
        || w.item() == Item::TeacherAssignments);
}

void DykbAttachmentsPage::build(QWidget* page)
{
    QHBoxLayout* cols = pageColumns(page);

    auto* cells = frame(page, "FraFj", u"课表内外附加");
    ChkBnfkc = chk(cells, "ChkBnfkc", u"课表内附课程");
    ChkBnfkc->setChecked(true);
    ChkBnfbj = chk(cells, "ChkBnfbj", u"课表内附班级");
    ChkBnfjs = chk(cells, "ChkBnfjs", u"课表内附教师");
    ChkBnfjshi = chk(cells, "ChkBnfjshi", u"课表内附教室");
    ChkBwfjs = chk(cells, "ChkBwfjs", u"课表外附教师");
    ChkBwfjshi = chk(cells, "ChkBwfjshi", u"课表外附教室");
    ChkBwftyk = chk(cells, "ChkBwftyk", u"课表外附统一课");
    ChkFjsjshidm = chk(cells, "ChkFjsjshidm", u"附班主任姓名");
    ChkBwzfbfjs = chk(cells, "ChkBwzfbfjs", u"表外只附部分教师");
    ChkBwzfbfjs->hide();
    ChkBhjm = chk(cells, "ChkBhjm", u"包含级名");
    ChkBhjm->hide();
    ChkFzxsj = chk(cells, "ChkFzxsj", u"附作息时间");
    ChkFqyrq = chk(cells, "ChkFqyrq", u"附启用日期");
    ChkLpkhb = chk(cells, "ChkLpkhb", u"连排课合并");
    ChkZhlsdktz = chk(cells, "ChkZhlsdktz", u"转换成临时代课通知");
    ChkZhlsdktz->hide();
    ChkZdabksx = chk(cells, "ChkZdabksx", u"自动按班级顺序");
    ChkZdabksx->hide();
    ChkZhzj[0] = chk(cells, "ChkZhzj(0)", u"附原课");
    ChkZhzj[1] = chk(cells, "ChkZhzj(1)", u"附新课");
    ChkZhzj[0]->hide();
    ChkZhzj[1]->hide();
    {
        QGridLayout* g = grid(cells);
        QWidget* boxes[] = { ChkBnfkc, ChkBnfbj, ChkBnfjs, ChkBnfjshi, ChkBwfjs, ChkBwfjshi, ChkBwftyk,
            ChkFjsjshidm, ChkBwzfbfjs, ChkBhjm, ChkFzxsj, ChkFqyrq, ChkLpkhb, ChkZhlsdktz, ChkZdabksx,
            ChkZhzj[0], ChkZhzj[1] };
        int i = 0;
        for (QWidget* b : boxes) {
            g->addWidget(b, i % 5, i / 5);
            ++i;
        }
    }
    FraJkh = frame(page, "FraJkh", u"格内加空行");
    ChkJkhfs[0] = chk(FraJkh, "ChkJkhfs(0)", u"");
    ChkJkhfs[0]->hide();
    ChkJkhfs[1] = chk(FraJkh, "ChkJkhfs(1)", u"上空行");
    ChkJkhfs[2] = chk(FraJkh, "ChkJkhfs(2)", u"下空行");
    {
        auto* h = new QHBoxLayout(FraJkh);
        h->setContentsMargins(3, 1, 3, 1);
        h->addWidget(ChkJkhfs[1]);
        h->addWidget(ChkJkhfs[2]);
    }
    LblZjkk = label(page, "LblZjkk", u"下午增加空课节数");
    CmbZjkkjs = combo(page, "CmbZjkkjs");
    LblZjmgkd = label(page, "LblZjmgkd", u"增加每格宽度字数");
    CmbZjmgkd = combo(page, "CmbZjmgkd");
    column(cols, { cells });

    FraJhj = frame(page, "FraJhj", u"班级课表节后加");
    {
        QGridLayout* g = grid(FraJhj);
        const QStringList contents { u16(u"不加"), u16(u"加早锻炼"), u16(u"加早操"), u16(u"加广播操"),
            u16(u"加课间操"), u16(u"加眼保健操"), u16(u"加午休"), u16(u"加午餐"), u16(u"加晚餐"),
            u16(u"加活动") };
        for (int i = 0; i < 3; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const QByteArray n = QByteArray::number(i);
            CmbJhjjc[k] = combo(FraJhj, (QByteArray("CmbJhjjc(") + n + ")").constData(), {}, true);
            CmbJhjnr[k] = combo(FraJhj, (QByteArray("CmbJhjnr(") + n + ")").constData(), contents, true);
            g->addWidget(CmbJhjjc[k], i, 0);
            g->addWidget(label(FraJhj, "LblJh", u"节后"), i, 1);
            g->addWidget(CmbJhjnr[k], i, 2);
        }
    }
    FraJhj->hide();
    FraQyrq = frame(page, "FraQyrq", u"课表启用日期");
    OptQyrq[0] = opt(FraQyrq, "OptQyrq(0)", u"开学日期");
    OptQyrq[1] = opt(FraQyrq, "OptQyrq(1)", u"今天");
    OptQyrq[2] = opt(FraQyrq, "OptQyrq(2)", u"在上框自选");
    DTPickerQyrq = datePicker(FraQyrq, "DTPickerQyrq");
    DTPickerQyrq->setEnabled(false);
    {
        QGridLayout* g = grid(FraQyrq);
        g->addWidget(DTPickerQyrq, 0, 0, 1, 3);
        g->addWidget(OptQyrq[0], 1, 0);
        g->addWidget(OptQyrq[1], 1, 1);
        g->addWidget(OptQyrq[2], 1, 2);
    }
    column(cols, { FraQyrq, FraJhj });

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
    {
        QGridLayout* g = grid(FraBgbt);
        g->addWidget(ChkJbt, 0, 0);
        g->addWidget(OptQdbtnrfs[0], 0, 1);
        g->addWidget(OptQdbtnrfs[1], 0, 2);
        g->addWidget(OptQdbtnrfs[2], 0, 3);
        g->addWidget(LblBtnr, 1, 0);
        g->addWidget(TxtBtnr, 1, 1, 1, 3);
        g->addWidget(FraXm, 0, 4, 2, 1);
        g->setColumnStretch(3, 1);
    }
    FraBgsfyhzh = frame(page, "FraBgsfyhzh", u"每张表格上方一行");
    ChkBty1g[0] = chk(FraBgsfyhzh, "ChkBty1g(0)", u"标题左移1格");
    ChkBty1g[1] = chk(FraBgsfyhzh, "ChkBty1g(1)", u"标题右移1格");
    {
        auto* h = new QHBoxLayout(FraBgsfyhzh);
        h->setContentsMargins(3, 1, 3, 1);
        h->addWidget(ChkBty1g[0]);
        h->addWidget(ChkBty1g[1]);
    }
    LblFzmhzs = label(page, "LblFzmhzs", u"附注内容每行字数增加");
    Cmbfzmhzszj = combo(page, "Cmbfzmhzszj", numbers(-9, 9));
    Cmbfzmhzszj->setCurrentIndex(9);
    Cmbfzmhzszj->setToolTip(u16(u"增大表格宽度"));
    column(cols, { FraBgbt, FraBgsfyhzh }, 1);
    column(cols,
        { FraJkh, row(page, { LblZjkk, CmbZjkkjs }), row(page, { LblZjmgkd, CmbZjmgkd }),
            row(page, { LblFzmhzs, Cmbfzmhzszj }) });
}

void DykbAttachmentsPage::arrangeForOutputMethod()
{
    const bool worksheets = gOutputToExcel == 1;
    if (w.item() == Item::Timetables) {
        // "课表外附教师": class and teacher timetables, in own printing the teacher overview as well.
        const bool kept = w.timetablesOf({ Kind::Class, Kind::Teacher })
            || (!worksheets && w.kind() == Kind::TeacherOverview);
        if (!kept) {
            ChkBwfjs->setChecked(false);
            w.Bwfjs = 0;
            ChkBwfjs->hide();
        }
        if (worksheets && w.timetablesOf({ Kind::TeacherOverview, Kind::RoomOverview }))
            ChkFjsjshidm->show();
    }
    if (worksheets) {
        LblZjmgkd->hide();
        CmbZjmgkd->hide();
        return;
    }
    if (gInterfaceLevel != 1)
        return;
    if (w.item() == Item::Timetables) {
        LblZjkk->show();
        CmbZjkkjs->show();
    }
    if (w.itemIn({ Item::ActivityCalendar, Item::TeachingProgress })) {
        LblZjkk->setText(QStringLiteral("该周增加空白行数"));
        for (QWidget* c : std::initializer_list<QWidget*> { LblZjmgkd, CmbZjmgkd, LblZjkk, CmbZjkkjs })
            c->show();
    }
}

void DykbAttachmentsPage::connectHandlers()
{
    const windows::Guard& g = *w.mGuard;
    g.onClick(ChkLpkhb, [this] { ChkLpkhb_Click(); });
}

void DykbAttachmentsPage::ChkLpkhb_Click()
{
    output::printSetting(w.HXmkb(), 45) = ChkLpkhb->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}
