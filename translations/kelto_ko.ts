<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name></name>
    <message id="5 Stunden + Woche (gekoppelt)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Immer 5 Stunden">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Immer die Woche">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Leertaste">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Wie das System">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Immer reduziert">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Weiß">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Schwarz">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Rosa">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Rot">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ohne">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Violett">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Grün">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Orange">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Blau">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Gelb">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Erste Seite">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zuletzt geöffnete Seite">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Niedrig">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Mittel">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Hoch">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Jetzt suchen …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Updates">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Einstellungen …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Anbieter-Ordner öffnen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="kelto beenden">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="kelto">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Updates stehen ab der öffentlichen Veröffentlichung zur Verfügung. Diese lokale Vorschau wird direkt auf deinem Rechner aktualisiert.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Automatisch nach Updates suchen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Einmal am Tag. Installiert wird erst, wenn du zustimmst.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zuletzt gesucht: %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Anbieter">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Allgemein">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Sprache">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Aussehen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Verhalten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Neben der Notch">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Seiten &amp; Widgets">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Mitteilungen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tastatur &amp; Trackpad">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nutzungsanzeige">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Chat">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ablage">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zwischenablage">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Geräte-Batterien">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Berechtigungen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Über kelto">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="kelto einrichten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Einrichtung später">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zur Notch">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="kelto – Einstellungen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Timer abgelaufen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%lld min · %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Fokus">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Liquid Glass">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Liquid Glass Verlauf">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Rauchglas">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Rauchglas klar">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Reines Schwarz, wie die Hardware-Notch">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Apples klares Glas, die Farben dahinter weich">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Oben Schwarz, nach unten in Liquid Glass auslaufend">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Oben Schwarz, nach unten in farbiges Glas auslaufend">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Oben Schwarz, nach unten in klares Glas auslaufend">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Links">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Rechts">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Links außen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Rechts außen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Links innen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Rechts innen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Schmal">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Normal">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Breit">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Sehr breit">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Oben links">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Oben Mitte (Notch)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Oben rechts">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Unten links">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Unten Mitte">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Unten rechts">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Linke Kante">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Rechte Kante">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Timer">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Musik">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Agenten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kopiert">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kalender">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Wetter">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Wach">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Chats &amp; Sitzungen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Sitzungen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Notiz">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="To-do">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="System">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kontrolle">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Batterien">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Pomodoro: Fokus und Pause">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Was Spotify spielt">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Wie viel bei jedem Agenten noch übrig ist">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Abgelegte Dateien">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zuletzt Kopiertes">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Heutige und morgige Termine">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Temperatur und Himmel">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Den Mac wach halten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Letzte Chats, Projekte und direkte Fortsetzung mit Claude Code oder Codex">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Laufende Claude- und Codex-Sitzungen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Eine Notiz, die bleibt">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Offene Erinnerungen abhaken">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Prozessor, Speicher, Festplatte">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kontrollzentrum: Helligkeit, Ton, WLAN, Bluetooth, Dunkelmodus">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ladestand und heutiger Akkuverlauf">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zuletzt empfangene Banner anderer Apps">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Symbol">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Halb klein">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Klein halb">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Klein">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Groß">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Groß mittelbreit">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Breit groß">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Notch geöffnet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Die Ablage hat die Dateien nicht angenommen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Du hast keine Ablage">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Füge das Ablage-Widget auf einer Seite hinzu.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Fertig — dieses Fenster kann zu. kelto liest die Anmeldung gleich neu.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Claude %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="„%@“ fehlt" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="„%@“ hat den falschen Typ" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="nicht auf diesem Mac">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="nur Chat">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Claude">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Codex">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Grok">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@: kein gültiges JSON (%@)" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="keine gewöhnliche Datei">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@: Die Datei ist zu groß" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="kein JSON-Objekt">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@: „%@“ ist eingebaut" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@: „%@“ taugt nicht als Kennung" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@: „%@“ gibt es schon" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="„%@“ ist keine gewöhnliche Datei." numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Die Datei „%@“ gibt es schon." numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="„%@“ taugt nicht als Kennung" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Der Ordner „%@“ ließ sich nicht anlegen." numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Die Datei ließ sich nicht schreiben: %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Der Anbieter braucht einen Namen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Der Schlüsselbund hat den Schlüssel nicht angenommen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="voll">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%lld %%" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Limit">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Woche">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%lld min" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%lld h" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%lld Tage" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%lld Minuten" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%lld Stunden" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Über Codex: die Codex-Kommandozeile von OpenAI, angemeldet mit deinem ChatGPT-Konto. Chats aus der ChatGPT-App selbst liest kelto nicht.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Über Claude Code, angemeldet mit deinem Claude-Konto. Chats auf %@ und Cowork liest kelto nicht." numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Es gibt eine offizielle Gemini-Kommandozeile mit Google-Anmeldung; kelto bindet sie noch nicht an.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nur die Wochennutzung, aus der Grok-Bot-App mit Bedienungshilfen. Kein Chat.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Amazon Q hat eine offizielle Kommandozeile; kelto bindet sie noch nicht an.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Werkzeug nicht installiert">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Anmeldung nötig">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Freigabe „Bedienungshilfen“ nötig">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Anmeldung läuft …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nutzung aus einer Datei">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nutzung aus einem Befehl">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Chat über HTTP">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Chat über einen Befehl">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ohne Nutzung und Chat">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="In kelto eingebaut">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Von dir hinzugefügt">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nur im Browser">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Anmeldung">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nutzung">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="kelto prüft, ob und mit welchem Konto das Werkzeug angemeldet ist, und meldet es an.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Die Notch zeigt, wie viel vom Limit verbraucht ist.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="In der Notch mit diesem Anbieter schreiben.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Laufende Sitzungen auf diesem Mac erscheinen in der Notch.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Verbunden">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Status nicht geprüft">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Verfügbar — noch nicht eingerichtet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Demnächst">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Eingerichtet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Wird geprüft …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Anmeldung im Browser abschließen …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Hinzugefügt · Verbindung nicht prüfbar">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Noch nicht eingerichtet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Über Claude Code (Kommandozeile), mit deinem Claude-Konto">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Über die Codex-Kommandozeile von OpenAI, angemeldet mit deinem ChatGPT-Konto">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Liest die Wochennutzung aus der Grok-Bot-App; braucht die Bedienungshilfen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Claude-Code-Anmeldedatei ist für andere zugänglich (chmod 600 ~/.claude/.credentials.json)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Claude-Code-Anmeldedatei ist keine eigene, reguläre Datei (~/.claude/.credentials.json)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Claude-Code-Anmeldedatei nicht lesbar (~/.claude/.credentials.json)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Claude Code ist nicht angemeldet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Claude-Schlüsselbundzugriff unter Einstellungen → Berechtigungen freigeben">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Claude-Code-Login abgelaufen seit %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Zugriff erlaubt. kelto kann Claudes Limits abrufen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zugriff erlaubt. Deine Claude-Code-Anmeldung ist abgelaufen; melde dich beim Anbieter erneut an.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Anthropic nicht erreichbar">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Claude-Login abgelaufen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Anthropic antwortet %lld" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Limit erreicht · frei ab %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="von %@ in 5 Stunden" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="in 5 Stunden nichts verbraucht">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="in 5 Stunden · kein Limit hinterlegt">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="nicht angemeldet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="frei ab ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="bis ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="nicht verbunden">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="keine Nutzungsdaten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="kein Fensterlimit">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="frei ab %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="anmelden">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="freigeben">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="frei">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="neu ab %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="bis %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id=" · %@ %lld %%" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@ zurückgesetzt" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="noch keine Nutzung gelesen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Bedienungshilfen für kelto fehlen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="keine Nutzung gemeldet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Limit erreicht · keine Freigabezeit gemeldet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="↻">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Freigabezeit erreicht · Nutzungsdaten werden aktualisiert">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Wieder verfügbar ab %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="in der Warteschlange">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="läuft">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wartet auf dich">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fertig">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Fehler">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="abgebrochen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@: Fehler" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@: abgebrochen" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@ ist fertig" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Werkzeug">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ohne Titel">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Neue Mitteilung">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="bereit">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 schreibt">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ton-Ausgabe">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Netzteil verbunden">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Netzteil getrennt">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Feststelltaste">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="An">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Aus">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nichts">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Agenten-Balken">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Agenten-Ringe">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Haupt-Agent %">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Haupt-Agent Ring">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nächster Reset">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Chat-Status">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Uhrzeit">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Datum">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kalenderwoche">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zweite Zeitzone">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Countdown">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tagesfortschritt">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Jahresfortschritt">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Sonne auf/unter">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Mondphase">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nächster Termin">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Erinnerungen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Lesezeichen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Spotify">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Eigener Text">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Akku">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="CPU">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Arbeitsspeicher">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Festplatte frei">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Netzwerk-Tempo">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Lautstärke">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Laufzeit">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tastatursprache">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kamera &amp; Mikro">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Wach bleiben">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ohne Projekt">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="gerade">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Bild %@ um %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Kartengröße">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kleine Karten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Große Karten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="gerade eben">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="vor %lld Min." numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="vor %lld Std." numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="gestern">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="vor %lld Tagen" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Alle Mitteilungen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%lld Prozent" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Öffnet die Mitteilung in ihrer App">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Schließen (Esc)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Liste schließen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Alle löschen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Mitteilungen anderer Apps">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Weitere %lld anzeigen" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%lld" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Keine Mitteilungen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="In %@ öffnen" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Aus keltos Liste entfernen — die Mitteilung selbst bleibt">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@: %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Mitteilung">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="+%lld" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Start">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Seite %lld" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Seite hinzufügen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Einstellungen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Entfernen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="kelto: Wach bleiben">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Unbegrenzt">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="15 Minuten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="30 Minuten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1 Stunde">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="2 Stunden">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="4 Stunden">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@ · %@ neu %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%lld h %lld min" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Neumond">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Halbmond">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Vollmond">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="zunehmend">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="abnehmend">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="aus">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%lld GB" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="KW %lld" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Text">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ort unter Einstellungen → Icons eintragen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Sonnenaufgang">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Sonnenuntergang">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Sonnig">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Klar">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Überwiegend sonnig">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Überwiegend klar">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Teilweise bewölkt">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nebel">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nieselregen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Gefrierender Niesel">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Leichter Regen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Regen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Starker Regen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Gefrierender Regen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Schnee">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Schneegriesel">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Regenschauer">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Schneeschauer">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Gewitter">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Gewitter mit Hagel">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Bewölkt">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ort fehlt">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Lädt …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="San Francisco">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="New York">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="São Paulo">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="London">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Berlin">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Istanbul">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Dubai">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Indien">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Singapur">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Shanghai">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tokio">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Sydney">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Lesezeichen %@ öffnen" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Adresse unter Einstellungen → Links &amp; Rechts eintragen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="jetzt">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@ ist fertig und wartet auf dich" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%lld von %lld Sitzungen arbeiten" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@: %lld °C" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Ort unter Einstellungen → Links &amp; Rechts eintragen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%lld°" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="heute">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%lld T" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@ entfernen" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@ nach links" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@ nach rechts" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Größe: %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Auf Seite %lld" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Ziehen ändert die Größe">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Größe von %@ ändern" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Hier ein Widget einsetzen (%@)" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Leerer Platz, Spalte %lld, Reihe %lld" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Widgets wählen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Diese Seite ist leer">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Fertig">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Widgets bearbeiten …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ziehen verteilt die Breite zwischen %@ und %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Grenze zwischen %@ und %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Größe wählen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nur diese Größe">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Größe %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@ — so ist es jetzt" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%1$@ als %2$@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@: kein Platz in der Reihe" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Zeigt, was gerade läuft — Timer, arbeitende Agenten, Musik. Läuft nichts, das hier Gewählte.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Automatisch">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zur Seite hinzufügen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@: kein Platz — erst ein Widget entfernen oder verkleinern" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Kein Platz auf dieser Seite">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Alle Widgets sind schon verteilt">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Verwerfen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Übernehmen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Seite bleibt doch">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Seite entfernen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Neue Seite">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Keine Seite mehr frei">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Schon allein">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Loslassen öffnet eine neue Seite mit diesem Widget">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Hier geht keine neue Seite">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="—">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="✓ Standard">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="✓">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Bearbeiten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Komplikation %@ entfernen" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Ziehen oder klicken: klein">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ziehen oder klicken: groß, die ganze Seite">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@ verkleinern" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@ vergrößern" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Seite doch behalten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Seite löschen — mit ✓">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Seite %lld behalten" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Seite %lld löschen" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Claude Code ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Keine Antwort nach 10 Minuten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Claude Code ist ausgestiegen (%d)" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Codex ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Code">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Wähle zuerst einen vorhandenen Projektordner für Code.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Keine Antwort">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Codex-CLI nicht gefunden">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Claude Code nicht gefunden">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Diese Sitzungskennung kann nicht fortgesetzt werden.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Der ursprüngliche Projektordner ist nicht mehr verfügbar.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Installiere die %@-Kommandozeile, um hier zu antworten." numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Im Projekt läuft bereits eine Antwort in Kelto.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Diese Sitzung wurde gerade anderswo geschrieben. Antworten wird nach einer kurzen Ruhezeit freigegeben.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Anmeldung geändert oder nicht bereit — bitte den Anbieter prüfen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Der Chat wurde inzwischen woanders geändert. Bitte neu öffnen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Keine Antwort nach 15 Minuten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Sitzung oder Projektordner ungültig">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ungültige Sitzungsantwort">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Codex ist ausgestiegen (%d)" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Sehr hoch">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Maximal">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ultra">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Minimal">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ordner, in dem %@ arbeiten soll" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Auswählen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Für %@ ist kein Chat beschrieben" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Die Antwortdatei für Codex lässt sich nicht anlegen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Antwort %lld" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Nicht erreichbar: %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Die Antwort ist zu groß.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zeitüberschreitung">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ungültige Adresse: %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Das Token geht nur über https oder an diesen Rechner: %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Keine Antwort (%d)" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Kein Befehl beschrieben">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@ nicht gefunden" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Anbieter einrichten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Noch kein Agent verbunden">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Verbinde deinen Claude- oder Codex-Account">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id=" · scrollen wechselt zwischen beiden Limits, 5 h und Woche">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id=" · klicken">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id=" · letzter Stand">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Kopieren">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Code kopieren">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@ · %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Spotify antwortet nicht">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Öffne Spotify zuerst und versuche es dann erneut.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Spotify-Steuerung erlaubt.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zurück">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Weiter">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zufall: an">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Zufall: aus">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Abspielen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Spotify öffnen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Spotify läuft nicht">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Spotify spielt gerade nichts">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Keine Freigabe">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Spielt nichts">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Neuen Chat beginnen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Neuer Chat">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Standard · %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Aufwand">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Anderer Ordner …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Chat — nur Gespräch, keine Werkzeuge">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Code — arbeitet im Projektordner, darf Dateien ändern">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Werkzeug: %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Im Projekt weiterschreiben …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Antwort senden">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@ · %@ · %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="%@, %@%@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id=", läuft gerade">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Alle Sitzungen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id=" · aus dem Terminal">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id=" · aus der %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Codex-App">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Claude-App">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@ arbeitet …" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Zu dieser Sitzung wechseln">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@, %@ in %@, " numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="arbeitet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wartet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Keine Sitzung">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%lld arbeitet" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="alle warten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Sitzungen: %lld, " numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Sitzung">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@ in %@ · " numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Im Chat öffnen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@, %@, %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="· %@ · %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Starte Claude Code oder Codex im Terminal">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Aktueller Chat">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Alle">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Alle Projekte">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Chats aktualisieren">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Der Projektordner fehlt oder der Chat arbeitet noch. Bitte zuerst prüfen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Chats werden gelesen …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Keine lokalen Chats">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Claude Code und Codex · Neue Chats kannst du direkt hier beginnen.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Alle Chats">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Im Projekt arbeiten">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Code darf Dateien im ausgewählten Projekt ändern.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ohne Projekt · nur Gespräch">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Anderer Projektordner …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Projektordner">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Live · %d" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Letzte Chats anzeigen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Aktive Sitzungen anzeigen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Der Chat läuft über dein Konto">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%@ schreibt …" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Nachricht an %@ …" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Neuer Chat mit %@" numerus="yes">
        <source></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message id="Modell, Aufwand und Modus stellst du oben ein.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Schreib unten los — Enter sendet.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nachricht senden">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
