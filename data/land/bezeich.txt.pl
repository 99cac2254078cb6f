Vorlanzs Tippwerk  6 aus 49 Niemcy

Sprache/Language/Langue

Sprache/Language/Langue

Pomoc

Pomoc

&Aktualizuj

&Oblicz

&Zagraj

&Importuj archiwum…

Deutsch

English

Français

Español

Türkçe

Русский

Polski

Čeština

Nederlands

Pokaż dokumentację

Zam&knij

Zakłady


Pokaż poprzednie losowanie

Pokaż następne losowanie

Aktualizuj losowania z internetu
Trafienia

Suma

Zakład 1
Jeśli „Zakład” jest czerwony, ten zakład nie jest ponownie obliczany!

Kliknij tutaj, aby zmienić zakład 1 w formularzu lub utworzyć go generatorem losowym
Zakład 2
Jeśli „Zakład” jest czerwony, ten zakład nie jest ponownie obliczany!

Kliknij tutaj, aby zmienić zakład 2 w formularzu lub utworzyć go generatorem losowym
Zakład 3
Jeśli „Zakład” jest czerwony, ten zakład nie jest ponownie obliczany!

Kliknij tutaj, aby zmienić zakład 3 w formularzu lub utworzyć go generatorem losowym
Zakład 4
Jeśli „Zakład” jest czerwony, ten zakład nie jest ponownie obliczany!

Kliknij tutaj, aby zmienić zakład 4 w formularzu lub utworzyć go generatorem losowym
Zakład 5
Jeśli „Zakład” jest czerwony, ten zakład nie jest ponownie obliczany!

Kliknij tutaj, aby zmienić zakład 5 w formularzu lub utworzyć go generatorem losowym
Zakład 6
Jeśli „Zakład” jest czerwony, ten zakład nie jest ponownie obliczany!

Kliknij tutaj, aby zmienić zakład 6 w formularzu lub utworzyć go generatorem losowym
Zakład 7
Jeśli „Zakład” jest czerwony, ten zakład nie jest ponownie obliczany!

Kliknij tutaj, aby zmienić zakład 7 w formularzu lub utworzyć go generatorem losowym
Zakład 8
Jeśli „Zakład” jest czerwony, ten zakład nie jest ponownie obliczany!

Kliknij tutaj, aby zmienić zakład 8 w formularzu lub utworzyć go generatorem losowym
Zakład 9
Jeśli „Zakład” jest czerwony, ten zakład nie jest ponownie obliczany!

Kliknij tutaj, aby zmienić zakład 9 w formularzu lub utworzyć go generatorem losowym
Zakład 10
Jeśli „Zakład” jest czerwony, ten zakład nie jest ponownie obliczany!

Kliknij tutaj, aby zmienić zakład 10 w formularzu lub utworzyć go generatorem losowym
Zakład 11
Jeśli „Zakład” jest czerwony, ten zakład nie jest ponownie obliczany!

Kliknij tutaj, aby zmienić zakład 11 w formularzu lub utworzyć go generatorem losowym
Zakład 12
Jeśli „Zakład” jest czerwony, ten zakład nie jest ponownie obliczany!

Kliknij tutaj, aby zmienić zakład 12 w formularzu lub utworzyć go generatorem losowym
Zakład 13
Jeśli „Zakład” jest czerwony, ten zakład nie jest ponownie obliczany!

Kliknij tutaj, aby zmienić zakład 13 w formularzu lub utworzyć go generatorem losowym
Zakład 14
Jeśli „Zakład” jest czerwony, ten zakład nie jest ponownie obliczany!

Kliknij tutaj, aby zmienić zakład 14 w formularzu lub utworzyć go generatorem losowym
Liczba:

&Oblicz zakłady
Oblicza wybraną liczbę zakładów z ustawionymi parametrami
Koszyk

Zagraj &online
Tutaj możesz zagrać swoje zakłady online
Drukuj kupon

Szukaj w bazie
Sprawdź, czy te zakłady zostały już kiedyś wylosowane
Zakład

Rozkład zakładów

