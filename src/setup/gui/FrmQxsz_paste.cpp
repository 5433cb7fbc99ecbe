// The paste import of the conditions window: class names or head teachers (page ①), course names
// (page ②) and room names (page ④) pasted into the green box at the window's right edge. Each page has
// an input-mode option; a paste asks for confirmation and the pasted text is read in memory into the
// page's grid and tables.
#include "setup/gui/FrmQxsz.h"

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

// The widget placed just before w in the layout that holds it (its caption label), or nullptr.
QWidget* pasteWidgetBefore(QLayout* layout, QWidget* w)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w)
            return i > 0 ? layout->itemAt(i - 1)->widget() : nullptr;
        if (QWidget* found = pasteWidgetBefore(item->layout(), w))
            return found;
    }
    return nullptr;
}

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

    // Page ②: above the boxes of the course to add.
    FraKcsrfs = setup::pasteModeFrame(QStringLiteral("课程输入方式"), TxtKcm->parentWidget(),
        { QStringLiteral("逐个输入课程名"), QStringLiteral("从剪贴板粘贴课程名") }, OptKcsrfs.data());
    auto* row = new QHBoxLayout;
    FraKcsrfs->layout()->removeWidget(OptKcsrfs[0]);
    FraKcsrfs->layout()->removeWidget(OptKcsrfs[1]);
    static_cast<QVBoxLayout*>(FraKcsrfs->layout())->addLayout(row);
    row->addWidget(OptKcsrfs[0]);
    row->addWidget(OptKcsrfs[1]);
    if (auto* side = qobject_cast<QVBoxLayout*>(TxtKcm->parentWidget()->layout()))
        side->insertWidget(0, FraKcsrfs);
}

