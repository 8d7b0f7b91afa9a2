#pragma once
// Qt's own Arabic word for "Cancel" is the bare imperative "ألغِ", which reads as a cut-off word on the
// buttons of the font, file and message dialogs; this translator gives them the program's "إلغاء".
// Install it after Qt's Arabic translation, so that it is asked first.

#include <QTranslator>

class StandardWords : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};
