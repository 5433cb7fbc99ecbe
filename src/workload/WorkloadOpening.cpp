/*
 * Runs the opening checks in order and stops at the first that fails, so a refusal shows one
 * message; class data are loaded midway, because the last two checks read the class counts.
 */
#include "workload/WorkloadOpening.h"

#include "core/ClassDataReader.h"
#include "core/ConditionsReader.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "shell/MainMenuChecks.h"
#include "windows/ClassDataWindow.h"

using namespace Module1;

namespace workload {

bool WorkloadWindowMayOpen()
{
    if (gMergedTimetable) {
        ShowInfo(shell::kMergedTimetableWorkloadRefusal);
        return false;
    }
    if (!shell::fileCheck()
        || !shell::teacherCheck(QStringLiteral("教师姓名文件未打开或未输入，不能统计工作量和津贴！"))
        || !shell::conditionsCheck(
            QStringLiteral("全校条件文件未打开或未输入完成，不能统计工作量和津贴！"), LoadSchoolConditions))
        return false;
    // Class data the class-data window holds unsaved are not read over from the file.
    if (gClassesWithDataCount < gTotalClassCount && !windows::classDataWindowHoldsUnsavedChanges())
        LoadClassData();
    // Nothing scheduled is a refusal; missing class data below only asks.
    if (gScheduledClassCount <= 0) {
        ShowError(QStringLiteral("还未排课，不能统计工作量和津贴！"));
        return false;
    }
    // The same comparison as before the load, repeated because loading may have filled the gap.
    if (gClassesWithDataCount < gTotalClassCount) {
        if (!AskYesNo(QStringLiteral(
                "　　班级数据文件未输完成，统计的工作量和津贴可能不完整。现在统计工作量和津贴吗？")))
            return false;
    }
    return true;
}

} // namespace workload
