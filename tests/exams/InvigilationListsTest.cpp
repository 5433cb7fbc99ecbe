// The lists of one exam without the window: what the load fills from a generated school, subjects and
// rooms added with the next free code, deletions and the two restore buttons, the classes or grades of
// the exam, and teachers added or renamed for the window alone.
#include "exams/InvigilationLists.h"
#include "exams/InvigilationState.h"

#include "SchoolGenerator.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "support/TestEnv.h"

#include <QRegularExpression>
#include <QSet>

using namespace exams;
using namespace Module1;

namespace {

// A fixture for the lists of one exam. Each test calls build first, which fills the shared Module1
// tables with a generated school and loads them into s. The tests then act as the window would:
// they choose an item or set a text, call the function behind the button, and read s and the
// dialogs back. List 0 of Cmb holds subjects, list 1 classes and list 2 rooms.
class InvigilationListsTest : public testkit::ModelTest {
protected:
    // A generated school of the type with grades × classes and the teachers, loaded into the state.
    void build(int type, int grades, int classesPerGrade, int teachers = 0)
    {
        schoolgen::SchoolParams p;
        p.schoolType = type;
        p.grades = grades;
        p.classesPerGrade = classesPerGrade;
        p.teachers = teachers;
        // BuildSchool returns a text that is empty on success. A failed ASSERT leaves build alone,
        // not the calling test, so the load is skipped but the test goes on with an empty state.
        ASSERT_TRUE(schoolgen::BuildSchool(p).isEmpty());
        loadInvigilationState(s);
    }
    // Chooses by the start of the item, so the whole three-digit code is needed: "00" would match
    // several rooms and leave the last one chosen. With no match the earlier choice stays.
    void chooseRoom(const QString& code)
    {
        for (int i = 0; i < s.Cmb[2].items.size(); ++i)
            if (s.Cmb[2].items[i].startsWith(code))
                chooseListItem(s, 2, i);
    }
    // The same for classes, whose items start with four digits, two for the grade and two for the
    // class.
    void chooseClass(const QString& code)
    {
        for (int i = 0; i < s.Cmb[1].items.size(); ++i)
            if (s.Cmb[1].items[i].startsWith(code))
                chooseListItem(s, 1, i);
    }
    bool typeRoom(const QString& name)
    {
        // Tj takes the name from the list's text, so this overwrites the text of a room chosen
        // before.
        s.Cmb[2].text = name;
        return Tj(s, 2);
    }
    // Cuts the leading code off each item: the width is 3 for rooms and 4 for classes.
    QStringList codes(int list, int width) const
    {
        QStringList out;
        for (const QString& item : s.Cmb[static_cast<std::size_t>(list)].items)
            out << item.left(width);
        return out;
    }

    // googletest makes a new fixture object for each test, so no list or recorded deletion in s
    // passes from one test to the next.
    InvigilationState s;
};

} // namespace

