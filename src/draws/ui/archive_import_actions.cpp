#include "draws/ui/archive_import_actions.h"

#include "core/program_texts.h"
#include "core/service_settings.h"
#include "draws/payout_store.h"
#include "draws/ui/draw_database_actions.h"
#include "draws/ui/service_host_edits.h"
#include "shell/ui/dialogs.h"
#include "shell/ui/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include <memory>

namespace tw::draws::ui {

namespace {

// Disagreements beyond this many are counted, not listed, in the message box.
constexpr int kListedDisagreements = 20;

} // namespace

ArchiveImportActions::ArchiveImportActions(shell::ui::TForm1& form, DrawDatabaseActions& database)
    : QObject(&form), m_form(form), m_database(database)
{
    setObjectName(QStringLiteral("ArchiveImportActions"));
    if (auto* button = form.findChild<QAbstractButton*>(QStringLiteral("ArchivImportieren")))
        connect(button, &QAbstractButton::clicked, this, &ArchiveImportActions::importArchiveFile);
    if (auto* button = form.findChild<QAbstractButton*>(QStringLiteral("ArchivLaden")))
        connect(button, &QAbstractButton::clicked, this, &ArchiveImportActions::importArchiveFromWeb);
    if (auto* menu = form.findChild<QAction*>(QStringLiteral("ArchivImportieren1")))
        connect(menu, &QAction::triggered, this, &ArchiveImportActions::importArchiveFile);
}

void ArchiveImportActions::importArchiveFile()
{
    if (m_database.job().running() || m_database.readOnly())
        return;
    const QString path = tw::ui::dialogs().openFileName(&m_form, uiText("archive.open_title"), m_form.f.Home,
                                                        uiText("archive.open_filter"));
    if (path.isEmpty())
        return;
    start(path, false);
}

void ArchiveImportActions::importArchiveFromWeb()
{
    if (m_database.job().running() || m_database.readOnly())
        return;
    const QString address = serviceHostsFromEdits(&m_form).archiveAddress.trimmed();
    if (address.isEmpty()) {
        tw::ui::showInformation(&m_form, uiText("archive.no_address"));
        return;
    }
    start(address, true);
}

void ArchiveImportActions::start(const QString& source, bool web)
{
    ProxySettings proxy;
    if (web) {
        const auto fromEdits = proxyOfEdits(&m_form);
        if (!fromEdits) {
            m_form.setStatusPanel(1, fromEdits.error().message);
            return;
        }
        proxy = *fromEdits;
    }
    const QString shown = web ? source : QDir::toNativeSeparators(source);
    ArchiveImportRequest request;
    request.drawFile = m_form.f.drawFilePath();
    request.payoutStore = m_form.f.Home + kPayoutStoreFileName;
    request.sourceName = shown;
    m_form.setStatusPanel(1, uiText("archive.importing").arg(shown));
    m_database.startWriterJob([this, request, source, web, proxy, fetch = m_database.fetch()](JobContext&) {
        auto report = std::make_shared<Result<ArchiveImportReport>>(Error{});
        Result<QByteArray> bytes = web ? downloadArchive(source, proxy, fetch) : readArchiveFile(source);
        if (!bytes) {
            *report = bytes.error();
        } else {
            ArchiveImportRequest withBytes = request;
            withBytes.bytes = std::move(bytes).value();
            *report = importArchive(withBytes);
        }
        return [this, report] { finish(*report); };
    });
}

void ArchiveImportActions::finish(const Result<ArchiveImportReport>& report)
{
    if (!report) {
        m_form.setStatusPanel(1, QString());
        tw::ui::showError(&m_form, report.error().message);
        return;
    }
    m_form.setStatusPanel(1, report->statusText());
    if (!report->disagreements.empty()) {
        QStringList lines;
        const int count = static_cast<int>(report->disagreements.size());
        for (int i = 0; i < std::min(count, kListedDisagreements); ++i)
            lines << disagreementLine(report->disagreements[static_cast<size_t>(i)]);
        if (count > kListedDisagreements)
            lines << uiText("archive.more_disagreements").arg(count - kListedDisagreements);
        tw::ui::showInformation(&m_form,
                                uiText("archive.disagreements").arg(report->summary(), lines.join(u'\n')));
    }
    if (!report->payoutError.isEmpty())
        tw::ui::showError(&m_form, report->payoutError);
    // The draw on display may have got values it lacked; the chart new payouts.
    if (m_form.ops.showPickedDrawAndCheck)
        m_form.ops.showPickedDrawAndCheck();
    if (m_form.ops.showPayouts)
        m_form.ops.showPayouts();
}

void installArchiveImport(shell::ui::TForm1& form)
{
    if (auto* database = form.findChild<DrawDatabaseActions*>())
        new ArchiveImportActions(form, *database);
}

} // namespace tw::draws::ui
