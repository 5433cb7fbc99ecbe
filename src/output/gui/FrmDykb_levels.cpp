// The print-and-export window's interface levels (basic and advanced layouts and the switch), the answers
// to frequent questions, folding the option pages away, the tab strip, the preview's two places, the
// show/hide rules the layouts run, and the connection of every control to its handler.
#include "output/gui/FrmDykb.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/PrintOptions.h"
#include "output/state/PrintWindowLink.h"
#include "platform/VbString.h"
#include "platform/gui/Forms.h"
#include "platform/gui/PreviewBox.h"
#include "windows/InterfaceLevel.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QToolBar>
#include <algorithm>

using namespace Module1;
using Item = output::PrintItem;
using Kind = output::TimetableKind;

namespace {

// The number at the start of a box's text, 0 when there is none.
int leadingNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    const int start = i;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        ++i;
    while (i < text.size() && text.at(i).isDigit())
        ++i;
    bool ok = false;
    const int n = text.mid(start, i - start).toInt(&ok);
    return ok ? n : 0;
}

} // namespace

bool FrmDykb::itemIn(std::initializer_list<output::PrintItem> items) const
{
    return std::find(items.begin(), items.end(), item()) != items.end();
}

bool FrmDykb::timetablesOf(std::initializer_list<output::TimetableKind> kinds) const
{
    return item() == Item::Timetables && std::find(kinds.begin(), kinds.end(), kind()) != kinds.end();
}

bool FrmDykb::weekTimetables() const
{
    return timetablesOf({ Kind::Class, Kind::Teacher, Kind::Room });
}

// ---- Levels -----------------------------------------------------------------------------------------------

void FrmDykb::Cjjm()
{
    // 1, 2.
    setWindowTitle(levelCaptionStart(false, true) + platform::TrimRight(gSchoolShortName)
        + QStringLiteral("　课表文件名：") + gTimetablePath);
    if (gPrintRequest >= 1 && gPrintRequest <= 10)
        setWindowTitle(HDyctbt(levelCaptionStart(false, true)));
    CmdJm->setText(QStringLiteral("改为高级界面"));
    // 3.
    for (QWidget* w : std::initializer_list<QWidget*> {
             Chkddkbj, CmdYdjsk, FraXqrq, FraXq, FraJc, LblZjmgkd, CmbZjmgkd, LblZjkk, CmbZjkkjs })
        w->hide();
    // 4.
    Yktjxsycyxjz();
    Jhjxsycyxjz();
    Bwftykxsyc();
    Gnjkhxsyc();
    Spdqfsxsyc();
    Szdqfsxsyc();
    Fzgsxsyc();
    Bwjslszj();
    Czthycxs();
    Kbfbfsxsyc();
    // 5. A white background over the whole table.
    FraDise->hide();
    CmbDswz->setCurrentIndex(0);
    CmbDise->setCurrentIndex(0);
    // 6. Unified lessons under the table, full teacher names.
    ChkBwftyk->setChecked(true);
    Bwftyk = 1;
    ChkBwftyk->hide();
    OptJsm[0]->setChecked(true);
    // 7.
    LblFzmhzs->hide();
    Cmbfzmhzszj->hide();
    // 8. Full names.
    OptBjm[1]->setChecked(true);
    FraBjm->hide();
    OptKcm[1]->setChecked(true);
    FraKcm->hide();
    OptJsm[0]->setChecked(true);
    FraJsm->hide();
    OptJshim[1]->setChecked(true);
    FraJshim->hide();
    FraXqm->hide();
    // 9, 10.
    Btydxsyc();
    FraBgsfyhzh->hide();
    Label6->hide();
    TxtFz->hide();
    // 11, 12.
    toolbarButton(3)->setText(QStringLiteral("导出"));
    toolbarButton(4)->setVisible(false);
    Label12->hide();
    LstWjzl->hide();
}

