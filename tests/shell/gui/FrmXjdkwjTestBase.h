#pragma once
// The fixture of the scheduling-file dialog's tests: the main-window fixture (data root, side-file
// folder, school names), three fake volumes (the system volume, the data volume and a removable one),
// the demonstration school as the first-run source, and recording hooks for the windows the dialog
// hands over to.
#include "FrmPkbTestBase.h"

#include <QStringList>

class FrmXjdkwj;

namespace shelltest {

class FrmXjdkwjTestBase : public FrmPkbTestBase {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the dialog (not shown) for the mode.
    FrmXjdkwj& loadDialog(const QString& mode, bool openExisting = true);
    // A copy of the demonstration school in the temporary folder, remembered as the last file.
    QString rememberDemoCopy(const QString& folder = QStringLiteral("school"));
    // Records the hand-over windows: "FrmXm", "FrmKb", "FrmDykb" and "FrmPkb", each with ":open" when the
    // dialog was still loaded at that moment.
    void recordHandOvers(bool schedulingOpens = true);

    QString dataVolume; // the fake data volume's mount point, ending in "/"
    QString usbVolume; // the fake removable volume
    QStringList handOvers;
};

} // namespace shelltest
