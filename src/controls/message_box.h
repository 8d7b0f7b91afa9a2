#pragma once
// The one place every message box goes through: right-aligned, right-to-left, answerable in advance by tests.

#include <QMessageBox>
#include <QString>
#include <functional>

struct ShownMessage {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
};

namespace MessageBoxes {

// Shows a modal message box and returns the button pressed.
QMessageBox::StandardButton show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                 QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// The same, placed so that it leaves `keepInView` (a control whose text the question refers to) readable.
QMessageBox::StandardButton showClearOf(QWidget* keepInView, QMessageBox::Icon icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// Tests install a hook that answers instead of a person; it receives every message that would have been shown.
using Hook = std::function<QMessageBox::StandardButton(const ShownMessage&)>;
void setHook(Hook hook);

}  // namespace MessageBoxes
