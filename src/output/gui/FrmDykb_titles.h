#pragma once
// The frame "表格标题" of the print-and-export window's page ②附加: whether the table has a title, where its
// text comes from (made by the program, the last one, or typed), the text, and the school's short or full
// name in it. The part owns the frame's controls and handlers; the attachments page places the frame in its
// columns, and the window's steps ask the part through the methods below.
#include <QString>
#include <array>

class DykbHost;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;
namespace output {
struct PrintWindowState;
}

class DykbTitlesPart {
public:
    explicit DykbTitlesPart(DykbHost& frame);
    DykbTitlesPart(const DykbTitlesPart&) = delete;
    DykbTitlesPart& operator=(const DykbTitlesPart&) = delete;
    // The frame's controls built into `page` in their designed state; returns the frame, which the
    // attachments page places in its columns.
    QGroupBox* build(QWidget* page);
    // The frame's controls connected to their handlers.
    void connectHandlers();

    // ---- Handlers -----------------------------------------------------------------------------------------
    // Each keeps its choice in the current kind's print format: the title on or off (field 49), where its
    // text comes from (54), the text (14), the school's short or full name (22).
    void ChkJbt_Click();
    void OptQdbtnrfs_Click(int index);
    void TxtBtnr_Change();
    void OptXxm_Click(int index);

    // ---- What the window's steps ask of the part ----------------------------------------------------------
    // Kind k's stored print format shown: where the title's text comes from (field 54); the school's name
    // (22); the title on or off (49).
    void showStoredSource(int k);
    void showStoredSchoolName(int k);
    void showStoredOn(int k);
    // The title options of kind `kind` from its print format: on or off, where its text comes from and the
    // text; returns whether the title is on.
    bool showStored(int kind);
    // The title locked on (the tables other than timetables, the overviews, the basic level), or offered
    // (and, `clearQuietly`, cleared without storing).
    void lock(bool locked, bool clearQuietly = false);
    // The title on or off; whether it is on; its text as the layout sets it.
    void setOn(bool on);
    bool isOn() const;
    void showText(const QString& text);

    // ---- Its controls (created and placed here) -----------------------------------------------------------
    QCheckBox* chkJbt() const { return ChkJbt; } // "附标题"
    QLineEdit* txtBtnr() const { return TxtBtnr; }
    const std::array<QRadioButton*, 2>& optXxm() const { return OptXxm; } // "简称", "全称"

    // The option snapshot's part of the frame: the title on or off, where its text comes from, the text and
    // the school's name.
    void readInto(output::PrintWindowState& s) const;

private:
    DykbHost& w;
    QGroupBox* FraBgbt = nullptr; // "表格标题"
    QCheckBox* ChkJbt = nullptr; // "附标题"
    std::array<QRadioButton*, 3> OptQdbtnrfs {}; // "自动确定标题内容", "用上次标题内容", "自定义内容"
    QLabel* LblBtnr = nullptr; // "标题内容"
    QLineEdit* TxtBtnr = nullptr;
    QGroupBox* FraXm = nullptr; // "校名"
    std::array<QRadioButton*, 2> OptXxm {}; // "简称", "全称"
};
