/*
 * Checks a school's full and short names and converts accepted names to and from the digit groups
 * kept in the settings. A full name is checked first, because checkShortName accepts only
 * characters that occur in the full name handed to it. Accepted names go through saveFullName and
 * saveShortName, which write the negated signed GBK code of a character as decimal digits.
 * readStoredNames reverses this and raises a damage flag for a setting it cannot turn back into a
 * name. The checks themselves write no setting; they report through NameCheck.
 */
#include "shell/SchoolNames.h"

#include "core/Formatting.h"

#include "platform/Characters.h"
#include "platform/Gbk.h"
#include "platform/Settings.h"
#include "platform/VbString.h"

#include <QStringList>

namespace shell {
namespace {

using platform::kFullBlank;
using platform::Left;
using platform::Mid;

const QString kKeyFullName = QStringLiteral("o");
// Holds up to six groups of 5 digits, so 30 digits at most; the seventh character has its own key
// below.
const QString kKeyShortName = QStringLiteral("c");
const QString kKeyShortNameSeventh = QStringLiteral("f");

// Codes of double-byte GBK characters lie between 0x8140 and 0xFEFE, so their signed values between
// -32448 and -258.
constexpr int kMinGroupValue = 258;
constexpr int kMaxGroupValue = 32448;

// Full-width digits (U+FF10 to U+FF19) count too, because checkFullName tests the text before
// widening it while checkShortName tests it afterwards.
bool isAnyDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        || (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19);
}

// A character that the digit-group form can hold: one with a two-byte GBK code.
bool storable(QChar c)
{
    return platform::gbk::charCode(c) >= 0x8140;
}

// Gives 65536 minus the code: the ideographic space, GBK 0xA1A1 = 41377, gives 24159. A character
// without a two-byte code gives 0, which charOfGroup rejects, so such a group reads back as damage
// and not as some other character.
int groupValue(QChar c)
{
    const int code = platform::gbk::charCode(c);
    return code >= 0x8140 ? 65536 - code : 0;
}

// The character of one group's value; a null character when the value is no GBK character.
QChar charOfGroup(int value)
{
    if (value < kMinGroupValue || value > kMaxGroupValue)
        return {};
    const int code = 65536 - value;
    QByteArray bytes;
    bytes.append(char(code >> 8));
    bytes.append(char(code & 0xFF));
    const QString s = platform::gbk::decode(bytes);
    // The range test still lets through byte pairs that stand for no character. Encoding the
    // decoded character again and comparing the codes rejects them, so an accepted value always
    // encodes back to itself.
    if (s.size() != 1 || platform::gbk::charCode(s.at(0)) != code)
        return {};
    return s.at(0);
}

// The digits are tested one by one because toInt would also take a sign or surrounding blanks. The
// value may be used only when the result is true; it is not written when the text is empty or
// holds a non-digit.
bool parseGroup(const QString& digits, int* value)
{
    if (digits.isEmpty())
        return false;
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    bool ok = false;
    *value = digits.toInt(&ok);
    // False here means the number was too large for an int.
    return ok;
}

// The name stays empty in this result and in that of leaveAsTyped, so a caller must look at the
// outcome before using it.
NameCheck refuse(const QString& message, bool isError = true)
{
    return { NameCheck::Refused, {}, message, isError };
}

NameCheck leaveAsTyped(const QString& message, bool isError)
{
    return { NameCheck::Unchanged, {}, message, isError };
}

} // namespace

// Finds only the two curly marks; a straight ASCII quotation mark gives false.
bool hasQuoteMark(const QString& text)
{
    return text.contains(QChar(0x201C)) || text.contains(QChar(0x201D)); // “ ”
}

int shortNameLetterCount(const QString& shortName)
{
    return int(shortName.size() - shortName.count(kFullBlank));
}

