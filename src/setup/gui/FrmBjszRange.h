#pragma once
// The class-data window's class range (frame "班级"): the whole school, a stage, chosen grades or chosen
// classes, for the many-class edit and the worksheet template and import.
#include <QObject>
#include <QString>

class QGroupBox;
class QListWidget;
class QRadioButton;
class QWidget;

namespace setup {

class ClassRangePart : public QObject {
public:
    // Builds the frame as a child of the window (hidden; the window places it).
    explicit ClassRangePart(QWidget* window);

    QGroupBox* FraNjbj = nullptr;
    QRadioButton* OptQx = nullptr; // 全校
    QRadioButton* OptFw2 = nullptr; // 初中 (小学 in a nine-year school)
    QRadioButton* OptFw3 = nullptr; // 高中 (中学)
    QRadioButton* OptNj = nullptr; // chosen grades
    QRadioButton* OptBj = nullptr; // chosen classes
    QListWidget* LstNj = nullptr; // grades with classes: 2-digit code and name
    QListWidget* LstBj = nullptr; // every class: 4-digit code and name

    // The lists filled from the model and the stage options shown for the school type (the load).
    void fill();
    void Njbjbxjz(); // the grade and class lists cleared and disabled
    void OptNj_Click();
    void OptBj_Click();
    // The chosen grades as packed 2-digit codes.
    QString HBxnjjh();
    // The first and last grade of the chosen stage, into mStageFirstGrade and mStageLastGrade.
    void Jsnjfw();
    // The chosen classes as packed 4-digit codes.
    QString HBxbjjh();
    // The range in words for a question: "全校各班的", "高中各班的", "高一、高二年级各班的", ...
    QString rangeWords() const;

private:
    int mRangeGradeCount = 0;
    int mStageFirstGrade = 0;
    int mStageLastGrade = 0;
};

} // namespace setup
