<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>The window system plugin to use.</source>
        <translation>O plugin de sistema de janelas a ser usado.</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>Onde procurar plugins de sistema de janelas.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>O tema da plataforma a ser usado.</translation>
    </message>
    <message>
        <source>An input plugin to load; may be given more than once.</source>
        <translation>Um plugin de entrada a carregar; pode ser indicado várias vezes.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry, as in 100x100+50+50.</source>
        <translation>A geometria da primeira janela, como 100x100+50+50.</translation>
    </message>
    <message>
        <source>The windows&apos; default icon.</source>
        <translation>O ícone padrão das janelas.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>O título da primeira janela.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Dispõe as janelas da direita para a esquerda.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>A sessão a ser restaurada.</translation>
    </message>
    <message>
        <source>The X11 display to open, in place of DISPLAY.</source>
        <translation>A tela X11 a ser aberta, em vez de DISPLAY.</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>O nome da instância X11.</translation>
    </message>
    <message>
        <source>Never grab the mouse (for debuggers).</source>
        <translation>Nunca capturar o mouse (para depuradores).</translation>
    </message>
    <message>
        <source>Grab the mouse even in a debugger.</source>
        <translation>Capturar o mouse mesmo em um depurador.</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>O X11 Visual a ser usado.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>O mesmo que -qwindowgeometry.</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>O mesmo que -qwindowicon.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>O mesmo que -qwindowtitle.</translation>
    </message>
    <message>
        <source>The widget style to use.</source>
        <translation>O estilo de widgets a ser usado.</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>Uma folha de estilos a aplicar.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at the end.</source>
        <translation>Mostra no final quantos widgets restaram.</translation>
    </message>
    <message>
        <source>Turns the QML debugger on.</source>
        <translation>Ativa o depurador QML.</translation>
    </message>
    <message>
        <source>Looks up a Qel player&apos;s high-score page by name.</source>
        <translation>Busca a página de recordes de um jogador de Qel pelo nome.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Argumento inesperado %1.</translation>
    </message>
</context>
<context>
    <name>DesktopSaveDialog</name>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY não está definida</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>a tela %1 não pode ser aberta</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY não está definida</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened</source>
        <translation>a tela Wayland %1 não pode ser aberta</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, e %2</translation>
    </message>
    <message>
        <source>No display to open: %1.</source>
        <translation>Nenhuma tela para abrir: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>the transfer stopped after %1 of %2</source>
        <translation>a transferência parou após %1 de %2</translation>
    </message>
    <message>
        <source>the transfer stopped after %1</source>
        <translation>a transferência parou após %1</translation>
    </message>
    <message>
        <source>%1 could not be saved: the folder %2 no longer exists.</source>
        <translation>Não foi possível salvar %1: a pasta %2 não existe mais.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 salvo.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>Não foi possível salvar %1: %2.</translation>
    </message>
    <message>
        <source>The download was cancelled; %1 was not saved.</source>
        <translation>O download foi cancelado; %1 não foi salvo.</translation>
    </message>
    <message>
        <source>The download failed: %1. %2 was not saved.</source>
        <translation>O download falhou: %1. %2 não foi salvo.</translation>
    </message>
</context>
<context>
    <name>DownloadWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Baixando %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>%1 recebidos</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvo</translation>
    </message>
    <message>
        <source>Cancelled %1</source>
        <translation>%1 cancelado</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <translation>Falha em %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>O mecanismo web não inicia como root (o administrador) com o sandbox ativado. Execute o programa como usuário comum ou desative o sandbox iniciando-o com QTWEBENGINE_DISABLE_SANDBOX=1 definido no ambiente.</translation>
    </message>
