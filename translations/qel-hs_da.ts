<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>CommandLine</name>
    <message>
        <source>The window system plugin to use.</source>
        <translation>Det vinduessystem-plugin, der skal bruges.</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>Hvor der skal ledes efter vinduessystem-plugins.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>Det platformstema, der skal bruges.</translation>
    </message>
    <message>
        <source>An input plugin to load; may be given more than once.</source>
        <translation>Et input-plugin, der skal indlæses; kan angives flere gange.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry, as in 100x100+50+50.</source>
        <translation>Det første vindues geometri, f.eks. 100x100+50+50.</translation>
    </message>
    <message>
        <source>The windows&apos; default icon.</source>
        <translation>Vinduernes standardikon.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>Det første vindues titel.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Placerer vinduerne fra højre mod venstre.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>Den session, der skal gendannes.</translation>
    </message>
    <message>
        <source>The X11 display to open, in place of DISPLAY.</source>
        <translation>Den X11-skærm, der skal åbnes, i stedet for DISPLAY.</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>X11-instansnavnet.</translation>
    </message>
    <message>
        <source>Never grab the mouse (for debuggers).</source>
        <translation>Fang aldrig musen (til fejlfindere).</translation>
    </message>
    <message>
        <source>Grab the mouse even in a debugger.</source>
        <translation>Fang musen, også i en fejlfinder.</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>Den X11-visual, der skal bruges.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>Det samme som -qwindowgeometry.</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>Det samme som -qwindowicon.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>Det samme som -qwindowtitle.</translation>
    </message>
    <message>
        <source>The widget style to use.</source>
        <translation>Den widget-stil, der skal bruges.</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>Et stylesheet, der skal anvendes.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at the end.</source>
        <translation>Udskriver, hvor mange widgets der var tilbage til sidst.</translation>
    </message>
    <message>
        <source>Turns the QML debugger on.</source>
        <translation>Slår QML-fejlfinderen til.</translation>
    </message>
    <message>
        <source>Looks up a Qel player&apos;s high-score page by name.</source>
        <translation>Slår en Qel-spillers highscoreside op ud fra navnet.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Uventet argument %1.</translation>
    </message>
</context>
<context>
    <name>DesktopSaveDialog</name>
    <message>
        <source>Save File</source>
        <translation>Gem fil</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY er ikke angivet</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>skærmen %1 kan ikke åbnes</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY er ikke angivet</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened</source>
        <translation>Wayland-skærmen %1 kan ikke åbnes</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1 og %2</translation>
    </message>
    <message>
        <source>No display to open: %1.</source>
        <translation>Ingen skærm at åbne: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>the transfer stopped after %1 of %2</source>
        <translation>overførslen stoppede efter %1 af %2</translation>
    </message>
    <message>
        <source>the transfer stopped after %1</source>
        <translation>overførslen stoppede efter %1</translation>
    </message>
    <message>
        <source>%1 could not be saved: the folder %2 no longer exists.</source>
        <translation>%1 kunne ikke gemmes: mappen %2 findes ikke længere.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 er gemt.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>%1 kunne ikke gemmes: %2.</translation>
    </message>
    <message>
        <source>The download was cancelled; %1 was not saved.</source>
        <translation>Downloaden blev annulleret; %1 blev ikke gemt.</translation>
    </message>
    <message>
        <source>The download failed: %1. %2 was not saved.</source>
        <translation>Downloaden mislykkedes: %1. %2 blev ikke gemt.</translation>
    </message>
</context>
<context>
    <name>DownloadWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Downloader %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 af %2</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>%1 modtaget</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Gemt: %1</translation>
    </message>
    <message>
        <source>Cancelled %1</source>
        <translation>Annulleret: %1</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <translation>Mislykket: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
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
        <translation>Webmotoren starter ikke som root (administratoren), mens dens sandkasse er slået til. Kør programmet som almindelig bruger, eller slå sandkassen fra ved at starte det med QTWEBENGINE_DISABLE_SANDBOX=1 sat i dets miljø.</translation>
    </message>
