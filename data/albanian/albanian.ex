# Traditional Russian forms that the table does not give.

# Countries and regions
Shqipëri;Албания
Shqipëria;Албания
Shqiperi;Албания
Shqiperia;Албания
Kosovë;Косово
Kosova;Косово
Kosovo;Косово
# Towns known in Russian by the definite form of their name
Fier;Фиери
Laç;Лячи
Lac;Лячи
Peqin;Пекини
Përmet;Пермети
Permet;Пермети
Gramsh;Грамши
Ballsh;Балши
Bilisht;Билишти
Gjirokastër;Гирокастра
Gjirokastra;Гирокастра
Gjirokaster;Гирокастра
Gjakovë;Джяковица
Gjakova;Джяковица
Pejë;Печ
Peja;Печ
Ohër;Охрид
Ohri;Охрид
# the towns typed without ë and ç: the final -e of these is the -ë of the name
Tirane;Тирана
Korce;Корча
Vlore;Влёра
Sarande;Саранда
Lezhe;Лежа
Kruje;Круя
Kavaje;Кавая
Lushnje;Люшня
Prishtine;Приштина
Shkoder;Шкодер
Durres;Дуррес
Kukes;Кукес
# compounds whose first part keeps its -ë as е
Fushë-Krujë;Фуше-Круя
Fushë Krujë;Фуше-Круя
Fushe-Kruje;Фуше-Круя
Fushë-Arrëz;Фуше-Арез
Fushë Arrëz;Фуше-Арез
# Persons with fixed forms
Skënderbeu;Скандербег
Skënderbej;Скандербег
Skenderbeu;Скандербег
Skanderbeg;Скандербег
Gjergj Kastrioti;Георгий Кастриоти
Nënë Tereza;Мать Тереза
Nëna Terezë;Мать Тереза
Teuta;Тевта
Ismail;Исмаил
Ibrahim;Ибрагим
Meidani;Мейдани
Qemal;Кемаль
Qemali;Кемали
Shaqiri;Шакири
Gjergj;Гьергь
Gjergj;Джердж
# Persons whose Russian form keeps a hard л
Lorik;Лорик
Luan;Луан
Mula;Мула
# Towns of Kosovo, Montenegro and North Macedonia in their Russian forms
Ferizaj;Урошевац
Ferizaj;Феризай
Gjilan;Гнилане
Podujevë;Подуево
Podujeva;Подуево
Ulqin;Ульцинь
Tetovë;Тетово
Tetova;Тетово
Kërçovë;Кичево
Mallakastër;Маллакастра
Mallakastra;Маллакастра
Peshkopi;Пешкопия
Apolloni;Аполлония
Ali Pashë Tepelena;Али-паша Тепеленский
Ali Pasha Tepelena;Али-паша Тепеленский
Skënderbeg;Скандербег
