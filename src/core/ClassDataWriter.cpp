/*
 * Turns the class data held in the model into the text of the class-data file and puts it on disk.
 * SaveClassDataFile settles whether saving is allowed and where to, lets WriteClassData fill a
 * fresh writer, and commits that writer to the target only when the filling succeeded.
 * WriteClassData runs in two passes over the same classes and rows: the first only looks for
 * negative values, the second composes the lines, so a refusal comes before any output exists.
 */
#include "core/ClassDataWriter.h"

#include "core/ClassDataReader.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "core/ModelShape.h"
#include "core/PartialReads.h"
#include "platform/TextFile.h"
#include "platform/VbString.h"

namespace Module1 {

using platform::Code;
using platform::GbkTextWriter;

namespace {

QString num(int n)
{
    return GbkTextWriter::numberField(n);
}

// The name as the block's name field: trimmed and full-width, so that no comma or quote in it can split or
// swallow a field. The reader takes names from the conditions, not from here.
QString nameField(int g, int l)
{
    QString name = platform::Trim(gClassNames(g, l));
    return ToFullWidth(name);
}

} // namespace

bool WriteClassData(GbkTextWriter& out)
{
    ShapeModelToCounts();

    // Every value is checked before anything is written.
    for (int g = gFirstGrade; g <= gLastGrade; ++g) {
        for (int l = 1; l <= gClassesPerGrade[g]; ++l) {
            for (int n = 1; n <= gClassCourseCount(g, l); ++n) {
                // All five items of a row are checked, not just the course code that opens its
                // line. Zero passes; the first negative value ends the whole write, and the
                // message gives the class and the row number n.
                for (int item = 1; item <= 5; ++item) {
                    if (gClassCourseData(n, item, g, l) >= 0)
                        continue;
                    ShowError(QStringLiteral("　　") + platform::TrimRight(gClassNames(g, l))
                        + QStringLiteral("的第") + NumberText(n)
                        + QStringLiteral(
                            "科的排课数据中有负数，不能保存班级数据文件！请先修改该班的排课数据。"));
                    return false;
                }
            }
        }
    }

    // The text is composed in a writer of its own and reaches out in a single step at the end.
    GbkTextWriter text;
    text.writeLine(QStringLiteral("'") + QString::fromUtf16(kProductName) + gVersionText
        + QStringLiteral("版班级数据文件（用户不能修改、删除、隐藏、改名！否则可能运行出错！）"));
    text.writeLine(QStringLiteral(
        "'注意：以下各数据间的逗号必需是英文半角标点，不能是中文标点！说明中的逗号必需用中文标点，不能用"
        "英文标点！"));
    text.writeLine(QStringLiteral("'合教数："));
    // A negative count is written as 0, so the number in the file agrees with the records that
    // follow it. At 0 the heading of the record columns is left out too.
    const int joint = std::max(gJointTeachingCount, 0);
    text.writeNumberLine(joint);
    if (joint > 0) {
        text.writeLine(QStringLiteral("'合教序号，年级代码，班级代码，课程代码，合教教师代码："));
        for (int i = 1; i <= joint; ++i)
            text.writeLine(QStringLiteral("(") + QString::number(i) + QStringLiteral("),")
                + num(gJointTeaching(1, i)) + QLatin1Char(',') + num(gJointTeaching(2, i)) + QLatin1Char(',')
                + Code(gJointTeaching(3, i), 3) + QLatin1Char(',') + Code(gJointTeaching(4, i), 3));
    }
    text.writeLine(QString::fromUtf16(kClassSectionMark)
        + QStringLiteral(
            "：每班首行为年级代码、班级代码和班级名称（名称后有“未”表示该班排课数据未输完）；以下每行一科："
            "课程代码、任课教师代码、每周节数（含补课）、专用教室代码、其中补课节数；末行为－1（根据各课程排"
            "课难易自动确定排课顺序）或－2（按所列各课程先后顺序排课）。"));
    for (int g = gFirstGrade; g <= gLastGrade; ++g) {
        for (int l = 1; l <= gClassesPerGrade[g]; ++l) {
            QString head = num(g) + QLatin1Char(',') + num(l) + QLatin1Char(',') + nameField(g, l);
            // The mark joins the name without a comma, so it stays inside the third field. A class
            // with no course rows still gets this line and its closing mark.
            if (gClassDataFinished(g, l) == 0)
                head += kUnfinishedMark;
            text.writeLine(head);
            // Items leave in the order 1, 2, 3, 5, 4, because the heading above puts the room code
            // before the make-up periods. A row holding 7, 12, 5, 1, 30 is written with the values
            // 7, 12, 5, 30, 1.
            for (int n = 1; n <= gClassCourseCount(g, l); ++n)
                text.writeLine(num(gClassCourseData(n, 1, g, l)) + QLatin1Char(',')
                    + num(gClassCourseData(n, 2, g, l)) + QLatin1Char(',') + num(gClassCourseData(n, 3, g, l))
                    + QLatin1Char(',') + num(gClassCourseData(n, 5, g, l)) + QLatin1Char(',')
                    + num(gClassCourseData(n, 4, g, l)));
            // The mark is the order negated: -1 by difficulty (1), -2 in the listed order (2). A class whose
            // order was never chosen is scheduled, shown and so written in the listed order.
            text.writeNumberLine(gClassScheduleOrder(g, l) == 1 ? -1 : -2);
        }
    }
    out.write(text.text());
    return true;
}

bool SaveClassDataFile(const QString& path)
{
    if (gMergedTimetable) {
        ShowInfo(kMergedTimetableReadOnlyText);
        return false;
    }
    if (gUsagePasswordState != 2) {
        ShowInfo(
            QStringLiteral("　　因用户自定的使用密码输入错误，没有保存文件的权限，不能保存班级数据文件！"));
        return false;
    }
    const QString target = path.isEmpty() ? gClassDataPath : path;
    if (!MaySaveSchoolFile(SchoolFile::ClassData, SaveRequest::Asked, { target }))
        return false;
    GbkTextWriter out;
    if (!WriteClassData(out))
        return false;
    const platform::SaveResult r = out.commit(target);
    if (!r.ok) {
        ShowError(QStringLiteral("　　班级数据文件没有保存成功！") + r.errorText
            + QStringLiteral("原来的文件没有改变。"));
        return false;
    }
    // Reached only after a successful commit, so a refused or failed save is never noted as saved.
    NoteSchoolFileSaved(SchoolFile::ClassData);
    return true;
}

} // namespace Module1
