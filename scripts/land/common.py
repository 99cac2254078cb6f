# Texts that stay as they are in every language: codes, digit patterns,
# addresses, product and game names.
KEEP = {
    "Vorlanzs Tippwerk",
    "tippwerk.example.org",
    "https://tippwerk.example.org/",
    "https://www.lotto.de/lotto-6aus49/lottozahlen",
    "https://vorlanz.example.org/",
    "1xxxxx", "x1xxxx", "xx1xxx", "xxx1xx", "xxxx1x", "xxxxx1", "123456",
    "1xxxxxx", "x1xxxxx", "xx1xxxx", "xxx1xxx", "xxxx1xx", "xxxxx1x", "xxxxxx1", "1234567",
    "Spiel 77", "Super 6", "Super6", "Glücksspirale", "Extra",
    "OK", "?", "...",
    "Sprache/Language/Langue",
}

# Each language lists itself in its own name, so a user who switched to a
# language they cannot read still finds theirs.
LANGUAGE_NAMES = {
    "Deutsch": "Deutsch",
    "Englisch": "English",
    "Französisch": "Français",
    "Spanisch": "Español",
    "Türkisch": "Türkçe",
    "Russisch": "Русский",
    "Polnisch": "Polski",
    "Tschechisch": "Čeština",
    "Niederländisch": "Nederlands",
}
