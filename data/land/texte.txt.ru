language.texts_unreadable=Не удаётся прочитать файл текстов %1: %2
