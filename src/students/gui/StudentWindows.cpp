#include "students/gui/StudentWindows.h"

#include "output/PrintFormatSettings.h"
#include "platform/VbString.h"
#include "platform/gui/Forms.h"
#include "shell/gui/FrmPkbWindows.h"
#include "shell/gui/WindowSupport.h"
#include "students/gui/FrmFb.h"
#include "students/gui/FrmJf.h"

#include <QLineEdit>

namespace students {

void registerStudentWindows()
{
    shell::mainMenuWindows().showPlacementWindow = [] { platform::Forms::show<FrmFb>(); };
    shell::mainMenuWindows().showScoreWindow = [] { platform::Forms::show<FrmJf>(); };
}

int wholeNumberInBox(const QLineEdit* box)
{
    const double v = platform::Val(box->text());
    return v >= -2147483648.0 && v <= 2147483647.0 ? platform::CInt(v) : 0;
}

void saveSettingsOnClose(bool& saved, const QString& windowName)
{
    if (saved)
        return;
    saved = true;
    shell::runHandler(
        windowName, [] { output::savePrintSettingsFile(output::PrintSettingsWriter::ScoreWindows); });
}

} // namespace students