Szczęśliwa liczba
Pomóż trochę losowi i utwórz naprawdę własne zakłady

Usuń wszystkie zakłady

Zapisz zakłady

Wczytaj zakłady z pliku

Wyślij swoje zakłady e-mailem wraz z linkiem do sprawdzenia ich online
Nr losu
Kliknij tutaj, aby wpisać numer losu 
Losowania sobotnie

Losowania środowe

Vorlanzs Tippwerk
Do strony programu
tippwerk.example.org
Do strony programu
Obliczanie

Statystyka

Preferuj liczby według statystyki

W części „Ogólne” możesz ustalić, że do obliczeń użyte będą tylko te liczby

Obliczenia używają pierwszych x% każdej listy (np. do 30% maksimum)

Preferuj liczby losowane szczególnie często
Preferuj pierwsze X% najczęściej losowanych liczb
Pierwsze X procent otrzymuje wyższe prawdopodobieństwo
Pierwsze X procent otrzymuje wyższe prawdopodobieństwo

Rozkład wylosowanych liczb
Preferuj liczby losowane szczególnie rzadko
Preferuj pierwsze X% najrzadziej losowanych liczb
Pierwsze X procent otrzymuje wyższe prawdopodobieństwo
Pierwsze X procent otrzymuje wyższe prawdopodobieństwo
Preferuj liczby niewylosowane dłużej niż x losowań
Preferuj pierwsze X% najdłużej niewylosowanych liczb
Pierwsze X procent otrzymuje wyższe prawdopodobieństwo
Pierwsze X procent otrzymuje wyższe prawdopodobieństwo

Wykres zaległych liczb
Preferuj liczby często losowane w parach

najrzadsze


Wykres par
Preferuj liczby często losowane w trójkach

najrzadsze


Wykres trójek
Preferuj liczby często losowane w czwórkach

najrzadsze


Wykres czwórek
Preferuj sąsiadów liczb z ostatniego losowania

Dla wyższych wygranych niektóre liczby można „osłabić”

Unikaj liczb 1-12 (miesiące, często typowane przez graczy dat) 

Zmniejsz wagę liczb 1-31 (daty)  -  rzadziej w zakładzie

Optymalizacja kuponu

Optymalizuj zakłady kuponu względem siebie 

Najwięcej wspólnych liczb z innymi zakładami

Najmniej wspólnych liczb z innymi zakładami

Ogranicz wystąpienia liczby we wszystkich zakładach do

Stosuj min./maks. do każdej pary zakładów

Optymalizuj zakłady względem minionych losowań

Zakład nie odpowiada żadnemu losowaniu z bazy z 
Zakład nie mógł mieć X trafień w żadnym losowaniu z bazy, począwszy od daty wykresu
Ustaw 5 lub 6, jeśli używasz całej bazy
Ustaw 5 lub 6, jeśli używasz całej bazy
trafieniami

Zakład nie daje

Ustaw 4 lub 5, jeśli wybierasz bardzo dużo losowań
Ustaw 4 lub 5, jeśli wybierasz bardzo dużo losowań
trafień w ostatnich

Tutaj możesz też wykluczyć 3 lub 4 trafienia z ostatnimi losowaniami
Tutaj możesz też wykluczyć 3 lub 4 trafienia z ostatnimi losowaniami
losowaniach

Zakład nie daje 

trafień w ostatnich

losowaniach

Najwięcej dozwolonych liczb z ostatniego losowania 
Wspólne liczby z poprzednim losowaniem
Najwięcej dozwolonych liczb z przedostatniego losowania 
Wspólne liczby z poprzednim losowaniem
Najwięcej dozwolonych liczb z losowania jeszcze wcześniejszego 
Wspólne liczby z poprzednim losowaniem
Licz liczbę dodatkową jako trafienie 

unikaj popularnych kombinacji
Odrzucaj typy, które według oficjalnych wygranych wybiera więcej graczy niż przeciętnie: ich wygrane byłyby dzielone między więcej zwycięzców
Popularność dla 4 trafień (klasa 6): 1,00 to przeciętny typ, 1,10 typ, którego wygrane dzieli się z 10 % większą liczbą zwycięzców
Popularność dla 4 trafień (klasa 6): 1,00 to przeciętny typ, 1,10 typ, którego wygrane dzieli się z 10 % większą liczbą zwycięzców

