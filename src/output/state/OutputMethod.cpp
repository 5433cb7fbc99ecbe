/*
 * Builds the explanatory texts of the output page from fixed phrases and the entry's own text. The
 * functions hold no state, so the window has to ask again whenever the method or the chosen entry
 * changes.
 */
#include "output/state/OutputMethod.h"

#include <QStringList>

namespace output {

QString worksheetGuide(bool pageBreaks)
{
    // Each list item is one paragraph, and neighbouring literals without an operator between them
    // merge into one item. Joining puts CR LF only between paragraphs, so the text does not end
    // with a line break.
    QStringList p;
    p << QStringLiteral(
        "　　导出到Excel前应该在“①内容”、“②附加”、“③格式”、“④页面”选择有关选项，这样，导出的Excel表格就会"
        "符合您的要求。")
      << QStringLiteral("　　在“④页面”按“选择正文字体”按钮，改变正文字号的大小，就可以改变表格的大小。");
    // Added at this point so that it stands after the advice on fonts and before the advice on
    // scaling.
    if (pageBreaks)
        p << QStringLiteral(
            "　　在“④页面”选择“每页排数”和“每排张数”，系统自动在Excel表格中插入分页符，用户再用Excel的“打印"
            "预览”检查这些选择是否适当。");
    p << QStringLiteral("　　导出的Excel表格如果比纸大，可以在电子表格软件的页面设置中把缩放调整为1页宽1页高"
                        "（或多页宽多页高）。"
                        "如果表格的宽度过大而高度较小，可以在页面设置中选择横向。")
      << QStringLiteral("　　注意：按“导出”按钮后必需稍等片刻，直到屏幕稳定不变并且喇叭发声后才能按键盘或按鼠"
                        "标，否则导出的"
                        "Excel表格的内容或格式不完整！")
      << QStringLiteral("　　导出的Excel表格的“页面设置”中选择的纸必需和本系统“④页面”选择的纸的规格一致。")
      << QStringLiteral("　　注意：如果表格的内容或格式有变化，一定要在Kelvora里修改然后再导出，不能图省事在"
                        "导出后的表格里修改，"
                        "那样做有两个坏处：一是Kelvora有防错措施，直接在表格里修改不能防错；二是电脑里保存的"
                        "数据没有修改，"
                        "和表格不一致了，电脑里的排课文件就没有用了。");
    return p.join(QStringLiteral("\r\n"));
}

QString saveKindTip(int entry, const QString& entryText)
{
    // Any entry other than 1 gets the word-processor wording.
    return QStringLiteral("查看后保存") + entryText + QStringLiteral("文件，")
        + (entry == 1 ? QStringLiteral("供本软件、文字处理软件打开") : QStringLiteral("供文字处理软件打开"));
}

QString saveButtonTip(int entry, const QString& entryText)
{
    // For entry 1 this names only this program, while the list's tip above also names word
    // processors.
    return QStringLiteral("查看后保存") + entryText + QStringLiteral("文件，")
        + (entry == 1 ? QStringLiteral("供本软件打开") : QStringLiteral("供文字处理软件打开"));
}

QString viewButtonTip(const QString& entryText)
{
    return QStringLiteral("打印、保存") + entryText + QStringLiteral("文件前先按本按钮");
}

} // namespace output
