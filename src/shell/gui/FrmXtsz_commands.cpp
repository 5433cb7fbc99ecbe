// The settings window's commands: the usage password, the main window's appearance, the scheduling
// window's display, the behaviour options, OK, help and the interface level.
#include "shell/gui/FrmXtsz.h"

#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Settings.h"
#include "platform/gui/CommonDialogs.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "shell/ClassCellWidth.h"
#include "shell/MainWindowStart.h"
#include "shell/SettingsRules.h"
#include "shell/StartUp.h"
#include "shell/UsagePassword.h"
#include "shell/gui/FrmPkb.h"
#include "windows/InterfaceLevel.h"
#include "windows/MainMenuWindows.h"
#include "windows/OptionsString.h"
#include "windows/Tips.h"
#include "windows/gui/Manual.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QTabWidget>
#include <algorithm>
#include <iterator>

using namespace Module1;

namespace {

const QString kSettingsCommandsName = QStringLiteral("系统设置窗体");

// Teacher-timetable font sizes of the list entries " 8" to "16" while the window is open; OK stores the
// whole sizes of the options string.
constexpr float kLiveTeacherFontSizes[6] = { 8.0f, 9.0f, 9.75f, 12.0f, 14.25f, 16.0f };

// Back colours of the first four colour buttons after their colours were reset: red, green, yellow, blue.
constexpr int kResetButtonColours[4] = { 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000 };

int settingsCheckValue(const QCheckBox* c)
{
    return c->isChecked() ? 1 : 0;
}

// Selects a row as the user would: the control's handler runs once, even when the row was selected.
void selectListRowAsUser(QListWidget* list, int row, const std::function<void()>& handler)
{
    {
        const QSignalBlocker quiet(list);
        list->setCurrentRow(row);
    }
    handler();
}

} // namespace