void FrmDykb::Gjjm()
{
    // 1.
    setWindowTitle(levelCaptionStart(true, true) + platform::TrimRight(gSchoolShortName)
        + QStringLiteral("　课表文件名：") + gTimetablePath);
    if (gPrintRequest >= 1 && gPrintRequest <= 10)
        setWindowTitle(HDyctbt(levelCaptionStart(true, true)));
    CmdJm->setText(QStringLiteral("改为初级界面"));
    // 2 to 4.
    if (item() == Item::Timetables)
        for (QWidget* w :
            std::initializer_list<QWidget*> { Chkddkbj, CmdYdjsk, FraXqrq, FraXq, FraJc, LblZjkk, CmbZjkkjs })
            w->show();
    if (itemIn({ Item::LessonChanges, Item::Substitutions })) {
        // The item list shows the chosen record list while it is locked.
        FraXiangmu->show();
        selectQuietly(CmbXiangmu, Xiangmu);
        CmbXiangmu->setEnabled(false);
    }
    if (itemIn({ Item::ActivityCalendar, Item::TeachingProgress })) {
        LblZjmgkd->show();
        CmbZjmgkd->show();
    }
    // 5, 6.
    Gnjkhxsyc();
    Yktjxsycyxjz();
    Jhjxsycyxjz();
    Bwftykxsyc();
    ChkBwftyk->show();
    LblFzmhzs->show();
    Spdqfsxsyc();
    Szdqfsxsyc();
    Fzgsxsyc();
    Bwjslszj();
    Czthycxs();
    Kbfbfsxsyc();
    // 7.
    FraDise->setVisible(gOutputToExcel == 1 && item() == Item::Timetables);
    // 8. Name frames.
    FraBjm->show();
    FraKcm->setVisible(
        itemIn({ Item::Timetables, Item::LessonChanges, Item::Substitutions, Item::ClassCourses,
            Item::TeacherAssignments, Item::RoomUsage, Item::TeachersBySubject, Item::UnifiedLessons }));
    FraJsm->show();
    FraJshim->setVisible(gRoomCount > 0);
    FraXqm->show();
    // 9, 10.
    Btydxsyc();
    FraBgsfyhzh->show();
    // Folded pages keep the footnote and the save kinds out of the preview's way; showing the pages again
    // shows them (Xsxx).
    Label6->setVisible(!mPagesFolded);
    TxtFz->setVisible(!mPagesFolded);
    toolbarButton(4)->setVisible(true);
    // 11.
    if (gOutputToExcel == 1) {
        toolbarButton(3)->setText(QStringLiteral("导出"));
        Label12->hide();
        LstWjzl->hide();
    } else {
        toolbarButton(3)->setText(QStringLiteral("保存"));
        Label12->setVisible(!mPagesFolded);
        LstWjzl->setVisible(!mPagesFolded);
        LstWjzl->setCurrentRow(0);
    }
}

void FrmDykb::CmdJm_Click()
{
    // 1.
    if (gInterfaceLevel != 0) {
        gInterfaceLevel = 0;
        Cjjm();
    } else {
        gInterfaceLevel = 1;
        Gjjm();
    }
    // 2, 3. The main window and the scheduling window follow.
    windows::layOutMainWindow(gInterfaceLevel == 1);
    if (const auto& layout = output::printWindowLink().layoutSchedulingWindow)
        layout(gInterfaceLevel);
    // 4.
    Jhjxsycyxjz();
    Bhjmxsyc();
    Sclzxmkgxsyc();
    // 5.
    windows::saveInterfaceLevel(gInterfaceLevel);
}

// ---- Frequently asked questions ---------------------------------------------------------------------------

