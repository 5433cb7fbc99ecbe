// Every kind of table printed at the defaults of first use, as `kelvora_bench pdf` prints it, on generated
// schools of many shapes (5 to 7 days, 8 to 20 periods, 6 to 588 classes): each kind prints every chosen
// object, every cell of the overviews in its day and period, with no question on the way (the layout
// lowers the rows per page, the tables per row and the body font, turns the paper, and cuts a table wider
// than the paper into parts by itself).
#include "HeadlessScheduling.h"
#include "PdfCommand.h"
#include "SchoolFiles.h"
#include "SchoolGenerator.h"

#include "adjust/KbLoad.h"
#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "output/gui/FrmDykb.h"
#include "output/gui/FrmDykb_itemlists.h"
#include "output/gui/FrmDykb_paper.h"
#include "output/layout/NameHelpers.h"
#include "output/state/PrintWindowLink.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/TypedNumbers.h"
#include "platform/VbString.h"
#include "platform/gui/Forms.h"
#include "platform/gui/PreviewBox.h"
#include "platform/gui/Printer.h"
#include "schedule/ClassFinished.h"
#include "schedule/Scheduler.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "support/ShellWindowTest.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace Module1;

namespace {

// The answers of a user who presses the default button of every question; each question is counted.
class DefaultAnswers final : public platform::Dialogs {
public:
    void message(Icon, const QString&, const QString& text) override { last = text; }
    bool question(const QString&, const QString& text, bool defaultYes) override
    {
        last = text;
        questions << text;
        return yesToAll || defaultYes;
    }
    QString input(const QString&, const QString&, const QString&) override { return {}; }
    QString last;
    QStringList questions;
    bool yesToAll = false; // the scheduling run's questions
};

struct Shape {
    const char* name;
    int type, grades, classesPerGrade, teachers, days;
    const char* periods;
    // False for the largest school: only the head-teacher list, on a timetable left empty (the other kinds
    // are printed on the smaller shapes, so that the tests stay quick).
    bool everyKind = true;
};

// A printed line as its fields between the frame's bars, blanks removed (the margin before the first bar
// and what follows the last are left out); empty for a line without bars (a rule, a title).
QStringList fieldsOf(const QString& line)
{
    QStringList parts = line.split(QRegularExpression(QStringLiteral("[┃│]")));
    if (parts.size() < 3)
        return {};
    parts = parts.mid(1, parts.size() - 2);
    for (QString& p : parts)
        p.remove(QChar(0x3000)).remove(QLatin1Char(' '));
    return parts;
}

// A period's label as the heading prints it (full-width digits, "早" for early study) as its number.
int periodOfLabel(const QString& label)
{
    if (label == QStringLiteral("早"))
        return 1;
    bool ok = false;
    const int n = platform::halfWidthNumberText(label).toInt(&ok);
    return !ok ? -1 : Module1::gEarlyStudyFirstPeriod == 1 ? n + 1 : n;
}

// The weekday a heading's label names, by any of the weekday name styles; -1 for none.
int dayOfLabel(const QString& label)
{
    for (int d = Module1::gFirstWeekday; d <= Module1::gLastWeekday; ++d)
        for (int style = 0; style <= 2; ++style) {
            QString name = Module1::gDayLabels(style, d);
            if (name.remove(QChar(0x3000)).remove(QLatin1Char(' ')) == label)
                return d;
        }
    return -1;
}

class SchoolShapesPrintTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        auto owned = std::make_unique<DefaultAnswers>();
        answers = owned.get();
        platform::installDialogs(std::move(owned));
        dialogs = nullptr;
    }

    // Generates, schedules (unless the shape prints only the head-teacher list) and saves the school of the
    // shape; returns its base path.
    QString makeSchool(const Shape& shape)
    {
        schoolgen::SchoolParams params;
        params.schoolType = shape.type;
        params.grades = shape.grades;
        params.classesPerGrade = shape.classesPerGrade;
        params.teachers = shape.teachers;
        params.days = shape.days;
        EXPECT_TRUE(schoolgen::ParsePeriods(QString::fromLatin1(shape.periods), params));
        const QString base = path(QString::fromLatin1(shape.name));
        QString error;
        EXPECT_TRUE(schoolgen::GenerateSchool(params, base, &error)) << error.toStdString();
        const schoolgen::LoadOutcome read = schoolgen::LoadSchoolFiles(base, false);
        EXPECT_TRUE(read.ok) << read.error.toStdString();
        schoolgen::HeadlessWindow window;
        schoolgen::EnterSchool(window);
        schoolgen::SetFilePaths(path(QString::fromLatin1(shape.name) + QStringLiteral("_run")));
        platform::RandomGenerator generator(7);
        schedule::GeneratorDraws draws(generator);
        answers->yesToAll = true;
        if (shape.everyKind)
            schoolgen::RunQuickScheduling(window, draws);
        answers->yesToAll = false;
        schoolgen::SetFilePaths(base);
        EXPECT_TRUE(schedule::saveTimetableWholeWeek(window.session));
        return base;
    }

    struct Printed {
        int code = -1;
        int pages = 0, objects = 0;
        QString text; // every printed character, in order
        std::vector<std::vector<QString>> pageLines; // the printed lines of each page, in order
        QString said; // the window's last message when nothing was printed
    };
    Printed print(const QString& base, const QString& caption)
    {
        Printed r;
        answers->questions.clear();
        const QString pdf = path(QStringLiteral("out.pdf"));
        QFile::remove(pdf);
        r.code = benchpdf::printPdf(
            { base, caption, pdf },
            [&r](const QString& line) {
                r.pages = line.section(u' ', 0, 0).section(u'=', 1).toInt();
                r.objects = line.section(u' ', 1, 1).section(u'=', 1).toInt();
            },
            [&r](const QString& line) { r.said += line; }, [this] { return answers->last; },
            [&r](const platform::Printer& p) {
                double top = -1;
                for (const platform::Printer::Placed& g : p.layout()) {
                    r.text += g.text;
                    if (g.page >= static_cast<int>(r.pageLines.size())) {
                        r.pageLines.resize(static_cast<std::size_t>(g.page) + 1);
                        top = -1;
                    }
                    std::vector<QString>& lines = r.pageLines[static_cast<std::size_t>(g.page)];
                    if (lines.empty() || g.pos.y() != top)
                        lines.emplace_back();
                    top = g.pos.y();
                    lines.back() += g.text;
                }
            });
        return r;
    }
    static QString bare(QString name) { return name.remove(QChar(0x3000)).remove(QLatin1Char(' ')); }

    DefaultAnswers* answers = nullptr;
};

