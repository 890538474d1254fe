<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CommandLine</name>
    <message>
        <source>The window system plugin to use.</source>
        <translation>Le greffon de système de fenêtres à utiliser.</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>Où chercher les greffons de système de fenêtres.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>Le thème de plateforme à utiliser.</translation>
    </message>
    <message>
        <source>An input plugin to load; may be given more than once.</source>
        <translation>Un greffon de saisie à charger ; peut être donné plusieurs fois.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry, as in 100x100+50+50.</source>
        <translation>La géométrie de la première fenêtre, par exemple 100x100+50+50.</translation>
    </message>
    <message>
        <source>The windows&apos; default icon.</source>
        <translation>L&apos;icône par défaut des fenêtres.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>Le titre de la première fenêtre.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Dispose les fenêtres de droite à gauche.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>La session à restaurer.</translation>
    </message>
    <message>
        <source>The X11 display to open, in place of DISPLAY.</source>
        <translation>L&apos;affichage X11 à ouvrir, à la place de DISPLAY.</translation>
    </message>
    <message>
        <source>The X11 instance name.</source>
        <translation>Le nom d&apos;instance X11.</translation>
    </message>
    <message>
        <source>Never grab the mouse (for debuggers).</source>
        <translation>Ne jamais capturer la souris (pour les débogueurs).</translation>
    </message>
    <message>
        <source>Grab the mouse even in a debugger.</source>
        <translation>Capturer la souris même dans un débogueur.</translation>
    </message>
    <message>
        <source>The X11 visual to use.</source>
        <translation>Le visual X11 à utiliser.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry.</source>
        <translation>Identique à -qwindowgeometry.</translation>
    </message>
    <message>
        <source>The same as -qwindowicon.</source>
        <translation>Identique à -qwindowicon.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle.</source>
        <translation>Identique à -qwindowtitle.</translation>
    </message>
    <message>
        <source>The widget style to use.</source>
        <translation>Le style de widgets à utiliser.</translation>
    </message>
    <message>
        <source>A style sheet to apply.</source>
        <translation>Une feuille de style à appliquer.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at the end.</source>
        <translation>Affiche à la fin combien de widgets restaient.</translation>
    </message>
    <message>
        <source>Turns the QML debugger on.</source>
        <translation>Active le débogueur QML.</translation>
    </message>
    <message>
        <source>Looks up a Qel player&apos;s high-score page by name.</source>
        <translation>Recherche la page des meilleurs scores d&apos;un joueur de Qel d&apos;après son nom.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Argument inattendu %1.</translation>
    </message>
</context>
<context>
    <name>DesktopSaveDialog</name>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY n&apos;est pas défini</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>l&apos;affichage %1 ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY n&apos;est pas défini</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened</source>
        <translation>l&apos;affichage Wayland %1 ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>No display to open: %1.</source>
        <translation>Aucun affichage à ouvrir : %1.</translation>
    </message>
</context>
<context>
    <name>DownloadJob</name>
    <message>
        <source>the transfer stopped after %1 of %2</source>
        <translation>le transfert s&apos;est arrêté après %1 sur %2</translation>
    </message>
    <message>
        <source>the transfer stopped after %1</source>
        <translation>le transfert s&apos;est arrêté après %1</translation>
    </message>
    <message>
        <source>%1 could not be saved: the folder %2 no longer exists.</source>
        <translation>%1 n&apos;a pas pu être enregistré : le dossier %2 n&apos;existe plus.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 enregistré.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>%1 n&apos;a pas pu être enregistré : %2.</translation>
    </message>
    <message>
        <source>The download was cancelled; %1 was not saved.</source>
        <translation>Le téléchargement a été annulé ; %1 n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>The download failed: %1. %2 was not saved.</source>
        <translation>Le téléchargement a échoué : %1. %2 n&apos;a pas été enregistré.</translation>
    </message>
</context>
<context>
    <name>DownloadWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Téléchargement de %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>%1 reçus</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Cancelled %1</source>
        <translation>%1 annulé</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <translation>Échec de %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%p%</source>
        <comment>download progress in percent</comment>
        <translation>%p&#x202f;%</translation>
    </message>
</context>
<context>
    <name>EngineRequirements</name>
    <message>
        <source>The web engine does not start as root (the administrator) with its sandbox on. Run the program as a normal user, or turn the sandbox off by starting it with QTWEBENGINE_DISABLE_SANDBOX=1 set in its environment.</source>
        <translation>Le moteur web ne démarre pas en tant que root (l&apos;administrateur) avec son bac à sable activé. Lancez le programme en tant qu&apos;utilisateur normal, ou désactivez le bac à sable en le lançant avec QTWEBENGINE_DISABLE_SANDBOX=1 dans son environnement.</translation>
    </message>
