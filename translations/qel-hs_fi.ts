<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>CommandLine</name>
    <message>
        <source>The window system plugin to use.</source>
        <translation>Käytettävä ikkunajärjestelmän liitännäinen.</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>Mistä ikkunajärjestelmän liitännäisiä etsitään.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>Käytettävä alustan teema.</translation>
    </message>
    <message>
        <source>An input plugin to load; may be given more than once.</source>
        <translation>Ladattava syöteliitännäinen; voidaan antaa useammin kuin kerran.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry, as in 100x100+50+50.</source>
        <translation>Ensimmäisen ikkunan geometria, esimerkiksi 100x100+50+50.</translation>
    </message>
    <message>
        <source>The windows&apos; default icon.</source>
        <translation>Ikkunoiden oletuskuvake.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>Ensimmäisen ikkunan otsikko.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Asettelee ikkunat oikealta vasemmalle.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>Palautettava istunto.</translation>
    </message>
    <message>
        <source>The X11 display to open, in place of DISPLAY.</source>
        <translation>Avattava X11-näyttö DISPLAYn sijaan.</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>X11-instanssin nimi.</translation>
    </message>
    <message>
        <source>Never grab the mouse (for debuggers).</source>
        <translation>Älä koskaan kaappaa hiirtä (vianjäljittimiä varten).</translation>
    </message>
    <message>
        <source>Grab the mouse even in a debugger.</source>
        <translation>Kaappaa hiiri myös vianjäljittimessä.</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>Käytettävä X11-visual.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>Sama kuin -qwindowgeometry.</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>Sama kuin -qwindowicon.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>Sama kuin -qwindowtitle.</translation>
    </message>
    <message>
        <source>The widget style to use.</source>
        <translation>Käytettävä widget-tyyli.</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>Käytettävä tyylitiedosto.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at the end.</source>
        <translation>Tulostaa lopuksi, montako widgetiä jäi jäljelle.</translation>
    </message>
    <message>
        <source>Turns the QML debugger on.</source>
        <translation>Ottaa QML-vianjäljittimen käyttöön.</translation>
    </message>
    <message>
        <source>Looks up a Qel player&apos;s high-score page by name.</source>
        <translation>Hakee Qel-pelaajan tulossivun nimen perusteella.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Odottamaton argumentti %1.</translation>
    </message>
</context>
<context>
    <name>DesktopSaveDialog</name>
    <message>
        <source>Save File</source>
        <translation>Tallenna tiedosto</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY-muuttujaa ei ole asetettu</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>näyttöä %1 ei voi avata</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY-muuttujaa ei ole asetettu</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened</source>
        <translation>Wayland-näyttöä %1 ei voi avata</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1 ja %2</translation>
    </message>
    <message>
        <source>No display to open: %1.</source>
        <translation>Ei avattavaa näyttöä: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>the transfer stopped after %1 of %2</source>
        <translation>siirto pysähtyi, kun %1/%2 oli siirretty</translation>
    </message>
    <message>
        <source>the transfer stopped after %1</source>
        <translation>siirto pysähtyi, kun %1 oli siirretty</translation>
    </message>
    <message>
        <source>%1 could not be saved: the folder %2 no longer exists.</source>
        <translation>Tiedostoa %1 ei voitu tallentaa: kansiota %2 ei enää ole.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 tallennettiin.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>Tiedostoa %1 ei voitu tallentaa: %2.</translation>
    </message>
    <message>
        <source>The download was cancelled; %1 was not saved.</source>
        <translation>Lataus peruttiin; tiedostoa %1 ei tallennettu.</translation>
    </message>
    <message>
        <source>The download failed: %1. %2 was not saved.</source>
        <translation>Lataus epäonnistui: %1. Tiedostoa %2 ei tallennettu.</translation>
    </message>
</context>
<context>
    <name>DownloadWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Ladataan %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>%1 vastaanotettu</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Tallennettu: %1</translation>
    </message>
    <message>
        <source>Cancelled %1</source>
        <translation>Peruttu: %1</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <translation>Epäonnistui: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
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
        <translation>Verkkomoottori ei käynnisty pääkäyttäjänä (root) hiekkalaatikon ollessa päällä. Suorita ohjelma tavallisena käyttäjänä tai poista hiekkalaatikko käytöstä käynnistämällä ohjelma niin, että sen ympäristössä on asetettu QTWEBENGINE_DISABLE_SANDBOX=1.</translation>
    </message>
