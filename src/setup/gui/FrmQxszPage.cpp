// What the pages of the conditions window share: the picker columns, the course lists, the question
// before a page's defaults, the paste-mode frames and the common end of the worksheet exports.
#include "setup/gui/FrmQxszPage.h"

#include "core/Backups.h"
#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/Picker.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

using namespace Module1;

namespace {

const char16_t* const kTeacherHints[7] = { u"　　在下面绿框内输入教师序号或姓名中的若干字，教师框就显示有这几"
                                           u"个字的所有教师。清除了绿框内容，教师框就显示全部教师。",
    nullptr, nullptr, nullptr, u"在快找框输入姓名任意字则快找，删除快找框内容则显示全部教师。",
    u"　　输入姓名序号或任意字则快找，清绿框则显示全部教师。", u"输入姓名任意字快找，清绿框则显示全部教师" };
const char16_t* const kCourseHints[7]
    = { nullptr, nullptr, u"输入课程若干字则快找，删除绿框内容则显示全部课程", nullptr, nullptr,
          u"输入课程序号或若干字则快找课程，清绿框则显示全部课程。",
          u"输入课程任意字则快找，清绿框则显示全部课程" };

} // namespace

namespace {

constexpr int kPeriodGridMorning = 0xFFFF80; // RGB 128, 255, 255
constexpr int kPeriodGridAfternoon = 0xC0E0FF; // RGB 255, 224, 192
constexpr int kPeriodGridEvening = 0xFFC0FF; // RGB 255, 192, 255
// The least width of the week grids of pages ⑥ and ⑦ in pixels: within what the columns beside them leave
// of the window's width, whatever the days and periods.
constexpr int kPeriodGridLeastWidth = 340;

int periodHeaderColour(int p)
{
    if (p <= gMorningPeriods)
        return kPeriodGridMorning;
    return p <= gMorningPeriods + gAfternoonPeriods ? kPeriodGridAfternoon : kPeriodGridEvening;
}

QString periodHeader(int p)
{
    if (gEarlyStudyFirstPeriod == 1)
        return p == 1 ? QStringLiteral("早") : NumberText(p - 1);
    return NumberText(p);
}

// A radio button that draws its text word-wrapped beside the indicator.
class WrappingOption final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

    QSize sizeHint() const override { return QRadioButton::sizeHint(); }
    QSize minimumSizeHint() const override
    {
        const int least = textIndent() + fontMetrics().horizontalAdvance(QString(8, QChar(0x56FD)));
        // As high as its text needs at the width it has now: not every layout asks for a height for a
        // width; a change of width asks again (resizeEvent).
        const int now = width() > least ? width() : sizeHint().width();
        return { std::min(least, sizeHint().width()), heightForWidth(now) };
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        const int text = textRect(width).height();
        return std::max(QRadioButton::sizeHint().height(), text + 4);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        const QString caption = opt.text;
        opt.text.clear();
        p.drawControl(QStyle::CE_RadioButton, opt);
        const QRect r = textRect(width()).translated(0, (height() - textRect(width()).height()) / 2);
        p.drawItemText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, palette(), isEnabled(),
            caption, QPalette::WindowText);
    }
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void resizeEvent(QResizeEvent* event) override
    {
        QRadioButton::resizeEvent(event);
        if (heightForWidth(event->size().width()) != heightForWidth(event->oldSize().width()))
            updateGeometry();
    }

private:
    int textIndent() const
    {
        return style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this)
            + style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, this) + 2;
    }
    QRect textRect(int width) const
    {
        const int indent = textIndent();
        const QRect room(indent, 0, std::max(width - indent, 1), 10000);
        const QRect used = fontMetrics().boundingRect(room, Qt::AlignLeft | Qt::TextWordWrap, text());
        return { indent, 0, room.width(), used.height() };
    }
};

// Parts side by side while the width allows, else under each other.
class TurningRow final : public QBoxLayout {
public:
    TurningRow()
        : QBoxLayout(QBoxLayout::LeftToRight)
    {
    }

