#pragma once
// The texts and colours of the cells of the floating timetable window: class, teacher and room cells of a
// week or a master table, the teachers of a lesson fitted to the cell, the column width, the colours of a
// class's week, the course colour table and the palette of distinct texts. Pure functions of the model and
// of a small description of the view; the window keeps the width it gets in its own state.
#include <QString>

namespace check {

// What the floating window shows, as far as texts and colours depend on it.
struct FloatingView {
    QString mode; // the mode word (gOperationMode): "查班", "查师", "查室", "多室…", "查教师总表2S", …
    int currentGridIndex = 0; // gCurrentGridIndex of the scheduling window
    int checkItemIndex = 0; // gCheckItemIndex of the checking window
    QString listFrameCaption; // the caption of the list frame Frame1: "班级", "教师", "教室" or ""
    int layer = 1; // the layer shown: 1 long-term, 2 temporary
    QString swapModeText; // "调课" while the swap button is down
    int rowsArePeriods = 0; // 1 when the grid's rows run over periods (vertical master table)
    bool fullColour = true; // "全彩显示"
};

// True when teacher and room cells are room cells: the modes "查室", "人室", "检查教室" and those beginning
// with "多室" or "查教室总表".
bool isRoomView(const QString& mode);

// FrmJdkb::HGkd: the width in characters of a body column for the view.
int HGkd(const FloatingView& view);

// FrmJdkb::HJsmjh: the teachers of the packed 3-digit codes fitted to the width: padded full names,
// two-character forms, one-character abbreviations or the number of teachers ("２", "２人"), with "＆"
// between names where the width allows it. An empty list gives "".
QString HJsmjh(const FloatingView& view, const QString& codes, int width);

// FrmJdkb::HRkjsm: the teachers of the class's lesson at that weekday and period on the layer shown: the
// head teacher, "全部教师" or the teachers of a unified lesson; the teacher of an ordinary lesson, with the
// joint-teaching teacher after it.
QString HRkjsm(const FloatingView& view, int width, int Nj, int Bj, int Xq, int Jc);

// FrmJdkb::HBbyjknr: the class cell as three parts (course, teachers, room) each padded with "　" to the
// width; a free cell is five "　" whatever the width.
QString HBbyjknr(const FloatingView& view, int width, int Xq, int Jc, int Nj, int Bj);

// FrmJdkb::HSbyjknr: the teacher cell (teacher views) or room cell (room views) of teacher or room Ssh as
// three parts (course or block, class, room or teacher) each padded to the width. Ssh 0 or below gives
// three parts of blanks.
QString HSbyjknr(const FloatingView& view, int width, int Xq, int Jc, int Ssh);

// The class name as teacher and room cells show it: without its first character when that is "　", or "小"
// in a primary school (school type 7).
QString cellClassName(int grade, int cls);

// ---- Colours (BGR numbers) --------------------------------------------------------------------------------

// The background and text colour of a class's cell: in full colour the course colour table for the course
// on the layer shown (for a free cell the text colour is left as it is); plain, white with the text colour
// of the long-term cell's kind (unified green, locked red, else black).
void classWeekColours(const FloatingView& view, int Xq, int Jc, int Nj, int Bj, int& back, int& text);

// FrmJdkb::Bbbjsqjs: the course's background and text colour. Class meetings are grey on white; course 0
// is white and leaves the text colour as it is.
void Bbbjsqjs(int Kch, int& Bbbjs, int& Bbqjs);

// FrmJdkb::Jsbbjsqjs: the background of the n-th distinct lesson text of a teacher's or room's week.
int Jsbbjsqjs(int entryCount);

} // namespace check
