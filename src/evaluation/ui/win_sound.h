#pragma once

#include <QObject>
#include <QString>

class QSoundEffect;

namespace tw::evaluation::ui {

// The sound of a winning row. It is started and the call returns at once; a
// later start restarts it. Where the file is missing or the machine has no
// audio output it stays silent: a missing sound is never worth a message.
class WinSound : public QObject
{
    Q_OBJECT
public:
    explicit WinSound(QObject* parent = nullptr);

    void play(const QString& path);

    // Every start asked for, heard or not (a test sees the win this way
    // without an audio device).
    int requests() const { return m_requests; }
    QString lastPath() const { return m_lastPath; }

private:
    QSoundEffect* m_effect = nullptr;
    int m_requests = 0;
    QString m_lastPath;
};

} // namespace tw::evaluation::ui
