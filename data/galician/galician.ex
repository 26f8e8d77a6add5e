# Traditional Russian forms that the table does not give.

# Countries, regions, places
Galicia;Галисия
Galiza;Галисия
España;Испания
A Coruña;Ла-Корунья
A Coruña;А-Корунья
Coruña;Корунья
Santiago de Compostela;Сантьяго-де-Компостела
Miño;Миньо
Ourense;Оренсе
Ourense;Оуренсе
Sanxenxo;Саншеншо
Sanxenxo;Сангенхо
Finisterre;Финистерре
Fisterra;Финистерре
Fisterra;Фистерра
Compostela;Компостела
Rías Baixas;Риас-Байшас
Rías Altas;Риас-Альтас
Vilagarcía de Arousa;Вилагарсия-де-Ароуса
Monforte de Lemos;Монфорте-де-Лемос
Xinzo de Limia;Шинсо-де-Лимия
Caldas de Reis;Кальдас-де-Рейс
Padrón;Падрон

# Given names in their settled Russian form
Daniel;Даниэль
Mariano;Мариано
Gabriel;Габриэль
