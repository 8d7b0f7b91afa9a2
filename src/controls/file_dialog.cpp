/*
 * Routes each open-file request to the installed hook when there is one, otherwise to Qt's static
 * open-file dialog.
 */
#include "controls/file_dialog.h"

#include <QFileDialog>

namespace {
FileDialogs::Hook& hook()
{
    static FileDialogs::Hook h;
    return h;
}
}  // namespace

namespace FileDialogs {

void setHook(Hook h)
{
    hook() = std::move(h);
}

QString getOpenFileName(QWidget* parent, const OpenRequest& request)
{
    // A default-constructed or empty hook tests false, so setting an empty one brings back the
    // real dialog.
    if (hook())
        return hook()(request);
    return QFileDialog::getOpenFileName(parent, request.title, request.directory, request.filter);
}

}  // namespace FileDialogs
