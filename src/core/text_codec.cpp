/*
 * Converts between QString and the data folder's single-byte code page. Decoding goes through a
 * 256-entry table built once, encoding goes through Qt's encoder, and a round trip through both
 * tests whether text fits.
 */
#include "core/text_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace {
constexpr const char* kCodePage = "windows-1256";
}

namespace textcodec {

// A single-byte code page: one table lookup a byte, far faster than a general converter on large lists.
static const std::array<char16_t, 256>& decodeTable()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        QByteArray all(256, Qt::Uninitialized);
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        QStringDecoder decoder(kCodePage);
        // If this Qt build lacks the codec, or a decode doesn't give one character per byte, each
        // byte maps to the code point of the same number, as in Latin-1.
        const QString decoded = decoder.isValid() ? QString(decoder.decode(all)) : QString::fromLatin1(all);
        for (int i = 0; i < 256; ++i)
            t[std::size_t(i)] = decoded.size() == 256 ? decoded.at(i).unicode() : char16_t(i);
        return t;
    }();
    return table;
}

QString decode(const QByteArray& bytes)
{
    const auto& table = decodeTable();
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    for (const char c : bytes)
        *dst++ = table[static_cast<unsigned char>(c)];
    return out;
}

QByteArray encode(const QString& text)
{
    QStringEncoder encoder(kCodePage, QStringEncoder::Flag::Stateless);
    // Falls back to Latin-1 when the codec is missing, which matches the decode table's fallback.
    if (!encoder.isValid())
        return text.toLatin1();
    QByteArray out = encoder.encode(text);
    return out;
}

bool canEncode(const QString& text)
{
    return decode(encode(text)) == text;
}

}  // namespace textcodec
