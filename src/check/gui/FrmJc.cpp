// The checking window's controls in their designed state, its loading and unloading, the toolbar, and its
// registration for the scheduling window.
#include "check/gui/FrmJc.h"

#include "check/CheckingWindowLink.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Module1;

namespace {

const QString kJcWindowName = QStringLiteral("检查课表窗体");

QString jcText(const char16_t* s)
{
    return QString::fromUtf16(s);
}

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
        l->setResizeMode(QListView::Adjust);
    }
    return l;
}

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

FrmJc::FrmJc()
{
    setFont(windows::windowFont(QStringLiteral("宋体"), 9));
    buildControls();
    connectHandlers();
    windows::runHandler(kJcWindowName, [this] { Form_Load(); });
}

FrmJc::~FrmJc() = default;

QAction* FrmJc::toolbarButton(int index) const
{
    const QList<QAction*> buttons = Toolbar1->actions();
    return index >= 1 && index <= buttons.size() ? buttons[index - 1] : nullptr;
}

void FrmJc::buildControls()
{
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(4, 4, 4, 4);
    main->setSpacing(4);

    Toolbar1 = new QToolBar(this);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto addButton = [this](const char16_t* key, const char16_t* caption, const char16_t* tip) {
        QAction* a = Toolbar1->addAction(jcText(caption));
        a->setData(jcText(key));
        a->setToolTip(jcText(tip));
    };
    addButton(u"检查", u" 检  查 ", u"检查课表");
    addButton(u"打印", u" 打　印 ", u"打印检查结果");
    addButton(u"导出", u" 导  出 ", u"把检查结果导出到Excel");
    addButton(u"帮助", u" 帮  助 ", u"使用说明");
    addButton(u"关闭", u" 关  闭 ", u"关闭");
    main->addWidget(Toolbar1);

    auto* body = new QGridLayout;
    body->setSpacing(6);
    main->addLayout(body, 1);

    // The check list with its vertical heading.
    Label6 = new QLabel(this);
    {
        QStringList chars;
        for (const QChar c : jcText(u"选择检查项目︵根据已排的课表检查︶"))
            chars << QString(c);
        Label6->setText(chars.join(QLatin1Char('\n')));
    }
    Label6->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LstJcxm = new QListWidget(this);
    LstJcxm->addItems(check::checkItemTexts());
    LstJcxm->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(check::checkItemTexts()[18]) + 30);
    body->addWidget(Label6, 0, 0, 2, 1);
    body->addWidget(LstJcxm, 0, 1, 2, 1);

    // ---- Parameters
    // ----------------------------------------------------------------------------------------
    auto* params = new QWidget(this);
    auto* pv = new QVBoxLayout(params);
    pv->setContentsMargins(0, 0, 0, 0);
    pv->setSpacing(4);

    LblN = new QLabel(jcText(u"n值"), params);
    LstNz = new QListWidget(params);
    LstNz->setFixedSize(QFontMetrics(font()).horizontalAdvance(QStringLiteral("0000")) + 30,
        5 * QFontMetrics(font()).height() + 8);
    OptDydy[0] = new QRadioButton(QStringLiteral("="), params);
    OptDydy[1] = new QRadioButton(QStringLiteral(">="), params);
    mRelationGroup = new QButtonGroup(this);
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
    mMarkGroup = new QButtonGroup(this);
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
        ChkWb[0] = new QCheckBox(jcText(u"上午"), FraJc);
        ChkWb[1] = new QCheckBox(jcText(u"下午"), FraJc);
        ChkWb[2] = new QCheckBox(jcText(u"晚上"), FraJc);
        LstJc = multiListForChecking(FraJc);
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
        const int lines = 8 * QFontMetrics(font()).height() + 8;
        LstXq->setFixedHeight(lines);
        LstJc->setFixedHeight(lines);
        LstXq->setFixedWidth(QFontMetrics(font()).horizontalAdvance(QStringLiteral("一一")) + 30);
        LstJc->setFixedWidth(QFontMetrics(font()).horizontalAdvance(jcText(u"上午上午")) + 30);
    }

    FraYksjfw = new QGroupBox(jcText(u"有课时间范围"), params);
    {
        auto* v = new QVBoxLayout(FraYksjfw);
        v->setContentsMargins(4, 4, 4, 4);
        mRangeGroup = new QButtonGroup(this);
        OptQt = new QRadioButton(jcText(u"上午、下午、晚上都有课"), FraYksjfw);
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
              auto* frame = new QGroupBox(jcText(title), params);
              auto* v = new QVBoxLayout(frame);
              v->setContentsMargins(4, 4, 4, 4);
              list = multiListForChecking(frame);
              list->setSortingEnabled(true);
              list->setFixedHeight(6 * QFontMetrics(font()).height() + 8);
              heading = new QLabel(jcText(u"过多的标准"), frame);
              relation = new QLabel(QStringLiteral(">="), frame);
              value = new QLabel(QString::number(start), frame);
              unit = new QLabel(jcText(u"天"), frame);
              bar = new QScrollBar(Qt::Horizontal, frame);
              bar->setRange(1, maximum);
              bar->setValue(start);
              v->addWidget(list);
              v->addWidget(rowForChecking({ heading, relation, value, unit }));
              v->addWidget(bar);
              frame->setMinimumHeight(frame->sizeHint().height());
              return frame;
          };
    Frame1 = courseGroup(u"第1组课程", LstKc1, Label3, Label1_0, LblGdbz1, LblTianjie1, HScroll1, 6, 3);
    Frame2 = courseGroup(u"第2组课程", LstKc2, Label2, Label5, LblGdbz2, LblTianjie2, HScroll2, 8, 4);
    CmdYou = new QPushButton(jcText(u"课程右移     "), params);
    CmdYou->setToolTip(jcText(u"把第1组课程调至第2组"));
    CmdZuo = new QPushButton(jcText(u"课程左移     "), params);
    CmdZuo->setToolTip(jcText(u"把第2组课程调至第1组"));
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
    pv->addWidget(MSFG, 0, Qt::AlignLeft);
    pv->addStretch(1);
    params->setFixedWidth(QFontMetrics(font()).horizontalAdvance(QString(36, QChar(0x4E00))));
    body->addWidget(params, 0, 2);

    // ---- Objects
    // ----------------------------------------------------------------------------------------------
    auto* objects = new QWidget(this);
    auto* ov = new QVBoxLayout(objects);
    ov->setContentsMargins(0, 0, 0, 0);
    FraXzjsfs = new QGroupBox(jcText(u"选择教师"), objects);
    auto* tv = new QVBoxLayout(FraXzjsfs);
    tv->setContentsMargins(4, 4, 4, 4);
    OptXzjsfs[0] = new QRadioButton(jcText(u"按代码或姓名选择教师"), FraXzjsfs);
    OptXzjsfs[1] = new QRadioButton(jcText(u"按班级和课程选择教师"), FraXzjsfs);
    mChoiceGroup = new QButtonGroup(this);
    mChoiceGroup->addButton(OptXzjsfs[0]);
    mChoiceGroup->addButton(OptXzjsfs[1]);
    OptXzjsfs[0]->setChecked(true);
    ChkHwrkjs = new QCheckBox(jcText(u"含无任课的教师"), FraXzjsfs);
    tv->addWidget(rowForChecking({ OptXzjsfs[0], OptXzjsfs[1] }));
    tv->addWidget(ChkHwrkjs);

    FraJs = new QGroupBox(jcText(u"教师"), FraXzjsfs);
    {
        auto* v = new QVBoxLayout(FraJs);
        v->setContentsMargins(4, 4, 4, 4);
        ChkQbjs = new QCheckBox(jcText(u"全部"), FraJs);
        ChkQbjs->setChecked(true);
        OptDmjs = new QRadioButton(jcText(u"代码排序"), FraJs);
        OptXmjs = new QRadioButton(jcText(u"姓名排序"), FraJs);
        mOrderGroup = new QButtonGroup(this);
        mOrderGroup->addButton(OptDmjs);
        mOrderGroup->addButton(OptXmjs);
        OptDmjs->setChecked(true);
        Label1_1 = new QLabel(jcText(u"快找："), FraJs);
        TxtJskz = new QLineEdit(FraJs);
        TxtJskz->setEnabled(false);
        TxtJskz->setFixedWidth(QFontMetrics(font()).horizontalAdvance(jcText(u"一一一一")) + 12);
        QPalette p = TxtJskz->palette();
        p.setColor(QPalette::Base, QColor(192, 255, 192));
        TxtJskz->setPalette(p);
        LstJs = multiListForChecking(FraJs, true);
        LstJs->setEnabled(false);
        v->addWidget(rowForChecking({ ChkQbjs, OptDmjs, OptXmjs, Label1_1, TxtJskz }));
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
        mScopeGroup = new QButtonGroup(this);
        for (QRadioButton* b : { OptQx, OptNj, OptBj })
            mScopeGroup->addButton(b);
        OptQx->setChecked(true);
        Label10 = new QLabel(jcText(u"年级"), FraNjbj);
        LstNj = multiListForChecking(FraNjbj);
        Label12 = new QLabel(jcText(u"班级"), FraNjbj);
        LstBj = multiListForChecking(FraNjbj, true);
        LstBj->setSortingEnabled(true);
        LstNj->setEnabled(false);
        LstBj->setEnabled(false);
        LstNj->setFixedWidth(QFontMetrics(font()).horizontalAdvance(jcText(u"00高一一")) + 30);
        g->addWidget(rowForChecking({ OptQx, OptNj, OptBj }), 0, 0, 1, 2);
        g->addWidget(Label10, 1, 0);
        g->addWidget(Label12, 1, 1);
        g->addWidget(LstNj, 2, 0);
        g->addWidget(LstBj, 2, 1);
        g->setColumnStretch(1, 1);
        FraNjbj->setMinimumHeight(8 * QFontMetrics(font()).height());
    }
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
        FraKc->setMinimumHeight(7 * QFontMetrics(font()).height());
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
    FraXzjshi->hide();
    ov->addWidget(FraXzjshi, 1);
    objects->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QString(34, QChar(0x4E00))));
    body->addWidget(objects, 0, 3);

    // ---- Results
    // ------------------------------------------------------------------------------------------------
    auto* results = new QWidget(this);
    auto* rv = new QGridLayout(results);
    rv->setContentsMargins(0, 0, 0, 0);
    Label7 = new QLabel(results);
    LstJcjg = new QListWidget(results);
    setListBackForChecking(LstJcjg, QColor(192, 255, 255));
    RichTextBox1 = new QTextEdit(results);
    RichTextBox1->setAcceptRichText(false);
    RichTextBox1->hide();
    Label4 = new QLabel(results);
    Label4->hide();
    Label11 = new QLabel(jcText(u"检查结果"), results);
    LblTs = new QLabel(results);
    LblTs->setWordWrap(true);
    LblTs->setFrameShape(QFrame::Box);
    LblTs->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rv->addWidget(Label7, 0, 0);
    rv->addWidget(LstJcjg, 1, 0);
    rv->addWidget(RichTextBox1, 1, 0); // in the list's place: only one of them is shown
    rv->addWidget(Label4, 3, 0);
    rv->addWidget(Label11, 0, 1);
    rv->addWidget(LblTs, 1, 1, 3, 1);
    rv->setColumnStretch(0, 3);
    rv->setColumnStretch(1, 1);
    rv->setRowStretch(1, 1);
    rv->setRowStretch(2, 1);
    results->setMinimumHeight(10 * QFontMetrics(font()).height());
    body->addWidget(results, 1, 2, 1, 2);
    body->setRowStretch(0, 3);
    body->setRowStretch(1, 2);
    body->setColumnStretch(3, 1);
}

