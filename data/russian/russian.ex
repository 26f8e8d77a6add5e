# Russian names in Latin letters whose Russian spelling no rule gives:
# exonyms in other languages, the soft sign that ICAO and English omit,
# ё written as e, and the names whose Latin form hides the letters.

# Exonyms: the name as English, French and German print it
Moscow;Москва
Moscou;Москва
Moskau;Москва
Russia;Россия
Russie;Россия
Russland;Россия
Siberia;Сибирь
Sibir;Сибирь
Crimea;Крым
Caucasus;Кавказ
Kremlin;Кремль
Kiev;Киев
Kharkov;Харьков
Lvov;Львов
Chernobyl;Чернобыль
Tchernobyl;Чернобыль
Tschernobyl;Чернобыль
Nischni;Нижний
# English names of tsars and saints
Peter;Пётр
Leo;Лев
Nicholas;Николай
Catherine;Екатерина
Saint Petersburg;Санкт-Петербург
St. Petersburg;Санкт-Петербург
St Petersburg;Санкт-Петербург
Sankt Petersburg;Санкт-Петербург
Saint-Pétersbourg;Санкт-Петербург
Rostov-on-Don;Ростов-на-Дону
Komsomolsk-on-Amur;Комсомольск-на-Амуре
Archangel;Архангельск

# Towns and rivers whose final soft sign the Latin spelling drops
Kazan;Казань
Ryazan;Рязань
Tyumen;Тюмень
Tiumen;Тюмень
Perm;Пермь
Tver;Тверь
Astrakhan;Астрахань
Tolyatti;Тольятти
Togliatti;Тольятти
Tol'yatti;Тольятти
Sergiev Posad;Сергиев Посад
Yoshkar-Ola;Йошкар-Ола
Ulan-Ude;Улан-Удэ
Khanty-Mansiysk;Ханты-Мансийск
Cheboksary;Чебоксары
Chelny;Челны
Shakhty;Шахты
Anadyr;Анадырь
Suzdal;Суздаль
Ilmen;Ильмень
Nalchik;Нальчик
Elista;Элиста
Eisk;Ейск
Gavan;Гавань
Peterhof;Петергоф
Kronstadt;Кронштадт
Aeroflot;Аэрофлот

# ё written as e (ICAO and much English usage)
Orel;Орёл
Petr;Пётр
Fedor;Фёдор
Fedorov;Фёдоров
Semen;Семён
Artem;Артём
Alena;Алёна
Potemkin;Потёмкин
Korolev;Королёв

# Given names with a soft sign or ь/и that the spelling does not show
Igor;Игорь
Olga;Ольга
Lyubov;Любовь
Liubov;Любовь
Ljubov;Любовь
Ludmila;Людмила
Ilya;Илья
Ilia;Илья
Natalya;Наталья
Natalja;Наталья
Natalia;Наталья
Natalia;Наталия
Darya;Дарья
Daria;Дарья
Darja;Дарья
Marya;Марья
Tatyana;Татьяна
Tatiana;Татьяна
Tatjana;Татьяна
Sofya;Софья
Sofia;София
Sofia;Софья
Sophia;София
Tania;Таня
Vania;Ваня
Kolia;Коля
Olia;Оля
Katia;Катя
Kolja;Коля
Alexander;Александр
Aleksander;Александр
Alexandre;Александр
Michail;Михаил
Demyan;Демьян
Demian;Демьян
Lukyan;Лукьян
Kasyan;Касьян
Yemelyan;Емельян
Emelyan;Емельян
Emelian;Емельян
Naryan-Mar;Нарьян-Мар
Eleonora;Элеонора
Vassily;Василий
Vassili;Василий
Wassily;Василий
Wassilij;Василий
Wassili;Василий

# Persons with a fixed form
Eisenstein;Эйзенштейн
# unstressed -чев, -щев (the rules write the stressed -чёв of Горбачёв)
Tyutchev;Тютчев
Gatchina;Гатчина
Tiutchev;Тютчев
Radishchev;Радищев
# ья, ь and и that the spelling does not show
Tretyakov;Третьяков
Tretiakov;Третьяков
Vrubel;Врубель
Kuindzhi;Куинджи
Chagall;Шагал
Emil;Эмиль
Gogol;Гоголь
Gorky;Горький
Gorki;Горький
Gorki;Горки
Bely;Белый
Navalny;Навальный
Navalnyy;Навальный
Nijinsky;Нижинский
Nijinski;Нижинский
Mussorgsky;Мусоргский
Mussorgski;Мусоргский
Chaliapin;Шаляпин
Chaliapine;Шаляпин
Chostakovitch;Шостакович
Soljenitsyne;Солженицын
Eltsin;Ельцин
Eltsine;Ельцин
Jelzin;Ельцин
Breschnew;Брежнев
Schukow;Жуков
Jessenin;Есенин
Zwetajewa;Цветаева
Ilyushin;Ильюшин
Iliushin;Ильюшин
Tschechow;Чехов
Chodorkowski;Ходорковский
Chabarowsk;Хабаровск
Archangelsk;Архангельск
Alexievich;Алексиевич
Aleksievich;Алексиевич
