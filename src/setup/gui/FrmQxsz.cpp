// The whole-school conditions window: the frame's controls in their designed state (menus, toolbar, tab
// bar), its seven pages and the paste box made and connected, and the opening run.
#include "setup/gui/FrmQxsz.h"

#include "core/Formatting.h"
#include "output/state/PrintWindowLink.h"
#include "platform/Clock.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsClasses.h"
#include "setup/ConditionsRooms.h"
#include "setup/ConditionsUnified.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/FrmQxszBlocks.h"
#include "setup/gui/FrmQxszCourses.h"
#include "setup/gui/FrmQxszPaste.h"
#include "setup/gui/FrmQxszRooms.h"
#include "setup/gui/FrmQxszRules.h"
#include "setup/gui/FrmQxszSchool.h"
#include "setup/gui/FrmQxszTeachers.h"
#include "setup/gui/FrmQxszUnified.h"
#include "setup/gui/Picker.h"
#include "windows/gui/GuardedCallback.h"
#include "windows/gui/Menus.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kWindowNameFrmQxsz = QStringLiteral("全校条件模块");

// The holder of one page in the page stack. A stack asks every page for its height at a width, takes the
// largest, and the window takes that as the least height it may have. The page in view answers the least
// height its controls need at that width (not the height its lists would like at their full length, which
// would ask thousands of pixels of a window with long lists); a page not in view answers nothing, so that
// the word-wrapped texts of the pages not shown never make the window taller than the page in view needs.
class PageHolder final : public QWidget {
public:
    PageHolder(QWidget* page, QStackedWidget* stack)
        : QWidget(stack)
        , m_stack(stack)
    {
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(page);
    }
    int heightForWidth(int width) const override
    {
        return m_stack->currentWidget() == this ? layout()->totalMinimumHeightForWidth(width) : -1;
    }

private:
    QStackedWidget* m_stack;
};

const QStringList kPageTitles { QStringLiteral("①学校和班级"), QStringLiteral("②课程及指定位置尽量不排"),
    QStringLiteral("③课程特殊要求"), QStringLiteral("④专用教室和作息时间"), QStringLiteral("⑤教师特殊要求"),
    QStringLiteral("⑥教师指定位置不排"), QStringLiteral("⑦统一课") };

} // namespace

FrmQxsz::FrmQxsz()
    : mLevel([this](bool advanced) { applyLayout(advanced); },
        [this](const QString& caption) { MnuJm->setText(caption + QStringLiteral("(&Y)")); })
{
    const windows::Guard& guard = mGuard;
    windows::constructWindow(
        this, kWindowNameFrmQxsz, 10.5,
        [this, &guard] {
            buildMenus();
            buildToolbar();
            tbsOptions = new QTabBar(this);
            for (const QString& t : kPageTitles)
                tbsOptions->addTab(t);
            Pages = new QStackedWidget(this);
            // The pages in their order; page ② keeps page ③'s rule lists following its courses, page ① keeps
            // page ③'s no-consecutive grade and page ⑤'s lists following the grades and the day.
            mSchool = new setup::QxszSchoolPage(*this, Pages);
            mRules = new setup::QxszRulesPage(*this, Pages);
            mCourses = new setup::QxszCoursesPage(*this, *mRules, Pages);
            mRooms = new setup::QxszRoomsPage(*this, Pages);
            mTeachers = new setup::QxszTeachersPage(*this, Pages);
            mBlocks = new setup::QxszBlocksPage(*this, Pages);
            mUnified = new setup::QxszUnifiedPage(*this, Pages);
            mSchool->linkPages(*mRules, *mTeachers);
            PicOptions = { mSchool, mCourses, mRules, mRooms, mTeachers, mBlocks, mUnified };
            for (QWidget* page : PicOptions)
                Pages->addWidget(new PageHolder(page, Pages));
            mSchool->buildControls();
            mPasteBox = std::make_unique<setup::QxszPasteBox>(this);
            // Narrow margins and spacings: every pixel of height goes to the pages on a low screen.
            for (QWidget* page : PicOptions)
                page->layout()->setContentsMargins(4, 4, 4, 4);
            auto* outer = new QVBoxLayout(this);
            outer->setContentsMargins(4, 2, 4, 4);
            outer->setSpacing(2);
            outer->setMenuBar(MenuBar);
            outer->addWidget(Toolbar1);
            outer->addWidget(tbsOptions);
            // The green paste box of the paste import stands at the window's right edge.
            auto* pagesRow = new QHBoxLayout;
            pagesRow->addWidget(Pages, 1);
            pagesRow->addWidget(mPasteBox->widget());
            outer->addLayout(pagesRow, 1);
            mSchool->onPrintOffered = [this] {
                MnuDy->setEnabled(true);
                for (const auto& [entry, request] :
                    { std::pair { MnuDyqxsz, 3 }, { MnuDybzr, 4 }, { MnuDytyk, 10 } })
                    entry->setEnabled(output::printRequestAvailable(request));
                Toolbar1Button(QStringLiteral("打印"))->setEnabled(true);
            };
            mSchool->onSaveOffered = [this] {
                Toolbar1Button(QStringLiteral("保存"))->setEnabled(true);
                Toolbar1Button(QStringLiteral("打印"))->setEnabled(true);
                MnuBc->setEnabled(true);
                MnuDy->setEnabled(true);
            };
            mSchool->onOnlyNextStep = [this](bool fileMenuToo) { onlyNextStepLeft(fileMenuToo); };
            connectPickers();
            connectRequirementPages();
            guard.onClick(tbsOptions, [this] { tbsOptions_Click(); });
            // The height the window needs follows the page in view.
            guard.connect(Pages, &QStackedWidget::currentChanged, [this] { Pages->updateGeometry(); });
        },
        [this] { Form_Load(); });
    // The day handlers react to what the user changes after the opening has filled the page.
    mSchool->connectHandlers();
    mCourses->connectHandlers();
    mCourses->onCourseInputShown = [this](bool shown) { mRules->showAllCoursesBox(shown); };
    mRules->connectHandlers();
    mRules->onDefaultsApplied = [this] { ruleDefaultsApplied(); };
    mRooms->connectHandlers();
    mPasteBox->connectHandlers(guard, [this](const QString& text) { pasted(text); });
    // Another window that meets an exchange state without an accepted pair leaves it through this window,
    // which restores its grid and says so.
    setup::conditionsWindowLinks().leaveClassExchange = [this] { mSchool->Cxjhbh(); };
}

