<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name></name>
    <message id="CommandLine_SeeHelp">
        <source>Try “quiblo-vazud --help”.</source>
        <extracomment>Command line: after an error; the command must stay as it is</extracomment>
        <translation>Δοκιμάστε «quiblo-vazud --help».</translation>
    </message>
    <message id="CommandLine_Unknown">
        <source>Unknown option: %1</source>
        <extracomment>Command line: %1 is the option as the user typed it</extracomment>
        <translation>Άγνωστη επιλογή: %1</translation>
    </message>
    <message id="CommandLine_OneAction">
        <source>Give only one of --dictate, --translate, --finish and --cancel.</source>
        <extracomment>Command line: more than one action was given; the options stay as they are</extracomment>
        <translation>Δώστε μόνο μία από τις επιλογές --dictate, --translate, --finish και --cancel.</translation>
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
        <translation>Χρήση: quiblo-vazud [--dictate | --translate | --finish | --cancel]

Χωρίς επιλογή, εκκινεί το Quiblo Vazud ή ανοίγει τις ρυθμίσεις του αντιγράφου που ήδη εκτελείται.
Οι επιλογές δρουν στο αντίγραφο που εκτελείται και ταιριάζουν στις συντομεύσεις πληκτρολογίου της επιφάνειας εργασίας:
  --dictate    έναρξη υπαγόρευσης στο ενεργό παράθυρο (εκκινεί την εφαρμογή αν χρειάζεται)
  --translate  έναρξη μετάφρασης στο ενεργό παράθυρο (εκκινεί την εφαρμογή αν χρειάζεται)
  --finish     ολοκλήρωση της υπαγόρευσης και πληκτρολόγηση του κειμένου
  --cancel     ακύρωση της υπαγόρευσης χωρίς πληκτρολόγηση
  --version    εμφάνιση της έκδοσης
  --help       εμφάνιση αυτής της βοήθειας
</translation>
    </message>
    <message id="CommandLine_NotHandedOver">
        <source>Could not hand the action to the running Quiblo Vazud.</source>
        <extracomment>Command line: the running app could not be reached, or refused the action</extracomment>
        <translation>Δεν ήταν δυνατή η μεταβίβαση της ενέργειας στο Quiblo Vazud που εκτελείται.</translation>
    </message>
    <message id="Settings_KeyStoreError.linux">
        <source>The keyring refused it (error %1).</source>
        <extracomment>Why the API key could not be saved; %1 is the keyring&apos;s error number</extracomment>
        <translation>Η κλειδοθήκη το αρνήθηκε (σφάλμα %1).</translation>
    </message>
    <message id="Problem_SessionClosed">
        <source>the session closed</source>
        <extracomment>Detail of a problem, in brackets</extracomment>
        <translation>η συνεδρία έκλεισε</translation>
    </message>
    <message id="Problem_NoAnswer">
        <source>no answer from the realtime session in 10 seconds</source>
        <extracomment>Detail of a problem, in brackets</extracomment>
        <translation>καμία απάντηση από τη συνεδρία πραγματικού χρόνου μέσα σε 10 δευτερόλεπτα</translation>
    </message>
    <message id="Problem_BadKey">
        <source>OpenAI didn&apos;t accept the API key. Check it in Vazud Settings.</source>
        <extracomment>Error card and key test: OpenAI rejected the API key</extracomment>
        <translation>Το OpenAI δεν δέχτηκε το κλειδί API. Ελέγξτε το στις Ρυθμίσεις Vazud.</translation>
    </message>
    <message id="Problem_NoKey">
        <source>Add your OpenAI API key in Vazud Settings.</source>
        <extracomment>Error card and key test: no API key is stored</extracomment>
        <translation>Προσθέστε το κλειδί API του OpenAI στις Ρυθμίσεις Vazud.</translation>
    </message>
    <message id="Problem_Quota">
        <source>Your OpenAI account has no credit left. Check billing on %1.</source>
        <extracomment>Error card and key test: the account has no credit; %1 is OpenAI&apos;s account web site</extracomment>
        <translation>Ο λογαριασμός σας στο OpenAI δεν έχει πλέον πίστωση. Ελέγξτε τη χρέωση στο %1.</translation>
    </message>
    <message id="Problem_RateLimit">
        <source>OpenAI refused for now: too many requests, or no credit left. Check usage and billing on %1.</source>
        <extracomment>Error card and key test: OpenAI refused for now; %1 is OpenAI&apos;s account web site</extracomment>
        <translation>Το OpenAI αρνήθηκε προς το παρόν: πάρα πολλά αιτήματα ή δεν υπάρχει πλέον πίστωση. Ελέγξτε τη χρήση και τη χρέωση στο %1.</translation>
    </message>
    <message id="Problem_NoAccess">
        <source>This API key can&apos;t use OpenAI&apos;s transcription model.</source>
        <extracomment>Error card and key test: the key may not use the model</extracomment>
        <translation>Αυτό το κλειδί API δεν μπορεί να χρησιμοποιήσει το μοντέλο μεταγραφής του OpenAI.</translation>
    </message>
    <message id="Problem_Network">
        <source>Vazud couldn&apos;t reach OpenAI. Check the internet connection.</source>
        <extracomment>Error card and key test: OpenAI was not reachable</extracomment>
        <translation>Το Vazud δεν μπόρεσε να συνδεθεί με το OpenAI. Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
    <message id="Problem_Server">
        <source>OpenAI had a problem on its side. Try again.</source>
        <extracomment>Error card and key test: OpenAI failed on its side</extracomment>
        <translation>Το OpenAI είχε πρόβλημα από τη μεριά του. Δοκιμάστε ξανά.</translation>
    </message>
    <message id="Problem_Other">
        <source>OpenAI couldn&apos;t turn this into text.</source>
        <extracomment>Error card: any other failure of the transcription</extracomment>
        <translation>Το OpenAI δεν μπόρεσε να το μετατρέψει σε κείμενο.</translation>
    </message>
    <message id="Capsule_CantType.linux">
        <source>Vazud can&apos;t type here: it may be a password field, or the app refused the text. Copy the text and paste it there.</source>
        <extracomment>Error card: typing the text into the other application failed</extracomment>
        <translation>Το Vazud δεν μπορεί να πληκτρολογήσει εδώ: ίσως είναι πεδίο κωδικού πρόσβασης ή η εφαρμογή απέρριψε το κείμενο. Αντιγράψτε το κείμενο και επικολλήστε το εκεί.</translation>
    </message>
    <message id="Capsule_MicrophoneFailed.linux">
        <source>Vazud couldn&apos;t open the microphone. Check that one is connected and chosen in the sound settings.</source>
        <extracomment>Error card: opening the microphone failed</extracomment>
        <translation>Το Vazud δεν μπόρεσε να ανοίξει το μικρόφωνο. Ελέγξτε ότι υπάρχει συνδεδεμένο μικρόφωνο και ότι είναι επιλεγμένο στις ρυθμίσεις ήχου.</translation>
    </message>
    <message id="Problem_WithDetails">
        <source>%1 (%2)</source>
        <extracomment>A problem&apos;s message, then its status and code in brackets</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message id="Key_RightOption.linux">
        <source>Right Alt</source>
        <extracomment>A key on the PC keyboard</extracomment>
        <translation>Δεξί Alt</translation>
    </message>
    <message id="Key_RightCommand.linux">
        <source>Right Super</source>
        <extracomment>A key on the PC keyboard</extracomment>
        <translation>Δεξί Super</translation>
    </message>
    <message id="Key_RightControl.linux">
        <source>Right Ctrl</source>
        <extracomment>A key on the PC keyboard</extracomment>
        <translation>Δεξί Ctrl</translation>
    </message>
    <message id="Key_Shift">
        <source>Shift</source>
        <extracomment>A key on the PC keyboard</extracomment>
        <translation>Shift</translation>
    </message>
    <message id="Settings_ModeToggle">
        <source>Press once to start, again to stop</source>
        <extracomment>Shortcut mode: tap the shortcut to start and again to stop</extracomment>
        <translation>Πατήστε μία φορά για έναρξη, ξανά για διακοπή</translation>
    </message>
    <message id="Settings_ModeHold">
        <source>Hold to talk</source>
        <extracomment>Shortcut mode: talk while the shortcut is held</extracomment>
        <translation>Κρατήστε πατημένο και μιλήστε</translation>
    </message>
    <message id="Capsule_Listening">
        <source>Listening…</source>
        <extracomment>VoiceOver: the capsule</extracomment>
        <translation>Ακρόαση…</translation>
    </message>
    <message id="Capsule_CopyText">
        <source>Copy Text</source>
        <extracomment>Capsule error card: copies the text that could not be typed</extracomment>
        <translation>Αντιγραφή κειμένου</translation>
    </message>
    <message id="Capsule_OpenSettings">
        <source>Open Settings</source>
        <extracomment>Capsule error card</extracomment>
        <translation>Άνοιγμα ρυθμίσεων</translation>
    </message>
    <message id="Common_Close">
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message id="Problem_EmptyTranslation">
        <source>the translation was empty</source>
        <extracomment>Detail of a problem, in brackets</extracomment>
        <translation>η μετάφραση ήταν κενή</translation>
    </message>
    <message id="Problem_AnswerTooLarge">
        <source>the answer was too large</source>
        <extracomment>Detail of a problem, in brackets</extracomment>
        <translation>η απάντηση ήταν πολύ μεγάλη</translation>
    </message>
    <message id="Problem_Redirected">
        <source>the server sent the request elsewhere</source>
        <extracomment>Detail of a problem, in brackets: the server answered with a redirect, which is not followed</extracomment>
        <translation>ο διακομιστής ανακατεύθυνε το αίτημα αλλού</translation>
    </message>
    <message id="Light">
        <source>Light</source>
        <extracomment>Appearance: light mode</extracomment>
        <translation>Φωτεινή</translation>
    </message>
    <message id="Dark">
        <source>Dark</source>
        <extracomment>Appearance: dark mode</extracomment>
        <translation>Σκοτεινή</translation>
    </message>
    <message id="System">
        <source>System</source>
        <extracomment>Appearance: follow the system&apos;s light or dark mode</extracomment>
        <translation>Σύστημα</translation>
    </message>
    <message id="Privacy_HelpMicrophoneTitle.linux">
        <source>Microphone</source>
        <extracomment>Title of the help page about microphone access</extracomment>
        <translation>Μικρόφωνο</translation>
    </message>
    <message id="Privacy_HelpMicrophone.linux">
        <source>Quiblo Vazud records from the sound input chosen in its settings, or from the default input of your sound server (PulseAudio or PipeWire).
