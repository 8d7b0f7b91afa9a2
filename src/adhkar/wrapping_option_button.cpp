/*
 * Draws a radio button itself: the style's round indicator at one side and the caption
 * word-wrapped over the rest of the widget. indicatorRect and captionRect are laid out left to
 * right and mirrored by QStyle::visualRect for right-to-left layouts, so painting and sizing share
 * one split. sizeHint keeps the current size only while the wrapped caption fits in it.
 */
#include "adhkar/wrapping_option_button.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

WrappingOptionButton::WrappingOptionButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

QRect WrappingOptionButton::indicatorRect() const
{
    const int w = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this);
    const int h = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, this);
    // Centred vertically: for a 40-pixel-high button and a 16-pixel indicator the top is (40 - 16)
    // / 2 = 12.
    const QRect logical(0, (height() - h) / 2, w, h);
    return QStyle::visualRect(layoutDirection(), rect(), logical);
}

QRect WrappingOptionButton::captionRect() const
{
    const int gap = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, this);
    const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this);
    const QRect logical(indicator + gap, 0, width() - indicator - gap, height());
    return QStyle::visualRect(layoutDirection(), rect(), logical);
}

QSize WrappingOptionButton::sizeHint() const
{
    const QSize oneLine = QRadioButton::sizeHint();
    const QRect caption = captionRect();
    if (caption.width() <= 0)
        return oneLine;
    const QRect wrapped = fontMetrics().boundingRect(caption, int(Qt::AlignLeft | Qt::TextWordWrap), text());
    // The current size is kept only when the wrapped text fits in both directions; a caption too
    // tall for the present height falls back to the one-line hint.
    if (wrapped.width() <= caption.width() && wrapped.height() <= height())
        return size();
    return oneLine;
}

void WrappingOptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    QStyleOptionButton indicator = option;
    indicator.rect = indicatorRect();
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);

    const QRect caption = captionRect();
    const int flags =
        int(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter)) | Qt::TextWordWrap;
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, flags, text());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = painter.boundingRect(caption, flags, text()).adjusted(-1, 0, 1, 0) & rect();
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrappingOptionButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}
