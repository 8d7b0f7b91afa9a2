#pragma once
// Form4: the adhkar editor, where the user adds, edits and deletes the entries of the active group's file.

#include "adhkar/group_entries.h"
#include "core/data_folder.h"

#include <QDialog>
#include <QString>

class Command;
class GroupFileSaver;
class MainWindowLink;
class QLabel;
class QListWidget;
class EntryInputBox;
class QTimer;

// What the action button does (Text3 in the design: empty, "1", "2", "3").
enum class EditorMode { None, Add, Edit, Delete };

class Form4 : public QDialog {
    Q_OBJECT
public:
    Form4(const DataFolder& folder, MainWindowLink* main, QWidget* parent = nullptr);
    ~Form4() override;

    // The built-in note beside the count; the chooser shows it for the first group.
    QLabel* Label4() const { return Label4_; }

    // The group to edit, "1" to "3"; by default the main window's copy of the active group. The chooser passes
    // the group it has just written, which the main window's copy only follows within a second.
    void setGroup(const QString& group);
    QString group() const { return group_; }
    // The group's file, or empty when the group has none.
    QString groupFile() const;

    // The mode; choosing a mode sets it, finishing the task leaves it as it was.
    EditorMode mode() const { return mode_; }
    // The group file as the editor holds it: what the list shows and what the next save writes.
    const GroupEntries& entries() const { return entries_; }
    // Whether the last change is still being written to the group's file.
    bool saving() const;

    // The handlers of the buttons and the list, public so the chooser and tests can drive them.
    void Command2_Click();  // add mode
    void Command3_Click();  // edit mode
    void Command4_Click();  // delete mode
    void Command5_Click();  // finish the task
    void Command1_Click();  // the action of the mode
    void List1_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void buildControls();
    void loadList();
    // Reads the group's file into the entries and the list; false when it can't be held whole.
    bool readGroupFile();
    // Tells the user why the group's file can't be edited here.
    void tellRefusal();
    bool refused() const { return refusal_ != GroupEntries::Refusal::None; }
    void fitListWidth();
    void checkEmptyList();
    void setModeButtonsEnabled(bool on);
    void setOuterHeight(int heightTwips);
    void moveUp();

    // Each changes the list and starts saving it, or tells the user why it can't.
    void addEntries();
    void editSelected();
    void deleteSelected();
    // Starts writing the list to the group's file; saveEnded() follows.
    void saveList();
    void saveEnded(bool saved, const QString& error);
    // Tells the user the change was not saved and shows what the file holds.
    void showUnsaved(const QString& error);
    int selectedRow() const;
    // Asks before storing entries the reminder can't show whole; true to go on.
    bool confirmShownWhole(const QStringList& entries);
    // Asks before an entry the input box shows only the start of is replaced; true to go on.
    bool confirmReplacingCut(qsizetype length);
    void refuse(const QString& text);

    DataFolder folder_;
    MainWindowLink* main_;
    QString group_;
    EditorMode mode_ = EditorMode::None;
    GroupEntries entries_;
    GroupEntries::Refusal refusal_ = GroupEntries::Refusal::None;
    // The entry picked for editing when it is too long for the input box, which then holds only its start.
    struct CutEntry {
        int row = -1;
        QString shown;
    };
    CutEntry cut_;
    bool movedUp_ = false;

    Command* Command1_ = nullptr;
    Command* Command2_ = nullptr;
    Command* Command3_ = nullptr;
    Command* Command4_ = nullptr;
    Command* Command5_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLabel* Label2_ = nullptr;
    QLabel* Label3_ = nullptr;
    QLabel* Label4_ = nullptr;
    QListWidget* List1_ = nullptr;
    EntryInputBox* Text1_ = nullptr;
    QTimer* Timer1_ = nullptr;
    GroupFileSaver* saver_ = nullptr;
};
