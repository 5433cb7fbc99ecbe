#pragma once
// What the parts of the checking window share: the packed selection sets, and the window that holds the
// parts (FrmJc, or a test's stand-in) as each part sees it. A part reaches the window and the other part
// through its host only.
#include "check/CheckRunner.h"
#include "check/CheckingSetup.h"

#include <QString>

class QWidget;

namespace windows {
class Guard;
}

namespace check {

// The selection sets: packed code strings of fixed-width items and their counts. The choices rebuild them
// before every toolbar action; the checks read them.
struct JcSelectionSets {
    QString selectedTeacherCodes;
    int selectedTeacherCount = 0;
    QString selectedRoomCodes;
    int selectedRoomCount = 0;
    QString selectedGradeCodes;
    int selectedGradeCount = 0;
    QString selectedClassCodes;
    int selectedClassCount = 0;
    QString selectedCourseCodes;
    QString selectedPeriodCodes;
    QString classCourseTeacherCodes;
};

// The window as the selection part (the check list, the parameters and the objects) sees it.
class JcSelectionHost {
public:
    virtual ~JcSelectionHost() = default;
    // The window's guard: every handler of a part is connected through it (with a callable).
    virtual const windows::Guard& guard() const = 0;
    virtual JcSelectionSets& sets() = 0;
    // A check was chosen: the result area follows it.
    virtual void checkChosen(const CheckItemSetup& setup) = 0;
};

// The window as the run part (the toolbar, the result area and the output of the findings) sees it.
class JcRunHost {
public:
    virtual ~JcRunHost() = default;
    virtual const windows::Guard& guard() const = 0;
    virtual JcSelectionSets& sets() = 0;
    // The window the parts' controls live in.
    virtual QWidget* hostWidget() = 0;
    // The chosen check item, or -1; a check item chosen by a check of the scheduling window.
    virtual int checkItem() const = 0;
    virtual void chooseCheckItem(int item) = 0;
    // The parameters the checks read from the controls, and the selection sets rebuilt from the choices.
    virtual CheckParameters checkParameters() const = 0;
    virtual void rebuildSelectionSets(int item) = 0;
    // The period picker laid out for the model's week as it stands, and the common periods painted on it.
    virtual void layOutPicker() = 0;
    virtual void showCommonPeriods(const CheckRun::CommonPeriods& common) = 0;
    // The window closed, as its close box closes it; unloaded as another window unloads it (destroyed once
    // the running handler has returned).
    virtual void closeWindow() = 0;
    virtual void unloadWindow() = 0;
};

} // namespace check
