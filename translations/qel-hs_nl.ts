<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CommandLine</name>
    <message>
        <source>The window system plugin to use.</source>
        <translation>De te gebruiken plug-in voor het venstersysteem.</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>Waar naar plug-ins voor het venstersysteem wordt gezocht.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>Het te gebruiken platformthema.</translation>
    </message>
    <message>
        <source>An input plugin to load; may be given more than once.</source>
        <translation>Een te laden invoer-plug-in; kan meerdere keren worden opgegeven.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry, as in 100x100+50+50.</source>
        <translation>De geometrie van het eerste venster, zoals 100x100+50+50.</translation>
    </message>
    <message>
        <source>The windows&apos; default icon.</source>
        <translation>Het standaardpictogram van de vensters.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>De titel van het eerste venster.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Deelt de vensters in van rechts naar links.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>De te herstellen sessie.</translation>
    </message>
    <message>
        <source>The X11 display to open, in place of DISPLAY.</source>
        <translation>Het te openen X11-scherm, in plaats van DISPLAY.</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>De naam van het X11-exemplaar.</translation>
    </message>
    <message>
        <source>Never grab the mouse (for debuggers).</source>
        <translation>Nooit de muis pakken (voor debuggers).</translation>
    </message>
    <message>
        <source>Grab the mouse even in a debugger.</source>
        <translation>De muis pakken, zelfs in een debugger.</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>De te gebruiken X11 Visual.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>Hetzelfde als -qwindowgeometry.</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>Hetzelfde als -qwindowicon.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>Hetzelfde als -qwindowtitle.</translation>
    </message>
    <message>
        <source>The widget style to use.</source>
        <translation>De te gebruiken widgetstijl.</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>Een toe te passen stijlblad.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at the end.</source>
        <translation>Toont aan het eind hoeveel widgets er nog over waren.</translation>
    </message>
    <message>
        <source>Turns the QML debugger on.</source>
        <translation>Schakelt de QML-debugger in.</translation>
    </message>
    <message>
        <source>Looks up a Qel player&apos;s high-score page by name.</source>
        <translation>Zoekt de highscorepagina van een Qel-speler op naam op.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Onverwacht argument %1.</translation>
    </message>
</context>
<context>
    <name>DesktopSaveDialog</name>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY is niet ingesteld</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>het scherm %1 kan niet worden geopend</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY is niet ingesteld</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened</source>
        <translation>het Wayland-scherm %1 kan niet worden geopend</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, en %2</translation>
    </message>
    <message>
        <source>No display to open: %1.</source>
        <translation>Geen scherm om te openen: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>the transfer stopped after %1 of %2</source>
        <translation>de overdracht stopte na %1 van %2</translation>
    </message>
    <message>
        <source>the transfer stopped after %1</source>
        <translation>de overdracht stopte na %1</translation>
    </message>
    <message>
        <source>%1 could not be saved: the folder %2 no longer exists.</source>
        <translation>%1 kon niet worden opgeslagen: de map %2 bestaat niet meer.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 opgeslagen.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>%1 kon niet worden opgeslagen: %2.</translation>
    </message>
    <message>
        <source>The download was cancelled; %1 was not saved.</source>
        <translation>Het downloaden is geannuleerd; %1 is niet opgeslagen.</translation>
    </message>
    <message>
        <source>The download failed: %1. %2 was not saved.</source>
        <translation>Het downloaden is mislukt: %1. %2 is niet opgeslagen.</translation>
    </message>
</context>
<context>
    <name>DownloadWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 wordt gedownload</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>%1 ontvangen</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 opgeslagen</translation>
    </message>
    <message>
        <source>Cancelled %1</source>
        <translation>%1 geannuleerd</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <translation>%1 mislukt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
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
        <translation>De webengine start niet als root (de beheerder) terwijl de sandbox aan staat. Start het programma als een gewone gebruiker, of zet de sandbox uit door het te starten met QTWEBENGINE_DISABLE_SANDBOX=1 in de omgeving.</translation>
    </message>
