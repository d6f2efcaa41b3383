<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant" sourcelanguage="en">
<context>
    <name></name>
    <message id="CommandLine_SeeHelp">
        <source>Try “quiblo-vazud --help”.</source>
        <extracomment>Command line: after an error; the command must stay as it is</extracomment>
        <translation>請執行「quiblo-vazud --help」查看說明。</translation>
    </message>
    <message id="CommandLine_Unknown">
        <source>Unknown option: %1</source>
        <extracomment>Command line: %1 is the option as the user typed it</extracomment>
        <translation>未知的選項：%1</translation>
    </message>
    <message id="CommandLine_OneAction">
        <source>Give only one of --dictate, --translate, --finish and --cancel.</source>
        <extracomment>Command line: more than one action was given; the options stay as they are</extracomment>
        <translation>--dictate、--translate、--finish 與 --cancel 只能擇一指定。</translation>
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
        <translation>用法：quiblo-vazud [--dictate | --translate | --finish | --cancel]

不加選項時，會啟動 Quiblo Vazud；若已在執行，則開啟其設定。
這些選項會作用於執行中的 Quiblo Vazud，適合搭配桌面環境本身的鍵盤快速鍵使用：
  --dictate    開始在焦點視窗中聽寫（必要時啟動應用程式）
  --translate  開始在焦點視窗中翻譯輸入（必要時啟動應用程式）
  --finish     結束聽寫並輸入文字
  --cancel     取消聽寫，不輸入任何文字
  --version    顯示版本
  --help       顯示此說明
</translation>
    </message>
    <message id="CommandLine_NotHandedOver">
        <source>Could not hand the action to the running Quiblo Vazud.</source>
        <extracomment>Command line: the running app could not be reached, or refused the action</extracomment>
        <translation>無法將動作交給執行中的 Quiblo Vazud。</translation>
    </message>
    <message id="Settings_KeyStoreError.linux">
        <source>The keyring refused it (error %1).</source>
        <extracomment>Why the API key could not be saved; %1 is the keyring&apos;s error number</extracomment>
        <translation>鑰匙圈拒絕了此操作（錯誤 %1）。</translation>
    </message>
    <message id="Problem_SessionClosed">
        <source>the session closed</source>
        <extracomment>Detail of a problem, in brackets</extracomment>
        <translation>工作階段已關閉</translation>
    </message>
    <message id="Problem_NoAnswer">
        <source>no answer from the realtime session in 10 seconds</source>
        <extracomment>Detail of a problem, in brackets</extracomment>
        <translation>即時工作階段在 10 秒內沒有回應</translation>
    </message>
    <message id="Problem_BadKey">
        <source>OpenAI didn&apos;t accept the API key. Check it in Vazud Settings.</source>
        <extracomment>Error card and key test: OpenAI rejected the API key</extracomment>
        <translation>OpenAI 不接受此 API 金鑰。請在 Vazud 設定中檢查。</translation>
    </message>
    <message id="Problem_NoKey">
        <source>Add your OpenAI API key in Vazud Settings.</source>
        <extracomment>Error card and key test: no API key is stored</extracomment>
        <translation>請在 Vazud 設定中加入您的 OpenAI API 金鑰。</translation>
    </message>
    <message id="Problem_Quota">
        <source>Your OpenAI account has no credit left. Check billing on %1.</source>
        <extracomment>Error card and key test: the account has no credit; %1 is OpenAI&apos;s account web site</extracomment>
        <translation>您的 OpenAI 帳戶已無餘額。請到 %1 查看帳單。</translation>
    </message>
    <message id="Problem_RateLimit">
        <source>OpenAI refused for now: too many requests, or no credit left. Check usage and billing on %1.</source>
        <extracomment>Error card and key test: OpenAI refused for now; %1 is OpenAI&apos;s account web site</extracomment>
        <translation>OpenAI 暫時拒絕了請求：請求次數過多，或已無餘額。請到 %1 查看用量與帳單。</translation>
    </message>
    <message id="Problem_NoAccess">
        <source>This API key can&apos;t use OpenAI&apos;s transcription model.</source>
        <extracomment>Error card and key test: the key may not use the model</extracomment>
        <translation>此 API 金鑰無法使用 OpenAI 的轉錄模型。</translation>
    </message>
    <message id="Problem_Network">
        <source>Vazud couldn&apos;t reach OpenAI. Check the internet connection.</source>
        <extracomment>Error card and key test: OpenAI was not reachable</extracomment>
        <translation>Vazud 無法連線至 OpenAI。請檢查網路連線。</translation>
    </message>
    <message id="Problem_Server">
        <source>OpenAI had a problem on its side. Try again.</source>
        <extracomment>Error card and key test: OpenAI failed on its side</extracomment>
        <translation>OpenAI 端發生問題。請再試一次。</translation>
    </message>
    <message id="Problem_Other">
        <source>OpenAI couldn&apos;t turn this into text.</source>
        <extracomment>Error card: any other failure of the transcription</extracomment>
        <translation>OpenAI 無法將這段語音轉換為文字。</translation>
    </message>
    <message id="Capsule_CantType.linux">
        <source>Vazud can&apos;t type here: it may be a password field, or the app refused the text. Copy the text and paste it there.</source>
        <extracomment>Error card: typing the text into the other application failed</extracomment>
        <translation>Vazud 無法在此處輸入：這可能是密碼欄位，或是該應用程式拒絕了文字。請複製文字後手動貼上。</translation>
    </message>
    <message id="Capsule_MicrophoneFailed.linux">
        <source>Vazud couldn&apos;t open the microphone. Check that one is connected and chosen in the sound settings.</source>
        <extracomment>Error card: opening the microphone failed</extracomment>
        <translation>Vazud 無法開啟麥克風。請確認麥克風已連接，並已在音效設定中選取。</translation>
    </message>
    <message id="Problem_WithDetails">
        <source>%1 (%2)</source>
        <extracomment>A problem&apos;s message, then its status and code in brackets</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message id="Key_RightOption.linux">
        <source>Right Alt</source>
        <extracomment>A key on the PC keyboard</extracomment>
        <translation>右 Alt</translation>
    </message>
    <message id="Key_RightCommand.linux">
        <source>Right Super</source>
        <extracomment>A key on the PC keyboard</extracomment>
        <translation>右 Super</translation>
    </message>
    <message id="Key_RightControl.linux">
        <source>Right Ctrl</source>
        <extracomment>A key on the PC keyboard</extracomment>
        <translation>右 Ctrl</translation>
    </message>
    <message id="Key_Shift">
        <source>Shift</source>
        <extracomment>A key on the PC keyboard</extracomment>
        <translation>Shift</translation>
    </message>
    <message id="Settings_ModeToggle">
        <source>Press once to start, again to stop</source>
        <extracomment>Shortcut mode: tap the shortcut to start and again to stop</extracomment>
        <translation>按一下開始，再按一下停止</translation>
    </message>
    <message id="Settings_ModeHold">
        <source>Hold to talk</source>
        <extracomment>Shortcut mode: talk while the shortcut is held</extracomment>
        <translation>按住說話</translation>
    </message>
    <message id="Capsule_Listening">
        <source>Listening…</source>
        <extracomment>VoiceOver: the capsule</extracomment>
        <translation>正在聆聽…</translation>
    </message>
    <message id="Capsule_CopyText">
        <source>Copy Text</source>
        <extracomment>Capsule error card: copies the text that could not be typed</extracomment>
        <translation>複製文字</translation>
    </message>
    <message id="Capsule_OpenSettings">
        <source>Open Settings</source>
        <extracomment>Capsule error card</extracomment>
        <translation>開啟設定</translation>
    </message>
    <message id="Common_Close">
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message id="Problem_EmptyTranslation">
        <source>the translation was empty</source>
        <extracomment>Detail of a problem, in brackets</extracomment>
        <translation>翻譯結果為空白</translation>
    </message>
    <message id="Problem_AnswerTooLarge">
        <source>the answer was too large</source>
        <extracomment>Detail of a problem, in brackets</extracomment>
        <translation>回應內容過大</translation>
    </message>
    <message id="Problem_Redirected">
        <source>the server sent the request elsewhere</source>
        <extracomment>Detail of a problem, in brackets: the server answered with a redirect, which is not followed</extracomment>
        <translation>伺服器將請求重新導向至他處</translation>
    </message>
    <message id="Light">
        <source>Light</source>
        <extracomment>Appearance: light mode</extracomment>
        <translation>淺色</translation>
    </message>
    <message id="Dark">
        <source>Dark</source>
        <extracomment>Appearance: dark mode</extracomment>
        <translation>深色</translation>
    </message>
    <message id="System">
        <source>System</source>
        <extracomment>Appearance: follow the system&apos;s light or dark mode</extracomment>
        <translation>跟隨系統</translation>
    </message>
    <message id="Privacy_HelpMicrophoneTitle.linux">
        <source>Microphone</source>
        <extracomment>Title of the help page about microphone access</extracomment>
        <translation>麥克風</translation>
    </message>
    <message id="Privacy_HelpMicrophone.linux">
        <source>Quiblo Vazud records from the sound input chosen in its settings, or from the default input of your sound server (PulseAudio or PipeWire).
