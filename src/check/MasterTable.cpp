/*
 * Builds the whole master table of classes, teachers or rooms in memory: texts, colours, row
 * heights, merging and captions. The mode word is split into a kind, which fixes what a line
 * stands for, how long the texts are and whether lines are rows or columns. MasterBuilder sizes
 * the arrays first, since later steps write into them by index, then fills headings and cells,
 * with later writes replacing earlier ones. The index functions near the end translate weekday,
 * period and line into grid positions, and headings and cells both go through them, so a change of
 * layout must be made there and in the shape together.
 */
#include "check/MasterTable.h"

#include "check/FloatingCells.h"
#include "check/FloatingGrid.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "output/layout/NameHelpers.h"
#include "platform/VbString.h"

using namespace Module1;
using platform::kFullBlank;
using platform::Left;
using platform::Mid;
using platform::Repeat;
using platform::TrimRight;
using platform::Val;

namespace check {

namespace {

constexpr int kMasterWhite = 16777215;
// The system colour of window text (the grid paints it in the desktop's colour).
constexpr int kMasterWindowText = int(0x80000008u);

// The classes of the table, grade by grade (grades without classes skipped), as grade * 100 + class.
std::vector<int> masterClassOrder()
{
    // Packing as grade * 100 + class needs class numbers below 100: 307 is taken apart again as
    // grade 3, class 7 by / 100 and % 100.
    std::vector<int> out;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            out.push_back(g * 100 + c);
    return out;
}

int masterLineCount(const MasterKind& kind)
{
    switch (kind.lines) {
    case MasterKind::Classes:
        return static_cast<int>(masterClassOrder().size());
    case MasterKind::Teachers:
        return gTeacherCount;
    case MasterKind::Rooms:
        break;
    }
    return gRoomCount;
}

int masterNameWidth(const MasterKind& kind)
{
    return kind.lines == MasterKind::Rooms ? gRoomNameWidth : gTeacherNameWidth;
}

QString masterLineName(const MasterKind& kind, int code)
{
    return kind.lines == MasterKind::Rooms ? gRoomNames[code] : gTeacherNames(0, code);
}

// A text centred in x full-width blanks: x \ 2 before, the rest after.
QString masterCentred(const QString& text, int x)
{
    // A text wider than its column gives a negative x; it is then left without blanks. With x = 5,
    // two blanks go before and three after.
    if (x < 0)
        x = 0;
    return Repeat(kFullBlank, x / 2) + text + Repeat(kFullBlank, x - x / 2);
}

int courseOfCell(const QString& cell)
{
    // The first three characters of a cell are the course number; an empty cell gives course 0.
    return static_cast<int>(Val(Left(cell, 3)));
}

// The day heading of one period column of a table by rows.
QString masterDayHeading(const MasterKind& kind, int width, int d)
{
    if (kind.fullTexts)
        return masterCentred(gDayLabels(2, d), width - 3);
    return gCourseShortNameLength == 2 ? gDayLabels(1, d) : gDayLabels(0, d);
}

// Builds the table cell by cell; the grid's current-cell painters are plain writes here.
class MasterBuilder {
public:
    MasterBuilder(const QString& mode, int layer, int option)
        : m_mode(mode)
        , m_layer(layer)
        , m_option(option)
    {
        // The kind must be known before masterLineCount runs, and the view needs mode and layer
        // before HGkd derives the column width from it.
        t.kind = masterKind(mode);
        FloatingView v;
        v.mode = mode;
        v.layer = layer;
        m_view = v;
        m_width = HGkd(v);
        m_classes = masterClassOrder();
        m_lines = masterLineCount(t.kind);
    }

