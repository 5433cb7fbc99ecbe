// The teacher list without its window: abbreviations, equal names, repeated names, cell edits, virtual
// names, printed lines and the worksheet.
#include "setup/TeacherList.h"
#include "core/ExcelHelpers.h"
#include "core/Model.h"
#include "platform/Workbook.h"
#include "support/TestEnv.h"

using namespace Module1;
using setup::TeacherRows;

namespace {

class TeacherListTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        setup::resetTeacherListState();
        // The characters for virtual names are filled in after the reset, so they go into the
        // emptied state that the test then uses.
        setup::fillVirtualNameChars(setup::teacherListState());
    }
    void TearDown() override
    {
        // The list's state is kept apart from the model, so it is emptied here by its own call,
        // before the fixture's own clean-up.
        setup::resetTeacherListState();
        ModelTest::TearDown();
    }
    // The table holds these names (normal forms) and abbreviations.
    static void setTeachers(const QStringList& names, const QStringList& abbr1 = {})
    {
        TeacherRows rows;
        for (int i = 0; i < names.size(); ++i) {
            QString n = names[i];
            // HXm changes its argument in place, so n holds the normal form when it goes into the
            // row.
            setup::HXm(n);
            // Codes start at 001 while the list starts at 0. value(i) gives an empty abbreviation
            // when abbr1 is shorter than the names.
            rows.push_back({ QString::number(i + 1).rightJustified(3, '0'), n, abbr1.value(i), {} });
        }
        gTeacherArrayBound = int(rows.size());
        setup::TableFromRows(rows);
        gTeacherNameWidth = 6;
    }
    // Reads one field of all teachers in code order; 1 is the one-character abbreviation and 2 the
    // two-character one.
    static QStringList field(int f)
    {
        QStringList out;
        for (int k = 1; k <= gTeacherCount; ++k)
            out << gTeacherNames(f, k);
        return out;
    }
};

TEST_F(TeacherListTest, TypedAddsInTheDistinctModeGiveTheExpectedAbbreviations)
{
    QStringList names;
    for (const char* n : { "甲乙", "甲丙丁", "丙丁甲", "丁甲", "甲丁丙" }) {
        // Each add appends the teacher without abbreviations and runs the pass over the list.
        TeacherRows rows = setup::RowsFromTable();
        QString nm = QString::fromUtf8(n);
        setup::HXm(nm);
        // The code is built from the size before the row is added, so the first teacher gets 001.
        rows.push_back({ QStringLiteral("%1").arg(rows.size() + 1, 3, 10, QLatin1Char('0')), nm, {}, {} });
        gTeacherArrayBound = int(rows.size());
        setup::TableFromRows(rows);
        setup::Csxmjc1();
    }
    // A teacher takes a character of the name that is still free: 甲 is gone for the second, who
    // gets 丁. The fourth finds both 丁 and 甲 taken, and the fifth all three characters, so they get
    // a letter instead.
    EXPECT_EQ(field(1), QStringList({ "甲", "丁", "丙", "D", "J" }));
    // This pass keeps the one-character abbreviations apart but not these: 丁甲 stands for the third
    // and the fourth teacher.
    EXPECT_EQ(field(2), QStringList({ "甲乙", "丙丁", "丁甲", "丁甲", "丁丙" }));
}

TEST_F(TeacherListTest, SurnameRuleAndNormalForm)
{
    const struct {
        const char* typed;
        const char* normal;
        const char* a1;
        const char* a2;
    } cases[] = {
        { "甲乙丙丁", "甲乙丙丁", "甲", "丙丁" },
        { "甲乙", "甲　乙", "甲", "甲乙" },
        { "甲乙丙", "甲乙丙", "甲", "乙丙" },
        { "A B", "Ａ　Ｂ", "Ａ", "ＡＢ" },
    };
    for (const auto& c : cases) {
        QString n = QString::fromUtf8(c.typed);
        EXPECT_EQ(setup::HXm(n), QString::fromUtf8(c.normal)) << c.typed;
        QString a1, a2;
        // The abbreviations are taken from n after HXm has rewritten it, hence the full-width Ａ
        // and ＡＢ for the typed A B.
        setup::SurnameAbbreviations(n, a1, a2);
        EXPECT_EQ(a1, QString::fromUtf8(c.a1)) << c.typed;
        EXPECT_EQ(a2, QString::fromUtf8(c.a2)) << c.typed;
    }
    // A worksheet name must have 2 to 6 characters.
    QString tooLong = QStringLiteral("甲乙丙丁戊己庚");
    // With the second argument true the length is checked, and a name of seven characters comes
    // back empty along with the message.
    EXPECT_TRUE(setup::HXm(tooLong, true).isEmpty());
    EXPECT_TRUE(dialogs->saw(QStringLiteral("人名必须是2至6个汉字或全角字符！重输！")));
}

