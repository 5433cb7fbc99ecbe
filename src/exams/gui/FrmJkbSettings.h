#pragma once
// Page ① of the invigilation window ("①监考表设置"): the exam's name, the switches, the candidates' source,
// the invigilators per room, the eight ways of choosing invigilators (kept consistent through
// exams::choiceBoxClicked), the way rooms get their candidates and the postscript. The page owns its
// controls; the window reaches it through the procedures below.
#include "exams/gui/FrmJkbPage.h"

#include <QWidget>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;

namespace examstest {
struct JkbPageAccess;
}

namespace exams {

class JkbHost;
struct ChoiceBoxes;
struct InvigilationState;

// The controls of page ①.
struct JkbSettingsControls {
    QComboBox* CmbKsmc = nullptr; // the exam's name
    QCheckBox* ChkKch = nullptr; // room numbers in sequence
    QCheckBox* ChkKc = nullptr; // the rooms after the first
    QCheckBox* ChkBj = nullptr; // the classes (or grades) after the first
    QCheckBox* ChkHm = nullptr; // the exam numbers after the first
    QCheckBox* ChkJs = nullptr; // invigilators chosen automatically
    QCheckBox* ChkKcbj = nullptr; // rooms and classes the same
    QCheckBox* ChkYxcc = nullptr; // a limited number of invigilations each
    QCheckBox* ChkJsgcjk = nullptr; // no teacher in two sequences running
    std::array<QRadioButton*, 3> OptTkcksly {}; // the candidates of a room: one class, one grade, two grades
    std::array<QRadioButton*, 3> OptKcjss {}; // invigilators per room (index 1 and 2)
    QGroupBox* FraBxjsqdfs = nullptr; // "本校监考教师的自动确定方式"
    std::array<QCheckBox*, 8> ChkBxjsqdfs {};
    QCheckBox* ChkBbbzrhb = nullptr; // the class's (or grade's) head teacher avoids
    QCheckBox* ChkYxbts = nullptr; // no prompt when a preference cannot be met
    QGroupBox* Frame2 = nullptr; // "考场分配考生的方式"
    QCheckBox* ChkZdjskcrs = nullptr;
    QRadioButton* OptSjcq = nullptr; // exam numbers drawn at random
    QRadioButton* OptSxfp = nullptr; // in order
    QRadioButton* OptDsfp = nullptr; // odd numbers in odd rooms, even in even
    QComboBox* CmbFy = nullptr; // the postscript
};

class JkbSettingsPage : public QWidget, private JkbSettingsControls {
public:
    // Builds the page's controls in their designed state; connectHandlers() connects them.
    explicit JkbSettingsPage(JkbHost& host, QWidget* parent = nullptr);
    void connectHandlers();
    JkbSettingsPage(const JkbSettingsPage&) = delete;
    JkbSettingsPage& operator=(const JkbSettingsPage&) = delete;

    void ChkBxjsqdfs_Click(int index);
    void OptTkcksly_Click(int index);
    void OptKcjss_Click(int index);

    // The eight ways as the rules read them, and shown back (the avoidance lists through the window).
    ChoiceBoxes choiceBoxes() const;
    void showChoiceBoxes(const ChoiceBoxes& boxes);

    // The opening: the exam names with the current one, the first postscript, the prompts off; without
    // every class's course assignments the seven ways that need them off.
    void showOpening(const QStringList& names, const QString& current, bool teachingDataComplete);
    // The page's conditions into the state before a command; its settings before a save, and back after
    // a read.
    void takeConditions(InvigilationState& st) const;
    void takeSettings(InvigilationState& st) const;
    void showSettings(const InvigilationState& st);

    // The exam's name, typed or chosen.
    QString examName() const;
    QString postscript() const;
    // Way i ticked.
    bool wayChosen(int i) const;
    // "每人监考有限场次" ticked.
    bool limitedDuty() const;
    // "来自同一年级" chosen.
    bool gradeSource() const;
    // The allocation of exam numbers: 0 in order, 1 odd and even, 2 at random.
    int numberAllocation() const;
    // A school course chosen as the exam's subject: the subject and grade ways offered again.
    void offerSubjectWays();
    // Way 3 ("本年级教师优先") unticked without a click, as "本年级的教师回避" asks.
    void dropOwnGradePreference();

    // The page's columns placed again for a page at most `width` wide: on a narrow screen the last ones
    // wrap onto a second row.
    void wrapTo(int width);

private:
    JkbHost& mHost;
    std::unique_ptr<jkb::FlowRows> mFlow;
    friend struct examstest::JkbPageAccess;
};

} // namespace exams