    MasterTable build();

private:
    // The steps of build(), in order: the shape and the format string's headings, the headings written
    // after it, the row heights, the cells, the merging, and the captions and options of the window.
    void shapeAndFormat();
    void headings();
    void rowHeights();
    void merging();
    void captions();
    void shape(int rows, int cols, int fixedRows, int fixedCols)
    {
        // Sets the size and wipes everything, so it has to run before the first set, paint or ink.
        // Colours start at 0, and a row height stays -1 unless rowHeights gives that row one.
        t.rows = rows;
        t.cols = cols;
        t.fixedRows = fixedRows;
        t.fixedCols = fixedCols;
        const auto n = static_cast<std::size_t>(rows * cols);
        t.text.assign(n, QString());
        t.back.assign(n, 0);
        t.fore.assign(n, 0);
        t.rowHeightTwips.assign(static_cast<std::size_t>(rows), -1);
        t.mergeRow.assign(static_cast<std::size_t>(rows), false);
        t.mergeCol.assign(static_cast<std::size_t>(cols), false);
    }
    void set(int r, int c, const QString& s) { t.text[static_cast<std::size_t>(t.at(r, c))] = s; }
    void paint(int r, int c, int colour) { t.back[static_cast<std::size_t>(t.at(r, c))] = colour; }
    void ink(int r, int c, int colour) { t.fore[static_cast<std::size_t>(t.at(r, c))] = colour; }
    // The texts the format string writes: row 0 from the column part, column 0 from the row part.
    void formatTexts(const QString& format)
    {
        // The part before the semicolon holds the column headings, the part after it the row
        // headings. A leading ^, < or > is an alignment mark, not text, so it is stripped from the
        // cells while t.format keeps the string whole. Row part 0 belongs to the corner and is not
        // written, since the row loop starts at 1.
        const qsizetype semicolon = format.indexOf(u';');
        const QStringList cols = format.left(semicolon).split(u'|');
        const QStringList rows = format.mid(semicolon + 1).split(u'|');
        const auto strip = [](QString s) {
            if (s.startsWith(u'^') || s.startsWith(u'<') || s.startsWith(u'>'))
                s.remove(0, 1);
            return s;
        };
        for (int c = 0; c < t.cols && c < cols.size(); ++c)
            set(0, c, strip(cols[c]));
        for (int r = 1; r < t.rows && r < rows.size(); ++r)
            set(r, 0, strip(rows[r]));
        t.format = format;
    }
    // FrmJdkb::Zkbyhds on one line: row (by rows) or column (by columns) `line`.
    void halfDayLine(int line)
    {
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int k = 1; k <= gPeriodsPerDay; ++k) {
                const int p = masterPeriodIndex(t.kind, d, k);
                if (t.kind.byRows)
                    paint(line, p, periodHalfDayColour(k));
                else
                    paint(p, line, periodHalfDayColour(k));
            }
    }
    void Hp123h();
    void Sp0123l();
    void classCells();
    void teacherOrRoomCells();

    QString m_mode;
    int m_layer;
    int m_option;
    FloatingView m_view;
    int m_width = 0;
    std::vector<int> m_classes;
    int m_lines = 0;
    MasterTable t;
};

// Fills heading rows 1 and 2 of a table by rows; the weekday names in row 0 came from the format
// string, so only their colour is added. In class tables the half-day colours also run through
// every class line, which is why this must precede classCells: its course backgrounds replace
// them.
void MasterBuilder::Hp123h()
{
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int k = 1; k <= gPeriodsPerDay; ++k) {
            const int c = masterPeriodIndex(t.kind, d, k);
            set(1, c, halfDayWord(k, t.kind.fullTexts));
            set(2, c, rowsTablePeriodLabel(k, t.kind.fullTexts));
            paint(0, c, weekdayColour(d));
        }
    halfDayLine(1);
    halfDayLine(2);
    if (t.kind.lines == MasterKind::Classes)
        for (int i = 0; i < static_cast<int>(m_classes.size()); ++i)
            halfDayLine(masterClassLine(t.kind, i));
}

