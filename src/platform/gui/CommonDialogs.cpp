#include "platform/gui/CommonDialogs.h"

#include "platform/SaveNames.h"
#include "platform/gui/Colors.h"
#include "platform/gui/Fonts.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTreeView>
#include <algorithm>

namespace platform {
namespace {

// The file list's size, type and date columns in Chinese: Qt writes sizes in "bytes" and "KiB", names a
// folder "Folder" and writes dates in the system's language, which its translation does not change.
class ChineseFileColumns final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() < 1 || index.column() > 3)
            return QIdentityProxyModel::data(index, role);
        const QFileInfo info = files->fileInfo(mapToSource(index));
        if (index.column() == 1)
            return info.isDir() ? QString() : fileSizeText(info.size());
        if (index.column() == 3)
            return QLocale(QLocale::Chinese, QLocale::China)
                .toString(info.lastModified(), QStringLiteral("yyyy/M/d H:mm"));
        if (info.isDir())
            return info.isRoot() ? QStringLiteral("驱动器") : QStringLiteral("文件夹");
        return info.suffix().isEmpty() ? QStringLiteral("文件")
                                       : info.suffix().toUpper() + QStringLiteral(" 文件");
    }
};

} // namespace

QString fileSizeText(qint64 bytes)
{
    if (bytes < 1024)
        return QString::number(std::max<qint64>(bytes, 0)) + QStringLiteral(" 字节");
    static const char* const units[] = { "KB", "MB", "GB", "TB", "PB", "EB" };
    double value = double(bytes);
    int unit = -1;
    while (value >= 1024 && unit < 5) {
        value /= 1024;
        ++unit;
    }
    return QString::number(value, 'f', 2) + QLatin1Char(' ') + QLatin1String(units[unit]);
}

namespace {

// The width that shows the places list and every column of the file list beside a name column of 40
// characters, within the dialog's own margins.
int fileDialogWidth(const QFileDialog& dialog)
{
    const QFontMetrics metrics = dialog.fontMetrics();
    const int columns = metrics.horizontalAdvance(QStringLiteral("2026/12/31 23:59"))
        + metrics.horizontalAdvance(QStringLiteral("1023.99 KB"))
        + metrics.horizontalAdvance(QStringLiteral("XLSX 文件")) + 3 * 24;
    const QWidget* places = dialog.findChild<QWidget*>(QStringLiteral("sidebar"));
    const int placesWidth = places ? places->sizeHint().width() : 0;
    return placesWidth + columns + 40 * metrics.averageCharWidth() + 60;
}

} // namespace

void chineseFileDialog(QFileDialog& dialog, int acceptMode)
{
    const bool save = acceptMode == QFileDialog::AcceptSave;
    // The program's own dialog, whatever the desktop offers: its labels, columns and size are set here.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("查找范围："));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("文件名："));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("文件类型："));
    dialog.setLabelText(QFileDialog::Accept, save ? QStringLiteral("保存(&S)") : QStringLiteral("打开(&O)"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("取消"));
    if (!dialog.proxyModel())
        dialog.setProxyModel(new ChineseFileColumns(&dialog));
    // The columns sized to the list: size, type and date as wide as their texts, the name taking what is
    // left. No column is cut and the list never scrolls sideways.
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column <= 3; ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        details->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        details->setTextElideMode(Qt::ElideMiddle);
    }
    // The whole dialog on the screen, its buttons in view, on a small screen too.
    if (const QScreen* screen = dialog.screen()) {
        const QSize room = screen->availableGeometry().size() * 9 / 10;
        const QSize wanted(fileDialogWidth(dialog), dialog.sizeHint().height());
        dialog.resize(wanted.boundedTo(room).expandedTo(dialog.minimumSizeHint().boundedTo(room)));
    }
}

PrintFileCheck& printFileCheck()
{
    static PrintFileCheck check;
    return check;
}

