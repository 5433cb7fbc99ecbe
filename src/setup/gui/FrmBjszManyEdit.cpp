// The class-data window's many-class edit (input mode 3): one course's teacher, room or weekly periods
// changed in every class of the chosen range at once.
#include "setup/gui/FrmBjszManyEdit.h"

#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/classdata/ClassCourseEdit.h"
#include "setup/gui/FrmBjsz.h"
#include "setup/gui/FrmBjszRange.h"
#include "setup/gui/FrmBjszWorksheet.h"
#include "windows/gui/WindowKit.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Module1;

namespace setup {

// The window becomes the QObject parent, so Qt deletes this part together with it. The widget
// pointers stay null until buildOperationBox() and buildItems() have run; both must come before
// Tsxgjm(), which uses the pointers untested.
ManyClassEditPart::ManyClassEditPart(FrmBjsz& window)
    : QObject(&window)
    , mWindow(window)
{
}

QComboBox* ManyClassEditPart::buildOperationBox(QWidget* parent)
{
    CmbGzj = new QComboBox(parent);
    // These texts double as values: CmdDbbj_Click() compares the current text with "改为" and "增加"
    // and takes anything else as lowering. A text changed here alone would turn that operation
    // into a reduction.
    CmbGzj->addItems({ QStringLiteral("改为"), QStringLiteral("增加"), QStringLiteral("减少") });
    return CmbGzj;
}

void ManyClassEditPart::buildItems(QBoxLayout* column)
{
    // The edit items of the many-class edit.
    FraXgxm = new QGroupBox(QStringLiteral("编辑的项目"), &mWindow);
    auto* items = new QVBoxLayout(FraXgxm);
    ChkXgjs = new QCheckBox(QStringLiteral("任课教师"), FraXgxm);
    ChkXgjshi = new QCheckBox(QStringLiteral("专用教室"), FraXgxm);
    ChkXgjshu = new QCheckBox(QStringLiteral("每周节数"), FraXgxm);
    // Both radio buttons have FraXgxm as parent, so Qt keeps them exclusive. Index 1 is the
    // make-up choice that currentChoice() and CmdDbbj_Click() read.
    OptXgjs[0] = new QRadioButton(QStringLiteral("全周总节数"), FraXgxm);
    OptXgjs[1] = new QRadioButton(QStringLiteral("其中补课节数"), FraXgxm);
    for (QWidget* wgt :
        std::initializer_list<QWidget*> { ChkXgjs, ChkXgjshi, ChkXgjshu, OptXgjs[0], OptXgjs[1] })
        items->addWidget(wgt);
    column->addWidget(FraXgxm);
    // The question box and the button belong to the window, not to FraXgxm, so hiding the group
    // does not hide them; showApplyButton() does that.
    ChkXgqr = new QCheckBox(QStringLiteral("按“编辑确定”按钮后询问是否确认修改内容"), &mWindow);
    column->addWidget(ChkXgqr);
    CmdDbbj = new QPushButton(QStringLiteral("编辑确定"), &mWindow);
    column->addWidget(CmdDbbj);

    const windows::Guard guard = windows::Guard::forControl(this);
    guard.onClick(ChkXgjs, &ManyClassEditPart::ChkXgjs_Click);
    guard.onClick(ChkXgjshi, &ManyClassEditPart::ChkXgjshi_Click);
    guard.onClick(ChkXgjshu, &ManyClassEditPart::ChkXgjshu_Click);
    guard.connect(CmdDbbj, &QPushButton::clicked, &ManyClassEditPart::CmdDbbj_Click);
}

// Switches the window to this layout with no item ticked. CmdDbbj_Click() calls it again after an
// edit, so each step has to bear being repeated.
void ManyClassEditPart::Tsxgjm()
{
    // The teacher and the room clicked show as the rows chosen for the edit.
    if (!mGridsMarked) {
        // The flag lets the two connections be made once only. Without it each finished edit would
        // connect the grids again, and one click would run the handler several times.
        mGridsMarked = true;
        const windows::Guard guard = windows::Guard::forControl(this);
        // The connection outlives this layout, so the handler checks that the item group is on
        // screen and otherwise leaves the grid's selection alone.
        guard.connect(mWindow.MSFGJs, &platform::TimetableGrid::clicked, [this] {
            if (FraXgxm->isVisible())
                markChosenRow(mWindow.MSFGJs);
        });
        guard.connect(mWindow.MSFGJshi, &platform::TimetableGrid::clicked, [this] {
            if (FraXgxm->isVisible())
                markChosenRow(mWindow.MSFGJshi);
        });
    }
    // What goes is hidden before what comes is shown: the window never needs both at once.
    mWindow.worksheet->FraDr->setVisible(false);
    mWindow.FraBj->setVisible(false);
    mWindow.FraBjsz->setVisible(false);
    mWindow.FraJs->setVisible(false);
    mWindow.FraMzjs->setVisible(false);
    mWindow.FraJshi->setVisible(false);
    mWindow.range->FraNjbj->setVisible(true);
    mWindow.FraKc->setVisible(true);
    FraXgxm->setVisible(true);
    CmbGzj->setVisible(true);
    ChkXgjshi->setVisible(gRoomCount >= 1);
    // removeItem() only takes the column out of the layout and does not delete it. count() is read
    // after that, so the column goes back in as the last one, with stretch 2.
    mWindow.mMainLayout->removeItem(mWindow.mTeacherColumn);
    mWindow.mMainLayout->insertLayout(mWindow.mMainLayout->count(), mWindow.mTeacherColumn, 2);
    // Places are reserved before the handlers below hide the frames, so that the first hiding
    // already leaves the gaps open.
    keepPlaces(true);
    for (QCheckBox* box : { ChkXgjs, ChkXgjshi, ChkXgjshu })
        box->setChecked(false);
    // The boxes that were not ticked ran no handler: their frames go all the same.
    ChkXgjs_Click();
    ChkXgjshi_Click();
    ChkXgjshu_Click();
}

// With true a hidden widget still takes up its space in the layout; with false the space is
// released again.
void ManyClassEditPart::keepPlaces(bool keep)
{
    const auto retain = [](QWidget* w, bool on) {
        // sizePolicy() returns a copy, so the changed policy has to be set back to have an effect.
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(on);
        w->setSizePolicy(policy);
    };
    for (QWidget* w : std::initializer_list<QWidget*> { CmdDbbj, ChkXgqr, mWindow.FraJs, mWindow.FraMzjs })
        retain(w, keep);
    // What the school never shows keeps no place.
    retain(mWindow.FraJshi, keep && gRoomCount >= 1);
    // The total and make-up buttons appear only when gMakeUpSeparate is 1, so space is reserved
    // under the same condition as in ChkXgjshu_Click().
    for (QRadioButton* o : OptXgjs)
        retain(o, keep && gMakeUpSeparate == 1);
}

namespace {

void showApplyButton(ManyClassEditPart& p)
{
    // A room tick counts only when there are rooms, the same test that CmdDbbj_Click() uses for
    // editRoom. The button and its question box thus go when the last item that counts is
    // unticked.
    const bool any
        = p.ChkXgjs->isChecked() || (p.ChkXgjshi->isChecked() && gRoomCount >= 1) || p.ChkXgjshu->isChecked();
    p.CmdDbbj->setVisible(any);
    p.ChkXgqr->setVisible(any);
}

} // namespace

void ManyClassEditPart::ChkXgjs_Click()
{
    mWindow.FraJs->setVisible(ChkXgjs->isChecked());
    showApplyButton(*this);
}

void ManyClassEditPart::ChkXgjshi_Click()
{
    mWindow.FraJshi->setVisible(ChkXgjshi->isChecked() && gRoomCount >= 1);
    showApplyButton(*this);
}

// Each tick starts again from the total periods when make-up periods are counted apart. A caller
// that wants the make-up choice must therefore set it after the tick, as restoreChoice() does.
void ManyClassEditPart::ChkXgjshu_Click()
{
    const bool on = ChkXgjshu->isChecked();
    const bool apart = on && gMakeUpSeparate == 1;
    OptXgjs[0]->setVisible(apart);
    OptXgjs[1]->setVisible(apart);
    if (apart)
        OptXgjs[0]->setChecked(true);
    // The periods frame follows the tick alone; gMakeUpSeparate decides only about the two radio
    // buttons.
    mWindow.FraMzjs->setVisible(on);
    showApplyButton(*this);
}

void ManyClassEditPart::markChosenRow(platform::TimetableGrid* grid)
{
    // The row from its code to its last column is selected, so that it stays marked when the focus
    // goes to the button.
    if (grid->row() < 1 || grid->cols() < 2)
        return;
    // The selection is anchored at column 0 and then stretched: in a grid of 3 columns it runs
    // from column 0 to 2. Row 0 is turned away above because the data starts at row 1.
    grid->setCol(0);
    grid->setColSel(grid->cols() - 1);
}

ManyClassEditPart::Choice ManyClassEditPart::currentChoice() const
{
    Choice c;
    c.course = mWindow.chosenCourse();
    c.teacher = ChkXgjs->isChecked();
    c.room = ChkXgjshi->isChecked();
    c.periods = ChkXgjshu->isChecked();
    c.makeUp = OptXgjs[1]->isChecked();
    c.periodsIndex = mWindow.CmbMzjs->currentIndex();
    // A grid with no data row chosen gives an empty code, which chooseRowByCode() takes as nothing
    // to find.
    c.teacherCode
        = mWindow.MSFGJs->row() >= 1 ? mWindow.MSFGJs->textMatrix(mWindow.MSFGJs->row(), 0) : QString();
    c.roomCode = gRoomCount >= 1 && mWindow.MSFGJshi->row() >= 1
        ? mWindow.MSFGJshi->textMatrix(mWindow.MSFGJshi->row(), 0)
        : QString();
    return c;
}

namespace {

// Makes the row that holds the code in column 0 current; false when no row does.
bool chooseRowByCode(platform::TimetableGrid* grid, const QString& code)
{
    // The search starts below row 0. An empty code ends it at once, since it could otherwise match
    // a row whose first cell is blank.
    for (int r = 1; !code.isEmpty() && r < grid->rows(); ++r)
        if (grid->textMatrix(r, 0) == code) {
            grid->setRow(r);
            return true;
        }
    return false;
}

} // namespace

// Runs after Tsxgjm(), which has cleared the ticks. Whatever can no longer be found, such as a
// course or teacher code missing from its list, is passed over without a message.
void ManyClassEditPart::restoreChoice(const Choice& c)
{
    // The same course, items, teacher and room stay chosen for the next edit.
    for (int i = 0; c.course >= 0 && i < mWindow.LstKc->count(); ++i)
        if (CellCode(mWindow.LstKc->item(i)->text()) == c.course) {
            mWindow.LstKc->setCurrentRow(i);
            break;
        }
    ChkXgjs->setChecked(c.teacher);
    ChkXgjshi->setChecked(c.room && gRoomCount >= 1);
    // This tick has to come before the make-up choice: its handler shows the two radio buttons and
    // selects the total, and the test below needs the second button visible.
    ChkXgjshu->setChecked(c.periods);
    if (c.makeUp && OptXgjs[1]->isVisible())
        OptXgjs[1]->setChecked(true);
    // The saved index is checked against the present length of the list, so an index past its end
    // leaves the current value.
    if (c.periodsIndex >= 0 && c.periodsIndex < mWindow.CmbMzjs->count())
        mWindow.CmbMzjs->setCurrentIndex(c.periodsIndex);
    if (chooseRowByCode(mWindow.MSFGJs, c.teacherCode))
        markChosenRow(mWindow.MSFGJs);
    if (gRoomCount >= 1 && chooseRowByCode(mWindow.MSFGJshi, c.roomCode))
        markChosenRow(mWindow.MSFGJshi);
}

// Collects the request, tests the permission and the course, asks if wanted, applies, saves,
// reports and lays the window out anew. Each return before ApplyCourseEdit() leaves the class data
// untouched.
void ManyClassEditPart::CmdDbbj_Click()
{
    // Taken first because Tsxgjm() unticks the items at the end, and restoreChoice() needs them as
    // they were.
    const Choice chosen = currentChoice();
    const QString rangeText = mWindow.range->rangeWords();
    setup::CourseEditRequest request;
    request.course = mWindow.chosenCourse();
    request.editTeacher = ChkXgjs->isChecked();
    request.teacher = mWindow.chosenTeacher();
    request.editRoom = ChkXgjshi->isChecked() && gRoomCount >= 1;
    request.room = mWindow.chosenRoom();
    request.editPeriods = ChkXgjshu->isChecked();
    request.makeUpPeriods = gMakeUpSeparate == 1 && OptXgjs[1]->isChecked();
    const QString operation = CmbGzj->currentText();
    request.operation = operation == QStringLiteral("改为") ? setup::CourseEditRequest::Operation::SetTo
        : operation == QStringLiteral("增加")               ? setup::CourseEditRequest::Operation::Raise
                                                            : setup::CourseEditRequest::Operation::Lower;
    request.value = setup::CellWhole(mWindow.CmbMzjs->currentText());
    mWindow.MSFGJs->setCol(1);
    if (gRoomCount >= 1)
        mWindow.MSFGJshi->setCol(1);

    // Nothing can be kept without the saving permission: the edit is refused before anything changes.
    if (gUsagePasswordState != 2) {
        ShowInfo(QStringLiteral("　　因用户自定的使用密码输入错误，没有保存文件的权限，不能保存班级数据文件！"
                                "没有修改任何数据。"));
        return;
    }
    // No course chosen is no edit of "空课": the list only stands on a course the user chose.
    if (request.course < 0) {
        ShowInfo(QStringLiteral("　　请先在“课程”框选择需要编辑的课程！"));
        return;
    }
    // The course check above has to come first, because currentItem() is used here without a test.
    // mid(3) drops the leading code part of the list text, so the question shows the name.
    const QString courseName = platform::TrimRight(mWindow.LstKc->currentItem()->text().mid(3));
    // The question grows piece by piece. For the whole school, course "语文", total periods raised
    // by 1 and gMakeUpSeparate 1, it reads "是否把本窗体设置的全校各班的语文的全周节数增加1？".
    QString question = QStringLiteral("是否把本窗体设置的") + rangeText + courseName;
    if (request.editPeriods) {
        question += QStringLiteral("的")
            + (gMakeUpSeparate == 1
                    ? (request.makeUpPeriods ? QStringLiteral("补课") : QStringLiteral("全周"))
                    : QStringLiteral("每周"))
            + QStringLiteral("节数") + operation + mWindow.CmbMzjs->currentText();
        if (request.editTeacher || request.editRoom)
            question += QStringLiteral("，");
    }
    if (request.editTeacher)
        question += QStringLiteral("任课教师改为") + mWindow.MSFGJs->textMatrix(mWindow.MSFGJs->row(), 0)
            + mWindow.MSFGJs->textMatrix(mWindow.MSFGJs->row(), 1);
    if (request.editRoom)
        question += QStringLiteral("，教室改为") + mWindow.MSFGJshi->textMatrix(mWindow.MSFGJshi->row(), 0)
            + mWindow.MSFGJshi->textMatrix(mWindow.MSFGJshi->row(), 1);
    question += QStringLiteral("？");
    if (ChkXgqr->isChecked()) {
        if (!AskYesNo(question))
            return;
    }

    // The range comes as one string with four digits for each class: "01020103" gives grade 1
    // class 2 and grade 1 class 3. The loop condition leaves out a tail shorter than four, and an
    // empty string adds no class.
    const QString codes = mWindow.range->HBxbjjh();
    for (int i = 0; i + 4 <= codes.size(); i += 4)
        request.classes.push_back(
            { platform::ValInt(codes.mid(i, 2)), platform::ValInt(codes.mid(i + 2, 2)) });
    const setup::CourseEditOutcome outcome
        = setup::ApplyCourseEdit(request, mWindow.mWeekPeriods, mWindow.hooksWithTip());
    // A refused edit ends without a message from here and without a new layout, so the user's
    // choices stay on screen.
    if (outcome.refused)
        return;
    QString text;
    // This text needs all three conditions: no class changed, none kept back and no stop. If
    // classes were only kept back, the text stays empty here and starts with the list of them
    // below.
    if (outcome.classesChanged == 0 && outcome.classesKept.isEmpty() && !outcome.stopped) {
        text = QStringLiteral("　　所选班级的数据和要修改的内容相同，没有修改任何数据。");
    } else if (outcome.classesChanged > 0) {
        mWindow.mDataChanged = 1;
        const bool saved = mWindow.saveClassData(false);
        // Runs whether or not the save succeeded, because the data in memory has changed in both
        // cases; only the message differs.
        mWindow.Xsdkdrsj();
        text = saved ? QStringLiteral("　　已经完成修改！")
                     : QStringLiteral("　　数据已经修改，但是班级数据文件没有保存！");
    }
    if (!outcome.classesKept.isEmpty())
        text += QStringLiteral("　　下列班级修改后的数据有误（合教教师和任课教师相同、补课节数大于总节数或节"
                               "数超过需要），没有修改：")
            + outcome.classesKept.join(QStringLiteral("、")) + QStringLiteral("。");
    // Appended to whatever stands already, so one message can report changed classes, kept classes
    // and the stop together.
    if (outcome.stopped)
        text += QStringLiteral("　　排课调课模块的课表没有保存，其余班级没有修改。");
    ShowInfo(text);
    // The order matters: the layout clears the ticks, then the saved choice sets them again. The
    // other way round the choice would be lost.
    Tsxgjm();
    restoreChoice(chosen);
}

} // namespace setup
