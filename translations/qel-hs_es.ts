<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>The window system plugin to use.</source>
        <translation>El complemento del sistema de ventanas que se usará.</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>Dónde buscar los complementos del sistema de ventanas.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>El tema de la plataforma que se usará.</translation>
    </message>
    <message>
        <source>An input plugin to load; may be given more than once.</source>
        <translation>Un complemento de entrada que se cargará; puede indicarse más de una vez.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry, as in 100x100+50+50.</source>
        <translation>La geometría de la primera ventana, como en 100x100+50+50.</translation>
    </message>
    <message>
        <source>The windows&apos; default icon.</source>
        <translation>El icono predeterminado de las ventanas.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>El título de la primera ventana.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Dispone las ventanas de derecha a izquierda.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>La sesión que se restaurará.</translation>
    </message>
    <message>
        <source>The X11 display to open, in place of DISPLAY.</source>
        <translation>La pantalla X11 que se abrirá, en lugar de DISPLAY.</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>El nombre de instancia de X11.</translation>
    </message>
    <message>
        <source>Never grab the mouse (for debuggers).</source>
        <translation>No captura nunca el ratón (para depuradores).</translation>
    </message>
    <message>
        <source>Grab the mouse even in a debugger.</source>
        <translation>Captura el ratón incluso dentro de un depurador.</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>El visual de X11 que se usará.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>Lo mismo que -qwindowgeometry.</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>Lo mismo que -qwindowicon.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>Lo mismo que -qwindowtitle.</translation>
    </message>
    <message>
        <source>The widget style to use.</source>
        <translation>El estilo de widgets que se usará.</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>Una hoja de estilo que se aplicará.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at the end.</source>
        <translation>Muestra cuántos widgets quedaron al final.</translation>
    </message>
    <message>
        <source>Turns the QML debugger on.</source>
        <translation>Activa el depurador de QML.</translation>
    </message>
    <message>
        <source>Looks up a Qel player&apos;s high-score page by name.</source>
        <translation>Busca por nombre la página de puntuaciones de un jugador de Qel.</translation>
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
        <translation>Guardar archivo</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY no está definida</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>no se puede abrir la pantalla %1</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY no está definida</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened</source>
        <translation>no se puede abrir la pantalla de Wayland %1</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>No display to open: %1.</source>
        <translation>No hay ninguna pantalla que abrir: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>the transfer stopped after %1 of %2</source>
        <translation>la transferencia se detuvo tras %1 de %2</translation>
    </message>
    <message>
        <source>the transfer stopped after %1</source>
        <translation>la transferencia se detuvo tras %1</translation>
    </message>
    <message>
        <source>%1 could not be saved: the folder %2 no longer exists.</source>
        <translation>No se pudo guardar %1: la carpeta %2 ya no existe.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Se ha guardado %1.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>No se pudo guardar %1: %2.</translation>
    </message>
    <message>
        <source>The download was cancelled; %1 was not saved.</source>
        <translation>Se canceló la descarga; no se ha guardado %1.</translation>
    </message>
    <message>
        <source>The download failed: %1. %2 was not saved.</source>
        <translation>La descarga falló: %1. No se ha guardado %2.</translation>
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
        <translation>Descargando %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>%1 recibidos</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <source>Cancelled %1</source>
        <translation>Cancelado: %1</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>El motor web no se inicia como root (el administrador) con su entorno aislado activado. Ejecute el programa como usuario normal o desactive el entorno aislado iniciándolo con QTWEBENGINE_DISABLE_SANDBOX=1 en su entorno.</translation>
    </message>
