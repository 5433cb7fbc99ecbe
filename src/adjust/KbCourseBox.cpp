/*
 * Stateless helpers that work out the course frame's caption, whether placed lessons are deducted,
 * and an item's course code from their arguments alone.
 */
#include "adjust/KbCourseBox.h"

#include "core/Model.h"
#include "platform/VbString.h"

#include <algorithm>

using namespace Module1;

namespace adjust {

QString courseOrderCaption(const QString& mode, int phase, bool unplacedChosen, int makeUpSeparate)
{
    const bool toPlace = mode == u"人班" || (phase == 2 && unplacedChosen);
    if (toPlace)
        return makeUpSeparate > 0 ? QStringLiteral("课程全周(补课)未排节数")
                                  : QStringLiteral("课程及未排节数");
    return makeUpSeparate > 0 ? QStringLiteral("课程全周(补课)节数") : QStringLiteral("课程及每周节数");
}

bool subtractsPlacedLessons(const QString& mode, bool unplacedChosen, int passCount, int makeUpSeparate)
{
    if (mode != u"机排" && mode != u"人班")
        return false;
    // In "机排" with unplacedChosen, passCount 1 gives false when makeUpSeparate is 1, but true when
    // it is 0.
    return mode == u"人班" || (unplacedChosen && (passCount == 0 || makeUpSeparate == 0));
}

int itemCourse(const QString& item)
{
    // Only the first three characters are read, so codes need zero padding: "012" gives 12.
    return platform::ValInt(item.left(3));
}

} // namespace adjust
