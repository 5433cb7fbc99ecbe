// The floating timetable window's worksheet export: what its grid shows, with the captions and the
// export boxes, handed to check/FloatingExport.
#include "check/FloatingExport.h"
#include "check/gui/FrmJdkb.h"

#include "core/Model.h"
#include "platform/gui/TimetableGrid.h"

#include <QCheckBox>
#include <QGroupBox>

void FrmJdkb::CmdDc_Click()
{
    check::FloatingExportSource source;
    source.mode = modeWord;
    source.grid.rows = MSFG->rows();
    source.grid.cols = MSFG->cols();
    source.grid.text.reserve(static_cast<std::size_t>(source.grid.rows * source.grid.cols));
    for (int r = 0; r < source.grid.rows; ++r)
        for (int c = 0; c < source.grid.cols; ++c)
            source.grid.text.push_back(MSFG->textMatrix(r, c));
    source.frameCaption = FraJdkb->title();
    source.listCaption = Frame1->title();
    source.withClasses = ChkFbj->isChecked();
    source.withTeachers = ChkFjs->isChecked();
    source.withRooms = ChkFJshi->isChecked();
    check::exportFloatingTable(source);
}
