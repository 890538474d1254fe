<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>CommandLine</name>
    <message>
        <source>The window system plugin to use.</source>
        <translation>要使用的視窗系統外掛程式。</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>尋找視窗系統外掛程式的位置。</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>要使用的平台主題。</translation>
    </message>
    <message>
        <source>An input plugin to load; may be given more than once.</source>
        <translation>要載入的輸入外掛程式，可指定多次。</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry, as in 100x100+50+50.</source>
        <translation>第一個視窗的大小及位置，例如 100x100+50+50。</translation>
    </message>
    <message>
        <source>The windows&apos; default icon.</source>
        <translation>視窗的預設圖示。</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>第一個視窗的標題。</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>將視窗由右至左排列。</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>要還原的工作階段。</translation>
    </message>
    <message>
        <source>The X11 display to open, in place of DISPLAY.</source>
        <translation>要開啟的 X11 顯示器，取代 DISPLAY。</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>X11 實體名稱。</translation>
    </message>
    <message>
        <source>Never grab the mouse (for debuggers).</source>
        <translation>永不抓取滑鼠（供除錯器使用）。</translation>
    </message>
    <message>
        <source>Grab the mouse even in a debugger.</source>
        <translation>即使在除錯器中也抓取滑鼠。</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>要使用的 X11 Visual。</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>與 -qwindowgeometry 相同。</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>與 -qwindowicon 相同。</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>與 -qwindowtitle 相同。</translation>
    </message>
    <message>
        <source>The widget style to use.</source>
        <translation>要使用的小工具樣式。</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>要套用的樣式表。</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at the end.</source>
        <translation>結束時列印剩餘的小工具數量。</translation>
    </message>
    <message>
        <source>Turns the QML debugger on.</source>
        <translation>開啟 QML 除錯器。</translation>
    </message>
    <message>
        <source>Looks up a Qel player&apos;s high-score page by name.</source>
        <translation>依名稱查詢 Qel 玩家的高分頁面。</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>非預期的引數%1。</translation>
    </message>
</context>
<context>
    <name>DesktopSaveDialog</name>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>未設定 DISPLAY</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>無法開啟顯示器 %1</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>未設定 WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened</source>
        <translation>無法開啟 Wayland 顯示器 %1</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1，而且%2</translation>
    </message>
    <message>
        <source>No display to open: %1.</source>
        <translation>沒有可開啟的顯示器：%1。</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>the transfer stopped after %1 of %2</source>
        <translation>傳輸在 %1 / %2 時停止</translation>
    </message>
    <message>
        <source>the transfer stopped after %1</source>
        <translation>傳輸在 %1 時停止</translation>
    </message>
    <message>
        <source>%1 could not be saved: the folder %2 no longer exists.</source>
        <translation>無法儲存 %1：資料夾 %2 已不存在。</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>已儲存 %1。</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>無法儲存 %1：%2。</translation>
    </message>
    <message>
        <source>The download was cancelled; %1 was not saved.</source>
        <translation>下載已取消；未儲存 %1。</translation>
    </message>
    <message>
        <source>The download failed: %1. %2 was not saved.</source>
        <translation>下載失敗：%1。未儲存 %2。</translation>
    </message>
</context>
<context>
    <name>DownloadWidget</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>正在下載 %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>已接收 %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>已儲存 %1</translation>
    </message>
    <message>
        <source>Cancelled %1</source>
        <translation>已取消 %1</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <translation>%1 失敗</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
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
        <translation>網頁引擎在沙箱開啟時無法以 root（管理員）身分啟動。請以一般使用者身分執行本程式，或在其環境中設定 QTWEBENGINE_DISABLE_SANDBOX=1 後啟動，以關閉沙箱。</translation>
    </message>
