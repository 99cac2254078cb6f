#pragma once

#include "shell/form_fields.h"
#include "shell/ui/operations.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QWidget;

namespace tw::shell::ui {

// The handlers of the menu "Sprache/Language/Langue" of the main window: the
// nine language items (objectNames "Deutsch1" ... "Polnisch1") and the hidden
// "Export1". Each language item switches the captions to its language, sets
// `Sprache`, checks itself and unchecks the others.
class LanguageMenu : public QObject
{
    Q_OBJECT
public:
    // The program's top-level windows in creation order, the main window first.
    using WindowList = std::function<QList<QWidget*>()>;

    // Finds the menu items below form1 and connects them.
    LanguageMenu(QWidget* form1, tw::shell::FormFields& fields, WindowList windows,
                 QObject* parent = nullptr);

    // Creates the handlers as a child of form1 and offers the switch by
    // index to the other features (start-up switches to the stored
    // `Sprache` through it).
    static LanguageMenu* install(QWidget* form1, tw::shell::FormFields& fields, Operations& ops,
                                 WindowList windows);

    // The item of language `index` (0..8) chosen; other values change nothing.
    // Handler of the items Deutsch1 .. Polnisch1 (kLanguages names them).
    void chooseLanguage(int index);

    // Switches to language `code` with the files under Home "land"; a
    // language file that cannot be read is reported to the user.
    void loadLanguageFiles(const QString& baseTableFile, const QString& code);
    // Handler of the hidden menu item Export1.
    void exportCaptionTablesAs();

private:
    QPointer<QWidget> m_form1;
    tw::shell::FormFields& m_fields;
    WindowList m_windows;
    QList<QPointer<QAction>> m_items; // by `Sprache`; null where the item is missing
};

} // namespace tw::shell::ui
