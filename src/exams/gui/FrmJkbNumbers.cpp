// Page ④ of the invigilation window: the numbers of a room, the room of a number, the two listings on the
// printer, and pasted exam numbers shuffled or drawn by lot into a worksheet.
#include "exams/gui/FrmJkbNumbers.h"

#include "core/Messages.h"
#include "core/Model.h"
#include "exams/ExamNumberTools.h"
#include "exams/InvigilationState.h"
#include "exams/gui/FrmJkbPage.h"
#include "platform/Random.h"
#include "platform/gui/Printer.h"
#include "windows/gui/PrintJob.h"
#include "windows/gui/WindowKit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Module1;

namespace exams {

// The host is kept by reference and has to outlive the page. The controls are children of the
// page, so Qt deletes them with it.
JkbNumbersPage::JkbNumbersPage(JkbHost& host, QWidget* parent)
    : QWidget(parent)
    , mHost(host)
{
    using namespace jkb;
    CmdCkkh = new QPushButton(QStringLiteral("查看考号"), this);
    CmdCkkh->setToolTip(QStringLiteral("选择考场再按本按钮查看考号"));
    CmdCkkc = new QPushButton(QStringLiteral("查看考场"), this);
    CmdCkkc->setToolTip(QStringLiteral("在全校考号框中选择考号按本按钮查看考场"));
    CmdDckh = new QPushButton(QStringLiteral("导出考号"), this);
    CmdDckh->setToolTip(QStringLiteral("打印各考场的考号"));
    CmdDckc = new QPushButton(QStringLiteral("导出考场"), this);
    CmdDckc->setToolTip(QStringLiteral("打印全部考生所在考场"));
    // The four lookups wait for enableLookups(). The shuffle and draw buttons stay on, as they
    // work from the pasted text and not from the table.
    for (QPushButton* b : { CmdCkkh, CmdCkkc, CmdDckh, CmdDckc })
        b->setEnabled(false);
    CmbKh = new QComboBox(this);
    CmbZkh = new QComboBox(this);
    TxtKh = new QPlainTextEdit(this);
    makeGreen(TxtKh);
    TxtCqs = box(QString(), this, 6);
    CmdDlkh[0] = new QPushButton(QStringLiteral("打乱考号"), this);
    CmdDlkh[1] = new QPushButton(QStringLiteral("考号抽签"), this);

    auto* lookups = new QGridLayout;
    lookups->addWidget(
        label(u"    在下面“考场”框内选择考场，按“查看考号”按钮即在右边“本考场的考号”框内显示考号。", this,
            true),
        0, 0, 1, 2);
    lookups->addWidget(CmdCkkh, 1, 0);
    lookups->addWidget(label(u"本考场的考号", this), 2, 0);
    lookups->addWidget(CmbKh, 2, 1);
    lookups->addWidget(
        label(u"    在右边“全校考号”框内选择考号，按“查看考场”按钮即在下面“考场”框内显示考场。", this, true),
        3, 0, 1, 2);
    lookups->addWidget(CmdCkkc, 4, 0);
    lookups->addWidget(label(u"全校考号", this), 5, 0);
    lookups->addWidget(CmbZkh, 5, 1);
    lookups->addWidget(CmdDckh, 6, 0);
    lookups->addWidget(CmdDckc, 6, 1);
    // The empty last row takes the spare height, which keeps the lookups together at the top.
    lookups->setRowStretch(7, 1);
    auto* draw = new QVBoxLayout;
    draw->addWidget(label(u"在下框粘贴需打乱或抽签的考号（每行一个）", this));
    draw->addWidget(TxtKh, 1);
    auto* drawButtons = new QHBoxLayout;
    drawButtons->addWidget(CmdDlkh[0]);
    drawButtons->addWidget(label(u"抽签数", this));
    drawButtons->addWidget(TxtCqs);
    drawButtons->addWidget(CmdDlkh[1]);
    drawButtons->addStretch();
    draw->addLayout(drawButtons);
    // Constructed with the page as its parent, this layout becomes the page's own and takes over
    // the two nested ones.
    auto* row = new QHBoxLayout(this);
    row->addLayout(lookups, 1);
    row->addLayout(draw, 1);
}

void JkbNumbersPage::connectHandlers()
{
    const windows::Guard guard = windows::Guard::forControl(this);
    guard.connect(CmdCkkh, &QPushButton::clicked, [this] { CmdCkkh_Click(); });
    guard.connect(CmdCkkc, &QPushButton::clicked, [this] { CmdCkkc_Click(); });
    guard.connect(CmdDckh, &QPushButton::clicked, [this] { CmdDckh_Click(); });
    guard.connect(CmdDckc, &QPushButton::clicked, [this] { CmdDckc_Click(); });
    // The index is captured by value and tells CmdDlkh_Click() which button was pressed: 0
    // shuffles, 1 draws by lot.
    for (int i = 0; i < 2; ++i)
        guard.connect(
            CmdDlkh[static_cast<std::size_t>(i)], &QPushButton::clicked, [this, i] { CmdDlkh_Click(i); });
}

void JkbNumbersPage::enableLookups()
{
    for (QPushButton* b : { CmdCkkh, CmdDckh, CmdCkkc, CmdDckc })
        b->setEnabled(true);
}

// The counts alone decide whether to refill. With 800 numbers in the box and 800 offered, the list
// and the user's selection stay as they are; with 801 offered, the box is refilled and its first
// number chosen.
void JkbNumbersPage::offerExamNumbers(const QStringList& numbers)
{
    const QSignalBlocker block(CmbZkh);
    if (CmbZkh->count() != numbers.size()) {
        CmbZkh->clear();
        CmbZkh->addItems(numbers);
        if (CmbZkh->count() > 0)
            CmbZkh->setCurrentIndex(0);
    }
}

// The box holds the result of the last CmdCkkh_Click() and does not follow later changes by
// itself.
void JkbNumbersPage::dropRoomNumbers()
{
    CmbKh->clear();
}

void JkbNumbersPage::CmdCkkh_Click()
{
    // The state is what the lookup reads, so the window's current inputs have to be taken into it
    // first.
    mHost.takeConditions();
    const InvigilationState& st = mHost.state();
    // Leaving before the clear keeps the numbers already shown.
    if (st.TxtQshm.isEmpty())
        return;
    CmbKh->clear();
    // The room code is text and is read as a decimal number: "012" gives 12, and text that is no
    // number gives 0.
    CmbKh->addItems(roomExamNumbers(st, mHost.chosenRoomCode().toInt()));
    if (CmbKh->count() > 0)
        CmbKh->setCurrentIndex(0);
}

// The result is used as a position in the room list and is set both in the state and in the
// visible list, so that the two agree. A number without a room changes neither.
void JkbNumbersPage::CmdCkkc_Click()
{
    mHost.takeConditions();
    InvigilationState& st = mHost.state();
    if (const std::optional<int> room = roomOfExamNumber(st, CmbZkh->currentText())) {
        st.Cmb[2].choose(*room);
        mHost.chooseRoom(*room);
    }
}

// The lambda holds the lines by reference and the callers pass a temporary, so the job has to be
// printed before printJob() returns. The second argument names the calling procedure within the
// job's text.
void JkbNumbersPage::printListing(const std::vector<PrintLine>& lines, const QString& where)
{
    windows::printJob(gVersionEditionText + where + gErrorReportSuffix, [&lines](platform::Printer& printer) {
        for (const PrintLine& line : lines) {
            // The font is set for every line because headings (14 point) and ordinary lines (10
            // point) alternate.
            printer.setFont(
                line.heading ? QStringLiteral("黑体") : QStringLiteral("宋体"), line.heading ? 14 : 10);
            printer.print(line.text);
        }
    });
}

void JkbNumbersPage::CmdDckh_Click()
{
    mHost.takeConditions();
    if (!AskYesNo(QStringLiteral("打印各考场的考号，用窄行连续纸或竖A4或竖8开纸。打印吗？")))
        return;
    // The listing is put together only after a yes; a no prints nothing.
    printListing(roomListing(mHost.state()), QStringLiteral("监考表模块的CmdDckh_Click'按导出考号按钮"));
}

void JkbNumbersPage::CmdDckc_Click()
{
    mHost.takeConditions();
    if (!AskYesNo(QStringLiteral("打印全部考生所在考场，用窄行连续纸或竖A4或竖8开纸。打印吗？")))
        return;
    printListing(numberListing(mHost.state()), QStringLiteral("监考表模块的CmdDckc_Click'单击导出考场按钮"));
}

void JkbNumbersPage::CmdDlkh_Click(int index)
{
    // The count stays unset for a shuffle, and also for a draw when nothing was pasted;
    // drawExamNumbers() tells the cases apart by it.
    std::optional<long long> count;
    if (index == 1 && !TxtKh->toPlainText().isEmpty()) {
        bool ok = false;
        // " 5 " is trimmed and gives 5; an empty box, "abc" or "2.5" does not parse and counts as
        // 0.
        count = TxtCqs->text().trimmed().toLongLong(&ok);
        if (!ok)
            count = 0;
    }
    const std::optional<QStringList> drawn
        = drawExamNumbers(TxtKh->toPlainText(), count, platform::randomGenerator());
    // No result ends the command before the progress bar moves or a workbook is written.
    if (!drawn)
        return;
    mHost.setProgress(10);
    // The sheet's name follows the button pressed. If writing fails, the success message below is
    // not shown.
    if (!writeExamNumbersWorkbook(
            *drawn, index == 0 ? QStringLiteral("打乱的考号") : QStringLiteral("中签的考号")))
        return;
    mHost.setProgress(100);
    ShowInfo(index == 0 ? QStringLiteral("已经将考号框内考号打乱并放入Excel表格！")
                        : QStringLiteral("已经将考号框内中签的考号放入Excel表格！"));
}

} // namespace exams
