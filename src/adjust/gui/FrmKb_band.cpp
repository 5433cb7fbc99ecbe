// The boxes band: its boxes built and placed, read and filled as the store and the scheduler see them, and
// the hint box.
#include "adjust/gui/FrmKb_band.h"
#include "adjust/KbBoxes.h"
#include "adjust/KbLayout.h"
#include "adjust/KbLoad.h"
#include "adjust/gui/KbPixels.h"
#include "check/FloatingWindowLink.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/ScreenFit.h"
#include "windows/gui/WindowKit.h"

#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QVariant>
#include <algorithm>
#include <optional>

using namespace Module1;
using kbgui::px;

namespace {

// A caption broken into as many lines as the button's width needs, so that none of it is cut off.
void fitButtonCaption(QPushButton* button, const QString& caption)
{
    const QFontMetrics fm(button->font());
    // Eight pixels are kept back for the button's border. The floor of 1 covers a button that has
    // no real width yet: every character then gets a line of its own.
    const int room = std::max(1, button->width() - 8);
    QString text;
    QString line;
    for (const QChar ch : caption) {
        // The test for an empty line lets a character wider than the room still be placed; without
        // it the caption would gain an empty line before that character.
        if (!line.isEmpty() && fm.horizontalAdvance(line + ch) > room) {
            text += line + QLatin1Char('\n');
            line.clear();
        }
        line += ch;
    }
    button->setText(text + line);
}

// Takes out the breaks fitButtonCaption put in, so that a caption can be fitted again to a new
// width without keeping the old breaks. text() returns a copy, so the button itself is not
// changed.
QString buttonCaption(const QPushButton* button)
{
    return button->text().remove(QLatin1Char('\n'));
}

const QString kWindowNameBand = QStringLiteral("排课调课窗体");

// The size of a box's item as the style gives it, remembered by its text: a run refills the course box and
// moves the class box's selection class after class, and each time the box lays out all its items anew.
class RememberedSizes final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The key is the item's text alone. This holds only while items with equal text in one font
    // need equal size, so an item given an icon or a type of its own would get the wrong size from
    // here.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Sizes of another font are forgotten.
        if (option.font != m_font) {
            m_sizes.clear();
            m_font = option.font;
        }
        const QString text = index.data(Qt::DisplayRole).toString();
        if (const auto it = m_sizes.constFind(text); it != m_sizes.cend())
            return *it;
        // A bound on memory: at 8192 texts the whole store is dropped and the sizes are measured
        // again as they are asked for.
        if (m_sizes.size() >= 8192)
            m_sizes.clear();
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        m_sizes.insert(text, size);
        return size;
    }

private:
    // Mutable because Qt declares sizeHint const, while the store is filled from inside it.
    mutable QFont m_font;
    mutable QHash<QString, QSize> m_sizes;
};

} // namespace

namespace {

// Walks the rows from the top, so the result follows the box's order and not the order in which
// the items were pressed. Callers that use only the first item rely on this.
QStringList selectedInBoxOrder(const QListWidget* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        if (box->item(i)->isSelected())
            items << box->item(i)->text();
    return items;
}

} // namespace

// The class box's class: the item pressed last (the current item) while it is selected, so that a Ctrl or
// Shift press shows the class pressed; otherwise the first selected item.
static QStringList classOfClassBox(const QListWidget* box)
{
    if (const QListWidgetItem* current = box->currentItem(); current && current->isSelected())
        return { current->text() };
    // The fallback returns all selected items; HNj and HBj take the first of them.
    return selectedInBoxOrder(box);
}

KbBoxesBand::KbBoxesBand(QWidget& window, schedule::SchedulingSession& session)
    : m_window(window)
    , m_session(session)
{
}

// Only the text goes. The colour state stays, so the next hint that isn't empty counts as changed
// and toggles the colour.
void KbBoxesBand::clearHint()
{
    TxtTs->clear();
}

// The grid is more than an anchor: its parent is searched for everything a tip must not cover.
// While no grid is set, placeTipClear leaves tips where they are and showWizardTip uses a fixed
// place.
void KbBoxesBand::setTipAnchor(QWidget* classGrid, QWidget* classTitle)
{
    m_tipGrid = classGrid;
    m_tipTitle = classTitle;
}

