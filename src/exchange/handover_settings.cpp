#include "exchange/handover_settings.h"

#include "core/program_texts.h"

namespace tw::exchange {

namespace {

void readString(const SettingsStore::Key& key, const QString& name, QString& out)
{
    const auto value = key.value(name);
    if (value && value->kind == SettingsStore::Kind::String && !value->string.isEmpty())
        out = value->string;
}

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
    readString(key, kBrokerName1Value, s.brokerNames[0]);
    readString(key, kBrokerName2Value, s.brokerNames[1]);
    readString(key, kPortalNameValue, s.portalName);
    readString(key, kPartnerReferenceValue, s.partnerReference);
    readString(key, kDefaultBaseLinkValue, s.defaultBaseLink);
    forgetOldDefault(s.brokerNames[0], "Online-Makler 1");
    forgetOldDefault(s.brokerNames[1], "Online-Makler 2");
    forgetOldDefault(s.portalName, "Online-Lottoportal");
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