void FrmXtsz::connectControls()
{
    const windows::Guard guard(this, kSettingsCommandsName);
    // A handler that only writes its global while the user changes the control.
    auto userChange = [](std::function<void()> f) {
        return [f = std::move(f)] {
            if (gUserEventsEnabled)
                f();
        };
    };

    guard.connect(CmdJm, &QPushButton::clicked, &FrmXtsz::CmdJm_Click);
    guard.connect(TabXtsz, &QTabWidget::currentChanged, &FrmXtsz::TabXtsz_Click);

    guard.onChange(TxtDxYmm, &FrmXtsz::TxtDxYmm_Change);
    guard.onChange(TxtDxXmm, &FrmXtsz::TxtDxXmm_Change);
    guard.onChange(TxtDxQrmm, &FrmXtsz::TxtDxQrmm_Change);
    // Enter in a password box goes on to the next one, so that what the user types next lands there.
    guard.connect(TxtDxYmm, &QLineEdit::returnPressed, [this] { TxtDxXmm->setFocus(); });
    guard.connect(TxtDxXmm, &QLineEdit::returnPressed, [this] {
        if (TxtDxQrmm->isEnabled())
            TxtDxQrmm->setFocus();
    });
    for (int i = 0; i < 2; ++i) {
        guard.onClick(OptKbhs[size_t(i)], userChange([this, i] { OptKbhs_Click(i); }));
        guard.onClick(OptJsbws[size_t(i)], userChange([this, i] { OptJsbws_Click(i); }));
        guard.connect(CmdHfmrgd[size_t(i)], &QPushButton::clicked, [this, i] { CmdHfmrgd_Click(i); });
    }

    guard.connect(CmdGbtp, &QPushButton::clicked, &FrmXtsz::CmdGbtp_Click);
    guard.connect(CmdHfmrtp, &QPushButton::clicked, &FrmXtsz::CmdHfmrtp_Click);
    for (int i = 0; i < 5; ++i)
        guard.connect(CmdGbys[size_t(i)], &QPushButton::clicked, [this, i] { CmdGbys_Click(i); });
    guard.connect(CmdHfmrys, &QPushButton::clicked, &FrmXtsz::CmdHfmrys_Click);

    guard.onClick(LstBjkbzh, userChange([this] { LstBjkbzh_Click(); }));
    guard.onClick(CmbBjkbkcmzs, userChange([this] { CmbBjkbkcmzs_Click(); }));
    guard.onClick(LstBjkbfjs, userChange([this] { LstBjkbfjs_Click(); }));
    guard.onClick(LstBjkbjskbkdbs, userChange([this] { LstBjkbjskbkdbs_Click(); }));
    guard.onClick(LstJskbzh, userChange([this] { LstJskbzh_Click(); }));
    guard.onClick(LstJskbkdbs, userChange([this] { LstJskbkdbs_Click(); }));
    guard.onClick(LstZswzs, userChange([this] { LstZswzs_Click(); }));
    guard.connect(CmdHfbjkbmrz, &QPushButton::clicked, &FrmXtsz::CmdHfbjkbmrz_Click);
    guard.connect(CmdHfjskbmrzh, &QPushButton::clicked, &FrmXtsz::CmdHfjskbmrzh_Click);

    // Page 4: each control writes its global.
    guard.onClick(ChkSyxdxs, userChange([this] {
        gShowAllWizardTips = settingsCheckValue(ChkSyxdxs);
        if (gShowAllWizardTips == 1)
            gWizardTipFlags = QString(windows::kTipCount, QLatin1Char('1'));
    }));
    guard.onClick(ChkLbjy, userChange([this] { gWizardBeepMute = settingsCheckValue(ChkLbjy); }));
    guard.onClick(
        ChkRspkjskjz, userChange([this] { gLockBoxesInManualMode = settingsCheckValue(ChkRspkjskjz); }));
    guard.onClick(ChkRpsd, userChange([this] { gLockManualPlacements = settingsCheckValue(ChkRpsd); }));
    guard.onClick(
        ChkJsJshikdts, userChange([this] { gPromptOnOverload = settingsCheckValue(ChkJsJshikdts); }));
    guard.onClick(ChkKzcwts, userChange([this] { gPromptOnQuickFindError = settingsCheckValue(ChkKzcwts); }));
    guard.onClick(
        ChkWjszts, userChange([this] { gPromptUnassignedTeacher = settingsCheckValue(ChkWjszts); }));
    guard.onClick(ChkJlbdts, userChange([this] { gPromptOnAvoidSwap = settingsCheckValue(ChkJlbdts); }));
    for (int i = 0; i < 2; ++i) {
        guard.onClick(OptDkfw[size_t(i)], userChange([i] { gAdjustRange = i; }));
        guard.onClick(OptMrdyfs[size_t(i)], userChange([i] { gDefaultPrintMode = i; }));
    }
    guard.onClick(CmbLsdktzdmrfs,
        userChange([this] { gNoticeCopies = std::max(CmbLsdktzdmrfs->currentIndex(), 0) + 1; }));
    guard.onChange(TxtKwbm, userChange([this] { gSchedulingDepartment = TxtKwbm->text(); }));
    guard.onClick(LstNpz, userChange([this] {
        if (LstNpz->currentRow() >= 0)
            gDifficultyThresholdIndex = LstNpz->currentRow();
    }));
}

// ---- Pages and toolbar ------------------------------------------------------------------------------

void FrmXtsz::TabXtsz_Click()
{
    for (int i = 0; i < 4; ++i)
        PicXtsz[size_t(i)]->setEnabled(i == TabXtsz->currentIndex());
}

void FrmXtsz::Toolbar1_ButtonClick(const QString& key)
{
    if (key == u"确定") {
        if (Toolbar1Button(key)->isEnabled())
            cmdOk();
    } else if (key == u"帮助") {
        windows::showManualFor(this);
    } else if (key == u"关闭") {
        close();
    }
}

void FrmXtsz::CmdJm_Click()
{
    mLevel.toggle();
}

// ---- Usage password -----------------------------------------------------------------------------------

bool FrmXtsz::oldPasswordVerifies()
{
    if (mHashAtOpening.isEmpty())
        return TxtDxYmm->text().isEmpty();
    if (TxtDxYmm->text().isEmpty())
        return false;
    // The key derivation is slow on purpose: check the old box once for each of its texts.
    if (mOldVerified < 0) {
        const shell::PasswordCheck check = shell::checkPassword(TxtDxYmm->text(), mHashAtOpening);
        mOldVerified
            = check == shell::PasswordCheck::Match || check == shell::PasswordCheck::LegacyMatch ? 1 : 0;
    }
    return mOldVerified == 1;
}

void FrmXtsz::TxtDxYmm_Change()
{
    mOldVerified = -1;
}

