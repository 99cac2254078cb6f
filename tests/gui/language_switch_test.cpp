#include "core/legacy_text.h"
#include "core/messages.h"
#include "shell/form_fields.h"
#include "shell/language_files.h"
#include "shell/ui/dialogs.h"
#include "shell/ui/language_menu.h"
#include "shell/ui/language_switch.h"
#include "shell/ui/widgets.h"
#include "support/test_support.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace tw;
using namespace tw::shell;
using namespace tw::shell::ui;

namespace {

// A small copy of the program's windows: a main window "Form1" with a
// language menu, a page control, every kind of control that takes part in a
// switch (and some that must not), and a dialog "Form5" created after it.
struct Windows
{
    std::unique_ptr<QMainWindow> form1 = std::make_unique<QMainWindow>();
    std::unique_ptr<QDialog> form5 = std::make_unique<QDialog>();

    Windows()
    {
        form1->setObjectName("Form1");
        form1->setWindowTitle("Lottozahlen");

        auto* aktualisieren = new QAction("&Aktualisieren", form1.get());
        aktualisieren->setObjectName("Aktualisieren1");
        aktualisieren->setStatusTip("Ziehungen holen");
        form1->menuBar()->addAction(aktualisieren);
        auto* sprache = new QMenu("Sprache/Language/Langue", form1->menuBar());
        sprache->setObjectName("Sprache1");
        form1->menuBar()->addMenu(sprache);
        const char* items[][2] = {
            {"Deutsch1", "Deutsch"},   {"Englisch1", "Englisch"},      {"Franzsisch1", "Französisch"},
            {"Spanisch1", "Spanisch"}, {"Trkisch1", "Türkisch"},       {"Russisch1", "Russisch"},
            {"Polnisch1", "Polnisch"}, {"schechisch1", "Tschechisch"}, {"Niederlndisch1", "Niederländisch"}};
        for (const auto& item : items) {
            auto* action = new QAction(QString::fromUtf8(item[1]), sprache);
            action->setObjectName(item[0]);
            sprache->addAction(action);
        }
        auto* separator = new QAction(sprache);
        separator->setSeparator(true);
        separator->setObjectName("N5");
        separator->setVisible(false);
        sprache->addAction(separator);
        auto* exportItem = new QAction("Export", sprache);
        exportItem->setObjectName("Export1");
        exportItem->setVisible(false);
        sprache->addAction(exportItem);

        auto* central = new QWidget(form1.get());
        form1->setCentralWidget(central);
        auto* tabs = new QTabWidget(central);
        tabs->setObjectName("PageControl1");
        auto* tab1 = new QWidget;
        tab1->setObjectName("TabSheet1");
        tabs->addTab(tab1, "Lottotipp");
        auto* tab6 = new QWidget;
        tab6->setObjectName("TabSheet6");
        tabs->addTab(tab6, "Berechnung");
        tw::ui::setHint(tab6, "Parameter der Tippberechnung");

        add<QPushButton>(tab1, "BitBtn4", "Tipps &berechnen", "Berechnet neue Tipps");
        add<QToolButton>(tab1, "SpeedButton12", "Schein drucken", "Druckt den Schein");
        add<tw::ui::ClickLabel>(tab1, "Label28", "1. Tipp",
                                "Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!");
        tw::ui::setTag(add<QLabel>(tab1, "Label43", "Tippwerk 6 aus 49", "Produkt"), 8);
        add<QLabel>(tab1, "Label13", "123", "");
        add<QLabel>(tab1, "Label99", "", "");
        auto* edit1 = add<QLineEdit>(tab1, "Edit1", "7", "Zahl");
        tw::ui::setTag(edit1, 8);
        add<QLineEdit>(tab1, "Edit80", "12", "Anzahl der Tipps");
        auto* spin = add<QSpinBox>(tab1, "Edit85", "", "Anzahl der Läufe");
        new tw::ui::UpDown("UpDown12", spin, 1, 100, 10);
        add<QLineEdit>(tab1, "Edit81", "0,50", "0,50");
        add<QLineEdit>(tab1, "Edit82", "0,80", "");
        add<QCheckBox>(tab1, "CheckBox16", "Samstag Ziehungen", "");
        auto* memo2 = new QPlainTextEdit(tab1);
        memo2->setObjectName("Memo2");
        memo2->setPlainText(defaultMessageTable().join('\n'));
        memo2->hide();

        auto* box = new QGroupBox("Statistik", tab6);
        box->setObjectName("GroupBox1");
        add<QFrame>(tab6, "Panel1", "", "Tafel");
        add<QFrame>(tab6, "Panel2", "", "");
        radio(tab6, "RadioGroup1", "Superzahl Option", {"keine", "gerade", "ungerade"}, 1);
        radio(tab6, "RadioGroup2", "Super6, Spiel77 und Gluecksspirale Option", {"a", "b"}, 0);
        radio(tab6, "RadioGroup3", "Super6", {"wie oft", "ausstehend"}, 1);
        radio(tab6, "RadioGroup4", "Spiel 77", {"wie oft", "ausstehend"}, 0);
        add<QRadioButton>(tab6, "RadioButton1", "Samstag", "");

        form5->setObjectName("Form5");
        form5->setWindowTitle("Druckeinstellungen");
        add<QLabel>(form5.get(), "Label1", "Papier", "Papierwahl");
        add<QPushButton>(form5.get(), "BitBtn1", "Drucken", "");
        add<QCheckBox>(form5.get(), "CheckBox1", "Spiel 77", "");
    }