// Creates the controls once; their places come later from placeBand. Each control has the band or
// one of its frames as parent, so Qt deletes them with the band. The other methods use these
// pointers and need build to have run first.
void KbBoxesBand::build(QWidget* band)
{
    mBand = band;
    auto frame = [band](const QString& caption) { return new QGroupBox(caption, band); };
    FraTs = frame(QStringLiteral("提示"));
    TxtTs = new QPlainTextEdit(FraTs);
    TxtTs->setReadOnly(true);
    LstLsddk = new QListWidget(FraTs);
    // Several records are chosen at once for a deletion.
    LstLsddk->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LstLsddk->hide();
    CmdScsl = new QPushButton(QStringLiteral("删除"), FraTs);
    CmdScsl->hide();
    CmdTcsl = new QPushButton(QStringLiteral("退出"), FraTs);
    CmdTcsl->hide();

    mClassControls.FraBj = frame(QStringLiteral("班级"));
    mClassControls.OptWp = new QRadioButton(QStringLiteral("未排"), mClassControls.FraBj);
    mClassControls.OptYp = new QRadioButton(QStringLiteral("已排"), mClassControls.FraBj);
    mClassControls.OptWp->setChecked(true);
    mClassControls.LstBj = new QListWidget(mClassControls.FraBj);
    mClassControls.LstBj->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Classes run down and then into the next column, so that a high box shows more of them.
    mClassControls.LstBj->setFlow(QListView::TopToBottom);
    mClassControls.LstBj->setWrapping(true);
    mClassControls.LstBj->setResizeMode(QListView::Adjust);
    // setItemDelegate does not take ownership, so the box is passed as the delegate's parent too.
    // Each box has its own delegate and so its own store of sizes.
    mClassControls.LstBj->setItemDelegate(new RememberedSizes(mClassControls.LstBj));

    FraQx = frame(QStringLiteral("期限"));
    LstCqls = new QListWidget(FraQx);
    // The order of these two items carries meaning: HCqls returns the row plus one, so 长期 is 1 and
    // 临时 is 2.
    LstCqls->addItems({ QStringLiteral("长期"), QStringLiteral("临时") });
    LstQzzk = new QListWidget(FraQx);
    for (QListWidget* l : { LstCqls, LstQzzk }) {
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    LstQzzk->addItems({ QStringLiteral("全周"), QStringLiteral("正课") });
    // These three are children of the band and not of the term frame, so that they can lie over
    // that frame and stay visible when it is hidden.
    CmdTC = new QPushButton(QStringLiteral("退出代课"), band);
    CmdDkqd = new QPushButton(QStringLiteral("代课确定"), band);
    CmdDkdy = new QPushButton(QStringLiteral("打印代课通知"), band);
    for (QPushButton* b : { CmdTC, CmdDkqd, CmdDkdy })
        b->hide();

    FraKc = frame(QStringLiteral("课程及每周节数"));
    LstKc = new QListWidget(FraKc);
    // The fills hand the items over in their order (scheduling order or course-code order).
    LstRbkc = new QListWidget(FraKc);
    LstRbkc->hide();
    // Courses run down and then into the next column, as the classes do.
    for (QListWidget* l : { LstKc, LstRbkc }) {
        l->setItemDelegate(new RememberedSizes(l));
        l->setFlow(QListView::TopToBottom);
        l->setWrapping(true);
        l->setResizeMode(QListView::Adjust);
    }

    mTeacherControls.FraJs = frame(QStringLiteral("教师"));
    mTeacherControls.LstJs = new QListWidget(mTeacherControls.FraJs);
    mTeacherControls.LstJs->setSelectionMode(QAbstractItemView::ExtendedSelection);
    mTeacherControls.LstJs->setFlow(QListView::TopToBottom);
    mTeacherControls.LstJs->setWrapping(true);
    mTeacherControls.LstJs->setResizeMode(QListView::Adjust);
    // A first entry with code 0, standing for no teacher. fillTeacherBox clears it away with the
    // rest, and selectedTeachers skips code 0.
    mTeacherControls.LstJs->addItem(QStringLiteral("000无"));
    mTeacherControls.OptDm = new QRadioButton(QStringLiteral("代码排序"), mTeacherControls.FraJs);
    mTeacherControls.OptXm = new QRadioButton(QStringLiteral("姓名排序"), mTeacherControls.FraJs);
    mTeacherControls.OptDm->setChecked(true);
    mTeacherControls.LblJskz = new QLabel(QStringLiteral("快找"), mTeacherControls.FraJs);
    mTeacherControls.TxtJskz = new QLineEdit(mTeacherControls.FraJs);

    mTeacherControls.FraJshi = frame(QStringLiteral("专用教室"));
    mTeacherControls.LstJshi = new QListWidget(mTeacherControls.FraJshi);
    mTeacherControls.LstJshi->setSelectionMode(QAbstractItemView::ExtendedSelection);
    mTeacherControls.FraJshi->hide();
}

// The boxes of the band above the grids: their design places on a window as wide as the design, grown with
// a wider window and narrowed with a narrower one (adjust::PlaceBand). Lists fill their frames below the
// frame's caption. While guided placing by teacher or by room lasts, the course, class, teacher and room
// frames and the exit button stand as that state arranges them, their contents placed inside them the same
// way.
adjust::BandLayout KbBoxesBand::placeBand()
{
    // The layout is reckoned in twips throughout: the window's pixels are converted here, and px
    // converts back as each geometry is set.
    const int windowWidth = int(platform::pixelsToTwips(m_window.width()));
    const adjust::BandLayout b
        = adjust::PlaceBand(windowWidth, int(platform::pixelsToTwips(m_window.height())), gRoomCount >= 1);
    const int h = b.height;
    mBand->setFixedHeight(px(h + 60));
    // Every frame starts at the band's top and takes the full height h; only left and width come
    // from the layout. The band itself is 60 twips higher than its frames.
    auto place = [&](QWidget* w, const adjust::BandBox& box) {
        w->setGeometry(px(box.left), 0, px(box.width), px(h));
    };
    place(FraTs, b.hints);
    fillFrame(TxtTs, b.hints.width, h, 80, 260);
    LstLsddk->setGeometry(px(80), px(260), px(b.hints.width - 150), px(h - 585));
    place(mClassControls.FraBj, b.classes);
    // The unscheduled/scheduled options side by side, narrower in a frame narrower than its design.
    const int optionWidth = std::min(1300, (b.classes.width - 280) / 2);
    mClassControls.OptWp->setGeometry(px(100), px(250), px(optionWidth), px(300));
    mClassControls.OptYp->setGeometry(px(200 + optionWidth), px(250), px(optionWidth), px(300));
    fillFrame(mClassControls.LstBj, b.classes.width, h, 80, 580);
    place(FraQx, b.term);
    // Each list shows both its items: rows of half its inner height, no scrolling.
    const int listHeight = std::max(540, (h - 280 - 65 - 60) / 2);
    LstCqls->setGeometry(px(80), px(280), px(740), px(listHeight));
    LstQzzk->setGeometry(px(80), px(280 + listHeight + 60), px(740), px(listHeight));
    for (QListWidget* l : { LstCqls, LstQzzk }) {
        const int row = std::max(1, (l->height() - 4) / 2); // inside a frame of at most 2 pixels

        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setSizeHint(QSize(std::max(1, l->width() - 4), row));
        // With the scroll bars off, a list that had scrolled to its current row would stay shifted
        // and give the user no bar to move it back.
        l->scrollToTop();
    }
    // The three buttons are stacked, each 400 high with 40 between them. Every call sets these
    // places again, so what placeExitButton or showExitButtonOverTerm arranged must be arranged
    // anew after a new layout.
    CmdTC->setGeometry(px(b.term.left), px(100), px(900), px(400));
    CmdDkqd->setGeometry(px(b.term.left), px(540), px(900), px(400));
    CmdDkdy->setGeometry(px(b.term.left), px(980), px(900), px(400));
    place(FraKc, b.courses);
    placeCourseFrame(b.courses.width, h);
    place(mTeacherControls.FraJs, b.teachers);
    placeTeacherFrame(b.teachers.width, h);
    if (b.rooms.width > 0) {
        place(mTeacherControls.FraJshi, b.rooms);
        fillFrame(mTeacherControls.LstJshi, b.rooms.width, h, 80, 260);
    } else {
        // Without a width for the rooms the frame still gets a usable place, 2100 wide; whether it
        // is seen is left to showRoomBox.
        mTeacherControls.FraJshi->setGeometry(px(b.rooms.left), 0, px(2100), px(h));
    }
    if (mGuided == adjust::GuidedBand::None)
        return b;
    // The guided layout is derived from the ordinary one and laid over it. The hint and term
    // frames are not touched below and keep the places set above.
    const adjust::GuidedBandLayout g = adjust::PlaceGuidedBand(b, windowWidth, mGuided, gRoomCount >= 1);
    place(FraKc, g.courses);
    placeCourseFrame(g.courses.width, h);
    place(mClassControls.FraBj, g.classes);
    // The unscheduled/scheduled options are hidden: the classes fill the frame below its caption.
    fillFrame(mClassControls.LstBj, g.classes.width, h, 120, 270, 115);
    place(CmdTC, g.exit);
    place(mTeacherControls.FraJs, g.teachers);
    placeTeacherFrame(g.teachers.width, h);
    if (g.rooms.width > 0) {
        place(mTeacherControls.FraJshi, g.rooms);
        fillFrame(mTeacherControls.LstJshi, g.rooms.width, h, 80, 260);
    }
    // The caller gets the ordinary layout here too, not the guided one.
    return b;
}

// A list inside a frame (width and height twips): from (left, top) to rightGap twips inside the frame's
// right edge and 65 above its bottom.
void KbBoxesBand::fillFrame(QWidget* list, int width, int height, int left, int top, int rightGap)
{
    // For example, a teacher frame 5000 wide and 1485 high, with left 80, top 260 and a right gap
    // of 1265, gives a list 3655 wide and 1160 high.
    list->setGeometry(px(left), px(top), px(width - left - rightGap), px(height - top - 65));
}

// Both course boxes get the same place, so either can be shown in the other's stead without a new
// layout.
void KbBoxesBand::placeCourseFrame(int width, int height)
{
    fillFrame(LstKc, width, height, 80, 260);
    fillFrame(LstRbkc, width, height, 80, 260);
}

// The teacher box, and the sort options and the quick find at the frame's right edge.
void KbBoxesBand::placeTeacherFrame(int width, int height)
{
    // The right gap of 1265 leaves the column for the controls below: they start 1240 from the
    // right edge, 25 twips beyond the list.
    fillFrame(mTeacherControls.LstJs, width, height, 80, 260, 1265);
    mTeacherControls.OptDm->setGeometry(px(width - 1240), px(260), px(1200), px(300));
    mTeacherControls.OptXm->setGeometry(px(width - 1240), px(580), px(1200), px(300));
    mTeacherControls.LblJskz->setGeometry(px(width - 1240), px(920), px(600), px(260));
    mTeacherControls.TxtJskz->setGeometry(px(width - 1240), px(1160), px(1100), px(280));
}

// The kind is remembered, so later calls of placeBand, after a resize for instance, keep the
// arrangement. GuidedBand::None brings back the ordinary places, since placeBand sets them all
// before it looks at the kind.
void KbBoxesBand::arrangeForGuidedPlacing(adjust::GuidedBand kind)
{
    mGuided = kind;
    placeBand();
}

QListWidget* KbBoxesBand::box(schedule::ListBox b) const
{
    switch (b) {
    case schedule::ListBox::LstBj:
        return mClassControls.LstBj;
    case schedule::ListBox::LstKc:
        return LstKc;
    case schedule::ListBox::LstRbkc:
        return LstRbkc;
    }
    // Reached only by a value outside the enumeration; the ordinary course box stands in, so
    // callers never get a null pointer from here once build has run.
    return LstKc;
}

int KbBoxesBand::listCount(schedule::ListBox b) const
{
    return box(b)->count();
}

QString KbBoxesBand::listItem(schedule::ListBox b, int index) const
{
    // A row outside the box yields a null item and so an empty text; callers need not check the
    // index first.
    const QListWidgetItem* item = box(b)->item(index);
    return item ? item->text() : QString();
}

void KbBoxesBand::setListItem(schedule::ListBox b, int index, const QString& text)
{
    if (QListWidgetItem* item = box(b)->item(index))
        item->setText(text);
}

void KbBoxesBand::removeListItem(schedule::ListBox b, int index)
{
    // Taking out a row can move the current row, and the box would report that as if the user had
    // chosen. Only the box's own signals are blocked: its model and selection model are separate
    // objects, so the view still follows the change.
    const QSignalBlocker quiet(box(b));
    // takeItem hands the item over to the caller, so it must be deleted here. For a row outside
    // the box it returns null, which delete accepts.
    delete box(b)->takeItem(index);
}

void KbBoxesBand::addListItem(schedule::ListBox b, const QString& text)
{
    const QSignalBlocker quiet(box(b));
    box(b)->addItem(text);
}

int KbBoxesBand::listSelectedCount(schedule::ListBox b) const
{
    return int(box(b)->selectedItems().size());
}

void KbBoxesBand::setListIndex(schedule::ListBox b, int index)
{
    const QSignalBlocker quiet(box(b));
    box(b)->setCurrentRow(index);
}

// The current item counts here even when it is not selected, unlike in listIndex.
QString KbBoxesBand::currentItemText(schedule::ListBox b) const
{
    const QListWidgetItem* item = box(b)->currentItem();
    return item ? item->text() : QString();
}

int KbBoxesBand::listIndex(schedule::ListBox b) const
{
    QListWidget* l = box(b);
    // The current row counts only while it is selected. If row 5 is current but was deselected
    // with Ctrl, and rows 2 and 7 are still selected, the result is 2; with nothing selected it is
    // -1.
    if (l->currentRow() >= 0 && l->currentItem()->isSelected())
        return l->currentRow();
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->isSelected())
            return i;
    return -1;
}

