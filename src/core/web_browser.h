#pragma once
// Opens web pages in the user's default browser, behind one function that tests can answer in advance.

#include <QUrl>
#include <functional>

namespace webbrowser {

// Opens the address; a failure is not reported (there is nothing the user could do about it here).
void open(const QUrl& url);

using Hook = std::function<void(const QUrl&)>;
void setHook(Hook hook);

}  // namespace webbrowser
