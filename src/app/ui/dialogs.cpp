#include "app/ui/dialogs.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QPushButton>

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
    dialog.setLabelText(label);
    dialog.setTextValue(proposed);
    // Several questions are asked in the title bar with a one-word prompt;
    // the dialog is made wide enough that the window system does not cut
    // the question off.
    const int titleWidth = dialog.fontMetrics().horizontalAdvance(title) + 120;
    dialog.resize(std::max(dialog.sizeHint().width(), std::min(titleWidth, 640)), dialog.sizeHint().height());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

bool Dialogs::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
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
