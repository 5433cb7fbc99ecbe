// The scheduling window's menu bar and toolbar: building them, routing a press or a choice to its command,
// and which entries are enabled.
#include "adjust/gui/FrmKb_menu.h"
#include "check/FloatingWindowLink.h"

#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "output/state/PrintWindowLink.h"
#include "output/state/TableKinds.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/Menus.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QBoxLayout>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <utility>

using namespace Module1;

namespace {

// Runs a hook the frame filled in (a command set built alone has none).
void run(const std::function<void()>& hook)
{
    // Calling an empty std::function throws std::bad_function_call, so a hook that was never set
    // is skipped here.
    if (hook)
        hook();
}

const QString kWindowNameMenu = QStringLiteral("排课调课窗体");
// Shown when a press lands on the face of a button whose work has to be picked from its list.
const QString kUseDropDownText = QStringLiteral("请单击右边的下拉箭头。");

// The menu tree in display order.
const windows::MenuDef kMenus[] = {
    { u"", u"MnuWj", u"文件(&F)", nullptr, true, false },
    { u"MnuWj", u"MnuBc", u"保存课表", "Ctrl+S", false, false },
    { u"MnuWj", u"MnuBcbfkb", u"保存备份课表", "Ctrl+B", false, false },
    { u"MnuWj", u"MnuHybfkb", u"还原（用备份课表文件替换现有课表文件）", "Ctrl+H", false, false },
    { u"MnuWj", u"MnuHbkb", u"合并其他年级的课表文件", "Ctrl+C", false, false },
    { u"MnuWj", u"Mnu10", u"", nullptr, false, false },
    { u"MnuWj", u"MnuDrkb", u"从Excel全校总课表导入课表", "Ctrl+Z", false, false },
    { u"MnuWj", u"Mnu1", u"", nullptr, false, false },
    { u"MnuWj", u"MnuFzpqts", u"复制排前提示内容进剪贴板", "Ctrl+T", false, false },
    { u"MnuWj", u"Mnu12", u"", nullptr, false, false },
    { u"MnuWj", u"MnuSb", u"上步（班级排课数据）...", "Ctrl+A", false, false },
    { u"MnuWj", u"MnuXb", u"下步（打印导出表格）...", "Ctrl+P", false, false },
    { u"MnuWj", u"Mnu13", u"", nullptr, false, false },
    { u"MnuWj", u"MnuGb", u"关闭", "Ctrl+Q", false, false },
    { u"", u"MnuPk", u"排课(&A)", nullptr, true, false },
    { u"MnuPk", u"MnuLxpk", u"电脑连续自动排课（快排）", "F2", false, true },
    { u"MnuPk", u"MnuZbpk", u"电脑逐班自动排课（机排）", "F3", false, true },
    { u"MnuPk", u"MnuRpbb", u"电脑指引人工编排班级课表（人班）", "F4", false, true },
    { u"MnuPk", u"MnuRprb", u"电脑指引人工编排教师课表（人师）", "F5", false, true },
    { u"MnuPk", u"MnuRpsb", u"电脑指引人工编排教室课表（人室）", "F6", false, true },
    { u"MnuPk", u"Mnu21", u"", nullptr, false, false },
    { u"MnuPk", u"MnuBp", u"教师课表指定位置不排...", "F7", false, true },
    { u"", u"MnuBj", u"编辑(&E)", nullptr, true, false },
    { u"MnuBj", u"MnuTk", u"调课", "F8", false, true },
    { u"MnuBj", u"MnuCx", u"撤消", "F9", false, true },
    { u"MnuBj", u"MnuDaike", u"代课", "F11", false, true },
    { u"MnuBj", u"MnuQx", u"强行调课、改课或交换", nullptr, true, false },
    { u"MnuQx", u"MnuQxgk", u"强行修改某班级课表", nullptr, false, true },
    { u"MnuQx", u"MnuQxtk", u"强行对全校所有班级课表的被选2节同时对调", nullptr, false, false },
    { u"MnuQx", u"MnuQxjhxq", u"强行交换全校所有班级星期A和星期B每节的课表", nullptr, false, false },
    { u"MnuQx", u"MnuQxjhjc", u"强行交换全校所有班级每天第A节和第B节的课表", nullptr, false, false },
    { u"MnuBj", u"Mnu31", u"", nullptr, false, false },
    { u"MnuBj", u"MnuSd", u"锁定", nullptr, true, true },
    { u"MnuSd", u"MnuSdbbbxk", u"锁定被选班级的被选的一节课", nullptr, false, false },
    { u"MnuSd", u"MnuSdbjkb", u"锁定被选班级的全部已排课", nullptr, false, false },
    { u"MnuSd", u"MnuSdkckb", u"锁定被选班级的被选课程的全部已排课", nullptr, false, false },
    { u"MnuSd", u"MnuSdjskb", u"锁定教师框被选教师的全部已排课", nullptr, false, false },
    { u"MnuSd", u"MnuSdjshikb", u"锁定教室框被选教室的全部已排课", nullptr, false, false },
    { u"MnuSd", u"MnuSdbbzk", u"锁定被选班级的全部正课", nullptr, false, false },
    { u"MnuSd", u"MnuSdbbbk", u"锁定被选班级的全部补课", nullptr, false, false },
    { u"MnuSd", u"MnuSdbbzxx", u"锁定被选班级的全部早自习", nullptr, false, false },
    { u"MnuBj", u"MnuJs", u"解锁", nullptr, true, true },
    { u"MnuJs", u"MnuJsbbbxk", u"解锁被选班级的被选的一节课", nullptr, false, false },
    { u"MnuJs", u"MnuJsbjkb", u"解锁被选班级的全部已排课", nullptr, false, false },
    { u"MnuJs", u"MnuJskckb", u"解锁被选班级的被选课程的全部已排课", nullptr, false, false },
    { u"MnuJs", u"MnuJsjskb", u"解锁教师框被选教师的全部已排课", nullptr, false, false },
    { u"MnuJs", u"MnuJsjshikb", u"解锁教室框被选教室的全部已排课", nullptr, false, false },
    { u"MnuJs", u"MnuJsbbzk", u"解锁被选班级的全部正课", nullptr, false, false },
    { u"MnuJs", u"MnuJsbbbk", u"解锁被选班级的全部补课", nullptr, false, false },
    { u"MnuJs", u"MnuJsbbzxx", u"解锁被选班级的全部早自习", nullptr, false, false },
    { u"MnuBj", u"Mnu32", u"", nullptr, false, false },
    { u"MnuBj", u"MnuSl", u"删除临时调课代课", nullptr, true, false },
    { u"MnuSl", u"MnuSldiao", u"删除临时调课", nullptr, false, false },
    { u"MnuSl", u"MnuSldai", u"删除临时代课", nullptr, false, false },
    { u"MnuBj", u"MnuSc", u"删除课表", nullptr, true, true },
    { u"MnuSc", u"MnuScbjkb", u"删除被选班级课表、正课课表、补课课表", nullptr, false, false },
    { u"MnuSc", u"MnuScbjMtkb", u"删除被选班级课表中的某天的课", nullptr, false, false },
    { u"MnuSc", u"MnuScbjkbkc", u"删除被选班级课表中的某一课程", nullptr, false, true },
    { u"MnuSc", u"MnuScbjkbjs", u"删除被选班级课表中某些教师的课", nullptr, false, true },
    { u"MnuSc", u"MnuScbjkbjshi", u"删除被选班级课表中某些教室的课", nullptr, false, true },
    { u"MnuSc", u"MnuScbjkbyjk", u"删除被选班级课表中的某一节课", nullptr, false, true },
    { u"MnuSc", u"MnuScbjkbsywsdk", u"删除被选班级课表中所有未锁定课", nullptr, false, false },
    { u"MnuBj", u"MnuQc", u"清除课表", nullptr, true, false },
    { u"MnuQc", u"MnuQcqxkb", u"清除全校课表、正课课表、补课课表", nullptr, false, false },
    { u"MnuQc", u"MnuQcqxkbkc", u"清除全校课表中的某课程", nullptr, false, false },
    { u"MnuQc", u"MnuQcqxkbjs", u"清除全校课表中某些教师的课", nullptr, false, true },
    { u"MnuQc", u"MnuQcqxkbjshi", u"清除全校课表中某些教室的课", nullptr, false, true },
    { u"MnuQc", u"MnuQcqxkbsywsdk", u"清除全校课表中所有未锁定课", nullptr, false, false },
    { u"", u"MnuCk", u"查看(&V)", nullptr, true, false },
    { u"MnuCk", u"MnuCb", u"一张班级课表...", "Ctrl+F6", false, true },
    { u"MnuCk", u"MnuDb", u"多张班级课表...", "Ctrl+F7", false, true },
    { u"MnuCk", u"Mnu41", u"", nullptr, false, false },
    { u"MnuCk", u"MnuCs", u"一张教师课表...", "Ctrl+F8", false, true },
    { u"MnuCk", u"MnuDs", u"多张教师课表...", "Ctrl+F9", false, true },
    { u"MnuCk", u"MnuDrtsyk", u"红色显示多人同时有课的节次...", "Ctrl+Shift+F1", false, true },
    { u"MnuCk", u"MnuDrtswk", u"红色显示多人同时无课的节次...", "Ctrl+Shift+F2", false, true },
    { u"MnuCk", u"Mnu42", u"", nullptr, false, false },
    { u"MnuCk", u"MnuCshi", u"一张教室课表...", "Ctrl+F11", false, true },
    { u"MnuCk", u"MnuDshi", u"多张教室课表...", "Ctrl+F12", false, true },
    { u"MnuCk", u"MnuDstsyk", u"红色显示多室同时有课的节次...", "Ctrl+Shift+F3", false, true },
    { u"MnuCk", u"MnuDstswk", u"红色显示多室同时无课的节次...", "Ctrl+Shift+F4", false, true },
    { u"MnuCk", u"Mnu43", u"", nullptr, false, false },
    { u"MnuCk", u"MnuCz", u"全校总课表", nullptr, true, false },
    { u"MnuCz", u"MnuBjzb", u"班级总表", nullptr, true, false },
    { u"MnuBjzb", u"MnuBjzbkcjcH", u"课程用简称（横排，可调课）...", "Ctrl+I", false, false },
    { u"MnuBjzb", u"MnuBjzbkcqcH", u"课程用全称（横排，可调课）...", "Ctrl+K", false, false },
    { u"MnuBjzb", u"MnuBjzbkcjcS", u"课程用简称（竖排，可调课）...", "Ctrl+J", false, false },
    { u"MnuBjzb", u"MnuBjzbkcqcS", u"课程用全称（竖排，可调课）...", "Ctrl+L", false, false },
    { u"MnuCz", u"MnuJszb", u"教师总表", nullptr, true, false },
    { u"MnuJszb", u"MnuJszbkcjcH", u"课程用简称（横排）...", "Ctrl+M", false, false },
    { u"MnuJszb", u"MnuJszbkcqcH", u"课程用全称（横排）...", "Ctrl+O", false, false },
    { u"MnuJszb", u"MnuJszbkcjcS", u"课程用简称（竖排）...", "Ctrl+N", false, false },
    { u"MnuJszb", u"MnuJszbkcqcS", u"课程用全称（竖排）...", "Ctrl+R", false, false },
    { u"MnuCz", u"MnuJshizb", u"教室总表", nullptr, true, false },
    { u"MnuJshizb", u"MnuJshizbkcjcH", u"课程用简称（横排）...", "Ctrl+U", false, false },
    { u"MnuJshizb", u"MnuJshizbkcqcH", u"课程用全称（横排）...", "Ctrl+X", false, false },
    { u"MnuJshizb", u"MnuJshizbkcjcS", u"课程用简称（竖排）...", "Ctrl+V", false, false },
    { u"MnuJshizb", u"MnuJshizbkcqcS", u"课程用全称（竖排）...", "Ctrl+Y", false, false },
    { u"MnuCk", u"Mnu44", u"", nullptr, false, false },
    { u"MnuCk", u"MnuCt", u"统一课...", "Shift+Ins", false, false },
    { u"MnuCk", u"Mnu45", u"", nullptr, false, false },
    { u"MnuCk", u"MnuCl", u"临时调（代）课记录...", nullptr, true, false },
    { u"MnuCl", u"MnuCdiao", u"临时调课记录", "Ctrl+D", false, false },
    { u"MnuCl", u"MnuCdai", u"临时代课记录", "Ctrl+G", false, false },
    { u"MnuCk", u"MnuBij", u"比较课表文件...", nullptr, false, false },
    { u"MnuCk", u"Mnu46", u"", nullptr, false, false },
    { u"MnuCk", u"MnuJc", u"检查课表...", "Ctrl+Ins", false, false },
    { u"", u"MnuGzl", u"工作量(&L)", nullptr, false, false },
    { u"", u"MnuJm", u"改为初级界面(&Y)", nullptr, false, false },
    { u"", u"MnuBz", u"帮助(&H)", nullptr, false, false },
    { u"", u"MnuCjwtjd", u"常见问题解答(&W)", nullptr, false, false },
    { u"", u"MnuTc", u"退出Kelvora(&Q)", nullptr, false, false },
};

// One row per toolbar place, separators included. Button numbers are 1-based, so kButtonDefs[i -
// 1] describes button i: row 13 is button 14, "不排".
struct ButtonDef {
    const char16_t* caption; // "" a separator
    // The name a press is routed by, and the word the lists in Toolbar1_ButtonClick compare with.
    // It can differ from the caption: "工作" is routed as "工作量", "合并" as "合并其他年级课表". Separators have
    // an empty key.
    const char16_t* key;
    const char16_t* tip;
    // True gives the face an arrow with a list. buildToolbar creates mButtonMenus[i] for these
    // rows alone, so a button number used in kDrops, and button 17 with its undo entries, must
    // have true here.
    bool dropDown;
    // For a row with an entry, false is recorded against the shared menu action, so the menu entry
    // starts greyed together with the button.
    bool on; // enabled at start (a command button: its command)
    const char16_t* entry; // the menu entry a press runs, "" none
};

// Buttons are addressed by number throughout the code (14, 17, 19 and so on), and kDrops and
// kKbAdvancedButtons store such numbers too. Inserting or moving a row shifts them, so those uses
// must be renumbered with it.
const ButtonDef kButtonDefs[KbCommandSet::kButtons] = {
    { u"保存", u"保存", u"保存全部课表", false, true, u"MnuBc" },
    { u"备份", u"备份", u"保存课表备份文件（文件名含日期和时间）", false, true, u"MnuBcbfkb" },
    { u"还原", u"还原", u"打开排课文件后把已保存的备份课表文件还原成正式课表文件（要先打开文件）", false,
        true, u"MnuHybfkb" },
    { u"导入", u"导入", u"从Excel全校总课表导入课表（要先打开文件）", false, true, u"MnuDrkb" },
    { u"合并", u"合并其他年级课表", u"合并其他年级的课表", false, true, u"MnuHbkb" },
    { u"上步", u"上步", u"班级排课数据", false, true, u"MnuSb" },
    { u"下步", u"下步", u"打印导出表格", false, true, u"MnuXb" },
    { u"", u"", u"", false, true, u"" },
    { u"快排", u"快排", u"选未排班级按本按钮连续自动排课", false, false, u"MnuLxpk" },
    { u"机排", u"机排", u"选未排班级按本按钮逐班自动排课", false, false, u"MnuZbpk" },
    { u"人班", u"人班", u"选班级按本按钮电脑指引人工排班级课表", false, false, u"MnuRpbb" },
    { u"人师", u"人师", u"选教师按本按钮电脑指引人工排教师课表", false, false, u"MnuRprb" },
    { u"人室", u"人室", u"选教室按本按钮电脑指引人工排教室课表", false, false, u"MnuRpsb" },
    { u"不排", u"不排", u"选教师按本按钮教师课表指定位置不排", false, false, u"MnuBp" },
    { u"", u"", u"", false, true, u"" },
    { u"调课", u"调课", u"按本按钮再在班级课表选需调的课", false, false, u"MnuTk" },
    { u"撤消", u"撤消", u"撤消调课、强行全校2节对调、删除等操作", true, false, u"MnuCx" },
    { u"代课", u"代课", u"选请假教师按本按钮再按“提示”框逐步操作", false, false, u"MnuDaike" },
    { u"强行", u"强行", u"强行对所有班表的2节同时对调或强行修改某班表", true, true, u"" },
    { u"删临", u"删临", u"单击下拉箭头删除临时调课或代课", true, true, u"" },
    { u"删除", u"删除", u"单击下拉箭头选择删除的课表", true, false, u"" },
    { u"清除", u"清除", u"单击下拉箭头选择清除全校课表", true, false, u"" },
    { u"锁定", u"锁定", u"锁定该班一节课或单击右边下拉箭头再选择", true, false, u"MnuSdbbbxk" },
    { u"解锁", u"解锁", u"解锁该班一节课或单击右边下拉箭头再选择", true, false, u"MnuJsbbbxk" },
    { u"", u"", u"", false, true, u"" },
    { u"多表", u"多表", u"单击下拉箭头同时显示多张课表", true, false, u"" },
    { u"查总", u"查总", u"单击下拉箭头查看总课表", true, true, u"" },
    { u"查统", u"查统", u"查看统一课", false, true, u"MnuCt" },
    { u"查临", u"查临", u"单击下拉箭头查看临时调课代课记录", true, true, u"" },
    { u"比较", u"比较", u"比较两个课表文件", false, true, u"MnuBij" },
    { u"检查", u"检查", u"检查课表", false, true, u"MnuJc" },
    { u"", u"", u"", false, true, u"" },
    { u"工作", u"工作量", u"根据已排的教师课表统计教师工作量和津贴", false, true, u"MnuGzl" },
    { u"", u"", u"", false, true, u"" },
    { u"关闭", u"关闭", u"关闭本窗体，回到主菜单", false, true, u"MnuGb" },
};

// Drop-down entries: button, text, the menu entry it runs, shown at start. Each is enabled while its
// command is.
struct DropDef {
    // The 1-based button number, used to index mButtonMenus without a null check.
    int button;
    // Toolbar1_ButtonMenuClick finds the row by this text and stops at the first match, so a text
    // must not occur twice in the table.
    const char16_t* text;
    const char16_t* entry;
    // Applies to the list's own action. Hiding the same command in the menu bar through
    // setEntryVisible does not touch it, so the two are shown and hidden separately.
    bool shown;
};

// Rows are added to their button's list in this order. For buttons 21 and 22 the first row
// matters: the click handler recognises the first entry of those lists by position, whatever its
// text has become.
const DropDef kDrops[] = {
    { 19, u"强行修改某班级课表", u"MnuQxgk", true },
    { 19, u"强行对全校所有班级课表的被选2节同时对调", u"MnuQxtk", true },
    { 19, u"强行交换全校所有班级星期A和星期B每节的课表", u"MnuQxjhxq", true },
    { 19, u"强行交换全校所有班级每天第A节和第B节的课表", u"MnuQxjhjc", true },
    { 20, u"删除临时调课记录", u"MnuSldiao", true },
    { 20, u"删除临时代课记录", u"MnuSldai", true },
    { 21, u"删除被选班级课表、正课课表、补课课表", u"MnuScbjkb", true },
    { 21, u"删除被选班级课表中的某天的课", u"MnuScbjMtkb", true },
    { 21, u"删除被选班级课表中的某一课程", u"MnuScbjkbkc", true },
    { 21, u"删除被选班级课表中某些教师的课", u"MnuScbjkbjs", true },
    { 21, u"删除被选班级课表中某些教室的课", u"MnuScbjkbjshi", false },
    { 21, u"删除被选班级课表中的某一节课", u"MnuScbjkbyjk", true },
    { 21, u"删除被选班级课表中所有未锁定课", u"MnuScbjkbsywsdk", true },
    { 22, u"清除全校课表、正课课表、补课课表", u"MnuQcqxkb", true },
    { 22, u"清除全校课表中的某课程", u"MnuQcqxkbkc", true },
    { 22, u"清除全校课表中某些教师的课", u"MnuQcqxkbjs", true },
    { 22, u"清除全校课表中某些教室的课", u"MnuQcqxkbjshi", false },
    { 22, u"清除全校课表中所有未锁定课", u"MnuQcqxkbsywsdk", true },
    { 23, u"锁定被选班级的被选的一节课", u"MnuSdbbbxk", true },
    { 23, u"锁定被选班级的全部已排课", u"MnuSdbjkb", true },
    { 23, u"锁定被选班级的被选课程的全部已排课", u"MnuSdkckb", true },
    { 23, u"锁定被选班级的被选教师的全部已排课", u"MnuSdjskb", true },
    { 23, u"锁定被选班级的被选教室的全部已排课", u"MnuSdjshikb", true },
    { 23, u"锁定被选班级的全部正课", u"MnuSdbbzk", true },
    { 23, u"锁定被选班级的全部补课", u"MnuSdbbbk", true },
    { 23, u"锁定被选班级的全部早自习", u"MnuSdbbzxx", false },
    { 24, u"解锁被选班级的被选的一节课", u"MnuJsbbbxk", true },
    { 24, u"解锁被选班级的全部已排课", u"MnuJsbjkb", true },
    { 24, u"解锁被选班级的被选课程的全部已排课", u"MnuJskckb", true },
    { 24, u"解锁被选班级的被选教师的全部已排课", u"MnuJsjskb", true },
    { 24, u"解锁被选班级的被选教室的全部已排课", u"MnuJsjshikb", true },
    { 24, u"解锁被选班级的全部正课", u"MnuJsbbzk", true },
    { 24, u"解锁被选班级的全部补课", u"MnuJsbbbk", true },
    { 24, u"解锁被选班级的全部早自习", u"MnuJsbbzxx", false },
    { 26, u"查看多张班级课表", u"MnuDb", true },
    { 26, u"查看多张教师课表", u"MnuDs", true },
    { 26, u"红色显示多人同时有课的节次", u"MnuDrtsyk", true },
    { 26, u"红色显示多人同时无课的节次", u"MnuDrtswk", true },
    { 26, u"查看多张教室课表", u"MnuDshi", true },
    { 26, u"红色显示多室同时有课的节次", u"MnuDstsyk", true },
    { 26, u"红色显示多室同时无课的节次", u"MnuDstswk", true },
    { 27, u"班级总表课程用简称（横排，可调课）", u"MnuBjzbkcjcH", true },
    { 27, u"班级总表课程用全称（横排，可调课）", u"MnuBjzbkcqcH", true },
    { 27, u"班级总表课程用简称（竖排，可调课）", u"MnuBjzbkcjcS", true },
    { 27, u"班级总表课程用全称（竖排，可调课）", u"MnuBjzbkcqcS", true },
    { 27, u"教师总表课程用简称（横排）", u"MnuJszbkcjcH", true },
    { 27, u"教师总表课程用全称（横排）", u"MnuJszbkcqcH", true },
    { 27, u"教师总表课程用简称（竖排）", u"MnuJszbkcjcS", true },
    { 27, u"教师总表课程用全称（竖排）", u"MnuJszbkcqcS", true },
    { 27, u"教室总表课程用简称（横排）", u"MnuJshizbkcjcH", true },
    { 27, u"教室总表课程用全称（横排）", u"MnuJshizbkcqcH", true },
    { 27, u"教室总表课程用简称（竖排）", u"MnuJshizbkcjcS", true },
    { 27, u"教室总表课程用全称（竖排）", u"MnuJshizbkcqcS", true },
    { 29, u"查看临时调课记录", u"MnuCdiao", true },
    { 29, u"查看临时代课记录", u"MnuCdai", true },
};

QString text(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// A toolbar face shows its command (caption, tip, enabled state) but a click on it does not run the
// command: the window routes it by the button's key, so that the toolbar's own rules (undo reset, floating
// window, the two faces of button 14) apply first.
class FrmKbToolbarFace : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    // QToolButton's own version triggers the default action. With this left empty a click only
    // emits clicked(), which connectEntries sends to Toolbar1_ButtonClick. Otherwise one click
    // would run the command twice, once through the action's triggered signal and once through the
    // routing.
    void nextCheckState() override { }
};

} // namespace