</context>
<context>
    <name>EngineWebView</name>
    <message>
        <source>This page has stopped responding. The next page asked for here opens afresh.</source>
        <translation>Esta página parou de responder. A próxima página solicitada aqui será aberta do zero.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Address too long&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;Its address is %1 characters long; the web view loads addresses of up to %2 characters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Endereço longo demais&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Não foi possível exibir esta página&lt;/h1&gt;&lt;p&gt;O endereço dela tem %1 caracteres; a visualização web carrega endereços de até %2 caracteres.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page stopped&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;The page at %1 stopped working %2 times, and is not loaded again by itself.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Página interrompida&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Não foi possível exibir esta página&lt;/h1&gt;&lt;p&gt;A página em %1 parou de funcionar %2 vezes e não será carregada novamente por conta própria.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>GuardedPage</name>
    <message>
        <source>The page %1 could not be opened in the browser: %2.</source>
        <translation>Não foi possível abrir a página %1 no navegador: %2.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opções]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra a ajuda sobre as opções da linha de comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra a ajuda, incluindo as opções específicas do Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra informações sobre a versão.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Faltando valor após “%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado após “%1”.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Mostra a ajuda, incluindo as opções gerais do Qt.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Procurar em:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nome do arquivo:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Arquivos do tipo:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Esquerda</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Direita</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Pasta superior</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Ir para a pasta superior</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Acima</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Criar nova pasta</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Cria uma nova pasta</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Exibição em lista</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Alterar para o modo de exibição em lista</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Exibição detalhada</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Alterar para o modo de exibição detalhada</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barra lateral</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lista de locais e favoritos</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renomear</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Mostrar arquivos &amp;ocultos</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nova pasta</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Mostrar </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-la?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data de modificação</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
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
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Acima</translation>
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
        <translation>Espaço</translation>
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
        <translation>ele travou logo ao iniciar</translation>
    </message>
    <message>
        <source>it ended at once with status %1</source>
        <translation>ele terminou logo ao iniciar com o status %1</translation>
    </message>
    <message>
        <source>the engine could not start it (error %1)</source>
        <translation>o mecanismo não conseguiu iniciá-lo (erro %1)</translation>
    </message>
</context>
<context>
    <name>RendererStartWatch</name>
    <message>
        <source>The web engine&apos;s helper program %1 cannot show any page: %2. Reinstall Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the engine&apos;s own helper program.</source>
        <translation>O programa auxiliar %1 do mecanismo web não consegue exibir nenhuma página: %2. Reinstale o Qt WebEngine ou, se QTWEBENGINEPROCESS_PATH estiver definida, faça-a apontar para o próprio programa auxiliar do mecanismo.</translation>
    </message>
</context>
<context>
    <name>ShellBrowserLauncher</name>
    <message>
        <source>the program %1 ended with status %2</source>
        <translation>o programa %1 terminou com o status %2</translation>
    </message>
    <message>
        <source> (no program for opening web addresses was found)</source>
        <translation> (nenhum programa para abrir endereços web foi encontrado)</translation>
    </message>
    <message>
        <source> (the program for opening web addresses failed)</source>
        <translation> (o programa para abrir endereços web falhou)</translation>
    </message>
    <message>
        <source>the program %1 was not found</source>
        <translation>o programa %1 não foi encontrado</translation>
    </message>
    <message>
        <source>the program %1 could not be started (%2)</source>
        <translation>não foi possível iniciar o programa %1 (%2)</translation>
    </message>
    <message>
        <source>the program %1 ended abnormally</source>
        <translation>o programa %1 terminou de forma anormal</translation>
    </message>
</context>
<context>
    <name>ViewDownloads</name>
    <message>
        <source>A download that this page started by itself was refused.</source>
        <translation>Um download que esta página iniciou por conta própria foi recusado.</translation>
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
        <translation>%1 não é o componente de visualização web desta versão do programa.</translation>
    </message>
    <message>
        <source>The web view component could not be loaded. %1</source>
        <translation>Não foi possível carregar o componente de visualização web. %1</translation>
    </message>
    <message>
        <source>The web view component (the library %1) was not found; it was looked for in %2.</source>
        <translation>O componente de visualização web (a biblioteca %1) não foi encontrado; pastas pesquisadas: %2.</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