</context>
<context>
    <name>EngineWebView</name>
    <message>
        <source>This page has stopped responding. The next page asked for here opens afresh.</source>
        <translation>Deze pagina reageert niet meer. De volgende pagina die hier wordt opgevraagd, wordt opnieuw geopend.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Address too long&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;Its address is %1 characters long; the web view loads addresses of up to %2 characters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Adres te lang&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Deze pagina kon niet worden weergegeven&lt;/h1&gt;&lt;p&gt;Het adres is %1 tekens lang; de webweergave laadt adressen van maximaal %2 tekens.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page stopped&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;The page at %1 stopped working %2 times, and is not loaded again by itself.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Pagina gestopt&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Deze pagina kon niet worden weergegeven&lt;/h1&gt;&lt;p&gt;De pagina op %1 is %2 keer gestopt met werken en wordt niet meer vanzelf opnieuw geladen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>GuardedPage</name>
    <message>
        <source>The page %1 could not be opened in the browser: %2.</source>
        <translation>De pagina %1 kon niet in de browser worden geopend: %2.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Map</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Gebruik: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opties]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Toont help over de opties van de opdrachtregel.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Toont help, inclusief de Qt-specifieke opties.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Toont versie-informatie.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Onbekende optie: ‘%1’.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Onbekende opties: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Ontbrekende waarde na ‘%1’.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Onverwachte waarde na ‘%1’.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Toont help, inclusief de algemene Qt-opties.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Zoeken in:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Bestands&amp;naam:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Bestanden van type:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Ga terug</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Verder</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Ga verder</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Hogere map</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Ga naar de hogere map</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Pijl omhoog</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Nieuwe map aanmaken</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Een nieuwe map aanmaken</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Lijstweergave</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Naar modus lijstweergave wijzigen</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detailweergave</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Naar modus detailweergave wijzigen</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Zijbalk</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lijst met plaatsen en bladwijzers</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>He&amp;rnoemen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Verwij&amp;deren</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Ver&amp;borgen bestanden tonen</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nieuwe map</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Tonen </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 bestaat al.
Wilt u het vervangen?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Datum gewijzigd</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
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
        <translation>Pijl links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Pijl rechts</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Pijl omhoog</translation>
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
        <translation>Spatiebalk</translation>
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
        <translation>het crashte meteen</translation>
    </message>
    <message>
        <source>it ended at once with status %1</source>
        <translation>het stopte meteen met status %1</translation>
    </message>
    <message>
        <source>the engine could not start it (error %1)</source>
        <translation>de engine kon het niet starten (fout %1)</translation>
    </message>
</context>
<context>
    <name>RendererStartWatch</name>
    <message>
        <source>The web engine&apos;s helper program %1 cannot show any page: %2. Reinstall Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the engine&apos;s own helper program.</source>
        <translation>Het hulpprogramma %1 van de webengine kan geen enkele pagina weergeven: %2. Installeer Qt WebEngine opnieuw, of laat QTWEBENGINEPROCESS_PATH, als die is ingesteld, naar het eigen hulpprogramma van de engine wijzen.</translation>
    </message>
</context>
<context>
    <name>ShellBrowserLauncher</name>
    <message>
        <source>the program %1 ended with status %2</source>
        <translation>het programma %1 stopte met status %2</translation>
    </message>
    <message>
        <source> (no program for opening web addresses was found)</source>
        <translation> (er is geen programma gevonden om webadressen te openen)</translation>
    </message>
    <message>
        <source> (the program for opening web addresses failed)</source>
        <translation> (het programma om webadressen te openen is mislukt)</translation>
    </message>
    <message>
        <source>the program %1 was not found</source>
        <translation>het programma %1 is niet gevonden</translation>
    </message>
    <message>
        <source>the program %1 could not be started (%2)</source>
        <translation>het programma %1 kon niet worden gestart (%2)</translation>
    </message>
    <message>
        <source>the program %1 ended abnormally</source>
        <translation>het programma %1 is abnormaal gestopt</translation>
    </message>
</context>
<context>
    <name>ViewDownloads</name>
    <message>
        <source>A download that this page started by itself was refused.</source>
        <translation>Een download die deze pagina uit zichzelf startte, is geweigerd.</translation>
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
        <translation>%1 is niet het webweergaveonderdeel van deze versie van het programma.</translation>
    </message>
    <message>
        <source>The web view component could not be loaded. %1</source>
        <translation>Het webweergaveonderdeel kon niet worden geladen. %1</translation>
    </message>
    <message>
        <source>The web view component (the library %1) was not found; it was looked for in %2.</source>
        <translation>Het webweergaveonderdeel (de bibliotheek %1) is niet gevonden; er is gezocht in %2.</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>geen enkele map</translation>
    </message>
    <message>
        <source> and </source>
        <translation> en </translation>
    </message>
