#include "popup/reminder_text.h"

#include "controls/twips.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace remindertext {

qsizetype pickIndex(double r, qsizetype n)
{
    if (n <= 0)
        return -1;
    const auto index = qsizetype(std::floor(r * double(n)));
    return std::clamp<qsizetype>(index, 0, n - 1);  // r × n may round up to n for r just below 1
}

ReminderEntry pickEntry(const ReminderList& entries, double r)
{
    const qsizetype index = pickIndex(r, entries.size());
    return index < 0 ? ReminderEntry() : entries.entry(index);
}

QSize textBoxSize()
{
    return twips::size(3015, 2445);
}

namespace {

// The first part of a text that is laid out; far more than the box holds at any size a reader can read.
constexpr qsizetype kFirstPart = 2048;
// Beyond this many characters nothing is laid out: only a text of marks that take no room could get there.
constexpr qsizetype kLongestPart = 65536;

// The longest part layOut lays out: its parts grow fourfold from kFirstPart until one reaches kLongestPart, and
// one more character completes a character cut in two.
constexpr qsizetype longestLaidOut()
{
    qsizetype part = kFirstPart;
    while (part < kLongestPart)
        part *= 4;
    return part + 1;
}

QTextOption optionFor(QTextOption::WrapMode wrap)
{
    QTextOption option(kAlignment);
    option.setWrapMode(wrap);
    option.setTextDirection(Qt::RightToLeft);
    return option;
}

QFont atSize(QFont font, qreal pointSize)
{
    font.setPointSizeF(pointSize);
    return font;
}

// The lines of a text that fit a box: as many whole lines as its height holds.
struct Lines {
    std::shared_ptr<QTextLayout> layout;
    int fitting = 0;       // the first lines of the layout that fit the box's height
    qreal height = 0;      // what they take
    bool whole = false;    // they hold every character of the text
    bool tooWide = false;  // the line after them is wider than the box (a word longer than a line)
};

// Lays out only the beginning of a text of `total` characters that can matter, a part at a time: a line of the
// part that does not fit the box shows that the rest cannot be seen either. `text` holds at least the
// beginning that is laid out.
Lines layOut(const QString& text, qsizetype total, const QFont& font, const QSize& box, QTextOption::WrapMode wrap)
{
    qsizetype length = std::min(total, kFirstPart);
    for (;;) {
        if (length < total && text.at(length - 1).isHighSurrogate())
            ++length;  // never split a character in two
        Lines lines;
        lines.layout = std::make_shared<QTextLayout>(text.left(length), font);
        lines.layout->setTextOption(optionFor(wrap));
        lines.layout->setCacheEnabled(true);
        bool overflows = false;
        lines.layout->beginLayout();
        for (QTextLine line = lines.layout->createLine(); line.isValid(); line = lines.layout->createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(box.width());
            line.setPosition(QPointF(0, lines.height));
            lines.tooWide = line.naturalTextWidth() > box.width();
            if (lines.tooWide || lines.height + line.height() > box.height()) {
                // A word wider than the box never fits at this size; a line below the box shows the text
                // goes on past what can be seen.
                overflows = true;
                break;
            }
            lines.height += line.height();
            ++lines.fitting;
        }
        lines.layout->endLayout();
        if (overflows || length == total || length >= kLongestPart) {
            lines.whole = !overflows && length == total;
            return lines;
        }
        length = std::min(total, length * 4);
    }
}

// One line that is not wrapped, right-aligned in the box's width.
std::shared_ptr<QTextLayout> singleLine(const QString& text, const QFont& font, const QSize& box, qreal top)
{
    auto layout = std::make_shared<QTextLayout>(text, font);
    layout->setTextOption(optionFor(QTextOption::NoWrap));
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, top));
    }
    layout->endLayout();
    return layout;
}

qreal widthOf(const QTextLayout& layout)
{
    return layout.lineCount() > 0 ? layout.lineAt(0).naturalTextWidth() : 0;
}

}  // namespace

const qsizetype kLongestRead = longestLaidOut();

FittedText::FittedText(const QString& beginning, qsizetype length, const QFont& font, const QSize& box) : box_(box)
{
    const QString& text = beginning;
    const qreal chosen = font.pointSizeF() > 0 ? font.pointSizeF() : kSmallestPointSize;
    const qreal smallest = std::min(chosen, kSmallestPointSize);

    // The largest whole size that holds the text wrapped at word boundaries.
    for (qreal size = chosen; size > smallest; size = std::ceil(size) - 1) {
        const QFont sized = atSize(font, size);
        Lines lines = layOut(text, length, sized, box, QTextOption::WordWrap);
        if (lines.whole && !lines.tooWide) {
            font_ = sized;
            shown_ = text;
            height_ = lines.height;
            bodyLines_ = lines.fitting;
            body_ = std::move(lines.layout);
            return;
        }
    }

    // The smallest size: a word longer than a line breaks where it meets the edge.
    font_ = atSize(font, smallest);
    breaksAnywhere_ = true;
    Lines lines = layOut(text, length, font_, box, QTextOption::WrapAtWordBoundaryOrAnywhere);
    body_ = lines.layout;
    if (lines.whole) {
        shown_ = text;
        height_ = lines.height;
        bodyLines_ = lines.fitting;
        return;
    }

    // Still too long: the lines that fit, the last of them cut to make room for the ellipsis.
    whole_ = false;
    if (lines.fitting == 0) {
        shown_ = QString(kEllipsis);
        lastLine_ = singleLine(shown_, font_, box, 0);
        return;
    }
    bodyLines_ = lines.fitting - 1;
    const QTextLine last = body_->lineAt(bodyLines_);
    QString lastText = text.mid(last.textStart(), last.textLength());
    for (;;) {
        while (!lastText.isEmpty() && lastText.back().isSpace())
            lastText.chop(1);
        lastLine_ = singleLine(lastText + kEllipsis, font_, box, last.y());
        if (lastText.isEmpty() || widthOf(*lastLine_) <= box.width())
            break;
        lastText.chop(lastText.size() >= 2 && lastText.back().isLowSurrogate() ? 2 : 1);
    }
    shown_ = text.left(last.textStart()) + lastText + kEllipsis;
    height_ = lines.height;
}

int FittedText::lineCount() const
{
    return bodyLines_ + (lastLine_ ? 1 : 0);
}

void FittedText::draw(QPainter& painter) const
{
    for (int i = 0; i < bodyLines_; ++i)
        body_->lineAt(i).draw(&painter, QPointF(0, 0));
    if (lastLine_ && lastLine_->lineCount() > 0)
        lastLine_->lineAt(0).draw(&painter, QPointF(0, 0));
}

qreal fittingPointSize(const QString& text, const QFont& font, const QSize& box)
{
    return FittedText(text, font, box).pointSize();
}

bool fitsWholeAtSmallestSize(const QString& text, const QFont& font, const QSize& box)
{
    const qreal chosen = font.pointSizeF() > 0 ? font.pointSizeF() : kSmallestPointSize;
    const QFont smallest = atSize(font, std::min(chosen, kSmallestPointSize));
    return layOut(text, text.size(), smallest, box, QTextOption::WrapAtWordBoundaryOrAnywhere).whole;
}

}  // namespace remindertext
