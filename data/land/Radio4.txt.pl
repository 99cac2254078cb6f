Saksonia ... 
Brandenburgia 
Badenia-Wirtembergia
Meklemburgia-Pomorze Przednie
Nadrenia Północna-Westfalia
Berlin
Saara
Dolna Saksonia
Hesja
Saksonia-Anhalt
Bawaria
Nadrenia-Palatynat
Hamburg
Szlezwik-Holsztyn
Luksemburg
Własne pozycjonowanie