</context>
<context>
    <name>EngineWebView</name>
    <message>
        <source>This page has stopped responding. The next page asked for here opens afresh.</source>
        <translation>此頁面已停止回應。在此要求的下一個頁面將重新開啟。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Address too long&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;Its address is %1 characters long; the web view loads addresses of up to %2 characters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;網址過長&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;無法顯示此頁面&lt;/h1&gt;&lt;p&gt;此頁面的網址長 %1 個字元；網頁檢視只能載入不超過 %2 個字元的網址。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page stopped&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;The page at %1 stopped working %2 times, and is not loaded again by itself.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;頁面已停止&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;無法顯示此頁面&lt;/h1&gt;&lt;p&gt;位於 %1 的頁面已停止運作 %2 次，不會再自動重新載入。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>GuardedPage</name>
    <message>
        <source>The page %1 could not be opened in the browser: %2.</source>
        <translation>無法在瀏覽器中開啟頁面 %1：%2。</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>硬碟</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[選項]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>選項：</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>顯示指令列選項的說明。</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>顯示包含 Qt 特有選項的說明。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>顯示版本資訊。</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>未知選項「%1」。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>未知選項：%1。</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>缺少「%1」後的值。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>「%1」後發現非預期的值。</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>顯示包含 Qt 特有選項的說明。</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>尋找於：</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>檔名(&amp;N)：</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>檔案型態：</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開啟(&amp;O)</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>往前</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>往前</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>父目錄</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>前往父目錄</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>建立新資料夾</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>建立新資料夾</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>列表檢視</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>切換到列表檢視模式</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>詳細檢視</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>切換到詳細檢視模式</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>側邊欄</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>位置與書籤列表</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>重新命名(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>顯示隱藏檔案(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>新增資料夾(&amp;N)</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>顯示 </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
是否取代？</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>型態</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>電腦</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>QT_LAYOUT_DIRECTION</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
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
        <translation>數字鍵</translation>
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
        <translation>刪除鍵 (Del)</translation>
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
        <translation>插入鍵 (Ins)</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左鍵</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右鍵</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上鍵</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停鍵 (Pause)</translation>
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
        <translation>空白鍵</translation>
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
        <translation>它一啟動就當掉了</translation>
    </message>
    <message>
        <source>it ended at once with status %1</source>
        <translation>它一啟動就結束了，狀態為 %1</translation>
    </message>
    <message>
        <source>the engine could not start it (error %1)</source>
        <translation>引擎無法啟動它（錯誤 %1）</translation>
    </message>
</context>
<context>
    <name>RendererStartWatch</name>
    <message>
        <source>The web engine&apos;s helper program %1 cannot show any page: %2. Reinstall Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the engine&apos;s own helper program.</source>
        <translation>網頁引擎的輔助程式 %1 無法顯示任何頁面：%2。請重新安裝 Qt WebEngine；若已設定 QTWEBENGINEPROCESS_PATH，請讓它指向引擎本身的輔助程式。</translation>
    </message>
</context>
<context>
    <name>ShellBrowserLauncher</name>
    <message>
        <source>the program %1 ended with status %2</source>
        <translation>程式 %1 已結束，狀態為 %2</translation>
    </message>
    <message>
        <source> (no program for opening web addresses was found)</source>
        <translation> （找不到用來開啟網址的程式）</translation>
    </message>
    <message>
        <source> (the program for opening web addresses failed)</source>
        <translation> （用來開啟網址的程式失敗）</translation>
    </message>
    <message>
        <source>the program %1 was not found</source>
        <translation>找不到程式 %1</translation>
    </message>
    <message>
        <source>the program %1 could not be started (%2)</source>
        <translation>無法啟動程式 %1（%2）</translation>
    </message>
    <message>
        <source>the program %1 ended abnormally</source>
        <translation>程式 %1 異常結束</translation>
    </message>
</context>
<context>
    <name>ViewDownloads</name>
    <message>
        <source>A download that this page started by itself was refused.</source>
        <translation>已拒絕此頁面自行開始的下載。</translation>
    </message>
</context>
<context>
    <name>WebEnginePluginLoader</name>
    <message>
        <source>%1: %2.</source>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source>%1 is not the web view component of this version of the program.</source>
        <translation>%1 不是此版本程式的網頁檢視元件。</translation>
    </message>
    <message>
        <source>The web view component could not be loaded. %1</source>
        <translation>無法載入網頁檢視元件。%1</translation>
    </message>
    <message>
        <source>The web view component (the library %1) was not found; it was looked for in %2.</source>
        <translation>找不到網頁檢視元件（函式庫 %1）；已搜尋的位置：%2。</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>無</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 和 </translation>
    </message>
</context>
<context>
    <name>WebViewHost</name>
    <message>
        <source>%1: the page could not be loaded</source>
        <translation>%1：無法載入頁面</translation>
    </message>
</context>
<context>
    <name>frmQelHS</name>
    <message>
        <source>Player name</source>
        <translation>玩家名稱</translation>
    </message>
    <message>
        <source>Type the name of a player and press Enter to see the player&apos;s high scores</source>
        <translation>輸入玩家名稱並按 Enter 鍵，即可查看該玩家的高分</translation>
    </message>
    <message>
        <source>Player name to compare</source>
        <translation>要比較的玩家名稱</translation>
    </message>
    <message>
        <source>Type the name of a second player and press Enter to see that player&apos;s high scores beside the first</source>
        <translation>輸入第二位玩家的名稱並按 Enter 鍵，即可在第一位玩家旁查看該玩家的高分</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the left</source>
        <translation>查詢左側方塊中的玩家</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the right</source>
        <translation>查詢右側方塊中的玩家</translation>
    </message>
    <message>
        <source>Show or hide a second panel to compare two players side by side</source>
        <translation>顯示或隱藏第二個面板，以並排比較兩位玩家</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>高分</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the left</source>
        <translation>左側所查詢玩家的高分頁面</translation>
    </message>
    <message>
        <source>High scores to compare</source>
        <translation>要比較的高分</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the right</source>
        <translation>右側所查詢玩家的高分頁面</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>網站</translation>
    </message>
    <message>
        <source>Visit Valtrio</source>
        <translation>造訪 Valtrio</translation>
    </message>
    <message>
        <source>Visit Temrick&apos;s Site</source>
        <translation>造訪 Temrick 的網站</translation>
    </message>
    <message>
        <source>Visit The Cindermarch</source>
        <translation>造訪 The Cindermarch</translation>
    </message>
    <message>
        <source>Visit Grimwarden</source>
        <translation>造訪 Grimwarden</translation>
    </message>
    <message>
        <source>Qel High Score Lookup was made by Temrick of Valtrio Software - %1</source>
        <translation>Qel High Score Lookup 由 Valtrio Software 的 Temrick 製作 - %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>The site %1 could not be opened: %2.</source>
        <translation>無法開啟網站 %1：%2。</translation>
    </message>
    <message>
        <source>Username Here</source>
        <translation>輸入名稱</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>查詢</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>[ :: Update Valtrio Software :: ]</source>
        <translation>[ :: 更新 Valtrio Software :: ]</translation>
    </message>
    <message>
        <source>You&apos;r Version is: %1</source>
        <translation>您的版本：%1</translation>
    </message>
    <message>
        <source>Download the newer version of the program</source>
        <translation>下載本程式的新版本</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>關閉此視窗</translation>
    </message>
    <message>
        <source>Update notes</source>
        <translation>更新說明</translation>
    </message>
    <message>
        <source>What is new in the newer version</source>
        <translation>新版本的新功能</translation>
    </message>
    <message>
        <source>Thanks for updating</source>
        <translation>感謝更新</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>本程式的版本</translation>
    </message>
    <message>
        <source>Heading of the update notes</source>
        <translation>更新說明的標題</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>分隔線</translation>
    </message>
    <message>
        <source>A line below the version</source>
        <translation>版本下方的線條</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>橫幅</translation>
    </message>
    <message>
        <source>The white banner behind the thanks</source>
        <translation>感謝詞後方的白色橫幅</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>更新內容：</translation>
    </message>
    <message>
        <source>Thankyou for updating Valtrio Software this gives you the most reliable version of our software.</source>
        <translation>感謝您更新 Valtrio Software，這是我們最可靠的版本。</translation>
    </message>
</context>
</TS>
