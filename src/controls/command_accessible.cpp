/*
 * Gives each Command an accessible button interface, registered once through a factory. It names
 * the button by its caption when no accessible name is set, reports its Pressed state, and offers
 * a press action that emits Click while the button is enabled.
 */
#include "controls/command_accessible.h"

#include "controls/command_button.h"

namespace {

QAccessibleInterface* commandAccessibleFactory(const QString& key, QObject* object)
{
    // Returning nullptr for any other key leaves the object to other factories or to Qt's
    // defaults.
    if (key == QLatin1String("Command") && object && object->isWidgetType()) {
        return new CommandAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

}  // namespace

CommandAccessible::CommandAccessible(QWidget* button) : QAccessibleWidget(button, QAccessible::Button) {}

const Command* CommandAccessible::button() const
{
    return static_cast<const Command*>(widget());
}

void CommandAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(commandAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QString CommandAccessible::text(QAccessible::Text t) const
{
    QString s = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && s.isEmpty()) {
        s = button()->Caption();
    }
    return s;
}

QAccessible::State CommandAccessible::state() const
{
    QAccessible::State st = QAccessibleWidget::state();
    st.pressed = button()->state() == Command::Pressed;
    return st;
}

QStringList CommandAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled()) {
        names.prepend(pressAction());
    }
    return names;
}

void CommandAccessible::doAction(const QString& name)
{
    if (name == pressAction() && widget()->isEnabled()) {
        // Click is a signal, so invoking it by name emits it as a real click would.
        QMetaObject::invokeMethod(widget(), "Click");
        return;
    }
    QAccessibleWidget::doAction(name);
}
