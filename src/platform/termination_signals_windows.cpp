// A windowed program on Windows gets no SIGTERM: logoff and shutdown come as window messages, which Qt
// answers itself. There is nothing to listen to.

#include "platform/termination_signals.h"

TerminationSignals::TerminationSignals(std::function<void()>, QObject* parent) : QObject(parent) {}
