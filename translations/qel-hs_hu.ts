<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>CommandLine</name>
    <message>
        <source>The window system plugin to use.</source>
        <translation>A használandó ablakkezelő-rendszer bővítmény.</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>Hol kell ablakkezelő-rendszer bővítményeket keresni.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>A használandó platformtéma.</translation>
    </message>
    <message>
        <source>An input plugin to load; may be given more than once.</source>
        <translation>Betöltendő beviteli bővítmény; többször is megadható.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry, as in 100x100+50+50.</source>
        <translation>Az első ablak geometriája, például 100x100+50+50.</translation>
    </message>
    <message>
        <source>The windows&apos; default icon.</source>
        <translation>Az ablakok alapértelmezett ikonja.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>Az első ablak címe.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Jobbról balra rendezi el az ablakokat.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>A visszaállítandó munkamenet.</translation>
    </message>
    <message>
        <source>The X11 display to open, in place of DISPLAY.</source>
        <translation>A megnyitandó X11-kijelző a DISPLAY helyett.</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>Az X11-példány neve.</translation>
    </message>
    <message>
        <source>Never grab the mouse (for debuggers).</source>
        <translation>Soha nem foglalja le az egeret (hibakeresőkhöz).</translation>
    </message>
    <message>
        <source>Grab the mouse even in a debugger.</source>
        <translation>Hibakeresőben is lefoglalja az egeret.</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>A használandó X11-visual.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>Ugyanaz, mint a -qwindowgeometry.</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>Ugyanaz, mint a -qwindowicon.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>Ugyanaz, mint a -qwindowtitle.</translation>
    </message>
    <message>
        <source>The widget style to use.</source>
        <translation>A használandó widgetstílus.</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>Alkalmazandó stíluslap.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at the end.</source>
        <translation>Kiírja, hány widget maradt meg a végén.</translation>
    </message>
    <message>
        <source>Turns the QML debugger on.</source>
        <translation>Bekapcsolja a QML-hibakeresőt.</translation>
    </message>
    <message>
        <source>Looks up a Qel player&apos;s high-score page by name.</source>
        <translation>Név alapján megkeresi egy Qel-játékos ranglistaoldalát.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Váratlan argumentum: %1.</translation>
    </message>
</context>
<context>
    <name>DesktopSaveDialog</name>
    <message>
        <source>Save File</source>
        <translation>Fájl mentése</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>A DISPLAY nincs beállítva</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>a(z) %1 kijelző nem nyitható meg</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>A WAYLAND_DISPLAY nincs beállítva</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened</source>
        <translation>a(z) %1 Wayland-kijelző nem nyitható meg</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, valamint %2</translation>
    </message>
    <message>
        <source>No display to open: %1.</source>
        <translation>Nincs megnyitható kijelző: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>the transfer stopped after %1 of %2</source>
        <translation>az átvitel %1 / %2 után megszakadt</translation>
    </message>
    <message>
        <source>the transfer stopped after %1</source>
        <translation>az átvitel %1 után megszakadt</translation>
    </message>
    <message>
        <source>%1 could not be saved: the folder %2 no longer exists.</source>
        <translation>A(z) %1 nem menthető: a(z) %2 mappa már nem létezik.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>A(z) %1 mentve.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>A(z) %1 nem menthető: %2.</translation>
    </message>
    <message>
        <source>The download was cancelled; %1 was not saved.</source>
        <translation>A letöltés megszakítva; a(z) %1 nem lett mentve.</translation>
    </message>
    <message>
        <source>The download failed: %1. %2 was not saved.</source>
        <translation>A letöltés sikertelen: %1. A(z) %2 nem lett mentve.</translation>
    </message>
</context>
<context>
    <name>DownloadWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 letöltése</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>%1 fogadva</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Mentve: %1</translation>
    </message>
    <message>
        <source>Cancelled %1</source>
        <translation>Megszakítva: %1</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <translation>Sikertelen: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>%p%</source>
        <comment>download progress in percent</comment>
        <translation>%p%</translation>
    </message>
</context>
<context>
    <name>EngineRequirements</name>
    <message>
        <source>The web engine does not start as root (the administrator) with its sandbox on. Run the program as a normal user, or turn the sandbox off by starting it with QTWEBENGINE_DISABLE_SANDBOX=1 set in its environment.</source>
        <translation>A webmotor nem indul el rootként (rendszergazdaként), ha a homokozója be van kapcsolva. Futtassa a programot normál felhasználóként, vagy kapcsolja ki a homokozót úgy, hogy a programot a környezetében beállított QTWEBENGINE_DISABLE_SANDBOX=1 változóval indítja.</translation>
    </message>