If nothing is recorded, check in your desktop&apos;s sound settings that a microphone is connected, selected and not muted.</source>
        <extracomment>Help page shown when the desktop has no sound settings to open</extracomment>
        <translation>Το Quiblo Vazud ηχογραφεί από την είσοδο ήχου που έχει επιλεγεί στις ρυθμίσεις του ή από την προεπιλεγμένη είσοδο του διακομιστή ήχου σας (PulseAudio ή PipeWire).
Αν δεν ηχογραφείται τίποτα, ελέγξτε στις ρυθμίσεις ήχου της επιφάνειας εργασίας σας ότι υπάρχει μικρόφωνο συνδεδεμένο, επιλεγμένο και χωρίς σίγαση.</translation>
    </message>
    <message id="Privacy_HelpAccessibilityTitle.linux">
        <source>Typing into other applications</source>
        <extracomment>Title of the help page about typing permission</extracomment>
        <translation>Πληκτρολόγηση σε άλλες εφαρμογές</translation>
    </message>
    <message id="Privacy_HelpAccessibility.linux">
        <source>Quiblo Vazud types the text through your desktop: with the XTEST extension on X11, the virtual keyboard of sway, Hyprland and other wlroots desktops, and the remote desktop permission on GNOME and KDE. Your session offers none of them now.
On GNOME or KDE, start Quiblo Vazud again and allow it to control the keyboard when the desktop asks. Elsewhere, log in to an X11 session (on the login screen, choose a session &quot;on Xorg&quot;) and start Quiblo Vazud again.</source>
        <extracomment>Help page about typing permission; XTEST, wlroots and Xorg are technical names</extracomment>
        <translation>Το Quiblo Vazud πληκτρολογεί το κείμενο μέσω της επιφάνειας εργασίας σας: με την επέκταση XTEST στο X11, με το εικονικό πληκτρολόγιο του sway, του Hyprland και άλλων επιφανειών εργασίας wlroots και με την άδεια απομακρυσμένης επιφάνειας εργασίας στο GNOME και στο KDE. Η συνεδρία σας δεν προσφέρει αυτή τη στιγμή κανένα από αυτά.
Στο GNOME ή στο KDE, εκκινήστε ξανά το Quiblo Vazud και επιτρέψτε του να ελέγχει το πληκτρολόγιο όταν σας το ζητήσει η επιφάνεια εργασίας. Σε άλλες επιφάνειες εργασίας, συνδεθείτε σε συνεδρία X11 (στην οθόνη σύνδεσης, επιλέξτε μια συνεδρία με «Xorg» στο όνομα) και εκκινήστε ξανά το Quiblo Vazud.</translation>
    </message>
    <message id="Privacy_HelpListenEventTitle.linux">
        <source>Keyboard shortcuts</source>
        <extracomment>Title of the help page about observing the keyboard</extracomment>
        <translation>Συντομεύσεις πληκτρολογίου</translation>
    </message>
    <message id="Privacy_HelpListenEvent.linux">
        <source>Outside X11, Quiblo Vazud notices its shortcuts by reading the keyboard devices in /dev/input. Only members of the group &quot;input&quot; may read them.
Add yourself to that group in a terminal with: sudo usermod -aG input $USER
Then log out and in again.
Without that access, let your desktop&apos;s own keyboard shortcuts drive Quiblo Vazud: bind a key to the command quiblo-vazud --dictate and its release to quiblo-vazud --finish (also --translate and --cancel). The README shows how on sway and Hyprland.</source>
        <extracomment>Help page about observing the keyboard; keep the commands as they are</extracomment>
        <translation>Εκτός X11, το Quiblo Vazud αντιλαμβάνεται τις συντομεύσεις του διαβάζοντας τις συσκευές πληκτρολογίου στο /dev/input. Μόνο τα μέλη της ομάδας «input» μπορούν να τις διαβάσουν.