    QList<QWidget*> list() const { return {form1.get(), form5.get()}; }

    template <class T>
    static T* add(QWidget* parent, const char* name, const QString& caption, const QString& hint)
    {
        T* w = nullptr;
        if constexpr (std::is_same_v<T, tw::ui::ClickLabel>)
            w = new T(QString(), parent);
        else
            w = new T(parent);
        w->setObjectName(name);
        if constexpr (std::is_base_of_v<QLabel, T> || std::is_base_of_v<QAbstractButton, T> ||
                      std::is_same_v<QLineEdit, T>)
            w->setText(caption);
        tw::ui::setHint(w, hint);
        return w;
    }

    static void radio(QWidget* parent, const char* name, const QString& title, const QStringList& items,
                      int index)
    {
        auto* group = new tw::ui::RadioGroup(title, parent);
        group->setObjectName(name);
        group->setItems(items);
        group->setItemIndex(index);
    }

    template <class T = QObject> T* find(const QString& name) const
    {
        for (QWidget* w : list()) {
            if (w->objectName() == name)
                return qobject_cast<T*>(w);
            if (auto* c = w->findChild<T*>(name))
                return c;
        }
        return nullptr;
    }

    QStringList messages() const { return find<QPlainTextEdit>("Memo2")->toPlainText().split('\n'); }
};

// Everything a switch may change, per component ("Form1.BitBtn4"), read
// straight from the Qt widgets.
struct Texts
{
    QString caption;
    QString hint;
    QString text;
    int charset = 1;
    bool operator==(const Texts&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Texts& t)
{
    return os << '[' << t.caption.toStdString() << " | " << t.hint.toStdString() << " | "
              << t.text.toStdString() << " | " << t.charset << ']';
}

std::map<QString, Texts> snapshot(const Windows& w)
{
    std::map<QString, Texts> out;
    for (QWidget* window : w.list()) {
        for (QObject* c : ownedComponents(window)) {
            Texts t;
            if (auto* a = qobject_cast<QAction*>(c)) {
                t.caption = a->text();
                t.hint = a->statusTip();
            } else if (auto* m = qobject_cast<QMenu*>(c)) {
                t.caption = m->title();
                t.hint = m->menuAction()->statusTip();
            } else if (auto* widget = qobject_cast<QWidget*>(c)) {
                t.hint = widget->toolTip();
                if (auto* l = qobject_cast<QLabel*>(widget))
                    t.caption = l->text();
                else if (auto* b = qobject_cast<QAbstractButton*>(widget))
                    t.caption = b->text();
                else if (auto* g = qobject_cast<QGroupBox*>(widget))
                    t.caption = g->title();
                else if (auto* e = qobject_cast<QLineEdit*>(widget))
                    t.text = e->text();
                else if (auto* s = qobject_cast<QSpinBox*>(widget))
                    t.text = s->text();
                else if (auto* p = qobject_cast<QPlainTextEdit*>(widget))
                    t.text = p->toPlainText();
                if (widget->isWindow())
                    t.caption = widget->windowTitle();
                if (auto* r = qobject_cast<tw::ui::RadioGroup*>(widget))
                    t.text = r->items().join('|') + QString::number(r->itemIndex());
                if (auto* tabs = qobject_cast<QTabWidget*>(
                        widget->parentWidget() ? widget->parentWidget()->parentWidget() : nullptr);
                    tabs && tabs->indexOf(widget) >= 0)
                    t.caption = tabs->tabText(tabs->indexOf(widget));
            }
            t.charset = fontCharset(c);
            out[window->objectName() + '.' + c->objectName()] = t;
        }
    }
    return out;
}

struct Entry
{
    QString owner;
    QString name;
    QString caption;
    QString hint;
    QString charset = "1";
};

QStringList baseLines(const std::vector<Entry>& entries)
{
    QStringList lines;
    for (const Entry& e : entries)
        lines << e.owner << e.name << e.caption << e.hint << e.charset;
    return lines;
}

// Writes bytes to Home/land/<name>, creating the folder.
void writeLand(const QString& home, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(home + "land");
    QFile f(languageFilePath(home, name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void writeLandLines(const QString& home, const QString& name, const QStringList& lines)
{
    writeLand(home, name, encodeTextLines(lines, TextEncoding::SystemCodePage));
}

class ScriptedDialogs : public tw::ui::Dialogs
{
public:
    QString answer;
    QStringList errors;
    QString proposed;
    int saveAsked = 0;

    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        errors << text;
        return QMessageBox::Ok;
    }
    QString saveFileName(QWidget*, const QString&, const QString& p, const QString& filter,
                         const QString& suffix) override
    {
        ++saveAsked;
        proposed = p;
        EXPECT_EQ(filter, "Textdatei (*.txt)");
        EXPECT_EQ(suffix, "txt");
        return answer;
    }
};

class LanguageSwitchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        home = dir.path() + QDir::separator();
        tw::ui::setDialogs(&dialogs);
    }
    void TearDown() override { tw::ui::setDialogs(nullptr); }

    Status switchTo(const QString& code) { return loadLanguageFiles(w.list(), baseTablePath(home), code); }

    // The base table as the export writes it for the design texts.
    void exportDesign()
    {
        ASSERT_TRUE(QDir().mkpath(home + "land"));
        ASSERT_TRUE(exportCaptionTables(w.list(), baseTablePath(home)));
    }

    test::TempHome dir;
    QString home;
    ScriptedDialogs dialogs;
    Windows w;
};

QString caption(QObject* c)
{
    return captionText(c, captionRole(c));
}
QString hint(QObject* c)
{
    return hintText(c, captionRole(c));
}

// Base mode: caption, hint and charset come from the base table, per class
// only what that class has; an edit's text is data and never a caption.
TEST_F(LanguageSwitchTest, BaseModeSetsWhatEachClassHas)
{
    std::vector<Entry> entries{
        {"Form1", "Form1", "Lotto numbers", "Main", "0"},
        {"Form1", "Aktualisieren1", "&Update", "Fetch draws", "204"},
        {"Form1", "Sprache1", "Language", "", "1"},
        {"Form1", "PageControl1", "ignored", "ignored", "1"}, // a tab widget takes no part
        {"Form1", "TabSheet1", "Lotto tip", "Tips", "0"},
        {"Form1", "BitBtn4", "&Calculate tips", "Calculates new tips", "204"},
        {"Form1", "SpeedButton12", "Print slip", "Prints the slip", "238"},
        {"Form1", "Label28", "1st tip", "Red: kept", "0"},
        {"Form1", "Label43", "must stay", "must stay", "0"}, // tag 8
        {"Form1", "Edit1", "must stay", "must stay", "0"},   // tag 8
        {"Form1", "Edit80", "not a text", "Number of tips", "204"},
        {"Form1", "Edit85", "not a text", "Number of runs", "204"},
        {"Form1", "CheckBox16", "Saturday draws", "", "0"},
        {"Form1", "TabSheet6", "Calculation", "Generator parameters", "0"},
        {"Form1", "GroupBox1", "Statistics", "", "0"},
        {"Form1", "Panel1", "no caption", "Board", "0"},
        {"Form1", "RadioGroup1", "Bonus ball option", "", "0"},
        {"Form1", "RadioButton1", "Saturday", "", "0"},
        {"Form5", "Form5", "Print settings", "", "0"},
        {"Form5", "Label1", "Paper", "Paper choice", "0"},
        {"Form5", "CheckBox1", "Game 77", "", "204"},
    };
    writeLandLines(home, "bezeich.txt", baseLines(entries));
    const auto before = snapshot(w);
    ASSERT_TRUE(switchTo("tr"));
    const auto after = snapshot(w);

    const struct
    {
        const char* component;
        Texts expected;
    } cases[] = {
        {"Form1.Form1", {"Lotto numbers", "Main", "", 0}},
        {"Form1.Aktualisieren1", {"&Update", "Fetch draws", "", 1}}, // a menu item has no charset
        {"Form1.Sprache1", {"Language", "", "", 1}},
        {"Form1.TabSheet1", {"Lotto tip", "Tips", "", 0}},
        {"Form1.BitBtn4", {"&Calculate tips", "Calculates new tips", "", 204}},
        {"Form1.SpeedButton12", {"Print slip", "Prints the slip", "", 238}},
        {"Form1.Label28", {"1st tip", "Red: kept", "", 0}},
        {"Form1.Edit80", {"", "Number of tips", "12", 204}},
        {"Form1.Edit85", {"", "Number of runs", "10", 204}},
        {"Form1.CheckBox16", {"Saturday draws", "", "", 0}},
        {"Form1.TabSheet6", {"Calculation", "Generator parameters", "", 0}},
        {"Form1.GroupBox1", {"Statistics", "", "", 0}},
        {"Form1.Panel1", {"", "Board", "", 0}},
        {"Form1.RadioButton1", {"Saturday", "", "", 0}},
        {"Form5.Form5", {"Print settings", "", "", 0}},
        {"Form5.Label1", {"Paper", "Paper choice", "", 0}},
        {"Form5.CheckBox1", {"Game 77", "", "", 204}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(after.at(c.component), c.expected) << c.component;
    EXPECT_EQ(w.find<tw::ui::RadioGroup>("RadioGroup1")->title(), "Bonus ball option");
    EXPECT_EQ(w.find<tw::ui::RadioGroup>("RadioGroup1")->itemIndex(), 1);
    EXPECT_EQ(w.find<QTabWidget>("PageControl1")->tabToolTip(0), "Tips");

    // Tag 8, components without an entry and the message table stay.
    for (const char* same : {"Form1.Label43", "Form1.Edit1", "Form1.PageControl1", "Form1.Memo2",
                             "Form1.Deutsch1", "Form1.Label13", "Form5.BitBtn1"})
        EXPECT_EQ(after.at(same), before.at(same)) << same;
    EXPECT_EQ(w.messages(), defaultMessageTable());
}

// Translated mode takes caption and hint from the translation, in whatever
// encoding it was saved, and reads no charset: the base table's charset must
// not leak through.
TEST_F(LanguageSwitchTest, TranslatedModeTakesCaptionAndHintOnly)
{
    const std::vector<Entry> entries{
        {"Form1", "BitBtn4", "Tipps &berechnen", "Berechnet neue Tipps", "204"},
        {"Form1", "Edit80", "Anzahl der Tipps", "Anzahl der Tipps", "204"},
        {"Form1", "CheckBox16", "Samstag Ziehungen", "", "238"},
        {"Form5", "Label1", "Papier", "Papierwahl", "204"},
    };
    // The base table as a Windows editor saves it (Windows-1252), the
    // translation as UTF-16 BE with its mark.
    QString base = baseLines(entries).join("\r\n") + "\r\n";
    base.replace("Papierwahl", "Papierwähl €");
    QByteArray ansi = base.toLatin1();
    ansi.replace('?', '\x80');
    writeLand(home, "bezeich.txt", ansi);
    const QString translation =
        QString::fromUtf8("Tipps &hesapla\r\nYeni tipler\r\nTipp sayısı\r\n"
                          "Tipp sayısı\r\nCumartesi çekilişleri\r\n\r\nKâğıt\r\nKâğıt seçimi\r\n");
    QByteArray be("\xFE\xFF");
    for (QChar c : translation) {
        be += char(c.unicode() >> 8);
        be += char(c.unicode() & 0xFF);
    }
    writeLand(home, "bezeich.txt.tr", be);

    ASSERT_TRUE(switchTo("tr"));
    const auto after = snapshot(w);
    EXPECT_EQ(after.at("Form1.BitBtn4"), (Texts{"Tipps &hesapla", "Yeni tipler", "", 1}));
    EXPECT_EQ(after.at("Form1.Edit80"), (Texts{"", "Tipp sayısı", "12", 1}));
    EXPECT_EQ(after.at("Form1.CheckBox16"), (Texts{"Cumartesi çekilişleri", "", "", 1}));
    EXPECT_EQ(after.at("Form5.Label1"), (Texts{"Kâğıt", "Kâğıt seçimi", "", 1}));
}

// The search window: a missing entry costs nothing. The window starts at the
// last match itself, so nine entries of components that do not exist are
// bridged after it; with ten or eleven the next control and every later one
// are lost.
TEST_F(LanguageSwitchTest, SearchWindowOfElevenEntries)
{
    const struct
    {
        const char* what;
        int ghosts;
        bool laterFound;
    } cases[] = {
        {"no ghost entries", 0, true},
        {"nine ghost entries", 9, true},
        {"ten ghost entries", 10, false},
        {"eleven ghost entries", 11, false},
    };
    for (const auto& c : cases) {
        Windows fresh;
        std::vector<Entry> entries{
            // BitBtn4 has no entry: it keeps its caption, SpeedButton12 is found.
            {"Form1", "SpeedButton12", "Print slip", "", "1"},
        };
        for (int i = 0; i < c.ghosts; ++i)
            entries.push_back({"Form1", QStringLiteral("Gone%1").arg(i), "x", "x", "1"});
        entries.push_back({"Form1", "Label28", "1st tip", "", "1"});
        entries.push_back({"Form5", "Label1", "Paper", "", "1"});
        writeLandLines(home, "bezeich.txt", baseLines(entries));

        ASSERT_TRUE(loadLanguageFiles(fresh.list(), baseTablePath(home), "en")) << c.what;
        EXPECT_EQ(caption(fresh.find("BitBtn4")), "Tipps &berechnen") << c.what;
        EXPECT_EQ(caption(fresh.find("SpeedButton12")), "Print slip") << c.what;
        EXPECT_EQ(caption(fresh.find("Label28")), c.laterFound ? "1st tip" : "1. Tipp") << c.what;
        EXPECT_EQ(caption(fresh.find("Label1")), c.laterFound ? "Paper" : "Papier") << c.what;
    }
}

// A charset line that is not a number ends that one component after its
// caption and hint; the next component is still switched.
TEST_F(LanguageSwitchTest, BadCharsetEndsOnlyThatComponent)
{
    setFontCharset(w.find("BitBtn4"), 238);
    writeLandLines(home, "bezeich.txt",
                   baseLines({{"Form1", "BitBtn4", "&Calculate", "Calculates", "Arial"},
                              {"Form1", "SpeedButton12", "Print slip", "Prints", "204"}}));
    ASSERT_TRUE(switchTo("en"));
    EXPECT_EQ(caption(w.find("BitBtn4")), "&Calculate");
    EXPECT_EQ(hint(w.find("BitBtn4")), "Calculates");
    EXPECT_EQ(fontCharset(w.find("BitBtn4")), 238);
    EXPECT_EQ(caption(w.find("SpeedButton12")), "Print slip");
    EXPECT_EQ(fontCharset(w.find("SpeedButton12")), 204);
}

// Without the base table nothing changes, not even when the other files of
// the language are there.
TEST_F(LanguageSwitchTest, NoBaseTableChangesNothing)
{
    const auto before = snapshot(w);
    ASSERT_TRUE(switchTo("en"));
    EXPECT_EQ(snapshot(w), before);

    writeLandLines(home, "bezeich.txt.en", {"&Calculate tips", ""});
    writeLandLines(home, "meldungen.txt.en", {"Number distribution"});
    writeLandLines(home, "Radio1.txt.en", {"none", "even", "odd"});
    ASSERT_TRUE(switchTo("en"));
    EXPECT_EQ(snapshot(w), before);
    EXPECT_EQ(w.messages(), defaultMessageTable());
}

// The radio and message files replace items and lines as a whole; the
// selected item stays; a language without a message file keeps the
// messages shown before.
TEST_F(LanguageSwitchTest, RadioAndMessageFilesReplaceTheirTexts)
{
    writeLandLines(home, "bezeich.txt", {});
    QStringList english = defaultMessageTable();
    english[0] = "Number distribution";
    english[12] = "Slip no ";
    english[54] = "Slip number?";
    writeLandLines(home, "meldungen.txt.en", english);
    writeLandLines(home, "Radio1.txt.en", {"none", "even", "odd"});
    writeLandLines(home, "Radio2.txt.en", {"A", "B"});
    writeLandLines(home, "Radio3.txt.en", {"how often", "overdue"});

    ASSERT_TRUE(switchTo("en"));
    EXPECT_EQ(w.messages(), english);
    EXPECT_EQ(w.messages().size(), kMessageCount);
    EXPECT_EQ(messageAt(w.messages(), 12), "Slip no ");
    const struct
    {
        const char* group;
        QStringList items;
        int index;
    } cases[] = {
        {"RadioGroup1", {"none", "even", "odd"}, 1},
        {"RadioGroup2", {"A", "B"}, 0},
        {"RadioGroup3", {"how often", "overdue"}, 1},
        {"RadioGroup4", {"how often", "overdue"}, 0},
    };
    for (const auto& c : cases) {
        auto* group = w.find<tw::ui::RadioGroup>(c.group);
        EXPECT_EQ(group->items(), c.items) << c.group;
        EXPECT_EQ(group->itemIndex(), c.index) << c.group;
    }

    writeLandLines(home, "Radio1.txt.nl", {"geen", "even", "oneven"});
    ASSERT_TRUE(switchTo("nl"));
    EXPECT_EQ(w.messages(), english);
    EXPECT_EQ(w.find<tw::ui::RadioGroup>("RadioGroup1")->items(), QStringList({"geen", "even", "oneven"}));
    EXPECT_EQ(w.find<tw::ui::RadioGroup>("RadioGroup3")->items(), QStringList({"how often", "overdue"}));
}

// A translation shorter than the base table empties the captions and hints
// of the later components rather than shifting texts onto them.
TEST_F(LanguageSwitchTest, ShortTranslationGivesEmptyCaptions)
{
    writeLandLines(home, "bezeich.txt",
                   baseLines({{"Form1", "BitBtn4", "Tipps &berechnen", "Berechnet", "1"},
                              {"Form1", "SpeedButton12", "Schein drucken", "Druckt", "1"},
                              {"Form5", "Label1", "Papier", "Papierwahl", "1"}}));
    writeLandLines(home, "bezeich.txt.en", {"&Calculate tips", "Calculates", "Print slip"});
    ASSERT_TRUE(switchTo("en"));
    EXPECT_EQ(caption(w.find("BitBtn4")), "&Calculate tips");
    EXPECT_EQ(caption(w.find("SpeedButton12")), "Print slip");
    EXPECT_EQ(hint(w.find("SpeedButton12")), "");
    EXPECT_EQ(caption(w.find("Label1")), "");
    EXPECT_EQ(hint(w.find("Label1")), "");
}

// The export's qualification rules, per class; tags play no part.
TEST_F(LanguageSwitchTest, ExportWritesTheQualifyingComponents)
{
    setFontCharset(w.find("BitBtn4"), 204);
    dialogs.answer = dir.file("captions.txt");
    exportCaptionTablesAs(w.list(), w.form1.get(), baseTablePath(home));
    ASSERT_EQ(dialogs.saveAsked, 1);
    EXPECT_EQ(dialogs.proposed, baseTablePath(home));
    EXPECT_TRUE(dialogs.errors.isEmpty());

    auto base = readLanguageLines(dialogs.answer);
    ASSERT_TRUE(base);
    ASSERT_EQ(base->size() % 5, 0);
    std::map<QString, QStringList> written;
    QStringList order;
    for (qsizetype i = 0; i < base->size(); i += 5) {
        order << base->at(i) + '.' + base->at(i + 1);
        written[order.back()] = base->mid(i + 2, 3);
    }
    const struct
    {
        const char* component;
        std::optional<QStringList> entry; // caption, hint, charset; nullopt: not exported
    } cases[] = {
        {"Form1.Form1", QStringList{"Lottozahlen", "", "1"}},
        {"Form1.Aktualisieren1", QStringList{"&Aktualisieren", "Ziehungen holen", "1"}},
        {"Form1.Deutsch1", QStringList{"Deutsch", "", "1"}},
        {"Form1.Export1", std::nullopt}, // hidden menu item
        {"Form1.N5", std::nullopt},
        {"Form1.PageControl1", std::nullopt},
        {"Form1.TabSheet1", QStringList{"Lottotipp", "", "1"}},
        {"Form1.BitBtn4", QStringList{"Tipps &berechnen", "Berechnet neue Tipps", "204"}},
        {"Form1.Label43", QStringList{"Tippwerk 6 aus 49", "Produkt", "1"}}, // tag 8 is exported too
        {"Form1.Label13", std::nullopt},                                     // caption is a number
        {"Form1.Label99", std::nullopt},                                     // nothing to translate
        {"Form1.Edit1", QStringList{"Zahl", "Zahl", "1"}}, // an edit's caption line is its hint
        {"Form1.Edit85", QStringList{"Anzahl der Läufe", "Anzahl der Läufe", "1"}},
        {"Form1.UpDown12", std::nullopt},
        {"Form1.Edit81", std::nullopt}, // hint is a number
        {"Form1.Edit82", std::nullopt}, // no hint
        {"Form1.Memo2", std::nullopt},
        {"Form1.Panel1", QStringList{"", "Tafel", "1"}},
        {"Form1.Panel2", std::nullopt},
        {"Form1.RadioGroup1", QStringList{"Superzahl Option", "", "1"}},
        {"Form1.RadioButton1", QStringList{"Samstag", "", "1"}},
        {"Form5.Form5", QStringList{"Druckeinstellungen", "", "1"}},
        {"Form5.BitBtn1", QStringList{"Drucken", "", "1"}},
    };
    for (const auto& c : cases) {
        const auto it = written.find(c.component);
        if (c.entry)
            EXPECT_TRUE(it != written.end() && it->second == *c.entry) << c.component;
        else
            EXPECT_TRUE(it == written.end()) << c.component;
    }
    // Creation order, windows in list order.
    EXPECT_EQ(order.front(), "Form1.Form1");
    EXPECT_LT(order.indexOf("Form1.Aktualisieren1"), order.indexOf("Form1.Deutsch1"));
    EXPECT_LT(order.indexOf("Form1.TabSheet1"), order.indexOf("Form1.BitBtn4"));
    EXPECT_LT(order.indexOf("Form1.BitBtn4"), order.indexOf("Form1.TabSheet6"));
    EXPECT_EQ(order.back(), "Form5.CheckBox1");

    // The translation template: UTF-16 LE with BOM, caption and hint per entry.
    QFile trans(dialogs.answer + ".trans");
    ASSERT_TRUE(trans.open(QIODevice::ReadOnly));
    EXPECT_TRUE(trans.readAll().startsWith("\xFF\xFE"));
    auto template_ = readLanguageLines(dialogs.answer + ".trans");
    ASSERT_TRUE(template_);
    ASSERT_EQ(template_->size() * 5, base->size() * 2);
    for (qsizetype i = 0; i < template_->size() / 2; ++i) {
        EXPECT_EQ(template_->at(2 * i), base->at(5 * i + 2));
        EXPECT_EQ(template_->at(2 * i + 1), base->at(5 * i + 3));
    }
}

TEST_F(LanguageSwitchTest, CancelledOrFailedExport)
{
    dialogs.answer.clear();
    exportCaptionTablesAs(w.list(), w.form1.get(), baseTablePath(home));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_TRUE(dialogs.errors.isEmpty());

    dialogs.answer = dir.file("no/such/folder/captions.txt");
    exportCaptionTablesAs(w.list(), w.form1.get(), baseTablePath(home));
    EXPECT_EQ(dialogs.errors.size(), 1);
}

// Export of the design, the template renamed to the German translation:
// switching to German after another language restores every caption and
// hint, and switching with the files as exported changes nothing.
TEST_F(LanguageSwitchTest, ExportRoundTripRestoresTheDesign)
{
    const auto design = snapshot(w);
    exportDesign();
    const QString trans = baseTablePath(home) + ".trans";
    auto lines = readLanguageLines(trans);
    ASSERT_TRUE(lines);
    ASSERT_TRUE(QFile::rename(trans, languageFilePath(home, "bezeich.txt.de")));
    // Paging through the tabs after the export must not upset the order.
    w.find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    w.find<QTabWidget>("PageControl1")->setCurrentIndex(0);
    w.find<QTabWidget>("PageControl1")->setCurrentIndex(1);

    ASSERT_TRUE(switchTo("de"));
    EXPECT_EQ(snapshot(w), design);

    QStringList english;
    for (const QString& line : *lines)
        english << "EN " + line;
    ASSERT_TRUE(
        writeTextLines(languageFilePath(home, "bezeich.txt.en"), english, TextEncoding::Utf16LeWithBom));
    ASSERT_TRUE(switchTo("en"));
    EXPECT_EQ(caption(w.find("BitBtn4")), "EN Tipps &berechnen");
    EXPECT_EQ(caption(w.find("Label1")), "EN Papier");
    EXPECT_EQ(caption(w.find("Label43")), "Tippwerk 6 aus 49"); // tag 8
    EXPECT_NE(snapshot(w), design);

    ASSERT_TRUE(switchTo("de"));
    const auto back = snapshot(w);
    for (const auto& [name, texts] : design)
        EXPECT_EQ(back.at(name), texts) << name;
}

// The menu items: the chosen one switches to its code, sets Sprache and is
// the only checked item, with or without language files.
TEST_F(LanguageSwitchTest, LanguageMenuItems)
{
    FormFields fields;
    fields.Home = home;
    LanguageMenu menu(w.form1.get(), fields, [this] { return w.list(); });

    const char* order[] = {"Deutsch1",  "Englisch1",      "Franzsisch1", "Spanisch1", "Trkisch1",
                           "Russisch1", "Niederlndisch1", "schechisch1", "Polnisch1"};
    const char* codes[] = {"de", "en", "fr", "sp", "tr", "ru", "nl", "cz", "pl"};

    // No "land" folder: only Sprache and the check mark change.
    const auto design = snapshot(w);
    w.find<QAction>("Trkisch1")->trigger();
    EXPECT_EQ(fields.Sprache, 4);
    auto afterTr = snapshot(w);
    EXPECT_EQ(afterTr.erase("Form1.Trkisch1"), 1u);
    auto designWithoutTr = design;
    designWithoutTr.erase("Form1.Trkisch1");
    EXPECT_EQ(afterTr, designWithoutTr);

    writeLandLines(home, "bezeich.txt", baseLines({{"Form1", "BitBtn4", "Tipps &berechnen", "", "1"}}));
    for (int i = 0; i < 9; ++i)
        writeLandLines(home, QStringLiteral("bezeich.txt.%1").arg(codes[i]),
                       {QStringLiteral("caption %1").arg(codes[i]), ""});
    for (int chosen = 0; chosen < 9; ++chosen) {
        w.find<QAction>(order[chosen])->trigger();
        EXPECT_EQ(fields.Sprache, chosen);
        EXPECT_EQ(caption(w.find("BitBtn4")), QStringLiteral("caption %1").arg(codes[chosen]));
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(w.find<QAction>(order[i])->isChecked(), i == chosen)
                << order[chosen] << " / " << order[i];
    }

    // The start-up value 9 switches nothing.
    menu.chooseLanguage(9);
    EXPECT_EQ(fields.Sprache, 8);
    EXPECT_EQ(caption(w.find("BitBtn4")), "caption pl");

    // The hidden Export item asks for the file and writes both tables.
    dialogs.answer = dir.file("export.txt");
    w.find<QAction>("Export1")->trigger();
    EXPECT_EQ(dialogs.saveAsked, 1);
    EXPECT_TRUE(QFile::exists(dialogs.answer));
    EXPECT_TRUE(QFile::exists(dialogs.answer + ".trans"));
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

// Start-up reaches the switch through the operations table.
TEST_F(LanguageSwitchTest, InstalledSwitchServesStartUp)
{
    FormFields fields;
    fields.Home = home;
    Operations ops;
    LanguageMenu::install(w.form1.get(), fields, ops, [this] { return w.list(); });
    ASSERT_TRUE(ops.switchLanguage);
    writeLandLines(home, "bezeich.txt", baseLines({{"Form1", "BitBtn4", "Tipps &berechnen", "", "1"}}));
    writeLandLines(home, "bezeich.txt.ru", {"Рассчитать", ""});
    ops.switchLanguage(5);
    EXPECT_EQ(fields.Sprache, 5);
    EXPECT_TRUE(w.find<QAction>("Russisch1")->isChecked());
    EXPECT_EQ(caption(w.find("BitBtn4")), "Рассчитать");
}

} // namespace
