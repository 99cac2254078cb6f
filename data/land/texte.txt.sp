language.texts_unreadable=No se puede leer el archivo de textos %1: %2
drawfile.locked_by=Otro programa está modificando el archivo de sorteos %1 (%2, proceso %3). Vuelva a intentarlo más tarde.
drawfile.locked=Otro programa está modificando el archivo de sorteos %1. Vuelva a intentarlo más tarde.
drawfile.lock_failed=No se puede crear el archivo de bloqueo %1: %2
file.disk_full=no queda espacio en el disco
