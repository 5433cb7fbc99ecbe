/*
 * Fills, reads, sorts and formats the worksheet tables of a grade's students. A table starts
 * either blank, with a row per student, or simulated, from answers that are checked before
 * anything is written. Existing rows are read into StudentRecord values, sorted in memory and
 * written back, so the sheet changes only at the write. Both writers fill the cells first and call
 * formatStudentTable last, because its column fitting depends on the contents. The class
 * statistics beside the student table are only formatted here, and their width depends on the
 * mode.
 */
#include "students/GradeTable.h"

#include "core/Messages.h"
#include "platform/VbString.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace students {

using platform::CellRange;
using platform::CellValue;
using platform::Worksheet;

namespace {

// Holds exactly 100 characters, matching the draw from 1 to 100 in drawSimulatedName; change the
// string and that range together, since mid() past the end gives an empty surname.
const QString kSurnames = QStringLiteral(
    "赵钱孙李周吴郑王冯陈褚卫蒋沈韩杨朱秦尤许何吕施张孔曹严华金魏陶姜戚谢邹喻柏水窦章云苏潘葛奚范彭郎鲁韦昌马"
    "苗凤花"
    "方俞任袁柳酆鲍史唐费廉岑薛雷贺倪汤滕殷罗毕郝邬安常乐于时傅皮卞齐康伍余刁卜顾孟习黄关穆萧尹");
// Also 100 characters, used for both the middle and the last character of a name; the ranges drawn
// must stay within this length.
const QString kGivenNames = QStringLiteral(
    "伟刚勇毅俊峰军平保东文辉力明永健世广志义兴良海山仁波宁贵福生龙元全国胜学祥才发新利清飞彬富顺信杰涛昌秋秀"
    "娟英慧"
    "巧美娜静淑惠珠翠雅芝玉萍红娥玲芬芳彩春菊兰凤洁梅琳素云莲雪荣爱妹霞香月媛艳佳珍贞莉娣璐琦晶");
const QString kFullWidthBlank = QStringLiteral("　");

void writeHeadings(Worksheet& sheet)
{
    const QStringList headings = { QStringLiteral("级内序号"), QStringLiteral("班级"),
        QStringLiteral("班内序号"), QStringLiteral("学号"), QStringLiteral("姓名"), QStringLiteral("性别"),
        QStringLiteral("成绩") };
    // The list counts from 0 and sheet columns from 1, so the order of the headings must match the
    // column constants used for the data.
    for (int c = 0; c < headings.size(); ++c)
        sheet.setText(kHeaderRow, c + 1, headings.at(c));
}

// A3, B3, E3 and F3: the class and student counts.
void writeCounts(Worksheet& sheet, int classCount, int studentCount)
{
    sheet.setText(3, 1, QStringLiteral("班数"));
    sheet.setNumber(3, 2, classCount);
    sheet.setText(3, 5, QStringLiteral("人数"));
    sheet.setNumber(3, 6, studentCount);
}

// The student-number column holds text, so that leading zeros stay.
void makeStudentNumbersText(Worksheet& sheet)
{
    sheet.setNumberFormat(
        CellRange::columns(kStudentNumberColumn, kStudentNumberColumn), QStringLiteral("@"));
}

// The table's double line on one side of every cell of a row's stretch of columns.
void doubleLine(Worksheet& sheet, int row, int firstColumn, int lastColumn, platform::BorderIndex side)
{
    sheet.setBorderLineStyle(
        CellRange(row, firstColumn, row, lastColumn), side, platform::lineStyleFromExcel(9));
}

// The answer to one question as a whole number; nothing when cancelled or not a number (after the message).
std::optional<int> askNumber(const QString& question, const QString& defaultAnswer)
{
    const QString answer = Module1::InputBox(question, QStringLiteral("请回答"), defaultAnswer);
    // Only the start of the answer is tested: blanks, a sign, then a digit or a point with a
    // digit. "12abc" and "-.5" pass, while "abc" and a lone "-" are refused.
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d|\\.\\d)"));
    // Cancelling and leaving the answer blank are treated alike, and both show the message.
    if (platform::Trim(answer).isEmpty()) {
        Module1::ShowInfo(
            QStringLiteral("　　没有回答“") + question + QStringLiteral("”，没有产生模拟年级学生表。"));
        return std::nullopt;
    }
    if (!number.match(answer).hasMatch()) {
        Module1::ShowInfo(QStringLiteral("　　“") + question + QStringLiteral("”的回答“") + answer
            + QStringLiteral("”不是数，没有产生模拟年级学生表。"));
        return std::nullopt;
    }
    return platform::ValInt(answer);
}

