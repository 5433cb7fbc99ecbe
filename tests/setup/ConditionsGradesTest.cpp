// The grades of a school without widgets: the range and default names of every school type, the names
// of the naming modes and the texts naming a school by its years.
#include "support/TestEnv.h"

#include "setup/ConditionsGrades.h"

using namespace setup;

namespace {

// Lengths of the four stages in order. The first three place the grades: 6, 3 and 3 years make the
// stages begin at grades 1, 7 and 10, and the fourth stage at 13.
const StageYears kDefault { 6, 3, 3, 5 };

// The grade itself is the index, so the range must end at 20 or below. Grades without a name add
// an empty entry, which shows as a bare comma after joining.
QStringList namesOf(const std::array<QString, 21>& names, GradeRange r)
{
    QStringList out;
    for (int g = r.first; g <= r.last; ++g)
        out << names[size_t(g)];
    return out;
}

TEST(ConditionsGradesTest, EverySchoolTypeHasItsGradesAndDefaultNames)
{
    // With 5 and 4 years the second stage starts one grade earlier, at 6, and 预备 takes that place;
    // grades 7 to 12 keep their names.
    const StageYears preparatory { 5, 4, 3, 5 };
    const struct {
        int type;
        StageYears years;
        int first, last;
        const char16_t* names; // the names of first..last joined by ","; "" where a grade keeps its name
    } cases[] = {
        { 1, { 6, 3, 3, 4 }, 13, 16, u"２３,２２,２１,２０" },
        { 2, kDefault, 7, 12, u"初一,初二,初三,高一,高二,高三" },
        { 3, kDefault, 10, 12, u"高一,高二,高三" },
        { 4, kDefault, 7, 9, u"初一,初二,初三" },
        { 5, { 6, 3, 3, 2 }, 7, 14, u"初一,初二,初三,高一,高二,高三,," },
        { 6, { 6, 3, 3, 1 }, 10, 13, u"高一,高二,高三," },
        { 7, kDefault, 1, 6, u"小一,小二,小三,小四,小五,小六" },
        { 8, kDefault, 1, 9, u"小一,小二,小三,小四,小五,小六,初一,初二,初三" },
        { 9, { 6, 3, 3, 0 }, 1, 12, u"小一,小二,小三,小四,小五,小六,初一,初二,初三,高一,高二,高三" },
        { 10, { 6, 3, 3, 2 }, 1, 14,
            u"小一,小二,小三,小四,小五,小六,初一,初二,初三,高一,高二,高三,２３,２２" },
        { 11, kDefault, 1, 4, u"小　,中　,大　,学前" },
        { 12, preparatory, 6, 9, u"预备,初一,初二,初三" },
        { 13, preparatory, 6, 12, u"预备,初一,初二,初三,高一,高二,高三" },
    };
    for (const auto& c : cases) {
        const GradeRange r = schoolTypeGradeRange(c.type, c.years);
        EXPECT_EQ(r.first, c.first) << "type " << c.type;
        EXPECT_EQ(r.last, c.last) << "type " << c.type;
        EXPECT_EQ(namesOf(defaultGradeNames(c.type, c.years, 2023), r).join(','), QString::fromUtf16(c.names))
            << "type " << c.type;
    }
    // 6 + 3 + 3 + 7 years end at grade 19. The range is returned as counted and not cut to
    // kMaxGrade, so a caller has to compare the two.
    EXPECT_GT(schoolTypeGradeRange(10, { 6, 3, 3, 7 }).last, kMaxGrade);
}

// Mode 2 names a grade by the school year it entered: in March 2024 grade 7 is ２３, in September
// ２４. Mode 3 uses the year of leaving, so the same grade 7 with three years ahead is ２７. Mode 1
// counts from the school's first row, whereas mode 4 uses the grade number for 7 to 9.
TEST(ConditionsGradesTest, NamingModesNameTheRows)
{
    std::array<QString, 21> current;
    current[10] = QStringLiteral("高一");
    current[11] = QStringLiteral("高二");
    current[12] = QStringLiteral("高三");
    const QDate spring(2024, 3, 1);
    const QDate autumn(2024, 9, 1);
    const struct {
        int mode, type;
        StageYears years;
        QDate start;
        int first, rows;
        const char16_t* names;
    } cases[] = {
        { 2, 4, kDefault, spring, 7, 3, u"２３,２２,２１" },
        { 2, 4, kDefault, autumn, 7, 3, u"２４,２３,２２" },
        { 3, 4, kDefault, autumn, 7, 3, u"２７,２６,２５" },
        { 1, 2, kDefault, autumn, 7, 6, u"　一,　二,　三,　四,　五,　六" },
        { 1, 5, { 6, 3, 3, 2 }, autumn, 7, 8, u"　一,　二,　三,　四,　五,　六,职一,职二" },
        { 1, 9, { 6, 3, 3, 0 }, autumn, 1, 12,
            u"　一,　二,　三,　四,　五,　六,　七,　八,　九,　十,十一,十二" },
        { 4, 2, kDefault, autumn, 7, 6, u"　七,　八,　九,高一,高二,高三" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(namingModeGradeNames(c.mode, c.type, c.years, c.start, c.first, c.rows, current).join(','),
            QString::fromUtf16(c.names))
            << "mode " << c.mode << " type " << c.type;
    EXPECT_TRUE(namingModeGradeNames(4, 4, kDefault, autumn, 7, 3, current).isEmpty())
        << "mode 4 is for types 2 and 9";
}

// Ten is written 十 without a leading 一, but twenty needs its 二, so the round tens are tested
// beside ordinary numbers.
TEST(ConditionsGradesTest, SchoolsNamedByTheirYears)
{
    const std::pair<int, const char16_t*> cases[] = { { 9, u"九年制学校" }, { 10, u"十年制学校" },
        { 12, u"十二年制学校" }, { 17, u"十七年制学校" }, { 20, u"二十年制学校" } };
    for (const auto& c : cases)
        EXPECT_EQ(yearsSchoolText(c.first), QString::fromUtf16(c.second));
}

} // namespace