</context>
<context>
    <name>WebViewHost</name>
    <message>
        <source>%1: the page could not be loaded</source>
        <translation>%1: de pagina kon niet worden geladen</translation>
    </message>
</context>
<context>
    <name>frmQelHS</name>
    <message>
        <source>Player name</source>
        <translation>Spelersnaam</translation>
    </message>
    <message>
        <source>Type the name of a player and press Enter to see the player&apos;s high scores</source>
        <translation>Typ de naam van een speler en druk op Enter om de highscores van die speler te zien</translation>
    </message>
    <message>
        <source>Player name to compare</source>
        <translation>Spelersnaam om te vergelijken</translation>
    </message>
    <message>
        <source>Type the name of a second player and press Enter to see that player&apos;s high scores beside the first</source>
        <translation>Typ de naam van een tweede speler en druk op Enter om diens highscores naast die van de eerste te zien</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the left</source>
        <translation>De speler opzoeken die in het linkervak staat</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the right</source>
        <translation>De speler opzoeken die in het rechtervak staat</translation>
    </message>
    <message>
        <source>Show or hide a second panel to compare two players side by side</source>
        <translation>Een tweede paneel tonen of verbergen om twee spelers naast elkaar te vergelijken</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Highscores</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the left</source>
        <translation>De highscorepagina van de links opgezochte speler</translation>
    </message>
    <message>
        <source>High scores to compare</source>
        <translation>Highscores om te vergelijken</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the right</source>
        <translation>De highscorepagina van de rechts opgezochte speler</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergelijken</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Websites</translation>
    </message>
    <message>
        <source>Visit Valtrio</source>
        <translation>Valtrio bezoeken</translation>
    </message>
    <message>
        <source>Visit Temrick&apos;s Site</source>
        <translation>De site van Temrick bezoeken</translation>
    </message>
    <message>
        <source>Visit The Cindermarch</source>
        <translation>The Cindermarch bezoeken</translation>
    </message>
    <message>
        <source>Visit Grimwarden</source>
        <translation>Grimwarden bezoeken</translation>
    </message>
    <message>
        <source>Qel High Score Lookup was made by Temrick of Valtrio Software - %1</source>
        <translation>Qel High Score Lookup is gemaakt door Temrick van Valtrio Software - %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>The site %1 could not be opened: %2.</source>
        <translation>De site %1 kon niet worden geopend: %2.</translation>
    </message>
    <message>
        <source>Username Here</source>
        <translation>Typ naam</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Zoeken</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>[ :: Update Valtrio Software :: ]</source>
        <translation>[ :: Valtrio Software bijwerken :: ]</translation>
    </message>
    <message>
        <source>You&apos;r Version is: %1</source>
        <translation>Uw versie: %1</translation>
    </message>
    <message>
        <source>Download the newer version of the program</source>
        <translation>De nieuwere versie van het programma downloaden</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dit venster sluiten</translation>
    </message>
    <message>
        <source>Update notes</source>
        <translation>Overzicht van wijzigingen</translation>
    </message>
    <message>
        <source>What is new in the newer version</source>
        <translation>Wat de nieuwere versie aan nieuws brengt</translation>
    </message>
    <message>
        <source>Thanks for updating</source>
        <translation>Dank voor het bijwerken</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>De versie van dit programma</translation>
    </message>
    <message>
        <source>Heading of the update notes</source>
        <translation>Kop van het overzicht van wijzigingen</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Scheidingslijn</translation>
    </message>
    <message>
        <source>A line below the version</source>
        <translation>Een lijn onder de versie</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Banner</translation>
    </message>
    <message>
        <source>The white banner behind the thanks</source>
        <translation>De witte banner achter het bedankje</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Wat is nieuw:</translation>
    </message>
    <message>
        <source>Thankyou for updating Valtrio Software this gives you the most reliable version of our software.</source>
        <translation>Bedankt voor het bijwerken van Valtrio Software: zo hebt u de betrouwbaarste versie van onze software.</translation>
    </message>
</context>
</TS>
