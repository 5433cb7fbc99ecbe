#include "core/TeacherNamesFile.h"

#include "core/PartialReads.h"

#include "core/Backups.h"
#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/ModelShape.h"

#include "platform/Errors.h"
#include "platform/FieldReader.h"
#include "platform/TextFile.h"
#include "platform/VbString.h"

#include <QFile>
#include <algorithm>
#include <vector>

namespace Module1 {

using platform::FieldReader;
using platform::kFullBlank;
using platform::Mid;
using platform::Right;
using platform::RuntimeError;

namespace {

const QString kHash = QStringLiteral("#");
// The version below which the layout of the file is not understood any more, in hundredths.
constexpr int kOldestReadableVersion = 1620;

struct TeacherRecord {
    QString name;
    QString abbr1;
    QString abbr2;
};

// Empty or only half-width blanks: the place of a name that was left out.
bool isBlankField(const QString& f)
{
    return std::all_of(f.begin(), f.end(), [](QChar c) { return c == QLatin1Char(' '); });
}

bool isBlankNameChar(const QString& ch)
{
    return ch == QString(kFullBlank) || ch == QLatin1String(" ");
}

// Clears a flag that lives for one read, however the read ends.
struct ResetOnExit {
    int& flag;
    ~ResetOnExit() { flag = 0; }
};

// Names are stored with every half-width character in its full-width form, so that no comma or quote can
// break a line of the file; the same for the two-character abbreviation, which is written as held.
QString withoutFieldBreakers(QString text)
{
    text.replace(QLatin1Char(','), QStringLiteral("，"));
    text.replace(QLatin1Char('"'), QStringLiteral("＂"));
    return text;
}

QString versionRefusal()
{
    return QStringLiteral("　　抱歉！本版本不能读取低于16.20以前版本的数据！用户把《Kelvora》在文件夹")
        + gFileBasePath
        + QStringLiteral(
            "自动产生的几个数据文件（.dat、_Rm.txt、_Qxsz.txt、_Bjsz.txt、_Kb.txt，不要备份文件）"
            "作为电子邮件的附件传给")
        + gSupportContact + QStringLiteral("，我们可以代为转换成新版本格式。");
}

// Reads the records of the list one after the other, cleaning every name and settling the abbreviations.
class TeacherListReader {
public:
    TeacherListReader(const QStringList& lines, const QString& path, bool namesOnly)
        : m_in(lines)
        , m_path(path)
        , m_namesOnly(namesOnly)
        , m_width(gTeacherNameWidth)
    {
    }

    // The header is one field: it holds no half-width comma.
    QString readHeader() { return m_in.readText(); }

    // Reads after the header up to the "#". Returns the warning shown when the list is damaged or has no
    // end; the records before the damage are kept.
    QString readList()
    {
        try {
            QString raw = nextName();
            // Nameless records at the start are dropped without a question.
            while (isBlankField(raw)) {
                m_in.readText();
                m_in.readText();
                ++m_droppedNameless;
                raw = nextName();
            }
            while (raw != kHash) {
                if (!readRecord(raw))
                    return m_problem;
                if (!nextNamedRecord(raw))
                    break; // the list ended inside a nameless record
            }
            m_reachedEnd = true;
            return {};
        } catch (const RuntimeError& e) {
            if (e.code != platform::kInputPastEnd)
                throw;
            return missingEnd();
        }
    }

    std::vector<TeacherRecord> records;
    bool remakeAbbreviations = false;
    int width() const { return m_width; }
    bool reachedEnd() const { return m_reachedEnd; }

    // What the read changed of the records it kept or dropped, in the user's words; "" when nothing.
    QString repairText() const
    {
        QStringList parts;
        if (m_droppedNameless > 0)
            parts << QStringLiteral("开头有") + NumberText(m_droppedNameless)
                    + QStringLiteral("个没有姓名的记录，已在内存中删除，其后教师的代码随之改变");
        if (m_lengthenedNames > 0)
            parts << QStringLiteral("有") + NumberText(m_lengthenedNames)
                    + QStringLiteral("个教师姓名不足2个字，已在内存中补上“Ｘ”");
        if (m_cutNames > 0)
            parts << QStringLiteral("有") + NumberText(m_cutNames)
                    + QStringLiteral("个教师姓名超过6个字，已在内存中截为前6字");
        return parts.join(QStringLiteral("；"));
    }

private:
    QString nextName()
    {
        const QString raw = m_in.readText();
        m_nameLine = m_in.lineNumber();
        m_width = std::max(m_width, static_cast<int>(raw.size()));
        return raw;
    }

