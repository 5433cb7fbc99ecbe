// Writes the seed corpora of the fuzz targets into fuzz/corpus/<target>/: the demonstration school's files,
// the files of generated schools of other types and day structures, record files, print formats, workbooks
// and RTF documents written by the program's own writers. Run it again after a writer changes its format:
//   build/fuzz/fuzz/fuzz_make_corpus fuzz/corpus
#include "FuzzSupport.h"
#include "SchoolFiles.h"
#include "SchoolGenerator.h"

#include "changes/RecordFiles.h"
#include "core/ExcelHelpers.h"
#include "core/Model.h"
#include "exams/InvigilationCounts.h"
#include "exams/InvigilationFile.h"
#include "exams/InvigilationLists.h"
#include "output/state/PrintFormatSettings.h"
#include "platform/Gbk.h"
#include "platform/Rtf.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/XlsxWriter.h"
#include "setup/TeacherList.h"
#include "setup/classdata/ClassTemplate.h"
#include "students/GradeTable.h"
#include "students/Placement.h"
#include "students/PlacementResult.h"
#include "students/ScoreComputation.h"
#include "students/ScoreWorkbook.h"
#include "workload/ResultsFile.h"
#include "workload/ScoreTables.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <zip.h>

namespace {

// Turns state built in code into seed files, so that each target starts from input its reader
// already understands. The helpers that need a school or settings first call resetTo for their
// stage, then fill the model or a local structure, let a writer produce a file or lines, and pass
// the bytes to put, which stores them below gOut. Text seeds are mostly joined in memory, while
// workbooks go through the temporary folder because their parts are read back out of the saved
// zip. main must set gOut and call init before the helpers run; a failed save or placement that is
// checked ends the program with code 1.
QString gOut;

// Opening with Truncate makes a second run replace a seed of the same target and name; seeds under
// other names stay in the folder. A name must therefore be used once per target, or the later
// bytes win.
void put(const QString& target, const QString& name, const QByteArray& bytes)
{
    const QString dir = gOut + QLatin1Char('/') + target;
    QDir().mkpath(dir);
    QFile f(dir + QLatin1Char('/') + name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
    f.write(bytes);
}

// A file that cannot be opened gives an empty array, just as an empty file does, so a caller that
// must tell them apart checks for the file first, as schoolFiles does for _Kb.txt.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// base is a path without its ending: each suffix is added here. The target's folder tells the kind
// of file, so one name, such as "demo", serves in all of them.
void schoolFiles(const QString& name, const QString& base)
{
    put(QStringLiteral("names"), name, fileBytes(base + QStringLiteral("_Rm.txt")));
    put(QStringLiteral("conditions"), name, fileBytes(base + QStringLiteral("_Qxsz.txt")));
    // Another file's conditions, for the merge's unified lessons and the main window's head read.
    put(QStringLiteral("otherunified"), name, fileBytes(base + QStringLiteral("_Qxsz.txt")));
    put(QStringLiteral("conditionshead"), name, fileBytes(base + QStringLiteral("_Qxsz.txt")));
    put(QStringLiteral("classdata"), name, fileBytes(base + QStringLiteral("_Bjsz.txt")));
    // A school may come without a timetable. Without this check fileBytes would return nothing and
    // two empty seeds would be written.
    if (QFile::exists(base + QStringLiteral("_Kb.txt"))) {
        put(QStringLiteral("timetable"), name, fileBytes(base + QStringLiteral("_Kb.txt")));
        put(QStringLiteral("othertimetable"), name, fileBytes(base + QStringLiteral("_Kb.txt")));
    }
}

void generatedSchools()
{
    struct Kind {
        const char* name;
        int type, grades, classes, morning, afternoon, evening, days;
    };
    // The three kinds differ in size and in the shape of the day: "senior" has 6 * 3 = 18 classes
    // and 4 + 4 + 0 = 8 periods on 5 days, "evening" 3 * 4 = 12 classes and 5 + 4 + 2 = 11 periods
    // on 6 days.
    const Kind kinds[] = {
        { "senior", 2, 6, 3, 4, 4, 0, 5 },
        { "primary", 7, 6, 2, 4, 3, 0, 5 },
        { "evening", 3, 3, 4, 5, 4, 2, 6 },
    };
    for (const Kind& k : kinds) {
        schoolgen::SchoolParams p;
        p.schoolType = k.type;
        p.grades = k.grades;
        p.classesPerGrade = k.classes;
        p.morningPeriods = k.morning;
        p.afternoonPeriods = k.afternoon;
        p.eveningPeriods = k.evening;
        p.days = k.days;
        // One fixed seed for all kinds, so that the schools differ by the table above and not by
        // chance from run to run.
        p.seed = 7;
        const QString base = fuzzkit::tempPath(QStringLiteral("gen_") + QLatin1String(k.name));
        QString error;
        if (!schoolgen::GenerateSchool(p, base, &error)) {
            std::fprintf(stderr, "%s: %s\n", k.name, qPrintable(error));
            std::exit(1);
        }
        // Takes no arguments and so works on the school that GenerateSchool has just left in
        // shared state. It has to stand before the save, and the save before schoolFiles, which
        // reads the files back from base.
        schoolgen::FillTimetableInRowOrder();
        schoolgen::SaveSchoolFiles(base, true, &error);
        schoolFiles(QLatin1String(k.name), base);
    }
}

void recordFiles()
{
    using namespace changes;
    fuzzkit::resetTo(fuzzkit::Stage::Timetable);
    // The date range belongs to the model and is not passed to the record functions, so it is set
    // after resetTo, which would put it back, and before the first record is made.
    Module1::gRangeStartDate = QStringLiteral("2026/09/01");
    Module1::gRangeEndDate = QStringLiteral("2026/09/05");
    CurrentChange c;
    c.changeDay1 = 1;
    c.changePeriod1 = 2;
    c.changeDay2 = 3;
    c.changePeriod2 = 4;
    c.changeTeacher1 = 1;
    c.changeCourse1 = 1;
    c.changeTeacher2 = 2;
    c.changeCourse2 = 2;
    c.changeRoom2 = 1;
    QStringList swap = TempChangeRecordLines(c, 7, 1, TempChangeKind::Swap);
    QStringList forced = TempChangeRecordLines(c, 7, 2, TempChangeKind::ForcedChange);
    // The reason is likewise a model value and no argument of SubstitutionRecordLines, so it is
    // set before the two calls below.
    Module1::gLeaveReason = QStringLiteral("因病");
    QStringList sub = SubstitutionRecordLines(c, 8, 3);
    QStringList unified = SubstitutionRecordLines(c, 0, 1);
    const auto gbk = [](const QStringList& lines) {
        return platform::gbk::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    };
    put(QStringLiteral("records"), QStringLiteral("temporary"), gbk(swap + forced));
    // The same substitution stands before and after the unified record, which gives the reader a
    // repeated record and a change of record form within one file. The target reads both seeds as
    // either kind, so they share a folder.
    put(QStringLiteral("records"), QStringLiteral("substitutions"), gbk(sub + unified + sub));
}

void printFormats()
{
    fuzzkit::resetTo(fuzzkit::Stage::Nothing);
    output::fillPrintSettingDefaults(10);
    output::writePrintSettingsFile(output::PrintSettingsWriter::PrintWindow);
    // Both seeds come from the one settings file, so this one must be stored before the second
    // write replaces it.
    put(QStringLiteral("printformat"), QStringLiteral("defaults"),
        fileBytes(output::printSettingsFilePath()));
    // The value holds a comma and double quotes, so the seed shows the reader how the writer
    // stores a text containing characters that often separate or enclose fields.
    output::printSetting(3, 14) = QStringLiteral("初一(1)班课表, \"总\"");
    output::printSetting(5, 60) = QStringLiteral("12.5");
    output::writePrintSettingsFile(output::PrintSettingsWriter::ScoreWindows);
    put(QStringLiteral("printformat"), QStringLiteral("changed"), fileBytes(output::printSettingsFilePath()));
}

// The parts of a saved workbook in the form the workbook targets read: its parts joined by "--part--" lines.
QByteArray workbookParts(const QString& path)
{
    // The output is positional: a part is known by its place in kWorkbookParts, not by a name. A
    // workbook with one worksheet has no sheet2.xml, so its seventh part is empty and the text
    // ends with the separator line.
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    QList<QByteArray> out;
    for (const char* name : fuzzkit::kWorkbookParts) {
        QByteArray data;
        zip_stat_t st;
        // The test of z comes first, so an archive that did not open is never asked for a part;
        // the result is then seven empty parts with six separators between them.
        if (z && zip_stat(z, name, 0, &st) == 0) {
            // zip_stat gives the uncompressed size, so the array is large enough for the whole
            // part and one zip_fread can fill it.
            data.resize(qsizetype(st.size));
            zip_file_t* f = zip_fopen(z, name, 0);
            zip_fread(f, data.data(), st.size);
            zip_fclose(f);
        }
        // Appended even when the part was not found. Skipping it would move every later part one
        // place forward, and the target would store it under the wrong name.
        out << data;
    }
    if (z)
        zip_close(z);
    return out.join("\n--part--\n");
}

void workbooks()
{
    using namespace platform;
    Workbook book;
    Worksheet& s = book.sheet(1);
    s.setText(1, 1, QStringLiteral("初一(1)班课表"));
    s.merge(CellRange(1, 1, 1, 6));
    s.setNumber(2, 2, 3.5);
    s.setText(3, 1, QStringLiteral("上午\n第1节"));
    s.setWrapText(CellRange(3, 1, 3, 1), true);
    FontChange bold;
    bold.bold = true;
    bold.size = 14;
    // Formats only a part of the title's text, so the cell holds mixed formatting instead of a
    // single font for the whole cell.
    s.setCharactersFont(CellRange::cell(1, 1), 1, 2, bold);
    s.setBorder(CellRange(2, 1, 5, 6), BorderIndex(7), LineStyle::Continuous, BorderWeight::Thin);
    s.setColumnWidth(1, 3, 12);
    s.setRowHeight(1, 1, 30);
    s.addPageBreak(4);
    // The formula is stored with its result: B2 was set to 3.5 above, and 3.5 * 2 = 7.
    s.setFormula(4, 2, QStringLiteral("=B2*2"), CellValue::ofNumber(7));
    // The second worksheet is needed by the formatcopy target, whose second round lays the rows
    // onto sheet 2.
    book.addSheet(2, QStringLiteral("第二页"));
    book.sheet(2).setText(2, 2, QStringLiteral("语文"));
    const QString path = fuzzkit::tempPath(QStringLiteral("seed.xlsx"));
    if (!saveXlsx(book, path)) {
        std::fprintf(stderr, "cannot save the seed workbook\n");
        std::exit(1);
    }
    // The parts form lets the fuzzer change the XML directly; the file form, which begins with
    // "PK", is taken by workbookInput as it is and so also reaches the unzipping.
    put(QStringLiteral("xlsx"), QStringLiteral("parts"), workbookParts(path));
    put(QStringLiteral("xlsx"), QStringLiteral("file"), fileBytes(path));
    put(QStringLiteral("formatcopy"), QStringLiteral("parts"), workbookParts(path));
    put(QStringLiteral("formatcopy"), QStringLiteral("file"), fileBytes(path));
}

// A workbook saved to the temporary folder, as the parts the workbook targets read and as the file.
void putWorkbook(const QString& target, const QString& name, const platform::Workbook& book, bool file)
{
    // All workbooks stored here pass through one temporary file. The old one is removed first, so
    // what is read back below can only come from this save.
    const QString path = fuzzkit::tempPath(QStringLiteral("seed.xlsx"));
    QFile::remove(path);
    if (!saveXlsx(book, path)) {
        std::fprintf(stderr, "cannot save the seed workbook\n");
        std::exit(1);
    }
    put(target, name + QStringLiteral("-parts"), workbookParts(path));
    // The second form is optional: with file false the target gets the parts only, which keeps a
    // large workbook from being stored twice.
    if (file)
        put(target, name + QStringLiteral("-file"), fileBytes(path));
}

// The teacher list worksheet of the demonstration school, as the teacher window exports it, and the same
// list of a generated school of 120 teachers.
void teacherSheets()
{
    using namespace Module1;
    for (const bool demo : { true, false }) {
        // Needed in both rounds: the second starts again from the demonstration names before it
        // widens the table.
        fuzzkit::resetTo(fuzzkit::Stage::Names);
        if (!demo) {
            // The count and the bound are raised before redimPreserve, which takes its new upper
            // limit from the count; the loop below then writes columns 1 to 120 within that limit.
            gTeacherCount = 120;
            gTeacherArrayBound = gTeacherCount;
            gTeacherNames.redimPreserve({ { 0, 3 }, { 0, gTeacherCount } });
            const QString surnames = QStringLiteral("王李张刘陈杨黄赵吴周");
            const QString given = QStringLiteral("明华英芳军伟静丽强磊");
            for (int t = 1; t <= gTeacherCount; ++t) {
                // The three remainders pick the characters. For t = 25 they are 25 % 10 = 5, 25 /
                // 10 % 10 = 2 and 25 % 7 = 4, giving 杨英军. Numbers 100 apart share the first two
                // characters but differ in the third, since 100 % 7 = 2, so no name occurs twice
                // among the 120.
                gTeacherNames(0, t) = QString(surnames.at(t % 10)) + given.at(t / 10 % 10) + given.at(t % 7);
                // The abbreviations are the last one and the last two characters, 军 and 英军 for
                // 杨英军. These are the lengths the teachersheet target demands of a list that is
                // taken.
                gTeacherNames(1, t) = gTeacherNames(0, t).right(1);
                gTeacherNames(2, t) = gTeacherNames(0, t).right(2);
            }
        }
        if (!StartExcel()) {
            std::fprintf(stderr, "cannot start the teacher sheet\n");
            std::exit(1);
        }
        setup::WriteTeacherSheet(setup::RowsFromTable());
        putWorkbook(QStringLiteral("teachersheet"),
            demo ? QStringLiteral("demo") : QStringLiteral("120-teachers"), *gExcelWorkbook, demo);
        // The workbook was read through gExcelWorkbook just above, so the three are let go only
        // now, the sheet before its workbook and the workbook before the application. The next
        // round starts with a new one.
        gExcelSheet.reset();
        gExcelWorkbook.reset();
        gExcelApp.reset();
    }
}

// The class-data templates of both forms, filled in with the demonstration school's class data: teacher
// codes, weekly periods and make-up periods in the cells the import reads.
void classWorkbooks()
{
    using namespace Module1;
    using L = setup::ClassTemplateLayout;
    fuzzkit::resetTo(fuzzkit::Stage::ClassData);
    for (const auto variant : { setup::TemplateVariant::OneSheet, setup::TemplateVariant::TwoSheets }) {
        const bool one = variant == setup::TemplateVariant::OneSheet;
        platform::Workbook book;
        // Courses are numbered from 1 to gCourseCount - 1, so the template gets one fewer than the
        // count. The fixed date keeps the seed from depending on the day of the run.
        setup::WriteClassTemplate(book, variant, gCourseCount - 1, QDate(2026, 9, 1));
        const int m = gMakeUpSeparate == 1 ? 1 : 0;
        // The row runs on through all grades and is not set back: if the first grade has 3
        // classes, the first class of the next one stands in kFirstClassRow + 3.
        int row = L::kFirstClassRow;
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c, ++row)
                for (int n = 1; n <= gClassCourseCount(g, c); ++n) {
                    // n is only the place in the class's own list. The columns follow the course
                    // number k, so a course stands in the same column for every class.
                    const int k = gClassCourseData(n, 1, g, c);
                    const int teacherColumn = one ? L::oneSheetFirstColumn(k, m) : L::teacherSheetColumn(k);
                    // On one sheet the periods stand directly right of the teacher; with two
                    // sheets they have their own column on sheet 2, which the sheet number below
                    // must match.
                    const int periodColumn = one ? teacherColumn + 1 : L::periodSheetFirstColumn(k, m);
                    // A course without a teacher code leaves its cell blank instead of showing 0;
                    // the periods are written in either case.
                    if (gClassCourseData(n, 2, g, c) > 0)
                        book.sheet(1).setNumber(row, teacherColumn, gClassCourseData(n, 2, g, c));
                    book.sheet(one ? 1 : 2).setNumber(row, periodColumn, gClassCourseData(n, 3, g, c));
                }
        putWorkbook(QStringLiteral("classworkbook"),
            one ? QStringLiteral("one-sheet") : QStringLiteral("two-sheets"), book, one);
    }
}

// The demonstration school's timetable as a whole-school sheet of one column per class, and of one row
// per class in bands of three days.
void wholeSchoolSheets()
{
    using namespace Module1;
    fuzzkit::resetTo(fuzzkit::Stage::Timetable);
    // The first three characters of a timetable cell are read as the course number, so "005" gives
    // course 5. A blank cell, 0 or a number outside 1 to gCourseCount - 1 gives an empty text,
    // which also keeps the index into gCourseNames in range. A lesson has two lines, the course
    // name and a fixed word in the teacher's place.
    auto lesson = [](int d, int p, int g, int c) {
        const int course = platform::ValInt(gClassTimetable(1, d, p, g, c).left(3));
        return course > 0 && course < gCourseCount
            ? platform::Trim(gCourseNames[course]) + QStringLiteral("\r\n老师")
            : QString();
    };
    platform::Workbook vertical;
    platform::Worksheet& v = vertical.sheet(1);
    v.setText(1, 1, QStringLiteral("示范学校总课表"));
    // Class columns start at 4 because column 3 takes the period numbers.
    int column = 4;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c, ++column) {
            v.setText(3, column, platform::Trim(gClassNames(g, c)));
            // Starts again at 4 for each class and runs through the days without a gap: with 8
            // periods the first day fills rows 4 to 11 and the second begins at row 12. The period
            // numbers in column 3 are rewritten with the same values each time.
            int row = 4;
            for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                for (int p = 1; p <= gPeriodsPerDay; ++p, ++row) {
                    v.setText(row, 3, QString::number(p));
                    v.setText(row, column, lesson(d, p, g, c));
                }
        }
    putWorkbook(QStringLiteral("wholeschoolsheet"), QStringLiteral("columns"), vertical, true);

