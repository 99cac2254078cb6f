language.texts_unreadable=Nie można odczytać pliku tekstów %1: %2
weights.entry=liczba %1 („%2”)
weights.not_whole=Waga musi być liczbą całkowitą od 0: %1
settings.kept_aside=Nie można odczytać pliku ustawień %1; zachowano go jako %2, obowiązują ustawienia domyślne.
settings.not_kept_aside=Nie można ani odczytać, ani odłożyć pliku ustawień %1 (%2); nie zostanie nadpisany.