</context>
<context>
    <name>EngineWebView</name>
    <message>
        <source>This page has stopped responding. The next page asked for here opens afresh.</source>
        <translation>Tämä sivu on lakannut vastaamasta. Seuraava täällä pyydetty sivu avataan alusta.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Address too long&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;Its address is %1 characters long; the web view loads addresses of up to %2 characters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Osoite on liian pitkä&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Tätä sivua ei voitu näyttää&lt;/h1&gt;&lt;p&gt;Sen osoitteessa on %1 merkkiä; verkkonäkymä lataa enintään %2 merkin pituisia osoitteita.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page stopped&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;The page at %1 stopped working %2 times, and is not loaded again by itself.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Sivu pysähtyi&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Tätä sivua ei voitu näyttää&lt;/h1&gt;&lt;p&gt;Sivu %1 lakkasi toimimasta %2 kertaa, eikä sitä ladata uudelleen itsestään.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>GuardedPage</name>
    <message>
        <source>The page %1 could not be opened in the browser: %2.</source>
        <translation>Sivua %1 ei voitu avata selaimessa: %2.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Kansio</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Asema</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Käyttö: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[valitsimet]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Valitsimet:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Näyttää komentorivin valitsimien ohjeen.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Näyttää ohjeen Qt:n omine valitsimineen.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Näyttää versiotiedot.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Tuntematon valitsin ”%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Tuntemattomat valitsimet: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valitsin ”%1” vaatii arvon.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Odottamaton arvo valitsimen ”%1” jälkeen.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Näyttää ohjeen Qt:n omine valitsimineen.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Lähde:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Tiedosto&amp;nimi:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Tiedostotyyppi:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Tallenna</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Avaa</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Tiedostot</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Siirry takaisin</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Eteenpäin</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Siirry eteenpäin</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Yläkansio</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Siirry yläkansioon</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Uusi kansio</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Luo uusi kansio</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listanäkymä</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Vaihda listanäkymään</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Yksityiskohtainen näkymä</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Vaihda yksityiskohtaiseen näkymään</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Sivupalkki</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Sijaintien ja kirjanmerkkien lista</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Muuta nimeä</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Poista</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Näytä piilotiedostot</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Uusi kansio</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Näytä </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 on jo olemassa.
Korvataanko se?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Muutosaika</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Tietokone</translation>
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
        <translation>Peru</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Kyllä</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ei</translation>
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
        <translation>Vaihto</translation>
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
        <translation>Askelpalautin</translation>
    </message>
    <message>
        <source>Backtab</source>
        <translation>Sarkain taaksepäin</translation>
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
        <translation>Vasen nuoli</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oikea nuoli</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Ylänuoli</translation>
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
        <translation>Välilyönti</translation>
    </message>
    <message>
        <source>SysReq</source>
        <translation>SysReq</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Sarkain</translation>
    </message>
</context>
<context>
    <name>RendererEndings</name>
    <message>
        <source>it crashed at once</source>
        <translation>se kaatui heti</translation>
    </message>
    <message>
        <source>it ended at once with status %1</source>
        <translation>se päättyi heti tilakoodilla %1</translation>
    </message>
    <message>
        <source>the engine could not start it (error %1)</source>
        <translation>moottori ei voinut käynnistää sitä (virhe %1)</translation>
    </message>
</context>
<context>
    <name>RendererStartWatch</name>
    <message>
        <source>The web engine&apos;s helper program %1 cannot show any page: %2. Reinstall Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the engine&apos;s own helper program.</source>
        <translation>Verkkomoottorin apuohjelma %1 ei voi näyttää yhtään sivua: %2. Asenna Qt WebEngine uudelleen, tai jos QTWEBENGINEPROCESS_PATH on asetettu, osoita se moottorin omaan apuohjelmaan.</translation>
    </message>
</context>
<context>
    <name>ShellBrowserLauncher</name>
    <message>
        <source>the program %1 ended with status %2</source>
        <translation>ohjelma %1 päättyi tilakoodilla %2</translation>
    </message>
    <message>
        <source> (no program for opening web addresses was found)</source>
        <translation> (verkko-osoitteiden avaamiseen ei löytynyt ohjelmaa)</translation>
    </message>
    <message>
        <source> (the program for opening web addresses failed)</source>
        <translation> (verkko-osoitteiden avaamiseen tarkoitettu ohjelma epäonnistui)</translation>
    </message>
    <message>
        <source>the program %1 was not found</source>
        <translation>ohjelmaa %1 ei löytynyt</translation>
    </message>
    <message>
        <source>the program %1 could not be started (%2)</source>
        <translation>ohjelmaa %1 ei voitu käynnistää (%2)</translation>
    </message>
    <message>
        <source>the program %1 ended abnormally</source>
        <translation>ohjelma %1 päättyi epänormaalisti</translation>
    </message>
