/*
 * Renders the main window once per layout and the about window once, saves each as a picture, and
 * then checks fonts and label sizes on the live widgets rather than on the pixels. The picture
 * itself only has to be non-null.
 */
#include "FrmPkbTestBase.h"

#include "core/Model.h"
#include "platform/gui/Forms.h"
#include "shell/gui/FrmGykvra.h"
#include "shell/gui/FrmPkb.h"

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QToolBar>

using platform::Forms;

namespace {

class FrmPkbScreenshotTest : public shelltest::FrmPkbTestBase { };

} // namespace

// The main window in both layouts, offscreen; its Chinese font names must resolve to a CJK font and every
// label must show its whole text inside the window.
TEST_F(FrmPkbScreenshotTest, MainWindowRendersInBothLayouts)
{
    // Registered before the load, so the entries are not drawn disabled for want of their windows.
    registerAllWindows();
    for (int level : { 1, 0 }) {
        FrmPkb& w = load(level);
        Forms::showWidget(&w, false);
        for (QWidget* control :
            std::initializer_list<QWidget*> { w.LblKvra, w.LblPkxt, w.LblTd1, w.MenuBar }) {
            const QString family = QFontInfo(control->font()).family();
            EXPECT_TRUE(family.contains(QStringLiteral("CJK"))) << family.toStdString();
        }
        const QImage image = saveScreenshot(
            w, level == 1 ? QStringLiteral("FrmPkb-advanced.png") : QStringLiteral("FrmPkb-basic.png"));
        ASSERT_FALSE(image.isNull());
        // A label's lower right corner is mapped into window coordinates: one at x 300 that is 200
        // wide ends at 500, which must not exceed the window's width.
        for (QLabel* l : w.findChildren<QLabel*>()) {
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
            EXPECT_LE(l->mapTo(&w, QPoint(l->width(), l->height())).x(), w.width())
                << l->text().toStdString();
            EXPECT_LE(l->mapTo(&w, QPoint(l->width(), l->height())).y(), w.height())
                << l->text().toStdString();
        }
        // The toolbar shows every visible button inside the window.
        EXPECT_LE(w.Toolbar1->sizeHint().width(), w.width());
        // The next pass must load the window afresh for the other level.
        unloadAllWindows();
    }
}

TEST_F(FrmPkbScreenshotTest, AboutWindowRenders)
{
    FrmGykvra& about = Forms::show<FrmGykvra>(true);
    const QImage image = saveScreenshot(about, QStringLiteral("FrmGykvra.png"));
    ASSERT_FALSE(image.isNull());
    for (QLabel* l : about.findChildren<QLabel*>()) {
        // A wrapping label may be narrower than its size hint, so only single-line labels are
        // measured.
        if (!l->wordWrap()) {
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
        }
    }
    EXPECT_TRUE(QFontInfo(about.Label1->font()).family().contains(QStringLiteral("CJK")));
}