// The counterpart of Hp123h for tables by columns: columns 0 to 3 hold weekday, half-day, period
// and serial number.
void MasterBuilder::Sp0123l()
{
    const bool wide = t.kind.fullTexts || gCourseShortNameLength == 2;
    for (int r = 0; r <= 1; ++r) {
        set(r, 0, QStringLiteral("星期"));
        set(r, 1, QStringLiteral("午别"));
        set(r, 2, QStringLiteral("节次"));
    }
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int k = 1; k <= gPeriodsPerDay; ++k) {
            const int r = masterPeriodIndex(t.kind, d, k);
            set(r, 1, halfDayWord(k, false));
            set(r, 2, columnsTablePeriodLabel(k, wide));
        }
    // Row 2 is already the first period: its heading text is replaced by serial 1 below, while the
    // white background stays.
    for (int r = 0; r <= 2; ++r) {
        set(r, 3, QStringLiteral("序号"));
        paint(r, 3, kMasterWhite);
    }
    // Serials are padded to the width of the largest: 5 days of 8 periods give 40, so two digits,
    // and fill rows 2 to 41.
    const int total = gDaysPerWeek * gPeriodsPerDay;
    const int digits = static_cast<int>(NumberText(total).size());
    for (int i = 1; i <= total; ++i)
        set(i + 1, 3, NumberBlankPadded(digits, i));
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int k = 1; k <= gPeriodsPerDay; ++k)
            paint(masterPeriodIndex(t.kind, d, k), 0, weekdayColour(d));
    halfDayLine(1);
    halfDayLine(2);
    if (t.kind.lines == MasterKind::Classes)
        for (int i = 0; i < static_cast<int>(m_classes.size()); ++i)
            halfDayLine(masterClassLine(t.kind, i));
}

void MasterBuilder::classCells()
{
    int back = 0, fore = 0; // the course colours carry over a free cell, as Bbbjsqjs leaves them
    for (int i = 0; i < static_cast<int>(m_classes.size()); ++i) {
        const int g = m_classes[static_cast<std::size_t>(i)] / 100,
                  c = m_classes[static_cast<std::size_t>(i)] % 100;
        const int line = masterClassLine(t.kind, i);
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int k = 1; k <= gPeriodsPerDay; ++k) {
                const int p = masterPeriodIndex(t.kind, d, k);
                const int r = t.kind.byRows ? line : p, col = t.kind.byRows ? p : line;
                // The long-term layer decides whether a cell counts as filled, while the text
                // comes from the layer shown.
                const QString& longTerm = gClassTimetable(1, d, k, g, c);
                const QString& current = gClassTimetable(m_layer, d, k, g, c);
                const bool filled = !longTerm.isEmpty();
                if (filled) {
                    if (!t.kind.fullTexts) {
                        const QString& shortName = gCourseShortNames[courseOfCell(current)];
                        set(r, col, t.kind.byRows ? shortName : TrimRight(shortName));
                    } else {
                        set(r, col, HBbyjknr(m_view, m_width, d, k, g, c));
                    }
                }
                // By columns a free cell is left alone altogether; by rows it goes on and still
                // receives its colours.
                if (!filled && !t.kind.byRows)
                    continue;
                // The tests run from weak to strong: window text, green for a kind above 4, then
                // blue, 16711680, when the temporary layer differs from the long-term one,
                // whichever layer is shown. Options other than 0 and 1 leave the colours as the
                // headings set them.
                if (m_option == 0) {
                    int colour = kMasterWindowText;
                    if (Mid(current, 10, 1) > u"4")
                        colour = 32768;
                    if (gClassTimetable(2, d, k, g, c) != longTerm)
                        colour = 16711680;
                    ink(r, col, colour);
                } else if (m_option == 1) {
                    Bbbjsqjs(courseOfCell(current), back, fore);
                    paint(r, col, back);
                    ink(r, col, fore);
                }
            }
    }
}

