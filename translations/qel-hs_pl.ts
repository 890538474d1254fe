<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CommandLine</name>
    <message>
        <source>The window system plugin to use.</source>
        <translation>Wtyczka systemu okien, która ma zostać użyta.</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>Gdzie szukać wtyczek systemu okien.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>Motyw platformy, który ma zostać użyty.</translation>
    </message>
    <message>
        <source>An input plugin to load; may be given more than once.</source>
        <translation>Wtyczka wprowadzania do załadowania; można podać kilka razy.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry, as in 100x100+50+50.</source>
        <translation>Geometria pierwszego okna, np. 100x100+50+50.</translation>
    </message>
    <message>
        <source>The windows&apos; default icon.</source>
        <translation>Domyślna ikona okien.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>Tytuł pierwszego okna.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Układa okna od prawej do lewej.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>Sesja do przywrócenia.</translation>
    </message>
    <message>
        <source>The X11 display to open, in place of DISPLAY.</source>
        <translation>Wyświetlacz X11 do otwarcia zamiast DISPLAY.</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>Nazwa instancji X11.</translation>
    </message>
    <message>
        <source>Never grab the mouse (for debuggers).</source>
        <translation>Nigdy nie przechwytuj myszy (dla debuggerów).</translation>
    </message>
    <message>
        <source>Grab the mouse even in a debugger.</source>
        <translation>Przechwytuj mysz nawet w debuggerze.</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>Visual X11, który ma zostać użyty.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>To samo co -qwindowgeometry.</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>To samo co -qwindowicon.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>To samo co -qwindowtitle.</translation>
    </message>
    <message>
        <source>The widget style to use.</source>
        <translation>Styl widżetów, który ma zostać użyty.</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>Arkusz stylów do zastosowania.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at the end.</source>
        <translation>Wypisuje na koniec, ile widżetów pozostało.</translation>
    </message>
    <message>
        <source>Turns the QML debugger on.</source>
        <translation>Włącza debugger QML.</translation>
    </message>
    <message>
        <source>Looks up a Qel player&apos;s high-score page by name.</source>
        <translation>Wyszukuje stronę najlepszych wyników gracza Qel według nazwy.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Nieoczekiwany argument %1.</translation>
    </message>
</context>
<context>
    <name>DesktopSaveDialog</name>
    <message>
        <source>Save File</source>
        <translation>Zachowaj plik</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>zmienna DISPLAY nie jest ustawiona</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>nie można otworzyć wyświetlacza %1</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>zmienna WAYLAND_DISPLAY nie jest ustawiona</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened</source>
        <translation>nie można otworzyć wyświetlacza Wayland %1</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, a także %2</translation>
    </message>
    <message>
        <source>No display to open: %1.</source>
        <translation>Brak wyświetlacza do otwarcia: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>the transfer stopped after %1 of %2</source>
        <translation>transfer przerwał się po %1 z %2</translation>
    </message>
    <message>
        <source>the transfer stopped after %1</source>
        <translation>transfer przerwał się po %1</translation>
    </message>
    <message>
        <source>%1 could not be saved: the folder %2 no longer exists.</source>
        <translation>Nie można zachować %1: katalog %2 już nie istnieje.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Zachowano %1.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>Nie można zachować %1: %2.</translation>
    </message>
    <message>
        <source>The download was cancelled; %1 was not saved.</source>
        <translation>Pobieranie zostało anulowane; plik %1 nie został zachowany.</translation>
    </message>
    <message>
        <source>The download failed: %1. %2 was not saved.</source>
        <translation>Pobieranie nie powiodło się: %1. Plik %2 nie został zachowany.</translation>
    </message>
</context>
<context>
    <name>DownloadWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Pobieranie %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>Odebrano %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Zachowano %1</translation>
    </message>
    <message>
        <source>Cancelled %1</source>
        <translation>Anulowano %1</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <translation>Błąd: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>Silnik WWW nie uruchamia się jako root (administrator), gdy jego piaskownica jest włączona. Uruchom program jako zwykły użytkownik albo wyłącz piaskownicę, uruchamiając go ze zmienną środowiskową QTWEBENGINE_DISABLE_SANDBOX=1.</translation>
    </message>
