#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class QWidget;

namespace tw::ui {

// The program's title, shown by message boxes that have no title of their own.
inline const QString kProgramTitle = QStringLiteral("Vorlanzs Tippwerk");

// Every message box, file dialog, input dialog and "open with the default
// application" of the program goes through here, so GUI tests can answer
// them. The default implementation shows the real Qt dialogs.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    virtual QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                const QString& text, QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton);
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& proposed,
                                 const QString& filter, const QString& defaultSuffix);
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& dir,
                                 const QString& filter);
    // nullopt when cancelled.
    virtual std::optional<QString> inputText(QWidget* parent, const QString& title, const QString& label,
                                             const QString& proposed);
    // Opens a document, local file or web address with the desktop's
    // default application.
    virtual bool openUrl(const QUrl& url);
    // A question answered by one of the named buttons: the index of the
    // button chosen, -1 when the box was closed another way.
    virtual int choose(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons,
                       int defaultButton);
};

Dialogs& dialogs();
// Installs a replacement (tests); nullptr restores the real dialogs.
void setDialogs(Dialogs* replacement);

// Shorthands used by the windows.
void showInformation(QWidget* parent, const QString& text, const QString& title = {});
void showError(QWidget* parent, const QString& text, const QString& title = {});
bool askYesNo(QWidget* parent, const QString& text, const QString& title = {});

} // namespace tw::ui
