#pragma once
// Writes a group file on a thread of its own, so that the editor shows a change at once and stays live while a
// slow disk syncs the file. One save at a time; its end is told once, by finished(), on the editor's thread.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

class QThread;

class GroupFileSaver : public QObject {
    Q_OBJECT
public:
    explicit GroupFileSaver(QObject* parent = nullptr);
    // Waits for a save under way, without telling its end: nothing written is lost when the editor goes.
    ~GroupFileSaver() override;

    // Starts replacing the file with the bytes; false when a save is already under way.
    bool save(const QString& path, const QByteArray& bytes);
    // Whether a save has started and its end has not been told yet.
    bool busy() const { return thread_ != nullptr; }
    // Blocks until the save under way has ended, and tells its end now.
    void wait();

signals:
    void finished(bool saved, const QString& error);

private:
    struct Outcome {
        bool saved = false;
        QString error;
    };
    void tellEnd();

    QThread* thread_ = nullptr;
    std::shared_ptr<Outcome> outcome_;
    quint64 generation_ = 0;  // which save a thread's end belongs to
};
