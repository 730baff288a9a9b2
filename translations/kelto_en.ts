<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="5 Stunden + Woche (gekoppelt)">
        <source></source>
        <translation>5 hours + week (linked)</translation>
    </message>
    <message id="Immer 5 Stunden">
        <source></source>
        <translation>Always 5 hours</translation>
    </message>
    <message id="Immer die Woche">
        <source></source>
        <translation>Always the week</translation>
    </message>
    <message id="Leertaste">
        <source></source>
        <translation>Space</translation>
    </message>
    <message id="Wie das System">
        <source></source>
        <translation>Same as the system</translation>
    </message>
    <message id="Immer reduziert">
        <source></source>
        <translation>Always reduced</translation>
    </message>
    <message id="Weiß">
        <source></source>
        <translation>White</translation>
    </message>
    <message id="Schwarz">
        <source></source>
        <translation>Black</translation>
    </message>
    <message id="Rosa">
        <source></source>
        <translation>Pink</translation>
    </message>
    <message id="Rot">
        <source></source>
        <translation>Red</translation>
    </message>
    <message id="Ohne">
        <source></source>
        <translation>None</translation>
    </message>
    <message id="Violett">
        <source></source>
        <translation>Violet</translation>
    </message>
    <message id="Grün">
        <source></source>
        <translation>Green</translation>
    </message>
    <message id="Orange">
        <source></source>
        <translation>Orange</translation>
    </message>
    <message id="Blau">
        <source></source>
        <translation>Blue</translation>
    </message>
    <message id="Gelb">
        <source></source>
        <translation>Yellow</translation>
    </message>
    <message id="Erste Seite">
        <source></source>
        <translation>First page</translation>
    </message>
    <message id="Zuletzt geöffnete Seite">
        <source></source>
        <translation>Last opened page</translation>
    </message>
    <message id="Niedrig">
        <source></source>
        <translation>Low</translation>
    </message>
    <message id="Mittel">
        <source></source>
        <translation>Medium</translation>
    </message>
    <message id="Hoch">
        <source></source>
        <translation>High</translation>
    </message>
    <message id="Jetzt suchen …">
        <source></source>
        <translation>Check Now…</translation>
    </message>
    <message id="Updates">
        <source></source>
        <translation>Updates</translation>
    </message>
    <message id="Einstellungen …">
        <source></source>
        <translation>Settings …</translation>
    </message>
    <message id="Anbieter-Ordner öffnen">
        <source></source>
        <translation>Open Providers Folder</translation>
    </message>
    <message id="Beim Anmelden starten">
        <source></source>
        <translation>Start at login</translation>
    </message>
    <message id="kelto hat kein Dock-Symbol und kein Fenster — die Notch ist die App.">
        <source></source>
        <translation>kelto has no dock icon and no window — the notch is the app.</translation>
    </message>
    <message id="Der Autostart-Eintrag konnte nicht angelegt werden.">
        <source></source>
        <translation>The autostart entry could not be created.</translation>
    </message>
    <message id="Der Autostart-Eintrag konnte nicht entfernt werden.">
        <source></source>
        <translation>The autostart entry could not be removed.</translation>
    </message>
    <message id="Weg zu den Einstellungen">
        <source></source>
        <translation>Way to the settings</translation>
    </message>
    <message id="Symbol in der Menüleiste">
        <source></source>
        <translation>Icon in the status area</translation>
    </message>
    <message id="Ein Klick darauf öffnet die Einstellungen.">
        <source></source>
        <translation>A click on it opens the settings.</translation>
    </message>
    <message id="Zahnrad in der geöffneten Notch">
        <source></source>
        <translation>Gear in the open notch</translation>
    </message>
    <message id="Ganz rechts in der Leiste unter der Karte.">
        <source></source>
        <translation>At the far right of the bar below the card.</translation>
    </message>
    <message id="Einer der beiden Wege bleibt immer an. kelto noch einmal öffnen (Finder, Spotlight) bringt dieses Fenster ebenfalls.">
        <source></source>
        <translation>One of the two ways always stays on. Opening kelto again (from the application menu) also brings up this window.</translation>
    </message>
    <message id="Die Notch verschwindet, bis kelto wieder startet.">
        <source></source>
        <translation>The notch disappears until kelto starts again.</translation>
    </message>
    <message id="Beenden">
        <source></source>
        <translation>Quit</translation>
    </message>
    <message id="App-Sprache">
        <source></source>
        <translation>App language</translation>
    </message>
    <message id="Starte kelto neu, um die gewählte Sprache überall zu übernehmen.">
        <source></source>
        <translation>Restart kelto to use the chosen language everywhere.</translation>
    </message>
    <message id="kelto neu starten">
        <source></source>
        <translation>Restart kelto</translation>
    </message>
    <message id="kelto konnte nicht neu gestartet werden. Beende die App und öffne sie erneut.">
        <source></source>
        <translation>kelto could not be restarted. Quit the app and open it again.</translation>
    </message>
    <message id="Die Auswahl gilt nur für kelto. Englisch ist die Standardsprache.">
        <source></source>
        <translation>The choice applies to kelto only. English is the default language.</translation>
    </message>
    <message id="Rix">
        <source></source>
        <translation>Rix</translation>
    </message>
    <message id="Rix, keltos Figur">
        <source></source>
        <translation>Rix, kelto&apos;s character</translation>
    </message>
    <message id="mit Rix">
        <source></source>
        <translation>with Rix</translation>
    </message>
    <message id="Version %@ (%@)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Version %@ (%@)</numerusform>
            <numerusform>Version %@ (%@)</numerusform>
        </translation>
    </message>
    <message id="Die Notch als Anzeige für deine KI-Agenten — wie viel Claude, Codex und Grok noch übrig haben, dazu Ablage, Zwischenablage, Spotify und ein Chat.">
        <source></source>
        <translation>The notch as a display for your AI agents — how much Claude, Codex and Grok have left, plus shelf, clipboard, Spotify and a chat.</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>Details</translation>
    </message>
    <message id="Version">
        <source></source>
        <translation>Version</translation>
    </message>
    <message id="Build">
        <source></source>
        <translation>Build</translation>
    </message>
    <message id="kelto beenden">
        <source></source>
        <translation>Quit kelto</translation>
    </message>
    <message id="kelto">
        <source></source>
        <translation>kelto</translation>
    </message>
    <message id="Updates stehen ab der öffentlichen Veröffentlichung zur Verfügung. Diese lokale Vorschau wird direkt auf deinem Rechner aktualisiert.">
        <source></source>
        <translation>Updates are available from the public release onwards. This local preview is updated directly on your computer.</translation>
    </message>
    <message id="Automatisch nach Updates suchen">
        <source></source>
        <translation>Check for updates automatically</translation>
    </message>
    <message id="Einmal am Tag. Installiert wird erst, wenn du zustimmst.">
        <source></source>
        <translation>Once a day. Nothing is installed until you agree.</translation>
    </message>
    <message id="Zuletzt gesucht: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Last checked: %@</numerusform>
            <numerusform>Last checked: %@</numerusform>
        </translation>
    </message>
    <message id="Anbieter">
        <source></source>
        <translation>Providers</translation>
    </message>
    <message id="Allgemein">
        <source></source>
        <translation>General</translation>
    </message>
    <message id="Sprache">
        <source></source>
        <translation>Language</translation>
    </message>
    <message id="Aussehen">
        <source></source>
        <translation>Appearance</translation>
    </message>
    <message id="Verhalten">
        <source></source>
        <translation>Behaviour</translation>
    </message>
    <message id="Neben der Notch">
        <source></source>
        <translation>Beside the Notch</translation>
    </message>
    <message id="Seiten &amp; Widgets">
        <source></source>
        <translation>Pages &amp; Widgets</translation>
    </message>
    <message id="Mitteilungen">
        <source></source>
        <translation>Notifications</translation>
    </message>
    <message id="Tastatur &amp; Trackpad">
        <source></source>
        <translation>Keyboard &amp; Trackpad</translation>
    </message>
    <message id="Nutzungsanzeige">
        <source></source>
        <translation>Usage Display</translation>
    </message>
    <message id="Chat">
        <source></source>
        <translation>Chat</translation>
    </message>
    <message id="Ablage">
        <source></source>
        <translation>Shelf</translation>
    </message>
    <message id="Zwischenablage">
        <source></source>
        <translation>Clipboard</translation>
    </message>
    <message id="Geräte-Batterien">
        <source></source>
        <translation>Device Batteries</translation>
    </message>
    <message id="Berechtigungen">
        <source></source>
        <translation>Permissions</translation>
    </message>
    <message id="Über kelto">
        <source></source>
        <translation>About kelto</translation>
    </message>
    <message id="kelto einrichten">
        <source></source>
        <translation>Set up kelto</translation>
    </message>
    <message id="Einrichtung später">
        <source></source>
        <translation>Set Up Later</translation>
    </message>
    <message id="Zur Notch">
        <source></source>
        <translation>Go to the Notch</translation>
    </message>
    <message id="kelto – Einstellungen">
        <source></source>
        <translation>kelto – Settings</translation>
    </message>
    <message id="Timer abgelaufen">
        <source></source>
        <translation>Timer done</translation>
    </message>
    <message id="%lld min · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld min · %@</numerusform>
            <numerusform>%lld min · %@</numerusform>
        </translation>
    </message>
    <message id="Fokus">
        <source></source>
        <translation>Focus</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>Pause</translation>
    </message>
    <message id="Liquid Glass">
        <source></source>
        <translation>Liquid Glass</translation>
    </message>
    <message id="Liquid Glass Verlauf">
        <source></source>
        <translation>Liquid Glass Fade</translation>
    </message>
    <message id="Rauchglas">
        <source></source>
        <translation>Smoked Glass</translation>
    </message>
    <message id="Rauchglas klar">
        <source></source>
        <translation>Clear Smoked Glass</translation>
    </message>
    <message id="Reines Schwarz, wie die Hardware-Notch">
        <source></source>
        <translation>Pure black, like the hardware notch</translation>
    </message>
    <message id="Apples klares Glas, die Farben dahinter weich">
        <source></source>
        <translation>Clear glass, the colours behind it softened</translation>
    </message>
    <message id="Oben Schwarz, nach unten in Liquid Glass auslaufend">
        <source></source>
        <translation>Black at the top, fading into Liquid Glass below</translation>
    </message>
    <message id="Oben Schwarz, nach unten in farbiges Glas auslaufend">
        <source></source>
        <translation>Black at the top, fading into tinted glass below</translation>
    </message>
    <message id="Oben Schwarz, nach unten in klares Glas auslaufend">
        <source></source>
        <translation>Black at the top, fading into clear glass below</translation>
    </message>
    <message id="Links">
        <source></source>
        <translation>Left</translation>
    </message>
    <message id="Rechts">
        <source></source>
        <translation>Right</translation>
    </message>
    <message id="Links außen">
        <source></source>
        <translation>Outer Left</translation>
    </message>
    <message id="Rechts außen">
        <source></source>
        <translation>Outer Right</translation>
    </message>
    <message id="Links innen">
        <source></source>
        <translation>Inner Left</translation>
    </message>
    <message id="Rechts innen">
        <source></source>
        <translation>Inner Right</translation>
    </message>
    <message id="Schmal">
        <source></source>
        <translation>Narrow</translation>
    </message>
    <message id="Normal">
        <source></source>
        <translation>Normal</translation>
    </message>
    <message id="Breit">
        <source></source>
        <translation>Wide</translation>
    </message>
    <message id="Sehr breit">
        <source></source>
        <translation>Very wide</translation>
    </message>
    <message id="Oben links">
        <source></source>
        <translation>Top left</translation>
    </message>
    <message id="Oben Mitte (Notch)">
        <source></source>
        <translation>Top centre (notch)</translation>
    </message>
    <message id="Oben rechts">
        <source></source>
        <translation>Top right</translation>
    </message>
    <message id="Unten links">
        <source></source>
        <translation>Bottom left</translation>
    </message>
    <message id="Unten Mitte">
        <source></source>
        <translation>Bottom centre</translation>
    </message>
    <message id="Unten rechts">
        <source></source>
        <translation>Bottom right</translation>
    </message>
    <message id="Linke Kante">
        <source></source>
        <translation>Left edge</translation>
    </message>
    <message id="Rechte Kante">
        <source></source>
        <translation>Right edge</translation>
    </message>
    <message id="Timer">
        <source></source>
        <translation>Timer</translation>
    </message>
    <message id="Musik">
        <source></source>
        <translation>Music</translation>
    </message>
    <message id="Agenten">
        <source></source>
        <translation>Agents</translation>
    </message>
    <message id="Kopiert">
        <source></source>
        <translation>Copied</translation>
    </message>
    <message id="Kalender">
        <source></source>
        <translation>Calendar</translation>
    </message>
    <message id="Wetter">
        <source></source>
        <translation>Weather</translation>
    </message>
    <message id="Wach">
        <source></source>
        <translation>Awake</translation>
    </message>
    <message id="Chats &amp; Sitzungen">
        <source></source>
        <translation>Chats &amp; Sessions</translation>
    </message>
    <message id="Sitzungen">
        <source></source>
        <translation>Sessions</translation>
    </message>
    <message id="Notiz">
        <source></source>
        <translation>Note</translation>
    </message>
    <message id="To-do">
        <source></source>
        <translation>To-do</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>System</translation>
    </message>
    <message id="Kontrolle">
        <source></source>
        <translation>Controls</translation>
    </message>
    <message id="Batterien">
        <source></source>
        <translation>Batteries</translation>
    </message>
    <message id="Pomodoro: Fokus und Pause">
        <source></source>
        <translation>Pomodoro: focus and break</translation>
    </message>
    <message id="Was Spotify spielt">
        <source></source>
        <translation>What Spotify is playing</translation>
    </message>
    <message id="Wie viel bei jedem Agenten noch übrig ist">
        <source></source>
        <translation>How much is left with each agent</translation>
    </message>
    <message id="Abgelegte Dateien">
        <source></source>
        <translation>Files put on the shelf</translation>
    </message>
    <message id="Zuletzt Kopiertes">
        <source></source>
        <translation>Recently copied</translation>
    </message>
    <message id="Heutige und morgige Termine">
        <source></source>
        <translation>Today&apos;s and tomorrow&apos;s events</translation>
    </message>
    <message id="Temperatur und Himmel">
        <source></source>
        <translation>Temperature and sky</translation>
    </message>
    <message id="Den Mac wach halten">
        <source></source>
        <translation>Keep the computer awake</translation>
    </message>
    <message id="Letzte Chats, Projekte und direkte Fortsetzung mit Claude Code oder Codex">
        <source></source>
        <translation>Recent chats and projects, resumed straight in Claude Code or Codex</translation>
    </message>
    <message id="Laufende Claude- und Codex-Sitzungen">
        <source></source>
        <translation>Running Claude and Codex sessions</translation>
    </message>
    <message id="Eine Notiz, die bleibt">
        <source></source>
        <translation>A note that stays</translation>
    </message>
    <message id="Offene Erinnerungen abhaken">
        <source></source>
        <translation>Tick off open reminders</translation>
    </message>
    <message id="Prozessor, Speicher, Festplatte">
        <source></source>
        <translation>Processor, memory, disk</translation>
    </message>
    <message id="Kontrollzentrum: Helligkeit, Ton, WLAN, Bluetooth, Dunkelmodus">
        <source></source>
        <translation>Controls: brightness, sound, Wi-Fi, Bluetooth, dark mode</translation>
    </message>
    <message id="Ladestand und heutiger Akkuverlauf">
        <source></source>
        <translation>Charge level and today&apos;s battery history</translation>
    </message>
    <message id="Zuletzt empfangene Banner anderer Apps">
        <source></source>
        <translation>Recent banners from other apps</translation>
    </message>
    <message id="Symbol">
        <source></source>
        <translation>Icon</translation>
    </message>
    <message id="Halb klein">
        <source></source>
        <translation>Half small</translation>
    </message>
    <message id="Klein halb">
        <source></source>
        <translation>Tall half</translation>
    </message>
    <message id="Klein">
        <source></source>
        <translation>Small</translation>
    </message>
    <message id="Groß">
        <source></source>
        <translation>Large</translation>
    </message>
    <message id="Groß mittelbreit">
        <source></source>
        <translation>Large, medium width</translation>
    </message>
    <message id="Breit groß">
        <source></source>
        <translation>Large, full width</translation>
    </message>
    <message id="Notch geöffnet">
        <source></source>
        <translation>Notch open</translation>
    </message>
    <message id="Die Ablage hat die Dateien nicht angenommen">
        <source></source>
        <translation>The shelf did not take the files</translation>
    </message>
    <message id="Du hast keine Ablage">
        <source></source>
        <translation>You have no shelf</translation>
    </message>
    <message id="Füge das Ablage-Widget auf einer Seite hinzu.">
        <source></source>
        <translation>Add the shelf widget to a page.</translation>
    </message>
    <message id="Fertig — dieses Fenster kann zu. kelto liest die Anmeldung gleich neu.">
        <source></source>
        <translation>Done — you can close this window. kelto will check the sign-in again shortly.</translation>
    </message>
    <message id="Claude %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Claude %@</numerusform>
            <numerusform>Claude %@</numerusform>
        </translation>
    </message>
    <message id="„%@“ fehlt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>“%@” is missing</numerusform>
            <numerusform>“%@” is missing</numerusform>
        </translation>
    </message>
    <message id="„%@“ hat den falschen Typ" numerus="yes">
        <source></source>
        <translation>
            <numerusform>“%@” has the wrong type</numerusform>
            <numerusform>“%@” has the wrong type</numerusform>
        </translation>
    </message>
    <message id="nicht auf diesem Mac">
        <source></source>
        <translation>not on this computer</translation>
    </message>
    <message id="nur Chat">
        <source></source>
        <translation>chat only</translation>
    </message>
    <message id="Claude">
        <source></source>
        <translation>Claude</translation>
    </message>
    <message id="Codex">
        <source></source>
        <translation>Codex</translation>
    </message>
    <message id="Grok">
        <source></source>
        <translation>Grok</translation>
    </message>
    <message id="%@: kein gültiges JSON (%@)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: not valid JSON (%@)</numerusform>
            <numerusform>%@: not valid JSON (%@)</numerusform>
        </translation>
    </message>
    <message id="keine gewöhnliche Datei">
        <source></source>
        <translation>not a regular file</translation>
    </message>
    <message id="%@: Die Datei ist zu groß" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: the file is too large</numerusform>
            <numerusform>%@: the file is too large</numerusform>
        </translation>
    </message>
    <message id="kein JSON-Objekt">
        <source></source>
        <translation>not a JSON object</translation>
    </message>
    <message id="%@: „%@“ ist eingebaut" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: “%@” is built in</numerusform>
            <numerusform>%@: “%@” is built in</numerusform>
        </translation>
    </message>
    <message id="%@: „%@“ taugt nicht als Kennung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: “%@” cannot be used as an id</numerusform>
            <numerusform>%@: “%@” cannot be used as an id</numerusform>
        </translation>
    </message>
    <message id="%@: „%@“ gibt es schon" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: “%@” already exists</numerusform>
            <numerusform>%@: “%@” already exists</numerusform>
        </translation>
    </message>
    <message id="„%@“ ist keine gewöhnliche Datei." numerus="yes">
        <source></source>
        <translation>
            <numerusform>“%@” is not a regular file.</numerusform>
            <numerusform>“%@” is not a regular file.</numerusform>
        </translation>
    </message>
    <message id="Die Datei „%@“ gibt es schon." numerus="yes">
        <source></source>
        <translation>
            <numerusform>The file “%@” already exists.</numerusform>
            <numerusform>The file “%@” already exists.</numerusform>
        </translation>
    </message>
    <message id="„%@“ taugt nicht als Kennung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>“%@” cannot be used as an id</numerusform>
            <numerusform>“%@” cannot be used as an id</numerusform>
        </translation>
    </message>
    <message id="Der Ordner „%@“ ließ sich nicht anlegen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>The folder “%@” could not be created.</numerusform>
            <numerusform>The folder “%@” could not be created.</numerusform>
        </translation>
    </message>
    <message id="Die Datei ließ sich nicht schreiben: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>The file could not be written: %@</numerusform>
            <numerusform>The file could not be written: %@</numerusform>
        </translation>
    </message>
    <message id="Der Anbieter braucht einen Namen.">
        <source></source>
        <translation>The provider needs a name.</translation>
    </message>
    <message id="Der Schlüsselbund hat den Schlüssel nicht angenommen.">
        <source></source>
        <translation>The keyring did not accept the key.</translation>
    </message>
    <message id="voll">
        <source></source>
        <translation>full</translation>
    </message>
    <message id="%lld %%" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld%%</numerusform>
            <numerusform>%lld%%</numerusform>
        </translation>
    </message>
    <message id="Limit">
        <source></source>
        <translation>Limit</translation>
    </message>
    <message id="Woche">
        <source></source>
        <translation>Week</translation>
    </message>
    <message id="%lld min" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld min</numerusform>
            <numerusform>%lld min</numerusform>
        </translation>
    </message>
    <message id="%lld h" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld h</numerusform>
            <numerusform>%lld h</numerusform>
        </translation>
    </message>
    <message id="%lld Tage" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld day</numerusform>
            <numerusform>%lld days</numerusform>
        </translation>
    </message>
    <message id="%lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld minute</numerusform>
            <numerusform>%lld minutes</numerusform>
        </translation>
    </message>
    <message id="%lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld hour</numerusform>
            <numerusform>%lld hours</numerusform>
        </translation>
    </message>
    <message id="Über Codex: die Codex-Kommandozeile von OpenAI, angemeldet mit deinem ChatGPT-Konto. Chats aus der ChatGPT-App selbst liest kelto nicht.">
        <source></source>
        <translation>Through Codex: OpenAI&apos;s Codex command line, signed in with your ChatGPT account. kelto does not read chats from the ChatGPT app itself.</translation>
    </message>
    <message id="Über Claude Code, angemeldet mit deinem Claude-Konto. Chats auf %@ und Cowork liest kelto nicht." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Through Claude Code, signed in with your Claude account. kelto does not read chats on %@ or Cowork.</numerusform>
            <numerusform>Through Claude Code, signed in with your Claude account. kelto does not read chats on %@ or Cowork.</numerusform>
        </translation>
    </message>
    <message id="Es gibt eine offizielle Gemini-Kommandozeile mit Google-Anmeldung; kelto bindet sie noch nicht an.">
        <source></source>
        <translation>There is an official Gemini command line with Google sign-in; kelto does not connect to it yet.</translation>
    </message>
    <message id="Nur die Wochennutzung, aus der Grok-Bot-App mit Bedienungshilfen. Kein Chat.">
        <source></source>
        <translation>Weekly usage only, read from the Grok Bot app through accessibility. No chat.</translation>
    </message>
    <message id="Amazon Q hat eine offizielle Kommandozeile; kelto bindet sie noch nicht an.">
        <source></source>
        <translation>Amazon Q has an official command line; kelto does not connect to it yet.</translation>
    </message>
    <message id="Werkzeug nicht installiert">
        <source></source>
        <translation>Tool not installed</translation>
    </message>
    <message id="Anmeldung nötig">
        <source></source>
        <translation>Sign-in needed</translation>
    </message>
    <message id="Freigabe „Bedienungshilfen“ nötig">
        <source></source>
        <translation>“Accessibility” access needed</translation>
    </message>
    <message id="Anmeldung läuft …">
        <source></source>
        <translation>Signing in …</translation>
    </message>
    <message id="Nutzung aus einer Datei">
        <source></source>
        <translation>Usage from a file</translation>
    </message>
    <message id="Nutzung aus einem Befehl">
        <source></source>
        <translation>Usage from a command</translation>
    </message>
    <message id="Chat über HTTP">
        <source></source>
        <translation>Chat over HTTP</translation>
    </message>
    <message id="Chat über einen Befehl">
        <source></source>
        <translation>Chat through a command</translation>
    </message>
    <message id="Ohne Nutzung und Chat">
        <source></source>
        <translation>No usage or chat</translation>
    </message>
    <message id="In kelto eingebaut">
        <source></source>
        <translation>Built into kelto</translation>
    </message>
    <message id="Von dir hinzugefügt">
        <source></source>
        <translation>Added by you</translation>
    </message>
    <message id="Nur im Browser">
        <source></source>
        <translation>Browser only</translation>
    </message>
    <message id="Anmeldung">
        <source></source>
        <translation>Sign-in</translation>
    </message>
    <message id="Nutzung">
        <source></source>
        <translation>Usage</translation>
    </message>
    <message id="kelto prüft, ob und mit welchem Konto das Werkzeug angemeldet ist, und meldet es an.">
        <source></source>
        <translation>kelto checks whether and with which account the tool is signed in, and signs it in.</translation>
    </message>
    <message id="Die Notch zeigt, wie viel vom Limit verbraucht ist.">
        <source></source>
        <translation>The notch shows how much of the limit is used.</translation>
    </message>
    <message id="In der Notch mit diesem Anbieter schreiben.">
        <source></source>
        <translation>Write with this provider in the notch.</translation>
    </message>
    <message id="Laufende Sitzungen auf diesem Mac erscheinen in der Notch.">
        <source></source>
        <translation>Running sessions on this computer appear in the notch.</translation>
    </message>
    <message id="Verbunden">
        <source></source>
        <translation>Connected</translation>
    </message>
    <message id="Status nicht geprüft">
        <source></source>
        <translation>Status not checked</translation>
    </message>
    <message id="Verfügbar — noch nicht eingerichtet">
        <source></source>
        <translation>Available — not set up yet</translation>
    </message>
    <message id="Demnächst">
        <source></source>
        <translation>Coming soon</translation>
    </message>
    <message id="Eingerichtet">
        <source></source>
        <translation>Set up</translation>
    </message>
    <message id="Wird geprüft …">
        <source></source>
        <translation>Checking …</translation>
    </message>
    <message id="Anmeldung im Browser abschließen …">
        <source></source>
        <translation>Finish signing in in the browser …</translation>
    </message>
    <message id="Hinzugefügt · Verbindung nicht prüfbar">
        <source></source>
        <translation>Added · connection cannot be checked</translation>
    </message>
    <message id="Noch nicht eingerichtet">
        <source></source>
        <translation>Not set up yet</translation>
    </message>
    <message id="Über Claude Code (Kommandozeile), mit deinem Claude-Konto">
        <source></source>
        <translation>Through Claude Code (command line), with your Claude account</translation>
    </message>
    <message id="Über die Codex-Kommandozeile von OpenAI, angemeldet mit deinem ChatGPT-Konto">
        <source></source>
        <translation>Through OpenAI&apos;s Codex command line, signed in with your ChatGPT account</translation>
    </message>
    <message id="Liest die Wochennutzung aus der Grok-Bot-App; braucht die Bedienungshilfen">
        <source></source>
        <translation>Reads the weekly usage from the Grok Bot app; needs accessibility access</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei ist für andere zugänglich (chmod 600 ~/.claude/.credentials.json)">
        <source></source>
        <translation>Claude Code’s login file is open to other users (chmod 600 ~/.claude/.credentials.json)</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei ist keine eigene, reguläre Datei (~/.claude/.credentials.json)">
        <source></source>
        <translation>Claude Code’s login file is not a regular file of your own (~/.claude/.credentials.json)</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei nicht lesbar (~/.claude/.credentials.json)">
        <source></source>
        <translation>Claude Code’s login file cannot be read (~/.claude/.credentials.json)</translation>
    </message>
    <message id="Claude Code ist nicht angemeldet">
        <source></source>
        <translation>Claude Code is not signed in</translation>
    </message>
    <message id="Claude-Schlüsselbundzugriff unter Einstellungen → Berechtigungen freigeben">
        <source></source>
        <translation>Allow access to Claude’s login under Settings → Permissions</translation>
    </message>
    <message id="Claude-Code-Login abgelaufen seit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Claude Code login expired since %@</numerusform>
            <numerusform>Claude Code login expired since %@</numerusform>
        </translation>
    </message>
    <message id="Zugriff erlaubt. kelto kann Claudes Limits abrufen.">
        <source></source>
        <translation>Access allowed. kelto can read Claude’s limits.</translation>
    </message>
    <message id="Zugriff erlaubt. Deine Claude-Code-Anmeldung ist abgelaufen; melde dich beim Anbieter erneut an.">
        <source></source>
        <translation>Access allowed. Your Claude Code login has expired; sign in again with the provider.</translation>
    </message>
    <message id="Anthropic nicht erreichbar">
        <source></source>
        <translation>Anthropic not reachable</translation>
    </message>
    <message id="Claude-Login abgelaufen">
        <source></source>
        <translation>Claude login expired</translation>
    </message>
    <message id="Anthropic antwortet %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Anthropic answers %lld</numerusform>
            <numerusform>Anthropic answers %lld</numerusform>
        </translation>
    </message>
    <message id="Limit erreicht · frei ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Limit reached · free from %@</numerusform>
            <numerusform>Limit reached · free from %@</numerusform>
        </translation>
    </message>
    <message id="von %@ in 5 Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>of %@ in 5 hours</numerusform>
            <numerusform>of %@ in 5 hours</numerusform>
        </translation>
    </message>
    <message id="in 5 Stunden nichts verbraucht">
        <source></source>
        <translation>nothing used in 5 hours</translation>
    </message>
    <message id="in 5 Stunden · kein Limit hinterlegt">
        <source></source>
        <translation>in 5 hours · no limit set</translation>
    </message>
    <message id="nicht angemeldet">
        <source></source>
        <translation>not signed in</translation>
    </message>
    <message id="frei ab ">
        <source></source>
        <translation>free from </translation>
    </message>
    <message id="bis ">
        <source></source>
        <translation>until </translation>
    </message>
    <message id="nicht verbunden">
        <source></source>
        <translation>not connected</translation>
    </message>
    <message id="keine Nutzungsdaten">
        <source></source>
        <translation>no usage data</translation>
    </message>
    <message id="kein Fensterlimit">
        <source></source>
        <translation>no window limit</translation>
    </message>
    <message id="frei ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>free from %@</numerusform>
            <numerusform>free from %@</numerusform>
        </translation>
    </message>
    <message id="anmelden">
        <source></source>
        <translation>sign in</translation>
    </message>
    <message id="freigeben">
        <source></source>
        <translation>allow</translation>
    </message>
    <message id="frei">
        <source></source>
        <translation>free</translation>
    </message>
    <message id="neu ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>resets %@</numerusform>
            <numerusform>resets %@</numerusform>
        </translation>
    </message>
    <message id="bis %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>until %@</numerusform>
            <numerusform>until %@</numerusform>
        </translation>
    </message>
    <message id=" · %@ %lld %%" numerus="yes">
        <source></source>
        <translation>
            <numerusform> · %@ %lld %%</numerusform>
            <numerusform> · %@ %lld %%</numerusform>
        </translation>
    </message>
    <message id="%@ zurückgesetzt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ reset</numerusform>
            <numerusform>%@ reset</numerusform>
        </translation>
    </message>
    <message id="noch keine Nutzung gelesen">
        <source></source>
        <translation>no usage read yet</translation>
    </message>
    <message id="Bedienungshilfen für kelto fehlen">
        <source></source>
        <translation>kelto lacks accessibility access</translation>
    </message>
    <message id="keine Nutzung gemeldet">
        <source></source>
        <translation>no usage reported</translation>
    </message>
    <message id="Limit erreicht · keine Freigabezeit gemeldet">
        <source></source>
        <translation>Limit reached · no release time reported</translation>
    </message>
    <message id="↻">
        <source></source>
        <translation>↻</translation>
    </message>
    <message id="Freigabezeit erreicht · Nutzungsdaten werden aktualisiert">
        <source></source>
        <translation>Release time reached · usage data is being updated</translation>
    </message>
    <message id="Wieder verfügbar ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Available again from %@</numerusform>
            <numerusform>Available again from %@</numerusform>
        </translation>
    </message>
    <message id="in der Warteschlange">
        <source></source>
        <translation>queued</translation>
    </message>
    <message id="läuft">
        <source></source>
        <translation>running</translation>
    </message>
    <message id="wartet auf dich">
        <source></source>
        <translation>waiting for you</translation>
    </message>
    <message id="fertig">
        <source></source>
        <translation>done</translation>
    </message>
    <message id="Fehler">
        <source></source>
        <translation>error</translation>
    </message>
    <message id="abgebrochen">
        <source></source>
        <translation>cancelled</translation>
    </message>
    <message id="%@: Fehler" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: error</numerusform>
            <numerusform>%@: error</numerusform>
        </translation>
    </message>
    <message id="%@: abgebrochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: cancelled</numerusform>
            <numerusform>%@: cancelled</numerusform>
        </translation>
    </message>
    <message id="%@ ist fertig" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ is done</numerusform>
            <numerusform>%@ is done</numerusform>
        </translation>
    </message>
    <message id="Werkzeug">
        <source></source>
        <translation>Tool</translation>
    </message>
    <message id="Ohne Titel">
        <source></source>
        <translation>Untitled</translation>
    </message>
    <message id="Neue Mitteilung">
        <source></source>
        <translation>New notification</translation>
    </message>
    <message id="bereit">
        <source></source>
        <translation>ready</translation>
    </message>
    <message id="%1 schreibt">
        <source></source>
        <translation>%1 is writing</translation>
    </message>
    <message id="Ton-Ausgabe">
        <source></source>
        <translation>Sound output</translation>
    </message>
    <message id="Netzteil verbunden">
        <source></source>
        <translation>Power adapter connected</translation>
    </message>
    <message id="Netzteil getrennt">
        <source></source>
        <translation>Power adapter disconnected</translation>
    </message>
    <message id="Feststelltaste">
        <source></source>
        <translation>Caps Lock</translation>
    </message>
    <message id="An">
        <source></source>
        <translation>On</translation>
    </message>
    <message id="Aus">
        <source></source>
        <translation>Off</translation>
    </message>
    <message id="Nichts">
        <source></source>
        <translation>Nothing</translation>
    </message>
    <message id="Agenten-Balken">
        <source></source>
        <translation>Agent bars</translation>
    </message>
    <message id="Agenten-Ringe">
        <source></source>
        <translation>Agent rings</translation>
    </message>
    <message id="Haupt-Agent %">
        <source></source>
        <translation>Main agent %</translation>
    </message>
    <message id="Haupt-Agent Ring">
        <source></source>
        <translation>Main agent ring</translation>
    </message>
    <message id="Nächster Reset">
        <source></source>
        <translation>Next reset</translation>
    </message>
    <message id="Chat-Status">
        <source></source>
        <translation>Chat status</translation>
    </message>
    <message id="Uhrzeit">
        <source></source>
        <translation>Time</translation>
    </message>
    <message id="Datum">
        <source></source>
        <translation>Date</translation>
    </message>
    <message id="Kalenderwoche">
        <source></source>
        <translation>Calendar week</translation>
    </message>
    <message id="Zweite Zeitzone">
        <source></source>
        <translation>Second time zone</translation>
    </message>
    <message id="Countdown">
        <source></source>
        <translation>Countdown</translation>
    </message>
    <message id="Tagesfortschritt">
        <source></source>
        <translation>Day progress</translation>
    </message>
    <message id="Jahresfortschritt">
        <source></source>
        <translation>Year progress</translation>
    </message>
    <message id="Sonne auf/unter">
        <source></source>
        <translation>Sunrise/sunset</translation>
    </message>
    <message id="Mondphase">
        <source></source>
        <translation>Moon phase</translation>
    </message>
    <message id="Nächster Termin">
        <source></source>
        <translation>Next event</translation>
    </message>
    <message id="Erinnerungen">
        <source></source>
        <translation>Reminders</translation>
    </message>
    <message id="Lesezeichen">
        <source></source>
        <translation>Bookmarks</translation>
    </message>
    <message id="Spotify">
        <source></source>
        <translation>Spotify</translation>
    </message>
    <message id="Eigener Text">
        <source></source>
        <translation>Custom text</translation>
    </message>
    <message id="Akku">
        <source></source>
        <translation>Battery</translation>
    </message>
    <message id="CPU">
        <source></source>
        <translation>CPU</translation>
    </message>
    <message id="Arbeitsspeicher">
        <source></source>
        <translation>Memory</translation>
    </message>
    <message id="Festplatte frei">
        <source></source>
        <translation>Free disk space</translation>
    </message>
    <message id="Netzwerk-Tempo">
        <source></source>
        <translation>Network speed</translation>
    </message>
    <message id="Lautstärke">
        <source></source>
        <translation>Volume</translation>
    </message>
    <message id="Laufzeit">
        <source></source>
        <translation>Uptime</translation>
    </message>
    <message id="Tastatursprache">
        <source></source>
        <translation>Keyboard language</translation>
    </message>
    <message id="Kamera &amp; Mikro">
        <source></source>
        <translation>Camera &amp; mic</translation>
    </message>
    <message id="Wach bleiben">
        <source></source>
        <translation>Stay awake</translation>
    </message>
    <message id="Ohne Projekt">
        <source></source>
        <translation>No project</translation>
    </message>
    <message id="gerade">
        <source></source>
        <translation>just now</translation>
    </message>
    <message id="Bild %@ um %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Image %@ at %@</numerusform>
            <numerusform>Image %@ at %@</numerusform>
        </translation>
    </message>
    <message id="Kartengröße">
        <source></source>
        <translation>Card size</translation>
    </message>
    <message id="Kleine Karten">
        <source></source>
        <translation>Small cards</translation>
    </message>
    <message id="Große Karten">
        <source></source>
        <translation>Large cards</translation>
    </message>
    <message id="Start">
        <source></source>
        <translation>Home</translation>
    </message>
    <message id="Seite %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Page %lld</numerusform>
            <numerusform>Page %lld</numerusform>
        </translation>
    </message>
    <message id="+%lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>+%lld</numerusform>
            <numerusform>+%lld</numerusform>
        </translation>
    </message>
    <message id="Seite hinzufügen">
        <source></source>
        <translation>Add Page</translation>
    </message>
    <message id="Einstellungen">
        <source></source>
        <translation>Settings</translation>
    </message>
    <message id="gerade eben">
        <source></source>
        <translation>just now</translation>
    </message>
    <message id="vor %lld Min." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld min ago</numerusform>
            <numerusform>%lld min ago</numerusform>
        </translation>
    </message>
    <message id="vor %lld Std." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld h ago</numerusform>
            <numerusform>%lld h ago</numerusform>
        </translation>
    </message>
    <message id="gestern">
        <source></source>
        <translation>yesterday</translation>
    </message>
    <message id="vor %lld Tagen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld day ago</numerusform>
            <numerusform>%lld days ago</numerusform>
        </translation>
    </message>
    <message id="Alle Mitteilungen">
        <source></source>
        <translation>All notifications</translation>
    </message>
    <message id="%lld Prozent" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld percent</numerusform>
            <numerusform>%lld percent</numerusform>
        </translation>
    </message>
    <message id="Öffnet die Mitteilung in ihrer App">
        <source></source>
        <translation>Opens the notification in its app</translation>
    </message>
    <message id="Schließen (Esc)">
        <source></source>
        <translation>Close (Esc)</translation>
    </message>
    <message id="Liste schließen">
        <source></source>
        <translation>Close list</translation>
    </message>
    <message id="Alle löschen">
        <source></source>
        <translation>Clear all</translation>
    </message>
    <message id="Mitteilungen anderer Apps">
        <source></source>
        <translation>Notifications from other apps</translation>
    </message>
    <message id="Weitere %lld anzeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Show %lld more</numerusform>
            <numerusform>Show %lld more</numerusform>
        </translation>
    </message>
    <message id="%lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld</numerusform>
            <numerusform>%lld</numerusform>
        </translation>
    </message>
    <message id="Keine Mitteilungen">
        <source></source>
        <translation>No notifications</translation>
    </message>
    <message id="In %@ öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Open in %@</numerusform>
            <numerusform>Open in %@</numerusform>
        </translation>
    </message>
    <message id="Aus keltos Liste entfernen — die Mitteilung selbst bleibt">
        <source></source>
        <translation>Remove from kelto&apos;s list — the notification itself stays</translation>
    </message>
    <message id="%@: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: %@</numerusform>
            <numerusform>%@: %@</numerusform>
        </translation>
    </message>
    <message id="Mitteilung">
        <source></source>
        <translation>Notification</translation>
    </message>
    <message id="Entfernen">
        <source></source>
        <translation>Remove</translation>
    </message>
    <message id="kelto: Wach bleiben">
        <source></source>
        <translation>kelto: Stay awake</translation>
    </message>
    <message id="Unbegrenzt">
        <source></source>
        <translation>Unlimited</translation>
    </message>
    <message id="15 Minuten">
        <source></source>
        <translation>15 minutes</translation>
    </message>
    <message id="30 Minuten">
        <source></source>
        <translation>30 minutes</translation>
    </message>
    <message id="1 Stunde">
        <source></source>
        <translation>1 hour</translation>
    </message>
    <message id="2 Stunden">
        <source></source>
        <translation>2 hours</translation>
    </message>
    <message id="4 Stunden">
        <source></source>
        <translation>4 hours</translation>
    </message>
    <message id="%@ · %@ neu %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ · %@ resets %@</numerusform>
            <numerusform>%@ · %@ resets %@</numerusform>
        </translation>
    </message>
    <message id="%lld h %lld min" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld h %lld min</numerusform>
            <numerusform>%lld h %lld min</numerusform>
        </translation>
    </message>
    <message id="Neumond">
        <source></source>
        <translation>New moon</translation>
    </message>
    <message id="Halbmond">
        <source></source>
        <translation>Half moon</translation>
    </message>
    <message id="Vollmond">
        <source></source>
        <translation>Full moon</translation>
    </message>
    <message id="zunehmend">
        <source></source>
        <translation>Waxing</translation>
    </message>
    <message id="abnehmend">
        <source></source>
        <translation>Waning</translation>
    </message>
    <message id="aus">
        <source></source>
        <translation>off</translation>
    </message>
    <message id="%lld GB" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld GB</numerusform>
            <numerusform>%lld GB</numerusform>
        </translation>
    </message>
    <message id="KW %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>W%lld</numerusform>
            <numerusform>W%lld</numerusform>
        </translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>Text</translation>
    </message>
    <message id="Ort unter Einstellungen → Icons eintragen">
        <source></source>
        <translation>Enter a place under Settings → Pages &amp; Widgets</translation>
    </message>
    <message id="Sonnenaufgang">
        <source></source>
        <translation>Sunrise</translation>
    </message>
    <message id="Sonnenuntergang">
        <source></source>
        <translation>Sunset</translation>
    </message>
    <message id="Sonnig">
        <source></source>
        <translation>Sunny</translation>
    </message>
    <message id="Klar">
        <source></source>
        <translation>Clear</translation>
    </message>
    <message id="Überwiegend sonnig">
        <source></source>
        <translation>Mostly sunny</translation>
    </message>
    <message id="Überwiegend klar">
        <source></source>
        <translation>Mostly clear</translation>
    </message>
    <message id="Teilweise bewölkt">
        <source></source>
        <translation>Partly cloudy</translation>
    </message>
    <message id="Nebel">
        <source></source>
        <translation>Fog</translation>
    </message>
    <message id="Nieselregen">
        <source></source>
        <translation>Drizzle</translation>
    </message>
    <message id="Gefrierender Niesel">
        <source></source>
        <translation>Freezing drizzle</translation>
    </message>
    <message id="Leichter Regen">
        <source></source>
        <translation>Light rain</translation>
    </message>
    <message id="Regen">
        <source></source>
        <translation>Rain</translation>
    </message>
    <message id="Starker Regen">
        <source></source>
        <translation>Heavy rain</translation>
    </message>
    <message id="Gefrierender Regen">
        <source></source>
        <translation>Freezing rain</translation>
    </message>
    <message id="Schnee">
        <source></source>
        <translation>Snow</translation>
    </message>
    <message id="Schneegriesel">
        <source></source>
        <translation>Snow grains</translation>
    </message>
    <message id="Regenschauer">
        <source></source>
        <translation>Rain showers</translation>
    </message>
    <message id="Schneeschauer">
        <source></source>
        <translation>Snow showers</translation>
    </message>
    <message id="Gewitter">
        <source></source>
        <translation>Thunderstorm</translation>
    </message>
    <message id="Gewitter mit Hagel">
        <source></source>
        <translation>Thunderstorm with hail</translation>
    </message>
    <message id="Bewölkt">
        <source></source>
        <translation>Cloudy</translation>
    </message>
    <message id="Ort fehlt">
        <source></source>
        <translation>No place set</translation>
    </message>
    <message id="Lädt …">
        <source></source>
        <translation>Loading …</translation>
    </message>
    <message id="San Francisco">
        <source></source>
        <translation>San Francisco</translation>
    </message>
    <message id="New York">
        <source></source>
        <translation>New York</translation>
    </message>
    <message id="São Paulo">
        <source></source>
        <translation>São Paulo</translation>
    </message>
    <message id="London">
        <source></source>
        <translation>London</translation>
    </message>
    <message id="Berlin">
        <source></source>
        <translation>Berlin</translation>
    </message>
    <message id="Istanbul">
        <source></source>
        <translation>Istanbul</translation>
    </message>
    <message id="Dubai">
        <source></source>
        <translation>Dubai</translation>
    </message>
    <message id="Indien">
        <source></source>
        <translation>India</translation>
    </message>
    <message id="Singapur">
        <source></source>
        <translation>Singapore</translation>
    </message>
    <message id="Shanghai">
        <source></source>
        <translation>Shanghai</translation>
    </message>
    <message id="Tokio">
        <source></source>
        <translation>Tokyo</translation>
    </message>
    <message id="Sydney">
        <source></source>
        <translation>Sydney</translation>
    </message>
    <message id="Lesezeichen %@ öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Open bookmark %@</numerusform>
            <numerusform>Open bookmark %@</numerusform>
        </translation>
    </message>
    <message id="Adresse unter Einstellungen → Links &amp; Rechts eintragen">
        <source></source>
        <translation>Enter an address under Settings → Pages &amp; Widgets</translation>
    </message>
    <message id="jetzt">
        <source></source>
        <translation>now</translation>
    </message>
    <message id="%@ ist fertig und wartet auf dich" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ is done and waiting for you</numerusform>
            <numerusform>%@ is done and waiting for you</numerusform>
        </translation>
    </message>
    <message id="%lld von %lld Sitzungen arbeiten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld of %lld sessions working</numerusform>
            <numerusform>%lld of %lld sessions working</numerusform>
        </translation>
    </message>
    <message id="%@: %lld °C" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: %lld °C</numerusform>
            <numerusform>%@: %lld °C</numerusform>
        </translation>
    </message>
    <message id="Ort unter Einstellungen → Links &amp; Rechts eintragen">
        <source></source>
        <translation>Enter a place under Settings → Pages &amp; Widgets</translation>
    </message>
    <message id="%lld°" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld°</numerusform>
            <numerusform>%lld°</numerusform>
        </translation>
    </message>
    <message id="heute">
        <source></source>
        <translation>today</translation>
    </message>
    <message id="%lld T" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld d</numerusform>
            <numerusform>%lld d</numerusform>
        </translation>
    </message>
    <message id="%@ entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Remove %@</numerusform>
            <numerusform>Remove %@</numerusform>
        </translation>
    </message>
    <message id="%@ nach links" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ to the left</numerusform>
            <numerusform>%@ to the left</numerusform>
        </translation>
    </message>
    <message id="%@ nach rechts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ to the right</numerusform>
            <numerusform>%@ to the right</numerusform>
        </translation>
    </message>
    <message id="Größe: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Size: %@</numerusform>
            <numerusform>Size: %@</numerusform>
        </translation>
    </message>
    <message id="Auf Seite %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>To page %lld</numerusform>
            <numerusform>To page %lld</numerusform>
        </translation>
    </message>
    <message id="Ziehen ändert die Größe">
        <source></source>
        <translation>Drag to resize</translation>
    </message>
    <message id="Größe von %@ ändern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Change the size of %@</numerusform>
            <numerusform>Change the size of %@</numerusform>
        </translation>
    </message>
    <message id="Hier ein Widget einsetzen (%@)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Put a widget here (%@)</numerusform>
            <numerusform>Put a widget here (%@)</numerusform>
        </translation>
    </message>
    <message id="Leerer Platz, Spalte %lld, Reihe %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Empty space, column %lld, row %lld</numerusform>
            <numerusform>Empty space, column %lld, row %lld</numerusform>
        </translation>
    </message>
    <message id="Widgets wählen">
        <source></source>
        <translation>Choose widgets</translation>
    </message>
    <message id="Diese Seite ist leer">
        <source></source>
        <translation>This page is empty</translation>
    </message>
    <message id="Fertig">
        <source></source>
        <translation>Done</translation>
    </message>
    <message id="Widgets bearbeiten …">
        <source></source>
        <translation>Edit widgets …</translation>
    </message>
    <message id="Ziehen verteilt die Breite zwischen %@ und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Drag to share the width between %@ and %@</numerusform>
            <numerusform>Drag to share the width between %@ and %@</numerusform>
        </translation>
    </message>
    <message id="Grenze zwischen %@ und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Boundary between %@ and %@</numerusform>
            <numerusform>Boundary between %@ and %@</numerusform>
        </translation>
    </message>
    <message id="Größe wählen">
        <source></source>
        <translation>Choose a size</translation>
    </message>
    <message id="Nur diese Größe">
        <source></source>
        <translation>Only this size</translation>
    </message>
    <message id="Größe %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Size %@</numerusform>
            <numerusform>Size %@</numerusform>
        </translation>
    </message>
    <message id="%@ — so ist es jetzt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ — as it is now</numerusform>
            <numerusform>%@ — as it is now</numerusform>
        </translation>
    </message>
    <message id="%1$@ als %2$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1$@ as %2$@</numerusform>
            <numerusform>%1$@ as %2$@</numerusform>
        </translation>
    </message>
    <message id="%@: kein Platz in der Reihe" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: no room in the row</numerusform>
            <numerusform>%@: no room in the row</numerusform>
        </translation>
    </message>
    <message id="Zeigt, was gerade läuft — Timer, arbeitende Agenten, Musik. Läuft nichts, das hier Gewählte.">
        <source></source>
        <translation>Shows what is running — timer, working agents, music. When nothing runs, the choice made here.</translation>
    </message>
    <message id="Automatisch">
        <source></source>
        <translation>Automatic</translation>
    </message>
    <message id="Zur Seite hinzufügen">
        <source></source>
        <translation>Add to the page</translation>
    </message>
    <message id="%@: kein Platz — erst ein Widget entfernen oder verkleinern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: no room — remove or shrink a widget first</numerusform>
            <numerusform>%@: no room — remove or shrink a widget first</numerusform>
        </translation>
    </message>
    <message id="Kein Platz auf dieser Seite">
        <source></source>
        <translation>No room on this page</translation>
    </message>
    <message id="Alle Widgets sind schon verteilt">
        <source></source>
        <translation>Every widget is already placed</translation>
    </message>
    <message id="Verwerfen">
        <source></source>
        <translation>Discard</translation>
    </message>
    <message id="Übernehmen">
        <source></source>
        <translation>Apply</translation>
    </message>
    <message id="Seite bleibt doch">
        <source></source>
        <translation>Keep page</translation>
    </message>
    <message id="Seite entfernen">
        <source></source>
        <translation>Remove page</translation>
    </message>
    <message id="Neue Seite">
        <source></source>
        <translation>New page</translation>
    </message>
    <message id="Keine Seite mehr frei">
        <source></source>
        <translation>No page left</translation>
    </message>
    <message id="Schon allein">
        <source></source>
        <translation>Already alone</translation>
    </message>
    <message id="Loslassen öffnet eine neue Seite mit diesem Widget">
        <source></source>
        <translation>Release to open a new page with this widget</translation>
    </message>
    <message id="Hier geht keine neue Seite">
        <source></source>
        <translation>No new page here</translation>
    </message>
    <message id="—">
        <source></source>
        <translation>—</translation>
    </message>
    <message id="✓ Standard">
        <source></source>
        <translation>✓ Default</translation>
    </message>
    <message id="✓">
        <source></source>
        <translation>✓</translation>
    </message>
    <message id="Bearbeiten">
        <source></source>
        <translation>Edit</translation>
    </message>
    <message id="Komplikation %@ entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Remove complication %@</numerusform>
            <numerusform>Remove complication %@</numerusform>
        </translation>
    </message>
    <message id="Ziehen oder klicken: klein">
        <source></source>
        <translation>Drag or click: small</translation>
    </message>
    <message id="Ziehen oder klicken: groß, die ganze Seite">
        <source></source>
        <translation>Drag or click: large, the whole side</translation>
    </message>
    <message id="%@ verkleinern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Make %@ smaller</numerusform>
            <numerusform>Make %@ smaller</numerusform>
        </translation>
    </message>
    <message id="%@ vergrößern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Make %@ larger</numerusform>
            <numerusform>Make %@ larger</numerusform>
        </translation>
    </message>
    <message id="Seite doch behalten">
        <source></source>
        <translation>Keep page after all</translation>
    </message>
    <message id="Seite löschen — mit ✓">
        <source></source>
        <translation>Delete page — confirm with ✓</translation>
    </message>
    <message id="Seite %lld behalten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Keep page %lld</numerusform>
            <numerusform>Keep page %lld</numerusform>
        </translation>
    </message>
    <message id="Seite %lld löschen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Delete page %lld</numerusform>
            <numerusform>Delete page %lld</numerusform>
        </translation>
    </message>
    <message id="Claude Code ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.">
        <source></source>
        <translation>Claude Code isn&apos;t signed in — click “sign in” on the Agents tab.</translation>
    </message>
    <message id="Keine Antwort nach 10 Minuten">
        <source></source>
        <translation>No answer after 10 minutes</translation>
    </message>
    <message id="Claude Code ist ausgestiegen (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Claude Code quit (%d)</numerusform>
            <numerusform>Claude Code quit (%d)</numerusform>
        </translation>
    </message>
    <message id="Codex ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.">
        <source></source>
        <translation>Codex isn&apos;t signed in — click “sign in” on the Agents tab.</translation>
    </message>
    <message id="Code">
        <source></source>
        <translation>Code</translation>
    </message>
    <message id="Wähle zuerst einen vorhandenen Projektordner für Code.">
        <source></source>
        <translation>Choose an existing project folder for Code first.</translation>
    </message>
    <message id="Keine Antwort">
        <source></source>
        <translation>No answer</translation>
    </message>
    <message id="Codex-CLI nicht gefunden">
        <source></source>
        <translation>Codex CLI not found</translation>
    </message>
    <message id="Claude Code nicht gefunden">
        <source></source>
        <translation>Claude Code not found</translation>
    </message>
    <message id="Diese Sitzungskennung kann nicht fortgesetzt werden.">
        <source></source>
        <translation>This session ID cannot be resumed.</translation>
    </message>
    <message id="Der ursprüngliche Projektordner ist nicht mehr verfügbar.">
        <source></source>
        <translation>The original project folder is no longer available.</translation>
    </message>
    <message id="Installiere die %@-Kommandozeile, um hier zu antworten." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Install the %@ command line to reply here.</numerusform>
            <numerusform>Install the %@ command line to reply here.</numerusform>
        </translation>
    </message>
    <message id="… gekürzt: Die Nachricht war zu lang, um sie ganz zu behalten.">
        <source></source>
        <translation>… cut: the message was too long to keep in full.</translation>
    </message>
    <message id="Im Projekt läuft bereits eine Antwort in Kelto.">
        <source></source>
        <translation>A reply is already running in this project in Kelto.</translation>
    </message>
    <message id="Diese Sitzung wurde gerade anderswo geschrieben. Antworten wird nach einer kurzen Ruhezeit freigegeben.">
        <source></source>
        <translation>This session was just written elsewhere. Replying is allowed again after a short quiet time.</translation>
    </message>
    <message id="Anmeldung geändert oder nicht bereit — bitte den Anbieter prüfen.">
        <source></source>
        <translation>Sign-in changed or not ready — please check the provider.</translation>
    </message>
    <message id="Der Chat wurde inzwischen woanders geändert. Bitte neu öffnen.">
        <source></source>
        <translation>The chat was changed elsewhere in the meantime. Please open it again.</translation>
    </message>
    <message id="Keine Antwort nach 15 Minuten">
        <source></source>
        <translation>No reply after 15 minutes</translation>
    </message>
    <message id="Sitzung oder Projektordner ungültig">
        <source></source>
        <translation>Session or project folder invalid</translation>
    </message>
    <message id="Ungültige Sitzungsantwort">
        <source></source>
        <translation>Invalid session reply</translation>
    </message>
    <message id="Codex ist ausgestiegen (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Codex quit (%d)</numerusform>
            <numerusform>Codex quit (%d)</numerusform>
        </translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>Default</translation>
    </message>
    <message id="Sehr hoch">
        <source></source>
        <translation>Very high</translation>
    </message>
    <message id="Maximal">
        <source></source>
        <translation>Maximum</translation>
    </message>
    <message id="Ultra">
        <source></source>
        <translation>Ultra</translation>
    </message>
    <message id="Minimal">
        <source></source>
        <translation>Minimal</translation>
    </message>
    <message id="Ordner, in dem %@ arbeiten soll" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Folder for %@ to work in</numerusform>
            <numerusform>Folder for %@ to work in</numerusform>
        </translation>
    </message>
    <message id="Auswählen">
        <source></source>
        <translation>Choose</translation>
    </message>
    <message id="Für %@ ist kein Chat beschrieben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>No chat is described for %@</numerusform>
            <numerusform>No chat is described for %@</numerusform>
        </translation>
    </message>
    <message id="Die Antwortdatei für Codex lässt sich nicht anlegen.">
        <source></source>
        <translation>The reply file for Codex can’t be created.</translation>
    </message>
    <message id="Antwort %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Response %lld</numerusform>
            <numerusform>Response %lld</numerusform>
        </translation>
    </message>
    <message id="Nicht erreichbar: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Not reachable: %@</numerusform>
            <numerusform>Not reachable: %@</numerusform>
        </translation>
    </message>
    <message id="Die Antwort ist zu groß.">
        <source></source>
        <translation>The response is too large.</translation>
    </message>
    <message id="Zeitüberschreitung">
        <source></source>
        <translation>timed out</translation>
    </message>
    <message id="Ungültige Adresse: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Invalid address: %@</numerusform>
            <numerusform>Invalid address: %@</numerusform>
        </translation>
    </message>
    <message id="Das Token geht nur über https oder an diesen Rechner: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>The token is sent only over https or to this computer: %@</numerusform>
            <numerusform>The token is sent only over https or to this computer: %@</numerusform>
        </translation>
    </message>
    <message id="Keine Antwort (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>No answer (%d)</numerusform>
            <numerusform>No answer (%d)</numerusform>
        </translation>
    </message>
    <message id="Kein Befehl beschrieben">
        <source></source>
        <translation>No command described</translation>
    </message>
    <message id="%@ nicht gefunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ not found</numerusform>
            <numerusform>%@ not found</numerusform>
        </translation>
    </message>
    <message id="Anbieter einrichten">
        <source></source>
        <translation>Set up providers</translation>
    </message>
    <message id="Noch kein Agent verbunden">
        <source></source>
        <translation>No agent connected yet</translation>
    </message>
    <message id="Verbinde deinen Claude- oder Codex-Account">
        <source></source>
        <translation>Connect your Claude or Codex account</translation>
    </message>
    <message id=" · scrollen wechselt zwischen beiden Limits, 5 h und Woche">
        <source></source>
        <translation> · scroll to switch between both limits, 5 h and week</translation>
    </message>
    <message id=" · klicken">
        <source></source>
        <translation> · click</translation>
    </message>
    <message id=" · letzter Stand">
        <source></source>
        <translation> · last reading</translation>
    </message>
    <message id="Kopieren">
        <source></source>
        <translation>Copy</translation>
    </message>
    <message id="Code kopieren">
        <source></source>
        <translation>Copy code</translation>
    </message>
    <message id="%@ · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ · %@</numerusform>
            <numerusform>%@ · %@</numerusform>
        </translation>
    </message>
    <message id="Spotify antwortet nicht">
        <source></source>
        <translation>Spotify is not responding</translation>
    </message>
    <message id="Öffne Spotify zuerst und versuche es dann erneut.">
        <source></source>
        <translation>Open Spotify first, then try again.</translation>
    </message>
    <message id="Spotify-Steuerung erlaubt.">
        <source></source>
        <translation>Spotify control allowed.</translation>
    </message>
    <message id="Zurück">
        <source></source>
        <translation>Previous</translation>
    </message>
    <message id="Weiter">
        <source></source>
        <translation>Next</translation>
    </message>
    <message id="Zufall: an">
        <source></source>
        <translation>Shuffle: on</translation>
    </message>
    <message id="Zufall: aus">
        <source></source>
        <translation>Shuffle: off</translation>
    </message>
    <message id="Abspielen">
        <source></source>
        <translation>Play</translation>
    </message>
    <message id="Spotify öffnen">
        <source></source>
        <translation>Open Spotify</translation>
    </message>
    <message id="Spotify läuft nicht">
        <source></source>
        <translation>Spotify is not running</translation>
    </message>
    <message id="Spotify spielt gerade nichts">
        <source></source>
        <translation>Spotify is not playing anything</translation>
    </message>
    <message id="Keine Freigabe">
        <source></source>
        <translation>No access</translation>
    </message>
    <message id="Spielt nichts">
        <source></source>
        <translation>Nothing playing</translation>
    </message>
    <message id="Neuen Chat beginnen">
        <source></source>
        <translation>Start a new chat</translation>
    </message>
    <message id="Neuer Chat">
        <source></source>
        <translation>New chat</translation>
    </message>
    <message id="Standard · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Default · %@</numerusform>
            <numerusform>Default · %@</numerusform>
        </translation>
    </message>
    <message id="Aufwand">
        <source></source>
        <translation>Effort</translation>
    </message>
    <message id="Anderer Ordner …">
        <source></source>
        <translation>Other folder …</translation>
    </message>
    <message id="Chat — nur Gespräch, keine Werkzeuge">
        <source></source>
        <translation>Chat — conversation only, no tools</translation>
    </message>
    <message id="Code — arbeitet im Projektordner, darf Dateien ändern">
        <source></source>
        <translation>Code — works in the project folder, may change files</translation>
    </message>
    <message id="Werkzeug: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Tool: %@</numerusform>
            <numerusform>Tool: %@</numerusform>
        </translation>
    </message>
    <message id="Im Projekt weiterschreiben …">
        <source></source>
        <translation>Continue in the project …</translation>
    </message>
    <message id="Antwort senden">
        <source></source>
        <translation>Send reply</translation>
    </message>
    <message id="%@ · %@ · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ · %@ · %@</numerusform>
            <numerusform>%@ · %@ · %@</numerusform>
        </translation>
    </message>
    <message id="%@, %@%@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@, %@%@</numerusform>
            <numerusform>%@, %@%@</numerusform>
        </translation>
    </message>
    <message id=", läuft gerade">
        <source></source>
        <translation>, running now</translation>
    </message>
    <message id="Alle Sitzungen">
        <source></source>
        <translation>All sessions</translation>
    </message>
    <message id=" · aus dem Terminal">
        <source></source>
        <translation> · from the terminal</translation>
    </message>
    <message id=" · aus der %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform> · from the %@</numerusform>
            <numerusform> · from the %@</numerusform>
        </translation>
    </message>
    <message id="Codex-App">
        <source></source>
        <translation>Codex app</translation>
    </message>
    <message id="Claude-App">
        <source></source>
        <translation>Claude app</translation>
    </message>
    <message id="%@ arbeitet …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ is working …</numerusform>
            <numerusform>%@ is working …</numerusform>
        </translation>
    </message>
    <message id="Zu dieser Sitzung wechseln">
        <source></source>
        <translation>Switch to this session</translation>
    </message>
    <message id="%@, %@ in %@, " numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@, %@ in %@, </numerusform>
            <numerusform>%@, %@ in %@, </numerusform>
        </translation>
    </message>
    <message id="arbeitet">
        <source></source>
        <translation>working</translation>
    </message>
    <message id="wartet">
        <source></source>
        <translation>waiting</translation>
    </message>
    <message id="Keine Sitzung">
        <source></source>
        <translation>No session</translation>
    </message>
    <message id="%lld arbeitet" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld working</numerusform>
            <numerusform>%lld working</numerusform>
        </translation>
    </message>
    <message id="alle warten">
        <source></source>
        <translation>all waiting</translation>
    </message>
    <message id="Sitzungen: %lld, " numerus="yes">
        <source></source>
        <translation>
            <numerusform>Sessions: %lld, </numerusform>
            <numerusform>Sessions: %lld, </numerusform>
        </translation>
    </message>
    <message id="Sitzung">
        <source></source>
        <translation>Session</translation>
    </message>
    <message id="%@ in %@ · " numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ in %@ · </numerusform>
            <numerusform>%@ in %@ · </numerusform>
        </translation>
    </message>
    <message id="Im Chat öffnen">
        <source></source>
        <translation>Open in chat</translation>
    </message>
    <message id="%@, %@, %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@, %@, %@</numerusform>
            <numerusform>%@, %@, %@</numerusform>
        </translation>
    </message>
    <message id="· %@ · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>· %@ · %@</numerusform>
            <numerusform>· %@ · %@</numerusform>
        </translation>
    </message>
    <message id="Starte Claude Code oder Codex im Terminal">
        <source></source>
        <translation>Start Claude Code or Codex in a terminal</translation>
    </message>
    <message id="Aktueller Chat">
        <source></source>
        <translation>Current chat</translation>
    </message>
    <message id="Alle">
        <source></source>
        <translation>All</translation>
    </message>
    <message id="Alle Projekte">
        <source></source>
        <translation>All projects</translation>
    </message>
    <message id="Chats aktualisieren">
        <source></source>
        <translation>Refresh chats</translation>
    </message>
    <message id="Der Projektordner fehlt oder der Chat arbeitet noch. Bitte zuerst prüfen.">
        <source></source>
        <translation>The project folder is missing or the chat is still working. Please check first.</translation>
    </message>
    <message id="Chats werden gelesen …">
        <source></source>
        <translation>Reading chats …</translation>
    </message>
    <message id="Keine lokalen Chats">
        <source></source>
        <translation>No local chats</translation>
    </message>
    <message id="Claude Code und Codex · Neue Chats kannst du direkt hier beginnen.">
        <source></source>
        <translation>Claude Code and Codex · You can start new chats right here.</translation>
    </message>
    <message id="Alle Chats">
        <source></source>
        <translation>All chats</translation>
    </message>
    <message id="Im Projekt arbeiten">
        <source></source>
        <translation>Work in a project</translation>
    </message>
    <message id="Code darf Dateien im ausgewählten Projekt ändern.">
        <source></source>
        <translation>Code may change files in the chosen project.</translation>
    </message>
    <message id="Ohne Projekt · nur Gespräch">
        <source></source>
        <translation>No project · conversation only</translation>
    </message>
    <message id="Anderer Projektordner …">
        <source></source>
        <translation>Other project folder …</translation>
    </message>
    <message id="Projektordner">
        <source></source>
        <translation>Project folder</translation>
    </message>
    <message id="Live · %d" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Live · %d</numerusform>
            <numerusform>Live · %d</numerusform>
        </translation>
    </message>
    <message id="Letzte Chats anzeigen">
        <source></source>
        <translation>Show recent chats</translation>
    </message>
    <message id="Aktive Sitzungen anzeigen">
        <source></source>
        <translation>Show active sessions</translation>
    </message>
    <message id="Der Chat läuft über dein Konto">
        <source></source>
        <translation>The chat runs on your account</translation>
    </message>
    <message id="%@ schreibt …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ is writing …</numerusform>
            <numerusform>%@ is writing …</numerusform>
        </translation>
    </message>
    <message id="Nachricht an %@ …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Message to %@ …</numerusform>
            <numerusform>Message to %@ …</numerusform>
        </translation>
    </message>
    <message id="Neuer Chat mit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>New chat with %@</numerusform>
            <numerusform>New chat with %@</numerusform>
        </translation>
    </message>
    <message id="Modell, Aufwand und Modus stellst du oben ein.">
        <source></source>
        <translation>Set model, effort and mode above.</translation>
    </message>
    <message id="Schreib unten los — Enter sendet.">
        <source></source>
        <translation>Start typing below — Enter sends.</translation>
    </message>
    <message id="Nachricht senden">
        <source></source>
        <translation>Send message</translation>
    </message>
    <message id="%@ braucht {message} für deine Nachricht." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ needs {message} for your message.</numerusform>
            <numerusform>%@ needs {message} for your message.</numerusform>
        </translation>
    </message>
    <message id="%@ fehlt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ is missing.</numerusform>
            <numerusform>%@ is missing.</numerusform>
        </translation>
    </message>
    <message id="%@ startet %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ starts %@</numerusform>
            <numerusform>%@ starts %@</numerusform>
        </translation>
    </message>
    <message id="API-Schlüssel (optional)">
        <source></source>
        <translation>API key (optional)</translation>
    </message>
    <message id="Abbrechen">
        <source></source>
        <translation>Cancel</translation>
    </message>
    <message id="Adresse">
        <source></source>
        <translation>Address</translation>
    </message>
    <message id="Anbieter hinzufügen">
        <source></source>
        <translation>Add provider</translation>
    </message>
    <message id="Antwort-Feld">
        <source></source>
        <translation>Reply field</translation>
    </message>
    <message id="App (Bundle-ID, optional)">
        <source></source>
        <translation>App (application ID, optional)</translation>
    </message>
    <message id="Aus einem Befehl">
        <source></source>
        <translation>From a command</translation>
    </message>
    <message id="Aus einer Datei">
        <source></source>
        <translation>From a file</translation>
    </message>
    <message id="Befehl">
        <source></source>
        <translation>Command</translation>
    </message>
    <message id="Chat geht an %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Chat goes to %@</numerusform>
            <numerusform>Chat goes to %@</numerusform>
        </translation>
    </message>
    <message id="Chat-Befehl">
        <source></source>
        <translation>Chat command</translation>
    </message>
    <message id="Datei">
        <source></source>
        <translation>File</translation>
    </message>
    <message id="Der Schlüssel kommt in den macOS-Schlüsselbund, nie in die Datei. Ein API-Schlüssel wird beim Anbieter meist getrennt vom Abo abgerechnet — kelto zeigt dafür keine Kosten an.">
        <source></source>
        <translation>The key goes into the keyring of the Secret Service, never into the file. An API key is usually billed by the provider separately from a subscription — kelto shows no costs for it.</translation>
    </message>
    <message id="Der Server antwortet (HTTP %lld)." numerus="yes">
        <source></source>
        <translation>
            <numerusform>The server answers (HTTP %lld).</numerusform>
            <numerusform>The server answers (HTTP %lld).</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet nicht mit HTTP.">
        <source></source>
        <translation>The server does not answer in HTTP.</translation>
    </message>
    <message id="Der Server antwortet nicht — nach %lld s abgebrochen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>The server does not answer — stopped after %lld s.</numerusform>
            <numerusform>The server does not answer — stopped after %lld s.</numerusform>
        </translation>
    </message>
    <message id="Der Server ist nicht erreichbar: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>The server cannot be reached: %@</numerusform>
            <numerusform>The server cannot be reached: %@</numerusform>
        </translation>
    </message>
    <message id="Die Adresse ist keine gültige URL.">
        <source></source>
        <translation>The address is not a valid URL.</translation>
    </message>
    <message id="Die Adresse leitet nach %@ weiter — der Chat folgt keiner Weiterleitung." numerus="yes">
        <source></source>
        <translation>
            <numerusform>The address redirects to %@ — the chat follows no redirect.</numerusform>
            <numerusform>The address redirects to %@ — the chat follows no redirect.</numerusform>
        </translation>
    </message>
    <message id="Die Antwort des Servers ist größer als %lld KB — abgebrochen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>The server&apos;s answer is larger than %lld KB — stopped.</numerusform>
            <numerusform>The server&apos;s answer is larger than %lld KB — stopped.</numerusform>
        </translation>
    </message>
    <message id="Die App gibt das Symbol und öffnet sich per Klick in der Notch.">
        <source></source>
        <translation>The app provides the icon and opens with a click in the notch.</translation>
    </message>
    <message id="Die Nutzung hat keine „windows“ — die Notch zeigt dann keinen Balken.">
        <source></source>
        <translation>The usage has no “windows” — the notch then shows no bar.</translation>
    </message>
    <message id="Die Nutzung ließ sich nicht lesen (kein JSON).">
        <source></source>
        <translation>The usage could not be read (no JSON).</translation>
    </message>
    <message id="Die Nutzungs-Datei fehlt.">
        <source></source>
        <translation>The usage file is missing.</translation>
    </message>
    <message id="Die Nutzungs-Datei gibt es (noch) nicht — kelto liest sie, sobald sie da ist.">
        <source></source>
        <translation>The usage file does not exist (yet) — kelto reads it as soon as it is there.</translation>
    </message>
    <message id="Ein Name fehlt.">
        <source></source>
        <translation>A name is missing.</translation>
    </message>
    <message id="Erwartet wird {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12}]}. Ohne Nutzung zeigt die Notch für diesen Anbieter keinen Balken.">
        <source></source>
        <translation>Expected is {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12}]}. Without usage the notch shows no bar for this provider.</translation>
    </message>
    <message id="Farbe des Balkens">
        <source></source>
        <translation>Bar colour</translation>
    </message>
    <message id="Fortsetzen (optional)">
        <source></source>
        <translation>Resume (optional)</translation>
    </message>
    <message id="Fortsetzen-Befehl">
        <source></source>
        <translation>Resume command</translation>
    </message>
    <message id="Für einen Dienst mit Kommandozeile oder HTTP-Schnittstelle. kelto prüft die Angaben, bevor es sie speichert.">
        <source></source>
        <translation>For a service with a command line or an HTTP interface. kelto checks the details before it saves them.</translation>
    </message>
    <message id="Hinzufügen">
        <source></source>
        <translation>Add</translation>
    </message>
    <message id="Kein Chat">
        <source></source>
        <translation>No chat</translation>
    </message>
    <message id="Keine">
        <source></source>
        <translation>None</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Name</translation>
    </message>
    <message id="Nur https — unverschlüsselt (http) nur zum eigenen Mac.">
        <source></source>
        <translation>Only https — unencrypted (http) only to this computer.</translation>
    </message>
    <message id="Nutzung gelesen: %lld Fenster" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Usage read: %lld window</numerusform>
            <numerusform>Usage read: %lld windows</numerusform>
        </translation>
    </message>
    <message id="Nutzungs-Befehl">
        <source></source>
        <translation>Usage command</translation>
    </message>
    <message id="Ohne Chat erscheint der Anbieter nur mit seiner Nutzung.">
        <source></source>
        <translation>Without chat the provider appears only with its usage.</translation>
    </message>
    <message id="Prüfen">
        <source></source>
        <translation>Check</translation>
    </message>
    <message id="Prüfung">
        <source></source>
        <translation>Check</translation>
    </message>
    <message id="Sitzungs-Feld (optional)">
        <source></source>
        <translation>Session field (optional)</translation>
    </message>
    <message id="Weder Nutzung noch Chat — der Anbieter könnte in kelto nichts.">
        <source></source>
        <translation>Neither usage nor chat — the provider could do nothing in kelto.</translation>
    </message>
    <message id="Wählen …">
        <source></source>
        <translation>Choose …</translation>
    </message>
    <message id="mein-agent ask --session {session} {message}">
        <source></source>
        <translation>my-agent ask --session {session} {message}</translation>
    </message>
    <message id="mein-agent ask {message}">
        <source></source>
        <translation>my-agent ask {message}</translation>
    </message>
    <message id="mein-agent usage --json">
        <source></source>
        <translation>my-agent usage --json</translation>
    </message>
    <message id="z. B. Mein Agent">
        <source></source>
        <translation>e.g. My Agent</translation>
    </message>
    <message id="z. B. com.example.agent">
        <source></source>
        <translation>e.g. com.example.agent</translation>
    </message>
    <message id="{message} wird durch deine Nachricht ersetzt, {session} durch die Sitzung, die der Befehl zurückgibt. kelto startet den Befehl direkt, ohne Shell.">
        <source></source>
        <translation>{message} is replaced by your message, {session} by the session the command returns. kelto starts the command directly, without a shell.</translation>
    </message>
    <message id="„%@“ ist kein ausführbares Programm auf diesem Mac." numerus="yes">
        <source></source>
        <translation>
            <numerusform>“%@” is not an executable program on this computer.</numerusform>
            <numerusform>“%@” is not an executable program on this computer.</numerusform>
        </translation>
    </message>
    <message id="Notch">
        <source></source>
        <translation>Notch</translation>
    </message>
    <message id="Inhalte">
        <source></source>
        <translation>Content</translation>
    </message>
    <message id="Noch kein Anbieter eingerichtet">
        <source></source>
        <translation>No provider set up yet</translation>
    </message>
    <message id="%@ braucht noch etwas" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ still needs something</numerusform>
            <numerusform>%@ still needs something</numerusform>
        </translation>
    </message>
    <message id="Die KI-Anbieter, mit denen kelto arbeitet — eingebaut oder von dir hinzugefügt, mit dem, was jeweils geht.">
        <source></source>
        <translation>The AI providers kelto works with — built in or added by you, with what each one can do.</translation>
    </message>
    <message id="Wie kelto startet und wo du die Einstellungen findest.">
        <source></source>
        <translation>How kelto starts and where you find the settings.</translation>
    </message>
    <message id="Die Sprache für kelto. Standardmäßig ist die App auf Englisch.">
        <source></source>
        <translation>The language for kelto. By default the app is in English.</translation>
    </message>
    <message id="Wie die geöffnete Notch aussieht — Schwarz, Liquid Glass oder Rauchglas.">
        <source></source>
        <translation>How the open notch looks — black, liquid glass or smoked glass.</translation>
    </message>
    <message id="Wo die Notch sitzt und wie sie auf den Zeiger reagiert.">
        <source></source>
        <translation>Where the notch sits and how it reacts to the pointer.</translation>
    </message>
    <message id="Was links und rechts neben der Hardware-Notch steht, geschlossen und geöffnet.">
        <source></source>
        <translation>What stands left and right of the notch, closed and open.</translation>
    </message>
    <message id="Welche Seiten die geöffnete Notch hat und was die Widgets darauf brauchen.">
        <source></source>
        <translation>Which pages the open notch has and what the widgets on them need.</translation>
    </message>
    <message id="Die Blase, die bei einer Mitteilung aus der Notch ploppt.">
        <source></source>
        <translation>The bubble that pops out of the notch when a notification arrives.</translation>
    </message>
    <message id="Tastenkürzel, %@-Ziffern und Wischen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Shortcuts, %@-digits and swiping.</numerusform>
            <numerusform>Shortcuts, %@-digits and swiping.</numerusform>
        </translation>
    </message>
    <message id="Welche Limits die Notch zeigt, woher sie kommen und wie oft sie neu gelesen werden.">
        <source></source>
        <translation>Which limits the notch shows, where they come from and how often they are read again.</translation>
    </message>
    <message id="Mit welchem Agenten der Chat in der Notch spricht.">
        <source></source>
        <translation>Which agent the chat in the notch talks to.</translation>
    </message>
    <message id="Dateien, die du auf die Notch ziehst, für später.">
        <source></source>
        <translation>Files you drag onto the notch, for later.</translation>
    </message>
    <message id="Was du kopierst, als Liste in der Notch — Text und Bilder.">
        <source></source>
        <translation>What you copy, as a list in the notch — text and images.</translation>
    </message>
    <message id="Batteriestände von iPhone, Apple Watch und unterstütztem Zubehör.">
        <source></source>
        <translation>Battery levels of your phone and supported accessories.</translation>
    </message>
    <message id="Was kelto von macOS braucht, wo es Protokolle ablegt, und zurück auf Anfang.">
        <source></source>
        <translation>What kelto needs from the desktop, where it keeps its logs, and starting over.</translation>
    </message>
    <message id="Version und Hintergrund.">
        <source></source>
        <translation>Version and background.</translation>
    </message>
    <message id="Noch nichts beschrieben">
        <source></source>
        <translation>Nothing described yet</translation>
    </message>
    <message id="Kann: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Can: %@</numerusform>
            <numerusform>Can: %@</numerusform>
        </translation>
    </message>
    <message id="Für Fortgeschrittene">
        <source></source>
        <translation>Advanced</translation>
    </message>
    <message id="%@ — Zeile %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ — line %lld</numerusform>
            <numerusform>%@ — line %lld</numerusform>
        </translation>
    </message>
    <message id="Der Anbieter wurde geladen; diese Stelle bleibt ohne Wirkung.">
        <source></source>
        <translation>The provider was loaded; this part has no effect.</translation>
    </message>
    <message id="Die Datei wurde nicht geladen. Prüfe Klammern und Anführungszeichen; Pflicht sind nur „id“ und „name“.">
        <source></source>
        <translation>The file was not loaded. Check brackets and quotes; only “id” and “name” are required.</translation>
    </message>
    <message id="Anbieter-Dateien">
        <source></source>
        <translation>Provider files</translation>
    </message>
    <message id="Eine JSON-Datei pro Anbieter — „Anbieter hinzufügen“ legt sie für dich an.">
        <source></source>
        <translation>One JSON file per provider — “Add provider” creates it for you.</translation>
    </message>
    <message id="Ordner öffnen">
        <source></source>
        <translation>Open folder</translation>
    </message>
    <message id="Neu laden">
        <source></source>
        <translation>Reload</translation>
    </message>
    <message id="Aufbau einer Datei">
        <source></source>
        <translation>File format</translation>
    </message>
    <message id="Nutzung kommt aus einer Datei oder der Ausgabe eines Befehls: {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12, &quot;resets_at&quot;: &quot;…&quot;}]}. Chat über einen Befehl ({message} und {session} werden eingesetzt) oder über HTTP. Schlüssel gehören in den Schlüsselbund, nicht in die Datei.">
        <source></source>
        <translation>Usage comes from a file or the output of a command: {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12, &quot;resets_at&quot;: &quot;…&quot;}]}. Chat through a command ({message} and {session} are filled in) or over HTTP. Keys belong in the keyring, not in the file.</translation>
    </message>
    <message id="Beispiel im Ordner anlegen">
        <source></source>
        <translation>Create example in folder</translation>
    </message>
    <message id="kelto arbeitet mit deinen KI-Anbietern">
        <source></source>
        <translation>kelto works with your AI providers</translation>
    </message>
    <message id="Wie viel vom Limit übrig ist — auf einen Blick in der Notch">
        <source></source>
        <translation>How much of the limit is left — at a glance in the notch</translation>
    </message>
    <message id="Kurz fragen, ohne die App zu wechseln">
        <source></source>
        <translation>Ask quickly without switching apps</translation>
    </message>
    <message id="Laufende Sitzungen von Claude Code und Codex">
        <source></source>
        <translation>Running sessions of Claude Code and Codex</translation>
    </message>
    <message id="Wähle unten einen Anbieter, den du benutzt, oder füge einen eigenen hinzu. Timer, Musik, Ablage und Zwischenablage funktionieren auch ganz ohne Anbieter.">
        <source></source>
        <translation>Choose a provider you use below, or add your own. Timer, music, shelf and clipboard also work without any provider.</translation>
    </message>
    <message id="Einrichten">
        <source></source>
        <translation>Set up</translation>
    </message>
    <message id="Öffnen">
        <source></source>
        <translation>Open</translation>
    </message>
    <message id="In kelto">
        <source></source>
        <translation>In kelto</translation>
    </message>
    <message id="„Eingerichtet“ heißt: kelto hat die Anmeldung gerade geprüft. Claude Code und die Codex-Kommandozeile halten je ein Konto angemeldet; meldest du ein anderes an, bekommt es eigenen Chat und eigene Zahlen, und die des ersten kommen zurück, wenn du wieder wechselst.">
        <source></source>
        <translation>“Set up” means kelto has just checked the sign-in. Claude Code and the Codex command line each keep one account signed in; if you sign in another, it gets its own chat and figures, and those of the first come back when you switch again.</translation>
    </message>
    <message id="Weitere Anbieter">
        <source></source>
        <translation>More providers</translation>
    </message>
    <message id="Eigener Anbieter">
        <source></source>
        <translation>Custom provider</translation>
    </message>
    <message id="Für einen Dienst mit Kommandozeile oder HTTP-Schnittstelle: Nutzung, Chat oder beides.">
        <source></source>
        <translation>For a service with a command line or an HTTP interface: usage, chat or both.</translation>
    </message>
    <message id="Anbieter hinzufügen …">
        <source></source>
        <translation>Add provider …</translation>
    </message>
    <message id="Ersteinrichtung">
        <source></source>
        <translation>First setup</translation>
    </message>
    <message id="Die Schritte vom ersten Start: Anbieter wählen, anmelden, prüfen, Mitteilungen.">
        <source></source>
        <translation>The steps of the first launch: choose providers, sign in, check, notifications.</translation>
    </message>
    <message id="Einrichtung zeigen">
        <source></source>
        <translation>Show setup</translation>
    </message>
    <message id="Anbieter-Katalog">
        <source></source>
        <translation>Provider catalogue</translation>
    </message>
    <message id="%lld bekannte KI-Anbieter und was kelto jeweils kann." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld known AI providers and what kelto can do with each.</numerusform>
            <numerusform>%lld known AI providers and what kelto can do with each.</numerusform>
        </translation>
    </message>
    <message id="„Nur im Browser“ öffnet die Seite des Anbieters — Chat und Aufgaben gibt es dort nicht in kelto. Mit Kommandozeile oder HTTP-Schnittstelle kannst du einen davon als eigenen Anbieter hinzufügen; ein API-Schlüssel wird meist getrennt vom Abo abgerechnet.">
        <source></source>
        <translation>“Browser only” opens the provider’s page — chat and tasks are not available in kelto for it. With a command line or an HTTP interface you can add one of them as a custom provider; an API key is usually billed separately from the subscription.</translation>
    </message>
    <message id="Mehr zu %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>More about %@</numerusform>
            <numerusform>More about %@</numerusform>
        </translation>
    </message>
    <message id="Der Schlüssel steht im Klartext in der Datei.">
        <source></source>
        <translation>The key is stored in plain text in the file.</translation>
    </message>
    <message id="In den Schlüsselbund">
        <source></source>
        <translation>Move to keyring</translation>
    </message>
    <message id="Nicht mehr in kelto zeigen">
        <source></source>
        <translation>Stop showing in kelto</translation>
    </message>
    <message id="Datei im Finder zeigen">
        <source></source>
        <translation>Show file in file manager</translation>
    </message>
    <message id="Entfernen …">
        <source></source>
        <translation>Remove …</translation>
    </message>
    <message id="Installieren …">
        <source></source>
        <translation>Install …</translation>
    </message>
    <message id="Im Terminal">
        <source></source>
        <translation>In terminal</translation>
    </message>
    <message id="Anmelden">
        <source></source>
        <translation>Sign in</translation>
    </message>
    <message id="Freigeben …">
        <source></source>
        <translation>Allow …</translation>
    </message>
    <message id="Seite öffnen">
        <source></source>
        <translation>Open page</translation>
    </message>
    <message id="Neu anmelden">
        <source></source>
        <translation>Sign in again</translation>
    </message>
    <message id="„%@“ entfernen?" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Remove “%@”?</numerusform>
            <numerusform>Remove “%@”?</numerusform>
        </translation>
    </message>
    <message id="Die Datei kommt in den Papierkorb, ein gespeicherter Schlüssel aus dem Schlüsselbund.">
        <source></source>
        <translation>The file goes to the trash, a stored key is removed from the keyring.</translation>
    </message>
    <message id="Eigener Anbieter …">
        <source></source>
        <translation>Custom provider …</translation>
    </message>
    <message id="Anderes Konto anmelden">
        <source></source>
        <translation>Sign in another account</translation>
    </message>
    <message id="%@ …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ …</numerusform>
            <numerusform>%@ …</numerusform>
        </translation>
    </message>
    <message id="Anbieter oder Konto hinzufügen">
        <source></source>
        <translation>Add provider or account</translation>
    </message>
    <message id="%@: „%@“ ist kein bekanntes Feld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: “%@” is not a known field</numerusform>
            <numerusform>%@: “%@” is not a known field</numerusform>
        </translation>
    </message>
    <message id="%@: Befehl „%@“ nicht gefunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: command “%@” not found</numerusform>
            <numerusform>%@: command “%@” not found</numerusform>
        </translation>
    </message>
    <message id="Erlaubt">
        <source></source>
        <translation>Allowed</translation>
    </message>
    <message id="Kein Kalenderdienst erreichbar (Evolution Data Server). Du kannst trotzdem weiter.">
        <source></source>
        <translation>No calendar service answers (Evolution Data Server). You can go on all the same.</translation>
    </message>
    <message id="Noch nicht freigegeben">
        <source></source>
        <translation>Not allowed yet</translation>
    </message>
    <message id="Ist eine Aufgabe von Claude Code oder Codex fertig, schlägt sie fehl oder bricht ab, kann macOS dir das melden — auch wenn die Notch zu ist. Ein Klick öffnet sie in der Notch.">
        <source></source>
        <translation>When a Claude Code or Codex task finishes, fails or stops, your desktop can tell you — even while the notch is closed. A click opens it in the notch.</translation>
    </message>
    <message id="Fertige Aufgaben melden">
        <source></source>
        <translation>Notify about finished tasks</translation>
    </message>
    <message id="Mitteilungen erlauben …">
        <source></source>
        <translation>Allow notifications …</translation>
    </message>
    <message id="macOS-Mitteilungen erlaubt">
        <source></source>
        <translation>Desktop notifications allowed</translation>
    </message>
    <message id="Kein Mitteilungsdienst erreichbar (org.freedesktop.Notifications). Du kannst trotzdem weiter.">
        <source></source>
        <translation>No notification service answers (org.freedesktop.Notifications). You can go on all the same.</translation>
    </message>
    <message id="Auf diesem System nicht verfügbar.">
        <source></source>
        <translation>Not available on this system.</translation>
    </message>
    <message id="Diese Zugriffe brauchst du nur für die jeweiligen Widgets. Du musst sie jetzt nicht einrichten.">
        <source></source>
        <translation>You only need these for the widgets they belong to. You don’t have to set them up now.</translation>
    </message>
    <message id="Zeigt deine Termine heute und morgen. Zum Lesen benötigt macOS „Vollzugriff“; diese Freigabe umfasst auch Schreibzugriff. Das Kalender-Widget liest deine Termine und legt keine an.">
        <source></source>
        <translation>Shows your events today and tomorrow, read from your desktop’s calendars (Evolution Data Server). The calendar widget reads your events and creates none.</translation>
    </message>
    <message id="Kalenderzugriff anfragen …">
        <source></source>
        <translation>Ask for calendar access …</translation>
    </message>
    <message id="Kalender-Einstellungen öffnen …">
        <source></source>
        <translation>Open calendar settings …</translation>
    </message>
    <message id="Zeigt offene Erinnerungen, hakt sie auf deinen Klick ab und kann neue anlegen. Dafür braucht kelto Lese- und Schreibzugriff auf Erinnerungen.">
        <source></source>
        <translation>Shows open tasks, ticks them off when you click and can add new ones. For that, kelto reads and writes your task lists.</translation>
    </message>
    <message id="Erinnerungszugriff anfragen …">
        <source></source>
        <translation>Ask for task list access …</translation>
    </message>
    <message id="Erinnerungen-Einstellungen öffnen …">
        <source></source>
        <translation>Open task list settings …</translation>
    </message>
    <message id="Spotify · Automation">
        <source></source>
        <translation>Spotify · Control</translation>
    </message>
    <message id="Liest den laufenden Titel und steuert Wiedergabe auf diesem Mac. Öffne Spotify zuerst. Beim Verbinden fragt macOS, ob kelto Spotify steuern darf. Andere Apps werden dadurch nicht pauschal freigegeben.">
        <source></source>
        <translation>Reads the playing track and controls playback on this computer. Open Spotify first. Connecting reaches Spotify’s media-player interface; no other application is opened up by it.</translation>
    </message>
    <message id="Spotify verbinden …">
        <source></source>
        <translation>Connect Spotify …</translation>
    </message>
    <message id="Zwischenablage und Dateiablage">
        <source></source>
        <translation>Clipboard and shelf</translation>
    </message>
    <message id="Die Zwischenablage zeichnet Kopiertes nur auf, wenn du den Verlauf aktivierst. Die Einträge bleiben auf diesem Mac; Apps kannst du in den Einstellungen ausschließen. macOS kann beim Lesen eine Freigabe anfragen.">
        <source></source>
        <translation>The clipboard records what you copy only when you turn the history on. The entries stay on this computer; you can leave applications out in the settings.</translation>
    </message>
    <message id="Zwischenablage-Verlauf aktivieren">
        <source></source>
        <translation>Turn on clipboard history</translation>
    </message>
    <message id="Die Dateiablage übernimmt Dateien, die du hineinziehst oder auswählst. Zugriff auf geschützte Ordner bestätigst du gegebenenfalls direkt in macOS.">
        <source></source>
        <translation>The shelf takes files you drag into it or choose.</translation>
    </message>
    <message id="Den Mac-Akku zeigt kelto ohne zusätzliche Freigabe. Für unterstütztes Zubehör fragt macOS beim Suchen nach Bluetooth-Zugriff. iPhone und Watch benötigen die Kelto-Begleitapps und eine bestätigte Kopplung im lokalen Netzwerk; bloße Nähe reicht nicht aus.">
        <source></source>
        <translation>kelto shows this computer’s battery without any permission. Accessories are read over Bluetooth; a phone needs a confirmed pairing (KDE Connect); being nearby is not enough.</translation>
    </message>
    <message id="Bluetooth und lokales Netzwerk werden erst bei der Einrichtung der Geräte angefragt. Nicht jedes Apple-Zubehör stellt seine Batteriestände bereit.">
        <source></source>
        <translation>Bluetooth and the local network are only used once you set up the devices. Not every accessory reports its battery.</translation>
    </message>
    <message id="Dieses optionale Widget liest sichtbare Mitteilungsbanner über Bedienungshilfen. App-Namen und gegebenenfalls Vorschautexte bleiben für die aktuelle Sitzung auf deinem Mac. Aktiviere es später unter Einstellungen → Mitteilungen; dort kannst du Vorschautexte verbergen.">
        <source></source>
        <translation>This optional widget shows the notifications other applications post. Application names and previews stay on this computer for the current session. Turn it on later under Settings → Notifications; there you can hide previews.</translation>
    </message>
    <message id="Kein Anbieter gewählt — du kannst kelto auch so nutzen und später unter Einstellungen → Anbieter einen hinzufügen.">
        <source></source>
        <translation>No provider chosen — you can use kelto as it is and add one later under Settings → Providers.</translation>
    </message>
    <message id="Die Anmeldung öffnet die Seite des Anbieters im Browser. Danach liest kelto, mit welchem Konto das Werkzeug angemeldet ist.">
        <source></source>
        <translation>Signing in runs the tool’s own login in your terminal, which opens the provider’s page in the browser. Then kelto reads which account the tool is signed in with.</translation>
    </message>
    <message id="Damit Gesten in der geöffneten Notch ankommen.">
        <source></source>
        <translation>So that gestures reach the open notch.</translation>
    </message>
    <message id="Bedienungshilfen">
        <source></source>
        <translation>Accessibility</translation>
    </message>
    <message id="kelto verwendet diese Freigabe für zuverlässiges seitliches Wischen, bestimmte Tastenkürzel und Systemsteuerungen. Groks Nutzung und das optionale Mitteilungen-Widget benötigen sie ebenfalls.">
        <source></source>
        <translation>kelto uses the desktop’s accessibility bus (AT-SPI) for reliable sideways swiping, some shortcuts and system controls. Grok’s usage and the optional notifications widget need it too.</translation>
    </message>
    <message id="Ohne Freigabe kannst du kelto weiterhin nutzen und Seiten anklicken. Gesten und die genannten Funktionen können eingeschränkt sein.">
        <source></source>
        <translation>Without it you can still use kelto and click through pages. Gestures and the features named may be limited.</translation>
    </message>
    <message id="Aktiviere dort kelto und kehre dann zu diesem Fenster zurück.">
        <source></source>
        <translation>Turn accessibility on there, then come back to this window.</translation>
    </message>
    <message id="Nur freigeben, wenn du diese Funktionen möchtest. Du kannst die Freigabe später in Datenschutz &amp; Sicherheit wieder entziehen.">
        <source></source>
        <translation>Only turn it on if you want these features. You can turn it off again later in your desktop’s settings.</translation>
    </message>
    <message id="Dieser Desktop bietet keine Bedienungshilfen-Schnittstelle (AT-SPI) an.">
        <source></source>
        <translation>This desktop offers no accessibility bus (AT-SPI).</translation>
    </message>
    <message id="In Systemeinstellungen ansehen …">
        <source></source>
        <translation>View in system settings …</translation>
    </message>
    <message id="Bedienungshilfen öffnen …">
        <source></source>
        <translation>Open accessibility settings …</translation>
    </message>
    <message id="Claude · Schlüsselbund">
        <source></source>
        <translation>Claude · Login</translation>
    </message>
    <message id="Um Claudes 5-Stunden- und Wochenlimits abzurufen, liest kelto den Eintrag „Claude Code-credentials“ aus deinem Mac-Schlüsselbund. Der Zugang wird für die Anfrage an Anthropic verwendet; kelto speichert keine Kopie davon.">
        <source></source>
        <translation>To fetch Claude’s 5-hour and weekly limits, kelto reads Claude Code’s login: the item “Claude Code-credentials” in your keyring (Secret Service), or else Claude Code’s own credentials file. The login is used for the request to Anthropic; kelto keeps no copy of it.</translation>
    </message>
    <message id="kelto liest den Eintrag auf demselben Weg wie Claude Code selbst. macOS fragt deshalb nicht nach deinem Passwort; die Freigabe erteilst du einmal hier und sie bleibt bestehen. Ohne sie bleiben die exakten Claude-Limits nicht verfügbar.">
        <source></source>
        <translation>kelto reads the login the same way Claude Code does. You give your consent once here and it stays. Without it, Claude’s exact limits stay unavailable.</translation>
    </message>
    <message id="Claude-Schlüsselbundzugriff erlauben">
        <source></source>
        <translation>Allow access to Claude’s login</translation>
    </message>
    <message id="Lese Eintrag …">
        <source></source>
        <translation>Reading the login …</translation>
    </message>
    <message id="Wähle, was du hast — du musst nicht alles verbinden und kannst später mehr hinzufügen.">
        <source></source>
        <translation>Choose what you have — you don’t have to connect everything and can add more later.</translation>
    </message>
    <message id="Weitere Anbieter — Demnächst oder nur im Browser">
        <source></source>
        <translation>More providers — coming soon or browser only</translation>
    </message>
    <message id="kelto zeigt deine KI-Anbieter in der Notch.">
        <source></source>
        <translation>kelto shows your AI providers in the notch.</translation>
    </message>
    <message id="Wie viel vom Limit übrig ist">
        <source></source>
        <translation>How much of the limit is left</translation>
    </message>
    <message id="Chat und deine Claude-Code- und Codex-Sitzungen — weiterschreiben, wo es der Anbieter erlaubt">
        <source></source>
        <translation>Chat and your Claude Code and Codex sessions — continue them where the provider allows</translation>
    </message>
    <message id="Eine Mitteilung, wenn eine Aufgabe fertig ist">
        <source></source>
        <translation>A notification when a task is done</translation>
    </message>
    <message id="Du entscheidest über jeden Zugriff">
        <source></source>
        <translation>You decide about every access</translation>
    </message>
    <message id="Wir erklären zuerst den Zweck. Freigaben bestätigst du anschließend im Dialog von macOS. Du kannst jeden Schritt überspringen.">
        <source></source>
        <translation>We explain the purpose first. You grant anything yourself, in your desktop. You can skip every step.</translation>
    </message>
    <message id="Deine KI-Anmeldung bleibt beim Anbieter. Für Claude fragt macOS gegebenenfalls nach dem Passwort deines Mac-Schlüsselbunds; du gibst es ausschließlich im Systemdialog ein.">
        <source></source>
        <translation>Your AI login stays with the provider. For Claude your keyring may ask for its password; you only ever type it into the keyring’s own dialog.</translation>
    </message>
    <message id="Keine Chats aus Browsern oder Web-Apps auslesen. Was ein Anbieter nicht offiziell anbietet, zeigt kelto als „nicht verfügbar“.">
        <source></source>
        <translation>No chats are read from browsers or web apps. What a provider does not officially offer, kelto shows as “not available”.</translation>
    </message>
    <message id="Ein Abo schließt nicht automatisch API-Nutzung ein. Wo ein API-Schlüssel nötig ist, sagt kelto das vorher.">
        <source></source>
        <translation>A subscription does not automatically include API use. Where an API key is needed, kelto says so first.</translation>
    </message>
    <message id="Überspringen">
        <source></source>
        <translation>Skip</translation>
    </message>
    <message id="Nichts zu prüfen.">
        <source></source>
        <translation>Nothing to check.</translation>
    </message>
    <message id="Erneut prüfen">
        <source></source>
        <translation>Check again</translation>
    </message>
    <message id="Du hast Claude nicht ausgewählt. Für deine gewählten Anbieter ist dieser Schlüsselbund-Zugriff nicht nötig.">
        <source></source>
        <translation>You did not choose Claude. Your chosen providers don’t need access to Claude’s login.</translation>
    </message>
    <message id="Lokale Chats und Projekte">
        <source></source>
        <translation>Local chats and projects</translation>
    </message>
    <message id="Für Codex und Claude Code liest kelto die lokalen Anmeldedaten, Nutzungsangaben und Sitzungen der jeweiligen Werkzeuge. Wenn du einen Chat fortsetzt, wird deine Nachricht über das ausgewählte Werkzeug an dessen Anbieter gesendet.">
        <source></source>
        <translation>For Codex and Claude Code, kelto reads the tools’ local login state, usage records and sessions. When you continue a chat, your message goes through the chosen tool to its provider.</translation>
    </message>
    <message id="macOS kann außerdem nach Zugriff auf einen geschützten Projektordner oder nach Automation für Terminal fragen, wenn du ihn öffnest. Erlaube das nur für Projekte, mit denen du in kelto arbeiten möchtest. Vollständiger Festplattenzugriff ist kein pauschaler Einrichtungsschritt.">
        <source></source>
        <translation>kelto reads only the folders of the projects you open in it; there is no blanket access to your files to set up.</translation>
    </message>
    <message id="Im Terminal anmelden …">
        <source></source>
        <translation>Sign in in the terminal …</translation>
    </message>
    <message id="Anmeldeseite öffnen">
        <source></source>
        <translation>Open the sign-in page</translation>
    </message>
    <message id="Warte auf die Anmeldung im Terminal …">
        <source></source>
        <translation>Waiting for the sign-in in the terminal …</translation>
    </message>
    <message id="Fahr mit dem Zeiger in die Notch oder Dynamic Island, um kelto zu öffnen.">
        <source></source>
        <translation>Move the pointer into the tab at the top of the screen to open kelto.</translation>
    </message>
    <message id="Diese Einrichtung findest du jederzeit wieder unter Einstellungen → Anbieter → „Einrichtung zeigen“.">
        <source></source>
        <translation>You can find this setup again at any time under Settings → Providers → “Show setup”.</translation>
    </message>
    <message id="Fehlende Freigaben kannst du unter Einstellungen → Berechtigungen nachholen. Deine Auswahl bleibt erhalten, wenn du kelto aktualisierst.">
        <source></source>
        <translation>You can grant missing permissions later under Settings → Permissions. Your choices stay when you update kelto.</translation>
    </message>
    <message id="Willkommen bei kelto">
        <source></source>
        <translation>Welcome to kelto</translation>
    </message>
    <message id="Die Notch bedienen">
        <source></source>
        <translation>Using the notch</translation>
    </message>
    <message id="Welche Anbieter nutzt du?">
        <source></source>
        <translation>Which providers do you use?</translation>
    </message>
    <message id="Claude sicher verbinden">
        <source></source>
        <translation>Connect Claude safely</translation>
    </message>
    <message id="Verbindung prüfen">
        <source></source>
        <translation>Check the connection</translation>
    </message>
    <message id="Deine Widgets, deine Freigaben">
        <source></source>
        <translation>Your widgets, your permissions</translation>
    </message>
    <message id="Schritt %lld von %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Step %lld of %lld</numerusform>
            <numerusform>Step %lld of %lld</numerusform>
        </translation>
    </message>
    <message id="Bedienungshilfen einschalten">
        <source></source>
        <translation>Turn accessibility on</translation>
    </message>
    <message id="Schaltet die Bedienungshilfen-Schnittstelle (AT-SPI) dieser Sitzung ein.">
        <source></source>
        <translation>Switches this session’s accessibility bus (AT-SPI) on.</translation>
    </message>
    <message id="Minuten oder H:MM">
        <source></source>
        <translation>Minutes or H:MM</translation>
    </message>
    <message id="Genaue Timerdauer">
        <source></source>
        <translation>Exact timer duration</translation>
    </message>
    <message id="Restzeit neu setzen · z. B. 97 oder 1:37">
        <source></source>
        <translation>Set the remaining time · e.g. 97 or 1:37</translation>
    </message>
    <message id="Minuten oder H:MM · z. B. 97 oder 1:37">
        <source></source>
        <translation>Minutes or H:MM · e.g. 97 or 1:37</translation>
    </message>
    <message id="Bitte 1 Minute bis 12 Stunden eingeben.">
        <source></source>
        <translation>Please enter 1 minute to 12 hours.</translation>
    </message>
    <message id="Timerdauer">
        <source></source>
        <translation>Timer duration</translation>
    </message>
    <message id="Minuten">
        <source></source>
        <translation>Minutes</translation>
    </message>
    <message id="Starten">
        <source></source>
        <translation>Start</translation>
    </message>
    <message id="pausiert">
        <source></source>
        <translation>paused</translation>
    </message>
    <message id="Dauer einstellen …">
        <source></source>
        <translation>Set duration …</translation>
    </message>
    <message id="Genaue Dauer einstellen">
        <source></source>
        <translation>Set exact duration</translation>
    </message>
    <message id="Timerdauer einstellen">
        <source></source>
        <translation>Set timer duration</translation>
    </message>
    <message id="Ton am Ende: an">
        <source></source>
        <translation>Sound at end: on</translation>
    </message>
    <message id="Ton am Ende: aus">
        <source></source>
        <translation>Sound at end: off</translation>
    </message>
    <message id="Zurücksetzen">
        <source></source>
        <translation>Reset</translation>
    </message>
    <message id="Fokus ↔ Pause">
        <source></source>
        <translation>Focus ↔ Pause</translation>
    </message>
    <message id="%@ läuft" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ running</numerusform>
            <numerusform>%@ running</numerusform>
        </translation>
    </message>
    <message id="Timer, %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Timer, %@</numerusform>
            <numerusform>Timer, %@</numerusform>
        </translation>
    </message>
    <message id="%@ Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ minutes</numerusform>
            <numerusform>%@ minutes</numerusform>
        </translation>
    </message>
    <message id="Prozessor">
        <source></source>
        <translation>CPU</translation>
    </message>
    <message id="Speicher">
        <source></source>
        <translation>Memory</translation>
    </message>
    <message id="%@ %lld %" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ %lld %</numerusform>
            <numerusform>%@ %lld %</numerusform>
        </translation>
    </message>
    <message id="%@ %" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ %</numerusform>
            <numerusform>%@ %</numerusform>
        </translation>
    </message>
    <message id="%@ von %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ of %@</numerusform>
            <numerusform>%@ of %@</numerusform>
        </translation>
    </message>
    <message id="%@ frei" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ free</numerusform>
            <numerusform>%@ free</numerusform>
        </translation>
    </message>
    <message id="Mitteilungen sind aus">
        <source></source>
        <translation>Notifications are off</translation>
    </message>
    <message id="Freigabe fehlt">
        <source></source>
        <translation>Permission missing</translation>
    </message>
    <message id="Verbindung fehlt">
        <source></source>
        <translation>No connection</translation>
    </message>
    <message id="Leeren">
        <source></source>
        <translation>Clear</translation>
    </message>
    <message id="Nur keltos Liste leeren">
        <source></source>
        <translation>Clear only kelto&apos;s list</translation>
    </message>
    <message id="%lld Mitteilungen anzeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Show %lld notification</numerusform>
            <numerusform>Show %lld notifications</numerusform>
        </translation>
    </message>
    <message id="Mitteilungen anzeigen">
        <source></source>
        <translation>Show notifications</translation>
    </message>
    <message id="Neue Banner erscheinen hier. Die Liste bleibt nur bis zum Beenden.">
        <source></source>
        <translation>New banners appear here. The list is kept only until you quit.</translation>
    </message>
    <message id="Aktiviere die Mitteilungen in den Einstellungen.">
        <source></source>
        <translation>Turn on notifications in the settings.</translation>
    </message>
    <message id="an">
        <source></source>
        <translation>on</translation>
    </message>
    <message id="Wach bleiben ausschalten">
        <source></source>
        <translation>Stop keeping awake</translation>
    </message>
    <message id="Mac wach halten — Rechtsklick für eine Dauer">
        <source></source>
        <translation>Keep the computer awake — right-click for a duration</translation>
    </message>
    <message id="Ausschalten">
        <source></source>
        <translation>Turn off</translation>
    </message>
    <message id="H: %lld°" numerus="yes">
        <source></source>
        <translation>
            <numerusform>H: %lld°</numerusform>
            <numerusform>H: %lld°</numerusform>
        </translation>
    </message>
    <message id="T: %lld°" numerus="yes">
        <source></source>
        <translation>
            <numerusform>L: %lld°</numerusform>
            <numerusform>L: %lld°</numerusform>
        </translation>
    </message>
    <message id="Ort in den Einstellungen wählen">
        <source></source>
        <translation>Choose a place in the settings</translation>
    </message>
    <message id="%@: %lld bis %lld Grad" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: %lld to %lld degrees</numerusform>
            <numerusform>%@: %lld to %lld degrees</numerusform>
        </translation>
    </message>
    <message id="ganztägig">
        <source></source>
        <translation>all day</translation>
    </message>
    <message id="morgen">
        <source></source>
        <translation>tomorrow</translation>
    </message>
    <message id="morgen · ganztägig">
        <source></source>
        <translation>tomorrow · all day</translation>
    </message>
    <message id="läuft · bis ">
        <source></source>
        <translation>now · until </translation>
    </message>
    <message id="morgen ">
        <source></source>
        <translation>tomorrow </translation>
    </message>
    <message id="Beitreten">
        <source></source>
        <translation>Join</translation>
    </message>
    <message id="Kalender öffnen">
        <source></source>
        <translation>Open calendar</translation>
    </message>
    <message id="MORGEN">
        <source></source>
        <translation>TOMORROW</translation>
    </message>
    <message id="Heute und morgen frei">
        <source></source>
        <translation>Free today and tomorrow</translation>
    </message>
    <message id="Termine brauchen Zugriff">
        <source></source>
        <translation>Events need access</translation>
    </message>
    <message id="Kein Zugriff auf Kalender">
        <source></source>
        <translation>No access to calendars</translation>
    </message>
    <message id="Zugriff erlauben">
        <source></source>
        <translation>Allow access</translation>
    </message>
    <message id="kelto braucht Zugriff auf deine Kalender">
        <source></source>
        <translation>kelto needs access to your calendars</translation>
    </message>
    <message id="Systemeinstellungen → Datenschutz → Kalender">
        <source></source>
        <translation>Settings → Privacy → Calendars</translation>
    </message>
    <message id="Systemeinstellungen öffnen">
        <source></source>
        <translation>Open system settings</translation>
    </message>
    <message id="Kein Kalenderdienst erreichbar (Evolution Data Server)">
        <source></source>
        <translation>No calendar service answers (Evolution Data Server)</translation>
    </message>
    <message id="Kalender frei">
        <source></source>
        <translation>Calendar free</translation>
    </message>
    <message id="Heute und morgen keine Termine">
        <source></source>
        <translation>No events today or tomorrow</translation>
    </message>
    <message id="heute und morgen">
        <source></source>
        <translation>today and tomorrow</translation>
    </message>
    <message id="Heute keine Termine">
        <source></source>
        <translation>No events today</translation>
    </message>
    <message id="Zugriff auf Kalender erlauben">
        <source></source>
        <translation>Allow access to calendars</translation>
    </message>
    <message id="Zugriff auf Erinnerungen erlauben">
        <source></source>
        <translation>Allow access to reminders</translation>
    </message>
    <message id="offen">
        <source></source>
        <translation>open</translation>
    </message>
    <message id="Nichts mehr offen">
        <source></source>
        <translation>Nothing left to do</translation>
    </message>
    <message id="kelto braucht Zugriff auf deine Erinnerungen">
        <source></source>
        <translation>kelto needs access to your reminders</translation>
    </message>
    <message id="Kein Zugriff auf Erinnerungen">
        <source></source>
        <translation>No access to reminders</translation>
    </message>
    <message id="Der Kalenderdienst (Evolution Data Server) antwortet nicht.">
        <source></source>
        <translation>The calendar service (Evolution Data Server) does not answer.</translation>
    </message>
    <message id="Neue Erinnerung …">
        <source></source>
        <translation>New reminder …</translation>
    </message>
    <message id="Nicht gespeichert">
        <source></source>
        <translation>Not saved</translation>
    </message>
    <message id="nächstes Jahr">
        <source></source>
        <translation>next year</translation>
    </message>
    <message id="letztes Jahr">
        <source></source>
        <translation>last year</translation>
    </message>
    <message id="nächsten Monat">
        <source></source>
        <translation>next month</translation>
    </message>
    <message id="letzten Monat">
        <source></source>
        <translation>last month</translation>
    </message>
    <message id="nächste Woche">
        <source></source>
        <translation>next week</translation>
    </message>
    <message id="letzte Woche">
        <source></source>
        <translation>last week</translation>
    </message>
    <message id="übermorgen">
        <source></source>
        <translation>in 2 days</translation>
    </message>
    <message id="vorgestern">
        <source></source>
        <translation>2 days ago</translation>
    </message>
    <message id="%lld offen — Erinnerungen öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld open — open reminders</numerusform>
            <numerusform>%lld open — open reminders</numerusform>
        </translation>
    </message>
    <message id="To-do: %lld offen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>To-do: %lld open</numerusform>
            <numerusform>To-do: %lld open</numerusform>
        </translation>
    </message>
    <message id="%@ erledigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Complete %@</numerusform>
            <numerusform>Complete %@</numerusform>
        </translation>
    </message>
    <message id="in %lld Jahren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>in %lld year</numerusform>
            <numerusform>in %lld years</numerusform>
        </translation>
    </message>
    <message id="vor %lld Jahren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld year ago</numerusform>
            <numerusform>%lld years ago</numerusform>
        </translation>
    </message>
    <message id="in %lld Monaten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>in %lld month</numerusform>
            <numerusform>in %lld months</numerusform>
        </translation>
    </message>
    <message id="vor %lld Monaten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld month ago</numerusform>
            <numerusform>%lld months ago</numerusform>
        </translation>
    </message>
    <message id="in %lld Wochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>in %lld week</numerusform>
            <numerusform>in %lld weeks</numerusform>
        </translation>
    </message>
    <message id="vor %lld Wochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld week ago</numerusform>
            <numerusform>%lld weeks ago</numerusform>
        </translation>
    </message>
    <message id="in %lld Tagen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>in %lld day</numerusform>
            <numerusform>in %lld days</numerusform>
        </translation>
    </message>
    <message id="in %lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>in %lld hour</numerusform>
            <numerusform>in %lld hours</numerusform>
        </translation>
    </message>
    <message id="vor %lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld hour ago</numerusform>
            <numerusform>%lld hours ago</numerusform>
        </translation>
    </message>
    <message id="in %lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>in %lld minute</numerusform>
            <numerusform>in %lld minutes</numerusform>
        </translation>
    </message>
    <message id="vor %lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld minute ago</numerusform>
            <numerusform>%lld minutes ago</numerusform>
        </translation>
    </message>
    <message id="in %lld Sekunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>in %lld second</numerusform>
            <numerusform>in %lld seconds</numerusform>
        </translation>
    </message>
    <message id="vor %lld Sekunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld second ago</numerusform>
            <numerusform>%lld seconds ago</numerusform>
        </translation>
    </message>
    <message id="Heute, %@, Kalenderwoche %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Today, %@, week %lld</numerusform>
            <numerusform>Today, %@, week %lld</numerusform>
        </translation>
    </message>
    <message id="Notiz … bleibt, bis du sie löschst">
        <source></source>
        <translation>Note … stays until you delete it</translation>
    </message>
    <message id="Notiz voll – der Rest passt nicht hinein">
        <source></source>
        <translation>Note full – the rest does not fit</translation>
    </message>
    <message id="Link">
        <source></source>
        <translation>Link</translation>
    </message>
    <message id="Farbe">
        <source></source>
        <translation>Colour</translation>
    </message>
    <message id="Bild">
        <source></source>
        <translation>Image</translation>
    </message>
    <message id="%@ Zeichen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ characters</numerusform>
            <numerusform>%@ characters</numerusform>
        </translation>
    </message>
    <message id="%lld Zeilen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld line</numerusform>
            <numerusform>%lld lines</numerusform>
        </translation>
    </message>
    <message id="aus %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>from %@</numerusform>
            <numerusform>from %@</numerusform>
        </translation>
    </message>
    <message id="angeheftet">
        <source></source>
        <translation>pinned</translation>
    </message>
    <message id="Zwei große nebeneinander">
        <source></source>
        <translation>Two large side by side</translation>
    </message>
    <message id="Drei nebeneinander, zwei Reihen">
        <source></source>
        <translation>Three side by side, two rows</translation>
    </message>
    <message id="Bild zu groß">
        <source></source>
        <translation>Image too large</translation>
    </message>
    <message id="Im Browser öffnen">
        <source></source>
        <translation>Open in browser</translation>
    </message>
    <message id="Nicht mehr anheften">
        <source></source>
        <translation>Unpin</translation>
    </message>
    <message id="Anheften — bleibt oben und wird nie entfernt">
        <source></source>
        <translation>Pin — stays on top and is never removed</translation>
    </message>
    <message id="Aus der Liste entfernen">
        <source></source>
        <translation>Remove from the list</translation>
    </message>
    <message id="Groß ansehen">
        <source></source>
        <translation>View large</translation>
    </message>
    <message id="Ganz lesen">
        <source></source>
        <translation>Read in full</translation>
    </message>
    <message id="Kopiert den Eintrag">
        <source></source>
        <translation>Copies the entry</translation>
    </message>
    <message id="Anheften">
        <source></source>
        <translation>Pin</translation>
    </message>
    <message id="Noch einmal klicken löscht alle Einträge, auch angeheftete">
        <source></source>
        <translation>Click again to delete all entries, pinned ones too</translation>
    </message>
    <message id="Alle Einträge löschen">
        <source></source>
        <translation>Delete all entries</translation>
    </message>
    <message id="Wirklich alle Einträge löschen">
        <source></source>
        <translation>Really delete all entries</translation>
    </message>
    <message id="Liste leeren">
        <source></source>
        <translation>Clear list</translation>
    </message>
    <message id="Wirklich?">
        <source></source>
        <translation>Really?</translation>
    </message>
    <message id="Text oder App suchen">
        <source></source>
        <translation>Search text or app</translation>
    </message>
    <message id="Kopiertes durchsuchen">
        <source></source>
        <translation>Search copied items</translation>
    </message>
    <message id="Suche leeren">
        <source></source>
        <translation>Clear search</translation>
    </message>
    <message id="Nichts gefunden für „%@“" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Nothing found for “%@”</numerusform>
            <numerusform>Nothing found for “%@”</numerusform>
        </translation>
    </message>
    <message id="Zwischenablage ist aus">
        <source></source>
        <translation>Clipboard history is off</translation>
    </message>
    <message id="Einstellungen → Notch">
        <source></source>
        <translation>Settings → Clipboard</translation>
    </message>
    <message id="Noch nichts kopiert">
        <source></source>
        <translation>Nothing copied yet</translation>
    </message>
    <message id="Als JPEG">
        <source></source>
        <translation>As JPEG</translation>
    </message>
    <message id="Als PNG">
        <source></source>
        <translation>As PNG</translation>
    </message>
    <message id="Als HEIC">
        <source></source>
        <translation>As HEIC</translation>
    </message>
    <message id="Verkleinern">
        <source></source>
        <translation>Shrink</translation>
    </message>
    <message id="Ort entfernen">
        <source></source>
        <translation>Remove Location</translation>
    </message>
    <message id="Hintergrund entfernen">
        <source></source>
        <translation>Remove Background</translation>
    </message>
    <message id="Text erkennen">
        <source></source>
        <translation>Recognise Text</translation>
    </message>
    <message id="Zu einem PDF">
        <source></source>
        <translation>Into One PDF</translation>
    </message>
    <message id="Komprimieren">
        <source></source>
        <translation>Compress</translation>
    </message>
    <message id="Eine Datei ist nicht mehr verfügbar oder kelto darf nicht darauf zugreifen.">
        <source></source>
        <translation>A file is no longer available, or kelto may not access it.</translation>
    </message>
    <message id="Nicht alle Dateien konnten abgelegt werden. Prüfe, ob sie noch verfügbar sind und kelto darauf zugreifen darf.">
        <source></source>
        <translation>Not all files could be shelved. Check that they are still available and that kelto may access them.</translation>
    </message>
    <message id="Abgelegt — „%@“ wartet nicht, es läuft schon eine Aktion" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Shelved — “%@” does not wait, an action is already running</numerusform>
            <numerusform>Shelved — “%@” does not wait, an action is already running</numerusform>
        </translation>
    </message>
    <message id="%lld Dateien" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld file</numerusform>
            <numerusform>%lld files</numerusform>
        </translation>
    </message>
    <message id="Ablegen">
        <source></source>
        <translation>Drop</translation>
    </message>
    <message id="Ablegen und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Drop and %@</numerusform>
            <numerusform>Drop and %@</numerusform>
        </translation>
    </message>
    <message id="passt nicht zu diesen Dateien">
        <source></source>
        <translation>does not fit these files</translation>
    </message>
    <message id="Dateien hierher ziehen">
        <source></source>
        <translation>Drag files here</translation>
    </message>
    <message id="Das Original bleibt, wo es ist.">
        <source></source>
        <translation>The original stays where it is.</translation>
    </message>
    <message id="Übersicht">
        <source></source>
        <translation>Preview</translation>
    </message>
    <message id="Im Finder zeigen">
        <source></source>
        <translation>Show in File Manager</translation>
    </message>
    <message id="%lld Dateien kopieren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Copy %lld files</numerusform>
            <numerusform>Copy %lld files</numerusform>
        </translation>
    </message>
    <message id="Alle auswählen">
        <source></source>
        <translation>Select All</translation>
    </message>
    <message id="%lld Dateien entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Remove %lld files</numerusform>
            <numerusform>Remove %lld files</numerusform>
        </translation>
    </message>
    <message id="Umwandeln">
        <source></source>
        <translation>Convert</translation>
    </message>
    <message id="%@, wird abgelegt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@, being shelved</numerusform>
            <numerusform>%@, being shelved</numerusform>
        </translation>
    </message>
    <message id="Drei große nebeneinander.">
        <source></source>
        <translation>Three large side by side.</translation>
    </message>
    <message id="Fünf nebeneinander.">
        <source></source>
        <translation>Five side by side.</translation>
    </message>
    <message id="Zieh Dateien auf die Notch: Sie wächst schon beim Ziehen und öffnet die Ablage. Jede Datei wird hineinkopiert und behält ihren Namen. Heraus ziehst du sie als Kopie in jedes Fenster; die Karte bleibt danach offen, bis du woanders klickst. Klick wählt aus, %@ und %@ wählen mehr, Ziehen über freie Fläche zieht ein Lasso, Doppelklick öffnet." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Drag files onto the notch: it grows while you drag and opens the shelf. Each file is copied in and keeps its name. Drag them out as a copy into any window; the card then stays open until you click elsewhere. Click selects, %@ and %@ select more, dragging over empty space draws a lasso, double-click opens.</numerusform>
            <numerusform>Drag files onto the notch: it grows while you drag and opens the shelf. Each file is copied in and keeps its name. Drag them out as a copy into any window; the card then stays open until you click elsewhere. Click selects, %@ and %@ select more, dragging over empty space draws a lasso, double-click opens.</numerusform>
        </translation>
    </message>
    <message id="Keine Dateien">
        <source></source>
        <translation>No files</translation>
    </message>
    <message id="%lld Datei" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld file</numerusform>
            <numerusform>%lld files</numerusform>
        </translation>
    </message>
    <message id="In der Ablage">
        <source></source>
        <translation>On the shelf</translation>
    </message>
    <message id="Höchstens">
        <source></source>
        <translation>At most</translation>
    </message>
    <message id="Kacheln">
        <source></source>
        <translation>Tiles</translation>
    </message>
    <message id="Kopierte Bilder auch hier ablegen">
        <source></source>
        <translation>Also shelve copied images</translation>
    </message>
    <message id="Sie landen ohnehin in der Zwischenablage; so liegen sie zusätzlich als Datei hier.">
        <source></source>
        <translation>They land in the clipboard anyway; this also keeps them here as a file.</translation>
    </message>
    <message id="Ablage leeren?">
        <source></source>
        <translation>Empty the shelf?</translation>
    </message>
    <message id="Die Dateien in der Ablage landen im Papierkorb. Die Originale bleiben, wo sie waren.">
        <source></source>
        <translation>The files on the shelf go to the trash. The originals stay where they were.</translation>
    </message>
    <message id=". Auch in der Notch, neben der Suche.">
        <source></source>
        <translation>. Also in the notch, next to the search.</translation>
    </message>
    <message id="Aus, bis du es einschaltest. Was Passwortverwaltungen als verdeckt markieren, landet nie in der Liste. Ein Passwort, das du selbst tippst und kopierst, trägt diese Markierung nicht — deshalb startet der Schalter aus.">
        <source></source>
        <translation>Off until you switch it on. What password managers mark as concealed never lands in the list. A password you type and copy yourself carries no such mark — that is why the switch starts off.</translation>
    </message>
    <message id="Kopiertes merken">
        <source></source>
        <translation>Remember copied items</translation>
    </message>
    <message id="Text jeder Art — Links, Schnipsel, Nummern — und kopierte Bilder, auch Bildschirmfotos.">
        <source></source>
        <translation>Text of any kind — links, snippets, numbers — and copied images, screenshots too.</translation>
    </message>
    <message id="Zugriff auf kopierte Inhalte">
        <source></source>
        <translation>Access to copied content</translation>
    </message>
    <message id="Frei — der Desktop fragt dafür nicht nach">
        <source></source>
        <translation>Open — the desktop does not ask for this</translation>
    </message>
    <message id="Gemerkt">
        <source></source>
        <translation>Remembered</translation>
    </message>
    <message id="Liste">
        <source></source>
        <translation>List</translation>
    </message>
    <message id="Neueste zuerst, angeheftete ganz oben — sie zählen nicht zum Höchstwert und werden nie von selbst entfernt. In der Notch: tippen sucht, ↑ ↓ wählt, ⏎ kopiert, Leertaste klappt eine Karte auf. Gespeichert nur auf diesem Mac, in „Application Support/kelto“.">
        <source></source>
        <translation>Newest first, pinned ones at the very top — they do not count towards the limit and are never removed by themselves. In the notch: typing searches, ↑ ↓ selects, ⏎ copies, space expands a card. Stored only on this computer, in “~/.local/share/kelto”.</translation>
    </message>
    <message id="%lld Einträge" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld entry</numerusform>
            <numerusform>%lld entries</numerusform>
        </translation>
    </message>
    <message id="Bis die Liste voll ist">
        <source></source>
        <translation>Until the list is full</translation>
    </message>
    <message id="1 Tag">
        <source></source>
        <translation>1 day</translation>
    </message>
    <message id="7 Tage">
        <source></source>
        <translation>7 days</translation>
    </message>
    <message id="30 Tage">
        <source></source>
        <translation>30 days</translation>
    </message>
    <message id="Aufbewahren">
        <source></source>
        <translation>Keep</translation>
    </message>
    <message id="Karten">
        <source></source>
        <translation>Cards</translation>
    </message>
    <message id="Nie merken aus">
        <source></source>
        <translation>Never remember from</translation>
    </message>
    <message id="Was du in diesen Apps kopierst, wird nicht einmal gelesen. Passwortverwaltungen stehen von Anfang an hier.">
        <source></source>
        <translation>What you copy in these apps is not even read. Password managers are listed from the start.</translation>
    </message>
    <message id="kelto erkennt die App am Prozess des aktiven Fensters. Fenster von Wayland-Apps und Apps aus Flatpak lassen sich so nicht zuordnen – ihre Kopien hält diese Liste nicht ab.">
        <source></source>
        <translation>kelto recognises the app by the process of the active window. Windows of Wayland apps and apps from Flatpak cannot be matched this way – this list does not hold back what is copied in them.</translation>
    </message>
    <message id="App hinzufügen …">
        <source></source>
        <translation>Add app …</translation>
    </message>
    <message id="Noch nichts">
        <source></source>
        <translation>Nothing yet</translation>
    </message>
    <message id="Liste leeren?">
        <source></source>
        <translation>Empty the list?</translation>
    </message>
    <message id="Alle gemerkten Einträge und Bilder werden gelöscht, auch angeheftete.">
        <source></source>
        <translation>All remembered entries and images are deleted, pinned ones too.</translation>
    </message>
    <message id="Noch nicht gefragt">
        <source></source>
        <translation>Not asked yet</translation>
    </message>
    <message id="Kein Mitteilungsdienst erreichbar">
        <source></source>
        <translation>No notification service reachable</translation>
    </message>
    <message id="Der Sitzungsbus lässt kelto nicht mithören">
        <source></source>
        <translation>The session bus does not let kelto listen</translation>
    </message>
    <message id="Kein Sitzungsbus zum Mithören">
        <source></source>
        <translation>No session bus to listen on</translation>
    </message>
    <message id="Mitteilungen lassen sich nicht beobachten">
        <source></source>
        <translation>Notifications cannot be observed</translation>
    </message>
    <message id="Hört auf neue Banner">
        <source></source>
        <translation>Listening for new banners</translation>
    </message>
    <message id="Blase">
        <source></source>
        <translation>Bubble</translation>
    </message>
    <message id="Größe">
        <source></source>
        <translation>Size</translation>
    </message>
    <message id="Groß ist anderthalbmal so groß wie Mittel, Klein ein Drittel kleiner. Schrift und Symbol wachsen mit.">
        <source></source>
        <translation>Large is one and a half times Medium, Small a third smaller. Text and symbol grow with it.</translation>
    </message>
    <message id="Aufgaben">
        <source></source>
        <translation>Tasks</translation>
    </message>
    <message id="Claude Code und Codex: fertig, Fehler oder abgebrochen — als macOS-Mitteilung, jede nur einmal.">
        <source></source>
        <translation>Claude Code and Codex: finished, failed or cancelled — as a desktop notification, each only once.</translation>
    </message>
    <message id="macOS-Mitteilungen">
        <source></source>
        <translation>Desktop notifications</translation>
    </message>
    <message id="Erlauben …">
        <source></source>
        <translation>Allow …</translation>
    </message>
    <message id="Andere Apps">
        <source></source>
        <translation>Other apps</translation>
    </message>
    <message id="kelto hört dafür auf dem Sitzungsbus mit, welche Mitteilungen Programme an den Mitteilungsdienst schicken. Das Banner des Desktops erscheint weiter wie immer. Nichts wird gespeichert oder protokolliert; die Liste lebt nur im Arbeitsspeicher.">
        <source></source>
        <translation>For this kelto listens on the session bus to the notifications programs send to the notification service. The desktop&apos;s banner still appears as always. Nothing is stored or logged; the list lives in memory only.</translation>
    </message>
    <message id="Mitteilungen anderer Apps zeigen">
        <source></source>
        <translation>Show other apps&apos; notifications</translation>
    </message>
    <message id="Banner von Nachrichten, Mail, Kalender … erscheinen dann als Blase unter der Notch statt oben rechts. Ein Klick öffnet die Mitteilung in ihrer App, das Stapel-Symbol zeigt die letzten.">
        <source></source>
        <translation>Banners from messages, mail, calendar … then appear as a bubble below the notch instead of at the top right. A click opens the notification in its app, the stack symbol shows the latest.</translation>
    </message>
    <message id="Status">
        <source></source>
        <translation>Status</translation>
    </message>
    <message id="Vorschautext verbergen">
        <source></source>
        <translation>Hide preview text</translation>
    </message>
    <message id="Dann zeigt kelto nur, von welcher App eine Mitteilung kam.">
        <source></source>
        <translation>kelto then only shows which app a notification came from.</translation>
    </message>
    <message id="Löschen">
        <source></source>
        <translation>Clear</translation>
    </message>
    <message id="Gesehen">
        <source></source>
        <translation>Seen</translation>
    </message>
    <message id="%lld in dieser Sitzung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld this session</numerusform>
            <numerusform>%lld this session</numerusform>
        </translation>
    </message>
    <message id="Kürzel entfernen">
        <source></source>
        <translation>Remove shortcut</translation>
    </message>
    <message id="%@ hält schon ein anderes Programm. Das bisherige Kürzel bleibt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Another program already holds %@. The previous shortcut stays.</numerusform>
            <numerusform>Another program already holds %@. The previous shortcut stays.</numerusform>
        </translation>
    </message>
    <message id="%@ gibt es auf dieser Tastatur nicht. Das bisherige Kürzel bleibt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ does not exist on this keyboard. The previous shortcut stays.</numerusform>
            <numerusform>%@ does not exist on this keyboard. The previous shortcut stays.</numerusform>
        </translation>
    </message>
    <message id="Diese Sitzung vergibt keine systemweiten Kürzel. Das bisherige Kürzel bleibt.">
        <source></source>
        <translation>This session grants no system-wide shortcuts. The previous shortcut stays.</translation>
    </message>
    <message id="Tasten drücken …">
        <source></source>
        <translation>Press keys …</translation>
    </message>
    <message id="Aufnehmen">
        <source></source>
        <translation>Record</translation>
    </message>
    <message id="Tastenkürzel">
        <source></source>
        <translation>Keyboard shortcut</translation>
    </message>
    <message id="So geöffnet bleibt die Karte offen, bis du das Kürzel noch einmal drückst, Escape tippst oder woanders hinklickst.">
        <source></source>
        <translation>Opened this way, the card stays open until you press the shortcut again, type Escape or click elsewhere.</translation>
    </message>
    <message id="Notch öffnen und schließen">
        <source></source>
        <translation>Open and close the notch</translation>
    </message>
    <message id="In jeder App, ohne Freigabe.">
        <source></source>
        <translation>In any app, without a permission.</translation>
    </message>
    <message id="In der geöffneten Notch">
        <source></source>
        <translation>In the open notch</translation>
    </message>
    <message id="%@ zeigt Nummern, %@ … %@ springt zur Seite" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ shows numbers, %@ … %@ jumps to the page</numerusform>
            <numerusform>%@ shows numbers, %@ … %@ jumps to the page</numerusform>
        </translation>
    </message>
    <message id="Solange %@ gehalten wird, nimmt die Notch die Tastatur, ohne die App davor zu verdrängen. Braucht die Bedienungshilfen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>While %@ is held, the notch takes the keyboard without pushing the app in front aside. Needs the accessibility bus.</numerusform>
            <numerusform>While %@ is held, the notch takes the keyboard without pushing the app in front aside. Needs the accessibility bus.</numerusform>
        </translation>
    </message>
    <message id="Trackpad und Maus">
        <source></source>
        <translation>Touchpad and mouse</translation>
    </message>
    <message id="Seitlich wischen blättert">
        <source></source>
        <translation>Swiping sideways turns pages</translation>
    </message>
    <message id="Zwei Finger nach links oder rechts über der geöffneten Karte.">
        <source></source>
        <translation>Two fingers left or right over the open card.</translation>
    </message>
    <message id="Empfindlichkeit">
        <source></source>
        <translation>Sensitivity</translation>
    </message>
    <message id="Wie weit die nächste Seite hereingezogen sein muss: Niedrig ein Drittel, Mittel ein Viertel, Hoch ein Siebtel. Ein kräftiger Schwung reicht immer.">
        <source></source>
        <translation>How far the next page must be pulled in: Low a third, Medium a quarter, High a seventh. A strong flick always does.</translation>
    </message>
    <message id="Hoch und runter wechselt 5 Stunden und Woche">
        <source></source>
        <translation>Up and down switches 5 hours and week</translation>
    </message>
    <message id="Auf einer Seite mit dem Agenten-Widget, für alle Agenten gemeinsam.">
        <source></source>
        <translation>On a page with the agents widget, for all agents together.</translation>
    </message>
    <message id="Geöffnete Notch">
        <source></source>
        <translation>Open notch</translation>
    </message>
    <message id="Die Glas-Designs zeichnet kelto selbst; die Farben dahinter scheinen nicht durch, das Glas trägt nur die gewählte Farbe. Geschlossen ist die Notch in jedem Design schwarz.">
        <source></source>
        <translation>kelto draws the glass designs itself; the colours behind do not shine through, the glass only carries the chosen colour. Closed, the notch is black in every design.</translation>
    </message>
    <message id="Glasfarbe">
        <source></source>
        <translation>Glass colour</translation>
    </message>
    <message id="Rezir">
        <source></source>
        <translation>Rezir</translation>
    </message>
    <message id="Hintergrundfarbe">
        <source></source>
        <translation>Background colour</translation>
    </message>
    <message id="Der Hintergrund gilt für diese Rezir-Vorschau.">
        <source></source>
        <translation>The background applies to this Rezir preview.</translation>
    </message>
    <message id="Karte">
        <source></source>
        <translation>Card</translation>
    </message>
    <message id="„Wie das System“ folgt der Einstellung des Desktops, Animationen zu verringern.">
        <source></source>
        <translation>“Same as the system” follows the desktop&apos;s setting to reduce animations.</translation>
    </message>
    <message id="Schatten unter der Karte">
        <source></source>
        <translation>Shadow under the card</translation>
    </message>
    <message id="Hebt die geöffnete Karte vom Fenster dahinter ab.">
        <source></source>
        <translation>Sets the open card off from the window behind it.</translation>
    </message>
    <message id="Animationen">
        <source></source>
        <translation>Animations</translation>
    </message>
    <message id="„Immer reduziert“ ersetzt die Federn durch kurze Überblendungen.">
        <source></source>
        <translation>“Always reduced” replaces the springs with short cross-fades.</translation>
    </message>
    <message id="Erscheinungsbild der Einstellungen">
        <source></source>
        <translation>Appearance of the settings</translation>
    </message>
    <message id="„Wie das System“ folgt dem hellen oder dunklen Stil des Desktops.">
        <source></source>
        <translation>“Same as the system” follows the desktop&apos;s light or dark style.</translation>
    </message>
    <message id="Dieses Fenster">
        <source></source>
        <translation>This window</translation>
    </message>
    <message id="Die Notch zeichnet ihren Inhalt immer hell auf dunkel.">
        <source></source>
        <translation>The notch always draws its content light on dark.</translation>
    </message>
    <message id="Freigaben">
        <source></source>
        <translation>Permissions</translation>
    </message>
    <message id="Freigaben wie auf anderen Systemen kennt der Linux-Desktop hier nicht: Ein Dienst läuft und ist eingeschaltet, oder er ist es nicht. kelto fragt nur, wenn eine Funktion ihn braucht.">
        <source></source>
        <translation>The Linux desktop has no permissions for these as other systems do: a service runs and is switched on, or it is not. kelto only asks when a feature needs it.</translation>
    </message>
    <message id="Der Bedienungshilfen-Bus des Desktops (AT-SPI): für die %@-Ziffern, Systemsteuerungen und das Lesen anderer Fenster." numerus="yes">
        <source></source>
        <translation>
            <numerusform>The desktop&apos;s accessibility bus (AT-SPI): for the %@ digits, system controls and reading other windows.</numerusform>
            <numerusform>The desktop&apos;s accessibility bus (AT-SPI): for the %@ digits, system controls and reading other windows.</numerusform>
        </translation>
    </message>
    <message id="Einschalten">
        <source></source>
        <translation>Switch on</translation>
    </message>
    <message id="Kalender und Erinnerungen">
        <source></source>
        <translation>Calendars and reminders</translation>
    </message>
    <message id="Evolution Data Server: Termine und Aufgaben für die Widgets.">
        <source></source>
        <translation>Evolution Data Server: events and tasks for the widgets.</translation>
    </message>
    <message id="Schlüsselbund">
        <source></source>
        <translation>Keyring</translation>
    </message>
    <message id="Der Secret Service des Desktops: API-Schlüssel eigener Anbieter.">
        <source></source>
        <translation>The desktop&apos;s Secret Service: API keys of your own providers.</translation>
    </message>
    <message id="Mithören auf dem Sitzungsbus, welche Mitteilungen Programme schicken.">
        <source></source>
        <translation>Listening on the session bus to the notifications programs send.</translation>
    </message>
    <message id="Liest Titel und steuert Wiedergabe über die Player-Schnittstelle des Desktops (MPRIS); eine Freigabe braucht es nicht, nur ein laufendes Spotify.">
        <source></source>
        <translation>Reads titles and controls playback through the desktop&apos;s player interface (MPRIS); no permission is needed, only a running Spotify.</translation>
    </message>
    <message id="Einführung zu allen Freigaben öffnen …">
        <source></source>
        <translation>Open the introduction to all permissions …</translation>
    </message>
    <message id="nicht verfügbar">
        <source></source>
        <translation>not available</translation>
    </message>
    <message id="eingeschaltet">
        <source></source>
        <translation>switched on</translation>
    </message>
    <message id="erreichbar">
        <source></source>
        <translation>reachable</translation>
    </message>
    <message id="antwortet nicht">
        <source></source>
        <translation>not answering</translation>
    </message>
    <message id="hört mit">
        <source></source>
        <translation>listening</translation>
    </message>
    <message id="Ordner">
        <source></source>
        <translation>Folders</translation>
    </message>
    <message id="Diagnose-Protokolle">
        <source></source>
        <translation>Diagnostic logs</translation>
    </message>
    <message id="claude-usage.txt und grok-usage.txt, jeweils die letzten 20 Zeilen.">
        <source></source>
        <translation>claude-usage.txt and grok-usage.txt, the last 20 lines of each.</translation>
    </message>
    <message id="Eigene Anbieter">
        <source></source>
        <translation>Own providers</translation>
    </message>
    <message id="Eine JSON-Datei pro Anbieter.">
        <source></source>
        <translation>One JSON file per provider.</translation>
    </message>
    <message id="Zurück auf Anfang">
        <source></source>
        <translation>Back to the start</translation>
    </message>
    <message id="Zurücksetzen …">
        <source></source>
        <translation>Reset …</translation>
    </message>
    <message id="Alle Einstellungen zurücksetzen?">
        <source></source>
        <translation>Reset all settings?</translation>
    </message>
    <message id="Das lässt sich nicht rückgängig machen.">
        <source></source>
        <translation>This cannot be undone.</translation>
    </message>
    <message id="Alle Einstellungen">
        <source></source>
        <translation>All settings</translation>
    </message>
    <message id="Platzierung, Seiten, Aussehen, Gesten, Tastenkürzel. Ablage, Zwischenablage, Chats und Anmeldungen bleiben.">
        <source></source>
        <translation>Placement, pages, appearance, gestures, shortcuts. Shelf, clipboard, chats and sign-ins stay.</translation>
    </message>
    <message id="Hell">
        <source></source>
        <translation>Light</translation>
    </message>
    <message id="Dunkel">
        <source></source>
        <translation>Dark</translation>
    </message>
    <message id="Nicht verbunden">
        <source></source>
        <translation>Not connected</translation>
    </message>
    <message id="Telefon-Verbindungsdienst nicht erreichbar">
        <source></source>
        <translation>Phone link service not reachable</translation>
    </message>
    <message id="Verbindung getrennt. Zum Aktualisieren erneut koppeln.">
        <source></source>
        <translation>Disconnected. Pair again to update.</translation>
    </message>
    <message id="Kein Zubehör mit öffentlichem Batteriedienst gefunden">
        <source></source>
        <translation>No accessory with a public battery service found</translation>
    </message>
    <message id="Zubehör mit Batteriedienst suchen …">
        <source></source>
        <translation>Searching for accessories with a battery service …</translation>
    </message>
    <message id="Zubehör verbinden …">
        <source></source>
        <translation>Connecting accessory …</translation>
    </message>
    <message id="Bluetooth nicht verfügbar">
        <source></source>
        <translation>Bluetooth not available</translation>
    </message>
    <message id="Zubehör getrennt. Letzter Ladestand bleibt mit Zeitangabe sichtbar.">
        <source></source>
        <translation>Accessory disconnected. The last level stays visible with its time.</translation>
    </message>
    <message id="Batteriestand empfangen">
        <source></source>
        <translation>Battery level received</translation>
    </message>
    <message id="Wird geladen">
        <source></source>
        <translation>Charging</translation>
    </message>
    <message id="Am Netzteil">
        <source></source>
        <translation>On power adapter</translation>
    </message>
    <message id="Heutiger Akkuverlauf">
        <source></source>
        <translation>Today&apos;s battery history</translation>
    </message>
    <message id="Lokal erfasst, solange das Batterie-Widget eingerichtet ist und kelto läuft. Verbrauch in Prozentpunkten; Lücken und Ladephasen zählen nicht.">
        <source></source>
        <translation>Recorded locally while the battery widget is placed and kelto runs. Usage in percentage points; gaps and charging do not count.</translation>
    </message>
    <message id="Verlauf konnte nicht gespeichert werden">
        <source></source>
        <translation>History could not be saved</translation>
    </message>
    <message id="Ladestand · grün = Laden · nur erfasste Zeiten">
        <source></source>
        <translation>Charge · green = charging · recorded times only</translation>
    </message>
    <message id="Heute">
        <source></source>
        <translation>Today</translation>
    </message>
    <message id="Der Tagesverlauf entsteht ab jetzt.">
        <source></source>
        <translation>Today&apos;s history starts now.</translation>
    </message>
    <message id="Ladestand wird gelesen …">
        <source></source>
        <translation>Reading battery level …</translation>
    </message>
    <message id="Ladestand nicht verfügbar">
        <source></source>
        <translation>Battery level not available</translation>
    </message>
    <message id="Keine Batterie erkannt">
        <source></source>
        <translation>No battery found</translation>
    </message>
    <message id="Geräte-Batterien einrichten">
        <source></source>
        <translation>Set up device batteries</translation>
    </message>
    <message id="Verbunden mit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Connected to %@</numerusform>
            <numerusform>Connected to %@</numerusform>
        </translation>
    </message>
    <message id="%lld %" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld %</numerusform>
            <numerusform>%lld %</numerusform>
        </translation>
    </message>
    <message id="%@ · %lld %" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ · %lld %</numerusform>
            <numerusform>%@ · %lld %</numerusform>
        </translation>
    </message>
    <message id="%lld Prozentpunkte verbraucht" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld percentage point used</numerusform>
            <numerusform>%lld percentage points used</numerusform>
        </translation>
    </message>
    <message id="Wandle um …">
        <source></source>
        <translation>Converting …</translation>
    </message>
    <message id="Verkleinere …">
        <source></source>
        <translation>Shrinking …</translation>
    </message>
    <message id="Entferne Ort …">
        <source></source>
        <translation>Removing location …</translation>
    </message>
    <message id="Stelle frei …">
        <source></source>
        <translation>Cutting out …</translation>
    </message>
    <message id="Lese Text …">
        <source></source>
        <translation>Reading text …</translation>
    </message>
    <message id="Erstelle PDF …">
        <source></source>
        <translation>Making PDF …</translation>
    </message>
    <message id="Komprimiere …">
        <source></source>
        <translation>Compressing …</translation>
    </message>
    <message id="kein Bild">
        <source></source>
        <translation>not a picture</translation>
    </message>
    <message id="kein Motiv gefunden">
        <source></source>
        <translation>no subject found</translation>
    </message>
    <message id="kein Text gefunden">
        <source></source>
        <translation>no text found</translation>
    </message>
    <message id="nicht lesbar">
        <source></source>
        <translation>unreadable</translation>
    </message>
    <message id="weder Bild noch PDF">
        <source></source>
        <translation>neither picture nor PDF</translation>
    </message>
    <message id="keine Datei lesbar">
        <source></source>
        <translation>no file readable</translation>
    </message>
    <message id="kein Speicherplatz frei">
        <source></source>
        <translation>no space left on the disk</translation>
    </message>
    <message id="Format">
        <source></source>
        <translation>Format</translation>
    </message>
    <message id="Abgebrochen">
        <source></source>
        <translation>Cancelled</translation>
    </message>
    <message id="1 neue Datei">
        <source></source>
        <translation>1 new file</translation>
    </message>
    <message id="Nichts zu tun">
        <source></source>
        <translation>Nothing to do</translation>
    </message>
    <message id="ohne Ort">
        <source></source>
        <translation>without location</translation>
    </message>
    <message id="Teilen">
        <source></source>
        <translation>Share</translation>
    </message>
    <message id="Weitere Aktionen">
        <source></source>
        <translation>More actions</translation>
    </message>
    <message id="Aktionen">
        <source></source>
        <translation>Actions</translation>
    </message>
    <message id="Ablage leeren">
        <source></source>
        <translation>Empty shelf</translation>
    </message>
    <message id="%@ lässt sich nicht schreiben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ cannot be written</numerusform>
            <numerusform>%@ cannot be written</numerusform>
        </translation>
    </message>
    <message id="schon kleiner als %@ px" numerus="yes">
        <source></source>
        <translation>
            <numerusform>already smaller than %@ px</numerusform>
            <numerusform>already smaller than %@ px</numerusform>
        </translation>
    </message>
    <message id="Text kopiert (%lld Zeilen)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Text copied (%lld line)</numerusform>
            <numerusform>Text copied (%lld lines)</numerusform>
        </translation>
    </message>
    <message id="%lld neue Dateien" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld new file</numerusform>
            <numerusform>%lld new files</numerusform>
        </translation>
    </message>
    <message id="%lld übersprungen%@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld skipped%@</numerusform>
            <numerusform>%lld skipped%@</numerusform>
        </translation>
    </message>
    <message id="%lld Seiten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld page</numerusform>
            <numerusform>%lld pages</numerusform>
        </translation>
    </message>
    <message id="Ablage (%lld Dateien)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Shelf (%lld file)</numerusform>
            <numerusform>Shelf (%lld files)</numerusform>
        </translation>
    </message>
    <message id="%lld ausgewählt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld selected</numerusform>
            <numerusform>%lld selected</numerusform>
        </translation>
    </message>
    <message id="Zeit">
        <source></source>
        <translation>Time</translation>
    </message>
    <message id="Tag &amp; Welt">
        <source></source>
        <translation>Day &amp; world</translation>
    </message>
    <message id="Mac">
        <source></source>
        <translation>Computer</translation>
    </message>
    <message id="Chats &amp; Sitzungen zeigt die lokalen Claude-Code- und Codex-Verläufe. Du kannst sie direkt fortsetzen oder im Projekt neu beginnen. Code darf Projektdateien ändern; zusätzliche Freigaben werden weiterhin vom Anbieter geprüft. Browser-Chats sind nicht Teil dieser lokalen Verläufe.">
        <source></source>
        <translation>Chats &amp; sessions shows the local Claude Code and Codex histories. You can continue them directly or start anew in the project. Code may change project files; further permissions are still checked by the provider. Browser chats are not part of these local histories.</translation>
    </message>
    <message id="Anbieter …">
        <source></source>
        <translation>Providers …</translation>
    </message>
    <message id="Noch kein Anbieter mit Chat">
        <source></source>
        <translation>No provider with chat yet</translation>
    </message>
    <message id="Richte einen ein, dann schreibst du in der Notch mit ihm.">
        <source></source>
        <translation>Set one up, then you can write with it in the notch.</translation>
    </message>
    <message id="Chatten mit">
        <source></source>
        <translation>Chat with</translation>
    </message>
    <message id="Eigene Anbieter mit Chat erscheinen hier von selbst.">
        <source></source>
        <translation>Your own providers with chat appear here by themselves.</translation>
    </message>
    <message id="Geöffneten Chat merken">
        <source></source>
        <translation>Remember the open chat</translation>
    </message>
    <message id="Beim Zurückkehren bleibt derselbe Chat offen. Sonst siehst du wieder die letzten Chats und Projekte. Entwürfe bleiben erhalten.">
        <source></source>
        <translation>When you come back, the same chat stays open. Otherwise you see the recent chats and projects again. Drafts are kept.</translation>
    </message>
    <message id="leer">
        <source></source>
        <translation>empty</translation>
    </message>
    <message id="Seite %lld nach links" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Move page %lld left</numerusform>
            <numerusform>Move page %lld left</numerusform>
        </translation>
    </message>
    <message id="Nach links">
        <source></source>
        <translation>Move left</translation>
    </message>
    <message id="Seite %lld nach rechts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Move page %lld right</numerusform>
            <numerusform>Move page %lld right</numerusform>
        </translation>
    </message>
    <message id="Nach rechts">
        <source></source>
        <translation>Move right</translation>
    </message>
    <message id="Seite %lld entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Remove page %lld</numerusform>
            <numerusform>Remove page %lld</numerusform>
        </translation>
    </message>
    <message id="Seiten">
        <source></source>
        <translation>Pages</translation>
    </message>
    <message id="Oben nach unten ist in der Notch links nach rechts; die Nummer ist die %@-Ziffer. Welche Widgets auf einer Seite liegen, änderst du in der Notch selbst — mit dem Stift links neben der Leiste. Eine Seite bleibt immer." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Top to bottom here is left to right in the notch; the number is the %@ digit. Which widgets lie on a page you change in the notch itself: with “Edit widgets …” in the page’s context menu, with “Choose widgets” on an empty page, or with its tab’s “Edit page” action for screen readers. One page always stays.</numerusform>
            <numerusform>Top to bottom here is left to right in the notch; the number is the %@ digit. Which widgets lie on a page you change in the notch itself: with “Edit widgets …” in the page’s context menu, with “Choose widgets” on an empty page, or with its tab’s “Edit page” action for screen readers. One page always stays.</numerusform>
        </translation>
    </message>
    <message id="Beim Öffnen">
        <source></source>
        <translation>On opening</translation>
    </message>
    <message id="Die Karte öffnet mit">
        <source></source>
        <translation>The card opens with</translation>
    </message>
    <message id="Zur Ablage, wenn Dateien darin liegen">
        <source></source>
        <translation>Go to the shelf when it holds files</translation>
    </message>
    <message id="Seiten auf den Standard">
        <source></source>
        <translation>Reset pages to the standard</translation>
    </message>
    <message id="Eine Seite mit Timer und Musik. Ablage, Zwischenablage und Chat behalten ihre Inhalte.">
        <source></source>
        <translation>One page with timer and music. Shelf, clipboard and chat keep their contents.</translation>
    </message>
    <message id="Sonst gilt die Auswahl darüber.">
        <source></source>
        <translation>Otherwise the choice above applies.</translation>
    </message>
    <message id="Dafür muss die Ablage als Widget auf einer Seite liegen.">
        <source></source>
        <translation>For this the shelf must lie on a page as a widget.</translation>
    </message>
    <message id="Angaben für Widgets">
        <source></source>
        <translation>Details for widgets</translation>
    </message>
    <message id="Gilt auf den Seiten und neben der Notch. Wetter und Sonne kommen von Open-Meteo (ohne Konto), alle 30 Minuten neu. Termine und Erinnerungen fragen beim ersten Anzeigen einmal nach dem Zugriff.">
        <source></source>
        <translation>Applies on the pages and beside the notch. Weather and sun come from Open-Meteo (no account), fresh every 30 minutes. Events and reminders ask for access once when first shown.</translation>
    </message>
    <message id="z. B. Wien">
        <source></source>
        <translation>e.g. Vienna</translation>
    </message>
    <message id="Ort für Wetter und Sonne">
        <source></source>
        <translation>Place for weather and sun</translation>
    </message>
    <message id="z. B. %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>e.g. %@</numerusform>
            <numerusform>e.g. %@</numerusform>
        </translation>
    </message>
    <message id="z. B. Urlaub">
        <source></source>
        <translation>e.g. Holiday</translation>
    </message>
    <message id="Countdown bis">
        <source></source>
        <translation>Countdown to</translation>
    </message>
    <message id="z. B. 🚀 oder Fokus">
        <source></source>
        <translation>e.g. 🚀 or Focus</translation>
    </message>
    <message id="Zeiger">
        <source></source>
        <translation>Pointer</translation>
    </message>
    <message id="Seitlich hineinfahren öffnet sofort">
        <source></source>
        <translation>Entering from the side opens at once</translation>
    </message>
    <message id="Kommt der Zeiger an der Kante entlang durch die Menüleiste, wartet die Notch nicht.">
        <source></source>
        <translation>When the pointer comes along the edge through the top bar, the notch does not wait.</translation>
    </message>
    <message id="Zeiger läuft durch die Notch">
        <source></source>
        <translation>Pointer passes through the notch</translation>
    </message>
    <message id="macOS lässt ihn über die Notch springen. kelto führt ihn unsichtbar hindurch — der Bildschirm wirkt durchgängig.">
        <source></source>
        <translation>The pointer would jump over the notch. kelto leads it through invisibly — the screen feels continuous.</translation>
    </message>
    <message id="Haptisches Feedback">
        <source></source>
        <translation>Haptic feedback</translation>
    </message>
    <message id="Ein leichtes Klicken im Force-Touch-Trackpad beim Aufklappen, Blättern und Einrasten.">
        <source></source>
        <translation>A light click in the trackpad when opening, paging and snapping, where the trackpad supports it.</translation>
    </message>
    <message id="Öffnen nach">
        <source></source>
        <translation>Open after</translation>
    </message>
    <message id="Kürzer fühlt sich schneller an, öffnet aber auch im Vorbeifahren. Standard 0,12 s.">
        <source></source>
        <translation>Shorter feels faster, but also opens in passing. Standard 0.12 s.</translation>
    </message>
    <message id=" Sekunden">
        <source></source>
        <translation> seconds</translation>
    </message>
    <message id="Anzeigen in der Notch">
        <source></source>
        <translation>Shown in the notch</translation>
    </message>
    <message id="Bildschirme, deren Lautstärke oder Helligkeit kelto nicht setzen kann, behalten die Anzeige des Systems. Das Klickgeräusch der Lautstärke entfällt.">
        <source></source>
        <translation>Screens whose volume or brightness kelto cannot set keep the desktop&apos;s own display. The volume click sound is left out.</translation>
    </message>
    <message id="Lautstärke und Helligkeit in der Notch">
        <source></source>
        <translation>Volume and brightness in the notch</translation>
    </message>
    <message id="Neue Ton-Ausgabe zeigen">
        <source></source>
        <translation>Show a new sound output</translation>
    </message>
    <message id="AirPods eingesetzt, Lautsprecher gewählt: Die Notch nennt kurz das neue Gerät.">
        <source></source>
        <translation>Headphones plugged in, speakers chosen: the notch briefly names the new device.</translation>
    </message>
    <message id="Netzteil-Verbindung zeigen">
        <source></source>
        <translation>Show the power adapter connecting</translation>
    </message>
    <message id="Feststelltasten-Wechsel zeigen">
        <source></source>
        <translation>Show caps lock changes</translation>
    </message>
    <message id="Die Tasten zeigen ihren Stand als Balken in der Notch, in denselben 16 Schritten (mit %@ feiner)." numerus="yes">
        <source></source>
        <translation>
            <numerusform>The keys show their level as a bar in the notch, in the same 16 steps (finer with %@).</numerusform>
            <numerusform>The keys show their level as a bar in the notch, in the same 16 steps (finer with %@).</numerusform>
        </translation>
    </message>
    <message id="Privatsphäre">
        <source></source>
        <translation>Privacy</translation>
    </message>
    <message id="In Bildschirmfreigaben verbergen">
        <source></source>
        <translation>Hide in screen sharing</translation>
    </message>
    <message id="Bei Zoom, FaceTime, Teams und Aufnahmen sehen andere die Notch nicht.">
        <source></source>
        <translation>In video calls, screen sharing and recordings others do not see the notch.</translation>
    </message>
    <message id="Platzierung">
        <source></source>
        <translation>Placement</translation>
    </message>
    <message id="Darstellung">
        <source></source>
        <translation>Presentation</translation>
    </message>
    <message id="Automatisch verwendet auf Displays ohne Hardware-Notch eine freistehende Dynamic Island. Seiten, Ablage und Bedienelemente bleiben dieselben.">
        <source></source>
        <translation>Automatic uses a free-standing island on displays without a camera housing. Pages, shelf and controls stay the same.</translation>
    </message>
    <message id="Position">
        <source></source>
        <translation>Position</translation>
    </message>
    <message id="„Oben Mitte“ schmiegt sich an die echte Hardware-Notch; anderswo ist sie eine Lasche, die sich zur selben Karte öffnet.">
        <source></source>
        <translation>“Top centre” hugs a real camera housing; elsewhere it is a tab that opens to the same card.</translation>
    </message>
    <message id="Hauptbildschirm">
        <source></source>
        <translation>Main display</translation>
    </message>
    <message id="Bildschirm">
        <source></source>
        <translation>Display</translation>
    </message>
    <message id="Wo der Zeiger sie öffnet">
        <source></source>
        <translation>Where the pointer opens it</translation>
    </message>
    <message id="Breite">
        <source></source>
        <translation>Width</translation>
    </message>
    <message id="Tiefe">
        <source></source>
        <translation>Depth</translation>
    </message>
    <message id="Die Tiefe zählt von der Bildschirmkante. Kleiner heißt: Der Zeiger muss bis an die Kante, was im Vorbeifahren nicht passiert.">
        <source></source>
        <translation>Depth counts from the screen edge. Smaller means the pointer has to reach the edge, which does not happen in passing.</translation>
    </message>
    <message id="Die ganze gezeichnete Notch — Hardware-Notch und die Seiten daneben. Geöffnet bleibt die ganze Karte empfindlich, damit sie beim Lesen nicht zuklappt.">
        <source></source>
        <translation>The whole drawn notch — the camera housing and the sides beside it. When open, the whole card stays sensitive so it does not close while you read.</translation>
    </message>
    <message id="Auslösebereich">
        <source></source>
        <translation>Hover zone</translation>
    </message>
    <message id="%lld × %lld von %lld × %lld Punkten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld × %lld of %lld × %lld points</numerusform>
            <numerusform>%lld × %lld of %lld × %lld points</numerusform>
        </translation>
    </message>
    <message id=" (verkleinert gezeichnet)">
        <source></source>
        <translation> (drawn smaller)</translation>
    </message>
    <message id="%@ wieder erlauben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Allow %@ again</numerusform>
            <numerusform>Allow %@ again</numerusform>
        </translation>
    </message>
    <message id="%@ nie automatisch zeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Never show %@ automatically</numerusform>
            <numerusform>Never show %@ automatically</numerusform>
        </translation>
    </message>
    <message id="Zustand">
        <source></source>
        <translation>State</translation>
    </message>
    <message id="Geschlossen">
        <source></source>
        <translation>Closed</translation>
    </message>
    <message id="Geöffnet">
        <source></source>
        <translation>Open</translation>
    </message>
    <message id="Platz">
        <source></source>
        <translation>Place</translation>
    </message>
    <message id="Außen">
        <source></source>
        <translation>Outer</translation>
    </message>
    <message id="Innen, neben der Notch">
        <source></source>
        <translation>Inner, beside the notch</translation>
    </message>
    <message id="Zeigt, was gerade läuft — Timer, arbeitende Agenten, Spotify. Läuft nichts, steht hier das Symbol unten.">
        <source></source>
        <translation>Shows what is running — timer, working agents, Spotify. When nothing runs, the symbol below stands here.</translation>
    </message>
    <message id="Nie automatisch zeigen">
        <source></source>
        <translation>Never show automatically</translation>
    </message>
    <message id="Groß — die ganze Seite">
        <source></source>
        <translation>Large — the whole side</translation>
    </message>
    <message id="Form der geschlossenen Notch">
        <source></source>
        <translation>Shape of the closed notch</translation>
    </message>
    <message id="Breite der Seiten">
        <source></source>
        <translation>Width of the sides</translation>
    </message>
    <message id="Datei-Ablegen und Chat-Antworten rechts zeigen">
        <source></source>
        <translation>Show file drops and chat replies on the right</translation>
    </message>
    <message id="Für einen Moment, dann kommt wieder das gewählte Symbol.">
        <source></source>
        <translation>For a moment, then the chosen symbol returns.</translation>
    </message>
    <message id="Eine Seite anklicken, um sie einzustellen. In der Notch geht es auch: lange drücken, dann ändert die Ecke die Größe, „+“ fügt eine zweite hinzu, „−“ entfernt.">
        <source></source>
        <translation>Click a side to set it up. It works in the notch too: press and hold, then the corner changes the size, “+” adds a second one, “−” removes.</translation>
    </message>
    <message id="Eine Seite anklicken, um sie einzustellen.">
        <source></source>
        <translation>Click a side to set it up.</translation>
    </message>
    <message id="Linke">
        <source></source>
        <translation>Left</translation>
    </message>
    <message id="Rechte">
        <source></source>
        <translation>Right</translation>
    </message>
    <message id="geschlossen">
        <source></source>
        <translation>closed</translation>
    </message>
    <message id="geöffnet, innen">
        <source></source>
        <translation>open, inner</translation>
    </message>
    <message id="geöffnet">
        <source></source>
        <translation>open</translation>
    </message>
    <message id="%1$@ Seite, %2$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1$@ side, %2$@</numerusform>
            <numerusform>%1$@ side, %2$@</numerusform>
        </translation>
    </message>
    <message id="Eine große statt zwei kleiner; bei Musik mit Cover, Titel und Künstler.">
        <source></source>
        <translation>One large instead of two small; for music with cover, title and artist.</translation>
    </message>
    <message id="Geht nur mit einer Komplikation: innen auf „Nichts“ stellen, dann ist Platz.">
        <source></source>
        <translation>Only works with one indicator: set the inner place to “Nothing”, then there is room.</translation>
    </message>
    <message id="%1$@ Seite: %2$@%3$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1$@ side: %2$@%3$@</numerusform>
            <numerusform>%1$@ side: %2$@%3$@</numerusform>
        </translation>
    </message>
    <message id="Anzeige">
        <source></source>
        <translation>Display</translation>
    </message>
    <message id="Farben der Balken: Claude rot, Codex blau, Grok weiß, eigene Anbieter in ihrer Farbe.">
        <source></source>
        <translation>Bar colours: Claude red, Codex blue, Grok white, your own providers in their colour.</translation>
    </message>
    <message id="Erst einrichten, dann gibt es hier etwas einzustellen.">
        <source></source>
        <translation>Set one up first, then there is something to choose here.</translation>
    </message>
    <message id="Haupt-Anbieter">
        <source></source>
        <translation>Main provider</translation>
    </message>
    <message id="Steht in den Balken der geschlossenen Notch zuerst.">
        <source></source>
        <translation>Stands first in the bars of the closed notch.</translation>
    </message>
    <message id="Balken und Karte zeigen">
        <source></source>
        <translation>Bars and card show</translation>
    </message>
    <message id="Standard: beide Limits gemeinsam. Die geschlossene Notch zeigt das knappere Limit. Grok zeigt nur sein Wochenlimit.">
        <source></source>
        <translation>Standard: both limits together. The closed notch shows the tighter limit. Grok shows only its weekly limit.</translation>
    </message>
    <message id="Aktualisierung">
        <source></source>
        <translation>Refreshing</translation>
    </message>
    <message id="Claudes Abfrage wird bei zu häufigen Anfragen gedrosselt — unter 30 Sekunden lohnt selten.">
        <source></source>
        <translation>Claude&apos;s usage query is throttled when asked too often — under 30 seconds rarely pays off.</translation>
    </message>
    <message id="Bei offener Notch alle">
        <source></source>
        <translation>While open, every</translation>
    </message>
    <message id="Bei geschlossener Notch alle">
        <source></source>
        <translation>While closed, every</translation>
    </message>
    <message id="Jetzt aktualisieren">
        <source></source>
        <translation>Refresh now</translation>
    </message>
    <message id="Sofort neu lesen">
        <source></source>
        <translation>Read again now</translation>
    </message>
    <message id="Die Abstände gelten ab dem nächsten Öffnen oder Schließen.">
        <source></source>
        <translation>The intervals apply from the next opening or closing.</translation>
    </message>
    <message id="Woher die Zahlen kommen">
        <source></source>
        <translation>Where the numbers come from</translation>
    </message>
    <message id="Gelesen werden nur Zahlen und Zeitstempel. Gesprächsinhalte aus den Protokollen werden nicht ausgewertet und verlassen den Mac nicht.">
        <source></source>
        <translation>Only numbers and timestamps are read. Conversation contents of the logs are not evaluated and never leave this computer.</translation>
    </message>
    <message id="Claude ohne Login schätzen">
        <source></source>
        <translation>Estimate Claude without a login</translation>
    </message>
    <message id="Budget pro 5 Stunden, gezählt aus den lokalen Protokollen.">
        <source></source>
        <translation>Budget per 5 hours, counted from the local logs.</translation>
    </message>
    <message id="Leer lassen">
        <source></source>
        <translation>Leave empty</translation>
    </message>
    <message id="Jeder Agent als Balken in seiner Farbe">
        <source></source>
        <translation>Each agent as a bar in its colour</translation>
    </message>
    <message id="Jeder Agent als Ring">
        <source></source>
        <translation>Each agent as a ring</translation>
    </message>
    <message id="Limit des Haupt-Agenten">
        <source></source>
        <translation>The main agent&apos;s limit</translation>
    </message>
    <message id="Haupt-Agent als Ring">
        <source></source>
        <translation>The main agent as a ring</translation>
    </message>
    <message id="Wann das knappste Limit zurückgesetzt wird">
        <source></source>
        <translation>When the tightest limit resets</translation>
    </message>
    <message id="Arbeitende Sitzungen, grün wenn fertig">
        <source></source>
        <translation>Working sessions, green when done</translation>
    </message>
    <message id="Punkt, solange ein Gespräch läuft">
        <source></source>
        <translation>A dot while a conversation runs</translation>
    </message>
    <message id="Stunden und Minuten">
        <source></source>
        <translation>Hours and minutes</translation>
    </message>
    <message id="Wochentag und Tag">
        <source></source>
        <translation>Weekday and day</translation>
    </message>
    <message id="ISO-Kalenderwoche">
        <source></source>
        <translation>ISO calendar week</translation>
    </message>
    <message id="Uhrzeit anderswo">
        <source></source>
        <translation>The time elsewhere</translation>
    </message>
    <message id="Tage bis zu einem Datum">
        <source></source>
        <translation>Days until a date</translation>
    </message>
    <message id="Fokus-Timer, solange er läuft">
        <source></source>
        <translation>Focus timer while it runs</translation>
    </message>
    <message id="Wie viel vom Tag vorbei ist">
        <source></source>
        <translation>How much of the day has passed</translation>
    </message>
    <message id="Wie viel vom Jahr vorbei ist">
        <source></source>
        <translation>How much of the year has passed</translation>
    </message>
    <message id="Nächster Sonnenauf- oder -untergang">
        <source></source>
        <translation>Next sunrise or sunset</translation>
    </message>
    <message id="Heutige Mondphase">
        <source></source>
        <translation>Today&apos;s moon phase</translation>
    </message>
    <message id="Minuten bis zum Termin">
        <source></source>
        <translation>Minutes until the event</translation>
    </message>
    <message id="Offene Erinnerungen">
        <source></source>
        <translation>Open reminders</translation>
    </message>
    <message id="Eine Website, ein Klick">
        <source></source>
        <translation>One website, one click</translation>
    </message>
    <message id="Cover, solange Musik läuft">
        <source></source>
        <translation>Cover while music plays</translation>
    </message>
    <message id="Ein Wort, ein Emoji">
        <source></source>
        <translation>A word, an emoji</translation>
    </message>
    <message id="Ladestand, rot unter 20 %">
        <source></source>
        <translation>Charge, red below 20 %</translation>
    </message>
    <message id="Prozessorlast">
        <source></source>
        <translation>Processor load</translation>
    </message>
    <message id="Belegter Arbeitsspeicher">
        <source></source>
        <translation>Memory in use</translation>
    </message>
    <message id="Freier Platz">
        <source></source>
        <translation>Free space</translation>
    </message>
    <message id="Download pro Sekunde">
        <source></source>
        <translation>Download per second</translation>
    </message>
    <message id="Lautstärke der Ausgabe">
        <source></source>
        <translation>Output volume</translation>
    </message>
    <message id="Seit dem letzten Neustart">
        <source></source>
        <translation>Since the last restart</translation>
    </message>
    <message id="DE, EN …">
        <source></source>
        <translation>DE, EN …</translation>
    </message>
    <message id="Leuchtet, wenn eingerastet">
        <source></source>
        <translation>Lights up when locked</translation>
    </message>
    <message id="Grün/orange, wenn benutzt">
        <source></source>
        <translation>Green/orange when in use</translation>
    </message>
    <message id="Anzahl abgelegter Dateien">
        <source></source>
        <translation>Number of shelved files</translation>
    </message>
    <message id="Anzahl kopierter Einträge">
        <source></source>
        <translation>Number of copied items</translation>
    </message>
    <message id="Tasse im Ring, solange der Mac wach gehalten wird">
        <source></source>
        <translation>A cup in a ring while the computer is kept awake</translation>
    </message>
    <message id="Die Bildwerkzeuge fehlen">
        <source></source>
        <translation>The image tools are missing</translation>
    </message>
    <message id="Display">
        <source></source>
        <translation>Display</translation>
    </message>
    <message id="Ton">
        <source></source>
        <translation>Sound</translation>
    </message>
    <message id="Helligkeit">
        <source></source>
        <translation>Brightness</translation>
    </message>
    <message id="Stumm">
        <source></source>
        <translation>Muted</translation>
    </message>
    <message id="Ein">
        <source></source>
        <translation>On</translation>
    </message>
    <message id="Nicht verfügbar">
        <source></source>
        <translation>Unavailable</translation>
    </message>
    <message id="Bluetooth">
        <source></source>
        <translation>Bluetooth</translation>
    </message>
    <message id="Freigeben">
        <source></source>
        <translation>Allow</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="Ton stummschalten oder einschalten">
        <source></source>
        <translation>Mute or unmute sound</translation>
    </message>
    <message id="Toneinstellungen konnten nicht geöffnet werden">
        <source></source>
        <translation>Sound settings could not be opened</translation>
    </message>
    <message id="Ton-Ausgabe öffnen">
        <source></source>
        <translation>Open sound output</translation>
    </message>
    <message id="Ton-Ausgabe in den Toneinstellungen auswählen">
        <source></source>
        <translation>Choose the sound output in the sound settings</translation>
    </message>
    <message id="Öffnet die Toneinstellungen des Desktops. Wähle dort die Ausgabe für den ganzen Rechner.">
        <source></source>
        <translation>Opens the desktop&apos;s sound settings. Choose the output for the whole computer there.</translation>
    </message>
    <message id="Öffne die Toneinstellungen des Desktops, um die Lautsprecher oder ein anderes Gerät auszuwählen.">
        <source></source>
        <translation>Open the desktop&apos;s sound settings to choose the speakers or another device.</translation>
    </message>
    <message id="Nur Anzeige. Ein- und ausschalten geht nur in den Einstellungen des Desktops.">
        <source></source>
        <translation>Display only. It can be switched on and off only in the desktop&apos;s settings.</translation>
    </message>
    <message id="Ein anderes Programm hält diese Tasten — es bleibt dessen Anzeige.">
        <source></source>
        <translation>Another program holds these keys — its own display stays.</translation>
    </message>
    <message id="Diese Sitzung lässt kein Programm die Tasten übernehmen — es bleibt die Anzeige des Systems.">
        <source></source>
        <translation>This session lets no program take the keys — the system&apos;s display stays.</translation>
    </message>
    <message id="Einige Tasten hält ein anderes Programm — für sie bleibt dessen Anzeige.">
        <source></source>
        <translation>Another program holds some of the keys — its display stays for them.</translation>
    </message>
    <message id="automatisch">
        <source></source>
        <translation>automatic</translation>
    </message>
    <message id="Telefon">
        <source></source>
        <translation>Phone</translation>
    </message>
    <message id="Die Werte kommen lokal und verschlüsselt über KDE Connect. Ältere Werte tragen eine Zeitangabe. Nach einer Trennung erneut koppeln.">
        <source></source>
        <translation>The levels arrive locally and encrypted through KDE Connect. Older levels carry a time. Pair again after a disconnect.</translation>
    </message>
    <message id="Installiere KDE Connect auf deinem Telefon und kopple es in KDE Connect mit diesem Computer; beide Geräte fragen dabei nach einer Bestätigung. kelto liest dann den Ladestand des Telefons.">
        <source></source>
        <translation>Install KDE Connect on your phone and pair it with this computer in KDE Connect; both devices ask you to confirm. kelto then reads the phone&apos;s battery level.</translation>
    </message>
    <message id="Verbindung">
        <source></source>
        <translation>Connection</translation>
    </message>
    <message id="Verbindung trennen">
        <source></source>
        <translation>Disconnect</translation>
    </message>
    <message id="Geräte vergessen">
        <source></source>
        <translation>Forget Devices</translation>
    </message>
    <message id="Kopplung abbrechen">
        <source></source>
        <translation>Stop Pairing</translation>
    </message>
    <message id="Telefon koppeln">
        <source></source>
        <translation>Pair Phone</translation>
    </message>
    <message id="Bluetooth-Zubehör">
        <source></source>
        <translation>Bluetooth accessory</translation>
    </message>
    <message id="AirPods stellen die Stände von linkem Hörer, rechtem Hörer und Case nicht über eine öffentliche Apple-Schnittstelle bereit. Sie erscheinen nur, wenn das Modell einen zugänglichen Batteriedienst anbietet. Für HomePod, AirTag und weiteres Zubehör werden keine Werte erfunden.">
        <source></source>
        <translation>Wireless earbuds often do not report the levels of the left and right bud and of the charging case through the public Bluetooth battery service. They appear only when the model offers that service. No values are made up for speakers, tracking tags and other accessories.</translation>
    </message>
    <message id="Zubehör mit einem öffentlichen Bluetooth-Batteriedienst kann seinen Ladestand direkt an Kelto melden.">
        <source></source>
        <translation>Accessories with a public Bluetooth battery service can report their level directly to Kelto.</translation>
    </message>
    <message id="Suche beenden">
        <source></source>
        <translation>Stop Searching</translation>
    </message>
    <message id="Zubehör suchen">
        <source></source>
        <translation>Search for Accessories</translation>
    </message>
    <message id="Verbinden">
        <source></source>
        <translation>Connect</translation>
    </message>
    <message id="Der Tagesverbrauch im breiten Widget bezieht sich auf diesen Computer.">
        <source></source>
        <translation>The daily use in the wide widget refers to this computer.</translation>
    </message>
    <message id="Zubehör entfernen">
        <source></source>
        <translation>Remove Accessory</translation>
    </message>
    <message id="Oben">
        <source></source>
        <translation>Top</translation>
    </message>
    <message id="Unten">
        <source></source>
        <translation>Bottom</translation>
    </message>
    <message id="Seitlich">
        <source></source>
        <translation>Side</translation>
    </message>
    <message id="15 Sekunden">
        <source></source>
        <translation>15 seconds</translation>
    </message>
    <message id="30 Sekunden">
        <source></source>
        <translation>30 seconds</translation>
    </message>
    <message id="45 Sekunden">
        <source></source>
        <translation>45 seconds</translation>
    </message>
    <message id="1 Minute">
        <source></source>
        <translation>1 minute</translation>
    </message>
    <message id="2 Minuten">
        <source></source>
        <translation>2 minutes</translation>
    </message>
    <message id="5 Minuten">
        <source></source>
        <translation>5 minutes</translation>
    </message>
    <message id="10 Minuten">
        <source></source>
        <translation>10 minutes</translation>
    </message>
    <message id="Keine Schätzung">
        <source></source>
        <translation>No estimate</translation>
    </message>
    <message id="250 000 Token">
        <source></source>
        <translation>250,000 tokens</translation>
    </message>
    <message id="500 000 Token">
        <source></source>
        <translation>500,000 tokens</translation>
    </message>
    <message id="1 000 000 Token">
        <source></source>
        <translation>1,000,000 tokens</translation>
    </message>
    <message id="2 000 000 Token">
        <source></source>
        <translation>2,000,000 tokens</translation>
    </message>
    <message id="5 000 000 Token">
        <source></source>
        <translation>5,000,000 tokens</translation>
    </message>
    <message id="Anthropics eigene Nutzungsanzeige über das Login von Claude Code — dieselben Werte wie /usage. Läuft das Login ab, erneuert Claude Code es selbst.">
        <source></source>
        <translation>Anthropic&apos;s own usage display through Claude Code&apos;s login — the same values as /usage. When the login expires, Claude Code renews it itself.</translation>
    </message>
    <message id="Die Limits, die die Codex-CLI in ihre Sitzungsprotokolle schreibt, mit 5-Stunden- und Wochenfenster.">
        <source></source>
        <translation>The limits the Codex CLI writes into its session logs, with 5-hour and weekly windows.</translation>
    </message>
    <message id="Die Wochennutzung aus dem Kontomenü der Grok-Bot-App, über die Bedienungshilfen.">
        <source></source>
        <translation>The weekly usage from the account menu of the Grok Bot app, through the accessibility interface.</translation>
    </message>
    <message id="Zugriff erlaubt, doch Claude Codes Anmeldung fehlt: kein Schlüsselbund-Eintrag „Claude Code-credentials“ und keine Datei ~/.claude/.credentials.json. Ohne sie bleiben die exakten Claude-Limits nicht verfügbar.">
        <source></source>
        <translation>Access allowed, but Claude Code’s login is missing: there is no keyring item “Claude Code-credentials” and no file ~/.claude/.credentials.json. Without it Claude’s exact limits stay unavailable.</translation>
    </message>
    <message id="Seite bearbeiten">
        <source></source>
        <translation>Edit page</translation>
    </message>
    <message id="Diese Arbeitsumgebung hat keinen Infobereich, der das Symbol zeigt. Ist auch das Zahnrad aus, öffnet ein erneuter Start von kelto dieses Fenster.">
        <source></source>
        <translation>This desktop has no system tray to show the icon. If the gear is off too, starting kelto again opens this window.</translation>
    </message>
    <message id="Ältere Zeilen dieses Chats wurden nicht behalten, damit er nicht zu groß wird.">
        <source></source>
        <translation>Older lines of this chat were not kept, so that it does not grow too large.</translation>
    </message>
    <message id="Notch öffnen">
        <source></source>
        <translation>Open notch</translation>
    </message>
    <message id="Timer starten">
        <source></source>
        <translation>Start timer</translation>
    </message>
    <message id="Strg">
        <source></source>
        <translation>Ctrl</translation>
    </message>
    <message id="Umschalt">
        <source></source>
        <translation>Shift</translation>
    </message>
    <message id="Eingabe">
        <source></source>
        <translation>Return</translation>
    </message>
    <message id="Rücktaste">
        <source></source>
        <translation>Backspace</translation>
    </message>
    <message id="Dieser Rechner">
        <source></source>
        <translation>This computer</translation>
    </message>
    <message id="Anwendungs-ID">
        <source></source>
        <translation>Application ID</translation>
    </message>
    <message id="Nicht verfügbar: Dieser Desktop bietet Programmen kein haptisches Feedback.">
        <source></source>
        <translation>Unavailable: this desktop offers programs no haptic feedback.</translation>
    </message>
    <message id="Nicht verfügbar: Kein Bildschirm hat eine Kameraaussparung.">
        <source></source>
        <translation>Unavailable: no display has a camera housing.</translation>
    </message>
    <message id="Nicht verfügbar: Unter X11 kann sich kein Fenster aus Bildschirmfreigaben und Aufnahmen heraushalten.">
        <source></source>
        <translation>Unavailable: under X11 no window can keep itself out of screen sharing and recordings.</translation>
    </message>
</context>
</TS>
