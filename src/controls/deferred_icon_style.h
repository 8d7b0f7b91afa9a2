#pragma once
// The application's style, unchanged but for one thing: the menu bar's overflow icon is read from the style's
// pictures only if the menu ever overflows. Every menu bar asks for it when it is built, and reading it makes
// Qt load all of its image plugins to ask which can read the picture; the main window's menu never overflows.

#include <QProxyStyle>

class DeferredIconStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
