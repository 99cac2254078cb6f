#pragma once

#include "core/messages.h"
#include "shell/ui/main_window.h"

#include <QStringList>

namespace tw::tips::ui {

// The message table as the window holds it now (after a language switch
// too), for the core functions that take a table.
inline QStringList messageTable(const tw::shell::ui::TForm1& form)
{
    QStringList table;
    table.reserve(kMessageCount);
    for (int n = 0; n < kMessageCount; ++n)
        table << form.message(n);
    return table;
}

} // namespace tw::tips::ui
