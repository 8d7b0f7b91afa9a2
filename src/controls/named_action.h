#pragma once
// A menu item with an object name (tests and the windows find it by name) whose handler runs in the context of
// its owner, so that the connection ends with the owner.

#include <QAction>
#include <QMenu>

template <typename Handler>
QAction* addNamedAction(QMenu* menu, const char* name, const QString& caption, const QObject* context, Handler handler)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    QObject::connect(action, &QAction::triggered, context, handler);
    return action;
}
