<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>CommandLine</name>
    <message>
        <source>The window system plugin to use.</source>
        <translation>افزونهٔ سیستم پنجره‌ای که باید به کار رود.</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>جایی که افزونه‌های سیستم پنجره در آن جستجو می‌شوند.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>پوستهٔ سکویی که باید به کار رود.</translation>
    </message>
    <message>
        <source>An input plugin to load; may be given more than once.</source>
        <translation>افزونهٔ ورودی برای بارگذاری؛ می‌توان آن را بیش از یک بار داد.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry, as in 100x100+50+50.</source>
        <translation>هندسهٔ نخستین پنجره، مانند 100x100+50+50.</translation>
    </message>
    <message>
        <source>The windows&apos; default icon.</source>
        <translation>نماد پیش‌فرض پنجره‌ها.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>عنوان نخستین پنجره.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>پنجره‌ها را از راست به چپ می‌چیند.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>نشستی که باید بازیابی شود.</translation>
    </message>
    <message>
        <source>The X11 display to open, in place of DISPLAY.</source>
        <translation>نمایشگر X11 برای باز کردن، به جای DISPLAY.</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>نام نمونهٔ X11.</translation>
    </message>
    <message>
        <source>Never grab the mouse (for debuggers).</source>
        <translation>هرگز ماوس را در اختیار نگیرد (برای اشکال‌زداها).</translation>
    </message>
    <message>
        <source>Grab the mouse even in a debugger.</source>
        <translation>ماوس را حتی در اشکال‌زدا در اختیار بگیرد.</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>ویژوال X11 که باید به کار رود.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>همانند ‎-qwindowgeometry.</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>همانند ‎-qwindowicon.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>همانند ‎-qwindowtitle.</translation>
    </message>
    <message>
        <source>The widget style to use.</source>
        <translation>سبک ویجت‌ها که باید به کار رود.</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>برگهٔ سبکی برای اعمال.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at the end.</source>
        <translation>در پایان چاپ می‌کند چند ویجت باقی مانده است.</translation>
    </message>
    <message>
        <source>Turns the QML debugger on.</source>
        <translation>اشکال‌زدای QML را روشن می‌کند.</translation>
    </message>
    <message>
        <source>Looks up a Qel player&apos;s high-score page by name.</source>
        <translation>صفحهٔ بالاترین امتیازهای یک بازیکن Qel را با نام او جستجو می‌کند.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>آرگومان غیرمنتظره: %1.</translation>
    </message>
</context>
<context>
    <name>DesktopSaveDialog</name>
    <message>
        <source>Save File</source>
        <translation>ذخیرهٔ پرونده</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>متغیر DISPLAY تنظیم نشده است</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>نمایشگر %1 باز نمی‌شود</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>متغیر WAYLAND_DISPLAY تنظیم نشده است</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened</source>
        <translation>نمایشگر Wayland %1 باز نمی‌شود</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1، و %2</translation>
    </message>
    <message>
        <source>No display to open: %1.</source>
        <translation>نمایشگری برای باز کردن نیست: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>the transfer stopped after %1 of %2</source>
        <translation>انتقال پس از %1 از %2 متوقف شد</translation>
    </message>
    <message>
        <source>the transfer stopped after %1</source>
        <translation>انتقال پس از %1 متوقف شد</translation>
    </message>
    <message>
        <source>%1 could not be saved: the folder %2 no longer exists.</source>
        <translation>ذخیرهٔ %1 ممکن نشد: پوشهٔ %2 دیگر وجود ندارد.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>پروندهٔ %1 ذخیره شد.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>ذخیرهٔ %1 ممکن نشد: %2.</translation>
    </message>
    <message>
        <source>The download was cancelled; %1 was not saved.</source>
        <translation>بارگیری لغو شد؛ %1 ذخیره نشد.</translation>
    </message>
    <message>
        <source>The download failed: %1. %2 was not saved.</source>
        <translation>بارگیری ناموفق بود: %1. %2 ذخیره نشد.</translation>
    </message>