    platform::Workbook horizontal;
    platform::Worksheet& h = horizontal.sheet(1);
    h.setText(1, 1, QStringLiteral("示范学校总课表"));
    int row = 3;
    // With weekdays 1 to 5 the bands start at days 1 and 4. The last band still gets headings for
    // three days, but its classes have cells only up to gLastWeekday.
    for (int first = gFirstWeekday; first <= gLastWeekday; first += 3) {
        h.setText(row, 1, QStringLiteral("星期"));
        h.setText(row + 1, 1, QStringLiteral("节次"));
        h.setText(row + 2, 1, QStringLiteral("班级"));
        // The period headings repeat for each day of the band: with 8 periods, the second day's
        // first period stands in column 2 + 1 * 8 + 1 - 1 = 10.
        for (int j = 0; j < 3; ++j)
            for (int p = 1; p <= gPeriodsPerDay; ++p)
                h.setText(row + 2, 2 + j * gPeriodsPerDay + p - 1, QString::number(p));
        // Steps over the three heading rows; row then runs on past the classes, so the next band
        // begins directly below the last class.
        row += 3;
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c, ++row) {
                h.setText(row, 1, platform::Trim(gClassNames(g, c)));
                // Counts one column for each period from column 2, which keeps the lessons under
                // the headings worked out above.
                int at = 2;
                for (int d = first; d < first + 3 && d <= gLastWeekday; ++d)
                    for (int p = 1; p <= gPeriodsPerDay; ++p, ++at)
                        h.setText(row, at, lesson(d, p, g, c));
            }
    }
    putWorkbook(QStringLiteral("wholeschoolsheet"), QStringLiteral("rows"), horizontal, false);
}

