/*
 * Runs fileio::writeAtomically on a QThread and reports the result through finished on the owner's
 * thread. Each save gets a generation number; tellEnd raises it, so a queued end from a thread
 * already told is ignored.
 */
#include "adhkar/group_file_saver.h"

#include "core/file_io.h"

#include <QThread>

GroupFileSaver::GroupFileSaver(QObject* parent) : QObject(parent) {}

GroupFileSaver::~GroupFileSaver()
{
    if (thread_) {
        thread_->wait();
        delete thread_;
    }
}

bool GroupFileSaver::save(const QString& path, const QByteArray& bytes)
{
    if (thread_)
        return false;
    // Shared, so that the thread writes the outcome and tellEnd reads it after joining.
    auto outcome = std::make_shared<Outcome>();
    outcome_ = outcome;
    thread_ = QThread::create(
        [path, bytes, outcome] { outcome->saved = fileio::writeAtomically(path, bytes, &outcome->error); });
    // Emitted on the saving thread, so it arrives here queued; by then wait() may have told this end already.
    connect(thread_, &QThread::finished, this, [this, generation = ++generation_] {
        if (generation == generation_)
            tellEnd();
    });
    thread_->start();
    return true;
}

void GroupFileSaver::wait()
{
    if (thread_)
        tellEnd();
}

void GroupFileSaver::tellEnd()
{
    if (!thread_)
        return;
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    ++generation_;
    emit finished(outcome_->saved, outcome_->error);
}