// ---- Building -------------------------------------------------------------------------------------------

void KbCommandSet::buildMenus()
{
    MenuBar->setFont(windows::windowFont(QStringLiteral("宋体"), 9));
    const windows::BuiltMenus built = windows::buildMenus(
        MenuBar, kMenus, [this](const windows::MenuDef& d, QAction* a, QWidget* holder) {
            // Submenus and separators get no parent here. setEntryVisible takes a missing parent
            // as the sign that it may simply hide the action instead of removing it from its menu.
            if (!d.isMenu && d.caption[0] != u'\0')
                mEntryParents.insert(a, holder);
            // Keeps the full display order of each menu, separators included, so that an entry
            // taken out can later be put back at its place.
            mEntryOrder[holder].append(a);
            // This only records the wish. The entry is actually greyed when applyEnabled runs, at
            // the latest in the refreshEntries call that ends connectEntries.
            if (d.off)
                mOn.insert(a, false);
        });
    // The maps have to be filled before setEntryVisible is called below: it looks names up here,
    // and a name it can't find is skipped silently.
    mEntries = built.entries;
    mMenus = built.menus;
    // An entry's tip shows in its menu too: the greyed commands of the temporary layer say why there.
    for (QMenu* m : std::as_const(mMenus))
        m->setToolTipsVisible(true);
    // Entries with no action of their own until loading or the boxes show them.
    for (const char* hidden :
        { "MnuSdbbzxx", "MnuJsbbzxx", "MnuCshi", "MnuDshi", "MnuScbjkbjshi", "MnuQcqxkbjshi" })
        setEntryVisible(QString::fromLatin1(hidden), false);
}

