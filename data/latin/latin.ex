# Traditional Russian forms that the rules do not give. Names of Greek
# origin keep the forms Russian took from Greek (th ф, b в, -es -ид), gods
# and places keep their old settled forms. The consonant i is written both
# as i and as j, so such keys are listed both ways.

# Persons
Caesar;Цезарь
Iuppiter;Юпитер
Juppiter;Юпитер
Iupiter;Юпитер
Jupiter;Юпитер
Iuno;Юнона
Juno;Юнона
Ianus;Янус
Janus;Янус
Venus;Венера
Ceres;Церера
Vulcanus;Вулкан
Volcanus;Вулкан
Bacchus;Вакх
Amor;Амур
Aesculapius;Эскулап
Isis;Исида
Osiris;Осирис
Mithras;Митра
Tellus;Теллус
Lares;Лары
Penates;Пенаты
Pallas;Паллада
Dido;Дидона
Aeneas;Эней
Anchises;Анхиз
Ulixes;Улисс
Ulysses;Улисс
Achilles;Ахилл
Orestes;Орест
Hadrianus;Адриан
Diocletianus;Диоклетиан
Theodosius;Феодосий
Boethius;Боэций
Boëthius;Боэций
Aetius;Аэций
Sallustius;Саллюстий
Vespasianus;Веспасиан
Vespasia;Веспасия
Maecenas;Меценат
Messalla;Мессала
Messala;Мессала
Nepos;Непот
Afer;Афр
Clemens;Климент
Clemens;Клемент
Hamilcar;Гамилькар
Mithridates;Митридат
Cyrus;Кир
Alcmena;Алкмена
Alcibiades;Алкивиад
Hieronymus;Иероним
Ambrosius;Амвросий
Dionysius;Дионисий
Eusebius;Евсевий
Helena;Елена
Faustus;Фауст
Faustina;Фаустина
Alaricus;Аларих
Theodoricus;Теодорих
Geisericus;Гейзерих
Gaisericus;Гейзерих
Paulus;Павел
Paullus;Павел
Lucifer;Люцифер

# Places
Roma;Рим
Hispania;Испания
Britannia;Британия
Aegyptus;Египет
Carthago;Карфаген
Tiberis;Тибр
Rhenus;Рейн
Danubius;Дунай
Alpes;Альпы
Athenae;Афины
Troia;Троя
Troja;Троя
Ilium;Илион
Creta;Крит
Europa;Европа
Cyprus;Кипр
Corinthus;Коринф
Thracia;Фракия
Thessalia;Фессалия
Thebae;Фивы
Dacia;Дакия
Macedonia;Македония
Cilicia;Киликия
Phoenicia;Финикия
Byzantium;Византий
Lutetia;Лютеция
Neapolis;Неаполь
Mediolanum;Медиолан
Pompeii;Помпеи
Veii;Вейи
Herculaneum;Геркуланум
Tarentum;Тарент
Saguntum;Сагунт
Beneventum;Беневент
Tusculum;Тускул
Ianiculum;Яникул
Janiculum;Яникул
Picenum;Пицен
Noricum;Норик
Illyricum;Иллирик
Londinium;Лондиниум
Londinium;Лондиний
Colosseum;Колизей
Helvetii;Гельветы
Belgae;Белги
Belgica;Белгика
Aeneis;Энеида
Caesarea;Кесария
Hierosolyma;Иерусалим

# Names of several words that Russian writes as one unit or translates
Pompeius Magnus;Помпей Великий
Scipio Africanus;Сципион Африканский
Cato Maior;Катон Старший
Cato Minor;Катон Младший
Plinius Maior;Плиний Старший
Plinius Minor;Плиний Младший
Tarquinius Superbus;Тарквиний Гордый
Iulianus Apostata;Юлиан Отступник
Carthago Nova;Новый Карфаген
Forum Romanum;Римский форум
Via Appia;Аппиева дорога
Alba Longa;Альба-Лонга
Aquae Sextiae;Аквы Секстиевы
Magna Graecia;Великая Греция
Gallia Cisalpina;Цизальпинская Галлия
Gallia Narbonensis;Нарбонская Галлия
Pontifex Maximus;Великий понтифик
