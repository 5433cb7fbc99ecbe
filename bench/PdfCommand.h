#pragma once
// kelvora_bench pdf BASE CAPTION OUT.pdf: opens the school BASE, the real print-and-export window
// offscreen, chooses CAPTION (an item of "项目种类", or a kind of "课表种类" such as "教师课表"), every
// object, the defaults of first use (settings of a scratch folder), "查看" and then "打印" into OUT.pdf as
// "打印到文件" does. Needs a QApplication on the offscreen platform. Header only, so that the output tests
// run the same print on generated schools.
#include "SchoolFiles.h"

#include "adjust/KbLoad.h"
#include "core/Model.h"
#include "output/gui/FrmDykb.h"
#include "output/gui/FrmDykb_itemlists.h"
#include "output/gui/FrmDykb_objects.h"
#include "output/state/PrintWindowLink.h"
#include "output/state/SelectionSets.h"
#include "platform/Settings.h"
#include "platform/gui/CommonDialogs.h"
#include "platform/gui/FontNames.h"
#include "platform/gui/Forms.h"
#include "platform/gui/PreviewBox.h"
#include "platform/gui/Printer.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "windows/gui/PrintJob.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace benchpdf {

namespace detail {

// The printer dialog is answered with the default printer (which the command turns into the PDF file); no
// other common dialog is expected: an open or save dialog, a font or a colour is cancelled.
class PrintingCommonDialogs final : public platform::CommonDialogs {
public:
    QString openFile(const QString&, const QString&, const QString&, int) override { return {}; }
    bool choosePrinter(QPrinter&) override { return true; }
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice&) override { return {}; }
    std::optional<int> chooseColor(int) override { return {}; }
};

// Chooses the entry of `box` whose text is `caption`; false when there is none or it is disabled.
inline bool chooseEntry(QComboBox* box, const QString& caption)
{
    const int row = box->findText(caption);
    if (row < 0)
        return false;
    box->setCurrentIndex(row);
    QCoreApplication::processEvents();
    return box->currentIndex() == row;
}

// Every object of the lists that choose by "全部" chosen, and every grade of the school.
inline void chooseAllObjects(FrmDykb& w)
{
    DykbObjectSelection& o = w.objectSelection();
    for (QCheckBox* all : { o.chkQbjs(), o.chkQbkc(), o.chkQbjshi() })
        if (all && all->isEnabled() && !all->isChecked())
            all->click();
    if (o.optQx() && o.optQx()->isEnabled() && !o.optQx()->isChecked())
        o.optQx()->click();
    QCoreApplication::processEvents();
}

} // namespace detail

