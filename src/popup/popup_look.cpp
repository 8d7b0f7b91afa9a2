#include "popup/popup_look.h"

#include "controls/colour.h"
#include "core/data_folder.h"
#include "core/file_io.h"
#include "core/popup_settings_file.h"
#include "core/value_of.h"

#include <QImageReader>
#include <array>
#include <functional>

namespace {

constexpr int kStepCount = 10;
constexpr qreal kLargestPointSize = 2160;

// A stored colour number; nothing when the field holds no plain colour.
std::optional<QColor> colourOf(const SettingsField& field)
{
    const auto n = field.toNumber();
    if (!n)
        return std::nullopt;
    const long long whole = roundHalfEven(*n);
    if (whole < 0 || whole > 0xFFFFFF)
        return std::nullopt;
    return colour::Bgr(std::uint32_t(whole)).toQColor();
}

QString decimalValueOf(const SettingsField& field)
{
    return formatSettingsNumber(valueOf(field.toText()));
}

}  // namespace

bool PopupLook::complete() const
{
    return stepsDone == kStepCount;
}

bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

QImage readPicture(const QString& path)
{
    if (!fileio::isRegularFile(path))  // a FIFO would hold the reader for ever
        return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

PopupLook readPopupLook(const DataFolder& folder, const QString& fontName)
{
    return popupLookFrom(StoredPopupSettings::read(folder.file(QLatin1String(datafiles::kPopup))),
                         folder.file(QLatin1String(datafiles::kBackgroundFolder)), fontName);
}

PopupLook popupLookFrom(const StoredPopupSettings& stored, const QString& backgroundFolder, const QString& fontName)
{
    using F = PopupField;
    PopupLook look;
    const QString pictureFolder = backgroundFolder + QLatin1Char('/');
    std::optional<bool> bottom;
    std::optional<int> sound;

    // Each step returns false when it fails; the sequence stops there.
    const std::array<std::function<bool()>, kStepCount> steps = {
        [&] {
            // All fourteen fields, the bottom side as a Boolean and the sound as a 16-bit whole number.
            if (!stored.complete())
                return false;
            bottom = stored[F::Bottom].toBoolean();
            sound = bottom ? stored[F::Sound].toWhole16() : std::nullopt;
            return bool(sound);
        },
        [&] {
            look.growStep = decimalValueOf(stored[F::AppearStep]);
            look.shrinkStep = decimalValueOf(stored[F::DisappearStep]);
            return true;
        },
        [&] {
            look.soundFlag = QString::number(*sound);
            return true;
        },
        [&] {
            const auto size = stored[F::FontSize].toNumber();
            if (!size || !(*size > 0) || *size > kLargestPointSize)
                return false;
            look.pointSize = *size;
            const auto italic = stored[F::Italic].toBoolean();
            if (!italic)
                return false;
            look.italic = *italic;
            look.bold = stored[F::Bold].toText() != QLatin1String("0");
            return true;
        },
        [&] {
            const QString name = stored[F::PictureFile].toText();
            if (!isPlainFileName(name))
                return false;
            QImage picture = readPicture(pictureFolder + name);
            if (picture.isNull())
                return false;
            look.picture = std::move(picture);
            look.pictureFile = pictureFolder + name;
            return true;
        },
        [&] {
            const auto c = colourOf(stored[F::TextColour]);
            if (c)
                look.textColour = *c;
            return bool(c);
        },
        [&] {
            const auto right = stored[F::Right].toBoolean();
            if (!right)
                return false;
            look.verticalSide = *bottom ? QStringLiteral("True") : QStringLiteral("False");
            look.horizontalSide = *right ? QStringLiteral("True") : QStringLiteral("False");
            return true;
        },
        [&] {
            const auto c = colourOf(stored[F::FrameColour]);
            if (c)
                look.frameColour = *c;
            return bool(c);
        },
        [&] {
            const auto shown = stored[F::Frame].toNumber();
            look.frameShown = shown && *shown == 1;
            return true;
        },
        [&] {
            if (fontName.isEmpty())
                return false;
            look.fontName = fontName;
            return true;
        },
    };

    for (const auto& step : steps) {
        if (!step())
            break;
        ++look.stepsDone;
    }
    if (!look.complete()) {
        // Whatever went wrong, the first background stands in for the chosen one.
        const QString fallback = pictureFolder + QLatin1String(datafiles::kFirstPicture);
        look.picture = readPicture(fallback);
        look.pictureFile = look.picture.isNull() ? QString() : fallback;
    }
    return look;
}
