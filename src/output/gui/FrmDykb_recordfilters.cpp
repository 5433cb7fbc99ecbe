// The record filters of page ①: how the change and substitution records are queried, which of them by their
// period of validity, and the date range with its day count.
#include "output/gui/FrmDykb_recordfilters.h"

#include "core/DateRange.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "output/gui/DykbHost.h"
#include "output/gui/FrmDykb_attachments.h"
#include "output/gui/FrmDykb_kit.h"
#include "output/state/DateRange.h"
#include "output/state/PrintWindowState.h"
#include "platform/Clock.h"
#include "windows/gui/WindowKit.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Module1;
using namespace dykbkit;
using Item = output::PrintItem;
using Kind = output::TimetableKind;

DykbRecordFilters::DykbRecordFilters(DykbHost& frame)
    : w(frame)
{
}

// Must run once before the other methods, which use the control pointers without a null check. The
// frames and the delete command start hidden; showQueryFrames, captionRecords and showDateRange
// bring them up, and placeInContents gives them their place on the page.
void DykbRecordFilters::build(QWidget* page)
{
    FraXzjlfs = frame(page, "FraXzjlfs", u"查询方式");
    {
        // The order fixes the query numbers: queryByCourse relies on 3 and 6, withoutRooms on 5
        // and 8, and the stored setting holds the same number, so a caption moved here changes the
        // meaning of all of them.
        const char16_t* captions[]
            = { u"按班级", u"安排日期在筛选日期范围内", u"开始结束日期都在筛选日期范围内", u"按原课程",
                  u"按原教师", u"按原教室", u"按新课程", u"按新教师", u"按新教室" };
        QGridLayout* g = grid(FraXzjlfs);
        for (int i = 0; i < 9; ++i) {
            const QByteArray name = QByteArray("OptXzjlfs(") + QByteArray::number(i) + ")";
            OptXzjlfs[static_cast<std::size_t>(i)] = opt(FraXzjlfs, name.constData(), captions[i]);
            // Options 0 to 2 fill the first column; the other six stand in two columns of three,
            // so that each old item faces its new one. Option 4 goes to row (4 - 3) % 3 = 1,
            // column 1 + 1 / 3 = 1, and option 7 to row 1, column 1 + 4 / 3 = 2.
            g->addWidget(
                OptXzjlfs[static_cast<std::size_t>(i)], i < 3 ? i : (i - 3) % 3, i < 3 ? 0 : 1 + (i - 3) / 3);
        }
        OptXzjlfs[0]->setChecked(true);
    }
    FraXzjlfs->hide();
    FraBtqxjl = frame(page, "FraBtqxjl", u"不同期限的临时调课记录");
    {
        QVBoxLayout* v = vbox(FraBtqxjl);
        const char16_t* captions[]
            = { u"今天已过期的临时调课记录", u"今天正在期的临时调课记录", u"今天未到期的临时调课记录" };
        for (int i = 0; i < 3; ++i) {
            const QByteArray name = QByteArray("ChkBtqxjl(") + QByteArray::number(i) + ")";
            ChkBtqxjl[static_cast<std::size_t>(i)] = chk(FraBtqxjl, name.constData(), captions[i]);
            // Only the records in force today and still to come are ticked at first.
            ChkBtqxjl[static_cast<std::size_t>(i)]->setChecked(i != 0);
            v->addWidget(ChkBtqxjl[static_cast<std::size_t>(i)]);
        }
    }
    FraBtqxjl->hide();
    CmdScgqjl = new QPushButton(u16(u"删除今天已过期的临时调课记录"), page);
    CmdScgqjl->setObjectName(QStringLiteral("CmdScgqjl"));
    CmdScgqjl->hide();
    FraRqfw = frame(page, "FraRqfw", u"日期范围");
    DTPicker1 = datePicker(FraRqfw, "DTPicker1");
    DTPicker2 = datePicker(FraRqfw, "DTPicker2");
    // A typed date counts once it is finished.
    DTPicker1->setKeyboardTracking(false);
    DTPicker2->setKeyboardTracking(false);
    LblBxts = label(FraRqfw, "LblBxts", u"被选天数");
    {
        QGridLayout* g = grid(FraRqfw);
        g->addWidget(label(FraRqfw, "LblKsrq", u"从"), 0, 0);
        g->addWidget(DTPicker1, 0, 1);
        g->addWidget(label(FraRqfw, "LblJsrq", u"到"), 1, 0);
        g->addWidget(DTPicker2, 1, 1);
        g->addWidget(LblBxts, 2, 0, 1, 2);
    }
    FraRqfw->hide();
}

