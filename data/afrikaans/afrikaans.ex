# Afrikaans names whose Russian form no rule of the table gives.

# Places with traditional Russian forms
Kaapstad;Кейптаун
Suid-Afrika;Южная Африка
Afrikaans;африкаанс
Transvaal;Трансвааль
Vaal;Вааль
Oranje;Оранжевая
Oudtshoorn;Аудсхорн
Durban;Дурбан
Kuruman;Куруман
Karoo;Кару
Potchefstroom;Почефструм
Tafelberg;Столовая гора
Drakensberge;Драконовы горы
Vereeniging;Феринихинг
Kimberley;Кимберли
Swakopmund;Свакопмунд
Namibië;Намибия
Botswana;Ботсвана

# The particle van of surnames keeps the в of the Dutch table
van;ван
Van;Ван

# Persons and first names with fixed forms
Paul;Пауль
Kruger;Крюгер
Krugersdorp;Крюгерсдорп
Coetzee;Кутзее
Fourie;Фури
Roux;Ру
Oosthuizen;Остхёйзен
Oosthuizen;Остхэйзен
Daniel;Даниэль
Smuts;Смэтс
Louis;Луис
Christiaan;Кристиан
Christiaan;Христиан
John;Джон
François;Франсуа
Francois;Франсуа
Charlize;Шарлиз
Joubert;Жубер
Hertzog;Херцог
Barry;Барри
