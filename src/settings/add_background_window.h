#pragma once
// putme: the small window that adds a picture to the background gallery under a display name.
// Opening it advances the picture counter "bakg/num.txt", whether or not a picture is added.

#include "core/data_folder.h"

#include <QDialog>

class BackgroundGallery;
class Command;
class QLineEdit;

class putme : public QDialog {
    Q_OBJECT
public:
    putme(const DataFolder& folder, BackgroundGallery* gallery, QWidget* parent = nullptr);

    // The title and filter of the open-file dialog for the picture.
    static QString pictureDialogTitle();
    static QString pictureDialogFilter();

    QLineEdit* Text1 = nullptr;
    Command* Command1 = nullptr;  // OK
    Command* Command2 = nullptr;  // Cancel
    QString Text2;                // "1" while a name in use was found

    void Command1_Click();
    void Command2_Click();

private:
    int readCounter() const;
    void writeCounter(int value) const;
    QString counterPath() const;

    DataFolder folder_;
    BackgroundGallery* gallery_;
    // The lowest number the added picture may take: one above the number of the proposed name, so that the
    // name "... 7" goes with the picture 8.jpg.
    int firstPictureNumber_ = 0;
};
