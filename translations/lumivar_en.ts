<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>T</name>
    <message>
        <source>Объект не принадлежит проекту</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>О программе...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Продукт: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версия пакета: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Релиз: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сборка: %1.%2.%3.%4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDayPlansPage</name>
    <message>
        <source>После %1 в плане «%2» нет свободной минуты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время %1 уже занято в плане «%2»</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Новый проект</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Открыть...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить &amp;как...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вы&amp;ход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Экспорт...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О про&amp;грамме...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сп&amp;равка...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цикл «%1» нельзя исключить. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Суточный план «%1» нельзя исключить. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Недельный план «%1» нельзя исключить. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть посл&amp;едние</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Рабочие циклы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Суточные планы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Недельные планы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Годовой план</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проект сохранён в «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прошивка записана в «%1»: %2 байт, контрольная сумма 0x%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>От&amp;менить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пов&amp;торить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменено: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Повторено: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Назад</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Не удалось открыть файл справки «%1».&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Раздел справки «%1» не найден в файле «%2».&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Справка</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TProjectDocument</name>
    <message>
        <source>изменение смещения цикла %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>добавление фазы %1 в цикл %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>удаление фазы %1 из цикла %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>изменение номера фазы %1 цикла %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>изменение длительности фазы %1 цикла %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>перемещение фазы %1 цикла %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>добавление записи %1 в суточный план %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>удаление записи %1 из суточного плана %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>изменение времени записи %1 суточного плана %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>изменение цикла записи %1 суточного плана %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пн</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ср</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сб</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>создание рабочего цикла %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>копирование рабочего цикла %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>удаление рабочего цикла %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>переименование рабочего цикла %1 в %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>создание суточного плана %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>копирование суточного плана %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>удаление суточного плана %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>переименование суточного плана %1 в %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>создание недельного плана %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>копирование недельного плана %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>удаление недельного плана %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>переименование недельного плана %1 в %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>изменение дня %1 недельного плана %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>изменение дней %1–%2 недельного плана %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>добавление записи годового плана %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>удаление записи годового плана %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>изменение даты записи годового плана %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>изменение недельного плана записи годового плана %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUsageHint</name>
    <message>
        <source>%1 и ещё %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Используется в суточных планах: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Используется в недельных планах: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Используется в годовом плане: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWeekPlansPage</name>
    <message>
        <source>%1–%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TYearPlanPage</name>
    <message>
        <source>После %1 в годовом плане нет свободной даты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата %1 уже занята в годовом плане</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TqsDateTimeEdit</name>
    <message>
        <source>Нет месяца «%1»</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TqsNumEdit</name>
    <message>
        <source>Символ «%1» не может входить в число</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumivar</name>
    <message>
        <source>Использование: lumivar [--lang ru|en] [ФАЙЛ.ypp]
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открывает редактор; ФАЙЛ.ypp, если задан, открывается сразу.
--lang: язык окна (по умолчанию язык рабочего стола).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неизвестный язык</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет графического дисплея (не заданы DISPLAY и WAYLAND_DISPLAY).
Запустите редактор в графическом сеансе или под xvfb-run.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
