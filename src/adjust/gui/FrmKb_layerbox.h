#pragma once
// The scheduling window's layer boxes in the term frame ("期限"): the layer box ("长期" the long-term
// timetable, "临时" the temporary one) and the box of the week's range ("全周" the whole week, "正课" the
// regular lessons). A click on either runs the window's handler; the window's steps set them up at load,
// enable them and fix the range while a state needs the whole week. The band builds and places the boxes and
// hands their controls over at this part's construction. It reaches the window through KbHost.
#include "adjust/gui/FrmKb_band.h"

class KbHost;

class KbLayerBox {
public:
    explicit KbLayerBox(KbHost& host);
    KbLayerBox(const KbLayerBox&) = delete;
    KbLayerBox& operator=(const KbLayerBox&) = delete;

    // The boxes' clicks connected to the window's handlers.
    void connectHandlers();

    // ---- Its controls (built and placed by the band)
    // --------------------------------------------------------
    QListWidget* lstCqls() const { return ctl.LstCqls; } // "长期", "临时"
    QListWidget* lstQzzk() const { return ctl.LstQzzk; } // "全周", "正课"

    // ---- The boxes as the window's steps set them
    // ---------------------------------------------------------- At load: "长期" and "全周" chosen (their
    // click handlers run), the range box shown only when the regular lessons do not fill the week.
    void startOnLongTermWholeWeek(bool rangeShown);
    // "正课" chosen in the range box.
    bool regularLessonsChosen() const;
    // The range box enabled or disabled.
    void enableRange(bool on);
    // The layer box enabled, and the range box with it when `rangeToo` (else the range box is left as it
    // is).
    void enableLayers(bool rangeToo);
    // "全周" chosen (its click handler runs when that changes the choice) and the range box disabled.
    void fixOnWholeWeek();

private:
    KbHost& w;
    // The boxes' controls, handed over by the band.
    KbLayerBoxControls ctl;
};
