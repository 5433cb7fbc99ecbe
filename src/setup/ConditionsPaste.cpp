#include "setup/ConditionsPaste.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/Characters.h"
#include "platform/FieldReader.h"
#include "platform/Gbk.h"
#include "platform/VbString.h"
#include "setup/ConditionsRooms.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

using namespace Module1;

namespace setup {

namespace {

QString withoutPasteBlanks(QString s, bool fullWidthToo)
{
    s.remove(QLatin1Char(' '));
    if (fullWidthToo)
        s.remove(QChar(0x3000));
    return s;
}

// A whole-number text of a pasted class name; false when the text is not a number.
bool pastedClassNumber(const QString& text, int& number)
{
    double v = 0;
    if (!platform::FieldReader::parseNumber(text, v) || v < 0 || v > 9999)
        return false;
    number = int(v + 0.5);
    return true;
}

bool pasteStartsWithDigit(const QString& s)
{
    return !s.isEmpty() && s[0] >= QLatin1Char('0') && s[0] <= QLatin1Char('9');
}

// Why a pasted name cannot be taken: a character the files cannot hold, or a length outside least to
// most characters (a name is never cut to fit); "" when it can.
QString pastedNameProblem(const QString& kind, const QString& item, int least, int most)
{
    if (const QString refusal = platform::gbk::refusalOfText(QStringLiteral("粘贴的") + kind, item);
        !refusal.isEmpty())
        return QStringLiteral("导入失败！") + refusal;
    const int length = platform::CharCount(item);
    if (length >= least && length <= most)
        return {};
    return QStringLiteral("导入失败！请把") + kind + QStringLiteral("“") + item
        + QStringLiteral("”的字数修改为") + NumberText(least) + QLatin1Char('~') + NumberText(most)
        + QStringLiteral("个字。");
}

ClassPasteResult damagedClassPaste(ClassPasteResult r, const QString& message)
{
    r.message = message;
    r.warning = true;
    r.failed = true;
    return r;
}

ClassPasteResult stoppedClassPaste(ClassPasteResult r, const QString& message)
{
    r.message = message;
    r.warning = true;
    return r;
}

} // namespace

QStringList pastedItems(const QString& text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    platform::FieldReader reader(text.split(lineEnd));
    QStringList items;
    while (!reader.atEnd())
        items << reader.readText();
    return items;
}

ClassPasteResult readPastedClassNames(const QStringList& items, int classCount, int mode)
{
    const QString general = mode == 1
        ? QStringLiteral("级名有错或导入的某年级班级数和在“年级”框中设定的班级数不同！")
        : QStringLiteral("班名有错！");
    ClassPasteResult r;
    for (int b = 1; b <= classCount; ++b) {
        if (b > items.size())
            return damagedClassPaste(r, general);
        QString item = withoutPasteBlanks(items[b - 1], false);
        if (item.isEmpty())
            continue;
        PastedClassRow row;
        row.row = b;
        if (const QString problem = mode == 1 ? pastedNameProblem(QStringLiteral("班级名"), item, 3, 6)
                                              : pastedNameProblem(QStringLiteral("班名"), item, 1, 4);
            !problem.isEmpty())
            return stoppedClassPaste(r, problem);
        if (mode == 1) {
            row.grade = item.left(2);
            if (pasteStartsWithDigit(row.grade)) {
                int n = 0;
                if (!pastedClassNumber(row.grade, n))
                    return damagedClassPaste(r, general);
                row.grade = FullWidthNumberBlankPadded(2, n);
            }
            row.text = item.mid(2);
        } else {
            row.text = item;
        }
        // A class part that begins with a digit is a class number (mode 2: "9" alone too, not "9班"). In
        // mode 1 a class part that goes on after its digits ("1班" of "初一1班") is a class name as typed:
        // the grade name before it was read already, so it is no fault of the grade name.
        const bool number = mode == 1 ? pasteStartsWithDigit(row.text)
                                      : (row.text >= QLatin1String("0") && row.text <= QLatin1String("9"));
        if (number) {
            int n = 0;
            if (pastedClassNumber(row.text, n))
                row.text = FullWidthNumberBlankPadded(4, n);
            else if (mode != 1)
                return damagedClassPaste(r, general);
        }
        r.rows.push_back(row);
    }
    r.message = mode == 1 ? QStringLiteral("已成功导入班级名！") : QStringLiteral("已成功导入班名！");
    return r;
}

ClassPasteResult readPastedHeadTeachers(const QStringList& items, int classCount)
{
    ClassPasteResult r;
    for (int b = 1; b <= classCount; ++b) {
        if (b > items.size())
            return damagedClassPaste(r, QStringLiteral("班主任姓名有错！"));
        QString item = withoutPasteBlanks(items[b - 1], true);
        if (item.isEmpty())
            continue;
        if (const QString problem = pastedNameProblem(QStringLiteral("班主任姓名"), item, 2, 6);
            !problem.isEmpty())
            return stoppedClassPaste(r, problem);
        if (item.size() == 2)
            item.insert(1, QChar(0x3000));
        item = ToFullWidth(item);
        int code = 0;
        for (int i = 1; i <= gTeacherCount && code == 0; ++i)
            if (gTeacherNames.inBounds({ 0, i }) && gTeacherNames(0, i) == item)
                code = i;
        if (code == 0)
            return stoppedClassPaste(
                r, QStringLiteral("全校教师姓名中没有") + item + QStringLiteral("！导入失败！"));
        r.rows.push_back({ b, QString(), NumberZeroPadded(3, code) + item });
    }
    r.message = QStringLiteral("已成功导入班主任姓名！");
    return r;
}

NamePasteResult readPastedCourseNames(const QStringList& items, int existingCount)
{
    const NamePasteResult tooMany { {}, QStringLiteral("全校课程数不能超过999！请减少全校课程数！") };
    NamePasteResult r;
    for (const QString& field : items) {
        if (field == QLatin1String("#"))
            break;
        // A half-width number is read as the number it stands for.
        QString item = field;
        double v = 0;
        const bool halfWidth
            = std::all_of(item.cbegin(), item.cend(), [](QChar c) { return c.unicode() < 0x80; });
        if (halfWidth && !item.trimmed().isEmpty() && platform::FieldReader::parseNumber(item, v)) {
            // A number beyond any the program writes ("1e400") would become "inf".
            if (!std::isfinite(v))
                return { {},
                    QStringLiteral("导入失败！课程名“") + platform::Trim(item)
                        + QStringLiteral(
                            "”是一个超出范围的数，不能作为课程名。如果课程名的首字是数字请改用全角字符。") };
            item = NumberText(v);
        }
        item = withoutPasteBlanks(item, true);
        if (item.isEmpty() || item == QStringLiteral("空课"))
            continue;
        if (const QString problem = pastedNameProblem(QStringLiteral("课程名"), item, 2, 9);
            !problem.isEmpty())
            return { {}, problem };
        // The limit is known as soon as it is passed: a paste of a million lines stops here.
        if (existingCount + r.names.size() >= 999)
            return tooMany;
        r.names << ToFullWidth(item);
    }
    if (existingCount + r.names.size() > 999)
        return tooMany;
    return r;
}

NamePasteResult readPastedRoomNames(const QStringList& items)
{
    NamePasteResult r;
    for (const QString& field : items) {
        if (field == QLatin1String("#"))
            break;
        const QString item = withoutPasteBlanks(field, true);
        if (item.isEmpty())
            continue;
        if (const QString problem = pastedNameProblem(QStringLiteral("教室名称"), item, 2, 6);
            !problem.isEmpty())
            return { {}, problem };
        if (r.names.size() >= 999)
            return { {}, kRoomCountLimitMessage };
        r.names << ToFullWidth(item);
    }
    if (r.names.isEmpty() || r.names.size() > 999)
        return { {}, kRoomCountLimitMessage };
    return r;
}

} // namespace setup
