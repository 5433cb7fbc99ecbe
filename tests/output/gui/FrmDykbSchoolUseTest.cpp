// The print-and-export window as a school uses it, on the demonstration school: teacher, room and subject
// tables name the class of every lesson; the teacher statistics can be chosen; the teachers-by-subject
// table fits A4; an item exported from the item list leaves the list free; a paper without width is
// refused; the option pages stay usable after "查看"; a saved preview opens again ready to print; the
// substitution and temporary-change tables and their notices with one record each.
#include "output/gui/FrmDykb.h"

#include "SchoolFiles.h"
#include "SchoolGenerator.h"
#include "adjust/KbLoad.h"
#include "changes/ChangeNotices.h"
#include "changes/RecordFiles.h"
#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "output/layout/NameHelpers.h"
#include "output/state/PrintFormatSettings.h"
#include "output/state/PrintWindowLink.h"
#include "output/state/SelectionSets.h"
#include "platform/FileOpener.h"
#include "platform/TextGrid.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/gui/CommonDialogs.h"
#include "platform/gui/Forms.h"
#include "platform/gui/PreviewBox.h"
#include "platform/gui/Printer.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "support/PdfText.h"
#include "support/ShellWindowTest.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/FrmXd.h"
#include "windows/gui/PrintJob.h"
#include "windows/gui/ScreenFit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeF>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolBar>
#include <algorithm>
#include <functional>
#include <set>

using namespace Module1;

namespace {

class SchoolUseDialogs final : public platform::CommonDialogs {
public:
    QString openFile(const QString&, const QString&, const QString&, int) override { return openPath; }
    bool choosePrinter(QPrinter&) override { return true; }
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice&) override { return {}; }
    std::optional<int> chooseColor(int) override { return {}; }
    QString openPath;
};

class FrmDykbSchoolUseTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        const schoolgen::LoadOutcome loaded
            = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"));
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        adjust::LoadWithoutWindow(store);
        gSideFileRoot = tempDir.path() + QLatin1Char('/');
        gFileBasePath = tempDir.path() + QStringLiteral("/demo");
        gFileFolder = tempDir.path() + QLatin1Char('/');
        gTempChangeRecordsPath = gFileBasePath + QStringLiteral("_Dk.txt");
        gSubstitutionRecordsPath = gFileBasePath + QStringLiteral("_Daik.txt");
        gUsagePasswordState = 2;
        gScreenWidth = 24000;
        gScreenHeight = 15000;
        gInterfaceLevel = 1;
        auto owned = std::make_unique<SchoolUseDialogs>();
        files = owned.get();
        platform::installCommonDialogs(std::move(owned));
        platform::setFileOpener([this](const QString& p) {
            opened << p;
            return true;
        });
        output::registerPrintWindow();
    }
    void TearDown() override
    {
        windows::printerHooks() = {};
        platform::Forms::unload<FrmDykb>();
        finishDeletions();
        platform::setFileOpener({});
        platform::installCommonDialogs(nullptr);
        ShellWindowTest::TearDown();
        output::printWindowLink() = {};
    }

    FrmDykb& openForTimetables()
    {
        gOperationMode = QStringLiteral("查班");
        EXPECT_TRUE(output::openPrintWindowForTimetables());
        FrmDykb& w = *platform::Forms::find<FrmDykb>();
        QCoreApplication::processEvents();
        return w;
    }
    // The bold line at the top of the window, as the user reads it.
    static QLabel* topLine(const FrmDykb& w)
    {
        auto* line = w.findChild<QLabel*>(QStringLiteral("Text1"));
        EXPECT_NE(line, nullptr);
        return line;
    }
    static void kind(FrmDykb& w, int k)
    {
        w.itemLists().cmbKbzl()->setCurrentIndex(k);
        QCoreApplication::processEvents();
    }
    static void item(FrmDykb& w, int i)
    {
        w.itemLists().cmbXiangmu()->setCurrentIndex(i);
        QCoreApplication::processEvents();
    }
    static QString view(FrmDykb& w)
    {
        w.toolbarButton(1)->trigger();
        QCoreApplication::processEvents();
        return w.richTextBoxZb()->text();
    }
    static void showPage(FrmDykb& w, int page)
    {
        w.tabDykb()->setCurrentIndex(page);
        QCoreApplication::processEvents();
    }
    // The controls a page shows (not the parts inside a list, a box or a date picker): each lies across
    // within the page's width the window shows, is as wide as its caption needs, and overlaps no other.
    static void expectPageFits(FrmDykb& w, QWidget* page)
    {
        const QRect pageAt(page->mapTo(&w, QPoint(0, 0)), page->size());
        const QRect shownPage = pageAt & w.rect();
        ASSERT_FALSE(shownPage.isEmpty());
        const auto isControl = [](const QWidget* c) {
            return qobject_cast<const QAbstractButton*>(c) || qobject_cast<const QLabel*>(c)
                || qobject_cast<const QComboBox*>(c) || qobject_cast<const QLineEdit*>(c)
                || qobject_cast<const QAbstractItemView*>(c) || qobject_cast<const QAbstractSpinBox*>(c)
                || qobject_cast<const QGroupBox*>(c);
        };
        const auto inAControl = [&](const QWidget* c) {
            for (const QWidget* a = c->parentWidget(); a && a != page; a = a->parentWidget())
                if (isControl(a) && !qobject_cast<const QGroupBox*>(a))
                    return true;
            return false;
        };
        QList<QWidget*> controls;
        for (QWidget* c : page->findChildren<QWidget*>()) {
            if (!c->isVisible() || !isControl(c) || inAControl(c))
                continue;
            const QRect at(c->mapTo(&w, QPoint(0, 0)), c->size());
            const QString name = c->objectName() + QLatin1Char(' ') + c->property("text").toString();
            EXPECT_GE(at.left(), shownPage.left()) << name.toStdString();
            EXPECT_LE(at.right(), shownPage.right()) << name.toStdString() << " at " << at.left() << "+"
                                                     << at.width() << " in " << shownPage.right();
            auto* label = qobject_cast<QLabel*>(c);
            if (label && label->wordWrap()) { // a wrapping text is whole in its lines
                EXPECT_GE(c->height(), c->heightForWidth(c->width())) << name.toStdString();
            } else if (qobject_cast<QAbstractButton*>(c) || label) {
                EXPECT_GE(c->width(), c->sizeHint().width())
                    << name.toStdString() << " " << c->width() << " < " << c->sizeHint().width();
            }
            if (!qobject_cast<QGroupBox*>(c))
                controls << c;
        }
        for (int i = 0; i + 1 < controls.size(); ++i)
            for (int j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(
                    QRect(controls[i]->mapTo(&w, QPoint(0, 0)), controls[i]->size())
                        .intersects(QRect(controls[j]->mapTo(&w, QPoint(0, 0)), controls[j]->size())))
                    << controls[i]->objectName().toStdString() << " on "
                    << controls[j]->objectName().toStdString();
    }
    // Chooses one entry of a list by its text's start, the "全部" box cleared.
    static void chooseOnly(QCheckBox* all, QListWidget* list, const QString& start)
    {
        if (all->isChecked())
            all->click();
        list->clearSelection();
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().startsWith(start))
                list->item(i)->setSelected(true);
        QCoreApplication::processEvents();
    }
    // Prints with the toolbar into a PDF; the number of pages (-1 when nothing was printed), the printed
    // characters' places in `printed`. A printed PDF is kept beside the test program as well, for a look by
    // eye.
    int printTo(FrmDykb& w, const QString& pdf)
    {
        int pages = -1;
        windows::printerHooks().onPrinterChosen = [pdf, this](platform::Printer& p) {
            p.setPdfFile(pdf);
            p.setKeepLayout(true);
            if (!printPaper.isEmpty())
                p.setPaperSize(printPaper);
        };
        windows::printerHooks().onPrinted = [&pages, this](const platform::Printer& p) {
            pages = p.pageCount();
            printed = p.layout();
        };
        w.toolbarButton(2)->trigger();
        QCoreApplication::processEvents();
        if (pages > 0) {
            const QString kept
                = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QFileInfo(pdf).fileName();
            QFile::remove(kept);
            QFile::copy(pdf, kept);
        }
        return pages;
    }
    static int count(const QString& text, const QString& what) { return static_cast<int>(text.count(what)); }

    schedule::SchedulingSession session;
    schedule::NullTimetableView nullView;
    schedule::TimetableStore store { session, nullView };
    SchoolUseDialogs* files = nullptr;
    QStringList opened;
    std::vector<platform::Printer::Placed> printed;
    QSizeF printPaper; // the paper the printer is given (millimetres), when set
};

