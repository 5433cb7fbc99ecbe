// Pasted names read in memory: items split at line ends and commas, class names in both modes, head
// teachers matched against the teacher names, course and room names with their length rules and limits.
#include "support/TestEnv.h"

#include "core/Model.h"
#include "setup/ConditionsPaste.h"
#include "setup/ConditionsRooms.h"

using namespace Module1;
using namespace Qt::StringLiterals;

namespace {

using ConditionsPasteTest = testkit::ModelTest;

// Puts each result row into one text, row number, grade and class part, so that one comparison
// covers them all and a skipped row shows as a gap in the numbers.
QStringList pastedClassColumn(const setup::ClassPasteResult& r)
{
    QStringList out;
    for (const auto& row : r.rows)
        out << QString::number(row.row) + u':' + row.grade + u'|' + row.text;
    return out;
}

TEST_F(ConditionsPasteTest, ItemsEndAtLineEndsAndCommasWithoutEnclosingQuotes)
{
    // A carriage return with its line feed is one line end, and a comma inside quotes does not
    // split. The empty line stays as an empty item, because later readers take the item's position
    // as the row number.
    EXPECT_EQ(setup::pastedItems(u"初一1\r\n初一2,初一3\n\"初二,1\"\n\n初二2"_s),
        (QStringList { u"初一1"_s, u"初一2"_s, u"初一3"_s, u"初二,1"_s, QString(), u"初二2"_s }));
    EXPECT_EQ(setup::pastedItems(u"语文\n数学\n"_s), (QStringList { u"语文"_s, u"数学"_s, QString() }))
        << "a paste that ends with a line end has an empty last line";
}

TEST_F(ConditionsPasteTest, ClassNamesWithTheGradeName)
{
    // The 7 is the number of classes expected and the final 1 selects names that include the
    // grade. Spaces are dropped first, so 12 3 is read as grade 12 and class 3. A class part made
    // only of digits becomes full-width and is padded on the left to four characters.
    const auto r = setup::readPastedClassNames(
        { u"初一1"_s, u"初一（1）班"_s, QString(), u"初一年级01"_s, u"12 3"_s, u"初一1班"_s, u"高一10 班"_s },
        7, 1);
    EXPECT_EQ(pastedClassColumn(r),
        (QStringList { u"1:初一|　　　１"_s, u"2:初一|（1）班"_s, u"4:初一|年级01"_s, u"5:１２|　　　３"_s,
            u"6:初一|1班"_s, u"7:高一|10班"_s }))
        << "an empty line keeps its row; a class part that goes on after its digits is a name as typed";
    EXPECT_EQ(r.message, u"已成功导入班级名！"_s);
    EXPECT_FALSE(r.failed);

    // This text comes with failed set; the refusals that name one item leave failed false although
    // they also stop the import. Rows read before the faulty item stay in the result in both
    // situations, and items beyond the expected number of classes are ignored.
    const QString general = u"级名有错或导入的某年级班级数和在“年级”框中设定的班级数不同！"_s;
    const struct {
        QStringList items;
        int classes;
        int rowsWritten;
        QString message;
        bool failed;
    } cases[] = {
        { { u"初一1"_s, u"1a3"_s, u"初一3"_s }, 3, 1, general, true },
        { { u"初一1"_s, u"初一2"_s }, 3, 2, general, true },
        { { u"初一1"_s, u"初一2"_s, u"初一3"_s, u"初二1"_s }, 3, 3, u"已成功导入班级名！"_s, false },
        { { u"初一1"_s, u"初二"_s }, 3, 1, u"导入失败！请把班级名“初二”的字数修改为3~6个字。"_s, false },
        // A name longer than its field is refused, never cut to fit.
        { { u"初一1"_s, u"初一年级01班级"_s }, 3, 1,
            u"导入失败！请把班级名“初一年级01班级”的字数修改为3~6个字。"_s, false },
        { { u"初一1"_s, u"初一😀"_s }, 3, 1,
            u"导入失败！粘贴的班级名“初一😀”中的第3个字“😀”（U+1F600）不能存入数据文件：数据文件用GBK编码，没有这个字。请换用别的字。"_s,
            false },
    };
    for (const auto& c : cases) {
        const auto got = setup::readPastedClassNames(c.items, c.classes, 1);
        EXPECT_EQ(int(got.rows.size()), c.rowsWritten) << c.items.join(u',').toStdString();
        EXPECT_EQ(got.message, c.message) << c.items.join(u',').toStdString();
        EXPECT_EQ(got.failed, c.failed) << c.items.join(u',').toStdString();
    }
}

// In mode 2 the item is the class part alone and the grade stays empty. The limit is four
// characters, the width to which plain numbers are padded, so the five characters of 实验班级一 are
// refused after the first row has been kept.
TEST_F(ConditionsPasteTest, ClassNamesWithoutTheGradeName)
{
    const auto r = setup::readPastedClassNames({ u"12"_s, u"9班"_s, u"9"_s, u"实验班级"_s }, 4, 2);
    EXPECT_EQ(pastedClassColumn(r),
        (QStringList { u"1:|　　１２"_s, u"2:|9班"_s, u"3:|　　　９"_s, u"4:|实验班级"_s }));
    EXPECT_EQ(r.message, u"已成功导入班名！"_s);
    const auto longer = setup::readPastedClassNames({ u"12"_s, u"实验班级一"_s }, 2, 2);
    EXPECT_EQ(longer.message, u"导入失败！请把班名“实验班级一”的字数修改为1~4个字。"_s);
    EXPECT_FALSE(longer.failed);
    EXPECT_EQ(longer.rows.size(), 1u);
    const auto bad = setup::readPastedClassNames({ u"1"_s, u"8班"_s }, 2, 2);
    EXPECT_EQ(bad.message, u"班名有错！"_s);
    EXPECT_TRUE(bad.failed);
    EXPECT_EQ(bad.rows.size(), 1u);
}

// Spaces and character width do not count in the match: L IM finds ＬＩＭ. The result carries the
// teacher's three-digit code and the name as stored in the model, not as pasted.
TEST_F(ConditionsPasteTest, HeadTeachersAreMatchedAgainstTheTeacherNames)
{
    gTeacherCount = 3;
    gTeacherNames.redim({ { 0, 3 }, { 0, 3 } });
    gTeacherNames(0, 1) = u"张　三"_s;
    gTeacherNames(0, 2) = u"欧阳明月"_s;
    gTeacherNames(0, 3) = u"ＬＩＭ"_s;
    const auto r = setup::readPastedHeadTeachers({ u"张三"_s, QString(), u" 欧阳 明月"_s, u"L IM"_s }, 4);
    EXPECT_EQ(
        pastedClassColumn(r), (QStringList { u"1:|001张　三"_s, u"3:|002欧阳明月"_s, u"4:|003ＬＩＭ"_s }));
    EXPECT_EQ(r.message, u"已成功导入班主任姓名！"_s);

    // Reading stops at the unknown name, so the third one is not reached although the model has
    // it. The message spreads a two-character name with a full-width space.
    const auto unknown = setup::readPastedHeadTeachers({ u"张三"_s, u"李四"_s, u"欧阳明月"_s }, 3);
    EXPECT_EQ(unknown.message, u"全校教师姓名中没有李　四！导入失败！"_s);
    EXPECT_FALSE(unknown.failed);
    EXPECT_EQ(unknown.rows.size(), 1u) << "earlier rows are kept";
    EXPECT_EQ(setup::readPastedHeadTeachers({ u"张"_s }, 1).message,
        u"导入失败！请把班主任姓名“张”的字数修改为2~6个字。"_s);
    EXPECT_EQ(setup::readPastedHeadTeachers({ u"张三李四王五钱"_s }, 1).message,
        u"导入失败！请把班主任姓名“张三李四王五钱”的字数修改为2~6个字。"_s)
        << "two names run together are not cut to one";
    // One item for two classes leaves a row without a name, which sets failed, unlike a name that
    // is refused.
    const auto few = setup::readPastedHeadTeachers({ u"张三"_s }, 2);
    EXPECT_EQ(few.message, u"班主任姓名有错！"_s);
    EXPECT_TRUE(few.failed);
}

TEST_F(ConditionsPasteTest, CourseNamesReadAsTypedValues)
{
    // Empty items and 空课 are passed over, but # ends the reading, so 英语 after it does not appear.
    // The 10 is the number of courses the school already has. 信息技术与通用技术 has exactly the nine
    // characters allowed.
    const auto r = setup::readPastedCourseNames({ u"语文"_s, u"空课"_s, QString(), u"数 学"_s,
                                                    u"信息技术与通用技术"_s, u"1班会"_s, u"#"_s, u"英语"_s },
        10);
    EXPECT_EQ(r.names, (QStringList { u"语文"_s, u"数学"_s, u"信息技术与通用技术"_s, u"１班会"_s }));
    EXPECT_EQ(setup::readPastedCourseNames({ u"语文"_s, u"信息技术与通用技术基础"_s }, 10).refusal,
        u"导入失败！请把课程名“信息技术与通用技术基础”的字数修改为2~9个字。"_s);
    EXPECT_TRUE(r.refusal.isEmpty());
    EXPECT_EQ(setup::readPastedCourseNames({ u"语文"_s, u"01"_s }, 10).refusal,
        u"导入失败！请把课程名“1”的字数修改为2~9个字。"_s)
        << "01 in half-width digits is the number 1";
    // Full-width digits are text and not a number, so the name is kept as typed.
    EXPECT_EQ(setup::readPastedCourseNames({ u"１２"_s }, 10).names, QStringList { u"１２"_s });

    QStringList many;
    for (int i = 0; i < 10; ++i)
        many << u"课程"_s + QChar(0x4E00 + i);
    // 989 courses and ten new ones make exactly 999, which is allowed; with 990 the total is 1000,
    // and none of the pasted names is returned.
    EXPECT_TRUE(setup::readPastedCourseNames(many, 989).refusal.isEmpty());
    const auto over = setup::readPastedCourseNames(many, 990);
    EXPECT_EQ(over.refusal, u"全校课程数不能超过999！请减少全校课程数！"_s);
    EXPECT_TRUE(over.names.isEmpty());
}

TEST_F(ConditionsPasteTest, PastesBeyondWhatTheTablesHoldAreRefusedAtOnce)
{
    // A number beyond any the program writes is refused, not turned into "ｉｎｆ".
    for (const QString& huge : { u"1e400"_s, u" -1E999 "_s }) {
        const auto r = setup::readPastedCourseNames({ u"语文"_s, huge }, 10);
        EXPECT_TRUE(r.names.isEmpty()) << huge.toStdString();
        EXPECT_EQ(r.refusal,
            u"导入失败！课程名“"_s + huge.trimmed()
                + u"”是一个超出范围的数，不能作为课程名。如果课程名的首字是数字请改用全角字符。"_s);
    }
    // This number still fits a double. Its printed form has six characters, within the limit of
    // nine, so it passes as a name.
    EXPECT_EQ(setup::readPastedCourseNames({ u"1e300"_s }, 10).names, QStringList { u"１ｅ＋３００"_s });

    // The count is known to be too large at the 1000th name, whatever comes after it: the reading stops
    // there instead of going through every line of a huge paste first.
    QStringList lines;
    for (int i = 0; i < 1200; ++i)
        lines << u"课程"_s + QString::number(i);
    // A single character would bring the message about the length if it were read. Getting the
    // message about the count instead proves that the reading stopped before this line.
    lines << u"字"_s;
    EXPECT_EQ(setup::readPastedCourseNames(lines, 1).refusal, u"全校课程数不能超过999！请减少全校课程数！"_s);
    EXPECT_EQ(setup::readPastedRoomNames(lines).refusal, setup::kRoomCountLimitMessage);
}

TEST_F(ConditionsPasteTest, RoomNamesReplaceWithLimits)
{
    // As with courses, empty items are skipped and # ends the list, so 琴房 is left out. Six
    // characters is the longest room name allowed.
    const auto r = setup::readPastedRoomNames(
        { u"微机室"_s, QString(), u"物理 实验室"_s, u"化学实验准备"_s, u"#"_s, u"琴房"_s });
    EXPECT_EQ(r.names, (QStringList { u"微机室"_s, u"物理实验室"_s, u"化学实验准备"_s }));
    // Longer than the field, or holding what GBK has not: refused whole, with its message.
    EXPECT_EQ(setup::readPastedRoomNames({ u"微机室"_s, u"胡军物理实验室"_s }).refusal,
        u"导入失败！请把教室名称“胡军物理实验室”的字数修改为2~6个字。"_s);
    // The character lies outside the basic plane and takes two UTF-16 units, yet the message must
    // show it whole and count it as one, the first.
    EXPECT_EQ(setup::readPastedRoomNames({ u"𠀀𠀀实验室"_s }).refusal,
        u"导入失败！粘贴的教室名称“𠀀𠀀实验室”中的第1个字“𠀀”（U+"
        u"20000）不能存入数据文件：数据文件用GBK编码，没有这个字。"
        u"请换用别的字。"_s);
    EXPECT_EQ(setup::readPastedRoomNames({ u"微机室"_s, u"琴"_s }).refusal,
        u"导入失败！请把教室名称“琴”的字数修改为2~6个字。"_s);
    // A paste with nothing but blanks yields no room at all and gets the same message as one with
    // too many.
    EXPECT_EQ(
        setup::readPastedRoomNames({ QString(), u"　"_s, QString() }).refusal, setup::kRoomCountLimitMessage);
    EXPECT_EQ(setup::readPastedRoomNames({ u"ab"_s }).names, QStringList { u"ａｂ"_s });
}

} // namespace
