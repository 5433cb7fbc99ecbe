// The print-and-export window's visibility rules: which option controls the chosen item, timetable kind,
// output path and interface level offer, with their captions; the preparation of the timetable kinds; and
// the handlers of the options that these rules read. Every rule only looks at the current state and sets its
// controls, so running it again changes nothing.
#include "output/gui/FrmDykb.h"
#include "output/gui/FrmDykb_kit.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "output/layout/PageGeometry.h"
#include "output/state/PrintFormatCheck.h"
#include "output/state/PrintFormatSettings.h"
#include "platform/gui/PreviewBox.h"
#include "windows/gui/WindowKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

using namespace Module1;
using Item = output::PrintItem;
using Kind = output::TimetableKind;

// ---- Rules of the layout and paper options --------------------------------------------------------------

// ---- Preparation of the timetable kinds -------------------------------------------------------------------

void FrmDykb::Bjb()
{
    const int k = HXmkb();
    objectSelection().startClassTimetables();
    attachments().offerClassTimetableBoxes(k);
    format().showStoredClassTimetableNames(k);
    RichTextBoxZb->clear();
}

void FrmDykb::Jsjshizkb()
{
    attachments().showStoredCellTeacherBox(HXmkb());
    format().offerCourseNames();
    // Schools whose classes go by full names only keep the class-name choice off.
    format().allowShortClassNames(gSchoolType != 9 && gSchoolType != 10);
    format().chooseFullRoomNames();
    RichTextBoxZb->clear();
}

void FrmDykb::Sjshikb()
{
    Jsjshizkb();
    format().allowShortClassNames(gSchoolType != 9 && gSchoolType != 10);
    format().showCourseNames(gInterfaceLevel == 1);
    attachments().clearAddedWidth();
    format().hideArrangement();
    RichTextBoxZb->clear();
}

// ---- Handlers of the options the rules read ---------------------------------------------------------------

void FrmDykb::connectRuleHandlers()
{
    auto user = [](auto rule) {
        return [rule] {
            if (gUserEventsEnabled)
                rule();
        };
    };
    recordFilters().connectQueryOptions(
        [rule = user([this] { objectSelection().Kcxsyc(); })](int) { rule(); });
    attachments().connectNoticesChoice(user([this] { paper().Btxsyc(); }));
    recordFilters().connectDateChanges(user([this] { attachments().Bwzfbfjsxsyc(); }));
}
