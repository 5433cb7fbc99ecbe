// The print-and-export window's frame: the toolbar, the output method, the level and help buttons, the tab
// strip over the four pages, the preview; the option snapshot the table builders read;
// closing and the exit button; and the registration that other windows open it by.
#include "output/gui/FrmDykb.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "output/gui/FrmDykb_kit.h"
#include "output/state/PrintOptions.h"
#include "output/state/PrintWindowLink.h"
#include "platform/VbString.h"
#include "platform/gui/Forms.h"
#include "platform/gui/PreviewBox.h"
#include "shell/gui/FrmPkb.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/Menus.h"
#include "windows/gui/RunLater.h"
#include "windows/gui/ScreenFit.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

using namespace Module1;

namespace {

const QString kDykbWindowName = QStringLiteral("打印导出窗体");

int px(int twips)
{
    return windows::twipsToPixels(twips);
}

} // namespace

FrmDykb::FrmDykb()
    : mGuard(std::make_unique<windows::Guard>(this, kDykbWindowName))
    , mContents(std::make_unique<DykbContentsPage>(*this))
    , mItemLists(std::make_unique<DykbItemLists>(*this))
    , mRecordFilters(std::make_unique<DykbRecordFilters>(*this))
    , mDayPeriods(std::make_unique<DykbDayPeriods>(*this))
    , mObjectSelection(std::make_unique<DykbObjectSelection>(*this))
    , mAttachments(std::make_unique<DykbAttachmentsPage>(*this))
    , mFormat(std::make_unique<DykbFormatPage>(*this))
    , mPaper(std::make_unique<DykbPaperPage>(*this))
    , mViewPart(std::make_unique<DykbViewPart>(*this))
    , mToolbarPart(std::make_unique<DykbToolbarPart>(*this))
    , mRecords(std::make_unique<DykbRecordsPart>(*this))
    , mSurface(std::make_unique<DykbPrintSurface>(*this))
    , mState(std::make_unique<output::PrintWindowState>())
    , mView(std::make_unique<output::PrintViewState>())
    , mItemChoice(std::make_unique<DykbItemChoice>(*this))
    , mLevel([this](bool advanced) { layOutLevel(advanced); }, {})
{
    setFont(windows::windowFont(QStringLiteral("宋体"), 9));
    setWindowTitle(QStringLiteral("打印导出"));
    buildFrame();
    buildPageContents();
    connectHandlers();
    findReplace().connectHandlers();
    records().connectHandlers();
    placeControls();
    declareLeastSize();
    windows::runHandler(kDykbWindowName, [this] { Form_Load(); });
    itemLists().enableBuiltEntries();
}

FrmDykb::~FrmDykb() = default;

int FrmDykb::wizardTipLeftTwips() const
{
    return windows::pixelsToTwips(Toolbar1->width()) + mPlacement.leftTwips
        + windows::pixelsToTwips(RichTextBoxZb->width()) + 210;
}

void FrmDykb::buildPageContents()
{
    contents().build(PicDykb[0]);
    attachments().build(PicDykb[1]);
    format().build(PicDykb[2]);
    paper().build(PicDykb[3]);
}

void FrmDykb::unloadWindow()
{
    platform::Forms::unload<FrmDykb>();
}

bool FrmDykb::isOpen() const
{
    return platform::Forms::find<FrmDykb>() == this;
}

QAction* FrmDykb::toolbarButton(int index) const
{
    const QList<QAction*> buttons = Toolbar1->actions();
    return index >= 1 && index <= buttons.size() ? buttons[index - 1] : nullptr;
}

void FrmDykb::offerPrintModes(bool ownPrinting, bool worksheet)
{
    OptDyfs[0]->setEnabled(ownPrinting);
    OptDyfs[1]->setEnabled(worksheet);
}

void FrmDykb::choosePrintMode(int mode)
{
    // A method chosen again runs its rules again (the item's rules may have changed what they show).
    QRadioButton* option = OptDyfs[static_cast<std::size_t>(std::clamp(mode, 0, 1))];
    if (option->isChecked())
        emit option->toggled(true);
    else
        option->setChecked(true);
}