</context>
<context>
    <name>EngineWebView</name>
    <message>
        <source>This page has stopped responding. The next page asked for here opens afresh.</source>
        <translation>Ez az oldal nem válaszol. A következő itt kért oldal újonnan nyílik meg.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Address too long&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;Its address is %1 characters long; the web view loads addresses of up to %2 characters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Túl hosszú cím&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Ez az oldal nem jeleníthető meg&lt;/h1&gt;&lt;p&gt;A címe %1 karakter hosszú; a webnézet legfeljebb %2 karakteres címeket tölt be.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page stopped&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;The page at %1 stopped working %2 times, and is not loaded again by itself.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Az oldal leállt&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Ez az oldal nem jeleníthető meg&lt;/h1&gt;&lt;p&gt;A(z) %1 oldal %2 alkalommal leállt, ezért nem töltődik be újra magától.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>GuardedPage</name>
    <message>
        <source>The page %1 could not be opened in the browser: %2.</source>
        <translation>A(z) %1 oldal nem nyitható meg a böngészőben: %2.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Meghajtó</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Használat: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[kapcsolók]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Kapcsolók:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Megjeleníti a parancssori kapcsolók súgóját.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Megjeleníti a súgót a Qt saját kapcsolóival együtt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Megjeleníti a verzióinformációkat.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Ismeretlen kapcsoló: „%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Ismeretlen kapcsolók: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Hiányzó érték ez után: „%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Váratlan érték ez után: „%1”.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Megjeleníti a súgót, az általános Qt kapcsolókkal együtt.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Keresés itt:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Fájl &amp;neve:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fájlok típusa:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Minden fájl (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Menté&amp;s</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Megnyitás</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fájlok</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Ugrás vissza</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Bal</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Előre</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Ugrás előre</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Jobb</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Szülőkönyvtár</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Ugrás a szülőkönyvtárba</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Fel</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Új mappa létrehozása</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Egy új mappa létrehozása</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listanézet</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Váltás listanézet módra</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Részletes nézet</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Váltás részletes nézet módra</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Oldalsáv</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Helyek és könyvjelzők listája</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Át&amp;nevezés</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Rejtett fájlok megjelenítése</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Ú&amp;j mappa</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Megjelenítés </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 már létezik.
Szeretné lecserélni?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Módosítás dátuma</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Számítógép</translation>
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
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nem</translation>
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
        <translation>Bal</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobb</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Fel</translation>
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
        <translation>Enter</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Szóköz</translation>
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
        <translation>azonnal összeomlott</translation>
    </message>
    <message>
        <source>it ended at once with status %1</source>
        <translation>azonnal kilépett %1 állapotkóddal</translation>
    </message>
    <message>
        <source>the engine could not start it (error %1)</source>
        <translation>a motor nem tudta elindítani (hiba: %1)</translation>
    </message>
</context>
<context>
    <name>RendererStartWatch</name>
    <message>
        <source>The web engine&apos;s helper program %1 cannot show any page: %2. Reinstall Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the engine&apos;s own helper program.</source>
        <translation>A webmotor %1 segédprogramja egyetlen oldalt sem tud megjeleníteni: %2. Telepítse újra a Qt WebEngine-t, vagy ha a QTWEBENGINEPROCESS_PATH be van állítva, irányítsa a motor saját segédprogramjára.</translation>
    </message>
</context>
<context>
    <name>ShellBrowserLauncher</name>
    <message>
        <source>the program %1 ended with status %2</source>
        <translation>a(z) %1 program %2 állapotkóddal lépett ki</translation>
    </message>
    <message>
        <source> (no program for opening web addresses was found)</source>
        <translation> (nem található program webcímek megnyitásához)</translation>
    </message>
    <message>
        <source> (the program for opening web addresses failed)</source>
        <translation> (a webcímeket megnyitó program hibát jelzett)</translation>
    </message>
    <message>
        <source>the program %1 was not found</source>
        <translation>a(z) %1 program nem található</translation>
    </message>
    <message>
        <source>the program %1 could not be started (%2)</source>
        <translation>a(z) %1 program nem indítható el (%2)</translation>
    </message>
    <message>
        <source>the program %1 ended abnormally</source>
        <translation>a(z) %1 program rendellenesen lépett ki</translation>
    </message>
</context>
<context>
    <name>ViewDownloads</name>
    <message>
        <source>A download that this page started by itself was refused.</source>
        <translation>Az oldal által magától elindított letöltés elutasítva.</translation>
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
        <translation>A(z) %1 nem a program ezen verziójának webnézet-összetevője.</translation>
    </message>
    <message>
        <source>The web view component could not be loaded. %1</source>
        <translation>A webnézet-összetevő nem tölthető be. %1</translation>
    </message>
    <message>
        <source>The web view component (the library %1) was not found; it was looked for in %2.</source>
        <translation>A webnézet-összetevő (a(z) %1 függvénykönyvtár) nem található; a keresés helye: %2.</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>nincs mappa</translation>
    </message>
    <message>
        <source> and </source>
        <translation> és </translation>
    </message>
</context>
<context>
    <name>WebViewHost</name>
    <message>
        <source>%1: the page could not be loaded</source>
        <translation>%1: az oldal nem tölthető be</translation>
    </message>
</context>
<context>
    <name>frmQelHS</name>
    <message>
        <source>Player name</source>
        <translation>Játékosnév</translation>
    </message>
    <message>
        <source>Type the name of a player and press Enter to see the player&apos;s high scores</source>
        <translation>Írja be egy játékos nevét, és nyomja meg az Entert a játékos eredményeinek megtekintéséhez</translation>
    </message>
    <message>
        <source>Player name to compare</source>
        <translation>Összevetendő játékos neve</translation>
    </message>
    <message>
        <source>Type the name of a second player and press Enter to see that player&apos;s high scores beside the first</source>
        <translation>Írja be egy második játékos nevét, és nyomja meg az Entert, hogy az ő eredményei az elsőé mellett jelenjenek meg</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the left</source>
        <translation>A bal oldali mezőben megadott játékos megkeresése</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the right</source>
        <translation>A jobb oldali mezőben megadott játékos megkeresése</translation>
    </message>
    <message>
        <source>Show or hide a second panel to compare two players side by side</source>
        <translation>Második panel megjelenítése vagy elrejtése két játékos egymás melletti összevetéséhez</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Legjobb eredmények</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the left</source>
        <translation>A bal oldalon megkeresett játékos ranglistaoldala</translation>
    </message>
    <message>
        <source>High scores to compare</source>
        <translation>Összevetendő eredmények</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the right</source>
        <translation>A jobb oldalon megkeresett játékos ranglistaoldala</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Összevetés</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Webhelyek</translation>
    </message>
    <message>
        <source>Visit Valtrio</source>
        <translation>Valtrio meglátogatása</translation>
    </message>
    <message>
        <source>Visit Temrick&apos;s Site</source>
        <translation>Temrick webhelyének meglátogatása</translation>
    </message>
    <message>
        <source>Visit The Cindermarch</source>
        <translation>The Cindermarch meglátogatása</translation>
    </message>
    <message>
        <source>Visit Grimwarden</source>
        <translation>Grimwarden meglátogatása</translation>
    </message>
    <message>
        <source>Qel High Score Lookup was made by Temrick of Valtrio Software - %1</source>
        <translation>A Qel High Score Lookup programot Temrick (Valtrio Software) készítette - %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Elrejtés</translation>
    </message>
    <message>
        <source>The site %1 could not be opened: %2.</source>
        <translation>A(z) %1 webhely nem nyitható meg: %2.</translation>
    </message>
    <message>
        <source>Username Here</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Keres</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>[ :: Update Valtrio Software :: ]</source>
        <translation>[ :: Valtrio Software frissítése :: ]</translation>
    </message>
    <message>
        <source>You&apos;r Version is: %1</source>
        <translation>Az Ön verziója: %1</translation>
    </message>
    <message>
        <source>Download the newer version of the program</source>
        <translation>A program újabb verziójának letöltése</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Az ablak bezárása</translation>
    </message>
    <message>
        <source>Update notes</source>
        <translation>Újdonságok</translation>
    </message>
    <message>
        <source>What is new in the newer version</source>
        <translation>Az újabb verzió újdonságai</translation>
    </message>
    <message>
        <source>Thanks for updating</source>
        <translation>Köszönet a frissítésért</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>A program verziója</translation>
    </message>
    <message>
        <source>Heading of the update notes</source>
        <translation>Az újdonságok címsora</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Elválasztó</translation>
    </message>
    <message>
        <source>A line below the version</source>
        <translation>Vonal a verzió alatt</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Szalag</translation>
    </message>
    <message>
        <source>The white banner behind the thanks</source>
        <translation>A köszönet mögötti fehér szalag</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Újdonságok:</translation>
    </message>
    <message>
        <source>Thankyou for updating Valtrio Software this gives you the most reliable version of our software.</source>
        <translation>Köszönjük, hogy frissítette a Valtrio Software programját: így szoftverünk legmegbízhatóbb verzióját használja.</translation>
    </message>
</context>
</TS>
