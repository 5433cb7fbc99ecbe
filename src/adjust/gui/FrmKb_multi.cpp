// The scheduling window's views of several timetables at once: several classes, teachers or rooms, a
// screenful at a time with the paging question, and the periods at which the selected teachers or rooms
// all have lessons or are all free; and the grid titles enabled again when the floating window closes.
#include "adjust/gui/FrmKb.h"

#include "adjust/KbMulti.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Colors.h"
#include "platform/gui/Controls.h"
#include "platform/gui/TimetableGrid.h"

#include <QGroupBox>
#include <QListWidget>
#include <QSignalBlocker>

using namespace Module1;

namespace {

const QString kMultiLineEnd = QStringLiteral("\r\n");
constexpr int kMultiCornerBack = 0xFF8080;

std::vector<int> selectedCodesOfBox(const QListWidget* box)
{
    std::vector<int> codes;
    for (int i = 0; i < box->count(); ++i)
        if (box->item(i)->isSelected())
            codes.push_back(platform::ValInt(box->item(i)->text().left(3)));
    return codes;
}

int selectedCountOfBox(const QListWidget* box)
{
    int n = 0;
    for (int i = 0; i < box->count(); ++i)
        n += box->item(i)->isSelected() ? 1 : 0;
    return n;
}

// The kind of timetable a screenful draws and the texts it shows.
struct MultiView {
    bool rooms = false;
    QString stateWord; // gOperationMode
    QString label; // LblZt
    QString description; // LblZt1
    QString hint;
    QString selectionMessage;
    QString question;
    QString titleTip;
    bool commonPeriods = false;
    bool busy = false;
    QString noCommonMessage;
};

MultiView teachersView()
{
    MultiView v;
    v.stateWord = v.label = QStringLiteral("多师");
    v.description = QStringLiteral("多张教师课表");
    v.hint = QStringLiteral("　　同时显示多张教师课表。") + kMultiLineEnd + QStringLiteral("　　在班级框单击某班级就退出“多师”状态。");
    v.selectionMessage = QStringLiteral("请按下SHIFT或CTRL并在教师框中单击选择多个教师！");
    v.question = QStringLiteral("继续显示其余教师课表吗？");
    v.titleTip = QStringLiteral("在此单击显示详细的教师课表");
    return v;
}

MultiView commonPeriodsView(bool rooms, bool busy)
{
    MultiView v;
    v.rooms = rooms;
    v.commonPeriods = true;
    v.busy = busy;
    const QString who = rooms ? QStringLiteral("多室") : QStringLiteral("多人");
    const QString what = busy ? QStringLiteral("同时有课") : QStringLiteral("同时无课");
    v.stateWord = v.description = who + what;
    v.label = busy ? QStringLiteral("有课") : QStringLiteral("无课");
    v.hint = (rooms ? QStringLiteral("　　教室课表中红色和橙色为") : QStringLiteral("　　教师课表中红色和橙色为")) + who + what
        + QStringLiteral("。") + kMultiLineEnd + QStringLiteral("　　在班级框单击某班级就退出“") + who + what
        + QStringLiteral("”状态。");
    v.selectionMessage = rooms ? QStringLiteral("请按下SHIFT或CTRL并在教室框中单击选择多个教室！")
                               : QStringLiteral("请按下SHIFT或CTRL并在教师框中单击选择多个教师！");
    v.question = rooms ? QStringLiteral("继续显示其余教室课表吗？") : QStringLiteral("继续显示其余教师课表吗？");
    v.titleTip = rooms ? QStringLiteral("在此单击显示详细的教室课表") : QStringLiteral("在此单击显示详细的教师课表");
    v.noCommonMessage = (rooms ? QStringLiteral("被选的这些教室没有") : QStringLiteral("被选的这些教师没有")) + what
        + QStringLiteral("的节次！");
    return v;
}

} // namespace

void FrmKb::connectMultiEntries()
{
    mHandlers.insert(QStringLiteral("MnuDb"), [this] { MnuDb_Click(); });
    mHandlers.insert(QStringLiteral("MnuDs"), [this] { MnuDs_Click(); });
    mHandlers.insert(QStringLiteral("MnuDshi"), [this] { MnuDshi_Click(); });
    mHandlers.insert(QStringLiteral("MnuDrtsyk"), [this] { MnuDrtsyk_Click(); });
    mHandlers.insert(QStringLiteral("MnuDrtswk"), [this] { MnuDrtswk_Click(); });
    mHandlers.insert(QStringLiteral("MnuDstsyk"), [this] { MnuDstsyk_Click(); });
    mHandlers.insert(QStringLiteral("MnuDstswk"), [this] { MnuDstswk_Click(); });
}

void FrmKb::enableGridTitles()
{
    for (int g = 0; g < m_session.mGridCount && g < kGrids; ++g)
        lbl[size_t(g)]->setEnabled(true);
}

// ---- Several teachers or rooms, and the common periods -------------------------------------------------------

