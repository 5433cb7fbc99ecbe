/*
 * Writes an exam's state as lines of text and rebuilds the state from such lines. The format is
 * positional: labels are skipped without being checked, lists end with "0", and tables follow
 * their row counts, so the order in forEachInvigilationFileLine and in the read functions must
 * change together. The same line writer feeds both the saved lines and the digest. Loading runs
 * from openInvigilationFile through readInvigilationFile to readInto, which fills a copy that
 * replaces the window's state only on success. The version in the header decides which fields are
 * expected.
 */
#include "exams/InvigilationFile.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "exams/InvigilationCounts.h"
#include "exams/InvigilationLists.h"
#include "exams/InvigilationLookups.h"
#include "exams/InvigilationRows.h"
#include "platform/Errors.h"
#include "platform/FieldReader.h"
#include "platform/Gbk.h"
#include "platform/SideFiles.h"
#include "platform/TextFile.h"
#include "platform/VbString.h"

#include <QByteArrayView>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

using namespace Module1;
using platform::GbkTextWriter;

namespace exams {

namespace {

QString number(long long n)
{
    return GbkTextWriter::numberField(n);
}

// Joins the first count cells into one line. Each cell passes through fileValue first, so a comma
// inside a cell is not taken for a separator. The array must have at least count cells.
QString joined(const auto& cells, int count)
{
    QStringList out;
    for (int c = 0; c < count; ++c)
        out << fileValue(cells[static_cast<std::size_t>(c)]);
    return out.join(QLatin1Char(','));
}

} // namespace

// Shows its own message on refusal, so callers need not report again. The name becomes part of a
// file name, which is why dots and blanks at either end, the full-width blank included, are
// refused on top of the general check.
bool examNameUsable(const QString& name)
{
    const bool ok = platform::isSafeFileNameComponent(name) && name.size() <= 40
        && !name.startsWith(QLatin1Char('.')) && !name.endsWith(QLatin1Char('.'))
        && !name.startsWith(QLatin1Char(' ')) && !name.endsWith(QLatin1Char(' '))
        && !name.startsWith(platform::kFullBlank) && !name.endsWith(platform::kFullBlank);
    if (!ok)
        ShowError(QStringLiteral("　　考试名称“") + name
            + QStringLiteral("”不能作为文件名的一部分！请输入不超过40个字、不含 / \\ : * ? \" < > | "
                             "等字符、首尾不是点或空格的考试名称。"));
    return ok;
}

std::optional<QString> invigilationFilePath(const QString& examName)
{
    if (!examNameUsable(examName))
        return std::nullopt;
    // Without a known scheduling file the path falls back to the base path plus "_Jkb.txt".
    const QFileInfo scheduling(
        gInvigilationPath.isEmpty() ? gFileBasePath + QStringLiteral("_Jkb.txt") : gInvigilationPath);
    // The extension is removed in any case of letters, so "A_Jkb.TXT" and the exam "期中" give
    // "A_Jkb_期中.txt" in the same folder.
    QString base = scheduling.fileName();
    if (base.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
        base.chop(4);
    const QDir folder = scheduling.absoluteDir();
    const QString path = folder.filePath(base + QLatin1Char('_') + examName + QStringLiteral(".txt"));
    // The name passed its check; the file must still lie in the scheduling file's own folder.
    if (QFileInfo(path).absoluteDir() != folder)
        return std::nullopt;
    return path;
}

// A value containing a comma, or starting with a quote or blank, is put in quotes. ASCII quotes
// inside it become full-width ones first, as they would end the field early: A,"B" is written with
// plain quotes only at its two ends. Other values pass unchanged.
QString fileValue(const QString& value)
{
    if (!value.contains(QLatin1Char(',')) && !value.startsWith(QLatin1Char('"'))
        && !value.startsWith(QLatin1Char(' ')))
        return value;
    QString inner = value;
    inner.replace(QLatin1Char('"'), QChar(0xFF02));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

namespace {

// Where the writer's lines go: `out << a << b` hands a, then b, to the function.
class LineSink {
public:
    // Only a reference to the function is kept, so the function must outlive the sink.
    explicit LineSink(const std::function<void(const QString&)>& line)
        : m_line(line)
    {
    }
    LineSink& operator<<(const QString& text)
    {
        m_line(text);
        return *this;
    }

private:
    const std::function<void(const QString&)>& m_line;
};

} // namespace

// Collects the text of a save in memory, using the same line order as the digest.
QStringList invigilationFileLines(const InvigilationState& state)
{
    QStringList lines;
    forEachInvigilationFileLine(state, [&lines](const QString& line) { lines << line; });
    return lines;
}

// Two states have the same digest when they would be saved as the same lines, so fields that are
// not written do not affect it.
QByteArray invigilationFileDigest(const InvigilationState& state)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    forEachInvigilationFileLine(state, [&hash](const QString& line) {
        // Each line's length first, so that no two different lists of lines run together alike.
        const qint64 size = line.size();
        // Without the length, the lists "ab", "c" and "a", "bc" would feed the same characters to
        // the hash. The characters follow as UTF-16, two bytes each.
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(&size), sizeof size));
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(line.utf16()), line.size() * 2));
    });
    return hash.result();
}

