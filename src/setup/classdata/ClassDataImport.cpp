/*
 * Turns a filled class workbook into staged classes and each staged class into course grid rows.
 * ReadClassWorkbook picks the one-sheet or two-sheet reader by sheet name; that reader checks the
 * headings and hands readClassRows a function that locates the cells of each course position.
 * readClassRows checks every class code and calls readPosition for the chosen classes. Bad periods
 * cells are gathered in the reading object and reported after the last row, while the other failed
 * checks stop at once. The caller must look at complete before using classes, since a stopped
 * reading can leave some classes filled in.
 */
#include "setup/classdata/ClassDataImport.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "setup/classdata/ClassTemplate.h"

#include <optional>

namespace setup {

using namespace Module1;

namespace {

using L = ClassTemplateLayout;

// g and c index the array directly, so they must have passed the range checks of readClassRows.
// Trailing blanks are cut because the messages append 班 straight after the name.
QString importedClassName(int g, int c)
{
    return platform::TrimRight(gClassNames(g, c));
}

// A code outside the array gives an empty name, so a message or a heading comparison can ask for
// any code.
QString courseName(int code)
{
    return code >= 0 && code <= gCourseNames.ubound() ? platform::Trim(gCourseNames[code]) : QString();
}

// Where one form keeps the cells of a course position in a class row.
struct PositionCells {
    // Both sheet pointers are borrowed, so the sheets must outlive the reading. In the one-sheet
    // form they point to the same sheet.
    const platform::Worksheet* codeSheet; // course code in the code row, periods and make-up in the class row
    // The make-up periods, when kept apart, stand one column to the right of this one.
    int periodColumn;
    const platform::Worksheet* teacherSheet;
    int teacherColumn;
};

// One object serves one reading: the problem lists and the shown flag only grow and are not reset,
// so a second reading would report the first one's places again.
class WorkbookReading {
public:
    WorkbookReading(const QString& chosen, const std::function<void(int)>& progress)
        : m_chosen(chosen)
        , m_progress(progress)
    {
    }

    ClassImport readOneSheet(const platform::Worksheet& sheet);
    ClassImport readTwoSheets(const platform::Worksheet& teachers, const platform::Worksheet& periods);

private:
    // The rows 5.. of the class-code sheet: the checks of the class code, then the positions of the
    // chosen classes. False when a check stopped the reading.
    bool readClassRows(const platform::Worksheet& codes, bool oneSheet,
        const std::function<PositionCells(int k)>& cellsOf, ClassImport& result);
    // One position of one class: nothing when it gives no row; false in ok when a check stopped.
    std::optional<ImportedRow> readPosition(
        int g, int c, int r, const PositionCells& cells, bool oneSheet, bool& ok);
    // The callback is optional, and calling an empty std::function would throw.
    void report(int value) const
    {
        if (m_progress)
            m_progress(value);
    }

    // The periods cells that stop the import, by kind, and the periods above the week, each with its place;
    // reported once the class rows are read, one message per kind.
    bool reportProblems();
    // Gives a place the user can find in Excel: the quoted sheet name, then column letters and
    // row, such as E7 for column 5 of row 7.
    QString place(const platform::Worksheet& sheet, int row, int column) const
    {
        return QStringLiteral("“") + sheet.name() + QStringLiteral("”") + ExcelColumnLetters(column)
            + QString::number(row);
    }

