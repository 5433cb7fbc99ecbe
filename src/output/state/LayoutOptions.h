#pragma once
// Page ③'s options without the window: the print width of class names by style and school type, the
// entries of the last column's width for the report tables, the back colour that shows a fill colour, and
// the wizard tip about short names.
#include <QString>
#include <QStringList>
#include <optional>

namespace output {

// The class-name width printed for the style (0 short, 1 full): primary schools and kindergartens (types
// 7 and 11) one less than the names for both styles, types 9 and 10 the full width for both, other types
// the full width for full names and one less for short ones.
int printClassNameWidth(int style, int schoolType, int classNameWidth);
// The last column's widths of the teacher-assignment and room-usage tables: "自动", then i × (the printed
// class-name width + 3) for i = 1 … 30.
QStringList lastColumnEntries(int printClassNameWidth);
// The place of a fill colour in the full list (白 黄 绿 橙 红 蓝 紫 灰) from the list's index and size (a
// list of fewer than 8 entries has lost "白").
int fillColourPlace(int index, int count);
// The back colour (0x00BBGGRR) that shows the fill colour at that place; nothing for another place.
std::optional<int> fillBackColour(int place);
// The text of wizard tip 27 for what is printed short ("班级", "课程", "教师", "教室").
QString shortNameTip(const QString& what);

} // namespace output
