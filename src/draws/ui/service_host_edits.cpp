#include "draws/ui/service_host_edits.h"

#include <QLineEdit>
#include <QWidget>

namespace tw::draws::ui {

void showServiceHosts(QWidget* form1, const ServiceSettings& hosts)
{
    if (!form1)
        return;
    for (const ServiceHostField& field : serviceHostFields())
        if (auto* edit = form1->findChild<QLineEdit*>(settings::at(field.value).control))
            edit->setText(hosts.*field.host);
}

ServiceSettings serviceHostsFromEdits(const QWidget* form1)
{
    ServiceSettings hosts;
    if (!form1)
        return hosts;
    for (const ServiceHostField& field : serviceHostFields()) {
        const auto* edit = form1->findChild<QLineEdit*>(settings::at(field.value).control);
        const QString text = edit ? edit->text().trimmed() : QString();
        if (!text.isEmpty())
            hosts.*field.host = text;
    }
    return hosts;
}

Result<ProxySettings> proxyOfEdits(const QWidget* form1)
{
    const auto text = [form1](const char* name) {
        const auto* edit = form1 ? form1->findChild<QLineEdit*>(QString::fromLatin1(name)) : nullptr;
        return edit ? edit->text() : QString();
    };
    return proxyFromEdits(text("ProxyHostEdit"), text("ProxyPortEdit"));
}

} // namespace tw::draws::ui
