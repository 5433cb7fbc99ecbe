#pragma once
// The print-and-export window "FrmDykb": the item and timetable-kind lists, four option pages under a tab
// strip (①内容, ②附加, ③格式, ④页面), the preview with its scroll bar and the six-button toolbar. A caller
// sets gOperationMode (and gSavedOperationMode, gPrintRequest) and shows the window; the load fills the
// controls for that mode, closing returns to the caller through output::printWindowLink().
#include "output/gui/FrmDykb_attachments.h"
#include "output/gui/FrmDykb_calendar.h"
#include "output/gui/FrmDykb_contents.h"
#include "output/gui/FrmDykb_format.h"
#include "output/gui/FrmDykb_itemchoice.h"
#include "output/gui/FrmDykb_paper.h"
#include "output/gui/FrmDykb_records.h"
#include "output/gui/FrmDykb_surface.h"
#include "output/gui/FrmDykb_toolbar.h"
#include "output/gui/FrmDykb_view.h"
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableKinds.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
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

// What the window read of the school when it loaded.
struct DykbSchoolFacts {
    // The day's period counts.
    int periodsPerDay = 0, morningPeriods = 0, afternoonPeriods = 0, eveningPeriods = 0;
    int highestGrade = 0; // highest grade code with classes
    int lowerStageLastGrade = 0; // last grade of the lower stage ("初中"/"小学")
    std::vector<QString> schoolTypeNames; // 1..13
    std::vector<int> substituteCounts, substitutedCounts; // per teacher 0..gTeacherCount
};

// Where the window, its preview and its pages stand, in twips.
struct DykbPlacement {
    // The window's size and place, as the load set them.
    int widthTwips = 0, heightTwips = 0, leftTwips = 0, topTwips = 0;
    // The preview's place (top, height), as Dksy and Dkxy set it.
    int previewTopTwips = 3330, previewHeightTwips = 0;
    // Page i lies at left 30 twips and is enabled while its tab is chosen, else at −20000.
    std::array<int, 4> pageLeftTwips { 30, -20000, -20000, -20000 };
};

class FrmDykb : public QWidget {
    Q_OBJECT
    // The pages are the window's own pieces: they reach its guard and its private procedures.
    friend class DykbContentsPage;
    friend class DykbAttachmentsPage;
    friend class DykbFormatPage;
    friend class DykbPaperPage;
    friend class DykbPrintSurface;
    friend class DykbRecordsPart;
    friend class DykbToolbarPart;
    friend class DykbItemChoice;
    friend void output::connectWeekBlankLines(FrmDykb& w);

public:
    // Builds the controls in their designed state and runs the load for the current gOperationMode.
    FrmDykb();
    ~FrmDykb() override;

    // ---- Its pages ----------------------------------------------------------------------------------------
    // Each page owns its controls and keeps its procedures; a new part is a class beside these
    // (FrmDykb_<part>.h and .cpp, constructed with the window) held by the window and built in
    // buildPageContents. Parts connect their controls through the window's guard with callables.
    DykbContentsPage& contents() const { return *mContents; } // ①内容
    DykbAttachmentsPage& attachments() const { return *mAttachments; } // ②附加
    DykbFormatPage& format() const { return *mFormat; } // ③格式
    DykbPaperPage& paper() const { return *mPaper; } // ④页面
    DykbViewPart& viewPart() const { return *mViewPart; } // "查看" and the views run at once
    DykbToolbarPart& toolbarPart() const { return *mToolbarPart; } // 打印, 保存, 导出, 打开, 帮助
    DykbRecordsPart& records() const { return *mRecords; } // the record tables' query options and dates
    // The window as the table builders and the views act on it (progress, preview, options set as a user).
    DykbPrintSurface& surface() const { return *mSurface; }

    // ---- The frame of the window -------------------------------------------------------------------------
    QLabel* Text1 = nullptr; // bold line at the top
    QToolBar* Toolbar1 = nullptr; // keys 查看, 打印, 保存, 打开, 帮助, 关闭
    QGroupBox* Frame1 = nullptr; // "选打印方式"
    std::array<QRadioButton*, 2> OptDyfs {};
    QLabel* Label12 = nullptr; // "保存文件种类"
    QListWidget* LstWjzl = nullptr; // "txt纯文本", "rtf带格式"
    QPushButton* CmdJm = nullptr; // level switch
    QPushButton* CmdCjwtjd = nullptr; // "常见问题解答"
    QPushButton* CmdYcxx = nullptr; // "隐藏选项↑" / "显示选项↓"
    QPushButton* CmdTC = nullptr; // "退出Kelvora"
    QTabBar* TabDykb = nullptr;
    std::array<QWidget*, 4> PicDykb {};
    QLabel* Label6 = nullptr; // "表下方的附注内容"
    QLineEdit* TxtFz = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    platform::PreviewBox* RichTextBoxZb = nullptr;
    QScrollBar* HScroll1 = nullptr;
    std::array<QLabel*, 2> LblSm {}; // guide texts in the preview's place
    QComboBox* CmbXxlx = nullptr; // hidden: the 13 school types
    QListWidget* List = nullptr; // hidden, sorted: reorders LstJs by name
    QListWidget* List1 = nullptr; // hidden, sorted: reorders LstKc by name

