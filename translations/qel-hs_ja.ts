<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>The window system plugin to use.</source>
        <translation>使用するウィンドウシステムプラグイン。</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>ウィンドウシステムプラグインを探す場所。</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>使用するプラットフォームテーマ。</translation>
    </message>
    <message>
        <source>An input plugin to load; may be given more than once.</source>
        <translation>読み込む入力プラグイン。複数回指定できます。</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry, as in 100x100+50+50.</source>
        <translation>最初のウィンドウのジオメトリ (例: 100x100+50+50)。</translation>
    </message>
    <message>
        <source>The windows&apos; default icon.</source>
        <translation>ウィンドウの既定のアイコン。</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>最初のウィンドウのタイトル。</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>ウィンドウを右から左へ配置します。</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>復元するセッション。</translation>
    </message>
    <message>
        <source>The X11 display to open, in place of DISPLAY.</source>
        <translation>DISPLAY の代わりに開く X11 ディスプレイ。</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>X11 のインスタンス名。</translation>
    </message>
    <message>
        <source>Never grab the mouse (for debuggers).</source>
        <translation>マウスをグラブしない (デバッガー用)。</translation>
    </message>
    <message>
        <source>Grab the mouse even in a debugger.</source>
        <translation>デバッガー内でもマウスをグラブする。</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>使用する X11 ビジュアル。</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>-qwindowgeometry と同じ。</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>-qwindowicon と同じ。</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>-qwindowtitle と同じ。</translation>
    </message>
    <message>
        <source>The widget style to use.</source>
        <translation>使用するウィジェットスタイル。</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>適用するスタイルシート。</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at the end.</source>
        <translation>終了時に残っていたウィジェットの数を出力します。</translation>
    </message>
    <message>
        <source>Turns the QML debugger on.</source>
        <translation>QML デバッガーを有効にします。</translation>
    </message>
    <message>
        <source>Looks up a Qel player&apos;s high-score page by name.</source>
        <translation>Qel プレイヤーのハイスコアページを名前で検索します。</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>%1 は予期しない引数です。</translation>
    </message>
</context>
<context>
    <name>DesktopSaveDialog</name>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY が設定されていません</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>ディスプレイ %1 を開けません</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY が設定されていません</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened</source>
        <translation>Wayland ディスプレイ %1 を開けません</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1。また、%2</translation>
    </message>
    <message>
        <source>No display to open: %1.</source>
        <translation>開けるディスプレイがありません: %1。</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>the transfer stopped after %1 of %2</source>
        <translation>転送は %2 中 %1 の時点で停止しました</translation>
    </message>
    <message>
        <source>the transfer stopped after %1</source>
        <translation>転送は %1 の時点で停止しました</translation>
    </message>
    <message>
        <source>%1 could not be saved: the folder %2 no longer exists.</source>
        <translation>%1 を保存できませんでした: フォルダ %2 はもう存在しません。</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 を保存しました。</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>%1 を保存できませんでした: %2。</translation>
    </message>
    <message>
        <source>The download was cancelled; %1 was not saved.</source>
        <translation>ダウンロードはキャンセルされました。%1 は保存されていません。</translation>
    </message>
    <message>
        <source>The download failed: %1. %2 was not saved.</source>
        <translation>ダウンロードに失敗しました: %1。%2 は保存されていません。</translation>
    </message>
</context>
<context>
    <name>DownloadWidget</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 をダウンロード中</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>%1 受信済み</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 を保存しました</translation>
    </message>
    <message>
        <source>Cancelled %1</source>
        <translation>%1 をキャンセルしました</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <translation>%1 のダウンロードに失敗しました</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>Web エンジンは、サンドボックスが有効な状態では root (管理者) として起動できません。プログラムを通常のユーザーとして実行するか、環境変数 QTWEBENGINE_DISABLE_SANDBOX=1 を設定して起動し、サンドボックスを無効にしてください。</translation>
    </message>
