# Traditional Russian forms that the table does not give.

# Countries, provinces, regions
Nafarroa;Наварра
Navarra;Наварра
Araba;Алава
Araba;Араба
Álava;Алава
Alava;Алава
Vizcaya;Бискайя
Guipúzcoa;Гипускоа
Guipuzcoa;Гипускоа
Espainia;Испания
Frantzia;Франция
Euskal Herria;Эускаль-Эрриа
Euskal Herria;Эускаль-Эррия
Lapurdi;Лабур
Lapurdi;Лапурди
Zuberoa;Суль
Zuberoa;Субероа
Nafarroa Beherea;Нижняя Наварра

# Cities and towns with settled forms
Donostia;Доностия
Donostia;Сан-Себастьян
Donostia-San Sebastián;Доностия-Сан-Себастьян
Donostia San Sebastián;Доностия-Сан-Себастьян
Bilbo;Бильбао
Iruñea;Памплона
Iruña;Памплона
Pamplona;Памплона
Zarautz;Сараус
Arrasate;Аррасате
Arrasate;Мондрагон
Baiona;Байонна
Bayonne;Байонна
Miarritze;Биарриц
Biarritz;Биарриц
Hendaia;Андай
Hendaye;Андай
Donibane Lohizune;Сен-Жан-де-Люз
Donibane Garazi;Сен-Жан-Пье-де-Пор
Maule;Молеон
Guernica;Герника
Pasaia;Пасахес
Pasaia;Пасайя

# Persons and given names with settled forms
Loiola;Лойола
Muniain;Муниайн
Xabi;Хаби
Xabi;Шаби
Unai;Унаи
Unai;Унай
Oyarzabal;Ойарсабаль
Oyarzabal;Оярсабаль
Santiago;Сантьяго
