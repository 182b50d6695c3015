<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Не удалось записать файл «%1»: %2</source>
        <translation>Could not write the file “%1”: %2</translation>
    </message>
    <message>
        <source>Не удалось открыть файл «%1»: %2</source>
        <translation>Could not open the file “%1”: %2</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл «%1»: %2</source>
        <translation>Could not read the file “%1”: %2</translation>
    </message>
    <message>
        <source>символьные ссылки образуют цикл (ELOOP): %1; ничего не изменено</source>
        <translation>the symbolic links form a loop (ELOOP): %1; nothing was changed</translation>
    </message>
    <message>
        <source>цепочка символьных ссылок длиннее %1 (ELOOP): %2...</source>
        <translation>the chain of symbolic links is longer than %1 (ELOOP): %2...</translation>
    </message>
    <message>
        <source>папка</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>именованный канал (FIFO)</source>
        <translation>a named pipe (FIFO)</translation>
    </message>
    <message>
        <source>символьное устройство</source>
        <translation>a character device</translation>
    </message>
    <message>
        <source>блочное устройство</source>
        <translation>a block device</translation>
    </message>
    <message>
        <source>сокет</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>особый файл</source>
        <translation>a special file</translation>
    </message>
    <message>
        <source>, например в «%1»</source>
        <translation>, for example into “%1”</translation>
    </message>
    <message>
        <source>это %1, а не обычный файл; записывать можно только в обычный файл</source>
        <translation>this is %1, not a regular file; only a regular file can be written</translation>
    </message>
    <message>
        <source>это ссылка на «%1», а это %2, а не обычный файл; записывать можно только в обычный файл</source>
        <translation>this is a link to “%1”, which is %2, not a regular file; only a regular file can be written</translation>
    </message>
    <message>
        <source>в папке «%1» нельзя создавать файлы, а файл заменяется только целиком, через новый временный файл рядом с ним (так он никогда не остаётся записанным наполовину). Сохраните файл в папку, где можно создавать файлы%2</source>
        <translation>no files can be created in the folder “%1”, and a file is only ever replaced whole, through a new temporary file beside it (so it is never left half written). Save the file into a folder where files can be created%2</translation>
    </message>
    <message>
        <source>файл принадлежит пользователю %1 (группа %2), а заменённый файл принадлежал бы пользователю %3 (группа %4): сохранить владельца может только администратор. Файл не изменён; сохраните в другой файл</source>
        <translation>the file belongs to the user %1 (group %2), but the replaced file would belong to the user %3 (group %4): only an administrator can keep the owner. The file was not changed; save to another file</translation>
    </message>
    <message>
        <source>файл принадлежит группе %1, а заменённый файл принадлежал бы группе %2: сохранить группу может только администратор. Файл не изменён; сохраните в другой файл</source>
        <translation>the file belongs to the group %1, but the replaced file would belong to the group %2: only an administrator can keep the group. The file was not changed; save to another file</translation>
    </message>
    <message>
        <source>Файл «%1» - это сам файл проекта «%2»: запись заменила бы проект. Ничего не записано; выберите другое имя файла</source>
        <translation>The file “%1” is the project file “%2” itself: writing would replace the project. Nothing was written; choose another file name</translation>
    </message>
    <message>
        <source>Файл «%1» слишком велик (больше %2 байт)</source>
        <translation>The file “%1” is too large (more than %2 bytes)</translation>
    </message>
    <message>
        <source>Файл «%1» слишком велик (%2 байт, больше %3 байт)</source>
        <translation>The file “%1” is too large (%2 bytes, more than %3 bytes)</translation>
    </message>
    <message>
        <source>файловая система доступна только для чтения</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>нет прав доступа</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>операция не разрешена</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>на устройстве не осталось места</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>превышена дисковая квота</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>нет такого файла или папки</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>файл уже существует</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>это папка</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>часть пути — не папка</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>файл слишком велик</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>слишком много уровней символических ссылок</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>устройство или ресурс занято</source>
        <translation>Device or resource busy</translation>
    </message>
    <message>
        <source>текстовый файл занят</source>
        <translation>Text file busy</translation>
    </message>
    <message>
        <source>Файл «%1» - это сама прошивка «%2»: запись заменила бы её. Ничего не записано; выберите другое имя файла</source>
        <translation>The file “%1” is the image “%2” itself: writing would replace it. Nothing was written; choose another file name</translation>
    </message>
</context>
<context>
    <name>Capacity</name>
    <message>
        <source>байт</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>рабочих циклов</source>
        <translation>working cycles</translation>
    </message>
    <message>
        <source>записей годового плана</source>
        <translation>year plan entries</translation>
    </message>
    <message>
        <source>записей в суточном плане</source>
        <translation>entries in a day plan</translation>
    </message>
    <message>
        <source>фаз в цикле</source>
        <translation>phases in a cycle</translation>
    </message>
</context>
<context>
    <name>ChainText</name>
    <message>
        <source>%1 (перенесено)</source>
        <translation>%1 (carried over)</translation>
    </message>
    <message>
        <source>недельный план %1</source>
        <translation>week plan %1</translation>
    </message>
    <message>
        <source>суточный план %1</source>
        <translation>day plan %1</translation>
    </message>
    <message>
        <source>цикл %1: %2</source>
        <translation>cycle %1: %2</translation>
    </message>
    <message>
        <source>годовой план: до первой записи года действует последняя запись года, от %1 (перенесено с прошлого года)</source>
        <translation>year plan: until the year&apos;s first entry the year&apos;s last entry holds, from %1 (carried over from the year before)</translation>
    </message>
    <message>
        <source>годовой план: запись от %1</source>
        <translation>year plan: entry from %1</translation>
    </message>
    <message>
        <source>%1: день не назначен, и раньше на этой неделе нет назначенного дня</source>
        <translation>%1: the day is not assigned, and no earlier day of this week is</translation>
    </message>
    <message>
        <source>%1: день не назначен, действует %2 (перенесено)</source>
        <translation>%1: the day is not assigned, %2 holds (carried over)</translation>
    </message>
    <message>
        <source>%1: в годовом плане нет записей</source>
        <translation>%1: the year plan has no entries</translation>
    </message>
    <message>
        <source>годовой план: нет ни одной записи</source>
        <translation>year plan: not a single entry</translation>
    </message>
    <message>
        <source>предыдущего дня</source>
        <translation>of the day before</translation>
    </message>
    <message>
        <source>дня %1 дн. назад (дни между ними без переключений)</source>
        <translation>of the day %1 days back (the days between have no switch points)</translation>
    </message>
    <message>
        <source>%1: переключений нет; действует последнее переключение %2 (перенесено):</source>
        <translation>%1: no switch points; the last switch point %2 holds (carried over):</translation>
    </message>
    <message>
        <source>%1: время до первого переключения дня; действует последнее переключение %2 (перенесено):</source>
        <translation>%1: before the day&apos;s first switch point; the last switch point %2 holds (carried over):</translation>
    </message>
    <message>
        <source>переключение в %1</source>
        <translation>switch point at %1</translation>
    </message>
    <message>
        <source>в годовом плане нет ни одной записи</source>
        <translation>the year plan has not a single entry</translation>
    </message>
    <message>
        <source>в недельном плане %1 не назначен ни этот день (%2), ни более ранние дни недели</source>
        <translation>week plan %1 assigns neither this day (%2) nor any earlier day of the week</translation>
    </message>
    <message>
        <source>до первого переключения действует переключение предыдущего дня (%1), а для него %2</source>
        <translation>until the first switch point the switch point of the day before (%1) holds, and for it %2</translation>
    </message>
    <message>
        <source>до первого переключения действует переключение более раннего дня (%1), а для него %2</source>
        <translation>until the first switch point the switch point of an earlier day (%1) holds, and for it %2</translation>
    </message>
    <message>
        <source>ни в одном суточном плане, действующем в предыдущие дни, нет переключений</source>
        <translation>no day plan in force on the days before has a switch point</translation>
    </message>
    <message>
        <source>ссылка на объект, которого нет в программе</source>
        <translation>a reference to an object the programme does not have</translation>
    </message>
    <message>
        <source>не определено: %1</source>
        <translation>not defined: %1</translation>
    </message>
    <message>
        <source>запись %1 (перенесено с прошлого года)</source>
        <translation>entry %1 (carried over from the year before)</translation>
    </message>
    <message>
        <source>запись %1</source>
        <translation>entry %1</translation>
    </message>
    <message>
        <source>%1 (перенесено с %2, %3)</source>
        <translation>%1 (carried over from %2, %3)</translation>
    </message>
    <message>
        <source>фаза %1, %2 с от начала цикла</source>
        <translation>phase %1, %2 s into the cycle</translation>
    </message>
</context>
<context>
    <name>CheckMessages</name>
    <message>
        <source>%1 или %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>%1 и ещё %2</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>Раб. цикл %1 - фаза %2 повторяется подряд (фазы %3–%4): в прошивке они станут одной фазой %5 с</source>
        <translation>Working cycle %1 - phase %2 repeats in a row (phases %3–%4): in the image they become one phase of %5 s</translation>
    </message>
    <message>
        <source>Раб. цикл %1 - длина цикла %2 с больше %3 с: участникам движения придётся долго ждать своей фазы</source>
        <translation>Working cycle %1 - the cycle length %2 s is over %3 s: road users will wait long for their phase</translation>
    </message>
    <message>
        <source>Раб. цикл %1 - не используется в суточных планах, до которых доходит годовой план: контроллер его никогда не выполняет</source>
        <translation>Working cycle %1 - not used in any day plan the year plan reaches: the controller never runs it</translation>
    </message>
    <message>
        <source>Суточный план %1 - не назначен ни в одном недельном плане, до которого доходит годовой план: контроллер его никогда не выполняет</source>
        <translation>Day plan %1 - not assigned in any week plan the year plan reaches: the controller never runs it</translation>
    </message>
    <message>
        <source>Недельный план %1 - не используется ни одной записью годового плана: контроллер его никогда не выполняет</source>
        <translation>Week plan %1 - not used by any entry of the year plan: the controller never runs it</translation>
    </message>
    <message>
        <source>Суточный план %1 - первое переключение в %2: до него продолжает работать цикл, на котором закончился предыдущий день, и он зависит от предыдущего дня</source>
        <translation>Day plan %1 - the first switch point is at %2: until then the cycle the day before ended with keeps running, so it depends on the day before</translation>
    </message>
    <message>
        <source>%1; по годовому плану до первого переключения ничего не определено</source>
        <translation>%1; by the year plan nothing is defined before the first switch point</translation>
    </message>
    <message>
        <source>%1; по годовому плану это %2, а в некоторые дни ничего не определено</source>
        <translation>%1; by the year plan that is %2, and on some days nothing is defined</translation>
    </message>
    <message>
        <source>%1; по годовому плану это %2</source>
        <translation>%1; by the year plan that is %2</translation>
    </message>
    <message>
        <source>Суточный план %1 - несколько переключений в %2: действует последнее из них (цикл «%3»), переключение на цикл «%4» не выполняется никогда</source>
        <translation>Day plan %1 - several switch points at %2: the last of them holds (cycle “%3”), the switch to cycle “%4” never happens</translation>
    </message>
    <message>
        <source>Недельный план %1 - %2: «[Нет]», действует суточный план предыдущего назначенного дня (%3: «%4»)</source>
        <translation>Week plan %1 - %2: “[None]”, the day plan of the previous assigned day holds (%3: “%4”)</translation>
    </message>
    <message>
        <source>Недельный план %1 - %2: «[Нет]», а раньше на этой неделе нет назначенного дня: что выполняется в этот день, программа не определяет</source>
        <translation>Week plan %1 - %2: “[None]”, and no earlier day of this week is assigned: the programme does not define what runs on this day</translation>
    </message>
    <message>
        <source>Недельный план %1 - %2: «[Нет]», а раньше на этой неделе нет назначенного дня: что выполняется в эти дни, программа не определяет</source>
        <translation>Week plan %1 - %2: “[None]”, and no earlier day of this week is assigned: the programme does not define what runs on these days</translation>
    </message>
    <message>
        <source>Годовой план - первая запись с %1: до неё действует последняя запись года (с %2, недельный план «%3»), перенесённая с прошлого года</source>
        <translation>Year plan - the first entry is from %1: until then the year&apos;s last entry (from %2, week plan “%3”) holds, carried over from the year before</translation>
    </message>
    <message>
        <source>Годовой план - несколько записей на %1: действует последняя из них (недельный план «%2»), запись с недельным планом «%3» не действует никогда</source>
        <translation>Year plan - several entries on %1: the last of them holds (week plan “%2”), the entry with week plan “%3” never holds</translation>
    </message>
    <message>
        <source>прошивка</source>
        <translation>image</translation>
    </message>
    <message>
        <source>раб. цикл %1</source>
        <translation>working cycle %1</translation>
    </message>
    <message>
        <source>%1, фаза %2</source>
        <translation>%1, phase %2</translation>
    </message>
    <message>
        <source>суточный план %1</source>
        <translation>day plan %1</translation>
    </message>
    <message>
        <source>%1, переключение %2</source>
        <translation>%1, switch point %2</translation>
    </message>
    <message>
        <source>недельный план %1</source>
        <translation>week plan %1</translation>
    </message>
    <message>
        <source>годовой план</source>
        <translation>year plan</translation>
    </message>
    <message>
        <source>%1, запись %2</source>
        <translation>%1, entry %2</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>error</translation>
    </message>
    <message>
        <source>предупреждение</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>образ: %1 из %2 байт</source>
        <translation>image: %1 of %2 bytes</translation>
    </message>
    <message>
        <source>Прошивка, как её запишет экспорт (после сокращения):</source>
        <translation>The image as the export writes it (after reduction):</translation>
    </message>
    <message>
        <source>Ошибок: %1, предупреждений: %2</source>
        <translation>Errors: %1, warnings: %2</translation>
    </message>
    <message>
        <source>Раб. цикл %1 - смещение %2 прочитано как %3 (строка %4): файл хранит его в 8 битах (0…255)</source>
        <translation>Working cycle %1 - offset %2 read as %3 (line %4): the file keeps it in 8 bits (0…255)</translation>
    </message>
    <message>
        <source>Раб. цикл %1 - номер фазы %2 прочитан как %3 (строка %4): файл хранит его в 8 битах (0…255)</source>
        <translation>Working cycle %1 - phase number %2 read as %3 (line %4): the file keeps it in 8 bits (0…255)</translation>
    </message>
    <message>
        <source>Раб. цикл %1 - длительность %2 прочитана как %3 (строка %4): файл хранит её в 8 битах (0…255)</source>
        <translation>Working cycle %1 - duration %2 read as %3 (line %4): the file keeps it in 8 bits (0…255)</translation>
    </message>
    <message>
        <source>Раб. цикл %1 - фаза %2 имеет номер %3 (%4), а у фаз рабочего цикла номера от 1 до 12 (Ф1…Ф12)</source>
        <translation>Working cycle %1 - phase %2 has number %3 (%4), while the phases of a working cycle are numbered 1 to 12 (Ф1…Ф12)</translation>
    </message>
    <message>
        <source>Раб. цикл %1 - фаза %2 (%3) длится 0 с, а редактор задаёт фазе не меньше 1 с</source>
        <translation>Working cycle %1 - phase %2 (%3) lasts 0 s, while the editor gives a phase at least 1 s</translation>
    </message>
