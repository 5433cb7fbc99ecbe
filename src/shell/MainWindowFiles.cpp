#include "shell/MainWindowFiles.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "shell/MainWindowStart.h"
#include "shell/SchedulingFiles.h"

#include <QFile>
#include <QFileInfo>

using namespace Module1;

namespace shell {

SafetyCopy makeSafetyCopy(const QString& tag)
{
    SafetyCopy copy;
    copy.base = gFileBasePath + QLatin1Char('_') + tag + NowTextShortYear();
    if (!QFile::exists(gFileBasePath + kTeacherNamesSuffix)) {
        copy.noTeacherNames = true;
        return copy;
    }
    const FileSetCopy files = copyFileSet(gFileBasePath, copy.base, { kMarkerSuffix, kTeacherNamesSuffix },
        { kConditionsSuffix, kClassDataSuffix, kTimetableSuffix });
    copy.ok = files.ok;
    copy.errorText = files.message();
    return copy;
}

AutoNewFile autoNewFile(const QString& dataFolder, const QDate& today, int term)
{
    const AutoNewFolders folders = autoNewFolders(dataFolder, today);
    const QString folder = term == 1 ? folders.firstTerm : term == 2 ? folders.secondTerm : folders.schoolYear;
    AutoNewFile file;
    file.folder = withTrailingSlash(folder);
    if (term == 1 || term == 2)
        file.fileName = QFileInfo(folder).fileName();
    return file;
}

} // namespace shell
