// Qt's own texts (the standard file dialog, a text box's right-click menu) are Chinese once the program
// has installed Qt's Chinese translation, as it does at start.
#include "platform/gui/QtDialogs.h"

#include "platform/gui/CommonDialogs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeView>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Text a user reads that holds Latin letters and no Chinese, after dropping shortcut marks.
bool isEnglish(QString text)
{
    text.remove(QLatin1Char('&'));
    bool latin = false;
    for (QChar c : text) {
        if (c.unicode() >= 0x2E80)
            return false;
        latin = latin || (c.isLetter() && c.unicode() < 0x80);
    }
    return latin;
}

bool translationInstalled()
{
    return QFileInfo::exists(
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_zh_CN.qm"));
}

QStringList englishTexts(const QStringList& texts)
{
    QStringList english;
    for (const QString& t : texts)
        if (isEnglish(t))
            english.append(t);
    return english;
}

QStringList menuTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* a : menu.actions())
        if (!a->isSeparator())
            texts.append(a->text());
    return texts;
}

} // namespace

TEST(QtTranslation, StandardFileDialogAndTextBoxMenuHaveNoEnglish)
{
    if (!translationInstalled())
        GTEST_SKIP() << "qtbase_zh_CN.qm is not installed (Debian package qt6-translations-l10n; "
                        "tools/install-deps.sh installs it)";
    const QLocale locale;
    ASSERT_TRUE(platform::installQtChineseTranslation());
    // The other tests of this program see Qt as they found it.
    const auto restore = qScopeGuard([&locale] {
        for (QTranslator* t : qApp->findChildren<QTranslator*>())
            QCoreApplication::removeTranslator(t);
        QLocale::setDefault(locale);
    });

    // A home folder as a first run leaves it: the data folder in the documents folder.
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Documents/Kelvora数据/示范学校"));
    QDir(dir.path()).mkdir(QStringLiteral("学生"));
    QFileDialog dialog(nullptr, QStringLiteral("打开"), dir.path(), QStringLiteral("Excel文件(*.xlsx)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    platform::chineseFileDialog(dialog, QFileDialog::AcceptOpen);
    dialog.show();
    QApplication::processEvents();

    QStringList texts;
    for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(&dialog))
            continue;
        texts << b->text() << b->toolTip();
    }
    for (const QLabel* l : dialog.findChildren<QLabel*>())
        if (l->isVisibleTo(&dialog))
            texts << l->text();
    // The column titles of the detail view and the places list ("Computer" without the translation).
    for (const QTreeView* view : dialog.findChildren<QTreeView*>()) {
        const QAbstractItemModel* model = view->model();
        for (int c = 0; model && c < model->columnCount(); ++c)
            texts << model->headerData(c, Qt::Horizontal).toString();
    }
    // The places list ("Computer" without the translation); it names the home folder by its own name.
    if (const auto* places = dialog.findChild<QAbstractItemView*>(QStringLiteral("sidebar"))) {
        for (int r = 0; r < places->model()->rowCount(); ++r)
            texts << places->model()->index(r, 0).data().toString();
        EXPECT_GT(places->model()->rowCount(), 0);
    } else {
        ADD_FAILURE() << "no places list";
    }
    texts.removeAll(QDir::home().dirName());
    // The right-click menu of the file list.
    for (QMenu* m : dialog.findChildren<QMenu*>())
        texts << menuTexts(*m);
    for (QAction* a : dialog.findChildren<QAction*>())
        texts << a->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("打开(&O)"))) << texts.join('|').toStdString();
    EXPECT_TRUE(englishTexts(texts).isEmpty()) << englishTexts(texts).join('|').toStdString();
    // The file list's type and date columns: no "Folder", no English month.
    dialog.setViewMode(QFileDialog::Detail);
    if (const auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        // The folder is read in the background.
        EXPECT_TRUE(
            QTest::qWaitFor([list] { return list->model()->rowCount(list->rootIndex()) >= 2; }, 5000));
        QStringList cells;
        for (int r = 0; r < list->model()->rowCount(list->rootIndex()); ++r)
            for (int c = 2; c <= 3; ++c)
                cells << list->model()->index(r, c, list->rootIndex()).data().toString();
        EXPECT_TRUE(cells.contains(QStringLiteral("文件夹"))) << cells.join('|').toStdString();
        EXPECT_TRUE(englishTexts(cells).isEmpty()) << englishTexts(cells).join('|').toStdString();
    } else {
        ADD_FAILURE() << "no detail view";
    }
    QApplication::processEvents();
    dialog.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/QtFileDialog_zh_CN.png"));

    // A text box's right-click menu: 撤销, 重做, 剪切, 复制, 粘贴, 删除, 全选.
    QLineEdit box;
    box.setText(QStringLiteral("课表"));
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    const QStringList boxMenu = menuTexts(*menu);
    EXPECT_GE(boxMenu.size(), 7);
    EXPECT_TRUE(std::any_of(boxMenu.cbegin(), boxMenu.cend(), [](const QString& t) {
        return t.startsWith(QStringLiteral("粘贴"));
    })) << boxMenu.join('|').toStdString();
    EXPECT_TRUE(englishTexts(boxMenu).isEmpty()) << englishTexts(boxMenu).join('|').toStdString();
}
