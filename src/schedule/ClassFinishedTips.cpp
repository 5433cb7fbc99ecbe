/*
 * Composes the Chinese wizard texts shown when classes are finished. The two tips are fixed
 * wording with one part switched by a flag, and the note turns packed class codes into names.
 * Nothing here displays anything or changes shared state; the caller joins tip and note and passes
 * them on with the caption.
 */
#include "schedule/ClassFinishedTips.h"

#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"

#include <QStringList>

namespace schedule {

using namespace Module1;

QString FirstClassTip(bool wholeWeek)
{
    return QStringLiteral("　　一个班级的") + (wholeWeek ? QStringLiteral("全周") : QStringLiteral("正课"))
        + QStringLiteral(
            "课表排好了。\r\n"
            "　　单击班级课表或教师课表的表头，可以显示详细课表。\r\n"
            "　　班级课表中的“╳”为空课。教师课表中，“●”为教师要求不排；“■”为因上午末节和下午首节或下午末节和"
            "晚上首节不都排而不排；“◆”为因两人不同时排某节而不排。\r\n"
            "　　班级课表中绿字为统一课，深红字为锁定课。\r\n"
            "　　教师课表的左上角课程简称如果是红底色就表示该教师所任的同年级各班课的进度不一致，可以用“调课”"
            "功能调一调。\r\n"
            "　　每排好一个班的课表后都应该检查一下是否有不合适的地方，如果有，就按“调课”按钮，在计算机的帮助"
            "下"
            "调一调。这样人机结合，优势互补，排出的课表的质量高。");
}

QString AllClassesTip(bool advanced)
{
    return QStringLiteral("　　课表已经全部排好了。\r\n"
                          "　　如果您希望提高课表质量，最好用“查班”（单击“班级”框的某班级）")
        + (advanced ? QStringLiteral("“多表”（包括“多班”、“多师”、“多室”）、“检查”") : QString())
        + QStringLiteral(
            "等功能再审查一遍，不合适的可以调课。\r\n"
            "　　课表完全确定下来以后可以按“下步”按钮，进入“打印导出”模块，选择“打印方式”为“用自带的打印功能”"
            "或“导出到Excel”，在“内容”选择打印内容，在“附加”选择附加的项目，在“格式”选择各种格式，在“页面”"
            "选择表格在纸上的位置。按“查看”、“打印”按钮打印表格或按“导出”按钮把表格导出到Excel打印。\r\n");
}

QString AutoSwappedNote(QString codes)
{
    // The parameter is a by-value copy, so removing repeats leaves the caller's list alone. It
    // must precede the naming, because the number of names later picks the singular or plural
    // wording: "03120312" yields one class.
    RemoveDuplicatePackedCodes(codes, 4);
    QStringList names;
    for (const QString& code : PackedItems(codes, 4)) {
        // "0312" splits into grade 3, class 12. A code outside the name table is shown as its raw
        // digits, not dropped.
        const int g = platform::ValInt(code.left(2)), c = platform::ValInt(code.mid(2, 2));
        names << (gClassNames.inBounds({ g, c }) ? platform::TrimRight(gClassNames(g, c)) : code);
    }
    if (names.isEmpty())
        return {};
    return QStringLiteral("　　") + names.join(QStringLiteral("、"))
        + QStringLiteral("的课表已被自动调课，请检查")
        + (names.size() > 1 ? QStringLiteral("这些") : QStringLiteral("该"))
        + QStringLiteral("班级的课表，如果不合适就用“调课”功能调一调。");
}

QString WizardCaption(int n)
{
    return QStringLiteral("操作向导") + QString::number(n);
}

} // namespace schedule
