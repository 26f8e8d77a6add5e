# Russian forms fixed by usage that the rules do not give.

# The country, the islands
Malta;Мальта
Gozo;Гоцо
Gozo;Гозо
Għawdex;Гоцо
Għawdex;Гозо
Ghawdex;Гоцо
Ghawdex;Гозо

# Places with settled forms (q read к, ie read и)
Sliema;Слима
Mellieħa;Меллиеха
Mellieha;Меллиеха
Qormi;Корми
Qrendi;Кренди
Luqa;Лука
Qala;Кала
Qawra;Каура
Żurrieq;Зуррик
Zurrieq;Зуррик
Pietà;Пьета
Ħaġar Qim;Хаджар-Ким
Hagar Qim;Хаджар-Ким

# Given names of English and French form
Joseph;Джозеф
George;Джордж
Lawrence;Лоуренс
Joe;Джо
Olivier;Оливье
Alfred;Альфред
Eddie;Эдди
