/*
 * Sends each URL to the installed hook if one is set, else to the desktop's handler; setting an
 * empty hook restores the default.
 */
#include "core/web_browser.h"

#include <QDesktopServices>

namespace {
webbrowser::Hook& hook()
{
    static webbrowser::Hook h;
    return h;
}
}  // namespace

namespace webbrowser {

void setHook(Hook h)
{
    hook() = std::move(h);
}

void open(const QUrl& url)
{
    if (hook()) {
        hook()(url);
        return;
    }
    QDesktopServices::openUrl(url);
}

}  // namespace webbrowser
