#include "info/clipboard_copy.h"

#include <QClipboard>
#include <QGuiApplication>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

void activateArabicKeyboardLayout()
{
#ifdef Q_OS_WIN
    LoadKeyboardLayoutW(L"00000401", KLF_ACTIVATE);  // Arabic (Saudi Arabia)
#endif
}

}  // namespace

bool copyTextForArabicPaste(const QString& text)
{
    activateArabicKeyboardLayout();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
    return clipboard->text() == text;
}
