# Indonesian and Malay names whose Russian form no rule of the table gives.

# Countries, islands and regions with traditional Russian forms
Indonesia;Индонезия
Malaysia;Малайзия
Halmahera;Хальмахера
Jawa;Ява
Djawa;Ява
Java;Ява
Sumatera;Суматра
Sumatra;Суматра
Singapura;Сингапур
Brunei;Бруней
Melaka;Малакка
Malaka;Малакка

# Towns in the old spelling or with fixed forms
Yogyakarta;Джокьякарта
Jogjakarta;Джокьякарта
Djokjakarta;Джокьякарта
Djogjakarta;Джокьякарта
Jogja;Джокья
Yogya;Джокья
Soerabaja;Сурабая
Soerakarta;Суракарта
Makassar;Макасар
Makassar;Макассар
Terengganu;Тренгану
Trengganu;Тренгану
Kuching;Кучинг
Bharu;Бару
Bahru;Бару
Negeri;Негри
Krakatoa;Кракатау

# Several words written as one unit
Kuala Lumpur;Куала-Лумпур
Kuala Terengganu;Куала-Тренгану
Kota Bharu;Кота-Бару
Kota Bahru;Кота-Бару
Johor Bahru;Джохор-Бару
Shah Alam;Шах-Алам
Petaling Jaya;Петалинг-Джая
Bandar Seri Begawan;Бандар-Сери-Бегаван
Negeri Sembilan;Негри-Сембилан
Tanjung Priok;Танджунг-Приок
Tanjung Pinang;Танджунг-Пинанг
Pulau Timor Leste;Восточный Тимор
Timor-Leste;Восточный Тимор

# Persons with fixed forms
Habibie;Хабиби
Abdullah;Абдулла
Muhyiddin;Мухиддин
Ismail;Исмаил
Mahathir;Махатхир
Sjahrir;Шарир
Hamengkubuwono;Хаменгкубувоно
Hamengku;Хаменгку
