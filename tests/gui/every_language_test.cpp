// A whole running program switched through every language: no window keeps
// a text of the language shown before, and nothing the program wrote itself
// stays German when another language is chosen.
#include "draw_program_fixture.h"
#include "print/ui/print_settings_dialog.h"
#include "shell/languages.h"
#include "shell/ui/main_window.h"
#include "stats/ui/chart_view.h"

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QAction>
#include <QBarCategoryAxis>
#include <QCalendarWidget>
#include <QChart>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using tw::test::DrawProgram;

QString landDir()
{
    return QDir(tw::test::assetDir()).filePath("land");
}

QStringList fileLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    QString text;
    if (bytes.startsWith("\xFF\xFE"))
        text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                                  (bytes.size() - 2) / 2);
    else
        text = QString::fromUtf8(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text.split('\n');
}

// A text as a reader compares it: no accelerator marks, blanks run together.
QString normal(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("&(?=[^&\\s])")));
    return text.simplified();
}

bool hasWords(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    return word.match(text).hasMatch();
}

// Names that read alike in every language: games, the program, the
// number patterns of the digit charts, addresses.
bool isName(const QString& text)
{
    static const QSet<QString> names = {
        "Vorlanzs Tippwerk",
        "Spiel 77",
        "Super 6",
        "Super6",
        "Glücksspirale",
        "Extra",
        "OK",
        "Click-Script",
        "Lottoland",
        "Lottohelden",
        "Vorlanz Software",
        "Tippwerk",
        "Superzahl",
    };
    static const QRegularExpression pattern(QStringLiteral("^[x0-9]+$"));
    // The click scripts' parameter names (ZAHL1, TEXT2) are words of their language.
    static const QRegularExpression parameter(QStringLiteral("^[A-Z]{3,}[0-9]*$"));
    return names.contains(text) || pattern.match(text).hasMatch() || parameter.match(text).hasMatch() ||
           text.contains(QLatin1String("://")) || text.contains(QLatin1String(".example.org")) ||
           text.contains('@');
}

// The words of a text that carry language: no numbers, dates, addresses
// or names.
QString wordsOf(QString text)
{
    static const QRegularExpression address(QStringLiteral("\\S+(://|\\.example\\.org|@)\\S*"));
    static const QRegularExpression paperSize(QStringLiteral("\\d+ x \\d+ mm"));
    text.remove(address);
    text.remove(paperSize);
    for (const char* name : {"Vorlanzs Tippwerk", "Vorlanz Software", "Spiel 77", "Super 6", "Super6",
                             "Glücksspirale", "Click-Script", "Lottoland", "Lottohelden", "Tippwerk"})
        text.remove(QString::fromUtf8(name));
    return text.simplified();
}

// Every phrase a language's files hold: captions, hints, radio items,
// messages and the program's own texts, split at placeholders and line
// breaks.
std::set<QString> phrasesOf(const QString& code)
{
    std::set<QString> phrases;
    const auto add = [&phrases](const QString& text) {
        for (const QString& part : text.split(QRegularExpression(QStringLiteral("%\\d|\\\\n|\\n")))) {
            const QString p = normal(part);
            if (hasWords(p))
                phrases.insert(p);
        }
    };
    const QDir land(landDir());
    if (code == QLatin1String("de")) {
        const QStringList base = fileLines(land.filePath("bezeich.txt"));
        for (int i = 0; i + 4 < base.size(); i += 5) {
            add(base[i + 2]);
            add(base[i + 3]);
        }
    }
    for (const QString& line : fileLines(land.filePath("bezeich.txt." + code)))
        add(line);
    for (const QString& name : land.entryList({"Radio*.txt." + code, "meldungen.txt." + code}))
        for (const QString& line : fileLines(land.filePath(name)))
            add(line);
    for (const QString& line : fileLines(land.filePath("texte.txt." + code))) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0 && !line.startsWith('#'))
            add(line.mid(eq + 1));
    }
    return phrases;
}

// Where a widget stands: the names of it and its parents; an unnamed one
// by its class and its place among its parent's children.
QString describe(const QObject* object)
{
    QStringList path;
    for (const QObject* o = object; o; o = o->parent()) {
        QString step = o->objectName();
        if (step.isEmpty()) {
            step = QString::fromLatin1(o->metaObject()->className());
            if (o->parent())
                step += '#' + QString::number(o->parent()->children().indexOf(const_cast<QObject*>(o)));
        }
        path.prepend(step);
    }
    return path.join('/');
}

// Qt's own parts of a control (a date field's calendar, a spin box's
// edit, a combo box's list) speak the locale's language.
bool isQtPart(const QObject* object)
{
    for (const QObject* o = object->parent(); o; o = o->parent())
        if (qobject_cast<const QAbstractSpinBox*>(o) || qobject_cast<const QComboBox*>(o) ||
            qobject_cast<const QCalendarWidget*>(o))
            return true;
    return false;
}

