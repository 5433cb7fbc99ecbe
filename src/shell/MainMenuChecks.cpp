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

QString mergedTimetableCalendarRefusal(const QString& table)
{
    return QStringLiteral("　　合并后的课表正在“打印导出”窗体中查看，") + table
        + QStringLiteral(
            "也要在这个窗体中编排，并且编排前要从全校条件文件读入每周的天数，会改变合并后课表的天数，"
            "所以不能编排")
        + table + QStringLiteral("！如果需要编排，请退出《Kelvora》，重新运行。");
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