Προσθέστε τον εαυτό σας σε αυτή την ομάδα από ένα τερματικό με: sudo usermod -aG input $USER
Έπειτα αποσυνδεθείτε και συνδεθείτε ξανά.
Χωρίς αυτή την πρόσβαση, αφήστε τις συντομεύσεις πληκτρολογίου της επιφάνειας εργασίας σας να ελέγχουν το Quiblo Vazud: αντιστοιχίστε στο πάτημα ενός πλήκτρου την εντολή quiblo-vazud --dictate και στο άφημά του την quiblo-vazud --finish (ομοίως --translate και --cancel). Το README δείχνει πώς γίνεται στο sway και στο Hyprland.</translation>
    </message>
    <message id="Platform_NoSessionBus.linux">
        <source>The desktop session has no message bus.</source>
        <extracomment>Why typing into other applications is not available</extracomment>
        <translation>Η συνεδρία της επιφάνειας εργασίας δεν έχει δίαυλο μηνυμάτων.</translation>
    </message>
    <message id="Platform_NoPortal.linux">
        <source>The desktop has no portal service (xdg-desktop-portal).</source>
        <extracomment>Why typing into other applications is not available</extracomment>
        <translation>Η επιφάνεια εργασίας δεν έχει υπηρεσία πύλης (xdg-desktop-portal).</translation>
    </message>
    <message id="Platform_NoRemoteDesktop.linux">
        <source>The desktop&apos;s portal does not let applications type (no RemoteDesktop portal).</source>
        <extracomment>Why typing into other applications is not available</extracomment>
        <translation>Η πύλη της επιφάνειας εργασίας δεν επιτρέπει στις εφαρμογές να πληκτρολογούν (δεν υπάρχει πύλη RemoteDesktop).</translation>
    </message>
    <message id="Platform_OldRemoteDesktop.linux">
        <source>The desktop&apos;s RemoteDesktop portal is too old to remember your permission.</source>
        <extracomment>Why typing into other applications is not available</extracomment>
        <translation>Η πύλη RemoteDesktop της επιφάνειας εργασίας είναι πολύ παλιά για να θυμάται την άδειά σας.</translation>
    </message>
    <message id="Platform_NoPortalKeyboard.linux">
        <source>The desktop&apos;s RemoteDesktop portal offers no keyboard.</source>
        <extracomment>Why typing into other applications is not available</extracomment>
        <translation>Η πύλη RemoteDesktop της επιφάνειας εργασίας δεν προσφέρει πληκτρολόγιο.</translation>
    </message>
    <message id="Acknowledgements_Purpose_Qt">
        <source>Windows, settings and networking</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Παράθυρα, ρυθμίσεις και δικτύωση</translation>
    </message>
    <message id="Acknowledgements_Purpose_Boost">
        <source>Live transcription connection (Beast, Asio)</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Σύνδεση ζωντανής μεταγραφής (Beast, Asio)</translation>
    </message>
    <message id="Acknowledgements_Purpose_OpenSSL">
        <source>Secure connections and update signatures</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Ασφαλείς συνδέσεις και υπογραφές ενημερώσεων</translation>
    </message>
    <message id="Acknowledgements_Purpose_PulseAudio">
        <source>Recording from the microphone</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Ηχογράφηση από το μικρόφωνο</translation>
    </message>
    <message id="Acknowledgements_Purpose_libsecret">
        <source>Keeping the API key in the keyring</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Φύλαξη του κλειδιού API στην κλειδοθήκη</translation>
    </message>
    <message id="Acknowledgements_Purpose_GLib">
        <source>Support library of the keyring and accessibility</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Βοηθητική βιβλιοθήκη για την κλειδοθήκη και την προσβασιμότητα</translation>
    </message>
    <message id="Acknowledgements_Purpose_libX11">
        <source>Talking to the X display</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Επικοινωνία με την οθόνη X</translation>
    </message>
    <message id="Acknowledgements_Purpose_libXi">
        <source>Watching the shortcut keys</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Παρακολούθηση των πλήκτρων συντόμευσης</translation>
    </message>
    <message id="Acknowledgements_Purpose_libXtst">
        <source>Typing the text</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Πληκτρολόγηση του κειμένου</translation>
    </message>
    <message id="Acknowledgements_Purpose_libevdev">
        <source>Reading the keyboard outside X</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Ανάγνωση του πληκτρολογίου εκτός X</translation>
    </message>
    <message id="Acknowledgements_Purpose_Wayland">
        <source>Typing and finding the focused window on Wayland</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Πληκτρολόγηση και εντοπισμός του ενεργού παραθύρου στο Wayland</translation>
    </message>
    <message id="Acknowledgements_Purpose_libxkbcommon">
        <source>Keyboard layouts for typing on Wayland</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Διατάξεις πληκτρολογίου για πληκτρολόγηση στο Wayland</translation>
    </message>
    <message id="Acknowledgements_Purpose_AT-SPI">
        <source>Finding the focused text field</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Εντοπισμός του ενεργού πεδίου κειμένου</translation>
    </message>
    <message id="Acknowledgements_Purpose_libarchive">
        <source>Unpacking updates</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Αποσυμπίεση ενημερώσεων</translation>
    </message>
    <message id="Acknowledgements_Purpose_D-Bus">
        <source>Talking to the desktop&apos;s services</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Επικοινωνία με τις υπηρεσίες της επιφάνειας εργασίας</translation>
    </message>
    <message id="Acknowledgements_Purpose_libglvnd">
        <source>Drawing the capsule</source>
        <extracomment>Acknowledgements: what the open-source component does in the app</extracomment>
        <translation>Σχεδίαση της κάψουλας</translation>
    </message>
    <message id="Settings_CountInstallationNote.linux">
        <source>Once a day, Quiblo Vazud tells %1 that this installation is in use: the app version, the system version and a number made from this computer with a one-way code, so it says nothing about it. Nothing about you, your words or your audio.</source>
        <extracomment>Settings › Privacy: under Count this installation, followed by the website&apos;s host name</extracomment>
        <translation>Μία φορά την ημέρα, το Quiblo Vazud ενημερώνει το %1 ότι αυτή η εγκατάσταση χρησιμοποιείται, στέλνοντας την έκδοση της εφαρμογής, την έκδοση του συστήματος και έναν αριθμό που προκύπτει από αυτόν τον υπολογιστή με μονόδρομη κωδικοποίηση, ώστε να μην αποκαλύπτει τίποτα γι’ αυτόν. Τίποτα για εσάς, τα λόγια σας ή τον ήχο σας.</translation>
    </message>
    <message id="Use it to write a review on %1. It stands for this installation only and says nothing about you or your computer.">
        <source>Use it to write a review on %1. It stands for this installation only and says nothing about you or your computer.</source>
        <extracomment>Settings › General: under the installation ID</extracomment>
        <translation>Χρησιμοποιήστε το για να γράψετε κριτική στο %1. Αντιστοιχεί μόνο σε αυτή την εγκατάσταση και δεν αποκαλύπτει τίποτα για εσάς ή τον υπολογιστή σας.</translation>
    </message>
    <message id="Reviews on the website need Count this installation turned on.">
        <source>Reviews on the website need Count this installation turned on.</source>
        <extracomment>Settings › General: under the installation ID while counting is off</extracomment>
        <translation>Για τις κριτικές στον ιστότοπο πρέπει να είναι ενεργή η επιλογή «Καταμέτρηση αυτής της εγκατάστασης».</translation>
    </message>
    <message id="Choose 1 to 5 stars.">
        <source>Choose 1 to 5 stars.</source>
        <extracomment>Review window: the server refused the rating</extracomment>
        <translation>Επιλέξτε από 1 έως 5 αστέρια.</translation>
    </message>
    <message id="The name to show must be 2 to 60 characters, on one line.">
        <source>The name to show must be 2 to 60 characters, on one line.</source>
        <extracomment>Review window: the server refused the name</extracomment>
        <translation>Το εμφανιζόμενο όνομα πρέπει να έχει από 2 έως 60 χαρακτήρες, σε μία γραμμή.</translation>
    </message>
    <message id="The review must be 20 to 800 characters.">
        <source>The review must be 20 to 800 characters.</source>
        <extracomment>Review window: the server refused the text</extracomment>
        <translation>Η κριτική πρέπει να έχει από 20 έως 800 χαρακτήρες.</translation>
    </message>
    <message id="%1 did not accept the review (%2). Please try again later.">
        <source>%1 did not accept the review (%2). Please try again later.</source>
        <extracomment>Review window: the server refused a field the user cannot change, named in parentheses</extracomment>
        <translation>Ο ιστότοπος %1 δεν δέχτηκε την κριτική (%2). Δοκιμάστε ξανά αργότερα.</translation>
    </message>
    <message id="Too many reviews were sent from this network. Please try again later; what you wrote stays here.">
        <source>Too many reviews were sent from this network. Please try again later; what you wrote stays here.</source>
        <extracomment>Review window: the server&apos;s rate limit</extracomment>
        <translation>Στάλθηκαν πάρα πολλές κριτικές από αυτό το δίκτυο. Δοκιμάστε ξανά αργότερα· ό,τι γράψατε παραμένει εδώ.</translation>
    </message>
    <message id="%1 could not be reached. Please try again later; what you wrote stays here.">
        <source>%1 could not be reached. Please try again later; what you wrote stays here.</source>
        <extracomment>Review window: no connection or a server error</extracomment>
        <translation>Δεν ήταν δυνατή η σύνδεση με το %1. Δοκιμάστε ξανά αργότερα· ό,τι γράψατε παραμένει εδώ.</translation>
    </message>
    <message id="Vazud could not install the update">
        <source>Vazud could not install the update</source>
        <translation>Το Vazud δεν μπόρεσε να εγκαταστήσει την ενημέρωση</translation>
    </message>
    <message id="Download it from %1 instead, then drag the new Quiblo Vazud from the disk image to Applications. Your workspaces and settings stay..linux">
        <source>Download it from %1 instead and install it again. Your workspaces and settings stay.</source>
        <translation>Κατεβάστε την αντί γι’ αυτό από το %1 και εγκαταστήστε την ξανά. Οι χώροι εργασίας και οι ρυθμίσεις σας διατηρούνται.</translation>
    </message>
    <message id="Download">
        <source>Download</source>
        <extracomment>Update alert: downloads the new version</extracomment>
        <translation>Λήψη</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <extracomment>Review window: closes the window; what was written stays
