language.texts_unreadable=No se puede leer el archivo de textos %1: %2
update.no_service=El servicio de números no responde; los sorteos terminan el %1. Indique un servicio de números en «Opciones de Internet», importe sorteos con «tippwerk-cli import-csv» o introduzca un sorteo con «Introducir».
update.no_service_no_draws=El servicio de números no responde y todavía no hay sorteos guardados. Indique un servicio de números en «Opciones de Internet», importe sorteos con «tippwerk-cli import-csv» o introduzca un sorteo con «Introducir».
update.technical_reason=Motivo técnico: %1
handover.slip_number_not_digits=«%1» no es un número de boleto válido: solo puede contener cifras.