int compareGender(const StudentRecord& a, const StudentRecord& b)
{
    // Boys first, then girls, then anything else.
    auto rank = [](const StudentRecord& r) { return r.isBoy() ? 0 : r.gender() == girlText() ? 1 : 2; };
    // Only the sign matters to the sorts: a boy against a girl gives 0 - 1 = -1, so the boy comes
    // first. Two unknown genders give 0 and count as equal.
    return rank(a) - rank(b);
}

} // namespace

QString boyText()
{
    return QStringLiteral("男");
}
QString girlText()
{
    return QStringLiteral("女");
}

void writeBlankTable(Worksheet& sheet, const QString& gradeName, int classCount, int studentCount)
{
    sheet.setText(1, 4, gradeName + QStringLiteral("年级学生表"));
    sheet.setText(2, 1, QStringLiteral("“班级”和“班内序号”两列不填，请修改性别。"));
    writeCounts(sheet, classCount, studentCount);
    writeHeadings(sheet);
    makeStudentNumbersText(sheet);
    // Every student starts as a boy, so only the girls need changing by hand. A count of zero
    // writes no rows but still leaves a headed, formatted table.
    for (int k = 1; k <= studentCount; ++k) {
        sheet.setNumber(k + kHeaderRow, kSerialColumn, k);
        sheet.setText(k + kHeaderRow, kGenderColumn, boyText());
    }
    formatStudentTable(sheet);
}

QString simulatedTableTitle(const QString& gradeName)
{
    return gradeName.isEmpty() ? QStringLiteral("模拟年级学生表")
                               : gradeName + QStringLiteral("年级模拟学生表");
}

// Asks for the score limits first, then only for those counts that were not typed as positive
// numbers. The first question without a usable answer ends the dialogue. The gradeName of the
// result is left for the caller to fill.
std::optional<SimulatedTableAnswers> askSimulatedTableAnswers(int typedClasses, int typedStudents)
{
    SimulatedTableAnswers a;
    const auto low = askNumber(QStringLiteral("模拟学生分数的下限是多少分？"), QStringLiteral("300"));
    if (!low)
        return std::nullopt;
    const auto high = askNumber(QStringLiteral("模拟学生分数的上限是多少分？"), QStringLiteral("600"));
    if (!high)
        return std::nullopt;
    std::optional<int> classes = typedClasses;
    if (typedClasses <= 0)
        classes = askNumber(QStringLiteral("模拟年级班数是多少？"), QStringLiteral("12"));
    if (!classes)
        return std::nullopt;
    std::optional<int> count = typedStudents;
    if (typedStudents <= 0)
        count = askNumber(QStringLiteral("模拟年级学生数是多少？"), QStringLiteral("600"));
    if (!count)
        return std::nullopt;
    // The limits are compared only after all the questions. Equal limits are accepted and give
    // every student the same score.
    if (*low > *high) {
        Module1::ShowInfo(QStringLiteral("　　分数的下限") + QString::number(*low)
            + QStringLiteral("大于上限") + QString::number(*high)
            + QStringLiteral("，没有产生模拟年级学生表。"));
        return std::nullopt;
    }
    if (*classes < 1 || *count < 0) {
        Module1::ShowInfo(QStringLiteral("　　班数至少为1，学生数不能为负数，没有产生模拟年级学生表。"));
        return std::nullopt;
    }
    // The cap also protects writeSimulatedTable, whose search for an unused name needs far fewer
    // students than there are possible names.
    if (*count > kMaxSimulatedStudents) {
        Module1::ShowInfo(QStringLiteral("　　模拟年级学生数不能超过")
            + QString::number(kMaxSimulatedStudents) + QStringLiteral("，没有产生模拟年级学生表。"));
        return std::nullopt;
    }
    a.lowestScore = *low;
    a.highestScore = *high;
    a.classCount = *classes;
    a.studentCount = *count;
    return a;
}

QString drawSimulatedName(platform::RandomGenerator& random)
{
    // One name in ten gets the full-width blank in the middle, so that a two-character name still
    // takes three character widths. The order of the draws matters for a repeatable generator:
    // moving them, or adding one, changes every later name.
    const QString middle = platform::randomInteger(random, 1, 10) == 1
        ? kFullWidthBlank
        : kGivenNames.mid(platform::randomInteger(random, 1, 100) - 1, 1);
    const QString surname = kSurnames.mid(platform::randomInteger(random, 1, 100) - 1, 1);
    const QString last = kGivenNames.mid(platform::randomInteger(random, 1, 99) - 1, 1);
    return surname + middle + last;
}

