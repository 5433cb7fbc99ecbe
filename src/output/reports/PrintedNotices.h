#pragma once
// The notices the scheduling window composes and the print window prints (item 17): those of a temporary
// swap or forced change (gChangeNoticeTexts) and those of the substitutions of the absent teachers
// (gSubstitutionNoticeTexts), several copies each, as text in the preview or on a worksheet.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableSource.h"

namespace output {

// The swap or change notices: the first teacher's (twice for a salutation that names two teachers), the
// second teacher's, then the class notices in the copies the user asks for ("班级临时调课通知一式几份？").
void Cklsdktz(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);

// The substitution notices, one per absent teacher and substitute, in the copies the user asks for
// ("临时代课通知一式几份？"); an answer that is no whole number, or 0, shows nothing.
void Cklsdaiktz(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);

// Item 17 by the operation mode: "代课" the substitution notices, otherwise ("调课", "修改") the swap or
// change notices.
void CkNotices(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);

} // namespace output
