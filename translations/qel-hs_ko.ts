<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>CommandLine</name>
    <message>
        <source>The window system plugin to use.</source>
        <translation>사용할 창 시스템 플러그인입니다.</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>창 시스템 플러그인을 찾을 위치입니다.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>사용할 플랫폼 테마입니다.</translation>
    </message>
    <message>
        <source>An input plugin to load; may be given more than once.</source>
        <translation>불러올 입력 플러그인입니다. 여러 번 지정할 수 있습니다.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry, as in 100x100+50+50.</source>
        <translation>첫 창의 크기와 위치입니다. 예: 100x100+50+50.</translation>
    </message>
    <message>
        <source>The windows&apos; default icon.</source>
        <translation>창의 기본 아이콘입니다.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>첫 창의 제목입니다.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>창을 오른쪽에서 왼쪽으로 배치합니다.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>복원할 세션입니다.</translation>
    </message>
    <message>
        <source>The X11 display to open, in place of DISPLAY.</source>
        <translation>DISPLAY 대신 열 X11 디스플레이입니다.</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>X11 인스턴스 이름입니다.</translation>
    </message>
    <message>
        <source>Never grab the mouse (for debuggers).</source>
        <translation>마우스를 잡지 않습니다(디버거용).</translation>
    </message>
    <message>
        <source>Grab the mouse even in a debugger.</source>
        <translation>디버거에서도 마우스를 잡습니다.</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>사용할 X11 Visual입니다.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>-qwindowgeometry와 같습니다.</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>-qwindowicon과 같습니다.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>-qwindowtitle과 같습니다.</translation>
    </message>
    <message>
        <source>The widget style to use.</source>
        <translation>사용할 위젯 스타일입니다.</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>적용할 스타일시트입니다.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at the end.</source>
        <translation>끝날 때 남아 있던 위젯 수를 출력합니다.</translation>
    </message>
    <message>
        <source>Turns the QML debugger on.</source>
        <translation>QML 디버거를 켭니다.</translation>
    </message>
    <message>
        <source>Looks up a Qel player&apos;s high-score page by name.</source>
        <translation>이름으로 Qel 플레이어의 최고 점수 페이지를 찾습니다.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>예상하지 못한 인자 %1.</translation>
    </message>
</context>
<context>
    <name>DesktopSaveDialog</name>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY가 설정되지 않음</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>디스플레이 %1을(를) 열 수 없음</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY가 설정되지 않음</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened</source>
        <translation>Wayland 디스플레이 %1을(를) 열 수 없음</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, 그리고 %2</translation>
    </message>
    <message>
        <source>No display to open: %1.</source>
        <translation>열 수 있는 디스플레이가 없습니다: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>the transfer stopped after %1 of %2</source>
        <translation>전송이 %2 중 %1에서 멈춤</translation>
    </message>
    <message>
        <source>the transfer stopped after %1</source>
        <translation>전송이 %1에서 멈춤</translation>
    </message>
    <message>
        <source>%1 could not be saved: the folder %2 no longer exists.</source>
        <translation>%1을(를) 저장할 수 없습니다: 폴더 %2이(가) 더 이상 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1을(를) 저장했습니다.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>%1을(를) 저장할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>The download was cancelled; %1 was not saved.</source>
        <translation>다운로드가 취소되었습니다. %1은(는) 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>The download failed: %1. %2 was not saved.</source>
        <translation>다운로드 실패: %1. %2은(는) 저장되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>DownloadWidget</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 다운로드 중</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>%1 받음</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 저장됨</translation>
    </message>
    <message>
        <source>Cancelled %1</source>
        <translation>%1 취소됨</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <translation>%1 실패</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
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
        <translation>웹 엔진은 샌드박스가 켜져 있으면 root(관리자)로 시작하지 않습니다. 프로그램을 일반 사용자로 실행하거나, 환경에 QTWEBENGINE_DISABLE_SANDBOX=1을 설정하고 시작하여 샌드박스를 끄십시오.</translation>
    </message>
