# Traditional Russian forms that the rules of transfer do not give: the
# exonyms and official Russian names of towns, rivers and regions, and the
# historical persons whose names keep the Russian spelling of their time
# (Чокан Валиханов, Ибрай Алтынсарин, Мухтар Ауэзов). Every key is given in
# Cyrillic and in Latin: the 2021 letters (ı is read as i, so one key
# serves both), the 2018 and passport spellings where they differ.

# ---------------------------------------------------------------- towns
Қазақстан;Казахстан
Qazaqstan;Казахстан
Қазақстан Республикасы;Республика Казахстан
Qazaqstan Respublikasy;Республика Казахстан
Қарағанды;Караганда
Qarağandy;Караганда
Karagandy;Караганда
Өскемен;Усть-Каменогорск
Öskemen;Усть-Каменогорск
Oskemen;Усть-Каменогорск
Орал;Уральск
Oral;Уральск
Петропавл;Петропавловск
Petropavl;Петропавловск
Түркістан;Туркестан
Türkistan;Туркестан
Turkistan;Туркестан
Екібастұз;Экибастуз
Ekibastūz;Экибастуз
Ekibastuz;Экибастуз
Балқаш;Балхаш
Balqaş;Балхаш
Balqash;Балхаш
Байқоңыр;Байконур
Baiqoñyr;Байконур
Baiqonyr;Байконур
Қарқаралы;Каркаралинск
Qarqaraly;Каркаралинск
Қазалы;Казалинск
Qazaly;Казалинск
Зеренді;Зеренда
Zerendi;Зеренда
Көкпекті;Кокпекты
Kökpekti;Кокпекты
Шідерті;Шидерты
Şiderti;Шидерты
Баянауыл;Баянаул
Baianauyl;Баянаул
Құлсары;Кульсары
Qūlsary;Кульсары
Qulsary;Кульсары
Үржар;Урджар
Ürjar;Урджар
Сәтбаев;Сатпаев
Sätbaev;Сатпаев
Satbayev;Сатпаев
Сексеуіл;Саксаульский
Sekseuil;Саксаульский
Түлкібас;Тюлькубас
Tülkibas;Тюлькубас
Катонқарағай;Катон-Карагай
Katonqarağai;Катон-Карагай
# Қонаев is the town (Конаев) and the statesman (Кунаев)
Қонаев;Конаев
Қонаев;Кунаев
Qonaev;Конаев
Qonaev;Кунаев
Konayev;Конаев
Konayev;Кунаев
# Шу is the town (Шу) and the river (Чу)
Шу;Шу
Шу;Чу
Şu;Шу
Şu;Чу
Көктөбе;Коктобе
Көктөбе;Кок-Тобе
Köktöbe;Коктобе
Köktöbe;Кок-Тобе
Шымбұлақ;Шымбулак
Шымбұлақ;Чимбулак
Şymbūlaq;Шымбулак
Şymbūlaq;Чимбулак
Медеу;Медеу
Медеу;Медео
Medeu;Медеу
Medeu;Медео

# ---------------------------------------------------------------- waters, mountains, lands
Ертіс;Иртыш
Ertis;Иртыш
# Есіл: the town Есиль and the river Ишим
Есіл;Есиль
Есіл;Ишим
Esil;Есиль
Esil;Ишим
Іле;Или
Ile;Или
Жайық;Урал
Jaiyq;Урал
# geographic names keep йы (the rule gives и, as in personal names)
Мойынқұм;Мойынкум
Moiynqūm;Мойынкум
Айыртау;Айыртау
Aiyrtau;Айыртау
Қайыңды;Кайынды
Qaiyñdy;Кайынды
Сырдария;Сырдарья
Syrdaria;Сырдарья
Ембі;Эмба
Embi;Эмба
Ырғыз;Иргиз
Yrğyz;Иргиз
Торғай;Тургай
Torğai;Тургай
Шарын;Чарын
Şaryn;Чарын
Теңіз;Тенгиз
Teñiz;Тенгиз
Үстірт;Устюрт
Üstirt;Устюрт
Бетпақдала;Бетпак-Дала
Betpaqdala;Бетпак-Дала
Маңғыстау;Мангистау
Mañğystau;Мангистау
Жетісу;Жетысу
Жетісу;Семиречье
Jetisu;Жетысу
Jetisu;Семиречье
Алтынемел;Алтын-Эмель
Altynemel;Алтын-Эмель
Хан Тәңірі;Хан-Тенгри
Han Täñiri;Хан-Тенгри
Khan Tengri;Хан-Тенгри
Арал теңізі;Аральское море
Aral teñizi;Аральское море
Каспий теңізі;Каспийское море
Kaspii teñizi;Каспийское море
Іле Алатауы;Заилийский Алатау
Ile Alatauy;Заилийский Алатау
Жоңғар Алатауы;Джунгарский Алатау
Joñğar Alatauy;Джунгарский Алатау

