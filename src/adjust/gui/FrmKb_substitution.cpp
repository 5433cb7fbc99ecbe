// The substitution state of the scheduling window and the exit button of its special states.
#include "adjust/gui/FrmKb_substitution.h"

#include "adjust/KbSubstitution.h"
#include "adjust/gui/FrmKb.h"
#include "adjust/gui/FrmRl.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "windows/gui/WindowKit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Module1;

namespace {

const QString kWindowName = QStringLiteral("排课调课窗体");
// The absent teacher's title: light blue (red C0, green C0, blue FF).
const QString kAbsentTitleStyle = QStringLiteral("background:#c0c0ff;");
const QString kGridTip = QStringLiteral("在此单击显示详细的教师课表");

// A caption broken into as many lines as the button's width needs, so that none of it is cut off.
void fitCaption(QPushButton* button, const QString& caption)
{
    const QFontMetrics fm(button->font());
    const int room = std::max(1, button->width() - 8);
    QString text;
    QString line;
    for (const QChar ch : caption) {
        if (!line.isEmpty() && fm.horizontalAdvance(line + ch) > room) {
            text += line + QLatin1Char('\n');
            line.clear();
        }
        line += ch;
    }
    button->setText(text + line);
}

QString captionOf(const QPushButton* button)
{
    return button->text().remove(QLatin1Char('\n'));
}

} // namespace

KbSubstitution::KbSubstitution(FrmKb& frame)
    : w(frame)
    , m_session(frame.session())
{
}

void KbSubstitution::connectEntries()
{
    const windows::Guard guard(&w, kWindowName);
    w.commands().setCommand(QStringLiteral("MnuDaike"), [this] { MnuDaike_Click(); });
    guard.connect(w.boxes().cmdDkqd(), &QPushButton::clicked, [this] { CmdDkqd_Click(); });
    guard.connect(w.boxes().cmdDkdy(), &QPushButton::clicked, [this] { CmdDkdy_Click(); });
    guard.connect(w.boxes().cmdTC(), &QPushButton::clicked, [this] { w.CmdTC_Click(); });
}

void KbSubstitution::placeExitButton(bool beneath)
{
    const QRect term = w.boxes().fraQx()->geometry();
    QPushButton* exit = w.boxes().cmdTC();
    const QString caption = captionOf(exit);
    if (!beneath) {
        exit->setGeometry(term);
    } else {
        const int upper = term.height() * 765 / 1485;
        const QRect top(term.x(), term.y(), term.width(), upper);
        w.boxes().cmdDkqd()->setGeometry(top);
        w.boxes().cmdDkdy()->setGeometry(top);
        fitCaption(w.boxes().cmdDkqd(), QStringLiteral("代课确定"));
        fitCaption(w.boxes().cmdDkdy(), QStringLiteral("打印代课通知"));
        exit->setGeometry(term.x(), term.y() + upper, term.width(), term.height() - upper);
    }
    fitCaption(exit, caption);
    exit->raise();
}

void KbSubstitution::fitExitCaption()
{
    fitCaption(w.boxes().cmdTC(), captionOf(w.boxes().cmdTC()));
}

void KbSubstitution::showConfirmButton()
{
    placeExitButton(true);
    w.boxes().cmdDkdy()->hide();
    w.boxes().cmdDkqd()->show();
    w.boxes().cmdDkqd()->raise();
}

// ---- Entering
// ----------------------------------------------------------------------------------------------

