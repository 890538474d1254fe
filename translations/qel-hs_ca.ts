<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>CommandLine</name>
    <message>
        <source>The window system plugin to use.</source>
        <translation>El connector del sistema de finestres que s&apos;utilitzarà.</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>On cal cercar els connectors del sistema de finestres.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>El tema de la plataforma que s&apos;utilitzarà.</translation>
    </message>
    <message>
        <source>An input plugin to load; may be given more than once.</source>
        <translation>Un connector d&apos;entrada que es carregarà; es pot indicar més d&apos;una vegada.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry, as in 100x100+50+50.</source>
        <translation>La geometria de la primera finestra, per exemple 100x100+50+50.</translation>
    </message>
    <message>
        <source>The windows&apos; default icon.</source>
        <translation>La icona predeterminada de les finestres.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>El títol de la primera finestra.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Disposa les finestres de dreta a esquerra.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>La sessió que es restaurarà.</translation>
    </message>
    <message>
        <source>The X11 display to open, in place of DISPLAY.</source>
        <translation>La pantalla X11 que s&apos;obrirà, en lloc de DISPLAY.</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>El nom d&apos;instància d&apos;X11.</translation>
    </message>
    <message>
        <source>Never grab the mouse (for debuggers).</source>
        <translation>No captura mai el ratolí (per a depuradors).</translation>
    </message>
    <message>
        <source>Grab the mouse even in a debugger.</source>
        <translation>Captura el ratolí fins i tot dins d&apos;un depurador.</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>El visual d&apos;X11 que s&apos;utilitzarà.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>El mateix que -qwindowgeometry.</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>El mateix que -qwindowicon.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>El mateix que -qwindowtitle.</translation>
    </message>
    <message>
        <source>The widget style to use.</source>
        <translation>L&apos;estil de ginys que s&apos;utilitzarà.</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>Un full d&apos;estil que s&apos;aplicarà.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at the end.</source>
        <translation>Mostra quants ginys quedaven al final.</translation>
    </message>
    <message>
        <source>Turns the QML debugger on.</source>
        <translation>Activa el depurador de QML.</translation>
    </message>
    <message>
        <source>Looks up a Qel player&apos;s high-score page by name.</source>
        <translation>Cerca pel nom la pàgina de puntuacions d&apos;un jugador de Qel.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Argument inesperat %1.</translation>
    </message>
</context>
<context>
    <name>DesktopSaveDialog</name>
    <message>
        <source>Save File</source>
        <translation>Desa el fitxer</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY no està definida</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>no es pot obrir la pantalla %1</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY no està definida</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened</source>
        <translation>no es pot obrir la pantalla de Wayland %1</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>No display to open: %1.</source>
        <translation>No hi ha cap pantalla per obrir: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>the transfer stopped after %1 of %2</source>
        <translation>la transferència s&apos;ha aturat després de %1 de %2</translation>
    </message>
    <message>
        <source>the transfer stopped after %1</source>
        <translation>la transferència s&apos;ha aturat després de %1</translation>
    </message>
    <message>
        <source>%1 could not be saved: the folder %2 no longer exists.</source>
        <translation>No s&apos;ha pogut desar %1: la carpeta %2 ja no existeix.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>S&apos;ha desat %1.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>No s&apos;ha pogut desar %1: %2.</translation>
    </message>
    <message>
        <source>The download was cancelled; %1 was not saved.</source>
        <translation>S&apos;ha cancel·lat la baixada; no s&apos;ha desat %1.</translation>
    </message>
    <message>
        <source>The download failed: %1. %2 was not saved.</source>
        <translation>La baixada ha fallat: %1. No s&apos;ha desat %2.</translation>
    </message>
</context>
<context>
    <name>DownloadWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>S&apos;està baixant %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>%1 rebuts</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Desat: %1</translation>
    </message>
    <message>
        <source>Cancelled %1</source>
        <translation>Cancel·lat: %1</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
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
        <translation>El motor web no s&apos;inicia com a root (l&apos;administrador) amb l&apos;entorn protegit activat. Executeu el programa com a usuari normal, o desactiveu l&apos;entorn protegit iniciant-lo amb QTWEBENGINE_DISABLE_SANDBOX=1 definit al seu entorn.</translation>
    </message>
