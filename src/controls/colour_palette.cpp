/*
 * Draws the 48 basic colours as an 8 by 6 grid sized to the widget, keeps one current cell for the
 * keyboard, and turns a click or Space/Enter into a pick that stores the cell's colour and emits
 * colourPicked. cellRect places cells for painting and cellAt finds them for clicks.
 * setCurrentCell is the one path that moves the current cell, keeping it in range and the
 * accessible description in step.
 */
#include "controls/colour_palette.h"

#include "controls/interface_texts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The basic colours as #RRGGBB, in the order colour dialogs have long shown them.
constexpr std::uint32_t kRgb[ColourPalette::kRows * ColourPalette::kColumns] = {
    0xFF8080, 0xFFFF80, 0x80FF80, 0x00FF80, 0x80FFFF, 0x0080FF, 0xFF80C0, 0xFF80FF,  //
    0xFF0000, 0xFFFF00, 0x80FF00, 0x00FF40, 0x00FFFF, 0x0080C0, 0x8080C0, 0xFF00FF,  //
    0x804040, 0xFF8040, 0x00FF00, 0x008080, 0x004080, 0x8080FF, 0x800040, 0xFF0080,  //
    0x800000, 0xFF8000, 0x008000, 0x008040, 0x0000FF, 0x0000A0, 0x800080, 0x8000FF,  //
    0x400000, 0x804000, 0x004000, 0x004040, 0x000080, 0x000040, 0x400040, 0x400080,  //
    0x000000, 0x808000, 0x808040, 0x808080, 0x408080, 0xC0C0C0, 0x400040, 0xFFFFFF,
};

// fromRgb masks each channel to its low byte, so 0x123456 gives red 0x12, green 0x34, blue 0x56
// and the stored value 0x563412.
colour::Bgr fromRgbValue(std::uint32_t rgb)
{
    return colour::Bgr::fromRgb(int(rgb >> 16), int(rgb >> 8), int(rgb));
}

}  // namespace

ColourPalette::ColourPalette(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(interfacetexts::colourPaletteName());
}

const QList<colour::Bgr>& ColourPalette::basicColours()
{
    // Built on the first call only; later calls return the same list.
    static const QList<colour::Bgr> colours = [] {
        QList<colour::Bgr> list;
        for (const std::uint32_t rgb : kRgb)
            list << fromRgbValue(rgb);
        return list;
    }();
    return colours;
}

void ColourPalette::setCurrentCell(int index)
{
    // An out-of-range index lands on the nearest end cell (-3 gives 0, 60 gives 47); an unchanged
    // cell skips the description update and the repaint.
    const int clamped = std::clamp(index, 0, kRows * kColumns - 1);
    if (clamped == current_)
        return;
    current_ = clamped;
    setAccessibleDescription(accessibleCellName(current_));
    update();
}

QRect ColourPalette::cellRect(int index) const
{
    const int row = index / kColumns;
    const int column = index % kColumns;
    // Multiplying before dividing spreads the remainder across the cells: at width 100, column 0
    // spans 0 to 12 and column 1 spans 12 to 25, so the cells tile the widget with no gap and the
    // last one ends at its width.
    const int x0 = column * width() / kColumns;
    const int x1 = (column + 1) * width() / kColumns;
    const int y0 = row * height() / kRows;
    const int y1 = (row + 1) * height() / kRows;
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

int ColourPalette::cellAt(const QPoint& pos) const
{
    // Guards the divisions below against an empty widget.
    if (!rect().contains(pos) || width() <= 0 || height() <= 0)
        return -1;
    const int column = std::min(kColumns - 1, pos.x() * kColumns / width());
    const int row = std::min(kRows - 1, pos.y() * kRows / height());
    return row * kColumns + column;
}

void ColourPalette::pick(int index)
{
    setCurrentCell(index);
    // Reads the clamped current cell, so the colour matches the highlighted cell; the signal fires
    // even when the same colour is picked again.
    colour_ = basicColours().at(current_);
    emit colourPicked(colour_);
}

QString ColourPalette::accessibleCellName(int index) const
{
    return basicColours().at(index).toQColor().name();
}

void ColourPalette::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (int i = 0; i < kRows * kColumns; ++i) {
        const QRect cell = cellRect(i).adjusted(1, 1, -1, -1);
        p.fillRect(cell, basicColours().at(i).toQColor());
        p.setPen(QColor(0x80, 0x80, 0x80));
        // A stroked QRect covers one pixel more than its size, so the border is drawn one pixel
        // smaller to stay inside the fill.
        p.drawRect(cell.adjusted(0, 0, -1, -1));
    }
    if (hasFocus()) {
        const QRect cell = cellRect(current_);
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawRect(QRectF(cell).adjusted(1, 1, -1, -1));
    }
}

void ColourPalette::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const int index = cellAt(event->position().toPoint());
    if (index >= 0)
        pick(index);
}

void ColourPalette::keyPressEvent(QKeyEvent* event)
{
    const int row = current_ / kColumns;
    const int column = current_ % kColumns;
    // Arrows stop at the grid's edges without wrapping; keys not handled here go to the base
    // class, which leaves them to the parent.
    switch (event->key()) {
        case Qt::Key_Left:
            setCurrentCell(row * kColumns + std::max(0, column - 1));
            break;
        case Qt::Key_Right:
            setCurrentCell(row * kColumns + std::min(kColumns - 1, column + 1));
            break;
        case Qt::Key_Up:
            setCurrentCell(std::max(0, row - 1) * kColumns + column);
            break;
        case Qt::Key_Down:
            setCurrentCell(std::min(kRows - 1, row + 1) * kColumns + column);
            break;
        case Qt::Key_Home:
            setCurrentCell(row * kColumns);
            break;
        case Qt::Key_End:
            setCurrentCell(row * kColumns + kColumns - 1);
            break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            pick(current_);
            break;
        default:
            QWidget::keyPressEvent(event);
    }
}

void ColourPalette::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void ColourPalette::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}
