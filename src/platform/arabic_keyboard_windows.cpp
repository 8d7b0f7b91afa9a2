#include "platform/arabic_keyboard.h"

#include <windows.h>

namespace platform {

void activateArabicKeyboardLayout()
{
    LoadKeyboardLayoutW(L"00000401", KLF_ACTIVATE);  // Arabic (Saudi Arabia)
}

}  // namespace platform