// Defines the order of the file. A label and its value are separate lines, and the reader consumes
// a label by reading one text and dropping it; a line added here therefore needs a matching read,
// guarded by the version for files that lack it.
void forEachInvigilationFileLine(const InvigilationState& s, const std::function<void(const QString&)>& line)
{
    LineSink out(line);
    auto labelled = [&out](const QString& label, const QString& value) { out << label << value; };
    out << QStringLiteral("'Kelvora") + gVersionText
            + QStringLiteral("版监考表文件（用户不能修改、删除、隐藏、改名、改路径！否则可能运行出错！）");
    labelled(QStringLiteral("'考试名称："), fileValue(s.examName));
    labelled(QStringLiteral("'同考场的考生来源："), QString::number(s.candidateSource));
    out << QStringLiteral("'选择本次考试科目：");
    for (const QString& item : s.Cmb[0].items)
        out << fileValue(item);
    // A lone "0" ends the list. Real entries start with a three-digit code, so they do not collide
    // with it.
    out << QStringLiteral("0");
    out << QStringLiteral("'人员或教师及需要监考、实际监考场次：");
    for (std::size_t r = 1; r < s.MSFGJs.size(); ++r) {
        const TeacherRow& t = s.MSFGJs[r];
        // The needed count is written with its "*", so a locked count is still locked after
        // loading.
        out << fileValue(NumberZeroPadded(3, t.code) + t.name) + QLatin1Char(',') + fileValue(t.needed)
                + QLatin1Char(',') + fileValue(t.actual);
    }
    out << QStringLiteral("0");
    out << QStringLiteral("'本次考场(不用的删除)：");
    for (const QString& item : s.Cmb[2].items)
        out << fileValue(item);
    out << QStringLiteral("0");
    labelled(QStringLiteral("'每个考场的监考教师数："), number(s.mInvigilatorsPerRoom));
    labelled(QStringLiteral("'全校次数："), fileValue(s.TxtZcs));
    labelled(QStringLiteral("'全校总考场数："), fileValue(s.TxtQxzkcs));
    labelled(QStringLiteral("'全校总场次："), fileValue(s.TxtZcc));
    // The box has the opposite sense of the label: ticked means that staff do not invigilate,
    // written as "否".
    labelled(QStringLiteral("'工作人员是否监考"), s.ChkGzrybjk ? QStringLiteral("否") : QStringLiteral("是"));
    labelled(QStringLiteral("'附言："), fileValue(s.postscript));
    labelled(QStringLiteral("'每班考场数："), number(s.mRoomsPerClass));
    labelled(QStringLiteral("'自动计算考场人数（0－否，1－是）："), number(s.mAutoRoomSize));
    labelled(QStringLiteral("'每考场考生数："), fileValue(s.TxtRs));
    // The file counts the allocation options from 1 and the state from 0; the clamp keeps the
    // index inside the three texts.
    const char* allocation[] = { "1", "2", "3" };
    labelled(QStringLiteral("'考号分配方式："),
        QString::fromLatin1(allocation[std::clamp(s.examNumberAllocation, 0, 2)]));
    // The numbers of single rooms are stored only for the third option, and the reader expects
    // them only after the digit "3".
    if (s.examNumberAllocation == 2) {
        const int rooms = roomCount(s);
        const int seats = platform::ValInt(s.TxtRs);
        labelled(QStringLiteral("'考场数："), number(rooms));
        labelled(QStringLiteral("'每个考场的人数："), number(seats));
        out << QStringLiteral("'各考场的考号：");
        for (int r = 1; r <= rooms; ++r) {
            out << NumberZeroPadded(3, r) + QStringLiteral("考场：");
            const auto it = s.mRoomExamNumbers.find(r);
            for (int seat = 1; seat <= seats; ++seat) {
                // A room that is not in the map, a seat beyond its list and a stored 0 all count
                // as having no number. The seat's line is still written, as "(05)" for instance,
                // because the reader expects one line per seat.
                const bool known = it != s.mRoomExamNumbers.end()
                    && seat <= static_cast<int>(it->second.size())
                    && it->second[static_cast<std::size_t>(seat - 1)] != 0;
                out << QLatin1Char('(') + NumberZeroPadded(2, seat) + QLatin1Char(')')
                        + (known ? QString::number(it->second[static_cast<std::size_t>(seat - 1)])
                                 : QString());
            }
        }
    }
    labelled(QStringLiteral("本班班主任回避："), number(s.ChkBbbzrhb));
    labelled(QStringLiteral("本校监考教师的自动确定方式："), s.choiceDigits);
    out << QStringLiteral("优先回避年级和优先回避学科：");
    // Sequences are counted from 1. Where the lists are shorter, the line is a lone comma, which
    // keeps two fields for each sequence.
    for (int i = 1; i <= s.mSequenceCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const QString grades = at < s.mSequenceAvoidGrades.size() ? s.mSequenceAvoidGrades[at] : QString();
        const QString subjects
            = at < s.mSequenceAvoidSubjects.size() ? s.mSequenceAvoidSubjects[at] : QString();
        out << fileValue(grades) + QLatin1Char(',') + fileValue(subjects);
    }
    labelled(QStringLiteral("优先不提示："), number(s.mNoPriorityPrompt));
    labelled(QStringLiteral("'工作人员表行数："), number(s.gStaffRowCount));
    const int staffRows = std::max(0, s.gStaffRowCount);
    // Row 0 is the heading, so one line more than the row count is written. Without stored cells
    // the heading comes from the column titles and other rows are commas only, giving the full
    // number of empty fields.
    for (int r = 0; r <= staffRows; ++r) {
        const auto at = static_cast<std::size_t>(r);
        out << (at < s.mStaffCells.size() ? joined(s.mStaffCells[at], kStaffColumns)
                                          : (r == 0 ? joined(s.mStaffColumnTitles, kStaffColumns)
                                                    : QString(kStaffColumns - 1, QLatin1Char(','))));
    }
    // An unconfirmed table is saved as having no rows. The blank heading line is still needed,
    // because the reader takes row 0 whatever the count.
    if (s.mUnconfirmed == 1) {
        labelled(QStringLiteral("'监考表行数："), QStringLiteral("0"));
        out << QString(kInvigilationColumns - 1, QLatin1Char(','));
    } else {
        labelled(QStringLiteral("'监考表行数："), number(s.mTableRowCount));
        for (int r = 0; r <= s.mTableRowCount; ++r) {
            const auto at = static_cast<std::size_t>(r);
            out << (at < s.mInvigilationCells.size() ? joined(s.mInvigilationCells[at], kInvigilationColumns)
                                                     : QString(kInvigilationColumns - 1, QLatin1Char(',')));
        }
    }
}

