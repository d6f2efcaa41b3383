<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="CommandLine_SeeHelp">
        <source>Try “quiblo-vazud --help”.</source>
        <extracomment>Command line: after an error; the command must stay as it is</extracomment>
        <translation>‘quiblo-vazud --help’를 실행해 보세요.</translation>
    </message>
    <message id="CommandLine_Unknown">
        <source>Unknown option: %1</source>
        <extracomment>Command line: %1 is the option as the user typed it</extracomment>
        <translation>알 수 없는 옵션: %1</translation>
    </message>
    <message id="CommandLine_OneAction">
        <source>Give only one of --dictate, --translate, --finish and --cancel.</source>
        <extracomment>Command line: more than one action was given; the options stay as they are</extracomment>
        <translation>--dictate, --translate, --finish, --cancel 중 하나만 지정하세요.</translation>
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
        <translation>사용법: quiblo-vazud [--dictate | --translate | --finish | --cancel]

옵션 없이 실행하면 Quiblo Vazud를 시작하고, 이미 실행 중이면 실행 중인 Quiblo Vazud의 설정을 엽니다.
옵션은 실행 중인 Quiblo Vazud에 적용되므로 데스크톱 자체의 키보드 단축키에 연결해 사용할 수 있습니다.
  --dictate    포커스가 있는 창에 받아쓰기를 시작합니다(필요하면 앱을 시작합니다)
  --translate  포커스가 있는 창에 번역 입력을 시작합니다(필요하면 앱을 시작합니다)
  --finish     받아쓰기를 끝내고 텍스트를 입력합니다
  --cancel     입력하지 않고 받아쓰기를 취소합니다
  --version    버전을 출력합니다
  --help       이 도움말을 출력합니다
</translation>
    </message>
    <message id="CommandLine_NotHandedOver">
        <source>Could not hand the action to the running Quiblo Vazud.</source>
        <extracomment>Command line: the running app could not be reached, or refused the action</extracomment>
        <translation>실행 중인 Quiblo Vazud에 작업을 전달할 수 없습니다.</translation>
    </message>
    <message id="Settings_KeyStoreError.linux">
        <source>The keyring refused it (error %1).</source>
        <extracomment>Why the API key could not be saved; %1 is the keyring&apos;s error number</extracomment>
        <translation>키링에서 거부했습니다(오류 %1).</translation>
    </message>
    <message id="Problem_SessionClosed">
        <source>the session closed</source>
        <extracomment>Detail of a problem, in brackets</extracomment>
        <translation>세션이 종료됨</translation>
    </message>
    <message id="Problem_NoAnswer">
        <source>no answer from the realtime session in 10 seconds</source>
        <extracomment>Detail of a problem, in brackets</extracomment>
        <translation>10초 동안 실시간 세션의 응답이 없음</translation>
    </message>
    <message id="Problem_BadKey">
        <source>OpenAI didn&apos;t accept the API key. Check it in Vazud Settings.</source>
        <extracomment>Error card and key test: OpenAI rejected the API key</extracomment>
        <translation>OpenAI에서 API 키를 받아들이지 않았습니다. Vazud 설정에서 키를 확인하세요.</translation>
    </message>
    <message id="Problem_NoKey">
        <source>Add your OpenAI API key in Vazud Settings.</source>
        <extracomment>Error card and key test: no API key is stored</extracomment>
        <translation>Vazud 설정에서 OpenAI API 키를 추가하세요.</translation>
    </message>
    <message id="Problem_Quota">
        <source>Your OpenAI account has no credit left. Check billing on %1.</source>
        <extracomment>Error card and key test: the account has no credit; %1 is OpenAI&apos;s account web site</extracomment>
        <translation>OpenAI 계정에 남은 크레딧이 없습니다. %1에서 결제 정보를 확인하세요.</translation>
    </message>
    <message id="Problem_RateLimit">
        <source>OpenAI refused for now: too many requests, or no credit left. Check usage and billing on %1.</source>
        <extracomment>Error card and key test: OpenAI refused for now; %1 is OpenAI&apos;s account web site</extracomment>
        <translation>OpenAI에서 일시적으로 거부했습니다. 요청이 너무 많거나 남은 크레딧이 없습니다. %1에서 사용량과 결제 정보를 확인하세요.</translation>
    </message>
    <message id="Problem_NoAccess">
        <source>This API key can&apos;t use OpenAI&apos;s transcription model.</source>
        <extracomment>Error card and key test: the key may not use the model</extracomment>
        <translation>이 API 키로는 OpenAI의 음성 인식 모델을 사용할 수 없습니다.</translation>
    </message>
    <message id="Problem_Network">
        <source>Vazud couldn&apos;t reach OpenAI. Check the internet connection.</source>
        <extracomment>Error card and key test: OpenAI was not reachable</extracomment>
        <translation>Vazud가 OpenAI에 연결할 수 없습니다. 인터넷 연결을 확인하세요.</translation>
    </message>
    <message id="Problem_Server">
        <source>OpenAI had a problem on its side. Try again.</source>
        <extracomment>Error card and key test: OpenAI failed on its side</extracomment>
        <translation>OpenAI 측에 문제가 발생했습니다. 다시 시도하세요.</translation>
    </message>
    <message id="Problem_Other">
        <source>OpenAI couldn&apos;t turn this into text.</source>
        <extracomment>Error card: any other failure of the transcription</extracomment>
        <translation>OpenAI에서 이 음성을 텍스트로 변환하지 못했습니다.</translation>
    </message>
    <message id="Capsule_CantType.linux">
        <source>Vazud can&apos;t type here: it may be a password field, or the app refused the text. Copy the text and paste it there.</source>
        <extracomment>Error card: typing the text into the other application failed</extracomment>
        <translation>Vazud가 여기에 입력할 수 없습니다. 암호 입력란이거나 앱에서 텍스트를 거부했을 수 있습니다. 텍스트를 복사해서 직접 붙여 넣으세요.</translation>
    </message>
    <message id="Capsule_MicrophoneFailed.linux">
        <source>Vazud couldn&apos;t open the microphone. Check that one is connected and chosen in the sound settings.</source>
        <extracomment>Error card: opening the microphone failed</extracomment>
        <translation>Vazud가 마이크를 열 수 없습니다. 마이크가 연결되어 있고 사운드 설정에서 선택되어 있는지 확인하세요.</translation>
    </message>
    <message id="Problem_WithDetails">
        <source>%1 (%2)</source>
        <extracomment>A problem&apos;s message, then its status and code in brackets</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message id="Key_RightOption.linux">
        <source>Right Alt</source>
        <extracomment>A key on the PC keyboard</extracomment>
        <translation>오른쪽 Alt</translation>
    </message>
    <message id="Key_RightCommand.linux">
        <source>Right Super</source>
        <extracomment>A key on the PC keyboard</extracomment>
        <translation>오른쪽 Super</translation>
    </message>
    <message id="Key_RightControl.linux">
        <source>Right Ctrl</source>
        <extracomment>A key on the PC keyboard</extracomment>
        <translation>오른쪽 Ctrl</translation>
    </message>
    <message id="Key_Shift">
        <source>Shift</source>
        <extracomment>A key on the PC keyboard</extracomment>
        <translation>Shift</translation>
    </message>
    <message id="Settings_ModeToggle">
        <source>Press once to start, again to stop</source>
        <extracomment>Shortcut mode: tap the shortcut to start and again to stop</extracomment>
        <translation>한 번 눌러 시작, 다시 눌러 중지</translation>
    </message>
    <message id="Settings_ModeHold">
        <source>Hold to talk</source>
        <extracomment>Shortcut mode: talk while the shortcut is held</extracomment>
        <translation>누르고 있는 동안 말하기</translation>
    </message>
    <message id="Capsule_Listening">
        <source>Listening…</source>
        <extracomment>VoiceOver: the capsule</extracomment>
        <translation>듣는 중…</translation>
    </message>
    <message id="Capsule_CopyText">
        <source>Copy Text</source>
        <extracomment>Capsule error card: copies the text that could not be typed</extracomment>
        <translation>텍스트 복사</translation>
    </message>
    <message id="Capsule_OpenSettings">
        <source>Open Settings</source>
        <extracomment>Capsule error card</extracomment>
        <translation>설정 열기</translation>
    </message>
    <message id="Common_Close">
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message id="Problem_EmptyTranslation">
        <source>the translation was empty</source>
        <extracomment>Detail of a problem, in brackets</extracomment>
        <translation>번역 결과가 비어 있음</translation>
    </message>
    <message id="Problem_AnswerTooLarge">
        <source>the answer was too large</source>
        <extracomment>Detail of a problem, in brackets</extracomment>
        <translation>응답이 너무 큼</translation>
    </message>
    <message id="Problem_Redirected">
        <source>the server sent the request elsewhere</source>
        <extracomment>Detail of a problem, in brackets: the server answered with a redirect, which is not followed</extracomment>
        <translation>서버가 요청을 다른 곳으로 리디렉션함</translation>
    </message>
    <message id="Light">
        <source>Light</source>
        <extracomment>Appearance: light mode</extracomment>
        <translation>밝게</translation>
    </message>
    <message id="Dark">
        <source>Dark</source>
        <extracomment>Appearance: dark mode</extracomment>
        <translation>어둡게</translation>
    </message>
    <message id="System">
        <source>System</source>
        <extracomment>Appearance: follow the system&apos;s light or dark mode</extracomment>
        <translation>시스템</translation>
    </message>
    <message id="Privacy_HelpMicrophoneTitle.linux">
        <source>Microphone</source>
        <extracomment>Title of the help page about microphone access</extracomment>
        <translation>마이크</translation>
    </message>
    <message id="Privacy_HelpMicrophone.linux">
        <source>Quiblo Vazud records from the sound input chosen in its settings, or from the default input of your sound server (PulseAudio or PipeWire).