void FrmXtsz::TxtDxXmm_Change()
{
    if (oldPasswordVerifies()) {
        TxtDxQrmm->setEnabled(true);
        return;
    }
    if (!TxtDxYmm->text().isEmpty()) {
        ShowError(QStringLiteral("原使用密码输入错误，不能更改使用密码！"));
        const QSignalBlocker quietOld(TxtDxYmm);
        const QSignalBlocker quietNew(TxtDxXmm);
        TxtDxYmm->clear();
        TxtDxXmm->clear();
        mOldVerified = -1;
    }
    TxtDxQrmm->setEnabled(false);
    if (TxtDxYmm->isVisibleTo(this))
        TxtDxYmm->setFocus();
}

void FrmXtsz::TxtDxQrmm_Change()
{
    const QString confirmation = TxtDxQrmm->text();
    const QString typed = TxtDxXmm->text();
    // An empty new password is no password: OK removes it.
    if (typed.isEmpty() || confirmation.size() != typed.size())
        return;
    const bool same = confirmation == typed;
    if (same && oldPasswordVerifies()) {
        gUsagePasswordHash = shell::makePasswordHash(typed);
        return;
    }
    ShowError(same ? QStringLiteral(
                  "输入的原使用密码错误或第二次输入的新使用密码与第一次输入的新使用密码不一致，请重新输入！")
                   : QStringLiteral("第二次输入的新使用密码与第一次输入的新使用密码不一致，请重新输入！"));
    const QSignalBlocker quiet(TxtDxQrmm);
    TxtDxQrmm->clear();
    if (!same)
        TxtDxQrmm->setFocus();
}

// ---- Orientation -------------------------------------------------------------------------------------

namespace {

// The windows that lay their week grids out by the orientation when they open and read it again at every
// click: the scheduling window, the floating timetable, the check window and the conditions window.
QStringList openWindowsWithWeekGrids()
{
    static const char* const kinds[] = { "FrmKb", "FrmJdkb", "FrmJc", "FrmQxsz" };
    QStringList titles;
    for (const QWidget* w : platform::Forms::loaded())
        if (w && w->isVisible() && std::any_of(std::begin(kinds), std::end(kinds), [w](const char* k) {
                return qstrcmp(w->metaObject()->className(), k) == 0;
            }))
            titles << QStringLiteral("“") + w->windowTitle().trimmed() + QStringLiteral("”");
    titles.sort();
    return titles;
}

} // namespace

void FrmXtsz::OptKbhs_Click(int index)
{
    // A grid laid out in one orientation and clicked in the other would mix days and periods: the
    // orientation changes only while no window shows such a grid.
    if (index != gTimetableOrientation) {
        if (const QStringList open = openWindowsWithWeekGrids(); !open.isEmpty()) {
            ShowInfo(QStringLiteral("　　请先关闭") + open.join(QStringLiteral("、"))
                + QStringLiteral("窗口，再改变课表横竖。"));
            for (int i = 0; i < 2; ++i) {
                const QSignalBlocker quiet(OptKbhs[size_t(i)]);
                OptKbhs[size_t(i)]->setChecked(i == (gTimetableOrientation == 1 ? 1 : 0));
            }
            return;
        }
    }
    gTimetableOrientation = index;
    if (index == 1)
        Ybhp();
    else
        Ybsp();
}

// ---- The main window's appearance ---------------------------------------------------------------------

void FrmXtsz::CmdGbtp_Click()
{
    const QString path = platform::commonDialogs().openFile(
        QStringLiteral("选择主菜单图片"), {}, QStringLiteral("图片文件(*.jpg;*.bmp)|*.jpg;*.bmp|"), 1);
    if (path.isEmpty())
        return;
    QPixmap picture;
    if (!picture.load(path))
        return;
    if (FrmPkb* main = platform::Forms::find<FrmPkb>())
        main->setPicture(picture);
    platform::saveSetting(QStringLiteral("n"), path);
}

void FrmXtsz::CmdHfmrtp_Click()
{
    ShowInfo(QStringLiteral("　　下次再运行《Kelvora》时，主菜单图片将是原来的默认图片。"));
    platform::saveSetting(QStringLiteral("n"), QString());
}

void FrmXtsz::CmdGbys_Click(int index)
{
    const std::optional<int> chosen
        = platform::commonDialogs().chooseColor(std::max(mButtonColours[size_t(index)], 0));
    if (!chosen)
        return;
    platform::saveSetting(QStringLiteral("q%1").arg(index + 1), QString::number(*chosen));
    // The credit line takes its colour at the next start.
    if (index == 3)
        return;
    if (FrmPkb* main = platform::Forms::find<FrmPkb>())
        main->setLabelColour(index, *chosen);
    setColourButton(index, *chosen);
}

