#include "adjust/SchedulingEntry.h"

#include "core/ClassDataReader.h"
#include "core/ConditionsReader.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "shell/MainMenuChecks.h"

namespace adjust {

using namespace Module1;

EntryChoice CheckSchedulingEntry()
{
    if (!shell::fileCheck()
        || !shell::teacherCheck(QStringLiteral("教师姓名文件未打开或未输入，不能进行这一步操作！"))
        || !shell::conditionsCheck(
            QStringLiteral("全校条件文件未打开或未输入完成，不能进行这一步操作！"), LoadSchoolConditions))
        return EntryChoice::Refused;
    if (gClassesWithDataCount < gTotalClassCount)
        LoadClassData();
    if (gNoClassDataComplete == 0 && gClassesWithDataCount > 0)
        return EntryChoice::SchedulingWindow;
    ShowError(QStringLiteral("班级排课数据文件未打开或未输入完成，不能进行这一步操作！"));
    return EntryChoice::ClassDataWindow;
}

} // namespace adjust
