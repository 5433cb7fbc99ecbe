/*
 * Lets the user choose a range of classes as the whole school, a stage, single grades or single
 * classes, and turns it into code strings and words. The radio buttons decide which list is
 * enabled, and the range is read from buttons and lists anew on each request. fill() needs the
 * school's grades and classes in the global model first. Each list text starts with its code,
 * which the range methods cut off again, so the text format and those cuts must change together.
 */
#include "setup/gui/FrmBjszRange.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "core/SchoolStages.h"
#include "platform/VbString.h"
#include "setup/classdata/ClassRange.h"
#include "windows/gui/WindowKit.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QStringList>

using namespace Module1;

namespace setup {

ClassRangePart::ClassRangePart(QWidget* window)
    : QObject(window)
{
    FraNjbj = new QGroupBox(QStringLiteral("班级"), window);
    auto* nb = new QGridLayout(FraNjbj);
    OptQx = new QRadioButton(QStringLiteral("全校"), FraNjbj);
    OptFw2 = new QRadioButton(QStringLiteral("初中"), FraNjbj);
    OptFw3 = new QRadioButton(QStringLiteral("高中"), FraNjbj);
    OptNj = new QRadioButton(QStringLiteral("年级"), FraNjbj);
    OptBj = new QRadioButton(QStringLiteral("班级"), FraNjbj);
    nb->addWidget(OptQx, 0, 0);
    nb->addWidget(OptFw2, 0, 1);
    nb->addWidget(OptFw3, 0, 2);
    nb->addWidget(OptNj, 1, 0);
    nb->addWidget(OptBj, 1, 1);
    LstNj = new QListWidget(FraNjbj);
    LstBj = new QListWidget(FraNjbj);
    // Sorting by text gives grade and class order only because the codes are padded with zeros;
    // unpadded, class 10 would come before class 2.
    LstBj->setSortingEnabled(true);
    LstBj->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LstNj->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LstNj->setEnabled(false);
    LstBj->setEnabled(false);
    nb->addWidget(new QLabel(QStringLiteral("年级"), FraNjbj), 2, 0);
    nb->addWidget(new QLabel(QStringLiteral("班级"), FraNjbj), 2, 1);
    nb->addWidget(LstNj, 3, 0);
    nb->addWidget(LstBj, 3, 1, 1, 2);

    const windows::Guard guard = windows::Guard::forControl(this);
    for (QRadioButton* b : { OptQx, OptFw2, OptFw3 })
        guard.onClick(b, &ClassRangePart::Njbjbxjz);
    guard.onClick(OptNj, &ClassRangePart::OptNj_Click);
    guard.onClick(OptBj, &ClassRangePart::OptBj_Click);
}

void ClassRangePart::fill()
{
    // Grades with classes, and every class.
    LstNj->clear();
    LstBj->clear();
    // The test g >= 1 ends the loop at once when gFirstGrade is 0, so the tables are not read at
    // index 0.
    for (int g = gFirstGrade; g <= gLastGrade && g >= 1; ++g) {
        if (gClassesPerGrade[g] < 1)
            continue;
        // Two digits of grade code, then the name. The class texts below carry four digits: grade
        // 3 class 2 starts with "0302".
        LstNj->addItem(NumberZeroPadded(2, g) + platform::Trim(gGradeNames[g]));
        for (int l = 1; l <= gClassesPerGrade[g]; ++l)
            LstBj->addItem(
                NumberZeroPadded(2, g) + NumberZeroPadded(2, l) + platform::Trim(gClassNames(g, l)));
    }

    // The stage options by school type.
    switch (gSchoolType) {
    case 2:
    case 5:
    case 13:
        OptFw2->setEnabled(true);
        OptFw3->setEnabled(true);
        break;
    case 3:
    case 6:
        OptFw2->setEnabled(false);
        OptFw3->setEnabled(true);
        break;
    case 4:
    case 12:
        OptFw2->setEnabled(true);
        OptFw3->setEnabled(false);
        break;
    case 8:
    case 9:
        OptFw2->setEnabled(true);
        OptFw3->setEnabled(true);
        // The new captions also reach the user's question, because rangeWords() takes the stage's
        // name from the button text.
        OptFw2->setText(QStringLiteral("小学"));
        OptFw3->setText(QStringLiteral("中学"));
        break;
    default:
        OptFw2->setVisible(false);
        OptFw3->setVisible(false);
        break;
    }
}

// Whole school and stages need no list, so both are cleared and disabled and no old selection
// lingers.
void ClassRangePart::Njbjbxjz()
{
    for (QListWidget* list : { LstNj, LstBj }) {
        list->clearSelection();
        list->setEnabled(false);
    }
}

void ClassRangePart::OptNj_Click()
{
    LstBj->clearSelection();
    LstBj->setEnabled(false);
    LstNj->setEnabled(true);
    if (LstNj->count() > 0) {
        // The first grade is preselected, so that the range is not empty right after the switch.
        LstNj->setCurrentRow(0);
        LstNj->item(0)->setSelected(true);
    }
}

void ClassRangePart::OptBj_Click()
{
    // While gUserEventsEnabled is off the lists keep their selection and enabled state.
    if (!gUserEventsEnabled)
        return;
    LstNj->clearSelection();
    LstNj->setEnabled(false);
    LstBj->setEnabled(true);
    if (LstBj->count() > 0) {
        LstBj->setCurrentRow(0);
        LstBj->item(0)->setSelected(true);
    }
}

void ClassRangePart::Jsnjfw()
{
    // Passes 2 for the first stage button, 3 for the second and 0 for neither. HBxnjjh() calls
    // this just before it reads the two members, so they match the current button.
    const auto [first, last] = StageGradeRange(gSchoolType,
        OptFw2->isChecked()       ? 2
            : OptFw3->isChecked() ? 3
                                  : 0);
    mStageFirstGrade = first;
    mStageLastGrade = last;
}

QString ClassRangePart::HBxnjjh()
{
    if (OptQx->isChecked())
        return setup::GradeCodesWithClasses(gFirstGrade, gLastGrade, mRangeGradeCount);
    if (OptFw2->isChecked() || OptFw3->isChecked()) {
        Jsnjfw();
        return setup::GradeCodesWithClasses(mStageFirstGrade, mStageLastGrade, mRangeGradeCount);
    }
    // Reached for single grades. With single classes chosen the grade list has been cleared, so no
    // grade is collected.
    QStringList chosen;
    for (int i = 0; i < LstNj->count(); ++i)
        if (LstNj->item(i)->isSelected())
            chosen << LstNj->item(i)->text().left(2);
    return setup::GradeCodesWithClasses(chosen, mRangeGradeCount);
}

QString ClassRangePart::HBxbjjh()
{
    // Every choice but single classes goes through the grades: their codes are expanded to the
    // codes of their classes.
    if (!OptBj->isChecked())
        return setup::ClassCodesOfGrades(HBxnjjh());
    QString codes;
    // Joins four digits for each selected class without a separator: classes 2 and 3 of grade 3
    // give "03020303".
    for (int i = 0; i < LstBj->count(); ++i)
        if (LstBj->item(i)->isSelected())
            codes += LstBj->item(i)->text().left(4);
    return codes;
}

// Each result ends in "的", so that a course name can follow directly. Two classes A and B give
// "A、B等班级的".
QString ClassRangePart::rangeWords() const
{
    if (OptQx->isChecked())
        return QStringLiteral("全校各班的");
    if (OptFw2->isChecked() || OptFw3->isChecked())
        return (OptFw2->isChecked() ? OptFw2 : OptFw3)->text().left(2) + QStringLiteral("各班的");
    QStringList names;
    if (OptNj->isChecked()) {
        for (int i = 0; i < LstNj->count(); ++i)
            if (LstNj->item(i)->isSelected())
                names << LstNj->item(i)->text().mid(2);
        return names.join(QStringLiteral("、")) + QStringLiteral("年级各班的");
    }
    // Class texts lose four leading digits here, grade texts above only two.
    for (int i = 0; i < LstBj->count(); ++i)
        if (LstBj->item(i)->isSelected())
            names << platform::TrimRight(LstBj->item(i)->text().mid(4));
    return names.join(QStringLiteral("、")) + QStringLiteral("等班级的");
}

} // namespace setup