// What a person can read on a window as it stands, by where it stands.
using Texts = std::map<QString, QString>;

void addChartTexts(const tw::stats::ui::ChartView* view, const QString& where, Texts& out)
{
    QChart* chart = view->chart();
    out[where + ":title"] = QTextDocumentFragment::fromHtml(chart->title()).toPlainText();
    for (QAbstractAxis* axis : chart->axes()) {
        const QString at = where + ':' + axis->objectName();
        out[at + ":title"] = QTextDocumentFragment::fromHtml(axis->titleText()).toPlainText();
    }
}

void addWidgetTexts(QWidget* window, Texts& out)
{
    const QString owner = window->objectName();
    out[owner + ":windowTitle"] = window->windowTitle();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || isQtPart(w))
            continue;
        const QString at = describe(w);
        if (!w->toolTip().isEmpty())
            out[at + ":toolTip"] = w->toolTip();
        if (auto* label = qobject_cast<QLabel*>(w))
            out[at] = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            out[at] = button->text();
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            out[at] = box->title();
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            out[at + ":placeholder"] = edit->placeholderText();
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
            out[at] = memo->toPlainText();
        else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                out[at + ':' + QString::number(i)] = combo->itemText(i);
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                out[at + ":tab" + QString::number(i)] = tabs->tabText(i);
                out[at + ":tabTip" + QString::number(i)] = tabs->tabToolTip(i);
            }
        } else if (auto* view = qobject_cast<tw::stats::ui::ChartView*>(w)) {
            addChartTexts(view, at, out);
        }
    }
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        for (QAction* top : main->menuBar()->actions()) {
            out[owner + ":menu:" + top->objectName()] = top->text();
            if (QMenu* menu = top->menu())
                for (QAction* item : menu->actions())
                    if (item->isVisible() && !item->isSeparator())
                        out[owner + ":menu:" + item->objectName()] = item->text();
        }
    }
}

// The words of a language: every word of its phrases.
std::set<QString> wordsOfPhrases(const std::set<QString>& phrases)
{
    std::set<QString> words;
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    for (const QString& p : phrases)
        for (auto it = word.globalMatch(p); it.hasNext();)
            words.insert(it.next().captured());
    return words;
}

// A text with its numbers replaced: two texts that differ only in the
// numbers they show are the same words.
QString skeleton(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    return QString(text).replace(digits, QStringLiteral("#"));
}

class EveryLanguage : public DrawProgram
{
protected:
    void SetUp() override
    {
        const QDir land(landDir());
        ASSERT_TRUE(QDir().mkpath(home.file("land")));
        for (const QString& name : land.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(land.filePath(name), home.file("land/" + name)));
        writeDraws(tw::test::smallHistory());
        start();
        for (const auto& language : tw::shell::kLanguages) {
            const QString code = QString::fromLatin1(language.code);
            phrases[code] = phrasesOf(code);
            words[code] = wordsOfPhrases(phrases[code]);
        }
    }

    // Every window in each of the states a user meets it in: each page
    // of the main window, both variants of the print settings, every dialog.
    Texts everyText()
    {
        Texts all;
        auto& w = program->windows();
        auto* pages = form().ctl<QTabWidget>(QStringLiteral("PageControl1"));
        auto* calc = form().ctl<QTabWidget>(QStringLiteral("PageControl2"));
        for (int p = 0; p < pages->count(); ++p) {
            pages->setCurrentIndex(p);
            const int inner = pages->widget(p)->isAncestorOf(calc) ? calc->count() : 1;
            for (int i = 0; i < inner; ++i) {
                if (inner > 1)
                    calc->setCurrentIndex(i);
                QCoreApplication::processEvents();
                addWidgetTexts(&form(), all);
            }
        }
        pages->setCurrentIndex(0);
        auto* print = static_cast<tw::print::ui::TForm5*>(w.form5Widget());
        for (bool handOver : {false, true}) {
            print->setHandOverVariant(handOver);
            print->show();
            QCoreApplication::processEvents();
            Texts shown;
            addWidgetTexts(print, shown);
            for (auto& [key, text] : shown)
                all[key + (handOver ? ":handOver" : "")] = text;
            print->hide();
        }
        print->setHandOverVariant(false);
        for (QWidget* dialog : w.inCreationOrder()) {
            if (dialog == &form() || dialog == print)
                continue;
            dialog->show();
            QCoreApplication::processEvents();
            addWidgetTexts(dialog, all);
            dialog->hide();
        }
        return all;
    }

