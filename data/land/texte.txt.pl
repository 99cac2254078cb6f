language.texts_unreadable=Nie można odczytać pliku tekstów %1: %2
drawfile.locked_by=Plik losowań %1 jest właśnie zmieniany przez inny program (%2, proces %3). Spróbuj ponownie później.
drawfile.locked=Plik losowań %1 jest właśnie zmieniany przez inny program. Spróbuj ponownie później.
drawfile.lock_failed=Nie można utworzyć pliku blokady %1: %2
file.disk_full=brak miejsca na dysku