void FrmXtsz::CmdHfmrys_Click()
{
    for (int i = 1; i <= 5; ++i)
        platform::saveSetting(QStringLiteral("q%1").arg(i), QString());
    for (int i = 0; i < 4; ++i)
        setColourButton(i, kResetButtonColours[i]);
    ShowInfo(QStringLiteral("　　下次再运行《Kelvora》时，主菜单字体将是原来的默认颜色。"));
}

void FrmXtsz::CmdHfmrgd_Click(int index)
{
    ShowInfo(index == 0
            ? QStringLiteral("　　下次再运行《Kelvora》时，主菜单中“Kelvora”、“版本”将是原来的默认高度。")
            : QStringLiteral("　　下次再运行《Kelvora》时，主菜单中“学校名称”将是原来的默认高度。"));
    platform::saveSetting(QStringLiteral("q%1").arg(6 + index), QString());
    CmbTg[size_t(index)]->setCurrentIndex(0);
}

// ---- The scheduling window's display ------------------------------------------------------------------

void FrmXtsz::recomputeWidthMultiple()
{
    // The list ends at 20; a wider class timetable is shown as 20 times the teacher timetable.
    gClassToTeacherWidthRatio = std::min(int(ClassCellWidthMultiple()), 20);
    const QSignalBlocker quiet(LstBjkbjskbkdbs);
    LstBjkbjskbkdbs->setCurrentRow(gClassToTeacherWidthRatio - 1);
}

void FrmXtsz::LstBjkbzh_Click()
{
    const int index = LstBjkbzh->currentRow();
    if (index < 0)
        return;
    gClassTimetableFontIndex = index;
    gClassTimetableFontSize = LstBjkbzh->item(index)->text().trimmed().toInt();
    recomputeWidthMultiple();
}

void FrmXtsz::CmbBjkbkcmzs_Click()
{
    const int chars = CmbBjkbkcmzs->currentText().toInt();
    if (chars <= 0)
        return;
    const QString warning = shell::courseCharsWarning(gCourseNameWidth, chars);
    if (!warning.isEmpty())
        ShowInfo(warning);
    gClassTimetableCourseChars = chars;
    recomputeWidthMultiple();
}

void FrmXtsz::LstBjkbfjs_Click()
{
    if (LstBjkbfjs->currentRow() < 0)
        return;
    gClassTimetableTeacherDisplay = LstBjkbfjs->currentRow();
    recomputeWidthMultiple();
}

void FrmXtsz::LstBjkbjskbkdbs_Click()
{
    if (LstBjkbjskbkdbs->currentRow() >= 0)
        gClassToTeacherWidthRatio = LstBjkbjskbkdbs->currentRow() + 1;
}

void FrmXtsz::LstJskbzh_Click()
{
    const int index = LstJskbzh->currentRow();
    if (index < 0 || index > 5)
        return;
    gTeacherTimetableFontIndex = index;
    gTeacherTimetableFontSize = kLiveTeacherFontSizes[index];
    recomputeWidthMultiple();
}

void FrmXtsz::OptJsbws_Click(int index)
{
    gClassCodeDigits = index + 2;
    recomputeWidthMultiple();
}

void FrmXtsz::LstJskbkdbs_Click()
{
    const int index = LstJskbkdbs->currentRow();
    if (index < 0)
        return;
    gTeacherTimetableWidthIndex = index;
    gTeacherTimetableWidthFactor = windows::widthFactorFromIndex(index);
}

void FrmXtsz::LstZswzs_Click()
{
    if (LstZswzs->currentRow() >= 0)
        gParkingCellCount = LstZswzs->currentRow();
}

void FrmXtsz::CmdHfbjkbmrz_Click()
{
    selectListRowAsUser(LstBjkbzh, 6, [this] { LstBjkbzh_Click(); }); // "18"
    {
        const QSignalBlocker quiet(CmbBjkbkcmzs);
        CmbBjkbkcmzs->setCurrentIndex(1); // "2"
    }
    CmbBjkbkcmzs_Click();
    selectListRowAsUser(LstBjkbfjs, 0, [this] { LstBjkbfjs_Click(); }); // "无"
    selectListRowAsUser(LstJskbzh, 2, [this] { LstJskbzh_Click(); }); // "10"
    selectListRowAsUser(LstBjkbjskbkdbs, 2, [this] { LstBjkbjskbkdbs_Click(); }); // "3"
}

