#pragma once
// The print-and-export window "FrmDykb": the item and timetable-kind lists, four option pages under a tab
// strip (①内容, ②附加, ③格式, ④页面), the preview with its scroll bar and the six-button toolbar. A caller
// sets gOperationMode (and gSavedOperationMode, gPrintRequest) and shows the window; the load fills the
// controls for that mode, closing returns to the caller through output::printWindowLink().
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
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

class FrmDykb : public QWidget, public output::PrintWindow {
    Q_OBJECT
public:
    // Builds the controls in their designed state and runs the load for the current gOperationMode.
    FrmDykb();
    ~FrmDykb() override;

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

    // ---- Page ①: item, kind and the selection -------------------------------------------------------------
    QGroupBox* FraXiangmu = nullptr; // "项目种类"
    QComboBox* CmbXiangmu = nullptr;
    QGroupBox* FraKb = nullptr; // "课表种类"
    QComboBox* CmbKbzl = nullptr;
    QGroupBox* FraKkbzs = nullptr; // "张数"
    QComboBox* CmbKkbzs = nullptr;
    QGroupBox* FraQx = nullptr; // "期限"
    QRadioButton* OptCq = nullptr; // "长期"
    QRadioButton* Optls = nullptr; // "临时"
    QGroupBox* FraXzjsfs = nullptr; // "选教师方式"
    std::array<QRadioButton*, 2> OptXzjsfs {};
    QGroupBox* FraXzjlfs = nullptr; // "查询方式"
    std::array<QRadioButton*, 9> OptXzjlfs {};
    QGroupBox* FraBtqxjl = nullptr; // records by period of validity
    std::array<QCheckBox*, 3> ChkBtqxjl {};
    QPushButton* CmdScgqjl = nullptr; // delete expired records
    QGroupBox* FraRqfw = nullptr; // "日期范围"
    QDateEdit* DTPicker1 = nullptr;
    QDateEdit* DTPicker2 = nullptr;
    QLabel* LblBxts = nullptr; // "被选天数"
    QGroupBox* FraXq = nullptr; // "星期"
    QCheckBox* ChkQz = nullptr; // "全周"
    QListWidget* LstXq = nullptr;
    QGroupBox* FraJc = nullptr; // "节次"
    QCheckBox* ChkQt = nullptr; // "全天"
    std::array<QCheckBox*, 3> ChkWb {}; // "上午", "下午", "晚上"
    QListWidget* LstJc = nullptr;
    QGroupBox* FraNjbj = nullptr; // "年级和班级"
    QRadioButton* OptQx = nullptr; // "全校"
    QRadioButton* OptFw2 = nullptr; // "初中"
    QRadioButton* OptFw3 = nullptr; // "高中"
    QRadioButton* OptNj = nullptr; // "年级"
    QRadioButton* OptBj = nullptr; // "班级"
    QListWidget* LstNj = nullptr;
    QListWidget* LstBj = nullptr;
    QCheckBox* Chkddkbj = nullptr; // "长期调课的班级"
    QGroupBox* FraKc = nullptr; // "课程"
    QCheckBox* ChkQbkc = nullptr; // "全部"
    QRadioButton* OptDmkc = nullptr; // "代码排序"
    QRadioButton* OptMckc = nullptr; // "名称排序"
    QLineEdit* TxtKckz = nullptr; // quick find
    QListWidget* LstKc = nullptr;
    QGroupBox* FraJs = nullptr; // "教师"
    QCheckBox* ChkQbjs = nullptr; // "全部"
    QCheckBox* ChkBzr = nullptr; // "全　部班主任"
    QRadioButton* OptDmjs = nullptr; // "代码排序"
    QRadioButton* OptXmjs = nullptr; // "姓名排序"
    QLineEdit* TxtJskz = nullptr; // quick find
    QListWidget* LstJs = nullptr;
    QCheckBox* Chkddkjs = nullptr; // "长期调课教师"
    QPushButton* CmdYdjsk = nullptr; // "移到教师框"
    QGroupBox* FraJshi = nullptr; // "专用教室"
    QCheckBox* ChkQbjshi = nullptr; // "全部"
    QListWidget* LstJshi = nullptr;
    QCheckBox* Chkddkjshi = nullptr; // "长期调课的教室"
    QGroupBox* FraYktj = nullptr; // "教师总表有课统计"
    QCheckBox* ChkGtykjstj = nullptr; // "各天有课节数统计"
    QCheckBox* ChkGjyktstj = nullptr; // "各节有课天数统计"
    std::array<QLabel*, 2> LblBxkbzs {}; // "被选课表张数", the count
    QCheckBox* ChkHwkkb = nullptr; // "含无课的课表"
    QGroupBox* FraKszc = nullptr; // "考试周次"
    QComboBox* CmbKszc = nullptr;

