<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="CommandLine_SeeHelp">
        <source>Try “quiblo-vazud --help”.</source>
        <extracomment>Command line: after an error; the command must stay as it is</extracomment>
        <translation>Tente “quiblo-vazud --help”.</translation>
    </message>
    <message id="CommandLine_Unknown">
        <source>Unknown option: %1</source>
        <extracomment>Command line: %1 is the option as the user typed it</extracomment>
        <translation>Opção desconhecida: %1</translation>
    </message>
    <message id="CommandLine_OneAction">
        <source>Give only one of --dictate, --translate, --finish and --cancel.</source>
        <extracomment>Command line: more than one action was given; the options stay as they are</extracomment>
        <translation>Informe apenas uma das opções --dictate, --translate, --finish e --cancel.</translation>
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

Sem opções, inicia o Quiblo Vazud ou abre as configurações da instância em execução.
As opções agem sobre a instância em execução e servem para os atalhos de teclado do próprio ambiente de trabalho:
  --dictate    inicia o ditado na janela em foco (inicia o aplicativo se necessário)
  --translate  inicia a tradução na janela em foco (inicia o aplicativo se necessário)
  --finish     conclui o ditado e digita o texto
  --cancel     cancela o ditado sem digitar nada
  --version    mostra a versão
  --help       mostra esta ajuda
</translation>
    </message>
    <message id="CommandLine_NotHandedOver">
        <source>Could not hand the action to the running Quiblo Vazud.</source>
        <extracomment>Command line: the running app could not be reached, or refused the action</extracomment>
        <translation>Não foi possível passar a ação para o Quiblo Vazud em execução.</translation>
    </message>
    <message id="Settings_KeyStoreError.linux">
        <source>The keyring refused it (error %1).</source>
        <extracomment>Why the API key could not be saved; %1 is the keyring&apos;s error number</extracomment>
        <translation>O chaveiro recusou a chave (erro %1).</translation>
    </message>
    <message id="Problem_SessionClosed">
        <source>the session closed</source>
        <extracomment>Detail of a problem, in brackets</extracomment>
        <translation>a sessão foi encerrada</translation>
    </message>
    <message id="Problem_NoAnswer">
        <source>no answer from the realtime session in 10 seconds</source>
        <extracomment>Detail of a problem, in brackets</extracomment>
        <translation>sem resposta da sessão em tempo real em 10 segundos</translation>
    </message>
    <message id="Problem_BadKey">
        <source>OpenAI didn&apos;t accept the API key. Check it in Vazud Settings.</source>
        <extracomment>Error card and key test: OpenAI rejected the API key</extracomment>
        <translation>A OpenAI não aceitou a chave de API. Verifique-a nas Configurações do Vazud.</translation>
    </message>
    <message id="Problem_NoKey">
        <source>Add your OpenAI API key in Vazud Settings.</source>
        <extracomment>Error card and key test: no API key is stored</extracomment>
        <translation>Adicione sua chave de API da OpenAI nas Configurações do Vazud.</translation>
    </message>
    <message id="Problem_Quota">
        <source>Your OpenAI account has no credit left. Check billing on %1.</source>
        <extracomment>Error card and key test: the account has no credit; %1 is OpenAI&apos;s account web site</extracomment>
        <translation>Sua conta da OpenAI está sem crédito. Verifique o faturamento em %1.</translation>
    </message>
    <message id="Problem_RateLimit">
        <source>OpenAI refused for now: too many requests, or no credit left. Check usage and billing on %1.</source>
        <extracomment>Error card and key test: OpenAI refused for now; %1 is OpenAI&apos;s account web site</extracomment>
        <translation>A OpenAI recusou por enquanto: solicitações demais ou falta de crédito. Verifique o uso e o faturamento em %1.</translation>
    </message>
    <message id="Problem_NoAccess">
        <source>This API key can&apos;t use OpenAI&apos;s transcription model.</source>
        <extracomment>Error card and key test: the key may not use the model</extracomment>
        <translation>Esta chave de API não pode usar o modelo de transcrição da OpenAI.</translation>
    </message>
    <message id="Problem_Network">
        <source>Vazud couldn&apos;t reach OpenAI. Check the internet connection.</source>
        <extracomment>Error card and key test: OpenAI was not reachable</extracomment>
        <translation>O Vazud não conseguiu acessar a OpenAI. Verifique a conexão com a internet.</translation>
    </message>
    <message id="Problem_Server">
        <source>OpenAI had a problem on its side. Try again.</source>
        <extracomment>Error card and key test: OpenAI failed on its side</extracomment>
        <translation>Houve um problema nos servidores da OpenAI. Tente novamente.</translation>
    </message>
    <message id="Problem_Other">
        <source>OpenAI couldn&apos;t turn this into text.</source>
        <extracomment>Error card: any other failure of the transcription</extracomment>
        <translation>A OpenAI não conseguiu transformar isso em texto.</translation>
    </message>
    <message id="Capsule_CantType.linux">
        <source>Vazud can&apos;t type here: it may be a password field, or the app refused the text. Copy the text and paste it there.</source>
        <extracomment>Error card: typing the text into the other application failed</extracomment>
        <translation>O Vazud não consegue digitar aqui: pode ser um campo de senha, ou o aplicativo recusou o texto. Copie o texto e cole-o lá.</translation>
    </message>
    <message id="Capsule_MicrophoneFailed.linux">
        <source>Vazud couldn&apos;t open the microphone. Check that one is connected and chosen in the sound settings.</source>
        <extracomment>Error card: opening the microphone failed</extracomment>
        <translation>O Vazud não conseguiu abrir o microfone. Verifique se há um conectado e selecionado nas configurações de som.</translation>
    </message>
    <message id="Problem_WithDetails">
        <source>%1 (%2)</source>
        <extracomment>A problem&apos;s message, then its status and code in brackets</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message id="Key_RightOption.linux">
        <source>Right Alt</source>
        <extracomment>A key on the PC keyboard</extracomment>
        <translation>Alt direito</translation>
    </message>
    <message id="Key_RightCommand.linux">
        <source>Right Super</source>
        <extracomment>A key on the PC keyboard</extracomment>
        <translation>Super direito</translation>
    </message>
    <message id="Key_RightControl.linux">
        <source>Right Ctrl</source>
        <extracomment>A key on the PC keyboard</extracomment>
        <translation>Ctrl direito</translation>
    </message>
    <message id="Key_Shift">
        <source>Shift</source>
        <extracomment>A key on the PC keyboard</extracomment>
        <translation>Shift</translation>
    </message>
    <message id="Settings_ModeToggle">
        <source>Press once to start, again to stop</source>
        <extracomment>Shortcut mode: tap the shortcut to start and again to stop</extracomment>
        <translation>Pressione para iniciar e de novo para parar</translation>
    </message>
    <message id="Settings_ModeHold">
        <source>Hold to talk</source>
        <extracomment>Shortcut mode: talk while the shortcut is held</extracomment>
        <translation>Segure para falar</translation>
    </message>
    <message id="Capsule_Listening">
        <source>Listening…</source>
        <extracomment>VoiceOver: the capsule</extracomment>
        <translation>Ouvindo…</translation>
    </message>
    <message id="Capsule_CopyText">
        <source>Copy Text</source>
        <extracomment>Capsule error card: copies the text that could not be typed</extracomment>
        <translation>Copiar texto</translation>
    </message>
    <message id="Capsule_OpenSettings">
        <source>Open Settings</source>
        <extracomment>Capsule error card</extracomment>
        <translation>Abrir configurações</translation>
    </message>
    <message id="Common_Close">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="Problem_EmptyTranslation">
        <source>the translation was empty</source>
        <extracomment>Detail of a problem, in brackets</extracomment>
        <translation>a tradução veio vazia</translation>
    </message>
    <message id="Problem_AnswerTooLarge">
        <source>the answer was too large</source>
        <extracomment>Detail of a problem, in brackets</extracomment>
        <translation>a resposta era grande demais</translation>
    </message>
    <message id="Problem_Redirected">
        <source>the server sent the request elsewhere</source>
        <extracomment>Detail of a problem, in brackets: the server answered with a redirect, which is not followed</extracomment>
        <translation>o servidor redirecionou a solicitação para outro lugar</translation>
    </message>
    <message id="Light">
        <source>Light</source>
        <extracomment>Appearance: light mode</extracomment>
        <translation>Claro</translation>
    </message>
    <message id="Dark">
        <source>Dark</source>
        <extracomment>Appearance: dark mode</extracomment>
        <translation>Escuro</translation>
    </message>
    <message id="System">
        <source>System</source>
        <extracomment>Appearance: follow the system&apos;s light or dark mode</extracomment>
        <translation>Sistema</translation>
    </message>
    <message id="Privacy_HelpMicrophoneTitle.linux">
        <source>Microphone</source>
        <extracomment>Title of the help page about microphone access</extracomment>
        <translation>Microfone</translation>
    </message>
    <message id="Privacy_HelpMicrophone.linux">
        <source>Quiblo Vazud records from the sound input chosen in its settings, or from the default input of your sound server (PulseAudio or PipeWire).
