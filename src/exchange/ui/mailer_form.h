#pragma once

#include "exchange/ini_file.h"
#include "exchange/tip_mail.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tw::exchange::ui {

class KeychainVault;
class PasswordVault;

// "Vorlanzs Tippwerk Email-Client": the small mail window the tips are sent
// from. Server and address settings live in an INI file beside the program,
// read once at creation and written at every close; the password lives in
// the desktop's secret store instead.
class TMailerForm : public QDialog
{
    Q_OBJECT
public:
    struct Options
    {
        QString iniPath; // empty: the executable's path with ".ini"
        // empty: the desktop's secret store; a vault handed in outlives the
        // window
        PasswordVault* vault = nullptr;
    };

    explicit TMailerForm(QWidget* parent = nullptr);
    TMailerForm(const Options& options, QWidget* parent = nullptr);
    ~TMailerForm() override;

    // The executable's path with ".ini", in the program folder (Home).
    static QString defaultIniPath();
    QString iniPath() const { return m_iniPath; }

    // The tip mail's part of mailTips: subject and body from the
    // grid; every other field keeps what the user left there.
    void fillTipMail(const TipMailText& mail);
    // mailTips after the grid is read: fill, then show modally.
    int showTipMail(const TipFieldTexts& fields, const QDate& today, const EvaluationPage& page);

    // Handlers, public so the main window and tests can run them.
    // btnSendMail, btnAttachment and MailFormHTMLButton.
    void sendMail();
    void addAttachment();
    void makeHtmlBody();
    void showSmtpStatus(const QString& text);
    void warnFailedRecipient(const QString& serverText);
    void closeAfterDisconnect();

    bool isSending() const { return m_sending; }
    // A status memo that holds only the window's own opening lines takes
    // them in the language shown.
    void retranslate();

protected:
    void done(int result) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    QGridLayout* buildAddressGrid();
    void loadMailSettings();
    void saveMailSettings();
    void insertStatusLine(const QString& line);
    void reportError(const QString& text);
    void noteNoVault();
    QString openingLines() const;
    void showOpeningLines();
    QString vaultKey() const;

    QString m_iniPath;
    QString m_caFile;
    IniFile m_ini;
    KeychainVault* m_ownVault = nullptr; // retired, not deleted, with the window
    PasswordVault* m_vault = nullptr;
    bool m_vaultAvailable = true;
    bool m_noVaultNoted = false;
    QString m_openingShown;   // the opening lines as last put into the status memo
    QString m_storedPassword; // what the vault holds for m_storedKey
    QString m_storedKey;
    bool m_sending = false;
    bool m_closeAfterSend = false;

    // The controls; the constructor gives each its object name.
    QLineEdit* m_host = nullptr;
    QLineEdit* m_fromAddress = nullptr;
    QLineEdit* m_fromName = nullptr;
    QLineEdit* m_toAddress = nullptr;
    QLineEdit* m_toName = nullptr;
    QLineEdit* m_cc = nullptr;
    QLineEdit* m_bcc = nullptr;
    QLineEdit* m_user = nullptr;
    QLineEdit* m_password = nullptr;
    QLineEdit* m_subject = nullptr;
    QCheckBox* m_readReceipt = nullptr;
    QPlainTextEdit* m_body = nullptr;
    QPlainTextEdit* m_htmlBody = nullptr;
    QPushButton* m_htmlButton = nullptr;
    QPlainTextEdit* m_attachments = nullptr;
    QPushButton* m_attachButton = nullptr;
    QPushButton* m_sendButton = nullptr;
    QPlainTextEdit* m_statusMemo = nullptr;
};

} // namespace tw::exchange::ui
