/*
 * Builds, checks and edits the teacher list in two forms: rows as a grid shows them, and the
 * global table gTeacherNames, where the index is the teacher's code. RowsFromTable and
 * TableFromRows carry data between them, the second by position, so rows must be in code order
 * first. Abbreviations follow either the surname rule, which permits repeats, or a search for
 * characters nobody else holds. The checks leave their outcome in the shared teacherListState,
 * where a later check overwrites it. Rows also go to and from an Excel sheet whose layout the
 * writer and the reader must agree on.
 */
#include "setup/TeacherList.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/ModelShape.h"
#include "platform/Gbk.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

#include <algorithm>
#include <cmath>

namespace setup {

using namespace Module1;
using platform::kFullBlank;
using platform::Mid;
using platform::Right;

namespace {

const QString kBlank(kFullBlank);

// The first index of gTeacherNames selects the field: 0 the name, 1 and 2 the one- and
// two-character abbreviations, 3 the first three characters of the name.
QString& name(int k)
{
    return gTeacherNames(0, k);
}
QString& abbr1(int k)
{
    return gTeacherNames(1, k);
}
QString& abbr2(int k)
{
    return gTeacherNames(2, k);
}

QString code3(int k)
{
    return NumberZeroPadded(3, k);
}

// The candidate pair of the two-character abbreviation: last two, or first and last for "X　Y".
QString lastTwoOrEnds(const QString& n)
{
    return Mid(n, 2, 1) == kBlank ? Mid(n, 1, 1) + Right(n, 1) : Right(n, 2);
}

bool heldByEarlier(int field, int before, const QString& value)
{
    for (int k = 1; k < before; ++k)
        if (gTeacherNames(field, k) == value)
            return true;
    return false;
}

// The fallback marks of one pass: "１".."９", then "$", then "＊".
QString fallbackMark(int& counter)
{
    ++counter;
    if (counter <= 9)
        return FullWidthNumberBlankPadded(1, counter);
    // The tenth call makes counter 10 + 26 = 36, the character code of "$". The jump also takes it
    // past 10, so the next call sees 37 and gets "＊", as do later ones.
    if (counter == 10) {
        counter += 26;
        return QString(QChar(counter));
    }
    return QStringLiteral("＊");
}

QString smallInitial(const QString& ch)
{
    return PinyinInitial(ch).toLower();
}

} // namespace

TeacherListState& teacherListState()
{
    static TeacherListState s;
    return s;
}

void resetTeacherListState()
{
    teacherListState() = TeacherListState {};
}

void fillVirtualNameChars(TeacherListState& s)
{
    // VirtualName picks from these strings by position, up to 100, so shortening one could yield
    // names with a character missing unless the ranges there change too.
    s.mVirtualSurnames = QStringLiteral(
        "赵钱孙李周吴郑王冯陈褚卫蒋沈韩杨朱秦尤许何吕施张孔曹严华金魏陶姜戚谢邹喻柏水窦章云苏潘葛奚范彭郎鲁韦"
        "昌马苗凤花"
        "方俞任袁柳酆鲍史唐费廉岑薛雷贺倪汤滕殷罗毕郝邬安常乐于时傅皮卞齐康伍余刁卜顾孟习黄关穆萧尹");
    s.mVirtualGivenNames = QStringLiteral(
        "伟刚勇毅俊峰军平保东文辉力明永健世广志义兴良海山仁波宁贵福生龙元全国胜学祥才发新利清飞彬富顺信杰涛昌"
        "秋秀娟英"
        "慧巧美娜静淑惠珠翠雅芝玉萍红娥玲芬芳彩春菊兰凤洁梅琳素云莲雪荣爱妹霞香月媛艳佳珍贞莉娣璐琦晶");
}

// ---- Rows and table -------------------------------------------------------------------------------------

TeacherRows RowsFromTable()
{
    TeacherRows rows;
    for (int k = 1; k <= gTeacherCount; ++k)
        rows.push_back({ code3(k), name(k), abbr1(k), abbr2(k) });
    return rows;
}

// A row's code is not read: the row at position k becomes teacher k. Rows standing in the order
// 002, 001 would therefore swap the two teachers' codes.
void TableFromRows(const TeacherRows& rows)
{
    const int n = static_cast<int>(rows.size());
    // The bound never falls below gTeacherArrayBound, so a short list does not shrink the table
    // under it, and is at least 1 even for an empty list.
    gTeacherNames.redimPreserve({ { 0, 3 }, { 0, std::max({ n, gTeacherArrayBound, 1 }) } });
    for (int k = 1; k <= n; ++k) {
        const TeacherRow& r = rows[size_t(k - 1)];
        name(k) = r.name;
        abbr1(k) = r.abbr1;
        abbr2(k) = r.abbr2;
        gTeacherNames(3, k) = r.name.left(3);
    }
    gTeacherCount = n;
    ShapeModelToCounts();
}

// The numbers are compared, not the texts, so "7" and "007" match. The first matching row wins,
// and -1 means that no row has the code.
int RowOfCode(const TeacherRows& rows, int code)
{
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].code.toInt() == code)
            return static_cast<int>(i);
    return -1;
}

