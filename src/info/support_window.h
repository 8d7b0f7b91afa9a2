#pragma once
// The support-and-spread window: ways to help the program, a ready-made forum post to copy, and the invitation.

#include <QDialog>

class DataFolder;
class MainWindowLink;

class Form6 : public QDialog {
    Q_OBJECT
public:
    Form6(const DataFolder& data, MainWindowLink* main, QWidget* parent = nullptr);

    // The advertisement post that the copy button puts on the clipboard.
    const QString& Text2() const { return Text2_; }

    void Command2_Click();  // invite a friend
    void Command3_Click();  // copy the post

private:
    MainWindowLink* main_;
    QString Text2_;
};
