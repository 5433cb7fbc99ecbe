// The notices the scheduling window composes, laid out by the print window: the swap and change notices
// with their copies, and the substitution notices with the wrapping of their parts, as text and worksheet.
#include "output/reports/PrintedNotices.h"
#include "output/RecordTableFixture.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

using namespace output;
using namespace Module1;

namespace {

class PrintedNoticesTest : public testkit::RecordTableTest {
protected:
    void SetUp() override
    {
        RecordTableTest::SetUp();
        s.Xiangmu = 17;
        s.TxtSzjj = QStringLiteral("4");
        gOperationMode = QStringLiteral("调课");
        const QStringList texts = { QStringLiteral("　　　　　　　　　　第一中学教师临时调课通知"),
            QStringLiteral("张　三老师：您好！"), QStringLiteral("　　正文一。"),
            QStringLiteral("李小明老师：您好！"), QStringLiteral("　　正文二。"),
            QStringLiteral("　　　　　　　　　　第一中学班级临时调课通知"), QStringLiteral("初一１班："),
            QStringLiteral("　　正文三。") };
        for (int i = 0; i <= 7; ++i)
            gChangeNoticeTexts[i] = texts[i];
        gSubstitutionNoticeTexts.redim({ { 0, 60 }, { 0, 60 }, { 0, gTeacherCount } });
    }
    int count(const QString& text) const { return static_cast<int>(v.mOutputText.count(text)); }
    void substitution(int absent, int substitute, const QString& opening, const QString& lessons)
    {
        gAbsentTeacherCount = std::max(gAbsentTeacherCount, absent);
        gSubstitutionNoticeTexts(absent, 1, substitute)
            = gTeacherNames(0, substitute) + QStringLiteral("老师：您好！");
        gSubstitutionNoticeTexts(absent, 2, substitute) = opening;
        gSubstitutionNoticeTexts(absent, 3, substitute) = lessons;
    }
};

} // namespace

TEST_F(PrintedNoticesTest, ChangeNoticesCopiesFollowTheSalutationsAndTheAnswer)
{
    dialogs->answerInput(QStringLiteral("2"));
    CkNotices(output::programTableSource(), s, v, window);
    EXPECT_EQ(window.state.TxtBtnr, QStringLiteral("临时调课通知"));
    EXPECT_TRUE(v.mOutputText.startsWith(QStringLiteral("\r\n\r\n　")));
    EXPECT_EQ(count(QStringLiteral("张　三老师：您好！")), 1);
    EXPECT_EQ(count(QStringLiteral("李小明老师：您好！")), 1);
    EXPECT_EQ(count(QStringLiteral("初一１班：")), 2);
    EXPECT_EQ(count(QStringLiteral("特此通知。谢谢！")), 4);
    EXPECT_EQ(count(QStringLiteral("教师临时调课通知")), 2); // the second teacher's title once
    EXPECT_EQ(window.preview, v.mOutputText);

    // Two joint teachers: two copies of each teacher's notice, the second teacher's title still once;
    // no class copies.
    gChangeNoticeTexts[1] = QStringLiteral("张　三和王大力老师：您好！");
    gChangeNoticeTexts[3] = QStringLiteral("李小明和欧阳明老师：您好！");
    dialogs->answerInput(QStringLiteral("0"));
    CkNotices(output::programTableSource(), s, v, window);
    EXPECT_EQ(count(QStringLiteral("张　三和王大力老师：您好！")), 2);
    EXPECT_EQ(count(QStringLiteral("李小明和欧阳明老师：您好！")), 2);
    EXPECT_EQ(count(QStringLiteral("教师临时调课通知")), 3);
    EXPECT_EQ(count(QStringLiteral("初一１班：")), 0);

    // A forced change (mode "修改") without a teacher who gains the lesson.
    gOperationMode = QStringLiteral("修改");
    gChangeNoticeTexts[3].clear();
    gChangeNoticeTexts[4].clear();
    dialogs->answerInput(QStringLiteral("1"));
    CkNotices(output::programTableSource(), s, v, window);
    EXPECT_EQ(window.state.TxtBtnr, QStringLiteral("临时改课通知"));
    EXPECT_EQ(count(QStringLiteral("正文二")), 0);
    EXPECT_EQ(count(QStringLiteral("特此通知。谢谢！")), 3);
}

TEST_F(PrintedNoticesTest, ChangeNoticesOnAWorksheet)
{
    gOutputToExcel = 1;
    dialogs->answerInput(QStringLiteral("2"));
    CkNotices(output::programTableSource(), s, v, window);
    const platform::Worksheet& sheet = *gExcelSheet;
    // First teacher: title in D2, salutation A4, body A5, closing A6/E7, row 8 54 points.
    EXPECT_EQ(sheet.text(2, 4), QStringLiteral("第一中学教师临时调课通知"));
    EXPECT_EQ(sheet.text(4, 1), QStringLiteral("张　三老师：您好！"));
    EXPECT_EQ(sheet.text(5, 1), QStringLiteral("　　正文一。"));
    EXPECT_EQ(sheet.text(6, 1), QStringLiteral("　　特此通知。谢谢！"));
    EXPECT_TRUE(sheet.text(7, 5).startsWith(QStringLiteral("教务处　2026年9月1日星期二")));
    EXPECT_DOUBLE_EQ(sheet.rowHeight(8), 54);
    // Second teacher from row 9, then the class notices from row 16 and 23.
    EXPECT_EQ(sheet.text(9, 4), QStringLiteral("第一中学教师临时调课通知"));
    EXPECT_EQ(sheet.text(11, 1), QStringLiteral("李小明老师：您好！"));
    EXPECT_DOUBLE_EQ(sheet.rowHeight(15), 54);
    EXPECT_EQ(sheet.text(16, 2), gChangeNoticeTexts[5]);
    EXPECT_EQ(sheet.text(18, 1), QStringLiteral("初一１班："));
    EXPECT_DOUBLE_EQ(sheet.rowHeight(22), 54);
    EXPECT_EQ(sheet.text(23, 2), gChangeNoticeTexts[5]);
    EXPECT_FALSE(sheet.hasCustomRowHeight(29));
}

