#pragma once
// The settings record: one line of comma-separated fields ("quoted text", bare numbers, #TRUE#/#FALSE#)
// ended by CR LF, shared by option.txt, background.txt, sc.txt, the gallery counter and mailform.txt.

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// One field of a record, as written or as read before it is put into a typed target.
struct SettingsField {
    enum class Kind { Empty, Text, Number, Boolean };

    Kind kind = Kind::Empty;
    QString text;       // Text
    double number = 0;  // Number
    bool boolean = false;

    static SettingsField ofText(const QString& t) { return {Kind::Text, t, 0, false}; }
    static SettingsField ofNumber(double n) { return {Kind::Number, {}, n, false}; }
    static SettingsField ofBoolean(bool b) { return {Kind::Boolean, {}, 0, b}; }

    // As put into a text target: Booleans become "True"/"False", numbers their decimal text.
    QString toText() const;
    // As put into a number target; nothing when the field holds no number.
    std::optional<double> toNumber() const;
    // As put into a Boolean target; nothing when the field can't be read as one.
    std::optional<bool> toBoolean() const;
    // As put into a 16- or 32-bit whole-number target: rounded half to even; nothing outside its range.
    std::optional<int> toWhole16() const;
    std::optional<qint32> toWhole32() const;

    bool operator==(const SettingsField&) const = default;
};

// Decimal text of a number: whole values without a decimal point, "." as the decimal point.
QString formatSettingsNumber(double n);

// The bytes of a record: the fields joined by commas, then CR LF. Text is written in the Arabic code page.
QByteArray formatSettingsRecord(const QList<SettingsField>& fields);

// Writes the record atomically; on failure the old file stays and `error` says why.
bool writeSettingsRecord(const QString& path, const QList<SettingsField>& fields, QString* error = nullptr);

// Reads a record field by field into typed targets. The first read that fails (end of data, a value the
// target can't take) fails every later read too; targets of failed reads are left untouched.
// A missing or unreadable file fails at the first field.
class SettingsRecordReader {
public:
    explicit SettingsRecordReader(const QString& path);
    static SettingsRecordReader fromBytes(const QByteArray& bytes);

    bool readField(SettingsField& out);  // "as it comes": any kind
    bool readText(QString& out);
    bool readReal(double& out);
    bool readWhole16(int& out);  // rounded half to even; fails outside -32768..32767
    bool readWhole32(qint32& out);
    bool readBoolean(bool& out);

    bool failed() const { return failed_; }
    int fieldsRead() const { return fieldsRead_; }

private:
    SettingsRecordReader() = default;
    std::optional<SettingsField> nextRaw();
    template <class T, class Convert>
    bool readAs(T& out, Convert convert);

    QString data_;
    qsizetype pos_ = 0;
    bool failed_ = false;
    int fieldsRead_ = 0;
};
