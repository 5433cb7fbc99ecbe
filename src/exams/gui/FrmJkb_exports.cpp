// The invigilation window's exports: the staff table, the invigilation table, the notices and the count
// table, each to a worksheet saved beside the scheduling file and opened, the progress bar following.
#include "exams/gui/FrmJkb.h"

#include "exams/InvigilationExports.h"
#include "exams/gui/FrmJkbSettings.h"

#include <QComboBox>
#include <QProgressBar>

void FrmJkb::exportSheet(int kind)
{
    st.examName = mSettings->examName();
    st.postscript = mSettings->postscript();
    exams::exportSheet(
        static_cast<exams::ExportKind>(kind), st, [this](int value) { ProgressBar1->setValue(value); });
}

void FrmJkb::Dcryb()
{
    exportSheet(static_cast<int>(exams::ExportKind::Staff));
}

void FrmJkb::Dcjkb()
{
    exportSheet(static_cast<int>(exams::ExportKind::Invigilation));
}

void FrmJkb::Dcjktz()
{
    exportSheet(static_cast<int>(exams::ExportKind::Notices));
}

void FrmJkb::MnuDcjkcsb_Click()
{
    exportSheet(static_cast<int>(exams::ExportKind::Counts));
}
