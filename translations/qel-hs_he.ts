<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>CommandLine</name>
    <message>
        <source>The window system plugin to use.</source>
        <translation>תוסף מערכת החלונות שבו יש להשתמש.</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>היכן לחפש תוספי מערכת חלונות.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>ערכת הנושא של הפלטפורמה שבה יש להשתמש.</translation>
    </message>
    <message>
        <source>An input plugin to load; may be given more than once.</source>
        <translation>תוסף קלט לטעינה; אפשר לציין יותר מפעם אחת.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry, as in 100x100+50+50.</source>
        <translation>הגאומטריה של החלון הראשון, למשל 100x100+50+50.</translation>
    </message>
    <message>
        <source>The windows&apos; default icon.</source>
        <translation>סמל ברירת המחדל של החלונות.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>הכותרת של החלון הראשון.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>מסדר את החלונות מימין לשמאל.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>ההפעלה שיש לשחזר.</translation>
    </message>
    <message>
        <source>The X11 display to open, in place of DISPLAY.</source>
        <translation>תצוגת ה־X11 שיש לפתוח, במקום DISPLAY.</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>שם המופע של X11.</translation>
    </message>
    <message>
        <source>Never grab the mouse (for debuggers).</source>
        <translation>לעולם לא לתפוס את העכבר (עבור מנפי שגיאות).</translation>
    </message>
    <message>
        <source>Grab the mouse even in a debugger.</source>
        <translation>לתפוס את העכבר גם בתוך מנפה שגיאות.</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>ה־visual של X11 שבו יש להשתמש.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>זהה ל־‎-qwindowgeometry.</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>זהה ל־‎-qwindowicon.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>זהה ל־‎-qwindowtitle.</translation>
    </message>
    <message>
        <source>The widget style to use.</source>
        <translation>סגנון הווידג׳טים שבו יש להשתמש.</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>גיליון סגנונות להחלה.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at the end.</source>
        <translation>מדפיס כמה ווידג׳טים נותרו בסוף.</translation>
    </message>
    <message>
        <source>Turns the QML debugger on.</source>
        <translation>מפעיל את מנפה השגיאות של QML.</translation>
    </message>
    <message>
        <source>Looks up a Qel player&apos;s high-score page by name.</source>
        <translation>מחפש לפי שם את דף השיאים של שחקן Qel.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>ארגומנט לא צפוי %1.</translation>
    </message>
</context>
<context>
    <name>DesktopSaveDialog</name>
    <message>
        <source>Save File</source>
        <translation>שמירת קובץ</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>המשתנה DISPLAY אינו מוגדר</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>לא ניתן לפתוח את התצוגה %1</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>המשתנה WAYLAND_DISPLAY אינו מוגדר</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened</source>
        <translation>לא ניתן לפתוח את תצוגת Wayland %1</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, וגם %2</translation>
    </message>
    <message>
        <source>No display to open: %1.</source>
        <translation>אין תצוגה לפתיחה: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>the transfer stopped after %1 of %2</source>
        <translation>ההעברה נעצרה אחרי %1 מתוך %2</translation>
    </message>
    <message>
        <source>the transfer stopped after %1</source>
        <translation>ההעברה נעצרה אחרי %1</translation>
    </message>
    <message>
        <source>%1 could not be saved: the folder %2 no longer exists.</source>
        <translation>לא ניתן היה לשמור את %1: התיקייה %2 כבר אינה קיימת.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>הקובץ %1 נשמר.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>לא ניתן היה לשמור את %1: %2.</translation>
    </message>
    <message>
        <source>The download was cancelled; %1 was not saved.</source>
        <translation>ההורדה בוטלה; %1 לא נשמר.</translation>
    </message>
    <message>
        <source>The download failed: %1. %2 was not saved.</source>
        <translation>ההורדה נכשלה: %1. %2 לא נשמר.</translation>
    </message>
</context>
<context>
    <name>DownloadWidget</name>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>מוריד את %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>‏%1 מתוך %2</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>התקבלו %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>נשמר: %1</translation>
    </message>
    <message>
        <source>Cancelled %1</source>
        <translation>בוטל: %1</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <translation>נכשל: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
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
        <translation>מנוע הרשת אינו מופעל כ־root (מנהל המערכת) כאשר ארגז החול שלו פעיל. הפעילו את התוכנית כמשתמש רגיל, או כבו את ארגז החול על ידי הפעלתה עם QTWEBENGINE_DISABLE_SANDBOX=1 מוגדר בסביבה שלה.</translation>
    </message>