</context>
<context>
    <name>EngineWebView</name>
    <message>
        <source>This page has stopped responding. The next page asked for here opens afresh.</source>
        <translation>Ta strona przestała odpowiadać. Następna strona otwarta tutaj zostanie wczytana od nowa.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Address too long&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;Its address is %1 characters long; the web view loads addresses of up to %2 characters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Za długi adres&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Nie można wyświetlić tej strony&lt;/h1&gt;&lt;p&gt;Długość jej adresu w znakach: %1; widok WWW wczytuje adresy o długości do %2 znaków.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page stopped&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;The page at %1 stopped working %2 times, and is not loaded again by itself.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Strona zatrzymana&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Nie można wyświetlić tej strony&lt;/h1&gt;&lt;p&gt;Strona %1 przestała działać %2 razy i nie zostanie już sama wczytana ponownie.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>GuardedPage</name>
    <message>
        <source>The page %1 could not be opened in the browser: %2.</source>
        <translation>Nie można otworzyć strony %1 w przeglądarce: %2.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Napęd</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Sposób użycia: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opcje]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Wyświetla pomoc dotyczącą opcji wiersza poleceń.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Wyświetla pomoc wraz z opcjami specyficznymi dla Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Wyświetla numer wersji.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nieznana opcja „%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Nieznane opcje: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Brak wartości po „%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Nieoczekiwana wartość po „%1”.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Wyświetla pomoc wraz z opcjami specyficznymi dla Qt.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Szukaj w:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Nazwa &amp;pliku:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Pliki rodzaju:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zachowaj</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Powrót</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Wróć</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Do przodu</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Przejdź dalej</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Katalog wyżej</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Przejdź do katalogu wyżej</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Utwórz nowy katalog</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Utwórz nowy katalog</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Pokaż listę</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Pokaż szczegóły</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Pasek boczny</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lista miejsc i zakładek</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Zmień nazwę</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Pokaż &amp;ukryte pliki</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nowy katalog</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Pokaż </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data modyfikacji</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zachowaj</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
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
        <translation>Katalog domowy</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Wydruk</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>SysReq</source>
        <translation>SysReq</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
</context>
<context>
    <name>RendererEndings</name>
    <message>
        <source>it crashed at once</source>
        <translation>awaria zaraz po uruchomieniu</translation>
    </message>
    <message>
        <source>it ended at once with status %1</source>
        <translation>zakończenie zaraz po uruchomieniu ze stanem %1</translation>
    </message>
    <message>
        <source>the engine could not start it (error %1)</source>
        <translation>silnik nie mógł go uruchomić (błąd %1)</translation>
    </message>
</context>
<context>
    <name>RendererStartWatch</name>
    <message>
        <source>The web engine&apos;s helper program %1 cannot show any page: %2. Reinstall Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the engine&apos;s own helper program.</source>
        <translation>Program pomocniczy %1 silnika WWW nie może wyświetlić żadnej strony: %2. Zainstaluj ponownie Qt WebEngine lub, jeśli ustawiona jest zmienna QTWEBENGINEPROCESS_PATH, wskaż w niej własny program pomocniczy silnika.</translation>
    </message>
</context>
<context>
    <name>ShellBrowserLauncher</name>
    <message>
        <source>the program %1 ended with status %2</source>
        <translation>program %1 zakończył się ze stanem %2</translation>
    </message>
    <message>
        <source> (no program for opening web addresses was found)</source>
        <translation> (nie znaleziono programu do otwierania adresów WWW)</translation>
    </message>
    <message>
        <source> (the program for opening web addresses failed)</source>
        <translation> (program do otwierania adresów WWW zawiódł)</translation>
    </message>
    <message>
        <source>the program %1 was not found</source>
        <translation>nie znaleziono programu %1</translation>
    </message>
    <message>
        <source>the program %1 could not be started (%2)</source>
        <translation>nie można uruchomić programu %1 (%2)</translation>
    </message>
    <message>
        <source>the program %1 ended abnormally</source>
        <translation>program %1 zakończył się nieprawidłowo</translation>
    </message>
