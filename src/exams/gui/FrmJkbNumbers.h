#pragma once
// Page ④ of the invigilation window ("④考场考号互查和打乱考号、考号抽签"): the numbers of a room, the room
// of a number, the two listings on the printer, and pasted exam numbers shuffled or drawn by lot into a
// worksheet. The page owns its controls; the window reaches it through the procedures below.
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace examstest {
struct JkbPageAccess;
}

namespace exams {

class JkbHost;
struct PrintLine;

// The controls of page ④.
struct JkbNumbersControls {
    QComboBox* CmbKh = nullptr; // "本考场的考号"
    QComboBox* CmbZkh = nullptr; // "全校考号"
    QPushButton* CmdCkkh = nullptr; // "查看考号"
    QPushButton* CmdCkkc = nullptr; // "查看考场"
    QPushButton* CmdDckh = nullptr; // "导出考号"
    QPushButton* CmdDckc = nullptr; // "导出考场"
    QPlainTextEdit* TxtKh = nullptr; // the pasted exam numbers
    QLineEdit* TxtCqs = nullptr; // "抽签数"
    std::array<QPushButton*, 2> CmdDlkh {}; // "打乱考号", "考号抽签"
};

class JkbNumbersPage : public QWidget, private JkbNumbersControls {
public:
    // Builds the page's controls in their designed state; connectHandlers() connects them.
    explicit JkbNumbersPage(JkbHost& host, QWidget* parent = nullptr);
    void connectHandlers();
    JkbNumbersPage(const JkbNumbersPage&) = delete;
    JkbNumbersPage& operator=(const JkbNumbersPage&) = delete;

    void CmdCkkh_Click();
    void CmdCkkc_Click();
    void CmdDckh_Click();
    void CmdDckc_Click();
    void CmdDlkh_Click(int index);

    // The four lookups switched on once the table has rows.
    void enableLookups();
    // The school's exam numbers offered in "全校考号" when their count changed; the room's numbers dropped.
    void offerExamNumbers(const QStringList& numbers);
    void dropRoomNumbers();

private:
    void printListing(const std::vector<PrintLine>& lines, const QString& where);

    JkbHost& mHost;
    friend struct examstest::JkbPageAccess;
};

} // namespace exams
