#include "exchange/handover_settings.h"

namespace tw::exchange {

namespace {

void readString(const SettingsStore::Key& key, const QString& name, QString& out)
{
    const auto value = key.value(name);
    if (value && value->kind == SettingsStore::Kind::String && !value->string.isEmpty())
        out = value->string;
}

} // namespace

HandOverSettings HandOverSettings::load(const SettingsStore::Key& key)
{
    HandOverSettings s;
    readString(key, kBrokerName1Value, s.brokerNames[0]);
    readString(key, kBrokerName2Value, s.brokerNames[1]);
    readString(key, kPortalNameValue, s.portalName);
    readString(key, kPartnerReferenceValue, s.partnerReference);
    readString(key, kDefaultBaseLinkValue, s.defaultBaseLink);
    return s;
}

void HandOverSettings::save(SettingsStore::Key& key) const
{
    key.writeString(kBrokerName1Value, brokerNames[0]);
    key.writeString(kBrokerName2Value, brokerNames[1]);
    key.writeString(kPortalNameValue, portalName);
    key.writeString(kPartnerReferenceValue, partnerReference);
    key.writeString(kDefaultBaseLinkValue, defaultBaseLink);
}

QString HandOverSettings::brokerName(int target) const
{
    return target == 0 || target == 1 ? brokerNames[static_cast<size_t>(target)] : QString();
}

} // namespace tw::exchange
