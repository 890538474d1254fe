<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>CommandLine</name>
    <message>
        <source>The window system plugin to use.</source>
        <translation>Přídavný modul okenního systému, který se má použít.</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>Kde hledat přídavné moduly okenního systému.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>Motiv platformy, který se má použít.</translation>
    </message>
    <message>
        <source>An input plugin to load; may be given more than once.</source>
        <translation>Vstupní přídavný modul, který se má načíst; lze zadat vícekrát.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry, as in 100x100+50+50.</source>
        <translation>Geometrie prvního okna, například 100x100+50+50.</translation>
    </message>
    <message>
        <source>The windows&apos; default icon.</source>
        <translation>Výchozí ikona oken.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>Název prvního okna.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Rozvrhne okna zprava doleva.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>Relace, která se má obnovit.</translation>
    </message>
    <message>
        <source>The X11 display to open, in place of DISPLAY.</source>
        <translation>Displej X11, který se má otevřít, místo DISPLAY.</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>Název instance X11.</translation>
    </message>
    <message>
        <source>Never grab the mouse (for debuggers).</source>
        <translation>Nikdy nezachytávat myš (pro ladicí programy).</translation>
    </message>
    <message>
        <source>Grab the mouse even in a debugger.</source>
        <translation>Zachytávat myš i v ladicím programu.</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>Vizuál X11, který se má použít.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>Totéž co -qwindowgeometry.</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>Totéž co -qwindowicon.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>Totéž co -qwindowtitle.</translation>
    </message>
    <message>
        <source>The widget style to use.</source>
        <translation>Styl widgetů, který se má použít.</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>Šablona stylů, která se má použít.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at the end.</source>
        <translation>Na konci vypíše, kolik widgetů zůstalo.</translation>
    </message>
    <message>
        <source>Turns the QML debugger on.</source>
        <translation>Zapne ladicí program QML.</translation>
    </message>
    <message>
        <source>Looks up a Qel player&apos;s high-score page by name.</source>
        <translation>Vyhledá podle jména stránku s nejlepšími skóre hráče Qel.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Neočekávaný argument %1.</translation>
    </message>
</context>
<context>
    <name>DesktopSaveDialog</name>
    <message>
        <source>Save File</source>
        <translation>Uložit soubor</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>Proměnná DISPLAY není nastavena</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>displej %1 nelze otevřít</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>Proměnná WAYLAND_DISPLAY není nastavena</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened</source>
        <translation>displej Wayland %1 nelze otevřít</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>No display to open: %1.</source>
        <translation>Není žádný displej k otevření: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>the transfer stopped after %1 of %2</source>
        <translation>přenos se zastavil po %1 z %2</translation>
    </message>
    <message>
        <source>the transfer stopped after %1</source>
        <translation>přenos se zastavil po %1</translation>
    </message>
    <message>
        <source>%1 could not be saved: the folder %2 no longer exists.</source>
        <translation>Soubor %1 se nepodařilo uložit: složka %2 již neexistuje.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Soubor %1 byl uložen.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>Soubor %1 se nepodařilo uložit: %2.</translation>
    </message>
    <message>
        <source>The download was cancelled; %1 was not saved.</source>
        <translation>Stahování bylo zrušeno; soubor %1 nebyl uložen.</translation>
    </message>
    <message>
        <source>The download failed: %1. %2 was not saved.</source>
        <translation>Stahování se nezdařilo: %1. Soubor %2 nebyl uložen.</translation>
    </message>
</context>
<context>
    <name>DownloadWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Stahuje se %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>Přijato: %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Uloženo: %1</translation>
    </message>
    <message>
        <source>Cancelled %1</source>
        <translation>Zrušeno: %1</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <translation>Nezdařilo se: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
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
        <translation>Webový engine se nespustí jako root (správce), když je zapnutý jeho sandbox. Spusťte program jako běžný uživatel, nebo sandbox vypněte tak, že program spustíte s nastavenou proměnnou prostředí QTWEBENGINE_DISABLE_SANDBOX=1.</translation>
    </message>