If nothing is recorded, check in your desktop&apos;s sound settings that a microphone is connected, selected and not muted.</source>
        <extracomment>Help page shown when the desktop has no sound settings to open</extracomment>
        <translation>O Quiblo Vazud grava da entrada de som escolhida nas configurações dele ou da entrada padrão do seu servidor de som (PulseAudio ou PipeWire).
Se nada for gravado, verifique nas configurações de som do seu ambiente de trabalho se há um microfone conectado, selecionado e não silenciado.</translation>
    </message>
    <message id="Privacy_HelpAccessibilityTitle.linux">
        <source>Typing into other applications</source>
        <extracomment>Title of the help page about typing permission</extracomment>
        <translation>Digitação em outros aplicativos</translation>
    </message>
    <message id="Privacy_HelpAccessibility.linux">
        <source>Quiblo Vazud types the text through your desktop: with the XTEST extension on X11, the virtual keyboard of sway, Hyprland and other wlroots desktops, and the remote desktop permission on GNOME and KDE. Your session offers none of them now.
On GNOME or KDE, start Quiblo Vazud again and allow it to control the keyboard when the desktop asks. Elsewhere, log in to an X11 session (on the login screen, choose a session &quot;on Xorg&quot;) and start Quiblo Vazud again.</source>
        <extracomment>Help page about typing permission; XTEST, wlroots and Xorg are technical names</extracomment>
        <translation>O Quiblo Vazud digita o texto por meio do seu ambiente de trabalho: com a extensão XTEST no X11, com o teclado virtual do sway, do Hyprland e de outros ambientes wlroots, e com a permissão de área de trabalho remota no GNOME e no KDE. No momento, sua sessão não oferece nenhum deles.
No GNOME ou no KDE, inicie o Quiblo Vazud novamente e permita que ele controle o teclado quando o ambiente de trabalho pedir. Em outros ambientes, entre em uma sessão X11 (na tela de login, escolha uma sessão “no Xorg”) e inicie o Quiblo Vazud novamente.</translation>
    </message>
    <message id="Privacy_HelpListenEventTitle.linux">
        <source>Keyboard shortcuts</source>
        <extracomment>Title of the help page about observing the keyboard</extracomment>
        <translation>Atalhos de teclado</translation>
    </message>
    <message id="Privacy_HelpListenEvent.linux">
        <source>Outside X11, Quiblo Vazud notices its shortcuts by reading the keyboard devices in /dev/input. Only members of the group &quot;input&quot; may read them.
Add yourself to that group in a terminal with: sudo usermod -aG input $USER
Then log out and in again.
Without that access, let your desktop&apos;s own keyboard shortcuts drive Quiblo Vazud: bind a key to the command quiblo-vazud --dictate and its release to quiblo-vazud --finish (also --translate and --cancel). The README shows how on sway and Hyprland.</source>
        <extracomment>Help page about observing the keyboard; keep the commands as they are</extracomment>
        <translation>Fora do X11, o Quiblo Vazud percebe seus atalhos lendo os dispositivos de teclado em /dev/input. Somente membros do grupo “input” podem lê-los.
