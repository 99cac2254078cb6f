language.texts_unreadable=No se puede leer el archivo de textos %1: %2
weights.entry=número %1 («%2»)
weights.not_whole=Una ponderación debe ser un número entero a partir de 0: %1
settings.kept_aside=No se pudo leer el archivo de configuración %1; se ha guardado como %2 y se aplica la configuración predeterminada.
settings.not_kept_aside=No se pudo leer ni apartar el archivo de configuración %1 (%2); no se sobrescribirá.
