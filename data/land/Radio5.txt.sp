Apuestas en bloques de 7x7 => 6x2
Números de una apuesta en fila 49x1 => 1x12
Apuestas en bloques de 7x7 => 3x5
