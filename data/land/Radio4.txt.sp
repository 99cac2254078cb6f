Sajonia ... 
Brandeburgo 
Baden-Wurtemberg
Mecklemburgo-Pomerania Occidental
Renania del Norte-Westfalia
Berlín
Sarre
Baja Sajonia
Hesse
Sajonia-Anhalt
Baviera
Renania-Palatinado
Hamburgo
Schleswig-Holstein
Luxemburgo
Posicionamiento propio
