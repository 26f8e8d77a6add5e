# Russian forms fixed by usage that the rules do not give.

# Countries, peoples and the language
Kenya;Кения
Rwanda;Руанда
Swahili;суахили
Kiswahili;суахили
Kiswahili;кисуахили

# Places
Nairobi;Найроби
Thika;Тика
Laikipia;Лайкипия
Dar es Salaam;Дар-эс-Салам
Dar-es-Salaam;Дар-эс-Салам
Dar es-Salaam;Дар-эс-Салам

# Persons
Kenyatta;Кениата
Maathai;Маатаи
Julius;Джулиус
Bujumbura;Бужумбура
Kikuyu;Кикуйю
Gikuyu;Гикуйю
John;Джон
Thiong'o;Тхионго
