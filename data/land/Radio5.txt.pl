Zakłady w blokach 7x7 => 6x2
Liczby zakładu poziomo 49x1 => 1x12
Zakłady w blokach 7x7 => 3x5
