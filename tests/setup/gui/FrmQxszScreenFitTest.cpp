// The conditions window opened from the main window's menu on a screen of 1000 x 700: every page shows
// whole without scrolling the window's body, every shown control lies inside the window, texts read whole,
// and page ④'s room toolbar shows every button without its overflow.
#include "QxszWindowTest.h"

#include "core/Model.h"
#include "platform/gui/Forms.h"
#include "setup/gui/FrmQxsz.h"
#include "shell/gui/FrmPkb.h"
#include "windows/gui/ScreenFit.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

namespace {

using FrmQxszScreenFitTest = setuptest::QxszWindowTest;

QString controlName(const QWidget& w)
{
    return w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
}

// The part of the window where controls can be seen: the scrolling body's viewport when there is one.
QRect visibleArea(QWidget& window)
{
    if (const QScrollArea* body = windows::scrollingBody(window))
        return QRect(body->viewport()->mapTo(&window, QPoint(0, 0)), body->viewport()->size());
    return window.rect();
}

// The shown controls of the page outside the visible area of the window, and the texts cut short: a label
// narrower or lower than its text needs, a button narrower than its text.
QStringList misplacedControls(QWidget& window, const QWidget& page)
{
    const QRect area = visibleArea(window);
    QStringList out;
    for (QWidget* c : page.findChildren<QWidget*>()) {
        if (!c->isVisibleTo(&page) || c->size().isEmpty())
            continue;
        const bool leaf = qobject_cast<QAbstractButton*>(c) || qobject_cast<QLabel*>(c)
            || qobject_cast<QComboBox*>(c) || qobject_cast<QLineEdit*>(c);
        if (!leaf)
            continue;
        const QRect at(c->mapTo(&window, QPoint(0, 0)), c->size());
        if (!area.contains(at))
            out << QStringLiteral("%1 at %2,%3 %4x%5 outside")
                       .arg(controlName(*c))
                       .arg(at.x())
                       .arg(at.y())
                       .arg(at.width())
                       .arg(at.height());
        if (const auto* label = qobject_cast<QLabel*>(c); label && !label->text().isEmpty()) {
            if (label->wordWrap()) {
                if (label->height() < label->heightForWidth(label->width()))
                    out << QStringLiteral("「%1」 %2 high < %3")
                               .arg(label->text().left(12))
                               .arg(label->height())
                               .arg(label->heightForWidth(label->width()));
            } else if (label->width() < label->minimumSizeHint().width()) {
                out << QStringLiteral("「%1」 %2 wide < %3")
                           .arg(label->text().left(12))
                           .arg(label->width())
                           .arg(label->minimumSizeHint().width());
            }
        }
        if (const auto* button = qobject_cast<QAbstractButton*>(c);
            button && button->sizePolicy().hasHeightForWidth()) {
            // An option whose text wraps: as high as its lines need.
            if (button->height() < button->heightForWidth(button->width()))
                out << QStringLiteral("「%1」 %2 high < %3")
                           .arg(button->text().left(12))
                           .arg(button->height())
                           .arg(button->heightForWidth(button->width()));
        } else if (button && !button->text().isEmpty() && !qobject_cast<const QToolButton*>(button)) {
            const int text = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&'));
            if (button->width() < text + 8 && !button->text().contains(u'\n'))
                out << QStringLiteral("「%1」 %2 wide < %3")
                           .arg(button->text())
                           .arg(button->width())
                           .arg(text + 8);
        }
    }
    return out;
}

// The toolbar's actions shown that the toolbar hides behind its overflow button, and whether that button
// shows.
QStringList hiddenActions(const QToolBar& bar)
{
    QStringList out;
    for (QAction* a : bar.actions()) {
        if (!a->isVisible())
            continue;
        const QWidget* button = bar.widgetForAction(a);
        if (!button || !button->isVisible() || !bar.rect().contains(button->geometry()))
            out << a->text();
    }
    if (const auto* more = bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        if (more->isVisible())
            out << QStringLiteral("»");
    return out;
}

} // namespace

TEST_F(FrmQxszScreenFitTest, EveryPageFitsTheSmallestScreenOpenedFromTheMenu)
{
    readDemo();
    Module1::gScreenWidth = 1000 * 15;
    Module1::gScreenHeight = 700 * 15;
    platform::Forms::get<FrmPkb>().MnuQxsz_Click();
    auto* found = platform::Forms::find<FrmQxsz>();
    ASSERT_NE(found, nullptr);
    FrmQxsz& w = *found;
    ASSERT_TRUE(w.isVisible());
    for (const bool advanced : { true, false }) {
        SCOPED_TRACE(advanced ? "advanced" : "basic");
        const int width = w.width();
        for (int page = 0; page < w.tbsOptions->count(); ++page) {
            SCOPED_TRACE(page + 1);
            w.tbsOptions->setCurrentIndex(page);
            QCoreApplication::processEvents();
            ASSERT_EQ(w.Pages->currentIndex(), page);
            // One width on every page.
            EXPECT_EQ(w.width(), width);
            EXPECT_LE(w.frameGeometry().width(), 1000);
            EXPECT_LE(w.frameGeometry().height(), 700);
            if (const QScrollArea* body = windows::scrollingBody(w)) {
                EXPECT_EQ(body->verticalScrollBar()->maximum(), 0)
                    << "body " << body->widget()->minimumSizeHint().height() << " high in a viewport "
                    << body->viewport()->height() << " high";
                EXPECT_EQ(body->horizontalScrollBar()->maximum(), 0);
            } else {
                // Without a scrolling body the window is as high as its controls need at its width.
                const QLayout* l = w.layout();
                ASSERT_NE(l, nullptr);
                EXPECT_LE(l->totalMinimumSize().height(), w.height());
                if (l->hasHeightForWidth()) {
                    EXPECT_LE(l->totalMinimumHeightForWidth(w.width()), w.height());
                }
            }
            EXPECT_EQ(misplacedControls(w, *w.Pages->currentWidget()).join(u'\n').toStdString(), "");
            if (page == 3) {
                EXPECT_EQ(hiddenActions(*setuptest::page4(w).ToolbarJshi).join(u' ').toStdString(), "");
            }
            EXPECT_EQ(hiddenActions(*w.Toolbar1).join(u' ').toStdString(), "");
            saveScreenshot(
                w, QStringLiteral("FrmQxsz_fit_%1_page%2.png").arg(advanced ? 2 : 1).arg(page + 1));
        }
        w.MnuJm->trigger(); // the other interface level
        QCoreApplication::processEvents();
    }
}
