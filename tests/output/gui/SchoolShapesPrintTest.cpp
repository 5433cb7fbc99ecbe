// Every kind of table printed at the defaults of first use, as `kelvora_bench pdf` prints it, on generated
// schools of several shapes: each kind either prints every chosen object or is refused before printing,
// naming what to change; no question is asked on the way (the layout lowers the rows per page, the
// tables per row and the body font by itself).
#include "HeadlessScheduling.h"
#include "PdfCommand.h"
#include "SchoolFiles.h"
#include "SchoolGenerator.h"

#include "adjust/KbLoad.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "output/gui/FrmDykb.h"
#include "output/gui/FrmDykb_itemlists.h"
#include "output/gui/FrmDykb_paper.h"
#include "output/state/PrintWindowLink.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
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
#include <QStringList>
#include <algorithm>
#include <memory>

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
};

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

    // Generates, schedules and saves the school of the shape; returns its base path.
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
                for (const platform::Printer::Placed& g : p.layout())
                    r.text += g.text;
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

// The shapes: the senior school of the report (6 days of 4 + 4 + 2 periods, 41 teachers), a small junior
// school, a short week of many periods, the longest week of the most periods with few classes.
const Shape kShapes[] = {
    { "senior6x10", 3, 3, 3, 41, 6, "4+4+2" },
    { "junior5x8", 4, 3, 2, 18, 5, "4+4" },
    { "week5x12", 4, 1, 6, 0, 5, "4+4+4" },
    { "week7x20", 3, 1, 6, 0, 7, "8+8+4" },
};

TEST_F(SchoolShapesPrintTest, EveryTimetableKindPrintsEveryObjectOrIsRefusedBeforePrinting)
{
    for (const Shape& shape : kShapes) {
        const QString base = makeSchool(shape);
        ASSERT_FALSE(HasFailure()) << shape.name;
        for (const char16_t* kind : { u"班级课表", u"教师课表", u"教室课表", u"学校总表", u"教师总表",
                 u"教室总表", u"学科总表", u"班主任和人数" }) {
            const QString caption = QString::fromUtf16(kind);
            const QString trace = QString::fromLatin1(shape.name) + u' ' + caption;
            SCOPED_TRACE(trace.toStdString());
            const Printed r = print(base, caption);
            expectNoFittingQuestion(answers->questions, trace);
            if (r.code != 0) {
                // Refused: before printing, saying what to change.
                EXPECT_EQ(r.code, 1) << r.said.toStdString();
                EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("out.pdf"))));
                EXPECT_TRUE(r.said.contains(QStringLiteral("表格太大纸太小"))
                    || r.said.contains(QStringLiteral("表格宽度")))
                    << r.said.toStdString();
                // Timetables of single objects always fit at the least font on the paper turned.
                EXPECT_FALSE(caption.endsWith(QStringLiteral("课表"))) << r.said.toStdString();
                continue;
            }
            EXPECT_GE(r.pages, 1);
            EXPECT_GE(r.objects, 1);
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
        }
    }
}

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