    // ---- Page ②: attachments, title, start date -----------------------------------------------------------
    QCheckBox* ChkBnfkc = nullptr; // "课表内附课程"
    QCheckBox* ChkBnfbj = nullptr; // "课表内附班级"
    QCheckBox* ChkBnfjs = nullptr; // "课表内附教师"
    QCheckBox* ChkBnfjshi = nullptr; // "课表内附教室"
    QCheckBox* ChkBwfjs = nullptr; // "课表外附教师"
    QCheckBox* ChkBwfjshi = nullptr; // "课表外附教室"
    QCheckBox* ChkBwftyk = nullptr; // "课表外附统一课"
    QCheckBox* ChkFjsjshidm = nullptr; // "附班主任姓名"
    QCheckBox* ChkBwzfbfjs = nullptr; // "表外只附部分教师" and other captions
    QCheckBox* ChkBhjm = nullptr; // "包含级名"
    QCheckBox* ChkFzxsj = nullptr; // "附作息时间"
    QCheckBox* ChkFqyrq = nullptr; // "附启用日期"
    QCheckBox* ChkLpkhb = nullptr; // "连排课合并"
    QCheckBox* ChkZhlsdktz = nullptr; // "转换成临时代课通知"
    QCheckBox* ChkZdabksx = nullptr; // "自动按班级顺序"
    std::array<QCheckBox*, 2> ChkZhzj {}; // notices: "附原课", "附新课"
    QGroupBox* FraJkh = nullptr; // "格内加空行"
    std::array<QCheckBox*, 3> ChkJkhfs {}; // (1) "上空行", (2) "下空行"; 0 unused
    QLabel* LblZjkk = nullptr; // "下午增加空课节数"
    QComboBox* CmbZjkkjs = nullptr;
    QLabel* LblZjmgkd = nullptr; // "增加每格宽度字数"
    QComboBox* CmbZjmgkd = nullptr;
    QGroupBox* FraJhj = nullptr; // "班级课表节后加"
    std::array<QComboBox*, 3> CmbJhjjc {};
    std::array<QComboBox*, 3> CmbJhjnr {};
    QGroupBox* FraBgbt = nullptr; // "表格标题"
    QCheckBox* ChkJbt = nullptr; // "附标题"
    std::array<QRadioButton*, 3> OptQdbtnrfs {};
    QLabel* LblBtnr = nullptr; // "标题内容"
    QLineEdit* TxtBtnr = nullptr;
    QGroupBox* FraXm = nullptr; // "校名"
    std::array<QRadioButton*, 2> OptXxm {}; // "简称", "全称"
    QGroupBox* FraBgsfyhzh = nullptr; // "每张表格上方一行"
    std::array<QCheckBox*, 2> ChkBty1g {}; // "标题左移1格", "标题右移1格"
    QLabel* LblFzmhzs = nullptr; // "附注内容每行字数增加"
    QComboBox* Cmbfzmhzszj = nullptr;
    QGroupBox* FraQyrq = nullptr; // "课表启用日期"
    std::array<QRadioButton*, 3> OptQyrq {}; // "开学日期", "今天", "在上框自选"
    QDateEdit* DTPickerQyrq = nullptr;