void MasterBuilder::teacherOrRoomCells()
{
    const bool rooms = t.kind.lines == MasterKind::Rooms;
    const bool invertedGreen = t.kind.lines == MasterKind::Teachers && t.kind.byRows;
    for (int code = 1; code <= m_lines; ++code) {
        const int line = masterCodeLine(t.kind, code);
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int k = 1; k <= gPeriodsPerDay; ++k) {
                const QString& longTerm
                    = rooms ? gRoomTimetable(1, d, k, code) : gTeacherTimetable(1, d, k, code);
                // Values up to 9 are marks rather than lessons and get no text.
                const bool lesson = Val(longTerm) > 9;
                // By rows only empty cells are skipped, so a mark still passes through the
                // colouring below; by columns anything but a lesson is skipped.
                if (t.kind.byRows ? longTerm.isEmpty() : !lesson)
                    continue;
                const QString& current
                    = rooms ? gRoomTimetable(m_layer, d, k, code) : gTeacherTimetable(m_layer, d, k, code);
                const QString& temporary
                    = rooms ? gRoomTimetable(2, d, k, code) : gTeacherTimetable(2, d, k, code);
                const int p = masterPeriodIndex(t.kind, d, k);
                const int r = t.kind.byRows ? line : p, col = t.kind.byRows ? p : line;
                if (lesson)
                    set(r, col,
                        t.kind.fullTexts ? HSbyjknr(m_view, m_width, d, k, code)
                                         : gCourseShortNames[courseOfCell(current)]);
                const bool unified = Mid(current, 4, 1) == u"9";
                if (unified != invertedGreen)
                    ink(r, col, 32768);
                // Comes last so that blue for a temporary change wins over green.
                if (temporary != longTerm)
                    ink(r, col, 16711680);
            }
    }
}

void MasterBuilder::shapeAndFormat()
{
    const MasterKind& kind = t.kind;
    const int P = gPeriodsPerDay, DP = gDaysPerWeek * P, N = m_lines, w = m_width;
    const bool classes = kind.lines == MasterKind::Classes;
    const bool many = classes && N > 99;
    QString f;
    if (classes && kind.byRows) {
        // Three heading rows and three leading columns for grade, class name and serial. With 5
        // days of 8 periods there are 43 columns, and the last period stands at masterPeriodIndex
        // 2 + 40 = 42. Changing these sums without the index functions would push writes outside
        // the arrays.
        shape(N + 3, DP + 3, 3, 2);
        f = QStringLiteral("　　|") + Repeat(kFullBlank, gClassNameWidth - 2)
            + (many ? QStringLiteral("|   ") : QStringLiteral("|  "));
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int k = 1; k <= P; ++k)
                f += QStringLiteral("|^") + masterDayHeading(kind, w, d);
        // Three blank parts stand for the heading rows, so the first grade lands in row 3. The
        // grade is repeated for each of its classes, which gives the merged column 0 equal
        // neighbours.
        f += QStringLiteral("; | | |");
        QStringList grades;
        for (int gc : m_classes)
            grades << gGradeNames[gc / 100];
        f += grades.join(u'|');
    } else if (classes) {
        shape(DP + 2, N + 4, 2, 3);
        f = QStringLiteral("　|　|") + Repeat(kFullBlank, static_cast<int>(NumberText(P).size()))
            + (many ? QStringLiteral("|   ") : QStringLiteral("|  "));
        for (int gc : m_classes) {
            const QString& grade = gGradeNames[gc / 100];
            f += QStringLiteral("|^") + (kind.fullTexts ? masterCentred(grade, w - 2) : grade);
        }
    } else if (kind.byRows) {
        shape(N + 3, DP + 2, 3, 1);
        f = Repeat(kFullBlank, masterNameWidth(kind)) + QStringLiteral("|序号");
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int k = 1; k <= P; ++k)
                f += QStringLiteral("|^") + masterDayHeading(kind, w, d);
        f += QStringLiteral("; | | |");
        QStringList names;
        for (int code = 1; code <= N; ++code) {
            QString name = masterLineName(kind, code);
            // Short names are filled up to the common width; longer ones are kept whole.
            if (name.size() < masterNameWidth(kind))
                name += Repeat(kFullBlank, masterNameWidth(kind) - static_cast<int>(name.size()));
            names << name;
        }
        f += names.join(u'|');
    } else {
        shape(DP + 2, N + 4, 2, 3);
        // The closing bar ends the fourth leading column, so the first code joined on lands in
        // column 4, where masterCodeLine puts code 1.
        f = QStringLiteral("　|　|  |  |");
        QStringList heads;
        for (int code = 1; code <= N; ++code) {
            const QString c = NumberZeroPadded(3, code);
            if (!kind.fullTexts)
                heads << c + (gCourseShortNameLength == 2 ? QStringLiteral(" ") : QString());
            else if (kind.lines == MasterKind::Teachers)
                heads << masterCentred(c, w - 1);
            else
                heads << c + Repeat(kFullBlank, w - 1);
        }
        f += heads.join(u'|');
    }
    if (!kind.byRows) {
        // Two blank parts cover the heading rows; from row 2 on, each period row repeats its
        // weekday's label so that column 0 can merge by day.
        f += QStringLiteral("; | |");
        QStringList marks;
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int k = 1; k <= P; ++k)
                marks << gDayLabels(0, d);
        f += marks.join(u'|');
    }
    formatTexts(f);
}

