/*
 * Cuts long item text only when a line is drawn; the model keeps the full text.
 */
#include "controls/bounded_item_delegate.h"

QString BoundedItemDelegate::shownText(const QString& text)
{
    if (text.size() <= kMaxShownCharacters)
        return text;
    qsizetype cut = kMaxShownCharacters;
    // A high surrogate at the end would be split from its pair, so it is dropped as well.
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QChar(0x2026);
}

void BoundedItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = shownText(option->text);
}
