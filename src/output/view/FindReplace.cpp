/*
 * Searches the preview text for a string and, if asked, overwrites the matches one per press, all
 * at once, or a chosen number in each table. findAndReplace first refuses input it cannot work
 * with, then calls prepareFindAndReplace, locates the matches and overwrites them in a copy of the
 * text. Positions, step and counts live in PrintViewState, so a one-by-one search continues on the
 * next press. The outcome carries the text, the positions to colour and, once the search is
 * complete, a report.
 */
#include "output/view/FindReplace.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "output/layout/FirstColumns.h"
#include "platform/VbString.h"

using namespace Module1;

namespace output {

namespace {

// Matches do not overlap, since each search resumes after the previous match: "aa" in "aaaa" gives
// 0 and 2.
std::vector<int> findOccurrences(const QString& text, const QString& what)
{
    std::vector<int> found;
    // An empty string matches everywhere and would advance the loop by nothing, so it would never
    // end.
    if (what.isEmpty())
        return found;
    for (int i = text.indexOf(what); i >= 0; i = text.indexOf(what, i + static_cast<int>(what.size())))
        found.push_back(i);
    return found;
}

void overwriteOccurrence(QString& text, int at, const PrintViewState& v)
{
    // Padded, then cut to mFindLength, so the text keeps its length and positions found earlier
    // stay valid. With length 3, two characters gain one full blank and four lose the last.
    const QString with = (v.mReplaceText + platform::FullBlanks(v.mFindLength)).left(v.mFindLength);
    text.replace(at, v.mFindLength, with);
}

QString findReport(const PrintWindowState& s, const PrintViewState& v)
{
    QString r;
    if (s.ChkTsth) {
        r = QStringLiteral("　　替换完毕！");
        if (v.mFindMatchCount > 0)
            r += QStringLiteral("一共查找到") + NumberText(v.mFindMatchCount) + QStringLiteral("个“")
                + v.mFindText + QStringLiteral("”，");
        r += QStringLiteral("已把");
        if (v.mFindMatchCount > 0)
            r += NumberText(v.mReplaceCount) + QStringLiteral("个");
        r += QStringLiteral("“") + v.mFindText + QStringLiteral("”替换成“") + v.mReplaceText
            + QStringLiteral("”");
        if (s.ChkGs && gOutputToExcel == 0
            && !QString(v.mReplaceText).remove(u' ').remove(platform::kFullBlank).isEmpty())
            r += QStringLiteral("，用红字显示");
        r += QStringLiteral("。");
    } else {
        r = QStringLiteral("查找完毕！一共查找到") + NumberText(v.mFindMatchCount) + QStringLiteral("个“")
            + v.mFindText + QStringLiteral("”，用红字显示");
        if (v.mReplaceCount > 0)
            r += QStringLiteral("，把") + NumberText(v.mReplaceCount) + QStringLiteral("个“") + v.mFindText
                + QStringLiteral("”替换成“") + s.TxtCz[1] + QStringLiteral("”");
        r += QStringLiteral("。");
    }
    if (v.mFindMatchCount == 0)
        r += QStringLiteral("请注意查找和替换的内容不能添加或遗漏空格！");
    return r;
}

} // namespace

// Partial replacement relies on this check, because it takes the number of matches in the first
// table as the number in every table.
bool equalWeeklyCounts(const QString& courseName, const QString& classes)
{
    int previous = -1;
    for (const QString& code : PackedItems(classes, 4)) {
        // A class code is two digits of grade and two of class: "0312" is grade 3, class 12.
        const int g = code.left(2).toInt(), c = code.mid(2, 2).toInt();
        int count = 0;
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p) {
                if (!gClassTimetable.inBounds({ 1, d, p, g, c }))
                    continue;
                // The cell's first three characters are the course number; one outside
                // gCourseNames gives an empty name.
                const int course = gClassTimetable(1, d, p, g, c).left(3).toInt();
                const QString name = gCourseNames.inBounds({ course }) ? gCourseNames(course) : QString();
                if (platform::TrimRight(name) == courseName)
                    ++count;
            }
        if (previous > 0 && count != previous)
            return false;
        previous = count;
    }
    return true;
}

