// The shipped language files in the running windows: the base table is the
// export of the windows as they are, every language switches captions,
// hints, radio items and messages, and "Deutsch" brings the design back.
#include "app/ui/windows.h"
#include "core/messages.h"
#include "core/program_texts.h"
#include "shell/language_files.h"
#include "shell/languages.h"
#include "shell/ui/language_switch.h"
#include "shell/ui/main_window.h"
#include "shell/ui/widgets.h"
#include "support/test_support.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::shell;
using namespace tw::shell::ui;
using namespace tw::app::ui;

namespace {

QString landDir()
{
    return QDir(test::assetDir()).filePath("land");
}

// Every text a switch can change, by window and component.
QMap<QString, QString> captionsOf(const QList<QWidget*>& windows)
{
    QMap<QString, QString> texts;
    for (QWidget* window : windows) {
        for (QObject* component : ownedComponents(window)) {
            const CaptionRole role = captionRole(component);
            if (role == CaptionRole::None)
                continue;
            const QString key = window->objectName() + '.' + component->objectName();
            texts[key + ".caption"] = captionText(component, role);
            texts[key + ".hint"] = hintText(component, role);
        }
    }
    QWidget* form1 = windows.first();
    for (const char* name : {"RadioGroup1", "RadioGroup2", "RadioGroup3", "RadioGroup4"})
        texts[QString::fromLatin1(name) + ".items"] =
            form1->findChild<tw::ui::RadioGroup*>(QLatin1String(name))->items().join('|');
    return texts;
}

// The mail window keeps its INI file in Home; a temporary one keeps the
// build folder clean.
class ScopedHome
{
public:
    explicit ScopedHome(const QString& path) : m_saved(qgetenv("TIPPWERK_HOME"))
    {
        qputenv("TIPPWERK_HOME", path.toUtf8());
    }
    ~ScopedHome()
    {
        if (m_saved.isNull())
            qunsetenv("TIPPWERK_HOME");
        else
            qputenv("TIPPWERK_HOME", m_saved);
    }

private:
    QByteArray m_saved;
};

class ShippedLanguages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        windows = tw::app::ui::createWindows();
        form = windows->form1;
        form->f.Home = landDir().chopped(4); // the asset folder, with its separator
    }

    test::TempHome home;
    ScopedHome scopedHome{home.path()};
    std::unique_ptr<Windows> windows;
    TForm1* form = nullptr;
};

// A control added to a window (or a caption changed) without making the
// base table anew shifts the search window of every later entry.
TEST_F(ShippedLanguages, BaseTableIsTheExportOfTheWindows)
{
    const QString file = home.file("bezeich.txt");
    ASSERT_TRUE(exportCaptionTables(windows->inCreationOrder(), file));
    const char* const advice =
        "the windows changed: run scripts/make_language_files.py --export build/bin/tippwerk";
    const auto exported = readLanguageLines(file);
    const auto shipped = readLanguageLines(QDir(landDir()).filePath("bezeich.txt"));
    ASSERT_TRUE(exported && shipped);
    EXPECT_EQ(*shipped, *exported) << advice;
    const auto exportedTrans = readLanguageLines(file + ".trans");
    const auto german = readLanguageLines(QDir(landDir()).filePath("bezeich.txt.de"));
    ASSERT_TRUE(exportedTrans && german);
    EXPECT_EQ(*german, *exportedTrans) << advice;
}