namespace {

// A count of the file beyond what the window's tables hold: the reader's message names it and its bound.
struct BeyondTable {
    // Not derived from std::exception, so it needs its own handler in readInvigilationFile; that
    // handler adds this text to the general message.
    QString what;
};

[[noreturn]] void beyond(const QString& what)
{
    throw BeyondTable { what };
}

// Both bounds are allowed. The value is handed back so that a count can be checked in the
// expression that uses it, before a table is sized by it.
int checkedCount(int value, int bound, const QString& what)
{
    if (value < 0 || value > bound)
        beyond(QStringLiteral("“") + what + QStringLiteral("”为") + QString::number(value)
            + QStringLiteral("，不在0到") + QString::number(bound) + QStringLiteral("之间。"));
    return value;
}

// The subjects, teachers and rooms of the lists carry three-digit codes.
void listWithinCodes(qsizetype count, const QString& what)
{
    // A longer list would need codes of more than three digits, while names are separated from
    // codes by cutting exactly three characters.
    if (count > kMaxListCodes)
        beyond(QStringLiteral("“") + what + QStringLiteral("”超过了") + QString::number(kMaxListCodes)
            + QStringLiteral("个。"));
}

// The header: the file's version, the exam's name and where the candidates come from.
int readHeader(InvigilationState& s, platform::FieldReader& in)
{
    const int version = VersionFromHeader(in.readLine());
    in.readText();
    // A name that is refused brings up the message of examNameUsable, but reading goes on and the
    // state keeps the name it had.
    const QString name = in.readText();
    // A name from a file chooses the next save only when it may name a file.
    if (examNameUsable(name))
        s.examName = name;
    // Older files have no such field; reading it anyway would shift every later field by two.
    if (version >= 1450) {
        in.readText();
        s.candidateSource = std::clamp(in.readInt(), 0, 2);
    }
    return version;
}

// The subjects of the exam.
void readSubjects(InvigilationState& s, platform::FieldReader& in)
{
    in.readText();
    s.Cmb[0].items.clear();
    for (QString item = in.readText(); item != QLatin1String("0"); item = in.readText())
        s.Cmb[0].items << item;
    listWithinCodes(s.Cmb[0].items.size(), QStringLiteral("本次考试科目"));
    s.LstKm = s.Cmb[0].items;
    s.Cmb[0].choose(s.Cmb[0].items.isEmpty() ? -1 : 0);
}

// The invigilating teachers with their needed and actual counts.
void readTeachers(InvigilationState& s, platform::FieldReader& in, int version)
{
    in.readText();
    // Row 0 of the teacher table is its heading and is carried over from the window; the teachers
    // start at index 1.
    std::vector<TeacherRow> teachers(1, s.MSFGJs.empty() ? TeacherRow {} : s.MSFGJs[0]);
    s.mActualTotal = 0;
    s.mMaxActualCount = 0;
    for (;;) {
        const QString first = in.readText();
        if (first == QLatin1String("0"))
            break;
        // A teacher's code is his position in the list. The code in the file is cut off and not
        // compared, so entries 001 and 003 would become codes 1 and 2.
        const int k = static_cast<int>(teachers.size());
        TeacherRow t { k, {}, {}, {} };
        // Before 1690 one field holds code, name and actual count in fixed columns: with a name
        // width of 4, the name is characters 3 to 6 and the count starts at 7. Such files hold no
        // needed count, so it stays empty.
        if (version < 1690) {
            const int width = std::max(1, gTeacherNameWidth);
            t.name = first.mid(3, width).trimmed();
            t.actual = first.mid(3 + width).trimmed();
        } else {
            t.name = first.mid(3);
            t.needed = in.readText();
            t.actual = in.readText();
        }
        // The parallel arrays must reach index k before the assignments below.
        s.growTeachers(k);
        s.mTeacherGridNames[static_cast<std::size_t>(k)] = first;
        s.mTeacherNames[static_cast<std::size_t>(k)] = t.name;
        // The "*" is removed only for the numeric copy; t.needed keeps it as the mark of a locked
        // count.
        const QString needed = t.needed.startsWith(QLatin1Char('*')) ? t.needed.mid(1) : t.needed;
        s.mNeededCounts[static_cast<std::size_t>(k)] = static_cast<float>(platform::Val(needed));
        const int actual = platform::ValInt(t.actual);
        s.mActualCounts[static_cast<std::size_t>(k)] = actual;
        s.mMaxActualCount = std::max(s.mMaxActualCount, actual);
        s.mActualTotal += actual;
        teachers.push_back(t);
        listWithinCodes(k, QStringLiteral("监考教师"));
    }
    // "总监考场次" shows the invigilations the file holds.
    s.LblZsjcc = QString::number(s.mActualTotal);
    // The window's teachers are the file's, and only the window's.
    s.MSFGJs = teachers;
    // The count leaves out the heading at index 0.
    s.mGridTeacherCount = static_cast<int>(teachers.size()) - 1;
    s.mTeacherNameCount = s.mGridTeacherCount;
    s.mTeacherNameColours.assign(teachers.size(), 0);
    s.mTeacherCurrentRow = 1;
    if (version < 1600 && s.mInvigilatorsPerRoom == 1) {
        in.readText();
        while (in.readText() != QLatin1String("0")) { }
    }
}

// The exam rooms.
void readRooms(InvigilationState& s, platform::FieldReader& in, int version)
{
    in.readText();
    s.Cmb[2].items.clear();
    for (QString item = in.readText(); item != QLatin1String("0"); item = in.readText()) {
        if (item.isEmpty() || item[0] < QLatin1Char('0') || item[0] > QLatin1Char('9'))
            item = NumberZeroPadded(3, s.Cmb[2].items.size() + 1) + item;
        s.Cmb[2].items << item;
        listWithinCodes(s.Cmb[2].items.size(), QStringLiteral("本次考场"));
    }
    s.Cmb[2].choose(s.Cmb[2].items.isEmpty() ? -1 : 0);
    // Older files have one more label and value here; both are read only to reach the next field.
    if (version < 1600) {
        in.readText();
        in.readText();
    }
}

// The exam's settings; returns the number of sequences (全校次数).
int readExamSettings(InvigilationState& s, platform::FieldReader& in, int version)
{
    in.readText();
    s.mInvigilatorsPerRoom = std::clamp(in.readInt(), 1, 2);
    in.readText();
    s.TxtZcs = in.readText();
    const int sequences = checkedCount(platform::ValInt(s.TxtZcs), kMaxSequences, QStringLiteral("全校次数"));
    // Only newer files have this pair of fields, so an older file must go straight on to the next
    // label.
    if (version >= 1750) {
        in.readText();
        s.TxtQxzkcs = in.readText();
    }
    in.readText();
    s.TxtZcc = in.readText();
    checkedCount(platform::ValInt(s.TxtZcc), kMaxRoomExams, QStringLiteral("全校总场次"));
    in.readText();
    // Reverses the writer's mapping: "是" clears the box and any other text ticks it.
    s.ChkGzrybjk = in.readText() == QStringLiteral("是") ? 0 : 1;
    in.readText();
    const QString note = in.readText();
    // An empty note is replaced by the standard sentence, so a note is suppressed with "无" and not
    // by leaving it empty.
    s.postscript = note.isEmpty() ? QStringLiteral("请在开考前15分钟到教务处领试卷。") : note;
    if (version >= 1450) {
        in.readText();
        s.mRoomsPerClass
            = std::max(1, checkedCount(in.readInt(), kMaxRoomsPerClass, QStringLiteral("每班考场数")));
        // The list is extended until the value has an entry: with 5 rooms per class and 4 entries,
        // "5" is added and index 4 selected.
        while (s.LstMbkcs.size() < s.mRoomsPerClass)
            s.LstMbkcs << QString::number(s.LstMbkcs.size() + 1);
        s.LstMbkcsIndex = s.mRoomsPerClass - 1;
        in.readText();
        s.mAutoRoomSize = in.readInt() ? 1 : 0;
    }
    in.readText();
    s.TxtRs = in.readText();
    if (const double seats = platform::Val(s.TxtRs); seats > kMaxSeatsPerRoom)
        beyond(QStringLiteral("“每考场考生数”为") + s.TxtRs + QStringLiteral("，一个考场最多")
            + QString::number(kMaxSeatsPerRoom) + QStringLiteral("人。"));
    // A room size of 0 is shown as an empty box.
    if (platform::Val(s.TxtRs) == 0)
        s.TxtRs.clear();
    return sequences;
}

// How exam numbers are given out, and the numbers of each room when they are given by room.
void readExamNumbers(InvigilationState& s, platform::FieldReader& in)
{
    in.readText();
    const QString allocation = in.readText();
    s.examNumberAllocation = allocation == QLatin1String("1") ? 0 : allocation == QLatin1String("2") ? 1 : 2;
    s.mRoomExamNumbers.clear();
    if (allocation == QLatin1String("3")) {
        in.readText();
        const int rooms = in.readCount(10000, "rooms");
        in.readText();
        const int seats = in.readCount(kMaxSeatsPerRoom, "seats");
        in.readText();
        for (int r = 1; r <= rooms; ++r) {
            // The room is taken from the line's first three characters and not from r, so the line
            // decides where its numbers go.
            const int room = platform::ValInt(in.readText().left(3));
            std::vector<long long>& numbers = s.mRoomExamNumbers[room];
            for (int seat = 1; seat <= seats; ++seat) {
                const QString line = in.readText();
                // A seat line looks like "(05)1234": the seat is read from inside the brackets and
                // the number from the fifth character on.
                const int at = platform::ValInt(line.mid(1, 2));
                if (at < 1 || at > 200)
                    throw platform::RuntimeError(6);
                // Growing the list fills skipped seats with 0, which the writer treats as no
                // number.
                if (static_cast<int>(numbers.size()) < at)
                    numbers.resize(static_cast<std::size_t>(at));
                numbers[static_cast<std::size_t>(at - 1)] = examNumberValue(line.mid(4));
            }
        }
    }
}

// The options of later versions: the head teachers, the choice digits, the grades and subjects each
// sequence avoids and the priority prompt.
void readSequenceOptions(InvigilationState& s, platform::FieldReader& in, int version, int sequences)
{
    if (version >= 1600) {
        in.readText();
        s.ChkBbbzrhb = in.readInt() ? 1 : 0;
        in.readText();
        s.choiceDigits = in.readText();
        in.readText();
        // One element more than the sequences, because they are indexed from 1 and element 0 stays
        // unused.
        s.mSequenceAvoidGrades.assign(static_cast<std::size_t>(sequences) + 1, QString());
        s.mSequenceAvoidSubjects.assign(static_cast<std::size_t>(sequences) + 1, QString());
        for (int i = 1; i <= sequences; ++i) {
            s.mSequenceAvoidGrades[static_cast<std::size_t>(i)] = in.readText();
            s.mSequenceAvoidSubjects[static_cast<std::size_t>(i)] = in.readText();
        }
        in.readText();
        s.mNoPriorityPrompt = in.readInt() ? 1 : 0;
    }
}

// Prepares the lists that readInvigilationTable indexes by teacher and sequence. It needs the
// teachers and settings already read, and must run before the table, whose rows add to counters
// that start here at 0.
void confirmCounts(InvigilationState& s, int sequences)
{
    // The counts as the window confirms them, before the tables are read.
    s.mSequenceCount = 0;
    s.mTotalRoomExams = 0;
    s.gInvigilationTeacherBound = std::max(s.gInvigilationTeacherBound, s.mGridTeacherCount);
    // The marks start empty and are padded later, when a teacher's first duty is read.
    s.mTeacherSequenceMarks.assign(static_cast<std::size_t>(s.gInvigilationTeacherBound) + 1, QString());
    s.mRoomExamsPerSequence.assign(static_cast<std::size_t>(sequences) + 1, 0);
    // With false, Zccqd stops after sizing the tables, so loading does not share out the needed
    // counts again and the file's own values stand.
    Zccqd(s, false);
}

// The staff table (page ②).
void readStaffTable(InvigilationState& s, platform::FieldReader& in, int version)
{
    in.readText();
    s.gStaffRowCount = in.readCount(1000, "staff rows", version < 1740 ? 9 : kStaffColumns);
    // Files before 1740 have 9 fields per row. The remaining columns stay empty, as assign has
    // cleared them.
    const int staffColumns = version < 1740 ? 9 : kStaffColumns;
    s.mStaffCells.assign(static_cast<std::size_t>(std::max(0, s.gStaffRowCount)) + 1, {});
    for (int r = 0; r <= std::max(0, s.gStaffRowCount); ++r)
        for (int c = 0; c < staffColumns; ++c)
            s.mStaffCells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = in.readText();
    // The page keeps at least kStaffRows rows below its heading, even when the file has fewer, and
    // grows when it has more.
    s.MSFG1.assign(std::max<std::size_t>(1 + kStaffRows, s.mStaffCells.size()), {});
    for (std::size_t r = 0; r < s.mStaffCells.size(); ++r)
        s.MSFG1[r] = s.mStaffCells[r];
    // A blank first heading means the file has no usable titles, so the window's own are shown.
    if (s.mStaffCells[0][0].isEmpty())
        s.MSFG1[0] = s.mStaffColumnTitles;
}

// The invigilation table, each row's invigilators marked for their sequence and kept as their duties.
void readInvigilationTable(InvigilationState& s, platform::FieldReader& in, int sequences)
{
    in.readText();
    const int rows = in.readCount(kMaxRoomExams, "table rows", kInvigilationColumns);
    s.mTableRowCount = rows;
    s.mInvigilationCells.assign(static_cast<std::size_t>(rows) + 1, {});
    s.mRoomExamSwapMarks.assign(static_cast<std::size_t>(rows) + 1, {});
    // The file's headings are read only to get past them; the window's headings replace them at
    // the end.
    for (int c = 0; c < kInvigilationColumns; ++c)
        s.mInvigilationCells[0][static_cast<std::size_t>(c)] = in.readText();
    // The state is a copy of the window's, so the duties of the table shown before must go or the
    // new ones would be appended to them.
    for (QString& duties : s.mTeacherDutyRows)
        duties.clear();
    s.mCurrentSequence = 1;
    for (int i = 1; i <= rows; ++i) {
        auto& row = s.mInvigilationCells[static_cast<std::size_t>(i)];
        for (int c = 0; c < kInvigilationColumns; ++c)
            row[static_cast<std::size_t>(c)] = in.readText();
        const int sequence = platform::ValInt(row[0]);
        // The sequence indexes lists sized by the number of sequences, so a value outside 1 to
        // that number stops the reading before they are touched.
        if (sequence < 1 || sequence > sequences)
            throw platform::RuntimeError(6);
        s.mCurrentSequence = sequence;
        ++s.mRoomExamsPerSequence[static_cast<std::size_t>(sequence)];
        const int roomExam = platform::ValInt(row[1]);
        // Checked before the number is used to place an invigilator, so that a damaged row cannot
        // ask for an oversized table.
        if (roomExam > kMaxRoomExamsPerSequence)
            beyond(QStringLiteral("监考表第") + QString::number(i) + QStringLiteral("行的场次号为") + row[1]
                + QStringLiteral("，一次考试最多") + QString::number(kMaxRoomExamsPerSequence)
                + QStringLiteral("场。"));
        // The two invigilators stand in columns 11 and 12; an empty cell is a free place.
        for (int slot = 1; slot <= 2; ++slot) {
            const QString invigilator = row[static_cast<std::size_t>(10 + slot)];
            if (invigilator.isEmpty())
                continue;
            // The current teacher row is saved and put back around the lookup, so reading the
            // table does not move it.
            const int row0 = s.mTeacherCurrentRow;
            // A name that is not found gets code 0, which is no teacher's code; its duties collect
            // there and the other teachers' stay correct.
            const int code = Hjsxh(s, invigilator).value_or(0);
            s.mTeacherCurrentRow = row0;
            s.growTeachers(code);
            QString& marks = s.mTeacherSequenceMarks[static_cast<std::size_t>(code)];
            // One character per sequence, "1" where the teacher is on duty: with 5 sequences, a
            // duty in the third gives "00100". The padding must come first, or the position might
            // not exist yet.
            if (marks.size() < sequences)
                marks += QString(sequences - marks.size(), QLatin1Char('0'));
            marks[sequence - 1] = QLatin1Char('1');
            s.sequenceInvigilator(sequence, std::max(1, roomExam), slot) = invigilator;
            // Adds the row as four digits, row 12 as "0012". As the rows are read in order, each
            // teacher's duties stay in table order.
            s.mTeacherDutyRows[static_cast<std::size_t>(code)] += NumberZeroPadded(4, i);
        }
    }
    // The table shows what the file holds; the headings stay the window's.
    const auto tableRows = std::max(s.MSFG.size(), static_cast<std::size_t>(rows) + 1);
    // The headings are copied out before MSFG is cleared, because assign would wipe them.
    const auto headings = s.MSFG.empty() ? std::array<QString, kInvigilationColumns> {} : s.MSFG[0];
    s.MSFG.assign(tableRows, {});
    s.MSFG[0] = headings;
    for (int i = 1; i <= rows; ++i)
        s.MSFG[static_cast<std::size_t>(i)] = s.mInvigilationCells[static_cast<std::size_t>(i)];
    s.mInvigilationCells[0] = headings;
}

// The order is that of the file and also one of dependence: the version comes from the header, the
// number of sequences from the settings, and confirmCounts sizes the lists before the tables fill
// them.
void readInto(InvigilationState& s, const QStringList& lines)
{
    platform::FieldReader in(lines);
    {
        const int version = readHeader(s, in);
        readSubjects(s, in);
        readTeachers(s, in, version);
        readRooms(s, in, version);
        const int sequences = readExamSettings(s, in, version);
        readExamNumbers(s, in);
        readSequenceOptions(s, in, version, sequences);
        confirmCounts(s, sequences);
        readStaffTable(s, in, version);
        readInvigilationTable(s, in, sequences);
    }
    // Set last, so that the next save writes the table's rows instead of an empty table.
    s.mUnconfirmed = 0;
}

} // namespace