bool KbBoxesBand::listItemSelected(schedule::ListBox b, int index) const
{
    const QListWidgetItem* item = box(b)->item(index);
    return item && item->isSelected();
}

// An index outside the box, such as -1, just clears the selection. The current row then stays
// where it was, which is why listIndex and classOfClassBox also ask whether the current item is
// selected.
void KbBoxesBand::selectOnly(schedule::ListBox b, int index)
{
    QListWidget* l = box(b);
    const QSignalBlocker quiet(l);
    l->clearSelection();
    if (index >= 0 && index < l->count()) {
        l->setCurrentRow(index);
        l->item(index)->setSelected(true);
    }
}

void KbBoxesBand::clearList(schedule::ListBox b)
{
    const QSignalBlocker quiet(box(b));
    box(b)->clear();
}

bool KbBoxesBand::scheduledOptionChosen() const
{
    return mClassControls.OptYp->isChecked();
}

// No chosen row counts as the first one, long term, so the result can serve as an index. HCqls by
// contrast returns 0 when no row is chosen.
int KbBoxesBand::layerBoxIndex() const
{
    return std::max(0, LstCqls->currentRow());
}

// The box's signals are not blocked, so handlers connected to it learn of the change;
// pointLayerBoxAtLongTerm makes the same move silently.
void KbBoxesBand::chooseLongTermLayer()
{
    LstCqls->setCurrentRow(0);
}