Adicione-se a esse grupo em um terminal com: sudo usermod -aG input $USER
Depois, saia da sessão e entre novamente.
Sem esse acesso, deixe que os atalhos de teclado do seu ambiente de trabalho controlem o Quiblo Vazud: associe a uma tecla o comando quiblo-vazud --dictate e, à liberação dela, quiblo-vazud --finish (e também --translate e --cancel). O README mostra como fazer isso no sway e no Hyprland.</translation>
    </message>
    <message id="Platform_NoSessionBus.linux">
        <source>The desktop session has no message bus.</source>
        <extracomment>Why typing into other applications is not available</extracomment>
        <translation>A sessão do ambiente de trabalho não tem barramento de mensagens.</translation>
    </message>
    <message id="Platform_NoPortal.linux">
        <source>The desktop has no portal service (xdg-desktop-portal).</source>
        <extracomment>Why typing into other applications is not available</extracomment>
        <translation>O ambiente de trabalho não tem serviço de portal (xdg-desktop-portal).</translation>
    </message>
    <message id="Platform_NoRemoteDesktop.linux">
        <source>The desktop&apos;s portal does not let applications type (no RemoteDesktop portal).</source>
        <extracomment>Why typing into other applications is not available</extracomment>
        <translation>O portal do ambiente de trabalho não permite que aplicativos digitem (não há portal RemoteDesktop).</translation>
    </message>
    <message id="Platform_OldRemoteDesktop.linux">
        <source>The desktop&apos;s RemoteDesktop portal is too old to remember your permission.</source>
        <extracomment>Why typing into other applications is not available</extracomment>
        <translation>O portal RemoteDesktop do ambiente de trabalho é antigo demais para lembrar sua permissão.</translation>
    </message>
    <message id="Platform_NoPortalKeyboard.linux">
        <source>The desktop&apos;s RemoteDesktop portal offers no keyboard.</source>
        <extracomment>Why typing into other applications is not available</extracomment>
        <translation>O portal RemoteDesktop do ambiente de trabalho não oferece teclado.</translation>
    </message>
    <message id="Acknowledgements_Purpose_Qt">
        <source>Windows, settings and networking</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Janelas, configurações e rede</translation>
    </message>
    <message id="Acknowledgements_Purpose_Boost">
        <source>Live transcription connection (Beast, Asio)</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Conexão da transcrição em tempo real (Beast, Asio)</translation>
    </message>
    <message id="Acknowledgements_Purpose_OpenSSL">
        <source>Secure connections and update signatures</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Conexões seguras e assinaturas das atualizações</translation>
    </message>
    <message id="Acknowledgements_Purpose_PulseAudio">
        <source>Recording from the microphone</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Gravação do microfone</translation>
    </message>
    <message id="Acknowledgements_Purpose_libsecret">
        <source>Keeping the API key in the keyring</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Armazenamento da chave de API no chaveiro</translation>
    </message>
    <message id="Acknowledgements_Purpose_GLib">
        <source>Support library of the keyring and accessibility</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Biblioteca de suporte do chaveiro e da acessibilidade</translation>
    </message>
    <message id="Acknowledgements_Purpose_libX11">
        <source>Talking to the X display</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Comunicação com o servidor X</translation>
    </message>
    <message id="Acknowledgements_Purpose_libXi">
        <source>Watching the shortcut keys</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Monitoramento das teclas de atalho</translation>
    </message>
    <message id="Acknowledgements_Purpose_libXtst">
        <source>Typing the text</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Digitação do texto</translation>
    </message>
    <message id="Acknowledgements_Purpose_libevdev">
        <source>Reading the keyboard outside X</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Leitura do teclado fora do X</translation>
    </message>
    <message id="Acknowledgements_Purpose_Wayland">
        <source>Typing and finding the focused window on Wayland</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Digitação e identificação da janela em foco no Wayland</translation>
    </message>
    <message id="Acknowledgements_Purpose_libxkbcommon">
        <source>Keyboard layouts for typing on Wayland</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Layouts de teclado para digitar no Wayland</translation>
    </message>
    <message id="Acknowledgements_Purpose_AT-SPI">
        <source>Finding the focused text field</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Identificação do campo de texto em foco</translation>
    </message>
    <message id="Acknowledgements_Purpose_libarchive">
        <source>Unpacking updates</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Descompactação das atualizações</translation>
    </message>
    <message id="Acknowledgements_Purpose_D-Bus">
        <source>Talking to the desktop&apos;s services</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Comunicação com os serviços do ambiente de trabalho</translation>
    </message>
    <message id="Acknowledgements_Purpose_libglvnd">
        <source>Drawing the capsule</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Desenho da cápsula</translation>
    </message>
    <message id="Settings_CountInstallationNote.linux">
        <source>Once a day, Quiblo Vazud tells %1 that this installation is in use: the app version, the system version and a number made from this computer with a one-way code, so it says nothing about it. Nothing about you, your words or your audio.</source>
        <extracomment>Settings › Privacy: under Count this installation, followed by the website&apos;s host name</extracomment>
        <translation>Uma vez por dia, o Quiblo Vazud informa a %1 que esta instalação está em uso: a versão do aplicativo, a versão do sistema e um número gerado a partir deste computador por um cálculo irreversível, que por isso não revela nada sobre ele. Nada sobre você, suas palavras ou seu áudio.</translation>
    </message>
    <message id="Use it to write a review on %1. It stands for this installation only and says nothing about you or your computer.">
        <source>Use it to write a review on %1. It stands for this installation only and says nothing about you or your computer.</source>
        <extracomment>Settings › General: under the installation ID</extracomment>
        <translation>Use-o para escrever uma avaliação em %1. Ele identifica apenas esta instalação e não revela nada sobre você ou seu computador.</translation>
    </message>
    <message id="Reviews on the website need Count this installation turned on.">
        <source>Reviews on the website need Count this installation turned on.</source>
        <extracomment>Settings › General: under the installation ID while counting is off</extracomment>
        <translation>Para avaliar no site, a opção “Contar esta instalação” precisa estar ativada.</translation>
    </message>
    <message id="Choose 1 to 5 stars.">
        <source>Choose 1 to 5 stars.</source>
        <extracomment>Review window: the server refused the rating</extracomment>
        <translation>Escolha de 1 a 5 estrelas.</translation>
    </message>
    <message id="The name to show must be 2 to 60 characters, on one line.">
        <source>The name to show must be 2 to 60 characters, on one line.</source>
        <extracomment>Review window: the server refused the name</extracomment>
        <translation>O nome de exibição deve ter de 2 a 60 caracteres, em uma só linha.</translation>
    </message>
    <message id="The review must be 20 to 800 characters.">
        <source>The review must be 20 to 800 characters.</source>
        <extracomment>Review window: the server refused the text</extracomment>
        <translation>A avaliação deve ter de 20 a 800 caracteres.</translation>
    </message>
    <message id="%1 did not accept the review (%2). Please try again later.">
        <source>%1 did not accept the review (%2). Please try again later.</source>
        <extracomment>Review window: the server refused a field the user cannot change, named in parentheses</extracomment>
        <translation>%1 não aceitou a avaliação (%2). Tente novamente mais tarde.</translation>
    </message>
    <message id="Too many reviews were sent from this network. Please try again later; what you wrote stays here.">
        <source>Too many reviews were sent from this network. Please try again later; what you wrote stays here.</source>
        <extracomment>Review window: the server&apos;s rate limit</extracomment>
        <translation>Muitas avaliações foram enviadas desta rede. Tente novamente mais tarde; o que você escreveu continua aqui.</translation>
    </message>
    <message id="%1 could not be reached. Please try again later; what you wrote stays here.">
        <source>%1 could not be reached. Please try again later; what you wrote stays here.</source>
        <extracomment>Review window: no connection or a server error</extracomment>
        <translation>Não foi possível acessar %1. Tente novamente mais tarde; o que você escreveu continua aqui.</translation>
    </message>
    <message id="Vazud could not install the update">
        <source>Vazud could not install the update</source>
        <translation>O Vazud não conseguiu instalar a atualização</translation>
    </message>
    <message id="Download it from %1 instead, then drag the new Quiblo Vazud from the disk image to Applications. Your workspaces and settings stay..linux">
        <source>Download it from %1 instead and install it again. Your workspaces and settings stay.</source>
        <translation>Em vez disso, baixe a nova versão em %1 e instale-a novamente. Seus espaços de trabalho e configurações são mantidos.</translation>
    </message>
    <message id="Download">
        <source>Download</source>
        <extracomment>Update alert: downloads the new version</extracomment>
        <translation>Baixar</translation>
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
        <translation>Baixando…</translation>
    </message>
    <message id="Getting ready…">
        <source>Getting ready…</source>
        <extracomment>Update progress window</extracomment>
        <translation>Preparando…</translation>
    </message>
    <message id="Installing. Quiblo Vazud opens again in a moment.">
        <source>Installing. Quiblo Vazud opens again in a moment.</source>
        <extracomment>Update progress window</extracomment>
        <translation>Instalando. O Quiblo Vazud será aberto novamente em instantes.</translation>
    </message>
    <message id="Quiblo Vazud needs to quit to finish. Then click Restart Vazud.">
        <source>Quiblo Vazud needs to quit to finish. Then click Restart Vazud.</source>
        <extracomment>Update progress window</extracomment>
        <translation>O Quiblo Vazud precisa ser fechado para concluir. Depois, clique em “Reiniciar o Vazud”.</translation>
    </message>
    <message id="Settings for %1 are already in this folder.">
        <source>Settings for %1 are already in this folder.</source>
        <extracomment>Settings sync: turning it on with a folder that has this app&apos;s settings</extracomment>
        <translation>Esta pasta já contém configurações do %1.</translation>
    </message>
    <message id="Use Folder Settings">
        <source>Use Folder Settings</source>
        <extracomment>Settings sync: apply the settings in the folder</extracomment>
        <translation>Usar configurações da pasta</translation>
    </message>
    <message id="Use This Computer's Settings">
        <source>Use This Computer&apos;s Settings</source>
        <extracomment>Settings sync: overwrite the folder with this computer&apos;s settings</extracomment>
        <translation>Usar configurações deste computador</translation>
    </message>
    <message id="Choose a folder in iCloud Drive, OneDrive or Dropbox. The settings go into its Quiblo Settings folder.">
        <source>Choose a folder that Nextcloud, Syncthing or Dropbox keeps in step. The settings go into its Quiblo Settings folder.</source>
        <extracomment>Settings sync: the folder panel&apos;s message</extracomment>
        <translation>Escolha uma pasta sincronizada pelo Nextcloud, Syncthing ou Dropbox. As configurações ficam na subpasta “Quiblo Settings” dela.</translation>
    </message>
    <message id="Use This Folder">
        <source>Use This Folder</source>
        <extracomment>Button of the folder chooser</extracomment>
        <translation>Usar esta pasta</translation>
    </message>
    <message id="Relative_Now">
        <source>now</source>
        <extracomment>A moment in the past: just now</extracomment>
        <translation>agora</translation>
    </message>
    <message id="Relative_MinuteAgo">
        <source>1 minute ago</source>
        <extracomment>A moment in the past</extracomment>
        <translation>há 1 minuto</translation>
    </message>
    <message id="Relative_MinutesAgo">
        <source>%1 minutes ago</source>
        <extracomment>A moment in the past; %1 is a number</extracomment>
        <translation>há %1 minutos</translation>
    </message>
    <message id="Relative_HourAgo">
        <source>1 hour ago</source>
        <extracomment>A moment in the past</extracomment>
        <translation>há 1 hora</translation>
    </message>
    <message id="Relative_HoursAgo">
        <source>%1 hours ago</source>
        <extracomment>A moment in the past; %1 is a number</extracomment>
        <translation>há %1 horas</translation>
    </message>
    <message id="Relative_Yesterday">
        <source>yesterday</source>
        <extracomment>A moment in the past</extracomment>
        <translation>ontem</translation>
    </message>
    <message id="Relative_DaysAgo">
        <source>%1 days ago</source>
        <extracomment>A moment in the past; %1 is a number</extracomment>
        <translation>há %1 dias</translation>
    </message>
    <message id="Last synced %1">
        <source>Last synced %1</source>
        <extracomment>Settings › General › Sync Settings: status, e.g. Last synced 2 minutes ago</extracomment>
        <translation>Última sincronização: %1</translation>
    </message>
    <message id="Waiting for the folder">
        <source>Waiting for the folder</source>
        <extracomment>Settings › General › Sync Settings: status when the folder is missing or offline</extracomment>
        <translation>Aguardando a pasta</translation>
    </message>
    <message id="Couldn't read the settings in the folder">
        <source>Couldn&apos;t read the settings in the folder</source>
        <extracomment>Settings › General › Sync Settings: status when the file is invalid</extracomment>
        <translation>Não foi possível ler as configurações da pasta</translation>
    </message>
    <message id="Vazud %1 fixes an important problem">
        <source>Vazud %1 fixes an important problem</source>
        <extracomment>Update alert for a release that fixes a critical problem</extracomment>
        <translation>O Vazud %1 corrige um problema importante</translation>
    </message>
    <message id="Please update now. You have Quiblo Vazud %1. Quiblo Vazud installs the update and opens again in a moment. Your workspaces and settings stay.">
        <source>Please update now. You have Quiblo Vazud %1. Quiblo Vazud installs the update and opens again in a moment. Your workspaces and settings stay.</source>
        <extracomment>Update alert for a release that fixes a critical problem</extracomment>
        <translation>Atualize agora. Você tem o Quiblo Vazud %1. O Quiblo Vazud instala a atualização e é aberto novamente em instantes. Seus espaços de trabalho e configurações são mantidos.</translation>
    </message>
    <message id="Vazud %1 is available">
        <source>Vazud %1 is available</source>
        <extracomment>Update alert