    // ---- Page ③: layout, names, alignment, find and replace -----------------------------------------------
    QGroupBox* FraPlfs = nullptr; // "课表排列方式"
    std::array<QRadioButton*, 2> OptPl {};
    QGroupBox* FraXqrq = nullptr; // "首列"
    std::array<QRadioButton*, 2> OptXqrq {}; // "星期", "连续日期（排寒暑假课表）"
    QGroupBox* FraXqm = nullptr; // "星期名"
    std::array<QRadioButton*, 3> OptXqm {};
    QGroupBox* FraBjm = nullptr; // "班级名"
    std::array<QRadioButton*, 2> OptBjm {};
    QGroupBox* FraKcm = nullptr; // "课程名"
    std::array<QRadioButton*, 2> OptKcm {};
    QGroupBox* FraJsm = nullptr; // "教师名"
    std::array<QRadioButton*, 3> OptJsm {};
    QGroupBox* FraJshim = nullptr; // "教室名"
    std::array<QRadioButton*, 2> OptJshim {};
    QCheckBox* ChkTh = nullptr; // "格内课程教师同行"
    QCheckBox* ChkSclzxmkg = nullptr; // "删两字姓名中空格"
    std::array<QLabel*, 2> LblDqfs {};
    std::array<QComboBox*, 2> CmbDqfs {};
    QGroupBox* FraDise = nullptr; // "底色"
    QComboBox* CmbDswz = nullptr;
    QComboBox* CmbDise = nullptr;
    QGroupBox* FraSzbqj = nullptr; // "数字用"
    std::array<QRadioButton*, 2> OptSzbqj {}; // "半角", "全角"
    QGroupBox* FraMzksxq = nullptr; // "每周星期"
    QLabel* Label11 = nullptr; // "开始"
    QComboBox* CmbMzksxq = nullptr;
    QLabel* LblMlkd = nullptr; // "末列字数"
    QComboBox* CmbMlzs = nullptr;
    QListWidget* LstYrgs = nullptr; // "×月×日", "×月×", "最简"
    QLabel* LblXslzc = nullptr; // "周次"
    QComboBox* CmbXslzc = nullptr;
    QGroupBox* FraZwhg = nullptr; // "正文行高"
    std::array<QRadioButton*, 2> OptZwhg {};
    QLineEdit* TxtZwhg = nullptr;
    QGroupBox* FraZwlk = nullptr; // "正文列宽(字数)"
    std::array<QRadioButton*, 2> OptZwlk {};
    QLineEdit* TxtZwlk = nullptr;
    QGroupBox* FraKbfbfs = nullptr; // "课表分布方式"
    QComboBox* CmbKbfbfs = nullptr;
    QPushButton* CmdFzgs = nullptr; // "复制格式"
    QGroupBox* FraTh = nullptr; // "查找和临时替换"
    std::array<QLabel*, 4> LblTh {};
    std::array<QLineEdit*, 2> TxtCz {};
    std::array<QRadioButton*, 3> OptCz {}; // "逐个", "全部", "部分"
    QCheckBox* ChkTsth = nullptr; // "同时替换"
    QCheckBox* ChkGs = nullptr; // "改色"
    QComboBox* CmbThjs = nullptr;
    QPushButton* CmdCz = nullptr; // "查看后查找"

