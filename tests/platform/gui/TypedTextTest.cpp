// Typed text the data files cannot hold: refused where it is typed (a text box, the grid's in-place
// editor), with the whole character and its code named; length limits count characters, so that a
// character beyond U+FFFF is never cut in half.
#include "platform/gui/TypedText.h"
#include "platform/Characters.h"
#include "platform/Gbk.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/TimetableGrid.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QIntValidator>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

class TypedTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto d = std::make_unique<testkit::ScriptedDialogs>();
        dialogs = d.get();
        previous = platform::installDialogs(std::move(d));
    }
    void TearDown() override { platform::installDialogs(std::move(previous)); }
    // The warnings shown so far, after the ones that wait for the typing to end.
    QStringList warnings()
    {
        QCoreApplication::processEvents();
        QStringList out = dialogs->texts();
        dialogs->prompts.clear();
        return out;
    }

    testkit::ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<platform::Dialogs> previous;
};

QString refusalOf(const QString& text)
{
    return platform::gbk::typedTextRefusal(text);
}

TEST_F(TypedTextTest, CharactersAreCountedAsTheUserSeesThem)
{
    const struct {
        QString text;
        int count;
        int limit;
        QString left;
    } cases[] = {
        { QStringLiteral("王明"), 2, 1, QStringLiteral("王") },
        { QStringLiteral("初😀"), 2, 2, QStringLiteral("初😀") }, // a surrogate pair at the limit stays whole
        { QStringLiteral("初😀"), 2, 1, QStringLiteral("初") }, // and is left out whole
        { QStringLiteral("王𠀀明"), 3, 2, QStringLiteral("王𠀀") },
        { QStringLiteral("😀😀"), 2, 1, QStringLiteral("😀") },
        { QString(), 0, 3, QString() },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::CharCount(c.text), c.count) << c.text.toStdString();
        EXPECT_EQ(platform::LeftChars(c.text, c.limit), c.left) << c.text.toStdString();
    }
}

TEST_F(TypedTextTest, ABoxRefusesWhatGbkCannotHoldAndNamesTheWholeCharacter)
{
    const struct {
        QString typed;
        QString code; // "" when GBK holds it
    } cases[] = {
        { QStringLiteral("明"), {} },
        { QStringLiteral("𠀀"), QStringLiteral("U+20000") }, // CJK Extension B
        { QStringLiteral("😀"), QStringLiteral("U+1F600") },
        { QStringLiteral("䶮"), QStringLiteral("U+4DAE") },
        { QStringLiteral("한"), QStringLiteral("U+D55C") },
    };
    for (const auto& c : cases) {
        QLineEdit edit;
        platform::checkTypedText(&edit);
        edit.setText(QStringLiteral("王"));
        edit.insert(c.typed);
        const std::string what = c.typed.toStdString();
        if (c.code.isEmpty()) {
            EXPECT_EQ(edit.text(), QStringLiteral("王") + c.typed) << what;
            EXPECT_TRUE(warnings().isEmpty()) << what;
        } else {
            EXPECT_EQ(edit.text(), QStringLiteral("王")) << what << ": the box keeps its text";
            EXPECT_EQ(warnings(), QStringList { refusalOf(QStringLiteral("王") + c.typed) }) << what;
            EXPECT_TRUE(refusalOf(QStringLiteral("王") + c.typed)
                            .contains(QStringLiteral("“") + c.typed + QStringLiteral("”（") + c.code))
                << what;
        }
    }
    EXPECT_EQ(refusalOf(QStringLiteral("王𠀀明")),
        QStringLiteral(
            "输入的“王𠀀明”中的第2个字“𠀀”（U+20000）不能存入数据文件：数据文件用GBK编码，没有这个字。"
            "请换用别的字。"));

    // An input method's committed text is checked the same way.
    QLineEdit edit;
    platform::checkTypedText(&edit);
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("期中😀"));
    QCoreApplication::sendEvent(&edit, &committed);
    EXPECT_EQ(edit.text(), QString());
    EXPECT_EQ(warnings(), QStringList { refusalOf(QStringLiteral("期中😀")) });
}