// The questions a print may ask: only the one before a long print ("现在开始打印吗") and, for a view of
// many teachers with a title, the one that it takes long.
void expectNoFittingQuestion(const QStringList& questions, const QString& trace)
{
    for (const QString& q : questions)
        EXPECT_TRUE(
            q.contains(QStringLiteral("现在开始打印吗")) || q.contains(QStringLiteral("查看需要较长时间")))
            << trace.toStdString() << ": " << q.toStdString();
}

// The cells of an overview printed with the days across: `expected` gives, for an object (a row's index
// by its name in `names`), a day and a period, the texts its cell's first line may print: none for a free
// cell, "*" for any text, "?" for any or none. Every page that prints rows prints the day and period heading
// above them, and every object's cell of every chosen day and period prints once. False when the print has no
// heading of periods across (the other arrangement), and nothing is checked.
bool checkOverviewAcross(const std::vector<std::vector<QString>>& pages, const std::map<QString, int>& names,
    const std::function<QStringList(int, int, int)>& expected, const QString& trace)
{
    std::vector<int> columnDays, columnPeriods, dayLabels;
    std::set<std::tuple<int, int, int>> seen;
    std::set<std::pair<int, int>> dayPeriods;
    std::set<int> objects;
    bool across = false;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        bool headed = false;
        for (const QString& line : pages[p]) {
            const QStringList f = fieldsOf(line);
            if (f.isEmpty())
                continue;
            if ((f[0] == QStringLiteral("星期") || f[0] == QStringLiteral("日期")) && f.size() > 1
                && f[1] != QStringLiteral("午")) {
                dayLabels.clear();
                for (const QString& label : f.mid(1))
                    if (!label.isEmpty() && label != QStringLiteral("班"))
                        dayLabels.push_back(dayOfLabel(label));
                continue;
            }
            if (f[0] == QStringLiteral("节次")) {
                std::vector<int> periods;
                for (const QString& label : f.mid(1))
                    if (periodOfLabel(label) > 0)
                        periods.push_back(periodOfLabel(label));
                const std::size_t perDay = periods.size() / std::max<std::size_t>(dayLabels.size(), 1);
                EXPECT_EQ(perDay * dayLabels.size(), periods.size())
                    << trace.toStdString() << " page " << p + 1;
                columnPeriods = periods;
                columnDays.assign(periods.size(), -1);
                for (std::size_t i = 0; i < periods.size() && perDay > 0; ++i)
                    columnDays[i] = dayLabels[std::min(i / perDay, dayLabels.size() - 1)];
                across = headed = true;
                continue;
            }
            const auto named = names.find(f[0]);
            if (!across || named == names.end())
                continue;
            EXPECT_TRUE(headed) << trace.toStdString() << ": page " << p + 1 << " prints "
                                << f[0].toStdString() << " under no heading";
            objects.insert(named->second);
            EXPECT_GE(f.size(), static_cast<qsizetype>(columnPeriods.size()) + 1) << line.toStdString();
            for (std::size_t i = 0; i < columnPeriods.size() && static_cast<qsizetype>(i) + 1 < f.size();
                 ++i) {
                const QString& cell = f[static_cast<qsizetype>(i) + 1];
                const int day = columnDays[i], period = columnPeriods[i];
                if (day < 0) {
                    EXPECT_TRUE(cell.isEmpty())
                        << trace.toStdString() << ": a day past the week prints " << cell.toStdString();
                    continue;
                }
                dayPeriods.insert({ day, period });
                EXPECT_TRUE(seen.insert({ named->second, day, period }).second)
                    << trace.toStdString() << ": " << f[0].toStdString() << " day " << day << " period "
                    << period << " printed twice";
                const QStringList right = expected(named->second, day, period);
                const bool ok = right.isEmpty()           ? cell.isEmpty()
                    : right.contains(QStringLiteral("?")) ? true
                    : right.contains(QStringLiteral("*")) ? !cell.isEmpty()
                                                          : right.contains(cell);
                EXPECT_TRUE(ok) << trace.toStdString() << ": " << f[0].toStdString() << " day " << day
                                << " period " << period << " prints \"" << cell.toStdString() << "\" for \""
                                << right.join(u'/').toStdString() << "\"";
            }
        }
    }
    if (!across)
        return false;
    // Every chosen day and period of every object, and every object.
    EXPECT_EQ(dayPeriods.size(), static_cast<std::size_t>(Module1::gDaysPerWeek * Module1::gPeriodsPerDay))
        << trace.toStdString();
    EXPECT_EQ(seen.size(), objects.size() * dayPeriods.size()) << trace.toStdString();
    std::set<int> all;
    for (const auto& [name, object] : names)
        all.insert(object);
    EXPECT_EQ(objects, all) << trace.toStdString();
    return true;
}

