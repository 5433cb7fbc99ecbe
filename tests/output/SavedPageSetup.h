#pragma once
// The page set-up of the export's sheet as a spreadsheet program finds it: the export workbook saved to an
// .xlsx file in `folder` and read back.
#include "core/Model.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/XlsxWriter.h"

#include <QDir>
#include <QString>
#include <gtest/gtest.h>
#include <memory>

namespace testkit {

// The page set-up of `sheet` of the workbook saved to an .xlsx file in `folder` and read back.
inline platform::PageSetup savedPageSetup(
    const platform::Workbook& book, const QString& folder, int sheet = 1)
{
    const QString path = QDir(folder).filePath(QStringLiteral("导出.xlsx"));
    EXPECT_TRUE(platform::saveXlsx(book, path));
    QString error;
    const std::shared_ptr<platform::Workbook> back = platform::readXlsx(path, &error);
    if (!back || back->sheetCount() < sheet) {
        ADD_FAILURE() << error.toStdString();
        return {};
    }
    return back->sheet(sheet).pageSetup();
}

inline platform::PageSetup savedPageSetup(const QString& folder, int sheet = 1)
{
    if (!Module1::gExcelWorkbook) {
        ADD_FAILURE() << "no export workbook";
        return {};
    }
    return savedPageSetup(*Module1::gExcelWorkbook, folder, sheet);
}

// The rows repeated at the top of every printed page, "first-last", "" for none.
inline std::string headingRows(const platform::PageSetup& page)
{
    if (page.printTitleFirstRow <= 0)
        return {};
    return std::to_string(page.printTitleFirstRow) + '-' + std::to_string(page.printTitleLastRow);
}

} // namespace testkit
