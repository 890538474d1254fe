<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name>CommandLine</name>
    <message>
        <source>The window system plugin to use.</source>
        <translation>Izmantojamais logu sistēmas spraudnis.</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>Kur meklēt logu sistēmas spraudņus.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>Izmantojamā platformas tēma.</translation>
    </message>
    <message>
        <source>An input plugin to load; may be given more than once.</source>
        <translation>Ielādējamais ievades spraudnis; to var norādīt vairākkārt.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry, as in 100x100+50+50.</source>
        <translation>Pirmā loga ģeometrija, piemēram, 100x100+50+50.</translation>
    </message>
    <message>
        <source>The windows&apos; default icon.</source>
        <translation>Logu noklusējuma ikona.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>Pirmā loga virsraksts.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Izkārto logus no labās uz kreiso pusi.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>Atjaunojamā sesija.</translation>
    </message>
    <message>
        <source>The X11 display to open, in place of DISPLAY.</source>
        <translation>Atveramais X11 displejs DISPLAY vietā.</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>X11 instances nosaukums.</translation>
    </message>
    <message>
        <source>Never grab the mouse (for debuggers).</source>
        <translation>Nekad netvert peli (atkļūdotājiem).</translation>
    </message>
    <message>
        <source>Grab the mouse even in a debugger.</source>
        <translation>Tvert peli arī atkļūdotājā.</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>Izmantojamais X11 visual.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>Tas pats, kas -qwindowgeometry.</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>Tas pats, kas -qwindowicon.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>Tas pats, kas -qwindowtitle.</translation>
    </message>
    <message>
        <source>The widget style to use.</source>
        <translation>Izmantojamais logdaļu stils.</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>Lietojamā stilu lapa.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at the end.</source>
        <translation>Beigās izdrukā, cik logdaļu palika.</translation>
    </message>
    <message>
        <source>Turns the QML debugger on.</source>
        <translation>Ieslēdz QML atkļūdotāju.</translation>
    </message>
    <message>
        <source>Looks up a Qel player&apos;s high-score page by name.</source>
        <translation>Pēc vārda atrod Qel spēlētāja labāko rezultātu lapu.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Negaidīts arguments %1.</translation>
    </message>
</context>
<context>
    <name>DesktopSaveDialog</name>
    <message>
        <source>Save File</source>
        <translation>Saglabāt datni</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY nav iestatīts</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>displeju %1 nevar atvērt</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY nav iestatīts</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened</source>
        <translation>Wayland displeju %1 nevar atvērt</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, kā arī %2</translation>
    </message>
    <message>
        <source>No display to open: %1.</source>
        <translation>Nav neviena atverama displeja: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>the transfer stopped after %1 of %2</source>
        <translation>pārsūtīšana apstājās pēc %1 no %2</translation>
    </message>
    <message>
        <source>the transfer stopped after %1</source>
        <translation>pārsūtīšana apstājās pēc %1</translation>
    </message>
    <message>
        <source>%1 could not be saved: the folder %2 no longer exists.</source>
        <translation>Datni %1 nevarēja saglabāt: mape %2 vairs nepastāv.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Datne %1 saglabāta.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>Datni %1 nevarēja saglabāt: %2.</translation>
    </message>
    <message>
        <source>The download was cancelled; %1 was not saved.</source>
        <translation>Lejupielāde tika atcelta; datne %1 netika saglabāta.</translation>
    </message>
    <message>
        <source>The download failed: %1. %2 was not saved.</source>
        <translation>Lejupielāde neizdevās: %1. Datne %2 netika saglabāta.</translation>
    </message>
</context>
<context>
    <name>DownloadWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Lejupielādē %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 no %2</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>Saņemts: %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Saglabāta: %1</translation>
    </message>
    <message>
        <source>Cancelled %1</source>
        <translation>Atcelta: %1</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <translation>Neizdevās: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aizvērt</translation>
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
        <translation>Tīmekļa dzinējs netiek palaists kā root (administrators), kamēr ir ieslēgta tā smilškaste. Palaidiet programmu kā parasts lietotājs vai izslēdziet smilškasti, palaižot programmu ar vides mainīgo QTWEBENGINE_DISABLE_SANDBOX=1.</translation>
    </message>