void MasterBuilder::headings()
{
    const MasterKind& kind = t.kind;
    const int N = m_lines;
    const bool classes = kind.lines == MasterKind::Classes;
    const bool many = classes && N > 99;
    if (classes && kind.byRows) {
        for (int r = 0; r <= 2; ++r)
            set(r, 0, QStringLiteral("年级"));
        Hp123h();
        for (int r = 0; r <= 2; ++r) {
            set(r, 2, QStringLiteral("序号"));
            paint(r, 2, kMasterWhite);
            set(r, 1,
                gClassNameWidth > 3
                    ? QStringLiteral("班") + Repeat(kFullBlank, gClassNameWidth - 4) + QStringLiteral("级")
                    : QStringLiteral("班级"));
        }
        for (int i = 0; i < N; ++i) {
            const int gc = m_classes[static_cast<std::size_t>(i)];
            set(3 + i, 2, NumberBlankPadded(many ? 3 : 2, i + 1));
            // Dropping the first two characters removes the grade, which has its own column. Names
            // at least three short of the width are indented: width 6 and a name of 2 give 6 - 2 -
            // 2 = 2 blanks before it.
            const QString name = TrimRight(Mid(gClassNames(gc / 100, gc % 100), 3));
            const int L = static_cast<int>(name.size());
            set(3 + i, 1,
                gClassNameWidth - L >= 3 ? Repeat(kFullBlank, gClassNameWidth - L - 2) + name : name);
        }
    } else if (classes) {
        for (int i = 0; i < N; ++i) {
            const int gc = m_classes[static_cast<std::size_t>(i)];
            QString name = TrimRight(Mid(output::HBjjc(gc / 100, gc % 100), 2));
            if (!kind.fullTexts)
                name.remove(u'（').remove(u'）');
            set(1, 4 + i, name);
        }
        Sp0123l();
    } else if (kind.byRows) {
        const QString last = kind.lines == MasterKind::Teachers ? QStringLiteral("师") : QStringLiteral("室");
        for (int r = 0; r <= 2; ++r) {
            set(r, 0, QStringLiteral("教") + Repeat(kFullBlank, masterNameWidth(kind) - 2) + last);
            set(r, 1, QStringLiteral("序号"));
        }
        for (int code = 1; code <= N; ++code)
            set(masterCodeLine(kind, code), 1, NumberZeroPadded(3, code));
        Hp123h();
    } else {
        Sp0123l();
        for (int code = 1; code <= N; ++code)
            set(1, masterCodeLine(kind, code), masterLineName(kind, code));
    }
}