// Tests run from blanks to length, wording and storability, and the first failure decides the
// message. The wording tests see the text as typed; only the storability test and the result use
// the full-width form.
NameCheck checkFullName(const QString& t)
{
    // Only the first five characters are searched, so a blank from the sixth position on does not
    // fail this test. An empty text passes it and is caught by the next one.
    const QString firstFive = Left(t, 5);
    if (firstFive.contains(QLatin1Char(' ')) || firstFive.contains(kFullBlank))
        return leaveAsTyped(QStringLiteral("学校全称的前5字中不允许有空格！"), false);
    if (t.isEmpty())
        return refuse(QStringLiteral("您还没有输入学校全称！"));
    const int length = platform::CharCount(t);
    if (length < 5 || length > 12)
        return refuse(QStringLiteral("　　您输入的学校全称“") + t + QStringLiteral("”有")
            + QString::number(length) + QStringLiteral("个字，请重新输入，字数必须在5～12之间！"));

    static const QStringList forbiddenWords = { QStringLiteral("民办学校"), QStringLiteral("私立学校"),
        QStringLiteral("大专学校"), QStringLiteral("中专学校"), QStringLiteral("职业学校"),
        QStringLiteral("职业中学"), QStringLiteral("实验中学"), QStringLiteral("完全中学"),
        QStringLiteral("高级中学"), QStringLiteral("初级中学"), QStringLiteral("中心学校"),
        QStringLiteral("中心小学"), QStringLiteral("实验小学") };
    const QChar first = t.at(0);
    // The four-character words match only at the very start of the name, as do the two prefixes
    // after them. A leading digit or one of the characters 第市县区 is refused as well.
    const bool forbidden = forbiddenWords.contains(Left(t, 4)) || t.startsWith(QStringLiteral("工业园"))
        || t.startsWith(QStringLiteral("园区")) || isAnyDigit(first)
        || QStringLiteral("第市县区").contains(first);
    if (forbidden)
        return refuse(QStringLiteral("　　学校全称不能用“") + t
            + QStringLiteral("”，请用具有本校特色的全称，前几字必须是市、县或市里面的区的名称，不能只有集镇的"
                             "名称，以免和外地、本地的其他学校混淆。"));

    QString name = Module1::ToFullWidth(std::as_const(t));
    // The name is stored one GBK character per group; a character outside GBK would be lost. It is named
    // whole, with its code (a character beyond U+FFFF is two 16-bit units).
    for (qsizetype i = 0; i < name.size(); ++i)
        if (!storable(name.at(i))) {
            const qsizetype n = name.at(i).isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
            return leaveAsTyped(QStringLiteral("　　学校全称中的")
                    + platform::gbk::characterName(name.mid(i, n))
                    + QStringLiteral("字无法保存，请改用其他字！"),
                true);
        }
    // Brings a 5-character name to six characters, so saveFullName writes 36 digits for it instead
    // of 30.
    if (t.size() == 5)
        name += kFullBlank;
    return { NameCheck::Accepted, name, {}, false };
}

// The full name should already have passed checkFullName: its characters are then storable, and
// since a short name may use only those and the full-width blank, no storability test is needed
// here. An empty text passes the tests and comes back accepted with an empty name.
NameCheck checkShortName(const QString& typed, const QString& fullName)
{
    // A full-width blank is looked for only in the first five characters, so a 5-character name
    // that already carries its padding blank in sixth place can be checked again.
    if (typed.contains(QLatin1Char(' ')) || Left(typed, 5).contains(kFullBlank))
        return leaveAsTyped(QStringLiteral("输入的学校简称不允许有空格！"), false);
    QString s = Module1::ToFullWidth(std::as_const(typed));

    for (qsizetype i = 0; i < s.size(); ++i) {
        // A character beyond U+FFFF is compared as a whole pair; half a pair could match a
        // different character of the full name. Order and repetition are not compared, only
        // presence.
        const qsizetype n = s.at(i).isHighSurrogate() && i + 1 < s.size() ? 2 : 1;
        const QString c = s.mid(i, n);
        i += n - 1;
        if (c != kFullBlank && !fullName.contains(c))
            return refuse(QStringLiteral("学校全称中，没有")
                + (platform::gbk::canEncode(c) ? QStringLiteral("“") + c + QStringLiteral("”")
                                               : platform::gbk::characterName(c))
                + QStringLiteral("，请重新输入！"));
    }

    static const QStringList prefixesBeforeSchool = { QStringLiteral("教院"), QStringLiteral("师大"),
        QStringLiteral("育才"), QStringLiteral("双语"), QStringLiteral("外语"), QStringLiteral("园区"),
        QStringLiteral("民办"), QStringLiteral("私立"), QStringLiteral("大专"), QStringLiteral("中专"),
        QStringLiteral("职业"), QStringLiteral("完全"), QStringLiteral("高级"), QStringLiteral("初级"),
        QStringLiteral("红旗"), QStringLiteral("红星"), QStringLiteral("高山"), QStringLiteral("中心"),
        QStringLiteral("实验"), QStringLiteral("城镇"), QStringLiteral("城关"), QStringLiteral("城北"),
        QStringLiteral("城南"), QStringLiteral("城西"), QStringLiteral("城东") };
    const QChar first = s.isEmpty() ? QChar() : s.at(0);
    // A prefix from the list is refused only together with 校 at the tested position; the leading
    // characters and the two three-character words are refused on their own.
    const bool forbidden = (prefixesBeforeSchool.contains(Left(s, 2)) && Mid(s, 5, 1) == QStringLiteral("校"))
        || (!s.isEmpty() && (isAnyDigit(first) || QStringLiteral("第市县区乡").contains(first)))
        || Left(s, 3) == QStringLiteral("工业园") || Left(s, 3) == QStringLiteral("外国语");
    if (forbidden)
        return refuse(QStringLiteral("　　学校简称不能用“") + s
            + QStringLiteral("”，请在前面加市（或县、区）名，以免和外地同名学校混淆。请重新输入学校简称！"));

    static const QStringList sevenCharEndings
        = { QStringLiteral("小学"), QStringLiteral("中学"), QStringLiteral("分校"), QStringLiteral("校区") };
    if (s.size() == 7 && !sevenCharEndings.contains(s.right(2)))
        return refuse(
            QStringLiteral("　　学校简称如果7个字，最后2个字就只允许是“小学”、“中学”、“分校”或“校区” ！"),
            false);

    // The blank fills the sixth place, so "c" gets its full 30 digits.
    if (s.size() == 5)
        s += kFullBlank;
    return { NameCheck::Accepted, s, {}, false };
}

