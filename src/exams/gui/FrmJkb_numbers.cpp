// Page ④ of the invigilation window: the numbers of a room, the room of a number, the two listings on the
// printer, and pasted exam numbers shuffled or drawn by lot into a worksheet.
#include "exams/gui/FrmJkb.h"

#include "core/Messages.h"
#include "core/Model.h"
#include "exams/ExamNumberTools.h"
#include "platform/Random.h"
#include "platform/gui/Printer.h"
#include "windows/gui/WindowKit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace Module1;

namespace {

// The room and number commands first call takeConditions to bring st up to date and then let
// exams:: work out the answer. The two listings share printListing, which takes them from the
// choice of printer to the error message. Drawing by lot does not use st: it goes from the pasted
// text through the random generator to a worksheet.
const QString kWindowName = QStringLiteral("监考表模块");

} // namespace

// Optional hooks shared by all windows of this class. Both are tested before use, so leaving them
// empty is fine.
std::function<void(platform::Printer&)> FrmJkb::onPrinterChosen;
std::function<void(const platform::Printer&)> FrmJkb::onPrinted;

void FrmJkb::connectNumberHandlers()
{
    const windows::Guard guard(this, kWindowName);
    guard.connect(CmdCkkh, &QPushButton::clicked, [this] { CmdCkkh_Click(); });
    guard.connect(CmdCkkc, &QPushButton::clicked, [this] { CmdCkkc_Click(); });
    guard.connect(CmdDckh, &QPushButton::clicked, [this] { CmdDckh_Click(); });
    guard.connect(CmdDckc, &QPushButton::clicked, [this] { CmdDckc_Click(); });
    // One handler serves both buttons: index 0 shuffles the pasted numbers, index 1 draws some of
    // them.
    for (int i = 0; i < 2; ++i)
        guard.connect(
            CmdDlkh[static_cast<std::size_t>(i)], &QPushButton::clicked, [this, i] { CmdDlkh_Click(i); });
}

void FrmJkb::CmdCkkh_Click()
{
    takeConditions();
    // Without a start number there is nothing to count from, and the list keeps its former
    // content.
    if (st.TxtQshm.isEmpty())
        return;
    CmbKh->clear();
    // The room's code is the first three characters of the chosen entry: "012" asks for room 12.
    CmbKh->addItems(exams::roomExamNumbers(st, Cmb[2]->currentText().left(3).toInt()));
    if (CmbKh->count() > 0)
        CmbKh->setCurrentIndex(0);
}

void FrmJkb::CmdCkkc_Click()
{
    takeConditions();
    // The result is a position in the room list, set in st and in the box alike. When no room is
    // found both stay as they are.
    if (const std::optional<int> room = exams::roomOfExamNumber(st, CmbZkh->currentText())) {
        st.Cmb[2].choose(*room);
        Cmb[2]->setCurrentIndex(*room);
    }
}

void FrmJkb::printListing(const std::vector<exams::PrintLine>& lines, const QString& where)
{
    platform::Printer printer;
    // Cancelling the choice of printer ends the job without a message.
    if (!printer.choosePrinter())
        return;
    if (onPrinterChosen)
        onPrinterChosen(printer);
    for (const exams::PrintLine& line : lines) {
        // The font is set for every line because headings and ordinary lines alternate: 14 point
        // for a heading, 10 for the rest.
        printer.setFont(line.heading ? QStringLiteral("黑体") : QStringLiteral("宋体"), line.heading ? 14 : 10);
        printer.print(line.text);
    }
    printer.endDoc();
    // The hook runs before finish, so it is called even when the job then reports an error.
    if (onPrinted)
        onPrinted(printer);
    if (!printer.finish())
        ShowError(gVersionEditionText + where + gErrorReportSuffix + QStringLiteral("\r\n") + printer.errorText());
}

void FrmJkb::CmdDckh_Click()
{
    takeConditions();
    if (!AskYesNo(QStringLiteral("打印各考场的考号，用窄行连续纸或竖A4或竖8开纸。打印吗？")))
        return;
    printListing(exams::roomListing(st), QStringLiteral("监考表模块的CmdDckh_Click'按导出考号按钮"));
}

void FrmJkb::CmdDckc_Click()
{
    takeConditions();
    if (!AskYesNo(QStringLiteral("打印全部考生所在考场，用窄行连续纸或竖A4或竖8开纸。打印吗？")))
        return;
    printListing(exams::numberListing(st), QStringLiteral("监考表模块的CmdDckc_Click'单击导出考场按钮"));
}

void FrmJkb::CmdDlkh_Click(int index)
{
    // Stays empty for a shuffle, which tells drawExamNumbers that no number of winners was given.
    // For a draw, text that is not a whole number counts as 0.
    std::optional<long long> count;
    if (index == 1 && !TxtKh->toPlainText().isEmpty()) {
        bool ok = false;
        count = TxtCqs->text().trimmed().toLongLong(&ok);
        if (!ok)
            count = 0;
    }
    const std::optional<QStringList> drawn = exams::drawExamNumbers(TxtKh->toPlainText(), count, platform::randomGenerator());
    if (!drawn)
        return;
    ProgressBar1->setValue(10);
    // The bar reaches 100 and the message appears only after the worksheet has been written.
    if (!exams::writeExamNumbersWorkbook(*drawn, index == 0 ? QStringLiteral("打乱的考号") : QStringLiteral("中签的考号")))
        return;
    ProgressBar1->setValue(100);
    ShowInfo(index == 0 ? QStringLiteral("已经将考号框内考号打乱并放入Excel表格！") : QStringLiteral("已经将考号框内中签的考号放入Excel表格！"));
}
