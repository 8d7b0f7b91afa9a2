/*
 * Proposes a numbered display name for a new background and, on OK, checks the name, picks a
 * picture number, asks for the file and hands both to the gallery's addPicture. The picture number
 * comes from the larger of the stored counter and one above the proposed name's number, checked
 * against the highest number already in the picture folder. The counter file is written only after
 * the gallery reports the picture added, and only when the number differs from what was read.
 * Cancel, a dismissed file dialog and a full gallery all reject the window.
 */
#include "settings/add_background_window.h"

#include "controls/command_button.h"
#include "controls/file_dialog.h"
#include "controls/message_box.h"
#include "core/list_file.h"
#include "core/settings_record.h"
#include "settings/background_gallery.h"
#include "settings/gallery_rules.h"
#include "settings/name_box_window.h"

#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

putme::putme(const DataFolder& folder, BackgroundGallery* gallery, QWidget* parent)
    : QDialog(parent), folder_(folder), gallery_(gallery)
{
    setObjectName(QStringLiteral("putme"));
    // The controls come from the shared name-box layout; their handles are copied into the public
    // members that the click handlers read.
    const auto controls = namebox::setUp(this, tr(" إضافة خلفية جديدة "), {4455, 1110}, build::Sizing::Resizable);
    Text1 = controls.Text1;
    Command1 = controls.Command1;
    Command2 = controls.Command2;
    // Enter in the name box does the same as OK.
    connect(Text1, &QLineEdit::returnPressed, this, &putme::Command1_Click);
    connect(Command1, &Command::Click, this, &putme::Command1_Click);
    connect(Command2, &Command::Click, this, &putme::Command2_Click);

    // The number shown never belongs to a picture already there, even with a lost or stale counter, and the
    // name it makes is not one the gallery already has.
    const int highest = galleryrules::highestPictureNumber(gallery_->pictureFolder());
    const int number =
        galleryrules::freeNameNumber(galleryrules::defaultNameNumber(readCounter(), highest), gallery_->displayNames());
    Text1->setText(galleryrules::defaultDisplayName(number));
    // Nothing is written here: num.txt changes only when a picture is added.
    firstPictureNumber_ = std::min(number + 1, galleryrules::kMaxPictureNumber);
}

QString putme::pictureDialogTitle()
{
    return tr(" إختر الصورة التي ترغب أن تكون خلفية للتذكير");
}

QString putme::pictureDialogFilter()
{
    // PNG and JPEG pictures are added and shown as well as JPG and BMP ones, so the dialog offers them too.
    return galleryrules::toDialogFilter(
        QStringLiteral("All Images (*.JPG, *.JPEG, *.PNG and *.BMP)|*.jpg;*.jpeg;*.png;*.BMP|"
                       "JPG Images Only (*.Jpg)|*.JPG;*.JPEG|PNG Images (*.PNG)|*.PNG|BMP Images (*.BMP)|*.BMP"));
}

QString putme::counterPath() const
{
    return folder_.file(QString::fromLatin1(datafiles::kPictureCounter));
}

int putme::readCounter() const
{
    int counter = 0;
    SettingsRecordReader reader(counterPath());
    // A missing or unreadable counter counts as 0, which the comparison with firstPictureNumber_
    // in Command1_Click then outweighs.
    if (!reader.readWhole16(counter))
        return 0;
    return counter;
}

void putme::writeCounter(int value) const
{
    writeSettingsRecord(counterPath(), {SettingsField::ofNumber(value)});
}

void putme::Command1_Click()
{
    const QString name = Text1->text();
    const auto problem = galleryrules::checkDisplayName(name, gallery_->displayNames());
    switch (problem) {
        // Text2 is "1" only while this warning is open, and is cleared once it closes.
        case galleryrules::NameProblem::Duplicate:
            Text2 = QStringLiteral("1");
            MessageBoxes::show(this, QMessageBox::Warning, tr("حدث خطأ أثناء التطبيق"),
                               tr("عفواً هذا الإسم موجود مسبقاً...يرجى احتيار اسم آخر"));
            Text2.clear();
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

    const int counter = readCounter();
    // For example, a stored counter of 3 and a proposed name 7 pass 8 on, together with the
    // highest number found among the pictures on disk.
    const int number = galleryrules::newPictureNumber(std::max(counter, firstPictureNumber_),
                                                      galleryrules::highestPictureNumber(gallery_->pictureFolder()));
    // Both limits end the window, because no later attempt in it could get past them.
    if (number > galleryrules::kMaxPictureNumber || gallery_->List1()->count() >= listfile::kMaxItems) {
        MessageBoxes::show(this, QMessageBox::Warning, tr("حدث خطأ أثناء التطبيق"),
                           tr("عفواً لا يمكن إضافة خلفية جديدة: بلغ ترقيم الخلفيات حده الأقصى (32767)."));
        reject();
        return;
    }

    const QString source = FileDialogs::getOpenFileName(this, {pictureDialogTitle(), QString(), pictureDialogFilter()});
    // An empty path means the file dialog was dismissed.
    if (source.isEmpty()) {
        reject();
        return;
    }
    // On failure addPicture has already told the user; the window stays open so another name or
    // file can be tried.
    if (gallery_->addPicture(name, source, galleryrules::pictureFileName(number))) {
        // An unchanged counter file is left untouched.
        if (number != counter)
            writeCounter(number);
        accept();
    }
}

void putme::Command2_Click()
{
    reject();
}
