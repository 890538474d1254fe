<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>CommandLine</name>
    <message>
        <source>The window system plugin to use.</source>
        <translation>Modul okenného systému, ktorý sa má použiť.</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>Kde hľadať moduly okenného systému.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>Téma platformy, ktorá sa má použiť.</translation>
    </message>
    <message>
        <source>An input plugin to load; may be given more than once.</source>
        <translation>Vstupný modul na načítanie; možno zadať viackrát.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry, as in 100x100+50+50.</source>
        <translation>Geometria prvého okna, napríklad 100x100+50+50.</translation>
    </message>
    <message>
        <source>The windows&apos; default icon.</source>
        <translation>Predvolená ikona okien.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>Názov prvého okna.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Usporiada okná sprava doľava.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>Sedenie, ktoré sa má obnoviť.</translation>
    </message>
    <message>
        <source>The X11 display to open, in place of DISPLAY.</source>
        <translation>Obrazovka X11, ktorá sa má otvoriť namiesto DISPLAY.</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>Názov inštancie X11.</translation>
    </message>
    <message>
        <source>Never grab the mouse (for debuggers).</source>
        <translation>Nikdy nezachytávať myš (pre ladiace programy).</translation>
    </message>
    <message>
        <source>Grab the mouse even in a debugger.</source>
        <translation>Zachytávať myš aj v ladiacom programe.</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>Visual X11, ktorý sa má použiť.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>To isté ako -qwindowgeometry.</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>To isté ako -qwindowicon.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>To isté ako -qwindowtitle.</translation>
    </message>
    <message>
        <source>The widget style to use.</source>
        <translation>Štýl widgetov, ktorý sa má použiť.</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>Šablóna štýlov, ktorá sa má použiť.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at the end.</source>
        <translation>Na konci vypíše, koľko widgetov zostalo.</translation>
    </message>
    <message>
        <source>Turns the QML debugger on.</source>
        <translation>Zapne ladiaci program QML.</translation>
    </message>
    <message>
        <source>Looks up a Qel player&apos;s high-score page by name.</source>
        <translation>Vyhľadá stránku najlepšieho skóre hráča hry Qel podľa mena.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Neočakávaný argument %1.</translation>
    </message>
</context>
<context>
    <name>DesktopSaveDialog</name>
    <message>
        <source>Save File</source>
        <translation>Uložiť súbor</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>premenná DISPLAY nie je nastavená</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>obrazovku %1 nie je možné otvoriť</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>premenná WAYLAND_DISPLAY nie je nastavená</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened</source>
        <translation>obrazovku Wayland %1 nie je možné otvoriť</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1 a tiež %2</translation>
    </message>
    <message>
        <source>No display to open: %1.</source>
        <translation>Nie je k dispozícii žiadna obrazovka: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>the transfer stopped after %1 of %2</source>
        <translation>prenos sa zastavil po %1 z %2</translation>
    </message>
    <message>
        <source>the transfer stopped after %1</source>
        <translation>prenos sa zastavil po %1</translation>
    </message>
    <message>
        <source>%1 could not be saved: the folder %2 no longer exists.</source>
        <translation>Súbor %1 sa nepodarilo uložiť: priečinok %2 už neexistuje.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Súbor %1 bol uložený.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>Súbor %1 sa nepodarilo uložiť: %2.</translation>
    </message>
    <message>
        <source>The download was cancelled; %1 was not saved.</source>
        <translation>Sťahovanie bolo zrušené; súbor %1 nebol uložený.</translation>
    </message>
    <message>
        <source>The download failed: %1. %2 was not saved.</source>
        <translation>Sťahovanie zlyhalo: %1. Súbor %2 nebol uložený.</translation>
    </message>
</context>
<context>
    <name>DownloadWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Sťahuje sa %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>Prijaté: %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Uložené: %1</translation>
    </message>
    <message>
        <source>Cancelled %1</source>
        <translation>Zrušené: %1</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <translation>Zlyhalo: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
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
        <translation>Webový engine sa nespustí ako root (správca), kým je zapnutý jeho sandbox. Spustite program ako bežný používateľ alebo vypnite sandbox tak, že program spustíte s premennou prostredia QTWEBENGINE_DISABLE_SANDBOX=1.</translation>
    </message>
