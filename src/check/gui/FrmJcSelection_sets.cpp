// The checking window's sets: what the controls hold, the packed code sets they turn into before every
// toolbar action, the parameters the checks read, and the common periods painted on the picker.
#include "check/gui/FrmJcSelection.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/TimetableGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

using namespace Module1;

namespace check {

// ---- The sets
// ---------------------------------------------------------------------------------------------------

CheckingChoices JcSelectionPart::choices() const
{
    // Takes one snapshot of the controls for the code-building functions to work from; nothing is
    // written to the shared sets here.
    CheckingChoices c;
    c.wholeDay = ChkQt->isChecked();
    for (int i = 0; i < 3; ++i)
        c.halfDays[size_t(i)] = ChkWb[size_t(i)]->isChecked();
    // List rows count from 0 and periods from 1, so selected rows 0 and 2 become periods 1 and 3.
    for (int i = 0; i < LstJc->count(); ++i)
        if (LstJc->item(i)->isSelected())
            c.selectedPeriods.push_back(i + 1);
    c.wholeWeek = ChkQz->isChecked();
    c.scope = OptBj->isChecked() ? CheckingChoices::Scope::Classes
        : OptNj->isChecked()     ? CheckingChoices::Scope::Grades
                                 : CheckingChoices::Scope::WholeSchool;
    // Only the selected grade lines are copied, whereas the teacher and course lists below are
    // copied whole, with a flag at the same index for each line.
    for (int i = 0; i < LstNj->count(); ++i)
        if (LstNj->item(i)->isSelected())
            c.selectedGradeLines << LstNj->item(i)->text();
    c.byClassAndCourse = OptXzjsfs[1]->isChecked();
    c.allTeachers = ChkQbjs->isChecked();
    for (int i = 0; i < LstJs->count(); ++i) {
        c.teacherListLines << LstJs->item(i)->text();
        c.teacherSelected.push_back(LstJs->item(i)->isSelected());
    }
    c.allCourses = ChkQbkc->isChecked();
    for (int i = 0; i < LstKc->count(); ++i) {
        c.courseListLines << LstKc->item(i)->text();
        c.courseSelected.push_back(LstKc->item(i)->isSelected());
    }
    return c;
}

QString JcSelectionPart::HBxjcjh() const
{
    return chosenPeriodCodes(choices());
}

// Not const, because it also stores the grade count in the host's sets. Each grade takes two
// characters, so a six-character string counts as 3. Grades that rebuildSelectionSets later skips
// are still in this count.
QString JcSelectionPart::HBxnjjh()
{
    const QString codes = chosenGradeCodes(choices());
    mHost.sets().selectedGradeCount = int(codes.size()) / 2;
    return codes;
}

// Teachers come either straight from the list or from the classes and courses. The second way
// reads selectedClassCodes, so the class set must be rebuilt before this is called.
QString JcSelectionPart::HBxykjsjh()
{
    const CheckingChoices c = choices();
    if (teachersFromList(c))
        return listedTeacherCodes(c);
    Csbjxkjsjh();
    return mHost.sets().classCourseTeacherCodes;
}

void JcSelectionPart::Csbxkcjh()
{
    mHost.sets().selectedCourseCodes = chosenCourseCodes(choices());
}

void JcSelectionPart::Csbjxkjsjh()
{
    // The course codes must be fresh before the next step combines them with the class codes,
    // which are used as they stand.
    Csbxkcjh();
    JcSelectionSets& sets = mHost.sets();
    sets.classCourseTeacherCodes = classCourseTeacherCodes(sets.selectedCourseCodes, sets.selectedClassCodes);
    // With both the whole day and the whole week ticked, selectedPeriodCodes keeps its earlier
    // value.
    if (!ChkQt->isChecked() || !ChkQz->isChecked())
        sets.selectedPeriodCodes = HBxjcjh();
}

// ---- What the checks read
// --------------------------------------------------------------------------------------

CheckParameters JcSelectionPart::checkParameters() const
{
    CheckParameters p;
    // With no current row the index is -1 and the text is empty.
    p.nIndex = LstNz->currentRow();
    p.nText = LstNz->currentItem() ? LstNz->currentItem()->text() : QString();
    p.greaterEqual = OptDydy[1]->isChecked();
    p.sameCourseClass = ChkTkcbj->isChecked();
    // Slot 0 holds the whole-day tick and slots 1 to 3 hold the three ChkWb boxes, hence the shift
    // by one.
    p.halfDays[0] = ChkQt->isChecked();
    for (int i = 0; i < 3; ++i)
        p.halfDays[i + 1] = ChkWb[size_t(i)]->isChecked();
    p.markOption = OptQbbf[0]->isChecked() ? 0 : 1;
    p.markCaptions[0] = OptQbbf[0]->text();
    p.markCaptions[1] = OptQbbf[1]->text();
    if (OptQt->isChecked()) {
        p.rangeOption = -1;
        p.rangeCaption = OptQt->text();
    } else {
        // Only buttons 0 to 2 are tested; 3 stands when none of them is checked. OptWb therefore
        // needs a fourth button for the caption read below.
        p.rangeOption = 3;
        for (int i = 0; i < 3; ++i)
            if (OptWb[size_t(i)]->isChecked()) {
                p.rangeOption = i;
                break;
            }
        p.rangeCaption = OptWb[size_t(p.rangeOption)]->text();
    }
    p.wholeWeek = ChkQz->isChecked();
    for (int i = 0; i < LstXq->count(); ++i)
        p.weekdaySelected.push_back(LstXq->item(i)->isSelected());
    p.periodCodes = HBxjcjh();
    for (int i = 0; i < LstKc1->count(); ++i)
        p.group1Lines << LstKc1->item(i)->text();
    for (int i = 0; i < LstKc2->count(); ++i)
        p.group2Lines << LstKc2->item(i)->text();
    p.standard1 = int(platform::Val(LblGdbz1->text()));
    p.standard2 = int(platform::Val(LblGdbz2->text()));
    // Header rows and columns are skipped, so pickerCells[0][0] is the first body cell.
    for (int r = MSFG->fixedRows(); r < MSFG->rows(); ++r) {
        QStringList row;
        for (int c = MSFG->fixedCols(); c < MSFG->cols(); ++c)
            row << MSFG->textMatrix(r, c);
        p.pickerCells.push_back(row);
    }
    p.meetingsTicked = ChkHhyhd->isChecked();
    p.meetingsCaption = ChkHhyhd->text();
    p.allTeachers = ChkQbjs->isChecked();
    return p;
}

// For a room check only the room set is renewed, and the grade, class and teacher sets keep their
// values. For other checks the order is grades and classes first, then teachers.
void JcSelectionPart::rebuildSelectionSets(int item)
{
    JcSelectionSets& sets = mHost.sets();
    if (checkObjectsOf(item) == CheckObjects::Rooms) {
        sets.selectedRoomCodes.clear();
        // Each room adds exactly three digits: a line starting with "12 " gives "012". The count
        // below relies on that fixed width.
        for (int i = 0; i < LstJshi->count(); ++i)
            if (ChkQbjshi->isChecked() || LstJshi->item(i)->isSelected())
                sets.selectedRoomCodes
                    += NumberZeroPadded(3, int(platform::Val(LstJshi->item(i)->text().left(3))));
        sets.selectedRoomCount = int(sets.selectedRoomCodes.size()) / 3;
        return;
    }
    sets.selectedGradeCodes.clear();
    sets.selectedClassCodes.clear();
    if (!OptBj->isChecked()) {
        const QString grades = HBxnjjh();
        for (int i = 0; i + 2 <= grades.size(); i += 2) {
            const int g = grades.mid(i, 2).toInt();
            // The range test comes first so that gClassesPerGrade is not asked about a grade
            // outside the model. Grades without classes are dropped as well.
            if (g < gFirstGrade || g > gLastGrade || gClassesPerGrade(g) < 1)
                continue;
            sets.selectedGradeCodes += grades.mid(i, 2);
            // A class code is the two grade digits and a two-digit class number: grade "07" with 3
            // classes adds "070107020703".
            for (int c = 1; c <= gClassesPerGrade(g); ++c)
                sets.selectedClassCodes += grades.mid(i, 2) + NumberZeroPadded(2, c);
        }
    } else {
        // Classes picked by hand leave selectedGradeCodes empty; the first four characters of a
        // line are taken as the class code.
        for (int i = 0; i < LstBj->count(); ++i)
            if (LstBj->item(i)->isSelected())
                sets.selectedClassCodes += LstBj->item(i)->text().left(4);
    }
    sets.selectedClassCount = int(sets.selectedClassCodes.size()) / 4;
    // Must follow the class codes, from which the teachers may be derived. Teacher codes are three
    // characters each.
    sets.selectedTeacherCodes = HBxykjsjh();
    sets.selectedTeacherCount = int(sets.selectedTeacherCodes.size()) / 3;
}

void JcSelectionPart::showCommonPeriods(const CheckRun::CommonPeriods& common)
{
    gPeriodsNotCommonList = common.notCommon;
    gPeriodsBlockedList = common.blocked;
    Label9->show();
    MSFG->show();
    fitPicker();
    // Redrawing is held back while the cells are coloured and must be switched on again at the
    // end.
    MSFG->setRedraw(false);
    for (size_t r = 0; r < common.cellColours.size(); ++r)
        for (size_t c = 0; c < common.cellColours[r].size(); ++c) {
            // Colours are indexed from the first body cell: with one fixed row, colour row 0 goes
            // to grid row 1. Colours beyond the grid's size are skipped.
            const int row = int(r) + MSFG->fixedRows(), col = int(c) + MSFG->fixedCols();
            if (row < MSFG->rows() && col < MSFG->cols())
                MSFG->setCellBackColor(row, col, common.cellColours[r][c]);
        }
    MSFG->setRedraw(true);
}

} // namespace check
