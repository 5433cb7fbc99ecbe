// The conditions window on the smallest screen the program serves (1000 x 700), opened on the demonstration
// school: every page's least width fits the width the window gives it, its combo boxes and buttons keep the
// width their texts need, and the toolbar and the page tabs stay in view.
#include "QxszWindowTest.h"

#include "core/Model.h"
#include "setup/gui/FrmQxsz.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>

namespace {

using FrmQxszSmallScreenTest = setuptest::QxszWindowTest;

bool inWindow(const QWidget& control)
{
    const QWidget* window = control.window();
    return control.isVisible()
        && window->rect().contains(QRect(control.mapTo(window, QPoint(0, 0)), control.size()));
}

QString name(const QWidget& w)
{
    return w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
}

// The shown combo boxes narrower than their size hint, the shown buttons narrower than their text.
QStringList narrowControls(const QWidget& page)
{
    QStringList out;
    for (const QComboBox* c : page.findChildren<QComboBox*>())
        if (c->isVisibleTo(&page) && c->width() < c->sizeHint().width())
            out << QStringLiteral("%1 %2 < %3").arg(name(*c)).arg(c->width()).arg(c->sizeHint().width());
    for (const QPushButton* b : page.findChildren<QPushButton*>()) {
        const int text = b->fontMetrics().horizontalAdvance(QString(b->text()).remove(u'&'));
        if (b->isVisibleTo(&page) && !b->text().isEmpty() && b->width() < text + 8)
            out << QStringLiteral("%1 「%2」 %3 < %4").arg(name(*b), b->text()).arg(b->width()).arg(text + 8);
    }
    return out;
}

void expectFitsAndReadable(FrmQxsz& w, int widthLimit, int heightLimit)
{
    // The window keeps the width it opened with on every page, there and back: the widest page's content
    // wraps or scrolls inside it.
    const int width = w.width();
    for (int page = 0; page < w.tbsOptions->count() * 2; ++page) {
        SCOPED_TRACE(page % w.tbsOptions->count() + 1);
        w.tbsOptions->setCurrentIndex(page % w.tbsOptions->count());
        QCoreApplication::processEvents();
        ASSERT_EQ(w.Pages->currentIndex(), page % w.tbsOptions->count());
        EXPECT_EQ(w.width(), width);
        EXPECT_LE(w.frameGeometry().width(), widthLimit);
        EXPECT_LE(w.frameGeometry().height(), heightLimit);
        // The page's least width is inside the width the window gives the pages.
        const QWidget& shown = *w.Pages->currentWidget();
        EXPECT_LE(shown.minimumSizeHint().width(), w.Pages->width());
        EXPECT_EQ(narrowControls(shown).join(u'\n').toStdString(), "");
        EXPECT_TRUE(inWindow(*w.Toolbar1));
        EXPECT_TRUE(inWindow(*w.tbsOptions));
        for (int t = 0; t < w.tbsOptions->count(); ++t)
            EXPECT_TRUE(w.tbsOptions->rect().contains(w.tbsOptions->tabRect(t))) << t;
    }
}

} // namespace

TEST_F(FrmQxszSmallScreenTest, EveryPageFitsASmallScreenWithoutScrollingTheWindow)
{
    readDemo();
    Module1::gScreenWidth = 1000 * 15;
    Module1::gScreenHeight = 700 * 15;
    FrmQxsz& w = showConditions();
    expectFitsAndReadable(w, 1000, 700);
    for (int page = 0; page < w.tbsOptions->count(); ++page) {
        w.tbsOptions->setCurrentIndex(page);
        saveScreenshot(w, QStringLiteral("FrmQxsz_small_page%1.png").arg(page + 1));
    }
}

TEST_F(FrmQxszSmallScreenTest, EveryPageStillReadsOnALargeScreen)
{
    readDemo();
    Module1::gScreenWidth = 1600 * 15;
    Module1::gScreenHeight = 1000 * 15;
    FrmQxsz& w = showConditions();
    expectFitsAndReadable(w, 1600, 1000);
    for (int page = 0; page < w.tbsOptions->count(); ++page) {
        w.tbsOptions->setCurrentIndex(page);
        saveScreenshot(w, QStringLiteral("FrmQxsz_large_page%1.png").arg(page + 1));
    }
}