</context>
<context>
    <name>EngineWebView</name>
    <message>
        <source>This page has stopped responding. The next page asked for here opens afresh.</source>
        <translation>Esta página ha dejado de responder. La próxima página que se pida aquí se abrirá de nuevo.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Address too long&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;Its address is %1 characters long; the web view loads addresses of up to %2 characters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Dirección demasiado larga&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;No se pudo mostrar esta página&lt;/h1&gt;&lt;p&gt;Su dirección tiene %1 caracteres; la vista web carga direcciones de hasta %2 caracteres.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page stopped&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;The page at %1 stopped working %2 times, and is not loaded again by itself.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Página detenida&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;No se pudo mostrar esta página&lt;/h1&gt;&lt;p&gt;La página %1 dejó de funcionar %2 veces y no se vuelve a cargar por sí sola.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>GuardedPage</name>
    <message>
        <source>The page %1 could not be opened in the browser: %2.</source>
        <translation>No se pudo abrir la página %1 en el navegador: %2.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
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
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de versión.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta valor tras «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado tras «%1».</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Ver en:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nombre de fichero:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Ficheros de tipo:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los ficheros (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Ir atrás</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Izquierda</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Ir hacia delante</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Derecha</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Directorio superior</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>r al directorio superior</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Arriba</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Crear nueva carpeta</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Crear una nueva carpeta</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Cambiar el modo de vista de la lista</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vista detallada</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Cambiar a modo de vista detallada</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barra lateral</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lista de lugares y marcadores</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Cambia&amp;r de nombre</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Mostrar los fic&amp;heros ocultos</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nueva carpeta</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Mostrar </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>El fichero %1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Última modificación</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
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
        <translation>Control</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayúsculas</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Núm</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Backtab</source>
        <translation>Tabulador hacia atrás</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Suprimir</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir pantalla</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>SysReq</source>
        <translation>PetSis</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
</context>
<context>
    <name>RendererEndings</name>
    <message>
        <source>it crashed at once</source>
        <translation>falló nada más iniciarse</translation>
    </message>
    <message>
        <source>it ended at once with status %1</source>
        <translation>terminó nada más iniciarse con el estado %1</translation>
    </message>
    <message>
        <source>the engine could not start it (error %1)</source>
        <translation>el motor no pudo iniciarlo (error %1)</translation>
    </message>
</context>
<context>
    <name>RendererStartWatch</name>
    <message>
        <source>The web engine&apos;s helper program %1 cannot show any page: %2. Reinstall Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the engine&apos;s own helper program.</source>
        <translation>El programa auxiliar %1 del motor web no puede mostrar ninguna página: %2. Reinstale Qt WebEngine o, si QTWEBENGINEPROCESS_PATH está definida, haga que apunte al propio programa auxiliar del motor.</translation>
    </message>
</context>
<context>
    <name>ShellBrowserLauncher</name>
    <message>
        <source>the program %1 ended with status %2</source>
        <translation>el programa %1 terminó con el estado %2</translation>
    </message>
    <message>
        <source> (no program for opening web addresses was found)</source>
        <translation> (no se encontró ningún programa para abrir direcciones web)</translation>
    </message>
    <message>
        <source> (the program for opening web addresses failed)</source>
        <translation> (falló el programa para abrir direcciones web)</translation>
    </message>
    <message>
        <source>the program %1 was not found</source>
        <translation>no se encontró el programa %1</translation>
    </message>
    <message>
        <source>the program %1 could not be started (%2)</source>
        <translation>no se pudo iniciar el programa %1 (%2)</translation>
    </message>
    <message>
        <source>the program %1 ended abnormally</source>
        <translation>el programa %1 terminó de forma anómala</translation>
    </message>
</context>
<context>
    <name>ViewDownloads</name>
    <message>
        <source>A download that this page started by itself was refused.</source>
        <translation>Se rechazó una descarga que esta página inició por su cuenta.</translation>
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
        <translation>%1 no es el componente de vista web de esta versión del programa.</translation>
    </message>
    <message>
        <source>The web view component could not be loaded. %1</source>
        <translation>No se pudo cargar el componente de vista web. %1</translation>
    </message>
    <message>
        <source>The web view component (the library %1) was not found; it was looked for in %2.</source>
        <translation>No se encontró el componente de vista web (la biblioteca %1); se buscó en %2.</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>ninguna carpeta</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
</context>
<context>
    <name>WebViewHost</name>
    <message>
        <source>%1: the page could not be loaded</source>
        <translation>%1: no se pudo cargar la página</translation>
    </message>
</context>
<context>
    <name>frmQelHS</name>
    <message>
        <source>Player name</source>
        <translation>Nombre del jugador</translation>
    </message>
    <message>
        <source>Type the name of a player and press Enter to see the player&apos;s high scores</source>
        <translation>Escriba el nombre de un jugador y pulse Intro para ver sus puntuaciones</translation>
    </message>
    <message>
        <source>Player name to compare</source>
        <translation>Nombre del jugador para comparar</translation>
    </message>
    <message>
        <source>Type the name of a second player and press Enter to see that player&apos;s high scores beside the first</source>
        <translation>Escriba el nombre de un segundo jugador y pulse Intro para ver sus puntuaciones junto a las del primero</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the left</source>
        <translation>Buscar al jugador indicado en el cuadro de la izquierda</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the right</source>
        <translation>Buscar al jugador indicado en el cuadro de la derecha</translation>
    </message>
    <message>
        <source>Show or hide a second panel to compare two players side by side</source>
        <translation>Mostrar u ocultar un segundo panel para comparar dos jugadores lado a lado</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Puntuaciones</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the left</source>
        <translation>La página de puntuaciones del jugador buscado a la izquierda</translation>
    </message>
    <message>
        <source>High scores to compare</source>
        <translation>Puntuaciones para comparar</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the right</source>
        <translation>La página de puntuaciones del jugador buscado a la derecha</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Sitios web</translation>
    </message>
    <message>
        <source>Visit Valtrio</source>
        <translation>Visitar Valtrio</translation>
    </message>
    <message>
        <source>Visit Temrick&apos;s Site</source>
        <translation>Visitar el sitio de Temrick</translation>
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
        <translation>Qel High Score Lookup fue creado por Temrick, de Valtrio Software - %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>The site %1 could not be opened: %2.</source>
        <translation>No se pudo abrir el sitio %1: %2.</translation>
    </message>
    <message>
        <source>Username Here</source>
        <translation>Nombre aquí</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>[ :: Update Valtrio Software :: ]</source>
        <translation>[ :: Actualizar Valtrio Software :: ]</translation>
    </message>
    <message>
        <source>You&apos;r Version is: %1</source>
        <translation>Su versión es: %1</translation>
    </message>
    <message>
        <source>Download the newer version of the program</source>
        <translation>Descargar la versión más reciente del programa</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Cerrar esta ventana</translation>
    </message>
    <message>
        <source>Update notes</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>What is new in the newer version</source>
        <translation>Qué trae de nuevo la versión más reciente</translation>
    </message>
    <message>
        <source>Thanks for updating</source>
        <translation>Gracias por actualizar</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>La versión de este programa</translation>
    </message>
    <message>
        <source>Heading of the update notes</source>
        <translation>Título de las novedades</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>A line below the version</source>
        <translation>Una línea bajo la versión</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Banner</translation>
    </message>
    <message>
        <source>The white banner behind the thanks</source>
        <translation>El banner blanco tras el agradecimiento</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Novedades:</translation>
    </message>
    <message>
        <source>Thankyou for updating Valtrio Software this gives you the most reliable version of our software.</source>
        <translation>Gracias por actualizar Valtrio Software: así tiene la versión más fiable de nuestro software.</translation>
    </message>
</context>
</TS>