void FrmXtsz::CmdHfjskbmrzh_Click()
{
    gTeacherTimetableFontIndex = 2;
    gTeacherTimetableFontSize = 10;
    selectListRowAsUser(LstJskbzh, 2, [this] { LstJskbzh_Click(); }); // "10"
    {
        const QSignalBlocker quiet(OptJsbws[1]);
        OptJsbws[1]->setChecked(true);
    }
    OptJsbws_Click(1);
    selectListRowAsUser(LstJskbkdbs, 4, [this] { LstJskbkdbs_Click(); }); // "1.00"
}

// ---- OK -----------------------------------------------------------------------------------------------

void FrmXtsz::cmdOk()
{
    // 1: removing the password.
    if (oldPasswordVerifies() && TxtDxXmm->text().isEmpty() && TxtDxQrmm->text().isEmpty())
        gUsagePasswordHash.clear();

    // 2: the display values of page 3.
    gClassCodeDigits = OptJsbws[0]->isChecked() ? 2 : 3;
    gTeacherTimetableFontIndex = std::max(LstJskbzh->currentRow(), 0);
    gTeacherTimetableFontSize = float(shell::timetableFontSize(gTeacherTimetableFontIndex));
    gClassTimetableFontIndex = std::max(LstBjkbzh->currentRow(), 0);
    gClassTimetableFontSize = shell::timetableFontSize(gClassTimetableFontIndex);
    gClassTimetableCourseCharsIndex = std::max(CmbBjkbkcmzs->currentIndex(), 0);
    gClassTimetableCourseChars = shell::classCourseChars(gClassTimetableCourseCharsIndex);
    gClassTimetableTeacherDisplay = std::max(LstBjkbfjs->currentRow(), 0);
    gClassToTeacherWidthRatio = shell::okWidthRatio(std::max(LstBjkbjskbkdbs->currentRow(), 0),
        gTeacherTimetableFontSize, gClassTimetableFontSize, gClassTimetableCourseChars);
    gTeacherTimetableWidthIndex = std::max(LstJskbkdbs->currentRow(), 0);
    gTeacherTimetableWidthFactor = windows::widthFactorFromIndex(gTeacherTimetableWidthIndex);

    // 3 and 4: the options string, the department, the password and the tip flags.
    SaveOptionsString();
    platform::saveSetting(QStringLiteral("s"), gSchedulingDepartment);
    shell::saveUsagePasswordHash();
    windows::saveTipFlags();

    // 5: the watched courses.
    QList<int> chosen;
    for (int row = 0; row < Lsthsxqkc->count(); ++row)
        if (Lsthsxqkc->item(row)->isSelected())
            chosen << row;
    QStringList lines;
    for (int row = 0; row < Lsthsxqkc->count(); ++row)
        lines << Lsthsxqkc->item(row)->text();
    gWatchedCourses = shell::watchedCoursesFrom(lines, chosen);
    platform::saveSetting(QStringLiteral("k"), gWatchedCourses);

    // 6: the label offsets, kept where the main window's next start can read them back.
    for (int i = 0; i < 2; ++i) {
        const int n = std::clamp(shell::offsetMillimetres(CmbTg[size_t(i)]->currentText()),
            shell::kMinLabelOffset, shell::kMaxLabelOffset);
        platform::saveSetting(QStringLiteral("q%1").arg(6 + i), QString::number(n));
    }
    if (FrmPkb* main = platform::Forms::find<FrmPkb>())
        main->placeLabels();

    // 7: the scheduling window shows the new display.
    if (TabXtsz->currentIndex() == 2)
        reenterSchedulingWindow();

    // 8.
    if (AskYesNo(QStringLiteral("已成功更改系统设置！关闭系统设置窗体吗？")))
        close();
}

// Closing the scheduling window must not lose work: with a lesson parked or conflicts pending it stays
// open and takes the new display when it is next opened.
void FrmXtsz::reenterSchedulingWindow()
{
    const auto& hook = shell::settingsWindowHooks().schedulingWindow;
    const shell::SchedulingWindowLink link = hook ? hook() : shell::SchedulingWindowLink {};
    if (link.window) {
        if (link.store && shell::schedulingWorkWouldBeLost(*link.store)) {
            ShowInfo(shell::schedulingWindowKeptText());
            return;
        }
        // Its own close path saves the timetable; a refused close keeps it as it is.
        if (!platform::Forms::unloadWidget(link.window))
            return;
    }
    if (const auto& enter = windows::mainMenuWindows().enterSchedulingWindow)
        enter();
}
