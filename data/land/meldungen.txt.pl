Rozkład liczb
losowań
Suma
Ile razy wylosowano każdą Superzahl?
Zatrzymać przy ilu zgodnych liczbach?
Test zakładu
Znaleziono trafienie z dnia :
Kontynuować?
Znaleziono losowanie
Pary
znaleziono
Trójki
Los nr 
Rozkład sum
Suma
Czwórki
Zatrzymaj
Obliczanie: 
pary
trójki
czwórki
zaległe liczby
sąsiednie liczby ostatniego losowania
Początek obliczania zakładów
Zakład
Zmień parametry, aby obliczyć 12 zakładów
Zakłady zostały obliczone od nowa

Która liczba jest zaległa, czyli od ilu losowań nie padła?
Rozkład liczb zakładu
Twoja szczęśliwa liczba
Wpisz swoją szczęśliwą liczbę dla generatora losowego!
Twoja szczęśliwa liczba to teraz 
Obecne ustawienia dały dla sob. i śr.
Błąd przy wpisywaniu liczby losowej

Wybierz liczby do obliczeń
Gra kuponem online
Której Superzahl nie wylosowano najdłużej?
Porównaj wynik losowania
Trafienia losowań w bazie
Ile razy w następnym losowaniu były podobne liczby
Ile razy w losowaniu po następnym były podobne liczby
Ile razy w trzecim kolejnym losowaniu były podobne liczby
Liczba liczb pierwszych na zakład przy
było liczbami pierwszymi
Liczba liczb nieparzystych na zakład przy
było nieparzystych
Liczba liczb parzystych na zakład przy
było parzystych
Czy na pewno usunąć wszystkie zakłady??
Usunąć wszystkie zakłady?


Numer losu?
Nie udało się utworzyć pliku przekazania zakładów. Sprawdź uprawnienia programu lub uruchom go jako administrator
