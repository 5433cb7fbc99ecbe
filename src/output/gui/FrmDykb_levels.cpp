// The print-and-export window's interface levels (basic and advanced layouts and the switch), the answers
// to frequent questions, folding the option pages away, the tab strip, the preview's two places, the
// show/hide rules the layouts run, and the connection of every control to its handler.
#include "output/gui/FrmDykb.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "output/layout/NameHelpers.h"
#include "output/state/OutputMethod.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/PrintOptions.h"
#include "output/state/PrintWindowLink.h"
#include "output/state/TableRegistration.h"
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

// ---- Levels -----------------------------------------------------------------------------------------------

void FrmDykb::Cjjm()
{
    // 1, 2.
    setWindowTitle(levelCaptionStart(false, true) + platform::TrimRight(gSchoolShortName)
        + QStringLiteral("　课表文件名：") + gTimetablePath);
    if (gPrintRequest >= 1 && gPrintRequest <= 10)
        setWindowTitle(output::HDyctbt(levelCaptionStart(false, true)));
    CmdJm->setText(windows::switchCommandCaption(false));
    // 3.
    objectSelection().layOutForLevel(false);
    dayPeriods().showWeekdayFrame(false);
    dayPeriods().showPeriodFrame(false);
    format().showFirstColumnFrame(false);
    // 4.
    itemLists().Yktjxsycyxjz();
    attachments().Jhjxsycyxjz();
    attachments().Bwftykxsyc();
    attachments().Gnjkhxsyc();
    format().Spdqfsxsyc();
    format().Szdqfsxsyc();
    format().Fzgsxsyc();
    format().Bwjslszj();
    findReplace().Czthycxs();
    format().Kbfbfsxsyc();
    // 5. A white background over the whole table.
    fillColour().hideWithWhiteTable();
    // 6, 7. Unified lessons under the table, full teacher names; with the added periods and widths (3), the
    // footnote's widening and the name row above each table (10) hidden.
    attachments().layOutForLevel(false);
    format().chooseFullTeacherNames();
    // 8. Full names.
    format().keepFullNamesOnly();
    // 9, 10.
    attachments().Btydxsyc();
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
        setWindowTitle(output::HDyctbt(levelCaptionStart(true, true)));
    CmdJm->setText(windows::switchCommandCaption(true));
    // 2 to 4.
    if (item() == Item::Timetables) {
        objectSelection().layOutForLevel(true);
        dayPeriods().showWeekdayFrame(true);
        dayPeriods().showPeriodFrame(true);
        format().showFirstColumnFrame(true);
    }
    if (table().isRecordTable()) {
        // The item list shows the chosen record list while it is locked.
        itemLists().showLockedItem(item());
    }
    // 5, 6. With the added periods and widths (2 to 4) and the name row above each table (10) shown.
    attachments().Gnjkhxsyc();
    itemLists().Yktjxsycyxjz();
    attachments().Jhjxsycyxjz();
    attachments().Bwftykxsyc();
    attachments().layOutForLevel(true);
    format().Spdqfsxsyc();
    format().Szdqfsxsyc();
    format().Fzgsxsyc();
    format().Bwjslszj();
    findReplace().Czthycxs();
    format().Kbfbfsxsyc();
    // 7.
    fillColour().showFrame(gOutputToExcel == 1 && item() == Item::Timetables);
    // 8. Name frames.
    const output::ViewRegistration* table = output::describedItem(item());
    format().showNameFrames(table && (table->nameFrames & output::kCourseNames) != 0);
    // 9, 10.
    attachments().Btydxsyc();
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

void FrmDykb::layOutLevel(bool advanced)
{
    // The pages' show/hide rules read the level: they run with the level being laid out, and the level
    // that holds comes back for the main window's layout and the switch.
    const int holding = gInterfaceLevel;
    gInterfaceLevel = advanced ? 1 : 0;
    if (advanced)
        Gjjm();
    else
        Cjjm();
    attachments().Jhjxsycyxjz();
    attachments().Bhjmxsyc();
    format().Sclzxmkgxsyc();
    gInterfaceLevel = holding;
}

void FrmDykb::CmdJm_Click()
{
    mLevel.toggle();
    // The scheduling window follows.
    if (const auto& layout = output::printWindowLink().layoutSchedulingWindow)
        layout(gInterfaceLevel);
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
        mPlacement.pageLeftTwips[i] = on ? 30 : -20000;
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
        mPlacement.pageLeftTwips[i] = on ? 30 : -20000;
        PicDykb[i]->setEnabled(on);
    }
    placeControls(); // the tabs as wide as the window leaves them beside the footnote box and buttons
    if (!view().mOutputText.isEmpty())
        CmdYcxx->show();
    for (QWidget* p : PicDykb)
        p->show();
    if (gInterfaceLevel == 1) {
        TxtFz->show();
        Label6->show();
    }
    placePages();
    paper().Gbbgwzsmxsyc();
    ProgressBar1->show();
}