    // ---- Page ④: fonts, paper, position -------------------------------------------------------------------
    QGroupBox* Frame4 = nullptr; // "字体字号"
    std::array<QPushButton*, 3> CmdZt {}; // title, body, attached contents
    QGroupBox* Frame3 = nullptr; // "纸张"
    QComboBox* CmbZx = nullptr;
    QLineEdit* TxtZk = nullptr;
    QLineEdit* TxtZg = nullptr;
    QGroupBox* Frame6 = nullptr; // "表格在纸上的位置"
    QLabel* LblMpzs = nullptr; // "每横排含课表张数"
    QComboBox* CmbMpzs = nullptr;
    QLabel* LblMyps = nullptr; // "每页纸含横排数"
    QComboBox* CmbMyps = nullptr;
    std::array<QCheckBox*, 2> ChkZdjz {}; // "水平自动居中", "竖直自动居中"
    QLineEdit* TxtZbj = nullptr; // "左边距"
    QLineEdit* TxtSbj = nullptr; // "上边距"
    QLabel* LblSpjj = nullptr;
    QLineEdit* TxtSpjj = nullptr;
    QLabel* LblSzjj = nullptr;
    QLineEdit* TxtSzjj = nullptr;
    std::array<QLabel*, 6> Label5 {}; // units ("字", "行"); 4 and 5 beside the gaps
    QGroupBox* FraDyfs = nullptr; // "打印份数"
    QLineEdit* TxtDyfs = nullptr;
    std::array<QLabel*, 3> Label16 {}; // notes
    QLabel* LblZzhs = nullptr; // paper height in lines
    QLabel* LblBghs = nullptr; // lines of the table
    QLabel* LblDcsd = nullptr; // note on export speed
    QGroupBox* FraHs = nullptr; // "行数"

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
    QString Zjkhlb;
    // The day's period counts when the window loaded.
    int periodsPerDay = 0, morningPeriods = 0, afternoonPeriods = 0, eveningPeriods = 0;
    int highestGrade = 0; // highest grade code with classes
    int lowerStageLastGrade = 0; // last grade of the lower stage ("初中"/"小学")
    std::vector<QString> schoolTypeNames; // 1..13
    std::vector<int> substituteCounts, substitutedCounts; // per teacher 0..gTeacherCount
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
    int HXmkb() const
    {
        return item() != output::PrintItem::Timetables ? output::formatKind(item())
                                                       : output::formatKind(kind());
    }
    QString HDyctbt(const QString& start) const;
    QString HDyzt(int field) const;
    void Cjjm();
    void Gjjm();
    void Xsxx();
    void Dksy();
    void Dkxy();
    void Ksjsrq(); // the year calendar's range: 1 January to 31 December of this year, in both date pickers
    void Xczcqsxq(); // hides the week-start and the term-start frames
    void Bjjcbxyc(); // full class names, and their choice hidden
    void Bt(int kind);
    void Dkdydcgs();
    void Xsdysz();
    void Bxxq(const QString& unused = QString()); // collects the chosen weekdays ("全周" or the weekday list)
    void Bxjc(); // collects the chosen periods (with the selection page's handlers)
    void Dydcjz(); // printing off until a table is built; saving by the output method
    // Show/hide rules used by the layouts and the load.
    void Yktjxsycyxjz();
    void Jhjxsycyxjz();
    void Bwftykxsyc();
    void Gnjkhxsyc();
    void Spdqfsxsyc();
    void Szdqfsxsyc();
    void Fzgsxsyc();
    void Bwjslszj();
    void Czthycxs();
    void Kbfbfsxsyc();
    void Btydxsyc();
    void Bhjmxsyc();
    void Sclzxmkgxsyc();
    void Gbbgwzsmxsyc();
    void Spjgjjxsyc();
    void Szjgjjxsyc();
    void Njbjxsyc();
    void Kcxsyc();
    void Fjsdmxsyc();
    void Zhlsdktzxsyc();
    void Hskxsyc();
    void Btxsyc();
    void Bwzfbfjsxsyc();
    void Bwfbfjskmc();
    void Bwfjshixsyc();
    void Thxsyc();
    void Ywjshi();
    void Cgzyx();
    void Bfthxsyc();
    void Zdsxbtzhxsyc();
    void Slkxsyc();
    void Mypsmpzsxsyc();
    void Bxsxsyc();
    void Zwhgkxsyc();
    void Zwlkkxsyc();
    void Lpkhbxsyc();
    void Fjztxsyc();
    void Wbxs();
    // Preparation of the timetable kinds: class and blank; teacher and room; the teacher and room overviews.
    void Bjb();
    void Jsjshizkb();
    void Sjshikb();
    void TxtZwlk_Change();
    // The merged or compared timetable that the file dialog hands over.
    void showTimetableResult(const QString& caption, const QString& previewText, bool merged);
    // The frequently asked questions, as shown by CmdCjwtjd.
    static QString faqText();
    // The preview's place in twips (top, height), as Dksy and Dkxy set it.
    int previewTopTwips() const { return mPreviewTop; }
    int previewHeightTwips() const { return mPreviewHeight; }
    // Window size and place in twips, as the load set them.
    int widthTwips() const { return mWidthTwips; }
    int heightTwips() const { return mHeightTwips; }
    int leftTwips() const { return mLeftTwips; }
    int topTwips() const { return mTopTwips; }
    // Page i lies at left 30 twips and is enabled while its tab is chosen, else at −20000.
    int pageLeftTwips(int i) const { return mPageLeft[static_cast<std::size_t>(i)]; }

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
    void CmbMpzs_Click();
    void CmbMyps_Click();

