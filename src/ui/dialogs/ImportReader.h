#pragma once
// Reads an import file on a thread of its own, so the window stays alive
// through a long file: it tells how far it has come and can be stopped. Only
// the reading happens there; the book is asked and written on the window's
// thread.

#include "import/ImportFile.h"

#include <QObject>
#include <memory>
#include <vector>

class QThread;
class QTimer;

class ImportReader : public QObject
{
    Q_OBJECT

public:
    explicit ImportReader(QObject *parent = nullptr);
    // Stops a reading still going and waits for its thread.
    ~ImportReader() override;

    void Start(const QString &path, const ImportChoices &choices);
    // The reading going now stops; nothing of it is reported.
    void Stop();
    bool IsReading() const;

signals:
    void Progressed(int permille);
    void Finished(const ImportReading &reading);

private:
    struct Job;
    void finish(QThread *thread, const std::shared_ptr<Job> &job);

    std::shared_ptr<Job> job_;
    std::vector<QThread *> threads_;
    QTimer *poll_;
};
