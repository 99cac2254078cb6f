#include "exchange/handover_settings.h"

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

} // namespace

HandOverSettings HandOverSettings::load(const SettingsStore::Key& key)
{
    HandOverSettings s;
    s.brokerNames[0] = settings::valueOrFallback(key, settings::at(kBrokerName1Value)).toString();
    s.brokerNames[1] = settings::valueOrFallback(key, settings::at(kBrokerName2Value)).toString();
    for (const HandOverValue& v : kValues)
        s.*v.text = settings::valueOrFallback(key, settings::at(v.name)).toString();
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
    return target == 0 || target == 1 ? brokerNames[static_cast<size_t>(target)] : QString();
}

} // namespace tw::exchange