If nothing is recorded, check in your desktop&apos;s sound settings that a microphone is connected, selected and not muted.</source>
        <extracomment>Help page shown when the desktop has no sound settings to open</extracomment>
        <translation>Quiblo Vazud는 설정에서 선택한 사운드 입력이나 사운드 서버(PulseAudio 또는 PipeWire)의 기본 입력에서 녹음합니다.
아무것도 녹음되지 않으면 데스크톱의 사운드 설정에서 마이크가 연결 및 선택되어 있고 음소거되어 있지 않은지 확인하세요.</translation>
    </message>
    <message id="Privacy_HelpAccessibilityTitle.linux">
        <source>Typing into other applications</source>
        <extracomment>Title of the help page about typing permission</extracomment>
        <translation>다른 애플리케이션에 입력</translation>
    </message>
    <message id="Privacy_HelpAccessibility.linux">
        <source>Quiblo Vazud types the text through your desktop: with the XTEST extension on X11, the virtual keyboard of sway, Hyprland and other wlroots desktops, and the remote desktop permission on GNOME and KDE. Your session offers none of them now.
On GNOME or KDE, start Quiblo Vazud again and allow it to control the keyboard when the desktop asks. Elsewhere, log in to an X11 session (on the login screen, choose a session &quot;on Xorg&quot;) and start Quiblo Vazud again.</source>
        <extracomment>Help page about typing permission; XTEST, wlroots and Xorg are technical names</extracomment>
        <translation>Quiblo Vazud는 데스크톱을 통해 텍스트를 입력합니다. X11에서는 XTEST 확장을, sway, Hyprland 등 wlroots 기반 데스크톱에서는 가상 키보드를, GNOME과 KDE에서는 원격 데스크톱 권한을 사용합니다. 현재 세션에서는 이 중 어느 것도 사용할 수 없습니다.
GNOME이나 KDE에서는 Quiblo Vazud를 다시 시작하고, 데스크톱에서 요청하면 키보드 제어를 허용하세요. 그 밖의 환경에서는 X11 세션으로 로그인한 다음(로그인 화면에서 이름에 ‘on Xorg’가 붙은 세션을 선택하세요) Quiblo Vazud를 다시 시작하세요.</translation>
    </message>
    <message id="Privacy_HelpListenEventTitle.linux">
        <source>Keyboard shortcuts</source>
        <extracomment>Title of the help page about observing the keyboard</extracomment>
        <translation>키보드 단축키</translation>
    </message>
    <message id="Privacy_HelpListenEvent.linux">
        <source>Outside X11, Quiblo Vazud notices its shortcuts by reading the keyboard devices in /dev/input. Only members of the group &quot;input&quot; may read them.
Add yourself to that group in a terminal with: sudo usermod -aG input $USER
Then log out and in again.
Without that access, let your desktop&apos;s own keyboard shortcuts drive Quiblo Vazud: bind a key to the command quiblo-vazud --dictate and its release to quiblo-vazud --finish (also --translate and --cancel). The README shows how on sway and Hyprland.</source>
        <extracomment>Help page about observing the keyboard; keep the commands as they are</extracomment>
        <translation>X11이 아닌 환경에서 Quiblo Vazud는 /dev/input의 키보드 장치를 읽어 단축키를 감지합니다. 이 장치는 ‘input’ 그룹의 구성원만 읽을 수 있습니다.
