# traditional forms of places
Cardiff;Кардифф
Caerdydd;Кардифф
Swansea;Суонси
Abertawe;Суонси
Newport;Ньюпорт
Casnewydd;Ньюпорт
Wrexham;Рексем
Wrecsam;Рексем
Anglesey;Англси
Snowdon;Сноудон
Snowdonia;Сноудония
Cymru;Кимри
Cymru;Камри
Wales;Уэльс
Caernarfon;Карнарвон
Caernarfon;Кернарвон
Caerphilly;Кэрфилли
Caerffili;Кэрфилли
Rhondda;Рондда
Brecon;Брекон
Pembroke;Пембрук
Carmarthen;Кармартен
Caerfyrddin;Кармартен
Monmouth;Монмут
Tenby;Тенби
Holyhead;Холихед
Ynys Môn;Инис-Мон
Ynys Mon;Инис-Мон
Pen y Fan;Пен-и-Ван
Betws y Coed;Бетус-и-Койд
Merthyr Tydfil;Мертир-Тидвил
Rhondda Cynon Taf;Рондда-Кинон-Таф
# people
Gwynedd;Гуинед
Gwynedd;Гуинет
Gwynedd;Гвинед
Gruffudd;Гриффид
Gruffydd;Гриффид
Dewi;Давид
Dewi;Деви
Lloyd;Ллойд
Jones;Джонс
Williams;Уильямс
Davies;Дэвис
Hughes;Хьюз
Arthur;Артур
Lewis;Льюис
Hywel Dda;Хивел Дда
Yr Wyddfa;Ир-Уидва
Blaenau Ffestiniog;Блайнай-Фестиниог
Ysbyty Ystwyth;Исбити-Истуит
Saunders;Сондерс
Huw;Хью