</context>
<context>
    <name>EngineWebView</name>
    <message>
        <source>This page has stopped responding. The next page asked for here opens afresh.</source>
        <translation>このページは応答しなくなりました。ここで次に開くページは新たに読み込み直されます。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Address too long&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;Its address is %1 characters long; the web view loads addresses of up to %2 characters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;アドレスが長すぎます&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;このページを表示できませんでした&lt;/h1&gt;&lt;p&gt;このページのアドレスは %1 文字です。Web ビューで読み込めるアドレスは %2 文字までです。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page stopped&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;The page at %1 stopped working %2 times, and is not loaded again by itself.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;ページが停止しました&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;このページを表示できませんでした&lt;/h1&gt;&lt;p&gt;%1 のページは %2 回動作を停止したため、自動では再読み込みされません。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>GuardedPage</name>
    <message>
        <source>The page %1 could not be opened in the browser: %2.</source>
        <translation>ページ %1 をブラウザで開けませんでした: %2。</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[オプション]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>コマンドラインオプションのヘルプを表示します。</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt 固有のオプションを含むヘルプを表示します。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>バージョン情報を表示します。</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>「%1」 は未知のオプションです。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>未知のオプション: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>「%1」 の後の値が欠けています。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>「%1」 の後が予期せぬ値です。</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Qt の一般オプションを含むヘルプを表示します。</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>アドレス:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ファイル名(&amp;N):</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>ファイルの種類:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル(*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>親ディレクトリ</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>親ディレクトリへ移動</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>新しいフォルダの作成</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>新しいフォルダの作成</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>一覧表示</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>リスト表示モードへ変更</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>詳細表示</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>詳細表示モードへ変更</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>サイドバー</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>アドレスやブックマークのリスト</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>名前の変更(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>隠しファイルの表示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>新しいフォルダ(&amp;N)</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>表示 </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 は既に存在します。
置き換えますか?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>更新日</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピュータ</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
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
        <translation>Backspae</translation>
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
        <translation>←</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>→</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>↑</translation>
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
        <translation>起動直後にクラッシュしました</translation>
    </message>
    <message>
        <source>it ended at once with status %1</source>
        <translation>起動直後にステータス %1 で終了しました</translation>
    </message>
    <message>
        <source>the engine could not start it (error %1)</source>
        <translation>エンジンが起動できませんでした (エラー %1)</translation>
    </message>
</context>
<context>
    <name>RendererStartWatch</name>
    <message>
        <source>The web engine&apos;s helper program %1 cannot show any page: %2. Reinstall Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the engine&apos;s own helper program.</source>
        <translation>Web エンジンのヘルパープログラム %1 はページを表示できません: %2。Qt WebEngine を再インストールするか、QTWEBENGINEPROCESS_PATH が設定されている場合は、エンジン自身のヘルパープログラムを指すようにしてください。</translation>
    </message>
</context>
<context>
    <name>ShellBrowserLauncher</name>
    <message>
        <source>the program %1 ended with status %2</source>
        <translation>プログラム %1 はステータス %2 で終了しました</translation>
    </message>
    <message>
        <source> (no program for opening web addresses was found)</source>
        <translation> (Web アドレスを開くプログラムが見つかりませんでした)</translation>
    </message>
    <message>
        <source> (the program for opening web addresses failed)</source>
        <translation> (Web アドレスを開くプログラムが失敗しました)</translation>
    </message>
    <message>
        <source>the program %1 was not found</source>
        <translation>プログラム %1 が見つかりませんでした</translation>
    </message>
    <message>
        <source>the program %1 could not be started (%2)</source>
        <translation>プログラム %1 を起動できませんでした (%2)</translation>
    </message>
    <message>
        <source>the program %1 ended abnormally</source>
        <translation>プログラム %1 は異常終了しました</translation>
    </message>
</context>
<context>
    <name>ViewDownloads</name>
    <message>
        <source>A download that this page started by itself was refused.</source>
        <translation>このページが自動的に開始したダウンロードは拒否されました。</translation>
    </message>
</context>
<context>
    <name>WebEnginePluginLoader</name>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2。</translation>
    </message>
    <message>
        <source>%1 is not the web view component of this version of the program.</source>
        <translation>%1 は、このバージョンのプログラム用の Web ビューコンポーネントではありません。</translation>
    </message>
    <message>
        <source>The web view component could not be loaded. %1</source>
        <translation>Web ビューコンポーネントを読み込めませんでした。%1</translation>
    </message>
    <message>
        <source>The web view component (the library %1) was not found; it was looked for in %2.</source>
        <translation>Web ビューコンポーネント (ライブラリ %1) が見つかりませんでした。検索した場所: %2。</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>なし</translation>
    </message>
    <message>
        <source> and </source>
        <translation> と </translation>
    </message>
</context>
<context>
    <name>WebViewHost</name>
    <message>
        <source>%1: the page could not be loaded</source>
        <translation>%1: ページを読み込めませんでした</translation>
    </message>
</context>
<context>
    <name>frmQelHS</name>
    <message>
        <source>Player name</source>
        <translation>プレイヤー名</translation>
    </message>
    <message>
        <source>Type the name of a player and press Enter to see the player&apos;s high scores</source>
        <translation>プレイヤーの名前を入力して Enter キーを押すと、そのプレイヤーのハイスコアが表示されます</translation>
    </message>
    <message>
        <source>Player name to compare</source>
        <translation>比較するプレイヤー名</translation>
    </message>
    <message>
        <source>Type the name of a second player and press Enter to see that player&apos;s high scores beside the first</source>
        <translation>2 人目のプレイヤーの名前を入力して Enter キーを押すと、そのプレイヤーのハイスコアが 1 人目の横に表示されます</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the left</source>
        <translation>左のボックスに入力したプレイヤーを検索します</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the right</source>
        <translation>右のボックスに入力したプレイヤーを検索します</translation>
    </message>
    <message>
        <source>Show or hide a second panel to compare two players side by side</source>
        <translation>2 つ目のパネルを表示または非表示にして、2 人のプレイヤーを並べて比較します</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the left</source>
        <translation>左で検索したプレイヤーのハイスコアページ</translation>
    </message>
    <message>
        <source>High scores to compare</source>
        <translation>比較するハイスコア</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the right</source>
        <translation>右で検索したプレイヤーのハイスコアページ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Web サイト</translation>
    </message>
    <message>
        <source>Visit Valtrio</source>
        <translation>Valtrio にアクセス</translation>
    </message>
    <message>
        <source>Visit Temrick&apos;s Site</source>
        <translation>Temrick のサイトにアクセス</translation>
    </message>
    <message>
        <source>Visit The Cindermarch</source>
        <translation>The Cindermarch にアクセス</translation>
    </message>
    <message>
        <source>Visit Grimwarden</source>
        <translation>Grimwarden にアクセス</translation>
    </message>
    <message>
        <source>Qel High Score Lookup was made by Temrick of Valtrio Software - %1</source>
        <translation>Qel High Score Lookup は Valtrio Software の Temrick が作成しました - %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>The site %1 could not be opened: %2.</source>
        <translation>サイト %1 を開けませんでした: %2。</translation>
    </message>
    <message>
        <source>Username Here</source>
        <translation>名前を入力</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>検索</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>[ :: Update Valtrio Software :: ]</source>
        <translation>[ :: Valtrio Software のアップデート :: ]</translation>
    </message>
    <message>
        <source>You&apos;r Version is: %1</source>
        <translation>お使いのバージョン: %1</translation>
    </message>
    <message>
        <source>Download the newer version of the program</source>
        <translation>プログラムの新しいバージョンをダウンロードします</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>このウィンドウを閉じます</translation>
    </message>
    <message>
        <source>Update notes</source>
        <translation>更新内容</translation>
    </message>
    <message>
        <source>What is new in the newer version</source>
        <translation>新しいバージョンでの変更点</translation>
    </message>
    <message>
        <source>Thanks for updating</source>
        <translation>アップデートへのお礼</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>このプログラムのバージョン</translation>
    </message>
    <message>
        <source>Heading of the update notes</source>
        <translation>更新内容の見出し</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>区切り線</translation>
    </message>
    <message>
        <source>A line below the version</source>
        <translation>バージョンの下の線</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>バナー</translation>
    </message>
    <message>
        <source>The white banner behind the thanks</source>
        <translation>お礼の文の後ろにある白いバナー</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>更新内容:</translation>
    </message>
    <message>
        <source>Thankyou for updating Valtrio Software this gives you the most reliable version of our software.</source>
        <translation>Valtrio Software をご更新いただきありがとうございます。</translation>
    </message>
</context>
</TS>
