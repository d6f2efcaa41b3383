<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="CommandLine_SeeHelp">
        <source>Try “quiblo-vazud --help”.</source>
        <extracomment>Command line: after an error; the command must stay as it is</extracomment>
        <translation>Pruebe «quiblo-vazud --help».</translation>
    </message>
    <message id="CommandLine_Unknown">
        <source>Unknown option: %1</source>
        <extracomment>Command line: %1 is the option as the user typed it</extracomment>
        <translation>Opción desconocida: %1</translation>
    </message>
    <message id="CommandLine_OneAction">
        <source>Give only one of --dictate, --translate, --finish and --cancel.</source>
        <extracomment>Command line: more than one action was given; the options stay as they are</extracomment>
        <translation>Indique solo una de estas opciones: --dictate, --translate, --finish o --cancel.</translation>
    </message>
    <message id="CommandLine_Help">
        <source>Usage: quiblo-vazud [--dictate | --translate | --finish | --cancel]

Without an option, starts Quiblo Vazud, or opens the settings of the copy that runs.
The options act on the copy that runs, and suit a desktop&apos;s own keyboard shortcuts:
  --dictate    start dictating into the focused window (starts the app if needed)
  --translate  start translating into the focused window (starts the app if needed)
  --finish     finish the dictation and type its text
  --cancel     cancel the dictation without typing
  --version    print the version
  --help       print this help
</source>
        <extracomment>Command line: the --help text; the options and the command stay as they are</extracomment>
        <translation>Uso: quiblo-vazud [--dictate | --translate | --finish | --cancel]

Sin opciones, inicia Quiblo Vazud o abre la configuración de la instancia en ejecución.
Las opciones actúan sobre la instancia en ejecución y sirven para los atajos de teclado del escritorio:
  --dictate    empezar a dictar en la ventana activa (inicia la aplicación si hace falta)
  --translate  empezar a traducir en la ventana activa (inicia la aplicación si hace falta)
  --finish     terminar el dictado y escribir su texto
  --cancel     cancelar el dictado sin escribir nada
  --version    mostrar la versión
  --help       mostrar esta ayuda
</translation>
    </message>
    <message id="CommandLine_NotHandedOver">
        <source>Could not hand the action to the running Quiblo Vazud.</source>
        <extracomment>Command line: the running app could not be reached, or refused the action</extracomment>
        <translation>No se pudo transmitir la acción a la instancia de Quiblo Vazud en ejecución.</translation>
    </message>
    <message id="Settings_KeyStoreError.linux">
        <source>The keyring refused it (error %1).</source>
        <extracomment>Why the API key could not be saved; %1 is the keyring&apos;s error number</extracomment>
        <translation>El depósito de claves rechazó la operación (error %1).</translation>
    </message>
    <message id="Problem_SessionClosed">
        <source>the session closed</source>
        <extracomment>Detail of a problem, in brackets</extracomment>
        <translation>la sesión se cerró</translation>
    </message>
    <message id="Problem_NoAnswer">
        <source>no answer from the realtime session in 10 seconds</source>
        <extracomment>Detail of a problem, in brackets</extracomment>
        <translation>sin respuesta de la sesión en tiempo real en 10 segundos</translation>
    </message>
    <message id="Problem_BadKey">
        <source>OpenAI didn&apos;t accept the API key. Check it in Vazud Settings.</source>
        <extracomment>Error card and key test: OpenAI rejected the API key</extracomment>
        <translation>OpenAI no aceptó la clave de API. Revísela en la configuración de Vazud.</translation>
    </message>
    <message id="Problem_NoKey">
        <source>Add your OpenAI API key in Vazud Settings.</source>
        <extracomment>Error card and key test: no API key is stored</extracomment>
        <translation>Añada su clave de API de OpenAI en la configuración de Vazud.</translation>
    </message>
    <message id="Problem_Quota">
        <source>Your OpenAI account has no credit left. Check billing on %1.</source>
        <extracomment>Error card and key test: the account has no credit; %1 is OpenAI&apos;s account web site</extracomment>
        <translation>A su cuenta de OpenAI no le queda crédito. Revise la facturación en %1.</translation>
    </message>
    <message id="Problem_RateLimit">
        <source>OpenAI refused for now: too many requests, or no credit left. Check usage and billing on %1.</source>
        <extracomment>Error card and key test: OpenAI refused for now; %1 is OpenAI&apos;s account web site</extracomment>
        <translation>OpenAI rechaza la solicitud por ahora: demasiadas solicitudes o falta de crédito. Revise el uso y la facturación en %1.</translation>
    </message>
    <message id="Problem_NoAccess">
        <source>This API key can&apos;t use OpenAI&apos;s transcription model.</source>
        <extracomment>Error card and key test: the key may not use the model</extracomment>
        <translation>Esta clave de API no puede usar el modelo de transcripción de OpenAI.</translation>
    </message>
    <message id="Problem_Network">
        <source>Vazud couldn&apos;t reach OpenAI. Check the internet connection.</source>
        <extracomment>Error card and key test: OpenAI was not reachable</extracomment>
        <translation>Vazud no pudo conectar con OpenAI. Compruebe la conexión a Internet.</translation>
    </message>
    <message id="Problem_Server">
        <source>OpenAI had a problem on its side. Try again.</source>
        <extracomment>Error card and key test: OpenAI failed on its side</extracomment>
        <translation>OpenAI tuvo un problema por su parte. Inténtelo de nuevo.</translation>
    </message>
    <message id="Problem_Other">
        <source>OpenAI couldn&apos;t turn this into text.</source>
        <extracomment>Error card: any other failure of the transcription</extracomment>
        <translation>OpenAI no pudo convertir el audio en texto.</translation>
    </message>
    <message id="Capsule_CantType.linux">
        <source>Vazud can&apos;t type here: it may be a password field, or the app refused the text. Copy the text and paste it there.</source>
        <extracomment>Error card: typing the text into the other application failed</extracomment>
        <translation>Vazud no puede escribir aquí: puede que sea un campo de contraseña o que la aplicación haya rechazado el texto. Copie el texto y péguelo allí.</translation>
    </message>
    <message id="Capsule_MicrophoneFailed.linux">
        <source>Vazud couldn&apos;t open the microphone. Check that one is connected and chosen in the sound settings.</source>
        <extracomment>Error card: opening the microphone failed</extracomment>
        <translation>Vazud no pudo abrir el micrófono. Compruebe que haya uno conectado y seleccionado en la configuración de sonido.</translation>
    </message>
    <message id="Problem_WithDetails">
        <source>%1 (%2)</source>
        <extracomment>A problem&apos;s message, then its status and code in brackets</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message id="Key_RightOption.linux">
        <source>Right Alt</source>
        <extracomment>A key on the PC keyboard</extracomment>
        <translation>Alt derecho</translation>
    </message>
    <message id="Key_RightCommand.linux">
        <source>Right Super</source>
        <extracomment>A key on the PC keyboard</extracomment>
        <translation>Super derecho</translation>
    </message>
    <message id="Key_RightControl.linux">
        <source>Right Ctrl</source>
        <extracomment>A key on the PC keyboard</extracomment>
        <translation>Ctrl derecho</translation>
    </message>
    <message id="Key_Shift">
        <source>Shift</source>
        <extracomment>A key on the PC keyboard</extracomment>
        <translation>Mayús</translation>
    </message>
    <message id="Settings_ModeToggle">
        <source>Press once to start, again to stop</source>
        <extracomment>Shortcut mode: tap the shortcut to start and again to stop</extracomment>
        <translation>Pulsar una vez para empezar y otra para parar</translation>
    </message>
    <message id="Settings_ModeHold">
        <source>Hold to talk</source>
        <extracomment>Shortcut mode: talk while the shortcut is held</extracomment>
        <translation>Mantener pulsado para hablar</translation>
    </message>
    <message id="Capsule_Listening">
        <source>Listening…</source>
        <extracomment>VoiceOver: the capsule</extracomment>
        <translation>Escuchando…</translation>
    </message>
    <message id="Capsule_CopyText">
        <source>Copy Text</source>
        <extracomment>Capsule error card: copies the text that could not be typed</extracomment>
        <translation>Copiar texto</translation>
    </message>
    <message id="Capsule_OpenSettings">
        <source>Open Settings</source>
        <extracomment>Capsule error card</extracomment>
        <translation>Abrir configuración</translation>
    </message>
    <message id="Common_Close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="Problem_EmptyTranslation">
        <source>the translation was empty</source>
        <extracomment>Detail of a problem, in brackets</extracomment>
        <translation>la traducción estaba vacía</translation>
    </message>
    <message id="Problem_AnswerTooLarge">
        <source>the answer was too large</source>
        <extracomment>Detail of a problem, in brackets</extracomment>
        <translation>la respuesta era demasiado grande</translation>
    </message>
    <message id="Problem_Redirected">
        <source>the server sent the request elsewhere</source>
        <extracomment>Detail of a problem, in brackets: the server answered with a redirect, which is not followed</extracomment>
        <translation>el servidor redirigió la solicitud a otro lugar</translation>
    </message>
    <message id="Light">
        <source>Light</source>
        <extracomment>Appearance: light mode</extracomment>
        <translation>Claro</translation>
    </message>
    <message id="Dark">
        <source>Dark</source>
        <extracomment>Appearance: dark mode</extracomment>
        <translation>Oscuro</translation>
    </message>
    <message id="System">
        <source>System</source>
        <extracomment>Appearance: follow the system&apos;s light or dark mode</extracomment>
        <translation>Sistema</translation>
    </message>
    <message id="Privacy_HelpMicrophoneTitle.linux">
        <source>Microphone</source>
        <extracomment>Title of the help page about microphone access</extracomment>
        <translation>Micrófono</translation>
    </message>
    <message id="Privacy_HelpMicrophone.linux">
        <source>Quiblo Vazud records from the sound input chosen in its settings, or from the default input of your sound server (PulseAudio or PipeWire).
