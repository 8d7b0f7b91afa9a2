#pragma once
// The built-in remembrances of group 1, delivered with the program as a resource text (one entry a line).

#include <QStringList>

const QStringList& builtinAdhkar();
