#pragma once
// The print-and-export window "FrmDykb": the item and timetable-kind lists, four option pages under a tab
// strip (①内容, ②附加, ③格式, ④页面), the preview with its scroll bar and the six-button toolbar. A caller
// sets gOperationMode (and gSavedOperationMode, gPrintRequest) and shows the window; the load fills the
// controls for that mode, closing returns to the caller through output::printWindowLink().
#include "output/gui/DykbHost.h"
#include "output/gui/FrmDykb_attachments.h"
#include "output/gui/FrmDykb_contents.h"
#include "output/gui/FrmDykb_dayperiods.h"
#include "output/gui/FrmDykb_fillcolour.h"
#include "output/gui/FrmDykb_format.h"
#include "output/gui/FrmDykb_itemchoice.h"
#include "output/gui/FrmDykb_itemlists.h"
#include "output/gui/FrmDykb_objects.h"
#include "output/gui/FrmDykb_paper.h"
#include "output/gui/FrmDykb_recordfilters.h"
#include "output/gui/FrmDykb_records.h"
#include "output/gui/FrmDykb_replace.h"
#include "output/gui/FrmDykb_sizes.h"
#include "output/gui/FrmDykb_surface.h"
#include "output/gui/FrmDykb_titles.h"
#include "output/gui/FrmDykb_toolbar.h"
#include "output/gui/FrmDykb_view.h"
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableKinds.h"
#include "windows/InterfaceLevel.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabBar;
class QToolBar;

namespace platform {
class PreviewBox;
}
namespace windows {
class Guard;
}

// Where the window, its preview and its pages stand, in twips.
struct DykbPlacement {
    // The window's size and place, as the load set them.
    int widthTwips = 0, heightTwips = 0, leftTwips = 0, topTwips = 0;
    // The preview's place (top, height), as Dksy and Dkxy set it.
    int previewTopTwips = 3330, previewHeightTwips = 0;
    // Page i lies at left 30 twips and is enabled while its tab is chosen, else at −20000.
    std::array<int, 4> pageLeftTwips { 30, -20000, -20000, -20000 };
};

// The pages and parts reach the window through DykbHost only; the window values they share stand there.
class FrmDykb : public QWidget, public DykbHost {
    Q_OBJECT

public:
    // Builds the controls in their designed state and runs the load for the current gOperationMode.
    FrmDykb();
    ~FrmDykb() override;

    // ---- Its pages ----------------------------------------------------------------------------------------
    // Each page owns its controls and keeps its procedures; a new part is a class beside these
    // (FrmDykb_<part>.h and .cpp, built with the window as its DykbHost) held by the window and built in
    // buildPageContents. Parts connect their controls through the window's guard with callables.
    DykbContentsPage& contents() const override { return *mContents; } // ①内容
    DykbItemLists& itemLists() const override { return *mItemLists; }
    DykbRecordFilters& recordFilters() const override { return *mRecordFilters; }
    DykbDayPeriods& dayPeriods() const override { return *mDayPeriods; }
    DykbObjectSelection& objectSelection() const override { return *mObjectSelection; }
    DykbAttachmentsPage& attachments() const override { return *mAttachments; } // ②附加
    DykbFormatPage& format() const override { return *mFormat; } // ③格式
    DykbPaperPage& paper() const override { return *mPaper; } // ④页面
    DykbViewPart& viewPart() const override { return *mViewPart; } // "查看" and the views run at once
    DykbToolbarPart& toolbarPart() const override { return *mToolbarPart; } // 打印, 保存, 导出, 打开, 帮助
    DykbRecordsPart& records() const override { return *mRecords; } // the record tables' query options, dates
    // The window as the table builders and the views act on it (progress, preview, options set as a user).
    DykbPrintSurface& surface() const override { return *mSurface; }
    // The choice of an item (CmbXiangmu_Click forwards to it).
    DykbItemChoice& itemChoice() const override { return *mItemChoice; }

