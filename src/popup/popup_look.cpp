#include "popup/popup_look.h"

#include "controls/colour.h"
#include "core/data_folder.h"
#include "core/settings_record.h"
#include "core/value_of.h"

#include <QImageReader>
#include <array>
#include <functional>

namespace {

constexpr int kStepCount = 10;
constexpr qreal kLargestPointSize = 2160;

// A colour stored as 0x00BBGGRR; nothing when the field holds no such value.
std::optional<QColor> colourOf(const SettingsField& field)
{
    const auto n = field.toNumber();
    if (!n)
        return std::nullopt;
    const long long whole = roundHalfEven(*n);
    if (whole < 0 || whole > 0xFFFFFF)
        return std::nullopt;
    return colour::fromBgr(std::uint32_t(whole));
}

QString decimalValueOf(const SettingsField& field)
{
    return formatSettingsNumber(valueOf(field.toText()));
}

// The fourteen fields as the popup reads them: 5 as text, 11 as a Boolean, 12 as a 16-bit whole number,
// the others as they come.
struct StoredFields {
    std::array<SettingsField, 15> asTheyCome;  // indexed 1 to 14
    QString bold;                              // field 5
    bool bottom = false;                       // field 11
    int sound = 0;                             // field 12

    bool read(const QString& path)
    {
        SettingsRecordReader reader(path);
        for (int i = 1; i <= 14; ++i) {
            bool ok = false;
            if (i == 5)
                ok = reader.readText(bold);
            else if (i == 11)
                ok = reader.readBoolean(bottom);
            else if (i == 12)
                ok = reader.readWhole16(sound);
            else
                ok = reader.readField(asTheyCome[i]);
            if (!ok)
                return false;
        }
        return true;
    }
    const SettingsField& at(int i) const { return asTheyCome[i]; }
};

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
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

PopupLook readPopupLook(const DataFolder& folder, const QString& fontName)
{
    PopupLook look;
    StoredFields f;
    const QString pictureFolder = folder.file(QLatin1String(datafiles::kBackgroundFolder)) + QLatin1Char('/');

    // Each step returns false when it fails; the sequence stops there.
    const std::array<std::function<bool()>, kStepCount> steps = {
        [&] { return f.read(folder.file(QLatin1String(datafiles::kPopup))); },
        [&] {
            look.growStep = decimalValueOf(f.at(2));
            look.shrinkStep = decimalValueOf(f.at(3));
            return true;
        },
        [&] {
            look.soundFlag = QString::number(f.sound);
            return true;
        },
        [&] {
            const auto size = f.at(4).toNumber();
            if (!size || !(*size > 0) || *size > kLargestPointSize)
                return false;
            look.pointSize = *size;
            const auto italic = f.at(6).toBoolean();
            if (!italic)
                return false;
            look.italic = *italic;
            look.bold = f.bold != QLatin1String("0");
            return true;
        },
        [&] {
            const QString name = f.at(7).toText();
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
            const auto c = colourOf(f.at(9));
            if (c)
                look.textColour = *c;
            return bool(c);
        },
        [&] {
            const auto right = f.at(10).toBoolean();
            if (!right)
                return false;
            look.verticalSide = f.bottom ? QStringLiteral("True") : QStringLiteral("False");
            look.horizontalSide = *right ? QStringLiteral("True") : QStringLiteral("False");
            return true;
        },
        [&] {
            const auto c = colourOf(f.at(14));
            if (c)
                look.frameColour = *c;
            return bool(c);
        },
        [&] {
            const auto shown = f.at(13).toNumber();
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