// A line of text that shows something: its top (pixels in the preview, points on the page) and its
// characters without blanks.
struct ShownLine {
    double top = 0;
    QString text;
};

QString withoutBlanks(QString text)
{
    return text.remove(QChar(0x3000)).remove(QLatin1Char(' '));
}

std::vector<ShownLine> previewLines(platform::PreviewBox& box)
{
    std::vector<ShownLine> lines;
    QTextDocument* doc = box.document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        if (const QString text = withoutBlanks(b.text()); !text.isEmpty())
            lines.push_back({ doc->documentLayout()->blockBoundingRect(b).top(), text });
    return lines;
}

// The printed lines of the first page, up to the next row of timetables (which repeats the first line).
std::vector<ShownLine> firstPrintedLines(const std::vector<platform::Printer::Placed>& placed)
{
    std::vector<ShownLine> lines;
    for (const platform::Printer::Placed& g : placed) {
        if (g.page > 0)
            break;
        if (lines.empty() || g.pos.y() != lines.back().top)
            lines.push_back({ g.pos.y(), QString() });
        lines.back().text += g.text;
    }
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i].text == lines.front().text) {
            lines.resize(i);
            break;
        }
    return lines;
}

// Every printed line is found in the preview in the same order, and stands as far below the first one
// as on the page, in the preview's scale.
void expectPreviewLinesAsPrinted(const std::vector<ShownLine>& preview, const std::vector<ShownLine>& page)
{
    ASSERT_GE(page.size(), 3u);
    std::vector<double> tops;
    std::size_t at = 0;
    for (const ShownLine& line : page) {
        while (at < preview.size() && preview[at].text != line.text)
            ++at;
        ASSERT_LT(at, preview.size()) << "printed, not in the preview: " << line.text.toStdString();
        tops.push_back(preview[at++].top);
    }
    const double scale = (tops.back() - tops.front()) / (page.back().top - page.front().top);
    ASSERT_GT(scale, 0);
    for (std::size_t i = 1; i < page.size(); ++i)
        EXPECT_NEAR((tops[i] - tops.front()) / scale, page[i].top - page.front().top, 0.5)
            << page[i].text.toStdString();
}

// A teacher code by name.
int teacherNamed(const QString& name)
{
    for (int t = 1; t <= gTeacherCount; ++t)
        if (gTeacherNames(0, t) == name)
            return t;
    return 0;
}

TEST_F(FrmDykbSchoolUseTest, TeacherAndRoomTimetablesNameTheClassInEveryLessonCell)
{
    FrmDykb& w = openForTimetables();
    kind(w, 1);
    // One table a page: a cell of course and class is two lines high.
    w.paper().cmbMpzs()->setCurrentIndex(0);
    w.paper().cmbMyps()->setCurrentIndex(0);
    DykbAttachmentsPage& a = w.attachments();
    // Every teacher with lessons is chosen at the start.
    int withLessons = 0;
    for (int t = 1; t <= gTeacherCount; ++t)
        withLessons += gTeacherLessonCount[t] >= 1 ? 1 : 0;
    EXPECT_TRUE(w.objectSelection().chkQbjs()->isChecked());
    EXPECT_EQ(output::HBxkbzs(w.options(), w.view()), withLessons);
    // "课表内附班级" is offered, ticked and answers.
    showPage(w, 1);
    EXPECT_FALSE(a.chkBnfbj()->isHidden());
    EXPECT_TRUE(a.chkBnfbj()->isEnabled());
    EXPECT_TRUE(a.chkBnfbj()->isChecked());

    const int teacher = teacherNamed(QStringLiteral("廖凯洁"));
    ASSERT_GT(teacher, 0);
    showPage(w, 0);
    chooseOnly(w.objectSelection().chkQbjs(), w.objectSelection().lstJs(), NumberZeroPadded(3, teacher));
    const QString sheet = view(w);
    ASSERT_FALSE(sheet.isEmpty()) << dialogs->texts().join(u'\n').toStdString();
    // Each lesson cell names its class: the class texts of her lessons appear as often as she teaches there.
    std::map<QString, int> lessons;
    int total = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            if (gTeacherTimetable(1, d, p, teacher).size() >= 7) {
                ++lessons[output::HRkbjm(output::programTableSource(), w.options(), w.view(), d, p, teacher)
                              .trimmed()];
                ++total;
            }
    ASSERT_GE(total, 10);
    ASSERT_GE(lessons.size(), 2u);
    for (const auto& [cls, n] : lessons)
        EXPECT_EQ(count(sheet, cls), n) << cls.toStdString();
    w.paper().txtDyfs()->setText(QStringLiteral("1"));
    dialogs->answerYes(); // the printing hint of timetables
    EXPECT_EQ(printTo(w, path(QStringLiteral("teacher_timetable.pdf"))), 1);

    // After the view page ② still answers: the class box can be cleared and the cells lose the class.
    showPage(w, 1);
    ASSERT_TRUE(a.chkBnfbj()->isEnabled());
    ASSERT_TRUE(a.chkBnfjshi()->isEnabled() || a.chkBnfjshi()->isHidden());
    a.chkBnfbj()->click();
    EXPECT_EQ(w.Bnfbj, 0);
    const QString without = view(w);
    for (const auto& [cls, n] : lessons)
        EXPECT_EQ(count(without, cls), 0) << cls.toStdString();
    EXPECT_TRUE(w.tabDykb()->isEnabled());
    saveScreenshot(w, QStringLiteral("FrmDykb_teacher_class.png"));

    // A room timetable likewise: every lesson of the room names its class.
    ASSERT_GT(gRoomCount, 0);
    kind(w, 2);
    w.paper().cmbMpzs()->setCurrentIndex(0);
    w.paper().cmbMyps()->setCurrentIndex(0);
    showPage(w, 1);
    EXPECT_TRUE(a.chkBnfbj()->isChecked());
    showPage(w, 0);
    const int room = 1;
    chooseOnly(w.objectSelection().chkQbjshi(), w.objectSelection().lstJshi(), NumberZeroPadded(3, room));
    const QString rooms = view(w);
    ASSERT_FALSE(rooms.isEmpty()) << dialogs->texts().join(u'\n').toStdString();
    std::map<QString, int> roomLessons;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            if (gRoomTimetable(1, d, p, room).size() >= 7)
                ++roomLessons[output::HRkbjm(output::programTableSource(), w.options(), w.view(), d, p, room)
                                  .trimmed()];
    ASSERT_FALSE(roomLessons.empty());
    for (const auto& [cls, n] : roomLessons)
        EXPECT_EQ(count(rooms, cls), n) << cls.toStdString();
}

TEST_F(FrmDykbSchoolUseTest, SubjectOverviewHoldsItsEntries)
{
    FrmDykb& w = openForTimetables();
    kind(w, 3);
    showPage(w, 1);
    EXPECT_TRUE(w.attachments().chkBnfbj()->isEnabled());
    EXPECT_TRUE(w.attachments().chkBnfbj()->isChecked());
    showPage(w, 0);
    // The course the kind preselects: its lessons in every class.
    QListWidget* courses = w.objectSelection().lstKc();
    int course = 0;
    for (int i = 0; i < courses->count(); ++i)
        if (courses->item(i)->isSelected())
            course = courses->item(i)->text().left(3).toInt();
    ASSERT_GT(course, 0);
    const QString table = view(w);
    ASSERT_FALSE(table.isEmpty()) << dialogs->texts().join(u'\n').toStdString();
    int entries = 0;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c) {
            int here = 0;
            for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                for (int p = 1; p <= gPeriodsPerDay; ++p)
                    here += gClassTimetable(1, d, p, g, c).left(3).toInt() == course ? 1 : 0;
            entries += here;
            const QString name = output::HBjm(w.view(), g, c).remove(QStringLiteral("　")).trimmed();
            EXPECT_EQ(count(table, name), here) << name.toStdString();
        }
    EXPECT_GT(entries, 20);
    w.paper().txtDyfs()->setText(QStringLiteral("1"));
    EXPECT_GE(printTo(w, path(QStringLiteral("subject_overview.pdf"))), 1);
}

