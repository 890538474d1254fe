<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>CommandLine</name>
    <message>
        <source>The window system plugin to use.</source>
        <translation>Kullanılacak pencere sistemi eklentisi.</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>Pencere sistemi eklentilerinin aranacağı yer.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>Kullanılacak platform teması.</translation>
    </message>
    <message>
        <source>An input plugin to load; may be given more than once.</source>
        <translation>Yüklenecek bir giriş eklentisi; birden çok kez belirtilebilir.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry, as in 100x100+50+50.</source>
        <translation>İlk pencerenin geometrisi, örneğin 100x100+50+50.</translation>
    </message>
    <message>
        <source>The windows&apos; default icon.</source>
        <translation>Pencerelerin varsayılan simgesi.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>İlk pencerenin başlığı.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Pencereleri sağdan sola yerleştirir.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>Geri yüklenecek oturum.</translation>
    </message>
    <message>
        <source>The X11 display to open, in place of DISPLAY.</source>
        <translation>DISPLAY yerine açılacak X11 ekranı.</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>X11 örnek adı.</translation>
    </message>
    <message>
        <source>Never grab the mouse (for debuggers).</source>
        <translation>Fareyi hiçbir zaman yakalama (hata ayıklayıcılar için).</translation>
    </message>
    <message>
        <source>Grab the mouse even in a debugger.</source>
        <translation>Fareyi hata ayıklayıcıda bile yakala.</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>Kullanılacak X11 Visual.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>-qwindowgeometry ile aynı.</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>-qwindowicon ile aynı.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>-qwindowtitle ile aynı.</translation>
    </message>
    <message>
        <source>The widget style to use.</source>
        <translation>Kullanılacak widget stili.</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>Uygulanacak bir stil sayfası.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at the end.</source>
        <translation>Sonunda kaç widget kaldığını yazdırır.</translation>
    </message>
    <message>
        <source>Turns the QML debugger on.</source>
        <translation>QML hata ayıklayıcısını açar.</translation>
    </message>
    <message>
        <source>Looks up a Qel player&apos;s high-score page by name.</source>
        <translation>Bir Qel oyuncusunun yüksek skor sayfasını adına göre arar.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Beklenmeyen argüman %1.</translation>
    </message>
</context>
<context>
    <name>DesktopSaveDialog</name>
    <message>
        <source>Save File</source>
        <translation>Dosyayı Kaydet</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY ayarlanmamış</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>%1 ekranı açılamıyor</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY ayarlanmamış</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened</source>
        <translation>%1 Wayland ekranı açılamıyor</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, ayrıca %2</translation>
    </message>
    <message>
        <source>No display to open: %1.</source>
        <translation>Açılacak ekran yok: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>the transfer stopped after %1 of %2</source>
        <translation>aktarım %1 / %2 noktasında durdu</translation>
    </message>
    <message>
        <source>the transfer stopped after %1</source>
        <translation>aktarım %1 noktasında durdu</translation>
    </message>
    <message>
        <source>%1 could not be saved: the folder %2 no longer exists.</source>
        <translation>%1 kaydedilemedi: %2 klasörü artık yok.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 kaydedildi.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>%1 kaydedilemedi: %2.</translation>
    </message>
    <message>
        <source>The download was cancelled; %1 was not saved.</source>
        <translation>İndirme iptal edildi; %1 kaydedilmedi.</translation>
    </message>
    <message>
        <source>The download failed: %1. %2 was not saved.</source>
        <translation>İndirme başarısız oldu: %1. %2 kaydedilmedi.</translation>
    </message>
</context>
<context>
    <name>DownloadWidget</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 indiriliyor</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>%1 alındı</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 kaydedildi</translation>
    </message>
    <message>
        <source>Cancelled %1</source>
        <translation>%1 iptal edildi</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <translation>%1 başarısız oldu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>%p%</source>
        <comment>download progress in percent</comment>
        <translation>%%p</translation>
    </message>
</context>
<context>
    <name>EngineRequirements</name>
    <message>
        <source>The web engine does not start as root (the administrator) with its sandbox on. Run the program as a normal user, or turn the sandbox off by starting it with QTWEBENGINE_DISABLE_SANDBOX=1 set in its environment.</source>
        <translation>Web motoru, korumalı alanı açıkken root (yönetici) olarak başlamaz. Programı normal bir kullanıcı olarak çalıştırın ya da ortamında QTWEBENGINE_DISABLE_SANDBOX=1 ayarlı olarak başlatarak korumalı alanı kapatın.</translation>
    </message>