namespace {

// The paging of the teacher and room views: screenful by screenful until every selected code is shown
// or the user stops.
void showTeacherOrRoomScreenfuls(FrmKb& w, const MultiView& v, const std::vector<int>& codes)
{
    schedule::SchedulingSession& s = w.session();
    int from = 0;
    for (;;) {
        const int capacity = adjust::MultiGridCapacity(w.gridRows(), w.gridColumns(), gClassToTeacherWidthRatio,
            s.mClassGridStyle);
        const adjust::Screenful screen = adjust::NextScreenful(codes, from, std::max(0, capacity));
        w.Qbkbyc();
        for (int g = 1; g <= capacity && g < FrmKb::kGrids && g < s.mGridCount; ++g) {
            gCurrentGridIndex = g;
            const std::size_t i = std::size_t(g - 1);
            if (i < screen.codes.size()) {
                const int code = screen.codes[i];
                if (v.rooms)
                    w.Xssbyzk(code, g);
                else
                    w.Xsrbyzk(code, g, 0, 0, s.mCourse);
                w.Xsk00(g, kMultiCornerBack, platform::kSysButtonFace, QStringLiteral("  "));
                w.MSFG[i + 1]->setToolTip(QString());
                if (v.commonPeriods) {
                    const adjust::CommonPeriodLists lists { w.mPeriodsNotCommonList, w.mPeriodsBlockedList };
                    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                        for (int p = 1; p <= gPeriodsPerDay; ++p)
                            w.Gsxs(g, d, p, adjust::CommonPeriodBackColour(lists, d, p), 0);
                } else if (!v.rooms) {
                    w.Jcjskbtttkjs(code, g);
                }
                w.lbl[i + 1]->show();
                w.MSFG[i + 1]->show();
            } else {
                w.lbl[i + 1]->clear();
                w.Qyzbxs(g);
                w.lbl[i + 1]->hide();
                w.MSFG[i + 1]->hide();
            }
            w.lbl[i + 1]->setToolTip(v.titleTip);
        }
        gCurrentGridIndex = std::min(capacity, s.mGridCount - 1) + 1;
        w.lbl[0]->setToolTip(QStringLiteral("在此单击显示详细的班级课表"));
        w.lbl[0]->show();
        w.MSFG[0]->show();
        from = screen.next;
        w.mGridsFilled = from;
        if (from >= int(codes.size()))
            break;
        AskYesNo(v.question);
        if (gLastAnswer != u"y")
            break;
    }
}

// The start shared by the teacher and room views: the selection check, swapping and undo off, the state.
bool startMultiView(FrmKb& w, const MultiView& v, const QListWidget* box)
{
    if (selectedCountOfBox(box) < 2) {
        ShowInfo(v.selectionMessage);
        w.Qbrbbtdsbb();
        return false;
    }
    w.Dkjz();
    w.Cxdkjz();
    gSavedOperationMode = gOperationMode;
    gOperationMode = v.stateWord;
    w.setStateLabels(v.label, v.description);
    w.Xsts(v.hint);
    return true;
}

void runCommonPeriodsView(FrmKb& w, bool rooms, bool busy)
{
    const MultiView v = commonPeriodsView(rooms, busy);
    QListWidget* box = rooms ? w.LstJshi : w.LstJs;
    if (!startMultiView(w, v, box))
        return;
    (rooms ? w.FraJshi : w.FraJs)->setEnabled(true);
    const std::vector<int> codes = selectedCodesOfBox(box);
    w.mGridsFilled = 0;
    const adjust::CommonPeriodLists lists = adjust::ScanCommonPeriods(codes, rooms, busy);
    w.mPeriodsNotCommonList = lists.notCommon;
    w.mPeriodsBlockedList = lists.blocked;
    showTeacherOrRoomScreenfuls(w, v, codes);
    if (adjust::NoCommonPeriod(lists))
        ShowInfo(v.noCommonMessage);
    w.Qbrbbtdsbb();
}

} // namespace

void FrmKb::MnuDs_Click()
{
    const MultiView v = teachersView();
    if (!startMultiView(*this, v, LstJs))
        return;
    FraJs->setEnabled(true);
    mGridsFilled = 0;
    std::vector<int> codes = selectedCodesOfBox(LstJs);
    // Codes outside the teacher table are shown as nothing.
    for (int& c : codes)
        if (c > gTeacherCount)
            c = 0;
    showTeacherOrRoomScreenfuls(*this, v, codes);
    Qbrbbtdsbb();
}

