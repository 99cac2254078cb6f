#include "evaluation/ui/win_sound.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace tw::evaluation::ui {

WinSound::WinSound(QObject* parent) : QObject(parent) {}

void WinSound::play(const QString& path)
{
    ++m_requests;
    m_lastPath = path;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    // Without an output the backend only complains on every start.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    if (!m_effect)
        m_effect = new QSoundEffect(this);
    const QUrl source = QUrl::fromLocalFile(path);
    if (m_effect->source() != source)
        m_effect->setSource(source); // loads in the background; play() waits for it
    m_effect->stop();
    m_effect->play();
}

} // namespace tw::evaluation::ui