// What a school pastes into the conditions window: its class names with the grade name, the head
// teachers, the course names and the room names.
void pastes()
{
    using namespace Module1;
    fuzzkit::resetTo(fuzzkit::Stage::Conditions);
    QStringList classes, heads, courses, rooms;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c) {
            classes << platform::Trim(gGradeNames[g]) + QString::number(c) + QStringLiteral("班");
            // The remainder plus 1 stays within 1 to gTeacherCount: for grade 1, class 2 and 40
            // teachers it is 1 + 9 % 40 = 10. std::max prevents a division by zero when there are
            // no teachers.
            heads << platform::Trim(gTeacherNames(0, 1 + (g * 7 + c) % std::max(1, gTeacherCount)));
        }
    for (int k = 1; k < gCourseCount; ++k)
        courses << platform::Trim(gCourseNames[k]);
    // Items unlike the school's own names: a bare number, a quoted text with a comma and a space
    // inside, and a single sign.
    courses << QStringLiteral("12") << QStringLiteral("\"综合, 实践\"") << QStringLiteral("#");
    for (int r = 1; r <= gRoomCount; ++r)
        rooms << platform::Trim(gRoomNames[r]);
    rooms << QStringLiteral("微机室") << QStringLiteral("#");
    // UTF-8 and not GBK, because the paste target decodes its input with fromUtf8. The last line
    // gets no line break.
    const auto text = [](const QStringList& lines) { return lines.join(QStringLiteral("\r\n")).toUtf8(); };
    put(QStringLiteral("paste"), QStringLiteral("classes"), text(classes));
    put(QStringLiteral("paste"), QStringLiteral("head-teachers"), text(heads));
    put(QStringLiteral("paste"), QStringLiteral("courses"), text(courses));
    put(QStringLiteral("paste"), QStringLiteral("rooms"), text(rooms));
}