If nothing is recorded, check in your desktop&apos;s sound settings that a microphone is connected, selected and not muted.</source>
        <extracomment>Help page shown when the desktop has no sound settings to open</extracomment>
        <translation>Quiblo Vazud 會從其設定中選取的音訊輸入裝置錄音，或從音效伺服器（PulseAudio 或 PipeWire）的預設輸入裝置錄音。
如果沒有錄到任何聲音，請在桌面的音效設定中確認麥克風已連接、已選取且未設為靜音。</translation>
    </message>
    <message id="Privacy_HelpAccessibilityTitle.linux">
        <source>Typing into other applications</source>
        <extracomment>Title of the help page about typing permission</extracomment>
        <translation>在其他應用程式中輸入</translation>
    </message>
    <message id="Privacy_HelpAccessibility.linux">
        <source>Quiblo Vazud types the text through your desktop: with the XTEST extension on X11, the virtual keyboard of sway, Hyprland and other wlroots desktops, and the remote desktop permission on GNOME and KDE. Your session offers none of them now.
On GNOME or KDE, start Quiblo Vazud again and allow it to control the keyboard when the desktop asks. Elsewhere, log in to an X11 session (on the login screen, choose a session &quot;on Xorg&quot;) and start Quiblo Vazud again.</source>
        <extracomment>Help page about typing permission; XTEST, wlroots and Xorg are technical names</extracomment>
        <translation>Quiblo Vazud 會透過桌面環境輸入文字：在 X11 上使用 XTEST 擴充功能，在 sway、Hyprland 及其他 wlroots 桌面上使用虛擬鍵盤，在 GNOME 與 KDE 上使用遠端桌面權限。您目前的工作階段不提供上述任何一種方式。
在 GNOME 或 KDE 上，請重新啟動 Quiblo Vazud，並在桌面詢問時允許它控制鍵盤。在其他桌面上，請登入 X11 工作階段（在登入畫面選擇名稱含有「Xorg」的工作階段），然後重新啟動 Quiblo Vazud。</translation>
    </message>
    <message id="Privacy_HelpListenEventTitle.linux">
        <source>Keyboard shortcuts</source>
        <extracomment>Title of the help page about observing the keyboard</extracomment>
        <translation>鍵盤快速鍵</translation>
    </message>
    <message id="Privacy_HelpListenEvent.linux">
        <source>Outside X11, Quiblo Vazud notices its shortcuts by reading the keyboard devices in /dev/input. Only members of the group &quot;input&quot; may read them.
Add yourself to that group in a terminal with: sudo usermod -aG input $USER
Then log out and in again.
Without that access, let your desktop&apos;s own keyboard shortcuts drive Quiblo Vazud: bind a key to the command quiblo-vazud --dictate and its release to quiblo-vazud --finish (also --translate and --cancel). The README shows how on sway and Hyprland.</source>
        <extracomment>Help page about observing the keyboard; keep the commands as they are</extracomment>
        <translation>在 X11 以外，Quiblo Vazud 會讀取 /dev/input 中的鍵盤裝置來偵測其快速鍵。只有「input」群組的成員可以讀取這些裝置。
