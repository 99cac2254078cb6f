#include "draws/ui/service_host_edits.h"

#include <QLineEdit>
#include <QWidget>

namespace tw::draws::ui {

namespace {

struct HostEdit
{
    const QString& name;
    QString ServiceSettings::*host;
};

const HostEdit kEdits[] = {
    {kNumbersHostEdit, &ServiceSettings::numbersHost},
    {kLottoHostEdit, &ServiceSettings::lottoHost},
    {kEvaluationHostEdit, &ServiceSettings::evaluationHost},
    {kStatisticsHostEdit, &ServiceSettings::statisticsHost},
    {kArchiveAddressEdit, &ServiceSettings::archiveAddress},
};

} // namespace

void showServiceHosts(QWidget* form1, const ServiceSettings& hosts)
{
    if (!form1)
        return;
    for (const HostEdit& e : kEdits)
        if (auto* edit = form1->findChild<QLineEdit*>(e.name))
            edit->setText(hosts.*e.host);
}

ServiceSettings serviceHostsFromEdits(const QWidget* form1)
{
    ServiceSettings hosts;
    if (!form1)
        return hosts;
    for (const HostEdit& e : kEdits) {
        const auto* edit = form1->findChild<QLineEdit*>(e.name);
        const QString text = edit ? edit->text().trimmed() : QString();
        if (!text.isEmpty())
            hosts.*e.host = text;
    }
    return hosts;
}

} // namespace tw::draws::ui