</context>
<context>
    <name>EngineWebView</name>
    <message>
        <source>This page has stopped responding. The next page asked for here opens afresh.</source>
        <translation>Šī lapa vairs nereaģē. Nākamā šeit pieprasītā lapa tiks atvērta no jauna.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Address too long&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;Its address is %1 characters long; the web view loads addresses of up to %2 characters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Adrese ir pārāk gara&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Šo lapu nevarēja parādīt&lt;/h1&gt;&lt;p&gt;Tās adreses garums (zīmēs) ir %1, bet tīmekļa skats ielādē adreses, kuru garums (zīmēs) nepārsniedz %2.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page stopped&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;The page at %1 stopped working %2 times, and is not loaded again by itself.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Lapa apturēta&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Šo lapu nevarēja parādīt&lt;/h1&gt;&lt;p&gt;Lapa %1 pārstāja darboties (kļūmju skaits: %2) un vairs netiek pati ielādēta no jauna.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>GuardedPage</name>
    <message>
        <source>The page %1 could not be opened in the browser: %2.</source>
        <translation>Lapu %1 nevarēja atvērt pārlūkā: %2.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Mape</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Dzinis</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nezināms</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Lietošana: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opcijas]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcijas:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Rāda palīdzību par komandrindas opcijām.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Rāda palīdzību, ieskaitot Qt specifiskās opcijas.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Rāda informāciju par versiju.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nezināma opcija “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Nezināmas opcijas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Trūkst vērtības pēc “%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Negaidīta vērtība pēc “%1”.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Rāda palīdzību, ieskaitot Qt specifiskās opcijas.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Meklēt:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Datnes &amp;nosaukums:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Datnes ar tipu:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Visas datnes (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Saglabāt</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Atvērt</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Datnes</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atpakaļ</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Iet atpakaļ</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+pa kreisi</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Uz priekšu</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Iet uz priekšu</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+pa labi</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Vecāka direktorija</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Iet uz vecāka direktoriju</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+uz augšu</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Izveidot jaunu mapi</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Izveidot jaunu mapi</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Saraksta skats</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Pāriet uz saraksta skatu</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detalizēts skats</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Pāriet uz detalizētu skatu</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Sānjosla</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Vietu un grāmatzīmju saraksts</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Pā&amp;rdēvēt</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Dzēst</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Rādīt &amp;slēptās datnes</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Jau&amp;na mape</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Rādīt </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 jau eksistē.
Vai vēlaties to aizvietot?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nosaukums</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Izmērs</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Izmaiņu datums</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Dators</translation>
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
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Saglabāt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atvērt</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Jā</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nē</translation>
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
        <translation>Atpakaļatkāpe</translation>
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
        <translation>Pa kreisi</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Pa labi</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Uz augšu</translation>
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
        <translation>Atstarpe</translation>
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
        <translation>avārija tūlīt pēc palaišanas</translation>
    </message>
    <message>
        <source>it ended at once with status %1</source>
        <translation>beigas tūlīt pēc palaišanas ar statusu %1</translation>
    </message>
    <message>
        <source>the engine could not start it (error %1)</source>
        <translation>dzinējs to nevarēja palaist (kļūda %1)</translation>
    </message>
</context>
<context>
    <name>RendererStartWatch</name>
    <message>
        <source>The web engine&apos;s helper program %1 cannot show any page: %2. Reinstall Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the engine&apos;s own helper program.</source>
        <translation>Tīmekļa dzinēja palīgprogramma %1 nevar parādīt nevienu lapu: %2. Pārinstalējiet Qt WebEngine vai, ja ir iestatīts QTWEBENGINEPROCESS_PATH, norādiet tajā paša dzinēja palīgprogrammu.</translation>
    </message>
</context>
<context>
    <name>ShellBrowserLauncher</name>
    <message>
        <source>the program %1 ended with status %2</source>
        <translation>programma %1 beidzās ar statusu %2</translation>
    </message>
    <message>
        <source> (no program for opening web addresses was found)</source>
        <translation> (netika atrasta programma tīmekļa adrešu atvēršanai)</translation>
    </message>
    <message>
        <source> (the program for opening web addresses failed)</source>
        <translation> (tīmekļa adrešu atvēršanas programma cieta neveiksmi)</translation>
    </message>
    <message>
        <source>the program %1 was not found</source>
        <translation>programma %1 netika atrasta</translation>
    </message>
    <message>
        <source>the program %1 could not be started (%2)</source>
        <translation>programmu %1 nevarēja palaist (%2)</translation>
    </message>
    <message>
        <source>the program %1 ended abnormally</source>
        <translation>programma %1 beidzās ar kļūmi</translation>
    </message>
</context>
<context>
    <name>ViewDownloads</name>
    <message>
        <source>A download that this page started by itself was refused.</source>
        <translation>Lejupielāde, ko šī lapa sāka pati, tika noraidīta.</translation>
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
        <translation>%1 nav šīs programmas versijas tīmekļa skata komponents.</translation>
    </message>
    <message>
        <source>The web view component could not be loaded. %1</source>
        <translation>Tīmekļa skata komponentu nevarēja ielādēt. %1</translation>
    </message>
    <message>
        <source>The web view component (the library %1) was not found; it was looked for in %2.</source>
        <translation>Tīmekļa skata komponents (bibliotēka %1) netika atrasts; pārmeklētās mapes: %2.</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>nav</translation>
    </message>
    <message>
        <source> and </source>
        <translation> un </translation>
    </message>
</context>
<context>
    <name>WebViewHost</name>
    <message>
        <source>%1: the page could not be loaded</source>
        <translation>%1: lapu nevarēja ielādēt</translation>
    </message>
</context>
<context>
    <name>frmQelHS</name>
    <message>
        <source>Player name</source>
        <translation>Spēlētāja vārds</translation>
    </message>
    <message>
        <source>Type the name of a player and press Enter to see the player&apos;s high scores</source>
        <translation>Ievadiet spēlētāja vārdu un nospiediet Enter, lai redzētu viņa labākos rezultātus</translation>
    </message>
    <message>
        <source>Player name to compare</source>
        <translation>Salīdzināmā spēlētāja vārds</translation>
    </message>
    <message>
        <source>Type the name of a second player and press Enter to see that player&apos;s high scores beside the first</source>
        <translation>Ievadiet otra spēlētāja vārdu un nospiediet Enter, lai redzētu viņa labākos rezultātus blakus pirmā spēlētāja rezultātiem</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the left</source>
        <translation>Meklēt spēlētāju, kura vārds ievadīts kreisajā lodziņā</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the right</source>
        <translation>Meklēt spēlētāju, kura vārds ievadīts labajā lodziņā</translation>
    </message>
    <message>
        <source>Show or hide a second panel to compare two players side by side</source>
        <translation>Rādīt vai slēpt otru paneli, lai salīdzinātu divus spēlētājus blakus</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Labākie rezultāti</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the left</source>
        <translation>Kreisajā pusē atrastā spēlētāja labāko rezultātu lapa</translation>
    </message>
    <message>
        <source>High scores to compare</source>
        <translation>Salīdzināmie labākie rezultāti</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the right</source>
        <translation>Labajā pusē atrastā spēlētāja labāko rezultātu lapa</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datne</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Salīdzināt</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atjaunināt</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Iziet</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Tīmekļa vietnes</translation>
    </message>
    <message>
        <source>Visit Valtrio</source>
        <translation>Apmeklēt Valtrio</translation>
    </message>
    <message>
        <source>Visit Temrick&apos;s Site</source>
        <translation>Apmeklēt Temrick vietni</translation>
    </message>
    <message>
        <source>Visit The Cindermarch</source>
        <translation>Apmeklēt The Cindermarch</translation>
    </message>
    <message>
        <source>Visit Grimwarden</source>
        <translation>Apmeklēt Grimwarden</translation>
    </message>
    <message>
        <source>Qel High Score Lookup was made by Temrick of Valtrio Software - %1</source>
        <translation>Qel High Score Lookup izveidoja Temrick no Valtrio Software - %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Slēpt</translation>
    </message>
    <message>
        <source>The site %1 could not be opened: %2.</source>
        <translation>Vietni %1 nevarēja atvērt: %2.</translation>
    </message>
    <message>
        <source>Username Here</source>
        <translation>Ievadiet vārdu</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Meklēt</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>[ :: Update Valtrio Software :: ]</source>
        <translation>[ :: Valtrio Software atjaunināšana :: ]</translation>
    </message>
    <message>
        <source>You&apos;r Version is: %1</source>
        <translation>Jūsu versija: %1</translation>
    </message>
    <message>
        <source>Download the newer version of the program</source>
        <translation>Lejupielādēt programmas jaunāko versiju</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Aizvērt šo logu</translation>
    </message>
    <message>
        <source>Update notes</source>
        <translation>Atjauninājuma piezīmes</translation>
    </message>
    <message>
        <source>What is new in the newer version</source>
        <translation>Kas jauns jaunākajā versijā</translation>
    </message>
    <message>
        <source>Thanks for updating</source>
        <translation>Pateicība par atjaunināšanu</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>Šīs programmas versija</translation>
    </message>
    <message>
        <source>Heading of the update notes</source>
        <translation>Atjauninājuma piezīmju virsraksts</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Atdalītājs</translation>
    </message>
    <message>
        <source>A line below the version</source>
        <translation>Līnija zem versijas</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Reklāmkarogs</translation>
    </message>
    <message>
        <source>The white banner behind the thanks</source>
        <translation>Baltais reklāmkarogs aiz pateicības</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aizvērt</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atjaunināt</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Jaunumi:</translation>
    </message>
    <message>
        <source>Thankyou for updating Valtrio Software this gives you the most reliable version of our software.</source>
        <translation>Paldies, ka atjauninājāt Valtrio Software: tagad jums ir pati uzticamākā mūsu programmatūras versija.</translation>
    </message>
</context>
</TS>
