<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr">
<context>
    <name>CommandLine</name>
    <message>
        <source>The window system plugin to use.</source>
        <translation>Dodatak sustava prozora koji će se koristiti.</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>Gdje tražiti dodatke sustava prozora.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>Tema platforme koja će se koristiti.</translation>
    </message>
    <message>
        <source>An input plugin to load; may be given more than once.</source>
        <translation>Dodatak za unos koji će se učitati; može se navesti više puta.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry, as in 100x100+50+50.</source>
        <translation>Geometrija prvog prozora, npr. 100x100+50+50.</translation>
    </message>
    <message>
        <source>The windows&apos; default icon.</source>
        <translation>Zadana ikona prozora.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>Naslov prvog prozora.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Raspoređuje prozore zdesna nalijevo.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>Sesija koja će se vratiti.</translation>
    </message>
    <message>
        <source>The X11 display to open, in place of DISPLAY.</source>
        <translation>X11 zaslon koji će se otvoriti, umjesto DISPLAY.</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>Ime X11 instance.</translation>
    </message>
    <message>
        <source>Never grab the mouse (for debuggers).</source>
        <translation>Nikada ne zauzimaj miš (za programe za ispravljanje pogrešaka).</translation>
    </message>
    <message>
        <source>Grab the mouse even in a debugger.</source>
        <translation>Zauzmi miš čak i unutar programa za ispravljanje pogrešaka.</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>X11 vizual koji će se koristiti.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>Isto kao -qwindowgeometry.</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>Isto kao -qwindowicon.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>Isto kao -qwindowtitle.</translation>
    </message>
    <message>
        <source>The widget style to use.</source>
        <translation>Stil widgeta koji će se koristiti.</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>List stilova koji će se primijeniti.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at the end.</source>
        <translation>Na kraju ispisuje koliko je widgeta preostalo.</translation>
    </message>
    <message>
        <source>Turns the QML debugger on.</source>
        <translation>Uključuje QML program za ispravljanje pogrešaka.</translation>
    </message>
    <message>
        <source>Looks up a Qel player&apos;s high-score page by name.</source>
        <translation>Traži stranicu s najboljim rezultatima Qel igrača prema imenu.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Neočekivani argument %1.</translation>
    </message>
</context>
<context>
    <name>DesktopSaveDialog</name>
    <message>
        <source>Save File</source>
        <translation>Spremi datoteku</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY nije postavljen</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>zaslon %1 nije moguće otvoriti</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY nije postavljen</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened</source>
        <translation>Wayland zaslon %1 nije moguće otvoriti</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>No display to open: %1.</source>
        <translation>Nema zaslona za otvaranje: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>the transfer stopped after %1 of %2</source>
        <translation>prijenos je prekinut nakon %1 od %2</translation>
    </message>
    <message>
        <source>the transfer stopped after %1</source>
        <translation>prijenos je prekinut nakon %1</translation>
    </message>
    <message>
        <source>%1 could not be saved: the folder %2 no longer exists.</source>
        <translation>Datoteku %1 nije bilo moguće spremiti: mapa %2 više ne postoji.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Datoteka %1 je spremljena.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>Datoteku %1 nije bilo moguće spremiti: %2.</translation>
    </message>
    <message>
        <source>The download was cancelled; %1 was not saved.</source>
        <translation>Preuzimanje je otkazano; datoteka %1 nije spremljena.</translation>
    </message>
    <message>
        <source>The download failed: %1. %2 was not saved.</source>
        <translation>Preuzimanje nije uspjelo: %1. Datoteka %2 nije spremljena.</translation>
    </message>
</context>
<context>
    <name>DownloadWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Preuzimanje datoteke %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 od %2</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>Primljeno: %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Spremljeno: %1</translation>
    </message>
    <message>
        <source>Cancelled %1</source>
        <translation>Otkazano: %1</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <translation>Neuspjelo: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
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
        <translation>Web mehanizam ne pokreće se kao root (administrator) dok mu je uključen sandbox. Pokrenite program kao običan korisnik ili isključite sandbox tako da ga pokrenete s postavkom QTWEBENGINE_DISABLE_SANDBOX=1 u njegovom okruženju.</translation>
    </message>
