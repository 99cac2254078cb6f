#include "shell/ui/language_menu.h"

#include "shell/language_files.h"
#include "shell/languages.h"
#include "shell/ui/dialogs.h"
#include "shell/ui/language_switch.h"
#include "shell/ui/main_window.h"
#include "shell/ui/qt_translations.h"

#include "core/messages.h"
#include "core/program_texts.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

namespace tw::shell::ui {

LanguageMenu::LanguageMenu(QWidget* form1, tw::shell::FormFields& fields, WindowList windows, QObject* parent)
    : QObject(parent), m_form1(form1), m_fields(fields), m_windows(std::move(windows))
{
    for (int i = 0; i < static_cast<int>(kLanguages.size()); ++i) {
        auto* item = form1->findChild<QAction*>(QLatin1String(kLanguages[static_cast<size_t>(i)].action));
        m_items << item;
        if (!item)
            continue;
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, i] { chooseLanguage(i); });
    }
    if (auto* exportItem = form1->findChild<QAction*>(QStringLiteral("Export1")))
        connect(exportItem, &QAction::triggered, this, &LanguageMenu::exportCaptionTablesAs);
}

LanguageMenu* LanguageMenu::install(QWidget* form1, tw::shell::FormFields& fields, Operations& ops,
                                    WindowList windows)
{
    auto* menu = new LanguageMenu(form1, fields, std::move(windows), form1);
    ops.switchLanguage = [menu = QPointer<LanguageMenu>(menu)](int index) {
        if (menu)
            menu->chooseLanguage(index);
    };
    return menu;
}

void LanguageMenu::chooseLanguage(int index)
{
    const std::optional<Language> language = languageAt(index);
    if (!language)
        return;
    auto* form = qobject_cast<TForm1*>(m_form1);
    if (form)
        Q_EMIT form->languageAboutToSwitch();
    loadLanguageFiles(baseTablePath(m_fields.Home), QString::fromLatin1(language->code));
    const QLocale locale(QString::fromLatin1(language->locale));
    setProgramLocale(locale);
    // Qt's own dialogs follow, also where the program has no language files.
    useQtTranslations(locale);
    m_fields.Sprache = index;
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items[i])
            m_items[i]->setChecked(i == index);
    }
    if (form)
        Q_EMIT form->languageSwitched();
}

void LanguageMenu::loadLanguageFiles(const QString& baseTableFile, const QString& code)
{
    if (Status s = ui::loadLanguageFiles(m_windows(), baseTableFile, code); !s) {
        tw::ui::showError(m_form1, s.error().message);
        return;
    }
    // The table gives the slip-number label its design caption ("Losnr."),
    // which would hide the slip number until the next check or print; it
    // shows the number again, in the words of the new message table.
    auto* label = m_form1->findChild<QLabel*>(QStringLiteral("Losnummer"));
    auto* memo = m_form1->findChild<QPlainTextEdit*>(QStringLiteral("Memo2"));
    if (label && memo) {
        const QStringList messages = memo->toPlainText().split(QLatin1Char('\n'));
        label->setText(m_fields.LosNr.isEmpty()
                           ? messageAt(messages, 54)
                           : messageAt(messages, 12) + QStringLiteral(": ") + m_fields.LosNr);
    }
}

void LanguageMenu::exportCaptionTablesAs()
{
    ui::exportCaptionTablesAs(m_windows(), m_form1, baseTablePath(m_fields.Home));
}

} // namespace tw::shell::ui