Wykres popularności liczb
Matematyka

Te warunki obowiązują w każdym zakładzie

Dopuść sumy od                  do                     w zakładzie

Ograniczenie sumy wyklucza zakłady takie jak 1-2-3-4-5-6 lub 39-41-43-46-47-49

Aby grać o wyższe wygrane, wybierz sumy powyżej 130 (gracze dat)

Rozkład sum minionych losowań pokazuje wykres „Suma”  


Wykres sum
Najmniejsza liczba liczb pierwszych w każdym zakładzie


Wykres liczb pierwszych na zakład
Najmniejsza liczba liczb parzystych w każdym zakładzie


Wykres liczb parzystych na zakład
Najmniejsza liczba liczb nieparzystych w każdym zakładzie


Wykres liczb nieparzystych na zakład
Kolejne liczby pojawiają się zwykle same, ale tutaj możesz je wymusić.


Wykres par
Wymuś jedną parę kolejnych liczb w zakładzie

Ciągi trzech, 

czterech ... (3-4-5  lub 28-29-30-31) są dość rzadkie i można je tu całkiem wykluczyć


Wykres trójek

Wykres czwórek
Bez ciągów trzech, czterech ... par

Superzahl/Kupon

Opcja Superzahl

Częstość
Ile razy wylosowano każdą Superzahl?
Zaległe
Której Superzahl nie wylosowano najdłużej?
Nie używaj Superzahl z ostatnich losowań

 Superzahl można też użyć przy wyborze kuponu.  Powstaje po kliknięciu „Zagraj online” lub przy drukowaniu

Opcje numeru losu - tylko przy grze online

Opcja Super6, Spiel77 i Gluecksspirale

Twórz numer kuponu automatycznie przy grze

Ogólne

Ogólne opcje obliczeń

Maks. prób obliczeń

tys.

Jeśli przy Twoich ustawieniach nie udało się obliczyć wszystkich zakładów, zwiększ liczbę prób. 

Używaj tylko preferowanych liczb!

Pokaż / edytuj listę do tworzenia zakładów

Wykres

Liczby
Rozkład wylosowanych liczb
Zaległe

Suma

Pary

Trójki

Czwórki

Superzahl

Super zaległe
Jak długo nie wylosowano każdej Superzahl
Statystyka od:

Statystyka zaczyna się od tej daty: wcześniejsze losowania nie są liczone
Statystyka zaczyna się od tej daty: wcześniejsze losowania nie są liczone
Pary z 
Rozkład wylosowanych liczb
następna

Przebieg
Przebieg częstości wylosowanych liczb od bieżącej daty
Stop

Popularność
jak często inni gracze wybierają każdą liczbę, dopasowane do oficjalnych wygranych
Sprawdzenie
popularność sprawdzona na losowaniach ostatnich lat: przewidywana i rzeczywista liczba zwycięzców
Baza danych

Losowanie

Sprawdź zakłady
Sprawdza zakłady z losowaniem wybranej daty
&Aktualizuj bazę

Stop
Zatrzymuje wczytywanie
Wpisz
Ręczne wpisanie danych losowania.
Usuń
Usuwa wyświetlane losowanie
Utwórz bazę od nowa
Przy tworzeniu bazy od nowa wczytywanie zaczyna się od ustawionej daty. Możliwe są daty do 1956 roku.
Eksport do tekstu

Odbuduj całą bazę

Pliki dzienne

Wykresy

Zaległe

Szukaj par
Rysuje wykres par liczb
Szukaj trójek

Szukaj czwórek

Zaległe Superzahl

Pierwsze na zakład

Nieparzyste na zakład

Parzyste na zakład

Analizy historyczne

Według ustawionych parametrów zakłady są obliczane i oceniane

