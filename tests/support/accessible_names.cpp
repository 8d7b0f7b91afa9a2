#include "support/accessible_names.h"

#include "controls/command_button.h"
#include "controls/shape.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>

namespace testsupport {

namespace {

bool interactive(const QWidget* w)
{
    return w->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const Command*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w);
}

// Parts Qt builds inside a control (a spin box's editor, a scroll area's bars and viewport): the control's
// own name covers them.
bool partOfAnother(const QWidget* w)
{
    for (const QObject* p = w->parent(); p; p = p->parent()) {
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QTextEdit*>(p) ||
            qobject_cast<const QPlainTextEdit*>(p))
            return true;
    }
    return w->objectName().startsWith(QLatin1String("qt_"));
}

QString describe(const QWidget* w)
{
    return QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
}

}  // namespace

QStringList namelessControls(QWidget* window)
{
    QStringList nameless;
    QList<QWidget*> all = window->findChildren<QWidget*>();
    all.prepend(window);
    for (QWidget* w : all) {
        if (w->isWindow() && w != window)
            continue;  // a window of its own is walked on its own
        const bool picture = qobject_cast<Shape*>(w) != nullptr;
        if ((!interactive(w) && !picture) || partOfAnother(w))
            continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
            nameless << describe(w);
        else if (picture && face->text(QAccessible::Description).trimmed().isEmpty())
            nameless << describe(w) + QStringLiteral(" (no description)");
    }
    return nameless;
}

}  // namespace testsupport