FrmQxsz::~FrmQxsz()
{
    setup::conditionsWindowLinks().leaveClassExchange = nullptr;
}

void FrmQxsz::buildMenus()
{
    using Row = windows::WindowMenuDef<FrmQxsz>;
    // The menu tree in display order; entries marked off wait for the school page (saving) or for the
    // print-and-export window (its reports).
    static const Row kMenus[] = {
        { { u"", u"MnuWj", u"文件(&F)", nullptr, true, false }, nullptr, &FrmQxsz::MnuWj },
        { { u"MnuWj", u"MnuBc", u"保存...", "Ctrl+S", false, true }, &FrmQxsz::MnuBc, nullptr,
            &FrmQxsz::saveFromMenu },
        { { u"MnuWj", u"MnuXb", u"下步（各班排课数据）...", "Ctrl+J", false, false }, &FrmQxsz::MnuXb,
            nullptr, &FrmQxsz::MnuXb_Click },
        { { u"MnuWj", u"MnuSb", u"上步（全校教师姓名）...", "Ctrl+T", false, false }, &FrmQxsz::MnuSb,
            nullptr, &FrmQxsz::MnuSb_Click },
        { { u"MnuWj", u"MnuHybf", u"还原下步“班级数据”的备份文件", "Ctrl+B", false, false },
            &FrmQxsz::MnuHybf, nullptr, &FrmQxsz::MnuHybf_Click },
        { { u"MnuWj", u"MnuWj1", u"", nullptr, false, false } },
        { { u"MnuWj", u"MnuZcd", u"退回主菜单", "Ctrl+Q", false, false }, &FrmQxsz::MnuZcd, nullptr,
            &FrmQxsz::MnuZcd_Click },
        { { u"", u"MnuDy", u"打印导出(&C)", nullptr, true, true }, &FrmQxsz::MnuDy },
        { { u"MnuDy", u"MnuDyqxsz", u"全校排课条件", "Ctrl+X", false, true }, &FrmQxsz::MnuDyqxsz, nullptr,
            &FrmQxsz::MnuDyqxsz_Click },
        { { u"MnuDy", u"MnuDybzr", u"各班班主任", "Ctrl+Z", false, true }, &FrmQxsz::MnuDybzr, nullptr,
            &FrmQxsz::MnuDybzr_Click },
        { { u"MnuDy", u"MnuDytyk", u"统一课", "Ctrl+K", false, true }, &FrmQxsz::MnuDytyk, nullptr,
            &FrmQxsz::MnuDytyk_Click },
        { { u"", u"MnuJm", u"改为初级界面(&Y)", nullptr, false, false }, &FrmQxsz::MnuJm, nullptr,
            &FrmQxsz::MnuJm_Click },
        { { u"", u"MnuBzcd", u"帮助(&H)", nullptr, true, false } },
        { { u"MnuBzcd", u"MnuBz", u"帮助(&H)", nullptr, false, false }, &FrmQxsz::MnuBz, nullptr,
            &FrmQxsz::MnuBz_Click },
        { { u"MnuBzcd", u"MnuCjwtjd", u"常见问题解答(&W)", nullptr, false, false }, &FrmQxsz::MnuCjwtjd,
            nullptr, &FrmQxsz::MnuCjwtjd_Click },
        { { u"", u"MnuTc", u"退出Kelvora(&Q)", nullptr, false, false }, &FrmQxsz::MnuTc, nullptr,
            &FrmQxsz::MnuTc_Click },
    };
    MenuBar = new QMenuBar(this);
    windows::buildWindowMenus<FrmQxsz>(
        this, windows::Guard(this, kWindowNameFrmQxsz), MenuBar, kMenus, windows::disableOffRow);
}