    // What a player does that leaves texts of the program's own making on
    // the windows: tips, charts, a check, the print settings.
    void play()
    {
        dialogs.messages.clear();
        click("BitBtn4"); // Tipps berechnen
        for (const char* chart : {"SpeedButton900", "SpeedButton200"})
            click(chart);
        click("BitBtn35"); // all Super 6 digits
        click("BitBtn16"); // all Spiel 77 digits
        showDay(2013, 5, 4);
        QCoreApplication::processEvents();
        played.clear();
        for (size_t i = 0; i < dialogs.messages.size(); ++i)
            played[QStringLiteral("message box %1").arg(i)] = dialogs.messages[i].text;
    }

    // Texts of the language `code` that read as German although the
    // language has words of its own, or that hold a phrase only other
    // languages use.
    void expectOnly(const QString& code, const Texts& shown, const char* when)
    {
        const std::set<QString>& own = phrases[code];
        const std::set<QString>& ownWords = words[code];
        static const QRegularExpression word(QStringLiteral("\\p{L}+"));
        const auto foreignWordIn = [&ownWords](const QString& text) {
            for (auto it = word.globalMatch(text); it.hasNext();) {
                const QString w = it.next().captured();
                if (w.size() >= 2 && !ownWords.count(w))
                    return true;
            }
            return false;
        };
        // Phrases that only other languages use, by their first word.
        std::map<QString, std::vector<QString>> foreign;
        for (const auto& [other, set] : phrases) {
            if (other == code)
                continue;
            for (const QString& p : set)
                if (!own.count(p) && !isName(p) && p.size() >= 4 && foreignWordIn(p))
                    foreign[p.section(' ', 0, 0)].push_back(p);
        }
        for (const auto& [where, text] : shown) {
            // The paper names come from the printer, in its own words.
            if (where.contains(QLatin1String("Form5/ComboBox1")))
                continue;
            const QString plain = normal(text);
            const QString shownWords = wordsOf(plain);
            if (!hasWords(shownWords) || isName(plain))
                continue;
            if (code != QLatin1String("de")) {
                const auto g = german.find(where);
                if (g != german.end() && skeleton(wordsOf(normal(g->second))) == skeleton(shownWords) &&
                    foreignWordIn(shownWords))
                    ADD_FAILURE() << when << ' ' << where << ": \"" << text << "\" is the German text";
            }
            static const QRegularExpression wordPattern(QStringLiteral("[\\p{L}\\p{N}.:-]+"));
            for (auto it = wordPattern.globalMatch(plain); it.hasNext();) {
                const auto m = it.next();
                const auto found = foreign.find(m.captured());
                if (found == foreign.end())
                    continue;
                for (const QString& p : found->second) {
                    const qsizetype end = m.capturedStart() + p.size();
                    if (!plain.mid(m.capturedStart()).startsWith(p) ||
                        (end < plain.size() && plain[end].isLetter()))
                        continue;
                    ADD_FAILURE() << when << ' ' << where << ": \"" << text << "\" holds \"" << p
                                  << "\" of another language";
                    break;
                }
            }
        }
    }

    void dump(const QString& code, const Texts& shown)
    {
        if (!qEnvironmentVariableIsSet("TW_DUMP_TEXTS"))
            return;
        QFile file(qEnvironmentVariable("TW_DUMP_TEXTS") + '.' + code);
        if (!file.open(QIODevice::WriteOnly))
            return;
        for (const auto& [where, text] : shown)
            file.write((where + " = " + text + '\n').toUtf8());
    }

    std::map<QString, std::set<QString>> phrases;
    std::map<QString, std::set<QString>> words;
    Texts german;
    Texts played; // the message boxes of the last play()
};

// Faults caught: a text set once at start (a chart title, a placeholder,
// the draw bar, a dialog's radio items) that a switch does not reach; a
// text written in the code in German only; the texts of the language
// shown before left on a window after a switch.
TEST_F(EveryLanguage, NoWindowShowsTextOfAnotherLanguage)
{
    play();
    german = everyText();
    german.insert(played.begin(), played.end());
    expectOnly(QStringLiteral("de"), german, "after playing");
    // Every language in turn and back to German: right after the switch the
    // windows show what was done in the language before, translated; then
    // the same play again in the new language.
    std::vector<int> order;
    for (int i = 1; i < static_cast<int>(tw::shell::kLanguages.size()); ++i)
        order.push_back(i);
    order.push_back(0);
    for (int index : order) {
        const QString code = QString::fromLatin1(tw::shell::kLanguages[static_cast<size_t>(index)].code);
        SCOPED_TRACE(code.toStdString());
        form().ops.switchLanguage(index);
        QCoreApplication::processEvents();
        expectOnly(code, everyText(), "after the switch");
        play();
        Texts shown = everyText();
        shown.insert(played.begin(), played.end());
        dump(code, shown);
        expectOnly(code, shown, "after playing");
    }
}

} // namespace