    // ---- The frame's controls -----------------------------------------------------------------------------
    QToolBar* toolbar1() const { return Toolbar1; } // keys 查看, 打印, 保存, 打开, 帮助, 关闭
    QAction* toolbarButton(int index) const override; // the button at position 1..6
    QGroupBox* frame1() const { return Frame1; } // "选打印方式"
    const std::array<QRadioButton*, 2>& optDyfs() const { return OptDyfs; }
    QListWidget* lstWjzl() const { return LstWjzl; } // "txt纯文本", "rtf带格式"
    QPushButton* cmdJm() const { return CmdJm; } // level switch
    QPushButton* cmdCjwtjd() const { return CmdCjwtjd; } // "常见问题解答"
    QPushButton* cmdYcxx() const { return CmdYcxx; } // "隐藏选项↑" / "显示选项↓"
    QPushButton* cmdTC() const { return CmdTC; } // "退出Kelvora"
    QTabBar* tabDykb() const { return TabDykb; }
    const std::array<QWidget*, 4>& picDykb() const { return PicDykb; } // the four pages
    QLabel* label6() const { return Label6; } // "表下方的附注内容"
    QLineEdit* txtFz() const { return TxtFz; }
    QProgressBar* progressBar1() const override { return ProgressBar1; }
    bool pagesFolded() const override { return mPagesFolded; }
    platform::PreviewBox* richTextBoxZb() const override { return RichTextBoxZb; }
    QScrollBar* hScroll1() const override { return HScroll1; }
    const std::array<QLabel*, 2>& lblSm() const { return LblSm; }
    QCheckBox* checkByName(const QString& control) const override;

    // ---- What the frame shows and holds (DykbHost) --------------------------------------------------------
    void offerPrintModes(bool ownPrinting, bool worksheet) override;
    void choosePrintMode(int mode) override;
    bool savesRichText() const override;
    void choosePlainTextFile() override;
    QString footnote() const override;
    void showFootnote(const QString& text) override;
    QRect footnotePlace() const override;
    void whenFootnoteChanges(std::function<void()> step) override;
    void hideGuides() override;
    int guideHeightTwips() const override;

    // ---- The window as its parts reach it -----------------------------------------------------------------
    const windows::Guard& guard() const override { return *mGuard; }
    QWidget& widget() override { return *this; }
    bool isOpen() const override;
    void unloadWindow() override;

    // The option values and the view state the table builders share. options() reads the controls into the
    // snapshot; pushOptions() shows what code without widgets changed in the snapshot's check boxes.
    output::PrintWindowState& options() override;
    output::PrintWindowState& storedOptions() override { return *mState; }
    void pushOptions() override;
    output::PrintViewState& view() override { return *mView; }

    // ---- Public procedures --------------------------------------------------------------------------------
    QString HDyzt(int field) const; // the font name of a print setting field, for a button caption
    void Cjjm(); // the basic interface
    void Gjjm(); // the advanced interface
    // The layout of a level (Gjjm or Cjjm) and the pages' level rules after it.
    void layOutLevel(bool advanced);
    void Xsxx(); // shows the option pages above the preview
    void Dksy(); // the preview over the whole window (the options hidden)
    void Dkxy(); // the preview below the option pages
    void Xczcqsxq() override; // hides the week-start and the term-start frames
    void Bt(int kind); // the title options of table kind `kind` from its print settings
    void Dkdydcgs() override; // reads the print-format settings (once per run) and shows them
    void Xsdysz() override; // shows the print settings of the current table kind in the controls
    void Dydcjz() override; // printing off until a table is built; saving by the output method
    // Preparation of the timetable kinds: class and blank; teacher and room; the teacher and room overviews.
    void Bjb(); // prepares the class and blank timetables
    void Jsjshizkb(); // prepares the teacher and room timetables
    void Sjshikb(); // prepares the teacher and room overviews
    // The merged or compared timetable that the file dialog hands over.
    void showTimetableResult(const QString& caption, const QString& previewText, bool merged);
    // The merge the window asked for was refused: the mode before it, the class timetables, ready to view.
    void leaveMergedTimetable();
    // The frequently asked questions, as shown by CmdCjwtjd.
    static QString faqText();
    // Where the window, its preview and its pages stand (twips).
    const DykbPlacement& placement() const { return mPlacement; }
    int wizardTipLeftTwips() const override;
    void showPrintedPages(int pages) override;

