<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommandLine</name>
    <message>
        <source>The window system plugin to use.</source>
        <translation>Il plugin del sistema di finestre da usare.</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>Dove cercare i plugin del sistema di finestre.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>Il tema della piattaforma da usare.</translation>
    </message>
    <message>
        <source>An input plugin to load; may be given more than once.</source>
        <translation>Un plugin di input da caricare; si può indicare più di una volta.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry, as in 100x100+50+50.</source>
        <translation>La geometria della prima finestra, ad esempio 100x100+50+50.</translation>
    </message>
    <message>
        <source>The windows&apos; default icon.</source>
        <translation>L&apos;icona predefinita delle finestre.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>Il titolo della prima finestra.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Dispone le finestre da destra a sinistra.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>La sessione da ripristinare.</translation>
    </message>
    <message>
        <source>The X11 display to open, in place of DISPLAY.</source>
        <translation>Il display X11 da aprire, al posto di DISPLAY.</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>Il nome dell&apos;istanza X11.</translation>
    </message>
    <message>
        <source>Never grab the mouse (for debuggers).</source>
        <translation>Non cattura mai il mouse (per i debugger).</translation>
    </message>
    <message>
        <source>Grab the mouse even in a debugger.</source>
        <translation>Cattura il mouse anche all&apos;interno di un debugger.</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>Il visual X11 da usare.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>Come -qwindowgeometry.</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>Come -qwindowicon.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>Come -qwindowtitle.</translation>
    </message>
    <message>
        <source>The widget style to use.</source>
        <translation>Lo stile dei widget da usare.</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>Un foglio di stile da applicare.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at the end.</source>
        <translation>Mostra quanti widget sono rimasti alla fine.</translation>
    </message>
    <message>
        <source>Turns the QML debugger on.</source>
        <translation>Attiva il debugger QML.</translation>
    </message>
    <message>
        <source>Looks up a Qel player&apos;s high-score page by name.</source>
        <translation>Cerca per nome la pagina dei punteggi di un giocatore di Qel.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Argomento inatteso %1.</translation>
    </message>
</context>
<context>
    <name>DesktopSaveDialog</name>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY non è impostata</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>impossibile aprire il display %1</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY non è impostata</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened</source>
        <translation>impossibile aprire il display Wayland %1</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>No display to open: %1.</source>
        <translation>Nessun display da aprire: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>the transfer stopped after %1 of %2</source>
        <translation>il trasferimento si è interrotto dopo %1 di %2</translation>
    </message>
    <message>
        <source>the transfer stopped after %1</source>
        <translation>il trasferimento si è interrotto dopo %1</translation>
    </message>
    <message>
        <source>%1 could not be saved: the folder %2 no longer exists.</source>
        <translation>Impossibile salvare %1: la cartella %2 non esiste più.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 salvato.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>Impossibile salvare %1: %2.</translation>
    </message>
    <message>
        <source>The download was cancelled; %1 was not saved.</source>
        <translation>Il download è stato annullato; %1 non è stato salvato.</translation>
    </message>
    <message>
        <source>The download failed: %1. %2 was not saved.</source>
        <translation>Il download non è riuscito: %1. %2 non è stato salvato.</translation>
    </message>
</context>
<context>
    <name>DownloadWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Download di %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>%1 ricevuti</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Salvato: %1</translation>
    </message>
    <message>
        <source>Cancelled %1</source>
        <translation>Annullato: %1</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <translation>Non riuscito: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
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
        <translation>Il motore web non si avvia come root (l&apos;amministratore) con la sandbox attiva. Eseguire il programma come utente normale, oppure disattivare la sandbox avviandolo con QTWEBENGINE_DISABLE_SANDBOX=1 impostato nel suo ambiente.</translation>
    </message>
