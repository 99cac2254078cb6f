#include "exchange/handover_settings.h"

#include "core/program_texts.h"

namespace tw::exchange {

namespace {

struct HandOverValue
{
    const QString& name;
    QString HandOverSettings::*text;
};

const HandOverValue kValues[] = {
    {kPortalNameValue, &HandOverSettings::portalName},
    {kPartnerReferenceValue, &HandOverSettings::partnerReference},
    {kDefaultBaseLinkValue, &HandOverSettings::defaultBaseLink},
};

// Settings files of earlier versions hold the German default names; they
// are no names of the user's and follow the language like the defaults.
void forgetOldDefault(QString& name, const char* oldDefault)
{
    if (name == QString::fromUtf8(oldDefault))
        name.clear();
}

} // namespace

HandOverSettings HandOverSettings::load(const SettingsStore::Key& key)
{
    HandOverSettings s;
    s.brokerNames[0] = settings::valueOrFallback(key, settings::at(kBrokerName1Value)).toString();
    s.brokerNames[1] = settings::valueOrFallback(key, settings::at(kBrokerName2Value)).toString();
    for (const HandOverValue& v : kValues)
        s.*v.text = settings::valueOrFallback(key, settings::at(v.name)).toString();
    forgetOldDefault(s.brokerNames[0], "Online-Makler 1");
    forgetOldDefault(s.brokerNames[1], "Online-Makler 2");
    forgetOldDefault(s.portalName, "Online-Lottoportal");
    return s;
}

void HandOverSettings::save(SettingsStore::Key& key) const
{
    settings::write(key, kBrokerName1Value, brokerNames[0]);
    settings::write(key, kBrokerName2Value, brokerNames[1]);
    for (const HandOverValue& v : kValues)
        settings::write(key, v.name, this->*v.text);
}

QString HandOverSettings::brokerName(int target) const
{
    if (target != 0 && target != 1)
        return {};
    const QString& name = brokerNames[static_cast<size_t>(target)];
    if (!name.isEmpty())
        return name;
    return uiText(target == 0 ? "handover.broker_1" : "handover.broker_2");
}

QString HandOverSettings::portalDisplayName() const
{
    return portalName.isEmpty() ? uiText("handover.portal") : portalName;
}

} // namespace tw::exchange
