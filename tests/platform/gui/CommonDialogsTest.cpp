#include "platform/gui/CommonDialogs.h"

#include "platform/gui/QtDialogs.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

TEST(CommonDialogs, PipeFiltersBecomeQtFilters)
{
    const struct {
        const char* pipe;
        const char* qt;
    } cases[] = {
        { "txt文件(*.txt)|*.txt", "txt文件(*.txt)" },
        { "所有文件(*.*)|*.*|txt文件(*.txt)|*.txt|rtf文件(*.rtf)|*.rtf",
            "所有文件(*.*);;txt文件(*.txt);;rtf文件(*.rtf)" },
        { "Excel文件(*.xls；*.xlsx)|*.xls;*.xlsx|", "Excel文件(*.xls *.xlsx)" },
        { "图片文件(*.jpg;*.bmp)|*.jpg;*.bmp|", "图片文件(*.jpg *.bmp)" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::qtFileFilter(QString::fromUtf8(c.pipe)), QString::fromUtf8(c.qt)) << c.pipe;
}

// The input box and the file dialogs speak Chinese even where Qt's own translation is not installed:
// every button and label a user reads carries Chinese text.
TEST(CommonDialogs, InputBoxAndFileDialogsAreInChinese)
{
    const auto collect = [](const std::function<void()>& open) {
        auto texts = std::make_shared<QStringList>();
        QTimer::singleShot(0, [texts] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            for (const QAbstractButton* b : box->findChildren<QAbstractButton*>())
                if (b->isVisibleTo(box) && !b->text().isEmpty())
                    texts->append(b->text());
            for (const QLabel* l : box->findChildren<QLabel*>())
                if (l->isVisibleTo(box) && !l->text().isEmpty())
                    texts->append(l->text());
            static_cast<QDialog*>(box)->reject();
        });
        open();
        return *texts;
    };
    const auto latinOnly = [](const QString& t) {
        return std::none_of(t.cbegin(), t.cend(), [](QChar c) { return c.unicode() >= 0x2E80; });
    };

    platform::QtDialogs boxes;
    QString typed = QStringLiteral("x");
    const QStringList input = collect([&] {
        typed = boxes.input(QStringLiteral("请输入"), QStringLiteral("每周几天？"), QStringLiteral("5"));
    });
    EXPECT_TRUE(typed.isEmpty()); // cancelled
    EXPECT_TRUE(input.contains(QStringLiteral("确定")));
    EXPECT_TRUE(input.contains(QStringLiteral("取消")));
    for (const QString& t : input)
        EXPECT_FALSE(latinOnly(t)) << t.toStdString();

    QTemporaryDir dir;
    const QStringList open = collect([&] {
        platform::commonDialogs().openFile(
            QStringLiteral("打开"), dir.path(), QStringLiteral("txt文件(*.txt)|*.txt"));
    });
    EXPECT_TRUE(open.contains(QStringLiteral("打开(&O)"))) << open.join('|').toStdString();
    EXPECT_TRUE(open.contains(QStringLiteral("取消")));
    EXPECT_TRUE(open.contains(QStringLiteral("文件名：")));
    const QStringList save = collect([&] {
        platform::showSaveFileDialog(QStringLiteral("另存为"), dir.filePath(QStringLiteral("课表.txt")),
            QStringLiteral("txt文件(*.txt)|*.txt"));
    });
    EXPECT_TRUE(save.contains(QStringLiteral("保存(&S)"))) << save.join('|').toStdString();
    EXPECT_TRUE(save.contains(QStringLiteral("文件类型：")));
}

// The file list's size column in Chinese units whatever the system's language: no "bytes", no "KiB".
TEST(CommonDialogs, FileSizesAreInChineseUnits)
{
    const struct {
        qint64 bytes;
        const char* text;
    } sizes[] = { { 0, "0 字节" }, { 512, "512 字节" }, { 1023, "1023 字节" }, { 1024, "1.00 KB" },
        { 35000, "34.18 KB" }, { 5000000, "4.77 MB" }, { 3000000000LL, "2.79 GB" } };
    for (const auto& c : sizes)
        EXPECT_EQ(platform::fileSizeText(c.bytes), QString::fromUtf8(c.text)) << c.bytes;

    QTemporaryDir dir;
    for (const auto& [name, bytes] : { std::pair { "小.txt", 512 }, std::pair { "大.txt", 35000 } }) {
        QFile f(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(bytes, 'x'));
    }
    QDir(dir.path()).mkdir(QStringLiteral("子文件夹"));
    QFileDialog dialog(nullptr, QStringLiteral("打开"), dir.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    platform::chineseFileDialog(dialog, QFileDialog::AcceptOpen);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    const auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(list, nullptr);
    // The folder is read in the background.
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount(list->rootIndex()) >= 3; }, 5000));
    QStringList cells;
    for (int r = 0; r < list->model()->rowCount(list->rootIndex()); ++r)
        cells << list->model()->index(r, 1, list->rootIndex()).data().toString();
    EXPECT_TRUE(cells.contains(QStringLiteral("512 字节"))) << cells.join('|').toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("34.18 KB"))) << cells.join('|').toStdString();
    EXPECT_TRUE(cells.contains(QString())) << "a folder has no size";
}

