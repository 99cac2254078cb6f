#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

namespace tw::app::ui {

// The one copy of the program that works on a Home. It holds the lock
// "Tippwerk.lock" in Home for as long as it runs and listens on a local
// socket named after the Home, so that a second copy started on the same
// Home learns of it and can ask it to come to the front. (Two copies that
// both update the draw file, and both write the settings at close, would
// undo each other's work.)
class InstanceGuard : public QObject
{
    Q_OBJECT

public:
    explicit InstanceGuard(const QString& home, QObject* parent = nullptr);
    ~InstanceGuard() override;

    // True when this copy is the first on the Home (or the first is gone,
    // having left its lock behind): it now holds the lock and listens.
    bool claim();
    // The process id of the copy that holds the Home, when claim() failed.
    qint64 holderPid() const { return m_holderPid; }
    // Asks the first copy to show its window; true when it answered.
    bool bringOtherToFront(int timeoutMs = 3000);

    // The name of the local socket of a Home.
    static QString socketName(const QString& home);

signals:
    // A second copy asked this one to come to the front.
    void frontRequested();

private:
    QString m_home;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
    qint64 m_holderPid = 0;
};

} // namespace tw::app::ui