</context>
<context>
    <name>EngineWebView</name>
    <message>
        <source>This page has stopped responding. The next page asked for here opens afresh.</source>
        <translation>Tato stránka přestala odpovídat. Další stránka, o kterou zde požádáte, se otevře znovu od začátku.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Address too long&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;Its address is %1 characters long; the web view loads addresses of up to %2 characters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Adresa je příliš dlouhá&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Tuto stránku nelze zobrazit&lt;/h1&gt;&lt;p&gt;Její adresa má %1 znaků; webové zobrazení načítá adresy o délce nejvýše %2 znaků.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page stopped&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;The page at %1 stopped working %2 times, and is not loaded again by itself.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Stránka zastavena&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Tuto stránku nelze zobrazit&lt;/h1&gt;&lt;p&gt;Stránka %1 přestala fungovat %2krát a sama se znovu nenačte.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>GuardedPage</name>
    <message>
        <source>The page %1 could not be opened in the browser: %2.</source>
        <translation>Stránku %1 se nepodařilo otevřít v prohlížeči: %2.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Disková jednotka</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámý</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Použití: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[volby]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Volby:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zobrazí nápovědu k volbám příkazového řádku.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zobrazí nápovědu včetně voleb specifických pro Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zobrazí informace o verzi.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Neznámá volba „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Neznámé volby: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Chybějící hodnota po „%1“.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Neočekávaná hodnota po „%1“.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Zobrazí nápovědu včetně voleb specifických pro Qt.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Hledat v:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Název &amp;souboru:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Soubory typu:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otevřít</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Soubory</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Jít zpět</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dopředu</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Jít dopředu</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Nadřazený adresář</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Jít do rodičovského adresáře</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Vytvořit novou složku</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Vytvořit novou složku</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Pohled se seznamem</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Změnit na režim pohledu se seznamem</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Podrobný pohled</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Změnit na režim s podrobným pohledem</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Postranní panel</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Seznam míst a záložek</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Přejmenovat</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Smazat</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Ukázat skryté soubory</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nová složka</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Ukázat </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Soubor %1 již existuje.
Chcete jej nahradit?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Datum změny</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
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
        <translation>Zpět-Tab</translation>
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
        <translation>Esc</translation>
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
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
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
        <translation>Mezerník</translation>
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
        <translation>ihned spadl</translation>
    </message>
    <message>
        <source>it ended at once with status %1</source>
        <translation>ihned skončil se stavem %1</translation>
    </message>
    <message>
        <source>the engine could not start it (error %1)</source>
        <translation>engine jej nemohl spustit (chyba %1)</translation>
    </message>
</context>
<context>
    <name>RendererStartWatch</name>
    <message>
        <source>The web engine&apos;s helper program %1 cannot show any page: %2. Reinstall Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the engine&apos;s own helper program.</source>
        <translation>Pomocný program %1 webového enginu nemůže zobrazit žádnou stránku: %2. Přeinstalujte Qt WebEngine, nebo pokud je nastavena proměnná QTWEBENGINEPROCESS_PATH, nasměrujte ji na vlastní pomocný program enginu.</translation>
    </message>
</context>
<context>
    <name>ShellBrowserLauncher</name>
    <message>
        <source>the program %1 ended with status %2</source>
        <translation>program %1 skončil se stavem %2</translation>
    </message>
    <message>
        <source> (no program for opening web addresses was found)</source>
        <translation> (nebyl nalezen žádný program pro otevírání webových adres)</translation>
    </message>
    <message>
        <source> (the program for opening web addresses failed)</source>
        <translation> (program pro otevírání webových adres selhal)</translation>
    </message>
    <message>
        <source>the program %1 was not found</source>
        <translation>program %1 nebyl nalezen</translation>
    </message>
    <message>
        <source>the program %1 could not be started (%2)</source>
        <translation>program %1 nelze spustit (%2)</translation>
    </message>
    <message>
        <source>the program %1 ended abnormally</source>
        <translation>program %1 skončil neobvyklým způsobem</translation>
    </message>
</context>
<context>
    <name>ViewDownloads</name>
    <message>
        <source>A download that this page started by itself was refused.</source>
        <translation>Stahování, které tato stránka spustila sama od sebe, bylo odmítnuto.</translation>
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
        <translation>%1 není komponenta webového zobrazení této verze programu.</translation>
    </message>
    <message>
        <source>The web view component could not be loaded. %1</source>
        <translation>Komponentu webového zobrazení nelze načíst. %1</translation>
    </message>
    <message>
        <source>The web view component (the library %1) was not found; it was looked for in %2.</source>
        <translation>Komponenta webového zobrazení (knihovna %1) nebyla nalezena; prohledaná umístění: %2.</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>žádná</translation>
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
        <translation>%1: stránku nelze načíst</translation>
    </message>
