<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>The window system plugin to use.</source>
        <translation>Das zu verwendende Fenstersystem-Plugin.</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>Wo nach Fenstersystem-Plugins gesucht wird.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>Das zu verwendende Plattform-Design.</translation>
    </message>
    <message>
        <source>An input plugin to load; may be given more than once.</source>
        <translation>Ein zu ladendes Eingabe-Plugin; kann mehrfach angegeben werden.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry, as in 100x100+50+50.</source>
        <translation>Die Geometrie des ersten Fensters, etwa 100x100+50+50.</translation>
    </message>
    <message>
        <source>The windows&apos; default icon.</source>
        <translation>Das Standardsymbol der Fenster.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>Der Titel des ersten Fensters.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Ordnet die Fenster von rechts nach links an.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>Die wiederherzustellende Sitzung.</translation>
    </message>
    <message>
        <source>The X11 display to open, in place of DISPLAY.</source>
        <translation>Die zu öffnende X11-Anzeige, anstelle von DISPLAY.</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>Der X11-Instanzname.</translation>
    </message>
    <message>
        <source>Never grab the mouse (for debuggers).</source>
        <translation>Die Maus nie exklusiv belegen (für Debugger).</translation>
    </message>
    <message>
        <source>Grab the mouse even in a debugger.</source>
        <translation>Die Maus auch in einem Debugger exklusiv belegen.</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>Das zu verwendende X11-Visual.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>Dasselbe wie -qwindowgeometry.</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>Dasselbe wie -qwindowicon.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>Dasselbe wie -qwindowtitle.</translation>
    </message>
    <message>
        <source>The widget style to use.</source>
        <translation>Der zu verwendende Widget-Stil.</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>Ein anzuwendendes Stylesheet.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at the end.</source>
        <translation>Gibt am Ende aus, wie viele Widgets übrig geblieben sind.</translation>
    </message>
    <message>
        <source>Turns the QML debugger on.</source>
        <translation>Schaltet den QML-Debugger ein.</translation>
    </message>
    <message>
        <source>Looks up a Qel player&apos;s high-score page by name.</source>
        <translation>Ruft die Highscore-Seite eines Qel-Spielers anhand seines Namens auf.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Unerwartetes Argument %1.</translation>
    </message>
</context>
<context>
    <name>DesktopSaveDialog</name>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>die Anzeige %1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened</source>
        <translation>die Wayland-Anzeige %1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, und %2</translation>
    </message>
    <message>
        <source>No display to open: %1.</source>
        <translation>Keine Anzeige zu öffnen: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>the transfer stopped after %1 of %2</source>
        <translation>die Übertragung brach nach %1 von %2 ab</translation>
    </message>
    <message>
        <source>the transfer stopped after %1</source>
        <translation>die Übertragung brach nach %1 ab</translation>
    </message>
    <message>
        <source>%1 could not be saved: the folder %2 no longer exists.</source>
        <translation>%1 konnte nicht gespeichert werden: Der Ordner %2 existiert nicht mehr.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 gespeichert.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>%1 konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The download was cancelled; %1 was not saved.</source>
        <translation>Das Herunterladen wurde abgebrochen; %1 wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The download failed: %1. %2 was not saved.</source>
        <translation>Das Herunterladen ist fehlgeschlagen: %1. %2 wurde nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>DownloadWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 wird heruntergeladen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>%1 empfangen</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Cancelled %1</source>
        <translation>%1 abgebrochen</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <translation>%1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Die Web-Engine startet nicht als root (Administrator), solange ihre Sandbox eingeschaltet ist. Starten Sie das Programm als normaler Benutzer, oder schalten Sie die Sandbox aus, indem Sie es mit QTWEBENGINE_DISABLE_SANDBOX=1 in seiner Umgebung starten.</translation>
    </message>