----------
Update progress window: stops the download</extracomment>
        <translation>Ακύρωση</translation>
    </message>
    <message id="Downloading…">
        <source>Downloading…</source>
        <extracomment>Update progress window</extracomment>
        <translation>Λήψη…</translation>
    </message>
    <message id="Getting ready…">
        <source>Getting ready…</source>
        <extracomment>Update progress window</extracomment>
        <translation>Προετοιμασία…</translation>
    </message>
    <message id="Installing. Quiblo Vazud opens again in a moment.">
        <source>Installing. Quiblo Vazud opens again in a moment.</source>
        <extracomment>Update progress window</extracomment>
        <translation>Εγκατάσταση. Το Quiblo Vazud θα ανοίξει ξανά σε λίγο.</translation>
    </message>
    <message id="Quiblo Vazud needs to quit to finish. Then click Restart Vazud.">
        <source>Quiblo Vazud needs to quit to finish. Then click Restart Vazud.</source>
        <extracomment>Update progress window</extracomment>
        <translation>Το Quiblo Vazud πρέπει να τερματιστεί για να ολοκληρωθεί η ενημέρωση. Έπειτα κάντε κλικ στο «Επανεκκίνηση του Vazud».</translation>
    </message>
    <message id="Settings for %1 are already in this folder.">
        <source>Settings for %1 are already in this folder.</source>
        <extracomment>Settings sync: turning it on with a folder that has this app&apos;s settings</extracomment>
        <translation>Σε αυτόν τον φάκελο υπάρχουν ήδη ρυθμίσεις για το %1.</translation>
    </message>
    <message id="Use Folder Settings">
        <source>Use Folder Settings</source>
        <extracomment>Settings sync: apply the settings in the folder</extracomment>
        <translation>Χρήση ρυθμίσεων φακέλου</translation>
    </message>
    <message id="Use This Computer's Settings">
        <source>Use This Computer&apos;s Settings</source>
        <extracomment>Settings sync: overwrite the folder with this computer&apos;s settings</extracomment>
        <translation>Χρήση ρυθμίσεων αυτού του υπολογιστή</translation>
    </message>
    <message id="Choose a folder in iCloud Drive, OneDrive or Dropbox. The settings go into its Quiblo Settings folder.">
        <source>Choose a folder that Nextcloud, Syncthing or Dropbox keeps in step. The settings go into its Quiblo Settings folder.</source>
        <extracomment>Settings sync: the folder panel&apos;s message</extracomment>
        <translation>Επιλέξτε έναν φάκελο που συγχρονίζεται από το Nextcloud, το Syncthing ή το Dropbox. Οι ρυθμίσεις αποθηκεύονται στον υποφάκελό του «Quiblo Settings».</translation>
    </message>
    <message id="Use This Folder">
        <source>Use This Folder</source>
        <extracomment>Button of the folder chooser</extracomment>
        <translation>Χρήση αυτού του φακέλου</translation>
    </message>
    <message id="Relative_Now">
        <source>now</source>
        <extracomment>A moment in the past: just now</extracomment>
        <translation>μόλις τώρα</translation>
    </message>
    <message id="Relative_MinuteAgo">
        <source>1 minute ago</source>
        <extracomment>A moment in the past</extracomment>
        <translation>πριν από 1 λεπτό</translation>
    </message>
    <message id="Relative_MinutesAgo">
        <source>%1 minutes ago</source>
        <extracomment>A moment in the past; %1 is a number</extracomment>
        <translation>πριν από %1 λεπτά</translation>
    </message>
    <message id="Relative_HourAgo">
        <source>1 hour ago</source>
        <extracomment>A moment in the past</extracomment>
        <translation>πριν από 1 ώρα</translation>
    </message>
    <message id="Relative_HoursAgo">
        <source>%1 hours ago</source>
        <extracomment>A moment in the past; %1 is a number</extracomment>
        <translation>πριν από %1 ώρες</translation>
    </message>
    <message id="Relative_Yesterday">
        <source>yesterday</source>
        <extracomment>A moment in the past</extracomment>
        <translation>χθες</translation>
    </message>
    <message id="Relative_DaysAgo">
        <source>%1 days ago</source>
        <extracomment>A moment in the past; %1 is a number</extracomment>
        <translation>πριν από %1 ημέρες</translation>
    </message>
    <message id="Last synced %1">
        <source>Last synced %1</source>
        <extracomment>Settings › General › Sync Settings: status, e.g. Last synced 2 minutes ago</extracomment>
        <translation>Τελευταίος συγχρονισμός: %1</translation>
    </message>
    <message id="Waiting for the folder">
        <source>Waiting for the folder</source>
        <extracomment>Settings › General › Sync Settings: status when the folder is missing or offline</extracomment>
        <translation>Αναμονή για τον φάκελο</translation>
    </message>
    <message id="Couldn't read the settings in the folder">
        <source>Couldn&apos;t read the settings in the folder</source>
        <extracomment>Settings › General › Sync Settings: status when the file is invalid</extracomment>
        <translation>Δεν ήταν δυνατή η ανάγνωση των ρυθμίσεων στον φάκελο</translation>
    </message>
    <message id="Vazud %1 fixes an important problem">
        <source>Vazud %1 fixes an important problem</source>
        <extracomment>Update alert for a release that fixes a critical problem</extracomment>
        <translation>Το Vazud %1 διορθώνει ένα σημαντικό πρόβλημα</translation>
    </message>
    <message id="Please update now. You have Quiblo Vazud %1. Quiblo Vazud installs the update and opens again in a moment. Your workspaces and settings stay.">
        <source>Please update now. You have Quiblo Vazud %1. Quiblo Vazud installs the update and opens again in a moment. Your workspaces and settings stay.</source>
        <extracomment>Update alert for a release that fixes a critical problem</extracomment>
        <translation>Παρακαλούμε ενημερώστε τώρα. Έχετε το Quiblo Vazud %1. Το Quiblo Vazud εγκαθιστά την ενημέρωση και ανοίγει ξανά σε λίγο. Οι χώροι εργασίας και οι ρυθμίσεις σας διατηρούνται.</translation>
    </message>
    <message id="Vazud %1 is available">
        <source>Vazud %1 is available</source>
        <extracomment>Update alert
----------
Settings › General › Updates: %1 is the new version</extracomment>
        <translation>Το Vazud %1 είναι διαθέσιμο</translation>
    </message>
    <message id="You have Quiblo Vazud %1. The update is free: Quiblo Vazud installs it and opens again in a moment. Your workspaces and settings stay.">
        <source>You have Quiblo Vazud %1. The update is free: Quiblo Vazud installs it and opens again in a moment. Your workspaces and settings stay.</source>
        <extracomment>Update alert</extracomment>
        <translation>Έχετε το Quiblo Vazud %1. Η ενημέρωση είναι δωρεάν: το Quiblo Vazud την εγκαθιστά και ανοίγει ξανά σε λίγο. Οι χώροι εργασίας και οι ρυθμίσεις σας διατηρούνται.</translation>
    </message>
    <message id="Update">
        <source>Update</source>
        <extracomment>Update alert: installs the new version</extracomment>
        <translation>Ενημέρωση</translation>
    </message>
    <message id="What's New">
        <source>What&apos;s New</source>
        <extracomment>Update alert: opens the release notes
----------
About: a link in the Links group</extracomment>
        <translation>Τι νέο υπάρχει</translation>
    </message>
    <message id="Later">
        <source>Later</source>
        <extracomment>Update alert: closes it</extracomment>
        <translation>Αργότερα</translation>
    </message>
    <message id="Vazud is up to date">
        <source>Vazud is up to date</source>
        <translation>Το Vazud είναι ενημερωμένο</translation>
    </message>
    <message id="You have the newest version, Quiblo Vazud %1.">
        <source>You have the newest version, Quiblo Vazud %1.</source>
        <translation>Έχετε την πιο πρόσφατη έκδοση, το Quiblo Vazud %1.</translation>
    </message>
    <message id="Vazud could not check for updates">
        <source>Vazud could not check for updates</source>
        <translation>Το Vazud δεν μπόρεσε να ελέγξει για ενημερώσεις</translation>
    </message>
    <message id="%1 could not be reached. Check the internet connection and try again.">
        <source>%1 could not be reached. Check the internet connection and try again.</source>
        <extracomment>%1 is the host name of the maker&apos;s website</extracomment>
        <translation>Δεν ήταν δυνατή η σύνδεση με το %1. Ελέγξτε τη σύνδεση στο διαδίκτυο και δοκιμάστε ξανά.</translation>
    </message>
    <message id="Version %1">
        <source>Version %1</source>
        <extracomment>About: %1 is the version and build, such as 1.4 (212)</extracomment>
        <translation>Έκδοση %1</translation>
    </message>
    <message id="About_Description">
        <source>Talk instead of typing: hold a shortcut, speak, and the text appears in whatever field has the focus. Transcribed by OpenAI with your own API key.</source>
        <extracomment>About: what the app does, under its name</extracomment>
        <translation>Μιλήστε αντί να πληκτρολογείτε: κρατήστε πατημένη μια συντόμευση, μιλήστε και το κείμενο εμφανίζεται σε όποιο πεδίο είναι ενεργό. Η μεταγραφή γίνεται από το OpenAI με το δικό σας κλειδί API.</translation>
    </message>
    <message id="Links">
        <source>Links</source>
        <extracomment>About: title of the group of links</extracomment>
        <translation>Σύνδεσμοι</translation>
    </message>
    <message id="Privacy">
        <source>Privacy</source>
        <extracomment>About: title of the privacy group</extracomment>
        <translation>Απόρρητο</translation>
    </message>
    <message id="Free for everyone, no account, no ads.">
        <source>Free for everyone, no account, no ads.</source>
        <extracomment>About: the family&apos;s line under the description</extracomment>
        <translation>Δωρεάν για όλους, χωρίς λογαριασμό, χωρίς διαφημίσεις.</translation>
    </message>
    <message id="About_PrivacyText">
        <source>Vazud sends your audio to OpenAI only, with your own API key, and keeps nothing.</source>
        <extracomment>About: the privacy group&apos;s text</extracomment>
        <translation>Το Vazud στέλνει τον ήχο σας μόνο στο OpenAI, με το δικό σας κλειδί API, και δεν κρατά τίποτα.</translation>
    </message>
    <message id="Privacy Policy">
        <source>Privacy Policy</source>
        <extracomment>link to the privacy policy, in About and in Help</extracomment>
        <translation>Πολιτική απορρήτου</translation>
    </message>
    <message id="About %1">
        <source>About %1</source>
        <extracomment>app menu item and window title; %1 is the app&apos;s name</extracomment>
        <translation>Σχετικά με το %1</translation>
    </message>
    <message id="Settings…">
        <source>Settings…</source>
        <extracomment>About window: button that opens the settings</extracomment>
        <translation>Ρυθμίσεις…</translation>
    </message>
    <message id="Write a Review">
        <source>Write a Review</source>
        <extracomment>About window: button that opens the review window