</context>
<context>
    <name>ClipboardCommands</name>
    <message>
        <source>Скопированное сюда не вставляется: перейдите на его страницу или в объект, куда вставляются строки</source>
        <translation>What was copied does not go here: go to its page, or into the object its rows go into</translation>
    </message>
    <message>
        <source>Текст вставляется в цикл, суточный план или годовой план</source>
        <translation>Text is pasted into a cycle, a day plan or the year plan</translation>
    </message>
</context>
<context>
    <name>ComparisonText</name>
    <message>
        <source>[Нет]</source>
        <translation>[None]</translation>
    </message>
    <message>
        <source>в годовом плане нет записей</source>
        <translation>the year plan has no entries</translation>
    </message>
    <message>
        <source>день недели не назначен</source>
        <translation>the weekday is not assigned</translation>
    </message>
    <message>
        <source>нет переключений</source>
        <translation>no switch points</translation>
    </message>
    <message>
        <source>ссылка на объект, которого нет</source>
        <translation>a reference to an object that does not exist</translation>
    </message>
    <message>
        <source>«%1» (прошивка)</source>
        <translation>“%1” (image)</translation>
    </message>
    <message>
        <source>«%1» (проект)</source>
        <translation>“%1” (project)</translation>
    </message>
    <message>
        <source>изменений в работе нет</source>
        <translation>no change in operation</translation>
    </message>
    <message>
        <source>На перекрёстке: %1</source>
        <translation>At the intersection: %1</translation>
    </message>
    <message>
        <source>На перекрёстке меняется:</source>
        <translation>At the intersection changes:</translation>
    </message>
    <message>
        <source>На перекрёстке в високосном году: %1</source>
        <translation>At the intersection in a leap year: %1</translation>
    </message>
    <message>
        <source>На перекрёстке меняется (високосный год):</source>
        <translation>At the intersection changes (leap year):</translation>
    </message>
    <message>
        <source>В обычном (не високосном) году так же, кроме этих дней:</source>
        <translation>In a common (not leap) year the same, except for these days:</translation>
    </message>
    <message>
        <source>все дни</source>
        <translation>all days</translation>
    </message>
    <message>
        <source>весь год</source>
        <translation>the whole year</translation>
    </message>
    <message>
        <source>не определено (%1)</source>
        <translation>not defined (%1)</translation>
    </message>
    <message>
        <source>цикл %1</source>
        <translation>cycle %1</translation>
    </message>
    <message>
        <source>фаз нет</source>
        <translation>no phases</translation>
    </message>
    <message>
        <source>смещение %1</source>
        <translation>offset %1</translation>
    </message>
    <message>
        <source>изменений нет</source>
        <translation>no changes</translation>
    </message>
    <message>
        <source>не сравнивается (в прошивке нет имён)</source>
        <translation>not compared (an image has no names)</translation>
    </message>
    <message>
        <source>Структура: %1</source>
        <translation>Structure: %1</translation>
    </message>
    <message>
        <source>Структура:</source>
        <translation>Structure:</translation>
    </message>
    <message>
        <source>цикл</source>
        <translation>cycle</translation>
    </message>
    <message>
        <source>суточный план</source>
        <translation>day plan</translation>
    </message>
    <message>
        <source>недельный план</source>
        <translation>week plan</translation>
    </message>
    <message>
        <source>годовой план</source>
        <translation>year plan</translation>
    </message>
    <message>
        <source>добавлен цикл %1</source>
        <translation>added cycle %1</translation>
    </message>
    <message>
        <source>добавлен суточный план %1</source>
        <translation>added day plan %1</translation>
    </message>
    <message>
        <source>добавлен недельный план %1</source>
        <translation>added week plan %1</translation>
    </message>
    <message>
        <source>добавлен годовой план %1</source>
        <translation>added year plan %1</translation>
    </message>
    <message>
        <source>удалён цикл %1</source>
        <translation>removed cycle %1</translation>
    </message>
    <message>
        <source>удалён суточный план %1</source>
        <translation>removed day plan %1</translation>
    </message>
    <message>
        <source>удалён недельный план %1</source>
        <translation>removed week plan %1</translation>
    </message>
    <message>
        <source>удалён годовой план %1</source>
        <translation>removed year plan %1</translation>
    </message>
    <message>
        <source>название: %1</source>
        <translation>name: %1</translation>
    </message>
    <message>
        <source>смещение: %1</source>
        <translation>offset: %1</translation>
    </message>
    <message>
        <source>фаза %1: %2</source>
        <translation>phase %1: %2</translation>
    </message>
    <message>
        <source>фаза %1 (%2): %3</source>
        <translation>phase %1 (%2): %3</translation>
    </message>
    <message>
        <source>добавлена фаза %1: %2</source>
        <translation>added phase %1: %2</translation>
    </message>
    <message>
        <source>удалена фаза %1: %2</source>
        <translation>removed phase %1: %2</translation>
    </message>
    <message>
        <source>переключение %1: %2 → %3</source>
        <translation>switch point %1: %2 → %3</translation>
    </message>
    <message>
        <source>переключение %1 %2 → %3 %4</source>
        <translation>switch point %1 %2 → %3 %4</translation>
    </message>
    <message>
        <source>переключение %1 → %2: %3</source>
        <translation>switch point %1 → %2: %3</translation>
    </message>
    <message>
        <source>добавлено переключение %1: %2</source>
        <translation>added switch point %1: %2</translation>
    </message>
    <message>
        <source>удалено переключение %1: %2</source>
        <translation>removed switch point %1: %2</translation>
    </message>
    <message>
        <source>запись %1: %2 → %3</source>
        <translation>entry %1: %2 → %3</translation>
    </message>
    <message>
        <source>запись %1 %2 → %3 %4</source>
        <translation>entry %1 %2 → %3 %4</translation>
    </message>
    <message>
        <source>запись %1 → %2: %3</source>
        <translation>entry %1 → %2: %3</translation>
    </message>
    <message>
        <source>добавлена запись %1: %2</source>
        <translation>added entry %1: %2</translation>
    </message>
    <message>
        <source>удалена запись %1: %2</source>
        <translation>removed entry %1: %2</translation>
    </message>
</context>
<context>
    <name>DefaultNames</name>
    <message>
        <source>Цикл %1</source>
        <translation>Cycle %1</translation>
    </message>
    <message>
        <source>Суточный план %1</source>
        <translation>Day plan %1</translation>
    </message>
    <message>
        <source>Недельный план %1</source>
        <translation>Week plan %1</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Недостаточно памяти</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Позиция %1 вне списка</source>
        <translation>Position %1 is outside the list</translation>
    </message>
    <message>
        <source>Такого времени суток нет: часы — от 00 до 23, минуты — от 00 до 59</source>
        <translation>No such time of day: hours are 00 to 23, minutes 00 to 59</translation>
    </message>
    <message>
        <source>Такой даты нет: месяц — от 1 до 12, день — от 1 до числа дней месяца</source>
        <translation>No such date: the month is 1 to 12, the day 1 to the days of the month</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>, строка %1</source>
        <translation>, line %1</translation>
    </message>
    <message>
        <source>, элемент %1</source>
        <translation>, element %1</translation>
    </message>
    <message>
        <source> (файл «%1»%2%3)</source>
        <translation> (file “%1”%2%3)</translation>
    </message>
</context>
<context>
    <name>Flash</name>
    <message>
        <source>%1 - ссылка на объект вне проекта, прошивка не записана</source>
        <translation>%1: a reference to an object outside the project; the image was not written</translation>
    </message>
    <message>
        <source>Годовой план</source>
        <translation>Year plan</translation>
    </message>
    <message>
        <source>Недельный план</source>
        <translation>Week plan</translation>
    </message>
    <message>
        <source>Суточный план</source>
        <translation>Day plan</translation>
    </message>
</context>
<context>
    <name>Fragment</name>
    <message>
        <source>Встроенный цикл %1 есть в каждом проекте, его не нужно копировать</source>
        <translation>The built-in cycle %1 is in every project; it need not be copied</translation>
    </message>
    <message>
        <source>Скопированные данные неполны: вид %1 не соответствует содержимому</source>
        <translation>The copied data are incomplete: kind %1 does not match the content</translation>
    </message>
</context>
<context>
    <name>FragmentFile</name>
    <message>
        <source>Скопированные данные не вставлены: %1</source>
        <translation>The copied data were not pasted: %1</translation>
    </message>
    <message>
        <source>их %1 байт, больше допустимых %2</source>
        <translation>they are %1 bytes, more than the %2 allowed</translation>
    </message>
    <message>
        <source>буфер обмена</source>
        <translation>clipboard</translation>
    </message>
    <message>
        <source>число %1 в строке %2 не умещается в байт</source>
        <translation>the number %1 in line %2 does not fit in a byte</translation>
    </message>
    <message>
        <source>это целый проект, а не скопированные объекты</source>
        <translation>this is a whole project, not copied objects</translation>
    </message>
    <message>
        <source>неизвестный вид скопированных объектов «%1»</source>
        <translation>unknown kind of copied objects “%1”</translation>
    </message>
</context>
<context>
    <name>ImageDecoder</name>
    <message>
        <source>Прошивка повреждена: %1</source>
        <translation>The image is damaged: %1</translation>
    </message>
    <message>
        <source>Запись годового плана по смещению %1 ссылается на смещение %2, где не начинается ни одна запись недельного плана</source>
        <translation>The year plan entry at offset %1 refers to offset %2, where no week plan record starts</translation>
    </message>
    <message>
        <source>Недельный план по смещению %1 ссылается на смещение %2, где не начинается ни одна запись суточного плана</source>
        <translation>The week plan at offset %1 refers to offset %2, where no day plan record starts</translation>
    </message>
    <message>
        <source>Суточный план по смещению %1 ссылается на смещение %2, где не начинается ни одна запись цикла</source>
        <translation>The day plan at offset %1 refers to offset %2, where no cycle record starts</translation>
    </message>
    <message>
        <source>всего %1 байт, меньше наименьшей прошивки (10 байт)</source>
        <translation>only %1 bytes, less than the smallest image (10 bytes)</translation>
    </message>
    <message>
        <source>размер %1 байт больше допустимого (%2)</source>
        <translation>the size of %1 bytes is more than allowed (%2)</translation>
    </message>
    <message>
        <source>поле размера (%1) не совпадает с размером файла (%2 байт)</source>
        <translation>the size field (%1) does not match the file size (%2 bytes)</translation>
    </message>
    <message>
        <source>байты 2 и 3 заголовка должны быть 1 и 0, а не %1 и %2</source>
        <translation>header bytes 2 and 3 must be 1 and 0, not %1 and %2</translation>
    </message>
    <message>
        <source>смещение годового плана %1 вместо 8</source>
        <translation>the year plan offset is %1 instead of 8</translation>
    </message>
    <message>
        <source>смещение раздела циклов %1 вне прошивки (9..%2)</source>
        <translation>the cycle section offset %1 is outside the image (9..%2)</translation>
    </message>
    <message>
        <source>Годовой план по смещению %1 (%2 байт) выходит за границу своего раздела (%3)</source>
        <translation>The year plan at offset %1 (%2 bytes) crosses the end of its section (%3)</translation>
    </message>
    <message>
        <source>запись годового плана по смещению %1: нет даты с днём %2 и месяцем %3</source>
        <translation>the year plan entry at offset %1: there is no date with day %2 and month %3</translation>
    </message>
    <message>
        <source>Запись недельного плана по смещению %1 (%2 байт) выходит за границу своего раздела (%3)</source>
        <translation>The week plan record at offset %1 (%2 bytes) crosses the end of its section (%3)</translation>
    </message>
    <message>
        <source>день недели %1 по смещению %2 вне 0..6</source>
        <translation>weekday %1 at offset %2 is outside 0..6</translation>
    </message>
    <message>
        <source>Запись суточного плана по смещению %1 (%2 байт) выходит за границу своего раздела (%3)</source>
        <translation>The day plan record at offset %1 (%2 bytes) crosses the end of its section (%3)</translation>
    </message>
    <message>
        <source>время %1:%2 по смещению %3 не является временем суток</source>
        <translation>the time %1:%2 at offset %3 is not a time of day</translation>
    </message>
    <message>
        <source>Запись цикла по смещению %1 (%2 байт) выходит за границу своего раздела (%3)</source>
        <translation>The cycle record at offset %1 (%2 bytes) crosses the end of its section (%3)</translation>
    </message>
    <message>
        <source>запись цикла по смещению %1 несёт номер %2 вместо %3</source>
        <translation>the cycle record at offset %1 carries the number %2 instead of %3</translation>
    </message>
    <message>
        <source>контрольная сумма %1 вместо %2</source>
        <translation>the checksum is %1 instead of %2</translation>
    </message>