    QString m_chosen;
    std::function<void(int)> m_progress;
    // Limits the unknown-teacher message to the first such cell, as one misspelt name can recur in
    // many classes.
    bool m_unknownTeacherShown = false;
    QStringList m_notNumbers; // an error value or a text that is no number
    QStringList m_negative;
    QStringList m_tooLarge; // beyond any count of periods
    QStringList m_aboveWeek; // above the periods of the week: a warning, the row is taken
};

// More than this many periods in a week is no count of periods at all (a week has at most 15 days of 20
// periods).
constexpr double kMaxPeriodsRead = 999;
// Keeps a message readable when a whole column is wrong; the full count is given separately in the
// message.
constexpr int kPlacesShown = 5;

// With seven places the first five are joined and 等 marks that there are more; with exactly five
// nothing is added.
QString placesText(const QStringList& places)
{
    return places.mid(0, kPlacesShown).join(QStringLiteral("、"))
        + (places.size() > kPlacesShown ? QStringLiteral("等") : QString());
}

// Compares at steps of four so that a match cannot straddle two codes: "07010702" holds 0701 and
// 0702 but not 7010. The comparison is by text, so a code without its leading zero does not match,
// and a remainder shorter than four characters is ignored.
bool chosenClass(const QString& chosen, const QString& code)
{
    for (int i = 0; i + 4 <= chosen.size(); i += 4)
        if (QStringView(chosen).mid(i, 4) == code)
            return true;
    return false;
}

// Text without a leading number gives 0, so a caller that must tell an empty cell from a zero has
// to test the text itself.
int whole(const QString& text)
{
    return CellWhole(text);
}

} // namespace

// The codes of all classes are checked, chosen or not, so an error in an unchosen row also stops
// the import. Classes are appended to result as they are read and stay there when a later row
// fails.
bool WorkbookReading::readClassRows(const platform::Worksheet& codes, bool oneSheet,
    const std::function<PositionCells(int k)>& cellsOf, ClassImport& result)
{
    const int classes = gTotalClassCount;
    for (int i = 1; i <= classes; ++i) {
        // Class i stands in the i-th row from kFirstClassRow, so the rows must follow each other
        // without gaps.
        const int r = L::kFirstClassRow + i - 1;
        const QString code = codes.text(r, L::kClassCodeColumn);
        const QString gg = code.left(2);
        // An empty code in any of the expected rows ends the import, even when earlier rows were
        // read.
        if (gg.isEmpty()) {
            ShowInfo(QStringLiteral("　　没有从Excel表格导入各班级的课程教师节数！按本提示的“确定”按钮后，请"
                                    "选择“逐班输入”或“逐人输入”。"));
            return false;
        }
        // The code is two digits of grade and two of class: "0702" gives grade 7 and class 2.
        const int g = whole(gg);
        // This check must precede the class check, which uses g as an index into gClassesPerGrade.
        if (g < gFirstGrade || g > gLastGrade) {
            ShowError(QStringLiteral("第") + NumberText(i) + QStringLiteral("个班级的级代码“") + gg
                + QStringLiteral("”不在“") + NumberText(gFirstGrade) + QStringLiteral("”和“")
                + NumberText(gLastGrade) + QStringLiteral("”间，需修改！"));
            return false;
        }
        const QString cc = code.mid(2, 2);
        const int c = whole(cc);
        if (c <= 0 || c > gClassesPerGrade[g]) {
            ShowError(platform::TrimRight(gGradeNames[g]) + QStringLiteral("年级的的班代码") + cc
                + QStringLiteral("不在1和") + NumberText(gClassesPerGrade[g])
                + QStringLiteral("间，需修改！"));
            return false;
        }
        if (chosenClass(m_chosen, gg + cc)) {
            ImportedClass imported { g, c, {} };
            // Course codes run from 0 to gCourseCount - 1, and code 0 has no position of its own,
            // which leaves gCourseCount - 1 positions.
            for (int k = 1; k <= gCourseCount - 1; ++k) {
                bool ok = true;
                const std::optional<ImportedRow> row = readPosition(g, c, r, cellsOf(k), oneSheet, ok);
                // An empty row alone means only that the position gives no course; ok tells
                // whether a check has stopped the reading.
                if (!ok)
                    return false;
                if (row)
                    imported.rows.push_back(*row);
            }
            // The class is added even without rows, because an empty class means that its courses
            // are to be removed, and confirmRemovingEveryCourse looks for this.
            result.classes.push_back(std::move(imported));
        }
        // The rows fill the upper half of the progress: with four classes the values are 62, 75,
        // 87 and 100.
        report(50 + 50 * i / std::max(classes, 1));
    }
    // Reached only when no row stopped the reading, so the gathered periods problems are not shown
    // after another stopping message.
    return reportProblems();
}

// Periods above the week only warn; a place in any of the other three lists makes the result
// false. The loop goes on after the first kind, so the user sees all kinds in one attempt.
bool WorkbookReading::reportProblems()
{
    const QString weekCells = NumberText(gPeriodsPerDay * gDaysPerWeek);
    if (!m_aboveWeek.isEmpty())
        ShowError(QStringLiteral("　　有") + NumberText(int(m_aboveWeek.size()))
            + QStringLiteral("个课程的每周节数大于") + weekCells
            + QStringLiteral("，需修改！暂不改，导入完成后再改：") + placesText(m_aboveWeek)
            + QStringLiteral("。"));
    const struct {
        const QStringList& places;
        QString what;
    } stops[] = {
        { m_notNumbers, QStringLiteral("不是数（是错误值或文字）") },
        { m_negative, QStringLiteral("是负数") },
        { m_tooLarge, QStringLiteral("大于") + NumberText(int(kMaxPeriodsRead)) },
    };
    bool ok = true;
    for (const auto& stop : stops) {
        if (stop.places.isEmpty())
            continue;
        ShowError(QStringLiteral("　　Excel表格中有") + NumberText(int(stop.places.size()))
            + QStringLiteral("个节数单元格") + stop.what
            + QStringLiteral("，没有导入任何数据。请修改这些单元格（不上的课程节数填0或空着）后重新导入：")
            + placesText(stop.places) + QStringLiteral("。"));
        ok = false;
    }
    return ok;
}

// Reads the periods first, since they decide whether the position counts at all; the course and
// teacher cells of a position without periods are not checked. The row number r is used on both
// sheets.
std::optional<ImportedRow> WorkbookReading::readPosition(
    int g, int c, int r, const PositionCells& cells, bool oneSheet, bool& ok)
{
    const platform::Worksheet& sheet = *cells.codeSheet;
    const platform::CellValue value = sheet.value(r, cells.periodColumn);
    const QString periodsText = sheet.text(r, cells.periodColumn);
    // Any decimal point stops the reading, even in "5.0". Error values are let through to the
    // check below, which notes their place.
    if (value.type != platform::CellValue::Type::Error && periodsText.contains(QLatin1Char('.'))) {
        ShowError(QStringLiteral("　　节数不能有小数！请修改Excel表格后重新导入。如果有课程单双周间周上课，请"
                                 "看“用户手册”“常见问题解答”一页的“班级排课数据”一节。"));
        ok = false;
        return {};
    }
    // A cell that holds no count of periods (an error value such as #REF!, a text that begins with no
    // number, a negative or a huge number) is noted with its place: it must not remove the course unseen.
    const QString trimmed = platform::Trim(periodsText);
    // Only the first character decides whether the text counts as a number: "5节" is read as 5,
    // while "五" is noted as no number.
    const QChar lead = trimmed.isEmpty() ? QChar() : trimmed.at(0);
    const bool numeric
        = lead.isDigit() || lead == QLatin1Char('-') || lead == QLatin1Char('+') || lead == QLatin1Char('.');
    const double periods = CellValue(periodsText);
    const QString here
        = place(sheet, r, cells.periodColumn) + QStringLiteral("（") + trimmed + QStringLiteral("）");
    if (value.type == platform::CellValue::Type::Error || (!trimmed.isEmpty() && !numeric)) {
        // ok stays true here and in the next two cases, so the reading goes on and gathers the
        // remaining bad cells before the import is refused.
        m_notNumbers << here;
        return {};
    }
    if (periods < 0) {
        m_negative << here;
        return {};
    }
    // 999 itself still passes; 1000 is noted.
    if (periods > kMaxPeriodsRead) {
        m_tooLarge << here;
        return {};
    }
    if (periods <= 0)
        return {}; // an empty or zero periods cell removes the course, whatever the teacher cell holds
    ImportedRow row;
    row.periods = whole(periodsText);
    // The next column holds make-up periods only when they are scheduled apart, so otherwise it is
    // not read. A negative count becomes 0.
    if (gMakeUpSeparate == 1)
        row.makeUp = std::max(0, whole(cells.codeSheet->text(r, cells.periodColumn + 1)));
    // In the one-sheet form the course code stands above the teacher column, one to the left of
    // the periods; in the two-sheet form it stands above the periods themselves.
    row.course = whole(cells.codeSheet->text(L::kCodeRow, cells.periodColumn - (oneSheet ? 1 : 0)));
    if (row.course < 0 || row.course > gCourseCount - 1) {
        ShowError((oneSheet ? QStringLiteral("　　") : QString()) + importedClassName(g, c)
            + QStringLiteral("班的课程号") + NumberText(row.course) + QStringLiteral("不在0和")
            + NumberText(gCourseCount - 1) + QStringLiteral("之间，需修改！"));
        ok = false;
        return {};
    }
    // With 8 periods on 5 days the week has 40 cells: 40 periods pass quietly, 41 add a warning
    // and the row is still taken.
    const int weekCells = gPeriodsPerDay * gDaysPerWeek;
    if (row.periods > weekCells)
        m_aboveWeek << importedClassName(g, c) + QStringLiteral("班") + courseName(row.course)
                + QStringLiteral("的每周节数") + NumberText(row.periods);
    // Must start at 0, because UnifiedLessonOfCourse leaves the variable alone when there are no
    // unified lessons.
    int unified = 0;
    UnifiedLessonOfCourse(g, c, row.course, unified);
    if (unified > 0) {
        ShowInfo(NumberZeroPadded(3, row.course) + courseName(row.course)
            + QStringLiteral(
                "是统一课，不能放入班级数据表中！请在Excel班级数据表中把该科的教师和节数清除。"));
        ok = false;
        return {};
    }
    // A copy that can be changed: TeacherCodeOfName rewrites it to the normalised name, which the
    // message below then shows.
    QString t = cells.teacherSheet->text(r, cells.teacherColumn);
    const QChar first = t.isEmpty() ? QChar() : t.at(0);
    if (first < QLatin1Char('0') || first > QLatin1Char('9'))
        row.teacher = whole(TeacherCodeOfName(t));
    else
        row.teacher = whole(t);
    // The cell has text but yields no teacher: the row is kept with teacher 0, and the user can
    // correct it after the import.
    if (!platform::TrimRight(t).isEmpty() && row.teacher == 0) {
        if (!m_unknownTeacherShown)
            ShowError(QStringLiteral("　　") + importedClassName(g, c) + QStringLiteral("班")
                + courseName(row.course) + QStringLiteral("的教师") + t
                + QStringLiteral(
                    "在“教师姓名”模块中没有，需修改！暂不改（再有类似情况同法处理），导入完成后再改。"));
        m_unknownTeacherShown = true;
    }
    // Only a typed code can fail here, since the name look-up returns nothing beyond
    // gTeacherCount.
    if (row.teacher > gTeacherCount || row.teacher < 0) {
        ShowError(QStringLiteral("　　") + importedClassName(g, c) + QStringLiteral("班")
            + courseName(row.course) + QStringLiteral("的教师号") + NumberText(row.teacher)
            + QStringLiteral("不能大于教师人数") + NumberText(gTeacherCount) + QStringLiteral("，需修改！"));
        ok = false;
        return {};
    }
    return row;
}

// Checks the note row, then the course codes of the headings, and only then reads the class rows.
// An early return leaves complete false, its default.
ClassImport WorkbookReading::readOneSheet(const platform::Worksheet& sheet)
{
    ClassImport result;
    const QString note = sheet.text(L::kNoteRow, 1);
    // The sheet is recognised by its note: characters two to four read 色区域, or the text begins
    // with 20.
    if (note.mid(1, 3) != QStringLiteral("色区域") && note.left(2) != QStringLiteral("20")) {
        ShowInfo(QStringLiteral(
            "工作表从左数起的第1张表格必须是“班级数据表”！第2行（说明）不能少！不能增减行数和列数！"));
        return result;
    }
    report(0);
    const int m = gMakeUpSeparate == 1 ? 1 : 0;
    const int positions = gCourseCount - 1;
    // Slot 0 stays unused so that the index equals the position number.
    std::vector<int> codes(std::size_t(positions + 1), 0);
    for (int k = 1; k <= positions; ++k)
        codes[std::size_t(k)] = whole(sheet.text(L::kCodeRow, L::oneSheetFirstColumn(k, m)));
    // Compares each pair of positions once. Code 0 is exempt, so several positions without a code
    // are not taken for duplicates.
    for (int k1 = 1; k1 <= positions; ++k1) {
        for (int k2 = k1 + 1; k2 <= positions; ++k2) {
            const int code = codes[std::size_t(k1)];
            if (code > 0 && code == codes[std::size_t(k2)]) {
                ShowInfo(QStringLiteral("被导入的Excel表格的第")
                    + ExcelColumnLetters(L::oneSheetFirstColumn(k1, m)) + QStringLiteral("列和第")
                    + ExcelColumnLetters(L::oneSheetFirstColumn(k2, m))
                    + QStringLiteral("列的课程代码相同，都是“") + NumberZeroPadded(3, code)
                    + QStringLiteral("”。请在Excel表格中修改！"));
                return result;
            }
        }
    }
    report(50);
    // The teacher stands in the first column of a position and the periods in the next. The sheet
    // is captured by reference, which holds because the function is used only during the call
    // below.
    const auto cellsOf = [&sheet, m](int k) {
        const int q = L::oneSheetFirstColumn(k, m);
        return PositionCells { &sheet, q + 1, &sheet, q };
    };
    result.complete = readClassRows(sheet, true, cellsOf, result);
    return result;
}

// Before any class row is read, the headings of the two sheets are compared position by position,
// because teachers and periods are later paired by position alone.
ClassImport WorkbookReading::readTwoSheets(
    const platform::Worksheet& teachers, const platform::Worksheet& periods)
{
    ClassImport result;
    const int m = gMakeUpSeparate == 1 ? 1 : 0;
    for (int k = 1; k <= gCourseCount - 1; ++k) {
        const int column = L::periodSheetFirstColumn(k, m);
        const QString teacherCode = teachers.text(L::kCodeRow, L::teacherSheetColumn(k));
        const QString periodCode = periods.text(L::kCodeRow, column);
        if (teacherCode.isEmpty() && periodCode.isEmpty() && periods.text(L::kNameRow, column).isEmpty())
            continue; // a position beyond the courses the template was written for
        // Compared as numbers, so "3" and "003" agree.
        if (whole(teacherCode) != whole(periodCode)) {
            ShowError(QStringLiteral("　　被导入的“各班各科任课教师表”和“各班各科节数表”里面的第")
                + NumberText(k) + QStringLiteral("个课程的代码不同，需在Excel表格里修改！修改后保存。"));
            return result;
        }
        // Position k must carry the name of course k, so this form needs the courses in code
        // order, unlike the one-sheet form.
        if (courseName(k) != platform::Trim(periods.text(L::kNameRow, column))) {
            ShowError(QStringLiteral("　　被导入的“各班各科任课教师表”和“各班各科节数表”里面的第")
                + NumberText(k) + QStringLiteral("个课程的名称不同，需在Excel表格里修改！修改后保存。"));
            return result;
        }
    }
    report(0);
    const auto cellsOf = [&teachers, &periods, m](int k) {
        return PositionCells { &periods, L::periodSheetFirstColumn(k, m), &teachers,
            L::teacherSheetColumn(k) };
    };
    // The class codes come from the teacher sheet and the periods from the same row of the other
    // sheet, so both must list the classes in the same rows.
    result.complete = readClassRows(teachers, false, cellsOf, result);
    return result;
}

namespace {

// An import whose chosen classes all come without a course, while some of them have courses now, would
// remove every course of those classes: the user is asked first (default no).
bool confirmRemovingEveryCourse(ClassImport& read)
{
    // A stopped reading, or one that met no chosen class, has nothing to remove.
    if (!read.complete || read.classes.empty())
        return true;
    // Both flags cover the chosen classes together: if one of two classes brings a course, no
    // question is asked although the other comes empty.
    bool anyRow = false, anyCourseNow = false;
    for (const ImportedClass& c : read.classes) {
        anyRow = anyRow || !c.rows.empty();
        anyCourseNow = anyCourseNow
            || (gClassCourseCount.inBounds({ c.grade, c.cls }) && gClassCourseCount(c.grade, c.cls) > 0);
    }
    if (anyRow || !anyCourseNow)
        return true;
    return AskYesNoDefaultNo(QStringLiteral("　　导入的Excel表格里，所选的")
        + NumberText(int(read.classes.size()))
        + QStringLiteral("个班级都没有每周节数大于0的课程，导入后这些班级的课程将全部被删除。")
        + platform::kCrLf + QStringLiteral("　　确实要导入吗？"));
}

} // namespace

ClassImport ReadClassWorkbook(
    const platform::Workbook& book, const QString& chosenClassCodes, const std::function<void(int)>& progress)
{
    WorkbookReading reading(chosenClassCodes, progress);
    // The two-sheet form is known by its sheets' names, in whatever order they stand.
    const int teachers = book.sheetIndex(L::teacherSheetName());
    // An index of 0 means that the workbook has no sheet of that name.
    const int periods = book.sheetIndex(L::periodSheetName());
    ClassImport read;
    // With neither name present, the first sheet is read as the one-sheet form, whatever it is
    // called.
    if (teachers == 0 && periods == 0) {
        read = reading.readOneSheet(book.sheet(1));
    } else if (teachers == 0 || periods == 0) {
        ShowInfo(QStringLiteral("　　") + gVersionEditionText
            + QStringLiteral("班级数据模块不能读出这个Excel工作簿：有“")
            + (teachers ? L::teacherSheetName() : L::periodSheetName()) + QStringLiteral("”，没有“")
            + (teachers ? L::periodSheetName() : L::teacherSheetName())
            + QStringLiteral("”。请用本模块输出的Excel样表（.xlsx格式）填写后再导入。"));
        return {};
    } else {
        read = reading.readTwoSheets(book.sheet(teachers), book.sheet(periods));
    }
    // A refusal is passed on as an incomplete result, while classes stays filled.
    if (!confirmRemovingEveryCourse(read))
        read.complete = false;
    return read;
}

// The result replaces the old rows as a whole: a course found only in before is dropped, and the
// order is that of the import.
CourseRows ImportedCourseRows(const ImportedClass& imported, const CourseRows& before)
{
    CourseRows rows;
    for (const ImportedRow& r : imported.rows) {
        CourseRowTexts row;
        row.course = CourseCellText(r.course);
        row.total = NumberText(r.periods);
        if (gMakeUpSeparate != 0 && r.makeUp > 0)
            row.makeUp = NumberText(r.makeUp);
        row.teacher = TeacherCellText(r.teacher);
        for (const CourseRowTexts& old : before) {
            // Courses are matched by code, not by text, and the first old row with the code
            // supplies the room and joint teacher.
            if (CellCode(old.course) != r.course)
                continue;
            row.room = old.room;
            // Compares whole cell texts, so the old joint text must have the form TeacherCellText
            // produces, code and name.
            if (old.joint != row.teacher)
                row.joint = old.joint;
            break;
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace setup