void rtfDocuments()
{
    using platform::rtf::Run;
    platform::rtf::Document d;
    // The runs vary font, size, weight and colour, and include box-drawing characters, line breaks
    // and a tab. RTF counts font sizes in half points, so 10.5 is still a whole number there.
    d.runs = { Run { QStringLiteral("总课表\n"), QStringLiteral("黑体"), 16, true, -1 },
        Run { QStringLiteral("┌──┬──┐\n│语文│数学│\n"), QStringLiteral("宋体"), 10.5, false, 0x0000FF },
        Run { QStringLiteral("注：\t楷体"), QStringLiteral("楷体"), 9, false, -1 } };
    put(QStringLiteral("rtf"), QStringLiteral("own"), platform::rtf::write(d));
    put(QStringLiteral("rtf"), QStringLiteral("wordprocessor"),
        "{\\rtf1\\ansi\\ansicpg936\\deff1\\uc1"
        "{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}"
        "{\\f1\\fnil\\fcharset134 \\'ba\\'da\\'cc\\'e5{\\*\\panose 02010600030101010101};}}"
        "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}"
        "{\\*\\generator Writer;}{\\info{\\title \\'b1\\'ea\\'cc\\'e2}}"
        "{\\stylesheet{\\s0 Normal;}}\n"
        "\\pard\\plain\\f1\\fs28\\b \\'d7\\'dc\\'b1\\'ed\\b0\\par\n"
        "\\fs20 \\u25968?\\u23398?\\cf2 \\ldblquote x\\rdblquote\\cf0\\tab end\\par}");
}