void Cxbh(TeacherRows& rows)
{
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].code = code3(static_cast<int>(i) + 1);
}

void SortByCode(TeacherRows& rows)
{
    std::stable_sort(rows.begin(), rows.end(),
        [](const TeacherRow& a, const TeacherRow& b) { return a.code.toInt() < b.code.toInt(); });
}

// ---- Names and abbreviations ----------------------------------------------------------------------------

QString HXm(QString& n, bool worksheetName)
{
    // Changes n in place and returns it; an empty result tells the caller that there is no usable
    // name. The length is checked only with worksheetName, and after the blanks are gone, so "王 平"
    // counts as two characters.
    if (!worksheetName || !n.isEmpty()) {
        n.remove(QLatin1Char(' '));
        if (worksheetName && (n.size() < 2 || n.size() > 6)) {
            ShowError(QStringLiteral("人名必须是2至6个汉字或全角字符！重输！"));
            return {};
        }
        if (n.size() == 2)
            n = n.left(1) + kBlank + n.right(1);
        ToFullWidth(n);
        return n;
    }
    if (gOperationMode == QStringLiteral("姓名") || Mid(gOperationMode, 3, 2) == QStringLiteral("新建"))
        ShowError(QStringLiteral("请在文本框内输入姓名后再按本按钮"));
    return {};
}

void SurnameAbbreviations(const QString& n, QString& a1, QString& a2)
{
    a1 = Mid(n, 1, 1);
    a2 = lastTwoOrEnds(n);
}

// Gives abbreviations in one forward pass, in which a teacher gives way to those with lower codes.
// "王小平", "王大平" and "李小平" without abbreviations get 王 and 小平, 平 and 大平, 李 and 李小. From teacher 2 on
// a one-character abbreviation already present is kept, while the two-character one is worked out
// anew.
void Csxmjc1()
{
    const int n = gTeacherCount;
    if (n < 1)
        return;
    abbr1(1) = Mid(name(1), 1, 1);
    abbr2(1) = lastTwoOrEnds(name(1));
    int counter = 0;
    for (int i = 2; i <= n; ++i) {
        QString& nm = name(i);
        while (nm.endsWith(QLatin1Char(' ')))
            nm.chop(1);
        gTeacherNames(3, i) = nm.left(3);
        if (abbr1(i).isEmpty()) {
            const QStringList candidates { Mid(nm, 1, 1), Right(nm, 1), Mid(nm, 2, 1) };
            bool found = false;
            QString value;
            for (const QString& c : candidates)
                if (c != kBlank && !heldByEarlier(1, i, c)) {
                    value = c;
                    found = true;
                    break;
                }
            // Initials come after the real characters, first as PinyinInitial gives them, then in
            // lower case. The check of found at the top skips the second round once the first has
            // succeeded.
            for (auto initial : { &PinyinInitial, &smallInitial }) {
                if (found)
                    break;
                for (const QString& c : candidates) {
                    if (c == kBlank)
                        continue;
                    const QString ini = initial(c);
                    if (!heldByEarlier(1, i, ini)) {
                        value = ini;
                        found = true;
                        break;
                    }
                }
            }
            // counter lives outside the loop, so the marks run on through the whole pass: the
            // first teacher without a free character gets "１", the second "２".
            if (!found)
                value = fallbackMark(counter);
            abbr1(i) = value.isEmpty() ? QStringLiteral("△") : value;
        }
        if (Mid(nm, 2, 1) == kBlank) {
            abbr2(i) = Mid(nm, 1, 1) + Right(nm, 1);
        } else {
            // When both pairs are held by earlier teachers, the last two characters are used
            // although they repeat.
            const QString lastTwo = Right(nm, 2), firstTwo = Mid(nm, 1, 2);
            if (!heldByEarlier(2, i, lastTwo))
                abbr2(i) = lastTwo;
            else if (!heldByEarlier(2, i, firstTwo))
                abbr2(i) = firstTwo;
            else
                abbr2(i) = lastTwo;
        }
    }
    for (int i = 2; i <= n; ++i)
        if (abbr2(i).isEmpty())
            abbr2(i) = QStringLiteral("＊＊");
}