QString FrmDykb::faqText()
{
    const QStringList qa {
        QStringLiteral("怎样改变课表的横竖？"),
        QStringLiteral("　　答：在“格式”选择“课表排列方式”或者在“主菜单”按“设置”再选择课表排列方式。"),
        QStringLiteral("表格太小怎么办？"),
        QStringLiteral(
            "　　答：在“④页面”按“正文字体”按钮，选择更大的字号，字号越大，表格越大；在“②附加”选择“格内增加空"
            "行”、"
            "“增加每格宽度”。导出到Excel的表格还可以在Excel中选择菜单“文件”-“页面设置”-“缩放比例”。"),
        QStringLiteral("一张纸只要打印一张课表或需要打印多张课表，怎么办？"),
        QStringLiteral("　　答：在“④页面”选择“每页课表排数”和“每排课表张数”。"),
        QStringLiteral("“班级课表”或“学校总表”里的课程需要附任课教师，怎么办？"),
        QStringLiteral("　　答：在“附加”选中“课表内附教师”或者“课表外附教师”。"),
        QStringLiteral("用自带的打印功能打印怎样预览打印效果？"),
        QStringLiteral("　　答：先按“查看”按钮，再按“打印”按钮，在“打印”对话框的“选择打印机”框里，如果选择打"
                       "印到文件（PDF）"
                       "的打印机，再按“打印”-"
                       "“保存”，就可以预览打印效果；如果选择电脑外接的打印机，再按“打印”，就可以打印。"),
        QStringLiteral("怎样减少班级课表和学校总表导出到Excel的时间？"),
        QStringLiteral("　　答：在“页面”页，选择相同的“正文字体字号”和“附加内容字体字号”或者表内、表外附教师"
                       "、教室都不选，"
                       "就可以使导出时间大约减少一半。"),
    };
    QStringList lines;
    for (int i = 0; i + 1 < qa.size(); i += 2) {
        lines << QStringLiteral("　　（") + QString::number(i / 2 + 1) + QStringLiteral("）") + qa[i];
        lines << qa[i + 1];
    }
    return lines.join(QStringLiteral("\r\n"));
}

void FrmDykb::CmdCjwtjd_Click()
{
    FrmXd& xd = platform::Forms::get<FrmXd>();
    xd.setWindowTitle(QStringLiteral("常见问题解答"));
    xd.LblTs->setText(faqText());
    xd.LblTs->move(xd.LblTs->x(), 0);
    const int wizardWidth = windows::pixelsToTwips(xd.width());
    ShowWizard(gScreenWidth - wizardWidth, 3780, 7200, 6140, this);
    // Answers, not a tip: nothing to switch off.
    xd.ChkTsbxs->hide();
}

// ---- Folding the pages away, the tab strip, the preview's places ------------------------------------------

void FrmDykb::CmdYcxx_Click()
{
    if (CmdYcxx->text() == u"显示选项↓") {
        Xsxx();
        return;
    }
    CmdYcxx->setText(QStringLiteral("显示选项↓"));
    for (QWidget* p : PicDykb)
        p->hide();
    TxtFz->hide();
    Label6->hide();
    ProgressBar1->hide();
    Dksy();
    Frame1->hide();
    Label12->hide();
    LstWjzl->hide();
    TabDykb->hide();
    mPagesFolded = true;
}

void FrmDykb::Xsxx()
{
    CmdYcxx->setText(QStringLiteral("隐藏选项↑"));
    for (QWidget* p : PicDykb)
        p->show();
    ProgressBar1->show();
    TxtFz->setVisible(gInterfaceLevel == 1);
    Label6->setVisible(gInterfaceLevel == 1);
    Dkxy();
    const int chosen = TabDykb->currentIndex();
    for (std::size_t i = 0; i < PicDykb.size(); ++i) {
        const bool on = static_cast<int>(i) == chosen;
        mPageLeft[i] = on ? 30 : -20000;
        PicDykb[i]->setEnabled(on);
    }
    placePages();
    Frame1->show();
    const bool saveKinds = gOutputToExcel == 0 && gInterfaceLevel == 1;
    Label12->setVisible(saveKinds);
    LstWjzl->setVisible(saveKinds);
    TabDykb->show();
    mPagesFolded = false;
}

void FrmDykb::TabDykb_Click()
{
    Dkxy();
    const int chosen = TabDykb->currentIndex();
    for (std::size_t i = 0; i < PicDykb.size(); ++i) {
        const bool on = static_cast<int>(i) == chosen;
        mPageLeft[i] = on ? 30 : -20000;
        PicDykb[i]->setEnabled(on);
    }
    TabDykb->resize(windows::twipsToPixels(13335), TabDykb->height());
    if (!view().mOutputText.isEmpty()) {
        CmdYcxx->show();
        ProgressBar1->setGeometry(windows::twipsToPixels(30), windows::twipsToPixels(3180),
            windows::twipsToPixels(14655), windows::twipsToPixels(180));
    }
    for (QWidget* p : PicDykb)
        p->show();
    if (gInterfaceLevel == 1) {
        TxtFz->show();
        Label6->show();
    }
    placePages();
    Gbbgwzsmxsyc();
    ProgressBar1->show();
}