터미널에서 다음 명령을 실행해 자신을 이 그룹에 추가하세요: sudo usermod -aG input $USER
그런 다음 로그아웃했다가 다시 로그인하세요.
이 권한이 없다면 데스크톱 자체의 키보드 단축키로 Quiblo Vazud를 조작하세요. 키를 누를 때 quiblo-vazud --dictate 명령을, 키를 뗄 때 quiblo-vazud --finish 명령을 연결합니다(--translate와 --cancel도 마찬가지입니다). sway와 Hyprland에서 설정하는 방법은 README에 나와 있습니다.</translation>
    </message>
    <message id="Platform_NoSessionBus.linux">
        <source>The desktop session has no message bus.</source>
        <extracomment>Why typing into other applications is not available</extracomment>
        <translation>데스크톱 세션에 메시지 버스가 없습니다.</translation>
    </message>
    <message id="Platform_NoPortal.linux">
        <source>The desktop has no portal service (xdg-desktop-portal).</source>
        <extracomment>Why typing into other applications is not available</extracomment>
        <translation>데스크톱에 포털 서비스(xdg-desktop-portal)가 없습니다.</translation>
    </message>
    <message id="Platform_NoRemoteDesktop.linux">
        <source>The desktop&apos;s portal does not let applications type (no RemoteDesktop portal).</source>
        <extracomment>Why typing into other applications is not available</extracomment>
        <translation>데스크톱 포털에서 애플리케이션의 입력을 허용하지 않습니다(RemoteDesktop 포털 없음).</translation>
    </message>
    <message id="Platform_OldRemoteDesktop.linux">
        <source>The desktop&apos;s RemoteDesktop portal is too old to remember your permission.</source>
        <extracomment>Why typing into other applications is not available</extracomment>
        <translation>데스크톱의 RemoteDesktop 포털이 너무 오래되어 권한을 기억할 수 없습니다.</translation>
    </message>
    <message id="Platform_NoPortalKeyboard.linux">
        <source>The desktop&apos;s RemoteDesktop portal offers no keyboard.</source>
        <extracomment>Why typing into other applications is not available</extracomment>
        <translation>데스크톱의 RemoteDesktop 포털에서 키보드를 제공하지 않습니다.</translation>
    </message>
    <message id="Acknowledgements_Purpose_Qt">
        <source>Windows, settings and networking</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>창, 설정 및 네트워크</translation>
    </message>
    <message id="Acknowledgements_Purpose_Boost">
        <source>Live transcription connection (Beast, Asio)</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>실시간 음성 인식 연결(Beast, Asio)</translation>
    </message>
    <message id="Acknowledgements_Purpose_OpenSSL">
        <source>Secure connections and update signatures</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>보안 연결 및 업데이트 서명</translation>
    </message>
    <message id="Acknowledgements_Purpose_PulseAudio">
        <source>Recording from the microphone</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>마이크 녹음</translation>
    </message>
    <message id="Acknowledgements_Purpose_libsecret">
        <source>Keeping the API key in the keyring</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>키링에 API 키 보관</translation>
    </message>
    <message id="Acknowledgements_Purpose_GLib">
        <source>Support library of the keyring and accessibility</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>키링 및 접근성 지원 라이브러리</translation>
    </message>
    <message id="Acknowledgements_Purpose_libX11">
        <source>Talking to the X display</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>X 디스플레이와 통신</translation>
    </message>
    <message id="Acknowledgements_Purpose_libXi">
        <source>Watching the shortcut keys</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>단축키 감지</translation>
    </message>
    <message id="Acknowledgements_Purpose_libXtst">
        <source>Typing the text</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>텍스트 입력</translation>
    </message>
    <message id="Acknowledgements_Purpose_libevdev">
        <source>Reading the keyboard outside X</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>X 외의 환경에서 키보드 읽기</translation>
    </message>
    <message id="Acknowledgements_Purpose_Wayland">
        <source>Typing and finding the focused window on Wayland</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Wayland에서 입력 및 포커스가 있는 창 찾기</translation>
    </message>
    <message id="Acknowledgements_Purpose_libxkbcommon">
        <source>Keyboard layouts for typing on Wayland</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Wayland 입력용 키보드 배열</translation>
    </message>
    <message id="Acknowledgements_Purpose_AT-SPI">
        <source>Finding the focused text field</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>포커스가 있는 텍스트 필드 찾기</translation>
    </message>
    <message id="Acknowledgements_Purpose_libarchive">
        <source>Unpacking updates</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>업데이트 압축 풀기</translation>
    </message>
    <message id="Acknowledgements_Purpose_D-Bus">
        <source>Talking to the desktop&apos;s services</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>데스크톱 서비스와 통신</translation>
    </message>
    <message id="Acknowledgements_Purpose_libglvnd">
        <source>Drawing the capsule</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>캡슐 그리기</translation>
    </message>
    <message id="Settings_CountInstallationNote.linux">
        <source>Once a day, Quiblo Vazud tells %1 that this installation is in use: the app version, the system version and a number made from this computer with a one-way code, so it says nothing about it. Nothing about you, your words or your audio.</source>
        <extracomment>Settings › Privacy: under Count this installation, followed by the website&apos;s host name</extracomment>
        <translation>Quiblo Vazud는 하루에 한 번 이 설치가 사용 중임을 %1에 알립니다. 앱 버전, 시스템 버전, 그리고 이 컴퓨터에서 단방향 해시로 만든 번호를 보내며, 이 번호로는 컴퓨터에 대해 아무것도 알 수 없습니다. 사용자 본인이나 말한 내용, 음성에 관한 정보는 전혀 보내지 않습니다.</translation>
    </message>
    <message id="Use it to write a review on %1. It stands for this installation only and says nothing about you or your computer.">
        <source>Use it to write a review on %1. It stands for this installation only and says nothing about you or your computer.</source>
        <extracomment>Settings › General: under the installation ID</extracomment>
        <translation>%1에서 리뷰를 작성할 때 사용합니다. 이 설치만을 나타내며 사용자나 컴퓨터에 관한 정보는 담고 있지 않습니다.</translation>
    </message>
    <message id="Reviews on the website need Count this installation turned on.">
        <source>Reviews on the website need Count this installation turned on.</source>
        <extracomment>Settings › General: under the installation ID while counting is off</extracomment>
        <translation>웹사이트에 리뷰를 작성하려면 ‘이 설치를 집계에 포함’을 켜야 합니다.</translation>
    </message>
    <message id="Choose 1 to 5 stars.">
        <source>Choose 1 to 5 stars.</source>
        <extracomment>Review window: the server refused the rating</extracomment>
        <translation>별을 1~5개 선택하세요.</translation>
    </message>
    <message id="The name to show must be 2 to 60 characters, on one line.">
        <source>The name to show must be 2 to 60 characters, on one line.</source>
        <extracomment>Review window: the server refused the name</extracomment>
        <translation>표시할 이름은 한 줄로 2~60자여야 합니다.</translation>
    </message>
    <message id="The review must be 20 to 800 characters.">
        <source>The review must be 20 to 800 characters.</source>
        <extracomment>Review window: the server refused the text</extracomment>
        <translation>리뷰는 20~800자여야 합니다.</translation>
    </message>
    <message id="%1 did not accept the review (%2). Please try again later.">
        <source>%1 did not accept the review (%2). Please try again later.</source>
        <extracomment>Review window: the server refused a field the user cannot change, named in parentheses</extracomment>
        <translation>%1에서 리뷰를 받아들이지 않았습니다(%2). 나중에 다시 시도하세요.</translation>
    </message>
    <message id="Too many reviews were sent from this network. Please try again later; what you wrote stays here.">
        <source>Too many reviews were sent from this network. Please try again later; what you wrote stays here.</source>
        <extracomment>Review window: the server&apos;s rate limit</extracomment>
        <translation>이 네트워크에서 보낸 리뷰가 너무 많습니다. 나중에 다시 시도하세요. 작성한 내용은 그대로 남아 있습니다.</translation>
    </message>
    <message id="%1 could not be reached. Please try again later; what you wrote stays here.">
        <source>%1 could not be reached. Please try again later; what you wrote stays here.</source>
        <extracomment>Review window: no connection or a server error</extracomment>
        <translation>%1에 연결할 수 없습니다. 나중에 다시 시도하세요. 작성한 내용은 그대로 남아 있습니다.</translation>
    </message>
    <message id="Vazud could not install the update">
        <source>Vazud could not install the update</source>
        <translation>Vazud가 업데이트를 설치하지 못했습니다</translation>
    </message>
    <message id="Download it from %1 instead, then drag the new Quiblo Vazud from the disk image to Applications. Your workspaces and settings stay..linux">
        <source>Download it from %1 instead and install it again. Your workspaces and settings stay.</source>
        <translation>대신 %1에서 다운로드하여 다시 설치하세요. 작업 공간과 설정은 그대로 유지됩니다.</translation>
    </message>
    <message id="Download">
        <source>Download</source>
        <extracomment>Update alert: downloads the new version</extracomment>
        <translation>다운로드</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <extracomment>Review window: closes the window; what was written stays