    QSize sizeHint() const override { return { sideBySideWidth(), heightForWidth(sideBySideWidth()) }; }
    QSize minimumSize() const override
    {
        int least = 0;
        for (int i = 0; i < count(); ++i)
            least = std::max(least, itemAt(i)->minimumSize().width());
        const QMargins m = contentsMargins();
        // As high as side by side: the layouts ask for the height at the width they give (heightForWidth).
        return { least + m.left() + m.right(), heightForWidth(sideBySideWidth()) };
    }
    bool hasHeightForWidth() const override { return true; }
    int minimumHeightForWidth(int width) const override { return heightForWidth(width); }
    // The least height: the box layouts take a height for a width as the least one.
    int heightForWidth(int width) const override
    {
        const QMargins m = contentsMargins();
        const bool side = width >= sideBySideWidth();
        const int inner = std::max(width - m.left() - m.right(), 1);
        int h = 0;
        int shown = 0;
        for (int i = 0; i < count(); ++i) {
            QLayoutItem* item = itemAt(i);
            if (item->isEmpty())
                continue;
            const int w = side ? item->sizeHint().width() : inner;
            const int ih = item->hasHeightForWidth()
                ? std::max(item->minimumSize().height(), item->heightForWidth(w))
                : item->minimumSize().height();
            h = side ? std::max(h, ih) : h + ih;
            ++shown;
        }
        if (!side && shown > 1)
            h += (shown - 1) * std::max(spacing(), 0);
        return h + m.top() + m.bottom();
    }
    void setGeometry(const QRect& r) override
    {
        const auto turned
            = r.width() >= sideBySideWidth() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (direction() != turned)
            setDirection(turned);
        QBoxLayout::setGeometry(r);
    }

private:
    int sideBySideWidth() const
    {
        int w = 0;
        int shown = 0;
        for (int i = 0; i < count(); ++i) {
            QLayoutItem* item = itemAt(i);
            if (item->isEmpty())
                continue;
            w += item->sizeHint().width();
            ++shown;
        }
        const QMargins m = contentsMargins();
        return w + std::max(shown - 1, 0) * std::max(spacing(), 0) + m.left() + m.right();
    }
};

} // namespace

namespace setup {

QBoxLayout* turningRow()
{
    return new TurningRow;
}

QRadioButton* wrappingOption(const QString& text, QWidget* parent)
{
    auto* option = new WrappingOption(text, parent);
    // Narrower than its text on one line is allowed: the text wraps.
    QSizePolicy policy = option->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    option->setSizePolicy(policy);
    return option;
}

QLabel* wrapped(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

QComboBox* combo(QWidget* parent, const QStringList& items)
{
    auto* c = new QComboBox(parent);
    c->addItems(items);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Never narrower than its items: a squeezed combo cuts its numbers off.
    c->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    return c;
}

QComboBox* numberCombo(QWidget* parent, int digits)
{
    QComboBox* c = combo(parent);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(digits);
    return c;
}

QStringList numbers(int from, int to, int width)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::number(i).rightJustified(width, QLatin1Char(' '));
    return out;
}

void fillNumbers(QComboBox* c, int from, int to)
{
    c->clear();
    for (int i = from; i <= to; ++i)
        c->addItem(NumberText(i));
}

QGroupBox* listFrame(const QString& title, QListWidget*& list, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    list = new QListWidget(box);
    auto* l = new QVBoxLayout(box);
    l->addWidget(list);
    return box;
}

// A list's toolbar: button 1 "添加", button 2 "删除", both disabled until the picker offers something.
QToolBar* addRemoveBar(QWidget* parent)
{
    auto* bar = new QToolBar(parent);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const QString& t : { QStringLiteral("添加"), QStringLiteral("删除") })
        bar->addAction(t)->setEnabled(false);
    return bar;
}

// The four mode options of pages ⑥ and ⑦ in a row.
QHBoxLayout* modeRow(std::array<QRadioButton*, 4>& options, QWidget* parent)
{
    auto* row = new QHBoxLayout;
    // The four exclude each other only: other options share the page.
    auto* group = new QButtonGroup(parent);
    const QString words[]
        = { QStringLiteral("查询"), QStringLiteral("添加"), QStringLiteral("修改"), QStringLiteral("删除") };
    for (size_t i = 0; i < 4; ++i) {
        options[i] = new QRadioButton(words[i], parent);
        group->addButton(options[i]);
        row->addWidget(options[i]);
    }
    row->addStretch();
    return row;
}

