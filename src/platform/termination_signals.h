#pragma once
// Turns SIGTERM and SIGINT into a normal exit on the event loop, so the program ends as its Exit does.

#include <QObject>
#include <functional>

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(std::function<void()> onSignal, QObject* parent = nullptr);
};
