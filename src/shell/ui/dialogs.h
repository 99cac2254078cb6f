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

// What an input dialog says above its field: several questions are asked in
// the title bar with a one-word prompt below ("Tipp-Test"), and a window
// system cuts long titles off; the body holds the whole question first and
// the prompt under it.
QString inputDialogBody(const QString& title, const QString& prompt);

Dialogs& dialogs();
// Installs a replacement (tests); nullptr restores the real dialogs.
void setDialogs(Dialogs* replacement);

// Opens a file the program has just written (a listing, a report, a page
// of the number service) with the desktop's default application. When none
// can be started the user hears of it with the file's path, which stays
// written, instead of nothing happening at all.
bool showWrittenFile(QWidget* parent, const QString& path);
// Opens a web address in the browser (a local file as above); when none
// can be started, says so with the address. Both return whether it opened.
bool showWebAddress(QWidget* parent, const QUrl& url);

// Shorthands used by the windows.
void showInformation(QWidget* parent, const QString& text, const QString& title = {});
void showError(QWidget* parent, const QString& text, const QString& title = {});
bool askYesNo(QWidget* parent, const QString& text, const QString& title = {});

} // namespace tw::ui
