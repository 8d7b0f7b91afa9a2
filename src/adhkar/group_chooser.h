#pragma once
// Form5: the group chooser, where the user picks the active group of remembrances and opens the editor.

#include "core/data_folder.h"

#include <QDialog>
#include <array>
#include <memory>
#include <optional>

class Command;
class MainWindowLink;
class QComboBox;
class QLabel;
class QRadioButton;

namespace groupchoice {

// Which of the three editor buttons are enabled for a group; nothing for no group (the buttons stay as they are).
struct EditButtons {
    bool Command1 = false;
    bool Command2 = false;
    bool Command3 = false;
    bool operator==(const EditButtons&) const = default;
};
std::optional<EditButtons> editButtonsFor(int group);

}  // namespace groupchoice

class Form5 : public QDialog {
    Q_OBJECT
public:
    Form5(const DataFolder& folder, MainWindowLink* main, QWidget* parent = nullptr);
    ~Form5() override;

    // Opens the chooser the main window keeps between openings: made on the first opening and after the close box
    // ended the last one, otherwise shown again as it was left. Returns when the chooser is hidden or closed.
    // `kept` alone owns the chooser; `parent` is only the window it stays above.
    static void openKept(std::unique_ptr<Form5>& kept, const DataFolder& folder, MainWindowLink* main, QWidget* parent);

    // Shows the chooser modally until exit, an editor button or the close box ends it.
    void showModal();
    // Whether the close box ended the chooser, so that the next opening must make a new one.
    bool unloaded() const { return unloaded_; }

    // The selected group, 1 to 5, or 0 when none is selected.
    int selectedGroup() const;
    void UpdateEditButtons();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

protected:
    void done(int result) override;

private:
    void buildControls();
    void Form_Load();
    void Option_Click(int group);
    void openEditor(bool builtInNote);
    void OtherGroup_Change();
    void keepTabOnCheckedOption();

    DataFolder folder_;
    MainWindowLink* main_;
    bool loading_ = false;
    bool unloaded_ = false;

    std::array<QRadioButton*, 5> options_{};  // Option1 to Option5
    QLabel* otherLabel_ = nullptr;
    QComboBox* otherGroup_ = nullptr;  // the group of the hours outside morning and evening
    Command* Command1_ = nullptr;
    Command* Command2_ = nullptr;
    Command* Command3_ = nullptr;
    Command* Command4_ = nullptr;
    QLabel* Label1_ = nullptr;
};