    // One record whose name field is raw; false when the name is unusable and reading stops there.
    bool readRecord(const QString& raw)
    {
        const int code = static_cast<int>(records.size()) + 1;
        if (code > kMaxTeachers) {
            // Teacher codes are written in 3 digits and 999 stands for several teachers.
            m_problem = QStringLiteral("　　“教师姓名”数据文件“") + m_path + QStringLiteral("”第")
                + NumberText(m_nameLine) + QStringLiteral("行的教师超过了") + NumberText(kMaxTeachers)
                + QStringLiteral("个，文件已损坏！已读入前") + NumberText(kMaxTeachers)
                + QStringLiteral(
                    "个教师，其后的内容没有读入。请检查该文件，或者进入主菜单，按“还原”按钮，还原"
                    "教师姓名文件。");
            ShowError(m_problem);
            return false;
        }
        QString name = raw;
        if (name.endsWith(QLatin1Char('\t')))
            name.chop(1);
        name.remove(QLatin1Char(' '));
        if (name.isEmpty()) {
            m_problem = QStringLiteral("　　“教师姓名”数据文件“") + m_path + QStringLiteral("”第")
                + NumberText(m_nameLine) + QStringLiteral("行的第") + NumberText(code)
                + QStringLiteral("个教师姓名“") + raw
                + QStringLiteral("”去掉空格后什么也没有，文件已损坏！已读入前") + NumberText(code - 1)
                + QStringLiteral("个教师，其后的内容没有读入。请检查该行，或者进入主菜单，按“还原”按钮，还原"
                                 "教师姓名文件。");
            ShowError(m_problem);
            return false;
        }
        const QString rule = QStringLiteral("个字，姓名必须2～6个字，1字简称1个字，2字简称2个字。");
        if (name.size() < 2) {
            ShowInfo(QStringLiteral("　　第") + NumberText(code) + QStringLiteral("个教师姓名") + name
                + NumberText(name.size()) + rule + QStringLiteral("将自动把该教师姓名改为") + name
                + QStringLiteral("“Ｘ”。"));
            name += QStringLiteral("Ｘ");
            ++m_lengthenedNames;
        }
        if (name.size() > 6) {
            ShowInfo(QStringLiteral("　　第") + NumberText(code) + QStringLiteral("个教师姓名") + name
                + NumberText(name.size()) + rule + QStringLiteral("已自动把该教师姓名改为前6字。"));
            name = name.left(6);
            ++m_cutNames;
        }
        if (name.size() == 2)
            name = name.left(1) + kFullBlank + name.right(1);
        ToFullWidth(name);
        m_width = std::max(m_width, static_cast<int>(name.size()));

        TeacherRecord t { name, {}, {} };
        if (!m_namesOnly) {
            bool pastEnd = false;
            if (m_pendingAccepted) {
                t.abbr1 = m_pendingAbbr1;
                t.abbr2 = name;
                m_pendingAccepted = false;
            } else {
                try {
                    t.abbr1 = m_in.readText();
                    t.abbr2 = m_in.readText();
                    const QString& line = m_in.lines().at(m_in.lineNumber() - 1);
                    if (line.endsWith(QLatin1Char('\t')))
                        remakeAbbreviations = true; // pasted columns: every abbreviation is made again
                } catch (const RuntimeError& e) {
                    if (e.code != platform::kInputPastEnd)
                        throw;
                    pastEnd = true; // the name is kept; its abbreviations are made below
                }
            }
            settleAbbreviations(t, code);
            records.push_back(t);
            if (pastEnd)
                throw RuntimeError(platform::kInputPastEnd);
            return true;
        }
        records.push_back(t);
        return true;
    }

    void settleAbbreviations(TeacherRecord& t, int code)
    {
        const QString& name = t.name;
        QString& a1 = t.abbr1;
        QString& a2 = t.abbr2;
        if (a1.endsWith(QLatin1Char('\n')))
            a1.chop(1);
        if (a2.endsWith(QLatin1Char('\n')))
            a2.chop(1);
        if (a2.size() == 1)
            a2 += gFullWidthDigits[code % 10];
        if (a2.size() > 2) {
            a2.remove(kFullBlank);
            a2.remove(QLatin1Char(' '));
        }
        const bool innerBlank = isBlankNameChar(Mid(name, 2, 1));
        if (a2.isEmpty())
            a2 = innerBlank ? name.left(1) + name.right(1) : name.mid(1);
        if (a1.isEmpty() && a2.size() == 2) {
            a1 = name.right(1);
        } else if (a1.isEmpty() && a2.size() == 1) {
            // A two-character abbreviation that shrank to one character becomes the one-character one;
            // the two-character one is made from the name (the next record's name is not touched).
            a1 = a2;
            a2 = Mid(name, 2, 1) == QString(kFullBlank) ? name.left(1) + name.right(1) : Right(name, 2);
        }
        if (a1.size() != 1)
            a1.clear();
        a2 = withoutFieldBreakers(a2);
    }