# ---------------------------------------------------------------- history
Қазақ хандығы;Казахское ханство
Qazaq handyğy;Казахское ханство
Алтын Орда;Золотая Орда
Altyn Orda;Золотая Орда
Ұлы жүз;Старший жуз
Ūly jüz;Старший жуз
Орта жүз;Средний жуз
Orta jüz;Средний жуз
Кіші жүз;Младший жуз
Kişi jüz;Младший жуз
Абылай хан;Абылай-хан
Abylai han;Абылай-хан
Біржан сал;Биржан-сал
Birjan sal;Биржан-сал
Ақан сері;Акан-сери
Aqan seri;Акан-сери
Қожа Ахмет Ясауи;Ходжа Ахмед Ясави
Qoja Ahmet Iasaui;Ходжа Ахмед Ясави
Ясауи;Ясави
Iasaui;Ясави

# ---------------------------------------------------------------- persons
# the Russian spelling of their time
Шоқан;Чокан
Şoqan;Чокан
Shoqan;Чокан
Shokan;Чокан
Уәлиханов;Валиханов
Uälihanov;Валиханов
Ualikhanov;Валиханов
Valikhanov;Валиханов
Ыбырай;Ибрай
Ybyrai;Ибрай
Әбілқайыр;Абулхаир
Äbilqaiyr;Абулхаир
Сағынтаев;Сагинтаев
Sağyntaev;Сагинтаев
Құлыбаев;Кулибаев
Qūlybaev;Кулибаев
Әуезов;Ауэзов
Äuezov;Ауэзов
Auezov;Ауэзов
Мүсірепов;Мусрепов
Müsirepov;Мусрепов
Тілендиев;Тлендиев
Tilendiev;Тлендиев
Ілияс;Ильяс
Ilias;Ильяс
Күләш;Куляш
Küläş;Куляш
Kulash;Куляш
Байсейітова;Байсеитова
# the poet Жамбыл Жабаев: Джамбул Джабаев in the Russian of his time
Жамбыл;Жамбыл
Жамбыл;Джамбул
Jambyl;Жамбыл
Jambyl;Джамбул
Zhambyl;Жамбыл
Zhambyl;Джамбул
Жабаев;Жабаев
Жабаев;Джабаев
Jabaev;Жабаев
Jabaev;Джабаев
Zhabayev;Жабаев
Zhabayev;Джабаев
# the patronymic surname in -ұлы and the Russian -ов of the same person
Құнанбайұлы;Кунанбайулы
Құнанбайұлы;Кунанбаев
Qūnanbaiūly;Кунанбайулы
Qūnanbaiūly;Кунанбаев
Qunanbaiuly;Кунанбайулы
Qunanbaiuly;Кунанбаев
Байтұрсынұлы;Байтурсынулы
Байтұрсынұлы;Байтурсынов
Baitūrsynūly;Байтурсынулы
Baitūrsynūly;Байтурсынов
Baitursynuly;Байтурсынулы
Baitursynuly;Байтурсынов
Бөкейхан;Букейхан
Бөкейхан;Букейханов
Bökeihan;Букейхан
Bökeihan;Букейханов
Bokeikhan;Букейхан
Bokeikhan;Букейханов
Бөкейханов;Букейханов
Bökeihanov;Букейханов
Ләззат;Ляззат
Ләззат;Лаззат
Läzzat;Ляззат
Läzzat;Лаззат
# 2021 Latin: h is х, so sh in these names is с and х
Ashat;Асхат
Ashar;Асхар
Ishaq;Исхак
Шоқай;Чокай
Şoqai;Чокай
# Төлеген: the older Тулеген beside Толеген
Төлеген;Тулеген
Төлеген;Толеген
Төлегенова;Тулегенова
Төлегенова;Толегенова