</context>
<context>
    <name>EngineWebView</name>
    <message>
        <source>This page has stopped responding. The next page asked for here opens afresh.</source>
        <translation>Denne side svarer ikke længere. Den næste side, der bedes om her, åbnes på ny.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Address too long&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;Its address is %1 characters long; the web view loads addresses of up to %2 characters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Adressen er for lang&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Siden kunne ikke vises&lt;/h1&gt;&lt;p&gt;Dens adresse er %1 tegn lang; webvisningen indlæser adresser på op til %2 tegn.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page stopped&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;The page at %1 stopped working %2 times, and is not loaded again by itself.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Siden er stoppet&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Siden kunne ikke vises&lt;/h1&gt;&lt;p&gt;Siden på %1 holdt op med at virke %2 gange og indlæses ikke igen af sig selv.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>GuardedPage</name>
    <message>
        <source>The page %1 could not be opened in the browser: %2.</source>
        <translation>Siden %1 kunne ikke åbnes i browseren: %2.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drev</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Brug: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[valgmuligheder]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Valgmuligheder:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Viser hjælp til kommandolinjens tilvalg.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Viser hjælp, inklusive Qt-specifikke tilvalg.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Viser versionsinformation.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Ukendt valgmulighed “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Ukendte valgmuligheder: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Manglende værdi efter “%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Uventet værdi efter “%1”.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Viser hjælp, inklusive Qt-specifikke tilvalg.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Kig i:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Filnavn:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Filer af type:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Gem</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Åbn</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Gå tilbage</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Venstre</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Frem</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Gå fremad</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Højre</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Ovenliggende mappe</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Gå til den overliggende mappe</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Op</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Opret ny mappe</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Opret en ny mappe</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listevisning</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Skift til listevisningstilstand</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detaljeret visning</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Skift til detaljeret visningstilstand</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Sidebjælke</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Liste med steder og bogmærker</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Omdøb</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slet</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Vis s&amp;kjulte filer</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Ny mappe</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Vis </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 findes allerede.
Vil du erstatte den?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ændringsdato</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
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
        <translation>Skift</translation>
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
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Backtab</source>
        <translation>Tilbage-tabulator</translation>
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
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Op</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retur</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Mellemrum</translation>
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
        <translation>det gik ned med det samme</translation>
    </message>
    <message>
        <source>it ended at once with status %1</source>
        <translation>det afsluttede med det samme med status %1</translation>
    </message>
    <message>
        <source>the engine could not start it (error %1)</source>
        <translation>motoren kunne ikke starte det (fejl %1)</translation>
    </message>
</context>
<context>
    <name>RendererStartWatch</name>
    <message>
        <source>The web engine&apos;s helper program %1 cannot show any page: %2. Reinstall Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the engine&apos;s own helper program.</source>
        <translation>Webmotorens hjælpeprogram %1 kan ikke vise nogen side: %2. Geninstaller Qt WebEngine, eller lad QTWEBENGINEPROCESS_PATH, hvis den er sat, pege på motorens eget hjælpeprogram.</translation>
    </message>
</context>
<context>
    <name>ShellBrowserLauncher</name>
    <message>
        <source>the program %1 ended with status %2</source>
        <translation>programmet %1 afsluttede med status %2</translation>
    </message>
    <message>
        <source> (no program for opening web addresses was found)</source>
        <translation> (der blev ikke fundet noget program til at åbne webadresser)</translation>
    </message>
    <message>
        <source> (the program for opening web addresses failed)</source>
        <translation> (programmet til at åbne webadresser mislykkedes)</translation>
    </message>
    <message>
        <source>the program %1 was not found</source>
        <translation>programmet %1 blev ikke fundet</translation>
    </message>
    <message>
        <source>the program %1 could not be started (%2)</source>
        <translation>programmet %1 kunne ikke startes (%2)</translation>
    </message>
    <message>
        <source>the program %1 ended abnormally</source>
        <translation>programmet %1 afsluttede unormalt</translation>
    </message>
</context>
<context>
    <name>ViewDownloads</name>
    <message>
        <source>A download that this page started by itself was refused.</source>
        <translation>En download, som siden selv startede, blev afvist.</translation>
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
        <translation>%1 er ikke webvisningskomponenten til denne version af programmet.</translation>
    </message>
    <message>
        <source>The web view component could not be loaded. %1</source>
        <translation>Webvisningskomponenten kunne ikke indlæses. %1</translation>
    </message>
    <message>
        <source>The web view component (the library %1) was not found; it was looked for in %2.</source>
        <translation>Webvisningskomponenten (biblioteket %1) blev ikke fundet; der blev ledt i %2.</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>ingen mappe</translation>
    </message>
    <message>
        <source> and </source>
        <translation> og </translation>
    </message>
