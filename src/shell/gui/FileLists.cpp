/*
 * Three list widgets for choosing a scheduling file: volumes, the folder tree around the current
 * folder, and the .dat files of a folder. They do not know each other; each reports a choice
 * through its callback (Change, Click or DblClick) if one is set, and the owner passes the new
 * path on. Refilling a list blocks the widget's own signals, so it does not look like a choice by
 * the user. Volume roots are kept with a trailing slash and folder paths without one, which the
 * comparisons rely on.
 */
#include "shell/gui/FileLists.h"

#include "platform/gui/Controls.h"

#include "windows/gui/WindowKit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>

namespace shell {

namespace {

// One function-local object shared by the setter and mountedVolumes; while it is empty, the real
// volumes are listed.
std::function<QList<Volume>()>& volumeSource()
{
    static std::function<QList<Volume>()> source;
    return source;
}

QString slashed(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString unslashed(const QString& folder)
{
    QString f = QDir::cleanPath(folder);
    return f.isEmpty() ? QStringLiteral("/") : f;
}

// The block device behind a partition ("/dev/sdb1" -> "sdb", "/dev/nvme0n1p2" -> "nvme0n1").
QString blockDeviceOf(const QByteArray& device)
{
    QString name = QFileInfo(QString::fromLocal8Bit(device)).fileName();
    const QString sys = QStringLiteral("/sys/class/block/") + name;
    // A partition's sysfs entry holds a "partition" file; its parent folder is the whole disk.
    if (QFile::exists(sys + QStringLiteral("/partition")))
        name = QFileInfo(QFileInfo(sys).canonicalFilePath()).dir().dirName();
    return name;
}

// A flag file that cannot be opened, as for a volume without a block device, counts as not
// removable.
bool isRemovable(const QStorageInfo& volume)
{
    QFile f(QStringLiteral("/sys/block/") + blockDeviceOf(volume.device()) + QStringLiteral("/removable"));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return f.readAll().trimmed() == "1";
}

} // namespace

QList<Volume> mountedVolumes()
{
    if (volumeSource())
        return volumeSource()();
    QList<Volume> volumes;
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
        if (!s.isValid() || !s.isReady())
            continue;
        const QString root = slashed(s.rootPath());
        // Pseudo file systems of the system (/proc, /sys, /run ...) hold no user files.
        if (root != QLatin1String("/")
            && (root.startsWith(QLatin1String("/proc")) || root.startsWith(QLatin1String("/sys"))
                || root.startsWith(QLatin1String("/run")) || root.startsWith(QLatin1String("/dev"))
                || root.startsWith(QLatin1String("/snap"))))
            continue;
        Volume v;
        v.root = root;
        v.name = s.displayName();
        v.removable = isRemovable(s);
        volumes << v;
    }
    // Guarantees that the list has at least the root folder to offer.
    if (volumes.isEmpty())
        volumes << Volume { QStringLiteral("/"), QStringLiteral("/"), false };
    return volumes;
}

void setVolumeSourceForTests(std::function<QList<Volume>()> source)
{
    volumeSource() = std::move(source);
}

// The longest matching root wins: with "/" and "/media/usb/", the path "/media/usb/a" belongs to
// the second. The trailing slashes keep "/media/usb2" from matching it. Without a match the result
// has an empty root.
Volume volumeOf(const QList<Volume>& volumes, const QString& path)
{
    const QString p = slashed(QDir::cleanPath(path));
    Volume best;
    for (const Volume& v : volumes)
        if (p.startsWith(v.root) && v.root.size() > best.root.size())
            best = v;
    return best;
}

// ---- Drive1 -----------------------------------------------------------------------------------------

DriveList::DriveList(QWidget* parent)
    : QComboBox(parent)
{
    const windows::Guard guard = windows::Guard::forControl(this);
    refresh();
    guard.connect(this, &QComboBox::currentIndexChanged, [this] {
        if (Change)
            Change();
    });
}

void DriveList::refresh()
{
    const QSignalBlocker quiet(this);
    clear();
    // Rows are added in the order of mVolumes, and chosenVolume uses the row as an index into it,
    // so the two must be refilled together.
    mVolumes = mountedVolumes();
    for (const Volume& v : mVolumes) {
        const QString shown = v.name.isEmpty() || v.name == v.root
            ? v.root
            : v.root + QStringLiteral("  [") + v.name + QStringLiteral("]");
        addItem(style()->standardIcon(v.removable ? QStyle::SP_DriveFDIcon : QStyle::SP_DriveHDIcon), shown);
    }
}

QString DriveList::drive() const
{
    return chosenVolume().root;
}

Volume DriveList::chosenVolume() const
{
    const int i = currentIndex();
    return i >= 0 && i < mVolumes.size() ? mVolumes[i] : Volume {};
}

void DriveList::setDrive(const QString& path)
{
    const Volume v = volumeOf(mVolumes, path);
    for (int i = 0; i < mVolumes.size(); ++i)
        if (mVolumes[i].root == v.root) {
            // The signal comes only when the index really changes, so setting the volume already
            // shown does not call Change.
            setCurrentIndex(i);
            return;
        }
}

// ---- DirMl ------------------------------------------------------------------------------------------

FolderList::FolderList(QWidget* parent)
    : QListWidget(parent)
{
    const windows::Guard guard = windows::Guard::forControl(this);
    // The path is taken out of the item before setPath runs, because refilling the list deletes
    // the item that was clicked.
    guard.connect(this, &QListWidget::itemDoubleClicked,
        [this](QListWidgetItem* item) { setPath(item->data(Qt::UserRole).toString()); });
}

void FolderList::setPath(const QString& path)
{
    const QString p = unslashed(QFileInfo(path).absoluteFilePath());
    // A path that is not a folder is ignored, and the old folder and list stay.
    if (!QFileInfo(p).isDir())
        return;
    const bool changed = p != mPath;
    mPath = p;
    // The list is refilled even for the same folder, which picks up new subfolders. It comes
    // before Change so that the handler finds the list already up to date.
    fill();
    if (changed && Change)
        Change();
}

void FolderList::fill()
{
    const QSignalBlocker quiet(this);
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirIcon);
    // The chain from the root down to the current folder, each one step further in.
    QStringList chain;
    // Climbs to the parent until the root is reached; the size limit ends the loop for a path that
    // never gets there. "/home/data" gives "/", "/home" and "/home/data", indented by 0, 2 and 4
    // spaces, and its subfolders by 6.
    for (QString p = mPath;; p = unslashed(QFileInfo(p).path())) {
        chain.prepend(p);
        if (p == QLatin1String("/") || chain.size() > 256)
            break;
    }
    int depth = 0;
    for (const QString& p : chain) {
        const QString name = p == QLatin1String("/") ? QStringLiteral("/") : QFileInfo(p).fileName();
        auto* item = new QListWidgetItem(open, QString(depth * 2, QLatin1Char(' ')) + name, this);
        item->setData(Qt::UserRole, p);
        ++depth;
    }
    // Must stay before the subfolders are added: at this point the last row is the current folder.
    setCurrentRow(count() - 1);
    const QStringList subfolders
        = QDir(mPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::LocaleAware);
    for (const QString& s : subfolders) {
        auto* item = new QListWidgetItem(closed, QString(depth * 2, QLatin1Char(' ')) + s, this);
        // The full path is kept beside the text, since the indented name alone could not be turned
        // back into a path.
        item->setData(Qt::UserRole, slashed(mPath) + s);
    }
}