PickerColumn pickerColumn(QListWidget* list, int i, bool teachers)
{
    PickerColumn out;
    const QString hint = QString::fromUtf16(teachers ? kTeacherHints[i] : kCourseHints[i]);
    auto* p = new Picker(list, teachers ? Picker::Kind::Teachers : Picker::Kind::Courses,
        teachers && (i == 0 || i == 6), hint);
    out.picker = p;
    // Lists that take several items: extended selection on a light-yellow ground.
    if (teachers ? i != 0 : i != 6) {
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setStyleSheet(QStringLiteral("QListWidget { background: rgb(255, 255, 192); }"));
    }
    // One column as wide as the list: hint, quick-find box, list, sort options.
    auto* box = new QWidget(list->parentWidget());
    out.box = box;
    box->setFixedWidth(list->width() + 40);
    list->setMinimumWidth(list->width());
    list->setMaximumWidth(QWIDGETSIZE_MAX);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(p->hintLabel);
    if (teachers && i == 0) {
        auto* refused = new QLabel(
            QStringLiteral("　　“快找”框不能输入英文半角字符！请输入教师姓名的序号或若干个汉字或全角字符！"),
            box);
        refused->setWordWrap(true);
        refused->hide();
        column->addWidget(refused);
        out.refusedHint = refused;
    }
    auto* find = new QHBoxLayout;
    find->addWidget(p->findLabel);
    find->addWidget(p->findBox, 1);
    column->addLayout(find);
    column->addWidget(list, 1);
    auto* sorts = new QHBoxLayout;
    sorts->addWidget(p->byCode);
    sorts->addWidget(p->byName);
    sorts->addStretch();
    column->addLayout(sorts);
    if (!teachers && (i == 2 || i == 5)) {
        out.allBox = new QCheckBox(i == 2 ? QStringLiteral("全部课程") : QStringLiteral("全部"), box);
        column->addWidget(out.allBox);
    }
    return out;
}

void fillCourseList(QListWidget* list)
{
    list->clear();
    for (int k = 0; k < gCourseCount; ++k)
        list->addItem(NumberZeroPadded(3, k) + gCourseNames[k]);
}

QStringList itemTexts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

bool confirmPageDefaults()
{
    if (!AskYesNo(QStringLiteral(
            "　　采用默认值替换现在的数值。本页采用默认值前先自动保存现在的全校条件文件（_Qxsz."
            "txt）为备份文件（文件名中有：按“本页采用默认值”按钮前自动备份），必要时可以用它还原。采用默认值"
            "替换现在的数值吗？")))
        return false;
    if (!ConfirmAfterBackup(BackupDataFile(gConditionsPath, QStringLiteral("按“本页采用默认值”按钮前自动"))))
        return false;
    conditionsWindowState().mRuleDefaultsRequested = 1;
    return true;
}

QGroupBox* pasteModeFrame(
    const QString& title, QWidget* parent, const QStringList& captions, QRadioButton** options)
{
    auto* box = new QGroupBox(title, parent);
    auto* l = new QVBoxLayout(box);
    for (int i = 0; i < captions.size(); ++i) {
        options[i] = wrappingOption(captions[i], box);
        l->addWidget(options[i]);
    }
    options[0]->setChecked(true);
    return box;
}

void Dcbgjw()
{
    platform::Worksheet& sheet = *gExcelSheet;
    sheet.setHorizontalAlignment(platform::CellRange::rows(2, 2), platform::HAlign::Center);
    platform::FontChange title;
    title.name = QStringLiteral("黑体");
    title.size = 16;
    sheet.setFont(platform::CellRange::cell(1, 1), title);
    sheet.setRowHeight(1, 1, 30.75);
    sheet.setHorizontalAlignment(platform::CellRange::rows(1, 1), platform::HAlign::Center);
    sheet.pageSetup().printGridlines = true;
    sheet.pageSetup().centerHorizontally = true;
    CompletionBeep();
    ShowExcelWorkbook(platform::TrimRight(sheet.text(1, 1)));
}

