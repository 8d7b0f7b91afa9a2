/*
 * Turns a fetched version file into an outcome: the bytes are decoded and their line ends
 * normalised, the leading number is read, and that number is compared with our edition as a
 * double.
 */
#include "online/version_check.h"

#include "core/plain_text.h"
#include "core/text_codec.h"

namespace versioncheck {

// Scans by hand: skips spaces and tabs, takes digits, an optional point and further digits, then
// converts only that span. For example, "  4.10 notes" gives the span "4.10", so 4.1; ".5" gives
// 0.5; "v4" and "" give nothing.
std::optional<double> leadingEdition(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text.at(i) == u' ' || text.at(i) == u'\t'))
        ++i;
    const qsizetype start = i;
    while (i < n && text.at(i) >= u'0' && text.at(i) <= u'9')
        ++i;
    const bool wholeDigits = i > start;
    bool fractionDigits = false;
    if (i < n && text.at(i) == u'.') {
        ++i;
        while (i < n && text.at(i) >= u'0' && text.at(i) <= u'9') {
            ++i;
            fractionDigits = true;
        }
    }
    if (!wholeDigits && !fractionDigits)
        return std::nullopt;
    bool ok = false;
    const double value = text.mid(start, i - start).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QString shownText(const QByteArray& body)
{
    return plaintext::withCrLf(textcodec::decode(body));
}

Outcome classify(bool replied, int httpStatus, const QByteArray& body, double ourEdition)
{
    if (!replied || httpStatus < 200 || httpStatus > 299)
        return Outcome::ConnectionError;
    const QString text = shownText(body);
    const std::optional<double> edition = leadingEdition(text);
    if (!edition)
        return Outcome::ConnectionError;
    // Plain numeric comparison: with ourEdition 4.08, a file starting "4.1" gives 4.1 > 4.08, so
    // NewerEdition, while "4.08" gives UpToDate.
    return *edition > ourEdition ? Outcome::NewerEdition : Outcome::UpToDate;
}

}  // namespace versioncheck
