#include "controls/interface_translation.h"

#include "controls/standard_words.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QGuiApplication>

InterfaceTranslation::InterfaceTranslation(interfacelanguage::Language language)
{
    interfacelanguage::setCurrent(language);
    if (language == interfacelanguage::Language::Arabic) {
        // The direction first: with the direction left to Qt, installing a translator asks it for the direction,
        // and that question would open Qt's catalogue.
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        standardWords_ = std::make_unique<StandardWords>();
        QCoreApplication::installTranslator(standardWords_.get());
        return;
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    // One catalogue per source folder; a folder's words are found in its own.
    QDirIterator files(QStringLiteral(":/i18n"), {QStringLiteral("*.qm")}, QDir::Files);
    while (files.hasNext()) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(files.next()) && QCoreApplication::installTranslator(translator.get()))
            catalogue_.push_back(std::move(translator));
    }
}

InterfaceTranslation::~InterfaceTranslation()
{
    for (const auto& translator : catalogue_)
        QCoreApplication::removeTranslator(translator.get());
    if (standardWords_)
        QCoreApplication::removeTranslator(standardWords_.get());
    interfacelanguage::setCurrent(interfacelanguage::Language::Arabic);
}