void KbCommandSet::placeToolbarIn(QBoxLayout* layout)
{
    layout->addWidget(Toolbar1);
}

// Needs the menu entries, so it runs after buildMenus, and it must run before connectEntries,
// which connects the faces and lists created here.
void KbCommandSet::buildToolbar()
{
    const windows::Guard guard(&m_window, kWindowNameMenu);
    Toolbar1->setFont(windows::windowFont(QStringLiteral("宋体"), 9));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (int i = 1; i <= kButtons; ++i) {
        const ButtonDef& d = kButtonDefs[i - 1];
        if (text(d.caption).isEmpty()) {
            // A separator has no face. Its action is stored both as button and as place, so
            // setButtonVisible can hide it by number, as the simple layout does with 25 and 32.
            mButtons[i] = mButtonPlaces[i] = Toolbar1->addSeparator();
            continue;
        }
        // A command button shows its menu entry's action with the button's caption and tip; a button that
        // only opens its list has an action of its own.
        QAction* shown = menuEntry(text(d.entry));
        // This action gets no object name. entryAvailable and refreshEntries tell the list-only
        // buttons (19 to 22, 26, 27 and 29) from command buttons by that empty name.
        if (!shown)
            shown = new QAction(text(d.caption), &m_window);
        // The face shows the icon text while the menu shows the text, so one action can read "快排"
        // on the toolbar and "电脑连续自动排课（快排）" in the menu.
        shown->setIconText(text(d.caption));
        // The action is shared, so this tip also appears on the menu entry.
        shown->setToolTip(text(d.tip));
        if (!d.on)
            mOn.insert(shown, false);
        auto* face = new FrmKbToolbarFace(Toolbar1);
        face->setToolButtonStyle(Qt::ToolButtonTextOnly);
        face->setAutoRaise(true);
        face->setFocusPolicy(Qt::NoFocus);
        face->setDefaultAction(shown);
        if (d.dropDown) {
            auto* m = new QMenu(&m_window);
            m->setToolTipsVisible(true);
            mButtonMenus[i] = m;
            face->setMenu(m);
            // The arrow opens the list, while the rest of the face still emits clicked() and is
            // routed like a plain button.
            face->setPopupMode(QToolButton::MenuButtonPopup);
        }
        mButtonFaces[i] = face;
        mButtons[i] = shown;
        // A widget on a QToolBar is shown and hidden through the action addWidget returns, not
        // through the widget itself, so that action is kept as the button's place.
        mButtonPlaces[i] = Toolbar1->addWidget(face);
        // The handler looks up the action the face shows at that moment. For button 14 a change of
        // the action that is not on the face therefore has no wrong effect on the place.
        guard.connect(shown, &QAction::enabledChanged, [this, i] { syncButtonPlace(i); });
    }
    // The swap state's face of button 14 leaves that state; it is not a menu entry.
    mLeaveSwap = new QAction(QStringLiteral("退调"), &m_window);
    mLeaveSwap->setToolTip(QStringLiteral("退出调课状态"));
    // Stays off until setButton14Face puts the action on the face in the swap state.
    mOn.insert(mLeaveSwap, false);
    guard.connect(mLeaveSwap, &QAction::enabledChanged, [this] { syncButtonPlace(14); });
    // Ten hidden entries, one for each swap record from 1 to 10. They come first in button 17's
    // list, and hideSwapUndoEntries relies on that when it hides the first ten by position.
    for (int i = 1; i <= 10; ++i) {
        QAction* undo = mButtonMenus[17]->addAction(QStringLiteral("撤消调课%1").arg(i));
        undo->setVisible(false);
    }
    buildOverflowMenu();
    for (const DropDef& d : kDrops) {
        // A list entry is an action of its own, because its text and visibility differ from the
        // menu entry's. Choosing it does not trigger the command's action: the list's triggered
        // signal goes to Toolbar1_ButtonMenuClick.
        QAction* a = mButtonMenus[d.button]->addAction(text(d.text));
        a->setData(text(d.entry));
        a->setVisible(d.shown);
        if (QAction* command = menuEntry(text(d.entry))) {
            mDropCommands.insert(a, command);
            // The current state is copied once, since the connection below reports later changes
            // only.
            a->setEnabled(command->isEnabled());
            QObject::connect(command, &QAction::enabledChanged, a, &QAction::setEnabled);
        }
    }
}