void KbSubstitution::MnuDaike_Click()
{
    // Exactly one absent teacher (the item "000无" is no teacher).
    int selected = 0;
    for (const QListWidgetItem* item : w.boxes().lstJs()->selectedItems())
        selected += platform::ValInt(item->text().left(3)) > 0 ? 1 : 0;
    if (selected == 0) {
        ShowInfo(QStringLiteral("请在教师框选择1人作为请假教师！"));
        return;
    }
    if (selected > 1) {
        ShowInfo(QStringLiteral("在教师框选择为请假教师的人数不能多于1！"));
        return;
    }
    int absent = 0;
    for (const QListWidgetItem* item : w.boxes().lstJs()->selectedItems())
        if (const int t = platform::ValInt(item->text().left(3)); t > 0)
            absent = t;

    KbCommandSet& commands = w.commands();
    for (int i = 9; i <= 27; ++i)
        if (i != 18)
            commands.setButtonOn(i, false);
    for (const char* name : { "MnuPk", "MnuBj", "MnuCz" })
        commands.setCommandOn(QString::fromLatin1(name), false);

    // The mode first: the calendar shows its substitution controls by it.
    gOperationMode = QStringLiteral("代课");
    commands.setStateLabels(QStringLiteral("代课"), QStringLiteral("安排代课"));
    commands.Cxdkjz();
    w.boxes().fraJs()->setEnabled(true);

    QPushButton* exit = w.boxes().cmdTC();
    exit->setText(QStringLiteral("退出代课"));
    placeExitButton(false);
    exit->show();
    w.boxes().cmdDkqd()->hide();
    w.boxes().cmdDkdy()->hide();
    w.boxes().fraQx()->hide();

    adjust::BeginSubstitutions(m_session, absent);
    m_session.mSubstituteCandidates.fill(0);

    KbGridArea& grids = w.grids();
    grids.Xsrbyzk(absent, 1, 0, 0, 0);
    platform::setStyleSheetIfChanged(grids.title(1), kAbsentTitleStyle);
    grids.title(1)->setToolTip(kGridTip);
    grids.grid(1)->setTextMatrix(0, 0, QStringLiteral("假"));
    grids.grid(1)->setEnabled(false);
    for (int g = 2; g <= m_session.mGridCount - 1 && g < FrmKb::kGrids; ++g) {
        grids.title(size_t(g))->clear();
        grids.Qyzbxs(g);
        grids.grid(size_t(g))->hide();
        grids.title(size_t(g))->hide();
        grids.title(size_t(g))->setToolTip(QString());
    }
    grids.grid(1)->show();
    grids.title(1)->show();

    // A calendar open for another purpose opens anew with the substitution's controls.
    platform::Forms::unload<FrmRl>();
    platform::Forms::show<FrmRl>();
    grids.grid(0)->setEnabled(false);
    w.boxes().Xsts(QStringLiteral(
        "　　在“日历”模块选择日期范围、哪类教师优先代课和代课教师任教的课程，再按“确定”按钮。"));
}

// ---- Confirming and printing
// -------------------------------------------------------------------------------

void KbSubstitution::CmdDkqd_Click()
{
    adjust::ConfirmSubstitutions(w.store(), m_session, w.boxes().HNj(), w.boxes().HBj());

    // The grids show the temporary layer as the records give it now.
    KbGridArea& grids = w.grids();
    grids.Xsrbyzk(m_session.mAbsentTeacher, 1, 0, 0, 0);
    grids.grid(1)->setTextMatrix(0, 0, QStringLiteral("假"));
    for (int g = 2; g <= m_session.mGridCount - 1 && g < FrmKb::kGrids; ++g) {
        const int candidate = size_t(g - 1) < m_session.mSubstituteCandidates.size()
            ? m_session.mSubstituteCandidates[size_t(g - 1)]
            : 0;
        if (candidate > 0 && !grids.grid(size_t(g))->isHidden())
            grids.Xsrbyzk(candidate, g, 0, 0, 0);
        grids.grid(size_t(g))->setEnabled(true);
    }
    grids.grid(1)->setEnabled(true);

    placeExitButton(true);
    w.boxes().cmdDkqd()->hide();
    w.boxes().cmdDkdy()->show();
    w.boxes().cmdDkdy()->raise();
    m_session.mSubstitutionsConfirmed = 1;
    w.boxes().Xsts(QStringLiteral(
        "　　请在以下三种操作中选择一种：1、在请假教师课表上选择其他需代课的课，出现新的一批符合条件的可代课"
        "教师的课表。2、按“打印代课通知”按钮。3、若所有请教教师的代课都已安排好，就按“打印代课通知”或“退出代"
        "课”按钮。"));
    platform::Forms::unload<FrmRl>();
}

void KbSubstitution::CmdDkdy_Click()
{
    gPrintRequest = 17;
    gSavedOperationMode = gOperationMode;
    gOperationMode = QStringLiteral("代课");
    if (!AskYesNo(
            QStringLiteral("　　所有教师的代课都安排好后再打按本按钮打印！请看左上角“提示”。\r\n"
                           "　　可以用自带的打印功能打印，如果希望预览和自动分页，请导出到Excel再打印。\r\n"
                           "　　现在打印吗？")))
        return;
    w.windowCalls().showPrintExportWindow(
        platform::TrimRight(gSchoolShortName) + QStringLiteral("  打印临时代课通知"));
}

// ---- Leaving
// -------------------------------------------------------------------------------------------------

