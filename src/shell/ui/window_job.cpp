#include "shell/ui/window_job.h"

#include "shell/ui/dialogs.h"
#include "shell/ui/main_window.h"

#include <QAbstractButton>
#include <QApplication>

namespace tw::shell::ui {

WindowJob::WindowJob(TForm1& form, const QString& objectName, QObject* parent)
    : QObject(parent), m_form(form), m_job(new BackgroundJob(this))
{
    setObjectName(objectName);
    m_job->setObjectName(objectName);
    connect(m_job, &BackgroundJob::statusPosted, this,
            [this](int panel, const QString& text) { m_form.setStatusPanel(panel, text); });
    connect(m_job, &BackgroundJob::progressPosted, this,
            [this](long long done, long long total) { m_form.showProgress(done, total); });
    connect(m_job, &BackgroundJob::workFailed, this, [this](const QString& what) {
        end();
        tw::ui::showError(&m_form, what);
    });
    // A language switch puts the buttons' normal captions back: they are the
    // ones to restore, and the stop text is put anew in the new language.
    connect(&form, &TForm1::languageSwitched, this, [this] {
        if (!m_job->running())
            return;
        for (Caption& c : m_captions)
            if (c.button) {
                c.normal = c.button->text();
                c.button->setText(c.stopText());
            }
    });
}

WindowJob::~WindowJob()
{
    // The work may still post to the job; it goes first, with its thread.
    delete m_job;
    m_job = nullptr;
    if (m_cursorSet)
        QApplication::restoreOverrideCursor();
}

void WindowJob::setStopButton(QAbstractButton* button)
{
    m_stopButton = button;
    if (!button)
        return;
    button->setVisible(running());
    connect(button, &QAbstractButton::clicked, this, [this] {
        if (m_stopButton)
            m_stopButton->setVisible(false);
        m_job->stop();
    });
}

void WindowJob::showStopCaption(QAbstractButton* button, std::function<QString()> stopText)
{
    if (button && !running())
        m_captions.push_back({button, std::move(stopText), QString()});
}

bool WindowJob::start(BackgroundJob::Work work)
{
    if (m_job->running())
        return false;
    begin();
    return m_job->start([this, work = std::move(work)](JobContext& context) -> BackgroundJob::Finish {
        BackgroundJob::Finish finish = work(context);
        // Runs on the window's thread, where `this` lives as long as its job.
        return [this, finish = std::move(finish)] {
            end();
            if (finish)
                finish();
        };
    });
}

void WindowJob::begin()
{
    for (Caption& c : m_captions)
        if (c.button) {
            c.normal = c.button->text();
            c.button->setText(c.stopText());
        }
    if (m_stopButton)
        m_stopButton->setVisible(true);
    if (m_busyCursor && !m_cursorSet) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        m_cursorSet = true;
    }
}

void WindowJob::end()
{
    if (m_cursorSet) {
        QApplication::restoreOverrideCursor();
        m_cursorSet = false;
    }
    if (m_stopButton)
        m_stopButton->setVisible(false);
    for (const Caption& c : m_captions)
        if (c.button)
            c.button->setText(c.normal);
    m_captions.clear();
    m_form.hideProgress();
}

bool WindowJob::pauseCursor()
{
    if (!m_cursorSet)
        return false;
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    return true;
}

void WindowJob::resumeCursor(bool busy)
{
    if (busy)
        QApplication::restoreOverrideCursor();
}

} // namespace tw::shell::ui
