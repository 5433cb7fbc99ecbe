// Values of a conditions file that the program cannot hold, and the repair questions: a damaged value ends
// the read with the damage message; Cancel ends the repair questions of the read; a question asked again
// shows the value of the last answer.
#include "ConditionsTestSupport.h"

#include "core/Messages.h"
#include "platform/Errors.h"

using namespace Module1;
using namespace conditionstest;

namespace {

// The small school's file with the value line after the label (found by its start) replaced.
QStringList smallSchoolWithValue(const QString& labelStart, const QString& value)
{
    QStringList l = smallSchoolFile();
    for (qsizetype i = 0; i < l.size(); ++i)
        if (l[i].startsWith(labelStart)) {
            l[i + 1] = value;
            return l;
        }
    ADD_FAILURE() << "no label " << labelStart.toStdString();
    return l;
}

class ConditionsLimitsTest : public ConditionsTest {
protected:
    void SetUp() override
    {
        ConditionsTest::SetUp();
        setTeachers(6);
    }
};

} // namespace

TEST_F(ConditionsLimitsTest, ValuesOutsideWhatTheProgramHoldsAreDamage)
{
    const struct {
        const char* label;
        const char* value;
    } cases[] = {
        { "'起始星期", " 9 " }, // the cycle starts on day 0 to 7
        { "'结束星期", " 0 " }, // and ends on day 1 to 14
        { "'结束星期", " 2147483647 " }, // days would overflow
        { "'上午节数", " 9 " }, // more than the day's periods
        { "'下午节数", " 5 " }, // morning + afternoon above the day's periods
        { "'小学、初中", " 6 , 3 , 3 , 2147483647 " }, // the grade range would overflow
        { "'教室数", " 99999999999 " }, // no number a count can hold
        { "'教室数", " 5000 " }, // more rooms than 3-digit codes
        { "'教室数", " 900 " }, // more rooms than the file holds
        { "'不排次数", " 2000000000 " }, // would size a table of 2e9 entries
        { "'统一课次数", " 999 " }, // more unified lessons than the file holds
        { "'不同时排所有节的教师对数", " 1000000 " },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ResetModel();
        setTeachers(6);
        dialogs->prompts.clear();
        writeConditionsFile(smallSchoolWithValue(QString::fromUtf8(c.label), QString::fromUtf8(c.value)));
        EXPECT_THROW(LoadSchoolConditions(), platform::ProgramEndRequested);
        ASSERT_EQ(dialogs->prompts.size(), 1u);
        EXPECT_EQ(dialogs->prompts[0].text, ConditionsFileDamagedText());
    }
}

TEST_F(ConditionsLimitsTest, TheSmallSchoolItselfReadsToItsEnd)
{
    writeConditionsFile(smallSchoolFile());
    LoadSchoolConditions();
    EXPECT_EQ(gConditionsFullyRead, 1);
    EXPECT_TRUE(dialogs->prompts.empty());
}

TEST_F(ConditionsLimitsTest, AskedAgainThePromptShowsTheValueOfTheAnswerNotTheText)
{
    // The third unified lesson names course 9 of a 6-course table: asked until it fits.
    QStringList file = smallSchoolFile();
    file.replace(file.indexOf(QStringLiteral("7,0700,02050206,004,005,002")),
        QStringLiteral("7,0700,02050206,009,005,002"));
    writeConditionsFile(file);
    dialogs->answerInput(QStringLiteral(" 7门")); // the value 7 is still too large
    dialogs->answerInput(QStringLiteral("4"));
    LoadSchoolConditions();
    ASSERT_EQ(dialogs->prompts.size(), 2u);
    EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("9")))
        << dialogs->prompts[0].text.toStdString();
    EXPECT_FALSE(dialogs->prompts[1].text.contains(QStringLiteral("7门")));
    EXPECT_TRUE(dialogs->prompts[1].text.contains(QStringLiteral("7")))
        << dialogs->prompts[1].text.toStdString();
    EXPECT_EQ(gUnifiedLessons(4, 3), QStringLiteral("004"));
    EXPECT_EQ(gConditionsFullyRead, 1);
}

TEST_F(ConditionsLimitsTest, CancelEndsTheRepairQuestionsOfTheRead)
{
    // Two unified lessons of an unknown kind (5 to 8 only): the first is cancelled, which ends the read
    // instead of asking again or asking the second.
    QStringList file = smallSchoolFile();
    file.replace(
        file.indexOf(QStringLiteral("6,0000,0101,000,000,000")), QStringLiteral("4,0000,0101,000,000,000"));
    file.replace(file.indexOf(QStringLiteral("7,0700,02050206,004,005,002")),
        QStringLiteral("9,0700,02050206,004,005,002"));
    writeConditionsFile(file);
    dialogs->answerInput(QString()); // Cancel
    EXPECT_THROW(LoadSchoolConditions(), platform::ProgramEndRequested);
    ASSERT_EQ(dialogs->prompts.size(), 2u);
    EXPECT_EQ(dialogs->prompts[0].kind, testkit::Prompt::Input);
    EXPECT_EQ(dialogs->prompts[1].text, ConditionsReadCancelledText());
    EXPECT_EQ(gConditionsFullyRead, 0);
}

TEST_F(ConditionsLimitsTest, AfterACancelQuestionsThatZeroAnswersAreNotAsked)
{
    // Head teacher codes above the teacher count: the first question is cancelled (no head teacher), the
    // second class gets no head teacher without a question, and the read goes on to its end.
    QStringList file = smallSchoolFile();
    file.replace(file.indexOf(QStringLiteral("初一１班, 1 , 45 ,")), QStringLiteral("初一１班, 17 , 45 ,"));
    file.replace(file.indexOf(QStringLiteral("初一２班, 2 , 44 ,")), QStringLiteral("初一２班, 18 , 44 ,"));
    writeConditionsFile(file);
    dialogs->answerInput(QString());
    LoadSchoolConditions();
    EXPECT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(gHeadTeacher(7, 1), 0);
    EXPECT_EQ(gHeadTeacher(7, 2), 0);
    EXPECT_EQ(gConditionsFullyRead, 1);
}
