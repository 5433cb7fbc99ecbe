#pragma once
// The scheduling window's course box ("课程及每周节数") and its twin of guided placing by class ("人班"): a
// course clicked shown for the class (or its classes in "人师"/"人室"), the course current read back, a
// course chosen for the window's commands and the frame's caption. The band builds, places and fills the
// boxes and hands their controls over at this part's construction. It reaches the window through KbHost.
#include "adjust/gui/FrmKb_band.h"

#include <QString>
#include <QStringList>

class KbHost;
class QObject;

class KbCourseBox {
public:
    explicit KbCourseBox(KbHost& host);
    KbCourseBox(const KbCourseBox&) = delete;
    KbCourseBox& operator=(const KbCourseBox&) = delete;

    // The boxes' clicks connected to their handlers: the course box to the window's, the twin to guided
    // placing's.
    void connectHandlers();

    // ---- Its controls (built and placed by the band)
    // --------------------------------------------------------
    QGroupBox* fraKc() const { return ctl.FraKc; }
    QListWidget* lstKc() const { return ctl.LstKc; } // the course box
    QListWidget* lstRbkc() const { return ctl.LstRbkc; } // the course box of "人班" (hidden)

    // ---- The course box read and set for the window's commands -------------------------------------------
    int HKch() const; // the course code of the course box's current item; 0 when none is current
    // An item of the course box current.
    bool courseChosen() const;
    // The course code of the current item, else of the first item; 0 when the box is empty.
    int currentOrFirstCourse() const;
    // The texts of the items selected, in box order.
    QStringList selectedCourseItems() const;
    // The item of course `code` made current, quietly (no box handler runs); none of it: left as it is.
    void selectCourse(int code);
    // The frame's caption with "需排" before its closing "节数" when `toPlace` (the unscheduled classes are
    // listed), without it otherwise.
    void markLessonsToPlaceInTitle(bool toPlace);
    // The twin of "人班" shown empty in place of the course box, under the caption "人班课程及每周未排节数".
    void showEmptyGuidedList();
    // The twin's courses turned round in their cyclic order until the first has lessons left to place (all
    // of them none: the order as it was), quietly.
    void startGuidedListAtLessonsLeft();
    // The twin holding every course, "000" first, in code order, quietly.
    void fillGuidedListWithEveryCourse();
    // Both boxes' items watched by `tips`, which shows an item's text a box cuts off.
    void watchCutTexts(QObject* tips);
    // The course frame shown or hidden.
    void showFrame(bool on);

private:
    KbHost& w;
    // The frame's controls, handed over by the band.
    KbCourseBoxControls ctl;
};
