/*
 * Every browser request goes through one stored hook; when no hook is set, the desktop service
 * opens the address.
 */
#include "info/open_in_browser.h"

#include <QDesktopServices>

namespace {
OpenUrlHook& hook()
{
    static OpenUrlHook h;
    return h;
}
}  // namespace

void openInBrowser(const QUrl& url)
{
    if (hook()) {
        hook()(url);
        return;
    }
    QDesktopServices::openUrl(url);
}

void setOpenUrlHook(OpenUrlHook h)
{
    hook() = std::move(h);
}
