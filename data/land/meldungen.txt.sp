Distribución de números
sorteos
Suma
¿Cuántas veces salió cada Superzahl?
¿Parar con cuántos números coincidentes?
Prueba de apuesta
Un acierto encontrado el :
¿Continuar?
Sorteo encontrado
Parejas
encontrado(s)
Tríos
Boleto n.º 
Distribución de sumas
Suma
Cuartetos
Parar
Cálculo de 
parejas
tríos
cuartetos
números atrasados
vecinos de los números del último sorteo
Inicio del cálculo de apuestas
Apuesta
Cambie los parámetros para calcular 12 apuestas
Las apuestas se han calculado de nuevo

¿Qué número está atrasado, es decir, cuántos sorteos lleva sin salir?
Distribución de números de la apuesta
Su número de la suerte
¡Introduzca su número de la suerte para el generador aleatorio!
Su número de la suerte es ahora el 
Los ajustes actuales dieron para sáb. y miér.
Error al introducir el número aleatorio

Elegir números para el cálculo
Juego del boleto en línea
¿Qué Superzahl lleva más tiempo sin salir?
Comparar el resultado del sorteo
Aciertos de sorteos en la base de datos
Cuántas veces tuvo el sorteo siguiente números parecidos
Cuántas veces tuvo el segundo sorteo siguiente números parecidos
Cuántas veces tuvo el tercer sorteo siguiente números parecidos
Cantidad de primos por apuesta en
eran primos
Cantidad de impares por apuesta en
eran impares
Cantidad de pares por apuesta en
eran pares
¿¿Seguro que desea borrar todas las apuestas??
¿Borrar todas las apuestas?


¿Número de boleto?
No se pudo crear el archivo de entrega de apuestas. Compruebe los permisos del programa o inícielo como administrador