If nothing is recorded, check in your desktop&apos;s sound settings that a microphone is connected, selected and not muted.</source>
        <extracomment>Help page shown when the desktop has no sound settings to open</extracomment>
        <translation>Quiblo Vazud graba desde la entrada de sonido elegida en su configuración o desde la entrada predeterminada de su servidor de sonido (PulseAudio o PipeWire).
Si no se graba nada, compruebe en la configuración de sonido de su escritorio que haya un micrófono conectado, seleccionado y sin silenciar.</translation>
    </message>
    <message id="Privacy_HelpAccessibilityTitle.linux">
        <source>Typing into other applications</source>
        <extracomment>Title of the help page about typing permission</extracomment>
        <translation>Escritura en otras aplicaciones</translation>
    </message>
    <message id="Privacy_HelpAccessibility.linux">
        <source>Quiblo Vazud types the text through your desktop: with the XTEST extension on X11, the virtual keyboard of sway, Hyprland and other wlroots desktops, and the remote desktop permission on GNOME and KDE. Your session offers none of them now.
On GNOME or KDE, start Quiblo Vazud again and allow it to control the keyboard when the desktop asks. Elsewhere, log in to an X11 session (on the login screen, choose a session &quot;on Xorg&quot;) and start Quiblo Vazud again.</source>
        <extracomment>Help page about typing permission; XTEST, wlroots and Xorg are technical names</extracomment>
        <translation>Quiblo Vazud escribe el texto a través de su escritorio: con la extensión XTEST en X11, con el teclado virtual de sway, Hyprland y otros escritorios wlroots, y con el permiso de escritorio remoto en GNOME y KDE. Su sesión no ofrece ninguno de ellos en este momento.
En GNOME o KDE, vuelva a iniciar Quiblo Vazud y permita que controle el teclado cuando el escritorio lo solicite. En otros escritorios, inicie una sesión X11 (en la pantalla de inicio de sesión, elija una sesión «en Xorg») y vuelva a iniciar Quiblo Vazud.</translation>
    </message>
    <message id="Privacy_HelpListenEventTitle.linux">
        <source>Keyboard shortcuts</source>
        <extracomment>Title of the help page about observing the keyboard</extracomment>
        <translation>Atajos de teclado</translation>
    </message>
    <message id="Privacy_HelpListenEvent.linux">
        <source>Outside X11, Quiblo Vazud notices its shortcuts by reading the keyboard devices in /dev/input. Only members of the group &quot;input&quot; may read them.
Add yourself to that group in a terminal with: sudo usermod -aG input $USER
Then log out and in again.
Without that access, let your desktop&apos;s own keyboard shortcuts drive Quiblo Vazud: bind a key to the command quiblo-vazud --dictate and its release to quiblo-vazud --finish (also --translate and --cancel). The README shows how on sway and Hyprland.</source>
        <extracomment>Help page about observing the keyboard; keep the commands as they are</extracomment>
        <translation>Fuera de X11, Quiblo Vazud detecta sus atajos leyendo los dispositivos de teclado de /dev/input. Solo los miembros del grupo «input» pueden leerlos.
