#pragma once
// The chime that comes with each reminder: played without blocking, loaded on first use.

#include <QObject>
#include <QString>

class QSoundEffect;

class AlertSound : public QObject {
    Q_OBJECT
public:
    // What the last play() did.
    enum class Outcome {
        None,      // never asked to play
        Playing,   // the chime is playing, or starts as soon as it is loaded
        Beeped,    // the file is missing or could not be decoded: the system's beep instead
        NoOutput,  // the machine has no audio output: nothing is played, nothing is said
    };

    explicit AlertSound(const QString& path, QObject* parent = nullptr);

    void play();
    Outcome lastOutcome() const { return outcome_; }

private:
    void onStatusChanged();
    void beep();

    QString path_;
    QSoundEffect* effect_ = nullptr;
    bool playWhenLoaded_ = false;
    Outcome outcome_ = Outcome::None;
};
