#pragma once
// The corner picker: a small picture of a screen with four option buttons at its corners, click areas
// around them and a marker on the chosen corner; the hidden pairs Right/Left and Down/Up hold the sides.

#include "settings/settings_rules.h"

#include <QWidget>

class QRadioButton;
class Shape;

class CornerPicker : public QWidget {
    Q_OBJECT
public:
    explicit CornerPicker(QWidget* parent = nullptr);

    // Selects the corner option of the two sides, which syncs the sides and places the marker.
    void selectCorner(bool right, bool bottom);
    settingsrules::Corner corner() const;

    // Sets the hidden pairs from the selected corner option.
    void SyncCornerSides();
    // Moves the marker to the corner the hidden pairs name.
    void PlaceCornerMarker();

    // The hidden pairs: Option1 "Right" / Option2 "Left", Option3 "Down" / Option4 "Up".
    bool Option1() const { return right_; }
    bool Option2() const { return !right_; }
    bool Option3() const { return bottom_; }
    bool Option4() const { return !bottom_; }
    void setOption1(bool right) { right_ = right; }
    void setOption3(bool bottom) { bottom_ = bottom; }

    QRadioButton* option(settingsrules::Corner c) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cornerClicked(settingsrules::Corner c);

    QRadioButton* options_[4] = {};
    QWidget* clickAreas_[4] = {};
    Shape* Shape3 = nullptr;
    QPixmap screen_;
    bool right_ = false;
    bool bottom_ = false;
};