    // After a record: reads the next name field, asking about nameless records on the way. Returns false
    // when the list ended at a "#" inside a nameless record.
    bool nextNamedRecord(QString& raw)
    {
        raw = nextName();
        while (isBlankField(raw)) {
            const QString abbr1 = m_in.readText();
            if (abbr1 == kHash)
                return false;
            const QString abbr2 = m_in.readText();
            if (AskYesNo(QStringLiteral("　　代码为") + NumberText(static_cast<int>(records.size()) + 1)
                    + QStringLiteral("的教师没有姓名，但有1字简称“") + abbr1 + QStringLiteral("”和2字简称“")
                    + abbr2
                    + QStringLiteral("”，将把姓名定为和2字简称相同。如果按“是”，就确认此操作，如果按“否”，就"
                                     "删除该教师。"))) {
                raw = abbr2;
                m_width = std::max(m_width, static_cast<int>(raw.size()));
                m_pendingAccepted = !m_namesOnly;
                m_pendingAbbr1 = abbr1;
                return true;
            }
            raw = nextName();
        }
        return true;
    }

    QString missingEnd()
    {
        const QString text = QStringLiteral("　　") + gVersionEditionText
            + QStringLiteral("“教师姓名”数据文件“") + m_path
            + QStringLiteral("”出现输入超出文件尾的错误！文件的最后一行应当是“#”。已读入文件中的")
            + NumberText(static_cast<int>(records.size()))
            + QStringLiteral("个教师。如果教师不全，请进入主菜单，按“还原”按钮，还原教师姓名文件；"
                             "否则保存教师姓名时将自动补上最后一行“#”。");
        ShowInfo(text);
        return text;
    }