// Joining puts line breaks only between lines, so one more is added to end the last: "a" and "b"
// become "a\r\nb\r\n". An empty list still gives one line break.
QByteArray gbkLines(const QStringList& lines)
{
    return platform::gbk::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// Invigilation files written from the demonstration school's state: arranged in order, with random exam
// numbers, and the same file in UTF-8.
void invigilationFiles()
{
    fuzzkit::resetTo(fuzzkit::Stage::Timetable);
    exams::InvigilationState s;
    exams::loadInvigilationState(s);
    // Both texts are set before Zccqd, which is given nothing but the state and the flag. The
    // tables are filled after it.
    s.TxtZcs = QStringLiteral("2");
    s.TxtZcc = QStringLiteral("4");
    exams::Zccqd(s, true);
    s.postscript = QStringLiteral("请带笔,勿迟到");
    s.gStaffRowCount = 1;
    // Row 0 holds the column titles, so the table has one row more than gStaffRowCount. The
    // invigilation table below follows the same rule with 3 + 1 = 4 rows.
    s.mStaffCells.assign(2, {});
    s.mStaffCells[0] = s.mStaffColumnTitles;
    s.mStaffCells[1][0] = s.MSFGJs[1].name;
    s.mStaffCells[1][10] = QStringLiteral("1~3");
    s.mTableRowCount = 3;
    s.mInvigilationCells.assign(4, {});
    s.mInvigilationCells[0] = s.MSFG[0];
    const QString a = s.MSFGJs[1].name, b = s.MSFGJs[2].name;
    // Cells not listed stay empty. The list must not be longer than kInvigilationColumns, because
    // std::copy does not check the size of the array.
    const auto row = [](std::initializer_list<QString> cells) {
        std::array<QString, exams::kInvigilationColumns> r {};
        std::copy(cells.begin(), cells.end(), r.begin());
        return r;
    };
    // The figures of a row agree: exam numbers 101 to 103 are 3 candidates, and the next room goes
    // on with 104 to 106. The rows also cover a name not taken from the staff table and an empty
    // last cell.
    s.mInvigilationCells[1] = row({ "1", "1", "26/12/21", "8:00", "9:40", QStringLiteral("初一１班"), "3",
        QStringLiteral("001一楼"), "101", "103", QStringLiteral("001语文"), a, b });
    s.mInvigilationCells[2] = row({ "1", "2", "26/12/21", "8:00", "9:40", QStringLiteral("初一２班"), "3",
        QStringLiteral("002一楼"), "104", "106", QStringLiteral("001语文"), b, QStringLiteral("外聘张") });
    s.mInvigilationCells[3] = row({ "2", "1", "26/12/22", "8:00", "9:40", QStringLiteral("初一１班"), "3",
        QStringLiteral("001一楼"), "101", "103", QStringLiteral("002数学"), a, QString() });
    put(QStringLiteral("invigilation"), QStringLiteral("arranged"),
        gbkLines(exams::invigilationFileLines(s)));
    // Without a final line break, so this seed differs from "arranged" in its ending as well as in
    // its encoding.
    put(QStringLiteral("invigilation"), QStringLiteral("utf8"),
        exams::invigilationFileLines(s).join(QStringLiteral("\r\n")).toUtf8());
    // Changes the same state further, so it comes after the two seeds above. The room's three
    // numbers are neither consecutive nor in rising order, which a first and a last number alone
    // could not express.
    s.examNumberAllocation = 2;
    s.TxtRs = QStringLiteral("3");
    s.mRoomExamNumbers[1] = { 101, 105, 103 };
    s.mUnconfirmed = 1;
    put(QStringLiteral("invigilation"), QStringLiteral("random-numbers"),
        gbkLines(exams::invigilationFileLines(s)));
}

// Grade student tables: blank, simulated, and a placement result (recomputed when opened again).
void gradeTables()
{
    fuzzkit::resetTo(fuzzkit::Stage::Nothing);
    // Stores both forms and returns the path, because the simulated table is opened again from its
    // file below.
    const auto save = [](const platform::Workbook& book, const QString& name) {
        const QString path = fuzzkit::tempPath(name + QStringLiteral(".xlsx"));
        QFile::remove(path);
        if (!platform::saveXlsx(book, path)) {
            std::fprintf(stderr, "cannot save %s\n", qPrintable(name));
            std::exit(1);
        }
        put(QStringLiteral("gradetable"), name, fileBytes(path));
        put(QStringLiteral("gradetable"), name + QStringLiteral("-parts"), workbookParts(path));
        return path;
    };
    platform::Workbook blank;
    students::writeBlankTable(blank.sheet(1), QStringLiteral("初一"), 3, 12);
    save(blank, QStringLiteral("blank"));
    platform::Workbook simulated;
    // The placement further down goes on with this generator, so the placed seed depends on the
    // numbers the simulated table has used up; a new draw in between would change it.
    platform::RandomGenerator random(5);
    students::SimulatedTableAnswers answers;
    answers.classCount = 4;
    answers.studentCount = 40;
    students::writeSimulatedTable(simulated.sheet(1), answers, random);
    const QString path = save(simulated, QStringLiteral("simulated"));

    std::optional<students::OpenedGradeTable> table = students::openGradeTable(path);
    students::PlacementValues values;
    values.mPlacementMode = students::ScoreGenderMode;
    values.mClassCount = table->classCount;
    values.mGradeCounts[0] = table->studentCount;
    students::Placement placement(values, random);
    // The steps keep the order of the gradetable target: take the rows, count the genders, compute
    // the targets, place the students. The genders are counted because the mode is
    // ScoreGenderMode; only the random and the score mode do without.
    if (!placement.takeUsableRows(table->book->sheet(1), table->studentCount, table->classCount, false)) {
        std::fprintf(stderr, "cannot take the simulated table's rows\n");
        std::exit(1);
    }
    placement.countGenders();
    // The second call is reached only when the targets could be computed. The empty request stands
    // for no key classes.
    if (!placement.computeTargets({}) || !placement.placeStudents()) {
        std::fprintf(stderr, "cannot place the simulated table\n");
        std::exit(1);
    }
    // finishPlacement saves the result itself and returns its path, so the file is stored as a
    // seed and then removed here.
    const QString result = students::finishPlacement(placement, *table);
    put(QStringLiteral("gradetable"), QStringLiteral("placed"), fileBytes(result));
    QFile::remove(result);
}

// Score workbooks: as built, filled by hand, and computed.
void scoreWorkbooks()
{
    fuzzkit::resetTo(fuzzkit::Stage::Nothing);
    students::ScoreBuildRequest r;
    r.gradeName = QStringLiteral("初二");
    r.examName = QStringLiteral("期中考试");
    r.subjects = QStringList { QStringLiteral("语文"), QStringLiteral("数学") };
    r.classCount = 2;
    r.largestClassSize = 4;
    platform::Workbook book;
    students::buildScoreWorkbook(book, r);
    // The file itself; a workbook of one class (two sheets) also as its XML parts.
    const auto save = [](const platform::Workbook& b, const QString& name) {
        const QString path = fuzzkit::tempPath(name + QStringLiteral(".xlsx"));
        QFile::remove(path);
        if (!platform::saveXlsx(b, path)) {
            std::fprintf(stderr, "cannot save %s\n", qPrintable(name));
            std::exit(1);
        }
        put(QStringLiteral("scoreworkbook"), name, fileBytes(path));
        // kWorkbookParts names two worksheets only. In the workbook of two classes a further sheet
        // would be lost from the parts form, so that one is stored as a file alone.
        if (b.sheetCount() == 2)
            put(QStringLiteral("scoreworkbook"), name + QStringLiteral("-parts"), workbookParts(path));
    };
    save(book, QStringLiteral("built"));
    const char16_t* names[] = { u"甲", u"乙", u"丙", u"丁" };
    // Chosen for equal scores, a fraction, one missing subject and a pupil with zero in both.
    const double scores[][2] = { { 90, 80 }, { 90, 0 }, { 70, 65.5 }, { 0, 0 } };
    // Class 1 gets four pupils and class 2 three, one fewer than largestClassSize. The class
    // number is taken off each score so that the classes differ: 90 becomes 89 and 88, and 0
    // becomes -1 and -2. Plain zeros therefore occur only in the one-class workbook below.
    for (int c = 1; c <= 2; ++c)
        for (int i = 0; i < 4 - c + 1; ++i) {
            book.sheet(c).setText(24 + i, 2, QString::fromUtf16(names[i]));
            for (int j = 0; j < 2; ++j)
                book.sheet(c).setNumber(24 + i, students::ScoreLayout::scoreColumn(j + 1), scores[i][j] - c);
        }
    save(book, QStringLiteral("filled"));
    QString why;
    std::optional<students::FilledScoreWorkbook> filled = students::readFilledScoreWorkbook(book, &why);
    // The same mode goes to the marking and to the writing, as in the scoreworkbook target.
    students::markRowsLeftOut(*filled, 1);
    platform::Workbook computed;
    students::writeComputedScoreWorkbook(computed, *filled, 1);
    save(computed, QStringLiteral("computed"));

    // The request is used again with only the class count changed, so names, subjects and class
    // size stay the same.
    r.classCount = 1;
    platform::Workbook one;
    students::buildScoreWorkbook(one, r);
    for (int i = 0; i < 4; ++i) {
        one.sheet(1).setText(24 + i, 2, QString::fromUtf16(names[i]));
        for (int j = 0; j < 2; ++j)
            one.sheet(1).setNumber(24 + i, students::ScoreLayout::scoreColumn(j + 1), scores[i][j]);
    }
    save(one, QStringLiteral("one-class"));
}

// The workload window's files: a results file and the score files of both modes.
void workloadFiles()
{
    fuzzkit::resetTo(fuzzkit::Stage::Timetable);
    workload::WorkloadResults r;
    r.date = QStringLiteral("2026/09/01");
    r.maxCourseHeads = 2;
    // The last three figures fit together: 27.00 * 1.667 = 45.009, rounded to 45.01. The school's
    // figures below do too: 54 * 1.667 = 90.018, rounded to 90.02. One cell holds a comma.
    r.rows.push_back({ "001", QStringLiteral("张三"), QStringLiteral("语文初一 10"), QString(),
        QStringLiteral("初一(1)"), QStringLiteral("1,5"), "27.00", "1.667", "45.01" });
    r.schoolPoints = QStringLiteral("54");
    r.plannedTotal = false;
    r.valuePerPoint = QStringLiteral("1.667");
    r.actualTotal = QStringLiteral("90.02");
    put(QStringLiteral("workload"), QStringLiteral("results"), gbkLines(workload::ResultsFileLines(r)));
    workload::ScoreTables t;
    workload::LayOutScoreTables(t);
    put(QStringLiteral("workload"), QStringLiteral("course-scores"), gbkLines(workload::ScoreFileLines(t)));
    // The same tables are written again with only the mode switched, so the first seed must be
    // made before this line.
    t.teacherMode = true;
    put(QStringLiteral("workload"), QStringLiteral("teacher-scores"), gbkLines(workload::ScoreFileLines(t)));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    // Must come before the first helper, since put builds every path from it.
    gOut = QString::fromLocal8Bit(argv[1]);
    fuzzkit::init();
    // Without a suffix demoPath gives the common beginning of the school's file paths, to which
    // schoolFiles adds its endings.
    schoolFiles(QStringLiteral("demo"), fuzzkit::demoPath(QString()));
    recordFiles();
    printFormats();
    workbooks();
    classWorkbooks();
    teacherSheets();
    wholeSchoolSheets();
    pastes();
    rtfDocuments();
    invigilationFiles();
    gradeTables();
    scoreWorkbooks();
    workloadFiles();
    generatedSchools();
    return 0;
}