bool FrmDykb::savesRichText() const
{
    return LstWjzl->currentRow() == 1;
}

void FrmDykb::choosePlainTextFile()
{
    LstWjzl->setCurrentRow(0);
}

QString FrmDykb::footnote() const
{
    return TxtFz->text();
}

void FrmDykb::showFootnote(const QString& text)
{
    TxtFz->setText(text);
}

QRect FrmDykb::footnotePlace() const
{
    return TxtFz->geometry();
}

void FrmDykb::whenFootnoteChanges(std::function<void()> step)
{
    mGuard->onChange(TxtFz, std::move(step));
}

void FrmDykb::hideGuides()
{
    for (QLabel* l : LblSm)
        l->hide();
}

int FrmDykb::guideHeightTwips() const
{
    return windows::pixelsToTwips(LblSm[0]->height());
}

void FrmDykb::buildFrame()
{
    Text1 = new QLabel(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(windows::windowFont(QStringLiteral("宋体"), 10.5, true));

    Toolbar1 = new QToolBar(this);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A press runs Toolbar1_ButtonClick with the button's key, through the guard.
    static constexpr windows::ButtonDef buttons[] = {
        { u"查看", u"查看", u"打印、保存前先按本按钮" },
        { u"打印", u"打印", u"查看后打印绿色大框的内容" },
        { u"保存", u"保存", u"保存文件供文字处理软件打开或导出到Excel" },
        { u"打开", u"打开", u"打开文本文件" },
        { u"帮助", u"帮助", u"使用说明" },
        { u"关闭", u"关闭", u"退回排课调课模块" },
    };
    windows::addToolbarButtons(
        Toolbar1, buttons, *mGuard, [this](const QString& key) { Toolbar1_ButtonClick(key); });
    toolbarButton(2)->setEnabled(false);
    toolbarButton(3)->setEnabled(false);

    Frame1 = new QGroupBox(QStringLiteral("选打印方式"), this);
    Frame1->setStyleSheet(
        QStringLiteral("QGroupBox { margin-top: 1.1em; padding-top: 0px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 4px; padding: 0 1px; }"));
    Frame1->setToolTip(QStringLiteral("选择后按“查看”或“导出”按钮"));
    {
        auto* h = new QHBoxLayout(Frame1);
        h->setContentsMargins(4, 0, 4, 0);
        OptDyfs[0] = new QRadioButton(QStringLiteral("用自带的打印功能打印"), Frame1);
        OptDyfs[0]->setToolTip(QStringLiteral("用本软件自带的打印功能打印表格"));
        OptDyfs[1] = new QRadioButton(QStringLiteral("导出到Excel再打印"), Frame1);
        OptDyfs[1]->setToolTip(QStringLiteral("把表格导出到Excel"));
        h->addWidget(OptDyfs[0]);
        h->addWidget(OptDyfs[1]);
    }
    Label12 = new QLabel(QStringLiteral("保存文件种类"), this);
    LstWjzl = new QListWidget(this);
    LstWjzl->addItems({ QStringLiteral("txt纯文本"), QStringLiteral("rtf带格式") });
    LstWjzl->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LstWjzl->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LstWjzl->setFrameShape(QFrame::NoFrame); // both entries fit the top strip without a frame
    LstWjzl->setToolTip(QStringLiteral("查看后保存txt纯文本文件，供文字处理软件打开"));

    CmdJm = new QPushButton(QStringLiteral("改为初级界面"), this);
    CmdJm->setToolTip(QStringLiteral("初级界面选项少，高级界面选项多"));
    CmdCjwtjd = new QPushButton(QStringLiteral("常见问题解答"), this);
    CmdYcxx = new QPushButton(QStringLiteral("隐藏选项↑"), this);
    CmdYcxx->setToolTip(QStringLiteral("隐藏或显示选项，扩大或缩小显示表格的大框"));
    CmdTC = new QPushButton(QStringLiteral("退出Kelvora"), this);

    TabDykb = new QTabBar(this);
    for (const char16_t* t : { u"①内容", u"②附加", u"③格式", u"④页面" })
        TabDykb->addTab(QString::fromUtf16(t));
    TabDykb->setExpanding(true);
    for (std::size_t i = 0; i < PicDykb.size(); ++i) {
        PicDykb[i] = new QWidget(this);
        PicDykb[i]->setObjectName(QStringLiteral("PicDykb%1").arg(i));
        PicDykb[i]->setAutoFillBackground(true);
        // The first page is in front; the others wait off the window.
        PicDykb[i]->setEnabled(i == 0);
    }

    Label6 = new QLabel(QStringLiteral("表下方的附注内容"), this);
    TxtFz = new QLineEdit(this);
    TxtFz->setToolTip(QStringLiteral("“&”表示换行"));

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    RichTextBoxZb = new platform::PreviewBox(this);
    RichTextBoxZb->setReadOnly(false);
    {
        QPalette p = RichTextBoxZb->palette();
        p.setColor(QPalette::Base, QColor(0xC0, 0xFF, 0xC0));
        RichTextBoxZb->setPalette(p);
    }
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setRange(0, 0);
    for (QLabel*& l : LblSm) {
        l = new QLabel(this);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    LblSm[1]->hide();

    CmbXxlx = new QComboBox(this);
    CmbXxlx->addItems({ QStringLiteral("大学中专职校"), QStringLiteral("完全中学"),
        QStringLiteral("高级中学"), QStringLiteral("初级中学"), QStringLiteral("完中和职业(补习)班"),
        QStringLiteral("高中和职业(补习)班"), QStringLiteral("小学"), QStringLiteral("九年制学校"),
        QStringLiteral("十二年制学校"), QStringLiteral("十六年制学校"), QStringLiteral("幼儿园"),
        QStringLiteral("预备班和初级中学"), QStringLiteral("预备班和完全中学") });
    CmbXxlx->hide();
}

void FrmDykb::placeControls()
{
    // Top strip (0 to 540 twips): the heading, the output method, the save kinds, the buttons, the toolbar.
    const int w = width();
    const int stripH = px(540);
    const int kindsW = LstWjzl->fontMetrics().horizontalAdvance(LstWjzl->item(0)->text()) + px(200);
    const std::array<QPushButton*, 4> commands { CmdJm, CmdCjwtjd, CmdYcxx, CmdTC };
    // The gaps between the controls: wide, or narrow in a narrow window.
    int wide = px(120), narrow = px(60);
    const auto commandsWidth = [&] {
        int needed = 0;
        for (QPushButton* b : commands)
            needed += b->sizeHint().width() + narrow;
        return needed;
    };
    bool commandsInStrip = true;
    const auto stripWidth = [&](int textWidth) {
        const int needed = narrow + textWidth + wide + Frame1->sizeHint().width() + wide
            + Label12->sizeHint().width() + px(30) + kindsW + wide + (commandsInStrip ? commandsWidth() : 0);
        return needed + Toolbar1->sizeHint().width() + narrow;
    };
    // A narrow window keeps the toolbar's commands in view: the gaps narrow, then the four buttons move
    // down beside the tabs, and then the heading is shortened (its whole text in its tip).
    const int headingW = Text1->fontMetrics().horizontalAdvance(mTopLine) + px(60);
    if (stripWidth(headingW) > w) {
        wide = px(45);
        narrow = px(15);
    }
    // Beside the pages the footnote box needs at least 1500 twips; without them it goes into the tab row.
    const int noteBesideLeft = px(30) + pageWidth() + px(60);
    const bool noteBeside = w - noteBesideLeft - px(60) >= px(1500);
    const int noteInRow = noteBeside ? 0 : Label6->sizeHint().width() + px(30) + px(1500) + narrow;
    const int tabsNeeded = TabDykb->sizeHint().width();
    if (stripWidth(headingW) > w && px(30) + tabsNeeded + narrow + noteInRow + commandsWidth() <= w)
        commandsInStrip = false;
    const int textW = std::clamp(headingW - std::max(0, stripWidth(headingW) - w), 0, headingW);
    Text1->setText(textW >= headingW
            ? mTopLine
            : Text1->fontMetrics().elidedText(mTopLine, Qt::ElideRight, std::max(0, textW - px(60))));
    Text1->setToolTip(mTopLine);
    int x = narrow;
    Text1->setGeometry(x, 0, textW, stripH);
    x += textW + wide;
    const int frameW = Frame1->sizeHint().width();
    Frame1->setGeometry(x, 0, frameW, stripH);
    x += frameW + wide;
    const int labelW = Label12->sizeHint().width();
    Label12->setGeometry(x, 0, labelW, stripH);
    x += labelW + px(30);
    LstWjzl->setGeometry(x, 0, kindsW, stripH);
    x += kindsW + wide;
    if (commandsInStrip)
        for (QPushButton* b : commands) {
            const int bw = b->sizeHint().width();
            b->setGeometry(x, px(60), bw, stripH - px(120));
            x += bw + narrow;
        }
    const int tbW = Toolbar1->sizeHint().width();
    Toolbar1->setGeometry(std::max(x, w - tbW - narrow), 0, tbW, stripH);

    // The tab strip. In a narrow window the footnote box and then the four buttons the top strip has no
    // room for stand at its right, the tabs as wide as their captions.
    const int tabTop = stripH;
    const int tabH = TabDykb->sizeHint().height();
    int rowRight = w - narrow; // the right end of what the tabs and the footnote box may take
    if (!commandsInStrip) {
        rowRight -= commandsWidth();
        int bx = rowRight + narrow;
        for (QPushButton* b : commands) {
            const int bw = b->sizeHint().width();
            b->setGeometry(bx, tabTop, bw, tabH);
            bx += bw + narrow;
        }
    }
    const int tabsW = noteBeside ? std::min(px(13335), rowRight - px(30)) : tabsNeeded;
    TabDykb->setGeometry(px(30), tabTop, tabsW, tabH);
    // The pages (from the tabs to 3180 twips), the footnote beside them or in the tab row.
    placePages();
    if (noteBeside) {
        const int noteW = std::max(px(1500), w - noteBesideLeft - px(60));
        Label6->setGeometry(noteBesideLeft, tabTop, noteW, Label6->sizeHint().height());
        TxtFz->setGeometry(
            noteBesideLeft, tabTop + Label6->sizeHint().height() + 2, noteW, TxtFz->sizeHint().height());
    } else {
        const int noteLeft = px(30) + tabsW + wide;
        const int labelW6 = Label6->sizeHint().width();
        Label6->setGeometry(noteLeft, tabTop, labelW6, tabH);
        const int boxLeft = noteLeft + labelW6 + px(30);
        TxtFz->setGeometry(boxLeft, tabTop, std::max(px(600), rowRight - boxLeft), tabH);
    }

    ProgressBar1->setGeometry(px(30), pagesBottom(), std::min(px(14655), w - px(60)), px(180));
    // The preview where Dksy or Dkxy put it, and the scroll bar under it.
    const int previewH
        = std::max(px(300), px(mPlacement.previewHeightTwips > 0 ? mPlacement.previewHeightTwips : 1500));
    const int scrollH = HScroll1->sizeHint().height();
    // Under the pages (Dkxy) the preview follows their bottom, which moves with the page in front.
    const int previewTop
        = mPlacement.previewTopTwips >= 3330 ? pagesBottom() + px(150) : px(mPlacement.previewTopTwips);
    const int fitH = std::min(previewH, height() - previewTop - scrollH - 2);
    RichTextBoxZb->setGeometry(px(30), previewTop, w - px(60), std::max(px(300), fitH));
    LblSm[0]->setGeometry(px(90), previewTop + px(60), w - px(180), std::max(px(300), fitH) - px(120));
    LblSm[1]->setGeometry(LblSm[0]->geometry());
    HScroll1->setGeometry(px(30), height() - scrollH - 2, w - px(60), scrollH);
}

void FrmDykb::declareLeastSize()
{
    // The window places its controls itself, following its size. What it needs at least is the room of
    // its narrow layout (the tab row with the footnote box and the four buttons; the pages, the progress
    // bar, a short preview and its scroll bar), not where its controls stand now: a window made as tall
    // as the screen before its frame is known becomes shorter instead of scrolling its controls.
    const int gap = px(15);
    int width = px(30) + TabDykb->sizeHint().width() + px(45) + Label6->sizeHint().width() + px(30) + px(1500)
        + gap;
    for (QPushButton* b : { CmdJm, CmdCjwtjd, CmdYcxx, CmdTC })
        width += b->sizeHint().width() + gap;
    const int height = px(3180) + px(180) + px(300) + HScroll1->sizeHint().height() + 4;
    auto* least = new QVBoxLayout(this);
    least->setContentsMargins(0, 0, 0, 0);
    least->addSpacerItem(new QSpacerItem(width, height, QSizePolicy::Fixed, QSizePolicy::Fixed));
}

// The pages take the window's width but for the footnote column at the right, at least 14655 twips; in a
// window narrower than that they take its width but for the margins, their contents fitting it.
int FrmDykb::pageWidth() const
{
    return std::min(std::max(px(14655), width() - px(60) - px(4200)), width() - px(60));
}

int FrmDykb::pagesBottom() const
{
    const int top = TabDykb->geometry().bottom() + 1;
    const int chosen = TabDykb->currentIndex();
    int need = 0;
    if (chosen >= 0 && chosen < static_cast<int>(PicDykb.size()))
        if (const auto* body
            = PicDykb[static_cast<std::size_t>(chosen)]->findChild<QScrollArea*>(QStringLiteral("PageBody"));
            body && body->widget()) {
            const QSize columns = body->widget()->minimumSizeHint();
            need = columns.height() + 2;
            // Texts that wrap need more lines in the page's width.
            if (const QLayout* l = body->widget()->layout(); l && l->hasHeightForWidth())
                need = std::max(need, l->totalHeightForWidth(std::max(columns.width(), pageWidth() - 4)) + 2);
            if (columns.width() > pageWidth())
                need += body->horizontalScrollBar()->sizeHint().height();
        }
    return std::max(px(3180), std::min(top + need + 2, height() / 2));
}

void FrmDykb::placePages()
{
    if (mFormat)
        mFormat->fitColumns(pageWidth());
    const int top = TabDykb->geometry().bottom() + 1;
    const int h = std::max(px(600), pagesBottom() - top - 2);
    for (std::size_t i = 0; i < PicDykb.size(); ++i)
        PicDykb[i]->setGeometry(px(mPlacement.pageLeftTwips[i]), top, pageWidth(), h);
}

// The window is made as high as the screen before its frame is known; once shown, the frame is inside the
// screen too: the window gives up the frame's height and stands with the frame's top at the screen's.
void FrmDykb::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    const QRect area = windows::availableArea(*this);
    const QRect frame = frameGeometry();
    if (area.isEmpty() || frame.height() <= area.height())
        return;
    const int border = frame.height() - height();
    resize(width(), std::max(minimumHeight(), area.height() - border));
    move(x(), area.top());
}

void FrmDykb::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeControls();
}

