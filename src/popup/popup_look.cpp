/*
 * Builds the popup's look from a stored settings record. popupLookFrom runs ten independent steps.
 * Each step reads its own fields, writes one part of a PopupLook and reports whether it took
 * effect, and stepsDone counts those reports for complete(). A field beyond what the record read
 * counts as absent, so that part keeps its design value. After the steps, a missing picture is
 * replaced by the folder's first picture.
 */
#include "popup/popup_look.h"

#include "controls/colour.h"
#include "core/data_folder.h"
#include "core/picture_file.h"
#include "core/popup_settings_file.h"
#include "core/value_of.h"

#include <array>
#include <functional>

namespace {

// Must equal the number of lambdas in steps; complete() compares stepsDone against it.
constexpr int kStepCount = 10;
constexpr qreal kLargestPointSize = 2160;

// A stored colour number; nothing when the field holds no plain colour.
std::optional<QColor> colourOf(const SettingsField& field)
{
    const auto n = field.toNumber();
    if (!n)
        return std::nullopt;
    // Rounded before the range check, so only values that round into 0..0xFFFFFF give a colour;
    // negatives and larger numbers give nothing.
    const long long whole = roundHalfEven(*n);
    if (whole < 0 || whole > 0xFFFFFF)
        return std::nullopt;
    return colour::Bgr(std::uint32_t(whole)).toQColor();
}

QString decimalValueOf(const SettingsField& field)
{
    // The field is read as text and parsed, then formatted back to text, because the popup keeps
    // its steps as texts.
    return formatSettingsNumber(valueOf(field.toText()));
}

}  // namespace

bool PopupLook::complete() const
{
    // True only when every step returned true.
    return stepsDone == kStepCount;
}

bool isPlainFileName(const QString& name)
{
    // Rejects empty names, "." and "..", either slash and NUL, so pictureFolder + name cannot
    // leave the background folder.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

QImage readPicture(const QString& path)
{
    return picturefile::read(path).image;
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
    // A field the file holds, or nothing past its end.
    const auto field = [&stored](F f) -> const SettingsField* {
        // fieldsRead() bounds the record: a short record yields nullptr for every later field.
        return int(f) < stored.fieldsRead() ? &stored[f] : nullptr;
    };

    // Each part stands alone: one that can't be taken keeps its design value and the others are still read.
    const std::array<std::function<bool()>, kStepCount> steps = {
        [&] {
            const auto* grow = field(F::AppearStep);
            if (grow)
                look.growStep = decimalValueOf(*grow);
            // Counts as done whenever the field exists, even if its text does not parse as a
            // number.
            return grow != nullptr;
        },
        [&] {
            const auto* shrink = field(F::DisappearStep);
            if (shrink)
                look.shrinkStep = decimalValueOf(*shrink);
            return shrink != nullptr;
        },
        [&] {
            const auto* flag = field(F::Sound);
            const auto sound = flag ? flag->toWhole16() : std::nullopt;
            if (sound)
                look.soundFlag = QString::number(*sound);
            return bool(sound);
        },
        [&] {
            const auto* stored = field(F::FontSize);
            const auto size = stored ? stored->toNumber() : std::nullopt;
            // The negated comparison also rejects NaN. Zero, negatives and sizes above 2160 leave
            // pointSize at 12; exactly 2160 is accepted.
            if (!size || !(*size > 0) || *size > kLargestPointSize)
                return false;
            look.pointSize = *size;
            return true;
        },
        [&] {
            const auto* bold = field(F::Bold);
            const auto* stored = field(F::Italic);
            const auto italic = stored ? stored->toBoolean() : std::nullopt;
            if (bold)
                look.bold = bold->toText() != QLatin1String("0");
            if (italic)
                look.italic = *italic;
            // Each value is applied on its own, but the step counts only when both fields were
            // usable.
            return bold && italic;
        },
        [&] {
            const auto* stored = field(F::PictureFile);
            const QString name = stored ? stored->toText() : QString();
            if (!isPlainFileName(name))
                return false;
            // A name that passes the check but does not read as a picture leaves picture null for
            // the fallback below.
            QImage picture = readPicture(pictureFolder + name);
            if (picture.isNull())
                return false;
            look.picture = std::move(picture);
            look.pictureFile = pictureFolder + name;
            return true;
        },
        [&] {
            const auto* stored = field(F::TextColour);
            const auto c = stored ? colourOf(*stored) : std::nullopt;
            if (c)
                look.textColour = *c;
            return bool(c);
        },
        [&] {
            const auto* storedRight = field(F::Right);
            const auto* storedBottom = field(F::Bottom);
            const auto right = storedRight ? storedRight->toBoolean() : std::nullopt;
            const auto bottom = storedBottom ? storedBottom->toBoolean() : std::nullopt;
            if (!right || !bottom)
                return false;  // half a corner is none: the popup keeps its own
            // Stored as the texts "True"/"False", since the popup compares these values as texts.
            look.verticalSide = *bottom ? QStringLiteral("True") : QStringLiteral("False");
            look.horizontalSide = *right ? QStringLiteral("True") : QStringLiteral("False");
            return true;
        },
        [&] {
            const auto* stored = field(F::FrameColour);
            const auto c = stored ? colourOf(*stored) : std::nullopt;
            if (c)
                look.frameColour = *c;
            const auto* shown = field(F::Frame);
            const auto on = shown ? shown->toNumber() : std::nullopt;
            // A present but non-numeric Frame field hides the frame; only exactly 1 shows it.
            if (shown)
                look.frameShown = on && *on == 1;
            return c && shown;
        },
        [&] {
            // An empty name keeps the design font.
            if (fontName.isEmpty())
                return false;
            look.fontName = fontName;
            return true;
        },
    };

    // Every step runs even after a failure, so one bad field never blocks the rest.
    for (const auto& step : steps) {
        if (step())
            ++look.stepsDone;
    }
    if (look.picture.isNull()) {
        // The chosen background can't be shown: the first one stands in for it.
        const QString fallback = pictureFolder + QLatin1String(datafiles::kFirstPicture);
        look.picture = readPicture(fallback);
        // When the fallback also fails, pictureFile is empty to match the null picture.
        look.pictureFile = look.picture.isNull() ? QString() : fallback;
    }
    return look;
}
