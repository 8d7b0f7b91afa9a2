/*
 * Formats and parses one-line, comma-separated settings records. Each field is a SettingsField:
 * texts in quotes through the text codec, numbers as plain digits, flags as #TRUE# or #FALSE#, and
 * empty fields as nothing between commas. SettingsRecordReader walks the decoded text with a
 * position and takes one field per read. The first failed read sets failed_, so every later read
 * also returns false and a chain of reads stops together.
 */
#include "core/settings_record.h"

#include "core/file_io.h"
#include "core/text_codec.h"

#include <cmath>
#include <limits>

namespace {

std::optional<double> parseNumber(const QString& text)
{
    bool ok = false;
    // Non-finite results are refused, so a parsed field always gives a usable number.
    const double d = text.trimmed().toDouble(&ok);  // C locale: "." is the decimal point
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}
bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

}  // namespace

QString formatSettingsNumber(double n)
{
    // Whole values below 9e15 stay exact as qint64 and are written without a point or exponent, so
    // 3.0 gives "3". Other values use up to 15 significant digits, so 0.1 gives "0.1".
    if (std::nearbyint(n) == n && std::fabs(n) < 9.0e15)
        return QString::number(qint64(n));
    return QString::number(n, 'g', 15);
}

QString SettingsField::toText() const
{
    switch (kind) {
        case Kind::Empty:
            return {};
        case Kind::Text:
            return text;
        case Kind::Number:
            return formatSettingsNumber(number);
        case Kind::Boolean:
            // As text a flag reads True or False, unlike its #TRUE# form in the file.
            return boolean ? QStringLiteral("True") : QStringLiteral("False");
    }
    return {};
}

std::optional<double> SettingsField::toNumber() const
{
    switch (kind) {
        case Kind::Empty:
            // An empty field reads as 0 here and as false in toBoolean, never as a failure.
            return 0.0;
        case Kind::Number:
            return number;
        case Kind::Boolean:
            return boolean ? -1.0 : 0.0;  // the old runtime's True is -1
        case Kind::Text:
            return parseNumber(text);
    }
    return std::nullopt;
}

