/*
 * A fixed-size dialog renames one entry of a BackgroundGallery. It opens with the entry's current
 * text, and on confirm checks the new name against the gallery's display names before asking the
 * gallery to rename it. A refused name shows a warning and leaves the dialog open; cancel
 * reselects the entry and rejects.
 */
#include "settings/rename_background_window.h"

#include "controls/command_button.h"
#include "controls/message_box.h"
#include "settings/background_gallery.h"
#include "settings/gallery_rules.h"
#include "settings/name_box_window.h"

#include <QLineEdit>
#include <QListWidget>

ReNameMe::ReNameMe(BackgroundGallery* gallery, int index, QWidget* parent) : QDialog(parent), gallery_(gallery)
{
    setObjectName(QStringLiteral("ReNameMe"));
    // The index is held as text and read back with toInt() by both buttons.
    Text2 = QString::number(index);

    const auto controls = namebox::setUp(this, tr("إعادة تسمية الخلفية"), {4485, 1095}, build::Sizing::Fixed);
    Text1 = controls.Text1;
    Command1 = controls.Command1;
    Command2 = controls.Command2;
    // An index with no list item leaves the field empty.
    if (QListWidgetItem* item = gallery_->List1()->item(index))
        Text1->setText(item->text());
    connect(Text1, &QLineEdit::returnPressed, this, &ReNameMe::Command1_Click);
    connect(Command1, &Command::Click, this, &ReNameMe::Command1_Click);
    connect(Command2, &Command::Click, this, &ReNameMe::Command2_Click);
}

void ReNameMe::Command1_Click()
{
    const QString name = Text1->text();
    const auto problem = galleryrules::checkDisplayName(name, gallery_->displayNames());
    switch (problem) {
        case galleryrules::NameProblem::Duplicate:
            MessageBoxes::show(this, QMessageBox::Warning, tr("حدث خطأ أثناء التطبيق"),
                               tr("عفواً هذا الاسم موجود مسبقاً لأحد الخلفيات ... يرجى اختيار اسم آخر"));
            return;
        case galleryrules::NameProblem::Unstorable:
        case galleryrules::NameProblem::CutByReader:
        case galleryrules::NameProblem::NotInCodePage:
            MessageBoxes::show(this, QMessageBox::Warning, tr("حدث خطأ أثناء التطبيق"),
                               galleryrules::messageFor(problem));
            return;
        case galleryrules::NameProblem::None:
            break;
    }
    // If renameEntry() returns false, the dialog stays open, with no message shown from here.
    if (gallery_->renameEntry(Text2.toInt(), name))
        accept();
}

void ReNameMe::Command2_Click()
{
    gallery_->selectIndex(Text2.toInt());
    reject();
}