QString bareText(QString text)
{
    return text.remove(QChar(0x3000)).remove(QLatin1Char(' '));
}

// The names a teacher's, room's or class's row may begin with, by the name styles.
std::map<QString, int> teacherRows()
{
    using namespace Module1;
    std::map<QString, int> names;
    for (int t = 1; t <= gTeacherCount; ++t)
        if (gTeacherLessonCount[t] >= 1)
            for (int style = 0; style <= 2; ++style)
                if (gTeacherNames.inBounds({ style, t }) && !bareText(gTeacherNames(style, t)).isEmpty())
                    names.emplace(bareText(gTeacherNames(style, t)), t);
    return names;
}

std::map<QString, int> roomRows()
{
    using namespace Module1;
    std::map<QString, int> names;
    for (int r = 1; r <= gRoomCount; ++r)
        if (gRoomLessonCount[r] >= 1) {
            names.emplace(bareText(gRoomNames[r]), r);
            names.emplace(bareText(gRoomShortNames[r]), r);
        }
    return names;
}

std::map<QString, int> classRows()
{
    using namespace Module1;
    std::map<QString, int> names;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c) {
            names.emplace(bareText(gClassNames(g, c)), g * 100 + c);
            names.emplace(bareText(output::HBjjc(g, c)), g * 100 + c);
        }
    return names;
}