</context>
<context>
    <name>EngineWebView</name>
    <message>
        <source>This page has stopped responding. The next page asked for here opens afresh.</source>
        <translation>הדף הזה הפסיק להגיב. הדף הבא שיתבקש כאן ייפתח מחדש.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Address too long&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;Its address is %1 characters long; the web view loads addresses of up to %2 characters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;הכתובת ארוכה מדי&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;לא ניתן היה להציג את הדף הזה&lt;/h1&gt;&lt;p&gt;אורך הכתובת שלו הוא %1 תווים; תצוגת הרשת טוענת כתובות של עד %2 תווים.‏&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page stopped&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;The page at %1 stopped working %2 times, and is not loaded again by itself.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;הדף נעצר&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;לא ניתן היה להציג את הדף הזה&lt;/h1&gt;&lt;p&gt;הדף בכתובת %1 הפסיק לפעול %2 פעמים, ואינו נטען שוב מעצמו.‏&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>GuardedPage</name>
    <message>
        <source>The page %1 could not be opened in the browser: %2.</source>
        <translation>לא ניתן היה לפתוח את הדף %1 בדפדפן: %2.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>תיקייה</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>כונן</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>לא ידוע</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>שימוש: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[אפשרויות]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>אפשרויות:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>מציג עזרה על אפשרויות שורת הפקודה.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>מציג עזרה כולל אפשרויות ייחודיות ל־Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>מציג מידע על הגרסה.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>אפשרות לא ידועה ”%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>אפשרויות לא ידועות: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>חסר ערך אחרי ”%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>ערך לא צפוי אחרי ”%1”.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>מציג עזרה כולל אפשרויות ייחודיות ל־Qt.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>חפש בתוך:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;שם קובץ:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>קבצים מסוג:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>כל הקבצים (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;שמור</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;פתח</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>קבצים</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>אחורה</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>לך אחורה</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>קדימה</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>לך קדימה</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>ספרייה מעלה</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>לך אל ספרייה מעלה</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>צור תיקייה חדשה</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>צור תיקייה חדשה</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>תצוגת רשימה</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>החלף למצב תצוגת רשימה</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>תצוגת פרטים</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>החלף למצב תצוגת פרטים</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>סרגל צד</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>רשימת מיקומים וסימניות</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>ש&amp;נה שם</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;מחק</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>ה&amp;צג קבצים מוסתרים</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>תיקייה &amp;חדשה</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>הצג </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>‏%1 כבר קיים.
האם ברצונך להחליף אותו?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>גודל</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>תאריך שינוי</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>מחשב</translation>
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
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמור</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>פתיחה</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;כן</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;לא</translation>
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
        <translation>מטא</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>מספר</translation>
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
        <translation>שמאלה</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>ימינה</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>למעלה</translation>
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
        <translation>רווח</translation>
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
        <translation>היא קרסה מיד</translation>
    </message>
    <message>
        <source>it ended at once with status %1</source>
        <translation>היא הסתיימה מיד עם מצב %1</translation>
    </message>
    <message>
        <source>the engine could not start it (error %1)</source>
        <translation>המנוע לא הצליח להפעיל אותה (שגיאה %1)</translation>
    </message>
</context>
<context>
    <name>RendererStartWatch</name>
    <message>
        <source>The web engine&apos;s helper program %1 cannot show any page: %2. Reinstall Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the engine&apos;s own helper program.</source>
        <translation>תוכנית העזר %1 של מנוע הרשת אינה יכולה להציג אף דף: %2. התקינו מחדש את Qt WebEngine, או, אם QTWEBENGINEPROCESS_PATH מוגדר, כוונו אותו אל תוכנית העזר של המנוע עצמו.</translation>
    </message>
</context>
<context>
    <name>ShellBrowserLauncher</name>
    <message>
        <source>the program %1 ended with status %2</source>
        <translation>התוכנית %1 הסתיימה עם מצב %2</translation>
    </message>
    <message>
        <source> (no program for opening web addresses was found)</source>
        <translation> (לא נמצאה תוכנית לפתיחת כתובות אינטרנט)</translation>
    </message>
    <message>
        <source> (the program for opening web addresses failed)</source>
        <translation> (התוכנית לפתיחת כתובות אינטרנט נכשלה)</translation>
    </message>
    <message>
        <source>the program %1 was not found</source>
        <translation>התוכנית %1 לא נמצאה</translation>
    </message>
    <message>
        <source>the program %1 could not be started (%2)</source>
        <translation>לא ניתן היה להפעיל את התוכנית %1 (%2)</translation>
    </message>
    <message>
        <source>the program %1 ended abnormally</source>
        <translation>התוכנית %1 הסתיימה באופן חריג</translation>
    </message>
</context>
<context>
    <name>ViewDownloads</name>
    <message>
        <source>A download that this page started by itself was refused.</source>
        <translation>הורדה שהדף הזה התחיל מעצמו נדחתה.</translation>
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
        <translation>הקובץ %1 אינו רכיב תצוגת הרשת של גרסה זו של התוכנית.</translation>
    </message>
    <message>
        <source>The web view component could not be loaded. %1</source>
        <translation>לא ניתן היה לטעון את רכיב תצוגת הרשת. %1</translation>
    </message>
    <message>
        <source>The web view component (the library %1) was not found; it was looked for in %2.</source>
        <translation>רכיב תצוגת הרשת (הספרייה %1) לא נמצא; מקומות החיפוש: %2.</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>אין</translation>
    </message>
    <message>
        <source> and </source>
        <translation> וגם </translation>
    </message>
</context>
<context>
    <name>WebViewHost</name>
    <message>
        <source>%1: the page could not be loaded</source>
        <translation>%1: לא ניתן היה לטעון את הדף</translation>
    </message>
</context>
<context>
    <name>frmQelHS</name>
    <message>
        <source>Player name</source>
        <translation>שם השחקן</translation>
    </message>
    <message>
        <source>Type the name of a player and press Enter to see the player&apos;s high scores</source>
        <translation>הקלידו שם של שחקן והקישו Enter כדי לראות את השיאים שלו</translation>
    </message>
    <message>
        <source>Player name to compare</source>
        <translation>שם השחקן להשוואה</translation>
    </message>
    <message>
        <source>Type the name of a second player and press Enter to see that player&apos;s high scores beside the first</source>
        <translation>הקלידו שם של שחקן שני והקישו Enter כדי לראות את השיאים שלו לצד אלה של הראשון</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the left</source>
        <translation>חיפוש השחקן ששמו בתיבה משמאל</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the right</source>
        <translation>חיפוש השחקן ששמו בתיבה מימין</translation>
    </message>
    <message>
        <source>Show or hide a second panel to compare two players side by side</source>
        <translation>הצגה או הסתרה של חלונית שנייה להשוואה בין שני שחקנים זה לצד זה</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>שיאים</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the left</source>
        <translation>דף השיאים של השחקן שחופש משמאל</translation>
    </message>
    <message>
        <source>High scores to compare</source>
        <translation>שיאים להשוואה</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the right</source>
        <translation>דף השיאים של השחקן שחופש מימין</translation>
    </message>
    <message>
        <source>File</source>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>השוואה</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>עדכון</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>אתרים</translation>
    </message>
    <message>
        <source>Visit Valtrio</source>
        <translation>ביקור ב־Valtrio</translation>
    </message>
    <message>
        <source>Visit Temrick&apos;s Site</source>
        <translation>ביקור באתר של Temrick</translation>
    </message>
    <message>
        <source>Visit The Cindermarch</source>
        <translation>ביקור ב־The Cindermarch</translation>
    </message>
    <message>
        <source>Visit Grimwarden</source>
        <translation>ביקור ב־Grimwarden</translation>
    </message>
    <message>
        <source>Qel High Score Lookup was made by Temrick of Valtrio Software - %1</source>
        <translation>את Qel High Score Lookup יצר Temrick מ־Valtrio Software - %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>הסתרה</translation>
    </message>
    <message>
        <source>The site %1 could not be opened: %2.</source>
        <translation>לא ניתן היה לפתוח את האתר %1: %2.</translation>
    </message>
    <message>
        <source>Username Here</source>
        <translation>שם משתמש</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>חפש</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>[ :: Update Valtrio Software :: ]</source>
        <translation>[ :: עדכון Valtrio Software :: ]</translation>
    </message>
    <message>
        <source>You&apos;r Version is: %1</source>
        <translation>הגרסה שלכם: %1</translation>
    </message>
    <message>
        <source>Download the newer version of the program</source>
        <translation>הורדת הגרסה החדשה יותר של התוכנית</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>סגירת החלון הזה</translation>
    </message>
    <message>
        <source>Update notes</source>
        <translation>חידושים</translation>
    </message>
    <message>
        <source>What is new in the newer version</source>
        <translation>מה חדש בגרסה החדשה יותר</translation>
    </message>
    <message>
        <source>Thanks for updating</source>
        <translation>תודה על העדכון</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>הגרסה של תוכנית זו</translation>
    </message>
    <message>
        <source>Heading of the update notes</source>
        <translation>כותרת החידושים</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>מפריד</translation>
    </message>
    <message>
        <source>A line below the version</source>
        <translation>קו מתחת לגרסה</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>כרזה</translation>
    </message>
    <message>
        <source>The white banner behind the thanks</source>
        <translation>הכרזה הלבנה שמאחורי התודה</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>עדכן</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>חידושים:</translation>
    </message>
    <message>
        <source>Thankyou for updating Valtrio Software this gives you the most reliable version of our software.</source>
        <translation>תודה שעדכנתם את Valtrio Software. כעת יש לכם את הגרסה האמינה ביותר של התוכנה שלנו.</translation>
    </message>
</context>
</TS>
