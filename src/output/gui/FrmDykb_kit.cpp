/*
 * Builds the controls and layouts of the print-and-export window's pages and turns their state
 * back into plain values. Controls get a parent and an object name, so Qt's parent ownership frees
 * them. A page is put together in a fixed order: pageColumns gives the row, column adds a stack
 * ending in a stretch, and addToColumn relies on that stretch. The readers bring box texts and
 * stored fields down to whole numbers, and the snapshot functions copy a control's state into
 * structs of the output code.
 */
#include "output/gui/FrmDykb_kit.h"

#include "output/state/PrintFormatCheck.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/PrintWindowState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace dykbkit {
QString u16(const char16_t* s)
{
    // With no length given, the text is read up to its terminating zero, so s must be
    // zero-terminated.
    return QString::fromUtf16(s);
}

QCheckBox* chk(QWidget* parent, const char* name, const char16_t* caption)
{
    auto* b = new QCheckBox(u16(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QRadioButton* opt(QWidget* parent, const char* name, const char16_t* caption)
{
    auto* b = new QRadioButton(u16(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QGroupBox* frame(QWidget* parent, const char* name, const char16_t* caption)
{
    auto* f = new QGroupBox(u16(caption), parent);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

QLabel* label(QWidget* parent, const char* name, const char16_t* caption)
{
    auto* l = new QLabel(u16(caption), parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QComboBox* combo(QWidget* parent, const char* name, const QStringList& items, bool editable)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    c->setEditable(editable);
    // The box keeps following its entries' width when the list is refilled later, not just at its
    // first showing.
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

QLineEdit* txt(QWidget* parent, const char* name, int chars)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    // Room for `chars` zeros in the box's present font, plus 12 px around them: 4 characters of 7
    // px give 40 px. A font set later does not change the width.
    e->setFixedWidth(QFontMetrics(e->font()).horizontalAdvance(QString(chars, QLatin1Char('0'))) + 12);
    return e;
}

// A light yellow list: several lines can be chosen; with columns the lines run down, then on.
QListWidget* multiList(QWidget* parent, const char* name, bool columns)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    // In this mode a plain click toggles one line and leaves the others as they are, without Ctrl.
    l->setSelectionMode(QAbstractItemView::MultiSelection);
    l->setToolTip(u16(u"淡黄色框可多选"));
    QPalette p = l->palette();
    p.setColor(QPalette::Base, QColor(255, 255, 192));
    l->setPalette(p);
    if (columns) {
        l->setFlow(QListView::TopToBottom);
        l->setWrapping(true);
        // The lines are laid out again on each resize; otherwise the wrapped columns would keep
        // the arrangement of the earlier size.
        l->setResizeMode(QListView::Adjust);
    }
    return l;
}

QDateEdit* datePicker(QWidget* parent, const char* name)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    return d;
}

QVBoxLayout* vbox(QWidget* w)
{
    // Constructing the layout on w also installs it, so w must not have a layout yet.
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(3, 1, 3, 1);
    v->setSpacing(1);
    return v;
}

QGridLayout* grid(QWidget* w)
{
    auto* g = new QGridLayout(w);
    g->setContentsMargins(3, 1, 3, 1);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(1);
    return g;
}

QHBoxLayout* pageColumns(QWidget* page)
{
    // Frames with their titles in the top margin, so that a page holds about seven lines.
    page->setStyleSheet(
        QStringLiteral("QGroupBox { margin-top: 1.1em; padding-top: 0px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 4px; padding: 0 1px; }"));
    // The columns stand in a body that scrolls inside the page when they are taller or wider than it. Each
    // page's columns are made to fit the page's width from a window of 1000 px on, and the pages grow down
    // to the height their columns need (FrmDykb::pagesBottom), so that the body scrolls only in a window
    // narrower than that rather than cutting the last column off.
    auto* scroll = new QScrollArea(page);
    scroll->setObjectName(QStringLiteral("PageBody"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidgetResizable(true);
    auto* body = new QWidget;
    auto* h = new QHBoxLayout(body);
    h->setContentsMargins(2, 0, 2, 0); // the frames' titles stand in their own top margin
    h->setSpacing(4);
    // The scroll area takes ownership of the parentless body here. The body's layout has to be in
    // place before this call, or the body may not show.
    scroll->setWidget(body);
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    // The row inside the scrolling body is returned, not the page's own layout, so that columns
    // added to it scroll.
    return h;
}

// A column of widgets in a page, top-aligned.
QVBoxLayout* column(QHBoxLayout* page, std::initializer_list<QWidget*> widgets, int stretch)
{
    auto* v = new QVBoxLayout;
    v->setSpacing(2);
    for (QWidget* w : widgets)
        v->addWidget(w);
    v->addStretch(1);
    // Until now the column belonged to no widget; adding it to the row also moves its widgets
    // under the widget that holds the row.
    page->addLayout(v, stretch);
    return v;
}

void addToColumn(QVBoxLayout* column, QWidget* widget)
{
    // The last entry is the stretch from column(): with three widgets count() is 4, and the new
    // one goes in at index 3, just before the stretch.
    column->insertWidget(column->count() - 1, widget);
}

QWidget* row(QWidget* parent, std::initializer_list<QWidget*> widgets)
{
    auto* w = new QWidget(parent);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(3);
    for (QWidget* x : widgets)
        h->addWidget(x);
    h->addStretch(1);
    return w;
}

QStringList numbers(int from, int to)
{
    QStringList out;
    // Both ends are included: 1 to 3 gives three entries, and from above to gives an empty list.
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}

// The number at the start of a box's text, 0 when there is none.
int leadingNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    const int start = i;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        ++i;
    while (i < text.size() && text.at(i).isDigit())
        ++i;
    bool ok = false;
    // Only the sign and digits are converted: " 12x" gives 12 and "2.5" gives 2. A lone sign, no
    // digits or a number too large for int fails and becomes 0.
    const int n = text.mid(start, i - start).toInt(&ok);
    return ok ? n : 0;
}

// A hidden box keeps no tick.
void showOrUntick(QCheckBox* box, bool shown)
{
    box->setVisible(shown);
    if (!shown)
        box->setChecked(false);
}

int storedIndex(int kind, int field)
{
    // Unlike entryInField, nothing is clamped here, so a caller must check the range before using
    // the result as an index.
    return static_cast<int>(std::nearbyint(output::fieldNumber(output::printSetting(kind, field))));
}

int entryInField(const QString& text, int last)
{
    const double v = std::nearbyint(output::fieldNumber(text));
    // With last 3, a field of 7 gives 3 and one of -1 gives 0. The inner max keeps the bounds in
    // order when an empty list passes -1; the 0 returned then names no entry.
    return std::clamp(static_cast<int>(v), 0, std::max(0, last));
}

int lastEntryOf(const QComboBox* box)
{
    return box->count() - 1;
}

void deselectAll(QListWidget* list, int count)
{
    // The smaller bound matters because item() returns null past the end of the list.
    for (int i = 0; i < std::min(count, list->count()); ++i)
        list->item(i)->setSelected(false);
}

int selectedAmong(const QListWidget* list, int count)
{
    int n = 0;
    for (int i = 0; i < std::min(count, list->count()); ++i)
        n += list->item(i)->isSelected() ? 1 : 0;
    return n;
}

QStringList itemsOf(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

void clickOption(QRadioButton* option)
{
    // setChecked(true) on a chosen option emits nothing, so toggled is emitted by hand. Both
    // branches reach handlers of toggled, not those of clicked.
    if (option->isChecked())
        emit option->toggled(true);
    else
        option->setChecked(true);
}

namespace {

bool ownEnabled(const QWidget* control)
{
    // Qt sets this attribute when the widget itself is disabled, whereas isEnabled() also turns
    // false through a disabled parent.
    return !control->testAttribute(Qt::WA_ForceDisabled);
}

} // namespace

void snapshotCheck(output::CheckSnapshot& snapshot, const QCheckBox* box)
{
    snapshot.value = box->isChecked() ? 1 : 0;
    // isVisible() would be false whenever a parent is not shown; isHidden() tells whether the box
    // itself was hidden.
    snapshot.visible = !box->isHidden();
    snapshot.enabled = ownEnabled(box);
    snapshot.caption = box->text();
}

void snapshotList(output::ListSnapshot& snapshot, const QListWidget* list)
{
    snapshot.items.clear();
    // Sized to the list first, so that the loop can write by index; selected and items run in
    // parallel.
    snapshot.selected.assign(static_cast<std::size_t>(list->count()), false);
    for (int i = 0; i < list->count(); ++i) {
        snapshot.items << list->item(i)->text();
        snapshot.selected[static_cast<std::size_t>(i)] = list->item(i)->isSelected();
    }
    // The current row is kept apart from the selection, and is -1 when there is none.
    snapshot.current = list->currentRow();
    snapshot.enabled = ownEnabled(list);
}

void snapshotCombo(output::ComboSnapshot& snapshot, const QComboBox* box)
{
    snapshot.items.clear();
    for (int i = 0; i < box->count(); ++i)
        snapshot.items << box->itemText(i);
    snapshot.index = box->currentIndex();
    // Stored besides the index because an editable box can hold typed text that matches no entry.
    snapshot.text = box->currentText();
    snapshot.enabled = ownEnabled(box);
}

int chosenOption(std::span<QRadioButton* const> options)
{
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i] && options[i]->isChecked())
            return static_cast<int>(i);
    return 0;
}

} // namespace dykbkit
