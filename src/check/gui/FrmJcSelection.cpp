// The selection part of the checking window: its controls in their designed state, their handlers'
// connections, and the loading of its lists.
#include "check/gui/FrmJcSelection.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"
#include "windows/gui/WindowKit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

using namespace Module1;

namespace check {

namespace {

QString jcText(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// Changes the Base role in a copy of the list's own palette, so its other colours stay as they
// were.
void setListBackForChecking(QListWidget* l, const QColor& colour)
{
    QPalette p = l->palette();
    p.setColor(QPalette::Base, colour);
    l->setPalette(p);
}

// A list of the light yellow kind: several lines can be chosen.
QListWidget* multiListForChecking(QWidget* parent, bool columns = false)
{
    auto* l = new QListWidget(parent);
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setToolTip(jcText(u"淡黄色框可多选"));
    setListBackForChecking(l, QColor(255, 255, 192));
    if (columns) {
        // Lines run down, then on in the next column.
        l->setFlow(QListView::TopToBottom);
        l->setWrapping(true);
        // Adjust lays the columns out again whenever the list is resized; without it the wrapping
        // would keep the breaks of the earlier size.
        l->setResizeMode(QListView::Adjust);
    }
    return l;
}

// The row starts without a parent, and adding the widgets to its layout moves them out of the
// frame they were created in. The caller must therefore put the returned row into a layout of that
// frame, which takes it over and brings the widgets back under the frame. The stretch at the end
// keeps them together on the left.
QWidget* rowForChecking(std::initializer_list<QWidget*> widgets, bool stretch = true)
{
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    for (QWidget* x : widgets)
        h->addWidget(x);
    if (stretch)
        h->addStretch(1);
    return w;
}

} // namespace

// Only the check list gets its lines here; the teacher, room, class, course, weekday and period
// lists stay empty until load() fills them from the model. Placing and connecting are separate
// steps, placeIn() and connectHandlers(). The controls are children of the window, which destroys
// them; this part keeps plain pointers.
JcSelectionPart::JcSelectionPart(JcSelectionHost& host, QWidget* window)
    : mHost(host)
    , mWindow(window)
{
    // The check list with its vertical heading.
    Label6 = new QLabel(window);
    {
        // A label has no vertical writing mode, so the heading is cut into single characters
        // joined by line breaks: three characters become three lines of one character each.
        QStringList chars;
        for (const QChar c : jcText(u"选择检查项目︵根据已排的课表检查︶"))
            chars << QString(c);
        Label6->setText(chars.join(QLatin1Char('\n')));
    }
    Label6->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LstJcxm = new QListWidget(window);
    const QStringList items = checkItemTexts();
    LstJcxm->addItems(items);
    // The longest check text, measured in the window's font, sets the list's minimum width, with
    // 30 pixels added to it. A longer text in checkItemTexts() widens the list by itself.
    int widest = 0;
    for (const QString& line : items)
        widest = std::max(widest, QFontMetrics(window->font()).horizontalAdvance(line));
    LstJcxm->setMinimumWidth(widest + 30);
    mParameters = buildParameters();
    mObjects = buildObjects();
}

void JcSelectionPart::placeIn(QGridLayout* body)
{
    // The heading and the check list take both rows of columns 0 and 1. The parameters and objects
    // take only row 0 of columns 2 and 3, because JcRunPart::placeIn() puts the results in row 1
    // below them.
    body->addWidget(Label6, 0, 0, 2, 1);
    body->addWidget(LstJcxm, 0, 1, 2, 1);
    // The parameters scroll inside their column: a check with a period picker (checks 7 and 8) neither
    // grows the window nor moves the check list under the pointer.
    auto* scrolling = new QScrollArea(mWindow);
    scrolling->setFrameShape(QFrame::NoFrame);
    scrolling->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area resizes its widget to the viewport but not below the height its layout
    // needs; past that point the vertical bar comes into use.
    scrolling->setWidgetResizable(true);
    scrolling->setWidget(mParameters);
    // With the horizontal bar switched off, anything wider than the viewport could not be reached.
    // The width is therefore the parameters' own width plus room for the vertical bar.
    // minimumWidth() is meaningful here because buildParameters() has already fixed the width.
    scrolling->setFixedWidth(
        mParameters->minimumWidth() + scrolling->verticalScrollBar()->sizeHint().width());
    scrolling->setMinimumHeight(0);
    body->addWidget(scrolling, 0, 2);
    body->addWidget(mObjects, 0, 3);
}

// Stacks the parameter controls from top to bottom in one column and returns their container,
// which placeIn() later hands to a scroll area. Ticked boxes and disabled lists are set to agree
// with each other by hand, since no handler is connected yet.
QWidget* JcSelectionPart::buildParameters()
{
    auto* params = new QWidget(mWindow);
    auto* pv = new QVBoxLayout(params);
    pv->setContentsMargins(0, 0, 0, 0);
    pv->setSpacing(4);

    LblN = new QLabel(jcText(u"n值"), params);
    LstNz = new QListWidget(params);
    // Room for four digits across and five lines down: with a font height of 16 pixels the list is
    // 5 * 16 + 8 = 88 pixels high.
    LstNz->setFixedSize(QFontMetrics(mWindow->font()).horizontalAdvance(QStringLiteral("0000")) + 30,
        5 * QFontMetrics(mWindow->font()).height() + 8);
    OptDydy[0] = new QRadioButton(QStringLiteral("="), params);
    OptDydy[1] = new QRadioButton(QStringLiteral(">="), params);
    // This pair and the OptQbbf pair below are radio buttons of the same parent, and Qt would
    // treat all four as one choice. Their separate button groups let each pair keep its own
    // checked button.
    mRelationGroup = new QButtonGroup(mWindow);
    mRelationGroup->addButton(OptDydy[0]);
    mRelationGroup->addButton(OptDydy[1]);
    OptDydy[0]->setChecked(true);
    ChkHhyhd = new QCheckBox(jcText(u"含会议和活动"), params);
    ChkTkcbj = new QCheckBox(jcText(u"同课程同班级"), params);
    {
        auto* row = new QHBoxLayout;
        row->addWidget(LblN, 0, Qt::AlignTop);
        row->addWidget(LstNz, 0, Qt::AlignTop);
        auto* rel = new QVBoxLayout;
        rel->addWidget(OptDydy[0]);
        rel->addWidget(OptDydy[1]);
        rel->addStretch(1);
        row->addLayout(rel);
        auto* opts = new QVBoxLayout;
        opts->addWidget(ChkHhyhd);
        opts->addWidget(ChkTkcbj);
        opts->addStretch(1);
        row->addLayout(opts);
        row->addStretch(1);
        pv->addLayout(row);
    }
    OptQbbf[0] = new QRadioButton(jcText(u"被选节次全部有课"), params);
    OptQbbf[1] = new QRadioButton(jcText(u"被选节次全部或者部分有课"), params);
    // The second group of its own, apart from mRelationGroup, so that choosing here leaves \"=\"
    // or \">=\" as it was.
    mMarkGroup = new QButtonGroup(mWindow);
    mMarkGroup->addButton(OptQbbf[0]);
    mMarkGroup->addButton(OptQbbf[1]);
    OptQbbf[0]->setChecked(true);
    pv->addWidget(OptQbbf[0]);
    pv->addWidget(OptQbbf[1]);

    FraXq = new QGroupBox(jcText(u"星期"), params);
    {
        auto* v = new QVBoxLayout(FraXq);
        v->setContentsMargins(4, 4, 4, 4);
        ChkQz = new QCheckBox(jcText(u"全周"), FraXq);
        ChkQz->setChecked(true);
        LstXq = multiListForChecking(FraXq);
        // Disabled because the whole-week box starts ticked: the two must agree before
        // ChkQz_Click() is connected.
        LstXq->setEnabled(false);
        v->addWidget(ChkQz);
        v->addWidget(LstXq);
    }
    FraJc = new QGroupBox(jcText(u"节次"), params);
    {
        auto* v = new QVBoxLayout(FraJc);
        v->setContentsMargins(4, 4, 4, 4);
        ChkQt = new QCheckBox(jcText(u"全天"), FraJc);
        ChkQt->setChecked(true);
        // The indexes run morning 0, afternoon 1, evening 2. load() disables boxes by these
        // numbers and connectHandlers() passes them to ChkWb_Click(), so they must not be
        // reordered.
        ChkWb[0] = new QCheckBox(jcText(u"上午"), FraJc);
        ChkWb[1] = new QCheckBox(jcText(u"下午"), FraJc);
        ChkWb[2] = new QCheckBox(jcText(u"晚上"), FraJc);
        LstJc = multiListForChecking(FraJc);
        // The whole-day box starts ticked, so single periods cannot be picked yet.
        LstJc->setEnabled(false);
        auto* boxes = new QGridLayout;
        boxes->addWidget(ChkQt, 0, 0);
        boxes->addWidget(ChkWb[0], 0, 1);
        boxes->addWidget(ChkWb[1], 1, 0);
        boxes->addWidget(ChkWb[2], 1, 1);
        v->addLayout(boxes);
        v->addWidget(LstJc);
    }
    {
        auto* days = new QHBoxLayout;
        days->addWidget(FraXq);
        days->addWidget(FraJc);
        days->addStretch(1);
        pv->addLayout(days);
        // Both lists get the same height of eight lines, so the two frames stand level: with a
        // font height of 16 pixels, 8 * 16 + 8 = 136 pixels.
        const int lines = 8 * QFontMetrics(mWindow->font()).height() + 8;
        LstXq->setFixedHeight(lines);
        LstJc->setFixedHeight(lines);
        LstXq->setFixedWidth(QFontMetrics(mWindow->font()).horizontalAdvance(QStringLiteral("一一")) + 30);
        LstJc->setFixedWidth(QFontMetrics(mWindow->font()).horizontalAdvance(jcText(u"上午上午")) + 30);
    }

    FraYksjfw = new QGroupBox(jcText(u"有课时间范围"), params);
    {
        auto* v = new QVBoxLayout(FraYksjfw);
        v->setContentsMargins(4, 4, 4, 4);
        mRangeGroup = new QButtonGroup(mWindow);
        OptQt = new QRadioButton(jcText(u"上午、下午、晚上都有课"), FraYksjfw);
        // These indexes do not match those of ChkWb: here 0 is morning and afternoon together, 1
        // morning only, 2 afternoon only and 3 evening only. load() relies on both numberings when
        // it disables half-days that do not exist.
        OptWb[0] = new QRadioButton(jcText(u"上午、下午都有课"), FraYksjfw);
        OptWb[1] = new QRadioButton(jcText(u"只有上午有课"), FraYksjfw);
        OptWb[2] = new QRadioButton(jcText(u"只有下午有课"), FraYksjfw);
        OptWb[3] = new QRadioButton(jcText(u"只有晚上有课"), FraYksjfw);
        mRangeGroup->addButton(OptQt);
        v->addWidget(OptQt);
        for (QRadioButton* b : OptWb) {
            mRangeGroup->addButton(b);
            v->addWidget(b);
        }
        OptQt->setChecked(true);
    }
    pv->addWidget(FraYksjfw);

    // The two course groups with their thresholds.
    auto courseGroup
        = [this, params](const char16_t* title, QListWidget*& list, QLabel*& heading, QLabel*& relation,
              QLabel*& value, QLabel*& unit, QScrollBar*& bar, int maximum, int start) {
              // The list, label and scroll bar parameters are references to the part's own
              // pointers, so each call creates one group's controls and stores them in the members
              // named by the caller.
              auto* frame = new QGroupBox(jcText(title), params);
              auto* v = new QVBoxLayout(frame);
              v->setContentsMargins(4, 4, 4, 4);
              list = multiListForChecking(frame);
              // Lines added later are placed by their text instead of at the end, so the order
              // holds however the list is filled.
              list->setSortingEnabled(true);
              list->setFixedHeight(6 * QFontMetrics(mWindow->font()).height() + 8);
              heading = new QLabel(jcText(u"过多的标准"), frame);
              relation = new QLabel(QStringLiteral(">="), frame);
              // The label and the scroll bar are both given the start value here, because
              // HScroll1_Change() and HScroll2_Change() are not connected yet and would not copy
              // it across.
              value = new QLabel(QString::number(start), frame);
              unit = new QLabel(jcText(u"天"), frame);
              bar = new QScrollBar(Qt::Horizontal, frame);
              // The lowest threshold is 1, so the second group's value can serve as the divisor
              // described in Label8 without ever being zero.
              bar->setRange(1, maximum);
              bar->setValue(start);
              v->addWidget(list);
              v->addWidget(rowForChecking({ heading, relation, value, unit }));
              v->addWidget(bar);
              // Taken after the list, the row and the bar are in the layout, because the size hint
              // counts only what has been added. It keeps a short column from squeezing the group.
              frame->setMinimumHeight(frame->sizeHint().height());
              return frame;
          };
    // The first threshold runs from 1 to 6 and starts at 3, the second from 1 to 8 and starts at
    // 4. By the rule in Label8, a lesson of the second group then counts as 3 ÷ 4 = 0.75 of a
    // standard lesson, so four of them reach the first group's 3.
    Frame1 = courseGroup(u"第1组课程", LstKc1, Label3, Label1_0, LblGdbz1, LblTianjie1, HScroll1, 6, 3);
    Frame2 = courseGroup(u"第2组课程", LstKc2, Label2, Label5, LblGdbz2, LblTianjie2, HScroll2, 8, 4);
    CmdYou = new QPushButton(jcText(u"课程右移     "), params);
    CmdYou->setToolTip(jcText(u"把第1组课程调至第2组"));
    CmdZuo = new QPushButton(jcText(u"课程左移     "), params);
    CmdZuo->setToolTip(jcText(u"把第2组课程调至第1组"));
    // Neither course list has any lines or a selection at this point, so there is nothing to move.
    CmdYou->setEnabled(false);
    CmdZuo->setEnabled(false);
    {
        auto* groups = new QHBoxLayout;
        groups->addWidget(Frame1, 1);
        auto* moves = new QVBoxLayout;
        moves->addStretch(1);
        moves->addWidget(CmdYou);
        moves->addWidget(CmdZuo);
        moves->addStretch(1);
        groups->addLayout(moves);
        groups->addWidget(Frame2, 1);
        pv->addLayout(groups);
    }
    Label8 = new QLabel(
        jcText(u"标准节数的计算方法：如果有1节第1组课程框中的课程则有课的标准节数=1；如果有1节第2组课程框中的"
               u"课程则有课的标准节数=过多标准1÷过多标准2。"),
        params);
    // The column's width is fixed below, so the long explanations have to wrap to stay readable.
    Label8->setWordWrap(true);
    LblSm = new QLabel(jcText(u"    "
                              u"本软件所有淡黄色框都可多选，方法：单击某项，再按SHIFT键（连续多选）或CTRL键（"
                              u"不连续多选）并单击另一"
                              u"项。取消选中项的方法：按下CTRL键并单击需取消的选项。"),
        params);
    LblSm->setWordWrap(true);
    pv->addWidget(Label8);
    pv->addWidget(LblSm);

    Label9 = new QLabel(jcText(u"选择节次"), params);
    MSFG = new platform::TimetableGrid(params);
    MSFG->setAllowBigSelection(false);
    MSFG->setBackColor(0xFFFFFF);
    pv->addWidget(Label9);
    // Left alignment keeps the grid at its own width; without it the layout would stretch it
    // across the column.
    pv->addWidget(MSFG, 0, Qt::AlignLeft);
    // Takes up the spare height, so that the controls stay together at the top when some of them
    // are hidden.
    pv->addStretch(1);
    // The width of 36 full-width characters in the window's font: at 16 pixels each, 576 pixels.
    // Measuring by the font keeps the texts fitting at other font sizes, and placeIn() reads this
    // width back to size the scroll area.
    params->setFixedWidth(QFontMetrics(mWindow->font()).horizontalAdvance(QString(36, QChar(0x4E00))));
    return params;
}

// Builds the teacher choice and the room choice as two frames in one column. Inside the teacher
// frame, the teacher list and the grade, class and course frames are alternatives. The starting
// visibility follows the checked buttons, so a change to a default here needs the matching hide()
// or setEnabled() changed too.
QWidget* JcSelectionPart::buildObjects()
{
    auto* objects = new QWidget(mWindow);
    auto* ov = new QVBoxLayout(objects);
    ov->setContentsMargins(0, 0, 0, 0);
    FraXzjsfs = new QGroupBox(jcText(u"选择教师"), objects);
    auto* tv = new QVBoxLayout(FraXzjsfs);
    tv->setContentsMargins(4, 4, 4, 4);
    OptXzjsfs[0] = new QRadioButton(jcText(u"按代码或姓名选择教师"), FraXzjsfs);
    OptXzjsfs[1] = new QRadioButton(jcText(u"按班级和课程选择教师"), FraXzjsfs);
    mChoiceGroup = new QButtonGroup(mWindow);
    mChoiceGroup->addButton(OptXzjsfs[0]);
    mChoiceGroup->addButton(OptXzjsfs[1]);
    OptXzjsfs[0]->setChecked(true);
    ChkHwrkjs = new QCheckBox(jcText(u"含无任课的教师"), FraXzjsfs);
    // The column is narrow enough to stand beside the check list and the parameters on a screen 1000
    // pixels wide: its choices stand one under the other.
    tv->addWidget(OptXzjsfs[0]);
    tv->addWidget(OptXzjsfs[1]);
    tv->addWidget(ChkHwrkjs);

    FraJs = new QGroupBox(jcText(u"教师"), FraXzjsfs);
    {
        auto* v = new QVBoxLayout(FraJs);
        v->setContentsMargins(4, 4, 4, 4);
        ChkQbjs = new QCheckBox(jcText(u"全部"), FraJs);
        ChkQbjs->setChecked(true);
        OptDmjs = new QRadioButton(jcText(u"代码排序"), FraJs);
        OptXmjs = new QRadioButton(jcText(u"姓名排序"), FraJs);
        mOrderGroup = new QButtonGroup(mWindow);
        mOrderGroup->addButton(OptDmjs);
        mOrderGroup->addButton(OptXmjs);
        OptDmjs->setChecked(true);
        Label1_1 = new QLabel(jcText(u"快找："), FraJs);
        TxtJskz = new QLineEdit(FraJs);
        // Quick search is off together with the teacher list, because all teachers are ticked at
        // the start.
        TxtJskz->setEnabled(false);
        TxtJskz->setFixedWidth(QFontMetrics(mWindow->font()).horizontalAdvance(jcText(u"一一一一")) + 12);
        QPalette p = TxtJskz->palette();
        p.setColor(QPalette::Base, QColor(192, 255, 192));
        TxtJskz->setPalette(p);
        LstJs = multiListForChecking(FraJs, true);
        LstJs->setEnabled(false);
        // The three controls move from the frame into the row widget, so hiding or disabling the
        // frame still reaches them through the row.
        v->addWidget(rowForChecking({ ChkQbjs, Label1_1, TxtJskz }));
        v->addWidget(rowForChecking({ OptDmjs, OptXmjs }));
        // The list alone has a stretch factor, so extra height goes to the teachers' names and not
        // to the rows of buttons above.
        v->addWidget(LstJs, 1);
    }
    tv->addWidget(FraJs, 1);

    FraNjbj = new QGroupBox(jcText(u"年级和班级"), FraXzjsfs);
    {
        auto* g = new QGridLayout(FraNjbj);
        g->setContentsMargins(4, 4, 4, 4);
        OptQx = new QRadioButton(jcText(u"全校"), FraNjbj);
        OptNj = new QRadioButton(jcText(u"年级"), FraNjbj);
        OptBj = new QRadioButton(jcText(u"班级"), FraNjbj);
        mScopeGroup = new QButtonGroup(mWindow);
        for (QRadioButton* b : { OptQx, OptNj, OptBj })
            mScopeGroup->addButton(b);
        // The whole school is the starting scope, which is why the grade and class lists below are
        // disabled.
        OptQx->setChecked(true);
        Label10 = new QLabel(jcText(u"年级"), FraNjbj);
        LstNj = multiListForChecking(FraNjbj);
        Label12 = new QLabel(jcText(u"班级"), FraNjbj);
        LstBj = multiListForChecking(FraNjbj, true);
        LstBj->setSortingEnabled(true);
        LstNj->setEnabled(false);
        LstBj->setEnabled(false);
        LstNj->setFixedWidth(QFontMetrics(mWindow->font()).horizontalAdvance(jcText(u"00高一一")) + 30);
        // The scope buttons span both columns. Below them the grade list has a fixed width and the
        // class column has the only stretch factor, so a wider window gives its room to the
        // classes.
        g->addWidget(rowForChecking({ OptQx, OptNj, OptBj }), 0, 0, 1, 2);
        g->addWidget(Label10, 1, 0);
        g->addWidget(Label12, 1, 1);
        g->addWidget(LstNj, 2, 0);
        g->addWidget(LstBj, 2, 1);
        g->setColumnStretch(1, 1);
        FraNjbj->setMinimumHeight(8 * QFontMetrics(mWindow->font()).height());
    }
    // Choosing by code or name is the checked way at the start, so the grade and class frame, and
    // the course frame below, begin hidden and the teacher list has the space.
    FraNjbj->hide();
    tv->addWidget(FraNjbj, 1);

    FraKc = new QGroupBox(jcText(u"课程"), FraXzjsfs);
    {
        auto* v = new QVBoxLayout(FraKc);
        v->setContentsMargins(4, 4, 4, 4);
        ChkQbkc = new QCheckBox(jcText(u"全部"), FraKc);
        ChkQbkc->setChecked(true);
        LstKc = multiListForChecking(FraKc, true);
        LstKc->setEnabled(false);
        v->addWidget(ChkQbkc);
        v->addWidget(LstKc, 1);
        FraKc->setMinimumHeight(7 * QFontMetrics(mWindow->font()).height());
    }
    FraKc->hide();
    tv->addWidget(FraKc, 1);
    ov->addWidget(FraXzjsfs, 1);

    FraXzjshi = new QGroupBox(jcText(u"选择教室"), objects);
    {
        auto* v = new QVBoxLayout(FraXzjshi);
        v->setContentsMargins(4, 4, 4, 4);
        ChkQbjshi = new QCheckBox(jcText(u"全部"), FraXzjshi);
        ChkQbjshi->setChecked(true);
        LstJshi = multiListForChecking(FraXzjshi, true);
        LstJshi->setEnabled(false);
        v->addWidget(ChkQbjshi);
        v->addWidget(LstJshi, 1);
    }
    // The teacher frame is the one shown at first. Both frames have the same stretch in this
    // column, so whichever is visible fills the height.
    FraXzjshi->hide();
    ov->addWidget(FraXzjshi, 1);
    // Only a minimum, unlike the fixed width of the parameters: 16 full-width characters, or 256
    // pixels at 16 pixels each, and wider when the window allows.
    objects->setMinimumWidth(QFontMetrics(mWindow->font()).horizontalAdvance(QString(16, QChar(0x4E00))));
    return objects;
}

// Ties each control's signal to the handler of the same name. The callables hold a bare pointer to
// this part, so it has to exist for as long as the controls can send signals. Building the
// controls sets off none of these handlers, because the connections are made only here.
void JcSelectionPart::connectHandlers()
{
    const windows::Guard& guard = mHost.guard();
    guard.onClick(LstJcxm, [this] { LstJcxm_Click(); });
    guard.onClick(ChkHhyhd, [this] { ChkHhyhd_Click(); });
    guard.connect(CmdYou, &QPushButton::clicked, [this] { CmdYou_Click(); });
    guard.connect(CmdZuo, &QPushButton::clicked, [this] { CmdZuo_Click(); });
    // itemPressed comes when the button goes down, before a double click is recognised, so
    // LstKc1_Click() has run by the time a double click calls CmdYou_Click(). The second list
    // works the same way with CmdZuo_Click().
    guard.connect(LstKc1, &QListWidget::itemPressed, [this] { LstKc1_Click(); });
    guard.connect(LstKc2, &QListWidget::itemPressed, [this] { LstKc2_Click(); });
    guard.connect(LstKc1, &QListWidget::itemDoubleClicked, [this] { CmdYou_Click(); });
    guard.connect(LstKc2, &QListWidget::itemDoubleClicked, [this] { CmdZuo_Click(); });
    guard.onClick(ChkQz, [this] { ChkQz_Click(); });
    guard.onClick(ChkQt, [this] { ChkQt_Click(); });
    // The index is captured by value: the loop variable is gone by the time a click arrives.
    for (int i = 0; i < 3; ++i)
        guard.onClick(ChkWb[size_t(i)], [this, i] { ChkWb_Click(i); });
    // The period list acts on every change of its selection, by the mouse, the keys or code.
    guard.connect(LstJc, &QListWidget::itemSelectionChanged, [this] { LstJc_Click(); });
    guard.connect(MSFG, &platform::TimetableGrid::clicked, [this] { MSFG_Click(); });
    for (int i = 0; i < 2; ++i)
        guard.onClick(OptXzjsfs[size_t(i)], [this, i] { OptXzjsfs_Click(i); });
    guard.onClick(ChkQbjs, [this] { ChkQbjs_Click(); });
    guard.onClick(ChkQbjshi, [this] { ChkQbjshi_Click(); });
    guard.onClick(ChkQbkc, [this] { ChkQbkc_Click(); });
    guard.onClick(OptQx, [this] { OptQx_Click(); });
    guard.onClick(OptNj, [this] { OptNj_Click(); });
    guard.onClick(OptBj, [this] { OptBj_Click(); });
    guard.onClick(OptDmjs, [this] { OptDmjs_Click(); });
    guard.onClick(OptXmjs, [this] { OptXmjs_Click(); });
    guard.onChange(HScroll1, [this] { HScroll1_Change(); });
    guard.onChange(HScroll2, [this] { HScroll2_Change(); });
    guard.onChange(TxtJskz, [this] { TxtJskz_Change(); });
}

// Fills the lists from the model and starts the teacher and grade sets off as everything there is.
// Lists are cleared before filling, so a second load does not double their lines. The sets belong
// to the host and are shared with the run part, which reads them when a check starts.
void JcSelectionPart::load()
{
    JcSelectionSets& sets = mHost.sets();
    const GradeAndClassLines grades = gradeAndClassLines();
    LstNj->clear();
    LstNj->addItems(grades.grades);
    LstBj->clear();
    LstBj->addItems(grades.classes);
    // The packed codes and their count are stored together, since a reader of the string needs
    // both to agree; the teacher and room sets below follow the same rule.
    sets.selectedGradeCodes = grades.gradeCodes;
    sets.selectedGradeCount = gGradeCount;

    LstKc->clear();
    LstKc->addItems(courseLines());

    fillTeacherList(teacherLines());
    sets.selectedTeacherCodes.clear();
    // Codes are the numbers from 1, padded to three digits and joined without separators. With 12
    // teachers the string is \"001002…012\", 36 characters long, and teacher t starts at offset (t
    // - 1) * 3. The fixed width holds up to 999.
    for (int t = 1; t <= gTeacherCount; ++t)
        sets.selectedTeacherCodes += NumberZeroPadded(3, t);
    sets.selectedTeacherCount = gTeacherCount;
    LstJshi->clear();
    // Without rooms the list stays empty and the room set is not touched here. With them, the room
    // codes are packed just like the teacher codes.
    if (gRoomCount > 0) {
        LstJshi->addItems(roomLines());
        sets.selectedRoomCodes.clear();
        for (int r = 1; r <= gRoomCount; ++r)
            sets.selectedRoomCodes += NumberZeroPadded(3, r);
        sets.selectedRoomCount = gRoomCount;
    }

    LstKc1->clear();
    // The bounds of the two calls adjoin, 1 to 5 here and 6 to gCourseCount - 1 below, so the
    // groups start without a course in common. With gCourseCount at 14 the second call gets 6 and
    // 13.
    LstKc1->addItems(courseGroupLines(1, 5));
    LstKc2->clear();
    LstKc2->addItems(courseGroupLines(6, gCourseCount - 1));

    LstXq->clear();
    LstXq->addItems(weekdayLines());
    LstJc->clear();
    LstJc->addItems(periodLines());

    // Half-days the school day does not have cannot be chosen.
    if (gAfternoonAsMorning == 1 || gEveningAsMorning == 1)
        for (QWidget* w : std::initializer_list<QWidget*> { ChkWb[0], OptWb[0], OptWb[1], OptQt })
            w->setEnabled(false);
    // No afternoon periods, and none counted as morning: the afternoon box and every range that
    // includes the afternoon are disabled, which are OptWb[0], OptWb[2] and OptQt.
    if (gAfternoonPeriods == 0 && gAfternoonAsMorning == 0)
        for (QWidget* w : std::initializer_list<QWidget*> { ChkWb[1], OptWb[0], OptWb[2], OptQt })
            w->setEnabled(false);
    if (gEveningPeriods == 0 && gEveningAsMorning == 0) {
        for (QWidget* w : std::initializer_list<QWidget*> { ChkWb[2], OptWb[3], OptQt })
            w->setEnabled(false);
        // OptQt was checked when the controls were built and has just been disabled. Checking the
        // morning and afternoon range clears it through mRangeGroup, so a range including the
        // evening does not stay chosen.
        OptWb[0]->setChecked(true);
    }

    // The first check becomes the current row before Xkbgs() runs. A check has to be chosen for
    // the toolbar to work at all: Toolbar1_ButtonClick() returns at once for an item below 0,
    // whatever the key.
    LstJcxm->setCurrentRow(0);
    Xkbgs();
}

} // namespace check
