<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="5 Stunden + Woche (gekoppelt)">
        <source></source>
        <translation>5 Stunden + Woche (gekoppelt)</translation>
    </message>
    <message id="Immer 5 Stunden">
        <source></source>
        <translation>Immer 5 Stunden</translation>
    </message>
    <message id="Immer die Woche">
        <source></source>
        <translation>Immer die Woche</translation>
    </message>
    <message id="Leertaste">
        <source></source>
        <translation>Leertaste</translation>
    </message>
    <message id="Wie das System">
        <source></source>
        <translation>Wie das System</translation>
    </message>
    <message id="Immer reduziert">
        <source></source>
        <translation>Immer reduziert</translation>
    </message>
    <message id="Weiß">
        <source></source>
        <translation>Weiß</translation>
    </message>
    <message id="Schwarz">
        <source></source>
        <translation>Schwarz</translation>
    </message>
    <message id="Rosa">
        <source></source>
        <translation>Rosa</translation>
    </message>
    <message id="Rot">
        <source></source>
        <translation>Rot</translation>
    </message>
    <message id="Ohne">
        <source></source>
        <translation>Ohne</translation>
    </message>
    <message id="Violett">
        <source></source>
        <translation>Violett</translation>
    </message>
    <message id="Grün">
        <source></source>
        <translation>Grün</translation>
    </message>
    <message id="Orange">
        <source></source>
        <translation>Orange</translation>
    </message>
    <message id="Blau">
        <source></source>
        <translation>Blau</translation>
    </message>
    <message id="Gelb">
        <source></source>
        <translation>Gelb</translation>
    </message>
    <message id="Erste Seite">
        <source></source>
        <translation>Erste Seite</translation>
    </message>
    <message id="Zuletzt geöffnete Seite">
        <source></source>
        <translation>Zuletzt geöffnete Seite</translation>
    </message>
    <message id="Niedrig">
        <source></source>
        <translation>Niedrig</translation>
    </message>
    <message id="Mittel">
        <source></source>
        <translation>Mittel</translation>
    </message>
    <message id="Hoch">
        <source></source>
        <translation>Hoch</translation>
    </message>
    <message id="Jetzt suchen …">
        <source></source>
        <translation>Jetzt suchen …</translation>
    </message>
    <message id="Updates">
        <source></source>
        <translation>Updates</translation>
    </message>
    <message id="Einstellungen …">
        <source></source>
        <translation>Einstellungen …</translation>
    </message>
    <message id="Anbieter-Ordner öffnen">
        <source></source>
        <translation>Anbieter-Ordner öffnen</translation>
    </message>
    <message id="Beim Anmelden starten">
        <source></source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message id="kelto hat kein Dock-Symbol und kein Fenster — die Notch ist die App.">
        <source></source>
        <translation>kelto hat kein Symbol in der Taskleiste und kein Fenster — die Notch ist die App.</translation>
    </message>
    <message id="Der Autostart-Eintrag konnte nicht angelegt werden.">
        <source></source>
        <translation>Der Autostart-Eintrag konnte nicht angelegt werden.</translation>
    </message>
    <message id="Der Autostart-Eintrag konnte nicht entfernt werden.">
        <source></source>
        <translation>Der Autostart-Eintrag konnte nicht entfernt werden.</translation>
    </message>
    <message id="Weg zu den Einstellungen">
        <source></source>
        <translation>Weg zu den Einstellungen</translation>
    </message>
    <message id="Symbol in der Menüleiste">
        <source></source>
        <translation>Symbol im Statusbereich</translation>
    </message>
    <message id="Ein Klick darauf öffnet die Einstellungen.">
        <source></source>
        <translation>Ein Klick darauf öffnet die Einstellungen.</translation>
    </message>
    <message id="Zahnrad in der geöffneten Notch">
        <source></source>
        <translation>Zahnrad in der geöffneten Notch</translation>
    </message>
    <message id="Ganz rechts in der Leiste unter der Karte.">
        <source></source>
        <translation>Ganz rechts in der Leiste unter der Karte.</translation>
    </message>
    <message id="Einer der beiden Wege bleibt immer an. kelto noch einmal öffnen (Finder, Spotlight) bringt dieses Fenster ebenfalls.">
        <source></source>
        <translation>Einer der beiden Wege bleibt immer an. kelto noch einmal öffnen (aus dem Anwendungsmenü) bringt dieses Fenster ebenfalls.</translation>
    </message>
    <message id="Die Notch verschwindet, bis kelto wieder startet.">
        <source></source>
        <translation>Die Notch verschwindet, bis kelto wieder startet.</translation>
    </message>
    <message id="Beenden">
        <source></source>
        <translation>Beenden</translation>
    </message>
    <message id="App-Sprache">
        <source></source>
        <translation>App-Sprache</translation>
    </message>
    <message id="Starte kelto neu, um die gewählte Sprache überall zu übernehmen.">
        <source></source>
        <translation>Starte kelto neu, um die gewählte Sprache überall zu übernehmen.</translation>
    </message>
    <message id="kelto neu starten">
        <source></source>
        <translation>kelto neu starten</translation>
    </message>
    <message id="kelto konnte nicht neu gestartet werden. Beende die App und öffne sie erneut.">
        <source></source>
        <translation>kelto konnte nicht neu gestartet werden. Beende die App und öffne sie erneut.</translation>
    </message>
    <message id="Die Auswahl gilt nur für kelto. Englisch ist die Standardsprache.">
        <source></source>
        <translation>Die Auswahl gilt nur für kelto. Englisch ist die Standardsprache.</translation>
    </message>
    <message id="Rix">
        <source></source>
        <translation>Rix</translation>
    </message>
    <message id="Rix, keltos Figur">
        <source></source>
        <translation>Rix, keltos Figur</translation>
    </message>
    <message id="mit Rix">
        <source></source>
        <translation>mit Rix</translation>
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
        <translation>Die Notch als Anzeige für deine KI-Agenten — wie viel Claude, Codex und Grok noch übrig haben, dazu Ablage, Zwischenablage, Spotify und ein Chat.</translation>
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
        <translation>kelto beenden</translation>
    </message>
    <message id="kelto">
        <source></source>
        <translation>kelto</translation>
    </message>
    <message id="Updates stehen ab der öffentlichen Veröffentlichung zur Verfügung. Diese lokale Vorschau wird direkt auf deinem Rechner aktualisiert.">
        <source></source>
        <translation>Updates stehen ab der öffentlichen Veröffentlichung zur Verfügung. Diese lokale Vorschau wird direkt auf deinem Rechner aktualisiert.</translation>
    </message>
    <message id="Automatisch nach Updates suchen">
        <source></source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message id="Einmal am Tag. Installiert wird erst, wenn du zustimmst.">
        <source></source>
        <translation>Einmal am Tag. Installiert wird erst, wenn du zustimmst.</translation>
    </message>
    <message id="Zuletzt gesucht: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Zuletzt gesucht: %@</numerusform>
            <numerusform>Zuletzt gesucht: %@</numerusform>
        </translation>
    </message>
    <message id="Anbieter">
        <source></source>
        <translation>Anbieter</translation>
    </message>
    <message id="Allgemein">
        <source></source>
        <translation>Allgemein</translation>
    </message>
    <message id="Sprache">
        <source></source>
        <translation>Sprache</translation>
    </message>
    <message id="Aussehen">
        <source></source>
        <translation>Aussehen</translation>
    </message>
    <message id="Verhalten">
        <source></source>
        <translation>Verhalten</translation>
    </message>
    <message id="Neben der Notch">
        <source></source>
        <translation>Neben der Notch</translation>
    </message>
    <message id="Seiten &amp; Widgets">
        <source></source>
        <translation>Seiten &amp; Widgets</translation>
    </message>
    <message id="Mitteilungen">
        <source></source>
        <translation>Mitteilungen</translation>
    </message>
    <message id="Tastatur &amp; Trackpad">
        <source></source>
        <translation>Tastatur &amp; Trackpad</translation>
    </message>
    <message id="Nutzungsanzeige">
        <source></source>
        <translation>Nutzungsanzeige</translation>
    </message>
    <message id="Chat">
        <source></source>
        <translation>Chat</translation>
    </message>
    <message id="Ablage">
        <source></source>
        <translation>Ablage</translation>
    </message>
    <message id="Zwischenablage">
        <source></source>
        <translation>Zwischenablage</translation>
    </message>
    <message id="Geräte-Batterien">
        <source></source>
        <translation>Geräte-Batterien</translation>
    </message>
    <message id="Berechtigungen">
        <source></source>
        <translation>Berechtigungen</translation>
    </message>
    <message id="Über kelto">
        <source></source>
        <translation>Über kelto</translation>
    </message>
    <message id="kelto einrichten">
        <source></source>
        <translation>kelto einrichten</translation>
    </message>
    <message id="Einrichtung später">
        <source></source>
        <translation>Einrichtung später</translation>
    </message>
    <message id="Zur Notch">
        <source></source>
        <translation>Zur Notch</translation>
    </message>
    <message id="kelto – Einstellungen">
        <source></source>
        <translation>kelto – Einstellungen</translation>
    </message>
    <message id="Timer abgelaufen">
        <source></source>
        <translation>Timer abgelaufen</translation>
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
        <translation>Fokus</translation>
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
        <translation>Liquid Glass Verlauf</translation>
    </message>
    <message id="Rauchglas">
        <source></source>
        <translation>Rauchglas</translation>
    </message>
    <message id="Rauchglas klar">
        <source></source>
        <translation>Rauchglas klar</translation>
    </message>
    <message id="Reines Schwarz, wie die Hardware-Notch">
        <source></source>
        <translation>Reines Schwarz, wie die Hardware-Notch</translation>
    </message>
    <message id="Apples klares Glas, die Farben dahinter weich">
        <source></source>
        <translation>Klares Glas, die Farben dahinter weich</translation>
    </message>
    <message id="Oben Schwarz, nach unten in Liquid Glass auslaufend">
        <source></source>
        <translation>Oben Schwarz, nach unten in Liquid Glass auslaufend</translation>
    </message>
    <message id="Oben Schwarz, nach unten in farbiges Glas auslaufend">
        <source></source>
        <translation>Oben Schwarz, nach unten in farbiges Glas auslaufend</translation>
    </message>
    <message id="Oben Schwarz, nach unten in klares Glas auslaufend">
        <source></source>
        <translation>Oben Schwarz, nach unten in klares Glas auslaufend</translation>
    </message>
    <message id="Links">
        <source></source>
        <translation>Links</translation>
    </message>
    <message id="Rechts">
        <source></source>
        <translation>Rechts</translation>
    </message>
    <message id="Links außen">
        <source></source>
        <translation>Links außen</translation>
    </message>
    <message id="Rechts außen">
        <source></source>
        <translation>Rechts außen</translation>
    </message>
    <message id="Links innen">
        <source></source>
        <translation>Links innen</translation>
    </message>
    <message id="Rechts innen">
        <source></source>
        <translation>Rechts innen</translation>
    </message>
    <message id="Schmal">
        <source></source>
        <translation>Schmal</translation>
    </message>
    <message id="Normal">
        <source></source>
        <translation>Normal</translation>
    </message>
    <message id="Breit">
        <source></source>
        <translation>Breit</translation>
    </message>
    <message id="Sehr breit">
        <source></source>
        <translation>Sehr breit</translation>
    </message>
    <message id="Oben links">
        <source></source>
        <translation>Oben links</translation>
    </message>
    <message id="Oben Mitte (Notch)">
        <source></source>
        <translation>Oben Mitte (Notch)</translation>
    </message>
    <message id="Oben rechts">
        <source></source>
        <translation>Oben rechts</translation>
    </message>
    <message id="Unten links">
        <source></source>
        <translation>Unten links</translation>
    </message>
    <message id="Unten Mitte">
        <source></source>
        <translation>Unten Mitte</translation>
    </message>
    <message id="Unten rechts">
        <source></source>
        <translation>Unten rechts</translation>
    </message>
    <message id="Linke Kante">
        <source></source>
        <translation>Linke Kante</translation>
    </message>
    <message id="Rechte Kante">
        <source></source>
        <translation>Rechte Kante</translation>
    </message>
    <message id="Timer">
        <source></source>
        <translation>Timer</translation>
    </message>
    <message id="Musik">
        <source></source>
        <translation>Musik</translation>
    </message>
    <message id="Agenten">
        <source></source>
        <translation>Agenten</translation>
    </message>
    <message id="Kopiert">
        <source></source>
        <translation>Kopiert</translation>
    </message>
    <message id="Kalender">
        <source></source>
        <translation>Kalender</translation>
    </message>
    <message id="Wetter">
        <source></source>
        <translation>Wetter</translation>
    </message>
    <message id="Wach">
        <source></source>
        <translation>Wach</translation>
    </message>
    <message id="Chats &amp; Sitzungen">
        <source></source>
        <translation>Chats &amp; Sitzungen</translation>
    </message>
    <message id="Sitzungen">
        <source></source>
        <translation>Sitzungen</translation>
    </message>
    <message id="Notiz">
        <source></source>
        <translation>Notiz</translation>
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
        <translation>Kontrolle</translation>
    </message>
    <message id="Batterien">
        <source></source>
        <translation>Batterien</translation>
    </message>
    <message id="Pomodoro: Fokus und Pause">
        <source></source>
        <translation>Pomodoro: Fokus und Pause</translation>
    </message>
    <message id="Was Spotify spielt">
        <source></source>
        <translation>Was Spotify spielt</translation>
    </message>
    <message id="Wie viel bei jedem Agenten noch übrig ist">
        <source></source>
        <translation>Wie viel bei jedem Agenten noch übrig ist</translation>
    </message>
    <message id="Abgelegte Dateien">
        <source></source>
        <translation>Abgelegte Dateien</translation>
    </message>
    <message id="Zuletzt Kopiertes">
        <source></source>
        <translation>Zuletzt Kopiertes</translation>
    </message>
    <message id="Heutige und morgige Termine">
        <source></source>
        <translation>Heutige und morgige Termine</translation>
    </message>
    <message id="Temperatur und Himmel">
        <source></source>
        <translation>Temperatur und Himmel</translation>
    </message>
    <message id="Den Mac wach halten">
        <source></source>
        <translation>Den Rechner wach halten</translation>
    </message>
    <message id="Letzte Chats, Projekte und direkte Fortsetzung mit Claude Code oder Codex">
        <source></source>
        <translation>Letzte Chats, Projekte und direkte Fortsetzung mit Claude Code oder Codex</translation>
    </message>
    <message id="Laufende Claude- und Codex-Sitzungen">
        <source></source>
        <translation>Laufende Claude- und Codex-Sitzungen</translation>
    </message>
    <message id="Eine Notiz, die bleibt">
        <source></source>
        <translation>Eine Notiz, die bleibt</translation>
    </message>
    <message id="Offene Erinnerungen abhaken">
        <source></source>
        <translation>Offene Erinnerungen abhaken</translation>
    </message>
    <message id="Prozessor, Speicher, Festplatte">
        <source></source>
        <translation>Prozessor, Speicher, Festplatte</translation>
    </message>
    <message id="Kontrollzentrum: Helligkeit, Ton, WLAN, Bluetooth, Dunkelmodus">
        <source></source>
        <translation>Steuerung: Helligkeit, Ton, WLAN, Bluetooth, Dunkelmodus</translation>
    </message>
    <message id="Ladestand und heutiger Akkuverlauf">
        <source></source>
        <translation>Ladestand und heutiger Akkuverlauf</translation>
    </message>
    <message id="Zuletzt empfangene Banner anderer Apps">
        <source></source>
        <translation>Zuletzt empfangene Banner anderer Apps</translation>
    </message>
    <message id="Symbol">
        <source></source>
        <translation>Symbol</translation>
    </message>
    <message id="Halb klein">
        <source></source>
        <translation>Halb klein</translation>
    </message>
    <message id="Klein halb">
        <source></source>
        <translation>Klein halb</translation>
    </message>
    <message id="Klein">
        <source></source>
        <translation>Klein</translation>
    </message>
    <message id="Groß">
        <source></source>
        <translation>Groß</translation>
    </message>
    <message id="Groß mittelbreit">
        <source></source>
        <translation>Groß mittelbreit</translation>
    </message>
    <message id="Breit groß">
        <source></source>
        <translation>Breit groß</translation>
    </message>
    <message id="Notch geöffnet">
        <source></source>
        <translation>Notch geöffnet</translation>
    </message>
    <message id="Die Ablage hat die Dateien nicht angenommen">
        <source></source>
        <translation>Die Ablage hat die Dateien nicht angenommen</translation>
    </message>
    <message id="Du hast keine Ablage">
        <source></source>
        <translation>Du hast keine Ablage</translation>
    </message>
    <message id="Füge das Ablage-Widget auf einer Seite hinzu.">
        <source></source>
        <translation>Füge das Ablage-Widget auf einer Seite hinzu.</translation>
    </message>
    <message id="Fertig — dieses Fenster kann zu. kelto liest die Anmeldung gleich neu.">
        <source></source>
        <translation>Fertig — dieses Fenster kann zu. kelto liest die Anmeldung gleich neu.</translation>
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
            <numerusform>„%@“ fehlt</numerusform>
            <numerusform>„%@“ fehlt</numerusform>
        </translation>
    </message>
    <message id="„%@“ hat den falschen Typ" numerus="yes">
        <source></source>
        <translation>
            <numerusform>„%@“ hat den falschen Typ</numerusform>
            <numerusform>„%@“ hat den falschen Typ</numerusform>
        </translation>
    </message>
    <message id="nicht auf diesem Mac">
        <source></source>
        <translation>nicht auf diesem Rechner</translation>
    </message>
    <message id="nur Chat">
        <source></source>
        <translation>nur Chat</translation>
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
            <numerusform>%@: kein gültiges JSON (%@)</numerusform>
            <numerusform>%@: kein gültiges JSON (%@)</numerusform>
        </translation>
    </message>
    <message id="keine gewöhnliche Datei">
        <source></source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message id="%@: Die Datei ist zu groß" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: Die Datei ist zu groß</numerusform>
            <numerusform>%@: Die Datei ist zu groß</numerusform>
        </translation>
    </message>
    <message id="kein JSON-Objekt">
        <source></source>
        <translation>kein JSON-Objekt</translation>
    </message>
    <message id="%@: „%@“ ist eingebaut" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: „%@“ ist eingebaut</numerusform>
            <numerusform>%@: „%@“ ist eingebaut</numerusform>
        </translation>
    </message>
    <message id="%@: „%@“ taugt nicht als Kennung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: „%@“ taugt nicht als Kennung</numerusform>
            <numerusform>%@: „%@“ taugt nicht als Kennung</numerusform>
        </translation>
    </message>
    <message id="%@: „%@“ gibt es schon" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: „%@“ gibt es schon</numerusform>
            <numerusform>%@: „%@“ gibt es schon</numerusform>
        </translation>
    </message>
    <message id="„%@“ ist keine gewöhnliche Datei." numerus="yes">
        <source></source>
        <translation>
            <numerusform>„%@“ ist keine gewöhnliche Datei.</numerusform>
            <numerusform>„%@“ ist keine gewöhnliche Datei.</numerusform>
        </translation>
    </message>
    <message id="Die Datei „%@“ gibt es schon." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Die Datei „%@“ gibt es schon.</numerusform>
            <numerusform>Die Datei „%@“ gibt es schon.</numerusform>
        </translation>
    </message>
    <message id="„%@“ taugt nicht als Kennung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>„%@“ taugt nicht als Kennung</numerusform>
            <numerusform>„%@“ taugt nicht als Kennung</numerusform>
        </translation>
    </message>
    <message id="Der Ordner „%@“ ließ sich nicht anlegen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Der Ordner „%@“ ließ sich nicht anlegen.</numerusform>
            <numerusform>Der Ordner „%@“ ließ sich nicht anlegen.</numerusform>
        </translation>
    </message>
    <message id="Die Datei ließ sich nicht schreiben: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Die Datei ließ sich nicht schreiben: %@</numerusform>
            <numerusform>Die Datei ließ sich nicht schreiben: %@</numerusform>
        </translation>
    </message>
    <message id="Der Anbieter braucht einen Namen.">
        <source></source>
        <translation>Der Anbieter braucht einen Namen.</translation>
    </message>
    <message id="Der Schlüsselbund hat den Schlüssel nicht angenommen.">
        <source></source>
        <translation>Der Schlüsselbund hat den Schlüssel nicht angenommen.</translation>
    </message>
    <message id="voll">
        <source></source>
        <translation>voll</translation>
    </message>
    <message id="%lld %%" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld %%</numerusform>
            <numerusform>%lld %%</numerusform>
        </translation>
    </message>
    <message id="Limit">
        <source></source>
        <translation>Limit</translation>
    </message>
    <message id="Woche">
        <source></source>
        <translation>Woche</translation>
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
            <numerusform>%lld Tage</numerusform>
            <numerusform>%lld Tage</numerusform>
        </translation>
    </message>
    <message id="%lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld Minuten</numerusform>
            <numerusform>%lld Minuten</numerusform>
        </translation>
    </message>
    <message id="%lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld Stunden</numerusform>
            <numerusform>%lld Stunden</numerusform>
        </translation>
    </message>
    <message id="Über Codex: die Codex-Kommandozeile von OpenAI, angemeldet mit deinem ChatGPT-Konto. Chats aus der ChatGPT-App selbst liest kelto nicht.">
        <source></source>
        <translation>Über Codex: die Codex-Kommandozeile von OpenAI, angemeldet mit deinem ChatGPT-Konto. Chats aus der ChatGPT-App selbst liest kelto nicht.</translation>
    </message>
    <message id="Über Claude Code, angemeldet mit deinem Claude-Konto. Chats auf %@ und Cowork liest kelto nicht." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Über Claude Code, angemeldet mit deinem Claude-Konto. Chats auf %@ und Cowork liest kelto nicht.</numerusform>
            <numerusform>Über Claude Code, angemeldet mit deinem Claude-Konto. Chats auf %@ und Cowork liest kelto nicht.</numerusform>
        </translation>
    </message>
    <message id="Es gibt eine offizielle Gemini-Kommandozeile mit Google-Anmeldung; kelto bindet sie noch nicht an.">
        <source></source>
        <translation>Es gibt eine offizielle Gemini-Kommandozeile mit Google-Anmeldung; kelto bindet sie noch nicht an.</translation>
    </message>
    <message id="Nur die Wochennutzung, aus der Grok-Bot-App mit Bedienungshilfen. Kein Chat.">
        <source></source>
        <translation>Nur die Wochennutzung, aus der Grok-Bot-App mit Bedienungshilfen. Kein Chat.</translation>
    </message>
    <message id="Amazon Q hat eine offizielle Kommandozeile; kelto bindet sie noch nicht an.">
        <source></source>
        <translation>Amazon Q hat eine offizielle Kommandozeile; kelto bindet sie noch nicht an.</translation>
    </message>
    <message id="Werkzeug nicht installiert">
        <source></source>
        <translation>Werkzeug nicht installiert</translation>
    </message>
    <message id="Anmeldung nötig">
        <source></source>
        <translation>Anmeldung nötig</translation>
    </message>
    <message id="Freigabe „Bedienungshilfen“ nötig">
        <source></source>
        <translation>Freigabe „Bedienungshilfen“ nötig</translation>
    </message>
    <message id="Anmeldung läuft …">
        <source></source>
        <translation>Anmeldung läuft …</translation>
    </message>
    <message id="Nutzung aus einer Datei">
        <source></source>
        <translation>Nutzung aus einer Datei</translation>
    </message>
    <message id="Nutzung aus einem Befehl">
        <source></source>
        <translation>Nutzung aus einem Befehl</translation>
    </message>
    <message id="Chat über HTTP">
        <source></source>
        <translation>Chat über HTTP</translation>
    </message>
    <message id="Chat über einen Befehl">
        <source></source>
        <translation>Chat über einen Befehl</translation>
    </message>
    <message id="Ohne Nutzung und Chat">
        <source></source>
        <translation>Ohne Nutzung und Chat</translation>
    </message>
    <message id="In kelto eingebaut">
        <source></source>
        <translation>In kelto eingebaut</translation>
    </message>
    <message id="Von dir hinzugefügt">
        <source></source>
        <translation>Von dir hinzugefügt</translation>
    </message>
    <message id="Nur im Browser">
        <source></source>
        <translation>Nur im Browser</translation>
    </message>
    <message id="Anmeldung">
        <source></source>
        <translation>Anmeldung</translation>
    </message>
    <message id="Nutzung">
        <source></source>
        <translation>Nutzung</translation>
    </message>
    <message id="kelto prüft, ob und mit welchem Konto das Werkzeug angemeldet ist, und meldet es an.">
        <source></source>
        <translation>kelto prüft, ob und mit welchem Konto das Werkzeug angemeldet ist, und meldet es an.</translation>
    </message>
    <message id="Die Notch zeigt, wie viel vom Limit verbraucht ist.">
        <source></source>
        <translation>Die Notch zeigt, wie viel vom Limit verbraucht ist.</translation>
    </message>
    <message id="In der Notch mit diesem Anbieter schreiben.">
        <source></source>
        <translation>In der Notch mit diesem Anbieter schreiben.</translation>
    </message>
    <message id="Laufende Sitzungen auf diesem Mac erscheinen in der Notch.">
        <source></source>
        <translation>Laufende Sitzungen auf diesem Rechner erscheinen in der Notch.</translation>
    </message>
    <message id="Verbunden">
        <source></source>
        <translation>Verbunden</translation>
    </message>
    <message id="Status nicht geprüft">
        <source></source>
        <translation>Status nicht geprüft</translation>
    </message>
    <message id="Verfügbar — noch nicht eingerichtet">
        <source></source>
        <translation>Verfügbar — noch nicht eingerichtet</translation>
    </message>
    <message id="Demnächst">
        <source></source>
        <translation>Demnächst</translation>
    </message>
    <message id="Eingerichtet">
        <source></source>
        <translation>Eingerichtet</translation>
    </message>
    <message id="Wird geprüft …">
        <source></source>
        <translation>Wird geprüft …</translation>
    </message>
    <message id="Anmeldung im Browser abschließen …">
        <source></source>
        <translation>Anmeldung im Browser abschließen …</translation>
    </message>
    <message id="Hinzugefügt · Verbindung nicht prüfbar">
        <source></source>
        <translation>Hinzugefügt · Verbindung nicht prüfbar</translation>
    </message>
    <message id="Noch nicht eingerichtet">
        <source></source>
        <translation>Noch nicht eingerichtet</translation>
    </message>
    <message id="Über Claude Code (Kommandozeile), mit deinem Claude-Konto">
        <source></source>
        <translation>Über Claude Code (Kommandozeile), mit deinem Claude-Konto</translation>
    </message>
    <message id="Über die Codex-Kommandozeile von OpenAI, angemeldet mit deinem ChatGPT-Konto">
        <source></source>
        <translation>Über die Codex-Kommandozeile von OpenAI, angemeldet mit deinem ChatGPT-Konto</translation>
    </message>
    <message id="Liest die Wochennutzung aus der Grok-Bot-App; braucht die Bedienungshilfen">
        <source></source>
        <translation>Liest die Wochennutzung aus der Grok-Bot-App; braucht die Bedienungshilfen</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei ist für andere zugänglich (chmod 600 ~/.claude/.credentials.json)">
        <source></source>
        <translation>Claude-Code-Anmeldedatei ist für andere zugänglich (chmod 600 ~/.claude/.credentials.json)</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei ist keine eigene, reguläre Datei (~/.claude/.credentials.json)">
        <source></source>
        <translation>Claude-Code-Anmeldedatei ist keine eigene, reguläre Datei (~/.claude/.credentials.json)</translation>
    </message>
    <message id="Claude-Code-Anmeldedatei nicht lesbar (~/.claude/.credentials.json)">
        <source></source>
        <translation>Claude-Code-Anmeldedatei nicht lesbar (~/.claude/.credentials.json)</translation>
    </message>
    <message id="Claude Code ist nicht angemeldet">
        <source></source>
        <translation>Claude Code ist nicht angemeldet</translation>
    </message>
    <message id="Claude-Schlüsselbundzugriff unter Einstellungen → Berechtigungen freigeben">
        <source></source>
        <translation>Claude-Schlüsselbundzugriff unter Einstellungen → Berechtigungen freigeben</translation>
    </message>
    <message id="Claude-Code-Login abgelaufen seit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Claude-Code-Login abgelaufen seit %@</numerusform>
            <numerusform>Claude-Code-Login abgelaufen seit %@</numerusform>
        </translation>
    </message>
    <message id="Zugriff erlaubt. kelto kann Claudes Limits abrufen.">
        <source></source>
        <translation>Zugriff erlaubt. kelto kann Claudes Limits abrufen.</translation>
    </message>
    <message id="Zugriff erlaubt. Deine Claude-Code-Anmeldung ist abgelaufen; melde dich beim Anbieter erneut an.">
        <source></source>
        <translation>Zugriff erlaubt. Deine Claude-Code-Anmeldung ist abgelaufen; melde dich beim Anbieter erneut an.</translation>
    </message>
    <message id="Anthropic nicht erreichbar">
        <source></source>
        <translation>Anthropic nicht erreichbar</translation>
    </message>
    <message id="Claude-Login abgelaufen">
        <source></source>
        <translation>Claude-Login abgelaufen</translation>
    </message>
    <message id="Anthropic antwortet %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Anthropic antwortet %lld</numerusform>
            <numerusform>Anthropic antwortet %lld</numerusform>
        </translation>
    </message>
    <message id="Limit erreicht · frei ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Limit erreicht · frei ab %@</numerusform>
            <numerusform>Limit erreicht · frei ab %@</numerusform>
        </translation>
    </message>
    <message id="von %@ in 5 Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>von %@ in 5 Stunden</numerusform>
            <numerusform>von %@ in 5 Stunden</numerusform>
        </translation>
    </message>
    <message id="in 5 Stunden nichts verbraucht">
        <source></source>
        <translation>in 5 Stunden nichts verbraucht</translation>
    </message>
    <message id="in 5 Stunden · kein Limit hinterlegt">
        <source></source>
        <translation>in 5 Stunden · kein Limit hinterlegt</translation>
    </message>
    <message id="nicht angemeldet">
        <source></source>
        <translation>nicht angemeldet</translation>
    </message>
    <message id="frei ab ">
        <source></source>
        <translation>frei ab </translation>
    </message>
    <message id="bis ">
        <source></source>
        <translation>bis </translation>
    </message>
    <message id="nicht verbunden">
        <source></source>
        <translation>nicht verbunden</translation>
    </message>
    <message id="keine Nutzungsdaten">
        <source></source>
        <translation>keine Nutzungsdaten</translation>
    </message>
    <message id="kein Fensterlimit">
        <source></source>
        <translation>kein Fensterlimit</translation>
    </message>
    <message id="frei ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>frei ab %@</numerusform>
            <numerusform>frei ab %@</numerusform>
        </translation>
    </message>
    <message id="anmelden">
        <source></source>
        <translation>anmelden</translation>
    </message>
    <message id="freigeben">
        <source></source>
        <translation>freigeben</translation>
    </message>
    <message id="frei">
        <source></source>
        <translation>frei</translation>
    </message>
    <message id="neu ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>neu ab %@</numerusform>
            <numerusform>neu ab %@</numerusform>
        </translation>
    </message>
    <message id="bis %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>bis %@</numerusform>
            <numerusform>bis %@</numerusform>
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
            <numerusform>%@ zurückgesetzt</numerusform>
            <numerusform>%@ zurückgesetzt</numerusform>
        </translation>
    </message>
    <message id="noch keine Nutzung gelesen">
        <source></source>
        <translation>noch keine Nutzung gelesen</translation>
    </message>
    <message id="Bedienungshilfen für kelto fehlen">
        <source></source>
        <translation>Bedienungshilfen für kelto fehlen</translation>
    </message>
    <message id="keine Nutzung gemeldet">
        <source></source>
        <translation>keine Nutzung gemeldet</translation>
    </message>
    <message id="Limit erreicht · keine Freigabezeit gemeldet">
        <source></source>
        <translation>Limit erreicht · keine Freigabezeit gemeldet</translation>
    </message>
    <message id="↻">
        <source></source>
        <translation>↻</translation>
    </message>
    <message id="Freigabezeit erreicht · Nutzungsdaten werden aktualisiert">
        <source></source>
        <translation>Freigabezeit erreicht · Nutzungsdaten werden aktualisiert</translation>
    </message>
    <message id="Wieder verfügbar ab %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Wieder verfügbar ab %@</numerusform>
            <numerusform>Wieder verfügbar ab %@</numerusform>
        </translation>
    </message>
    <message id="in der Warteschlange">
        <source></source>
        <translation>in der Warteschlange</translation>
    </message>
    <message id="läuft">
        <source></source>
        <translation>läuft</translation>
    </message>
    <message id="wartet auf dich">
        <source></source>
        <translation>wartet auf dich</translation>
    </message>
    <message id="fertig">
        <source></source>
        <translation>fertig</translation>
    </message>
    <message id="Fehler">
        <source></source>
        <translation>Fehler</translation>
    </message>
    <message id="abgebrochen">
        <source></source>
        <translation>abgebrochen</translation>
    </message>
    <message id="%@: Fehler" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: Fehler</numerusform>
            <numerusform>%@: Fehler</numerusform>
        </translation>
    </message>
    <message id="%@: abgebrochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: abgebrochen</numerusform>
            <numerusform>%@: abgebrochen</numerusform>
        </translation>
    </message>
    <message id="%@ ist fertig" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ ist fertig</numerusform>
            <numerusform>%@ ist fertig</numerusform>
        </translation>
    </message>
    <message id="Werkzeug">
        <source></source>
        <translation>Werkzeug</translation>
    </message>
    <message id="Ohne Titel">
        <source></source>
        <translation>Ohne Titel</translation>
    </message>
    <message id="Neue Mitteilung">
        <source></source>
        <translation>Neue Mitteilung</translation>
    </message>
    <message id="bereit">
        <source></source>
        <translation>bereit</translation>
    </message>
    <message id="%1 schreibt">
        <source></source>
        <translation>%1 schreibt</translation>
    </message>
    <message id="Ton-Ausgabe">
        <source></source>
        <translation>Ton-Ausgabe</translation>
    </message>
    <message id="Netzteil verbunden">
        <source></source>
        <translation>Netzteil verbunden</translation>
    </message>
    <message id="Netzteil getrennt">
        <source></source>
        <translation>Netzteil getrennt</translation>
    </message>
    <message id="Feststelltaste">
        <source></source>
        <translation>Feststelltaste</translation>
    </message>
    <message id="An">
        <source></source>
        <translation>An</translation>
    </message>
    <message id="Aus">
        <source></source>
        <translation>Aus</translation>
    </message>
    <message id="Nichts">
        <source></source>
        <translation>Nichts</translation>
    </message>
    <message id="Agenten-Balken">
        <source></source>
        <translation>Agenten-Balken</translation>
    </message>
    <message id="Agenten-Ringe">
        <source></source>
        <translation>Agenten-Ringe</translation>
    </message>
    <message id="Haupt-Agent %">
        <source></source>
        <translation>Haupt-Agent %</translation>
    </message>
    <message id="Haupt-Agent Ring">
        <source></source>
        <translation>Haupt-Agent Ring</translation>
    </message>
    <message id="Nächster Reset">
        <source></source>
        <translation>Nächster Reset</translation>
    </message>
    <message id="Chat-Status">
        <source></source>
        <translation>Chat-Status</translation>
    </message>
    <message id="Uhrzeit">
        <source></source>
        <translation>Uhrzeit</translation>
    </message>
    <message id="Datum">
        <source></source>
        <translation>Datum</translation>
    </message>
    <message id="Kalenderwoche">
        <source></source>
        <translation>Kalenderwoche</translation>
    </message>
    <message id="Zweite Zeitzone">
        <source></source>
        <translation>Zweite Zeitzone</translation>
    </message>
    <message id="Countdown">
        <source></source>
        <translation>Countdown</translation>
    </message>
    <message id="Tagesfortschritt">
        <source></source>
        <translation>Tagesfortschritt</translation>
    </message>
    <message id="Jahresfortschritt">
        <source></source>
        <translation>Jahresfortschritt</translation>
    </message>
    <message id="Sonne auf/unter">
        <source></source>
        <translation>Sonne auf/unter</translation>
    </message>
    <message id="Mondphase">
        <source></source>
        <translation>Mondphase</translation>
    </message>
    <message id="Nächster Termin">
        <source></source>
        <translation>Nächster Termin</translation>
    </message>
    <message id="Erinnerungen">
        <source></source>
        <translation>Erinnerungen</translation>
    </message>
    <message id="Lesezeichen">
        <source></source>
        <translation>Lesezeichen</translation>
    </message>
    <message id="Spotify">
        <source></source>
        <translation>Spotify</translation>
    </message>
    <message id="Eigener Text">
        <source></source>
        <translation>Eigener Text</translation>
    </message>
    <message id="Akku">
        <source></source>
        <translation>Akku</translation>
    </message>
    <message id="CPU">
        <source></source>
        <translation>CPU</translation>
    </message>
    <message id="Arbeitsspeicher">
        <source></source>
        <translation>Arbeitsspeicher</translation>
    </message>
    <message id="Festplatte frei">
        <source></source>
        <translation>Festplatte frei</translation>
    </message>
    <message id="Netzwerk-Tempo">
        <source></source>
        <translation>Netzwerk-Tempo</translation>
    </message>
    <message id="Lautstärke">
        <source></source>
        <translation>Lautstärke</translation>
    </message>
    <message id="Laufzeit">
        <source></source>
        <translation>Laufzeit</translation>
    </message>
    <message id="Tastatursprache">
        <source></source>
        <translation>Tastatursprache</translation>
    </message>
    <message id="Kamera &amp; Mikro">
        <source></source>
        <translation>Kamera &amp; Mikro</translation>
    </message>
    <message id="Wach bleiben">
        <source></source>
        <translation>Wach bleiben</translation>
    </message>
    <message id="Ohne Projekt">
        <source></source>
        <translation>Ohne Projekt</translation>
    </message>
    <message id="gerade">
        <source></source>
        <translation>gerade</translation>
    </message>
    <message id="Bild %@ um %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Bild %@ um %@</numerusform>
            <numerusform>Bild %@ um %@</numerusform>
        </translation>
    </message>
    <message id="Kartengröße">
        <source></source>
        <translation>Kartengröße</translation>
    </message>
    <message id="Kleine Karten">
        <source></source>
        <translation>Kleine Karten</translation>
    </message>
    <message id="Große Karten">
        <source></source>
        <translation>Große Karten</translation>
    </message>
    <message id="Start">
        <source></source>
        <translation>Start</translation>
    </message>
    <message id="Seite %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Seite %lld</numerusform>
            <numerusform>Seite %lld</numerusform>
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
        <translation>Seite hinzufügen</translation>
    </message>
    <message id="Einstellungen">
        <source></source>
        <translation>Einstellungen</translation>
    </message>
    <message id="gerade eben">
        <source></source>
        <translation>gerade eben</translation>
    </message>
    <message id="vor %lld Min." numerus="yes">
        <source></source>
        <translation>
            <numerusform>vor %lld Min.</numerusform>
            <numerusform>vor %lld Min.</numerusform>
        </translation>
    </message>
    <message id="vor %lld Std." numerus="yes">
        <source></source>
        <translation>
            <numerusform>vor %lld Std.</numerusform>
            <numerusform>vor %lld Std.</numerusform>
        </translation>
    </message>
    <message id="gestern">
        <source></source>
        <translation>gestern</translation>
    </message>
    <message id="vor %lld Tagen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>vor %lld Tagen</numerusform>
            <numerusform>vor %lld Tagen</numerusform>
        </translation>
    </message>
    <message id="Alle Mitteilungen">
        <source></source>
        <translation>Alle Mitteilungen</translation>
    </message>
    <message id="%lld Prozent" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld Prozent</numerusform>
            <numerusform>%lld Prozent</numerusform>
        </translation>
    </message>
    <message id="Öffnet die Mitteilung in ihrer App">
        <source></source>
        <translation>Öffnet die Mitteilung in ihrer App</translation>
    </message>
    <message id="Schließen (Esc)">
        <source></source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message id="Liste schließen">
        <source></source>
        <translation>Liste schließen</translation>
    </message>
    <message id="Alle löschen">
        <source></source>
        <translation>Alle löschen</translation>
    </message>
    <message id="Mitteilungen anderer Apps">
        <source></source>
        <translation>Mitteilungen anderer Apps</translation>
    </message>
    <message id="Weitere %lld anzeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Weitere %lld anzeigen</numerusform>
            <numerusform>Weitere %lld anzeigen</numerusform>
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
        <translation>Keine Mitteilungen</translation>
    </message>
    <message id="In %@ öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>In %@ öffnen</numerusform>
            <numerusform>In %@ öffnen</numerusform>
        </translation>
    </message>
    <message id="Aus keltos Liste entfernen — die Mitteilung selbst bleibt">
        <source></source>
        <translation>Aus keltos Liste entfernen — die Mitteilung selbst bleibt</translation>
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
        <translation>Mitteilung</translation>
    </message>
    <message id="Entfernen">
        <source></source>
        <translation>Entfernen</translation>
    </message>
    <message id="kelto: Wach bleiben">
        <source></source>
        <translation>kelto: Wach bleiben</translation>
    </message>
    <message id="Unbegrenzt">
        <source></source>
        <translation>Unbegrenzt</translation>
    </message>
    <message id="15 Minuten">
        <source></source>
        <translation>15 Minuten</translation>
    </message>
    <message id="30 Minuten">
        <source></source>
        <translation>30 Minuten</translation>
    </message>
    <message id="1 Stunde">
        <source></source>
        <translation>1 Stunde</translation>
    </message>
    <message id="2 Stunden">
        <source></source>
        <translation>2 Stunden</translation>
    </message>
    <message id="4 Stunden">
        <source></source>
        <translation>4 Stunden</translation>
    </message>
    <message id="%@ · %@ neu %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ · %@ neu %@</numerusform>
            <numerusform>%@ · %@ neu %@</numerusform>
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
        <translation>Neumond</translation>
    </message>
    <message id="Halbmond">
        <source></source>
        <translation>Halbmond</translation>
    </message>
    <message id="Vollmond">
        <source></source>
        <translation>Vollmond</translation>
    </message>
    <message id="zunehmend">
        <source></source>
        <translation>zunehmend</translation>
    </message>
    <message id="abnehmend">
        <source></source>
        <translation>abnehmend</translation>
    </message>
    <message id="aus">
        <source></source>
        <translation>aus</translation>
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
            <numerusform>KW %lld</numerusform>
            <numerusform>KW %lld</numerusform>
        </translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>Text</translation>
    </message>
    <message id="Ort unter Einstellungen → Icons eintragen">
        <source></source>
        <translation>Ort unter Einstellungen → Seiten &amp; Widgets eintragen</translation>
    </message>
    <message id="Sonnenaufgang">
        <source></source>
        <translation>Sonnenaufgang</translation>
    </message>
    <message id="Sonnenuntergang">
        <source></source>
        <translation>Sonnenuntergang</translation>
    </message>
    <message id="Sonnig">
        <source></source>
        <translation>Sonnig</translation>
    </message>
    <message id="Klar">
        <source></source>
        <translation>Klar</translation>
    </message>
    <message id="Überwiegend sonnig">
        <source></source>
        <translation>Überwiegend sonnig</translation>
    </message>
    <message id="Überwiegend klar">
        <source></source>
        <translation>Überwiegend klar</translation>
    </message>
    <message id="Teilweise bewölkt">
        <source></source>
        <translation>Teilweise bewölkt</translation>
    </message>
    <message id="Nebel">
        <source></source>
        <translation>Nebel</translation>
    </message>
    <message id="Nieselregen">
        <source></source>
        <translation>Nieselregen</translation>
    </message>
    <message id="Gefrierender Niesel">
        <source></source>
        <translation>Gefrierender Niesel</translation>
    </message>
    <message id="Leichter Regen">
        <source></source>
        <translation>Leichter Regen</translation>
    </message>
    <message id="Regen">
        <source></source>
        <translation>Regen</translation>
    </message>
    <message id="Starker Regen">
        <source></source>
        <translation>Starker Regen</translation>
    </message>
    <message id="Gefrierender Regen">
        <source></source>
        <translation>Gefrierender Regen</translation>
    </message>
    <message id="Schnee">
        <source></source>
        <translation>Schnee</translation>
    </message>
    <message id="Schneegriesel">
        <source></source>
        <translation>Schneegriesel</translation>
    </message>
    <message id="Regenschauer">
        <source></source>
        <translation>Regenschauer</translation>
    </message>
    <message id="Schneeschauer">
        <source></source>
        <translation>Schneeschauer</translation>
    </message>
    <message id="Gewitter">
        <source></source>
        <translation>Gewitter</translation>
    </message>
    <message id="Gewitter mit Hagel">
        <source></source>
        <translation>Gewitter mit Hagel</translation>
    </message>
    <message id="Bewölkt">
        <source></source>
        <translation>Bewölkt</translation>
    </message>
    <message id="Ort fehlt">
        <source></source>
        <translation>Ort fehlt</translation>
    </message>
    <message id="Lädt …">
        <source></source>
        <translation>Lädt …</translation>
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
        <translation>Indien</translation>
    </message>
    <message id="Singapur">
        <source></source>
        <translation>Singapur</translation>
    </message>
    <message id="Shanghai">
        <source></source>
        <translation>Shanghai</translation>
    </message>
    <message id="Tokio">
        <source></source>
        <translation>Tokio</translation>
    </message>
    <message id="Sydney">
        <source></source>
        <translation>Sydney</translation>
    </message>
    <message id="Lesezeichen %@ öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Lesezeichen %@ öffnen</numerusform>
            <numerusform>Lesezeichen %@ öffnen</numerusform>
        </translation>
    </message>
    <message id="Adresse unter Einstellungen → Links &amp; Rechts eintragen">
        <source></source>
        <translation>Adresse unter Einstellungen → Seiten &amp; Widgets eintragen</translation>
    </message>
    <message id="jetzt">
        <source></source>
        <translation>jetzt</translation>
    </message>
    <message id="%@ ist fertig und wartet auf dich" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ ist fertig und wartet auf dich</numerusform>
            <numerusform>%@ ist fertig und wartet auf dich</numerusform>
        </translation>
    </message>
    <message id="%lld von %lld Sitzungen arbeiten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld von %lld Sitzungen arbeiten</numerusform>
            <numerusform>%lld von %lld Sitzungen arbeiten</numerusform>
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
        <translation>Ort unter Einstellungen → Seiten &amp; Widgets eintragen</translation>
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
        <translation>heute</translation>
    </message>
    <message id="%lld T" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld T</numerusform>
            <numerusform>%lld T</numerusform>
        </translation>
    </message>
    <message id="%@ entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ entfernen</numerusform>
            <numerusform>%@ entfernen</numerusform>
        </translation>
    </message>
    <message id="%@ nach links" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ nach links</numerusform>
            <numerusform>%@ nach links</numerusform>
        </translation>
    </message>
    <message id="%@ nach rechts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ nach rechts</numerusform>
            <numerusform>%@ nach rechts</numerusform>
        </translation>
    </message>
    <message id="Größe: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Größe: %@</numerusform>
            <numerusform>Größe: %@</numerusform>
        </translation>
    </message>
    <message id="Auf Seite %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Auf Seite %lld</numerusform>
            <numerusform>Auf Seite %lld</numerusform>
        </translation>
    </message>
    <message id="Ziehen ändert die Größe">
        <source></source>
        <translation>Ziehen ändert die Größe</translation>
    </message>
    <message id="Größe von %@ ändern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Größe von %@ ändern</numerusform>
            <numerusform>Größe von %@ ändern</numerusform>
        </translation>
    </message>
    <message id="Hier ein Widget einsetzen (%@)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Hier ein Widget einsetzen (%@)</numerusform>
            <numerusform>Hier ein Widget einsetzen (%@)</numerusform>
        </translation>
    </message>
    <message id="Leerer Platz, Spalte %lld, Reihe %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Leerer Platz, Spalte %lld, Reihe %lld</numerusform>
            <numerusform>Leerer Platz, Spalte %lld, Reihe %lld</numerusform>
        </translation>
    </message>
    <message id="Widgets wählen">
        <source></source>
        <translation>Widgets wählen</translation>
    </message>
    <message id="Diese Seite ist leer">
        <source></source>
        <translation>Diese Seite ist leer</translation>
    </message>
    <message id="Fertig">
        <source></source>
        <translation>Fertig</translation>
    </message>
    <message id="Widgets bearbeiten …">
        <source></source>
        <translation>Widgets bearbeiten …</translation>
    </message>
    <message id="Ziehen verteilt die Breite zwischen %@ und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Ziehen verteilt die Breite zwischen %@ und %@</numerusform>
            <numerusform>Ziehen verteilt die Breite zwischen %@ und %@</numerusform>
        </translation>
    </message>
    <message id="Grenze zwischen %@ und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Grenze zwischen %@ und %@</numerusform>
            <numerusform>Grenze zwischen %@ und %@</numerusform>
        </translation>
    </message>
    <message id="Größe wählen">
        <source></source>
        <translation>Größe wählen</translation>
    </message>
    <message id="Nur diese Größe">
        <source></source>
        <translation>Nur diese Größe</translation>
    </message>
    <message id="Größe %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Größe %@</numerusform>
            <numerusform>Größe %@</numerusform>
        </translation>
    </message>
    <message id="%@ — so ist es jetzt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ — so ist es jetzt</numerusform>
            <numerusform>%@ — so ist es jetzt</numerusform>
        </translation>
    </message>
    <message id="%1$@ als %2$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1$@ als %2$@</numerusform>
            <numerusform>%1$@ als %2$@</numerusform>
        </translation>
    </message>
    <message id="%@: kein Platz in der Reihe" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: kein Platz in der Reihe</numerusform>
            <numerusform>%@: kein Platz in der Reihe</numerusform>
        </translation>
    </message>
    <message id="Zeigt, was gerade läuft — Timer, arbeitende Agenten, Musik. Läuft nichts, das hier Gewählte.">
        <source></source>
        <translation>Zeigt, was gerade läuft — Timer, arbeitende Agenten, Musik. Läuft nichts, das hier Gewählte.</translation>
    </message>
    <message id="Automatisch">
        <source></source>
        <translation>Automatisch</translation>
    </message>
    <message id="Zur Seite hinzufügen">
        <source></source>
        <translation>Zur Seite hinzufügen</translation>
    </message>
    <message id="%@: kein Platz — erst ein Widget entfernen oder verkleinern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: kein Platz — erst ein Widget entfernen oder verkleinern</numerusform>
            <numerusform>%@: kein Platz — erst ein Widget entfernen oder verkleinern</numerusform>
        </translation>
    </message>
    <message id="Kein Platz auf dieser Seite">
        <source></source>
        <translation>Kein Platz auf dieser Seite</translation>
    </message>
    <message id="Alle Widgets sind schon verteilt">
        <source></source>
        <translation>Alle Widgets sind schon verteilt</translation>
    </message>
    <message id="Verwerfen">
        <source></source>
        <translation>Verwerfen</translation>
    </message>
    <message id="Übernehmen">
        <source></source>
        <translation>Übernehmen</translation>
    </message>
    <message id="Seite bleibt doch">
        <source></source>
        <translation>Seite bleibt doch</translation>
    </message>
    <message id="Seite entfernen">
        <source></source>
        <translation>Seite entfernen</translation>
    </message>
    <message id="Neue Seite">
        <source></source>
        <translation>Neue Seite</translation>
    </message>
    <message id="Keine Seite mehr frei">
        <source></source>
        <translation>Keine Seite mehr frei</translation>
    </message>
    <message id="Schon allein">
        <source></source>
        <translation>Schon allein</translation>
    </message>
    <message id="Loslassen öffnet eine neue Seite mit diesem Widget">
        <source></source>
        <translation>Loslassen öffnet eine neue Seite mit diesem Widget</translation>
    </message>
    <message id="Hier geht keine neue Seite">
        <source></source>
        <translation>Hier geht keine neue Seite</translation>
    </message>
    <message id="—">
        <source></source>
        <translation>—</translation>
    </message>
    <message id="✓ Standard">
        <source></source>
        <translation>✓ Standard</translation>
    </message>
    <message id="✓">
        <source></source>
        <translation>✓</translation>
    </message>
    <message id="Bearbeiten">
        <source></source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="Komplikation %@ entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Komplikation %@ entfernen</numerusform>
            <numerusform>Komplikation %@ entfernen</numerusform>
        </translation>
    </message>
    <message id="Ziehen oder klicken: klein">
        <source></source>
        <translation>Ziehen oder klicken: klein</translation>
    </message>
    <message id="Ziehen oder klicken: groß, die ganze Seite">
        <source></source>
        <translation>Ziehen oder klicken: groß, die ganze Seite</translation>
    </message>
    <message id="%@ verkleinern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ verkleinern</numerusform>
            <numerusform>%@ verkleinern</numerusform>
        </translation>
    </message>
    <message id="%@ vergrößern" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ vergrößern</numerusform>
            <numerusform>%@ vergrößern</numerusform>
        </translation>
    </message>
    <message id="Seite doch behalten">
        <source></source>
        <translation>Seite doch behalten</translation>
    </message>
    <message id="Seite löschen — mit ✓">
        <source></source>
        <translation>Seite löschen — mit ✓</translation>
    </message>
    <message id="Seite %lld behalten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Seite %lld behalten</numerusform>
            <numerusform>Seite %lld behalten</numerusform>
        </translation>
    </message>
    <message id="Seite %lld löschen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Seite %lld löschen</numerusform>
            <numerusform>Seite %lld löschen</numerusform>
        </translation>
    </message>
    <message id="Claude Code ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.">
        <source></source>
        <translation>Claude Code ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.</translation>
    </message>
    <message id="Keine Antwort nach 10 Minuten">
        <source></source>
        <translation>Keine Antwort nach 10 Minuten</translation>
    </message>
    <message id="Claude Code ist ausgestiegen (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Claude Code ist ausgestiegen (%d)</numerusform>
            <numerusform>Claude Code ist ausgestiegen (%d)</numerusform>
        </translation>
    </message>
    <message id="Codex ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.">
        <source></source>
        <translation>Codex ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.</translation>
    </message>
    <message id="Code">
        <source></source>
        <translation>Code</translation>
    </message>
    <message id="Wähle zuerst einen vorhandenen Projektordner für Code.">
        <source></source>
        <translation>Wähle zuerst einen vorhandenen Projektordner für Code.</translation>
    </message>
    <message id="Keine Antwort">
        <source></source>
        <translation>Keine Antwort</translation>
    </message>
    <message id="Codex-CLI nicht gefunden">
        <source></source>
        <translation>Codex-CLI nicht gefunden</translation>
    </message>
    <message id="Claude Code nicht gefunden">
        <source></source>
        <translation>Claude Code nicht gefunden</translation>
    </message>
    <message id="Diese Sitzungskennung kann nicht fortgesetzt werden.">
        <source></source>
        <translation>Diese Sitzungskennung kann nicht fortgesetzt werden.</translation>
    </message>
    <message id="Der ursprüngliche Projektordner ist nicht mehr verfügbar.">
        <source></source>
        <translation>Der ursprüngliche Projektordner ist nicht mehr verfügbar.</translation>
    </message>
    <message id="Installiere die %@-Kommandozeile, um hier zu antworten." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Installiere die %@-Kommandozeile, um hier zu antworten.</numerusform>
            <numerusform>Installiere die %@-Kommandozeile, um hier zu antworten.</numerusform>
        </translation>
    </message>
    <message id="… gekürzt: Die Nachricht war zu lang, um sie ganz zu behalten.">
        <source></source>
        <translation>… gekürzt: Die Nachricht war zu lang, um sie ganz zu behalten.</translation>
    </message>
    <message id="Im Projekt läuft bereits eine Antwort in Kelto.">
        <source></source>
        <translation>Im Projekt läuft bereits eine Antwort in Kelto.</translation>
    </message>
    <message id="Diese Sitzung wurde gerade anderswo geschrieben. Antworten wird nach einer kurzen Ruhezeit freigegeben.">
        <source></source>
        <translation>Diese Sitzung wurde gerade anderswo geschrieben. Antworten wird nach einer kurzen Ruhezeit freigegeben.</translation>
    </message>
    <message id="Anmeldung geändert oder nicht bereit — bitte den Anbieter prüfen.">
        <source></source>
        <translation>Anmeldung geändert oder nicht bereit — bitte den Anbieter prüfen.</translation>
    </message>
    <message id="Der Chat wurde inzwischen woanders geändert. Bitte neu öffnen.">
        <source></source>
        <translation>Der Chat wurde inzwischen woanders geändert. Bitte neu öffnen.</translation>
    </message>
    <message id="Keine Antwort nach 15 Minuten">
        <source></source>
        <translation>Keine Antwort nach 15 Minuten</translation>
    </message>
    <message id="Sitzung oder Projektordner ungültig">
        <source></source>
        <translation>Sitzung oder Projektordner ungültig</translation>
    </message>
    <message id="Ungültige Sitzungsantwort">
        <source></source>
        <translation>Ungültige Sitzungsantwort</translation>
    </message>
    <message id="Codex ist ausgestiegen (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Codex ist ausgestiegen (%d)</numerusform>
            <numerusform>Codex ist ausgestiegen (%d)</numerusform>
        </translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>Standard</translation>
    </message>
    <message id="Sehr hoch">
        <source></source>
        <translation>Sehr hoch</translation>
    </message>
    <message id="Maximal">
        <source></source>
        <translation>Maximal</translation>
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
            <numerusform>Ordner, in dem %@ arbeiten soll</numerusform>
            <numerusform>Ordner, in dem %@ arbeiten soll</numerusform>
        </translation>
    </message>
    <message id="Auswählen">
        <source></source>
        <translation>Auswählen</translation>
    </message>
    <message id="Für %@ ist kein Chat beschrieben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Für %@ ist kein Chat beschrieben</numerusform>
            <numerusform>Für %@ ist kein Chat beschrieben</numerusform>
        </translation>
    </message>
    <message id="Die Antwortdatei für Codex lässt sich nicht anlegen.">
        <source></source>
        <translation>Die Antwortdatei für Codex lässt sich nicht anlegen.</translation>
    </message>
    <message id="Antwort %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Antwort %lld</numerusform>
            <numerusform>Antwort %lld</numerusform>
        </translation>
    </message>
    <message id="Nicht erreichbar: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Nicht erreichbar: %@</numerusform>
            <numerusform>Nicht erreichbar: %@</numerusform>
        </translation>
    </message>
    <message id="Die Antwort ist zu groß.">
        <source></source>
        <translation>Die Antwort ist zu groß.</translation>
    </message>
    <message id="Zeitüberschreitung">
        <source></source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message id="Ungültige Adresse: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Ungültige Adresse: %@</numerusform>
            <numerusform>Ungültige Adresse: %@</numerusform>
        </translation>
    </message>
    <message id="Das Token geht nur über https oder an diesen Rechner: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Das Token geht nur über https oder an diesen Rechner: %@</numerusform>
            <numerusform>Das Token geht nur über https oder an diesen Rechner: %@</numerusform>
        </translation>
    </message>
    <message id="Keine Antwort (%d)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Keine Antwort (%d)</numerusform>
            <numerusform>Keine Antwort (%d)</numerusform>
        </translation>
    </message>
    <message id="Kein Befehl beschrieben">
        <source></source>
        <translation>Kein Befehl beschrieben</translation>
    </message>
    <message id="%@ nicht gefunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ nicht gefunden</numerusform>
            <numerusform>%@ nicht gefunden</numerusform>
        </translation>
    </message>
    <message id="Anbieter einrichten">
        <source></source>
        <translation>Anbieter einrichten</translation>
    </message>
    <message id="Noch kein Agent verbunden">
        <source></source>
        <translation>Noch kein Agent verbunden</translation>
    </message>
    <message id="Verbinde deinen Claude- oder Codex-Account">
        <source></source>
        <translation>Verbinde deinen Claude- oder Codex-Account</translation>
    </message>
    <message id=" · scrollen wechselt zwischen beiden Limits, 5 h und Woche">
        <source></source>
        <translation> · scrollen wechselt zwischen beiden Limits, 5 h und Woche</translation>
    </message>
    <message id=" · klicken">
        <source></source>
        <translation> · klicken</translation>
    </message>
    <message id=" · letzter Stand">
        <source></source>
        <translation> · letzter Stand</translation>
    </message>
    <message id="Kopieren">
        <source></source>
        <translation>Kopieren</translation>
    </message>
    <message id="Code kopieren">
        <source></source>
        <translation>Code kopieren</translation>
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
        <translation>Spotify antwortet nicht</translation>
    </message>
    <message id="Öffne Spotify zuerst und versuche es dann erneut.">
        <source></source>
        <translation>Öffne Spotify zuerst und versuche es dann erneut.</translation>
    </message>
    <message id="Spotify-Steuerung erlaubt.">
        <source></source>
        <translation>Spotify-Steuerung erlaubt.</translation>
    </message>
    <message id="Zurück">
        <source></source>
        <translation>Zurück</translation>
    </message>
    <message id="Weiter">
        <source></source>
        <translation>Weiter</translation>
    </message>
    <message id="Zufall: an">
        <source></source>
        <translation>Zufall: an</translation>
    </message>
    <message id="Zufall: aus">
        <source></source>
        <translation>Zufall: aus</translation>
    </message>
    <message id="Abspielen">
        <source></source>
        <translation>Abspielen</translation>
    </message>
    <message id="Spotify öffnen">
        <source></source>
        <translation>Spotify öffnen</translation>
    </message>
    <message id="Spotify läuft nicht">
        <source></source>
        <translation>Spotify läuft nicht</translation>
    </message>
    <message id="Spotify spielt gerade nichts">
        <source></source>
        <translation>Spotify spielt gerade nichts</translation>
    </message>
    <message id="Keine Freigabe">
        <source></source>
        <translation>Keine Freigabe</translation>
    </message>
    <message id="Spielt nichts">
        <source></source>
        <translation>Spielt nichts</translation>
    </message>
    <message id="Neuen Chat beginnen">
        <source></source>
        <translation>Neuen Chat beginnen</translation>
    </message>
    <message id="Neuer Chat">
        <source></source>
        <translation>Neuer Chat</translation>
    </message>
    <message id="Standard · %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Standard · %@</numerusform>
            <numerusform>Standard · %@</numerusform>
        </translation>
    </message>
    <message id="Aufwand">
        <source></source>
        <translation>Aufwand</translation>
    </message>
    <message id="Anderer Ordner …">
        <source></source>
        <translation>Anderer Ordner …</translation>
    </message>
    <message id="Chat — nur Gespräch, keine Werkzeuge">
        <source></source>
        <translation>Chat — nur Gespräch, keine Werkzeuge</translation>
    </message>
    <message id="Code — arbeitet im Projektordner, darf Dateien ändern">
        <source></source>
        <translation>Code — arbeitet im Projektordner, darf Dateien ändern</translation>
    </message>
    <message id="Werkzeug: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Werkzeug: %@</numerusform>
            <numerusform>Werkzeug: %@</numerusform>
        </translation>
    </message>
    <message id="Im Projekt weiterschreiben …">
        <source></source>
        <translation>Im Projekt weiterschreiben …</translation>
    </message>
    <message id="Antwort senden">
        <source></source>
        <translation>Antwort senden</translation>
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
        <translation>, läuft gerade</translation>
    </message>
    <message id="Alle Sitzungen">
        <source></source>
        <translation>Alle Sitzungen</translation>
    </message>
    <message id=" · aus dem Terminal">
        <source></source>
        <translation> · aus dem Terminal</translation>
    </message>
    <message id=" · aus der %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform> · aus der %@</numerusform>
            <numerusform> · aus der %@</numerusform>
        </translation>
    </message>
    <message id="Codex-App">
        <source></source>
        <translation>Codex-App</translation>
    </message>
    <message id="Claude-App">
        <source></source>
        <translation>Claude-App</translation>
    </message>
    <message id="%@ arbeitet …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ arbeitet …</numerusform>
            <numerusform>%@ arbeitet …</numerusform>
        </translation>
    </message>
    <message id="Zu dieser Sitzung wechseln">
        <source></source>
        <translation>Zu dieser Sitzung wechseln</translation>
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
        <translation>arbeitet</translation>
    </message>
    <message id="wartet">
        <source></source>
        <translation>wartet</translation>
    </message>
    <message id="Keine Sitzung">
        <source></source>
        <translation>Keine Sitzung</translation>
    </message>
    <message id="%lld arbeitet" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld arbeitet</numerusform>
            <numerusform>%lld arbeitet</numerusform>
        </translation>
    </message>
    <message id="alle warten">
        <source></source>
        <translation>alle warten</translation>
    </message>
    <message id="Sitzungen: %lld, " numerus="yes">
        <source></source>
        <translation>
            <numerusform>Sitzungen: %lld, </numerusform>
            <numerusform>Sitzungen: %lld, </numerusform>
        </translation>
    </message>
    <message id="Sitzung">
        <source></source>
        <translation>Sitzung</translation>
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
        <translation>Im Chat öffnen</translation>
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
        <translation>Starte Claude Code oder Codex im Terminal</translation>
    </message>
    <message id="Aktueller Chat">
        <source></source>
        <translation>Aktueller Chat</translation>
    </message>
    <message id="Alle">
        <source></source>
        <translation>Alle</translation>
    </message>
    <message id="Alle Projekte">
        <source></source>
        <translation>Alle Projekte</translation>
    </message>
    <message id="Chats aktualisieren">
        <source></source>
        <translation>Chats aktualisieren</translation>
    </message>
    <message id="Der Projektordner fehlt oder der Chat arbeitet noch. Bitte zuerst prüfen.">
        <source></source>
        <translation>Der Projektordner fehlt oder der Chat arbeitet noch. Bitte zuerst prüfen.</translation>
    </message>
    <message id="Chats werden gelesen …">
        <source></source>
        <translation>Chats werden gelesen …</translation>
    </message>
    <message id="Keine lokalen Chats">
        <source></source>
        <translation>Keine lokalen Chats</translation>
    </message>
    <message id="Claude Code und Codex · Neue Chats kannst du direkt hier beginnen.">
        <source></source>
        <translation>Claude Code und Codex · Neue Chats kannst du direkt hier beginnen.</translation>
    </message>
    <message id="Alle Chats">
        <source></source>
        <translation>Alle Chats</translation>
    </message>
    <message id="Im Projekt arbeiten">
        <source></source>
        <translation>Im Projekt arbeiten</translation>
    </message>
    <message id="Code darf Dateien im ausgewählten Projekt ändern.">
        <source></source>
        <translation>Code darf Dateien im ausgewählten Projekt ändern.</translation>
    </message>
    <message id="Ohne Projekt · nur Gespräch">
        <source></source>
        <translation>Ohne Projekt · nur Gespräch</translation>
    </message>
    <message id="Anderer Projektordner …">
        <source></source>
        <translation>Anderer Projektordner …</translation>
    </message>
    <message id="Projektordner">
        <source></source>
        <translation>Projektordner</translation>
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
        <translation>Letzte Chats anzeigen</translation>
    </message>
    <message id="Aktive Sitzungen anzeigen">
        <source></source>
        <translation>Aktive Sitzungen anzeigen</translation>
    </message>
    <message id="Der Chat läuft über dein Konto">
        <source></source>
        <translation>Der Chat läuft über dein Konto</translation>
    </message>
    <message id="%@ schreibt …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ schreibt …</numerusform>
            <numerusform>%@ schreibt …</numerusform>
        </translation>
    </message>
    <message id="Nachricht an %@ …" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Nachricht an %@ …</numerusform>
            <numerusform>Nachricht an %@ …</numerusform>
        </translation>
    </message>
    <message id="Neuer Chat mit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Neuer Chat mit %@</numerusform>
            <numerusform>Neuer Chat mit %@</numerusform>
        </translation>
    </message>
    <message id="Modell, Aufwand und Modus stellst du oben ein.">
        <source></source>
        <translation>Modell, Aufwand und Modus stellst du oben ein.</translation>
    </message>
    <message id="Schreib unten los — Enter sendet.">
        <source></source>
        <translation>Schreib unten los — Enter sendet.</translation>
    </message>
    <message id="Nachricht senden">
        <source></source>
        <translation>Nachricht senden</translation>
    </message>
    <message id="Notch">
        <source></source>
        <translation>Notch</translation>
    </message>
    <message id="Inhalte">
        <source></source>
        <translation>Inhalte</translation>
    </message>
    <message id="Noch kein Anbieter eingerichtet">
        <source></source>
        <translation>Noch kein Anbieter eingerichtet</translation>
    </message>
    <message id="%@ braucht noch etwas" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ braucht noch etwas</numerusform>
            <numerusform>%@ braucht noch etwas</numerusform>
        </translation>
    </message>
    <message id="Die KI-Anbieter, mit denen kelto arbeitet — eingebaut oder von dir hinzugefügt, mit dem, was jeweils geht.">
        <source></source>
        <translation>Die KI-Anbieter, mit denen kelto arbeitet — eingebaut oder von dir hinzugefügt, mit dem, was jeweils geht.</translation>
    </message>
    <message id="Wie kelto startet und wo du die Einstellungen findest.">
        <source></source>
        <translation>Wie kelto startet und wo du die Einstellungen findest.</translation>
    </message>
    <message id="Die Sprache für kelto. Standardmäßig ist die App auf Englisch.">
        <source></source>
        <translation>Die Sprache für kelto. Standardmäßig ist die App auf Englisch.</translation>
    </message>
    <message id="Wie die geöffnete Notch aussieht — Schwarz, Liquid Glass oder Rauchglas.">
        <source></source>
        <translation>Wie die geöffnete Notch aussieht — Schwarz, Liquid Glass oder Rauchglas.</translation>
    </message>
    <message id="Wo die Notch sitzt und wie sie auf den Zeiger reagiert.">
        <source></source>
        <translation>Wo die Notch sitzt und wie sie auf den Zeiger reagiert.</translation>
    </message>
    <message id="Was links und rechts neben der Hardware-Notch steht, geschlossen und geöffnet.">
        <source></source>
        <translation>Was links und rechts neben der Hardware-Notch steht, geschlossen und geöffnet.</translation>
    </message>
    <message id="Welche Seiten die geöffnete Notch hat und was die Widgets darauf brauchen.">
        <source></source>
        <translation>Welche Seiten die geöffnete Notch hat und was die Widgets darauf brauchen.</translation>
    </message>
    <message id="Die Blase, die bei einer Mitteilung aus der Notch ploppt.">
        <source></source>
        <translation>Die Blase, die bei einer Mitteilung aus der Notch ploppt.</translation>
    </message>
    <message id="Tastenkürzel, %@-Ziffern und Wischen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Tastenkürzel, %@-Ziffern und Wischen.</numerusform>
            <numerusform>Tastenkürzel, %@-Ziffern und Wischen.</numerusform>
        </translation>
    </message>
    <message id="Welche Limits die Notch zeigt, woher sie kommen und wie oft sie neu gelesen werden.">
        <source></source>
        <translation>Welche Limits die Notch zeigt, woher sie kommen und wie oft sie neu gelesen werden.</translation>
    </message>
    <message id="Mit welchem Agenten der Chat in der Notch spricht.">
        <source></source>
        <translation>Mit welchem Agenten der Chat in der Notch spricht.</translation>
    </message>
    <message id="Dateien, die du auf die Notch ziehst, für später.">
        <source></source>
        <translation>Dateien, die du auf die Notch ziehst, für später.</translation>
    </message>
    <message id="Was du kopierst, als Liste in der Notch — Text und Bilder.">
        <source></source>
        <translation>Was du kopierst, als Liste in der Notch — Text und Bilder.</translation>
    </message>
    <message id="Batteriestände von iPhone, Apple Watch und unterstütztem Zubehör.">
        <source></source>
        <translation>Batteriestände deines Telefons und unterstützten Zubehörs.</translation>
    </message>
    <message id="Was kelto von macOS braucht, wo es Protokolle ablegt, und zurück auf Anfang.">
        <source></source>
        <translation>Was kelto vom Desktop braucht, wo es Protokolle ablegt, und zurück auf Anfang.</translation>
    </message>
    <message id="Version und Hintergrund.">
        <source></source>
        <translation>Version und Hintergrund.</translation>
    </message>
    <message id="Noch nichts beschrieben">
        <source></source>
        <translation>Noch nichts beschrieben</translation>
    </message>
    <message id="Kann: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Kann: %@</numerusform>
            <numerusform>Kann: %@</numerusform>
        </translation>
    </message>
    <message id="Für Fortgeschrittene">
        <source></source>
        <translation>Für Fortgeschrittene</translation>
    </message>
    <message id="%@ — Zeile %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ — Zeile %lld</numerusform>
            <numerusform>%@ — Zeile %lld</numerusform>
        </translation>
    </message>
    <message id="Der Anbieter wurde geladen; diese Stelle bleibt ohne Wirkung.">
        <source></source>
        <translation>Der Anbieter wurde geladen; diese Stelle bleibt ohne Wirkung.</translation>
    </message>
    <message id="Die Datei wurde nicht geladen. Prüfe Klammern und Anführungszeichen; Pflicht sind nur „id“ und „name“.">
        <source></source>
        <translation>Die Datei wurde nicht geladen. Prüfe Klammern und Anführungszeichen; Pflicht sind nur „id“ und „name“.</translation>
    </message>
    <message id="Anbieter-Dateien">
        <source></source>
        <translation>Anbieter-Dateien</translation>
    </message>
    <message id="Eine JSON-Datei pro Anbieter — „Anbieter hinzufügen“ legt sie für dich an.">
        <source></source>
        <translation>Eine JSON-Datei pro Anbieter — „Anbieter hinzufügen“ legt sie für dich an.</translation>
    </message>
    <message id="Ordner öffnen">
        <source></source>
        <translation>Ordner öffnen</translation>
    </message>
    <message id="Neu laden">
        <source></source>
        <translation>Neu laden</translation>
    </message>
    <message id="Aufbau einer Datei">
        <source></source>
        <translation>Aufbau einer Datei</translation>
    </message>
    <message id="Nutzung kommt aus einer Datei oder der Ausgabe eines Befehls: {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12, &quot;resets_at&quot;: &quot;…&quot;}]}. Chat über einen Befehl ({message} und {session} werden eingesetzt) oder über HTTP. Schlüssel gehören in den Schlüsselbund, nicht in die Datei.">
        <source></source>
        <translation>Nutzung kommt aus einer Datei oder der Ausgabe eines Befehls: {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12, &quot;resets_at&quot;: &quot;…&quot;}]}. Chat über einen Befehl ({message} und {session} werden eingesetzt) oder über HTTP. Schlüssel gehören in den Schlüsselbund, nicht in die Datei.</translation>
    </message>
    <message id="Beispiel im Ordner anlegen">
        <source></source>
        <translation>Beispiel im Ordner anlegen</translation>
    </message>
    <message id="kelto arbeitet mit deinen KI-Anbietern">
        <source></source>
        <translation>kelto arbeitet mit deinen KI-Anbietern</translation>
    </message>
    <message id="Wie viel vom Limit übrig ist — auf einen Blick in der Notch">
        <source></source>
        <translation>Wie viel vom Limit übrig ist — auf einen Blick in der Notch</translation>
    </message>
    <message id="Kurz fragen, ohne die App zu wechseln">
        <source></source>
        <translation>Kurz fragen, ohne die App zu wechseln</translation>
    </message>
    <message id="Laufende Sitzungen von Claude Code und Codex">
        <source></source>
        <translation>Laufende Sitzungen von Claude Code und Codex</translation>
    </message>
    <message id="Wähle unten einen Anbieter, den du benutzt, oder füge einen eigenen hinzu. Timer, Musik, Ablage und Zwischenablage funktionieren auch ganz ohne Anbieter.">
        <source></source>
        <translation>Wähle unten einen Anbieter, den du benutzt, oder füge einen eigenen hinzu. Timer, Musik, Ablage und Zwischenablage funktionieren auch ganz ohne Anbieter.</translation>
    </message>
    <message id="Einrichten">
        <source></source>
        <translation>Einrichten</translation>
    </message>
    <message id="Hinzufügen">
        <source></source>
        <translation>Hinzufügen</translation>
    </message>
    <message id="Öffnen">
        <source></source>
        <translation>Öffnen</translation>
    </message>
    <message id="In kelto">
        <source></source>
        <translation>In kelto</translation>
    </message>
    <message id="„Eingerichtet“ heißt: kelto hat die Anmeldung gerade geprüft. Claude Code und die Codex-Kommandozeile halten je ein Konto angemeldet; meldest du ein anderes an, bekommt es eigenen Chat und eigene Zahlen, und die des ersten kommen zurück, wenn du wieder wechselst.">
        <source></source>
        <translation>„Eingerichtet“ heißt: kelto hat die Anmeldung gerade geprüft. Claude Code und die Codex-Kommandozeile halten je ein Konto angemeldet; meldest du ein anderes an, bekommt es eigenen Chat und eigene Zahlen, und die des ersten kommen zurück, wenn du wieder wechselst.</translation>
    </message>
    <message id="Weitere Anbieter">
        <source></source>
        <translation>Weitere Anbieter</translation>
    </message>
    <message id="Eigener Anbieter">
        <source></source>
        <translation>Eigener Anbieter</translation>
    </message>
    <message id="Für einen Dienst mit Kommandozeile oder HTTP-Schnittstelle: Nutzung, Chat oder beides.">
        <source></source>
        <translation>Für einen Dienst mit Kommandozeile oder HTTP-Schnittstelle: Nutzung, Chat oder beides.</translation>
    </message>
    <message id="Anbieter hinzufügen …">
        <source></source>
        <translation>Anbieter hinzufügen …</translation>
    </message>
    <message id="Ersteinrichtung">
        <source></source>
        <translation>Ersteinrichtung</translation>
    </message>
    <message id="Die Schritte vom ersten Start: Anbieter wählen, anmelden, prüfen, Mitteilungen.">
        <source></source>
        <translation>Die Schritte vom ersten Start: Anbieter wählen, anmelden, prüfen, Mitteilungen.</translation>
    </message>
    <message id="Einrichtung zeigen">
        <source></source>
        <translation>Einrichtung zeigen</translation>
    </message>
    <message id="Anbieter-Katalog">
        <source></source>
        <translation>Anbieter-Katalog</translation>
    </message>
    <message id="%lld bekannte KI-Anbieter und was kelto jeweils kann." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld bekannte KI-Anbieter und was kelto jeweils kann.</numerusform>
            <numerusform>%lld bekannte KI-Anbieter und was kelto jeweils kann.</numerusform>
        </translation>
    </message>
    <message id="„Nur im Browser“ öffnet die Seite des Anbieters — Chat und Aufgaben gibt es dort nicht in kelto. Mit Kommandozeile oder HTTP-Schnittstelle kannst du einen davon als eigenen Anbieter hinzufügen; ein API-Schlüssel wird meist getrennt vom Abo abgerechnet.">
        <source></source>
        <translation>„Nur im Browser“ öffnet die Seite des Anbieters — Chat und Aufgaben gibt es dort nicht in kelto. Mit Kommandozeile oder HTTP-Schnittstelle kannst du einen davon als eigenen Anbieter hinzufügen; ein API-Schlüssel wird meist getrennt vom Abo abgerechnet.</translation>
    </message>
    <message id="Mehr zu %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Mehr zu %@</numerusform>
            <numerusform>Mehr zu %@</numerusform>
        </translation>
    </message>
    <message id="Der Schlüssel steht im Klartext in der Datei.">
        <source></source>
        <translation>Der Schlüssel steht im Klartext in der Datei.</translation>
    </message>
    <message id="In den Schlüsselbund">
        <source></source>
        <translation>In den Schlüsselbund</translation>
    </message>
    <message id="Nicht mehr in kelto zeigen">
        <source></source>
        <translation>Nicht mehr in kelto zeigen</translation>
    </message>
    <message id="Datei im Finder zeigen">
        <source></source>
        <translation>Datei in der Dateiverwaltung zeigen</translation>
    </message>
    <message id="Entfernen …">
        <source></source>
        <translation>Entfernen …</translation>
    </message>
    <message id="Installieren …">
        <source></source>
        <translation>Installieren …</translation>
    </message>
    <message id="Im Terminal">
        <source></source>
        <translation>Im Terminal</translation>
    </message>
    <message id="Anmelden">
        <source></source>
        <translation>Anmelden</translation>
    </message>
    <message id="Freigeben …">
        <source></source>
        <translation>Freigeben …</translation>
    </message>
    <message id="Seite öffnen">
        <source></source>
        <translation>Seite öffnen</translation>
    </message>
    <message id="Abbrechen">
        <source></source>
        <translation>Abbrechen</translation>
    </message>
    <message id="Neu anmelden">
        <source></source>
        <translation>Neu anmelden</translation>
    </message>
    <message id="„%@“ entfernen?" numerus="yes">
        <source></source>
        <translation>
            <numerusform>„%@“ entfernen?</numerusform>
            <numerusform>„%@“ entfernen?</numerusform>
        </translation>
    </message>
    <message id="Die Datei kommt in den Papierkorb, ein gespeicherter Schlüssel aus dem Schlüsselbund.">
        <source></source>
        <translation>Die Datei kommt in den Papierkorb, ein gespeicherter Schlüssel aus dem Schlüsselbund.</translation>
    </message>
    <message id="Eigener Anbieter …">
        <source></source>
        <translation>Eigener Anbieter …</translation>
    </message>
    <message id="Anderes Konto anmelden">
        <source></source>
        <translation>Anderes Konto anmelden</translation>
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
        <translation>Anbieter oder Konto hinzufügen</translation>
    </message>
    <message id="%@: „%@“ ist kein bekanntes Feld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: „%@“ ist kein bekanntes Feld</numerusform>
            <numerusform>%@: „%@“ ist kein bekanntes Feld</numerusform>
        </translation>
    </message>
    <message id="%@: Befehl „%@“ nicht gefunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: Befehl „%@“ nicht gefunden</numerusform>
            <numerusform>%@: Befehl „%@“ nicht gefunden</numerusform>
        </translation>
    </message>
    <message id="Erlaubt">
        <source></source>
        <translation>Erlaubt</translation>
    </message>
    <message id="Kein Kalenderdienst erreichbar (Evolution Data Server). Du kannst trotzdem weiter.">
        <source></source>
        <translation>Kein Kalenderdienst erreichbar (Evolution Data Server). Du kannst trotzdem weiter.</translation>
    </message>
    <message id="Noch nicht freigegeben">
        <source></source>
        <translation>Noch nicht freigegeben</translation>
    </message>
    <message id="Ist eine Aufgabe von Claude Code oder Codex fertig, schlägt sie fehl oder bricht ab, kann macOS dir das melden — auch wenn die Notch zu ist. Ein Klick öffnet sie in der Notch.">
        <source></source>
        <translation>Ist eine Aufgabe von Claude Code oder Codex fertig, schlägt sie fehl oder bricht ab, kann dein Desktop dir das melden — auch wenn die Notch zu ist. Ein Klick öffnet sie in der Notch.</translation>
    </message>
    <message id="Fertige Aufgaben melden">
        <source></source>
        <translation>Fertige Aufgaben melden</translation>
    </message>
    <message id="Mitteilungen erlauben …">
        <source></source>
        <translation>Mitteilungen erlauben …</translation>
    </message>
    <message id="macOS-Mitteilungen erlaubt">
        <source></source>
        <translation>Desktop-Benachrichtigungen erlaubt</translation>
    </message>
    <message id="Kein Mitteilungsdienst erreichbar (org.freedesktop.Notifications). Du kannst trotzdem weiter.">
        <source></source>
        <translation>Kein Mitteilungsdienst erreichbar (org.freedesktop.Notifications). Du kannst trotzdem weiter.</translation>
    </message>
    <message id="Auf diesem System nicht verfügbar.">
        <source></source>
        <translation>Auf diesem System nicht verfügbar.</translation>
    </message>
    <message id="Diese Zugriffe brauchst du nur für die jeweiligen Widgets. Du musst sie jetzt nicht einrichten.">
        <source></source>
        <translation>Diese Zugriffe brauchst du nur für die jeweiligen Widgets. Du musst sie jetzt nicht einrichten.</translation>
    </message>
    <message id="Zeigt deine Termine heute und morgen. Zum Lesen benötigt macOS „Vollzugriff“; diese Freigabe umfasst auch Schreibzugriff. Das Kalender-Widget liest deine Termine und legt keine an.">
        <source></source>
        <translation>Zeigt deine Termine heute und morgen, gelesen aus den Kalendern deines Desktops (Evolution Data Server). Das Kalender-Widget liest deine Termine und legt keine an.</translation>
    </message>
    <message id="Kalenderzugriff anfragen …">
        <source></source>
        <translation>Kalenderzugriff anfragen …</translation>
    </message>
    <message id="Kalender-Einstellungen öffnen …">
        <source></source>
        <translation>Kalender-Einstellungen öffnen …</translation>
    </message>
    <message id="Zeigt offene Erinnerungen, hakt sie auf deinen Klick ab und kann neue anlegen. Dafür braucht kelto Lese- und Schreibzugriff auf Erinnerungen.">
        <source></source>
        <translation>Zeigt offene Erinnerungen, hakt sie auf deinen Klick ab und kann neue anlegen. Dafür braucht kelto Lese- und Schreibzugriff auf Erinnerungen.</translation>
    </message>
    <message id="Erinnerungszugriff anfragen …">
        <source></source>
        <translation>Erinnerungszugriff anfragen …</translation>
    </message>
    <message id="Erinnerungen-Einstellungen öffnen …">
        <source></source>
        <translation>Erinnerungen-Einstellungen öffnen …</translation>
    </message>
    <message id="Spotify · Automation">
        <source></source>
        <translation>Spotify · Automation</translation>
    </message>
    <message id="Liest den laufenden Titel und steuert Wiedergabe auf diesem Mac. Öffne Spotify zuerst. Beim Verbinden fragt macOS, ob kelto Spotify steuern darf. Andere Apps werden dadurch nicht pauschal freigegeben.">
        <source></source>
        <translation>Liest den laufenden Titel und steuert die Wiedergabe auf diesem Rechner. Öffne Spotify zuerst. Verbunden wird über die Medienplayer-Schnittstelle von Spotify; andere Programme werden dadurch nicht freigegeben.</translation>
    </message>
    <message id="Spotify verbinden …">
        <source></source>
        <translation>Spotify verbinden …</translation>
    </message>
    <message id="Zwischenablage und Dateiablage">
        <source></source>
        <translation>Zwischenablage und Dateiablage</translation>
    </message>
    <message id="Die Zwischenablage zeichnet Kopiertes nur auf, wenn du den Verlauf aktivierst. Die Einträge bleiben auf diesem Mac; Apps kannst du in den Einstellungen ausschließen. macOS kann beim Lesen eine Freigabe anfragen.">
        <source></source>
        <translation>Die Zwischenablage zeichnet Kopiertes nur auf, wenn du den Verlauf aktivierst. Die Einträge bleiben auf diesem Rechner; Programme kannst du in den Einstellungen ausschließen.</translation>
    </message>
    <message id="Zwischenablage-Verlauf aktivieren">
        <source></source>
        <translation>Zwischenablage-Verlauf aktivieren</translation>
    </message>
    <message id="Die Dateiablage übernimmt Dateien, die du hineinziehst oder auswählst. Zugriff auf geschützte Ordner bestätigst du gegebenenfalls direkt in macOS.">
        <source></source>
        <translation>Die Dateiablage übernimmt Dateien, die du hineinziehst oder auswählst.</translation>
    </message>
    <message id="Den Mac-Akku zeigt kelto ohne zusätzliche Freigabe. Für unterstütztes Zubehör fragt macOS beim Suchen nach Bluetooth-Zugriff. iPhone und Watch benötigen die Kelto-Begleitapps und eine bestätigte Kopplung im lokalen Netzwerk; bloße Nähe reicht nicht aus.">
        <source></source>
        <translation>Den Akku dieses Rechners zeigt kelto ohne zusätzliche Freigabe. Zubehör wird über Bluetooth gelesen; ein Telefon braucht eine bestätigte Kopplung (KDE Connect); bloße Nähe reicht nicht aus.</translation>
    </message>
    <message id="Bluetooth und lokales Netzwerk werden erst bei der Einrichtung der Geräte angefragt. Nicht jedes Apple-Zubehör stellt seine Batteriestände bereit.">
        <source></source>
        <translation>Bluetooth und lokales Netzwerk werden erst bei der Einrichtung der Geräte genutzt. Nicht jedes Zubehör stellt seinen Batteriestand bereit.</translation>
    </message>
    <message id="Dieses optionale Widget liest sichtbare Mitteilungsbanner über Bedienungshilfen. App-Namen und gegebenenfalls Vorschautexte bleiben für die aktuelle Sitzung auf deinem Mac. Aktiviere es später unter Einstellungen → Mitteilungen; dort kannst du Vorschautexte verbergen.">
        <source></source>
        <translation>Dieses optionale Widget zeigt die Benachrichtigungen anderer Programme. Programmnamen und Vorschautexte bleiben für die aktuelle Sitzung auf diesem Rechner. Aktiviere es später unter Einstellungen → Mitteilungen; dort kannst du Vorschautexte verbergen.</translation>
    </message>
    <message id="Kein Anbieter gewählt — du kannst kelto auch so nutzen und später unter Einstellungen → Anbieter einen hinzufügen.">
        <source></source>
        <translation>Kein Anbieter gewählt — du kannst kelto auch so nutzen und später unter Einstellungen → Anbieter einen hinzufügen.</translation>
    </message>
    <message id="Die Anmeldung öffnet die Seite des Anbieters im Browser. Danach liest kelto, mit welchem Konto das Werkzeug angemeldet ist.">
        <source></source>
        <translation>Die Anmeldung öffnet die Seite des Anbieters im Browser. Danach liest kelto, mit welchem Konto das Werkzeug angemeldet ist.</translation>
    </message>
    <message id="Damit Gesten in der geöffneten Notch ankommen.">
        <source></source>
        <translation>Damit Gesten in der geöffneten Notch ankommen.</translation>
    </message>
    <message id="Bedienungshilfen">
        <source></source>
        <translation>Bedienungshilfen</translation>
    </message>
    <message id="kelto verwendet diese Freigabe für zuverlässiges seitliches Wischen, bestimmte Tastenkürzel und Systemsteuerungen. Groks Nutzung und das optionale Mitteilungen-Widget benötigen sie ebenfalls.">
        <source></source>
        <translation>kelto verwendet diese Freigabe für zuverlässiges seitliches Wischen, bestimmte Tastenkürzel und Systemsteuerungen. Groks Nutzung und das optionale Mitteilungen-Widget benötigen sie ebenfalls.</translation>
    </message>
    <message id="Ohne Freigabe kannst du kelto weiterhin nutzen und Seiten anklicken. Gesten und die genannten Funktionen können eingeschränkt sein.">
        <source></source>
        <translation>Ohne Freigabe kannst du kelto weiterhin nutzen und Seiten anklicken. Gesten und die genannten Funktionen können eingeschränkt sein.</translation>
    </message>
    <message id="Aktiviere dort kelto und kehre dann zu diesem Fenster zurück.">
        <source></source>
        <translation>Aktiviere dort kelto und kehre dann zu diesem Fenster zurück.</translation>
    </message>
    <message id="Nur freigeben, wenn du diese Funktionen möchtest. Du kannst die Freigabe später in Datenschutz &amp; Sicherheit wieder entziehen.">
        <source></source>
        <translation>Nur einschalten, wenn du diese Funktionen möchtest. Du kannst es später in den Einstellungen deines Desktops wieder ausschalten.</translation>
    </message>
    <message id="Dieser Desktop bietet keine Bedienungshilfen-Schnittstelle (AT-SPI) an.">
        <source></source>
        <translation>Dieser Desktop bietet keine Bedienungshilfen-Schnittstelle (AT-SPI) an.</translation>
    </message>
    <message id="In Systemeinstellungen ansehen …">
        <source></source>
        <translation>In den Systemeinstellungen ansehen …</translation>
    </message>
    <message id="Bedienungshilfen öffnen …">
        <source></source>
        <translation>Bedienungshilfen öffnen …</translation>
    </message>
    <message id="Claude · Schlüsselbund">
        <source></source>
        <translation>Claude · Schlüsselbund</translation>
    </message>
    <message id="Um Claudes 5-Stunden- und Wochenlimits abzurufen, liest kelto den Eintrag „Claude Code-credentials“ aus deinem Mac-Schlüsselbund. Der Zugang wird für die Anfrage an Anthropic verwendet; kelto speichert keine Kopie davon.">
        <source></source>
        <translation>Um Claudes 5-Stunden- und Wochenlimits abzurufen, liest kelto die Anmeldung von Claude Code: den Eintrag „Claude Code-credentials“ in deinem Schlüsselbund (Secret Service) oder sonst die Zugangsdatei von Claude Code. Der Zugang wird für die Anfrage an Anthropic verwendet; kelto speichert keine Kopie davon.</translation>
    </message>
    <message id="kelto liest den Eintrag auf demselben Weg wie Claude Code selbst. macOS fragt deshalb nicht nach deinem Passwort; die Freigabe erteilst du einmal hier und sie bleibt bestehen. Ohne sie bleiben die exakten Claude-Limits nicht verfügbar.">
        <source></source>
        <translation>kelto liest die Anmeldung auf demselben Weg wie Claude Code selbst. Die Freigabe erteilst du einmal hier und sie bleibt bestehen. Ohne sie bleiben die exakten Claude-Limits nicht verfügbar.</translation>
    </message>
    <message id="Claude-Schlüsselbundzugriff erlauben">
        <source></source>
        <translation>Claude-Schlüsselbundzugriff erlauben</translation>
    </message>
    <message id="Lese Eintrag …">
        <source></source>
        <translation>Lese Eintrag …</translation>
    </message>
    <message id="Wähle, was du hast — du musst nicht alles verbinden und kannst später mehr hinzufügen.">
        <source></source>
        <translation>Wähle, was du hast — du musst nicht alles verbinden und kannst später mehr hinzufügen.</translation>
    </message>
    <message id="Weitere Anbieter — Demnächst oder nur im Browser">
        <source></source>
        <translation>Weitere Anbieter — Demnächst oder nur im Browser</translation>
    </message>
    <message id="kelto zeigt deine KI-Anbieter in der Notch.">
        <source></source>
        <translation>kelto zeigt deine KI-Anbieter in der Notch.</translation>
    </message>
    <message id="Wie viel vom Limit übrig ist">
        <source></source>
        <translation>Wie viel vom Limit übrig ist</translation>
    </message>
    <message id="Chat und deine Claude-Code- und Codex-Sitzungen — weiterschreiben, wo es der Anbieter erlaubt">
        <source></source>
        <translation>Chat und deine Claude-Code- und Codex-Sitzungen — weiterschreiben, wo es der Anbieter erlaubt</translation>
    </message>
    <message id="Eine Mitteilung, wenn eine Aufgabe fertig ist">
        <source></source>
        <translation>Eine Mitteilung, wenn eine Aufgabe fertig ist</translation>
    </message>
    <message id="Du entscheidest über jeden Zugriff">
        <source></source>
        <translation>Du entscheidest über jeden Zugriff</translation>
    </message>
    <message id="Wir erklären zuerst den Zweck. Freigaben bestätigst du anschließend im Dialog von macOS. Du kannst jeden Schritt überspringen.">
        <source></source>
        <translation>Wir erklären zuerst den Zweck. Freigaben erteilst du selbst, in deinem Desktop. Du kannst jeden Schritt überspringen.</translation>
    </message>
    <message id="Deine KI-Anmeldung bleibt beim Anbieter. Für Claude fragt macOS gegebenenfalls nach dem Passwort deines Mac-Schlüsselbunds; du gibst es ausschließlich im Systemdialog ein.">
        <source></source>
        <translation>Deine KI-Anmeldung bleibt beim Anbieter. Für Claude fragt dein Schlüsselbund gegebenenfalls nach seinem Passwort; du gibst es ausschließlich in dessen eigenem Dialog ein.</translation>
    </message>
    <message id="Keine Chats aus Browsern oder Web-Apps auslesen. Was ein Anbieter nicht offiziell anbietet, zeigt kelto als „nicht verfügbar“.">
        <source></source>
        <translation>Keine Chats aus Browsern oder Web-Apps auslesen. Was ein Anbieter nicht offiziell anbietet, zeigt kelto als „nicht verfügbar“.</translation>
    </message>
    <message id="Ein Abo schließt nicht automatisch API-Nutzung ein. Wo ein API-Schlüssel nötig ist, sagt kelto das vorher.">
        <source></source>
        <translation>Ein Abo schließt nicht automatisch API-Nutzung ein. Wo ein API-Schlüssel nötig ist, sagt kelto das vorher.</translation>
    </message>
    <message id="Überspringen">
        <source></source>
        <translation>Überspringen</translation>
    </message>
    <message id="Nichts zu prüfen.">
        <source></source>
        <translation>Nichts zu prüfen.</translation>
    </message>
    <message id="Erneut prüfen">
        <source></source>
        <translation>Erneut prüfen</translation>
    </message>
    <message id="Du hast Claude nicht ausgewählt. Für deine gewählten Anbieter ist dieser Schlüsselbund-Zugriff nicht nötig.">
        <source></source>
        <translation>Du hast Claude nicht ausgewählt. Für deine gewählten Anbieter ist dieser Schlüsselbund-Zugriff nicht nötig.</translation>
    </message>
    <message id="Lokale Chats und Projekte">
        <source></source>
        <translation>Lokale Chats und Projekte</translation>
    </message>
    <message id="Für Codex und Claude Code liest kelto die lokalen Anmeldedaten, Nutzungsangaben und Sitzungen der jeweiligen Werkzeuge. Wenn du einen Chat fortsetzt, wird deine Nachricht über das ausgewählte Werkzeug an dessen Anbieter gesendet.">
        <source></source>
        <translation>Für Codex und Claude Code liest kelto die lokalen Anmeldedaten, Nutzungsangaben und Sitzungen der jeweiligen Werkzeuge. Wenn du einen Chat fortsetzt, wird deine Nachricht über das ausgewählte Werkzeug an dessen Anbieter gesendet.</translation>
    </message>
    <message id="macOS kann außerdem nach Zugriff auf einen geschützten Projektordner oder nach Automation für Terminal fragen, wenn du ihn öffnest. Erlaube das nur für Projekte, mit denen du in kelto arbeiten möchtest. Vollständiger Festplattenzugriff ist kein pauschaler Einrichtungsschritt.">
        <source></source>
        <translation>kelto liest nur die Ordner der Projekte, die du darin öffnest; einen pauschalen Zugriff auf deine Dateien richtest du nicht ein.</translation>
    </message>
    <message id="Im Terminal anmelden …">
        <source></source>
        <translation>Im Terminal anmelden …</translation>
    </message>
    <message id="Anmeldeseite öffnen">
        <source></source>
        <translation>Anmeldeseite öffnen</translation>
    </message>
    <message id="Warte auf die Anmeldung im Terminal …">
        <source></source>
        <translation>Warte auf die Anmeldung im Terminal …</translation>
    </message>
    <message id="Fahr mit dem Zeiger in die Notch oder Dynamic Island, um kelto zu öffnen.">
        <source></source>
        <translation>Fahr mit dem Zeiger in die Lasche oben am Bildschirm, um kelto zu öffnen.</translation>
    </message>
    <message id="Diese Einrichtung findest du jederzeit wieder unter Einstellungen → Anbieter → „Einrichtung zeigen“.">
        <source></source>
        <translation>Diese Einrichtung findest du jederzeit wieder unter Einstellungen → Anbieter → „Einrichtung zeigen“.</translation>
    </message>
    <message id="Fehlende Freigaben kannst du unter Einstellungen → Berechtigungen nachholen. Deine Auswahl bleibt erhalten, wenn du kelto aktualisierst.">
        <source></source>
        <translation>Fehlende Freigaben kannst du unter Einstellungen → Berechtigungen nachholen. Deine Auswahl bleibt erhalten, wenn du kelto aktualisierst.</translation>
    </message>
    <message id="Willkommen bei kelto">
        <source></source>
        <translation>Willkommen bei kelto</translation>
    </message>
    <message id="Die Notch bedienen">
        <source></source>
        <translation>Die Notch bedienen</translation>
    </message>
    <message id="Welche Anbieter nutzt du?">
        <source></source>
        <translation>Welche Anbieter nutzt du?</translation>
    </message>
    <message id="Claude sicher verbinden">
        <source></source>
        <translation>Claude sicher verbinden</translation>
    </message>
    <message id="Verbindung prüfen">
        <source></source>
        <translation>Verbindung prüfen</translation>
    </message>
    <message id="Deine Widgets, deine Freigaben">
        <source></source>
        <translation>Deine Widgets, deine Freigaben</translation>
    </message>
    <message id="Schritt %lld von %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Schritt %lld von %lld</numerusform>
            <numerusform>Schritt %lld von %lld</numerusform>
        </translation>
    </message>
    <message id="Bedienungshilfen einschalten">
        <source></source>
        <translation>Bedienungshilfen einschalten</translation>
    </message>
    <message id="Schaltet die Bedienungshilfen-Schnittstelle (AT-SPI) dieser Sitzung ein.">
        <source></source>
        <translation>Schaltet die Bedienungshilfen-Schnittstelle (AT-SPI) dieser Sitzung ein.</translation>
    </message>
    <message id="Minuten oder H:MM">
        <source></source>
        <translation>Minuten oder H:MM</translation>
    </message>
    <message id="Genaue Timerdauer">
        <source></source>
        <translation>Genaue Timerdauer</translation>
    </message>
    <message id="Restzeit neu setzen · z. B. 97 oder 1:37">
        <source></source>
        <translation>Restzeit neu setzen · z. B. 97 oder 1:37</translation>
    </message>
    <message id="Minuten oder H:MM · z. B. 97 oder 1:37">
        <source></source>
        <translation>Minuten oder H:MM · z. B. 97 oder 1:37</translation>
    </message>
    <message id="Bitte 1 Minute bis 12 Stunden eingeben.">
        <source></source>
        <translation>Bitte 1 Minute bis 12 Stunden eingeben.</translation>
    </message>
    <message id="Timerdauer">
        <source></source>
        <translation>Timerdauer</translation>
    </message>
    <message id="Minuten">
        <source></source>
        <translation>Minuten</translation>
    </message>
    <message id="Starten">
        <source></source>
        <translation>Starten</translation>
    </message>
    <message id="pausiert">
        <source></source>
        <translation>pausiert</translation>
    </message>
    <message id="Dauer einstellen …">
        <source></source>
        <translation>Dauer einstellen …</translation>
    </message>
    <message id="Genaue Dauer einstellen">
        <source></source>
        <translation>Genaue Dauer einstellen</translation>
    </message>
    <message id="Timerdauer einstellen">
        <source></source>
        <translation>Timerdauer einstellen</translation>
    </message>
    <message id="Ton am Ende: an">
        <source></source>
        <translation>Ton am Ende: an</translation>
    </message>
    <message id="Ton am Ende: aus">
        <source></source>
        <translation>Ton am Ende: aus</translation>
    </message>
    <message id="Zurücksetzen">
        <source></source>
        <translation>Zurücksetzen</translation>
    </message>
    <message id="Fokus ↔ Pause">
        <source></source>
        <translation>Fokus ↔ Pause</translation>
    </message>
    <message id="%@ läuft" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ läuft</numerusform>
            <numerusform>%@ läuft</numerusform>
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
            <numerusform>%@ Minuten</numerusform>
            <numerusform>%@ Minuten</numerusform>
        </translation>
    </message>
    <message id="Prozessor">
        <source></source>
        <translation>Prozessor</translation>
    </message>
    <message id="Speicher">
        <source></source>
        <translation>Speicher</translation>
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
            <numerusform>%@ von %@</numerusform>
            <numerusform>%@ von %@</numerusform>
        </translation>
    </message>
    <message id="%@ frei" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ frei</numerusform>
            <numerusform>%@ frei</numerusform>
        </translation>
    </message>
    <message id="Mitteilungen sind aus">
        <source></source>
        <translation>Mitteilungen sind aus</translation>
    </message>
    <message id="Freigabe fehlt">
        <source></source>
        <translation>Freigabe fehlt</translation>
    </message>
    <message id="Verbindung fehlt">
        <source></source>
        <translation>Verbindung fehlt</translation>
    </message>
    <message id="Leeren">
        <source></source>
        <translation>Leeren</translation>
    </message>
    <message id="Nur keltos Liste leeren">
        <source></source>
        <translation>Nur keltos Liste leeren</translation>
    </message>
    <message id="%lld Mitteilungen anzeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld Mitteilungen anzeigen</numerusform>
            <numerusform>%lld Mitteilungen anzeigen</numerusform>
        </translation>
    </message>
    <message id="Mitteilungen anzeigen">
        <source></source>
        <translation>Mitteilungen anzeigen</translation>
    </message>
    <message id="Neue Banner erscheinen hier. Die Liste bleibt nur bis zum Beenden.">
        <source></source>
        <translation>Neue Banner erscheinen hier. Die Liste bleibt nur bis zum Beenden.</translation>
    </message>
    <message id="Aktiviere die Mitteilungen in den Einstellungen.">
        <source></source>
        <translation>Aktiviere die Mitteilungen in den Einstellungen.</translation>
    </message>
    <message id="an">
        <source></source>
        <translation>an</translation>
    </message>
    <message id="Wach bleiben ausschalten">
        <source></source>
        <translation>Wach bleiben ausschalten</translation>
    </message>
    <message id="Mac wach halten — Rechtsklick für eine Dauer">
        <source></source>
        <translation>Rechner wach halten — Rechtsklick für eine Dauer</translation>
    </message>
    <message id="Ausschalten">
        <source></source>
        <translation>Ausschalten</translation>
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
            <numerusform>T: %lld°</numerusform>
            <numerusform>T: %lld°</numerusform>
        </translation>
    </message>
    <message id="Ort in den Einstellungen wählen">
        <source></source>
        <translation>Ort in den Einstellungen wählen</translation>
    </message>
    <message id="%@: %lld bis %lld Grad" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@: %lld bis %lld Grad</numerusform>
            <numerusform>%@: %lld bis %lld Grad</numerusform>
        </translation>
    </message>
    <message id="ganztägig">
        <source></source>
        <translation>ganztägig</translation>
    </message>
    <message id="morgen">
        <source></source>
        <translation>morgen</translation>
    </message>
    <message id="morgen · ganztägig">
        <source></source>
        <translation>morgen · ganztägig</translation>
    </message>
    <message id="läuft · bis ">
        <source></source>
        <translation>läuft · bis </translation>
    </message>
    <message id="morgen ">
        <source></source>
        <translation>morgen </translation>
    </message>
    <message id="Beitreten">
        <source></source>
        <translation>Beitreten</translation>
    </message>
    <message id="Kalender öffnen">
        <source></source>
        <translation>Kalender öffnen</translation>
    </message>
    <message id="MORGEN">
        <source></source>
        <translation>MORGEN</translation>
    </message>
    <message id="Heute und morgen frei">
        <source></source>
        <translation>Heute und morgen frei</translation>
    </message>
    <message id="Termine brauchen Zugriff">
        <source></source>
        <translation>Termine brauchen Zugriff</translation>
    </message>
    <message id="Kein Zugriff auf Kalender">
        <source></source>
        <translation>Kein Zugriff auf Kalender</translation>
    </message>
    <message id="Zugriff erlauben">
        <source></source>
        <translation>Zugriff erlauben</translation>
    </message>
    <message id="kelto braucht Zugriff auf deine Kalender">
        <source></source>
        <translation>kelto braucht Zugriff auf deine Kalender</translation>
    </message>
    <message id="Systemeinstellungen → Datenschutz → Kalender">
        <source></source>
        <translation>Einstellungen → Datenschutz → Kalender</translation>
    </message>
    <message id="Systemeinstellungen öffnen">
        <source></source>
        <translation>Systemeinstellungen öffnen</translation>
    </message>
    <message id="Kein Kalenderdienst erreichbar (Evolution Data Server)">
        <source></source>
        <translation>Kein Kalenderdienst erreichbar (Evolution Data Server)</translation>
    </message>
    <message id="Kalender frei">
        <source></source>
        <translation>Kalender frei</translation>
    </message>
    <message id="Heute und morgen keine Termine">
        <source></source>
        <translation>Heute und morgen keine Termine</translation>
    </message>
    <message id="heute und morgen">
        <source></source>
        <translation>heute und morgen</translation>
    </message>
    <message id="Heute keine Termine">
        <source></source>
        <translation>Heute keine Termine</translation>
    </message>
    <message id="Zugriff auf Kalender erlauben">
        <source></source>
        <translation>Zugriff auf Kalender erlauben</translation>
    </message>
    <message id="Zugriff auf Erinnerungen erlauben">
        <source></source>
        <translation>Zugriff auf Erinnerungen erlauben</translation>
    </message>
    <message id="offen">
        <source></source>
        <translation>offen</translation>
    </message>
    <message id="Nichts mehr offen">
        <source></source>
        <translation>Nichts mehr offen</translation>
    </message>
    <message id="kelto braucht Zugriff auf deine Erinnerungen">
        <source></source>
        <translation>kelto braucht Zugriff auf deine Erinnerungen</translation>
    </message>
    <message id="Kein Zugriff auf Erinnerungen">
        <source></source>
        <translation>Kein Zugriff auf Erinnerungen</translation>
    </message>
    <message id="Der Kalenderdienst (Evolution Data Server) antwortet nicht.">
        <source></source>
        <translation>Der Kalenderdienst (Evolution Data Server) antwortet nicht.</translation>
    </message>
    <message id="Neue Erinnerung …">
        <source></source>
        <translation>Neue Erinnerung …</translation>
    </message>
    <message id="Nicht gespeichert">
        <source></source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message id="nächstes Jahr">
        <source></source>
        <translation>nächstes Jahr</translation>
    </message>
    <message id="letztes Jahr">
        <source></source>
        <translation>letztes Jahr</translation>
    </message>
    <message id="nächsten Monat">
        <source></source>
        <translation>nächsten Monat</translation>
    </message>
    <message id="letzten Monat">
        <source></source>
        <translation>letzten Monat</translation>
    </message>
    <message id="nächste Woche">
        <source></source>
        <translation>nächste Woche</translation>
    </message>
    <message id="letzte Woche">
        <source></source>
        <translation>letzte Woche</translation>
    </message>
    <message id="übermorgen">
        <source></source>
        <translation>übermorgen</translation>
    </message>
    <message id="vorgestern">
        <source></source>
        <translation>vorgestern</translation>
    </message>
    <message id="%lld offen — Erinnerungen öffnen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld offen — Erinnerungen öffnen</numerusform>
            <numerusform>%lld offen — Erinnerungen öffnen</numerusform>
        </translation>
    </message>
    <message id="To-do: %lld offen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>To-do: %lld offen</numerusform>
            <numerusform>To-do: %lld offen</numerusform>
        </translation>
    </message>
    <message id="%@ erledigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ erledigen</numerusform>
            <numerusform>%@ erledigen</numerusform>
        </translation>
    </message>
    <message id="in %lld Jahren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>in %lld Jahren</numerusform>
            <numerusform>in %lld Jahren</numerusform>
        </translation>
    </message>
    <message id="vor %lld Jahren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>vor %lld Jahren</numerusform>
            <numerusform>vor %lld Jahren</numerusform>
        </translation>
    </message>
    <message id="in %lld Monaten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>in %lld Monaten</numerusform>
            <numerusform>in %lld Monaten</numerusform>
        </translation>
    </message>
    <message id="vor %lld Monaten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>vor %lld Monaten</numerusform>
            <numerusform>vor %lld Monaten</numerusform>
        </translation>
    </message>
    <message id="in %lld Wochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>in %lld Wochen</numerusform>
            <numerusform>in %lld Wochen</numerusform>
        </translation>
    </message>
    <message id="vor %lld Wochen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>vor %lld Wochen</numerusform>
            <numerusform>vor %lld Wochen</numerusform>
        </translation>
    </message>
    <message id="in %lld Tagen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>in %lld Tagen</numerusform>
            <numerusform>in %lld Tagen</numerusform>
        </translation>
    </message>
    <message id="in %lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>in %lld Stunden</numerusform>
            <numerusform>in %lld Stunden</numerusform>
        </translation>
    </message>
    <message id="vor %lld Stunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>vor %lld Stunden</numerusform>
            <numerusform>vor %lld Stunden</numerusform>
        </translation>
    </message>
    <message id="in %lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>in %lld Minuten</numerusform>
            <numerusform>in %lld Minuten</numerusform>
        </translation>
    </message>
    <message id="vor %lld Minuten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>vor %lld Minuten</numerusform>
            <numerusform>vor %lld Minuten</numerusform>
        </translation>
    </message>
    <message id="in %lld Sekunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>in %lld Sekunden</numerusform>
            <numerusform>in %lld Sekunden</numerusform>
        </translation>
    </message>
    <message id="vor %lld Sekunden" numerus="yes">
        <source></source>
        <translation>
            <numerusform>vor %lld Sekunden</numerusform>
            <numerusform>vor %lld Sekunden</numerusform>
        </translation>
    </message>
    <message id="Heute, %@, Kalenderwoche %lld" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Heute, %@, Kalenderwoche %lld</numerusform>
            <numerusform>Heute, %@, Kalenderwoche %lld</numerusform>
        </translation>
    </message>
    <message id="Notiz … bleibt, bis du sie löschst">
        <source></source>
        <translation>Notiz … bleibt, bis du sie löschst</translation>
    </message>
    <message id="Notiz voll – der Rest passt nicht hinein">
        <source></source>
        <translation>Notiz voll – der Rest passt nicht hinein</translation>
    </message>
    <message id="Als JPEG">
        <source></source>
        <translation>Als JPEG</translation>
    </message>
    <message id="Als PNG">
        <source></source>
        <translation>Als PNG</translation>
    </message>
    <message id="Als HEIC">
        <source></source>
        <translation>Als HEIC</translation>
    </message>
    <message id="Verkleinern">
        <source></source>
        <translation>Verkleinern</translation>
    </message>
    <message id="Ort entfernen">
        <source></source>
        <translation>Ort entfernen</translation>
    </message>
    <message id="Hintergrund entfernen">
        <source></source>
        <translation>Hintergrund entfernen</translation>
    </message>
    <message id="Text erkennen">
        <source></source>
        <translation>Text erkennen</translation>
    </message>
    <message id="Zu einem PDF">
        <source></source>
        <translation>Zu einem PDF</translation>
    </message>
    <message id="Komprimieren">
        <source></source>
        <translation>Komprimieren</translation>
    </message>
    <message id="Eine Datei ist nicht mehr verfügbar oder kelto darf nicht darauf zugreifen.">
        <source></source>
        <translation>Eine Datei ist nicht mehr verfügbar oder kelto darf nicht darauf zugreifen.</translation>
    </message>
    <message id="Nicht alle Dateien konnten abgelegt werden. Prüfe, ob sie noch verfügbar sind und kelto darauf zugreifen darf.">
        <source></source>
        <translation>Nicht alle Dateien konnten abgelegt werden. Prüfe, ob sie noch verfügbar sind und kelto darauf zugreifen darf.</translation>
    </message>
    <message id="Abgelegt — „%@“ wartet nicht, es läuft schon eine Aktion" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Abgelegt — „%@“ wartet nicht, es läuft schon eine Aktion</numerusform>
            <numerusform>Abgelegt — „%@“ wartet nicht, es läuft schon eine Aktion</numerusform>
        </translation>
    </message>
    <message id="%lld Dateien" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld Dateien</numerusform>
            <numerusform>%lld Dateien</numerusform>
        </translation>
    </message>
    <message id="Ablegen">
        <source></source>
        <translation>Ablegen</translation>
    </message>
    <message id="Ablegen und %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Ablegen und %@</numerusform>
            <numerusform>Ablegen und %@</numerusform>
        </translation>
    </message>
    <message id="passt nicht zu diesen Dateien">
        <source></source>
        <translation>passt nicht zu diesen Dateien</translation>
    </message>
    <message id="Dateien hierher ziehen">
        <source></source>
        <translation>Dateien hierher ziehen</translation>
    </message>
    <message id="Das Original bleibt, wo es ist.">
        <source></source>
        <translation>Das Original bleibt, wo es ist.</translation>
    </message>
    <message id="Übersicht">
        <source></source>
        <translation>Übersicht</translation>
    </message>
    <message id="Im Finder zeigen">
        <source></source>
        <translation>In der Dateiverwaltung zeigen</translation>
    </message>
    <message id="%lld Dateien kopieren" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld Dateien kopieren</numerusform>
            <numerusform>%lld Dateien kopieren</numerusform>
        </translation>
    </message>
    <message id="Alle auswählen">
        <source></source>
        <translation>Alle auswählen</translation>
    </message>
    <message id="%lld Dateien entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld Dateien entfernen</numerusform>
            <numerusform>%lld Dateien entfernen</numerusform>
        </translation>
    </message>
    <message id="Umwandeln">
        <source></source>
        <translation>Umwandeln</translation>
    </message>
    <message id="%@, wird abgelegt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@, wird abgelegt</numerusform>
            <numerusform>%@, wird abgelegt</numerusform>
        </translation>
    </message>
    <message id="Nicht verbunden">
        <source></source>
        <translation>Nicht verbunden</translation>
    </message>
    <message id="Kein Zubehör mit öffentlichem Batteriedienst gefunden">
        <source></source>
        <translation>Kein Zubehör mit öffentlichem Batteriedienst gefunden</translation>
    </message>
    <message id="Zubehör mit Batteriedienst suchen …">
        <source></source>
        <translation>Zubehör mit Batteriedienst suchen …</translation>
    </message>
    <message id="Zubehör verbinden …">
        <source></source>
        <translation>Zubehör verbinden …</translation>
    </message>
    <message id="Bluetooth nicht verfügbar">
        <source></source>
        <translation>Bluetooth nicht verfügbar</translation>
    </message>
    <message id="Zubehör getrennt. Letzter Ladestand bleibt mit Zeitangabe sichtbar.">
        <source></source>
        <translation>Zubehör getrennt. Letzter Ladestand bleibt mit Zeitangabe sichtbar.</translation>
    </message>
    <message id="Batteriestand empfangen">
        <source></source>
        <translation>Batteriestand empfangen</translation>
    </message>
    <message id="Telefon-Verbindungsdienst nicht erreichbar">
        <source></source>
        <translation>Telefon-Verbindungsdienst nicht erreichbar</translation>
    </message>
    <message id="Verbindung getrennt. Zum Aktualisieren erneut koppeln.">
        <source></source>
        <translation>Verbindung getrennt. Zum Aktualisieren erneut koppeln.</translation>
    </message>
    <message id="Verbunden mit %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Verbunden mit %@</numerusform>
            <numerusform>Verbunden mit %@</numerusform>
        </translation>
    </message>
    <message id="Zwei große nebeneinander">
        <source></source>
        <translation>Zwei große nebeneinander</translation>
    </message>
    <message id="Drei nebeneinander, zwei Reihen">
        <source></source>
        <translation>Drei nebeneinander, zwei Reihen</translation>
    </message>
    <message id="%@ Zeichen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ Zeichen</numerusform>
            <numerusform>%@ Zeichen</numerusform>
        </translation>
    </message>
    <message id="%lld Zeilen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld Zeilen</numerusform>
            <numerusform>%lld Zeilen</numerusform>
        </translation>
    </message>
    <message id="aus %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>aus %@</numerusform>
            <numerusform>aus %@</numerusform>
        </translation>
    </message>
    <message id="angeheftet">
        <source></source>
        <translation>angeheftet</translation>
    </message>
    <message id="Link">
        <source></source>
        <translation>Link</translation>
    </message>
    <message id="Farbe">
        <source></source>
        <translation>Farbe</translation>
    </message>
    <message id="Bild">
        <source></source>
        <translation>Bild</translation>
    </message>
    <message id="Stumm">
        <source></source>
        <translation>Stumm</translation>
    </message>
    <message id="Helligkeit">
        <source></source>
        <translation>Helligkeit</translation>
    </message>
    <message id="Hell">
        <source></source>
        <translation>Hell</translation>
    </message>
    <message id="Dunkel">
        <source></source>
        <translation>Dunkel</translation>
    </message>
    <message id="Leer lassen">
        <source></source>
        <translation>Leer lassen</translation>
    </message>
    <message id="Jeder Agent als Balken in seiner Farbe">
        <source></source>
        <translation>Jeder Agent als Balken in seiner Farbe</translation>
    </message>
    <message id="Jeder Agent als Ring">
        <source></source>
        <translation>Jeder Agent als Ring</translation>
    </message>
    <message id="Limit des Haupt-Agenten">
        <source></source>
        <translation>Limit des Haupt-Agenten</translation>
    </message>
    <message id="Haupt-Agent als Ring">
        <source></source>
        <translation>Haupt-Agent als Ring</translation>
    </message>
    <message id="Wann das knappste Limit zurückgesetzt wird">
        <source></source>
        <translation>Wann das knappste Limit zurückgesetzt wird</translation>
    </message>
    <message id="Arbeitende Sitzungen, grün wenn fertig">
        <source></source>
        <translation>Arbeitende Sitzungen, grün wenn fertig</translation>
    </message>
    <message id="Punkt, solange ein Gespräch läuft">
        <source></source>
        <translation>Punkt, solange ein Gespräch läuft</translation>
    </message>
    <message id="Stunden und Minuten">
        <source></source>
        <translation>Stunden und Minuten</translation>
    </message>
    <message id="Wochentag und Tag">
        <source></source>
        <translation>Wochentag und Tag</translation>
    </message>
    <message id="ISO-Kalenderwoche">
        <source></source>
        <translation>ISO-Kalenderwoche</translation>
    </message>
    <message id="Uhrzeit anderswo">
        <source></source>
        <translation>Uhrzeit anderswo</translation>
    </message>
    <message id="Tage bis zu einem Datum">
        <source></source>
        <translation>Tage bis zu einem Datum</translation>
    </message>
    <message id="Fokus-Timer, solange er läuft">
        <source></source>
        <translation>Fokus-Timer, solange er läuft</translation>
    </message>
    <message id="Wie viel vom Tag vorbei ist">
        <source></source>
        <translation>Wie viel vom Tag vorbei ist</translation>
    </message>
    <message id="Wie viel vom Jahr vorbei ist">
        <source></source>
        <translation>Wie viel vom Jahr vorbei ist</translation>
    </message>
    <message id="Nächster Sonnenauf- oder -untergang">
        <source></source>
        <translation>Nächster Sonnenauf- oder -untergang</translation>
    </message>
    <message id="Heutige Mondphase">
        <source></source>
        <translation>Heutige Mondphase</translation>
    </message>
    <message id="Minuten bis zum Termin">
        <source></source>
        <translation>Minuten bis zum Termin</translation>
    </message>
    <message id="Offene Erinnerungen">
        <source></source>
        <translation>Offene Erinnerungen</translation>
    </message>
    <message id="Eine Website, ein Klick">
        <source></source>
        <translation>Eine Website, ein Klick</translation>
    </message>
    <message id="Cover, solange Musik läuft">
        <source></source>
        <translation>Cover, solange Musik läuft</translation>
    </message>
    <message id="Ein Wort, ein Emoji">
        <source></source>
        <translation>Ein Wort, ein Emoji</translation>
    </message>
    <message id="Ladestand, rot unter 20 %">
        <source></source>
        <translation>Ladestand, rot unter 20 %</translation>
    </message>
    <message id="Prozessorlast">
        <source></source>
        <translation>Prozessorlast</translation>
    </message>
    <message id="Belegter Arbeitsspeicher">
        <source></source>
        <translation>Belegter Arbeitsspeicher</translation>
    </message>
    <message id="Freier Platz">
        <source></source>
        <translation>Freier Platz</translation>
    </message>
    <message id="Download pro Sekunde">
        <source></source>
        <translation>Download pro Sekunde</translation>
    </message>
    <message id="Lautstärke der Ausgabe">
        <source></source>
        <translation>Lautstärke der Ausgabe</translation>
    </message>
    <message id="Seit dem letzten Neustart">
        <source></source>
        <translation>Seit dem letzten Neustart</translation>
    </message>
    <message id="DE, EN …">
        <source></source>
        <translation>DE, EN …</translation>
    </message>
    <message id="Leuchtet, wenn eingerastet">
        <source></source>
        <translation>Leuchtet, wenn eingerastet</translation>
    </message>
    <message id="Grün/orange, wenn benutzt">
        <source></source>
        <translation>Grün/orange, wenn benutzt</translation>
    </message>
    <message id="Anzahl abgelegter Dateien">
        <source></source>
        <translation>Anzahl abgelegter Dateien</translation>
    </message>
    <message id="Anzahl kopierter Einträge">
        <source></source>
        <translation>Anzahl kopierter Einträge</translation>
    </message>
    <message id="Tasse im Ring, solange der Mac wach gehalten wird">
        <source></source>
        <translation>Tasse im Ring, solange der Rechner wach gehalten wird</translation>
    </message>
    <message id="Zeit">
        <source></source>
        <translation>Zeit</translation>
    </message>
    <message id="Tag &amp; Welt">
        <source></source>
        <translation>Tag &amp; Welt</translation>
    </message>
    <message id="Mac">
        <source></source>
        <translation>Rechner</translation>
    </message>
    <message id="Der Server antwortet nicht mit HTTP.">
        <source></source>
        <translation>Der Server antwortet nicht mit HTTP.</translation>
    </message>
    <message id="Die Adresse leitet nach %@ weiter — der Chat folgt keiner Weiterleitung." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Die Adresse leitet nach %@ weiter — der Chat folgt keiner Weiterleitung.</numerusform>
            <numerusform>Die Adresse leitet nach %@ weiter — der Chat folgt keiner Weiterleitung.</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet (HTTP %lld)." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Der Server antwortet (HTTP %lld).</numerusform>
            <numerusform>Der Server antwortet (HTTP %lld).</numerusform>
        </translation>
    </message>
    <message id="Der Server antwortet nicht — nach %lld s abgebrochen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Der Server antwortet nicht — nach %lld s abgebrochen.</numerusform>
            <numerusform>Der Server antwortet nicht — nach %lld s abgebrochen.</numerusform>
        </translation>
    </message>
    <message id="Die Antwort des Servers ist größer als %lld KB — abgebrochen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Die Antwort des Servers ist größer als %lld KB — abgebrochen.</numerusform>
            <numerusform>Die Antwort des Servers ist größer als %lld KB — abgebrochen.</numerusform>
        </translation>
    </message>
    <message id="Der Server ist nicht erreichbar: %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Der Server ist nicht erreichbar: %@</numerusform>
            <numerusform>Der Server ist nicht erreichbar: %@</numerusform>
        </translation>
    </message>
    <message id="Die Nutzungs-Datei fehlt.">
        <source></source>
        <translation>Die Nutzungs-Datei fehlt.</translation>
    </message>
    <message id="Die Nutzungs-Datei gibt es (noch) nicht — kelto liest sie, sobald sie da ist.">
        <source></source>
        <translation>Die Nutzungs-Datei gibt es (noch) nicht — kelto liest sie, sobald sie da ist.</translation>
    </message>
    <message id="Nutzungs-Befehl">
        <source></source>
        <translation>Nutzungs-Befehl</translation>
    </message>
    <message id="Chat-Befehl">
        <source></source>
        <translation>Chat-Befehl</translation>
    </message>
    <message id="Fortsetzen-Befehl">
        <source></source>
        <translation>Fortsetzen-Befehl</translation>
    </message>
    <message id="Ein Name fehlt.">
        <source></source>
        <translation>Ein Name fehlt.</translation>
    </message>
    <message id="Weder Nutzung noch Chat — der Anbieter könnte in kelto nichts.">
        <source></source>
        <translation>Weder Nutzung noch Chat — der Anbieter könnte in kelto nichts.</translation>
    </message>
    <message id="%@ fehlt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ fehlt.</numerusform>
            <numerusform>%@ fehlt.</numerusform>
        </translation>
    </message>
    <message id="%@ startet %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ startet %@</numerusform>
            <numerusform>%@ startet %@</numerusform>
        </translation>
    </message>
    <message id="„%@“ ist kein ausführbares Programm auf diesem Mac." numerus="yes">
        <source></source>
        <translation>
            <numerusform>„%@“ ist kein ausführbares Programm auf diesem Rechner.</numerusform>
            <numerusform>„%@“ ist kein ausführbares Programm auf diesem Rechner.</numerusform>
        </translation>
    </message>
    <message id="%@ braucht {message} für deine Nachricht." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ braucht {message} für deine Nachricht.</numerusform>
            <numerusform>%@ braucht {message} für deine Nachricht.</numerusform>
        </translation>
    </message>
    <message id="Die Adresse ist keine gültige URL.">
        <source></source>
        <translation>Die Adresse ist keine gültige URL.</translation>
    </message>
    <message id="Nur https — unverschlüsselt (http) nur zum eigenen Mac.">
        <source></source>
        <translation>Nur https — unverschlüsselt (http) nur zu diesem Rechner.</translation>
    </message>
    <message id="Chat geht an %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Chat geht an %@</numerusform>
            <numerusform>Chat geht an %@</numerusform>
        </translation>
    </message>
    <message id="Die Nutzung ließ sich nicht lesen (kein JSON).">
        <source></source>
        <translation>Die Nutzung ließ sich nicht lesen (kein JSON).</translation>
    </message>
    <message id="Die Nutzung hat keine „windows“ — die Notch zeigt dann keinen Balken.">
        <source></source>
        <translation>Die Nutzung hat keine „windows“ — die Notch zeigt dann keinen Balken.</translation>
    </message>
    <message id="Nutzung gelesen: %lld Fenster" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Nutzung gelesen: %lld Fenster</numerusform>
            <numerusform>Nutzung gelesen: %lld Fenster</numerusform>
        </translation>
    </message>
    <message id="Aus einer Datei">
        <source></source>
        <translation>Aus einer Datei</translation>
    </message>
    <message id="Aus einem Befehl">
        <source></source>
        <translation>Aus einem Befehl</translation>
    </message>
    <message id="Keine">
        <source></source>
        <translation>Keine</translation>
    </message>
    <message id="Befehl">
        <source></source>
        <translation>Befehl</translation>
    </message>
    <message id="Kein Chat">
        <source></source>
        <translation>Kein Chat</translation>
    </message>
    <message id="Wandle um …">
        <source></source>
        <translation>Wandle um …</translation>
    </message>
    <message id="Verkleinere …">
        <source></source>
        <translation>Verkleinere …</translation>
    </message>
    <message id="Entferne Ort …">
        <source></source>
        <translation>Entferne Ort …</translation>
    </message>
    <message id="Stelle frei …">
        <source></source>
        <translation>Stelle frei …</translation>
    </message>
    <message id="Lese Text …">
        <source></source>
        <translation>Lese Text …</translation>
    </message>
    <message id="Erstelle PDF …">
        <source></source>
        <translation>Erstelle PDF …</translation>
    </message>
    <message id="Komprimiere …">
        <source></source>
        <translation>Komprimiere …</translation>
    </message>
    <message id="%@ lässt sich nicht schreiben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ lässt sich nicht schreiben</numerusform>
            <numerusform>%@ lässt sich nicht schreiben</numerusform>
        </translation>
    </message>
    <message id="schon kleiner als %@ px" numerus="yes">
        <source></source>
        <translation>
            <numerusform>schon kleiner als %@ px</numerusform>
            <numerusform>schon kleiner als %@ px</numerusform>
        </translation>
    </message>
    <message id="kein Bild">
        <source></source>
        <translation>kein Bild</translation>
    </message>
    <message id="kein Motiv gefunden">
        <source></source>
        <translation>kein Motiv gefunden</translation>
    </message>
    <message id="kein Text gefunden">
        <source></source>
        <translation>kein Text gefunden</translation>
    </message>
    <message id="nicht lesbar">
        <source></source>
        <translation>nicht lesbar</translation>
    </message>
    <message id="weder Bild noch PDF">
        <source></source>
        <translation>weder Bild noch PDF</translation>
    </message>
    <message id="keine Datei lesbar">
        <source></source>
        <translation>keine Datei lesbar</translation>
    </message>
    <message id="kein Speicherplatz frei">
        <source></source>
        <translation>kein Speicherplatz frei</translation>
    </message>
    <message id="Abgebrochen">
        <source></source>
        <translation>Abgebrochen</translation>
    </message>
    <message id="Text kopiert (%lld Zeilen)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Text kopiert (%lld Zeilen)</numerusform>
            <numerusform>Text kopiert (%lld Zeilen)</numerusform>
        </translation>
    </message>
    <message id="1 neue Datei">
        <source></source>
        <translation>1 neue Datei</translation>
    </message>
    <message id="%lld neue Dateien" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld neue Dateien</numerusform>
            <numerusform>%lld neue Dateien</numerusform>
        </translation>
    </message>
    <message id="%lld übersprungen%@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld übersprungen%@</numerusform>
            <numerusform>%lld übersprungen%@</numerusform>
        </translation>
    </message>
    <message id="Nichts zu tun">
        <source></source>
        <translation>Nichts zu tun</translation>
    </message>
    <message id="ohne Ort">
        <source></source>
        <translation>ohne Ort</translation>
    </message>
    <message id="Format">
        <source></source>
        <translation>Format</translation>
    </message>
    <message id="%lld Seiten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld Seiten</numerusform>
            <numerusform>%lld Seiten</numerusform>
        </translation>
    </message>
    <message id="Ablage (%lld Dateien)" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Ablage (%lld Dateien)</numerusform>
            <numerusform>Ablage (%lld Dateien)</numerusform>
        </translation>
    </message>
    <message id="Die Bildwerkzeuge fehlen">
        <source></source>
        <translation>Die Bildwerkzeuge fehlen</translation>
    </message>
    <message id="Noch einmal klicken löscht alle Einträge, auch angeheftete">
        <source></source>
        <translation>Noch einmal klicken löscht alle Einträge, auch angeheftete</translation>
    </message>
    <message id="Alle Einträge löschen">
        <source></source>
        <translation>Alle Einträge löschen</translation>
    </message>
    <message id="Wirklich alle Einträge löschen">
        <source></source>
        <translation>Wirklich alle Einträge löschen</translation>
    </message>
    <message id="Liste leeren">
        <source></source>
        <translation>Liste leeren</translation>
    </message>
    <message id="Wirklich?">
        <source></source>
        <translation>Wirklich?</translation>
    </message>
    <message id="Groß ansehen">
        <source></source>
        <translation>Groß ansehen</translation>
    </message>
    <message id="Ganz lesen">
        <source></source>
        <translation>Ganz lesen</translation>
    </message>
    <message id="Im Browser öffnen">
        <source></source>
        <translation>Im Browser öffnen</translation>
    </message>
    <message id="Nicht mehr anheften">
        <source></source>
        <translation>Nicht mehr anheften</translation>
    </message>
    <message id="Anheften — bleibt oben und wird nie entfernt">
        <source></source>
        <translation>Anheften — bleibt oben und wird nie entfernt</translation>
    </message>
    <message id="Aus der Liste entfernen">
        <source></source>
        <translation>Aus der Liste entfernen</translation>
    </message>
    <message id="Kopiert den Eintrag">
        <source></source>
        <translation>Kopiert den Eintrag</translation>
    </message>
    <message id="Anheften">
        <source></source>
        <translation>Anheften</translation>
    </message>
    <message id="Bild zu groß">
        <source></source>
        <translation>Bild zu groß</translation>
    </message>
    <message id="Text oder App suchen">
        <source></source>
        <translation>Text oder App suchen</translation>
    </message>
    <message id="Kopiertes durchsuchen">
        <source></source>
        <translation>Kopiertes durchsuchen</translation>
    </message>
    <message id="Suche leeren">
        <source></source>
        <translation>Suche leeren</translation>
    </message>
    <message id="Nichts gefunden für „%@“" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Nichts gefunden für „%@“</numerusform>
            <numerusform>Nichts gefunden für „%@“</numerusform>
        </translation>
    </message>
    <message id="Zwischenablage ist aus">
        <source></source>
        <translation>Zwischenablage ist aus</translation>
    </message>
    <message id="Noch nichts kopiert">
        <source></source>
        <translation>Noch nichts kopiert</translation>
    </message>
    <message id="Einstellungen → Notch">
        <source></source>
        <translation>Einstellungen → Zwischenablage</translation>
    </message>
    <message id="Geöffnete Notch">
        <source></source>
        <translation>Geöffnete Notch</translation>
    </message>
    <message id="Die Glas-Designs zeichnet kelto selbst; die Farben dahinter scheinen nicht durch, das Glas trägt nur die gewählte Farbe. Geschlossen ist die Notch in jedem Design schwarz.">
        <source></source>
        <translation>Die Glas-Designs zeichnet kelto selbst; die Farben dahinter scheinen nicht durch, das Glas trägt nur die gewählte Farbe. Geschlossen ist die Notch in jedem Design schwarz.</translation>
    </message>
    <message id="Glasfarbe">
        <source></source>
        <translation>Glasfarbe</translation>
    </message>
    <message id="Rezir">
        <source></source>
        <translation>Rezir</translation>
    </message>
    <message id="Hintergrundfarbe">
        <source></source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message id="Der Hintergrund gilt für diese Rezir-Vorschau.">
        <source></source>
        <translation>Der Hintergrund gilt für diese Rezir-Vorschau.</translation>
    </message>
    <message id="Karte">
        <source></source>
        <translation>Karte</translation>
    </message>
    <message id="„Wie das System“ folgt der Einstellung des Desktops, Animationen zu verringern.">
        <source></source>
        <translation>„Wie das System“ folgt der Einstellung des Desktops, Animationen zu verringern.</translation>
    </message>
    <message id="Schatten unter der Karte">
        <source></source>
        <translation>Schatten unter der Karte</translation>
    </message>
    <message id="Hebt die geöffnete Karte vom Fenster dahinter ab.">
        <source></source>
        <translation>Hebt die geöffnete Karte vom Fenster dahinter ab.</translation>
    </message>
    <message id="Animationen">
        <source></source>
        <translation>Animationen</translation>
    </message>
    <message id="„Immer reduziert“ ersetzt die Federn durch kurze Überblendungen.">
        <source></source>
        <translation>„Immer reduziert“ ersetzt die Federn durch kurze Überblendungen.</translation>
    </message>
    <message id="Erscheinungsbild der Einstellungen">
        <source></source>
        <translation>Erscheinungsbild der Einstellungen</translation>
    </message>
    <message id="„Wie das System“ folgt dem hellen oder dunklen Stil des Desktops.">
        <source></source>
        <translation>„Wie das System“ folgt dem hellen oder dunklen Stil des Desktops.</translation>
    </message>
    <message id="Dieses Fenster">
        <source></source>
        <translation>Dieses Fenster</translation>
    </message>
    <message id="Die Notch zeichnet ihren Inhalt immer hell auf dunkel.">
        <source></source>
        <translation>Die Notch zeichnet ihren Inhalt immer hell auf dunkel.</translation>
    </message>
    <message id="Chats &amp; Sitzungen zeigt die lokalen Claude-Code- und Codex-Verläufe. Du kannst sie direkt fortsetzen oder im Projekt neu beginnen. Code darf Projektdateien ändern; zusätzliche Freigaben werden weiterhin vom Anbieter geprüft. Browser-Chats sind nicht Teil dieser lokalen Verläufe.">
        <source></source>
        <translation>Chats &amp; Sitzungen zeigt die lokalen Claude-Code- und Codex-Verläufe. Du kannst sie direkt fortsetzen oder im Projekt neu beginnen. Code darf Projektdateien ändern; zusätzliche Freigaben werden weiterhin vom Anbieter geprüft. Browser-Chats sind nicht Teil dieser lokalen Verläufe.</translation>
    </message>
    <message id="Anbieter …">
        <source></source>
        <translation>Anbieter …</translation>
    </message>
    <message id="Noch kein Anbieter mit Chat">
        <source></source>
        <translation>Noch kein Anbieter mit Chat</translation>
    </message>
    <message id="Richte einen ein, dann schreibst du in der Notch mit ihm.">
        <source></source>
        <translation>Richte einen ein, dann schreibst du in der Notch mit ihm.</translation>
    </message>
    <message id="Chatten mit">
        <source></source>
        <translation>Chatten mit</translation>
    </message>
    <message id="Eigene Anbieter mit Chat erscheinen hier von selbst.">
        <source></source>
        <translation>Eigene Anbieter mit Chat erscheinen hier von selbst.</translation>
    </message>
    <message id="Geöffneten Chat merken">
        <source></source>
        <translation>Geöffneten Chat merken</translation>
    </message>
    <message id="Beim Zurückkehren bleibt derselbe Chat offen. Sonst siehst du wieder die letzten Chats und Projekte. Entwürfe bleiben erhalten.">
        <source></source>
        <translation>Beim Zurückkehren bleibt derselbe Chat offen. Sonst siehst du wieder die letzten Chats und Projekte. Entwürfe bleiben erhalten.</translation>
    </message>
    <message id=". Auch in der Notch, neben der Suche.">
        <source></source>
        <translation>. Auch in der Notch, neben der Suche.</translation>
    </message>
    <message id="Aus, bis du es einschaltest. Was Passwortverwaltungen als verdeckt markieren, landet nie in der Liste. Ein Passwort, das du selbst tippst und kopierst, trägt diese Markierung nicht — deshalb startet der Schalter aus.">
        <source></source>
        <translation>Aus, bis du es einschaltest. Was Passwortverwaltungen als verdeckt markieren, landet nie in der Liste. Ein Passwort, das du selbst tippst und kopierst, trägt diese Markierung nicht — deshalb startet der Schalter aus.</translation>
    </message>
    <message id="Kopiertes merken">
        <source></source>
        <translation>Kopiertes merken</translation>
    </message>
    <message id="Text jeder Art — Links, Schnipsel, Nummern — und kopierte Bilder, auch Bildschirmfotos.">
        <source></source>
        <translation>Text jeder Art — Links, Schnipsel, Nummern — und kopierte Bilder, auch Bildschirmfotos.</translation>
    </message>
    <message id="Zugriff auf kopierte Inhalte">
        <source></source>
        <translation>Zugriff auf kopierte Inhalte</translation>
    </message>
    <message id="Frei — der Desktop fragt dafür nicht nach">
        <source></source>
        <translation>Frei — der Desktop fragt dafür nicht nach</translation>
    </message>
    <message id="Gemerkt">
        <source></source>
        <translation>Gemerkt</translation>
    </message>
    <message id="Liste">
        <source></source>
        <translation>Liste</translation>
    </message>
    <message id="Neueste zuerst, angeheftete ganz oben — sie zählen nicht zum Höchstwert und werden nie von selbst entfernt. In der Notch: tippen sucht, ↑ ↓ wählt, ⏎ kopiert, Leertaste klappt eine Karte auf. Gespeichert nur auf diesem Mac, in „Application Support/kelto“.">
        <source></source>
        <translation>Neueste zuerst, angeheftete ganz oben — sie zählen nicht zum Höchstwert und werden nie von selbst entfernt. In der Notch: tippen sucht, ↑ ↓ wählt, ⏎ kopiert, Leertaste klappt eine Karte auf. Gespeichert nur auf diesem Rechner, in „~/.local/share/kelto“.</translation>
    </message>
    <message id="%lld Einträge" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld Einträge</numerusform>
            <numerusform>%lld Einträge</numerusform>
        </translation>
    </message>
    <message id="Höchstens">
        <source></source>
        <translation>Höchstens</translation>
    </message>
    <message id="Bis die Liste voll ist">
        <source></source>
        <translation>Bis die Liste voll ist</translation>
    </message>
    <message id="1 Tag">
        <source></source>
        <translation>1 Tag</translation>
    </message>
    <message id="7 Tage">
        <source></source>
        <translation>7 Tage</translation>
    </message>
    <message id="30 Tage">
        <source></source>
        <translation>30 Tage</translation>
    </message>
    <message id="Aufbewahren">
        <source></source>
        <translation>Aufbewahren</translation>
    </message>
    <message id="Karten">
        <source></source>
        <translation>Karten</translation>
    </message>
    <message id="Nie merken aus">
        <source></source>
        <translation>Nie merken aus</translation>
    </message>
    <message id="Was du in diesen Apps kopierst, wird nicht einmal gelesen. Passwortverwaltungen stehen von Anfang an hier.">
        <source></source>
        <translation>Was du in diesen Apps kopierst, wird nicht einmal gelesen. Passwortverwaltungen stehen von Anfang an hier.</translation>
    </message>
    <message id="kelto erkennt die App am Prozess des aktiven Fensters. Fenster von Wayland-Apps und Apps aus Flatpak lassen sich so nicht zuordnen – ihre Kopien hält diese Liste nicht ab.">
        <source></source>
        <translation>kelto erkennt die App am Prozess des aktiven Fensters. Fenster von Wayland-Apps und Apps aus Flatpak lassen sich so nicht zuordnen – ihre Kopien hält diese Liste nicht ab.</translation>
    </message>
    <message id="App hinzufügen …">
        <source></source>
        <translation>App hinzufügen …</translation>
    </message>
    <message id="Noch nichts">
        <source></source>
        <translation>Noch nichts</translation>
    </message>
    <message id="Liste leeren?">
        <source></source>
        <translation>Liste leeren?</translation>
    </message>
    <message id="Alle gemerkten Einträge und Bilder werden gelöscht, auch angeheftete.">
        <source></source>
        <translation>Alle gemerkten Einträge und Bilder werden gelöscht, auch angeheftete.</translation>
    </message>
    <message id="Kürzel entfernen">
        <source></source>
        <translation>Kürzel entfernen</translation>
    </message>
    <message id="%@ hält schon ein anderes Programm. Das bisherige Kürzel bleibt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ hält schon ein anderes Programm. Das bisherige Kürzel bleibt.</numerusform>
            <numerusform>%@ hält schon ein anderes Programm. Das bisherige Kürzel bleibt.</numerusform>
        </translation>
    </message>
    <message id="%@ gibt es auf dieser Tastatur nicht. Das bisherige Kürzel bleibt." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ gibt es auf dieser Tastatur nicht. Das bisherige Kürzel bleibt.</numerusform>
            <numerusform>%@ gibt es auf dieser Tastatur nicht. Das bisherige Kürzel bleibt.</numerusform>
        </translation>
    </message>
    <message id="Diese Sitzung vergibt keine systemweiten Kürzel. Das bisherige Kürzel bleibt.">
        <source></source>
        <translation>Diese Sitzung vergibt keine systemweiten Kürzel. Das bisherige Kürzel bleibt.</translation>
    </message>
    <message id="Tasten drücken …">
        <source></source>
        <translation>Tasten drücken …</translation>
    </message>
    <message id="Aufnehmen">
        <source></source>
        <translation>Aufnehmen</translation>
    </message>
    <message id="Tastenkürzel">
        <source></source>
        <translation>Tastenkürzel</translation>
    </message>
    <message id="So geöffnet bleibt die Karte offen, bis du das Kürzel noch einmal drückst, Escape tippst oder woanders hinklickst.">
        <source></source>
        <translation>So geöffnet bleibt die Karte offen, bis du das Kürzel noch einmal drückst, Escape tippst oder woanders hinklickst.</translation>
    </message>
    <message id="Notch öffnen und schließen">
        <source></source>
        <translation>Notch öffnen und schließen</translation>
    </message>
    <message id="In jeder App, ohne Freigabe.">
        <source></source>
        <translation>In jeder App, ohne Freigabe.</translation>
    </message>
    <message id="In der geöffneten Notch">
        <source></source>
        <translation>In der geöffneten Notch</translation>
    </message>
    <message id="%@ zeigt Nummern, %@ … %@ springt zur Seite" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ zeigt Nummern, %@ … %@ springt zur Seite</numerusform>
            <numerusform>%@ zeigt Nummern, %@ … %@ springt zur Seite</numerusform>
        </translation>
    </message>
    <message id="Solange %@ gehalten wird, nimmt die Notch die Tastatur, ohne die App davor zu verdrängen. Braucht die Bedienungshilfen." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Solange %@ gehalten wird, nimmt die Notch die Tastatur, ohne das Programm davor zu verdrängen. Braucht den Bedienungshilfen-Bus.</numerusform>
            <numerusform>Solange %@ gehalten wird, nimmt die Notch die Tastatur, ohne das Programm davor zu verdrängen. Braucht den Bedienungshilfen-Bus.</numerusform>
        </translation>
    </message>
    <message id="Trackpad und Maus">
        <source></source>
        <translation>Trackpad und Maus</translation>
    </message>
    <message id="Seitlich wischen blättert">
        <source></source>
        <translation>Seitlich wischen blättert</translation>
    </message>
    <message id="Zwei Finger nach links oder rechts über der geöffneten Karte.">
        <source></source>
        <translation>Zwei Finger nach links oder rechts über der geöffneten Karte.</translation>
    </message>
    <message id="Empfindlichkeit">
        <source></source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message id="Wie weit die nächste Seite hereingezogen sein muss: Niedrig ein Drittel, Mittel ein Viertel, Hoch ein Siebtel. Ein kräftiger Schwung reicht immer.">
        <source></source>
        <translation>Wie weit die nächste Seite hereingezogen sein muss: Niedrig ein Drittel, Mittel ein Viertel, Hoch ein Siebtel. Ein kräftiger Schwung reicht immer.</translation>
    </message>
    <message id="Hoch und runter wechselt 5 Stunden und Woche">
        <source></source>
        <translation>Hoch und runter wechselt 5 Stunden und Woche</translation>
    </message>
    <message id="Auf einer Seite mit dem Agenten-Widget, für alle Agenten gemeinsam.">
        <source></source>
        <translation>Auf einer Seite mit dem Agenten-Widget, für alle Agenten gemeinsam.</translation>
    </message>
    <message id="Noch nicht gefragt">
        <source></source>
        <translation>Noch nicht gefragt</translation>
    </message>
    <message id="Kein Mitteilungsdienst erreichbar">
        <source></source>
        <translation>Kein Mitteilungsdienst erreichbar</translation>
    </message>
    <message id="Der Sitzungsbus lässt kelto nicht mithören">
        <source></source>
        <translation>Der Sitzungsbus lässt kelto nicht mithören</translation>
    </message>
    <message id="Kein Sitzungsbus zum Mithören">
        <source></source>
        <translation>Kein Sitzungsbus zum Mithören</translation>
    </message>
    <message id="Mitteilungen lassen sich nicht beobachten">
        <source></source>
        <translation>Mitteilungen lassen sich nicht beobachten</translation>
    </message>
    <message id="Hört auf neue Banner">
        <source></source>
        <translation>Hört auf neue Banner</translation>
    </message>
    <message id="Blase">
        <source></source>
        <translation>Blase</translation>
    </message>
    <message id="Größe">
        <source></source>
        <translation>Größe</translation>
    </message>
    <message id="Groß ist anderthalbmal so groß wie Mittel, Klein ein Drittel kleiner. Schrift und Symbol wachsen mit.">
        <source></source>
        <translation>Groß ist anderthalbmal so groß wie Mittel, Klein ein Drittel kleiner. Schrift und Symbol wachsen mit.</translation>
    </message>
    <message id="Aufgaben">
        <source></source>
        <translation>Aufgaben</translation>
    </message>
    <message id="Claude Code und Codex: fertig, Fehler oder abgebrochen — als macOS-Mitteilung, jede nur einmal.">
        <source></source>
        <translation>Claude Code und Codex: fertig, Fehler oder abgebrochen — als Desktop-Benachrichtigung, jede nur einmal.</translation>
    </message>
    <message id="macOS-Mitteilungen">
        <source></source>
        <translation>Desktop-Benachrichtigungen</translation>
    </message>
    <message id="Erlauben …">
        <source></source>
        <translation>Erlauben …</translation>
    </message>
    <message id="Andere Apps">
        <source></source>
        <translation>Andere Apps</translation>
    </message>
    <message id="kelto hört dafür auf dem Sitzungsbus mit, welche Mitteilungen Programme an den Mitteilungsdienst schicken. Das Banner des Desktops erscheint weiter wie immer. Nichts wird gespeichert oder protokolliert; die Liste lebt nur im Arbeitsspeicher.">
        <source></source>
        <translation>kelto hört dafür auf dem Sitzungsbus mit, welche Mitteilungen Programme an den Mitteilungsdienst schicken. Das Banner des Desktops erscheint weiter wie immer. Nichts wird gespeichert oder protokolliert; die Liste lebt nur im Arbeitsspeicher.</translation>
    </message>
    <message id="Mitteilungen anderer Apps zeigen">
        <source></source>
        <translation>Mitteilungen anderer Apps zeigen</translation>
    </message>
    <message id="Banner von Nachrichten, Mail, Kalender … erscheinen dann als Blase unter der Notch statt oben rechts. Ein Klick öffnet die Mitteilung in ihrer App, das Stapel-Symbol zeigt die letzten.">
        <source></source>
        <translation>Banner von Nachrichten, Mail, Kalender … erscheinen dann als Blase unter der Notch statt oben rechts. Ein Klick öffnet die Mitteilung in ihrer App, das Stapel-Symbol zeigt die letzten.</translation>
    </message>
    <message id="Status">
        <source></source>
        <translation>Status</translation>
    </message>
    <message id="Vorschautext verbergen">
        <source></source>
        <translation>Vorschautext verbergen</translation>
    </message>
    <message id="Dann zeigt kelto nur, von welcher App eine Mitteilung kam.">
        <source></source>
        <translation>Dann zeigt kelto nur, von welcher App eine Mitteilung kam.</translation>
    </message>
    <message id="Löschen">
        <source></source>
        <translation>Löschen</translation>
    </message>
    <message id="Gesehen">
        <source></source>
        <translation>Gesehen</translation>
    </message>
    <message id="%lld in dieser Sitzung" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld in dieser Sitzung</numerusform>
            <numerusform>%lld in dieser Sitzung</numerusform>
        </translation>
    </message>
    <message id="leer">
        <source></source>
        <translation>leer</translation>
    </message>
    <message id="Seite %lld nach links" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Seite %lld nach links</numerusform>
            <numerusform>Seite %lld nach links</numerusform>
        </translation>
    </message>
    <message id="Nach links">
        <source></source>
        <translation>Nach links</translation>
    </message>
    <message id="Seite %lld nach rechts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Seite %lld nach rechts</numerusform>
            <numerusform>Seite %lld nach rechts</numerusform>
        </translation>
    </message>
    <message id="Nach rechts">
        <source></source>
        <translation>Nach rechts</translation>
    </message>
    <message id="Seite %lld entfernen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Seite %lld entfernen</numerusform>
            <numerusform>Seite %lld entfernen</numerusform>
        </translation>
    </message>
    <message id="Seiten">
        <source></source>
        <translation>Seiten</translation>
    </message>
    <message id="Oben nach unten ist in der Notch links nach rechts; die Nummer ist die %@-Ziffer. Welche Widgets auf einer Seite liegen, änderst du in der Notch selbst — mit dem Stift links neben der Leiste. Eine Seite bleibt immer." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Oben nach unten ist in der Notch links nach rechts; die Nummer ist die %@-Ziffer. Welche Widgets auf einer Seite liegen, änderst du in der Notch selbst: im Kontextmenü der Seite mit „Widgets bearbeiten …“, auf einer leeren Seite mit „Widgets wählen“ oder mit der Aktion „Seite bearbeiten“ ihres Reiters für Bildschirmleser. Eine Seite bleibt immer.</numerusform>
            <numerusform>Oben nach unten ist in der Notch links nach rechts; die Nummer ist die %@-Ziffer. Welche Widgets auf einer Seite liegen, änderst du in der Notch selbst: im Kontextmenü der Seite mit „Widgets bearbeiten …“, auf einer leeren Seite mit „Widgets wählen“ oder mit der Aktion „Seite bearbeiten“ ihres Reiters für Bildschirmleser. Eine Seite bleibt immer.</numerusform>
        </translation>
    </message>
    <message id="Beim Öffnen">
        <source></source>
        <translation>Beim Öffnen</translation>
    </message>
    <message id="Die Karte öffnet mit">
        <source></source>
        <translation>Die Karte öffnet mit</translation>
    </message>
    <message id="Zur Ablage, wenn Dateien darin liegen">
        <source></source>
        <translation>Zur Ablage, wenn Dateien darin liegen</translation>
    </message>
    <message id="Seiten auf den Standard">
        <source></source>
        <translation>Seiten auf den Standard</translation>
    </message>
    <message id="Eine Seite mit Timer und Musik. Ablage, Zwischenablage und Chat behalten ihre Inhalte.">
        <source></source>
        <translation>Eine Seite mit Timer und Musik. Ablage, Zwischenablage und Chat behalten ihre Inhalte.</translation>
    </message>
    <message id="Sonst gilt die Auswahl darüber.">
        <source></source>
        <translation>Sonst gilt die Auswahl darüber.</translation>
    </message>
    <message id="Dafür muss die Ablage als Widget auf einer Seite liegen.">
        <source></source>
        <translation>Dafür muss die Ablage als Widget auf einer Seite liegen.</translation>
    </message>
    <message id="Angaben für Widgets">
        <source></source>
        <translation>Angaben für Widgets</translation>
    </message>
    <message id="Gilt auf den Seiten und neben der Notch. Wetter und Sonne kommen von Open-Meteo (ohne Konto), alle 30 Minuten neu. Termine und Erinnerungen fragen beim ersten Anzeigen einmal nach dem Zugriff.">
        <source></source>
        <translation>Gilt auf den Seiten und neben der Notch. Wetter und Sonne kommen von Open-Meteo (ohne Konto), alle 30 Minuten neu. Termine und Erinnerungen fragen beim ersten Anzeigen einmal nach dem Zugriff.</translation>
    </message>
    <message id="z. B. Wien">
        <source></source>
        <translation>z. B. Wien</translation>
    </message>
    <message id="Ort für Wetter und Sonne">
        <source></source>
        <translation>Ort für Wetter und Sonne</translation>
    </message>
    <message id="z. B. %@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>z. B. %@</numerusform>
            <numerusform>z. B. %@</numerusform>
        </translation>
    </message>
    <message id="z. B. Urlaub">
        <source></source>
        <translation>z. B. Urlaub</translation>
    </message>
    <message id="Countdown bis">
        <source></source>
        <translation>Countdown bis</translation>
    </message>
    <message id="z. B. 🚀 oder Fokus">
        <source></source>
        <translation>z. B. 🚀 oder Fokus</translation>
    </message>
    <message id="Freigaben">
        <source></source>
        <translation>Freigaben</translation>
    </message>
    <message id="Freigaben wie auf anderen Systemen kennt der Linux-Desktop hier nicht: Ein Dienst läuft und ist eingeschaltet, oder er ist es nicht. kelto fragt nur, wenn eine Funktion ihn braucht.">
        <source></source>
        <translation>Freigaben wie auf anderen Systemen kennt der Linux-Desktop hier nicht: Ein Dienst läuft und ist eingeschaltet, oder er ist es nicht. kelto fragt nur, wenn eine Funktion ihn braucht.</translation>
    </message>
    <message id="Einschalten">
        <source></source>
        <translation>Einschalten</translation>
    </message>
    <message id="Der Bedienungshilfen-Bus des Desktops (AT-SPI): für die %@-Ziffern, Systemsteuerungen und das Lesen anderer Fenster." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Der Bedienungshilfen-Bus des Desktops (AT-SPI): für die %@-Ziffern, Systemsteuerungen und das Lesen anderer Fenster.</numerusform>
            <numerusform>Der Bedienungshilfen-Bus des Desktops (AT-SPI): für die %@-Ziffern, Systemsteuerungen und das Lesen anderer Fenster.</numerusform>
        </translation>
    </message>
    <message id="Kalender und Erinnerungen">
        <source></source>
        <translation>Kalender und Erinnerungen</translation>
    </message>
    <message id="Evolution Data Server: Termine und Aufgaben für die Widgets.">
        <source></source>
        <translation>Evolution Data Server: Termine und Aufgaben für die Widgets.</translation>
    </message>
    <message id="Schlüsselbund">
        <source></source>
        <translation>Schlüsselbund</translation>
    </message>
    <message id="Der Secret Service des Desktops: API-Schlüssel eigener Anbieter.">
        <source></source>
        <translation>Der Secret Service des Desktops: API-Schlüssel eigener Anbieter.</translation>
    </message>
    <message id="Mithören auf dem Sitzungsbus, welche Mitteilungen Programme schicken.">
        <source></source>
        <translation>Mithören auf dem Sitzungsbus, welche Mitteilungen Programme schicken.</translation>
    </message>
    <message id="Liest Titel und steuert Wiedergabe über die Player-Schnittstelle des Desktops (MPRIS); eine Freigabe braucht es nicht, nur ein laufendes Spotify.">
        <source></source>
        <translation>Liest Titel und steuert Wiedergabe über die Player-Schnittstelle des Desktops (MPRIS); eine Freigabe braucht es nicht, nur ein laufendes Spotify.</translation>
    </message>
    <message id="Einführung zu allen Freigaben öffnen …">
        <source></source>
        <translation>Einführung zu allen Freigaben öffnen …</translation>
    </message>
    <message id="nicht verfügbar">
        <source></source>
        <translation>nicht verfügbar</translation>
    </message>
    <message id="eingeschaltet">
        <source></source>
        <translation>eingeschaltet</translation>
    </message>
    <message id="erreichbar">
        <source></source>
        <translation>erreichbar</translation>
    </message>
    <message id="antwortet nicht">
        <source></source>
        <translation>antwortet nicht</translation>
    </message>
    <message id="hört mit">
        <source></source>
        <translation>hört mit</translation>
    </message>
    <message id="Ordner">
        <source></source>
        <translation>Ordner</translation>
    </message>
    <message id="Diagnose-Protokolle">
        <source></source>
        <translation>Diagnose-Protokolle</translation>
    </message>
    <message id="claude-usage.txt und grok-usage.txt, jeweils die letzten 20 Zeilen.">
        <source></source>
        <translation>claude-usage.txt und grok-usage.txt, jeweils die letzten 20 Zeilen.</translation>
    </message>
    <message id="Eigene Anbieter">
        <source></source>
        <translation>Eigene Anbieter</translation>
    </message>
    <message id="Eine JSON-Datei pro Anbieter.">
        <source></source>
        <translation>Eine JSON-Datei pro Anbieter.</translation>
    </message>
    <message id="Zurück auf Anfang">
        <source></source>
        <translation>Zurück auf Anfang</translation>
    </message>
    <message id="Zurücksetzen …">
        <source></source>
        <translation>Zurücksetzen …</translation>
    </message>
    <message id="Alle Einstellungen zurücksetzen?">
        <source></source>
        <translation>Alle Einstellungen zurücksetzen?</translation>
    </message>
    <message id="Das lässt sich nicht rückgängig machen.">
        <source></source>
        <translation>Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message id="Alle Einstellungen">
        <source></source>
        <translation>Alle Einstellungen</translation>
    </message>
    <message id="Platzierung, Seiten, Aussehen, Gesten, Tastenkürzel. Ablage, Zwischenablage, Chats und Anmeldungen bleiben.">
        <source></source>
        <translation>Platzierung, Seiten, Aussehen, Gesten, Tastenkürzel. Ablage, Zwischenablage, Chats und Anmeldungen bleiben.</translation>
    </message>
    <message id="Zeiger">
        <source></source>
        <translation>Zeiger</translation>
    </message>
    <message id="Seitlich hineinfahren öffnet sofort">
        <source></source>
        <translation>Seitlich hineinfahren öffnet sofort</translation>
    </message>
    <message id="Kommt der Zeiger an der Kante entlang durch die Menüleiste, wartet die Notch nicht.">
        <source></source>
        <translation>Kommt der Zeiger an der Kante entlang durch die obere Leiste, wartet die Notch nicht.</translation>
    </message>
    <message id="Zeiger läuft durch die Notch">
        <source></source>
        <translation>Zeiger läuft durch die Notch</translation>
    </message>
    <message id="macOS lässt ihn über die Notch springen. kelto führt ihn unsichtbar hindurch — der Bildschirm wirkt durchgängig.">
        <source></source>
        <translation>Der Zeiger würde über die Notch springen. kelto führt ihn unsichtbar hindurch — der Bildschirm wirkt durchgängig.</translation>
    </message>
    <message id="Haptisches Feedback">
        <source></source>
        <translation>Haptisches Feedback</translation>
    </message>
    <message id="Ein leichtes Klicken im Force-Touch-Trackpad beim Aufklappen, Blättern und Einrasten.">
        <source></source>
        <translation>Ein leichtes Klicken im Touchpad beim Aufklappen, Blättern und Einrasten, wo das Touchpad es kann.</translation>
    </message>
    <message id="Öffnen nach">
        <source></source>
        <translation>Öffnen nach</translation>
    </message>
    <message id="Kürzer fühlt sich schneller an, öffnet aber auch im Vorbeifahren. Standard 0,12 s.">
        <source></source>
        <translation>Kürzer fühlt sich schneller an, öffnet aber auch im Vorbeifahren. Standard 0,12 s.</translation>
    </message>
    <message id=" Sekunden">
        <source></source>
        <translation> Sekunden</translation>
    </message>
    <message id="Anzeigen in der Notch">
        <source></source>
        <translation>Anzeigen in der Notch</translation>
    </message>
    <message id="Bildschirme, deren Lautstärke oder Helligkeit kelto nicht setzen kann, behalten die Anzeige des Systems. Das Klickgeräusch der Lautstärke entfällt.">
        <source></source>
        <translation>Bildschirme, deren Lautstärke oder Helligkeit kelto nicht setzen kann, behalten die Anzeige des Systems. Das Klickgeräusch der Lautstärke entfällt.</translation>
    </message>
    <message id="Lautstärke und Helligkeit in der Notch">
        <source></source>
        <translation>Lautstärke und Helligkeit in der Notch</translation>
    </message>
    <message id="Nicht verfügbar">
        <source></source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message id="Neue Ton-Ausgabe zeigen">
        <source></source>
        <translation>Neue Ton-Ausgabe zeigen</translation>
    </message>
    <message id="AirPods eingesetzt, Lautsprecher gewählt: Die Notch nennt kurz das neue Gerät.">
        <source></source>
        <translation>Kopfhörer eingesteckt, Lautsprecher gewählt: Die Notch nennt kurz das neue Gerät.</translation>
    </message>
    <message id="Netzteil-Verbindung zeigen">
        <source></source>
        <translation>Netzteil-Verbindung zeigen</translation>
    </message>
    <message id="Feststelltasten-Wechsel zeigen">
        <source></source>
        <translation>Feststelltasten-Wechsel zeigen</translation>
    </message>
    <message id="Die Tasten zeigen ihren Stand als Balken in der Notch, in denselben 16 Schritten (mit %@ feiner)." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Die Tasten zeigen ihren Stand als Balken in der Notch, in denselben 16 Schritten (mit %@ feiner).</numerusform>
            <numerusform>Die Tasten zeigen ihren Stand als Balken in der Notch, in denselben 16 Schritten (mit %@ feiner).</numerusform>
        </translation>
    </message>
    <message id="Ein anderes Programm hält diese Tasten — es bleibt dessen Anzeige.">
        <source></source>
        <translation>Ein anderes Programm hält diese Tasten — es bleibt dessen Anzeige.</translation>
    </message>
    <message id="Diese Sitzung lässt kein Programm die Tasten übernehmen — es bleibt die Anzeige des Systems.">
        <source></source>
        <translation>Diese Sitzung lässt kein Programm die Tasten übernehmen — es bleibt die Anzeige des Systems.</translation>
    </message>
    <message id="Einige Tasten hält ein anderes Programm — für sie bleibt dessen Anzeige.">
        <source></source>
        <translation>Einige Tasten hält ein anderes Programm — für sie bleibt dessen Anzeige.</translation>
    </message>
    <message id="Privatsphäre">
        <source></source>
        <translation>Privatsphäre</translation>
    </message>
    <message id="In Bildschirmfreigaben verbergen">
        <source></source>
        <translation>In Bildschirmfreigaben verbergen</translation>
    </message>
    <message id="Bei Zoom, FaceTime, Teams und Aufnahmen sehen andere die Notch nicht.">
        <source></source>
        <translation>Bei Videoanrufen, Bildschirmfreigaben und Aufnahmen sehen andere die Notch nicht.</translation>
    </message>
    <message id="Platzierung">
        <source></source>
        <translation>Platzierung</translation>
    </message>
    <message id="Darstellung">
        <source></source>
        <translation>Darstellung</translation>
    </message>
    <message id="Automatisch verwendet auf Displays ohne Hardware-Notch eine freistehende Dynamic Island. Seiten, Ablage und Bedienelemente bleiben dieselben.">
        <source></source>
        <translation>Automatisch verwendet auf Displays ohne Kameraaussparung eine freistehende Insel. Seiten, Ablage und Bedienelemente bleiben dieselben.</translation>
    </message>
    <message id="Position">
        <source></source>
        <translation>Position</translation>
    </message>
    <message id="„Oben Mitte“ schmiegt sich an die echte Hardware-Notch; anderswo ist sie eine Lasche, die sich zur selben Karte öffnet.">
        <source></source>
        <translation>„Oben Mitte“ schmiegt sich an die echte Hardware-Notch; anderswo ist sie eine Lasche, die sich zur selben Karte öffnet.</translation>
    </message>
    <message id="Hauptbildschirm">
        <source></source>
        <translation>Hauptbildschirm</translation>
    </message>
    <message id="Bildschirm">
        <source></source>
        <translation>Bildschirm</translation>
    </message>
    <message id="Wo der Zeiger sie öffnet">
        <source></source>
        <translation>Wo der Zeiger sie öffnet</translation>
    </message>
    <message id="Breite">
        <source></source>
        <translation>Breite</translation>
    </message>
    <message id="Tiefe">
        <source></source>
        <translation>Tiefe</translation>
    </message>
    <message id="Die Tiefe zählt von der Bildschirmkante. Kleiner heißt: Der Zeiger muss bis an die Kante, was im Vorbeifahren nicht passiert.">
        <source></source>
        <translation>Die Tiefe zählt von der Bildschirmkante. Kleiner heißt: Der Zeiger muss bis an die Kante, was im Vorbeifahren nicht passiert.</translation>
    </message>
    <message id="Die ganze gezeichnete Notch — Hardware-Notch und die Seiten daneben. Geöffnet bleibt die ganze Karte empfindlich, damit sie beim Lesen nicht zuklappt.">
        <source></source>
        <translation>Die ganze gezeichnete Notch — Hardware-Notch und die Seiten daneben. Geöffnet bleibt die ganze Karte empfindlich, damit sie beim Lesen nicht zuklappt.</translation>
    </message>
    <message id="Auslösebereich">
        <source></source>
        <translation>Auslösebereich</translation>
    </message>
    <message id="%lld × %lld von %lld × %lld Punkten" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld × %lld von %lld × %lld Punkten</numerusform>
            <numerusform>%lld × %lld von %lld × %lld Punkten</numerusform>
        </translation>
    </message>
    <message id=" (verkleinert gezeichnet)">
        <source></source>
        <translation> (verkleinert gezeichnet)</translation>
    </message>
    <message id="Farbe des Balkens">
        <source></source>
        <translation>Farbe des Balkens</translation>
    </message>
    <message id="{message} wird durch deine Nachricht ersetzt, {session} durch die Sitzung, die der Befehl zurückgibt. kelto startet den Befehl direkt, ohne Shell.">
        <source></source>
        <translation>{message} wird durch deine Nachricht ersetzt, {session} durch die Sitzung, die der Befehl zurückgibt. kelto startet den Befehl direkt, ohne Shell.</translation>
    </message>
    <message id="Der Schlüssel kommt in den macOS-Schlüsselbund, nie in die Datei. Ein API-Schlüssel wird beim Anbieter meist getrennt vom Abo abgerechnet — kelto zeigt dafür keine Kosten an.">
        <source></source>
        <translation>Der Schlüssel kommt in den Schlüsselbund des Secret Service, nie in die Datei. Ein API-Schlüssel wird beim Anbieter meist getrennt vom Abo abgerechnet — kelto zeigt dafür keine Kosten an.</translation>
    </message>
    <message id="Ohne Chat erscheint der Anbieter nur mit seiner Nutzung.">
        <source></source>
        <translation>Ohne Chat erscheint der Anbieter nur mit seiner Nutzung.</translation>
    </message>
    <message id="Anbieter hinzufügen">
        <source></source>
        <translation>Anbieter hinzufügen</translation>
    </message>
    <message id="Prüfung">
        <source></source>
        <translation>Prüfung</translation>
    </message>
    <message id="Für einen Dienst mit Kommandozeile oder HTTP-Schnittstelle. kelto prüft die Angaben, bevor es sie speichert.">
        <source></source>
        <translation>Für einen Dienst mit Kommandozeile oder HTTP-Schnittstelle. kelto prüft die Angaben, bevor es sie speichert.</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Name</translation>
    </message>
    <message id="z. B. Mein Agent">
        <source></source>
        <translation>z. B. Mein Agent</translation>
    </message>
    <message id="App (Bundle-ID, optional)">
        <source></source>
        <translation>App (Anwendungs-ID, optional)</translation>
    </message>
    <message id="z. B. com.example.agent">
        <source></source>
        <translation>z. B. com.example.agent</translation>
    </message>
    <message id="Die App gibt das Symbol und öffnet sich per Klick in der Notch.">
        <source></source>
        <translation>Die App gibt das Symbol und öffnet sich per Klick in der Notch.</translation>
    </message>
    <message id="Datei">
        <source></source>
        <translation>Datei</translation>
    </message>
    <message id="Wählen …">
        <source></source>
        <translation>Wählen …</translation>
    </message>
    <message id="mein-agent usage --json">
        <source></source>
        <translation>mein-agent usage --json</translation>
    </message>
    <message id="Erwartet wird {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12}]}. Ohne Nutzung zeigt die Notch für diesen Anbieter keinen Balken.">
        <source></source>
        <translation>Erwartet wird {&quot;windows&quot;: [{&quot;label&quot;: &quot;5 h&quot;, &quot;used_percent&quot;: 12}]}. Ohne Nutzung zeigt die Notch für diesen Anbieter keinen Balken.</translation>
    </message>
    <message id="mein-agent ask {message}">
        <source></source>
        <translation>mein-agent ask {message}</translation>
    </message>
    <message id="Fortsetzen (optional)">
        <source></source>
        <translation>Fortsetzen (optional)</translation>
    </message>
    <message id="mein-agent ask --session {session} {message}">
        <source></source>
        <translation>mein-agent ask --session {session} {message}</translation>
    </message>
    <message id="Adresse">
        <source></source>
        <translation>Adresse</translation>
    </message>
    <message id="API-Schlüssel (optional)">
        <source></source>
        <translation>API-Schlüssel (optional)</translation>
    </message>
    <message id="Antwort-Feld">
        <source></source>
        <translation>Antwort-Feld</translation>
    </message>
    <message id="Sitzungs-Feld (optional)">
        <source></source>
        <translation>Sitzungs-Feld (optional)</translation>
    </message>
    <message id="Prüfen">
        <source></source>
        <translation>Prüfen</translation>
    </message>
    <message id="Drei große nebeneinander.">
        <source></source>
        <translation>Drei große nebeneinander.</translation>
    </message>
    <message id="Fünf nebeneinander.">
        <source></source>
        <translation>Fünf nebeneinander.</translation>
    </message>
    <message id="Zieh Dateien auf die Notch: Sie wächst schon beim Ziehen und öffnet die Ablage. Jede Datei wird hineinkopiert und behält ihren Namen. Heraus ziehst du sie als Kopie in jedes Fenster; die Karte bleibt danach offen, bis du woanders klickst. Klick wählt aus, %@ und %@ wählen mehr, Ziehen über freie Fläche zieht ein Lasso, Doppelklick öffnet." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Zieh Dateien auf die Notch: Sie wächst schon beim Ziehen und öffnet die Ablage. Jede Datei wird hineinkopiert und behält ihren Namen. Heraus ziehst du sie als Kopie in jedes Fenster; die Karte bleibt danach offen, bis du woanders klickst. Klick wählt aus, %@ und %@ wählen mehr, Ziehen über freie Fläche zieht ein Lasso, Doppelklick öffnet.</numerusform>
            <numerusform>Zieh Dateien auf die Notch: Sie wächst schon beim Ziehen und öffnet die Ablage. Jede Datei wird hineinkopiert und behält ihren Namen. Heraus ziehst du sie als Kopie in jedes Fenster; die Karte bleibt danach offen, bis du woanders klickst. Klick wählt aus, %@ und %@ wählen mehr, Ziehen über freie Fläche zieht ein Lasso, Doppelklick öffnet.</numerusform>
        </translation>
    </message>
    <message id="Keine Dateien">
        <source></source>
        <translation>Keine Dateien</translation>
    </message>
    <message id="%lld Datei" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld Datei</numerusform>
            <numerusform>%lld Datei</numerusform>
        </translation>
    </message>
    <message id="In der Ablage">
        <source></source>
        <translation>In der Ablage</translation>
    </message>
    <message id="Kacheln">
        <source></source>
        <translation>Kacheln</translation>
    </message>
    <message id="Kopierte Bilder auch hier ablegen">
        <source></source>
        <translation>Kopierte Bilder auch hier ablegen</translation>
    </message>
    <message id="Sie landen ohnehin in der Zwischenablage; so liegen sie zusätzlich als Datei hier.">
        <source></source>
        <translation>Sie landen ohnehin in der Zwischenablage; so liegen sie zusätzlich als Datei hier.</translation>
    </message>
    <message id="Ablage leeren?">
        <source></source>
        <translation>Ablage leeren?</translation>
    </message>
    <message id="Die Dateien in der Ablage landen im Papierkorb. Die Originale bleiben, wo sie waren.">
        <source></source>
        <translation>Die Dateien in der Ablage landen im Papierkorb. Die Originale bleiben, wo sie waren.</translation>
    </message>
    <message id="%@ wieder erlauben" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ wieder erlauben</numerusform>
            <numerusform>%@ wieder erlauben</numerusform>
        </translation>
    </message>
    <message id="%@ nie automatisch zeigen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%@ nie automatisch zeigen</numerusform>
            <numerusform>%@ nie automatisch zeigen</numerusform>
        </translation>
    </message>
    <message id="Zustand">
        <source></source>
        <translation>Zustand</translation>
    </message>
    <message id="Geschlossen">
        <source></source>
        <translation>Geschlossen</translation>
    </message>
    <message id="Geöffnet">
        <source></source>
        <translation>Geöffnet</translation>
    </message>
    <message id="Platz">
        <source></source>
        <translation>Platz</translation>
    </message>
    <message id="Außen">
        <source></source>
        <translation>Außen</translation>
    </message>
    <message id="Innen, neben der Notch">
        <source></source>
        <translation>Innen, neben der Notch</translation>
    </message>
    <message id="Zeigt, was gerade läuft — Timer, arbeitende Agenten, Spotify. Läuft nichts, steht hier das Symbol unten.">
        <source></source>
        <translation>Zeigt, was gerade läuft — Timer, arbeitende Agenten, Spotify. Läuft nichts, steht hier das Symbol unten.</translation>
    </message>
    <message id="Nie automatisch zeigen">
        <source></source>
        <translation>Nie automatisch zeigen</translation>
    </message>
    <message id="Groß — die ganze Seite">
        <source></source>
        <translation>Groß — die ganze Seite</translation>
    </message>
    <message id="Form der geschlossenen Notch">
        <source></source>
        <translation>Form der geschlossenen Notch</translation>
    </message>
    <message id="Breite der Seiten">
        <source></source>
        <translation>Breite der Seiten</translation>
    </message>
    <message id="Datei-Ablegen und Chat-Antworten rechts zeigen">
        <source></source>
        <translation>Datei-Ablegen und Chat-Antworten rechts zeigen</translation>
    </message>
    <message id="Für einen Moment, dann kommt wieder das gewählte Symbol.">
        <source></source>
        <translation>Für einen Moment, dann kommt wieder das gewählte Symbol.</translation>
    </message>
    <message id="Eine Seite anklicken, um sie einzustellen. In der Notch geht es auch: lange drücken, dann ändert die Ecke die Größe, „+“ fügt eine zweite hinzu, „−“ entfernt.">
        <source></source>
        <translation>Eine Seite anklicken, um sie einzustellen. In der Notch geht es auch: lange drücken, dann ändert die Ecke die Größe, „+“ fügt eine zweite hinzu, „−“ entfernt.</translation>
    </message>
    <message id="Eine Seite anklicken, um sie einzustellen.">
        <source></source>
        <translation>Eine Seite anklicken, um sie einzustellen.</translation>
    </message>
    <message id="Linke">
        <source></source>
        <translation>Linke</translation>
    </message>
    <message id="Rechte">
        <source></source>
        <translation>Rechte</translation>
    </message>
    <message id="geschlossen">
        <source></source>
        <translation>geschlossen</translation>
    </message>
    <message id="geöffnet, innen">
        <source></source>
        <translation>geöffnet, innen</translation>
    </message>
    <message id="geöffnet">
        <source></source>
        <translation>geöffnet</translation>
    </message>
    <message id="%1$@ Seite, %2$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1$@ Seite, %2$@</numerusform>
            <numerusform>%1$@ Seite, %2$@</numerusform>
        </translation>
    </message>
    <message id="Eine große statt zwei kleiner; bei Musik mit Cover, Titel und Künstler.">
        <source></source>
        <translation>Eine große statt zwei kleiner; bei Musik mit Cover, Titel und Künstler.</translation>
    </message>
    <message id="Geht nur mit einer Komplikation: innen auf „Nichts“ stellen, dann ist Platz.">
        <source></source>
        <translation>Geht nur mit einer Komplikation: innen auf „Nichts“ stellen, dann ist Platz.</translation>
    </message>
    <message id="%1$@ Seite: %2$@%3$@" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1$@ Seite: %2$@%3$@</numerusform>
            <numerusform>%1$@ Seite: %2$@%3$@</numerusform>
        </translation>
    </message>
    <message id="Anzeige">
        <source></source>
        <translation>Anzeige</translation>
    </message>
    <message id="Farben der Balken: Claude rot, Codex blau, Grok weiß, eigene Anbieter in ihrer Farbe.">
        <source></source>
        <translation>Farben der Balken: Claude rot, Codex blau, Grok weiß, eigene Anbieter in ihrer Farbe.</translation>
    </message>
    <message id="Erst einrichten, dann gibt es hier etwas einzustellen.">
        <source></source>
        <translation>Erst einrichten, dann gibt es hier etwas einzustellen.</translation>
    </message>
    <message id="Haupt-Anbieter">
        <source></source>
        <translation>Haupt-Anbieter</translation>
    </message>
    <message id="Steht in den Balken der geschlossenen Notch zuerst.">
        <source></source>
        <translation>Steht in den Balken der geschlossenen Notch zuerst.</translation>
    </message>
    <message id="Balken und Karte zeigen">
        <source></source>
        <translation>Balken und Karte zeigen</translation>
    </message>
    <message id="Standard: beide Limits gemeinsam. Die geschlossene Notch zeigt das knappere Limit. Grok zeigt nur sein Wochenlimit.">
        <source></source>
        <translation>Standard: beide Limits gemeinsam. Die geschlossene Notch zeigt das knappere Limit. Grok zeigt nur sein Wochenlimit.</translation>
    </message>
    <message id="Aktualisierung">
        <source></source>
        <translation>Aktualisierung</translation>
    </message>
    <message id="Claudes Abfrage wird bei zu häufigen Anfragen gedrosselt — unter 30 Sekunden lohnt selten.">
        <source></source>
        <translation>Claudes Abfrage wird bei zu häufigen Anfragen gedrosselt — unter 30 Sekunden lohnt selten.</translation>
    </message>
    <message id="Bei offener Notch alle">
        <source></source>
        <translation>Bei offener Notch alle</translation>
    </message>
    <message id="Bei geschlossener Notch alle">
        <source></source>
        <translation>Bei geschlossener Notch alle</translation>
    </message>
    <message id="Jetzt aktualisieren">
        <source></source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message id="Sofort neu lesen">
        <source></source>
        <translation>Sofort neu lesen</translation>
    </message>
    <message id="Die Abstände gelten ab dem nächsten Öffnen oder Schließen.">
        <source></source>
        <translation>Die Abstände gelten ab dem nächsten Öffnen oder Schließen.</translation>
    </message>
    <message id="Woher die Zahlen kommen">
        <source></source>
        <translation>Woher die Zahlen kommen</translation>
    </message>
    <message id="Gelesen werden nur Zahlen und Zeitstempel. Gesprächsinhalte aus den Protokollen werden nicht ausgewertet und verlassen den Mac nicht.">
        <source></source>
        <translation>Gelesen werden nur Zahlen und Zeitstempel. Gesprächsinhalte aus den Protokollen werden nicht ausgewertet und verlassen diesen Rechner nicht.</translation>
    </message>
    <message id="Claude ohne Login schätzen">
        <source></source>
        <translation>Claude ohne Login schätzen</translation>
    </message>
    <message id="Budget pro 5 Stunden, gezählt aus den lokalen Protokollen.">
        <source></source>
        <translation>Budget pro 5 Stunden, gezählt aus den lokalen Protokollen.</translation>
    </message>
    <message id="%lld ausgewählt" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld ausgewählt</numerusform>
            <numerusform>%lld ausgewählt</numerusform>
        </translation>
    </message>
    <message id="Teilen">
        <source></source>
        <translation>Teilen</translation>
    </message>
    <message id="Aktionen">
        <source></source>
        <translation>Aktionen</translation>
    </message>
    <message id="Weitere Aktionen">
        <source></source>
        <translation>Weitere Aktionen</translation>
    </message>
    <message id="Ablage leeren">
        <source></source>
        <translation>Ablage leeren</translation>
    </message>
    <message id="Heutiger Akkuverlauf">
        <source></source>
        <translation>Heutiger Akkuverlauf</translation>
    </message>
    <message id="Lokal erfasst, solange das Batterie-Widget eingerichtet ist und kelto läuft. Verbrauch in Prozentpunkten; Lücken und Ladephasen zählen nicht.">
        <source></source>
        <translation>Lokal erfasst, solange das Batterie-Widget eingerichtet ist und kelto läuft. Verbrauch in Prozentpunkten; Lücken und Ladephasen zählen nicht.</translation>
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
            <numerusform>%lld Prozentpunkte verbraucht</numerusform>
            <numerusform>%lld Prozentpunkte verbraucht</numerusform>
        </translation>
    </message>
    <message id="Verlauf konnte nicht gespeichert werden">
        <source></source>
        <translation>Verlauf konnte nicht gespeichert werden</translation>
    </message>
    <message id="Ladestand · grün = Laden · nur erfasste Zeiten">
        <source></source>
        <translation>Ladestand · grün = Laden · nur erfasste Zeiten</translation>
    </message>
    <message id="Heute">
        <source></source>
        <translation>Heute</translation>
    </message>
    <message id="Der Tagesverlauf entsteht ab jetzt.">
        <source></source>
        <translation>Der Tagesverlauf entsteht ab jetzt.</translation>
    </message>
    <message id="%lld %" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld %</numerusform>
            <numerusform>%lld %</numerusform>
        </translation>
    </message>
    <message id="Wird geladen">
        <source></source>
        <translation>Wird geladen</translation>
    </message>
    <message id="Am Netzteil">
        <source></source>
        <translation>Am Netzteil</translation>
    </message>
    <message id="Ladestand wird gelesen …">
        <source></source>
        <translation>Ladestand wird gelesen …</translation>
    </message>
    <message id="Ladestand nicht verfügbar">
        <source></source>
        <translation>Ladestand nicht verfügbar</translation>
    </message>
    <message id="Keine Batterie erkannt">
        <source></source>
        <translation>Keine Batterie erkannt</translation>
    </message>
    <message id="Geräte-Batterien einrichten">
        <source></source>
        <translation>Geräte-Batterien einrichten</translation>
    </message>
    <message id="Display">
        <source></source>
        <translation>Display</translation>
    </message>
    <message id="Ton">
        <source></source>
        <translation>Ton</translation>
    </message>
    <message id="Ton stummschalten oder einschalten">
        <source></source>
        <translation>Ton stummschalten oder einschalten</translation>
    </message>
    <message id="Ton-Ausgabe in den Toneinstellungen auswählen">
        <source></source>
        <translation>Ton-Ausgabe in den Toneinstellungen auswählen</translation>
    </message>
    <message id="Ton-Ausgabe öffnen">
        <source></source>
        <translation>Ton-Ausgabe öffnen</translation>
    </message>
    <message id="Öffnet die Toneinstellungen des Desktops. Wähle dort die Ausgabe für den ganzen Rechner.">
        <source></source>
        <translation>Öffnet die Toneinstellungen des Desktops. Wähle dort die Ausgabe für den ganzen Rechner.</translation>
    </message>
    <message id="Nur Anzeige. Ein- und ausschalten geht nur in den Einstellungen des Desktops.">
        <source></source>
        <translation>Nur Anzeige. Ein- und ausschalten geht nur in den Einstellungen des Desktops.</translation>
    </message>
    <message id="Ein">
        <source></source>
        <translation>Ein</translation>
    </message>
    <message id="Freigeben">
        <source></source>
        <translation>Freigeben</translation>
    </message>
    <message id="Bluetooth">
        <source></source>
        <translation>Bluetooth</translation>
    </message>
    <message id="Toneinstellungen konnten nicht geöffnet werden">
        <source></source>
        <translation>Toneinstellungen konnten nicht geöffnet werden</translation>
    </message>
    <message id="Öffne die Toneinstellungen des Desktops, um die Lautsprecher oder ein anderes Gerät auszuwählen.">
        <source></source>
        <translation>Öffne die Toneinstellungen des Desktops, um die Lautsprecher oder ein anderes Gerät auszuwählen.</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="automatisch">
        <source></source>
        <translation>automatisch</translation>
    </message>
    <message id="Zubehör entfernen">
        <source></source>
        <translation>Zubehör entfernen</translation>
    </message>
    <message id="Telefon">
        <source></source>
        <translation>Telefon</translation>
    </message>
    <message id="Die Werte kommen lokal und verschlüsselt über KDE Connect. Ältere Werte tragen eine Zeitangabe. Nach einer Trennung erneut koppeln.">
        <source></source>
        <translation>Die Werte kommen lokal und verschlüsselt über KDE Connect. Ältere Werte tragen eine Zeitangabe. Nach einer Trennung erneut koppeln.</translation>
    </message>
    <message id="Installiere KDE Connect auf deinem Telefon und kopple es in KDE Connect mit diesem Computer; beide Geräte fragen dabei nach einer Bestätigung. kelto liest dann den Ladestand des Telefons.">
        <source></source>
        <translation>Installiere KDE Connect auf deinem Telefon und kopple es in KDE Connect mit diesem Computer; beide Geräte fragen dabei nach einer Bestätigung. kelto liest dann den Ladestand des Telefons.</translation>
    </message>
    <message id="Verbindung">
        <source></source>
        <translation>Verbindung</translation>
    </message>
    <message id="Verbindung trennen">
        <source></source>
        <translation>Verbindung trennen</translation>
    </message>
    <message id="Geräte vergessen">
        <source></source>
        <translation>Geräte vergessen</translation>
    </message>
    <message id="Kopplung abbrechen">
        <source></source>
        <translation>Kopplung abbrechen</translation>
    </message>
    <message id="Telefon koppeln">
        <source></source>
        <translation>Telefon koppeln</translation>
    </message>
    <message id="Bluetooth-Zubehör">
        <source></source>
        <translation>Bluetooth-Zubehör</translation>
    </message>
    <message id="AirPods stellen die Stände von linkem Hörer, rechtem Hörer und Case nicht über eine öffentliche Apple-Schnittstelle bereit. Sie erscheinen nur, wenn das Modell einen zugänglichen Batteriedienst anbietet. Für HomePod, AirTag und weiteres Zubehör werden keine Werte erfunden.">
        <source></source>
        <translation>Kabellose Ohrhörer melden die Stände von linkem und rechtem Hörer und vom Ladeetui oft nicht über den öffentlichen Bluetooth-Batteriedienst. Sie erscheinen nur, wenn das Modell diesen Dienst anbietet. Für Lautsprecher, Ortungsanhänger und weiteres Zubehör werden keine Werte erfunden.</translation>
    </message>
    <message id="Zubehör mit einem öffentlichen Bluetooth-Batteriedienst kann seinen Ladestand direkt an Kelto melden.">
        <source></source>
        <translation>Zubehör mit einem öffentlichen Bluetooth-Batteriedienst kann seinen Ladestand direkt an Kelto melden.</translation>
    </message>
    <message id="Verbinden">
        <source></source>
        <translation>Verbinden</translation>
    </message>
    <message id="Suche beenden">
        <source></source>
        <translation>Suche beenden</translation>
    </message>
    <message id="Zubehör suchen">
        <source></source>
        <translation>Zubehör suchen</translation>
    </message>
    <message id="Der Tagesverbrauch im breiten Widget bezieht sich auf diesen Computer.">
        <source></source>
        <translation>Der Tagesverbrauch im breiten Widget bezieht sich auf diesen Computer.</translation>
    </message>
    <message id="Oben">
        <source></source>
        <translation>Oben</translation>
    </message>
    <message id="Unten">
        <source></source>
        <translation>Unten</translation>
    </message>
    <message id="Seitlich">
        <source></source>
        <translation>Seitlich</translation>
    </message>
    <message id="15 Sekunden">
        <source></source>
        <translation>15 Sekunden</translation>
    </message>
    <message id="30 Sekunden">
        <source></source>
        <translation>30 Sekunden</translation>
    </message>
    <message id="45 Sekunden">
        <source></source>
        <translation>45 Sekunden</translation>
    </message>
    <message id="1 Minute">
        <source></source>
        <translation>1 Minute</translation>
    </message>
    <message id="2 Minuten">
        <source></source>
        <translation>2 Minuten</translation>
    </message>
    <message id="5 Minuten">
        <source></source>
        <translation>5 Minuten</translation>
    </message>
    <message id="10 Minuten">
        <source></source>
        <translation>10 Minuten</translation>
    </message>
    <message id="Keine Schätzung">
        <source></source>
        <translation>Keine Schätzung</translation>
    </message>
    <message id="250 000 Token">
        <source></source>
        <translation>250 000 Token</translation>
    </message>
    <message id="500 000 Token">
        <source></source>
        <translation>500 000 Token</translation>
    </message>
    <message id="1 000 000 Token">
        <source></source>
        <translation>1 000 000 Token</translation>
    </message>
    <message id="2 000 000 Token">
        <source></source>
        <translation>2 000 000 Token</translation>
    </message>
    <message id="5 000 000 Token">
        <source></source>
        <translation>5 000 000 Token</translation>
    </message>
    <message id="Anthropics eigene Nutzungsanzeige über das Login von Claude Code — dieselben Werte wie /usage. Läuft das Login ab, erneuert Claude Code es selbst.">
        <source></source>
        <translation>Anthropics eigene Nutzungsanzeige über das Login von Claude Code — dieselben Werte wie /usage. Läuft das Login ab, erneuert Claude Code es selbst.</translation>
    </message>
    <message id="Die Limits, die die Codex-CLI in ihre Sitzungsprotokolle schreibt, mit 5-Stunden- und Wochenfenster.">
        <source></source>
        <translation>Die Limits, die die Codex-CLI in ihre Sitzungsprotokolle schreibt, mit 5-Stunden- und Wochenfenster.</translation>
    </message>
    <message id="Die Wochennutzung aus dem Kontomenü der Grok-Bot-App, über die Bedienungshilfen.">
        <source></source>
        <translation>Die Wochennutzung aus dem Kontomenü der Grok-Bot-App, über die Bedienungshilfen.</translation>
    </message>
    <message id="Zugriff erlaubt, doch Claude Codes Anmeldung fehlt: kein Schlüsselbund-Eintrag „Claude Code-credentials“ und keine Datei ~/.claude/.credentials.json. Ohne sie bleiben die exakten Claude-Limits nicht verfügbar.">
        <source></source>
        <translation>Zugriff erlaubt, doch Claude Codes Anmeldung fehlt: kein Schlüsselbund-Eintrag „Claude Code-credentials“ und keine Datei ~/.claude/.credentials.json. Ohne sie bleiben die exakten Claude-Limits nicht verfügbar.</translation>
    </message>
    <message id="Seite bearbeiten">
        <source></source>
        <translation>Seite bearbeiten</translation>
    </message>
    <message id="Diese Arbeitsumgebung hat keinen Infobereich, der das Symbol zeigt. Ist auch das Zahnrad aus, öffnet ein erneuter Start von kelto dieses Fenster.">
        <source></source>
        <translation>Diese Arbeitsumgebung hat keinen Infobereich, der das Symbol zeigt. Ist auch das Zahnrad aus, öffnet ein erneuter Start von kelto dieses Fenster.</translation>
    </message>
    <message id="Ältere Zeilen dieses Chats wurden nicht behalten, damit er nicht zu groß wird.">
        <source></source>
        <translation>Ältere Zeilen dieses Chats wurden nicht behalten, damit er nicht zu groß wird.</translation>
    </message>
    <message id="Notch öffnen">
        <source></source>
        <translation>Notch öffnen</translation>
    </message>
    <message id="Timer starten">
        <source></source>
        <translation>Timer starten</translation>
    </message>
    <message id="Strg">
        <source></source>
        <translation>Strg</translation>
    </message>
    <message id="Umschalt">
        <source></source>
        <translation>Umschalt</translation>
    </message>
    <message id="Eingabe">
        <source></source>
        <translation>Eingabe</translation>
    </message>
    <message id="Rücktaste">
        <source></source>
        <translation>Rücktaste</translation>
    </message>
    <message id="Dieser Rechner">
        <source></source>
        <translation>Dieser Rechner</translation>
    </message>
    <message id="Anwendungs-ID">
        <source></source>
        <translation>Anwendungs-ID</translation>
    </message>
    <message id="Nicht verfügbar: Dieser Desktop bietet Programmen kein haptisches Feedback.">
        <source></source>
        <translation>Nicht verfügbar: Dieser Desktop bietet Programmen kein haptisches Feedback.</translation>
    </message>
    <message id="Nicht verfügbar: Kein Bildschirm hat eine Kameraaussparung.">
        <source></source>
        <translation>Nicht verfügbar: Kein Bildschirm hat eine Kameraaussparung.</translation>
    </message>
    <message id="Nicht verfügbar: Unter X11 kann sich kein Fenster aus Bildschirmfreigaben und Aufnahmen heraushalten.">
        <source></source>
        <translation>Nicht verfügbar: Unter X11 kann sich kein Fenster aus Bildschirmfreigaben und Aufnahmen heraushalten.</translation>
    </message>
</context>
</TS>
