<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>CommandLine</name>
    <message>
        <source>The window system plugin to use.</source>
        <translation>Додаток віконної системи, який слід використати.</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>Де шукати додатки віконної системи.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>Тема платформи, яку слід використати.</translation>
    </message>
    <message>
        <source>An input plugin to load; may be given more than once.</source>
        <translation>Додаток введення, який слід завантажити; можна вказати кілька разів.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry, as in 100x100+50+50.</source>
        <translation>Геометрія першого вікна, наприклад 100x100+50+50.</translation>
    </message>
    <message>
        <source>The windows&apos; default icon.</source>
        <translation>Типова піктограма вікон.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>Заголовок першого вікна.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Розташовує вікна справа наліво.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>Сесія, яку слід відновити.</translation>
    </message>
    <message>
        <source>The X11 display to open, in place of DISPLAY.</source>
        <translation>Дисплей X11, який слід відкрити замість DISPLAY.</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>Назва екземпляра X11.</translation>
    </message>
    <message>
        <source>Never grab the mouse (for debuggers).</source>
        <translation>Ніколи не захоплювати мишу (для зневаджувачів).</translation>
    </message>
    <message>
        <source>Grab the mouse even in a debugger.</source>
        <translation>Захоплювати мишу навіть у зневаджувачі.</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>X11 Visual, який слід використати.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>Те саме, що й -qwindowgeometry.</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>Те саме, що й -qwindowicon.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>Те саме, що й -qwindowtitle.</translation>
    </message>
    <message>
        <source>The widget style to use.</source>
        <translation>Стиль віджетів, який слід використати.</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>Таблиця стилів, яку слід застосувати.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at the end.</source>
        <translation>Виводить наприкінці, скільки віджетів залишилося.</translation>
    </message>
    <message>
        <source>Turns the QML debugger on.</source>
        <translation>Вмикає зневаджувач QML.</translation>
    </message>
    <message>
        <source>Looks up a Qel player&apos;s high-score page by name.</source>
        <translation>Знаходить сторінку рекордів гравця Qel за іменем.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Неочікуваний аргумент %1.</translation>
    </message>
</context>
<context>
    <name>DesktopSaveDialog</name>
    <message>
        <source>Save File</source>
        <translation>Зберегти файл</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>змінну DISPLAY не задано</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>не вдається відкрити дисплей %1</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>змінну WAYLAND_DISPLAY не задано</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened</source>
        <translation>не вдається відкрити дисплей Wayland %1</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, а також %2</translation>
    </message>
    <message>
        <source>No display to open: %1.</source>
        <translation>Немає дисплея, який можна відкрити: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>the transfer stopped after %1 of %2</source>
        <translation>передавання перервалося після %1 з %2</translation>
    </message>
    <message>
        <source>the transfer stopped after %1</source>
        <translation>передавання перервалося після %1</translation>
    </message>
    <message>
        <source>%1 could not be saved: the folder %2 no longer exists.</source>
        <translation>Не вдалося зберегти %1: теки %2 більше не існує.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Файл %1 збережено.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>Не вдалося зберегти %1: %2.</translation>
    </message>
    <message>
        <source>The download was cancelled; %1 was not saved.</source>
        <translation>Завантаження скасовано; файл %1 не збережено.</translation>
    </message>
    <message>
        <source>The download failed: %1. %2 was not saved.</source>
        <translation>Помилка завантаження: %1. Файл %2 не збережено.</translation>
    </message>
</context>
<context>
    <name>DownloadWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Завантаження %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>Отримано %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Збережено: %1</translation>
    </message>
    <message>
        <source>Cancelled %1</source>
        <translation>Скасовано: %1</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <translation>Помилка: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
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
        <translation>Вебрушій не запускається від імені root (адміністратора), поки ввімкнено його пісочницю. Запустіть програму від імені звичайного користувача або вимкніть пісочницю, запустивши програму зі змінною середовища QTWEBENGINE_DISABLE_SANDBOX=1.</translation>
    </message>