// ---- Toolbar ----------------------------------------------------------------------------------------------

void FrmDykb::Toolbar1_ButtonClick(const QString& key)
{
    if (key == u"关闭") {
        surface().unload();
        return;
    }
    if (key == u"查看") {
        viewPart().Toolbar_View();
        return;
    }
    if (key == u"帮助")
        toolbarPart().help();
    else if (key == u"打印")
        toolbarPart().print();
    else if (key == u"保存" && gOutputToExcel == 1)
        toolbarPart().exportSheet();
    else if (key == u"保存")
        toolbarPart().save();
    else if (key == u"打开")
        toolbarPart().open();
}

void FrmDykb::CmbXiangmu_Click()
{
    itemChoice().CmbXiangmu_Click();
}

void FrmDykb::showPrintedPages(int pages)
{
    QString text = platform::Left(gVersionEditionText, 5) + QStringLiteral("版打印导出模块");
    if (pages > 0)
        text += QStringLiteral("，共") + NumberText(pages) + QStringLiteral("页");
    mTopLine = text;
    placeControls(); // shows mTopLine, shortened to the room it has
}

void FrmDykb::Dydcjz()
{
    toolbarButton(2)->setEnabled(false);
    toolbarButton(3)->setEnabled(gOutputToExcel == 1);
}