Añádase a ese grupo en una terminal con: sudo usermod -aG input $USER
Después cierre la sesión y vuelva a iniciarla.
Sin ese acceso, deje que los atajos de teclado de su escritorio controlen Quiblo Vazud: asigne a la pulsación de una tecla el comando quiblo-vazud --dictate y a su liberación quiblo-vazud --finish (y lo mismo con --translate y --cancel). El archivo README explica cómo hacerlo en sway y Hyprland.</translation>
    </message>
    <message id="Platform_NoSessionBus.linux">
        <source>The desktop session has no message bus.</source>
        <extracomment>Why typing into other applications is not available</extracomment>
        <translation>La sesión de escritorio no tiene bus de mensajes.</translation>
    </message>
    <message id="Platform_NoPortal.linux">
        <source>The desktop has no portal service (xdg-desktop-portal).</source>
        <extracomment>Why typing into other applications is not available</extracomment>
        <translation>El escritorio no tiene servicio de portales (xdg-desktop-portal).</translation>
    </message>
    <message id="Platform_NoRemoteDesktop.linux">
        <source>The desktop&apos;s portal does not let applications type (no RemoteDesktop portal).</source>
        <extracomment>Why typing into other applications is not available</extracomment>
        <translation>El portal del escritorio no permite que las aplicaciones escriban (no hay portal RemoteDesktop).</translation>
    </message>
    <message id="Platform_OldRemoteDesktop.linux">
        <source>The desktop&apos;s RemoteDesktop portal is too old to remember your permission.</source>
        <extracomment>Why typing into other applications is not available</extracomment>
        <translation>El portal RemoteDesktop del escritorio es demasiado antiguo para recordar su permiso.</translation>
    </message>
    <message id="Platform_NoPortalKeyboard.linux">
        <source>The desktop&apos;s RemoteDesktop portal offers no keyboard.</source>
        <extracomment>Why typing into other applications is not available</extracomment>
        <translation>El portal RemoteDesktop del escritorio no ofrece teclado.</translation>
    </message>
    <message id="Acknowledgements_Purpose_Qt">
        <source>Windows, settings and networking</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Ventanas, configuración y red</translation>
    </message>
    <message id="Acknowledgements_Purpose_Boost">
        <source>Live transcription connection (Beast, Asio)</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Conexión de transcripción en directo (Beast, Asio)</translation>
    </message>
    <message id="Acknowledgements_Purpose_OpenSSL">
        <source>Secure connections and update signatures</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Conexiones seguras y firmas de las actualizaciones</translation>
    </message>
    <message id="Acknowledgements_Purpose_PulseAudio">
        <source>Recording from the microphone</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Grabación del micrófono</translation>
    </message>
    <message id="Acknowledgements_Purpose_libsecret">
        <source>Keeping the API key in the keyring</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Almacenamiento de la clave de API en el depósito de claves</translation>
    </message>
    <message id="Acknowledgements_Purpose_GLib">
        <source>Support library of the keyring and accessibility</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Biblioteca de soporte del depósito de claves y la accesibilidad</translation>
    </message>
    <message id="Acknowledgements_Purpose_libX11">
        <source>Talking to the X display</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Comunicación con el servidor gráfico X</translation>
    </message>
    <message id="Acknowledgements_Purpose_libXi">
        <source>Watching the shortcut keys</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Detección de las teclas de atajo</translation>
    </message>
    <message id="Acknowledgements_Purpose_libXtst">
        <source>Typing the text</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Escritura del texto</translation>
    </message>
    <message id="Acknowledgements_Purpose_libevdev">
        <source>Reading the keyboard outside X</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Lectura del teclado fuera de X</translation>
    </message>
    <message id="Acknowledgements_Purpose_Wayland">
        <source>Typing and finding the focused window on Wayland</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Escritura y detección de la ventana activa en Wayland</translation>
    </message>
    <message id="Acknowledgements_Purpose_libxkbcommon">
        <source>Keyboard layouts for typing on Wayland</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Distribuciones de teclado para escribir en Wayland</translation>
    </message>
    <message id="Acknowledgements_Purpose_AT-SPI">
        <source>Finding the focused text field</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Detección del campo de texto activo</translation>
    </message>
    <message id="Acknowledgements_Purpose_libarchive">
        <source>Unpacking updates</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Descompresión de las actualizaciones</translation>
    </message>
    <message id="Acknowledgements_Purpose_D-Bus">
        <source>Talking to the desktop&apos;s services</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Comunicación con los servicios del escritorio</translation>
    </message>
    <message id="Acknowledgements_Purpose_libglvnd">
        <source>Drawing the capsule</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Dibujo de la cápsula</translation>
    </message>
    <message id="Settings_CountInstallationNote.linux">
        <source>Once a day, Quiblo Vazud tells %1 that this installation is in use: the app version, the system version and a number made from this computer with a one-way code, so it says nothing about it. Nothing about you, your words or your audio.</source>
        <extracomment>Settings › Privacy: under Count this installation, followed by the website&apos;s host name</extracomment>
        <translation>Una vez al día, Quiblo Vazud informa a %1 de que esta instalación está en uso: la versión de la aplicación, la versión del sistema y un número derivado de este equipo mediante un código unidireccional, por lo que no revela nada sobre él. Nada sobre usted, sus palabras ni su audio.</translation>
    </message>
    <message id="Use it to write a review on %1. It stands for this installation only and says nothing about you or your computer.">
        <source>Use it to write a review on %1. It stands for this installation only and says nothing about you or your computer.</source>
        <extracomment>Settings › General: under the installation ID</extracomment>
        <translation>Úselo para escribir una reseña en %1. Solo representa a esta instalación y no revela nada sobre usted ni sobre su equipo.</translation>
    </message>
    <message id="Reviews on the website need Count this installation turned on.">
        <source>Reviews on the website need Count this installation turned on.</source>
        <extracomment>Settings › General: under the installation ID while counting is off</extracomment>
        <translation>Para publicar reseñas en el sitio web, active «Contar esta instalación».</translation>
    </message>
    <message id="Choose 1 to 5 stars.">
        <source>Choose 1 to 5 stars.</source>
        <extracomment>Review window: the server refused the rating</extracomment>
        <translation>Elija de 1 a 5 estrellas.</translation>
    </message>
    <message id="The name to show must be 2 to 60 characters, on one line.">
        <source>The name to show must be 2 to 60 characters, on one line.</source>
        <extracomment>Review window: the server refused the name</extracomment>
        <translation>El nombre visible debe tener entre 2 y 60 caracteres, en una sola línea.</translation>
    </message>
    <message id="The review must be 20 to 800 characters.">
        <source>The review must be 20 to 800 characters.</source>
        <extracomment>Review window: the server refused the text</extracomment>
        <translation>La reseña debe tener entre 20 y 800 caracteres.</translation>
    </message>
    <message id="%1 did not accept the review (%2). Please try again later.">
        <source>%1 did not accept the review (%2). Please try again later.</source>
        <extracomment>Review window: the server refused a field the user cannot change, named in parentheses</extracomment>
        <translation>%1 no aceptó la reseña (%2). Inténtelo de nuevo más tarde.</translation>
    </message>
    <message id="Too many reviews were sent from this network. Please try again later; what you wrote stays here.">
        <source>Too many reviews were sent from this network. Please try again later; what you wrote stays here.</source>
        <extracomment>Review window: the server&apos;s rate limit</extracomment>
        <translation>Se han enviado demasiadas reseñas desde esta red. Inténtelo de nuevo más tarde; lo que ha escrito se conserva aquí.</translation>
    </message>
    <message id="%1 could not be reached. Please try again later; what you wrote stays here.">
        <source>%1 could not be reached. Please try again later; what you wrote stays here.</source>
        <extracomment>Review window: no connection or a server error</extracomment>
        <translation>No se pudo conectar con %1. Inténtelo de nuevo más tarde; lo que ha escrito se conserva aquí.</translation>
    </message>
    <message id="Vazud could not install the update">
        <source>Vazud could not install the update</source>
        <translation>Vazud no pudo instalar la actualización</translation>
    </message>
    <message id="Download it from %1 instead, then drag the new Quiblo Vazud from the disk image to Applications. Your workspaces and settings stay..linux">
        <source>Download it from %1 instead and install it again. Your workspaces and settings stay.</source>
        <translation>Descargue la nueva versión desde %1 e instálela de nuevo. Sus espacios de trabajo y su configuración se conservan.</translation>
    </message>
    <message id="Download">
        <source>Download</source>
        <extracomment>Update alert: downloads the new version</extracomment>
        <translation>Descargar</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <extracomment>Review window: closes the window; what was written stays