void KbCommandSet::buildOverflowMenu()
{
    // The toolbar's own "»" would only widen a toolbar that has no room to widen here: it opens a list of
    // the buttons that do not fit instead, each running as its face runs.
    mOverflow = Toolbar1->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    if (!mOverflow)
        return;
    auto* list = new QMenu(mOverflow);
    mOverflow->setMenu(list);
    mOverflow->setPopupMode(QToolButton::InstantPopup);
    const windows::Guard guard(&m_window, kWindowNameMenu);
    // The list is rebuilt each time it opens, because which buttons fit depends on the toolbar's
    // width and on the visible buttons at that moment.
    guard.connect(list, &QMenu::aboutToShow, [this, list] { fillOverflowMenu(*list); });
}

void KbCommandSet::fillOverflowMenu(QMenu& list)
{
    const windows::Guard guard(&m_window, kWindowNameMenu);
    // Deletes the press actions created for the last opening together with their connections. The
    // drop-down menus added with addMenu belong to the window and are merely taken off the list.
    list.clear();
    for (int i = 1; i <= kButtons; ++i) {
        QToolButton* face = mButtonFaces[size_t(i)];
        // Picks a button whose place is switched on but whose face the toolbar has hidden for lack
        // of room. A button hidden by the interface level fails the second test, and a separator
        // the first.
        if (!face || !Toolbar1ButtonVisible(i) || !face->isHidden())
            continue;
        const ButtonDef& d = kButtonDefs[i - 1];
        const QString key = text(d.key);
        // A button with a list of its own brings the list; its press too when the press runs a command.
        if (!face->menu() || text(d.entry).size() > 0) {
            QAction* press = list.addAction(face->text());
            press->setToolTip(face->toolTip());
            press->setEnabled(face->isEnabled());
            // Goes through the same routing as a click on the face, so the undo and swap resets
            // apply here too.
            guard.connect(press, &QAction::triggered, [this, key] { Toolbar1_ButtonClick(key); });
        }
        if (QMenu* drop = face->menu()) {
            // The dots tell the list from the press entry above it. "锁定" has a list and a command
            // and gives both "锁定" and "锁定…", while "强行" has no command of its own and gives only
            // "强行…".
            drop->setTitle(face->text() + QStringLiteral("…"));
            // A menu's action has its own enabled state, so a greyed button would otherwise still
            // open its list from here.
            drop->menuAction()->setEnabled(face->isEnabled());
            list.addMenu(drop);
        }
    }
}

void KbCommandSet::syncButtonPlace(int index)
{
    // The toolbar's place of a face passes its own enabled state on to the face whenever it changes (a
    // hidden place counts as disabled), so it carries the state of the action the face shows.
    QToolButton* face = mButtonFaces[size_t(index)];
    // Separators have no face and are passed over, which lets refreshEntries call this for every
    // number from 1 to kButtons.
    if (face && face->defaultAction())
        mButtonPlaces[size_t(index)]->setEnabled(face->defaultAction()->isEnabled());
}

