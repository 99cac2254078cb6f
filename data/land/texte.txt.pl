language.texts_unreadable=Nie można odczytać pliku tekstów %1: %2
update.no_service=Serwis numerów nie odpowiada; losowania kończą się %1. Podaj serwis numerów na karcie „Opcje internetu”, zaimportuj losowania poleceniem „tippwerk-cli import-csv” lub wpisz losowanie przyciskiem „Wpisz”.
update.no_service_no_draws=Serwis numerów nie odpowiada i nie zapisano jeszcze żadnych losowań. Podaj serwis numerów na karcie „Opcje internetu”, zaimportuj losowania poleceniem „tippwerk-cli import-csv” lub wpisz losowanie przyciskiem „Wpisz”.
update.technical_reason=Przyczyna techniczna: %1
handover.slip_number_not_digits=„%1” nie jest prawidłowym numerem kuponu: może składać się tylko z cyfr.