QString FolderList::entryPath(int row) const
{
    const QListWidgetItem* it = item(row);
    return it ? it->data(Qt::UserRole).toString() : QString();
}

int FolderList::rowOf(const QString& path) const
{
    // Drops a trailing slash first, because the entries are stored without one.
    const QString p = unslashed(path);
    for (int i = 0; i < count(); ++i)
        if (entryPath(i) == p)
            return i;
    return -1;
}

// ---- File1 ------------------------------------------------------------------------------------------

SchedulingFileList::SchedulingFileList(QWidget* parent)
    : QListWidget(parent)
{
    const windows::Guard guard = windows::Guard::forControl(this);
    guard.onClick(this, [this] {
        if (currentRow() >= 0 && Click)
            Click();
    });
    guard.connect(this, &QListWidget::itemDoubleClicked, [this] {
        if (DblClick)
            DblClick();
    });
}

void SchedulingFileList::setPath(const QString& folder)
{
    const QSignalBlocker quiet(this);
    mPath = folder;
    clear();
    // The name filter ignores case, so the loop below tests the ending again and leaves out a name
    // such as "A.DAT".
    const QStringList files = QDir(folder).entryList(
        { QStringLiteral("*.dat") }, QDir::Files | QDir::Hidden, QDir::Name | QDir::LocaleAware);
    for (const QString& f : files)
        if (f.endsWith(QLatin1String(".dat")))
            addItem(f);
    setCurrentRow(-1);
}

QString SchedulingFileList::List(int i) const
{
    const QListWidgetItem* it = item(i);
    return it ? it->text() : QString();
}

void SchedulingFileList::setListIndex(int i)
{
    if (i < 0) {
        const QSignalBlocker quiet(this);
        setCurrentRow(-1);
        return;
    }
    // Setting the row that is already current raises no change signal, so Click is called directly
    // for it.
    if (i == currentRow()) {
        if (Click)
            Click();
        return;
    }
    setCurrentRow(i);
}

int SchedulingFileList::rowOf(const QString& fileName) const
{
    // The comparison is case-sensitive, and -1 means that the name is not listed, a value
    // setListIndex takes as no selection.
    for (int i = 0; i < count(); ++i)
        if (List(i) == fileName)
            return i;
    return -1;
}

} // namespace shell