FindOutcome findAndReplace(const PrintWindowState& s, PrintViewState& v, const QString& previewText)
{
    FindOutcome out;
    const bool sheet = gOutputToExcel == 1;
    const bool bothEmpty = s.TxtCz[0].isEmpty() && s.TxtCz[1].isEmpty();
    if (sheet && bothEmpty) {
        ShowInfo(QStringLiteral("导出到Excel时，输入“查找内容”和“替换内容”后按本按钮，再按“导出”按钮。"));
        return out;
    }
    if (!sheet && (previewText.isEmpty() || bothEmpty)) {
        ShowInfo(QStringLiteral(
            "用自带的打印功能时，输入“查找内容”和“替换内容”，按“查看”按钮，然后才能按本按钮。"));
        return out;
    }
    const bool partial = s.OptCz == 2;
    if (partial && !equalWeeklyCounts(QString(s.TxtCz[0]).remove(platform::kFullBlank), v.mSelectedClasses)) {
        ShowInfo(QStringLiteral(
            "被选班级的该课程的每周节数不等，不能在一起部分替换！请在“内容”页的“年级和班级”框选择该课程的每周"
            "节数相等的班级。"));
        return out;
    }
    const QString keptReplacement = v.mReplaceText;
    if (!prepareFindAndReplace(s, v))
        return out;
    // A search without replacing keeps the earlier replacement text, whatever
    // prepareFindAndReplace put there.
    if (!s.ChkTsth)
        v.mReplaceText = keptReplacement;
    if (v.mOutputText.isEmpty() && !sheet) {
        ShowInfo(QStringLiteral("请先按“查看”按钮，待大框内有内容后再按“查找”（或“查找并替换”）按钮！"));
        return out;
    }
    if (s.TxtCz[0].isEmpty() || v.mFindText.isEmpty())
        return out;

    QString t = previewText;
    const bool replacing = bool(s.ChkTsth);
    bool complete = true;
    if (partial) {
        // The first table runs to its closing corner; without one the whole text counts as a
        // single table.
        const int end = t.indexOf(u'┛');
        const QString firstTable = end >= 0 ? t.left(end + 1) : t;
        const int perTable = static_cast<int>(findOccurrences(firstTable, v.mFindText).size());
        // Also keeps the modulo below from dividing by zero.
        if (perTable == 0) {
            ShowInfo(
                QStringLiteral("　　第一张课表中没有“") + v.mFindText + QStringLiteral("”，不能部分替换！"));
            return out;
        }
        const int chosen = std::max(platform::ValInt(s.CmbThjs.text), 1);
        v.mFindPositions.clear();
        v.mFindMatchCount = 0;
        v.mReplaceCount = 0;
        const std::vector<int> found = findOccurrences(t, v.mFindText);
        for (std::size_t n = 1; n <= found.size(); ++n) {
            v.mFindMatchCount = static_cast<int>(n);
            // The remainder cycles through each table's matches, the last giving 0, so the chosen
            // number passes per table. With 5 per table and 2 chosen, matches 1 and 5 are taken,
            // then 6 and 10; choosing 5 or more takes all.
            if (chosen > static_cast<int>(n % static_cast<std::size_t>(perTable))) {
                overwriteOccurrence(t, found[n - 1], v);
                v.mFindPositions.push_back(found[n - 1]);
                ++v.mReplaceCount;
            }
        }
        out.textChanged = replacing && !v.mFindPositions.empty();
        if (s.ChkGs)
            out.coloured = v.mFindPositions;
    } else {
        const bool oneByOne = s.OptCz == 0;
        // After the last occurrence a further press starts again at the first.
        if (oneByOne && v.mFindStepCount > 0 && v.mFindStepCount >= v.mFindMatchCount)
            v.mFindStepCount = 0;
        if (v.mFindStepCount == 0) {
            // The occurrences are taken once from the text as it stands, so a replacement holding the
            // sought text is never found again.
            v.mFindPositions = findOccurrences(t, v.mFindText);
            v.mFindMatchCount = static_cast<int>(v.mFindPositions.size());
            v.mReplaceCount = 0;
        }
        int k = 0;
        if (!v.mFindPositions.empty()) {
            if (oneByOne) {
                // k is how many matches have been reached: on the second press of three matches it
                // is 2, so the second is overwritten and the first two are coloured.
                k = ++v.mFindStepCount;
            } else {
                k = v.mFindMatchCount;
                v.mReplaceCount = 0;
            }
        }
        if (replacing && k > 0) {
            if (oneByOne) {
                overwriteOccurrence(t, v.mFindPositions[static_cast<std::size_t>(k - 1)], v);
                ++v.mReplaceCount;
            } else {
                for (int i = 0; i < k; ++i)
                    overwriteOccurrence(t, v.mFindPositions[static_cast<std::size_t>(i)], v);
                v.mReplaceCount = k;
            }
            out.textChanged = true;
        }
        if (s.ChkGs)
            out.coloured.assign(v.mFindPositions.begin(), v.mFindPositions.begin() + k);
        // One by one, the report waits for the last match; with no match, 0 >= 0 holds and it
        // comes at once.
        complete = !oneByOne || v.mFindStepCount >= v.mFindMatchCount;
    }
    out.ran = true;
    out.text = t;
    if (complete)
        out.report = findReport(s, v);
    return out;
}

} // namespace output