</context>
<context>
    <name>EngineWebView</name>
    <message>
        <source>This page has stopped responding. The next page asked for here opens afresh.</source>
        <translation>Ця сторінка перестала відповідати. Наступна сторінка, яку тут буде запитано, відкриється наново.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Address too long&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;Its address is %1 characters long; the web view loads addresses of up to %2 characters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Задовга адреса&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Не вдалося показати цю сторінку&lt;/h1&gt;&lt;p&gt;Довжина її адреси — %1 симв., а вебперегляд завантажує адреси довжиною не більше %2 симв.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page stopped&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;The page at %1 stopped working %2 times, and is not loaded again by itself.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Сторінку зупинено&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Не вдалося показати цю сторінку&lt;/h1&gt;&lt;p&gt;Сторінка %1 перестала працювати (кількість збоїв: %2) і більше не завантажується автоматично.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>GuardedPage</name>
    <message>
        <source>The page %1 could not be opened in the browser: %2.</source>
        <translation>Не вдалося відкрити сторінку %1 у браузері: %2.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Тека</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Застосування: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[опції]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Опції:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Відображає довідку щодо параметрів командного рядка.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Відображає довідку, включно з параметрами, специфічними для Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Відображає інформацію про версію.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Невідома опція «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Невідомі опції %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Відсутнє значення після «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Неочікуване значення після «%1».</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Відображає довідку, включно з параметрами, специфічними для Qt.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Перегляд в:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Ім&apos;я файлу:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Тип файлів:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Зберегти</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Відкрити</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файли</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Йти назад</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперед</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Йти вперед</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Батьківська тека</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Перейти до батьківської теки</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Створити нову теку</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Створити нову теку</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Списком</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Перейти до перегляду списком</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Детально</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Перейти до детального перегляду</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Бічна панель</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Список місць та закладок</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Перейменувати</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Видалити</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Показувати при&amp;ховані файли</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Нова тека</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Показати </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 вже існує.
Бажаєте перезаписати його?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Ім&apos;я</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Дата зміни</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Комп&apos;ютер</translation>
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
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>Т&amp;ак</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ні</translation>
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
        <translation>Вліво</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вгору</translation>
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
        <translation>Пропуск</translation>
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
        <translation>збій одразу після запуску</translation>
    </message>
    <message>
        <source>it ended at once with status %1</source>
        <translation>завершення одразу після запуску з кодом %1</translation>
    </message>
    <message>
        <source>the engine could not start it (error %1)</source>
        <translation>рушій не зміг її запустити (помилка %1)</translation>
    </message>
</context>
<context>
    <name>RendererStartWatch</name>
    <message>
        <source>The web engine&apos;s helper program %1 cannot show any page: %2. Reinstall Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the engine&apos;s own helper program.</source>
        <translation>Допоміжна програма вебрушія %1 не може показати жодної сторінки: %2. Перевстановіть Qt WebEngine або, якщо задано змінну QTWEBENGINEPROCESS_PATH, вкажіть у ній власну допоміжну програму рушія.</translation>
    </message>
</context>
<context>
    <name>ShellBrowserLauncher</name>
    <message>
        <source>the program %1 ended with status %2</source>
        <translation>програма %1 завершилася з кодом %2</translation>
    </message>
    <message>
        <source> (no program for opening web addresses was found)</source>
        <translation> (не знайдено програми для відкриття вебадрес)</translation>
    </message>
    <message>
        <source> (the program for opening web addresses failed)</source>
        <translation> (збій програми для відкриття вебадрес)</translation>
    </message>
    <message>
        <source>the program %1 was not found</source>
        <translation>програму %1 не знайдено</translation>
    </message>
    <message>
        <source>the program %1 could not be started (%2)</source>
        <translation>не вдалося запустити програму %1 (%2)</translation>
    </message>
    <message>
        <source>the program %1 ended abnormally</source>
        <translation>програма %1 завершилася аварійно</translation>
    </message>
</context>
<context>
    <name>ViewDownloads</name>
    <message>
        <source>A download that this page started by itself was refused.</source>
        <translation>Завантаження, яке ця сторінка розпочала сама, відхилено.</translation>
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
        <translation>%1 не є компонентом вебперегляду цієї версії програми.</translation>
    </message>
    <message>
        <source>The web view component could not be loaded. %1</source>
        <translation>Не вдалося завантажити компонент вебперегляду. %1</translation>
    </message>
    <message>
        <source>The web view component (the library %1) was not found; it was looked for in %2.</source>
        <translation>Компонент вебперегляду (бібліотеку %1) не знайдено; переглянуті теки: %2.</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>немає</translation>
    </message>
    <message>
        <source> and </source>
        <translation> і </translation>
    </message>