    // The toolbar button at position 1..6.
    QAction* toolbarButton(int index) const;

    // ---- Window values (names as the other procedures use them) -------------------------------------------
    int Xiangmu = 0;
    int Kbzl = 0;
    int Pl = 0;
    int Mpzs = 1, Myps = 2;
    int Bnfkc = 1, Bnfbj = 0, Bnfjs = 0, Bnfjshi = 0;
    int Bwfjs = 0, Bwfjshi = 0, Bwftyk = 0;
    int Bjm = 1, Kcm = 1, Jsm = 0, Jshim = 1;
    int Th = 0;
    // The day's period counts when the window loaded.
    DykbSchoolFacts facts; // with the grades, the school type names and the substitution counts
    QString lastAction; // "打印" or "查看" after the toolbar acted
    QString ownPrintingGuide; // the three paragraphs of LblSm(0)
    int borderStyleA = 9, borderStyleB = 3;
    // Where Load stopped: 0 ran to the end, else the step after which it returned.
    int loadStoppedAfter = 0;

    // The option values and the view state the table builders share. options() reads the controls into the
    // snapshot; pushOptions() shows what code without widgets changed in the snapshot's check boxes.
    output::PrintWindowState& options();
    void pushOptions();
    output::PrintViewState& view() { return *mView; }

    // ---- Public procedures --------------------------------------------------------------------------------
    output::PrintItem item() const { return static_cast<output::PrintItem>(Xiangmu); }
    output::TimetableKind kind() const { return static_cast<output::TimetableKind>(Kbzl); }
    // The table kind whose print settings apply: the item + 10, or the timetable kind for item 0.
    int HXmkb() const
    {
        return item() != output::PrintItem::Timetables ? output::formatKind(item())
                                                       : output::formatKind(kind());
    }
    // The window's caption for the report another window asked for.
    QString HDyctbt(const QString& start) const;
    QString HDyzt(int field) const; // the font name of a print setting field, for a button caption
    void Cjjm(); // the basic interface
    void Gjjm(); // the advanced interface
    void Xsxx(); // shows the option pages above the preview
    void Dksy(); // the preview over the whole window (the options hidden)
    void Dkxy(); // the preview below the option pages
    void Xczcqsxq(); // hides the week-start and the term-start frames
    void Bt(int kind); // the title options of table kind `kind` from its print settings
    void Dkdydcgs(); // reads the print-format settings (once per run) and shows them
    void Xsdysz(); // shows the print settings of the current table kind in the controls
    void Dydcjz(); // printing off until a table is built; saving by the output method
    // Preparation of the timetable kinds: class and blank; teacher and room; the teacher and room overviews.
    void Bjb(); // prepares the class and blank timetables
    void Jsjshizkb(); // prepares the teacher and room timetables
    void Sjshikb(); // prepares the teacher and room overviews
    // The merged or compared timetable that the file dialog hands over.
    void showTimetableResult(const QString& caption, const QString& previewText, bool merged);
    // The frequently asked questions, as shown by CmdCjwtjd.
    static QString faqText();
    // Where the window, its preview and its pages stand (twips).
    const DykbPlacement& placement() const { return mPlacement; }
    // Where the wizard tips about the pages stand: right of the toolbar and the preview (twips).
    int wizardTipLeftTwips() const;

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
    void CmbKbzl_Click();
    void OptDyfs_Click(int index);
    void LstWjzl_Click(); // the save-file kind list's tool tip follows the chosen entry

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildFrame();
    void buildPageContents();
    void connectHandlers();
    void placeControls();
    void placePages();
    int pageWidth() const;
    void setCheckQuietly(QCheckBox* box, bool ticked);
    void selectQuietly(QComboBox* box, int index);
    void loadRecordFile();
    QString levelCaptionStart(bool advanced, bool forLayout) const;
    // The item is one of these.
    bool itemIn(std::initializer_list<output::PrintItem> items) const;
    // The item is "课表" and the timetable kind one of these.
    bool timetablesOf(std::initializer_list<output::TimetableKind> kinds) const;
    // The item is "课表" with the class, teacher or room timetables.
    bool weekTimetables() const;
    QCheckBox* checkByName(const QString& control) const;
    // The parts of a timetable-kind change: the per-kind rules and what the merged timetable asks first.
    void kindRules();
    bool startMergedTimetable();
    void connectRuleHandlers();

    std::unique_ptr<windows::Guard> mGuard;
    std::unique_ptr<DykbContentsPage> mContents;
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
    // The choice of an item (CmbXiangmu_Click forwards to it).
    std::unique_ptr<DykbItemChoice> mItemChoice;

public:
    DykbItemChoice& itemChoice() const { return *mItemChoice; }
};

namespace output {

// Fills output::printWindowLink()'s window calls with this window: opening it for the scheduling window and
// the file dialog, the merged or compared timetable, and the main window's part of closing and of the level
// switch (showing it, its layouts, the orderly end of the program).
void registerPrintWindow();

} // namespace output