// 教师及其简称表 lists every teacher whatever kind of timetable was chosen before it: a kind that chose
// some courses or teachers of its own (学科总表 picks a course) leaves the teachers' list as it found it.
TEST_F(FrmDykbSchoolUseTest, TeacherNamesListEveryTeacherAfterAnyKind)
{
    for (int before = 0; before <= 7; ++before) {
        SCOPED_TRACE(before);
        FrmDykb& w = openForTimetables();
        kind(w, before);
        item(w, static_cast<int>(output::PrintItem::TeacherNames));
        ASSERT_EQ(w.Xiangmu, static_cast<int>(output::PrintItem::TeacherNames));
        dialogs->prompts.clear();
        const QString table = view(w);
        ASSERT_FALSE(table.isEmpty()) << dialogs->texts().join(u'\n').toStdString();
        for (int t = 1; t <= gTeacherCount; ++t) {
            const QString name = gTeacherNames(0, t).trimmed();
            if (!name.isEmpty() && (gTeacherLessonCount[t] >= 1 || w.itemLists().chkHwkkb()->isChecked())) {
                EXPECT_TRUE(table.contains(name)) << name.toStdString();
            }
        }
        platform::Forms::unload<FrmDykb>();
        finishDeletions();
    }
}

TEST_F(FrmDykbSchoolUseTest, TeacherStatisticsCanBeChosenAndBuilt)
{
    FrmDykb& w = openForTimetables();
    kind(w, 4);
    ASSERT_FALSE(w.itemLists().fraYktj()->isHidden());
    ASSERT_TRUE(w.itemLists().fraYktj()->isEnabled());
    ASSERT_TRUE(w.itemLists().chkGtykjstj()->isEnabled());
    w.itemLists().chkGtykjstj()->click();
    EXPECT_TRUE(w.itemLists().chkGtykjstj()->isChecked());
    const QString perDay = view(w);
    ASSERT_FALSE(perDay.isEmpty()) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_TRUE(perDay.contains(QStringLiteral("各天有课节数统计"))) << perDay.left(400).toStdString();
    // Still choosable after the view: the other statistics replaces it.
    ASSERT_TRUE(w.itemLists().chkGjyktstj()->isEnabled());
    w.itemLists().chkGjyktstj()->click();
    EXPECT_FALSE(w.itemLists().chkGtykjstj()->isChecked());
    const QString perPeriod = view(w);
    EXPECT_TRUE(perPeriod.contains(QStringLiteral("各节有课天数统计")));
}

TEST_F(FrmDykbSchoolUseTest, TeachersBySubjectShowOnA4OneGroupPerSubject)
{
    FrmDykb& w = openForTimetables();
    item(w, 8);
    ASSERT_EQ(w.Xiangmu, 8);
    EXPECT_TRUE(w.format().optPl()[0]->isChecked());
    w.paper().cmbZx()->setCurrentIndex(0);
    ASSERT_EQ(w.paper().txtZk()->text(), QStringLiteral("21"));
    dialogs->prompts.clear();
    const QString table = view(w);
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join(u'\n').toStdString();
    ASSERT_FALSE(table.isEmpty());
    const int paper = w.view().mPaperWidthChars;
    int groups = 0;
    for (const QString& line : table.split(QStringLiteral("\r\n"))) {
        const QString body = line.trimmed();
        if (!body.isEmpty() && QStringLiteral("┏┃┣┠┗").contains(body.front())) {
            EXPECT_LE(line.size(), paper) << line.toStdString();
        }
    }
    // Every subject with teachers heads one column of its own.
    for (int k = 1; k <= gCourseCount; ++k) {
        bool taught = false;
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            taught = taught
                || (gGradeCourseTeachers.inBounds({ g, k }) && !gGradeCourseTeachers(g, k).isEmpty());
        if (!taught)
            continue;
        ++groups;
        const QString name = output::HKcm(w.view(), k).trimmed();
        EXPECT_TRUE(table.contains(QStringLiteral("┃") + name) || table.contains(QStringLiteral("　") + name))
            << name.toStdString();
    }
    EXPECT_GE(groups, 10);
    w.paper().txtDyfs()->setText(QStringLiteral("1"));
    EXPECT_GE(printTo(w, path(QStringLiteral("teachers_by_subject.pdf"))), 1);
}

TEST_F(FrmDykbSchoolUseTest, ItemListFreeAfterExportingTheClassCourseTable)
{
    FrmDykb& w = openForTimetables();
    w.optDyfs()[1]->click();
    item(w, 5);
    ASSERT_EQ(w.Xiangmu, 5);
    dialogs->answerNo(); // not for the import
    if (gUnifiedLessonCount > 0)
        dialogs->answerNo();
    w.toolbarButton(3)->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(opened.size(), 1) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_TRUE(w.itemLists().cmbXiangmu()->isEnabled());
    item(w, 6);
    ASSERT_EQ(w.Xiangmu, 6);
    w.toolbarButton(3)->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(opened.size(), 2) << dialogs->texts().join(u'\n').toStdString();
    QString error;
    const std::shared_ptr<platform::Workbook> book = platform::readXlsx(opened[1], &error);
    ASSERT_TRUE(book) << error.toStdString();
    EXPECT_TRUE(book->sheetRef(1)->text(1, 1).contains(QStringLiteral("教师任课情况表")))
        << book->sheetRef(1)->text(1, 1).toStdString();
}

TEST_F(FrmDykbSchoolUseTest, APaperWithoutWidthIsRefused)
{
    FrmDykb& w = openForTimetables();
    ASSERT_FALSE(view(w).isEmpty());
    for (const char* typed : { "-10", "0", "abc" }) {
        SCOPED_TRACE(typed);
        w.paper().txtZk()->setText(QString::fromUtf8(typed));
        dialogs->prompts.clear();
        view(w);
        ASSERT_EQ(dialogs->prompts.size(), 1u);
        EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("纸张的宽度")))
            << dialogs->prompts[0].text.toStdString();
        // The print button waits for a view; pressed anyway (the table viewed before), it refuses too.
        EXPECT_FALSE(w.toolbarButton(2)->isEnabled());
        w.toolbarButton(2)->setEnabled(true);
        dialogs->prompts.clear();
        EXPECT_EQ(printTo(w, path(QStringLiteral("refused.pdf"))), -1);
        ASSERT_EQ(dialogs->prompts.size(), 1u);
        EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("纸张的宽度")));
    }
    w.paper().txtZk()->setText(QStringLiteral("21"));
    w.paper().txtZg()->setText(QStringLiteral("-29.7"));
    dialogs->prompts.clear();
    view(w);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("纸张的高度")));
}

// A box typed into after a view makes the table shown outdated: "打印" waits for the next view. The copies to
// print do not touch the table, so the table stays printable.
TEST_F(FrmDykbSchoolUseTest, OnlyTheCopiesLeaveTheViewedTablePrintable)
{
    FrmDykb& w = openForTimetables();
    struct Case {
        const char* box;
        QLineEdit* (*of)(const FrmDykb&);
        const char16_t* typed;
        bool printable;
    };
    const Case cases[] = {
        { "打印份数", [](const FrmDykb& f) { return f.paper().txtDyfs(); }, u"2", true },
        { "宽度", [](const FrmDykb& f) { return f.paper().txtZk(); }, u"20", false },
        { "附注", [](const FrmDykb& f) { return f.txtFz(); }, u"附注", false },
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(view(w).isEmpty()) << c.box;
        ASSERT_TRUE(w.toolbarButton(2)->isEnabled()) << c.box;
        c.of(w)->setText(QString::fromUtf16(c.typed));
        EXPECT_EQ(w.toolbarButton(2)->isEnabled(), c.printable) << c.box;
    }
}

TEST_F(FrmDykbSchoolUseTest, SavedPreviewOpensAgainReadyToPrint)
{
    FrmDykb& w = openForTimetables();
    const QString preview = view(w);
    ASSERT_FALSE(preview.isEmpty());
    dialogs->answerYes(); // the printing hint of timetables
    const int pages = printTo(w, path(QStringLiteral("viewed.pdf")));
    ASSERT_GE(pages, 2);
    // A name typed without an extension is saved as a text file.
    dialogs->answerSave(path(QStringLiteral("课表")));
    w.lstWjzl()->setCurrentRow(0);
    w.toolbarButton(3)->trigger();
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("课表.txt"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("课表"))));

    w.richTextBoxZb()->setText(QString());
    files->openPath = path(QStringLiteral("课表.txt"));
    w.toolbarButton(4)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.richTextBoxZb()->text(), preview);
    for (QLabel* guide : w.lblSm())
        EXPECT_TRUE(guide->isHidden());
    EXPECT_TRUE(w.toolbarButton(2)->isEnabled());
    EXPECT_TRUE(w.toolbarButton(3)->isEnabled());
    // The opened preview prints on the same pages as the view it was saved from.
    EXPECT_EQ(printTo(w, path(QStringLiteral("opened.pdf"))), pages);
}

