<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn">
<context>
    <name>CommandLine</name>
    <message>
        <source>The window system plugin to use.</source>
        <translation>Programtillegget for vindaugssystemet som skal brukast.</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>Kvar det skal leitast etter programtillegg for vindaugssystemet.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>Plattformtemaet som skal brukast.</translation>
    </message>
    <message>
        <source>An input plugin to load; may be given more than once.</source>
        <translation>Eit inndatatillegg som skal lastast; kan oppgjevast fleire gongar.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry, as in 100x100+50+50.</source>
        <translation>Geometrien til det første vindauget, for eksempel «100x100+50+50».</translation>
    </message>
    <message>
        <source>The windows&apos; default icon.</source>
        <translation>Standardikonet til vindauga.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>Tittelen til det første vindauget.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Legg ut vindauga frå høgre mot venstre.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>Økta som skal gjenopprettast.</translation>
    </message>
    <message>
        <source>The X11 display to open, in place of DISPLAY.</source>
        <translation>X11-skjermen som skal opnast, i staden for DISPLAY.</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>X11-instansnamnet.</translation>
    </message>
    <message>
        <source>Never grab the mouse (for debuggers).</source>
        <translation>Aldri stel muspeikaren (for feilsøkjarar).</translation>
    </message>
    <message>
        <source>Grab the mouse even in a debugger.</source>
        <translation>Stel muspeikaren òg i ein feilsøkjar.</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>X11-«visual» som skal brukast.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>Det same som -qwindowgeometry.</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>Det same som -qwindowicon.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>Det same som -qwindowtitle.</translation>
    </message>
    <message>
        <source>The widget style to use.</source>
        <translation>Elementstilen som skal brukast.</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>Eit stilark som skal brukast.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at the end.</source>
        <translation>Skriv ut til slutt kor mange element som var att.</translation>
    </message>
    <message>
        <source>Turns the QML debugger on.</source>
        <translation>Slår på QML-feilsøkjaren.</translation>
    </message>
    <message>
        <source>Looks up a Qel player&apos;s high-score page by name.</source>
        <translation>Slår opp toppresultatsida til ein Qel-spelar etter namn.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Uventa argument: %1.</translation>
    </message>
</context>
<context>
    <name>DesktopSaveDialog</name>
    <message>
        <source>Save File</source>
        <translation>Lagra fil</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY er ikkje sett</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>skjermen %1 kan ikkje opnast</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY er ikkje sett</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened</source>
        <translation>Wayland-skjermen %1 kan ikkje opnast</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1 og %2</translation>
    </message>
    <message>
        <source>No display to open: %1.</source>
        <translation>Ingen skjerm å opna: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>the transfer stopped after %1 of %2</source>
        <translation>overføringa stoppa etter %1 av %2</translation>
    </message>
    <message>
        <source>the transfer stopped after %1</source>
        <translation>overføringa stoppa etter %1</translation>
    </message>
    <message>
        <source>%1 could not be saved: the folder %2 no longer exists.</source>
        <translation>Klarte ikkje lagra %1: mappa %2 finst ikkje lenger.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 er lagra.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>Klarte ikkje lagra %1: %2.</translation>
    </message>
    <message>
        <source>The download was cancelled; %1 was not saved.</source>
        <translation>Nedlastinga vart avbroten; %1 vart ikkje lagra.</translation>
    </message>
    <message>
        <source>The download failed: %1. %2 was not saved.</source>
        <translation>Nedlastinga gjekk gale: %1. %2 vart ikkje lagra.</translation>
    </message>
</context>
<context>
    <name>DownloadWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Lastar ned %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>%1 motteke</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 er lagra</translation>
    </message>
    <message>
        <source>Cancelled %1</source>
        <translation>%1 avbroten</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <translation>%1 mislukka</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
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
        <translation>Nettmotoren startar ikkje som root (administrator) når sandkassa er slått på. Køyr programmet som ein vanleg brukar, eller slå av sandkassa ved å starta programmet med QTWEBENGINE_DISABLE_SANDBOX=1 sett i miljøet.</translation>
    </message>
