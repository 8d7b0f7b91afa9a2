/*
 * Puts a text on the clipboard after switching the keyboard layout, and reports whether the text
 * stuck.
 */
#include "info/clipboard_copy.h"

#include "platform/arabic_keyboard.h"

#include <QClipboard>
#include <QGuiApplication>

bool copyTextForArabicPaste(const QString& text)
{
    platform::activateArabicKeyboardLayout();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
    return clipboard->text() == text;
}