    FieldReader m_in;
    QString m_path;
    bool m_namesOnly;
    int m_width;
    int m_nameLine = 0;
    bool m_reachedEnd = false;
    bool m_pendingAccepted = false;
    QString m_pendingAbbr1;
    QString m_problem;
    int m_droppedNameless = 0; // nameless records at the start, dropped
    int m_lengthenedNames = 0; // names of one character, given "Ｘ"
    int m_cutNames = 0; // names of more than 6 characters, cut
};

void storeTeacherTable(const std::vector<TeacherRecord>& records)
{
    const int n = static_cast<int>(records.size());
    gTeacherNames.redim({ { 0, 3 }, { 0, std::max(n, 1) } });
    gTeacherNames(0, 0) = QString(3, kFullBlank);
    gTeacherNames(1, 0) = QString(1, kFullBlank);
    gTeacherNames(2, 0) = QString(2, kFullBlank);
    gTeacherNames(3, 0) = QString(3, kFullBlank);
    for (int k = 1; k <= n; ++k) {
        const TeacherRecord& t = records[k - 1];
        gTeacherNames(0, k) = t.name;
        gTeacherNames(1, k) = t.abbr1;
        gTeacherNames(2, k) = t.abbr2;
        gTeacherNames(3, k) = t.name.left(3);
    }
    gTeacherCount = n;
    gTeacherArrayBound = n;
}

TeacherNamesSaveResult saveFailed(const QString& errorText)
{
    ShowError(
        QStringLiteral("　　教师姓名文件没有保存！") + errorText + QStringLiteral("原来的文件没有改变。"));
    return { TeacherNamesSaveStatus::Failed, errorText };
}

} // namespace

TeacherNamesLoadResult LoadTeacherNames(bool surnameAbbreviations)
{
    ResetOnExit pasted { gNamesJustPasted };
    const QString path = gNamesSourceMode == 2 ? gImportNamesPath : gTeacherNamesPath;
    QStringList lines;
    QString unreadable;
    if (!platform::readGbkLines(path, lines, &unreadable)) {
        TeacherNamesLoadResult result;
        if (QFile::exists(path)) {
            // Kept as it was: the file is there but cannot be read now.
            result.status = TeacherNamesLoadStatus::Incomplete;
            result.problem = QStringLiteral("　　") + unreadable;
            ShowError(result.problem);
            if (gNamesSourceMode != 2)
                NotePartialRead(SchoolFile::TeacherNames, path,
                    QStringLiteral("文件无法读取，内存中的教师表不是它的内容"));
            return result;
        }
        storeTeacherTable({});
        gTeacherNames(1, 0).clear();
        gTeacherNames(2, 0).clear();
        gTeacherNames(3, 0).clear();
        ShapeModelToCounts();
        return result;
    }
    return LoadTeacherNamesFromLines(lines, path, surnameAbbreviations);
}

TeacherNamesLoadResult LoadTeacherNamesFromLines(
    const QStringList& lines, const QString& sourcePath, bool surnameAbbreviations)
{
    ResetOnExit pasted { gNamesJustPasted };
    const bool namesOnly = gNamesJustPasted == 1;
    TeacherNamesLoadResult result;

    TeacherListReader reader(lines, sourcePath, namesOnly);
    if (!lines.isEmpty()) {
        gFileVersion = VersionFromHeader(reader.readHeader());
        if (gFileVersion < kOldestReadableVersion) {
            // Refused before anything is changed, so that a failed import keeps the current list.
            result.problem = versionRefusal();
            ShowError(result.problem);
            result.status = TeacherNamesLoadStatus::VersionTooOld;
            return result;
        }
        result.problem = reader.readList();
    } else {
        result.problem = QStringLiteral("　　") + gVersionEditionText + QStringLiteral("“教师姓名”数据文件“")
            + sourcePath
            + QStringLiteral(
                "”是空的，出现输入超出文件尾的错误！请进入主菜单，按“还原”按钮，还原教师姓名文件。");
        ShowInfo(result.problem);
    }

    storeTeacherTable(reader.records);
    gTeacherNameWidth = reader.width();
    gPrintTeacherNameWidth = gTeacherNameWidth;
    if (reader.remakeAbbreviations)
        MakeTeacherAbbreviations(surnameAbbreviations);
    ShapeModelToCounts();
    result.teachers = gTeacherCount;
    result.status = reader.reachedEnd() ? TeacherNamesLoadStatus::Loaded : TeacherNamesLoadStatus::Incomplete;
    // Names brought in from another school's file replace the list; only a read of the own file can leave
    // part of it out of memory.
    if (gNamesSourceMode != 2) {
        QStringList loss;
        if (result.status == TeacherNamesLoadStatus::Incomplete)
            loss << QStringLiteral("只读入了前") + NumberText(gTeacherCount)
                    + QStringLiteral("个教师，其后的记录没有读入");
        // Names the user has just pasted are the user's own, told of each change as it is made.
        if (const QString repairs = reader.repairText(); !namesOnly && !repairs.isEmpty())
            loss << repairs;
        if (!loss.isEmpty())
            NotePartialRead(SchoolFile::TeacherNames, sourcePath, loss.join(QStringLiteral("；")));
        else
            ForgetPartialRead(SchoolFile::TeacherNames);
    }

    if (namesOnly && result.status == TeacherNamesLoadStatus::Loaded) {
        MakeTeacherAbbreviations(surnameAbbreviations);
        if (gNamesSourceMode == 0) {
            // The names-only form becomes the full form only through the checked save, after a backup.
            result.rewriteAttempted = true;
            result.rewrite = SaveTeacherNamesFile(false, QStringLiteral("粘贴教师姓名前自动"));
        }
    }
    return result;
}

QStringList TeacherNamesFileLines()
{
    QStringList out;
    out << QStringLiteral("'") + QString::fromUtf16(kProductName) + gVersionText
            + QStringLiteral("版教师姓名文件（用户不能修改、删除、隐藏、改名、改路径！否则可能运行出错！）");
    gTeacherNames.redimPreserve({ { 0, 3 }, { 0, std::max(gTeacherArrayBound, gTeacherCount) } });
    for (int k = 1; k <= gTeacherCount; ++k) {
        const QString name = withoutFieldBreakers(gTeacherNames(0, k));
        gTeacherNames(0, k) = name;
        ToFullWidth(gTeacherNames(1, k));
        gTeacherNames(2, k) = withoutFieldBreakers(gTeacherNames(2, k));
        gTeacherNames(3, k) = name.left(3);
        gTeacherNameWidth = std::max(gTeacherNameWidth, static_cast<int>(name.size()));
        out << name + QLatin1Char(',') + gTeacherNames(1, k) + QLatin1Char(',') + gTeacherNames(2, k);
    }
    out << kHash;
    return out;
}

TeacherNamesSaveResult SaveTeacherNamesFile(bool orderChanged, const QString& backupLabel)
{
    if (gMergedTimetable) {
        ShowInfo(kMergedTimetableReadOnlyText);
        return { TeacherNamesSaveStatus::NoPermission, {} };
    }
    if (gUsagePasswordState != 2) {
        ShowInfo(QStringLiteral("因用户自定的使用密码输入错误，没有保存文件的权限，不能保存教师姓名文件！"));
        return { TeacherNamesSaveStatus::NoPermission, {} };
    }
    bool declined = false;
    if (orderChanged) {
        AskYesNoDefaultNo(QStringLiteral("　　您进行了教师姓名的编辑工作，教师姓名有了变化。1、如果还没有编辑"
                                         "全校条件，现在可以保存编辑后的教师姓名；"
                                         "2、如果已经编辑全校条件，而且您删除了教师，现在可以保存教师姓名，然"
                                         "后分别进入“全校排课条件”和“班级排课数据”"
                                         "模块，并保存数据。\r\n　　现在保存教师姓名吗？"));
        declined = gLastMsgBoxResult != kAnswerYes;
    }
    if (gTeacherCount <= 0) {
        ShowInfo(QStringLiteral("没有输入姓名，不能保存！新建排课文件作废！"));
        return { TeacherNamesSaveStatus::NoTeachers, {} };
    }
    if (declined)
        return { TeacherNamesSaveStatus::Declined, {} };
    if (!MaySaveSchoolFile(SchoolFile::TeacherNames, SaveRequest::Asked, { gTeacherNamesPath }))
        return { TeacherNamesSaveStatus::Declined, {} };

    if (!backupLabel.isEmpty() && QFile::exists(gTeacherNamesPath)
        && !ConfirmAfterBackup(BackupDataFile(gTeacherNamesPath, backupLabel)))
        return { TeacherNamesSaveStatus::Declined, {} };

    platform::GbkTextWriter marker;
    marker.writeLine(QStringLiteral("自动产生的说明文件"));
    if (const platform::SaveResult r = marker.commit(gMarkerFilePath); !r)
        return saveFailed(r.errorText);

    platform::GbkTextWriter names;
    for (const QString& line : TeacherNamesFileLines())
        names.writeLine(line);
    if (const platform::SaveResult r = names.commit(gTeacherNamesPath); !r)
        return saveFailed(r.errorText);

    if (Mid(gOperationMode, 3, 2) == QStringLiteral("新建")) {
        // The file is saved; a copy that could not be made is told, so that the user knows there is none.
        const BackupResult copy = BackupDataFile(gTeacherNamesPath, QStringLiteral("新建排课文件时"));
        if (!copy.ok && !copy.errorText.isEmpty())
            ShowError(copy.errorText + QStringLiteral("\r\n　　教师姓名文件已经保存，但是没有做备份。"));
    }
    NoteSchoolFileSaved(SchoolFile::TeacherNames);
    ShapeModelToCounts();
    return { TeacherNamesSaveStatus::Saved, {} };
}

bool SavePlainTeacherList(const QStringList& namesInGridOrder)
{
    if (gMergedTimetable) {
        ShowInfo(kMergedTimetableReadOnlyText);
        return false;
    }
    const QString path = gFileBasePath + QStringLiteral("_教师姓名清单（不用于排课）.txt");
    if (!AskYesNo(QStringLiteral("　　将保存文件“") + path
            + QStringLiteral("”，里面不含教师的代码和简称，不能用于本软件的排课！如果需要保存用于本软件排课的"
                             "教师姓名文件“")
            + gTeacherNamesPath + QStringLiteral("”，就不用按本按钮。确认要保存吗？")))
        return false;
    platform::GbkTextWriter w;
    w.writeLine(QStringLiteral("'") + QString::fromUtf16(kProductName) + gVersionText
        + QStringLiteral("版教师姓名清单（共") + NumberText(gTeacherCount)
        + QStringLiteral("人，没有简称，不能用于本软件的排课！）"));
    for (const QString& name : namesInGridOrder)
        w.writeLine(name);
    if (const platform::SaveResult r = w.commit(path); !r) {
        ShowError(QStringLiteral("　　教师姓名清单没有保存！") + r.errorText);
        return false;
    }
    return true;
}

} // namespace Module1
