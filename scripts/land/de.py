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

# The slip kinds of the print settings ("Auswahl der Landeslotterie ").
RADIO4 = [
    "Sachsen ... ",
    "Brandenburg ",
    "Baden-Württemberg",
    "Mecklenburg-Vorpommern",
    "Nordrhein-Westfalen",
    "Berlin",
    "Saarland",
    "Niedersachsen",
    "Hessen",
    "Sachsen-Anhalt",
    "Bayern",
    "Rheinland-Pfalz",
    "Hamburg",
    "Schleswig Holstein",
    "Luxenburg",
    "Selbst definierte Positionierung",
]

# The basic layout of the slip positioning ("Grundstuktur").
RADIO5 = [
    "Tipps in Blöcken mit Aufteilung 7x7 => 6x2",
    "Zahlen eines Tipps waagerechte 49x1 => 1x12",
    "Tipps in Blöcken mit Aufteilung 7x7 => 3x5",
]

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
    # Weekdays, Monday first, as the draw lines and the tip listing show them.
    "date.weekdays_short": "Mo,Di,Mi,Do,Fr,Sa,So",
    "date.weekdays_long": "Montag,Dienstag,Mittwoch,Donnerstag,Freitag,Samstag,Sonntag",
    # The draw bar and the draw lines of the tabs.
    "draw.cross_sum": "QS: %1",
    "draw.zusatzzahl": "Z:",
    "draw.superzahl": "S:",
    # Main window texts the caption table has no place for.
    "options.no_proxy": "ohne Proxy",
    "product.homepage_hint": "Zur Homepage des Programmes",
    # Charts: status bar panel 0 after a statistic, the two title lines of the digit charts.
    "chart.status_date": "akt.Datum:%1",
    "chart.digit_title_1": "Beim Online-Tipp können Sie so eine Losnummer wählen noch nie gezogen wurde. ",
    "chart.digit_title_2": "Mehr Optionen unter \"Berechnung=>Allgemein\"",
    # The online hand-over: the brokers and the portal a user has not named.
    "handover.broker_1": "Online-Makler 1",
    "handover.broker_2": "Online-Makler 2",
    "handover.portal": "Online-Lottoportal",
    "handover.link_not_opened": "%1 nicht geöffnet? => Linkseite aktivieren!",
    # The mail window's status memo.
    "mail.status": "Status...",
    "mail.no_keyring": "Hinweis: Kein Schlüsselbund verfügbar – das Passwort wird nur für diese Sitzung behalten und nicht gespeichert.",
    # A written file or an address that no program on the desktop opened.
    "open.no_viewer": "Die Datei %1 wurde geschrieben, aber kein Programm zum Anzeigen ließ sich starten. Öffnen Sie sie bitte selbst.",
    "open.no_browser": "Die Adresse %1 ließ sich nicht im Browser öffnen. Ist ein Browser eingerichtet?",
    "handover.not_started": "Der Abgabehelfer %1 ließ sich nicht starten. Das ausgefüllte Script liegt in %2.",
    # The update from the number service, in status bar panel 0.
    "update.loading": "Loading",
    "update.received": "Received %1 bytes",
    "update.failed": "Failed : %1 %2",
    "update.added_one": "1 Ziehung ergänzt",
    "update.added": "%1 Ziehungen ergänzt",
    "update.no_warranty": "Keine Gewähr für die Richtigkeit der Zahlen!",
    # Saving and loading tip files.
    "tipfile.save_title": "Speichern des Tipps",
    "tipfile.load_title": "Tipp laden aus Datei",
    "tipfile.filter": "Tippdatei (*.hlt)",
    # Texts of the windows' own making: file dialogs, the number form, the chart menu.
    "numberform.weight": "Die Zahl %1 geht mit der Gewichtung %2 in die Berechnung ein",
    "numberform.random": "Zufall",
    "numberform.random_stop": "%1 Stopp",
    "search.stop": "Suche beenden",
    "chart.save_png": "Diagramm als PNG speichern …",
    "chart.save_csv": "Werte als CSV speichern …",
    "chart.png_filter": "PNG-Bilder (*.png)",
    "chart.csv_filter": "CSV-Dateien (*.csv)",
    "chart.not_written": "Die Datei %1 konnte nicht geschrieben werden.",
    "analysis.not_a_number": "„%1“ ist keine gültige ganze Zahl.",
    "language.export_title": "Speichern unter",
    "language.export_filter": "Textdatei (*.txt)",
    "mail.attachment_title": "Anhang wählen",
    "mail.all_files": "Alle Dateien (*)",
    "script.filter": "Vorlanzs Click Script (*.vks)",
    "mail.no_keyring_short": "kein Schlüsselbund verfügbar",
    # The slip number checks of the print settings, and conversion errors.
    "slip.drawn_super6": "LosNr. wurde am %1 bei der Super 6 gezogen",
    "slip.drawn_spiel77": "LosNr. wurde am %1 im Spiel 77 gezogen",
    "slip.never_drawn": "Losnummer noch nie als Super6 oder Spiel 77 Gewinnzahl gezogen",
    "slip.glueck_not_won": "Entspricht noch keinem Gewinn in der Glücksspirale",
    "slip.glueck_won": "Entspricht schon einem Gewinn in der Glücksspirale",
    "error.not_an_integer": "'%1' ist kein gültiger Integerwert",
    "error.not_a_digit": "%1: '%2' ist keine Ziffer von 0 bis 9",
    # The tip listing "Tipp.txt".
    "listing.header": "%1 Tipp für %2",
    "listing.bad_field": "Tipp %1, Feld %2: keine gültige Zahl. Die Liste wurde nicht geschrieben.",
}
