#include "students/gui/StudentWindows.h"

#include "output/state/PrintFormatSettings.h"
#include "platform/VbString.h"
#include "platform/gui/Forms.h"
#include "students/gui/FrmFb.h"
#include "students/gui/FrmJf.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/WindowKit.h"

#include <QLineEdit>

namespace students {

void registerStudentWindows()
{
    windows::mainMenuWindows().showPlacementWindow = [] { platform::Forms::show<FrmFb>(); };
    windows::mainMenuWindows().showScoreWindow = [] { platform::Forms::show<FrmJf>(); };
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
    windows::runHandler(
        windowName, [] { output::savePrintSettingsFile(output::PrintSettingsWriter::ScoreWindows); });
}

} // namespace students
