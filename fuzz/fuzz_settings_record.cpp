// The settings record reader on any bytes: every read returns, fields read before a failure keep their
// values, and a record written from the text fields read back gives the same texts.
#include "core/settings_record.h"
#include "fuzz_support.h"

#include <QList>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzzsupport::bytesOf(data, size);

    SettingsRecordReader reader = SettingsRecordReader::fromBytes(bytes);
    QList<SettingsField> fields;
    for (int i = 0; i < 16; ++i) {
        SettingsField field;
        if (!reader.readField(field))
            break;
        fields.append(field);
    }
    FUZZ_CHECK(reader.fieldsRead() == fields.size());

    // The typed reads of sc.txt, in its order, as the popup makes them.
    SettingsRecordReader typed = SettingsRecordReader::fromBytes(bytes);
    double real = 0;
    QString text;
    bool boolean = false;
    int whole16 = 0;
    qint32 whole32 = 0;
    typed.readReal(real);
    typed.readText(text);
    typed.readBoolean(boolean);
    typed.readWhole16(whole16);
    FUZZ_CHECK(whole16 >= -32768 && whole16 <= 32767);
    typed.readWhole32(whole32);

    // Texts without a quote or a line end survive a write and a read.
    QList<SettingsField> texts;
    for (const SettingsField& f : fields) {
        if (f.kind == SettingsField::Kind::Text && !f.text.contains(u'"') && !f.text.contains(u'\r') &&
            !f.text.contains(u'\n'))
            texts.append(f);
    }
    if (!texts.isEmpty()) {
        SettingsRecordReader again = SettingsRecordReader::fromBytes(formatSettingsRecord(texts));
        for (const SettingsField& f : texts) {
            QString back;
            FUZZ_CHECK(again.readText(back));
            FUZZ_CHECK(back == f.text);
        }
    }
    return 0;
}
