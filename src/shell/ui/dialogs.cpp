#include "shell/ui/dialogs.h"

#include "core/program_texts.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include <algorithm>

namespace tw::ui {

QMessageBox::StandardButton Dialogs::message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                             const QString& text, QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title.isEmpty() ? kProgramTitle : title, text, buttons, parent);
    // Messages carry notices of the service, file contents and server
    // replies: shown verbatim, never as markup (no images, no file links).
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

int Dialogs::choose(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons,
                    int defaultButton)
{
    QMessageBox box(QMessageBox::Question, title.isEmpty() ? kProgramTitle : title, text,
                    QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QList<QAbstractButton*> made;
    for (const QString& caption : buttons)
        made << box.addButton(caption, QMessageBox::ActionRole);
    if (defaultButton >= 0 && defaultButton < made.size())
        box.setDefaultButton(static_cast<QPushButton*>(made[defaultButton]));
    if (!made.isEmpty())
        box.setEscapeButton(made.last());
    box.exec();
    return static_cast<int>(made.indexOf(box.clickedButton()));
}

QString Dialogs::saveFileName(QWidget* parent, const QString& title, const QString& proposed,
                              const QString& filter, const QString& defaultSuffix)
{
    QFileDialog dialog(parent, title, proposed, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    if (!proposed.isEmpty())
        dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString Dialogs::openFileName(QWidget* parent, const QString& title, const QString& dir,
                              const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, title, dir, filter);
}

std::optional<QString> Dialogs::inputText(QWidget* parent, const QString& title, const QString& label,
                                          const QString& proposed)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(inputDialogBody(title, label));
    dialog.setTextValue(proposed);
    // The title bar may still cut a long question off; the body holds it whole.
    const int titleWidth = dialog.fontMetrics().horizontalAdvance(title) + 120;
    dialog.resize(std::max(dialog.sizeHint().width(), std::min(titleWidth, 640)), dialog.sizeHint().height());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

QString inputDialogBody(const QString& title, const QString& prompt)
{
    const QString question = title.trimmed();
    if (question.isEmpty() || prompt.contains(question))
        return prompt;
    return question + QLatin1Char('\n') + prompt;
}

bool Dialogs::openUrl(const QUrl& url)
{
    // The desktop's opener reports only that it could be started; the
    // opener's own answer tells whether a program took the file. A slow
    // program that keeps the opener running counts as started.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);
    auto* process = new QProcess;
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(opener, {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    if (!process->waitForStarted(3000)) {
        process->deleteLater();
        return false;
    }
    if (!process->waitForFinished(2000))
        return true; // deleted once it ends
    return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}

static Dialogs* g_replacement = nullptr;

Dialogs& dialogs()
{
    static Dialogs real;
    return g_replacement ? *g_replacement : real;
}

void setDialogs(Dialogs* replacement)
{
    g_replacement = replacement;
}

bool showWrittenFile(QWidget* parent, const QString& path)
{
    if (dialogs().openUrl(QUrl::fromLocalFile(path)))
        return true;
    showError(parent, uiText("open.no_viewer").arg(QDir::toNativeSeparators(path)));
    return false;
}

bool showWebAddress(QWidget* parent, const QUrl& url)
{
    if (url.isLocalFile())
        return showWrittenFile(parent, url.toLocalFile());
    if (dialogs().openUrl(url))
        return true;
    showError(parent, uiText("open.no_browser").arg(url.toString()));
    return false;
}

void showInformation(QWidget* parent, const QString& text, const QString& title)
{
    dialogs().message(parent, QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

void showError(QWidget* parent, const QString& text, const QString& title)
{
    dialogs().message(parent, QMessageBox::Critical, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool askYesNo(QWidget* parent, const QString& text, const QString& title)
{
    return dialogs().message(parent, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                             QMessageBox::Yes) == QMessageBox::Yes;
}

} // namespace tw::ui