// Expects answers that have passed the checks of askSimulatedTableAnswers. The class,
// number-in-class and student-number cells stay empty.
void writeSimulatedTable(
    Worksheet& sheet, const SimulatedTableAnswers& answers, platform::RandomGenerator& random)
{
    sheet.setText(1, 4, simulatedTableTitle(answers.gradeName));
    sheet.setText(2, 4, QStringLiteral("“班级”和“班内序号”两列不填。"));
    writeCounts(sheet, answers.classCount, answers.studentCount);
    writeHeadings(sheet);
    makeStudentNumbersText(sheet);
    QSet<QString> given;
    given.reserve(answers.studentCount);
    for (int k = 1; k <= answers.studentCount; ++k) {
        const int row = k + kHeaderRow;
        sheet.setNumber(row, kSerialColumn, k);
        QString name;
        // Draws again until the name is new, so names are unique within the table. At most 100 x
        // 101 x 99 = 999,900 names exist, and the loop would never end once all were used.
        do
            name = drawSimulatedName(random);
        while (given.contains(name));
        given.insert(name);
        sheet.setText(row, kNameColumn, name);
        sheet.setText(
            row, kGenderColumn, platform::randomInteger(random, 1, 2) == 1 ? boyText() : girlText());
        sheet.setNumber(
            row, kScoreColumn, platform::randomInteger(random, answers.lowestScore, answers.highestScore));
    }
    formatStudentTable(sheet);
}

void formatStudentTable(Worksheet& sheet)
{
    using platform::HAlign;
    // The order matters where ranges overlap: the columns are set first, then the rows over them,
    // and finally A3 goes back to the left after row 3 was centred.
    sheet.setHorizontalAlignment(CellRange::columns(kClassColumn, kClassColumn), HAlign::Center);
    sheet.setHorizontalAlignment(CellRange::columns(kStudentNumberColumn, kGenderColumn), HAlign::Center);
    sheet.setHorizontalAlignment(CellRange::rows(1, 1), HAlign::Center);
    sheet.setHorizontalAlignment(CellRange::rows(2, 2), HAlign::Left);
    sheet.setHorizontalAlignment(CellRange::rows(3, 4), HAlign::Center);
    sheet.setHorizontalAlignment(CellRange::cell(3, 1), HAlign::Left);
    sheet.setWrapText(CellRange::rows(kHeaderRow, kHeaderRow), true);
    sheet.setColumnWidth(kSerialColumn, kSerialColumn, 5.25);
    sheet.autoFitColumns(CellRange::columns(kClassColumn, kNumberInClassColumn));
    sheet.setColumnWidth(kStudentNumberColumn, kStudentNumberColumn, 16.88);
    sheet.setColumnWidth(kNameColumn, kScoreColumn, 6);
    // The fill runs on to the last statistics column, so the top three rows look the same above
    // both tables.
    sheet.setFillColor(CellRange(1, 1, 3, kStatTotalColumn), platform::excelPaletteColor(2));
    doubleLine(sheet, kHeaderRow, 1, kStudentTableColumns, platform::BorderIndex::Top);
    doubleLine(sheet, kHeaderRow, 1, kStudentTableColumns, platform::BorderIndex::Bottom);
    sheet.select(CellRange::cell(kFirstStudentRow, kNameColumn));
}

int lastStatisticsColumn(int mode)
{
    // Three columns are always present, and modes above 0 and above 1 add two each: mode 0 ends 3
    // columns past the student table, mode 1 ends 5 past it and mode 2 ends 7 past it.
    return kStudentTableColumns + 3 + (mode > 0 ? 2 : 0) + (mode > 1 ? 2 : 0);
}

