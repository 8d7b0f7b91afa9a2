#pragma once
// A list box's item delegate that lays out at most the first few hundred characters of an item, cut with an
// ellipsis: a line of the list shows no more, and a megabyte-long item would freeze every repaint.

#include <QStyledItemDelegate>

class BoundedItemDelegate : public QStyledItemDelegate {
public:
    // Far wider than any list box of ours.
    static constexpr qsizetype kMaxShownCharacters = 300;

    using QStyledItemDelegate::QStyledItemDelegate;

    // The text a list line shows for `text`.
    static QString shownText(const QString& text);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