void FrmQxsz::saveFromMenu()
{
    MnuBc_Click(true);
}

void FrmQxsz::buildToolbar()
{
    const windows::Guard guard(this, kWindowNameFrmQxsz);
    Toolbar1 = new QToolBar(this);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    struct ToolButton {
        const char16_t* key;
        const char16_t* caption;
        const char16_t* tip;
    };
    const ToolButton buttons[] = { { u"保存", u"　保 存　", u"按“确定”按钮后才可以保存" },
        { u"上步", u"　上 步　", u"上一步（教师姓名）" }, { u"下步", u"　下 步　", u"下一步（班级数据）" },
        { u"主菜单", u"主菜单　", u"回主菜单" }, { nullptr, nullptr, nullptr },
        { u"打印", u"打印导出", u"请单击右边的下拉箭头再选择某项" }, { nullptr, nullptr, nullptr },
        { u"帮助", u"　帮 助　", u"使用说明" }, { nullptr, nullptr, nullptr } };
    for (const ToolButton& s : buttons) {
        if (!s.key) {
            mToolbar1Buttons << Toolbar1->addSeparator();
            continue;
        }
        QAction* a = Toolbar1->addAction(QString::fromUtf16(s.caption));
        const QString key = QString::fromUtf16(s.key);
        a->setData(key);
        a->setToolTip(QString::fromUtf16(s.tip));
        a->setEnabled(key != QStringLiteral("保存") && key != QStringLiteral("打印"));
        guard.connect(a, &QAction::triggered, [this, key] { Toolbar1_ButtonClick(key); });
        mToolbar1Buttons << a;
    }
    Toolbar1PrintMenu = new QMenu(this);
    for (const QString& t :
        { QStringLiteral("全校排课条件"), QStringLiteral("各班班主任"), QStringLiteral("统一课") }) {
        QAction* a = Toolbar1PrintMenu->addAction(t);
        a->setEnabled(false);
        guard.connect(a, &QAction::triggered, [this, t] { Toolbar1_ButtonMenuClick(t); });
    }
    QAction* printButton = Toolbar1Button(QStringLiteral("打印"));
    printButton->setMenu(Toolbar1PrintMenu);
    if (auto* tb = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(printButton)))
        tb->setPopupMode(QToolButton::MenuButtonPopup);
    Text1 = new QLabel(Toolbar1);
    Text1->setFont(windows::windowFont(QStringLiteral("宋体"), 14, true));
    QPalette pal = Text1->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    Text1->setPalette(pal);
    Toolbar1->addWidget(Text1);
}

void FrmQxsz::onlyNextStepLeft(bool fileMenuToo)
{
    for (QAction* a : mToolbar1Buttons)
        a->setEnabled(false);
    Toolbar1Button(QStringLiteral("下步"))->setEnabled(true);
    if (!fileMenuToo)
        return;
    MnuSb->setEnabled(false);
    MnuZcd->setEnabled(false);
    MnuXb->setEnabled(true);
}

QAction* FrmQxsz::Toolbar1Button(const QString& key) const
{
    for (QAction* a : mToolbar1Buttons)
        if (a->data().toString() == key)
            return a;
    return nullptr;
}
