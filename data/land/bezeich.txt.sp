Vorlanzs Tippwerk  6 aus 49 Alemania

Sprache/Language/Langue

Sprache/Language/Langue

Ayuda

Ayuda

&Actualizar

&Calcular

&Jugar

&Importar archivo…

Deutsch

English

Français

Español

Türkçe

Русский

Polski

Čeština

Nederlands

Mostrar la documentación

Ce&rrar

Apuestas


Mostrar el sorteo anterior

Mostrar el sorteo siguiente

Actualizar los sorteos desde Internet
Aciertos

Suma

Apuesta 1
Si «Apuesta» está en rojo, esta apuesta no se vuelve a calcular.

Haga clic aquí para cambiar la apuesta 1 con el formulario o crearla con el generador aleatorio
Apuesta 2
Si «Apuesta» está en rojo, esta apuesta no se vuelve a calcular.

Haga clic aquí para cambiar la apuesta 2 con el formulario o crearla con el generador aleatorio
Apuesta 3
Si «Apuesta» está en rojo, esta apuesta no se vuelve a calcular.

Haga clic aquí para cambiar la apuesta 3 con el formulario o crearla con el generador aleatorio
Apuesta 4
Si «Apuesta» está en rojo, esta apuesta no se vuelve a calcular.

Haga clic aquí para cambiar la apuesta 4 con el formulario o crearla con el generador aleatorio
Apuesta 5
Si «Apuesta» está en rojo, esta apuesta no se vuelve a calcular.

Haga clic aquí para cambiar la apuesta 5 con el formulario o crearla con el generador aleatorio
Apuesta 6
Si «Apuesta» está en rojo, esta apuesta no se vuelve a calcular.

Haga clic aquí para cambiar la apuesta 6 con el formulario o crearla con el generador aleatorio
Apuesta 7
Si «Apuesta» está en rojo, esta apuesta no se vuelve a calcular.

Haga clic aquí para cambiar la apuesta 7 con el formulario o crearla con el generador aleatorio
Apuesta 8
Si «Apuesta» está en rojo, esta apuesta no se vuelve a calcular.

Haga clic aquí para cambiar la apuesta 8 con el formulario o crearla con el generador aleatorio
Apuesta 9
Si «Apuesta» está en rojo, esta apuesta no se vuelve a calcular.

Haga clic aquí para cambiar la apuesta 9 con el formulario o crearla con el generador aleatorio
Apuesta 10
Si «Apuesta» está en rojo, esta apuesta no se vuelve a calcular.

Haga clic aquí para cambiar la apuesta 10 con el formulario o crearla con el generador aleatorio
Apuesta 11
Si «Apuesta» está en rojo, esta apuesta no se vuelve a calcular.

Haga clic aquí para cambiar la apuesta 11 con el formulario o crearla con el generador aleatorio
Apuesta 12
Si «Apuesta» está en rojo, esta apuesta no se vuelve a calcular.

Haga clic aquí para cambiar la apuesta 12 con el formulario o crearla con el generador aleatorio
Apuesta 13
Si «Apuesta» está en rojo, esta apuesta no se vuelve a calcular.

Haga clic aquí para cambiar la apuesta 13 con el formulario o crearla con el generador aleatorio
Apuesta 14
Si «Apuesta» está en rojo, esta apuesta no se vuelve a calcular.

Haga clic aquí para cambiar la apuesta 14 con el formulario o crearla con el generador aleatorio
Cantidad:

&Calcular apuestas
Calcula el número de apuestas elegido con los parámetros fijados
Cesta

&Jugar en línea
Juegue aquí sus apuestas en línea
Imprimir boleto

Buscar en la BD
Busque aquí si estas apuestas ya han salido alguna vez
Apuesta

Distribución de apuestas

Número de la suerte
Ayude un poco al azar y genere de verdad sus propias apuestas

Borrar todas las apuestas

Guardar las apuestas

Cargar apuestas de un archivo

Envíe sus apuestas por correo electrónico, con un enlace para comprobarlas en línea
N.º de boleto
Haga clic aquí para introducir el número de boleto 
Sorteos del sábado

Sorteos del miércoles

Vorlanzs Tippwerk
A la página del programa
tippwerk.example.org
A la página del programa
Cálculo

Estadística

Preferir números según la estadística

En «General» puede fijar que solo se usen estos números para el cálculo

El cálculo usa el primer x % de cada lista (p. ej. hasta el 30 % del máximo)

Preferir números que salieron muy a menudo
Preferir el primer X % de los números más frecuentes
El primer X por ciento recibe una probabilidad mayor
El primer X por ciento recibe una probabilidad mayor

Distribución de los números sorteados
Preferir números que salieron muy pocas veces
Preferir el primer X % de los números menos frecuentes
El primer X por ciento recibe una probabilidad mayor
El primer X por ciento recibe una probabilidad mayor
Preferir números atrasados más de x sorteos
Preferir el primer X % de los números más atrasados
El primer X por ciento recibe una probabilidad mayor
El primer X por ciento recibe una probabilidad mayor

