/*
 * Builds the headings and print titles of the invigilation table from the shared name widths, and
 * searches the teacher rows and the three lists by name. Everything works on the InvigilationState
 * passed in; the two teacher searches may also move its current cell, so a caller that needs the
 * old position must save it first. setInvigilationHeadings writes the print titles of every column
 * and setNumberColumnTitles then replaces those of columns 8 and 9, so running the first again
 * undoes the second.
 */
#include "exams/InvigilationLookups.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/PersonNames.h"
#include "platform/VbString.h"

using namespace Module1;
using platform::kFullBlank;
using platform::Repeat;

namespace exams {

QString invigilationTableHeading()
{
    QString heading = QStringLiteral("次号|场次|日 　　期|开　始|结　束|班 ")
        + Repeat(kFullBlank, gClassNameWidth - 1)
        + QStringLiteral("级|人数|考 　　　 　场|　起始考号　|　终止考号　|科 　　　　　目|");
    // The plain titles are three characters long. For wider names the title with its leading blank
    // has four, and the padding fills the rest: width 6 gives 4 + 2 characters.
    if (gTeacherNameWidth <= 3)
        heading += QStringLiteral("监考１|监考２");
    else
        heading += QStringLiteral("　监考１") + Repeat(kFullBlank, gTeacherNameWidth - 4)
            + QStringLiteral("|　监考２") + Repeat(kFullBlank, gTeacherNameWidth - 4);
    return heading;
}

void setInvigilationHeadings(InvigilationState& state)
{
    state.mTableFormatString = invigilationTableHeading();
    const QStringList titles = state.mTableFormatString.split(QLatin1Char('|'));
    if (state.MSFG.empty())
        state.MSFG.resize(1);
    for (int c = 0; c < kInvigilationColumns && c < titles.size(); ++c) {
        state.MSFG[0][static_cast<std::size_t>(c)] = titles[c];
        state.mTableColumnTitles[static_cast<std::size_t>(c)] = titles[c];
    }
    // These columns get print titles of their own, while row 0 keeps the headings from the loop.
    // The lengths are measured last so that they fit the replaced texts. With gClassNameWidth 6,
    // column 5 is 班, four blanks and 级.
    state.mTableColumnTitles[3] = QStringLiteral("开始时间　");
    state.mTableColumnTitles[4] = QStringLiteral("结束时间　");
    state.mTableColumnTitles[5]
        = QStringLiteral("班") + Repeat(kFullBlank, gClassNameWidth - 2) + QStringLiteral("级");
    state.mTableColumnTitles[7]
        = QStringLiteral("考") + Repeat(kFullBlank, gClassNameWidth - 2) + QStringLiteral("场");
    state.mTableColumnTitles[10]
        = QStringLiteral("课") + Repeat(kFullBlank, gCourseNameWidth - 2) + QStringLiteral("程");
    for (int c = 0; c < kInvigilationColumns; ++c)
        state.mColumnTitleLengths[static_cast<std::size_t>(c)]
            = static_cast<int>(state.mTableColumnTitles[static_cast<std::size_t>(c)].size());
}

bool HSfyygjs(InvigilationState& state)
{
    state.mTeacherCurrentColumn = 1;
    const int last = static_cast<int>(state.MSFGJs.size()) - 1;
    // Starts at row 1 so that the heading text cannot count as a teacher. When the table holds
    // only its heading, the current row becomes 0.
    for (int row = 1; row <= last; ++row)
        if (state.MSFGJs[static_cast<std::size_t>(row)].name == state.TxtJs) {
            state.mTeacherCurrentRow = row;
            return true;
        }
    state.mTeacherCurrentRow = last;
    return false;
}

std::optional<int> Hjsxh(InvigilationState& state, const QString& name)
{
    const int last = static_cast<int>(state.MSFGJs.size()) - 1;
    // The first row of that name gives the code; a later teacher of the same name is not reached.
    for (int row = 0; row <= last; ++row)
        if (state.MSFGJs[static_cast<std::size_t>(row)].name == name)
            return state.MSFGJs[static_cast<std::size_t>(row)].code;
    state.mTeacherCurrentColumn = 1;
    state.mTeacherCurrentRow = last;
    return std::nullopt;
}

void Jkjsjsz(InvigilationState& state)
{
    state.mTeacherNameCount = static_cast<int>(state.MSFGJs.size()) - 1;
    for (std::size_t row = 1; row < state.MSFGJs.size(); ++row) {
        const TeacherRow& t = state.MSFGJs[row];
        if (t.code < 0)
            continue;
        // The name arrays are indexed by teacher code, not by row, so they must grow before the
        // writes. Rows with codes 1, 2 and 40 count as 3 names but need 41 entries.
        state.growTeachers(t.code);
        state.mTeacherGridNames[static_cast<std::size_t>(t.code)] = t.name;
        state.mTeacherNames[static_cast<std::size_t>(t.code)] = t.name;
    }
}

bool HSfyygxm(const InvigilationState& state, int list)
{
    const ListBox& box = state.Cmb.at(static_cast<std::size_t>(list));
    // The name follows the code: 3 digits for subjects and rooms, 4 for classes (grade and class).
    const int codeWidth = list == 1 ? 4 : 3;
    // Only the typed text is converted, so a class or room matches only if its item already holds
    // the full-width name.
    const QString typed = list == 0 ? box.text : ToFullWidth(box.text);
    for (const QString& item : box.items)
        if (item.mid(codeWidth) == typed)
            return true;
    return false;
}

QString HXm(const QString& name)
{
    const PersonName normal = NormalisePersonName(name);
    switch (normal.problem) {
    case PersonName::Problem::Empty:
        ShowError(QStringLiteral("请在框内输入姓名后再按本按钮"));
        break;
    case PersonName::Problem::TooShort:
        ShowError(QStringLiteral("人名必须是2或3个汉字！重输！"));
        break;
    case PersonName::Problem::TooLong:
        ShowError(QStringLiteral("人名最多6个字！重输！"));
        break;
    case PersonName::Problem::None:
        break;
    }
    return normal.name;
}

void setNumberColumnTitles(InvigilationState& state, int length)
{
    static const char16_t* titles[]
        = { u"起始考号　", u"　起始考号　", u"起　始　考　号", u"起　始　考　号　", u"起　始　考　号　　",
              u"起　　始　　考　　号", u"起　　始　　考　　号　", u"　起　　始　　考　　号　" };
    // The title for a length has exactly that many characters: length 9 takes item 4, which is
    // nine characters long. Outside 5 to 12 the index would leave the array, so the four-character
    // title is used.
    QString first
        = length >= 5 && length <= 12 ? QString::fromUtf16(titles[length - 5]) : QStringLiteral("起始考号");
    // One character replaces one character, so the last-number title keeps the blanks and the
    // length of the first.
    QString last = first;
    last.replace(QStringLiteral("起"), QStringLiteral("终"))
        .replace(QStringLiteral("始"), QStringLiteral("止"));
    state.mTableColumnTitles[8] = first;
    state.mTableColumnTitles[9] = last;
    state.mColumnTitleLengths[8] = static_cast<int>(first.size());
    state.mColumnTitleLengths[9] = static_cast<int>(last.size());
}

} // namespace exams