// Teacher j is left out, so that his own abbreviation does not count as held. The answer also goes
// into mCheckResult, so even a call made just as a probe alters the shared state.
bool Jcjsjcsfymz(const QString& candidate, int field, int j)
{
    TeacherListState& s = teacherListState();
    s.mCheckResult = 0;
    for (int k = 1; k <= gTeacherCount; ++k)
        if (k != j && gTeacherNames(field, k) == candidate) {
            s.mCheckResult = 1;
            return true;
        }
    return false;
}

int HXm1zjcyw(const QString& text)
{
    for (int k = 1; k <= gTeacherCount; ++k)
        if (abbr1(k) == text)
            return 1;
    return 0;
}

namespace {

QString newOneCharacter(int i, int j)
{
    const QString nm = name(j);
    const QString present = abbr1(j);
    // The characters are tried from left to right: when 王小平 and 王大平 both have 王, the second
    // teacher finds 王 held by the first and gets 大.
    for (int p = 1; p <= nm.size(); ++p) {
        const QString c = Mid(nm, p, 1);
        if (c != kBlank && !Jcjsjcsfymz(c, 1, j))
            return c;
    }
    for (const QString& c : { Mid(nm, 1, 1), Right(nm, 1) }) {
        const QString ini = ToFullWidth(PinyinInitial(c));
        if (ini != present && !HXm1zjcyw(ini))
            return ini;
    }
    const QString second = Mid(nm, 2, 1);
    const QString ini = ToFullWidth(PinyinInitial(second));
    if (ini != present && !HXm1zjcyw(ini))
        return second != kBlank ? ini : QStringLiteral("１");
    const QString small = ToFullWidth(smallInitial(second));
    if (small != abbr1(i) && !HXm1zjcyw(small))
        return small;
    return QStringLiteral("１");
}

QString newTwoCharacter(int j)
{
    const QString nm = name(j);
    const QString value = lastTwoOrEnds(nm);
    return Jcjsjcsfymz(value, 2, j) ? Mid(nm, 1, 2) : value;
}

// Rows need not stand in code order, so the row is looked up by code; a code without a row is
// passed over.
void showInRow(TeacherRows& rows, int k, int field)
{
    const int r = RowOfCode(rows, k);
    if (r < 0)
        return;
    (field == 1 ? rows[size_t(r)].abbr1 : rows[size_t(r)].abbr2) = gTeacherNames(field, k);
}

} // namespace

// In surname mode the abbreviations of all teachers are rebuilt and may repeat. Otherwise a later
// teacher j who shares the abbreviation of teacher i gets a new one, so the lower code keeps what
// it has.
void Xgxmjc(int field, bool surnameMode, TeacherRows& rows)
{
    const int n = gTeacherCount;
    if (surnameMode) {
        for (int k = 1; k <= n; ++k) {
            SurnameAbbreviations(name(k), abbr1(k), abbr2(k));
            showInRow(rows, k, field);
        }
    } else {
        for (int i = 1; i < n; ++i) {
            for (int j = i + 1; j <= n; ++j) {
                if (abbr1(j).isEmpty() || abbr1(j) == kBlank || abbr1(j) == QStringLiteral("△")) {
                    abbr1(j) = QStringLiteral("△");
                    showInRow(rows, j, 1);
                    break;
                }
                const QString& mine = gTeacherNames(field, i);
                if (!mine.isEmpty() && gTeacherNames(field, j) == mine) {
                    QString value = field == 1 ? newOneCharacter(i, j) : newTwoCharacter(j);
                    gTeacherNames(field, j) = ToFullWidth(value);
                    showInRow(rows, j, field);
                    break;
                }
            }
        }
    }
    // The probes through Jcjsjcsfymz leave their last answer in mCheckResult, which must not pass
    // for the outcome of this run.
    TeacherListState& s = teacherListState();
    s.mCheckResult = 0;
    s.mDuplicateCheckDone = 1;
}