TEST_F(InvigilationListsTest, ExamNamesAndCombinedSubjectsFollowTheSchoolType)
{
    build(4, 2, 3);
    // The school is built once and only gSchoolType changes below, so the course count stays the
    // same in every case.
    const int courses = gCourseCount;
    struct {
        int type;
        int names;
        bool combined;
    } cases[] = { { 1, 12, false }, { 7, 12, false }, { 11, 18, false }, { 4, 18, true }, { 2, 18, true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        gSchoolType = c.type;
        const QStringList names = examNames(c.type);
        EXPECT_EQ(names.size(), c.names);
        // The junior entrance examination is found only in the longer list of 18 names.
        EXPECT_EQ(names.contains(QStringLiteral("初中入学考试")), c.names == 18);
        EXPECT_TRUE(names.contains(QStringLiteral("期中考试")));
        const QStringList subjects = schoolSubjectItems();
        // gCourseCount is one more than the number of plain subjects. With a count of 10 the items
        // are 001 to 009, and a type with combined subjects adds 010 to 012.
        ASSERT_EQ(subjects.size(), courses - 1 + (c.combined ? 3 : 0));
        EXPECT_EQ(subjects.first().left(3), QStringLiteral("001"));
        if (c.combined) {
            EXPECT_EQ(subjects.at(courses - 1), NumberZeroPadded(3, courses) + QStringLiteral("综理"));
            EXPECT_EQ(subjects.last(), NumberZeroPadded(3, courses + 2) + QStringLiteral("综合"));
        }
    }
}

TEST_F(InvigilationListsTest, LoadFillsTheListsAndTheTeacherTableFromTheSchool)
{
    // Two grades of five classes give ten classes and ten rooms, from which the sizes below
    // follow.
    build(4, 2, 5, 30);
    EXPECT_EQ(s.Cmb[2].items.size(), 10);
    EXPECT_EQ(s.Cmb[2].items.first(), QStringLiteral("001") + gClassNames(gFirstGrade, 1));
    // For a first grade of 7 the code is "0701": the grade, then the class within it.
    EXPECT_EQ(s.Cmb[1].items.first(),
        NumberZeroPadded(2, gFirstGrade) + QStringLiteral("01") + gClassNames(gFirstGrade, 1));
    EXPECT_EQ(s.LstKsnj.size(), 3); // "无" and two grades
    EXPECT_EQ(s.LstHbxk.first(), QStringLiteral("000无"));
    EXPECT_EQ(s.LstHbxk.size(), s.Cmb[0].items.size() + 1);
    EXPECT_EQ(s.LstMbkcs.size(), 10);
    EXPECT_EQ(s.LstMbkcs.at(s.LstMbkcsIndex), QStringLiteral("2"));
    EXPECT_EQ(s.mExamineeCount, 300);
    // Row 0 is not a teacher, so 30 teachers make 31 rows and teacher 30 is at index 30. The size
    // is asserted because that row is read next.
    ASSERT_EQ(static_cast<int>(s.MSFGJs.size()), 31);
    EXPECT_EQ(s.MSFGJs[30].name, gTeacherNames(0, 30));
    // Row 0 of the table holds the column headings, hence the added 1.
    EXPECT_EQ(s.MSFG.size(), std::size_t(10 * 9 + 1));
    EXPECT_EQ(s.Cmb[0].index, 0);
    EXPECT_EQ(s.examName, QStringLiteral("期中考试"));
}

TEST_F(InvigilationListsTest, RoomsGetTheNextFreeCodeAndRefuseDuplicatesAndCodes)
{
    build(4, 2, 5);
    chooseRoom(QStringLiteral("005"));
    ASSERT_TRUE(deleteListItem(s, 2));
    EXPECT_EQ(s.Cmb[2].items.size(), 9);
    EXPECT_EQ(s.mRemovedRooms, QStringLiteral("005"));

    // The largest code is 010, so the new room is 011 although only nine are listed.
    ASSERT_TRUE(typeRoom(QStringLiteral("abc")));
    // The half-width letters typed are stored in full width.
    EXPECT_EQ(s.Cmb[2].items.last(), QStringLiteral("011ａｂｃ"));
    // Ten rooms less the deleted one plus the new one. The count is 10 while the largest code is
    // 011, so the count cannot serve to make the next code.
    EXPECT_EQ(s.mSchoolRoomCount, 10);
    EXPECT_EQ(s.TxtQxzkcs, QStringLiteral("10"));
    EXPECT_EQ(s.LstMbkcs.size(), 10);
    EXPECT_TRUE(s.Cmb[2].text.isEmpty());

    // The list now holds the full-width form, so the half-width entry must be converted before it
    // is compared, or this duplicate would get through.
    EXPECT_FALSE(typeRoom(QStringLiteral("abc")));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已有该项目！")));
    EXPECT_TRUE(s.Cmb[2].text.isEmpty());

    EXPECT_FALSE(typeRoom(QStringLiteral("012实验楼")));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("只需要输入名称，系统自动加代码！")));
    // After a refusal for a typed code only the name is left in the box, ready to be entered
    // again, while a duplicate empties the box.
    EXPECT_EQ(s.Cmb[2].text, QStringLiteral("实验楼"));
    EXPECT_FALSE(typeRoom(QString()));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请在框内输入内容！")));
    EXPECT_EQ(s.Cmb[2].items.size(), 10);
    // A set drops repeated codes, so equal sizes mean that no two rooms share one.
    const QStringList all = codes(2, 3);
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size());

    // List 1 takes no new entries at all; its classes come from the school.
    s.Cmb[1].text = QStringLiteral("初三９班");
    EXPECT_FALSE(Tj(s, 1));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("不允许添加班级！")));
}

