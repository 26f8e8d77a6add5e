# Names that Russian writes by their English reading, in the English and
# in the Irish spelling
Ireland;Ирландия
Éire;Ирландия
Éire;Эйре
Dublin;Дублин
Baile Átha Cliath;Дублин
Cork;Корк
Corcaigh;Корк
Galway;Голуэй
Gaillimh;Голуэй
Limerick;Лимерик
Luimneach;Лимерик
Belfast;Белфаст
Béal Feirste;Белфаст
Derry;Дерри
Doire;Дерри
Waterford;Уотерфорд
Port Láirge;Уотерфорд
Kilkenny;Килкенни
Cill Chainnigh;Килкенни
Killarney;Килларни
Cill Airne;Килларни
Sligo;Слайго
Sligeach;Слайго
Donegal;Донегол
Dún na nGall;Донегол
Wexford;Уэксфорд
Loch Garman;Уэксфорд
Wicklow;Уиклоу
Cill Mhantáin;Уиклоу
Tralee;Трали
Trá Lí;Трали
Ennis;Эннис
Drogheda;Дроэда
Droichead Átha;Дроэда
Dundalk;Дандолк
Dún Dealgan;Дандолк
Athlone;Атлон
Baile Átha Luain;Атлон
Carlow;Карлоу
Ceatharlach;Карлоу
Youghal;Йол
Eochaill;Йол
Kinsale;Кинсейл
Cobh;Ков
Howth;Хоут
Bray;Брей
Kerry;Керри
Ciarraí;Керри
Clare;Клэр
An Clár;Клэр
Mayo;Мейо
Maigh Eo;Мейо
Leitrim;Литрим
Liatroim;Литрим
Roscommon;Роскоммон
Ros Comáin;Роскоммон
Cavan;Каван
Monaghan;Монахан
Muineachán;Монахан
Tipperary;Типперэри
Tiobraid Árann;Типперэри
Offaly;Оффали
Meath;Мит
An Mhí;Мит
Louth;Лаут
Kildare;Килдэр
Cill Dara;Килдэр
Longford;Лонгфорд
Westmeath;Уэстмит
Laois;Лиишь
Connemara;Коннемара
Tyrone;Тирон
Tír Eoghain;Тирон
Antrim;Антрим
Aontroim;Антрим
Fermanagh;Фермана
Armagh;Арма
Ard Mhacha;Арма
Ulster;Ольстер
Cúige Uladh;Ольстер
Munster;Манстер
Leinster;Ленстер
Connacht;Коннахт
Shannon;Шаннон
Sionainn;Шаннон
Liffey;Лиффи
An Life;Лиффи
Aran;Аран
Dún Laoghaire;Дун-Лэаре
Dun Laoghaire;Дун-Лэаре
Inis Mór;Инишмор
Inis Mor;Инишмор
Inis Oírr;Инишир
Inis Meáin;Инишман
# people and words with settled forms
O'Sullivan;О'Салливан
Ó Súilleabháin;О'Салливан
O'Brien;О'Брайен
Ó Briain;О'Брайен
O'Connell;О'Коннелл
Ó Conaill;О'Коннелл
O'Neill;О'Нил
Ó Néill;О'Нил
O'Connor;О'Коннор
Ó Conchubhair;О'Коннор
O'Donnell;О'Доннелл
Ó Dónaill;О'Доннелл
Seán;Шон
Sean;Шон
Siobhán;Шивон
Tadhg;Тайг
Tadhg;Тейг
Niamh;Нив
Niamh;Ниав
Aoife;Ифа
Aoife;Ифе
Pádraig;Падрайг
Éamon;Имон
Éamonn;Имон
Eamon;Имон
Eamonn;Имон
Conchobhar;Конхобар
Conchobar;Конхобар
Cú Chulainn;Кухулин
Cuchulainn;Кухулин
Cumhaill;Кумал
Dáil;Дойл
Dáil Éireann;Дойл Эрен
Féin;Фейн
Fáil;Файл
Taoiseach;Тишах
Seanad;Шанад
Seanad Éireann;Шанад Эрен
Oireachtas;Ойрахтас
Gaeilge;Гэльге
Gaeilge;Гэлге
Samhain;Савин
Samhain;Самайн
Bealtaine;Белтайн
Lughnasadh;Лугнасад
Imbolc;Имболк
Gráinne;Грайне
Gráinne;Гранне
Diarmuid;Диармайд
Diarmuid;Диармид
Eoghan;Оуэн
Eoghan;Эоган
Cadhain;Кайн
Séamus;Шемус
Séamus;Шеймас
Heaney;Хини
Mícheál;Михол
Mícheál;Михал
Saoirse;Сирше
Saoirse;Сирша
Brian;Брайан
Aodh;Аэд
Tánaiste;Таништа
Cill Áirne;Килларни
Dubhghlas de hÍde;Дуглас Хайд
Brian Bóramha;Брайан Бору
Uíbh Fhailí;Оффали
Longfort;Лонгфорд
Lú;Лаут
An Iarmhí;Уэстмит
Acaill;Акилл
Eoin;Эоин
