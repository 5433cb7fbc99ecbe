// The course table's work without widgets: default periods to avoid, the automatic short name, the
// checks of new names, the duplicate report, and rule items that follow renamed, inserted and deleted
// courses.
#include "support/TestEnv.h"

#include "core/Model.h"
#include "setup/ConditionsCourses.h"
#include "setup/ConditionsDefaults.h"
#include "setup/ConditionsWindow.h"

using namespace Module1;
using namespace Qt::StringLiterals;

namespace {

// Fixture for the tests that need the default course list. A course's code is its index in the
// model arrays, which is what codeOf looks up and what shortNames keeps as the order of its list.
class ConditionsCoursesTest : public testkit::ModelTest {
protected:
    // The default course list in the model, every period open, a day of morning + afternoon + evening.
    void defaultCourses(int morning, int afternoon, int evening)
    {
        gMorningPeriods = morning;
        gAfternoonPeriods = afternoon;
        gEveningPeriods = evening;
        // The total has to be set before the masks are made below, since openPeriodMask is given
        // the day's length.
        gPeriodsPerDay = morning + afternoon + evening;
        setup::applyDefaultCourses();
        // applyDefaultCourses leaves the masks as they were, so they are opened here; otherwise a
        // second call within one test would start from the periods the first part had closed. The
        // loop runs to the array's end, past the last course.
        for (int k = 0; k <= gCoursePeriodMask.ubound(); ++k)
            gCoursePeriodMask[k] = setup::openPeriodMask(gPeriodsPerDay);
    }
    // Gives -1 for an unknown name. The tests use the result directly as an index, so they may
    // only ask for names in the default list.
    static int codeOf(const QString& name)
    {
        for (int k = 0; k < gCourseCount; ++k)
            if (gCourseNames[k] == name)
                return k;
        return -1;
    }
    static QStringList shortNames()
    {
        QStringList out;
        for (int k = 0; k < gCourseCount; ++k)
            out << gCourseShortNames[k];
        return out;
    }
};

// A mask has one character per period, 1 for open and 0 for a period to avoid, with zeros after
// the end of the day. On a day of 4 + 4 periods 体育 avoids periods 1 and 2, and 自习 avoids 1, 2 and
// 5. The kind alone does not decide: 空课 has the same kind as 体育 in the default list but stays
// open.
TEST_F(ConditionsCoursesTest, DefaultPeriodsToAvoidByKindAndName)
{
    defaultCourses(4, 4, 0);
    setup::applyDefaultAvoidPeriods();
    const struct {
        const char16_t* name;
        const char* mask;
    } day8[] = {
        { u"体育", "00111111000000000000" },
        { u"音乐", "00111111000000000000" },
        { u"自习", "00110111000000000000" },
        { u"选修", "11111111000000000000" },
        { u"信息", "11111111000000000000" },
        { u"语文", "11111111000000000000" },
        { u"空课", "11111111000000000000" },
    };
    for (const auto& c : day8)
        EXPECT_EQ(gCoursePeriodMask[codeOf(QString::fromUtf16(c.name))], QLatin1String(c.mask))
            << QString::fromUtf16(c.name).toStdString();

    // Two evening periods: minor courses avoid them too, self-study does not.
    defaultCourses(4, 4, 2);
    // This must follow defaultCourses, which sets 信息 back to kind 2, and come before the periods
    // to avoid are worked out from the kinds.
    gCourseKind[codeOf(u"信息"_s)] = 3; // a minor 信息 avoids the first period only
    setup::applyDefaultAvoidPeriods();
    EXPECT_EQ(gCoursePeriodMask[codeOf(u"体育"_s)], u"00111111000000000000"_s);
    // The mask keeps its 20 characters however long the day is.
    EXPECT_EQ(gCoursePeriodMask[codeOf(u"体育"_s)].size(), 20);
    EXPECT_EQ(gCoursePeriodMask[codeOf(u"自习"_s)], u"00110111110000000000"_s);
    EXPECT_EQ(gCoursePeriodMask[codeOf(u"信息"_s)], u"01111111110000000000"_s);
    EXPECT_EQ(
        setup::courseGridLegend(false), u"蓝-上午节次 橙-下午节次 △-尽量不排 单击-选中变不选或不选变选中"_s);
    EXPECT_TRUE(setup::courseGridLegend(true).contains(u" 紫-晚上节次"_s));
}

// The short name depends on the school type, the length asked for and the names already taken. A
// four-character name mostly gives its first and third characters, 思想品德 becoming 思品, but 体育健康
// gives its last two. The same 美术 ends as ＸＸ for type 1 and as 术 for type 3.
TEST_F(ConditionsCoursesTest, AutomaticShortNames)
{
    defaultCourses(4, 4, 0);
    QStringList cells = shortNames();
    const struct {
        int schoolType;
        const char16_t *name, *shortName;
        int n;
    } cases[] = {
        { 3, u"思想品德", u"思品", 2 },
        { 3, u"数学建模", u"数建", 2 },
        { 3, u"体育健康", u"健康", 2 },
        { 1, u"美术", u"ＸＸ", 2 },
        { 3, u"美术", u"术", 2 },
        { 3, u"空课", u"╳", 2 },
        { 3, u" 生化 ", u"生化", 2 },
    };
    for (const auto& c : cases) {
        gSchoolType = c.schoolType;
        QString name = QString::fromUtf16(c.name);
        // The length is passed by reference and can be changed by the call, as the last check of
        // this test shows, so each case starts from its own copy.
        int n = c.n;
        EXPECT_EQ(setup::automaticShortName(name, n, cells), QString::fromUtf16(c.shortName))
            << QString::fromUtf16(c.name).toStdString();
    }
    // 术 taken as well: a single "Ｘ".
    gSchoolType = 3;
    QString art = u"美术"_s;
    int n = 2;
    // The taken name is added with a full-width space behind it, as the model pads short names; it
    // must still count as 术.
    EXPECT_EQ(setup::automaticShortName(art, n, cells << u"术　"_s), u"Ｘ"_s);
    // Length 1: each candidate in turn once the earlier ones are taken.
    QStringList taken;
    // Every answer joins the taken list before the next call, which brings out the order of the
    // candidates for 生物学: first character, last, middle, and then the placeholder.
    for (const QString& expected : { u"生"_s, u"学"_s, u"物"_s, u"Ｘ"_s }) {
        QString name = u"生物学"_s;
        int one = 1;
        const QString got = setup::automaticShortName(name, one, taken);
        EXPECT_EQ(got, expected);
        taken << got;
    }
    // A two-character name outside the college type takes the length in use.
    gCourseShortNameLength = 1;
    QString two = u"生化"_s;
    int length = 2;
    EXPECT_EQ(setup::automaticShortName(two, length, {}), u"生"_s);
    EXPECT_EQ(length, 1);
}

// The refusal functions return an empty text for a name that may be used. The stored 语文 carries
// padding and must still be found equal, while a new name that starts with a full-width space is
// refused for its format. Row -1 leaves no row out of the comparison.
TEST_F(ConditionsCoursesTest, NewCourseChecksAndDuplicateReport)
{
    const QStringList names { u"空课"_s, u"语文　"_s, u"数学"_s };
    const QStringList shorts { u"╳　"_s, u"语文"_s, u"数"_s };
    const struct {
        const char16_t *name, *refusal;
    } nameCases[] = {
        { u"语文", u"该课程名已用，请重新输入！" },
        { u"历史", u"" },
        { u"", u"请输入课程名称（2~9个字）后再按本按钮！" },
        { u"史", u"输入的课程名的格式不符合要求或已用，重新输入！课程名为2~9个字。" },
        { u"一二三四五六七八九十", u"输入的课程名的格式不符合要求或已用，重新输入！课程名为2~9个字。" },
        { u"　历史", u"输入的课程名的格式不符合要求或已用，重新输入！课程名为2~9个字。" },
    };
    for (const auto& c : nameCases)
        EXPECT_EQ(
            setup::courseNameRefusal(QString::fromUtf16(c.name), names, -1), QString::fromUtf16(c.refusal))
            << QString::fromUtf16(c.name).toStdString();
    EXPECT_TRUE(setup::courseNameRefusal(u"语文"_s, names, 1).isEmpty()) << "its own row is left out";
    EXPECT_EQ(setup::courseShortNameRefusal(u"数"_s, shorts, -1, true), u"该课程简称已用，请重新输入！"_s);
    EXPECT_TRUE(setup::courseShortNameRefusal(u"史"_s, shorts, -1, true).isEmpty());
    EXPECT_EQ(
        setup::courseShortNameRefusal(u""_s, shorts, -1, true), u"请输入课程简称（1~2个字）后再按本按钮！"_s);
    EXPECT_TRUE(setup::courseShortNameRefusal(u""_s, shorts, -1, false).isEmpty())
        << "the name was refused already";
    EXPECT_EQ(setup::courseShortNameRefusal(u"历史学"_s, shorts, -1, true),
        u"输入的课程简称的格式不符合要求或已用，重新输入！课程简称最多2个字。"_s);

    int last = -1;
    // A row with equal names further down gives one message that repeats the name once for each of
    // them: row 1 is matched by rows 3 and 4, so 物理 appears twice, and row 3 only by row 4. The
    // last argument receives the index of the last duplicate, 4.
    const QStringList messages = setup::duplicateCourseMessages(
        { u"空课"_s, u"物理"_s, u"化学"_s, u"物理"_s, u"物理"_s }, u"名称"_s, last);
    EXPECT_EQ(messages,
        (QStringList { u"有相同的课程名称“物理物理”，请修改！"_s, u"有相同的课程名称“物理”，请修改！"_s }));
    EXPECT_EQ(last, 4);
}

TEST_F(ConditionsCoursesTest, RuleItemsFollowTheirCourses)
{
    // Insertion at code 4 moves codes 4 and later; deletion of code 4 drops its pairs and moves the rest.
    const struct {
        const char16_t* before;
        int position;
        bool inserted;
        const char16_t* after; // empty: dropped
    } pairs[] = {
        { u"003英语&011体育", 4, true, u"003英语&012体育" },
        { u"004物理&005化学", 4, true, u"005物理&006化学" },
        { u"003英语&011体育", 4, false, u"003英语&010体育" },
        { u"004物理&005化学", 4, false, u"" },
        { u"001语文&004物理", 4, false, u"" },
    };
    for (const auto& p : pairs) {
        QString item = QString::fromUtf16(p.before);
        // The item is changed in place. A false result means that the rule must be dropped, and
        // the text is then not looked at.
        const bool kept = setup::remapPairItem(item, p.position, p.inserted);
        EXPECT_EQ(kept, !QString::fromUtf16(p.after).isEmpty()) << QString::fromUtf16(p.before).toStdString();
        if (kept) {
            EXPECT_EQ(item, QString::fromUtf16(p.after));
        }
    }
    // A rename reaches single-course items, the default form too, and either member of a pair.
    EXPECT_EQ(setup::renamedRuleItem(setup::ruleListItem(u"历史"_s, 3), 1, u"历史"_s, u"历史学"_s, 2),
        setup::ruleListItem(u"历史学"_s, 3));
    // Padding differs between the stored item and the old name here, yet the course must be
    // recognised and the item rebuilt in the same layout as ruleListItem gives.
    EXPECT_EQ(setup::renamedRuleItem(u"历史　　　　 3"_s, 5, u"历史　"_s, u"历史学"_s, 3),
        setup::ruleListItem(u"历史学"_s, 3));
    EXPECT_EQ(setup::renamedRuleItem(setup::ruleListItem(u"地理"_s, 3), 1, u"历史"_s, u"历史学"_s, 2),
        setup::ruleListItem(u"地理"_s, 3));
    // In a pair only the name changes; the three-digit code in front of it stays, since a rename
    // does not move the course.
    EXPECT_EQ(
        setup::renamedRuleItem(u"008历史&009地理"_s, 7, u"历史"_s, u"历史学"_s, 3), u"008历史学&009地理"_s);
    EXPECT_EQ(
        setup::renamedRuleItem(u"009地理&008历史"_s, 8, u"历史"_s, u"历史学"_s, 3), u"009地理&008历史学"_s);
}

} // namespace