----------
Update progress window: stops the download</extracomment>
        <translation>취소</translation>
    </message>
    <message id="Downloading…">
        <source>Downloading…</source>
        <extracomment>Update progress window</extracomment>
        <translation>다운로드 중…</translation>
    </message>
    <message id="Getting ready…">
        <source>Getting ready…</source>
        <extracomment>Update progress window</extracomment>
        <translation>준비 중…</translation>
    </message>
    <message id="Installing. Quiblo Vazud opens again in a moment.">
        <source>Installing. Quiblo Vazud opens again in a moment.</source>
        <extracomment>Update progress window</extracomment>
        <translation>설치 중입니다. 잠시 후 Quiblo Vazud가 다시 열립니다.</translation>
    </message>
    <message id="Quiblo Vazud needs to quit to finish. Then click Restart Vazud.">
        <source>Quiblo Vazud needs to quit to finish. Then click Restart Vazud.</source>
        <extracomment>Update progress window</extracomment>
        <translation>완료하려면 Quiblo Vazud를 종료해야 합니다. 그런 다음 ‘Vazud 다시 시작’을 클릭하세요.</translation>
    </message>
    <message id="Settings for %1 are already in this folder.">
        <source>Settings for %1 are already in this folder.</source>
        <extracomment>Settings sync: turning it on with a folder that has this app&apos;s settings</extracomment>
        <translation>이 폴더에 이미 %1 설정이 있습니다.</translation>
    </message>
    <message id="Use Folder Settings">
        <source>Use Folder Settings</source>
        <extracomment>Settings sync: apply the settings in the folder</extracomment>
        <translation>폴더 설정 사용</translation>
    </message>
    <message id="Use This Computer's Settings">
        <source>Use This Computer&apos;s Settings</source>
        <extracomment>Settings sync: overwrite the folder with this computer&apos;s settings</extracomment>
        <translation>이 컴퓨터의 설정 사용</translation>
    </message>
    <message id="Choose a folder in iCloud Drive, OneDrive or Dropbox. The settings go into its Quiblo Settings folder.">
        <source>Choose a folder that Nextcloud, Syncthing or Dropbox keeps in step. The settings go into its Quiblo Settings folder.</source>
        <extracomment>Settings sync: the folder panel&apos;s message</extracomment>
        <translation>Nextcloud, Syncthing, Dropbox 등으로 동기화되는 폴더를 선택하세요. 설정은 그 안의 ‘Quiblo Settings’ 폴더에 저장됩니다.</translation>
    </message>
    <message id="Use This Folder">
        <source>Use This Folder</source>
        <extracomment>Button of the folder chooser</extracomment>
        <translation>이 폴더 사용</translation>
    </message>
    <message id="Relative_Now">
        <source>now</source>
        <extracomment>A moment in the past: just now</extracomment>
        <translation>방금</translation>
    </message>
    <message id="Relative_MinuteAgo">
        <source>1 minute ago</source>
        <extracomment>A moment in the past</extracomment>
        <translation>1분 전</translation>
    </message>
    <message id="Relative_MinutesAgo">
        <source>%1 minutes ago</source>
        <extracomment>A moment in the past; %1 is a number</extracomment>
        <translation>%1분 전</translation>
    </message>
    <message id="Relative_HourAgo">
        <source>1 hour ago</source>
        <extracomment>A moment in the past</extracomment>
        <translation>1시간 전</translation>
    </message>
    <message id="Relative_HoursAgo">
        <source>%1 hours ago</source>
        <extracomment>A moment in the past; %1 is a number</extracomment>
        <translation>%1시간 전</translation>
    </message>
    <message id="Relative_Yesterday">
        <source>yesterday</source>
        <extracomment>A moment in the past</extracomment>
        <translation>어제</translation>
    </message>
    <message id="Relative_DaysAgo">
        <source>%1 days ago</source>
        <extracomment>A moment in the past; %1 is a number</extracomment>
        <translation>%1일 전</translation>
    </message>
    <message id="Last synced %1">
        <source>Last synced %1</source>
        <extracomment>Settings › General › Sync Settings: status, e.g. Last synced 2 minutes ago</extracomment>
        <translation>마지막 동기화: %1</translation>
    </message>
    <message id="Waiting for the folder">
        <source>Waiting for the folder</source>
        <extracomment>Settings › General › Sync Settings: status when the folder is missing or offline</extracomment>
        <translation>폴더를 기다리는 중</translation>
    </message>
    <message id="Couldn't read the settings in the folder">
        <source>Couldn&apos;t read the settings in the folder</source>
        <extracomment>Settings › General › Sync Settings: status when the file is invalid</extracomment>
        <translation>폴더의 설정을 읽을 수 없음</translation>
    </message>
    <message id="Vazud %1 fixes an important problem">
        <source>Vazud %1 fixes an important problem</source>
        <extracomment>Update alert for a release that fixes a critical problem</extracomment>
        <translation>Vazud %1에서 중요한 문제가 해결되었습니다</translation>
    </message>
    <message id="Please update now. You have Quiblo Vazud %1. Quiblo Vazud installs the update and opens again in a moment. Your workspaces and settings stay.">
        <source>Please update now. You have Quiblo Vazud %1. Quiblo Vazud installs the update and opens again in a moment. Your workspaces and settings stay.</source>
        <extracomment>Update alert for a release that fixes a critical problem</extracomment>
        <translation>지금 업데이트하세요. 현재 Quiblo Vazud %1 버전을 사용하고 있습니다. Quiblo Vazud가 업데이트를 설치하고 잠시 후 다시 열립니다. 작업 공간과 설정은 그대로 유지됩니다.</translation>
    </message>
    <message id="Vazud %1 is available">
        <source>Vazud %1 is available</source>
        <extracomment>Update alert
----------
Settings › General › Updates: %1 is the new version</extracomment>
        <translation>Vazud %1 버전을 사용할 수 있습니다</translation>
    </message>
    <message id="You have Quiblo Vazud %1. The update is free: Quiblo Vazud installs it and opens again in a moment. Your workspaces and settings stay.">
        <source>You have Quiblo Vazud %1. The update is free: Quiblo Vazud installs it and opens again in a moment. Your workspaces and settings stay.</source>
        <extracomment>Update alert</extracomment>
        <translation>현재 Quiblo Vazud %1 버전을 사용하고 있습니다. 업데이트는 무료이며, Quiblo Vazud가 업데이트를 설치하고 잠시 후 다시 열립니다. 작업 공간과 설정은 그대로 유지됩니다.</translation>
    </message>
    <message id="Update">
        <source>Update</source>
        <extracomment>Update alert: installs the new version</extracomment>
        <translation>업데이트</translation>
    </message>
    <message id="What's New">
        <source>What&apos;s New</source>
        <extracomment>Update alert: opens the release notes
----------
About: a link in the Links group</extracomment>
        <translation>새로운 기능</translation>
    </message>
    <message id="Later">
        <source>Later</source>
        <extracomment>Update alert: closes it</extracomment>
        <translation>나중에</translation>
    </message>
    <message id="Vazud is up to date">
        <source>Vazud is up to date</source>
        <translation>Vazud가 최신 버전입니다</translation>
    </message>
    <message id="You have the newest version, Quiblo Vazud %1.">
        <source>You have the newest version, Quiblo Vazud %1.</source>
        <translation>최신 버전(Quiblo Vazud %1)을 사용하고 있습니다.</translation>
    </message>
    <message id="Vazud could not check for updates">
        <source>Vazud could not check for updates</source>
        <translation>Vazud가 업데이트를 확인하지 못했습니다</translation>
    </message>
    <message id="%1 could not be reached. Check the internet connection and try again.">
        <source>%1 could not be reached. Check the internet connection and try again.</source>
        <extracomment>%1 is the host name of the maker&apos;s website</extracomment>
        <translation>%1에 연결할 수 없습니다. 인터넷 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message id="Version %1">
        <source>Version %1</source>
        <extracomment>About: %1 is the version and build, such as 1.4 (212)</extracomment>
        <translation>버전 %1</translation>
    </message>
    <message id="About_Description">
        <source>Talk instead of typing: hold a shortcut, speak, and the text appears in whatever field has the focus. Transcribed by OpenAI with your own API key.</source>
        <extracomment>About: what the app does, under its name</extracomment>
        <translation>타이핑 대신 말하세요. 단축키를 누른 채 말하면 포커스가 있는 입력란에 텍스트가 나타납니다. 사용자 본인의 API 키로 OpenAI가 텍스트로 변환합니다.</translation>
    </message>
    <message id="Links">
        <source>Links</source>
        <extracomment>About: title of the group of links</extracomment>
        <translation>링크</translation>
    </message>
    <message id="Privacy">
        <source>Privacy</source>
        <extracomment>About: title of the privacy group</extracomment>
        <translation>개인정보 보호</translation>
    </message>
    <message id="Free for everyone, no account, no ads.">
        <source>Free for everyone, no account, no ads.</source>
        <extracomment>About: the family&apos;s line under the description</extracomment>
        <translation>누구나 무료, 계정도 광고도 없습니다.</translation>
    </message>
    <message id="About_PrivacyText">
        <source>Vazud sends your audio to OpenAI only, with your own API key, and keeps nothing.</source>
        <extracomment>About: the privacy group&apos;s text</extracomment>
        <translation>Vazud는 사용자 본인의 API 키로 음성을 OpenAI에만 보내며, 아무것도 보관하지 않습니다.</translation>
    </message>
    <message id="Privacy Policy">
        <source>Privacy Policy</source>
        <extracomment>link to the privacy policy, in About and in Help</extracomment>
        <translation>개인정보 처리방침</translation>
    </message>
    <message id="About %1">
        <source>About %1</source>
        <extracomment>app menu item and window title; %1 is the app&apos;s name</extracomment>
        <translation>%1 정보</translation>
    </message>
    <message id="Settings…">
        <source>Settings…</source>
        <extracomment>About window: button that opens the settings</extracomment>
        <translation>설정…</translation>
    </message>
    <message id="Write a Review">
        <source>Write a Review</source>
        <extracomment>About window: button that opens the review window
