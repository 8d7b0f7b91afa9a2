#pragma once
// Small builders shared by the information windows: the fixed tool-window frame, labels and read-only text boxes
// placed in twips.

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>

class QDialog;
class QFont;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace infowidgets {

// A Windows font name at a point size (the application maps the name to an installed Arabic font).
QFont windowsFont(const QString& family, double points, bool bold = false);

// A fixed tool window (no resizing, no minimise or maximise box, not in the taskbar), right-to-left, with the
// client size given in twips and the default font of the designs, "MS Sans Serif" 8.25 pt.
void makeFixedToolWindow(QDialog* window, const QString& caption, int widthTwips, int heightTwips);

// A transparent label in a rectangle given in pixels (use twips::rect).
QLabel* addLabel(QWidget* parent, const char* name, const QString& text, const QRect& place,
                 Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter);

// A caption placed by its top-left corner and sized to its text. `direction` is the reading order the caption is
// stored for: the captions written " :الاسم" read right only when laid out left to right.
QLabel* addCaption(QWidget* parent, const char* name, const QString& text, int leftTwips, int topTwips,
                   Qt::LayoutDirection direction = Qt::RightToLeft);

// A read-only multi-line text box, right-to-left, aligned as asked.
QPlainTextEdit* addReadOnlyText(QWidget* parent, const char* name, const QString& text, const QRect& place,
                                Qt::Alignment alignment, bool verticalScrollBar, const QColor& textColour = QColor());

// A read-only one-line text box, centred.
QLineEdit* addReadOnlyLine(QWidget* parent, const char* name, const QString& text, const QRect& place);

// Lowers the widget's font size, a quarter point at a time down to `minimumPoints`, until every line fits `room`
// side by side (widest line) and one under another. The author's details are a distributor's and may be long.
void shrinkFontToFit(QWidget* widget, const QStringList& lines, const QSize& room, double minimumPoints = 6.0);

}  // namespace infowidgets
