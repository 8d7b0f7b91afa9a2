#pragma once
// The translators of the run's language, installed for the application's life. Arabic: only Qt's own words
// (StandardWords, which opens Qt's catalogue the first time one of them is asked for), and the windows right to
// left. English: the program's catalogue (every :/i18n/*.qm), Qt's words as they are, the windows left to right.

#include "core/interface_language.h"

#include <QTranslator>
#include <memory>
#include <vector>

class StandardWords;

class InterfaceTranslation {
public:
    explicit InterfaceTranslation(interfacelanguage::Language language);
    ~InterfaceTranslation();
    InterfaceTranslation(const InterfaceTranslation&) = delete;
    InterfaceTranslation& operator=(const InterfaceTranslation&) = delete;

    // Arabic only; null in English.
    const StandardWords* standardWords() const { return standardWords_.get(); }

private:
    std::unique_ptr<StandardWords> standardWords_;
    std::vector<std::unique_ptr<QTranslator>> catalogue_;
};
