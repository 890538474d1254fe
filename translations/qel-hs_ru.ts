<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>The window system plugin to use.</source>
        <translation>Используемый модуль оконной системы.</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>Где искать модули оконной системы.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>Используемая тема платформы.</translation>
    </message>
    <message>
        <source>An input plugin to load; may be given more than once.</source>
        <translation>Загружаемый модуль ввода; можно указать несколько раз.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry, as in 100x100+50+50.</source>
        <translation>Геометрия первого окна, например 100x100+50+50.</translation>
    </message>
    <message>
        <source>The windows&apos; default icon.</source>
        <translation>Значок окон по умолчанию.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>Заголовок первого окна.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Располагает окна справа налево.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>Восстанавливаемая сессия.</translation>
    </message>
    <message>
        <source>The X11 display to open, in place of DISPLAY.</source>
        <translation>Открываемый экран X11 вместо DISPLAY.</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>Имя экземпляра X11.</translation>
    </message>
    <message>
        <source>Never grab the mouse (for debuggers).</source>
        <translation>Никогда не захватывать мышь (для отладчиков).</translation>
    </message>
    <message>
        <source>Grab the mouse even in a debugger.</source>
        <translation>Захватывать мышь даже под отладчиком.</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>Используемый X11 Visual.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>То же, что и -qwindowgeometry.</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>То же, что и -qwindowicon.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>То же, что и -qwindowtitle.</translation>
    </message>
    <message>
        <source>The widget style to use.</source>
        <translation>Используемый стиль виджетов.</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>Применяемая таблица стилей.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at the end.</source>
        <translation>Выводит в конце, сколько виджетов осталось.</translation>
    </message>
    <message>
        <source>Turns the QML debugger on.</source>
        <translation>Включает отладчик QML.</translation>
    </message>
    <message>
        <source>Looks up a Qel player&apos;s high-score page by name.</source>
        <translation>Находит страницу рекордов игрока Qel по имени.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Неожиданный аргумент %1.</translation>
    </message>
</context>
<context>
    <name>DesktopSaveDialog</name>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>переменная DISPLAY не задана</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>не удаётся открыть экран %1</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>переменная WAYLAND_DISPLAY не задана</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened</source>
        <translation>не удаётся открыть экран Wayland %1</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, а также %2</translation>
    </message>
    <message>
        <source>No display to open: %1.</source>
        <translation>Нет экрана, который можно открыть: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>the transfer stopped after %1 of %2</source>
        <translation>передача прервалась после %1 из %2</translation>
    </message>
    <message>
        <source>the transfer stopped after %1</source>
        <translation>передача прервалась после %1</translation>
    </message>
    <message>
        <source>%1 could not be saved: the folder %2 no longer exists.</source>
        <translation>Не удалось сохранить %1: папка %2 больше не существует.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Файл %1 сохранён.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>Не удалось сохранить %1: %2.</translation>
    </message>
    <message>
        <source>The download was cancelled; %1 was not saved.</source>
        <translation>Загрузка отменена; файл %1 не сохранён.</translation>
    </message>
    <message>
        <source>The download failed: %1. %2 was not saved.</source>
        <translation>Ошибка загрузки: %1. Файл %2 не сохранён.</translation>
    </message>
</context>
<context>
    <name>DownloadWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Загрузка %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>Получено %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message>
        <source>Cancelled %1</source>
        <translation>Отменено: %1</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>%p%</source>
        <comment>download progress in percent</comment>
        <translation>%p&#xa0;%</translation>
    </message>
</context>
<context>
    <name>EngineRequirements</name>
    <message>
        <source>The web engine does not start as root (the administrator) with its sandbox on. Run the program as a normal user, or turn the sandbox off by starting it with QTWEBENGINE_DISABLE_SANDBOX=1 set in its environment.</source>
        <translation>Веб-движок не запускается от имени root (администратора), пока включена его песочница. Запустите программу от имени обычного пользователя или отключите песочницу, запустив программу с переменной окружения QTWEBENGINE_DISABLE_SANDBOX=1.</translation>
    </message>
