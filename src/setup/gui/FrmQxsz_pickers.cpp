// The conditions window's pickers at work: page ①'s head-teacher choice, page ⑦'s course choice with
// the head-teacher box, and the "全部课程"/"全部" boxes of pages ③ and ⑥.
#include "setup/gui/FrmQxsz.h"

#include "core/Messages.h"
#include "core/Model.h"
#include "core/Pickers.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"
#include "setup/ConditionsClasses.h"
#include "setup/ConditionsRooms.h"
#include "setup/ConditionsUnified.h"
#include "setup/ConditionsWindow.h"
#include "setup/gui/FrmQxszBlocks.h"
#include "setup/gui/FrmQxszRules.h"
#include "setup/gui/FrmQxszSchool.h"
#include "setup/gui/FrmQxszTeachers.h"
#include "setup/gui/FrmQxszUnified.h"
#include "setup/gui/Picker.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolBar>

using namespace Module1;

void FrmQxsz::connectPickers()
{
    mSchool->connectPicker();
    // Page ⑥ in its add state: a sort by code of a teacher list leaves page ⑥'s first teacher chosen.
    mTeachers->afterCodeSort([this] { mBlocks->chooseFirstTeacherWhenAdding(); });
    // The whole teacher list back: nothing on page ⑤ can be added until a teacher is chosen again.
    mBlocks->afterTeachersEmptied([this] { mTeachers->disableAdds(); });
    mUnified->afterTeachersEmptied([this] { mTeachers->disableAdds(); });
    // Page ⑦'s add state keeps the chosen course through a sort.
    mRules->keepCourseThroughSort([this] { return mUnified->addingLesson(); });
    mBlocks->keepCourseThroughSort([this] { return mUnified->addingLesson(); });
}

void FrmQxsz::connectRequirementPages()
{
    mTeachers->connectHandlers();
    mBlocks->connectHandlers();
    mUnified->connectHandlers();
}