</context>
<context>
    <name>EngineWebView</name>
    <message>
        <source>This page has stopped responding. The next page asked for here opens afresh.</source>
        <translation>Denne sida svarar ikkje lenger. Den neste sida du ber om her, blir opna på nytt.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Address too long&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;Its address is %1 characters long; the web view loads addresses of up to %2 characters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;For lang adresse&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Klarte ikkje visa denne sida&lt;/h1&gt;&lt;p&gt;Adressa er %1 teikn lang; nettvisinga lastar adresser på opptil %2 teikn.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page stopped&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;The page at %1 stopped working %2 times, and is not loaded again by itself.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Sida stoppa&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Klarte ikkje visa denne sida&lt;/h1&gt;&lt;p&gt;Sida på %1 slutta å fungera %2 gongar, og blir ikkje lasta på nytt av seg sjølv.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>GuardedPage</name>
    <message>
        <source>The page %1 could not be opened in the browser: %2.</source>
        <translation>Klarte ikkje opna sida %1 i nettlesaren: %2.</translation>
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
        <translation>Stasjon</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjend</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Bruk: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[val]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Val:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Viser hjelp til kommandolinjevala.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Viser hjelp, òg for Qt-spesifikke val.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Viser versjonsinformasjon.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Ukjent val: «%1»</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Ukjende val: «%1»</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Manglar verdi etter «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Uventa verdi etter «%1».</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Viser hjelp, òg for dei generelle Qt-vala.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Leit i:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Fil&amp;namn:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Filer av typen:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Lagra</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Opna</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Gå tilbake</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Fram</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Gå fram</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Foreldermappe</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Gå til foreldermappa</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Lag ny mappe</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Lag ei ny mappe</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listevising</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Byt til listevising</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detaljert vising</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Byt til detaljert vising</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Sidestolpe</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Oversikt over stadar og bokmerke</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Endra namn</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slett</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Vis &amp;gøymde filer</translation>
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
        <translation>%1 finst frå før.
Vil du byta ho ut?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storleik</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Sist endra</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Datamaskin</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagra</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Opna</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nei</translation>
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
        <translation>Rettetast</translation>
    </message>
    <message>
        <source>Backtab</source>
        <translation>Tilbaketab</translation>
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
        <translation>Pil venstre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Pil høgre</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Pil opp</translation>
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
        <translation>Mellomrom</translation>
    </message>
    <message>
        <source>SysReq</source>
        <translation>Sys Req</translation>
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
        <translation>det krasja med ein gong</translation>
    </message>
    <message>
        <source>it ended at once with status %1</source>
        <translation>det avslutta med ein gong med status %1</translation>
    </message>
    <message>
        <source>the engine could not start it (error %1)</source>
        <translation>motoren klarte ikkje starta det (feil %1)</translation>
    </message>
</context>
<context>
    <name>RendererStartWatch</name>
    <message>
        <source>The web engine&apos;s helper program %1 cannot show any page: %2. Reinstall Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the engine&apos;s own helper program.</source>
        <translation>Hjelpeprogrammet %1 til nettmotoren kan ikkje visa nokon sider: %2. Installer Qt WebEngine på nytt, eller, om QTWEBENGINEPROCESS_PATH er sett, la han peika på hjelpeprogrammet til sjølve motoren.</translation>
    </message>
</context>
<context>
    <name>ShellBrowserLauncher</name>
    <message>
        <source>the program %1 ended with status %2</source>
        <translation>programmet %1 avslutta med status %2</translation>
    </message>
    <message>
        <source> (no program for opening web addresses was found)</source>
        <translation> (fann ikkje noko program for å opna nettadresser)</translation>
    </message>
    <message>
        <source> (the program for opening web addresses failed)</source>
        <translation> (programmet for å opna nettadresser feila)</translation>
    </message>
    <message>
        <source>the program %1 was not found</source>
        <translation>fann ikkje programmet %1</translation>
    </message>
    <message>
        <source>the program %1 could not be started (%2)</source>
        <translation>klarte ikkje starta programmet %1 (%2)</translation>
    </message>
    <message>
        <source>the program %1 ended abnormally</source>
        <translation>programmet %1 avslutta unormalt</translation>
    </message>