請在終端機中執行以下指令，將自己加入該群組：sudo usermod -aG input $USER
然後登出再重新登入。
若沒有此存取權限，可以改用桌面環境本身的鍵盤快速鍵來操控 Quiblo Vazud：將按下某個按鍵綁定到指令 quiblo-vazud --dictate，將放開該鍵綁定到 quiblo-vazud --finish（--translate 與 --cancel 亦同）。README 說明了在 sway 與 Hyprland 上的設定方式。</translation>
    </message>
    <message id="Platform_NoSessionBus.linux">
        <source>The desktop session has no message bus.</source>
        <extracomment>Why typing into other applications is not available</extracomment>
        <translation>桌面工作階段沒有訊息匯流排。</translation>
    </message>
    <message id="Platform_NoPortal.linux">
        <source>The desktop has no portal service (xdg-desktop-portal).</source>
        <extracomment>Why typing into other applications is not available</extracomment>
        <translation>桌面沒有入口服務（xdg-desktop-portal）。</translation>
    </message>
    <message id="Platform_NoRemoteDesktop.linux">
        <source>The desktop&apos;s portal does not let applications type (no RemoteDesktop portal).</source>
        <extracomment>Why typing into other applications is not available</extracomment>
        <translation>桌面的入口服務不允許應用程式輸入文字（沒有 RemoteDesktop 入口）。</translation>
    </message>
    <message id="Platform_OldRemoteDesktop.linux">
        <source>The desktop&apos;s RemoteDesktop portal is too old to remember your permission.</source>
        <extracomment>Why typing into other applications is not available</extracomment>
        <translation>桌面的 RemoteDesktop 入口版本過舊，無法記住您的授權。</translation>
    </message>
    <message id="Platform_NoPortalKeyboard.linux">
        <source>The desktop&apos;s RemoteDesktop portal offers no keyboard.</source>
        <extracomment>Why typing into other applications is not available</extracomment>
        <translation>桌面的 RemoteDesktop 入口未提供鍵盤。</translation>
    </message>
    <message id="Acknowledgements_Purpose_Qt">
        <source>Windows, settings and networking</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>視窗、設定與網路</translation>
    </message>
    <message id="Acknowledgements_Purpose_Boost">
        <source>Live transcription connection (Beast, Asio)</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>即時轉錄連線（Beast、Asio）</translation>
    </message>
    <message id="Acknowledgements_Purpose_OpenSSL">
        <source>Secure connections and update signatures</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>安全連線與更新簽章</translation>
    </message>
    <message id="Acknowledgements_Purpose_PulseAudio">
        <source>Recording from the microphone</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>從麥克風錄音</translation>
    </message>
    <message id="Acknowledgements_Purpose_libsecret">
        <source>Keeping the API key in the keyring</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>將 API 金鑰保存在鑰匙圈中</translation>
    </message>
    <message id="Acknowledgements_Purpose_GLib">
        <source>Support library of the keyring and accessibility</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>鑰匙圈與無障礙功能的支援函式庫</translation>
    </message>
    <message id="Acknowledgements_Purpose_libX11">
        <source>Talking to the X display</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>與 X 顯示伺服器通訊</translation>
    </message>
    <message id="Acknowledgements_Purpose_libXi">
        <source>Watching the shortcut keys</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>偵測快速鍵</translation>
    </message>
    <message id="Acknowledgements_Purpose_libXtst">
        <source>Typing the text</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>輸入文字</translation>
    </message>
    <message id="Acknowledgements_Purpose_libevdev">
        <source>Reading the keyboard outside X</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>在 X 以外讀取鍵盤</translation>
    </message>
    <message id="Acknowledgements_Purpose_Wayland">
        <source>Typing and finding the focused window on Wayland</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>在 Wayland 上輸入文字並找出焦點視窗</translation>
    </message>
    <message id="Acknowledgements_Purpose_libxkbcommon">
        <source>Keyboard layouts for typing on Wayland</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>在 Wayland 上輸入文字所用的鍵盤配置</translation>
    </message>
    <message id="Acknowledgements_Purpose_AT-SPI">
        <source>Finding the focused text field</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>找出焦點所在的文字欄位</translation>
    </message>
    <message id="Acknowledgements_Purpose_libarchive">
        <source>Unpacking updates</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>解壓縮更新</translation>
    </message>
    <message id="Acknowledgements_Purpose_D-Bus">
        <source>Talking to the desktop&apos;s services</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>與桌面服務通訊</translation>
    </message>
    <message id="Acknowledgements_Purpose_libglvnd">
        <source>Drawing the capsule</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>繪製浮動膠囊</translation>
    </message>
    <message id="Settings_CountInstallationNote.linux">
        <source>Once a day, Quiblo Vazud tells %1 that this installation is in use: the app version, the system version and a number made from this computer with a one-way code, so it says nothing about it. Nothing about you, your words or your audio.</source>
        <extracomment>Settings › Privacy: under Count this installation, followed by the website&apos;s host name</extracomment>
        <translation>Quiblo Vazud 每天會告知 %1 一次此安裝仍在使用中：內容包括應用程式版本、系統版本，以及一組由這部電腦經單向編碼產生的號碼，因此不會透露這部電腦的任何資訊。不包含任何關於您、您說的話或您的音訊的內容。</translation>
    </message>
    <message id="Use it to write a review on %1. It stands for this installation only and says nothing about you or your computer.">
        <source>Use it to write a review on %1. It stands for this installation only and says nothing about you or your computer.</source>
        <extracomment>Settings › General: under the installation ID</extracomment>
        <translation>可用來在 %1 上撰寫評論。它僅代表此安裝，不會透露任何關於您或您電腦的資訊。</translation>
    </message>
    <message id="Reviews on the website need Count this installation turned on.">
        <source>Reviews on the website need Count this installation turned on.</source>
        <extracomment>Settings › General: under the installation ID while counting is off</extracomment>
        <translation>要在網站上發表評論，必須開啟「統計此安裝」。</translation>
    </message>
    <message id="Choose 1 to 5 stars.">
        <source>Choose 1 to 5 stars.</source>
        <extracomment>Review window: the server refused the rating</extracomment>
        <translation>請選擇 1 到 5 顆星。</translation>
    </message>
    <message id="The name to show must be 2 to 60 characters, on one line.">
        <source>The name to show must be 2 to 60 characters, on one line.</source>
        <extracomment>Review window: the server refused the name</extracomment>
        <translation>顯示名稱必須為 2 到 60 個字元，且只能有一行。</translation>
    </message>
    <message id="The review must be 20 to 800 characters.">
        <source>The review must be 20 to 800 characters.</source>
        <extracomment>Review window: the server refused the text</extracomment>
        <translation>評論必須為 20 到 800 個字元。</translation>
    </message>
    <message id="%1 did not accept the review (%2). Please try again later.">
        <source>%1 did not accept the review (%2). Please try again later.</source>
        <extracomment>Review window: the server refused a field the user cannot change, named in parentheses</extracomment>
        <translation>%1 未接受此評論（%2）。請稍後再試。</translation>
    </message>
    <message id="Too many reviews were sent from this network. Please try again later; what you wrote stays here.">
        <source>Too many reviews were sent from this network. Please try again later; what you wrote stays here.</source>
        <extracomment>Review window: the server&apos;s rate limit</extracomment>
        <translation>從此網路送出的評論過多。請稍後再試；您寫的內容會保留在這裡。</translation>
    </message>
    <message id="%1 could not be reached. Please try again later; what you wrote stays here.">
        <source>%1 could not be reached. Please try again later; what you wrote stays here.</source>
        <extracomment>Review window: no connection or a server error</extracomment>
        <translation>無法連線至 %1。請稍後再試；您寫的內容會保留在這裡。</translation>
    </message>
    <message id="Vazud could not install the update">
        <source>Vazud could not install the update</source>
        <translation>Vazud 無法安裝更新</translation>
    </message>
    <message id="Download it from %1 instead, then drag the new Quiblo Vazud from the disk image to Applications. Your workspaces and settings stay..linux">
        <source>Download it from %1 instead and install it again. Your workspaces and settings stay.</source>
        <translation>請改從 %1 下載並重新安裝。您的工作區與設定都會保留。</translation>
    </message>
    <message id="Download">
        <source>Download</source>
        <extracomment>Update alert: downloads the new version</extracomment>
        <translation>下載</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <extracomment>Review window: closes the window; what was written stays