void FrmQxsz::connectPasteHandlers()
{
    const windows::Guard& guard = mGuard;
    for (int i = 0; i < 4; ++i)
        guard.onClick(OptXgfs[size_t(i)], [this, i] { OptXgfs_Click(i); });
    for (int i = 0; i < 2; ++i) {
        guard.onClick(OptKcsrfs[size_t(i)], [this, i] { OptKcsrfs_Click(i); });
    }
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

void FrmQxsz::showCourseInput(bool shown)
{
    for (QWidget* w :
        { static_cast<QWidget*>(Label57), static_cast<QWidget*>(TxtKcm), static_cast<QWidget*>(TxtKcjc),
            static_cast<QWidget*>(LblQxkcs), static_cast<QWidget*>(ToolbarZkc) })
        w->setVisible(shown);
    for (QRadioButton* o : OptZkczf)
        o->setVisible(shown);
    // The captions of the two boxes and of the course count.
    for (QWidget* w :
        { static_cast<QWidget*>(TxtKcm), static_cast<QWidget*>(TxtKcjc), static_cast<QWidget*>(LblQxkcs) })
        if (auto* caption = qobject_cast<QLabel*>(pasteWidgetBefore(layout(), w)))
            caption->setVisible(shown);
    mRules->showAllCoursesBox(shown);
}

void FrmQxsz::OptKcsrfs_Click(int index)
{
    if (!OptKcsrfs[size_t(index)]->isChecked())
        return;
    if (index == 0) {
        hidePasteBox();
        showCourseInput(true);
        return;
    }
    showAllCourseRows();
    showCourseInput(false);
    showPasteBox(setup::kPasteBoxNames);
    emptyPasteBox();
    ShowInfo(
        QStringLiteral("　　请在其他软件（例如：Excel，文字处理软件，文本文件等）中选中全校课程名（必须每行一"
                       "门课程，允许的字数为2~9，"
                       "不含代码和简称。如果课程名的首字是数字请改用全角字符），单击鼠标右键，选择“复制”，这"
                       "些课程名就复制到剪贴板中，"
                       "然后在本界面最右边的绿色框中单击鼠标右键，选择“粘贴”。系统自动加代码和简称。"
                       "高级界面可以选中“只显示简称相同的课程”框，检查修改相同的课程简称（步骤见右边说明）"));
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
        if (!OptKcsrfs[1]->isChecked())
            return;
        if (!AskYesNo(QStringLiteral(
                "　　您确认绿色框中放的是全校课程名而且每行一门课程（不含代码和简称）、每门课程的字数在2到9之"
                "间吗？"
                "如果按“是”，系统将把它们导入课程表格里，请等待至出现提示“已成功导入课程！”。"))) {
            ShowInfo(QStringLiteral(
                "　　绿色框的内容将被清除。请重新复制其他软件上的全校课程名，然后粘贴到绿色框中。"));
            emptyPasteBox();
            TxtZt->setFocus();
            return;
        }
        Dkkcm(setup::pastedItems(text));
        OptKcsrfs[0]->setChecked(true);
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

void FrmQxsz::Dkkcm(const QStringList& items)
{
    setup::ConditionsWindowState& st = conditionsWindowState();
    if (gCourseCount < 1 || gCourseCount > 999) {
        ShowError(QStringLiteral("全校课程数不能超过999！请减少全校课程数！"));
        return;
    }
    const bool keep = AskYesNo(QStringLiteral("　　是否保留原有课程？按“是”，保留原有课程，导入的课程添加在原"
                                              "有课程的后面；按“否”，不保留原有课程，只要导入的课程。"));
    // Replacing the courses would give later work's course codes to other courses.
    if (!keep && courseLaterWorkExists()) {
        ShowInfo(QStringLiteral("　　您已经进行了后面的工作，为了避免课程代码混乱，现在不能不保留原有课程，只"
                                "能保留原有课程，把导入的课程添加在原有课程的后面。"));
        return;
    }
    // The grid's edits reach the course tables first; the kept rows stay as they are.
    showAllCourseRows();
    Qxkcqd();
    const setup::NamePasteResult read = setup::readPastedCourseNames(items, keep ? gCourseCount : 1);
    if (!read.refusal.isEmpty()) {
        ShowError(read.refusal);
        return;
    }
    const int first = keep ? gCourseCount : 1;
    gCourseCount = first + int(read.names.size());
    setup::resizeCourseArrays(gCourseCount);
    MSFGQxkc->setRedraw(false);
    if (!keep) {
        MSFGQxkc->clear();
        Qxkcbg();
    }
    MSFGQxkc->setRows(std::max(MSFGQxkc->rows(), gCourseCount + 100));
    if (!keep) {
        for (int r = 2; r < MSFGQxkc->rows(); ++r)
            for (int c = 0; c < MSFGQxkc->cols(); ++c)
                MSFGQxkc->setTextMatrix(r, c, QString());
        Xsqxkc(1, 0);
    }
    int n = gCourseShortNameLength;
    QList<int> noted;
    for (int k = 0; k < read.names.size(); ++k) {
        const int code = first + k;
        QString name = read.names[k];
        gCourseNames[code] = name;
        gCourseNameWidth = std::max(gCourseNameWidth, int(name.size()));
        // The grid row is written before the next short name is made, which must differ from it.
        MSFGQxkc->setTextMatrix(code + 1, 1, name);
        int length = n;
        QString shortName = HKcjc(name, length);
        // "Ｘ" stands for a short name none of the name's characters could give: the row is left for the
        // user to name.
        const QChar none(0xFF38);
        if (shortName.isEmpty() || (shortName == QString(shortName.size(), none) && !name.contains(none))) {
            shortName.clear();
            noted << code + 1;
        }
        gCourseShortNames[code] = shortName;
        SetDefaultCourseKind(code);
        Xsqxkc(code + 1, code);
    }
    MSFGQxkc->setRedraw(true);
    LblQxkcs->setText(NumberText(gCourseCount));
    st.mCourseGridEdited = 0;
    markEdited();
    ShowInfo(QStringLiteral("　　已成功导入课程！请确定各课程是否是“主科”或“副科”，有哪些节次最好不排。"));
    if (!noted.isEmpty()) {
        ShowInfo(QStringLiteral("　　有") + NumberText(int(noted.size()))
            + QStringLiteral("个课程名称每个字都不能作为简称，请您在表格中直接修改（输入新值后要回车）。"));
        st.mGridRow = noted.first();
    }
    MSFGQxkc->setRow(1);
    MSFGQxkc->setCol(1);
}