</context>
<context>
    <name>EngineWebView</name>
    <message>
        <source>This page has stopped responding. The next page asked for here opens afresh.</source>
        <translation>Bu sayfa yanıt vermiyor. Burada istenen bir sonraki sayfa baştan açılır.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Address too long&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;Its address is %1 characters long; the web view loads addresses of up to %2 characters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Adres çok uzun&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Bu sayfa gösterilemedi&lt;/h1&gt;&lt;p&gt;Sayfanın adresi %1 karakter uzunluğunda; web görünümü en fazla %2 karakterlik adresleri yükler.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page stopped&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;The page at %1 stopped working %2 times, and is not loaded again by itself.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Sayfa durduruldu&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Bu sayfa gösterilemedi&lt;/h1&gt;&lt;p&gt;%1 adresindeki sayfa %2 kez çalışmayı durdurdu ve artık kendiliğinden yeniden yüklenmeyecek.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>GuardedPage</name>
    <message>
        <source>The page %1 could not be opened in the browser: %2.</source>
        <translation>%1 sayfası tarayıcıda açılamadı: %2.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Sürücü</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmeyen</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Kullanım: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[seçenekler]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Seçenekler:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Komut satırı seçenekleriyle ilgili yardımı görüntüler.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt&apos;ye özgü seçenekleri içeren yardımı görüntüler.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Sürüm bilgilerini görüntüler.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Bilinmeyen seçenek “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Bilinmeyen seçenekler: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>“%1” sonrası değer eksik.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>“%1” sonrası beklenmeyen değer.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Genel Qt seçeneklerini de içeren yardımı görüntüler.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Arama konumu:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Dosya a&amp;dı:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Dosyaların türü:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Aç</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dosyalar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Geri git</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Sol</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>İleri git</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Sağ</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Üst Dizin</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Üst dizine git</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Yukarı</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Yeni Klasör Oluştur</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Yeni bir Klasör Oluştur</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Liste Görünümü</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Liste görünümü moduna geç</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Ayrıntılı Görünüm</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Ayrıntılı görüntüleme moduna geç</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Kenar çubuğu</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Yerlerin ve yer imlerinin listesi</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Yeniden Adlandı&amp;r</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Gizli dosyaları göster</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Ye&amp;ni Klasör</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Göster </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 zaten var.
Değiştirmek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Değiştirilme Tarihi</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Bilgisayar</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>QT_YERLEŞİM_YÖNÜ</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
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
        <translation>Sayı</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Geri sil</translation>
    </message>
    <message>
        <source>Backtab</source>
        <translation>Geri sekmesi</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ana Sayfa</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sola</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağa</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Dönüş</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Boşluk</translation>
    </message>
    <message>
        <source>SysReq</source>
        <translation>SysReq</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Sekme</translation>
    </message>
</context>
<context>
    <name>RendererEndings</name>
    <message>
        <source>it crashed at once</source>
        <translation>hemen çöktü</translation>
    </message>
    <message>
        <source>it ended at once with status %1</source>
        <translation>hemen %1 durum koduyla sonlandı</translation>
    </message>
    <message>
        <source>the engine could not start it (error %1)</source>
        <translation>motor onu başlatamadı (hata %1)</translation>
    </message>
</context>
<context>
    <name>RendererStartWatch</name>
    <message>
        <source>The web engine&apos;s helper program %1 cannot show any page: %2. Reinstall Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the engine&apos;s own helper program.</source>
        <translation>Web motorunun %1 yardımcı programı hiçbir sayfayı gösteremiyor: %2. Qt WebEngine&apos;i yeniden kurun ya da QTWEBENGINEPROCESS_PATH ayarlıysa motorun kendi yardımcı programını göstermesini sağlayın.</translation>
    </message>
</context>
<context>
    <name>ShellBrowserLauncher</name>
    <message>
        <source>the program %1 ended with status %2</source>
        <translation>%1 programı %2 durum koduyla sonlandı</translation>
    </message>
    <message>
        <source> (no program for opening web addresses was found)</source>
        <translation> (web adreslerini açacak bir program bulunamadı)</translation>
    </message>
    <message>
        <source> (the program for opening web addresses failed)</source>
        <translation> (web adreslerini açan program başarısız oldu)</translation>
    </message>
    <message>
        <source>the program %1 was not found</source>
        <translation>%1 programı bulunamadı</translation>
    </message>
    <message>
        <source>the program %1 could not be started (%2)</source>
        <translation>%1 programı başlatılamadı (%2)</translation>
    </message>
    <message>
        <source>the program %1 ended abnormally</source>
        <translation>%1 programı olağan dışı sonlandı</translation>
    </message>