// The preview's save never writes over the school's own files: the timetable typed without its extension
// is refused by name, and the file stays as it was.
TEST_F(FrmDykbSchoolUseTest, SavingThePreviewNeverReplacesTheSchoolsFiles)
{
    FrmDykb& w = openForTimetables();
    ASSERT_FALSE(view(w).isEmpty());
    // The school's timetable beside the other files of the test.
    ASSERT_TRUE(QFile::copy(gTimetablePath, gFileBasePath + QStringLiteral("_Kb.txt")));
    gTimetablePath = gFileBasePath + QStringLiteral("_Kb.txt");
    QFile kb(gTimetablePath);
    ASSERT_TRUE(kb.open(QIODevice::ReadOnly));
    const QByteArray timetable = kb.readAll();
    kb.close();
    dialogs->prompts.clear();
    dialogs->answerSave(gFileBasePath + QStringLiteral("_Kb"));
    dialogs->cancelSave();
    w.lstWjzl()->setCurrentRow(0);
    w.toolbarButton(3)->trigger();
    ASSERT_EQ(dialogs->prompts.size(), 1u) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_TRUE(dialogs->prompts[0].text.contains(QStringLiteral("“") + QFileInfo(gTimetablePath).fileName()
        + QStringLiteral("”是本排课文件的课表文件")))
        << dialogs->prompts[0].text.toStdString();
    EXPECT_TRUE(dialogs->allAnswersUsed());
    ASSERT_TRUE(kb.open(QIODevice::ReadOnly));
    EXPECT_EQ(kb.readAll(), timetable);
}

TEST_F(FrmDykbSchoolUseTest, APrintFormatSavedByAViewComesBackOnReopening)
{
    FrmDykb& first = openForTimetables();
    first.paper().txtZk()->setText(QStringLiteral("25"));
    ASSERT_FALSE(view(first).isEmpty());
    platform::Forms::unload<FrmDykb>();
    finishDeletions();
    // What the program held is forgotten: only the file can bring the width back.
    output::printSetting(0, 31) = QStringLiteral("21");

    FrmDykb& again = openForTimetables();
    EXPECT_EQ(again.paper().txtZk()->text(), QStringLiteral("25"));
    EXPECT_EQ(output::printSetting(0, 31), QStringLiteral("25"));
}

TEST_F(FrmDykbSchoolUseTest, CalendarsOpenWithoutAnUnaskedNoteAndNameTheirYear)
{
    const auto& show = windows::mainMenuWindows().showCalendarTable;
    ASSERT_TRUE(show);
    // The year calendar shows itself at once; a note on its height waits for the user's own "查看".
    gOperationMode = QStringLiteral("年历");
    dialogs->prompts.clear();
    show(QStringLiteral("年历"), 14);
    QCoreApplication::processEvents();
    FrmDykb* year = platform::Forms::find<FrmDykb>();
    ASSERT_NE(year, nullptr);
    EXPECT_FALSE(year->richTextBoxZb()->text().isEmpty());
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join(u'\n').toStdString();
    platform::Forms::unload<FrmDykb>();
    finishDeletions();

    // The school calendar of one term names it; of a whole school year, the year alone.
    gOperationMode = QStringLiteral("校历");
    show(QStringLiteral("校历"), 11);
    QCoreApplication::processEvents();
    FrmDykb& w = *platform::Forms::find<FrmDykb>();
    const auto range = [&](const QDate& from, const QDate& to) {
        for (auto [picker, date] : { std::pair { w.recordFilters().dtPicker1(), from },
                 std::pair { w.recordFilters().dtPicker2(), to } }) {
            picker->setDate(date);
            emit picker->editingFinished();
        }
        QCoreApplication::processEvents();
        dialogs->prompts.clear();
        return view(w);
    };
    const QString term = range(QDate(2025, 9, 1), QDate(2026, 1, 20));
    EXPECT_TRUE(w.titles().txtBtnr()->text().contains(QStringLiteral("第１学期校历")))
        << w.titles().txtBtnr()->text().toStdString();
    const QString year2 = range(QDate(2025, 9, 1), QDate(2026, 8, 31));
    ASSERT_FALSE(year2.isEmpty()) << dialogs->texts().join(u'\n').toStdString();
    const QString title = w.titles().txtBtnr()->text();
    EXPECT_FALSE(title.contains(QStringLiteral("学期"))) << title.toStdString();
    EXPECT_TRUE(title.contains(QStringLiteral("２５～２６学年度校历"))) << title.toStdString();
    EXPECT_FALSE(year2.contains(QStringLiteral("第１学期")));
}

// One substitution and one temporary swap recorded as the scheduling window records them.
class FrmDykbRecordUseTest : public FrmDykbSchoolUseTest {
protected:
    void SetUp() override
    {
        FrmDykbSchoolUseTest::SetUp();
        // The first two lessons of 初一２班 on Monday: the first one's teacher is absent and the second's
        // teacher gives it; then the same class's Tuesday periods 1 and 2 are swapped for a week.
        grade = gFirstGrade;
        cls = 2;
        const auto lesson = [&](int day, int period) {
            return ParseClassCell(gClassTimetable(1, day, period, grade, cls));
        };
        const ClassCell first = lesson(1, 1), second = lesson(1, 2);
        absent = first.teacher;
        substitute = second.teacher;
        ASSERT_GT(absent, 0);
        ASSERT_GT(substitute, 0);
        ASSERT_NE(absent, substitute);
        gRangeStartDate = QStringLiteral("2026/09/07");
        gRangeEndDate = QStringLiteral("2026/09/07");
        gLeaveReason = QStringLiteral("病");
        changes::CurrentChange sub;
        sub.changeDay1 = sub.changeDay2 = 1;
        sub.changePeriod1 = sub.changePeriod2 = 1;
        sub.changeTeacher1 = absent;
        sub.changeCourse1 = first.course;
        sub.changeRoom1 = first.room;
        sub.changeTeacher2 = substitute;
        sub.changeCourse2 = first.course;
        sub.changeRoom2 = first.room;
        ASSERT_TRUE(changes::AppendSubstitutionRecord(sub, grade, cls).ok());

        const ClassCell a = lesson(2, 1), b = lesson(2, 2);
        gRangeStartDate = QStringLiteral("2026/09/07");
        gRangeEndDate = QStringLiteral("2026/09/13");
        changes::CurrentChange swap;
        swap.changeDay1 = 2;
        swap.changePeriod1 = 1;
        swap.changeDay2 = 2;
        swap.changePeriod2 = 2;
        swap.changeTeacher1 = a.teacher;
        swap.changeCourse1 = a.course;
        swap.changeRoom1 = a.room;
        swap.changeTeacher2 = b.teacher;
        swap.changeCourse2 = b.course;
        swap.changeRoom2 = b.room;
        ASSERT_TRUE(changes::AppendTempChangeRecord(swap, grade, cls, changes::TempChangeKind::Swap).ok());
    }

    FrmDykb& openOnRecords(int which)
    {
        FrmDykb& w = openForTimetables();
        w.optDyfs()[0]->click();
        item(w, which);
        EXPECT_EQ(w.Xiangmu, which);
        // Every record of the file, whatever its dates.
        w.recordFilters().optXzjlfs()[0]->click();
        QCoreApplication::processEvents();
        return w;
    }

    int grade = 0, cls = 0, absent = 0, substitute = 0;
};

TEST_F(FrmDykbRecordUseTest, SubstitutionTableCountsAndNoticesAfterAFirstView)
{
    FrmDykb& w = openOnRecords(2);
    const QString table = view(w);
    ASSERT_FALSE(table.isEmpty()) << dialogs->texts().join(u'\n').toStdString();
    // At the defaults the table fits the paper (in a smaller font when it must).
    EXPECT_FALSE(dialogs->saw(QStringLiteral("表格宽度比纸的宽度多")));
    const QString absentName = gTeacherNames(0, absent).remove(QStringLiteral("　"));
    const QString substituteName = gTeacherNames(0, substitute).remove(QStringLiteral("　"));
    const QString flat = QString(table).remove(QStringLiteral("　"));
    EXPECT_TRUE(flat.contains(absentName)) << table.toStdString();
    EXPECT_TRUE(flat.contains(substituteName));
    // The leave and substitution counts: one period each, under their headings in that order.
    const qsizetype leave = flat.indexOf(QStringLiteral("请假节数"));
    const qsizetype given = flat.indexOf(QStringLiteral("代课节数"));
    ASSERT_GE(leave, 0);
    ASSERT_GT(given, leave);
    const QString absentCount = NumberZeroPadded(3, absent) + absentName + QStringLiteral("老师：1节");
    const QString substituteCount
        = NumberZeroPadded(3, substitute) + substituteName + QStringLiteral("老师：1节");
    EXPECT_EQ(flat.mid(leave, given - leave).count(absentCount), 1) << table.toStdString();
    EXPECT_EQ(flat.mid(given).count(substituteCount), 1);
    EXPECT_FALSE(flat.mid(leave, given - leave).contains(substituteName + QStringLiteral("老师：")));

    // After that first view the notices are reachable on page ②.
    showPage(w, 1);
    DykbAttachmentsPage& a = w.attachments();
    ASSERT_FALSE(a.chkZhlsdktz()->isHidden());
    ASSERT_TRUE(a.chkZhlsdktz()->isEnabled());
    ASSERT_TRUE(a.chkFqyrq()->isEnabled() || a.chkFqyrq()->isHidden());
    a.chkZhlsdktz()->click();
    ASSERT_TRUE(a.chkZhlsdktz()->isChecked());
    const QString notices = view(w);
    ASSERT_FALSE(notices.isEmpty()) << dialogs->texts().join(u'\n').toStdString();
    const QString flatNotices = QString(notices).remove(QStringLiteral("　"));
    EXPECT_TRUE(flatNotices.contains(substituteName + QStringLiteral("老师"))) << notices.toStdString();
    EXPECT_TRUE(notices.contains(QStringLiteral("请您代上")));
    EXPECT_TRUE(notices.contains(gClassNames(grade, cls)));
    EXPECT_FALSE(notices.contains(QStringLiteral("班班")));
}