void FrmDykb::Dksy()
{
    mPlacement.previewTopTwips = 540;
    if (mPlacement.heightTwips - 600 > 0)
        mPlacement.previewHeightTwips = mPlacement.heightTwips - 600;
    placeControls();
}

void FrmDykb::Dkxy()
{
    // Under the pages and the progress bar; lower when the pages need more height than 3180 twips.
    const int bottom = windows::pixelsToTwips(pagesBottom());
    mPlacement.previewTopTwips = bottom + 150;
    if (mPlacement.heightTwips - bottom > 0)
        mPlacement.previewHeightTwips = mPlacement.heightTwips - bottom;
    placeControls();
}

// ---- Show/hide rules --------------------------------------------------------------------------------------

// ---- Output method ----------------------------------------------------------------------------------------

void FrmDykb::OptDyfs_Click(int index)
{
    if (!gUserEventsEnabled && gOperationMode != u"年历")
        return;
    gOutputToExcel = index;
    findReplace().endReplacement();
    const bool worksheets = index == 1;
    toolbarButton(2)->setEnabled(false);
    output::printSetting(HXmkb(), 13) = NumberText(std::max(0, LstWjzl->currentRow()));
    gUserEventsEnabled = false;
    attachments().Jhjxsycyxjz();
    gUserEventsEnabled = true;
    attachments().Gnjkhxsyc();
    format().Kbfbfsxsyc();
    attachments().Bwftykxsyc();
    attachments().Bwfjshixsyc();
    dayPeriods().Wbxs();
    textSizes().Zwhgkxsyc();
    paper().Hskxsyc();
    attachments().Lpkhbxsyc();
    findReplace().Czthycxs();
    paper().Fjztxsyc();
    attachments().Zdsxbtzhxsyc();
    attachments().Btydxsyc();
    format().Slkxsyc();
    format().Spdqfsxsyc();
    format().Szdqfsxsyc();
    paper().Gbbgwzsmxsyc();
    findReplace().Bfthxsyc();
    format().Fzgsxsyc();
    format().Sclzxmkgxsyc();
    LblSm[0]->show();
    view().mOutputText.clear();

    // The window arranged for the method.
    paper().arrangeForOutputMethod();
    format().arrangeForOutputMethod();
    attachments().arrangeForOutputMethod();
    dayPeriods().arrangeForOutputMethod();
    if (worksheets) {
        RichTextBoxZb->hide();
        Label12->hide();
        LstWjzl->hide();
        LblSm[0]->setText(output::worksheetGuide(weekTimetables()));
        toolbarButton(1)->setToolTip(QStringLiteral("打印、保存前先按本按钮"));
        toolbarButton(1)->setEnabled(false);
        toolbarButton(3)->setText(QStringLiteral("导出"));
        toolbarButton(3)->setEnabled(true);
        toolbarButton(3)->setToolTip(QStringLiteral("把表格导出到Excel"));
        toolbarButton(4)->setEnabled(false);
        CmdYcxx->hide();
    } else {
        LblSm[0]->setText(ownPrintingGuide);
        if (gInterfaceLevel == 1) {
            toolbarButton(3)->setText(QStringLiteral("保存"));
            LstWjzl->setCurrentRow(0);
            // Folded pages keep the strip's boxes hidden until the options are shown again (Xsxx).
            for (QWidget* box : std::initializer_list<QWidget*> { Label12, LstWjzl, TxtFz, Label6 })
                box->setVisible(!mPagesFolded);
        }
        const int entry = std::max(0, LstWjzl->currentRow());
        const QString entryText = LstWjzl->item(entry) ? LstWjzl->item(entry)->text() : QString();
        toolbarButton(1)->setToolTip(output::viewButtonTip(entryText));
        toolbarButton(1)->setEnabled(true);
        toolbarButton(3)->setEnabled(false);
        toolbarButton(3)->setToolTip(output::saveButtonTip(entry, entryText));
        toolbarButton(4)->setEnabled(true);
        if (!RichTextBoxZb->text().isEmpty())
            CmdYcxx->show();
    }
    ProgressBar1->setValue(0);
}