</context>
<context>
    <name>EngineWebView</name>
    <message>
        <source>This page has stopped responding. The next page asked for here opens afresh.</source>
        <translation>Táto stránka prestala reagovať. Ďalšia stránka, ktorú tu otvoríte, sa načíta odznova.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Address too long&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;Its address is %1 characters long; the web view loads addresses of up to %2 characters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Príliš dlhá adresa&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Túto stránku nebolo možné zobraziť&lt;/h1&gt;&lt;p&gt;Dĺžka jej adresy v znakoch: %1; webové zobrazenie načíta adresy s dĺžkou najviac %2 znakov.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page stopped&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;The page at %1 stopped working %2 times, and is not loaded again by itself.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Stránka zastavená&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Túto stránku nebolo možné zobraziť&lt;/h1&gt;&lt;p&gt;Stránka %1 prestala fungovať (počet zlyhaní: %2) a už sa sama znova nenačíta.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>GuardedPage</name>
    <message>
        <source>The page %1 could not be opened in the browser: %2.</source>
        <translation>Stránku %1 sa nepodarilo otvoriť v prehliadači: %2.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Priečinok</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Disková jednotka</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznáme</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Použitie: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[voľby]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Voľby:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zobrazí pomocníka k voľbám príkazového riadka.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zobrazí pomocníka vrátane volieb špecifických pre Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zobrazí informácie o verzii.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Neznáma voľba „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Neznáme voľby: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Chýba hodnota za „%1“.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Neočakávaná hodnota za „%1“.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Zobrazí pomocníka vrátane volieb špecifických pre Qt.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Hľadať v:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Názov súboru:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Súbory typu:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Všetky súbory (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložiť</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otvoriť</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Súbory</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Ísť späť</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vpred</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Ísť vpred</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Nadradený priečinok</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Ísť do nadradeného priečinka</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Vytvoriť nový priečinok</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Vytvoriť nová priečinok</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Zoznam</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Zmeniť do režimu zobrazenia zoznamu</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detaily</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Zmeniť do režimu zobrazenia detailov</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Bočný panel</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Zoznam miest a záložiek</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>P&amp;remenovať</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Z&amp;mazať</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Zobraziť &amp;skryté súbory</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nový priečinok</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Zobraziť </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 už existuje.
Chcete ho nahradiť?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veľkosť</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Dátum úpravy</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Počítač</translation>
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
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Áno</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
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
        <translation>Spätný tabulátor</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Delete</translation>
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
        <translation>Escape</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vľavo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hore</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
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
        <translation>Medzerník</translation>
    </message>
    <message>
        <source>SysReq</source>
        <translation>SysReq</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulátor</translation>
    </message>
</context>
<context>
    <name>RendererEndings</name>
    <message>
        <source>it crashed at once</source>
        <translation>zlyhanie hneď po spustení</translation>
    </message>
    <message>
        <source>it ended at once with status %1</source>
        <translation>ukončenie hneď po spustení so stavom %1</translation>
    </message>
    <message>
        <source>the engine could not start it (error %1)</source>
        <translation>engine ho nedokázal spustiť (chyba %1)</translation>
    </message>
</context>
<context>
    <name>RendererStartWatch</name>
    <message>
        <source>The web engine&apos;s helper program %1 cannot show any page: %2. Reinstall Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the engine&apos;s own helper program.</source>
        <translation>Pomocný program %1 webového enginu nemôže zobraziť žiadnu stránku: %2. Preinštalujte Qt WebEngine alebo, ak je nastavená premenná QTWEBENGINEPROCESS_PATH, nasmerujte ju na vlastný pomocný program enginu.</translation>
    </message>
</context>
<context>
    <name>ShellBrowserLauncher</name>
    <message>
        <source>the program %1 ended with status %2</source>
        <translation>program %1 skončil so stavom %2</translation>
    </message>
    <message>
        <source> (no program for opening web addresses was found)</source>
        <translation> (nenašiel sa žiadny program na otváranie webových adries)</translation>
    </message>
    <message>
        <source> (the program for opening web addresses failed)</source>
        <translation> (program na otváranie webových adries zlyhal)</translation>
    </message>
    <message>
        <source>the program %1 was not found</source>
        <translation>program %1 sa nenašiel</translation>
    </message>
    <message>
        <source>the program %1 could not be started (%2)</source>
        <translation>program %1 sa nepodarilo spustiť (%2)</translation>
    </message>
    <message>
        <source>the program %1 ended abnormally</source>
        <translation>program %1 skončil neštandardne</translation>
    </message>
</context>
<context>
    <name>ViewDownloads</name>
    <message>
        <source>A download that this page started by itself was refused.</source>
        <translation>Sťahovanie, ktoré táto stránka spustila sama od seba, bolo odmietnuté.</translation>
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
        <translation>%1 nie je komponent webového zobrazenia tejto verzie programu.</translation>
    </message>
    <message>
        <source>The web view component could not be loaded. %1</source>
        <translation>Komponent webového zobrazenia sa nepodarilo načítať. %1</translation>
    </message>
    <message>
        <source>The web view component (the library %1) was not found; it was looked for in %2.</source>
        <translation>Komponent webového zobrazenia (knižnica %1) sa nenašiel; prehľadané priečinky: %2.</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>žiadne</translation>
    </message>
    <message>
        <source> and </source>
        <translation> a </translation>
    </message>
</context>
<context>
    <name>WebViewHost</name>
    <message>
        <source>%1: the page could not be loaded</source>
        <translation>%1: stránku sa nepodarilo načítať</translation>
    </message>
</context>
<context>
    <name>frmQelHS</name>
    <message>
        <source>Player name</source>
        <translation>Meno hráča</translation>
    </message>
    <message>
        <source>Type the name of a player and press Enter to see the player&apos;s high scores</source>
        <translation>Zadajte meno hráča a stlačte Enter, aby sa zobrazilo jeho najlepšie skóre</translation>
    </message>
    <message>
        <source>Player name to compare</source>
        <translation>Meno hráča na porovnanie</translation>
    </message>
    <message>
        <source>Type the name of a second player and press Enter to see that player&apos;s high scores beside the first</source>
        <translation>Zadajte meno druhého hráča a stlačte Enter, aby sa jeho najlepšie skóre zobrazilo vedľa skóre prvého hráča</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the left</source>
        <translation>Vyhľadať hráča zadaného v poli vľavo</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the right</source>
        <translation>Vyhľadať hráča zadaného v poli vpravo</translation>
    </message>
    <message>
        <source>Show or hide a second panel to compare two players side by side</source>
        <translation>Zobraziť alebo skryť druhý panel na porovnanie dvoch hráčov vedľa seba</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Najlepšie skóre</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the left</source>
        <translation>Stránka najlepšieho skóre hráča vyhľadaného vľavo</translation>
    </message>
    <message>
        <source>High scores to compare</source>
        <translation>Najlepšie skóre na porovnanie</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the right</source>
        <translation>Stránka najlepšieho skóre hráča vyhľadaného vpravo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porovnať</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovať</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Webové stránky</translation>
    </message>
    <message>
        <source>Visit Valtrio</source>
        <translation>Navštíviť Valtrio</translation>
    </message>
    <message>
        <source>Visit Temrick&apos;s Site</source>
        <translation>Navštíviť stránku Temricka</translation>
    </message>
    <message>
        <source>Visit The Cindermarch</source>
        <translation>Navštíviť The Cindermarch</translation>
    </message>
    <message>
        <source>Visit Grimwarden</source>
        <translation>Navštíviť Grimwarden</translation>
    </message>
    <message>
        <source>Qel High Score Lookup was made by Temrick of Valtrio Software - %1</source>
        <translation>Qel High Score Lookup vytvoril Temrick z Valtrio Software - %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skryť</translation>
    </message>
    <message>
        <source>The site %1 could not be opened: %2.</source>
        <translation>Stránku %1 sa nepodarilo otvoriť: %2.</translation>
    </message>
    <message>
        <source>Username Here</source>
        <translation>Zadajte meno</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Hľadať</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>[ :: Update Valtrio Software :: ]</source>
        <translation>[ :: Aktualizácia Valtrio Software :: ]</translation>
    </message>
    <message>
        <source>You&apos;r Version is: %1</source>
        <translation>Vaša verzia: %1</translation>
    </message>
    <message>
        <source>Download the newer version of the program</source>
        <translation>Stiahnuť novšiu verziu programu</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Zavrieť toto okno</translation>
    </message>
    <message>
        <source>Update notes</source>
        <translation>Poznámky k aktualizácii</translation>
    </message>
    <message>
        <source>What is new in the newer version</source>
        <translation>Čo prináša novšia verzia</translation>
    </message>
    <message>
        <source>Thanks for updating</source>
        <translation>Poďakovanie za aktualizáciu</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>Verzia tohto programu</translation>
    </message>
    <message>
        <source>Heading of the update notes</source>
        <translation>Nadpis poznámok k aktualizácii</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Oddeľovač</translation>
    </message>
    <message>
        <source>A line below the version</source>
        <translation>Čiara pod verziou</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Baner</translation>
    </message>
    <message>
        <source>The white banner behind the thanks</source>
        <translation>Biely baner za poďakovaním</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovať</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Novinky:</translation>
    </message>
    <message>
        <source>Thankyou for updating Valtrio Software this gives you the most reliable version of our software.</source>
        <translation>Ďakujeme, že ste aktualizovali Valtrio Software: teraz máte najspoľahlivejšiu verziu nášho softvéru.</translation>
    </message>
</context>
</TS>
