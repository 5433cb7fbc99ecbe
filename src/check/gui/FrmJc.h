#pragma once
// The checking window "FrmJc": the frame around its two parts, the selection part (the check list, the
// parameters and the objects, FrmJcSelection.h) and the run part (the toolbar, the results and their
// output, FrmJcRun.h). The frame lays them out, loads and unloads the window, keeps the selection sets and
// is the host through which each part reaches the other.
#include "check/gui/FrmJcHost.h"
#include "windows/gui/WindowKit.h"

#include <QString>
#include <QWidget>
#include <memory>

class QAction;

namespace check {
class JcRunPart;
class JcSelectionPart;
} // namespace check

class FrmJc : public QWidget,
              public check::JcSelectionSets,
              private check::JcSelectionHost,
              private check::JcRunHost {
    Q_OBJECT
public:
    // Builds the parts and runs the load event.
    FrmJc();
    ~FrmJc() override;

    check::JcSelectionPart& selection() const { return *mSelection; }
    check::JcRunPart& results() const { return *mRun; }

    // ---- Public procedures (the parts' own, for the window's callers)
    QString HBxjcjh() const; // the chosen periods (2-digit numbers)
    QString HBxnjjh(); // the chosen grades (2-digit codes); sets selectedGradeCount
    QString HBxykjsjh(); // the chosen teachers (3-digit codes)
    // The chosen check item (0..), or -1.
    int checkItem() const override;
    // The toolbar button of a position 1..5.
    QAction* toolbarButton(int index) const;
    void LstJcxm_Click();
    void MSFG_Click();

    void Form_Load();
    void Form_Unload();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // ---- Hosts of the parts
    const windows::Guard& guard() const override { return mGuard; }
    check::JcSelectionSets& sets() override { return *this; }
    void checkChosen(const check::CheckItemSetup& setup) override;
    QWidget* hostWidget() override { return this; }
    void chooseCheckItem(int item) override;
    check::CheckParameters checkParameters() const override;
    void rebuildSelectionSets(int item) override;
    void layOutPicker() override;
    void showCommonPeriods(const check::CheckRun::CommonPeriods& common) override;
    void closeWindow() override { close(); }
    void unloadWindow() override;

    windows::Guard mGuard;
    std::unique_ptr<check::JcSelectionPart> mSelection;
    std::unique_ptr<check::JcRunPart> mRun;
    bool mUnloaded = false;
};

namespace check {
// Fills in check::checkingWindow() with this window's calls (the program's start and tests).
void registerCheckingWindow();
} // namespace check
