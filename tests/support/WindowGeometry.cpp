#include "support/WindowGeometry.h"

#include "windows/gui/ScreenFit.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QList>
#include <QScrollBar>
#include <QSizePolicy>
#include <QVariant>
#include <QWidget>

namespace testkit {
namespace {

// A name for a control in a message: its class, its object name and its text when it has one.
QString describe(const QWidget& w)
{
    QString d = QString::fromLatin1(w.metaObject()->className());
    if (!w.objectName().isEmpty())
        d += u'#' + w.objectName();
    const QVariant text = w.property("text");
    if (text.isValid() && !text.toString().isEmpty())
        d += u'"' + text.toString().left(12) + u'"';
    const QVariant title = w.property("title");
    if (title.isValid() && !title.toString().isEmpty())
        d += u'"' + title.toString().left(12) + u'"';
    d += QStringLiteral(" %1x%2").arg(w.width()).arg(w.height());
    // The frame it stands in, by its title.
    for (const QWidget* p = w.parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        const QVariant frame = p->property("title");
        if (frame.isValid() && !frame.toString().isEmpty())
            return d + QStringLiteral(" in \"") + frame.toString() + u'"';
    }
    return d;
}

// The parts a scroll area lays out itself: its scroll bars, their containers, its view port.
bool partOfScrollArea(const QWidget& w)
{
    const QWidget* parent = w.parentWidget();
    if (qobject_cast<const QAbstractScrollArea*>(parent))
        return true;
    return parent && qobject_cast<const QAbstractScrollArea*>(parent->parentWidget())
        && parent != static_cast<const QAbstractScrollArea*>(parent->parentWidget())->viewport();
}

// The shown controls inside root, scroll areas' own parts left out.
QList<const QWidget*> shownControls(const QWidget& root)
{
    QList<const QWidget*> shown;
    for (const QWidget* w : root.findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(&root) || partOfScrollArea(*w)
            || qobject_cast<const QScrollBar*>(w))
            continue;
        shown << w;
    }
    return shown;
}

} // namespace

QString offScreen(const QWidget& window)
{
    const QRect area = windows::availableArea(window);
    // Wholly inside; or, for a window as large as the area, no larger than it with the top left of its
    // border (its title bar) inside: only its border may pass the area's right and bottom edge.
    const QRect frame = window.frameGeometry();
    if (area.contains(frame)
        || (window.width() <= area.width() && window.height() <= area.height()
            && area.contains(frame.topLeft())))
        return {};
    return QStringLiteral("frame %1,%2 %3x%4 outside the area %5,%6 %7x%8")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height());
}

QStringList squeezedControls(const QWidget& root)
{
    QStringList squeezed;
    for (const QWidget* w : shownControls(root)) {
        const auto* label = qobject_cast<const QLabel*>(w);
        if (label && label->wordWrap()) {
            if (w->height() + 1 < label->heightForWidth(w->width()))
                squeezed << describe(*w)
                        + QStringLiteral(" needs %1 high").arg(label->heightForWidth(w->width()));
            continue;
        }
        const QSize least = w->minimumSizeHint().expandedTo(w->minimumSize());
        const QSizePolicy policy = w->sizePolicy();
        // A control the window keeps smaller than its hint on purpose (a most width or height below it) is
        // as large as it is meant to be.
        const bool narrow = least.width() > 0 && policy.horizontalPolicy() != QSizePolicy::Ignored
            && w->maximumWidth() >= least.width() && w->width() + 1 < least.width();
        const bool low = least.height() > 0 && policy.verticalPolicy() != QSizePolicy::Ignored
            && w->maximumHeight() >= least.height() && w->height() + 1 < least.height();
        if (narrow || low)
            squeezed << describe(*w) + QStringLiteral(" needs %1x%2").arg(least.width()).arg(least.height());
    }
    return squeezed;
}

QStringList overlappingControls(const QWidget& root)
{
    QStringList crossing;
    const QList<const QWidget*> shown = shownControls(root);
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            const QWidget* a = shown[i];
            const QWidget* b = shown[j];
            if (a->parentWidget() != b->parentWidget() || a->size().isEmpty() || b->size().isEmpty())
                continue;
            if (a->geometry().intersects(b->geometry()))
                crossing << describe(*a) + QStringLiteral(" × ") + describe(*b);
        }
    return crossing;
}

QPoint keptOnScreen(const QWidget& window, QPoint wanted)
{
    const QRect area = windows::availableArea(window);
    const QSize size = window.frameGeometry().size();
    return { std::max(area.left(), std::min(wanted.x(), area.right() + 1 - size.width())),
        std::max(area.top(), std::min(wanted.y(), area.bottom() + 1 - size.height())) };
}

} // namespace testkit
