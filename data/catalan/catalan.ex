# Traditional Russian forms that the table does not give.

# Countries, regions, places
Catalunya;Каталония
Espanya;Испания
Andorra;Андорра
València;Валенсия
Valencia;Валенсия
Mallorca;Мальорка
Menorca;Менорка
Eivissa;Ибица
Eivissa;Эйвисса
Rosselló;Руссильон
Perpinyà;Перпиньян
Montjuïc;Монжуик
Montjuic;Монжуик
Montserrat;Монтсеррат
Montserrat;Монсеррат
Manresa;Манреса
Manresa;Манреза
Ciutadella;Сьютаделья
Alacant;Аликанте
Castelló;Кастельон
Elx;Эльче
Maó;Маон
Sagunt;Сагунто
Lleida;Льейда
Lleida;Лерида
Girona;Жирона
Empordà;Ампурдан
Pirineus;Пиренеи
Ebre;Эбро
Figueres;Фигерас
Figueres;Фигерес
Sitges;Ситжес
Sitges;Сиджес
Camp Nou;Камп Ноу
Andorra la Vella;Андорра-ла-Велья
Sant Julià de Lòria;Сант-Жулиа-де-Лория
La Seu d'Urgell;Ла-Сеу-д'Уржель
Sant Cugat del Vallès;Сан-Кугат-дель-Вальес
Sant Boi de Llobregat;Сан-Бой-де-Льобрегат
L'Hospitalet de Llobregat;Льоспиталет-де-Льобрегат
Vilafranca del Penedès;Вилафранка-дель-Пенедес
Santa Coloma de Gramenet;Санта-Колома-де-Граманет

# People known by traditional or Spanish forms
Guardiola;Гвардиола
Guardiola;Гуардиола
Ramon Llull;Раймунд Луллий
Xavier;Шавьер
Xavi;Шави
Lluis;Льюис
Puigdemont;Пучдемон
Gerard;Жерар
Sant Feliu de Guíxols;Сант-Фелиу-де-Гишольс
L'Hospitalet;Льоспиталет
Vilanova i la Geltrú;Виланова-и-ла-Жельтру
