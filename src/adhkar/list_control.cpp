/*
 * Fills, reads and saves QListWidget lists from list files, and sets each list's horizontal scroll
 * range. Loading installs a delegate whose rows all report one width; FitListWidth sets that width
 * from the shown text of the longest item, so the scroll range follows the longest row.
 */
#include "adhkar/list_control.h"

#include "controls/bounded_item_delegate.h"
#include "core/list_file.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QStyledItemDelegate>

namespace {

// Item delegate that gives every row one fixed width, so the list's horizontal scroll range is exactly that
// width whatever the items' own widths are; each row shows a bounded part of its item.
class HorizontalExtentDelegate : public BoundedItemDelegate {
public:
    using BoundedItemDelegate::BoundedItemDelegate;

    void setExtent(int px) { extent_ = px; }
    int extent() const { return extent_; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Height still comes from the bounded delegate; only the width is replaced.
        return QSize(extent_, BoundedItemDelegate::sizeHint(option, index).height());
    }

private:
    int extent_ = 0;
};

// The list's delegate, put in place the first time.
HorizontalExtentDelegate* extentDelegateOf(QListWidget* list)
{
    // The list's own delegate is replaced the first time; later calls find this one by its type
    // and reuse it.
    auto* delegate = dynamic_cast<HorizontalExtentDelegate*>(list->itemDelegate());
    if (!delegate) {
        delegate = new HorizontalExtentDelegate(list);
        list->setItemDelegate(delegate);
    }
    return delegate;
}

}  // namespace

namespace ListControl {

QStringList Items(const QListWidget* list)
{
    QStringList items;
    if (!list)
        return items;
    items.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i)->text());
    return items;
}

void LoadList(QListWidget* list, const QString& path)
{
    if (!list)
        return;
    QStringList entries;
    listfile::appendEntries(path, entries);
    // The list is capped at listfile::kMaxItems in all: with 10 items shown and a cap of 12, only
    // the file's first 2 entries are added, and a full or overfull list adds none.
    const int room = listfile::kMaxItems - list->count();
    if (entries.size() > room)
        entries.resize(std::max(0, room));
    AddItems(list, entries);
}

void AddItems(QListWidget* list, const QStringList& texts)
{
    if (!list)
        return;
    extentDelegateOf(list);
    list->addItems(texts);
}

void LoadListPairs(QListWidget* first, QListWidget* second, const QString& path)
{
    if (!first || !second)
        return;
    QStringList a;
    QStringList b;
    listfile::appendPairs(path, a, b);
    const int room = listfile::kMaxItems - first->count();
    // Both lists are cut together, with the cap measured on the first list only.
    if (a.size() > room) {
        a.resize(std::max(0, room));
        b.resize(a.size());
    }
    extentDelegateOf(first);
    extentDelegateOf(second);
    first->addItems(a);
    second->addItems(b);
}

bool SaveList(const QListWidget* list, const QString& path, QString* error)
{
    return listfile::writeEntries(path, Items(list), error);
}

bool SaveListPairs(const QListWidget* first, const QListWidget* second, const QString& path, QString* error)
{
    QStringList a = Items(first);
    QStringList b = Items(second);
    // The second list is padded with empty strings or cut to the first's length, so every pair has
    // both halves.
    b.resize(a.size());
    return listfile::writePairs(path, a, b, error);
}

namespace {

int longestRowOf(const QListWidget* list)
{
    if (list->count() == 0)
        return -1;
    int longest = 0;
    // Length is in characters, not pixels; strictly longer wins, so the earliest of equal rows is
    // kept.
    for (int i = 1; i < list->count(); ++i) {
        if (list->item(i)->text().size() > list->item(longest)->text().size())
            longest = i;
    }
    return longest;
}

int extentOfRow(const QListWidget* list, int row)
{
    const QListWidgetItem* item = row >= 0 ? list->item(row) : nullptr;
    // The delegate's shown text plus one space is measured, in the window's font; row -1 measures
    // the shown text of an empty item.
    const QString text = BoundedItemDelegate::shownText(item ? item->text() : QString()) + u' ';
    return QFontMetrics(list->window()->font()).horizontalAdvance(text);
}

}  // namespace

int measuredExtent(const QListWidget* list)
{
    return list ? extentOfRow(list, longestRowOf(list)) : 0;
}

void FitListWidth(QListWidget* list)
{
    if (list)
        FitListWidth(list, longestRowOf(list));
}

void FitListWidth(QListWidget* list, int longestRow)
{
    if (!list)
        return;
    extentDelegateOf(list)->setExtent(extentOfRow(list, longestRow));
    // doItemsLayout makes the view ask the delegate for sizes again, so the new extent takes
    // effect.
    list->doItemsLayout();
}

}  // namespace ListControl
