#pragma once
// Qt's own words (OK, Cancel, Yes, No in the message boxes and dialogs) in Arabic, like the rest of the program.
// Qt's Arabic word for "Cancel" is the bare imperative "ألغِ", which reads as a cut-off word on the buttons of the
// font, file and message dialogs; this translator gives them the program's "إلغاء" and asks Qt's own Arabic
// catalogue for every other word. The catalogue is opened the first time a word is asked for: most runs never
// show one of Qt's dialogs, and the catalogue's pages would stay resident for nothing. The program's own texts
// (tr() in Arabic) never open it.

#include <QTranslator>
#include <atomic>
#include <mutex>

class StandardWords : public QTranslator {
public:
    // An empty folder: Qt's own translations folder.
    explicit StandardWords(QString catalogueFolder = {}, QObject* parent = nullptr);

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }

    bool catalogueOpened() const { return opened_.load(); }

private:
    const QTranslator& catalogue() const;

    QString catalogueFolder_;
    // Translations may be asked for from any thread.
    mutable std::once_flag openOnce_;
    mutable std::atomic_bool opened_{false};
    mutable QTranslator qtArabic_;
};
