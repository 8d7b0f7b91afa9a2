/*
 * Keeps two parallel lists: List1_ items hold the display names, plus the whole original line
 * under kWholeLineRole for names cut on reading, and List2_ holds the picture file names in the
 * same order. list2Index_ follows List1's row through currentRowChanged and decides which picture
 * the preview shows. Add, rename and delete each change both lists, rewrite the list file through
 * saveOrReport, and undo the change in memory when that write fails. The colour of the "more" link
 * is set by the event filter, which watches the label and the page, and by blinkLink ticks.
 */
#include "settings/background_gallery.h"

#include "controls/bounded_item_delegate.h"
#include "controls/colour.h"
#include "controls/command_button.h"
#include "controls/interface_texts.h"
#include "controls/message_box.h"
#include "controls/twips.h"
#include "controls/window_builder.h"
#include "core/list_file.h"
#include "core/picture_file.h"
#include "settings/add_background_window.h"
#include "settings/gallery_rules.h"
#include "settings/rename_background_window.h"
#include "settings/settings_rules.h"
#include "shell/main_window_link.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>

namespace {

constexpr colour::Bgr kLinkRed{0x000000FF};
constexpr colour::Bgr kLinkBlue{0x00FF0000};
// The whole list line of an entry whose name was cut on reading, written back unchanged while the entry stays.
constexpr int kWholeLineRole = Qt::UserRole + 1;

}  // namespace

BackgroundGallery::BackgroundGallery(const DataFolder& folder, MainWindowLink* main, QWidget* page, QWidget* dialog)
    : QObject(page), folder_(folder), main_(main), page_(page), dialog_(dialog)
{
    Image1_ = new QLabel(page);
    Image1_->setObjectName(QStringLiteral("Image1"));
    Image1_->setScaledContents(true);
    build::place(Image1_, {1200, 60, 3495, 2895});

    List1_ = new QListWidget(page);
    List1_->setObjectName(QStringLiteral("List1"));
    List1_->setLayoutDirection(build::direction());
    build::place(List1_, {2520, 3345, 2175, 1200});
    List1_->setItemDelegate(new BoundedItemDelegate(List1_));
    List1_->setAccessibleName(interfacetexts::backgroundListName());
    // Every row change, including -1 for none, goes through setList2ListIndex, so the preview
    // follows the visible list.
    connect(List1_, &QListWidget::currentRowChanged, this, &BackgroundGallery::list1SelectionChanged);

    Command5 = build::button(page, "Command5", tr("إضافة"), {3960, 4590, 735, 375});
    Command5->setLightColor(colour::Bgr(0x00C0FFC0));
    Command6 = build::button(page, "Command6", tr("حذف"), {3195, 4590, 735, 375});
    Command6->setLightColor(colour::Bgr(0x00C0C0FF));
    Command7 = build::button(page, "Command7", tr("تسمية"), {2430, 4590, 735, 375});
    connect(Command5, &Command::Click, this, &BackgroundGallery::Command5_Click);
    connect(Command6, &Command::Click, this, &BackgroundGallery::Command6_Click);
    connect(Command7, &Command::Click, this, &BackgroundGallery::Command7_Click);

    Label10_ = new QLabel(tr("المزيد..."), page);
    Label10_->setObjectName(QStringLiteral("Label10"));
    Label10_->setLayoutDirection(build::direction());
    Label10_->setAlignment(build::mirrored(Qt::AlignRight) | Qt::AlignVCenter);
    Label10_->setCursor(Qt::PointingHandCursor);
    // At least the designed 555 x 225, wider when the font needs it, growing leftwards from the right edge.
    const QRect linkRect = twips::rect(300, 2700, 555, 225);
    // The right edge stays fixed and the label grows leftwards; for example, a link from pixel 20
    // to 56 whose caption needs 50 pixels starts at 57 − 50 = 7.
    const QSize needed = Label10_->sizeHint().expandedTo(linkRect.size());
    build::placePixels(Label10_,
                       QRect(linkRect.right() + 1 - needed.width(), linkRect.top(), needed.width(), needed.height()));
    Label10_->installEventFilter(this);
    setLinkColor(kLinkBlue);

    // Mouse tracking lets the page receive MouseMove without a button held, which is how the link
    // turns blue again once the pointer leaves it.
    page->setMouseTracking(true);
    page->installEventFilter(this);
}

void BackgroundGallery::load()
{
    QStringList names;
    QStringList files;
    QList<QByteArray> wholeLines;
    // The loop below indexes wholeLines for every name, so it relies on appendPairs adding one
    // whole line, empty or not, for each name.
    listfile::appendPairs(folder_.file(QString::fromLatin1(datafiles::kBackgroundList)), names, files,
                          galleryrules::kMaxDisplayNameLength, wholeLines);
    for (qsizetype i = 0; i < names.size(); ++i) {
        auto* item = new QListWidgetItem(names.at(i));
        // An empty whole line means the name was read in full; only cut names carry data under the
        // role.
        if (!wholeLines.at(i).isEmpty())
            item->setData(kWholeLineRole, wholeLines.at(i));
        List1_->addItem(item);
    }
    // Entries are appended, so each call to load adds the file's entries again.
    List2_ += files;
}

