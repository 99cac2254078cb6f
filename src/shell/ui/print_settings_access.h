#pragma once

#include <QString>

#include <optional>

namespace tw::shell::ui {

// What start-up and shutdown need of the print settings window beyond its
// named controls: the printer and paper choice live in the printer layer.
// The stored printer, paper and orientation ("Drucker", "Drucker_Papier",
// "Drucker_Richtung"; nothing where a value is not stored).
struct StoredPrinterSettings
{
    std::optional<int> printer;
    std::optional<QString> paper;
    std::optional<int> landscape; // 1 landscape, 0 portrait
};

class PrintSettingsAccess
{
public:
    virtual ~PrintSettingsAccess() = default;
    // Kept until the print settings are first needed: choosing a printer and
    // reading its papers asks the print system, which a start need not wait for.
    virtual void restorePrinterSettings(const StoredPrinterSettings& stored) = 0;
};

} // namespace tw::shell::ui