void DykbRecordFilters::Ksjsrq()
{
    // The operation mode and the item together decide the rule. The attachments get it even when
    // no range follows, since their call stands before the early return.
    const output::RangeRule rule = output::rangeRule(gOperationMode, w.item());
    w.attachments().startDateForRange(rule);
    const std::optional<output::DateRange> range
        = output::proposedRange(rule, platform::today(), gTermStartDate, gDaysPerWeek);
    if (!range)
        return;
    // The range texts are written before the pickers, so that anything run by the pickers' change
    // signals already finds the new range.
    gRangeStartDate = DateTextSlashed(range->start);
    gRangeEndDate = DateTextSlashed(range->end);
    // The pickers' own handling leaves the range set here in place.
    const bool was = gUserEventsEnabled;
    gUserEventsEnabled = false;
    DTPicker1->setDate(range->start);
    DTPicker2->setDate(range->end);
    // Puts back the earlier value rather than true, so a caller that had switched user events off
    // finds them still off.
    gUserEventsEnabled = was;
    LblBxts->setText(NumberText(range->days()));
}

bool DykbRecordFilters::datesBefore2021() const
{
    // Year-first text with padded months and days sorts as the dates do, so a plain text
    // comparison is enough: "2020/12/31" lies below the limit and "2021/01/01" does not.
    const QString limit = QStringLiteral("2021/01/01");
    return DateTextSlashed(DTPicker1->date()) < limit && DateTextSlashed(DTPicker2->date()) < limit;
}

void DykbRecordFilters::connectQueryOptions(const std::function<void(int)>& chosen)
{
    const windows::Guard& g = w.guard();
    // Each handler keeps its own copy of `chosen` and of the number, so the caller's function
    // object may go out of scope. Whether user events act is not asked here; the callback must
    // test it, as the one from DykbRecordsPart does.
    for (int i = 0; i < static_cast<int>(OptXzjlfs.size()); ++i)
        g.onClick(OptXzjlfs[static_cast<std::size_t>(i)], [chosen, i] { chosen(i); });
}

bool DykbRecordFilters::queryChosen(int index) const
{
    // The range test comes first and stops the evaluation, so an index outside 0 to 8 gives false
    // without reaching the array.
    return index >= 0 && index < static_cast<int>(OptXzjlfs.size())
        && OptXzjlfs[static_cast<std::size_t>(index)]->isChecked();
}

int DykbRecordFilters::chosenQuery() const
{
    for (int i = 0; i < static_cast<int>(OptXzjlfs.size()); ++i)
        if (queryChosen(i))
            return i;
    return -1;
}

bool DykbRecordFilters::queryByCourse() const
{
    return OptXzjlfs[3]->isChecked() || OptXzjlfs[6]->isChecked();
}

bool DykbRecordFilters::chooseQuery(int index)
{
    if (index < 0 || index >= static_cast<int>(OptXzjlfs.size()))
        return false;
    // A click on the option, unlike the setChecked in restoreQuery, also works on an option that
    // is already chosen. The true returned afterwards says only that the number names a query.
    clickOption(OptXzjlfs[static_cast<std::size_t>(index)]);
    return true;
}

void DykbRecordFilters::showQueryFrames(bool records)
{
    FraXzjlfs->setVisible(records);
    FraBtqxjl->setVisible(records);
    // Showing the frames leaves the command as it is, because whether it belongs there depends on
    // the record word, which captionRecords knows.
    if (!records)
        CmdScgqjl->hide();
}

void DykbRecordFilters::captionRecords(const QString& x)
{
    const QString records = QStringLiteral("课记录");
    CmdScgqjl->setText(QStringLiteral("删除今天已过期的临时") + x + records);
    FraBtqxjl->setTitle(QStringLiteral("不同期限的临时") + x + records);
    ChkBtqxjl[0]->setText(QStringLiteral("今天已过期的临时") + x + records);
    ChkBtqxjl[1]->setText(QStringLiteral("今天正在期的临时") + x + records);
    ChkBtqxjl[2]->setText(QStringLiteral("今天未到期的临时") + x + records);
    FraXzjlfs->setTitle(QStringLiteral("查询临时") + x + QStringLiteral("课记录的方式"));
    // This also shows the command, so for a table without records the hiding in showQueryFrames
    // has to come after a call with "调", not before it.
    CmdScgqjl->setVisible(x == u"调");
}

void DykbRecordFilters::withoutRooms()
{
    OptXzjlfs[5]->setEnabled(false);
    OptXzjlfs[8]->setEnabled(false);
}