</context>
<context>
    <name>EngineWebView</name>
    <message>
        <source>This page has stopped responding. The next page asked for here opens afresh.</source>
        <translation>Diese Seite reagiert nicht mehr. Die nächste hier aufgerufene Seite wird neu geöffnet.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Address too long&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;Its address is %1 characters long; the web view loads addresses of up to %2 characters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Adresse zu lang&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Diese Seite konnte nicht angezeigt werden&lt;/h1&gt;&lt;p&gt;Ihre Adresse ist %1 Zeichen lang; die Webansicht lädt Adressen mit bis zu %2 Zeichen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page stopped&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;The page at %1 stopped working %2 times, and is not loaded again by itself.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Seite angehalten&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Diese Seite konnte nicht angezeigt werden&lt;/h1&gt;&lt;p&gt;Die Seite unter %1 hat %2-mal nicht mehr funktioniert und wird nicht von selbst neu geladen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>GuardedPage</name>
    <message>
        <source>The page %1 could not be opened in the browser: %2.</source>
        <translation>Die Seite %1 konnte nicht im Browser geöffnet werden: %2.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt Versionsinformation an.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Nach „%1“ fehlt der Wert.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Wert unerwartet nach „%1“.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Zeigt Hilfe einschließlich der generischen Qt-Optionen an.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Dateien des Typs:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Übergeordnetes Verzeichnis</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Gehe zum übergeordneten Verzeichnis</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Wechsle zu Listenansicht</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Wechsle zu Detailansicht</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Seitenleiste</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Liste der Orte und Lesezeichen</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Versteckte Dateien anzeigen</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Neues Verzeichnis</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Anzeigen </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Die Datei %1 existiert bereits.
Soll sie überschrieben werden?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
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
        <translation>Strg</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Zahlenblock</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Backtab</source>
        <translation>Rück-Tab</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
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
        <translation>Pos1</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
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
        <translation>es stürzte sofort ab</translation>
    </message>
    <message>
        <source>it ended at once with status %1</source>
        <translation>es endete sofort mit Status %1</translation>
    </message>
    <message>
        <source>the engine could not start it (error %1)</source>
        <translation>die Engine konnte es nicht starten (Fehler %1)</translation>
    </message>
</context>
<context>
    <name>RendererStartWatch</name>
    <message>
        <source>The web engine&apos;s helper program %1 cannot show any page: %2. Reinstall Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the engine&apos;s own helper program.</source>
        <translation>Das Hilfsprogramm %1 der Web-Engine kann keine Seite anzeigen: %2. Installieren Sie Qt WebEngine neu, oder lassen Sie QTWEBENGINEPROCESS_PATH, falls gesetzt, auf das eigene Hilfsprogramm der Engine zeigen.</translation>
    </message>
</context>
<context>
    <name>ShellBrowserLauncher</name>
    <message>
        <source>the program %1 ended with status %2</source>
        <translation>das Programm %1 endete mit Status %2</translation>
    </message>
    <message>
        <source> (no program for opening web addresses was found)</source>
        <translation> (es wurde kein Programm zum Öffnen von Webadressen gefunden)</translation>
    </message>
    <message>
        <source> (the program for opening web addresses failed)</source>
        <translation> (das Programm zum Öffnen von Webadressen ist fehlgeschlagen)</translation>
    </message>
    <message>
        <source>the program %1 was not found</source>
        <translation>das Programm %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>the program %1 could not be started (%2)</source>
        <translation>das Programm %1 konnte nicht gestartet werden (%2)</translation>
    </message>
    <message>
        <source>the program %1 ended abnormally</source>
        <translation>das Programm %1 endete abnormal</translation>
    </message>
</context>
<context>
    <name>ViewDownloads</name>
    <message>
        <source>A download that this page started by itself was refused.</source>
        <translation>Ein Download, den diese Seite von sich aus gestartet hat, wurde abgelehnt.</translation>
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
        <translation>%1 ist nicht die Webansichts-Komponente dieser Version des Programms.</translation>
    </message>
    <message>
        <source>The web view component could not be loaded. %1</source>
        <translation>Die Webansichts-Komponente konnte nicht geladen werden. %1</translation>
    </message>
    <message>
        <source>The web view component (the library %1) was not found; it was looked for in %2.</source>
        <translation>Die Webansichts-Komponente (die Bibliothek %1) wurde nicht gefunden; gesucht wurde in %2.</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>keinem Ordner</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