----------
Title of the review window</extracomment>
        <translation>Σύνταξη κριτικής</translation>
    </message>
    <message id="Support">
        <source>Support</source>
        <extracomment>About: a link in the Links group</extracomment>
        <translation>Υποστήριξη</translation>
    </message>
    <message id="Write a Review…">
        <source>Write a Review…</source>
        <extracomment>About: opens the review window
----------
Settings › General › Review: opens the review window</extracomment>
        <translation>Σύνταξη κριτικής…</translation>
    </message>
    <message id="Buy Me a Coffee…">
        <source>Buy Me a Coffee…</source>
        <extracomment>About: a link in the Links group
----------
Settings sidebar: the link to the coffee section of the maker&apos;s website</extracomment>
        <translation>Κεράστε με έναν καφέ…</translation>
    </message>
    <message id="Help">
        <source>Help</source>
        <extracomment>About: a link in the Links group</extracomment>
        <translation>Βοήθεια</translation>
    </message>
    <message id="Acknowledgements">
        <source>Acknowledgements</source>
        <extracomment>About button and window title; the open source software in the app and its licenses</extracomment>
        <translation>Ευχαριστίες</translation>
    </message>
    <message id="Hide License">
        <source>Hide License</source>
        <extracomment>Acknowledgements: closes a licence text</extracomment>
        <translation>Απόκρυψη άδειας</translation>
    </message>
    <message id="Show License">
        <source>Show License</source>
        <extracomment>Acknowledgements: shows a licence text</extracomment>
        <translation>Εμφάνιση άδειας</translation>
    </message>
    <message id="Quiblo Vazud includes this open source software. Thank you to everyone who works on it.">
        <source>Quiblo Vazud includes this open source software. Thank you to everyone who works on it.</source>
        <extracomment>Acknowledgements: the introduction above the list</extracomment>
        <translation>Το Quiblo Vazud περιλαμβάνει αυτό το λογισμικό ανοιχτού κώδικα. Ευχαριστούμε όλους όσοι εργάζονται σε αυτό.</translation>
    </message>
    <message id="Website">
        <source>Website</source>
        <extracomment>link to a project&apos;s website</extracomment>
        <translation>Ιστότοπος</translation>
    </message>
    <message id="Permissions_Title.linux">
        <source>Permissions</source>
        <extracomment>Settings › General: title of the permissions group</extracomment>
        <translation>Άδειες</translation>
    </message>
    <message id="Permissions_Note.linux">
        <source>Linux asks nothing: the microphone comes from your sound server, typing from the X server&apos;s XTEST extension, and the shortcut keys from the X server or, outside X11, from the keyboard devices. Allow… explains how to fix what is missing.</source>
        <extracomment>Settings › General: under the permissions group; XTEST and X11 are technical names</extracomment>
        <translation>Το Linux δεν ζητά τίποτα: το μικρόφωνο παρέχεται από τον διακομιστή ήχου σας, η πληκτρολόγηση από την επέκταση XTEST του διακομιστή X και τα πλήκτρα συντόμευσης από τον διακομιστή X ή, εκτός X11, από τις συσκευές πληκτρολογίου. Το «Παραχώρηση…» εξηγεί πώς να διορθώσετε ό,τι λείπει.</translation>
    </message>
    <message id="Permissions_Allowed.linux">
        <source>Allowed</source>
        <extracomment>Settings › General: a permission the app has</extracomment>
        <translation>Επιτρέπεται</translation>
    </message>
    <message id="Permissions_Allow.linux">
        <source>Allow…</source>
        <extracomment>Settings › General: button that shows how to give the app a permission</extracomment>
        <translation>Παραχώρηση…</translation>
    </message>
    <message id="Settings_Microphone">
        <source>Microphone</source>
        <extracomment>Settings › General: the microphone row</extracomment>
        <translation>Μικρόφωνο</translation>
    </message>
    <message id="Permissions_MicrophoneWhy.linux">
        <source>To hear you while a shortcut is active.</source>
        <extracomment>Settings › General: why the app needs the microphone</extracomment>
        <translation>Για να σας ακούει όσο είναι ενεργή μια συντόμευση.</translation>
    </message>
    <message id="Permissions_Accessibility.linux">
        <source>Typing</source>
        <extracomment>Settings › General: the permission to type into other windows</extracomment>
        <translation>Πληκτρολόγηση</translation>
    </message>
    <message id="Permissions_AccessibilityWhy.linux">
        <source>To type the text where you were writing. Needs an X11 session.</source>
        <extracomment>Settings › General: why the app needs to type; X11 is a technical name</extracomment>
        <translation>Για να πληκτρολογεί το κείμενο εκεί που γράφατε. Απαιτεί συνεδρία X11.</translation>
    </message>
    <message id="Permissions_InputMonitoring.linux">
        <source>Keyboard</source>
        <extracomment>Settings › General: the permission to read the shortcut keys</extracomment>
        <translation>Πληκτρολόγιο</translation>
    </message>
    <message id="Permissions_InputMonitoringWhy.linux">
        <source>To notice the shortcut keys, Vazud reads the keyboard in /dev/input, which needs membership of the group &quot;input&quot;. It reacts only to its own shortcut keys and Esc.</source>
        <extracomment>Settings › General: why the app reads the keyboard; keep /dev/input and &quot;input&quot;</extracomment>
        <translation>Για να αντιλαμβάνεται τα πλήκτρα συντόμευσης, το Vazud διαβάζει το πληκτρολόγιο στο /dev/input, κάτι που απαιτεί συμμετοχή στην ομάδα «input». Αντιδρά μόνο στα δικά του πλήκτρα συντόμευσης και στο Esc.</translation>
    </message>
    <message id="Settings_SectionShortcuts">
        <source>Keyboard shortcuts</source>
        <extracomment>Settings › General: title of the shortcuts group</extracomment>
        <translation>Συντομεύσεις πληκτρολογίου</translation>
    </message>
    <message id="Settings_ShortcutsNote">
        <source>Esc cancels: nothing is typed. When you let go of the keys, the text is typed where the cursor was when you started.</source>
        <extracomment>Settings › General: under the shortcuts group</extracomment>
        <translation>Το Esc ακυρώνει: δεν πληκτρολογείται τίποτα. Όταν αφήσετε τα πλήκτρα, το κείμενο πληκτρολογείται εκεί που βρισκόταν ο δρομέας όταν ξεκινήσατε.</translation>
    </message>
    <message id="Settings_Mode">
        <source>Mode</source>
        <extracomment>Settings › General: how the shortcut keys work</extracomment>
        <translation>Λειτουργία</translation>
    </message>
    <message id="Settings_ModeNote">
        <source>Hold the keys while you talk, or press once to start and again to stop.</source>
        <extracomment>Settings › General: explains the two shortcut modes</extracomment>
        <translation>Κρατήστε πατημένα τα πλήκτρα όσο μιλάτε ή πατήστε μία φορά για έναρξη και ξανά για διακοπή.</translation>
    </message>
    <message id="Settings_DictateKeys">
        <source>Dictate</source>
        <extracomment>Settings › General: the shortcut that types what you say</extracomment>
        <translation>Υπαγόρευση</translation>
    </message>
    <message id="Settings_TranslateKeys">
        <source>Translate</source>
        <extracomment>Settings › General: the shortcut that types what you say in another language</extracomment>
        <translation>Μετάφραση</translation>
    </message>
    <message id="Settings_SectionDictation">
        <source>Dictation</source>
        <extracomment>Settings › General: title of the dictation group</extracomment>
        <translation>Υπαγόρευση</translation>
    </message>
    <message id="Settings_DefaultMicrophone">
        <source>Default microphone</source>
        <extracomment>Settings › General: the sound server&apos;s default input</extracomment>
        <translation>Προεπιλεγμένο μικρόφωνο</translation>
    </message>
    <message id="Settings_SpokenLanguage">
        <source>Spoken language</source>
        <extracomment>Settings › General: the language the user speaks</extracomment>
        <translation>Γλώσσα ομιλίας</translation>
    </message>
    <message id="Settings_SpokenLanguageNote">
        <source>Choosing your language helps with punctuation and questions.</source>
        <extracomment>Settings › General: under the spoken language row</extracomment>
        <translation>Η επιλογή της γλώσσας σας βοηθά στη στίξη και στις ερωτήσεις.</translation>
    </message>
    <message id="Settings_SpokenLanguageAutomatic">
        <source>Automatic</source>
        <extracomment>Settings › General: the transcription detects the spoken language</extracomment>
        <translation>Αυτόματα</translation>
    </message>
    <message id="Settings_ShowWords">
        <source>Show words while speaking</source>
        <extracomment>Settings › General: toggle</extracomment>
        <translation>Εμφάνιση λέξεων κατά την ομιλία</translation>
    </message>
    <message id="Settings_ShowWordsNote">
        <source>The capsule grows into a card with the latest words.</source>
        <extracomment>Settings › General: under the show words toggle</extracomment>
        <translation>Η κάψουλα μεγαλώνει σε κάρτα με τις τελευταίες λέξεις.</translation>
    </message>
    <message id="Language_Label">
        <source>Language</source>
        <extracomment>Settings › General: the language of the app&apos;s own texts</extracomment>
        <translation>Γλώσσα</translation>
    </message>
    <message id="Language_System.linux">
        <source>System default</source>
        <extracomment>Settings › General: the app follows the desktop&apos;s language</extracomment>
        <translation>Προεπιλογή συστήματος</translation>
    </message>
    <message id="Language_RestartNote">
        <source>Quiblo Vazud uses the new language after it restarts.</source>
        <extracomment>Settings › General: shown after the user picks another language</extracomment>
        <translation>Το Quiblo Vazud θα χρησιμοποιήσει τη νέα γλώσσα μετά την επανεκκίνησή του.</translation>
    </message>
    <message id="Settings_FinalPassNote">
        <source>When you let go of the keys, Vazud transcribes the whole recording once more for correct punctuation.</source>
        <extracomment>Settings › General: under the dictation group</extracomment>
        <translation>Όταν αφήσετε τα πλήκτρα, το Vazud μεταγράφει ολόκληρη την ηχογράφηση άλλη μία φορά για σωστή στίξη.</translation>
    </message>
    <message id="Appearance">
        <source>Appearance</source>
        <extracomment>Settings › General: light or dark windows</extracomment>
        <translation>Εμφάνιση</translation>
    </message>
    <message id="Copied">
        <source>Copied</source>
        <extracomment>Settings › General: the Copy button for the installation ID, for a moment after copying</extracomment>
        <translation>Αντιγράφηκε</translation>
    </message>
    <message id="Copy">
        <source>Copy</source>
        <extracomment>Settings › General: copies the installation ID</extracomment>
        <translation>Αντιγραφή</translation>
    </message>
    <message id="Count this installation">
        <source>Count this installation</source>
        <extracomment>Settings › Privacy: switch that allows the daily installation report</extracomment>
        <translation>Καταμέτρηση αυτής της εγκατάστασης</translation>
    </message>
    <message id="Installation ID">
        <source>Installation ID</source>
        <extracomment>Settings › General: the installation&apos;s ID, under Count this installation</extracomment>
        <translation>Αναγνωριστικό εγκατάστασης</translation>
    </message>
    <message id="Write a Review on %1">
        <source>Write a Review on %1</source>
        <extracomment>Settings › General: opens the review page on %1 (the website&apos;s host name) for this installation</extracomment>
        <translation>Σύνταξη κριτικής στο %1</translation>
    </message>
    <message id="Suggest a Feature…">
        <source>Suggest a Feature…</source>
        <extracomment>Settings › General: opens the suggest-a-feature page for this installation</extracomment>
        <translation>Πρόταση λειτουργίας…</translation>
    </message>
    <message id="Settings_StartAtSignIn">
        <source>Start Vazud when I sign in</source>
        <extracomment>Settings › General: starts the app when the user signs in to the desktop</extracomment>
        <translation>Εκκίνηση του Vazud κατά τη σύνδεση</translation>
    </message>
    <message id="Tray_StartDictating">
        <source>Start Dictating</source>
        <extracomment>Tray menu: starts a dictation</extracomment>
        <translation>Έναρξη υπαγόρευσης</translation>
    </message>
    <message id="Tray_StopDictating">
        <source>Stop Dictating</source>
        <extracomment>Tray menu: finishes the running dictation and types it</extracomment>
        <translation>Διακοπή υπαγόρευσης</translation>
    </message>
    <message id="Tray_StartTranslating">
        <source>Start Translating</source>
        <extracomment>Tray menu: starts a dictation that is translated before it is typed</extracomment>
        <translation>Έναρξη μετάφρασης</translation>
    </message>
    <message id="Tray_StopTranslating">
        <source>Stop Translating</source>
        <extracomment>Tray menu: finishes the running translation and types it</extracomment>
        <translation>Διακοπή μετάφρασης</translation>
    </message>
    <message id="Tray_Settings">
        <source>Settings…</source>
        <extracomment>Tray menu: opens the settings window</extracomment>
        <translation>Ρυθμίσεις…</translation>
    </message>
    <message id="Tray_CheckForUpdates">
        <source>Check for Updates…</source>
        <extracomment>Tray menu: asks the website for a newer version</extracomment>
        <translation>Έλεγχος για ενημερώσεις…</translation>
    </message>
    <message id="Tray_UpdateAvailable">
        <source>Update Available…</source>
        <extracomment>Tray menu: a newer version is known; shows what it brings and offers to install it</extracomment>
        <translation>Διαθέσιμη ενημέρωση…</translation>
    </message>
    <message id="About_WhatsNew">
        <source>What’s New</source>
        <extracomment>Opens the website&apos;s page of recent changes</extracomment>
        <translation>Τι νέο υπάρχει</translation>
    </message>
    <message id="Review_Write">
        <source>Write a Review…</source>
        <extracomment>Opens the review window</extracomment>
        <translation>Σύνταξη κριτικής…</translation>
    </message>
    <message id="Review_Sent">
        <source>Review Sent</source>
        <extracomment>Disabled menu item: a review was already sent</extracomment>
        <translation>Η κριτική στάλθηκε</translation>
    </message>
    <message id="Idea_Suggest">
        <source>Suggest a Feature…</source>
        <extracomment>Opens the website&apos;s page for ideas</extracomment>
        <translation>Πρόταση λειτουργίας…</translation>
    </message>
    <message id="Settings_BuyCoffee">
        <source>Buy Me a Coffee…</source>
        <extracomment>Opens the page for tipping the maker</extracomment>
        <translation>Κεράστε με έναν καφέ…</translation>
    </message>
    <message id="Tray_About">
        <source>About Vazud</source>
        <extracomment>Tray menu: opens the About window</extracomment>
        <translation>Σχετικά με το Vazud</translation>
    </message>
    <message id="Tray_Quit">
        <source>Quit</source>
        <extracomment>Tray menu: ends the app</extracomment>
        <translation>Έξοδος</translation>
    </message>
    <message id="Tray_NoTrayHost.linux">
        <source>Your desktop shows no tray icons, so Vazud’s menu is hidden. The shortcuts still work, and opening Vazud again from the app menu brings back this window. To get the menu, turn on tray icons in your desktop (on GNOME, the AppIndicator extension).</source>
        <extracomment>Said once in the settings window when the desktop has no tray for the app&apos;s icon</extracomment>
        <translation>Η επιφάνεια εργασίας σας δεν εμφανίζει εικονίδια στην περιοχή ειδοποιήσεων, οπότε το μενού του Vazud είναι κρυφό. Οι συντομεύσεις εξακολουθούν να λειτουργούν και, αν ανοίξετε ξανά το Vazud από το μενού εφαρμογών, εμφανίζεται πάλι αυτό το παράθυρο. Για να έχετε το μενού, ενεργοποιήστε τα εικονίδια της περιοχής ειδοποιήσεων στην επιφάνεια εργασίας σας (στο GNOME, με την επέκταση AppIndicator).</translation>
    </message>
    <message id="Settings_ApiKeyNote.linux">
        <source>Kept in your desktop keyring on this computer.</source>
        <extracomment>Settings › OpenAI: where the API key is stored, under the key row</extracomment>
        <translation>Φυλάσσεται στην κλειδοθήκη της επιφάνειας εργασίας σας σε αυτόν τον υπολογιστή.</translation>
    </message>
    <message id="Settings_KeyStored">
        <source>A key is saved.</source>
        <extracomment>Settings › OpenAI: under the key row, followed by the masked key</extracomment>
        <translation>Έχει αποθηκευτεί ένα κλειδί.</translation>
    </message>
    <message id="Settings_NoKey">
        <source>No key saved yet.</source>
        <extracomment>Settings › OpenAI: under the key row</extracomment>
        <translation>Δεν έχει αποθηκευτεί ακόμη κλειδί.</translation>
    </message>
    <message id="Settings_SectionKey">
        <source>OpenAI API key</source>
        <extracomment>Settings › OpenAI: group title</extracomment>
        <translation>Κλειδί API του OpenAI</translation>
    </message>
    <message id="Settings_PayNote">
        <source>Vazud uses your own OpenAI account: OpenAI charges you per minute of audio. Quiblo Vazud itself is free.</source>
        <extracomment>Settings › OpenAI: under the API key group</extracomment>
        <translation>Το Vazud χρησιμοποιεί τον δικό σας λογαριασμό OpenAI: το OpenAI σας χρεώνει ανά λεπτό ήχου. Το ίδιο το Quiblo Vazud είναι δωρεάν.</translation>
    </message>
    <message id="Settings_ApiKey">
        <source>API key</source>
        <extracomment>Settings › OpenAI: label of the key field</extracomment>
        <translation>Κλειδί API</translation>
    </message>
    <message id="Settings_RemoveKey">
        <source>Remove</source>
        <extracomment>Settings › OpenAI: button that deletes the stored key</extracomment>
        <translation>Αφαίρεση</translation>
    </message>
    <message id="Settings_TestKey">
        <source>Test Key</source>
        <extracomment>Settings › OpenAI: button that tries the key with OpenAI</extracomment>
        <translation>Δοκιμή κλειδιού</translation>
    </message>
    <message id="Settings_SaveKey">
        <source>Save</source>
        <extracomment>Settings › OpenAI: button that stores the typed key</extracomment>
        <translation>Αποθήκευση</translation>
    </message>
    <message id="Settings_GetKey">
        <source>Get an API key at %1</source>
        <extracomment>Settings › OpenAI: link to OpenAI&apos;s key page; %1 is its host name</extracomment>
        <translation>Αποκτήστε κλειδί API στο %1</translation>
    </message>
    <message id="Settings_KeyLooksWrong.linux">
        <source>This doesn&apos;t look like an OpenAI API key. It starts with %1.</source>
        <extracomment>Settings › OpenAI: the typed key is not saved; %1 is the key prefix</extracomment>
        <translation>Αυτό δεν μοιάζει με κλειδί API του OpenAI. Τα κλειδιά αυτά αρχίζουν με %1.</translation>
    </message>
    <message id="Settings_KeySaveFailed">
        <source>The key couldn&apos;t be saved: %1</source>
        <extracomment>Settings › OpenAI: %1 is the keyring&apos;s reason</extracomment>
        <translation>Δεν ήταν δυνατή η αποθήκευση του κλειδιού: %1</translation>
    </message>
    <message id="Settings_KeySaved">
        <source>Key saved.</source>
        <extracomment>Settings › OpenAI: after saving the key</extracomment>
        <translation>Το κλειδί αποθηκεύτηκε.</translation>
    </message>
    <message id="Settings_KeyTesting">
        <source>Testing the key with OpenAI…</source>
        <extracomment>Settings › OpenAI: while the key test runs</extracomment>
        <translation>Δοκιμή του κλειδιού με το OpenAI…</translation>
    </message>
    <message id="Settings_KeyWorks">
        <source>The key works: OpenAI accepted it and realtime transcription is ready.</source>
        <extracomment>Settings › OpenAI: the key test succeeded</extracomment>
        <translation>Το κλειδί λειτουργεί: το OpenAI το δέχτηκε και η μεταγραφή σε πραγματικό χρόνο είναι έτοιμη.</translation>
    </message>
    <message id="Settings_KeyRemoveFailed.linux">
        <source>The key couldn&apos;t be removed: the keyring refused it.</source>
        <extracomment>Settings › OpenAI: the Remove button failed</extracomment>
        <translation>Δεν ήταν δυνατή η αφαίρεση του κλειδιού: η κλειδοθήκη το αρνήθηκε.</translation>
    </message>
    <message id="Settings_KeyRemoved">
        <source>Key removed.</source>
        <extracomment>Settings › OpenAI: after removing the key</extracomment>
        <translation>Το κλειδί αφαιρέθηκε.</translation>
    </message>
    <message id="Privacy_SentTitle">
        <source>What is sent</source>
        <extracomment>Settings › Privacy: group title</extracomment>
        <translation>Τι αποστέλλεται</translation>
    </message>
    <message id="Privacy_Sent">
        <source>Only the audio recorded while a shortcut is active, sent directly to OpenAI with your API key to turn it into text. When you translate, also that text, to translate it.</source>
        <extracomment>Settings › Privacy: under What is sent</extracomment>
        <translation>Μόνο ο ήχος που ηχογραφείται όσο είναι ενεργή μια συντόμευση, απευθείας στο OpenAI με το κλειδί API σας, για να μετατραπεί σε κείμενο. Όταν μεταφράζετε, και αυτό το κείμενο, για να μεταφραστεί.</translation>
    </message>
    <message id="Privacy_KeptTitle">
        <source>What is kept</source>
        <extracomment>Settings › Privacy: group title</extracomment>
        <translation>Τι διατηρείται</translation>
    </message>
    <message id="Privacy_Kept.linux">
        <source>Nothing. Vazud keeps no audio and no text after typing it. Your API key stays in your desktop keyring on this computer.</source>
        <extracomment>Settings › Privacy: under What is kept</extracomment>
        <translation>Τίποτα. Το Vazud δεν κρατά ούτε ήχο ούτε κείμενο αφού το πληκτρολογήσει. Το κλειδί API σας μένει στην κλειδοθήκη της επιφάνειας εργασίας σας σε αυτόν τον υπολογιστή.</translation>
    </message>
    <message id="Privacy_SectionQuiblo">
        <source>%1</source>
        <extracomment>Settings › Privacy: group title, %1 is the host name of the maker&apos;s website</extracomment>
        <translation>%1</translation>
    </message>
    <message id="Privacy_Quiblo">
        <source>Your audio, your words and your API key never go to %1.</source>
        <extracomment>Settings › Privacy: %1 is the host name of the maker&apos;s website</extracomment>
        <translation>Ο ήχος σας, τα λόγια σας και το κλειδί API σας δεν φτάνουν ποτέ στο %1.</translation>
    </message>
    <message id="Review Vazud">
        <source>Review Vazud</source>
        <extracomment>Settings › General: section header