----------
Update progress window: stops the download</extracomment>
        <translation>取消</translation>
    </message>
    <message id="Downloading…">
        <source>Downloading…</source>
        <extracomment>Update progress window</extracomment>
        <translation>正在下載…</translation>
    </message>
    <message id="Getting ready…">
        <source>Getting ready…</source>
        <extracomment>Update progress window</extracomment>
        <translation>正在準備…</translation>
    </message>
    <message id="Installing. Quiblo Vazud opens again in a moment.">
        <source>Installing. Quiblo Vazud opens again in a moment.</source>
        <extracomment>Update progress window</extracomment>
        <translation>正在安裝。Quiblo Vazud 稍後會重新開啟。</translation>
    </message>
    <message id="Quiblo Vazud needs to quit to finish. Then click Restart Vazud.">
        <source>Quiblo Vazud needs to quit to finish. Then click Restart Vazud.</source>
        <extracomment>Update progress window</extracomment>
        <translation>Quiblo Vazud 需要結束才能完成更新。接著請按一下「重新啟動 Vazud」。</translation>
    </message>
    <message id="Settings for %1 are already in this folder.">
        <source>Settings for %1 are already in this folder.</source>
        <extracomment>Settings sync: turning it on with a folder that has this app&apos;s settings</extracomment>
        <translation>此資料夾中已有 %1 的設定。</translation>
    </message>
    <message id="Use Folder Settings">
        <source>Use Folder Settings</source>
        <extracomment>Settings sync: apply the settings in the folder</extracomment>
        <translation>使用資料夾中的設定</translation>
    </message>
    <message id="Use This Computer's Settings">
        <source>Use This Computer&apos;s Settings</source>
        <extracomment>Settings sync: overwrite the folder with this computer&apos;s settings</extracomment>
        <translation>使用這部電腦的設定</translation>
    </message>
    <message id="Choose a folder in iCloud Drive, OneDrive or Dropbox. The settings go into its Quiblo Settings folder.">
        <source>Choose a folder that Nextcloud, Syncthing or Dropbox keeps in step. The settings go into its Quiblo Settings folder.</source>
        <extracomment>Settings sync: the folder panel&apos;s message</extracomment>
        <translation>請選擇由 Nextcloud、Syncthing 或 Dropbox 同步的資料夾。設定會存放在其中的「Quiblo Settings」資料夾裡。</translation>
    </message>
    <message id="Use This Folder">
        <source>Use This Folder</source>
        <extracomment>Button of the folder chooser</extracomment>
        <translation>使用此資料夾</translation>
    </message>
    <message id="Relative_Now">
        <source>now</source>
        <extracomment>A moment in the past: just now</extracomment>
        <translation>剛剛</translation>
    </message>
    <message id="Relative_MinuteAgo">
        <source>1 minute ago</source>
        <extracomment>A moment in the past</extracomment>
        <translation>1 分鐘前</translation>
    </message>
    <message id="Relative_MinutesAgo">
        <source>%1 minutes ago</source>
        <extracomment>A moment in the past; %1 is a number</extracomment>
        <translation>%1 分鐘前</translation>
    </message>
    <message id="Relative_HourAgo">
        <source>1 hour ago</source>
        <extracomment>A moment in the past</extracomment>
        <translation>1 小時前</translation>
    </message>
    <message id="Relative_HoursAgo">
        <source>%1 hours ago</source>
        <extracomment>A moment in the past; %1 is a number</extracomment>
        <translation>%1 小時前</translation>
    </message>
    <message id="Relative_Yesterday">
        <source>yesterday</source>
        <extracomment>A moment in the past</extracomment>
        <translation>昨天</translation>
    </message>
    <message id="Relative_DaysAgo">
        <source>%1 days ago</source>
        <extracomment>A moment in the past; %1 is a number</extracomment>
        <translation>%1 天前</translation>
    </message>
    <message id="Last synced %1">
        <source>Last synced %1</source>
        <extracomment>Settings › General › Sync Settings: status, e.g. Last synced 2 minutes ago</extracomment>
        <translation>上次同步：%1</translation>
    </message>
    <message id="Waiting for the folder">
        <source>Waiting for the folder</source>
        <extracomment>Settings › General › Sync Settings: status when the folder is missing or offline</extracomment>
        <translation>正在等待資料夾</translation>
    </message>
    <message id="Couldn't read the settings in the folder">
        <source>Couldn&apos;t read the settings in the folder</source>
        <extracomment>Settings › General › Sync Settings: status when the file is invalid</extracomment>
        <translation>無法讀取資料夾中的設定</translation>
    </message>
    <message id="Vazud %1 fixes an important problem">
        <source>Vazud %1 fixes an important problem</source>
        <extracomment>Update alert for a release that fixes a critical problem</extracomment>
        <translation>Vazud %1 修正了一個重要問題</translation>
    </message>
    <message id="Please update now. You have Quiblo Vazud %1. Quiblo Vazud installs the update and opens again in a moment. Your workspaces and settings stay.">
        <source>Please update now. You have Quiblo Vazud %1. Quiblo Vazud installs the update and opens again in a moment. Your workspaces and settings stay.</source>
        <extracomment>Update alert for a release that fixes a critical problem</extracomment>
        <translation>請立即更新。您目前使用的是 Quiblo Vazud %1。Quiblo Vazud 會安裝更新，並在稍後重新開啟。您的工作區與設定都會保留。</translation>
    </message>
    <message id="Vazud %1 is available">
        <source>Vazud %1 is available</source>
        <extracomment>Update alert
----------
Settings › General › Updates: %1 is the new version</extracomment>
        <translation>Vazud %1 現已推出</translation>
    </message>
    <message id="You have Quiblo Vazud %1. The update is free: Quiblo Vazud installs it and opens again in a moment. Your workspaces and settings stay.">
        <source>You have Quiblo Vazud %1. The update is free: Quiblo Vazud installs it and opens again in a moment. Your workspaces and settings stay.</source>
        <extracomment>Update alert</extracomment>
        <translation>您目前使用的是 Quiblo Vazud %1。此更新免費：Quiblo Vazud 會安裝更新，並在稍後重新開啟。您的工作區與設定都會保留。</translation>
    </message>
    <message id="Update">
        <source>Update</source>
        <extracomment>Update alert: installs the new version</extracomment>
        <translation>更新</translation>
    </message>
    <message id="What's New">
        <source>What&apos;s New</source>
        <extracomment>Update alert: opens the release notes
----------
About: a link in the Links group</extracomment>
        <translation>新功能</translation>
    </message>
    <message id="Later">
        <source>Later</source>
        <extracomment>Update alert: closes it</extracomment>
        <translation>稍後</translation>
    </message>
    <message id="Vazud is up to date">
        <source>Vazud is up to date</source>
        <translation>Vazud 已是最新版本</translation>
    </message>
    <message id="You have the newest version, Quiblo Vazud %1.">
        <source>You have the newest version, Quiblo Vazud %1.</source>
        <translation>您使用的是最新版本 Quiblo Vazud %1。</translation>
    </message>
    <message id="Vazud could not check for updates">
        <source>Vazud could not check for updates</source>
        <translation>Vazud 無法檢查更新</translation>
    </message>
    <message id="%1 could not be reached. Check the internet connection and try again.">
        <source>%1 could not be reached. Check the internet connection and try again.</source>
        <extracomment>%1 is the host name of the maker&apos;s website</extracomment>
        <translation>無法連線至 %1。請檢查網路連線，然後再試一次。</translation>
    </message>
    <message id="Version %1">
        <source>Version %1</source>
        <extracomment>About: %1 is the version and build, such as 1.4 (212)</extracomment>
        <translation>版本 %1</translation>
    </message>
    <message id="About_Description">
        <source>Talk instead of typing: hold a shortcut, speak, and the text appears in whatever field has the focus. Transcribed by OpenAI with your own API key.</source>
        <extracomment>About: what the app does, under its name</extracomment>
        <translation>用說的取代打字：按住快速鍵說話，文字就會出現在目前焦點所在的欄位中。由 OpenAI 以您自己的 API 金鑰進行轉錄。</translation>
    </message>
    <message id="Links">
        <source>Links</source>
        <extracomment>About: title of the group of links</extracomment>
        <translation>連結</translation>
    </message>
    <message id="Privacy">
        <source>Privacy</source>
        <extracomment>About: title of the privacy group</extracomment>
        <translation>隱私權</translation>
    </message>
    <message id="Free for everyone, no account, no ads.">
        <source>Free for everyone, no account, no ads.</source>
        <extracomment>About: the family&apos;s line under the description</extracomment>
        <translation>人人免費，無需帳號，沒有廣告。</translation>
    </message>
    <message id="About_PrivacyText">
        <source>Vazud sends your audio to OpenAI only, with your own API key, and keeps nothing.</source>
        <extracomment>About: the privacy group&apos;s text</extracomment>
        <translation>Vazud 只會以您自己的 API 金鑰將音訊傳送給 OpenAI，且不保留任何內容。</translation>
    </message>
    <message id="Privacy Policy">
        <source>Privacy Policy</source>
        <extracomment>link to the privacy policy, in About and in Help</extracomment>
        <translation>隱私權政策</translation>
    </message>
    <message id="About %1">
        <source>About %1</source>
        <extracomment>app menu item and window title; %1 is the app&apos;s name</extracomment>
        <translation>關於 %1</translation>
    </message>
    <message id="Settings…">
        <source>Settings…</source>
        <extracomment>About window: button that opens the settings</extracomment>
        <translation>設定…</translation>
    </message>
    <message id="Write a Review">
        <source>Write a Review</source>
        <extracomment>About window: button that opens the review window
----------
Title of the review window</extracomment>
        <translation>撰寫評論</translation>
    </message>
    <message id="Support">
        <source>Support</source>
        <extracomment>About: a link in the Links group</extracomment>
        <translation>支援</translation>
    </message>
    <message id="Write a Review…">
        <source>Write a Review…</source>
        <extracomment>About: opens the review window