----------
Update progress window: stops the download</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message id="Downloading…">
        <source>Downloading…</source>
        <extracomment>Update progress window</extracomment>
        <translation>Descargando…</translation>
    </message>
    <message id="Getting ready…">
        <source>Getting ready…</source>
        <extracomment>Update progress window</extracomment>
        <translation>Preparando…</translation>
    </message>
    <message id="Installing. Quiblo Vazud opens again in a moment.">
        <source>Installing. Quiblo Vazud opens again in a moment.</source>
        <extracomment>Update progress window</extracomment>
        <translation>Instalando. Quiblo Vazud se abrirá de nuevo en un momento.</translation>
    </message>
    <message id="Quiblo Vazud needs to quit to finish. Then click Restart Vazud.">
        <source>Quiblo Vazud needs to quit to finish. Then click Restart Vazud.</source>
        <extracomment>Update progress window</extracomment>
        <translation>Quiblo Vazud debe cerrarse para terminar. Después haga clic en «Reiniciar Vazud».</translation>
    </message>
    <message id="Settings for %1 are already in this folder.">
        <source>Settings for %1 are already in this folder.</source>
        <extracomment>Settings sync: turning it on with a folder that has this app&apos;s settings</extracomment>
        <translation>Esta carpeta ya contiene una configuración de %1.</translation>
    </message>
    <message id="Use Folder Settings">
        <source>Use Folder Settings</source>
        <extracomment>Settings sync: apply the settings in the folder</extracomment>
        <translation>Usar la configuración de la carpeta</translation>
    </message>
    <message id="Use This Computer's Settings">
        <source>Use This Computer&apos;s Settings</source>
        <extracomment>Settings sync: overwrite the folder with this computer&apos;s settings</extracomment>
        <translation>Usar la configuración de este equipo</translation>
    </message>
    <message id="Choose a folder in iCloud Drive, OneDrive or Dropbox. The settings go into its Quiblo Settings folder.">
        <source>Choose a folder that Nextcloud, Syncthing or Dropbox keeps in step. The settings go into its Quiblo Settings folder.</source>
        <extracomment>Settings sync: the folder panel&apos;s message</extracomment>
        <translation>Elija una carpeta que Nextcloud, Syncthing o Dropbox mantenga sincronizada. La configuración se guarda en su subcarpeta Quiblo Settings.</translation>
    </message>
    <message id="Use This Folder">
        <source>Use This Folder</source>
        <extracomment>Button of the folder chooser</extracomment>
        <translation>Usar esta carpeta</translation>
    </message>
    <message id="Relative_Now">
        <source>now</source>
        <extracomment>A moment in the past: just now</extracomment>
        <translation>ahora mismo</translation>
    </message>
    <message id="Relative_MinuteAgo">
        <source>1 minute ago</source>
        <extracomment>A moment in the past</extracomment>
        <translation>hace 1 minuto</translation>
    </message>
    <message id="Relative_MinutesAgo">
        <source>%1 minutes ago</source>
        <extracomment>A moment in the past; %1 is a number</extracomment>
        <translation>hace %1 minutos</translation>
    </message>
    <message id="Relative_HourAgo">
        <source>1 hour ago</source>
        <extracomment>A moment in the past</extracomment>
        <translation>hace 1 hora</translation>
    </message>
    <message id="Relative_HoursAgo">
        <source>%1 hours ago</source>
        <extracomment>A moment in the past; %1 is a number</extracomment>
        <translation>hace %1 horas</translation>
    </message>
    <message id="Relative_Yesterday">
        <source>yesterday</source>
        <extracomment>A moment in the past</extracomment>
        <translation>ayer</translation>
    </message>
    <message id="Relative_DaysAgo">
        <source>%1 days ago</source>
        <extracomment>A moment in the past; %1 is a number</extracomment>
        <translation>hace %1 días</translation>
    </message>
    <message id="Last synced %1">
        <source>Last synced %1</source>
        <extracomment>Settings › General › Sync Settings: status, e.g. Last synced 2 minutes ago</extracomment>
        <translation>Última sincronización: %1</translation>
    </message>
    <message id="Waiting for the folder">
        <source>Waiting for the folder</source>
        <extracomment>Settings › General › Sync Settings: status when the folder is missing or offline</extracomment>
        <translation>Esperando a la carpeta</translation>
    </message>
    <message id="Couldn't read the settings in the folder">
        <source>Couldn&apos;t read the settings in the folder</source>
        <extracomment>Settings › General › Sync Settings: status when the file is invalid</extracomment>
        <translation>No se pudo leer la configuración de la carpeta</translation>
    </message>
    <message id="Vazud %1 fixes an important problem">
        <source>Vazud %1 fixes an important problem</source>
        <extracomment>Update alert for a release that fixes a critical problem</extracomment>
        <translation>Vazud %1 corrige un problema importante</translation>
    </message>
    <message id="Please update now. You have Quiblo Vazud %1. Quiblo Vazud installs the update and opens again in a moment. Your workspaces and settings stay.">
        <source>Please update now. You have Quiblo Vazud %1. Quiblo Vazud installs the update and opens again in a moment. Your workspaces and settings stay.</source>
        <extracomment>Update alert for a release that fixes a critical problem</extracomment>
        <translation>Actualice ahora, por favor. Tiene Quiblo Vazud %1. Quiblo Vazud instala la actualización y se abre de nuevo en un momento. Sus espacios de trabajo y su configuración se conservan.</translation>
    </message>
    <message id="Vazud %1 is available">
        <source>Vazud %1 is available</source>
        <extracomment>Update alert
----------
Settings › General › Updates: %1 is the new version</extracomment>
        <translation>Vazud %1 está disponible</translation>
    </message>
    <message id="You have Quiblo Vazud %1. The update is free: Quiblo Vazud installs it and opens again in a moment. Your workspaces and settings stay.">
        <source>You have Quiblo Vazud %1. The update is free: Quiblo Vazud installs it and opens again in a moment. Your workspaces and settings stay.</source>
        <extracomment>Update alert</extracomment>
        <translation>Tiene Quiblo Vazud %1. La actualización es gratuita: Quiblo Vazud la instala y se abre de nuevo en un momento. Sus espacios de trabajo y su configuración se conservan.</translation>
    </message>
    <message id="Update">
        <source>Update</source>
        <extracomment>Update alert: installs the new version</extracomment>
        <translation>Actualizar</translation>
    </message>
    <message id="What's New">
        <source>What&apos;s New</source>
        <extracomment>Update alert: opens the release notes
----------
About: a link in the Links group</extracomment>
        <translation>Novedades</translation>
    </message>
    <message id="Later">
        <source>Later</source>
        <extracomment>Update alert: closes it</extracomment>
        <translation>Más tarde</translation>
    </message>
    <message id="Vazud is up to date">
        <source>Vazud is up to date</source>
        <translation>Vazud está actualizado</translation>
    </message>
    <message id="You have the newest version, Quiblo Vazud %1.">
        <source>You have the newest version, Quiblo Vazud %1.</source>
        <translation>Tiene la versión más reciente, Quiblo Vazud %1.</translation>
    </message>
    <message id="Vazud could not check for updates">
        <source>Vazud could not check for updates</source>
        <translation>Vazud no pudo buscar actualizaciones</translation>
    </message>
    <message id="%1 could not be reached. Check the internet connection and try again.">
        <source>%1 could not be reached. Check the internet connection and try again.</source>
        <extracomment>%1 is the host name of the maker&apos;s website</extracomment>
        <translation>No se pudo conectar con %1. Compruebe la conexión a Internet e inténtelo de nuevo.</translation>
    </message>
    <message id="Version %1">
        <source>Version %1</source>
        <extracomment>About: %1 is the version and build, such as 1.4 (212)</extracomment>
        <translation>Versión %1</translation>
    </message>
    <message id="About_Description">
        <source>Talk instead of typing: hold a shortcut, speak, and the text appears in whatever field has the focus. Transcribed by OpenAI with your own API key.</source>
        <extracomment>About: what the app does, under its name</extracomment>
        <translation>Hable en lugar de escribir: mantenga pulsado un atajo, hable y el texto aparecerá en el campo que tenga el foco. Transcripción a cargo de OpenAI con su propia clave de API.</translation>
    </message>
    <message id="Links">
        <source>Links</source>
        <extracomment>About: title of the group of links</extracomment>
        <translation>Enlaces</translation>
    </message>
    <message id="Privacy">
        <source>Privacy</source>
        <extracomment>About: title of the privacy group</extracomment>
        <translation>Privacidad</translation>
    </message>
    <message id="Free for everyone, no account, no ads.">
        <source>Free for everyone, no account, no ads.</source>
        <extracomment>About: the family&apos;s line under the description</extracomment>
        <translation>Gratis para todos, sin cuenta y sin anuncios.</translation>
    </message>
    <message id="About_PrivacyText">
        <source>Vazud sends your audio to OpenAI only, with your own API key, and keeps nothing.</source>
        <extracomment>About: the privacy group&apos;s text</extracomment>
        <translation>Vazud envía su audio solo a OpenAI, con su propia clave de API, y no guarda nada.</translation>
    </message>
    <message id="Privacy Policy">
        <source>Privacy Policy</source>
        <extracomment>link to the privacy policy, in About and in Help</extracomment>
        <translation>Política de privacidad</translation>
    </message>
    <message id="About %1">
        <source>About %1</source>
        <extracomment>app menu item and window title; %1 is the app&apos;s name</extracomment>
        <translation>Acerca de %1</translation>
    </message>
    <message id="Settings…">
        <source>Settings…</source>
        <extracomment>About window: button that opens the settings</extracomment>
        <translation>Configuración…</translation>
    </message>
    <message id="Write a Review">
        <source>Write a Review</source>
        <extracomment>About window: button that opens the review window