</context>
<context>
    <name>WebViewHost</name>
    <message>
        <source>%1: the page could not be loaded</source>
        <translation>%1: siden kunne ikke indlæses</translation>
    </message>
</context>
<context>
    <name>frmQelHS</name>
    <message>
        <source>Player name</source>
        <translation>Spillernavn</translation>
    </message>
    <message>
        <source>Type the name of a player and press Enter to see the player&apos;s high scores</source>
        <translation>Skriv navnet på en spiller, og tryk på Enter for at se spillerens highscores</translation>
    </message>
    <message>
        <source>Player name to compare</source>
        <translation>Spillernavn til sammenligning</translation>
    </message>
    <message>
        <source>Type the name of a second player and press Enter to see that player&apos;s high scores beside the first</source>
        <translation>Skriv navnet på en anden spiller, og tryk på Enter for at se den spillers highscores ved siden af den førstes</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the left</source>
        <translation>Slå spilleren i feltet til venstre op</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the right</source>
        <translation>Slå spilleren i feltet til højre op</translation>
    </message>
    <message>
        <source>Show or hide a second panel to compare two players side by side</source>
        <translation>Vis eller skjul et ekstra panel for at sammenligne to spillere side om side</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Highscores</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the left</source>
        <translation>Highscoresiden for spilleren, der er slået op til venstre</translation>
    </message>
    <message>
        <source>High scores to compare</source>
        <translation>Highscores til sammenligning</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the right</source>
        <translation>Highscoresiden for spilleren, der er slået op til højre</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Sammenlign</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Websteder</translation>
    </message>
    <message>
        <source>Visit Valtrio</source>
        <translation>Besøg Valtrio</translation>
    </message>
    <message>
        <source>Visit Temrick&apos;s Site</source>
        <translation>Besøg Temricks websted</translation>
    </message>
    <message>
        <source>Visit The Cindermarch</source>
        <translation>Besøg The Cindermarch</translation>
    </message>
    <message>
        <source>Visit Grimwarden</source>
        <translation>Besøg Grimwarden</translation>
    </message>
    <message>
        <source>Qel High Score Lookup was made by Temrick of Valtrio Software - %1</source>
        <translation>Qel High Score Lookup er lavet af Temrick fra Valtrio Software - %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skjul</translation>
    </message>
    <message>
        <source>The site %1 could not be opened: %2.</source>
        <translation>Webstedet %1 kunne ikke åbnes: %2.</translation>
    </message>
    <message>
        <source>Username Here</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Søg</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>[ :: Update Valtrio Software :: ]</source>
        <translation>[ :: Opdater Valtrio Software :: ]</translation>
    </message>
    <message>
        <source>You&apos;r Version is: %1</source>
        <translation>Din version: %1</translation>
    </message>
    <message>
        <source>Download the newer version of the program</source>
        <translation>Download den nyere version af programmet</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Luk dette vindue</translation>
    </message>
    <message>
        <source>Update notes</source>
        <translation>Nyheder</translation>
    </message>
    <message>
        <source>What is new in the newer version</source>
        <translation>Hvad er nyt i den nyere version</translation>
    </message>
    <message>
        <source>Thanks for updating</source>
        <translation>Tak for opdateringen</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>Versionen af dette program</translation>
    </message>
    <message>
        <source>Heading of the update notes</source>
        <translation>Overskrift på nyhederne</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Skillelinje</translation>
    </message>
    <message>
        <source>A line below the version</source>
        <translation>En linje under versionen</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Banner</translation>
    </message>
    <message>
        <source>The white banner behind the thanks</source>
        <translation>Det hvide banner bag takken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Nyheder:</translation>
    </message>
    <message>
        <source>Thankyou for updating Valtrio Software this gives you the most reliable version of our software.</source>
        <translation>Tak, fordi du opdaterede Valtrio Software. Nu har du den mest pålidelige version af vores software.</translation>
    </message>
</context>
</TS>