</context>
<context>
    <name>EngineWebView</name>
    <message>
        <source>This page has stopped responding. The next page asked for here opens afresh.</source>
        <translation>Эта страница перестала отвечать. Следующая запрошенная здесь страница откроется заново.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Address too long&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;Its address is %1 characters long; the web view loads addresses of up to %2 characters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Слишком длинный адрес&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Не удалось показать эту страницу&lt;/h1&gt;&lt;p&gt;Длина её адреса — %1 симв., а веб-просмотр загружает адреса длиной не более %2 симв.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page stopped&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;The page at %1 stopped working %2 times, and is not loaded again by itself.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Страница остановлена&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Не удалось показать эту страницу&lt;/h1&gt;&lt;p&gt;Страница %1 перестала работать (число сбоев: %2) и больше не загружается автоматически.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>GuardedPage</name>
    <message>
        <source>The page %1 could not be opened in the browser: %2.</source>
        <translation>Не удалось открыть страницу %1 в браузере: %2.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестный</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Использование: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[параметры]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Выводит справку по параметрам командной строки.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Выводит справку, включая особые параметры Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Показывает сведения о версии.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Неизвестный параметр «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Неизвестные параметры: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Отсутствует значение после «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Неожиданное значение после «%1».</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Выводит справку, включая общие параметры Qt.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Перейти к:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Имя файла:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Типы файлов:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Родительский каталог</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Перейти в родительский каталог</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Создать папку</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Создать новую папку</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Переключить в режим списка</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Подробный вид</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Переключить в подробный режим</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Боковая панель</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Места и закладки</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Переименовать</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Показать ск&amp;рытые файлы</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Новая папка</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Показать </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Num</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Backtab</source>
        <translation>Backtab</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>SysReq</source>
        <translation>SysReq</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
</context>
<context>
    <name>RendererEndings</name>
    <message>
        <source>it crashed at once</source>
        <translation>сбой сразу после запуска</translation>
    </message>
    <message>
        <source>it ended at once with status %1</source>
        <translation>завершение сразу после запуска с кодом %1</translation>
    </message>
    <message>
        <source>the engine could not start it (error %1)</source>
        <translation>движок не смог её запустить (ошибка %1)</translation>
    </message>
</context>
<context>
    <name>RendererStartWatch</name>
    <message>
        <source>The web engine&apos;s helper program %1 cannot show any page: %2. Reinstall Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the engine&apos;s own helper program.</source>
        <translation>Вспомогательная программа веб-движка %1 не может показать ни одной страницы: %2. Переустановите Qt WebEngine или, если задана переменная QTWEBENGINEPROCESS_PATH, укажите в ней собственную вспомогательную программу движка.</translation>
    </message>
</context>
<context>
    <name>ShellBrowserLauncher</name>
    <message>
        <source>the program %1 ended with status %2</source>
        <translation>программа %1 завершилась с кодом %2</translation>
    </message>
    <message>
        <source> (no program for opening web addresses was found)</source>
        <translation> (не найдена программа для открытия веб-адресов)</translation>
    </message>
    <message>
        <source> (the program for opening web addresses failed)</source>
        <translation> (сбой программы для открытия веб-адресов)</translation>
    </message>
    <message>
        <source>the program %1 was not found</source>
        <translation>программа %1 не найдена</translation>
    </message>
    <message>
        <source>the program %1 could not be started (%2)</source>
        <translation>не удалось запустить программу %1 (%2)</translation>
    </message>
    <message>
        <source>the program %1 ended abnormally</source>
        <translation>программа %1 завершилась аварийно</translation>
    </message>
</context>
<context>
    <name>ViewDownloads</name>
    <message>
        <source>A download that this page started by itself was refused.</source>
        <translation>Загрузка, которую эта страница начала сама, отклонена.</translation>
    </message>
