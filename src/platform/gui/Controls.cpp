/*
 * Connects handlers to widget signals, so that a value set in code runs them as a user's edit
 * does. The widget, or a helper it owns, is the context of the connection, so the connection ends
 * with the widget; whatever else a handler captures must live as long. A second call for the same
 * widget adds a handler and does not replace the first. The twip conversions share one DPI source.
 */
#include "platform/gui/Controls.h"

#include "platform/gui/TypedText.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTextEdit>

namespace platform {
namespace {

// Tells whether a mouse press on a list changed its current item; when it did not (the current item was
// clicked again), the list's Click handler still runs: a click on the current item is a choice too.
class SameItemClick : public QObject {
public:
    SameItemClick(QListWidget* list, Handler h)
        : QObject(list)
        , m_handler(std::move(h))
    {
        // Mouse events of an item view arrive at its viewport, so a filter on the list itself
        // would miss the presses.
        list->viewport()->installEventFilter(this);
        connect(list, &QListWidget::currentRowChanged, this, [this] {
            m_changedDuringPress = true;
            m_handler();
        });
        connect(list, &QListWidget::itemPressed, this, [this] {
            // On a press the filter clears the flag first, then the list moves its current row,
            // then itemPressed arrives. A press on another item has therefore run the handler
            // already and is skipped here, which keeps it to one run.
            if (!m_changedDuringPress)
                m_handler();
        });
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
            m_changedDuringPress = false;
        // The press must go on to the list, which still has to select the item.
        return false;
    }

private:
    Handler m_handler;
    bool m_changedDuringPress = true;
};

double screenDpi()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    // The vertical DPI serves both directions; 96 stands in when there is no screen.
    return s ? s->logicalDotsPerInchY() : 96.0;
}

} // namespace

void onClick(QRadioButton* b, Handler h)
{
    QObject::connect(b, &QRadioButton::toggled, b, [h = std::move(h)](bool on) {
        // The signal also fires for the button that loses the selection, so without this test one
        // choice in a group would run two handlers.
        if (on)
            h();
    });
}

void onClick(QCheckBox* b, Handler h)
{
    QObject::connect(b, &QCheckBox::toggled, b, [h = std::move(h)] { h(); });
}

void onClick(QListWidget* l, Handler h)
{
    // The list owns the helper as its QObject parent and deletes it.
    new SameItemClick(l, std::move(h));
}

void onClick(QComboBox* c, Handler h)
{
    QObject::connect(c, &QComboBox::currentIndexChanged, c, [h = std::move(h)] { h(); });
}

void onClick(QTabBar* t, Handler h)
{
    QObject::connect(t, &QTabBar::currentChanged, t, [h = std::move(h)] { h(); });
}

void onChange(QLineEdit* e, Handler h)
{
    // A text box whose changes a window follows takes only what the data files can hold.
    checkTypedText(e);
    QObject::connect(e, &QLineEdit::textChanged, e, [h = std::move(h)] { h(); });
}

void onChange(QPlainTextEdit* e, Handler h)
{
    QObject::connect(e, &QPlainTextEdit::textChanged, e, [h = std::move(h)] { h(); });
}

void onChange(QTextEdit* e, Handler h)
{
    QObject::connect(e, &QTextEdit::textChanged, e, [h = std::move(h)] { h(); });
}

void onChange(QComboBox* c, Handler h)
{
    // A combo box that is not editable has no line edit. Make it editable before this call, or its
    // text goes unchecked.
    if (c->lineEdit())
        checkTypedText(c->lineEdit());
    QObject::connect(c, &QComboBox::editTextChanged, c, [h = std::move(h)] { h(); });
}

void onChange(QDateTimeEdit* d, Handler h)
{
    QObject::connect(d, &QDateTimeEdit::dateTimeChanged, d, [h = std::move(h)] { h(); });
}

void onChange(QAbstractSlider* s, Handler h)
{
    QObject::connect(s, &QAbstractSlider::valueChanged, s, [h = std::move(h)] { h(); });
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    // Qt sends the release to the label that was pressed even when the pointer has left it, so
    // dragging off before letting go cancels the click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

void onClick(ClickLabel* l, Handler h)
{
    QObject::connect(l, &ClickLabel::clicked, l, [h = std::move(h)] { h(); });
}

void setStyleSheetIfChanged(QWidget* w, const QString& sheet)
{
    if (w->styleSheet() != sheet)
        w->setStyleSheet(sheet);
}

int twipsToPixels(double twips)
{
    // At 96 DPI a pixel is 15 twips: 100 twips give 6.67, rounded to 7, and 7 pixels convert back
    // to 105. Repeated round trips can thus shift a stored position.
    return qRound(twips * screenDpi() / 1440.0);
}

double pixelsToTwips(double pixels)
{
    return pixels * 1440.0 / screenDpi();
}

} // namespace platform
