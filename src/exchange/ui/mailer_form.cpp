#include "exchange/ui/mailer_form.h"

#include "core/home.h"
#include "core/program_texts.h"
#include "exchange/mail_message.h"
#include "exchange/smtp_sender.h"
#include "exchange/ui/keychain_vault.h"
#include "shell/ui/dialogs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

namespace tw::exchange::ui {

namespace {

const QString kSmtp = QStringLiteral("SMTP");
const QString kMail = QStringLiteral("MAIL");

// The password edit shows "*" for every character, whatever the style's own
// mask character is.
class StarMaskStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

TMailerForm::TMailerForm(QWidget* parent) : TMailerForm(Options{}, parent) {}

TMailerForm::TMailerForm(const Options& options, QWidget* parent)
    : QDialog(parent), m_iniPath(options.iniPath.isEmpty() ? defaultIniPath() : options.iniPath),
      m_ownVault(options.vault ? nullptr : new KeychainVault),
      m_vault(options.vault ? options.vault : m_ownVault)
{
    setObjectName(QStringLiteral("MailerForm"));
    setWindowTitle(QStringLiteral("Vorlanzs Tippwerk Email-Client"));
    setModal(true);
    buildControls();
    loadMailSettings();
}

TMailerForm::~TMailerForm()
{
    // A request to the secret store may still be pending: the vault answers
    // it no more and goes once the store has answered.
    if (m_ownVault)
        m_ownVault->retire();
}

QString TMailerForm::defaultIniPath()
{
    // Beside the program, as long as its folder takes files; an installed
    // copy keeps it in the program folder Home resolves to instead.
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    return tw::resolveHome(exe.path()) + exe.completeBaseName() + QStringLiteral(".ini");
}

// The address fields two by two, each under its caption.
QGridLayout* TMailerForm::buildAddressGrid()
{
    auto* grid = new QGridLayout;
    int cell = 0;
    auto labelled = [&](const QString& name, const QString& caption, const QString& text) {
        auto* label = new QLabel(caption, this);
        auto* edit = new QLineEdit(text, this);
        label->setObjectName(name + QStringLiteral("Label"));
        label->setBuddy(edit);
        edit->setObjectName(name);
        const int row = (cell / 2) * 2;
        const int column = cell % 2;
        grid->addWidget(label, row, column);
        grid->addWidget(edit, row + 1, column);
        ++cell;
        return edit;
    };
    m_host = labelled(QStringLiteral("ledHost"), QStringLiteral("Host (SMTP server)"), {});
    m_fromAddress = labelled(QStringLiteral("ledFrom"), QStringLiteral("From-Email"), {});
    m_fromName =
        labelled(QStringLiteral("FromName"), QStringLiteral("From-Name"), QStringLiteral("Vorlanz Software"));
    m_toAddress = labelled(QStringLiteral("ledTo"), QStringLiteral("To-Email"), {});
    m_toName = labelled(QStringLiteral("ToName"), QStringLiteral("To-Name"),
                        QStringLiteral("Vorlanz Software Service"));
    m_cc = labelled(QStringLiteral("ledCC"), QStringLiteral("CC  ...  Kopie Empfänger"), {});
    m_bcc = labelled(QStringLiteral("BCCEmail"), QStringLiteral("BCC  ...  Blind Kopie"), {});
    m_user = labelled(QStringLiteral("LedUser"), QStringLiteral("Username"), {});
    m_password = labelled(QStringLiteral("LEdPass"), QStringLiteral("Password"), {});
    m_subject = labelled(QStringLiteral("ledSubject"), QStringLiteral("Betreff"),
                         QStringLiteral("Bitte vergeben Sie einen Betreff für Ihre Nachricht"));
    m_password->setEchoMode(QLineEdit::Password);
    auto* mask = new StarMaskStyle;
    mask->setParent(m_password);
    m_password->setStyle(mask);
    return grid;
}

void TMailerForm::buildControls()
{
    QGridLayout* grid = buildAddressGrid();
    m_readReceipt = new QCheckBox(QStringLiteral("Empfangsbestätigung"), this);
    m_readReceipt->setObjectName(QStringLiteral("Bestaetigung"));
    m_readReceipt->setChecked(true);

    m_body = new QPlainTextEdit(this);
    m_body->setObjectName(QStringLiteral("Body"));
    m_htmlBody = new QPlainTextEdit(this);
    m_htmlBody->setObjectName(QStringLiteral("HTMLBody"));
    m_htmlButton = new QPushButton(QStringLiteral("Text in HTML übernehmen"), this);
    m_htmlButton->setObjectName(QStringLiteral("MailFormHTMLButton"));

    auto* attachmentLabel = new QLabel(
        QStringLiteral("wählen sie Dateien welche als Anhang zu der Email gesendet weren sollen"), this);
    attachmentLabel->setObjectName(QStringLiteral("ledAttachmentLabel"));
    m_attachments = new QPlainTextEdit(this);
    m_attachments->setObjectName(QStringLiteral("ledAttachment"));
    m_attachments->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_attachments->setMaximumHeight(70);
    attachmentLabel->setBuddy(m_attachments);
    m_attachButton = new QPushButton(QStringLiteral("..."), this);
    m_attachButton->setObjectName(QStringLiteral("btnAttachment"));
    m_sendButton = new QPushButton(QStringLiteral("Send Mail"), this);
    m_sendButton->setObjectName(QStringLiteral("btnSendMail"));
    m_sendButton->setDefault(true);

    m_statusMemo = new QPlainTextEdit(this);
    m_statusMemo->setObjectName(QStringLiteral("StatusMemo"));
    m_statusMemo->setReadOnly(true);
    showOpeningLines();

    auto* texts = new QHBoxLayout;
    texts->addWidget(m_body);
    texts->addWidget(m_htmlBody);
    auto* attachments = new QHBoxLayout;
    attachments->addWidget(m_attachments);
    attachments->addWidget(m_attachButton, 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_readReceipt);
    buttons->addStretch();
    buttons->addWidget(m_htmlButton);
    buttons->addWidget(m_sendButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->addLayout(texts, 3);
    layout->addWidget(attachmentLabel);
    layout->addLayout(attachments);
    layout->addWidget(m_statusMemo, 1);
    // Roomy where the screen allows, never taller than a small screen
    // (1024 x 768 with a panel): the send button must stay reachable.
    QSize size(760, 720);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(40, 60));
    resize(size.expandedTo(minimumSizeHint()));

    connect(m_sendButton, &QPushButton::clicked, this, &TMailerForm::sendMail);
    connect(m_attachButton, &QPushButton::clicked, this, &TMailerForm::addAttachment);
    connect(m_htmlButton, &QPushButton::clicked, this, &TMailerForm::makeHtmlBody);
}

QString TMailerForm::vaultKey() const
{
    return QStringLiteral("smtp/%1@%2").arg(m_user->text().trimmed(), m_host->text().trimmed());
}

void TMailerForm::loadMailSettings()
{
    auto loaded = IniFile::load(m_iniPath);
    if (!loaded) {
        insertStatusLine(QStringLiteral("ERROR: ") + loaded.error().message);
    } else {
        m_ini = std::move(loaded.value());
    }
    m_host->setText(m_ini.text(kSmtp, QStringLiteral("Host")));
    m_user->setText(m_ini.text(kSmtp, QStringLiteral("User")));
    m_fromAddress->setText(m_ini.text(kMail, QStringLiteral("From")));
    m_toAddress->setText(m_ini.text(kMail, QStringLiteral("To")));
    m_cc->setText(m_ini.text(kMail, QStringLiteral("CC")));
    m_caFile = m_ini.text(kSmtp, QStringLiteral("CAFile")).trimmed();

    QPointer<TMailerForm> self(this);
    const QString key = vaultKey();
    const std::optional<QString> legacy = m_ini.value(kSmtp, QStringLiteral("Pass"));
    m_ini.remove(kSmtp, QStringLiteral("Pass"));
    if (legacy && !legacy->isEmpty()) {
        // An older file kept the password in clear text: move it into the
        // secret store and take it out of the file at once.
        m_password->setText(*legacy);
        const QString password = *legacy;
        m_vault->write(key, password, [self, key, password](bool ok, const QString&) {
            if (!self)
                return;
            if (!ok) {
                self->m_vaultAvailable = false;
                self->noteNoVault();
            } else {
                self->m_storedKey = key;
                self->m_storedPassword = password;
            }
            if (const Status saved = self->m_ini.save(self->m_iniPath); !saved)
                self->insertStatusLine(QStringLiteral("ERROR: ") + saved.error().message);
        });
        return;
    }
    m_vault->read(key, [self, key](const PasswordVault::ReadResult& r) {
        if (!self)
            return;
        if (!r.available) {
            self->m_vaultAvailable = false;
            self->noteNoVault();
            return;
        }
        if (r.password) {
            self->m_storedKey = key;
            self->m_storedPassword = *r.password;
            if (self->m_password->text().isEmpty())
                self->m_password->setText(*r.password);
        }
    });
}

void TMailerForm::saveMailSettings()
{
    m_ini.setValue(kSmtp, QStringLiteral("Host"), m_host->text());
    m_ini.setValue(kSmtp, QStringLiteral("User"), m_user->text());
    m_ini.setValue(kMail, QStringLiteral("From"), m_fromAddress->text());
    m_ini.setValue(kMail, QStringLiteral("To"), m_toAddress->text());
    m_ini.setValue(kMail, QStringLiteral("CC"), m_cc->text());
    m_ini.remove(kSmtp, QStringLiteral("Pass"));
    if (const Status saved = m_ini.save(m_iniPath); !saved)
        tw::ui::showError(this, saved.error().message);

    if (!m_vaultAvailable)
        return; // the edit keeps the password for this session
    const QString key = vaultKey();
    const QString password = m_password->text();
    if (password.isEmpty()) {
        if (key == m_storedKey && !m_storedPassword.isEmpty()) {
            m_vault->remove(key);
            m_storedPassword.clear();
        }
        return;
    }
    if (key == m_storedKey && password == m_storedPassword)
        return;
    QPointer<TMailerForm> self(this);
    m_vault->write(key, password, [self, key, password](bool ok, const QString&) {
        if (!self)
            return;
        if (ok) {
            self->m_storedKey = key;
            self->m_storedPassword = password;
        } else {
            self->m_vaultAvailable = false;
            self->noteNoVault();
        }
    });
}

void TMailerForm::noteNoVault()
{
    if (m_noVaultNoted)
        return;
    const bool untouched = m_statusMemo->toPlainText() == m_openingShown;
    m_noVaultNoted = true;
    if (untouched)
        showOpeningLines();
    else
        insertStatusLine(uiText("mail.no_keyring"));
}

void TMailerForm::showOpeningLines()
{
    m_openingShown = openingLines();
    m_statusMemo->setPlainText(m_openingShown);
}

QString TMailerForm::openingLines() const
{
    return (m_noVaultNoted ? uiText("mail.no_keyring") + QLatin1Char('\n') : QString()) +
           uiText("mail.status") + QLatin1Char('\n');
}

void TMailerForm::retranslate()
{
    // The memo is a log: what happened stays as it was written, only the
    // window's opening lines follow the language.
    if (m_statusMemo->toPlainText() == m_openingShown)
        showOpeningLines();
}

void TMailerForm::done(int result)
{
    if (m_sending)
        return;
    saveMailSettings();
    QDialog::done(result);
}

void TMailerForm::closeEvent(QCloseEvent* event)
{
    if (m_sending) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TMailerForm::fillTipMail(const TipMailText& mail)
{
    m_subject->setText(mail.subject);
    m_body->setPlainText(mail.body);
    if (mail.linkLeftOut)
        insertStatusLine(uiText("mail.link_left_out"));
}

int TMailerForm::showTipMail(const TipFieldTexts& fields, const QDate& today, const EvaluationPage& page)
{
    fillTipMail(composeTipMail(fields, today, page));
    return exec();
}

void TMailerForm::insertStatusLine(const QString& line)
{
    QTextCursor cursor(m_statusMemo->document());
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(line + QLatin1Char('\n'));
}

void TMailerForm::reportError(const QString& text)
{
    insertStatusLine(QStringLiteral("ERROR: ") + text);
    tw::ui::showError(this, text, windowTitle());
}

void TMailerForm::showSmtpStatus(const QString& text)
{
    insertStatusLine(QStringLiteral("Status: ") + text);
}

void TMailerForm::warnFailedRecipient(const QString& serverText)
{
    tw::ui::dialogs().message(this, QMessageBox::Warning, windowTitle(),
                              QStringLiteral("ERROR:") + serverText, QMessageBox::Ok, QMessageBox::Ok);
}

void TMailerForm::closeAfterDisconnect()
{
    close();
}

void TMailerForm::makeHtmlBody()
{
    m_htmlBody->setPlainText(htmlFromText(m_body->toPlainText()));
}

void TMailerForm::addAttachment()
{
    const QString path =
        tw::ui::dialogs().openFileName(this, uiText("mail.attachment_title"), {}, uiText("mail.all_files"));
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    if (m_attachments->toPlainText().trimmed().isEmpty())
        m_attachments->setPlainText(path);
    else
        m_attachments->appendPlainText(path);
}

void TMailerForm::sendMail()
{
    if (m_sending)
        return;
    m_statusMemo->clear();

    MailMessage message;
    message.from = {m_fromName->text(), m_fromAddress->text()};
    message.to = {m_toName->text(), m_toAddress->text()};
    message.cc = splitAddressList(m_cc->text());
    message.bcc = splitAddressList(m_bcc->text());
    message.subject = m_subject->text();
    message.plainBody = m_body->toPlainText();
    message.htmlBody = m_htmlBody->toPlainText();
    message.attachments = m_attachments->toPlainText().split(QLatin1Char('\n'));
    message.readReceipt = m_readReceipt->isChecked();

    // Everything that can be checked here is checked before connecting.
    if (const auto host = parseSmtpHost(m_host->text()); !host) {
        reportError(host.error().message);
        return;
    }
    const auto built = buildMail(message);
    if (!built) {
        reportError(built.error().message);
        return;
    }

    SmtpSettings settings;
    settings.host = m_host->text();
    settings.user = m_user->text().trimmed();
    settings.password = m_password->text();
    settings.caFile = m_caFile;

    // The dialogue runs on a worker so the window keeps painting; its
    // events come back to this thread in order, before the end is seen.
    bool disconnected = false;
    SmtpEvents events;
    events.status = [this](const QString& line) {
        QMetaObject::invokeMethod(
            this, [this, line] { showSmtpStatus(line); }, Qt::QueuedConnection);
    };
    events.refused = [this](const QString&, const QString& text) {
        QMetaObject::invokeMethod(
            this, [this, text] { warnFailedRecipient(text); }, Qt::QueuedConnection);
    };
    events.disconnected = [&disconnected] { disconnected = true; };

    Status result;
    m_sending = true;
    m_sendButton->setEnabled(false);
    QThread* worker = QThread::create([&] { result = SmtpSender(settings, events).send(*built); });
    QEventLoop loop;
    connect(worker, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    worker->start();
    loop.exec();
    worker->wait();
    delete worker;
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    m_sending = false;
    m_sendButton->setEnabled(true);

    if (!result)
        reportError(result.error().message);
    if (disconnected)
        closeAfterDisconnect();
}

} // namespace tw::exchange::ui
