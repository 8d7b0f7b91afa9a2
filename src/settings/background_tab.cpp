/*
 * Builds the background tab around a BackgroundGallery that it creates on itself, then lays its
 * own frame, sample text, frame check box, colour options and palette over and beside the
 * gallery's preview. load and store move the PopupSettings fields into and out of these widgets.
 * The palette's colour goes to the sample text or to the frame, depending on which colour option
 * is checked. Check3 shows the frame and is the only thing that enables the frame-colour option.
 * selectStoredBackground reselects the gallery through the List2 index that load set.
 */
#include "settings/background_tab.h"

#include "controls/colour_palette.h"
#include "controls/shape.h"
#include "controls/twips.h"
#include "controls/window_builder.h"
#include "settings/background_gallery.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <algorithm>
#include <cstdint>

BackgroundTab::BackgroundTab(const DataFolder& folder, MainWindowLink* main, QWidget* dialog, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("backgroundTab"));
    // The gallery is created first so that the shapes and label created after it are stacked above
    // its preview.
    gallery_ = new BackgroundGallery(folder, main, this, dialog);

    // The sample text and the frames lie over the gallery's preview.
    Shape1 = new Shape(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    // Shape1 takes exactly the preview's geometry.
    build::placePixels(Shape1, build::designGeometry(gallery_->Image1()));
    Shape4 = new Shape(this);
    Shape4->setObjectName(QStringLiteral("Shape4"));
    Shape4->setBorderWidth(4);
    Shape4->setBorderColor(colour::Bgr(0x00C0FFFF));
    build::place(Shape4, {1185, 60, 3525, 2895});

    // A sample of the reminders, which stay Arabic.
    Label8 = new QLabel(QStringLiteral("مثال توضيحي لشكل الخط و حجمه ولونه"), this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setLayoutDirection(Qt::RightToLeft);
    Label8->setAlignment(Qt::AlignCenter);
    Label8->setWordWrap(true);
    // The sample lets clicks through to the widgets beneath it.
    Label8->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label8->setFont(QFont(QStringLiteral("MS Sans Serif"), 12));
    build::place(Label8, {1560, 360, 2775, 2295});

    Check3 = build::choice<QCheckBox>(this, "Check3", tr(" أضف إطار للخلفية"), {2520, 3015, 2175, 285});
    color1 = build::choice<QRadioButton>(this, "color1", tr("لون الخط"), {1245, 3015, 1035, 285});
    color2 = build::choice<QRadioButton>(this, "color2", tr("لون الإطار"), {120, 3015, 1035, 285});
    color1->setChecked(true);
    // The two colour options take the width their captions need (more at a large scale factor), keeping
    // their right edges in line from the right: the second stands left of the first, never over it.
    int rightEdge = build::designGeometry(color1).right();
    for (QRadioButton* option : {color1, color2}) {
        const int right = std::min(build::designGeometry(option).right(), rightEdge);
        const int width = std::max(option->width(), option->sizeHint().width());
        const int left = std::max(0, right + 1 - width);
        build::placePixels(option, QRect(left, option->y(), right + 1 - left, option->height()));
        rightEdge = left - 1;
    }
    connect(Check3, &QCheckBox::toggled, this, &BackgroundTab::Check3_Click);

    col = new ColourPalette(this);
    col->setObjectName(QStringLiteral("col"));
    build::place(col, {240, 3345, 1935, 1440});
    connect(col, &ColourPalette::colourPicked, this, &BackgroundTab::col_Pick);
}

void BackgroundTab::load(const PopupSettings& s)
{
    gallery_->showPicture(s.pictureFile);
    // With an index in range, the picture of that index replaces the one shown from pictureFile;
    // an out-of-range index leaves the preview and the index as they were.
    gallery_->setList2ListIndex(s.pictureIndex);
    setLabel8ForeColor(colour::Bgr(std::uint32_t(s.textColour)));
    // Any other stored value leaves the check box as it was.
    if (s.frame == 0 || s.frame == 1)
        Check3->setChecked(s.frame == 1);
    Shape4->setBorderColor(colour::Bgr(std::uint32_t(s.frameColour)));
}

void BackgroundTab::selectStoredBackground()
{
    // Selecting through List1 routes the index back into List2 and the preview; with no selection
    // or an empty name the first entry is chosen.
    gallery_->selectIndex(gallery_->List2ListIndex());
    if (gallery_->selectedIndex() < 0 || gallery_->List1()->currentItem() == nullptr ||
        gallery_->List1()->currentItem()->text().isEmpty())
        gallery_->selectIndex(0);
}

void BackgroundTab::store(PopupSettings& s) const
{
    s.pictureFile = gallery_->List2Text();
    s.pictureIndex = gallery_->List2ListIndex();
    s.textColour = qint32(label8ForeColor_.value());
    // Stored as 1 or 0, whatever value was loaded.
    s.frame = Check3->isChecked() ? 1 : 0;
    s.frameColour = qint32(Shape4->BorderColor().value());
}

void BackgroundTab::setSampleFont(const QFont& font)
{
    Label8->setFont(font);
}

void BackgroundTab::col_Pick(colour::Bgr bgr)
{
    // With the frame off, color1 is always checked, so picks go to the text.
    if (color1->isChecked())
        setLabel8ForeColor(bgr);
    else
        Shape4->setBorderColor(bgr);
}

void BackgroundTab::Check3_Click()
{
    if (Check3->isChecked()) {
        color2->setEnabled(true);
        Shape4->show();
    } else {
        // Turning the frame off moves the palette back to the text colour, so no pick can colour a
        // hidden frame.
        color1->setChecked(true);
        color2->setEnabled(false);
        Shape4->hide();
    }
}

void BackgroundTab::setLabel8ForeColor(colour::Bgr bgr)
{
    label8ForeColor_ = bgr;
    QPalette palette = Label8->palette();
    palette.setColor(QPalette::WindowText, bgr.toQColor());
    Label8->setPalette(palette);
}