void FrmDykb::Dksy()
{
    mPreviewTop = 540;
    if (mHeightTwips - 600 > 0)
        mPreviewHeight = mHeightTwips - 600;
    placeControls();
}

void FrmDykb::Dkxy()
{
    mPreviewTop = 3330;
    if (mHeightTwips - 3180 > 0)
        mPreviewHeight = mHeightTwips - 3180;
    placeControls();
}

// ---- Show/hide rules --------------------------------------------------------------------------------------

void FrmDykb::Yktjxsycyxjz()
{
    if (gInterfaceLevel != 1 || item() != Item::Timetables) {
        FraYktj->hide();
        return;
    }
    FraYktj->setVisible(kind() >= Kind::SubjectOverview);
    FraYktj->setEnabled(kind() == Kind::TeacherOverview);
}

void FrmDykb::Jhjxsycyxjz()
{
    if (item() != Item::Timetables || gInterfaceLevel != 1 || gOutputToExcel != 1) {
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
    FraJhj->setEnabled(timetablesOf({ Kind::Class }) && Pl == 0);
}

void FrmDykb::Bwftykxsyc()
{
    const bool on = gInterfaceLevel == 1
        && timetablesOf({ Kind::Teacher, Kind::Room, Kind::TeacherOverview, Kind::RoomOverview });
    ChkBwftyk->setVisible(on);
    if (on)
        ChkBwftyk->setChecked(leadingNumber(output::printSetting(HXmkb(), 52)) != 0);
}

void FrmDykb::Gnjkhxsyc()
{
    FraJkh->setVisible(gOutputToExcel == 0 && gInterfaceLevel == 1
        && (weekTimetables() || timetablesOf({ Kind::Blank }) || item() == Item::ClassCourses));
}

void FrmDykb::Spdqfsxsyc()
{
    bool on = false;
    if (gInterfaceLevel == 1) {
        if (item() == Item::Timetables)
            on = (kind() != Kind::SubjectOverview && kind() != Kind::Blank)
                || (gOutputToExcel == 1 && kind() == Kind::SubjectOverview);
        else
            on = gOutputToExcel == 1
                && itemIn({ Item::ClassCourses, Item::SchoolCalendar, Item::YearCalendar });
    }
    LblDqfs[0]->setVisible(on);
    CmbDqfs[0]->setVisible(on);
}

void FrmDykb::Szdqfsxsyc()
{
    const bool on = gInterfaceLevel == 1 && gOutputToExcel == 1
        && ((item() == Item::Timetables && kind() != Kind::Blank)
            || itemIn({ Item::ClassCourses, Item::SchoolCalendar, Item::YearCalendar }));
    LblDqfs[1]->setVisible(on);
    CmbDqfs[1]->setVisible(on);
}

void FrmDykb::Fzgsxsyc()
{
    CmdFzgs->setVisible(gOutputToExcel == 1 && gInterfaceLevel == 1 && weekTimetables());
}

void FrmDykb::Bwjslszj()
{
    const bool teacherColumns = timetablesOf({ Kind::Class }) && Bwfjs == 1;
    const bool calendars = itemIn(
        { Item::SchoolCalendar, Item::ActivityCalendar, Item::TeachingProgress, Item::YearCalendar });
    if ((!teacherColumns && !calendars) || gInterfaceLevel != 1) {
        CmbMzksxq->setEditText(QStringLiteral("0"));
        FraMzksxq->hide();
        return;
    }
    const bool was = gUserEventsEnabled;
    gUserEventsEnabled = false;
    CmbMzksxq->clear();
    if (calendars) {
        FraMzksxq->setTitle(QStringLiteral("星期开始"));
        Label11->show();
        for (int d = 0; d <= 6; ++d)
            CmbMzksxq->addItem(gDayNumerals.inBounds({ d }) ? gDayNumerals(d) : QString());
    } else {
        FraMzksxq->setTitle(QStringLiteral("表外教师列数增加"));
        Label11->hide();
        for (int n = -2; n <= 4; ++n)
            CmbMzksxq->addItem(QString::number(n));
        CmbMzksxq->setCurrentIndex(2);
    }
    gUserEventsEnabled = was;
    FraMzksxq->show();
}

void FrmDykb::Czthycxs()
{
    if (gInterfaceLevel != 1 || (gOutputToExcel == 1 && !timetablesOf({ Kind::Teacher }))) {
        FraTh->hide();
        return;
    }
    FraTh->show();
    if (gOutputToExcel == 1) {
        OptCz[1]->setChecked(true);
        OptCz[0]->setEnabled(false);
    } else {
        OptCz[0]->setEnabled(true);
        ChkGs->setEnabled(true);
        ChkGs->show();
    }
}

void FrmDykb::Kbfbfsxsyc()
{
    const bool on = gInterfaceLevel == 1 && weekTimetables() && gOutputToExcel == 1;
    FraKbfbfs->setVisible(on);
    if (on)
        CmbKbfbfs->setCurrentIndex(0);
}

void FrmDykb::Btydxsyc()
{
    const bool on = weekTimetables() && gInterfaceLevel == 1 && gOutputToExcel == 0 && ChkJbt->isChecked();
    ChkBty1g[0]->setVisible(on);
    ChkBty1g[1]->setVisible(on);
}

void FrmDykb::Bhjmxsyc()
{
    bool on = false;
    if (itemIn({ Item::ClassCourses, Item::TeacherAssignments, Item::RoomUsage, Item::TeachersBySubject,
            Item::TeachersByGrade }))
        on = true;
    else if (timetablesOf({ Kind::Class }))
        on = gInterfaceLevel == 1 && ChkFjsjshidm->isChecked();
    else if (timetablesOf({ Kind::Teacher, Kind::Room, Kind::RoomOverview })
        || (timetablesOf({ Kind::TeacherOverview }) && !ChkGjyktstj->isChecked()))
        on = ChkBnfbj->isChecked();
    ChkBhjm->setVisible(on);
}

void FrmDykb::Sclzxmkgxsyc()
{
    ChkSclzxmkg->setVisible(gOutputToExcel == 1 && gInterfaceLevel == 1
        && timetablesOf({ Kind::TeacherOverview, Kind::SchoolOverview }));
}

void FrmDykb::Gbbgwzsmxsyc()
{
    const bool kinds = weekTimetables() || timetablesOf({ Kind::SubjectOverview, Kind::Blank });
    Label16[1]->setVisible(gOutputToExcel == 1 && kinds
        && (leadingNumber(CmbMpzs->currentText()) > 1 || leadingNumber(CmbMyps->currentText()) > 1));
}

void FrmDykb::Spjgjjxsyc()
{
    const bool on = leadingNumber(CmbMpzs->currentText()) > 1 && weekTimetables();
    TxtSpjj->setVisible(on);
    LblSpjj->setVisible(on);
    Label5[4]->setVisible(on);
    if (on)
        TxtSpjj->setText(NumberText(2 * leadingNumber(TxtZbj->text())));
}

void FrmDykb::Szjgjjxsyc()
{
    const bool on
        = (leadingNumber(CmbMyps->currentText()) > 1 && weekTimetables()) || item() == Item::Notices;
    TxtSzjj->setVisible(on);
    LblSzjj->setVisible(on);
    Label5[5]->setVisible(on);
    if (on) {
        TxtSzjj->setText(NumberText(2 * leadingNumber(TxtSbj->text())));
        if (item() == Item::Notices)
            TxtSzjj->setText(QStringLiteral("4"));
    }
}

// ---- Output method ----------------------------------------------------------------------------------------

void FrmDykb::OptDyfs_Click(int index)
{
    if (!gUserEventsEnabled && gOperationMode != u"年历")
        return;
    gOutputToExcel = index;
    toolbarButton(2)->setEnabled(false);
    output::printSetting(HXmkb(), 13) = NumberText(std::max(0, LstWjzl->currentRow()));
    // Rearranging the pages for the method comes with the output-method rules.
    Jhjxsycyxjz();
    Bfthxsyc();
    Kbfbfsxsyc();
    Bwftykxsyc();
    Gnjkhxsyc();
    Hskxsyc();
    Czthycxs();
    Fzgsxsyc();
    Spdqfsxsyc();
    Szdqfsxsyc();
    Gbbgwzsmxsyc();
    Bwfjshixsyc();
    Wbxs();
    Zwhgkxsyc();
    Lpkhbxsyc();
    Fjztxsyc();
    Zdsxbtzhxsyc();
    Btydxsyc();
    Slkxsyc();
    Sclzxmkgxsyc();
    Dydcjz();
    view().mOutputText.clear();
}

// ---- Tables per row, rows per page ------------------------------------------------------------------------

void FrmDykb::CmbMpzs_Click()
{
    if (!gUserEventsEnabled)
        return;
    output::CmbMpzs_Click(options(), view(), *this);
    pushOptions();
    Spjgjjxsyc();
    Gbbgwzsmxsyc();
}

void FrmDykb::CmbMyps_Click()
{
    if (!gUserEventsEnabled)
        return;
    output::CmbMyps_Click(options(), view(), *this);
    pushOptions();
    Szjgjjxsyc();
    Gbbgwzsmxsyc();
}

// ---- Connections ------------------------------------------------------------------------------------------

void FrmDykb::connectHandlers()
{
    const windows::Guard& g = *mGuard;
    g.connect(Toolbar1, &QToolBar::actionTriggered,
        [this](QAction* a) { Toolbar1_ButtonClick(a->data().toString()); });
    g.connect(CmdJm, &QPushButton::clicked, &FrmDykb::CmdJm_Click);
    g.connect(CmdCjwtjd, &QPushButton::clicked, &FrmDykb::CmdCjwtjd_Click);
    g.connect(CmdYcxx, &QPushButton::clicked, &FrmDykb::CmdYcxx_Click);
    g.connect(CmdTC, &QPushButton::clicked, &FrmDykb::CmdTC_Click);
    g.onClick(TabDykb, &FrmDykb::TabDykb_Click);
    // The scroll bar under the preview moves a wide table sideways.
    g.onChange(HScroll1, [this] { RichTextBoxZb->horizontalScrollBar()->setValue(HScroll1->value()); });
    g.onClick(CmbXiangmu, &FrmDykb::CmbXiangmu_Click);
    g.onClick(CmbMpzs, &FrmDykb::CmbMpzs_Click);
    g.onClick(CmbMyps, &FrmDykb::CmbMyps_Click);
    g.onClick(CmbKbzl, &FrmDykb::CmbKbzl_Click);
    for (int i = 0; i < 2; ++i)
        g.onClick(OptDyfs[static_cast<std::size_t>(i)], [this, i] { OptDyfs_Click(i); });

    // The option controls whose handlers come with the pages' own work: a change by the user makes the
    // table built so far outdated, so "打印" waits for the next view.
    auto outdated = [this] {
        if (gUserEventsEnabled)
            toolbarButton(2)->setEnabled(false);
    };
    for (QWidget* page : PicDykb) {
        for (QCheckBox* b : page->findChildren<QCheckBox*>())
            g.onClick(b, outdated);
        for (QRadioButton* b : page->findChildren<QRadioButton*>())
            g.onClick(b, outdated);
        for (QComboBox* c : page->findChildren<QComboBox*>())
            if (c != CmbXiangmu && c != CmbKbzl && c != CmbMpzs && c != CmbMyps)
                g.onClick(c, outdated);
        for (QListWidget* l : page->findChildren<QListWidget*>())
            g.onClick(l, outdated);
        for (QLineEdit* e : page->findChildren<QLineEdit*>())
            if (e->objectName().startsWith(QLatin1String("Txt")))
                g.onChange(e, outdated);
    }
    g.onChange(TxtFz, outdated);
    connectRuleHandlers();
}