void KbBoxesBand::enableClassBox(bool on)
{
    mClassControls.LstBj->setEnabled(on);
}

void KbBoxesBand::enableClassFrame(bool on)
{
    // The box inside keeps what enableClassBox set: a child disabled on its own stays disabled.
    mClassControls.FraBj->setEnabled(on);
}

void KbBoxesBand::holdHints(bool hold)
{
    mHintsHeld = hold;
    // The flag is already down at this point, otherwise Xsts would just store the text again. The
    // text is copied out before the reset, which destroys the held one.
    if (!hold && mHeldHint) {
        const QString text = *mHeldHint;
        mHeldHint.reset();
        Xsts(text);
    }
}

void KbBoxesBand::Xsts(const QString& text)
{
    if (mHintsHeld) {
        // Only the latest hint survives the hold; earlier ones are overwritten and never shown.
        mHeldHint = text;
        return;
    }
    // A changed hint toggles the box between pink and light green; the same hint keeps its colour.
    if (TxtTs->toPlainText() != text || !mHintShown) {
        // The first hint is pink, because nothing was shown before; the next different one finds
        // both flags set and turns green, the one after that pink again.
        mHintPink = !(mHintShown && mHintPink);
        mHintShown = true;
        platform::setStyleSheetIfChanged(
            TxtTs, mHintPink ? QStringLiteral("background:#ffc0ff;") : QStringLiteral("background:#c0ffc0;"));
    }
    TxtTs->setPlainText(text);
}

int KbBoxesBand::HCqls() const
{
    return LstCqls->currentRow() + 1;
}

void KbBoxesBand::showWizardTip(const QString& text, const QString& caption)
{
    // Kept apart from the tip's label, which showAnswers also writes to without changing this
    // text.
    mLastWizardTip = text;
    FrmXd& tip = platform::Forms::get<FrmXd>();
    tip.setWindowTitle(caption);
    // Title and text are set before the tip is placed: the endings of the caption (11, 14, 12)
    // choose the place and size below, and the tip's height depends on its text.
    tip.LblTs->setText(text);
    // The user goes on working on the grids, which the tip leaves in view (the stuck lesson's teacher
    // among them).
    if (caption.endsWith(u"11")) {
        tip.LblTs->setFixedWidth(px(5030));
        showPlacedTip(gScreenWidth / 2, 2940, 0, 0);
    } else if (!m_tipGrid || !m_tipTitle) {
        showPlacedTip(gScreenWidth / 2, 2940, 0, 0);
    } else if (caption.endsWith(u"14")) {
        // The lessons left to move: at the screen's right edge, level with the class grid, so that the
        // grid stays in view.
        const int width = int(platform::pixelsToTwips(tip.width()));
        const int top = int(platform::pixelsToTwips(m_tipGrid->mapToGlobal(QPoint(0, 0)).y()));
        showPlacedTip(gScreenWidth - width, top, 4600, 3200);
    } else {
        // Beside the class grid, or at the screen's right edge when there is no room.
        const int classWidth = int(platform::pixelsToTwips(m_tipGrid->width()));
        // 4740 is the tip's width and 360 the gap beside the grid. On a screen 15360 wide, a grid
        // of 8000 puts the tip at 8360; a grid of 11000 would need 16100, so the tip goes to 15360
        // - 4740 = 10620 instead.
        const int left = classWidth + 360 + 4740 > gScreenWidth ? gScreenWidth - 4740 : classWidth + 360;
        const int top = int(platform::pixelsToTwips(m_tipTitle->mapToGlobal(QPoint(0, 0)).y())) + 750;
        // The timetables finished (12): the tip takes the height its text needs.
        showPlacedTip(
            left, top, 4740, caption.endsWith(u"12") ? 0 : int(platform::pixelsToTwips(m_tipGrid->height())));
    }
}

