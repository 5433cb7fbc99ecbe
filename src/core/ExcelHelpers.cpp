#include "core/ExcelHelpers.h"

#include "core/Messages.h"
#include "core/Model.h"
#include "core/SaveGuard.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/FileOpener.h"
#include "platform/PageFit.h"
#include "platform/SideFiles.h"
#include "platform/VbString.h"
#include "platform/XlsxReader.h"
#include "platform/XlsxWriter.h"

#include <QDir>
#include <QFileInfo>

namespace Module1 {

using platform::BorderIndex;
using platform::BorderWeight;
using platform::CellRange;
using platform::LineStyle;

namespace {

const QString kExcelLineBreak = QStringLiteral("\r\n");

std::function<void()>& beepPause()
{
    static std::function<void()> pause;
    return pause;
}

// The style numbers of the border helpers on one side of one cell.
void setBorderStyle(int row, int column, int borderIndex, int style)
{
    const CellRange cell = CellRange::cell(row, column);
    const auto index = static_cast<BorderIndex>(borderIndex);
    if (style == 2 || style == 3) {
        gExcelSheet->setBorderLineStyle(cell, index, LineStyle::Continuous);
        gExcelSheet->setBorderWeight(cell, index, style == 2 ? BorderWeight::Medium : BorderWeight::Thick);
    } else {
        // 9, the tables' top line, maps to the double line as it does in a direct call.
        gExcelSheet->setBorderLineStyle(cell, index, platform::lineStyleFromExcel(style));
    }
}

// What to try when a workbook cannot be written, after the cause.
QString writeAdvice()
{
    return QStringLiteral("请按以下步骤解决：") + kExcelLineBreak
        + QStringLiteral("1、确认这个文件夹还在（U盘或移动硬盘是否已拔出），并且您有权在其中写入文件。")
        + kExcelLineBreak + QStringLiteral("2、磁盘满了也写不进去，请清理磁盘后再试。") + kExcelLineBreak
        + QStringLiteral("3、把排课文件另存到您的主文件夹或其他可以写入的文件夹，打开它后再导出。")
        + kExcelLineBreak
        + QStringLiteral("4、用本软件自带的打印功能打印，可保存成rtf格式，在其他电脑上用文字处理软件打开。")
        + kExcelLineBreak;
}

// The title as a part of a file name: characters that file names cannot hold become "_".
QString fileNameFromTitle(const QString& title)
{
    QString name = platform::Trim(title);
    for (QChar& ch : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(ch) || ch.unicode() < 0x20)
            ch = QLatin1Char('_');
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    name = name.left(60);
    return platform::isSafeFileNameComponent(name) ? name : QStringLiteral("Excel表格");
}

// The folder an export is saved into: the one given, else the export folder; ends in "/".
QString exportFolder(const QString& folder)
{
    if (folder.isEmpty())
        return ExcelExportFolder();
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

QString ExcelExportFolder()
{
    QString folder = gFileFolder.isEmpty() ? QDir::homePath() : gFileFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

bool StartExcel(const QString& saveFolder)
{
    gExcelBusy = 1;
    const QString folder = exportFolder(saveFolder);
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isWritable()) {
        ShowInfo(gVersionEditionText + QStringLiteral("无法创建Excel表格！表格要保存到文件夹“")
            + QDir::toNativeSeparators(folder) + QStringLiteral("”，但这个文件夹不存在或不能写入。")
            + writeAdvice());
        gExcelBusy = 0;
        return false;
    }
    auto book = std::make_shared<platform::Workbook>();
    gExcelApp = book;
    gExcelWorkbook = book;
    gExcelSheet = book->sheetRef(1);
    gExcelSheet->setLocked(CellRange::all(), false);
    return true;
}

void EndFailedExcelExport()
{
    gExcelBusy = 0;
    gExcelSheet.reset();
    gExcelWorkbook.reset();
    gExcelApp.reset();
}

void ExcelAutoFitColumns()
{
    gExcelSheet->select(CellRange::all());
    gExcelSheet->autoFitColumns();
}

void ExcelRowBorders(int row, int firstColumn, int lastColumn, int borderIndex, int style)
{
    for (int column = firstColumn; column <= lastColumn; ++column)
        setBorderStyle(row, column, borderIndex, style);
}

void ExcelRowsBottomBorders(int firstRow, int lastRow, int lastColumn, int style)
{
    for (int row = firstRow; row <= lastRow; ++row)
        ExcelRowBorders(row, 1, lastColumn, 4, style);
}

void ExcelColumnRightBorders(int firstRow, int lastRow, int column, int style)
{
    for (int row = firstRow; row <= lastRow; ++row)
        setBorderStyle(row, column, 2, style);
}

QString ExcelColumnLetters(int column)
{
    return platform::columnLetters(column);
}

void CompletionBeep()
{
    if (gWizardBeepMute != 1) {
        try {
            for (int i = 0; i < 3; ++i) {
                Beep();
                if (i < 2) {
                    if (beepPause())
                        beepPause()();
                    else
                        platform::dialogs().pauseBetweenBeeps();
                }
            }
        } catch (const std::exception&) {
            return;
        }
    }
    gExcelBusy = 0;
}

void SetBeepPauseForTests(std::function<void()> pause)
{
    beepPause() = std::move(pause);
}

QString ShowExcelWorkbook(const QString& title, const QString& saveFolder)
{
    if (!gExcelWorkbook)
        throw platform::RuntimeError(platform::kObjectNotSet, QStringLiteral("no workbook to show"));
    const QString folder = exportFolder(saveFolder);
    const QString base = folder + fileNameFromTitle(title) + QLatin1Char('_')
        + platform::now().toString(QStringLiteral("yy年MM月dd日HH时mm分ss秒"));
    QString proposal = base + QStringLiteral(".xlsx");
    for (int n = 2; QFileInfo::exists(proposal); ++n)
        proposal = base + QStringLiteral("(%1).xlsx").arg(n);
    // The user says where: the school's folder (or the given one) with a new name is the first suggestion.
    const QString path = ChooseSavePath(
        QStringLiteral("保存Excel表格"), proposal, QStringLiteral("Excel表格(*.xlsx)|*.xlsx"));
    if (path.isEmpty())
        return {};

    platform::prepareForPrinting(*gExcelWorkbook, title);
    // The user chose the path, and answered 是 when asked whether to replace a file already there: the new
    // workbook replaces it in one step (the old file stays whole when the save fails).
    const platform::SaveResult saved = platform::saveXlsx(*gExcelWorkbook, path, true);
    if (!saved) {
        ShowInfo(gVersionEditionText + QStringLiteral("无法保存Excel表格！") + kExcelLineBreak
            + saved.errorText + kExcelLineBreak + writeAdvice());
        return {};
    }
    const bool opened = platform::openFileWithDesktop(path);
    QString text
        = QStringLiteral("　　Excel表格已保存为：") + kExcelLineBreak + QDir::toNativeSeparators(path);
    if (!opened)
        text += kExcelLineBreak + QStringLiteral("　　没能自动打开它，请用电子表格程序打开这个文件。");
    ShowInfo(text);
    return path;
}

bool OpenExcelWorkbook(const QString& path)
{
    QString error;
    std::shared_ptr<platform::Workbook> book = platform::readXlsx(path, &error);
    if (!book) {
        ShowInfo(QStringLiteral("　　") + error);
        return false;
    }
    gExcelApp = book;
    gExcelWorkbook = book;
    gExcelSheet = book->sheetRef(1);
    return true;
}

} // namespace Module1