----------
Title of the review window</extracomment>
        <translation>Escribir una reseña</translation>
    </message>
    <message id="Support">
        <source>Support</source>
        <extracomment>About: a link in the Links group</extracomment>
        <translation>Soporte</translation>
    </message>
    <message id="Write a Review…">
        <source>Write a Review…</source>
        <extracomment>About: opens the review window
----------
Settings › General › Review: opens the review window</extracomment>
        <translation>Escribir una reseña…</translation>
    </message>
    <message id="Buy Me a Coffee…">
        <source>Buy Me a Coffee…</source>
        <extracomment>About: a link in the Links group
----------
Settings sidebar: the link to the coffee section of the maker&apos;s website</extracomment>
        <translation>Invíteme a un café…</translation>
    </message>
    <message id="Help">
        <source>Help</source>
        <extracomment>About: a link in the Links group</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message id="Acknowledgements">
        <source>Acknowledgements</source>
        <extracomment>About button and window title; the open source software in the app and its licenses</extracomment>
        <translation>Agradecimientos</translation>
    </message>
    <message id="Hide License">
        <source>Hide License</source>
        <extracomment>Acknowledgements: closes a licence text</extracomment>
        <translation>Ocultar licencia</translation>
    </message>
    <message id="Show License">
        <source>Show License</source>
        <extracomment>Acknowledgements: shows a licence text</extracomment>
        <translation>Mostrar licencia</translation>
    </message>
    <message id="Quiblo Vazud includes this open source software. Thank you to everyone who works on it.">
        <source>Quiblo Vazud includes this open source software. Thank you to everyone who works on it.</source>
        <extracomment>Acknowledgements: the introduction above the list</extracomment>
        <translation>Quiblo Vazud incluye este software de código abierto. Gracias a todas las personas que trabajan en él.</translation>
    </message>
    <message id="Website">
        <source>Website</source>
        <extracomment>link to a project&apos;s website</extracomment>
        <translation>Sitio web</translation>
    </message>
    <message id="Permissions_Title.linux">
        <source>Permissions</source>
        <extracomment>Settings › General: title of the permissions group</extracomment>
        <translation>Permisos</translation>
    </message>
    <message id="Permissions_Note.linux">
        <source>Linux asks nothing: the microphone comes from your sound server, typing from the X server&apos;s XTEST extension, and the shortcut keys from the X server or, outside X11, from the keyboard devices. Allow… explains how to fix what is missing.</source>
        <extracomment>Settings › General: under the permissions group; XTEST and X11 are technical names</extracomment>
        <translation>Linux no pide nada: el micrófono llega desde su servidor de sonido, la escritura desde la extensión XTEST del servidor X, y las teclas de atajo desde el servidor X o, fuera de X11, desde los dispositivos de teclado. «Permitir…» explica cómo solucionar lo que falte.</translation>
    </message>
    <message id="Permissions_Allowed.linux">
        <source>Allowed</source>
        <extracomment>Settings › General: a permission the app has</extracomment>
        <translation>Permitido</translation>
    </message>
    <message id="Permissions_Allow.linux">
        <source>Allow…</source>
        <extracomment>Settings › General: button that shows how to give the app a permission</extracomment>
        <translation>Permitir…</translation>
    </message>
    <message id="Settings_Microphone">
        <source>Microphone</source>
        <extracomment>Settings › General: the microphone row</extracomment>
        <translation>Micrófono</translation>
    </message>
    <message id="Permissions_MicrophoneWhy.linux">
        <source>To hear you while a shortcut is active.</source>
        <extracomment>Settings › General: why the app needs the microphone</extracomment>
        <translation>Para oírle mientras un atajo está activo.</translation>
    </message>
    <message id="Permissions_Accessibility.linux">
        <source>Typing</source>
        <extracomment>Settings › General: the permission to type into other windows</extracomment>
        <translation>Escritura</translation>
    </message>
    <message id="Permissions_AccessibilityWhy.linux">
        <source>To type the text where you were writing. Needs an X11 session.</source>
        <extracomment>Settings › General: why the app needs to type; X11 is a technical name</extracomment>
        <translation>Para escribir el texto donde usted estaba escribiendo. Requiere una sesión X11.</translation>
    </message>
    <message id="Permissions_InputMonitoring.linux">
        <source>Keyboard</source>
        <extracomment>Settings › General: the permission to read the shortcut keys</extracomment>
        <translation>Teclado</translation>
    </message>
    <message id="Permissions_InputMonitoringWhy.linux">
        <source>To notice the shortcut keys, Vazud reads the keyboard in /dev/input, which needs membership of the group &quot;input&quot;. It reacts only to its own shortcut keys and Esc.</source>
        <extracomment>Settings › General: why the app reads the keyboard; keep /dev/input and &quot;input&quot;</extracomment>
        <translation>Para detectar las teclas de atajo, Vazud lee el teclado en /dev/input, lo que requiere pertenecer al grupo «input». Solo reacciona a sus propias teclas de atajo y a Esc.</translation>
    </message>
    <message id="Settings_SectionShortcuts">
        <source>Keyboard shortcuts</source>
        <extracomment>Settings › General: title of the shortcuts group</extracomment>
        <translation>Atajos de teclado</translation>
    </message>
    <message id="Settings_ShortcutsNote">
        <source>Esc cancels: nothing is typed. When you let go of the keys, the text is typed where the cursor was when you started.</source>
        <extracomment>Settings › General: under the shortcuts group</extracomment>
        <translation>Esc cancela: no se escribe nada. Al soltar las teclas, el texto se escribe donde estaba el cursor cuando empezó.</translation>
    </message>
    <message id="Settings_Mode">
        <source>Mode</source>
        <extracomment>Settings › General: how the shortcut keys work</extracomment>
        <translation>Modo</translation>
    </message>
    <message id="Settings_ModeNote">
        <source>Hold the keys while you talk, or press once to start and again to stop.</source>
        <extracomment>Settings › General: explains the two shortcut modes</extracomment>
        <translation>Mantenga pulsadas las teclas mientras habla, o púlselas una vez para empezar y otra para parar.</translation>
    </message>
    <message id="Settings_DictateKeys">
        <source>Dictate</source>
        <extracomment>Settings › General: the shortcut that types what you say</extracomment>
        <translation>Dictar</translation>
    </message>
    <message id="Settings_TranslateKeys">
        <source>Translate</source>
        <extracomment>Settings › General: the shortcut that types what you say in another language</extracomment>
        <translation>Traducir</translation>
    </message>
    <message id="Settings_SectionDictation">
        <source>Dictation</source>
        <extracomment>Settings › General: title of the dictation group</extracomment>
        <translation>Dictado</translation>
    </message>
    <message id="Settings_DefaultMicrophone">
        <source>Default microphone</source>
        <extracomment>Settings › General: the sound server&apos;s default input</extracomment>
        <translation>Micrófono predeterminado</translation>
    </message>
    <message id="Settings_SpokenLanguage">
        <source>Spoken language</source>
        <extracomment>Settings › General: the language the user speaks</extracomment>
        <translation>Idioma hablado</translation>
    </message>
    <message id="Settings_SpokenLanguageNote">
        <source>Choosing your language helps with punctuation and questions.</source>
        <extracomment>Settings › General: under the spoken language row</extracomment>
        <translation>Elegir su idioma mejora la puntuación y la detección de preguntas.</translation>
    </message>
    <message id="Settings_SpokenLanguageAutomatic">
        <source>Automatic</source>
        <extracomment>Settings › General: the transcription detects the spoken language</extracomment>
        <translation>Automático</translation>
    </message>
    <message id="Settings_ShowWords">
        <source>Show words while speaking</source>
        <extracomment>Settings › General: toggle</extracomment>
        <translation>Mostrar las palabras mientras habla</translation>
    </message>
    <message id="Settings_ShowWordsNote">
        <source>The capsule grows into a card with the latest words.</source>
        <extracomment>Settings › General: under the show words toggle</extracomment>
        <translation>La cápsula se amplía a una tarjeta con las últimas palabras.</translation>
    </message>
    <message id="Language_Label">
        <source>Language</source>
        <extracomment>Settings › General: the language of the app&apos;s own texts</extracomment>
        <translation>Idioma</translation>
    </message>
    <message id="Language_System.linux">
        <source>System default</source>
        <extracomment>Settings › General: the app follows the desktop&apos;s language</extracomment>
        <translation>Idioma del sistema</translation>
    </message>
    <message id="Language_RestartNote">
        <source>Quiblo Vazud uses the new language after it restarts.</source>
        <extracomment>Settings › General: shown after the user picks another language</extracomment>
        <translation>Quiblo Vazud usará el nuevo idioma cuando se reinicie.</translation>
    </message>
    <message id="Settings_FinalPassNote">
        <source>When you let go of the keys, Vazud transcribes the whole recording once more for correct punctuation.</source>
        <extracomment>Settings › General: under the dictation group</extracomment>
        <translation>Al soltar las teclas, Vazud vuelve a transcribir toda la grabación para obtener una puntuación correcta.</translation>
    </message>
    <message id="Appearance">
        <source>Appearance</source>
        <extracomment>Settings › General: light or dark windows</extracomment>
        <translation>Apariencia</translation>
    </message>
    <message id="Copied">
        <source>Copied</source>
        <extracomment>Settings › General: the Copy button for the installation ID, for a moment after copying</extracomment>
        <translation>Copiado</translation>
    </message>
    <message id="Copy">
        <source>Copy</source>
        <extracomment>Settings › General: copies the installation ID</extracomment>
        <translation>Copiar</translation>
    </message>
    <message id="Count this installation">
        <source>Count this installation</source>
        <extracomment>Settings › Privacy: switch that allows the daily installation report</extracomment>
        <translation>Contar esta instalación</translation>
    </message>
    <message id="Installation ID">
        <source>Installation ID</source>
        <extracomment>Settings › General: the installation&apos;s ID, under Count this installation</extracomment>
        <translation>ID de instalación</translation>
    </message>
    <message id="Write a Review on %1">
        <source>Write a Review on %1</source>
        <extracomment>Settings › General: opens the review page on %1 (the website&apos;s host name) for this installation</extracomment>
        <translation>Escribir una reseña en %1</translation>
    </message>
    <message id="Suggest a Feature…">
        <source>Suggest a Feature…</source>
        <extracomment>Settings › General: opens the suggest-a-feature page for this installation</extracomment>
        <translation>Sugerir una función…</translation>
    </message>
    <message id="Settings_StartAtSignIn">
        <source>Start Vazud when I sign in</source>
        <extracomment>Settings › General: starts the app when the user signs in to the desktop</extracomment>
        <translation>Iniciar Vazud al iniciar sesión</translation>
    </message>
    <message id="Tray_StartDictating">
        <source>Start Dictating</source>
        <extracomment>Tray menu: starts a dictation</extracomment>
        <translation>Empezar a dictar</translation>
    </message>
    <message id="Tray_StopDictating">
        <source>Stop Dictating</source>
        <extracomment>Tray menu: finishes the running dictation and types it</extracomment>
        <translation>Detener el dictado</translation>
    </message>
    <message id="Tray_StartTranslating">
        <source>Start Translating</source>
        <extracomment>Tray menu: starts a dictation that is translated before it is typed</extracomment>
        <translation>Empezar a traducir</translation>
    </message>
    <message id="Tray_StopTranslating">
        <source>Stop Translating</source>
        <extracomment>Tray menu: finishes the running translation and types it</extracomment>
        <translation>Detener la traducción</translation>
    </message>
    <message id="Tray_Settings">
        <source>Settings…</source>
        <extracomment>Tray menu: opens the settings window</extracomment>
        <translation>Configuración…</translation>
    </message>
    <message id="Tray_CheckForUpdates">
        <source>Check for Updates…</source>
        <extracomment>Tray menu: asks the website for a newer version</extracomment>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message id="Tray_UpdateAvailable">
        <source>Update Available…</source>
        <extracomment>Tray menu: a newer version is known; shows what it brings and offers to install it</extracomment>
        <translation>Actualización disponible…</translation>
    </message>
    <message id="About_WhatsNew">
        <source>What’s New</source>
        <extracomment>Opens the website&apos;s page of recent changes</extracomment>
        <translation>Novedades</translation>
    </message>
    <message id="Review_Write">
        <source>Write a Review…</source>
        <extracomment>Opens the review window</extracomment>
        <translation>Escribir una reseña…</translation>
    </message>
    <message id="Review_Sent">
        <source>Review Sent</source>
        <extracomment>Disabled menu item: a review was already sent</extracomment>
        <translation>Reseña enviada</translation>
    </message>
    <message id="Idea_Suggest">
        <source>Suggest a Feature…</source>
        <extracomment>Opens the website&apos;s page for ideas</extracomment>
        <translation>Sugerir una función…</translation>
    </message>
    <message id="Settings_BuyCoffee">
        <source>Buy Me a Coffee…</source>
        <extracomment>Opens the page for tipping the maker</extracomment>
        <translation>Invíteme a un café…</translation>
    </message>
    <message id="Tray_About">
        <source>About Vazud</source>
        <extracomment>Tray menu: opens the About window</extracomment>
        <translation>Acerca de Vazud</translation>
    </message>
    <message id="Tray_Quit">
        <source>Quit</source>
        <extracomment>Tray menu: ends the app</extracomment>
        <translation>Salir</translation>
    </message>
    <message id="Tray_NoTrayHost.linux">
        <source>Your desktop shows no tray icons, so Vazud’s menu is hidden. The shortcuts still work, and opening Vazud again from the app menu brings back this window. To get the menu, turn on tray icons in your desktop (on GNOME, the AppIndicator extension).</source>
        <extracomment>Said once in the settings window when the desktop has no tray for the app&apos;s icon</extracomment>
        <translation>Su escritorio no muestra iconos en la bandeja del sistema, por lo que el menú de Vazud está oculto. Los atajos siguen funcionando y, si vuelve a abrir Vazud desde el menú de aplicaciones, esta ventana aparece de nuevo. Para tener el menú, active los iconos de la bandeja del sistema en su escritorio (en GNOME, con la extensión AppIndicator).</translation>
    </message>
    <message id="Settings_ApiKeyNote.linux">
        <source>Kept in your desktop keyring on this computer.</source>
        <extracomment>Settings › OpenAI: where the API key is stored, under the key row</extracomment>
        <translation>Se guarda en el depósito de claves de su escritorio, en este equipo.</translation>
    </message>
    <message id="Settings_KeyStored">
        <source>A key is saved.</source>
        <extracomment>Settings › OpenAI: under the key row, followed by the masked key</extracomment>
        <translation>Hay una clave guardada.</translation>
    </message>
    <message id="Settings_NoKey">
        <source>No key saved yet.</source>
        <extracomment>Settings › OpenAI: under the key row</extracomment>
        <translation>Todavía no hay ninguna clave guardada.</translation>
    </message>
    <message id="Settings_SectionKey">
        <source>OpenAI API key</source>
        <extracomment>Settings › OpenAI: group title</extracomment>
        <translation>Clave de API de OpenAI</translation>
    </message>
    <message id="Settings_PayNote">
        <source>Vazud uses your own OpenAI account: OpenAI charges you per minute of audio. Quiblo Vazud itself is free.</source>
        <extracomment>Settings › OpenAI: under the API key group</extracomment>
        <translation>Vazud usa su propia cuenta de OpenAI: OpenAI le cobra por minuto de audio. Quiblo Vazud en sí es gratuito.</translation>
    </message>
    <message id="Settings_ApiKey">
        <source>API key</source>
        <extracomment>Settings › OpenAI: label of the key field</extracomment>
        <translation>Clave de API</translation>
    </message>
    <message id="Settings_RemoveKey">
        <source>Remove</source>
        <extracomment>Settings › OpenAI: button that deletes the stored key</extracomment>
        <translation>Eliminar</translation>
    </message>
    <message id="Settings_TestKey">
        <source>Test Key</source>
        <extracomment>Settings › OpenAI: button that tries the key with OpenAI</extracomment>
        <translation>Probar clave</translation>
    </message>
    <message id="Settings_SaveKey">
        <source>Save</source>
        <extracomment>Settings › OpenAI: button that stores the typed key</extracomment>
        <translation>Guardar</translation>
    </message>
    <message id="Settings_GetKey">
        <source>Get an API key at %1</source>
        <extracomment>Settings › OpenAI: link to OpenAI&apos;s key page; %1 is its host name</extracomment>
        <translation>Obtenga una clave de API en %1</translation>
    </message>
    <message id="Settings_KeyLooksWrong.linux">
        <source>This doesn&apos;t look like an OpenAI API key. It starts with %1.</source>
        <extracomment>Settings › OpenAI: the typed key is not saved; %1 is the key prefix</extracomment>
        <translation>Esto no parece una clave de API de OpenAI. Estas claves empiezan por %1.</translation>
    </message>
    <message id="Settings_KeySaveFailed">
        <source>The key couldn&apos;t be saved: %1</source>
        <extracomment>Settings › OpenAI: %1 is the keyring&apos;s reason</extracomment>
        <translation>No se pudo guardar la clave: %1</translation>
    </message>
    <message id="Settings_KeySaved">
        <source>Key saved.</source>
        <extracomment>Settings › OpenAI: after saving the key</extracomment>
        <translation>Clave guardada.</translation>
    </message>
    <message id="Settings_KeyTesting">
        <source>Testing the key with OpenAI…</source>
        <extracomment>Settings › OpenAI: while the key test runs</extracomment>
        <translation>Probando la clave con OpenAI…</translation>
    </message>
    <message id="Settings_KeyWorks">
        <source>The key works: OpenAI accepted it and realtime transcription is ready.</source>
        <extracomment>Settings › OpenAI: the key test succeeded</extracomment>
        <translation>La clave funciona: OpenAI la aceptó y la transcripción en tiempo real está lista.</translation>
    </message>
    <message id="Settings_KeyRemoveFailed.linux">
        <source>The key couldn&apos;t be removed: the keyring refused it.</source>
        <extracomment>Settings › OpenAI: the Remove button failed</extracomment>
        <translation>No se pudo eliminar la clave: el depósito de claves rechazó la operación.</translation>
    </message>
    <message id="Settings_KeyRemoved">
        <source>Key removed.</source>
        <extracomment>Settings › OpenAI: after removing the key</extracomment>
        <translation>Clave eliminada.</translation>
    </message>
    <message id="Privacy_SentTitle">
        <source>What is sent</source>
        <extracomment>Settings › Privacy: group title</extracomment>
        <translation>Qué se envía</translation>
    </message>
    <message id="Privacy_Sent">
        <source>Only the audio recorded while a shortcut is active, sent directly to OpenAI with your API key to turn it into text. When you translate, also that text, to translate it.</source>
        <extracomment>Settings › Privacy: under What is sent</extracomment>
        <translation>Solo el audio grabado mientras un atajo está activo, que se envía directamente a OpenAI con su clave de API para convertirlo en texto. Cuando traduce, también ese texto, para traducirlo.</translation>
    </message>
    <message id="Privacy_KeptTitle">
        <source>What is kept</source>
        <extracomment>Settings › Privacy: group title</extracomment>
        <translation>Qué se guarda</translation>
    </message>
    <message id="Privacy_Kept.linux">
        <source>Nothing. Vazud keeps no audio and no text after typing it. Your API key stays in your desktop keyring on this computer.</source>
        <extracomment>Settings › Privacy: under What is kept</extracomment>
        <translation>Nada. Vazud no guarda audio ni texto después de escribirlo. Su clave de API permanece en el depósito de claves de su escritorio, en este equipo.</translation>
    </message>
    <message id="Privacy_SectionQuiblo">
        <source>%1</source>
        <extracomment>Settings › Privacy: group title, %1 is the host name of the maker&apos;s website</extracomment>
        <translation>%1</translation>
    </message>
    <message id="Privacy_Quiblo">
        <source>Your audio, your words and your API key never go to %1.</source>
        <extracomment>Settings › Privacy: %1 is the host name of the maker&apos;s website</extracomment>
        <translation>Su audio, sus palabras y su clave de API nunca se envían a %1.</translation>
    </message>
    <message id="Review Vazud">
        <source>Review Vazud</source>
        <extracomment>Settings › General: section header
