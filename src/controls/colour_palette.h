#pragma once
// A palette of colour cells (the 48 basic colours of a colour dialog) that reports one stored colour value
// for each pick, by mouse or by keyboard (arrows move, Space or Enter picks).

#include "controls/colour.h"

#include <QList>
#include <QWidget>

class ColourPalette : public QWidget {
    Q_OBJECT
public:
    explicit ColourPalette(QWidget* parent = nullptr);

    static constexpr int kColumns = 8;
    static constexpr int kRows = 6;
    // The cells' colours, row by row from the top, each row from the left.
    static const QList<colour::Bgr>& basicColours();

    // The colour of the last pick (black before any).
    colour::Bgr Color() const { return colour_; }
    // The cell with the keyboard focus.
    int currentCell() const { return current_; }
    void setCurrentCell(int index);
    // The cell under a point of the widget, or -1.
    int cellAt(const QPoint& pos) const;
    QRect cellRect(int index) const;

signals:
    // Raised once per pick with the picked cell's colour.
    void colourPicked(colour::Bgr bgr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void pick(int index);
    QString accessibleCellName(int index) const;

    colour::Bgr colour_;
    int current_ = 0;
};