const QString kModeWords[4]
    = { QStringLiteral("查询"), QStringLiteral("添加"), QStringLiteral("修改"), QStringLiteral("删除") };

QString modeWord(int index)
{
    return kModeWords[index];
}

// The mode a page of entries opens in: "查询" with entries; without, only adding makes sense. Returns
// the mode word; the confirm button waits for an entry.
QString startingMode(
    std::array<QRadioButton*, 4>& modes, bool entries, QPushButton* confirm, QPushButton* cancel)
{
    for (int i : { 0, 2, 3 })
        modes[size_t(i)]->setEnabled(entries);
    if (entries) {
        modes[0]->setChecked(true);
    } else {
        cancel->setEnabled(false);
        modes[1]->setChecked(true);
    }
    confirm->setEnabled(false);
    return entries ? QStringLiteral("查询") : QStringLiteral("添加");
}

void selectFirst(QListWidget* list)
{
    if (list->count() > 0)
        list->setCurrentRow(0);
}

DayPeriod dayPeriodOfCell(int row, int col)
{
    if (gTimetableOrientation == 1)
        return { gFirstWeekday + row - 1, col };
    return { gFirstWeekday + col - 1, row };
}

std::pair<int, int> cellOfDayPeriod(const DayPeriod& dp)
{
    if (gTimetableOrientation == 1)
        return { dp.day - gFirstWeekday + 1, dp.period };
    return { dp.period, dp.day - gFirstWeekday + 1 };
}

void Kbgsbjs(platform::TimetableGrid* grid)
{
    const int days = std::max(gDaysPerWeek, 0);
    const int periods = std::max(gPeriodsPerDay, 0);
    const bool dayRows = gTimetableOrientation == 1;
    const int keepRow = grid->row();
    const int keepCol = grid->col();
    grid->clear();
    grid->setRows((dayRows ? days : periods) + 1);
    grid->setCols((dayRows ? periods : days) + 1);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    for (int d = 0; d < days; ++d) {
        const QString label = gDayLabels(1, std::min(gFirstWeekday + d, 14));
        if (dayRows)
            grid->setTextMatrix(d + 1, 0, label);
        else
            grid->setTextMatrix(0, d + 1, label);
    }
    for (int p = 1; p <= periods; ++p) {
        const int row = dayRows ? 0 : p;
        const int col = dayRows ? p : 0;
        grid->setTextMatrix(row, col, periodHeader(p));
        grid->setCellBackColor(row, col, periodHeaderColour(p));
    }
    // Each column as wide as its own texts: a day column as its day, a period column as its period number
    // and the mark of a chosen period. Periods across the week then take narrow columns, and twelve of them
    // stand beside the days as five days stand in the other orientation.
    const QFontMetrics metrics = grid->fontMetrics();
    const int mark = metrics.horizontalAdvance(QStringLiteral("√"));
    for (int c = 0; c < grid->cols(); ++c) {
        int text = c == 0 ? 0 : mark;
        for (int r = 0; r < grid->rows(); ++r)
            text = std::max(text, metrics.horizontalAdvance(grid->textMatrix(r, c)));
        grid->setColumnWidth(c, std::max(text, metrics.horizontalAdvance(QStringLiteral("12"))) + 8);
        grid->setColumnAlignment(c, Qt::AlignCenter);
    }
    // The whole week in view without scrolling, as far as the page allows. The least size is the same at
    // every shape of school, so that the window keeps its size whatever the days and periods: at least
    // kPeriodGridLeastWidth wide and eight periods (or days) high; larger, the grid takes the room the page
    // has to spare, and only a week larger still scrolls.
    const QSize content = grid->contentSize();
    const int leastHeight = 9 * grid->rowHeight(0) + 6;
    grid->setMinimumSize(
        std::min(content.width() + 6, kPeriodGridLeastWidth), std::min(content.height() + 6, leastHeight));
    grid->setRow(std::clamp(keepRow, 1, std::max(grid->rows() - 1, 1)));
    grid->setCol(std::clamp(keepCol, 1, std::max(grid->cols() - 1, 1)));
}

} // namespace setup
