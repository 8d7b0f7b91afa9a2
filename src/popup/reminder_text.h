#pragma once
// Choosing the remembrance a reminder shows and how its text is fitted into the popup's text box; free of
// widgets.

#include "core/reminder_list.h"

#include <QFont>
#include <QSize>
#include <QString>
#include <memory>

class QPainter;
class QTextLayout;

namespace remindertext {

// How the reminder text is laid out in its box: right-aligned whatever the text's direction, from the top,
// wrapped at word boundaries.
inline constexpr Qt::Alignment kAlignment = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop;
inline constexpr int kLayoutFlags = int(kAlignment) | Qt::TextWordWrap;

// The most of a text the fitting reads, whatever its length.
extern const qsizetype kLongestRead;

// The smallest size a long text is brought down to.
inline constexpr qreal kSmallestPointSize = 8;

// The mark that ends a text cut short.
inline constexpr QChar kEllipsis = QChar(0x2026);

// The index drawn for r in [0, 1) among n entries: the whole part of r × n, so every index from 0 to n − 1
// is equally likely; -1 when there are no entries.
qsizetype pickIndex(double r, qsizetype n);

// The entry drawn for r, not decoded yet; an empty one when the list is empty.
ReminderEntry pickEntry(const ReminderList& entries, double r);

// The popup's text box (`Label1`), in pixels.
QSize textBoxSize();

// A text laid out in a box at the size it is shown at: the largest whole size, from the font's own size down
// to kSmallestPointSize, at which the text fits wrapped at word boundaries. When it fits at none, the
// smallest size breaks lines anywhere and, if the text still does not fit, shows as many whole lines as the
// box holds, the last ending with kEllipsis. Only the beginning of a long text that can be shown is ever laid
// out, so the work is bounded whatever the text's length.
class FittedText {
public:
    FittedText() = default;
    FittedText(const QString& text, const QFont& font, const QSize& box) : FittedText(text, text.size(), font, box) {}
    // The same for a text of `length` characters of which `beginning` holds the first kLongestRead or more (all
    // of them when it is shorter): the rest is never looked at.
    FittedText(const QString& beginning, qsizetype length, const QFont& font, const QSize& box);

    qreal pointSize() const { return font_.pointSizeF(); }
    const QFont& font() const { return font_; }
    // The whole text is shown (perhaps with words broken across lines).
    bool whole() const { return whole_; }
    // Long words are broken where they meet the box's edge.
    bool breaksAnywhere() const { return breaksAnywhere_; }
    // The text as drawn: the whole text, or the beginning that is shown followed by kEllipsis.
    const QString& shownText() const { return shown_; }
    // Lines drawn and the height they take, in pixels; never more than the box holds.
    int lineCount() const;
    qreal height() const { return height_; }

    // Draws the lines with their top-right corner at the box's top-right corner, in the painter's pen.
    void draw(QPainter& painter) const;

private:
    QFont font_;
    QSize box_;
    bool whole_ = true;
    bool breaksAnywhere_ = false;
    QString shown_;
    qreal height_ = 0;
    int bodyLines_ = 0;                      // lines of body_ that are drawn
    std::shared_ptr<QTextLayout> body_;      // the text's first lines, as wrapped
    std::shared_ptr<QTextLayout> lastLine_;  // the cut last line with its ellipsis, when the text is cut
};

// The point size to draw `text` at in a box of `box` pixels: the font's own size when the text fits, else
// the largest whole size below it that fits, but never below kSmallestPointSize.
qreal fittingPointSize(const QString& text, const QFont& font, const QSize& box);

// Whether `text` can be shown whole in the box at the smallest size the popup brings it down to (lines may
// break inside words there). The font is the popup's, at the size the user chose.
bool fitsWholeAtSmallestSize(const QString& text, const QFont& font, const QSize& box = textBoxSize());

}  // namespace remindertext