----------
Title of the review window</extracomment>
        <translation>리뷰 작성</translation>
    </message>
    <message id="Support">
        <source>Support</source>
        <extracomment>About: a link in the Links group</extracomment>
        <translation>지원</translation>
    </message>
    <message id="Write a Review…">
        <source>Write a Review…</source>
        <extracomment>About: opens the review window
----------
Settings › General › Review: opens the review window</extracomment>
        <translation>리뷰 작성…</translation>
    </message>
    <message id="Buy Me a Coffee…">
        <source>Buy Me a Coffee…</source>
        <extracomment>About: a link in the Links group
----------
Settings sidebar: the link to the coffee section of the maker&apos;s website</extracomment>
        <translation>커피 한 잔 사 주기…</translation>
    </message>
    <message id="Help">
        <source>Help</source>
        <extracomment>About: a link in the Links group</extracomment>
        <translation>도움말</translation>
    </message>
    <message id="Acknowledgements">
        <source>Acknowledgements</source>
        <extracomment>About button and window title; the open source software in the app and its licenses</extracomment>
        <translation>감사의 말</translation>
    </message>
    <message id="Hide License">
        <source>Hide License</source>
        <extracomment>Acknowledgements: closes a licence text</extracomment>
        <translation>라이선스 숨기기</translation>
    </message>
    <message id="Show License">
        <source>Show License</source>
        <extracomment>Acknowledgements: shows a licence text</extracomment>
        <translation>라이선스 보기</translation>
    </message>
    <message id="Quiblo Vazud includes this open source software. Thank you to everyone who works on it.">
        <source>Quiblo Vazud includes this open source software. Thank you to everyone who works on it.</source>
        <extracomment>Acknowledgements: the introduction above the list</extracomment>
        <translation>Quiblo Vazud에는 다음 오픈 소스 소프트웨어가 포함되어 있습니다. 개발에 참여하는 모든 분께 감사드립니다.</translation>
    </message>
    <message id="Website">
        <source>Website</source>
        <extracomment>link to a project&apos;s website</extracomment>
        <translation>웹사이트</translation>
    </message>
    <message id="Permissions_Title.linux">
        <source>Permissions</source>
        <extracomment>Settings › General: title of the permissions group</extracomment>
        <translation>권한</translation>
    </message>
    <message id="Permissions_Note.linux">
        <source>Linux asks nothing: the microphone comes from your sound server, typing from the X server&apos;s XTEST extension, and the shortcut keys from the X server or, outside X11, from the keyboard devices. Allow… explains how to fix what is missing.</source>
        <extracomment>Settings › General: under the permissions group; XTEST and X11 are technical names</extracomment>
        <translation>Linux에서는 권한을 묻지 않습니다. 마이크는 사운드 서버에서, 입력은 X 서버의 XTEST 확장에서, 단축키는 X 서버에서(X11이 아닌 환경에서는 키보드 장치에서) 가져옵니다. 빠진 것이 있으면 ‘허용…’에서 해결 방법을 확인하세요.</translation>
    </message>
    <message id="Permissions_Allowed.linux">
        <source>Allowed</source>
        <extracomment>Settings › General: a permission the app has</extracomment>
        <translation>허용됨</translation>
    </message>
    <message id="Permissions_Allow.linux">
        <source>Allow…</source>
        <extracomment>Settings › General: button that shows how to give the app a permission</extracomment>
        <translation>허용…</translation>
    </message>
    <message id="Settings_Microphone">
        <source>Microphone</source>
        <extracomment>Settings › General: the microphone row</extracomment>
        <translation>마이크</translation>
    </message>
    <message id="Permissions_MicrophoneWhy.linux">
        <source>To hear you while a shortcut is active.</source>
        <extracomment>Settings › General: why the app needs the microphone</extracomment>
        <translation>단축키를 사용하는 동안 음성을 듣는 데 필요합니다.</translation>
    </message>
    <message id="Permissions_Accessibility.linux">
        <source>Typing</source>
        <extracomment>Settings › General: the permission to type into other windows</extracomment>
        <translation>입력</translation>
    </message>
    <message id="Permissions_AccessibilityWhy.linux">
        <source>To type the text where you were writing. Needs an X11 session.</source>
        <extracomment>Settings › General: why the app needs to type; X11 is a technical name</extracomment>
        <translation>작성하던 곳에 텍스트를 입력하는 데 필요합니다. X11 세션이 있어야 합니다.</translation>
    </message>
    <message id="Permissions_InputMonitoring.linux">
        <source>Keyboard</source>
        <extracomment>Settings › General: the permission to read the shortcut keys</extracomment>
        <translation>키보드</translation>
    </message>
    <message id="Permissions_InputMonitoringWhy.linux">
        <source>To notice the shortcut keys, Vazud reads the keyboard in /dev/input, which needs membership of the group &quot;input&quot;. It reacts only to its own shortcut keys and Esc.</source>
        <extracomment>Settings › General: why the app reads the keyboard; keep /dev/input and &quot;input&quot;</extracomment>
        <translation>단축키를 감지하기 위해 Vazud는 /dev/input의 키보드를 읽으며, 이를 위해서는 ‘input’ 그룹의 구성원이어야 합니다. Vazud는 자체 단축키와 Esc에만 반응합니다.</translation>
    </message>
    <message id="Settings_SectionShortcuts">
        <source>Keyboard shortcuts</source>
        <extracomment>Settings › General: title of the shortcuts group</extracomment>
        <translation>키보드 단축키</translation>
    </message>
    <message id="Settings_ShortcutsNote">
        <source>Esc cancels: nothing is typed. When you let go of the keys, the text is typed where the cursor was when you started.</source>
        <extracomment>Settings › General: under the shortcuts group</extracomment>
        <translation>Esc를 누르면 취소되며 아무것도 입력되지 않습니다. 키를 떼면 시작할 때 커서가 있던 곳에 텍스트가 입력됩니다.</translation>
    </message>
    <message id="Settings_Mode">
        <source>Mode</source>
        <extracomment>Settings › General: how the shortcut keys work</extracomment>
        <translation>모드</translation>
    </message>
    <message id="Settings_ModeNote">
        <source>Hold the keys while you talk, or press once to start and again to stop.</source>
        <extracomment>Settings › General: explains the two shortcut modes</extracomment>
        <translation>말하는 동안 키를 누르고 있거나, 한 번 눌러 시작하고 다시 눌러 중지하세요.</translation>
    </message>
    <message id="Settings_DictateKeys">
        <source>Dictate</source>
        <extracomment>Settings › General: the shortcut that types what you say</extracomment>
        <translation>받아쓰기</translation>
    </message>
    <message id="Settings_TranslateKeys">
        <source>Translate</source>
        <extracomment>Settings › General: the shortcut that types what you say in another language</extracomment>
        <translation>번역</translation>
    </message>
    <message id="Settings_SectionDictation">
        <source>Dictation</source>
        <extracomment>Settings › General: title of the dictation group</extracomment>
        <translation>받아쓰기</translation>
    </message>
    <message id="Settings_DefaultMicrophone">
        <source>Default microphone</source>
        <extracomment>Settings › General: the sound server&apos;s default input</extracomment>
        <translation>기본 마이크</translation>
    </message>
    <message id="Settings_SpokenLanguage">
        <source>Spoken language</source>
        <extracomment>Settings › General: the language the user speaks</extracomment>
        <translation>말하는 언어</translation>
    </message>
    <message id="Settings_SpokenLanguageNote">
        <source>Choosing your language helps with punctuation and questions.</source>
        <extracomment>Settings › General: under the spoken language row</extracomment>
        <translation>언어를 선택하면 문장 부호와 의문문을 더 정확하게 처리합니다.</translation>
    </message>
    <message id="Settings_SpokenLanguageAutomatic">
        <source>Automatic</source>
        <extracomment>Settings › General: the transcription detects the spoken language</extracomment>
        <translation>자동</translation>
    </message>
    <message id="Settings_ShowWords">
        <source>Show words while speaking</source>
        <extracomment>Settings › General: toggle</extracomment>
        <translation>말하는 동안 단어 표시</translation>
    </message>
    <message id="Settings_ShowWordsNote">
        <source>The capsule grows into a card with the latest words.</source>
        <extracomment>Settings › General: under the show words toggle</extracomment>
        <translation>캡슐이 카드로 커지며 최근 단어를 보여 줍니다.</translation>
    </message>
    <message id="Language_Label">
        <source>Language</source>
        <extracomment>Settings › General: the language of the app&apos;s own texts</extracomment>
        <translation>언어</translation>
    </message>
    <message id="Language_System.linux">
        <source>System default</source>
        <extracomment>Settings › General: the app follows the desktop&apos;s language</extracomment>
        <translation>시스템 기본값</translation>
    </message>
    <message id="Language_RestartNote">
        <source>Quiblo Vazud uses the new language after it restarts.</source>
        <extracomment>Settings › General: shown after the user picks another language</extracomment>
        <translation>Quiblo Vazud를 다시 시작하면 새 언어가 적용됩니다.</translation>
    </message>
    <message id="Settings_FinalPassNote">
        <source>When you let go of the keys, Vazud transcribes the whole recording once more for correct punctuation.</source>
        <extracomment>Settings › General: under the dictation group</extracomment>
        <translation>키를 떼면 Vazud가 문장 부호를 정확하게 넣기 위해 녹음 전체를 한 번 더 텍스트로 변환합니다.</translation>
    </message>
    <message id="Appearance">
        <source>Appearance</source>
        <extracomment>Settings › General: light or dark windows</extracomment>
        <translation>모양</translation>
    </message>
    <message id="Copied">
        <source>Copied</source>
        <extracomment>Settings › General: the Copy button for the installation ID, for a moment after copying</extracomment>
        <translation>복사됨</translation>
    </message>
    <message id="Copy">
        <source>Copy</source>
        <extracomment>Settings › General: copies the installation ID</extracomment>
        <translation>복사</translation>
    </message>
    <message id="Count this installation">
        <source>Count this installation</source>
        <extracomment>Settings › Privacy: switch that allows the daily installation report</extracomment>
        <translation>이 설치를 집계에 포함</translation>
    </message>
    <message id="Installation ID">
        <source>Installation ID</source>
        <extracomment>Settings › General: the installation&apos;s ID, under Count this installation</extracomment>
        <translation>설치 ID</translation>
    </message>
    <message id="Write a Review on %1">
        <source>Write a Review on %1</source>
        <extracomment>Settings › General: opens the review page on %1 (the website&apos;s host name) for this installation</extracomment>
        <translation>%1에 리뷰 작성</translation>
    </message>
    <message id="Suggest a Feature…">
        <source>Suggest a Feature…</source>
        <extracomment>Settings › General: opens the suggest-a-feature page for this installation</extracomment>
        <translation>기능 제안…</translation>
    </message>
    <message id="Settings_StartAtSignIn">
        <source>Start Vazud when I sign in</source>
        <extracomment>Settings › General: starts the app when the user signs in to the desktop</extracomment>
        <translation>로그인할 때 Vazud 시작</translation>
    </message>
    <message id="Tray_StartDictating">
        <source>Start Dictating</source>
        <extracomment>Tray menu: starts a dictation</extracomment>
        <translation>받아쓰기 시작</translation>
    </message>
    <message id="Tray_StopDictating">
        <source>Stop Dictating</source>
        <extracomment>Tray menu: finishes the running dictation and types it</extracomment>
        <translation>받아쓰기 중지</translation>
    </message>
    <message id="Tray_StartTranslating">
        <source>Start Translating</source>
        <extracomment>Tray menu: starts a dictation that is translated before it is typed</extracomment>
        <translation>번역 시작</translation>
    </message>
    <message id="Tray_StopTranslating">
        <source>Stop Translating</source>
        <extracomment>Tray menu: finishes the running translation and types it</extracomment>
        <translation>번역 중지</translation>
    </message>
    <message id="Tray_Settings">
        <source>Settings…</source>
        <extracomment>Tray menu: opens the settings window</extracomment>
        <translation>설정…</translation>
    </message>
    <message id="Tray_CheckForUpdates">
        <source>Check for Updates…</source>
        <extracomment>Tray menu: asks the website for a newer version</extracomment>
        <translation>업데이트 확인…</translation>
    </message>
    <message id="Tray_UpdateAvailable">
        <source>Update Available…</source>
        <extracomment>Tray menu: a newer version is known; shows what it brings and offers to install it</extracomment>
        <translation>업데이트 있음…</translation>
    </message>
    <message id="About_WhatsNew">
        <source>What’s New</source>
        <extracomment>Opens the website&apos;s page of recent changes</extracomment>
        <translation>새로운 기능</translation>
    </message>
    <message id="Review_Write">
        <source>Write a Review…</source>
        <extracomment>Opens the review window</extracomment>
        <translation>리뷰 작성…</translation>
    </message>
    <message id="Review_Sent">
        <source>Review Sent</source>
        <extracomment>Disabled menu item: a review was already sent</extracomment>
        <translation>리뷰 보냄</translation>
    </message>
    <message id="Idea_Suggest">
        <source>Suggest a Feature…</source>
        <extracomment>Opens the website&apos;s page for ideas</extracomment>
        <translation>기능 제안…</translation>
    </message>
    <message id="Settings_BuyCoffee">
        <source>Buy Me a Coffee…</source>
        <extracomment>Opens the page for tipping the maker</extracomment>
        <translation>커피 한 잔 사 주기…</translation>
    </message>
    <message id="Tray_About">
        <source>About Vazud</source>
        <extracomment>Tray menu: opens the About window</extracomment>
        <translation>Vazud 정보</translation>
    </message>
    <message id="Tray_Quit">
        <source>Quit</source>
        <extracomment>Tray menu: ends the app</extracomment>
        <translation>종료</translation>
    </message>
    <message id="Tray_NoTrayHost.linux">
        <source>Your desktop shows no tray icons, so Vazud’s menu is hidden. The shortcuts still work, and opening Vazud again from the app menu brings back this window. To get the menu, turn on tray icons in your desktop (on GNOME, the AppIndicator extension).</source>
        <extracomment>Said once in the settings window when the desktop has no tray for the app&apos;s icon</extracomment>
        <translation>데스크톱에 트레이 아이콘이 표시되지 않아 Vazud 메뉴가 숨겨져 있습니다. 단축키는 계속 작동하며, 앱 메뉴에서 Vazud를 다시 열면 이 창이 다시 나타납니다. 메뉴를 사용하려면 데스크톱에서 트레이 아이콘을 켜세요(GNOME에서는 AppIndicator 확장).</translation>
    </message>
    <message id="Settings_ApiKeyNote.linux">
        <source>Kept in your desktop keyring on this computer.</source>
        <extracomment>Settings › OpenAI: where the API key is stored, under the key row</extracomment>
        <translation>이 컴퓨터의 데스크톱 키링에 보관됩니다.</translation>
    </message>
    <message id="Settings_KeyStored">
        <source>A key is saved.</source>
        <extracomment>Settings › OpenAI: under the key row, followed by the masked key</extracomment>
        <translation>키가 저장되어 있습니다.</translation>
    </message>
    <message id="Settings_NoKey">
        <source>No key saved yet.</source>
        <extracomment>Settings › OpenAI: under the key row</extracomment>
        <translation>아직 저장된 키가 없습니다.</translation>
    </message>
    <message id="Settings_SectionKey">
        <source>OpenAI API key</source>
        <extracomment>Settings › OpenAI: group title</extracomment>
        <translation>OpenAI API 키</translation>
    </message>
    <message id="Settings_PayNote">
        <source>Vazud uses your own OpenAI account: OpenAI charges you per minute of audio. Quiblo Vazud itself is free.</source>
        <extracomment>Settings › OpenAI: under the API key group</extracomment>
        <translation>Vazud는 사용자 본인의 OpenAI 계정을 사용하며, OpenAI에서 음성 1분당 요금을 청구합니다. Quiblo Vazud 자체는 무료입니다.</translation>
    </message>
    <message id="Settings_ApiKey">
        <source>API key</source>
        <extracomment>Settings › OpenAI: label of the key field</extracomment>
        <translation>API 키</translation>
    </message>
    <message id="Settings_RemoveKey">
        <source>Remove</source>
        <extracomment>Settings › OpenAI: button that deletes the stored key</extracomment>
        <translation>삭제</translation>
    </message>
    <message id="Settings_TestKey">
        <source>Test Key</source>
        <extracomment>Settings › OpenAI: button that tries the key with OpenAI</extracomment>
        <translation>키 테스트</translation>
    </message>
    <message id="Settings_SaveKey">
        <source>Save</source>
        <extracomment>Settings › OpenAI: button that stores the typed key</extracomment>
        <translation>저장</translation>
    </message>
    <message id="Settings_GetKey">
        <source>Get an API key at %1</source>
        <extracomment>Settings › OpenAI: link to OpenAI&apos;s key page; %1 is its host name</extracomment>
        <translation>%1에서 API 키 받기</translation>
    </message>
    <message id="Settings_KeyLooksWrong.linux">
        <source>This doesn&apos;t look like an OpenAI API key. It starts with %1.</source>
        <extracomment>Settings › OpenAI: the typed key is not saved; %1 is the key prefix</extracomment>
        <translation>OpenAI API 키가 아닌 것 같습니다. OpenAI API 키는 %1로 시작합니다.</translation>
    </message>
    <message id="Settings_KeySaveFailed">
        <source>The key couldn&apos;t be saved: %1</source>
        <extracomment>Settings › OpenAI: %1 is the keyring&apos;s reason</extracomment>
        <translation>키를 저장할 수 없습니다: %1</translation>
    </message>
    <message id="Settings_KeySaved">
        <source>Key saved.</source>
        <extracomment>Settings › OpenAI: after saving the key</extracomment>
        <translation>키를 저장했습니다.</translation>
    </message>
    <message id="Settings_KeyTesting">
        <source>Testing the key with OpenAI…</source>
        <extracomment>Settings › OpenAI: while the key test runs</extracomment>
        <translation>OpenAI에서 키를 테스트하는 중…</translation>
    </message>
    <message id="Settings_KeyWorks">
        <source>The key works: OpenAI accepted it and realtime transcription is ready.</source>
        <extracomment>Settings › OpenAI: the key test succeeded</extracomment>
        <translation>키가 작동합니다. OpenAI에서 키를 승인했으며 실시간 음성 인식을 사용할 수 있습니다.</translation>
    </message>
    <message id="Settings_KeyRemoveFailed.linux">
        <source>The key couldn&apos;t be removed: the keyring refused it.</source>
        <extracomment>Settings › OpenAI: the Remove button failed</extracomment>
        <translation>키를 삭제할 수 없습니다. 키링에서 거부했습니다.</translation>
    </message>
    <message id="Settings_KeyRemoved">
        <source>Key removed.</source>
        <extracomment>Settings › OpenAI: after removing the key</extracomment>
        <translation>키를 삭제했습니다.</translation>
    </message>
    <message id="Privacy_SentTitle">
        <source>What is sent</source>
        <extracomment>Settings › Privacy: group title</extracomment>
        <translation>전송되는 정보</translation>
    </message>
    <message id="Privacy_Sent">
        <source>Only the audio recorded while a shortcut is active, sent directly to OpenAI with your API key to turn it into text. When you translate, also that text, to translate it.</source>
        <extracomment>Settings › Privacy: under What is sent</extracomment>
        <translation>단축키를 사용하는 동안 녹음된 음성만 텍스트로 변환하기 위해 사용자의 API 키로 OpenAI에 직접 전송됩니다. 번역할 때는 번역을 위해 그 텍스트도 전송됩니다.</translation>
    </message>
    <message id="Privacy_KeptTitle">
        <source>What is kept</source>
        <extracomment>Settings › Privacy: group title</extracomment>
        <translation>보관되는 정보</translation>
    </message>
    <message id="Privacy_Kept.linux">
        <source>Nothing. Vazud keeps no audio and no text after typing it. Your API key stays in your desktop keyring on this computer.</source>
        <extracomment>Settings › Privacy: under What is kept</extracomment>
        <translation>없습니다. Vazud는 입력한 후 음성이나 텍스트를 보관하지 않습니다. API 키는 이 컴퓨터의 데스크톱 키링에 보관됩니다.</translation>
    </message>
    <message id="Privacy_SectionQuiblo">
        <source>%1</source>
        <extracomment>Settings › Privacy: group title, %1 is the host name of the maker&apos;s website</extracomment>
        <translation>%1</translation>
    </message>
    <message id="Privacy_Quiblo">
        <source>Your audio, your words and your API key never go to %1.</source>
        <extracomment>Settings › Privacy: %1 is the host name of the maker&apos;s website</extracomment>
        <translation>%1에는 음성, 말한 내용, API 키가 절대 전송되지 않습니다.</translation>
    </message>
    <message id="Review Vazud">
        <source>Review Vazud</source>
        <extracomment>Settings › General: section header