</context>
<context>
    <name>EngineWebView</name>
    <message>
        <source>This page has stopped responding. The next page asked for here opens afresh.</source>
        <translation>Ova stranica više ne reagira. Sljedeća stranica zatražena ovdje otvorit će se iznova.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Address too long&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;Its address is %1 characters long; the web view loads addresses of up to %2 characters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Adresa je predugačka&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Ovu stranicu nije moguće prikazati&lt;/h1&gt;&lt;p&gt;Njezina adresa ima %1 znakova; web prikaz učitava adrese do %2 znakova.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page stopped&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;The page at %1 stopped working %2 times, and is not loaded again by itself.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Stranica je zaustavljena&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Ovu stranicu nije moguće prikazati&lt;/h1&gt;&lt;p&gt;Stranica %1 prestala je raditi %2 puta i neće se sama ponovno učitati.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>GuardedPage</name>
    <message>
        <source>The page %1 could not be opened in the browser: %2.</source>
        <translation>Stranicu %1 nije bilo moguće otvoriti u pregledniku: %2.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Pogonska jedinica</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nepoznato</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Primjena: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opcije]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcije:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Prikazuje pomoć za opcije naredbenog retka.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Prikazuje pomoć uključujući opcije specifične za Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Prikazuje podatke o verziji.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nepoznata opcija „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Nepoznate opcije: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Nedostaje vrijednost nakon „%1“.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Neočekivana vrijednost nakon „%1“.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Prikazuje pomoć uključujući opcije specifične za Qt.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Pogledaj u:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Ime datoteke:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Datoteke ove vrste:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Spremi</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otvori</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Datoteke</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Natrag</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Idi natrag</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Lijevo</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Naprijed</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Idi naprijed</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Desno</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Nadređeni direktorij</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Prijeđi na nadređeni direktorij</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Gore</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Stvori novu mapu</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Stvori novu mapu</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Popisni prikaz</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Promijeni u popisni prikaz</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detaljni prikaz</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Promijeni u detaljni prikaz</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Bočna traka</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Popis mjesta i knjižnih oznaka</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Preimenuj</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ukloni</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Prikaži &amp;skrivene datoteke</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nova mapa</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Prikaži </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 već postoji.
Želiš li je zamijeniti?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veličina</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Datum promjene</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Računalo</translation>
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
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvori</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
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
        <translation>Nazad</translation>
    </message>
    <message>
        <source>Backtab</source>
        <translation>Tabulator nazad</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Kraj</translation>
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
        <translation>Početna</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Umetni</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lijevo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Gore</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Ispiši</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Razmaknica</translation>
    </message>
    <message>
        <source>SysReq</source>
        <translation>Sustavski zahtjev</translation>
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
        <translation>srušio se odmah</translation>
    </message>
    <message>
        <source>it ended at once with status %1</source>
        <translation>odmah je završio sa statusom %1</translation>
    </message>
    <message>
        <source>the engine could not start it (error %1)</source>
        <translation>mehanizam ga nije mogao pokrenuti (greška %1)</translation>
    </message>
</context>
<context>
    <name>RendererStartWatch</name>
    <message>
        <source>The web engine&apos;s helper program %1 cannot show any page: %2. Reinstall Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the engine&apos;s own helper program.</source>
        <translation>Pomoćni program %1 web mehanizma ne može prikazati nijednu stranicu: %2. Ponovno instalirajte Qt WebEngine ili, ako je QTWEBENGINEPROCESS_PATH postavljen, usmjerite ga na vlastiti pomoćni program mehanizma.</translation>
    </message>
</context>
<context>
    <name>ShellBrowserLauncher</name>
    <message>
        <source>the program %1 ended with status %2</source>
        <translation>program %1 završio je sa statusom %2</translation>
    </message>
    <message>
        <source> (no program for opening web addresses was found)</source>
        <translation> (nije pronađen program za otvaranje web adresa)</translation>
    </message>
    <message>
        <source> (the program for opening web addresses failed)</source>
        <translation> (program za otvaranje web adresa nije uspio)</translation>
    </message>
    <message>
        <source>the program %1 was not found</source>
        <translation>program %1 nije pronađen</translation>
    </message>
    <message>
        <source>the program %1 could not be started (%2)</source>
        <translation>program %1 nije bilo moguće pokrenuti (%2)</translation>
    </message>
    <message>
        <source>the program %1 ended abnormally</source>
        <translation>program %1 završio je nepravilno</translation>
    </message>
</context>
<context>
    <name>ViewDownloads</name>
    <message>
        <source>A download that this page started by itself was refused.</source>
        <translation>Odbijeno je preuzimanje koje je ova stranica sama pokrenula.</translation>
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
        <translation>%1 nije komponenta web prikaza ove verzije programa.</translation>
    </message>
    <message>
        <source>The web view component could not be loaded. %1</source>
        <translation>Komponentu web prikaza nije bilo moguće učitati. %1</translation>
    </message>
    <message>
        <source>The web view component (the library %1) was not found; it was looked for in %2.</source>
        <translation>Komponenta web prikaza (biblioteka %1) nije pronađena; mjesta pretrage: %2.</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>nijedno</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