// A lesson of a teacher's or room's timetable prints something in its cell, a free period nothing; a
// period kept for something else (a meeting) may print its word.
QStringList teacherRoomCell(const QString& cell)
{
    if (platform::Val(cell) >= 9)
        return { QStringLiteral("*") };
    return bareText(cell).isEmpty() || platform::Val(cell) == 0 ? QStringList {}
                                                                : QStringList { QStringLiteral("?") };
}

// A class's lesson prints its course by its short or full name.
QStringList classCell(int grade, int cls, int day, int period)
{
    using namespace Module1;
    const ClassCell cell = ParseClassCell(gClassTimetable(1, day, period, grade, cls));
    if (cell.isFree() || cell.course == 0)
        return {};
    return { bareText(gCourseShortNames[cell.course]), bareText(gCourseNames[cell.course]) };
}

// The head-teacher list: every class of the school prints with its head teacher, beside it (the grades in
// columns, every page that prints classes printing the column heading above them) or under it (the grades
// in rows, "班主任" heading the row of teachers).
void checkHeadTeacherList(const std::vector<std::vector<QString>>& pages, const QString& trace)
{
    using namespace Module1;
    const std::map<QString, int> names = classRows();
    std::set<int> printed;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        bool headed = false;
        for (std::size_t l = 0; l < pages[p].size(); ++l) {
            const QStringList f = fieldsOf(pages[p][l]);
            if (f.contains(QStringLiteral("班主任")))
                headed = true;
            const QStringList below = l + 1 < pages[p].size() ? fieldsOf(pages[p][l + 1]) : QStringList();
            const bool rows = below.contains(QStringLiteral("班主任"));
            for (qsizetype i = 0; i < f.size(); ++i) {
                const auto named = names.find(f[i]);
                if (named == names.end())
                    continue;
                const int g = named->second / 100, c = named->second % 100;
                const QString head
                    = gHeadTeacher(g, c) > 0 ? bareText(gTeacherNames(0, gHeadTeacher(g, c))) : QString();
                const QString beside = rows ? below.value(i) : f.value(i + 1);
                EXPECT_TRUE(rows || headed) << trace.toStdString() << ": page " << p + 1 << " prints "
                                            << f[i].toStdString() << " under no heading";
                EXPECT_TRUE(beside.endsWith(head))
                    << trace.toStdString() << ": " << f[i].toStdString() << " with " << beside.toStdString();
                printed.insert(named->second);
            }
        }
    }
    EXPECT_EQ(static_cast<int>(printed.size()), gTotalClassCount) << trace.toStdString();
}

// The shapes: the senior school of the report (6 days of 4 + 4 + 2 periods, 41 teachers), a small junior
// school, a short week of many periods, the longest week of the most periods with few classes, a primary
// school of 6 days, a twelve-year school of 7 days of 16 periods, a senior school of 30 classes whose day of
// 20 periods is wider than any paper, and the largest school (588 classes of 12 grades, 998 teachers).
const Shape kShapes[] = {
    { "senior6x10", 3, 3, 3, 41, 6, "4+4+2" },
    { "junior5x8", 4, 3, 2, 18, 5, "4+4" },
    { "week5x12", 4, 1, 6, 0, 5, "4+4+4" },
    { "week7x20", 3, 1, 6, 0, 7, "8+8+4" },
};
const Shape kLargerShapes[] = {
    { "primary6x14", 7, 6, 4, 0, 6, "6+6+2" },
    { "school7x16", 9, 12, 3, 0, 7, "6+6+4" },
};
const Shape kWidestShapes[] = {
    { "senior7x20", 3, 3, 10, 0, 7, "8+8+4" },
    { "largest7x20", 9, 12, 49, 998, 7, "8+8+4", false },
};

class SchoolShapePrintTest : public SchoolShapesPrintTest, public testing::WithParamInterface<Shape> { };