TEST_F(InvigilationListsTest, RestoreButtonsBringBackAndRemoveTheRecordedItemsAgain)
{
    build(4, 2, 5);
    const QString g1 = NumberZeroPadded(2, gFirstGrade), g2 = NumberZeroPadded(2, gFirstGrade + 1);
    chooseClass(g1 + QStringLiteral("01"));
    ASSERT_TRUE(deleteListItem(s, 1));
    chooseClass(g2 + QStringLiteral("05"));
    ASSERT_TRUE(deleteListItem(s, 1));
    chooseRoom(QStringLiteral("003"));
    ASSERT_TRUE(deleteListItem(s, 2));
    chooseRoom(QStringLiteral("007"));
    ASSERT_TRUE(deleteListItem(s, 2));
    ASSERT_EQ(s.Cmb[1].items.size(), 8);
    ASSERT_EQ(s.Cmb[2].items.size(), 8);

    // The second round shows that bringing items back and removing them again does not use up the
    // record of what was deleted.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        restoreClasses(s);
        restoreRooms(s);
        EXPECT_EQ(s.Cmb[1].items.size(), 10);
        EXPECT_EQ(s.Cmb[2].items.size(), 10);
        // The flags are false while everything is listed, which makes the next call of the same
        // functions remove the recorded items instead of restoring them.
        EXPECT_FALSE(s.mRoomsRestoreOffered);
        EXPECT_FALSE(s.mClassesRestoreOffered);
        restoreClasses(s);
        restoreRooms(s);
        EXPECT_FALSE(codes(1, 4).contains(g1 + QStringLiteral("01")));
        EXPECT_FALSE(codes(1, 4).contains(g2 + QStringLiteral("05")));
        // The pattern matches the whole codes 003 and 007, the two rooms deleted above.
        EXPECT_EQ(codes(2, 3).filter(QRegularExpression(QStringLiteral("^00[37]$"))).size(), 0);
        EXPECT_EQ(s.Cmb[1].items.size(), 8);
        EXPECT_EQ(s.Cmb[2].items.size(), 8);
        EXPECT_TRUE(s.mRoomsRestoreOffered);
        EXPECT_EQ(s.Cmb[2].index, 0);
    }
}

TEST_F(InvigilationListsTest, DeletingAClassOrRoomChoosesTheRoomsPerClass)
{
    build(4, 2, 6); // 12 classes, 12 rooms
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(typeRoom(QStringLiteral("楼") + QString::number(i)));
    ASSERT_EQ(s.Cmb[2].items.size(), 24);
    EXPECT_EQ(s.LstMbkcs.size(), 24);
    // The quotient behind the 2.68 below is 24 / 11 = 2.18, with one half added before the
    // fraction is cut off.
    chooseClass(NumberZeroPadded(2, gFirstGrade) + QStringLiteral("03"));
    ASSERT_TRUE(deleteListItem(s, 1));
    // 24 rooms over 11 classes: whole part of 2.68, entry "2".
    EXPECT_EQ(s.LstMbkcs.at(s.LstMbkcsIndex), QStringLiteral("2"));
    // The next class takes the deleted one's place.
    EXPECT_EQ(s.Cmb[1].index, 2);
    EXPECT_EQ(s.Cmb[1].text.left(4), NumberZeroPadded(2, gFirstGrade) + QStringLiteral("04"));

    // An empty text is enough for a refusal, although a room was listed and could have been chosen
    // by its index.
    s.Cmb[2].text.clear();
    EXPECT_FALSE(deleteListItem(s, 2));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请在框内选择项目！")));
}

