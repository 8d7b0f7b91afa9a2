#pragma once
// A copied remembrance is usually pasted into something the user goes on typing in Arabic, so the copy
// buttons first make the Arabic keyboard layout the active input language. Only Windows lets a program do
// that; elsewhere the desktop keeps the layout and nothing happens.

namespace platform {

void activateArabicKeyboardLayout();

}  // namespace platform