bool KbBoxesBand::showTip(int n, const QString& text, int left, int top, int width, int height)
{
    // When windows::showTip reports false, the last tip's text is left as it was and nothing is
    // moved.
    if (!windows::showTip(n, text, left, top, width, height, &m_window))
        return false;
    mLastWizardTip = text;
    placeTipClear();
    return true;
}

void KbBoxesBand::showAnswers(const QString& caption, const QString& text)
{
    FrmXd& tip = platform::Forms::get<FrmXd>();
    tip.setWindowTitle(caption);
    tip.LblTs->setText(text);
    tip.LblTs->move(tip.LblTs->x(), 0);
    // The left place is held at 0 or more for a narrow window. The last argument takes the switch
    // ChkTsbxs off the tip.
    showPlacedTip(std::max(0, windows::pixelsToTwips(m_window.width()) - 6340), 2940, 7500, 6340, false);
}

void KbBoxesBand::showPlacedTip(int left, int top, int width, int height, bool switchable)
{
    ShowWizard(left, top, width, height, &m_window);
    FrmXd& tip = platform::Forms::get<FrmXd>();
    if (!switchable)
        tip.ChkTsbxs->hide();
    // The order matters: first a free place is sought, starting from the one asked for, and
    // keepOnScreen comes last, since placeTipClear may find none and leave the tip as it is.
    placeTipClear();
    // Shown again at the same size the tip gets no resize that would keep it on the screen: the place it
    // was asked for may pass the screen's edge.
    windows::keepOnScreen(tip);
}

QRect KbBoxesBand::tipArea() const
{
    const QScreen* screen = m_window.screen() ? m_window.screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    // The window's frame is joined in, so a window reaching beyond its screen's usable part still
    // offers its whole area. united gives the rectangle around both, and with no screen at all
    // just the window's frame.
    return available.united(m_window.frameGeometry());
}