// ---- Closing ----------------------------------------------------------------------------------------------

void FrmDykb::closeEvent(QCloseEvent* event)
{
    if (!mUnloaded) {
        mUnloaded = true;
        windows::runHandler(kDykbWindowName, [this] { Form_Unload(); });
    }
    event->accept();
    QWidget::closeEvent(event);
}

void FrmDykb::Form_Unload()
{
    const output::PrintWindowReturn where = output::returnAfterClosing(lastAction, gOperationMode);
    output::PrintWindowCalls& link = output::printWindowLink();
    auto call = [](const std::function<void()>& f) {
        if (f)
            f();
    };
    switch (where) {
    case output::PrintWindowReturn::SchedulingWindow:
        call(link.showSchedulingWindow);
        break;
    case output::PrintWindowReturn::ConditionsWindow:
        call(link.showConditionsWindow);
        break;
    case output::PrintWindowReturn::ClassDataWindow:
        call(link.showClassDataWindow);
        break;
    case output::PrintWindowReturn::MainWindow:
        call(link.showMainWindow);
        break;
    case output::PrintWindowReturn::EndOfProgram:
        // The model holds another file's data now: the program ends the orderly way, after this window has
        // gone, so that windows with unsaved changes still ask. Nothing merged is ever written (every data
        // writer refuses while gMergedTimetable is set).
        if (link.endProgram)
            windows::runLater(qApp, kDykbWindowName, [end = link.endProgram] {
                if (!windows::programEndRequested())
                    end();
            });
        break;
    case output::PrintWindowReturn::Nowhere:
        break;
    }
    if (gOperationMode != u"调课")
        gOperationMode = gSavedOperationMode;
    gPrintRequest = 0;
    Xiangmu = static_cast<int>(output::PrintItem::Timetables);
    platform::Forms::unload<FrmXd>();
}

