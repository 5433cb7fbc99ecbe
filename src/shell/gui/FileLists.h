#pragma once
// The three lists of the scheduling-file dialog: the mounted volumes (the drive list), the folder list
// entered by double click, and the list of a folder's scheduling files ("*.dat"). Each raises its event
// when code changes its value, as when the user does, guarded with the dialog's name.
#include "windows/gui/WindowKit.h"

#include <QComboBox>
#include <QListWidget>
#include <QString>
#include <functional>

namespace shell {

// A mounted volume: its mount point (ending in "/"), the name shown, and whether it is removable.
struct Volume {
    QString root;
    QString name;
    bool removable = false;
};
// The mounted volumes of this machine (QStorageInfo; removable by /sys/block/<dev>/removable).
QList<Volume> mountedVolumes();
// Tests install their own volumes; an empty function restores the machine's.
void setVolumeSourceForTests(std::function<QList<Volume>()> source);
// The volume among the given ones that holds the path (the longest mount point above it).
Volume volumeOf(const QList<Volume>& volumes, const QString& path);

// Drive1: the mounted volumes. Change runs when the chosen volume changes.
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);
    void refresh();
    const QList<Volume>& volumes() const { return mVolumes; }
    // The chosen volume's mount point ("" when none).
    QString drive() const;
    Volume chosenVolume() const;
    // Chooses the volume that holds the path.
    void setDrive(const QString& path);
    windows::ControlEvent Change { this };

private:
    QList<Volume> mVolumes;
};

// DirMl: the folders from the root down to the current one, then its sub-folders. A double click
// enters a folder. Change runs when the current folder changes.
class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);
    // The current folder, without a trailing "/" except at the root "/".
    QString path() const { return mPath; }
    // Moves to a folder (nothing when it is not a folder); raises Change when it differs.
    void setPath(const QString& path);
    // The folder an entry stands for.
    QString entryPath(int row) const;
    // The entry of a folder, or -1.
    int rowOf(const QString& path) const;
    windows::ControlEvent Change { this };

private:
    void fill();
    QString mPath;
};

// File1: the scheduling files of a folder ("*.dat", files only, sorted). Click runs when an entry is
// chosen (also from code); DblClick on a double click.
class SchedulingFileList : public QListWidget {
    Q_OBJECT
public:
    explicit SchedulingFileList(QWidget* parent = nullptr);
    void setPath(const QString& folder);
    QString path() const { return mPath; }
    int ListCount() const { return count(); }
    QString List(int i) const;
    int ListIndex() const { return currentRow(); }
    // Chooses an entry from code (raises Click); -1 clears the choice quietly.
    void setListIndex(int i);
    // The row of an entry equal to the text, or -1.
    int rowOf(const QString& fileName) const;
    windows::ControlEvent Click { this };
    windows::ControlEvent DblClick { this };

private:
    QString mPath;
};

} // namespace shell
