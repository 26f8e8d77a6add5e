# Traditional Russian forms that the transfer rules do not give.

# Places outside North Macedonia with settled Russian names
Грција;Греция
Бугарија;Болгария
Србија;Сербия
Солун;Салоники
Атина;Афины
Цариград;Царьград
Виена;Вена
Северна Македонија;Северная Македония

# Lakes, mountains and rivers
Охридско Езеро;Охридское озеро
Преспанско Езеро;Преспанское озеро
Дојранско Езеро;Дойранское озеро
Шар Планина;Шар-Планина
Црна Река;Црна-Река

# Place names of several words that Russian writes with hyphens and that no
# rule joins (the rules join Ново, Старо, Горно, Долно, Мало, Свети, Крива,
# Големо ...)
Македонски Брод;Македонски-Брод
Македонска Каменица;Македонска-Каменица
Демир Хисар;Демир-Хисар
Демир Капија;Демир-Капия
Кисела Вода;Кисела-Вода
Стар Дојран;Стар-Дойран
# the town of Skopje's municipality and the man it is named after
Ѓорче Петров;Гёрче-Петров
Ѓорче Петров;Гёрче Петров

# Municipalities of Skopje of two words
Гази Баба;Гази-Баба
Шуто Оризари;Шуто-Оризари
Центар Жупа;Центар-Жупа
