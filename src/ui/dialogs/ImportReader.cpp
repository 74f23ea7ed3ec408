#include "ui/dialogs/ImportReader.h"

#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>

// What the thread and the window share: the window asks to stop and reads
// how far the thread has come; the thread leaves its result here.
struct ImportReader::Job {
    std::atomic<bool> stop = false;
    std::atomic<int> permille = 0;
    ImportReading reading;
};

ImportReader::ImportReader(QObject *parent) : QObject(parent), poll_(new QTimer(this))
{
    // How far the thread has come is looked at a few times a second rather
    // than sent from it, so nothing the thread does waits on the window.
    poll_->setInterval(100);
    connect(poll_, &QTimer::timeout, this, [this] {
        if (job_)
            emit Progressed(job_->permille.load());
    });
}

ImportReader::~ImportReader()
{
    Stop();
    for (QThread *thread : threads_) {
        thread->wait();
        delete thread;
    }
}

void ImportReader::Start(const QString &path, const ImportChoices &choices)
{
    Stop();
    auto job = std::make_shared<Job>();
    job_ = job;
    QThread *thread = QThread::create([job, path, choices] {
        job->reading = ReadImportFile(path, choices, [&job](double done) {
            job->permille = static_cast<int>(done * 1000);
            return !job->stop.load();
        });
    });
    threads_.push_back(thread);
    connect(thread, &QThread::finished, this, [this, thread, job] { finish(thread, job); });
    thread->start();
    poll_->start();
}

void ImportReader::Stop()
{
    if (job_)
        job_->stop = true;
    job_.reset();
    poll_->stop();
}

bool ImportReader::IsReading() const
{
    return job_ != nullptr;
}

void ImportReader::finish(QThread *thread, const std::shared_ptr<Job> &job)
{
    threads_.erase(std::remove(threads_.begin(), threads_.end(), thread), threads_.end());
    thread->deleteLater();
    if (job != job_)
        return;
    job_.reset();
    poll_->stop();
    emit Progressed(1000);
    emit Finished(job->reading);
}