----------
Review window: title</extracomment>
        <translation>Reseñar Vazud</translation>
    </message>
    <message id="Review Sent">
        <source>Review Sent</source>
        <extracomment>Review window, menu command and Settings once this installation has reviewed the app</extracomment>
        <translation>Reseña enviada</translation>
    </message>
    <message id="Reviews appear on %1 after they are checked. Each installation can send one review.">
        <source>Reviews appear on %1 after they are checked. Each installation can send one review.</source>
        <extracomment>Settings › General › Review; %1 is the maker&apos;s website host name</extracomment>
        <translation>Las reseñas aparecen en %1 una vez revisadas. Cada instalación puede enviar una sola reseña.</translation>
    </message>
    <message id="Tell others what you think of %1.">
        <source>Tell others what you think of %1.</source>
        <extracomment>Review window: under the title; %1 is the app&apos;s name</extracomment>
        <translation>Cuente a los demás qué opina de %1.</translation>
    </message>
    <message id="Rating">
        <source>Rating</source>
        <extracomment>Review window: accessibility label of the stars</extracomment>
        <translation>Valoración</translation>
    </message>
    <message id="%1 of 5 stars">
        <source>%1 of 5 stars</source>
        <extracomment>Review window: tooltip of a star; %1 is its number</extracomment>
        <translation>%1 de 5 estrellas</translation>
    </message>
    <message id="Name to show">
        <source>Name to show</source>
        <extracomment>Review window: label of the name field</extracomment>
        <translation>Nombre visible</translation>
    </message>
    <message id="For example, Anna K.">
        <source>For example, Anna K.</source>
        <extracomment>Review window: placeholder of the name field</extracomment>
        <translation>Por ejemplo, Anna K.</translation>
    </message>
    <message id="Your review">
        <source>Your review</source>
        <extracomment>Review window: label of the text field</extracomment>
        <translation>Su reseña</translation>
    </message>
    <message id="What do you like, and what could be better?">
        <source>What do you like, and what could be better?</source>
        <extracomment>Review window: placeholder of the text</extracomment>
        <translation>¿Qué le gusta y qué podría mejorar?</translation>
    </message>
    <message id="At least %1 characters">
        <source>At least %1 characters</source>
        <extracomment>Review window: under the text, while it is too short; %1 is the smallest length</extracomment>
        <translation>Al menos %1 caracteres</translation>
    </message>
    <message id="Your name, rating and text will appear publicly on %1 once checked. The review is sent with this installation's anonymous number, the app version and the name and version of your Linux distribution. Each installation can send one review, and it can't be changed afterwards.">
        <source>Your name, rating and text will appear publicly on %1 once checked. The review is sent with this installation&apos;s anonymous number, the app version and the name and version of your Linux distribution. Each installation can send one review, and it can&apos;t be changed afterwards.</source>
        <extracomment>Review window: above the buttons; %1 is the maker&apos;s website host name</extracomment>
        <translation>Su nombre, su valoración y su texto aparecerán públicamente en %1 una vez revisados. La reseña se envía con el número anónimo de esta instalación, la versión de la aplicación y el nombre y la versión de su distribución Linux. Cada instalación puede enviar una sola reseña, que no se puede modificar después.</translation>
    </message>
    <message id="How reviews work">
        <source>How reviews work</source>
        <extracomment>Review window: link to the support page about reviews on the maker&apos;s website</extracomment>
        <translation>Cómo funcionan las reseñas</translation>
    </message>
    <message id="Send Review">
        <source>Send Review</source>
        <extracomment>Review window: sends the review</extracomment>
        <translation>Enviar reseña</translation>
    </message>
    <message id="Thank you for your review">
        <source>Thank you for your review</source>
        <extracomment>Review window: after sending</extracomment>
        <translation>Gracias por su reseña</translation>
    </message>
    <message id="It appears on %1 once it is checked.">
        <source>It appears on %1 once it is checked.</source>
        <extracomment>Review window: after sending; %1 is the maker&apos;s website host name</extracomment>
        <translation>Aparecerá en %1 una vez revisada.</translation>
    </message>
    <message id="You've already reviewed %1 from this installation. Each installation can send one review.">
        <source>You&apos;ve already reviewed %1 from this installation. Each installation can send one review.</source>
        <extracomment>Review window: this installation reviewed the app before; %1 is the app&apos;s name</extracomment>
        <translation>Ya ha enviado una reseña de %1 desde esta instalación. Cada instalación puede enviar una sola reseña.</translation>
    </message>
    <message id="Done">
        <source>Done</source>
        <extracomment>Review window: closes the window after the review was sent</extracomment>
        <translation>Listo</translation>
    </message>
    <message id="Updating Vazud">
        <source>Updating Vazud</source>
        <extracomment>Update progress window: title</extracomment>
        <translation>Actualizando Vazud</translation>
    </message>
    <message id="%1 %">
        <source>%1 %</source>
        <extracomment>Update progress window: how much of the update has arrived, as screen readers read the bar; %1 is a whole number from 0 to 100</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message id="Restart Vazud">
        <source>Restart Vazud</source>
        <extracomment>Update progress window: quits and opens Vazud again to finish the update</extracomment>
        <translation>Reiniciar Vazud</translation>
    </message>
    <message id="Settings_TabGeneral">
        <source>General</source>
        <extracomment>Settings sidebar and header: the general section</extracomment>
        <translation>General</translation>
    </message>
    <message id="Settings_TabTranslate">
        <source>Translate</source>
        <extracomment>Settings sidebar and header: the translation section</extracomment>
        <translation>Traducción</translation>
    </message>
    <message id="Settings_TabOpenAI">
        <source>OpenAI</source>
        <extracomment>Settings sidebar and header: the API key section</extracomment>
        <translation>OpenAI</translation>
    </message>
    <message id="Settings_TabPrivacy">
        <source>Privacy</source>
        <extracomment>Settings sidebar and header: the privacy section</extracomment>
        <translation>Privacidad</translation>
    </message>
    <message id="Settings_TabAbout">
        <source>About</source>
        <extracomment>Settings sidebar and header: the about section</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message id="Settings">
        <source>Settings</source>
        <extracomment>Settings window: what assistive technology calls the sidebar</extracomment>
        <translation>Configuración</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <extracomment>The button at the top right that closes Settings, Esc too</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message id="Notice_Dismiss">
        <source>Dismiss</source>
        <extracomment>Button that hides a note shown above a settings page</extracomment>
        <translation>Descartar</translation>
    </message>
    <message id="Settings_WindowTitle">
        <source>Vazud Settings</source>
        <extracomment>Title of the settings window in the task switcher and window list</extracomment>
        <translation>Configuración de Vazud</translation>
    </message>
    <message id="Sync Settings">
        <source>Sync Settings</source>
        <extracomment>Settings › General: group title</extracomment>
        <translation>Sincronización de la configuración</translation>
    </message>
    <message id="Keep settings in a folder">
        <source>Keep settings in a folder</source>
        <extracomment>Settings › General › Sync Settings: the switch that turns settings sync on</extracomment>
        <translation>Guardar la configuración en una carpeta</translation>
    </message>
    <message id="Folder">
        <source>Folder</source>
        <extracomment>Settings › General › Sync Settings: the chosen folder</extracomment>
        <translation>Carpeta</translation>
    </message>
    <message id="Choose…">
        <source>Choose…</source>
        <extracomment>Button: choose a folder</extracomment>
        <translation>Elegir…</translation>
    </message>
    <message id="Sync Now">
        <source>Sync Now</source>
        <extracomment>Settings › General › Sync Settings: read and write the settings now</extracomment>
        <translation>Sincronizar ahora</translation>
    </message>
    <message id="Use a folder in iCloud Drive, OneDrive or Dropbox to use the same settings on your other computers. The newest change wins.">
        <source>Use a folder that Nextcloud, Syncthing or Dropbox keeps in step to use the same settings on your other computers. The newest change wins.</source>
        <extracomment>Settings › General › Sync Settings: the note under the group</extracomment>
        <translation>Use una carpeta que Nextcloud, Syncthing o Dropbox mantenga sincronizada para tener la misma configuración en sus otros equipos. Prevalece el cambio más reciente.</translation>
    </message>
    <message id="Settings_TranslateInto">
        <source>Translate into</source>
        <extracomment>Settings › Translate: the target language row</extracomment>
        <translation>Traducir a</translation>
    </message>
    <message id="Settings_TranslateIntoNote">
        <source>Speak in any language: Vazud recognizes it.</source>
        <extracomment>Settings › Translate: first line under the target language</extracomment>
        <translation>Hable en cualquier idioma: Vazud lo reconoce.</translation>
    </message>
    <message id="Settings_TranslateNote">
        <source>When you let go of the keys, what you said is translated and typed. Translating is a second, small OpenAI request on your account.</source>
        <extracomment>Settings › Translate: second line under the target language</extracomment>
        <translation>Al soltar las teclas, lo que ha dicho se traduce y se escribe. La traducción es una segunda solicitud pequeña a OpenAI, con cargo a su cuenta.</translation>
    </message>
    <message id="Vazud %1">
        <source>Vazud %1</source>
        <extracomment>Settings › General › Updates: the running version, before any check; %1 is the version</extracomment>
        <translation>Vazud %1</translation>
    </message>
    <message id="Vazud %1 is up to date. Checked %2.">
        <source>Vazud %1 is up to date. Checked %2.</source>
        <extracomment>Settings › General › Updates: %1 is the running version, %2 the time of the last check</extracomment>
        <translation>Vazud %1 está actualizado. Última comprobación: %2.</translation>
    </message>
    <message id="Updates">
        <source>Updates</source>
        <extracomment>Settings › General: section header</extracomment>
        <translation>Actualizaciones</translation>
    </message>
    <message id="Check for updates automatically">
        <source>Check for updates automatically</source>
        <extracomment>Settings › General › Updates: switch for the daily check</extracomment>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message id="Check Now">
        <source>Check Now</source>
        <extracomment>Settings › General › Updates: checks for a new version</extracomment>
        <translation>Buscar ahora</translation>
    </message>
    <message id="Update Now">
        <source>Update Now</source>
        <extracomment>Settings › General › Updates: installs the new version</extracomment>
        <translation>Actualizar ahora</translation>
    </message>
    <message id="Quiblo Vazud asks %1 once a day whether there is a new version. The request contains nothing about you or this computer.">
        <source>Quiblo Vazud asks %1 once a day whether there is a new version. The request contains nothing about you or this computer.</source>
        <extracomment>Settings › General › Updates: footnote; %1 is the maker&apos;s website host name</extracomment>
        <translation>Quiblo Vazud pregunta a %1 una vez al día si hay una versión nueva. La solicitud no contiene nada sobre usted ni sobre este equipo.</translation>
    </message>
</context>
</TS>
