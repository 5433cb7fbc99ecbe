/*
 * Tests one character of the tip flags, unless all tips are switched on.
 */
#include "core/WizardTips.h"

#include "core/Model.h"
#include "platform/VbString.h"

namespace Module1 {

bool WizardTipOn(int n)
{
    return gShowAllWizardTips == 1 || platform::Mid(gWizardTipFlags, n, 1) == QLatin1String("1");
}

} // namespace Module1