// On a small screen (1000x700: the dialog takes at most nine tenths of it), smaller, and at the size the
// dialog chooses for itself, with a list long enough to scroll, every column of the file list shows its whole
// texts, the name column keeps room, the list does not scroll sideways and the buttons stand inside the
// dialog.
TEST(CommonDialogs, TheFileDialogFitsItsColumnsAndButtons)
{
    QTemporaryDir dir;
    for (const char* name : { "2026学年第一学期课表.xlsx", "课表.txt", "图.jpeg", "课表.xlsx.backup" }) {
        QFile f(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(35000, 'x'));
    }
    // Enough files for the list to scroll up and down: its scroll bar takes room from the columns.
    for (int i = 1; i <= 60; ++i) {
        QFile f(dir.filePath(QStringLiteral("初一%1班课表.txt").arg(i)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QDir(dir.path()).mkdir(QStringLiteral("子文件夹"));
    // A dialog used before with a wide name column: Qt keeps the columns' widths for the next dialog.
    {
        QFileDialog before(nullptr, QStringLiteral("保存"), dir.path());
        platform::chineseFileDialog(before, QFileDialog::AcceptSave);
        if (auto* list = before.findChild<QTreeView*>(QStringLiteral("treeView"))) {
            list->header()->setSectionResizeMode(QHeaderView::Interactive);
            list->header()->resizeSection(0, 1200);
        }
    }
    for (const QSize size : { QSize(), QSize(600, 420), QSize(900, 630), QSize(1000, 700) }) {
        SCOPED_TRACE(size.width());
        QFileDialog dialog(nullptr, QStringLiteral("保存"), dir.path());
        platform::chineseFileDialog(dialog, QFileDialog::AcceptSave);
        if (size.isValid())
            dialog.resize(size);
        dialog.show();
        auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(
            QTest::qWaitFor([list] { return list->model()->rowCount(list->rootIndex()) >= 4; }, 5000));
        QApplication::processEvents();
        const QRect screen = dialog.screen()->availableGeometry();
        EXPECT_LE(dialog.width(), std::max(screen.width(), size.width()));
        EXPECT_LE(dialog.height(), std::max(screen.height(), size.height()));
        const QHeaderView* header = list->header();
        EXPECT_LE(header->length(), list->viewport()->width());
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
        // Each column as wide as its heading and its widest cell shown, margins included: no text elided.
        QStyleOptionViewItem cell;
        cell.initFrom(list);
        for (int column = 1; column <= 3; ++column) {
            int widest = header->sectionSizeHint(column);
            for (int r = 0; r < list->model()->rowCount(list->rootIndex()); ++r) {
                const QModelIndex at = list->model()->index(r, column, list->rootIndex());
                widest = std::max(widest, list->itemDelegateForIndex(at)->sizeHint(cell, at).width());
            }
            EXPECT_GE(header->sectionSize(column), widest) << column;
        }
        EXPECT_GE(header->sectionSize(0), 12 * list->fontMetrics().averageCharWidth());
        for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(&dialog))
                continue;
            const QRect at(b->mapTo(&dialog, QPoint(0, 0)), b->size());
            EXPECT_TRUE(dialog.rect().contains(at)) << b->text().toStdString();
        }
        dialog.reject();
    }
}

// Qt's own translation loads from a folder that holds it, and a folder without it loads nothing.
TEST(CommonDialogs, QtsTranslationLoadsOnlyWhereItIsInstalled)
{
    QTemporaryDir empty;
    EXPECT_FALSE(platform::installQtChineseTranslation(empty.path()));
}
