#include "adjust/SchedulingEntry.h"

#include "core/ClassDataReader.h"
#include "core/ConditionsReader.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/PartialReads.h"
#include "shell/MainMenuChecks.h"
#include "windows/ClassDataWindow.h"

namespace adjust {

using namespace Module1;

EntryChoice CheckSchedulingEntry()
{
    if (!shell::fileCheck()
        || !shell::teacherCheck(QStringLiteral("教师姓名文件未打开或未输入，不能进行这一步操作！"))
        || !shell::conditionsCheck(
            QStringLiteral("全校条件文件未打开或未输入完成，不能进行这一步操作！"), LoadSchoolConditions))
        return EntryChoice::Refused;
    // Conditions read only in part hold only the grades and classes before the point where the read
    // stopped: the class data would be read and scheduled against them, and nothing follows from them.
    if (IsReadInPart(SchoolFile::Conditions)) {
        ShowError(PartialReadText(SchoolFile::Conditions)
            + QStringLiteral(
                "\r\n　　全校条件文件未输入完成，不能进行这一步操作！请在主菜单按“还原”按钮，用备份的"
                "全校条件文件替换它，或在“全校条件”模块补全后保存。"));
        return EntryChoice::Refused;
    }
    // The open class-data window's changes not yet saved are the class data: the file is not read over
    // them.
    if (gClassesWithDataCount < gTotalClassCount && !windows::classDataWindowHoldsUnsavedChanges()) {
        LoadClassData();
        // The window that opens next takes this read instead of making its own.
        MarkClassDataReadForWindow();
    }
    if (gNoClassDataComplete == 0 && gClassesWithDataCount > 0)
        return EntryChoice::SchedulingWindow;
    ShowError(QStringLiteral("班级排课数据文件未打开或未输入完成，不能进行这一步操作！"));
    // A class-data file read only in part is mended by restoring it, not by entering its classes again:
    // the class-data window does not open by itself then.
    if (IsReadInPart(SchoolFile::ClassData)) {
        TakeClassDataReadForWindow();
        return EntryChoice::Refused;
    }
    return EntryChoice::ClassDataWindow;
}

} // namespace adjust
