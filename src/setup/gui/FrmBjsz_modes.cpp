// The class-data window: the four input modes, the class range, and one course edited in many classes.
#include "setup/gui/FrmBjsz.h"

#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/classdata/ClassCourseEdit.h"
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
    CmdDbbj->setVisible(false);
    ChkXgqr->setVisible(false);
    mInputMode = index;
    if (index == 0 || index == 1) {
        worksheet->FraDr->setVisible(false);
        range->FraNjbj->setVisible(false);
        FraBj->setVisible(true);
        FraKc->setVisible(true);
        FraJs->setVisible(true);
        FraJshi->setVisible(gRoomCount >= 1);
        FraMzjs->setVisible(true);
        FraBjsz->setVisible(true);
        FraXgxm->setVisible(false);
        CmbGzj->setVisible(false);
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
        worksheet->FraDr->setVisible(true);
        for (QWidget* w : std::initializer_list<QWidget*> {
                 FraBj, FraKc, FraJs, FraJshi, FraMzjs, FraBjsz, FraXgxm, CmbGzj })
            w->setVisible(false);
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
    Tsxgjm();
}

// ---- The many-class edit
// -----------------------------------------------------------------------------------------

void FrmBjsz::Tsxgjm()
{
    worksheet->FraDr->setVisible(false);
    FraBj->setVisible(false);
    range->FraNjbj->setVisible(true);
    FraKc->setVisible(true);
    FraMzjs->setVisible(true);
    FraBjsz->setVisible(false);
    FraXgxm->setVisible(true);
    CmbGzj->setVisible(true);
    FraJs->setVisible(false);
    FraMzjs->setVisible(false);
    FraJshi->setVisible(false);
    ChkXgjshi->setVisible(gRoomCount >= 1);
    mMainLayout->removeItem(mTeacherColumn);
    mMainLayout->insertLayout(mMainLayout->count(), mTeacherColumn, 2);
    for (QCheckBox* box : { ChkXgjs, ChkXgjshi, ChkXgjshu })
        box->setChecked(false);
    // The boxes that were not ticked ran no handler: their frames go all the same.
    ChkXgjs_Click();
    ChkXgjshi_Click();
    ChkXgjshu_Click();
}

namespace {

void showApplyButton(FrmBjsz& w)
{
    const bool any
        = w.ChkXgjs->isChecked() || (w.ChkXgjshi->isChecked() && gRoomCount >= 1) || w.ChkXgjshu->isChecked();
    w.CmdDbbj->setVisible(any);
    w.ChkXgqr->setVisible(any);
}

} // namespace

void FrmBjsz::ChkXgjs_Click()
{
    FraJs->setVisible(ChkXgjs->isChecked());
    showApplyButton(*this);
}

void FrmBjsz::ChkXgjshi_Click()
{
    FraJshi->setVisible(ChkXgjshi->isChecked() && gRoomCount >= 1);
    showApplyButton(*this);
}

void FrmBjsz::ChkXgjshu_Click()
{
    const bool on = ChkXgjshu->isChecked();
    const bool apart = on && gMakeUpSeparate == 1;
    OptXgjs[0]->setVisible(apart);
    OptXgjs[1]->setVisible(apart);
    if (apart)
        OptXgjs[0]->setChecked(true);
    FraMzjs->setVisible(on);
    showApplyButton(*this);
}

void FrmBjsz::CmdDbbj_Click()
{
    const QString rangeText = range->rangeWords();
    setup::CourseEditRequest request;
    request.course = chosenCourse();
    request.editTeacher = ChkXgjs->isChecked();
    request.teacher = chosenTeacher();
    request.editRoom = ChkXgjshi->isChecked() && gRoomCount >= 1;
    request.room = chosenRoom();
    request.editPeriods = ChkXgjshu->isChecked();
    request.makeUpPeriods = gMakeUpSeparate == 1 && OptXgjs[1]->isChecked();
    const QString operation = CmbGzj->currentText();
    request.operation = operation == QStringLiteral("改为") ? setup::CourseEditRequest::Operation::SetTo
        : operation == QStringLiteral("增加")               ? setup::CourseEditRequest::Operation::Raise
                                                            : setup::CourseEditRequest::Operation::Lower;
    request.value = setup::CellWhole(CmbMzjs->currentText());
    MSFGJs->setCol(1);
    if (gRoomCount >= 1)
        MSFGJshi->setCol(1);

    // Nothing can be kept without the saving permission: the edit is refused before anything changes.
    if (gUsagePasswordState != 2) {
        ShowInfo(QStringLiteral("　　因用户自定的使用密码输入错误，没有保存文件的权限，不能保存班级数据文件！"
                                "没有修改任何数据。"));
        return;
    }
    const QString courseName
        = LstKc->currentItem() ? platform::TrimRight(LstKc->currentItem()->text().mid(3)) : QString();
    QString question = QStringLiteral("是否把本窗体设置的") + rangeText + courseName;
    if (request.editPeriods) {
        question += QStringLiteral("的")
            + (gMakeUpSeparate == 1
                    ? (request.makeUpPeriods ? QStringLiteral("补课") : QStringLiteral("全周"))
                    : QStringLiteral("每周"))
            + QStringLiteral("节数") + operation + CmbMzjs->currentText();
        if (request.editTeacher || request.editRoom)
            question += QStringLiteral("，");
    }
    if (request.editTeacher)
        question += QStringLiteral("任课教师改为") + MSFGJs->textMatrix(MSFGJs->row(), 0)
            + MSFGJs->textMatrix(MSFGJs->row(), 1);
    if (request.editRoom)
        question += QStringLiteral("，教室改为") + MSFGJshi->textMatrix(MSFGJshi->row(), 0)
            + MSFGJshi->textMatrix(MSFGJshi->row(), 1);
    question += QStringLiteral("？");
    if (ChkXgqr->isChecked()) {
        if (!AskYesNo(question))
            return;
    }

    const QString codes = range->HBxbjjh();
    for (int i = 0; i + 4 <= codes.size(); i += 4)
        request.classes.push_back(
            { platform::ValInt(codes.mid(i, 2)), platform::ValInt(codes.mid(i + 2, 2)) });
    const setup::CourseEditOutcome outcome = setup::ApplyCourseEdit(request, mWeekPeriods, hooksWithTip());
    if (outcome.refused)
        return;
    QString text;
    if (outcome.classesChanged == 0 && outcome.classesKept.isEmpty() && !outcome.stopped) {
        text = QStringLiteral("　　所选班级的数据和要修改的内容相同，没有修改任何数据。");
    } else if (outcome.classesChanged > 0) {
        mDataChanged = 1;
        const bool saved = saveClassData(false);
        Xsdkdrsj();
        text = saved ? QStringLiteral("　　已经完成修改！")
                     : QStringLiteral("　　数据已经修改，但是班级数据文件没有保存！");
    }
    if (!outcome.classesKept.isEmpty())
        text += QStringLiteral("　　下列班级修改后的数据有误（合教教师和任课教师相同、补课节数大于总节数或节"
                               "数超过需要），没有修改：")
            + outcome.classesKept.join(QStringLiteral("、")) + QStringLiteral("。");
    if (outcome.stopped)
        text += QStringLiteral("　　排课调课模块的课表没有保存，其余班级没有修改。");
    ShowInfo(text);
    Tsxgjm();
}