// A sample of every kind that takes part: a button, a check box, a tab, a
// menu item, the title of another window, a radio item, a message; the
// tag-8 controls stay as they are in every language.
TEST_F(ShippedLanguages, EachLanguageSwitchesCaptionsRadioItemsAndMessages)
{
    struct Case
    {
        int sprache;
        const char* button;   // BitBtn4
        const char* checkBox; // CheckBox16
        const char* tab;      // TabSheet6
        const char* menuItem; // Aktualisieren1
        const char* form5;    // title of TForm5
        const char* radio3;   // first item of RadioGroup3 and RadioGroup4
        const char* stop;     // message 16
        const char* ownText;  // start of a text of the program's own table
    };
    const Case cases[] = {
        {1, "&Generate lines", "Saturday draws", "Generation", "&Update", "Print settings for the lotto slip",
         "how often", "Stop", "The text file"},
        {2, "&Calculer les grilles", "Tirages du samedi", "Calcul", "&Actualiser",
         "Réglages d'impression du bulletin de loto", "combien de fois", "Arrêter", "Le fichier de textes"},
        {3, "&Calcular apuestas", "Sorteos del sábado", "Cálculo", "&Actualizar",
         "Ajustes de impresión del boleto", "cuántas veces", "Parar", "No se puede leer"},
        {4, "Kolonları &hesapla", "Cumartesi çekilişleri", "Hesaplama", "&Güncelle",
         "Loto kuponu yazdırma ayarları", "kaç kez", "Durdur", "%1 metin dosyası"},
        {5, "&Рассчитать комбинации", "Тиражи субботы", "Расчёт", "&Обновить",
         "Настройки печати лотерейного билета", "сколько раз", "Стоп", "Не удаётся прочитать"},
        {6, "Rijen &berekenen", "Trekkingen op zaterdag", "Berekening", "&Bijwerken",
         "Afdrukinstellingen voor het lottoformulier", "hoe vaak", "Stoppen", "Het tekstbestand"},
        {7, "&Vypočítat sloupce", "Sobotní tahy", "Výpočet", "&Aktualizovat", "Nastavení tisku sázenky",
         "kolikrát", "Zastavit", "Soubor textů"},
        {8, "&Oblicz zakłady", "Losowania sobotnie", "Obliczanie", "&Aktualizuj",
         "Ustawienia druku kuponu lotto", "ile razy", "Zatrzymaj", "Nie można odczytać"},
        {0, "Tipps &berechnen", "Samstag Ziehungen", "Berechnung", "&Aktualisieren",
         "Druckeeinstellungen für den Lottoschein", "wie oft", "Stoppen", "Die Textdatei"},
    };
    ASSERT_TRUE(form->ops.switchLanguage) << "the language menu is wired";
    form->tipField(1, 1)->setText("7");
    auto* tabs = form->ctl<QTabWidget>("PageControl1");
    for (const Case& c : cases) {
        SCOPED_TRACE(kLanguages[static_cast<size_t>(c.sprache)].code);
        form->ops.switchLanguage(c.sprache);
        EXPECT_EQ(form->f.Sprache, c.sprache);
        EXPECT_EQ(form->ctl<QPushButton>("BitBtn4")->text(), QString::fromUtf8(c.button));
        EXPECT_EQ(form->ctl<QAbstractButton>("CheckBox16")->text(), QString::fromUtf8(c.checkBox));
        EXPECT_EQ(tabs->tabText(tabs->indexOf(form->ctl<QWidget>("TabSheet6"))), QString::fromUtf8(c.tab));
        EXPECT_EQ(form->ctl<QAction>("Aktualisieren1")->text(), QString::fromUtf8(c.menuItem));
        EXPECT_EQ(windows->form5Widget()->windowTitle(), QString::fromUtf8(c.form5));
        for (const char* group : {"RadioGroup3", "RadioGroup4"})
            EXPECT_EQ(form->ctl<tw::ui::RadioGroup>(group)->items().value(0), QString::fromUtf8(c.radio3))
                << group;
        EXPECT_EQ(form->message(16), QString::fromUtf8(c.stop));
        EXPECT_EQ(form->message(27), QString()) << "reserved";
        EXPECT_TRUE(uiText("language.texts_unreadable").startsWith(QString::fromUtf8(c.ownText)))
            << uiText("language.texts_unreadable").toStdString();
        for (int i = 0; i < static_cast<int>(kLanguages.size()); ++i)
            EXPECT_EQ(form->ctl<QAction>(kLanguages[static_cast<size_t>(i)].action)->isChecked(),
                      i == c.sprache);
        EXPECT_EQ(form->ctl<QLabel>("Label43")->text(), "Vorlanzs Tippwerk") << "tag 8";
        EXPECT_EQ(form->tipField(1, 1)->text(), "7") << "tag 8";
    }
}

// After any language, "Deutsch" restores every caption, hint and radio item
// of the design and the German messages.
TEST_F(ShippedLanguages, DeutschRestoresTheDesignAfterEveryLanguage)
{
    const QMap<QString, QString> design = captionsOf(windows->inCreationOrder());
    for (int i = 1; i < static_cast<int>(kLanguages.size()); ++i) {
        SCOPED_TRACE(kLanguages[static_cast<size_t>(i)].code);
        form->ops.switchLanguage(i);
        const QMap<QString, QString> switched = captionsOf(windows->inCreationOrder());
        EXPECT_NE(switched.value("Form1.BitBtn4.caption"), design.value("Form1.BitBtn4.caption"));
        EXPECT_NE(switched.value("RadioGroup2.items"), design.value("RadioGroup2.items"));
        form->ops.switchLanguage(0);
        const QMap<QString, QString> back = captionsOf(windows->inCreationOrder());
        for (auto it = design.cbegin(); it != design.cend(); ++it) {
            // The slip-number label shows the slip number (here: the question
            // for it), not its design caption, after every switch.
            if (it.key() == QLatin1String("Form1.Losnummer.caption")) {
                EXPECT_EQ(back.value(it.key()), QStringLiteral("Scheinnummer?"));
                continue;
            }
            EXPECT_EQ(back.value(it.key()), it.value()) << it.key();
        }
        for (int n = 0; n < kMessageCount; ++n)
            EXPECT_EQ(form->message(n), messageAt(defaultMessageTable(), n)) << n;
    }
}

} // namespace

