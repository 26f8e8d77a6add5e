# Traditional Russian forms that the table does not give: exonyms, the
# classics, the names of the map instruction read with е for a short a,
# and words whose spelling hides what the rules need.

# Countries, regions, cities
Persia;Персия
Tehran;Тегеран
Teheran;Тегеран
Esfahan;Исфахан
Ispahan;Исфахан
Tabriz;Тебриз
Qom;Кум
Ghom;Кум
Qazvin;Казвин
Ghazvin;Казвин
Mashhad;Мешхед
Meshed;Мешхед
Karaj;Карадж
Karaj;Кередж
Zanjan;Зенджан
Ardabil;Ардебиль
Ardebil;Ардебиль
Rasht;Решт
Yazd;Йезд
Yazd;Язд
Sanandaj;Сенендедж
Birjand;Бирдженд
Neyshabur;Нишапур
Nishabur;Нишапур
Sabzevar;Себзевар
Mahabad;Мехабад
Mahabad;Махабад
Maragheh;Мераге
Maragheh;Марага
Orumiyeh;Урмия
Urmiyeh;Урмия
Bushehr;Бушир
Bushehr;Бушер
Qeshm;Кешм
Hormuz;Ормуз
Hormoz;Ормуз
Rafsanjan;Рафсанджан
Rafsanjan;Рефсенджан
Babol;Бабол
Mazandaran;Мазендеран
Gilan;Гилян
Lorestan;Лурестан
Kordestan;Курдистан
Kurdistan;Курдистан
Baluchestan;Белуджистан
Baluchistan;Белуджистан
Alborz;Эльбурс
Alborz;Альборз
Persepolis;Персеполь
Pasargadae;Пасаргады
Fordow;Фордо
Fordo;Фордо

# Several words that Russian writes as one name
Qasr-e Shirin;Касре-Ширин
Qasr Shirin;Касре-Ширин
Masjed Soleyman;Месджеде-Солейман
Masjed Soleiman;Месджеде-Солейман
Shahrekord;Шехре-Корд
Shahr Kord;Шехре-Корд
Torbat-e Heydarieh;Торбете-Хейдерие
Torbat-e Heydariyeh;Торбете-Хейдерие
Reza Shah;Реза-шах
Nader Shah;Надир-шах

# Rulers, classics, heroes of the old tradition
Cyrus;Кир
Darius;Дарий
Xerxes;Ксеркс
Artaxerxes;Артаксеркс
Zoroaster;Зороастр
Zarathustra;Заратустра
Mithra;Митра
Khosrow;Хосров
Khosrau;Хосров
Pahlavi;Пехлеви
Qajar;Каджар
Ferdowsi;Фирдоуси
Firdausi;Фирдоуси
Firdowsi;Фирдоуси
Hafez;Хафиз
Nezami;Низами
Nizami;Низами
Nowruz;Навруз
Nowruz;Новруз
Norouz;Навруз
Norouz;Новруз

# Modern names whose Russian form is settled otherwise than the table reads
# the Latin spelling
Mohammad;Мохаммад
Mohammad;Мохаммед
Mohammed;Мохаммед
Mosaddegh;Мосаддык
Mosaddegh;Мосаддег
Mossadegh;Мосаддык
Mossadegh;Мосаддег
Mosaddeq;Мосаддык
Mosaddeq;Мосаддег
Rouhani;Роухани
Rowhani;Роухани
Qasem;Касем
Soleimani;Сулеймани
Soleimani;Солеймани
Kiarostami;Киаростами
Daei;Даеи