TEST_F(TeacherListTest, DistinctPassChangesOneLaterTeacherPerTeacher)
{
    setTeachers({ "甲乙", "乙甲", "甲乙丙", "乙丙甲", "丙甲乙" }, { "甲", "甲", "甲", "乙", "甲" });
    TeacherRows rows = setup::RowsFromTable();
    setup::Xgxmjc(1, false, rows);
    // Teacher 1 changes only the first later 甲, that of teacher 2, whose own 乙 is taken by teacher
    // 4, so it becomes Ｙ. Teacher 3 still has 甲 and in turn changes teacher 5 to 丙. Teachers 1 and
    // 3 therefore go on sharing 甲 after one pass.
    EXPECT_EQ(field(1), QStringList({ "甲", "Ｙ", "甲", "乙", "丙" }));
    EXPECT_EQ(rows[1].abbr1, QStringLiteral("Ｙ")); // the grid row follows
    EXPECT_EQ(setup::teacherListState().mDuplicateCheckDone, 1);
}

TEST_F(TeacherListTest, EqualNamesAreReportedInPairsByTheirNormalForm)
{
    setTeachers({ "甲乙", "丙丁", "戊己", "甲乙", "庚辛", "壬癸", "子丑", "寅卯", "甲乙" });
    TeacherRows rows = setup::RowsFromTable();
    rows[3].name = QStringLiteral("甲乙"); // shown without the blank: equal in normal form
    EXPECT_EQ(setup::Jcjsmsfxt1(rows), 9);
    // A pair is six digits, two codes of three. Three equal names give all three pairs, including
    // 004 with 009, and not just the pairs with the first.
    EXPECT_EQ(setup::teacherListState().mEqualNamePairs, QStringLiteral("001004001009004009"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("001和004、001和009、004和009")));
    EXPECT_EQ(setup::teacherListState().mCheckResult, 2);

    // The earlier report has to go first, or the check for no dialogs would find it.
    dialogs->prompts.clear();
    setTeachers({ "甲乙", "丙丁" });
    EXPECT_EQ(setup::Jcjsmsfxt1(setup::RowsFromTable()), 0);
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(TeacherListTest, RepeatedNamesGoWithTheirAbbreviationsAndTheCodesCloseUp)
{
    TeacherRows rows { { "001", "x", "1", "11" }, { "002", "y", "2", "22" }, { "003", "x", "3", "33" },
        { "004", "z", "4", "44" }, { "005", "x", "5", "55" } };
    // The result is the number of rows removed, here the second and third x. The first x stays,
    // and z moves from 004 to 003 while keeping its own 4 and 44.
    EXPECT_EQ(setup::RemoveRepeatedNames(rows), 2);
    const TeacherRows expected { { "001", "x", "1", "11" }, { "002", "y", "2", "22" },
        { "003", "z", "4", "44" } };
    EXPECT_EQ(rows, expected);
    TeacherRows none { { "001", "x", "1", "11" }, { "002", "y", "2", "22" } };
    // Nothing repeated gives 0, so a caller can tell from the result whether the list changed.
    EXPECT_EQ(setup::RemoveRepeatedNames(none), 0);
}

TEST_F(TeacherListTest, CellEditsBecomeTheirNormalForm)
{
    // Column 1 is the name and columns 2 and 3 are the abbreviations. Without the surname mode a
    // new name takes its last character and its last two, so 王小明 gives 明 and 小明. An edited
    // abbreviation changes only its own cell and gives back no abbreviations.
    const struct {
        int col;
        const char* typed;
        const char* cell;
        const char* a1;
        const char* a2;
    } cases[] = {
        { 1, "AB", "Ａ　Ｂ", "Ｂ", "ＡＢ" },
        { 1, "王小明", "王小明", "明", "小明" },
        { 1, "欧阳明华", "欧阳明华", "华", "明华" },
        { 2, "b", "ｂ", "", "" },
        { 3, "A,", "Ａ，", "", "" },
    };
    for (const auto& c : cases) {
        const setup::CellEditResult r = setup::CommitTeacherCell(c.col, QString::fromUtf8(c.typed), false);
        EXPECT_FALSE(r.refused);
        EXPECT_EQ(r.cell, QString::fromUtf8(c.cell)) << c.typed;
        EXPECT_EQ(r.abbr1, QString::fromUtf8(c.a1)) << c.typed;
        EXPECT_EQ(r.abbr2, QString::fromUtf8(c.a2)) << c.typed;
    }
    // The surname mode gives a renamed teacher the abbreviations of a typed name.
    const struct {
        const char* typed;
        const char* a1;
        const char* a2;
    } surnames[] = { { "王建国", "王", "建国" }, { "AB", "Ａ", "ＡＢ" }, { "欧阳明华", "欧", "明华" } };
    for (const auto& c : surnames) {
        // The last argument turns on the surname mode: the first abbreviation is now the first
        // character, 欧 instead of 华 for 欧阳明华, while the second stays the last two.
        const setup::CellEditResult r = setup::CommitTeacherCell(1, QString::fromUtf8(c.typed), false, true);
        EXPECT_FALSE(r.refused);
        EXPECT_EQ(r.abbr1, QString::fromUtf8(c.a1)) << c.typed;
        EXPECT_EQ(r.abbr2, QString::fromUtf8(c.a2)) << c.typed;
    }
    // A one-character name is refused as a typed one is, and nothing is stored for it.
    dialogs->prompts.clear();
    // The refusal must not depend on the mode, and it returns an empty cell, so there is no
    // half-finished name that a caller could store.
    for (const bool surname : { false, true }) {
        const setup::CellEditResult r = setup::CommitTeacherCell(1, QStringLiteral("A"), false, surname);
        EXPECT_TRUE(r.refused);
        EXPECT_TRUE(r.cell.isEmpty());
    }
    EXPECT_TRUE(dialogs->saw(QStringLiteral("教师姓名不能只有1个字！允许字数是2～6。")));
    EXPECT_FALSE(dialogs->saw(QStringLiteral("Ｘ")));
    // An empty edit is refused and the program goes on.
    dialogs->prompts.clear();
    // Blanks alone count as empty, for the name and for an abbreviation.
    for (const char* empty : { "", "   " }) {
        EXPECT_TRUE(setup::CommitTeacherCell(1, QString::fromUtf8(empty), true).refused);
        EXPECT_TRUE(setup::CommitTeacherCell(2, QString::fromUtf8(empty), false).refused);
    }
    EXPECT_TRUE(dialogs->saw(QStringLiteral("教师姓名不允许空白！")));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("不允许用这方法删除教师")));
    EXPECT_FALSE(dialogs->saw(QStringLiteral("将退出")));
}

