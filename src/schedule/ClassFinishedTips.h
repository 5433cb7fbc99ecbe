#pragma once
// The operation wizard's texts when classes are finished: the first class, every class, and the note
// naming the classes whose timetables the automatic swapper changed.
#include <QString>

namespace schedule {

// Tip 11, after the first class: wholeWeek says whether the week in effect is the whole week.
QString FirstClassTip(bool wholeWeek);
// Tip 12, after the last class; advanced adds the several-timetables and checking commands.
QString AllClassesTip(bool advanced);
// The note after tip 12 naming the classes of a packed list of 4-digit class codes (repeats counted
// once), "这些" for several classes and "该" for one; "" for an empty list.
QString AutoSwappedNote(QString packedClassCodes);
// The wizard caption of tip n.
QString WizardCaption(int n);

} // namespace schedule