</context>
<context>
    <name>frmQelHS</name>
    <message>
        <source>Player name</source>
        <translation>Jméno hráče</translation>
    </message>
    <message>
        <source>Type the name of a player and press Enter to see the player&apos;s high scores</source>
        <translation>Zadejte jméno hráče a stiskněte Enter pro zobrazení jeho nejlepších skóre</translation>
    </message>
    <message>
        <source>Player name to compare</source>
        <translation>Jméno hráče k porovnání</translation>
    </message>
    <message>
        <source>Type the name of a second player and press Enter to see that player&apos;s high scores beside the first</source>
        <translation>Zadejte jméno druhého hráče a stiskněte Enter pro zobrazení jeho nejlepších skóre vedle skóre prvního hráče</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the left</source>
        <translation>Vyhledat hráče zadaného v poli vlevo</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the right</source>
        <translation>Vyhledat hráče zadaného v poli vpravo</translation>
    </message>
    <message>
        <source>Show or hide a second panel to compare two players side by side</source>
        <translation>Zobrazit nebo skrýt druhý panel pro porovnání dvou hráčů vedle sebe</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Nejlepší skóre</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the left</source>
        <translation>Stránka s nejlepšími skóre hráče vyhledaného vlevo</translation>
    </message>
    <message>
        <source>High scores to compare</source>
        <translation>Nejlepší skóre k porovnání</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the right</source>
        <translation>Stránka s nejlepšími skóre hráče vyhledaného vpravo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porovnat</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Webové stránky</translation>
    </message>
    <message>
        <source>Visit Valtrio</source>
        <translation>Navštívit Valtrio</translation>
    </message>
    <message>
        <source>Visit Temrick&apos;s Site</source>
        <translation>Navštívit stránky Temricka</translation>
    </message>
    <message>
        <source>Visit The Cindermarch</source>
        <translation>Navštívit The Cindermarch</translation>
    </message>
    <message>
        <source>Visit Grimwarden</source>
        <translation>Navštívit Grimwarden</translation>
    </message>
    <message>
        <source>Qel High Score Lookup was made by Temrick of Valtrio Software - %1</source>
        <translation>Qel High Score Lookup vytvořil Temrick z Valtrio Software - %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skrýt</translation>
    </message>
    <message>
        <source>The site %1 could not be opened: %2.</source>
        <translation>Stránky %1 nelze otevřít: %2.</translation>
    </message>
    <message>
        <source>Username Here</source>
        <translation>Zadejte jméno</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Hledat</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>[ :: Update Valtrio Software :: ]</source>
        <translation>[ :: Aktualizace Valtrio Software :: ]</translation>
    </message>
    <message>
        <source>You&apos;r Version is: %1</source>
        <translation>Vaše verze: %1</translation>
    </message>
    <message>
        <source>Download the newer version of the program</source>
        <translation>Stáhnout novější verzi programu</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Zavřít toto okno</translation>
    </message>
    <message>
        <source>Update notes</source>
        <translation>Novinky</translation>
    </message>
    <message>
        <source>What is new in the newer version</source>
        <translation>Co přináší novější verze</translation>
    </message>
    <message>
        <source>Thanks for updating</source>
        <translation>Poděkování za aktualizaci</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>Verze tohoto programu</translation>
    </message>
    <message>
        <source>Heading of the update notes</source>
        <translation>Nadpis novinek</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Oddělovač</translation>
    </message>
    <message>
        <source>A line below the version</source>
        <translation>Čára pod verzí</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Pruh</translation>
    </message>
    <message>
        <source>The white banner behind the thanks</source>
        <translation>Bílý pruh za poděkováním</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Novinky:</translation>
    </message>
    <message>
        <source>Thankyou for updating Valtrio Software this gives you the most reliable version of our software.</source>
        <translation>Děkujeme, že jste aktualizovali Valtrio Software: nyní máte nejspolehlivější verzi našeho softwaru.</translation>
    </message>
</context>
</TS>
