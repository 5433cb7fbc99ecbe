#include "output/state/PrintWindowLink.h"

#include "core/Model.h"
#include "output/view/ViewRegistry.h"

#include <cmath>

namespace output {

PrintWindowCalls& printWindowLink()
{
    static PrintWindowCalls calls;
    return calls;
}

bool openPrintWindowForTimetables()
{
    const PrintWindowCalls& link = printWindowLink();
    if (!link.open)
        return false;
    Module1::gSavedOperationMode = Module1::gOperationMode;
    Module1::gPrintRequest = 0;
    link.open();
    return true;
}

bool printRequestAvailable(int request)
{
    return request >= 3 && request <= 10 && printWindowLink().viewItemAtOnce
        && itemHasBuilder(static_cast<PrintItem>(request));
}

bool runPrintRequest(int request)
{
    if (!printRequestAvailable(request))
        return false;
    Module1::gSavedOperationMode = Module1::gOperationMode;
    Module1::gPrintRequest = request;
    printWindowLink().viewItemAtOnce(request);
    return true;
}

bool runUnifiedLessonView()
{
    const int item = static_cast<int>(PrintItem::UnifiedLessons);
    if (!printRequestAvailable(item))
        return false;
    Module1::gSavedOperationMode = Module1::gOperationMode;
    Module1::gOperationMode = QStringLiteral("查统");
    Module1::gPrintRequest = 0;
    printWindowLink().viewItemAtOnce(item);
    return true;
}

PrintWindowReturn returnAfterClosing(const QString& lastAction, const QString& mode)
{
    if (lastAction == u"打印" || mode == u"查调" || mode == u"查代")
        return PrintWindowReturn::SchedulingWindow;
    if (mode == u"全校设置")
        return PrintWindowReturn::ConditionsWindow;
    if (mode == u"班级设置")
        return PrintWindowReturn::ClassDataWindow;
    if (mode == u"行事历" || mode == u"校历" || mode == u"进度表" || mode == u"年历")
        return PrintWindowReturn::MainWindow;
    // A comparison reads the other timetable into a table of its own and leaves the open school as it was:
    // back to the scheduling window that asked for it. A merge leaves the model mixed: the program ends.
    if (mode == u"比较课表")
        return PrintWindowReturn::SchedulingWindow;
    if (mode == u"合并正课补课课表")
        return PrintWindowReturn::EndOfProgram;
    return PrintWindowReturn::Nowhere;
}

PrintWindowGeometry printWindowGeometry(int screenWidth, int screenHeight, int currentHeight)
{
    PrintWindowGeometry g;
    g.width = screenWidth == 20490 || screenWidth == 21600
        ? screenWidth
        : static_cast<int>(std::lround(screenWidth * 0.94));
    g.height = screenHeight > 0 ? screenHeight : currentHeight;
    // Each difference is rounded to a whole number first, then halved with integer division.
    g.left = (screenWidth - g.width) / 2;
    g.top = (screenHeight - g.height) / 2;
    return g;
}

} // namespace output
