// The invigilation window's exports: the staff table, the invigilation table, the notices and the count
// table, each to a worksheet saved beside the scheduling file and opened, the progress bar following.
#include "exams/gui/FrmJkb.h"

#include "exams/InvigilationExports.h"

#include <QComboBox>
#include <QProgressBar>

void FrmJkb::exportSheet(int kind)
{
    st.examName = CmbKsmc->currentText();
    st.postscript = CmbFy->currentText();
    exams::exportSheet(static_cast<exams::ExportKind>(kind), st, [this](int value) { ProgressBar1->setValue(value); });
}

void FrmJkb::Dcryb() { exportSheet(static_cast<int>(exams::ExportKind::Staff)); }

void FrmJkb::Dcjkb() { exportSheet(static_cast<int>(exams::ExportKind::Invigilation)); }

void FrmJkb::Dcjktz() { exportSheet(static_cast<int>(exams::ExportKind::Notices)); }

void FrmJkb::MnuDcjkcsb_Click() { exportSheet(static_cast<int>(exams::ExportKind::Counts)); }