void MasterBuilder::rowHeights()
{
    const MasterKind& kind = t.kind;
    const bool classes = kind.lines == MasterKind::Classes;
    // Heights are in twips, 1440 to the inch. In short teacher and room tables by columns, row 1
    // grows with the name width and shrinks with wider columns: a width of 4 gives 800 for
    // one-character course names and 400 for two. std::max keeps a length of 0 from dividing by
    // zero.
    if (!kind.fullTexts) {
        if (kind.byRows || classes)
            t.rowHeightTwips[1] = 210;
        else
            t.rowHeightTwips[1] = masterNameWidth(kind) * 200 / std::max(1, gCourseShortNameLength);
    } else {
        for (int r = kind.byRows ? 3 : 2; r < t.rows; ++r)
            t.rowHeightTwips[static_cast<std::size_t>(r)] = gRoomCount < 1 ? 420 : 630;
    }
}

void MasterBuilder::merging()
{
    const MasterKind& kind = t.kind;
    const int N = m_lines;
    const bool classes = kind.lines == MasterKind::Classes;
    t.mergeRow[0] = true;
    if (t.rows > 1)
        t.mergeRow[1] = true;
    // Usually only the leading heading columns merge; teacher and room tables by columns merge all
    // of them, N + 3 being the last column.
    const int lastMergedCol = kind.byRows ? (classes ? 2 : 1) : (classes ? 3 : N + 3);
    for (int c = 0; c <= lastMergedCol && c < t.cols; ++c)
        t.mergeCol[static_cast<std::size_t>(c)] = true;
}

void MasterBuilder::captions()
{
    const MasterKind& kind = t.kind;
    const bool classes = kind.lines == MasterKind::Classes;
    if (classes)
        t.vertical = kind.byRows ? 0 : 1;
    t.windowCaption
        = QStringLiteral("Kelvora") + gVersionText + QStringLiteral("版　文件名：") + gTimetablePath;
    const QString school = TrimRight(gSchoolShortName);
    if (classes)
        t.frameCaption = school
            + QStringLiteral("班级总课表　在列或行的标题单击，该列或行变黑底色。蓝字表示有临时调课。");
    else
        t.frameCaption = school
            + (kind.lines == MasterKind::Teachers ? QStringLiteral("教师") : QStringLiteral("教室"))
            + QStringLiteral("总课表  在列或行的标题单击，该列或行变黑底色。蓝字表示有临时调课。");
    // Swapping is offered on class tables only. The three extra-text switches need full texts, and
    // each is hidden in the table of its own kind, where the line heading already names it; the
    // room switch also needs at least one room.
    t.swapButtonVisible = classes;
    t.withClassesVisible = kind.fullTexts && !classes;
    t.withTeachersVisible = kind.fullTexts && kind.lines != MasterKind::Teachers;
    t.withRoomsVisible = kind.fullTexts && kind.lines != MasterKind::Rooms && gRoomCount > 0;
    t.withRoomsUnchecked = gRoomCount == 0;
}

MasterTable MasterBuilder::build()
{
    // Sizes come first because every later step indexes the arrays, and the headings come before
    // the cells because they lay down the half-day backgrounds.
    shapeAndFormat();
    headings();
    rowHeights();
    if (t.kind.lines == MasterKind::Classes)
        classCells();
    else
        teacherOrRoomCells();
    merging();
    captions();
    return t;
}

} // namespace

MasterKind masterKind(const QString& mode)
{
    // Positions count from 1: in "查教师总表2H" characters 2 and 3 give teachers, character 6 full
    // texts and the last one rows. A word that fits nothing falls back to classes, short texts and
    // columns.
    MasterKind k;
    const QString kind = Mid(mode, 2, 2);
    k.lines = kind == u"教师" ? MasterKind::Teachers
        : kind == u"教室"     ? MasterKind::Rooms
                              : MasterKind::Classes;
    k.fullTexts = Mid(mode, 6, 1) == u"2";
    k.byRows = platform::Right(mode, 1) == u"H";
    return k;
}