void DykbRecordFilters::showDateRange(bool shown)
{
    FraRqfw->setVisible(shown);
}

void DykbRecordFilters::offerDateRange(bool shown, bool forRecords)
{
    showDateRange(shown);
    // The title is set even while the frame is hidden, so a later showDateRange(true) shows it
    // under the title of the last item offered.
    FraRqfw->setTitle(forRecords ? QStringLiteral("筛选的日期范围") : QStringLiteral("日期范围"));
}

void DykbRecordFilters::countDays()
{
    // Counts from the pickers and not from the range texts, so new dates must be in the pickers
    // before the call.
    LblBxts->setText(
        QString::number(HBxts(DateTextSlashed(DTPicker1->date()), DateTextSlashed(DTPicker2->date()))));
}

void DykbRecordFilters::showDayCount(const QString& count)
{
    LblBxts->setText(count);
}

void DykbRecordFilters::placeInContents(QHBoxLayout* columns)
{
    column(columns, { FraXzjlfs });
    column(columns, { FraBtqxjl, CmdScgqjl });
    column(columns, { FraRqfw });
}

void DykbRecordFilters::readInto(output::PrintWindowState& s) const
{
    s.OptXzjlfs = chosenOption(OptXzjlfs);
    // The places match the captions from build: 0 expired, 1 in force, 2 still to come.
    for (std::size_t i = 0; i < ChkBtqxjl.size(); ++i)
        snapshotCheck(s.ChkBtqxjl[i], ChkBtqxjl[i]);
    s.DTPicker1 = DTPicker1->date().toString(QStringLiteral("yyyy/MM/dd"));
    s.DTPicker2 = DTPicker2->date().toString(QStringLiteral("yyyy/MM/dd"));
}

void DykbRecordFilters::connectDateChanges(const std::function<void()>& changed)
{
    const windows::Guard& g = w.guard();
    g.onChange(DTPicker1, [changed] { changed(); });
    g.onChange(DTPicker2, [changed] { changed(); });
}

void DykbRecordFilters::restoreQuery(int index)
{
    // A number outside the list, such as the -1 that chosenQuery gives for no choice, leaves the
    // present choice alone.
    if (index >= 0 && index < static_cast<int>(OptXzjlfs.size()))
        OptXzjlfs[static_cast<std::size_t>(index)]->setChecked(true);
}

void DykbRecordFilters::connectPicks(
    const std::function<void()>& startPicked, const std::function<void()>& endPicked)
{
    const windows::Guard& g = w.guard();
    // `inForce` is a pointer to the range text so that the comparison reads the value at the time
    // of the event; a copy would stay at the value from connection time.
    const auto userPicks
        = [&g](QDateEdit* picker, const QString* inForce, const std::function<void()>& picked) {
              // Qt sends editingFinished also when the focus merely leaves the box, so without the
              // comparison a visit to the picker would count as a pick.
              g.connect(picker, &QDateEdit::editingFinished, [picker, inForce, picked] {
                  if (gUserEventsEnabled && DateTextSlashed(picker->date()) != *inForce)
                      picked();
              });
              // A click on a day counts even when it is the date in force. QDateEdit gives a
              // calendar widget only while its calendar popup is on, so the pickers need that
              // setting.
              g.connect(picker->calendarWidget(), &QCalendarWidget::clicked, [picked] {
                  if (gUserEventsEnabled)
                      picked();
              });
          };
    userPicks(DTPicker1, &gRangeStartDate, startPicked);
    userPicks(DTPicker2, &gRangeEndDate, endPicked);
}

void DykbRecordFilters::connectDeleteExpired(const std::function<void()>& deleteExpired)
{
    w.guard().connect(CmdScgqjl, &QPushButton::clicked, [deleteExpired] { deleteExpired(); });
}

QString DykbRecordFilters::startText() const
{
    return DateTextSlashed(DTPicker1->date());
}

QString DykbRecordFilters::endText() const
{
    return DateTextSlashed(DTPicker2->date());
}

void DykbRecordFilters::showDates(const QDate& start, const QDate& end)
{
    // Until the second call the pickers hold the new start beside the old end, and a change
    // handler that reads both can see that mixture.
    DTPicker1->setDate(start);
    DTPicker2->setDate(end);
}

void DykbRecordFilters::setDateQuietly(bool start, const QDate& date)
{
    QDateEdit* picker = start ? DTPicker1 : DTPicker2;
    // Blocks the picker's signals until the method returns; the box still shows the new date.
    const QSignalBlocker quiet(picker);
    picker->setDate(date);
}
