// Step 3 of the student placement window: the options read, the filled grade student table opened, the
// students placed, the grid of ideal class sizes filled and the result workbook written.
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/CommonDialogs.h"
#include "platform/gui/TimetableGrid.h"
#include "students/Placement.h"
#include "students/PlacementResult.h"
#include "students/gui/FrmFb.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>

using namespace Module1;

namespace {

// Reads the window's choices into values and a key class request, then drives one placement from
// the file dialog to the finished result. The stages depend on each other: the table is opened and
// checked, its usable rows are taken, targets are computed and shown in the grid, and only then
// are students placed. A stage that fails returns at once, and what earlier stages wrote to the
// window or to values stays. A table with a class count of 0 leaves this path early and has its
// result recomputed instead.
template <size_t N> int checkedIndex(const std::array<QRadioButton*, N>& options, int current)
{
    for (size_t i = 0; i < N; ++i)
        if (options[i]->isChecked())
            return int(i);
    // With no button checked the value already held survives, so a mode of 3 stays 3 instead of
    // dropping to 0.
    return current;
}

} // namespace

void FrmFb::CmdDknjxsb_Click()
{
    if (!AskYesNo(QStringLiteral(
            "　　打开“年级学生表”必需满足以下三个条件：1、关闭已打开的所有Excel表格；2、分班要求已经选择好；"
            "3、用本软件产生的年级学生表已填写好而且表格的格式没有变动而且已存在硬盘中。现在打开“年级学生表”"
            "吗"
            "？")))
        return;
    ProgressBar1->setValue(0);
    values.mToleranceLevel = checkedIndex(OptJfzdzxcz, values.mToleranceLevel);
    values.mPlacementMode = checkedIndex(OptFbfs, values.mPlacementMode);
    if (values.mPlacementMode > 1)
        Label3->setText(
            QStringLiteral("　　最大均分与最小均分的差值要求并非越高越好，太高没有必要，而且更容易产生矛盾，"
                           "还可能产生死循环，使分班失败。"));
    // The size box has two meanings: sizeOption true passes it on as the first option's amount,
    // false makes it a minimum score. Both its text and its number go into the request, which
    // computeTargets receives in every mode.
    students::KeyClassRequest key;
    key.sizeOption = OptDrsdfs[0]->isChecked();
    key.boxText = TxtDrsdfs->text();
    key.boxNumber = platform::ValInt(TxtDrsdfs->text());
    key.keyClassCount = platform::ValInt(TxtZdbs->text());
    if (values.mPlacementMode == students::KeyClassMode) {
        if (platform::Val(TxtZdbs->text()) <= 0) {
            ShowInfo(QStringLiteral("选择了“成绩平均兼顾性别分重点班和普通班”，请输入重点班数！"));
            TxtZdbs->setFocus();
            return;
        }
        if (platform::Val(TxtDrsdfs->text()) <= 0) {
            ShowInfo(QStringLiteral("选择了“成绩平均兼顾性别分重点班和普通班”，请输入每个重点班的人数！"));
            TxtDrsdfs->setFocus();
            return;
        }
        values.mKeyClassCount = key.keyClassCount;
        // A box holding 85 sets mKeyMinimumScore to 85 only when the first option is unchecked;
        // otherwise the old minimum is kept and 85 travels in key alone.
        if (!key.sizeOption)
            values.mKeyMinimumScore = key.boxNumber;
    }

    const QString path = platform::commonDialogs().openFile(QStringLiteral("打开年级学生表"), gFileFolder,
        QStringLiteral("Excel文件(*.xls；*.xlsx)|*.xls;*.xlsx"), 1);
    if (path.isEmpty())
        return;
    std::optional<students::OpenedGradeTable> table = students::openGradeTable(path);
    if (!table)
        return;
    setProgress(-1, QStringLiteral("正在打开年级学生表"));

    students::Placement placement(values, platform::randomGenerator());
    // The callback holds a bare pointer to this window, so the placement must not outlive it.
    placement.progress = [this](int value, const QString& text) { setProgress(value, text); };
    if (table->classCount == 0) {
        if (values.mPlacementMode == students::KeyClassMode)
            values.mKeyClassCount = key.keyClassCount;
        students::recomputeResult(placement, *table);
        return;
    }
    // Applies in every mode as long as the box has text. With 6 classes, 5 key classes pass and 6
    // are refused, which leaves at least one ordinary class.
    if (!TxtZdbs->text().isEmpty() && key.keyClassCount >= table->classCount) {
        ShowInfo(QStringLiteral("重点班数只能小于全年级班数！"));
        TxtZdbs->clear();
        TxtZdbs->setFocus();
        return;
    }
    if (!students::checkGradeTable(*table))
        return;
    // Rows the mode cannot use are named and asked about before the window changes.
    if (!placement.takeUsableRows(table->book->sheet(1), table->studentCount, table->classCount, false))
        return;

    TxtNjbs->setText(QString::number(table->classCount));
    TxtFbnjm->setText(table->gradeName);
    const int c = table->classCount;
    // Counted from the rows taken, not from studentCount: if 300 are listed and 4 are left out,
    // the box and mGradeCounts[0] both get 296.
    const int usable = int(placement.rows.size());
    TxtNjxss->setText(QString::number(usable));
    values.mClassCount = c;
    values.mGradeCounts[0] = usable;
    setProgress(10);
    Label1->setText(values.mPlacementMode == students::RandomMode ? QStringLiteral("各班人数的理想值")
                                                                  : QStringLiteral("各班人数和均分的理想值"));
    const int mode = values.mPlacementMode;
    if (mode == students::GenderMode || mode == students::ScoreGenderMode || mode == students::KeyClassMode) {
        // Must run before the two labels are set, because they show entries 1 and 2 of
        // mGradeCounts; entry 0 is the total.
        placement.countGenders();
        LblNjxss[0]->setText(QString::number(values.mGradeCounts[1]));
        LblNjxss[1]->setText(QString::number(values.mGradeCounts[2]));
    }
    setProgress(15);
    // The grid takes the shape of the mode before it is filled.
    OptFbfs_Click(mode);
    // Row 0 is the heading and column 0 the class number, so 6 classes need 7 rows.
    MSFGBjxss->setRows(c + 1);
    MSFGBjxss->setVisible(false);
    for (int i = 1; i <= c; ++i)
        MSFGBjxss->setTextMatrix(i, 0, QString::number(i));

    // The outcome is kept rather than acted on here, so the grid is filled and shown again even
    // when the targets do not allow a placement.
    const bool placed = placement.computeTargets(key);
    for (int i = 1; i <= c; ++i) {
        const QStringList row = placement.gridRow(i);
        // Both limits are needed: a row of 5 entries in a 3-column grid fills columns 1 and 2
        // only, and a shorter row leaves the remaining cells alone.
        for (int col = 1; col < row.size() && col < MSFGBjxss->cols(); ++col)
            MSFGBjxss->setTextMatrix(i, col, row.at(col));
    }
    MSFGBjxss->setVisible(true);
    if (!placed)
        return;
    FraFbfs->setEnabled(false);
    if (!placement.placeStudents())
        return;
    students::finishPlacement(placement, *table);
    if (!placement.oscillationMessage.isEmpty())
        Label3->setText(placement.oscillationMessage);
}