// On failure a message is shown, the result is false and s is untouched. This costs one copy of
// the whole state per load.
bool readInvigilationFile(InvigilationState& s, const QStringList& lines)
{
    const QString damaged = QStringLiteral("监考表文件没有内容或内容有错！");
    // The file is read into a copy: a damaged file leaves the window as it was.
    InvigilationState read = s;
    try {
        readInto(read, lines);
    } catch (const BeyondTable& e) {
        // A count beyond its bound is reported with its name and limit; other errors give only the
        // general text.
        ShowError(damaged + QStringLiteral("\n　　") + e.what);
        return false;
    } catch (const std::exception&) {
        ShowError(damaged);
        return false;
    }
    s = std::move(read);
    return true;
}

// A file that cannot be read is returned as Missing without a message, so telling the user is left
// to the caller. Damaged has already been reported here or in readInvigilationFile.
InvigilationFileRead openInvigilationFile(InvigilationState& s, const QString& path)
{
    QStringList lines;
    if (!platform::readGbkLines(path, lines))
        return InvigilationFileRead::Missing;
    // The file is expected in GBK. Text in UTF-8 would decode to wrong characters, so it is
    // refused with its own message before any field is interpreted.
    if (platform::gbk::isUtf8File(path)) {
        ShowError(platform::gbk::utf8FileMessage(QStringLiteral("监考表文件"), path));
        return InvigilationFileRead::Damaged;
    }
    return readInvigilationFile(s, lines) ? InvigilationFileRead::Read : InvigilationFileRead::Damaged;
}

} // namespace exams