----------
Review window: title</extracomment>
        <translation>Κριτική για το Vazud</translation>
    </message>
    <message id="Review Sent">
        <source>Review Sent</source>
        <extracomment>Review window, menu command and Settings once this installation has reviewed the app</extracomment>
        <translation>Η κριτική στάλθηκε</translation>
    </message>
    <message id="Reviews appear on %1 after they are checked. Each installation can send one review.">
        <source>Reviews appear on %1 after they are checked. Each installation can send one review.</source>
        <extracomment>Settings › General › Review; %1 is the maker&apos;s website host name</extracomment>
        <translation>Οι κριτικές εμφανίζονται στο %1 αφού ελεγχθούν. Κάθε εγκατάσταση μπορεί να στείλει μία κριτική.</translation>
    </message>
    <message id="Tell others what you think of %1.">
        <source>Tell others what you think of %1.</source>
        <extracomment>Review window: under the title; %1 is the app&apos;s name</extracomment>
        <translation>Πείτε στους άλλους τη γνώμη σας για το %1.</translation>
    </message>
    <message id="Rating">
        <source>Rating</source>
        <extracomment>Review window: accessibility label of the stars</extracomment>
        <translation>Βαθμολογία</translation>
    </message>
    <message id="%1 of 5 stars">
        <source>%1 of 5 stars</source>
        <extracomment>Review window: tooltip of a star; %1 is its number</extracomment>
        <translation>%1 από 5 αστέρια</translation>
    </message>
    <message id="Name to show">
        <source>Name to show</source>
        <extracomment>Review window: label of the name field</extracomment>
        <translation>Εμφανιζόμενο όνομα</translation>
    </message>
    <message id="For example, Anna K.">
        <source>For example, Anna K.</source>
        <extracomment>Review window: placeholder of the name field</extracomment>
        <translation>Για παράδειγμα, Άννα Κ.</translation>
    </message>
    <message id="Your review">
        <source>Your review</source>
        <extracomment>Review window: label of the text field</extracomment>
        <translation>Η κριτική σας</translation>
    </message>
    <message id="What do you like, and what could be better?">
        <source>What do you like, and what could be better?</source>
        <extracomment>Review window: placeholder of the text</extracomment>
        <translation>Τι σας αρέσει και τι θα μπορούσε να γίνει καλύτερο;</translation>
    </message>
    <message id="At least %1 characters">
        <source>At least %1 characters</source>
        <extracomment>Review window: under the text, while it is too short; %1 is the smallest length</extracomment>
        <translation>Τουλάχιστον %1 χαρακτήρες</translation>
    </message>
    <message id="Your name, rating and text will appear publicly on %1 once checked. The review is sent with this installation's anonymous number, the app version and the name and version of your Linux distribution. Each installation can send one review, and it can't be changed afterwards.">
        <source>Your name, rating and text will appear publicly on %1 once checked. The review is sent with this installation&apos;s anonymous number, the app version and the name and version of your Linux distribution. Each installation can send one review, and it can&apos;t be changed afterwards.</source>
        <extracomment>Review window: above the buttons; %1 is the maker&apos;s website host name</extracomment>
        <translation>Το όνομα, η βαθμολογία και το κείμενό σας θα εμφανιστούν δημόσια στο %1 αφού ελεγχθούν. Η κριτική αποστέλλεται μαζί με τον ανώνυμο αριθμό αυτής της εγκατάστασης, την έκδοση της εφαρμογής και το όνομα και την έκδοση της διανομής Linux σας. Κάθε εγκατάσταση μπορεί να στείλει μία κριτική, η οποία δεν μπορεί να αλλάξει αργότερα.</translation>
    </message>
    <message id="How reviews work">
        <source>How reviews work</source>
        <extracomment>Review window: link to the support page about reviews on the maker&apos;s website</extracomment>
        <translation>Πώς λειτουργούν οι κριτικές</translation>
    </message>
    <message id="Send Review">
        <source>Send Review</source>
        <extracomment>Review window: sends the review</extracomment>
        <translation>Αποστολή κριτικής</translation>
    </message>
    <message id="Thank you for your review">
        <source>Thank you for your review</source>
        <extracomment>Review window: after sending</extracomment>
        <translation>Σας ευχαριστούμε για την κριτική σας</translation>
    </message>
    <message id="It appears on %1 once it is checked.">
        <source>It appears on %1 once it is checked.</source>
        <extracomment>Review window: after sending; %1 is the maker&apos;s website host name</extracomment>
        <translation>Θα εμφανιστεί στο %1 αφού ελεγχθεί.</translation>
    </message>
    <message id="You've already reviewed %1 from this installation. Each installation can send one review.">
        <source>You&apos;ve already reviewed %1 from this installation. Each installation can send one review.</source>
        <extracomment>Review window: this installation reviewed the app before; %1 is the app&apos;s name</extracomment>
        <translation>Έχετε ήδη γράψει κριτική για το %1 από αυτή την εγκατάσταση. Κάθε εγκατάσταση μπορεί να στείλει μία κριτική.</translation>
    </message>
    <message id="Done">
        <source>Done</source>
        <extracomment>Review window: closes the window after the review was sent</extracomment>
        <translation>Τέλος</translation>
    </message>
    <message id="Updating Vazud">
        <source>Updating Vazud</source>
        <extracomment>Update progress window: title</extracomment>
        <translation>Ενημέρωση του Vazud</translation>
    </message>
    <message id="%1 %">
        <source>%1 %</source>
        <extracomment>Update progress window: how much of the update has arrived, as screen readers read the bar; %1 is a whole number from 0 to 100</extracomment>
        <translation>%1%</translation>
    </message>
    <message id="Restart Vazud">
        <source>Restart Vazud</source>
        <extracomment>Update progress window: quits and opens Vazud again to finish the update</extracomment>
        <translation>Επανεκκίνηση του Vazud</translation>
    </message>
    <message id="Settings_TabGeneral">
        <source>General</source>
        <extracomment>Settings sidebar and header: the general section</extracomment>
        <translation>Γενικά</translation>
    </message>
    <message id="Settings_TabTranslate">
        <source>Translate</source>
        <extracomment>Settings sidebar and header: the translation section</extracomment>
        <translation>Μετάφραση</translation>
    </message>
    <message id="Settings_TabOpenAI">
        <source>OpenAI</source>
        <extracomment>Settings sidebar and header: the API key section</extracomment>
        <translation>OpenAI</translation>
    </message>
    <message id="Settings_TabPrivacy">
        <source>Privacy</source>
        <extracomment>Settings sidebar and header: the privacy section</extracomment>
        <translation>Απόρρητο</translation>
    </message>
    <message id="Settings_TabAbout">
        <source>About</source>
        <extracomment>Settings sidebar and header: the about section</extracomment>
        <translation>Σχετικά</translation>
    </message>
    <message id="Settings">
        <source>Settings</source>
        <extracomment>Settings window: what assistive technology calls the sidebar</extracomment>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <extracomment>The button at the top right that closes Settings, Esc too</extracomment>
        <translation>Κλείσιμο</translation>
    </message>
    <message id="Notice_Dismiss">
        <source>Dismiss</source>
        <extracomment>Button that hides a note shown above a settings page</extracomment>
        <translation>Απόρριψη</translation>
    </message>
    <message id="Settings_WindowTitle">
        <source>Vazud Settings</source>
        <extracomment>Title of the settings window in the task switcher and window list</extracomment>
        <translation>Ρυθμίσεις Vazud</translation>
    </message>
    <message id="Sync Settings">
        <source>Sync Settings</source>
        <extracomment>Settings › General: group title</extracomment>
        <translation>Συγχρονισμός ρυθμίσεων</translation>
    </message>
    <message id="Keep settings in a folder">
        <source>Keep settings in a folder</source>
        <extracomment>Settings › General › Sync Settings: the switch that turns settings sync on</extracomment>
        <translation>Διατήρηση ρυθμίσεων σε φάκελο</translation>
    </message>
    <message id="Folder">
        <source>Folder</source>
        <extracomment>Settings › General › Sync Settings: the chosen folder</extracomment>
        <translation>Φάκελος</translation>
    </message>
    <message id="Choose…">
        <source>Choose…</source>
        <extracomment>Button: choose a folder</extracomment>
        <translation>Επιλογή…</translation>
    </message>
    <message id="Sync Now">
        <source>Sync Now</source>
        <extracomment>Settings › General › Sync Settings: read and write the settings now</extracomment>
        <translation>Συγχρονισμός τώρα</translation>
    </message>
    <message id="Use a folder in iCloud Drive, OneDrive or Dropbox to use the same settings on your other computers. The newest change wins.">
        <source>Use a folder that Nextcloud, Syncthing or Dropbox keeps in step to use the same settings on your other computers. The newest change wins.</source>
        <extracomment>Settings › General › Sync Settings: the note under the group</extracomment>
        <translation>Χρησιμοποιήστε έναν φάκελο που συγχρονίζεται από το Nextcloud, το Syncthing ή το Dropbox, για να έχετε τις ίδιες ρυθμίσεις και στους άλλους υπολογιστές σας. Υπερισχύει η πιο πρόσφατη αλλαγή.</translation>
    </message>
    <message id="Settings_TranslateInto">
        <source>Translate into</source>
        <extracomment>Settings › Translate: the target language row</extracomment>
        <translation>Μετάφραση σε</translation>
    </message>
    <message id="Settings_TranslateIntoNote">
        <source>Speak in any language: Vazud recognizes it.</source>
        <extracomment>Settings › Translate: first line under the target language</extracomment>
        <translation>Μιλήστε σε οποιαδήποτε γλώσσα: το Vazud την αναγνωρίζει.</translation>
    </message>
    <message id="Settings_TranslateNote">
        <source>When you let go of the keys, what you said is translated and typed. Translating is a second, small OpenAI request on your account.</source>
        <extracomment>Settings › Translate: second line under the target language</extracomment>
        <translation>Όταν αφήσετε τα πλήκτρα, ό,τι είπατε μεταφράζεται και πληκτρολογείται. Η μετάφραση είναι ένα δεύτερο, μικρό αίτημα προς το OpenAI με τον λογαριασμό σας.</translation>
    </message>
    <message id="Vazud %1">
        <source>Vazud %1</source>
        <extracomment>Settings › General › Updates: the running version, before any check; %1 is the version</extracomment>
        <translation>Vazud %1</translation>
    </message>
    <message id="Vazud %1 is up to date. Checked %2.">
        <source>Vazud %1 is up to date. Checked %2.</source>
        <extracomment>Settings › General › Updates: %1 is the running version, %2 the time of the last check</extracomment>
        <translation>Το Vazud %1 είναι ενημερωμένο. Τελευταίος έλεγχος: %2.</translation>
    </message>
    <message id="Updates">
        <source>Updates</source>
        <extracomment>Settings › General: section header</extracomment>
        <translation>Ενημερώσεις</translation>
    </message>
    <message id="Check for updates automatically">
        <source>Check for updates automatically</source>
        <extracomment>Settings › General › Updates: switch for the daily check</extracomment>
        <translation>Αυτόματος έλεγχος για ενημερώσεις</translation>
    </message>
    <message id="Check Now">
        <source>Check Now</source>
        <extracomment>Settings › General › Updates: checks for a new version</extracomment>
        <translation>Έλεγχος τώρα</translation>
    </message>
    <message id="Update Now">
        <source>Update Now</source>
        <extracomment>Settings › General › Updates: installs the new version</extracomment>
        <translation>Ενημέρωση τώρα</translation>
    </message>
    <message id="Quiblo Vazud asks %1 once a day whether there is a new version. The request contains nothing about you or this computer.">
        <source>Quiblo Vazud asks %1 once a day whether there is a new version. The request contains nothing about you or this computer.</source>
        <extracomment>Settings › General › Updates: footnote; %1 is the maker&apos;s website host name</extracomment>
        <translation>Το Quiblo Vazud ρωτά το %1 μία φορά την ημέρα αν υπάρχει νέα έκδοση. Το αίτημα δεν περιέχει τίποτα για εσάς ή για αυτόν τον υπολογιστή.</translation>
    </message>
</context>
</TS>
