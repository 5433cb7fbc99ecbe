// The help window as the user meets it: opened from the main menu's "使用说明书" on a screen of 1000 x 700
// and on a large one, and taken to every page of the manual by its own buttons and by the pages' links. The
// window lies inside the screen with no control squeezed or covering another on every page, with no
// internal-error message. (The manual is the same for every school: the pages do not change with the
// school's shape.) The screenshots of the small screen are kept beside the test program.
#include "support/ShellWindowTest.h"

#include "core/Model.h"
#include "platform/gui/Forms.h"
#include "shell/gui/FrmPkb.h"
#include "support/WindowGeometry.h"
#include "windows/gui/FrmSysm.h"
#include "windows/gui/Manual.h"
#include "windows/gui/ScreenFit.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

namespace {

using FrmSysmScreenTest = shelltest::ShellWindowTest;

void settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// What keeps the window from meeting the user whole; empty when nothing does.
QString fitProblems(const QWidget& w)
{
    QStringList out;
    if (const QString off = testkit::offScreen(w); !off.isEmpty())
        out << QStringLiteral("off the screen: ") + off;
    for (const QString& s : testkit::squeezedControls(w))
        out << QStringLiteral("squeezed: ") + s;
    for (const QString& s : testkit::overlappingControls(w))
        out << QStringLiteral("overlapping: ") + s;
    // The page reads without sideways scrolling.
    if (const auto* page = w.findChild<QTextBrowser*>();
        page && page->document()->idealWidth() > page->viewport()->width() + 1)
        out << QStringLiteral("the page is wider than its box: %1 > %2")
                   .arg(page->document()->idealWidth())
                   .arg(page->viewport()->width());
    return out.join(u'\n');
}

TEST_F(FrmSysmScreenTest, EveryPageOfTheManualFitsTheScreen)
{
    const QStringList pages = QDir(windows::manualFolder()).entryList({ QStringLiteral("*.html") });
    ASSERT_GT(pages.size(), 2);
    const struct {
        int width, height;
    } screens[] = { { 1000, 700 }, { 1920, 1040 } };
    for (const auto& s : screens) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(s.width).arg(s.height).toStdString());
        unloadAllWindows();
        Module1::gScreenWidth = windows::pixelsToTwips(s.width);
        Module1::gScreenHeight = windows::pixelsToTwips(s.height);
        FrmPkb& main = platform::Forms::show<FrmPkb>();
        QCoreApplication::processEvents();
        main.Mnusysms->trigger();
        settle();
        FrmSysm* w = platform::Forms::find<FrmSysm>();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        EXPECT_EQ(w->TxtNr->source().fileName(), QStringLiteral("index.html"));
        for (const bool whole : { false, true }) {
            SCOPED_TRACE(whole ? "resized to the whole screen" : "as it opened");
            if (whole) {
                const QRect area = windows::availableArea(*w);
                w->resize(area.width() - (w->frameGeometry().width() - w->width()),
                    area.height() - (w->frameGeometry().height() - w->height()));
            }
            for (const QString& page : pages) {
                SCOPED_TRACE(page.toStdString());
                ASSERT_TRUE(w->showPage(page));
                settle();
                EXPECT_EQ(fitProblems(*w).toStdString(), "");
                if (s.width == 1000 && !whole
                    && (page == u"index.html" || page == u"faq.html" || page == u"FrmKb.html"))
                    saveScreenshot(
                        *w, QStringLiteral("FrmSysm_%1_1000x700.png").arg(QString(page).remove(".html")));
            }
            // Its own buttons: the contents, the answers, back and forward.
            for (QPushButton* b : { w->CmdMl, w->CmdWtjd, w->CmdHt, w->CmdQj }) {
                SCOPED_TRACE(b->text().toStdString());
                b->click();
                settle();
                EXPECT_EQ(fitProblems(*w).toStdString(), "");
            }
        }
    }
}

} // namespace