</context>
<context>
    <name>ViewDownloads</name>
    <message>
        <source>A download that this page started by itself was refused.</source>
        <translation>Pobieranie, które ta strona rozpoczęła samodzielnie, zostało odrzucone.</translation>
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
        <translation>%1 nie jest składnikiem widoku WWW tej wersji programu.</translation>
    </message>
    <message>
        <source>The web view component could not be loaded. %1</source>
        <translation>Nie można załadować składnika widoku WWW. %1</translation>
    </message>
    <message>
        <source>The web view component (the library %1) was not found; it was looked for in %2.</source>
        <translation>Nie znaleziono składnika widoku WWW (biblioteki %1); przeszukane katalogi: %2.</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>brak</translation>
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
        <translation>%1: nie można wczytać strony</translation>
    </message>
</context>
<context>
    <name>frmQelHS</name>
    <message>
        <source>Player name</source>
        <translation>Nazwa gracza</translation>
    </message>
    <message>
        <source>Type the name of a player and press Enter to see the player&apos;s high scores</source>
        <translation>Wpisz nazwę gracza i naciśnij Enter, aby zobaczyć jego najlepsze wyniki</translation>
    </message>
    <message>
        <source>Player name to compare</source>
        <translation>Nazwa gracza do porównania</translation>
    </message>
    <message>
        <source>Type the name of a second player and press Enter to see that player&apos;s high scores beside the first</source>
        <translation>Wpisz nazwę drugiego gracza i naciśnij Enter, aby zobaczyć jego najlepsze wyniki obok wyników pierwszego</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the left</source>
        <translation>Wyszukaj gracza wpisanego w polu po lewej</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the right</source>
        <translation>Wyszukaj gracza wpisanego w polu po prawej</translation>
    </message>
    <message>
        <source>Show or hide a second panel to compare two players side by side</source>
        <translation>Pokaż lub ukryj drugi panel, aby porównać dwóch graczy obok siebie</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the left</source>
        <translation>Strona najlepszych wyników gracza wyszukanego po lewej</translation>
    </message>
    <message>
        <source>High scores to compare</source>
        <translation>Najlepsze wyniki do porównania</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the right</source>
        <translation>Strona najlepszych wyników gracza wyszukanego po prawej</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porównaj</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Strony WWW</translation>
    </message>
    <message>
        <source>Visit Valtrio</source>
        <translation>Odwiedź Valtrio</translation>
    </message>
    <message>
        <source>Visit Temrick&apos;s Site</source>
        <translation>Odwiedź stronę Temricka</translation>
    </message>
    <message>
        <source>Visit The Cindermarch</source>
        <translation>Odwiedź The Cindermarch</translation>
    </message>
    <message>
        <source>Visit Grimwarden</source>
        <translation>Odwiedź Grimwarden</translation>
    </message>
    <message>
        <source>Qel High Score Lookup was made by Temrick of Valtrio Software - %1</source>
        <translation>Qel High Score Lookup stworzył Temrick z Valtrio Software - %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>The site %1 could not be opened: %2.</source>
        <translation>Nie można otworzyć strony %1: %2.</translation>
    </message>
    <message>
        <source>Username Here</source>
        <translation>Wpisz nazwę</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Szukaj</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>[ :: Update Valtrio Software :: ]</source>
        <translation>[ :: Aktualizacja Valtrio Software :: ]</translation>
    </message>
    <message>
        <source>You&apos;r Version is: %1</source>
        <translation>Twoja wersja: %1</translation>
    </message>
    <message>
        <source>Download the newer version of the program</source>
        <translation>Pobierz nowszą wersję programu</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Zamknij to okno</translation>
    </message>
    <message>
        <source>Update notes</source>
        <translation>Informacje o aktualizacji</translation>
    </message>
    <message>
        <source>What is new in the newer version</source>
        <translation>Co nowego w nowszej wersji</translation>
    </message>
    <message>
        <source>Thanks for updating</source>
        <translation>Podziękowanie za aktualizację</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>Wersja tego programu</translation>
    </message>
    <message>
        <source>Heading of the update notes</source>
        <translation>Nagłówek informacji o aktualizacji</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>A line below the version</source>
        <translation>Linia pod wersją</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Baner</translation>
    </message>
    <message>
        <source>The white banner behind the thanks</source>
        <translation>Biały baner za podziękowaniem</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Co nowego:</translation>
    </message>
    <message>
        <source>Thankyou for updating Valtrio Software this gives you the most reliable version of our software.</source>
        <translation>Dziękujemy za aktualizację Valtrio Software: masz teraz najbardziej niezawodną wersję naszego programu.</translation>
    </message>
</context>
</TS>