</context>
<context>
    <name>EngineWebView</name>
    <message>
        <source>This page has stopped responding. The next page asked for here opens afresh.</source>
        <translation>Cette page ne répond plus. La prochaine page demandée ici sera ouverte à neuf.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Address too long&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;Its address is %1 characters long; the web view loads addresses of up to %2 characters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Adresse trop longue&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Cette page n&apos;a pas pu être affichée&lt;/h1&gt;&lt;p&gt;Son adresse compte %1 caractères ; la vue web charge les adresses d&apos;au plus %2 caractères.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page stopped&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;This page could not be shown&lt;/h1&gt;&lt;p&gt;The page at %1 stopped working %2 times, and is not loaded again by itself.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Page arrêtée&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Cette page n&apos;a pas pu être affichée&lt;/h1&gt;&lt;p&gt;La page %1 a cessé de fonctionner %2 fois et n&apos;est plus rechargée d&apos;elle-même.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>GuardedPage</name>
    <message>
        <source>The page %1 could not be opened in the browser: %2.</source>
        <translation>La page %1 n&apos;a pas pu être ouverte dans le navigateur : %2.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation : %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l&apos;aide, options propres à Qt comprises.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues : %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valeur manquante après «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Affiche l&apos;aide, options propres à Qt comprises.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Voir dans :</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nom de fichier :</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fichiers de type :</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Aller à l&apos;élément précédent</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Gauche</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Va à l&apos;élément suivant</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Droite</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Va au dossier parent</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Haut</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Créer un nouveau dossier</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Crée un nouveau dossier</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vue en liste</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Affiche la vue sous forme de liste</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vue détaillée</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Affichage la vue sous forme détaillée</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barre latérale</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Liste des emplacements et des favoris</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Suppri&amp;mer</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Afficher les fic&amp;hiers cachés</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nouveau dossier</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Afficher </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Le fichier %1 existe déjà
Voulez-vous l&apos;écraser ?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Dernière modification</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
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
        <translation>Maj</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Méta</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Num</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Effacement</translation>
    </message>
    <message>
        <source>Backtab</source>
        <translation>Tab arr</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>SysReq</source>
        <translation>Syst</translation>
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
        <translation>il a planté aussitôt</translation>
    </message>
    <message>
        <source>it ended at once with status %1</source>
        <translation>il s&apos;est terminé aussitôt avec le statut %1</translation>
    </message>
    <message>
        <source>the engine could not start it (error %1)</source>
        <translation>le moteur n&apos;a pas pu le lancer (erreur %1)</translation>
    </message>
</context>
<context>
    <name>RendererStartWatch</name>
    <message>
        <source>The web engine&apos;s helper program %1 cannot show any page: %2. Reinstall Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the engine&apos;s own helper program.</source>
        <translation>Le programme auxiliaire %1 du moteur web ne peut afficher aucune page : %2. Réinstallez Qt WebEngine ou, si QTWEBENGINEPROCESS_PATH est défini, faites-le pointer vers le programme auxiliaire propre au moteur.</translation>
    </message>
</context>
<context>
    <name>ShellBrowserLauncher</name>
    <message>
        <source>the program %1 ended with status %2</source>
        <translation>le programme %1 s&apos;est terminé avec le statut %2</translation>
    </message>
    <message>
        <source> (no program for opening web addresses was found)</source>
        <translation> (aucun programme pour ouvrir les adresses web n&apos;a été trouvé)</translation>
    </message>
    <message>
        <source> (the program for opening web addresses failed)</source>
        <translation> (le programme pour ouvrir les adresses web a échoué)</translation>
    </message>
    <message>
        <source>the program %1 was not found</source>
        <translation>le programme %1 est introuvable</translation>
    </message>
    <message>
        <source>the program %1 could not be started (%2)</source>
        <translation>le programme %1 n&apos;a pas pu être lancé (%2)</translation>
    </message>
    <message>
        <source>the program %1 ended abnormally</source>
        <translation>le programme %1 s&apos;est terminé anormalement</translation>
    </message>
</context>
<context>
    <name>ViewDownloads</name>
    <message>
        <source>A download that this page started by itself was refused.</source>
        <translation>Un téléchargement que cette page a lancé d&apos;elle-même a été refusé.</translation>
    </message>
