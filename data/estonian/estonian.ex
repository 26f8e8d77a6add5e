# Traditional Russian forms that the table does not give.
# Country and places
Eesti;Эстония
# the parts of the country keep the name as it is (Eesti alone is the
# country)
Lõuna-Eesti;Лыуна-Ээсти
Põhja-Eesti;Пыхья-Ээсти
Lääne-Eesti;Ляэне-Ээсти
Ida-Eesti;Ида-Ээсти
Kesk-Eesti;Кеск-Ээсти
Rocca al Mare;Рокка-аль-Маре
Tallinn;Таллин
Tallinn;Таллинн
Otepää;Отепя
Peipsi järv;Чудское озеро
Peipus;Чудское озеро
Lämmijärv;Тёплое озеро
# Persons with fixed forms
Rüütel;Рюйтель
Ilves;Ильвес
Paul;Пауль
Rudolf;Рудольф
Karl;Карл
Carl;Карл
Lydia;Лидия
Kaplinski;Каплинский
Arnold;Арнольд
Friedebert;Фридеберт