TEST_F(PrintedNoticesTest, SubstitutionNoticesWrapTheirPartsAtTheWidestPart)
{
    gOperationMode = QStringLiteral("代课");
    const QString opening = QStringLiteral("　　张　三老师请假，请您代上以下的课：");
    const int width = static_cast<int>(opening.size());
    // The third piece is indented by two blanks: a text of the width gives a line of the width and one of 2.
    substitution(1, 2, opening, QString(width, u'课'));
    dialogs->answerInput(QStringLiteral("1"));
    CkNotices(output::programTableSource(), s, v, window);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].text, QStringLiteral("临时代课通知一式几份？"));
    EXPECT_EQ(window.state.TxtBtnr, QStringLiteral("第一中学　临时代课通知"));
    const QStringList lines = v.mOutputText.split(QStringLiteral("\r\n"));
    const int first = static_cast<int>(lines.indexOf(QStringLiteral("李小明老师：您好！")));
    ASSERT_GT(first, 0);
    EXPECT_EQ(lines[first + 1], opening);
    EXPECT_EQ(lines[first + 2], QStringLiteral("　　") + QString(width - 2, u'课'));
    EXPECT_EQ(lines[first + 3], QString(2, u'课'));
    EXPECT_EQ(lines[first + 4], QStringLiteral("　　特此通知。谢谢！"));
    // The title centred over the longer part.
    EXPECT_EQ(
        lines[first - 2], platform::FullBlanks((width - 6) / 2) + QStringLiteral("第一中学　临时代课通知"));
    EXPECT_EQ(window.preview, v.mOutputText);

    // A width of 2: the indented part of exactly two widths gives two full lines and the margin alone.
    substitution(1, 2, QStringLiteral("请假"), QStringLiteral("课课"));
    gSubstitutionNoticeTexts(1, 1, 2) = QStringLiteral("您好");
    dialogs->answerInput(QStringLiteral("1"));
    CkNotices(output::programTableSource(), s, v, window);
    const QStringList narrow = v.mOutputText.split(QStringLiteral("\r\n"));
    const int at = static_cast<int>(narrow.indexOf(QStringLiteral("您好")));
    ASSERT_GT(at, 1);
    EXPECT_EQ(narrow[at + 1], QStringLiteral("请假"));
    EXPECT_EQ(narrow[at + 2], QStringLiteral("　　"));
    EXPECT_EQ(narrow[at + 3], QStringLiteral("课课"));
    EXPECT_EQ(narrow[at + 4], QString());
    EXPECT_EQ(narrow[at - 2], QStringLiteral("第一中学　临时代课通知")); // no negative indent
}

TEST_F(PrintedNoticesTest, SubstitutionNoticesOnAWorksheetAndWithoutAbsentTeachers)
{
    gOperationMode = QStringLiteral("代课");
    substitution(1, 2, QStringLiteral("张　三老师请假，请您代上以下的课："),
        QStringLiteral("星期一第１节初一１班数学"));
    substitution(1, 4, QStringLiteral("张　三老师请假，请您代上以下的课："),
        QStringLiteral("星期二第２节初一２班数学"));
    gOutputToExcel = 1;
    dialogs->answerInput(QStringLiteral("1"));
    CkNotices(output::programTableSource(), s, v, window);
    const platform::Worksheet& sheet = *gExcelSheet;
    EXPECT_EQ(sheet.text(1, 4), QStringLiteral("第一中学　临时代课通知"));
    EXPECT_EQ(sheet.text(3, 1), QStringLiteral("李小明老师：您好！"));
    EXPECT_EQ(sheet.text(4, 1), QStringLiteral("　　张　三老师请假，请您代上以下的课："));
    EXPECT_EQ(sheet.text(5, 1), QStringLiteral("　　星期一第１节初一１班数学"));
    EXPECT_EQ(sheet.text(6, 1), QStringLiteral("　　特此通知。谢谢！"));
    EXPECT_DOUBLE_EQ(sheet.rowHeight(8), 90);
    EXPECT_EQ(sheet.text(9, 4), QStringLiteral("第一中学　临时代课通知"));
    EXPECT_EQ(sheet.text(11, 1), QStringLiteral("赵晓燕老师：您好！"));

    gAbsentTeacherCount = 0;
    dialogs->answerInput(QStringLiteral("1"));
    CkNotices(output::programTableSource(), s, v, window);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("没有临时代课记录或该文件格式错误！")));

    // Own printing: no copies, nothing shown.
    gOutputToExcel = 0;
    gAbsentTeacherCount = 1;
    window.preview = QStringLiteral("前一个表");
    dialogs->answerInput(QStringLiteral("取消"));
    CkNotices(output::programTableSource(), s, v, window);
    EXPECT_EQ(window.preview, QStringLiteral("前一个表"));
}
