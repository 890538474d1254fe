<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gd">
<context>
    <name>CommandLine</name>
    <message>
        <source>The window system plugin to use.</source>
        <translation>Am plugan aig siostam nan uinneagan a thèid a chleachdadh.</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>Far an tèid plugain siostam nan uinneagan a lorg.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>An t-ùrlar platfoirm a thèid a chleachdadh.</translation>
    </message>
    <message>
        <source>An input plugin to load; may be given more than once.</source>
        <translation>Plugan ion-chuir a thèid a luchdadh; faodar a shònrachadh barrachd air aon turas.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry, as in 100x100+50+50.</source>
        <translation>Geomatras na ciad uinneig, mar eisimpleir 100x100+50+50.</translation>
    </message>
    <message>
        <source>The windows&apos; default icon.</source>
        <translation>Ìomhaigheag bhunaiteach nan uinneagan.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>Tiotal na ciad uinneig.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Cuiridh seo na h-uinneagan air dòigh o dheas gu clì.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>An seisean a thèid aiseag.</translation>
    </message>
    <message>
        <source>The X11 display to open, in place of DISPLAY.</source>
        <translation>An taisbeanadh X11 a thèid fhosgladh an àite DISPLAY.</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>Ainm an ionstans X11.</translation>
    </message>
    <message>
        <source>Never grab the mouse (for debuggers).</source>
        <translation>Na glac an luchag idir (airson dì-bhugaichearan).</translation>
    </message>
    <message>
        <source>Grab the mouse even in a debugger.</source>
        <translation>Glac an luchag fiù ann an dì-bhugaichear.</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>An visual X11 a thèid a chleachdadh.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>Co-ionnan ri -qwindowgeometry.</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>Co-ionnan ri -qwindowicon.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>Co-ionnan ri -qwindowtitle.</translation>
    </message>
    <message>
        <source>The widget style to use.</source>
        <translation>Stoidhle nan widgets a thèid a chleachdadh.</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>Duilleag-stoidhle a thèid a chur an sàs.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at the end.</source>
        <translation>Innsidh seo cia mheud widget a bha air fhàgail aig an deireadh.</translation>
    </message>
    <message>
        <source>Turns the QML debugger on.</source>
        <translation>Cuiridh seo an dì-bhugaichear QML air.</translation>
    </message>
    <message>
        <source>Looks up a Qel player&apos;s high-score page by name.</source>
        <translation>Lorgaidh seo duilleag nan sgòran as àirde aig cluicheadair Qel a-rèir ainm.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Argamaid ris nach robh dùil: %1.</translation>
    </message>
</context>
<context>
    <name>DesktopSaveDialog</name>
    <message>
        <source>Save File</source>
        <translation>Sàbhail am faidhle</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>Cha deach DISPLAY a shuidheachadh</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>cha ghabh an taisbeanadh %1 fhosgladh</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>Cha deach WAYLAND_DISPLAY a shuidheachadh</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened</source>
        <translation>cha ghabh an taisbeanadh Wayland %1 fhosgladh</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, agus %2</translation>
    </message>
    <message>
        <source>No display to open: %1.</source>
        <translation>Chan eil taisbeanadh ann a ghabhas fosgladh: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>the transfer stopped after %1 of %2</source>
        <translation>stad an tar-chur às dèidh %1 à %2</translation>
    </message>
    <message>
        <source>the transfer stopped after %1</source>
        <translation>stad an tar-chur às dèidh %1</translation>
    </message>
    <message>
        <source>%1 could not be saved: the folder %2 no longer exists.</source>
        <translation>Cha b’ urrainn dhuinn %1 a shàbhaladh: chan eil am pasgan %2 ann tuilleadh.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Chaidh %1 a shàbhaladh.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>Cha b’ urrainn dhuinn %1 a shàbhaladh: %2.</translation>
    </message>
    <message>
        <source>The download was cancelled; %1 was not saved.</source>
        <translation>Chaidh sgur dhen luchdadh a-nuas; cha deach %1 a shàbhaladh.</translation>
    </message>
    <message>
        <source>The download failed: %1. %2 was not saved.</source>
        <translation>Dh’fhàillig an luchdadh a-nuas: %1. Cha deach %2 a shàbhaladh.</translation>
    </message>