TEST_F(FrmDykbRecordUseTest, TemporaryChangeTableAndNoticesNameTheClassOnce)
{
    FrmDykb& w = openOnRecords(1);
    const QString table = view(w);
    ASSERT_FALSE(table.isEmpty()) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_FALSE(dialogs->saw(QStringLiteral("表格宽度比纸的宽度多")));
    EXPECT_TRUE(table.contains(gClassNames(grade, cls).left(2))) << table.toStdString();
    showPage(w, 1);
    ASSERT_TRUE(w.attachments().chkZhlsdktz()->isEnabled());
    w.attachments().chkZhlsdktz()->click();
    dialogs->answerInput(QStringLiteral("1")); // the class notice's copies
    const QString notices = view(w);
    ASSERT_FALSE(notices.isEmpty()) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_TRUE(notices.contains(QStringLiteral("临时调到"))) << notices.toStdString();
    EXPECT_FALSE(notices.contains(QStringLiteral("班班")));
}

TEST(ChangeNoticeWordsTest, AClassNameEndingInBanKeepsOneBan)
{
    EXPECT_EQ(changes::ClassNameWithBan(QStringLiteral("初一２班")), QStringLiteral("初一２班"));
    EXPECT_EQ(changes::ClassNameWithBan(QStringLiteral("初一２班　")), QStringLiteral("初一２班"));
    EXPECT_EQ(changes::ClassNameWithBan(QStringLiteral("初一２")), QStringLiteral("初一２班"));
    EXPECT_EQ(changes::ClassNameWithBan(QStringLiteral("初一２"), QStringLiteral(" ")),
        QStringLiteral("初一２ 班"));
    EXPECT_EQ(changes::ClassNameWithBan(QStringLiteral("高一２班"), QStringLiteral(" ")),
        QStringLiteral("高一２班"));
}

} // namespace

namespace {

TEST_F(FrmDykbSchoolUseTest, EveryClassWorkbookHasItsTimeHeading)
{
    ASSERT_EQ(gHasBellSchedule, 1);
    FrmDykb& w = openForTimetables();
    w.optDyfs()[1]->click();
    w.attachments().chkFzxsj()->setChecked(true);
    gAppendBellSchedule = 1;
    w.format().cmbKbfbfs()->setCurrentIndex(2);
    dialogs->answerYes(); // the folder is made
    w.toolbarButton(3)->trigger();
    QCoreApplication::processEvents();
    const QDir folder(QFileInfo(gFileBasePath).absolutePath());
    QStringList books;
    for (const QFileInfo& d : folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QFileInfo& f : QDir(d.absoluteFilePath()).entryInfoList({ QStringLiteral("*.xlsx") }))
            books << f.absoluteFilePath();
    ASSERT_EQ(books.size(), gTotalClassCount + 1) << dialogs->texts().join(u'\n').toStdString();
    for (const QString& book : books) {
        QString error;
        const std::shared_ptr<platform::Workbook> wb = platform::readXlsx(book, &error);
        ASSERT_TRUE(wb) << error.toStdString();
        int headings = 0;
        const platform::Worksheet& sheet = *wb->sheetRef(1);
        sheet.forEachCell([&](int r, int col, const platform::Cell& c) {
            // A heading in a cell of its own, not hidden under the merged corner.
            if (c.value.text == QStringLiteral("时间") && !sheet.isMerged(r, col))
                ++headings;
        });
        EXPECT_GE(headings, 1) << book.toStdString();
    }
}

} // namespace

namespace {

TEST_F(FrmDykbSchoolUseTest, ReplacingKeepsTheTitleInItsFont)
{
    FrmDykb& w = openForTimetables();
    item(w, 4);
    const QString before = view(w);
    ASSERT_FALSE(before.isEmpty()) << dialogs->texts().join(u'\n').toStdString();
    const QString title = w.titles().txtBtnr()->text();
    const int at = static_cast<int>(before.indexOf(title));
    ASSERT_GE(at, 0);
    const double titleSize = w.richTextBoxZb()->fontSizeAt(at + 1);
    const QString body = QStringLiteral("初一");
    const int bodyAt = static_cast<int>(before.indexOf(body, at + title.size()));
    ASSERT_GT(bodyAt, 0);
    ASSERT_NE(titleSize, w.richTextBoxZb()->fontSizeAt(bodyAt));

    showPage(w, 2);
    DykbReplacePart& f = w.findReplace();
    ASSERT_TRUE(w.toolbarButton(2)->isEnabled());
    // Typed as a user types it: committed input, so that the box reports an edit.
    QInputMethodEvent typed;
    typed.setCommitString(body);
    QCoreApplication::sendEvent(f.txtCz()[0], &typed);
    QCoreApplication::processEvents();
    ASSERT_EQ(f.txtCz()[0]->text(), body);
    // Typing what to find leaves the shown table printable.
    EXPECT_TRUE(w.toolbarButton(2)->isEnabled());
    f.chkTsth()->setChecked(true);
    f.ChkTsth_Click();
    f.txtCz()[1]->setText(QStringLiteral("七年"));
    dialogs->prompts.clear();
    f.cmdCz()->click();
    const QString after = w.richTextBoxZb()->text();
    ASSERT_FALSE(after.contains(body));
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(after.indexOf(title), at);
    EXPECT_EQ(w.richTextBoxZb()->fontSizeAt(at + 1), titleSize);
    EXPECT_TRUE(w.toolbarButton(2)->isEnabled());

    // The replacement served that preview only: the next view, of another table, is not replaced.
    item(w, 0);
    EXPECT_FALSE(f.chkTsth()->isChecked());
    const QString next = view(w);
    ASSERT_FALSE(next.isEmpty());
    EXPECT_FALSE(next.contains(QStringLiteral("七年")));
}

} // namespace

