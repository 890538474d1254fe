<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ka">
<context>
    <name>CommandLine</name>
    <message>
        <source>The window system plugin to use.</source>
        <translation>ფანჯრული სისტემის გამოსაყენებელი დამატება.</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>სად ვეძებოთ ფანჯრული სისტემის დამატებები.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>პლატფორმის გამოსაყენებელი თემა.</translation>
    </message>
    <message>
        <source>An input plugin to load; may be given more than once.</source>
        <translation>ჩასატვირთი შეყვანის დამატება. შეიძლება ერთზე მეტჯერ იყოს მითითებული.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry, as in 100x100+50+50.</source>
        <translation>პირველი ფანჯრის გეომეტრია, მაგ: 100x100+50+50.</translation>
    </message>
    <message>
        <source>The windows&apos; default icon.</source>
        <translation>ფანჯრების ნაგულისხმევი ხატულა.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>პირველი ფანჯრის სათაური.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>ფანჯრებს მარჯვნიდან მარცხნივ განალაგებს.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>აღსადგენი სესია.</translation>
    </message>
    <message>
        <source>The X11 display to open, in place of DISPLAY.</source>
        <translation>გასახსნელი X11 ეკრანი, DISPLAY-ის ნაცვლად.</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>X11-ის გაშვებული ასლის სახელი.</translation>
    </message>
    <message>
        <source>Never grab the mouse (for debuggers).</source>
        <translation>თაგუნას არასდროს ჩაჭერა (გამმართველებისთვის).</translation>
    </message>
    <message>
        <source>Grab the mouse even in a debugger.</source>
        <translation>თაგუნას ჩაჭერა გამმართველშიც კი.</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>გამოსაყენებელი X11 ვიზუალი.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>იგივე, რაც -qwindowgeometry.</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>იგივე, რაც -qwindowicon.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>იგივე, რაც -qwindowtitle.</translation>
    </message>
    <message>
        <source>The widget style to use.</source>
        <translation>ვიჯეტების გამოსაყენებელი სტილი.</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>გამოსაყენებელი სტილების ცხრილი.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at the end.</source>
        <translation>ბოლოს გამოიტანს, რამდენი ვიჯეტი დარჩა.</translation>
    </message>
    <message>
        <source>Turns the QML debugger on.</source>
        <translation>რთავს QML-ის გამმართველს.</translation>
    </message>
    <message>
        <source>Looks up a Qel player&apos;s high-score page by name.</source>
        <translation>ეძებს Qel-ის მოთამაშის რეკორდების გვერდს სახელით.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>მოულოდნელი არგუმენტი %1.</translation>
    </message>
</context>
<context>
    <name>DesktopSaveDialog</name>
    <message>
        <source>Save File</source>
        <translation>ფაილის შენახვა</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY დაყენებული არაა</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>ეკრანის %1 გახსნა შეუძლებელია</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY დაყენებული არაა</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened</source>
        <translation>Wayland-ის ეკრანის %1 გახსნა შეუძლებელია</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, ასევე %2</translation>
    </message>
    <message>
        <source>No display to open: %1.</source>
        <translation>გასახსნელი ეკრანი არ არსებობს: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>the transfer stopped after %1 of %2</source>
        <translation>გადაცემა შეწყდა %2-დან %1-ის შემდეგ</translation>
    </message>
    <message>
        <source>the transfer stopped after %1</source>
        <translation>გადაცემა შეწყდა %1-ის შემდეგ</translation>
    </message>
    <message>
        <source>%1 could not be saved: the folder %2 no longer exists.</source>
        <translation>%1-ის შენახვა შეუძლებელია: საქაღალდე %2 აღარ არსებობს.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 შენახულია.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>%1-ის შენახვა შეუძლებელია: %2.</translation>
    </message>
    <message>
        <source>The download was cancelled; %1 was not saved.</source>
        <translation>გადმოწერა გაუქმდა; %1 არ შენახულა.</translation>
    </message>
    <message>
        <source>The download failed: %1. %2 was not saved.</source>
        <translation>გადმოწერის შეცდომა: %1. %2 არ შენახულა.</translation>
    </message>