void FrmDykb::CmdTC_Click()
{
    // Ends the program as the main window's exit does: windows with unsaved changes ask first.
    if (const auto& end = output::printWindowLink().endProgram)
        end();
    else
        windows::endProgramNow();
}

// ---- The merged or compared timetable ---------------------------------------------------------------------

void FrmDykb::showTimetableResult(const QString& caption, const QString& previewText, bool merged)
{
    setWindowTitle(caption);
    if (merged) {
        // A merged timetable ends the program when this window closes; a comparison goes back to the
        // scheduling window, which the close button's own caption says.
        QAction* close = toolbarButton(6);
        close->setText(QStringLiteral("退出"));
        close->setToolTip(QStringLiteral("退出《Kelvora》"));
        itemLists().chooseItem(output::PrintItem::Timetables);
        itemLists().chooseKind(output::TimetableKind::Class);
        toolbarButton(1)->setEnabled(true);
    } else {
        OptDyfs[1]->hide();
        LblSm[0]->hide();
        RichTextBoxZb->setText(previewText);
        // The comparison is lines of text, no table: its lines stand as far apart as the font needs.
        RichTextBoxZb->setPlainLines(true);
        RichTextBoxZb->show();
    }
}

// ---- The option snapshot ----------------------------------------------------------------------------------

