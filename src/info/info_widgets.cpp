/*
 * Creates the small widgets the information windows share and places them in twips through the
 * build helpers. Callers then apply shrinkFontToFit to the returned widgets; it starts from
 * whatever font the widget already carries.
 */
#include "info/info_widgets.h"

#include "controls/caption_direction.h"
#include "controls/window_builder.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextOption>

namespace infowidgets {

QLabel* addCaption(QWidget* parent, const char* name, const QString& text, int leftTwips, int topTwips,
                   Qt::LayoutDirection direction)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // A left-to-right caption goes through setLeftToRightCaption; any other direction sets the
    // text as given.
    if (direction == Qt::LeftToRight)
        setLeftToRightCaption(label, text);
    else
        label->setText(text);
    // Sizing to the text before placing means only the top-left corner comes from the design.
    label->adjustSize();
    build::placePixels(label, QRect(twips::point(leftTwips, topTwips), label->size()));
    return label;
}

QPlainTextEdit* addReadOnlyText(QWidget* parent, const char* name, const QString& text, const twips::Rect& place,
                                Qt::Alignment alignment, bool verticalScrollBar, const QColor& textColour)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    // A screen reader names the box by its first line, which tells one text from another.
    box->setAccessibleName(text.section(u'\n', 0, 0).trimmed());
    // The box reads in its text's direction: an English text stands at the left, as an Arabic one at the right.
    const bool rightToLeft = text.isRightToLeft();
    // Example: an English text asked for AlignRight becomes AlignLeft, while an Arabic text keeps
    // AlignRight.
    if (!rightToLeft && alignment & Qt::AlignRight)
        alignment = (alignment & ~Qt::AlignRight) | Qt::AlignLeft;
    box->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    box->setVerticalScrollBarPolicy(verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QTextOption option = box->document()->defaultTextOption();
    // AlignAbsolute makes left and right mean the screen's sides, so they do not flip with the
    // layout direction chosen from the text.
    option.setAlignment(alignment | Qt::AlignAbsolute);
    option.setTextDirection(box->layoutDirection());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->document()->setDefaultTextOption(option);
    if (textColour.isValid()) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Text, textColour);
        box->setPalette(palette);
    }
    box->setPlainText(text);
    build::place(box, place);
    return box;
}

QLineEdit* addReadOnlyLine(QWidget* parent, const char* name, const QString& text, const twips::Rect& place)
{
    auto* line = new QLineEdit(text, parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setReadOnly(true);
    line->setAlignment(Qt::AlignCenter);
    build::place(line, place);
    // Constructing with text leaves the cursor at the end; moving it back shows the start of a
    // text longer than the box.
    line->setCursorPosition(0);
    return line;
}

void shrinkFontToFit(QWidget* widget, const QStringList& lines, const QSize& room, double minimumPoints)
{
    QFont font = widget->font();
    auto fits = [&](const QFont& f) {
        const QFontMetrics metrics(f);
        int widest = 0;
        for (const QString& line : lines)
            widest = qMax(widest, metrics.horizontalAdvance(line));
        // The height test counts only line height times the number of lines, with no margins.
        return widest <= room.width() && metrics.height() * int(lines.size()) <= room.height();
    };
    // The size drops only while another quarter point stays at or above minimumPoints. From 8.25
    // with a minimum of 6, the smallest size reached is 6.0, and that font is set even if the
    // lines still do not fit.
    while (!fits(font) && font.pointSizeF() - 0.25 >= minimumPoints)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    widget->setFont(font);
}

}  // namespace infowidgets
