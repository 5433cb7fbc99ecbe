#pragma once
// The help window "使用说明书": the manual's pages in a browser of their own, with the contents, the
// questions and answers, back and forward. Links to other pages of the manual follow; no page leaves the
// manual's folder.
#include <QWidget>

class QPushButton;
class QTextBrowser;

class FrmSysm : public QWidget {
    Q_OBJECT
public:
    FrmSysm();

    // Shows the page (a file name of the manual's folder); false when it does not exist.
    bool showPage(const QString& page);

    QTextBrowser* TxtNr = nullptr; // the page
    QPushButton* CmdMl = nullptr; // "目录"
    QPushButton* CmdWtjd = nullptr; // "常见问题解答"
    QPushButton* CmdHt = nullptr; // "后退"
    QPushButton* CmdQj = nullptr; // "前进"
    QPushButton* CmdGb = nullptr; // "关闭"
};
