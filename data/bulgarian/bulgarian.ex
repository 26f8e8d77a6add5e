# Traditional Russian forms that the transfer rules do not give.

# Places and waters of Bulgaria with settled Russian names
Дунав;Дунай
Родопи;Родопы
Искър;Искыр
Черно море;Чёрное море
Стара планина;Стара-Планина
Златни пясъци;Золотые Пески
Слънчев бряг;Солнечный Берег
# towns of two words that no rule joins: the second word written small,
# or a first word that is no marker of place names
Сапарева баня;Сапарева-Баня
Червен бряг;Червен-Бряг
Вълчи дол;Вылчи-Дол
Бобов дол;Бобов-Дол
Долни чифлик;Долни-Чифлик
Две могили;Две-Могили
Генерал Тошево;Генерал-Тошево
Цар Калоян;Цар-Калоян
Рилски манастир;Рильский монастырь
Бачковски манастир;Бачковский монастырь

# Places outside Bulgaria with settled Russian names
Гърция;Греция
Сърбия;Сербия
Виена;Вена
Атина;Афины
Солун;Салоники
Одрин;Эдирне
Цариград;Царьград
Букурещ;Бухарест
Скопие;Скопье
Северна Македония;Северная Македония

# Given names with traditional Russian forms beside the transfer
# (Георги Георги or Георгий, Никола Никола or Николай)
Георги;Георги
Георги;Георгий
Никола;Никола
Никола;Николай
Анатоли;Анатолий
Петър;Пётр
Петър;Петр
# the roots with a Russian cognate (ъ as о or у)
Лъчезар;Лучезар