----------
Settings › General › Review: opens the review window</extracomment>
        <translation>撰寫評論…</translation>
    </message>
    <message id="Buy Me a Coffee…">
        <source>Buy Me a Coffee…</source>
        <extracomment>About: a link in the Links group
----------
Settings sidebar: the link to the coffee section of the maker&apos;s website</extracomment>
        <translation>請我喝杯咖啡…</translation>
    </message>
    <message id="Help">
        <source>Help</source>
        <extracomment>About: a link in the Links group</extracomment>
        <translation>說明</translation>
    </message>
    <message id="Acknowledgements">
        <source>Acknowledgements</source>
        <extracomment>About button and window title; the open source software in the app and its licenses</extracomment>
        <translation>致謝</translation>
    </message>
    <message id="Hide License">
        <source>Hide License</source>
        <extracomment>Acknowledgements: closes a licence text</extracomment>
        <translation>隱藏授權條款</translation>
    </message>
    <message id="Show License">
        <source>Show License</source>
        <extracomment>Acknowledgements: shows a licence text</extracomment>
        <translation>顯示授權條款</translation>
    </message>
    <message id="Quiblo Vazud includes this open source software. Thank you to everyone who works on it.">
        <source>Quiblo Vazud includes this open source software. Thank you to everyone who works on it.</source>
        <extracomment>Acknowledgements: the introduction above the list</extracomment>
        <translation>Quiblo Vazud 包含下列開放原始碼軟體。感謝所有參與開發的人。</translation>
    </message>
    <message id="Website">
        <source>Website</source>
        <extracomment>link to a project&apos;s website</extracomment>
        <translation>網站</translation>
    </message>
    <message id="Permissions_Title.linux">
        <source>Permissions</source>
        <extracomment>Settings › General: title of the permissions group</extracomment>
        <translation>權限</translation>
    </message>
    <message id="Permissions_Note.linux">
        <source>Linux asks nothing: the microphone comes from your sound server, typing from the X server&apos;s XTEST extension, and the shortcut keys from the X server or, outside X11, from the keyboard devices. Allow… explains how to fix what is missing.</source>
        <extracomment>Settings › General: under the permissions group; XTEST and X11 are technical names</extracomment>
        <translation>Linux 不會詢問任何權限：麥克風來自音效伺服器，文字輸入來自 X 伺服器的 XTEST 擴充功能，快速鍵則來自 X 伺服器，或在 X11 以外來自鍵盤裝置。「允許…」會說明如何補足缺少的部分。</translation>
    </message>
    <message id="Permissions_Allowed.linux">
        <source>Allowed</source>
        <extracomment>Settings › General: a permission the app has</extracomment>
        <translation>已允許</translation>
    </message>
    <message id="Permissions_Allow.linux">
        <source>Allow…</source>
        <extracomment>Settings › General: button that shows how to give the app a permission</extracomment>
        <translation>允許…</translation>
    </message>
    <message id="Settings_Microphone">
        <source>Microphone</source>
        <extracomment>Settings › General: the microphone row</extracomment>
        <translation>麥克風</translation>
    </message>
    <message id="Permissions_MicrophoneWhy.linux">
        <source>To hear you while a shortcut is active.</source>
        <extracomment>Settings › General: why the app needs the microphone</extracomment>
        <translation>在快速鍵作用期間聆聽您說話。</translation>
    </message>
    <message id="Permissions_Accessibility.linux">
        <source>Typing</source>
        <extracomment>Settings › General: the permission to type into other windows</extracomment>
        <translation>文字輸入</translation>
    </message>
    <message id="Permissions_AccessibilityWhy.linux">
        <source>To type the text where you were writing. Needs an X11 session.</source>
        <extracomment>Settings › General: why the app needs to type; X11 is a technical name</extracomment>
        <translation>將文字輸入到您正在書寫的位置。需要 X11 工作階段。</translation>
    </message>
    <message id="Permissions_InputMonitoring.linux">
        <source>Keyboard</source>
        <extracomment>Settings › General: the permission to read the shortcut keys</extracomment>
        <translation>鍵盤</translation>
    </message>
    <message id="Permissions_InputMonitoringWhy.linux">
        <source>To notice the shortcut keys, Vazud reads the keyboard in /dev/input, which needs membership of the group &quot;input&quot;. It reacts only to its own shortcut keys and Esc.</source>
        <extracomment>Settings › General: why the app reads the keyboard; keep /dev/input and &quot;input&quot;</extracomment>
        <translation>為了偵測快速鍵，Vazud 會讀取 /dev/input 中的鍵盤，這需要您是「input」群組的成員。它只會回應自己的快速鍵與 Esc。</translation>
    </message>
    <message id="Settings_SectionShortcuts">
        <source>Keyboard shortcuts</source>
        <extracomment>Settings › General: title of the shortcuts group</extracomment>
        <translation>鍵盤快速鍵</translation>
    </message>
    <message id="Settings_ShortcutsNote">
        <source>Esc cancels: nothing is typed. When you let go of the keys, the text is typed where the cursor was when you started.</source>
        <extracomment>Settings › General: under the shortcuts group</extracomment>
        <translation>按 Esc 可取消，不會輸入任何內容。放開按鍵後，文字會輸入到您開始時游標所在的位置。</translation>
    </message>
    <message id="Settings_Mode">
        <source>Mode</source>
        <extracomment>Settings › General: how the shortcut keys work</extracomment>
        <translation>模式</translation>
    </message>
    <message id="Settings_ModeNote">
        <source>Hold the keys while you talk, or press once to start and again to stop.</source>
        <extracomment>Settings › General: explains the two shortcut modes</extracomment>
        <translation>說話時按住按鍵，或按一下開始、再按一下停止。</translation>
    </message>
    <message id="Settings_DictateKeys">
        <source>Dictate</source>
        <extracomment>Settings › General: the shortcut that types what you say</extracomment>
        <translation>聽寫</translation>
    </message>
    <message id="Settings_TranslateKeys">
        <source>Translate</source>
        <extracomment>Settings › General: the shortcut that types what you say in another language</extracomment>
        <translation>翻譯</translation>
    </message>
    <message id="Settings_SectionDictation">
        <source>Dictation</source>
        <extracomment>Settings › General: title of the dictation group</extracomment>
        <translation>聽寫</translation>
    </message>
    <message id="Settings_DefaultMicrophone">
        <source>Default microphone</source>
        <extracomment>Settings › General: the sound server&apos;s default input</extracomment>
        <translation>預設麥克風</translation>
    </message>
    <message id="Settings_SpokenLanguage">
        <source>Spoken language</source>
        <extracomment>Settings › General: the language the user speaks</extracomment>
        <translation>口說語言</translation>
    </message>
    <message id="Settings_SpokenLanguageNote">
        <source>Choosing your language helps with punctuation and questions.</source>
        <extracomment>Settings › General: under the spoken language row</extracomment>
        <translation>選擇您說的語言，有助於正確加上標點及辨識問句。</translation>
    </message>
    <message id="Settings_SpokenLanguageAutomatic">
        <source>Automatic</source>
        <extracomment>Settings › General: the transcription detects the spoken language</extracomment>
        <translation>自動</translation>
    </message>
    <message id="Settings_ShowWords">
        <source>Show words while speaking</source>
        <extracomment>Settings › General: toggle</extracomment>
        <translation>說話時顯示文字</translation>
    </message>
    <message id="Settings_ShowWordsNote">
        <source>The capsule grows into a card with the latest words.</source>
        <extracomment>Settings › General: under the show words toggle</extracomment>
        <translation>浮動膠囊會展開成卡片，顯示最新辨識出的文字。</translation>
    </message>
    <message id="Language_Label">
        <source>Language</source>
        <extracomment>Settings › General: the language of the app&apos;s own texts</extracomment>
        <translation>語言</translation>
    </message>
    <message id="Language_System.linux">
        <source>System default</source>
        <extracomment>Settings › General: the app follows the desktop&apos;s language</extracomment>
        <translation>系統預設</translation>
    </message>
    <message id="Language_RestartNote">
        <source>Quiblo Vazud uses the new language after it restarts.</source>
        <extracomment>Settings › General: shown after the user picks another language</extracomment>
        <translation>Quiblo Vazud 重新啟動後會使用新語言。</translation>
    </message>
    <message id="Settings_FinalPassNote">
        <source>When you let go of the keys, Vazud transcribes the whole recording once more for correct punctuation.</source>
        <extracomment>Settings › General: under the dictation group</extracomment>
        <translation>放開按鍵後，Vazud 會將整段錄音再轉錄一次，讓標點符號更正確。</translation>
    </message>
    <message id="Appearance">
        <source>Appearance</source>
        <extracomment>Settings › General: light or dark windows</extracomment>
        <translation>外觀</translation>
    </message>
    <message id="Copied">
        <source>Copied</source>
        <extracomment>Settings › General: the Copy button for the installation ID, for a moment after copying</extracomment>
        <translation>已複製</translation>
    </message>
    <message id="Copy">
        <source>Copy</source>
        <extracomment>Settings › General: copies the installation ID</extracomment>
        <translation>複製</translation>
    </message>
    <message id="Count this installation">
        <source>Count this installation</source>
        <extracomment>Settings › Privacy: switch that allows the daily installation report</extracomment>
        <translation>統計此安裝</translation>
    </message>
    <message id="Installation ID">
        <source>Installation ID</source>
        <extracomment>Settings › General: the installation&apos;s ID, under Count this installation</extracomment>
        <translation>安裝 ID</translation>
    </message>
    <message id="Write a Review on %1">
        <source>Write a Review on %1</source>
        <extracomment>Settings › General: opens the review page on %1 (the website&apos;s host name) for this installation</extracomment>
        <translation>在 %1 上撰寫評論</translation>
    </message>
    <message id="Suggest a Feature…">
        <source>Suggest a Feature…</source>
        <extracomment>Settings › General: opens the suggest-a-feature page for this installation</extracomment>
        <translation>建議新功能…</translation>
    </message>
    <message id="Settings_StartAtSignIn">
        <source>Start Vazud when I sign in</source>
        <extracomment>Settings › General: starts the app when the user signs in to the desktop</extracomment>
        <translation>登入時啟動 Vazud</translation>
    </message>
    <message id="Tray_StartDictating">
        <source>Start Dictating</source>
        <extracomment>Tray menu: starts a dictation</extracomment>
        <translation>開始聽寫</translation>
    </message>
    <message id="Tray_StopDictating">
        <source>Stop Dictating</source>
        <extracomment>Tray menu: finishes the running dictation and types it</extracomment>
        <translation>停止聽寫</translation>
    </message>
    <message id="Tray_StartTranslating">
        <source>Start Translating</source>
        <extracomment>Tray menu: starts a dictation that is translated before it is typed</extracomment>
        <translation>開始翻譯</translation>
    </message>
    <message id="Tray_StopTranslating">
        <source>Stop Translating</source>
        <extracomment>Tray menu: finishes the running translation and types it</extracomment>
        <translation>停止翻譯</translation>
    </message>
    <message id="Tray_Settings">
        <source>Settings…</source>
        <extracomment>Tray menu: opens the settings window</extracomment>
        <translation>設定…</translation>
    </message>
    <message id="Tray_CheckForUpdates">
        <source>Check for Updates…</source>
        <extracomment>Tray menu: asks the website for a newer version</extracomment>
        <translation>檢查更新…</translation>
    </message>
    <message id="Tray_UpdateAvailable">
        <source>Update Available…</source>
        <extracomment>Tray menu: a newer version is known; shows what it brings and offers to install it</extracomment>
        <translation>有可用的更新…</translation>
    </message>
    <message id="About_WhatsNew">
        <source>What’s New</source>
        <extracomment>Opens the website&apos;s page of recent changes</extracomment>
        <translation>新功能</translation>
    </message>
    <message id="Review_Write">
        <source>Write a Review…</source>
        <extracomment>Opens the review window</extracomment>
        <translation>撰寫評論…</translation>
    </message>
    <message id="Review_Sent">
        <source>Review Sent</source>
        <extracomment>Disabled menu item: a review was already sent</extracomment>
        <translation>已送出評論</translation>
    </message>
    <message id="Idea_Suggest">
        <source>Suggest a Feature…</source>
        <extracomment>Opens the website&apos;s page for ideas</extracomment>
        <translation>建議新功能…</translation>
    </message>
    <message id="Settings_BuyCoffee">
        <source>Buy Me a Coffee…</source>
        <extracomment>Opens the page for tipping the maker</extracomment>
        <translation>請我喝杯咖啡…</translation>
    </message>
    <message id="Tray_About">
        <source>About Vazud</source>
        <extracomment>Tray menu: opens the About window</extracomment>
        <translation>關於 Vazud</translation>
    </message>
    <message id="Tray_Quit">
        <source>Quit</source>
        <extracomment>Tray menu: ends the app</extracomment>
        <translation>結束</translation>
    </message>
    <message id="Tray_NoTrayHost.linux">
        <source>Your desktop shows no tray icons, so Vazud’s menu is hidden. The shortcuts still work, and opening Vazud again from the app menu brings back this window. To get the menu, turn on tray icons in your desktop (on GNOME, the AppIndicator extension).</source>
        <extracomment>Said once in the settings window when the desktop has no tray for the app&apos;s icon</extracomment>
        <translation>您的桌面不顯示系統匣圖示，因此 Vazud 的選單目前為隱藏狀態。快速鍵仍可使用，從應用程式選單再次開啟 Vazud 即可重新顯示此視窗。若要使用選單，請在桌面中開啟系統匣圖示（在 GNOME 上請使用 AppIndicator 擴充功能）。</translation>
    </message>
    <message id="Settings_ApiKeyNote.linux">
        <source>Kept in your desktop keyring on this computer.</source>
        <extracomment>Settings › OpenAI: where the API key is stored, under the key row</extracomment>
        <translation>保存在這部電腦的桌面鑰匙圈中。</translation>
    </message>
    <message id="Settings_KeyStored">
        <source>A key is saved.</source>
        <extracomment>Settings › OpenAI: under the key row, followed by the masked key</extracomment>
        <translation>已儲存金鑰。</translation>
    </message>
    <message id="Settings_NoKey">
        <source>No key saved yet.</source>
        <extracomment>Settings › OpenAI: under the key row</extracomment>
        <translation>尚未儲存金鑰。</translation>
    </message>
    <message id="Settings_SectionKey">
        <source>OpenAI API key</source>
        <extracomment>Settings › OpenAI: group title</extracomment>
        <translation>OpenAI API 金鑰</translation>
    </message>
    <message id="Settings_PayNote">
        <source>Vazud uses your own OpenAI account: OpenAI charges you per minute of audio. Quiblo Vazud itself is free.</source>
        <extracomment>Settings › OpenAI: under the API key group</extracomment>
        <translation>Vazud 使用您自己的 OpenAI 帳戶：OpenAI 會依音訊分鐘數向您收費。Quiblo Vazud 本身是免費的。</translation>
    </message>
    <message id="Settings_ApiKey">
        <source>API key</source>
        <extracomment>Settings › OpenAI: label of the key field</extracomment>
        <translation>API 金鑰</translation>
    </message>
    <message id="Settings_RemoveKey">
        <source>Remove</source>
        <extracomment>Settings › OpenAI: button that deletes the stored key</extracomment>
        <translation>移除</translation>
    </message>
    <message id="Settings_TestKey">
        <source>Test Key</source>
        <extracomment>Settings › OpenAI: button that tries the key with OpenAI</extracomment>
        <translation>測試金鑰</translation>
    </message>
    <message id="Settings_SaveKey">
        <source>Save</source>
        <extracomment>Settings › OpenAI: button that stores the typed key</extracomment>
        <translation>儲存</translation>
    </message>
    <message id="Settings_GetKey">
        <source>Get an API key at %1</source>
        <extracomment>Settings › OpenAI: link to OpenAI&apos;s key page; %1 is its host name</extracomment>
        <translation>到 %1 取得 API 金鑰</translation>
    </message>
    <message id="Settings_KeyLooksWrong.linux">
        <source>This doesn&apos;t look like an OpenAI API key. It starts with %1.</source>
        <extracomment>Settings › OpenAI: the typed key is not saved; %1 is the key prefix</extracomment>
        <translation>這看起來不像 OpenAI API 金鑰。OpenAI API 金鑰的開頭是 %1。</translation>
    </message>
    <message id="Settings_KeySaveFailed">
        <source>The key couldn&apos;t be saved: %1</source>
        <extracomment>Settings › OpenAI: %1 is the keyring&apos;s reason</extracomment>
        <translation>無法儲存金鑰：%1</translation>
    </message>
    <message id="Settings_KeySaved">
        <source>Key saved.</source>
        <extracomment>Settings › OpenAI: after saving the key</extracomment>
        <translation>金鑰已儲存。</translation>
    </message>
    <message id="Settings_KeyTesting">
        <source>Testing the key with OpenAI…</source>
        <extracomment>Settings › OpenAI: while the key test runs</extracomment>
        <translation>正在透過 OpenAI 測試金鑰…</translation>
    </message>
    <message id="Settings_KeyWorks">
        <source>The key works: OpenAI accepted it and realtime transcription is ready.</source>
        <extracomment>Settings › OpenAI: the key test succeeded</extracomment>
        <translation>金鑰有效：OpenAI 已接受此金鑰，即時轉錄已準備就緒。</translation>
    </message>
    <message id="Settings_KeyRemoveFailed.linux">
        <source>The key couldn&apos;t be removed: the keyring refused it.</source>
        <extracomment>Settings › OpenAI: the Remove button failed</extracomment>
        <translation>無法移除金鑰：鑰匙圈拒絕了此操作。</translation>
    </message>
    <message id="Settings_KeyRemoved">
        <source>Key removed.</source>
        <extracomment>Settings › OpenAI: after removing the key</extracomment>
        <translation>金鑰已移除。</translation>
    </message>
    <message id="Privacy_SentTitle">
        <source>What is sent</source>
        <extracomment>Settings › Privacy: group title</extracomment>
        <translation>傳送的內容</translation>
    </message>
    <message id="Privacy_Sent">
        <source>Only the audio recorded while a shortcut is active, sent directly to OpenAI with your API key to turn it into text. When you translate, also that text, to translate it.</source>
        <extracomment>Settings › Privacy: under What is sent</extracomment>
        <translation>只會傳送快速鍵作用期間錄製的音訊，並以您的 API 金鑰直接傳送給 OpenAI，轉換為文字。使用翻譯時，也會傳送轉錄出的文字以進行翻譯。</translation>
    </message>
    <message id="Privacy_KeptTitle">
        <source>What is kept</source>
        <extracomment>Settings › Privacy: group title</extracomment>
        <translation>保留的內容</translation>
    </message>
    <message id="Privacy_Kept.linux">
        <source>Nothing. Vazud keeps no audio and no text after typing it. Your API key stays in your desktop keyring on this computer.</source>
        <extracomment>Settings › Privacy: under What is kept</extracomment>
        <translation>什麼都不保留。Vazud 輸入文字後，不會保留任何音訊或文字。您的 API 金鑰保存在這部電腦的桌面鑰匙圈中。</translation>
    </message>
    <message id="Privacy_SectionQuiblo">
        <source>%1</source>
        <extracomment>Settings › Privacy: group title, %1 is the host name of the maker&apos;s website</extracomment>
        <translation>%1</translation>
    </message>
    <message id="Privacy_Quiblo">
        <source>Your audio, your words and your API key never go to %1.</source>
        <extracomment>Settings › Privacy: %1 is the host name of the maker&apos;s website</extracomment>
        <translation>您的音訊、您說的話與您的 API 金鑰絕不會傳送到 %1。</translation>
    </message>
    <message id="Review Vazud">
        <source>Review Vazud</source>
        <extracomment>Settings › General: section header