// The last building step: it connects what buildMenus and buildToolbar made, and its closing
// refreshEntries gives the actions their first real enabled state.
void KbCommandSet::connectEntries()
{
    const windows::Guard guard(&m_window, kWindowNameMenu);
    for (auto it = mEntries.cbegin(); it != mEntries.cend(); ++it) {
        QAction* a = it.value();
        // A submenu's action and a separator run no command, so neither gets a handler.
        if (a->menu() || a->isSeparator())
            continue;
        const QString name = it.key();
        guard.connect(a, &QAction::triggered, [this, name] { runEntry(name); });
    }
    for (int i = 1; i <= kButtons; ++i) {
        if (QToolButton* face = mButtonFaces[size_t(i)]) {
            const QString key = text(kButtonDefs[i - 1].key);
            // The face is connected by key and not by action, so button 14 keeps sending "不排" even
            // while it reads "退调". Toolbar1_ButtonClick tells the two meanings apart by the
            // operation mode.
            guard.connect(face, &QToolButton::clicked, [this, key] { Toolbar1_ButtonClick(key); });
        }
        if (QMenu* m = mButtonMenus[i])
            guard.connect(
                m, &QMenu::triggered, [this](QAction* chosen) { Toolbar1_ButtonMenuClick(chosen->text()); });
    }
    // "统一课..." and "查统": undo off, then the unified lessons at once in the print-and-export window.
    if (output::printRequestAvailable(static_cast<int>(output::PrintItem::UnifiedLessons)))
        mHandlers.insert(QStringLiteral("MnuCt"), [this] {
            // Without the availability test above succeeding, no handler is stored, and
            // entryAvailable then keeps "MnuCt" and its button greyed.
            Cxdkjz();
            output::runUnifiedLessonView();
        });
    // Also covers the handler inserted directly above, which did not go through setCommand.
    refreshEntries();
}

// ---- Look-ups -------------------------------------------------------------------------------------------

QAction* KbCommandSet::menuEntry(const QString& name) const
{
    return name.isEmpty() ? nullptr : mEntries.value(name);
}

// Lets callers name a command or a whole submenu alike: "MnuLxpk" gives the entry's action,
// "MnuCk" the action that opens its menu. An unknown name gives null, which setEntryVisible and
// setEntryOn ignore.
QAction* KbCommandSet::entryOrMenuAction(const QString& name) const
{
    if (QAction* a = menuEntry(name))
        return a;
    QMenu* m = menu(name);
    return m ? m->menuAction() : nullptr;
}

QMenu* KbCommandSet::menu(const QString& name) const
{
    return mMenus.value(name);
}

QAction* KbCommandSet::Toolbar1Button(int index) const
{
    if (index < 1 || index > kButtons)
        return nullptr;
    const QToolButton* face = mButtonFaces[size_t(index)];
    // The face's current action is returned, so for button 14 this is the leave-swap action during
    // a swap, although mButtons[14] still holds the "MnuBp" one. A separator has no face and gives
    // its stored action.
    return face ? face->defaultAction() : mButtons[size_t(index)];
}

namespace {
// Returns the 1-based button number, or 0 when nothing matches; the index look-ups turn 0 into
// null. The test for an empty key is needed because separators have empty keys, and "" would
// otherwise find button 8.
int toolbarButtonOfKey(const QString& key)
{
    for (int i = 1; i <= KbCommandSet::kButtons; ++i)
        if (!key.isEmpty() && text(kButtonDefs[i - 1].key) == key)
            return i;
    return 0;
}
} // namespace

QAction* KbCommandSet::Toolbar1Button(const QString& key) const
{
    return Toolbar1Button(toolbarButtonOfKey(key));
}

// Null for a number out of range and also for a separator.
QToolButton* KbCommandSet::Toolbar1ButtonWidget(int index) const
{
    return index >= 1 && index <= kButtons ? mButtonFaces[size_t(index)] : nullptr;
}

QToolButton* KbCommandSet::Toolbar1ButtonWidget(const QString& key) const
{
    return Toolbar1ButtonWidget(toolbarButtonOfKey(key));
}

// Null for a number out of range and for a button without a drop-down list.
QMenu* KbCommandSet::Toolbar1ButtonMenu(int index) const
{
    return index >= 1 && index <= kButtons ? mButtonMenus[size_t(index)] : nullptr;
}

// ---- Visibility -----------------------------------------------------------------------------------------

void KbCommandSet::setButtonVisible(int index, bool shown)
{
    if (index < 1 || index > kButtons)
        return;
    mButtonPlaces[size_t(index)]->setVisible(shown);
    // Showing or hiding the place changes the enabled state it hands to the face, so the state is
    // taken from the shown action again.
    syncButtonPlace(index);
}

// Tells whether the place is switched on, not whether the face is on screen. fillOverflowMenu uses
// the difference to find buttons that don't fit.
bool KbCommandSet::Toolbar1ButtonVisible(int index) const
{
    return index >= 1 && index <= kButtons && mButtonPlaces[size_t(index)]->isVisible();
}

// Works on the menu bar only; the button and the drop-down entry of the same command keep their
// own visibility.
void KbCommandSet::setEntryVisible(const QString& name, bool shown)
{
    QAction* a = entryOrMenuAction(name);
    if (!a)
        return;
    QWidget* holder = mEntryParents.value(a);
    if (!holder) { // a menu or a separator
        a->setVisible(shown);
        return;
    }
    // A command's action stays visible (a hidden action is disabled, on the toolbar too): the entry leaves
    // its menu and comes back at its place.
    if (!shown) {
        // A second hide of the same entry changes nothing, so the layout functions can be called
        // repeatedly.
        if (!mHiddenEntries.contains(a)) {
            holder->removeAction(a);
            mHiddenEntries.insert(a);
        }
        return;
    }
    // remove() returns false when the entry was not hidden. It is then still in its menu, and
    // inserting it again would be pointless.
    if (!mHiddenEntries.remove(a))
        return;
    const QList<QAction*>& order = mEntryOrder[holder];
    const QList<QAction*> present = holder->actions();
    QAction* before = nullptr;
    // Looks for the nearest later neighbour that is still in the menu. With "MnuRprb" and
    // "MnuRpsb" both out, restoring "MnuRprb" skips the absent "MnuRpsb" and finds the separator
    // "Mnu21", which stays in the list even while invisible. Restoring "MnuRpsb" next lands before
    // "Mnu21" as well, so after "MnuRprb".
    for (qsizetype i = order.indexOf(a) + 1; i < order.size() && !before; ++i)
        if (present.contains(order[i]))
            before = order[i];
    // A null neighbour means nothing follows, and insertAction then appends at the end.
    holder->insertAction(before, a);
}

// ---- Enabling -------------------------------------------------------------------------------------------

void KbCommandSet::setEntryOn(QAction* entry, bool on)
{
    // A drop-down entry has no state of its own: the change goes to its command, and the entry
    // follows through the enabledChanged connection.
    if (QAction* command = mDropCommands.value(entry))
        entry = command;
    if (!entry)
        return;
    // The wish is stored apart from availability. A command switched on before its handler exists
    // stays greyed now and becomes enabled when setCommand refreshes the entries.
    mOn.insert(entry, on);
    applyEnabled(entry);
}

void KbCommandSet::setCommandOn(const QString& name, bool on)
{
    setEntryOn(entryOrMenuAction(name), on);
}

// For button 14 this acts on whichever action the face shows: "MnuBp", or the leave-swap action
// during a swap.
void KbCommandSet::setButtonOn(int index, bool on)
{
    setEntryOn(Toolbar1Button(index), on);
}

bool KbCommandSet::entryOn(const QAction* entry) const
{
    if (const QAction* command = mDropCommands.value(entry))
        entry = command;
    // An action nobody has switched counts as on; the off marks in the tables are what make an
    // entry start greyed.
    return mOn.value(entry, true);
}

