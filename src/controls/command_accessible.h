#pragma once
// What assistive technology sees of a Command: a push button named by its caption that can be pressed.

#include <QAccessibleWidget>

class Command;

class CommandAccessible : public QAccessibleWidget {
public:
    explicit CommandAccessible(QWidget* button);

    // Makes Qt build this interface for every Command; once is enough, later calls do nothing.
    static void install();

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;

private:
    const Command* button() const;
};
