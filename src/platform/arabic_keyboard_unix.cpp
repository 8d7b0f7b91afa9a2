// The layout belongs to the desktop session here (XKB, the input method); a program doesn't switch it.

#include "platform/arabic_keyboard.h"

namespace platform {

void activateArabicKeyboardLayout() {}

}  // namespace platform