TEST_F(TypedTextTest, LimitsCountCharactersAndKeepTheBoxsOwnValidator)
{
    // A maximum length given to the box becomes a limit in characters.
    QLineEdit name;
    name.setMaxLength(4);
    platform::checkTypedText(&name);
    for (const QString& ch : { QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
             QStringLiteral("四"), QStringLiteral("五") })
        name.insert(ch);
    EXPECT_EQ(name.text(), QStringLiteral("一二三四"));
    EXPECT_TRUE(warnings().isEmpty()) << "a full box takes no more, as before";
    platform::checkTypedText(&name, 2);
    EXPECT_EQ(name.text(), QStringLiteral("一二三四")) << "a new limit cuts nothing by itself";
    name.setText(QStringLiteral("甲乙丙"));
    EXPECT_EQ(name.text(), QStringLiteral("甲乙")) << "text set by code is cut as a maximum length cuts it";
    name.setText(QString());
    name.insert(QStringLiteral("初😀丙"));
    EXPECT_EQ(name.text(), QString()) << "the pasted 😀 fits whole and is refused";
    EXPECT_EQ(warnings(), QStringList { refusalOf(QStringLiteral("初😀")) });
    platform::checkTypedText(&name, 1);
    name.setText(QString());
    name.insert(QStringLiteral("初😀"));
    EXPECT_EQ(name.text(), QStringLiteral("初")) << "a surrogate pair beyond the limit is left out whole";
    EXPECT_TRUE(warnings().isEmpty());

    // A validator the box had still has its say.
    QLineEdit number;
    number.setValidator(new QIntValidator(0, 99, &number));
    platform::checkTypedText(&number);
    number.insert(QStringLiteral("7"));
    number.insert(QStringLiteral("x"));
    EXPECT_EQ(number.text(), QStringLiteral("7"));
}

TEST_F(TypedTextTest, TheCellEditorRefusesAtOpeningAndAtCommit)
{
    platform::TimetableGrid grid;
    grid.setFormatString(QStringLiteral("代码|姓名"));
    grid.setRows(3);
    grid.setFixedRows(1);
    grid.setTextMatrix(1, 1, QStringLiteral("初一"));
    grid.resize(300, 200);
    grid.show();
    platform::GridCellEditor editor(&grid);
    editor.setMaxLength(1, 2);
    std::vector<QString> commits;
    editor.onCommit = [&](int, int, const QString& t) { commits.push_back(t); };
    grid.setRow(1);
    grid.setCol(1);

    // A character from an input method that GBK cannot hold opens nothing.
    editor.open(QStringLiteral("😀"));
    EXPECT_FALSE(editor.isOpen());
    EXPECT_EQ(warnings(), QStringList { refusalOf(QStringLiteral("😀")) });

    // Typed into the open editor: refused, the editor keeps its text.
    editor.open();
    editor.lineEdit()->insert(QStringLiteral("𠀀"));
    EXPECT_EQ(editor.lineEdit()->text(), QStringLiteral("初一"));
    EXPECT_EQ(warnings(), QStringList { refusalOf(QStringLiteral("初一𠀀")) });

    // Text that reached the editor otherwise is refused at the commit, named whole (never "U+D83D"
    // or a character nobody typed), and the cell keeps its text.
    editor.lineEdit()->setText(QStringLiteral("初😀"));
    editor.commit();
    EXPECT_TRUE(commits.empty());
    EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("初一"));
    const QStringList shown = warnings();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("“😀”（U+1F600）"))) << shown[0].toStdString();

    // The column's limit counts characters.
    editor.open();
    editor.lineEdit()->clear();
    editor.lineEdit()->insert(QStringLiteral("甲"));
    editor.lineEdit()->insert(QStringLiteral("乙"));
    emit editor.lineEdit()->textEdited(editor.lineEdit()->text());
    editor.commit();
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(commits.back(), QStringLiteral("甲乙"));
}

} // namespace
