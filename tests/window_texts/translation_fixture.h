/*
 * Installs every English .qm file found in the build's translation folder for as long as the
 * object lives, and removes them again when it goes.
 */
#pragma once
// The interface in English for the fixture's lifetime: the program's English translations installed.

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>
#include <memory>
#include <vector>

namespace testsupport {

class InterfaceLanguage {
public:
    enum Language { English };
    explicit InterfaceLanguage(Language)
    {
        const QDir dir(QStringLiteral(QORVEL_QM_DIR));
        for (const QString& name : dir.entryList({QStringLiteral("*_en.qm")})) {
            auto translator = std::make_unique<QTranslator>();
            // A translator is kept, and later removed, only if it both loaded and installed; the
            // application does not own it, so the unique_ptr keeps it alive until after its
            // removal.
            if (translator->load(dir.filePath(name)) && QCoreApplication::installTranslator(translator.get()))
                translators_.push_back(std::move(translator));
        }
    }
    ~InterfaceLanguage()
    {
        for (const auto& translator : translators_)
            QCoreApplication::removeTranslator(translator.get());
    }

private:
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

}  // namespace testsupport
