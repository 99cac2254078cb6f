language.texts_unreadable=No se puede leer el archivo de textos %1: %2