</context>
<context>
    <name>EngineWebView</name>
    <message>
        <source>This page has stopped responding. The next page asked for here opens afresh.</source>
        <translation>이 페이지가 응답하지 않습니다. 여기에서 다음에 요청하는 페이지는 새로 열립니다.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Address too long&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;Its address is %1 characters long; the web view loads addresses of up to %2 characters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;주소가 너무 김&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;이 페이지를 표시할 수 없음&lt;/h1&gt;&lt;p&gt;이 페이지의 주소는 %1자입니다. 웹 보기는 최대 %2자까지의 주소를 불러옵니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page stopped&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;The page at %1 stopped working %2 times, and is not loaded again by itself.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;페이지 중지됨&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;이 페이지를 표시할 수 없음&lt;/h1&gt;&lt;p&gt;%1 페이지가 %2번 작동을 멈추었으므로 자동으로 다시 불러오지 않습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>GuardedPage</name>
    <message>
        <source>The page %1 could not be opened in the browser: %2.</source>
        <translation>페이지 %1을(를) 브라우저에서 열 수 없음: %2.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>사용 방법: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[옵션]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>옵션:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>명령행 옵션 도움말을 표시합니다.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt 지정 옵션을 포함한 도움말을 표시합니다.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>버전 정보를 표시합니다.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>알 수 없는 옵션 “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>알 수 없는 옵션 &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>“%1” 다음에 값이 없음.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>“%1” 다음에 예상하지 못한 값이 옴.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Qt 지정 옵션을 포함한 도움말을 표시합니다.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>다음에서 찾기:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>파일 이름(&amp;N):</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>파일 형식:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>열기(&amp;O)</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>뒤로 이동</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>앞으로 이동</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>부모 디렉터리</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>부모 디렉터리로 이동</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>새 폴더 만들기</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>새 폴더 만들기</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>목록으로 보기</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>목록 보기 모드로 전환</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>자세히 보기</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>자세히 보기 모드로 전환</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>사이드바</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>장소와 책갈피 목록</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>이름 바꾸기(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>숨김 파일 표시(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>새 폴더(&amp;N)</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>표시 </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1이(가) 이미 존재합니다.
바꾸시겠습니까?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>형식</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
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
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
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
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위</translation>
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
        <translation>시작하자마자 충돌함</translation>
    </message>
    <message>
        <source>it ended at once with status %1</source>
        <translation>시작하자마자 상태 %1(으)로 끝남</translation>
    </message>
    <message>
        <source>the engine could not start it (error %1)</source>
        <translation>엔진에서 시작할 수 없음(오류 %1)</translation>
    </message>
</context>
<context>
    <name>RendererStartWatch</name>
    <message>
        <source>The web engine&apos;s helper program %1 cannot show any page: %2. Reinstall Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the engine&apos;s own helper program.</source>
        <translation>웹 엔진의 도우미 프로그램 %1에서 페이지를 표시할 수 없습니다: %2. Qt WebEngine을 다시 설치하거나, QTWEBENGINEPROCESS_PATH가 설정되어 있으면 엔진 자체의 도우미 프로그램을 가리키도록 하십시오.</translation>
    </message>
</context>
<context>
    <name>ShellBrowserLauncher</name>
    <message>
        <source>the program %1 ended with status %2</source>
        <translation>프로그램 %1이(가) 상태 %2(으)로 끝남</translation>
    </message>
    <message>
        <source> (no program for opening web addresses was found)</source>
        <translation> (웹 주소를 여는 프로그램을 찾을 수 없음)</translation>
    </message>
    <message>
        <source> (the program for opening web addresses failed)</source>
        <translation> (웹 주소를 여는 프로그램이 실패함)</translation>
    </message>
    <message>
        <source>the program %1 was not found</source>
        <translation>프로그램 %1을(를) 찾을 수 없음</translation>
    </message>
    <message>
        <source>the program %1 could not be started (%2)</source>
        <translation>프로그램 %1을(를) 시작할 수 없음(%2)</translation>
    </message>
    <message>
        <source>the program %1 ended abnormally</source>
        <translation>프로그램 %1이(가) 비정상적으로 끝남</translation>
    </message>
</context>
<context>
    <name>ViewDownloads</name>
    <message>
        <source>A download that this page started by itself was refused.</source>
        <translation>이 페이지가 스스로 시작한 다운로드를 거부했습니다.</translation>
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
        <translation>%1은(는) 이 버전 프로그램의 웹 보기 구성 요소가 아닙니다.</translation>
    </message>
    <message>
        <source>The web view component could not be loaded. %1</source>
        <translation>웹 보기 구성 요소를 불러올 수 없습니다. %1</translation>
    </message>
    <message>
        <source>The web view component (the library %1) was not found; it was looked for in %2.</source>
        <translation>웹 보기 구성 요소(라이브러리 %1)를 찾을 수 없습니다. 찾아본 위치: %2.</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>없음</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 및 </translation>
    </message>
</context>
<context>
    <name>WebViewHost</name>
    <message>
        <source>%1: the page could not be loaded</source>
        <translation>%1: 페이지를 불러올 수 없음</translation>
    </message>
</context>
<context>
    <name>frmQelHS</name>
    <message>
        <source>Player name</source>
        <translation>플레이어 이름</translation>
    </message>
    <message>
        <source>Type the name of a player and press Enter to see the player&apos;s high scores</source>
        <translation>플레이어 이름을 입력하고 Enter 키를 누르면 해당 플레이어의 최고 점수를 볼 수 있습니다</translation>
    </message>
    <message>
        <source>Player name to compare</source>
        <translation>비교할 플레이어 이름</translation>
    </message>
    <message>
        <source>Type the name of a second player and press Enter to see that player&apos;s high scores beside the first</source>
        <translation>두 번째 플레이어 이름을 입력하고 Enter 키를 누르면 해당 플레이어의 최고 점수를 첫 번째 플레이어 옆에 볼 수 있습니다</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the left</source>
        <translation>왼쪽 상자에 입력한 플레이어를 찾습니다</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the right</source>
        <translation>오른쪽 상자에 입력한 플레이어를 찾습니다</translation>
    </message>
    <message>
        <source>Show or hide a second panel to compare two players side by side</source>
        <translation>두 번째 패널을 표시하거나 숨겨 두 플레이어를 나란히 비교합니다</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>최고 점수</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the left</source>
        <translation>왼쪽에서 찾은 플레이어의 최고 점수 페이지</translation>
    </message>
    <message>
        <source>High scores to compare</source>
        <translation>비교할 최고 점수</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the right</source>
        <translation>오른쪽에서 찾은 플레이어의 최고 점수 페이지</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>웹사이트</translation>
    </message>
    <message>
        <source>Visit Valtrio</source>
        <translation>Valtrio 방문</translation>
    </message>
    <message>
        <source>Visit Temrick&apos;s Site</source>
        <translation>Temrick의 사이트 방문</translation>
    </message>
    <message>
        <source>Visit The Cindermarch</source>
        <translation>The Cindermarch 방문</translation>
    </message>
    <message>
        <source>Visit Grimwarden</source>
        <translation>Grimwarden 방문</translation>
    </message>
    <message>
        <source>Qel High Score Lookup was made by Temrick of Valtrio Software - %1</source>
        <translation>Qel High Score Lookup은 Valtrio Software의 Temrick이 만들었습니다 - %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>The site %1 could not be opened: %2.</source>
        <translation>사이트 %1을(를) 열 수 없음: %2.</translation>
    </message>
    <message>
        <source>Username Here</source>
        <translation>이름 입력</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>검색</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>[ :: Update Valtrio Software :: ]</source>
        <translation>[ :: Valtrio Software 업데이트 :: ]</translation>
    </message>
    <message>
        <source>You&apos;r Version is: %1</source>
        <translation>현재 버전: %1</translation>
    </message>
    <message>
        <source>Download the newer version of the program</source>
        <translation>프로그램의 새 버전을 다운로드합니다</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>이 창을 닫습니다</translation>
    </message>
    <message>
        <source>Update notes</source>
        <translation>업데이트 내용</translation>
    </message>
    <message>
        <source>What is new in the newer version</source>
        <translation>새 버전의 새로운 기능</translation>
    </message>
    <message>
        <source>Thanks for updating</source>
        <translation>업데이트 감사 인사</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>이 프로그램의 버전</translation>
    </message>
    <message>
        <source>Heading of the update notes</source>
        <translation>업데이트 내용 제목</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>구분선</translation>
    </message>
    <message>
        <source>A line below the version</source>
        <translation>버전 아래의 선</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>배너</translation>
    </message>
    <message>
        <source>The white banner behind the thanks</source>
        <translation>감사 인사 뒤의 흰색 배너</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>새 기능:</translation>
    </message>
    <message>
        <source>Thankyou for updating Valtrio Software this gives you the most reliable version of our software.</source>
        <translation>Valtrio Software를 업데이트해 주셔서 감사합니다.</translation>
    </message>
</context>
</TS>