Gráfico de los números atrasados
Preferir números que salen a menudo en parejas

menos frecuentes


Gráfico de las parejas
Preferir números que salen a menudo en tríos

menos frecuentes


Gráfico de los tríos
Preferir números que salen a menudo en cuartetos

menos frecuentes


Gráfico de los cuartetos
Preferir los vecinos de los números del último sorteo

Para premios mayores se pueden «desfavorecer» algunos números

Evitar los números 1-12 (meses, muy jugados por quienes apuestan fechas) 

Reducir el peso de los números 1-31 (fechas)  -  menos veces en una apuesta

Optimización del boleto

Optimizar las apuestas de un boleto entre sí 

Máximo de números comunes con otras apuestas

Mínimo de números comunes con otras apuestas

Limitar las apariciones de un número en todas las apuestas a

Aplicar mín./máx. a cada par de apuestas

Optimizar las apuestas frente a sorteos pasados

La apuesta no coincide con ningún sorteo de la base con 
Una apuesta no debe haber tenido X aciertos en ningún sorteo de la base, desde la fecha del gráfico
Ponga el valor en 5 o 6 si usa toda la base de datos
Ponga el valor en 5 o 6 si usa toda la base de datos
aciertos

La apuesta no da

Ponga el valor en 4 o 5 si elige un número de sorteos muy grande
Ponga el valor en 4 o 5 si elige un número de sorteos muy grande
aciertos en los últimos

Aquí puede excluir además 3 o 4 aciertos con los últimos sorteos
Aquí puede excluir además 3 o 4 aciertos con los últimos sorteos
sorteos

La apuesta no da 

aciertos en los últimos

sorteos

Máximo de números permitidos del último sorteo 
Números comunes con un sorteo anterior
Máximo de números permitidos del penúltimo sorteo 
Números comunes con un sorteo anterior
Máximo de números permitidos del antepenúltimo sorteo 
Números comunes con un sorteo anterior
Contar el número complementario como acierto 

evitar combinaciones populares
Descartar apuestas que, según los premios oficiales, eligen más jugadores que la media: sus premios se repartirían entre más ganadores
Popularidad para 4 aciertos (categoría 6): 1,00 es una apuesta media, 1,10 una cuyos premios se reparten con un 10 % más de ganadores
Popularidad para 4 aciertos (categoría 6): 1,00 es una apuesta media, 1,10 una cuyos premios se reparten con un 10 % más de ganadores

Gráfico de la popularidad de los números
Matemático

Estas condiciones se aplican a cada apuesta

Admitir sumas de                  a                     por apuesta

Limitar la suma descarta apuestas como 1-2-3-4-5-6 o 39-41-43-46-47-49

Para buscar premios mayores, elija sumas superiores a 130 (apostadores de fechas)

La distribución de sumas de los sorteos pasados está en el gráfico «Suma»  


Gráfico de las sumas
Mínimo de números primos en cada apuesta


Gráfico de los primos por apuesta
Mínimo de números pares en cada apuesta


Gráfico de los pares por apuesta
Mínimo de números impares en cada apuesta


Gráfico de los impares por apuesta
Los números consecutivos suelen salir solos, pero aquí puede forzarlos.


Gráfico de las parejas
Forzar dos números consecutivos por apuesta

Series de tres, 

de cuatro ... (3-4-5  o 28-29-30-31) son bastante raras y aquí se pueden evitar


Gráfico de los tríos

Gráfico de los cuartetos
Sin series de tres, cuatro ... parejas

Superzahl/Boleto

Opción Superzahl

Frecuencia
¿Cuántas veces salió cada Superzahl?
Atrasadas
¿Qué Superzahl lleva más tiempo sin salir?
No usar la Superzahl de los últimos sorteos

 La Superzahl también sirve para elegir el boleto.  Se crea al hacer clic en «Jugar en línea» o al imprimir

Opciones del número de boleto - solo para jugar en línea

Opción Super6, Spiel77 y Gluecksspirale

Crear el número de boleto automáticamente al jugar

General

Opciones generales de cálculo

Máx. intentos de cálculo

mil

Puede aumentar los intentos si con sus ajustes no se pudieron calcular todas las apuestas. 

¡Usar solo números preferidos!

Mostrar / editar la lista para generar las apuestas

Gráfico

Números
Distribución de los números sorteados
Atrasados

Suma

Parejas

Tríos

Cuartetos

Superzahl

Super atrasada
Cuánto tiempo lleva atrasada cada Superzahl
Estadística desde:

Las estadísticas empiezan en esta fecha: los sorteos anteriores no se cuentan
Las estadísticas empiezan en esta fecha: los sorteos anteriores no se cuentan
Parejas con 
Distribución de los números sorteados
siguiente

Evolución
Evolución de la frecuencia de los números sorteados desde la fecha actual
Parar

