#pragma once
// Turns SIGTERM and SIGINT into a normal exit on the event loop, so the program ends as its Exit does; the
// first signal runs onSignal, later ones find the exit under way. Windows has no such signals for a windowed
// program and the object does nothing there.

#include <QObject>
#include <functional>

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(std::function<void()> onSignal, QObject* parent = nullptr);
};