</context>
<context>
    <name>ImageImport</name>
    <message>
        <source>цикл #%1 (@%2) - встроенный цикл «%3»; в проекте он один и стоит перед циклами пользователя, экспорт запишет его на другом месте</source>
        <translation>cycle #%1 (@%2) is the built-in cycle «%3»; a project holds it once, ahead of the user&apos;s cycles, so the export writes it elsewhere</translation>
    </message>
    <message>
        <source>цикл #%1 (@%2): длина %3 с не сходится с началами фаз; последняя фаза прочитана как %4 с</source>
        <translation>cycle #%1 (@%2): the length of %3 s does not agree with the phase starts; the last phase was read as %4 s</translation>
    </message>
    <message>
        <source>цикл #%1 (@%2): начало фазы %3 (@%4) %5 с не получается ни из какого смещения и длительностей; экспорт запишет %6 с</source>
        <translation>cycle #%1 (@%2): the start of phase %3 (@%4), %5 s, follows from no offset and durations; the export writes %6 s</translation>
    </message>
    <message>
        <source>суточный план #%1 (@%2): точка %3 (@%4) не позже предыдущей; проект держит точки по возрастанию времени</source>
        <translation>day plan #%1 (@%2): switch point %3 (@%4) is not later than the one before; a project keeps switch points in order of time</translation>
    </message>
    <message>
        <source>недельный план #%1 (@%2): день %3 (@%4) не после предыдущего; в проекте у дня один суточный план</source>
        <translation>week plan #%1 (@%2): day %3 (@%4) does not follow the one before; a project gives a day one day plan</translation>
    </message>
    <message>
        <source>недельный план #%1 (@%2): день %3 (@%4) повторяет суточный план предыдущего дня; экспорт его не запишет</source>
        <translation>week plan #%1 (@%2): day %3 (@%4) repeats the day plan of the day before; the export does not write it</translation>
    </message>
    <message>
        <source>годовой план (@%1): запись %2 (@%3) не позже предыдущей; проект держит записи по возрастанию даты</source>
        <translation>year plan (@%1): entry %2 (@%3) is not later than the one before; a project keeps entries in order of date</translation>
    </message>
    <message>
        <source>недельный план #%1 (@%2) не нужен ни одной записи годового плана; экспорт его не запишет</source>
        <translation>week plan #%1 (@%2) is used by no year-plan entry; the export does not write it</translation>
    </message>
    <message>
        <source>цикл #%1 (@%2) равен циклу #%3; экспорт запишет их одной записью</source>
        <translation>cycle #%1 (@%2) equals cycle #%3; the export writes them as one record</translation>
    </message>
    <message>
        <source>суточный план #%1 (@%2) равен суточному плану #%3; экспорт запишет их одной записью</source>
        <translation>day plan #%1 (@%2) equals day plan #%3; the export writes them as one record</translation>
    </message>
    <message>
        <source>недельный план #%1 (@%2) равен недельному плану #%3; экспорт запишет их одной записью</source>
        <translation>week plan #%1 (@%2) equals week plan #%3; the export writes them as one record</translation>
    </message>
    <message>
        <source>экспорт проекта отличается от прошивки с байта @%1</source>
        <translation>the project&apos;s export differs from the image from byte @%1 on</translation>
    </message>
    <message>
        <source>проект из прошивки не экспортируется: %1</source>
        <translation>the project read from the image cannot be exported: %1</translation>
    </message>
</context>
<context>
    <name>ImageLimits</name>
    <message>
        <source>Раб. цикл %1 - длина цикла %2 с больше допустимой (%3 с)!</source>
        <translation>Cycle %1: the cycle length of %2 s is more than allowed (%3 s)!</translation>
    </message>
    <message>
        <source>Годовой план - число записей (%1) больше допустимого для флэш-памяти (%2)!</source>
        <translation>Year plan: the number of entries (%1) is more than the flash memory allows (%2)!</translation>
    </message>
    <message>
        <source>Суточный план %1 - число записей (%2) больше допустимого для флэш-памяти (%3)!</source>
        <translation>Day plan %1: the number of switch points (%2) is more than the flash memory allows (%3)!</translation>
    </message>
    <message>
        <source>Число рабочих циклов (%1) больше допустимого для флэш-памяти (%2)!</source>
        <translation>The number of cycles (%1) is more than the flash memory allows (%2)!</translation>
    </message>
    <message>
        <source>Раб. цикл %1 - число фаз (%2) больше допустимого для флэш-памяти (%3)!</source>
        <translation>Cycle %1: the number of phases (%2) is more than the flash memory allows (%3)!</translation>
    </message>
    <message>
        <source>Размер прошивки (%1 байт) больше допустимого для флэш-памяти (%2 байт)!</source>
        <translation>The image size (%1 bytes) is more than the flash memory allows (%2 bytes)!</translation>
    </message>
</context>
<context>
    <name>ImageProof</name>
    <message>
        <source>%1 байт, контрольная сумма %2, SHA-256 %3</source>
        <translation>%1 bytes, checksum %2, SHA-256 %3</translation>
    </message>
</context>
<context>
    <name>PasteEdits</name>
    <message>
        <source>Скопированные записи дважды называют одно время или дату; ничего не вставлено</source>
        <translation>The copied entries name one time or date twice; nothing was pasted</translation>
    </message>
    <message>
        <source>Встроенный цикл %1 не изменяется</source>
        <translation>The built-in cycle %1 cannot be changed</translation>
    </message>
    <message>
        <source>В суточном плане %1 уже есть запись на %2; ничего не вставлено</source>
        <translation>Day plan %1 already has an entry at %2; nothing was pasted</translation>
    </message>
    <message>
        <source>В годовом плане уже есть запись на %1; ничего не вставлено</source>
        <translation>The year plan already has an entry on %1; nothing was pasted</translation>
    </message>
    <message>
        <source>Скопированные строки вставляются только в цикл или суточный план</source>
        <translation>Copied rows go only into a cycle or a day plan</translation>
    </message>
    <message>
        <source>В цикл вставляются только фазы</source>
        <translation>Only phases go into a cycle</translation>
    </message>
    <message>
        <source>В суточный план вставляются только его записи</source>
        <translation>Only switch points go into a day plan</translation>
    </message>
</context>
<context>
    <name>PasteText</name>
    <message>
        <source>Строка %1: %2; ничего не вставлено</source>
        <translation>Line %1: %2; nothing was pasted</translation>
    </message>
    <message>
        <source>ожидались два столбца через табуляцию: %1</source>
        <translation>two tab-separated columns expected: %1</translation>
    </message>
    <message>
        <source>В тексте нет ни одной строки; ничего не вставлено</source>
        <translation>The text has no line; nothing was pasted</translation>
    </message>
    <message>
        <source>длина цикла %1 с больше допустимых %2 с</source>
        <translation>the cycle length of %1 s exceeds the %2 s allowed</translation>
    </message>
    <message>
        <source>длительность «%1» — не число секунд от 1 до %2</source>
        <translation>duration “%1” is not a number of seconds from 1 to %2</translation>
    </message>
    <message>
        <source>время чч:мм и имя цикла</source>
        <translation>time hh:mm and cycle name</translation>
    </message>
    <message>
        <source>время «%1» — не чч:мм от 00:00 до 23:59</source>
        <translation>time “%1” is not hh:mm from 00:00 to 23:59</translation>
    </message>
    <message>
        <source>время %1 уже было в строке %2</source>
        <translation>time %1 was already in line %2</translation>
    </message>
    <message>
        <source>цикла «%1» в проекте нет</source>
        <translation>the project has no cycle “%1”</translation>
    </message>
    <message>
        <source>в проекте несколько циклов «%1»</source>
        <translation>the project has several cycles “%1”</translation>
    </message>
    <message>
        <source>дата дд.мм и имя недельного плана</source>
        <translation>date dd.mm and week plan name</translation>
    </message>
    <message>
        <source>дата «%1» — не дд.мм дня года</source>
        <translation>date “%1” is not dd.mm of a day of the year</translation>
    </message>
    <message>
        <source>дата %1 уже была в строке %2</source>
        <translation>date %1 was already in line %2</translation>
    </message>
    <message>
        <source>недельного плана «%1» в проекте нет</source>
        <translation>the project has no week plan “%1”</translation>
    </message>
    <message>
        <source>в проекте несколько недельных планов «%1»</source>
        <translation>the project has several week plans “%1”</translation>
    </message>
    <message>
        <source>фаза (Ф1 или 1) и секунды</source>
        <translation>phase (Ф1 or 1) and seconds</translation>
    </message>
    <message>
        <source>фаза «%1» — не Ф1…Ф12 и не 1…12</source>
        <translation>phase “%1” is neither Ф1…Ф12 nor 1…12</translation>
    </message>
    <message>
        <source>Элемент %1: %2; фазы не изменены</source>
        <translation>Item %1: %2; the phases were not changed</translation>
    </message>
    <message>
        <source>фаза «%1» — не Ф1…Ф12</source>
        <translation>phase “%1” is not Ф1…Ф12</translation>
    </message>
    <message>
        <source>после Ф%1 фаз нет</source>
        <translation>there are no phases after Ф%1</translation>
    </message>
    <message>
        <source>у последней фазы нет длительности</source>
        <translation>the last phase has no duration</translation>
    </message>
    <message>
        <source>Не указано ни одной длительности; фазы не изменены</source>
        <translation>No duration given; the phases were not changed</translation>
    </message>
    <message>
        <source>Цикл %1: %2; ничего не изменено</source>
        <translation>Cycle %1: %2; nothing was changed</translation>
    </message>
</context>
<context>
    <name>PlanText</name>
    <message>
        <source>%1 января</source>
        <translation>%1 January</translation>
    </message>
    <message>
        <source>%1 февраля</source>
        <translation>%1 February</translation>
    </message>
    <message>
        <source>%1 марта</source>
        <translation>%1 March</translation>
    </message>
    <message>
        <source>%1 апреля</source>
        <translation>%1 April</translation>
    </message>
    <message>
        <source>%1 мая</source>
        <translation>%1 May</translation>
    </message>
    <message>
        <source>%1 июня</source>
        <translation>%1 June</translation>
    </message>
    <message>
        <source>%1 июля</source>
        <translation>%1 July</translation>
    </message>
    <message>
        <source>%1 августа</source>
        <translation>%1 August</translation>
    </message>
    <message>
        <source>%1 сентября</source>
        <translation>%1 September</translation>
    </message>
    <message>
        <source>%1 октября</source>
        <translation>%1 October</translation>
    </message>
    <message>
        <source>%1 ноября</source>
        <translation>%1 November</translation>
    </message>
    <message>
        <source>%1 декабря</source>
        <translation>%1 December</translation>
    </message>
    <message>
        <source>понедельник</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>вторник</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>среда</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>четверг</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>пятница</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>суббота</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>воскресенье</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Пн</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>Вт</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>Ср</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>Чт</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>Пт</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>Сб</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>Вс</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>%1 с</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>фаз нет</source>
        <translation>no phases</translation>
    </message>
    <message>
        <source>смещение %1; %2 (длина %3)</source>
        <translation>offset %1; %2 (length %3)</translation>
    </message>
</context>
<context>
    <name>PlanTime</name>
    <message>
        <source>Времени %1:%2 не существует: часы — от 00 до 23, минуты — от 00 до 59</source>
        <translation>The time %1:%2 does not exist: hours are 00 to 23, minutes 00 to 59</translation>
    </message>
    <message>
        <source>Месяца %1 не существует: месяц — от 1 до 12</source>
        <translation>The month %1 does not exist: the month is 1 to 12</translation>
    </message>
    <message>
        <source>Дня %1 в месяце %2 не существует: день — от 1 до %3</source>
        <translation>The day %1 does not exist in month %2: the day is 1 to %3</translation>
    </message>
    <message>
        <source>Дня года %1 не существует: день года — от 0 до 365</source>
        <translation>The day of the year %1 does not exist: the day of the year is 0 to 365</translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>Lumivar: редактор программы</source>
        <translation>Lumivar: signal-timing programme editor</translation>
    </message>
    <message>
        <source>светофорного объекта</source>
        <translation>for a traffic-light controller</translation>
    </message>
    <message>
        <source>Разработчики Lumivar</source>
        <translation>The Lumivar developers</translation>
    </message>
    <message>
        <source>© 2026 Разработчики Lumivar</source>
        <translation>© 2026 The Lumivar developers</translation>
    </message>
    <message>
        <source>1.0 (декабрь 2026)</source>
        <translation>1.0 (December 2026)</translation>
    </message>
</context>
<context>
    <name>Programme</name>
    <message>
        <source>Файл «%1»: %2</source>
        <translation>The file “%1”: %2</translation>
    </message>
    <message>
        <source>Файл «%1» не является ни проектом (.ypp), ни прошивкой (.yp1)</source>
        <translation>The file “%1” is neither a project (.ypp) nor an image (.yp1)</translation>
    </message>