TEST_F(InvigilationListsTest, TheLastClassStays)
{
    build(4, 1, 3);
    // Index 0 is chosen each time because the remaining classes move up; two deletions leave one
    // of three.
    for (int i = 0; i < 2; ++i) {
        chooseListItem(s, 1, 0);
        ASSERT_TRUE(deleteListItem(s, 1));
    }
    EXPECT_FALSE(deleteAllowed(s, 1));
    chooseListItem(s, 1, 0);
    EXPECT_FALSE(deleteListItem(s, 1));
    EXPECT_EQ(s.Cmb[1].items.size(), 1);
    // Removing the recorded classes again keeps one too.
    restoreClasses(s);
    ASSERT_EQ(s.Cmb[1].items.size(), 3);
    chooseListItem(s, 1, 2);
    // The first two classes are already recorded as deleted. With the third recorded as well,
    // removing all recorded classes would empty the list.
    ASSERT_TRUE(deleteListItem(s, 1));
    restoreClasses(s);
    EXPECT_EQ(s.Cmb[1].items.size(), 1);
}

TEST_F(InvigilationListsTest, GradeFormDeletesSelectedGradesAndCountsWithoutNone)
{
    build(4, 3, 2);
    // With this source deleteListItem for list 1 works on the grades in LstKsnj instead of the
    // classes.
    s.candidateSource = 1;
    Hfyyqbnj(s);
    // LstKsnj has a first entry for "none", which the count leaves out: four entries, three
    // grades.
    EXPECT_EQ(classListCount(s), 3);
    // Entry 0 is that "none" entry, so it cannot be deleted as a grade.
    s.mListIndex = 0;
    EXPECT_FALSE(deleteListItem(s, 1));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请在框内选择年级！")));
    // Entry 2 is the second grade, since entry 0 is "none". After its deletion the third grade
    // stands at this position.
    s.LstKsnjSelected[2] = true;
    s.mListIndex = 2;
    ASSERT_TRUE(deleteListItem(s, 1));
    EXPECT_EQ(classListCount(s), 2);
    EXPECT_FALSE(s.LstKsnj.contains(NumberZeroPadded(2, gFirstGrade + 1) + gGradeNames[gFirstGrade + 1]));
    EXPECT_TRUE(s.LstKsnjSelected[2]); // the next grade is selected in addition
    restoreClasses(s);
    EXPECT_EQ(classListCount(s), 3);
}

TEST_F(InvigilationListsTest, SubjectsAreLimitedAndStayInTheBatchList)
{
    build(4, 2, 3);
    const int before = s.Cmb[0].items.size();
    // Seven characters, one over the limit.
    s.Cmb[0].text = QStringLiteral("信息技术与通用");
    EXPECT_FALSE(Tj(s, 0));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("科目名最多6个字！")));
    s.Cmb[0].text = QStringLiteral("书法");
    ASSERT_TRUE(Tj(s, 0));
    const QString added = s.Cmb[0].items.last();
    // This school type has combined subjects up to gCourseCount + 2, so the new subject gets the
    // code after them.
    EXPECT_EQ(added, NumberZeroPadded(3, gCourseCount + 3) + QStringLiteral("书法"));
    EXPECT_EQ(s.LstKm.last(), added);
    EXPECT_EQ(s.LstHbxk.last(), added);

    chooseListItem(s, 0, 0);
    const QString first = s.Cmb[0].items.first();
    ASSERT_TRUE(deleteListItem(s, 0));
    // One subject was added and one deleted, so the size is back where it began.
    EXPECT_EQ(s.Cmb[0].items.size(), before);
    EXPECT_FALSE(s.Cmb[0].items.contains(first));
    EXPECT_FALSE(s.LstHbxk.contains(first));
    // LstKm keeps the deleted subject, while the exam's own list and LstHbxk lose it.
    EXPECT_TRUE(s.LstKm.contains(first));
    EXPECT_EQ(s.mFindCategory, QStringLiteral("科目"));
}