</context>
<context>
    <name>ViewDownloads</name>
    <message>
        <source>A download that this page started by itself was refused.</source>
        <translation>Bu sayfanın kendiliğinden başlattığı bir indirme reddedildi.</translation>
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
        <translation>%1, programın bu sürümüne ait web görünümü bileşeni değil.</translation>
    </message>
    <message>
        <source>The web view component could not be loaded. %1</source>
        <translation>Web görünümü bileşeni yüklenemedi. %1</translation>
    </message>
    <message>
        <source>The web view component (the library %1) was not found; it was looked for in %2.</source>
        <translation>Web görünümü bileşeni (%1 kütüphanesi) bulunamadı; aranan klasörler: %2.</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>yok</translation>
    </message>
    <message>
        <source> and </source>
        <translation> ve </translation>
    </message>
</context>
<context>
    <name>WebViewHost</name>
    <message>
        <source>%1: the page could not be loaded</source>
        <translation>%1: sayfa yüklenemedi</translation>
    </message>
</context>
<context>
    <name>frmQelHS</name>
    <message>
        <source>Player name</source>
        <translation>Oyuncu adı</translation>
    </message>
    <message>
        <source>Type the name of a player and press Enter to see the player&apos;s high scores</source>
        <translation>Bir oyuncunun adını yazın ve yüksek skorlarını görmek için Enter&apos;a basın</translation>
    </message>
    <message>
        <source>Player name to compare</source>
        <translation>Karşılaştırılacak oyuncu adı</translation>
    </message>
    <message>
        <source>Type the name of a second player and press Enter to see that player&apos;s high scores beside the first</source>
        <translation>İkinci bir oyuncunun adını yazın ve yüksek skorlarını birincinin yanında görmek için Enter&apos;a basın</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the left</source>
        <translation>Soldaki kutuya yazılan oyuncuyu ara</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the right</source>
        <translation>Sağdaki kutuya yazılan oyuncuyu ara</translation>
    </message>
    <message>
        <source>Show or hide a second panel to compare two players side by side</source>
        <translation>İki oyuncuyu yan yana karşılaştırmak için ikinci bir paneli göster veya gizle</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Yüksek skorlar</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the left</source>
        <translation>Solda aranan oyuncunun yüksek skor sayfası</translation>
    </message>
    <message>
        <source>High scores to compare</source>
        <translation>Karşılaştırılacak yüksek skorlar</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the right</source>
        <translation>Sağda aranan oyuncunun yüksek skor sayfası</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Kıyasla</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Web siteleri</translation>
    </message>
    <message>
        <source>Visit Valtrio</source>
        <translation>Valtrio&apos;yu ziyaret et</translation>
    </message>
    <message>
        <source>Visit Temrick&apos;s Site</source>
        <translation>Temrick&apos;in sitesini ziyaret et</translation>
    </message>
    <message>
        <source>Visit The Cindermarch</source>
        <translation>The Cindermarch&apos;ı ziyaret et</translation>
    </message>
    <message>
        <source>Visit Grimwarden</source>
        <translation>Grimwarden&apos;ı ziyaret et</translation>
    </message>
    <message>
        <source>Qel High Score Lookup was made by Temrick of Valtrio Software - %1</source>
        <translation>Qel High Score Lookup, Valtrio Software&apos;den Temrick tarafından yapıldı - %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>The site %1 could not be opened: %2.</source>
        <translation>%1 sitesi açılamadı: %2.</translation>
    </message>
    <message>
        <source>Username Here</source>
        <translation>Ad girin</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Ara</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>[ :: Update Valtrio Software :: ]</source>
        <translation>[ :: Valtrio Software&apos;i Güncelle :: ]</translation>
    </message>
    <message>
        <source>You&apos;r Version is: %1</source>
        <translation>Sürümünüz: %1</translation>
    </message>
    <message>
        <source>Download the newer version of the program</source>
        <translation>Programın yeni sürümünü indir</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Bu pencereyi kapat</translation>
    </message>
    <message>
        <source>Update notes</source>
        <translation>Güncelleme notları</translation>
    </message>
    <message>
        <source>What is new in the newer version</source>
        <translation>Yeni sürümdeki yenilikler</translation>
    </message>
    <message>
        <source>Thanks for updating</source>
        <translation>Güncelleme için teşekkür</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>Bu programın sürümü</translation>
    </message>
    <message>
        <source>Heading of the update notes</source>
        <translation>Güncelleme notlarının başlığı</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Ayırıcı</translation>
    </message>
    <message>
        <source>A line below the version</source>
        <translation>Sürümün altındaki çizgi</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Afiş</translation>
    </message>
    <message>
        <source>The white banner behind the thanks</source>
        <translation>Teşekkürün arkasındaki beyaz afiş</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Yenilikler:</translation>
    </message>
    <message>
        <source>Thankyou for updating Valtrio Software this gives you the most reliable version of our software.</source>
        <translation>Valtrio Software&apos;i güncellediğiniz için teşekkürler: artık yazılımımızın en güvenilir sürümüne sahipsiniz.</translation>
    </message>
</context>
</TS>