</context>
<context>
    <name>ProjectIdentity</name>
    <message>
        <source>Перекрёсток</source>
        <translation>Intersection</translation>
    </message>
    <message>
        <source>Номер контроллера</source>
        <translation>Controller number</translation>
    </message>
    <message>
        <source>Тип контроллера</source>
        <translation>Controller type</translation>
    </message>
    <message>
        <source>Организация</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Автор</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Редакция</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>Примечания</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>ProjectReader</name>
    <message>
        <source>неверная кодировка или недопустимый символ</source>
        <translation>wrong encoding or a character that is not allowed</translation>
    </message>
    <message>
        <source>вложенность элементов глубже %1 уровней</source>
        <translation>elements are nested deeper than %1 levels</translation>
    </message>
    <message>
        <source>неожиданный конец файла</source>
        <translation>unexpected end of file</translation>
    </message>
    <message>
        <source>нарушена разметка XML</source>
        <translation>the XML markup is broken</translation>
    </message>
    <message>
        <source>Файл «%1» слишком велик для файла проекта</source>
        <translation>The file “%1” is too large for a project file</translation>
    </message>
    <message>
        <source>Файл «%1» не является правильным XML-документом: файл пуст</source>
        <translation>The file “%1” is not a well-formed XML document: the file is empty</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл «%1»: библиотека XML не создала анализатор</source>
        <translation>Could not read the file “%1”: the XML library did not create a parser</translation>
    </message>
    <message>
        <source>Файл «%1» не является файлом проекта: объявление DOCTYPE не допускается</source>
        <translation>The file “%1” is not a project file: a DOCTYPE declaration is not allowed</translation>
    </message>
    <message>
        <source> (строка %1)</source>
        <translation> (line %1)</translation>
    </message>
    <message>
        <source>Файл «%1» не является правильным XML-документом%2</source>
        <translation>The file “%1” is not a well-formed XML document%2</translation>
    </message>
    <message>
        <source>Файл «%1» не является правильным XML-документом%2: %3</source>
        <translation>The file “%1” is not a well-formed XML document%2: %3</translation>
    </message>
    <message>
        <source>В файле «%1» у элемента %2 (строка %3) нет атрибута %4</source>
        <translation>In the file “%1”, the element %2 (line %3) has no attribute %4</translation>
    </message>
    <message>
        <source>список пуст</source>
        <translation>the list is empty</translation>
    </message>
    <message>
        <source>допустимо от %1 до %2</source>
        <translation>allowed: %1 to %2</translation>
    </message>
    <message>
        <source>Значение «%1» атрибута %2 — не целое число; %3</source>
        <translation>The value “%1” of the attribute %2 is not an integer; %3</translation>
    </message>
    <message>
        <source>Значение %1 атрибута %2 вне диапазона: %3</source>
        <translation>The value %1 of the attribute %2 is out of range: %3</translation>
    </message>
    <message>
        <source>Значение %1 атрибута %2: %3 с таким номером нет, %4</source>
        <translation>The value %1 of the attribute %2: there is no %3 with this number, %4</translation>
    </message>
    <message>
        <source>цикла</source>
        <translation>cycle</translation>
    </message>
    <message>
        <source>суточного плана</source>
        <translation>day plan</translation>
    </message>
    <message>
        <source>недельного плана</source>
        <translation>week plan</translation>
    </message>
    <message>
        <source>Файл «%1» не является файлом проекта: корневой элемент %2 (строка %3), а не Project</source>
        <translation>The file “%1” is not a project file: its root element is %2 (line %3), not Project</translation>
    </message>
    <message>
        <source>В файле «%1» второй элемент Identity (строка %2); первый — в строке %3</source>
        <translation>The file “%1” has a second Identity element (line %2); the first is on line %3</translation>
    </message>
</context>
<context>
    <name>ProjectWriter</name>
    <message>
        <source>неверную последовательность UTF-8</source>
        <translation>an invalid UTF-8 sequence</translation>
    </message>
    <message>
        <source>символ %1, который не сохраняется в кодировке windows-1251</source>
        <translation>the character %1, which cannot be saved in the windows-1251 encoding</translation>
    </message>
    <message>
        <source>недопустимый в XML символ %1</source>
        <translation>the character %1, which XML does not allow</translation>
    </message>
    <message>
        <source>%1 %2 - имя содержит %3, проект не сохранён</source>
        <translation>%1 %2: the name contains %3; the project was not saved</translation>
    </message>
    <message>
        <source>Раб. цикл</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>Суточный план</source>
        <translation>Day plan</translation>
    </message>
    <message>
        <source>Недельный план</source>
        <translation>Week plan</translation>
    </message>
    <message>
        <source>%1 - ссылка на объект вне проекта, проект не сохранён</source>
        <translation>%1: a reference to an object outside the project; the project was not saved</translation>
    </message>
    <message>
        <source>Суточный план %1, %2</source>
        <translation>Day plan %1, %2</translation>
    </message>
    <message>
        <source>Недельный план %1</source>
        <translation>Week plan %1</translation>
    </message>
    <message>
        <source>Годовой план</source>
        <translation>Year plan</translation>
    </message>
    <message>
        <source>Библиотека XML не смогла записать документ в кодировке windows-1251</source>
        <translation>The XML library could not write the document in the windows-1251 encoding</translation>
    </message>
    <message>
        <source>Свойства проекта: поле «%1» содержит %2, проект не сохранён</source>
        <translation>Project properties: the field “%1” contains %2, the project was not saved</translation>
    </message>
</context>
<context>
    <name>Resolver</name>
    <message>
        <source>29 февраля %1 года не существует: год не високосный</source>
        <translation>29 February %1 does not exist: the year is not a leap year</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Продукт: %1</source>
        <translation>Product: %1</translation>
    </message>
    <message>
        <source>Версия пакета: %1</source>
        <translation>Package version: %1</translation>
    </message>
    <message>
        <source>Релиз: %1</source>
        <translation>Release: %1</translation>
    </message>
    <message>
        <source>Сборка: %1.%2.%3.%4</source>
        <translation>Build: %1.%2.%3.%4</translation>
    </message>
</context>
<context>
    <name>TCalendarLegend</name>
    <message>
        <source>не определено</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>Цвета и номера недельных планов в календаре; штриховка — дни, в которые программа не определяет, что выполнять</source>
        <translation>Colours and numbers of the week plans in the calendar; hatching marks days on which the programme does not define what to run</translation>
    </message>
</context>
<context>
    <name>TCapacityMeter</name>
    <message>
        <source>образ: —</source>
        <translation>image: —</translation>
    </message>
    <message>
        <source>образ: %1 из %2 байт</source>
        <translation>image: %1 of %2 bytes</translation>
    </message>
    <message>
        <source>Размер прошивки, как её запишет экспорт</source>
        <translation>The size of the image as the export writes it</translation>
    </message>
</context>
<context>
    <name>TCheckPanel</name>
    <message>
        <source>Проверка</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Где</source>
        <translation>Where</translation>
    </message>
    <message>
        <source>Что не так</source>
        <translation>What is wrong</translation>
    </message>
    <message>
        <source>Проверка: ошибок %1, предупреждений %2</source>
        <translation>Check: %1 errors, %2 warnings</translation>
    </message>
    <message>
        <source>замечаний нет</source>
        <translation>no findings</translation>
    </message>
</context>
<context>
    <name>TClipboardCommands</name>
    <message>
        <source>Вставлено: %1</source>
        <translation>Pasted: %1</translation>
    </message>
    <message>
        <source>Вставлено: %1; взяты имеющиеся: %2</source>
        <translation>Pasted: %1; taken from the project: %2</translation>
    </message>
    <message>
        <source>только строки</source>
        <translation>rows only</translation>
    </message>
</context>
<context>
    <name>TComparisonBands</name>
    <message>
        <source>, перенесено с предыдущего дня</source>
        <translation>, carried over from the day before</translation>
    </message>
    <message>
        <source>не определено</source>
        <translation>not defined</translation>
    </message>
</context>
<context>
    <name>TComparisonDialog</name>
    <message>
        <source>Сравнение с файлом</source>
        <translation>Comparison with a file</translation>
    </message>
    <message>
        <source>Что изменится на перекрёстке, если открытый проект заменит выбранный файл:</source>
        <translation>What changes at the intersection if the open project replaces the chosen file:</translation>
    </message>
    <message>
        <source>Открытый проект взят таким, как он сейчас в редакторе, с несохранёнными изменениями.</source>
        <translation>The open project is taken as it is in the editor now, with unsaved changes.</translation>
    </message>
    <message>
        <source>&amp;Копировать</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Скопировать всё сравнение текстом в буфер обмена</source>
        <translation>Copy the whole comparison as text to the clipboard</translation>
    </message>
    <message>
        <source>Новый проект</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Выберите период в списке, чтобы увидеть его первые сутки.</source>
        <translation>Choose a period in the list to see its first day.</translation>
    </message>
    <message>
        <source>%1%2: вверху — выбранный файл, внизу — открытый проект</source>
        <translation>%1%2: at the top the chosen file, below the open project</translation>
    </message>
    <message>
        <source> (обычный год)</source>
        <translation> (common year)</translation>
    </message>
    <message>
        <source>Файл «%1»</source>
        <translation>File “%1”</translation>
    </message>
    <message>
        <source>Открытый проект</source>
        <translation>The open project</translation>
    </message>
    <message>
        <source>Рамкой отмечены дни, в которые работа меняется.</source>
        <translation>Framed are the days on which the running changes.</translation>
    </message>
</context>
<context>
    <name>TControllerNames</name>
    <message>
        <source>локальное управление</source>
        <translation>local control</translation>
    </message>
    <message>
        <source>жёлтое мигание</source>
        <translation>yellow blinking</translation>
    </message>
    <message>
        <source>отключение светофора, все сигналы выключены</source>
        <translation>all signals off</translation>
    </message>
    <message>
        <source>фаза %1 контроллера</source>
        <translation>controller phase %1</translation>
    </message>
    <message>
        <source>%1 — встроенный цикл: %2</source>
        <translation>%1 — built-in cycle: %2</translation>
    </message>
    <message>
        <source>фазы 1–12 контроллера</source>
        <translation>controller phases 1 to 12</translation>
    </message>
    <message>
        <source>встроенный цикл: %1</source>
        <translation>built-in cycle: %1</translation>
    </message>
</context>
<context>
    <name>TCycleBar</name>
    <message>
        <source>%1: %2 с, смещение %3 с</source>
        <translation>%1: %2 s, offset %3 s</translation>
    </message>
    <message>
        <source>Цикл %1: фаз %2, длина %3 с</source>
        <translation>Cycle %1: %2 phases, length %3 s</translation>
    </message>
    <message>
        <source>%1 %2 с</source>
        <translation>%1 %2 s</translation>
    </message>
    <message>
        <source>%1. %2: %3 с, с %4 по %5 с цикла</source>
        <translation>%1. %2: %3 s, from %4 to %5 s of the cycle</translation>
    </message>
    <message>
        <source>смещ. %1</source>
        <translation>offs. %1</translation>
    </message>
    <message>
        <source> (как %1 с)</source>
        <translation> (as %1 s)</translation>
    </message>
</context>
<context>
    <name>TCyclesPage</name>
    <message>
        <source>Цикл/фаза</source>
        <translation>Cycle/phase</translation>
    </message>
    <message>
        <source>Смещ./Длит.</source>
        <translation>Offs./Dur.</translation>
    </message>
    <message>
        <source>[255 с]</source>
        <translation>[255 s]</translation>
    </message>
    <message>
        <source>%1 (%2 с)</source>
        <translation>%1 (%2 s)</translation>
    </message>
    <message>
        <source>[%1 с]</source>
        <translation>[%1 s]</translation>
    </message>
    <message>
        <source>%1 с</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source> с</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Цикл «%1» нельзя исключить. %2</source>
        <translation>Cycle “%1” cannot be deleted. %2</translation>
    </message>
</context>
<context>
    <name>TDatePicture</name>
    <message>
        <source>Что контроллер выполняет в этот день, час за часом</source>
        <translation>What the controller runs on this day, hour by hour</translation>
    </message>
</context>
<context>
    <name>TDayBand</name>
    <message>
        <source>(нет цикла)</source>
        <translation>(no cycle)</translation>
    </message>
    <message>
        <source>последняя точка этого же плана в предыдущий день</source>
        <translation>the last point of this same plan on the day before</translation>
    </message>
    <message>
        <source>Суточный план %1: точек переключения: %2</source>
        <translation>Day plan %1: switch points: %2</translation>
    </message>
    <message>
        <source>Суточный план %1 пуст</source>
        <translation>Day plan %1 is empty</translation>
    </message>
    <message>
        <source>перенесено: %1</source>
        <translation>carried over: %1</translation>
    </message>
    <message>
        <source>00:00–%1 перенесено с предыдущего дня: %2 с %3 (%4)</source>
        <translation>00:00–%1 carried over from the day before: %2 since %3 (%4)</translation>
    </message>
    <message>
        <source>%1–%2 цикл %3</source>
        <translation>%1–%2 cycle %3</translation>
    </message>
    <message>
        <source> (%1 с)</source>
        <translation> (%1 s)</translation>
    </message>
    <message>
        <source>перен.: %1</source>
        <translation>carr.: %1</translation>
    </message>
</context>
<context>
    <name>TDayPlansPage</name>
    <message>
        <source>После %1 в плане «%2» нет свободной минуты</source>
        <translation>There is no free minute after %1 in plan “%2”</translation>
    </message>
    <message>
        <source>Время %1 уже занято в плане «%2»</source>
        <translation>Time %1 is already taken in plan “%2”</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Суточный план/цикл</source>
        <translation>Day plan/cycle</translation>
    </message>
    <message>
        <source>Суточный план «%1» нельзя исключить. %2</source>
        <translation>Day plan “%1” cannot be deleted. %2</translation>
    </message>
