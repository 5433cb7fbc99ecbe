#pragma once
// Whether a tip of the operation wizard is to be shown, from the tip flags of the model.
namespace Module1 {

// True when tip n is to be shown: character n of gWizardTipFlags is "1", or all tips are shown.
bool WizardTipOn(int n);

} // namespace Module1
