/*
 * Fills the shared globals a run starts with, from constants and from the settings, and supplies
 * two tip texts. chooseSideFileFolders has to run before removeObsoleteSideFiles, which builds its
 * paths on gSideFileRoot. On a first start applyFirstStartDefaults sets the watched courses before
 * readWatchedCourses, which is then told not to read them from the settings. Damaged values are
 * reported through reportDamagedSetting and replaced by defaults.
 */
#include "shell/StartUp.h"

#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Settings.h"
#include "platform/SideFiles.h"
#include "platform/VbString.h"
#include "windows/OptionsString.h"

#include <QFile>
#include <algorithm>

namespace shell {

using namespace Module1;

namespace {
using platform::kCrLf;
const QString kDefaultDepartment = QStringLiteral("教务处");
const QString kDefaultWatchedCourses = QStringLiteral("001002003");
} // namespace

void chooseSideFileFolders()
{
    gSideFileRoot = platform::sideFileFolder();
    gDataDriveRoot = platform::moveEarlierDataFolders(gSideFileRoot, platform::dataFolderRoot());
}

void removeObsoleteSideFiles()
{
    // The file name is appended directly, so gSideFileRoot must end with a separator. A file that
    // does not exist is no problem: remove just returns false.
    QFile::remove(gSideFileRoot + QStringLiteral("Kelvora学校全称简称.txt"));
    QFile::remove(gSideFileRoot + QStringLiteral("Kelvora学校全称简称（不可删除、隐藏、改名、改路径）.txt"));
}

void setVersionTexts(const QString& label)
{
    gVersionEditionText = label;
    // "29.95版" starts with 2, so five characters are taken, giving "29.95". "9.5版" starts with 9,
    // so four are taken and the trailing 版 is cut off, leaving "9.5".
    QString v = platform::Left(label, platform::Val(platform::Left(label, 1)) > 3 ? 4 : 5);
    if (v.endsWith(QStringLiteral("版")))
        v.chop(1);
    gVersionText = v;
}

void setStartDefaults()
{
    gNarrowScreenHint
        = QStringLiteral(
              "　　窗口的宽度不够，没有完整显示界面。请用鼠标把窗口右边框向右拉，直至界面完整显示。")
        + kCrLf
        + QStringLiteral(
            "　　如果拉不动，就要提高屏幕分辨率，方法：打开桌面的“设置”，选择“显示器”（或“显示”），把“分辨率”"
            "选为适合的值，并把“缩放”选为“100%”。")
        + kCrLf + QStringLiteral("　　如果屏幕分辨率不能提高，就要把显示器更换成分辨率更高的大屏幕显示器。");
    gErrorReportSuffix
        = QStringLiteral(" 出错！请把界面截图发至为贵校提供本软件技术支持的人员（联系方式见欢迎窗体），"
                         "并说明出错前做了什么操作。");
    // Size and list index belong together and must be changed together: timetableFontSize(6) is 2
    // x 6 + 6 = 18.
    gClassTimetableFontSize = 18;
    gClassTimetableFontIndex = 6;
    gSchoolType = 0;
    // The options are read at the next step; until then only the first-start defaults show all tips.
    gShowAllWizardTips = 0;
    gTermStartDate = QStringLiteral("2023-02-06");
}

int readInterfaceLevel()
{
    const platform::IntSetting r = platform::intSetting(QStringLiteral("r"), 0, 1);
    if (r.damaged) {
        reportDamagedSetting(QStringLiteral("r"), QStringLiteral("界面级别"), QStringLiteral("初级界面"));
        // Storing 0 replaces the damaged entry, so the same message does not return at the next
        // start.
        windows::saveInterfaceLevel(0);
    }
    return r.value.value_or(0);
}

void applyFirstStartDefaults()
{
    windows::ApplyFirstStartOptions();
    // Set in memory here; readWatchedCourses(true) later checks this list and writes it to "k".
    // Calling that with false instead would overwrite it with the stored value.
    gWatchedCourses = kDefaultWatchedCourses;
    gSchedulingDepartment = kDefaultDepartment;
    gToolbarStyle = 0;
    platform::saveSetting(QStringLiteral("s"), kDefaultDepartment);
}

void readWatchedCourses(bool setByFirstStart)
{
    if (!setByFirstStart)
        gWatchedCourses = platform::getSetting(QStringLiteral("k"));
    // An empty text passes this test, so a missing list gets the default without a damage message.
    // "12" fails by its length, "00a" by its letter.
    const bool codes = gWatchedCourses.size() % 3 == 0
        && std::all_of(gWatchedCourses.cbegin(), gWatchedCourses.cend(),
            [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    if (!codes && gWatchedCourses != QStringLiteral("1111")) { // "1111" reads as the default list
        reportDamagedSetting(
            QStringLiteral("k"), QStringLiteral("关注的课程"), QStringLiteral("课程代码001、002、003"));
        // Clearing sends the damaged value through the same replacement as an empty one.
        gWatchedCourses.clear();
    }
    if (gWatchedCourses.isEmpty() || gWatchedCourses == QStringLiteral("1111"))
        gWatchedCourses = kDefaultWatchedCourses;
    // Written back even when unchanged, so "k" holds a valid list from here on and damage is
    // reported once.
    platform::saveSetting(QStringLiteral("k"), gWatchedCourses);
}

void readDepartment()
{
    // The default for an empty entry is used in memory only; nothing is written back to "s".
    gSchedulingDepartment = platform::getSetting(QStringLiteral("s"));
    if (gSchedulingDepartment.isEmpty())
        gSchedulingDepartment = kDefaultDepartment;
}

void reportDamagedSetting(const QString& key, const QString& meaning, const QString& replacement)
{
    // All four texts go into a single arg call, which fills the places in one pass; with chained
    // calls a "%2" inside the path would itself be replaced.
    ShowError(QStringLiteral("　　设置文件“%1”中的“%2”项（%3）已损坏，无法读出，已改用默认值：%4。")
                  .arg(platform::settingsFilePath(), key, meaning, replacement));
}

QString tip01Text()
{
    return QStringLiteral("　　为了使《Kelvora》各界面能够正常显示，桌面不要用过大的字体和缩放比例。") + kCrLf
        + QStringLiteral("　　改变的方法：打开桌面的“设置”，") + kCrLf
        + QStringLiteral("　　在“显示器”（或“显示”）中把“缩放”选为“100%”；") + kCrLf
        + QStringLiteral("　　在“外观”（或“字体”）中把界面字体大小恢复为默认值，然后重新登录。");
}

// The text names the current gTimetableOrientation, so it must be built after that value is read;
// 1 means horizontal, any other value is worded as vertical.
QString tip02Text()
{
    return QStringLiteral("　　运行本软件的电脑上必须安装有中文字体（Noto "
                          "CJK）；导出的表格是.xlsx文件，需要用能打开.xlsx"
                          "文件的电子表格软件查看，否则软件运行有可能不正常。")
        + kCrLf + QStringLiteral("　　您进入了主菜单，现在您可以：") + kCrLf
        + QStringLiteral("　　（1）如果要求新排一份课表，就按“新建”按钮，新建一份课表文件，这份排课文件应该放"
                         "在一个新建的文件夹里；")
        + kCrLf
        + QStringLiteral("　　（2）如果要求打开已有的排课文件继续运行或者导入已有的排课文件的数据或者打开已有"
                         "的排课文件修改后作为新"
                         "学年的排课文件，就按“打开”按钮，打开这个已有的排课文件。")
        + kCrLf + QStringLiteral("　　（3）如果需要修改系统设置，请按“设置”按钮，现在已设定的课表排列方式为")
        + (gTimetableOrientation == 1 ? QStringLiteral("横排，即行是星期，列是节次")
                                      : QStringLiteral("竖排，即列为星期，行为节次"))
        + QStringLiteral("，如果不适合请修改。") + kCrLf
        + QStringLiteral(
            "　　请按相关的按钮进行您要求的操作。以后各步完成后只要按“下步”按钮就可以进行下一步操作。");
}

} // namespace shell
