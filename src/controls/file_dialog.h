#pragma once
// The open-file dialog behind one function, so tests can answer it in advance.

#include <QString>
#include <functional>

class QWidget;

namespace FileDialogs {

struct OpenRequest {
    QString title;
    QString directory;
    QString filter;
};

// Returns the chosen file, or an empty string when the user cancels.
QString getOpenFileName(QWidget* parent, const OpenRequest& request);

using Hook = std::function<QString(const OpenRequest&)>;
void setHook(Hook hook);

}  // namespace FileDialogs