QList<QByteArray> BackgroundGallery::wholeLines() const
{
    QList<QByteArray> lines;
    for (int i = 0; i < List1_->count(); ++i)
        lines << List1_->item(i)->data(kWholeLineRole).toByteArray();
    return lines;
}

bool BackgroundGallery::save(QString* error)
{
    return listfile::writePairs(folder_.file(QString::fromLatin1(datafiles::kBackgroundList)), displayNames(), List2_,
                                wholeLines(), error);
}

bool BackgroundGallery::saveOrReport()
{
    if (save())
        return true;
    MessageBoxes::show(dialog_, QMessageBox::Critical, tr("حدث خطأ أثناء الحفظ"),
                       tr("تعذّر حفظ قائمة الخلفيات في الملف \"bakgr.txt\".\n"
                          "تأكد من أن مجلد البيانات موجود وغير محمي من الكتابة وأن في القرص مساحة كافية، "
                          "ثم أعد المحاولة."));
    return false;
}

QStringList BackgroundGallery::displayNames() const
{
    QStringList names;
    for (int i = 0; i < List1_->count(); ++i)
        names << List1_->item(i)->text();
    return names;
}

int BackgroundGallery::selectedIndex() const
{
    return List1_->currentRow();
}

void BackgroundGallery::selectIndex(int index)
{
    if (index < -1 || index >= List1_->count())
        return;
    // setCurrentRow on the row already current emits no currentRowChanged, so the handler is
    // called directly to refresh the preview.
    if (index == List1_->currentRow())
        list1SelectionChanged(index);
    else
        List1_->setCurrentRow(index);
}

QString BackgroundGallery::List2Text() const
{
    // -1 or any index past List2_ gives an empty name.
    return list2Index_ >= 0 && list2Index_ < List2_.size() ? List2_.at(list2Index_) : QString();
}

bool BackgroundGallery::setList2ListIndex(int index)
{
    if (index < -1 || index >= List2_.size())
        return false;
    list2Index_ = index;
    // An index of -1 only clears the selection; the preview keeps the last picture.
    if (index >= 0)
        showPicture(List2_.at(index));
    return true;
}

void BackgroundGallery::list1SelectionChanged(int row)
{
    setList2ListIndex(row);
}

QString BackgroundGallery::pictureFolder() const
{
    return folder_.file(QString::fromLatin1(datafiles::kBackgroundFolder));
}

bool BackgroundGallery::showPicture(const QString& fileName)
{
    // The same galleryrules test guards deletion in Command6_Click.
    if (!galleryrules::isPlainPictureName(fileName))
        return false;
    const QImage picture = picturefile::read(pictureFolder() + u'/' + fileName).image;
    // picturefile::read goes by content; a null image leaves the preview as it was.
    if (picture.isNull())
        return false;
    Image1_->setPixmap(QPixmap::fromImage(picture));
    return true;
}

bool BackgroundGallery::refuseUnshowablePicture(const QString& source)
{
    if (!QFileInfo(source).isFile())
        return false;  // the copy fails and says so
    const picturefile::Checked checked = picturefile::read(source);
    switch (checked.problem) {
        case picturefile::Problem::None:
            return false;
        case picturefile::Problem::NotAPicture:
            MessageBoxes::show(dialog_, QMessageBox::Warning, tr("حدث خطأ أثناء التطبيق"),
                               tr("عفواً، الملف المختار ليس صورة يمكن عرضها، فلم تُضف الخلفية.\n"
                                  "اختر صورة بصيغة JPG أو PNG أو BMP."));
            return true;
        case picturefile::Problem::TooLarge:
            MessageBoxes::show(dialog_, QMessageBox::Warning, tr("حدث خطأ أثناء التطبيق"),
                               tr("عفواً، الصورة المختارة كبيرة جداً (%1 × %2 نقطة)، فلم تُضف الخلفية.\n"
                                  "اختر صورة لا يزيد عرضها ولا ارتفاعها على %3 نقطة.")
                                   .arg(checked.size.width())
                                   .arg(checked.size.height())
                                   .arg(picturefile::kMaxSide));
            return true;
    }
    // Any problem value not handled above lets the picture through.
    return false;
}

