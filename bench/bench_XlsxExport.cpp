// Writing a worksheet file of 10,000 rows as the list exports make them (invigilation tables, teacher
// lists): a title merged across the sheet, a text in every cell, thin borders around every cell, bold
// and filled cells now and then, and a merged cell every tenth row. The time grows with the cells only.
#include "platform/Workbook.h"
#include "platform/XlsxWriter.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace platform;

constexpr int kColumns = 8;

void fillSheet(Worksheet& sheet, int rows)
{
    const char16_t* const names[] = { u"张三", u"李四", u"王五", u"赵六", u"钱七", u"孙八" };
    sheet.setText(1, 1, QStringLiteral("期中考试监考安排表"));
    sheet.merge(CellRange(1, 1, 1, kColumns));
    sheet.setFont(CellRange(1, 1, 1, kColumns), { .name = QStringLiteral("黑体"), .size = 16 });
    for (int r = 2; r <= rows + 1; ++r) {
        for (int c = 1; c <= kColumns; ++c)
            sheet.setText(r, c,
                c == 1 ? QString::number(r - 1)
                       : QString::fromUtf16(names[(r + c) % 6]) + QString::number(c));
        if (r % 10 == 0)
            sheet.merge(CellRange(r, kColumns - 1, r, kColumns));
        if (r % 7 == 0)
            sheet.setFont(CellRange(r, 2, r, 2), { .bold = true });
        if (r % 5 == 0)
            sheet.setFillColor(CellRange(r, 3, r, 3), 0xFFFFC0);
    }
    const CellRange all(1, 1, rows + 1, kColumns);
    for (BorderIndex side : { BorderIndex::Left, BorderIndex::Right, BorderIndex::Top, BorderIndex::Bottom })
        sheet.setBorder(all, side, LineStyle::Continuous, BorderWeight::Thin);
    sheet.setHorizontalAlignment(all, HAlign::Center);
}

// The export's last step: the built sheet written as a file.
void BM_XlsxExport(benchmark::State& state)
{
    const int rows = int(state.range(0));
    Workbook book;
    fillSheet(book.sheet(1), rows);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("监考表.xlsx"));
    for (auto _ : state) {
        const SaveResult r = saveXlsx(book, path);
        if (!r.ok) {
            state.SkipWithError(r.errorText.toStdString().c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * rows * kColumns);
}

} // namespace

BENCHMARK(BM_XlsxExport)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