</context>
<context>
    <name>WebViewHost</name>
    <message>
        <source>%1: the page could not be loaded</source>
        <translation>%1: не вдалося завантажити сторінку</translation>
    </message>
</context>
<context>
    <name>frmQelHS</name>
    <message>
        <source>Player name</source>
        <translation>Ім’я гравця</translation>
    </message>
    <message>
        <source>Type the name of a player and press Enter to see the player&apos;s high scores</source>
        <translation>Введіть ім’я гравця й натисніть Enter, щоб побачити його рекорди</translation>
    </message>
    <message>
        <source>Player name to compare</source>
        <translation>Ім’я гравця для порівняння</translation>
    </message>
    <message>
        <source>Type the name of a second player and press Enter to see that player&apos;s high scores beside the first</source>
        <translation>Введіть ім’я другого гравця й натисніть Enter, щоб побачити його рекорди поруч із рекордами першого</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the left</source>
        <translation>Знайти гравця, ім’я якого вказано в полі ліворуч</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the right</source>
        <translation>Знайти гравця, ім’я якого вказано в полі праворуч</translation>
    </message>
    <message>
        <source>Show or hide a second panel to compare two players side by side</source>
        <translation>Показати або сховати другу панель, щоб порівняти двох гравців пліч-о-пліч</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the left</source>
        <translation>Сторінка рекордів гравця, знайденого ліворуч</translation>
    </message>
    <message>
        <source>High scores to compare</source>
        <translation>Рекорди для порівняння</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the right</source>
        <translation>Сторінка рекордів гравця, знайденого праворуч</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Порівняти</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Сайти</translation>
    </message>
    <message>
        <source>Visit Valtrio</source>
        <translation>Відвідати Valtrio</translation>
    </message>
    <message>
        <source>Visit Temrick&apos;s Site</source>
        <translation>Відвідати сайт Temrick</translation>
    </message>
    <message>
        <source>Visit The Cindermarch</source>
        <translation>Відвідати The Cindermarch</translation>
    </message>
    <message>
        <source>Visit Grimwarden</source>
        <translation>Відвідати Grimwarden</translation>
    </message>
    <message>
        <source>Qel High Score Lookup was made by Temrick of Valtrio Software - %1</source>
        <translation>Qel High Score Lookup створив Temrick із Valtrio Software - %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Сховати</translation>
    </message>
    <message>
        <source>The site %1 could not be opened: %2.</source>
        <translation>Не вдалося відкрити сайт %1: %2.</translation>
    </message>
    <message>
        <source>Username Here</source>
        <translation>Введіть ім’я</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Знайти</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>[ :: Update Valtrio Software :: ]</source>
        <translation>[ :: Оновлення Valtrio Software :: ]</translation>
    </message>
    <message>
        <source>You&apos;r Version is: %1</source>
        <translation>Ваша версія: %1</translation>
    </message>
    <message>
        <source>Download the newer version of the program</source>
        <translation>Завантажити нову версію програми</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Закрити це вікно</translation>
    </message>
    <message>
        <source>Update notes</source>
        <translation>Список змін</translation>
    </message>
    <message>
        <source>What is new in the newer version</source>
        <translation>Що нового в новій версії</translation>
    </message>
    <message>
        <source>Thanks for updating</source>
        <translation>Подяка за оновлення</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>Версія цієї програми</translation>
    </message>
    <message>
        <source>Heading of the update notes</source>
        <translation>Заголовок списку змін</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Роздільник</translation>
    </message>
    <message>
        <source>A line below the version</source>
        <translation>Лінія під номером версії</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Банер</translation>
    </message>
    <message>
        <source>The white banner behind the thanks</source>
        <translation>Білий банер за подякою</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Що нового:</translation>
    </message>
    <message>
        <source>Thankyou for updating Valtrio Software this gives you the most reliable version of our software.</source>
        <translation>Дякуємо, що оновили Valtrio Software: тепер у вас найнадійніша версія нашої програми.</translation>
    </message>
</context>
</TS>
