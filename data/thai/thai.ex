# Traditional Russian forms of Thai names, in the Latin spellings and in the
# Thai script.

# --- the country, the capital, the big cities and provinces ---
Thailand;Таиланд
Prathet Thai;Таиланд
ประเทศไทย;Таиланд
Siam;Сиам
Krung Thep;Бангкок
Krung Thep Maha Nakhon;Бангкок
Bangkok;Бангкок
กรุงเทพ;Бангкок
กรุงเทพฯ;Бангкок
กรุงเทพมหานคร;Бангкок
Chiang Mai;Чиангмай
เชียงใหม่;Чиангмай
Chiang Rai;Чианграй
เชียงราย;Чианграй
Chiang Saen;Чиангсэн
Phuket;Пхукет
Phuket;Пукет
ภูเก็ต;Пхукет
ภูเก็ต;Пукет
Pattaya;Паттайя
Pattaya;Паттая
Phatthaya;Паттайя
Phatthaya;Паттая
พัทยา;Паттайя
พัทยา;Паттая
Ayutthaya;Аюттхая
Ayutthaya;Аюттайя
Phra Nakhon Si Ayutthaya;Аюттхая
อยุธยา;Аюттхая
Nakhon Ratchasima;Накхонратчасима
นครราชสีมา;Накхонратчасима
Korat;Корат
Khorat;Корат
Nakhon Pathom;Накхонпатхом
นครปฐม;Накхонпатхом
Nakhon Sawan;Накхонсаван
Nakhon Si Thammarat;Накхонситхаммарат
Nakhon Phanom;Накхонпханом
Khon Kaen;Кхонкэн
ขอนแก่น;Кхонкэн
Udon Thani;Удонтхани
อุดรธานี;Удонтхани
Ubon Ratchathani;Убонратчатхани
Surat Thani;Сураттхани
สุราษฎร์ธานี;Сураттхани
Hat Yai;Хатъяй
หาดใหญ่;Хатъяй
Chon Buri;Чонбури
Phitsanulok;Пхитсанулок
พิษณุโลก;Пхитсанулок
Phetchaburi;Пхетчабури
เพชรบุรี;Пхетчабури
Mae Hong Son;Мэхонгсон
Mae Sot;Мэсот
Mae Sai;Мэсай
Ko Samui;Самуи
Samui;Самуи
เกาะสมุย;Самуи
Ko Chang;Чанг
Ko Phangan;Пханган
Ko Pha Ngan;Пханган
Hua Hin;Хуахин
หัวหิน;Хуахин
Samut Prakan;Самутпракан
สมุทรปราการ;Самутпракан
Samut Sakhon;Самутсакхон
Samut Songkhram;Самутсонгкхрам
Pathum Thani;Патхумтхани
Nonthaburi;Нонтхабури
นนทบุรี;Нонтхабури
Chanthaburi;Чантхабури
จันทบุรี;Чантхабури
Kanchanaburi;Канчанабури
Sukhothai;Сукхотхай
สุโขทัย;Сукхотхай
Mekong;Меконг
Mae Nam Khong;Меконг
แม่น้ำโขง;Меконг
Chao Phraya;Чаупхрая
Chao Phraya;Чаопхрая
เจ้าพระยา;Чаупхрая
เจ้าพระยา;Чаопхрая
Phi Phi;Пхи-Пхи
Khao San;Кхаосан
Yaowarat;Яоварат
Suvarnabhumi;Суварнабхуми
Suvarnabhumi;Суваннапхум
Suwannaphum;Суваннапхум
Don Mueang;Донмыанг
ดอนเมือง;Донмыанг
Songkhla;Сонгкхла
สงขลา;Сонгкхла
Rayong;Районг
Nong Khai;Нонгкхай
หนองคาย;Нонгкхай

# --- kings and people known by a settled form ---
Bhumibol;Пхумипон
Bhumibol Adulyadej;Пхумипон Адульядет
ภูมิพลอดุลยเดช;Пхумипон Адульядет
Vajiralongkorn;Вачиралонгкорн
วชิราลงกรณ์;Вачиралонгкорн
Chulalongkorn;Чулалонгкорн
จุฬาลงกรณ์;Чулалонгкорн
Mongkut;Монгкут
มงกุฎ;Монгкут
Prajadhipok;Прачатипок
Ananda Mahidol;Ананда Махидон
Sirikit;Сирикит
สิริกิติ์;Сирикит
Shinawatra;Чинават
Chinnawat;Чинават
ชินวัตร;Чинават
Yingluck;Йинглак
Chan-o-cha;Чан-Оча
จันทร์โอชา;Чан-Оча
Phibunsongkhram;Пибунсонграм
Phibun;Пибун
Pibul;Пибун
Pridi;Приди
Banomyong;Паномионг
Abhisit;Апхисит
Vejjajiva;Ветчачива
Thongchai;Тонгчай
Taksin;Таксин
Naresuan;Наресуан
Ramkhamhaeng;Рамкхамхэнг
Ramkhamhaeng;Рамкамхэнг
Anand;Анан
Tinsulanonda;Тинсуланон
Roi Et;Ройэт
Maha Sarakham;Махасаракхам
Sakon Nakhon;Сакхоннакхон
Nakhon Nayok;Накхоннайок
Prachuap Khiri Khan;Прачуапкхирикхан
Kamphaeng Phet;Кампхэнгпхет
Amnat Charoen;Амнатчарен
Sa Kaeo;Сакэо
Ang Thong;Ангтхонг
Sing Buri;Сингбури
Lop Buri;Лопбури
Prachin Buri;Прачинбури
Nakhon Sawan;Накхонсаван
ชัยภูมิ;Чайяпхум
Chaiyaphum;Чайяпхум
อยุธยา;Аюттайя