void formatStatisticsTable(Worksheet& sheet, int mode, int classCount, bool keyClasses)
{
    // Width 0 hides the boys' and girls' columns. The fitting below therefore starts at the
    // average column in this mode, as fitting the hidden ones could bring them back.
    if (mode == ScoreMode)
        sheet.setColumnWidth(kStatBoysColumn, kStatGirlsColumn, 0);
    const int last = lastStatisticsColumn(mode);
    sheet.autoFitColumns(CellRange::columns(kStatClassColumn, kStatCountColumn));
    if (mode != ScoreMode) {
        sheet.setColumnWidth(kStatBoysColumn, kStatBoysColumn, 3.88);
        sheet.autoFitColumns(CellRange::columns(kStatGirlsColumn, kStatTotalColumn));
    } else {
        sheet.autoFitColumns(CellRange::columns(kStatAverageColumn, kStatTotalColumn));
    }
    doubleLine(sheet, kHeaderRow, kStatClassColumn, last, platform::BorderIndex::Top);
    doubleLine(sheet, kHeaderRow, kStatClassColumn, last, platform::BorderIndex::Bottom);
    // With 12 classes the thick line runs along the top of row 17. The closing double line goes
    // under row 17, or under row 19 when keyClasses adds two rows.
    sheet.setBorder(CellRange(classCount + 5, kStatClassColumn, classCount + 5, last),
        platform::BorderIndex::Top, platform::LineStyle::Continuous, platform::BorderWeight::Thick);
    doubleLine(
        sheet, classCount + (keyClasses ? 7 : 5), kStatClassColumn, last, platform::BorderIndex::Bottom);
}

// ---- Student records ----------------------------------------------------------------------------------

int StudentRecord::classNumber() const
{
    return platform::ValInt(cell(kClassColumn).displayText());
}

void StudentRecord::setClassNumber(int classNumber)
{
    cell(kClassColumn) = CellValue::ofNumber(classNumber);
}

// A numeric cell is used directly, keeping its full value rather than the displayed one; other
// cells are parsed from their text.
double StudentRecord::score() const
{
    const CellValue& v = cell(kScoreColumn);
    return v.type == CellValue::Type::Number ? v.number : platform::Val(v.displayText());
}

QString StudentRecord::gender() const
{
    // Trimmed so that blanks around the typed character do not put a student in the "anything
    // else" group of the sorts.
    return platform::Trim(cell(kGenderColumn).displayText());
}

std::vector<StudentRecord> readStudentRows(const Worksheet& sheet, int firstRow, int lastRow)
{
    std::vector<StudentRecord> rows;
    // When lastRow lies before firstRow the difference can be negative; without the max() it would
    // turn into a huge size_t and reserve() would throw. The result is then an empty list.
    rows.reserve(static_cast<size_t>(std::max(0, lastRow - firstRow + 1)));
    for (int r = firstRow; r <= lastRow; ++r) {
        StudentRecord rec;
        for (int c = 1; c <= kStudentTableColumns; ++c)
            rec.cell(c) = sheet.value(r, c);
        rows.push_back(rec);
    }
    return rows;
}

// Overwrites only as many rows as the list holds; rows further down keep their old contents, so a
// shorter list does not clear the rest.
void writeStudentRows(Worksheet& sheet, int firstRow, const std::vector<StudentRecord>& rows)
{
    int r = firstRow;
    for (const StudentRecord& rec : rows) {
        for (int c = 1; c <= kStudentTableColumns; ++c)
            sheet.setValue(r, c, rec.cell(c));
        ++r;
    }
}

void sortByClassThenScore(std::vector<StudentRecord>& rows)
{
    // Classes ascend and scores descend within a class. The sort is stable, so students with equal
    // class and score keep their previous order.
    std::stable_sort(rows.begin(), rows.end(), [](const StudentRecord& a, const StudentRecord& b) {
        if (a.classNumber() != b.classNumber())
            return a.classNumber() < b.classNumber();
        return a.score() > b.score();
    });
}

void sortByScore(std::vector<StudentRecord>& rows)
{
    std::stable_sort(rows.begin(), rows.end(),
        [](const StudentRecord& a, const StudentRecord& b) { return a.score() > b.score(); });
}

void sortByGenderThenScore(std::vector<StudentRecord>& rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const StudentRecord& a, const StudentRecord& b) {
        const int g = compareGender(a, b);
        // Score decides only when the genders rank equal, and the higher one comes first.
        return g != 0 ? g < 0 : a.score() > b.score();
    });
}

// Leaves the order within each gender as it was, so rows already sorted by score stay sorted by
// score among the boys and among the girls.
void sortByGender(std::vector<StudentRecord>& rows)
{
    std::stable_sort(rows.begin(), rows.end(),
        [](const StudentRecord& a, const StudentRecord& b) { return compareGender(a, b) < 0; });
}

} // namespace students
