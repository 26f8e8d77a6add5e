# Traditional Russian forms that the table does not give.

# Countries, regions and places with settled Russian names
Hrvatska;Хорватия
Srbija;Сербия
Crna Gora;Черногория
Bosna;Босния
Bosna i Hercegovina;Босния и Герцеговина
Jugoslavija;Югославия
Istra;Истрия
Vojvodina;Воеводина
Beograd;Белград
Novi Beograd;Нови-Београд
Novi Beograd;Новый Белград
Trst;Триест
Beč;Вена
Budimpešta;Будапешт
Budimpesta;Будапешт
Carigrad;Царьград
Solun;Салоники
Mletci;Венеция
Venecija;Венеция
Rusija;Россия
Njemačka;Германия
Njemacka;Германия
Nemačka;Германия
Nemacka;Германия
Mađarska;Венгрия
Madjarska;Венгрия
Madarska;Венгрия
Austrija;Австрия
Grčka;Греция
Grcka;Греция
Bugarska;Болгария
Francuska;Франция
Engleska;Англия
Dunav;Дунай
Jadransko more;Адриатическое море
Plitvička jezera;Плитвицкие озёра
Plitvicka jezera;Плитвицкие озёра
Skadarsko jezero;Скадарское озеро
Ohridsko jezero;Охридское озеро

# Place names of several words that Russian writes with hyphens and that no
# rule joins (the rules join Novi, Stari, Mali, Donji, Gornji, Sveti,
# Veliki, Bijelo ... with all their endings)
Slavonski Brod;Славонски-Брод
Bosanski Brod;Босански-Брод
Bosanska Krupa;Босанска-Крупа
Bosanska Gradiška;Босанска-Градишка
Bosanska Gradiska;Босанска-Градишка
Sremski Karlovci;Сремски-Карловци
Sremska Mitrovica;Сремска-Митровица
Kosovska Mitrovica;Косовска-Митровица
Kosovo Polje;Косово-Поле
Banja Luka;Баня-Лука
Herceg Novi;Херцег-Нови
Bačka Palanka;Бачка-Паланка
Backa Palanka;Бачка-Паланка
Bačka Topola;Бачка-Топола
Backa Topola;Бачка-Топола
Bela Crkva;Бела-Црква
Fruška Gora;Фрушка-Гора
Fruska Gora;Фрушка-Гора
Kaštel Sućurac;Каштел-Сучурац
Kaštel Stari;Каштел-Стари
Nova Gradiška;Нова-Градишка
Nova Gradiska;Нова-Градишка
Dugi Otok;Дуги-Оток

# Persons with fixed forms
# Tito's given name is Иосип by tradition; other persons are Йосип
Josip Broz;Иосип Броз
# the prince of Montenegro and poet: Петр II Петрович-Негош
Petar II Petrović Njegoš;Петр II Петрович-Негош
Petar II Petrovic Njegos;Петр II Петрович-Негош
Petrović Njegoš;Петрович-Негош
Petrovic Njegos;Петрович-Негош
# the saint
Sveti Sava;Святой Савва
# Karađorđe and his dynasty: the traditional Карагеоргий beside the
# transcription
Karađorđe;Карагеоргий
Karađorđe;Караджордже
Karadjordje;Карагеоргий
Karadjordje;Караджордже
Karađorđević;Карагеоргиевич
Karađorđević;Караджорджевич
Karadjordjevic;Карагеоргиевич
Karadjordjevic;Караджорджевич
Karađorđevići;Карагеоргиевичи
Karađorđevići;Караджорджевичи
# Nemanja: the ruler and his dynasty are Неманя; the persons of today
# mostly Неманья
Nemanja;Неманя
Nemanja;Неманья
Nemanjić;Неманич
Nemanjići;Неманичи
# Franjo is Франьо by settled usage (Франьо Туджман)
Franjo;Франьо
# Mihailović: Михайлович, as the Russian Михаил
Mihailović;Михайлович
Mihailovic;Михайлович

# Well-known names typed without diacritics, whose bare letters no rule can
# guess (d for đ, s for š, c for ć)
Dokovic;Джокович
Dindic;Джинджич
Milosevic;Милошевич
Bihac;Бихач
Nis;Ниш

# towns in -ski, where -ский is not used
Imotski;Имотски
