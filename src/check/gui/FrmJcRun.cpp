// The run part of the checking window: the toolbar and the result area in their designed state, their
// handlers' connections, what choosing a check does to them, and the display of a run's findings or of
// their absence.
#include "check/gui/FrmJcRun.h"

#include "core/Model.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QTextEdit>
#include <QToolBar>

namespace check {

namespace {

// Reads up to the literal's terminating zero and copies the text, so the QString does not depend
// on the literal.
QString runPartText(const char16_t* s)
{
    return QString::fromUtf16(s);
}

} // namespace

JcRunPart::JcRunPart(JcRunHost& host, QWidget* window)
    : mHost(host)
    , mWindow(window)
{
    Toolbar1 = new QToolBar(window);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The key goes into the action's data, apart from the caption: connectHandlers() reads the
    // clicked key from there, so checkChosen() can change the third button's caption without
    // changing what the button does.
    auto addButton = [this](const char16_t* key, const char16_t* caption, const char16_t* tip) {
        QAction* a = Toolbar1->addAction(runPartText(caption));
        a->setData(runPartText(key));
        a->setToolTip(runPartText(tip));
    };
    // The order of these calls fixes the positions toolbarButton() counts by: printing must stay 2
    // and export 3. Each key must match a branch of Toolbar1_ButtonClick() exactly.
    addButton(u"检查", u" 检  查 ", u"检查课表");
    addButton(u"打印", u" 打　印 ", u"打印检查结果");
    addButton(u"导出", u" 导  出 ", u"把检查结果导出到Excel");
    addButton(u"帮助", u" 帮  助 ", u"使用说明");
    addButton(u"关闭", u" 关  闭 ", u"关闭");

    mResults = new QWidget(window);
    auto* rv = new QGridLayout(mResults);
    rv->setContentsMargins(0, 0, 0, 0);
    Label7 = new QLabel(mResults);
    LstJcjg = new QListWidget(mResults);
    QPalette light = LstJcjg->palette();
    light.setColor(QPalette::Base, QColor(192, 255, 255));
    LstJcjg->setPalette(light);
    RichTextBox1 = new QTextEdit(mResults);
    RichTextBox1->setAcceptRichText(false);
    RichTextBox1->hide();
    Label4 = new QLabel(mResults);
    Label4->hide();
    Label11 = new QLabel(runPartText(u"检查结果"), mResults);
    LblTs = new QLabel(mResults);
    LblTs->setWordWrap(true);
    LblTs->setFrameShape(QFrame::Box);
    LblTs->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rv->addWidget(Label7, 0, 0);
    rv->addWidget(LstJcjg, 1, 0);
    rv->addWidget(RichTextBox1, 1, 0); // in the list's place: only one of them is shown
    rv->addWidget(Label4, 3, 0);
    rv->addWidget(Label11, 0, 1);
    // The summary spans rows 1 to 3, so it stands beside both the findings in row 1 and the hint
    // in row 3.
    rv->addWidget(LblTs, 1, 1, 3, 1);
    rv->setColumnStretch(0, 3);
    rv->setColumnStretch(1, 1);
    rv->setRowStretch(1, 1);
    rv->setRowStretch(2, 1);
    mResults->setMinimumHeight(10 * QFontMetrics(window->font()).height());
}

void JcRunPart::placeToolbarIn(QBoxLayout* main)
{
    main->addWidget(Toolbar1);
}

void JcRunPart::placeIn(QGridLayout* body)
{
    // Row 1 of columns 2 and 3 is what JcSelectionPart::placeIn() leaves free under its parameters
    // and objects.
    body->addWidget(mResults, 1, 2, 1, 2);
}

void JcRunPart::connectHandlers()
{
    const windows::Guard& guard = mHost.guard();
    guard.connect(Toolbar1, &QToolBar::actionTriggered,
        [this](QAction* a) { Toolbar1_ButtonClick(a->data().toString()); });
    guard.connect(LstJcjg, &QListWidget::itemClicked, [this] { LstJcjg_Click(); });
}

void JcRunPart::loaded()
{
    LblTs->clear();
    LstJcjg->clear();
}

// Positions count from 1: 3 gives buttons[2], while 0 or 6 gives nullptr. checkChosen() and
// finishRun() use positions 2 and 3 without testing the result, relying on the five actions added
// by the constructor.
QAction* JcRunPart::toolbarButton(int index) const
{
    const QList<QAction*> buttons = Toolbar1->actions();
    return index >= 1 && index <= buttons.size() ? buttons[index - 1] : nullptr;
}

void JcRunPart::checkChosen(const CheckItemSetup& setup)
{
    Label4->hide();
    Label7->setText(setup.heading);
    LblTs->clear();
    if (setup.textFindings) {
        LstJcjg->hide();
        RichTextBox1->show();
    } else {
        RichTextBox1->hide();
        LstJcjg->clear();
        LstJcjg->show();
    }
    toolbarButton(3)->setText(setup.exportCaption);
    toolbarButton(3)->setToolTip(setup.exportTip);
    // Nothing to print or export until a run of this check finds something.
    LstJcjg->clear();
    toolbarButton(2)->setEnabled(false);
    toolbarButton(3)->setEnabled(false);
}

// gCheckItemIndex must already name the check that ran; Toolbar1_ButtonClick() sets it before the
// run starts. The summary label stays visible and carries the message alone.
void JcRunPart::Ycjgk(const QString& text)
{
    LblTs->setText(nothingFoundSummary(Module1::gCheckItemIndex, text));
    Label7->hide();
    LstJcjg->hide();
    Label4->hide();
}

// Undoes the hiding done by Ycjgk(). Label4 appears with the text it last had; finishRun() then
// replaces it if the check has a hint.
void JcRunPart::Xsjgk()
{
    Label7->show();
    LstJcjg->show();
    Label4->show();
}

} // namespace check