std::optional<bool> SettingsField::toBoolean() const
{
    switch (kind) {
        case Kind::Empty:
            return false;
        case Kind::Boolean:
            return boolean;
        case Kind::Number:
            return number != 0;
        case Kind::Text: {
            const QString t = text.trimmed();
            if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                return true;
            if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                return false;
            // Text that is a number is a flag by being nonzero, so "2" is true; other text fails.
            if (const auto n = parseNumber(t))
                return *n != 0;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

namespace {

std::optional<qint64> wholeIn(const SettingsField& field, qint64 min, qint64 max)
{
    const auto number = field.toNumber();
    if (!number)
        return std::nullopt;
    // Halves go to even, so 2.5 gives 2 and 3.5 gives 4. The range is checked after rounding, so
    // 32767.4 fits 16 bits and 32767.6 does not.
    const double rounded = std::nearbyint(*number);  // the default rounding mode rounds halves to even
    if (rounded < double(min) || rounded > double(max))
        return std::nullopt;
    return qint64(rounded);
}

}  // namespace

std::optional<int> SettingsField::toWhole16() const
{
    const auto whole = wholeIn(*this, -32768, 32767);
    return whole ? std::optional<int>(int(*whole)) : std::nullopt;
}

std::optional<qint32> SettingsField::toWhole32() const
{
    const auto whole = wholeIn(*this, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    return whole ? std::optional<qint32>(qint32(*whole)) : std::nullopt;
}

// Fields are joined by commas with none after the last, and the record ends with CR LF. A text a,
// the number 5 and true give "a",5,#TRUE# followed by CR LF.
QByteArray formatSettingsRecord(const QList<SettingsField>& fields)
{
    QByteArray out;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ',';
        const SettingsField& f = fields.at(i);
        switch (f.kind) {
            case SettingsField::Kind::Empty:
                break;
            case SettingsField::Kind::Text:
                out += '"' + textcodec::encode(f.text) + '"';
                break;
            case SettingsField::Kind::Number:
                out += formatSettingsNumber(f.number).toLatin1();
                break;
            case SettingsField::Kind::Boolean:
                out += f.boolean ? "#TRUE#" : "#FALSE#";
                break;
        }
    }
    out += "\r\n";
    return out;
}

bool writeSettingsRecord(const QString& path, const QList<SettingsField>& fields, QString* error)
{
    return fileio::writeAtomically(path, formatSettingsRecord(fields), error);
}

// An unreadable file sets failed_ before any read, so every read returns false and the caller's
// fields keep their defaults.
SettingsRecordReader::SettingsRecordReader(const QString& path)
{
    // A record is one short line; whatever a damaged file holds beyond the first 64 KiB is never needed.
    if (const auto bytes = fileio::readAll(path, 64 * 1024))
        data_ = textcodec::decode(*bytes);
    else
        failed_ = true;
}

// Parses bytes the caller already holds; the reader starts at the first field and is not failed.
SettingsRecordReader SettingsRecordReader::fromBytes(const QByteArray& bytes)
{
    SettingsRecordReader r;
    r.data_ = textcodec::decode(bytes);
    return r;
}

// Takes the next field off the data. A line end counts like a comma; a quoted field runs to the next
// quote (or line end) and whatever follows it up to the next separator is dropped.
std::optional<SettingsField> SettingsRecordReader::nextRaw()
{
    // Returns nothing only when blanks are all that is left. A field that is empty between two
    // commas still comes back as an Empty field.
    const qsizetype n = data_.size();
    while (pos_ < n && isBlank(data_.at(pos_)))
        ++pos_;
    if (pos_ >= n)
        return std::nullopt;

    auto skipSeparator = [&] {
        if (pos_ >= n)
            return;
        const QChar c = data_.at(pos_);
        ++pos_;
        // CR LF counts as one separator, so a record ending in CR LF yields no extra empty field
        // after its last one.
        if (c == u'\r' && pos_ < n && data_.at(pos_) == u'\n')
            ++pos_;
    };

    // For "ab"cd,x the field is the text ab, and cd is dropped. A quote that is never closed ends
    // its text at the line end.
    if (data_.at(pos_) == u'"') {
        const qsizetype start = ++pos_;
        while (pos_ < n && data_.at(pos_) != u'"' && !isLineEnd(data_.at(pos_)))
            ++pos_;
        const QString text = data_.mid(start, pos_ - start);
        if (pos_ < n && data_.at(pos_) == u'"')
            ++pos_;
        while (pos_ < n && data_.at(pos_) != u',' && !isLineEnd(data_.at(pos_)))
            ++pos_;
        skipSeparator();
        return SettingsField::ofText(text);
    }

    const qsizetype start = pos_;
    while (pos_ < n && data_.at(pos_) != u',' && !isLineEnd(data_.at(pos_)))
        ++pos_;
    // A bare field is trimmed and typed by its content: #TRUE#, #FALSE#, a number, or else text.
    // So 5 reads as a number and abc as text.
    const QString bare = data_.mid(start, pos_ - start).trimmed();
    skipSeparator();

    if (bare.isEmpty())
        return SettingsField{};
    if (bare == QLatin1String("#TRUE#"))
        return SettingsField::ofBoolean(true);
    if (bare == QLatin1String("#FALSE#"))
        return SettingsField::ofBoolean(false);
    if (const auto number = parseNumber(bare))
        return SettingsField::ofNumber(*number);
    return SettingsField::ofText(bare);
}

// Takes a field of any kind, so it fails only when no field is left or an earlier read has failed.
bool SettingsRecordReader::readField(SettingsField& out)
{
    if (failed_)
        return false;
    const auto raw = nextRaw();
    if (!raw) {
        failed_ = true;
        return false;
    }
    out = *raw;
    ++fieldsRead_;
    return true;
}

bool SettingsRecordReader::readText(QString& out)
{
    SettingsField f;
    if (!readField(f))
        return false;
    out = f.toText();
    return true;
}

// Takes the next field into a typed target; a field the target can't hold fails this read and every later one.
template <class T, class Convert>
bool SettingsRecordReader::readAs(T& out, Convert convert)
{
    if (failed_)
        return false;
    const auto raw = nextRaw();
    // Calls the conversion through its member pointer. A missing field and a field the conversion
    // refuses both give an empty optional, and either one fails the read.
    const auto value = raw ? ((*raw).*convert)() : std::nullopt;
    if (!value) {
        failed_ = true;
        return false;
    }
    out = *value;
    ++fieldsRead_;
    return true;
}

bool SettingsRecordReader::readReal(double& out)
{
    // Text that is no number fails here and stops later reads, while readText would take it.
    return readAs(out, &SettingsField::toNumber);
}

bool SettingsRecordReader::readWhole16(int& out)
{
    return readAs(out, &SettingsField::toWhole16);
}

bool SettingsRecordReader::readWhole32(qint32& out)
{
    return readAs(out, &SettingsField::toWhole32);
}

bool SettingsRecordReader::readBoolean(bool& out)
{
    return readAs(out, &SettingsField::toBoolean);
}