bool BackgroundGallery::addPicture(const QString& name, const QString& source, const QString& fileName)
{
    // Refused before anything is copied: the preview and the popup could never show it.
    if (refuseUnshowablePicture(source))
        return false;
    const QString target = pictureFolder() + u'/' + fileName;
    // QFile::copy does not overwrite an existing file, so a leftover file of the same name is
    // removed first.
    QFile::remove(target);
    if (!QFile::copy(source, target)) {
        MessageBoxes::show(dialog_, QMessageBox::Critical, tr("حدث خطأ أثناء التطبيق"),
                           tr("تعذّر نسخ الصورة المختارة إلى مجلد الخلفيات، فلم تُضف الخلفية.\n"
                              "تأكد من أن الملف موجود ويمكن قراءته وأن مجلد البيانات غير محمي من الكتابة."));
        return false;
    }
    // Whatever the source file's permissions, the owner can then read and rewrite the copy.
    QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner | QFile::ReadOwner);
    List1_->addItem(name);
    List2_ << fileName;
    // A failed save undoes the entry and deletes the copied file, so neither the list nor the
    // folder keeps a trace of the attempt.
    if (!saveOrReport()) {
        removeEntry(List1_->count() - 1);
        QFile::remove(target);
        return false;
    }
    selectIndex(List1_->count() - 1);
    return true;
}

bool BackgroundGallery::renameEntry(int index, const QString& name)
{
    // With no valid entry nothing is renamed, but the list is still written back.
    if (index < 0 || index >= List1_->count())
        return saveOrReport();
    selectIndex(index);
    QListWidgetItem* item = List1_->item(index);
    const QString old = item->text();
    const QVariant oldLine = item->data(kWholeLineRole);
    item->setText(name);
    // Clearing the whole line makes save write the new name instead of the cut original line.
    item->setData(kWholeLineRole, QVariant());  // a name the user gave is written as one
    if (saveOrReport())
        return true;
    // Both the text and the whole line are restored, so the next save writes the entry as it was
    // read.
    item->setText(old);
    item->setData(kWholeLineRole, oldLine);
    return false;
}

void BackgroundGallery::removeEntry(int index)
{
    // List2 first, so the selection change that taking the item causes finds the twin lists in step.
    List2_.removeAt(index);
    // The handler triggered by takeItem sets list2Index_ from the new row; the line after then
    // clamps it to List2_'s last index. For example, deleting row 2 of three leaves at most index
    // 1, and emptying the list gives min(-1, -1) = -1.
    list2Index_ = -1;
    delete List1_->takeItem(index);
    list2Index_ = std::min<int>(List1_->currentRow(), List2_.size() - 1);
}

void BackgroundGallery::Command5_Click()
{
    // The window is modal; it calls addPicture on this gallery.
    putme window(folder_, this, dialog_);
    window.exec();
}

void BackgroundGallery::Command7_Click()
{
    // The selected index is passed as it is, and is -1 when nothing is selected.
    ReNameMe window(this, selectedIndex(), dialog_);
    window.exec();
}

void BackgroundGallery::Command6_Click()
{
    const int index = selectedIndex();
    // Entry 0 is refused before anything changes.
    if (index == 0) {
        MessageBoxes::show(dialog_, QMessageBox::Warning, tr("عذراً إنتبه"),
                           tr("عفواً ... هذه الخلفية إحدى ثوابت البرنامج ... لا يمكن حذفها "));
        return;
    }
    if (index < 0) {
        // Nothing selected: nothing to delete; the list is written back unchanged and the last entry chosen.
        saveOrReport();
        selectIndex(List1_->count() - 1);
        return;
    }

    // The clone keeps the name and any whole-line data, so a failed save can put back an identical
    // item.
    QListWidgetItem* kept = List1_->item(index)->clone();
    const QString fileName = List2_.value(index);
    removeEntry(index);
    if (!saveOrReport()) {
        List1_->insertItem(index, kept);
        List2_.insert(index, fileName);
        selectIndex(index);
        return;
    }
    // The picture file is removed only after the shortened list is saved, so a failed save never
    // leaves an entry without its file.
    delete kept;
    // Only a plain name inside "bakg": a tampered list can never delete a file elsewhere.
    if (galleryrules::isPlainPictureName(fileName))
        QFile::remove(pictureFolder() + u'/' + fileName);
    selectIndex(galleryrules::selectionAfterDelete(index, List1_->count()));
}

void BackgroundGallery::setLinkColor(colour::Bgr bgr)
{
    linkColor_ = bgr;
    QPalette palette = Label10_->palette();
    palette.setColor(QPalette::WindowText, bgr.toQColor());
    Label10_->setPalette(palette);
}

void BackgroundGallery::blinkLink()
{
    setLinkColor(settingsrules::blink(linkColor_, kLinkRed, kLinkBlue));
}

bool BackgroundGallery::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label10_) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
            setLinkColor(kLinkRed);
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && main_)
                main_->popupTryMenu(mouse->globalPosition().toPoint());
            // Every mouse release on the link is consumed, whatever the button; only the left
            // button opens the menu, and only when main_ is set.
            return true;
        }
    } else if (watched == page_ && event->type() == QEvent::MouseMove) {
        // The label is a child of the page, so its geometry and the event position share the
        // page's coordinates.
        if (!Label10_->geometry().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            setLinkColor(kLinkBlue);
    }
    // All other events go on to the watched object as usual.
    return QObject::eventFilter(watched, event);
}
