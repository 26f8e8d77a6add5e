# Traditional Russian forms that the table does not give.
# Country and places
Ísland;Исландия
Island;Исландия
Þingvellir;Тингвеллир
Þingvellir;Тингведлир
Keflavík;Кеблавик
Keflavík;Кефлавик
Keflavik;Кеблавик
Keflavik;Кефлавик
# Persons of the sagas and of literature with fixed forms
Snorri Sturluson;Снорри Стурлусон
Egill Skallagrímsson;Эгиль Скаллагримссон
Egill;Эйидль
Egill;Эгиль
Leifur Eiríksson;Лейф Эрикссон
Eiríkur rauði;Эрик Рыжий
Ingólfur Arnarson;Ингольф Арнарсон
Ingólfur Arnarson;Ингоульвюр Арнарсон
Halldór Laxness;Халлдор Лакснесс
Laxness;Лакснесс
Gunnar Gunnarsson;Гуннар Гуннарссон
# short names and pet names keep ll: Халла
Halla;Халла
# f stays ф in this name
Stefán;Стефаун
Stefánsson;Стефаунссон
Guðjohnsen;Гудьонсен
