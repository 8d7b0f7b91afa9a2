#pragma once
// Opens a web address in the user's browser; tests install a hook that records the address instead.

#include <QUrl>
#include <functional>

// A failure (no browser, no network) is ignored: the user sees nothing.
void openInBrowser(const QUrl& url);

using OpenUrlHook = std::function<void(const QUrl&)>;
// An empty hook restores the real browser.
void setOpenUrlHook(OpenUrlHook hook);
