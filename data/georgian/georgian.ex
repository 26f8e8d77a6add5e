# Traditional Russian forms that the rules do not give, in the Georgian
# script and in the Latin spellings people type.

# --- the country and its regions ---
საქართველო;Грузия
Sakartvelo;Грузия
აფხაზეთი;Абхазия
Apkhazeti;Абхазия
აჭარა;Аджария
Achara;Аджария
Adjara;Аджария
Ajara;Аджария
კახეთი;Кахетия
კახეთი;Кахети
Kakheti;Кахетия
Kakheti;Кахети
იმერეთი;Имеретия
იმერეთი;Имерети
Imereti;Имеретия
Imereti;Имерети
სვანეთი;Сванетия
სვანეთი;Сванети
Svaneti;Сванетия
Svaneti;Сванети
სამეგრელო;Мегрелия
სამეგრელო;Самегрело
Samegrelo;Мегрелия
Samegrelo;Самегрело
თუშეთი;Тушетия
თუშეთი;Тушети
Tusheti;Тушетия
Tusheti;Тушети
ხევსურეთი;Хевсуретия
ხევსურეთი;Хевсурети
Khevsureti;Хевсуретия
Khevsureti;Хевсурети

# --- towns ---
# Russian official usage writes Сухум and Цхинвал, Georgian and older usage the full form
სოხუმი;Сухуми
სოხუმი;Сухум
Sokhumi;Сухуми
Sokhumi;Сухум
Sukhumi;Сухуми
Sukhumi;Сухум
ცხინვალი;Цхинвали
ცხინვალი;Цхинвал
Tskhinvali;Цхинвали
Tskhinvali;Цхинвал
ბორჯომი;Боржоми
Borjomi;Боржоми
Borzhomi;Боржоми
სიღნაღი;Сигнахи
Sighnaghi;Сигнахи
Signagi;Сигнахи
წყალტუბო;Цхалтубо
Tskaltubo;Цхалтубо
Tsqaltubo;Цхалтубо
ზესტაფონი;Зестафони
Zestaponi;Зестафони
Zestafoni;Зестафони
# the place names in -ია keep иа, as the table reads it (the names of people take ия)
სამტრედია;Самтредиа
Samtredia;Самтредиа
მესტია;Местиа
Mestia;Местиа
ბიჭვინთა;Пицунда
Bichvinta;Пицунда
ოჩამჩირე;Очамчира
Ochamchire;Очамчира
ახალი ათონი;Новый Афон
Akhali Atoni;Новый Афон
ტყვარჩელი;Ткварчели
Tkvarcheli;Ткварчели

# --- rivers and mountains ---
მტკვარი;Кура
Mtkvari;Кура
ენგური;Ингури
Enguri;Ингури
რიონი;Риони
რიონი;Рион
Rioni;Риони
Rioni;Рион
მყინვარწვერი;Казбек
Mkinvartsveri;Казбек
Mqinvartsveri;Казбек

# --- given names with a Russian form of their own ---
გიორგი;Георгий
გიორგი;Гиорги
Giorgi;Георгий
Giorgi;Гиорги
ილია;Илья
ილია;Илия
Ilia;Илья
Ilia;Илия
მიხეილ;Михаил
მიხეილ;Михеил
Mikheil;Михаил
Mikheil;Михеил
ირაკლი;Ираклий
ირაკლი;Иракли
Irakli;Ираклий
Irakli;Иракли
დავით;Давид
დავით;Давит
Davit;Давид
Davit;Давит
თამარ;Тамара
თამარ;Тамар
Tamar;Тамара
Tamar;Тамар
მაია;Майя
Maia;Майя
სოფიკო;Софико
Sopiko;Софико
Sophiko;Софико
ალექსანდრე;Александр
ალექსანდრე;Александре
Aleksandre;Александр
Aleksandre;Александре
იოსებ;Иосиф
Ioseb;Иосиф
ეკატერინე;Екатерина
ეკატერინე;Экатерине
Ekaterine;Екатерина
Ekaterine;Экатерине
ფრიდონ;Фридон
Pridon;Фридон

# --- famous people ---
სტალინი;Сталин
ბაგრატიონი;Багратион
ბაგრატიონი;Багратиони
Bagrationi;Багратион
Bagrationi;Багратиони
თეიმურაზ;Теймураз
Teimuraz;Теймураз
Teymuraz;Теймураз

# --- spellings with the apostrophe of the national system ---
Ts'khinvali;Цхинвали
Ts'khinvali;Цхинвал
Ts'qaltubo;Цхалтубо
Ts'q'alt'ubo;Цхалтубо
ფარნავაზ;Фарнаваз
Parnavaz;Фарнаваз
# Erekle II, king of Kartli-Kakheti: Ираклий II, also Эрекле II
ერეკლე;Ираклий
ერეკლე;Эрекле
Erekle;Ираклий
Erekle;Эрекле
# the cave monastery: the table's Вардзиа beside the common Вардзия
ვარძია;Вардзиа
ვარძია;Вардзия
Vardzia;Вардзиа
Vardzia;Вардзия
