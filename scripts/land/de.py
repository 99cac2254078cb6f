# The German design texts of the radio groups and the message table. The
# captions of the German translation are the base table's own.
CAPTIONS = {}

RADIO1 = [
    "einfach per Zufall bestimmen",
    "die am seltensten gezogen Superzahl verwenden",
    "die am längsten ausstehende Superzahl verwenden",
]

RADIO2 = [
    "einfach per Zufall bestimmen",
    "Losnummer noch nie gezogen",
    "letzten 6 Stellen der Losnummer nie gezogen",
    "letzten 5 Stellen der Losnummer nie gezogen",
    "letzten 4 Stellen der Losnummer nie gezogen",
]

RADIO3 = ["wie oft", "ausstehend"]

MESSAGES = [
    "Zahlenverteilung",
    "Ziehungen",
    "Quersumme",
    "Wie oft wurden die einzelnen Superzahlen gezogen?",
    "Bei wievielen Zahlen Übereinstellung stoppen?",
    "Tipp-Test",
    "Ein Treffer gefunden am :",
    "Weiter?",
    "Ziehung gefunden",
    "Paare",
    "gefunden",
    "Dreier",
    "Schein Nr ",
    "Quersummenverteilung",
    "Quersumme",
    "Vierer",
    "Stoppen",
    "Berechnung der ",
    "Paarbildung",
    "Dreiergruppenbildung",
    "Vierergruppenbildung",
    "aussehenden Zahlen",
    "benachbarten Zahlen der letzten Ziehung",
    "Beginn der Tippberechnung",
    "Tipp",
    "Ändern Sie die Parameter um 12 Tipps zuberechnen",
    "Tipps wurden neu berechnet",
    "",
    "Welche Zahl ist überfällig, wurde also seit wievielen Ziehungen nicht gezogen?",
    "Zahlenverteilung des Tippes",
    "Ihre Glückszahl",
    "Geben Sie Ihre Glückszahl für den Zufallsgenerator ein!",
    "Ihre Glückzahl ist jetzt die ",
    "Aktuelle Einstellung brachten für Sa. bzw. Mi.",
    "Fehler bei Eingabe der Zufallszahl",
    "",
    "Zahlen für Berechnung wählen",
    "Lottoschein Online Abgabe",
    "Welche Superzahl wurde am längsten nicht gezogen?",
    "Ziehungsergebnis vergleichen",
    "Treffer von Ziehungen in der Datenbank",
    "Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen",
    "Wie oft gab es bei der übernächsten Ziehung ähnliche Zahlen",
    "Wie oft gab es bei der überübernächsten Ziehung ähnliche Zahlen",
    "Anzahl der Primzahlen pro Tipp bei",
    "waren Primzahlen",
    "Anzahl der ungeraden Zahlen pro Tipp bei",
    "waren Ungerade",
    "Anzahl der geraden Zahlen pro Tipp bei",
    "waren Gerade",
    "Sollen alle Tipps gelöscht werden??",
    "Alle Tipps löschen?",
    "",
    "",
    "Scheinnummer?",
    "die Datei für die Tippübergabe konnte nicht angelegt werden. Überprüfen Sie die Zugriffsrechte des Programmes oder starten Sie als Administrator",
]

# The program's own texts beyond the numbered messages, by key (the German table is the program's built-in one).
TEXTS = {
    "language.texts_unreadable": "Die Textdatei %1 kann nicht gelesen werden: %2",
    "drawfile.locked_by": "Die Ziehungsdatei %1 wird gerade von einem anderen Programm geändert (%2, Prozess %3). Bitte später noch einmal versuchen.",
    "drawfile.locked": "Die Ziehungsdatei %1 wird gerade von einem anderen Programm geändert. Bitte später noch einmal versuchen.",
    "drawfile.lock_failed": "Die Sperrdatei %1 kann nicht angelegt werden: %2",
    "file.disk_full": "kein Platz mehr auf dem Datenträger",
    "weights.entry": "Zahl %1 („%2“)",
    "weights.not_whole": "Eine Gewichtung muss eine ganze Zahl ab 0 sein: %1",
    "settings.kept_aside": "Die Einstellungsdatei %1 konnte nicht gelesen werden und wurde als %2 aufbewahrt; es gelten die Grundeinstellungen.",
    "settings.not_kept_aside": "Die Einstellungsdatei %1 konnte weder gelesen noch beiseitegelegt werden (%2); sie wird nicht überschrieben.",
}
