language.texts_unreadable=Nie można odczytać pliku tekstów %1: %2