namespace {

// The preview stands its lines as the printed page does: the class timetable with its legend under the
// table, the unified lessons' headings, the whole-school conditions, each line as far from the title and
// from the line before as on paper, in whatever sizes the title and body fonts have.
TEST_F(FrmDykbSchoolUseTest, PreviewLinesStandAsPrinted)
{
    FrmDykb& w = openForTimetables();
    struct Case {
        int item;
        const char16_t* shown;
    };
    for (const Case c :
        { Case { 0, u"语文—" }, Case { 10, u"（一）全校统一课：" }, Case { 3, u"学校类型：" } }) {
        SCOPED_TRACE(c.item);
        item(w, c.item);
        const QString text = view(w);
        ASSERT_TRUE(text.contains(QString::fromUtf16(c.shown))) << dialogs->texts().join(u'\n').toStdString();
        if (c.item == 0)
            dialogs->answerYes(); // timetables ask before printing
        ASSERT_GE(printTo(w, path(QStringLiteral("lines%1.pdf").arg(c.item))), 1);
        const std::vector<ShownLine> page = firstPrintedLines(printed);
        EXPECT_TRUE(std::any_of(page.begin(), page.end(),
            [&](const ShownLine& l) { return l.text.contains(withoutBlanks(QString::fromUtf16(c.shown))); }));
        expectPreviewLinesAsPrinted(previewLines(*w.richTextBoxZb()), page);
    }
}

// The preview draws each character in the face the printed page prints it in: a timetable's title in the
// title font (黑体), its cells in the body font (宋体), its lines in the table font; a report's title and
// body likewise.
TEST_F(FrmDykbSchoolUseTest, ThePreviewDrawsEachCharacterInItsPrintedFace)
{
    FrmDykb& w = openForTimetables();
    // The faces printed are copies of the installed ones under another first word.
    const auto installed
        = [](QString family) { return family.replace(QStringLiteral("KvPr"), QStringLiteral("Noto")); };
    for (const int shown : { 0, 3 }) {
        SCOPED_TRACE(shown);
        item(w, shown);
        ASSERT_FALSE(view(w).isEmpty()) << dialogs->texts().join(u'\n').toStdString();
        if (shown == 0)
            dialogs->answerYes(); // timetables ask before printing
        ASSERT_GE(printTo(w, path(QStringLiteral("faces%1.pdf").arg(shown))), 1);
        // Each previewed character's face, line by line (blanks left out).
        std::vector<std::pair<QString, QStringList>> preview;
        QTextDocument* doc = w.richTextBoxZb()->document();
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            std::pair<QString, QStringList> line;
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QString face = QFontInfo(it.fragment().charFormat().font()).family();
                for (const QChar ch : it.fragment().text())
                    if (ch != QChar(0x3000) && ch != QLatin1Char(' ')) {
                        line.first += ch;
                        line.second << face;
                    }
            }
            if (!line.first.isEmpty())
                preview.push_back(line);
        }
        std::set<QString> faces;
        std::size_t at = 0;
        for (const ShownLine& printedLine : firstPrintedLines(printed)) {
            while (at < preview.size() && preview[at].first != printedLine.text)
                ++at;
            ASSERT_LT(at, preview.size()) << printedLine.text.toStdString();
            int i = 0;
            for (const platform::Printer::Placed& g : printed) {
                if (g.page != 0 || g.pos.y() != printedLine.top)
                    continue;
                EXPECT_EQ(preview[at].second.value(i), installed(g.family)) << g.text.toStdString();
                faces.insert(installed(g.family));
                ++i;
            }
            ++at;
        }
        EXPECT_GE(faces.size(), 2u) << "a title face and a body face";
    }
}

// Two rows of timetables on a page with a gap between them: the preview shows the gap the printed page
// puts there (and the top margin before a later page's first row), so that every line of the first page
// stands as far below the first as on paper.
TEST_F(FrmDykbSchoolUseTest, ThePreviewShowsTheGapsBetweenRowsOfTimetables)
{
    FrmDykb& w = openForTimetables();
    showPage(w, 3);
    w.paper().chkZdjz()[1]->setChecked(false);
    w.paper().cmbMyps()->setCurrentIndex(w.paper().cmbMyps()->findText(QStringLiteral("2")));
    w.paper().txtSzjj()->setText(QStringLiteral("3"));
    QCoreApplication::processEvents();
    ASSERT_FALSE(view(w).isEmpty()) << dialogs->texts().join(u'\n').toStdString();
    ASSERT_EQ(w.view().mRowsPerPage, 2);
    ASSERT_EQ(w.view().mTableGapLines, 3);
    dialogs->answerYes(); // timetables ask before printing
    ASSERT_GE(printTo(w, path(QStringLiteral("gaps.pdf"))), 2);
    std::vector<ShownLine> page;
    for (const platform::Printer::Placed& g : printed) {
        if (g.page > 0)
            break;
        if (page.empty() || g.pos.y() != page.back().top)
            page.push_back({ g.pos.y(), QString() });
        page.back().text += g.text;
    }
    expectPreviewLinesAsPrinted(previewLines(*w.richTextBoxZb()), page);
}

TEST_F(FrmDykbRecordUseTest, NoticeLinesStandAsPrinted)
{
    FrmDykb& w = openOnRecords(2);
    ASSERT_FALSE(view(w).isEmpty());
    showPage(w, 1);
    w.attachments().chkZhlsdktz()->click();
    const QString notices = view(w);
    ASSERT_TRUE(notices.contains(QStringLiteral("老师"))) << dialogs->texts().join(u'\n').toStdString();
    ASSERT_GE(printTo(w, path(QStringLiteral("notices.pdf"))), 1);
    expectPreviewLinesAsPrinted(previewLines(*w.richTextBoxZb()), firstPrintedLines(printed));
}

} // namespace

namespace {

// The room usage table keeps every line inside its frame: each table line as wide as its top rule, on
// the demonstration school and on a generated school of 60 classes whose rooms serve many classes.
TEST_F(FrmDykbSchoolUseTest, RoomUsageClassListsStayInsideTheTable)
{
    for (const int classes : { 0, 60 }) {
        SCOPED_TRACE(classes);
        if (classes > 0) {
            platform::Forms::unload<FrmDykb>();
            finishDeletions();
            const QString base = path(QStringLiteral("school60"));
            ASSERT_TRUE(schoolgen::GenerateSchool(schoolgen::BenchmarkSchool(classes), base));
            const schoolgen::LoadOutcome loaded = schoolgen::LoadSchoolFiles(base);
            ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
            adjust::LoadWithoutWindow(store);
        }
        FrmDykb& w = openForTimetables();
        item(w, 7);
        for (const int shortNames : { 0, 1 }) {
            SCOPED_TRACE(shortNames);
            w.format().optBjm()[shortNames == 1 ? 0 : 1]->click();
            const QString table = view(w);
            ASSERT_FALSE(table.isEmpty()) << dialogs->texts().join(u'\n').toStdString();
            int width = -1, rows = 0;
            for (const QString& line : table.split(platform::kCrLf)) {
                const QString body = line.trimmed();
                if (body.isEmpty() || !QStringLiteral("┏┃┣┠┗").contains(body.front()))
                    continue;
                const int columns = platform::textgrid::columns(
                    QString(line).remove(QRegularExpression(QStringLiteral("^[　 ]+"))));
                if (width < 0)
                    width = columns;
                EXPECT_EQ(columns, width) << line.toStdString();
                ++rows;
            }
            EXPECT_GT(rows, 5);
        }
    }
}

} // namespace

namespace {

// ---- Every chosen table on the paper -------------------------------------------------------------------

// The printed lines, each as its characters without blanks, page by page.
std::vector<std::vector<QString>> printedPages(const std::vector<platform::Printer::Placed>& placed)
{
    std::vector<std::vector<QString>> pages;
    double top = -1;
    for (const platform::Printer::Placed& g : placed) {
        if (g.page >= static_cast<int>(pages.size())) {
            pages.resize(static_cast<std::size_t>(g.page) + 1);
            top = -1;
        }
        std::vector<QString>& lines = pages[static_cast<std::size_t>(g.page)];
        if (lines.empty() || g.pos.y() != top)
            lines.emplace_back();
        top = g.pos.y();
        lines.back() += g.text;
    }
    return pages;
}

struct KindPrint {
    int pages = -1;
    int objects = 0;
    QString printed; // every printed character, in order
    double bodySize = 0;
};

class FrmDykbPrintFitTest : public FrmDykbSchoolUseTest {
protected:
    // A timetable kind printed at first use with the body font 宋体14 on A4, every object chosen: the
    // questions that offer fewer tables per row or rows per page answered yes.
    KindPrint printKind(output::TimetableKind k, const QString& file)
    {
        FrmDykb& w = openForTimetables();
        for (int i = 0; i < 8; ++i)
            dialogs->answerYes();
        w.itemLists().cmbKbzl()->setCurrentIndex(w.itemLists().kindRow(k));
        QCoreApplication::processEvents();
        platform::FontChoice body = w.options().CMDialog1[1];
        body.pointSize = 14;
        w.paper().applyFont(1, body);
        KindPrint r;
        r.objects = output::HBxkbzs(w.options(), w.view());
        w.toolbarButton(1)->trigger();
        QCoreApplication::processEvents();
        r.bodySize = w.options().CMDialog1[1].pointSize;
        r.pages = printTo(w, path(file));
        for (const platform::Printer::Placed& g : printed)
            r.printed += g.text;
        shownTitle = topLine(w)->text();
        return r;
    }
    static QString bare(QString name) { return name.remove(QChar(0x3000)).remove(QLatin1Char(' ')); }
    QString shownTitle;
};

// Teacher timetables at 宋体14 on A4 with the class in the cells are wider than the paper: the body font is
// made smaller for the user, said beside the preview or in a message, and every chosen teacher prints whole,
// named in the PDF's text by the characters as typed.
TEST_F(FrmDykbPrintFitTest, TeacherTimetablesPrintEveryChosenTeacher)
{
    const KindPrint r = printKind(output::TimetableKind::Teacher, QStringLiteral("teachers14.pdf"));
    ASSERT_GT(r.objects, 10);
    ASSERT_GE(r.pages, 1) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_LT(r.bodySize, 14);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("正文字号已由14号自动改为")) || platform::Forms::find<FrmXd>());
    EXPECT_FALSE(dialogs->saw(QStringLiteral("表格宽度比纸的宽度多")));
    for (int t = 1; t <= gTeacherCount; ++t) {
        if (gTeacherLessonCount[t] >= 1) {
            EXPECT_TRUE(r.printed.contains(bare(gTeacherNames(0, t)))) << gTeacherNames(0, t).toStdString();
        }
    }
    // The title line counts the pages the preview prints on.
    EXPECT_TRUE(shownTitle.endsWith(QStringLiteral("共%1页").arg(r.pages))) << shownTitle.toStdString();
    // The PDF's text holds the names as typed: no radical stands for an ideograph.
    const std::set<char32_t> characters = testkit::pdfTextCharacters(path(QStringLiteral("teachers14.pdf")));
    ASSERT_FALSE(characters.empty());
    for (const char32_t c : characters)
        EXPECT_FALSE(c >= 0x2E80 && c <= 0x2FDF) << "radical U+" << std::hex << static_cast<unsigned>(c);
}