Analiza historyczna parametrów od daty wybranej powyżej
Obliczenia i wyniki od daty wybranej powyżej
Obliczaj ponownie tylko po 3 trafieniach

Czy losowanie trafiło kiedyś 5 lub 6 liczb wcześniejszego?

Analiza historyczna od daty wybranej powyżej
Obliczenia i wyniki od daty wybranej powyżej
Archiwum i wygrane

Importuj archiwum…
Wczytaj eksport archiwum loterii (CSV): nowe losowania, brakujące wartości i wygrane
Pobierz archiwum
Pobierz eksport archiwum spod adresu z Opcji internetowych i wczytaj go
Wykres wygranych
Pokaż lub ukryj wygrane klasy w czasie
Klasa wygranej:

Wygrana tej klasy na wykresie: 1 = 6 trafień + Superzahl … 9 = 2 trafienia + Superzahl
Wygrana tej klasy na wykresie: 1 = 6 trafień + Superzahl … 9 = 2 trafienia + Superzahl
Super6


Pokaż poprzednie losowanie

Pokaż następne losowanie
Liczenie

1xxxxx

x1xxxx

xx1xxx

xxx1xx

xxxx1x

xxxxx1

123456

Spiel 77


Pokaż poprzednie losowanie

Pokaż następne losowanie
Liczenie

1xxxxxx

x1xxxxx

xx1xxxx

xxx1xxx

xxxx1xx

xxxxx1x

xxxxxx1

1234567

Opcje internetu

Połączenie

Serwer proxy

Port proxy

Serwis liczb

Wylosowane liczby:

Lotto i skrypty:

Sprawdzanie:

Strona statystyk:

Eksport archiwum:

Opłaty manipulacyjne

Za jedno losowanie:

Za losowanie sob. i śr.:

Gram tylko w soboty (sobota ustawiona przy grze)

W internecie

Strona programu:

https://tippwerk.example.org/

Aktualne losowania i wygrane znajdziesz na:

https://www.lotto.de/lotto-6aus49/lottozahlen

Producent w internecie:

https://vorlanz.example.org/

Włącz stronę linków

Portal lotto:

Ustawienia druku kuponu lotto

Sobota

Środa

Spiel 77

Super 6

Glücksspirale

Extra

Koszt:

Pokaż kupon do testu

Nowy
Utwórz nowy numer losu, który nigdy nie został wylosowany
?
Sprawdź, czy ten numer losu był już wylosowany
Wybór loterii krajowej 

dopasuj

Góra:

Lewo

Czcionka


Ustawienia drukarki
Zagraj kupon w...

Kliknij „Koszyk”, aby przekazać zakłady wprost do swojej loterii krajowej.           Z „Pomocnikiem gry” możesz użyć własnych skryptów.

Anuluj

Drukuj

Pomocnik gry

Koszyk

Wpisz liczby losowania

OK

Anuluj

Drukowanie kuponu lotto

Które liczby do obliczeń


Zapisz listę

Wczytaj listę
&Losowo

OK

&Licz

Anuluj

Położenie wydruku kuponu

Układ podstawowy

Wysokość pola:

Szerokość pola:

Korekta w lewo:

Korekta 2. rzędu:

Góra:

Lewo:

Spiel 77 tak:

Spiel 77 nie:

Super 6 tak:

Super 6 nie:

Glücksspirale tak:

Glücksspirale nie:

Środa:

Sobota:

Sob/Śr:

Plik obrazu kuponu (jpg)

Vorlanzs Tippwerk klient poczty

Serwer (SMTP)

E-mail nadawcy

Nazwa nadawcy

E-mail odbiorcy

Nazwa odbiorcy

DW  ...  odbiorcy kopii

UDW  ...  ukryta kopia

Nazwa użytkownika

Hasło

Temat

Potwierdzenie przeczytania

Przenieś tekst do HTML

Wybierz pliki, które zostaną wysłane jako załączniki e-maila

...

Wyślij

Wybierz skrypt przekazania liczb!

Plik skryptu kliknięć Vorlanz


Znajdź plik skryptu
Parametry 

Anuluj

OK