</context>
<context>
    <name>EngineWebView</name>
    <message>
        <source>This page has stopped responding. The next page asked for here opens afresh.</source>
        <translation>Questa pagina non risponde più. La prossima pagina richiesta qui verrà aperta da capo.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Address too long&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;Its address is %1 characters long; the web view loads addresses of up to %2 characters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Indirizzo troppo lungo&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Impossibile mostrare questa pagina&lt;/h1&gt;&lt;p&gt;Il suo indirizzo è lungo %1 caratteri; la vista web carica indirizzi fino a %2 caratteri.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page stopped&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;The page at %1 stopped working %2 times, and is not loaded again by itself.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Pagina interrotta&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Impossibile mostrare questa pagina&lt;/h1&gt;&lt;p&gt;La pagina %1 ha smesso di funzionare %2 volte e non viene ricaricata automaticamente.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>GuardedPage</name>
    <message>
        <source>The page %1 could not be opened in the browser: %2.</source>
        <translation>Impossibile aprire la pagina %1 nel browser: %2.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilizzo: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opzioni]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra la guida sulle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra la guida, comprese le opzioni specifiche di Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra le informazioni sulla versione.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opzione sconosciuta «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opzioni sconosciute: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valore mancante dopo «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valore non previsto dopo «%1».</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Mostra la guida, comprese le opzioni specifiche di Qt.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Cerca in:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nome del file:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>File di tipo:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Vai indietro</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Sinistra</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vai avanti</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Destra</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Cartella superiore</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Vai alla cartella superiore</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Su</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Crea nuova cartella</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Crea una nuova cartella</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista a elenco</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Passa alla modalità vista a elenco</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vista dettagliata</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Passa alla modalità vista dettagliata</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barra laterale</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lista di risorse e segnalibri</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Rinomina</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Mostra i &amp;file nascosti</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nuova cartella</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Mostra </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Vuoi sostituirlo?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data di modifica</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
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
        <translation>Tab indietro</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Canc</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>↖</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>SysReq</source>
        <translation>R Sist</translation>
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
        <translation>si è bloccato subito all&apos;avvio</translation>
    </message>
    <message>
        <source>it ended at once with status %1</source>
        <translation>è terminato subito all&apos;avvio con lo stato %1</translation>
    </message>
    <message>
        <source>the engine could not start it (error %1)</source>
        <translation>il motore non è riuscito ad avviarlo (errore %1)</translation>
    </message>
</context>
<context>
    <name>RendererStartWatch</name>
    <message>
        <source>The web engine&apos;s helper program %1 cannot show any page: %2. Reinstall Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the engine&apos;s own helper program.</source>
        <translation>Il programma ausiliario %1 del motore web non può mostrare alcuna pagina: %2. Reinstallare Qt WebEngine oppure, se QTWEBENGINEPROCESS_PATH è impostata, farla puntare al programma ausiliario proprio del motore.</translation>
    </message>
</context>
<context>
    <name>ShellBrowserLauncher</name>
    <message>
        <source>the program %1 ended with status %2</source>
        <translation>il programma %1 è terminato con lo stato %2</translation>
    </message>
    <message>
        <source> (no program for opening web addresses was found)</source>
        <translation> (non è stato trovato alcun programma per aprire gli indirizzi web)</translation>
    </message>
    <message>
        <source> (the program for opening web addresses failed)</source>
        <translation> (il programma per aprire gli indirizzi web non è riuscito)</translation>
    </message>
    <message>
        <source>the program %1 was not found</source>
        <translation>il programma %1 non è stato trovato</translation>
    </message>
    <message>
        <source>the program %1 could not be started (%2)</source>
        <translation>impossibile avviare il programma %1 (%2)</translation>
    </message>
    <message>
        <source>the program %1 ended abnormally</source>
        <translation>il programma %1 è terminato in modo anomalo</translation>
    </message>