TEST_F(FrmDykbPrintFitTest, RoomTimetablesPrintEveryChosenRoom)
{
    const KindPrint r = printKind(output::TimetableKind::Room, QStringLiteral("rooms14.pdf"));
    ASSERT_GE(r.pages, 1) << dialogs->texts().join(u'\n').toStdString();
    int rooms = 0;
    for (int room = 1; room <= gRoomCount; ++room)
        if (gRoomLessonCount[room] >= 1) {
            ++rooms;
            EXPECT_TRUE(r.printed.contains(bare(gRoomNames[room]))) << gRoomNames[room].toStdString();
        }
    EXPECT_EQ(r.objects, rooms);
}

TEST_F(FrmDykbPrintFitTest, ClassTimetablesPrintEveryClass)
{
    const KindPrint r = printKind(output::TimetableKind::Class, QStringLiteral("classes14.pdf"));
    ASSERT_GE(r.pages, 1) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_EQ(r.objects, gTotalClassCount);
    FrmDykb& w = *platform::Forms::find<FrmDykb>();
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            EXPECT_TRUE(r.printed.contains(bare(output::HBjm(w.view(), g, c))))
                << output::HBjm(w.view(), g, c).toStdString();
}

// Every overview prints its day, period and time heading (or its heading of names) on every page: on a
// paper low enough for several pages, each page holds the heading's line of labels.
TEST_F(FrmDykbPrintFitTest, OverviewsPrintTheirHeadingOnEveryPage)
{
    for (const output::TimetableKind k :
        { output::TimetableKind::SchoolOverview, output::TimetableKind::TeacherOverview,
            output::TimetableKind::RoomOverview, output::TimetableKind::SubjectOverview }) {
        FrmDykb& w = openForTimetables();
        for (int i = 0; i < 6; ++i)
            dialogs->answerYes();
        w.itemLists().cmbKbzl()->setCurrentIndex(w.itemLists().kindRow(k));
        QCoreApplication::processEvents();
        w.paper().txtZg()->setText(QStringLiteral("14"));
        printPaper = QSizeF(210, 140);
        w.toolbarButton(1)->trigger();
        QCoreApplication::processEvents();
        const output::PrintViewState& v = w.view();
        ASSERT_FALSE(v.mPagedSections.empty()) << static_cast<int>(k);
        // Each part's heading: its first line that is not only a rule (a strip of days has its own).
        std::set<QString> labels;
        for (const output::PagedSection& sec : v.mPagedSections) {
            for (const QString& line :
                v.mOutputText.mid(sec.headStart, sec.headEnd - sec.headStart).split(platform::kCrLf)) {
                QString text = bare(line);
                text.remove(QRegularExpression(QStringLiteral("[\\x{2500}-\\x{257F}]")));
                if (!text.isEmpty()) {
                    labels.insert(bare(line));
                    break;
                }
            }
        }
        ASSERT_FALSE(labels.empty());
        const int pages = printTo(w, path(QStringLiteral("overview%1.pdf").arg(static_cast<int>(k))));
        ASSERT_GE(pages, 2) << static_cast<int>(k) << dialogs->texts().join(u'\n').toStdString();
        // The title line counts the pages the paged table prints on.
        EXPECT_TRUE(topLine(w)->text().endsWith(QStringLiteral("共%1页").arg(pages)))
            << static_cast<int>(k) << " " << topLine(w)->text().toStdString();
        const auto byPage = printedPages(printed);
        ASSERT_EQ(static_cast<int>(byPage.size()), pages);
        for (std::size_t p = 0; p < byPage.size(); ++p)
            EXPECT_TRUE(std::any_of(byPage[p].begin(), byPage[p].end(),
                [&labels](const QString& line) { return labels.count(line) > 0; }))
                << "kind " << static_cast<int>(k) << " page " << p + 1 << " has no heading";
        platform::Forms::unload<FrmDykb>();
        finishDeletions();
    }
}

// A number box out of its range is refused on "查看" or "打印", naming the box and the range; nothing
// is built or printed, and no value keeps the window busy.
TEST_F(FrmDykbPrintFitTest, NumberBoxesOutOfRangeAreRefused)
{
    struct Case {
        const char* box; // the control's name
        const char16_t* typed;
        int unticked; // the "自动居中" box that must be cleared for the typed box to count, -1 none
        const char16_t* named;
    };
    const Case cases[] = {
        { "TxtZbj", u"999", 0, u"“左边距”" },
        { "TxtZbj", u"-3", 0, u"“左边距”" },
        { "TxtSbj", u"500", 1, u"“上边距”" },
        { "TxtZk", u"99999", -1, u"宽度" },
        { "TxtZg", u"0", -1, u"高度" },
    };
    for (const Case& c : cases) {
        FrmDykb& w = openForTimetables();
        if (c.unticked >= 0)
            w.paper().chkZdjz()[static_cast<std::size_t>(c.unticked)]->setChecked(false);
        auto* box = w.findChild<QLineEdit*>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr) << c.box;
        box->setText(QString::fromUtf16(c.typed));
        dialogs->prompts.clear();
        w.toolbarButton(1)->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialogs->saw(QString::fromUtf16(c.named)))
            << c.box << " " << QString::fromUtf16(c.typed).toStdString();
        EXPECT_TRUE(w.richTextBoxZb()->isEmpty() || !w.toolbarButton(2)->isEnabled()) << c.box;
        platform::Forms::unload<FrmDykb>();
        finishDeletions();
    }
    // No copy is refused at "打印", with the range.
    FrmDykb& w = openForTimetables();
    ASSERT_FALSE(view(w).isEmpty());
    w.paper().txtDyfs()->setText(QStringLiteral("0"));
    dialogs->prompts.clear();
    EXPECT_EQ(printTo(w, path(QStringLiteral("nocopies.pdf"))), -1);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("“打印份数”框里的“0”不对，必须是1到999之间的整数")));
}

} // namespace