----------
Review window: title</extracomment>
        <translation>評論 Vazud</translation>
    </message>
    <message id="Review Sent">
        <source>Review Sent</source>
        <extracomment>Review window, menu command and Settings once this installation has reviewed the app</extracomment>
        <translation>已送出評論</translation>
    </message>
    <message id="Reviews appear on %1 after they are checked. Each installation can send one review.">
        <source>Reviews appear on %1 after they are checked. Each installation can send one review.</source>
        <extracomment>Settings › General › Review; %1 is the maker&apos;s website host name</extracomment>
        <translation>評論經審核後會顯示在 %1 上。每個安裝只能送出一則評論。</translation>
    </message>
    <message id="Tell others what you think of %1.">
        <source>Tell others what you think of %1.</source>
        <extracomment>Review window: under the title; %1 is the app&apos;s name</extracomment>
        <translation>告訴其他人您對 %1 的看法。</translation>
    </message>
    <message id="Rating">
        <source>Rating</source>
        <extracomment>Review window: accessibility label of the stars</extracomment>
        <translation>評分</translation>
    </message>
    <message id="%1 of 5 stars">
        <source>%1 of 5 stars</source>
        <extracomment>Review window: tooltip of a star; %1 is its number</extracomment>
        <translation>%1 顆星（共 5 顆星）</translation>
    </message>
    <message id="Name to show">
        <source>Name to show</source>
        <extracomment>Review window: label of the name field</extracomment>
        <translation>顯示名稱</translation>
    </message>
    <message id="For example, Anna K.">
        <source>For example, Anna K.</source>
        <extracomment>Review window: placeholder of the name field</extracomment>
        <translation>例如：小陳</translation>
    </message>
    <message id="Your review">
        <source>Your review</source>
        <extracomment>Review window: label of the text field</extracomment>
        <translation>您的評論</translation>
    </message>
    <message id="What do you like, and what could be better?">
        <source>What do you like, and what could be better?</source>
        <extracomment>Review window: placeholder of the text</extracomment>
        <translation>您喜歡哪些地方？有哪些地方可以更好？</translation>
    </message>
    <message id="At least %1 characters">
        <source>At least %1 characters</source>
        <extracomment>Review window: under the text, while it is too short; %1 is the smallest length</extracomment>
        <translation>至少 %1 個字元</translation>
    </message>
    <message id="Your name, rating and text will appear publicly on %1 once checked. The review is sent with this installation's anonymous number, the app version and the name and version of your Linux distribution. Each installation can send one review, and it can't be changed afterwards.">
        <source>Your name, rating and text will appear publicly on %1 once checked. The review is sent with this installation&apos;s anonymous number, the app version and the name and version of your Linux distribution. Each installation can send one review, and it can&apos;t be changed afterwards.</source>
        <extracomment>Review window: above the buttons; %1 is the maker&apos;s website host name</extracomment>
        <translation>您的名稱、評分與評論內容經審核後，會公開顯示在 %1 上。送出評論時，會一併附上此安裝的匿名編號、應用程式版本，以及您的 Linux 發行版名稱與版本。每個安裝只能送出一則評論，送出後即無法修改。</translation>
    </message>
    <message id="How reviews work">
        <source>How reviews work</source>
        <extracomment>Review window: link to the support page about reviews on the maker&apos;s website</extracomment>
        <translation>評論的運作方式</translation>
    </message>
    <message id="Send Review">
        <source>Send Review</source>
        <extracomment>Review window: sends the review</extracomment>
        <translation>送出評論</translation>
    </message>
    <message id="Thank you for your review">
        <source>Thank you for your review</source>
        <extracomment>Review window: after sending</extracomment>
        <translation>感謝您的評論</translation>
    </message>
    <message id="It appears on %1 once it is checked.">
        <source>It appears on %1 once it is checked.</source>
        <extracomment>Review window: after sending; %1 is the maker&apos;s website host name</extracomment>
        <translation>審核通過後，評論就會顯示在 %1 上。</translation>
    </message>
    <message id="You've already reviewed %1 from this installation. Each installation can send one review.">
        <source>You&apos;ve already reviewed %1 from this installation. Each installation can send one review.</source>
        <extracomment>Review window: this installation reviewed the app before; %1 is the app&apos;s name</extracomment>
        <translation>您已在此安裝上評論過 %1。每個安裝只能送出一則評論。</translation>
    </message>
    <message id="Done">
        <source>Done</source>
        <extracomment>Review window: closes the window after the review was sent</extracomment>
        <translation>完成</translation>
    </message>
    <message id="Updating Vazud">
        <source>Updating Vazud</source>
        <extracomment>Update progress window: title</extracomment>
        <translation>正在更新 Vazud</translation>
    </message>
    <message id="%1 %">
        <source>%1 %</source>
        <extracomment>Update progress window: how much of the update has arrived, as screen readers read the bar; %1 is a whole number from 0 to 100</extracomment>
        <translation>%1%</translation>
    </message>
    <message id="Restart Vazud">
        <source>Restart Vazud</source>
        <extracomment>Update progress window: quits and opens Vazud again to finish the update</extracomment>
        <translation>重新啟動 Vazud</translation>
    </message>
    <message id="Settings_TabGeneral">
        <source>General</source>
        <extracomment>Settings sidebar and header: the general section</extracomment>
        <translation>一般</translation>
    </message>
    <message id="Settings_TabTranslate">
        <source>Translate</source>
        <extracomment>Settings sidebar and header: the translation section</extracomment>
        <translation>翻譯</translation>
    </message>
    <message id="Settings_TabOpenAI">
        <source>OpenAI</source>
        <extracomment>Settings sidebar and header: the API key section</extracomment>
        <translation>OpenAI</translation>
    </message>
    <message id="Settings_TabPrivacy">
        <source>Privacy</source>
        <extracomment>Settings sidebar and header: the privacy section</extracomment>
        <translation>隱私權</translation>
    </message>
    <message id="Settings_TabAbout">
        <source>About</source>
        <extracomment>Settings sidebar and header: the about section</extracomment>
        <translation>關於</translation>
    </message>
    <message id="Settings">
        <source>Settings</source>
        <extracomment>Settings window: what assistive technology calls the sidebar</extracomment>
        <translation>設定</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <extracomment>The button at the top right that closes Settings, Esc too</extracomment>
        <translation>關閉</translation>
    </message>
    <message id="Notice_Dismiss">
        <source>Dismiss</source>
        <extracomment>Button that hides a note shown above a settings page</extracomment>
        <translation>略過</translation>
    </message>
    <message id="Settings_WindowTitle">
        <source>Vazud Settings</source>
        <extracomment>Title of the settings window in the task switcher and window list</extracomment>
        <translation>Vazud 設定</translation>
    </message>
    <message id="Sync Settings">
        <source>Sync Settings</source>
        <extracomment>Settings › General: group title</extracomment>
        <translation>設定同步</translation>
    </message>
    <message id="Keep settings in a folder">
        <source>Keep settings in a folder</source>
        <extracomment>Settings › General › Sync Settings: the switch that turns settings sync on</extracomment>
        <translation>將設定保存在資料夾中</translation>
    </message>
    <message id="Folder">
        <source>Folder</source>
        <extracomment>Settings › General › Sync Settings: the chosen folder</extracomment>
        <translation>資料夾</translation>
    </message>
    <message id="Choose…">
        <source>Choose…</source>
        <extracomment>Button: choose a folder</extracomment>
        <translation>選擇…</translation>
    </message>
    <message id="Sync Now">
        <source>Sync Now</source>
        <extracomment>Settings › General › Sync Settings: read and write the settings now</extracomment>
        <translation>立即同步</translation>
    </message>
    <message id="Use a folder in iCloud Drive, OneDrive or Dropbox to use the same settings on your other computers. The newest change wins.">
        <source>Use a folder that Nextcloud, Syncthing or Dropbox keeps in step to use the same settings on your other computers. The newest change wins.</source>
        <extracomment>Settings › General › Sync Settings: the note under the group</extracomment>
        <translation>使用由 Nextcloud、Syncthing 或 Dropbox 同步的資料夾，即可在您的其他電腦上使用相同的設定。以最新的變更為準。</translation>
    </message>
    <message id="Settings_TranslateInto">
        <source>Translate into</source>
        <extracomment>Settings › Translate: the target language row</extracomment>
        <translation>翻譯成</translation>
    </message>
    <message id="Settings_TranslateIntoNote">
        <source>Speak in any language: Vazud recognizes it.</source>
        <extracomment>Settings › Translate: first line under the target language</extracomment>
        <translation>您可以說任何語言：Vazud 會自動辨識。</translation>
    </message>
    <message id="Settings_TranslateNote">
        <source>When you let go of the keys, what you said is translated and typed. Translating is a second, small OpenAI request on your account.</source>
        <extracomment>Settings › Translate: second line under the target language</extracomment>
        <translation>放開按鍵後，您說的內容會翻譯後再輸入。每次翻譯都會在您的帳戶上額外產生一次小型 OpenAI 請求。</translation>
    </message>
    <message id="Vazud %1">
        <source>Vazud %1</source>
        <extracomment>Settings › General › Updates: the running version, before any check; %1 is the version</extracomment>
        <translation>Vazud %1</translation>
    </message>
    <message id="Vazud %1 is up to date. Checked %2.">
        <source>Vazud %1 is up to date. Checked %2.</source>
        <extracomment>Settings › General › Updates: %1 is the running version, %2 the time of the last check</extracomment>
        <translation>Vazud %1 已是最新版本。上次檢查時間：%2。</translation>
    </message>
    <message id="Updates">
        <source>Updates</source>
        <extracomment>Settings › General: section header</extracomment>
        <translation>更新</translation>
    </message>
    <message id="Check for updates automatically">
        <source>Check for updates automatically</source>
        <extracomment>Settings › General › Updates: switch for the daily check</extracomment>
        <translation>自動檢查更新</translation>
    </message>
    <message id="Check Now">
        <source>Check Now</source>
        <extracomment>Settings › General › Updates: checks for a new version</extracomment>
        <translation>立即檢查</translation>
    </message>
    <message id="Update Now">
        <source>Update Now</source>
        <extracomment>Settings › General › Updates: installs the new version</extracomment>
        <translation>立即更新</translation>
    </message>
    <message id="Quiblo Vazud asks %1 once a day whether there is a new version. The request contains nothing about you or this computer.">
        <source>Quiblo Vazud asks %1 once a day whether there is a new version. The request contains nothing about you or this computer.</source>
        <extracomment>Settings › General › Updates: footnote; %1 is the maker&apos;s website host name</extracomment>
        <translation>Quiblo Vazud 每天會向 %1 查詢一次是否有新版本。此請求不包含任何關於您或這部電腦的資訊。</translation>
    </message>
</context>
</TS>