</context>
<context>
    <name>EngineWebView</name>
    <message>
        <source>This page has stopped responding. The next page asked for here opens afresh.</source>
        <translation>Aquesta pàgina ha deixat de respondre. La pròxima pàgina que es demani aquí s&apos;obrirà de nou.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Address too long&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;Its address is %1 characters long; the web view loads addresses of up to %2 characters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Adreça massa llarga&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;No s&apos;ha pogut mostrar aquesta pàgina&lt;/h1&gt;&lt;p&gt;La seva adreça té %1 caràcters; la vista web carrega adreces de fins a %2 caràcters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page stopped&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;The page at %1 stopped working %2 times, and is not loaded again by itself.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Pàgina aturada&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;No s&apos;ha pogut mostrar aquesta pàgina&lt;/h1&gt;&lt;p&gt;La pàgina %1 ha deixat de funcionar %2 vegades i no es torna a carregar per si sola.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>GuardedPage</name>
    <message>
        <source>The page %1 could not be opened in the browser: %2.</source>
        <translation>No s&apos;ha pogut obrir la pàgina %1 al navegador: %2.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unitat</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconegut</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Ús: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opcions]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcions:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra l&apos;ajuda a les opcions de la línia d&apos;ordres.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra l&apos;ajuda incloent les opcions específiques de les Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra la informació de la versió.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opció «%1» desconeguda.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opcions desconegudes: «%1».</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Manca un valor després de «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperat després de «%1».</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Mostra l&apos;ajuda, incloent-hi les opcions genèriques de les Qt.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Cerca a:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nom de fitxer:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fitxers de tipus:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tots els fitxers (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>De&amp;sa</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Obre</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fitxers</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Enrere</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Retrocedeix</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Esquerra</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Endavant</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Avança</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Dreta</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Directori superior</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Va al directori superior</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Amunt</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Crea una carpeta nova</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Crea una carpeta nova</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista de llista</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Canvia al mode de vista de llista</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vista de detall</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Canvia al mode de vista de detall</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barra lateral</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Llista de llocs i adreces d&apos;interès</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Can&amp;via de nom</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Suprimeix</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Mostra fitxers &amp;ocults</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Carpeta &amp;nova</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Mostra </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ja existeix.
El voleu substituir?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Mida</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Tipus</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data de modificació</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinador</translation>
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
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Obre</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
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
        <translation>Maj</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Núm</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retrocés</translation>
    </message>
    <message>
        <source>Backtab</source>
        <translation>Tab enrere</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Retorn</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inici</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreta</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Amunt</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimeix</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retorn</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espai</translation>
    </message>
    <message>
        <source>SysReq</source>
        <translation>PetSis</translation>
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
        <translation>ha fallat tot just en iniciar-se</translation>
    </message>
    <message>
        <source>it ended at once with status %1</source>
        <translation>ha acabat tot just en iniciar-se amb l&apos;estat %1</translation>
    </message>
    <message>
        <source>the engine could not start it (error %1)</source>
        <translation>el motor no l&apos;ha pogut iniciar (error %1)</translation>
    </message>
</context>
<context>
    <name>RendererStartWatch</name>
    <message>
        <source>The web engine&apos;s helper program %1 cannot show any page: %2. Reinstall Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the engine&apos;s own helper program.</source>
        <translation>El programa auxiliar %1 del motor web no pot mostrar cap pàgina: %2. Torneu a instal·lar Qt WebEngine o, si QTWEBENGINEPROCESS_PATH està definida, feu que apunti al programa auxiliar propi del motor.</translation>
    </message>
</context>
<context>
    <name>ShellBrowserLauncher</name>
    <message>
        <source>the program %1 ended with status %2</source>
        <translation>el programa %1 ha acabat amb l&apos;estat %2</translation>
    </message>
    <message>
        <source> (no program for opening web addresses was found)</source>
        <translation> (no s&apos;ha trobat cap programa per obrir adreces web)</translation>
    </message>
    <message>
        <source> (the program for opening web addresses failed)</source>
        <translation> (ha fallat el programa per obrir adreces web)</translation>
    </message>
    <message>
        <source>the program %1 was not found</source>
        <translation>no s&apos;ha trobat el programa %1</translation>
    </message>
    <message>
        <source>the program %1 could not be started (%2)</source>
        <translation>no s&apos;ha pogut iniciar el programa %1 (%2)</translation>
    </message>
    <message>
        <source>the program %1 ended abnormally</source>
        <translation>el programa %1 ha acabat de manera anòmala</translation>
    </message>
</context>
<context>
    <name>ViewDownloads</name>
    <message>
        <source>A download that this page started by itself was refused.</source>
        <translation>S&apos;ha rebutjat una baixada que aquesta pàgina havia iniciat pel seu compte.</translation>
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
        <translation>%1 no és el component de vista web d&apos;aquesta versió del programa.</translation>
    </message>
    <message>
        <source>The web view component could not be loaded. %1</source>
        <translation>No s&apos;ha pogut carregar el component de vista web. %1</translation>
    </message>
    <message>
        <source>The web view component (the library %1) was not found; it was looked for in %2.</source>
        <translation>No s&apos;ha trobat el component de vista web (la biblioteca %1); s&apos;ha cercat a %2.</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>cap carpeta</translation>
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
        <translation>%1: no s&apos;ha pogut carregar la pàgina</translation>
    </message>
</context>
<context>
    <name>frmQelHS</name>
    <message>
        <source>Player name</source>
        <translation>Nom del jugador</translation>
    </message>
    <message>
        <source>Type the name of a player and press Enter to see the player&apos;s high scores</source>
        <translation>Escriviu el nom d&apos;un jugador i premeu Retorn per veure&apos;n les puntuacions</translation>
    </message>
    <message>
        <source>Player name to compare</source>
        <translation>Nom del jugador per comparar</translation>
    </message>
    <message>
        <source>Type the name of a second player and press Enter to see that player&apos;s high scores beside the first</source>
        <translation>Escriviu el nom d&apos;un segon jugador i premeu Retorn per veure&apos;n les puntuacions al costat de les del primer</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the left</source>
        <translation>Cerca el jugador indicat al quadre de l&apos;esquerra</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the right</source>
        <translation>Cerca el jugador indicat al quadre de la dreta</translation>
    </message>
    <message>
        <source>Show or hide a second panel to compare two players side by side</source>
        <translation>Mostra o amaga un segon plafó per comparar dos jugadors un al costat de l&apos;altre</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Puntuacions</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the left</source>
        <translation>La pàgina de puntuacions del jugador cercat a l&apos;esquerra</translation>
    </message>
    <message>
        <source>High scores to compare</source>
        <translation>Puntuacions per comparar</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the right</source>
        <translation>La pàgina de puntuacions del jugador cercat a la dreta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fitxer</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Compara</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualitza</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Llocs web</translation>
    </message>
    <message>
        <source>Visit Valtrio</source>
        <translation>Visita Valtrio</translation>
    </message>
    <message>
        <source>Visit Temrick&apos;s Site</source>
        <translation>Visita el lloc de Temrick</translation>
    </message>
    <message>
        <source>Visit The Cindermarch</source>
        <translation>Visita The Cindermarch</translation>
    </message>
    <message>
        <source>Visit Grimwarden</source>
        <translation>Visita Grimwarden</translation>
    </message>
    <message>
        <source>Qel High Score Lookup was made by Temrick of Valtrio Software - %1</source>
        <translation>Qel High Score Lookup és obra de Temrick, de Valtrio Software - %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Amaga</translation>
    </message>
    <message>
        <source>The site %1 could not be opened: %2.</source>
        <translation>No s&apos;ha pogut obrir el lloc %1: %2.</translation>
    </message>
    <message>
        <source>Username Here</source>
        <translation>Nom d&apos;usuari</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>[ :: Update Valtrio Software :: ]</source>
        <translation>[ :: Actualitza Valtrio Software :: ]</translation>
    </message>
    <message>
        <source>You&apos;r Version is: %1</source>
        <translation>La vostra versió: %1</translation>
    </message>
    <message>
        <source>Download the newer version of the program</source>
        <translation>Baixa la versió més nova del programa</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Tanca aquesta finestra</translation>
    </message>
    <message>
        <source>Update notes</source>
        <translation>Novetats</translation>
    </message>
    <message>
        <source>What is new in the newer version</source>
        <translation>Què porta de nou la versió més nova</translation>
    </message>
    <message>
        <source>Thanks for updating</source>
        <translation>Gràcies per actualitzar</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>La versió d&apos;aquest programa</translation>
    </message>
    <message>
        <source>Heading of the update notes</source>
        <translation>Títol de les novetats</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>A line below the version</source>
        <translation>Una línia sota la versió</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Bàner</translation>
    </message>
    <message>
        <source>The white banner behind the thanks</source>
        <translation>El bàner blanc darrere de l&apos;agraïment</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualitza</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Novetats:</translation>
    </message>
    <message>
        <source>Thankyou for updating Valtrio Software this gives you the most reliable version of our software.</source>
        <translation>Gràcies per actualitzar Valtrio Software: així teniu la versió més fiable del nostre programari.</translation>
    </message>
</context>
</TS>
