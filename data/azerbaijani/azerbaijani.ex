# Traditional Russian forms that the table does not give.
#
# Keys are compared in capitals, and Windows-1254 capitalises both i and ı
# as I while İ stays İ: a key with ı also matches the word typed with a
# plain i (Sumqayit), and a key with a small i does not match capitals
# typed with İ.

# Places
Bakı;Баку
Baki;Баку
Baku;Баку
BAKI;Баку
Azərbaycan;Азербайджан
Şəki;Шеки
Sheki;Шеки
Sumqayıt;Сумгаит
Mingəçevir;Мингечевир
Lənkəran;Ленкорань
Naxçıvan;Нахичевань
Naxçıvan;Нахчыван
Şamaxı;Шемаха
Şamaxı;Шамахы
Qarabağ;Карабах
Dağlıq Qarabağ;Нагорный Карабах
Xankəndi;Ханкенди
Quba;Губа
Quba;Куба
Qəbələ;Габала
Zaqatala;Закаталы
Balakən;Белоканы
Qazax;Газах
Qazax;Казах
Ağstafa;Агстафа
Ağstafa;Акстафа
Abşeron;Апшерон
Füzuli;Физули
Cəbrayıl;Джебраил
Kəlbəcər;Кельбаджар
Zəngilan;Зангилан
Bərdə;Барда
Zərdab;Зардоб
Kürdəmir;Кюрдамир
Siyəzən;Сиазань
Gədəbəy;Гедабек
Daşkəsən;Дашкесан
Goranboy;Геранбой
Beyləqan;Бейлаган
Xocavənd;Ходжавенд
Kəngərli;Кенгерли
Xəzər;Каспийское море
Xəzər dənizi;Каспийское море
Kür;Кура
Araz;Аракс
İçərişəhər;Ичери-шехер
Icherisheher;Ичери-шехер
Göygöl;Гёйгёль
Qobustan;Гобустан
Sədərək;Садарак
Şərur;Шарур
Biləsuvar;Билясувар
Tovuz;Товуз

# Persons and names with fixed forms
Heydər;Гейдар
Həsən;Гасан
Həsən;Хасан
Həsənov;Гасанов
Hüseyn;Гусейн
Hüseyn;Хусейн
Hüseynov;Гусейнов
Hacı;Гаджи
Hacıyev;Гаджиев
Hacıbəyov;Гаджибеков
Hacıbəyli;Гаджибейли
Məmməd;Мамед
Məhəmməd;Мухаммед
Məmmədov;Мамедов
Məmmədova;Мамедова
Məmmədyarov;Мамедъяров
Məmmədquluzadə;Мамедкулизаде
Məmmədəmin;Мамед Эмин
Rüstəm;Рустам
Dövlət;Довлят
Nəsimi;Насими
Mirzə;Мирза
Fətəli;Фатали
Üzeyir;Узеир
Səməd;Самед
Rəsul;Расул
Rəşid;Рашид
Bəxtiyar;Бахтияр
Nəriman;Нариман
Nərimanov;Нариманов
Əbülfəz;Абульфаз
Mütəllibov;Муталибов
Gəncəvi;Гянджеви
Müslüm;Муслим
Behbudov;Бейбутов
Qara;Кара
Qarayev;Караев
Rəcəbov;Раджабов
Vüqar;Вугар
Haşımov;Гашимов
Zeynəb;Зейнаб
Xətai;Хатаи
Bülbüloğlu;Бюльбюль-оглы
Kərimov;Керимов
Səfərov;Сафаров
Cavanşir;Джеваншир
Cavanşir;Джаваншир
Ələkbərov;Алекперов
Ələkbər;Алекпер
Culfa;Джульфа
Mərdəkan;Мардакян
Lahıc;Лагич
Xınalıq;Хиналуг
Binəqədi;Бинагади
Səbail;Сабаил
Heydar;Гейдар
Əsədov;Асадов
İbrahim;Ибрагим
Ibrahim;Ибрагим
İbrahimov;Ибрагимов
Ibrahimov;Ибрагимов
Rəsulzadə;Расулзаде
Məhəmməd Əmin Rəsulzadə;Мамед Эмин Расулзаде
Cəlil;Джалил
Cəlil;Джалиль
Bağırov;Багиров