// n is a copy, so normalising it leaves the caller's text alone. The result is the index of the
// row, not the teacher's code, and -1 when no row has the name.
int Jcjsmsfxt(QString n, const TeacherRows& rows)
{
    TeacherListState& s = teacherListState();
    s.mCheckResult = 0;
    HXm(n);
    for (size_t r = 0; r < rows.size(); ++r)
        if (rows[r].name == n) {
            ShowInfo(QStringLiteral("　　已有该姓名") + rows[r].code + rows[r].name
                + QStringLiteral(
                    "。如果输入的是姓名相同的另一人，请把输入的姓名稍作修改（例如把一个字改成同音字），"
                    "以示区别。"));
            s.mCheckResult = 1;
            return static_cast<int>(r);
        }
    return -1;
}

// A pair takes six characters, two codes of three digits: "003007003009" becomes
// "003和007、003和009". An incomplete rest at the end is dropped.
QString EqualPairsText(const QString& pairs)
{
    QStringList items;
    for (int p = 0; p + 6 <= pairs.size(); p += 6)
        items << pairs.mid(p, 3) + QStringLiteral("和") + pairs.mid(p + 3, 3);
    return items.join(QStringLiteral("、"));
}

// Compares each teacher with those after him. If 3, 7 and 9 share a name, the pairs are
// "003007003009007009". The result is the later code of the last pair found, here 9, or 0 without
// a pair. An mCheckResult of 2 sets this finding apart from the 1 of Jcjsmsfxt.
int Jcjsmsfxt1(const TeacherRows& rows, const std::function<void(int)>& progress)
{
    TeacherListState& s = teacherListState();
    s.mCheckResult = 0;
    s.mEqualNamePairs.clear();
    const int n = gTeacherCount;
    // The normal form of every teacher's name as the grid shows it, by code.
    std::vector<QString> normal(size_t(n) + 1);
    for (int k = 1; k <= n; ++k) {
        const int r = RowOfCode(rows, k);
        QString nm = r < 0 ? QString() : rows[size_t(r)].name;
        normal[size_t(k)] = HXm(nm);
    }
    int last = 0;
    for (int i = 1; i < n; ++i) {
        for (int j = i + 1; j <= n; ++j)
            if (normal[size_t(j)] == normal[size_t(i)]) {
                s.mEqualNamePairs += code3(i) + code3(j);
                last = j;
            }
        if (progress)
            progress(i * 100 / (n - 1));
    }
    if (!s.mEqualNamePairs.isEmpty()) {
        QString opening = QStringLiteral("　　以下教师的姓名相同");
        // Six characters are exactly one pair, so the shared name can be quoted; several pairs may
        // concern different names.
        if (s.mEqualNamePairs.size() == 6) {
            const int r = RowOfCode(rows, s.mEqualNamePairs.left(3).toInt());
            opening += QStringLiteral("，都是“") + (r < 0 ? QString() : rows[size_t(r)].name)
                + QStringLiteral("”。") + QStringLiteral("\r\n");
        }
        ShowInfo(opening
            + QStringLiteral(
                "　　如果本校确有姓名相同的教师，就必需把其中一人的姓名稍作修改（例如把一个字改成同音字），"
                "以示区别。修改方法：在教师姓名表格里双击相同的教师姓名，然后在表格中直接修改（输入新值"
                "后要回车）。")
            + QStringLiteral("\r\n")
            + QStringLiteral(
                "　　如果本校没有姓名相同的教师，因输入有误而造成姓名重复，而且还没有做《Kelvora》后面的"
                "工作，就应该按“自动删除所有重复的教师姓名”按钮，删除所有重复的教师姓名；如果已经做了《"
                "Kelvora》后面的工作，就不能删除重复的教师姓名，应该用修改的方法消除重复的教师姓名。")
            + QStringLiteral("\r\n") + QStringLiteral("　　姓名相同的教师代码是：")
            + EqualPairsText(s.mEqualNamePairs) + QStringLiteral("\r\n"));
        s.mCheckResult = 2;
    }
    s.mDuplicateCheckDone = 1;
    return last;
}

