<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CommandLine</name>
    <message>
        <source>The window system plugin to use.</source>
        <translation>要使用的窗口系统插件。</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>查找窗口系统插件的位置。</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>要使用的平台主题。</translation>
    </message>
    <message>
        <source>An input plugin to load; may be given more than once.</source>
        <translation>要加载的输入插件，可多次指定。</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry, as in 100x100+50+50.</source>
        <translation>第一个窗口的几何尺寸，例如 100x100+50+50。</translation>
    </message>
    <message>
        <source>The windows&apos; default icon.</source>
        <translation>窗口的默认图标。</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>第一个窗口的标题。</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>将窗口从右到左排列。</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>要恢复的会话。</translation>
    </message>
    <message>
        <source>The X11 display to open, in place of DISPLAY.</source>
        <translation>要打开的 X11 显示，代替 DISPLAY。</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>X11 实例名称。</translation>
    </message>
    <message>
        <source>Never grab the mouse (for debuggers).</source>
        <translation>从不抓取鼠标 (用于调试器)。</translation>
    </message>
    <message>
        <source>Grab the mouse even in a debugger.</source>
        <translation>即使在调试器中也抓取鼠标。</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>要使用的 X11 视觉。</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>与 -qwindowgeometry 相同。</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>与 -qwindowicon 相同。</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>与 -qwindowtitle 相同。</translation>
    </message>
    <message>
        <source>The widget style to use.</source>
        <translation>要使用的部件样式。</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>要应用的样式表。</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at the end.</source>
        <translation>在结束时输出剩余部件的数量。</translation>
    </message>
    <message>
        <source>Turns the QML debugger on.</source>
        <translation>启用 QML 调试器。</translation>
    </message>
    <message>
        <source>Looks up a Qel player&apos;s high-score page by name.</source>
        <translation>按名称查询 Qel 玩家的高分榜页面。</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>异常的参数%1。</translation>
    </message>
</context>
<context>
    <name>DesktopSaveDialog</name>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>未设置 DISPLAY</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>无法打开显示 %1</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>未设置 WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened</source>
        <translation>无法打开 Wayland 显示 %1</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1，并且%2</translation>
    </message>
    <message>
        <source>No display to open: %1.</source>
        <translation>没有可打开的显示：%1。</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>the transfer stopped after %1 of %2</source>
        <translation>传输在 %1 / %2 时停止</translation>
    </message>
    <message>
        <source>the transfer stopped after %1</source>
        <translation>传输在 %1 时停止</translation>
    </message>
    <message>
        <source>%1 could not be saved: the folder %2 no longer exists.</source>
        <translation>无法保存 %1：文件夹 %2 已不存在。</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>已保存 %1。</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>无法保存 %1：%2。</translation>
    </message>
    <message>
        <source>The download was cancelled; %1 was not saved.</source>
        <translation>下载已取消；未保存 %1。</translation>
    </message>
    <message>
        <source>The download failed: %1. %2 was not saved.</source>
        <translation>下载失败：%1。未保存 %2。</translation>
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
        <translation>正在下载 %1</translation>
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
        <translation>已保存 %1</translation>
    </message>
    <message>
        <source>Cancelled %1</source>
        <translation>已取消 %1</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <translation>%1 失败</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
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
        <translation>网页引擎在沙盒开启时不能以 root (管理员) 身份启动。请以普通用户身份运行本程序，或者在其环境中设置 QTWEBENGINE_DISABLE_SANDBOX=1 后启动，以关闭沙盒。</translation>
    </message>
