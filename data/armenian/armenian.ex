# Traditional Russian forms that the rules do not give, in the Armenian
# alphabet and in the Latin spellings people type.

# --- places ---
Հայաստան;Армения
Hayastan;Армения
Ղարաբաղ;Карабах
Gharabagh;Карабах
Լեռնային Ղարաբաղ;Нагорный Карабах
Էջմիածին;Эчмиадзин
Ejmiatsin;Эчмиадзин
Եղեգնաձոր;Ехегнадзор
Yeghegnadzor;Ехегнадзор
Դիլիջան;Дилижан
Dilijan;Дилижан

# --- given names with a Russian form of their own ---
Հայկ;Айк
Հայկ;Гайк
Hayk;Айк
Hayk;Гайк
Հակոբ;Акоп
Hakob;Акоп
Hakop;Акоп
Հակոբյան;Акопян
Hakobyan;Акопян
Հովհաննես;Ованес
Հովհաննես;Оганес
Hovhannes;Ованес
Hovhannes;Оганес
Հովհաննիսյան;Оганнисян
Հովհաննիսյան;Ованнисян
Hovhannisyan;Оганнисян
Hovhannisyan;Ованнисян
Համբարձում;Амбарцум
Hambardzum;Амбарцум
Համբարձումյան;Амбарцумян
Hambardzumyan;Амбарцумян
Մհեր;Мгер
Mher;Мгер
Հրանտ;Грант
Hrant;Грант
Հրաչյա;Грачья
Hrachya;Грачья
Հենրիխ;Генрих
Henrikh;Генрих
Համլետ;Гамлет
Hamlet;Гамлет
Շառլ;Шарль
Charles;Шарль

# --- famous people ---
# Martiros Saryan, the painter
Սարյան;Сарьян
Saryan;Сарьян
# Ivan Aivazovsky, the painter (Հովհաննես Այվազովսկի)
Այվազովսկի;Айвазовский
Aivazovsky;Айвазовский
Ayvazovsky;Айвазовский
# Garegin Nzhdeh
Նժդեհ;Нжде
Nzhdeh;Нжде
Kardashian;Кардашьян
Քարդաշյան;Кардашьян
# Seyran Ohanyan and the other Ohanyans
Օհանյան;Оганян
Ohanyan;Оганян
Ohanian;Оганян
Alexander;Александр
Aleksandr;Александр

# --- Latin spellings the rules read otherwise ---
# -ian of a place name is not the surname suffix
Sisian;Сисиан
# the older spelling of Զվարթնոց
Զուարթնոց;Звартноц
Վահրամ;Ваграм
Vahram;Ваграм
Օհան;Оган
Ohan;Оган
# the Russian-based spellings of Yerevan
Erevan;Ереван
Erivan;Эривань