// Prints "pages=P objects=N" through `out` and returns 0; on failure says why through `err` (with the
// window's last message, `lastMessage`) and returns 1 (2 for a caption not offered, -1 for wrong
// arguments). `printed`, when given, sees the printer after the print (its pages and placed text).
inline int printPdf(const QStringList& args, const std::function<void(const QString&)>& out,
    const std::function<void(const QString&)>& err, const std::function<QString()>& lastMessage,
    const std::function<void(const platform::Printer&)>& printed = {})
{
    if (args.size() != 3)
        return -1;
    QString base = args[0];
    if (base.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive))
        base.chop(4);
    base = QFileInfo(base).absoluteFilePath();
    const QString caption = args[1];
    const QString pdf = QFileInfo(args[2]).absoluteFilePath();

    // The defaults a user meets on first use: settings and side files of a scratch folder of their own.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        err(QStringLiteral("不能建立临时文件夹。"));
        return 1;
    }
    platform::useSettingsFile(scratch.filePath(QStringLiteral("settings.ini")));
    qputenv("KELVORA_SIDE_DIR", scratch.path().toUtf8());
    platform::installFontSubstitutions();
    platform::installCommonDialogs(std::make_unique<detail::PrintingCommonDialogs>());
    platform::Forms::setModalBlocking(false);

    const schoolgen::LoadOutcome loaded = schoolgen::LoadSchoolFiles(base);
    for (const QString& warning : loaded.warnings)
        err(QStringLiteral("【读入提示】") + warning);
    if (!loaded.ok) {
        err(loaded.error);
        return 1;
    }
    if (!loaded.timetableRead) {
        err(QStringLiteral("“%1”没有课表文件。").arg(base));
        return 1;
    }
    using namespace Module1;
    schedule::SchedulingSession session;
    schedule::NullTimetableView nullView;
    schedule::TimetableStore store(session, nullView);
    adjust::LoadWithoutWindow(store);
    gSideFileRoot = scratch.path() + QLatin1Char('/');
    gUsagePasswordState = 2;
    gInterfaceLevel = 1;
    gScreenWidth = 21600;
    gScreenHeight = 12600;
    output::registerPrintWindow();
    output::PrintWindowCalls& link = output::printWindowLink();
    link.showSchedulingWindow = [] {};
    link.showMainWindow = [] {};
    link.layoutSchedulingWindow = [](int) {};

    gOperationMode = QStringLiteral("查班");
    gSavedOperationMode = QStringLiteral("查班");
    gPrintRequest = 0;
    if (!output::openPrintWindowForTimetables()) {
        err(QStringLiteral("打印导出窗口没有打开。"));
        return 1;
    }
    QCoreApplication::processEvents();
    FrmDykb* w = platform::Forms::find<FrmDykb>();
    if (!w) {
        err(QStringLiteral("打印导出窗口没有打开。"));
        return 1;
    }
    const auto close = [] {
        platform::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        output::printWindowLink() = {};
    };
    // CAPTION: an item of "项目种类", or a kind of "课表种类" of the timetable item.
    DykbItemLists& lists = w->itemLists();
    bool chosen = false;
    if (lists.cmbXiangmu()->findText(caption) >= 0) {
        chosen = detail::chooseEntry(lists.cmbXiangmu(), caption);
        if (chosen)
            w->CmbXiangmu_Click();
    } else if (lists.cmbKbzl()->findText(caption) >= 0) {
        lists.cmbXiangmu()->setCurrentIndex(lists.itemRow(output::PrintItem::Timetables));
        w->CmbXiangmu_Click();
        chosen = detail::chooseEntry(lists.cmbKbzl(), caption);
        if (chosen)
            w->CmbKbzl_Click();
    }
    if (!chosen) {
        err(QStringLiteral("“项目种类”和“课表种类”里没有“%1”。").arg(caption));
        close();
        return 2;
    }
    QCoreApplication::processEvents();
    detail::chooseAllObjects(*w);
    const int objects = output::HBxkbzs(w->options(), w->view());

    // "查看", then "打印" into the file, as "打印到文件" does.
    w->toolbarButton(1)->trigger();
    QCoreApplication::processEvents();
    if (!platform::Forms::find<FrmDykb>() || w->richTextBoxZb()->isEmpty()) {
        err(QStringLiteral("查看没有得到表格：") + lastMessage());
        close();
        return 1;
    }
    int pages = 0;
    QFile::remove(pdf);
    windows::printerHooks().onPrinterChosen = [&pdf, &printed](platform::Printer& p) {
        p.setPdfFile(pdf);
        p.setKeepLayout(static_cast<bool>(printed));
    };
    windows::printerHooks().onPrinted = [&pages, &printed](const platform::Printer& p) {
        pages = p.pageCount();
        if (printed)
            printed(p);
    };
    const QString before = lastMessage();
    w->toolbarButton(2)->trigger();
    QCoreApplication::processEvents();
    windows::printerHooks() = {};
    if (pages < 1 || !QFileInfo::exists(pdf)) {
        const QString said = lastMessage();
        err(QStringLiteral("没有打印：") + (said != before ? said : QStringLiteral("（窗口没有说明）")));
        close();
        return 1;
    }
    close();
    out(QStringLiteral("pages=%1 objects=%2").arg(pages).arg(objects));
    return 0;
}

} // namespace benchpdf
