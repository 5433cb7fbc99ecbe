// The class-data window: the four input modes.
#include "setup/gui/FrmBjsz.h"

#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/classdata/ClassCourseEdit.h"
#include "setup/gui/FrmBjszManyEdit.h"
#include "setup/gui/FrmBjszRange.h"
#include "setup/gui/FrmBjszWorksheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Module1;

// ---- Input modes
// -----------------------------------------------------------------------------------------------

void FrmBjsz::OptSrfs_Click(int index)
{
    edit->CmdDbbj->setVisible(false);
    edit->ChkXgqr->setVisible(false);
    if (index != 3)
        edit->keepPlaces(false);
    mInputMode = index;
    if (index == 0 || index == 1) {
        // What goes is hidden before what comes is shown: the window never needs both at once.
        worksheet->FraDr->setVisible(false);
        range->FraNjbj->setVisible(false);
        edit->FraXgxm->setVisible(false);
        edit->CmbGzj->setVisible(false);
        FraBj->setVisible(true);
        FraKc->setVisible(true);
        FraJs->setVisible(true);
        FraJshi->setVisible(gRoomCount >= 1);
        FraMzjs->setVisible(true);
        FraBjsz->setVisible(true);
        MSFGBj_Click();
        // Person by person: the teachers stand on the left.
        mMainLayout->removeItem(mTeacherColumn);
        mMainLayout->insertLayout(index == 1 ? 0 : mMainLayout->count(), mTeacherColumn, 2);
        if (index == 1) {
            OptMckc->setChecked(true);
            OptDmkc->setChecked(true);
        }
        return;
    }
    if (index == 2) {
        // What goes is hidden before what comes is shown: the window never needs both at once.
        for (QWidget* w : std::initializer_list<QWidget*> {
                 FraBj, FraKc, FraJs, FraJshi, FraMzjs, FraBjsz, edit->FraXgxm, edit->CmbGzj })
            w->setVisible(false);
        worksheet->FraDr->setVisible(true);
        range->FraNjbj->setVisible(true);
        return;
    }
    if (QFileInfo::exists(gTimetablePath)) {
        if (!AskYesNo(
                QStringLiteral("　　已经编排课表。在此状态修改班级数据，被修改课程的课会从有关班级的课表里删"
                               "除，这些班级的课表变成“未排”。可以先在"
                               "“排课调课”模块按“清除”按钮，删除全校所有课表，然后用此功能修改班级数据，再重"
                               "新编排课表。如果希望课表的改动最小，就不要选择本状态，改为选择第1种状态“逐班"
                               "输入逐班查看”，在本模块的右边表格里直接修改班级数据（输入新值后要回车）。现在"
                               "使用本功能吗？")))
            return;
    }
    edit->Tsxgjm();
}
