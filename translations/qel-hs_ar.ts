<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>CommandLine</name>
    <message>
        <source>The window system plugin to use.</source>
        <translation>ملحقة نظام النوافذ التي ستُستخدم.</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>أين يُبحث عن ملحقات نظام النوافذ.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>سمة المنصّة التي ستُستخدم.</translation>
    </message>
    <message>
        <source>An input plugin to load; may be given more than once.</source>
        <translation>ملحقة إدخال تُحمَّل؛ يمكن تحديدها أكثر من مرة.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry, as in 100x100+50+50.</source>
        <translation>أبعاد النافذة الأولى وموضعها، مثل 100x100+50+50.</translation>
    </message>
    <message>
        <source>The windows&apos; default icon.</source>
        <translation>الأيقونة المبدئية للنوافذ.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>عنوان النافذة الأولى.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>يرتّب النوافذ من اليمين إلى اليسار.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>الجلسة التي ستُستعاد.</translation>
    </message>
    <message>
        <source>The X11 display to open, in place of DISPLAY.</source>
        <translation>شاشة X11 التي ستُفتح، بدلًا من DISPLAY.</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>اسم نسخة X11.</translation>
    </message>
    <message>
        <source>Never grab the mouse (for debuggers).</source>
        <translation>لا تستأثر بالفأرة أبدًا (للمنقّحات).</translation>
    </message>
    <message>
        <source>Grab the mouse even in a debugger.</source>
        <translation>استأثر بالفأرة حتى داخل المنقّح.</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>مرئي X11 (visual) الذي سيُستخدم.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>مثل ‎-qwindowgeometry.</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>مثل ‎-qwindowicon.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>مثل ‎-qwindowtitle.</translation>
    </message>
    <message>
        <source>The widget style to use.</source>
        <translation>نمط الودجات الذي سيُستخدم.</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>صفحة أنماط تُطبَّق.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at the end.</source>
        <translation>يطبع عدد الودجات المتبقية في النهاية.</translation>
    </message>
    <message>
        <source>Turns the QML debugger on.</source>
        <translation>يفعّل منقّح QML.</translation>
    </message>
    <message>
        <source>Looks up a Qel player&apos;s high-score page by name.</source>
        <translation>يبحث بالاسم عن صفحة أعلى نتائج لاعب في Qel.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>معامل غير متوقّع %1.</translation>
    </message>
</context>
<context>
    <name>DesktopSaveDialog</name>
    <message>
        <source>Save File</source>
        <translation>احفظ الملفّ</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>المتغيّر DISPLAY غير مضبوط</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>تعذّر فتح الشاشة %1</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>المتغيّر WAYLAND_DISPLAY غير مضبوط</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened</source>
        <translation>تعذّر فتح شاشة Wayland %1</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1، و%2</translation>
    </message>
    <message>
        <source>No display to open: %1.</source>
        <translation>لا شاشة لفتحها: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>the transfer stopped after %1 of %2</source>
        <translation>توقّف النقل بعد %1 من %2</translation>
    </message>
    <message>
        <source>the transfer stopped after %1</source>
        <translation>توقّف النقل بعد %1</translation>
    </message>
    <message>
        <source>%1 could not be saved: the folder %2 no longer exists.</source>
        <translation>تعذّر حفظ %1: المجلّد %2 لم يعد موجودًا.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>حُفظ الملفّ %1.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>تعذّر حفظ %1: %2.</translation>
    </message>
    <message>
        <source>The download was cancelled; %1 was not saved.</source>
        <translation>أُلغي التنزيل؛ لم يُحفظ %1.</translation>
    </message>
    <message>
        <source>The download failed: %1. %2 was not saved.</source>
        <translation>فشل التنزيل: %1. لم يُحفظ %2.</translation>
    </message>
</context>
<context>
    <name>DownloadWidget</name>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>يُنزَّل %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>‏%1 من %2</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>استُلم %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>حُفظ: %1</translation>
    </message>
    <message>
        <source>Cancelled %1</source>
        <translation>أُلغي: %1</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <translation>فشل: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>أغلق</translation>
    </message>
    <message>
        <source>%p%</source>
        <comment>download progress in percent</comment>
        <translation>%p٪؜</translation>
    </message>
</context>
<context>
    <name>EngineRequirements</name>
    <message>
        <source>The web engine does not start as root (the administrator) with its sandbox on. Run the program as a normal user, or turn the sandbox off by starting it with QTWEBENGINE_DISABLE_SANDBOX=1 set in its environment.</source>
        <translation>لا يبدأ محرّك الويب بصلاحيات root (المدير) وعزله (sandbox) مفعّل. شغّل البرنامج كمستخدم عادي، أو عطّل العزل بتشغيله مع ضبط QTWEBENGINE_DISABLE_SANDBOX=1 في بيئته.</translation>
    </message>
