#include "shell/ui/control_inventory.h"

#include "core/startup_settings.h"
#include "shell/tip_grid.h"

#include <QHash>

namespace tw::shell::ui {

namespace {

using K = ControlKind;

ControlSpec make(K kind, const char* page, const char* name, const char* caption, const char* hint)
{
    ControlSpec s;
    s.kind = kind;
    s.page = QString::fromUtf8(page);
    s.name = QString::fromUtf8(name);
    s.caption = QString::fromUtf8(caption);
    s.hint = QString::fromUtf8(hint);
    return s;
}

ControlSpec label(const char* page, const char* name, const char* caption, const char* hint = "")
{
    return make(K::Label, page, name, caption, hint);
}

ControlSpec clickLabel(const char* page, const char* name, const char* caption, const char* hint = "")
{
    return make(K::ClickLabel, page, name, caption, hint);
}

ControlSpec check(const char* page, const char* name, const char* caption, bool checked,
                  const char* hint = "")
{
    ControlSpec s = make(K::Check, page, name, caption, hint);
    s.value = checked ? 1 : 0;
    return s;
}

// Range and fresh position come from the one table that readers of stored
// values outside the window clamp with as well.
ControlSpec spin(const char* page, const char* edit, const char* upDown, const char* hint = "")
{
    ControlSpec s = make(K::Spin, page, edit, "", hint);
    s.upDown = QString::fromUtf8(upDown);
    const std::optional<UpDownRange> range = upDownRange(QString::fromUtf8(upDown).mid(6).toInt());
    Q_ASSERT_X(range, "spin", upDown);
    s.min = range->min;
    s.max = range->max;
    s.value = range->position;
    return s;
}

ControlSpec speed(const char* page, const char* name, const char* caption, const char* hint = "")
{
    return make(K::SpeedButton, page, name, caption, hint);
}

ControlSpec button(const char* page, const char* name, const char* caption, const char* hint = "")
{
    return make(K::Button, page, name, caption, hint);
}

ControlSpec edit(const char* page, const char* name, const char* text, const char* hint = "")
{
    return make(K::Edit, page, name, text, hint);
}

ControlSpec radio(const char* page, const char* name, const char* caption, QStringList items, int index)
{
    ControlSpec s = make(K::Radio, page, name, caption, "");
    s.items = std::move(items);
    s.value = index;
    return s;
}

ControlSpec hidden(ControlSpec s)
{
    s.visible = false;
    return s;
}

// Tag 8 keeps a control out of a language switch.
ControlSpec keepOnSwitch(ControlSpec s)
{
    s.tag = 8;
    return s;
}

constexpr const char* kLotto = "TabSheet1";
constexpr const char* kStat = "TabSheet7";
constexpr const char* kSlipOpt = "TabSheet8";
constexpr const char* kMath = "TabSheet9";
constexpr const char* kSuper = "TabSheet10";
constexpr const char* kGeneral = "TabSheet2";
constexpr const char* kChart = "TabSheet5";
constexpr const char* kBase = "TabSheet4";
constexpr const char* kSuper6 = "TabSheet11";
constexpr const char* kSpiel77 = "TabSheet12";
constexpr const char* kNet = "TabSheet3";

const char* const kRowLabelHint = "Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!";
// Each row's pencil names its own row.
const char* const kTipEditHint =
    "Klicken Sie hier um Tipp %1 mit dem Tippformular zu ändern oder per Zufallsgenerator erzeugen wollen";
const char* const kPrefHint = "Die erste X Prozent werden mit einer Höheren Wahrscheinlichkeit versehen";
const char* const kLastDrawHint = "Übereinstimmung mit Zahlen aus vorhergehender Ziehung";
const char* const kHistoryHint = "Berechnung und Erfolg beginnend mit dem oben gewählten Datum";

void addLottotipp(std::vector<ControlSpec>& v)
{
    v.push_back(speed(kLotto, "SpeedButton6", "", "vorhergehende Ziehung anzeigen"));
    v.push_back(label(kLotto, "Label35", ""));
    v.push_back(label(kLotto, "Label13", ""));
    v.push_back(speed(kLotto, "SpeedButton7", "", "nächste Ziehung anzeigen"));
    v.push_back(speed(kLotto, "SpeedButton10", "", "Ziehungen aus dem Internet aktualisieren"));

    for (int r = 1; r <= kTipRows; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        ControlSpec rowLabel = clickLabel(kLotto, "", "", kRowLabelHint);
        rowLabel.name = QStringLiteral("Label%1").arg(kRowLabel[i]);
        rowLabel.caption = QStringLiteral("%1. Tipp").arg(r);
        v.push_back(rowLabel);
        for (int c = 1; c <= kTipColumns; ++c) {
            ControlSpec field = keepOnSwitch(edit(kLotto, "", ""));
            field.name = QStringLiteral("Edit%1").arg(tipEditNumber(r, c));
            v.push_back(field);
        }
        ControlSpec editButton = speed(kLotto, "", "", "");
        editButton.hint = QString::fromUtf8(kTipEditHint).arg(r);
        editButton.name = QStringLiteral("Tipp%1Edit").arg(r);
        v.push_back(editButton);
        ControlSpec hits = label(kLotto, "", "");
        hits.name = QStringLiteral("Label%1").arg(kRowHitLabel[i]);
        ControlSpec sum = label(kLotto, "", "");
        sum.name = QStringLiteral("Label%1").arg(kRowCrossSumLabel[i]);
        // These result labels carry the tag by design: a switch leaves their texts alone.
        if (kRowHitLabel[i] == 70 || kRowHitLabel[i] >= 100)
            hits = keepOnSwitch(hits);
        if (kRowCrossSumLabel[i] >= 100)
            sum = keepOnSwitch(sum);
        v.push_back(hits);
        v.push_back(sum);
    }
    // What the winning rows won on the draw on display ("1. Tipp: Kl. 9: 5,00 €")
    // and the slip's winnings against its cost, below the grid.
    v.push_back(keepOnSwitch(label(kLotto, "LabelScheinGewinn", "")));

    v.push_back(spin(kLotto, "Edit80", "UpDown8"));
    v.push_back(button(kLotto, "BitBtn4", "Tipps &berechnen",
                       "Die eingestellt Anzahl von Tipps wird mit den vorgegebenen Parametern berechnet"));
    v.push_back(button(kLotto, "Warenkorb", "Warenkorb"));
    v.push_back(
        hidden(button(kLotto, "OnlineTipp", "Tipp &abgeben", "Hier können Sie den Tipp Online abgeben")));
    v.push_back(speed(kLotto, "SpeedButton12", "Schein drucken"));
    v.push_back(speed(kLotto, "SpeedButton4", "Tipps in DB suchen",
                      "Hier können Sie suchen ob dieser Tipp schon einmal gezogen wurde"));
    v.push_back(button(kLotto, "BitBtn7", "Tipp"));
    v.push_back(button(kLotto, "Button6", "Tippverteilung"));
    v.push_back(speed(kLotto, "SpeedButton13", "Glückszahl setzen",
                      "Hier können Sie den Zufall etwas nachhelfen und wirklich Ihren Tipp generieren"));
    v.push_back(speed(kLotto, "SpeedButton11", "", "Löschen aller Tipps"));
    v.push_back(speed(kLotto, "SpeedButton15", "", "Speichern des Tipps"));
    v.push_back(speed(kLotto, "SpeedButton16", "", "Tipp laden aus Datei"));
    v.push_back(
        speed(kLotto, "SpeedButton36", "",
              "Schicken Sie hier Ihren Lottotipp per Email. Mit enthalten ein Link mit dem Sie den Tipp "
              "auch Online auswerten können"));
    v.push_back(clickLabel(kLotto, "Losnummer", "Losnr.", "hier anklicken um die Scheinnummer einzugeben "));
    v.push_back(check(kLotto, "CheckBox16", "Samstag Ziehungen", true));
    v.push_back(check(kLotto, "CheckBox17", "Mittwoch Ziehungen", true));
    v.push_back(
        keepOnSwitch(clickLabel(kLotto, "Label43", "Vorlanzs Tippwerk", "Zur Homepage des Programmes")));
    v.push_back(
        keepOnSwitch(clickLabel(kLotto, "Label44", "tippwerk.example.org", "Zur Homepage des Programmes")));
    v.push_back(hidden(make(K::Memo, kLotto, "Memo2", "", "")));
    v.push_back(hidden(make(K::Rich, kLotto, "RichEdit1", "", "")));
}

void addStatistisch(std::vector<ControlSpec>& v)
{
    v.push_back(label(kStat, "Label81", "Zahlen für die Tipps über Statistik bevorzugen"));
    v.push_back(label(kStat, "Label82",
                      "Unter \"Allgemein\" können Sie festlegen, dass nur diese Zahlen für die "
                      "Tippberechnung verwendet werden"));
    v.push_back(
        label(kStat, "Label83",
              "Für die Tippberechnung werden die jeweils ersten x% verwendet. (z.B. bis 30% vom Maximum)"));
    v.push_back(check(kStat, "CheckBox2", "Zahlen die besonders oft gezogen wurden bevorzugen", false,
                      "Die ersten X% der am häufigsten gezogenen Zahlen bevorzugen"));
    v.push_back(spin(kStat, "Edit85", "UpDown12", kPrefHint));
    v.push_back(speed(kStat, "SpeedButton26", "", "Verteilung der gezogenen Zahlen"));
    v.push_back(check(kStat, "CheckBox14", "Zahlen die besonders selten gezogen wurden bevorzugen", true,
                      "die ersten X% der am seltensten gezogenen Zahlen bevorzugen"));
    v.push_back(spin(kStat, "Edit87", "UpDown14", kPrefHint));
    v.push_back(check(kStat, "CheckBox10", "Zahlen die längsten als x Ziehungen überfällig sind bevorzugen",
                      true, "die ersten X% der am längsten überfälligen Zahlen bevorzugen"));
    v.push_back(spin(kStat, "Edit86", "UpDown13", kPrefHint));
    v.push_back(speed(kStat, "SpeedButton22", "", "Diagramm der überfälligen Zahlen"));
    v.push_back(check(kStat, "CheckBox1", "Zahlen mit einer häufigen Paarebildung bevorzugen", false));
    v.push_back(check(kStat, "CheckBox11", "seltensten", false));
    v.push_back(speed(kStat, "SpeedButton23", "", "Diagramm der Paare"));
    v.push_back(
        check(kStat, "CheckBox6", "Zahlen mit einer häufigen Dreiergruppenbildung bevorzugen", false));
    v.push_back(check(kStat, "CheckBox12", "seltensten", false));
    v.push_back(speed(kStat, "SpeedButton24", "", "Diagramm der Dreier"));
    v.push_back(check(kStat, "CheckBox7", "Zahlen mit einer häufigen Viergruppenbildung bevorzugen", false));
    v.push_back(check(kStat, "CheckBox13", "seltensten", false));
    v.push_back(speed(kStat, "SpeedButton25", "", "Diagramm der Vierer"));
    v.push_back(check(kStat, "CheckBox19", "benachbarte Zahlen der letzten Ziehung bevorzugen", false));
    v.push_back(
        label(kStat, "Label96", "Für höherer Quoten können verschiedene Zahlen  \"benachteiligt\" werden"));
    v.push_back(check(kStat, "CheckBox29",
                      "vermeiden der Zahlen 1-12 (Monat oft getippt durch Datums-Tipper) ", false));
    v.push_back(check(kStat, "CheckBox30",
                      "Wertigkeit der Zahlen von 1-31 verringern (Datum)  -  seltener im Tipp enthalten",
                      false));
}

void addScheinOptimierung(std::vector<ControlSpec>& v)
{
    v.push_back(label(kSlipOpt, "Label84", "Optimierung der einzelnen Tipps miteinander im Schein "));
    v.push_back(check(kSlipOpt, "CheckBox3", "maximale Übereinstimmungen mit anderen Tipps", true));
    v.push_back(spin(kSlipOpt, "Edit39", "UpDown3"));
    v.push_back(check(kSlipOpt, "CheckBox24", "minimale Übereinstimmungen mit anderen Tipps", true));
    v.push_back(spin(kSlipOpt, "Edit88", "UpDown9"));
    v.push_back(hidden(check(kSlipOpt, "CheckBox27",
                             "Min/Max bezogen auf Verhältnis jedes Tipps auf jeden Tipp anwenden", true)));
    v.push_back(
        check(kSlipOpt, "CheckBox37", "maximale Vorkommen einer Zahl auf allen Tipps begrenzen auf", true));
    v.push_back(spin(kSlipOpt, "Edit109", "UpDown23"));
    v.push_back(label(kSlipOpt, "Label85", "Optimierung der einzelnen Tipps über die vergangenen Ziehungen"));
    v.push_back(
        check(kSlipOpt, "CheckBox9", "Tipp enspricht noch keiner Ziehung der Datenbank nit ", true,
              "Tipp vor noch keinen Xer aus der Datenbank entsprechen, beginnen mit dem Datum  aus deer "
              "Diagrammübersicht"));
    v.push_back(spin(kSlipOpt, "Edit42", "UpDown6",
                     "Setzen Sie den Wert auf 5 oder 6 falls Sie die komplette Datenbank verwenden"));
    v.push_back(label(kSlipOpt, "Label12", "Richtigen"));
    v.push_back(check(kSlipOpt, "CheckBox28", "Tipp ergibt keine", true));
    v.push_back(spin(kSlipOpt, "Edit91", "UpDown17",
                     "Setzen Sie den Wert auf 4 oder 5 falls Sie die Ziehungszahl sehr groß wählen"));
    v.push_back(label(kSlipOpt, "Label9", "Richtigen in den letzten"));
    v.push_back(spin(kSlipOpt, "Edit92", "UpDown18",
                     "Hier können Sie nochmal  ab ev. 3 oder 4 der letzten Ziehungen ausschließen"));
    v.push_back(label(kSlipOpt, "Label8", "Ziehungen"));
    v.push_back(check(kSlipOpt, "CheckBox34", "Tipp ergibt keine ", true));
    v.push_back(spin(kSlipOpt, "Edit94", "UpDown20"));
    v.push_back(label(kSlipOpt, "Label6", "Richtigen in den letzten"));
    v.push_back(spin(kSlipOpt, "Edit95", "UpDown21"));
    v.push_back(label(kSlipOpt, "Label7", "Ziehungen"));
    v.push_back(check(kSlipOpt, "CheckBox4", "maximal zugelassene Anzahl von Zahlen der letzten Ziehung ",
                      true, kLastDrawHint));
    v.push_back(spin(kSlipOpt, "Edit40", "UpDown4"));
    v.push_back(check(kSlipOpt, "CheckBox5", "maximal zugelassene Anzahl von Zahlen der vorletzten Ziehung ",
                      true, kLastDrawHint));
    v.push_back(spin(kSlipOpt, "Edit41", "UpDown5"));
    v.push_back(check(kSlipOpt, "CheckBox23",
                      "maximal zugelassene Anzahl von Zahlen der vorvorletzten Ziehung ", true,
                      kLastDrawHint));
    v.push_back(spin(kSlipOpt, "Edit84", "UpDown11"));
    // Shown by the draw display while the draw on display still had a Zusatzzahl.
    v.push_back(hidden(
        check(kSlipOpt, "CheckBox35", "Zusatzzahl in die Berechnung der Richtigen mit einbeziehen ", false)));
    v.push_back(
        check(kSlipOpt, "CheckBox38", "beliebte Kombinationen vermeiden", false,
              "Tipps verwerfen, die nach den amtlichen Quoten von überdurchschnittlich vielen Spielern "
              "getippt werden: ihre Gewinne würden mit mehr Gewinnern geteilt"));
    ControlSpec maximum = spin(kSlipOpt, "Edit110", "UpDown24",
                               "Beliebtheit für 4 Richtige (Klasse 6): 1,00 ist ein durchschnittlicher Tipp, "
                               "1,10 einer, dessen Gewinne mit 10 % mehr Gewinnern geteilt werden");
    maximum.decimals = 2;
    v.push_back(maximum);
    v.push_back(speed(kSlipOpt, "SpeedButton40", "", "Diagramm der Beliebtheit der Zahlen"));
}

void addMathematisch(std::vector<ControlSpec>& v)
{
    v.push_back(label(kMath, "Label86", "Diese Bedingungen werden in jeder Tippreihe berücksichtigt"));
    ControlSpec crossSums = label(kMath, "Label42", "");
    crossSums.caption = QStringLiteral("Quersummen von") + QString(18, QLatin1Char(' ')) +
                        QStringLiteral("bis") + QString(21, QLatin1Char(' ')) +
                        QStringLiteral("im Tipp zulassen");
    v.push_back(crossSums);
    v.push_back(spin(kMath, "Edit37", "UpDown1"));
    v.push_back(spin(kMath, "Edit38", "UpDown2"));
    v.push_back(label(kMath, "Label87",
                      "Durch das Begrenzen der Quersummer können Sie Tipps wie 1-2-3-4-5-6 oder "
                      "39-41-43-46-47-49"));
    v.push_back(
        label(kMath, "Label97",
              "Mochten Sie auf höhere Quoten Tippen, wählen Sie Quersummer größer 130. (Datumstipper)"));
    v.push_back(
        clickLabel(kMath, "Label88",
                   "Die Quersummerverteilung der vergangenen Ziehungen sehen Sie im Diagramm unter QS  "));
    v.push_back(speed(kMath, "SpeedButton17", "", "Diagramm der Quersummen"));
    v.push_back(check(kMath, "CheckBox22", "mindest Anzahl von Primzahlen in jedem Tipp", false));
    v.push_back(spin(kMath, "Edit83", "UpDown10"));
    v.push_back(speed(kMath, "SpeedButton29", "", "Diagramm der Primzahlen pro Tipp"));
    v.push_back(check(kMath, "CheckBox25", "mindest Anzahl von geraden Zahlen in jedem Tipp", false));
    v.push_back(spin(kMath, "Edit89", "UpDown15"));
    v.push_back(speed(kMath, "SpeedButton31", "", "Diagramm der geraden Zahlen pro Tipp"));
    v.push_back(check(kMath, "CheckBox26", "mindest Anzahl ungeraden Zahlen in jedem Tipp", false));
    v.push_back(spin(kMath, "Edit90", "UpDown16"));
    v.push_back(speed(kMath, "SpeedButton32", "", "Diagramm der ungeraden Zahlen pro Tipp"));
    v.push_back(clickLabel(kMath, "Label89",
                           "Paare entstehen meist automatisch, aber hier können Sie auch erzwungen werden."));
    v.push_back(check(kMath, "CheckBox8", "eine Paarbildung pro Tipp erzwingen", false));
    v.push_back(speed(kMath, "SpeedButton21", "", "Diagramm der Paare"));
    v.push_back(clickLabel(kMath, "Label91", "Dreier, "));
    v.push_back(clickLabel(kMath, "Label90",
                           "Vierer ... (3-4-5  oder 28-29-30-31) entstehen relativ selten, können "
                           "hier ganz verhindert werden"));
    v.push_back(check(kMath, "CheckBox18", "keine Dreier , Vierer... Paare", true));
    v.push_back(speed(kMath, "SpeedButton27", "", "Diagramm der Dreier"));
    v.push_back(speed(kMath, "SpeedButton28", "", "Diagramm der Vierer"));
}

void addSuperzahlSchein(std::vector<ControlSpec>& v)
{
    v.push_back(radio(kSuper, "RadioGroup1", "Superzahl Option",
                      {QStringLiteral("einfach per Zufall bestimmen"),
                       QStringLiteral("die am seltensten gezogen Superzahl verwenden"),
                       QStringLiteral("die am längsten ausstehende Superzahl verwenden")},
                      0));
    v.push_back(
        speed(kSuper, "Superselten", "Häufigkeit", "Wie oft wurden die einzelnen Superzahlen gezogen?"));
    v.push_back(speed(kSuper, "SuperAus", "Ausstehend", "Welche Superzahl wurde am längsten nicht gezogen?"));
    v.push_back(check(kSuper, "CheckBox33", "Superzahlen der letzten Ziehungen nicht verwenden", false));
    v.push_back(spin(kSuper, "Edit93", "UpDown19"));
    v.push_back(
        label(kSuper, "Label5",
              " Superzahl kann auch bei der Scheinauswahl verwendet werden.  Die Superzahl wird erzeugt wenn "
              "Sie auf \"Tipp abgeben\" klicken oder beim Druck"));
    v.push_back(
        label(kSuper, "Label92", "Berechnungsoptionen für  Losnummer - nur bei Online Abgabe nutzbar"));
    v.push_back(
        radio(kSuper, "RadioGroup2", "Super6, Spiel77 und Gluecksspirale Option",
              {QStringLiteral("einfach per Zufall bestimmen"), QStringLiteral("Losnummer noch nie gezogen"),
               QStringLiteral("letzten 6 Stellen der Losnummer nie gezogen"),
               QStringLiteral("letzten 5 Stellen der Losnummer nie gezogen"),
               QStringLiteral("letzten 4 Stellen der Losnummer nie gezogen")},
              3));
    v.push_back(check(kSuper, "CheckBox36", "Schein Nr. automatisch erzeugen beim Abgeben", true));
}

void addAllgemein(std::vector<ControlSpec>& v)
{
    v.push_back(label(kGeneral, "Label80", "Allgemeine Berechnungsoptionen"));
    v.push_back(label(kGeneral, "Label76", "Max. Berechnungsläufe"));
    v.push_back(spin(kGeneral, "Edit55", "UpDown7"));
    v.push_back(label(kGeneral, "Label75", "Tausend"));
    v.push_back(label(kGeneral, "Label78",
                      "Sie können versuchen die Berechnungsläufe zu erhöhen, falls mit Ihren "
                      "Einstellungen nicht alle Reihen berechnet werden konnten. "));
    v.push_back(check(kGeneral, "CheckBox15", "für den Tipp nur bevorzugte Zahlen verwenden!", false));
    v.push_back(
        check(kGeneral, "CheckBox20", "Liste für Zahlenreihengenerierung anzeigen / bearbeiten", false));
}

void addDiagramm(std::vector<ControlSpec>& v)
{
    v.push_back(make(K::Chart, kChart, "Chart1", "", ""));
    v.push_back(label(kChart, "Label74", "Statistik ab:"));
    v.push_back(make(K::Date, kChart, "DateTimePicker2", "",
                     "Dieses Datum gilt als ENddatum für die Berechnung, Ziehungen danach werden nicht "
                     "berücksichtigt"));
    v.push_back(speed(kChart, "SpeedButton200", "Zahlen", "Verteilung der gezogenen Zahlen"));
    v.push_back(speed(kChart, "SpeedButton9", "Ausstehende"));
    v.push_back(speed(kChart, "SpeedButton900", "QS"));
    v.push_back(speed(kChart, "SpeedButton1", "2er"));
    v.push_back(speed(kChart, "SpeedButton3", "3er"));
    v.push_back(speed(kChart, "SpeedButton2", "4er"));
    v.push_back(speed(kChart, "SpeedButton33", "Superzahl"));
    v.push_back(
        speed(kChart, "SpeedButton34", "Super offen", "wie lange sind die einzelnen Sternzahlen überfällig"));
    v.push_back(speed(kChart, "SpeedButton37", "Paare mit ", "Verteilung der gezogenen Zahlen"));
    v.push_back(spin(kChart, "Edit108", "UpDown22"));
    v.push_back(speed(kChart, "SpeedButton35", "nächste"));
    v.push_back(button(kChart, "BitBtn20", "Verlauf",
                       "Verlauf der Häufigkeit der gezogenen Zahlen beginnend mit dem aktuellen Datum"));
    v.push_back(hidden(button(kChart, "BitBtn21", "Stopp")));
    v.push_back(speed(kChart, "SpeedButton41", "Beliebtheit",
                      "wie oft die anderen Spieler jede Zahl tippen, angepasst an die amtlichen Quoten"));
    v.push_back(speed(kChart, "SpeedButton42", "Prüfung",
                      "die Beliebtheit an den Ziehungen der letzten Jahre geprüft: vorhergesagte und "
                      "tatsächliche Gewinnerzahlen"));
}

void addDatenbank(std::vector<ControlSpec>& v)
{
    v.push_back(make(K::Date, kBase, "DateTimePicker1", "", ""));
    v.push_back(label(kBase, "Label29", ""));
    v.push_back(speed(kBase, "SpeedButton5", "Tipps prüfen",
                      "Bewertung des Tipps für die Ziehung des gewählten Datums"));
    v.push_back(button(kBase, "BitBtn1", "&Datenbank aktualisieren"));
    v.push_back(hidden(speed(kBase, "SpeedButton8", "Stopp", "Stoppt das Einlesen")));
    v.push_back(button(kBase, "BitBtn8", "Eingeben", "manuelle eingaben der Ziehungsdaten."));
    v.push_back(button(kBase, "BitBtn6", "Löschen", "Löschen der aktuell angezeigten Ziehung"));
    v.push_back(
        hidden(button(kBase, "BitBtn2", "Datenbank neu anlegen",
                      "Beim neu anlegen der Datenbank, wird mit dem Einlesen bei dem Eingestellten Datum "
                      "begonnen. Ein Datum bis 1956 ist möglich.")));
    v.push_back(hidden(button(kBase, "BitBtn3", "Export nach Text")));
    v.push_back(hidden(button(kBase, "Button7", "Datenbank komplett neu aufbauen")));
    v.push_back(hidden(speed(kBase, "SpeedButton14", "Tagesdateien")));
    v.push_back(button(kBase, "Button5", "Ausstehende"));
    v.push_back(
        button(kBase, "Button2", "Paare suchen", "Erzeugen der Grafik für die Paarbildung der Zahlen"));
    v.push_back(button(kBase, "Button3", "Dreier suchen"));
    v.push_back(button(kBase, "Button4", "Vierer suchen"));
    v.push_back(button(kBase, "Button8", "Superzahl ausstehende"));
    v.push_back(button(kBase, "Button9", "Primzahlen pro Tipp"));
    v.push_back(button(kBase, "Button10", "Ungerade pro Tipp"));
    v.push_back(button(kBase, "Button11", "Gerade pro Tipp"));
    v.push_back(
        label(kBase, "Label94", "Anhand der eingestellten Parameter werden Tipps berechnet und ausgewertet"));
    v.push_back(button(kBase, "BitBtn9",
                       "Historische Analyse der Parameter beginnenden mit oben gewähltem Datum",
                       kHistoryHint));
    v.push_back(check(kBase, "CheckBox31", "Neuberechnung  nur wenn ein 3er erzielt wurde", false));
    v.push_back(label(kBase, "Label95", "War eine Ziehung schon einmal ein 5er oder 6er?"));
    v.push_back(button(kBase, "BitBtn19", "Historische Analyse beginnend mit dem oben gewähltem Datum",
                       kHistoryHint));
    // The official archive export and its payouts.
    v.push_back(
        button(kBase, "ArchivImportieren", "Archiv importieren…",
               "Den Archiv-Export der Lotterie (CSV) einlesen: neue Ziehungen, fehlende Werte und die "
               "Quoten"));
    v.push_back(button(kBase, "ArchivLaden", "Archiv laden",
                       "Den Archiv-Export von der Adresse unter Internet-Optionen laden und einlesen"));
    v.push_back(speed(kBase, "QuotenAnzeigen", "Quoten-Diagramm",
                      "Die Quoten einer Gewinnklasse im Lauf der Zeit zeigen oder verbergen"));
    // The class and the chart sit in the area the button opens.
    v.push_back(hidden(label(kBase, "LabelQuotenKlasse", "Gewinnklasse:")));
    ControlSpec klasse = make(K::Spin, kBase, "EditQuotenKlasse", "",
                              "Die Quote dieser Gewinnklasse im Diagramm: 1 = 6 Richtige + Superzahl … 9 = 2 "
                              "Richtige + Superzahl");
    klasse.upDown = QStringLiteral("UpDownQuotenKlasse");
    klasse.min = 1;
    klasse.max = 9;
    klasse.value = 9;
    v.push_back(hidden(klasse));
    v.push_back(hidden(make(K::Chart, kBase, "ChartQuoten", "", "")));
    v.push_back(hidden(make(K::Memo, kBase, "Memo1", "", "")));
}

void addDigitTab(std::vector<ControlSpec>& v, const char* page, const char* display, const char* previous,
                 const char* next, const std::vector<std::pair<const char*, const char*>>& digitButtons,
                 const char* choice, const char* chart)
{
    v.push_back(speed(page, previous, "", "vorhergehende Ziehung anzeigen"));
    v.push_back(label(page, display, ""));
    v.push_back(speed(page, next, "", "nächste Ziehung anzeigen"));
    for (const auto& [name, caption] : digitButtons)
        v.push_back(button(page, name, caption));
    v.push_back(radio(page, choice, "Zählung", {QStringLiteral("wie oft"), QStringLiteral("ausstehend")}, 1));
    v.push_back(make(K::Chart, page, chart, "", ""));
}

void addInternet(std::vector<ControlSpec>& v)
{
    v.push_back(label(kNet, "Label58", "Proxy-Server"));
    v.push_back(edit(kNet, "ProxyHostEdit", ""));
    v.push_back(label(kNet, "Label59", "Proxy-Port"));
    v.push_back(edit(kNet, "ProxyPortEdit", "80"));
    // Hosts of the number service and of the statistics page; a user's
    // address is never replaced by a language switch.
    for (const char* host : {"ServiceHostZahlenEdit", "ServiceHostLottoEdit", "ServiceHostAuswertungEdit",
                             "ServiceHostStatistikEdit"})
        v.push_back(keepOnSwitch(edit(kNet, host, "http://127.0.0.1:8049/")));
    // Where "Archiv laden" downloads the official archive export; empty until the user enters it.
    v.push_back(keepOnSwitch(edit(kNet, "ArchivAdresseEdit", "")));
    v.push_back(label(kNet, "Label56", "Für eine Ziehung:"));
    v.push_back(edit(kNet, "Edit81", "0,20"));
    v.push_back(label(kNet, "Label57", "Für eine Sa und Mi. Ziehung:"));
    v.push_back(edit(kNet, "Edit82", "0,20"));
    v.push_back(
        check(kNet, "CheckBox32", "Ich spiele nur Samstags (Samstag bei Abgabe  vordefiniert)", false));
    v.push_back(label(kNet, "Label55", "Homepage des Programmes:"));
    v.push_back(keepOnSwitch(clickLabel(kNet, "Label52", "https://tippwerk.example.org/")));
    v.push_back(label(kNet, "Label51", "Die aktuellen Ziehungen und Quoten finden unter:"));
    v.push_back(keepOnSwitch(clickLabel(kNet, "Label53", "https://www.lotto.de/lotto-6aus49/lottozahlen")));
    v.push_back(label(kNet, "Label60", "Der Hersteller im Internet:"));
    v.push_back(keepOnSwitch(clickLabel(kNet, "Label54", "https://vorlanz.example.org/")));
    v.push_back(hidden(check(kNet, "CheckBox21", "Linkseite aktivieren", false)));
    v.push_back(hidden(edit(kNet, "URLEdit", "https://tippwerk.example.org/")));
    v.push_back(hidden(label(kNet, "Label73", "Lottoportal:")));
    ControlSpec portal = hidden(make(K::Combo, kNet, "Lottoportal", "Lottoland", ""));
    portal.items = {QStringLiteral("Lottoland"), QStringLiteral("Lottohelden")};
    v.push_back(portal);
}

std::vector<ControlSpec> buildInventory()
{
    std::vector<ControlSpec> v;
    addLottotipp(v);
    addStatistisch(v);
    addScheinOptimierung(v);
    addMathematisch(v);
    addSuperzahlSchein(v);
    addAllgemein(v);
    addDiagramm(v);
    addDatenbank(v);
    addDigitTab(v, kSuper6, "Label77", "SpeedButton30", "SpeedButton18",
                {{"BitBtn33", "1xxxxx"},
                 {"BitBtn34", "x1xxxx"},
                 {"BitBtn32", "xx1xxx"},
                 {"BitBtn31", "xxx1xx"},
                 {"BitBtn30", "xxxx1x"},
                 {"BitBtn10", "xxxxx1"},
                 {"BitBtn35", "123456"}},
                "RadioGroup3", "Chart2");
    addDigitTab(v, kSpiel77, "Label79", "SpeedButton19", "SpeedButton20",
                {{"BitBtn14", "1xxxxxx"},
                 {"BitBtn15", "x1xxxxx"},
                 {"BitBtn13", "xx1xxxx"},
                 {"BitBtn12", "xxx1xxx"},
                 {"BitBtn11", "xxxx1xx"},
                 {"BitBtn17", "xxxxx1x"},
                 {"BitBtn18", "xxxxxx1"},
                 {"BitBtn16", "1234567"}},
                "RadioGroup4", "Chart3");
    addInternet(v);
    return v;
}

} // namespace

const std::vector<ControlSpec>& controlInventory()
{
    static const std::vector<ControlSpec> inventory = buildInventory();
    return inventory;
}

const ControlSpec* findControlSpec(const QString& name)
{
    static const QHash<QString, std::size_t> index = [] {
        QHash<QString, std::size_t> h;
        const auto& inv = controlInventory();
        for (std::size_t i = 0; i < inv.size(); ++i)
            h.insert(inv[i].name, i);
        return h;
    }();
    const auto it = index.constFind(name);
    return it == index.constEnd() ? nullptr : &controlInventory()[*it];
}

const std::vector<PageSpec>& pageInventory()
{
    static const std::vector<PageSpec> pages{
        {QStringLiteral("TabSheet1"), QStringLiteral("Lottotipp"), QStringLiteral("PageControl1")},
        {QStringLiteral("TabSheet6"), QStringLiteral("Berechnung"), QStringLiteral("PageControl1")},
        {QStringLiteral("TabSheet5"), QStringLiteral("Diagramm"), QStringLiteral("PageControl1")},
        {QStringLiteral("TabSheet4"), QStringLiteral("Datenbank"), QStringLiteral("PageControl1")},
        {QStringLiteral("TabSheet11"), QStringLiteral("Super6"), QStringLiteral("PageControl1")},
        {QStringLiteral("TabSheet12"), QStringLiteral("Spiel 77"), QStringLiteral("PageControl1")},
        {QStringLiteral("TabSheet3"), QStringLiteral("Internet-Optionen"), QStringLiteral("PageControl1")},
        {QStringLiteral("TabSheet7"), QStringLiteral("Statistisch"), QStringLiteral("PageControl2")},
        {QStringLiteral("TabSheet8"), QStringLiteral("Schein Optimierung"), QStringLiteral("PageControl2")},
        {QStringLiteral("TabSheet9"), QStringLiteral("Mathematisch"), QStringLiteral("PageControl2")},
        {QStringLiteral("TabSheet10"), QStringLiteral("Superzahl/Schein"), QStringLiteral("PageControl2")},
        {QStringLiteral("TabSheet2"), QStringLiteral("Allgemein"), QStringLiteral("PageControl2")},
    };
    return pages;
}

} // namespace tw::shell::ui
