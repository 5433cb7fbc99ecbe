#include "shell/MainMenuChecks.h"

#include "core/Messages.h"
#include "core/Model.h"
#include "core/TeacherNamesFile.h"

namespace shell {

using namespace Module1;

bool fileCheck()
{
    if (gFileBaseName.isEmpty()) {
        ShowInfo(QStringLiteral("请先新建或打开排课文件！"));
        return false;
    }
    // A merged timetable is in memory for the rest of the run: a window opened on it would edit tables
    // no file of the school holds, and every save would be refused.
    if (gMergedTimetable) {
        ShowInfo(kMergedTimetableEntryRefusal);
        return false;
    }
    return true;
}

bool teacherCheck(const QString& refusal)
{
    if (gTeacherCount == 0)
        LoadTeacherNames();
    if (gTeacherCount > 0)
        return true;
    ShowError(refusal);
    return false;
}

bool conditionsCheck(const QString& refusal, const std::function<void()>& loadConditions)
{
    if (gConditionsLoaded == 0 && loadConditions)
        loadConditions();
    gConditionsLoaded = !gSchoolFullName.isEmpty() && gTotalClassCount != 0 ? 1 : 0;
    if (gConditionsLoaded != 0)
        return true;
    ShowError(refusal);
    return false;
}

} // namespace shell