</context>
<context>
    <name>WebViewHost</name>
    <message>
        <source>%1: the page could not be loaded</source>
        <translation>%1: não foi possível carregar a página</translation>
    </message>
</context>
<context>
    <name>frmQelHS</name>
    <message>
        <source>Player name</source>
        <translation>Nome do jogador</translation>
    </message>
    <message>
        <source>Type the name of a player and press Enter to see the player&apos;s high scores</source>
        <translation>Digite o nome de um jogador e pressione Enter para ver os recordes dele</translation>
    </message>
    <message>
        <source>Player name to compare</source>
        <translation>Nome do jogador para comparar</translation>
    </message>
    <message>
        <source>Type the name of a second player and press Enter to see that player&apos;s high scores beside the first</source>
        <translation>Digite o nome de um segundo jogador e pressione Enter para ver os recordes dele ao lado dos do primeiro</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the left</source>
        <translation>Buscar o jogador indicado na caixa à esquerda</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the right</source>
        <translation>Buscar o jogador indicado na caixa à direita</translation>
    </message>
    <message>
        <source>Show or hide a second panel to compare two players side by side</source>
        <translation>Mostrar ou ocultar um segundo painel para comparar dois jogadores lado a lado</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the left</source>
        <translation>A página de recordes do jogador buscado à esquerda</translation>
    </message>
    <message>
        <source>High scores to compare</source>
        <translation>Recordes para comparar</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the right</source>
        <translation>A página de recordes do jogador buscado à direita</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Sites</translation>
    </message>
    <message>
        <source>Visit Valtrio</source>
        <translation>Visitar Valtrio</translation>
    </message>
    <message>
        <source>Visit Temrick&apos;s Site</source>
        <translation>Visitar o site do Temrick</translation>
    </message>
    <message>
        <source>Visit The Cindermarch</source>
        <translation>Visitar The Cindermarch</translation>
    </message>
    <message>
        <source>Visit Grimwarden</source>
        <translation>Visitar Grimwarden</translation>
    </message>
    <message>
        <source>Qel High Score Lookup was made by Temrick of Valtrio Software - %1</source>
        <translation>Qel High Score Lookup foi feito por Temrick da Valtrio Software - %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>The site %1 could not be opened: %2.</source>
        <translation>Não foi possível abrir o site %1: %2.</translation>
    </message>
    <message>
        <source>Username Here</source>
        <translation>Digite o nome</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Ver</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>[ :: Update Valtrio Software :: ]</source>
        <translation>[ :: Atualizar Valtrio Software :: ]</translation>
    </message>
    <message>
        <source>You&apos;r Version is: %1</source>
        <translation>Sua versão: %1</translation>
    </message>
    <message>
        <source>Download the newer version of the program</source>
        <translation>Baixar a versão mais recente do programa</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Fechar esta janela</translation>
    </message>
    <message>
        <source>Update notes</source>
        <translation>Notas da atualização</translation>
    </message>
    <message>
        <source>What is new in the newer version</source>
        <translation>O que há de novo na versão mais recente</translation>
    </message>
    <message>
        <source>Thanks for updating</source>
        <translation>Agradecimento pela atualização</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>A versão deste programa</translation>
    </message>
    <message>
        <source>Heading of the update notes</source>
        <translation>Título das notas da atualização</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>A line below the version</source>
        <translation>Uma linha abaixo da versão</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Faixa</translation>
    </message>
    <message>
        <source>The white banner behind the thanks</source>
        <translation>A faixa branca atrás do agradecimento</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Novidades:</translation>
    </message>
    <message>
        <source>Thankyou for updating Valtrio Software this gives you the most reliable version of our software.</source>
        <translation>Obrigado por atualizar o Valtrio Software: agora você tem a versão mais confiável do nosso software.</translation>
    </message>
</context>
</TS>