----------
Settings › General › Updates: %1 is the new version</extracomment>
        <translation>O Vazud %1 está disponível</translation>
    </message>
    <message id="You have Quiblo Vazud %1. The update is free: Quiblo Vazud installs it and opens again in a moment. Your workspaces and settings stay.">
        <source>You have Quiblo Vazud %1. The update is free: Quiblo Vazud installs it and opens again in a moment. Your workspaces and settings stay.</source>
        <extracomment>Update alert</extracomment>
        <translation>Você tem o Quiblo Vazud %1. A atualização é gratuita: o Quiblo Vazud a instala e é aberto novamente em instantes. Seus espaços de trabalho e configurações são mantidos.</translation>
    </message>
    <message id="Update">
        <source>Update</source>
        <extracomment>Update alert: installs the new version</extracomment>
        <translation>Atualizar</translation>
    </message>
    <message id="What's New">
        <source>What&apos;s New</source>
        <extracomment>Update alert: opens the release notes
----------
About: a link in the Links group</extracomment>
        <translation>Novidades</translation>
    </message>
    <message id="Later">
        <source>Later</source>
        <extracomment>Update alert: closes it</extracomment>
        <translation>Mais tarde</translation>
    </message>
    <message id="Vazud is up to date">
        <source>Vazud is up to date</source>
        <translation>O Vazud está atualizado</translation>
    </message>
    <message id="You have the newest version, Quiblo Vazud %1.">
        <source>You have the newest version, Quiblo Vazud %1.</source>
        <translation>Você tem a versão mais recente, o Quiblo Vazud %1.</translation>
    </message>
    <message id="Vazud could not check for updates">
        <source>Vazud could not check for updates</source>
        <translation>O Vazud não conseguiu verificar se há atualizações</translation>
    </message>
    <message id="%1 could not be reached. Check the internet connection and try again.">
        <source>%1 could not be reached. Check the internet connection and try again.</source>
        <extracomment>%1 is the host name of the maker&apos;s website</extracomment>
        <translation>Não foi possível acessar %1. Verifique a conexão com a internet e tente novamente.</translation>
    </message>
    <message id="Version %1">
        <source>Version %1</source>
        <extracomment>About: %1 is the version and build, such as 1.4 (212)</extracomment>
        <translation>Versão %1</translation>
    </message>
    <message id="About_Description">
        <source>Talk instead of typing: hold a shortcut, speak, and the text appears in whatever field has the focus. Transcribed by OpenAI with your own API key.</source>
        <extracomment>About: what the app does, under its name</extracomment>
        <translation>Fale em vez de digitar: segure um atalho, fale e o texto aparece no campo que estiver em foco. Transcrição feita pela OpenAI com sua própria chave de API.</translation>
    </message>
    <message id="Links">
        <source>Links</source>
        <extracomment>About: title of the group of links</extracomment>
        <translation>Links</translation>
    </message>
    <message id="Privacy">
        <source>Privacy</source>
        <extracomment>About: title of the privacy group</extracomment>
        <translation>Privacidade</translation>
    </message>
    <message id="Free for everyone, no account, no ads.">
        <source>Free for everyone, no account, no ads.</source>
        <extracomment>About: the family&apos;s line under the description</extracomment>
        <translation>Grátis para todos, sem conta, sem anúncios.</translation>
    </message>
    <message id="About_PrivacyText">
        <source>Vazud sends your audio to OpenAI only, with your own API key, and keeps nothing.</source>
        <extracomment>About: the privacy group&apos;s text</extracomment>
        <translation>O Vazud envia seu áudio somente à OpenAI, com sua própria chave de API, e não guarda nada.</translation>
    </message>
    <message id="Privacy Policy">
        <source>Privacy Policy</source>
        <extracomment>link to the privacy policy, in About and in Help</extracomment>
        <translation>Política de privacidade</translation>
    </message>
    <message id="About %1">
        <source>About %1</source>
        <extracomment>app menu item and window title; %1 is the app&apos;s name</extracomment>
        <translation>Sobre o %1</translation>
    </message>
    <message id="Settings…">
        <source>Settings…</source>
        <extracomment>About window: button that opens the settings</extracomment>
        <translation>Configurações…</translation>
    </message>
    <message id="Write a Review">
        <source>Write a Review</source>
        <extracomment>About window: button that opens the review window
