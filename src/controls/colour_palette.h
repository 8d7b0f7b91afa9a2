#pragma once
// A palette of colour cells (the 48 basic colours of a colour dialog) that reports one 0x00BBGGRR value
// for each pick, by mouse or by keyboard (arrows move, Space or Enter picks).

#include <QList>
#include <QWidget>
#include <cstdint>

class ColourPalette : public QWidget {
    Q_OBJECT
public:
    explicit ColourPalette(QWidget* parent = nullptr);

    static constexpr int kColumns = 8;
    static constexpr int kRows = 6;
    // The cells' colours, row by row from the top, each row from the left.
    static const QList<std::uint32_t>& basicColours();

    // The colour of the last pick (black before any).
    std::uint32_t Color() const { return colour_; }
    // The cell with the keyboard focus.
    int currentCell() const { return current_; }
    void setCurrentCell(int index);
    // The cell under a point of the widget, or -1.
    int cellAt(const QPoint& pos) const;
    QRect cellRect(int index) const;

signals:
    // Raised once per pick with the picked cell's colour.
    void colourPicked(std::uint32_t bgr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void pick(int index);
    QString accessibleCellName(int index) const;

    std::uint32_t colour_ = 0;
    int current_ = 0;
};
