#include "core/messages.h"

namespace tw {

QStringList defaultMessageTable()
{
    QStringList t(kMessageCount);
    t[0] = QStringLiteral("Zahlenverteilung");
    t[1] = QStringLiteral("Ziehungen");
    t[2] = QStringLiteral("Quersumme");
    t[3] = QStringLiteral("Wie oft wurden die einzelnen Superzahlen gezogen?");
    t[4] = QStringLiteral("Bei wievielen Zahlen Übereinstellung stoppen?");
    t[5] = QStringLiteral("Tipp-Test");
    t[6] = QStringLiteral("Ein Treffer gefunden am :");
    t[7] = QStringLiteral("Weiter?");
    t[8] = QStringLiteral("Ziehung gefunden");
    t[9] = QStringLiteral("Paare");
    t[10] = QStringLiteral("gefunden");
    t[11] = QStringLiteral("Dreier");
    t[12] = QStringLiteral("Schein Nr ");
    t[13] = QStringLiteral("Quersummenverteilung");
    t[14] = QStringLiteral("Quersumme");
    t[15] = QStringLiteral("Vierer");
    t[16] = QStringLiteral("Stoppen");
    t[17] = QStringLiteral("Berechnung der ");
    t[18] = QStringLiteral("Paarbildung");
    t[19] = QStringLiteral("Dreiergruppenbildung");
    t[20] = QStringLiteral("Vierergruppenbildung");
    t[21] = QStringLiteral("aussehenden Zahlen");
    t[22] = QStringLiteral("benachbarten Zahlen der letzten Ziehung");
    t[23] = QStringLiteral("Beginn der Tippberechnung");
    t[24] = QStringLiteral("Tipp");
    t[25] = QStringLiteral("Ändern Sie die Parameter um 12 Tipps zuberechnen");
    t[26] = QStringLiteral("Tipps wurden neu berechnet");
    t[28] = QStringLiteral("Welche Zahl ist überfällig, wurde also seit wievielen Ziehungen nicht gezogen?");
    t[29] = QStringLiteral("Zahlenverteilung des Tippes");
    t[30] = QStringLiteral("Ihre Glückszahl");
    t[31] = QStringLiteral("Geben Sie Ihre Glückszahl für den Zufallsgenerator ein!");
    t[32] = QStringLiteral("Ihre Glückzahl ist jetzt die ");
    t[33] = QStringLiteral("Aktuelle Einstellung brachten für Sa. bzw. Mi.");
    t[34] = QStringLiteral("Fehler bei Eingabe der Zufallszahl");
    t[36] = QStringLiteral("Zahlen für Berechnung wählen");
    t[37] = QStringLiteral("Lottoschein Online Abgabe");
    t[38] = QStringLiteral("Welche Superzahl wurde am längsten nicht gezogen?");
    t[39] = QStringLiteral("Ziehungsergebnis vergleichen");
    t[40] = QStringLiteral("Treffer von Ziehungen in der Datenbank");
    t[41] = QStringLiteral("Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen");
    t[42] = QStringLiteral("Wie oft gab es bei der übernächsten Ziehung ähnliche Zahlen");
    t[43] = QStringLiteral("Wie oft gab es bei der überübernächsten Ziehung ähnliche Zahlen");
    t[44] = QStringLiteral("Anzahl der Primzahlen pro Tipp bei");
    t[45] = QStringLiteral("waren Primzahlen");
    t[46] = QStringLiteral("Anzahl der ungeraden Zahlen pro Tipp bei");
    t[47] = QStringLiteral("waren Ungerade");
    t[48] = QStringLiteral("Anzahl der geraden Zahlen pro Tipp bei");
    t[49] = QStringLiteral("waren Gerade");
    t[50] = QStringLiteral("Sollen alle Tipps gelöscht werden??");
    t[51] = QStringLiteral("Alle Tipps löschen?");
    t[54] = QStringLiteral("Scheinnummer?");
    t[55] = QStringLiteral("die Datei für die Tippübergabe konnte nicht angelegt werden. Überprüfen Sie die "
                           "Zugriffsrechte des Programmes oder starten Sie als Administrator");
    return t;
}

} // namespace tw