    // ---- Events -------------------------------------------------------------------------------------------
    void Form_Load();
    void Form_Unload();
    void Toolbar1_ButtonClick(const QString& key);
    void CmdJm_Click();
    void CmdCjwtjd_Click();
    void CmdYcxx_Click();
    void CmdTC_Click();
    void TabDykb_Click();
    void CmbXiangmu_Click();
    void CmbKbzl_Click() override;
    void OptDyfs_Click(int index);
    void LstWjzl_Click(); // the save-file kind list's tool tip follows the chosen entry

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildFrame();
    void buildPageContents();
    void connectHandlers();
    void placeControls();
    void declareLeastSize();
    void placePages();
    int pageWidth() const;
    // Where the pages end: at 3180 twips, lower when the page in front needs more height for its columns in
    // a narrow window, at most half the window's height.
    int pagesBottom() const;
    void loadRecordFile();
    QString levelCaptionStart(bool advanced, bool forLayout) const;
    // The parts of a timetable-kind change: the per-kind rules and what the merged timetable asks first.
    void kindRules();
    bool startMergedTimetable();
    QString mModeBeforeMerge; // the mode word the merge question replaced
    bool mAskingMerge = false; // the choice of the merged timetable is running
    QString mTopLine; // the whole text of the bold line at the top (Text1 may show it shortened)
    void connectRuleHandlers();

    // ---- The frame's controls -----------------------------------------------------------------------------
    QLabel* Text1 = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 2> OptDyfs {};
    QLabel* Label12 = nullptr;
    QListWidget* LstWjzl = nullptr;
    QPushButton* CmdJm = nullptr;
    QPushButton* CmdCjwtjd = nullptr;
    QPushButton* CmdYcxx = nullptr;
    QPushButton* CmdTC = nullptr;
    QTabBar* TabDykb = nullptr;
    std::array<QWidget*, 4> PicDykb {};
    QLabel* Label6 = nullptr;
    QLineEdit* TxtFz = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    platform::PreviewBox* RichTextBoxZb = nullptr;
    QScrollBar* HScroll1 = nullptr;
    std::array<QLabel*, 2> LblSm {};
    QComboBox* CmbXxlx = nullptr; // hidden: the 13 school types

    std::unique_ptr<windows::Guard> mGuard;
    std::unique_ptr<DykbContentsPage> mContents;
    std::unique_ptr<DykbItemLists> mItemLists;
    std::unique_ptr<DykbRecordFilters> mRecordFilters;
    std::unique_ptr<DykbDayPeriods> mDayPeriods;
    std::unique_ptr<DykbObjectSelection> mObjectSelection;
    std::unique_ptr<DykbAttachmentsPage> mAttachments;
    std::unique_ptr<DykbFormatPage> mFormat;
    std::unique_ptr<DykbPaperPage> mPaper;
    std::unique_ptr<DykbViewPart> mViewPart;
    std::unique_ptr<DykbToolbarPart> mToolbarPart;
    std::unique_ptr<DykbRecordsPart> mRecords;
    std::unique_ptr<DykbPrintSurface> mSurface;
    std::unique_ptr<output::PrintWindowState> mState;
    std::unique_ptr<output::PrintViewState> mView;
    bool mUnloaded = false;
    DykbPlacement mPlacement;
    bool mPagesFolded = false;
    std::unique_ptr<DykbItemChoice> mItemChoice;
    // "改为初级界面/改为高级界面": the layouts of the two levels with the pages' level rules.
    const windows::LevelSwitch mLevel;
};

namespace output {

// Fills output::printWindowLink()'s window calls with this window: opening it for the scheduling window and
// the file dialog, the merged or compared timetable, and the main window's part of closing and of the level
// switch (showing it, its layouts, the orderly end of the program).
void registerPrintWindow();

} // namespace output
