// The program's manual: a page for every window, reachable from its contents, opened by F1 in a window and
// by the help window's own buttons and links, which never leave the manual's folder.
#include "support/ShellWindowTest.h"

#include "platform/gui/Forms.h"
#include "windows/gui/FrmSysm.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/Manual.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

namespace {

// Checks the manual from two sides: the page files are read straight from the manual's folder, and
// the help window is driven by signals and clicks while the source of its text browser tells which
// page it stands on. Windows opened through platform::Forms outlive the test body, so the teardown
// has to unload them.
class ManualTest : public shelltest::ShellWindowTest {
protected:
    void TearDown() override
    {
        // Unloaded while the base fixture still stands, so that no help window, with its page and
        // its way back, is found by the next test.
        platform::Forms::unloadAll();
        ShellWindowTest::TearDown();
    }
    // A page that does not open is recorded as a failure and gives empty text; ASSERT cannot be
    // used here because the function returns a value.
    static QString pageText(const QString& page)
    {
        QFile f(QDir(windows::manualFolder()).filePath(page));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << page.toStdString();
        return QString::fromUtf8(f.readAll());
    }
};

TEST_F(ManualTest, EveryWindowHasAPageAndEveryLinkOfTheManualLeadsToOne)
{
    // Stops the test at once, because QDir takes an empty path for the current directory and the
    // later checks would look there.
    ASSERT_FALSE(windows::manualFolder().isEmpty()) << "the manual's pages are found from the build folder";
    static const char* const kWindows[]
        = { "FrmMm", "FrmPkb", "FrmXjdkwj", "FrmXtsz", "FrmGykvra", "FrmXm", "FrmQxsz", "FrmBjsz", "FrmKb",
              "FrmRl", "FrmJc", "FrmJdkb", "FrmDykb", "FrmGzl", "FrmJkb", "FrmJf", "FrmFb", "FrmXd" };
    const QString contents = pageText(QStringLiteral("index.html"));
    for (const char* window : kWindows) {
        const QString page = QString::fromLatin1(window) + QStringLiteral(".html");
        SCOPED_TRACE(page.toStdString());
        EXPECT_TRUE(QFile::exists(QDir(windows::manualFolder()).filePath(page)));
        // The closing quote is part of the search, so a link with an anchor, such as
        // FrmKb.html#top, does not count as the window's entry.
        EXPECT_TRUE(contents.contains(QStringLiteral("href=\"") + page + '"'));
    }
    // No link of any page points to a page that is not there.
    const QRegularExpression href(QStringLiteral("href=\"([^\"#]+)"));
    const QStringList pages = QDir(windows::manualFolder()).entryList({ QStringLiteral("*.html") });
    // The 18 windows above, the contents and faq.html make at least 20 pages.
    EXPECT_GE(pages.size(), int(std::size(kWindows)) + 2);
    for (const QString& page : pages) {
        auto it = href.globalMatch(pageText(page));
        while (it.hasNext()) {
            // The capture ends before a #, so FrmKb.html#top is checked as FrmKb.html, and a link
            // that is only an anchor does not match at all.
            const QString target = it.next().captured(1);
            EXPECT_TRUE(QFile::exists(QDir(windows::manualFolder()).filePath(target)))
                << page.toStdString() << " -> " << target.toStdString();
        }
    }
    EXPECT_TRUE(
        pageText(QStringLiteral("faq.html")).contains(QStringLiteral("怎样才能既快速又高质量地排好课表？")));
}

TEST_F(ManualTest, F1OpensThePageOfTheWindowInFront)
{
    FrmXd& tip = platform::Forms::show<FrmXd>();
    QShortcut* key = nullptr;
    for (QShortcut* s : tip.findChildren<QShortcut*>())
        if (s->key() == QKeySequence(QKeySequence::HelpContents))
            key = s;
    ASSERT_NE(key, nullptr) << "the kit gives every window its F1";
    EXPECT_EQ(tip.findChildren<QShortcut*>().size(), 1) << "once, however many guards the window makes";
    // Emitted directly, so the test does not depend on the window having the keyboard focus.
    emit key->activated();
    FrmSysm* help = platform::Forms::find<FrmSysm>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->TxtNr->source().fileName(), QStringLiteral("FrmXd.html"));
    EXPECT_TRUE(help->TxtNr->toPlainText().contains(QStringLiteral("操作向导")));
    help->showPage(QStringLiteral("FrmKb.html"));
    EXPECT_TRUE(
        help->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/manual-help.png")));
    EXPECT_TRUE(dialogs->prompts.empty());

    // A window without a page of its own opens the contents.
    QWidget plain;
    EXPECT_EQ(windows::manualPageOf(&plain), QStringLiteral("index.html"));
}

TEST_F(ManualTest, TheHelpWindowFollowsTheManualsLinksOnly)
{
    windows::showManualPage(QStringLiteral("FrmKb.html"));
    FrmSysm* help = platform::Forms::find<FrmSysm>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->TxtNr->source().fileName(), QStringLiteral("FrmKb.html"));
    help->CmdWtjd->click();
    EXPECT_EQ(help->TxtNr->source().fileName(), QStringLiteral("faq.html"));
    EXPECT_TRUE(help->CmdHt->isEnabled());
    help->CmdHt->click();
    EXPECT_EQ(help->TxtNr->source().fileName(), QStringLiteral("FrmKb.html"));
    help->CmdMl->click();
    EXPECT_EQ(help->TxtNr->source().fileName(), QStringLiteral("index.html"));
    // A link of a page opens that page; a link out of the manual (a web address, a path outside it)
    // opens nothing.
    emit help->TxtNr->anchorClicked(QUrl(QStringLiteral("FrmQxsz.html")));
    EXPECT_EQ(help->TxtNr->source().fileName(), QStringLiteral("FrmQxsz.html"));
    // The address ends in the name of a page that exists, while the window stands on another: a
    // handler going by the file name alone would move to FrmKb.html and fail here.
    emit help->TxtNr->anchorClicked(QUrl(QStringLiteral("https://example.com/FrmKb.html")));
    EXPECT_EQ(help->TxtNr->source().fileName(), QStringLiteral("FrmQxsz.html"));
    EXPECT_FALSE(help->showPage(QStringLiteral("../README.md")));
    EXPECT_FALSE(help->showPage(QStringLiteral("nothing.html")));
    EXPECT_EQ(help->TxtNr->source().fileName(), QStringLiteral("FrmQxsz.html"));
    // An unknown page asked for shows the contents instead.
    windows::showManualPage(QStringLiteral("nothing.html"));
    // showPage refused this same name and stayed on FrmQxsz.html; falling back to the contents is
    // what showManualPage adds.
    EXPECT_EQ(help->TxtNr->source().fileName(), QStringLiteral("index.html"));
}

} // namespace