----------
Review window: title</extracomment>
        <translation>Vazud 리뷰</translation>
    </message>
    <message id="Review Sent">
        <source>Review Sent</source>
        <extracomment>Review window, menu command and Settings once this installation has reviewed the app</extracomment>
        <translation>리뷰 보냄</translation>
    </message>
    <message id="Reviews appear on %1 after they are checked. Each installation can send one review.">
        <source>Reviews appear on %1 after they are checked. Each installation can send one review.</source>
        <extracomment>Settings › General › Review; %1 is the maker&apos;s website host name</extracomment>
        <translation>리뷰는 검토를 거친 후 %1에 게시됩니다. 설치당 리뷰를 하나만 보낼 수 있습니다.</translation>
    </message>
    <message id="Tell others what you think of %1.">
        <source>Tell others what you think of %1.</source>
        <extracomment>Review window: under the title; %1 is the app&apos;s name</extracomment>
        <translation>%1에 대한 의견을 다른 사용자에게 알려 주세요.</translation>
    </message>
    <message id="Rating">
        <source>Rating</source>
        <extracomment>Review window: accessibility label of the stars</extracomment>
        <translation>평점</translation>
    </message>
    <message id="%1 of 5 stars">
        <source>%1 of 5 stars</source>
        <extracomment>Review window: tooltip of a star; %1 is its number</extracomment>
        <translation>별 5개 중 %1개</translation>
    </message>
    <message id="Name to show">
        <source>Name to show</source>
        <extracomment>Review window: label of the name field</extracomment>
        <translation>표시할 이름</translation>
    </message>
    <message id="For example, Anna K.">
        <source>For example, Anna K.</source>
        <extracomment>Review window: placeholder of the name field</extracomment>
        <translation>예: 김민지</translation>
    </message>
    <message id="Your review">
        <source>Your review</source>
        <extracomment>Review window: label of the text field</extracomment>
        <translation>리뷰</translation>
    </message>
    <message id="What do you like, and what could be better?">
        <source>What do you like, and what could be better?</source>
        <extracomment>Review window: placeholder of the text</extracomment>
        <translation>어떤 점이 좋았고, 어떤 점이 나아지면 좋을까요?</translation>
    </message>
    <message id="At least %1 characters">
        <source>At least %1 characters</source>
        <extracomment>Review window: under the text, while it is too short; %1 is the smallest length</extracomment>
        <translation>%1자 이상</translation>
    </message>
    <message id="Your name, rating and text will appear publicly on %1 once checked. The review is sent with this installation's anonymous number, the app version and the name and version of your Linux distribution. Each installation can send one review, and it can't be changed afterwards.">
        <source>Your name, rating and text will appear publicly on %1 once checked. The review is sent with this installation&apos;s anonymous number, the app version and the name and version of your Linux distribution. Each installation can send one review, and it can&apos;t be changed afterwards.</source>
        <extracomment>Review window: above the buttons; %1 is the maker&apos;s website host name</extracomment>
        <translation>이름, 평점, 내용은 검토를 거친 후 %1에 공개됩니다. 리뷰는 이 설치의 익명 번호, 앱 버전, Linux 배포판의 이름 및 버전과 함께 전송됩니다. 설치당 리뷰를 하나만 보낼 수 있으며, 보낸 후에는 변경할 수 없습니다.</translation>
    </message>
    <message id="How reviews work">
        <source>How reviews work</source>
        <extracomment>Review window: link to the support page about reviews on the maker&apos;s website</extracomment>
        <translation>리뷰 운영 방식</translation>
    </message>
    <message id="Send Review">
        <source>Send Review</source>
        <extracomment>Review window: sends the review</extracomment>
        <translation>리뷰 보내기</translation>
    </message>
    <message id="Thank you for your review">
        <source>Thank you for your review</source>
        <extracomment>Review window: after sending</extracomment>
        <translation>리뷰를 보내 주셔서 감사합니다</translation>
    </message>
    <message id="It appears on %1 once it is checked.">
        <source>It appears on %1 once it is checked.</source>
        <extracomment>Review window: after sending; %1 is the maker&apos;s website host name</extracomment>
        <translation>검토를 거친 후 %1에 게시됩니다.</translation>
    </message>
    <message id="You've already reviewed %1 from this installation. Each installation can send one review.">
        <source>You&apos;ve already reviewed %1 from this installation. Each installation can send one review.</source>
        <extracomment>Review window: this installation reviewed the app before; %1 is the app&apos;s name</extracomment>
        <translation>이 설치에서 이미 %1 리뷰를 보냈습니다. 설치당 리뷰를 하나만 보낼 수 있습니다.</translation>
    </message>
    <message id="Done">
        <source>Done</source>
        <extracomment>Review window: closes the window after the review was sent</extracomment>
        <translation>완료</translation>
    </message>
    <message id="Updating Vazud">
        <source>Updating Vazud</source>
        <extracomment>Update progress window: title</extracomment>
        <translation>Vazud 업데이트 중</translation>
    </message>
    <message id="%1 %">
        <source>%1 %</source>
        <extracomment>Update progress window: how much of the update has arrived, as screen readers read the bar; %1 is a whole number from 0 to 100</extracomment>
        <translation>%1%</translation>
    </message>
    <message id="Restart Vazud">
        <source>Restart Vazud</source>
        <extracomment>Update progress window: quits and opens Vazud again to finish the update</extracomment>
        <translation>Vazud 다시 시작</translation>
    </message>
    <message id="Settings_TabGeneral">
        <source>General</source>
        <extracomment>Settings sidebar and header: the general section</extracomment>
        <translation>일반</translation>
    </message>
    <message id="Settings_TabTranslate">
        <source>Translate</source>
        <extracomment>Settings sidebar and header: the translation section</extracomment>
        <translation>번역</translation>
    </message>
    <message id="Settings_TabOpenAI">
        <source>OpenAI</source>
        <extracomment>Settings sidebar and header: the API key section</extracomment>
        <translation>OpenAI</translation>
    </message>
    <message id="Settings_TabPrivacy">
        <source>Privacy</source>
        <extracomment>Settings sidebar and header: the privacy section</extracomment>
        <translation>개인정보 보호</translation>
    </message>
    <message id="Settings_TabAbout">
        <source>About</source>
        <extracomment>Settings sidebar and header: the about section</extracomment>
        <translation>정보</translation>
    </message>
    <message id="Settings">
        <source>Settings</source>
        <extracomment>Settings window: what assistive technology calls the sidebar</extracomment>
        <translation>설정</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <extracomment>The button at the top right that closes Settings, Esc too</extracomment>
        <translation>닫기</translation>
    </message>
    <message id="Notice_Dismiss">
        <source>Dismiss</source>
        <extracomment>Button that hides a note shown above a settings page</extracomment>
        <translation>닫기</translation>
    </message>
    <message id="Settings_WindowTitle">
        <source>Vazud Settings</source>
        <extracomment>Title of the settings window in the task switcher and window list</extracomment>
        <translation>Vazud 설정</translation>
    </message>
    <message id="Sync Settings">
        <source>Sync Settings</source>
        <extracomment>Settings › General: group title</extracomment>
        <translation>설정 동기화</translation>
    </message>
    <message id="Keep settings in a folder">
        <source>Keep settings in a folder</source>
        <extracomment>Settings › General › Sync Settings: the switch that turns settings sync on</extracomment>
        <translation>폴더에 설정 보관</translation>
    </message>
    <message id="Folder">
        <source>Folder</source>
        <extracomment>Settings › General › Sync Settings: the chosen folder</extracomment>
        <translation>폴더</translation>
    </message>
    <message id="Choose…">
        <source>Choose…</source>
        <extracomment>Button: choose a folder</extracomment>
        <translation>선택…</translation>
    </message>
    <message id="Sync Now">
        <source>Sync Now</source>
        <extracomment>Settings › General › Sync Settings: read and write the settings now</extracomment>
        <translation>지금 동기화</translation>
    </message>
    <message id="Use a folder in iCloud Drive, OneDrive or Dropbox to use the same settings on your other computers. The newest change wins.">
        <source>Use a folder that Nextcloud, Syncthing or Dropbox keeps in step to use the same settings on your other computers. The newest change wins.</source>
        <extracomment>Settings › General › Sync Settings: the note under the group</extracomment>
        <translation>Nextcloud, Syncthing, Dropbox 등으로 동기화되는 폴더를 사용하면 다른 컴퓨터에서도 같은 설정을 사용할 수 있습니다. 가장 최근에 변경한 내용이 적용됩니다.</translation>
    </message>
    <message id="Settings_TranslateInto">
        <source>Translate into</source>
        <extracomment>Settings › Translate: the target language row</extracomment>
        <translation>번역할 언어</translation>
    </message>
    <message id="Settings_TranslateIntoNote">
        <source>Speak in any language: Vazud recognizes it.</source>
        <extracomment>Settings › Translate: first line under the target language</extracomment>
        <translation>어떤 언어로 말해도 Vazud가 인식합니다.</translation>
    </message>
    <message id="Settings_TranslateNote">
        <source>When you let go of the keys, what you said is translated and typed. Translating is a second, small OpenAI request on your account.</source>
        <extracomment>Settings › Translate: second line under the target language</extracomment>
        <translation>키를 떼면 말한 내용이 번역되어 입력됩니다. 번역은 사용자 계정으로 OpenAI에 보내는 작은 추가 요청입니다.</translation>
    </message>
    <message id="Vazud %1">
        <source>Vazud %1</source>
        <extracomment>Settings › General › Updates: the running version, before any check; %1 is the version</extracomment>
        <translation>Vazud %1</translation>
    </message>
    <message id="Vazud %1 is up to date. Checked %2.">
        <source>Vazud %1 is up to date. Checked %2.</source>
        <extracomment>Settings › General › Updates: %1 is the running version, %2 the time of the last check</extracomment>
        <translation>Vazud %1 버전이 최신입니다. %2에 확인했습니다.</translation>
    </message>
    <message id="Updates">
        <source>Updates</source>
        <extracomment>Settings › General: section header</extracomment>
        <translation>업데이트</translation>
    </message>
    <message id="Check for updates automatically">
        <source>Check for updates automatically</source>
        <extracomment>Settings › General › Updates: switch for the daily check</extracomment>
        <translation>자동으로 업데이트 확인</translation>
    </message>
    <message id="Check Now">
        <source>Check Now</source>
        <extracomment>Settings › General › Updates: checks for a new version</extracomment>
        <translation>지금 확인</translation>
    </message>
    <message id="Update Now">
        <source>Update Now</source>
        <extracomment>Settings › General › Updates: installs the new version</extracomment>
        <translation>지금 업데이트</translation>
    </message>
    <message id="Quiblo Vazud asks %1 once a day whether there is a new version. The request contains nothing about you or this computer.">
        <source>Quiblo Vazud asks %1 once a day whether there is a new version. The request contains nothing about you or this computer.</source>
        <extracomment>Settings › General › Updates: footnote; %1 is the maker&apos;s website host name</extracomment>
        <translation>Quiblo Vazud는 하루에 한 번 %1에 새 버전이 있는지 확인합니다. 이 요청에는 사용자나 이 컴퓨터에 관한 정보가 전혀 포함되지 않습니다.</translation>
    </message>
</context>
</TS>