    // ---- output::PrintWindow ------------------------------------------------------------------------------
    void setChkQt(bool ticked) override;
    void setChkQz(bool ticked) override;
    void setChkWb(int index, bool ticked) override;
    void setOptPl(int index) override;
    void setCmbMpzs(int index) override;
    void setCmbMyps(int index) override;
    void setChkZdjz(int index, bool ticked) override;
    void setTxtZbj(const QString& text) override;
    void setTxtSbj(const QString& text) override;
    void setTxtSpjj(const QString& text) override;
    void setTxtSzjj(const QString& text) override;
    void setTxtZwhg(const QString& text) override;
    void setTxtBtnr(const QString& text) override;
    void setCheck(const QString& control, bool ticked) override;
    void setProgress(int value) override;
    void setPreviewText(const QString& text) override;
    QString previewText() const override;
    void showPreview(bool visible) override;
    void setPreviewWidth(int twips) override;
    int previewWidth() const override;
    void setPreviewFont(int start, int length, const QString& name, float size, bool bold) override;
    void setHScroll(int maximum, int largeChange) override;
    void setLabel(output::PrintLabel label, const QString& text) override;
    void enableToolbarButton(int index, bool enabled) override;
    void showTip(int number, const QString& text, int left, int top, int width, int height) override;
    void showWindow() override;
    void unload() override;
    QString examName() const override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildFrame();
    void buildPageContents();
    void buildSelectionPage(QWidget* page);
    void buildAttachmentsPage(QWidget* page);
    void buildFormatPage(QWidget* page);
    void buildPaperPage(QWidget* page);
    void connectHandlers();
    void placeControls();
    void placePages();
    int pageWidth() const;
    void setCheckQuietly(QCheckBox* box, bool ticked);
    void selectQuietly(QComboBox* box, int index);
    void fillSelectionLists();
    void loadRecordFile();
    QString levelCaptionStart(bool advanced, bool forLayout) const;
    // The item is one of these.
    bool itemIn(std::initializer_list<output::PrintItem> items) const;
    // The item is "课表" and the timetable kind one of these.
    bool timetablesOf(std::initializer_list<output::TimetableKind> kinds) const;
    // The item is "课表" with the class, teacher or room timetables.
    bool weekTimetables() const;
    QCheckBox* checkByName(const QString& control) const;
    // Kinds 1 and 4 and items 6 and 15 with teachers chosen by class and course.
    bool teachersByClassAndCourse() const;
    // Both date pickers lie before 2021/01/01.
    bool datesBefore2021() const;
    // The rules an item change runs, before and after the item's print format is applied.
    void runItemRules();
    void runRulesAfterFormat();
    // The rules and preparation a timetable-kind change runs after the kind's print format is applied.
    void runKindRules();
    void connectRuleHandlers();

    std::unique_ptr<windows::Guard> mGuard;
    std::unique_ptr<output::PrintWindowState> mState;
    std::unique_ptr<output::PrintViewState> mView;
    bool mUnloaded = false;
    int mPreviewTop = 3330, mPreviewHeight = 0;
    int mWidthTwips = 0, mHeightTwips = 0, mLeftTwips = 0, mTopTwips = 0;
    std::array<int, 4> mPageLeft { 30, -20000, -20000, -20000 };
    bool mPagesFolded = false;
};

namespace output {

// Fills output::printWindowLink()'s window calls with this window: opening it for the scheduling window and
// the file dialog, the merged or compared timetable, and the main window's part of closing and of the level
// switch (showing it, its layouts, the orderly end of the program).
void registerPrintWindow();

} // namespace output
