<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>CommandLine</name>
    <message>
        <source>The window system plugin to use.</source>
        <translation>Приставката за прозоречната система, която да се използва.</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>Къде да се търсят приставки за прозоречната система.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>Темата на платформата, която да се използва.</translation>
    </message>
    <message>
        <source>An input plugin to load; may be given more than once.</source>
        <translation>Приставка за въвеждане, която да се зареди; може да се задава повече от веднъж.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry, as in 100x100+50+50.</source>
        <translation>Геометрията на първия прозорец, например 100x100+50+50.</translation>
    </message>
    <message>
        <source>The windows&apos; default icon.</source>
        <translation>Стандартната икона на прозорците.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>Заглавието на първия прозорец.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Подрежда прозорците отдясно наляво.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>Сесията, която да се възстанови.</translation>
    </message>
    <message>
        <source>The X11 display to open, in place of DISPLAY.</source>
        <translation>Дисплеят на X11, който да се отвори, вместо DISPLAY.</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>Името на екземпляра на X11.</translation>
    </message>
    <message>
        <source>Never grab the mouse (for debuggers).</source>
        <translation>Мишката никога да не се прихваща (за дебъгери).</translation>
    </message>
    <message>
        <source>Grab the mouse even in a debugger.</source>
        <translation>Мишката да се прихваща дори в дебъгер.</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>Визуалът на X11, който да се използва.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>Същото като -qwindowgeometry.</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>Същото като -qwindowicon.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>Същото като -qwindowtitle.</translation>
    </message>
    <message>
        <source>The widget style to use.</source>
        <translation>Стилът на елементите, който да се използва.</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>Стилов лист, който да се приложи.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at the end.</source>
        <translation>Извежда колко елемента са останали накрая.</translation>
    </message>
    <message>
        <source>Turns the QML debugger on.</source>
        <translation>Включва дебъгера на QML.</translation>
    </message>
    <message>
        <source>Looks up a Qel player&apos;s high-score page by name.</source>
        <translation>Търси по име страницата с най-добрите резултати на играч в Qel.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Неочакван аргумент: %1.</translation>
    </message>
</context>
<context>
    <name>DesktopSaveDialog</name>
    <message>
        <source>Save File</source>
        <translation>Запазване на файл</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY не е зададена</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>дисплеят %1 не може да бъде отворен</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY не е зададена</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened</source>
        <translation>дисплеят на Wayland %1 не може да бъде отворен</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, както и %2</translation>
    </message>
    <message>
        <source>No display to open: %1.</source>
        <translation>Няма дисплей за отваряне: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>the transfer stopped after %1 of %2</source>
        <translation>прехвърлянето спря след %1 от %2</translation>
    </message>
    <message>
        <source>the transfer stopped after %1</source>
        <translation>прехвърлянето спря след %1</translation>
    </message>
    <message>
        <source>%1 could not be saved: the folder %2 no longer exists.</source>
        <translation>%1 не може да бъде запазен: папката %2 вече не съществува.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 е запазен.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>%1 не може да бъде запазен: %2.</translation>
    </message>
    <message>
        <source>The download was cancelled; %1 was not saved.</source>
        <translation>Свалянето беше отменено; %1 не е запазен.</translation>
    </message>
    <message>
        <source>The download failed: %1. %2 was not saved.</source>
        <translation>Свалянето е неуспешно: %1. %2 не е запазен.</translation>
    </message>
</context>
<context>
    <name>DownloadWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Сваляне на %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 от %2</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>Получени: %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Запазен: %1</translation>
    </message>
    <message>
        <source>Cancelled %1</source>
        <translation>Отменен: %1</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <translation>Неуспешен: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затваряне</translation>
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
        <translation>Уеб двигателят не се стартира като root (администратор), докато пясъчникът му е включен. Стартирайте програмата като обикновен потребител или изключете пясъчника, като я стартирате със зададено QTWEBENGINE_DISABLE_SANDBOX=1 в средата ѝ.</translation>
    </message>
