/*
 * Rewrites a packed teaching text in place: cuts it into fixed-width groups, swaps short course
 * names for full ones on request, and joins the groups again without repeating a name.
 */
#include "core/TeachingSummary.h"

#include "core/Model.h"
#include "platform/VbString.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace Module1 {

namespace {

QString courseShortNameTrimmed(int course)
{
    return gCourseShortNames.inBounds({ course }) ? platform::TrimRight(gCourseShortNames[course])
                                                  : QString();
}

} // namespace

void Clrkqk(QString& a, bool full)
{
    const int nameLength = gCourseShortNameLength == 2 ? 2 : 1;
    const int width = nameLength + 2;
    // The groups as (name, scope) pairs; a last piece shorter than a group is kept as it is.
    std::vector<std::pair<QString, QString>> groups;
    for (int i = 0; i < a.size(); i += width) {
        const QString piece = a.mid(i, width);
        const QString name = piece.left(nameLength);
        const QString scope = piece.mid(nameLength);
        if (!full) {
            groups.emplace_back(name, scope);
            continue;
        }
        // A name that matches no course drops its group, scope included; a short name shared by
        // two courses yields two groups.
        for (int c = 1; c <= gCourseCount && gCourseNames.inBounds({ c }); ++c)
            if (courseShortNameTrimmed(c) == platform::TrimRight(name)
                && !platform::TrimRight(name).isEmpty())
                groups.emplace_back(platform::TrimRight(gCourseNames[c]), scope);
    }
    QStringList seen;
    a.clear();
    for (const auto& [name, scope] : groups) {
        // With one-character names, 语01语02 becomes 语0102.
        a += (seen.contains(name) ? QString() : name) + scope;
        seen << name;
    }
    // Blanks count towards the group width, so they can go only after the cutting; the result
    // cannot be cut into groups again.
    a.remove(u'　');
    a.remove(u' ');
    if (gSchoolType == 7)
        a.remove(u'小');
}

} // namespace Module1