</context>
<context>
    <name>ViewDownloads</name>
    <message>
        <source>A download that this page started by itself was refused.</source>
        <translation>Sivun itse käynnistämä lataus estettiin.</translation>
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
        <translation>%1 ei ole tämän ohjelmaversion verkkonäkymäkomponentti.</translation>
    </message>
    <message>
        <source>The web view component could not be loaded. %1</source>
        <translation>Verkkonäkymäkomponenttia ei voitu ladata. %1</translation>
    </message>
    <message>
        <source>The web view component (the library %1) was not found; it was looked for in %2.</source>
        <translation>Verkkonäkymäkomponenttia (kirjasto %1) ei löytynyt; sitä etsittiin sijainneista: %2.</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>ei yhtään kansiota</translation>
    </message>
    <message>
        <source> and </source>
        <translation> ja </translation>
    </message>
</context>
<context>
    <name>WebViewHost</name>
    <message>
        <source>%1: the page could not be loaded</source>
        <translation>%1: sivua ei voitu ladata</translation>
    </message>
</context>
<context>
    <name>frmQelHS</name>
    <message>
        <source>Player name</source>
        <translation>Pelaajan nimi</translation>
    </message>
    <message>
        <source>Type the name of a player and press Enter to see the player&apos;s high scores</source>
        <translation>Kirjoita pelaajan nimi ja paina Enteriä nähdäksesi pelaajan tulokset</translation>
    </message>
    <message>
        <source>Player name to compare</source>
        <translation>Verrattavan pelaajan nimi</translation>
    </message>
    <message>
        <source>Type the name of a second player and press Enter to see that player&apos;s high scores beside the first</source>
        <translation>Kirjoita toisen pelaajan nimi ja paina Enteriä nähdäksesi hänen tuloksensa ensimmäisen rinnalla</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the left</source>
        <translation>Hae vasemmanpuoleiseen kenttään kirjoitettu pelaaja</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the right</source>
        <translation>Hae oikeanpuoleiseen kenttään kirjoitettu pelaaja</translation>
    </message>
    <message>
        <source>Show or hide a second panel to compare two players side by side</source>
        <translation>Näytä tai piilota toinen paneeli kahden pelaajan vertaamiseksi rinnakkain</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Parhaat tulokset</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the left</source>
        <translation>Vasemmalla haetun pelaajan tulossivu</translation>
    </message>
    <message>
        <source>High scores to compare</source>
        <translation>Verrattavat tulokset</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the right</source>
        <translation>Oikealla haetun pelaajan tulossivu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vertaa</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Poistu</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Sivustot</translation>
    </message>
    <message>
        <source>Visit Valtrio</source>
        <translation>Käy Valtrion sivustolla</translation>
    </message>
    <message>
        <source>Visit Temrick&apos;s Site</source>
        <translation>Käy Temrickin sivustolla</translation>
    </message>
    <message>
        <source>Visit The Cindermarch</source>
        <translation>Käy The Cindermarchin sivustolla</translation>
    </message>
    <message>
        <source>Visit Grimwarden</source>
        <translation>Käy Grimwardenin sivustolla</translation>
    </message>
    <message>
        <source>Qel High Score Lookup was made by Temrick of Valtrio Software - %1</source>
        <translation>Ohjelman Qel High Score Lookup teki Temrick (Valtrio Software) - %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Piilota</translation>
    </message>
    <message>
        <source>The site %1 could not be opened: %2.</source>
        <translation>Sivustoa %1 ei voitu avata: %2.</translation>
    </message>
    <message>
        <source>Username Here</source>
        <translation>Käyttäjänimi</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Hae</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>[ :: Update Valtrio Software :: ]</source>
        <translation>[ :: Päivitä Valtrio Software :: ]</translation>
    </message>
    <message>
        <source>You&apos;r Version is: %1</source>
        <translation>Versiosi: %1</translation>
    </message>
    <message>
        <source>Download the newer version of the program</source>
        <translation>Lataa ohjelman uudempi versio</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Sulje tämä ikkuna</translation>
    </message>
    <message>
        <source>Update notes</source>
        <translation>Uutta versiossa</translation>
    </message>
    <message>
        <source>What is new in the newer version</source>
        <translation>Mitä uutta uudemmassa versiossa on</translation>
    </message>
    <message>
        <source>Thanks for updating</source>
        <translation>Kiitos päivityksestä</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>Tämän ohjelman versio</translation>
    </message>
    <message>
        <source>Heading of the update notes</source>
        <translation>Uutuuksien otsikko</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Erotin</translation>
    </message>
    <message>
        <source>A line below the version</source>
        <translation>Viiva version alla</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Banneri</translation>
    </message>
    <message>
        <source>The white banner behind the thanks</source>
        <translation>Valkoinen banneri kiitoksen takana</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Uutta:</translation>
    </message>
    <message>
        <source>Thankyou for updating Valtrio Software this gives you the most reliable version of our software.</source>
        <translation>Kiitos, että päivitit Valtrio Softwaren – nyt käytössäsi on ohjelmistomme luotettavin versio.</translation>
    </message>
</context>
</TS>