TEST_P(SchoolShapePrintTest, EveryKindPrintsEveryObjectAndEveryCell)
{
    const Shape& shape = GetParam();
    const QString base = makeSchool(shape);
    ASSERT_FALSE(HasFailure()) << shape.name;
    std::vector<const char16_t*> kinds { u"班主任和人数" };
    if (shape.everyKind)
        kinds = { u"班级课表", u"教师课表", u"教室课表", u"学校总表", u"教师总表", u"教室总表", u"学科总表",
            u"班主任和人数" };
    for (const char16_t* kind : kinds) {
        const QString caption = QString::fromUtf16(kind);
        const QString trace = QString::fromLatin1(shape.name) + u' ' + caption;
        SCOPED_TRACE(trace.toStdString());
        const Printed r = print(base, caption);
        expectNoFittingQuestion(answers->questions, trace);
        ASSERT_EQ(r.code, 0) << r.said.toStdString();
        EXPECT_GE(r.pages, 1);
        EXPECT_GE(r.objects, 1);
        EXPECT_EQ(static_cast<int>(r.pageLines.size()), r.pages);
        // Every teacher of a lesson is named in the teachers' timetables, every class in the classes'.
        if (caption == QStringLiteral("教师课表")) {
            for (int t = 1; t <= gTeacherCount; ++t)
                if (gTeacherLessonCount[t] >= 1) {
                    EXPECT_TRUE(r.text.contains(bare(gTeacherNames(0, t))))
                        << gTeacherNames(0, t).toStdString();
                }
        }
        if (caption == QStringLiteral("班级课表")) {
            EXPECT_EQ(r.objects, gTotalClassCount);
        }
        if (caption == QStringLiteral("班主任和人数"))
            checkHeadTeacherList(r.pageLines, trace);
        // The overviews: every cell in its row, day and period; the other arrangement names every object.
        if (caption == QStringLiteral("教师总表")) {
            const std::map<QString, int> rows = teacherRows();
            if (!checkOverviewAcross(
                    r.pageLines, rows,
                    [](int t, int d, int p) { return teacherRoomCell(gTeacherTimetable(1, d, p, t)); },
                    trace))
                for (int t = 1; t <= gTeacherCount; ++t)
                    if (gTeacherLessonCount[t] >= 1) {
                        EXPECT_TRUE(r.text.contains(bare(gTeacherNames(0, t))))
                            << gTeacherNames(0, t).toStdString();
                    }
        }
        if (caption == QStringLiteral("教室总表")) {
            const std::map<QString, int> rows = roomRows();
            if (!checkOverviewAcross(
                    r.pageLines, rows,
                    [](int room, int d, int p) { return teacherRoomCell(gRoomTimetable(1, d, p, room)); },
                    trace))
                for (int room = 1; room <= gRoomCount; ++room)
                    if (gRoomLessonCount[room] >= 1) {
                        EXPECT_TRUE(r.text.contains(bare(gRoomShortNames[room]))
                            || r.text.contains(bare(gRoomNames[room])))
                            << gRoomNames[room].toStdString();
                    }
        }
        if (caption == QStringLiteral("学校总表")) {
            if (!checkOverviewAcross(
                    r.pageLines, classRows(),
                    [](int code, int d, int p) { return classCell(code / 100, code % 100, d, p); }, trace))
                for (int g = gFirstGrade; g <= gLastGrade; ++g)
                    for (int c = 1; c <= gClassesPerGrade[g]; ++c) {
                        EXPECT_TRUE(r.text.contains(bare(output::HBjjc(g, c)))
                            || r.text.contains(bare(gClassNames(g, c))))
                            << gClassNames(g, c).toStdString();
                    }
        }
    }
}

std::string shapeName(const testing::TestParamInfo<Shape>& info)
{
    return info.param.name;
}
// Three suites, so that the test runner runs them side by side.
INSTANTIATE_TEST_SUITE_P(Shapes, SchoolShapePrintTest, testing::ValuesIn(kShapes), shapeName);
INSTANTIATE_TEST_SUITE_P(LargerShapes, SchoolShapePrintTest, testing::ValuesIn(kLargerShapes), shapeName);
INSTANTIATE_TEST_SUITE_P(WidestShapes, SchoolShapePrintTest, testing::ValuesIn(kWidestShapes), shapeName);