TEST_F(TeacherListTest, VirtualNamesNeverRepeatAnEarlierName)
{
    // The rows exist from the start with empty names and are filled in order, so for row k the
    // names to avoid are those in rows 0 to k - 1.
    TeacherRows rows(300);
    for (int k = 0; k < 300; ++k)
        rows[size_t(k)].name = setup::VirtualName(rows, k);
    for (int k = 0; k < 300; ++k) {
        EXPECT_EQ(rows[size_t(k)].name.size(), 3);
        // The assertion ends the test at the first repeat; the loops compare 300 × 299 / 2 = 44850
        // pairs.
        for (int j = 0; j < k; ++j)
            ASSERT_NE(rows[size_t(j)].name, rows[size_t(k)].name) << k;
    }
}

TEST_F(TeacherListTest, PrintedLinesHoldTheAskedNumberOfTeachers)
{
    TeacherRows rows;
    for (int k = 7; k >= 1; --k) // a sorted view: printed in code order all the same
        rows.push_back({ QStringLiteral("00%1").arg(k), QStringLiteral("教师%1").arg(k), "A", "AB" });
    const QStringList lines = setup::TeacherPrintLines(rows, 3);
    // Seven teachers at three a line make two full lines and a third with 007 alone. The size is
    // asserted because lines[2] is read below.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("001  教师1  A  AB　　002")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("007")));
    // A request for 0 teachers a line gives no lines, where the number of lines could not be
    // worked out.
    EXPECT_TRUE(setup::TeacherPrintLines(rows, 0).isEmpty());
}