void FrmJc::connectHandlers()
{
    const windows::Guard guard(this, kJcWindowName);
    guard.connect(Toolbar1, &QToolBar::actionTriggered,
        [this](QAction* a) { Toolbar1_ButtonClick(a->data().toString()); });
    guard.onClick(LstJcxm, &FrmJc::LstJcxm_Click);
    guard.connect(LstJcjg, &QListWidget::itemClicked, &FrmJc::LstJcjg_Click);
    guard.onClick(ChkHhyhd, &FrmJc::ChkHhyhd_Click);
    guard.connect(CmdYou, &QPushButton::clicked, &FrmJc::CmdYou_Click);
    guard.connect(CmdZuo, &QPushButton::clicked, &FrmJc::CmdZuo_Click);
    guard.connect(LstKc1, &QListWidget::itemPressed, &FrmJc::LstKc1_Click);
    guard.connect(LstKc2, &QListWidget::itemPressed, &FrmJc::LstKc2_Click);
    guard.connect(LstKc1, &QListWidget::itemDoubleClicked, &FrmJc::CmdYou_Click);
    guard.connect(LstKc2, &QListWidget::itemDoubleClicked, &FrmJc::CmdZuo_Click);
    guard.onClick(ChkQz, &FrmJc::ChkQz_Click);
    guard.onClick(ChkQt, &FrmJc::ChkQt_Click);
    for (int i = 0; i < 3; ++i)
        guard.onClick(ChkWb[size_t(i)], [this, i] { ChkWb_Click(i); });
    // The period list acts on every change of its selection, by the mouse, the keys or code.
    guard.connect(LstJc, &QListWidget::itemSelectionChanged, &FrmJc::LstJc_Click);
    guard.connect(MSFG, &platform::TimetableGrid::clicked, &FrmJc::MSFG_Click);
    for (int i = 0; i < 2; ++i)
        guard.onClick(OptXzjsfs[size_t(i)], [this, i] { OptXzjsfs_Click(i); });
    guard.onClick(ChkQbjs, &FrmJc::ChkQbjs_Click);
    guard.onClick(ChkQbjshi, &FrmJc::ChkQbjshi_Click);
    guard.onClick(ChkQbkc, &FrmJc::ChkQbkc_Click);
    guard.onClick(OptQx, &FrmJc::OptQx_Click);
    guard.onClick(OptNj, &FrmJc::OptNj_Click);
    guard.onClick(OptBj, &FrmJc::OptBj_Click);
    guard.onClick(OptDmjs, &FrmJc::OptDmjs_Click);
    guard.onClick(OptXmjs, &FrmJc::OptXmjs_Click);
    guard.onChange(HScroll1, &FrmJc::HScroll1_Change);
    guard.onChange(HScroll2, &FrmJc::HScroll2_Change);
    guard.onChange(TxtJskz, &FrmJc::TxtJskz_Change);
}