namespace {

// A merge the file dialog refused leaves the window as it was before the merge was asked for: the mode
// word back, the class timetables chosen and ready to view, and closing returns instead of ending the
// program. A merge asked for and declined at the question changes nothing either.
TEST_F(FrmDykbPrintFitTest, ARefusedMergeLeavesMergeMode)
{
    for (const bool answer : { false, true }) {
        FrmDykb& w = openForTimetables();
        const QString mode = gOperationMode;
        answer ? dialogs->answerYes() : dialogs->answerNo();
        w.itemLists().cmbKbzl()->setCurrentIndex(w.itemLists().kindRow(output::TimetableKind::Merged));
        QCoreApplication::processEvents();
        if (answer) {
            EXPECT_EQ(gOperationMode, QStringLiteral("合并正课补课课表"));
            ASSERT_TRUE(output::printWindowLink().mergeRefused);
            output::printWindowLink().mergeRefused();
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(gOperationMode, mode) << answer;
        EXPECT_EQ(w.toolbarButton(6)->text(), QStringLiteral("关闭"));
        EXPECT_NE(output::returnAfterClosing(QStringLiteral("查看"), gOperationMode),
            output::PrintWindowReturn::EndOfProgram);
        if (answer) {
            EXPECT_TRUE(w.toolbarButton(1)->isEnabled());
            EXPECT_EQ(w.kind(), output::TimetableKind::Class);
            EXPECT_FALSE(view(w).isEmpty()) << dialogs->texts().join(u'\n').toStdString();
        }
        platform::Forms::unload<FrmDykb>();
        finishDeletions();
    }
}

} // namespace

namespace {

// On a screen of 1000x700 (the window takes 94 % of its width) and wider, the window fits without scrolling:
// its toolbar's six commands, the four buttons and the footnote box stand whole inside it. The screenshots
// are kept beside the test program for a look.
TEST_F(FrmDykbSchoolUseTest, TheWindowFitsAScreenOf1000By700)
{
    gScreenWidth = 15000;
    gScreenHeight = 10500;
    FrmDykb& w = openForTimetables();
    for (const int width : { 940, 1000, 1280, 1600 }) {
        SCOPED_TRACE(width);
        w.resize(width, 700);
        QCoreApplication::processEvents();
        EXPECT_EQ(w.width(), width);
        EXPECT_LE(w.height(), 700);
        // Everything stands in the window itself: no scrolling body around the controls.
        EXPECT_EQ(windows::scrollingBody(w), nullptr);
        // The part of a control the window shows: its rectangle cut by every parent's.
        const auto shown = [&w](QWidget* c) {
            QRect at(c->mapTo(&w, QPoint(0, 0)), c->size());
            for (QWidget* p = c->parentWidget(); p && p != &w; p = p->parentWidget())
                at &= QRect(p->mapTo(&w, QPoint(0, 0)), p->size());
            return at & w.rect();
        };
        QToolBar* bar = w.toolbar1();
        ASSERT_EQ(bar->actions().size(), 6);
        QList<QWidget*> commands;
        for (QAction* a : bar->actions()) {
            QWidget* button = bar->widgetForAction(a);
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->isVisible()) << a->text().toStdString();
            commands << button;
        }
        commands << w.cmdJm() << w.cmdCjwtjd() << w.cmdYcxx() << w.cmdTC() << w.label6() << w.txtFz();
        for (QWidget* c : commands) {
            ASSERT_NE(c, nullptr);
            QString text = c->property("text").toString();
            EXPECT_EQ(shown(c).size(), c->size())
                << text.toStdString() << " at " << c->mapTo(&w, QPoint(0, 0)).x() << "+" << c->width();
            // The caption has room in its button.
            EXPECT_GE(c->width(), c->fontMetrics().horizontalAdvance(text.remove(u'&')))
                << text.toStdString();
        }
        const QRect barAt(bar->mapTo(&w, QPoint(0, 0)), bar->size());
        for (QWidget* other :
            std::initializer_list<QWidget*> { topLine(w), w.frame1(), w.lstWjzl(), w.cmdJm() })
            EXPECT_FALSE(
                other->isVisible() && QRect(other->mapTo(&w, QPoint(0, 0)), other->size()).intersects(barAt))
                << other->objectName().toStdString();
        for (int i = 0; i + 1 < commands.size(); ++i)
            for (int j = i + 1; j < commands.size(); ++j)
                EXPECT_FALSE(
                    QRect(commands[i]->mapTo(&w, QPoint(0, 0)), commands[i]->size())
                        .intersects(QRect(commands[j]->mapTo(&w, QPoint(0, 0)), commands[j]->size())))
                    << i << " " << j;
        w.grab().save(
            QCoreApplication::applicationDirPath() + QStringLiteral("/FrmDykb-%1x700.png").arg(width));
        // Each of the four pages: its controls within the page's part the window shows, every caption
        // whole, no two controls on each other.
        for (int page = 0; page < 4; ++page) {
            SCOPED_TRACE(page);
            showPage(w, page);
            QWidget* p = w.picDykb()[static_cast<std::size_t>(page)];
            ASSERT_TRUE(p->isVisible());
            expectPageFits(w, p);
            // The page's controls stand whole in its height: its body does not scroll.
            const auto* body = p->findChild<QScrollArea*>(QStringLiteral("PageBody"));
            ASSERT_NE(body, nullptr);
            EXPECT_EQ(body->verticalScrollBar()->maximum(), 0);
            // A tab chosen leaves the tabs beside the footnote box and the buttons, not over them.
            const QRect tabsAt(w.tabDykb()->mapTo(&w, QPoint(0, 0)), w.tabDykb()->size());
            for (QWidget* c : commands)
                EXPECT_FALSE(QRect(c->mapTo(&w, QPoint(0, 0)), c->size()).intersects(tabsAt))
                    << c->property("text").toString().toStdString();
            w.grab().save(QCoreApplication::applicationDirPath()
                + QStringLiteral("/FrmDykb-page%1-%2x700.png").arg(page + 1).arg(width));
        }
        showPage(w, 0);
    }
    // Export to the spreadsheet program shows other controls ("复制格式", the fill colours, the row height,
    // for teacher timetables the find-and-replace frame): they fit too, and no page's body scrolls.
    w.optDyfs()[1]->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(gOutputToExcel, 1);
    for (const int k : { 0, 1 }) { // class timetables, teacher timetables
        kind(w, k);
        for (const int width : { 940, 1000, 1280, 1600 })
            for (int page = 0; page < 4; ++page) {
                SCOPED_TRACE(testing::Message() << "export kind " << k << " " << width << " page " << page);
                w.resize(width, 700);
                showPage(w, page);
                QWidget* p = w.picDykb()[static_cast<std::size_t>(page)];
                const auto* body = p->findChild<QScrollArea*>(QStringLiteral("PageBody"));
                ASSERT_NE(body, nullptr);
                w.grab().save(QCoreApplication::applicationDirPath()
                    + QStringLiteral("/FrmDykb-export%1-page%2-%3x700.png").arg(k).arg(page + 1).arg(width));
                // The format page of teacher timetables adds the find-and-replace frame under the names'
                // column: the page grows down for it and scrolls neither way, at every width.
                EXPECT_EQ(body->horizontalScrollBar()->maximum(), 0);
                EXPECT_EQ(body->verticalScrollBar()->maximum(), 0);
                expectPageFits(w, p);
            }
    }
    kind(w, 0);
    w.optDyfs()[0]->click();
}

} // namespace

namespace {

// Every overview exported to a workbook prints its headings as the spreadsheet program prints it: each sheet
// repeats the title and the heading rows on every page; the teacher and room overviews put each block of
// weekdays on a sheet of its own; a school overview of several strips starts each later strip on a page of
// its own, under the strip's own weekdays.
TEST_F(FrmDykbSchoolUseTest, OverviewWorkbooksPrintTheirHeadingsOnTheirPages)
{
    for (const output::TimetableKind k : { output::TimetableKind::TeacherOverview,
             output::TimetableKind::RoomOverview, output::TimetableKind::SchoolOverview }) {
        SCOPED_TRACE(static_cast<int>(k));
        FrmDykb& w = openForTimetables();
        w.itemLists().cmbKbzl()->setCurrentIndex(w.itemLists().kindRow(k));
        QCoreApplication::processEvents();
        w.optDyfs()[1]->click();
        QCoreApplication::processEvents();
        const QString book = path(QStringLiteral("overview%1.xlsx").arg(static_cast<int>(k)));
        dialogs->answerSave(book);
        for (int i = 0; i < 4; ++i)
            dialogs->answerDefault();
        w.toolbarButton(3)->trigger();
        QCoreApplication::processEvents();
        ASSERT_TRUE(QFileInfo::exists(book)) << dialogs->texts().join(u'\n').toStdString();
        QString error;
        const std::shared_ptr<platform::Workbook> wb = platform::readXlsx(book, &error);
        ASSERT_TRUE(wb) << error.toStdString();
        int blocks = 0;
        for (int i = 1; i <= wb->sheetCount(); ++i) {
            SCOPED_TRACE(i);
            const platform::Worksheet& sheet = *wb->sheetRef(i);
            const platform::PageSetup& page = sheet.pageSetup();
            EXPECT_EQ(page.printTitleFirstRow, 1);
            // The rows that start a block: "星期" in the first column below the title rows.
            QList<int> blockStarts;
            sheet.forEachCell([&](int r, int col, const platform::Cell& c) {
                if (col == 1 && r > 2 && c.value.text == QStringLiteral("星期"))
                    blockStarts << r;
            });
            std::sort(blockStarts.begin(), blockStarts.end());
            blocks += static_cast<int>(blockStarts.size());
            if (blockStarts.size() <= 1) {
                EXPECT_GE(page.printTitleLastRow, 3) << "the heading rows under the title";
            } else {
                EXPECT_EQ(k, output::TimetableKind::SchoolOverview);
                EXPECT_EQ(page.printTitleLastRow, 2);
                EXPECT_EQ(sheet.pageBreaks(), blockStarts.mid(1));
            }
        }
        EXPECT_GE(blocks, 1);
        platform::Forms::unload<FrmDykb>();
        finishDeletions();
    }
}

} // namespace