QString encodeNameGroups(const QString& name, int width)
{
    QString out;
    for (QChar c : name)
        out += QStringLiteral("%1").arg(groupValue(c), width, 10, QLatin1Char('0'));
    return out;
}

// An empty text, or one shorter than a group, gives "" with ok true; readStoredNames therefore
// tests for an empty result as well as for ok.
QString decodeNameGroups(const QString& digits, int width, bool* ok)
{
    *ok = true;
    QString out;
    for (qsizetype i = 0; i + width <= digits.size(); i += width) {
        int value = 0;
        const QChar c = parseGroup(digits.mid(i, width), &value) ? charOfGroup(value) : QChar();
        if (c.isNull()) {
            *ok = false;
            return {};
        }
        out += c;
    }
    return out;
}

StoredNames readStoredNames()
{
    StoredNames names;

    QString c = platform::getSetting(kKeyShortName);
    if (c.size() == 35) { // an older version kept all seven characters in "c"
        // Seven groups of 5 make 35 digits: the last 5 go to "f", the first 30 stay in "c". "f" is
        // written first, so if the run stops between the two writes, "c" still has 35 digits and
        // the split is repeated next time.
        platform::saveSetting(kKeyShortNameSeventh, c.right(5));
        c = c.left(30);
        platform::saveSetting(kKeyShortName, c);
    }
    if (!c.isEmpty()) {
        bool ok = false;
        QString padded = decodeNameGroups(c, 5, &ok);
        QString seventh;
        const QString f = platform::getSetting(kKeyShortNameSeventh);
        // "f" may hold 5 zero-padded digits from the split above or an unpadded number from
        // saveShortName; "00258" and "258" parse alike. An empty "f" means there is no seventh
        // character.
        if (ok && !f.isEmpty()) {
            int value = 0;
            const QChar ch = parseGroup(f, &value) ? charOfGroup(value) : QChar();
            ok = !ch.isNull();
            seventh = ch;
        }
        // A bad seventh character discards the whole short name, so a damaged name is never
        // returned in part.
        if (!ok || padded.isEmpty() || padded.size() > 6) {
            names.shortNameDamaged = true;
        } else {
            if (padded.size() == 5)
                padded += kFullBlank;
            names.shortNamePadded = padded;
            names.shortName = padded + seventh;
        }
    }

    const QString o = platform::getSetting(kKeyFullName);
    if (!o.isEmpty()) {
        bool ok = false;
        const QString full = decodeNameGroups(o, 6, &ok);
        if (!ok || full.isEmpty() || full.size() > 12)
            names.fullNameDamaged = true;
        else
            names.fullName = full;
    }
    return names;
}

void saveFullName(const QString& fullName)
{
    platform::saveSetting(kKeyFullName, encodeNameGroups(fullName, 6));
}

void saveShortName(const QString& shortName)
{
    platform::saveSetting(kKeyShortName, encodeNameGroups(Left(shortName, 6), 5));
    // For fewer than seven characters "f" is emptied, since a leftover value would be appended to
    // the new name on the next read.
    platform::saveSetting(kKeyShortNameSeventh,
        shortName.size() >= 7 ? QString::number(groupValue(shortName.at(6))) : QString());
}

void clearStoredShortName()
{
    platform::saveSetting(kKeyShortName, QString());
    platform::saveSetting(kKeyShortNameSeventh, QString());
}

} // namespace shell