</context>
<context>
    <name>WebViewHost</name>
    <message>
        <source>%1: the page could not be loaded</source>
        <translation>%1: Die Seite ließ sich nicht laden</translation>
    </message>
</context>
<context>
    <name>frmQelHS</name>
    <message>
        <source>Player name</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>Type the name of a player and press Enter to see the player&apos;s high scores</source>
        <translation>Geben Sie den Namen eines Spielers ein und drücken Sie die Eingabetaste, um seine Highscores zu sehen</translation>
    </message>
    <message>
        <source>Player name to compare</source>
        <translation>Spielername zum Vergleich</translation>
    </message>
    <message>
        <source>Type the name of a second player and press Enter to see that player&apos;s high scores beside the first</source>
        <translation>Geben Sie den Namen eines zweiten Spielers ein und drücken Sie die Eingabetaste, um seine Highscores neben denen des ersten zu sehen</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the left</source>
        <translation>Den im linken Feld genannten Spieler nachschlagen</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the right</source>
        <translation>Den im rechten Feld genannten Spieler nachschlagen</translation>
    </message>
    <message>
        <source>Show or hide a second panel to compare two players side by side</source>
        <translation>Einen zweiten Bereich ein- oder ausblenden, um zwei Spieler nebeneinander zu vergleichen</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Highscores</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the left</source>
        <translation>Die Highscore-Seite des links nachgeschlagenen Spielers</translation>
    </message>
    <message>
        <source>High scores to compare</source>
        <translation>Highscores zum Vergleich</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the right</source>
        <translation>Die Highscore-Seite des rechts nachgeschlagenen Spielers</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Neue Version</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Webseiten</translation>
    </message>
    <message>
        <source>Visit Valtrio</source>
        <translation>Valtrio besuchen</translation>
    </message>
    <message>
        <source>Visit Temrick&apos;s Site</source>
        <translation>Temricks Webseite besuchen</translation>
    </message>
    <message>
        <source>Visit The Cindermarch</source>
        <translation>The Cindermarch besuchen</translation>
    </message>
    <message>
        <source>Visit Grimwarden</source>
        <translation>Grimwarden besuchen</translation>
    </message>
    <message>
        <source>Qel High Score Lookup was made by Temrick of Valtrio Software - %1</source>
        <translation>Qel High Score Lookup wurde von Temrick bei Valtrio Software entwickelt - %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>The site %1 could not be opened: %2.</source>
        <translation>Die Webseite %1 konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Username Here</source>
        <translation>Name eingeben</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>[ :: Update Valtrio Software :: ]</source>
        <translation>[ :: Valtrio Software aktualisieren :: ]</translation>
    </message>
    <message>
        <source>You&apos;r Version is: %1</source>
        <translation>Ihre Version: %1</translation>
    </message>
    <message>
        <source>Download the newer version of the program</source>
        <translation>Die neuere Version des Programms herunterladen</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>Update notes</source>
        <translation>Neuerungen</translation>
    </message>
    <message>
        <source>What is new in the newer version</source>
        <translation>Was die neuere Version Neues bringt</translation>
    </message>
    <message>
        <source>Thanks for updating</source>
        <translation>Dank für das Update</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>Die Version dieses Programms</translation>
    </message>
    <message>
        <source>Heading of the update notes</source>
        <translation>Überschrift der Neuerungen</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>A line below the version</source>
        <translation>Eine Linie unter der Version</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Banner</translation>
    </message>
    <message>
        <source>The white banner behind the thanks</source>
        <translation>Das weiße Banner hinter dem Dank</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Neuerungen:</translation>
    </message>
    <message>
        <source>Thankyou for updating Valtrio Software this gives you the most reliable version of our software.</source>
        <translation>Danke für das Update von Valtrio Software: Damit haben Sie die zuverlässigste Version unserer Software.</translation>
    </message>
</context>
</TS>