output::PrintWindowState& FrmDykb::options()
{
    // The window's own values and controls, then each page's and part's controls.
    output::PrintWindowState& s = *mState;
    s.Xiangmu = Xiangmu;
    s.Kbzl = Kbzl;
    s.Pl = Pl;
    s.OptDyfs = OptDyfs[1]->isChecked() ? 1 : 0;
    s.LstWjzl = std::max(0, LstWjzl->currentRow());
    s.TxtFz = TxtFz->text();
    dayPeriods().readInto(s);
    objectSelection().readInto(s);
    recordFilters().readInto(s);
    itemLists().readInto(s);
    attachments().readInto(s);
    format().readInto(s);
    fillColour().readInto(s);
    textSizes().readInto(s);
    findReplace().readInto(s);
    paper().readInto(s);
    return s;
}

void FrmDykb::pushOptions()
{
    const QList<QCheckBox*> boxes = findChildren<QCheckBox*>();
    for (QCheckBox* b : boxes) {
        const output::CheckSnapshot* c = output::checkBox(*mState, b->objectName());
        if (!c)
            continue;
        // The snapshot already holds the consequences: the boxes follow without running their handlers.
        const QSignalBlocker quiet(b);
        b->setChecked(c->value != 0);
        b->setEnabled(c->enabled);
        if (!c->caption.isEmpty())
            b->setText(c->caption);
    }
}

