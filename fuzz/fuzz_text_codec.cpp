// The Windows-1256 codec: every byte sequence decodes and encodes back to itself, and text the code page
// can't hold becomes "?", never the control byte 0x1A.
#include "core/text_codec.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzzsupport::bytesOf(data, size);
    const QString decoded = textcodec::decode(bytes);
    FUZZ_CHECK(decoded.size() == bytes.size());
    FUZZ_CHECK(textcodec::canEncode(decoded));
    FUZZ_CHECK(textcodec::encode(decoded) == bytes);

    // The same bytes read as UTF-16: any text at all.
    const QString text(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
    const QByteArray encoded = textcodec::encode(text);
    FUZZ_CHECK(encoded.size() <= text.size());
    if (!text.contains(QChar(0x1A)))
        FUZZ_CHECK(!encoded.contains('\x1A'));
    if (textcodec::canEncode(text))
        FUZZ_CHECK(textcodec::decode(encoded) == text);
    return 0;
}
