/*
 * Shows a caption as a left-to-right plain-text paragraph opened by a mark.
 */
#include "controls/caption_direction.h"

#include <QLabel>

void setLeftToRightCaption(QLabel* label, const QString& caption)
{
    label->setTextFormat(Qt::PlainText);
    label->setText(QChar(0x200E) + caption);
    label->setAccessibleName(caption);
}