</context>
<context>
    <name>TDayPlansPicture</name>
    <message>
        <source>%1 занято</source>
        <translation>%1 is taken</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&lt;p&gt;Не удалось открыть файл справки «%1».&lt;/p&gt;</source>
        <translation>&lt;p&gt;Could not open the help file “%1”.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Раздел справки «%1» не найден в файле «%2».&lt;/p&gt;</source>
        <translation>&lt;p&gt;Help topic “%1” was not found in file “%2”.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>TImageLists</name>
    <message>
        <source>Рисунок &quot;%1&quot; не найден в ресурсах программы</source>
        <translation>Picture &quot;%1&quot; was not found in the program&apos;s resources</translation>
    </message>
    <message>
        <source>Рисунок &quot;%1&quot; повреждён</source>
        <translation>Picture &quot;%1&quot; is damaged</translation>
    </message>
</context>
<context>
    <name>TItemCommandKeys</name>
    <message>
        <source>в</source>
        <translation>w</translation>
    </message>
    <message>
        <source>п</source>
        <translation>c</translation>
    </message>
    <message>
        <source>и</source>
        <translation>l</translation>
    </message>
    <message>
        <source>а</source>
        <translation>p</translation>
    </message>
    <message>
        <source>ю</source>
        <translation>t</translation>
    </message>
</context>
<context>
    <name>TItemCommands</name>
    <message>
        <source>Новый рабочий цикл</source>
        <translation>New working cycle</translation>
    </message>
    <message>
        <source>Новый суточный план</source>
        <translation>New day plan</translation>
    </message>
    <message>
        <source>Новый недельный план</source>
        <translation>New week plan</translation>
    </message>
    <message>
        <source>Копировать рабочий цикл</source>
        <translation>Copy working cycle</translation>
    </message>
    <message>
        <source>Копировать суточный план</source>
        <translation>Copy day plan</translation>
    </message>
    <message>
        <source>Копировать недельный план</source>
        <translation>Copy week plan</translation>
    </message>
    <message>
        <source>Исключить рабочий цикл</source>
        <translation>Delete working cycle</translation>
    </message>
    <message>
        <source>Исключить суточный план</source>
        <translation>Delete day plan</translation>
    </message>
    <message>
        <source>Исключить недельный план</source>
        <translation>Delete week plan</translation>
    </message>
    <message>
        <source>Новая фаза</source>
        <translation>New phase</translation>
    </message>
    <message>
        <source>Новая запись суточного плана</source>
        <translation>New day plan entry</translation>
    </message>
    <message>
        <source>Новая запись недельного плана</source>
        <translation>New week plan entry</translation>
    </message>
    <message>
        <source>Новая запись годового плана</source>
        <translation>New year plan entry</translation>
    </message>
    <message>
        <source>Исключить фазу из цикла</source>
        <translation>Delete phase from cycle</translation>
    </message>
    <message>
        <source>Исключить запись суточного плана</source>
        <translation>Delete day plan entry</translation>
    </message>
    <message>
        <source>Исключить запись недельного плана</source>
        <translation>Delete week plan entry</translation>
    </message>
    <message>
        <source>Исключить запись годового плана</source>
        <translation>Delete year plan entry</translation>
    </message>
    <message>
        <source>Создать новый рабочий цикл</source>
        <translation>Create a new working cycle</translation>
    </message>
    <message>
        <source>Создать новый суточный план</source>
        <translation>Create a new day plan</translation>
    </message>
    <message>
        <source>Создать новый недельный план</source>
        <translation>Create a new week plan</translation>
    </message>
    <message>
        <source>Создать копию выделенного рабочего цикла</source>
        <translation>Create a copy of the selected working cycle</translation>
    </message>
    <message>
        <source>Создать копию выделенного суточного план</source>
        <translation>Create a copy of the selected day plan</translation>
    </message>
    <message>
        <source>Создать копию выделенного недельного плана</source>
        <translation>Create a copy of the selected week plan</translation>
    </message>
    <message>
        <source>Удалить выделенный рабочий цикл</source>
        <translation>Delete the selected working cycle</translation>
    </message>
    <message>
        <source>Удалить выделенный суточный план</source>
        <translation>Delete the selected day plan</translation>
    </message>
    <message>
        <source>Удалить выделенный недельный план</source>
        <translation>Delete the selected week plan</translation>
    </message>
    <message>
        <source>Включить в выделенный рабочий цикл фазу из списка</source>
        <translation>Add a phase from the list to the selected working cycle</translation>
    </message>
    <message>
        <source>Включить в выделенный суточный план новую запись</source>
        <translation>Add a new entry to the selected day plan</translation>
    </message>
    <message>
        <source>Включить в выделенный недельный план новую запись</source>
        <translation>Add a new entry to the selected week plan</translation>
    </message>
    <message>
        <source>Включить в годовой план новую запись</source>
        <translation>Add a new entry to the year plan</translation>
    </message>
    <message>
        <source>Удалить фазу из выделенного рабочего цикла</source>
        <translation>Delete the phase from the selected working cycle</translation>
    </message>
    <message>
        <source>Удалить выделенную запись из суточного плана</source>
        <translation>Delete the selected entry from the day plan</translation>
    </message>
    <message>
        <source>Удалить выделенную запись из недельного плана</source>
        <translation>Delete the selected entry from the week plan</translation>
    </message>
    <message>
        <source>Удалить выделенную запись годового плана</source>
        <translation>Delete the selected year plan entry</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Новый проект</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Файл справки не найден</source>
        <translation>The help file was not found</translation>
    </message>
    <message>
        <source>Не удалось открыть файл справки &quot;%1&quot;</source>
        <translation>Could not open the help file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&amp;Новый проект</source>
        <translation>&amp;New project</translation>
    </message>
    <message>
        <source>Создать новый проект</source>
        <translation>Create a new project</translation>
    </message>
    <message>
        <source>&amp;Открыть...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Открыть существующий проект</source>
        <translation>Open an existing project</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Сохранить текущий проект</source>
        <translation>Save the current project</translation>
    </message>
    <message>
        <source>Сохранить &amp;как...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>Сохранить проект в новый файл</source>
        <translation>Save the project to a new file</translation>
    </message>
    <message>
        <source>Вы&amp;ход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Завершение работы и выход из программы</source>
        <translation>Finish work and exit the program</translation>
    </message>
    <message>
        <source>&amp;Экспорт...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>Экспорт во флэш-память</source>
        <translation>Export to flash memory</translation>
    </message>
    <message>
        <source>О про&amp;грамме...</source>
        <translation>A&amp;bout...</translation>
    </message>
    <message>
        <source>Информация о программе</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Сп&amp;равка...</source>
        <translation>&amp;Help...</translation>
    </message>
    <message>
        <source>Открыть файл справки</source>
        <translation>Open the help file</translation>
    </message>
    <message>
        <source>Новый элемент</source>
        <translation>New item</translation>
    </message>
    <message>
        <source>Копировать элемент</source>
        <translation>Copy item</translation>
    </message>
    <message>
        <source>Исключить элемент</source>
        <translation>Delete item</translation>
    </message>
    <message>
        <source>Новый подэлемент</source>
        <translation>New sub-item</translation>
    </message>
    <message>
        <source>Исключить подэлемент</source>
        <translation>Delete sub-item</translation>
    </message>
    <message>
        <source>[Нет]</source>
        <translation>[None]</translation>
    </message>
    <message>
        <source>Открыть посл&amp;едние</source>
        <translation>Open &amp;recent</translation>
    </message>
    <message>
        <source>Инструментальная панель</source>
        <translation>Tool bar</translation>
    </message>
    <message>
        <source>&amp;Рабочие циклы</source>
        <translation>&amp;Working cycles</translation>
    </message>
    <message>
        <source>&amp;Суточные планы</source>
        <translation>&amp;Day plans</translation>
    </message>
    <message>
        <source>&amp;Недельные планы</source>
        <translation>W&amp;eek plans</translation>
    </message>
    <message>
        <source>&amp;Годовой план</source>
        <translation>&amp;Year plan</translation>
    </message>
    <message>
        <source>Проекты (*.ypp)</source>
        <translation>Projects (*.ypp)</translation>
    </message>
    <message>
        <source>Прошивки (*.yp1)</source>
        <translation>Flash images (*.yp1)</translation>
    </message>
    <message>
        <source>Подтверждение</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Проект был %1 изменен,
сохранить изменения?</source>
        <translation>Project %1 has been changed,
save the changes?</translation>
    </message>
    <message>
        <source>Проект сохранён в «%1»</source>
        <translation>Project saved to “%1”</translation>
    </message>
    <message>
        <source>От&amp;менить</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Пов&amp;торить</source>
        <translation>Re&amp;do</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Отменено: %1</source>
        <translation>Undone: %1</translation>
    </message>
    <message>
        <source>Повторено: %1</source>
        <translation>Redone: %1</translation>
    </message>
    <message>
        <source>Сравнить с &amp;файлом...</source>
        <translation>Compare with a &amp;file...</translation>
    </message>
    <message>
        <source>Что изменится на перекрёстке, если открытый проект заменит проект или прошивку из файла</source>
        <translation>What changes at the intersection if the open project replaces a project or image from a file</translation>
    </message>
    <message>
        <source>Проекты и прошивки (*.ypp *.yp1);;Все файлы (*)</source>
        <translation>Projects and images (*.ypp *.yp1);;All files (*)</translation>
    </message>
    <message>
        <source>Все циклы</source>
        <translation>All cycles</translation>
    </message>
    <message>
        <source>Показать все циклы друг под другом</source>
        <translation>Show all cycles one below the other</translation>
    </message>
    <message>
        <source>Все планы</source>
        <translation>All plans</translation>
    </message>
    <message>
        <source>Показать все суточные планы друг под другом</source>
        <translation>Show all day plans one below the other</translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Показать или скрыть ошибки и предупреждения проекта</source>
        <translation>Show or hide the project&apos;s errors and warnings</translation>
    </message>
    <message>
        <source>Документы PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Напечатать лист режимов: циклы, планы, календарь и замечания</source>
        <translation>Print the timing sheet: cycles, plans, calendar and findings</translation>
    </message>
    <message>
        <source>Записать лист режимов в файл PDF</source>
        <translation>Write the timing sheet to a PDF file</translation>
    </message>
    <message>
        <source>Печать листа режимов</source>
        <translation>Print the timing sheet</translation>
    </message>
    <message>
        <source>Лист режимов отправлен на печать</source>
        <translation>Timing sheet sent to the printer</translation>
    </message>
    <message>
        <source>Лист режимов записан в «%1»: %2 стр.</source>
        <translation>Timing sheet written to “%1”: %2 pages</translation>
    </message>
    <message>
        <source>Пе&amp;чать...</source>
        <translation>Pr&amp;int...</translation>
    </message>
    <message>
        <source>Экспорт в &amp;PDF...</source>
        <translation>Export timin&amp;g sheet as PDF...</translation>
    </message>
    <message>
        <source>пользователь %1</source>
        <translation>user %1</translation>
    </message>
    <message>
        <source>компьютер %1</source>
        <translation>computer %1</translation>
    </message>
    <message>
        <source>процесс %1</source>
        <translation>process %1</translation>
    </message>
    <message>
        <source>неизвестно кто</source>
        <translation>unknown holder</translation>
    </message>
    <message>
        <source>Файл уже открыт</source>
        <translation>File already open</translation>
    </message>
    <message>
        <source>Файл «%1» уже открыт в Lumivar (%2).
Открыть его только для чтения?</source>
        <translation>The file “%1” is already open in Lumivar (%2).
Open it read-only?</translation>
    </message>
    <message>
        <source>Открыть только для чтения</source>
        <translation>Open read-only</translation>
    </message>
    <message>
        <source>Не открывать</source>
        <translation>Do not open</translation>
    </message>
    <message>
        <source>Файл «%1» открыт только для чтения: он открыт в другом окне (%2)</source>
        <translation>The file “%1” is open read-only: it is open in another window (%2)</translation>
    </message>
    <message>
        <source>Другие окна Lumivar не узнают, что файл «%1» открыт здесь: в его папке нельзя создать файл блокировки</source>
        <translation>Other Lumivar windows will not know that the file “%1” is open here: no lock file can be made in its folder</translation>
    </message>
    <message>
        <source>Только для чтения</source>
        <translation>Read-only</translation>
    </message>
    <message>
        <source>Файл «%1» открыт только для чтения: он открыт в другом окне Lumivar (%2).
Сохранить проект в другой файл?</source>
        <translation>The file “%1” is open read-only: it is open in another Lumivar window (%2).
Save the project to another file?</translation>
    </message>
    <message>
        <source>Сохранить как...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Файл изменён</source>
        <translation>File changed</translation>
    </message>
    <message>
        <source>Файл «%1» изменён на диске после того, как был прочитан или сохранён здесь.
Заменить его проектом из этого окна?</source>
        <translation>The file “%1” has changed on disk since it was read or saved here.
Replace it with the project of this window?</translation>
    </message>
    <message>
        <source>Заменить</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Файл «%1» изменён на диске другой программой; сохранение спросит, заменять ли его</source>
        <translation>The file “%1” was changed on disk by another program; saving will ask whether to replace it</translation>
    </message>
    <message>
        <source>Файл «%1» изменён на диске другой программой.
Перечитать его?</source>
        <translation>The file “%1” was changed on disk by another program.
Reload it?</translation>
    </message>
    <message>
        <source>Перечитать</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Оставить как есть</source>
        <translation>Keep as it is</translation>
    </message>
    <message>
        <source>%1[*] (только для чтения)</source>
        <translation>%1[*] (read-only)</translation>
    </message>
    <message>
        <source>Файл «%1» открыт в другом окне Lumivar (%2): сохранить в него нельзя</source>
        <translation>The file “%1” is open in another Lumivar window (%2): the project cannot be saved to it</translation>
    </message>
    <message>
        <source>Прошивка контроллера (*.yp1)</source>
        <translation>Controller image (*.yp1)</translation>
    </message>
    <message>
        <source>Имена из проекта</source>
        <translation>Names from a project</translation>
    </message>
    <message>
        <source>В прошивке «%1» нет имён циклов и планов.
