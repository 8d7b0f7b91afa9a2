#include "popup/alert_sound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

AlertSound::AlertSound(const QString& path, QObject* parent) : QObject(parent), path_(path) {}

void AlertSound::play()
{
    if (!QFileInfo(path_).isFile()) {
        beep();
        return;
    }
    if (!effect_) {
        if (QMediaDevices::defaultAudioOutput().isNull()) {
            outcome_ = Outcome::NoOutput;
            return;
        }
        effect_ = new QSoundEffect(this);
        connect(effect_, &QSoundEffect::statusChanged, this, &AlertSound::onStatusChanged);
        effect_->setSource(QUrl::fromLocalFile(path_));  // decoded in the background
    }
    switch (effect_->status()) {
        case QSoundEffect::Ready:
            effect_->play();
            outcome_ = Outcome::Playing;
            break;
        case QSoundEffect::Error:
            beep();
            break;
        case QSoundEffect::Null:
        case QSoundEffect::Loading:
            playWhenLoaded_ = true;
            outcome_ = Outcome::Playing;
            break;
    }
}

void AlertSound::onStatusChanged()
{
    if (!playWhenLoaded_)
        return;
    if (effect_->status() == QSoundEffect::Ready) {
        playWhenLoaded_ = false;
        effect_->play();
    } else if (effect_->status() == QSoundEffect::Error) {
        playWhenLoaded_ = false;
        beep();
    }
}

void AlertSound::beep()
{
    QApplication::beep();
    outcome_ = Outcome::Beeped;
}