</context>
<context>
    <name>WebViewHost</name>
    <message>
        <source>%1: the page could not be loaded</source>
        <translation>%1: stranicu nije bilo moguće učitati</translation>
    </message>
</context>
<context>
    <name>frmQelHS</name>
    <message>
        <source>Player name</source>
        <translation>Ime igrača</translation>
    </message>
    <message>
        <source>Type the name of a player and press Enter to see the player&apos;s high scores</source>
        <translation>Upišite ime igrača i pritisnite Enter da biste vidjeli njegove najbolje rezultate</translation>
    </message>
    <message>
        <source>Player name to compare</source>
        <translation>Ime igrača za usporedbu</translation>
    </message>
    <message>
        <source>Type the name of a second player and press Enter to see that player&apos;s high scores beside the first</source>
        <translation>Upišite ime drugog igrača i pritisnite Enter da biste vidjeli njegove najbolje rezultate pokraj rezultata prvog</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the left</source>
        <translation>Potraži igrača upisanog u lijevo polje</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the right</source>
        <translation>Potraži igrača upisanog u desno polje</translation>
    </message>
    <message>
        <source>Show or hide a second panel to compare two players side by side</source>
        <translation>Prikaži ili sakrij drugu ploču za usporedbu dvaju igrača jednog pokraj drugog</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Najbolji rezultati</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the left</source>
        <translation>Stranica s najboljim rezultatima igrača potraženog lijevo</translation>
    </message>
    <message>
        <source>High scores to compare</source>
        <translation>Najbolji rezultati za usporedbu</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the right</source>
        <translation>Stranica s najboljim rezultatima igrača potraženog desno</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Usporedi</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ažuriraj</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izađi</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Web stranice</translation>
    </message>
    <message>
        <source>Visit Valtrio</source>
        <translation>Posjeti Valtrio</translation>
    </message>
    <message>
        <source>Visit Temrick&apos;s Site</source>
        <translation>Posjeti Temrickovu stranicu</translation>
    </message>
    <message>
        <source>Visit The Cindermarch</source>
        <translation>Posjeti The Cindermarch</translation>
    </message>
    <message>
        <source>Visit Grimwarden</source>
        <translation>Posjeti Grimwarden</translation>
    </message>
    <message>
        <source>Qel High Score Lookup was made by Temrick of Valtrio Software - %1</source>
        <translation>Qel High Score Lookup izradio je Temrick iz Valtrio Software - %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Sakrij</translation>
    </message>
    <message>
        <source>The site %1 could not be opened: %2.</source>
        <translation>Stranicu %1 nije bilo moguće otvoriti: %2.</translation>
    </message>
    <message>
        <source>Username Here</source>
        <translation>Korisničko ime</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Traži</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>[ :: Update Valtrio Software :: ]</source>
        <translation>[ :: Ažuriranje Valtrio Software :: ]</translation>
    </message>
    <message>
        <source>You&apos;r Version is: %1</source>
        <translation>Vaša verzija: %1</translation>
    </message>
    <message>
        <source>Download the newer version of the program</source>
        <translation>Preuzmi noviju verziju programa</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Zatvori ovaj prozor</translation>
    </message>
    <message>
        <source>Update notes</source>
        <translation>Novosti</translation>
    </message>
    <message>
        <source>What is new in the newer version</source>
        <translation>Što donosi novija verzija</translation>
    </message>
    <message>
        <source>Thanks for updating</source>
        <translation>Zahvala na ažuriranju</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>Verzija ovog programa</translation>
    </message>
    <message>
        <source>Heading of the update notes</source>
        <translation>Naslov novosti</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Razdjelnik</translation>
    </message>
    <message>
        <source>A line below the version</source>
        <translation>Crta ispod verzije</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Traka</translation>
    </message>
    <message>
        <source>The white banner behind the thanks</source>
        <translation>Bijela traka iza zahvale</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ažuriraj</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Novosti:</translation>
    </message>
    <message>
        <source>Thankyou for updating Valtrio Software this gives you the most reliable version of our software.</source>
        <translation>Hvala što ste ažurirali Valtrio Software: sada imate najpouzdaniju verziju našeg softvera.</translation>
    </message>
</context>
</TS>