Взять имена из более раннего проекта этого перекрёстка?</source>
        <translation>The image “%1” holds no names of cycles and plans.
Take the names from an earlier project of this intersection?</translation>
    </message>
    <message>
        <source>Новый проект из прошивки «%1»</source>
        <translation>New project from the image “%1”</translation>
    </message>
    <message>
        <source>Прошивка «%1» прочитана в новый проект; сохраните его как проект (.ypp)</source>
        <translation>The image “%1” was read into a new project; save it as a project (.ypp)</translation>
    </message>
    <message>
        <source>Проект передаёт прошивку «%1» не точно:
%2</source>
        <translation>The project does not carry the image “%1” exactly:
%2</translation>
    </message>
    <message>
        <source>Сво&amp;йства проекта...</source>
        <translation>Pro&amp;ject properties...</translation>
    </message>
    <message>
        <source>Перекрёсток, контроллер, организация, автор и редакция проекта</source>
        <translation>The project’s intersection, controller, organisation, author and revision</translation>
    </message>
    <message>
        <source>Прошивка записана в «%1»: %2</source>
        <translation>Image written to “%1”: %2</translation>
    </message>
    <message>
        <source>Выре&amp;зать</source>
        <translation>Mo&amp;ve to clipboard</translation>
    </message>
    <message>
        <source>Вырезать в буфер обмена</source>
        <translation>Move to the clipboard</translation>
    </message>
    <message>
        <source>Копировать в &amp;буфер</source>
        <translation>Cop&amp;y to clipboard</translation>
    </message>
    <message>
        <source>Копировать в буфер обмена вместе со всем, на что ссылается</source>
        <translation>Copy to the clipboard with everything it refers to</translation>
    </message>
    <message>
        <source>Вставит&amp;ь</source>
        <translation>Paste fro&amp;m clipboard</translation>
    </message>
    <message>
        <source>Вставить из буфера обмена: скопированное или таблицу из текста</source>
        <translation>Paste from the clipboard: copied objects or a table of text</translation>
    </message>
    <message>
        <source>Ввести фаз&amp;ы...</source>
        <translation>&amp;Quick phase entry...</translation>
    </message>
    <message>
        <source>Задать фазы цикла списком длительностей: «20 30 15»</source>
        <translation>Set the cycle’s phases as a list of durations: “20 30 15”</translation>
    </message>
    <message>
        <source>Скопировано в буфер обмена</source>
        <translation>Copied to the clipboard</translation>
    </message>
    <message>
        <source>Фазы цикла «%1»</source>
        <translation>Phases of cycle “%1”</translation>
    </message>
    <message>
        <source>Длительности фаз, с: «20 30 15» или «Ф1 20, Ф2 30, Ф4 15»</source>
        <translation>Phase durations, s: “20 30 15” or “Ф1 20, Ф2 30, Ф4 15”</translation>
    </message>
    <message>
        <source>Фазы цикла заданы: %1</source>
        <translation>Phases set: %1</translation>
    </message>
</context>
<context>
    <name>TPage</name>
    <message>
        <source>[Нет]</source>
        <translation>[None]</translation>
    </message>
</context>
<context>
    <name>TProjectDocument</name>
    <message>
        <source>изменение смещения цикла %1</source>
        <translation>change of the offset of cycle %1</translation>
    </message>
    <message>
        <source>добавление фазы %1 в цикл %2</source>
        <translation>adding phase %1 to cycle %2</translation>
    </message>
    <message>
        <source>удаление фазы %1 из цикла %2</source>
        <translation>deleting phase %1 from cycle %2</translation>
    </message>
    <message>
        <source>изменение номера фазы %1 цикла %2</source>
        <translation>change of the number of phase %1 of cycle %2</translation>
    </message>
    <message>
        <source>изменение длительности фазы %1 цикла %2</source>
        <translation>change of the duration of phase %1 of cycle %2</translation>
    </message>
    <message>
        <source>перемещение фазы %1 цикла %2</source>
        <translation>moving phase %1 of cycle %2</translation>
    </message>
    <message>
        <source>добавление записи %1 в суточный план %2</source>
        <translation>adding entry %1 to day plan %2</translation>
    </message>
    <message>
        <source>удаление записи %1 из суточного плана %2</source>
        <translation>deleting entry %1 from day plan %2</translation>
    </message>
    <message>
        <source>изменение времени записи %1 суточного плана %2</source>
        <translation>change of the time of entry %1 of day plan %2</translation>
    </message>
    <message>
        <source>изменение цикла записи %1 суточного плана %2</source>
        <translation>change of the cycle of entry %1 of day plan %2</translation>
    </message>
    <message>
        <source>Пн</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>Вт</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>Ср</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>Чт</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>Пт</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>Сб</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>Вс</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>создание рабочего цикла %1</source>
        <translation>creating working cycle %1</translation>
    </message>
    <message>
        <source>копирование рабочего цикла %1</source>
        <translation>copying working cycle %1</translation>
    </message>
    <message>
        <source>удаление рабочего цикла %1</source>
        <translation>deleting working cycle %1</translation>
    </message>
    <message>
        <source>переименование рабочего цикла %1 в %2</source>
        <translation>renaming working cycle %1 to %2</translation>
    </message>
    <message>
        <source>создание суточного плана %1</source>
        <translation>creating day plan %1</translation>
    </message>
    <message>
        <source>копирование суточного плана %1</source>
        <translation>copying day plan %1</translation>
    </message>
    <message>
        <source>удаление суточного плана %1</source>
        <translation>deleting day plan %1</translation>
    </message>
    <message>
        <source>переименование суточного плана %1 в %2</source>
        <translation>renaming day plan %1 to %2</translation>
    </message>
    <message>
        <source>создание недельного плана %1</source>
        <translation>creating week plan %1</translation>
    </message>
    <message>
        <source>копирование недельного плана %1</source>
        <translation>copying week plan %1</translation>
    </message>
    <message>
        <source>удаление недельного плана %1</source>
        <translation>deleting week plan %1</translation>
    </message>
    <message>
        <source>переименование недельного плана %1 в %2</source>
        <translation>renaming week plan %1 to %2</translation>
    </message>
    <message>
        <source>изменение дня %1 недельного плана %2</source>
        <translation>change of day %1 of week plan %2</translation>
    </message>
    <message>
        <source>изменение дней %1–%2 недельного плана %3</source>
        <translation>change of days %1–%2 of week plan %3</translation>
    </message>
    <message>
        <source>добавление записи годового плана %1</source>
        <translation>adding year plan entry %1</translation>
    </message>
    <message>
        <source>удаление записи годового плана %1</source>
        <translation>deleting year plan entry %1</translation>
    </message>
    <message>
        <source>изменение даты записи годового плана %1</source>
        <translation>change of the date of year plan entry %1</translation>
    </message>
    <message>
        <source>изменение недельного плана записи годового плана %1</source>
        <translation>change of the week plan of year plan entry %1</translation>
    </message>
    <message>
        <source>Объект не принадлежит проекту</source>
        <translation>The object does not belong to the project</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>изменение свойств проекта</source>
        <translation>change of the project properties</translation>
    </message>
    <message numerus="yes">
        <source>вставка записей годового плана: %n</source>
        <translation>
            <numerusform>pasting %n year plan entry</numerusform>
            <numerusform>pasting %n year plan entries</numerusform>
        </translation>
    </message>
    <message>
        <source>вставка %1</source>
        <translation>pasting %1</translation>
    </message>
    <message numerus="yes">
        <source>вставка фаз в цикл %1: %n</source>
        <translation>
            <numerusform>pasting %n phase into cycle %1</numerusform>
            <numerusform>pasting %n phases into cycle %1</numerusform>
        </translation>
    </message>
    <message>
        <source>ввод фаз цикла %1</source>
        <translation>typing the phases of cycle %1</translation>
    </message>
    <message numerus="yes">
        <source>вставка записей в суточный план %1: %n</source>
        <translation>
            <numerusform>pasting %n entry into day plan %1</numerusform>
            <numerusform>pasting %n entries into day plan %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TProjectPropertiesDialog</name>
    <message>
        <source>Свойства проекта</source>
        <translation>Project properties</translation>
    </message>
    <message>
        <source>Всё необязательно. Сохраняется в файле проекта, печатается на первой странице листа режимов; в прошивку не попадает.</source>
        <translation>All optional. Kept in the project file and printed on the first page of the timing sheet; not written into the image.</translation>
    </message>
</context>
<context>
    <name>TResolvedDay</name>
    <message>
        <source>не определено</source>
        <translation>not defined</translation>
    </message>
    <message>
        <source>%1 не определено программой</source>
        <translation>%1 not defined by the programme</translation>
    </message>
    <message>
        <source>%1 цикл %2, перенесено: переключение %3 плана %4 от %5</source>
        <translation>%1 cycle %2, carried over: switch point %3 of plan %4 of %5</translation>
    </message>
    <message>
        <source>%1 цикл %2 (план %3)</source>
        <translation>%1 cycle %2 (plan %3)</translation>
    </message>
    <message>
        <source>%1: суточный план %2</source>
        <translation>%1: day plan %2</translation>
    </message>
    <message>
        <source>%1: [Нет] — как %2, %3 (перенесено)</source>
        <translation>%1: [None] — as %2, %3 (carried over)</translation>
    </message>
    <message>
        <source>%1 не назначен: действует план %2 дня %3</source>
        <translation>%1 not assigned: plan %2 of %3 applies</translation>
    </message>
    <message>
        <source>%1: [Нет] — не определено</source>
        <translation>%1: [None] — not defined</translation>
    </message>
    <message>
        <source>%1 не назначен, и раньше на этой неделе нет назначенного дня</source>
        <translation>%1 not assigned, and no earlier day of this week is assigned</translation>
    </message>
</context>
<context>
    <name>TSheetOptionsDialog</name>
    <message>
        <source>&amp;Только то, что использует годовой план</source>
        <translation>&amp;Only what the year plan uses</translation>
    </message>
    <message>
        <source>Без отметки в листе всё, а то, чего годовой план не достигает, помечено «не используется».</source>
        <translation>Unticked, the sheet holds everything, and what the year plan does not reach is marked “not used”.</translation>
    </message>
    <message>
        <source>Лист режимов</source>
        <translation>Timing sheet</translation>
    </message>
    <message>
        <source>Календарь годового плана в листе — за этот год.</source>
        <translation>The sheet shows the year plan’s calendar of this year.</translation>
    </message>
    <message>
        <source>&amp;Изменения с прежней версии (проект или прошивка):</source>
        <translation>&amp;Changes since an earlier version (project or image):</translation>
    </message>
    <message>
        <source>не сравнивать</source>
        <translation>do not compare</translation>
    </message>
    <message>
        <source>&amp;Выбрать...</source>
        <translation>C&amp;hoose...</translation>
    </message>
    <message>
        <source>Проекты и прошивки (*.ypp *.yp1);;Все файлы (*)</source>
        <translation>Projects and images (*.ypp *.yp1);;All files (*)</translation>
    </message>
    <message>
        <source>&amp;Сводка: таблицы, календарь и замечания по видам, без полос</source>
        <translation>&amp;Summary: tables, calendar and findings by kind, without the bars</translation>
    </message>
</context>
<context>
    <name>TUsageHint</name>
    <message>
        <source>%1 и ещё %2</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>Используется в суточных планах: %1</source>
        <translation>Used in day plans: %1</translation>
    </message>
    <message>
        <source>Используется в недельных планах: %1</source>
        <translation>Used in week plans: %1</translation>
    </message>
    <message>
        <source>Используется в годовом плане: %1</source>
        <translation>Used in the year plan: %1</translation>
    </message>
</context>
<context>
    <name>TWeekPlansPage</name>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>План/день недели</source>
        <translation>Plan/weekday</translation>
    </message>
    <message>
        <source>Суточный план</source>
        <translation>Day plan</translation>
    </message>
    <message>
        <source>Недельный план «%1» нельзя исключить. %2</source>
        <translation>Week plan “%1” cannot be deleted. %2</translation>
    </message>
</context>
<context>
    <name>TWhatRunsBar</name>
    <message>
        <source>Что выполняется:</source>
        <translation>What runs:</translation>
    </message>
    <message>
        <source>Дата, для которой показать, что выполняет контроллер</source>
        <translation>The date for which to show what the controller runs</translation>
    </message>
    <message>
        <source>Время суток</source>
        <translation>Time of day</translation>
    </message>
    <message>
        <source>Сейчас</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>Взять текущие дату и время</source>
        <translation>Take the current date and time</translation>
    </message>
    <message>
        <source>Щелчок по звену цепочки показывает его строку на своей странице</source>
        <translation>Clicking a link of the chain shows its row on its page</translation>
    </message>
</context>
<context>
    <name>TYearCalendarMaker</name>
    <message>
        <source>Январь</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Февраль</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Март</source>
        <translation>March</translation>
    </message>
    <message>
        <source>Апрель</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Май</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Июнь</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Июль</source>
        <translation>July</translation>
    </message>
    <message>
        <source>Август</source>
        <translation>August</translation>
    </message>
    <message>
        <source>Сентябрь</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Октябрь</source>
        <translation>October</translation>
    </message>
    <message>
        <source>Ноябрь</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Декабрь</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Пн</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Вт</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Ср</source>
        <translation>We</translation>
    </message>
    <message>
        <source>Чт</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>Пт</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Сб</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Вс</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>%1 — не високосный год: 29 февраля нет, за 28 февраля сразу следует 1 марта.</source>
        <translation>%1 is not a leap year: there is no 29 February, 28 February is followed by 1 March.</translation>
    </message>
    <message>
        <source>Запись годового плана от 29 февраля действует в этом году с 1 марта.</source>
        <translation>A year plan entry of 29 February applies from 1 March this year.</translation>
    </message>
    <message>
        <source>Запись годового плана от 29 февраля в этом году не действует: с 1 марта действует запись от 1 марта.</source>
        <translation>The year plan entry of 29 February does not apply this year: from 1 March the entry of 1 March applies.</translation>
    </message>