</context>
<context>
    <name>WebEnginePluginLoader</name>
    <message>
        <source>%1: %2.</source>
        <translation>%1 : %2.</translation>
    </message>
    <message>
        <source>%1 is not the web view component of this version of the program.</source>
        <translation>%1 n&apos;est pas le composant d&apos;affichage web de cette version du programme.</translation>
    </message>
    <message>
        <source>The web view component could not be loaded. %1</source>
        <translation>Le composant d&apos;affichage web n&apos;a pas pu être chargé. %1</translation>
    </message>
    <message>
        <source>The web view component (the library %1) was not found; it was looked for in %2.</source>
        <translation>Le composant d&apos;affichage web (la bibliothèque %1) est introuvable ; il a été cherché dans %2.</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>aucun dossier</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
</context>
<context>
    <name>WebViewHost</name>
    <message>
        <source>%1: the page could not be loaded</source>
        <translation>%1 : la page n&apos;a pas pu être chargée</translation>
    </message>
</context>
<context>
    <name>frmQelHS</name>
    <message>
        <source>Player name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>Type the name of a player and press Enter to see the player&apos;s high scores</source>
        <translation>Saisissez le nom d&apos;un joueur et appuyez sur Entrée pour voir ses meilleurs scores</translation>
    </message>
    <message>
        <source>Player name to compare</source>
        <translation>Nom du joueur à comparer</translation>
    </message>
    <message>
        <source>Type the name of a second player and press Enter to see that player&apos;s high scores beside the first</source>
        <translation>Saisissez le nom d&apos;un second joueur et appuyez sur Entrée pour voir ses meilleurs scores à côté de ceux du premier</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the left</source>
        <translation>Rechercher le joueur nommé dans le champ de gauche</translation>
    </message>
    <message>
        <source>Look up the player named in the box on the right</source>
        <translation>Rechercher le joueur nommé dans le champ de droite</translation>
    </message>
    <message>
        <source>Show or hide a second panel to compare two players side by side</source>
        <translation>Afficher ou masquer un second panneau pour comparer deux joueurs côte à côte</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the left</source>
        <translation>La page des meilleurs scores du joueur recherché à gauche</translation>
    </message>
    <message>
        <source>High scores to compare</source>
        <translation>Meilleurs scores à comparer</translation>
    </message>
    <message>
        <source>The high-score page of the player looked up on the right</source>
        <translation>La page des meilleurs scores du joueur recherché à droite</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Sites web</translation>
    </message>
    <message>
        <source>Visit Valtrio</source>
        <translation>Visiter Valtrio</translation>
    </message>
    <message>
        <source>Visit Temrick&apos;s Site</source>
        <translation>Visiter le site de Temrick</translation>
    </message>
    <message>
        <source>Visit The Cindermarch</source>
        <translation>Visiter The Cindermarch</translation>
    </message>
    <message>
        <source>Visit Grimwarden</source>
        <translation>Visiter Grimwarden</translation>
    </message>
    <message>
        <source>Qel High Score Lookup was made by Temrick of Valtrio Software - %1</source>
        <translation>Qel High Score Lookup a été créé par Temrick de Valtrio Software - %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>The site %1 could not be opened: %2.</source>
        <translation>Le site %1 n&apos;a pas pu être ouvert : %2.</translation>
    </message>
    <message>
        <source>Username Here</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Voir</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>[ :: Update Valtrio Software :: ]</source>
        <translation>[ :: Mise à jour de Valtrio Software :: ]</translation>
    </message>
    <message>
        <source>You&apos;r Version is: %1</source>
        <translation>Votre version : %1</translation>
    </message>
    <message>
        <source>Download the newer version of the program</source>
        <translation>Télécharger la nouvelle version du programme</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
    <message>
        <source>Update notes</source>
        <translation>Notes de mise à jour</translation>
    </message>
    <message>
        <source>What is new in the newer version</source>
        <translation>Les nouveautés de la nouvelle version</translation>
    </message>
    <message>
        <source>Thanks for updating</source>
        <translation>Remerciements pour la mise à jour</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>La version de ce programme</translation>
    </message>
    <message>
        <source>Heading of the update notes</source>
        <translation>Titre des notes de mise à jour</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>A line below the version</source>
        <translation>Une ligne sous la version</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Bandeau</translation>
    </message>
    <message>
        <source>The white banner behind the thanks</source>
        <translation>Le bandeau blanc derrière les remerciements</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Nouveautés :</translation>
    </message>
    <message>
        <source>Thankyou for updating Valtrio Software this gives you the most reliable version of our software.</source>
        <translation>Merci de mettre à jour Valtrio Software : vous avez ainsi la version la plus fiable de notre logiciel.</translation>
    </message>
</context>
</TS>
