#pragma once
// ReNameMe: the small window that gives a gallery entry a new display name; the picture keeps its file.

#include <QDialog>

class BackgroundGallery;
class Command;
class QLineEdit;

class ReNameMe : public QDialog {
    Q_OBJECT
public:
    // `index` is the entry being renamed (-1 when none is selected).
    ReNameMe(BackgroundGallery* gallery, int index, QWidget* parent = nullptr);

    QLineEdit* Text1 = nullptr;
    Command* Command1 = nullptr;  // OK
    Command* Command2 = nullptr;  // Cancel
    QString Text2;                // the index being edited, as decimal text

    void Command1_Click();
    void Command2_Click();

private:
    BackgroundGallery* gallery_;
};