// Collects, in screen coordinates, the rectangles a tip should not cover. With wholeBand the band
// counts as one block; without it only its visible children count, so the gaps between the frames
// are free for a tip.
std::vector<QRect> KbBoxesBand::coveredOnScreen(bool wholeBand) const
{
    std::vector<QRect> taken;
    const auto onScreen = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    const QPoint windowTop = m_window.mapToGlobal(QPoint(0, 0));
    const QWidget* band = mBand ? mBand : static_cast<QWidget*>(FraTs);
    // The menus and the toolbar above the band, across the window.
    taken.emplace_back(
        windowTop, QPoint(windowTop.x() + m_window.width() - 1, band->mapToGlobal(QPoint(0, 0)).y()));
    if (wholeBand) {
        taken.emplace_back(windowTop,
            QPoint(windowTop.x() + m_window.width() - 1, band->mapToGlobal(QPoint(0, band->height())).y()));
    } else {
        for (const QWidget* child : band->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible())
                taken.push_back(onScreen(child));
    }
    // Every grid, title and parking place shown, as far as the view of the grid area shows it.
    QWidget* area = m_tipGrid ? m_tipGrid->parentWidget() : nullptr;
    if (!area)
        return taken;
    // The area's parent is taken as the view that clips it. Cutting each child to that view leaves
    // out grids scrolled out of sight, which would otherwise block free space on the screen.
    const QWidget* view = area->parentWidget() ? area->parentWidget() : area;
    const QRect seen = onScreen(view);
    for (const QWidget* child : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            if (const QRect r = onScreen(child).intersected(seen); !r.isEmpty())
                taken.push_back(r);
    return taken;
}

// Moves the tip to a place where it covers none of the band or the grids, as near as
// adjust::FreeSpot allows to where it stands. It tries the tip's own size first, then other widths
// and smaller type; if nothing fits, the tip keeps its place and size.
void KbBoxesBand::placeTipClear()
{
    FrmXd* tip = platform::Forms::find<FrmXd>();
    // The one tip form serves several owners, so a tip belonging to another window is left alone.
    if (!tip || !tip->isVisible() || tip->owner() != &m_window || !m_window.isVisible() || !m_tipGrid)
        return;
    const QRect area = tipArea();
    if (area.isEmpty())
        return;
    // The text's own type: a tip made smaller before is shown whole again where it fits.
    const QVariant normal = tip->LblTs->property("kbNormalFont");
    if (normal.isValid() && tip->LblTs->font() != normal.value<QFont>()) {
        tip->LblTs->setFont(normal.value<QFont>());
        tip->resize(windows::sizeToShowWholeText(*tip, tip->size()));
    }
    const QPoint preferred = tip->pos();
    // What the window's border and title add to the tip. FreeSpot must be given the outer size,
    // while resize takes the inner one.
    const QSize frame = tip->frameGeometry().size() - tip->size();
    const std::vector<QRect> besideBand = coveredOnScreen(false);
    const int gap = px(60);
    // The first pass keeps the tip off the whole band; only when that fails may it stand in a gap
    // between the band's frames.
    for (const std::vector<QRect>& taken : { coveredOnScreen(true), besideBand })
        if (const std::optional<QPoint> spot
            = adjust::FreeSpot(area, tip->frameGeometry().size(), taken, preferred, gap)) {
            tip->move(*spot);
            return;
        }
    // Smaller: the widths around the tip's own, and the type one to three points smaller.
    QLayout* layout = tip->layout();
    if (!layout)
        return;
    const QFont text = normal.isValid() ? normal.value<QFont>() : tip->LblTs->font();
    const int width = tip->width();
    // The order is the preference: the tip's own width first. A tip 400 pixels wide is tried at
    // 400, 320, 480, 240, 600 and 800.
    static constexpr int kWidths[] = { 10, 8, 12, 6, 15, 20 }; // tenths of the tip's width
    for (int smaller = 0; smaller <= 3; ++smaller) {
        QFont font = text;
        // Starts with the full type and never goes below 6 points: 9 points are tried as 9, 8, 7
        // and 6, and 8 points as 8, 7, 6 and 6 again.
        font.setPointSizeF(std::max(6.0, text.pointSizeF() - smaller));
        tip->LblTs->setFont(font);
        // The layout keeps its reckoned sizes; without this the height asked for below could still
        // be that of the previous type.
        layout->invalidate();
        layout->activate();
        for (const int tenths : kWidths) {
            // Never wider than the area allows once the border is added; widths under 1500 twips
            // are passed over as too narrow.
            const int w = std::min(area.width() - frame.width(), width * tenths / 10);
            if (w < px(1500))
                continue;
            const QSize size(w, layout->totalHeightForWidth(w));
            // This last attempt is less strict than the one above: the gaps in the band are
            // allowed from the start, and 2 pixels of distance are enough.
            if (const std::optional<QPoint> spot
                = adjust::FreeSpot(area, size + frame, besideBand, preferred, 2)) {
                // The normal type is noted on the label, so that the next call can restore it
                // before searching again. Without the note the shrunk type would become the
                // starting point and the text would shrink further with each call.
                tip->LblTs->setProperty("kbNormalFont", text);
                tip->resize(size);
                tip->move(*spot);
                return;
            }
        }
    }
    // Nothing fitted: the trials changed only the type, so restoring it and the layout leaves the
    // tip as it was.
    tip->LblTs->setFont(text);
    layout->invalidate();
    layout->activate();
}

void KbBoxesBand::tipGivesWayToGrids()
{
    // The finishing tip stays only where it covers no grid.
    FrmXd* tip = platform::Forms::find<FrmXd>();
    if (!tip || !tip->isVisible() || !tip->windowTitle().endsWith(u"12") || !m_tipGrid)
        return;
    const QRect at = tip->frameGeometry();
    QWidget* area = m_tipGrid->parentWidget();
    for (const QWidget* child : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && QRect(child->mapToGlobal(QPoint(0, 0)), child->size()).intersects(at)) {
            platform::Forms::unload<FrmXd>();
            // The tip no longer exists after the unload, so the search must end here.
            return;
        }
}

// HNj and HBj read the same item, so grade and class belong to one class even when several are
// selected.
int KbBoxesBand::HNj() const
{
    return adjust::FirstItemNumber(classOfClassBox(mClassControls.LstBj), 1, 2);
}

int KbBoxesBand::HBj() const
{
    return adjust::FirstItemNumber(classOfClassBox(mClassControls.LstBj), 3, 2);
}

// Reads the class of row j whether or not it is selected; HNj and HBj depend on the selection
// instead.
void KbBoxesBand::Bjksnjbj(int j, int& nj, int& bj) const
{
    const QStringList item { listItem(schedule::ListBox::LstBj, j) };
    nj = adjust::FirstItemNumber(item, 1, 2);
    bj = adjust::FirstItemNumber(item, 3, 2);
}

// Takes in every selected class, in the order of the rows, not just the one pressed last.
QString KbBoxesBand::HBxbjdmjh() const
{
    return adjust::JoinedClassCodes(selectedInBoxOrder(mClassControls.LstBj));
}

// The first selected teacher from the top counts here, not the one pressed last as in the class
// box.
int KbBoxesBand::HJsh() const
{
    return adjust::FirstItemNumber(selectedInBoxOrder(mTeacherControls.LstJs), 1, 3);
}

int KbBoxesBand::HJshih() const
{
    return adjust::FirstItemNumber(selectedInBoxOrder(mTeacherControls.LstJshi), 1, 3);
}

namespace {

// The boxes' items begin with a code of three digits, as platform::Code(t, 3) writes it. A missing
// item gives 0, the same as an entry with code 000.
int kbBandItemCode(const QListWidgetItem* item)
{
    return item ? platform::ValInt(item->text().left(3)) : 0;
}

} // namespace

void KbBoxesBand::selectTeachersByCode(int teacher, int joint)
{
    const QSignalBlocker quiet(mTeacherControls.LstJs);
    for (int i = 0; i < mTeacherControls.LstJs->count(); ++i) {
        const int code = kbBandItemCode(mTeacherControls.LstJs->item(i));
        // Each row is set either way, so an earlier choice disappears. A joint teacher of 0 means
        // there is none; without the test for joint > 0 an entry with code 0 would be selected
        // too.
        mTeacherControls.LstJs->item(i)->setSelected(code == teacher || (joint > 0 && code == joint));
    }
}

void KbBoxesBand::clearTeacherChoice()
{
    const QSignalBlocker quiet(mTeacherControls.LstJs);
    mTeacherControls.LstJs->clearSelection();
}

void KbBoxesBand::pointTeacherBoxAtFirst()
{
    const QSignalBlocker quiet(mTeacherControls.LstJs);
    // NoUpdate moves the current row without touching the selection, so no teacher becomes chosen
    // by it.
    mTeacherControls.LstJs->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

void KbBoxesBand::selectRoomByCode(int room)
{
    const QSignalBlocker quiet(mTeacherControls.LstJshi);
    if (room <= 0) {
        mTeacherControls.LstJshi->clearSelection();
        return;
    }
    for (int i = 0; i < mTeacherControls.LstJshi->count(); ++i)
        mTeacherControls.LstJshi->item(i)->setSelected(
            kbBandItemCode(mTeacherControls.LstJshi->item(i)) == room);
}

void KbBoxesBand::selectClassByCode(int grade, int cls)
{
    const QSignalBlocker quiet(mClassControls.LstBj);
    for (int i = 0; i < mClassControls.LstBj->count(); ++i) {
        const QString item = mClassControls.LstBj->item(i)->text();
        // An item starts with two digits for the grade and two for the class: 0703 is grade 7,
        // class 3. The class found also becomes the current item, which classOfClassBox prefers.
        // If none matches, the selection is left alone.
        if (platform::ValInt(item.left(2)) == grade && platform::ValInt(item.mid(2, 2)) == cls) {
            mClassControls.LstBj->setCurrentRow(i);
            mClassControls.LstBj->item(i)->setSelected(true);
        }
    }
}

bool KbBoxesBand::selectFirstCompleteClass()
{
    // Items ending in 未 are passed over. When all of them do, or the box is empty, the result is
    // false and the selection stays as it was.
    for (int i = 0; i < mClassControls.LstBj->count(); ++i)
        if (!mClassControls.LstBj->item(i)->text().endsWith(u"未")) {
            selectOnly(schedule::ListBox::LstBj, i);
            return true;
        }
    return false;
}

void KbBoxesBand::clearClassSelection()
{
    mClassControls.LstBj->clearSelection();
}

void KbBoxesBand::setCourseFrameTitle(const QString& title)
{
    FraKc->setTitle(title);
}

void KbBoxesBand::fillTeacherBox()
{
    const QSignalBlocker quiet(mTeacherControls.LstJs);
    mTeacherControls.LstJs->clear();
    // Teachers are numbered from 1, and the number is the code at the start of the item, which is
    // how selectTeachersByCode and selectedTeachers find it again. The refill drops any selection,
    // without a signal.
    for (int t = 1; t <= gTeacherCount; ++t)
        mTeacherControls.LstJs->addItem(platform::Code(t, 3) + platform::TrimRight(gTeacherNames(0, t)));
    // Columns as wide as the longest item.
    const QFontMetrics fm(mTeacherControls.LstJs->font());
    int widest = 0;
    for (int i = 0; i < mTeacherControls.LstJs->count(); ++i)
        widest = std::max(widest, fm.horizontalAdvance(mTeacherControls.LstJs->item(i)->text()));
    // A grid size gives all items equal cells, so the wrapped columns line up. One full-width
    // space is added to the longest name to part the columns.
    mTeacherControls.LstJs->setGridSize(
        QSize(widest + fm.horizontalAdvance(QStringLiteral("　")), fm.height() + 2));
}

void KbBoxesBand::showRoomBox(bool rooms)
{
    // Hiding leaves the items and the selection in place; they are replaced only when the box is
    // shown again.
    if (!rooms) {
        mTeacherControls.FraJshi->hide();
        return;
    }
    const QSignalBlocker quiet(mTeacherControls.LstJshi);
    mTeacherControls.LstJshi->clear();
    for (int r = 1; r <= gRoomCount; ++r)
        mTeacherControls.LstJshi->addItem(platform::Code(r, 3) + platform::TrimRight(gRoomNames[r]));
    mTeacherControls.LstJshi->setCurrentRow(0);
    mTeacherControls.FraJshi->show();
}

std::vector<int> KbBoxesBand::selectedTeachers() const
{
    std::vector<int> codes;
    // Entries with code 0 are left out, since they stand for no teacher. Qt does not promise an
    // order for selectedItems, so the codes may not follow the rows.
    for (const QListWidgetItem* item : mTeacherControls.LstJs->selectedItems())
        if (const int t = kbBandItemCode(item); t > 0)
            codes.push_back(t);
    return codes;
}

void KbBoxesBand::showTermFrame(bool on)
{
    FraQx->setVisible(on);
}

void KbBoxesBand::showSubstitutionButton(SubstitutionButton shown)
{
    // Any other value leaves front null, and both buttons are hidden.
    QPushButton* front = shown == SubstitutionButton::Confirm ? CmdDkqd
        : shown == SubstitutionButton::Print                  ? CmdDkdy
                                                              : nullptr;
    for (QPushButton* b : { CmdDkqd, CmdDkdy })
        if (b != front)
            b->hide();
    if (front) {
        front->show();
        // placeExitButton gives both buttons the same rectangle, so only one may be visible, and
        // it must lie above the term frame.
        front->raise();
    }
}

// The text now in the box; a hint kept back by holdHints is not part of it.
QString KbBoxesBand::hintText() const
{
    return TxtTs->toPlainText();
}

int KbBoxesBand::classRow(int grade, int cls) const
{
    // Grade 7, class 3 is looked for as 0703. Only the start is compared, so whatever follows the
    // code in the item does not matter; -1 means the class is not in the box.
    const QString code = NumberZeroPadded(2, grade) + NumberZeroPadded(2, cls);
    for (int i = 0; i < mClassControls.LstBj->count(); ++i)
        if (mClassControls.LstBj->item(i)->text().startsWith(code))
            return i;
    return -1;
}

void KbBoxesBand::showChangeRecordBox(bool on)
{
    LstLsddk->setVisible(on);
}

void KbBoxesBand::listChangeRecords(const QStringList& lines)
{
    LstLsddk->clear();
    LstLsddk->addItems(lines);
    if (LstLsddk->count() > 0) {
        // The last record becomes the current one and is scrolled into view; an empty list has no
        // row to choose.
        LstLsddk->setCurrentRow(LstLsddk->count() - 1);
        LstLsddk->scrollToBottom();
    }
}

// The result holds row numbers, so it is good only until the box is filled again.
QSet<int> KbBoxesBand::chosenChangeRecords() const
{
    QSet<int> rows;
    for (int i = 0; i < LstLsddk->count(); ++i)
        if (LstLsddk->item(i)->isSelected())
            rows.insert(i);
    return rows;
}

void KbBoxesBand::connectRecordButtons(std::function<void()> deleteChosen, std::function<void()> leave)
{
    const windows::Guard guard(&m_window, QStringLiteral("排课调课窗体"));
    // The function is moved into the connection and lives as long as it does. It must not be
    // empty, since calling an empty std::function throws.
    guard.connect(CmdScsl, &QPushButton::clicked, [run = std::move(deleteChosen)] { run(); });
    guard.connect(CmdTcsl, &QPushButton::clicked, [run = std::move(leave)] { run(); });
}

void KbBoxesBand::watchCutTexts(QObject* tips)
{
    // Mouse and tooltip events of a Qt item view arrive at its viewport, so a filter on the list
    // itself would miss them.
    LstLsddk->viewport()->installEventFilter(tips);
}

void KbBoxesBand::clearCurrentCourse()
{
    const QSignalBlocker quiet(LstKc);
    LstKc->setCurrentRow(-1);
}

void KbBoxesBand::showExitButtonOverTerm()
{
    // Placed from the term frame's present geometry, so placeBand must have run before; the button
    // is 705 twips wide and starts 12 to the left of the frame.
    CmdTC->setGeometry(
        FraQx->x() - platform::twipsToPixels(12), CmdTC->y(), platform::twipsToPixels(705), FraQx->height());
    CmdTC->show();
}

void KbBoxesBand::placeExitButton(bool beneath)
{
    const QRect term = FraQx->geometry();
    const QString caption = buttonCaption(CmdTC);
    if (!beneath) {
        CmdTC->setGeometry(term);
    } else {
        // The upper part takes 765 of 1485: in a frame 99 pixels high that is 51, and the exit
        // button gets the other 48. It takes the remainder and not a share of its own, so rounding
        // leaves no gap.
        const int upper = term.height() * 765 / 1485;
        const QRect top(term.x(), term.y(), term.width(), upper);
        CmdDkqd->setGeometry(top);
        CmdDkdy->setGeometry(top);
        fitButtonCaption(CmdDkqd, QStringLiteral("代课确定"));
        fitButtonCaption(CmdDkdy, QStringLiteral("打印代课通知"));
        CmdTC->setGeometry(term.x(), term.y() + upper, term.width(), term.height() - upper);
    }
    // The caption is fitted after the geometry is set, because the breaks depend on the new width.
    fitButtonCaption(CmdTC, caption);
    CmdTC->raise();
}

void KbBoxesBand::fitExitCaption()
{
    fitButtonCaption(CmdTC, buttonCaption(CmdTC));
}

void KbBoxesBand::showExitButton(const QString& caption, ExitPlace place)
{
    // The caption must be on the button first: placeExitButton and fitExitCaption both read it
    // back from there.
    CmdTC->setText(caption);
    if (place == ExitPlace::OverTerm)
        placeExitButton(false);
    else
        fitExitCaption();
    CmdTC->show();
    CmdTC->raise();
}

void KbBoxesBand::connectSubstitutionButtons(const windows::Guard& guard, std::function<void()> confirm,
    std::function<void()> print, std::function<void()> exit)
{
    guard.connect(CmdDkqd, &QPushButton::clicked, [run = std::move(confirm)] { run(); });
    guard.connect(CmdDkdy, &QPushButton::clicked, [run = std::move(print)] { run(); });
    guard.connect(CmdTC, &QPushButton::clicked, [run = std::move(exit)] { run(); });
}

void KbBoxesBand::hideExitButton()
{
    CmdTC->hide();
}

void KbBoxesBand::fillCourseBoxWithEveryCourse()
{
    // In the mode 人班 the second course box is filled, otherwise the ordinary one; the other keeps
    // its items.
    QListWidget* courses = gOperationMode == u"人班" ? LstRbkc : LstKc;
    const QSignalBlocker quiet(courses);
    courses->clear();
    courses->addItem(QStringLiteral("000空课"));
    // The loop stops at gCourseCount - 1, so the entry numbered gCourseCount is not listed. With a
    // count of 1 the box holds only 000空课.
    for (int k = 1; k <= gCourseCount - 1; ++k)
        courses->addItem(platform::Code(k, 3) + gCourseNames[k]);
}

void KbBoxesBand::showOrdinaryCourseBox()
{
    LstRbkc->hide();
    LstKc->show();
}

void KbBoxesBand::pointCourseBoxAtFirst()
{
    // Signals are not blocked here, so the box's handlers run when the row changes.
    if (LstKc->count() > 0)
        LstKc->setCurrentRow(0);
}

void KbBoxesBand::pointLayerBoxAtLongTerm()
{
    const QSignalBlocker quiet(LstCqls);
    LstCqls->setCurrentRow(0);
}

void KbBoxesBand::showCourseFrame()
{
    FraKc->show();
}

// The box of records is not shown here; that is left to showChangeRecordBox.
// showHintBoxInHintFrame undoes both.
void KbBoxesBand::showRecordButtonsInHintFrame(const QString& caption, const QString& deleteTip)
{
    FraTs->setTitle(caption);
    CmdScsl->setToolTip(deleteTip);
    TxtTs->hide();
    CmdScsl->show();
    CmdTcsl->show();
}

void KbBoxesBand::showHintBoxInHintFrame()
{
    FraTs->setTitle(QStringLiteral("提示"));
    CmdTcsl->hide();
    CmdScsl->hide();
    LstLsddk->hide();
    TxtTs->show();
}

void KbBoxesBand::placeWidenedHintFrame(int left, int width, int height)
{
    FraTs->setGeometry(px(left), 0, px(width), px(height));
    LstLsddk->setGeometry(px(80), px(260), px(width - 1020), px(height - 325));
    // Two buttons must fit below the caption with 120 between them. At a height of 1485 there
    // would be 520 for each, so they keep 420 and start at 300 and 840; at 1000 they shrink to
    // 277.
    const int buttonHeight = std::min(420, (height - 260 - 65 - 120) / 2);
    CmdScsl->setGeometry(px(width - 825), px(300), px(705), px(buttonHeight));
    CmdTcsl->setGeometry(px(width - 825), px(300 + buttonHeight + 120), px(705), px(buttonHeight));
}

void KbBoxesBand::raiseHintFrame()
{
    // The widened frame can reach over its neighbours, which are children of the same band, so it
    // has to be brought to the front.
    FraTs->raise();
}

bool KbBoxesBand::exitButtonShown() const
{
    // isHidden tells whether the button itself was hidden; isVisible would also be false whenever
    // the window or band around it is not shown.
    return !CmdTC->isHidden();
}

bool KbBoxesBand::substitutionButtonShown() const
{
    return !CmdDkqd->isHidden() || !CmdDkdy->isHidden();
}

bool KbBoxesBand::confirmButtonShown() const
{
    return !CmdDkqd->isHidden();
}