</context>
<context>
    <name>DownloadWidget</name>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>در حال بارگیری %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>‏%1 از %2</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>دریافت‌شده: %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>ذخیره شد: %1</translation>
    </message>
    <message>
        <source>Cancelled %1</source>
        <translation>لغو شد: %1</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <translation>ناموفق: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>%p%</source>
        <comment>download progress in percent</comment>
        <translation>%p٪</translation>
    </message>
</context>
<context>
    <name>EngineRequirements</name>
    <message>
        <source>The web engine does not start as root (the administrator) with its sandbox on. Run the program as a normal user, or turn the sandbox off by starting it with QTWEBENGINE_DISABLE_SANDBOX=1 set in its environment.</source>
        <translation>موتور وب وقتی سندباکس آن روشن است با کاربر root (مدیر سیستم) اجرا نمی‌شود. برنامه را با یک کاربر عادی اجرا کنید، یا سندباکس را با اجرای برنامه با تنظیم QTWEBENGINE_DISABLE_SANDBOX=1 در محیط آن خاموش کنید.</translation>
    </message>
</context>
<context>
    <name>EngineWebView</name>
    <message>
        <source>This page has stopped responding. The next page asked for here opens afresh.</source>
        <translation>این صفحه دیگر پاسخ نمی‌دهد. صفحهٔ بعدی که اینجا درخواست شود از نو باز می‌شود.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Address too long&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;Its address is %1 characters long; the web view loads addresses of up to %2 characters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;نشانی بیش از حد طولانی است&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;این صفحه نمایش داده نشد&lt;/h1&gt;&lt;p&gt;نشانی آن %1 نویسه است؛ نمای وب نشانی‌هایی تا %2 نویسه را بار می‌کند.‏&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page stopped&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;The page at %1 stopped working %2 times, and is not loaded again by itself.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;صفحه متوقف شد&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;این صفحه نمایش داده نشد&lt;/h1&gt;&lt;p&gt;صفحهٔ موجود در %1، %2 بار از کار افتاد و دیگر خودبه‌خود دوباره بار نمی‌شود.‏&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>GuardedPage</name>
    <message>
        <source>The page %1 could not be opened in the browser: %2.</source>
        <translation>صفحهٔ %1 در مرورگر باز نشد: %2.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>پوشه</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>درایو</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ناشناخته</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>طرز کار: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>‫[گزینه‌ها]‬</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>گزینه‌ها:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>راهنمای گزینه‌های خط فرمان را نمایش می‌دهد.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>راهنما را همراه با گزینه‌های ویژهٔ Qt نمایش می‌دهد.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>اطلاعات نسخه را نمایش می‌دهد.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>گزینهٔ ناشناخته: «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>گزینه‌های ناشناخته: «%1».</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>مقداری برای «%1» موجود نیست.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>مقدار نامنتظره برای «%1».</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>راهنما را همراه با گزینه‌های ویژهٔ Qt نمایش می‌دهد.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>جستجو در:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;نام پرونده:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>پرونده‌هایی از نوع:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>تمام پرونده‌ها (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;ذخیره</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;بازکردن</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>پرونده‌ها</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>عقب</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>عقبگرد</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>‫دگرساز+چپ‬</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>جلوتر</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>جلوگرد</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>‫دگرساز+راست‬</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>پوشهٔ بالاتر</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>برو به پوشهٔ بالاتر</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>‫دگرساز+بالا‬</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>ایجاد پوشهٔ جدید</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>ایجاد یک پوشه جدید</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>نمایش لیستی</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>تغییر به حالت نمایش لیستی</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>نمایش با جزئیات</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>تغییر به حالت نمایش با جزئیات</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>نوار کناری</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>لیست مکان‌ها و نشانه‌ها</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;تغییر نام</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>نمایش پرونده‌های م&amp;خفی</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;پوشه جدید</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>نمایش </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 از قبل موجود است.
آیا مایل هستید جایگزین شود؟</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>حجم</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>نوع</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>تاریخ تغییر</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>رایانه</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>بازکردن</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;بله</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;نه</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Alt</source>
        <translation>دگرساز</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>کنترل</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>شیفت</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>متا</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>رقم</translation>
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
        <translation>حذف</translation>
    </message>
    <message>
        <source>End</source>
        <translation>پایان</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>ورود</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>خانه</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>درج</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>چپ</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>راست</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>بالا</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>توقف</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>چاپ</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>بازگشت</translation>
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
        <translation>Tab</translation>
    </message>
</context>
<context>
    <name>RendererEndings</name>
    <message>
        <source>it crashed at once</source>
        <translation>بی‌درنگ از کار افتاد</translation>
    </message>
    <message>
        <source>it ended at once with status %1</source>
        <translation>بی‌درنگ با وضعیت %1 پایان یافت</translation>
    </message>
    <message>
        <source>the engine could not start it (error %1)</source>
        <translation>موتور نتوانست آن را اجرا کند (خطای %1)</translation>
    </message>
</context>
<context>
    <name>RendererStartWatch</name>
    <message>
        <source>The web engine&apos;s helper program %1 cannot show any page: %2. Reinstall Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the engine&apos;s own helper program.</source>
        <translation>برنامهٔ کمکی %1 موتور وب نمی‌تواند هیچ صفحه‌ای را نمایش دهد: %2. Qt WebEngine را دوباره نصب کنید، یا اگر QTWEBENGINEPROCESS_PATH تنظیم شده است، آن را طوری تنظیم کنید که به برنامهٔ کمکی خود موتور اشاره کند.</translation>
    </message>
</context>
<context>
    <name>ShellBrowserLauncher</name>
    <message>
        <source>the program %1 ended with status %2</source>
        <translation>برنامهٔ %1 با وضعیت %2 پایان یافت</translation>
    </message>
    <message>
        <source> (no program for opening web addresses was found)</source>
        <translation> (برنامه‌ای برای باز کردن نشانی‌های وب پیدا نشد)</translation>
    </message>
    <message>
        <source> (the program for opening web addresses failed)</source>
        <translation> (برنامهٔ باز کردن نشانی‌های وب ناموفق بود)</translation>
    </message>
    <message>
        <source>the program %1 was not found</source>
        <translation>برنامهٔ %1 پیدا نشد</translation>
    </message>
    <message>
        <source>the program %1 could not be started (%2)</source>
        <translation>برنامهٔ %1 اجرا نشد (%2)</translation>
    </message>
    <message>
        <source>the program %1 ended abnormally</source>
        <translation>برنامهٔ %1 به طور غیرعادی پایان یافت</translation>
    </message>
</context>
<context>
    <name>ViewDownloads</name>
    <message>
        <source>A download that this page started by itself was refused.</source>
        <translation>بارگیری‌ای که این صفحه خودسرانه آغاز کرده بود رد شد.</translation>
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
        <translation>پروندهٔ %1 مؤلفهٔ نمای وب این نسخه از برنامه نیست.</translation>
    </message>
    <message>
        <source>The web view component could not be loaded. %1</source>
        <translation>مؤلفهٔ نمای وب بار نشد. %1</translation>
    </message>
    <message>
        <source>The web view component (the library %1) was not found; it was looked for in %2.</source>
        <translation>مؤلفهٔ نمای وب (کتابخانهٔ %1) پیدا نشد؛ مکان‌های جستجو: %2.</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>هیچ</translation>
    </message>
    <message>
        <source> and </source>
        <translation> و </translation>
    </message>
</context>
<context>
    <name>WebViewHost</name>
    <message>
        <source>%1: the page could not be loaded</source>
        <translation>%1: صفحه بار نشد</translation>
    </message>
</context>
<context>
    <name>frmQelHS</name>
    <message>
        <source>Player name</source>
        <translation>نام بازیکن</translation>
    </message>
    <message>
        <source>Type the name of a player and press Enter to see the player&apos;s high scores</source>
        <translation>نام یک بازیکن را بنویسید و Enter را بزنید تا بالاترین امتیازهای او را ببینید</translation>
    </message>
    <message>
        <source>Player name to compare</source>
        <translation>نام بازیکن برای مقایسه</translation>
    </message>
    <message>
        <source>Type the name of a second player and press Enter to see that player&apos;s high scores beside the first</source>
        <translation>نام بازیکن دوم را بنویسید و Enter را بزنید تا بالاترین امتیازهای او را کنار امتیازهای بازیکن اول ببینید</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the left</source>
        <translation>جستجوی بازیکنی که نامش در کادر سمت چپ آمده است</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the right</source>
        <translation>جستجوی بازیکنی که نامش در کادر سمت راست آمده است</translation>
    </message>
    <message>
        <source>Show or hide a second panel to compare two players side by side</source>
        <translation>نمایش یا پنهان کردن پنل دوم برای مقایسهٔ دو بازیکن در کنار هم</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>بالاترین امتیازها</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the left</source>
        <translation>صفحهٔ بالاترین امتیازهای بازیکنی که در سمت چپ جستجو شده است</translation>
    </message>
    <message>
        <source>High scores to compare</source>
        <translation>بالاترین امتیازها برای مقایسه</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the right</source>
        <translation>صفحهٔ بالاترین امتیازهای بازیکنی که در سمت راست جستجو شده است</translation>
    </message>
    <message>
        <source>File</source>
        <translation>پرونده</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>مقایسه</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>به‌روزرسانی</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>وبگاه‌ها</translation>
    </message>
    <message>
        <source>Visit Valtrio</source>
        <translation>بازدید از Valtrio</translation>
    </message>
    <message>
        <source>Visit Temrick&apos;s Site</source>
        <translation>بازدید از وبگاه Temrick</translation>
    </message>
    <message>
        <source>Visit The Cindermarch</source>
        <translation>بازدید از The Cindermarch</translation>
    </message>
    <message>
        <source>Visit Grimwarden</source>
        <translation>بازدید از Grimwarden</translation>
    </message>
    <message>
        <source>Qel High Score Lookup was made by Temrick of Valtrio Software - %1</source>
        <translation>برنامهٔ Qel High Score Lookup را Temrick از Valtrio Software ساخته است - %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>پنهان کردن</translation>
    </message>
    <message>
        <source>The site %1 could not be opened: %2.</source>
        <translation>وبگاه %1 باز نشد: %2.</translation>
    </message>
    <message>
        <source>Username Here</source>
        <translation>نام کاربری</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>جستجو</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>[ :: Update Valtrio Software :: ]</source>
        <translation>[ :: به‌روزرسانی Valtrio Software :: ]</translation>
    </message>
    <message>
        <source>You&apos;r Version is: %1</source>
        <translation>نسخهٔ شما: %1</translation>
    </message>
    <message>
        <source>Download the newer version of the program</source>
        <translation>بارگیری نسخهٔ جدیدتر برنامه</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>بستن این پنجره</translation>
    </message>
    <message>
        <source>Update notes</source>
        <translation>تازه‌ها</translation>
    </message>
    <message>
        <source>What is new in the newer version</source>
        <translation>آنچه در نسخهٔ جدیدتر تازه است</translation>
    </message>
    <message>
        <source>Thanks for updating</source>
        <translation>سپاس برای به‌روزرسانی</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>نسخهٔ این برنامه</translation>
    </message>
    <message>
        <source>Heading of the update notes</source>
        <translation>سرتیتر تازه‌ها</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>جداکننده</translation>
    </message>
    <message>
        <source>A line below the version</source>
        <translation>خطی زیر نسخه</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>نوار</translation>
    </message>
    <message>
        <source>The white banner behind the thanks</source>
        <translation>نوار سفید پشت پیام سپاس</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>به‌روزرسانی</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>تازه‌ها:</translation>
    </message>
    <message>
        <source>Thankyou for updating Valtrio Software this gives you the most reliable version of our software.</source>
        <translation>سپاس که Valtrio Software را به‌روزرسانی کردید؛ اکنون مطمئن‌ترین نسخهٔ نرم‌افزار ما را دارید.</translation>
    </message>
</context>
</TS>