namespace {

// The texts a user reads on a window: labels, buttons, group titles, tabs.
QMap<const QObject*, QString> visibleTexts(QWidget* window)
{
    QMap<const QObject*, QString> texts;
    for (QLabel* label : window->findChildren<QLabel*>())
        texts[label] = label->text();
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        texts[button] = button->text();
    for (QGroupBox* box : window->findChildren<QGroupBox*>())
        texts[box] = box->title();
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            texts[tabs->widget(i)] = tabs->tabText(i);
    return texts;
}

QString describe(const QObject* object)
{
    QStringList path;
    for (const QObject* o = object; o; o = o->parent())
        path.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                               : o->objectName());
    return path.join('/');
}

bool hasWords(const QString& text)
{
    int letters = 0;
    for (QChar c : text)
        letters += c.isLetter() ? 1 : 0;
    return letters >= 2;
}

// "xx1xxx" and the like: which digits of a number are meant.
bool isDigitPattern(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^[x0-9]+$"));
    return pattern.match(text).hasMatch();
}

// Qt's own parts (a date field's calendar) speak the locale's language.
bool isQtPart(const QObject* object)
{
    for (const QObject* o = object; o; o = o->parent())
        if (o->objectName().startsWith(QLatin1String("qt_")))
            return true;
    return false;
}

// The print settings' choices of a regional lottery and of a hand-over
// service are names, not sentences; only the main window's radio groups
// have translated items.
bool isSlipChoice(const QWidget* window, const QObject* object)
{
    return window->objectName() == QLatin1String("Form5") && qobject_cast<const QRadioButton*>(object) &&
           qobject_cast<const tw::ui::RadioGroup*>(object->parent());
}

} // namespace

// Switching to English leaves no German text on the main window or the
// print settings: every visible caption has an entry of its own.
TEST_F(ShippedLanguages, EnglishLeavesNoGermanTextOnTheMainWindowAndPrintSettings)
{
    // Names of games and of the program read the same in every language.
    const QSet<QString> sameInEveryLanguage = {
        "Vorlanzs Tippwerk", "Spiel 77", "Super 6", "Super6", "Glücksspirale", "Superzahl", "Extra", "OK",
    };
    const QList<QWidget*> checked = {form, windows->form5Widget()};
    struct Shown
    {
        QPointer<QObject> component;
        QString german;
    };
    QList<QList<Shown>> design;
    for (QWidget* window : checked) {
        QList<Shown> shown;
        const QMap<const QObject*, QString> texts = visibleTexts(window);
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            shown.append({const_cast<QObject*>(it.key()), it.value()});
        design.append(shown);
    }
    form->ops.switchLanguage(1);
    for (int w = 0; w < checked.size(); ++w) {
        const QMap<const QObject*, QString> english = visibleTexts(checked[w]);
        for (const Shown& shown : design[w]) {
            // A radio group makes new buttons for its translated items.
            if (!shown.component)
                continue;
            const QString text = QString(shown.german).remove('&').trimmed();
            if (!hasWords(text) || isDigitPattern(text) || text.startsWith(QLatin1String("http")) ||
                sameInEveryLanguage.contains(text) || tw::ui::tag(shown.component) != 0 ||
                isQtPart(shown.component) || isSlipChoice(checked[w], shown.component))
                continue;
            EXPECT_NE(english.value(shown.component), shown.german)
                << describe(shown.component) << " \"" << shown.german.toStdString() << "\" stays German";
        }
    }
}

// The placeholders of the window's own making follow a switch and come back.
TEST_F(ShippedLanguages, OwnPlaceholdersFollowTheLanguage)
{
    const QString edits[] = {"ProxyHostEdit", "ArchivAdresseEdit"};
    QStringList german;
    for (const QString& name : edits)
        german << form->ctl<QLineEdit>(name)->placeholderText();
    form->ops.switchLanguage(1);
    EXPECT_EQ(form->ctl<QLineEdit>("ProxyHostEdit")->placeholderText(), "no proxy");
    EXPECT_EQ(form->ctl<QLineEdit>("ArchivAdresseEdit")->placeholderText(),
              "https://… (CSV download of the winning numbers and payouts)");
    form->ops.switchLanguage(0);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(form->ctl<QLineEdit>(edits[i])->placeholderText(), german[i]) << edits[i].toStdString();
}