</context>
<context>
    <name>DownloadWidget</name>
    <message>
        <source>Cancel</source>
        <translation>გაუქმება</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1-ის გადმოწერა</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>მიღებულია %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>შენახულია %1</translation>
    </message>
    <message>
        <source>Cancelled %1</source>
        <translation>გაუქმებულია %1</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <translation>შეცდომა: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>დახურვა</translation>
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
        <translation>ვებძრავი არ ეშვება root-ად (ადმინისტრატორად), სანამ მისი იზოლირებული გარემო (sandbox) ჩართულია. გაუშვით პროგრამა ჩვეულებრივი მომხმარებლით, ან გამორთეთ იზოლირებული გარემო: გაუშვით პროგრამა ისე, რომ მის გარემოში დაყენებული იყოს QTWEBENGINE_DISABLE_SANDBOX=1.</translation>
    </message>
</context>
<context>
    <name>EngineWebView</name>
    <message>
        <source>This page has stopped responding. The next page asked for here opens afresh.</source>
        <translation>ეს გვერდი აღარ პასუხობს. შემდეგი გვერდი, რომელსაც აქ მოითხოვთ, თავიდან გაიხსნება.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Address too long&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;Its address is %1 characters long; the web view loads addresses of up to %2 characters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;მისამართი მეტისმეტად გრძელია&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;ამ გვერდის ჩვენება ვერ მოხერხდა&lt;/h1&gt;&lt;p&gt;მისი მისამართის სიგრძეა %1 სიმბოლო; ვებხედი ტვირთავს მისამართებს მაქსიმუმ %2 სიმბოლომდე.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page stopped&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;The page at %1 stopped working %2 times, and is not loaded again by itself.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;გვერდი შეჩერდა&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;ამ გვერდის ჩვენება ვერ მოხერხდა&lt;/h1&gt;&lt;p&gt;გვერდმა მისამართზე %1 %2-ჯერ შეწყვიტა მუშაობა და თავისით აღარ ჩაიტვირთება.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>GuardedPage</name>
    <message>
        <source>The page %1 could not be opened in the browser: %2.</source>
        <translation>გვერდის %1 ბრაუზერში გახსნა ვერ მოხერხდა: %2.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>საქაღალდე</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>დისკი</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>უცნობი</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>გამოყენება: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[პარამეტრები]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>პარამეტრები:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>აჩვენებს დახმარებას ბრძანების სტრიქონის პარამეტრების შესახებ.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>აჩვენებს დახმარებას Qt-ის საკუთარი პარამეტრების ჩათვლით.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>აჩვენებს ვერსიის ინფორმაციას.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>უცნობი პარამეტრი „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>უცნობი პარამეტრები: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>„%1“-ის შემდეგ მნიშვნელობა აკლია.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>მოულოდნელი მნიშვნელობა „%1“-ის შემდეგ.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>აჩვენებს დახმარებას Qt-ის პარამეტრების ჩათვლით.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>მდებარეობა:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ფაილის &amp;სახელი:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>ფაილის ტიპი:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>ყველა ფაილი (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;შენახვა</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;გახსნა</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ფაილები</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>უკან</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>უკან დაბრუნება</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>წინ</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>წინ გადასვლა</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>ზედა საქაღალდე</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>ზედა საქაღალდეში გადასვლა</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>ახალი საქაღალდის შექმნა</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>ახალი საქაღალდის შექმნა</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>სია</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>სიის სახით ჩვენება</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>დეტალური ხედი</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>დეტალური ხედით ჩვენება</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>გვერდითი ზოლი</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>ადგილებისა და სანიშნეების სია</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;გადარქმევა</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;წაშლა</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;დამალული ფაილების ჩვენება</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;ახალი საქაღალდე</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>ჩვენება </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 უკვე არსებობს.
გსურთ მისი ჩანაცვლება?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>სახელი</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ზომა</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>ტიპი</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>ცვლილების თარიღი</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>კომპიუტერი</translation>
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
        <translation>კარგი</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>გაუქმება</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>შენახვა</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>გახსნა</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;დიახ</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;არა</translation>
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
        <translation>მარცხნივ</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>მარჯვნივ</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>ზემოთ</translation>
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
        <translation>ჰარი</translation>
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
        <translation>მაშინვე ავარიულად დასრულდა</translation>
    </message>
    <message>
        <source>it ended at once with status %1</source>
        <translation>მაშინვე დასრულდა სტატუსით %1</translation>
    </message>
    <message>
        <source>the engine could not start it (error %1)</source>
        <translation>ძრავმა მისი გაშვება ვერ შეძლო (შეცდომა %1)</translation>
    </message>
</context>
<context>
    <name>RendererStartWatch</name>
    <message>
        <source>The web engine&apos;s helper program %1 cannot show any page: %2. Reinstall Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the engine&apos;s own helper program.</source>
        <translation>ვებძრავის დამხმარე პროგრამა %1 ვერცერთ გვერდს ვერ აჩვენებს: %2. ხელახლა დააყენეთ Qt WebEngine, ან, თუ QTWEBENGINEPROCESS_PATH დაყენებულია, მიუთითეთ მასში ძრავის საკუთარი დამხმარე პროგრამა.</translation>
    </message>
</context>
<context>
    <name>ShellBrowserLauncher</name>
    <message>
        <source>the program %1 ended with status %2</source>
        <translation>პროგრამა %1 დასრულდა სტატუსით %2</translation>
    </message>
    <message>
        <source> (no program for opening web addresses was found)</source>
        <translation> (ვებმისამართების გასახსნელი პროგრამა ვერ მოიძებნა)</translation>
    </message>
    <message>
        <source> (the program for opening web addresses failed)</source>
        <translation> (ვებმისამართების გასახსნელი პროგრამის შეცდომა)</translation>
    </message>
    <message>
        <source>the program %1 was not found</source>
        <translation>პროგრამა %1 ვერ მოიძებნა</translation>
    </message>
    <message>
        <source>the program %1 could not be started (%2)</source>
        <translation>პროგრამის %1 გაშვება ვერ მოხერხდა (%2)</translation>
    </message>
    <message>
        <source>the program %1 ended abnormally</source>
        <translation>პროგრამა %1 ავარიულად დასრულდა</translation>
    </message>
</context>
<context>
    <name>ViewDownloads</name>
    <message>
        <source>A download that this page started by itself was refused.</source>
        <translation>ამ გვერდის მიერ თავისით დაწყებული გადმოწერა უარყოფილია.</translation>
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
        <translation>%1 პროგრამის ამ ვერსიის ვებხედის კომპონენტი არაა.</translation>
    </message>
    <message>
        <source>The web view component could not be loaded. %1</source>
        <translation>ვებხედის კომპონენტის ჩატვირთვა ვერ მოხერხდა. %1</translation>
    </message>
    <message>
        <source>The web view component (the library %1) was not found; it was looked for in %2.</source>
        <translation>ვებხედის კომპონენტი (ბიბლიოთეკა %1) ვერ მოიძებნა; შემოწმებული საქაღალდეები: %2.</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>არცერთი</translation>
    </message>
    <message>
        <source> and </source>
        <translation> და </translation>
    </message>
</context>
<context>
    <name>WebViewHost</name>
    <message>
        <source>%1: the page could not be loaded</source>
        <translation>%1: გვერდის ჩატვირთვა ვერ მოხერხდა</translation>
    </message>
</context>
<context>
    <name>frmQelHS</name>
    <message>
        <source>Player name</source>
        <translation>მოთამაშის სახელი</translation>
    </message>
    <message>
        <source>Type the name of a player and press Enter to see the player&apos;s high scores</source>
        <translation>შეიყვანეთ მოთამაშის სახელი და დააჭირეთ Enter-ს, რომ ნახოთ მისი რეკორდები</translation>
    </message>
    <message>
        <source>Player name to compare</source>
        <translation>შესადარებელი მოთამაშის სახელი</translation>
    </message>
    <message>
        <source>Type the name of a second player and press Enter to see that player&apos;s high scores beside the first</source>
        <translation>შეიყვანეთ მეორე მოთამაშის სახელი და დააჭირეთ Enter-ს, რომ ნახოთ მისი რეკორდები პირველის გვერდით</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the left</source>
        <translation>მარცხენა ველში მითითებული მოთამაშის მოძებნა</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the right</source>
        <translation>მარჯვენა ველში მითითებული მოთამაშის მოძებნა</translation>
    </message>
    <message>
        <source>Show or hide a second panel to compare two players side by side</source>
        <translation>მეორე პანელის ჩვენება ან დამალვა, რომ ორი მოთამაშე გვერდიგვერდ შეადაროთ</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>რეკორდები</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the left</source>
        <translation>მარცხნივ მოძებნილი მოთამაშის რეკორდების გვერდი</translation>
    </message>
    <message>
        <source>High scores to compare</source>
        <translation>შესადარებელი რეკორდები</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the right</source>
        <translation>მარჯვნივ მოძებნილი მოთამაშის რეკორდების გვერდი</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ფაილი</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>შედარება</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>განახლება</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>გასვლა</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>ვებსაიტები</translation>
    </message>
    <message>
        <source>Visit Valtrio</source>
        <translation>Valtrio-ს მონახულება</translation>
    </message>
    <message>
        <source>Visit Temrick&apos;s Site</source>
        <translation>Temrick-ის საიტის მონახულება</translation>
    </message>
    <message>
        <source>Visit The Cindermarch</source>
        <translation>The Cindermarch-ის მონახულება</translation>
    </message>
    <message>
        <source>Visit Grimwarden</source>
        <translation>Grimwarden-ის მონახულება</translation>
    </message>
    <message>
        <source>Qel High Score Lookup was made by Temrick of Valtrio Software - %1</source>
        <translation>Qel High Score Lookup შექმნა Temrick-მა Valtrio Software-დან - %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>დამალვა</translation>
    </message>
    <message>
        <source>The site %1 could not be opened: %2.</source>
        <translation>საიტის %1 გახსნა ვერ მოხერხდა: %2.</translation>
    </message>
    <message>
        <source>Username Here</source>
        <translation>ჩაწერეთ სახელი</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>ძებნა</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>[ :: Update Valtrio Software :: ]</source>
        <translation>[ :: Valtrio Software-ის განახლება :: ]</translation>
    </message>
    <message>
        <source>You&apos;r Version is: %1</source>
        <translation>თქვენი ვერსია: %1</translation>
    </message>
    <message>
        <source>Download the newer version of the program</source>
        <translation>პროგრამის ახალი ვერსიის გადმოწერა</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>ამ ფანჯრის დახურვა</translation>
    </message>
    <message>
        <source>Update notes</source>
        <translation>განახლების შენიშვნები</translation>
    </message>
    <message>
        <source>What is new in the newer version</source>
        <translation>ახალი ვერსიის სიახლეები</translation>
    </message>
    <message>
        <source>Thanks for updating</source>
        <translation>მადლობა განახლებისთვის</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>ამ პროგრამის ვერსია</translation>
    </message>
    <message>
        <source>Heading of the update notes</source>
        <translation>განახლების შენიშვნების სათაური</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>გამყოფი</translation>
    </message>
    <message>
        <source>A line below the version</source>
        <translation>ხაზი ვერსიის ქვემოთ</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>ბანერი</translation>
    </message>
    <message>
        <source>The white banner behind the thanks</source>
        <translation>თეთრი ბანერი მადლობის უკან</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>დახურვა</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>განახლება</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>სიახლეები:</translation>
    </message>
    <message>
        <source>Thankyou for updating Valtrio Software this gives you the most reliable version of our software.</source>
        <translation>მადლობა, რომ განაახლეთ Valtrio Software: ახლა თქვენ გაქვთ ჩვენი პროგრამის ყველაზე საიმედო ვერსია.</translation>
    </message>
</context>
</TS>