int masterPeriodIndex(const MasterKind& kind, int d, int k)
{
    // With weekdays from 1 and 8 periods, weekday 2 period 3 has offset 11: column 13 in a class
    // table by rows, which has one more leading column, and index 12 in the others.
    // masterCellDayPeriod relies on the offset starting at 1.
    const int offset = (d - gFirstWeekday) * gPeriodsPerDay + k;
    if (!kind.byRows)
        return 1 + offset;
    return (kind.lines == MasterKind::Classes ? 2 : 1) + offset;
}

int masterClassLine(const MasterKind& kind, int i)
{
    // Here i counts from 0, whereas masterCodeLine takes codes from 1; both put the first line at
    // row 3 or column 4.
    return kind.byRows ? 3 + i : 4 + i;
}

int masterCodeLine(const MasterKind& kind, int code)
{
    return kind.byRows ? 2 + code : 3 + code;
}

QString halfDayWord(int k, bool fullRowsTable)
{
    switch (halfDayOfPeriod(k)) {
    case HalfDay::Morning:
        return QStringLiteral("上午");
    case HalfDay::Afternoon: {
        // When the morning count holds the afternoon periods, that count decides. A single
        // afternoon period gets the one-character word, except in full tables by rows.
        const int afternoon = gAfternoonAsMorning == 1 ? gMorningPeriods : gAfternoonPeriods;
        return afternoon > 1 || fullRowsTable ? QStringLiteral("下午") : QStringLiteral("下");
    }
    case HalfDay::Evening:
        break;
    }
    const bool several = (gAfternoonAsMorning == 0 && gEveningPeriods > 1)
        || (gEveningAsMorning == 1 && gMorningPeriods > 1);
    return several ? QStringLiteral("晚上") : QStringLiteral("晚");
}

QString rowsTablePeriodLabel(int k, bool fullTexts)
{
    // With an early study period, period 1 becomes number 0, shown as "早", and the others move
    // down by one, so period 3 is labelled 2.
    const int n = gEarlyStudyFirstPeriod == 1 ? k - 1 : k;
    if (fullTexts)
        return n == 0 ? QStringLiteral("　早") : FullWidthNumberBlankPadded(2, n);
    if (n == 0)
        return QStringLiteral("早");
    return n <= 9 ? FullWidthNumberBlankPadded(1, n) : NumberText(n);
}

QString columnsTablePeriodLabel(int k, bool wide)
{
    const int n = gEarlyStudyFirstPeriod == 1 ? k - 1 : k;
    // The day's length, not the number itself, decides the padding, so all labels of a column
    // match: with 10 periods, number 7 becomes a full-width 07 when wide.
    const bool ten = gPeriodsPerDay >= 10;
    if (n == 0)
        return wide && ten ? QStringLiteral("　早") : QStringLiteral("早");
    if (!ten)
        return FullWidthNumberBlankPadded(1, n);
    return wide ? FullWidthNumberZeroPadded(2, n) : NumberText(n);
}

MasterTable buildMasterTable(const QString& mode, int layer, int colourOption)
{
    return MasterBuilder(mode, layer, colourOption).build();
}

QString masterOptionCaption(const QString& mode, int option)
{
    // Characters 2 and 3 of the mode word go straight into the caption; option 3 announces sorting
    // by a clicked column, any other value the marking of lines.
    return TrimRight(gSchoolShortName) + Mid(mode, 2, 2)
        + (option == 3
                ? QStringLiteral("总课表　在某列单击，就按该列的各课程升序排列。蓝字表示有临时调课。")
                : QStringLiteral("总课表　在列或行的标题单击，该列或行变黑底色。蓝字表示有临时调课。"));
}

} // namespace check