</context>
<context>
    <name>EngineWebView</name>
    <message>
        <source>This page has stopped responding. The next page asked for here opens afresh.</source>
        <translation>توقّفت هذه الصفحة عن الاستجابة. ستُفتح الصفحة التالية المطلوبة هنا من جديد.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Address too long&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;Its address is %1 characters long; the web view loads addresses of up to %2 characters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;العنوان طويل جدًا&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;تعذّر عرض هذه الصفحة&lt;/h1&gt;&lt;p&gt;طول عنوانها %1 حرفًا؛ ويحمّل عارض الويب عناوين يصل طولها إلى %2 حرفًا.‏&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page stopped&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;The page at %1 stopped working %2 times, and is not loaded again by itself.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;توقّفت الصفحة&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;تعذّر عرض هذه الصفحة&lt;/h1&gt;&lt;p&gt;توقّفت الصفحة %1 عن العمل %2 مرات، ولن يُعاد تحميلها تلقائيًا.‏&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>GuardedPage</name>
    <message>
        <source>The page %1 could not be opened in the browser: %2.</source>
        <translation>تعذّر فتح الصفحة %1 في المتصفّح: %2.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>مجلّد</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>القرص</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>مجهول</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>‎الاستخدام:‎ %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[خيارات]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>خيارات:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>يعرض المساعدة حول خيارات سطر الأوامر.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>يعرض المساعدة بما فيها خيارات Qt الخاصة.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>يعرض معلومات الإصدار.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>الخيار ”%1“ مجهول.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>الخيارات مجهولة: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>قيمة ناقصة بعد ”%1“.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>قيمة غير متوقّعة بعد ”%1“.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>يعرض المساعدة بما فيها خيارات Qt الخاصة.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>اعثر في:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ا&amp;سم الملفّ:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>الملفّات من النّوع:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>كلّ الملفّات (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>ا&amp;حفظ</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>ا&amp;فتح</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>الملفّات</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ارجع</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>اذهب للخلف</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>تقدّم</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>اذهب للأمام</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>الدّليل الأمّ</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>اذهب إلى الدّليل الأمّ</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>أنشئ مجلّدًا جديدًا</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>أنشئ مجلّدًا جديدًا</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>منظور قائميّ</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>غيّر إلى وضع المنظور القائميّ</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>منظور تفصيليّ</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>غيّر إلى وضع المنظور التّفصيليّ</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>الشّريط الجانبيّ</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>قائمة الأماكن والعلامات</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>أ&amp;عد التّسمية</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>ا&amp;حذف</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>أظهر الملفّات الم&amp;خفيّة</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>مجلّد &amp;جديد</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>أظهر </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>‏%1 موجود بالفعل.
أتريد استبداله؟</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>النّوع</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>تاريخ التّعديل</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>الحاسوب</translation>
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
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>احفظ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>افتح</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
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
        <translation>اليسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>اليمين</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>الأعلى</translation>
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
        <translation>Tab</translation>
    </message>
</context>
<context>
    <name>RendererEndings</name>
    <message>
        <source>it crashed at once</source>
        <translation>انهار فورًا</translation>
    </message>
    <message>
        <source>it ended at once with status %1</source>
        <translation>انتهى فورًا بالحالة %1</translation>
    </message>
    <message>
        <source>the engine could not start it (error %1)</source>
        <translation>لم يستطع المحرّك تشغيله (الخطأ %1)</translation>
    </message>
</context>
<context>
    <name>RendererStartWatch</name>
    <message>
        <source>The web engine&apos;s helper program %1 cannot show any page: %2. Reinstall Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the engine&apos;s own helper program.</source>
        <translation>لا يستطيع البرنامج المساعد %1 لمحرّك الويب عرض أيّ صفحة: %2. أعد تثبيت Qt WebEngine، أو إن كان QTWEBENGINEPROCESS_PATH مضبوطًا فاجعله يشير إلى البرنامج المساعد الخاص بالمحرّك.</translation>
    </message>
</context>
<context>
    <name>ShellBrowserLauncher</name>
    <message>
        <source>the program %1 ended with status %2</source>
        <translation>انتهى البرنامج %1 بالحالة %2</translation>
    </message>
    <message>
        <source> (no program for opening web addresses was found)</source>
        <translation> (لم يُعثر على برنامج لفتح عناوين الويب)</translation>
    </message>
    <message>
        <source> (the program for opening web addresses failed)</source>
        <translation> (فشل برنامج فتح عناوين الويب)</translation>
    </message>
    <message>
        <source>the program %1 was not found</source>
        <translation>لم يُعثر على البرنامج %1</translation>
    </message>
    <message>
        <source>the program %1 could not be started (%2)</source>
        <translation>تعذّر تشغيل البرنامج %1 (%2)</translation>
    </message>
    <message>
        <source>the program %1 ended abnormally</source>
        <translation>انتهى البرنامج %1 بشكل غير طبيعي</translation>
    </message>
</context>
<context>
    <name>ViewDownloads</name>
    <message>
        <source>A download that this page started by itself was refused.</source>
        <translation>رُفض تنزيل بدأته هذه الصفحة من تلقاء نفسها.</translation>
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
        <translation>الملفّ %1 ليس مكوّن عارض الويب لهذه النسخة من البرنامج.</translation>
    </message>
    <message>
        <source>The web view component could not be loaded. %1</source>
        <translation>تعذّر تحميل مكوّن عارض الويب. %1</translation>
    </message>
    <message>
        <source>The web view component (the library %1) was not found; it was looked for in %2.</source>
        <translation>لم يُعثر على مكوّن عارض الويب (المكتبة %1)؛ أماكن البحث: %2.</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>لا شيء</translation>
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
        <translation>%1: تعذّر تحميل الصفحة</translation>
    </message>
</context>
<context>
    <name>frmQelHS</name>
    <message>
        <source>Player name</source>
        <translation>اسم اللاعب</translation>
    </message>
    <message>
        <source>Type the name of a player and press Enter to see the player&apos;s high scores</source>
        <translation>اكتب اسم لاعب واضغط Enter لترى أعلى نتائجه</translation>
    </message>
    <message>
        <source>Player name to compare</source>
        <translation>اسم اللاعب للمقارنة</translation>
    </message>
    <message>
        <source>Type the name of a second player and press Enter to see that player&apos;s high scores beside the first</source>
        <translation>اكتب اسم لاعب ثانٍ واضغط Enter لترى أعلى نتائجه بجانب نتائج الأول</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the left</source>
        <translation>ابحث عن اللاعب المكتوب اسمه في المربع الأيسر</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the right</source>
        <translation>ابحث عن اللاعب المكتوب اسمه في المربع الأيمن</translation>
    </message>
    <message>
        <source>Show or hide a second panel to compare two players side by side</source>
        <translation>أظهر أو أخفِ لوحة ثانية لمقارنة لاعبَين جنبًا إلى جنب</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>أعلى النتائج</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the left</source>
        <translation>صفحة أعلى نتائج اللاعب الذي بُحث عنه على اليسار</translation>
    </message>
    <message>
        <source>High scores to compare</source>
        <translation>أعلى النتائج للمقارنة</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the right</source>
        <translation>صفحة أعلى نتائج اللاعب الذي بُحث عنه على اليمين</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملفّ</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>قارن</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>حدّث</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>اخرج</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>مواقع الويب</translation>
    </message>
    <message>
        <source>Visit Valtrio</source>
        <translation>زُر Valtrio</translation>
    </message>
    <message>
        <source>Visit Temrick&apos;s Site</source>
        <translation>زُر موقع Temrick</translation>
    </message>
    <message>
        <source>Visit The Cindermarch</source>
        <translation>زُر The Cindermarch</translation>
    </message>
    <message>
        <source>Visit Grimwarden</source>
        <translation>زُر Grimwarden</translation>
    </message>
    <message>
        <source>Qel High Score Lookup was made by Temrick of Valtrio Software - %1</source>
        <translation>صنع Temrick من Valtrio Software برنامج Qel High Score Lookup - %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>أخفِ</translation>
    </message>
    <message>
        <source>The site %1 could not be opened: %2.</source>
        <translation>تعذّر فتح الموقع %1: %2.</translation>
    </message>
    <message>
        <source>Username Here</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>ابحث</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>[ :: Update Valtrio Software :: ]</source>
        <translation>[ :: حدّث Valtrio Software :: ]</translation>
    </message>
    <message>
        <source>You&apos;r Version is: %1</source>
        <translation>نسختك: %1</translation>
    </message>
    <message>
        <source>Download the newer version of the program</source>
        <translation>نزّل النسخة الأحدث من البرنامج</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>أغلق هذه النافذة</translation>
    </message>
    <message>
        <source>Update notes</source>
        <translation>الجديد</translation>
    </message>
    <message>
        <source>What is new in the newer version</source>
        <translation>ما الجديد في النسخة الأحدث</translation>
    </message>
    <message>
        <source>Thanks for updating</source>
        <translation>شكرًا على التحديث</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>نسخة هذا البرنامج</translation>
    </message>
    <message>
        <source>Heading of the update notes</source>
        <translation>عنوان قائمة الجديد</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>فاصل</translation>
    </message>
    <message>
        <source>A line below the version</source>
        <translation>خط تحت النسخة</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>شريط</translation>
    </message>
    <message>
        <source>The white banner behind the thanks</source>
        <translation>الشريط الأبيض خلف الشكر</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>أغلق</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>حدّث</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>الجديد:</translation>
    </message>
    <message>
        <source>Thankyou for updating Valtrio Software this gives you the most reliable version of our software.</source>
        <translation>شكرًا لتحديثك Valtrio Software، فبهذا تحصل على أوثق نسخة من برمجياتنا.</translation>
    </message>
</context>
</TS>