</context>
<context>
    <name>TYearCalendarView</name>
    <message>
        <source>недельный план не определён</source>
        <translation>week plan not defined</translation>
    </message>
    <message>
        <source>недельный план %1</source>
        <translation>week plan %1</translation>
    </message>
    <message>
        <source>(последняя запись года, перенесено с прошлого года)</source>
        <translation>(the year’s last entry, carried over from the year before)</translation>
    </message>
    <message>
        <source>В эти сутки есть часы, для которых программа не определяет, что выполнять</source>
        <translation>On this day there are hours for which the programme does not define what to run</translation>
    </message>
    <message>
        <source>С этого дня действует запись от %1</source>
        <translation>From this day the entry of %1 applies</translation>
    </message>
</context>
<context>
    <name>TYearPlanPage</name>
    <message>
        <source>После %1 в годовом плане нет свободной даты</source>
        <translation>There is no free date after %1 in the year plan</translation>
    </message>
    <message>
        <source>Дата %1 уже занята в годовом плане</source>
        <translation>Date %1 is already taken in the year plan</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Недельный план</source>
        <translation>Week plan</translation>
    </message>
</context>
<context>
    <name>TYearPlanPicture</name>
    <message>
        <source>Цвет дня — действующий недельный план; ◤ — с этого дня действует запись годового плана. Щелчок по дню показывает его сутки и ставит его дату в строку «Что выполняется».</source>
        <translation>A day’s colour is the week plan in force; ◤ marks the day from which a year plan entry applies. Click a day to see its 24 hours and to set its date in the “What runs” bar.</translation>
    </message>
</context>
<context>
    <name>TYearSelector</name>
    <message>
        <source>&amp;Год:</source>
        <translation>&amp;Year:</translation>
    </message>
    <message>
        <source>Год календаря: дни недели и 29 февраля — как в этом году</source>
        <translation>The calendar’s year: weekdays and 29 February as in that year</translation>
    </message>
</context>
<context>
    <name>TimingSheet</name>
    <message>
        <source>Составил</source>
        <translation>Prepared by</translation>
    </message>
    <message>
        <source>Проверил</source>
        <translation>Checked by</translation>
    </message>
    <message>
        <source>Утвердил</source>
        <translation>Approved by</translation>
    </message>
    <message>
        <source>должность, фамилия, подпись</source>
        <translation>position, name, signature</translation>
    </message>
    <message>
        <source>дата</source>
        <translation>date</translation>
    </message>
    <message>
        <source>не используется</source>
        <translation>not used</translation>
    </message>
    <message>
        <source>Программа светофорного объекта</source>
        <translation>Traffic-light controller programme</translation>
    </message>
    <message>
        <source>Лист режимов работы контроллера</source>
        <translation>Controller timing sheet</translation>
    </message>
    <message>
        <source>Файл проекта</source>
        <translation>Project file</translation>
    </message>
    <message>
        <source>не сохранён</source>
        <translation>not saved</translation>
    </message>
    <message>
        <source>Файл изменён</source>
        <translation>File modified</translation>
    </message>
    <message>
        <source>Внимание</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>в проекте есть несохранённые изменения; лист показывает проект, как он открыт, а не файл</source>
        <translation>the project has unsaved changes; the sheet shows the project as it is open, not the file</translation>
    </message>
    <message>
        <source>Состав</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Размер прошивки</source>
        <translation>Image size</translation>
    </message>
    <message>
        <source>%1 байт</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Контрольная сумма</source>
        <translation>Checksum</translation>
    </message>
    <message>
        <source>Прошивка</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>экспорт невозможен</source>
        <translation>export impossible</translation>
    </message>
    <message>
        <source>Первая ошибка</source>
        <translation>First error</translation>
    </message>
    <message>
        <source>Заполнение прошивки (после сокращения)</source>
        <translation>Image capacity (after reduction)</translation>
    </message>
    <message>
        <source>Что</source>
        <translation>What</translation>
    </message>
    <message>
        <source>Занято</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>Предел</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>Самый полный</source>
        <translation>Fullest</translation>
    </message>
    <message>
        <source>Подписи</source>
        <translation>Signatures</translation>
    </message>
    <message>
        <source>замечаний нет</source>
        <translation>no findings</translation>
    </message>
    <message>
        <source>Ошибок: %1, предупреждений: %2</source>
        <translation>Errors: %1, warnings: %2</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Где</source>
        <translation>Where</translation>
    </message>
    <message>
        <source>Что не так</source>
        <translation>What is wrong</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>error</translation>
    </message>
    <message>
        <source>предупреждение</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>%1 %2 с</source>
        <translation>%1 %2 s</translation>
    </message>
    <message>
        <source>нет фаз</source>
        <translation>no phases</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Смещение, с</source>
        <translation>Offset, s</translation>
    </message>
    <message>
        <source>Фазы и длительности</source>
        <translation>Phases and durations</translation>
    </message>
    <message>
        <source>Длина, с</source>
        <translation>Length, s</translation>
    </message>
    <message>
        <source>встроенный цикл: %1</source>
        <translation>built-in cycle: %1</translation>
    </message>
    <message>
        <source>суточных планов нет</source>
        <translation>no day plans</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>недельных планов нет</source>
        <translation>no week plans</translation>
    </message>
    <message>
        <source>С даты</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Недельный план</source>
        <translation>Week plan</translation>
    </message>
    <message>
        <source>записей нет</source>
        <translation>no entries</translation>
    </message>
    <message>
        <source>Календарь на %1 год</source>
        <translation>Calendar for %1</translation>
    </message>
    <message>
        <source>не определено</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>Новый проект</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>напечатано %1</source>
        <translation>printed %1</translation>
    </message>
    <message>
        <source>стр. %1 из %2</source>
        <translation>page %1 of %2</translation>
    </message>
    <message>
        <source>файл не сохранён</source>
        <translation>file not saved</translation>
    </message>
    <message>
        <source>Лист режимов: %1</source>
        <translation>Timing sheet: %1</translation>
    </message>
    <message>
        <source>рабочих циклов: %1 (из них встроенных: %2), суточных планов: %3, недельных планов: %4, записей годового плана: %5</source>
        <translation>working cycles: %1 (built-in among them: %2), day plans: %3, week plans: %4, year plan entries: %5</translation>
    </message>
    <message>
        <source>Программа не может быть загружена в контроллер</source>
        <translation>The programme cannot be loaded into the controller</translation>
    </message>
    <message>
        <source>Экспорт невозможен. Первая ошибка: %1
Лист — черновик, его не подписывают.</source>
        <translation>Export impossible. First error: %1
This sheet is a draft and is not to be signed.</translation>
    </message>
    <message>
        <source>ЧЕРНОВИК: программа не может быть загружена в контроллер, экспорт невозможен. Первая ошибка: %1</source>
        <translation>DRAFT: the programme cannot be loaded into the controller, export impossible. First error: %1</translation>
    </message>
    <message>
        <source>ЧЕРНОВИК</source>
        <translation>DRAFT</translation>
    </message>
    <message>
        <source>Обозначения</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>в календаре годового плана: с этого дня действует запись годового плана</source>
        <translation>in the year plan&apos;s calendar: a year plan entry takes effect on this day</translation>
    </message>
    <message>
        <source>SHA-256 файла проекта</source>
        <translation>SHA-256 of the project file</translation>
    </message>
    <message>
        <source>SHA-256 прошивки</source>
        <translation>SHA-256 of the image</translation>
    </message>
    <message>
        <source>Версия программы</source>
        <translation>Program version</translation>
    </message>
    <message>
        <source>Изменения</source>
        <translation>Changes</translation>
    </message>
    <message>
        <source>Прежняя версия</source>
        <translation>Earlier version</translation>
    </message>
    <message>
        <source>%1 (прошивка)</source>
        <translation>%1 (image)</translation>
    </message>
    <message>
        <source>%1 (проект)</source>
        <translation>%1 (project)</translation>
    </message>
    <message>
        <source>SHA-256 прежней версии</source>
        <translation>SHA-256 of the earlier version</translation>
    </message>
    <message>
        <source>Изменений нет: ни в работе на перекрёстке, ни в структуре программы.</source>
        <translation>No changes: neither in what runs at the intersection nor in the programme’s structure.</translation>
    </message>
    <message>
        <source>Изменений в работе на перекрёстке нет (структура с прошивкой не сравнивается: в ней нет имён).</source>
        <translation>No changes in what runs at the intersection (the structure is not compared with an image: it has no names).</translation>
    </message>
    <message>
        <source>Замечания проверки</source>
        <translation>Check findings</translation>
    </message>
    <message>
        <source>%1 (продолжение)</source>
        <translation>%1 (continued)</translation>
    </message>
    <message>
        <source>Рабочие циклы</source>
        <translation>Working cycles</translation>
    </message>
    <message>
        <source>Суточные планы</source>
        <translation>Day plans</translation>
    </message>
    <message>
        <source>Недельные планы</source>
        <translation>Week plans</translation>
    </message>
    <message>
        <source>Годовой план</source>
        <translation>Year plan</translation>
    </message>
    <message>
        <source>%1 (%2 с, %3 с)</source>
        <translation>%1 (%2 s, %3 s)</translation>
    </message>
    <message>
        <source>%1 — не действует: в ту же минуту действует точка № %2</source>
        <translation>%1 — never runs: switch point no. %2 holds at the same minute</translation>
    </message>
    <message>
        <source>→ как в конце предыдущего дня</source>
        <translation>→ as at the end of the day before</translation>
    </message>
    <message>
        <source>%1 (перенесено с прошлого года)</source>
        <translation>%1 (carried over from the year before)</translation>
    </message>
    <message>
        <source>С–по</source>
        <translation>From–to</translation>
    </message>
    <message>
        <source>→ цикл (длина, смещение)</source>
        <translation>→ cycle (length, offset)</translation>
    </message>
    <message>
        <source>Периоды недельных планов</source>
        <translation>Periods of the week plans</translation>
    </message>
    <message>
        <source>Действует</source>
        <translation>In force</translation>
    </message>
    <message>
        <source>на полосе цикла: смещение цикла — секунда цикла контроллера, с которой начинается первая фаза</source>
        <translation>on a cycle&apos;s bar: the cycle&apos;s offset, the second of the controller&apos;s cycle at which the first phase starts</translation>
    </message>
    <message>
        <source>на полосе суток: часть дня до его первого переключения, в которой действует последнее переключение предыдущего дня</source>
        <translation>on a day&apos;s band: the part of the day before its first switch point, in which the day before&apos;s last switch point holds</translation>
    </message>
    <message>
        <source>в календаре годового плана: действующий недельный план, цветом и номером; номера и цвета названы под календарём</source>
        <translation>in the year plan&apos;s calendar: the week plan in force, by colour and number; the numbers and colours are named below the calendar</translation>
    </message>
    <message>
        <source>в календаре годового плана: день, в который программа не всё время определяет, что выполнять</source>
        <translation>in the year plan&apos;s calendar: a day on which the programme does not at every moment define what to run</translation>
    </message>
    <message>
        <source>в годовом плане нет записей</source>
        <translation>the year plan has no entries</translation>
    </message>
    <message>
        <source>недельный план без назначенных дней</source>
        <translation>week plan without assigned days</translation>
    </message>
    <message>
        <source>суточный план без переключений</source>
        <translation>day plan without switch points</translation>
    </message>
    <message>
        <source>рабочий цикл без фаз</source>
        <translation>working cycle without phases</translation>
    </message>
    <message>
        <source>рабочий цикл длиннее предела</source>
        <translation>working cycle longer than the limit</translation>
    </message>
    <message>
        <source>записей годового плана больше предела</source>
        <translation>more year plan entries than the limit</translation>
    </message>
    <message>
        <source>переключений в суточном плане больше предела</source>
        <translation>more switch points in a day plan than the limit</translation>
    </message>
    <message>
        <source>рабочих циклов больше предела</source>
        <translation>more working cycles than the limit</translation>
    </message>
    <message>
        <source>фаз в цикле больше предела</source>
        <translation>more phases in a cycle than the limit</translation>
    </message>
    <message>
        <source>прошивка больше предела</source>
        <translation>image larger than the limit</translation>
    </message>
    <message>
        <source>значение изменено при чтении файла</source>
        <translation>value changed by reading the file</translation>
    </message>
    <message>
        <source>номер фазы вне Ф1…Ф12</source>
        <translation>phase number outside Ф1…Ф12</translation>
    </message>
    <message>
        <source>фаза нулевой длительности</source>
        <translation>phase of zero duration</translation>
    </message>
    <message>
        <source>фаза повторяется подряд</source>
        <translation>phase repeated in a row</translation>
    </message>
    <message>
        <source>очень длинный рабочий цикл</source>
        <translation>very long working cycle</translation>
    </message>
    <message>
        <source>не используется годовым планом</source>
        <translation>not used by the year plan</translation>
    </message>
    <message>
        <source>начало суток от предыдущего дня</source>
        <translation>start of the day from the day before</translation>
    </message>
    <message>
        <source>переключения в одну минуту</source>
        <translation>switch points at the same minute</translation>
    </message>
    <message>
        <source>дни недели без суточного плана</source>
        <translation>weekdays without a day plan</translation>
    </message>
    <message>
        <source>начало года от прошлого года</source>
        <translation>start of the year from the year before</translation>
    </message>
    <message>
        <source>записи годового плана на одну дату</source>
        <translation>year plan entries on the same date</translation>
    </message>
    <message>
        <source>О чём</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Число</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Первое</source>
        <translation>First</translation>
    </message>