TEST_F(TeacherListTest, WorksheetRoundTripAndRefusals)
{
    gFileFolder = path(QString()) + '/';
    // The name ends in two blanks, which must not appear in the sheet's title.
    gSchoolShortName = QStringLiteral("城东学校  ");
    setTeachers({ "张三", "李小四", "王五六七" }, { "张", "李", "王" });
    TeacherRows rows = setup::RowsFromTable();
    // setTeachers leaves the two-character abbreviations empty, and the reader refuses an empty
    // cell, so they are filled in before the sheet is written.
    rows[0].abbr2 = "张三";
    rows[1].abbr2 = "小四";
    rows[2].abbr2 = "六七";
    ASSERT_TRUE(StartExcel());
    setup::WriteTeacherSheet(rows);
    // The reference leads to the sheet that ReadTeacherSheet reads, so the cell changes below take
    // effect on the next read.
    platform::Worksheet& sh = *gExcelSheet;
    EXPECT_EQ(sh.text(1, 1), QStringLiteral("城东学校全校教师表"));
    EXPECT_EQ(sh.value(2, 2), platform::CellValue::ofNumber(3));
    // The list starts in row 4, so teacher k stands in row k + 3, with the code, name and two
    // abbreviations in columns 1 to 4. Cell (2, 2) holds the number of teachers.
    EXPECT_EQ(sh.text(4, 1), QStringLiteral("001"));
    EXPECT_TRUE(sh.isMerged(1, 4));

    TeacherRows back;
    ASSERT_TRUE(setup::ReadTeacherSheet(back));
    EXPECT_EQ(back, rows);

    // B2 must be a whole number 1..998; every cell must hold something; abbreviations take normal form.
    for (const char* count : { "0", "999", "x", "2.5" }) {
        sh.setText(2, 2, QString::fromUtf8(count));
        // The rows go in filled so that the comparison after the refused read shows that the
        // caller's list was left alone.
        TeacherRows kept = rows;
        EXPECT_FALSE(setup::ReadTeacherSheet(kept)) << count;
        EXPECT_EQ(kept, rows);
    }
    sh.setNumber(2, 2, 3);
    // Row 5 is teacher 002, the number the message names. The count is set back to 3 first, so the
    // empty name is the only thing wrong.
    sh.setText(5, 2, QString());
    TeacherRows kept = rows;
    EXPECT_FALSE(setup::ReadTeacherSheet(kept));
    EXPECT_TRUE(dialogs->saw(
        QStringLiteral("被导入的Excel表格上方写的人数为3，但序号为2的教师的姓名没有数据，导入失败！")));
    sh.setText(5, 2, QStringLiteral("李小四"));
    sh.setText(6, 4, QStringLiteral("六,"));
    ASSERT_TRUE(setup::ReadTeacherSheet(kept));
    // The half-width comma comes back full-width, as it does after an edit in the grid.
    EXPECT_EQ(kept[2].abbr2, QStringLiteral("六，"));

    // A character that the teacher-name file cannot hold (GBK) is refused, naming it and its cell.
    const struct {
        int row, column;
        const char16_t* text;
        const char16_t* message;
    } unencodable[] = {
        { 5, 2, u"王䶮一",
            u"被导入的Excel表格第5行的教师姓名“王䶮一”中的第2个字“䶮”（U+4DAE）不能存入数据文件" },
        { 6, 2, u"김철수", u"被导入的Excel表格第6行的教师姓名“김철수”中的第1个字“김”（U+AE40）" },
        { 4, 3, u"䶮", u"第4行的1字简称“䶮”中的第1个字“䶮”（U+4DAE）" },
        { 4, 2, u"王𠀀一", u"第4行的教师姓名“王𠀀一”中的第2个字“𠀀”（U+20000）" },
    };
    // One cell at a time gets a character outside GBK. The place in the message counts characters
    // and not QString units: 𠀀 takes two units but is one character, the second of 王𠀀一.
    for (const auto& k : unencodable) {
        const QString old = sh.text(k.row, k.column);
        sh.setText(k.row, k.column, QString::fromUtf16(k.text));
        TeacherRows before = kept;
        EXPECT_FALSE(setup::ReadTeacherSheet(before)) << QString::fromUtf16(k.text).toStdString();
        EXPECT_EQ(before, kept);
        EXPECT_TRUE(dialogs->saw(QString::fromUtf16(k.message))) << dialogs->texts().join('\n').toStdString();
        EXPECT_TRUE(dialogs->saw(QStringLiteral("导入失败！原来的教师姓名没有改变。")));
        // The old text goes back so that the next case has a single bad cell and the last read can
        // succeed.
        sh.setText(k.row, k.column, old);
    }
    ASSERT_TRUE(setup::ReadTeacherSheet(kept));
}

} // namespace

TEST_F(TeacherListTest, AnOldXlsTeacherListImportsAsItsXlsxTwin)
{
    // The same list saved by a spreadsheet program in both formats.
    const QString fixtures = QStringLiteral(KELVORA_FUZZ_DIR "/../tests/fixtures/xls/teachers");
    TeacherRows fromXlsx, fromXls;
    ASSERT_TRUE(OpenExcelWorkbook(fixtures + QStringLiteral(".xlsx")));
    ASSERT_TRUE(setup::ReadTeacherSheet(fromXlsx));
    // Opening the second workbook changes the sheet that ReadTeacherSheet reads, so the first list
    // must have been read into its own rows by now.
    ASSERT_TRUE(OpenExcelWorkbook(fixtures + QStringLiteral(".xls")));
    ASSERT_TRUE(setup::ReadTeacherSheet(fromXls));
    ASSERT_EQ(fromXls.size(), 4u);
    EXPECT_EQ(fromXls, fromXlsx);
    EXPECT_EQ(fromXls[2].name, QStringLiteral("欧阳明华"));
    // The surname rule would give 明华 for this name; 欧阳 shows that the abbreviation comes from the
    // cell and is not worked out again.
    EXPECT_EQ(fromXls[2].abbr2, QStringLiteral("欧阳"));
}