void KbSubstitution::CmdTC_Click()
{
    KbBoxesBand& boxes = w.boxes();
    const bool substitution = gOperationMode == u"代课";
    if (substitution && !boxes.cmdDkqd()->isHidden() && m_session.mSubstitutionsConfirmed == 0
        && AskYesNo(QStringLiteral("　　未按“代课确定”按钮，代课数据不能保存！如果需要保存代课数据，请按“是”"
                                   "，取消“代课退出”，然后再按“"
                                   "代课确定”按钮；如果不需要保存代课数据，请按“否”，退出代课状态。")))
        return;
    const QString left = gOperationMode;
    const bool wasVisible = w.isVisible();
    w.hide();
    w.MnuBc_Click();
    if (substitution) {
        boxes.txtJskz()->clear();
        boxes.cmdDkqd()->hide();
        boxes.cmdDkdy()->hide();
        platform::setStyleSheetIfChanged(w.grids().title(1), QString());
        w.grids().grid(0)->setEnabled(true);
        adjust::EndSubstitutions(m_session);
        platform::Forms::unload<FrmRl>();
    }
    w.Form_Load();
    const QString mode = gOperationMode;
    if (mode == u"查班" || mode == u"人班") {
        boxes.fraKc()->setTitle(QStringLiteral("课程及每周节数"));
        boxes.lstRbkc()->hide();
        boxes.lstKc()->show();
    }
    // The normal layout of the band; the exit button leaves it.
    boxes.placeBand();
    boxes.cmdTC()->hide();
    boxes.fraBj()->setTitle(QStringLiteral("班级"));
    m_session.mManualPlacingTeachers = {};
    m_session.mManualPlacingRoom = 0;
    if (mode == u"人室" || mode == u"人师") {
        boxes.lstBj()->clearSelection();
        boxes.fraKc()->setTitle(FrmKb::courseFrameCaption());
        w.grids().lblPqts()->hide();
    }
    if (mode == u"人师") {
        boxes.txtJskz()->clear();
        boxes.lstJs()->setEnabled(true);
        boxes.txtJskz()->setEnabled(true);
    }
    if (mode == u"人室") {
        boxes.lstJshi()->setEnabled(true);
        const QListWidgetItem* cls = boxes.lstBj()->currentItem();
        const int grade = cls ? platform::ValInt(cls->text().left(2)) : 0;
        const int classNo = cls ? platform::ValInt(cls->text().mid(2, 2)) : 0;
        QStringList items;
        for (int i = 0; i < boxes.lstKc()->count(); ++i)
            items << boxes.lstKc()->item(i)->text();
        adjust::RecountCourseItems(
            items, grade, classNo, m_session.mWholeWeekLastWeekday, m_session.mWholeWeekPeriods);
        for (int i = 0; i < boxes.lstKc()->count(); ++i)
            boxes.lstKc()->item(i)->setText(items[i]);
    }
    if (left != u"查班" && left != u"代课")
        m_session.mChangedWhileOpen = 1;
    gOperationMode = QStringLiteral("查班");
    w.commands().setStateLabels(QStringLiteral("查班"), QStringLiteral("查看班级课表"));
    enableAfterLeaving();
    if (wasVisible)
        w.show();
}

void KbSubstitution::enableAfterLeaving()
{
    KbBoxesBand& boxes = w.boxes();
    KbCommandSet& commands = w.commands();
    if (gScheduledClassCount < gTotalClassCount) {
        boxes.optWp()->setChecked(true);
        for (int i = 3; i <= 11; ++i)
            commands.setButtonOn(i, true);
        const QListWidgetItem* teacher = boxes.lstJs()->currentItem();
        if (teacher && platform::ValInt(teacher->text().left(3)) > 0) {
            commands.setButtonOn(12, true);
            commands.setButtonOn(18, true);
            commands.setCommandOn(QStringLiteral("MnuRprb"), true);
            commands.setCommandOn(QStringLiteral("MnuDaike"), true);
        }
        if (!boxes.lstJshi()->selectedItems().isEmpty())
            commands.setButtonOn(13, true);
        commands.setButtonOn(14, true);
        commands.setButtonOn(26, true);
        for (const char* name :
            { "MnuHybfkb", "MnuDrkb", "MnuXb", "MnuPk", "MnuLxpk", "MnuZbpk", "MnuRpbb", "MnuBj", "MnuCk" })
            commands.setCommandOn(QString::fromLatin1(name), true);
    } else {
        boxes.optYp()->setChecked(true);
    }
    boxes.optWp()->show();
    boxes.optYp()->show();
    boxes.fraQx()->show();
    commands.Cxdkjz();
    boxes.fraJs()->setEnabled(true);
    boxes.fraJshi()->setEnabled(true);
    if (gRegularLastWeekday != gDaysPerWeek || gRegularLastPeriod != gPeriodsPerDay)
        boxes.lstQzzk()->setEnabled(true);
    if (boxes.lstBj()->count() > 0) {
        w.Xzsb();
        w.MnuCb_Click();
        commands.setButtonOn(21, true);
        commands.setCommandOn(QStringLiteral("MnuScbjkb"), true);
    }
    for (int i = 14; i <= 26; ++i)
        if (i != 17 && i != 23 && i != 24)
            commands.setButtonOn(i, true);
    for (const char* name : { "MnuBp", "MnuTk", "MnuDaike", "MnuQx", "MnuSl", "MnuSc", "MnuQc", "MnuDb" })
        commands.setCommandOn(QString::fromLatin1(name), true);
}
