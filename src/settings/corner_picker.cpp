/*
 * Draws a screen picture, or a plain desktop when the picture can't be read, and lays four radio
 * buttons, four invisible click areas and a marker shape over it, all placed in twips from one
 * table. A corner can be chosen in three ways: a toggled button, a left click released inside a
 * click area, or selectCorner. Each way checks the corner's button, copies its corner into right_
 * and bottom_ through SyncCornerSides, and then moves the marker with PlaceCornerMarker. The
 * marker follows right_ and bottom_, not the buttons, so sides set through setOption1 or
 * setOption3 move it only once it is placed again.
 */
#include "settings/corner_picker.h"

#include "controls/png_pictures.h"
#include "controls/shape.h"
#include "controls/twips.h"
#include "core/resources.h"

#include <QButtonGroup>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>

using settingsrules::Corner;

namespace {

// One corner's controls: the radio button's name and top-left place, and the click area's name and
// rectangle, both in twips. A row's index in kCorners is used as its Corner value throughout.
struct CornerControls {
    const char* option;
    QPoint optionPlace;  // twips
    const char* area;
    QRect areaRect;  // twips
};

// Option5 top right, Option6 bottom right, Option7 bottom left, Option8 top left, with their click areas.
const CornerControls kCorners[4] = {
    {"Option5", {1785, 90}, "L1", {1335, 30, 750, 540}},
    {"Option6", {1770, 1050}, "L2", {1320, 840, 765, 600}},
    {"Option7", {120, 1050}, "L3", {45, 765, 645, 525}},
    {"Option8", {135, 90}, "L4", {0, -15, 810, 540}},
};

}  // namespace

CornerPicker::CornerPicker(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    initCoreResources();
    screen_ = readPng(QStringLiteral(":/pictures/corner_screen.png"));

    // The click areas and the marker lie below the option buttons, as transparent labels and shapes do.
    for (int i = 0; i < 4; ++i) {
        const QRect& r = kCorners[i].areaRect;
        clickAreas_[i] = new QWidget(this);
        clickAreas_[i]->setObjectName(QString::fromLatin1(kCorners[i].area));
        clickAreas_[i]->setGeometry(twips::rect(r.x(), r.y(), r.width(), r.height()));
        // The picker filters the areas' mouse events itself in eventFilter, so the areas stay
        // plain widgets with no subclass.
        clickAreas_[i]->installEventFilter(this);
    }

    Shape3 = new Shape(this);
    Shape3->setObjectName(QStringLiteral("Shape3"));
    Shape3->setRounded(true);
    Shape3->setBorderWidth(3);
    Shape3->setBorderColor(colour::Bgr(0x00C000C0));
    Shape3->setFill(Qt::DiagCrossPattern, colour::Bgr(0x000080FF));
    // Only the marker's size is set here; its position changes only in PlaceCornerMarker.
    Shape3->resize(twips::size(495, 375));

    // The group makes the four buttons exclusive and gives them ids 0 to 3 as kCorners does, so
    // checking one unchecks the others and SyncCornerSides finds at most one checked.
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(this);
        option->setObjectName(QString::fromLatin1(kCorners[i].option));
        option->setGeometry(twips::rect(kCorners[i].optionPlace.x(), kCorners[i].optionPlace.y(), 190, 195));
        group->addButton(option, i);
        options_[i] = option;
        // The button turning off also emits toggled(false), which is ignored. cornerClicked then
        // calls setChecked(true) on a button that is already checked, which emits nothing more, so
        // the signal does not loop.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                cornerClicked(Corner(i));
        });
    }
    // QT_TRANSLATE_NOOP only marks the names; tr looks them up at run time under the same context.
    static const char* const names[4] = {
        QT_TRANSLATE_NOOP("CornerPicker", "أعلى اليمين"), QT_TRANSLATE_NOOP("CornerPicker", "أسفل اليمين"),
        QT_TRANSLATE_NOOP("CornerPicker", "أسفل اليسار"), QT_TRANSLATE_NOOP("CornerPicker", "أعلى اليسار")};
    for (int i = 0; i < 4; ++i)
        options_[i]->setAccessibleName(tr(names[i]));

    // Before any selection right_ and bottom_ are both false, so the marker starts where
    // cornerMarkerPlace puts left and top.
    PlaceCornerMarker();
}

QRadioButton* CornerPicker::option(Corner c) const
{
    return options_[int(c)];
}

void CornerPicker::selectCorner(bool right, bool bottom)
{
    // If the button was unchecked, its toggled signal has already run cornerClicked, and the two
    // calls below repeat that work. If it was already checked they still run, which brings the
    // sides and the marker back in line with the button.
    options_[int(settingsrules::cornerFromSides(right, bottom))]->setChecked(true);
    SyncCornerSides();
    PlaceCornerMarker();
}

Corner CornerPicker::corner() const
{
    // Reads the sides, not the buttons, so after setOption1 or setOption3 without a sync the
    // result can differ from the checked button.
    return settingsrules::cornerFromSides(right_, bottom_);
}

void CornerPicker::cornerClicked(Corner c)
{
    options_[int(c)]->setChecked(true);
    SyncCornerSides();
    PlaceCornerMarker();
}

void CornerPicker::SyncCornerSides()
{
    // When no button is checked, as before the first selection, the sides keep their values.
    for (int i = 0; i < 4; ++i) {
        if (options_[i]->isChecked()) {
            right_ = settingsrules::isRight(Corner(i));
            bottom_ = settingsrules::isBottom(Corner(i));
            return;
        }
    }
}

void CornerPicker::PlaceCornerMarker()
{
    // The place comes in twips and is converted to pixels for the move.
    const QPoint place = settingsrules::cornerMarkerPlace(right_, bottom_);
    Shape3->move(twips::point(place.x(), place.y()));
}

void CornerPicker::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The picture is stretched over the whole widget, whatever the widget's size.
    if (!screen_.isNull()) {
        p.drawPixmap(rect(), screen_);
        return;
    }
    // Without the picture: a plain desktop with a task bar along the bottom.
    p.fillRect(rect(), QColor(0xd8, 0xec, 0xf6));
    p.fillRect(QRect(0, height() - 11, width(), 11), QColor(0x3d, 0x5a, 0x80));
    p.setPen(QColor(0x70, 0x80, 0x90));
    // Shrinking by one pixel on the right and bottom keeps the one-pixel outline inside the
    // widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool CornerPicker::eventFilter(QObject* watched, QEvent* event)
{
    // A left press and a left release on an area are both consumed, so nothing else sees them.
    // Only the release selects, and only when it lands inside the area, so a press dragged out and
    // released elsewhere chooses nothing. Other buttons and events go on to QWidget.
    const bool press = event->type() == QEvent::MouseButtonPress;
    if ((press || event->type() == QEvent::MouseButtonRelease) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < 4; ++i) {
            if (watched == clickAreas_[i]) {
                if (!press && clickAreas_[i]->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
                    cornerClicked(Corner(i));
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