// The senior school of 6 days of 10 periods in the window itself: the teacher timetables view at once
// without a question, and after them the class timetables view too, the count of chosen tables following
// the kind.
TEST_F(SchoolShapesPrintTest, TheWindowViewsTheSeniorSchoolsTeachersAndThenItsClasses)
{
    const QString base = makeSchool(kShapes[0]);
    ASSERT_FALSE(HasFailure());
    const schoolgen::LoadOutcome loaded = schoolgen::LoadSchoolFiles(base);
    ASSERT_TRUE(loaded.ok && loaded.timetableRead) << loaded.error.toStdString();
    schedule::SchedulingSession session;
    schedule::NullTimetableView nullView;
    schedule::TimetableStore store(session, nullView);
    adjust::LoadWithoutWindow(store);
    gSideFileRoot = tempDir.path() + QLatin1Char('/');
    gUsagePasswordState = 2;
    gInterfaceLevel = 1;
    gScreenWidth = 21600;
    gScreenHeight = 12600;
    output::registerPrintWindow();
    gOperationMode = QStringLiteral("查班");
    gPrintRequest = 0;
    ASSERT_TRUE(output::openPrintWindowForTimetables());
    QCoreApplication::processEvents();
    FrmDykb* w = platform::Forms::find<FrmDykb>();
    ASSERT_NE(w, nullptr);
    answers->questions.clear();
    for (const output::TimetableKind k : { output::TimetableKind::Teacher, output::TimetableKind::Class }) {
        SCOPED_TRACE(static_cast<int>(k));
        w->itemLists().cmbKbzl()->setCurrentIndex(w->itemLists().kindRow(k));
        QCoreApplication::processEvents();
        const int expected
            = k == output::TimetableKind::Class ? gTotalClassCount : output::HBxkbzs(w->options(), w->view());
        EXPECT_EQ(w->itemLists().lblBxkbzs()[1]->text(), NumberText(expected));
        w->toolbarButton(1)->trigger();
        QCoreApplication::processEvents();
        ASSERT_EQ(platform::Forms::find<FrmDykb>(), w);
        EXPECT_FALSE(w->richTextBoxZb()->isEmpty()) << answers->last.toStdString();
        EXPECT_TRUE(w->toolbarButton(2)->isEnabled()) << answers->last.toStdString();
        EXPECT_TRUE(answers->questions.isEmpty()) << answers->questions.join(u'\n').toStdString();
    }
    EXPECT_EQ(output::HBxkbzs(w->options(), w->view()), gTotalClassCount);

    // A typed left margin of 40 characters, inside the range the window states: the tables are laid out
    // again so that the margin and the tables fit the paper, or the view is refused; never cut.
    for (const char* margin : { "40", "20" }) {
        SCOPED_TRACE(margin);
        w->paper().chkZdjz()[0]->setChecked(false);
        w->paper().txtZbj()->setText(QString::fromLatin1(margin));
        QCoreApplication::processEvents();
        answers->last.clear();
        w->toolbarButton(1)->trigger();
        QCoreApplication::processEvents();
        const output::PrintViewState& v = w->view();
        if (w->richTextBoxZb()->isEmpty() || !w->toolbarButton(2)->isEnabled()) {
            EXPECT_TRUE(answers->last.contains(QStringLiteral("左边距"))) << answers->last.toStdString();
            continue;
        }
        EXPECT_EQ(v.mTablesTooWide, 0);
        const int row = v.mTablesPerRow * v.mTableWidthChars
            + (v.mTablesPerRow - 1) * std::max(w->paper().txtSpjj()->text().toInt(), 0);
        EXPECT_LE(QString::fromLatin1(margin).toInt() + row, v.mPaperWidthChars - 1)
            << w->paper().txtZk()->text().toStdString() << " " << w->options().CMDialog1[1].pointSize;
    }
    platform::Forms::unloadAll();
    finishDeletions();
    output::printWindowLink() = {};
}

} // namespace
