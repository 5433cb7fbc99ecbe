#pragma once
// kelvora_bench pdf BASE CAPTION OUT.pdf: opens the school BASE, the real print-and-export window
// offscreen, chooses CAPTION (an item of "项目种类", or a kind of "课表种类" such as "教师课表"), every
// object, the defaults of first use (settings of a scratch folder), "查看" and then "打印" into OUT.pdf as
// "打印到文件" does. Needs a QApplication on the offscreen platform.
#include <QString>
#include <QStringList>
#include <functional>

namespace benchpdf {

// Prints "pages=P objects=N" through `out` and returns 0; on failure says why through `err` (with the
// window's last message, `lastMessage`) and returns 1 (2 for a caption not offered, -1 for wrong
// arguments).
int printPdf(const QStringList& args, const std::function<void(const QString&)>& out,
    const std::function<void(const QString&)>& err, const std::function<QString()>& lastMessage);

} // namespace benchpdf