</context>
<context>
    <name>TqsDateTimeEdit</name>
    <message>
        <source>Нет месяца «%1»</source>
        <translation>There is no month “%1”</translation>
    </message>
    <message>
        <source>«%1» не подходит: %2</source>
        <translation>“%1” does not fit: %2</translation>
    </message>
    <message>
        <source>Даты «%1» не существует: %2 год не високосный, в феврале 28 дней</source>
        <translation>The date “%1” does not exist: %2 is not a leap year, February has 28 days</translation>
    </message>
    <message>
        <source>Даты «%1» не существует: в феврале не больше 29 дней</source>
        <translation>The date “%1” does not exist: February has no more than 29 days</translation>
    </message>
    <message>
        <source>Даты «%1» не существует: в этом месяце 30 дней</source>
        <translation>The date “%1” does not exist: this month has 30 days</translation>
    </message>
    <message>
        <source>день месяца — от 01 до 31</source>
        <translation>the day of the month is 01 to 31</translation>
    </message>
    <message>
        <source>месяц — от 01 до 12</source>
        <translation>the month is 01 to 12</translation>
    </message>
    <message>
        <source>год — от %1 до %2</source>
        <translation>the year is %1 to %2</translation>
    </message>
    <message>
        <source>часы — от 00 до 23</source>
        <translation>hours are 00 to 23</translation>
    </message>
    <message>
        <source>минуты — от 00 до 59</source>
        <translation>minutes are 00 to 59</translation>
    </message>
    <message>
        <source>здесь набираются только цифры</source>
        <translation>only digits are typed here</translation>
    </message>
    <message>
        <source>«%1» набрано не полностью</source>
        <translation>“%1” is not typed in full</translation>
    </message>
</context>
<context>
    <name>TqsNumEdit</name>
    <message>
        <source>Символ «%1» не может входить в число</source>
        <translation>Character “%1” cannot be part of a number</translation>
    </message>
</context>
<context>
    <name>TqsYearSpin</name>
    <message>
        <source>год — от %1 до %2</source>
        <translation>the year is %1 to %2</translation>
    </message>
</context>
<context>
    <name>Validation</name>
    <message>
        <source>Не определено ни одной записи годового плана!</source>
        <translation>The year plan has no entries!</translation>
    </message>
    <message>
        <source>Недельный план %1 - не определено ни одной записи!</source>
        <translation>Week plan %1: no day is assigned!</translation>
    </message>
    <message>
        <source>Суточный план %1 - не определено ни одной записи!</source>
        <translation>Day plan %1: no switch point is defined!</translation>
    </message>
    <message>
        <source>Раб. цикл %1 - не определено ни одной фазы!</source>
        <translation>Cycle %1: no phase is defined!</translation>
    </message>
</context>
<context>
    <name>lumivar</name>
    <message>
        <source>Использование: lumivar [--lang ru|en] [ФАЙЛ.ypp]
       lumivar --help | --version
</source>
        <translation>Usage: lumivar [--lang ru|en] [FILE.ypp]
       lumivar --help | --version
</translation>
    </message>
    <message>
        <source>Открывает редактор; ФАЙЛ.ypp, если задан, открывается сразу.
--lang: язык окна (по умолчанию язык рабочего стола).
--help: эта справка; --version: версия программы.
</source>
        <translation>Opens the editor; FILE.ypp, if given, is opened at once.
--lang: the language of the window (by default the desktop&apos;s).
--help: this text; --version: the program&apos;s version.
</translation>
    </message>
    <message>
        <source>неизвестный язык</source>
        <translation>unknown language</translation>
    </message>
    <message>
        <source>нет графического дисплея (не заданы DISPLAY и WAYLAND_DISPLAY).
Запустите редактор в графическом сеансе или под xvfb-run.
</source>
        <translation>no graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set).
Run the editor in a graphical session or under xvfb-run.
</translation>
    </message>
</context>
<context>
    <name>lumivar-cli</name>
    <message>
        <source>неверная дата «%1»: нужна дата ГГГГ-ММ-ДД, например 2026-12-16</source>
        <translation>wrong date “%1”: a date YYYY-MM-DD is needed, e.g. 2026-12-16</translation>
    </message>
    <message>
        <source>неверное время «%1»: нужно время ЧЧ:ММ от 00:00 до 23:59</source>
        <translation>wrong time “%1”: a time HH:MM from 00:00 to 23:59 is needed</translation>
    </message>
    <message>
        <source>ПРОЕКТ.ypp ГГГГ-ММ-ДД ЧЧ:ММ</source>
        <translation>PROJECT.ypp YYYY-MM-DD HH:MM</translation>
    </message>
    <message>
        <source>что контроллер выполняет в этот момент и почему</source>
        <translation>what the controller runs at that moment, and why</translation>
    </message>
    <message>
        <source>ПРОЕКТ.ypp</source>
        <translation>PROJECT.ypp</translation>
    </message>
    <message>
        <source>все ошибки и предупреждения проекта, заполнение прошивки</source>
        <translation>every error and warning of the project, how full the image is</translation>
    </message>
    <message>
        <source>А.ypp|yp1 Б.ypp|yp1</source>
        <translation>A.ypp|yp1 B.ypp|yp1</translation>
    </message>
    <message>
        <source>что изменится на перекрёстке, если Б заменит А</source>
        <translation>what changes at the intersection if B replaces A</translation>
    </message>
    <message>
        <source>ПРОШИВКА.yp1</source>
        <translation>IMAGE.yp1</translation>
    </message>
    <message>
        <source>проверить прошивку и вывести её содержимое</source>
        <translation>check an image and print its content</translation>
    </message>
    <message>
        <source>Прошивка записана: %1</source>
        <translation>Image written: %1</translation>
    </message>
    <message>
        <source>ПРОЕКТ.ypp ПРОШИВКА.yp1</source>
        <translation>PROJECT.ypp IMAGE.yp1</translation>
    </message>
    <message>
        <source>записать прошивку контроллера, как «Экспорт...»</source>
        <translation>write the controller&apos;s image, as “Export...” does</translation>
    </message>
    <message>
        <source>%1: проект корректен</source>
        <translation>%1: the project is valid</translation>
    </message>
    <message>
        <source>проверить проект, как перед экспортом</source>
        <translation>check the project as the export does</translation>
    </message>
    <message>
        <source>%1: прошивка не соответствует проекту %2</source>
        <translation>%1: the image does not match project %2</translation>
    </message>
    <message>
        <source>доказать, что прошивка выполняет то же, что проект</source>
        <translation>prove that the image runs the same as the project</translation>
    </message>
    <message>
        <source>Использование: lumivar-cli [--lang ru|en] КОМАНДА АРГУМЕНТЫ
               lumivar-cli --help | --version
Проверка проекта Lumivar и работа с прошивкой контроллера без окна редактора.

Команды:
</source>
        <translation>Usage: lumivar-cli [--lang ru|en] COMMAND ARGUMENTS
       lumivar-cli --help | --version
Checks a Lumivar project and works with the controller&apos;s flash image without the editor&apos;s window.

Commands:
</translation>
    </message>
    <message>
        <source>
Коды выхода: 0 - успех, 1 - проект или прошивка не приняты либо ошибка файла,
2 - неверный вызов.
У diff: 0 - работа не меняется, 1 - меняется, 2 - неверный вызов или файл не прочитан.
</source>
        <translation>
Exit codes: 0 - success, 1 - the project or image is not accepted, or a file error,
2 - a wrong call.
For diff: 0 - what runs does not change, 1 - it changes, 2 - a wrong call or an unreadable file.
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1» команды %2</source>
        <translation>unknown option “%1” of command %2</translation>
    </message>
    <message>
        <source>неверное число аргументов команды %1</source>
        <translation>wrong number of arguments of command %1</translation>
    </message>
    <message>
        <source>выпуск %1</source>
        <translation>release %1</translation>
    </message>
    <message>
        <source>не указана команда</source>
        <translation>no command given</translation>
    </message>
    <message>
        <source>неизвестная команда «%1»</source>
        <translation>unknown command “%1”</translation>
    </message>
    <message>
        <source>недостаточно памяти</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>внутренняя ошибка: %1</source>
        <translation>internal error: %1</translation>
    </message>
    <message>
        <source>неизвестный язык: %1</source>
        <translation>unknown language: %1</translation>
    </message>
    <message>
        <source>не удалось вывести результат</source>
        <translation>could not write the result</translation>
    </message>
    <message>
        <source>параметру «%1» нужно значение</source>
        <translation>option “%1” needs a value</translation>
    </message>
    <message>
        <source>неверный год «%1»: нужно число от 1 до 9999</source>
        <translation>wrong year “%1”: a number from 1 to 9999 is needed</translation>
    </message>
    <message>
        <source>Лист режимов записан: %1</source>
        <translation>Timing sheet written: %1</translation>
    </message>
    <message>
        <source>ПРОЕКТ.ypp ЛИСТ.pdf</source>
        <translation>PROJECT.ypp SHEET.pdf</translation>
    </message>
    <message>
        <source>ГГГГ</source>
        <translation>YYYY</translation>
    </message>
    <message>
        <source>%1: не определено программой: %2</source>
        <translation>%1: not defined by the programme: %2</translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>не определено программой: %1</source>
        <translation>not defined by the programme: %1</translation>
    </message>
    <message>
        <source>расхождение: %1, %2</source>
        <translation>difference: %1, %2</translation>
    </message>
    <message>
        <source>расхождение: %1 (обычного года), %2</source>
        <translation>difference: %1 (of a common year), %2</translation>
    </message>
    <message>
        <source>проект</source>
        <translation>project</translation>
    </message>
    <message>
        <source>прошивка</source>
        <translation>image</translation>
    </message>
    <message>
        <source>Прошивка: %1 байт, контрольная сумма %2 верна</source>
        <translation>Image: %1 bytes, checksum %2 correct</translation>
    </message>
    <message>
        <source>Заголовок: размер %1, годовой план @%2, недельные планы @%3, суточные планы @%4, циклы @%5</source>
        <translation>Header: size %1, year plan @%2, week plans @%3, day plans @%4, cycles @%5</translation>
    </message>
    <message>
        <source>Годовой план (@%1), записей: %2</source>
        <translation>Year plan (@%1), entries: %2</translation>
    </message>
    <message>
        <source>недельный план #%1 (@%2)</source>
        <translation>week plan #%1 (@%2)</translation>
    </message>
    <message>
        <source>Недельный план #%1 (@%2)</source>
        <translation>Week plan #%1 (@%2)</translation>
    </message>
    <message>
        <source>суточный план #%1 (@%2)</source>
        <translation>day plan #%1 (@%2)</translation>
    </message>
    <message>
        <source>Суточный план #%1 (@%2), записей: %3</source>
        <translation>Day plan #%1 (@%2), entries: %3</translation>
    </message>
    <message>
        <source>цикл #%1 (@%2)</source>
        <translation>cycle #%1 (@%2)</translation>
    </message>
    <message>
        <source>Цикл #%1 (@%2): позиция %3, длина %4 с, фаз: %5</source>
        <translation>Cycle #%1 (@%2): position %3, length %4 s, phases: %5</translation>
    </message>
    <message>
        <source>начало %1 с</source>
        <translation>start %1 s</translation>
    </message>
    <message>
        <source>Проект записан: %1 (циклов %2, суточных планов %3, недельных планов %4, записей года %5)</source>
        <translation>Project written: %1 (%2 cycles, %3 day plans, %4 week plans, %5 year-plan entries)</translation>
    </message>
    <message>
        <source>предупреждение: %1</source>
        <translation>warning: %1</translation>
    </message>
    <message>
        <source>ПРОШИВКА.yp1 ПРОЕКТ.ypp</source>
        <translation>IMAGE.yp1 PROJECT.ypp</translation>
    </message>
    <message>
        <source>прочитать прошивку в новый файл проекта</source>
        <translation>read an image into a new project file</translation>
    </message>
    <message>
        <source>совпадают: %1 суток (366 дат високосного года и 1 марта обычного года, каждая с каждым днём недели), %2 минут</source>
        <translation>identical: %1 days (366 dates of a leap year and 1 March of a common year, each with every weekday), %2 minutes</translation>
    </message>
    <message>
        <source>СТАРЫЙ.ypp</source>
        <translation>OLD.ypp</translation>
    </message>
    <message>
        <source>
--json: результат в JSON, всегда в правильном UTF-8. Байт, не входящий в символ UTF-8
(имя файла из старой системы), записан как \uFFFD, а рядом с полем «file»
стоит «file_bytes»: точные байты имени, где такие байты и «%» записаны как %XX.
Если файл не прочитан, в stdout выводится {&quot;error&quot;: {&quot;kind&quot;, &quot;message&quot;, &quot;file&quot;}},
kind: unreadable (не открыт или не прочитан), invalid (не проект и не прошивка),
out-of-memory или internal; код выхода тот же, что без --json.
</source>
        <translation>
--json: the result as JSON, always valid UTF-8. A byte that is no part of a UTF-8 character
(a file name from an older system) is written as \uFFFD, and beside the field “file”
stands “file_bytes”: the name&apos;s exact bytes, such bytes and “%” written as %XX.
A file that cannot be read gives {&quot;error&quot;: {&quot;kind&quot;, &quot;message&quot;, &quot;file&quot;}} on stdout,
kind: unreadable (not opened or not read), invalid (neither a project nor an image),
out-of-memory or internal; the exit code is the same as without --json.
</translation>
    </message>
    <message>
        <source>ПРЕЖНИЙ.ypp|yp1</source>
        <translation>EARLIER.ypp|yp1</translation>
    </message>
    <message>
        <source>лист режимов всей программы в PDF; --against: и что изменилось с прежней версии</source>
        <translation>the whole programme&apos;s timing sheet as a PDF; --against: also what changed since an earlier version</translation>
    </message>
</context>
</TS>
