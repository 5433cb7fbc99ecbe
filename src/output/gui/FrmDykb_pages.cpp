// The four option pages of the print-and-export window with their controls in the designed state:
// ①内容 (item, kind, selection), ②附加 (attachments, title, start date), ③格式 (layout, names, alignment,
// find and replace), ④页面 (fonts, paper, position).
#include "output/gui/FrmDykb.h"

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

namespace {

// Copies a null-terminated UTF-16 literal into a QString. The helpers below take captions as
// char16_t pointers and convert them here, so the Chinese texts do not depend on the compiler's
// narrow character set.
QString u16(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// The parent owns the new box, so the raw pointer needs no delete. The object name is read as
// Latin-1 and may hold brackets, as in "ChkWb(0)"; it must be plain ASCII, while the caption can
// be any Unicode text.
QCheckBox* chk(QWidget* parent, const char* name, const char16_t* caption)
{
    auto* b = new QCheckBox(u16(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// Qt makes radio buttons exclusive among those with the same parent. The parent passed here
// therefore decides which buttons switch each other off, unless a later call to row() gives them a
// new one.
QRadioButton* opt(QWidget* parent, const char* name, const char16_t* caption)
{
    auto* b = new QRadioButton(u16(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// The box comes without a layout. The caller installs exactly one on it, through vbox(), grid(),
// options() or a QHBoxLayout of its own, because a widget can hold only one layout.
QGroupBox* frame(QWidget* parent, const char* name, const char16_t* caption)
{
    auto* f = new QGroupBox(u16(caption), parent);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

// A caption of u"" is allowed and gives an empty label whose text can be set later through the
// returned pointer.
QLabel* label(QWidget* parent, const char* name, const char16_t* caption)
{
    auto* l = new QLabel(u16(caption), parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// When items are given, Qt makes the first one current, so the order of a list also sets its
// default. With no items the current index stays -1 until something is added.
QComboBox* combo(QWidget* parent, const char* name, const QStringList& items = {}, bool editable = false)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    c->setEditable(editable);
    // The box follows its contents in width, so a combo created empty grows when its items are
    // added later.
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

// The chars argument sets only the visible width. It does not limit the length of the input, which
// needs setMaxLength, and no validator is installed, so a reader of a numeric field has to parse
// the text itself.
QLineEdit* txt(QWidget* parent, const char* name, int chars)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    // The width is that many zeros in the edit's own font plus 12 pixels: chars = 4 measures
    // "0000" and adds 12. The size is fixed, so layouts neither stretch nor shrink the field.
    e->setFixedWidth(QFontMetrics(e->font()).horizontalAdvance(QString(chars, QLatin1Char('0'))) + 12);
    return e;
}

// A light yellow list: several lines can be chosen; with columns the lines run down, then on.
QListWidget* multiList(QWidget* parent, const char* name, bool columns = false)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    // In this mode a click toggles one line and leaves the other selected lines alone, with no
    // Ctrl key needed.
    l->setSelectionMode(QAbstractItemView::MultiSelection);
    l->setToolTip(u16(u"淡黄色框可多选"));
    QPalette p = l->palette();
    p.setColor(QPalette::Base, QColor(255, 255, 192));
    l->setPalette(p);
    if (columns) {
        l->setFlow(QListView::TopToBottom);
        l->setWrapping(true);
        // Wrapping is worked out again whenever the list is resized. Without this the columns
        // would keep the break points of the first layout.
        l->setResizeMode(QListView::Adjust);
    }
    return l;
}

// No date is set here, so the field shows Qt's built-in default until a caller assigns one.
QDateEdit* datePicker(QWidget* parent, const char* name)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    return d;
}

// Installs the layout on the widget, so it may be called once per widget. Code that adds several
// controls keeps the returned pointer instead of calling again.
QVBoxLayout* vbox(QWidget* w)
{
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(3, 1, 3, 1);
    v->setSpacing(1);
    return v;
}

// The same tight margins as vbox(), for frames whose controls must line up in rows and columns. It
// is also limited to one call per widget.
QGridLayout* grid(QWidget* w)
{
    auto* g = new QGridLayout(w);
    g->setContentsMargins(3, 1, 3, 1);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(1);
    return g;
}

// Comes first in each page builder: it sets the style and installs the one horizontal layout of
// the page. The style sheet reaches group boxes at any depth below the page, so a frame nested in
// another frame is drawn the same way.
QHBoxLayout* pageColumns(QWidget* page)
{
    // Frames with their titles in the top margin, so that a page holds about seven lines.
    page->setStyleSheet(
        QStringLiteral("QGroupBox { margin-top: 1.1em; padding-top: 0px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 4px; padding: 0 1px; }"));
    auto* h = new QHBoxLayout(page);
    h->setContentsMargins(2, 2, 2, 2);
    h->setSpacing(4);
    return h;
}

// A column of widgets in a page, top-aligned.
QVBoxLayout* column(QHBoxLayout* page, std::initializer_list<QWidget*> widgets, int stretch = 0)
{
    auto* v = new QVBoxLayout;
    v->setSpacing(2);
    for (QWidget* w : widgets)
        v->addWidget(w);
    // The stretch at the end swallows spare height. Without it the widgets would spread over the
    // full height of the page.
    v->addStretch(1);
    // The layout was created without a parent, and this call hands its ownership to the page
    // layout.
    page->addLayout(v, stretch);
    return v;
}

// Wraps the widgets in a plain container, so that a whole line can be passed where one widget is
// expected, as in column() or a grid cell. The widgets become children of the container. Radio
// buttons that belong together must therefore go into the same row, or they stop excluding each
// other.
QWidget* row(QWidget* parent, std::initializer_list<QWidget*> widgets)
{
    auto* w = new QWidget(parent);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(3);
    for (QWidget* x : widgets)
        h->addWidget(x);
    h->addStretch(1);
    return w;
}

// Both ends are included, and from > to gives an empty list. The value of an entry is its index
// plus from: numbers(2, 20) has 19 entries, and index 0 reads "2".
QStringList numbers(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}

} // namespace

// Needs the four page widgets in PicDykb to exist already. Run it once per window: a second run
// would find layouts already on the pages and would point the members at a second set of controls.
void FrmDykb::buildPageContents()
{
    buildSelectionPage(PicDykb[0]);
    buildAttachmentsPage(PicDykb[1]);
    buildFormatPage(PicDykb[2]);
    buildPaperPage(PicDykb[3]);
}

// Creates the controls for all kinds of item at once and hides the frames that the first entries
// of the two kind lists do not use. For a class timetable the frame of grades and classes stays
// visible, while courses, teachers and rooms start hidden. Hidden frames give up their space, so
// the visible ones move together.
void FrmDykb::buildSelectionPage(QWidget* page)
{
    QHBoxLayout* cols = pageColumns(page);

    FraXiangmu = frame(page, "FraXiangmu", u"项目种类");
    // The first entry is current at the start, and the frames shown below fit it. Inserting or
    // moving an entry shifts the index of those after it.
    CmbXiangmu = combo(FraXiangmu, "CmbXiangmu",
        { u16(u"课表"), u16(u"临时调课表"), u16(u"临时代课表"), u16(u"全校排课条件"), u16(u"班主任和人数"),
            u16(u"班级课程情况表"), u16(u"教师任课情况表"), u16(u"教室上课情况表"), u16(u"学科教师表"),
            u16(u"年级教师表"), u16(u"统一课表"), u16(u"校历"), u16(u"行事历"), u16(u"教学进度表"),
            u16(u"年历"), u16(u"教师及其简称表"), u16(u"作息时间表") });
    // The 17 entries fit below this limit, so the list opens without a scroll bar. Qt's default
    // would show 10. Raise the number if the list grows past 18.
    CmbXiangmu->setMaxVisibleItems(18);
    CmbXiangmu->setToolTip(u16(u"选择要打印或导出的项目"));
    vbox(FraXiangmu)->addWidget(CmbXiangmu);
    FraKb = frame(page, "FraKb", u"课表种类");
    CmbKbzl = combo(FraKb, "CmbKbzl",
        { u16(u"班级课表"), u16(u"教师课表"), u16(u"教室课表"), u16(u"学科总表"), u16(u"教师总表"),
            u16(u"教室总表"), u16(u"学校总表"), u16(u"空白课表"), u16(u"合并课表") });
    CmbKbzl->setMaxVisibleItems(9);
    CmbKbzl->setToolTip(u16(u"选择课表的种类"));
    vbox(FraKb)->addWidget(CmbKbzl);
    FraKkbzs = frame(page, "FraKkbzs", u"张数");
    CmbKkbzs = combo(FraKkbzs, "CmbKkbzs", numbers(1, 30));
    vbox(FraKkbzs)->addWidget(CmbKkbzs);
    // The frame is hidden as a whole, which takes the combo with it. Showing the frame is enough
    // to bring both back.
    FraKkbzs->hide();
    FraQx = frame(page, "FraQx", u"期限");
    OptCq = opt(FraQx, "OptCq", u"长期");
    OptCq->setToolTip(u16(u"长期课表"));
    FraQx->setToolTip(u16(u"长期课表还是临时课表"));
    Optls = opt(FraQx, "Optls", u"临时");
    Optls->setToolTip(u16(u"临时课表"));
    // Checked before any choice by the user, so that the pair never reads as "neither".
    OptCq->setChecked(true);
    {
        // Laid out by hand because vbox() would stack the two buttons; the margins repeat those of
        // the helpers so the frame looks like its neighbours.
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
    // Hidden and also disabled, and the two states are separate: showing the frame leaves its
    // boxes greyed out until it is enabled too.
    FraYktj->setEnabled(false);
    LblBxkbzs[0] = label(page, "LblBxkbzs(0)", u"被选的课表数");
    // Starts empty beside the fixed caption and has room for a figure. Both labels go through
    // row() below, so they move as one unit.
    LblBxkbzs[1] = label(page, "LblBxkbzs(1)", u"");
    ChkHwkkb = chk(page, "ChkHwkkb", u"含无课的课表");
    ChkHwkkb->setChecked(true);
    FraKszc = frame(page, "FraKszc", u"考试周次");
    CmbKszc = combo(FraKszc, "CmbKszc", numbers(1, 30));
    vbox(FraKszc)->addWidget(CmbKszc);
    column(cols, { FraXiangmu, FraKb, row(page, { LblBxkbzs[0], LblBxkbzs[1] }) });
    column(cols, { FraQx, FraXzjsfs, ChkHwkkb });
    column(cols, { FraYktj, FraKkbzs, FraKszc });

    // The record filters of the change and substitution lists.
    FraXzjlfs = frame(page, "FraXzjlfs", u"查询方式");
    {
        // The loop below runs to a fixed 9, so this list must hold nine captions in the order of
        // the OptXzjlfs indexes.
        const char16_t* captions[]
            = { u"按班级", u"安排日期在筛选日期范围内", u"开始结束日期都在筛选日期范围内", u"按原课程",
                  u"按原教师", u"按原教室", u"按新课程", u"按新教师", u"按新教室" };
        QGridLayout* g = grid(FraXzjlfs);
        for (int i = 0; i < 9; ++i) {
            // Builds names such as "OptXzjlfs(3)". The array has to be a named variable, since
            // constData() is valid only while it lives.
            const QByteArray name = QByteArray("OptXzjlfs(") + QByteArray::number(i) + ")";
            OptXzjlfs[static_cast<std::size_t>(i)] = opt(FraXzjlfs, name.constData(), captions[i]);
            // Fills three columns of three from top to bottom. Indexes 0 to 2 go into column 0;
            // index 4 gives row (4 - 3) % 3 = 1 and column 1 + 1 / 3 = 1; index 8 gives row 2 and
            // column 2. The old course, teacher and room thus stand in one column and the new ones
            // in the next, on matching rows.
            g->addWidget(
                OptXzjlfs[static_cast<std::size_t>(i)], i < 3 ? i : (i - 3) % 3, i < 3 ? 0 : 1 + (i - 3) / 3);
        }
        OptXzjlfs[0]->setChecked(true);
    }
    FraXzjlfs->hide();
    // These are check boxes, so the three groups of records can be combined freely. All are ticked
    // at the start, which leaves no group out.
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
        // Spans both columns, so a longer text here does not widen the column of captions.
        g->addWidget(LblBxts, 2, 0, 1, 2);
    }
    FraRqfw->hide();

    // Weekdays and periods.
    FraXq = frame(page, "FraXq", u"星期");
    FraXq->setToolTip(u16(u"全周课表还是某几天课表"));
    ChkQz = chk(FraXq, "ChkQz", u"全周");
    ChkQz->setChecked(true);
    LstXq = multiList(FraXq, "LstXq");
    // Matches the ticked whole-week box above: while that is on, single days cannot be picked. The
    // two states belong together, so a change to one needs the other changed as well.
    LstXq->setEnabled(false);
    // Wide enough for two Chinese characters plus 28 pixels, measured in the window's font. The
    // width is fixed, so the list does not take space from the lists further right.
    LstXq->setFixedWidth(QFontMetrics(font()).horizontalAdvance(u16(u"一一")) + 28);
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
    // Follows the ticked whole-day box, in the same way as the list of weekdays.
    LstJc->setEnabled(false);
    LstJc->setFixedWidth(QFontMetrics(font()).horizontalAdvance(u16(u"上午下午晚上")) + 12);
    // The three boxes for parts of the day start hidden but are still placed in the grid below, so
    // showing them later needs no change to the layout.
    for (QCheckBox* b : ChkWb)
        b->hide();
    {
        QGridLayout* g = grid(FraJc);
        g->addWidget(ChkQt, 0, 0);
        g->addWidget(ChkWb[0], 0, 1);
        g->addWidget(ChkWb[1], 1, 0);
        g->addWidget(ChkWb[2], 1, 1);
        g->addWidget(LstJc, 2, 0, 1, 2);
        // All spare height goes to the row of the list, and the check boxes above stay close
        // together.
        g->setRowStretch(2, 1);
    }
    column(cols, { FraXzjlfs });
    column(cols, { FraBtqxjl, CmdScgqjl });
    column(cols, { FraRqfw });
    // This frame and the next go straight into the page layout and not through column(), whose
    // stretch at the end would keep their lists from using the full height.
    cols->addWidget(FraXq);
    cols->addWidget(FraJc);

    // Grades and classes, courses, teachers, rooms.
    FraNjbj = frame(page, "FraNjbj", u"年级和班级");
    OptQx = opt(FraNjbj, "OptQx", u"全校");
    OptFw2 = opt(FraNjbj, "OptFw2", u"初中");
    OptFw3 = opt(FraNjbj, "OptFw3", u"高中");
    OptNj = opt(FraNjbj, "OptNj", u"年级");
    OptBj = opt(FraNjbj, "OptBj", u"班级");
    // One of five exclusive buttons. They are moved together into a single row() below, so they
    // still share a parent and still exclude one another.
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
        // The width comes from a sample entry plus 28 pixels. A fixed width here leaves the rest
        // of the frame to the list of classes, whose column has the stretch.
        LstNj->setFixedWidth(QFontMetrics(font()).horizontalAdvance(u16(u"00高一年级")) + 28);
    }
    FraKc = frame(page, "FraKc", u"课程");
    ChkQbkc = chk(FraKc, "ChkQbkc", u"全部");
    ChkQbkc->setChecked(true);
    OptDmkc = opt(FraKc, "OptDmkc", u"代码排序");
    OptMckc = opt(FraKc, "OptMckc", u"名称排序");
    OptDmkc->setChecked(true);
    // Shows about four digits but accepts up to six characters, so longer input scrolls inside the
    // field.
    TxtKckz = txt(FraKc, "TxtKckz", 4);
    TxtKckz->setMaxLength(6);
    TxtKckz->setToolTip(u16(u"输入课程代码或名称，快速找到课程"));
    LstKc = multiList(FraKc, "LstKc", true);
    // Disabled because the box for all courses starts ticked. The lists of teachers and rooms
    // below follow the same rule with their own boxes.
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
    // The quick search is disabled together with the list of teachers, so both have to be enabled
    // when single teachers may be picked.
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
    // The four frames share spare width as 3:2:3:2, counting only the visible ones. At the start
    // only this one is shown, so it gets all the width left over by the unstretched columns.
    cols->addWidget(FraNjbj, 3);
    cols->addWidget(FraKc, 2);
    cols->addWidget(FraJs, 3);
    cols->addWidget(FraJshi, 2);
}

// Creates its frames in one order and places them in another: the columns run cells, start date,
// title, then the small settings. FraJkh and the combos after it are created early but placed by
// the last call.
void FrmDykb::buildAttachmentsPage(QWidget* page)
{
    QHBoxLayout* cols = pageColumns(page);

    // Kept in a local variable only; after this method the frame can be reached through its object
    // name or as the parent of its boxes.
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
        // The order here fixes the place of each box in the grid. A new box is best added at the
        // end, since an insertion moves all that follow.
        QWidget* boxes[] = { ChkBnfkc, ChkBnfbj, ChkBnfjs, ChkBnfjshi, ChkBwfjs, ChkBwfjshi, ChkBwftyk,
            ChkFjsjshidm, ChkBwzfbfjs, ChkBhjm, ChkFzxsj, ChkFqyrq, ChkLpkhb, ChkZhlsdktz, ChkZdabksx,
            ChkZhzj[0], ChkZhzj[1] };
        int i = 0;
        for (QWidget* b : boxes) {
            // Five boxes per column, filled downwards: index 8 lands in row 3 of column 1, and
            // index 16 in row 1 of column 3. Hidden boxes keep their cells, so showing one later
            // does not move the others to new cells.
            g->addWidget(b, i % 5, i / 5);
            ++i;
        }
    }
    FraJkh = frame(page, "FraJkh", u"格内加空行");
    ChkJkhfs[0] = chk(FraJkh, "ChkJkhfs(0)", u"");
    // Slot 0 is filled with a hidden box that has no caption and is in no layout. It keeps the
    // array free of an unset pointer, while the visible choices use indexes 1 and 2.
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
    // Created without items, as is the next combo. Until entries are added, the current index is
    // -1 and the text is empty.
    CmbZjkkjs = combo(page, "CmbZjkkjs");
    LblZjmgkd = label(page, "LblZjmgkd", u"增加每格宽度字数");
    CmbZjmgkd = combo(page, "CmbZjmgkd");
    column(cols, { cells });

    FraJhj = frame(page, "FraJhj", u"班级课表节后加");
    {
        QGridLayout* g = grid(FraJhj);
        // The first entry means that nothing is added, so all three lines start with no effect.
        // The combos are editable, so their text may also be something outside this list.
        const QStringList contents { u16(u"不加"), u16(u"加早锻炼"), u16(u"加早操"), u16(u"加广播操"),
            u16(u"加课间操"), u16(u"加眼保健操"), u16(u"加午休"), u16(u"加午餐"), u16(u"加晚餐"),
            u16(u"加活动") };
        for (int i = 0; i < 3; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const QByteArray n = QByteArray::number(i);
            // The temporary name lives until the end of the full statement, and combo() has copied
            // it by then. The list itself starts empty, so a value must be typed or items added
            // later.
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
    // Belongs with the third button, the free choice. None of the three buttons is checked here,
    // so all read as off until one is set.
    DTPickerQyrq->setEnabled(false);
    {
        QGridLayout* g = grid(FraQyrq);
        // The date stands above the buttons because the caption of the third one tells the user to
        // choose "in the box above". Moving it would make that text wrong.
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
    // Disabled to match the automatic title chosen above; free text makes sense only with the
    // third mode.
    TxtBtnr->setEnabled(false);
    // A frame inside the title frame. Its own parent keeps the two buttons for the school name
    // apart from the three for the title mode, so both groups can have a checked button. Hiding or
    // disabling the outer frame also affects this one.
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
        // Column 3 takes the spare width. The title field spans columns 1 to 3 and so grows with
        // the page, while the frame in column 4 stays narrow.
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
    // Index 9 is the entry "0", because the list starts at -9: -9 + 9 = 0. Without this line the
    // combo would start at -9. If the range changes, this index must change too.
    Cmbfzmhzszj->setCurrentIndex(9);
    Cmbfzmhzszj->setToolTip(u16(u"增大表格宽度"));
    // The only column on this page with a stretch, so extra width goes to the title.
    column(cols, { FraBgbt, FraBgsfyhzh }, 1);
    column(cols,
        { FraJkh, row(page, { LblZjkk, CmbZjkkjs }), row(page, { LblZjmgkd, CmbZjmgkd }),
            row(page, { LblFzmhzs, Cmbfzmhzszj }) });
}

// Most choices here are small groups of radio buttons made by the options lambda, which always
// checks button 0. Where another default is wanted, a setChecked follows the call; it has to come
// after, or the lambda would undo it.
void FrmDykb::buildFormatPage(QWidget* page)
{
    QHBoxLayout* cols = pageColumns(page);

    // Makes one button per caption, stores it in the member array and lays it out in f. The array
    // must have a slot for each caption, as no bound is checked here, and at least one caption is
    // needed because button 0 is checked at the end. The frame must not have a layout yet.
    auto options = [](QGroupBox* f, auto& array, const char* base,
                       std::initializer_list<const char16_t*> captions, bool across = true) {
        // The cast gives both branches a common type; pointers to the two layout classes do not
        // convert to each other. The shared base QBoxLayout is enough for the calls below.
        QBoxLayout* l = across ? static_cast<QBoxLayout*>(new QHBoxLayout(f)) : new QVBoxLayout(f);
        l->setContentsMargins(3, 1, 3, 1);
        l->setSpacing(2);
        int i = 0;
        for (const char16_t* c : captions) {
            const QByteArray name = QByteArray(base) + "(" + QByteArray::number(i) + ")";
            array[static_cast<std::size_t>(i)] = opt(f, name.constData(), c);
            l->addWidget(array[static_cast<std::size_t>(i)]);
            ++i;
        }
        array[0]->setChecked(true);
    };
    FraPlfs = frame(page, "FraPlfs", u"课表排列方式");
    options(FraPlfs, OptPl, "OptPl", { u"竖（列星期行节次）", u"横（行星期列节次）" }, false);

    FraXqrq = frame(page, "FraXqrq", u"首列");
    options(FraXqrq, OptXqrq, "OptXqrq", { u"星期", u"连续日期（排寒暑假课表）" }, false);
    OptXqrq[0]->setToolTip(u16(u"排平时课表用"));
    OptXqrq[1]->setToolTip(u16(u"排假期课表用"));
    LstYrgs = new QListWidget(FraXqrq);
    LstYrgs->setObjectName(QStringLiteral("LstYrgs"));
    LstYrgs->addItems({ u16(u"×月×日"), u16(u"×月×"), u16(u"最简") });
    // Room for the three lines plus 6 pixels, so the list needs to grow if entries are added.
    LstYrgs->setFixedHeight(3 * QFontMetrics(font()).height() + 6);
    LstYrgs->setFixedWidth(QFontMetrics(font()).horizontalAdvance(u16(u"×月×日")) + 12);
    LstYrgs->hide();
    // The cast holds because options() has just installed a QBoxLayout on this frame. The list
    // goes below the two buttons, since across was false. With another kind of layout in options()
    // this line would be invalid.
    static_cast<QBoxLayout*>(FraXqrq->layout())->addWidget(LstYrgs);
    FraXqm = frame(page, "FraXqm", u"星期名");
    options(FraXqm, OptXqm, "OptXqm", { u"Ｘ", u"周Ｘ", u"星期Ｘ" });
    // Checking this button clears button 0 through their common parent. The same step sets the
    // defaults of the other groups; the teacher name has none and keeps button 0, the full name.
    OptXqm[2]->setChecked(true);
    FraSzbqj = frame(page, "FraSzbqj", u"数字用");
    options(FraSzbqj, OptSzbqj, "OptSzbqj", { u"半角", u"全角" });
    OptSzbqj[1]->setChecked(true);
    column(cols, { FraPlfs, FraXqrq });

    FraBjm = frame(page, "FraBjm", u"班级名");
    options(FraBjm, OptBjm, "OptBjm", { u"简称", u"名称" });
    OptBjm[1]->setChecked(true);
    FraKcm = frame(page, "FraKcm", u"课程名");
    options(FraKcm, OptKcm, "OptKcm", { u"1字简称", u"名称" });
    OptKcm[1]->setChecked(true);
    FraJsm = frame(page, "FraJsm", u"教师名");
    options(FraJsm, OptJsm, "OptJsm", { u"姓名", u"1字简称", u"2字简称" });
    FraJshim = frame(page, "FraJshim", u"教室名");
    options(FraJshim, OptJshim, "OptJshim", { u"简称", u"名称" });
    OptJshim[1]->setChecked(true);
    ChkTh = chk(page, "ChkTh", u"格内课程教师同行");
    ChkSclzxmkg = chk(page, "ChkSclzxmkg", u"删两字姓名中空格");
    ChkSclzxmkg->hide();
    column(cols, { FraXqm, FraBjm, FraKcm, FraJsm });

    LblDqfs[0] = label(page, "LblDqfs(0)", u"格　　内水平对齐");
    // The two alignment lists do not share their indexes. Index 1 is centre in this one and bottom
    // in the next, so a stored index has to be read with its own list. At the start the cells are
    // aligned left and centred vertically.
    CmbDqfs[0] = combo(
        page, "CmbDqfs(0)", { u16(u"靠左"), u16(u"居中"), u16(u"靠右"), u16(u"两端对齐"), u16(u"分散对齐") });
    LblDqfs[1] = label(page, "LblDqfs(1)", u"格　　内竖直对齐");
    CmbDqfs[1]
        = combo(page, "CmbDqfs(1)", { u16(u"居中"), u16(u"靠下"), u16(u"两端对齐"), u16(u"分散对齐") });
    FraDise = frame(page, "FraDise", u"底色");
    CmbDswz = combo(FraDise, "CmbDswz",
        { u16(u"整个课表"), u16(u"隔行"), u16(u"隔列"), u16(u"首行首列"), u16(u"非首行列"), u16(u"正课"),
            u16(u"补课") });
    // White comes first and so is the starting colour, together with the whole timetable as the
    // area. The area and the colour are two separate choices that are read as a pair.
    CmbDise = combo(FraDise, "CmbDise",
        { u16(u"白"), u16(u"黄"), u16(u"绿"), u16(u"橙"), u16(u"红"), u16(u"蓝"), u16(u"紫"), u16(u"灰") });
    {
        auto* h = new QHBoxLayout(FraDise);
        h->setContentsMargins(3, 1, 3, 1);
        h->addWidget(CmbDswz);
        h->addWidget(CmbDise);
    }
    FraMzksxq = frame(page, "FraMzksxq", u"每周星期");
    Label11 = label(FraMzksxq, "Label11", u"开始");
    // Editable and without items, so the box is blank until text is typed or entries are added.
    CmbMzksxq = combo(FraMzksxq, "CmbMzksxq", {}, true);
    {
        auto* h = new QHBoxLayout(FraMzksxq);
        h->setContentsMargins(3, 1, 3, 1);
        h->addWidget(Label11);
        h->addWidget(CmbMzksxq);
    }
    FraMzksxq->hide();
    LblMlkd = label(page, "LblMlkd", u"末列字数");
    // The value is the index plus 2, whereas the list of weeks below counts from 1 and needs index
    // plus 1.
    CmbMlzs = combo(page, "CmbMlzs", numbers(2, 20));
    LblMlkd->hide();
    CmbMlzs->hide();
    LblXslzc = label(page, "LblXslzc", u"周次");
    CmbXslzc = combo(page, "CmbXslzc", numbers(1, 30));
    LblXslzc->hide();
    CmbXslzc->hide();
    column(cols, { FraJshim, FraSzbqj, ChkTh, ChkSclzxmkg });
    // The last row holds two hidden pairs of label and combo. Because they share one line, either
    // pair can be shown without changing the layout.
    column(cols,
        { row(page, { LblDqfs[0], CmbDqfs[0] }), row(page, { LblDqfs[1], CmbDqfs[1] }), FraDise, FraMzksxq,
            row(page, { LblMlkd, CmbMlzs, LblXslzc, CmbXslzc }) });

    FraZwhg = frame(page, "FraZwhg", u"正文行高");
    OptZwhg[0] = opt(FraZwhg, "OptZwhg(0)", u"取默认值");
    OptZwhg[1] = opt(FraZwhg, "OptZwhg(1)", u"自定义值");
    // The default value is chosen at the start, while the field beside it stays empty and enabled.
    // The frame for the column width follows the same pattern.
    OptZwhg[0]->setChecked(true);
    TxtZwhg = txt(FraZwhg, "TxtZwhg", 5);
    {
        auto* h = new QHBoxLayout(FraZwhg);
        h->setContentsMargins(3, 1, 3, 1);
        h->addWidget(OptZwhg[0]);
        h->addWidget(OptZwhg[1]);
        h->addWidget(TxtZwhg);
    }
    FraZwlk = frame(page, "FraZwlk", u"正文列宽(字数)");
    OptZwlk[0] = opt(FraZwlk, "OptZwlk(0)", u"取默认值");
    OptZwlk[1] = opt(FraZwlk, "OptZwlk(1)", u"自定义值");
    OptZwlk[0]->setChecked(true);
    TxtZwlk = txt(FraZwlk, "TxtZwlk", 5);
    {
        auto* h = new QHBoxLayout(FraZwlk);
        h->setContentsMargins(3, 1, 3, 1);
        h->addWidget(OptZwlk[0]);
        h->addWidget(OptZwlk[1]);
        h->addWidget(TxtZwlk);
    }
    FraKbfbfs = frame(page, "FraKbfbfs", u"课表分布方式");
    CmbKbfbfs = combo(FraKbfbfs, "CmbKbfbfs",
        { u16(u"全部课表在一张工作表"), u16(u"一张课表是一张工作表"), u16(u"一张课表是一个工作簿文件") });
    vbox(FraKbfbfs)->addWidget(CmbKbfbfs);
    // Starts hidden with its first entry current, which puts all timetables on one worksheet.
    FraKbfbfs->hide();
    CmdFzgs = new QPushButton(u16(u"复制格式"), page);
    CmdFzgs->setObjectName(QStringLiteral("CmdFzgs"));
    CmdFzgs->setToolTip(u16(u"把用户指定的一排Excel表格的格式复制给全部表格"));
    CmdFzgs->hide();
    column(cols, { FraZwhg, FraZwlk, FraKbfbfs, CmdFzgs });

    FraTh = frame(page, "FraTh", u"查找和临时替换");
    LblTh[0] = label(FraTh, "LblTh(0)", u"查找内容");
    LblTh[1] = label(FraTh, "LblTh(1)", u"临时替换为");
    LblTh[2] = label(FraTh, "LblTh(2)", u"附加标题时不可以替换");
    LblTh[3] = label(FraTh, "LblTh(3)", u"替换节数");
    TxtCz[0] = txt(FraTh, "TxtCz(0)", 8);
    TxtCz[1] = txt(FraTh, "TxtCz(1)", 8);
    OptCz[0] = opt(FraTh, "OptCz(0)", u"逐个");
    OptCz[0]->setToolTip(u16(u"每按一次查找或替换一个"));
    OptCz[1] = opt(FraTh, "OptCz(1)", u"全部");
    OptCz[1]->setToolTip(u16(u"按查找按钮后查找或替换全部"));
    OptCz[2] = opt(FraTh, "OptCz(2)", u"部分");
    // The third button, hidden in the next line, stays in the same exclusive group: checking it
    // from code would clear the two visible ones.
    OptCz[1]->setChecked(true);
    OptCz[2]->hide();
    ChkTsth = chk(FraTh, "ChkTsth", u"同时替换");
    ChkTsth->setEnabled(false); // until a sought text is typed
    ChkGs = chk(FraTh, "ChkGs", u"改色");
    ChkGs->setChecked(true);
    CmbThjs = combo(FraTh, "CmbThjs", numbers(1, 12));
    CmdCz = new QPushButton(u16(u"查看后查找"), FraTh);
    CmdCz->setObjectName(QStringLiteral("CmdCz"));
    CmdCz->setToolTip(u16(u"按“查看”按钮后再按本按钮查找"));
    {
        QGridLayout* g = grid(FraTh);
        g->addWidget(LblTh[0], 0, 0);
        g->addWidget(TxtCz[0], 0, 1);
        g->addWidget(ChkTsth, 0, 2);
        g->addWidget(LblTh[1], 1, 0);
        g->addWidget(TxtCz[1], 1, 1);
        g->addWidget(ChkGs, 1, 2);
        // All three buttons go into one row(), which becomes their common parent, so the choice
        // stays exclusive.
        g->addWidget(row(FraTh, { OptCz[0], OptCz[1], OptCz[2] }), 2, 0, 1, 2);
        g->addWidget(row(FraTh, { LblTh[3], CmbThjs }), 2, 2);
        g->addWidget(CmdCz, 3, 0, 1, 2);
        g->addWidget(LblTh[2], 3, 2);
        // The controls for the replacement start hidden, which matches the unticked and disabled
        // ChkTsth. They already have their grid cells, so they only need to be shown when
        // replacing is switched on.
        LblTh[1]->hide();
        TxtCz[1]->hide();
        LblTh[2]->hide();
        LblTh[3]->hide();
        CmbThjs->hide();
    }
    // The stretch gives the spare width to the column for finding and replacing; the format
    // columns to its left keep their natural width.
    column(cols, { FraTh }, 1);
}

// Several combos and labels start empty here, so this method gives the page its structure and a
// few defaults, not a complete set of values. FraDyfs is created in the middle but placed in the
// last column.
void FrmDykb::buildPaperPage(QWidget* page)
{
    QHBoxLayout* cols = pageColumns(page);

    Frame4 = frame(page, "Frame4", u"字体字号");
    {
        QVBoxLayout* v = vbox(Frame4);
        const char16_t* captions[] = { u"选择标题字体", u"选择正文字体", u"选择附加内容字体" };
        // One button for each font: title, body and added text, in the order of the CmdZt indexes.
        // The captions above and this bound must be changed together.
        for (int i = 0; i < 3; ++i) {
            const QByteArray name = QByteArray("CmdZt(") + QByteArray::number(i) + ")";
            CmdZt[static_cast<std::size_t>(i)] = new QPushButton(u16(captions[i]), Frame4);
            CmdZt[static_cast<std::size_t>(i)]->setObjectName(QString::fromLatin1(name));
            v->addWidget(CmdZt[static_cast<std::size_t>(i)]);
        }
    }
    LblDcsd = label(page, "LblDcsd", u"");
    // A long text then takes more lines instead of widening its column and pushing the others
    // aside.
    LblDcsd->setWordWrap(true);

    Frame3 = frame(page, "Frame3", u"纸张");
    CmbZx = combo(Frame3, "CmbZx",
        { u16(u"A4"), u16(u"A3"), u16(u"B4"), u16(u"B5"), u16(u"8K"), u16(u"16K"), u16(u"32K"),
            u16(u"自定义") });
    TxtZk = txt(Frame3, "TxtZk", 5);
    // 21 by 29.7 centimetres is A4, the first entry of the paper list and so the current one. If
    // the first entry changes, these two texts have to change with it.
    TxtZk->setText(QStringLiteral("21"));
    TxtZg = txt(Frame3, "TxtZg", 5);
    TxtZg->setText(QStringLiteral("29.7"));
    Label16[2] = label(Frame3, "Label16(2)", u"这里选的纸张要和打印机选择的纸张相同");
    Label16[2]->setWordWrap(true);
    {
        QGridLayout* g = grid(Frame3);
        g->addWidget(CmbZx, 0, 0, 1, 2);
        g->addWidget(label(Frame3, "LblZk", u"宽（厘米）"), 1, 0);
        g->addWidget(TxtZk, 1, 1);
        g->addWidget(label(Frame3, "LblZg", u"高（厘米）"), 2, 0);
        g->addWidget(TxtZg, 2, 1);
        g->addWidget(Label16[2], 3, 0, 1, 2);
    }
    FraDyfs = frame(page, "FraDyfs", u"打印份数");
    TxtDyfs = txt(FraDyfs, "TxtDyfs", 3);
    TxtDyfs->setText(QStringLiteral("1"));
    vbox(FraDyfs)->addWidget(TxtDyfs);
    column(cols, { Frame4 });
    column(cols, { Frame3 });

    Frame6 = frame(page, "Frame6", u"表格在纸上的位置");
    LblMpzs = label(Frame6, "LblMpzs", u"每横排含课表张数");
    // This combo and the one for rows per page are created without items, so both start at index
    // -1.
    CmbMpzs = combo(Frame6, "CmbMpzs");
    LblMyps = label(Frame6, "LblMyps", u"每页纸含横排数");
    CmbMyps = combo(Frame6, "CmbMyps");
    ChkZdjz[0] = chk(Frame6, "ChkZdjz(0)", u"水平自动居中");
    ChkZdjz[1] = chk(Frame6, "ChkZdjz(1)", u"竖直自动居中");
    TxtZbj = txt(Frame6, "TxtZbj", 3);
    TxtSbj = txt(Frame6, "TxtSbj", 3);
    LblSpjj = label(Frame6, "LblSpjj", u"表间水平间距");
    TxtSpjj = txt(Frame6, "TxtSpjj", 3);
    LblSzjj = label(Frame6, "LblSzjj", u"表间竖直间距");
    TxtSzjj = txt(Frame6, "TxtSzjj", 3);
    // Units alternate: even indexes are characters for horizontal distances, odd ones are lines
    // for vertical distances. So 0 goes with the left margin, 1 with the top margin, 4 with the
    // horizontal gap and 5 with the vertical gap.
    const char16_t* units[] = { u"字", u"行", u"字", u"行", u"字", u"行" };
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = QByteArray("Label5(") + QByteArray::number(i) + ")";
        Label5[static_cast<std::size_t>(i)] = label(Frame6, name.constData(), units[i]);
    }
    {
        QGridLayout* g = grid(Frame6);
        g->addWidget(LblMpzs, 0, 0);
        g->addWidget(CmbMpzs, 0, 1);
        g->addWidget(LblMyps, 1, 0);
        g->addWidget(CmbMyps, 1, 1);
        g->addWidget(ChkZdjz[0], 0, 2);
        g->addWidget(ChkZdjz[1], 1, 2);
        g->addWidget(label(Frame6, "LblZbj", u"左边距"), 2, 0);
        g->addWidget(row(Frame6, { TxtZbj, Label5[0] }), 2, 1);
        g->addWidget(label(Frame6, "LblSbj", u"上边距"), 3, 0);
        g->addWidget(row(Frame6, { TxtSbj, Label5[1] }), 3, 1);
        g->addWidget(LblSpjj, 2, 2);
        g->addWidget(row(Frame6, { TxtSpjj, Label5[4] }), 2, 3);
        g->addWidget(LblSzjj, 3, 2);
        g->addWidget(row(Frame6, { TxtSzjj, Label5[5] }), 3, 3);
        // Units 2 and 3 have no field beside them and are in no layout. They are hidden because a
        // child without a layout would otherwise be drawn in the top left corner of the frame.
        Label5[2]->hide();
        Label5[3]->hide();
    }
    Label16[0] = label(page, "Label16(0)", u"若表格显示错位，可以减小正文字号。");
    Label16[1] = label(page, "Label16(1)",
        u"　　在Excel中调整两列表格的间隔列的列宽或两排表格的间隔行的行高就可以改变表格在纸上的位置。");
    // This long hint must wrap, or its single line would set the width of the whole column once it
    // is shown.
    Label16[1]->setWordWrap(true);
    Label16[1]->hide();
    column(cols, { Frame6, Label16[0], Label16[1] });

    FraHs = frame(page, "FraHs", u"行数");
    LblZzhs = label(FraHs, "LblZzhs", u"");
    LblBghs = label(FraHs, "LblBghs", u"");
    {
        QGridLayout* g = grid(FraHs);
        // The fixed captions are not kept in members, only the two labels for the figures, which
        // start empty.
        g->addWidget(label(FraHs, "LblZzhsT", u"纸张行数"), 0, 0);
        g->addWidget(LblZzhs, 0, 1);
        g->addWidget(label(FraHs, "LblBghsT", u"表格行数"), 1, 0);
        g->addWidget(LblBghs, 1, 1);
    }
    FraHs->hide();
    // Takes the spare width of the page, which gives the wrapping label at the bottom room for
    // longer lines.
    column(cols, { FraDyfs, FraHs, LblDcsd }, 1);
}
