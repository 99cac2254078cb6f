#pragma once

#include <QLocale>

namespace tw::shell::ui {

// Qt's own texts (the standard buttons of message and input boxes, the file
// dialogs, the print and page set-up dialogs) in the language the program
// shows, from the qtbase catalogue of Qt's translations. English is Qt's own
// language and needs none.

// Replaces the Qt catalogue in use by the one for the language of `locale`
// (the locale of a program language); false (and Qt's English texts) when
// Qt ships none for it.
bool useQtTranslations(const QLocale& locale);

} // namespace tw::shell::ui