TEST_F(InvigilationListsTest, TeachersAddedOrRenamedBelongToTheWindowOnly)
{
    build(4, 3, 8, 85);
    // The shared table may have no entry 86. An empty text stands for that, so the comparison
    // below works either way.
    const QString shared86 = gTeacherNames.inBounds({ 0, 86 }) ? gTeacherNames(0, 86) : QString();
    s.TxtJs = QStringLiteral("外聘甲");
    ASSERT_TRUE(Tjjs(s));
    s.TxtJs = QStringLiteral("外 聘");
    ASSERT_TRUE(Tjjs(s));
    // 85 teachers, the two added and row 0.
    ASSERT_EQ(static_cast<int>(s.MSFGJs.size()), 88);
    EXPECT_EQ(s.MSFGJs[87].code, 87);
    // The half-width space typed inside the name is stored as a full-width one.
    EXPECT_EQ(s.MSFGJs[87].name, QStringLiteral("外　聘"));
    EXPECT_EQ(s.MSFGJs[87].actual, QStringLiteral("0"));
    EXPECT_EQ(s.mTeacherNames[87], QStringLiteral("外　聘"));
    EXPECT_EQ(s.mGridTeacherCount, 87);
    EXPECT_GE(s.gInvigilationTeacherBound, 87);
    // The shared count and names stay as they were; only the tables in s have grown.
    EXPECT_EQ(gTeacherCount, 85);
    EXPECT_EQ(gTeacherNames.inBounds({ 0, 86 }) ? gTeacherNames(0, 86) : QString(), shared86);
    EXPECT_TRUE(s.TxtJs.isEmpty());

    struct {
        const char16_t* typed;
        int column;
        const char16_t* message;
    } refusals[] = { { u"外聘甲", 1, u"已有该教师！" }, { u"一二三四五六七", 1, u"教师姓名最多6个汉字！" },
        { u"新名字", 0, u"只能修改教师姓名！" }, { u"", 1, u"请在框内输入姓名后再按本按钮" } };
    for (const auto& r : refusals) {
        SCOPED_TRACE(QString::fromUtf16(r.typed).toStdString());
        // Text, row and column are set anew for each case, so every refusal has just the one cause
        // listed.
        s.TxtJs = QString::fromUtf16(r.typed);
        s.mTeacherCurrentRow = 3;
        s.mTeacherCurrentColumn = r.column;
        EXPECT_FALSE(renameTeacher(s));
        EXPECT_TRUE(dialogs->saw(QString::fromUtf16(r.message)));
    }
    const QString shared3 = gTeacherNames(0, 3);
    s.TxtJs = QStringLiteral("钱学林");
    s.mTeacherCurrentRow = 3;
    s.mTeacherCurrentColumn = 1;
    ASSERT_TRUE(renameTeacher(s));
    EXPECT_EQ(s.MSFGJs[3].name, QStringLiteral("钱学林"));
    // A name is kept in two places in s, and a rename must change both or the table and the lookup
    // by code would differ.
    EXPECT_EQ(s.mTeacherNames[3], QStringLiteral("钱学林"));
    EXPECT_EQ(gTeacherNames(0, 3), shared3);

    // Adding refuses duplicates and names of seven characters just as renaming does, and leaves
    // the table at 88 rows.
    s.TxtJs = QStringLiteral("外聘甲");
    EXPECT_FALSE(Tjjs(s));
    s.TxtJs = QStringLiteral("一二三四五六七");
    EXPECT_FALSE(Tjjs(s));
    EXPECT_EQ(static_cast<int>(s.MSFGJs.size()), 88);
}

TEST_F(InvigilationListsTest, PagesTwoToFourNeedTeachers)
{
    // No teacher number is given, yet the school built has teachers, as page 3 is open. The table
    // therefore has to be cut by hand.
    build(4, 1, 2);
    EXPECT_TRUE(tabAllowed(s, 3));
    // Only row 0 is left. Page 1 stays open without teachers, pages 2 to 4 do not.
    s.MSFGJs.resize(1);
    EXPECT_TRUE(tabAllowed(s, 1));
    for (int tab : { 2, 3, 4 })
        EXPECT_FALSE(tabAllowed(s, tab));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("错误！未输入教师姓名！")));
}
