#pragma once
// The background gallery on the settings dialog's background tab: the list of display names `List1`
// with its hidden twin of file names `List2`, the preview `Image1`, add, delete and rename, and the
// blinking link to more backgrounds. Every change is written to disk at once.

#include "controls/colour.h"
#include "core/data_folder.h"

#include <QObject>
#include <QStringList>

class Command;
class MainWindowLink;
class QLabel;
class QListWidget;
class QWidget;

class BackgroundGallery : public QObject {
    Q_OBJECT
public:
    // Creates the gallery's controls on `page`; `dialog` parents the small windows and message boxes.
    BackgroundGallery(const DataFolder& folder, MainWindowLink* main, QWidget* page, QWidget* dialog);

    // Appends the entries of "bakgr.txt" to the lists; a missing file adds nothing.
    void load();
    // Rewrites "bakgr.txt" from the two lists; false (and the old file kept) when it can't be written.
    bool save(QString* error = nullptr);

    QListWidget* List1() const { return List1_; }
    const QStringList& List2() const { return List2_; }
    QLabel* Image1() const { return Image1_; }
    QLabel* Label10() const { return Label10_; }

    QStringList displayNames() const;
    // For each entry, its whole list line when its name was cut on reading (written back unchanged), else nothing.
    QList<QByteArray> wholeLines() const;
    int selectedIndex() const;    // of List1, -1 for none
    void selectIndex(int index);  // selects in List1, which selects in List2 and previews
    // The selected file name of List2 (empty for none) and its index.
    QString List2Text() const;
    int List2ListIndex() const { return list2Index_; }
    // Selects in List2 alone and previews its picture; false when the index is out of range.
    bool setList2ListIndex(int index);

    // Copies `source` byte for byte into "bakg" as `fileName`, appends the entry, saves the list and
    // selects the new entry. A file that is no picture, or a picture too large to show, is refused first;
    // when the copy or the save fails the user is told and nothing stays added.
    bool addPicture(const QString& name, const QString& source, const QString& fileName);
    // Renames entry `index` (nothing for an index out of range) and saves the list; a failed save puts
    // the old name back and tells the user.
    bool renameEntry(int index, const QString& name);

    // Loads a picture of "bakg" into the preview, recognised by its content; false (preview unchanged)
    // when the name isn't a plain file name or the picture can't be read.
    bool showPicture(const QString& fileName);
    // Where the gallery's pictures lie.
    QString pictureFolder() const;

    colour::Bgr linkColor() const { return linkColor_; }
    void setLinkColor(colour::Bgr bgr);
    // One tick of the dialog's blinking: the link swaps red and blue.
    void blinkLink();

    // The buttons' actions.
    void Command5_Click();  // add
    void Command6_Click();  // delete
    void Command7_Click();  // rename

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void list1SelectionChanged(int row);
    // Tells the user (in Arabic) and answers true when `source` is no picture that can be shown.
    bool refuseUnshowablePicture(const QString& source);
    // Rewrites the list file and tells the user in Arabic when it can't.
    bool saveOrReport();
    void removeEntry(int index);

    DataFolder folder_;
    MainWindowLink* main_;
    QWidget* page_;
    QWidget* dialog_;
    QListWidget* List1_ = nullptr;
    QStringList List2_;
    int list2Index_ = -1;
    QLabel* Image1_ = nullptr;
    Command* Command5 = nullptr;
    Command* Command6 = nullptr;
    Command* Command7 = nullptr;
    QLabel* Label10_ = nullptr;
    colour::Bgr linkColor_{0x00FF0000};
};