</context>
<context>
    <name>ViewDownloads</name>
    <message>
        <source>A download that this page started by itself was refused.</source>
        <translation>È stato rifiutato un download avviato da questa pagina di propria iniziativa.</translation>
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
        <translation>%1 non è il componente di vista web di questa versione del programma.</translation>
    </message>
    <message>
        <source>The web view component could not be loaded. %1</source>
        <translation>Impossibile caricare il componente di vista web. %1</translation>
    </message>
    <message>
        <source>The web view component (the library %1) was not found; it was looked for in %2.</source>
        <translation>Il componente di vista web (la libreria %1) non è stato trovato; è stato cercato in %2.</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>nessuna cartella</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
</context>
<context>
    <name>WebViewHost</name>
    <message>
        <source>%1: the page could not be loaded</source>
        <translation>%1: impossibile caricare la pagina</translation>
    </message>
</context>
<context>
    <name>frmQelHS</name>
    <message>
        <source>Player name</source>
        <translation>Nome del giocatore</translation>
    </message>
    <message>
        <source>Type the name of a player and press Enter to see the player&apos;s high scores</source>
        <translation>Digitare il nome di un giocatore e premere Invio per vederne i punteggi</translation>
    </message>
    <message>
        <source>Player name to compare</source>
        <translation>Nome del giocatore da confrontare</translation>
    </message>
    <message>
        <source>Type the name of a second player and press Enter to see that player&apos;s high scores beside the first</source>
        <translation>Digitare il nome di un secondo giocatore e premere Invio per vederne i punteggi accanto a quelli del primo</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the left</source>
        <translation>Cerca il giocatore indicato nella casella a sinistra</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the right</source>
        <translation>Cerca il giocatore indicato nella casella a destra</translation>
    </message>
    <message>
        <source>Show or hide a second panel to compare two players side by side</source>
        <translation>Mostra o nasconde un secondo pannello per confrontare due giocatori fianco a fianco</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Punteggi</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the left</source>
        <translation>La pagina dei punteggi del giocatore cercato a sinistra</translation>
    </message>
    <message>
        <source>High scores to compare</source>
        <translation>Punteggi da confrontare</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the right</source>
        <translation>La pagina dei punteggi del giocatore cercato a destra</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Siti web</translation>
    </message>
    <message>
        <source>Visit Valtrio</source>
        <translation>Visita Valtrio</translation>
    </message>
    <message>
        <source>Visit Temrick&apos;s Site</source>
        <translation>Visita il sito di Temrick</translation>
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
        <translation>Qel High Score Lookup è stato realizzato da Temrick di Valtrio Software - %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>The site %1 could not be opened: %2.</source>
        <translation>Impossibile aprire il sito %1: %2.</translation>
    </message>
    <message>
        <source>Username Here</source>
        <translation>Nome utente</translation>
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
        <translation>[ :: Aggiorna Valtrio Software :: ]</translation>
    </message>
    <message>
        <source>You&apos;r Version is: %1</source>
        <translation>Versione in uso: %1</translation>
    </message>
    <message>
        <source>Download the newer version of the program</source>
        <translation>Scarica la versione più recente del programma</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Chiudi questa finestra</translation>
    </message>
    <message>
        <source>Update notes</source>
        <translation>Novità</translation>
    </message>
    <message>
        <source>What is new in the newer version</source>
        <translation>Le novità della versione più recente</translation>
    </message>
    <message>
        <source>Thanks for updating</source>
        <translation>Grazie per l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>La versione di questo programma</translation>
    </message>
    <message>
        <source>Heading of the update notes</source>
        <translation>Titolo delle novità</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separatore</translation>
    </message>
    <message>
        <source>A line below the version</source>
        <translation>Una linea sotto la versione</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Banner</translation>
    </message>
    <message>
        <source>The white banner behind the thanks</source>
        <translation>Il banner bianco dietro il ringraziamento</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Novità:</translation>
    </message>
    <message>
        <source>Thankyou for updating Valtrio Software this gives you the most reliable version of our software.</source>
        <translation>Grazie per aver aggiornato Valtrio Software: questa è la versione più affidabile del nostro software.</translation>
    </message>
</context>
</TS>