// Says whether a command can be carried out at all, whatever the current state allows. Some names
// depend on a window function being set; the remaining named commands need a handler in mHandlers.
bool KbCommandSet::entryAvailable(const QAction* entry) const
{
    if (entry->menu() || entry->isSeparator())
        return true;
    // A face's own action opens its list; leaving the swap state is always possible.
    const QString name = entry->objectName();
    if (name.isEmpty())
        return true;
    // The previous step needs the class-data window.
    if (name == u"MnuSb")
        return bool(windows::mainMenuWindows().showClassDataWindow);
    // Comparing goes through the scheduling-file dialog.
    if (name == u"MnuBij")
        return bool(windows::mainMenuWindows().showFileDialog);
    if (name == u"MnuGzl")
        return bool(windows::mainMenuWindows().showWorkloadWindow);
    // The master tables need the floating timetable window.
    if (name.contains(u"zbkc"))
        return bool(check::floatingWindow().openMasterTable);
    // The name searched for is the action's object name, so it has to match the key given to
    // setCommand.
    return mHandlers.contains(name);
}

void KbCommandSet::applyEnabled(QAction* entry)
{
    entry->setEnabled(entryOn(entry) && entryAvailable(entry));
}

// Recomputes the enabled states from mOn and availability. It is needed whenever a handler is
// added, since entryAvailable may then answer differently.
void KbCommandSet::refreshEntries()
{
    for (QAction* a : std::as_const(mEntries))
        applyEnabled(a);
    for (int i = 1; i <= kButtons; ++i)
        if (mButtonFaces[size_t(i)] && mButtons[size_t(i)]->objectName().isEmpty())
            applyEnabled(mButtons[size_t(i)]);
    applyEnabled(mLeaveSwap);
    // Done explicitly because enabledChanged is not emitted for an action whose state stayed the
    // same.
    for (int i = 1; i <= kButtons; ++i)
        syncButtonPlace(i);
}

// ---- Layouts and enabling sets --------------------------------------------------------------------------

namespace {
// Mixes commands, submenus and separators. setEntryVisible removes the commands from their menus
// and just hides the other two kinds.
const char* const kAdvancedEntries[]
    = { "MnuFzpqts", "MnuDrkb", "MnuHbkb", "MnuLxpk", "MnuCk", "MnuGzl", "MnuRprb", "MnuRpsb", "MnuBp",
          "MnuDaike", "MnuQx", "MnuSd", "MnuJs", "MnuQc", "MnuSl", "Mnu12", "Mnu21", "Mnu32" };
// Numbers of rows in kButtonDefs, counted from 1; 25 and 32 are separators that go with the groups
// around them.
const int kKbAdvancedButtons[]
    = { 4, 5, 9, 13, 14, 18, 19, 20, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33 };
} // namespace

void KbCommandSet::Cjjm()
{
    // The entry names the layout a press would switch to, so the simple layout offers the advanced
    // one and Gjjm the reverse.
    menuEntry(QStringLiteral("MnuJm"))->setText(QStringLiteral("改为高级界面"));
    for (int i : kKbAdvancedButtons)
        setButtonVisible(i, false);
    for (const char* name : kAdvancedEntries)
        setEntryVisible(QString::fromLatin1(name), false);
    run(hooks.setCaption);
}

void KbCommandSet::Gjjm()
{
    menuEntry(QStringLiteral("MnuJm"))->setText(QStringLiteral("改为初级界面"));
    for (int i : kKbAdvancedButtons)
        setButtonVisible(i, true);
    // Button 21 is not in the shared number list, so the loop above does not bring it back.
    setButtonVisible(21, true);
    for (const char* name : kAdvancedEntries)
        setEntryVisible(QString::fromLatin1(name), true);
    // Without rooms or unified lessons their commands stay out of sight.
    if (gRoomCount < 1) {
        // Must follow the two loops above, which have just shown the room button and entry again.
        setButtonVisible(13, false);
        setEntryVisible(QStringLiteral("MnuRpsb"), false);
    }
    if (gUnifiedLessonCount == 0) {
        setButtonVisible(28, false);
        setEntryVisible(QStringLiteral("MnuCt"), false);
    }
    run(hooks.setCaption);
}

void KbCommandSet::Gbjm()
{
    // Any nonzero level selects the simple layout, zero the advanced one.
    if (gInterfaceLevel != 0)
        Cjjm();
    else
        Gjjm();
}

// Each set switches commands; a button that runs a command follows it, and the faces that only open their
// lists are switched by number.
namespace {
// The five commands that place lessons, switched as one group by Lsjz, Jprpyx and Jprpjz.
const char* const kKbPlacingCommands[] = { "MnuLxpk", "MnuZbpk", "MnuRpbb", "MnuRprb", "MnuRpsb" };
}

// Switches off the editing commands and the list buttons that change timetables or show several.
// The viewing buttons 27 and 29 are left as they are.
void KbCommandSet::Rpjz()
{
    setButtonOn(14, false); // "不排", or "退调" in the swap state
    // These faces have their own actions, so switching the menus "MnuQx", "MnuSc" and the like
    // below would not reach them.
    for (int i : { 19, 20, 21, 22, 26 })
        setButtonOn(i, false);
    // "MnuBp" is named although button 14 was switched above: during a swap that call reached the
    // leave-swap action instead.
    for (const char* name : { "MnuBp", "MnuTk", "MnuCx", "MnuDaike", "MnuSdbbbxk", "MnuJsbbbxk", "MnuQx",
             "MnuSl", "MnuSc", "MnuQc", "MnuSd", "MnuJs", "MnuDb" })
        setCommandOn(QString::fromLatin1(name), false);
}

void KbCommandSet::Lsjz(bool substitutionPossible)
{
    for (const char* name : kKbPlacingCommands)
        setCommandOn(QString::fromLatin1(name), false);
    // Has to come before the lines that switch things on, since it turns off "MnuTk", "MnuQx",
    // "MnuDaike" and button 19, which are then allowed again one by one.
    Rpjz();
    // What the temporary layer is for: swapping, the forced change of one lesson (recorded as a temporary
    // change) and substitutions (a teacher chosen as the absent one).
    setCommandOn(QStringLiteral("MnuTk"), true);
    setButtonOn(19, true);
    setCommandOn(QStringLiteral("MnuQx"), true);
    setCommandOn(QStringLiteral("MnuQxgk"), true);
    // The forced-change menu is open again for "MnuQxgk", so its three whole-school entries must
    // be switched off singly.
    for (const char* name : { "MnuQxtk", "MnuQxjhxq", "MnuQxjhjc" })
        setCommandOn(QString::fromLatin1(name), false);
    setCommandOn(QStringLiteral("MnuDaike"), substitutionPossible);
    // Must come last: the tip goes only to entries that are disabled at that moment.
    showLongTermOnly(true);
}

namespace {
// The commands of the long-term timetable alone: on the temporary layer they are off, and their tips say why.
const char* const kKbLongTermOnly[] = { "MnuLxpk", "MnuZbpk", "MnuRpbb", "MnuRprb", "MnuRpsb", "MnuBp",
    "MnuSl", "MnuSldiao", "MnuSldai", "MnuSc", "MnuQc", "MnuSd", "MnuJs", "MnuSdbbbxk", "MnuJsbbbxk", "MnuDb",
    "MnuQxtk", "MnuQxjhxq", "MnuQxjhjc" };
// Appended to an entry's tip and later compared as its ending, so both directions in
// showLongTermOnly must use this same text.
const QString kKbLongTermOnlyTip = QStringLiteral("（只能对于长期课表使用本功能：请在“期限”框选择“长期”）");
} // namespace

