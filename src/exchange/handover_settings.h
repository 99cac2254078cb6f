#pragma once

#include "core/settings_store.h"
#include "core/settings_table.h"

#include <QString>

#include <array>

namespace tw::exchange {

// What the online hand-over needs to know about the brokers besides the
// number service: the names the user sees and the link used when the service
// gives none. Stored beside the other settings under value names of our own.
struct HandOverSettings
{
    // Items 0 and 1 of the print dialog's "Tippschein abgeben bei..." as the
    // user named them; empty: the names of the language shown.
    std::array<QString, 2> brokerNames;
    // Named on the link page of the second link and in the status bar;
    // empty: the name of the language shown.
    QString portalName;
    // Sent as "ref" when the portal choice is "Lottohelden".
    QString partnerReference = fallback(kPartnerReferenceValue);
    // The link used when the service gives none.
    QString defaultBaseLink = fallback(kDefaultBaseLinkValue);

    // Absent, empty or mistyped values keep their defaults.
    static HandOverSettings load(const SettingsStore::Key& key);
    void save(SettingsStore::Key& key) const;

    // The broker named for a hand-over target (0 or 1); empty for others.
    QString brokerName(int target) const;
    QString portalDisplayName() const;

private:
    static QString fallback(const QString& name) { return settings::at(name).fallback.toString(); }
};

} // namespace tw::exchange