void FrmDykb::LstWjzl_Click()
{
    if (!gUserEventsEnabled)
        return;
    const int entry = std::max(0, LstWjzl->currentRow());
    LstWjzl->setToolTip(
        output::saveKindTip(entry, LstWjzl->item(entry) ? LstWjzl->item(entry)->text() : QString()));
}

// ---- Tables per row, rows per page ------------------------------------------------------------------------

// ---- Connections ------------------------------------------------------------------------------------------

void FrmDykb::connectHandlers()
{
    const windows::Guard& g = *mGuard;
    g.connect(CmdJm, &QPushButton::clicked, &FrmDykb::CmdJm_Click);
    g.connect(CmdCjwtjd, &QPushButton::clicked, &FrmDykb::CmdCjwtjd_Click);
    g.connect(CmdYcxx, &QPushButton::clicked, &FrmDykb::CmdYcxx_Click);
    g.connect(CmdTC, &QPushButton::clicked, &FrmDykb::CmdTC_Click);
    g.onClick(TabDykb, &FrmDykb::TabDykb_Click);
    // The scroll bar under the preview moves a wide table sideways.
    g.onChange(HScroll1, [this] { RichTextBoxZb->horizontalScrollBar()->setValue(HScroll1->value()); });
    itemLists().connectItemChoice([this] { CmbXiangmu_Click(); });
    paper().connectHandlers();
    format().connectHandlers();
    attachments().connectHandlers();
    contents().connectHandlers();
    itemLists().connectKindChoice([this] { CmbKbzl_Click(); });
    for (int i = 0; i < 2; ++i)
        g.onClick(OptDyfs[static_cast<std::size_t>(i)], [this, i] { OptDyfs_Click(i); });
    g.onClick(LstWjzl, [this] { LstWjzl_Click(); });

    // The option controls whose handlers come with the pages' own work: a change by the user makes the
    // table built so far outdated, so "打印" waits for the next view.
    // The find-and-replace controls work on the table shown: they leave it printable.
    auto outdated = [this] {
        if (gUserEventsEnabled)
            toolbarButton(2)->setEnabled(false);
    };
    const auto findsInTable = [this](const QWidget* c) { return findReplace().holds(c); };
    for (QWidget* page : PicDykb) {
        for (QCheckBox* b : page->findChildren<QCheckBox*>())
            if (!findsInTable(b))
                g.onClick(b, outdated);
        for (QRadioButton* b : page->findChildren<QRadioButton*>())
            if (!findsInTable(b))
                g.onClick(b, outdated);
        for (QComboBox* c : page->findChildren<QComboBox*>())
            if (!itemLists().isItemOrKindList(c) && !paper().leavesTableCurrent(c) && !findsInTable(c))
                g.onClick(c, outdated);
        for (QListWidget* l : page->findChildren<QListWidget*>())
            g.onClick(l, outdated);
        for (QLineEdit* e : page->findChildren<QLineEdit*>())
            if (e->objectName().startsWith(QLatin1String("Txt")) && !findsInTable(e)
                && !paper().leavesTableCurrent(e))
                g.onChange(e, outdated);
    }
    g.onChange(TxtFz, outdated);
    connectRuleHandlers();
}