</context>
<context>
    <name>ViewDownloads</name>
    <message>
        <source>A download that this page started by itself was refused.</source>
        <translation>Ei nedlasting som denne sida starta av seg sjølv, vart avvist.</translation>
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
        <translation>%1 er ikkje nettvisingskomponenten til denne versjonen av programmet.</translation>
    </message>
    <message>
        <source>The web view component could not be loaded. %1</source>
        <translation>Klarte ikkje lasta nettvisingskomponenten. %1</translation>
    </message>
    <message>
        <source>The web view component (the library %1) was not found; it was looked for in %2.</source>
        <translation>Fann ikkje nettvisingskomponenten (biblioteket %1); leita i: %2.</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>ingen mapper</translation>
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
        <translation>%1: klarte ikkje lasta sida</translation>
    </message>
</context>
<context>
    <name>frmQelHS</name>
    <message>
        <source>Player name</source>
        <translation>Spelarnamn</translation>
    </message>
    <message>
        <source>Type the name of a player and press Enter to see the player&apos;s high scores</source>
        <translation>Skriv namnet på ein spelar og trykk Enter for å sjå toppresultata til spelaren</translation>
    </message>
    <message>
        <source>Player name to compare</source>
        <translation>Spelarnamn å samanlikna med</translation>
    </message>
    <message>
        <source>Type the name of a second player and press Enter to see that player&apos;s high scores beside the first</source>
        <translation>Skriv namnet på ein spelar til og trykk Enter for å sjå toppresultata til den spelaren ved sida av den første</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the left</source>
        <translation>Slå opp spelaren som er namngjeven i feltet til venstre</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the right</source>
        <translation>Slå opp spelaren som er namngjeven i feltet til høgre</translation>
    </message>
    <message>
        <source>Show or hide a second panel to compare two players side by side</source>
        <translation>Vis eller gøym eit panel til for å samanlikna to spelarar side om side</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Toppresultat</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the left</source>
        <translation>Toppresultatsida til spelaren som er slått opp til venstre</translation>
    </message>
    <message>
        <source>High scores to compare</source>
        <translation>Toppresultat å samanlikna med</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the right</source>
        <translation>Toppresultatsida til spelaren som er slått opp til høgre</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Samanlikn</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Nettstader</translation>
    </message>
    <message>
        <source>Visit Valtrio</source>
        <translation>Besøk Valtrio</translation>
    </message>
    <message>
        <source>Visit Temrick&apos;s Site</source>
        <translation>Besøk nettstaden til Temrick</translation>
    </message>
    <message>
        <source>Visit The Cindermarch</source>
        <translation>Besøk The Cindermarch</translation>
    </message>
    <message>
        <source>Visit Grimwarden</source>
        <translation>Besøk Grimwarden</translation>
    </message>
    <message>
        <source>Qel High Score Lookup was made by Temrick of Valtrio Software - %1</source>
        <translation>Qel High Score Lookup er laga av Temrick i Valtrio Software - %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gøym</translation>
    </message>
    <message>
        <source>The site %1 could not be opened: %2.</source>
        <translation>Klarte ikkje opna nettstaden %1: %2.</translation>
    </message>
    <message>
        <source>Username Here</source>
        <translation>Skriv namn</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Hent</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>[ :: Update Valtrio Software :: ]</source>
        <translation>[ :: Oppdater Valtrio Software :: ]</translation>
    </message>
    <message>
        <source>You&apos;r Version is: %1</source>
        <translation>Din versjon: %1</translation>
    </message>
    <message>
        <source>Download the newer version of the program</source>
        <translation>Last ned den nyare versjonen av programmet</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Lukk dette vindauget</translation>
    </message>
    <message>
        <source>Update notes</source>
        <translation>Nytt i versjonen</translation>
    </message>
    <message>
        <source>What is new in the newer version</source>
        <translation>Kva som er nytt i den nyare versjonen</translation>
    </message>
    <message>
        <source>Thanks for updating</source>
        <translation>Takk for oppdateringa</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>Versjonen til dette programmet</translation>
    </message>
    <message>
        <source>Heading of the update notes</source>
        <translation>Overskrifta over nyheitene</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Skiljelinje</translation>
    </message>
    <message>
        <source>A line below the version</source>
        <translation>Ei linje under versjonen</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Banner</translation>
    </message>
    <message>
        <source>The white banner behind the thanks</source>
        <translation>Det kvite banneret bak takken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Nyheiter:</translation>
    </message>
    <message>
        <source>Thankyou for updating Valtrio Software this gives you the most reliable version of our software.</source>
        <translation>Takk for at du oppdaterer Valtrio Software: no har du den mest pålitelege versjonen av programvara vår.</translation>
    </message>
</context>
</TS>