namespace {

// The printer dialog that checks a file to print into before it closes: the program's refusal comes before
// Qt's own question about replacing an existing file, and the user names another file in the same dialog.
class CheckedPrintDialog final : public QPrintDialog {
public:
    using QPrintDialog::QPrintDialog;
    void accept() override
    {
        const QLineEdit* file = findChild<QLineEdit*>(QStringLiteral("filename"));
        if (printFileCheck() && file && file->isEnabled() && !file->text().trimmed().isEmpty()) {
            if (const QString refusal = printFileCheck()(file->text().trimmed()); !refusal.isEmpty()) {
                dialogs().message(Dialogs::Icon::Warning, QStringLiteral("错误"), refusal);
                return;
            }
        }
        QPrintDialog::accept();
    }
};

class QtCommonDialogs final : public CommonDialogs {
public:
    QString openFile(
        const QString& title, const QString& folder, const QString& filter, int filterIndex) override
    {
        const QStringList filters = qtFileFilter(filter).split(QStringLiteral(";;"));
        QFileDialog dialog(QApplication::activeWindow(), title, folder, filters.join(";;"));
        chineseFileDialog(dialog, QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (const QString selected = filters.value(filterIndex - 1); !selected.isEmpty())
            dialog.selectNameFilter(selected);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }
    bool choosePrinter(QPrinter& printer) override
    {
        CheckedPrintDialog dialog(&printer, QApplication::activeWindow());
        dialog.setWindowTitle(QStringLiteral("打印"));
        return dialog.exec() == QDialog::Accepted;
    }
    std::optional<FontChoice> chooseFont(const FontChoice& current) override
    {
        bool ok = false;
        QFont start = fontByName(current.name, current.pointSize, current.bold);
        start.setItalic(current.italic);
        // The dialog lists the installed faces: it opens on the face the current name ("宋体") prints in,
        // and that face chosen again keeps the name.
        const QString shown = QFontInfo(start).family();
        start.setFamily(shown);
        const QFont f
            = QFontDialog::getFont(&ok, start, QApplication::activeWindow(), QStringLiteral("字体"));
        if (!ok)
            return std::nullopt;
        const QString family = f.family() == shown && !current.name.isEmpty() ? current.name : f.family();
        return FontChoice { family, f.pointSizeF(), f.bold(), f.italic() };
    }
    std::optional<int> chooseColor(int current) override
    {
        const QColor c = QColorDialog::getColor(
            colorFromBgr(current), QApplication::activeWindow(), QStringLiteral("颜色"));
        if (!c.isValid())
            return std::nullopt;
        return bgrFromColor(c);
    }
};

} // namespace

std::optional<SaveFileChoice> showSaveFileDialog(
    const QString& title, const QString& proposedPath, const QString& filter)
{
    const QStringList filters = qtFileFilter(filter).split(QStringLiteral(";;"));
    QFileDialog dialog(QApplication::activeWindow(), title, proposedPath, filters.join(QStringLiteral(";;")));
    chineseFileDialog(dialog, QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The program's save helper asks about an existing file once the extension is added.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (const QString proposed = filters.value(filterIndexOf(filter, proposedPath) - 1); !proposed.isEmpty())
        dialog.selectNameFilter(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
    return SaveFileChoice { dialog.selectedFiles().first(), chosen < 0 ? 1 : int(chosen) + 1 };
}

std::optional<QString> showFolderDialog(const QString& title, const QString& proposedFolder)
{
    QString start = proposedFolder;
    while (!start.isEmpty() && !QFileInfo(start).isDir() && QFileInfo(start).absolutePath() != start)
        start = QFileInfo(start).absolutePath();
    QFileDialog dialog(QApplication::activeWindow(), title, start);
    chineseFileDialog(dialog, QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

namespace {

std::unique_ptr<CommonDialogs>& installed()
{
    static std::unique_ptr<CommonDialogs> d = std::make_unique<QtCommonDialogs>();
    return d;
}

} // namespace

CommonDialogs& commonDialogs()
{
    return *installed();
}

std::unique_ptr<CommonDialogs> installCommonDialogs(std::unique_ptr<CommonDialogs> d)
{
    std::unique_ptr<CommonDialogs> old = std::move(installed());
    installed() = d ? std::move(d) : std::make_unique<QtCommonDialogs>();
    return old;
}

QString qtFileFilter(const QString& pipeFilter)
{
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i];
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // The description carries its patterns in brackets for the user; Qt reads the last bracket.
        const qsizetype open = desc.indexOf(QLatin1Char('('));
        if (open >= 0)
            desc.truncate(open);
        out << desc + QLatin1Char('(') + patterns + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

} // namespace platform
