// The paste import of the conditions window: class names or head teachers (page ①), course names
// (page ②) and room names (page ④) pasted into the green box at the window's right edge. Each page has
// an input-mode option; a paste asks for confirmation and the pasted text is read in memory into the
// page's grid and tables.
#include "setup/gui/FrmQxsz.h"

#include "setup/gui/FrmQxszCourses.h"

#include "setup/gui/FrmQxszRules.h"

#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsDefaults.h"
#include "setup/ConditionsPaste.h"
#include "setup/ConditionsRooms.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/FrmQxszRooms.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolBar>

using namespace Module1;
using setup::conditionsWindowState;

namespace {

} // namespace

// ---- Controls
// ------------------------------------------------------------------------------------------------

void FrmQxsz::buildPasteControls()
{
    TxtZt = new QPlainTextEdit(this);
    TxtZt->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #C0FFC0; }"));
    TxtZt->setLineWrapMode(QPlainTextEdit::NoWrap);
    TxtZt->setFixedWidth(platform::twipsToPixels(setup::kPasteBoxNames));
    TxtZt->hide();

    // Page ①: below the class grid.
    FraXgfs = setup::pasteModeFrame(QStringLiteral("选择输入方式"), FraBj,
        { QStringLiteral("在表内修改已有的默认班名"), QStringLiteral("从剪贴板粘贴全校班级名(前2字为级名)"),
            QStringLiteral("从剪贴板粘贴全校班名(不含级名)"),
            QStringLiteral("从剪贴板粘贴全校班主任姓名(不含代码)") },
        OptXgfs.data());
    LblBzrff = new QLabel(
        QStringLiteral(
            "　输入和修改班主任的方法：选中右上方表格中某班级的班主任位置，再在教师框选中某教师。"),
        FraXgfs);
    LblBzrff->setWordWrap(true);
    FraXgfs->layout()->addWidget(LblBzrff);
    if (auto* grid = qobject_cast<QGridLayout*>(FraBj->layout()))
        grid->addWidget(FraXgfs, grid->rowCount(), 0, 1, 4);
}

void FrmQxsz::connectPasteHandlers()
{
    const windows::Guard& guard = mGuard;
    for (int i = 0; i < 4; ++i)
        guard.onClick(OptXgfs[size_t(i)], [this, i] { OptXgfs_Click(i); });
    for (int i = 0; i < 2; ++i) { }
    guard.onChange(TxtZt, [this] { TxtZt_Change(); });
}

void FrmQxsz::showPasteBox(int widthTwips)
{
    // The window widens by the box and takes its former width back when the box goes.
    const char* narrowWidth = "narrowWidthWithoutPasteBox";
    if (TxtZt->isHidden())
        setProperty(narrowWidth, width());
    const int width = platform::twipsToPixels(widthTwips);
    TxtZt->setFixedWidth(width);
    TxtZt->show();
    resize(property(narrowWidth).toInt() + width + 6, height());
}

void FrmQxsz::hidePasteBox()
{
    if (TxtZt->isHidden())
        return;
    TxtZt->hide();
    layout()->activate();
    resize(std::max(property("narrowWidthWithoutPasteBox").toInt(), minimumSizeHint().width()), height());
}

void FrmQxsz::focusPasteBox()
{
    TxtZt->setFocus();
}

void FrmQxsz::emptyPasteBox()
{
    const QSignalBlocker quiet(TxtZt);
    TxtZt->clear();
}

// ---- Input modes
// ---------------------------------------------------------------------------------------------

void FrmQxsz::OptXgfs_Click(int index)
{
    if (!OptXgfs[size_t(index)]->isChecked())
        return;
    if (index == 0) {
        LblBzrff->show();
        hidePasteBox();
        MSFGBjmbzr->setEnabled(true);
        return;
    }
    emptyPasteBox();
    showPasteBox(index == 1 ? setup::kPasteBoxClassNames
            : index == 2    ? setup::kPasteBoxClassParts
                            : setup::kPasteBoxHeadTeachers);
    MSFGBjmbzr->setEnabled(false);
    LblBzrff->setVisible(index != 3);
    if (index == 1) {
        QString grades;
        for (int g = gFirstGrade; g <= gLastGrade; ++g) {
            if (gClassesPerGrade[g] <= 0)
                continue;
            grades += gGradeNames[g] + QStringLiteral("年级") + NumberText(gClassesPerGrade[g])
                + QStringLiteral("个班");
            if (g != gLastGrade)
                grades += QStringLiteral("，");
        }
        if (!AskYesNo(QStringList { QStringLiteral("　　请在其他软件（例如：Excel、文字处理软件、文本文件等）"
                                                   "中选中全校所有班级的班级名（每行一个班级名），"
                                                   "单击鼠标右键，选择“复制”，这些班级名就复制到剪贴板中，然"
                                                   "后在本界面最右边的绿色框里单击鼠标右键，选择“粘贴”。"),
                QStringLiteral("　　这些班级名必需符合以下要求："), QStringLiteral("　　1、每行一个班级名；"),
                QStringLiteral("　　2、每个班级名3～6字，前2字为级名；"),
                QStringLiteral("　　3、各班级名的顺序和“年级”框里各年级的级名、班数都吻合（") + grades
                    + QStringLiteral(")。"),
                QStringLiteral("　　能满足以上要求吗？") }
                          .join(QStringLiteral("\r\n")))) {
            OptXgfs[0]->setChecked(true);
            return;
        }
    } else if (index == 2) {
        ShowInfo(QStringLiteral("　　请在其他软件（例如：Excel、文字处理软件、文本文件等）中选中全校所有班级"
                                "的班名（每行一个班名，不含级名），"
                                "单击鼠标右键，选择“复制”，这些班名就复制到剪贴板中，然后在本界面最右边的绿色"
                                "框里单击鼠标右键，选择“粘贴”。"));
    } else {
        ShowInfo(QStringLiteral(
            "　　请在其他软件（例如：Excel、文字处理软件、文本文件等）中选中全校班主任姓名（每行一个姓名，不"
            "含代码，"
            "人数必须和全校班级数相同。请检查是不是每个姓名在“教师姓名”模块里面都有，不能用同音字代替）。"
            "单击鼠标右键，选择“复制”，这些姓名就复制到剪贴板中，然后在本界面最右边的绿色框里单击鼠标右键，选"
            "择“粘贴”。"));
    }
    TxtZt->setFocus();
}

