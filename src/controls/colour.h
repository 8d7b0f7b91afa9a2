#pragma once
// Colours as the settings files and the buttons keep them: 32-bit 0x00BBGGRR values, red in the lowest byte.

#include <QColor>
#include <QMetaType>
#include <cstdint>

namespace colour {

// A stored colour number. A type of its own, so an 0xRRGGBB value (a QRgb) is never taken for one, nor the
// other way round; QColor is reached only through toQColor and fromQColor.
class Bgr {
public:
    constexpr Bgr() = default;
    constexpr explicit Bgr(std::uint32_t value) : value_(value) {}
    static constexpr Bgr fromRgb(int red, int green, int blue)
    {
        return Bgr(std::uint32_t(red & 0xFF) | (std::uint32_t(green & 0xFF) << 8) | (std::uint32_t(blue & 0xFF) << 16));
    }
    static Bgr fromQColor(const QColor& c) { return fromRgb(c.red(), c.green(), c.blue()); }

    // The number as stored; values above 0xFFFFFF name system colours (0x8000000F: button face).
    constexpr std::uint32_t value() const { return value_; }
    constexpr bool isSystemColour() const { return value_ > 0xFFFFFF; }

    // The colour of the three low bytes; a system colour's index bits are not a colour and are left out.
    QColor toQColor() const
    {
        return QColor(int(value_ & 0xFF), int((value_ >> 8) & 0xFF), int((value_ >> 16) & 0xFF));
    }

    friend constexpr bool operator==(Bgr, Bgr) = default;

private:
    std::uint32_t value_ = 0;
};

}  // namespace colour

// Carried by signals and by test tables.
Q_DECLARE_METATYPE(colour::Bgr)