void FrmKb::MnuDshi_Click()
{
    MultiView v;
    v.rooms = true;
    v.stateWord = v.label = QStringLiteral("多室");
    v.description = QStringLiteral("多张教室课表");
    v.hint = QStringLiteral("　　同时显示多张教室课表。") + kMultiLineEnd + QStringLiteral("　　在班级框单击某班级就退出教室状态。");
    v.selectionMessage = QStringLiteral("请按下SHIFT或CTRL并在教室框中单击选择多个教室！");
    v.question = QStringLiteral("继续显示其余教室课表吗？");
    v.titleTip = QStringLiteral("在此单击显示详细的教室课表");
    Cxdkjz();
    if (selectedCountOfBox(LstJshi) < 2) {
        ShowInfo(v.selectionMessage);
        Qbrbbtdsbb();
        return;
    }
    gSavedOperationMode = gOperationMode;
    gOperationMode = v.stateWord;
    setStateLabels(v.label, v.description);
    Xsts(v.hint);
    m_session.mCellTextColour = 0;
    mRoomGridsFilled = 0;
    showTeacherOrRoomScreenfuls(*this, v, selectedCodesOfBox(LstJshi));
    // The room box as the window opens it: every room in code order, nothing selected.
    {
        const QSignalBlocker quiet(LstJshi);
        LstJshi->clear();
        for (int r = 1; r <= gRoomCount; ++r)
            LstJshi->addItem(NumberZeroPadded(3, r) + (gRoomNames.inBounds({ r }) ? gRoomNames[r] : QString()));
    }
    Qbrbbtdsbb();
}

void FrmKb::MnuDrtsyk_Click()
{
    runCommonPeriodsView(*this, false, true);
}

void FrmKb::MnuDrtswk_Click()
{
    runCommonPeriodsView(*this, false, false);
}

void FrmKb::MnuDstsyk_Click()
{
    runCommonPeriodsView(*this, true, true);
}

void FrmKb::MnuDstswk_Click()
{
    runCommonPeriodsView(*this, true, false);
}

// ---- Several classes ---------------------------------------------------------------------------------------------

void FrmKb::Xsdbbbzy(int h)
{
    if (h >= LstBj->count()) {
        Qyzbxs(gCurrentGridIndex);
        return;
    }
    int nj = 0, bj = 0;
    Bjksnjbj(h, nj, bj);
    Xsbb(nj, bj, gCurrentGridIndex);
    Xsk00(gCurrentGridIndex, kMultiCornerBack, platform::kSysHighlight, QString());
}

void FrmKb::MnuDb_Click()
{
    if (selectedCountOfBox(LstBj) < 2) {
        ShowInfo(QStringLiteral("请按下SHIFT或CTRL并在班级框中单击选择多个班级！"));
        return;
    }
    // The box's items and selection, put back once the grids are filled.
    QStringList allItems;
    std::vector<bool> selected;
    for (int i = 0; i < LstBj->count(); ++i) {
        allItems << LstBj->item(i)->text();
        selected.push_back(LstBj->item(i)->isSelected());
    }
    const int current = LstBj->currentRow();
    const QStringList chosen = [&] {
        QStringList list;
        for (int i = 0; i < allItems.size(); ++i)
            if (selected[std::size_t(i)])
                list << allItems[i];
        return list;
    }();
    mClassGridsFilled = 0;
    for (;;) {
        Cxdkjz();
        Dkjz();
        gSavedOperationMode = gOperationMode;
        gOperationMode = QStringLiteral("多班");
        setStateLabels(QStringLiteral("多班"), QStringLiteral("多张班级课表"));
        Xsts(QStringLiteral("　　同时显示多张班级课表。") + kMultiLineEnd + QStringLiteral("　　在班级框单击某班级就退出“多班”状态。"));
        MSFG[0]->setEnabled(true);
        {
            // Only the selected classes in the box while their grids are drawn.
            const QSignalBlocker quiet(LstBj);
            LstBj->clear();
            LstBj->addItems(chosen);
        }
        const int capacity = adjust::MultiGridCapacity(mGridRows, mGridColumns, gClassToTeacherWidthRatio,
            m_session.mClassGridStyle);
        Qbkbyc();
        for (int g = 1; g <= capacity && g < kGrids && g < m_session.mGridCount; ++g) {
            gCurrentGridIndex = g;
            Xsdbbbzy(mClassGridsFilled);
            ++mClassGridsFilled;
            MSFG[size_t(g)]->setToolTip(QString());
            lbl[size_t(g)]->setToolTip(QString());
            const bool titled = !lbl[size_t(g)]->text().isEmpty();
            lbl[size_t(g)]->setVisible(titled);
            MSFG[size_t(g)]->setVisible(titled);
        }
        {
            const QSignalBlocker quiet(LstBj);
            LstBj->clear();
            LstBj->addItems(allItems);
            for (int i = 0; i < LstBj->count(); ++i)
                LstBj->item(i)->setSelected(selected[std::size_t(i)]);
            if (current >= 0 && current < LstBj->count())
                LstBj->setCurrentRow(current, QItemSelectionModel::NoUpdate);
        }
        lbl[0]->show();
        MSFG[0]->show();
        if (mClassGridsFilled >= int(chosen.size()) || capacity <= 0) {
            if (capacity > 0)
                break;
        }
        AskYesNo(QStringLiteral("继续显示其余班级课表吗？"));
        if (gLastAnswer != u"y")
            break;
    }
    Qbrbbtdsbb();
}
