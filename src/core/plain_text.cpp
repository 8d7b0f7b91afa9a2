/*
 * Turns every line end into CR LF and trims spaces at both ends, for UTF-16 text and for one-byte
 * text. None of the functions keep state.
 */
#include "core/plain_text.h"

namespace plaintext {

QString withCrLf(QStringView text)
{
    QString out;
    out.reserve(text.size() + text.size() / 16);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            // CR LF counts as one line end, so the LF is skipped and "a\r\nb" gives one CR LF, not
            // two.
            if (i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            out += QStringLiteral("\r\n");
        } else if (c == u'\n') {
            out += QStringLiteral("\r\n");
        } else {
            out += c;
        }
    }
    return out;
}

QStringView trimSpaces(QStringView text)
{
    qsizetype a = 0;
    qsizetype b = text.size();
    while (a < b && text.at(a) == u' ')
        ++a;
    while (b > a && text.at(b - 1) == u' ')
        --b;
    return text.sliced(a, b - a);
}

std::string_view trimSpaces(std::string_view text)
{
    const size_t a = text.find_first_not_of(' ');
    if (a == std::string_view::npos)
        return {};
    // a already found a non-space, so find_last_not_of finds one too. For "  x " the offset is 2
    // and the length is 2 - 2 + 1 = 1.
    return text.substr(a, text.find_last_not_of(' ') - a + 1);
}

}  // namespace plaintext