// ---- The paste
// ---------------------------------------------------------------------------------------------------

void FrmQxsz::TxtZt_Change()
{
    if (!gUserEventsEnabled)
        return;
    const QString text = TxtZt->toPlainText();
    // Emptying the box is no paste.
    if (text.isEmpty())
        return;
    const int page = Pages->currentIndex() + 1;
    if (page == 1) {
        int m = 0;
        for (int i = 1; i <= 3; ++i)
            if (OptXgfs[size_t(i)]->isChecked())
                m = i;
        if (m == 0)
            return;
        const QString p[] = { QString(),
            QStringLiteral("班级名而且每行一个班级名（前2字为级名）、每个班级名的字数在3到6"),
            QStringLiteral("班名而且每行一个班名（不含级名）、每个班名的字数在1到4"),
            QStringLiteral("班主任姓名而且每行一个班主任姓名（不含代码）、每个班主任姓名的字数在2到6") };
        const QString q[]
            = { QString(), QStringLiteral("班级名"), QStringLiteral("班名"), QStringLiteral("班主任姓名") };
        const QString s[]
            = { QString(), QStringLiteral("班级"), QStringLiteral("班"), QStringLiteral("班主任姓名") };
        const QString r[] = { QString(), QStringLiteral("班级名（前2字为级名"),
            QStringLiteral("班名（不含级名"), QStringLiteral("班主任姓名（不含序号") };
        if (!AskYesNo(QStringLiteral("　　您确认绿色框中放的是全校的所有班级的") + p[m]
                + QStringLiteral(
                    "之间吗？如果按“是”，系统将把它们导入班级和班主任表格里，请等待至出现提示“已成功导入")
                + q[m] + QStringLiteral("！”后，一定要按下面的“确定”按钮输入才有效！"))) {
            ShowInfo(QStringLiteral("　　绿色框的内容将被清除。请重新复制其他软件上的全校所有") + s[m]
                + QStringLiteral("名，每行一个") + r[m] + QStringLiteral("），然后粘贴到绿色框中。"));
            emptyPasteBox();
            TxtZt->setFocus();
            return;
        }
        hidePasteBox();
        const QStringList items = setup::pastedItems(text);
        if (m == 3)
            Dkrm(items);
        else
            Dkbm(items, m);
        if (mPasteImportFailed == 1)
            return;
        OptXgfs[0]->setChecked(true);
        conditionsWindowState().mClassesUnconfirmed = 1;
    } else if (page == 2) {
        if (mCourses->pasteChosen())
            mCourses->pastedText(text);
    } else if (page == 4) {
        if (mRooms->pasteChosen())
            mRooms->pastedText(text);
    }
}

// ---- Readers
// -------------------------------------------------------------------------------------------------

namespace {

// The class-grid rows a class-name or head-teacher paste filled: the class name (with the grade name in
// column 1 when given) in column 2, a head teacher in column 3; then the reader's closing message.
// Returns 1 when the reader stopped on damage.
int showPastedClassRows(platform::TimetableGrid* grid, const setup::ClassPasteResult& result, int column)
{
    for (const setup::PastedClassRow& row : result.rows) {
        if (row.row >= grid->rows())
            break;
        grid->setRow(row.row);
        if (!row.grade.isEmpty())
            grid->setTextMatrix(row.row, 1, row.grade);
        grid->setTextMatrix(row.row, column, row.text);
    }
    if (result.warning) {
        ShowError(result.message);
    } else {
        ShowInfo(result.message);
        grid->setRow(1);
    }
    return result.failed ? 1 : 0;
}

} // namespace

void FrmQxsz::Dkbm(const QStringList& items, int mode)
{
    mPasteImportFailed
        = showPastedClassRows(MSFGBjmbzr, setup::readPastedClassNames(items, gTotalClassCount, mode), 2);
}

void FrmQxsz::Dkrm(const QStringList& items)
{
    mPasteImportFailed
        = showPastedClassRows(MSFGBjmbzr, setup::readPastedHeadTeachers(items, gTotalClassCount), 3);
}