</context>
<context>
    <name>EngineWebView</name>
    <message>
        <source>This page has stopped responding. The next page asked for here opens afresh.</source>
        <translation>此页面已停止响应。此处请求的下一个页面将重新打开。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Address too long&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;Its address is %1 characters long; the web view loads addresses of up to %2 characters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;地址过长&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;无法显示此页面&lt;/h1&gt;&lt;p&gt;此页面的地址长 %1 个字符；网页视图只能加载不超过 %2 个字符的地址。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page stopped&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;The page at %1 stopped working %2 times, and is not loaded again by itself.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;页面已停止&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;无法显示此页面&lt;/h1&gt;&lt;p&gt;位于 %1 的页面已停止工作 %2 次，不会再自动重新加载。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>GuardedPage</name>
    <message>
        <source>The page %1 could not be opened in the browser: %2.</source>
        <translation>无法在浏览器中打开页面 %1：%2。</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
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
        <translation>[选项]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>显示命令行选项的帮助。</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>显示包括 Qt 特有选项的帮助。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>显示版本信息。</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>未知选项“%1”。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>未知选项：%1。</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>“%1”之后缺少值。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>“%1”之后的异常值。</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>显示包括 Qt 特有选项的帮助。</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>查找范围：</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>文件名称(&amp;N)：</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>文件类型：</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+左方向键</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+右方向键</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>父目录</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>转到父目录</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+上方向键</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>新建一个文件夹</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>列表视图</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>更改为列表视图模式</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>详情视图</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>更改为详情视图模式</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>侧边栏</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>位置和书签列表</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>重命名(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>显示隐藏文件(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>新建文件夹(&amp;N)</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>显示 </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
您想要替换它吗？</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>体积</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>类型</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>计算机</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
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
        <translation>Num</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>退格</translation>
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
        <translation>回车</translation>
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
        <translation>左方向</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右方向</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上方向</translation>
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
        <translation>回车</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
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
        <translation>它一启动就崩溃了</translation>
    </message>
    <message>
        <source>it ended at once with status %1</source>
        <translation>它一启动就结束了，状态为 %1</translation>
    </message>
    <message>
        <source>the engine could not start it (error %1)</source>
        <translation>引擎无法启动它 (错误 %1)</translation>
    </message>
</context>
<context>
    <name>RendererStartWatch</name>
    <message>
        <source>The web engine&apos;s helper program %1 cannot show any page: %2. Reinstall Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the engine&apos;s own helper program.</source>
        <translation>网页引擎的辅助程序 %1 无法显示任何页面：%2。请重新安装 Qt WebEngine；如果设置了 QTWEBENGINEPROCESS_PATH，请让它指向引擎自带的辅助程序。</translation>
    </message>
</context>
<context>
    <name>ShellBrowserLauncher</name>
    <message>
        <source>the program %1 ended with status %2</source>
        <translation>程序 %1 已结束，状态为 %2</translation>
    </message>
    <message>
        <source> (no program for opening web addresses was found)</source>
        <translation> (未找到用于打开网址的程序)</translation>
    </message>
    <message>
        <source> (the program for opening web addresses failed)</source>
        <translation> (用于打开网址的程序失败)</translation>
    </message>
    <message>
        <source>the program %1 was not found</source>
        <translation>未找到程序 %1</translation>
    </message>
    <message>
        <source>the program %1 could not be started (%2)</source>
        <translation>无法启动程序 %1 (%2)</translation>
    </message>
    <message>
        <source>the program %1 ended abnormally</source>
        <translation>程序 %1 异常结束</translation>
    </message>
</context>
<context>
    <name>ViewDownloads</name>
    <message>
        <source>A download that this page started by itself was refused.</source>
        <translation>已拒绝此页面自行发起的下载。</translation>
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
        <translation>%1 不是此版本程序的网页视图组件。</translation>
    </message>
    <message>
        <source>The web view component could not be loaded. %1</source>
        <translation>无法加载网页视图组件。%1</translation>
    </message>
    <message>
        <source>The web view component (the library %1) was not found; it was looked for in %2.</source>
        <translation>未找到网页视图组件 (库 %1)；已查找的位置：%2。</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>无</translation>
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
        <translation>%1：无法加载页面</translation>
    </message>
</context>
<context>
    <name>frmQelHS</name>
    <message>
        <source>Player name</source>
        <translation>玩家名称</translation>
    </message>
    <message>
        <source>Type the name of a player and press Enter to see the player&apos;s high scores</source>
        <translation>输入玩家名称并按回车键，即可查看该玩家的高分</translation>
    </message>
    <message>
        <source>Player name to compare</source>
        <translation>要比较的玩家名称</translation>
    </message>
    <message>
        <source>Type the name of a second player and press Enter to see that player&apos;s high scores beside the first</source>
        <translation>输入第二位玩家的名称并按回车键，即可在第一位玩家旁边查看该玩家的高分</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the left</source>
        <translation>查询左侧输入框中的玩家</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the right</source>
        <translation>查询右侧输入框中的玩家</translation>
    </message>
    <message>
        <source>Show or hide a second panel to compare two players side by side</source>
        <translation>显示或隐藏第二个面板，以并排比较两位玩家</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>高分</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the left</source>
        <translation>左侧所查询玩家的高分榜页面</translation>
    </message>
    <message>
        <source>High scores to compare</source>
        <translation>要比较的高分</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the right</source>
        <translation>右侧所查询玩家的高分榜页面</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>Visit Valtrio</source>
        <translation>访问 Valtrio</translation>
    </message>
    <message>
        <source>Visit Temrick&apos;s Site</source>
        <translation>访问 Temrick 的网站</translation>
    </message>
    <message>
        <source>Visit The Cindermarch</source>
        <translation>访问 The Cindermarch</translation>
    </message>
    <message>
        <source>Visit Grimwarden</source>
        <translation>访问 Grimwarden</translation>
    </message>
    <message>
        <source>Qel High Score Lookup was made by Temrick of Valtrio Software - %1</source>
        <translation>Qel High Score Lookup 由 Valtrio Software 的 Temrick 制作 - %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>The site %1 could not be opened: %2.</source>
        <translation>无法打开网站 %1：%2。</translation>
    </message>
    <message>
        <source>Username Here</source>
        <translation>输入名称</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>查询</translation>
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
        <translation>下载本程序的新版本</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>关闭此窗口</translation>
    </message>
    <message>
        <source>Update notes</source>
        <translation>更新说明</translation>
    </message>
    <message>
        <source>What is new in the newer version</source>
        <translation>新版本中的新内容</translation>
    </message>
    <message>
        <source>Thanks for updating</source>
        <translation>感谢更新</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>本程序的版本</translation>
    </message>
    <message>
        <source>Heading of the update notes</source>
        <translation>更新说明的标题</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>分隔线</translation>
    </message>
    <message>
        <source>A line below the version</source>
        <translation>版本下方的线条</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>横幅</translation>
    </message>
    <message>
        <source>The white banner behind the thanks</source>
        <translation>感谢语后面的白色横幅</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>更新内容：</translation>
    </message>
    <message>
        <source>Thankyou for updating Valtrio Software this gives you the most reliable version of our software.</source>
        <translation>感谢您更新 Valtrio Software，这是我们最可靠的版本。</translation>
    </message>
</context>
</TS>
