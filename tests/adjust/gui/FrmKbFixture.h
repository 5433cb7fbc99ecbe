#pragma once
// The scheduling window's tests: the demonstration school copied into the test's folder, the main menu's
// hooks emptied, a screen of the window's design size, and scripted file dialogs.
#include "../DemoSchool.h"
#include "SchoolGenerator.h"

#include "adjust/KbLoad.h"
#include "adjust/gui/FrmKb.h"
#include "core/Model.h"
#include "platform/gui/CommonDialogs.h"
#include "platform/gui/FontNames.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "support/TestEnv.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/WindowKit.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QRadioButton>
#include <QToolButton>
#include <deque>
#include <string>
#include <vector>

namespace adjusttest {

// Open-file dialogs answered from a queue; an unexpected one fails the test and cancels.
class ScriptedFileDialogs final : public platform::CommonDialogs {
public:
    explicit ScriptedFileDialogs(std::deque<QString>* answers)
        : m_answers(answers)
    {
    }
    QString openFile(const QString&, const QString&, const QString&, int) override
    {
        if (m_answers->empty()) {
            ADD_FAILURE() << "an open-file dialog nobody expected";
            return {};
        }
        const QString a = m_answers->front();
        m_answers->pop_front();
        return a;
    }
    bool choosePrinter(QPrinter&) override { return false; }
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice&) override { return {}; }
    std::optional<int> chooseColor(int) override { return {}; }

private:
    std::deque<QString>* m_answers;
};

} // namespace adjusttest

class FrmKbTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        platform::installFontSubstitutions();
        platform::Forms::setModalBlocking(false);
        windows::resetProgramEndRequest();
        adjust::kbSession() = {};
        windows::mainMenuWindows() = {};
        windows::mainMenuWindows().showClassDataWindow = [this] { ++classDataShown; };
        adjusttest::setScreen();
        platform::installCommonDialogs(std::make_unique<adjusttest::ScriptedFileDialogs>(&openFileAnswers));
    }
    void TearDown() override
    {
        platform::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        windows::mainMenuWindows() = {};
        adjust::kbSession() = {};
        windows::resetProgramEndRequest();
        platform::installCommonDialogs(nullptr);
        ModelTest::TearDown();
    }
    static QByteArray fileBytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void saveScreenshot(QWidget& w, const QString& name)
    {
        QCoreApplication::processEvents();
        const QImage image = w.grab().toImage();
        EXPECT_TRUE(image.save(QCoreApplication::applicationDirPath() + '/' + name));
    }
    // A junior school of two grades with three classes each (generator seed 1), made in the test's folder
    // under `name` with its paths set; false when it could not be made.
    bool generateSmallSchool(const QString& name = QStringLiteral("小校"))
    {
        schoolgen::SchoolParams params;
        params.schoolType = 4;
        params.grades = 2;
        params.classesPerGrade = 3;
        params.seed = 1;
        const QString base = path(name);
        if (!schoolgen::GenerateSchool(params, base))
            return false;
        adjusttest::setFilePaths(base);
        return true;
    }
    // Every free period of the teacher's week, in both layers, holds a request not to teach.
    static void blockTeacherEverywhere(int teacher)
    {
        using namespace Module1;
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p)
                for (int layer = 1; layer <= 2; ++layer)
                    if (gTeacherTimetable(layer, d, p, teacher).isEmpty())
                        gTeacherTimetable(layer, d, p, teacher) = QStringLiteral("2");
    }
    // Class-grid cells (headers left out) that hold text.
    static int filledClassCells(const FrmKb& w)
    {
        int n = 0;
        for (int r = 1; r < w.grids().grid(0)->rows(); ++r)
            for (int c = 1; c < w.grids().grid(0)->cols(); ++c)
                n += w.grids().grid(0)->textMatrix(r, c).trimmed().isEmpty() ? 0 : 1;
        return n;
    }
    // The demonstration school's timetable leaves a check text on the hint page, which the load puts in front
    // of the grids: the user reads it and clicks the first class.
    static void clickFirstClass(FrmKb& w)
    {
        w.boxes().selectOnly(schedule::ListBox::LstBj, 0);
        w.LstBj_Click();
    }
    // A control's place in its parent, for the messages of failed layout checks.
    static std::string where(const QWidget* widget)
    {
        const QRect r = widget->geometry();
        return QStringLiteral("%1,%2 %3x%4 in %5")
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height())
            .arg(widget->parentWidget() ? widget->parentWidget()->width() : 0)
            .toStdString();
    }
    // The shown frames (and buttons) of the band above the grids side by side without overlapping, inside
    // the window, every shown control of a frame inside it.
    static void expectSideBySide(const FrmKb& w, const std::vector<QWidget*>& row)
    {
        std::vector<QWidget*> shown;
        for (QWidget* frame : row)
            if (!frame->isHidden())
                shown.push_back(frame);
        for (size_t i = 0; i < shown.size(); ++i) {
            QWidget* frame = shown[i];
            EXPECT_GE(frame->x(), 0) << where(frame);
            EXPECT_LE(frame->geometry().right(), w.width()) << where(frame);
            for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!child->isHidden()) {
                    EXPECT_TRUE(frame->rect().contains(child->geometry()))
                        << child->metaObject()->className() << " " << where(child) << " in " << where(frame);
                }
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(frame->geometry().intersects(shown[j]->geometry()))
                    << where(frame) << " / " << where(shown[j]);
        }
    }
    // The teacher box beside the sort options and the quick find, at least as wide as an option.
    static void expectTeacherBoxBesideItsOptions(const KbTeacherBox& b)
    {
        for (QWidget* option : { static_cast<QWidget*>(b.optDm()), static_cast<QWidget*>(b.optXm()),
                 static_cast<QWidget*>(b.lblJskz()), static_cast<QWidget*>(b.txtJskz()) }) {
            EXPECT_FALSE(option->isHidden());
            EXPECT_FALSE(option->geometry().intersects(b.lstJs()->geometry())) << where(option);
        }
        EXPECT_GE(b.lstJs()->width(), b.optDm()->width());
    }
    int classDataShown = 0;
    std::deque<QString> openFileAnswers;
};