</context>
<context>
    <name>WebEnginePluginLoader</name>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1 is not the web view component of this version of the program.</source>
        <translation>%1 не является компонентом веб-просмотра этой версии программы.</translation>
    </message>
    <message>
        <source>The web view component could not be loaded. %1</source>
        <translation>Не удалось загрузить компонент веб-просмотра. %1</translation>
    </message>
    <message>
        <source>The web view component (the library %1) was not found; it was looked for in %2.</source>
        <translation>Компонент веб-просмотра (библиотека %1) не найден; просмотренные папки: %2.</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>нет</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
</context>
<context>
    <name>WebViewHost</name>
    <message>
        <source>%1: the page could not be loaded</source>
        <translation>%1: не удалось загрузить страницу</translation>
    </message>
</context>
<context>
    <name>frmQelHS</name>
    <message>
        <source>Player name</source>
        <translation>Имя игрока</translation>
    </message>
    <message>
        <source>Type the name of a player and press Enter to see the player&apos;s high scores</source>
        <translation>Введите имя игрока и нажмите Enter, чтобы увидеть его рекорды</translation>
    </message>
    <message>
        <source>Player name to compare</source>
        <translation>Имя игрока для сравнения</translation>
    </message>
    <message>
        <source>Type the name of a second player and press Enter to see that player&apos;s high scores beside the first</source>
        <translation>Введите имя второго игрока и нажмите Enter, чтобы увидеть его рекорды рядом с рекордами первого</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the left</source>
        <translation>Найти игрока, имя которого указано в поле слева</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the right</source>
        <translation>Найти игрока, имя которого указано в поле справа</translation>
    </message>
    <message>
        <source>Show or hide a second panel to compare two players side by side</source>
        <translation>Показать или скрыть вторую панель, чтобы сравнить двух игроков бок о бок</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the left</source>
        <translation>Страница рекордов игрока, найденного слева</translation>
    </message>
    <message>
        <source>High scores to compare</source>
        <translation>Рекорды для сравнения</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the right</source>
        <translation>Страница рекордов игрока, найденного справа</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Сайты</translation>
    </message>
    <message>
        <source>Visit Valtrio</source>
        <translation>Посетить Valtrio</translation>
    </message>
    <message>
        <source>Visit Temrick&apos;s Site</source>
        <translation>Посетить сайт Temrick</translation>
    </message>
    <message>
        <source>Visit The Cindermarch</source>
        <translation>Посетить The Cindermarch</translation>
    </message>
    <message>
        <source>Visit Grimwarden</source>
        <translation>Посетить Grimwarden</translation>
    </message>
    <message>
        <source>Qel High Score Lookup was made by Temrick of Valtrio Software - %1</source>
        <translation>Qel High Score Lookup создал Temrick из Valtrio Software - %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>The site %1 could not be opened: %2.</source>
        <translation>Не удалось открыть сайт %1: %2.</translation>
    </message>
    <message>
        <source>Username Here</source>
        <translation>Введите имя</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Найти</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>[ :: Update Valtrio Software :: ]</source>
        <translation>[ :: Обновление Valtrio Software :: ]</translation>
    </message>
    <message>
        <source>You&apos;r Version is: %1</source>
        <translation>Ваша версия: %1</translation>
    </message>
    <message>
        <source>Download the newer version of the program</source>
        <translation>Загрузить новую версию программы</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Закрыть это окно</translation>
    </message>
    <message>
        <source>Update notes</source>
        <translation>Список изменений</translation>
    </message>
    <message>
        <source>What is new in the newer version</source>
        <translation>Что нового в новой версии</translation>
    </message>
    <message>
        <source>Thanks for updating</source>
        <translation>Благодарность за обновление</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>Версия этой программы</translation>
    </message>
    <message>
        <source>Heading of the update notes</source>
        <translation>Заголовок списка изменений</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>A line below the version</source>
        <translation>Линия под номером версии</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Баннер</translation>
    </message>
    <message>
        <source>The white banner behind the thanks</source>
        <translation>Белый баннер за благодарностью</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Что нового:</translation>
    </message>
    <message>
        <source>Thankyou for updating Valtrio Software this gives you the most reliable version of our software.</source>
        <translation>Спасибо, что обновили Valtrio Software: теперь у вас самая надёжная версия нашей программы.</translation>
    </message>
</context>
</TS>