</context>
<context>
    <name>EngineWebView</name>
    <message>
        <source>This page has stopped responding. The next page asked for here opens afresh.</source>
        <translation>Тази страница спря да отговаря. Следващата страница, поискана тук, ще се отвори наново.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Address too long&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;Its address is %1 characters long; the web view loads addresses of up to %2 characters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Адресът е твърде дълъг&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Тази страница не може да бъде показана&lt;/h1&gt;&lt;p&gt;Адресът ѝ е дълъг %1 знака; уеб изгледът зарежда адреси с дължина до %2 знака.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page stopped&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;The page at %1 stopped working %2 times, and is not loaded again by itself.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Страницата спря&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Тази страница не може да бъде показана&lt;/h1&gt;&lt;p&gt;Страницата на адрес %1 спря да работи %2 пъти и не се зарежда повторно от само себе си.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>GuardedPage</name>
    <message>
        <source>The page %1 could not be opened in the browser: %2.</source>
        <translation>Страницата %1 не може да бъде отворена в браузъра: %2.</translation>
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
        <translation>Дял</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Използване: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[опции]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Опции:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Показва помощ за опциите на командния ред.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Показва помощ, включително специфичните за Qt опции.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Показва информация за версията.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Непозната опция: „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Непознати опции: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Липсва стойност след „%1“.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Неочаквана стойност след „%1“.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Показва помощ, включително специфичните за Qt опции.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Преглед на:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Име на &amp;файла:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Файлове от тип:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Всички файлове (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Запазване</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Отваряне</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлове</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Връщане назад</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt + Наляво</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Напред</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Преминаване напред</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt + Надясно</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Горна папка</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Преминаване към горната папка</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt + Нагоре</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Създаване на нова папка</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Създаване на нова папка</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Компактен списък</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Превключване в режим на компактен списък</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Подробен списък</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Превключване в режим на подробен списък</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Страничен панел</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Списък от системни и любими места</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Преименуване</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Изтриване</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Показване на &amp;скритите файлове</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Нова папка</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Показване </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 вече съществува.
Искате ли да го замените?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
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
        <translation>Дата на промяна</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компютър</translation>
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
        <translation>Добре</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запазване</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отваряне</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Не</translation>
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
        <translation>Наляво</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Надясно</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Нагоре</translation>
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
        <translation>Интервал</translation>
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
        <translation>тя се срина веднага</translation>
    </message>
    <message>
        <source>it ended at once with status %1</source>
        <translation>тя завърши веднага с код %1</translation>
    </message>
    <message>
        <source>the engine could not start it (error %1)</source>
        <translation>двигателят не успя да я стартира (грешка %1)</translation>
    </message>
</context>
<context>
    <name>RendererStartWatch</name>
    <message>
        <source>The web engine&apos;s helper program %1 cannot show any page: %2. Reinstall Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the engine&apos;s own helper program.</source>
        <translation>Помощната програма %1 на уеб двигателя не може да показва страници: %2. Инсталирайте отново Qt WebEngine или, ако QTWEBENGINEPROCESS_PATH е зададена, я насочете към собствената помощна програма на двигателя.</translation>
    </message>
</context>
<context>
    <name>ShellBrowserLauncher</name>
    <message>
        <source>the program %1 ended with status %2</source>
        <translation>програмата %1 завърши с код %2</translation>
    </message>
    <message>
        <source> (no program for opening web addresses was found)</source>
        <translation> (не е намерена програма за отваряне на уеб адреси)</translation>
    </message>
    <message>
        <source> (the program for opening web addresses failed)</source>
        <translation> (програмата за отваряне на уеб адреси не успя)</translation>
    </message>
    <message>
        <source>the program %1 was not found</source>
        <translation>програмата %1 не е намерена</translation>
    </message>
    <message>
        <source>the program %1 could not be started (%2)</source>
        <translation>програмата %1 не може да бъде стартирана (%2)</translation>
    </message>
    <message>
        <source>the program %1 ended abnormally</source>
        <translation>програмата %1 завърши неочаквано</translation>
    </message>
</context>
<context>
    <name>ViewDownloads</name>
    <message>
        <source>A download that this page started by itself was refused.</source>
        <translation>Сваляне, стартирано от страницата по нейна инициатива, беше отказано.</translation>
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
        <translation>%1 не е компонентът за уеб изглед на тази версия на програмата.</translation>
    </message>
    <message>
        <source>The web view component could not be loaded. %1</source>
        <translation>Компонентът за уеб изглед не може да бъде зареден. %1</translation>
    </message>
    <message>
        <source>The web view component (the library %1) was not found; it was looked for in %2.</source>
        <translation>Компонентът за уеб изглед (библиотеката %1) не е намерен; места на търсене: %2.</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>няма</translation>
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
        <translation>%1: страницата не може да бъде заредена</translation>
    </message>
</context>
<context>
    <name>frmQelHS</name>
    <message>
        <source>Player name</source>
        <translation>Име на играч</translation>
    </message>
    <message>
        <source>Type the name of a player and press Enter to see the player&apos;s high scores</source>
        <translation>Въведете името на играч и натиснете Enter, за да видите най-добрите му резултати</translation>
    </message>
    <message>
        <source>Player name to compare</source>
        <translation>Име на играч за сравнение</translation>
    </message>
    <message>
        <source>Type the name of a second player and press Enter to see that player&apos;s high scores beside the first</source>
        <translation>Въведете името на втори играч и натиснете Enter, за да видите най-добрите му резултати до тези на първия</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the left</source>
        <translation>Търсене на играча, въведен в полето отляво</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the right</source>
        <translation>Търсене на играча, въведен в полето отдясно</translation>
    </message>
    <message>
        <source>Show or hide a second panel to compare two players side by side</source>
        <translation>Показване или скриване на втори панел за сравняване на двама играчи един до друг</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Най-добри резултати</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the left</source>
        <translation>Страницата с най-добрите резултати на играча, потърсен отляво</translation>
    </message>
    <message>
        <source>High scores to compare</source>
        <translation>Най-добри резултати за сравнение</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the right</source>
        <translation>Страницата с най-добрите резултати на играча, потърсен отдясно</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравни</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновяване</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Уеб сайтове</translation>
    </message>
    <message>
        <source>Visit Valtrio</source>
        <translation>Посещаване на Valtrio</translation>
    </message>
    <message>
        <source>Visit Temrick&apos;s Site</source>
        <translation>Посещаване на сайта на Temrick</translation>
    </message>
    <message>
        <source>Visit The Cindermarch</source>
        <translation>Посещаване на The Cindermarch</translation>
    </message>
    <message>
        <source>Visit Grimwarden</source>
        <translation>Посещаване на Grimwarden</translation>
    </message>
    <message>
        <source>Qel High Score Lookup was made by Temrick of Valtrio Software - %1</source>
        <translation>Програмата Qel High Score Lookup е създадена от Temrick от Valtrio Software - %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрий</translation>
    </message>
    <message>
        <source>The site %1 could not be opened: %2.</source>
        <translation>Сайтът %1 не може да бъде отворен: %2.</translation>
    </message>
    <message>
        <source>Username Here</source>
        <translation>Въведете име</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Търси</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>[ :: Update Valtrio Software :: ]</source>
        <translation>[ :: Обновяване на Valtrio Software :: ]</translation>
    </message>
    <message>
        <source>You&apos;r Version is: %1</source>
        <translation>Вашата версия: %1</translation>
    </message>
    <message>
        <source>Download the newer version of the program</source>
        <translation>Сваляне на по-новата версия на програмата</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Затваряне на прозореца</translation>
    </message>
    <message>
        <source>Update notes</source>
        <translation>Новости</translation>
    </message>
    <message>
        <source>What is new in the newer version</source>
        <translation>Какво ново има в по-новата версия</translation>
    </message>
    <message>
        <source>Thanks for updating</source>
        <translation>Благодарност за обновяването</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>Версията на тази програма</translation>
    </message>
    <message>
        <source>Heading of the update notes</source>
        <translation>Заглавие на новостите</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Разделител</translation>
    </message>
    <message>
        <source>A line below the version</source>
        <translation>Линия под версията</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Лента</translation>
    </message>
    <message>
        <source>The white banner behind the thanks</source>
        <translation>Бялата лента зад благодарността</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затваряне</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновяване</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Новости:</translation>
    </message>
    <message>
        <source>Thankyou for updating Valtrio Software this gives you the most reliable version of our software.</source>
        <translation>Благодарим ви, че обновихте Valtrio Software: така имате най-надеждната версия на нашия софтуер.</translation>
    </message>
</context>
</TS>