void KbCommandSet::showLongTermOnly(bool temporary)
{
    if (!temporary) {
        // The tips as they were, unless a command gave its entry another tip meanwhile.
        for (auto it = mLongTermOnlyTips.cbegin(); it != mLongTermOnlyTips.cend(); ++it) {
            QAction* entry = const_cast<QAction*>(it.key());
            // Restores only when the tip is still the saved text plus the suffix. If the saved tip
            // was "选教师" and the entry now shows anything other than "选教师" with the suffix, the
            // newer tip is kept.
            if (entry->toolTip() == it.value() + kKbLongTermOnlyTip)
                entry->setToolTip(it.value());
        }
        // Emptying the map lets the next temporary phase save the tips afresh.
        mLongTermOnlyTips.clear();
        return;
    }
    QList<QAction*> entries;
    for (const char* name : kKbLongTermOnly)
        if (QAction* entry = entryOrMenuAction(QString::fromLatin1(name)))
            entries << entry;
    // The toolbar's drop-down entries that run them.
    for (auto it = mDropCommands.cbegin(); it != mDropCommands.cend(); ++it)
        if (entries.contains(it.value()))
            entries << const_cast<QAction*>(it.key());
    // Some of these faces show actions already collected by name: button 23 shows the action of
    // "MnuSdbbbxk". The test in the loop below handles such repeats.
    for (int i : { 14, 20, 21, 22, 23, 24, 26 })
        if (QAction* face = Toolbar1Button(i))
            entries << face;
    for (QAction* entry : entries) {
        // An entry already in the map has its suffix, so repeats in the list or a second call
        // without a reset in between do not append it twice. Enabled entries need no explanation.
        if (mLongTermOnlyTips.contains(entry) || entry->isEnabled())
            continue;
        const QString tip = entry->toolTip();
        mLongTermOnlyTips.insert(entry, tip);
        entry->setToolTip(tip + kKbLongTermOnlyTip);
    }
}

// The counterpart of Lsjz and Rpjz: it takes the explanations off the tips and switches the
// placing and editing commands on again.
void KbCommandSet::Cqyx()
{
    showLongTermOnly(false);
    setButtonOn(14, true); // "不排", or "退调" in the swap state
    for (int i : { 19, 20, 21, 22, 26 })
        setButtonOn(i, true);
    for (const char* name :
        { "MnuLxpk", "MnuZbpk", "MnuRpbb", "MnuRprb", "MnuRpsb", "MnuBp", "MnuTk", "MnuCx", "MnuDaike",
            "MnuSdbbbxk", "MnuJsbbbxk", "MnuQx", "MnuSl", "MnuSc", "MnuQc", "MnuSd", "MnuJs", "MnuDb" })
        setCommandOn(QString::fromLatin1(name), true);
    // Has to follow the loop, which has just switched "MnuRpsb" on without looking at the number
    // of rooms.
    if (gRoomCount == 0)
        setCommandOn(QStringLiteral("MnuRpsb"), false);
}

// Goes further than Rpjz: it also switches off restoring, importing and merging timetables, the
// previous and next step, the placing commands, and the whole "排课", "编辑" and "查看" menus.
void KbCommandSet::Rpsancdjzh()
{
    for (const char* name : { "MnuHybfkb", "MnuDrkb", "MnuHbkb", "MnuSb", "MnuXb", "MnuLxpk", "MnuZbpk",
             "MnuRpbb", "MnuRprb", "MnuRpsb", "MnuDaike", "MnuPk", "MnuBj", "MnuCk" })
        setCommandOn(QString::fromLatin1(name), false);
    Rpjz();
}

void KbCommandSet::Jprpyx()
{
    for (const char* name : kKbPlacingCommands)
        setCommandOn(QString::fromLatin1(name), true);
}

void KbCommandSet::Jprpjz()
{
    for (const char* name : kKbPlacingCommands)
        setCommandOn(QString::fromLatin1(name), false);
}

// ---- Dispatch -------------------------------------------------------------------------------------------

void KbCommandSet::runEntry(const QString& name)
{
    // A command that enters a state (or shows another view) first closes the record deletion's band;
    // the deletion entries and the commands that only save or show a text leave it up.
    static const QStringList keepDeletionBand { QStringLiteral("MnuSldiao"), QStringLiteral("MnuSldai"),
        QStringLiteral("MnuBc"), QStringLiteral("MnuBcbfkb"), QStringLiteral("MnuBz"),
        QStringLiteral("MnuFzpqts") };
    if (!keepDeletionBand.contains(name))
        run(hooks.leaveDeletionBand);
    // The teacher and room deletions read the box the scope names.
    if (name == u"MnuScbjkbjs" || name == u"MnuQcqxkbjs")
        m_session.mDeleteScope = QStringLiteral("教师");
    else if (name == u"MnuScbjkbjshi" || name == u"MnuQcqxkbjshi")
        m_session.mDeleteScope = QStringLiteral("教室");
    // value() returns a copy of the handler, so a command may replace its own entry through
    // setCommand while it is running. A name without a handler does nothing.
    if (const auto handler = mHandlers.value(name))
        handler();
}

void KbCommandSet::setCommand(const QString& entryName, std::function<void()> command)
{
    // A later handler for the same name replaces the earlier one.
    mHandlers.insert(entryName, std::move(command));
    refreshEntries();
}

void KbCommandSet::resetUndo()
{
    QAction* undo = menuEntry(QStringLiteral("MnuCx"));
    undo->setText(QStringLiteral("撤消"));
    // The icon text was set explicitly, so it does not follow setText. Toolbar1_ButtonClick reads
    // it to recognise the undo of a swap ("撤调"), so leaving it would keep that state alive.
    undo->setIconText(QStringLiteral("撤消"));
    undo->setToolTip(QStringLiteral("撤消调课、强行改课或删除操作"));
    setEntryOn(undo, false);
}

void KbCommandSet::setButton14Face(bool swapState)
{
    QToolButton* face = mButtonFaces[14];
    QAction* shown = swapState ? mLeaveSwap : menuEntry(QStringLiteral("MnuBp"));
    QAction* before = face->defaultAction();
    face->setDefaultAction(shown);
    // A face holding a second action would offer it in a pop-up list of its own.
    if (before != shown)
        face->removeAction(before);
    syncButtonPlace(14);
    // The leave action is on whenever the swap state is entered. On the way back the state of
    // "MnuBp" is left as recorded, and the caller decides about it.
    if (swapState)
        setEntryOn(mLeaveSwap, true);
}

// Relies on the ten undo entries being the first in button 17's list; the size test guards against
// a shorter list.
void KbCommandSet::hideSwapUndoEntries()
{
    const QList<QAction*> entries = mButtonMenus[17]->actions();
    for (int i = 0; i < 10 && i < entries.size(); ++i)
        entries[i]->setVisible(false);
}

// Describes a swap as its two places joined by "与". Toolbar1_ButtonMenuClick compares this with
// the chosen entry, so the undo entries must carry exactly this text. Records are counted from 1,
// as in that loop.
QString KbCommandSet::swapRecordText(int i) const
{
    const schedule::SchedulingSession::SwapRecord& r = m_session.mSwapRecords[size_t(i)];
    return DayPeriodText(r.day1, r.period1) + QStringLiteral("与") + DayPeriodText(r.day2, r.period2);
}

void KbCommandSet::Toolbar1_ButtonClick(const QString& key)
{
    // While the undo button reads "撤调" it stands for recorded swaps, and both resets below are
    // skipped so that the records outlast other presses.
    const bool swapUndo = menuEntry(QStringLiteral("MnuCx"))->iconText() == u"撤调";
    // The undo of the last change lasts until another command; the recorded swaps until another view.
    static const QStringList keepsUndo { QStringLiteral("撤消"), QStringLiteral("删除"),
        QStringLiteral("强行"), QStringLiteral("调课") };
    // For example, "保存" clears an ordinary undo, while "删除" keeps it, since a press there just
    // asks for the list.
    if (!swapUndo && !keepsUndo.contains(key))
        resetUndo();
    static const QStringList keepsSwaps { QStringLiteral("查临"), QStringLiteral("查统"),
        QStringLiteral("查总"), QStringLiteral("调课") };
    if (!swapUndo && !keepsSwaps.contains(key))
        m_session.mSwapUndoCount = m_session.mSwapUndoPosition = 0;

    static const QStringList dropDownOnly { QStringLiteral("删临"), QStringLiteral("删除"),
        QStringLiteral("清除"), QStringLiteral("多表"), QStringLiteral("查总"), QStringLiteral("查临") };
    // Read before a command runs, because the command may change the operation mode; the branches
    // below need the mode at the moment of the press.
    const bool swapState = gOperationMode == u"调课";
    // During a swap "撤消" needs to know which record to undo, so its press only points to the list.
    if (dropDownOnly.contains(key) || (key == u"撤消" && swapState)) {
        ShowInfo(kUseDropDownText);
    } else if (key == u"不排" && swapState) {
        // Without both a chosen grade and class the press changes nothing, and the swap state
        // stays.
        if (m_session.mCurrentGrade > 0 && m_session.mCurrentClass > 0) {
            run(hooks.leaveSwapState);
            setButton14Face(false);
            hideSwapUndoEntries();
            m_session.mSwapUndoCount = m_session.mSwapUndoPosition = 0;
        }
    } else if (key == u"撤消") {
        // The mode is kept first because the undo may change it, and the hint is to name what was
        // undone.
        const QString state = gOperationMode;
        runEntry(QStringLiteral("MnuCx"));
        if (hooks.showHint)
            hooks.showHint(QStringLiteral("已经撤消上次的") + state + QStringLiteral("。"));
        setStateLabels(gOperationMode, QStringLiteral("查看班级课表"));
        setCommandOn(QStringLiteral("MnuBp"), true);
    } else {
        for (int i = 1; i <= kButtons; ++i)
            if (text(kButtonDefs[i - 1].key) == key) {
                const QString entry = text(kButtonDefs[i - 1].entry);
                if (!entry.isEmpty())
                    runEntry(entry);
                break;
            }
        // Checked after the command, with the mode as it is now: the face changes to "退调" only if
        // the swap state was really entered.
        if (key == u"调课" && gOperationMode == u"调课")
            setButton14Face(true);
    }
    // Closing comes after the command. The three exceptions leave an open floating window alone.
    if (key != u"多表" && key != u"查总" && key != u"不排")
        run(hooks.closeFloatingWindow);
}

