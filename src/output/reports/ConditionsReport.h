#pragma once
// The whole-school conditions report ("全校排课条件"): the school's scheduling conditions as readable text
// lines: school and calendar, day structure, grades and classes, courses with avoided and research
// periods, the course rule lists, rooms, do-not-schedule entries, teacher requirements and pairs, the
// daily maximum and flags, and the unified lessons. Text only.
#include "output/state/PrintViewState.h"
#include "output/state/PrintWindow.h"
#include "output/state/PrintWindowState.h"
#include "output/state/TableSource.h"

#include <QString>

namespace output {

// The scope word before the research question of the do-not-schedule entries: "全校" without stages,
// else the stages whose research periods are used ("小学和中学", "初中", …), "" when neither is.
QString HJyfwbt(const TableSource& src);

// The builder of item 3: the report into the preview, its lines counted in mTableRowCount. It reads the
// model and the window's period counts and changes neither (the day line works on copies). A code outside
// its table raises platform::RuntimeError.
void Ckqxpktj(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w);

} // namespace output