QCheckBox* FrmDykb::checkByName(const QString& control) const
{
    const QList<QCheckBox*> boxes = findChildren<QCheckBox*>();
    for (QCheckBox* b : boxes)
        if (b->objectName() == control)
            return b;
    return nullptr;
}

// ---- Registration -----------------------------------------------------------------------------------------

namespace output {

void registerPrintWindow()
{
    PrintWindowCalls& link = printWindowLink();
    link.open = [] {
        if (FrmDykb* w = platform::Forms::find<FrmDykb>()) {
            w->surface().showWindow();
            return;
        }
        platform::Forms::show<FrmDykb>();
    };
    link.openWithCaption = [](const QString& caption) {
        FrmDykb& w = platform::Forms::show<FrmDykb>();
        w.setWindowTitle(caption);
        if (w.loadStoppedAfter != 0)
            w.Dkdydcgs();
    };
    link.isLoaded = [] { return platform::Forms::isLoaded<FrmDykb>(); };
    link.showMainWindow = [] {
        if (FrmPkb* main = platform::Forms::find<FrmPkb>())
            main->show();
    };
    link.endProgram = [] {
        if (FrmPkb* main = platform::Forms::find<FrmPkb>())
            main->MnuTc_Click();
        else
            windows::endProgramNow();
    };
    link.mergeRefused = [] {
        if (FrmDykb* w = platform::Forms::find<FrmDykb>())
            w->leaveMergedTimetable();
    };
    link.showTimetableResult = [](const QString& caption, const QString& previewText, bool merged) {
        platform::Forms::show<FrmDykb>().showTimetableResult(caption, previewText, merged);
    };
    link.viewItemAtOnce = [](int item) {
        FrmDykb& window = platform::Forms::show<FrmDykb>();
        window.viewPart().viewItemAtOnce(item);
    };
    // The main window's calendar entries ("校历", "行事历", "进度表", "年历"): the window opens with the
    // caller's caption on the calendar's item, with the item list locked so that the window stays on that
    // table, and shows the table at once.
    windows::mainMenuWindows().showCalendarTable = [](const QString& caption, int item) {
        FrmDykb& w = platform::Forms::show<FrmDykb>();
        w.setWindowTitle(caption);
        if (w.loadStoppedAfter != 0)
            w.Dkdydcgs();
        w.itemLists().lockItem(static_cast<PrintItem>(item));
        // "附农历" stays offered for any range: the lunar days are known for every year.
        w.viewPart().Toolbar_View(false);
    };
}

} // namespace output