// The first row with a name stays and the later ones go. Rows A, B, A, C become 001 A, 002 B, 003
// C, and the result is 1. C's code falls from 004 to 003, so data that refers to teachers by their
// old codes no longer fits. gTeacherNames is not changed here.
int RemoveRepeatedNames(TeacherRows& rows, const std::function<void(int)>& progress)
{
    const QString mark = QStringLiteral("*");
    const int n = static_cast<int>(rows.size());
    int repeats = 0;
    for (int i = 0; i < n - 1; ++i) {
        const QString s = rows[size_t(i)].name;
        // Rows already marked are skipped, otherwise they would count as repeats of each other and
        // the total would be too high.
        if (s != mark)
            for (int k = i + 1; k < n; ++k)
                if (rows[size_t(k)].name == s) {
                    rows[size_t(k)].name = mark;
                    ++repeats;
                }
        if (progress)
            progress((i + 1) * 100 / (n - 1));
    }
    if (repeats > 0) {
        std::erase_if(rows, [&](const TeacherRow& r) { return r.name == mark; });
        Cxbh(rows);
    }
    return repeats;
}

// ---- Cell edits -----------------------------------------------------------------------------------------

namespace {

// Whether a teacher of the table other than `code` holds the abbreviation (field 1 or 2).
bool heldByOther(int field, int code, const QString& value)
{
    for (int k = 1; k <= std::min(gTeacherCount, gTeacherNames.ubound(2)); ++k)
        if (k != code && gTeacherNames(field, k) == value)
            return true;
    return false;
}

// The distinct-mode abbreviations of a renamed teacher, as a typed name gets them: the first of its
// first, last and second characters that no other teacher holds, and the last two characters (the first
// and last when the second is "　"), else the first two, that no other teacher holds. Without a free
// choice the last character and the last two (or first and last) characters.
void distinctAbbreviations(int code, const QString& name, QString& a1, QString& a2)
{
    a1 = Right(name, 1);
    for (const QString& c : { Mid(name, 1, 1), Right(name, 1), Mid(name, 2, 1) })
        if (c != kBlank && !c.isEmpty() && !heldByOther(1, code, c)) {
            a1 = c;
            break;
        }
    a2 = lastTwoOrEnds(name);
    if (Mid(name, 2, 1) != kBlank && heldByOther(2, code, a2) && !heldByOther(2, code, Mid(name, 1, 2)))
        a2 = Mid(name, 1, 2);
}

} // namespace

// Stores nothing itself: the caller gets the text for the cell and, for a name, both new
// abbreviations, or else refused, and then the old value has to stay. The first check that fails
// gives the only message.
CellEditResult CommitTeacherCell(
    int col, const QString& text, bool conditionsExist, bool surnameMode, int code)
{
    CellEditResult result;
    QString t = text;
    t.remove(QLatin1Char(' '));
    if (t.isEmpty()) {
        // An empty cell would drop a teacher whose code later files still use: refused, the old value kept.
        ShowError(conditionsExist
                ? QStringLiteral(
                    "教师姓名不允许空白！已做后面的工作，不允许删除教师，多余的教师放在原位置不碍事。"
                    "操作无效！")
                : QStringLiteral("不允许用这方法删除教师，应该选择某教师，按“删除”按钮。操作无效！"));
        result.refused = true;
        return result;
    }
    // A character the teacher-name file cannot hold would be saved as "?": refused, the old value kept.
    if (const QString refusal = platform::gbk::refusalOfText(col == 1 ? QStringLiteral("输入的教师姓名")
                : col == 2                                            ? QStringLiteral("输入的1字简称")
                                                                      : QStringLiteral("输入的2字简称"),
            text);
        !refusal.isEmpty()) {
        ShowError(QStringLiteral("　　") + refusal + QStringLiteral("操作无效！"));
        result.refused = true;
        return result;
    }
    ToFullWidth(t);
    // A one-character name is refused as a typed name is: the cell keeps the name it had.
    if (col == 1 && t.size() < 2) {
        ShowError(QStringLiteral("教师姓名不能只有1个字！允许字数是2～6。"));
        result.refused = true;
        return result;
    }
    if (col == 2 || col == 3 || (col == 1 && t.size() > 3))
        t.remove(kFullBlank);
    if (col == 1 && t.size() == 2)
        t = t.left(1) + kBlank + t.right(1);
    result.cell = t;
    if (col == 1) {
        // In the surname mode a renamed teacher's abbreviations follow the rule of a typed name.
        if (surnameMode) {
            SurnameAbbreviations(t, result.abbr1, result.abbr2);
        } else if (code >= 1) {
            // Passing code keeps the teacher's own present abbreviations from counting as held.
            distinctAbbreviations(code, t, result.abbr1, result.abbr2);
        } else {
            result.abbr1 = Right(t, 1);
            result.abbr2 = lastTwoOrEnds(t);
        }
        ShowInfo(QStringLiteral("　　已自动把教师“") + t + QStringLiteral("”的1字简称修改成“") + result.abbr1
            + QStringLiteral("”，2字简称修改成“") + result.abbr2
            + QStringLiteral(
                "”，请检查，如果该姓名不合适，自己在表格中修改姓名。再按“自动检查逐人修改相同的教"
                "师姓名和简称”按钮，检查修改相同的教师1字简称和2字简称。"));
    }
    return result;
}

