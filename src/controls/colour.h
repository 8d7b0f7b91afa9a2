#pragma once
// Colours as the settings files keep them: 32-bit 0x00BBGGRR values, red in the lowest byte.

#include <QColor>
#include <cstdint>

namespace colour {

inline QColor fromBgr(std::uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

inline std::uint32_t toBgr(const QColor& c)
{
    return std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) | (std::uint32_t(c.blue()) << 16);
}

}  // namespace colour
