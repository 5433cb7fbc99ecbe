/*
 * Shows the manual's pages in a text browser whose own link handling is switched off. The contents
 * button, the questions button and clicked links all go through showPage, which cuts the request
 * down to a file name and loads it from the manual's folder. Back and forward use the browser's
 * history instead, and its signals enable or disable those two buttons.
 */
#include "windows/gui/FrmSysm.h"

#include "platform/gui/Forms.h"
#include "windows/gui/Manual.h"
#include "windows/gui/WindowKit.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kHelpWindowName = QStringLiteral("使用说明书窗体");

} // namespace

FrmSysm::FrmSysm()
{
    const windows::Guard guard(this, kHelpWindowName);
    setWindowTitle(QStringLiteral("Kelvora使用说明书"));
    setFont(QFont(QStringLiteral("宋体"), 11));
    resize(760, 600);

    TxtNr = new QTextBrowser(this);
    // Pages open inside this window only; a link out of the manual is not followed.
    TxtNr->setOpenLinks(false);
    TxtNr->setOpenExternalLinks(false);
    CmdMl = new QPushButton(QStringLiteral("目录"), this);
    CmdWtjd = new QPushButton(QStringLiteral("常见问题解答"), this);
    CmdHt = new QPushButton(QStringLiteral("后退"), this);
    CmdQj = new QPushButton(QStringLiteral("前进"), this);
    CmdGb = new QPushButton(QStringLiteral("关闭"), this);
    // The history is empty at first, so both buttons start disabled until the browser's signals
    // below report a page to go to.
    CmdHt->setEnabled(false);
    CmdQj->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : { CmdMl, CmdWtjd, CmdHt, CmdQj })
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(CmdGb);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(TxtNr, 1);

    guard.connect(CmdMl, &QPushButton::clicked, [this] { showPage(QStringLiteral("index.html")); });
    guard.connect(CmdWtjd, &QPushButton::clicked, [this] { showPage(QStringLiteral("faq.html")); });
    guard.connect(CmdHt, &QPushButton::clicked, [this] { TxtNr->backward(); });
    guard.connect(CmdQj, &QPushButton::clicked, [this] { TxtNr->forward(); });
    guard.connect(CmdGb, &QPushButton::clicked, [] { platform::Forms::unload<FrmSysm>(); });
    guard.connect(TxtNr, &QTextBrowser::backwardAvailable, [this](bool on) { CmdHt->setEnabled(on); });
    guard.connect(TxtNr, &QTextBrowser::forwardAvailable, [this](bool on) { CmdQj->setEnabled(on); });
    guard.connect(TxtNr, &QTextBrowser::anchorClicked, [this](const QUrl& url) {
        // A page of the manual, with or without an anchor; anything else stays unopened.
        if (url.isRelative() || url.isLocalFile()) {
            // Only the file name is kept, without folders or anchor: a link to "pages/faq.html#3"
            // asks showPage for "faq.html".
            const QString page = QFileInfo(url.isLocalFile() ? url.toLocalFile() : url.path()).fileName();
            if (!page.isEmpty())
                showPage(page);
        }
    });
}

bool FrmSysm::showPage(const QString& page)
{
    const QString folder = windows::manualFolder();
    // Folder parts are dropped here as well, for direct callers: "../index.html" becomes
    // "index.html", and a path ending in a slash gives an empty name, refused below.
    const QString name = QFileInfo(page).fileName();
    // The empty folder has to be refused before the file is looked up, because QDir with an empty
    // path means the current directory.
    if (folder.isEmpty() || name.isEmpty() || !QFileInfo::exists(QDir(folder).filePath(name)))
        return false;
    TxtNr->setSearchPaths({ folder });
    TxtNr->setSource(QUrl::fromLocalFile(QDir(folder).filePath(name)));
    return true;
}
