#pragma once

#include <QString>

namespace tw::app::ui {

// Qt's own texts (the standard buttons of message and input boxes, the file
// dialogs, the print and page set-up dialogs) in the language the program
// shows, from the qtbase catalogue of Qt's translations. English is Qt's own
// language and needs none.

// The catalogue's language for a language code of the program ("sp" is
// Spanish "es", "cz" Czech "cs").
QString qtLanguage(const QString& programCode);

// Replaces the Qt catalogue in use by the one for `programCode`; false (and
// Qt's English texts) when Qt ships none for it.
bool useQtTranslations(const QString& programCode);

} // namespace tw::app::ui
