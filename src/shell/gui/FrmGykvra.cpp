/*
 * Builds a small fixed-size dialog with the program's title, version and contact lines, a button
 * that opens the support page and one that closes the window. constructWindow is given two
 * functions: the first makes the controls, their layout and their connections, the second runs
 * Form_Load. Form_Load writes the version and the address into those controls, so they must exist
 * before it runs; it then sizes and centres the dialog.
 */
#include "shell/gui/FrmGykvra.h"

#include "core/Model.h"
#include "shell/StartUp.h"
#include "shell/SupportPage.h"
#include "windows/gui/WindowKit.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Module1;

namespace {

const QString kWindowName = QStringLiteral("关于窗体");

} // namespace

FrmGykvra::FrmGykvra()
{
    windows::constructWindow(
        this, kWindowName, 10.8,
        [this] {
            const windows::Guard guard(this, kWindowName);
            setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                | Qt::MSWindowsFixedSizeDialogHint);
            setWindowTitle(QStringLiteral("关于《Kelvora》"));

            Label1 = new QLabel(shell::kApplicationTitle, this);
            Label1->setFont(windows::windowFont(QStringLiteral("黑体"), 21.6, true));
            Label1->setStyleSheet(QStringLiteral("color: blue;"));
            lblBb = new QLabel(this);
            lblBb->setFont(windows::windowFont(QStringLiteral("宋体"), 15, true));
            lblBb->setStyleSheet(QStringLiteral("color: purple;"));
            Label3[0] = new QLabel(QStringLiteral("官方博客："), this);
            CmdKhzc = new QPushButton(this);
            // In a QDialog a push button with the focus takes the Enter key; with this off, Enter
            // stays with CmdGb, the default button.
            CmdKhzc->setAutoDefault(false);
            Label2 = new QLabel(QStringLiteral("　　使用中遇到问题，请与为贵校安装本软件的技术支持人员联系，"
                                               "并说明软件的版本号和出错时的操作。"),
                this);
            Label2->setWordWrap(true);
            Label4 = new QLabel(QStringLiteral("本软件受著作权法保护，未经许可不得复制、传播。"), this);
            Label4->setFont(windows::windowFont(QStringLiteral("宋体"), 9));
            CmdGb = new QPushButton(QStringLiteral(" 关　　闭    "), this);
            CmdGb->setToolTip(QStringLiteral("关闭主菜单"));
            CmdGb->setDefault(true);

            auto* layout = new QVBoxLayout(this);
            layout->setContentsMargins(windows::twipsToPixels(360), windows::twipsToPixels(240),
                windows::twipsToPixels(360), windows::twipsToPixels(240));
            auto* title = new QHBoxLayout;
            title->addWidget(Label1);
            title->addSpacing(windows::twipsToPixels(240));
            title->addWidget(lblBb, 0, Qt::AlignBottom);
            title->addStretch();
            layout->addLayout(title);
            auto* support = new QHBoxLayout;
            support->addWidget(Label3[0]);
            support->addWidget(CmdKhzc);
            support->addStretch();
            layout->addLayout(support);
            layout->addWidget(Label2);
            layout->addWidget(Label4);
            layout->addWidget(CmdGb, 0, Qt::AlignHCenter);
            layout->setSizeConstraint(QLayout::SetFixedSize);
            // Label2 wraps, so its height depends on its width. The fixed width settles both, and
            // SetFixedSize can then fit the dialog to its rows.
            Label2->setFixedWidth(windows::twipsToPixels(6000));

            guard.connect(CmdKhzc, &QPushButton::clicked, &FrmGykvra::CmdKhzc_Click);
            guard.connect(CmdGb, &QPushButton::clicked, &FrmGykvra::CmdGb_Click);
        },
        [this] { Form_Load(); });
}

void FrmGykvra::Form_Load()
{
    setWindowTitle(shell::kApplicationTitle + gVersionText + QStringLiteral("版 关于Kelvora窗体"));
    lblBb->setText(gVersionEditionText);
    // The address decides both the button's text and whether it can be pressed: an empty one
    // disables it.
    const QString address = shell::supportPageAddress();
    CmdKhzc->setText(address.isEmpty() ? QStringLiteral("（未设置）") : address);
    CmdKhzc->setEnabled(!address.isEmpty());

    // The new texts change the size the layout asks for, so the window is sized before width() and
    // height() are read. On a screen 1920 pixels wide that starts at 0, a window 500 wide goes to
    // 0 + (1920 - 500) / 2 = 710.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void FrmGykvra::CmdKhzc_Click()
{
    OpenSupportWebPage();
}

void FrmGykvra::CmdGb_Click()
{
    close();
}