// ---- Virtual names, print lines -------------------------------------------------------------------------

QString VirtualName(const TeacherRows& rows, int index)
{
    const TeacherListState& s = teacherListState();
    for (;;) {
        QString n = s.mVirtualSurnames.mid(RandomInteger(1, 100) - 1, 1);
        n += RandomInteger(1, 10) == 1 ? kBlank : s.mVirtualGivenNames.mid(RandomInteger(1, 100) - 1, 1);
        n += s.mVirtualGivenNames.mid(RandomInteger(1, 99) - 1, 1);
        bool taken = false;
        for (int k = 0; k < index && !taken; ++k)
            taken = rows[size_t(k)].name == n;
        if (!taken)
            return n;
    }
}

QStringList TeacherPrintLines(const TeacherRows& rows, int perLine)
{
    QStringList lines;
    if (perLine <= 0)
        return lines;
    // Sorting a copy leaves the caller's rows in their order.
    TeacherRows ordered = rows;
    SortByCode(ordered);
    QString line;
    const QString two = QStringLiteral("  ");
    for (size_t k = 0; k < ordered.size(); ++k) {
        const TeacherRow& r = ordered[k];
        line += r.code + two + r.name + two + r.abbr1 + two + r.abbr2 + QString(2, kFullBlank);
        // Five teachers with perLine 2 give lines of two, two and one; the last is added after the
        // loop.
        if ((k + 1) % size_t(perLine) == 0) {
            lines << line;
            line.clear();
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

// ---- The worksheet --------------------------------------------------------------------------------------

void WriteTeacherSheet(const TeacherRows& rows)
{
    using platform::CellRange;
    platform::Worksheet& sh = *gExcelSheet;
    const int n = gTeacherCount;
    sh.setNumberFormat(CellRange::columns(1, 3), QStringLiteral("@"));
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows 1 to 3 hold the title, the count and the headings, so teacher k stands in row k +
        // 3, where ReadTeacherSheet looks for him.
        const int r = static_cast<int>(i) + 4;
        sh.setText(r, 1, rows[i].code);
        sh.setText(r, 2, rows[i].name);
        sh.setText(r, 3, rows[i].abbr1);
        sh.setText(r, 4, rows[i].abbr2);
    }
    sh.setText(1, 1, platform::TrimRight(gSchoolShortName) + QStringLiteral("全校教师表"));
    sh.setText(2, 1, QStringLiteral("人数："));
    // The count comes from gTeacherCount but the data from rows, so the two must agree:
    // ReadTeacherSheet reads as many teachers as this cell says and refuses the sheet when one of
    // their cells is empty.
    sh.setNumber(2, 2, n);
    const QStringList heads { QStringLiteral("代码"), QStringLiteral("姓名"), QStringLiteral("1字简称"),
        QStringLiteral("2字简称") };
    for (int c = 0; c < 4; ++c)
        sh.setText(3, c + 1, heads[c]);
    sh.setHorizontalAlignment(CellRange::rows(1, 3), platform::HAlign::Center);
    sh.merge(CellRange(1, 1, 1, 4));
    sh.setFillColor(CellRange(2, 1, 2, 4), platform::excelPaletteColor(2));
    ExcelRowBorders(3, 1, 4, 3, 9);
    ExcelRowBorders(3, 1, 4, 4, 3);
    ExcelColumnRightBorders(3, n + 3, 1, 3);
    ExcelAutoFitColumns();
    sh.select(CellRange::cell(3, 1));
    sh.pageSetup().printGridlines = true;
    sh.pageSetup().centerHorizontally = true;
}

// Takes over all teachers or none: they collect in a local list that replaces rows only after the
// last one has passed, so a refusal leaves the caller's list as it was.
bool ReadTeacherSheet(TeacherRows& rows)
{
    const platform::Worksheet& sh = *gExcelSheet;
    auto refuse = [](const QString& text) {
        ShowInfo(text);
        return false;
    };
    const QString countText = sh.text(2, 2).trimmed();
    bool numeric = false;
    // The count is parsed as a decimal number, so "12.0" passes as 12 while "12.5" is refused.
    const double count = countText.toDouble(&numeric);
    if (!numeric || count != std::floor(count) || count < 1 || count > 998)
        return refuse(QStringLiteral("　　被导入的Excel表格B2格的教师人数“") + countText
            + QStringLiteral("”不是1～998的整数，导入失败！原来的教师姓名没有改变。"));
    const int n = static_cast<int>(count);
    TeacherRows read;
    for (int k = 1; k <= n; ++k) {
        const int r = k + 3;
        TeacherRow row;
        QString* cells[] = { &row.code, &row.name, &row.abbr1, &row.abbr2 };
        for (int c = 1; c <= 4; ++c) {
            *cells[c - 1] = sh.text(r, c).trimmed();
            if (cells[c - 1]->isEmpty()) {
                const QString part = c == 1 ? QString()
                    : c == 2                ? QStringLiteral("的姓名")
                    : c == 3                ? row.name + QStringLiteral("的1字简称")
                                            : row.name + QStringLiteral("的2字简称");
                return refuse(QStringLiteral("被导入的Excel表格上方写的人数为") + NumberText(n)
                    + QStringLiteral("，但序号为") + NumberText(k) + QStringLiteral("的教师") + part
                    + QStringLiteral("没有数据，导入失败！原来的教师姓名没有改变。"));
            }
        }
        // A character the teacher-name file cannot hold would be saved as "?": refused here, where the
        // user still knows which cell to correct.
        const struct {
            const QString* text;
            const char16_t* what;
        } typed[] = { { &row.name, u"行的教师姓名" }, { &row.abbr1, u"行的1字简称" },
            { &row.abbr2, u"行的2字简称" } };
        for (const auto& t : typed)
            if (const QString refusal = platform::gbk::refusalOfText(
                    QStringLiteral("被导入的Excel表格第") + NumberText(r) + QString::fromUtf16(t.what),
                    *t.text);
                !refusal.isEmpty())
                return refuse(
                    QStringLiteral("　　") + refusal + QStringLiteral("导入失败！原来的教师姓名没有改变。"));
        // HXm strips blanks from row.name even when it refuses the name, so the text for the
        // message is kept first. The cell is known to be filled, so the refusal can only concern
        // the length.
        const QString shown = row.name;
        if (HXm(row.name, true).isEmpty())
            return refuse(QStringLiteral("　　被导入的Excel表格第") + NumberText(r)
                + QStringLiteral("行的教师姓名“") + shown
                + QStringLiteral("”不是2～6个字，导入失败！原来的教师姓名没有改变。"));
        // Blanks and width are settled before the lengths are tested, so "a b" passes as the two
        // characters "ａｂ".
        for (QString* a : { &row.abbr1, &row.abbr2 }) {
            a->remove(QLatin1Char(' '));
            ToFullWidth(*a);
        }
        if (row.abbr1.size() != 1 || row.abbr2.size() != 2)
            return refuse(QStringLiteral("　　被导入的Excel表格第") + NumberText(r)
                + QStringLiteral(
                    "行的1字简称必须是1个字、2字简称必须是2个字，导入失败！原来的教师姓名没有改变。"));
        read.push_back(row);
    }
    rows = std::move(read);
    return true;
}

} // namespace setup