Popularidad
con qué frecuencia los demás jugadores eligen cada número, ajustado a los premios oficiales
Comprobación
la popularidad comprobada en los sorteos de los últimos años: número de ganadores previsto y real
Base de datos

Sorteo

Comprobar apuestas
Comprueba las apuestas con el sorteo de la fecha elegida
&Actualizar la base de datos

Parar
Detiene la lectura
Introducir
Introducir a mano los datos del sorteo.
Borrar
Borra el sorteo mostrado
Crear la base de nuevo
Al crear la base de nuevo, la lectura empieza en la fecha fijada. Se admiten fechas hasta 1956.
Exportar a texto

Reconstruir toda la base de datos

Archivos diarios

Gráficos

Atrasados

Buscar parejas
Dibuja el gráfico de las parejas de números
Buscar tríos

Buscar cuartetos

Superzahl atrasada

Primos por apuesta

Impares por apuesta

Pares por apuesta

Análisis históricos

Se calculan y evalúan apuestas con los parámetros fijados

Análisis histórico de los parámetros desde la fecha elegida arriba
Cálculo y resultados desde la fecha elegida arriba
Recalcular solo tras 3 aciertos

¿Tuvo algún sorteo 5 o 6 números de un sorteo anterior?

Análisis histórico desde la fecha elegida arriba
Cálculo y resultados desde la fecha elegida arriba
Archivo y cuotas

Importar archivo…
Leer la exportación del archivo de la lotería (CSV): sorteos nuevos, valores que faltan y cuotas
Descargar archivo
Descargar la exportación del archivo desde la dirección de Opciones de Internet y leerla
Gráfico de cuotas
Mostrar u ocultar las cuotas de una categoría a lo largo del tiempo
Categoría:

La cuota de esta categoría en el gráfico: 1 = 6 aciertos + Superzahl … 9 = 2 aciertos + Superzahl
La cuota de esta categoría en el gráfico: 1 = 6 aciertos + Superzahl … 9 = 2 aciertos + Superzahl
Super6


Mostrar el sorteo anterior

Mostrar el sorteo siguiente
Recuento

1xxxxx

x1xxxx

xx1xxx

xxx1xx

xxxx1x

xxxxx1

123456

Spiel 77


Mostrar el sorteo anterior

Mostrar el sorteo siguiente
Recuento

1xxxxxx

x1xxxxx

xx1xxxx

xxx1xxx

xxxx1xx

xxxxx1x

xxxxxx1

1234567

Opciones de Internet

Conexión

Servidor proxy

Puerto proxy

Servicio de números

Números sorteados:

Lotería y scripts:

Evaluación:

Página de estadísticas:

Exportación del archivo:

Gastos de gestión

Por un sorteo:

Por un sorteo de sáb. y miér.:

Solo juego los sábados (sábado preseleccionado al jugar)

En Internet

Página del programa:

https://tippwerk.example.org/

Los últimos sorteos y premios están en:

https://www.lotto.de/lotto-6aus49/lottozahlen

El fabricante en Internet:

https://vorlanz.example.org/

Activar la página de enlaces

Portal de lotería:

Ajustes de impresión del boleto

Sábado

Miércoles

Spiel 77

Super 6

Glücksspirale

Extra

Coste:

Mostrar el boleto como prueba

Nuevo
Crear un número de boleto nuevo que nunca haya salido
?
Buscar si este número de boleto ya ha salido
Elección de la lotería regional 

ajustar

Arriba:

Izquierda

Fuente


Configurar impresora
Jugar el boleto en...

Haga clic en «Cesta» para entregar las apuestas directamente a su lotería regional.           Con «Asistente de entrega» puede usar sus propios scripts.

Cancelar

Imprimir

Asistente de entrega

Cesta

Introducir los números del sorteo

OK

Cancelar

Impresión del boleto de lotería

Qué números para el cálculo


Guardar la lista

Cargar la lista
&Azar

OK

&Calcular

Cancelar

Posición de la impresión del boleto

Disposición básica

Altura de casilla:

Anchura de casilla:

Corrección izquierda:

Corrección de la 2.ª fila:

Arriba:

Izquierda:

Spiel 77 sí:

Spiel 77 no:

Super 6 sí:

Super 6 no:

Glücksspirale sí:

Glücksspirale no:

Miércoles:

Sábado:

Sáb/Mié:

Imagen del boleto (jpg)

Vorlanzs Tippwerk cliente de correo

Host (servidor SMTP)

Correo del remitente

Nombre del remitente

Correo del destinatario

Nombre del destinatario

CC  ...  destinatarios en copia

CCO  ...  copia oculta

Usuario

Contraseña

Asunto

Confirmación de lectura

Copiar el texto a HTML

Elija los archivos que se enviarán adjuntos al correo

...

Enviar

¡Elija el script para entregar los números!

Archivo de script de clics de Vorlanz


Buscar el archivo de script
Parámetros 

Cancelar

OK