----------
Title of the review window</extracomment>
        <translation>Escrever uma avaliação</translation>
    </message>
    <message id="Support">
        <source>Support</source>
        <extracomment>About: a link in the Links group</extracomment>
        <translation>Suporte</translation>
    </message>
    <message id="Write a Review…">
        <source>Write a Review…</source>
        <extracomment>About: opens the review window
----------
Settings › General › Review: opens the review window</extracomment>
        <translation>Escrever uma avaliação…</translation>
    </message>
    <message id="Buy Me a Coffee…">
        <source>Buy Me a Coffee…</source>
        <extracomment>About: a link in the Links group
----------
Settings sidebar: the link to the coffee section of the maker&apos;s website</extracomment>
        <translation>Me pague um café…</translation>
    </message>
    <message id="Help">
        <source>Help</source>
        <extracomment>About: a link in the Links group</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message id="Acknowledgements">
        <source>Acknowledgements</source>
        <extracomment>About button and window title; the open source software in the app and its licenses</extracomment>
        <translation>Agradecimentos</translation>
    </message>
    <message id="Hide License">
        <source>Hide License</source>
        <extracomment>Acknowledgements: closes a licence text</extracomment>
        <translation>Ocultar licença</translation>
    </message>
    <message id="Show License">
        <source>Show License</source>
        <extracomment>Acknowledgements: shows a licence text</extracomment>
        <translation>Mostrar licença</translation>
    </message>
    <message id="Quiblo Vazud includes this open source software. Thank you to everyone who works on it.">
        <source>Quiblo Vazud includes this open source software. Thank you to everyone who works on it.</source>
        <extracomment>Acknowledgements: the introduction above the list</extracomment>
        <translation>O Quiblo Vazud inclui este software de código aberto. Obrigado a todos que trabalham nele.</translation>
    </message>
    <message id="Website">
        <source>Website</source>
        <extracomment>link to a project&apos;s website</extracomment>
        <translation>Site</translation>
    </message>
    <message id="Permissions_Title.linux">
        <source>Permissions</source>
        <extracomment>Settings › General: title of the permissions group</extracomment>
        <translation>Permissões</translation>
    </message>
    <message id="Permissions_Note.linux">
        <source>Linux asks nothing: the microphone comes from your sound server, typing from the X server&apos;s XTEST extension, and the shortcut keys from the X server or, outside X11, from the keyboard devices. Allow… explains how to fix what is missing.</source>
        <extracomment>Settings › General: under the permissions group; XTEST and X11 are technical names</extracomment>
        <translation>O Linux não pede nada: o microfone vem do seu servidor de som, a digitação vem da extensão XTEST do servidor X, e as teclas de atalho vêm do servidor X ou, fora do X11, dos dispositivos de teclado. “Permitir…” explica como corrigir o que estiver faltando.</translation>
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
        <translation>Microfone</translation>
    </message>
    <message id="Permissions_MicrophoneWhy.linux">
        <source>To hear you while a shortcut is active.</source>
        <extracomment>Settings › General: why the app needs the microphone</extracomment>
        <translation>Para ouvir você enquanto um atalho estiver ativo.</translation>
    </message>
    <message id="Permissions_Accessibility.linux">
        <source>Typing</source>
        <extracomment>Settings › General: the permission to type into other windows</extracomment>
        <translation>Digitação</translation>
    </message>
    <message id="Permissions_AccessibilityWhy.linux">
        <source>To type the text where you were writing. Needs an X11 session.</source>
        <extracomment>Settings › General: why the app needs to type; X11 is a technical name</extracomment>
        <translation>Para digitar o texto onde você estava escrevendo. Requer uma sessão X11.</translation>
    </message>
    <message id="Permissions_InputMonitoring.linux">
        <source>Keyboard</source>
        <extracomment>Settings › General: the permission to read the shortcut keys</extracomment>
        <translation>Teclado</translation>
    </message>
    <message id="Permissions_InputMonitoringWhy.linux">
        <source>To notice the shortcut keys, Vazud reads the keyboard in /dev/input, which needs membership of the group &quot;input&quot;. It reacts only to its own shortcut keys and Esc.</source>
        <extracomment>Settings › General: why the app reads the keyboard; keep /dev/input and &quot;input&quot;</extracomment>
        <translation>Para perceber as teclas de atalho, o Vazud lê o teclado em /dev/input, o que exige ser membro do grupo “input”. Ele reage apenas às próprias teclas de atalho e ao Esc.</translation>
    </message>
    <message id="Settings_SectionShortcuts">
        <source>Keyboard shortcuts</source>
        <extracomment>Settings › General: title of the shortcuts group</extracomment>
        <translation>Atalhos de teclado</translation>
    </message>
    <message id="Settings_ShortcutsNote">
        <source>Esc cancels: nothing is typed. When you let go of the keys, the text is typed where the cursor was when you started.</source>
        <extracomment>Settings › General: under the shortcuts group</extracomment>
        <translation>Esc cancela: nada é digitado. Quando você solta as teclas, o texto é digitado onde o cursor estava quando você começou.</translation>
    </message>
    <message id="Settings_Mode">
        <source>Mode</source>
        <extracomment>Settings › General: how the shortcut keys work</extracomment>
        <translation>Modo</translation>
    </message>
    <message id="Settings_ModeNote">
        <source>Hold the keys while you talk, or press once to start and again to stop.</source>
        <extracomment>Settings › General: explains the two shortcut modes</extracomment>
        <translation>Mantenha as teclas pressionadas enquanto fala, ou pressione uma vez para iniciar e outra vez para parar.</translation>
    </message>
    <message id="Settings_DictateKeys">
        <source>Dictate</source>
        <extracomment>Settings › General: the shortcut that types what you say</extracomment>
        <translation>Ditar</translation>
    </message>
    <message id="Settings_TranslateKeys">
        <source>Translate</source>
        <extracomment>Settings › General: the shortcut that types what you say in another language</extracomment>
        <translation>Traduzir</translation>
    </message>
    <message id="Settings_SectionDictation">
        <source>Dictation</source>
        <extracomment>Settings › General: title of the dictation group</extracomment>
        <translation>Ditado</translation>
    </message>
    <message id="Settings_DefaultMicrophone">
        <source>Default microphone</source>
        <extracomment>Settings › General: the sound server&apos;s default input</extracomment>
        <translation>Microfone padrão</translation>
    </message>
    <message id="Settings_SpokenLanguage">
        <source>Spoken language</source>
        <extracomment>Settings › General: the language the user speaks</extracomment>
        <translation>Idioma falado</translation>
    </message>
    <message id="Settings_SpokenLanguageNote">
        <source>Choosing your language helps with punctuation and questions.</source>
        <extracomment>Settings › General: under the spoken language row</extracomment>
        <translation>Escolher seu idioma melhora a pontuação e o reconhecimento de perguntas.</translation>
    </message>
    <message id="Settings_SpokenLanguageAutomatic">
        <source>Automatic</source>
        <extracomment>Settings › General: the transcription detects the spoken language</extracomment>
        <translation>Automático</translation>
    </message>
    <message id="Settings_ShowWords">
        <source>Show words while speaking</source>
        <extracomment>Settings › General: toggle</extracomment>
        <translation>Mostrar as palavras enquanto você fala</translation>
    </message>
    <message id="Settings_ShowWordsNote">
        <source>The capsule grows into a card with the latest words.</source>
        <extracomment>Settings › General: under the show words toggle</extracomment>
        <translation>A cápsula se expande em um cartão com as últimas palavras.</translation>
    </message>
    <message id="Language_Label">
        <source>Language</source>
        <extracomment>Settings › General: the language of the app&apos;s own texts</extracomment>
        <translation>Idioma</translation>
    </message>
    <message id="Language_System.linux">
        <source>System default</source>
        <extracomment>Settings › General: the app follows the desktop&apos;s language</extracomment>
        <translation>Padrão do sistema</translation>
    </message>
    <message id="Language_RestartNote">
        <source>Quiblo Vazud uses the new language after it restarts.</source>
        <extracomment>Settings › General: shown after the user picks another language</extracomment>
        <translation>O Quiblo Vazud usará o novo idioma depois de reiniciar.</translation>
    </message>
    <message id="Settings_FinalPassNote">
        <source>When you let go of the keys, Vazud transcribes the whole recording once more for correct punctuation.</source>
        <extracomment>Settings › General: under the dictation group</extracomment>
        <translation>Quando você solta as teclas, o Vazud transcreve a gravação inteira mais uma vez para acertar a pontuação.</translation>
    </message>
    <message id="Appearance">
        <source>Appearance</source>
        <extracomment>Settings › General: light or dark windows</extracomment>
        <translation>Aparência</translation>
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
        <translation>Contar esta instalação</translation>
    </message>
    <message id="Installation ID">
        <source>Installation ID</source>
        <extracomment>Settings › General: the installation&apos;s ID, under Count this installation</extracomment>
        <translation>ID da instalação</translation>
    </message>
    <message id="Write a Review on %1">
        <source>Write a Review on %1</source>
        <extracomment>Settings › General: opens the review page on %1 (the website&apos;s host name) for this installation</extracomment>
        <translation>Escrever uma avaliação em %1</translation>
    </message>
    <message id="Suggest a Feature…">
        <source>Suggest a Feature…</source>
        <extracomment>Settings › General: opens the suggest-a-feature page for this installation</extracomment>
        <translation>Sugerir um recurso…</translation>
    </message>
    <message id="Settings_StartAtSignIn">
        <source>Start Vazud when I sign in</source>
        <extracomment>Settings › General: starts the app when the user signs in to the desktop</extracomment>
        <translation>Abrir o Vazud ao iniciar a sessão</translation>
    </message>
    <message id="Tray_StartDictating">
        <source>Start Dictating</source>
        <extracomment>Tray menu: starts a dictation</extracomment>
        <translation>Iniciar ditado</translation>
    </message>
    <message id="Tray_StopDictating">
        <source>Stop Dictating</source>
        <extracomment>Tray menu: finishes the running dictation and types it</extracomment>
        <translation>Encerrar ditado</translation>
    </message>
    <message id="Tray_StartTranslating">
        <source>Start Translating</source>
        <extracomment>Tray menu: starts a dictation that is translated before it is typed</extracomment>
        <translation>Iniciar tradução</translation>
    </message>
    <message id="Tray_StopTranslating">
        <source>Stop Translating</source>
        <extracomment>Tray menu: finishes the running translation and types it</extracomment>
        <translation>Encerrar tradução</translation>
    </message>
    <message id="Tray_Settings">
        <source>Settings…</source>
        <extracomment>Tray menu: opens the settings window</extracomment>
        <translation>Configurações…</translation>
    </message>
    <message id="Tray_CheckForUpdates">
        <source>Check for Updates…</source>
        <extracomment>Tray menu: asks the website for a newer version</extracomment>
        <translation>Verificar atualizações…</translation>
    </message>
    <message id="Tray_UpdateAvailable">
        <source>Update Available…</source>
        <extracomment>Tray menu: a newer version is known; shows what it brings and offers to install it</extracomment>
        <translation>Atualização disponível…</translation>
    </message>
    <message id="About_WhatsNew">
        <source>What’s New</source>
        <extracomment>Opens the website&apos;s page of recent changes</extracomment>
        <translation>Novidades</translation>
    </message>
    <message id="Review_Write">
        <source>Write a Review…</source>
        <extracomment>Opens the review window</extracomment>
        <translation>Escrever uma avaliação…</translation>
    </message>
    <message id="Review_Sent">
        <source>Review Sent</source>
        <extracomment>Disabled menu item: a review was already sent</extracomment>
        <translation>Avaliação enviada</translation>
    </message>
    <message id="Idea_Suggest">
        <source>Suggest a Feature…</source>
        <extracomment>Opens the website&apos;s page for ideas</extracomment>
        <translation>Sugerir um recurso…</translation>
    </message>
    <message id="Settings_BuyCoffee">
        <source>Buy Me a Coffee…</source>
        <extracomment>Opens the page for tipping the maker</extracomment>
        <translation>Me pague um café…</translation>
    </message>
    <message id="Tray_About">
        <source>About Vazud</source>
        <extracomment>Tray menu: opens the About window</extracomment>
        <translation>Sobre o Vazud</translation>
    </message>
    <message id="Tray_Quit">
        <source>Quit</source>
        <extracomment>Tray menu: ends the app</extracomment>
        <translation>Sair</translation>
    </message>
    <message id="Tray_NoTrayHost.linux">
        <source>Your desktop shows no tray icons, so Vazud’s menu is hidden. The shortcuts still work, and opening Vazud again from the app menu brings back this window. To get the menu, turn on tray icons in your desktop (on GNOME, the AppIndicator extension).</source>
        <extracomment>Said once in the settings window when the desktop has no tray for the app&apos;s icon</extracomment>
        <translation>Seu ambiente de trabalho não mostra ícones na bandeja do sistema, então o menu do Vazud fica oculto. Os atalhos continuam funcionando, e abrir o Vazud novamente pelo menu de aplicativos traz esta janela de volta. Para ter o menu, ative os ícones da bandeja no seu ambiente de trabalho (no GNOME, a extensão AppIndicator).</translation>
    </message>
    <message id="Settings_ApiKeyNote.linux">
        <source>Kept in your desktop keyring on this computer.</source>
        <extracomment>Settings › OpenAI: where the API key is stored, under the key row</extracomment>
        <translation>Guardada no chaveiro do sistema neste computador.</translation>
    </message>
    <message id="Settings_KeyStored">
        <source>A key is saved.</source>
        <extracomment>Settings › OpenAI: under the key row, followed by the masked key</extracomment>
        <translation>Há uma chave salva.</translation>
    </message>
    <message id="Settings_NoKey">
        <source>No key saved yet.</source>
        <extracomment>Settings › OpenAI: under the key row</extracomment>
        <translation>Nenhuma chave salva ainda.</translation>
    </message>
    <message id="Settings_SectionKey">
        <source>OpenAI API key</source>
        <extracomment>Settings › OpenAI: group title</extracomment>
        <translation>Chave de API da OpenAI</translation>
    </message>
    <message id="Settings_PayNote">
        <source>Vazud uses your own OpenAI account: OpenAI charges you per minute of audio. Quiblo Vazud itself is free.</source>
        <extracomment>Settings › OpenAI: under the API key group</extracomment>
        <translation>O Vazud usa sua própria conta da OpenAI: a OpenAI cobra por minuto de áudio. O Quiblo Vazud em si é gratuito.</translation>
    </message>
    <message id="Settings_ApiKey">
        <source>API key</source>
        <extracomment>Settings › OpenAI: label of the key field</extracomment>
        <translation>Chave de API</translation>
    </message>
    <message id="Settings_RemoveKey">
        <source>Remove</source>
        <extracomment>Settings › OpenAI: button that deletes the stored key</extracomment>
        <translation>Remover</translation>
    </message>
    <message id="Settings_TestKey">
        <source>Test Key</source>
        <extracomment>Settings › OpenAI: button that tries the key with OpenAI</extracomment>
        <translation>Testar chave</translation>
    </message>
    <message id="Settings_SaveKey">
        <source>Save</source>
        <extracomment>Settings › OpenAI: button that stores the typed key</extracomment>
        <translation>Salvar</translation>
    </message>
    <message id="Settings_GetKey">
        <source>Get an API key at %1</source>
        <extracomment>Settings › OpenAI: link to OpenAI&apos;s key page; %1 is its host name</extracomment>
        <translation>Obtenha uma chave de API em %1</translation>
    </message>
    <message id="Settings_KeyLooksWrong.linux">
        <source>This doesn&apos;t look like an OpenAI API key. It starts with %1.</source>
        <extracomment>Settings › OpenAI: the typed key is not saved; %1 is the key prefix</extracomment>
        <translation>Isto não parece uma chave de API da OpenAI: elas começam com %1.</translation>
    </message>
    <message id="Settings_KeySaveFailed">
        <source>The key couldn&apos;t be saved: %1</source>
        <extracomment>Settings › OpenAI: %1 is the keyring&apos;s reason</extracomment>
        <translation>Não foi possível salvar a chave: %1</translation>
    </message>
    <message id="Settings_KeySaved">
        <source>Key saved.</source>
        <extracomment>Settings › OpenAI: after saving the key</extracomment>
        <translation>Chave salva.</translation>
    </message>
    <message id="Settings_KeyTesting">
        <source>Testing the key with OpenAI…</source>
        <extracomment>Settings › OpenAI: while the key test runs</extracomment>
        <translation>Testando a chave com a OpenAI…</translation>
    </message>
    <message id="Settings_KeyWorks">
        <source>The key works: OpenAI accepted it and realtime transcription is ready.</source>
        <extracomment>Settings › OpenAI: the key test succeeded</extracomment>
        <translation>A chave funciona: a OpenAI a aceitou e a transcrição em tempo real está pronta.</translation>
    </message>
    <message id="Settings_KeyRemoveFailed.linux">
        <source>The key couldn&apos;t be removed: the keyring refused it.</source>
        <extracomment>Settings › OpenAI: the Remove button failed</extracomment>
        <translation>Não foi possível remover a chave: o chaveiro recusou.</translation>
    </message>
    <message id="Settings_KeyRemoved">
        <source>Key removed.</source>
        <extracomment>Settings › OpenAI: after removing the key</extracomment>
        <translation>Chave removida.</translation>
    </message>
    <message id="Privacy_SentTitle">
        <source>What is sent</source>
        <extracomment>Settings › Privacy: group title</extracomment>
        <translation>O que é enviado</translation>
    </message>
    <message id="Privacy_Sent">
        <source>Only the audio recorded while a shortcut is active, sent directly to OpenAI with your API key to turn it into text. When you translate, also that text, to translate it.</source>
        <extracomment>Settings › Privacy: under What is sent</extracomment>
        <translation>Apenas o áudio gravado enquanto um atalho está ativo, enviado diretamente à OpenAI com sua chave de API para ser transformado em texto. Quando você traduz, também esse texto, para ser traduzido.</translation>
    </message>
    <message id="Privacy_KeptTitle">
        <source>What is kept</source>
        <extracomment>Settings › Privacy: group title</extracomment>
        <translation>O que é guardado</translation>
    </message>
    <message id="Privacy_Kept.linux">
        <source>Nothing. Vazud keeps no audio and no text after typing it. Your API key stays in your desktop keyring on this computer.</source>
        <extracomment>Settings › Privacy: under What is kept</extracomment>
        <translation>Nada. O Vazud não guarda áudio nem texto depois de digitá-lo. Sua chave de API fica no chaveiro do sistema neste computador.</translation>
    </message>
    <message id="Privacy_SectionQuiblo">
        <source>%1</source>
        <extracomment>Settings › Privacy: group title, %1 is the host name of the maker&apos;s website</extracomment>
        <translation>%1</translation>
    </message>
    <message id="Privacy_Quiblo">
        <source>Your audio, your words and your API key never go to %1.</source>
        <extracomment>Settings › Privacy: %1 is the host name of the maker&apos;s website</extracomment>
        <translation>Seu áudio, suas palavras e sua chave de API nunca vão para %1.</translation>
    </message>
    <message id="Review Vazud">
        <source>Review Vazud</source>
        <extracomment>Settings › General: section header
