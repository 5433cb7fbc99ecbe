#include "setup/gui/Picker.h"

#include "core/Messages.h"
#include "core/Model.h"
#include "core/Pickers.h"
#include "platform/gui/Controls.h"

#include "windows/gui/WindowKit.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace Module1;

namespace setup {

Picker::Picker(QListWidget* l, Kind kind, bool withNone, const QString& hint)
    : QObject(l)
    , list(l)
    , m_kind(kind)
    , m_withNone(withNone)
{
    // Failures are reported with the name of the window the picker is in.
    const windows::Guard guard = windows::Guard::forControl(this);
    QWidget* parent = l->parentWidget();
    findBox = new QLineEdit(parent);
    findBox->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(192, 255, 192); }"));
    findLabel = new QLabel(QStringLiteral("快找："), parent);
    hintLabel = new QLabel(hint, parent);
    hintLabel->setWordWrap(true);
    const bool teachers = kind == Kind::Teachers;
    byCode = new QRadioButton(QStringLiteral("代码排序"), parent);
    byName = new QRadioButton(teachers ? QStringLiteral("姓名排序") : QStringLiteral("名称排序"), parent);
    // The two options of one picker exclude each other only: several pickers share a page.
    auto* sortGroup = new QButtonGroup(this);
    sortGroup->addButton(byCode);
    sortGroup->addButton(byName);
    byCode->setChecked(true);
    guard.onChange(findBox, &Picker::findBox_Change);
    guard.onClick(byCode, &Picker::byCode_Click);
    guard.onClick(byName, &Picker::byName_Click);
}

void Picker::fillAll()
{
    list->clear();
    list->addItems(m_kind == Kind::Teachers ? TeacherItems(m_withNone) : CourseItems());
}

namespace {

// Whether the box holds digits that begin a longer code of the list (codes 0 to maxCode have three
// digits): "0" and "01" on the way to "010" choose nothing yet, "010" or a "5" no longer code begins
// with does.
bool numberStillBeingTyped(const QString& text, int maxCode)
{
    if (text.isEmpty() || text.size() >= 3)
        return false;
    int value = 0;
    for (const QChar c : text) {
        if (c.digitValue() < 0)
            return false;
        value = value * 10 + c.digitValue();
    }
    return value * 10 <= maxCode;
}

} // namespace

void Picker::findBox_Change()
{
    const QString text = findBox->text();
    const bool teachers = m_kind == Kind::Teachers;
    if (QuickFindRefused(text, kConditionsFindRules.refusal)) {
        if (onRefused)
            onRefused();
        else if (gPromptOnQuickFindError == 1)
            ShowInfo(teachers
                    ? QStringLiteral("不能输入半角英文字符！请输入教师序号或姓名中的若干个汉字或全角字符！")
                    : QStringLiteral("不能输入半角英文字符！请输入课程序号或名称中的若干个汉字或全角字符！"));
        findBox->clear(); // shows the whole list again
        findBox->setFocus();
        return;
    }
    if (text.isEmpty()) {
        fillAll();
        if (codeOptionWhenEmptied && !byCode->isChecked())
            byCode->setChecked(true); // its handler sorts by code
        if (afterEmptied)
            afterEmptied();
        return;
    }
    if (!teachers && beforeFind)
        beforeFind();
    const QStringList found = teachers ? TeacherQuickFind(text) : CourseQuickFind(text);
    list->clear();
    list->addItems(found);
    if (onFound)
        onFound();
    if (found.size() == 1 && !numberStillBeingTyped(text, teachers ? gTeacherCount : gCourseCount - 1))
        list->setCurrentRow(0);
    if (found.isEmpty())
        findBox->clear(); // the whole list comes back
}

QStringList Picker::items() const
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

void Picker::refill(const QStringList& sorted)
{
    // A sort is no choice: the item it makes current is set quietly.
    const QListWidgetItem* current = list->currentItem();
    const QString currentText = current ? current->text().left(3) : QString();
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(sorted);
    list->setCurrentRow(-1);
    if (m_kind == Kind::Courses && !currentText.isEmpty() && keepCurrentThroughSort
        && keepCurrentThroughSort()) {
        // The same course, whatever padding the sort gave its name.
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().left(3) == currentText)
                list->setCurrentRow(i);
    }
}

void Picker::byCode_Click()
{
    refill(SortItemsByCode(items()));
    if (afterCodeSort)
        afterCodeSort();
}

void Picker::byName_Click()
{
    const bool teachers = m_kind == Kind::Teachers;
    refill(SortItemsByName(items(), teachers ? gTeacherNameWidth : gCourseNameWidth));
    if (teachers && list->count() > 0) {
        const QSignalBlocker quiet(list);
        list->setCurrentRow(0);
    }
}

} // namespace setup