// ---- Load, unload, close
// ---------------------------------------------------------------------------------------

void FrmJc::Form_Load()
{
    if (gOperationMode != u"调课")
        gOperationMode = QStringLiteral("检查");
    setWindowTitle(QStringLiteral("Kelvora") + gVersionText + QStringLiteral("版 检查课表窗体 ")
        + platform::TrimRight(gSchoolShortNamePadded) + QStringLiteral(" 课表文件名：") + gTimetablePath);
    LblTs->clear();

    const check::GradeAndClassLines grades = check::gradeAndClassLines();
    LstNj->clear();
    LstNj->addItems(grades.grades);
    LstBj->clear();
    LstBj->addItems(grades.classes);
    selectedGradeCodes = grades.gradeCodes;
    selectedGradeCount = gGradeCount;

    LstKc->clear();
    LstKc->addItems(check::courseLines());

    fillTeacherList(check::teacherLines());
    selectedTeacherCodes.clear();
    for (int t = 1; t <= gTeacherCount; ++t)
        selectedTeacherCodes += NumberZeroPadded(3, t);
    selectedTeacherCount = gTeacherCount;
    LstJshi->clear();
    if (gRoomCount > 0) {
        LstJshi->addItems(check::roomLines());
        selectedRoomCodes.clear();
        for (int r = 1; r <= gRoomCount; ++r)
            selectedRoomCodes += NumberZeroPadded(3, r);
        selectedRoomCount = gRoomCount;
    }

    LstKc1->clear();
    LstKc1->addItems(check::courseGroupLines(1, 5));
    LstKc2->clear();
    LstKc2->addItems(check::courseGroupLines(6, gCourseCount - 1));

    LstXq->clear();
    LstXq->addItems(check::weekdayLines());
    LstJc->clear();
    LstJc->addItems(check::periodLines());

    // Half-days the school day does not have cannot be chosen.
    if (gAfternoonAsMorning == 1 || gEveningAsMorning == 1)
        for (QWidget* w : std::initializer_list<QWidget*> { ChkWb[0], OptWb[0], OptWb[1], OptQt })
            w->setEnabled(false);
    if (gAfternoonPeriods == 0 && gAfternoonAsMorning == 0)
        for (QWidget* w : std::initializer_list<QWidget*> { ChkWb[1], OptWb[0], OptWb[2], OptQt })
            w->setEnabled(false);
    if (gEveningPeriods == 0 && gEveningAsMorning == 0) {
        for (QWidget* w : std::initializer_list<QWidget*> { ChkWb[2], OptWb[3], OptQt })
            w->setEnabled(false);
        OptWb[0]->setChecked(true);
    }

    LstJcxm->setCurrentRow(0);
    Xkbgs();
    LstJcjg->clear();

    // Centred on the screen at its designed size, at least as large as the controls need.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    const QSize least = minimumSizeHint();
    resize(std::max(least.width(), std::min(windows::twipsToPixels(19200), area.width())),
        std::max(least.height(), std::min(windows::twipsToPixels(11700), area.height())));
    const int screenWidth = gScreenWidth > 0 ? windows::twipsToPixels(gScreenWidth) : area.width();
    const int screenHeight = gScreenHeight > 0 ? windows::twipsToPixels(gScreenHeight) : area.height();
    move(std::max(0, (screenWidth - width()) / 2), std::max(0, (screenHeight - height()) / 2));
}

void FrmJc::Form_Unload()
{
    gOperationMode = gSavedOperationMode;
}

void FrmJc::closeEvent(QCloseEvent* event)
{
    // Every way of closing comes here: the close box and an unload by another window.
    if (!mUnloaded) {
        mUnloaded = true;
        windows::runHandler(kJcWindowName, [this] { Form_Unload(); });
    }
    event->accept();
}

// ---- Registration
// ------------------------------------------------------------------------------------------------

namespace check {

void registerCheckingWindow()
{
    CheckingWindowCalls& calls = checkingWindow();
    calls.isLoaded = [] { return platform::Forms::isLoaded<FrmJc>(); };
    calls.open = [] {
        // A window already open keeps its modes: saving the mode again would lose the one to go back to.
        if (FrmJc* w = platform::Forms::find<FrmJc>()) {
            w->show();
            w->raise();
            w->activateWindow();
            return;
        }
        gSavedOperationMode = gOperationMode;
        gOperationMode = QStringLiteral("检查");
        platform::Forms::show<FrmJc>();
    };
}

} // namespace check