void KbCommandSet::Toolbar1_ButtonMenuClick(const QString& chosen)
{
    // Of the texts in kDrops, just the twelve master-table entries of button 27 end with this
    // bracket. The floating window is closed before their command runs.
    if (chosen.endsWith(u"）"))
        run(hooks.closeFloatingWindow);
    // Taken from the list, not from the table, because the entry's text may have been changed
    // since it was built.
    const QString firstDelete
        = mButtonMenus[21]->actions().value(0) ? mButtonMenus[21]->actions()[0]->text() : QString();
    // The first deletion entry stays usable during a swap. Any other choice is taken as a swap to
    // undo, and the function returns even when no record matches.
    if (gOperationMode == u"调课" && chosen != firstDelete) {
        // In the swap state the list entries undo the recorded swaps.
        for (int i = 1; i <= 10; ++i)
            if (m_session.mSwapRecords[size_t(i)].day1 > 0 && swapRecordText(i) == chosen) {
                // The position has to be set before the command runs, as it is the only thing that
                // tells which record was chosen.
                m_session.mSwapUndoPosition = i;
                runEntry(QStringLiteral("MnuCx"));
                break;
            }
        return;
    }
    // Matches by text first. The first entries of lists 21 and 22 are also matched by position, so
    // "MnuScbjkb" and "MnuQcqxkb" still run when their entries show another text.
    for (const DropDef& d : kDrops)
        if (text(d.text) == chosen
            || (d.button == 21 && chosen == firstDelete && text(d.entry) == u"MnuScbjkb")
            || (d.button == 22 && text(d.entry) == u"MnuQcqxkb"
                && chosen == mButtonMenus[22]->actions().value(0)->text())) {
            runEntry(text(d.entry));
            break;
        }
    // True for the two entries that delete temporary records and false for any other choice, so
    // another choice also reports that the records are not wanted.
    if (hooks.showChangeRecords)
        hooks.showChangeRecords(chosen == u"删除临时调课记录" || chosen == u"删除临时代课记录");
    if (chosen == u"查看多张班级课表" || chosen == u"查看多张教师课表" || chosen == u"查看多张教室课表")
        run(hooks.closeFloatingWindow);
}

// Creates the two empty bars as children of the window, which owns them. buildMenus, buildToolbar
// and connectEntries then fill and connect them, in that order.
KbCommandSet::KbCommandSet(QWidget& window, schedule::SchedulingSession& session)
    : m_window(window)
    , m_session(session)
{
    MenuBar = new QMenuBar(&m_window);
    Toolbar1 = new QToolBar(&m_window);
}

// The state frame: the state word, white on blue, and its description.
void KbCommandSet::buildStateFrame(QWidget* band)
{
    FraZt = new QGroupBox(QStringLiteral("状态"), band);
    LblZt = new QLabel(QStringLiteral("等待"), FraZt);
    LblZt->setAlignment(Qt::AlignCenter);
    LblZt->setStyleSheet(QStringLiteral("background:#0000ff;color:#ffffff;"));
    LblZt1 = new QLabel(QStringLiteral("等待用户操作"), FraZt);
    LblZt1->setWordWrap(true);
    LblZt1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    mRunProgress = new QProgressBar(FraZt);
    mRunProgress->setTextVisible(true);
    // Shows the value over the maximum, for example "12/30".
    mRunProgress->setFormat(QStringLiteral("%v/%m"));
    mRunProgress->hide();
}

void KbCommandSet::startRunProgress()
{
    mRunClock.start();
    // Invalid paint clocks make the first display of a run paint at once instead of waiting for
    // the intervals.
    mRunPainted.invalidate();
    mBarPainted.invalidate();
    mRunProgress->hide();
}

void KbCommandSet::showRunProgress(int done, int total)
{
    // A short run shows nothing; a longer one shows the classes scheduled and lets the window paint.
    if (!mRunClock.isValid() || mRunClock.elapsed() < 500 || total <= 0)
        return;
    mRunProgress->setRange(0, total);
    // A count outside the range is held at its ends: 31 of 30 shows as 30.
    mRunProgress->setValue(std::clamp(done, 0, total));
    mRunProgress->show();
    // The bar shares its place with the state's description, so it has to be on top to be seen.
    mRunProgress->raise();
    // Painted at once, without running other events in the middle of the run: the whole window once a
    // second and the bar ten times a second at most, so that painting does not slow the run.
    if (!mRunPainted.isValid() || mRunPainted.elapsed() >= 1000) {
        m_window.repaint();
        mRunPainted.start();
        // The repaint of the window included the bar, so the bar's interval starts again too.
        mBarPainted.start();
    } else if (!mBarPainted.isValid() || mBarPainted.elapsed() >= 100) {
        mRunProgress->repaint();
        mBarPainted.start();
    }
}

void KbCommandSet::endRunProgress()
{
    // With the clock invalid, a late showRunProgress call returns at once and can't bring the bar
    // back.
    mRunClock.invalidate();
    mRunProgress->hide();
}

void KbCommandSet::setStateLabels(const QString& state, const QString& description)
{
    LblZt->setText(state);
    LblZt1->setText(description);
}

void KbCommandSet::setStateDescription(const QString& description)
{
    LblZt1->setText(description);
}

// The label itself holds the state word, so this returns whatever was last set there.
QString KbCommandSet::stateWord() const
{
    return LblZt->text();
}

QString KbCommandSet::stateDescription() const
{
    return LblZt1->text();
}

void KbCommandSet::setStateLabel(const QString& state)
{
    LblZt->setText(state);
}

void KbCommandSet::Dkyx()
{
    setCommandOn(QStringLiteral("MnuTk"), true);
}

void KbCommandSet::Dkjz()
{
    setCommandOn(QStringLiteral("MnuTk"), false);
}

// Only greys the undo and keeps its text; resetUndo also puts the standard wording back.
void KbCommandSet::Cxdkjz()
{
    setCommandOn(QStringLiteral("MnuCx"), false);
}

void KbCommandSet::enableUndo()
{
    setCommandOn(QStringLiteral("MnuCx"), true);
}

void KbCommandSet::enableScheduling(bool on)
{
    if (on)
        Jprpyx();
    else
        Jprpjz();
}

// The label positions are in twips relative to the frame and are converted one by one; only the
// frame itself depends on the band layout.
void KbCommandSet::placeStateFrame(const adjust::BandLayout& b)
{
    const auto px = [](double twips) { return platform::twipsToPixels(twips); };
    FraZt->setGeometry(px(b.state.left), 0, px(b.state.width), px(b.height));
    LblZt->setGeometry(px(90), px(300), px(750), px(330));
    // The top of 700 plus a height of b.height - 765 leaves 65 twips free at the bottom: with a
    // band of 2000 the label is 1235 high and ends at 1935.
    LblZt1->setGeometry(px(60), px(700), px(810), px(b.height - 765));
    // Over the state's description while a run lasts.
    mRunProgress->setGeometry(px(60), px(700), px(810), px(330));
}
