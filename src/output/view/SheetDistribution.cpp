/*
 * Splits the timetables that stand one below another on the first sheet of gExcelWorkbook, giving
 * each table a worksheet or a workbook of its own. distributeTables is the entry: it checks the
 * export state and chooses one of the two paths. Both cut the sheet into row ranges by
 * sheetBlocks(), which must be filled before the call. On the workbook path the t-th block also
 * has to belong to the t-th code in the selection strings, because file names are taken from those
 * codes by position. The sheet path moves blocks out of the first sheet, while the workbook path
 * only copies them.
 */
#include "output/view/SheetDistribution.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/SaveGuard.h"
#include "output/layout/Titles.h"
#include "output/view/TimetableFormatCopy.h"
#include "platform/Dialogs.h"
#include "platform/PageFit.h"
#include "platform/SideFiles.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/WorkbookTransfer.h"
#include "platform/XlsxWriter.h"
#include "shell/DesktopPrograms.h"

#include <QDir>
#include <QFileInfo>
#include <optional>
#include <set>

using namespace Module1;
using platform::CellRange;

namespace output {

namespace {

const QString kFolderLineEnd = QStringLiteral("\r\n");

// The word goes into folder names, file names and messages. Kinds other than teacher and room fall
// to the class word; distributeTables lets no kind above Room through to here.
QString exportKindWord(const PrintWindowState& s)
{
    switch (s.kind()) {
    case TimetableKind::Teacher:
        return QStringLiteral("教师");
    case TimetableKind::Room:
        return QStringLiteral("教室");
    default:
        return QStringLiteral("班级");
    }
}

// Characters a file name cannot hold become "_"; a name that still cannot be one gives "".
QString exportFileNameOf(QString name)
{
    // Trailing blanks go first, so they do not end up in front of an appended code or extension.
    // For example, "a/b " becomes "a_b".
    name = platform::TrimRight(name);
    for (QChar& ch : name)
        if (ch == u'/' || ch == u'\\' || ch == u':' || ch == u'*' || ch == u'?' || ch == u'"' || ch == u'<'
            || ch == u'>' || ch == u'|' || ch.unicode() < 0x20)
            ch = u'_';
    // Only the first character is replaced, so the loop body runs at most once: "..x" becomes
    // "_.x".
    while (name.startsWith(u'.'))
        name[0] = u'_';
    // Callers must handle the empty result: tableFolder passes it on as no folder, and
    // tablesToWorkbooks builds a name from the kind word and the code.
    return platform::isSafeFileNameComponent(name) ? name : QString();
}

// The table t's block on the first sheet: its rows and the columns the sheet uses.
CellRange exportBlockOf(int t, int lastColumn)
{
    // A block ends one row before the next one starts; the last block ends before b.end but keeps
    // at least one row. With starts 1 and 20 and end 41, table 0 is rows 1 to 19 and table 1 is
    // rows 20 to 40. The index t is not checked, so it must be below starts.size().
    const SheetBlocks& b = sheetBlocks();
    const int first = b.starts[static_cast<std::size_t>(t)];
    const int last = static_cast<std::size_t>(t) + 1 < b.starts.size()
        ? b.starts[static_cast<std::size_t>(t) + 1] - 1
        : std::max(b.end - 1, first);
    return CellRange(first, 1, last, lastColumn);
}

void copyExportColumnWidths(const platform::Worksheet& from, platform::Worksheet& to, int lastColumn)
{
    // Only widths set explicitly are carried over; the other columns keep the target sheet's
    // default.
    for (int c = 1; c <= lastColumn; ++c)
        if (from.hasCustomColumnWidth(c))
            to.setColumnWidth(c, c, from.columnWidth(c));
}

// Table 0 stays where it is on sheet 1, so the loop starts at 1 and table t goes to sheet t + 1.
// No sheets are added here: the workbook must already hold them, and tables beyond sheetCount()
// remain on the first sheet.
void tablesToSheets(PrintViewState& v, PrintWindow& w)
{
    platform::Workbook& book = *gExcelWorkbook;
    platform::Worksheet& first = book.sheet(1);
    // Taken once before the first move, so that every block is cut to the same width even as the
    // first sheet empties.
    const int lastColumn = first.usedRange().lastColumn + 1;
    const int n = static_cast<int>(sheetBlocks().starts.size());
    for (int t = 1; t < n && t < book.sheetCount(); ++t) {
        platform::Worksheet& sheet = book.sheet(t + 1);
        platform::moveRange(first, exportBlockOf(t, lastColumn), sheet, 1, 1);
        copyExportColumnWidths(first, sheet, lastColumn);
        sheet.select(CellRange::cell(1, 1));
    }
    book.setActiveSheet(1);
    first.select(CellRange::cell(1, 1));
    (void)v;
    w.setProgress(100);
}

// Declining is not a cancel: the result is true either way, and the export goes on with the old
// files still in the folder.
bool clearExportFolder(const QString& folder)
{
    if (!AskYesNo(QStringLiteral("　　已有文件夹“") + QDir::toNativeSeparators(folder)
            + QStringLiteral("”，导出前先把它清空（不可恢复）吗？")))
        return true;
    // Only the workbooks directly in the folder go: nothing else the user keeps there.
    const QFileInfoList files = QDir(folder).entryInfoList({ QStringLiteral("*.xlsx") }, QDir::Files);
    for (const QFileInfo& f : files)
        QFile::remove(f.absoluteFilePath());
    return true;
}

// Returns false when the folder name is unusable, the folder dialog is cancelled or the creation
// question is declined; each of these sets the progress back to 0. A folder that cannot be made or
// a workbook that cannot be saved throws instead, which may leave earlier workbooks on disk.
bool tablesToWorkbooks(const PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const QString k = exportKindWord(s);
    const QString proposed = tableFolder(s);
    if (proposed.isEmpty()) {
        ShowInfo(QStringLiteral("　　导出的文件夹名“") + HWjjm(s)
            + QStringLiteral("”不能用作文件夹名，请在“内容”页改变选择。"));
        w.setProgress(0);
        return false;
    }
    // The user says where the folder of the workbooks is made: beside the scheduling file is the first
    // suggestion. A folder whose workbooks the program may not write (a folder of the school's backups or
    // of its settings) is refused and asked again.
    const QString folderName = QFileInfo(proposed).fileName();
    QString place = QFileInfo(proposed).absolutePath();
    QString folder;
    for (;;) {
        const std::optional<QString> chosen = platform::dialogs().chooseFolder(
            QStringLiteral("选择在哪个文件夹里建立“") + folderName + QStringLiteral("”文件夹"), place);
        if (!chosen || chosen->trimmed().isEmpty()) {
            w.setProgress(0);
            return false;
        }
        // Kept outside the loop's scope so that, after a refusal, the dialog opens again at the
        // folder just chosen.
        place = QDir::cleanPath(*chosen);
        folder = place + QLatin1Char('/') + folderName;
        // A workbook in that folder would be one of the program's own files there.
        if (SaveTargetRefusal(place + QStringLiteral("/各") + k + QStringLiteral("课表.xlsx")).isEmpty())
            break;
        ShowError(QStringLiteral("　　文件夹“") + QDir::toNativeSeparators(place)
            + QStringLiteral("”存放本排课文件的备份或本软件的设置，不能用来保存别的内容。请换一个文件夹！"));
    }
    const QString create = QStringLiteral("　　本功能将自动创建文件夹“") + QDir::toNativeSeparators(folder)
        + QStringLiteral("”，其中将保存每一个被选") + k
        + QStringLiteral("的工作簿文件，可以放在校园网供下载。还有一个名为“各") + k
        + QStringLiteral("课表”的工作簿，里面有被选的所有") + k + QStringLiteral("的课表。") + kFolderLineEnd
        + QStringLiteral("　　如果已有同名文件夹或文件将被自动覆盖。") + kFolderLineEnd
        + QStringLiteral("　　进行上述操作吗？");
    // Classes get the creation question in every case, teachers and rooms only when the folder
    // does not exist yet. An existing folder brings the question about emptying it.
    const bool classes = s.kind() == TimetableKind::Class;
    const bool exists = QFileInfo(folder).isDir();
    if (classes && !AskYesNo(create)) {
        w.setProgress(0);
        return false;
    }
    if (exists) {
        // Emptying has to come before the first save, since it removes every .xlsx file it finds
        // and would take the new ones too.
        clearExportFolder(folder);
    } else {
        if (!classes && !AskYesNo(create)) {
            w.setProgress(0);
            return false;
        }
        if (!QDir().mkpath(folder))
            throw platform::RuntimeError(platform::kPathAccess, folder);
    }

    // The workbook with all the tables is saved first, from gExcelWorkbook itself; the single ones
    // are then copied from its first sheet.
    const QString all = folder + QStringLiteral("/各") + k + QStringLiteral("课表.xlsx");
    platform::prepareForPrinting(*gExcelWorkbook, QStringLiteral("各") + k + QStringLiteral("课表"));
    const platform::SaveResult saved = platform::saveXlsx(*gExcelWorkbook, all, true);
    if (!saved)
        throw platform::RuntimeError(platform::kPathAccess, saved.errorText);
    // Recorded only after the save has succeeded, and for the combined workbook alone.
    recordSavedExport(s, v, all);
    const platform::Worksheet& first = gExcelWorkbook->sheet(1);
    const int lastColumn = first.usedRange().lastColumn + 1;
    const int n = static_cast<int>(sheetBlocks().starts.size());
    // Seeded with the combined workbook's name, so that a table of the same name gets its code
    // appended instead of overwriting that file.
    std::set<QString> used { QStringLiteral("各") + k + QStringLiteral("课表") };
    for (int t = 0; t < n; ++t) {
        QString name = tableFileName(s, v, t);
        // Two tables of one name keep both: the later one carries its code.
        const QString code
            = classes ? v.mSelectedClasses.mid(4 * t, 4) : v.mSelectedTeacherRoomCodes.mid(3 * t, 3);
        // If two classes share the name "A" and the later one has code 0103, its file is "A_0103";
        // without a usable name it would be "班级_0103".
        if (name.isEmpty() || used.count(name))
            name = (name.isEmpty() ? k : name) + QStringLiteral("_") + code;
        used.insert(name);
        platform::Workbook book;
        platform::Worksheet& sheet = book.sheet(1);
        platform::copyRange(first, exportBlockOf(t, lastColumn), sheet, 1, 1);
        copyExportColumnWidths(first, sheet, lastColumn);
        // The new workbook starts with a page set-up of its own, so the first sheet's is assigned
        // to make the single table print alike.
        sheet.pageSetup() = first.pageSetup();
        platform::prepareForPrinting(book, name);
        const platform::SaveResult one
            = platform::saveXlsx(book, folder + QLatin1Char('/') + name + QStringLiteral(".xlsx"), true);
        if (!one)
            throw platform::RuntimeError(platform::kPathAccess, one.errorText);
        // The division is in integers and reaches 100 at the last table: with 4 classes the steps
        // are 88, 92, 96 and 100.
        w.setProgress(classes ? 85 + 15 * (t + 1) / n : 90 + 10 * (t + 1) / n);
    }
    if (classes)
        ShowInfo(QStringLiteral("　　已自动创建了文件夹“") + QDir::toNativeSeparators(folder)
            + QStringLiteral(
                "”（可能要稍候片刻才看见），其中保存了每一个被选班级的工作簿文件，可以放在校园网供下载。"
                "还有一个名为“各班级课表”的工作簿，里面有被选的所有班级的课表。"));
    else
        ShowInfo(QStringLiteral("　　已自动创建文件夹“") + QDir::toNativeSeparators(folder)
            + QStringLiteral("”（可能要稍候片刻才看见），其中将保存每一个被选") + k
            + QStringLiteral("的工作簿文件，可以放在校园网供下载。还有一个名为“各") + k
            + QStringLiteral("课表”的工作簿，里面有被选的所有") + k + QStringLiteral("的课表。"));
    // The folder opens in the file manager, started with the folder as its one argument.
    if (const std::optional<shell::DesktopProgram> fm = shell::fileManagerProgram(folder))
        shell::startDesktopProgram(*fm);
    // The export is over: everything is saved; nothing is left to save again.
    EndFailedExcelExport();
    return true;
}

} // namespace

// One instance lives for the whole run and is handed out by reference, so whoever fills it changes
// what the next distribution cuts. The code here only reads it.
SheetBlocks& sheetBlocks()
{
    static SheetBlocks blocks;
    return blocks;
}

QString tableFolder(const PrintWindowState& s)
{
    const QFileInfo base(gFileBasePath);
    const QString name = exportFileNameOf(base.fileName() + QStringLiteral("_") + exportKindWord(s)
        + QStringLiteral("课表（") + HWjjm(s) + QStringLiteral("）"));
    // The second test catches a base path without a file name, which would otherwise give a folder
    // name starting with "_".
    if (name.isEmpty() || base.fileName().isEmpty())
        return {};
    // A direct child of the scheduling file's folder.
    return base.absolutePath() + QLatin1Char('/') + name;
}

// Codes are fixed-width slices: three digits for a teacher or room, four for a class, two of grade
// index and two of class index. From "01020103", t = 1 gives g = 1 and c = 3. A room or class
// outside its name table yields an empty name, which the caller replaces.
QString tableFileName(const PrintWindowState& s, const PrintViewState& v, int t)
{
    switch (s.kind()) {
    case TimetableKind::Teacher: {
        const int code = v.mSelectedTeacherRoomCodes.mid(3 * t, 3).toInt();
        return exportFileNameOf(NumberZeroPadded(3, code) + gTeacherNames(0, code));
    }
    case TimetableKind::Room: {
        const int code = v.mSelectedTeacherRoomCodes.mid(3 * t, 3).toInt();
        return exportFileNameOf(code >= 0 && code <= gRoomNames.ubound(1) ? gRoomNames(code) : QString());
    }
    default: {
        const int g = v.mSelectedClasses.mid(4 * t, 2).toInt();
        const int c = v.mSelectedClasses.mid(4 * t + 2, 2).toInt();
        return exportFileNameOf(gClassNames.inBounds({ g, c }) ? gClassNames(g, c) : QString());
    }
    }
}

bool distributeTables(const PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    // True here means there is nothing to split, so the caller can carry on as after a finished
    // distribution; false comes only from the workbook path when it stops early. The workbook
    // pointer is tested here because both paths dereference it unchecked.
    if (gOutputToExcel != 1 || s.item() != PrintItem::Timetables || s.kind() > TimetableKind::Room
        || (s.CmbKbfbfs != 1 && s.CmbKbfbfs != 2) || !gExcelWorkbook || sheetBlocks().starts.empty())
        return true;
    // Value 1 gives a sheet for each table; the guard above leaves 2, a workbook for each, as the
    // only other value.
    if (s.CmbKbfbfs == 1) {
        tablesToSheets(v, w);
        return true;
    }
    return tablesToWorkbooks(s, v, w);
}

} // namespace output
