#include "controls/caption_direction.h"

#include <QLabel>

void setLeftToRightCaption(QLabel* label, const QString& caption)
{
    label->setTextFormat(Qt::RichText);
    label->setText(QStringLiteral("<div dir=\"ltr\" style=\"white-space:pre\">") + caption.toHtmlEscaped() +
                   QStringLiteral("</div>"));
    label->setAccessibleName(caption);
}
