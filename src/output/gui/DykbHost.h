#pragma once
// The print-and-export window as its pages and parts see it: the window values they share, the other parts,
// the frame's own controls and procedures they use, and its guard. A part reaches the window only through
// it, so that no part needs the window's header (FrmDykb implements it; a part is built with it).
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableKinds.h"
#include "output/state/TableRegistration.h"

#include <QRect>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

class QAction;
class QCheckBox;
class QProgressBar;
class QScrollBar;
class QWidget;

class DykbContentsPage;
class DykbItemLists;
class DykbRecordFilters;
class DykbDayPeriods;
class DykbObjectSelection;
class DykbAttachmentsPage;
class DykbTitlesPart;
class DykbFormatPage;
class DykbReplacePart;
class DykbFillColourPart;
class DykbTextSizesPart;
class DykbPaperPage;
class DykbViewPart;
class DykbToolbarPart;
class DykbRecordsPart;
class DykbPrintSurface;
class DykbItemChoice;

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

class DykbHost {
public:
    virtual ~DykbHost() = default;

    // ---- Window values (names as the procedures use them) -------------------------------------------------
    // The chosen item and timetable kind as their numbers (TableKinds.h); compared through item() and kind().
    int Xiangmu = static_cast<int>(output::PrintItem::Timetables);
    int Kbzl = static_cast<int>(output::TimetableKind::Class);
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

    // ---- The chosen table ---------------------------------------------------------------------------------
    output::PrintItem item() const { return static_cast<output::PrintItem>(Xiangmu); }
    output::TimetableKind kind() const { return static_cast<output::TimetableKind>(Kbzl); }
    // The format kind of the chosen table (printSetting's first subscript).
    int HXmkb() const { return output::formatKindOf(item(), kind()); }
    // The registration row of the chosen item (output/state/TableRegistration.h): the objects it chooses, the
    // frames and boxes it shows and their captions. The pages' rules read the row, never a list of items.
    const output::ViewRegistration& table() const { return output::itemRow(item()); }
    // The item is "课表" and the timetable kind one of these.
    bool timetablesOf(std::initializer_list<output::TimetableKind> kinds) const;
    // The item is "课表" with the class, teacher or room timetables.
    bool weekTimetables() const;

    // ---- The window ---------------------------------------------------------------------------------------
    // Its guard: every handler of a part is connected through it, with a callable.
    virtual const windows::Guard& guard() const = 0;
    // The window as a widget (its font, its place, its caption), and whether it is still the open print
    // window (a view may close it).
    virtual QWidget& widget() = 0;
    virtual bool isOpen() const = 0;
    // Unloads the window: it closes, and what its views built goes with it.
    virtual void unloadWindow() = 0;

    // ---- Its pages and parts ------------------------------------------------------------------------------
    virtual DykbContentsPage& contents() const = 0; // ①内容, laid out of the next four parts
    virtual DykbItemLists& itemLists() const = 0; // the item and kind lists, the count of tables
    virtual DykbRecordFilters& recordFilters() const = 0; // the record queries and the date range
    virtual DykbDayPeriods& dayPeriods() const = 0; // "星期" and "节次"
    virtual DykbObjectSelection& objectSelection() const = 0; // grades, classes, courses, teachers, rooms
    virtual DykbAttachmentsPage& attachments() const = 0; // ②附加
    // The part of ②附加 that the attachments page holds and places: "表格标题".
    DykbTitlesPart& titles() const;
    virtual DykbFormatPage& format() const = 0; // ③格式
    // The parts of ③格式 that the format page holds and places: "查找和临时替换", "底色", and "正文行高" with
    // "正文列宽(字数)".
    DykbReplacePart& findReplace() const;
    DykbFillColourPart& fillColour() const;
    DykbTextSizesPart& textSizes() const;
    virtual DykbPaperPage& paper() const = 0; // ④页面
    virtual DykbViewPart& viewPart() const = 0;
    virtual DykbToolbarPart& toolbarPart() const = 0;
    virtual DykbRecordsPart& records() const = 0;
    virtual DykbPrintSurface& surface() const = 0;
    virtual DykbItemChoice& itemChoice() const = 0;

    // ---- The option values and the view state the table builders share ------------------------------------
    virtual output::PrintWindowState& options() = 0; // read from the controls
    virtual output::PrintWindowState& storedOptions() = 0; // as the snapshot holds them
    virtual void pushOptions() = 0;
    virtual output::PrintViewState& view() = 0;

    // ---- The frame's controls -----------------------------------------------------------------------------
    virtual QAction* toolbarButton(int index) const = 0; // 1 查看 … 6 关闭
    virtual platform::PreviewBox* richTextBoxZb() const = 0; // the preview
    virtual QScrollBar* hScroll1() const = 0;
    virtual QProgressBar* progressBar1() const = 0;
    // True while "显示选项↓" has folded the option pages away and the preview fills the window.
    virtual bool pagesFolded() const = 0;
    // A check box of the pages by its control name, nullptr when there is none.
    virtual QCheckBox* checkByName(const QString& control) const = 0;

    // ---- What the frame shows and holds -------------------------------------------------------------------
    // "选打印方式": the methods offered (own printing, the worksheet); a method chosen (0 own printing, 1 the
    // worksheet) with its rules run once, whether or not it was chosen before.
    virtual void offerPrintModes(bool ownPrinting, bool worksheet) = 0;
    virtual void choosePrintMode(int mode) = 0;
    // The kind of file "保存" writes: "rtf带格式" chosen; "txt纯文本" chosen.
    virtual bool savesRichText() const = 0;
    virtual void choosePlainTextFile() = 0;
    // "表下方的附注内容": the footnote typed, a stored footnote shown in its box, where the box stands
    // (pixels, in the window), and a step run whenever its text changes (through the guard).
    virtual QString footnote() const = 0;
    virtual void showFootnote(const QString& text) = 0;
    virtual QRect footnotePlace() const = 0;
    virtual void whenFootnoteChanges(std::function<void()> step) = 0;
    // The guide texts in the preview's place: hidden once a table or an opened file stands in the preview;
    // the height of the first (twips), under which the wizard tips about the options stand.
    virtual void hideGuides() = 0;
    virtual int guideHeightTwips() const = 0;

    // ---- The frame's procedures ---------------------------------------------------------------------------
    virtual void Dydcjz() = 0; // printing off until a table is built; saving by the output method
    virtual void Xsdysz() = 0; // the chosen table's stored print format shown
    virtual void Xczcqsxq() = 0; // hides the week-start and the term-start frames
    virtual void Dkdydcgs() = 0; // reads the print-format settings (once per run) and shows them
    virtual void CmbKbzl_Click() = 0;
    // Where the wizard tips about the pages stand: right of the toolbar and the preview (twips).
    virtual int wizardTipLeftTwips() const = 0;
    // The bold line at the top: the module's name, with the pages the preview prints on ("，共3页") once
    // a table is shown; 0 pages: the name alone.
    virtual void showPrintedPages(int pages) = 0;
};
