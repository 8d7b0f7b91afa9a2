#pragma once
// Builders only the information windows need: captions sized to their text and read-only text boxes placed in
// twips, and a font that shrinks to fit.

#include "controls/twips.h"

#include <QColor>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace infowidgets {

// A caption placed by its top-left corner and sized to its text. `direction` is the reading order the caption is
// stored for: the captions written " :الاسم" read right only when laid out left to right.
QLabel* addCaption(QWidget* parent, const char* name, const QString& text, int leftTwips, int topTwips,
                   Qt::LayoutDirection direction = Qt::RightToLeft);

// A read-only multi-line text box in its text's direction (right to left for Arabic), aligned as asked; a
// right alignment becomes a left one for a text that reads left to right.
QPlainTextEdit* addReadOnlyText(QWidget* parent, const char* name, const QString& text, const twips::Rect& place,
                                Qt::Alignment alignment, bool verticalScrollBar, const QColor& textColour = QColor());

// A read-only one-line text box, centred.
QLineEdit* addReadOnlyLine(QWidget* parent, const char* name, const QString& text, const twips::Rect& place);

// Lowers the widget's font size, a quarter point at a time down to `minimumPoints`, until every line fits `room`
// side by side (widest line) and one under another. The author's details are a distributor's and may be long.
void shrinkFontToFit(QWidget* widget, const QStringList& lines, const QSize& room, double minimumPoints = 6.0);

}  // namespace infowidgets