</context>
<context>
    <name>DownloadWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Sguir dheth</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>A’ luchdadh a-nuas %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>Fhuaras %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Air a shàbhaladh: %1</translation>
    </message>
    <message>
        <source>Cancelled %1</source>
        <translation>Air sgur dheth: %1</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <translation>Dh’fhàillig: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Dùin</translation>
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
        <translation>Cha tòisich an t-einnsean-lìn mar root (an rianaire) fhad ’s a bhios am bogsa-gainmhich aige air. Ruith am prògram mar chleachdaiche àbhaisteach no cuir am bogsa-gainmhich dheth le bhith ga thòiseachadh le QTWEBENGINE_DISABLE_SANDBOX=1 san àrainneachd aige.</translation>
    </message>
</context>
<context>
    <name>EngineWebView</name>
    <message>
        <source>This page has stopped responding. The next page asked for here opens afresh.</source>
        <translation>Chan eil an duilleag seo a’ freagairt tuilleadh. Thèid an ath-dhuilleag a dh’iarras tu an-seo fhosgladh às ùr.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Address too long&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;Its address is %1 characters long; the web view loads addresses of up to %2 characters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Tha an seòladh ro fhada&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Cha b’ urrainn dhuinn an duilleag seo a shealltainn&lt;/h1&gt;&lt;p&gt;Tha an seòladh aice %1 caractar a dh’fhaid; luchdaichidh an sealladh-lìn seòlaidhean suas ri %2 caractar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page stopped&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;The page at %1 stopped working %2 times, and is not loaded again by itself.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Stad an duilleag&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Cha b’ urrainn dhuinn an duilleag seo a shealltainn&lt;/h1&gt;&lt;p&gt;Sguir an duilleag aig %1 ag obair %2 tursan agus cha tèid a luchdadh a-rithist leatha fhèin.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>GuardedPage</name>
    <message>
        <source>The page %1 could not be opened in the browser: %2.</source>
        <translation>Cha b’ urrainn dhuinn an duilleag %1 fhosgladh sa bhrabhsair: %2.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Pasgan</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Draibh</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Chan eil fhios</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Cleachdadh: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[roghainnean]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Roghainnean:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Seallaidh seo cobhair mu roghainnean na loidhne-àithne.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Seallaidh seo cobhair le roghainnean sònraichte Qt na broinn.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Seallaidh seo fiosrachadh an tionndaidh.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Roghainn “%1” nach aithne dhuinn.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Roghainnean nach aithne dhuinn: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Tha luach a dhìth às dèidh “%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Tha luach air nach robh dùil às dèidh “%1”.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Seallaidh seo cobhair le roghainnean sònraichte Qt na broinn.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Lorg an-seo:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Ai&amp;nm an fhaidhle:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Faidhlichean dhen t-seòrsa:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Na h-uile faidhle (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Sàbhail</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>F&amp;osgail</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Faidhlichean</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Air ais</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Rach air ais</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Gu clì</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Air adhart</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Rach air adhart</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Gu deas</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Pasgan pàraint</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Rach dhan phasgan pàraint</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>At+Suas</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Cruthaich pasgan ùr</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Cruthaich pasgan ùr</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Sealladh liosta</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Atharrach gu modh sealladh liosta</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Sealladh mionaideach</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Atharrach gu modh seallaidh mhionaidich</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Bàr-taoibh</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Liosta nan àiteachan ’s nan comharran-leabhair</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Thoi&amp;r ainm ùr air</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sguab às</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Seall faid&amp;hlichean falaichte</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Pasgan ùr</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Seall </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Tha “%1” ann mu thràth.
A bheil thu airson am fear ùr a chur ’na àite?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Ainm</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Meud</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Seòrsa</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ceann-là an atharrachaidh</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Coimpiutair</translation>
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
        <translation>Ceart ma-thà</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Sguir dheth</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sàbhail</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Fosgail</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tha</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Chan eil</translation>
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
        <translation>Gu clì</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Gu deas</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Suas</translation>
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
        <translation>Space</translation>
    </message>
    <message>
        <source>SysReq</source>
        <translation>SysReq</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Taba</translation>
    </message>
</context>
<context>
    <name>RendererEndings</name>
    <message>
        <source>it crashed at once</source>
        <translation>thuislich e sa bhad</translation>
    </message>
    <message>
        <source>it ended at once with status %1</source>
        <translation>thàinig e gu crìoch sa bhad le staid %1</translation>
    </message>
    <message>
        <source>the engine could not start it (error %1)</source>
        <translation>cha b’ urrainn dhan einnsean a thòiseachadh (mearachd %1)</translation>
    </message>
</context>
<context>
    <name>RendererStartWatch</name>
    <message>
        <source>The web engine&apos;s helper program %1 cannot show any page: %2. Reinstall Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the engine&apos;s own helper program.</source>
        <translation>Chan urrainn do phrògram taice %1 an einnsein-lìn duilleag sam bith a shealltainn: %2. Stàlaich Qt WebEngine às ùr no, ma chaidh QTWEBENGINEPROCESS_PATH a shuidheachadh, stiùir e gu prògram taice an einnsein fhèin.</translation>
    </message>
</context>
<context>
    <name>ShellBrowserLauncher</name>
    <message>
        <source>the program %1 ended with status %2</source>
        <translation>thàinig am prògram %1 gu crìoch le staid %2</translation>
    </message>
    <message>
        <source> (no program for opening web addresses was found)</source>
        <translation> (cha deach prògram a lorg airson seòlaidhean-lìn fhosgladh)</translation>
    </message>
    <message>
        <source> (the program for opening web addresses failed)</source>
        <translation> (dh’fhàillig am prògram airson seòlaidhean-lìn fhosgladh)</translation>
    </message>
    <message>
        <source>the program %1 was not found</source>
        <translation>cha deach am prògram %1 a lorg</translation>
    </message>
    <message>
        <source>the program %1 could not be started (%2)</source>
        <translation>cha b’ urrainn dhuinn am prògram %1 a thòiseachadh (%2)</translation>
    </message>
    <message>
        <source>the program %1 ended abnormally</source>
        <translation>thàinig am prògram %1 gu crìoch gu neo-àbhaisteach</translation>
    </message>
</context>
<context>
    <name>ViewDownloads</name>
    <message>
        <source>A download that this page started by itself was refused.</source>
        <translation>Chaidh luchdadh a-nuas a thòisich an duilleag seo leatha fhèin a dhiùltadh.</translation>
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
        <translation>Chan e %1 co-phàirt an t-seallaidh-lìn aig an tionndadh seo dhen phrògram.</translation>
    </message>
    <message>
        <source>The web view component could not be loaded. %1</source>
        <translation>Cha b’ urrainn dhuinn co-phàirt an t-seallaidh-lìn a luchdadh. %1</translation>
    </message>
    <message>
        <source>The web view component (the library %1) was not found; it was looked for in %2.</source>
        <translation>Cha deach co-phàirt an t-seallaidh-lìn (an leabharlann %1) a lorg; àitichean a chaidh a rannsachadh: %2.</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>chan eil gin</translation>
    </message>
    <message>
        <source> and </source>
        <translation> agus </translation>
    </message>
</context>
<context>
    <name>WebViewHost</name>
    <message>
        <source>%1: the page could not be loaded</source>
        <translation>%1: cha b’ urrainn dhuinn an duilleag a luchdadh</translation>
    </message>
</context>
<context>
    <name>frmQelHS</name>
    <message>
        <source>Player name</source>
        <translation>Ainm a’ chluicheadair</translation>
    </message>
    <message>
        <source>Type the name of a player and press Enter to see the player&apos;s high scores</source>
        <translation>Sgrìobh ainm cluicheadair is brùth Enter a shealltainn nan sgòran as àirde aige</translation>
    </message>
    <message>
        <source>Player name to compare</source>
        <translation>Ainm a’ chluicheadair ri choimeas</translation>
    </message>
    <message>
        <source>Type the name of a second player and press Enter to see that player&apos;s high scores beside the first</source>
        <translation>Sgrìobh ainm dara cluicheadair is brùth Enter a shealltainn nan sgòran as àirde aige ri taobh a’ chiad fhir</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the left</source>
        <translation>Lorg an cluicheadair a tha sa bhogsa air an taobh chlì</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the right</source>
        <translation>Lorg an cluicheadair a tha sa bhogsa air an taobh deas</translation>
    </message>
    <message>
        <source>Show or hide a second panel to compare two players side by side</source>
        <translation>Seall no falaich dara panail airson dithis chluicheadairean a choimeas taobh ri taobh</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Sgòran as àirde</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the left</source>
        <translation>Duilleag nan sgòran as àirde aig a’ chluicheadair a chaidh a lorg air an taobh chlì</translation>
    </message>
    <message>
        <source>High scores to compare</source>
        <translation>Sgòran as àirde ri choimeas</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the right</source>
        <translation>Duilleag nan sgòran as àirde aig a’ chluicheadair a chaidh a lorg air an taobh deas</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Faidhle</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Coimeas</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ùraich</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fàg an-seo</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Làraichean-lìn</translation>
    </message>
    <message>
        <source>Visit Valtrio</source>
        <translation>Tadhail air Valtrio</translation>
    </message>
    <message>
        <source>Visit Temrick&apos;s Site</source>
        <translation>Tadhail air làrach Temrick</translation>
    </message>
    <message>
        <source>Visit The Cindermarch</source>
        <translation>Tadhail air The Cindermarch</translation>
    </message>
    <message>
        <source>Visit Grimwarden</source>
        <translation>Tadhail air Grimwarden</translation>
    </message>
    <message>
        <source>Qel High Score Lookup was made by Temrick of Valtrio Software - %1</source>
        <translation>Chaidh Qel High Score Lookup a dhèanamh le Temrick o Valtrio Software - %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Falaich</translation>
    </message>
    <message>
        <source>The site %1 could not be opened: %2.</source>
        <translation>Cha b’ urrainn dhuinn an làrach %1 fhosgladh: %2.</translation>
    </message>
    <message>
        <source>Username Here</source>
        <translation>Ainm an seo</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lorg</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>[ :: Update Valtrio Software :: ]</source>
        <translation>[ :: Ùraich Valtrio Software :: ]</translation>
    </message>
    <message>
        <source>You&apos;r Version is: %1</source>
        <translation>An tionndadh agad: %1</translation>
    </message>
    <message>
        <source>Download the newer version of the program</source>
        <translation>Luchdaich a-nuas an tionndadh nas ùire dhen phrògram</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dùin an uinneag seo</translation>
    </message>
    <message>
        <source>Update notes</source>
        <translation>Na tha ùr</translation>
    </message>
    <message>
        <source>What is new in the newer version</source>
        <translation>Na tha ùr san tionndadh nas ùire</translation>
    </message>
    <message>
        <source>Thanks for updating</source>
        <translation>Taing airson ùrachadh</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>Tionndadh a’ phrògraim seo</translation>
    </message>
    <message>
        <source>Heading of the update notes</source>
        <translation>Ceann-sgrìobhadh de na tha ùr</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Sgaradair</translation>
    </message>
    <message>
        <source>A line below the version</source>
        <translation>Loidhne fon tionndadh</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Bratach</translation>
    </message>
    <message>
        <source>The white banner behind the thanks</source>
        <translation>A’ bhratach gheal air cùlaibh na taing</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Dùin</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ùraich</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Na tha ùr:</translation>
    </message>
    <message>
        <source>Thankyou for updating Valtrio Software this gives you the most reliable version of our software.</source>
        <translation>Mòran taing airson Valtrio Software ùrachadh: seo an tionndadh as earbsaiche dhen bhathar-bhog againn.</translation>
    </message>
</context>
</TS>