----------
Review window: title</extracomment>
        <translation>Avaliar o Vazud</translation>
    </message>
    <message id="Review Sent">
        <source>Review Sent</source>
        <extracomment>Review window, menu command and Settings once this installation has reviewed the app</extracomment>
        <translation>Avaliação enviada</translation>
    </message>
    <message id="Reviews appear on %1 after they are checked. Each installation can send one review.">
        <source>Reviews appear on %1 after they are checked. Each installation can send one review.</source>
        <extracomment>Settings › General › Review; %1 is the maker&apos;s website host name</extracomment>
        <translation>As avaliações aparecem em %1 depois de verificadas. Cada instalação pode enviar uma avaliação.</translation>
    </message>
    <message id="Tell others what you think of %1.">
        <source>Tell others what you think of %1.</source>
        <extracomment>Review window: under the title; %1 is the app&apos;s name</extracomment>
        <translation>Conte aos outros o que você acha do %1.</translation>
    </message>
    <message id="Rating">
        <source>Rating</source>
        <extracomment>Review window: accessibility label of the stars</extracomment>
        <translation>Classificação</translation>
    </message>
    <message id="%1 of 5 stars">
        <source>%1 of 5 stars</source>
        <extracomment>Review window: tooltip of a star; %1 is its number</extracomment>
        <translation>%1 de 5 estrelas</translation>
    </message>
    <message id="Name to show">
        <source>Name to show</source>
        <extracomment>Review window: label of the name field</extracomment>
        <translation>Nome de exibição</translation>
    </message>
    <message id="For example, Anna K.">
        <source>For example, Anna K.</source>
        <extracomment>Review window: placeholder of the name field</extracomment>
        <translation>Por exemplo, Anna K.</translation>
    </message>
    <message id="Your review">
        <source>Your review</source>
        <extracomment>Review window: label of the text field</extracomment>
        <translation>Sua avaliação</translation>
    </message>
    <message id="What do you like, and what could be better?">
        <source>What do you like, and what could be better?</source>
        <extracomment>Review window: placeholder of the text</extracomment>
        <translation>Do que você gosta e o que poderia melhorar?</translation>
    </message>
    <message id="At least %1 characters">
        <source>At least %1 characters</source>
        <extracomment>Review window: under the text, while it is too short; %1 is the smallest length</extracomment>
        <translation>Pelo menos %1 caracteres</translation>
    </message>
    <message id="Your name, rating and text will appear publicly on %1 once checked. The review is sent with this installation's anonymous number, the app version and the name and version of your Linux distribution. Each installation can send one review, and it can't be changed afterwards.">
        <source>Your name, rating and text will appear publicly on %1 once checked. The review is sent with this installation&apos;s anonymous number, the app version and the name and version of your Linux distribution. Each installation can send one review, and it can&apos;t be changed afterwards.</source>
        <extracomment>Review window: above the buttons; %1 is the maker&apos;s website host name</extracomment>
        <translation>Seu nome, sua classificação e seu texto aparecerão publicamente em %1 depois de verificados. A avaliação é enviada com o número anônimo desta instalação, a versão do aplicativo e o nome e a versão da sua distribuição Linux. Cada instalação pode enviar uma avaliação, e ela não pode ser alterada depois.</translation>
    </message>
    <message id="How reviews work">
        <source>How reviews work</source>
        <extracomment>Review window: link to the support page about reviews on the maker&apos;s website</extracomment>
        <translation>Como funcionam as avaliações</translation>
    </message>
    <message id="Send Review">
        <source>Send Review</source>
        <extracomment>Review window: sends the review</extracomment>
        <translation>Enviar avaliação</translation>
    </message>
    <message id="Thank you for your review">
        <source>Thank you for your review</source>
        <extracomment>Review window: after sending</extracomment>
        <translation>Obrigado pela sua avaliação</translation>
    </message>
    <message id="It appears on %1 once it is checked.">
        <source>It appears on %1 once it is checked.</source>
        <extracomment>Review window: after sending; %1 is the maker&apos;s website host name</extracomment>
        <translation>Ela aparecerá em %1 depois de verificada.</translation>
    </message>
    <message id="You've already reviewed %1 from this installation. Each installation can send one review.">
        <source>You&apos;ve already reviewed %1 from this installation. Each installation can send one review.</source>
        <extracomment>Review window: this installation reviewed the app before; %1 is the app&apos;s name</extracomment>
        <translation>Você já avaliou o %1 nesta instalação. Cada instalação pode enviar uma avaliação.</translation>
    </message>
    <message id="Done">
        <source>Done</source>
        <extracomment>Review window: closes the window after the review was sent</extracomment>
        <translation>Concluído</translation>
    </message>
    <message id="Updating Vazud">
        <source>Updating Vazud</source>
        <extracomment>Update progress window: title</extracomment>
        <translation>Atualizando o Vazud</translation>
    </message>
    <message id="%1 %">
        <source>%1 %</source>
        <extracomment>Update progress window: how much of the update has arrived, as screen readers read the bar; %1 is a whole number from 0 to 100</extracomment>
        <translation>%1%</translation>
    </message>
    <message id="Restart Vazud">
        <source>Restart Vazud</source>
        <extracomment>Update progress window: quits and opens Vazud again to finish the update</extracomment>
        <translation>Reiniciar o Vazud</translation>
    </message>
    <message id="Settings_TabGeneral">
        <source>General</source>
        <extracomment>Settings sidebar and header: the general section</extracomment>
        <translation>Geral</translation>
    </message>
    <message id="Settings_TabTranslate">
        <source>Translate</source>
        <extracomment>Settings sidebar and header: the translation section</extracomment>
        <translation>Tradução</translation>
    </message>
    <message id="Settings_TabOpenAI">
        <source>OpenAI</source>
        <extracomment>Settings sidebar and header: the API key section</extracomment>
        <translation>OpenAI</translation>
    </message>
    <message id="Settings_TabPrivacy">
        <source>Privacy</source>
        <extracomment>Settings sidebar and header: the privacy section</extracomment>
        <translation>Privacidade</translation>
    </message>
    <message id="Settings_TabAbout">
        <source>About</source>
        <extracomment>Settings sidebar and header: the about section</extracomment>
        <translation>Sobre</translation>
    </message>
    <message id="Settings">
        <source>Settings</source>
        <extracomment>Settings window: what assistive technology calls the sidebar</extracomment>
        <translation>Configurações</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <extracomment>The button at the top right that closes Settings, Esc too</extracomment>
        <translation>Fechar</translation>
    </message>
    <message id="Notice_Dismiss">
        <source>Dismiss</source>
        <extracomment>Button that hides a note shown above a settings page</extracomment>
        <translation>Dispensar</translation>
    </message>
    <message id="Settings_WindowTitle">
        <source>Vazud Settings</source>
        <extracomment>Title of the settings window in the task switcher and window list</extracomment>
        <translation>Configurações do Vazud</translation>
    </message>
    <message id="Sync Settings">
        <source>Sync Settings</source>
        <extracomment>Settings › General: group title</extracomment>
        <translation>Sincronização das configurações</translation>
    </message>
    <message id="Keep settings in a folder">
        <source>Keep settings in a folder</source>
        <extracomment>Settings › General › Sync Settings: the switch that turns settings sync on</extracomment>
        <translation>Manter as configurações em uma pasta</translation>
    </message>
    <message id="Folder">
        <source>Folder</source>
        <extracomment>Settings › General › Sync Settings: the chosen folder</extracomment>
        <translation>Pasta</translation>
    </message>
    <message id="Choose…">
        <source>Choose…</source>
        <extracomment>Button: choose a folder</extracomment>
        <translation>Escolher…</translation>
    </message>
    <message id="Sync Now">
        <source>Sync Now</source>
        <extracomment>Settings › General › Sync Settings: read and write the settings now</extracomment>
        <translation>Sincronizar agora</translation>
    </message>
    <message id="Use a folder in iCloud Drive, OneDrive or Dropbox to use the same settings on your other computers. The newest change wins.">
        <source>Use a folder that Nextcloud, Syncthing or Dropbox keeps in step to use the same settings on your other computers. The newest change wins.</source>
        <extracomment>Settings › General › Sync Settings: the note under the group</extracomment>
        <translation>Use uma pasta sincronizada pelo Nextcloud, Syncthing ou Dropbox para ter as mesmas configurações nos seus outros computadores. A alteração mais recente prevalece.</translation>
    </message>
    <message id="Settings_TranslateInto">
        <source>Translate into</source>
        <extracomment>Settings › Translate: the target language row</extracomment>
        <translation>Traduzir para</translation>
    </message>
    <message id="Settings_TranslateIntoNote">
        <source>Speak in any language: Vazud recognizes it.</source>
        <extracomment>Settings › Translate: first line under the target language</extracomment>
        <translation>Fale em qualquer idioma: o Vazud o reconhece.</translation>
    </message>
    <message id="Settings_TranslateNote">
        <source>When you let go of the keys, what you said is translated and typed. Translating is a second, small OpenAI request on your account.</source>
        <extracomment>Settings › Translate: second line under the target language</extracomment>
        <translation>Quando você solta as teclas, o que você disse é traduzido e digitado. A tradução é uma segunda solicitação, pequena, à OpenAI, cobrada na sua conta.</translation>
    </message>
    <message id="Vazud %1">
        <source>Vazud %1</source>
        <extracomment>Settings › General › Updates: the running version, before any check; %1 is the version</extracomment>
        <translation>Vazud %1</translation>
    </message>
    <message id="Vazud %1 is up to date. Checked %2.">
        <source>Vazud %1 is up to date. Checked %2.</source>
        <extracomment>Settings › General › Updates: %1 is the running version, %2 the time of the last check</extracomment>
        <translation>O Vazud %1 está atualizado. Última verificação: %2.</translation>
    </message>
    <message id="Updates">
        <source>Updates</source>
        <extracomment>Settings › General: section header</extracomment>
        <translation>Atualizações</translation>
    </message>
    <message id="Check for updates automatically">
        <source>Check for updates automatically</source>
        <extracomment>Settings › General › Updates: switch for the daily check</extracomment>
        <translation>Verificar atualizações automaticamente</translation>
    </message>
    <message id="Check Now">
        <source>Check Now</source>
        <extracomment>Settings › General › Updates: checks for a new version</extracomment>
        <translation>Verificar agora</translation>
    </message>
    <message id="Update Now">
        <source>Update Now</source>
        <extracomment>Settings › General › Updates: installs the new version</extracomment>
        <translation>Atualizar agora</translation>
    </message>
    <message id="Quiblo Vazud asks %1 once a day whether there is a new version. The request contains nothing about you or this computer.">
        <source>Quiblo Vazud asks %1 once a day whether there is a new version. The request contains nothing about you or this computer.</source>
        <extracomment>Settings › General › Updates: footnote; %1 is the maker&apos;s website host name</extracomment>
        <translation>Uma vez por dia, o Quiblo Vazud pergunta a %1 se há uma nova versão. A solicitação não contém nada sobre você ou este computador.</translation>
    </message>
</context>
</TS>
